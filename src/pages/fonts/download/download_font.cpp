// The dialog in which the user chooses a Windows font to download.
#include "pages/fonts/download/download_font.h"

#include "core/prtui.h"
#include "fonts/downloaded/font_naming.h"
#include "fonts/gdi/font_dc.h"
#include "fonts/gdi/font_query_dc.h"
#include "foundation/arithmetic.h"
#include "foundation/number_text.h"
#include "pages/fonts/charsets/character_set_ids.h"
#include "pages/fonts/download/download_dialogs.h"
#include "pages/fonts/download/download_font_ids.h"
#include "pages/fonts/download/download_storage_ids.h"
#include "pages/fonts/download/download_subset.h"
#include "pages/fonts/download/printer_file_clash.h"
#include "pages/fonts/font_numbers.h"
#include "pages/fonts/font_sample.h"

#include <algorithm>
#include <vector>

// Writes the user's choices straight into the DownloadedFont that the opener has published, and
// checks the result before it is accepted. The kind, TrueType or bitmap, steers the rest: it
// decides which options, faces and locations are offered, and changing it refills the lists from
// face through style to code page. After a change of kind, face, style, size or location the file
// names are made again. Validate asks about file clashes, large files and Japanese bitmaps; Apply
// trims the encoding table to the subset and remembers kind and location.
const PageEntry kDownloadFontDialog{"*:FONTS/^DOWNLOAD", PageProc<ppDownloadFont>};

namespace {

constexpr const char* kLastKindKey = "UserSettings:Downloaded Font Type";
constexpr const char* kLastLocationKey = "UserSettings:Downloaded Font Location";

constexpr const char* kFallbackFace = "Arial";
constexpr const char* kDownloadSizes[] = {"8", "9", "10", "12", "14", "18", "24", "36", "48", "72"};
constexpr double kSmallestDownloadSize = 2;  // points
constexpr double kLargestDownloadSize = 360;

constexpr uint16_t kJapaneseCodePage = 932;
constexpr DWORD kBytesPerKilobyte = 1024;
// In bytes, 2 MB. ConfirmLargeFile asks the user only above this size.
constexpr DWORD kLargeFontFileSize = 2048 * kBytesPerKilobyte;

// 256 separate glyphs cannot write these.
constexpr uint8_t kCharSetsUnfitForBitmaps[] = {CHINESEBIG5_CHARSET, GB2312_CHARSET,     HANGUL_CHARSET, JOHAB_CHARSET,
                                                ARABIC_CHARSET,      VIETNAMESE_CHARSET, OEM_CHARSET};

// Those that a model's encodings may cover.
constexpr uint8_t kEncodableCharSets[] = {
    ANSI_CHARSET,    BALTIC_CHARSET,     CHINESEBIG5_CHARSET, EASTEUROPE_CHARSET, GB2312_CHARSET,
    GREEK_CHARSET,   HANGUL_CHARSET,     MAC_CHARSET,         RUSSIAN_CHARSET,    SHIFTJIS_CHARSET,
    TURKISH_CHARSET, VIETNAMESE_CHARSET, JOHAB_CHARSET,       HEBREW_CHARSET,     THAI_CHARSET,
};

// For bitmaps the answer is a fixed list, whatever the model. For TrueType it depends on the
// model's encodings and on its support for symbol fonts, and it may be empty.
std::vector<uint8_t> GetUnusableCharSets(const PrinterModel& model, DownloadedFontType kind)
{
    if (kind == DownloadedFontType::Bitmap)
        return {std::begin(kCharSetsUnfitForBitmaps), std::end(kCharSetsUnfitForBitmaps)};

    std::vector<uint8_t> unusable;
    if (!model.HasOnlyDefaultCharacterSet()) {
        const std::vector<uint8_t> encoded = model.GetCharacterSets();
        unusable = {DEFAULT_CHARSET, ARABIC_CHARSET};
        // A model that encodes only ANSI and Greek gets the other 13 sets of the list added to the
        // two fixed ones, 15 in all.
        for (const uint8_t charSet : kEncodableCharSets) {
            if (std::ranges::find(encoded, charSet) == encoded.end())
                unusable.push_back(charSet);
        }
    }
    if (!model.CanDownloadSymbolFonts())
        unusable.push_back(SYMBOL_CHARSET);
    return unusable;
}

// 0 when GDI has no file for the font.
DWORD GetFontFileSize(LOGFONTW font)
{
    font.lfCharSet = FontQueryDC().GetFaceOnlyCharSet(font);
    FontDC dc;
    dc.SelectFont(font);
    // Table 0 with no buffer asks GDI for the size of the whole font file, without copying any of
    // it.
    const DWORD size = GetFontData(dc.GetDC(), 0, 0, nullptr, 0);
    // GDI_ERROR is the largest DWORD. Unless it is turned into 0, a font without a file would
    // count as one of 4 GB.
    return dc.HasFont() && size != GDI_ERROR ? size : 0;
}

// The item that was picked or typed, or kNotFound.
int GetChosenItem(const UComboBox& list, int code)
{
    // When CBN_SELCHANGE arrives, the edit field still holds the old text, so the selection has to
    // be read from the list.
    return code == CBN_SELCHANGE ? list.GetCurSel() : FindTypedItem(list);
}

}  // namespace

