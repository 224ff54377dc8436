// The running Windows version, as texts for people.
#pragma once

#include "foundation/string.h"
#include "platform/win32.h"

struct OSystemVersion {
    // The running system; empty when it does not tell its version.
    [[nodiscard]] static OSystemVersion Query();
    // The system that the record describes.
    [[nodiscard]] static OSystemVersion Describe(const OSVERSIONINFOEXW& info);

    OString Product;  // "Windows 7"
    OString Edition;  // "Professional"; may be empty
    OString Build;    // "Build 7601 (Service Pack 1)"
    unsigned MajorVersion = 0;
    unsigned MinorVersion = 0;
    OString ServicePack;  // may be empty
    unsigned ServicePackNumber = 0;
};

// The three display texts of the running system.
void GetWindowsVersionText(OString& product, OString& edition, OString& build);
// The number of the running system's service pack; 0 without one.
[[nodiscard]] int GetServicePackMajor();
