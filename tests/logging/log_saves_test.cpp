// Saves, renames and deletions of job logs that stop at a registry change, or meet a key that the registry refuses:
// what a load finds afterwards, and what the next save stores.
#include "logging/log_definition.h"

#include "common/text.h"
#include "support/printer_test.h"
#include "support/registry_faults.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every setting and field of the log, in one line.
std::string Describe(const LogDefinition& log)
{
    OStringArray parts{log.LoggingDirectory,
                       log.DocumentName,
                       OString(static_cast<uint32_t>(log.Format)),
                       OString(static_cast<uint32_t>(log.LogType)),
                       OString(log.EventsFilter),
                       OString(log.DataOffset),
                       OString(int(log.Enabled)),
                       OString(int(log.IncludeHeaderRecord))};
    for (const logField& field : log.GetFields()) {
        parts.Add(OStringArray{field.Key, field.Name, OString(static_cast<uint32_t>(field.Format)),
                               OString(field.Order), field.Parameters}
                      .Join("|"));
    }
    return parts.Join(" ").NarrowStr();
}

// Each key below the key, with its values' types and bytes, exactly as stored.
std::string StoredForm(const RegistryKey& key, const std::wstring& name = L"")
{
    std::string form = ToUtf8(name) + "\n";
    for (const std::wstring& value : key.ValueNames()) {
        const auto stored = key.Get(value);
        form += "  " + ToUtf8(value) + "=" + std::to_string(stored->Type) + ":";
        for (const unsigned char byte : stored->Data) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", byte);
            form += hex;
        }
        form += "\n";
    }
    for (const std::wstring& subkey : key.Subkeys())
        form += StoredForm(key / subkey, name + L"/" + subkey);
    return form;
}

// Copies a key with all that is below it.
void CopyKey(const RegistryKey& from, const RegistryKey& to)
{
    for (const std::wstring& value : from.ValueNames())
        to.Set(value, *from.Get(value));
    for (const std::wstring& subkey : from.Subkeys())
        CopyKey(from / subkey, to / subkey);
}

// A log as a person may have kept it: under one of its names, as it was stored or as it was saved. A log that the
// change removes may also be gone.
struct Kept {
    std::vector<std::pair<std::wstring, std::string>> Forms;  // name, Describe
    bool MayGo = false;
};

class LogSaves : public PrinterTest {
public:
    LogDefinition MakeLog(const wchar_t* name) const
    {
        LogDefinition log(m_printer);
        log.InitNew("Label 1");
        log.Name = name;
        log.LoggingDirectory = std::wstring(L"D:\\") + name;
        return log;
    }

    // Beta, Delta and Gamma, each in a folder of its own.
    void StoreThree() const
    {
        m_logs.Delete();
        for (const wchar_t* name : {L"Beta", L"Delta", L"Gamma"})
            ASSERT_TRUE(MakeLog(name).Save());
    }

    // Delta without its first field, and with another caption for the next one.
    LogDefinition ChangedDelta(const wchar_t* name) const
    {
        LogDefinition log = MakeLog(L"Delta");
        log.Name = name;
        const std::vector<logField> fields = log.GetFields();
        log.RemoveAllFields();
        for (size_t index = 1; index < fields.size(); ++index) {
            logField field = fields[index];
            if (index == 1)
                field.Name = "Started";
            log.InsertField(field);
        }
        return log;
    }

    [[nodiscard]] bool Listed(const wchar_t* name) const { return LogDefinition(m_printer).LogExists(name); }

    // Checks that every log that a fresh load lists is one of the kept ones, once, and that none is missing.
    void ExpectKept(const std::vector<Kept>& kept) const
    {
        std::vector<bool> found(kept.size());
        for (const OString& name : LogDefinition::ListLogs(m_printer)) {
            const std::pair<std::wstring, std::string> form{name.WideView(), Describe(LogDefinition(m_printer, name))};
            bool known = false;
            for (size_t log = 0; log < kept.size() && !known; ++log) {
                if (!found[log] && std::ranges::find(kept[log].Forms, form) != kept[log].Forms.end())
                    found[log] = known = true;
            }
            EXPECT_TRUE(known) << "listed but neither stored nor saved: " << name;
        }
        for (size_t log = 0; log < kept.size(); ++log)
            EXPECT_TRUE(found[log] || kept[log].MayGo) << "lost: " << ToUtf8(kept[log].Forms.front().first);
    }

