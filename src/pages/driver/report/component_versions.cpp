// Reading and comparing the versions of system components.
#include "pages/driver/report/component_versions.h"

#include "foundation/number_text.h"
#include "foundation/string_array.h"
#include "platform/win32.h"
#include "services/exception.h"
#include "services/file_version_info.h"
#include "services/registry.h"

#include <algorithm>
#include <vector>

namespace {

using VersionNumbers = std::vector<int>;

constexpr int kOlderVersion = -1;
constexpr int kSameVersion = 0;
constexpr int kNewerVersion = 1;

constexpr const char* kRichEditComponent = "RichEdit";
constexpr const char* kHelpComponent = "HTML Help";
constexpr const char* kWinsockComponent = "WinSock";

constexpr const char* kRichEditModule = "riched20.dll";
constexpr const char* kFirstRichEditVersion = "1.0";

struct RichEditRelease {
    const char* Version;
    const char* ModuleVersion;
};
constexpr RichEditRelease kRichEditReleases[] = {{"3.0", "5.30"}, {"2.0", "5.0"}};  // newest first

OString ModuleOfComponent(const OString& component)
{
    return component.EqualsNoCase(kWinsockComponent) ? "ws2_32.dll" : component;
}

VersionNumbers ReadModuleVersion(const OString& module)
{
    const FileVersionInfo file(module);
    const VS_FIXEDFILEINFO* info = file.GetFixedFileInfo();
    if (!info)
        throw OException(ERROR_RESOURCE_DATA_NOT_FOUND);
    return {HIWORD(info->dwProductVersionMS), LOWORD(info->dwProductVersionMS), HIWORD(info->dwProductVersionLS),
            LOWORD(info->dwProductVersionLS)};
}

VersionNumbers ParseVersionText(const OString& text)
{
    VersionNumbers numbers;
    for (const OString& part : SplitString(text, "."))
        numbers.push_back(IsDecimalDigits(part.Left(1)) ? part.ToInt() : 0);
    return numbers;
}

int CompareWithRequired(VersionNumbers installed, const OString& requiredText)
{
    const VersionNumbers required = ParseVersionText(requiredText);
    installed.resize(required.size());
    if (installed == required)
        return kSameVersion;
    return installed > required ? kNewerVersion : kOlderVersion;
}

bool HasRichEditModule(const OString& moduleVersion)
{
    return CompareModuleVersion(kRichEditModule, moduleVersion) != kOlderVersion;
}

OString GetRichEditVersion()
{
    const auto* release = std::ranges::find_if(kRichEditReleases, HasRichEditModule, &RichEditRelease::ModuleVersion);
    return release == std::end(kRichEditReleases) ? kFirstRichEditVersion : release->Version;
}

int CompareRichEditVersion(const OString& required)
{
    if (required == kFirstRichEditVersion)
        return kNewerVersion;
    const auto* release = std::ranges::find_if(
        kRichEditReleases, [&](const RichEditRelease& candidate) { return required == candidate.Version; });
    const OString moduleVersion = release == std::end(kRichEditReleases) ? required : release->ModuleVersion;
    return HasRichEditModule(moduleVersion) ? kNewerVersion : kSameVersion;
}

}  // namespace

OString GetModuleProductVersion(const OString& module)
{
    constexpr size_t kMajorAndMinor = 2;
    VersionNumbers numbers = ReadModuleVersion(module);
    while (numbers.size() > kMajorAndMinor && numbers.back() == 0)
        numbers.pop_back();

    OStringArray parts;
    for (const int number : numbers)
        parts.Add(OString(number));
    return parts.Join(".");
}

OString GetBrowserVersion()
{
    return ORegistry().GetString("LOCAL_MACHINE:Software/Microsoft/Internet Explorer/Version");
}

OString GetComponentVersionText(const OString& component)
{
    if (component.EqualsNoCase(kRichEditComponent))
        return GetRichEditVersion();
    if (component.EqualsNoCase(kHelpComponent))
        return GetBrowserVersion();
    return GetModuleProductVersion(ModuleOfComponent(component));
}

int CompareModuleVersion(const OString& module, const OString& required)
{
    try {
        const VersionNumbers installed = ReadModuleVersion(module);
        return required.IsEmpty() ? kNewerVersion : CompareWithRequired(installed, required);
    } catch (const OException&) {
        return kOlderVersion;
    }
}

int CompareBrowserVersion(const OString& required)
{
    const OString installed = GetBrowserVersion();
    return installed.IsEmpty() ? kOlderVersion : CompareWithRequired(ParseVersionText(installed), required);
}

int CompareComponentVersion(const OString& component, const OString& required)
{
    if (component.EqualsNoCase(kRichEditComponent))
        return CompareRichEditVersion(required);
    if (component.EqualsNoCase(kHelpComponent))
        return CompareBrowserVersion(required);
    return CompareModuleVersion(ModuleOfComponent(component), required);
}

bool IsComponentPresent(const OString& component, const OString& required)
{
    return CompareComponentVersion(component, required) != kOlderVersion;
}
