// How the benchmark measures and reports: medians of repeated runs, each figure beside a baseline from the same run.
#pragma once

#include <functional>
#include <string>

// A steady clock, in milliseconds.
[[nodiscard]] double NowMilliseconds();
// The median of `runs` results of `measure`.
[[nodiscard]] double Median(int runs, const std::function<double()>& measure);
// The median of `runs` timings of `work`, in milliseconds.
[[nodiscard]] double MedianMilliseconds(int runs, const std::function<void()>& work);

// A line of the report: a time, its baseline, their ratio and the largest ratio that the figure may reach.
void ReportRatio(const std::string& work, double milliseconds, double baselineMilliseconds, double mostRatio);
// A line of the report for a figure with a limit of its own, such as bytes of heap or files opened.
void ReportCount(const std::string& work, long long count, long long most, const std::string& unit);

// The bytes that the process's heaps hold in busy blocks.
[[nodiscard]] long long HeapInUse();