    const std::wstring m_printer = Install(kLabel1);
    const RegistryKey m_logs = RegistryKey::PrinterData(m_printer) / L"Logging";
};

struct Change {
    const char* Name;
    // Makes the change; run again after a stopped run, it finishes what that run began, as a person would.
    std::function<bool(LogSaves&)> Run;
};

class LogChanges : public LogSaves, public testing::WithParamInterface<const char*> {
public:
    [[nodiscard]] std::string Stored(const wchar_t* name) const { return Describe(MakeLog(name)); }
    [[nodiscard]] Kept Unchanged(const wchar_t* name) const { return {{{name, Stored(name)}}}; }

    // What may be found after the change has run in part.
    [[nodiscard]] std::vector<Kept> KeptBy(const std::string& change) const
    {
        const Kept beta = Unchanged(L"Beta");
        const Kept gamma = Unchanged(L"Gamma");
        const std::string delta = Stored(L"Delta");
        if (change == "add")
            return {beta, Unchanged(L"Delta"), gamma, {{{L"Alpha", Stored(L"Alpha")}}, true}};
        if (change == "delete")
            return {beta, {{{L"Delta", delta}}, true}, gamma};
        if (change == "rename")
            return {beta, {{{L"Delta", delta}, {L"Epsilon", delta}}}, gamma};
        if (change == "respell")
            return {beta, {{{L"Delta", delta}, {L"DELTA", delta}}}, gamma};
        if (change == "replace")
            return {beta, {{{L"Delta", delta}, {L"Gamma", delta}}}, {{{L"Gamma", Stored(L"Gamma")}}, true}};
        const std::string changed = Describe(ChangedDelta(L"Delta"));
        if (change == "rename with fields")
            return {beta, {{{L"Delta", delta}, {L"Epsilon", changed}}}, gamma};
        return {beta, {{{L"Delta", delta}, {L"DELTA", changed}}}, gamma};
    }

    static Change ChangeNamed(const std::string& name)
    {
        const auto rename = [](const wchar_t* newName) {
            return [newName](LogSaves& test) {
                LogDefinition log(test.m_printer, test.Listed(L"Delta") ? L"Delta" : newName);
                const bool r = log.Rename(newName);
                return r;
            };
        };
        const auto renameChanged = [](const wchar_t* newName) {
            return [newName](LogSaves& test) {
                LogDefinition log = test.ChangedDelta(test.Listed(L"Delta") ? L"Delta" : newName);
                return log.Rename(newName);
            };
        };
        const Change changes[] = {
            {"add", [](LogSaves& test) { return test.MakeLog(L"Alpha").Save(); }},
            {"delete", [](LogSaves& test) { return LogDefinition::DeleteLog(test.m_printer, L"Delta"); }},
            {"rename", rename(L"Epsilon")},
            {"respell", rename(L"DELTA")},
            {"replace", rename(L"Gamma")},
            {"rename with fields", renameChanged(L"Epsilon")},
            {"save with fields and letter case", [](LogSaves& test) { return test.ChangedDelta(L"DELTA").Save(); }},
        };
        return *std::ranges::find(changes, name, &Change::Name);
    }

    // The stored form that the change gives a printer whose logs it never stopped.
    [[nodiscard]] std::string FreshForm(const Change& change)
    {
        StoreThree();
        EXPECT_TRUE(change.Run(*this));
        return StoredForm(m_logs);
    }

    // After the change ran in part: the logs are kept, and the change run again stores the fresh form.
    void ExpectKeptAndFinished(const Change& change, const std::string& fresh)
    {
        ExpectKept(KeptBy(change.Name));
        EXPECT_TRUE(change.Run(*this));
        EXPECT_EQ(StoredForm(m_logs), fresh);
    }
};

