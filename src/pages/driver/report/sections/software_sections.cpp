// The installed programs, and the system components on which the driver's dialogs rely.
#include "pages/driver/report/sections/sections.h"

#include "pages/driver/report/component_versions.h"
#include "pages/driver/report/sections/sections_ids.h"
#include "pages/driver/report/version_report.h"
#include "services/registry.h"

namespace {

struct ListedComponent {
    const char* Name;
    const char* Label;
};

constexpr ListedComponent kListedComponents[] = {
    {"comctl32.dll", "Comctl32.dll"}, {"shell32.dll", "Shell32.dll"}, {"RichEdit", "RichEdit"},
    {"Winsock", "Windows Sockets"},   {"HTML Help", "HTML Help"},
};

}  // namespace

void ReportInstalledPrograms(ppVersion& page)
{
    const OString key = "LOCAL_MACHINE:Software/Microsoft/Windows/CurrentVersion/Uninstall";
    const ORegistry& registry = page.GetRegistry();
    OStringArray programs;
    registry.EnumKeys(key, programs);

    page.AddHeading(IDS_HEADING_PROGRAMS);
    for (const OString& program : programs) {
        const OString name = registry.GetString(ORegistry::PathBelow(key, {program, "DisplayName"}));
        if (!name.IsEmpty())
            page.AddLine(name);
    }
}

void ReportComponentVersions(ppVersion& page)
{
    page.AddHeading(IDS_HEADING_COMPONENTS);
    for (const auto& [name, label] : kListedComponents) {
        if (IsComponentPresent(name, kAnyVersion))
            page.AddLabelValue(label, GetComponentVersionText(name));
    }
}
