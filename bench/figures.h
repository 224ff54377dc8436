// How the benchmark measures and reports. Each figure stands beside a baseline from the same run. Where the two can
// take turns, as work on 1,000 records and the same work on 100 can, the figure compares their least times, each side
// timed over as much work, in rounds until the figure settles; a quick call measured apart from its baseline is the
// median of repeated runs.
#pragma once

#include <functional>
#include <string>
#include <vector>

// A steady clock, in milliseconds.
[[nodiscard]] double NowMilliseconds();

// Timings of one piece of work, gathered in one turn or in several, and their median or their least.
class Timings {
public:
    // Adds results of `measure` until there are at least `fewestRuns` more and a second has passed, so that a few slow
    // runs of quick work cannot decide the median.
    void Add(int fewestRuns, const std::function<double()>& measure);
    // Adds timings of `work`, in milliseconds, as Add does.
    void AddMilliseconds(int fewestRuns, const std::function<void()>& work);
    // Adds exactly `runs` results of `measure`. Two timings compared by their least must hold as many runs each: the
    // one with more is the likelier to have caught a quiet moment.
    void AddRuns(int runs, const std::function<double()>& measure);
    // Adds exactly `runs` timings of `work`, in milliseconds.
    void AddMillisecondsRuns(int runs, const std::function<void()>& work);
    [[nodiscard]] double Median() const;
    // Other work on the machine only ever lengthens a run, so the least is the run that it disturbed least.
    [[nodiscard]] double Least() const;

private:
    std::vector<double> m_results;
};

// The median of results of `measure`, taken in one turn.
[[nodiscard]] double Median(int fewestRuns, const std::function<double()>& measure);
// The median of timings of `work`, in milliseconds, taken in one turn.
[[nodiscard]] double MedianMilliseconds(int fewestRuns, const std::function<void()>& work);

// Calls `baseline` and `measured` `turnsEach` times each, in the order baseline, measured, measured, baseline,
// baseline, measured and so on, so that a spell in which the machine is busier, or a slow drift, falls on both alike.
void TakeTurns(int turnsEach, const std::function<void()>& baseline, const std::function<void()>& measured);

// Timings of one side of a figure taken in rounds, each round counting as one result: the mean of its runs. A side
// that does a tenth of the other's work runs ten times in a round, so that both sides are timed over about as long a
// stretch: a short run alone could fall into a quiet moment that no long run finds, which a busy machine turns into a
// ratio above the work's own.
class RoundTimings {
public:
    // Times one run of `work`, in milliseconds, for the current round.
    void AddMilliseconds(const std::function<void()>& work);
    // Adds a result, in milliseconds, for the current round.
    void Add(double milliseconds);
    // Makes the mean of the current round's runs one result.
    void EndRound();
    // Of the rounds' results.
    [[nodiscard]] double Least() const;

private:
    double m_roundTotal = 0;
    int m_roundRuns = 0;
    Timings m_rounds;
};

// Calls `baseline` `repeats` times and `measured` once among them, half of the baseline's calls before it and half
// after, so that both sides share the same spell of the machine's load.
void TakeRoundTurns(int repeats, const std::function<void()>& baseline, const std::function<void()>& measured);

// Calls `round` until the ratios that `ratios` gives settle: four times at least, then until a round moves no ratio by
// more than a hundredth or `budgetMilliseconds` have passed, and ten times at most. Each call ends a round of the
// RoundTimings that the ratios come from.
void TakeRoundsUntilSettled(const std::function<void()>& round, const std::function<std::vector<double>()>& ratios,
                            double budgetMilliseconds);

// A line of the report: a time, its baseline, their ratio and the largest ratio that the figure may reach.
void ReportRatio(const std::string& work, double milliseconds, double baselineMilliseconds, double mostRatio);
// A line of the report for a figure with a limit of its own, such as bytes of heap or files opened.
void ReportCount(const std::string& work, long long count, long long most, const std::string& unit);

// The bytes that the process's heaps hold in busy blocks.
[[nodiscard]] long long HeapInUse();
