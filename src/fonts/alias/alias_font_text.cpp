// The records of aliases and substitutions in a settings document.
#include "fonts/alias/alias_font_list.h"

#include "fonts/font_keys.h"
#include "fonts/font_text_record.h"
#include "foundation/number_text.h"

#include <utility>

namespace {

// Turns the fonts of an alias list into text records and back. Aliases and substitutions share one
// list, and the kind passed down by the four public methods selects the record type, the key of
// the source name and the fields that only that kind has. Writing sends each font of the kind
// through ToTextRecord; reading goes through FromTextRecord, drops what cannot be stored and hands
// the rest to Merge. A key must be spelled alike on both paths, since a reader ignores keys it
// does not know.
const char* RecordTypeOf(AliasFontKind kind)
{
    return kind == AliasFontKind::Alias ? "Alias" : "Substitution";
}

const char* SourceNameKeyOf(AliasFontKind kind)
{
    return kind == AliasFontKind::Alias ? "AliasName" : "FontName";
}

FontTextRecord ToTextRecord(const AliasFont& font)
{
    FontTextRecord record;
    record.Add(SourceNameKeyOf(font.Kind), font.SourceName);
    record.Add("PrinterFont", font.TargetName);
    if (font.Kind == AliasFontKind::Alias) {
        // The flag keeps only whether the method is AsPrinterFont: any other value is written as
        // true and read back as AsScalable.
        record.AddBool("EnumerateAsScalable", font.EnumerationMethod != AliasEnumeration::AsPrinterFont);
        record.AddRatio("NominalWidth", font.NominalWidth);
    } else {
        record.Add("FullName", font.FullName);
        record.Add("Weight", OString(font.Weight));
        record.AddBool("Italic", font.Italic);
    }
    record.AddRatio("HorizontalRatio", font.ScaleX);
    record.AddRatio("VerticalRatio", font.ScaleY);
    return record;
}

void ReadAliasField(AliasFont& font, const OString& key, const OString& value)
{
    using enum AliasEnumeration;
    if (key == "EnumerateAsScalable")
        font.EnumerationMethod = FontText::ParseBool(value) ? AsScalable : AsPrinterFont;
    else if (key == "NominalWidth")
        font.NominalWidth = ParsePercentText(value);
}

// Keys that match nothing are skipped. A weight keeps its low 16 bits, so 65936 would become 400.
void ReadSubstitutionField(AliasFont& font, const OString& key, const OString& value)
{
    if (key == "FullName")
        font.FullName = value;
    else if (key == "Weight")
        font.Weight = static_cast<uint16_t>(value.ToInt());
    else if (key == "Italic")
        font.Italic = FontText::ParseBool(value);
}

// Starts from a default font, so a field that the record lacks keeps its default. Keys common to
// both kinds are tested first; the rest go to the reader of the kind, where an Italic in an alias
// record has no effect.
std::unique_ptr<AliasFont> FromTextRecord(const TextRecord& record, AliasFontKind kind)
{
    auto font = std::make_unique<AliasFont>();
    font->Kind = kind;
    for (const auto& [key, value] : record) {
        if (key == SourceNameKeyOf(kind))
            font->SourceName = value;
        else if (key == "PrinterFont")
            font->TargetName = value;
        else if (key == "HorizontalRatio")
            font->ScaleX = ParsePercentText(value);
        else if (key == "VerticalRatio")
            font->ScaleY = ParsePercentText(value);
        else if (kind == AliasFontKind::Alias)
            ReadAliasField(*font, key, value);
        else
            ReadSubstitutionField(*font, key, value);
    }
    return font;
}

}  // namespace

int AliasFontList::WriteAliasTextRecords(OCore::OStream& stream) const
{
    return WriteTextRecords(stream, AliasFontKind::Alias);
}

int AliasFontList::WriteSubstitutionTextRecords(OCore::OStream& stream) const
{
    return WriteTextRecords(stream, AliasFontKind::Substitution);
}

int AliasFontList::ReadAliasTextRecords(OFile& file, const PrinterModel& model)
{
    return ReadTextRecords(file, model, AliasFontKind::Alias);
}

int AliasFontList::ReadSubstitutionTextRecords(OFile& file, const PrinterModel& model)
{
    return ReadTextRecords(file, model, AliasFontKind::Substitution);
}

// Fonts of the other kind are passed over, so the count covers just the records written by this
// call, in list order.
int AliasFontList::WriteTextRecords(OCore::OStream& stream, AliasFontKind kind) const
{
    int count = 0;
    for (const AliasFont& font : *this) {
        if (font.Kind == kind) {
            ToTextRecord(font).Write(stream, RecordTypeOf(kind));
            ++count;
        }
    }
    return count;
}

int AliasFontList::ReadTextRecords(OFile& file, const PrinterModel& model, AliasFontKind kind)
{
    Records fonts;
    for (const TextRecord& record : ReadFontTextRecords(file, model, RecordTypeOf(kind))) {
        // A font that fails the test is left out without an error.
        if (auto font = FromTextRecord(record, kind); font->CanBeStored())
            fonts.push_back(std::move(font));
    }
    // Records that would share a key are one record, as they would be once stored.
    return Merge(std::move(fonts),
                 [](const AliasFont& font) { return std::pair(font.Kind, FoldedFontKey(font.GetKeyName())); });
}
