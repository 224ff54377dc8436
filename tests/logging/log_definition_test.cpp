// Job-log definitions: what the port monitor finds in the registry, the field sets and the file names.
#include "logging/log_definition.h"

#include "common/import_redirection.h"
#include "common/text.h"
#include "services/key_names.h"
#include "support/deny_writes.h"
#include "support/printer_test.h"
#include "support/registry_faults.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using KeyNames = std::vector<std::wstring>;

// "key|caption|format|order|parameters" for each field, with blanks between.
std::string DescribeFields(const LogDefinition& log)
{
    OStringArray fields;
    for (const logField& field : log.GetFields()) {
        const OString format(static_cast<uint32_t>(field.Format));
        fields.Add(OStringArray{field.Key, field.Name, format, OString(field.Order), field.Parameters}.Join("|"));
    }
    return fields.Join(" ").NarrowStr();
}

class JobLog : public PrinterTest {
protected:
    LogDefinition NewLog(const OString& name = {}) const
    {
        LogDefinition log(m_printer);
        log.InitNew("Label 1");
        if (!name.IsEmpty())
            log.Name = name;
        return log;
    }

    const std::wstring m_printer = Install(kLabel1);
    const RegistryKey m_logs = RegistryKey::PrinterData(m_printer) / L"Logging";
};

TEST_F(JobLog, StoresANewLogInThePortMonitorsLayout)
{
    LogDefinition log(m_printer);
    log.InitNew("\\\\Label 1");
    ASSERT_TRUE(log.Save());

    const RegistryKey key = m_logs / L"Jobs";
    EXPECT_EQ(key.ValueNames().size(), 11u);
    EXPECT_EQ(key.Flag(L"Enabled"), true);
    EXPECT_EQ(key.Number(L"Format"), 0u);
    EXPECT_EQ(key.Number(L"LogType"), 0u);
    EXPECT_EQ(key.Text(L"DocumentName"), L"Format1");
    EXPECT_EQ(key.Text(L"LoggingDirectory"), L"C:\\Log Files\\Label 1");
    EXPECT_EQ(key.Number(L"LogOrganization"), 0u);
    EXPECT_EQ(key.Number(L"DataOffset"), 14u);
    EXPECT_EQ(key.Number(L"EventsFilter"), 54u);
    EXPECT_EQ(key.Flag(L"PadName"), false);
    EXPECT_EQ(key.Flag(L"DisplayEmptyFields"), false);
    EXPECT_EQ(key.Flag(L"IncludeHeaderRecord"), true);

    const RegistryKey field = key / L"Fields" / L"EndTime";
    EXPECT_EQ(field.Number(L"Format"), 3u);
    EXPECT_EQ(field.Number(L"Order"), 2u);
    EXPECT_EQ(field.Text(L"Parameters"), L"%c");
    EXPECT_EQ(field.Text(L"Name"), L"EndTime");
}

TEST_F(JobLog, LoadsWhatIsStoredAndDefaultsTheRest)
{
    const RegistryKey key = m_logs / L"Old";
    key.SetNumber(L"Enabled", 1);  // the wrong size for a flag
    key.SetFlag(L"DataOffset", true);
    key.SetFlag(L"PadName", true);
    key.SetNumber(L"LogType", 7);
    key.SetNumber(L"Format", 3);
    key.SetNumber(L"LogOrganization", 2);
    key.SetNumber(L"EventsFilter", 0xFFFFFFFF);
    key.SetText(L"LoggingDirectory", L"D:\\Logs");
    (key / L"Fields" / L"Port").SetNumber(L"Order", 40);
    (key / L"Fields" / L"Size").SetText(L"Name", L"Bytes");

    const LogDefinition log(m_printer, "Old");
    EXPECT_FALSE(log.Enabled);
    EXPECT_EQ(log.DataOffset, 0u);
    EXPECT_TRUE(log.PadName);
    EXPECT_EQ(log.Format, LogFormat::LegacyLinear);
    EXPECT_EQ(log.LogOrganization, LogFileNaming::ByDate);
    EXPECT_EQ(log.LoggingDirectory, "D:\\Logs");
    EXPECT_EQ(DescribeFields(log), "Size|Bytes|0|0| Port||0|40|");

    log.Save();
    EXPECT_EQ(key.Number(L"LogType"), 7u);
    EXPECT_EQ(key.Number(L"EventsFilter"), 0xFFFFFFFF);
    EXPECT_EQ((key / L"Fields" / L"Port").Number(L"Order"), 40u);
}

