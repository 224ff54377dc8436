// Gives the driver damaged inputs of each kind. As a test this is a short pass with a fixed seed; ./run fuzz sets the
// variables FUZZ_SEED, FUZZ_SECONDS and FUZZ_REPLAY for other runs.
#include "fuzz/engine/companions.h"
#include "fuzz/engine/failure_watch.h"
#include "fuzz/engine/mutator.h"
#include "fuzz/kinds/furnished_printers.h"
#include "fuzz/kinds/kinds.h"
#include "support/printer_test.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

namespace {

constexpr unsigned kFixedSeed = 1;

// Each entry becomes one test, so a new kind runs only once it is listed here.
const FuzzKind* const kKinds[] = {
    &kDevModeKind, &kDocumentKind,     &kPresetFileKind, &kStockFileKind, &kBarCodeFileKind,   &kCharacterSetFileKind,
    &kArchiveKind, &kPropertyTextKind, &kRegistryKind,   &kHttpKind,      &kXpmlKind,          &kPrinterAnswerKind,
    &kEscapeKind,  &kBitmapKind,       &kLinkKind,       &kReplyCapKind,  &kNetworkNumberKind,
};

std::optional<std::wstring> TextOption(const wchar_t* name)
{
    const wchar_t* text = _wgetenv(name);
    // A variable that is set but empty counts as not set.
    return text && *text ? std::optional<std::wstring>(text) : std::nullopt;
}

std::optional<unsigned> NumberOption(const wchar_t* name)
{
    const auto text = TextOption(name);
    // Zero is still a number here: with FUZZ_SECONDS at 0 the timed loop ends at once, while
    // without the variable the cases are counted. Text that does not start with a number makes
    // stoul throw.
    return text ? std::optional<unsigned>(std::stoul(*text)) : std::nullopt;
}

class Fuzz : public PrinterTest, public testing::WithParamInterface<const FuzzKind*> {
protected:
    Fuzz()
    {
        const Companions companions;
        for (const PrinterSetup& printer : kSamplePrinters)
            FurnishPrinter(Install(printer));
        Install(kServedLabel);
        for (const PrinterSetup& printer : kSamplePrinters)
            KeepFurnishedSettings(printer.Name);
        KeepFurnishedSettings(kServedLabel.Name);
        // Comes last, after all printers are installed and furnished, so the watch does not start
        // during the preparation.
        StartFailureWatch(m_kind.Name);
    }

    bool Run(const FuzzCase& fuzzCase)
    {
        bool taken = false;
        const CaseCost cost = RunWatched(fuzzCase, m_kind.Limits, [&] { taken = m_kind.Run(fuzzCase); });
        m_mostMemory = std::max(m_mostMemory, cost.Memory);
        // A click seed other than zero marks the slow way, which has its own limit and so its own
        // maximum.
        DWORD& mostWork = fuzzCase.ClickSeed ? m_mostSlowWork : m_mostQuickWork;
        mostWork = std::max(mostWork, cost.Work);
        return taken;
    }

    void RunDamaged(std::span<const FuzzCase> samples, unsigned seed, std::optional<unsigned> seconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds.value_or(0));
        Mutator mutator(seed);
        // Separate from the mutator's generator, so that drawing click seeds does not change which
        // damaged inputs a seed gives.
        std::mt19937 clicks(seed);
        int count = 0, taken = 0, slow = 0;
        for (; seconds ? std::chrono::steady_clock::now() < end : count < m_kind.ShortPassCases; ++count) {
            FuzzCase fuzzCase = mutator.MakeCase(samples);
            // Case 0 is always a slow one if the kind has any; with 24, cases 24 and 48 follow.
            if (m_kind.CasesForEachSlowOne > 0 && count % m_kind.CasesForEachSlowOne == 0) {
                // The lowest bit keeps the seed from being zero, which would mean the quick way: 6
                // becomes 7.
                fuzzCase.ClickSeed = clicks() | 1;
                ++slow;
            }
            taken += Run(fuzzCase);
        }
        std::printf("%s passed: %d cases with seed %u, %d of them the slow way; the driver took %d\n", m_kind.Name,
                    count, seed, slow, taken);
        ReportCosts();
    }

    // The most that the cases took, beside the kind's limits.
    void ReportCosts() const
    {
        constexpr size_t kKilobyte = 1024;
        const CaseLimits& limits = m_kind.Limits;
        // A way that no case took shows 0 ms, as one of the two does after a replay.
        std::printf("%s needed at most %zu KB, of %zu KB and %zu bytes for each byte of input, and of processor time "
                    "%lu of %lu ms quick and %lu of %lu ms slow\n",
                    m_kind.Name, m_mostMemory / kKilobyte, limits.MostMemory / kKilobyte, limits.MemoryForEachInputByte,
                    m_mostQuickWork, limits.MostQuickWork, m_mostSlowWork, limits.MostSlowWork);
    }

    const FuzzKind& m_kind = *GetParam();
    size_t m_mostMemory = 0;
    DWORD m_mostQuickWork = 0;
    DWORD m_mostSlowWork = 0;
};

TEST_P(Fuzz, SurvivesDamagedInput)
{
    // A replay runs this one case alone; the seed and the time are not even read.
    if (const auto file = TextOption(L"FUZZ_REPLAY")) {
        Run(FuzzCase::Load(*file));
        std::printf("%s passed: the replayed case\n", m_kind.Name);
        ReportCosts();
        return;
    }
    const std::vector<FuzzCase> samples = m_kind.MakeSamples();
    // If the driver refused even this, the damaged cases would hardly get past its first checks.
    // Only the first sample must be taken, so each kind has to put a valid one there.
    ASSERT_TRUE(Run(samples.front())) << "the driver refuses an undamaged sample";
    // Optional for a kind. These cases need not be taken, only survived.
    if (m_kind.MakeFoundCases) {
        for (const FuzzCase& found : m_kind.MakeFoundCases())
            Run(found);
    }
    RunDamaged(samples, NumberOption(L"FUZZ_SEED").value_or(kFixedSeed), NumberOption(L"FUZZ_SECONDS"));
}

// The kind's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Fuzz, testing::ValuesIn(kKinds), [](const auto& info) { return info.param->Name; });

}  // namespace
