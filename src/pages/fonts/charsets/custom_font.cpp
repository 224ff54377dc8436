// The dialog in which the user describes a font that the printer holds.
#include "pages/fonts/charsets/custom_font.h"

#include "core/common_ids.h"
#include "core/page/scoped_flag.h"
#include "core/prtui.h"
#include "fonts/font_keys.h"
#include "foundation/arithmetic.h"
#include "foundation/code_pages.h"
#include "foundation/number_text.h"
#include "pages/fonts/charsets/custom_font_dialog.h"
#include "pages/fonts/charsets/custom_font_ids.h"
#include "pages/fonts/duplicate_name.h"
#include "pages/fonts/font_ids.h"
#include "services/key_names.h"

#include <algorithm>

namespace {

// The dialog works on its own members: Init fills them from the published font or with defaults,
// OnCommand updates them as the user edits, Validate trims and checks them, and Apply writes them
// to the font and the owner's character sets. The font's type decides which download options,
// character sets and fields count, so a change of type refills those controls through
// ShowFieldsOfType. While m_writing is set, OnCommand ignores notifications, which keeps the
// dialog's own writes from being taken for input.
constexpr const char* kCustomFontSizes[] = {"4",  "5",  "6",  "7",  "8",  "9",  "10", "10.5", "11", "12",
                                            "14", "16", "18", "20", "24", "28", "36", "48",   "72"};
constexpr double kSmallestCustomSize = 3;  // points
constexpr double kLargestCustomSize = 72;

// Validate's other checks still run, but no namesake is looked for, so nothing is asked about or
// removed from the owner's fonts.
class ppCustomFontDraft : public ppCustomFont {
    bool ClaimName() override { return true; }
};

}  // namespace

const PageEntry kCustomFontDialog{"*:FONTS/^CUSTOMFONTS", PageProc<ppCustomFont>};
const PageEntry kCustomFontDraftDialog{"*:FONTS/^CUSTOMFONTS", PageProc<ppCustomFontDraft>};

void ppCustomFont::Init()
{
    prtpage::Init();
    // The character-set dialog works on this member; the owner's list changes only in Apply.
    m_customSets = GetOwner().GetCustomCharSets();
    // Options are fetched only for a type that the model allows. The other type's options keep
    // their defaults.
    if (GetModel().AllowsCustomScalableFonts())
        GetOwner().GetFontDownloadOptions(m_trueTypeOptions);
    if (GetModel().AllowsCustomBitmapFonts())
        GetOwner().GetFontDownloadOptions(m_bitmapOptions);

    m_font = NamedObjects().Find<OptionalFontInfo>(ObjectName::kOptionalFont);
    // Both the bitmap set and the TrueType script get a default here, because TakeExistingFont
    // fills just one of them and the user may still switch to the other type.
    m_charSet = CharacterSetEntry::ForCodePage({}, static_cast<uint16_t>(GetACP()));
    m_script = CodePageToCharset(GetACP());
    if (m_font->Name.IsEmpty())
        StartNewFont();
    else
        TakeExistingFont();
    AttachControls();
}

void ppCustomFont::StartNewFont()
{
    m_type = GetModel().AllowsCustomScalableFonts() ? DownloadedFontType::TrueType : DownloadedFontType::Bitmap;
    m_location = GetOptions().DefaultLocation;
    m_screenFont.PickDefault();
}

void ppCustomFont::TakeExistingFont()
{
    const OptionalFontInfo& font = *m_font;
    // A font keeps its type where the model allows it. On a model with scalable fonts only, a
    // bitmap font is opened as TrueType; on one with bitmap fonts only, a TrueType font is opened
    // as bitmap.
    const bool bitmap =
        font.IsBitmap() ? GetModel().AllowsCustomBitmapFonts() : !GetModel().AllowsCustomScalableFonts();
    // Must precede the GetOptions calls below, which choose the options by m_type.
    m_type = bitmap ? DownloadedFontType::Bitmap : DownloadedFontType::TrueType;
    m_name = font.Name;
    m_description = font.Description;
    if (GetOptions().MakeShortName)
        m_fileName = font.FileName;
    if (GetOptions().QueryFileID)
        m_fontID = font.FontID;
    m_location = font.Location;
    m_screenFont = {font.ScreenFont, font.Weight, font.Italic != 0};

    if (bitmap) {
        m_charSet = {font.CharacterSet, font.CodePage, font.SourceCodePage};
        // BaseSize counts tenths of a point: 105 becomes 10.5. StoreFont turns it back.
        m_pointSize = static_cast<double>(font.BaseSize) / kTenthsPerPoint;
    } else {
        m_script = AnyCodePageToCharset(font.CodePage);
    }
    m_nominalWidth = FixedPointToPercent(font.NominalWidth);
    m_horizontalRatio = FixedPointToPercent(font.HorizontalRatio);
    m_verticalRatio = FixedPointToPercent(font.VerticalRatio);
}