void ppDownloadFont::Init()
{
    prtpage::Init();
    m_font = NamedObjects().Find<DownloadedFont>(ObjectName::kDownloadedFont);
    if (GetModel().CanDownloadTrueTypeFonts())
        GetOwner().GetFontDownloadOptions(m_trueTypeOptions);
    if (GetModel().CanDownloadBitmapFonts())
        GetOwner().GetFontDownloadOptions(m_bitmapOptions);

    // The options must be loaded by now, as the remembered location is checked against them. The
    // names follow, since kind and location are settled only then.
    RecallLastChoices();
    Rename();
    AttachControls();
}

void ppDownloadFont::RecallLastChoices()
{
    const auto lastKind = static_cast<DownloadedFontType>(
        GetRegistry().GetDWord(kLastKindKey, static_cast<DWORD>(DownloadedFontType::TrueType)));
    // A remembered kind yields to what the model can do: bitmap turns into TrueType on a model
    // without bitmap fonts, and TrueType into bitmap on a model without TrueType.
    const bool bitmap = lastKind == DownloadedFontType::Bitmap ? GetModel().CanDownloadBitmapFonts()
                                                               : !GetModel().CanDownloadTrueTypeFonts();
    m_font->Type = bitmap ? DownloadedFontType::Bitmap : DownloadedFontType::TrueType;

    // GetOptions goes by the font's kind, so the kind has to be set first.
    const FontDownloadOptions& options = GetOptions();
    const DWORD lastLocation = GetRegistry().GetDWord(kLastLocationKey, options.DefaultLocation);
    // The location may have been remembered for another printer or the other kind, and so may not
    // be offered here.
    const bool offered = options.LocationIDs.Find(static_cast<int>(lastLocation)) != kNotFound;
    m_font->Info.Location = offered ? lastLocation : options.DefaultLocation;
}

void ppDownloadFont::AttachControls()
{
    m_kindButtons.Attach(this);
    m_kindButtons.AddButton(IDC_DOWNLOAD_TRUETYPE, DownloadedFontType::TrueType);
    m_kindButtons.AddButton(IDC_DOWNLOAD_BITMAP, DownloadedFontType::Bitmap);
    m_faceList.Attach(this, IDC_DOWNLOAD_FACE);
    m_styleList.Attach(this, IDC_DOWNLOAD_STYLE);
    // TakeStyle later copies this value back into the font, so it must start from the font's own
    // style or that style would be lost.
    m_styleList.Value = MakeStyleKey(m_font->Weight, m_font->Italic);
    m_sizeList.Attach(this, IDC_DOWNLOAD_SIZE);
    m_sizeList.GetEdit().SetAllowedChars("0123456789.");
    m_scaleList.Attach(this, IDC_DOWNLOAD_SCALE);
    m_scaleList.GetEdit().SetAllowedChars("0123456789.%");
    m_codePageList.Attach(this, IDC_DOWNLOAD_CODE_PAGE);
    m_locationList.Attach(this, IDC_DOWNLOAD_LOCATION);
    m_sample.Attach(this, IDC_DOWNLOAD_SAMPLE);
}

