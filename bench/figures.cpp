/*
 * Times work with one clock, gathers the results in vectors, and reduces them to a median or a
 * minimum that is printed beside its limit. RoundTimings sums the runs of a round until EndRound
 * pushes their mean into its inner Timings, so Least sees only rounds that were ended.
 * TakeRoundsUntilSettled calls the caller's round first and its ratios second, since the ratios
 * need that round's results. A missed limit changes only the printed verdict: the report functions
 * return nothing.
 */
#include "figures.h"

#include "common/text.h"
#include "platform/win32.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Work of a few milliseconds is timed over many runs: the median of a handful moves from one run of the benchmark to
// the next by more than the goals leave room for.
constexpr double kShortestTurn = 1000;

// Rounds of alternating turns: the least times of a few already hold a quiet moment of each side, and a round that
// moves no ratio by more than a hundredth shows that more would find no quieter one. The most bounds a run of the
// benchmark on a machine whose load never settles.
constexpr int kFewestRounds = 4;
constexpr int kMostRounds = 10;
// A share of the earlier ratio, not an absolute step: from 10.00 to 10.05 counts as settled, from
// 10.00 to 10.20 does not.
constexpr double kSettledChange = 0.01;

const char* Verdict(bool reached)
{
    return reached ? "reached" : "MISSED";
}

}  // namespace

double NowMilliseconds()
{
    // The counter's frequency is fixed while the system runs, so one reading serves every call. At
    // 10,000,000 ticks a second this holds 10,000.
    static const double ticksPerMillisecond = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart) / 1000;
    }();
    LARGE_INTEGER ticks;
    QueryPerformanceCounter(&ticks);
    return static_cast<double>(ticks.QuadPart) / ticksPerMillisecond;
}

void Timings::Add(int fewestRuns, const std::function<double()>& measure)
{
    const double start = NowMilliseconds();
    // Both conditions must be met to stop. With 500 as the fewest, work of 3 ms stops after 500
    // runs, while work of 0.1 ms goes on to about 10,000.
    for (int run = 0; run < fewestRuns || NowMilliseconds() - start < kShortestTurn; ++run)
        m_results.push_back(measure());
}

void Timings::AddMilliseconds(int fewestRuns, const std::function<void()>& work)
{
    Add(fewestRuns, [&] {
        const double start = NowMilliseconds();
        work();
        return NowMilliseconds() - start;
    });
}

void Timings::AddRuns(int runs, const std::function<double()>& measure)
{
    for (int run = 0; run < runs; ++run)
        m_results.push_back(measure());
}

void Timings::AddMillisecondsRuns(int runs, const std::function<void()>& work)
{
    AddRuns(runs, [&] {
        const double start = NowMilliseconds();
        work();
        return NowMilliseconds() - start;
    });
}

double Timings::Median() const
{
    Require(!m_results.empty(), "a median of no timings");
    // nth_element reorders what it works on, so it gets a copy and the stored results keep their
    // order.
    std::vector<double> results = m_results;
    // For an even count this is the upper of the two middle results: of four, the third smallest.
    const auto middle = results.begin() + std::ssize(results) / 2;
    std::ranges::nth_element(results, middle);
    return *middle;
}

double Timings::Least() const
{
    Require(!m_results.empty(), "the least of no timings");
    return std::ranges::min(m_results);
}

void TakeTurns(int turnsEach, const std::function<void()>& baseline, const std::function<void()>& measured)
{
    for (int turn = 0; turn < 2 * turnsEach; ++turn) {
        // Turns 0 to 5 give 0, 1, 1, 2, 2, 3 after the halving, and the odd ones are measured
        // turns.
        const bool measuredTurn = (turn + 1) / 2 % 2 == 1;
        (measuredTurn ? measured : baseline)();
    }
}

void RoundTimings::AddMilliseconds(const std::function<void()>& work)
{
    const double start = NowMilliseconds();
    work();
    Add(NowMilliseconds() - start);
}

void RoundTimings::Add(double milliseconds)
{
    m_roundTotal += milliseconds;
    ++m_roundRuns;
}

void RoundTimings::EndRound()
{
    Require(m_roundRuns > 0, "a round of no timings");
    // AddRuns calls the lambda at once, so the sums are read before they are cleared below. The
    // mean keeps the result per run: ten runs totalling 50 ms count as 5 ms.
    m_rounds.AddRuns(1, [&] { return m_roundTotal / m_roundRuns; });
    m_roundTotal = 0;
    m_roundRuns = 0;
}

double RoundTimings::Least() const
{
    return m_rounds.Least();
}

void TakeRoundTurns(int repeats, const std::function<void()>& baseline, const std::function<void()>& measured)
{
    for (int turn = 0; turn < repeats; ++turn) {
        // With ten repeats the measured work runs after five baseline calls; with one, before the
        // only call.
        if (turn == repeats / 2)
            measured();
        baseline();
    }
}

void TakeRoundsUntilSettled(const std::function<void()>& round, const std::function<std::vector<double>()>& ratios,
                            double budgetMilliseconds)
{
    const double start = NowMilliseconds();
    // Empty at first, so that the sizes differ and the first round cannot pass for settled.
    std::vector<double> before;
    for (int rounds = 1;; ++rounds) {
        round();
        const std::vector<double> after = ratios();
        const bool settled = before.size() == after.size() && std::ranges::equal(before, after, [](double a, double b) {
                                 return std::abs(b - a) <= kSettledChange * a;
                             });
        // The budget is looked at only between rounds and only from the fourth on, so slow rounds
        // can overrun it.
        if (rounds >= kMostRounds ||
            (rounds >= kFewestRounds && (settled || NowMilliseconds() - start >= budgetMilliseconds)))
            return;
        before = after;
    }
}

double Median(int fewestRuns, const std::function<double()>& measure)
{
    Timings timings;
    timings.Add(fewestRuns, measure);
    return timings.Median();
}

double MedianMilliseconds(int fewestRuns, const std::function<void()>& work)
{
    Timings timings;
    timings.AddMilliseconds(fewestRuns, work);
    return timings.Median();
}

void ReportRatio(const std::string& work, double milliseconds, double baselineMilliseconds, double mostRatio)
{
    const double ratio = milliseconds / baselineMilliseconds;
    // The verdict uses the unrounded ratio: 3.004 against a limit of 3 prints as x3.00 and still
    // misses.
    std::printf("%-64s %10.3f ms  baseline %9.3f ms  x%-6.2f at most x%-4g %s\n", work.c_str(), milliseconds,
                baselineMilliseconds, ratio, mostRatio, Verdict(ratio <= mostRatio));
    // Flushed line by line, so that finished figures are out even if later work ends the process.
    std::fflush(stdout);
}

void ReportCount(const std::string& work, long long count, long long most, const std::string& unit)
{
    std::printf("%-64s %10lld %-5s at most %lld %s %s\n", work.c_str(), count, unit.c_str(), most, unit.c_str(),
                Verdict(count <= most));
    std::fflush(stdout);
}

long long HeapInUse()
{
    // The first call only asks for the number of heaps; the second fills in their handles.
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    long long bytes = 0;
    for (const HANDLE heap : heaps) {
        // The lock keeps other threads from changing the heap during the walk. A heap that cannot
        // be locked is left out of the sum.
        if (!HeapLock(heap))
            continue;
        // A zeroed entry makes HeapWalk start at the heap's first block.
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                bytes += entry.cbData;
        }
        HeapUnlock(heap);
    }
    return bytes;
}
