// The user, the system and host addresses.
#include "common/import_redirection.h"
#include "platform/handles.h"
#include "platform/security.h"
#include "services/host_address.h"
#include "services/system_version.h"
#include "services/user_info.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The record for a process whose token holds these groups, all of them for denying only.
OUserInfo UserInGroups(const std::vector<const char*>& groups)
{
    std::vector<UniqueLocal<PSID>> sids(groups.size());
    const auto answer = [&](auto, HANDLE, TOKEN_INFORMATION_CLASS, void* buffer, DWORD, DWORD* size) {
        *size = sizeof(TOKEN_GROUPS) + groups.size() * sizeof(SID_AND_ATTRIBUTES);
        if (!buffer) {
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return FALSE;
        }
        auto* token = static_cast<TOKEN_GROUPS*>(buffer);
        token->GroupCount = groups.size();
        SID_AND_ATTRIBUTES* entries = token->Groups;
        for (size_t index = 0; index < groups.size(); ++index) {
            ConvertStringSidToSidA(groups[index], sids[index].Put());
            entries[index] = {sids[index].Get(), SE_GROUP_USE_FOR_DENY_ONLY};
        }
        return TRUE;
    };
    const auto redirection = REDIRECT_IMPORT(GetModuleHandleW(nullptr), GetTokenInformation, answer);
    return {};
}

TEST(UserInfo, TheHighestBuiltInGroupGivesTheLevel)
{
    EXPECT_EQ(UserInGroups({"S-1-5-32-545", "S-1-5-32-544"}).AccessLevel, 3u);
    EXPECT_EQ(UserInGroups({"S-1-5-32-545", "S-1-5-32-547"}).AccessLevel, 2u);
    EXPECT_EQ(UserInGroups({"S-1-5-32-546", "S-1-5-32-545"}).AccessLevel, 1u);
    EXPECT_EQ(UserInGroups({"S-1-5-32-546", "S-1-1-0"}).AccessLevel, 0u);
}

TEST(UserInfo, ListsAliasesBeforeGroupsAndNothingElse)
{
    const std::pair<const wchar_t*, SID_NAME_USE> accounts[] = {
        {L"Packers", SidTypeGroup}, {L"Everyone", SidTypeWellKnownGroup}, {L"Users", SidTypeAlias}};
    const auto* next = accounts;
    const auto lookUp = [&](auto, LPCWSTR, PSID, LPWSTR name, DWORD*, LPWSTR domain, DWORD*, SID_NAME_USE* use) {
        lstrcpyW(name, next->first);
        lstrcpyW(domain, L"PLANT");
        *use = next++->second;
        return TRUE;
    };
    const auto redirection = REDIRECT_IMPORT(GetModuleHandleW(nullptr), LookupAccountSidW, lookUp);

    const OUserInfo user = UserInGroups({"S-1-5-21-1-2-3-600", "S-1-1-0", "S-1-5-32-545"});

    EXPECT_EQ(user.Groups, (OStringArray{user.Computer + "\\Users", "PLANT\\Packers"}));
}

TEST(UserInfo, DescribesTheRealUser)
{
    const OUserInfo user;
    EXPECT_EQ(user.User, _wgetenv(L"USERNAME"));
    EXPECT_EQ(user.Computer, _wgetenv(L"COMPUTERNAME"));
    EXPECT_FALSE(user.Domain.IsEmpty());
    EXPECT_EQ(user.AccessLevel, kAccessLevelAdministrator);
}

TEST(SystemVersion, NamesProductAndEdition)
{
    const struct {
        DWORD Major, Minor;
        BYTE Type;
        WORD Suite;
        int Metric;
        const char *Product, *Edition;
    } cases[] = {
        {6, 1, 1, 0x0040, 87, "Windows 7", "Professional"},
        {6, 1, 2, 0x0082, 0, "Windows Server 2008 R2", "Datacenter Edition"},
        {6, 0, 1, 0x0200, 0, "Windows Vista", "Home Edition"},
        {6, 0, 3, 0x0400, 89, "Windows Server 2008", "Standard Edition"},
        {5, 2, 3, 0x0002, 89, "Windows Server 2003", "Enterprise EditionR2"},
        {5, 2, 3, 0x0400, 0, "Windows Server 2003", "Web Edition"},
        {5, 2, 3, 0x0410, 0, "Windows Server 2003", "Standard Edition"},
        {5, 1, 1, 0x0040, 0, "Windows XP", "Embedded"},
        {5, 1, 1, 0x0200, 86, "Windows XP", "Tablet PC Edition"},
        {5, 0, 3, 0x0002, 0, "Windows 2000", "Advanced Server"},
        {6, 2, 0, 0, 0, "Windows NT 6.2", ""},
    };
    for (const auto& system : cases) {
        const auto metrics = REDIRECT_IMPORT(GetModuleHandleW(nullptr), GetSystemMetrics,
                                             [&](auto, int metric) { return metric == system.Metric; });
        const auto version = OSystemVersion::Describe({.dwMajorVersion = system.Major,
                                                       .dwMinorVersion = system.Minor,
                                                       .wSuiteMask = system.Suite,
                                                       .wProductType = system.Type});
        EXPECT_EQ(version.Product, system.Product);
        EXPECT_EQ(version.Edition, system.Edition) << system.Product;
    }
}

TEST(SystemVersion, TakesTheServicePackFromTheRecordOrItsText)
{
    bool knowsExtendedRecord = true;
    const auto redirection = REDIRECT_IMPORT(GetModuleHandleW(nullptr), GetVersionExW, [&](auto, OSVERSIONINFOW* info) {
        info->dwBuildNumber = 7601;
        lstrcpyW(info->szCSDVersion, L"Service Pack 1");
        if (info->dwOSVersionInfoSize == sizeof(OSVERSIONINFOW))
            return true;
        reinterpret_cast<OSVERSIONINFOEXW*>(info)->wServicePackMajor = 3;
        return knowsExtendedRecord;
    });
    EXPECT_EQ(OSystemVersion::Query().Build, "Build 7601 (Service Pack 1)");
    EXPECT_EQ(GetServicePackMajor(), 3);

    knowsExtendedRecord = false;
    EXPECT_EQ(OSystemVersion::Query().Build, "");
    EXPECT_EQ(GetServicePackMajor(), 1);
}

TEST(HostAddress, GivesAnIpv4AddressOrNothing)
{
    EXPECT_EQ(ResolveHostAddress("localhost"), "127.0.0.1");
    EXPECT_EQ(ResolveHostAddress("2001:db8::1"), "");
    EXPECT_NE(WSACleanup(), 0) << "Winsock was left started";
}

TEST(HostAddress, AFailedStartUpLeavesTheHostsWinsockAlone)
{
    WSADATA winsock;
    ASSERT_EQ(WSAStartup(WINSOCK_VERSION, &winsock), 0);
    const auto refusal =
        REDIRECT_IMPORT(GetModuleHandleW(nullptr), WSAStartup, [](auto, auto...) { return WSASYSNOTREADY; });

    EXPECT_EQ(ResolveHostAddress("localhost"), "");
    EXPECT_EQ(WSACleanup(), 0);
}

}  // namespace
