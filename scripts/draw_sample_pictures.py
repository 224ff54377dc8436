#!/usr/bin/env python3
"""Draws the pictures in resources/models/base. They are checked in: run this only after changing it."""

import math
import struct
from pathlib import Path

FOLDER = Path(__file__).resolve().parent.parent / "resources" / "models" / "base"
WHITE = (255, 255, 255)

# The Page Setup preview mirrors this picture, so it must not be symmetric.
LABEL = """
................................
..####...####....####...........
.##..##..##.##..##..##..#######.
.##..##..##.##..##..............
.######..####...##......#####...
.##..##..##.##..##..............
.##..##..##.##..##..##..######..
.##..##..####....####...........
................................
................................
.######################.........
................................
.################...............
................................
.###################............
................................
................................
.##.#..###.#.##..#.###..#.#.###.
.##.#..###.#.##..#.###..#.#.###.
.##.#..###.#.##..#.###..#.#.###.
.##.#..###.#.##..#.###..#.#.###.
.##.#..###.#.##..#.###..#.#.###.
.##.#..###.#.##..#.###..#.#.###.
.##.#..###.#.##..#.###..#.#.###.
.##.#..###.#.##..#.###..#.#.###.
.##.#..###.#.##..#.###..#.#.###.
.##.#..###.#.##..#.###..#.#.###.
.##.#..###.#.##..#.###..#.#.###.
................................
.....###.##.###..##.###.##......
.....###.##.###..##.###.##......
................................
"""


def arc(x, y, radius_x, radius_y, first_degree, last_degree):
    angles = map(math.radians, range(first_degree, last_degree + 1, 10))
    return [(x + radius_x * math.cos(angle), y + radius_y * math.sin(angle)) for angle in angles]


# Capitals as (width, pen strokes), one unit high, with y growing downwards.
LETTERS = {
    "A": (0.9, [[(0, 1), (0.45, 0), (0.9, 1)], [(0.17, 0.68), (0.73, 0.68)]]),
    "C": (0.8, [arc(0.48, 0.5, 0.48, 0.5, 50, 310)]),
    "E": (0.62, [[(0.62, 0), (0, 0), (0, 1), (0.62, 1)], [(0, 0.5), (0.52, 0.5)]]),
    "I": (0, [[(0, 0), (0, 1)]]),
    "K": (0.7, [[(0, 0), (0, 1)], [(0.66, 0), (0, 0.6)], [(0.22, 0.42), (0.7, 1)]]),
    "N": (0.76, [[(0, 1), (0, 0), (0.76, 1), (0.76, 0)]]),
    "O": (0.96, [arc(0.48, 0.5, 0.48, 0.5, 0, 360)]),
    "R": (0.66, [[(0, 1), (0, 0), *arc(0.36, 0.28, 0.28, 0.28, -90, 90), (0, 0.56)], [(0.34, 0.56), (0.66, 1)]]),
    "V": (0.86, [[(0, 0), (0.43, 1), (0.86, 0)]]),
}


def write_bitmap(name, width, depth, rows, palette=b""):
    pixels = b"".join(row + bytes(-len(row) % 4) for row in rows)
    header = struct.pack("<IiiHHIIiiII", 40, width, len(rows), 1, depth, 0, len(pixels), 3780, 3780, 0, 0)
    offset = 14 + len(header) + len(palette)
    file_header = struct.pack("<2sIII", b"BM", offset + len(pixels), 0, offset)
    (FOLDER / name).write_bytes(file_header + header + palette + pixels)


def write_picture(name, width, height, color_at):
    def pixel(x, y):
        return bytes(round(clamp(channel, 0, 255)) for channel in reversed(color_at(x + 0.5, y + 0.5)))

    write_bitmap(name, width, 24, [b"".join(pixel(x, y) for x in range(width)) for y in reversed(range(height))])


def clamp(value, low=0, high=1):
    return max(low, min(high, value))


def blend(under, over, coverage):
    return tuple(a + (b - a) * clamp(coverage) for a, b in zip(under, over))


def distance_to_segment(x, y, start, end):
    along_x, along_y = end[0] - start[0], end[1] - start[1]
    part = clamp(((x - start[0]) * along_x + (y - start[1]) * along_y) / (along_x**2 + along_y**2))
    return math.hypot(x - start[0] - part * along_x, y - start[1] - part * along_y)


def draw_label():
    # The rows go to CreateBitmap as they stand: the top one comes first, and a set bit is white.
    rows = [int(row.replace(".", "1").replace("#", "0"), 2).to_bytes(4, "big") for row in LABEL.split()]
    write_bitmap("LabelSample.bmp", 32, 1, rows, palette=bytes([0, 0, 0, 0, 255, 255, 255, 0]))


def draw_wordmark(word, background):
    width, height, letter_height, gap, pen_radius = 180, 56, 17, 0.42, 1.7
    segments, left = [], 0
    for letter_width, strokes in map(LETTERS.get, word.upper()):
        for stroke in strokes:
            points = [((left + x) * letter_height, y * letter_height) for x, y in stroke]
            segments += zip(points, points[1:])
        left += letter_width + gap
    origin_x, origin_y = (width - (left - gap) * letter_height) / 2, (height - letter_height) / 2

    def color_at(x, y):
        distance = min(distance_to_segment(x - origin_x, y - origin_y, *segment) for segment in segments)
        return blend(background, WHITE, pen_radius + 0.5 - distance)

    write_picture(word + ".bmp", width, height, color_at)


def draw_dither_sample():
    """Three lit balls above a grey ramp: smooth shades, hard edges and every grey level."""
    width, height, horizon, floor, ramp_top = 240, 160, 88, 122, 140
    balls = [(58, 40, (215, 50, 40)), (136, 31, (245, 195, 40)), (197, 23, (40, 110, 210))]

    def color_at(x, y):
        if y >= ramp_top:
            return (255 * x / width,) * 3
        if y < horizon:
            color = blend((150, 195, 240), WHITE, y / horizon)
        else:
            color = blend((195, 185, 170), (240, 235, 225), (y - horizon) / (ramp_top - horizon))
        for centre, radius, paint in balls:
            shadow = math.hypot((x - centre - radius / 4) / radius, (y - floor) * 4 / radius)
            color = blend(color, (50, 45, 40), 0.8 * (1.1 - shadow))
            across, down = (x - centre) / radius, (y - floor + radius) / radius
            outwards = math.hypot(across, down)
            light = clamp(-0.45 * across - 0.55 * down + 0.7 * math.sqrt(clamp(1 - outwards**2)))
            shade = blend([channel * (0.2 + 0.85 * light) for channel in paint], WHITE, light**24)
            color = blend(color, shade, (1 - outwards) * radius + 0.5)
        return color

    write_picture("DitherSample.bmp", width, height, color_at)


if __name__ == "__main__":
    draw_label()
    draw_dither_sample()
    draw_wordmark("Corvane", (24, 58, 102))
    draw_wordmark("Norvik", (0, 116, 122))
