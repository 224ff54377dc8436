// The cache settings page: how much the rendering library may cache in the printer, where, and under which numbers.
#pragma once

#include "core/page/prtpage.h"
#include "pages/tools/cache/cache_storage_fields.h"
#include "toolkit/edit.h"

#include <cstdint>

// The rendering library keeps this record; it travels as it is in two escapes.
struct CacheSettingsRecord {
    uint32_t Size;  // bytes
    CacheNumberRange FormatNumbers;
    CacheNumberRange GraphicNumbers;
    uint32_t GraphicLocation;
    uint32_t FormatLocation;
};
static_assert(sizeof(CacheSettingsRecord) == 28);

// While the page exists, its sheet is registered as the printer's cache window, so that no second one opens.
class ppCacheSettings : public prtpage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    void Apply() override;
    void OnDestroy() override;
    [[nodiscard]] uint32_t GetStateChecksum() override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/base/Cache_Settings.html"; }

private:
    void ReadRecord();
    void RestoreDefaults();
    void ShowSize();

    CacheSettingsRecord m_record{};
    int m_sizeLimit = 0;  // kilobytes

    UEdit m_size;
    bool m_sizeStale = false;
    CacheStorageFields m_graphics{*this, m_record.GraphicLocation, m_record.GraphicNumbers};
    CacheStorageFields m_formats{*this, m_record.FormatLocation, m_record.FormatNumbers};
};
