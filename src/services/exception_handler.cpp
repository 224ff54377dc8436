// Handler frames and their reports.
#include "services/exception_handler.h"

#include "services/crash_dump.h"
#include "services/module.h"
#include "services/paths.h"

#include <malloc.h>
#include <new>
#include <optional>
#include <string>

namespace {

constexpr WORD kNoCategory = 0;

// Writes the dump and tells what became of it.
OString DumpLineFor(const StructuredException& cause)
{
    const auto path = WriteMiniDump(cause);
    // The misspelling is part of a text that people and tools search logs for.
    return path ? "MiniDump File: " + *path + "\r\n" : "Attemped to generate minidump file but failed\r\n";
}

void ShowErrorBox(const OString& description)
{
    const OString caption = GetFileNamePart(GetProgramPath()) + " Error";
    const OString body = "An unrecoverable error occurred, and execution cannot continue.\r\n\r\n" + description;
    MessageBoxA(nullptr, body.NarrowStr(), caption.NarrowStr(), MB_ICONHAND);
}

}  // namespace

bool OExceptionHandler::Run(const std::function<void()>& body)
{
    try {
        return RunAndReport(body);
    } catch (const std::bad_alloc&) {
        // Not even the report found memory.
        LeaveLastError(ERROR_OUTOFMEMORY);
        return false;
    }
}

bool OExceptionHandler::RunAndReport(const std::function<void()>& body)
{
    try {
        RunTranslatingFaults(body);
        return true;
    } catch (const OException& exception) {
        // An overflow uses up the stack's guard page, without which the next one would end the process.
        if (exception.GetCause() && exception.GetCode() == ERROR_STACK_OVERFLOW)
            _resetstkoflw();
        Report(exception);
    } catch (const std::bad_alloc&) {
        ReportOutOfMemory();
    } catch (const std::exception& exception) {
        ReportError(exception);
    }
    return false;
}

void OExceptionHandler::Report(const OException& exception)
{
    OString description = Describe(exception);
    if (const StructuredException* cause = exception.GetCause())
        description += DumpLineFor(*cause);

    if (m_flags & kReportInMessageBox)
        ShowErrorBox(description);
    if ((m_flags & kReportToEventLog) && m_sink)
        m_sink->Report(EVENTLOG_ERROR_TYPE, description, kNoCategory);
    LeaveLastError(exception.GetCode());
}

void OExceptionHandler::ReportOutOfMemory()
{
    Report(OException(ERROR_OUTOFMEMORY));
}

void OExceptionHandler::ReportError(const std::exception& exception)
{
    Report(OException(ERROR_INTERNAL_ERROR, exception.what()));
}

OString OExceptionHandler::Describe(const OException& exception) const
{
    OString text = "Error: " + OString(exception.GetMessage()).Trimmed() + "\r\n";
    if (!exception.GetFunction().empty())
        text += "Function: " + exception.GetFunction() + " in " + exception.GetFile() + " (" +
                std::to_string(exception.GetLine()) + ")\r\n";
    return text + "Caught in [" + m_frameName + "]\r\n";
}

void OExceptionHandler::LeaveLastError(int code) const
{
    if (m_flags & kReportAsLastError)
        SetLastError(code > 0 ? code : ERROR_INTERNAL_ERROR);
}

bool RunInFrame(const char* frameName, unsigned flags, const std::function<void(PrinterEventLog&)>& body)
{
    std::optional<PrinterEventLog> log;
    OExceptionHandler frame(frameName, flags);
    const auto runWithLog = [&] {
        frame.SetSink(&log.emplace());
        body(*log);
    };
    const bool completed = frame.Run(std::cref(runWithLog));

    // Closing the event source must not disturb the error code that the caller is about to read.
    const DWORD lastError = GetLastError();
    log.reset();
    SetLastError(lastError);
    return completed;
}
