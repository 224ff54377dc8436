// Starting other programs.
#pragma once

#include "foundation/string.h"

// Starts the command line with an SW_ show mode and does not wait for it. True when the process was created.
bool RunCommandLine(const OString& commandLine, unsigned short showMode);