TEST_F(JobLog, LongTextsLoadInFullSoThatASaveKeepsThem)
{
    LogDefinition log = NewLog();
    log.LoggingDirectory = std::wstring(5000, L'd');
    log.DocumentName = std::wstring(4096, L'n');
    log.Save();
    LogDefinition loaded(m_printer, log.Name);
    EXPECT_EQ(loaded.LoggingDirectory, log.LoggingDirectory);
    EXPECT_EQ(loaded.DocumentName, log.DocumentName);
}

TEST_F(JobLog, NumbersNewNamesPastThoseInUse)
{
    NewLog("Jobs").Save();
    NewLog("jobs1").Save();
    LogDefinition log = NewLog();
    EXPECT_EQ(log.Name, "Jobs2");
    EXPECT_TRUE(log.LogExists("JOBS1"));
    EXPECT_FALSE(log.LogExists("Jobs2"));
    log.LogType = LogKind::Events;
    EXPECT_EQ(log.MakeUniqueLogName(), "Events");
}

TEST_F(JobLog, NoNameReachesAnotherLog)
{
    NewLog("Jobs").Save();
    for (const wchar_t* name : {L"Jobs/Fields", L"DATA:", L"%4Aobs", L"[SERVER]", L"[PRINTER]"}) {
        EXPECT_TRUE(NewLog(name).Save());
        EXPECT_EQ((m_logs / name).Flag(L"Enabled"), true) << ToUtf8(name);
        EXPECT_EQ(LogDefinition(m_printer, name).GetFields().size(), 6u);
        LogDefinition::DeleteLog(m_printer, name);
    }
    for (const char* name : {"", "Jobs\\Fields"}) {
        LogDefinition log(m_printer, "Jobs");
        EXPECT_FALSE(log.Rename(name));
        EXPECT_EQ(log.Name, "Jobs");
        log.Name = name;
        EXPECT_FALSE(log.Save());
        LogDefinition::DeleteLog(m_printer, name);
    }
    EXPECT_EQ(m_logs.Subkeys(), KeyNames{L"Jobs"});
    EXPECT_EQ((m_logs / L"Jobs" / L"Fields").Subkeys().size(), 6u);
}

TEST_F(JobLog, RenamingNeverLosesTheLog)
{
    LogDefinition log = NewLog();
    log.Save();
    for (const wchar_t* name : {L"JOBS", L"\u00E9t\u00E9", L"\u00C9T\u00C9"}) {
        EXPECT_TRUE(log.Rename(name));
        EXPECT_EQ(m_logs.Subkeys(), KeyNames{name});
    }
    EXPECT_FALSE(log.Rename(std::wstring(300, L'x')));  // too long for a key
    EXPECT_EQ(LogDefinition(m_printer, L"\u00C9T\u00C9").GetFields().size(), 6u);

    // A rename that the registry refuses leaves no second log for the port monitor to write as well.
    {
        const auto refusal =
            REDIRECT_IMPORT(GetModuleHandleW(nullptr), RegRenameKey, [](auto...) { return ERROR_ACCESS_DENIED; });
        EXPECT_FALSE(log.Rename("Daily"));
    }
    EXPECT_EQ(log.Name, L"\u00C9T\u00C9");
    EXPECT_EQ(m_logs.Subkeys(), KeyNames{L"\u00C9T\u00C9"});
    EXPECT_EQ(LogDefinition(m_printer, L"\u00C9T\u00C9").GetFields().size(), 6u);
}

