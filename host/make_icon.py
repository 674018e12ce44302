#!/usr/bin/env python3
"""Writes host/lumbrelle.ico: Pellix standing on a hill under a day sky, in
the seven sizes Windows asks of a program icon (16 to 256 pixels, 32-bit with
alpha). The figure is the hero's own 12 x 12 pixel art, scaled by a whole
number so it stays crisp; the 256-pixel image is stored as PNG, the others as
bitmaps. Run it again after changing the art and keep the result in the tree.

    host/make_icon.py [output.ico] [--preview preview.png]
"""
import struct
import sys
import zlib
from pathlib import Path

# The hero figure, standing, eyes open.
HERO = [
    "...Y.YY.Y...",
    "...YYPPYY...",
    "..HHHHHHHH..",
    ".DOOOOOOOOL.",
    ".DOKOOOOKOL.",
    ".DOKOOOOKOL.",
    "DDOKOOOOKOLL",
    "DDCOOMMOOCLL",
    ".DOOOOOOOOL.",
    "..DDDDDDDD..",
    "..DD....DD..",
    "..DD....DD..",
]

COLOURS = {
    "Y": 0xFFD23F,  # crown
    "P": 0xFF4D6D,  # jewel
    "H": 0xFFD9A0,  # highlight along the head
    "O": 0xFF9A3C,  # body
    "D": 0xC2561C,  # rim, underside and feet
    "L": 0xFFC27A,  # highlight down the right side
    "K": 0x1D1020,  # eyes
    "C": 0xFFB6E0,  # cheeks
    "M": 0x6A2410,  # mouth
}
OUTLINE = 0x1D1020
SKY_TOP = 0x4FA8F0
SKY_BOTTOM = 0xBFE6FF
GRASS = 0x4CB04A
GRASS_DARK = 0x2E7D32
SIZES = [16, 24, 32, 48, 64, 128, 256]


def mix(a, b, t):
    out = 0
    for shift in (16, 8, 0):
        ca = (a >> shift) & 255
        cb = (b >> shift) & 255
        out |= int(ca + (cb - ca) * t + 0.5) << shift
    return out


def inside_rounded_square(x, y, size, radius):
    """Whether pixel (x, y) lies in the tile with rounded corners."""
    cx = min(max(x + 0.5, radius), size - radius)
    cy = min(max(y + 0.5, radius), size - radius)
    return (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius * radius


def draw_icon(size):
    """Rows of (r, g, b, a) tuples, top row first."""
    k = max(1, (size * 3 // 4) // 12)      # art pixels to screen pixels
    art = 12 * k
    left = (size - art) // 2
    ground = size - max(2, size // 6)      # the hill's top row under the feet
    top = ground - art
    radius = max(2, size // 6)
    # The figure's cells and a one-cell outline around them.
    cells = {}
    for row, text in enumerate(HERO):
        for col, ch in enumerate(text):
            if ch != ".":
                cells[(col, row)] = COLOURS[ch]
    outline = set()
    for (col, row) in cells:
        for dc, dr in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            # No outline under the feet: they stand on the grass.
            if (col + dc, row + dr) not in cells and row + dr < 12:
                outline.add((col + dc, row + dr))
    pixels = []
    for y in range(size):
        line = []
        for x in range(size):
            if not inside_rounded_square(x, y, size, radius):
                line.append((0, 0, 0, 0))
                continue
            if y >= ground:
                rgb = GRASS if y < ground + max(1, k) else GRASS_DARK
            else:
                rgb = mix(SKY_TOP, SKY_BOTTOM, y / max(1, ground))
            col = (x - left) // k if x >= left else -99
            row = (y - top) // k if y >= top else -99
            if (col, row) in cells:
                rgb = cells[(col, row)]
            elif (col, row) in outline and size >= 24:
                rgb = OUTLINE
            line.append(((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, 255))
        pixels.append(line)
    return pixels


def png_bytes(pixels):
    size = len(pixels)
    raw = b"".join(b"\x00" + bytes(c for p in line for c in p) for line in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def bitmap_bytes(pixels):
    """A 32-bit icon bitmap: header of double height, bottom-up BGRA, then the AND mask."""
    size = len(pixels)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(bytes((b, g, r, a)) for line in reversed(pixels) for (r, g, b, a) in line)
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for line in reversed(pixels):
        row = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(line):
            if a == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    return header + colour + bytes(mask)


def write_icon(path):
    images = []
    for size in SIZES:
        pixels = draw_icon(size)
        images.append((size, png_bytes(pixels) if size == 256 else bitmap_bytes(pixels)))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(data for _, data in images)
    Path(path).write_bytes(out)


def write_preview(path):
    """All sizes side by side on grey, each blown up 3 times, to look at."""
    zoom = 3
    width = sum(s * zoom + 8 for s in SIZES) + 8
    height = 256 * zoom + 16
    canvas = [[(128, 128, 128, 255)] * width for _ in range(height)]
    x0 = 8
    for size in SIZES:
        pixels = draw_icon(size)
        for y in range(size * zoom):
            for x in range(size * zoom):
                r, g, b, a = pixels[y // zoom][x // zoom]
                if a:
                    canvas[8 + y][x0 + x] = (r, g, b, 255)
        x0 += size * zoom + 8
    Path(path).write_bytes(png_bytes_rect(canvas))


def png_bytes_rect(pixels):
    height = len(pixels)
    width = len(pixels[0])
    raw = b"".join(b"\x00" + bytes(c for p in line for c in p) for line in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 6))
            + chunk(b"IEND", b""))


if __name__ == "__main__":
    args = sys.argv[1:]
    preview = None
    if "--preview" in args:
        i = args.index("--preview")
        preview = args[i + 1]
        del args[i:i + 2]
    out = args[0] if args else str(Path(__file__).with_name("lumbrelle.ico"))
    write_icon(out)
    if preview:
        write_preview(preview)
