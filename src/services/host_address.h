// Host name resolution.
#pragma once

#include "foundation/string.h"

// The host's first IPv4 address in dotted form; empty when the name does not resolve.
[[nodiscard]] OString ResolveHostAddress(const OString& hostName);
