// The data fonts of a printer and their registry form: one numbered subkey for each.
#include "fonts/datafonts/data_font_list.h"

#include "fonts/datafonts/barcode_font.h"
#include "fonts/datafonts/rfid_font.h"
#include "fonts/font_keys.h"
#include "fonts/font_name_key.h"
#include "foundation/crc32.h"

#include <utility>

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
        std::unique_ptr<DataFont> font = FontOfRecord(key.Registry.ReadValue(kDataValue).value_or(Bytes()));
        if (!font)
            continue;
        font->SetNameQuoted(key.Registry.GetString(kNameValue));
        font->ApplyModel(model);
        fonts.push_back(std::move(font));
    }
    Clear();
    MergeByName(std::move(fonts));
    return true;
}

bool DataFontList::SaveToRegistry(const PrinterModel& model) const
{
    const OScopedLock lock(m_lock);
    bool saved = DeleteFontKeys(model, kListKey);
    for (int index = 0; index < GetCount(); ++index) {
        const DataFont& font = (*this)[index];
        const Bytes record = font.GetRecord();
        if (record.empty())
            continue;
        const PrinterRegistry registry = MakeFontKey(model, kListKey, OString::FromNumber(index, kKeyDigits));
        saved &= registry.SetString(kNameValue, font.GetName());
        saved &= registry.SetBinary(kDataValue, record);
    }
    return saved;
}

int DataFontList::MergeByName(Records fonts)
{
    return Merge(std::move(fonts), [](const DataFont& font) { return CaselessKey(font.GetName()); });
}
