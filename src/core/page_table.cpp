// Which pages the document and device sheets have, and in which order.
#include "core/page_entries.h"
#include "core/prtui.h"

namespace {

bool HasPrinterFonts(prtui& printer)
{
    const PrinterModel& model = printer.GetModel();
    return model.HasBarCodeSupport() || model.HasFontGroups() || model.CanDownloadFonts();
}

bool HasManagedCache(prtui& printer)
{
    return printer.GetStorageLocationOptions().CacheLimit > 0;
}

struct PageRow {
    unsigned Group;  // a PageGroup bit
    const PageEntry& Page;
    bool (*Condition)(prtui&) = nullptr;
};

constexpr PageRow kPageTable[] = {
    {PageGroup::kPageSetup, kPageSetupPage},
    {PageGroup::kGraphics, kGraphicsPage},
    {PageGroup::kDevice, kFontsPage, HasPrinterFonts},
    {PageGroup::kDevice, kToolsPage},
    {PageGroup::kCache, kCacheSettingsPage, HasManagedCache},
    {PageGroup::kCache, kCacheContentsPage, HasManagedCache},
};

}  // namespace

int prtui::AddPages(unsigned mode)
{
    int count = 0;
    for (const PageRow& row : kPageTable) {
        if ((mode & row.Group) && (!row.Condition || row.Condition(*this)))
            count += AddPage(row.Page.TemplateKey, row.Page.Procedure);
    }
    return count;
}
