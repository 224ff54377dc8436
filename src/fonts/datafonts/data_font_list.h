// The bar-code and RFID fonts of one printer.
#pragma once

#include "fonts/datafonts/data_font.h"
#include "fonts/font_list.h"
#include "foundation/lock.h"
#include "services/file.h"
#include "services/stream.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class PrinterModel;

// The first four bytes of a file that holds bar-code fonts in binary form.
constexpr char kBarCodeFontFileSignature[] = "SBF1";

// Names are unique, case ignored. A load and a save never overlap; everything else is for one thread.
class DataFontList : private FontList<DataFont> {
public:
    DataFontList() = default;
    // A copy has its own fonts.
    DataFontList(const DataFontList& other);
    DataFontList& operator=(const DataFontList& other);

    using FontList::begin;
    using FontList::Clear;
    using FontList::end;
    using FontList::GetCount;
    using FontList::IsEmpty;
    using FontList::Remove;
    using FontList::operator[];

    // Puts the font in the place of one of the same name, which is deleted, or else at the end. Returns the font.
    DataFont* AddOrReplace(std::unique_ptr<DataFont> font);

    // Continues a CRC-32 over the names and records; an empty list gives the seed.
    [[nodiscard]] uint32_t ComputeChecksum(uint32_t seed) const;

    // Replaces the fonts by the stored ones, supported by the model or not. Damaged entries are skipped, so the result
    // is always true.
    bool LoadFromRegistry(const PrinterModel& model);
    // Replaces the stored fonts. False when the registry refused something.
    bool SaveToRegistry(const PrinterModel& model);

    // Both return the number of text records written.
    int WriteBarCodeFonts(OCore::OStream& stream) const;
    int WriteRfidFonts(OCore::OStream& stream) const;

    // All three read the whole file, add the fonts that the model supports as AddOrReplace does, fitted to the model,
    // and return their number. The first two read text records, the third an "SBF1" file.
    int ReadBarCodeFonts(OFile& file, const PrinterModel& model);
    int ReadRfidFonts(OFile& file, const PrinterModel& model);
    int ReadBarCodeFontFile(OFile& file, const PrinterModel& model);

private:
    int MergeByName(Records fonts);
    struct Placing {
        int Index;                    // in the list
        std::optional<size_t> After;  // the place in the order of a font that must be stored first
    };
    [[nodiscard]] std::vector<Placing> StoringOrder(const PrinterModel& model) const;

    mutable OCriticalSection m_lock;
};
