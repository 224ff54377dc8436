! Text encodings. A model offers those that share a class with one of its font groups or with its TrueType fonts.

[Standard]
437.Description=DOS United States
437.Classes=Latin
850.Description=DOS Western European
850.Classes=Latin
852.Description=DOS Central European
852.Classes=European
1250.Description=Windows Central European
1250.Classes=European
1251.Description=Windows Cyrillic
1251.Classes=European
1252.Description=Windows Western European
1252.Classes=Latin,European,Symbol
1253.Description=Windows Greek
1253.Classes=European
1254.Description=Windows Turkish
1254.Classes=European
ISO-8859-1.Description=ISO Latin 1
ISO-8859-1.Classes=Latin,European
ISO-8859-2.Description=ISO Latin 2
ISO-8859-2.Classes=European

932.Description=Japanese (Shift JIS)
932.Classes=Japanese
936.Description=Simplified Chinese (GBK)
936.Classes=SimplifiedChinese
949.Description=Korean (Unified Hangul)
949.Classes=Korean
950.Description=Traditional Chinese (Big5)
950.Classes=TraditionalChinese

UTF-8.Description=Unicode (UTF-8)
UTF-8.Classes=Unicode
UTF-16.Description=Unicode (UTF-16)
UTF-16.Classes=Unicode
