// The shell's Windows headers, kept out of win32.h because they are large and few files need them.
#pragma once

#include "platform/win32.h"

#include <shlobj.h>
#include <shlwapi.h>