void ppCustomFont::AttachControls()
{
    m_typeButtons.Attach(this);
    m_typeButtons.AddButton(IDC_CUSTOM_TRUETYPE, DownloadedFontType::TrueType);
    m_typeButtons.AddButton(IDC_CUSTOM_BITMAP, DownloadedFontType::Bitmap);
    m_locationList.Attach(this, IDC_CUSTOM_LOCATION);
    m_charSetList.Attach(this, IDC_CUSTOM_CHARSET);
    m_sizeList.Attach(this, IDC_CUSTOM_SIZE);
    SetTextLimit(IDC_CUSTOM_NAME, kMaxKeyNameLength);
}

const FontDownloadOptions& ppCustomFont::GetOptions() const
{
    return IsBitmap() ? m_bitmapOptions : m_trueTypeOptions;
}

void ppCustomFont::UpdateControls(bool all)
{
    if (all) {
        const ScopedFlag writing(m_writing);
        m_typeButtons.SetValue(m_type);
        EnableControl(IDC_CUSTOM_TRUETYPE, GetModel().AllowsCustomScalableFonts());
        EnableControl(IDC_CUSTOM_BITMAP, GetModel().AllowsCustomBitmapFonts());
        SetControlText(IDC_CUSTOM_NAME, m_name);
        SetControlText(IDC_CUSTOM_DESCRIPTION, m_description);
        ShowScreenFont();
        ShowFieldsOfType();
    }
    // Comes after the block above, whose calls enable single controls, so that a restricted dialog
    // ends up disabled as a whole.
    if (IsRestricted())
        EnableControls(false);
}

void ppCustomFont::EnableField(int labelId, int fieldId, bool enable) const
{
    EnableControl(labelId, enable);
    EnableControl(fieldId, enable);
}

void ppCustomFont::ShowFieldsOfType()
{
    ShowFileFields();
    FillCharSetList();

    EnableField(IDC_CUSTOM_SIZE_LABEL, IDC_CUSTOM_SIZE, IsBitmap());
    m_sizeList.ResetContent();
    if (IsBitmap()) {
        for (const char* size : kCustomFontSizes)
            m_sizeList.AddString(size);
        ShowPointSize();
        // A bitmap font has no horizontal ratio of its own. The member itself is reset, so a ratio
        // entered for TrueType is lost once the type is switched to bitmap.
        m_horizontalRatio = kFullPercent;
    }
    // The vertical ratio is shown for both types but can be edited for neither; StoreFont writes
    // it back, within the limits.
    EnableField(IDC_CUSTOM_VERTICAL_LABEL, IDC_CUSTOM_VERTICAL, false);
    EnableField(IDC_CUSTOM_HORIZONTAL_LABEL, IDC_CUSTOM_HORIZONTAL, !IsBitmap());
    ShowRatios();
}

void ppCustomFont::ShowFileFields()
{
    const ScopedFlag writing(m_writing);
    const FontDownloadOptions& options = GetOptions();
    EnableField(IDC_CUSTOM_LOCATION_LABEL, IDC_CUSTOM_LOCATION, !options.LocationIDs.IsEmpty());
    m_locationList.Fill(options, m_location);
    EnableField(IDC_CUSTOM_FONT_ID_LABEL, IDC_CUSTOM_FONT_ID, options.QueryFileID);
    // Only the field is blanked. With m_writing set, its notification does not reach m_fontID, so
    // the ID is shown again when the user returns to a type that asks for it.
    SetControlText(IDC_CUSTOM_FONT_ID, options.QueryFileID ? m_fontID : OString());
    EnableField(IDC_CUSTOM_FILE_NAME_LABEL, IDC_CUSTOM_FILE_NAME, options.MakeShortName);
    SetControlText(IDC_CUSTOM_FILE_NAME, m_fileName);
}

void ppCustomFont::ShowPointSize()
{
    // The member is limited before it is shown, so a typed size of 100 turns into 72 when the
    // field loses the focus.
    LimitNumbers();
    SelectOrShowText(m_sizeList, FormatDecimal1(m_pointSize));
}

void ppCustomFont::ShowRatios()
{
    const ScopedFlag writing(m_writing);
    LimitNumbers();
    SetControlText(IDC_CUSTOM_VERTICAL, FormatPercent(m_verticalRatio));
    SetControlText(IDC_CUSTOM_HORIZONTAL, FormatPercent(m_horizontalRatio));
}