const FontDownloadOptions& ppDownloadFont::GetOptions() const
{
    // The result changes with the kind, so it should be fetched again after the kind has changed.
    return m_font->IsBitmap() ? m_bitmapOptions : m_trueTypeOptions;
}

LOGFONTW ppDownloadFont::DescribeFont(uint8_t charSet) const
{
    return MakeLogFont(m_font->FaceName, charSet, m_font->Weight, m_font->Italic);
}

void ppDownloadFont::Rename()
{
    DeviceContextHolder holder(GetOwner());
    MakeDownloadedFontNames(holder, GetOwner().GetDownloadedFontManager(), *m_font);
}

void ppDownloadFont::UpdateControls(bool all)
{
    if (!all)
        return;
    EnableControl(IDC_DOWNLOAD_TRUETYPE, GetModel().CanDownloadTrueTypeFonts());
    EnableControl(IDC_DOWNLOAD_BITMAP, GetModel().CanDownloadBitmapFonts());
    m_kindButtons.SetValue(m_font->Type);
    RefreshForKind();

    // The sizes do not depend on the kind. In RefreshForKind, which runs at each change of kind,
    // they would be appended again every time.
    for (const char* size : kDownloadSizes)
        m_sizeList.AddString(size);
    FillWidthList(m_scaleList);
    ShowPointSize();
    ShowScale();
}

void ppDownloadFont::RefreshForKind()
{
    const bool bitmap = m_font->IsBitmap();
    for (const int id : {IDC_DOWNLOAD_SIZE_LABEL, IDC_DOWNLOAD_SIZE, IDC_DOWNLOAD_SCALE_LABEL, IDC_DOWNLOAD_SCALE})
        ShowControl(id, bitmap);
    EnableControl(IDC_DOWNLOAD_CODE_PAGE, bitmap);
    EnableControl(IDC_DOWNLOAD_SUBSET, bitmap);

    // The order matters: FillFaceList may replace the face, and the styles and code pages are then
    // listed for the face that remains.
    FillFaceList();
    FillStyleList();
    FillLocationList();
}

void ppDownloadFont::FillFaceList()
{
    m_screenFonts.SetTypeFilter(m_font->IsBitmap() ? FontTypeFilter::kScalable : FontTypeFilter::kTrueType);
    // The exclusions of the previous kind must go first, because nothing replaces them when the
    // new kind has none.
    m_screenFonts.ClearExcludedCharSets();
    if (const std::vector<uint8_t> unusable = GetUnusableCharSets(GetModel(), m_font->Type); !unusable.empty())
        m_screenFonts.SetExcludedCharSets(unusable, /*dropForeignFaces=*/true);

    m_faceList.ResetContent();
    m_faceList.AddStrings(m_screenFonts.GetFontList());
    // The other kind may not offer the present face. The fallback goes into the font itself, so
    // that the styles are listed for the same face that is shown.
    if (m_faceList.FindStringExact(m_font->FaceName) == kNotFound)
        m_font->FaceName = kFallbackFace;
    SelectOrShowText(m_faceList, m_font->FaceName);
}

void ppDownloadFont::FillStyleList()
{
    m_styleList.Fill(m_screenFonts.GetFonts(m_font->FaceName));
    // The style is read back after the list is filled, so that the font agrees with what the list
    // then holds. The code pages come last, as they depend on both face and style.
    TakeStyle();
    FillCodePageList();
}

void ppDownloadFont::FillLocationList()
{
    // Each kind has its own locations, so after a change of kind the present one may be missing.
    // The default then takes its place, and the names are made again for it.
    if (m_locationList.Fill(GetOptions(), m_font->Info.Location))
        return;
    m_font->Info.Location = GetOptions().DefaultLocation;
    m_locationList.SelectData(m_font->Info.Location);
    Rename();
}

void ppDownloadFont::ShowPointSize()
{
    // The size is stored in tenths of a point: 105 is shown as 10.5.
    SelectOrShowText(m_sizeList, FormatDecimal1(static_cast<double>(m_font->PointSize) / kTenthsPerPoint));
}

void ppDownloadFont::ShowScale()
{
    SelectOrShowText(m_scaleList, FormatPercent(FixedPointToPercent(m_font->ScaleFactor)));
}