// A log and a field whose keys are spelt otherwise than their names are written into those keys before the keys take
// the new spelling: wherever the save stops, or the registry refuses one rename, a load finds the log once, with each
// field.
TEST_F(JobLog, TakesANewSpellingOfItsKeysWithoutLosingThem)
{
    const std::pair<const char*, RegistryFault::Rule (*)(int)> faults[] = {
        {"stopped at change ",
         [](int point) -> RegistryFault::Rule { return [point](const RegistryChange&, int n) { return n >= point; }; }},
        {"one rename refused from change ",
         [](int point) -> RegistryFault::Rule {
             return [point, refused = false](const RegistryChange& change, int n) mutable {
                 const bool refuses = !refused && change.Kind == kRenameKey && n >= point;
                 refused |= refuses;
                 return refuses;
             };
         }},
    };
    for (const auto& [described, rule] : faults) {
        ForEachChangePoint(100, [&](int point) {
            SCOPED_TRACE(described + std::to_string(point));
            m_logs.Delete();
            LogDefinition changed = NewLog("JOBS");
            changed.LoggingDirectory = "D:\\Logs";
            LogDefinition stored = NewLog("Jobs");
            stored.RemoveAllFields();
            for (logField field : changed.GetFields()) {
                field.Key = field.Key == "EndTime" ? OString("ENDTIME") : field.Key;
                stored.InsertField(field);
            }
            EXPECT_TRUE(stored.Save());

            bool met = false;
            const bool saved = [&] {
                const RegistryFault fault(GetModuleHandleW(nullptr), rule(point));
                const bool done = changed.Save();
                met = fault.Met();
                return done;
            }();
            // What a stopped save leaves beside the log is no log: a load lists the log alone.
            const OStringArray logs = LogDefinition::ListLogs(m_printer);
            EXPECT_EQ(logs.GetCount(), 1u);
            if (logs.GetCount() != 1)
                return false;
            EXPECT_TRUE(NameOneKey(logs[0], "Jobs"));
            const LogDefinition loaded(m_printer, logs[0]);
            EXPECT_TRUE(loaded.LoggingDirectory == stored.LoggingDirectory ||
                        loaded.LoggingDirectory == changed.LoggingDirectory);
            KeyNames fields;
            for (const logField& field : loaded.GetFields())
                fields.emplace_back(field.Key.WideView());
            EXPECT_EQ(fields.size(), changed.GetFields().size());
            EXPECT_TRUE(std::ranges::count(fields, L"EndTime") + std::ranges::count(fields, L"ENDTIME") == 1);
            // A save stopped only in removing what it set aside has saved; the next save removes that.
            EXPECT_TRUE(saved || met);
            if (saved) {
                EXPECT_EQ(logs, OStringArray{"JOBS"});
                EXPECT_EQ(std::ranges::count(fields, L"EndTime"), 1);
                EXPECT_EQ(DescribeFields(loaded), DescribeFields(changed));
            }
            if (!met) {
                EXPECT_EQ(m_logs.Subkeys(), KeyNames{L"JOBS"});
            }
            return met && !HasFailure();
        });
    }
}

