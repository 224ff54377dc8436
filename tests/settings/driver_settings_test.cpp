/*
 * Checks a printer's typed settings against the registry values behind them. Two tables pair each
 * getter and setter with its subkey, value name and default, so that one loop covers all numbers
 * and another all flags. Setters change only the handle and Save writes to the registry; the tests
 * then read the key directly for the stored form and through a new handle for the way back. The
 * tests at the end let savers and readers run at once, on threads and in a second process, and
 * accept only values that belong to one save.
 */
#include "settings/driver_settings.h"

#include "support/printer_test.h"
#include "support/second_process.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

using namespace std::string_literals;

namespace {

class DriverSettingsTest : public PrinterTest {
protected:
    const PrinterRegistry m_printer{Install(kLabel1)};
    const RegistryKey m_key = RegistryKey::PrinterData(kLabel1.Name) / L"Settings";
    // Opened before a test writes to m_key. That works because a value is read from the registry
    // only when asked for, not when the handle is opened.
    DriverSettings m_settings{m_printer};
};

template <typename T>
struct Accessors {
    // An empty subkey means that the value lies in the Settings key itself.
    const wchar_t* Subkey;
    const wchar_t* Name;
    T Default;
    // Called as (settings.*entry.Get)(); the parentheses are needed, since a call binds tighter
    // than the .* operator.
    T (DriverSettings::*Get)() const;
    void (DriverSettings::*Set)(T);
};

using S = DriverSettings;

constexpr Accessors<int> kNumbers[] = {
    {L"Specifications", L"X Resolution", 0, &S::GetXResolution, &S::SetXResolution},
    {L"Specifications", L"Y Resolution", 0, &S::GetYResolution, &S::SetYResolution},
    {L"Specifications", L"Printable Width", 0, &S::GetPrintableWidth, &S::SetPrintableWidth},
    {L"Specifications", L"Tracking", 0, &S::GetTracking, &S::SetTracking},
    {L"Specifications", L"Minimum Page Width", 0, &S::GetMinimumPageWidth, &S::SetMinimumPageWidth},
    {L"Specifications", L"Maximum Page Width", 0, &S::GetMaximumPageWidth, &S::SetMaximumPageWidth},
    {L"Specifications", L"Minimum Page Length", 0, &S::GetMinimumPageLength, &S::SetMinimumPageLength},
    {L"Specifications", L"Maximum Page Length", 0, &S::GetMaximumPageLength, &S::SetMaximumPageLength},
    {L"Status", L"Send Timeout", 30000, &S::GetSendTimeout, &S::SetSendTimeout},
    {L"Status", L"Response Timeout", 30000, &S::GetResponseTimeout, &S::SetResponseTimeout},
    {L"Status", L"Active Polling Interval", 1000, &S::GetActivePollingInterval, &S::SetActivePollingInterval},
    {L"Status", L"Idle Polling Interval", 5000, &S::GetIdlePollingInterval, &S::SetIdlePollingInterval},
};

constexpr Accessors<bool> kFlags[] = {
    {L"", L"Disable Copies Limit", false, &S::GetDisableCopiesLimit, &S::SetDisableCopiesLimit},
    {L"", L"Disable User Defined PaperSize", false, &S::GetDisableUserDefinedPaperSize,
     &S::SetDisableUserDefinedPaperSize},
    {L"Data Fonts", L"Office Compatibility", true, &S::GetDataFontsOfficeCompatibility,
     &S::SetDataFontsOfficeCompatibility},
    {L"Specifications", L"Override", false, &S::GetSpecificationsOverride, &S::SetSpecificationsOverride},
    {L"Logging", L"Overwrite Files", false, &S::GetLoggingOverwriteFiles, &S::SetLoggingOverwriteFiles},
    {L"Logging", L"Print Code Recording", false, &S::GetPrintCodeRecording, &S::SetPrintCodeRecording},
    {L"Status", L"Verify Job Complete", false, &S::GetVerifyJobComplete, &S::SetVerifyJobComplete},
    {L"Status", L"Verify Page Complete", false, &S::GetVerifyPageComplete, &S::SetVerifyPageComplete},
    {L"Status", L"Advanced Status Comment", false, &S::GetAdvancedStatusComment, &S::SetAdvancedStatusComment},
};

// Saves every number of the table as the same value, in one save.
bool SaveNumbersAs(const PrinterRegistry& printer, int value)
{
    // A new handle for each save, with every number the same, so that values of two saves cannot
    // pass for one.
    DriverSettings settings(printer);
    for (const auto& number : kNumbers)
        (settings.*number.Set)(value);
    return settings.Save();
}

// The numbers of the table as a handle opened now reads them, all different but for the first.
std::set<int> NumbersRead(const PrinterRegistry& printer)
{
    const DriverSettings settings(printer);
    // A set keeps each value once, so one element means that all twelve numbers agree. A read that
    // fell between saves 7 and 8 would hold both.
    std::set<int> values;
    for (const auto& number : kNumbers)
        values.insert((settings.*number.Get)());
    return values;
}

// Started by AReaderBesideASaveInAnotherProcessFindsTheValuesOfOneSave.
SECOND_PROCESS_BODY(DriverSettingsOfAnotherProcess, SaveTheNumbersOverAndOver)
{
    const PrinterRegistry printer(kLabel1.Name);
    for (int round = 1; round <= 150; ++round)
        ASSERT_TRUE(SaveNumbersAs(printer, round));
}

TEST_F(DriverSettingsTest, EachNumberHasItsDefaultAndIsSavedAsADword)
{
    for (const auto& [subkey, name, defaultValue, get, set] : kNumbers) {
        SCOPED_TRACE(OString(name));
        // Comes before the setter, while the value is still missing from the registry.
        EXPECT_EQ((m_settings.*get)(), defaultValue);
        (m_settings.*set)(-45000);
        m_settings.Save();
        // A negative number is stored as its 32-bit pattern: -45000 becomes 4294922296, and
        // reading turns it back.
        EXPECT_EQ((m_key / subkey).Number(name), DWORD(-45000));
        // A new handle has to read the registry, whereas m_settings would answer with what was
        // just set.
        EXPECT_EQ((DriverSettings(m_printer).*get)(), -45000);
    }
}

TEST_F(DriverSettingsTest, EachFlagHasItsDefaultAndIsSavedAsOneByte)
{
    // The verification flags and the status comment read false while monitoring is off, so without
    // this they could not read back as true.
    m_settings.SetStatusMonitoringMode(MonitoringMode::Continuous);
    for (const auto& [subkey, name, defaultValue, get, set] : kFlags) {
        SCOPED_TRACE(OString(name));
        EXPECT_EQ((m_settings.*get)(), defaultValue);
        (m_settings.*set)(!defaultValue);
        m_settings.Save();
        // Each flag is stored as the opposite of its default. The s suffix keeps the zero byte,
        // which would otherwise end the text and leave it empty.
        EXPECT_EQ((m_key / subkey).Binary(name), defaultValue ? "\0"s : "\1"s);
        EXPECT_EQ((DriverSettings(m_printer).*get)(), !defaultValue);
    }
}

// The whole-key save, which the model's defaults use, stores each type as the ordinary save does, and leaves nothing
// else in the key.
TEST_F(DriverSettingsTest, TheWholeKeySaveStoresTextsNumbersAndFlagsInTheirForms)
{
    // An ordinary save would leave this value alone; replacing the whole key removes it.
    m_key.SetText(L"Stale", L"gone after the save");
    m_settings.SetLoggingDirectory(L"C:\\L");
    m_settings.SetSendTimeout(45000);
    // This equals the default and must be stored all the same, because it was set.
    m_settings.SetAdvancedStatusComment(false);
    m_settings.SetDisableCopiesLimit(true);
    ASSERT_TRUE(m_settings.SaveAsWholeKey());

    // Texts are UTF-16 with a terminating zero: four characters and the terminator make ten bytes.
    EXPECT_EQ((m_key / L"Logging").Get(L"Directory"), (RegistryKey::Value{REG_SZ, "C\0:\0\\\0L\0\0\0"s}));
    // 45000 is 0xAFC8, stored with the lowest byte first.
    EXPECT_EQ((m_key / L"Status").Get(L"Send Timeout"), (RegistryKey::Value{REG_DWORD, "\xC8\xAF\0\0"s}));
    EXPECT_EQ((m_key / L"Status").Get(L"Advanced Status Comment"), (RegistryKey::Value{REG_BINARY, "\0"s}));
    EXPECT_EQ(m_key.Get(L"Disable Copies Limit"), (RegistryKey::Value{REG_BINARY, "\1"s}));
    EXPECT_FALSE(m_key.Get(L"Stale"));
}

TEST_F(DriverSettingsTest, TheFunctionCharacterIsTheFirstOfAText)
{
    EXPECT_EQ(m_settings.GetFunctionCharacter(), '^');
    m_settings.SetFunctionCharacter('~');
    m_settings.Save();
    // One character and its terminator, two bytes each.
    EXPECT_EQ(m_key.Get(L"Function Character"), (RegistryKey::Value{REG_SZ, "~\0\0\0"s}));

    // No function character is a setting of its own: it must read back as 0 and not fall back to
    // the default '^'.
    m_settings.SetFunctionCharacter(0);
    m_settings.Save();
    EXPECT_EQ(DriverSettings(m_printer).GetFunctionCharacter(), 0);

    // Only a text written from elsewhere is this long; the characters after the first are ignored.
    m_key.SetText(L"Function Character", L"AB");
    EXPECT_EQ(DriverSettings(m_printer).GetFunctionCharacter(), 'A');
}

TEST_F(DriverSettingsTest, OnlySaveWritesAndOnlyWhatWasSet)
{
    // Merely reading a setting must neither create the key nor add a value to the save below.
    EXPECT_TRUE(m_settings.GetShowIcon());
    m_settings.SetLoggingDirectory(L"C:\\\u65E5\u8A8C");
    // The handle gives back what was set even before it is saved.
    EXPECT_EQ(m_settings.GetLoggingDirectory(), L"C:\\\u65E5\u8A8C");
    EXPECT_FALSE(m_key.Exists());

    // The second round starts with the key deleted, so it shows that a handle writes what was set
    // at every save, not just the first.
    for (int save = 0; save < 2; ++save) {
        m_settings.Save();
        EXPECT_EQ(m_key.Subkeys(), std::vector{L"Logging"s});
        EXPECT_EQ((m_key / L"Logging").Text(L"Directory"), L"C:\\\u65E5\u8A8C");
        m_key.Delete();
    }
}

TEST_F(DriverSettingsTest, ValuesAreCachedUntilOpenWhichAlsoDropsChanges)
{
    EXPECT_EQ(m_settings.GetInt("Count", 5), 5);
    m_key.SetNumber(L"Count", 7);
    // The default of the first call was kept as the value: neither the 7 now in the registry nor
    // the new default 9 counts.
    EXPECT_EQ(m_settings.GetInt("Count", 9), 5);
    m_settings.SetSendTimeout(45000);

    // Opening again forgets both the kept 5 and the timeout that was not saved, so the save that
    // follows has nothing to write.
    m_settings.Open(m_printer);
    m_settings.Save();
    EXPECT_EQ(m_settings.GetInt("Count", 9), 7);
    EXPECT_EQ(m_settings.GetSendTimeout(), 30000);
    EXPECT_FALSE((m_key / L"Status").Exists());
}

TEST_F(DriverSettingsTest, ValuesAreAcceptedBySizeAlone)
{
    // A flag takes one byte and a number four, whatever the registry type. The four bytes of this
    // DWORD are no flag, so the default false is read, while the binary value below reads as the
    // number 7.
    m_key.SetNumber(L"Disable Copies Limit", 1);
    m_key.SetBinary(L"Count", "\7\0\0\0"s);
    EXPECT_FALSE(m_settings.GetDisableCopiesLimit());
    EXPECT_EQ(m_settings.GetInt("Count", 0), 7);
}

TEST_F(DriverSettingsTest, VerificationReadsFalseWhileMonitoringIsOffOrUnknown)
{
    const RegistryKey status = m_key / L"Status";
    // These stay true in the registry throughout; only the mode changes what the getters return.
    for (const wchar_t* name : {L"Verify Job Complete", L"Verify Page Complete", L"Advanced Status Comment"})
        status.SetFlag(name, true);

    // Only 3 is a known mode here. 0x10001 has 1 in its low 16 bits, so it would be taken for
    // another number if the upper half were cut off.
    for (const int mode : {0, 7, -1, 0x10001, 3}) {
        SCOPED_TRACE(mode);
        status.SetNumber(L"Status Monitoring Mode", mode);
        // Drops the mode that was read in the round before.
        m_settings.Open(m_printer);
        const bool on = mode == 3;
        EXPECT_EQ(m_settings.GetStatusMonitoringMode(), on ? MonitoringMode::DuringPrintJobs : MonitoringMode::Off);
        EXPECT_EQ(m_settings.GetVerifyJobComplete(), on);
        EXPECT_EQ(m_settings.GetVerifyPageComplete(), on);
        EXPECT_EQ(m_settings.GetAdvancedStatusComment(), on);
    }
}

TEST_F(DriverSettingsTest, AHandleThatWasNeverOpenedGivesDefaultsAndSavesNothing)
{
    // Without a printer, setters are still allowed, but Save has nowhere to write and must say so.
    DriverSettings settings;
    EXPECT_EQ(settings.GetSendTimeout(), 30000);
    settings.SetSendTimeout(1);
    EXPECT_FALSE(settings.Save());
    EXPECT_FALSE(m_key.Exists());
}

// Two applications that apply their settings at once leave those of one of them, never some of each.
TEST_F(DriverSettingsTest, TwoSavesAtOnceLeaveTheValuesOfOne)
{
    constexpr int kValues = 16;
    const auto saveAll = [&](int number) {
        // Each thread has a handle of its own, as two applications would.
        DriverSettings settings(m_printer);
        for (int value = 0; value < kValues; ++value)
            settings.SetInt("Saved/" + OString(value), number);
        EXPECT_TRUE(settings.Save());
    };
    for (int round = 0; round < 40; ++round) {
        // The numbers belong to one round only, 6 and 7 in round 3, so a value left from an
        // earlier round is noticed too.
        std::thread first(saveAll, 2 * round);
        std::thread second(saveAll, 2 * round + 1);
        first.join();
        second.join();
        // The first value tells which save came last, and all the others must match it.
        const DWORD kept = (m_key / L"Saved").Number(L"0").value_or(0);
        EXPECT_TRUE(kept == 2u * round || kept == 2u * round + 1) << kept;
        for (int value = 1; value < kValues; ++value)
            ASSERT_EQ((m_key / L"Saved").Number(std::to_wstring(value)), kept)
                << "round " << round << ", value " << value;
    }
}

// A page opened while another saves the settings reads them as they were before that save or after it, never some of
// each: on another thread and in another process.
TEST_F(DriverSettingsTest, AReaderBesideASaveOnAnotherThreadFindsTheValuesOfOneSave)
{
    // Makes all numbers equal before the first read; their defaults differ, and a read before the
    // first save would look like a mix.
    ASSERT_TRUE(SaveNumbersAs(m_printer, 0));
    std::atomic<bool> saving = true;
    std::thread saver([&] {
        for (int round = 1; round <= 150; ++round)
            EXPECT_TRUE(SaveNumbersAs(m_printer, round));
        saving = false;
    });
    int reads = 0;
    while (saving) {
        ASSERT_EQ(NumbersRead(m_printer).size(), 1u) << "read " << reads;
        ++reads;
    }
    saver.join();
    // The saver may finish before a read has taken place, and then the test would have shown
    // nothing.
    EXPECT_GT(reads, 0);
}

TEST_F(DriverSettingsTest, AReaderBesideASaveInAnotherProcessFindsTheValuesOfOneSave)
{
    ASSERT_TRUE(SaveNumbersAs(m_printer, 0));
    // The other process finds the printer by its name and needs no argument.
    const SecondProcess saver("DriverSettingsOfAnotherProcess.SaveTheNumbersOverAndOver", L"");
    int reads = 0;
    while (saver.IsRunning()) {
        ASSERT_EQ(NumbersRead(m_printer).size(), 1u) << "read " << reads;
        ++reads;
    }
    EXPECT_EQ(saver.Wait(), 0u);
    // 150 is the number of the last save, so the other process has really written to this
    // printer's settings.
    EXPECT_EQ(NumbersRead(m_printer), std::set{150});
}

}  // namespace
