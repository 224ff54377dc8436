// The stocks that fit the printer, with their sizes and margins.
#include "pages/driver/report/sections/sections.h"

#include "core/prtui.h"
#include "pages/driver/report/sections/sections_ids.h"
#include "pages/driver/report/version_report.h"
#include "stock/stock.h"
#include "stock/stock_list.h"

namespace {

void ReportStock(ppVersion& page, const Stock& stock)
{
    const auto addLength = [&](int label, int length) { page.AddLabelValue(label, page.FormatLength(length)); };
    page.AddHeading(stock.GetName());
    addLength(IDS_REPORT_STOCK_WIDTH, stock.Width);
    addLength(IDS_REPORT_STOCK_HEIGHT, stock.Height);
    if (stock.IsSheet()) {
        addLength(IDS_REPORT_LEFT_MARGIN, stock.MarginX1);
        addLength(IDS_REPORT_RIGHT_MARGIN, stock.MarginX2);
        addLength(IDS_REPORT_TOP_MARGIN, stock.MarginY1);
        addLength(IDS_REPORT_BOTTOM_MARGIN, stock.MarginY2);
    } else {
        addLength(IDS_REPORT_LEFT_LINER, stock.MarginX1);
        addLength(IDS_REPORT_RIGHT_LINER, stock.MarginX2);
    }
}

}  // namespace

void ReportStocks(ppVersion& page)
{
    for (const Stock* stock : page.GetOwner().GetStockList().GetFittingStocks())
        ReportStock(page, *stock);
}