// Wherever the save stops, and with the log's key read-only, the stored log keeps its settings and each of its fields:
// as they were, or as they are now.
TEST_F(JobLog, ASaveRefusedHalfWayLosesNothingThatWasStored)
{
    using Fields = std::map<std::string, std::string>;  // described, by key
    const auto fieldsOf = [](const LogDefinition& log) {
        Fields fields;
        for (const logField& field : log.GetFields()) {
            fields.emplace(field.Key.NarrowView(),
                           OStringArray{field.Name, OString(field.Order), field.Parameters}.Join("|").NarrowStr());
        }
        return fields;
    };
    // Stopped at change `allowed`, or with the log's key read-only when that is negative.
    const auto saveChanged = [&](int allowed) {
        m_logs.Delete();
        EXPECT_TRUE(NewLog().Save());
        const LogDefinition stored(m_printer, "Jobs");
        // Another folder; the first field removed and the caption of the next one changed.
        LogDefinition changed = stored;
        changed.LoggingDirectory = "D:\\Logs";
        changed.RemoveAllFields();
        for (size_t index = 1; index < stored.GetFields().size(); ++index) {
            logField field = stored.GetFields()[index];
            if (index == 1)
                field.Name = "Started";
            changed.InsertField(field);
        }

        bool saved = false;
        bool met = false;
        if (allowed >= 0) {
            const auto fault = StopChangesAt(allowed);
            saved = changed.Save();
            met = fault->Met();
        } else {
            const auto readOnly = DenyWrites((m_logs / L"Jobs").Path());
            saved = changed.Save();
        }
        const LogDefinition loaded(m_printer, "Jobs");
        EXPECT_EQ(LogDefinition::ListLogs(m_printer), OStringArray{"Jobs"});
        EXPECT_TRUE(loaded.LoggingDirectory == stored.LoggingDirectory ||
                    loaded.LoggingDirectory == changed.LoggingDirectory);
        const Fields before = fieldsOf(stored);
        const Fields after = fieldsOf(changed);
        const Fields now = fieldsOf(loaded);
        for (const auto& [key, field] : before) {
            const bool asItWas = now.contains(key) && now.at(key) == field;
            const bool asItIs =
                after.contains(key) ? now.contains(key) && now.at(key) == after.at(key) : !now.contains(key);
            EXPECT_TRUE(asItWas || asItIs) << key;
        }
        if (saved) {
            EXPECT_EQ(now, after);
        }
        if (allowed >= 0 && !met) {
            EXPECT_TRUE(saved);
            EXPECT_EQ(m_logs.Subkeys(), KeyNames{L"Jobs"});
        }
        return allowed >= 0 ? met : saved;
    };

    ForEachChangePoint(100, [&](int point) {
        SCOPED_TRACE("stopped at change " + std::to_string(point));
        return saveChanged(point) && !HasFailure();
    });
    EXPECT_FALSE(saveChanged(-1));
}

// A name is one log when the registry takes it for one key, and no log when no key can hold it.
TEST_F(JobLog, EachNameIsOneLogOrNone)
{
    const std::wstring longest = std::wstring(kMaxKeyNameLength - 3, L'x') + L"[/%";
    NewLog(L"\u00E9t\u00E9").Save();
    const struct {
        std::wstring Name;
        bool Listed;  // before it is saved
        bool Stored;
        const wchar_t* Key;  // the exact name of the key that holds it afterwards
    } cases[] = {
        {L"\u00C9t\u00C9", true, true, L"\u00C9t\u00C9"},  // a case twin only beyond ASCII replaces the other log
        {L"a/b", false, true, L"a/b"},
        {L"a%2Fb", false, true, L"a%2Fb"},  // escapes are undone, so this one is not the same as "a/b"
        {L"[SERVER]", false, true, L"[SERVER]"},
        {L"\U00010400x", false, true, L"\U00010400x"},  // the registry folds no letter beyond U+FFFF
        {L"\U00010428x", false, true, L"\U00010428x"},
        {longest, false, true, longest.c_str()},
        {longest + L"y", false, false, nullptr},
        {L"a\\b", false, false, nullptr},
        {L"", false, false, nullptr},
    };
    KeyNames expected;
    for (const auto& [name, listed, stored, key] : cases) {
        SCOPED_TRACE(ToUtf8(name));
        LogDefinition log = NewLog();
        log.Name = name;
        log.DocumentName = name;
        EXPECT_EQ(log.LogExists(name), listed);
        EXPECT_EQ(log.Save(), stored);
        EXPECT_EQ(log.LogExists(name), stored);
        if (!stored)
            continue;
        expected.push_back(key);
        EXPECT_EQ((m_logs / key).Text(L"DocumentName"), name);
        EXPECT_EQ(LogDefinition(m_printer, name).DocumentName, name);
        EXPECT_EQ(LogDefinition(m_printer, name).GetFields().size(), 6u);
    }
    std::ranges::sort(expected);
    KeyNames stored = m_logs.Subkeys();
    std::ranges::sort(stored);
    EXPECT_EQ(stored, expected);
    EXPECT_TRUE(m_logs.ValueNames().empty()) << "nothing is written into the key of all logs";

    LogDefinition log = NewLog(L"Jobs");
    EXPECT_FALSE(log.Rename(longest + L"y"));
    EXPECT_EQ(NewLog().Name, "Jobs");
    log.Name = L"JOBS";
    log.Save();
    EXPECT_EQ(NewLog().Name, "Jobs1");

    // Nor does a field without a key reach the key of all fields.
    log.AddField("", "Nothing", "", LogFieldFormat::Text, 7);
    EXPECT_FALSE(log.Save());
    EXPECT_TRUE((m_logs / L"JOBS" / L"Fields").ValueNames().empty());
    EXPECT_EQ(LogDefinition(m_printer, "Jobs").GetFields().size(), 6u);
}

