// Raises a Win32 error from deep in the library. The nearest handler frame turns it into an OException.
#pragma once

#include <cstdint>

// Where an error was raised. Every text is nul-terminated; an empty message means none.
struct OErrorLocation {
    static constexpr int kTextSize = 260;

    int32_t Line;
    char Function[kTextSize];
    char File[kTextSize];
    char Message[kTextSize];
};

// The record that RaiseLocatedError fills. Each thread has its own, so errors on two threads cannot mix.
[[nodiscard]] OErrorLocation& GetErrorLocation();

// Fills the record and raises `errorCode` as a non-continuable structured exception whose one argument is the
// record's address.
[[noreturn]] void RaiseLocatedError(uint32_t errorCode, int line, const char* function, const char* file);
