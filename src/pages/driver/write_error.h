// The message about a file that could not be saved.
#pragma once

#include "core/page/prtpage.h"
#include "foundation/string.h"
#include "pages/driver/driver_ids.h"

inline void ShowWriteError(const prtpage& page, const OString& path, unsigned captionId)
{
    OString message = page.LoadString(IDS_CANNOT_WRITE_FILE);
    message.Replace("%1", path);
    page.MessageBox(message, captionId, MB_ICONERROR);
}
