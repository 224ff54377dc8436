// The data fonts of a printer and their registry form: one numbered subkey for each.
#include "fonts/datafonts/data_font_list.h"

#include "fonts/datafonts/barcode_font.h"
#include "fonts/datafonts/rfid_font.h"
#include "fonts/font_key_save.h"
#include "fonts/font_keys.h"
#include "fonts/font_name_key.h"
#include "foundation/crc32.h"
#include "model/printer_key.h"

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
std::unique_ptr<DataFont> ReadStoredFont(const ORegistry& key)
{
    std::unique_ptr<DataFont> font = FontOfRecord(key.ReadValue(kDataValue).value_or(Bytes()));
    if (font)
        font->SetNameQuoted(key.GetString(kNameValue));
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
    const ListLock listLock(model, kListKey);
    Records fonts;
    for (const StoredFontKey& key : LoadFontKeys(model, kListKey).Keys) {
        std::unique_ptr<DataFont> font = ReadStoredFont(key.Registry);
        if (!font)
            continue;
        font->ApplyModel(model);
        font->StoredKey = key.StoredKey;
        fonts.push_back(std::move(font));
    }
    Clear();
    MergeByName(std::move(fonts));
    return true;
}

// The indexes of the fonts that are stored, in the order in which they go in place: a font that takes the name that
// another still holds in the registry goes after it, so that no load finds one name in two keys while a save runs.
// Fonts that trade names keep the list's order.
std::vector<DataFontList::Placing> DataFontList::StoringOrder(const PrinterModel& model) const
{
    std::vector<int> waiting;
    std::map<int, std::wstring> storedNames;
    for (int index = 0; index < GetCount(); ++index) {
        const DataFont& font = (*this)[index];
        if (font.GetRecord().empty())
            continue;
        waiting.push_back(index);
        if (!font.StoredKey.IsEmpty()) {
            const PrinterRegistry key = OpenPrinterKey(model, ORegistry::PathBelow(kListKey, {font.StoredKey}));
            storedNames[index] = CaselessKey(key.GetString(kNameValue));
        }
    }
    const auto holdsNameOf = [&](int holder, int font) {
        const auto stored = storedNames.find(holder);
        return holder != font && stored != storedNames.end() &&
               stored->second == CaselessKey((*this)[font].GetName()) &&
               stored->second != CaselessKey((*this)[holder].GetName());
    };
    std::vector<Placing> order;
    while (!waiting.empty()) {
        auto next = std::ranges::find_if(waiting, [&](int font) {
            return std::ranges::none_of(waiting, [&](int holder) { return holdsNameOf(holder, font); });
        });
        if (next == waiting.end())
            next = waiting.begin();
        Placing placing{*next, std::nullopt};
        for (size_t place = 0; place < order.size(); ++place) {
            if (holdsNameOf(order[place].Index, *next))
                placing.After = place;
        }
        order.push_back(placing);
        waiting.erase(next);
    }
    return order;
}

// Each font goes to the key of its index. A font without a stored form is not stored, and does not count as refused.
bool DataFontList::SaveToRegistry(const PrinterModel& model)
{
    const OScopedLock lock(m_lock);
    const std::vector<Placing> order = StoringOrder(model);
    std::vector<Bytes> forms;
    std::vector<FontKeyRecord> records;
    forms.reserve(order.size());  // the writers refer to the forms
    for (const auto& [index, after] : order) {
        DataFont& font = (*this)[index];
        forms.push_back(font.GetRecord());
        const Bytes& record = forms.back();
        const auto write = [&font, &record](const ORegistry& key) {
            const bool written = key.SetString(kNameValue, font.GetName());
            return key.SetBinary(kDataValue, record) && written;
        };
        const auto isStoredAs = [&font, &record](const ORegistry& key) {
            return key.GetString(kNameValue) == font.GetName() && key.ReadValue(kDataValue) == record;
        };
        records.push_back({KeyOfIndex(index), true, font.StoredKey, write, isStoredAs, after});
    }
    std::vector<OString> storedKeys;
    const bool saved = SaveFontKeys(model, kListKey, records, KeyedTwinRule::KeepLast, storedKeys);
    for (size_t place = 0; place < order.size(); ++place)
        (*this)[order[place].Index].StoredKey = storedKeys[place];
    return saved;
}

int DataFontList::MergeByName(Records fonts)
{
    return Merge(std::move(fonts), [](const DataFont& font) { return CaselessKey(font.GetName()); });
}