TEST(JobLogFields, StayInOrderWithTheNewestOfEqualsFirst)
{
    LogDefinition log;
    log.AddField("P", "", "", LogFieldFormat::Text, 2);
    log.AddField("Q", "", "", LogFieldFormat::Text, 1);
    log.AddField("R", "", "", LogFieldFormat::Text, 2);
    EXPECT_EQ(log.GetField(0)->Key + log.GetField(1)->Key + log.GetField(2)->Key, "QRP");
    EXPECT_EQ(log.GetField(-1), nullptr);
    EXPECT_EQ(log.GetField(3), nullptr);
}

TEST(JobLogFields, StartAsTheSetOfTheirTypeAndFormat)
{
    const struct {
        LogKind Type;
        LogFormat Format;
        const char* Fields;
    } cases[] = {
        {LogKind::Jobs, LogFormat::LegacyLinear,
         "EndTime|Time|3|1|%c PrinterName|Printer|0|2| JobName|Document|0|3| Size|Size|1|4| "
         "RecordFileName|Output File|0|5|"},
        {LogKind::Jobs, LogFormat::Linear,
         "StartTime|StartTime|3|1|%c EndTime|EndTime|3|2|%c PrinterName|PrinterName|0|3| UserName|UserName|0|4| "
         "ClientName|ClientName|0|5| JobName|JobName|0|6|"},
        {LogKind::Pages, LogFormat::LegacyLinear,
         "StartTime|StartTime|3|1|%c PrinterName|PrinterName|0|2| UserName|UserName|0|3| ClientName|ClientName|0|4| "
         "JobName|JobName|0|5|"},
        {LogKind::Events, LogFormat::Csv,
         "Type|Type|0|1| Time|Time|3|2|%c PrinterName|PrinterName|0|3| UserName|UserName|0|4| "
         "ClientName|ClientName|0|5| EventID|EventID|1|6| Description|Description|0|7|"},
        {LogKind::Events, LogFormat::NoFile,
         "Category|Category|1|0| Type|Type|0|1| PrinterName|PrinterName|0|2| UserName|UserName|0|3| "
         "ClientName|ClientName|0|4| EventID|EventID|1|5| Description|Description|0|6|"},
        {LogKind{7}, LogFormat::Csv, ""},
    };
    LogDefinition log;
    for (const auto& [type, format, fields] : cases) {
        log.LogType = type;
        log.Format = format;
        log.SetDefaultFields();
        EXPECT_EQ(DescribeFields(log), fields);
    }
}

TEST_F(JobLog, RearrangedFieldsKeepTheCategoryAndStoredTimeLayouts)
{
    LogDefinition log = NewLog();
    log.LogType = LogKind::Events;
    log.Format = LogFormat::NoFile;
    log.Save();
    (m_logs / L"Jobs" / L"Fields" / L"EndTime").SetText(L"Parameters", L"%H:%M");

    log.SetFields({"Time", "EndTime", "size"}, {"When", "Until", "Odd"});
    log.Save();
    EXPECT_EQ(DescribeFields(LogDefinition(m_printer, "Jobs")),
              "Category|Category|1|0| Time|When|3|1|%c EndTime|Until|3|2|%H:%M size|Odd|0|3|");
    EXPECT_FALSE((m_logs / L"Jobs" / L"Fields" / L"JobName").Exists());

    log.SetFields({"Type", "Category"}, {"Type", "Kind"});
    EXPECT_EQ(DescribeFields(log), "Type|Type|0|1| Category|Kind|1|2|");
}

