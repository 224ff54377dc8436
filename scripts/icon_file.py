"""Writes .ico files from pictures that are given as a function of the position."""
import struct

CLEAR = (0, 0, 0, 0)
SAMPLES = 4  # per pixel and axis, for smooth edges


def _pixel(paint, size, column, row):
    """Averages the samples of one pixel into blue, green, red and alpha."""
    steps = [(step + 0.5) / SAMPLES for step in range(SAMPLES)]
    samples = [paint((column + dx) / size, (row + dy) / size) for dx in steps for dy in steps]
    cover = sum(sample[3] for sample in samples)
    red, green, blue = (sum(sample[i] * sample[3] for sample in samples) // max(cover, 1) for i in range(3))
    return bytes((blue, green, red, cover // len(samples)))


def _image(paint, size):
    rows = [[_pixel(paint, size, column, row) for column in range(size)] for row in reversed(range(size))]
    mask_bits = (size + 31) // 32 * 32
    mask = b"".join(
        sum(1 << (mask_bits - 1 - column) for column, pixel in enumerate(row) if pixel[3] < 128).to_bytes(mask_bits // 8, "big")
        for row in rows)
    header = struct.pack("<IiiHH24x", 40, size, 2 * size, 1, 32)
    return header + b"".join(map(b"".join, rows)) + mask


def write_icon(path, paint, sizes=(16, 32, 48)):
    """paint(x, y) gives (red, green, blue, alpha) for x and y from 0 to 1, starting at the top left."""
    images = [_image(paint, size) for size in sizes]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    for size, image in zip(sizes, images):
        directory += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    path.write_bytes(directory + b"".join(images))
