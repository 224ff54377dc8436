/*
 * Exports a printer's options to a text file, imports such files and checks what reaches the
 * registry. Most tests write a file, let ReadOptionsText apply it and then look at the registry
 * keys directly, so the import is judged without the export. The tests of simultaneous use work
 * with two complete sets, a and b: the fixture imports each and keeps its exported text, and later
 * exports must equal one of the two. Imports and saves take a lock on the settings key, while an
 * export goes on without it if need be.
 */
#include "settings/driver_settings.h"

#include "common/text.h"
#include "services/stored_lock.h"
#include "support/printer_test.h"
#include "support/registry_faults.h"
#include "support/registry_snapshot.h"
#include "support/second_process.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

constexpr char kModel[] = "KEVO2";

// The result tells whether the file held a complete section meant for this printer, not whether it
// was stored. It stays true when the registry refuses a change; only `refused` tells of that.
bool ImportFile(const PrinterRegistry& printer, const std::filesystem::path& path, bool* refused = nullptr)
{
    OFile file(path.wstring(), OFile::kRead);
    return DriverSettings(printer).ReadOptionsText(file, kModel, "nor", refused);
}

std::string ExportText(const PrinterRegistry& printer, const std::filesystem::path& path)
{
    {
        // The inner scope closes the file before its bytes are read back.
        OFile file(path.wstring(), OFile::kWrite | OFile::kCreate);
        EXPECT_TRUE(DriverSettings(printer).WriteOptionsText(file, kModel));
    }
    return ReadBytes(path);
}

// Two whole sets of options, which share some values and differ in others, so that any mix of the two shows.
std::string OptionsSet(char letter)
{
    std::string text = "<options model='KEVO2'>\r\n[DATA:\\Settings]\r\n\"Function Character\"=\"^\"\r\n";
    // The letter is both the start of the name and the hexadecimal digit: set a holds a0 to a11,
    // each 0x0000000a. Neither set has these names of the other, so a leftover shows.
    for (int value = 0; value < 12; ++value)
        text += "\"" + std::string(1, letter) + std::to_string(value) + "\"=dword:0000000" + letter + "\r\n";
    // Both sets have this value, as 0xaaaa or 0xbbbb, so an overwritten setting is covered as well
    // as added and removed ones.
    text += "[DATA:\\Settings\\Status]\r\n\"Send Timeout\"=dword:0000" + std::string(4, letter) + "\r\n";
    return text + "</options>\r\n\r\n";
}

// Started by AnExportBesideImportsInAnotherProcessFindsAWholeSet: imports the two files in turn.
SECOND_PROCESS_BODY(OptionsTextImports, ImportTwoFilesInTurnAsASecondProcess)
{
    // Opens the printer that the starting test has installed; `argument` is the folder with the
    // two files.
    const PrinterRegistry printer(kLabel1.Name);
    for (int round = 0; round < 60; ++round)
        ASSERT_TRUE(ImportFile(printer, std::filesystem::path(argument) / (round % 2 ? "a.sds" : "b.sds")));
}

class OptionsTextTest : public PrinterTest {
protected:
    bool Import(const PrinterRegistry& printer)
    {
        OFile file(m_path.wstring(), OFile::kRead);
        // Leaves the position at the end of the file: the import must start from the beginning
        // wherever the file stands.
        file.Seek(0, FILE_END);
        return DriverSettings(printer).ReadOptionsText(file, "KEVO2", "nor");
    }

    bool Import(const std::string& text)
    {
        WriteBytes(m_path, text);
        return Import(m_printer);
    }

    bool Export()
    {
        OFile file(m_path.wstring(), OFile::kWrite | OFile::kCreate);
        return DriverSettings(m_printer).WriteOptionsText(file, "KEVO2");
    }

    // The order matters: the printer is installed first, and m_settings is made from m_data.
    const PrinterRegistry m_printer{Install(kLabel1)};
    const RegistryKey m_data = RegistryKey::PrinterData(kLabel1.Name);
    const RegistryKey m_settings = m_data / L"Settings";
    const std::filesystem::path m_path = ScratchFolder() / "options.sds";
};

