// The Windows headers for drawing with visual styles.
#pragma once

#include "platform/win32.h"

#include <uxtheme.h>
#include <vsstyle.h>
