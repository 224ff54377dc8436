! The ways in which the firmware can print a run of labels.

[KEVO1]
Copies.Limit=999
PrinterCommand.Font=false

[KEVO2]
Copies.Limit=9999
Serialization=true
Serialization.Copies=true
Serialization.Count.Limit=999999
Serialization.Step.Limit=9999
Serialization.RolloverExpands=true
VariableData=true
StaticFields=true
StaticGraphics=true
Cache.Graphic=true
Cache.Format=true
TemplateExport=true

[KEVO3 Color]
Copies.Limit=5000
StaticFields=true
StaticGraphics=true
StaticGraphics.Restrictions=NoVariableGraphics