void ppCustomFont::LimitNumbers()
{
    m_pointSize = Clamp(m_pointSize, kSmallestCustomSize, kLargestCustomSize);
    m_verticalRatio = LimitPercentage(m_verticalRatio);
    m_horizontalRatio = LimitPercentage(m_horizontalRatio);
}

// Gives the member that an edit field feeds, or null for other controls, so that OnCommand can
// treat the text fields alike.
OString* ppCustomFont::FindTextOf(int id)
{
    switch (id) {
    case IDC_CUSTOM_NAME: return &m_name;
    case IDC_CUSTOM_DESCRIPTION: return &m_description;
    case IDC_CUSTOM_FILE_NAME: return &m_fileName;
    case IDC_CUSTOM_FONT_ID: return &m_fontID;
    default: return nullptr;
    }
}

double* ppCustomFont::FindRatioOf(int id)
{
    switch (id) {
    case IDC_CUSTOM_VERTICAL: return &m_verticalRatio;
    case IDC_CUSTOM_HORIZONTAL: return &m_horizontalRatio;
    default: return nullptr;
    }
}

CommandResult ppCustomFont::OnCommand(int id, int code, LPARAM)
{
    // Without this, filling a field would write its text back into the member, and a blanked or
    // rounded display would replace the real value.
    if (m_writing)
        return kNotHandled;

    OString* const text = FindTextOf(id);
    // At most one of the two pointers is set. A ratio is parsed at each keystroke but limited and
    // rewritten only when the focus leaves, so the text does not change under the user's typing.
    double* const ratio = FindRatioOf(id);
    if (text && code == EN_UPDATE)
        *text = GetControlText(id);
    else if (ratio && code == EN_UPDATE)
        *ratio = ParsePercentage(GetControlText(id));
    else if (ratio && code == EN_KILLFOCUS)
        ShowRatios();
    else if (id == IDC_CUSTOM_SIZE && IsChoice(code))
        m_pointSize = ReadLeadingNumber(GetChosenText(m_sizeList, code));
    else if (id == IDC_CUSTOM_SIZE && code == CBN_KILLFOCUS)
        ShowPointSize();
    else if ((id == IDC_CUSTOM_TRUETYPE || id == IDC_CUSTOM_BITMAP) && code == BN_CLICKED)
        ChooseType();
    else if (id == IDC_CUSTOM_LOCATION && code == CBN_SELCHANGE)
        m_location = m_locationList.GetSelectedData();
    else if (id == IDC_CUSTOM_CHARSET && code == CBN_SELCHANGE)
        ChooseCharSet();
    else if (id == IDC_CUSTOM_EDIT_CHARSET && code == BN_CLICKED)
        EditCharSets();
    else if (id == IDC_CUSTOM_CHOOSE_SCREEN_FONT && code == BN_CLICKED)
        ChooseScreenFont();
    else
        return kNotHandled;
    return kHandled;
}

void ppCustomFont::ChooseType()
{
    // Must come first: which options, character sets and fields are shown below depends on m_type.
    m_type = m_typeButtons.GetValue();
    ShowFieldsOfType();
}

bool ppCustomFont::Validate()
{
    // Apply stores nothing in this case either, so OK just closes the dialog.
    if (IsRestricted())
        return true;

    // Trims the members, not the fields. A name of blanks becomes empty here and then fails
    // HasRequiredNames.
    for (OString* text : {&m_name, &m_description, &m_fileName, &m_fontID})
        text->Trim();
    // Repeated here because OK can come while a number field still has the focus, before its
    // limits were applied.
    LimitNumbers();
    if (!HasRequiredNames()) {
        MessageBox(IDS_MISSING_NAMES, IDS_MISSING_NAMES_CAPTION, MB_ICONERROR);
        return false;
    }
    // The field's limit leaves out the backslashes, which are stored as three characters each.
    if (!FitsInFontKey(m_name)) {
        MessageBox(IDS_FONT_NAME_TOO_LONG, IDS_FONT_NAME_TOO_LONG_CAPTION, MB_ICONWARNING);
        SetFocus(GetItem(IDC_CUSTOM_NAME));
        return false;
    }
    // ClaimName must stay last: it may remove another font from the owner's list, which must not
    // happen when a file name is then refused.
    return CheckFileNames() && ClaimName();
}

bool ppCustomFont::HasRequiredNames() const
{
    const FontDownloadOptions& options = GetOptions();
    if (m_name.IsEmpty())
        return false;
    // Here either of the two will do; otherwise each one that the options ask for is needed. With
    // both asked for, a file name without an ID passes here but fails below.
    if (options.NameOrIDRequired)
        return !m_fileName.IsEmpty() || !m_fontID.IsEmpty();
    return !(options.MakeShortName && m_fileName.IsEmpty()) && !(options.QueryFileID && m_fontID.IsEmpty());
}

