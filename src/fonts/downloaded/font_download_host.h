// What naming and downloading a font need of the driver's UI object.
#pragma once

#include "fonts/downloaded/downloaded_font_type.h"
#include "fonts/downloaded/font_download_record.h"
#include "foundation/array.h"
#include "foundation/byte_reader.h"
#include "foundation/string.h"
#include "foundation/string_array.h"

#include <cstdint>

// Whether the record's file ID, file name and path can each stand in the rendering library's commands, which name the
// font's printer file by them (IsSafePrinterFileName). A stored record may come from a settings document or from a
// registry value that any user may write.
[[nodiscard]] bool HasSafePrinterFileNames(const FontDownloadRecord& record);

// How a printer family identifies and stores the fonts of one type.
struct FontDownloadOptions {
    DownloadedFontType Type = DownloadedFontType::None;  // set by the caller; the family fills the rest
    bool QueryFileID = false;                            // file IDs are used: MakeFontID proposes them, users edit them
    bool LongNameWithStyle = false;  // the file ID is fixed: the face name with " Bold" and the like
    bool MakeShortName = false;      // file names and paths are used
    bool NameOrIDRequired = false;   // at least one of the two must be given
    uint32_t ShortNameLength = 0;    // the longest file name, without its extension
    uint32_t DefaultLocation = 0;
    OTypedArray<int> LocationIDs;
    OStringArray LocationNames;  // index for index
};

// A font file on the printer, as handed to the family's naming rules.
struct FontFileRecord {
    DownloadedFontType Kind = DownloadedFontType::None;
    uint32_t Location = 0;
    OString FileID;
    OString FileName;
    OString FilePath;
    // Why a rule refused the names, for the caller's message box.
    OString MessageText;
    OString MessageCaption;
};

class FontDownloadHost {
public:
    virtual ~FontDownloadHost() = default;

    // ---- The family's naming rules. By default no name is wanted and every name is accepted.

    virtual void GetFontDownloadOptions(FontDownloadOptions&) {}
    // Checks the names and may complete them. False refuses them.
    [[nodiscard]] virtual bool MakeFontFileName(FontFileRecord&) { return true; }
    // Proposes a FileID; called again for as long as another font has it.
    virtual void MakeFontID(FontFileRecord&) {}

    // ---- The printer, through the model and the output stream

    [[nodiscard]] virtual bool SupportsBitmapFontOrientation(GlyphOrientation orientation) = 0;
    // The vertical resolution of the printer's device context, in dots per inch.
    [[nodiscard]] virtual int GetFontResolution() = 0;
    // Opens a print document. False when the stream's StartDoc gives 0 or less.
    [[nodiscard]] virtual bool StartFontDocument(const OString& name) = 0;
    virtual void EndFontDocument() = 0;
    // Sends a private escape without output and returns its result, which is negative on failure.
    [[nodiscard]] virtual int SendFontEscape(int escape, ByteSpan input) = 0;

    // ---- The escapes, for use inside a document. Each is false when the escape failed.

    // Sends a copy of the record that carries the command; nothing, and false, for a record whose names fail
    // HasSafePrinterFileNames.
    bool FontDownloadEscape(FontDownloadRecord record, FontDownloadCommand command);
    // The piece holds at most 65535 bytes.
    bool FontDataEscape(ByteSpan piece);
    bool GlyphEscape(const GlyphHeader& header, ByteSpan bitmap);
};
