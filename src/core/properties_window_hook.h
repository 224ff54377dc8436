// Takes over the General page of the system's printer properties window: its test-page button prints the driver's own
// test page, the window is registered under the printer's name, and it opens at the About page if the edition says so.
#pragma once

class prtui;

// Waits for the page to appear. There is one hook at a time: while one waits, this changes nothing and gives true.
// False when the hook could not be installed.
bool InstallPropertiesWindowHook(const prtui& owner);

// Removes the hook if it still waits for this owner. Unloading the library removes it too.
void RemovePropertiesWindowHook(const prtui& owner);
