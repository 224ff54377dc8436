// The Windows header for crash dumps, which few files need.
#pragma once

#include "platform/win32.h"

#include <dbghelp.h>