CommandResult ppDownloadFont::OnCommand(int id, int code, LPARAM)
{
    // Size and scale are taken during typing, but their fields are rewritten only when they lose
    // the focus. Whoever types 1 as the size gets 2 points in the font at once, and sees the 2 on
    // leaving the field. Rewriting it earlier would disturb the typing.
    if ((id == IDC_DOWNLOAD_TRUETYPE || id == IDC_DOWNLOAD_BITMAP) && code == BN_CLICKED)
        ChooseKind();
    else if (id == IDC_DOWNLOAD_FACE && IsChoice(code))
        ChooseFace(GetChosenItem(m_faceList, code));
    else if (id == IDC_DOWNLOAD_STYLE && IsChoice(code))
        ChooseStyle(GetChosenItem(m_styleList, code));
    else if (id == IDC_DOWNLOAD_SIZE && IsChoice(code))
        TakePointSize(GetChosenText(m_sizeList, code));
    else if (id == IDC_DOWNLOAD_SIZE && code == CBN_KILLFOCUS)
        ShowPointSize();
    else if (id == IDC_DOWNLOAD_SCALE && IsChoice(code))
        TakeScale(GetChosenText(m_scaleList, code));
    else if (id == IDC_DOWNLOAD_SCALE && code == CBN_KILLFOCUS)
        ShowScale();
    else if (id == IDC_DOWNLOAD_CODE_PAGE && code == CBN_SELCHANGE)
        ChooseCodePage();
    else if (id == IDC_DOWNLOAD_SUBSET && code == BN_CLICKED)
        EditSubset();
    else if (id == IDC_DOWNLOAD_LOCATION && code == CBN_SELCHANGE)
        ChooseLocation();
    else if (id == IDC_DOWNLOAD_STORAGE && code == BN_CLICKED)
        EditStorage();
    else
        return kNotHandled;
    return kHandled;
}

void ppDownloadFont::ChooseKind()
{
    m_font->Type = m_kindButtons.GetValue();
    RefreshForKind();
    // This comes last, because the refresh may have replaced the face, the style and the location.
    Rename();
}

void ppDownloadFont::ChooseFace(int index)
{
    // Text that matches no item, such as a half-typed name, leaves the font with its last valid
    // face.
    if (index == kNotFound)
        return;
    m_font->FaceName = m_faceList.GetItemText(index);
    FillStyleList();
    Rename();
}

void ppDownloadFont::ChooseStyle(int index)
{
    if (index == kNotFound)
        return;
    m_styleList.Value = m_styleList.GetItemData(index);
    TakeStyle();
    Rename();
}

void ppDownloadFont::ChooseLocation()
{
    m_font->Info.Location = m_locationList.GetSelectedData();
    Rename();
}

void ppDownloadFont::TakeStyle()
{
    m_font->Weight = WeightOf(m_styleList.Value);
    m_font->Italic = IsItalic(m_styleList.Value);
    m_sample.Invalidate();
}

void ppDownloadFont::TakePointSize(const OString& text)
{
    // The limits also keep the result within 16 bits: 400 is cut to 360 points and stored as 3600.
    // Finer steps are rounded to tenths, so 10.26 becomes 103.
    const double points = Clamp(ReadLeadingNumber(text), kSmallestDownloadSize, kLargestDownloadSize);
    m_font->PointSize = static_cast<uint16_t>(RoundHalfAwayFromZero(points * kTenthsPerPoint));
    m_sample.Invalidate();
    Rename();
}

void ppDownloadFont::TakeScale(const OString& text)
{
    // The file names are not made again here, unlike after a change of size.
    m_font->ScaleFactor = PercentToFixedPoint(ParsePercentage(text));
    m_sample.Invalidate();
}

void ppDownloadFont::EditSubset()
{
    // The subset dialog works on copies of both font and subset, so that Cancel leaves the two
    // unchanged and in agreement with each other.
    DownloadedFont font = *m_font;
    CodeSelection subset = m_subset;
    const auto publishedFont = NamedObjects().Publish(ObjectName::kDownloadedFontSubset, font);
    const auto publishedSubset = NamedObjects().Publish(ObjectName::kSelectedSubset, subset);
    if (RunModalDialog(kDownloadFontSubsetDialog) != IDOK)
        return;

    // Saved before the font is overwritten, as ShowSubsetName needs the old name. The list is
    // touched only if the name has changed.
    const OString previousName = m_font->AuxiliaryName;
    *m_font = font;
    m_subset = subset;
    if (font.AuxiliaryName != previousName)
        ShowSubsetName(previousName);
}

