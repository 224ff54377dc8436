"""Draws the file manager's icons. They are checked in: run this only after changing them."""
from pathlib import Path

from icon_file import CLEAR, write_icon

FOLDER = Path(__file__).resolve().parent.parent / "resources/language/pages/tools/files/icons"
GRID = 16  # shapes are given in sixteenths, so that their edges are sharp in the smallest size

INK, EDGE, PAPER = (36, 40, 48, 255), (112, 120, 134, 255), (255, 255, 255, 255)
STEEL, SILVER = (150, 158, 172, 255), (214, 220, 230, 255)
BLUE, SKY = (38, 98, 190, 255), (168, 212, 248, 255)
GREEN, LAMP, RED = (46, 140, 70, 255), (70, 210, 90, 255), (196, 52, 44, 255)
AMBER, YELLOW = (214, 152, 30, 255), (252, 212, 96, 255)


# A shape is a colour and a test for the points inside it. An icon is a list of shapes; later ones lie on top.
def box(color, left, top, right, bottom):
    return color, lambda x, y: left <= x < right and top <= y < bottom


def disc(color, center_x, center_y, radius):
    return color, lambda x, y: (x - center_x) ** 2 + (y - center_y) ** 2 <= radius**2


def polygon(color, *corners):
    edges = list(zip(corners, corners[1:] + corners[:1]))

    def inside(x, y):
        crossings = sum((y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1) for (x1, y1), (x2, y2) in edges)
        return crossings % 2 == 1

    return color, inside


def framed(edge, face, left, top, right, bottom):
    return [box(edge, left, top, right, bottom), box(face, left + 1, top + 1, right - 1, bottom - 1)]


def drive(lamp):
    return [polygon(SILVER, (3, 4), (13, 4), (16, 8), (0, 8)), *framed(EDGE, STEEL, 0, 8, 16, 13),
            box(INK, 2, 10, 9, 11), box(lamp, 12, 10, 14, 11)]


SHEET = [
    polygon(EDGE, (2, 0), (10, 0), (14, 4), (14, 16), (2, 16)),
    polygon(PAPER, (3, 1), (9, 1), (9, 5), (13, 5), (13, 15), (3, 15)),
    polygon(SILVER, (10, 1.4), (12.6, 4), (10, 4)),
]
FOLDER_SHAPE = [polygon(AMBER, (0, 2), (6, 2), (8, 4), (16, 4), (16, 14), (0, 14)), box(YELLOW, 1, 5, 15, 13)]

ICONS = {
    "host_drive": drive(LAMP),
    "other_drive": drive(YELLOW),
    "printer_memory": [*(box(STEEL, x, 2, x + 2, 14) for x in (2.5, 5.5, 8.5, 11.5)), box(INK, 1, 4, 15, 12),
                       disc(SILVER, 3.5, 9.5, 1), box(STEEL, 6, 6, 13, 7), box(STEEL, 6, 8, 11, 9)],
    "printer_card": [polygon(BLUE, (2, 0), (11, 0), (14, 3), (14, 16), (2, 16)),
                     *(box(YELLOW, x, 1, x + 1, 5) for x in (4, 6, 8, 10)), box(PAPER, 4, 8, 12, 14)],
    "folder": FOLDER_SHAPE,
    "parent_folder": [*FOLDER_SHAPE, polygon(GREEN, (8, 5), (12, 9), (9.5, 9), (9.5, 13), (6.5, 13), (6.5, 9), (4, 9))],
    "other_file": SHEET,
    "format_file": [*SHEET, *(box(BLUE, 5, y, right, y + 1) for y, right in ((6, 11), (8, 11), (10, 11), (12, 9)))],
    "graphics_file": [*SHEET, box(SKY, 4, 6, 12, 14), disc(AMBER, 10, 8, 1.3),
                      polygon(GREEN, (4, 14), (4, 12), (6.5, 9), (9, 12), (10, 11), (12, 13), (12, 14))],
    "bar_code_file": [*SHEET, *(box(INK, x, 6, x + width, 14) for x, width in ((4, 1), (6, 2), (9, 1), (11, 1)))],
    "bitmap_font_file": [*SHEET, box(RED, 7, 6, 9, 7), box(RED, 6, 7, 10, 8), box(RED, 5, 8, 7, 14),
                         box(RED, 9, 8, 11, 14), box(RED, 7, 11, 9, 12)],
    "truetype_font_file": [*SHEET, box(BLUE, 4, 6, 12, 8), box(BLUE, 7, 8, 9, 13), box(BLUE, 6, 13, 10, 14)],
    "font_metrics_file": [*SHEET, box(INK, 5, 4, 6, 10), box(INK, 6, 4, 8, 5), box(INK, 6, 7, 8, 8),
                          box(YELLOW, 4, 11, 12, 14), *(box(INK, x, 11, x + 1, 13) for x in (4, 6, 8, 10))],
    "library_file": [*SHEET, box(EDGE, 7, 6, 9, 14), box(EDGE, 4, 9, 12, 11), box(EDGE, 5.2, 7.2, 10.8, 12.8),
                     disc(PAPER, 8, 10, 1.4)],
    "several_files": [shape for step in (0, 2, 4) for shape in framed(EDGE, PAPER, 5 - step, step, 15 - step, 12 + step)],
}


def painter(shapes):
    return lambda x, y: next((color for color, inside in reversed(shapes) if inside(x * GRID, y * GRID)), CLEAR)


for name, shapes in ICONS.items():
    write_icon(FOLDER / f"{name}.ico", painter(shapes), sizes=(16, 32))
