// A page's texts: lengths, the names of character sets, and the macros for copyright and trademark signs.
#include "core/page/prtpage.h"

#include "core/page/character_set_ids.h"
#include "core/prtui.h"
#include "foundation/arithmetic.h"
#include "foundation/length.h"
#include "model/printer_model.h"

namespace {

constexpr int kMicrometresInInch = OLength::kUnitsPerInch / OLength::kUnitsPerMicrometer;

constexpr struct {
    unsigned NameId;
    BYTE Charset;
} kCharacterSetNames[] = {
    {IDS_CHARSET_THAI, THAI_CHARSET},
    {IDS_CHARSET_JAPANESE, SHIFTJIS_CHARSET},
    {IDS_CHARSET_SIMPLIFIED_CHINESE, GB2312_CHARSET},
    {IDS_CHARSET_KOREAN, HANGEUL_CHARSET},
    {IDS_CHARSET_TRADITIONAL_CHINESE, CHINESEBIG5_CHARSET},
    {IDS_CHARSET_CENTRAL_EUROPEAN, EASTEUROPE_CHARSET},
    {IDS_CHARSET_CYRILLIC, RUSSIAN_CHARSET},
    {IDS_CHARSET_WESTERN, ANSI_CHARSET},
    {IDS_CHARSET_GREEK, GREEK_CHARSET},
    {IDS_CHARSET_TURKISH, TURKISH_CHARSET},
    {IDS_CHARSET_HEBREW, HEBREW_CHARSET},
    {IDS_CHARSET_ARABIC, ARABIC_CHARSET},
    {IDS_CHARSET_BALTIC, BALTIC_CHARSET},
    {IDS_CHARSET_VIETNAMESE, VIETNAMESE_CHARSET},
};

// `position` is just behind the "C", and moves past a first year. It may end up beyond the text.
OString ExpandCopyright(prtui& owner, const OString& text, int& position)
{
    constexpr int kYearLength = 4;
    int firstYear = owner.GetCopyrightFirstYear();
    int lastYear = owner.GetCopyrightLastYear();

    if (text.GetAt(position) == L'=') {
        ++position;
        if (text.GetAt(position) == L'1' || text.GetAt(position) == L'2') {
            firstYear = text.Mid(position).ToInt();
            position += kYearLength;
        }
        if (position < text.GetLength() && text.GetAt(position) != L'}')
            lastYear = text.Mid(++position).ToInt();
    }

    const OString notice = OString(owner.GetLocale().GetCopyrightSymbol()) + " " + OString(firstYear);
    return lastYear == firstYear ? notice : notice + "-" + OString(lastYear);
}

// `position` is just behind the "{", and moves past what has been read.
OString ExpandMacro(prtui& owner, const OString& text, int& position)
{
    switch (text.GetAt(position)) {
    case L'C':
    case L'c': return ExpandCopyright(owner, text, ++position);
    case L'R':
    case L'r': return owner.GetLocale().GetRegisteredSymbol();
    case L'T':
    case L't': return owner.GetLocale().GetTrademarkSymbol();
    default: return {};
    }
}

}  // namespace

OString prtpage::FormatLength(int micrometres) const
{
    return GetLocale()->FormatLength(micrometres);
}

int prtpage::ParseLength(const OString& text) const
{
    return GetLocale()->ParseLength(text);
}

OString prtpage::FormatLengthWithUnit(int dots, int dotsPerInch) const
{
    return GetLocale()->FormatDotLength(dots, dotsPerInch);
}

OString prtpage::FormatResolution(int horizontalDpi, int verticalDpi) const
{
    return GetLocale()->FormatResolutionPair(horizontalDpi, verticalDpi);
}

int prtpage::LengthToDots(int micrometres) const
{
    return MulDivInt(micrometres, GetModel().GetResolutionX(), kMicrometresInInch);
}

int prtpage::DotsToLength(int dots) const
{
    return MulDivInt(dots, kMicrometresInInch, GetModel().GetResolutionX());
}

int prtpage::GetControlLengthDots(int id) const
{
    return LengthToDots(ParseLength(GetControlText(id)));
}

bool prtpage::SetControlLengthDots(int id, int dots) const
{
    return SetControlText(id, FormatLength(DotsToLength(dots)));
}

OString prtpage::GetValueText(BYTE charset) const
{
    for (const auto& row : kCharacterSetNames) {
        if (row.Charset == charset)
            return LoadString(row.NameId);
    }
    return {};
}

bool prtpage::ExpandSymbols(OString& text) const
{
    const OString source = text.WideView();  // so that indices count UTF-16 units
    OString expanded;
    bool changed = false;
    for (int position = 0; position < source.GetLength(); ++position) {
        if (source.GetAt(position) != L'{') {
            expanded += source.GetAt(position);
            continue;
        }
        expanded += ExpandMacro(*m_owner, source, ++position);
        position = source.Find(L'}', position);
        if (position == kNotFound)
            break;
        changed = true;
    }
    if (changed)
        text = expanded;
    return changed;
}

void prtpage::ExpandControlSymbols(HWND control) const
{
    if (OString text = ReadWindowText(control); ExpandSymbols(text))
        SetWindowTextW(control, text.WideStr());
}
