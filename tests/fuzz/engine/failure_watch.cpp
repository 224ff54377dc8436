// The report is written by a thread of its own, since the failing one may have no stack left.
#include "fuzz/engine/failure_watch.h"

#include "common/import_redirection.h"
#include "common/text.h"
#include "fuzz/engine/guarded_heap.h"
#include "platform/handles.h"
#include "support/test_files.h"

#include <atomic>
#include <bit>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {

// In milliseconds. The limits go by processor time, so that a case on a busy machine is not taken for a hang.
constexpr DWORD kLongestWait = 30'000;
constexpr DWORD kLeastProgress = 100;  // of processor time, to count as the end of a wait
constexpr DWORD kWatchInterval = 200;
constexpr DWORD kCppThrow = 0x20474343;
constexpr size_t kMostFrames = 200;
constexpr size_t kLongestReason = 1024;

struct CallStack {
    DWORD64 Frames[kMostFrames];
    size_t Count;
};

std::atomic<const FuzzCase*> g_case;
std::atomic<unsigned> g_caseNumber;
std::atomic<DWORD> g_mostWork;
std::atomic<bool> g_failing;
std::atomic<bool> g_failureIsDescribed;
char g_reason[kLongestReason];
CallStack g_failureStack;
CallStack g_lastThrow;

void Unwind(CONTEXT context, CallStack& stack)
{
    for (stack.Count = 0; stack.Count < kMostFrames && context.Rip != 0;) {
        stack.Frames[stack.Count++] = context.Rip;
        DWORD64 imageBase = 0;
        DWORD64 frame = 0;
        void* handlerData = nullptr;
        RUNTIME_FUNCTION* function = RtlLookupFunctionEntry(context.Rip, &imageBase, nullptr);
        if (!function)
            return;
        RtlVirtualUnwind(UNW_FLAG_NHANDLER, imageBase, context.Rip, function, &context, &handlerData, &frame, nullptr);
    }
}

// A thread that waits in the system cannot be unwound from outside. This takes every address of our code that is on its
// stack, so some may be left over from earlier calls.
void GuessCallers(const CONTEXT& context, CallStack& stack)
{
    MEMORY_BASIC_INFORMATION region;
    VirtualQuery(reinterpret_cast<void*>(context.Rsp), &region, sizeof region);
    const auto* end = static_cast<const DWORD64*>(region.BaseAddress) + region.RegionSize / sizeof(DWORD64);
    for (auto* word = reinterpret_cast<const DWORD64*>(context.Rsp); word < end && stack.Count < kMostFrames; ++word) {
        DWORD64 imageBase = 0;
        if (RtlLookupFunctionEntry(*word, &imageBase, nullptr) &&
            imageBase == reinterpret_cast<DWORD64>(GetModuleHandleW(nullptr)))
            stack.Frames[stack.Count++] = *word;
    }
}

// Only the first failure is reported.
[[noreturn]] void Fail(std::string_view reason, const CallStack& stack)
{
    if (!g_failing.exchange(true)) {
        reason.copy(g_reason, kLongestReason - 1);
        g_failureStack = stack;
        g_failureIsDescribed = true;
    }
    for (;;)
        Sleep(INFINITE);
}

LONG WINAPI OnException(EXCEPTION_POINTERS* exception)
{
    const DWORD code = exception->ExceptionRecord->ExceptionCode;
    if (!g_case)
        return EXCEPTION_CONTINUE_SEARCH;
    if (code == kCppThrow)
        Unwind(*exception->ContextRecord, g_lastThrow);
    if ((code & ERROR_SEVERITY_ERROR) != ERROR_SEVERITY_ERROR)
        return EXCEPTION_CONTINUE_SEARCH;

    CallStack stack;
    Unwind(*exception->ContextRecord, stack);
    switch (code) {
    case EXCEPTION_ILLEGAL_INSTRUCTION: Fail("undefined behaviour was trapped", stack);
    case EXCEPTION_ACCESS_VIOLATION: Fail("access violation", stack);
    case EXCEPTION_STACK_OVERFLOW: Fail("stack overflow", stack);
    default: Fail("processor fault", stack);
    }
}

DWORD ProcessorTime()
{
    constexpr uint64_t kUnitsPerMillisecond = 10'000;
    FILETIME unused, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &unused, &unused, &kernel, &user);
    return static_cast<DWORD>((std::bit_cast<uint64_t>(kernel) + std::bit_cast<uint64_t>(user)) / kUnitsPerMillisecond);
}

