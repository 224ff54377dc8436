// Data fonts in files: the text records of a settings document, and "SBF1" files.
#include "fonts/datafonts/data_font_list.h"

#include "fonts/datafonts/barcode_font.h"
#include "fonts/datafonts/rfid_font.h"
#include "fonts/font_text_record.h"
#include "foundation/codecs.h"
#include "foundation/fixed_text.h"
#include "model/printer_model.h"
#include "model/rfid_capabilities.h"

#include <utility>

namespace {

// Carries bar-code and RFID fonts between a font list and files. Writing picks the fonts of one
// class and packs each record into text. Reading builds a font from each stored record, drops
// those of another class or without support in the model, adapts the rest to the model and merges
// them into the list by name in one step. In text records the name is an entry of its own, while
// binary files have it only in the record's header.
constexpr const char* kBarCodeType = "Bar Code";
constexpr const char* kRfidType = "RFID";
constexpr const char* kNameKey = "Name";
constexpr const char* kDataKey = "Data";

// Records of that size follow, up to the end of the file.
struct BarCodeFileHeader {
    char Signature[4];
    uint32_t RecordSize;
};
static_assert(sizeof(BarCodeFileHeader) == 8);

int WriteFonts(const DataFontList& list, OCore::OStream& stream, const char* type, bool (DataFont::*isOfType)() const)
{
    int count = 0;
    for (const DataFont& font : list) {
        if (!(font.*isOfType)())
            continue;
        FontTextRecord record;
        record.Add(kNameKey, font.GetName());
        record.Add(kDataKey, EncodePackedText(font.GetRecord()));
        record.Write(stream, type);
        ++count;
    }
    return count;
}

// Data of another size is ignored. False for data of the right size that belongs to another class.
bool ReadData(DataFont& font, const OString& value, size_t recordSize, const PrinterModel& model)
{
    const Bytes record = DecodePackedText(value, recordSize);
    // The font then stays as it was, so a text record with unusable data can still yield a font
    // with its name and the default settings.
    if (record.size() != recordSize)
        return true;
    if (!font.ReadRecord(record))
        return false;
    font.ApplyModel(model);
    return true;
}

// The fonts of the file's text records, without those that the model does not support.
template <typename Font>
std::vector<std::unique_ptr<Font>> ReadSupportedFonts(OFile& file, const PrinterModel& model, const char* type,
                                                      size_t recordSize)
{
    std::vector<std::unique_ptr<Font>> fonts;
    for (const TextRecord& record : ReadFontTextRecords(file, model, type, UnclosedRecord::Continued)) {
        auto font = std::make_unique<Font>();
        bool isOfClass = true;
        // The entries may come in either order, because reading a record leaves the name alone.
        // One data entry of another class rules the font out, even if a later one fits.
        for (const auto& [key, value] : record) {
            if (key == kNameKey)
                font->SetNameQuoted(value);
            else if (key == kDataKey)
                isOfClass &= ReadData(*font, value, recordSize, model);
        }
        if (isOfClass && font->IsSupportedByModel(model))
            fonts.push_back(std::move(font));
    }
    return fonts;
}

// Null for a record of another class and for a font that the model does not support.
std::unique_ptr<DataFont_BarCode> ReadSupportedBarCodeFont(ByteSpan record, const PrinterModel& model)
{
    auto font = std::make_unique<DataFont_BarCode>();
    if (!font->ReadRecord(record))
        return nullptr;
    // ReadRecord has failed already if the header is incomplete, so a whole one is there to read
    // again. This is needed because ReadRecord does not take the name.
    const auto header = ByteReader(record).Read<DataFontHeader>();
    font->SetNameQuoted(TextOfField(header.Name));
    font->ApplyModel(model);
    return font->IsSupportedByModel(model) ? std::move(font) : nullptr;
}

}  // namespace

int DataFontList::WriteBarCodeFonts(OCore::OStream& stream) const
{
    return WriteFonts(*this, stream, kBarCodeType, &DataFont::IsBarCode);
}

int DataFontList::WriteRfidFonts(OCore::OStream& stream) const
{
    return WriteFonts(*this, stream, kRfidType, &DataFont::IsRfid);
}

int DataFontList::ReadBarCodeFonts(OFile& file, const PrinterModel& model)
{
    Records fonts;
    for (auto& font : ReadSupportedFonts<DataFont_BarCode>(file, model, kBarCodeType, kBarCodeRecordSize)) {
        // The lengths in a record are dots at the resolution that the record names, which need not
        // be that of the model.
        font->ChangeResolution(model.GetResolutionX());
        fonts.push_back(std::move(font));
    }
    return MergeByName(std::move(fonts));
}

int DataFontList::ReadRfidFonts(OFile& file, const PrinterModel& model)
{
    // IsSupportedByModel tests against this same mask, so with no bit set no font could pass and
    // the file need not be read.
    if (GetRfidTagTypeMask(model.RfidCapabilities()) == 0)
        return 0;

    Records fonts;
    for (auto& font : ReadSupportedFonts<DataFont_RFID>(file, model, kRfidType, kRfidRecordSize)) {
        // The support test accepts a former tag type without changing it; the replacement in the
        // block happens here.
        font->FitToModel(model);
        fonts.push_back(std::move(font));
    }
    return MergeByName(std::move(fonts));
}

int DataFontList::ReadBarCodeFontFile(OFile& file, const PrinterModel& model)
{
    file.Seek(0);
    const Bytes contents = file.ReadToEnd();
    ByteReader reader(contents);
    const auto header = reader.Read<BarCodeFileHeader>();
    // The lower limit on the record size guarantees room for a header in each record. It also
    // keeps the loop below finite, since a size of 0 would never use up the input.
    if (TextOfField(header.Signature) != kBarCodeFontFileSignature || header.RecordSize < sizeof(DataFontHeader))
        return 0;

    Records fonts;
    // An incomplete record at the end is ignored. With records of 168 bytes, a file of 352 bytes
    // has 344 after its header: two records, and 8 bytes left over.
    while (reader.Remaining() >= header.RecordSize) {
        if (auto font = ReadSupportedBarCodeFont(reader.ReadBytes(header.RecordSize), model)) {
            font->ChangeResolution(model.GetResolutionX());
            fonts.push_back(std::move(font));
        }
    }
    return MergeByName(std::move(fonts));
}
