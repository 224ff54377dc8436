// The search of a locale's sources, and the user's regional settings.
#include "toolkit/locale.h"

#include "services/system_version.h"
#include "toolkit/dialog_template.h"

#include <utility>

namespace {

constexpr unsigned kStringsPerBlock = 16;

// The longest regional settings, with their terminators.
constexpr int kFlagCapacity = 2;
constexpr int kSeparatorCapacity = 4;

ByteSpan ReadResource(ULocaleSource& source, const wchar_t* type, const wchar_t* name)
{
    const auto* data = static_cast<const uint8_t*>(source.GetResourceData(type, name));
    return data ? ByteSpan(data, source.GetResourceSize(type, name)) : ByteSpan();
}

// A block of a string table holds 16 entries, each a 16-bit length and that many UTF-16 units.
OString ReadBlockEntry(ByteSpan block, unsigned entry)
{
    ByteReader reader(block);
    ByteSpan text;
    for (unsigned i = 0; i <= entry; ++i)
        text = reader.ReadBytes(reader.Read<uint16_t>() * sizeof(wchar_t));
    return std::wstring_view(reinterpret_cast<const wchar_t*>(text.data()), text.size() / sizeof(wchar_t));
}

const OString& ReadRegionalSetting(OString& cached, LCTYPE type, int capacity)
{
    if (cached.IsEmpty())
        GetLocaleInfoW(LOCALE_USER_DEFAULT, type, cached.GetWideBuffer(capacity), capacity);
    return cached;
}

OString GetDialogFaceName()
{
    constexpr unsigned kFirstVersionWithShellFont = 5;
    if (OSystemVersion::Query().MajorVersion >= kFirstVersionWithShellFont)
        return L"MS Shell Dlg";
    LOGFONTW font{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    return font.lfFaceName;
}

}  // namespace

ULocale::~ULocale()
{
    RemoveAllSources();
}

MeasurementSystem ULocale::GetMeasurementSystem()
{
    const bool unitedStates = ReadRegionalSetting(m_measurement, LOCALE_IMEASURE, kFlagCapacity) == L"1";
    return unitedStates ? MeasurementSystem::Inches : MeasurementSystem::Millimetres;
}

bool ULocale::UsesLeadingZero()
{
    return ReadRegionalSetting(m_leadingZero, LOCALE_ILZERO, kFlagCapacity) == L"1";
}

OString ULocale::GetDecimalSeparator()
{
    return ReadRegionalSetting(m_decimalSeparator, LOCALE_SDECIMAL, kSeparatorCapacity);
}

OString ULocale::GetThousandSeparator()
{
    return ReadRegionalSetting(m_thousandSeparator, LOCALE_STHOUSAND, kSeparatorCapacity);
}

void ULocale::AddSource(std::unique_ptr<ULocaleSource> source)
{
    m_sources.push_back(std::move(source));
}

OString ULocale::LoadString(unsigned id)
{
    EnsureLoaded();
    const wchar_t* block = MAKEINTRESOURCEW(id / kStringsPerBlock + 1);
    for (const auto& source : m_sources) {
        OString text = ReadBlockEntry(ReadResource(*source, RT_STRING, block), id % kStringsPerBlock);
        if (!text.IsEmpty())
            return text;
    }
    return {};
}

const DLGTEMPLATE* ULocale::LoadDialogTemplate(const OString& name, unsigned* size)
{
    auto cached = m_templates.find(name);
    if (cached == m_templates.end()) {
        Bytes prepared = ToBytes(FindResourceBytes(RT_DIALOG, name.WideStr()));
        if (prepared.empty())
            return nullptr;
        FixDialogTemplate(prepared, GetDialogFaceName().WideView());
        cached = m_templates.emplace(name, std::move(prepared)).first;
    }
    if (size)
        *size = static_cast<unsigned>(cached->second.size());
    return reinterpret_cast<const DLGTEMPLATE*>(cached->second.data());
}

HMENU ULocale::LoadMenu(const OString& name)
{
    const ByteSpan menu = FindResourceBytes(RT_MENU, name.WideStr());
    return menu.empty() ? nullptr : LoadMenuIndirectW(menu.data());
}

HICON ULocale::LoadIcon(unsigned id)
{
    EnsureLoaded();
    for (const auto& source : m_sources) {
        if (const HANDLE icon = source->LoadHandle(ULocaleSource::HandleKind::Icon, MAKEINTRESOURCEW(id)))
            return static_cast<HICON>(icon);
    }
    return nullptr;
}

ByteSpan ULocale::FindResourceBytes(const wchar_t* type, const wchar_t* name)
{
    EnsureLoaded();
    for (const auto& source : m_sources) {
        if (const ByteSpan bytes = ReadResource(*source, type, name); !bytes.empty())
            return bytes;
    }
    return {};
}

void ULocale::RemoveAllSources()
{
    m_templates.clear();
    m_sources.clear();
}
