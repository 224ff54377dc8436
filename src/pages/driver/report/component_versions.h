// The versions of system components and other modules, and whether they meet a requirement.
//
// A component is "RichEdit", "HTML Help" or "WinSock", in any case, or else a module's file name or path. A version is
// decimal numbers joined by "."; only as many parts are compared as the requirement has, and a missing one counts as 0.
#pragma once

#include "foundation/string.h"

// The product version, without a build and a revision that are 0: "6.0", "6.1.7600", "5.0.0.1". Throws an OException
// for a module without version information.
[[nodiscard]] OString GetModuleProductVersion(const OString& module);
// Empty when none is recorded.
[[nodiscard]] OString GetBrowserVersion();
// Throws as GetModuleProductVersion does, so ask IsComponentPresent first.
[[nodiscard]] OString GetComponentVersionText(const OString& component);

// 1 when the installed version is newer, 0 when it is the required one, -1 when it is older or cannot be read.
// A module that can be read is newer than an empty requirement.
[[nodiscard]] int CompareModuleVersion(const OString& module, const OString& required);
[[nodiscard]] int CompareBrowserVersion(const OString& required);
// For "RichEdit", 1 when it is at least the required version and otherwise 0: Windows always has one.
[[nodiscard]] int CompareComponentVersion(const OString& component, const OString& required);

inline constexpr const char* kAnyVersion = "0.0";

[[nodiscard]] bool IsComponentPresent(const OString& component, const OString& required);