TEST_F(OptionsTextTest, WritesTheSettingsKeyWithoutItsLocation)
{
    m_settings.SetText(L"Function Character", L"~");
    (m_settings / L"Status").SetNumber(L"Send Timeout", 45000);
    (m_data / L"Presets").SetNumber(L"Count", 1);

    ASSERT_TRUE(Export());
    // 45000 is afc8 in hexadecimal. The Presets key lies beside Settings, not below it, and so
    // does not appear.
    EXPECT_EQ(ReadBytes(m_path), "<options model='KEVO2'>\r\n"
                                 "[DATA:\\Settings]\r\n"
                                 "\"Function Character\"=\"~\"\r\n"
                                 "[DATA:\\Settings\\Status]\r\n"
                                 "\"Send Timeout\"=dword:0000afc8\r\n"
                                 "</options>\r\n"
                                 "\r\n");
}

TEST_F(OptionsTextTest, ExportedOptionsReplaceThoseOfAnotherPrinter)
{
    // Bytes above 0x7F must come back unchanged, whatever form the text gives them.
    const std::string wrapped(60, '\xAB');
    (m_settings / L"Status").SetBinary(L"Block", wrapped);
    ASSERT_TRUE(Export());

    // A printer name with a slash, and a port that is a network path, whose data lie below the
    // user's key. The exported text names neither place, so it fits both.
    const std::pair<PrinterSetup, RegistryKey> targets[] = {
        {{L"A/B", kLabel1.Driver, L"COM2:"}, RegistryKey::PrinterData(L"A/B")},
        {{L"Shared", kLabel1.Driver, LR"(\\host\queue)"},
         RegistryKey::User() / LR"(@host\PRINT:\Printers\Shared\PrinterDriverData)"},
    };
    for (const auto& [setup, data] : targets) {
        const PrinterRegistry target(Install(setup));
        (data / L"Settings").SetNumber(L"Old", 1);
        EXPECT_TRUE(Import(target));
        EXPECT_EQ((data / L"Settings\\Status").Binary(L"Block"), wrapped);
        // The import replaces the key; a value that the file does not have is removed, not merged.
        EXPECT_FALSE((data / L"Settings").Get(L"Old"));
    }
}

TEST_F(OptionsTextTest, ImportsOnlyCompleteSectionsMeantForThisPrinter)
{
    // A model that differs rules a section out, even when the driver fits. The tags are
    // case-sensitive and the end tag is required. A model may be a list with wildcards, and its
    // case does not matter: kevo* fits KEVO2. With an empty model the driver decides, and a
    // section that names neither is for every printer. Blanks around the tags do no harm.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"<options model='KEVO1'>", "</options>", false},
        {"<options model='KEVO1' driver='nor'>", "</options>", false},
        {"<OPTIONS model='KEVO2'>", "</options>", false},
        {"<options model='KEVO2'>", "", false},
        {"<options model='KEVO2'>", "</OPTIONS>", false},
        {"<options model='KEVO1;kevo*'>", "</options>", true},
        {"<options model='' driver='nor'>", "</options>", true},
        {"\t<options>  ", "  </options>\t", true},
    };
    for (const auto& [opening, closing, imported] : cases) {
        // Without this, a value from an earlier case would pass for an import.
        m_settings.Delete();
        const std::string text = std::string(opening) + "\r\n [DATA:\\Settings]\r\n\r\n \"A\"=\"1\" \r\n" + closing;
        EXPECT_EQ(Import(text), imported) << text;
        EXPECT_EQ(m_settings.Text(L"A").has_value(), imported) << text;
    }
}

