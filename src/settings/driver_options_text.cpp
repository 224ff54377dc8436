// The section of a settings document that carries a printer's whole "Settings:" key:
//
//   <options model='KEVO2'>
//   [DATA:\Settings]
//   "Function Character"="~"
//   </options>
//
// The body is registry text without its empty lines. "DATA:" stands for the printer's driver data, wherever that is.
#include "settings/driver_settings.h"

#include "foundation/header_attributes.h"
#include "foundation/string_array.h"
#include "services/stored_lock.h"
#include "settings/driver_settings_core.h"

#include <optional>

namespace {

constexpr char kOpeningTag[] = "<options";
constexpr char kClosingLine[] = "</options>";
constexpr char kDataPrefix[] = "DATA:";

bool ReadTrimmedLine(OFile& stream, OString& line)
{
    while (stream.ReadLine(line)) {
        if (!line.Trim().IsEmpty())
            return true;
    }
    return false;
}

bool SkipToSection(OFile& stream, const OString& modelName, const OString& driverName)
{
    for (OString line; ReadTrimmedLine(stream, line);) {
        if (line.StartsWith(kOpeningTag) && IsHeaderForThisDriver(line, modelName, driverName))
            return true;
    }
    return false;
}

// The registry text up to the closing line, with the empty line that ends each key put back. Nothing when the file
// ends first.
std::optional<OStringArray> ReadSectionBody(OFile& stream)
{
    OStringArray body;
    for (OString line; ReadTrimmedLine(stream, line);) {
        if (line == kClosingLine) {
            body.Add({});
            return body;
        }
        if (line.GetAt(0) == '[')
            body.Add({});
        body.Add(line);
    }
    return std::nullopt;
}

}  // namespace

bool DriverSettings::WriteOptionsText(OCore::OStream& stream, const OString& modelName) const
{
    const OScopedLock lock(m_core->Lock);
    const StoredLock stored(m_core->Store, DriverSettingsCore::kSettingsKey);
    OStringArray body;
    m_core->Store.ExportText(DriverSettingsCore::kSettingsKey, body);
    m_core->Store.HeadersToPrefix(kDataPrefix, body);

    constexpr auto kEndLine = OCore::OStream::EndLine;
    stream << kOpeningTag << " model='" << modelName << "'>" << kEndLine;
    for (const OString& line : body) {
        if (!line.IsEmpty())
            stream << line << kEndLine;
    }
    stream << kClosingLine << kEndLine << kEndLine;
    stream.Flush();
    return !stream.HasFailed();
}

bool DriverSettings::ReadOptionsText(OFile& stream, const OString& modelName, const OString& driverName, bool* refused)
{
    const OScopedLock lock(m_core->Lock);
    const PrinterRegistry& store = m_core->Store;
    const StoredLock settingsLock(store, DriverSettingsCore::kSettingsKey);
    bool imported = false;
    if (refused)
        *refused = false;
    stream.Seek(0);
    while (SkipToSection(stream, modelName, driverName)) {
        if (std::optional<OStringArray> body = ReadSectionBody(stream)) {
            store.HeadersFromPrefix(kDataPrefix, *body);
            const bool stored = settingsLock.Held() && store.ImportText(*body, ORegistry::kImportEmptyKeysFirst,
                                                                        {DriverSettingsCore::kSettingsKey});
            // A section replaces only the keys that it names, so what an earlier one could not store stays missing.
            if (refused)
                *refused |= !stored;
            imported = true;
        }
    }
    return imported;
}
