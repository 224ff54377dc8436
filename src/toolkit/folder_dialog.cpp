// Runs the shell's folder chooser.
#include "toolkit/folder_dialog.h"

#include "platform/handles.h"
#include "platform/shell.h"
#include "platform/win32.h"
#include "toolkit/dialog.h"

namespace {

using UniqueItemList = UniqueResource<PIDLIST_ABSOLUTE, CoTaskMemFree>;

int CALLBACK SelectInitialFolder(HWND window, UINT message, LPARAM, LPARAM path)
{
    if (message == BFFM_INITIALIZED)
        SendMessageW(window, BFFM_SETSELECTIONW, TRUE, path);
    return 0;
}

}  // namespace

bool UFolderDialog::Show()
{
    // The call fails on a thread where the application runs COM in another mode, which we must not shut down.
    const bool startedCom = SUCCEEDED(CoInitialize(nullptr));
    const ScopeExit stopCom([=] {
        if (startedCom)
            CoUninitialize();
    });

    const OString initialFolder = m_folder.WideView().size() < MAX_PATH ? m_folder : OString();
    wchar_t path[MAX_PATH] = {};
    BROWSEINFOW browse{
        .hwndOwner = m_owner->GetHandle(),
        .pszDisplayName = path,
        .lpszTitle = m_title.IsEmpty() ? nullptr : m_title.WideStr(),
        .ulFlags = BIF_RETURNONLYFSDIRS | BIF_EDITBOX | BIF_NEWDIALOGSTYLE,
        .lpfn = SelectInitialFolder,
        .lParam = reinterpret_cast<LPARAM>(initialFolder.WideStr()),
    };
    const UniqueItemList chosen(SHBrowseForFolderW(&browse));
    if (!chosen || !SHGetPathFromIDListW(chosen.Get(), path))
        return false;
    m_folder = path;
    return true;
}
