// A preset's binary record, registry form and checksum.
#include "stock/preset.h"

#include "foundation/crc32.h"
#include "services/numbered_entries.h"
#include "services/registry.h"
#include "stock/dev_mode_parts.h"

namespace {

// Converts a preset between its form in memory, a tagged binary record and a group of registry
// values. LoadDevMode merges a record into the model's defaults, while LoadFromRegistry takes the
// stored device mode as it is. The name leaves a checksum inside the device mode, so replacing the
// device mode calls for another SetName. GetChecksum sums up the content, by which a list tells
// whether it has changed.
constexpr char kPresetNameValue[] = "Name";
constexpr char kDescriptionValue[] = "Description";
constexpr char kDevModeValue[] = "DEVMODE";

}  // namespace

Preset& Preset::operator=(const Preset& other)
{
    if (this == &other)
        return *this;

    ONamedNode::operator=(other);
    Flags = other.Flags;
    // The copy keeps the stored number and sum, so a list filled with copies still knows their
    // registry entries when it saves.
    StoredNumber = other.StoredNumber;
    StoredSum = other.StoredSum;
    m_description = other.m_description;
    m_devMode.Assign(other.m_devMode.Get());
    return *this;
}

void Preset::SetName(const OString& name)
{
    ONamedNode::SetName(name);
    // PresetList::FindForDevMode uses this mark to choose between presets that have the same
    // settings.
    m_devMode.SetNameChecksum(GetName().WideView());
}

bool Preset::LoadDevMode(ByteSpan record, const PrinterModel& model)
{
    ByteReader reader(record);
    const auto header = reader.Read<PresetRecordHeader>();
    const Bytes stored = ToBytes(reader.ReadBytes(header.Length));  // the copy is aligned; a record in a file is not

    // The defaults come first, so that an empty or damaged record still leaves a device mode that
    // suits the model.
    m_devMode.CreateDefault(model);
    bool usable = false;
    // The wide tag is tested first, because HasKnownTag accepts it too and the record would then
    // be converted as ANSI.
    if (header.Tag == PresetRecordHeader::kWideTag) {
        usable = AsDevMode(stored) != nullptr;
        m_devMode.Merge(AsDevMode(stored), model);
    } else if (header.HasKnownTag()) {
        usable = AsAnsiDevMode(stored) != nullptr;
        m_devMode.ConvertFromAnsi(AsAnsiDevMode(stored));
    }
    m_devMode.Validate(model);
    return usable && reader.Ok();
}

Bytes Preset::WriteRecord() const
{
    const ByteSpan devMode = m_devMode.GetBytes();
    Bytes record;
    // Length leaves out the 8-byte header: a device mode of 1000 bytes makes a record of 1008.
    AppendRecord(record, PresetRecordHeader{PresetRecordHeader::kWideTag, static_cast<uint32_t>(devMode.size())});
    AppendBytes(record, devMode);
    return record;
}

OString Preset::MakeEntryName(int number)
{
    return MakeEntryPrefix("Preset", number);
}

bool Preset::LoadFromRegistry(const ORegistry& registry, int number)
{
    const OString prefix = MakeEntryName(number);
    const Bytes stored = registry.ReadValue(prefix + kDevModeValue).value_or(Bytes());
    const DEVMODEW* devMode = AsDevMode(stored);
    // Nothing has been assigned yet, so a failed load leaves the preset as it was.
    if (!devMode)
        return false;

    CopyDevMode(devMode);
    SetName(registry.GetString(prefix + kPresetNameValue));
    SetDescription(registry.GetString(prefix + kDescriptionValue));
    StoredNumber = number;
    return true;
}

bool Preset::SaveToRegistry(const ORegistry& registry, int number, EntryParts parts) const
{
    const OString prefix = MakeEntryName(number);
    // The name last: a numbered entry without one does not load (services/numbered_entries.h).
    const bool values = !(parts & kEntryValues) ||
                        (registry.SetString(prefix + kDescriptionValue, m_description) &&
                         (!m_devMode.Get() || registry.SetBinary(prefix + kDevModeValue, m_devMode.GetBytes())));
    // When both parts are asked for, a failed value write keeps the name from being written.
    return values && (!(parts & kEntryMarker) || registry.SetString(prefix + kPresetNameValue, GetName()));
}

bool Preset::IsStoredAs(const ORegistry& registry, int number) const
{
    const OString prefix = MakeEntryName(number);
    const std::optional<Bytes> devMode = registry.ReadValue(prefix + kDevModeValue);
    const ByteSpan own = m_devMode.GetBytes();
    return registry.GetString(prefix + kPresetNameValue) == GetName() &&
           registry.GetString(prefix + kDescriptionValue) == m_description && m_devMode.Get() && devMode &&
           std::ranges::equal(*devMode, own);
}

void Preset::DeleteFromRegistry(const ORegistry& registry, const OString& prefix)
{
    // The name goes first: it is the marker, so a deletion that stops halfway leaves an entry that
    // does not load.
    for (const char* value : {kPresetNameValue, kDescriptionValue, kDevModeValue})
        registry.Delete(prefix + value, false);
}

uint32_t Preset::GetChecksum(uint32_t seed) const
{
    // StoredNumber and StoredSum stay out of the sum. A save changes them, and if they counted,
    // the list would look changed right after it was saved.
    OCrc32 crc(seed);
    crc.Add(GetName());
    crc.Add(GetOrder());
    crc.Add(m_description);
    crc.Add(Flags);
    crc.Add(m_devMode.GetBytes());
    return crc.GetValue();
}
