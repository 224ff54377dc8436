// The panes that describe a font, one labelled line for each fact.
#pragma once

#include "fonts/downloaded/font_download_host.h"
#include "fonts/optional/optional_font.h"
#include "foundation/string.h"
#include "toolkit/dialog.h"
#include "toolkit/edit.h"
#include "toolkit/locale_string.h"

#include <cstdint>

// A rich edit that sets the values of a FontDetails text in a column.
class UEdit_Details : public UEdit {
public:
    void Attach(UDialog* dialog, unsigned controlId);
    void SetDetails(const OString& text);
};

class FontDetails {
public:
    explicit FontDetails(const UDialog& dialog) : m_dialog(dialog) {}

    void AddLine(unsigned label, const ULocaleString& value);
    // For a label that also serves elsewhere, and so has no colon of its own.
    void AddLineWithColon(unsigned label, const ULocaleString& value);
    // Nothing for a location that the options do not list.
    void AddLocation(const FontDownloadOptions& options, uint32_t location);
    // The file name, font ID and location, as far as the options use them.
    void AddStorage(const FontDownloadOptions& options, const OptionalFontInfo& font);

    // Every line ends in CR LF.
    [[nodiscard]] const OString& GetText() const { return m_text; }

private:
    void Append(const OString& label, const ULocaleString& value);

    const UDialog& m_dialog;
    OString m_text;
};

// The string number of "Bitmap" or "Scalable".
[[nodiscard]] unsigned FontFormatString(bool isBitmap);
