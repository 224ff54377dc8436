// The display order and the GDI character sets of text encodings.
#include "model/encoding_names.h"

#include "foundation/ascii.h"
#include "foundation/code_pages.h"
#include "foundation/contains.h"
#include "foundation/number_text.h"
#include "platform/win32.h"

#include <algorithm>
#include <span>

namespace {

constexpr unsigned kSingleByteAnsiCodePages[] = {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};
constexpr unsigned kDoubleByteAnsiCodePages[] = {932, 936, 949, 950};
constexpr unsigned kOemUnitedStates = 437;
constexpr unsigned kOemMultilingual = 850;

struct NumberedCharset {
    int Number;
    uint8_t Charset;
};

// By part of ISO 8859.
constexpr NumberedCharset kIso8859Charsets[] = {
    {1, ANSI_CHARSET},   {2, EASTEUROPE_CHARSET}, {3, ANSI_CHARSET},   {4, ANSI_CHARSET},    {5, RUSSIAN_CHARSET},
    {6, ARABIC_CHARSET}, {7, GREEK_CHARSET},      {8, HEBREW_CHARSET}, {9, TURKISH_CHARSET}, {10, ANSI_CHARSET},
    {11, THAI_CHARSET},  {13, BALTIC_CHARSET},    {14, ANSI_CHARSET},  {15, ANSI_CHARSET},
};

// The national variants of ISO 646, by registration number.
constexpr NumberedCharset kIso646Charsets[] = {
    {4, ANSI_CHARSET},  {6, ANSI_CHARSET},  {11, ANSI_CHARSET}, {15, ANSI_CHARSET},
    {17, ANSI_CHARSET}, {21, ANSI_CHARSET}, {60, ANSI_CHARSET}, {69, ANSI_CHARSET},
};

// The first prefix that fits decides.
constexpr struct {
    const char* Prefix;
    std::span<const NumberedCharset> Charsets;
} kIsoFamilies[] = {{"ISO-8859-", kIso8859Charsets}, {"ISO-", kIso646Charsets}};

// In display order.
enum class Rank {
    Utf8,
    SystemAnsi,
    OemCompanion,
    SystemOem,
    SingleByteAnsi,
    Utf16,
    DoubleByteAnsi,
    OtherCodePage,
    Named,
};

// The number that the name's leading digits form; 0 when it has none.
unsigned CodePageOf(const OString& name)
{
    return IsDecimalDigits(name.Left(1)) ? name.ToInt() : 0;
}

Rank RankOf(const OString& name, SystemCodePages system)
{
    if (name.EqualsNoCase("UTF-8"))
        return Rank::Utf8;
    if (name.EqualsNoCase("UTF-16"))
        return Rank::Utf16;

    const auto codePage = static_cast<uint16_t>(CodePageOf(name));
    if (codePage == system.Ansi)
        return Rank::SystemAnsi;
    if (codePage == system.Oem)
        return Rank::SystemOem;
    if (codePage == kOemMultilingual && system.Oem == kOemUnitedStates)
        return Rank::OemCompanion;
    if (Contains(kSingleByteAnsiCodePages, codePage))
        return Rank::SingleByteAnsi;
    if (Contains(kDoubleByteAnsiCodePages, codePage))
        return Rank::DoubleByteAnsi;
    return codePage != 0 ? Rank::OtherCodePage : Rank::Named;
}

std::optional<uint8_t> IfKnown(uint8_t charset)
{
    return charset != kUnknownCharset ? std::optional(charset) : std::nullopt;
}

std::optional<uint8_t> CharacterSetOfCodePage(unsigned codePage)
{
    const std::optional<uint8_t> ansi = IfKnown(CodePageToCharset(codePage));
    return ansi ? ansi : IfKnown(OemCodePageToCharset(codePage));
}

std::optional<uint8_t> FindNumbered(std::span<const NumberedCharset> table, const OString& number)
{
    if (!IsDecimalDigits(number))
        return std::nullopt;
    const auto row = std::ranges::find(table, number.ToInt(), &NumberedCharset::Number);
    return row != table.end() ? std::optional(row->Charset) : std::nullopt;
}

}  // namespace

OStringArray SelectAnsiEncodings(const OStringArray& candidates, unsigned ansiCodePage)
{
    OStringArray selected;
    for (const OString& name : candidates) {
        const unsigned codePage = CodePageOf(name);
        if (Contains(kSingleByteAnsiCodePages, codePage) || Contains(kDoubleByteAnsiCodePages, codePage))
            selected.InsertAt(codePage == ansiCodePage ? 0 : selected.GetCount(), name);
    }
    return selected;
}

OStringArray OrderEncodings(const OStringArray& candidates, const OStringArray& preferred, SystemCodePages system)
{
    OStringArray rest = candidates;
    rest.RemoveIf([&preferred](const OString& name) { return preferred.Contains(name, false); });
    std::ranges::stable_sort(rest, {}, [system](const OString& name) { return RankOf(name, system); });

    OStringArray ordered = preferred;
    ordered.Append(rest);
    return ordered;
}

bool IsUnicodeEncoding(const OString& name)
{
    return StartsWithNoCase(name, "UTF-");
}

std::optional<uint8_t> CharacterSetOfEncoding(const OString& name)
{
    if (IsDecimalDigits(name))
        return CharacterSetOfCodePage(name.ToInt());
    for (const auto& family : kIsoFamilies) {
        const OString prefix = family.Prefix;
        if (StartsWithNoCase(name, prefix))
            return FindNumbered(family.Charsets, name.Mid(prefix.GetLength()));
    }
    return IfKnown(CharsetFromName(name));
}