TEST_F(OptionsTextTest, SectionsAreAppliedInFileOrder)
{
    // The second section names only Both and replaces it whole, so A becomes 2 and B goes, while
    // First stays from the first section. The third is for another model, or A would be 3.
    EXPECT_TRUE(Import(R"(<options model='KEVO2'>
[DATA:\Settings\First]
"A"="1"
[DATA:\Settings\Both]
"A"="1"
"B"="1"
</options>
<options model='KEVO2'>
[DATA:\Settings\Both]
"A"="2"
</options>
<options model='KEVO1'>
[DATA:\Settings\Both]
"A"="3"
</options>
)"));
    EXPECT_EQ((m_settings / L"First").Text(L"A"), L"1");
    EXPECT_EQ((m_settings / L"Both").Text(L"A"), L"2");
    EXPECT_FALSE((m_settings / L"Both").Get(L"B"));
}

// A section replaces only the keys that it names, so a later one that is stored whole does not make up for it.
TEST_F(OptionsTextTest, AnImportSaysSoWhenAnySectionWasRefused)
{
    WriteBytes(m_path, "<options model='KEVO2'>\r\n[DATA:\\Settings\\First]\r\n\"A\"=\"1\"\r\n</options>\r\n"
                       "<options model='KEVO2'>\r\n[DATA:\\Settings\\Second]\r\n\"B\"=\"1\"\r\n</options>\r\n");
    // Refusing First checks that the success of the later section does not clear the flag;
    // refusing Second checks the last section itself.
    for (const wchar_t* refusedKey : {L"First", L"Second"}) {
        m_settings.Delete();
        bool refused = false;
        {
            // The fault lives only in this scope and is lifted before the next round deletes the
            // key.
            const auto fault = RefuseChangesOfKey(L"HKEY_LOCAL_MACHINE\\" + (m_settings / refusedKey).Path());
            EXPECT_TRUE(ImportFile(m_printer, m_path, &refused));
        }
        EXPECT_TRUE(refused) << ToUtf8(refusedKey);
    }
    // Starts as true, so the import has to clear it itself.
    bool refused = true;
    EXPECT_TRUE(ImportFile(m_printer, m_path, &refused));
    EXPECT_FALSE(refused);
}

TEST_F(OptionsTextTest, AFileCannotReachKeysOutsideTheSettings)
{
    const RegistryKey outside = RegistryKey::User() / L"Outside";
    for (const RegistryKey& key : {outside, m_data / L"Security", m_settings / L"Old"})
        key.SetText(L"A", L"kept");

    // A leading minus deletes a key. Absolute paths, the data key itself and its other subkeys are
    // passed over without failing the import. SettingsX begins with the right letters but is no
    // key below Settings. Only the last two headings take effect, and the one in other case shows
    // that case does not matter.
    EXPECT_TRUE(Import(R"(<options>
[HKEY_CURRENT_USER\SOFTWARE\Corvane\Drivers\Outside]
"A"="changed"
[-HKEY_CURRENT_USER\SOFTWARE\Corvane\Drivers\Outside]
[-DATA:\Security]
[DATA:]
[DATA:\SettingsX]
"A"="changed"
[-DATA:\Settings\Old]
[data:\SETTINGS\New]
"A"="new"
</options>
)"));
    EXPECT_EQ(outside.Text(L"A"), L"kept");
    EXPECT_EQ((m_data / L"Security").Text(L"A"), L"kept");
    EXPECT_FALSE((m_data / L"SettingsX").Exists());
    EXPECT_FALSE((m_settings / L"Old").Exists());
    EXPECT_EQ((m_settings / L"New").Text(L"A"), L"new");
}

class OptionsBesideImports : public OptionsTextTest {
protected:
    // Leaves set a stored, which the tests rely on as their starting point. The expected texts
    // come from exports, so the comparison does not depend on the order in which values are
    // written. EXPECT is used because ASSERT cannot return from a constructor.
    OptionsBesideImports()
    {
        WriteBytes(ScratchFolder() / "a.sds", OptionsSet('a'));
        WriteBytes(ScratchFolder() / "b.sds", OptionsSet('b'));
        EXPECT_TRUE(ImportFile(m_printer, ScratchFolder() / "b.sds"));
        m_wholeSets[1] = ExportText(m_printer, m_path);
        EXPECT_TRUE(ImportFile(m_printer, ScratchFolder() / "a.sds"));
        m_wholeSets[0] = ExportText(m_printer, m_path);
    }

    // Exports while `importing` says so, each export either whole set.
    void ExpectWholeSetsWhile(const std::function<bool()>& importing)
    {
        int exports = 0;
        while (importing()) {
            const std::string text = ExportText(m_printer, m_path);
            ++exports;
            if (text != m_wholeSets[0] && text != m_wholeSets[1]) {
                ADD_FAILURE() << "export " << exports << " holds a mix:\n" << text;
                return;
            }
        }
        // Without a single export beside the imports the test would have shown nothing.
        EXPECT_GT(exports, 0);
    }

    std::string m_wholeSets[2];
};

TEST_F(OptionsBesideImports, AnExportBesideImportsOnAnotherThreadFindsAWholeSet)
{
    std::atomic<bool> done = false;
    std::thread importer([&] {
        // The thread opens the printer for itself, as another application would.
        const PrinterRegistry printer(kLabel1.Name);
        for (int round = 0; round < 60; ++round)
            EXPECT_TRUE(ImportFile(printer, ScratchFolder() / (round % 2 ? "a.sds" : "b.sds")));
        done = true;
    });
    ExpectWholeSetsWhile([&] { return !done; });
    // Reached even after a mix was found, since the helper only returns; a thread destroyed
    // unjoined would end the program.
    importer.join();
}

TEST_F(OptionsBesideImports, AnExportBesideImportsInAnotherProcessFindsAWholeSet)
{
    const SecondProcess importer("OptionsTextImports.ImportTwoFilesInTurnAsASecondProcess", ScratchFolder().wstring());
    ExpectWholeSetsWhile([&] { return importer.IsRunning(); });
    // A nonzero exit code means that an import in the other process failed.
    EXPECT_EQ(importer.Wait(), 0u);
}

// Stopped before any change, the printer keeps every setting of one set or the other, each whole; those that only the
// old set has go last.
TEST_F(OptionsBesideImports, AnImportStoppedAtAnyChangeLeavesEverySettingOfOneSetOrTheOther)
{
    // The fixture left set a stored, so this is a as the registry holds it, and b follows below.
    const auto oldSet = ValuesBelow(m_settings);
    ASSERT_TRUE(ImportFile(m_printer, ScratchFolder() / "b.sds"));
    const auto newSet = ValuesBelow(m_settings);

    ForEachChangePoint(60, [&](int change) {
        // Every round starts again from the whole of set a. The fault is set up only afterwards,
        // so the changes of this import do not count.
        EXPECT_TRUE(ImportFile(m_printer, ScratchFolder() / "a.sds"));
        bool refused = false;
        std::shared_ptr<RegistryFault> fault = StopChangesAt(change);
        EXPECT_TRUE(ImportFile(m_printer, ScratchFolder() / "b.sds", &refused));
        // Asked before the reset, which gives the fault up. The registry must accept changes again
        // for the import below.
        const bool met = fault->Met();
        fault.reset();
        // The import has to report the refusal exactly when the fault was reached; with fewer
        // changes than `change` it runs through undisturbed.
        EXPECT_EQ(refused, met);

        SCOPED_TRACE(testing::Message() << "stopped at change " << change);
        ExpectOneSetOrTheOther(ValuesBelow(m_settings), oldSet, newSet);

        // A repeated import must complete what the stopped one left, down to removing the last
        // values of set a.
        EXPECT_TRUE(ImportFile(m_printer, ScratchFolder() / "b.sds"));
        EXPECT_EQ(ExportText(m_printer, m_path), m_wholeSets[1]);
        return met;
    });
}

// The lock is another process's as long as another thread holds it.
TEST_F(OptionsBesideImports, AnImportThatCannotTakeTheLockStoresNothingAndSaysSo)
{
    std::atomic<bool> held = false, release = false;
    std::thread holder([&] {
        // The same lock that imports and saves take for this key.
        const StoredLock lock(m_printer, "DATA:Settings");
        held = lock.Held();
        while (!release)
            Sleep(10);
    });
    // Without this wait the import could get the lock first and succeed.
    while (!held)
        Sleep(10);

    bool refused = false;
    EXPECT_TRUE(ImportFile(m_printer, ScratchFolder() / "b.sds", &refused));
    EXPECT_TRUE(refused);
    EXPECT_EQ(ExportText(m_printer, m_path), m_wholeSets[0]);  // an export goes on without the lock

    DriverSettings settings(m_printer);
    settings.SetSendTimeout(1234);
    // A save needs the lock as well and gives up without it.
    EXPECT_FALSE(settings.Save());
    release = true;
    holder.join();
    // Still the value of set a: neither the refused import nor the refused save has written
    // anything.
    EXPECT_EQ((m_settings / L"Status").Number(L"Send Timeout"), 0xaaaau);
    // The failed save has kept the change in the handle, so saving again is enough.
    EXPECT_TRUE(settings.Save());
    EXPECT_EQ((m_settings / L"Status").Number(L"Send Timeout"), 1234u);
}

TEST_F(OptionsTextTest, WritingFailsOnAClosedOrReadOnlyFile)
{
    const DriverSettings settings(m_printer);
    OFile closed;
    EXPECT_FALSE(settings.WriteOptionsText(closed, "KEVO2"));

    // The file must exist to be opened for reading.
    WriteBytes(m_path, "");
    OFile readOnly(m_path.wstring(), OFile::kRead);
    EXPECT_FALSE(settings.WriteOptionsText(readOnly, "KEVO2"));
}

}  // namespace
