// Turns processor faults and raised structured exceptions into C++ exceptions, for one call on one thread.
#pragma once

#include "platform/win32.h"

// What a guarded call throws in place of a structured exception. Deliberately no std::exception, so that only a
// handler frame catches it.
struct StructuredException {
    EXCEPTION_RECORD Record;
    CONTEXT Context;

    // The form that a crash dump needs; valid while this object lives.
    [[nodiscard]] EXCEPTION_POINTERS Pointers() { return {&Record, &Context}; }
};

// The untyped form of GuardFaults.
extern "C" void CallWithFaultGuard(void (*function)(void*), void* argument);

// Runs `body`. A structured exception that nothing further in handles is thrown as a StructuredException from the
// place where it happened, so that destructors run. Nothing is installed process-wide: the process is not ours.
template <typename Body>
void GuardFaults(Body&& body)
{
    auto call = [&] { body(); };
    CallWithFaultGuard([](void* argument) { (*static_cast<decltype(call)*>(argument))(); }, &call);
}