void ppDownloadFont::EditStorage()
{
    // No copy is needed here, since the storage dialog changes the font only on OK. The list then
    // has to follow the location that may have been set there.
    const auto published = NamedObjects().Publish(ObjectName::kDownloadedFontStorage, *m_font);
    if (RunModalDialog(kDownloadFontStorageDialog) == IDOK)
        m_locationList.SelectData(m_font->Info.Location);
}

bool ppDownloadFont::OnDrawItem(const DRAWITEMSTRUCT& item)
{
    // Requests that concern only a change of focus or selection are turned down, as the sample
    // looks the same in either state.
    if (item.CtlID != IDC_DOWNLOAD_SAMPLE || !(item.itemAction & ODA_DRAWENTIRE))
        return false;

    LOGFONTW font = DescribeFont(FindStyleCharSet(m_screenFonts.GetFonts(m_font->FaceName), m_styleList.Value));
    // Size and scale are choices for bitmap fonts only, so a TrueType font is shown at a fixed
    // size and its natural width.
    font.lfHeight = SampleFontHeight(item.hDC, m_font->IsBitmap() ? m_font->PointSize : kSamplePointSize);
    if (m_font->IsBitmap())
        font = ZoomFontWidth(item.hDC, font, FixedPointToPercent(m_font->ScaleFactor));
    DrawFontSample(item, font);
    return true;
}

bool ppDownloadFont::Validate()
{
    if (!IsFileNameFree())
        return false;
    // The size of the file matters only where the file itself is downloaded. A bitmap font is
    // asked about its code page instead, and passes without a question unless that is 932.
    if (!m_font->IsBitmap())
        return ConfirmLargeFile();
    return m_codePage != kJapaneseCodePage ||
           MessageBox(IDS_JAPANESE_BITMAP_QUESTION, IDS_CHARACTER_SET_WARNING_CAPTION, MB_YESNO | MB_ICONEXCLAMATION) ==
               IDYES;
}

// The proposed name avoids the files of the other downloaded fonts, not those of the optional fonts.
bool ppDownloadFont::IsFileNameFree() const
{
    if (!GetOptions().MakeShortName)
        return true;
    const OString clash = DescribeFileClash(GetOwner(), *m_font, m_font->Info.Location, m_font->GetFileName());
    if (clash.IsEmpty())
        return true;
    MessageBox(clash + " " + LoadString(IDS_CHOOSE_ANOTHER_FILE_NAME), IDS_FILE_NAME_TAKEN_CAPTION,
               MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool ppDownloadFont::ConfirmLargeFile() const
{
    // A size of 0, for a font without a file, passes without a question, and so does a file of
    // exactly 2048 KB.
    const DWORD size = GetFontFileSize(DescribeFont(DEFAULT_CHARSET));
    if (size <= kLargeFontFileSize)
        return true;
    OString question = LoadString(IDS_LARGE_FONT_QUESTION);
    // The face name goes in last, so that a "%2" within it would not be replaced by the size. The
    // size is rounded down to whole kilobytes: 5,000,000 bytes are given as 4882.
    question.Replace("%2", OString(size / kBytesPerKilobyte));
    question.Replace("%1", m_font->FaceName);
    return MessageBox(question, IDS_LARGE_FONT_CAPTION, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

void ppDownloadFont::Apply()
{
    // Codes outside the subset are cleared only now. Doing it at each change of the subset would
    // lose characters that the user may select again before OK.
    if (m_font->IsBitmap()) {
        for (int code = 0; code < m_font->EncodingTable.GetCount(); ++code) {
            if (!m_subset[code])
                m_font->EncodingTable[code] = 0;
        }
    }
    // Stored on OK only, so a cancelled dialog does not change what RecallLastChoices proposes
    // next time.
    GetRegistry().SetDWord(kLastKindKey, static_cast<DWORD>(m_font->Type));
    GetRegistry().SetDWord(kLastLocationKey, m_font->Info.Location);
}
