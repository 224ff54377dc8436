! What the firmware draws by itself.

[.default]
Transform.System=ES
Transform.Origin=Adjustable
Transform.Flip180=true
Transform.Mirror=true
Line=true
Line.Anchor=Top/Left
Line.Thickness.Anchor=Edge
Line.Thickness.Maximum=999
Box=true
Box.Fill=true
Box.Anchor=Top/Left
Box.Thickness.Anchor=Inner
Box.Thickness.Maximum=999
BarCode.Anchor=Top/Left
BarCode.DrawUnsupported.1D=Lines,Graphics
BarCode.DrawUnsupported.2D=Graphics
Text=true
Text.Anchor=Top/Left
Text.Rotation=0,90,180,270
Text.Scaling=Anisotropic

[KEVO2]
Transform.Inverse=true
Line.Pen=White,Inverse
Line.Diagonal=true
Line.Diagonal.Pen=White
Box.Pen=White,Inverse
Box.Shape=Rounded,Ellipse,Circle
Box.Shape.Filled=Rounded,Circle
Text.WhiteOnBlack.Background=true

[KEVO3 Color]
Line.Pen=Color,White
Box.Pen=Color,White
Box.Shape=Rounded
Text.Rotation=Any
