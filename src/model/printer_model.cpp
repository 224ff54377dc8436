// Making and resetting a printer model, its identity, and access to its model data.
#include "model/printer_model.h"

#include "foundation/class_factory.h"
#include "foundation/fixed_text.h"
#include "model/model_data_storage.h"
#include "model/printer_model_data.h"
#include "services/resource_file.h"

namespace {

// The tick count, unless earlier resets within the same tick have already used it: processes that saw one of their
// stamps would keep their stale blocks.
uint32_t NextSynchronizationStamp(uint32_t previous)
{
    // The limit separates resets in quick succession from an old stamp that merely exceeds the
    // tick count, which starts again with the system: previous 900000 and now 5000 differ by
    // 895000, so the result is 5000.
    constexpr uint32_t kMostResetsInOneTick = 64;
    const uint32_t now = GetTickCount();
    // The subtraction is unsigned. With now at 1000, a previous 1000 gives 1001 and then 1002; a
    // previous 400 wraps to a huge difference and gives 1000.
    return previous - now < kMostResetsInOneTick ? previous + 1 : now;
}

}  // namespace

std::unique_ptr<PrinterModel> PrinterModel::Create(const PrinterInfo& printer)
{
    std::unique_ptr<PrinterModel> model = ClassFactory::Create<PrinterModel>(printer.FamilyCode, "PrinterModel");
    if (!model)
        model = std::make_unique<PrinterModel>();
    // The factory and the fallback both yield an unbound model, so both are bound to the printer
    // here.
    model->Initialize(printer);
    return model;
}

PrinterModel::PrinterModel() : m_data(std::make_unique<PrinterModelData>()) {}

// Defined here because unique_ptr needs the complete PrinterModelData to delete it, and the header
// only declares that class.
PrinterModel::~PrinterModel() = default;

void PrinterModel::Initialize(const PrinterInfo& printer)
{
    m_data->Attach(printer.PrinterName, printer.DriverName, printer.FamilyCode, printer.EditionCode);
    // ResetModelRegistry loads again without attaching, so the binding made above has to outlast a
    // load.
    m_data->Load();
}

void PrinterModel::ResetModelRegistry()
{
    const PrinterRegistry& registry = GetPrinterRegistry();
    // Read before the delete, which covers the stamp's own path; read later, it would be 0 and a
    // stamp of the same tick could be issued twice. The writes below follow the delete for the
    // same reason.
    const uint32_t previousStamp = registry.GetDWord(kModelSynchronizationPath, 0);
    registry.Delete("MODEL:", true);
    registry.SetDWord(kModelSynchronizationPath, NextSynchronizationStamp(previousStamp));
    registry.SetBool("MODEL:Screen Font Mapping", false);

    // The new stamp tells other processes. This one does not depend on it, since the write may have failed.
    PrinterModelDataStorage::Instance().Clear();
    // Has to come after the clear, or the load could pick up blocks built before the reset.
    m_data->Load();
}

void PrinterModel::GetFamilyOptions(FamilyOptions&) const {}

const PrinterRegistry& PrinterModel::GetPrinterRegistry() const
{
    return m_data->GetPrinterRegistry();
}

const OString& PrinterModel::GetPrinterName() const
{
    return m_data->GetPrinterName();
}

const OString& PrinterModel::GetModelName() const
{
    return m_data->GetModelName();
}

const char* PrinterModel::GetModelCode() const
{
    return m_data->GetModelCode();
}

const char* PrinterModel::GetOemCode() const
{
    return m_data->GetOemCode();
}

// The record keeps its names in fixed char arrays, so the string is built on each call and
// returned by value.
OString PrinterModel::GetCompanyName() const
{
    return TextOfField(Capabilities().CompanyName);
}

OString PrinterModel::GetProductName() const
{
    return TextOfField(Capabilities().ProductName);
}

OString PrinterModel::GetFontsPrefix() const
{
    return TextOfField(Capabilities().FontsPrefix);
}

// Selecting a table changes state in m_data although the method is const. Keep the selection and
// the read together, here and in the four queries below, since another query in between would
// redirect the read.
OString PrinterModel::GetString(const OString& section, const OString& key, const OString& defaultValue) const
{
    m_data->SelectTable(section);
    return m_data->GetValue(key, defaultValue);
}

OStringArray PrinterModel::GetStringArray(const OString& section, const OString& key) const
{
    m_data->SelectTable(section);
    return m_data->GetList(key);
}

bool PrinterModel::GetBool(const OString& section, const OString& key, bool defaultValue) const
{
    m_data->SelectTable(section);
    return m_data->GetBool(key, defaultValue);
}

int PrinterModel::GetInt(const OString& section, const OString& key, int defaultValue) const
{
    m_data->SelectTable(section);
    return m_data->GetInt(key, defaultValue);
}

bool PrinterModel::GetList(const OString& section, const OString& key, const OString& word) const
{
    m_data->SelectTable(section);
    return m_data->ListContains(key, word);
}

OResourceFile* PrinterModel::GetResourceFile() const
{
    return &m_data->OpenArchives();
}

void PrinterModel::LoadOemData(ODataSet& oemData) const
{
    // Drops whatever the caller's data set held before. The archive is set ahead of the section,
    // whose name takes the edition code in capitals: "cv" selects "OEM:CV".
    oemData.Clear();
    oemData.SetArchive(GetResourceFile());
    oemData.SplitKey("OEM:" + OString(m_data->GetEditionCode()).MakeUpper());
}

bool PrinterModel::HasStandardAboutGraphic() const
{
    ODataSet oemData;
    LoadOemData(oemData);
    // True only if the edition names exactly this bitmap, letter case aside.
    return oemData.GetRawValue("About.Graphic.Corvane").EqualsNoCase("Corvane_Split-NoQL.bmp");
}
