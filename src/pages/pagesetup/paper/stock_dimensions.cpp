// Limits a stock's lengths. A label's side margins lie beside it and share the printer's width with it; a sheet's lie
// within it.
#include "pages/pagesetup/paper/stock_dimensions.h"

#include "foundation/arithmetic.h"
#include "model/printer_model.h"

#include <algorithm>

namespace {

constexpr int32_t kQuarterInch = 6350;

// Unlike std::clamp, it takes bounds that cross; the lower one wins.
int32_t LimitLength(int64_t value, int64_t minimum, int64_t maximum)
{
    return SaturateToInt(std::max(std::min(value, maximum), minimum));
}

// The margin `first` gets what was typed, and `second` as much of its own as is then left of the room.
void ShareRoom(Stock& stock, const StockData& typed, StockDimension first, StockDimension second, int64_t room)
{
    stock.*first = LimitLength(typed.*first, 0, room);
    stock.*second = LimitLength(typed.*second, 0, room - stock.*first);
}

// The margin on the side that the stock runs along is the last to give way.
void ClampStockMargins(Stock& label, const StockData& typed, const StockLimits& limits)
{
    const int32_t room = limits.MaximumWidth - label.Width;
    if (limits.Tracking == TrackingAlignment::Center && int64_t{typed.MarginX1} + typed.MarginX2 > room)
        label.MarginX1 = label.MarginX2 = room / 2;
    else if (limits.Tracking == TrackingAlignment::Right)
        ShareRoom(label, typed, &StockData::MarginX2, &StockData::MarginX1, room);
    else
        ShareRoom(label, typed, &StockData::MarginX1, &StockData::MarginX2, room);
}

}  // namespace

StockLimits StockLimits::Of(const PrinterModel& model)
{
    return {.MinimumWidth = std::min(model.GetMinimumStockWidth().GetMicrometers(), kQuarterInch),
            .MaximumWidth = model.GetMaximumStockWidth().GetMicrometers(),
            .MinimumHeight = std::min(model.GetMinimumStockHeight().GetMicrometers(), kQuarterInch),
            .MaximumHeight = model.GetMaximumStockHeight().GetMicrometers(),
            .Tracking = model.GetStockTracking()};
}

void SetStockDimension(Stock& stock, StockDimension dimension, const StockData& typed, const StockLimits& limits)
{
    if (dimension == &StockData::Width) {
        stock.Width = LimitLength(typed.Width, limits.MinimumWidth, limits.MaximumWidth);
        if (!stock.IsSheet())
            ClampStockMargins(stock, typed, limits);
    } else if (dimension == &StockData::Height) {
        const int64_t margins = stock.IsSheet() ? 0 : int64_t{stock.MarginY1} + stock.MarginY2;
        stock.Height = LimitLength(typed.Height, limits.MinimumHeight, limits.MaximumHeight - margins);
    } else if (dimension == &StockData::MarginX1 || dimension == &StockData::MarginX2) {
        const StockDimension opposite = dimension == &StockData::MarginX1 ? &StockData::MarginX2 : &StockData::MarginX1;
        const int64_t room = stock.IsSheet() ? typed.Width : int64_t{limits.MaximumWidth} - typed.Width;
        ShareRoom(stock, typed, dimension, opposite, room);
    } else {
        const StockDimension opposite = dimension == &StockData::MarginY1 ? &StockData::MarginY2 : &StockData::MarginY1;
        ShareRoom(stock, typed, dimension, opposite, typed.Height);
    }
}

void DropOversizedMargins(Stock& stock, StockDimension settled)
{
    if (!stock.IsSheet())
        return;
    if (settled == &StockData::Width && int64_t{stock.MarginX1} + stock.MarginX2 >= stock.Width)
        stock.MarginX1 = stock.MarginX2 = 0;
    if (settled == &StockData::Height && int64_t{stock.MarginY1} + stock.MarginY2 >= stock.Height)
        stock.MarginY1 = stock.MarginY2 = 0;
}

void ClampStockWidth(Stock& stock, const StockLimits& limits)
{
    const int64_t margins = stock.IsSheet() ? 0 : int64_t{stock.MarginX1} + stock.MarginX2;
    stock.Width = LimitLength(stock.Width, 0, limits.MaximumWidth - margins);
}
