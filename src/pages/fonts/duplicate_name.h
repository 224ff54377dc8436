// The question that a font dialog asks when another font already has the name.
#pragma once

#include "foundation/string.h"
#include "pages/fonts/font_ids.h"
#include "platform/win32.h"
#include "toolkit/dialog.h"

// True when the user wants the other font replaced.
[[nodiscard]] inline bool ConfirmReplaceFont(const UDialog& dialog, const OString& name)
{
    return MessageBoxW(dialog.GetHandle(), dialog.LoadString(IDS_REPLACE_FONT).WideStr(), name.WideStr(),
                       MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}
