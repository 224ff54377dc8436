// The readers of the options that belong to one symbology, or to a few alike. Each adds its bits to the record.
#pragma once

#include "model/barcode/barcode_capabilities.h"
#include "model/barcode/capability_reader.h"

// linear_options.cpp
void ReadCode39Options(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record);
void ReadCode93Options(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record);
void ReadCode128Options(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record);
void ReadCodabarOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record);
void ReadCheckDigitOption(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record);
void ReadUpcEanOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record);
void ReadSupplementalOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record);
void ReadTelepenOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record);

// matrix_options.cpp
void ReadDataMatrixOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record);
void ReadMaxiCodeOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record);
void ReadQRCodeOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record);
void ReadMicroQRCodeOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record);
void ReadAztecOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record);

// stacked_options.cpp
void ReadPDF417Options(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record);
void ReadMicroPDF417Options(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record);
void ReadCodablockOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record);
void ReadRSSOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record);
void ReadCompositeOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record);

// postal_options.cpp
void ReadJapanPostOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record);
void ReadPlanetOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record);
