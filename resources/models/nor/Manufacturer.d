[Norvik]
CompanyName=Norvik
ProductName=Norvik Label Printer Driver
Fonts.Prefix=Norvik
