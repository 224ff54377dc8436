// The readable names of the encodings that model data calls "1252", "ISO-8859-2" or "UTF-8".
#include "pages/fonts/settings/encoding_display_name.h"

#include "core/page/character_set_ids.h"
#include "core/page/language_ids.h"
#include "core/page/prtpage.h"
#include "foundation/ascii.h"
#include "foundation/number_text.h"
#include "foundation/string_array.h"
#include "model/printer_model.h"
#include "pages/fonts/settings/encoding_ids.h"

#include <algorithm>
#include <span>

namespace {

// Turns the name of an encoding into readable text by trying several sources in turn.
// FindNumberedEncoding splits the name into a prefix and a number and looks the number up in the
// table of that prefix. The Unicode names and JIS are compared next, and whatever is left gets the
// model's description, with a leading language or script translated. The tables are constant and
// nothing is kept between calls.
struct NumberedEncoding {
    int Number;
    unsigned TextId;
    // Shown as it stands, untranslated, in parentheses after the text.
    const char* Kind;
};

// The tables of numbers are searched from end to end, so the order of their rows has no effect.
constexpr NumberedEncoding kNamedCodePages[] = {
    {437, IDS_CHARSET_WESTERN, "OEM"},
    {737, IDS_CHARSET_GREEK, "OEM"},
    {775, IDS_CHARSET_BALTIC, "OEM"},
    {850, IDS_CHARSET_WESTERN, "OEM"},
    {852, IDS_CHARSET_CENTRAL_EUROPEAN, "OEM"},
    {855, IDS_CHARSET_CYRILLIC, "OEM"},
    {857, IDS_CHARSET_TURKISH, "OEM"},
    {858, IDS_CHARSET_WESTERN, "OEM"},
    {860, IDS_ENCODING_PORTUGUESE, "OEM"},
    {861, IDS_ENCODING_ICELANDIC, "OEM"},
    {862, IDS_CHARSET_HEBREW, "OEM"},
    {863, IDS_ENCODING_CANADIAN_FRENCH, "OEM"},
    {864, IDS_CHARSET_ARABIC, "OEM"},
    {865, IDS_ENCODING_NORDIC, "OEM"},
    {866, IDS_LANGUAGE_RUSSIAN, "OEM"},
    {869, IDS_ENCODING_MODERN_GREEK, "OEM"},
    {874, IDS_CHARSET_THAI, "OEM"},
    {932, IDS_CHARSET_JAPANESE, "ANSI, ShiftJIS"},
    {936, IDS_CHARSET_SIMPLIFIED_CHINESE, "ANSI, GB2312"},
    {949, IDS_CHARSET_KOREAN, "ANSI"},
    {950, IDS_CHARSET_TRADITIONAL_CHINESE, "ANSI, Big5"},
    {1250, IDS_CHARSET_CENTRAL_EUROPEAN, "ANSI"},
    {1251, IDS_CHARSET_CYRILLIC, "ANSI"},
    {1252, IDS_CHARSET_WESTERN, "ANSI"},
    {1253, IDS_CHARSET_GREEK, "ANSI"},
    {1254, IDS_CHARSET_TURKISH, "ANSI"},
    {1255, IDS_CHARSET_HEBREW, "ANSI"},
    {1256, IDS_CHARSET_ARABIC, "ANSI"},
    {1257, IDS_CHARSET_BALTIC, "ANSI"},
    {1258, IDS_CHARSET_VIETNAMESE, "ANSI"},
};

// There is no part 12, so "ISO-8859-12" ends up with the model's description.
constexpr NumberedEncoding kIso8859Parts[] = {
    {1, IDS_CHARSET_WESTERN, "ISO"},         {2, IDS_ENCODING_CENTRAL_EUROPEAN, "ISO"},
    {3, IDS_ENCODING_SOUTH_EUROPEAN, "ISO"}, {4, IDS_ENCODING_NORTH_EUROPEAN, "ISO"},
    {5, IDS_CHARSET_CYRILLIC, "ISO"},        {6, IDS_ENCODING_ARABIC, "ISO"},
    {7, IDS_LANGUAGE_GREEK, "ISO"},          {8, IDS_ENCODING_HEBREW, "ISO"},
    {9, IDS_LANGUAGE_TURKISH, "ISO"},        {10, IDS_ENCODING_NORDIC, "ISO"},
    {11, IDS_LANGUAGE_THAI, "ISO"},          {13, IDS_CHARSET_BALTIC, "ISO"},
    {14, IDS_ENCODING_CELTIC, "ISO"},        {15, IDS_CHARSET_WESTERN, "ISO"},
};

// The national variants of ASCII, by their registration numbers.
constexpr NumberedEncoding kIsoNationalSets[] = {
    {4, IDS_ENCODING_UNITED_KINGDOM, "7-bit"}, {6, IDS_ENCODING_UNITED_STATES, "7-bit"},
    {11, IDS_LANGUAGE_SWEDISH, "7-bit"},       {15, IDS_LANGUAGE_ITALIAN, "7-bit"},
    {17, IDS_LANGUAGE_SPANISH, "7-bit"},       {21, IDS_LANGUAGE_GERMAN, "7-bit"},
    {60, IDS_LANGUAGE_NORWEGIAN, "7-bit"},     {69, IDS_LANGUAGE_FRENCH, "7-bit"},
};

// Encodings whose name is a prefix and a number.
struct EncodingSeries {
    const char* Prefix;
    // Refers to one of the constant tables above, which last as long as the program.
    std::span<const NumberedEncoding> Members;
};

// The two ISO prefixes cannot be confused: for "ISO-8859-2" the prefix "ISO-" leaves "8859-2",
// which is not all digits.
constexpr EncodingSeries kEncodingSeries[] = {
    {"", kNamedCodePages},
    {"ISO-8859-", kIso8859Parts},
    {"ISO-", kIsoNationalSets},
};

struct DescriptionWord {
    const char* English;
    unsigned TextId;
};

// The first match wins, so an entry that forms the beginning of a longer one, word for word, would
// have to come after it.
constexpr DescriptionWord kDescriptionWords[] = {
    {"Arabic", IDS_CHARSET_ARABIC},
    {"Cyrillic", IDS_CHARSET_CYRILLIC},
    {"Czech", IDS_LANGUAGE_CZECH},
    {"Danish", IDS_LANGUAGE_DANISH},
    {"Dutch", IDS_LANGUAGE_DUTCH},
    {"English", IDS_LANGUAGE_ENGLISH},
    {"Estonian", IDS_ENCODING_ESTONIAN},
    {"Finish", IDS_LANGUAGE_FINNISH},  // as model data spells it
    {"French", IDS_LANGUAGE_FRENCH},
    {"German", IDS_LANGUAGE_GERMAN},
    {"Greek", IDS_CHARSET_GREEK},
    {"Hebrew", IDS_CHARSET_HEBREW},
    {"Hungarian", IDS_LANGUAGE_HUNGARIAN},
    {"Italian", IDS_LANGUAGE_ITALIAN},
    {"Japanese", IDS_LANGUAGE_JAPANESE},
    {"Korean", IDS_LANGUAGE_KOREAN},
    {"Norwegian", IDS_LANGUAGE_NORWEGIAN},
    {"Polish", IDS_LANGUAGE_POLISH},
    {"Simplified Chinese", IDS_CHARSET_SIMPLIFIED_CHINESE},
    {"Spanish", IDS_LANGUAGE_SPANISH},
    {"Swedish", IDS_LANGUAGE_SWEDISH},
    {"Thai", IDS_LANGUAGE_THAI},
    {"Traditional Chinese", IDS_CHARSET_TRADITIONAL_CHINESE},
    {"Turkish", IDS_CHARSET_TURKISH},
    {"Western", IDS_CHARSET_WESTERN},
};

const NumberedEncoding* FindNumberedEncoding(const OString& encoding)
{
    for (const EncodingSeries& series : kEncodingSeries) {
        const OString prefix = series.Prefix;
        // For "ISO-8859-2" and the prefix "ISO-8859-" this is "2". It means something only if the
        // prefix matches, which the next line tests.
        const OString number = encoding.Mid(prefix.GetLength());
        if (!encoding.Left(prefix.GetLength()).EqualsNoCase(prefix) || !IsDecimalDigits(number))
            continue;
        const auto member = std::ranges::find(series.Members, number.ToInt(), &NumberedEncoding::Number);
        // Once prefix and digits fit, no other series is tried; an unknown number gives null. A
        // result points into a constant table, so the caller may keep it.
        return member == series.Members.end() ? nullptr : &*member;
    }
    return nullptr;
}

// Whether the text begins with the words, followed by a blank or nothing.
bool BeginsWithWords(const OString& text, const OString& words)
{
    const int length = words.GetLength();
    // The length is compared first, so the character after the words is read only when there is
    // one. "Thai" fits "Thai" and "Thai Extended", but not "Thailand".
    return StartsWithNoCase(text, words) && (text.GetLength() == length || text.GetAt(length) == L' ');
}

// The words of the text, one blank between each two.
OString JoinWords(const OString& text)
{
    OStringArray words;
    for (const OString& word : SplitString(text, " ")) {
        // Blanks in a row, or at either end, leave empty pieces. Dropping them lets "Simplified
        // Chinese" with two blanks match its entry in the table.
        if (!word.IsEmpty())
            words.Add(word);
    }
    return words.Join(" ");
}

// Model data is in English; only a language or script at the start of a description is put into the user's language.
// Some of them are two words long.
OString TranslateDescription(const prtpage& page, const OString& description)
{
    const OString words = JoinWords(description);
    for (const auto& [english, textId] : kDescriptionWords) {
        if (BeginsWithWords(words, english))
            return page.LoadString(textId) + words.Mid(OString(english).GetLength());
    }
    // A description without a known beginning stays in English, with its blanks tidied; an empty
    // one stays empty.
    return words;
}

}  // namespace

OString EncodingDisplayName(const prtpage& page, const OString& encoding)
{
    if (const NumberedEncoding* known = FindNumberedEncoding(encoding))
        return page.LoadString(known->TextId) + " (" + known->Kind + ")";
    for (const char* unicode : {"UTF-8", "UTF-16"}) {
        // Any mix of cases is accepted, but the spelling from this list is shown: "utf-8" becomes
        // "UTF-8 (Unicode)".
        if (encoding.EqualsNoCase(unicode))
            return OString(unicode) + " (Unicode)";
    }
    if (encoding.EqualsNoCase("JIS"))
        return page.LoadString(IDS_LANGUAGE_JAPANESE) + " (JIS)";
    return TranslateDescription(page, page.GetModel().GetEncodingDescription(encoding));
}
