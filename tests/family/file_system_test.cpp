// The files of a Norvik printer, all the way through the port monitor to the printer.
#include "family/file_system_norvik.h"

#include "comm/monitor_interface.h"
#include "common/text.h"
#include "family/extui.h"
#include "family/file_listing.h"
#include "family/kevo_commands.h"
#include "family/storage_locations.h"
#include "support/connected_printer_test.h"
#include "support/printer_connection.h"
#include "toolkit/window.h"

#include <optional>
#include <string>

using namespace std::literals;

namespace {

using enum FileResult;

// "NAME=type " for each file.
OString Describe(const std::vector<FileProperties>& files)
{
    OString text;
    for (const FileProperties& file : files)
        text += file.Name + "=" + OString(static_cast<int>(file.Type)) + " ";
    return text;
}

class NorvikFileSystemTest : public ConnectedPrinterTest {
protected:
    NorvikFileSystemTest() : ConnectedPrinterTest(MonitorInterface) {}

    void Open(const PrinterSetup& printer)
    {
        m_connection.emplace(Install(printer), m_monitor);
        m_files.emplace(m_connection->Stream, m_connection->State, [](unsigned id) { return "Text " + OString(id); });
        m_printer = &m_printers[printer.Name];
        m_seen = 0;
    }

    void MoveToPort(const std::string& type)
    {
        m_monitor.Change([&](MonitorBehaviour& behaviour) { behaviour.PortType = type; });
        m_connection->State.Invalidate();
    }

    // What the printer has received since the last call.
    std::string Sent()
    {
        const std::string received = m_printer->Received();
        return received.substr(std::exchange(m_seen, received.size()));
    }

    std::string Write(const OString& path)
    {
        EXPECT_EQ(m_files->WriteWholeFile(path, TextBytes("0123456789")), Success) << path;
        return Sent();
    }

    std::string Remove(const OString& path)
    {
        EXPECT_EQ(m_files->RemoveFile(path), Success) << path;
        return Sent();
    }

    std::string RemoveAll(const OString& drive)
    {
        EXPECT_EQ(m_files->RemoveAllFiles(drive), Success) << drive;
        return Sent();
    }

    OString List(const OString& drive)
    {
        m_listing = {};
        return m_files->ListDirectory(drive, m_listing) == Success ? Describe(m_listing.Entries) : "failed";
    }

    OString Drives()
    {
        DiskInformation drives;
        EXPECT_EQ(m_files->GetDrives(drives), Success);
        OString text;
        for (const DiskProperties& drive : drives)
            text += drive.Name + drive.Description + "," + OString(static_cast<int>(drive.Type)) + " ";
        return text;
    }

