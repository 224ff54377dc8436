"""Draws the DLL's icon, a label printer. It is checked in: run this only after changing it."""
from pathlib import Path

from icon_file import CLEAR, write_icon

INK, PAPER = (24, 28, 36, 255), (255, 255, 255, 255)
CASE, LID, LAMP = (44, 78, 128, 255), (84, 126, 186, 255), (96, 220, 112, 255)

# Left, top, right and bottom in sixteenths; later boxes lie on top.
BOXES = [
    (2, 1, 14, 4, LID), (1, 4, 15, 11, CASE), (12, 5, 14, 6, LAMP), (2, 7, 14, 8, INK),
    (3, 8, 13, 16, INK), (4, 8, 12, 15, PAPER),
    (5, 10, 6, 14, INK), (7, 10, 9, 14, INK), (10, 10, 11, 14, INK),
]


def printer(x, y):
    hits = [color for left, top, right, bottom, color in BOXES if left <= x * 16 < right and top <= y * 16 < bottom]
    return hits[-1] if hits else CLEAR


write_icon(Path(__file__).resolve().parent.parent / "resources" / "library" / "printer.ico", printer)
