// The working state of one run of naming or downloading fonts.
#pragma once

#include "fonts/downloaded/font_download_host.h"
#include "fonts/gdi/font_dc.h"

// Lives on the caller's stack and may serve several fonts in turn.
class DeviceContextHolder : public FontDC {
public:
    explicit DeviceContextHolder(FontDownloadHost& owner) : m_owner(owner) {}

    [[nodiscard]] FontDownloadHost& GetOwner() const { return m_owner; }

private:
    FontDownloadHost& m_owner;
};
