// The read-only dialog that describes one encoding and shows its characters.
#pragma once

#include "core/page_entries.h"

namespace ObjectName {
inline constexpr const char* kEncodingProperties = "EncodingProperties";  // an OStringArray: name, display name
}  // namespace ObjectName

extern const PageEntry kEncodingPropertiesDialog;
