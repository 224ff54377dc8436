! Values for a family's own use. The driver core passes them on without interpreting them.

[KEVO2]
PrintHead.Dots=832
Memory.Flash=8192
