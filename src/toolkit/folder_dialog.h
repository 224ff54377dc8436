// The shell's folder chooser.
#pragma once

#include "foundation/string.h"
#include "toolkit/locale_string.h"

class UDialog;

class UFolderDialog {
public:
    // The chooser opens at `folder`; at its default place when that is empty or too long for a path.
    explicit UFolderDialog(const UDialog* owner, const OString& folder = {}) : m_owner(owner), m_folder(folder) {}

    // The line of text above the folders.
    void SetTitle(const ULocaleString& title) { m_title = title.Resolve(m_owner); }

    // True when the user chose a folder of the file system; otherwise the folder stays as it was.
    [[nodiscard]] bool Show();
    [[nodiscard]] const OString& GetFolder() const { return m_folder; }

private:
    const UDialog* m_owner;
    OString m_folder;
    OString m_title;
};