    std::optional<PrinterConnection> m_connection;
    std::optional<FileSystem_Norvik> m_files;
    LabelPrinter* m_printer = nullptr;
    size_t m_seen = 0;
    FilePropertiesArray m_listing;
};

TEST_F(NorvikFileSystemTest, OffersTheCardOnlyWhenTheModelDownloadsToIt)
{
    Open(kLabel1);
    EXPECT_EQ(Drives(), "R:Text 7431,510 F:Text 7430,510 E:Text 7432,520 ");
    Open(kLabel3);
    EXPECT_EQ(Drives(), "R:Text 7431,510 F:Text 7430,510 ");
}

TEST_F(NorvikFileSystemTest, DownloadsStraightToADriveOfTheModel)
{
    Open(kLabel1);
    EXPECT_EQ(Write("F:\\LOGO.PCX"), "DOWNLOAD F,\"LOGO.PCX\",10,0123456789\r\n");
    EXPECT_EQ(m_printer->File('F', "LOGO.PCX"), "0123456789");
    EXPECT_EQ(m_monitor.MessagesWith("id='Text_2464' name='Text 2464' parameters='read=false;'").size(), 1u);
    EXPECT_EQ(Write("R:\\LOGO.PCX"), "DOWNLOAD \"LOGO.PCX\",10,0123456789\r\n");
    EXPECT_EQ(Write("E:\\prog.bas"), "DOWNLOAD E,\"prog.BAS\"\r\n0123456789\r\nEOP\r\n");
    EXPECT_EQ(Write("R:\\PROG.Bas"), "DOWNLOAD \"PROG.Bas\"\r\n0123456789\r\nEOP\r\n");
}

TEST_F(NorvikFileSystemTest, DownloadsToMemoryAndMovesWithoutDownloadDrives)
{
    Open(kLabel2);
    EXPECT_EQ(Write("F:\\LOGO.PCX"), "DOWNLOAD \"LOGO.PCX\",10,0123456789\r\nMOVE\r\n");
    EXPECT_EQ(Write("F:\\A.BAS"), "DOWNLOAD \"A.BAS\"\r\n0123456789\r\nEOP\r\nMOVE\r\n");
    EXPECT_EQ(Write("R:\\LOGO.PCX"), "DOWNLOAD \"LOGO.PCX\",10,0123456789\r\n");
}

TEST_F(NorvikFileSystemTest, DeletesAsTheModelsGenerationExpects)
{
    Open(kLabel1);
    EXPECT_EQ(Remove("f:\\LOGO.PCX"), "KILL F,\"LOGO.PCX\"\r\n");
    EXPECT_EQ(RemoveAll("E:"), "KILL E,\"*\"\r\n");
    EXPECT_EQ(Remove("R:\\LOGO.PCX"), "KILL \"LOGO.PCX\"\r\n");

    Open(kLabel2);
    EXPECT_EQ(Remove("F:\\LOGO.PCX"), "KILL \"LOGO.PCX\"\r\nMOVE\r\n\x1B!?");
    EXPECT_EQ(RemoveAll("F:"), "KILL \"*\"\r\nMOVE\r\n\x1B!?");
    EXPECT_EQ(m_monitor.MessagesWith("name='Text 1335' parameters='read=false;remove_file'").size(), 2u);
}

// The printer keeps no folders, so a backslash in a listed name is part of that name.
TEST_F(NorvikFileSystemTest, DeletesTheListedFileAndNoOtherWhenItsNameHoldsABackslash)
{
    Open(kLabel1);
    m_printer->StoreFile('F', "LOGO", "kept");
    m_printer->StoreFile('F', "LOGO\\OLD", "old");
    EXPECT_EQ(List("F:"), "LOGO=0 LOGO\\OLD=0 ");
    Sent();

    EXPECT_EQ(Remove("F:\\LOGO\\OLD"), "KILL F,\"LOGO\\OLD\"\r\n");
    EXPECT_EQ(m_printer->File('F', "LOGO"), "kept");
    EXPECT_EQ(m_printer->File('F', "LOGO\\OLD"), std::nullopt);
}

// Letters outside ASCII whose low byte spells a drive letter name no drive.
TEST_F(NorvikFileSystemTest, TakesTheDriveFromItsWholeFirstCharacter)
{
    Open(kLabel1);
    EXPECT_EQ(Write(L"\u0146:\\LOGO.PCX"), "DOWNLOAD \"LOGO.PCX\",10,0123456789\r\n");
    EXPECT_EQ(Write(L"\u0145:\\LOGO.PCX"), "DOWNLOAD \"LOGO.PCX\",10,0123456789\r\n");
    EXPECT_EQ(List(L"\u0152:"), "failed");
    EXPECT_EQ(Sent(), "");
}

// A wildcard would name other files too: only RemoveAllFiles deletes them all.
TEST_F(NorvikFileSystemTest, SendsNothingForANameThatWouldAddCommandsOrNameOtherFiles)
{
    Open(kLabel1);
    const size_t messagesBefore = m_monitor.Messages().size();
    for (const wchar_t* path :
         {L"F:\\A\",1,x", L"F:\\A\r\nKILL", L"R:\\\x1B!R", L"R:\\A\uFF02", L"F:\\*", L"E:\\A?.TTF", L"R:\\*.PCX"}) {
        EXPECT_EQ(m_files->WriteWholeFile(path, TextBytes("x")), InvalidName);
        EXPECT_EQ(m_files->RemoveFile(path), InvalidName);
    }
    EXPECT_EQ(m_monitor.Messages().size(), messagesBefore);

    prtstream& stream = m_connection->Stream;
    for (const char* name : {"*", "A\"B", "A\rKILL"}) {
        EXPECT_FALSE(WriteDownloadHeader(stream, name, StorageLocation::kFlash, 1)) << name;
        EXPECT_FALSE(WriteDeleteCommand(stream, name, StorageLocation::kFlash)) << name;
    }
    EXPECT_EQ(stream.GetLength(), 0);
}

TEST_F(NorvikFileSystemTest, SelectsTheDiagnosticInterfaceOncePerPortType)
{
    Open(kLabel1);
    m_printer->StoreFile('R', "ARIAL.TTF", "x");
    m_printer->StoreFile('R', "SHIPPING.bas", "x");
    m_printer->StoreFile('E', "LOGO.PCX", "x");

    MoveToPort("USB");
    EXPECT_EQ(List("R:"), "ARIAL.TTF=41 SHIPPING.bas=10 ");
    EXPECT_EQ(m_listing.Capabilities, 14u);
    EXPECT_EQ(Sent(), "DIAGNOSTIC INTERFACE USB\r\nDIAGNOSTIC REPORT DFILELIST\r\n");
    EXPECT_EQ(List("E:"), "LOGO.PCX=20 ");
    EXPECT_EQ(Sent(), "DIAGNOSTIC REPORT CFILELIST\r\n");
    EXPECT_EQ(m_monitor.MessagesWith("name='Text 4460 E:'").size(), 1u);

    MoveToPort("LPT");
    EXPECT_EQ(List("R:"), "failed");
    MoveToPort("COM");
    EXPECT_EQ(List("X:"), "failed");
    EXPECT_EQ(List(""), "failed");
    EXPECT_EQ(List("F:"), "");
    EXPECT_EQ(Sent(), "DIAGNOSTIC INTERFACE COM\r\nDIAGNOSTIC REPORT FFILELIST\r\n");
}

TEST_F(NorvikFileSystemTest, ListsEveryFileForEveryDriveOfAPlainModelThroughAnOlderMonitor)
{
    m_monitor.Change([](MonitorBehaviour& behaviour) { behaviour.Version = "7.0.1"; });
    Open(kLabel2);
    m_printer->StoreFile('R', "A.VF1", "x");
    m_printer->StoreFile('F', "README", "x");
    EXPECT_EQ(List("F:"), "A.VF1=40 README=0 ");
    EXPECT_EQ(m_listing.Capabilities, 6u);
    EXPECT_EQ(Sent(), "~!F\r\n");
}

TEST_F(NorvikFileSystemTest, AQueryThatDoesNotCompleteIsAFailure)
{
    Open(kLabel1);
    m_connection->QueriesComplete = false;
    EXPECT_EQ(m_files->WriteWholeFile("R:\\A", TextBytes("x")), Failed);
    EXPECT_EQ(m_files->RemoveFile("R:\\A"), Failed);
    EXPECT_EQ(List("R:"), "failed");

    Sent();
    m_connection->QueriesComplete = true;
    EXPECT_EQ(List("R:"), "");
    EXPECT_TRUE(Sent().starts_with("DIAGNOSTIC INTERFACE COM"));
}

TEST(FileListing, StopsWhereTheAnswerMakesNoMoreSense)
{
    EXPECT_EQ(Describe(ParseFileList("A.bmp\r\n\r\nB\nC\x1A")), "A.bmp=20 B=0 C=0 ");
    EXPECT_EQ(Describe(ParseFileList("A\rB\0C\r"sv)), "A=0 B=0 ");
    EXPECT_EQ(Describe(ParseFileList("\x1A")), "");

    EXPECT_EQ(Describe(ParseFileReport("{0|}{0|}{1|A}\r\n{|B}{0|}{1|C}")), "A=0 B=0 ");
    EXPECT_EQ(Describe(ParseFileReport("{1|A}{1|B")), "A=0 ");
    for (const char* broken : {"", "{0|}", "{", "{1}", "1|A}", "}|{"})
        EXPECT_EQ(Describe(ParseFileReport(broken)), "") << broken;
}

// The downloaded-font check, over the same road as the file manager.
TEST_F(NorvikFileSystemTest, FindsTheDownloadedFontsOnEveryDriveThatTheModelLists)
{
    using enum DownloadedFontStatus;
    const PrinterSetup plainOnSerial{L"Label 2 on COM", kLabel2.Driver, L"COM2:"};
    for (const PrinterSetup* setup : {&kLabel1, &plainOnSerial}) {
        const std::wstring name = Install(*setup);
        LabelPrinter& printer = m_printers[name];
        printer.StoreFile('R', "ONE.TTF", "x");
        printer.StoreFile('E', "TWO.VF1", "x");
        printer.StoreFile('F', "LOGO.PCX", "x");

        extui ui;
        ui.OpenByName(name, nullptr, 0);
        for (const char* file : {"one.ttf", "TWO.VF1", "LOGO.PCX", "GONE.TTF", "ONE.TTF"})
            ui.GetDownloadedFontManager().Append(std::make_unique<DownloadedFont>())->SetFileName(file);
        ui.SaveSettings();
        ASSERT_TRUE(ui.UpdateDownloadedFontStatus(UWindow())) << ToUtf8(name);

        std::vector<DownloadedFontStatus> statuses;
        for (const DownloadedFont& font : ui.GetDownloadedFontManager())
            statuses.push_back(font.Status);
        EXPECT_EQ(statuses, (std::vector{Present, Present, NotPresent, NotPresent, Present})) << ToUtf8(name);
        EXPECT_EQ(ui.GetDownloadedFontManager().GetHead()->Info.DataSize, kUnknownSize);
    }
}

}  // namespace
