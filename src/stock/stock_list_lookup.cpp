// Finding stocks: by code, name, checksum, size or device mode, and as the papers that applications see.
#include "stock/stock_list.h"

#include "foundation/arithmetic.h"
#include "foundation/fixed_text.h"
#include "foundation/length.h"
#include "model/driver_info.h"
#include "model/paper_list.h"
#include "model/printer_model.h"
#include "settings/printer_info.h"
#include "stock/dev_mode_parts.h"

#include <algorithm>
#include <cmath>

namespace {

// In micrometres. A stock this far from a size is never the nearest.
constexpr double kDistanceLimit = 100'000'000;

double DistanceTo(const Stock& stock, double width, double height)
{
    const double across = stock.Width - width;
    const double along = stock.Height - height;
    return std::sqrt(across * across + along * along);
}

// One side of the user stock, for a device mode's paper size in that direction.
int32_t UserStockSide(int paperUnits, OLength minimum, OLength maximum, int64_t margins)
{
    const OLength wanted(paperUnits * kMicrometersPerPaperUnit);
    return SaturateToInt(std::min(std::max(wanted, minimum), maximum).GetMicrometers() - margins);
}

}  // namespace

uint16_t StockList::GetModelKind() const
{
    return m_model->GetDriverInfo().stockKind & StockKind::kSheetFed ? Stock::kSheet : Stock::kLabel;
}

std::vector<Stock*> StockList::GetFittingStocks()
{
    if (!m_model)
        return {};

    const int maxWidth = m_model->GetMaximumStockWidth().GetMicrometers();
    const int maxHeight = m_model->GetMaximumStockHeight().GetMicrometers();
    const uint16_t kind = GetModelKind();
    std::vector<Stock*> fitting;
    for (Stock& stock : *this) {
        const SIZE size = stock.GetOverallSize();
        if (stock.IsCustomSize() || (stock.GetKind() == kind && size.cx <= maxWidth && size.cy <= maxHeight))
            fitting.push_back(&stock);
    }
    return fitting;
}

template <typename Predicate>
Stock* StockList::FindFitting(Predicate matches)
{
    for (Stock* stock : GetFittingStocks()) {
        if (matches(*stock))
            return stock;
    }
    return nullptr;
}

Stock* StockList::FindByPaperCode(uint16_t code)
{
    if (code == DMPAPER_USER)
        LoadUserForm();
    else
        LoadStocks();
    return FindFitting([&](const Stock& stock) { return stock.PaperCode == code; });
}

Stock* StockList::FindByName(const OString& name)
{
    LoadStocks();
    return FindFitting([&](const Stock& stock) { return stock.GetName().WideView() == name.WideView(); });
}

Stock* StockList::FindByChecksum(uint32_t checksum)
{
    return FindFitting([&](const Stock& stock) { return stock.GetChecksum(0) == checksum; });
}

Stock* StockList::FindNearestBySize(int32_t width, int32_t height)
{
    LoadStocks();
    const std::vector<Stock*> fitting = GetFittingStocks();
    if (fitting.size() == 1)
        return fitting.front();

    Stock* nearest = nullptr;
    double shortest = kDistanceLimit;
    for (Stock* stock : fitting) {
        if (const double distance = DistanceTo(*stock, width, height); distance < shortest) {
            shortest = distance;
            nearest = stock;
        }
    }
    return nearest;
}

Stock* StockList::FindForDevMode(const DEVMODEW* devMode)
{
    if (!m_model || !devMode)
        return nullptr;

    const DEVMODEW fields = ReadPublicPart(*devMode);
    uint16_t code = DMPAPER_USER;
    if (fields.dmFields & DM_PAPERSIZE) {
        code = std::max<short>(fields.dmPaperSize, DMPAPER_USER);
    } else if (fields.dmFields & DM_FORMNAME) {
        if (Stock* named = FindByName(TextOfField(fields.dmFormName)))
            return named;
    }
    if (Stock* coded = FindByPaperCode(code))
        return coded;
    if (!m_userSizesDisabled)
        return FindByPaperCode(DMPAPER_USER);

    const SIZE size = GetDefaultPaperSize(TextOfField(fields.dmDeviceName));
    return FindNearestBySize(size.cx, size.cy);
}

SIZE StockList::GetDefaultPaperSize(const OString& printerName) const
{
    const PrinterInfo printer(printerName);
    if (!printer.GetDevMode())
        return {m_model->GetDefaultPageWidth().GetMicrometers(), m_model->GetDefaultPageLength().GetMicrometers()};

    const DEVMODEW fields = ReadPublicPart(*printer.GetDevMode());
    return {fields.dmPaperWidth * kMicrometersPerPaperUnit, fields.dmPaperLength * kMicrometersPerPaperUnit};
}

Stock* StockList::GetStockForDevMode(const DEVMODEW* devMode)
{
    Stock* stock = FindForDevMode(devMode);
    if (!stock || stock->PaperCode != DMPAPER_USER)
        return stock;

    const DEVMODEW fields = ReadPublicPart(*devMode);
    if (fields.dmPaperWidth != 0) {
        stock->Width =
            UserStockSide(fields.dmPaperWidth, m_model->GetMinimumStockWidth(), m_model->GetMaximumStockWidth(),
                          stock->IsSheet() ? 0 : int64_t{stock->MarginX1} + stock->MarginX2);
    }
    if (fields.dmPaperLength != 0) {
        stock->Height =
            UserStockSide(fields.dmPaperLength, m_model->GetMinimumStockHeight(), m_model->GetMaximumStockHeight(),
                          stock->IsSheet() ? 0 : int64_t{stock->MarginY1} + stock->MarginY2);
    }
    return stock;
}

std::vector<Paper> ListPapers(const PrinterModel& model)
{
    StockList stocks(model);
    stocks.Refresh();
    std::vector<Paper> papers;
    for (const Stock* stock : stocks.GetFittingStocks()) {
        const SIZE size = stock->GetOverallSize();
        papers.push_back({stock->GetName(), stock->PaperCode, size.cx, size.cy});
    }
    return papers;
}
