// The optional fonts that the user has made known for one printer.
#pragma once

#include "fonts/named_font_list.h"
#include "fonts/optional/optional_font.h"
#include "services/file.h"
#include "services/stream.h"

#include <functional>
#include <vector>

class PrinterModel;

class OptionalFontList : public NamedFontList<OptionalFontInfo> {
public:
    OptionalFontList() : NamedFontList("DATA:Optional Fonts") {}

    // The fonts that are not custom ones, in list order.
    [[nodiscard]] std::vector<const OptionalFontInfo*> GetPredefinedFonts() const;

    // Returns the number of records written.
    int WriteTextRecords(OCore::OStream& stream) const;
    // Takes the records of the whole file that are meant for the model, each over the font of its name or else at the
    // end. A record that no key could hold, or that the check refuses, is left out. Returns the number taken.
    int ReadTextRecords(OFile& file, const PrinterModel& model,
                        const std::function<bool(const OptionalFontInfo&)>& accepts = {});
};
