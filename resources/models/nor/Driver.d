! One section for each driver, named exactly as the spooler names it.

[.default]
Manufacturer=Manufacturer:Norvik

[Norvik KEVO1]
Model=Model:KEVO1

[Norvik KEVO2]
Model=Model:KEVO2

[Norvik KEVO3 Color]
Model=Model:KEVO3 Color

[Norvik KEVO1 Sheet]
Model=Model:KEVO1 Sheet
