// Creates a template's dialog and reads what the windows do not tell from the template itself.
#include "language/shown_template.h"

#include "common/text.h"
#include "foundation/byte_reader.h"

namespace {

#pragma pack(push, 2)
struct DialogHeader {
    WORD Version, Signature;
    DWORD HelpId, ExStyle, Style;
    WORD ControlCount;
    short X, Y, Width, Height;
};
struct FontNumbers {
    WORD Points, Weight;
    BYTE Italic, CharacterSet;
};
struct ControlHeader {
    DWORD HelpId, ExStyle, Style;
    short X, Y, Width, Height;
    int Id;
};
#pragma pack(pop)

constexpr WORD kOrdinalMark = 0xFFFF;
constexpr WORD kExtendedSignature = 0xFFFF;

UniqueModule OpenLibrary(const std::filesystem::path& library)
{
    UniqueModule module(LoadLibraryW(library.c_str()));
    Require(static_cast<bool>(module), "loading " + library.string());
    return module;
}

// Empty for an ordinal.
std::wstring ReadName(ByteReader& reader)
{
    std::wstring name;
    while (const auto character = reader.Read<wchar_t>()) {
        if (name.empty() && character == kOrdinalMark) {
            reader.Skip(sizeof(WORD));
            break;
        }
        name += character;
    }
    return name;
}

void SkipToControls(ByteReader& reader)
{
    ReadName(reader);  // menu
    ReadName(reader);  // class
    ReadName(reader);  // title
    reader.Skip(sizeof(FontNumbers));
    ReadName(reader);  // face
}

TemplateControl ReadControl(ByteReader& reader, HWND window)
{
    reader.Skip(-reader.Position() % sizeof(DWORD));
    const auto header = reader.Read<ControlHeader>();
    ReadName(reader);
    const std::wstring text = ReadName(reader);
    reader.Skip(reader.Read<WORD>());

    wchar_t className[MAX_PATH] = {};
    GetClassNameW(window, className, MAX_PATH);
    const ORect place(header.X, header.Y, header.X + header.Width, header.Y + header.Height);
    return {window, header.Id, header.Style, header.HelpId, place, CharUpperW(className), text};
}

// The driver's preview control becomes a grey box.
void RegisterControlClasses()
{
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_INTERNET_CLASSES};
    InitCommonControlsEx(&controls);
    LoadLibraryW(L"riched20.dll");
    const WNDCLASSW preview{.lpfnWndProc = DefWindowProcW,
                            .hInstance = GetModuleHandleW(nullptr),
                            .hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)),
                            .lpszClassName = L"prtbitmap"};
    RegisterClassW(&preview);
}

// So do the controls that their code would draw.
INT_PTR CALLBACK DrawPlaceholders(HWND, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_DRAWITEM)
        return FALSE;
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    return FillRect(item->hDC, &item->rcItem, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
}

}  // namespace

std::vector<std::wstring> ListTemplates(const std::filesystem::path& library)
{
    std::vector<std::wstring> keys;
    const ENUMRESNAMEPROCW add = [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list) -> BOOL {
        reinterpret_cast<std::vector<std::wstring>*>(list)->push_back(
            IS_INTRESOURCE(name) ? L'#' + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : name);
        return TRUE;
    };
    EnumResourceNamesW(OpenLibrary(library).Get(), RT_DIALOG, add, reinterpret_cast<LONG_PTR>(&keys));
    return keys;
}

ShownTemplate::ShownTemplate(const std::filesystem::path& library, const std::wstring& key)
{
    const UniqueModule module = OpenLibrary(library);
    const HRSRC resource = FindResourceW(module.Get(), key.c_str(), RT_DIALOG);
    Require(resource, "finding the template");
    const void* data = LockResource(LoadResource(module.Get(), resource));
    ByteReader reader({static_cast<const uint8_t*>(data), SizeofResource(module.Get(), resource)});

    const auto header = reader.Read<DialogHeader>();
    Require(header.Signature == kExtendedSignature && (header.Style & DS_SETFONT), "reading a DIALOGEX with a font");
    m_area = {0, 0, header.Width, header.Height};
    SkipToControls(reader);

    // A page needs a parent; a dialog is content with it as its owner.
    RegisterControlClasses();
    m_frame.Reset(CreateWindowExW(
        0, WC_STATICW, nullptr, WS_POPUP | WS_CLIPCHILDREN | (header.Style & WS_CHILD ? WS_VISIBLE : 0), 0, 0,
        GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, nullptr, nullptr));
    m_dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), static_cast<const DLGTEMPLATE*>(data),
                                          m_frame.Get(), DrawPlaceholders, 0);
    Require(m_dialog, "creating the dialog and its controls");
    SetWindowPos(m_dialog, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);

    for (HWND child = GetWindow(m_dialog, GW_CHILD); child && m_controls.size() < header.ControlCount;
         child = GetWindow(child, GW_HWNDNEXT))
        m_controls.push_back(ReadControl(reader, child));
}

void ShownTemplate::ShowAlternative(DWORD alternative) const
{
    for (const TemplateControl& control : m_controls)
        ShowWindow(control.Window, control.Alternative == 0 || control.Alternative == alternative ? SW_SHOW : SW_HIDE);
    SendMessageW(m_dialog, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL), 0);
    RedrawWindow(m_dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}
