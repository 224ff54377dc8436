// Two small records that describe the driver build and the maker of the model. Their texts are narrow and NUL-padded.
#pragma once

#include <cstdint>

// Values of DriverInfo::stockKind.
namespace StockKind {
constexpr uint16_t kSheetFed = 0x4000;
constexpr uint16_t kRollFed = 0x8000;
}  // namespace StockKind

enum class PrintTechnology : uint16_t { Other, Impact, Laser, InkJet, DyeSublimation };

struct DriverInfo {
    uint16_t size;
    uint16_t versionMajor, versionMinor;          // the driver version of the public device mode
    uint16_t infoMajor, infoMinor, infoRevision;  // the version in the driver information report
    char modelCode[4];
    uint16_t stockKind;
    PrintTechnology technology;
    uint32_t reserved;
};
static_assert(sizeof(DriverInfo) == 24);

struct ManufacturerInfo {
    uint16_t size;
    char companyName[38];       // from the model data
    char manufacturerName[32];  // the firm that this edition of the driver is built for
    char editionCode[6];
};
static_assert(sizeof(ManufacturerInfo) == 78);
