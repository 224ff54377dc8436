// A model's groups of resident fonts, and the kinds of font that a user may add.
#include "model/printer_model.h"

#include "model/printer_model_data.h"
#include "model/restricted_methods.h"

namespace {

constexpr char kExpansionFontsPath[] = "Settings:Expansion Fonts";
constexpr char kExcludedFontsPath[] = "Settings:Excluded Fonts";
constexpr char kCachedGroupsPath[] = "MODEL:Font Groups";
constexpr char kCachedGroupsKey[] = "MODEL:FontGroup";

// The values of a cached group. All but the first are also the keys of the group's table.
constexpr char kCachedFonts[] = "Fonts";
constexpr char kScaleToResolution[] = "Bitmap.ScaleToResolution";
constexpr char kEncodingClass[] = "Encoding.Class";
constexpr char kRestrictedMethods[] = "RestrictedMethods";

constexpr char kFontGroupFile[] = "FontGroup:";

OStringArray ReadList(const ORegistry& registry, const OString& path)
{
    OStringArray list;
    registry.GetStringArray(path, list);
    return list;
}

// "FontGroup:Standard.pfg" and "Standard" name the same group.
OStringArray ToBareGroupNames(OStringArray groups)
{
    for (OString& group : groups) {
        group.Replace(kFontGroupFile, {});
        group.Replace(".pfg", {});
    }
    return groups;
}

// The key that caches a group, below the printer's model key. None for a name that a key cannot have: the registry
// takes a backslash for a separator, so that "Card1\" would read the cache of "Card1".
std::optional<PrinterRegistry> OpenGroupCache(const PrinterRegistry& printer, const OString& group)
{
    if (group.Find(L'\\') != kNotFound)
        return std::nullopt;
    PrinterRegistry cache = printer;
    cache.SetBasePath(ORegistry::PathBelow(kCachedGroupsKey, {group}));
    return cache;
}

std::optional<FontGroupInfo> ReadCachedGroup(const ORegistry& cache)
{
    FontGroupInfo group;
    if (!cache.GetStringArray(kCachedFonts, group.Fonts))
        return std::nullopt;
    group.ScaleToResolution = cache.GetBool(kScaleToResolution, false);
    group.EncodingClass = cache.GetString(kEncodingClass);
    group.RestrictedMethods = PrinterModel::GetRestrictedMethods(ReadList(cache, kRestrictedMethods));
    return group;
}

void CacheGroup(const ORegistry& cache, const FontGroupInfo& group, const OStringArray& restrictedMethods)
{
    cache.SetBool(kScaleToResolution, group.ScaleToResolution);
    if (!group.EncodingClass.IsEmpty())
        cache.SetString(kEncodingClass, group.EncodingClass);
    if (!restrictedMethods.IsEmpty())
        cache.SetStringArray(kRestrictedMethods, restrictedMethods);
    // Last, because other processes take the group as complete once this value exists.
    cache.SetStringArray(kCachedFonts, group.Fonts);
}

// Nothing when the option is not given; a text that is no flag means false.
std::optional<bool> ReadFontOptionFlag(const PrinterModel& model, const char* key)
{
    if (model.GetString(kFontTable, key).IsEmpty())
        return std::nullopt;
    return model.GetBool(kFontTable, key, false);
}

// Selects the table that a key of the current one names. False when it names none.
bool FollowLink(PrinterModelData& data, const OString& key)
{
    const OString table = data.GetValue(key);
    if (table.IsEmpty())
        return false;
    data.SelectTable(table);
    return data.IsCurrentTableNamed();
}

// A provider's table has a key for each font, which names the table of that font's attributes.
bool SelectProvider(PrinterModelData& data, const OString& provider)
{
    data.SelectGroup(ModelDataGroup::Font);
    return FollowLink(data, "~FontOptions." + provider);
}

}  // namespace

