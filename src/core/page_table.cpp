// Which pages the document and device sheets have, and in which order.
#include "core/page_entries.h"
#include "core/prtui.h"

#include <initializer_list>

// The conditions of the table below.
namespace PageCondition {

bool HasPrinterFonts(prtui& printer)
{
    const PrinterModel& model = printer.GetModel();
    return model.HasBarCodeSupport() || model.HasFontGroups() || model.CanDownloadFonts();
}

bool HasManagedCache(prtui& printer)
{
    return printer.GetStorageLocationOptions().CacheLimit > 0;
}

}  // namespace PageCondition

namespace {

struct PageRow {
    unsigned Group;  // a PageGroup bit
    const PageEntry& Page;
    bool (*Condition)(prtui&) = nullptr;
};

const std::initializer_list<PageRow> kPageTable = {
    // Document sheets: the page setup
    {PageGroup::kPageSetup, kPageSetupPage},

    // Document sheets: the graphics
    {PageGroup::kGraphics, kGraphicsPage},

    // Device sheets: the fonts
    {PageGroup::kDevice, kFontsPage, PageCondition::HasPrinterFonts},

    // Device sheets: the tools
    {PageGroup::kDevice, kToolsPage},

    // The device sheet that shows only the cache
    {PageGroup::kCache, kCacheSettingsPage, PageCondition::HasManagedCache},
    {PageGroup::kCache, kCacheContentsPage, PageCondition::HasManagedCache},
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
