// Handler frames: where exceptions and faults end, so that none reaches the process that loaded us.
#pragma once

#include "foundation/string.h"
#include "platform/win32.h"
#include "services/event_log.h"
#include "services/exception.h"

#include <exception>
#include <functional>
#include <type_traits>

// Flags of a frame: how it reports.
constexpr unsigned kReportToEventLog = 1;
constexpr unsigned kReportInMessageBox = 2;
constexpr unsigned kReportAsLastError = 8;
constexpr unsigned kReportWithoutUi = kReportToEventLog | kReportAsLastError;

// Reports the failures of one guarded function. Most callers want RunGuarded, below.
class OExceptionHandler {
public:
    // The name must outlive the frame.
    OExceptionHandler(const char* frameName, unsigned flags) : m_frameName(frameName), m_flags(flags) {}
    virtual ~OExceptionHandler() = default;

    // The log for kReportToEventLog; not owned. Without one, that report is skipped.
    void SetSink(OEventLog* sink) { m_sink = sink; }

    // Runs the body. A fault, an OException or a standard exception is reported and gives false; others pass on.
    bool Run(const std::function<void()>& body);

    // Writes a crash dump when the exception stems from a structured one, then reports as the flags say.
    virtual void Report(const OException& exception);
    void ReportOutOfMemory();
    void ReportError(const std::exception& exception);

private:
    bool RunAndReport(const std::function<void()>& body);
    [[nodiscard]] OString Describe(const OException& exception) const;
    void LeaveLastError(int code) const;

    const char* m_frameName;
    unsigned m_flags;
    OEventLog* m_sink = nullptr;
};

// Runs the body in a frame whose sink is a new PrinterEventLog. False when it failed and was reported.
bool RunInFrame(const char* frameName, unsigned flags, const std::function<void(PrinterEventLog&)>& body);

// Returns the body's result, or failureValue after reporting why there is none. A body that wants to name its printer
// in the event log takes the log as its argument:
//
//     return RunGuarded("prtpage::DlgProc", kReportInMessageBox, INT_PTR{0}, [&] { return Dispatch(message); });
//     return RunGuarded("_DrvPrinterEvent", kReportWithoutUi, FALSE, [&](PrinterEventLog& log) { ... });
template <typename Result, typename Body>
[[nodiscard]] Result RunGuarded(const char* frameName, unsigned flags, Result failureValue, Body&& body)
{
    Result result = failureValue;
    const bool completed = RunInFrame(frameName, flags, [&]([[maybe_unused]] PrinterEventLog& log) {
        if constexpr (std::is_invocable_v<Body&, PrinterEventLog&>)
            result = body(log);
        else
            result = body();
    });
    return completed ? result : failureValue;
}
