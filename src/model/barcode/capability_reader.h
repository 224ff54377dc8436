// Reads the keys of one symbology from the BarCode table of a model.
#pragma once

#include "foundation/string.h"
#include "foundation/string_array.h"
#include "model/barcode/barcode_capabilities.h"
#include "model/word_table.h"

#include <cstdint>

class PrinterModelData;

// The BarCode table must be the current one. Keys are given by their word alone: "Encoding" for "Code128.Encoding".
class BarCodeCapabilityReader {
public:
    BarCodeCapabilityReader(const PrinterModelData& data, BarCodeSymbology symbology, const OString& name);

    [[nodiscard]] BarCodeSymbology GetSymbology() const { return m_symbology; }
    [[nodiscard]] OString GetFontsPrefix() const;

    // The boolean key that is the symbology's bare name.
    [[nodiscard]] bool IsSupported() const;

    [[nodiscard]] bool GetBool(const char* word) const;
    [[nodiscard]] int GetInt(const char* word, int defaultValue) const;
    [[nodiscard]] OString GetValue(const char* word) const;
    [[nodiscard]] OStringArray GetList(const char* word) const;
    // The one list lookup that ignores letter case.
    [[nodiscard]] bool ListContains(const char* word, const char* item) const;

    // The bits, when the boolean key is true.
    [[nodiscard]] uint32_t FlagBits(const char* word, uint32_t bits) const;
    // The bits of the table's words that the list holds. Letter case matters; existing model data relies on that.
    [[nodiscard]] uint32_t ListBits(const char* word, WordTable table) const;
    [[nodiscard]] uint32_t ListBits(const char* word, const char* item, uint32_t bits) const;

private:
    [[nodiscard]] OString MakeDottedPropertyKey(const char* word) const;

    const PrinterModelData& m_data;
    BarCodeSymbology m_symbology;
    OString m_name;
};
