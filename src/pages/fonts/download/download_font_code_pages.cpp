// The download dialog's code pages: which of them a face can draw, and the encoding table that the chosen one gives.
#include "pages/fonts/download/download_font.h"

#include "core/common_ids.h"
#include "fonts/gdi/font_query_dc.h"
#include "foundation/code_pages.h"
#include "pages/fonts/download/download_font_ids.h"

#include <algorithm>

namespace {

// Lists the code pages that the chosen face and style can serve, and turns the selected one into
// the font's character set and encoding table. FillCodePageList rebuilds the list, settles
// m_codePage and ends in ApplyCodePage; ChooseCodePage runs it again after the user picks a page.
// A font that is not a bitmap gets one fixed Unicode item instead and leaves before any table is
// made. A named subset shares the list under item data 0, so that value must be told apart before
// it is taken for a code page.
constexpr uint16_t kSubsetItem = 0;
constexpr uint16_t kSymbolPage = 0xF000;  // where a symbol font's character map has its glyphs
// Divides the labels of the script items: 57002 lies below and is labelled ISCII, 64001 and above
// get the IDS_OTHER text.
constexpr uint16_t kFirstPrivateCodePage = 64001;

// The script of a UnicodeBlock. A face that has the probe, one of its letters, is taken to cover it.
struct UnicodeScript {
    uint16_t CodePage;
    uint16_t Probe;
    unsigned NameId;
};

constexpr UnicodeScript kUnicodeScripts[] = {
    {57002, 0x0905, IDS_SCRIPT_DEVANAGARI}, {57003, 0x0985, IDS_SCRIPT_BENGALI},  {57004, 0x0B85, IDS_SCRIPT_TAMIL},
    {57005, 0x0C05, IDS_SCRIPT_TELUGU},     {57007, 0x0B05, IDS_SCRIPT_ORIYA},    {57008, 0x0C85, IDS_SCRIPT_KANNADA},
    {57009, 0x0D05, IDS_SCRIPT_MALAYALAM},  {57010, 0x0A85, IDS_SCRIPT_GUJARATI}, {57011, 0x0A05, IDS_SCRIPT_GURMUKHI},
    {64001, 0x0531, IDS_SCRIPT_ARMENIAN},   {64002, 0x10A0, IDS_SCRIPT_GEORGIAN}, {64003, 0x0710, IDS_SCRIPT_SYRIAC},
    {64004, 0x0E81, IDS_SCRIPT_LAO},        {64005, 0x1780, IDS_SCRIPT_KHMER},    {64006, 0x0780, IDS_SCRIPT_THAANA},
    {64007, 0x0D85, IDS_SCRIPT_SINHALA},
};

// The blank is kept whatever the font says.
void UnmapMissingGlyphs(CharacterTable& table, const LOGFONTW& font)
{
    FontQueryDC query;
    query.SelectFont(font);
    for (int code = ' ' + 1; code < kEncodingTableSize; ++code) {
        // Only the lookup uses the shifted value: in a symbol font 0x0041 is looked up as 0xF041,
        // while the table keeps 0x0041.
        const uint16_t character = font.lfCharSet == SYMBOL_CHARSET ? kSymbolPage | LOBYTE(table[code]) : table[code];
        if (query.GetGlyphIndex(character) == 0)
            table[code] = 0;
    }
}

}  // namespace

