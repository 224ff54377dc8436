// A walk through every page, dialog and menu that the driver offers for a printer, taken as a user would take it.
// It changes settings and adds printers, so it belongs in an installation that is thrown away.
#pragma once

#include "driver/loaded_driver.h"

#include <functional>
#include <string>

struct Tour {
    LoadedDriver& Driver;
    PrinterSetup Printer;
    // Called for each dialog, page, message box and menu while it shows. Names are unique and fit for files.
    std::function<void(const std::string& name, HWND window)> AtStop;
};

// Each part can be taken alone.
struct TourPart {
    // Gives a newly added printer what one in daily use would hold. Needs a user who is not restricted.
    void (*Furnish)(const Tour&);
    // Passes by what the model or the user's rights leave disabled; throws std::runtime_error where it cannot go on.
    void (*Take)(const Tour&);
};

extern const TourPart kPreferencesTour;
extern const TourPart kFontsTour;
extern const TourPart kToolsTour;

// Furnishes and takes each part.
void TakeWholeTour(const Tour& tour);