TEST_P(LogChanges, StoppedAtAnyRegistryChangeKeepEveryLogWholeAndFinishAsFresh)
{
    const Change change = ChangeNamed(GetParam());
    const std::string fresh = FreshForm(change);
    ForEachChangePoint(200, [&](int point) {
        SCOPED_TRACE("stopped at change " + std::to_string(point));
        StoreThree();
        const bool met = [&] {
            const auto fault = StopChangesAt(point);
            (void)change.Run(*this);
            return fault->Met();
        }();
        ExpectKeptAndFinished(change, fresh);
        return met && !HasFailure();
    });
}

TEST_P(LogChanges, RefusedAtAnyOneKeyKeepEveryLogWholeSayItAndFinishAsFresh)
{
    const Change change = ChangeNamed(GetParam());
    const std::string fresh = FreshForm(change);
    const auto listLogs = [&] {
        std::map<std::string, std::string> logs;
        for (const OString& name : LogDefinition::ListLogs(m_printer))
            logs[name.NarrowStr()] = Describe(LogDefinition(m_printer, name));
        return logs;
    };
    const std::map<std::string, std::string> changed = listLogs();
    StoreThree();
    const std::vector<std::wstring> keys = KeysChangedBy([&] { (void)change.Run(*this); });
    ASSERT_FALSE(keys.empty());
    for (const std::wstring& key : keys) {
        SCOPED_TRACE("refused: " + ToUtf8(key));
        StoreThree();
        const bool done = [&] {
            const auto fault = RefuseChangesOfKey(key);
            return change.Run(*this);
        }();
        if (done) {
            EXPECT_EQ(listLogs(), changed) << "said that it was done";
        }
        ExpectKeptAndFinished(change, fresh);
    }
}

