! Sensors, finishing, storage and status reporting.

[.default]
~Sensor.Gap=true

[KEVO1]

[KEVO2]
~Sensor.Mark=true
~Cutter=true
~Command.PartialCut=true
~Command.Shift=true
~Command.Diagnostic=true
~Download.Drives=F,E
Action.Cut=Continuous,Batch,Interval,Single
Action.PartialCut=Continuous,Batch,Interval
Action.Pause=Continuous,Batch
Action.CutPause=Batch
Action.CutPause.RestrictedMethods=TemplateFile
Action.Dispense=Continuous
Status.Ports=Serial,Parallel,USB,TCP/IP
Status.Ports.NoVerifyComplete=Parallel
Status.Default.Monitoring=During Print Jobs Only
Status.Default.DisplayOptions=ShowWindowOnError,ShowIcon
Status.Default.VerifyComplete=Job

[KEVO3 Color]
~Sensor.Mark=true
~Cutter=true
~Download.Drives=F
Action.Cut=Continuous,Batch
Status.Ports=USB,TCP/IP
Status.Default.Monitoring=On Demand
Status.Default.DisplayOptions=ShowWindowOnError
IO.TCP/IP.DelayedClosePeriod=2000
