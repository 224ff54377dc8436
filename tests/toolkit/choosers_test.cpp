// The file, folder and colour choosers, and what they remember.
#include "common/import_redirection.h"
#include "common/registry_key.h"
#include "common/text.h"
#include "common/ui_session.h"
#include "support/test_files.h"
#include "toolkit/choose_color.h"
#include "toolkit/file_dialog.h"
#include "toolkit/folder_dialog.h"
#include "toolkit/test_dialog.h"

#include <shlobj.h>

namespace {

using namespace std::string_view_literals;

// Checks what the file, colour and folder choosers return and what they keep in the registry
// between uses. Some tests run the real dialog in a UI session and press its buttons, while others
// redirect the system call to inspect the request and supply an answer. The constructor deletes
// the preferences key, so a test starts with nothing remembered and writes any earlier state
// itself.
class Chooser : public testing::Test {
protected:
    Chooser() { m_preferences.Delete(); }

    UFileDialog MakeFileDialog() const
    {
        UFileDialog dialog(&m_owner);
        dialog.SetHistoryName("Export");
        dialog.AddFilter("Text", "*.txt");
        dialog.AddFilter("All", "*.*");
        return dialog;
    }

    const UDialog m_owner{};
    const RegistryKey m_preferences = RegistryKey::User() / L"Preferences";
    const HMODULE m_program = GetModuleHandleW(nullptr);
};

TEST_F(Chooser, RemembersTheSavedFileAndOffersItAgain)
{
    const std::wstring folder = ScratchFolder().wstring() + L"\\";
    UFileDialog first = MakeFileDialog();
    UiSession saving([&] { EXPECT_TRUE(first.Show(UFileDialog::Mode::Save)); });
    // The name has no extension. The result gets .txt from the first filter.
    saving.ChooseFile(folder + L"report");
    // The dialog's result is read after the join, when Show has returned on the session's side.
    saving.Join();
    EXPECT_EQ(first.GetFileNames(), OStringArray{folder + L"report.txt"});
    EXPECT_EQ(m_preferences.Text(L"Last Export Path"), folder);
    EXPECT_EQ(m_preferences.Text(L"Last Export Name"), L"report.txt");

    UFileDialog second = MakeFileDialog();
    UiSession again([&] { EXPECT_TRUE(second.Show(UFileDialog::Mode::Save)); });
    // Nothing is typed here, so the accepted name can come only from the remembered path and name.
    again.WaitForDialog().Click(IDOK);
    again.Join();
    EXPECT_EQ(second.GetFileName(), first.GetFileName());
}

TEST_F(Chooser, GivesFullPathsForSeveralFilesAndRemembersTheFirst)
{
    const auto system = REDIRECT_IMPORT(m_program, GetOpenFileNameW, [](auto, OPENFILENAMEW* request) {
        EXPECT_EQ(request->Flags, DWORD{0x806 | OFN_EXPLORER | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST});
        // The view literal keeps its embedded nulls and leaves out the implicit terminator, so
        // both closing nulls are spelled out. The pattern is appended to the label in brackets.
        constexpr auto kFilter = L"Text (*.txt)\0*.txt\0All (*.*)\0*.*\0\0"sv;
        EXPECT_EQ(std::wstring_view(request->lpstrFilter, kFilter.size()), kFilter);
        // Several files come back as the folder and then the names, with a null after each.
        // Copying the whole array includes its implicit terminator, which supplies the second null
        // that ends the list.
        std::ranges::copy(L"C:\\\0a.txt\0b.txt\0", request->lpstrFile);
        // "C:\" and its null take four characters, so the first name starts at 4. That folder
        // already ends in a backslash, and joining must not add another.
        request->nFileOffset = 4;
        request->nFilterIndex = 2;
        return TRUE;
    });
    UFileDialog dialog = MakeFileDialog();
    ASSERT_TRUE(dialog.Show(UFileDialog::Mode::Open));
    EXPECT_EQ(dialog.GetFileNames(), (OStringArray{"C:\\a.txt", "C:\\b.txt"}));
    EXPECT_EQ(m_preferences.Text(L"Last Export Path"), L"C:\\");
    EXPECT_EQ(m_preferences.Text(L"Last Export Name"), L"a.txt");
    EXPECT_EQ(m_preferences.Number(L"Last Export Filter"), 2u);
}

TEST_F(Chooser, CopesWithLongTextsAndRefusesAPatternAsTheName)
{
    m_preferences.SetText(L"Last Export Path", L"C:\\Old\\");
    m_preferences.SetNumber(L"Last Export Filter", 2);
    const auto system = REDIRECT_IMPORT(m_program, GetSaveFileNameW, [](auto, OPENFILENAMEW* request) {
        // The 6000-character name is dropped, not cut short, and the caller's folder wins over the
        // remembered one.
        EXPECT_STREQ(request->lpstrFile, L"");
        EXPECT_STREQ(request->lpstrInitialDir, L"C:\\Own");
        EXPECT_EQ(request->nFilterIndex, 2u);
        // The view ends at the first null, so this is the label alone: 2000 characters plus the
        // six of " (*.*)".
        EXPECT_EQ(std::wstring_view(request->lpstrFilter).size(), 2006u);
        // The system call reports success with a pattern in place of a name. Show must return
        // false and leave the remembered path as it was.
        std::ranges::copy(L"*.txt", request->lpstrFile);
        return TRUE;
    });
    UFileDialog dialog(&m_owner);
    dialog.SetHistoryName("Export");
    dialog.SetInitialFolder("C:\\Own");
    dialog.SetFileName(std::wstring(6000, L'n'));
    dialog.AddFilter(OString(std::wstring(2000, L'f')), "*.*");
    EXPECT_FALSE(dialog.Show(UFileDialog::Mode::Save));
    EXPECT_EQ(m_preferences.Text(L"Last Export Path"), L"C:\\Old\\");
}

TEST_F(Chooser, OpensWithTheCallersColourAndStoresOnlyOnOk)
{
    constexpr COLORREF kOrange = RGB(255, 128, 0);
    m_preferences.SetNumber(L"UChooseColor: Selected Color", RGB(1, 2, 3));
    // One colour of four bytes, where the finished table holds 16 of them. The expectations at the
    // end show the stored entry kept and the next one filled with white, 64 bytes in all.
    m_preferences.SetBinary(L"UChooseColor: Custom Colors", "\x10\x20\x30\0"sv);
    // Cancel has to come first: the check at the top of the second round then proves that
    // cancelling stored nothing.
    for (const int button : {IDCANCEL, IDOK}) {
        EXPECT_EQ(m_preferences.Number(L"UChooseColor: Selected Color"), RGB(1, 2, 3));
        UChooseColor chooser(&m_owner, kOrange);
        UiSession ui([&] { EXPECT_EQ(chooser.Show(), button == IDOK); });
        ui.WaitForDialog().Click(button);
        ui.Join();
        EXPECT_EQ(chooser.GetColor(), kOrange);
    }
    EXPECT_EQ(m_preferences.Number(L"UChooseColor: Selected Color"), kOrange);
    const std::string custom = m_preferences.Binary(L"UChooseColor: Custom Colors").value();
    EXPECT_EQ(custom.size(), 64u);
    EXPECT_TRUE(custom.starts_with("\x10\x20\x30\0\xFF\xFF\xFF\0"sv));
}

TEST_F(Chooser, OpensAtTheGivenFolder)
{
    UFolderDialog dialog(&m_owner, "C:\\WINDOWS");
    UiSession ui([&] { EXPECT_TRUE(dialog.Show()); });
    ui.WaitForDialog().Click(IDOK);
    ui.Join();
    // The folder may come back in the spelling used on disk, so case is ignored.
    EXPECT_TRUE(dialog.GetFolder().EqualsNoCase("C:\\windows")) << dialog.GetFolder();
}

TEST_F(Chooser, LeavesTheHostsComRunningAndIgnoresAnOverlongFolder)
{
    const auto system = REDIRECT_IMPORT(m_program, SHBrowseForFolderW, [](auto, BROWSEINFOW* request) {
        // A path of 300 characters exceeds MAX_PATH, so the dialog is given an empty start folder.
        // The null result stands for a cancelled dialog, after which GetFolder still returns the
        // caller's text.
        EXPECT_STREQ(reinterpret_cast<const wchar_t*>(request->lParam), L"");
        return PIDLIST_ABSOLUTE{};
    });
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    const OString folder = std::wstring(300, L'x');
    UFolderDialog dialog(&m_owner, folder);
    EXPECT_FALSE(dialog.Show());
    EXPECT_EQ(dialog.GetFolder(), folder);
    // S_FALSE means that COM is still initialised on this thread. One CoUninitialize too many
    // inside Show would have ended it, and this call would return S_OK.
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
}

}  // namespace