TEST(JobLogFiles, AreNamedByOrganizationAndFormat)
{
    const auto clock = REDIRECT_IMPORT(GetModuleHandleW(nullptr), GetSystemTime,
                                       [](auto, SYSTEMTIME* now) { *now = {.wYear = 2031, .wMonth = 3, .wDay = 5}; });
    WriteBytes(ScratchFolder() / "Jobs_1.csv", "");
    WriteBytes(ScratchFolder() / "Jobs_2.csv", "");
    LogDefinition log;
    log.Name = "Jobs";
    log.DocumentName = "Format1";
    log.LoggingDirectory = ScratchFolder().c_str();

    const struct {
        LogFormat Format;
        LogFileNaming Naming;
        const char* FileName;
    } cases[] = {
        {LogFormat::Csv, LogFileNaming::ByLogName, "Jobs.csv"},
        {LogFormat::Csv, LogFileNaming::Numbered, "Jobs_3.csv"},
        {LogFormat::Linear, LogFileNaming::Numbered, "Jobs_1.txt"},
        {LogFormat::LegacyLinear, LogFileNaming::ByDocumentName, "Format1.txt"},
        {LogFormat::NoFile, LogFileNaming::ByDate, "03052031"},
        {LogFormat::Csv, LogFileNaming{5}, ""},
    };
    for (const auto& [format, naming, fileName] : cases) {
        log.Format = format;
        log.LogOrganization = naming;
        EXPECT_EQ(log.GetFilePath(), log.LoggingDirectory + '\\' + fileName);
    }
}

// A name from the registry may hold a path; the file that it names must be one in the log's folder, or none.
TEST(JobLogFiles, AreNamedOnlyInsideTheirFolder)
{
    const std::filesystem::path folder = ScratchFolder() / "logs";
    WriteBytes(ScratchFolder() / "x_1.csv", "");
    LogDefinition log;
    log.LoggingDirectory = folder.c_str();
    log.Format = LogFormat::Csv;

    const struct {
        LogFileNaming Naming;
        const char* Name;
        const char* FileName;
    } cases[] = {
        {LogFileNaming::ByLogName, "Jobs 2.1", "Jobs 2.1.csv"},
        {LogFileNaming::ByLogName, "..x", "..x.csv"},
        {LogFileNaming::ByDocumentName, "x.", "x..csv"},
        {LogFileNaming::ByLogName, "..\\x", ""},
        {LogFileNaming::ByDocumentName, "a/b", ""},
        {LogFileNaming::ByDocumentName, "C:\\x", ""},
        {LogFileNaming::ByDocumentName, "x:stream", ""},
        {LogFileNaming::Numbered, "..\\x", ""},
        {LogFileNaming::ByDocumentName, "a*b?", ""},
        // Windows opens a device for these, whatever the folder and the extension.
        {LogFileNaming::ByLogName, "NUL", ""},
        {LogFileNaming::ByDocumentName, "com1.x", ""},
        {LogFileNaming::Numbered, "LPT1.x", ""},
        {LogFileNaming::ByLogName, "CON_1", "CON_1.csv"},
    };
    for (const auto& [naming, name, fileName] : cases) {
        SCOPED_TRACE(name);
        log.LogOrganization = naming;
        log.Name = log.DocumentName = name;
        EXPECT_EQ(log.GetFileName(), fileName);
    }
    // Without a file of its own, a name of dots would be the folder above.
    log.Format = LogFormat::NoFile;
    for (const char* name : {"..", ". .", "."}) {
        log.DocumentName = name;
        EXPECT_EQ(log.MakeFileName(LogFileNaming::ByDocumentName), "") << name;
    }
}

}  // namespace
