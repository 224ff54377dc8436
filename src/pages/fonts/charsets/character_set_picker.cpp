// Lets the user choose a character-set file, and reads or writes it.
#include "pages/fonts/charsets/character_set_picker.h"

#include "core/common_ids.h"
#include "core/page/prtpage.h"
#include "pages/fonts/charsets/character_set_ids.h"
#include "services/exception.h"

// Open and Save both go through Choose, which shows the file dialog, keeps its folder in m_folder
// for the next call and splits the choice into a path for CharacterSetFile and a title for the
// caller. An empty optional from any step ends the call. Open does not tell a cancelled dialog
// from an unsuitable file, and shows no message of its own for either.
std::optional<CharacterSetPicker::OpenedFile> CharacterSetPicker::Open()
{
    const std::optional<Choice> choice = Choose(UFileDialog::Mode::Open);
    if (!choice)
        return std::nullopt;
    const std::optional<CharacterSetFile> content = CharacterSetFile::Load(choice->Path);
    if (!content)
        return std::nullopt;
    return OpenedFile{choice->Title, *content};
}

std::optional<OString> CharacterSetPicker::Save(const CharacterSetFile& content)
{
    const std::optional<Choice> choice = Choose(UFileDialog::Mode::Save);
    if (!choice)
        return std::nullopt;
    if (const DWORD error = content.Save(choice->Path); error != ERROR_SUCCESS) {
        const OString reason = OException(static_cast<int>(error)).GetMessage();
        m_page.MessageBox(reason.Trimmed(), IDS_CHARACTER_SET, MB_ICONERROR);
        return std::nullopt;
    }
    return choice->Title;
}

std::optional<CharacterSetPicker::Choice> CharacterSetPicker::Choose(UFileDialog::Mode mode)
{
    UFileDialog dialog(&m_page);
    dialog.SetTitle(IDS_CHARACTER_SET);
    dialog.SetHistoryName(IDS_CHARACTER_SET);
    dialog.AddFilter(IDS_CHARACTER_SET, "*.scs");
    dialog.AddFilter(IDS_FILTER_ALL_FILES, "*.*");
    dialog.SetInitialFolder(m_folder);
    if (!dialog.Show(mode))
        return std::nullopt;

    // Reached only after a confirmed choice, so cancelling keeps the earlier folder.
    m_folder = dialog.GetFolder();
    OString title = dialog.GetFileTitle();
    // Only the last extension goes: "a.b.scs" gives "a.b".
    if (const int dot = title.ReverseFind('.'); dot != kNotFound)
        title.Truncate(dot);
    // Of several chosen files, the first counts.
    return Choice{dialog.GetFileNames()[0], title};
}