void ppDownloadFont::FillCodePageList()
{
    m_codePageList.ResetContent();
    if (!m_font->IsBitmap()) {
        m_codePageList.SetCurSel(m_codePageList.AddString("Unicode", kUtf8CodePage));
        return;
    }

    // The filters for bitmap fonts have already kept out the Chinese and Korean character sets.
    const FontEnumerations face = m_screenFonts.GetFonts(m_font->FaceName);
    CharacterSetEntries entries;
    for (const FontEnumeration& font : face.Fonts) {
        // The face is enumerated in several styles and character sets; only those of the chosen
        // style add code pages.
        if (StyleKeyOf(font.LogFont) != m_styleList.Value)
            continue;
        if (font.LogFont.lfCharSet == SYMBOL_CHARSET) {
            const OString name = MakeCodePageName(LoadString(IDS_CHARSET_SYMBOL), LoadString(IDS_OTHER));
            entries.push_back(CharacterSetEntry::ForCodePage(name, kSymbolCodePage));
        } else {
            AddCodePageEntries(entries, *this, font.LogFont.lfCharSet);
        }
    }
    AddUnicodeSubsetItems(entries, face);

    for (const CharacterSetEntry& entry : entries)
        m_codePageList.AddString(entry.Name, entry.CodePage);
    // The earlier code page survives a change of face or style if it is still listed. The default
    // is an index into entries, so the list must keep their order.
    if (!m_codePageList.SelectData(m_codePage))
        m_codePageList.SetCurSel(FindDefaultEntry(entries));
    // Read back because the default may have replaced the earlier page; ApplyCodePage works from
    // m_codePage.
    m_codePage = m_codePageList.GetSelectedData();
    ApplyCodePage(face);
}

void ppDownloadFont::AddUnicodeSubsetItems(CharacterSetEntries& entries, const FontEnumerations& face) const
{
    // front() below needs at least one enumerated font.
    if (face.Fonts.empty())
        return;
    FontQueryDC query;
    query.SelectFont(DescribeFont(face.Fonts.front().LogFont.lfCharSet));
    for (const UnicodeBlock& block : GetUnicodeBlocks()) {
        const auto script = std::ranges::find(kUnicodeScripts, block.CodePage, &UnicodeScript::CodePage);
        // The end test must come first, since script is dereferenced for the probe.
        if (script == std::end(kUnicodeScripts) || query.GetGlyphIndex(script->Probe) == 0)
            continue;
        const OString label = script->CodePage < kFirstPrivateCodePage ? "ISCII" : LoadString(IDS_OTHER);
        entries.push_back(
            CharacterSetEntry::ForCodePage(MakeCodePageName(LoadString(script->NameId), label), script->CodePage));
    }
}

void ppDownloadFont::ApplyCodePage(const FontEnumerations& face)
{
    // Another code page gives the codes other characters, so an earlier choice of codes is dropped
    // for all printable ones.
    m_subset = GetPrintableCodes();
    m_font->AuxiliaryName = m_codePageList.GetSelectedText();
    m_font->CharacterSet = AnyCodePageToCharset(m_codePage);
    // A page that maps to no character set takes the one the face has in the chosen style. This
    // must be settled before DescribeFont uses it below.
    if (m_font->CharacterSet == kUnknownCharset)
        m_font->CharacterSet = FindStyleCharSet(face, m_styleList.Value, kUnknownCharset);

    CharacterTable table;
    FillEncodingTableForCodePage(m_codePage, table);
    if (face.Class & FontClass::kTrueType)
        UnmapMissingGlyphs(table, DescribeFont(m_font->CharacterSet));
    m_font->SetEncodingTable(table);
}

void ppDownloadFont::ChooseCodePage()
{
    // Picking the subset's own item changes nothing. Picking a page refills the list, which also
    // removes the subset item.
    if (const uint16_t codePage = m_codePageList.GetSelectedData(); codePage != kSubsetItem) {
        m_codePage = codePage;
        FillCodePageList();
    }
}

void ppDownloadFont::ShowSubsetName(const OString& previousName)
{
    const int previous = m_codePageList.FindStringExact(previousName);
    // The data is checked as well as the name, so a code page that has the same name is not
    // deleted.
    if (previous != kNotFound && m_codePageList.GetItemData(previous) == kSubsetItem)
        m_codePageList.DeleteString(previous);
    // A subset named like a code page leaves that code page's item, and the selection, alone.
    if (m_codePageList.FindStringExact(m_font->AuxiliaryName) == kNotFound) {
        m_codePageList.AddString(m_font->AuxiliaryName, kSubsetItem);
        m_codePageList.SelectData(kSubsetItem);
    }
}
