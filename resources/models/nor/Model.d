! The mechanics of each printer, and the tables that describe its firmware.

[.default]
Stock.Source=Roll
Stock.Default.X=4 in
Stock.Default.Y=6 in

! Entry-level desktop printer. It prints pages as graphics only and reports no status.
[KEVO1]
Technology=Thermal
Resolution=300
Stock.Tracking=Left
Stock.Minimum.X=0.75 in
Stock.Minimum.Y=0.25 in
Stock.Maximum.X=4.25 in
Stock.Maximum.Y=12 in
Stock.Printable.X=105.7 mm
Stock.Printable.Y=12 in
~CommandClass=KEVO1
~PrintMethod=DT
~Speeds.Print=2 in/sec,3 in/sec,4 in/sec
~Speeds.Print.Default=3 in/sec

Features=Features:KEVO1
Method=Method:KEVO1

! Industrial printer with cutter, card slot and RFID encoder.
[KEVO2]
Technology=Thermal
Resolution=203
Stock.Tracking=Center
Stock.Minimum.X=0.5 in
Stock.Minimum.Y=0.2 in
Stock.Maximum.X=4.5 in
Stock.Maximum.Y=90 in
Stock.Printable.X=104 mm
Stock.Printable.Y=90 in
Stock.UnprintableWidth=2 mm
Ports.Bidirectional=Parallel,USB
~CommandClass=KEVO2
~PrintMethod=DT,TT
~Speeds.Print=2 in/sec,3 in/sec,4 in/sec,5 in/sec,6 in/sec,8 in/sec
~Speeds.Print.Default=4 in/sec

BarCode=BarCode:KEVO2
Drawing=Drawing:KEVO2
Features=Features:KEVO2
Font=Font:KEVO2
Method=Method:KEVO2
RFID=RFID:KEVO2
~CustomData=~CustomData:KEVO2

! Wide-web colour printer with four ribbon stations, for spot or process inks.
[KEVO3 Color]
Technology=Thermal
Resolution=300,600,300x600
Stock.Source=Roll,Manual
Stock.Tracking=Left
Stock.Minimum.X=1 in
Stock.Minimum.Y=0.5 in
Stock.Maximum.X=8.6 in
Stock.Maximum.Y=24 in
Stock.Printable.X=8.5 in
Stock.Printable.Y=24 in
Stock.UnprintableWidth=1.27 mm
Stock.Unprintable.Top=1.5 mm
Stock.Unprintable.Bottom=1.5 mm
Ports.Bidirectional=USB
Color=true
Color.Spot=2,3,4
Color.Process=CMY,CMYK
Color.DefaultState=Color
~CommandClass=KEVO2
~PrintMethod=TT
~Speeds.Print=50 mm/sec,75 mm/sec,100 mm/sec,150 mm/sec
~Speeds.Print.Default=100 mm/sec

BarCode=BarCode:KEVO3 Color
Drawing=Drawing:KEVO3 Color
Features=Features:KEVO3 Color
Font=Font:KEVO3 Color
Method=Method:KEVO3 Color

! The entry-level printer for sheets of labels or tags, fed one at a time by hand.
[KEVO1 Sheet]
Technology=Thermal
Resolution=300
Stock.Source=Manual
Stock.Tracking=Left
Stock.Minimum.X=2 in
Stock.Minimum.Y=2 in
Stock.Maximum.X=4.25 in
Stock.Maximum.Y=12 in
Stock.Printable.X=105.7 mm
Stock.Printable.Y=12 in
~CommandClass=KEVO1
~PrintMethod=DT
~Speeds.Print=2 in/sec,3 in/sec,4 in/sec
~Speeds.Print.Default=3 in/sec

Features=Features:KEVO1
Method=Method:KEVO1
