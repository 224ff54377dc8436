// The six lengths of a stock, and the rules that keep them possible while one of them is typed.
#pragma once

#include "model/model_value_parsers.h"
#include "stock/stock.h"

#include <cstdint>

class PrinterModel;

// One of the lengths, such as &StockData::Width.
using StockDimension = int32_t StockData::*;

// In micrometres.
struct StockLimits {
    int32_t MinimumWidth = 0, MaximumWidth = 0;
    int32_t MinimumHeight = 0, MaximumHeight = 0;
    TrackingAlignment Tracking = TrackingAlignment::Left;

    // A quarter of an inch is always allowed, whatever the model's own minimum.
    [[nodiscard]] static StockLimits Of(const PrinterModel& model);
};

// Gives the stock the typed value of one dimension, as far as it can have it; the margins beside it give way.
// `typed` holds what all six fields say at the moment.
void SetStockDimension(Stock& stock, StockDimension dimension, const StockData& typed, const StockLimits& limits);

// Once a sheet's width or height is settled: drops the margins that would leave nothing of it to print on.
void DropOversizedMargins(Stock& stock, StockDimension settled);

// Narrows the stock until it fits the printer, with its margins if it is a label.
void ClampStockWidth(Stock& stock, const StockLimits& limits);
