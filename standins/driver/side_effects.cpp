/*
 * Redirects a module's process creation and event reporting to lambdas that note each call under
 * one mutex. The lambdas capture this object, so it has to stay in place while it holds the
 * redirections.
 */
#include "driver/side_effects.h"

#include "common/import_redirection.h"

#include <span>

SideEffects::SideEffects(HMODULE module)
{
    m_redirections.push_back(REDIRECT_IMPORT(
        module, CreateProcessW,
        [this](auto original, LPCWSTR program, LPWSTR line, auto processSecurity, auto threadSecurity, BOOL inherit,
               DWORD flags, void* environment, LPCWSTR folder, STARTUPINFOW* startup, PROCESS_INFORMATION* process) {
            const std::scoped_lock lock(m_mutex);
            m_programs.push_back({program ? program : L"", line, startup->wShowWindow});
            *process = {};
            // While programs may not start, the caller is told of success and finds null handles
            // in the structure cleared above.
            return !m_startsPrograms || original(program, line, processSecurity, threadSecurity, inherit, flags,
                                                 environment, folder, startup, process);
        }));
    m_redirections.push_back(REDIRECT_IMPORT(
        module, ReportEventW, [this](auto, HANDLE, WORD, WORD, DWORD, PSID, WORD count, DWORD, LPCWSTR* texts, void*) {
            const std::scoped_lock lock(m_mutex);
            std::wstring& entry = m_eventLog.emplace_back();
            // The texts "A" and "B" become "A\nB"; the first gets no line feed because the entry
            // is still empty.
            for (const wchar_t* text : std::span(texts, count))
                entry += (entry.empty() ? L"" : L"\n") + std::wstring(text);
            return TRUE;
        }));
}

std::vector<SideEffects::Program> SideEffects::Programs() const
{
    const std::scoped_lock lock(m_mutex);
    return m_programs;
}

std::vector<std::wstring> SideEffects::TakeEventLog()
{
    const std::scoped_lock lock(m_mutex);
    // Leaves the log empty, so an entry is handed out once.
    return std::exchange(m_eventLog, {});
}
