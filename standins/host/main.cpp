// The program behind ./run: host PACKAGE_FOLDER PRINTER COMMAND [ARGUMENT...]
// It plays the parts of the set-up program, the spooler and an application, and uses only the DLL's exports.
#include "common/picture.h"
#include "common/text.h"
#include "common/ui_session.h"
#include "driver/automation.h"
#include "driver/sample_content.h"
#include "host/capabilities.h"
#include "tour/tour.h"

#include <fcntl.h>
#include <io.h>
#include <iostream>

namespace {

namespace fs = std::filesystem;

// What a command works with. Arguments holds only what follows the command's name, and RunHost has
// checked its length, so the commands index it without a test of their own.
struct Invocation {
    LoadedDriver& Driver;
    std::wstring Printer;
    std::span<wchar_t*> Arguments;
};

int EditPreferences(const Invocation& call)
{
    // The new device mode that this returns is dropped; DM_UPDATE is what makes the choices last.
    LoadedDriver::ShowPreferences(call.Printer, {}, DM_UPDATE);
    return EXIT_SUCCESS;
}

int EditProperties(const Invocation& call)
{
    call.Driver.ShowProperties(call.Printer);
    return EXIT_SUCCESS;
}

int SaveFirstPage(const Invocation& call, int (*show)(const Invocation&))
{
    // The dialog call does not return while its dialog is open, so it is handed to the session,
    // and this function waits for the window and takes its picture.
    UiSession ui([&] { show(call); });
    SavePng(CaptureWindow(ui.WaitForDialog().Window()), call.Arguments[0]);
    return EXIT_SUCCESS;
}

int SaveScreenshots(const Invocation& call)
{
    const PrinterSetup* printer = std::ranges::find(kSamplePrinters, call.Printer, &PrinterSetup::Name);
    // Keeps its own copy of the folder. std::endl flushes, so each name shows up as soon as its
    // picture is written.
    const auto save = [folder = fs::path(call.Arguments[0])](const std::string& name, HWND window) {
        SavePng(CaptureWindow(window), folder / (name + ".png"));
        std::cout << name << ".png" << std::endl;
    };
    TakeWholeTour({call.Driver, *printer, save});
    return EXIT_SUCCESS;
}

int PrintCapabilities(const Invocation& call)
{
    std::cout << DescribeCapabilities(call.Printer);
    return EXIT_SUCCESS;
}

// The two automation calls have no result, so the host checks the file itself.
int ExportSettings(const Invocation& call)
{
    WriteBytes(call.Arguments[0], "");
    Automation(call.Driver, call.Printer).Export(call.Arguments[0]);
    return EXIT_SUCCESS;
}

// A settings document, or one of the older binary files of presets, bar-code fonts and stocks.
bool IsSettingsFile(std::string_view contents)
{
    // The tag may stand anywhere, so that other text can precede it, while the binary marks must
    // be the first bytes: "xSBF1" is refused.
    return contents.find("<driver") != contents.npos || contents.starts_with("DM") || contents.starts_with("SBF1") ||
           contents.starts_with("SFM1");
}

int ImportSettings(const Invocation& call)
{
    // Checked before the import starts, so that a wrong file changes no settings.
    if (!IsSettingsFile(ReadBytes(call.Arguments[0])))
        throw std::runtime_error(ToUtf8(call.Arguments[0]) + " is not a settings document");
    const Automation automation(call.Driver, call.Printer);
    automation.Import(call.Arguments[0]);
    automation.Save();
    return EXIT_SUCCESS;
}

// Keeps the monitor listening for another program, until the file named goes away.
int Serve(const Invocation& call)
{
    // The file is the stop signal: it is created here and looked for every 100 ms. The monitor
    // belongs to the driver in RunHost, so returning from here ends its service as well.
    WriteBytes(call.Arguments[0], "");
    while (fs::exists(call.Arguments[0]))
        Sleep(100);
    return EXIT_SUCCESS;
}

struct Command {
    std::wstring_view Name;
    size_t ArgumentCount;
    int (*Run)(const Invocation&);
};

// A new command needs only a row here. The lambdas capture nothing, which lets them convert to the
// plain function pointer in Run.
constexpr Command kCommands[] = {
    {L"preferences", 0, EditPreferences},
    {L"properties", 0, EditProperties},
    {L"preferences-picture", 1, [](const Invocation& call) { return SaveFirstPage(call, EditPreferences); }},
    {L"properties-picture", 1, [](const Invocation& call) { return SaveFirstPage(call, EditProperties); }},
    {L"screenshots", 1, SaveScreenshots},
    {L"caps", 0, PrintCapabilities},
    {L"export", 1, ExportSettings},
    {L"import", 1, ImportSettings},
    {L"serve", 1, Serve},
};

int RunHost(std::span<wchar_t*> arguments)
{
    constexpr size_t kFixedArguments = 3;
    const auto command = arguments.size() < kFixedArguments
                             ? std::end(kCommands)
                             : std::ranges::find(kCommands, arguments[2], &Command::Name);
    // The end test has to come first, as there is no ArgumentCount to read without a command. For
    // "export" with one file, 4 arguments equal 3 + 1 and pass.
    if (command == std::end(kCommands) || arguments.size() != kFixedArguments + command->ArgumentCount)
        throw std::runtime_error("wrong arguments; see ./run --help");

    // The order matters: the package is copied before the driver loads, and the samples are added
    // before the named printer is opened, so that it can be one of them.
    CopyDriverPackage(arguments[0]);
    LoadedDriver driver;
    InstallSamplePrinters(driver);
    const UniquePrinter mustExist = OpenInstalledPrinter(arguments[1]);
    return command->Run({driver, arguments[1], arguments.subspan(kFixedArguments)});
}

}  // namespace

int wmain(int count, wchar_t** arguments)
{
    // The output goes to a Unix terminal.
    _setmode(_fileno(stdout), _O_BINARY);
    // Binary mode keeps each line feed from turning into a carriage return and a line feed.
    _setmode(_fileno(stderr), _O_BINARY);
    try {
        // Drops the program's own name, so that index 0 is the package folder.
        return RunHost(std::span(arguments, count).subspan(1));
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