INSTANTIATE_TEST_SUITE_P(, LogChanges,
                         testing::Values("add", "delete", "rename", "respell", "replace", "rename with fields",
                                         "save with fields and letter case"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(LogSaves, AnUnchangedLogIsNotWrittenAgain)
{
    StoreThree();
    const LogDefinition log(m_printer, "Delta");
    EXPECT_EQ(KeysChangedBy([&] { EXPECT_TRUE(log.Save()); }), std::vector<std::wstring>());
}

// Of two fields whose keys differ only in letter case, the last is stored, under its own spelling, even where the
// first is the one stored.
TEST_F(LogSaves, OfTwinFieldsTheLastIsStored)
{
    StoreThree();
    LogDefinition log(m_printer, "Delta");
    log.AddField("JOBNAME", "Last", "", LogFieldFormat::Text, 9);
    ASSERT_TRUE(log.Save());
    const RegistryKey fields = m_logs / L"Delta" / L"Fields";
    EXPECT_EQ(std::ranges::count(fields.Subkeys(), L"JOBNAME"), 1);
    EXPECT_EQ(std::ranges::count(fields.Subkeys(), L"JobName"), 0);
    EXPECT_EQ((fields / L"JOBNAME").Text(L"Name"), L"Last");
    EXPECT_EQ((fields / L"JOBNAME").Number(L"Order"), 9u);
}

// Renamed and nothing else, a log is one rename of its key, wherever a load looks meanwhile.
TEST_F(LogSaves, ALogRenamedAndNothingElseIsOneRenameOfItsKey)
{
    StoreThree();
    LogDefinition log(m_printer, "Gamma");
    const RegistryFault watch(GetModuleHandleW(nullptr), [](const RegistryChange&, int) { return false; });
    ASSERT_TRUE(log.Rename("Omega"));
    EXPECT_EQ(watch.Changes(), 1);
    EXPECT_EQ(m_logs.Subkeys(), (std::vector<std::wstring>{L"Beta", L"Delta", L"Omega"}));
}

// Keys that the saves of an earlier version passed through hold no log, whatever they hold; the next save removes them.
TEST_F(LogSaves, KeysThatEarlierSavesPassedThroughAreNoLogs)
{
    StoreThree();
    for (const wchar_t* key : {L"~:copy 1", L"~:former 1"}) {
        (m_logs / key / L"Fields" / L"JobName").SetText(L"Name", L"JobName");
        (m_logs / key).SetText(L"LoggingDirectory", L"D:\\Old");
    }
    EXPECT_EQ(LogDefinition::ListLogs(m_printer), (OStringArray{"Beta", "Delta", "Gamma"}));
    EXPECT_FALSE(LogDefinition(m_printer).LogExists("~:copy 1"));
    ASSERT_TRUE(MakeLog(L"Alpha").Save());
    EXPECT_EQ(m_logs.Subkeys(), (std::vector<std::wstring>{L"Alpha", L"Beta", L"Delta", L"Gamma"}));
}

// A log knows the key that it was loaded from: saved under another name, it leaves that key for the new one, and a
// save under the name of another log replaces that one.
TEST_F(LogSaves, ALogSavedUnderANewNameTakesTheKeyItWasLoadedFrom)
{
    StoreThree();
    LogDefinition log(m_printer, "Delta");
    log.Name = "Epsilon";
    log.LoggingDirectory = "E:\\Moved";
    ASSERT_TRUE(log.Save());
    EXPECT_EQ(m_logs.Subkeys(), (std::vector<std::wstring>{L"Beta", L"Epsilon", L"Gamma"}));
    EXPECT_EQ(log.GetStoredKey(), "Epsilon");
    EXPECT_EQ(Describe(LogDefinition(m_printer, "Epsilon")), Describe(log));

    log.Name = "Gamma";
    ASSERT_TRUE(log.Save());
    EXPECT_EQ(m_logs.Subkeys(), (std::vector<std::wstring>{L"Beta", L"Gamma"}));
    EXPECT_EQ(Describe(LogDefinition(m_printer, "Gamma")), Describe(log));
}

// With every rename into the log's place refused, the way back for its stored key included, the changed log still
// loads, whole, from wherever the save wrote it; the next save puts it in place.
TEST_F(LogSaves, AChangedLogLoadsWhenNoRenameIntoItsPlaceIsAllowed)
{
    LogDefinition changed = MakeLog(L"Delta");
    changed.LoggingDirectory = "E:\\Moved";
    StoreThree();
    changed.Save();
    const std::string fresh = StoredForm(m_logs);

    StoreThree();
    LogDefinition log(m_printer, "Delta");
    log.LoggingDirectory = changed.LoggingDirectory;
    const std::wstring place = L"HKEY_LOCAL_MACHINE\\" + (m_logs / L"Delta").Path();
    {
        const RegistryFault fault(GetModuleHandleW(nullptr), [&](const RegistryChange& change, int) {
            return change.Kind == kRenameKey && registry_faults::SameKey(change.NewKey, place);
        });
        EXPECT_FALSE(log.Save());
        ASSERT_TRUE(fault.Met());
    }
    ExpectKept({{{{L"Beta", Describe(MakeLog(L"Beta"))}}},
                {{{L"Delta", Describe(MakeLog(L"Delta"))}, {L"Delta", Describe(changed)}}},
                {{{L"Gamma", Describe(MakeLog(L"Gamma"))}}}});
    EXPECT_TRUE(LogDefinition(m_printer, "Delta").Save());
    EXPECT_EQ(StoredForm(m_logs), fresh);
}

// A rename over another log whose copy the registry will not put in that log's place leaves both logs as they were.
TEST_F(LogSaves, ARenameThatCannotTakeTheOtherLogsPlaceKeepsThatLog)
{
    StoreThree();
    const std::wstring place = L"HKEY_LOCAL_MACHINE\\" + (m_logs / L"Gamma").Path();
    LogDefinition log(m_printer, "Delta");
    log.LoggingDirectory = "E:\\Moved";
    {
        const RegistryFault fault(GetModuleHandleW(nullptr),
                                  [&, refused = false](const RegistryChange& change, int) mutable {
                                      const bool refuses = !refused && change.Kind == kRenameKey &&
                                                           registry_faults::SameKey(change.NewKey, place);
                                      refused |= refuses;
                                      return refuses;
                                  });
        EXPECT_FALSE(log.Rename("Gamma"));
        ASSERT_TRUE(fault.Met());
    }
    EXPECT_EQ(log.Name, "Delta");
    ExpectKept({{{{L"Beta", Describe(MakeLog(L"Beta"))}}},
                {{{L"Delta", Describe(MakeLog(L"Delta"))}}},
                {{{L"Gamma", Describe(MakeLog(L"Gamma"))}}}});
}

// A rename over another log that the registry lets neither into that log's place nor back out of it leaves each log
// loading under its own name, and nothing else: the set-aside log is known as what it is until the next save.
TEST_F(LogSaves, ARenameThatCanNeitherReplaceTheOtherLogNorGiveItBackKeepsBothLogs)
{
    StoreThree();
    ASSERT_TRUE(LogDefinition(m_printer, "Delta").Rename("Gamma"));
    const std::string fresh = StoredForm(m_logs);

    StoreThree();
    const std::wstring place = L"HKEY_LOCAL_MACHINE\\" + (m_logs / L"Gamma").Path();
    LogDefinition log(m_printer, "Delta");
    {
        const RegistryFault fault(GetModuleHandleW(nullptr), [&](const RegistryChange& change, int) {
            return change.Kind == kRenameKey && registry_faults::SameKey(change.NewKey, place);
        });
        EXPECT_FALSE(log.Rename("Gamma"));
        ASSERT_TRUE(fault.Met());
    }
    ExpectKept({{{{L"Beta", Describe(MakeLog(L"Beta"))}}},
                {{{L"Delta", Describe(MakeLog(L"Delta"))}}},
                {{{L"Gamma", Describe(MakeLog(L"Gamma"))}}}});
    EXPECT_TRUE(LogDefinition(m_printer, "Delta").Rename("Gamma"));
    EXPECT_EQ(StoredForm(m_logs), fresh);
}

// An earlier version's save stopped after the log's key went aside left the log only in its marked copy: it still
// loads from there, and the next save, wherever it stops, keeps it and at last puts it in its place.
TEST_F(LogSaves, ALogThatAnEarlierSaveLeftOnlyInItsCopyLoadsAndTheNextSavePutsItInPlace)
{
    StoreThree();
    ASSERT_TRUE(ChangedDelta(L"Delta").Save());
    const std::string fresh = StoredForm(m_logs);

    const auto leaveDeltaInItsCopy = [&] {
        StoreThree();
        ASSERT_TRUE(ChangedDelta(L"Epsilon").Save());
        CopyKey(m_logs / L"Epsilon", m_logs / L"~:copy 1");
        (m_logs / L"Epsilon").Delete();
        // "Delta", "Delta" and the list's closing terminator.
        constexpr wchar_t kMark[] = L"Delta\0Delta\0";
        (m_logs / L"~:copy 1")
            .Set(L"(Copy Of)", {REG_MULTI_SZ, std::string(reinterpret_cast<const char*>(kMark), sizeof kMark)});
        CopyKey(m_logs / L"Delta", m_logs / L"~:former 1");
        (m_logs / L"Delta").Delete();
    };
    const std::vector<Kept> kept = {{{{L"Beta", Describe(MakeLog(L"Beta"))}}},
                                    {{{L"Delta", Describe(ChangedDelta(L"Delta"))}}},
                                    {{{L"Gamma", Describe(MakeLog(L"Gamma"))}}}};
    ForEachChangePoint(150, [&](int point) {
        SCOPED_TRACE("stopped at change " + std::to_string(point));
        leaveDeltaInItsCopy();
        ExpectKept(kept);
        const bool met = [&] {
            const auto fault = StopChangesAt(point);
            (void)LogDefinition(m_printer, "Delta").Save();
            return fault->Met();
        }();
        ExpectKept(kept);
        EXPECT_TRUE(LogDefinition(m_printer, "Delta").Save());
        EXPECT_EQ(StoredForm(m_logs), fresh);
        return met && !HasFailure();
    });
}

}  // namespace
