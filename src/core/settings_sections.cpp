// Writing and reading the default preset, the network block and the security block.
#include "core/settings_sections.h"

#include "comm/monitor_settings.h"
#include "core/prtui.h"
#include "foundation/codecs.h"
#include "foundation/header_attributes.h"
#include "services/file.h"
#include "services/text_records.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

constexpr auto kEndLine = OCore::OStream::EndLine;
constexpr char kPresetTag[] = "preset";
constexpr char kPresetDataKey[] = "Data";

// A document may set the connection page's numbers only within the page's ranges.
constexpr HeldSetting kHeldNetworkNumbers[] = {NetworkSetting::kHeldRetries, NetworkSetting::kHeldTimeout};

// A value of another size than a DWORD is read as the default, and is left alone.
void HoldNetworkNumbers(const PrinterRegistry& store)
{
    for (const HeldSetting& held : kHeldNetworkNumbers) {
        const std::optional<uint32_t> stored = store.GetRecord<uint32_t>(held.Setting.GetKey());
        const std::optional<int> limited = held.ReadStored(store);
        if (stored && limited && static_cast<uint32_t>(*limited) != *stored)
            held.Setting.Write(store, *limited);
    }
}

// A block that holds one settings key as registry text.
struct KeyBlock {
    const char* Tag;
    const char* Key;
    void (*AddMissingDefaults)(PrinterRegistry&);
    void (*HoldToLimits)(const PrinterRegistry&);  // null for a key without limits
};

constexpr KeyBlock kNetworkBlock{"network", NetworkSetting::kSection, PortMonitorState::AddMissingNetworkDefaults,
                                 HoldNetworkNumbers};
constexpr KeyBlock kSecurityBlock{"security", SecuritySetting::kSection, PortMonitorState::AddMissingSecurityDefaults,
                                  nullptr};

// A header, a value and the empty line that ends a key.
constexpr int kShortestKeyText = 3;

bool WriteKeyBlock(const KeyBlock& block, const prtui& printer, OFile& file)
{
    PrinterRegistry store = UnmirroredStore(printer.GetPrinterName());
    block.AddMissingDefaults(store);
    OStringArray lines;
    store.ExportText(block.Key, lines);
    if (lines.GetCount() < kShortestKeyText)
        return false;

    store.HeadersToPrefix(block.Key, lines);
    file << "<" << block.Tag << ">" << kEndLine;
    for (const OString& line : lines) {
        if (!line.IsEmpty())
            file << line << kEndLine;
    }
    file << "</" << block.Tag << ">" << kEndLine << kEndLine;
    return true;
}

// The registry text of the next complete block, with the empty line that ends each key put back.
std::optional<OStringArray> ReadNextKeyText(const KeyBlock& block, OFile& file)
{
    const OString opening = OString("<") + block.Tag;
    const OString closing = OString("</") + block.Tag + ">";
    std::optional<OStringArray> text;
    for (OString line; file.ReadLine(line);) {
        line.Trim();
        if (!text) {
            if (line.StartsWith(opening))
                text.emplace();
            continue;
        }
        if (line == closing || line.StartsWith("["))
            text->Add({});
        if (line == closing)
            return text;
        if (!line.IsEmpty())
            text->Add(line);
    }
    return std::nullopt;
}

// A later block replaces an earlier one, so only the last decides whether the key holds what the file gave.
//
// A block replaces the whole key, also when it names only subkeys or nothing: the empty section of the key itself that
// goes first makes the import delete whatever the block lacks, and only after it has written what the block holds, so
// that a process ended in the middle leaves each setting as it was or as the block gave it. Being named, the key itself
// stays, and with it its access list.
BlocksRead ReadKeyBlocks(const KeyBlock& block, const prtui& printer, OFile& file)
{
    const PrinterRegistry store = UnmirroredStore(printer.GetPrinterName());
    BlocksRead read = BlocksRead::None;
    file.Seek(0);
    while (std::optional<OStringArray> text = ReadNextKeyText(block, file)) {
        text->InsertAt(0, OString("[") + block.Key + "]");
        text->InsertAt(1, OString());
        store.HeadersFromPrefix(block.Key, *text);
        const bool stored = store.ImportText(*text, ORegistry::kImportEmptyKeysFirst, {block.Key});
        read = stored ? BlocksRead::Stored : BlocksRead::NotStored;
    }
    if (read != BlocksRead::None && block.HoldToLimits)
        block.HoldToLimits(store);
    return read;
}

}  // namespace

void WriteDefaultPresetSection(const prtui& printer, OFile& file)
{
    Preset preset;
    preset.CopyDevMode(printer.GetDevMode());
    WriteTextRecord(file, kPresetTag, {{kPresetDataKey, EncodePackedText(preset.WriteRecord())}}, "default='true'");
}

BlocksRead ReadDefaultPresetSections(prtui& printer, OFile& file)
{
    const PrinterModel& model = printer.GetModel();
    const auto isOurDefault = [&](const OString& header) {
        return GetXmlAttribute(header, "default").EqualsNoCase("true") &&
               IsHeaderForThisDriver(header, model.GetModelName(), model.GetModelCode());
    };

    BlocksRead read = BlocksRead::None;
    for (const TextRecord& record :
         ReadTextRecords(file, kPresetTag, UnclosedRecord::DroppedAtAnyHeader, isOurDefault)) {
        // A block without data, or whose data holds no device mode, would put the model's defaults in the user's place.
        Preset preset;
        bool usable = false;
        for (const TextField& field : record) {
            if (field.Key == kPresetDataKey)
                usable = preset.LoadDevMode(DecodePackedText(field.Value, kLongestPresetRecord), model);
        }
        if (!usable)
            continue;
        DevModeBuffer(printer.GetDevMode()).CopySettingsFrom(preset.GetDevMode());
        read = printer.StoreUserDevMode() ? BlocksRead::Stored : BlocksRead::NotStored;
    }
    return read;
}

bool WriteNetworkSection(const prtui& printer, OFile& file)
{
    return WriteKeyBlock(kNetworkBlock, printer, file);
}

bool WriteSecuritySection(const prtui& printer, OFile& file)
{
    return WriteKeyBlock(kSecurityBlock, printer, file);
}

BlocksRead ReadNetworkSections(prtui& printer, OFile& file)
{
    const int formerPort = printer.GetPortMonitorState().GetTcpPort();
    const BlocksRead read = ReadKeyBlocks(kNetworkBlock, printer, file);
    if (read != BlocksRead::None)
        RestartNetworkIfPortChanged(printer, formerPort);
    return read;
}

BlocksRead ReadSecuritySections(const prtui& printer, OFile& file)
{
    return ReadKeyBlocks(kSecurityBlock, printer, file);
}

void RestartNetworkIfPortChanged(prtui& printer, int formerPort)
{
    PortMonitorState& monitor = printer.GetPortMonitorState();
    if (monitor.GetTcpPort() != formerPort)
        monitor.RestartNetwork();
}
