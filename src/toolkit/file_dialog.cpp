// Runs the open and save dialogs and keeps their history in the user's preferences.
#include "toolkit/file_dialog.h"

#include "services/registry.h"
#include "toolkit/dialog.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr size_t kNameCapacity = 5200;

constexpr DWORD kCommonFlags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
constexpr DWORD kOpenFlags = kCommonFlags | OFN_EXPLORER | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST;
constexpr DWORD kSaveFlags = kCommonFlags | OFN_NOREADONLYRETURN;

constexpr const wchar_t* kPathItem = L"Path";
constexpr const wchar_t* kNameItem = L"Name";
constexpr const wchar_t* kFilterItem = L"Filter";

}  // namespace

// One character more than the dialog may fill, so that the list of names always ends.
UFileDialog::UFileDialog(const UDialog* owner) : m_owner(owner), m_names(kNameCapacity + 1) {}

void UFileDialog::SetTitle(const ULocaleString& title)
{
    m_title = title.Resolve(m_owner);
}

void UFileDialog::SetHistoryName(const ULocaleString& name)
{
    m_historyName = name.Resolve(m_owner);
}

void UFileDialog::AddFilter(const ULocaleString& name, const OString& pattern)
{
    m_filters.push_back({name.Resolve(m_owner), pattern});
}

void UFileDialog::SetInitialFolder(const OString& folder)
{
    m_initialFolder = folder;
}

void UFileDialog::SetFileName(const OString& name)
{
    std::ranges::fill(m_names, L'\0');
    if (name.WideView().size() < kNameCapacity)
        std::ranges::copy(name.WideView(), m_names.begin());
}

bool UFileDialog::Show(Mode mode)
{
    LoadHistory();
    if (!RunSystemDialog(mode) || m_names.front() == L'*')
        return false;
    SaveHistory();
    return true;
}

bool UFileDialog::RunSystemDialog(Mode mode)
{
    const std::wstring filter = BuildFilter();
    OPENFILENAMEW request{
        .lStructSize = static_cast<DWORD>(OPENFILENAME_SIZE_VERSION_400W),
        .hwndOwner = m_owner->GetHandle(),
        .lpstrFilter = filter.c_str(),
        .nFilterIndex = static_cast<DWORD>(m_filterIndex),
        .lpstrFile = m_names.data(),
        .nMaxFile = kNameCapacity,
        .lpstrInitialDir = m_initialFolder.WideStr(),
        .lpstrTitle = m_title.IsEmpty() ? nullptr : m_title.WideStr(),
        .Flags = mode == Mode::Open ? kOpenFlags : kSaveFlags,
        .lpstrDefExt = L"",  // not null, so that the filter's extension is added to a name without one
    };
    if (!(mode == Mode::Open ? GetOpenFileNameW(&request) : GetSaveFileNameW(&request)))
        return false;

    m_filterIndex = static_cast<int>(request.nFilterIndex);
    m_fileOffset = std::min<size_t>(request.nFileOffset, kNameCapacity);
    m_severalFiles = m_fileOffset > 0 && m_names[m_fileOffset - 1] == L'\0';
    return true;
}

std::wstring UFileDialog::BuildFilter() const
{
    std::wstring text;
    for (const auto& [name, pattern] : m_filters) {
        text.append((name + L" (" + pattern + L")").WideView()).push_back(L'\0');
        text.append(pattern.WideView()).push_back(L'\0');
    }
    return text + L'\0';
}

OString UFileDialog::GetFileName() const
{
    return m_names.data();
}

OStringArray UFileDialog::GetFileNames() const
{
    if (!m_severalFiles)
        return {GetFileName()};

    OStringArray paths;
    paths.AddMultiString(std::span(m_names).subspan(m_fileOffset));
    const OString folder = GetFileName().TrimRight('\\') + L'\\';
    for (OString& path : paths)
        path = folder + path;
    return paths;
}

OString UFileDialog::GetFileTitle() const
{
    return &m_names[m_fileOffset];
}

OString UFileDialog::GetFolder() const
{
    return std::wstring_view(m_names.data()).substr(0, m_fileOffset);
}

OString UFileDialog::GetHistoryKey(const wchar_t* item) const
{
    return ORegistry::PathBelow("USER:Preferences", {L"Last " + m_historyName + L" " + item});
}

void UFileDialog::LoadHistory()
{
    const ORegistry registry;
    if (m_initialFolder.IsEmpty())
        m_initialFolder = registry.GetString(GetHistoryKey(kPathItem));
    if (GetFileName().IsEmpty())
        SetFileName(registry.GetString(GetHistoryKey(kNameItem)));
    m_filterIndex = registry.GetDWord(GetHistoryKey(kFilterItem), 0);
}

void UFileDialog::SaveHistory() const
{
    const ORegistry registry;
    registry.SetString(GetHistoryKey(kPathItem), GetFolder());
    registry.SetString(GetHistoryKey(kNameItem), GetFileTitle());
    registry.SetDWord(GetHistoryKey(kFilterItem), m_filterIndex);
}
