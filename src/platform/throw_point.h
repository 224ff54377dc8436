// Finds the place from which a fault can be thrown as a C++ exception.
#pragma once

#include "platform/win32.h"

#include <cstdint>

// Turns the context of a fault into that of a call, with Rip as its return address, from which an exception is certain
// to reach the guard whose frame lies at `guardFrame`.
//
// That is the faulting instruction itself, so that every destructor runs, unless throwing there would end the process:
// GCC terminates in a function that did not expect an exception at that point (a call of memcpy, say), and after an
// overflow the unwinder has no stack to work on. Such frames are left without their destructors.
void MoveToThrowPoint(CONTEXT& context, const EXCEPTION_RECORD& record, uint64_t guardFrame);
