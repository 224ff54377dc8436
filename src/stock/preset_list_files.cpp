// A preset list in files: the <preset> records of settings documents, and binary preset files.
#include "stock/preset_list.h"

#include "foundation/byte_reader.h"
#include "foundation/codecs.h"
#include "foundation/fixed_text.h"
#include "foundation/header_attributes.h"
#include "model/printer_model.h"
#include "services/file.h"
#include "services/text_records.h"

#include <tuple>
#include <utility>

namespace {

constexpr char kPresetTag[] = "preset";
constexpr char kPresetNameKey[] = "Name";
constexpr char kDescriptionKey[] = "Description";
constexpr char kPresetDataKey[] = "Data";

// Null for a record without a name, which no one could choose or tell apart from the next.
std::unique_ptr<Preset> ParsePresetRecord(const TextRecord& record, const PrinterModel& model)
{
    auto preset = std::make_unique<Preset>();
    for (const auto& [key, value] : record) {
        if (key == kPresetNameKey)
            preset->SetName(value);
        else if (key == kDescriptionKey)
            preset->SetDescription(value);
        else if (key == kPresetDataKey)
            std::ignore = preset->LoadDevMode(DecodePackedText(value, kLongestPresetRecord), model);
    }
    if (preset->GetName().IsEmpty())
        return nullptr;
    if (!preset->GetDevMode().Get())
        std::ignore = preset->LoadDevMode({}, model);
    // The "Data" line, which follows the name, brings the mark of whatever preset the settings were taken from.
    preset->SetName(preset->GetName());
    return preset;
}

// The whole path up to its first dot, even where that dot lies in a folder's name.
OString PathUpToFirstDot(const OString& path)
{
    const int dot = path.Find('.');
    return dot == kNotFound ? path : path.Left(dot);
}

// A 32-bit length and that much ANSI text. A file may end where the length would be.
OString ReadCountedText(ByteReader& reader)
{
    if (reader.Remaining() < sizeof(uint32_t))
        return {};
    const auto length = reader.Read<uint32_t>();
    return TextOfField(AsText(reader.ReadBytes(length)));
}

// The next record of a binary file, header included; empty at the end, at a foreign tag and at a cut-off record.
ByteSpan ReadFileRecord(ByteReader& reader)
{
    ByteReader ahead = reader;
    const auto header = ahead.Read<PresetRecordHeader>();
    return header.HasKnownTag() ? reader.ReadBytes(sizeof header + header.Length) : ByteSpan();
}

}  // namespace

int PresetList::WriteText(OCore::OStream& stream) const
{
    int count = 0;
    for (const Preset& preset : *this) {
        if (preset.IsBuiltIn())
            continue;
        WriteTextRecord(stream, kPresetTag,
                        {{kPresetNameKey, preset.GetName()},
                         {kDescriptionKey, preset.GetDescription()},
                         {kPresetDataKey, EncodePackedText(preset.WriteRecord())}});
        ++count;
    }
    return count;
}

int PresetList::ReadText(OFile& file, const PrinterModel& model)
{
    // The default preset is the document's current device mode, not a member of the list.
    const auto isListedPreset = [&](const OString& header) {
        return !GetXmlAttribute(header, "default").EqualsNoCase("true") &&
               IsHeaderForThisDriver(header, model.GetModelName(), model.GetModelCode());
    };
    std::vector<std::unique_ptr<Preset>> presets;
    for (const TextRecord& record :
         ReadTextRecords(file, kPresetTag, UnclosedRecord::DroppedAtAnyHeader, isListedPreset)) {
        if (auto preset = ParsePresetRecord(record, model))
            presets.push_back(std::move(preset));
    }
    return AddAll(std::move(presets));
}

// Each record is followed by its name and description, except in a file of one record, which is named after the file.
int PresetList::ReadBinary(OFile& file, const PrinterModel& model)
{
    const Bytes contents = file.ReadToEnd();
    ByteReader reader(contents);
    std::vector<std::unique_ptr<Preset>> presets;
    for (ByteSpan record = ReadFileRecord(reader); !record.empty(); record = ReadFileRecord(reader)) {
        auto preset = std::make_unique<Preset>();
        std::ignore = preset->LoadDevMode(record, model);
        preset->SetName(record.size() == contents.size() ? PathUpToFirstDot(file.GetPath()) : ReadCountedText(reader));
        preset->SetDescription(ReadCountedText(reader));
        if (reader.Ok() && !preset->GetName().IsEmpty())
            presets.push_back(std::move(preset));
    }
    return AddAll(std::move(presets));
}
