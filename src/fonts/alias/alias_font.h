// A mapping onto a printer font: an alias offers it under another name, a substitution puts it in place of a font that
// applications select.
#pragma once

#include "fonts/font_keys.h"
#include "foundation/string.h"
#include "platform/win32.h"

#include <cstdint>

enum class AliasFontKind : int16_t { Alias, Substitution };
enum class AliasEnumeration : int16_t { AsPrinterFont, AsScalable };

struct AliasFont {
    // The name that tells the record from others of its kind.
    [[nodiscard]] const OString& GetKeyName() const { return Kind == AliasFontKind::Alias ? SourceName : FullName; }
    // Only a record with both names is read back from the registry.
    [[nodiscard]] bool IsComplete() const { return !SourceName.IsEmpty() && !TargetName.IsEmpty(); }
    // Whether a save and a load give the record back: it is complete, and its name can be stored.
    [[nodiscard]] bool CanBeStored() const { return IsComplete() && CanStoreName(Kind, GetKeyName()); }
    // Whether a key can hold the name of a record of that kind. A substitution is named after its key when it is
    // read, so its key must give its name back as it was.
    [[nodiscard]] static bool CanStoreName(AliasFontKind kind, const OString& name)
    {
        return kind == AliasFontKind::Alias ? FitsInFontKey(name) : ComesBackFromFontKey(name);
    }

    OString SourceName;  // the alias, or the face that is replaced
    OString TargetName;  // the printer font
    AliasFontKind Kind = AliasFontKind::Substitution;
    float ScaleX = 1.0f;  // 1.0 is 100 %
    float ScaleY = 1.0f;

    // Aliases only.
    AliasEnumeration EnumerationMethod = AliasEnumeration::AsPrinterFont;
    float NominalWidth = 1.0f;

    // Substitutions only: the font that is replaced.
    uint16_t Weight = FW_NORMAL;
    uint8_t Italic = 0;  // not 0 for italic; kept as stored, since it is part of the checksum
    OString FullName;

    // The key that the record was loaded from or last saved under; empty when it has none. Not part of the checksum.
    OString StoredKey;
};
