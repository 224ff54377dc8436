// Reads and writes the stored widths of a list view's columns.
#include "core/page/column_widths.h"

#include "foundation/byte_reader.h"
#include "services/registry.h"
#include "toolkit/list_view.h"

#include <span>
#include <vector>

void LoadColumnWidths(UListView& list, const ORegistry& store, const OString& valuePath)
{
    std::vector<int> widths = list.GetColumnWidths();
    store.GetBinary(valuePath, widths.data(), std::span(widths).size_bytes());
    list.SetColumnWidths(widths);
}

void SaveColumnWidths(const UListView& list, const ORegistry& store, const OString& valuePath)
{
    const std::vector<int> widths = list.GetColumnWidths();
    store.SetBinary(valuePath, AsBytes(std::span(widths)));
}
