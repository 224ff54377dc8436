// Observes what a module does that Wine lets nobody read back: starting programs and writing to the event log.
#pragma once

#include "platform/win32.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class SideEffects {
public:
    struct Program {
        std::wstring Application;  // empty when the command line's first word is searched for
        std::wstring CommandLine;
        WORD ShowMode;
    };

    explicit SideEffects(HMODULE module);

    // Programs are only noted, unless this lets them start.
    void LetProgramsStart() { m_startsPrograms = true; }

    [[nodiscard]] std::vector<Program> Programs() const;
    // Each entry's texts, joined by line feeds. Handler frames without a window report here.
    [[nodiscard]] std::vector<std::wstring> TakeEventLog();

private:
    mutable std::mutex m_mutex;
    bool m_startsPrograms = false;
    std::vector<Program> m_programs;
    std::vector<std::wstring> m_eventLog;
    std::vector<std::shared_ptr<void>> m_redirections;
};
