// The benchmark's parts. Each prints its figures, every one beside a baseline measured in the same run.
#pragma once

#include "driver/loaded_driver.h"

#include <string>

// Warm capability queries and the default device mode, against one GetPrinterW of level 2.
void BenchQueries(const LoadedDriver& driver, const std::wstring& printer);
// The document sheet until its first page is painted, against a sheet of five empty pages.
void BenchSheet(const std::wstring& printer);
// The heap after many capability calls and sheets, against what it was after the first of each.
void BenchHeap(const LoadedDriver& driver, const std::wstring& printer);
// Loading, saving, exporting and importing 1,000 stocks, presets and fonts, against the same for 100.
void BenchSettingsLists(const LoadedDriver& driver, const std::wstring& printer);
// Importing a document of 1,000 groups of records whose values announce far too much, against one of 100; and the
// memory that the first import takes.
void BenchLargeDocument(const LoadedDriver& driver, const std::wstring& printer);
// The library's text type against std::wstring, appending and finding in 1 MB.
void BenchText();
