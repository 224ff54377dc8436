// PrinterModelData: binding to a printer, and loading its records through the process-wide storage.
#include "model/printer_model_data.h"

#include "foundation/byte_reader.h"
#include "foundation/lock.h"
#include "model/model_data_storage.h"
#include "model/record_text.h"

// Ties an object to one printer and fetches that printer's records, building them only when the
// process-wide storage has none. Attach must come first, since it supplies the registry and the
// printer name that begins every storage key. Load then refreshes the core block, and the other
// records are filled in on their first request. All of them pass through ModelRecordCache.
void PrinterModelData::Attach(const OString& printerName, const OString& modelName, const OString& modelCode,
                              const OString& editionCode)
{
    m_printerName = printerName;
    m_modelName = modelName;
    CopyRecordText(m_modelCode, modelCode);
    // With edition "cv" this is "ocv", which together with the terminator fills the four
    // characters; GetEditionCode skips the "o".
    CopyRecordText(m_oemCode, "o" + editionCode);
    m_editionSuffix = ("(" + editionCode + ")").MakeUpper();
    m_registry.Attach(printerName);
}

template <typename Block>
Block PrinterModelData::ModelRecordCache(const char* keySuffix, Builder<Block> build)
{
    PrinterModelDataStorage& storage = PrinterModelDataStorage::Instance();
    const OString key = m_printerName + keySuffix;

    // Held from the search to the store, so that two threads do not build the same block. Load
    // already holds this lock when it calls here, so the same thread must be able to take it
    // twice.
    const OScopedLock lock(storage.GetLock());
    if (const std::optional<Bytes> stored = storage.Find(key))
        return ByteReader(*stored).Read<Block>();

    const Block block = (this->*build)();
    if (m_caching)
        storage.SetAt(key, AsBytes(block));
    return block;
}

void PrinterModelData::Load()
{
    PrinterModelDataStorage& storage = PrinterModelDataStorage::Instance();
    const uint32_t stamp = m_registry.GetDWord(kModelSynchronizationPath, 0);

    const OScopedLock lock(storage.GetLock());
    storage.Synchronize(stamp);
    m_caching = m_registry.GetBool("Settings:Cache Model Data", true);
    if (!m_caching)
        storage.Clear();

    // Forgotten before the build, so that the Model table is resolved again from the current
    // settings.
    m_modelLocation.Empty();
    m_capabilities = ModelRecordCache(":PrinterModelData", &PrinterModelData::Build);
}

const DriverInfo& PrinterModelData::LoadDriverInfo()
{
    if (!m_driverInfo)
        m_driverInfo = ModelRecordCache(":DriverInfo", &PrinterModelData::BuildDriverInfo);
    return *m_driverInfo;
}

const ManufacturerInfo& PrinterModelData::LoadManufacturerInfo()
{
    if (!m_manufacturerInfo)
        m_manufacturerInfo = ModelRecordCache(":ManufacturerInfo", &PrinterModelData::BuildManufacturerInfo);
    return *m_manufacturerInfo;
}

const CapabilitiesData& PrinterModelData::LoadCapabilitiesData()
{
    if (!m_capabilitiesData)
        m_capabilitiesData = ModelRecordCache(":CapabilitiesData", &PrinterModelData::BuildCapabilitiesData);
    return *m_capabilitiesData;
}

const RFIDCapabilities& PrinterModelData::LoadRfidCapabilities()
{
    if (!m_rfidCapabilities)
        m_rfidCapabilities = ModelRecordCache(":RFIDCapabilities", &PrinterModelData::BuildRfidCapabilities);
    return *m_rfidCapabilities;
}
