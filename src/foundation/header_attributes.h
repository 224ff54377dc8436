// The one-line headers that open our text records, such as <stock model='KEVO*;LX 200' driver='nor'>.
#pragma once

#include "foundation/string.h"

// The value of name='value', as it stands; empty when the header has no such attribute. Only single quotes count.
[[nodiscard]] OString GetXmlAttribute(const OString& header, const OString& name);

// Whether the name fits one of the ";"-separated wildcard patterns, case ignored.
[[nodiscard]] bool MatchModelList(const OString& list, OString name);

// Whether a record applies to this printer. A "model" list decides alone; without one the "driver" list does; a
// header with neither applies everywhere.
[[nodiscard]] bool IsHeaderForThisDriver(const OString& header, const OString& model, const OString& driver);
