// Keeps the widths that a user gives a list view's columns: one binary value with four bytes a column.
#pragma once

#include "foundation/string.h"

class ORegistry;
class UListView;

// Columns that the value does not cover keep their widths, as do all when it is missing or too long.
void LoadColumnWidths(UListView& list, const ORegistry& store, const OString& valuePath);
void SaveColumnWidths(const UListView& list, const ORegistry& store, const OString& valuePath);
