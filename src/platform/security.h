// The Windows headers for access lists and their text form, which few files need.
#pragma once

#include "platform/win32.h"

#include <aclapi.h>
#include <sddl.h>
