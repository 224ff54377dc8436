// Notes the DLL's look-ups through its imports, and makes missing strings visible.
#include "system/resource_watch.h"

#include "common/import_redirection.h"
#include "common/open_dialog.h"
#include "common/text.h"
#include "support/test_files.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kStringsPerBlock = 16;
constexpr int kStringBlocks = 512;  // beyond the highest string number
constexpr WORD kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
constexpr char kBaseLibrary[] = "base-r[enu].dll";

constexpr wchar_t kMissingString[] = L"<missing string ";
// That mark, and the placeholders that the driver must fill in.
constexpr const wchar_t* kNeverShown[] = {kMissingString, L"%1", L"%2", L"%s", L"%u", L"{T}", L"{R}", L"{C"};

// The driver's hook asks every dialog for these, to recognize the pages that Windows adds to the properties.
constexpr int kControlsOfWindows[] = {3001, 3227, 3228};

UniqueModule LoadResources(const std::string& name, const std::string& bytes)
{
    WriteBytes(ScratchFolder() / name, bytes);
    return UniqueModule(LoadLibraryExW((ScratchFolder() / name).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
}

BOOL CALLBACK CollectKey(HMODULE, LPCWSTR, LPWSTR key, LONG_PTR keys)
{
    reinterpret_cast<std::set<std::string>*>(keys)->insert(ToUtf8(key));
    return TRUE;
}

std::wstring StringOf(HMODULE library, int id)
{
    const wchar_t* text = L"";
    const int length = LoadStringW(library, id, reinterpret_cast<wchar_t*>(&text), 0);
    return {text, static_cast<size_t>(length)};
}

// The driver reads strings a block at a time, so its imports cannot tell which one it wants. In this copy of the base
// library, each number that neither library defines has a text that gives it away.
std::string WithMissingStringsMarked(const std::string& baseFile, HMODULE base, HMODULE family)
{
    const std::filesystem::path file = ScratchFolder() / "marked.dll";
    WriteBytes(file, baseFile);
    const HANDLE update = BeginUpdateResourceW(file.c_str(), FALSE);
    for (int block = 0; block < kStringBlocks; ++block) {
        std::wstring entries;
        for (int id = block * kStringsPerBlock; id < (block + 1) * kStringsPerBlock; ++id) {
            std::wstring text = StringOf(base, id);
            if (text.empty() && StringOf(family, id).empty())
                text = kMissingString + std::to_wstring(id) + L'>';
            entries += static_cast<wchar_t>(text.size()) + text;
        }
        UpdateResourceW(update, RT_STRING, MAKEINTRESOURCEW(block + 1), kEnglish, entries.data(),
                        entries.size() * sizeof(wchar_t));
    }
    Require(EndUpdateResourceW(update, FALSE), "cannot mark the missing strings");
    return ReadBytes(file);
}

}  // namespace

ResourceWatch::ResourceWatch(const TestInstallation& installation, HMODULE driver)
{
    ArchiveEntries archive = installation.ReadArchive("base");
    const UniqueModule base = LoadResources("base.dll", archive.at(kBaseLibrary));
    const UniqueModule family = LoadResources("family.dll", installation.ReadArchive("nor").at("nor-r[enu].dll"));
    for (const HMODULE library : {base.Get(), family.Get()}) {
        for (const LPCWSTR type : {RT_DIALOG, RT_MENU})
            EnumResourceNamesW(library, type, CollectKey, reinterpret_cast<LONG_PTR>(&m_templates));
    }
    archive[kBaseLibrary] = WithMissingStringsMarked(archive[kBaseLibrary], base.Get(), family.Get());
    installation.WriteArchive("base", archive);

    WatchTemplates(driver);
    WatchControls(driver);
    WatchHandlerFrames(driver);
}

void ResourceWatch::WatchTemplates(HMODULE driver)
{
    m_redirections.push_back(
        REDIRECT_IMPORT(driver, FindResourceW, [this](auto original, HMODULE library, LPCWSTR key, LPCWSTR type) {
            if (type == RT_DIALOG || type == RT_MENU)
                NoteTemplate(ToUtf8(key));
            return original(library, key, type);
        }));
}

void ResourceWatch::WatchControls(HMODULE driver)
{
    // Each use needs a handler of a type of its own.
#define WATCH_CONTROLS(function)                                                                     \
    m_redirections.push_back(                                                                        \
        REDIRECT_IMPORT(driver, function, [this](auto original, HWND dialog, int id, auto... rest) { \
            NoteControl(dialog, id);                                                                 \
            return original(dialog, id, rest...);                                                    \
        }))
    WATCH_CONTROLS(GetDlgItem);
    WATCH_CONTROLS(GetDlgItemTextW);
    WATCH_CONTROLS(SetDlgItemTextW);
    WATCH_CONTROLS(SendDlgItemMessageW);
    WATCH_CONTROLS(IsDlgButtonChecked);
#undef WATCH_CONTROLS
}

// Only handler frames use the narrow message box.
void ResourceWatch::WatchHandlerFrames(HMODULE driver)
{
    m_redirections.push_back(REDIRECT_IMPORT(driver, MessageBoxA, [this](auto, HWND, LPCSTR report, LPCSTR, UINT) {
        NoteFault(report);
        return IDOK;
    }));
}

void ResourceWatch::CheckTexts(HWND window)
{
    for (const std::wstring& text : TextsShownIn(window)) {
        for (const wchar_t* mark : kNeverShown) {
            if (text.find(mark) != std::wstring::npos)
                NoteFault("shown: " + ToUtf8(text));
        }
    }
}

void ResourceWatch::NoteTemplate(const std::string& key)
{
    if (!m_templates.contains(key))
        return NoteFault("missing template " + key);
    const std::scoped_lock lock(m_mutex);
    m_reached.insert(key);
}

void ResourceWatch::NoteControl(HWND dialog, int id)
{
    constexpr WORD kDialogClass = 0x8002;
    if (GetClassWord(dialog, GCW_ATOM) != kDialogClass || GetDlgItem(dialog, id) ||
        std::ranges::count(kControlsOfWindows, id))
        return;
    wchar_t title[MAX_PATH] = {};
    InternalGetWindowText(dialog, title, std::size(title));
    NoteFault("missing control " + std::to_string(id) + " of \"" + ToUtf8(title) + '"');
}

void ResourceWatch::NoteFault(const std::string& fault)
{
    const std::scoped_lock lock(m_mutex);
    m_faults.insert(fault);
}

std::set<std::string> ResourceWatch::TakeReached()
{
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_reached, {});
}

std::set<std::string> ResourceWatch::Faults() const
{
    const std::scoped_lock lock(m_mutex);
    return m_faults;
}
