// A printer font that draws no text: what an application writes in it is the data of a bar code or of an RFID tag.
#pragma once

#include "fonts/datafonts/data_font_record.h"
#include "foundation/byte_reader.h"
#include "foundation/string.h"

#include <cstdint>
#include <memory>
#include <span>

class PrinterModel;

class DataFont {
public:
    static constexpr uint32_t kDefaultResolution = 300;

    virtual ~DataFont() = default;

    [[nodiscard]] virtual std::unique_ptr<DataFont> Clone() const = 0;
    // Fits a font that has just been read to the model. Only bar-code fonts need that.
    virtual void ApplyModel(const PrinterModel&) {}

    // The stored form; empty for a kind that has none.
    [[nodiscard]] virtual Bytes GetRecord() const = 0;
    // Takes everything but the name from a stored form. Block bytes that it lacks keep their values. False, with the
    // font unchanged, when the header is incomplete or names a kind of another class.
    [[nodiscard]] virtual bool ReadRecord(ByteSpan record) = 0;

    // The two bar-code kinds are of class DataFont_BarCode, the others of DataFont_RFID and DataFont_Utility.
    [[nodiscard]] DataFontKind GetKind() const { return m_kind; }
    [[nodiscard]] bool IsBarCode() const;
    [[nodiscard]] bool IsRfid() const { return m_kind == DataFontKind::Rfid; }

    // The face name under which applications select the font.
    [[nodiscard]] const OString& GetName() const { return m_name; }
    // Stores the name without its double quotes, on one line and trimmed.
    void SetNameQuoted(OString name);

    // The code page that was set, else that of the character set, else 0.
    [[nodiscard]] unsigned GetCodePage() const;
    void SetCodePage(unsigned codePage);
    [[nodiscard]] bool IsUnicodeCodePage() const;

    [[nodiscard]] bool GetOptionFlag() const;
    void SetOptionFlag(bool on);

    DataFontAttributes Attributes;
    uint32_t Resolution = kDefaultResolution;  // dots per inch of the lengths in the block
    // The key that the font was loaded from or last saved under; empty when it has none. A copy that becomes another
    // font must drop it.
    OString StoredKey;

protected:
    explicit DataFont(DataFontKind kind) : m_kind(kind) {}
    DataFont(const DataFont&) = default;
    DataFont& operator=(const DataFont&) = default;

    void SetKind(DataFontKind kind) { m_kind = kind; }

    // The header and the block, filled up with zeros to the size of the record.
    [[nodiscard]] Bytes MakeRecord(ByteSpan block, size_t recordSize) const;
    // Does the work of ReadRecord, except that the block's size word is left as stored.
    [[nodiscard]] bool TakeRecord(ByteSpan record, std::span<uint8_t> block);

private:
    void WriteRecordHeader(DataFontHeader& header) const;

    OString m_name;
    DataFontKind m_kind;
    uint32_t m_flags = 0;
    unsigned m_codePage = 0;
};
