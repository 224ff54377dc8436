// The names of Windows versions and editions.
#include "services/system_version.h"

#include "foundation/fixed_text.h"

#include <optional>

namespace {

struct Version {
    DWORD Major;
    DWORD Minor;

    bool operator==(const Version&) const = default;
};

constexpr Version kWindows2000{5, 0};
constexpr Version kWindowsXp{5, 1};
constexpr Version kServer2003{5, 2};
constexpr Version kVista{6, 0};
constexpr Version kWindows7{6, 1};

struct ProductNames {
    Version Number;
    const char* Workstation;
    const char* Server;
};

constexpr ProductNames kProducts[] = {
    {kWindows7, "Windows 7", "Windows Server 2008 R2"},
    {kVista, "Windows Vista", "Windows Server 2008"},
    {kServer2003, "Windows Server 2003", "Windows Server 2003"},
    {kWindowsXp, "Windows XP", "Windows XP"},
    {kWindows2000, "Windows 2000", "Windows 2000"},
};

struct MetricEdition {
    int Metric;
    const char* Name;
};

constexpr MetricEdition kSpecialXpEditions[] = {
    {SM_MEDIACENTER, "Media Center"},
    {SM_STARTER, "Starter Edition"},
    {SM_TABLETPC, "Tablet PC Edition"},
};

Version VersionOf(const OSVERSIONINFOEXW& info)
{
    return {info.dwMajorVersion, info.dwMinorVersion};
}

template <typename Record>
std::optional<Record> QueryVersion()
{
    Record info{.dwOSVersionInfoSize = sizeof(Record)};
    if (!GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&info)))
        return std::nullopt;
    return info;
}

OString ProductOf(const OSVERSIONINFOEXW& info)
{
    for (const ProductNames& product : kProducts) {
        if (product.Number == VersionOf(info))
            return info.wProductType == VER_NT_WORKSTATION ? product.Workstation : product.Server;
    }
    return "Windows NT " + OString(info.dwMajorVersion) + "." + OString(info.dwMinorVersion);
}

OString WorkstationEditionOf(const OSVERSIONINFOEXW& info)
{
    const bool isXp = VersionOf(info) == kWindowsXp;
    for (const MetricEdition& edition : kSpecialXpEditions) {
        if (isXp && GetSystemMetrics(edition.Metric))
            return edition.Name;
    }
    if (info.wSuiteMask & VER_SUITE_PERSONAL)
        return "Home Edition";
    return isXp && (info.wSuiteMask & VER_SUITE_EMBEDDEDNT) ? "Embedded" : "Professional";
}

OString ServerEditionOf(const OSVERSIONINFOEXW& info)
{
    const auto bySuite = [&](const char* datacenter, const char* enterprise, const char* other) -> OString {
        if (info.wSuiteMask & VER_SUITE_DATACENTER)
            return datacenter;
        return info.wSuiteMask & VER_SUITE_ENTERPRISE ? enterprise : other;
    };

    if (info.dwMajorVersion == kVista.Major)
        return bySuite("Datacenter Edition", "Enterprise Edition", "Standard Edition");
    if (VersionOf(info) == kServer2003) {
        const char* other = info.wSuiteMask == VER_SUITE_BLADE ? "Web Edition" : "Standard Edition";
        return bySuite("Datacenter Edition", "Enterprise Edition", other) + (GetSystemMetrics(SM_SERVERR2) ? "R2" : "");
    }
    return bySuite("Datacenter Server", "Advanced Server", "Server");
}

OString EditionOf(const OSVERSIONINFOEXW& info)
{
    switch (info.wProductType) {
    case VER_NT_WORKSTATION: return WorkstationEditionOf(info);
    case VER_NT_DOMAIN_CONTROLLER:
    case VER_NT_SERVER: return ServerEditionOf(info);
    default: return {};
    }
}

}  // namespace

OSystemVersion OSystemVersion::Query()
{
    const auto info = QueryVersion<OSVERSIONINFOEXW>();
    return info ? Describe(*info) : OSystemVersion();
}

OSystemVersion OSystemVersion::Describe(const OSVERSIONINFOEXW& info)
{
    OSystemVersion version{
        .Product = ProductOf(info),
        .Edition = EditionOf(info),
        .Build = "Build " + OString(info.dwBuildNumber),
        .MajorVersion = info.dwMajorVersion,
        .MinorVersion = info.dwMinorVersion,
        .ServicePack = TextOfField(info.szCSDVersion),
        .ServicePackNumber = info.wServicePackMajor,
    };
    if (!version.ServicePack.IsEmpty())
        version.Build += " (" + version.ServicePack + ")";
    return version;
}

void GetWindowsVersionText(OString& product, OString& edition, OString& build)
{
    const OSystemVersion version = OSystemVersion::Query();
    product = version.Product;
    edition = version.Edition;
    build = version.Build;
}

int GetServicePackMajor()
{
    if (const auto extended = QueryVersion<OSVERSIONINFOEXW>())
        return extended->wServicePackMajor;
    const auto plain = QueryVersion<OSVERSIONINFOW>();
    return plain ? TextOfField(plain->szCSDVersion).Right(1).ToInt() : 0;
}
