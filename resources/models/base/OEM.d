! What an edition of the driver shows and offers. A section is named by the edition code in capitals.

[CV]
Copyright=Copyright {C} Corvane. All rights reserved.
! Shown on the Page Setup page of an edition that has the maker's standard picture.
WebAddress=
About.Template=*:ABOUT
About.Default=false
About.Graphic.Corvane=Corvane.bmp
About.Graphic.OEM=Norvik.bmp
Feature.Fonts.Downloaded=true
Feature.Fonts.UserDefined=true
Feature.Fonts.Substitution=true
Status.Default.AdvancedStatusInComments=true
Fonts.Default.PrinterCommand=false
