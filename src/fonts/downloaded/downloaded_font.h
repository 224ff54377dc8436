// A font that the driver has sent, or is about to send, into the printer's storage.
#pragma once

#include "fonts/charsets/encoding_table.h"
#include "fonts/downloaded/downloaded_font_type.h"
#include "fonts/downloaded/font_download_record.h"
#include "fonts/fixed_point.h"
#include "foundation/list.h"
#include "foundation/string.h"
#include "platform/win32.h"
#include "services/numbered_entries.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

class ORegistry;

// Present holds only until the list is saved or loaded.
enum class DownloadedFontStatus : uint16_t { NotVerified, Present, NotPresent };

// A copy takes every field, but not the place in the list.
class DownloadedFont : public ONode {
public:
    // Equal for fonts that match, and ordered, to serve as a key.
    using Identity = std::tuple<std::wstring, bool, uint16_t, uint32_t, std::vector<uint16_t>>;

    [[nodiscard]] bool IsBitmap() const { return Type == DownloadedFontType::Bitmap; }

    // The texts of Info. The setters cut a text to 63 units, the narrow ones in the text's own code page.
    [[nodiscard]] OString GetFullName() const;
    [[nodiscard]] OString GetFileID() const;
    [[nodiscard]] OString GetFileName() const;
    [[nodiscard]] OString GetFilePath() const;
    void SetFullName(const OString& name);
    void SetFileID(const OString& id);
    void SetFileName(const OString& name);
    void SetFilePath(const OString& path);

    // Takes the table, cut or filled up to exactly kEncodingTableSize entries.
    void SetEncodingTable(CharacterTable table);

    // Fonts match when their full names do, case ignored, and neither is a bitmap font or both are bitmap fonts of the
    // same size, scale and table. A missing table is one of zeros, as it comes back from the registry.
    [[nodiscard]] bool Matches(const DownloadedFont& other) const { return GetIdentity() == other.GetIdentity(); }
    [[nodiscard]] Identity GetIdentity() const;

    // Both work on the values whose names begin with the prefix. Missing values read as empty or 0; false means that a
    // write failed.
    void ReadRegistry(const ORegistry& registry, const OString& prefix);
    // FontInfo is the marker, written last: a numbered entry without it does not load (services/numbered_entries.h).
    [[nodiscard]] bool WriteRegistry(const ORegistry& registry, const OString& prefix,
                                     EntryParts parts = kWholeEntry) const;
    // Whether the font, as ReadRegistry gave it, is what WriteRegistry would store for this one.
    [[nodiscard]] bool IsStoredAs(const DownloadedFont& stored) const;

    FontDownloadRecord Info{};
    DownloadedFontType Type = DownloadedFontType::None;
    DownloadedFontStatus Status = DownloadedFontStatus::NotVerified;

    // The Windows font that it is made from.
    OString FaceName = "Arial";
    uint16_t Weight = FW_NORMAL;
    uint8_t Italic = 0;  // kept as stored: any value but 0 is italic
    uint8_t CharacterSet = ANSI_CHARSET;

    // Bitmap fonts only.
    uint16_t PointSize = kDefaultPointSize;  // tenths of a point
    uint32_t ScaleFactor = kFixedPointOne;   // horizontal
    CharacterTable EncodingTable;

    // The number that the font was loaded from or last saved under; 0 when it has none. Never stored itself.
    int StoredNumber = 0;
    std::optional<uint32_t> StoredSum;  // of the stored entry, which tells whether another list was saved over it

    // For the dialogs; never stored.
    bool UseAlternateHooks = false;  // the record stands for the file of an optional font
    OString AuxiliaryName;           // the name of the chosen character subset

private:
    // Every value but FontInfo.
    [[nodiscard]] bool WriteValues(const ORegistry& registry, const OString& prefix) const;
};
