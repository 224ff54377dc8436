! Fonts that can be bought for a printer. Every key of a provider's section is a font, so this text must have no
! default section.

[Norvik Font Card]
Serif=OptionalFont:Serif
Serif Bold=OptionalFont:Serif Bold
Mono 12=OptionalFont:Mono 12

[Retail Font Pack]
Price Digits=OptionalFont:Price Digits
Care Symbols=OptionalFont:Care Symbols

[Serif]
Type=Scalable
Description=Serif face for ingredient lists and small print
CharacterSet=Pan-European
FileName=SERIF.TTF
~FontGroup=CardSerif

[Serif Bold]
Type=Scalable
Description=Bold serif face for product names
CharacterSet=Pan-European
FileName=SERIFB.TTF
~FontGroup=CardSerif

[Mono 12]
Type=Bitmap
Description=Fixed-pitch face for lot and serial numbers
CharacterSet=Western European
FileName=MONO12.VF1
~FontGroup=CardMono

[Price Digits]
Type=Bitmap
Description=Large digits and currency signs for shelf labels
CharacterSet=Symbol
FileName=PRICE.VF1
~FontGroup=Retail

[Care Symbols]
Type=Scalable
Description=Washing and care symbols for garment labels
CharacterSet=Symbol
FileName=CARE.TTF
~FontGroup=Retail
