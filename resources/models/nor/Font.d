! Resident fonts, font download and the fonts that a user may add.

[.default]
Encodings=Encodings:Standard
DefaultFont.Text.Name=Sans 10
DefaultFont.Text.Size=10
DefaultFont.BarCode.Name=OCR-B
DefaultFont.BarCode.Size=8

[KEVO2]
Fonts=Bitmap,Scalable,OCR
Encodings.TrueType.Class=European
Encodings.TTSymbolFont.Class=Symbol
Download.TrueType=true
Download.TrueType.SymbolFont=true
Download.Bitmap=true
Download.Bitmap.Orientation=0,90
~FontOptions.Custom=true
~FontOptions.Predefined=true
~FontOptions.Providers=Norvik Font Card,Retail Font Pack
~FontOptions.Norvik Font Card=OptionalFont:Norvik Font Card
~FontOptions.Retail Font Pack=OptionalFont:Retail Font Pack

[KEVO3 Color]
Fonts=Unicode,OCR
DefaultFont.Text.Name=Sans Unicode
Encodings.TrueType.Class=Unicode
Encodings.Preferred.Default=UTF-8
Download.TrueType=true
~FontOptions.Custom.Bitmap=false