OStringArray PrinterModel::GetFontGroups() const
{
    OStringArray groups;
    if (GetPrinterRegistry().GetStringArray(kCachedGroupsPath, groups))
        return groups;

    groups = ToBareGroupNames(GetStringArray(kFontTable, "Fonts"));
    groups.Append(ToBareGroupNames(GetExpansionFonts()));
    const OStringArray excluded = ToBareGroupNames(GetExcludedFonts());
    groups.RemoveIf([&excluded](const OString& group) { return excluded.Contains(group, false); });

    GetPrinterRegistry().SetStringArray(kCachedGroupsPath, groups);
    return groups;
}

bool PrinterModel::HasFontGroups() const
{
    return !GetFontGroups().IsEmpty();
}

std::optional<FontGroupInfo> PrinterModel::GetFontGroup(const OString& name) const
{
    const std::optional<PrinterRegistry> cache = OpenGroupCache(GetPrinterRegistry(), name);
    if (std::optional<FontGroupInfo> cached = cache ? ReadCachedGroup(*cache) : std::nullopt)
        return cached;

    m_data->SelectTable(kFontGroupFile + name);
    const OStringArray restrictedMethods = m_data->GetList(kRestrictedMethods);
    const FontGroupInfo group{
        .Fonts = m_data->GetList("Font"),
        .ScaleToResolution = m_data->GetBool(kScaleToResolution),
        .EncodingClass = m_data->GetValue(kEncodingClass),
        .RestrictedMethods = GetRestrictedMethods(restrictedMethods),
    };
    if (group.Fonts.IsEmpty())
        return std::nullopt;
    if (cache)
        CacheGroup(*cache, group, restrictedMethods);
    return group;
}

OStringArray PrinterModel::GetExpansionFonts() const
{
    return ReadList(GetPrinterRegistry(), kExpansionFontsPath);
}

OStringArray PrinterModel::GetExcludedFonts() const
{
    return ReadList(GetPrinterRegistry(), kExcludedFontsPath);
}

void PrinterModel::SetExpansionFonts(const OStringArray& groups)
{
    GetPrinterRegistry().SetStringArray(kExpansionFontsPath, groups);
    ResetModelRegistry();
    m_encodings.RemoveAll();
    m_characterSets.clear();
    BuildAvailableEncodings();
}

uint32_t PrinterModel::GetRestrictedMethods(const OStringArray& names)
{
    return BitsOfWords(names, kRestrictedMethodWords, WordMatch::IgnoreCase);
}

bool PrinterModel::AllowsCustomFonts() const
{
    return ReadFontOptionFlag(*this, "~FontOptions.Custom").value_or(CanDownloadFonts());
}

bool PrinterModel::AllowsCustomBitmapFonts() const
{
    return AllowsCustomFonts() && GetBool(kFontTable, "~FontOptions.Custom.Bitmap", true);
}

bool PrinterModel::AllowsCustomScalableFonts() const
{
    const bool scalesText = !(Capabilities().TextCapabilities & TextCapability::kNoScaling);
    return AllowsCustomFonts() && ReadFontOptionFlag(*this, "~FontOptions.Custom.Scalable").value_or(scalesText);
}

bool PrinterModel::AllowsPredefinedFonts() const
{
    return GetBool(kFontTable, "~FontOptions.Predefined", false);
}

OStringArray PrinterModel::GetFontProviders() const
{
    return GetStringArray(kFontTable, "~FontOptions.Providers");
}

OStringArray PrinterModel::GetFontOptionKeys(const OString& provider) const
{
    return SelectProvider(*m_data, provider) ? m_data->GetKeys() : OStringArray();
}

OString PrinterModel::GetFontOption(const OString& provider, const OString& font, const OString& attribute) const
{
    return SelectProvider(*m_data, provider) && FollowLink(*m_data, font) ? m_data->GetValue(attribute) : OString();
}

bool PrinterModel::UsesFontCommands() const
{
    return GetBool("Method", "PrinterCommand.Font", true);
}
