// What a sample printer holds at first, so that the file manager and the cache pages have something to show.
#pragma once

#include "driver/loaded_driver.h"

#include <string>

void StoreSampleContent(LoadedDriver& driver, const std::wstring& printer);

// Adds each sample printer that the spooler does not have yet, with its content.
void InstallSamplePrinters(LoadedDriver& driver);
