// The papers that a printer offers to applications. Stocks are built on the model, so stock/ defines ListPapers.
#pragma once

#include "foundation/string.h"

#include <cstdint>
#include <vector>

class PrinterModel;

struct Paper {
    OString Name;
    uint16_t Code = 0;  // the Windows paper number
    int32_t Width = 0;  // micrometres; with the margins, unless the stock is a sheet
    int32_t Length = 0;
};

// The stocks that fit the model, in the order of the printer's stock list as it is now.
[[nodiscard]] std::vector<Paper> ListPapers(const PrinterModel& model);
