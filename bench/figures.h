// How the benchmark measures and reports: medians of repeated runs, each figure beside a baseline from the same run.
#pragma once

#include <functional>
#include <string>
#include <vector>

// A steady clock, in milliseconds.
[[nodiscard]] double NowMilliseconds();

// Timings of one piece of work, gathered in one turn or in several, and their median.
class Timings {
public:
    // Adds results of `measure` until there are at least `fewestRuns` more and a second has passed, so that a few slow
    // runs of quick work cannot decide the median.
    void Add(int fewestRuns, const std::function<double()>& measure);
    // Adds timings of `work`, in milliseconds, as Add does.
    void AddMilliseconds(int fewestRuns, const std::function<void()>& work);
    [[nodiscard]] double Median() const;

private:
    std::vector<double> m_results;
};

// The median of results of `measure`, taken in one turn.
[[nodiscard]] double Median(int fewestRuns, const std::function<double()>& measure);
// The median of timings of `work`, in milliseconds, taken in one turn.
[[nodiscard]] double MedianMilliseconds(int fewestRuns, const std::function<void()>& work);

// A line of the report: a time, its baseline, their ratio and the largest ratio that the figure may reach.
void ReportRatio(const std::string& work, double milliseconds, double baselineMilliseconds, double mostRatio);
// A line of the report for a figure with a limit of its own, such as bytes of heap or files opened.
void ReportCount(const std::string& work, long long count, long long most, const std::string& unit);

// The bytes that the process's heaps hold in busy blocks.
[[nodiscard]] long long HeapInUse();
