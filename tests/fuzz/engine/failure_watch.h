// Notices whatever goes wrong in a case, saves the case, says where it happened and ends the program.
#pragma once

#include "fuzz/engine/fuzz_case.h"

#include <functional>
#include <string>
#include <string_view>

// From now on a processor fault, a trap, a failed assertion and a handler frame's report fail the running case, even
// where the driver would have caught them. `kind` names the file of a failing case.
void StartFailureWatch(const std::string& kind);

// Runs one case against the guarded heap. An exception that leaves `run` fails it too, and so does taking too long.
void RunWatched(const FuzzCase& fuzzCase, const std::function<void()>& run);

[[noreturn]] void FailCase(std::string_view reason);
