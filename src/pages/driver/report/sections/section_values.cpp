// Lists and other values of the report's sections.
#include "pages/driver/report/sections/section_values.h"

#include "pages/driver/report/sections/sections_ids.h"
#include "settings/printer_info.h"
#include "toolkit/dialog.h"

OStringArray NameSetBits(const UDialog& page, uint32_t bits, std::span<const NamedBit> names)
{
    OStringArray items;
    for (const auto& [bit, name] : names) {
        if (bits & bit)
            items.Add(page.LoadString(name));
    }
    return items;
}

OString JoinReportList(const OStringArray& items)
{
    return items.Join(", ").TrimRight(", ");
}

ULocaleString DescribeShare(const PrinterInfo& printer)
{
    if (printer.Attributes & PRINTER_ATTRIBUTE_SHARED)
        return printer.ShareName;
    return IDS_NOT_SHARED;
}
