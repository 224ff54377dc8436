// The data font that carries one number. It has no stored form: a list only copies it.
#pragma once

#include "fonts/datafonts/data_font.h"

#include <cstdint>
#include <memory>

class DataFont_Utility final : public DataFont {
public:
    DataFont_Utility() : DataFont(DataFontKind::Utility) {}

    [[nodiscard]] std::unique_ptr<DataFont> Clone() const override { return std::make_unique<DataFont_Utility>(*this); }
    [[nodiscard]] Bytes GetRecord() const override { return {}; }
    [[nodiscard]] bool ReadRecord(ByteSpan) override { return false; }

    uint32_t Value = 0;
};
