// Observes what the DLL looks up in its language libraries and in its dialogs.
#pragma once

#include "platform/handles.h"
#include "support/test_installation.h"

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class ResourceWatch {
public:
    // Must precede the driver's first call, since it changes the installed base library.
    ResourceWatch(const TestInstallation& installation, HMODULE driver);

    // The keys of the dialogs and menus that the English libraries hold, and of those that the driver has loaded.
    [[nodiscard]] const std::set<std::string>& Templates() const { return m_templates; }
    std::set<std::string> TakeReached();

    // Looks for missing strings and unfilled placeholders in a dialog or menu.
    void CheckTexts(HWND window);

    // Templates, strings and controls that were asked for and do not exist, and the reports of handler frames.
    [[nodiscard]] std::set<std::string> Faults() const;

private:
    void WatchTemplates(HMODULE driver);
    void WatchControls(HMODULE driver);
    void WatchHandlerFrames(HMODULE driver);
    void NoteTemplate(const std::string& key);
    void NoteControl(HWND dialog, int id);
    void NoteFault(const std::string& fault);

    std::set<std::string> m_templates;
    mutable std::mutex m_mutex;
    std::set<std::string> m_reached;
    std::set<std::string> m_faults;
    std::vector<std::shared_ptr<void>> m_redirections;
};
