// The model data of one printer: the tables in its archives, and the capability records that are built from them.
#pragma once

#include "foundation/data_set.h"
#include "foundation/string.h"
#include "foundation/string_array.h"
#include "model/capabilities_data.h"
#include "model/driver_info.h"
#include "model/model_capabilities.h"
#include "model/rfid_capabilities.h"
#include "model/word_table.h"
#include "settings/printer_registry.h"

#include <array>
#include <cstdint>
#include <optional>

class OResourceFile;

// The kinds of table. The Driver table names the Manufacturer and Model tables, the Font table names the Encodings
// table, and the Model table names all others.
enum class ModelDataGroup {
    Driver,
    Manufacturer,
    Model,
    BarCode,
    Encodings,
    Drawing,
    Features,
    Font,
    Method,
    Rfid,
    CustomData,
};

// Changed whenever the blocks cached for a printer become stale, in whatever process.
inline constexpr char kModelSynchronizationPath[] = "MODEL:Synchronization";

// Owned by a PrinterModel and used by one thread at a time. Nothing here reports an error: a missing or damaged
// archive, table or key gives the default.
class PrinterModelData {
public:
    PrinterModelData() = default;
    PrinterModelData(const PrinterModelData&) = delete;
    PrinterModelData& operator=(const PrinterModelData&) = delete;

    // Identity

    // Binds the record to a printer and attaches its registry; Load comes next. The model name is the name of the
    // printer's driver; the two codes are the lower-case family and edition codes of the printer's information.
    void Attach(const OString& printerName, const OString& modelName, const OString& modelCode,
                const OString& editionCode);

    [[nodiscard]] const OString& GetPrinterName() const { return m_printerName; }
    [[nodiscard]] const OString& GetModelName() const { return m_modelName; }
    [[nodiscard]] const char* GetModelCode() const { return m_modelCode; }      // "nor"
    [[nodiscard]] const char* GetOemCode() const { return m_oemCode; }          // "ocv"
    [[nodiscard]] const char* GetEditionCode() const { return m_oemCode + 1; }  // "cv"
    [[nodiscard]] PrinterRegistry& GetPrinterRegistry() { return m_registry; }

    // Records

    // Takes the core block from the process-wide storage, or builds it. Empties the storage first when the printer's
    // synchronization stamp has changed or its "Settings:Cache Model Data" is off.
    void Load();

    // The core block as of the last Load.
    [[nodiscard]] const ModelCapabilities& GetCapabilities() const { return m_capabilities; }

    // Each takes its record from the storage, or builds it, on the first call. The record then stays as it is for the
    // life of this object. When building throws nothing is kept, and the next call builds again.
    [[nodiscard]] const DriverInfo& LoadDriverInfo();
    [[nodiscard]] const ManufacturerInfo& LoadManufacturerInfo();
    [[nodiscard]] const CapabilitiesData& LoadCapabilitiesData();
    [[nodiscard]] const RFIDCapabilities& LoadRfidCapabilities();

    // Tables

    // The edition's base archive and the model's archive as one set, opened on first use. The process-wide archive
    // cache owns it.
    OResourceFile& OpenArchives();

    // Makes a group's table the current one.
    void SelectGroup(ModelDataGroup group);

    // Makes a table current by its location ("FontGroup:Standard"), by a group's word ("Font"), or by any other key of
    // the Model table that names one.
    void SelectTable(const OString& name);

    // False when the model data gives no name for the table selected last. Lookups then find only the "[.default]"
    // keys of the file that was current before.
    [[nodiscard]] bool IsCurrentTableNamed() const { return !m_tables.GetSectionName().IsEmpty(); }

    // The location of a group's table: the printer's "Settings:Table/" + word when that is set, else the value of the
    // word in the current table.
    [[nodiscard]] OString ResolveTableName(const OString& groupWord) const;

    // Lookups in the current table. Each reads the edition's own key, "Key(CV)", when that is not empty, else "Key".

    // The default stands in for an absent key only; an empty value gives the empty text.
    [[nodiscard]] OString GetValue(const OString& key, const OString& defaultValue = {}) const;
    // The value split at every comma, untrimmed.
    [[nodiscard]] OStringArray GetList(const OString& key) const;
    [[nodiscard]] bool GetBool(const OString& key, bool defaultValue = false) const;
    [[nodiscard]] int GetInt(const OString& key, int defaultValue = 0) const;
    // Ignores ASCII letter case.
    [[nodiscard]] bool ListContains(const OString& key, const OString& item) const;
    // The bits of those words of the table that the list contains, ignoring ASCII letter case.
    [[nodiscard]] uint32_t GetListBits(const OString& key, WordTable table) const;
    // The bits of those words of the table that are keys with a true value.
    [[nodiscard]] uint32_t GetFlagBits(WordTable keys) const;
    // All keys of the current table, in the order of its property set.
    [[nodiscard]] OStringArray GetKeys() const;

    // The value of a key of the Encodings table, cached in the printer's "MODEL:FontEncodings/". Selects that table
    // when the value is not cached yet.
    [[nodiscard]] OString GetFontEncodings(const OString& fontName);

private:
    [[nodiscard]] OString FindLocation(ModelDataGroup group);
    [[nodiscard]] OString ResolveTableNameIn(ModelDataGroup group, const OString& groupWord);
    [[nodiscard]] OString ChooseKey(const OString& key) const;

    template <typename Block>
    using Builder = Block (PrinterModelData::*)();
    // The printer's block of a kind from the process-wide storage, or built under the storage's lock and, while
    // caching is on, stored there.
    template <typename Block>
    [[nodiscard]] Block ModelRecordCache(const char* keySuffix, Builder<Block> build);

    // The builders run under the storage's lock.
    [[nodiscard]] ModelCapabilities Build();
    [[nodiscard]] DriverInfo BuildDriverInfo();
    [[nodiscard]] ManufacturerInfo BuildManufacturerInfo();
    [[nodiscard]] CapabilitiesData BuildCapabilitiesData();
    [[nodiscard]] std::array<DefaultFontCaps, kDefaultFontCount> BuildDefaultFonts();
    [[nodiscard]] RFIDCapabilities BuildRfidCapabilities();

    OString m_printerName;
    OString m_modelName;
    char m_modelCode[4] = {};
    char m_oemCode[4] = {};
    OString m_editionSuffix;
    PrinterRegistry m_registry;

    OResourceFile* m_archives = nullptr;
    ODataSet m_tables;
    OString m_modelLocation;  // kept once found, until the next Load

    bool m_caching = true;
    ModelCapabilities m_capabilities{};
    std::optional<DriverInfo> m_driverInfo;
    std::optional<ManufacturerInfo> m_manufacturerInfo;
    std::optional<CapabilitiesData> m_capabilitiesData;
    std::optional<RFIDCapabilities> m_rfidCapabilities;
};
