// Two savers of one printer's logs at once, on two threads and in two processes, and a reader beside them: each log
// that a load finds is one saver's log, whole.
#include "logging/log_definition.h"

#include "common/text.h"
#include "support/printer_test.h"
#include "support/second_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const wchar_t* kLogNames[] = {L"Alpha", L"Beta", L"Gamma"};
// Enough for the savers to meet each other many times; with the logs left unlocked a few rounds show a mix.
constexpr int kRounds = 40;

// The log of that name as saver 1 or saver 2 keeps it: every setting and field differs between the two, and the
// second has more fields, so that any mix of the two shows.
LogDefinition LogOfSet(const OString& printer, int set, const wchar_t* name)
{
    LogDefinition log(printer);
    log.InitNew("Label 1");
    log.Name = name;
    log.LoggingDirectory = OString("D:\\Set ") + OString(set) + "\\" + name;
    log.DocumentName = OString("Set ") + OString(set);
    log.Format = set == 1 ? LogFormat::Csv : LogFormat::Linear;
    log.DataOffset = 10 + set;
    log.EventsFilter = set == 1 ? LogEvent::kErrors : LogEvent::kAll | LogEvent::kPageEnded;
    log.Enabled = set == 1;
    OStringArray keys{"JobName", "StartTime", "EndTime", "Pages"};
    if (set == 2) {
        for (const char* key : {"Copies", "Document", "Owner", "Port", "Status", "Size", "Machine", "Labels"})
            keys.Add(key);
    }
    OStringArray captions;
    for (const OString& key : keys)
        captions.Add(key + " of set " + OString(set));
    log.SetFields(keys, captions);
    return log;
}

// Every setting and field of the log, in one line.
std::string Describe(const LogDefinition& log)
{
    OStringArray parts{log.LoggingDirectory,      log.DocumentName,        OString(static_cast<uint32_t>(log.Format)),
                       OString(log.EventsFilter), OString(log.DataOffset), OString(int(log.Enabled))};
    for (const logField& field : log.GetFields()) {
        parts.Add(OStringArray{field.Key, field.Name, OString(static_cast<uint32_t>(field.Format)),
                               OString(field.Order), field.Parameters}
                      .Join("|"));
    }
    return parts.Join(" ").NarrowStr();
}

// Saves the set's logs, one after another, round after round.
void SaveRounds(const OString& printer, int set)
{
    std::vector<LogDefinition> logs;
    for (const wchar_t* name : kLogNames)
        logs.push_back(LogOfSet(printer, set, name));
    for (int round = 0; round < kRounds; ++round) {
        for (const LogDefinition& log : logs)
            ASSERT_TRUE(log.Save()) << "round " << round << ": " << log.Name.NarrowStr();
    }
}

// Started by LogSavers.InTwoProcessesLeaveEachLogWhole: saves the second set.
SECOND_PROCESS_BODY(LogSaverProcess, SavesTheSecondSetAsASecondProcess)
{
    SaveRounds(argument, 2);
}

class LogSavers : public PrinterTest {
protected:
    LogSavers()
    {
        for (const wchar_t* name : kLogNames) {
            for (const int set : {1, 2})
                m_forms[ToUtf8(name)].push_back(Describe(LogOfSet(m_printer, set, name)));
        }
    }

    // While `running` holds, and once after: every log is listed, once, and each is one set's log, whole.
    void ExpectWholeLogsWhile(const std::function<bool()>& running) const
    {
        int reads = 0;
        for (bool last = false; !last; ++reads) {
            last = !running();
            const OStringArray listed = LogDefinition::ListLogs(m_printer);
            std::string names;
            for (const OString& name : listed)
                names += std::string(name.NarrowStr()) + ",";
            EXPECT_EQ(names, "Alpha,Beta,Gamma,") << "read " << reads;
            for (const OString& name : listed) {
                const std::string form = Describe(LogDefinition(m_printer, name));
                const std::vector<std::string>& forms = m_forms.at(name.NarrowStr());
                EXPECT_TRUE(std::ranges::find(forms, form) != forms.end())
                    << "read " << reads << ", " << name.NarrowStr() << " mixed: " << form;
            }
            if (HasFailure())
                return;
        }
    }

    void StoreTheFirstSet() const
    {
        for (const wchar_t* name : kLogNames)
            ASSERT_TRUE(LogOfSet(m_printer, 1, name).Save());
    }

    const std::wstring m_printer = Install(kLabel1);
    std::map<std::string, std::vector<std::string>> m_forms;  // the forms of each log, by its name
};

TEST_F(LogSavers, OnTwoThreadsLeaveEachLogWhole)
{
    StoreTheFirstSet();
    std::atomic<int> running = 2;
    std::vector<std::thread> savers;
    for (const int set : {1, 2}) {
        savers.emplace_back([&, set] {
            SaveRounds(m_printer, set);
            --running;
        });
    }
    ExpectWholeLogsWhile([&] { return running > 0; });
    for (std::thread& saver : savers)
        saver.join();
}

TEST_F(LogSavers, InTwoProcessesLeaveEachLogWhole)
{
    StoreTheFirstSet();
    std::atomic<bool> done = false;
    std::thread saver([&] {
        SaveRounds(m_printer, 1);
        done = true;
    });
    const SecondProcess second("LogSaverProcess.SavesTheSecondSetAsASecondProcess", m_printer);
    ExpectWholeLogsWhile([&] { return !done || second.IsRunning(); });
    saver.join();
    EXPECT_EQ(second.Wait(), 0u);
}

}  // namespace
