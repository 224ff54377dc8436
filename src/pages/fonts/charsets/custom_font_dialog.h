// The dialog in which the user describes a font that the printer holds, and the name under which it finds its record.
#pragma once

#include "core/page_entries.h"

namespace ObjectName {
inline constexpr const char* kOptionalFont = "OptionalFontInfo";  // an OptionalFontInfo
}  // namespace ObjectName

// Fills kOptionalFont on OK, and hands its character sets to the owner. A record without a name is a new font. The
// record may be a copy of a listed font; with the user's consent, another listed font of its new name is deleted.
extern const PageEntry kCustomFontDialog;
// The same for an opener that may still be cancelled, and so deals with a duplicate name itself: it deletes no font.
extern const PageEntry kCustomFontDraftDialog;
