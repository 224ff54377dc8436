// Reads the keys of one symbology from the BarCode table of a model.
#include "model/barcode/capability_reader.h"

#include "model/printer_model_data.h"

BarCodeCapabilityReader::BarCodeCapabilityReader(const PrinterModelData& data, BarCodeSymbology symbology,
                                                 const OString& name)
    : m_data(data), m_symbology(symbology), m_name(name)
{}

OString BarCodeCapabilityReader::GetFontsPrefix() const
{
    return m_data.GetCapabilities().FontsPrefix;
}

bool BarCodeCapabilityReader::IsSupported() const
{
    return m_data.GetBool(m_name);
}

bool BarCodeCapabilityReader::GetBool(const char* word) const
{
    return m_data.GetBool(MakeDottedPropertyKey(word));
}

int BarCodeCapabilityReader::GetInt(const char* word, int defaultValue) const
{
    return m_data.GetInt(MakeDottedPropertyKey(word), defaultValue);
}

OString BarCodeCapabilityReader::GetValue(const char* word) const
{
    return m_data.GetValue(MakeDottedPropertyKey(word));
}

OStringArray BarCodeCapabilityReader::GetList(const char* word) const
{
    return m_data.GetList(MakeDottedPropertyKey(word));
}

bool BarCodeCapabilityReader::ListContains(const char* word, const char* item) const
{
    return m_data.ListContains(MakeDottedPropertyKey(word), item);
}

uint32_t BarCodeCapabilityReader::FlagBits(const char* word, uint32_t bits) const
{
    return BitsIf(GetBool(word), bits);
}

uint32_t BarCodeCapabilityReader::ListBits(const char* word, WordTable table) const
{
    return BitsOfWords(GetList(word), table, WordMatch::Exact);
}

uint32_t BarCodeCapabilityReader::ListBits(const char* word, const char* item, uint32_t bits) const
{
    return BitsIf(GetList(word).Contains(item), bits);
}

OString BarCodeCapabilityReader::MakeDottedPropertyKey(const char* word) const
{
    return m_name + "." + word;
}