bool ppCustomFont::CheckFileNames()
{
    const FontDownloadOptions& options = GetOptions();
    // What the options do not ask for is passed as empty or 0, so that a value left over from the
    // other type is not checked.
    FontFileRecord file{
        .Kind = m_type,
        .Location = options.LocationIDs.IsEmpty() ? 0 : m_location,
        .FileID = options.QueryFileID ? m_fontID : OString(),
        .FileName = options.MakeShortName ? m_fileName : OString(),
    };
    // The owner may change the record: on refusal its message is shown, on success its names are
    // taken over.
    if (!GetOwner().CheckFileName(file)) {
        const OString invalidName = LoadString(IDS_INVALID_NAME_CAPTION);
        // A refusal without a text shows the general caption as text and caption alike; one with a
        // text but no caption borrows only the caption.
        const bool explained = !file.MessageText.IsEmpty();
        MessageBox(explained ? file.MessageText : invalidName,
                   explained && !file.MessageCaption.IsEmpty() ? file.MessageCaption : invalidName, MB_ICONERROR);
        return false;
    }

    // An empty name from the owner leaves the typed one in place, whereas the ID is taken over as
    // it comes.
    if (options.MakeShortName && !file.FileName.IsEmpty())
        m_fileName = file.FileName;
    if (options.QueryFileID)
        m_fontID = file.FileID;
    return true;
}

bool ppCustomFont::ClaimName()
{
    // The edited font may be a copy: the listed one is known by the name that it still has.
    OptionalFontList& fonts = GetOwner().GetOptionalFonts();
    // Names match when they share a key, even if they are not equal. Renaming font A to B finds a
    // listed B, while leaving the name at A finds no other. For a new font the old name is empty,
    // so no named font is exempt.
    const auto other = std::ranges::find_if(fonts, [this](const OptionalFontInfo& font) {
        return font.Name != m_font->Name && ShareFontKey(font.Name, m_name);
    });
    if (other == fonts.end())
        return true;

    if (!ConfirmReplaceFont(*this, m_name)) {
        SetFocus(GetItem(IDC_CUSTOM_NAME));
        return false;
    }
    fonts.Remove(&*other);
    return true;
}

void ppCustomFont::Apply()
{
    if (IsRestricted())
        return;
    StoreFont(*m_font);
    CustomCharSetList& ownersSets = GetOwner().GetCustomCharSets();
    // The owner's list is assigned only when the checksums differ, so an unchanged list is left
    // alone.
    if (m_customSets.ComputeChecksum(0) != ownersSets.ComputeChecksum(0))
        ownersSets = m_customSets;
}

void ppCustomFont::StoreFont(OptionalFontInfo& font) const
{
    font.Name = m_name;
    font.Provider = LoadString(IDS_USER_DEFINED_PROVIDER);
    font.Category = OptionalFontCategory::Custom;
    font.Type = m_type;
    font.Description = m_description;

    // Values that the current options do not ask for stay in the font as they were.
    if (GetOptions().MakeShortName)
        font.FileName = m_fileName;
    if (GetOptions().QueryFileID)
        font.FontID = m_fontID;
    if (!GetOptions().LocationIDs.IsEmpty())
        font.Location = m_location;

    font.ScreenFont = m_screenFont.FaceName;
    font.Weight = m_screenFont.Weight;
    font.Italic = m_screenFont.Italic;
    font.NominalWidth = PercentToFixedPoint(m_nominalWidth);
    font.VerticalRatio = PercentToFixedPoint(m_verticalRatio);
    font.HorizontalRatio = PercentToFixedPoint(m_horizontalRatio);

    if (IsBitmap()) {
        font.CharacterSet = m_charSet.Name;
        font.CodePage = m_charSet.CodePage;
        font.SourceCodePage = m_charSet.SourceCodePage;
        // Rounded, since the product may fall just beside a whole number: 10.5 points must give
        // 105.
        font.BaseSize = RoundHalfAwayFromZero(m_pointSize * kTenthsPerPoint);
        // The font gets its own table, looked up in the dialog's sets because the owner's list may
        // not have a new set yet.
        font.EncodingTable = m_charSet.GetTable(m_customSets);
    } else {
        font.CharacterSet = m_charSetList.GetSelectedText();
        font.CodePage = font.SourceCodePage = static_cast<uint16_t>(CharsetToCodePage(m_script));
        // A table from the font's time as a bitmap font must not stay behind.
        font.EncodingTable.RemoveAll();
    }
}
