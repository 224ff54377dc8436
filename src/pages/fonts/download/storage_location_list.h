// The list of the places in which a printer can keep a font.
#pragma once

#include "fonts/downloaded/font_download_host.h"
#include "toolkit/combo_box.h"

#include <cstdint>

class StorageLocationList : public UComboBox_Data<uint32_t> {
public:
    // False, with nothing selected, when the options do not offer the location.
    bool Fill(const FontDownloadOptions& options, uint32_t location)
    {
        ResetContent();
        for (int index = 0; index < options.LocationIDs.GetCount(); ++index)
            AddString(options.LocationNames[index], options.LocationIDs[index]);
        return SelectData(location);
    }
};
