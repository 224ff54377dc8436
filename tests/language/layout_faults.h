// Finds what is wrong with the layout of a dialog.
#pragma once

#include "language/shown_template.h"

#include <string>

// One line for each control outside the dialog, text that does not fit, repeated id or mnemonic, and overlap.
[[nodiscard]] std::string FindLayoutFaults(const ShownTemplate& dialog);
