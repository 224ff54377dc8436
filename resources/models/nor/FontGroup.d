! Sets of printer fonts. The Font table lists a model's own; the others join as expansion fonts.

[Bitmap]
Font=Sans 6,Sans 8,Sans 10,Sans 12,Sans 24
Bitmap.ScaleToResolution=true
Encoding.Class=Latin

[Scalable]
Font=Sans Condensed,Sans Condensed Bold
Encoding.Class=European

[OCR]
Font=OCR-A,OCR-B
Encoding.Class=Latin
RestrictedMethods=RTC

[Unicode]
Font=Sans Unicode,Sans Unicode Bold
Encoding.Class=Unicode

! The optional fonts of OptionalFont.d

[CardSerif]
Font=Serif,Serif Bold
Encoding.Class=European

[CardMono]
Font=Mono 12
Encoding.Class=Latin

[Retail]
Font=Price Digits,Care Symbols
Encoding.Class=Symbol
RestrictedMethods=Serialization,RTC

! The font memories of the Installed Features dialog, which names them with the extension ".pfg"

[ChineseBig5_24X24]
Font=Chinese Big5 24x24
Encoding.Class=TraditionalChinese

[ChineseBig5_16X16]
Font=Chinese Big5 16x16
Encoding.Class=TraditionalChinese

[ChineseGB_24X24]
Font=Chinese GB 24x24
Encoding.Class=SimplifiedChinese

[ChineseGB_16X16]
Font=Chinese GB 16x16
Encoding.Class=SimplifiedChinese

[Kanji_K]
Font=Kanji 24x24
Encoding.Class=Japanese

[Kanji_L]
Font=Kanji 32x32
Encoding.Class=Japanese

[Korean_K]
Font=Korean 24x24
Encoding.Class=Korean
