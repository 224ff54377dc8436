// The settings request and the settings update. Keys travel as registry text; a checksum stored in each key records
// what it held when it was last in step with the server.
#include "comm/shared_settings.h"

#include "comm/http/http_exchange.h"
#include "comm/xpml_messages.h"
#include "foundation/codecs.h"
#include "foundation/string_array.h"
#include "services/stored_lock.h"
#include "settings/printer_registry.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Stands for the printer's driver data in key headers, since the server keeps it under another path.
constexpr const char* kDataPrefix = "DATA:";
// The key whose lock every save of the printer's driver settings takes.
constexpr const char* kSettingsKey = "DATA:Settings";

// The shared keys as they are now. Exporting them renews their stored checksums, which marks their changes as known to
// the server; unless the exchange is then confirmed, the earlier checksums are put back and the changes stay pending.
class SharedKeysExport {
public:
    struct Key {
        PrinterRegistry::SharedKey Name;
        OStringArray Lines;
        std::optional<uint32_t> EarlierChecksum;
        uint32_t Checksum = 0;

        [[nodiscard]] bool HasChanged() const { return Checksum != EarlierChecksum.value_or(0); }
        [[nodiscard]] OString GetChecksumPath() const
        {
            return ORegistry::PathBelow(Name.Path, {ORegistry::kChecksumValueName});
        }
    };

    explicit SharedKeysExport(const PrinterRegistry& store) : m_store(store)
    {
        for (const PrinterRegistry::SharedKey& name : store.ListSharedKeys()) {
            Key& key = m_keys.emplace_back(Key{.Name = name});
            key.EarlierChecksum = store.GetRecord<uint32_t>(key.GetChecksumPath());
            store.ExportText(name.Path, key.Lines, ORegistry::kExportChecksum);
            key.Checksum = store.GetRecord<uint32_t>(key.GetChecksumPath()).value_or(0);
        }
    }
    SharedKeysExport(const SharedKeysExport&) = delete;
    SharedKeysExport& operator=(const SharedKeysExport&) = delete;

    ~SharedKeysExport()
    {
        if (m_confirmed)
            return;
        for (const Key& key : m_keys) {
            if (!key.EarlierChecksum)
                m_store.Delete(key.GetChecksumPath(), false);
            else if (key.HasChanged())
                m_store.SetDWord(key.GetChecksumPath(), *key.EarlierChecksum);
        }
    }

    [[nodiscard]] const std::vector<Key>& GetKeys() const { return m_keys; }
    void Confirm() { m_confirmed = true; }

private:
    const PrinterRegistry& m_store;
    std::vector<Key> m_keys;
    bool m_confirmed = false;
};

// A key name may hold any character but a backslash. Between the entry's quotes a quote of the name is doubled, so
// that no comma or semicolon of the name ends it, and the name is escaped as the element's text.
std::string WriteRequestEntry(const SharedKeysExport::Key& key)
{
    OString name = key.Name.AsSent;
    name.Replace("\"", "\"\"");
    return "\"" + XpmlText(name) + "\"," + std::string(OString::FromHex32(key.Checksum).NarrowView()) + ";";
}

// The monitor expects "encode" outside "settings" here, where it names the encoding of the reply, and inside it in an
// update.
std::string WriteRequest(const SharedKeysExport& exported)
{
    std::string message = "<encode out='lz77'><settings action='request'>";
    for (const SharedKeysExport::Key& key : exported.GetKeys())
        message += WriteRequestEntry(key);
    return message + "</settings></encode>";
}

std::string WriteUpdate(const OStringArray& lines)
{
    const Bytes text = lines.JoinToBuffer(ListFormat::Lines, kUtf8CodePage);
    return "<settings action='update'>" + XpmlPackedData(text) + "</settings>";
}

// The reply is registry text, packed or plain, and empty when no key differs. Nothing when it is anything else.
std::optional<OStringArray> ReadReply(Bytes reply)
{
    UnpackZlibContainer(reply, ReplyLimit::kServerSettings);
    OStringArray lines;
    lines.AddLinesFromBuffer(reply, ListFormat::Lines, kUtf8CodePage);

    const bool hasHeader =
        std::ranges::any_of(lines, [](const OString& line) { return line.Trimmed().StartsWith("["); });
    if (!hasHeader && !reply.empty())
        return std::nullopt;
    return lines;
}

void FetchDifferingKeys(PortMonitorState& monitor, const PrinterRegistry& store)
{
    SharedKeysExport exported(store);
    Bytes reply;
    if (monitor.SendQueryWithReply(WriteRequest(exported), reply, ReplyLimit::kServerSettings) == XpmlResult::NoAnswer)
        return;
    std::optional<OStringArray> lines = ReadReply(std::move(reply));
    if (!lines)
        return;

    // The reply replaces the settings as a save would, so it waits for a save that runs; when the lock is not free in
    // time, nothing is written and the keys stay unconfirmed, so that the next request fetches them again.
    const StoredLock settingsLock(store, kSettingsKey);
    if (!settingsLock.Held())
        return;
    exported.Confirm();
    store.HeadersFromPrefix(kDataPrefix, *lines);
    // Only these roots are mirrored: any other key that the server named would be the user's real one.
    store.ImportText(*lines, ORegistry::kImportEmptyKeysFirst, {"PRINT:", "LOCAL:", "USER:"});
}

bool SendChangedKeys(PortMonitorState& monitor, const PrinterRegistry& store)
{
    SharedKeysExport exported(store);
    OStringArray lines;
    for (const SharedKeysExport::Key& key : exported.GetKeys()) {
        if (key.HasChanged())
            lines.Append(key.Lines);
    }

    if (!lines.IsEmpty()) {
        store.HeadersToPrefix(kDataPrefix, lines);
        if (monitor.SendQuery(WriteUpdate(lines)) == XpmlResult::NoAnswer)
            return false;
    }
    exported.Confirm();
    return true;
}

// Runs the exchange only for a printer that a print server shares and whose monitor takes part in the sharing. False
// when the state query fails, or when the exchange does.
bool ExchangeWithServer(PortMonitorState& monitor, const PrinterRegistry& store, const auto& exchange)
{
    if (!store.HasServer || monitor.IsShadowBlocked())
        return true;
    if (!monitor.Query())
        return false;
    return !monitor.IsConfigurationSharing() || exchange();
}

// Whether a shared key holds a change that the server has not had. The export is not confirmed, so it changes nothing.
bool HasPendingChanges(const PrinterRegistry& store)
{
    const SharedKeysExport exported(store);
    return std::ranges::any_of(exported.GetKeys(), &SharedKeysExport::Key::HasChanged);
}

}  // namespace

bool RequestSharedSettings(PortMonitorState& monitor)
{
    const PrinterRegistry store(monitor.GetPrinterName());
    if (!store.CanWriteKey(kDataPrefix))
        monitor.SendQuery("<settings action='unrestrict' />");

    return ExchangeWithServer(monitor, store, [&] {
        FetchDifferingKeys(monitor, store);
        return true;
    });
}

bool UpdateSharedSettings(PortMonitorState& monitor)
{
    const PrinterRegistry store(monitor.GetPrinterName());
    // A monitor that cannot be asked has lost nothing while no change waits for the server.
    return ExchangeWithServer(monitor, store, [&] { return SendChangedKeys(monitor, store); }) ||
           !HasPendingChanges(store);
}
