// The text encodings that a model offers: those that share an encoding class with one of its fonts.
#include "model/printer_model.h"

#include "model/encoding_names.h"
#include "model/model_data_storage.h"
#include "model/printer_model_data.h"

#include <algorithm>

namespace {

// Works out which text encodings suit a model's fonts, and from them the Windows character sets.
// Candidates come from the Encodings table, are matched against the encoding classes of the fonts,
// and are then ordered by the model's preferences and the system's code pages. The result is kept
// in the object and, under the printer's name with this suffix, in the process-wide storage. The
// character sets are derived from that list, so it has to be built first.
constexpr char kStorageKeySuffix[] = ":AvailableEncodings";

// May hold duplicates and empty names, which match nothing.
OStringArray ListFontClasses(const PrinterModel& model)
{
    OStringArray classes{model.GetTrueTypeEncodingClass(), model.GetTTSymbolFontEncodingClass()};
    for (const OString& name : model.GetFontGroups()) {
        if (const std::optional<FontGroupInfo> group = model.GetFontGroup(name))
            classes.Add(group->EncodingClass);
    }
    return classes;
}

// The encodings table has a key such as "1252.Classes" for each encoding, and may repeat it for an edition.
OStringArray ListCandidates(const PrinterModel& model, PrinterModelData& data)
{
    // Collected before the Encodings table is selected, because GetFontGroup may select a font
    // group's table and so change the current one.
    const OStringArray fontClasses = ListFontClasses(model);
    const auto servesAFont = [&fontClasses](const OString& name) { return fontClasses.Contains(name, false); };

    OStringArray candidates;
    data.SelectTable(model.GetString(kFontTable, "Encodings"));
    // GetKeys is evaluated once, before the first pass. GetFontEncodings may select a table inside
    // the loop without disturbing the keys being walked.
    for (const OString& key : data.GetKeys()) {
        if (!key.Contains(".Classes") ||
            std::ranges::none_of(SplitString(data.GetFontEncodings(key), ","), servesAFont))
            continue;
        // The name is what precedes the first dot: "1252.Classes" and "1252.Classes(CV)" both give
        // "1252", hence the test for duplicates.
        const OString name = key.Left(key.Find('.'));
        if (!candidates.Contains(name))
            candidates.Add(name);
    }
    return candidates;
}

OStringArray ListPreferred(const PrinterModel& model, const OStringArray& candidates, unsigned ansiCodePage)
{
    // Code page 1252 reads "Encodings.Preferred.1252". Only when that is empty does the default
    // count, either as the word "ANSI", which picks from the candidates, or as a comma-separated
    // list.
    OStringArray forCodePage = model.GetStringArray(kFontTable, "Encodings.Preferred." + OString(ansiCodePage));
    if (!forCodePage.IsEmpty())
        return forCodePage;
    const OString fallback = model.GetString(kFontTable, "Encodings.Preferred.Default");
    return fallback.EqualsNoCase("ANSI") ? SelectAnsiEncodings(candidates, ansiCodePage) : SplitString(fallback, ",");
}

OStringArray ReadEncodings(const PrinterModel& model, PrinterModelData& data)
{
    const OStringArray candidates = ListCandidates(model, data);
    if (candidates.IsEmpty())
        return {};
    const SystemCodePages system{GetACP(), GetOEMCP()};
    return OrderEncodings(candidates, ListPreferred(model, candidates, system.Ansi), system);
}

}  // namespace

OStringArray PrinterModel::GetAvailableEncodings() const
{
    if (!CanDrawText())
        return {};
    BuildAvailableEncodings();
    return m_encodings;
}

OString PrinterModel::GetEncodingDescription(const OString& encoding) const
{
    // Encoding "1252" reads the key "1252.Description", through the same registry cache as the
    // classes.
    return m_data->GetFontEncodings(encoding + ".Description");
}

OString PrinterModel::GetTrueTypeEncodingClass() const
{
    return GetString(kFontTable, "Encodings.TrueType.Class");
}

OString PrinterModel::GetTTSymbolFontEncodingClass() const
{
    return GetString(kFontTable, "Encodings.TTSymbolFont.Class");
}

bool PrinterModel::HasUnicodeEncoding() const
{
    BuildAvailableEncodings();
    return std::ranges::any_of(m_encodings, IsUnicodeEncoding);
}

std::vector<uint8_t> PrinterModel::GetCharacterSets() const
{
    BuildCharacterSets();
    return m_characterSets;
}

bool PrinterModel::HasOnlyDefaultCharacterSet() const
{
    // The list must hold DEFAULT_CHARSET and nothing else; an empty list gives false.
    return GetCharacterSets() == std::vector<uint8_t>{DEFAULT_CHARSET};
}

void PrinterModel::BuildAvailableEncodings() const
{
    // An empty list stands for "not built yet", so a model without encodings goes to the storage
    // again on each call.
    if (!m_encodings.IsEmpty())
        return;

    PrinterModelDataStorage& storage = PrinterModelDataStorage::Instance();
    // Kept while the list is read, so another thread that wants it waits and then finds it stored.
    const OScopedLock lock(storage.GetLock());
    const OString key = GetPrinterName() + kStorageKeySuffix;
    if (const std::optional<Bytes> stored = storage.Find(key)) {
        m_encodings.AddLinesFromBuffer(*stored, ListFormat::NulSeparated);
        return;
    }
    m_encodings = ReadEncodings(*this, *m_data);
    // The format must match the one used for reading above, or stored lists would be split
    // wrongly.
    storage.SetAt(key, m_encodings.JoinToBuffer(ListFormat::NulSeparated));
}

void PrinterModel::BuildCharacterSets() const
{
    if (!m_characterSets.empty())
        return;
    // This call also fills m_encodings, which the loop below relies on. One Unicode encoding is
    // enough to replace all specific sets by DEFAULT_CHARSET.
    if (HasUnicodeEncoding()) {
        m_characterSets = {DEFAULT_CHARSET};
        return;
    }
    for (const OString& encoding : m_encodings) {
        const std::optional<uint8_t> charset = CharacterSetOfEncoding(encoding);
        // Encodings without a character set are passed over, and a set shared by several is added
        // once, at the place of the first.
        if (charset && std::ranges::find(m_characterSets, *charset) == m_characterSets.end())
            m_characterSets.push_back(*charset);
    }
}
