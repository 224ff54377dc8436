// Notices whatever goes wrong in a case, saves the case, says where it happened and ends the program.
#pragma once

#include "fuzz/engine/fuzz_case.h"
#include "platform/win32.h"

#include <functional>
#include <string>
#include <string_view>

// From now on a processor fault, a trap, a failed assertion and a handler frame's report fail the running case, even
// where the driver would have caught them. `kind` names the file of a failing case.
void StartFailureWatch(const std::string& kind);

// What one case of a kind may take. Legitimate inputs stay far below these, on a busy machine too.
struct CaseLimits {
    // Bytes by which the heap of all threads may grow: a part for any case, and a part for each byte of its input, so
    // that only growth out of all proportion to the input counts.
    size_t MostMemory;
    size_t MemoryForEachInputByte;
    // Milliseconds of the process's processor time. A quick case only calls the driver's readers; a slow one also
    // opens windows and talks over sockets, which takes many times longer.
    DWORD MostQuickWork;
    DWORD MostSlowWork;
};

// What one case took.
struct CaseCost {
    size_t Memory;
    DWORD Work;
};

// Runs one case against the guarded heap. An exception that leaves `run` fails it too, and so does going over a limit
// or waiting without end.
CaseCost RunWatched(const FuzzCase& fuzzCase, const CaseLimits& limits, const std::function<void()>& run);

[[noreturn]] void FailCase(std::string_view reason);
