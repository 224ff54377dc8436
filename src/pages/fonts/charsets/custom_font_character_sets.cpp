// The custom-font dialog's character sets, and the screen font that must have the chosen one.
#include "pages/fonts/charsets/custom_font.h"

#include "foundation/code_pages.h"
#include "pages/fonts/charsets/character_set.h"
#include "pages/fonts/charsets/custom_font_ids.h"
#include "pages/fonts/font_dialogs.h"
#include "pages/fonts/font_ids.h"
#include "pages/fonts/font_style.h"
#include "pages/fonts/screen_font_select.h"

#include <algorithm>

// One combo box serves both types, and its item values change meaning with them: a GDI character
// set for TrueType, a packed pair of code pages for bitmap fonts. The choice lives in m_script or
// m_charSet, and GetScreenCharSet derives from it what the screen font must support. A bitmap row
// is turned back into an entry by its position in a newly built list, so the box must be refilled
// whenever m_customSets changes, as EditCharSets does.
void ppCustomFont::FillCharSetList()
{
    SetControlText(IDC_CUSTOM_CHARSET_LABEL, IsBitmap() ? IDS_LABEL_CHARACTER_SET : IDS_LABEL_SCRIPT);
    m_charSetList.ResetContent();
    if (IsBitmap())
        FillBitmapCharSets();
    else
        FillScripts();
    EnableCharSetButton();
}

void ppCustomFont::FillScripts()
{
    if (!m_trueTypeCharSets)
        m_trueTypeCharSets = GetScreenCharSets({ARABIC_CHARSET, SYMBOL_CHARSET, OEM_CHARSET});
    for (const uint8_t charSet : *m_trueTypeCharSets) {
        // Character sets without a display name are left out.
        if (const OString name = GetValueText(charSet); !name.IsEmpty())
            m_charSetList.AddString(name, charSet);
    }
    m_charSetList.SelectData(m_script);
}

void ppCustomFont::FillBitmapCharSets()
{
    const CharacterSetEntries entries = GetBitmapCharSets();
    // Nothing can be selected then, and m_charSet stays as it is.
    if (entries.empty())
        return;
    for (const CharacterSetEntry& entry : entries)
        m_charSetList.AddString(entry.Name, entry.GetItemValue());

    // Custom sets are sought by name because their item values are not unique: two sets made from
    // code page 1252 both carry 0 and 1252.
    int index = m_charSet.IsCustomSet() ? FindEntryByName(entries, m_charSet.Name)
                                        : FindEntryByItemValue(entries, m_charSet.GetItemValue());
    if (index == kNotFound || entries[index].SourceCodePage == 0)
        index = FindDefaultEntry(entries);
    m_charSetList.SetCurSel(index);
    // Takes over the whole entry, so m_charSet gets its listed name and agrees with the selected
    // row even after the fallback.
    m_charSet = entries[index];
}

CharacterSetEntries ppCustomFont::GetBitmapCharSets()
{
    if (!m_bitmapCharSets)
        m_bitmapCharSets = GetScreenCharSets({ARABIC_CHARSET, SYMBOL_CHARSET, OEM_CHARSET, VIETNAMESE_CHARSET});

    // Built anew on each call, since the custom sets can change while the screen's character sets
    // are kept. Code pages come first, then custom sets.
    CharacterSetEntries entries;
    for (const uint8_t charSet : *m_bitmapCharSets)
        AddCodePageEntries(entries, *this, charSet);
    for (const CustomCharSetInfo& set : m_customSets)
        entries.push_back(CharacterSetEntry::ForCustomSet(set.Name, set.SourceCodePage));
    return entries;
}

void ppCustomFont::EnableCharSetButton() const
{
    // Double-byte code pages are also what EditCharSets drops from its request, so there would be
    // no entry to edit.
    EnableControl(IDC_CUSTOM_EDIT_CHARSET, IsBitmap() && !IsDbcsCodePage(m_charSet.SourceCodePage));
}

void ppCustomFont::ChooseCharSet()
{
    // Relies on the rows standing in the order that GetBitmapCharSets gives.
    if (IsBitmap())
        m_charSet = GetBitmapCharSets().at(m_charSetList.GetCurSel());
    else
        m_script = static_cast<uint8_t>(m_charSetList.GetSelectedData());
    EnableCharSetButton();

    const uint8_t charSet = GetScreenCharSet();
    // A code page without a GDI character set is tested as ANSI, so a screen font that has ANSI is
    // kept.
    if (!m_screenFont.ExistsIn(charSet == kUnknownCharset ? ANSI_CHARSET : charSet))
        m_screenFont.PickFor(charSet);
    ShowScreenFont();
}

void ppCustomFont::EditCharSets()
{
    ModifyCharacterSetInfo request{m_screenFont.FaceName, m_screenFont.Weight, m_screenFont.Italic,
                                   GetBitmapCharSets()};
    std::erase_if(request.Entries, [](const CharacterSetEntry& entry) { return IsDbcsCodePage(entry.SourceCodePage); });
    if (request.Entries.empty())
        return;
    // Counts within the shortened list, not the combo box's rows. A current set that is not in it
    // gives the first entry.
    request.Index = std::max(FindEntryByName(request.Entries, m_charSet.Name), 0);

    // Both handles must live until the modal dialog returns, as it finds the request and the sets
    // by name.
    const auto publishedRequest = NamedObjects().Publish(ObjectName::kModifyCharacterSet, request);
    const auto publishedSets = NamedObjects().Publish(ObjectName::kCustomCharSets, m_customSets);
    if (RunModalDialog(kCharacterSetDialog) != IDOK)
        return;
    m_charSet = request.Entries.at(request.Index);
    // The sets may have changed, so the rows are rebuilt and m_charSet is looked up among them
    // again.
    FillCharSetList();
}

uint8_t ppCustomFont::GetScreenCharSet() const
{
    // The source code page is used because a custom set's own CodePage is 0.
    return IsBitmap() ? AnyCodePageToCharset(m_charSet.SourceCodePage) : m_script;
}

void ppCustomFont::ShowScreenFont() const
{
    const StyleKey style = MakeStyleKey(m_screenFont.Weight, m_screenFont.Italic);
    SetControlText(IDC_CUSTOM_SCREEN_FONT, GetFullFontName(*this, m_screenFont.FaceName, style));
}

void ppCustomFont::ChooseScreenFont()
{
    ScreenFontSelect request{
        .CharSets = {GetScreenCharSet()},
        .FaceName = m_screenFont.FaceName,
        .Weight = m_screenFont.Weight,
        .Italic = m_screenFont.Italic,
        .Zoom = m_nominalWidth,
    };
    const auto published = NamedObjects().Publish(ObjectName::kScreenFontSelect, request);
    if (RunModalDialog(kScreenFontDialog) != IDOK)
        return;
    // The request is a separate copy, so cancelling leaves the font and its width unchanged.
    m_screenFont = {request.FaceName, request.Weight, request.Italic};
    m_nominalWidth = request.Zoom;
    ShowScreenFont();
}
