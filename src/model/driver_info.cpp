// Builds the driver and manufacturer information of a model.
#include "model/driver_info.h"

#include "model/printer_model_data.h"
#include "model/record_text.h"

#include <string_view>
#include <utility>

namespace {

// In order of precedence, for a model that lists several.
constexpr std::pair<const char*, PrintTechnology> kTechnologies[] = {
    {"Laser", PrintTechnology::Laser},
    {"InkJet", PrintTechnology::InkJet},
    {"Impact", PrintTechnology::Impact},
    {"DyeSublimation", PrintTechnology::DyeSublimation},
};

constexpr char kDriverMaker[] = "Corvane";

// The printer makers that have an edition of their own, by edition code.
constexpr std::pair<std::string_view, const char*> kPrinterMakers[] = {
    {"nv", "Norvik"},
    {"os", "Ostrell Marking"},
    {"tl", "Tamberline"},
};

PrintTechnology ReadTechnology(const PrinterModelData& data)
{
    for (const auto& [word, technology] : kTechnologies) {
        if (data.ListContains("Technology", word))
            return technology;
    }
    return PrintTechnology::Other;
}

const char* ManufacturerOfEdition(std::string_view editionCode)
{
    for (const auto& [code, name] : kPrinterMakers) {
        if (code == editionCode)
            return name;
    }
    return kDriverMaker;
}

}  // namespace

DriverInfo PrinterModelData::BuildDriverInfo()
{
    SelectGroup(ModelDataGroup::Model);
    const bool rollFed = GetValue("Stock.Source", "Roll").Contains("Roll");

    DriverInfo info{
        .size = sizeof(DriverInfo),
        .versionMajor = 7,
        .versionMinor = 2,
        .infoMajor = 4,
        .infoMinor = 1,
        .infoRevision = 2,
        .stockKind = rollFed ? StockKind::kRollFed : StockKind::kSheetFed,
        .technology = ReadTechnology(*this),
    };
    CopyRecordText(info.modelCode, m_modelCode);
    return info;
}

ManufacturerInfo PrinterModelData::BuildManufacturerInfo()
{
    ManufacturerInfo info{.size = sizeof(ManufacturerInfo)};
    CopyRecordText(info.companyName, m_capabilities.CompanyName);
    CopyRecordText(info.manufacturerName, ManufacturerOfEdition(GetEditionCode()));
    CopyRecordText(info.editionCode, GetEditionCode());
    return info;
}
