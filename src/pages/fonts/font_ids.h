// The texts that several font pages share.
#pragma once

#define IDS_LABEL_CHARACTER_SET 449
#define IDS_LABEL_CODE_PAGE 450
#define IDS_LABEL_SCRIPT 619
#define IDS_USER_DEFINED_PROVIDER 517  // stored with every custom font
#define IDS_REPLACE_FONT 1330
// A font name that no registry key can hold
#define IDS_FONT_NAME_TOO_LONG 1618
#define IDS_FONT_NAME_TOO_LONG_CAPTION 1619
// A name of a font that is named after its key, which would give another name back
#define IDS_FONT_NAME_CHANGED_BY_KEY 1630
#define IDS_FONT_NAME_CHANGED_BY_KEY_CAPTION 1634
#define IDS_DESCRIPTION 2030

// One name for each BarCodeSymbology, in its order
#define IDS_FIRST_SYMBOLOGY 1500

// One name for each hundred of a font's weight. These and the next become parts of stored font names.
#define IDS_FIRST_WEIGHT 4400
#define IDS_STYLE_ITALIC 4410
