// The data fonts of a printer and their registry form: one numbered subkey for each.
#include "fonts/datafonts/data_font_list.h"

#include "fonts/datafonts/barcode_font.h"
#include "fonts/datafonts/rfid_font.h"
#include "fonts/font_key_save.h"
#include "fonts/font_keys.h"
#include "fonts/font_name_key.h"
#include "foundation/crc32.h"
#include "services/list_save.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kListKey = "DATA:Data Fonts";
constexpr const char* kNameValue = "Name";
constexpr const char* kDataValue = "Data";
constexpr int kKeyDigits = 4;

// Null unless the record is one of this class.
template <typename Font>
std::unique_ptr<DataFont> ReadAs(ByteSpan record)
{
    auto font = std::make_unique<Font>();
    return font->ReadRecord(record) ? std::move(font) : nullptr;
}

std::unique_ptr<DataFont> FontOfRecord(ByteSpan record)
{
    std::unique_ptr<DataFont> font = ReadAs<DataFont_BarCode>(record);
    return font ? std::move(font) : ReadAs<DataFont_RFID>(record);
}

// Null for a key that holds no font.
std::unique_ptr<DataFont> ReadStoredFont(const FontKey& key)
{
    std::unique_ptr<DataFont> font = FontOfRecord(key.Registry.ReadValue(kDataValue).value_or(Bytes()));
    if (font)
        font->SetNameQuoted(key.Registry.GetString(kNameValue));
    return font;
}

OString KeyOfIndex(int index)
{
    return OString::FromNumber(index, kKeyDigits);
}

}  // namespace

// The records are not copyable, so the assignment copies them one by one.
DataFontList::DataFontList(const DataFontList& other) : FontList()  // NOLINT(bugprone-copy-constructor-init)
{
    *this = other;
}

DataFontList& DataFontList::operator=(const DataFontList& other)
{
    if (this == &other)
        return *this;
    Clear();
    for (const DataFont& font : other)
        Add(font.Clone());
    return *this;
}

DataFont* DataFontList::AddOrReplace(std::unique_ptr<DataFont> font)
{
    const int index = FindIf([&font](const DataFont& held) { return held.GetName().EqualsNoCase(font->GetName()); });
    return index == kNotFound ? Add(std::move(font)) : ReplaceAt(index, std::move(font));
}

uint32_t DataFontList::ComputeChecksum(uint32_t seed) const
{
    OCrc32 crc(seed);
    for (const DataFont& font : *this) {
        crc.Add(font.GetName());
        crc.Add(font.GetRecord());
    }
    return crc.GetValue();
}

bool DataFontList::LoadFromRegistry(const PrinterModel& model)
{
    const OScopedLock lock(m_lock);
    Records fonts;
    for (const FontKey& key : ListFontKeys(model, kListKey)) {
        std::unique_ptr<DataFont> font = ReadStoredFont(key);
        if (!font)
            continue;
        font->ApplyModel(model);
        fonts.push_back(std::move(font));
    }
    Clear();
    MergeByName(std::move(fonts));
    return true;
}

// Each font goes to the key of its index, after the font stored there has been written to its own. A font is known
// in the stored keys by its name, case ignored; where two keys hold one name, by the later key, from which a load takes
// it. Keys that no font holds any more are deleted last.
bool DataFontList::SaveToRegistry(const PrinterModel& model) const
{
    const OScopedLock lock(m_lock);
    const std::vector<FontKey> keys = ListFontKeys(model, kListKey);
    std::vector<std::wstring> stored;
    std::set<std::wstring> taken;
    std::map<std::wstring, std::wstring> sourceOfName;
    for (const FontKey& key : keys) {
        stored.push_back(FoldedFontKey(key.Name));
        taken.insert(stored.back());
        if (const std::unique_ptr<DataFont> font = ReadStoredFont(key))
            sourceOfName[CaselessKey(font->GetName())] = stored.back();
    }

    std::vector<Bytes> records;
    std::vector<PlacedRecord<std::wstring>> placed(GetCount());
    for (int index = 0; index < GetCount(); ++index) {
        const DataFont& font = (*this)[index];
        records.push_back(font.GetRecord());
        if (!records.back().empty())
            placed[index].Target = *taken.insert(FoldedFontKey(KeyOfIndex(index))).first;
        if (const auto source = sourceOfName.find(CaselessKey(font.GetName())); source != sourceOfName.end())
            placed[index].Source = source->second;
    }

    const auto writeAt = [&](int index, const OString& keyName) {
        const PrinterRegistry registry = MakeFontKey(model, kListKey, keyName);
        bool written = registry.SetString(kNameValue, (*this)[index].GetName());
        written &= registry.SetBinary(kDataValue, records[index]);
        return written;
    };
    std::map<std::wstring, OString> spares;
    const auto writeToSpare = [&](int index) -> std::optional<std::wstring> {
        int number = GetCount();
        while (taken.contains(FoldedFontKey(KeyOfIndex(number))))
            ++number;
        const OString keyName = KeyOfIndex(number);
        const std::wstring place = *taken.insert(FoldedFontKey(keyName)).first;
        spares.emplace(place, keyName);
        return writeAt(index, keyName) ? std::optional(place) : std::nullopt;
    };
    const ListSaving<std::wstring> saving = SaveOverStored(
        std::move(placed), stored, TwinRule::KeepLast,
        {[&](int index, const std::wstring&) { return writeAt(index, KeyOfIndex(index)); }, writeToSpare});

    bool saved = true;
    for (int index = 0; index < GetCount(); ++index)
        saved &= records[index].empty() || saving.Records[index] == RecordSaving::Written;
    for (const std::wstring& place : saving.Obsolete) {
        const auto key = std::ranges::find(stored, place);
        const OString keyName = key != stored.end()      ? keys[key - stored.begin()].Name
                                : spares.contains(place) ? spares.at(place)
                                                         : OString(place.c_str());
        saved &= DeleteFontKey(model, kListKey, keyName);
    }
    return saved;
}

int DataFontList::MergeByName(Records fonts)
{
    return Merge(std::move(fonts), [](const DataFont& font) { return CaselessKey(font.GetName()); });
}
