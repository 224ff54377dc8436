// The stock editor's picture: a label between its neighbours on the liner, or a sheet with its printable area.
#pragma once

#include "pages/pagesetup/paper/stock_dimensions.h"
#include "platform/win32.h"

// Fills the area with the stock, to scale. `marked`, unless null, gets a dimension line as in a technical drawing.
void DrawStockPreview(HDC dc, const RECT& area, const Stock& stock, StockDimension marked);
