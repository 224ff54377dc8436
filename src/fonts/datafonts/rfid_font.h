// The data font whose text is written into an RFID tag.
#pragma once

#include "fonts/datafonts/data_font.h"
#include "fonts/datafonts/data_font_record.h"
#include "foundation/byte_reader.h"
#include "foundation/string.h"

#include <cstdint>
#include <memory>

class DataFont_RFID final : public DataFont {
public:
    static constexpr uint32_t kNoVariant = 0xFFFF;

    // The mode words that the font sets by itself. Their meaning is the rendering library's.
    static constexpr uint16_t kModeBlockTag = 0;
    static constexpr uint16_t kModeWithoutVariant = 1;
    static constexpr uint16_t kModeWithVariant = 2;

    // Has no tag type until FitToModel gives it one.
    DataFont_RFID();

    [[nodiscard]] std::unique_ptr<DataFont> Clone() const override;
    [[nodiscard]] Bytes GetRecord() const override;
    [[nodiscard]] bool ReadRecord(ByteSpan record) override;

    // Whether the model can write the tag type, or the successor of a former one.
    [[nodiscard]] bool IsSupportedByModel(const PrinterModel& model) const;
    // Brings the tag type, variant, start block and segment within what the model offers.
    void FitToModel(const PrinterModel& model);

    // An RfidTagType bit.
    [[nodiscard]] uint32_t GetTagType() const { return m_block.TagType; }
    // A change resets every other setting to the tag type's default. An unknown type is taken as EPC class 1.
    void SetTagType(uint32_t tagType, const PrinterModel& model);

    [[nodiscard]] uint16_t GetModeWord() const { return m_block.Mode; }
    void SetModeWord(uint16_t mode) { m_block.Mode = mode; }

    [[nodiscard]] bool IsWriteProtected() const { return m_block.WriteProtected != 0; }
    void SetWriteProtected(bool on) { m_block.WriteProtected = on; }

    [[nodiscard]] uint16_t GetStartBlock() const { return m_block.StartBlock; }
    void SetStartBlock(uint16_t block) { m_block.StartBlock = block; }
    void ResetStartBlock(const PrinterModel& model);
    // The range of the start block. A maximum of 0 means that there is none.
    [[nodiscard]] uint16_t GetBlockMinimum(const PrinterModel& model) const;
    [[nodiscard]] uint16_t GetBlockMaximum(const PrinterModel& model) const;

    // An RfidSegment bit.
    [[nodiscard]] uint16_t GetSegment() const { return m_block.Segment; }
    void SetSegment(uint16_t segment) { m_block.Segment = segment; }
    // Replaces a segment that the model lacks for the tag type.
    void FitSegment(const PrinterModel& model);

    // Whether the tag type is one whose variant and variant name mean anything.
    [[nodiscard]] bool HasVariants() const;
    [[nodiscard]] uint32_t GetVariantCode() const { return m_block.VariantCode; }
    // A change to a known variant, or to none, also sets the mode word.
    void SetVariantCode(uint32_t code);

    [[nodiscard]] OString GetVariantName() const;
    // Keeps at most 127 bytes of the narrow text.
    void SetVariantName(const OString& name);
    void ClearVariantName() { SetVariantName({}); }
    // Takes the name from the rendering library's list of variants. Returns true, with the name unchanged, when the
    // font's variant is NOT in it, which leaves the name to the user.
    bool LookUpVariantName(ByteSpan variantList);

private:
    void ResetForTagType(uint32_t tagType, const PrinterModel& model);
    void FitStartBlock(const PrinterModel& model);

    RfidBlock m_block{};
};
