// The list of the fonts that were downloaded to one printer.
#pragma once

#include "fonts/downloaded/downloaded_font.h"
#include "foundation/list.h"
#include "foundation/string.h"
#include "services/file.h"
#include "services/stream.h"

#include <cstdint>
#include <functional>

class PrinterModel;

// One-byte flags, on while they are missing. The list reads them; the font options dialog writes them.
namespace DownloadedFontSettings {
constexpr const char* kEnabled = "Settings:Fonts/Downloaded:: Enabled";
constexpr const char* kAllowMagnifications = "Settings:Fonts/Downloaded:: Allow Magnifications";
constexpr const char* kAlwaysUseClosest = "Settings:Fonts/Downloaded:: Always Use Closest";
}  // namespace DownloadedFontSettings

class DownloadedFontManager : public OList_T<DownloadedFont> {
public:
    // Replaces the fonts by the stored ones and refreshes the fields below.
    void LoadFromRegistry(const PrinterModel& model);
    // Stores the fonts, not the fields below, and notes where each font is stored. False when the registry refused
    // something.
    bool SaveToRegistry(const PrinterModel& model);

    void SetAllNotPresent();

    // An ID is compared exactly. A stem is a file name without its extensions, compared with ASCII case ignored: the
    // printer keeps one file for names that differ only so, and the status refresh takes them for one.
    [[nodiscard]] bool ContainsFileID(const OString& id) const;
    [[nodiscard]] bool ContainsFileNameStem(const OString& stem) const;
    // The font other than the one passed over whose printer file has that name in that location, names compared with
    // ASCII case ignored as the printer compares them; null when none. A download under that name would overwrite it.
    [[nodiscard]] const DownloadedFont* FindFileHolder(uint32_t location, const OString& fileName,
                                                       const DownloadedFont* passedOver) const;
    // The first font for which DownloadedFont::Matches holds, or null.
    [[nodiscard]] DownloadedFont* FindMatching(const DownloadedFont& font);

    // Whether an imported font may be taken, given the listed font that it would replace (null for a new one).
    using ImportCheck = std::function<bool(const DownloadedFont& font, const DownloadedFont* replaced)>;

    // Returns the number of records written.
    int WriteTextRecords(OCore::OStream& stream) const;
    // Takes the records of the whole file that are meant for the model and that the check accepts, each over a
    // matching font or else at the end. Returns their number.
    int ReadTextRecords(OFile& file, const PrinterModel& model, const ImportCheck& accepts = {});

    // As of the last load.
    uint32_t PrinterResolution = 0;  // vertical, in dots per inch
    bool AnyTextRotation = false;
    bool Enabled = false;
    bool AllowMagnifications = false;
    bool AlwaysUseClosest = false;
};
