// Who the current user is.
#pragma once

#include "foundation/string.h"
#include "foundation/string_array.h"

// Access levels, by the highest built-in group that the user's token holds.
constexpr unsigned kAccessLevelGuest = 0;  // or none of the groups
constexpr unsigned kAccessLevelUser = 1;
constexpr unsigned kAccessLevelPowerUser = 2;
constexpr unsigned kAccessLevelAdministrator = 3;

// The NetBIOS name of this computer; empty on failure.
[[nodiscard]] OString GetLocalComputerName();

// Filled on construction. What cannot be found out stays empty.
struct OUserInfo {
    OUserInfo();

    OString User;
    OString Domain;
    OString Computer;
    OStringArray Groups;  // local aliases as "computer\name", then groups as "domain\name"
    unsigned AccessLevel = kAccessLevelGuest;
};
