// What the substitution and alias dialogs share: a record that maps onto one of the printer's fonts.
#include "pages/fonts/substitution/alias_font_dialog.h"

#include "core/prtui.h"
#include "fonts/font_keys.h"
#include "pages/fonts/duplicate_name.h"
#include "pages/fonts/font_dialogs.h"
#include "pages/fonts/font_ids.h"
#include "pages/fonts/run_font_dialog.h"
#include "pages/fonts/substitution/alias_dialogs_ids.h"

#include <algorithm>

void AliasFontDialog::Init()
{
    prtpage::Init();
    m_font = NamedObjects().Find<AliasFont>(ObjectName::kAliasFont);
    m_listedFont = NamedObjects().Find<AliasFont>(ObjectName::kListedAliasFont);

    m_printerFontList.Attach(this, IDC_PRINTER_FONT);
    m_printerFonts.SetDevice(GetPrinterName());
    m_printerFonts.SetTypeFilter(FontTypeFilter::kDevice);

    if (IsRestricted())
        EnableControls(false);
}

void AliasFontDialog::EditProportions(const PageEntry& dialog)
{
    RunFontDialogOnCopy(*this, dialog, ObjectName::kAliasFontAdvanced, *m_font);
}

bool AliasFontDialog::ClaimName(const OString& name)
{
    if (IsRestricted())
        return true;
    if (!m_font->IsComplete())
        return false;
    if (!FitsInFontKey(name)) {
        MessageBox(IDS_FONT_NAME_TOO_LONG, IDS_FONT_NAME_TOO_LONG_CAPTION, MB_ICONWARNING);
        return false;
    }
    if (!AliasFont::CanStoreName(m_font->Kind, name)) {
        MessageBox(IDS_FONT_NAME_CHANGED_BY_KEY, IDS_FONT_NAME_CHANGED_BY_KEY_CAPTION, MB_ICONWARNING);
        return false;
    }

    // A name that would be stored in the same key is the same name.
    AliasFontList& listed = GetOwner().GetAliasFonts();
    const auto other = std::ranges::find_if(listed, [&](const AliasFont& font) {
        return &font != m_listedFont && font.Kind == m_font->Kind && ShareFontKey(font.GetKeyName(), name);
    });
    if (other == listed.end())
        return true;
    if (!ConfirmReplaceFont(*this, name))
        return false;
    listed.Remove(&*other);
    return true;
}

void AliasFontDialog::EnableOk() const
{
    EnableControl(IDOK, IsRestricted() || m_font->IsComplete());
}