class HangDetector {
public:
    // To be asked again and again. Null while the running case is within its limits.
    [[nodiscard]] const char* FindReason()
    {
        const DWORD work = ProcessorTime();
        const bool isNewCase = std::exchange(m_caseNumber, g_caseNumber.load()) != g_caseNumber || !g_case;
        if (isNewCase)
            m_workAtStart = work;
        if (isNewCase || work - m_workAtProgress >= kLeastProgress) {
            m_workAtProgress = work;
            m_lastProgress = GetTickCount();
        }
        if (work - m_workAtStart > g_mostWork)
            return "the case works longer than the kind's limit";
        return GetTickCount() - m_lastProgress > kLongestWait ? "the case keeps waiting without end" : nullptr;
    }

private:
    unsigned m_caseNumber = 0;
    DWORD m_workAtStart = 0;
    DWORD m_workAtProgress = 0;
    DWORD m_lastProgress = 0;
};

void DescribeHang(std::string_view reason, DWORD threadId)
{
    const UniqueHandle thread(OpenThread(THREAD_ALL_ACCESS, FALSE, threadId));
    CONTEXT context{.ContextFlags = CONTEXT_FULL};
    SuspendThread(thread.Get());
    GetThreadContext(thread.Get(), &context);
    GuessCallers(context, g_failureStack);
    reason.copy(g_reason, kLongestReason - 1);
}

void Watch(const std::string& kind, DWORD caseThread)
{
    for (HangDetector detector; !g_failureIsDescribed;) {
        Sleep(kWatchInterval);
        if (const char* reason = detector.FindReason(); reason && !g_failing.exchange(true)) {
            DescribeHang(reason, caseThread);
            break;
        }
    }

    std::printf("%s FAILED: %s\n", kind.c_str(), g_reason);
    for (const DWORD64 address : std::span(g_failureStack.Frames, g_failureStack.Count))
        std::printf("  at 0x%llx\n", address);
    if (const FuzzCase* failing = g_case) {
        const std::string file = "build/fuzz/" + kind + "-case.zip";
        failing->Save(ProjectFolder() / file);
        std::printf("To replay it: ./run fuzz %s --replay %s\n", kind.c_str(), file.c_str());
    }
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
}

// A frame reports to the event log or in the driver's only ANSI message box.
void FailOnFrameReports()
{
    const HMODULE program = GetModuleHandleW(nullptr);
    static const std::shared_ptr<void> redirections[] = {
        REDIRECT_IMPORT(program, ReportEventW,
                        [](auto, HANDLE, WORD, WORD, DWORD, PSID, WORD count, DWORD, LPCWSTR* texts, void*) -> BOOL {
                            Fail(ToUtf8(texts[count - 1]), g_lastThrow);
                        }),
        REDIRECT_IMPORT(program, MessageBoxA,
                        [](auto, HWND, LPCSTR text, LPCSTR, UINT) -> int { Fail(text, g_lastThrow); }),
    };
}

}  // namespace

void StartFailureWatch(const std::string& kind)
{
    AddVectoredExceptionHandler(TRUE, OnException);
    std::signal(SIGABRT, [](int) { FailCase("the program aborted"); });
    FailOnFrameReports();
    std::thread(Watch, kind, GetCurrentThreadId()).detach();
}

CaseCost RunWatched(const FuzzCase& fuzzCase, const CaseLimits& limits, const std::function<void()>& run)
{
    const DWORD mostWork = fuzzCase.ClickSeed ? limits.MostSlowWork : limits.MostQuickWork;
    g_mostWork = mostWork;
    ++g_caseNumber;
    g_case = &fuzzCase;
    const DWORD workAtStart = ProcessorTime();
    CaseCost cost{};
    try {
        size_t inputSize = 0;
        for (const auto& [name, bytes] : fuzzCase.Parts)
            inputSize += bytes.size();
        const HeapGuard guard(limits.MostMemory + limits.MemoryForEachInputByte * inputSize);
        run();
        cost.Memory = guard.PeakGrowth();
    } catch (const std::exception& exception) {
        Fail(exception.what(), g_lastThrow);
    }
    // The watch looks only now and then, and a case may end between two looks.
    cost.Work = ProcessorTime() - workAtStart;
    if (cost.Work > mostWork)
        FailCase("the case took " + std::to_string(cost.Work) + " ms of processor time, over the kind's limit of " +
                 std::to_string(mostWork));
    // Another thread may have failed, and its report needs the case.
    if (g_failing)
        Sleep(INFINITE);
    g_case = nullptr;
    return cost;
}

void FailCase(std::string_view reason)
{
    CONTEXT context;
    RtlCaptureContext(&context);
    CallStack stack;
    Unwind(context, stack);
    Fail(reason, stack);
}
