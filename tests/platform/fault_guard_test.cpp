#include "platform/fault_guard.h"
#include "platform/handles.h"
#include "support/stack_overflow.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

int* volatile g_badAddress = reinterpret_cast<int*>(4);
void (*volatile g_badFunction)() = reinterpret_cast<void (*)()>(16);
constexpr DWORD kRaisedCode = 1234;

// The checked build would trap before the processor could fault.
__attribute__((no_sanitize("undefined"), noinline)) int Divide(int dividend, int divisor)
{
    return dividend / divisor;
}

// No exception may leave it, so GCC would terminate.
__attribute__((noinline)) void WriteToBadAddress() noexcept
{
    *g_badAddress = 1;
}

int RecurseForever(int seed)
{
    const volatile int local = seed;
    const ScopeExit destructor([] { SetLastError(0); });
    return local == 0 ? RecurseForever(local) : 0;
}

TEST(FaultGuard, ThrowsStructuredExceptionsAndRunsDestructors)
{
    const std::pair<DWORD, void (*)()> cases[] = {
        {EXCEPTION_ACCESS_VIOLATION, [] { *g_badAddress = 1; }},
        {EXCEPTION_ACCESS_VIOLATION, [] { g_badFunction(); }},
        {EXCEPTION_INT_DIVIDE_BY_ZERO, [] { *g_badAddress = Divide(7, 0); }},
        {EXCEPTION_ACCESS_VIOLATION, [] { WriteToBadAddress(); }},
        {EXCEPTION_STACK_OVERFLOW, [] { RecurseForever(0); }},
        {kRaisedCode, [] { RaiseException(kRaisedCode, EXCEPTION_NONCONTINUABLE, 0, nullptr); }},
    };
    LeaveStackForOverflowHandling();
    for (const auto& [code, fail] : cases) {
        bool unwound = false;
        DWORD caught = 0;
        try {
            GuardFaults([&, fail = fail] {
                const ScopeExit note([&] { unwound = true; });
                fail();
            });
        } catch (const StructuredException& exception) {
            caught = exception.Record.ExceptionCode;
        }
        EXPECT_EQ(caught, code);
        EXPECT_TRUE(unwound);
    }
}

TEST(FaultGuard, LetsCppExceptionsPass)
{
    EXPECT_THROW(GuardFaults([] { throw std::runtime_error("plain"); }), std::runtime_error);
}

TEST(FaultGuard, LeavesAFaultToTheHandlerFurtherIn)
{
    BOOL bad = FALSE;
    GuardFaults([&] { bad = IsBadReadPtr(g_badAddress, sizeof(int)); });
    EXPECT_TRUE(bad);
}

TEST(FaultGuard, InstallsNoProcessWideFilter)
{
    const auto currentFilter = [] {
        const auto filter = SetUnhandledExceptionFilter(nullptr);
        SetUnhandledExceptionFilter(filter);
        return filter;
    };
    const auto before = currentFilter();
    GuardFaults([&] { EXPECT_EQ(currentFilter(), before); });
}

}  // namespace
