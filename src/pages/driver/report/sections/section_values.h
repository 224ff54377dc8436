// Values that several sections write in the same way.
#pragma once

#include "foundation/string.h"
#include "foundation/string_array.h"
#include "toolkit/locale_string.h"

#include <cstdint>
#include <span>

class PrinterInfo;
class UDialog;

struct NamedBit {
    uint32_t Bit;
    int Name;  // a string number
};

// The names of the bits that are set, in the table's order.
[[nodiscard]] OStringArray NameSetBits(const UDialog& page, uint32_t bits, std::span<const NamedBit> names);

// "a, b, c", never ending in a comma or a blank.
[[nodiscard]] OString JoinReportList(const OStringArray& items);

// The share name, or that the printer is not shared.
[[nodiscard]] ULocaleString DescribeShare(const PrinterInfo& printer);
