// The DLL serves every thread of its host at once: applications ask from several threads while the spooler or a set-up
// program saves settings.
#include "core/exports_test.h"

#include <atomic>
#include <map>
#include <thread>
#include <vector>

namespace {

// Half of these ask for capabilities and half for the default device mode.
constexpr int kAskingThreads = 8;
constexpr int kRoundsPerThread = 60;
constexpr int kSaves = 15;
constexpr WORD kCapabilities[] = {DC_PAPERS, DC_PAPERSIZE, DC_BINS, DC_ENUMRESOLUTIONS, DC_MAXEXTENT, DC_COPIES};

// What one printer answers to each capability, as bytes, and as its default device mode.
struct Answers {
    std::map<WORD, std::string> Capabilities;
    std::string DevMode;
};

class Concurrency : public ExportsTest {
protected:
    Concurrency() { m_driver.AddPrinter(kLabel2); }

    // The returned number, a colon and the whole buffer in one string, so that a single comparison
    // covers both the result and the data.
    std::string Capability(const std::wstring& printer, WORD capability) const
    {
        const UniquePrinter handle = OpenInstalledPrinter(printer);
        std::wstring name = printer;
        const auto ask = DRIVER_EXPORT(m_driver, DrvDeviceCapabilities);
        // Starts as zeros and is compared in full, so stray bytes behind the answer count as a
        // difference too.
        std::string output(64 * 1024, '\0');
        const DWORD result = ask(handle.Get(), name.data(), capability, output.data(), nullptr);
        return std::to_string(result) + ':' + output;
    }

    Answers AnswersOf(const std::wstring& printer) const
    {
        Answers answers{.DevMode = LoadedDriver::DefaultDevMode(printer)};
        for (const WORD capability : kCapabilities)
            answers.Capabilities[capability] = Capability(printer, capability);
        return answers;
    }
};

TEST_F(Concurrency, EightAskingThreadsAndASavingOneGetOnlyTheAnswersOfAQuietProcess)
{
    const std::wstring printers[] = {kLabel1.Name, kLabel2.Name};
    // Taken before any other thread runs. Later the threads only read the map, through at(), and
    // need no lock for it.
    const std::map<std::wstring, Answers> expected = {{printers[0], AnswersOf(printers[0])},
                                                      {printers[1], AnswersOf(printers[1])}};
    // Importing the settings just exported leaves their values as they are, so each question keeps
    // one right answer while the saves go on.
    const std::string document = Exported(Automation::kAllSections);

    std::atomic<int> wrongAnswers = 0;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kAskingThreads; ++thread) {
        threads.emplace_back([&, thread] {
            for (int round = 0; round < kRoundsPerThread; ++round) {
                // Neighbouring threads start on different printers and change over each round:
                // thread 3 asks the second printer in round 0 and the first in round 1.
                const std::wstring& printer = printers[(thread + round) % 2];
                const Answers& answers = expected.at(printer);
                // Goes round the six capabilities, so round 7 asks for DC_PAPERSIZE. Only even
                // threads use it; for them an even round means the first printer and an even
                // index.
                const WORD capability = kCapabilities[round % std::size(kCapabilities)];
                const bool right = thread % 2 ? LoadedDriver::DefaultDevMode(printer) == answers.DevMode
                                              : Capability(printer, capability) == answers.Capabilities.at(capability);
                wrongAnswers += right ? 0 : 1;
            }
        });
    }
    threads.emplace_back([&] {
        for (int save = 0; save < kSaves; ++save)
            ImportAndSave(document);
    });
    // The threads use this function's locals by reference, so all must end before the count is
    // read and the locals go away.
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(wrongAnswers, 0);
    EXPECT_EQ(AnswersOf(printers[0]).DevMode, expected.at(printers[0]).DevMode);
}

}  // namespace
