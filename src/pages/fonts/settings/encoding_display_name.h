// The readable names of the encodings that model data calls "1252", "ISO-8859-2" or "UTF-8".
#pragma once

#include "foundation/string.h"

class prtpage;

// "Western (ANSI)". For an encoding that is not well known, the model's description of it, which may be empty.
[[nodiscard]] OString EncodingDisplayName(const prtpage& page, const OString& encoding);
