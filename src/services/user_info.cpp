// Who the current user is.
#include "services/user_info.h"

#include "foundation/byte_reader.h"
#include "foundation/fixed_text.h"
#include "platform/handles.h"
#include "platform/win32.h"

#include <algorithm>
#include <span>

namespace {

using GroupList = std::span<const SID_AND_ATTRIBUTES>;

constexpr DWORD kAccountNameSize = 512;

struct LevelGroup {
    WELL_KNOWN_SID_TYPE Group;
    unsigned Level;
};

constexpr LevelGroup kLevelGroups[] = {
    {WinBuiltinAdministratorsSid, kAccessLevelAdministrator},
    {WinBuiltinPowerUsersSid, kAccessLevelPowerUser},
    {WinBuiltinUsersSid, kAccessLevelUser},
};

template <typename Query>
OString QueryName(Query query)
{
    wchar_t name[MAX_PATH]{};
    DWORD size = MAX_PATH;
    return query(name, &size) ? TextOfField(name) : OString();
}

OString DomainOf(const OString& user)
{
    uint8_t sid[SECURITY_MAX_SID_SIZE];
    DWORD sidSize = sizeof sid;
    wchar_t domain[kAccountNameSize]{};
    DWORD domainSize = kAccountNameSize;
    SID_NAME_USE use;
    if (!LookupAccountNameW(nullptr, user.WideStr(), sid, &sidSize, domain, &domainSize, &use))
        return {};
    return TextOfField(domain);
}

// A TOKEN_GROUPS record and the identifiers that it points to; empty on failure.
Bytes ReadProcessGroups()
{
    UniqueHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Put()))
        return {};
    DWORD size = 0;
    if (GetTokenInformation(token.Get(), TokenGroups, nullptr, 0, &size) || GetLastError() != ERROR_INSUFFICIENT_BUFFER)
        return {};
    Bytes record(size);
    if (!GetTokenInformation(token.Get(), TokenGroups, record.data(), size, &size))
        return {};
    return record;
}

OStringArray NamesOf(GroupList groups, const OString& computer)
{
    OStringArray aliasNames;
    OStringArray groupNames;
    for (const SID_AND_ATTRIBUTES& group : groups) {
        wchar_t name[kAccountNameSize]{};
        wchar_t domain[kAccountNameSize]{};
        DWORD nameSize = kAccountNameSize;
        DWORD domainSize = kAccountNameSize;
        SID_NAME_USE use;
        if (!LookupAccountSidW(nullptr, group.Sid, name, &nameSize, domain, &domainSize, &use) || !*name || !*domain)
            continue;
        if (use == SidTypeAlias)
            aliasNames.Add(computer + L'\\' + name);
        else if (use == SidTypeGroup)
            groupNames.Add(OString(domain) + L'\\' + name);
    }
    aliasNames.Append(groupNames);
    return aliasNames;
}

// A deny-only group counts too: otherwise an administrator who is not elevated would be locked out of the pages.
unsigned AccessLevelOf(GroupList groups)
{
    for (const LevelGroup& candidate : kLevelGroups) {
        const auto isCandidate = [&](const SID_AND_ATTRIBUTES& held) {
            return IsWellKnownSid(held.Sid, candidate.Group);
        };
        if (std::ranges::any_of(groups, isCandidate))
            return candidate.Level;
    }
    return kAccessLevelGuest;
}

}  // namespace

OString GetLocalComputerName()
{
    return QueryName(GetComputerNameW);
}

OUserInfo::OUserInfo() : User(QueryName(GetUserNameW)), Domain(DomainOf(User)), Computer(GetLocalComputerName())
{
    const Bytes record = ReadProcessGroups();
    if (record.empty())
        return;
    const auto* token = reinterpret_cast<const TOKEN_GROUPS*>(record.data());
    const GroupList groups(token->Groups, token->GroupCount);
    Groups = NamesOf(groups, Computer);
    AccessLevel = AccessLevelOf(groups);
}
