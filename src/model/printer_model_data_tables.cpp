// PrinterModelData: finding the archives and tables of a model, and reading their keys.
#include "model/printer_model_data.h"

#include "services/module.h"
#include "services/resource_cache.h"
#include "services/resource_file.h"

#include <utility>

namespace {

// The groups that are not named by the Model table. Any other word is looked up there.
constexpr std::pair<const char*, ModelDataGroup> kGroupsOutsideModelTable[] = {
    {"Driver", ModelDataGroup::Driver},
    {"Manufacturer", ModelDataGroup::Manufacturer},
    {"Model", ModelDataGroup::Model},
    {"Encodings", ModelDataGroup::Encodings},
};

OString ArchivePath(const OString& editionCode, const OString& name)
{
    // Edition "cv" and name "nor" give "cv#nor.ddz" in the driver directory.
    return GetDriverDirectory() + "\\" + editionCode + "#" + name + ".ddz";
}

}  // namespace

OResourceFile& PrinterModelData::OpenArchives()
{
    // A set pointer means that m_tables has its archive too, which is why each selection starts by
    // calling this.
    if (!m_archives) {
        // The base archive comes first, and so hides an entry of the same name in the model's.
        const OString paths = ArchivePath(GetEditionCode(), "base") + ";" + ArchivePath(GetEditionCode(), m_modelCode);
        m_archives = &OResourceCache::Instance().GetResourceFile(paths);
        m_tables.SetArchive(m_archives);
    }
    return *m_archives;
}

void PrinterModelData::SelectGroup(ModelDataGroup group)
{
    OpenArchives();
    // FindLocation follows links by selecting other tables on its way. It has finished before
    // SplitKey runs, so the requested table is the one left current.
    m_tables.SplitKey(FindLocation(group));
}

void PrinterModelData::SelectTable(const OString& name)
{
    OpenArchives();
    // A colon marks a complete location, which is used as it stands, with no look at the
    // registry's table settings.
    if (name.Contains(":")) {
        m_tables.SplitKey(name);
        return;
    }
    for (const auto& [word, group] : kGroupsOutsideModelTable) {
        if (name.EqualsNoCase(word)) {
            SelectGroup(group);
            return;
        }
    }
    // Words such as "Font" end up here, as does any key of the Model table that names another
    // table.
    m_tables.SplitKey(ResolveTableNameIn(ModelDataGroup::Model, name));
}

OString PrinterModelData::FindLocation(ModelDataGroup group)
{
    using enum ModelDataGroup;
    // Recursive through ResolveTableNameIn: Encodings needs Font, Font needs Model, and Model
    // needs Driver. The chain ends at Driver, whose location is made from the model name without a
    // lookup. A new group must not lead back to itself.
    switch (group) {
    case Driver: return "Driver:" + m_modelName;
    case Manufacturer: return ResolveTableNameIn(Driver, "Manufacturer");
    case Model:
        // Kept because the other tables are reached through this one. An empty result is not
        // remembered as found, so the next call tries again.
        if (m_modelLocation.IsEmpty())
            m_modelLocation = ResolveTableNameIn(Driver, "Model");
        return m_modelLocation;
    case BarCode: return ResolveTableNameIn(Model, "BarCode");
    case Encodings: return ResolveTableNameIn(Font, "Encodings");
    case Drawing: return ResolveTableNameIn(Model, "Drawing");
    case Features: return ResolveTableNameIn(Model, "Features");
    case Font: return ResolveTableNameIn(Model, "Font");
    case Method: return ResolveTableNameIn(Model, "Method");
    case Rfid: return ResolveTableNameIn(Model, "RFID");
    case CustomData: return ResolveTableNameIn(Model, "~CustomData");
    }
    return {};
}

OString PrinterModelData::ResolveTableNameIn(ModelDataGroup group, const OString& groupWord)
{
    // Leaves the group's table current, not the table whose name is returned; the caller still has
    // to select that one.
    SelectGroup(group);
    return ResolveTableName(groupWord);
}

OString PrinterModelData::ResolveTableName(const OString& groupWord) const
{
    // The setting holds just the section: "Special" for the word "Font" gives "Font:Special".
    // Without it the table's own value is returned, already a full location, so the right table
    // must be current before the call.
    const OString section = m_registry.GetString(ORegistry::PathBelow("Settings:Table", {groupWord}));
    return section.IsEmpty() ? GetValue(groupWord) : groupWord + ":" + section;
}

OString PrinterModelData::ChooseKey(const OString& key) const
{
    // Key "Font" and suffix "(CV)" make "Font(CV)".
    const OString editionKey = key + m_editionSuffix;
    return m_tables.HasValue(editionKey) ? editionKey : key;
}

OString PrinterModelData::GetValue(const OString& key, const OString& defaultValue) const
{
    return m_tables.GetRawValue(ChooseKey(key), defaultValue);
}

OStringArray PrinterModelData::GetList(const OString& key) const
{
    return m_tables.GetList(ChooseKey(key));
}

bool PrinterModelData::GetBool(const OString& key, bool defaultValue) const
{
    return m_tables.GetBool(ChooseKey(key), defaultValue);
}

int PrinterModelData::GetInt(const OString& key, int defaultValue) const
{
    return m_tables.GetInt(ChooseKey(key), defaultValue);
}

bool PrinterModelData::ListContains(const OString& key, const OString& item) const
{
    return m_tables.ListContains(ChooseKey(key), item);
}

uint32_t PrinterModelData::GetListBits(const OString& key, WordTable table) const
{
    return BitsOfWords(GetList(key), table, WordMatch::IgnoreCase);
}

uint32_t PrinterModelData::GetFlagBits(WordTable keys) const
{
    uint32_t bits = 0;
    // Each word is looked up as a key of its own, so an edition can override a single flag. An
    // absent key adds no bits.
    for (const WordBits& key : keys)
        bits |= BitsIf(GetBool(key.Word), key.Bits);
    return bits;
}

OStringArray PrinterModelData::GetKeys() const
{
    return m_tables.GetSection().GetKeys();
}

OString PrinterModelData::GetFontEncodings(const OString& fontName)
{
    const OString cachePath = ORegistry::PathBelow("MODEL:FontEncodings", {fontName});
    // Tests that the value exists, not that it has content, so a cached empty text is also an
    // answer and spares the lookup.
    if (m_registry.QueryValueInfo(cachePath))
        return m_registry.GetString(cachePath);

    SelectGroup(ModelDataGroup::Encodings);
    OString encodings = GetValue(fontName);
    m_registry.SetString(cachePath, encodings);
    return encodings;
}
