// Asks the common controls and the theme library about visual styles.
#include "toolkit/visual_style.h"

#include "platform/shell.h"
#include "platform/themes.h"
#include "services/system_library.h"

namespace {

constexpr const wchar_t* kThemeLibrary = L"uxtheme.dll";
constexpr DWORD kFirstThemedControlsVersion = 6;

// Calls an export of the library; answers 0 or null when either is missing.
template <typename Function, typename... Arguments>
auto Call(const UniqueModule& library, const char* name, Arguments... arguments)
{
    auto* function = library ? FindExport<Function>(library.Get(), name) : nullptr;
    return function ? function(arguments...) : decltype(function(arguments...)){};
}

DWORD GetCommonControlsVersion()
{
    const UniqueModule library(LoadSystemLibrary(L"comctl32.dll"));
    DLLVERSIONINFO version{.cbSize = sizeof version};
    return SUCCEEDED(Call<HRESULT CALLBACK(DLLVERSIONINFO*)>(library, "DllGetVersion", &version))
               ? version.dwMajorVersion
               : 0;
}

}  // namespace

bool IsVisualStyleActive()
{
    if (GetCommonControlsVersion() < kFirstThemedControlsVersion)
        return false;
    const UniqueModule library(LoadSystemLibrary(kThemeLibrary));
    return Call<decltype(IsAppThemed)>(library, "IsAppThemed") &&
           Call<decltype(IsThemeActive)>(library, "IsThemeActive");
}

UTheme::UTheme(HWND window, const wchar_t* themeClass)
    : m_window(window), m_library(LoadSystemLibrary(kThemeLibrary)),
      m_theme(Call<decltype(OpenThemeData)>(m_library, "OpenThemeData", window, themeClass))
{}

UTheme::~UTheme()
{
    if (m_theme)
        Call<decltype(CloseThemeData)>(m_library, "CloseThemeData", m_theme);
}

void UTheme::DrawParentBackground(HDC dc, const RECT& area) const
{
    RECT parentArea = area;
    Call<decltype(DrawThemeParentBackground)>(m_library, "DrawThemeParentBackground", m_window, dc, &parentArea);
}

void UTheme::DrawEdge(HDC dc, int part, int state, const RECT& area, UINT edge, UINT flags) const
{
    Call<decltype(DrawThemeEdge)>(m_library, "DrawThemeEdge", m_theme, dc, part, state, &area, edge, flags, nullptr);
}

void UTheme::DrawBackground(HDC dc, int part, int state, const RECT& area) const
{
    Call<decltype(DrawThemeBackground)>(m_library, "DrawThemeBackground", m_theme, dc, part, state, &area, nullptr);
}
