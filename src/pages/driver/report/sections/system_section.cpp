// The computer: Windows, processor and memory, screen, languages and drives.
#include "pages/driver/report/sections/sections.h"

#include "core/shared_words_ids.h"
#include "foundation/code_pages.h"
#include "pages/driver/report/sections/section_values.h"
#include "pages/driver/report/sections/sections_ids.h"
#include "pages/driver/report/version_report.h"
#include "services/paths.h"
#include "services/registry.h"
#include "services/system_version.h"

#include <iterator>
#include <utility>

namespace {

constexpr unsigned kListedCodePages[] = {874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};

// Empty when the variable is missing or too long.
OString ReadEnvironmentValue(const wchar_t* name)
{
    wchar_t value[256]{};
    return GetEnvironmentVariableW(name, value, std::size(value)) < std::size(value) ? value : L"";
}

OString ReadLanguageName(LCID locale)
{
    wchar_t name[128]{};
    return GetLocaleInfoW(locale, LOCALE_SLANGUAGE, name, std::size(name)) ? name : L"";
}

size_t GetPhysicalMegabytes()
{
    constexpr size_t kMegabyte = 1024 * 1024;
    MEMORYSTATUS memory{.dwLength = sizeof memory};
    GlobalMemoryStatus(&memory);
    return (memory.dwTotalPhys + kMegabyte / 2) / kMegabyte;
}

int NameDriveType(UINT type)
{
    switch (type) {
    case DRIVE_REMOVABLE: return IDS_REPORT_DRIVE_REMOVABLE;
    case DRIVE_FIXED: return IDS_REPORT_DRIVE_FIXED;
    case DRIVE_REMOTE: return IDS_REPORT_DRIVE_REMOTE;
    case DRIVE_CDROM: return IDS_REPORT_DRIVE_CD_ROM;
    case DRIVE_RAMDISK: return IDS_REPORT_DRIVE_RAM_DISK;
    default: return IDS_UNKNOWN;
    }
}

void ReportWindows(ppVersion& page)
{
    const OSystemVersion windows = OSystemVersion::Query();
    page.AddHeading(IDS_HEADING_WINDOWS);
    page.AddLabelValue(IDS_REPORT_WINDOWS_VERSION, windows.Product + " - " + windows.Build);
    page.AddLabelValueIfAny(IDS_REPORT_WINDOWS_EDITION, windows.Edition);
    page.AddLabelValue(IDS_REPORT_WINDOWS_FOLDER, GetWindowsDirectoryPath());
    page.AddLabelValue(IDS_REPORT_SYSTEM_FOLDER, GetSystemDirectoryPath());
}

void ReportProcessorAndMemory(ppVersion& page)
{
    ORegistry processor;
    processor.SetBasePath("LOCAL_MACHINE:Hardware/Description/System/CentralProcessor/0");
    const OString name = processor.GetString("ProcessorNameString");
    const OString count = ReadEnvironmentValue(L"NUMBER_OF_PROCESSORS");

    page.AddHeading(IDS_HEADING_PROCESSOR);
    page.AddLabelValueIfAny(IDS_REPORT_PROCESSOR_VENDOR, processor.GetString("VendorIdentifier"));
    page.AddLabelValueIfAny(IDS_REPORT_PROCESSOR, name.IsEmpty() ? processor.GetString("Identifier") : name);
    page.AddLabelValueIfAny(IDS_REPORT_PROCESSOR_ARCHITECTURE, ReadEnvironmentValue(L"PROCESSOR_ARCHITECTURE"));
    page.AddLabelValueIfAny(IDS_REPORT_PROCESSOR_LEVEL, ReadEnvironmentValue(L"PROCESSOR_LEVEL"));
    page.AddLabelValueIfAny(IDS_REPORT_PROCESSOR_REVISION, ReadEnvironmentValue(L"PROCESSOR_REVISION"));
    page.AddLabelValue(IDS_REPORT_PROCESSOR_COUNT, count.IsEmpty() ? OString(1) : count);
    page.AddLabelValue(IDS_REPORT_MEMORY, OString(GetPhysicalMegabytes()) + " MB");
}

void ReportScreen(ppVersion& page)
{
    page.AddHeading(IDS_HEADING_SCREEN);
    page.AddLabelValue(IDS_REPORT_SCREEN_SIZE,
                       OString(GetSystemMetrics(SM_CXSCREEN)) + " x " + OString(GetSystemMetrics(SM_CYSCREEN)));
}

void ReportLanguages(ppVersion& page)
{
    OStringArray codePages;
    for (const unsigned codePage : kListedCodePages)
        codePages.Add(page.GetValueText(CodePageToCharset(codePage)) + " (" + OString(codePage) + ")");

    page.AddHeading(IDS_HEADING_LANGUAGES);
    page.AddLabelValue(IDS_REPORT_SYSTEM_LANGUAGE, ReadLanguageName(LOCALE_SYSTEM_DEFAULT));
    page.AddLabelValue(IDS_REPORT_USER_LANGUAGE, ReadLanguageName(LOCALE_USER_DEFAULT));
    page.AddLabelValue(IDS_REPORT_ANSI_CODE_PAGE, OString(GetACP()));
    page.AddLabelValue(IDS_REPORT_OEM_CODE_PAGE, OString(GetOEMCP()));
    page.AddLabelValue(IDS_REPORT_CODE_PAGES, JoinReportList(codePages));
}

void ReportDrives(ppVersion& page)
{
    page.AddHeading(IDS_HEADING_DRIVES);
    bool isFirst = true;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const OString root = OString(letter) + ":\\";
        const UINT type = GetDriveTypeW(root.WideStr());
        if (type == DRIVE_UNKNOWN || type == DRIVE_NO_ROOT_DIR)
            continue;
        if (!std::exchange(isFirst, false))
            page.AddLine("");
        page.AddLabelValue(IDS_REPORT_DRIVE, root);
        page.AddLabelValue(IDS_TYPE, NameDriveType(type));
    }
}

}  // namespace

void ReportSystem(ppVersion& page)
{
    ReportWindows(page);
    ReportProcessorAndMemory(page);
    ReportScreen(page);
    ReportLanguages(page);
    ReportDrives(page);
}
