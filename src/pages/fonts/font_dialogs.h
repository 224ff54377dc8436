// The modal dialogs that the font pages open for one another, and the names under which each finds its record.
// Every entry is defined beside its dialog class. The download and custom-font dialogs have headers of their own.
#pragma once

#include "core/page_entries.h"

namespace ObjectName {
inline constexpr const char* kDataFont = "DataFont";                     // a DataFont_BarCode or a DataFont_RFID
inline constexpr const char* kAliasFont = "AliasFont";                   // an AliasFont
inline constexpr const char* kAliasFontAdvanced = "AliasFont:Advanced";  // an AliasFont
inline constexpr const char* kListedAliasFont = "AliasFont:Listed";      // the listed AliasFont that is edited
inline constexpr const char* kScreenFontSelect = "ScreenFontSelect";     // a ScreenFontSelect
}  // namespace ObjectName

extern const PageEntry kBarCodeFontDialog;       // "*:FONTS/^BARCODE", kDataFont
extern const PageEntry kRfidFontDialog;          // "*:FONTS/^RFID", kDataFont
extern const PageEntry kFontSubstitutionDialog;  // "*:FONTS/^SUBSTITUTION", kAliasFont
extern const PageEntry kFontAliasDialog;         // "*:FONTS/^ALIAS", kAliasFont
extern const PageEntry kOptionalFontDialog;      // "*:FONTS/^OPTIONALFONTS", kOptionalFont
extern const PageEntry kScreenFontDialog;        // "*:FONTS/^CUSTOMFONTS/SCREENFONT", kScreenFontSelect
