// The open and save dialogs, which remember the user's last folder, file and filter under a history name.
#pragma once

#include "foundation/string.h"
#include "foundation/string_array.h"
#include "platform/win32.h"
#include "toolkit/locale_string.h"

#include <string>
#include <vector>

class UDialog;

// A local object: set it up, show it once, read the result.
class UFileDialog {
public:
    // An open dialog always lets the user choose several files, which must exist.
    enum class Mode { Open = 1, Save = 2 };

    explicit UFileDialog(const UDialog* owner);

    void SetTitle(const ULocaleString& title);
    void SetHistoryName(const ULocaleString& name);
    // Listed as "name (pattern)".
    void AddFilter(const ULocaleString& name, const OString& pattern);
    // A folder or name set here wins over the history. A name too long for the dialog counts as none.
    void SetInitialFolder(const OString& folder);
    void SetFileName(const OString& name);
    // Counts from 1. Show replaces the index by the remembered one, and then by the user's choice.
    void SetFilterIndex(int index) { m_filterIndex = index; }
    [[nodiscard]] int GetFilterIndex() const { return m_filterIndex; }

    // True when the user chose a file; only then is the choice remembered.
    [[nodiscard]] bool Show(Mode mode);

    // The full path of the chosen file; the folder when several were chosen.
    [[nodiscard]] OString GetFileName() const;
    // The full path of each chosen file.
    [[nodiscard]] OStringArray GetFileNames() const;
    // The name, without the folder, of the (first) chosen file.
    [[nodiscard]] OString GetFileTitle() const;
    // The folder; it ends in a backslash when one file was chosen.
    [[nodiscard]] OString GetFolder() const;

private:
    struct Filter {
        OString Name;
        OString Pattern;
    };

    [[nodiscard]] OString GetHistoryKey(const wchar_t* item) const;
    void LoadHistory();
    void SaveHistory() const;
    [[nodiscard]] std::wstring BuildFilter() const;
    [[nodiscard]] bool RunSystemDialog(Mode mode);

    const UDialog* m_owner;
    OString m_title;
    OString m_historyName;
    OString m_initialFolder;
    std::vector<Filter> m_filters;
    int m_filterIndex = 1;
    // One path, or a folder followed by names; each ends in a NUL and the list in a second one.
    std::vector<wchar_t> m_names;
    size_t m_fileOffset = 0;
    bool m_severalFiles = false;
};
