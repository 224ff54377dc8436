// Hands a font record to the modal dialog that edits it.
#pragma once

#include "core/page/prtpage.h"
#include "core/page_entries.h"

// Publishes the record under the name while the dialog runs. True after OK, which means nothing for a restricted user.
template <typename Record>
[[nodiscard]] bool RunFontDialog(prtpage& page, const PageEntry& dialog, const char* name, Record& record)
{
    const auto published = page.NamedObjects().Publish(name, record);
    return page.RunModalDialog(dialog) == IDOK && !page.IsRestricted();
}

// The same for a dialog that changes its record as it goes: the record is left alone unless the result is true.
template <typename Record>
bool RunFontDialogOnCopy(prtpage& page, const PageEntry& dialog, const char* name, Record& record)
{
    Record copy = record;
    if (!RunFontDialog(page, dialog, name, copy))
        return false;
    record = copy;
    return true;
}
