// The cache settings page.
#include "pages/tools/cache/cache_settings.h"

#include "core/page_entries.h"
#include "core/prtui.h"
#include "core/window_names.h"
#include "foundation/arithmetic.h"
#include "foundation/crc32.h"
#include "pages/tools/cache/cache_settings_ids.h"
#include "toolkit/named_window.h"

#include <utility>

const PageEntry kCacheSettingsPage{"*:CACHE/SETTINGS", PageProc<ppCacheSettings>};

namespace {

constexpr int kReadSettingsEscape = 15031;
constexpr int kWriteSettingsEscape = 15032;

constexpr int kBytesPerKilobyte = 1024;

constexpr CacheStorageFields::ControlIds kGraphicsControls{
    IDC_GRAPHICS_LOCATION_LABEL, IDC_GRAPHICS_LOCATION, IDC_GRAPHICS_LOW_LABEL, IDC_GRAPHICS_LOW,
    IDC_GRAPHICS_HIGH_LABEL,     IDC_GRAPHICS_HIGH,
};
constexpr CacheStorageFields::ControlIds kFormatsControls{
    IDC_FORMATS_LOCATION_LABEL, IDC_FORMATS_LOCATION, IDC_FORMATS_LOW_LABEL, IDC_FORMATS_LOW,
    IDC_FORMATS_HIGH_LABEL,     IDC_FORMATS_HIGH,
};

}  // namespace

void ppCacheSettings::Init()
{
    prtpage::Init();
    RegisterNamedWindow(CacheWindowName(GetPrinterName()), GetParent(GetHandle()));

    const StorageLocationOptions options = GetOwner().GetStorageLocationOptions();
    m_sizeLimit = options.CacheLimit;
    m_size.Attach(this, IDC_CACHE_SIZE);
    m_graphics.Attach(kGraphicsControls, options.Graphics, GetModel().HasGraphicCache());
    m_formats.Attach(kFormatsControls, options.Formats, GetModel().HasFormatCache());
    ReadRecord();
}

void ppCacheSettings::OnDestroy()
{
    UnregisterNamedWindow(CacheWindowName(GetPrinterName()));
}

// A failed read leaves the record as it was.
void ppCacheSettings::ReadRecord()
{
    GetOwner().GetStream().Escape(kReadSettingsEscape, {}, AsWritableBytes(m_record));
}

void ppCacheSettings::Apply()
{
    GetOwner().GetStream().Escape(kWriteSettingsEscape, AsBytes(m_record));
    prtpage::Apply();
}

uint32_t ppCacheSettings::GetStateChecksum()
{
    return Crc32(AsBytes(m_record));
}

void ppCacheSettings::UpdateControls(bool all)
{
    m_graphics.UpdateControls(all);
    m_formats.UpdateControls(all);
    if (std::exchange(m_sizeStale, false) || all)
        ShowSize();
    if (IsRestricted())
        EnableControls(false);
}

void ppCacheSettings::ShowSize()
{
    const auto kilobytes = static_cast<int>((int64_t{m_record.Size} + kBytesPerKilobyte - 1) / kBytesPerKilobyte);
    m_size.SetInt(Clamp(kilobytes, 0, m_sizeLimit));
    m_size.SetRange(0, m_sizeLimit);
}

CommandResult ppCacheSettings::OnCommand(int id, int code, LPARAM)
{
    if (id == IDC_CACHE_SIZE && code == EN_UPDATE)
        m_record.Size = Clamp(m_size.GetInt(), 0, m_sizeLimit) * kBytesPerKilobyte;
    else if (id == IDC_CACHE_SIZE && code == EN_KILLFOCUS)
        m_sizeStale = true;
    else if (id == IDC_CACHE_DEFAULTS && code == BN_CLICKED)
        RestoreDefaults();
    else if (!m_graphics.OnCommand(id, code) && !m_formats.OnCommand(id, code))
        return kNotHandled;
    return kHandled;
}

void ppCacheSettings::RestoreDefaults()
{
    GetOwner().GetStream().Escape11020({ControlCommand::kSettingsReset, 0});
    ReadRecord();
    m_sizeStale = true;
    m_graphics.Invalidate();
    m_formats.Invalidate();
}
