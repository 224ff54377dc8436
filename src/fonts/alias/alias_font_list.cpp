// The checksum and the registry form of the aliases and substitutions.
#include "fonts/alias/alias_font_list.h"

#include "fonts/fixed_point.h"
#include "fonts/font_key_save.h"
#include "fonts/font_keys.h"
#include "foundation/crc32.h"

#include <optional>
#include <vector>

namespace {

namespace ValueName {
constexpr const char* kSourceName = "Source Name";
constexpr const char* kTargetName = "Target Name";
constexpr const char* kScaleX = "Scale X";
constexpr const char* kScaleY = "Scale Y";
constexpr const char* kEnumerationMethod = "Enumeration Method";
constexpr const char* kNominalWidth = "Nominal Width";
constexpr const char* kWeight = "Weight";
constexpr const char* kItalic = "Italic";
}  // namespace ValueName

float ReadRatio(const ORegistry& registry, const char* valueName)
{
    return FromFixedPoint(registry.GetDWord(valueName, kFixedPointOne));
}

// `keyName` is the name of the font that the key's name gives.
AliasFont ReadFont(const ORegistry& registry, const OString& keyName, AliasFontKind kind)
{
    AliasFont font;
    font.Kind = kind;
    font.SourceName = registry.GetString(ValueName::kSourceName);
    font.TargetName = registry.GetString(ValueName::kTargetName);
    font.ScaleX = ReadRatio(registry, ValueName::kScaleX);
    font.ScaleY = ReadRatio(registry, ValueName::kScaleY);
    if (kind == AliasFontKind::Alias) {
        font.EnumerationMethod = static_cast<AliasEnumeration>(registry.GetDWord(ValueName::kEnumerationMethod, 0));
        font.NominalWidth = ReadRatio(registry, ValueName::kNominalWidth);
    } else {
        font.FullName = keyName;
        font.Weight = static_cast<uint16_t>(registry.GetDWord(ValueName::kWeight, FW_NORMAL));
        font.Italic = registry.GetRecord<uint8_t>(ValueName::kItalic).value_or(0);
    }
    return font;
}

// Whether the two hold the same, as their registry form stores it.
bool SameFields(const AliasFont& stored, const AliasFont& font)
{
    return stored.SourceName == font.SourceName && stored.TargetName == font.TargetName &&
           ToFixedPoint(stored.ScaleX) == ToFixedPoint(font.ScaleX) &&
           ToFixedPoint(stored.ScaleY) == ToFixedPoint(font.ScaleY) &&
           (font.Kind == AliasFontKind::Alias ? stored.EnumerationMethod == font.EnumerationMethod &&
                                                    ToFixedPoint(stored.NominalWidth) == ToFixedPoint(font.NominalWidth)
                                              : stored.Weight == font.Weight && stored.Italic == font.Italic);
}

bool WriteFont(const ORegistry& registry, const AliasFont& font)
{
    bool written = registry.SetString(ValueName::kSourceName, font.SourceName);
    written &= registry.SetString(ValueName::kTargetName, font.TargetName);
    written &= registry.SetDWord(ValueName::kScaleX, ToFixedPoint(font.ScaleX));
    written &= registry.SetDWord(ValueName::kScaleY, ToFixedPoint(font.ScaleY));
    if (font.Kind == AliasFontKind::Alias) {
        written &= registry.SetDWord(ValueName::kEnumerationMethod, static_cast<int32_t>(font.EnumerationMethod));
        written &= registry.SetDWord(ValueName::kNominalWidth, ToFixedPoint(font.NominalWidth));
    } else {
        written &= registry.SetDWord(ValueName::kWeight, font.Weight);
        written &= registry.SetRecord(ValueName::kItalic, font.Italic);
    }
    return written;
}

}  // namespace

OString AliasFontList::GetRegistryPath(AliasFontKind kind)
{
    switch (kind) {
    case AliasFontKind::Alias: return "DATA:Alias Fonts";
    case AliasFontKind::Substitution: return "DATA:Font Substitutions";
    }
    return {};
}

void AliasFontList::LoadFromRegistry(const PrinterModel& model)
{
    Clear();
    LoadKindFromRegistry(model, AliasFontKind::Alias);
    LoadKindFromRegistry(model, AliasFontKind::Substitution);
}

bool AliasFontList::SaveToRegistry(const PrinterModel& model)
{
    const bool aliasesSaved = SaveKindToRegistry(model, AliasFontKind::Alias);
    const bool substitutionsSaved = SaveKindToRegistry(model, AliasFontKind::Substitution);
    return aliasesSaved && substitutionsSaved;
}

uint32_t AliasFontList::ComputeChecksum(uint32_t seed) const
{
    OCrc32 crc(seed);
    for (const AliasFont& font : *this) {
        crc.Add(font.SourceName);
        crc.Add(font.TargetName);
        crc.Add(font.Kind);
        crc.Add(font.ScaleX);
        crc.Add(font.ScaleY);
        crc.Add(font.EnumerationMethod);
        crc.Add(font.NominalWidth);
        crc.Add(font.Weight);
        crc.Add(font.Italic);
    }
    return crc.GetValue();
}

void AliasFontList::LoadKindFromRegistry(const PrinterModel& model, AliasFontKind kind)
{
    const ListLock lock(model, GetRegistryPath(kind));
    for (const StoredFontKey& key : LoadFontKeys(model, GetRegistryPath(kind)).Keys) {
        AliasFont font = ReadFont(key.Registry, key.Name, kind);
        font.StoredKey = key.StoredKey;
        if (font.IsComplete())
            Add(std::make_unique<AliasFont>(font));
    }
}

// A record that cannot be stored, and one whose key an earlier record took, are left out, so that nothing is written
// into the list's own key or over another record; what was stored for them stays, and the save reports that not all
// came back.
bool AliasFontList::SaveKindToRegistry(const PrinterModel& model, AliasFontKind kind)
{
    std::vector<AliasFont*> fonts;
    std::vector<FontKeyRecord> records;
    for (AliasFont& font : *this) {
        if (font.Kind != kind)
            continue;
        fonts.push_back(&font);
        const auto isStoredAs = [&font](const ORegistry& key) {
            return SameFields(ReadFont(key, font.GetKeyName(), font.Kind), font);
        };
        records.push_back({font.GetKeyName(), font.CanBeStored(), font.StoredKey,
                           [&font](const ORegistry& key) { return WriteFont(key, font); }, isStoredAs});
    }
    std::vector<OString> storedKeys;
    const bool saved = SaveFontKeys(model, GetRegistryPath(kind), records, KeyedTwinRule::KeepFirst, storedKeys);
    for (size_t index = 0; index < fonts.size(); ++index)
        fonts[index]->StoredKey = storedKeys[index];
    return saved;
}
