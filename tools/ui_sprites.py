#!/usr/bin/env python3
"""Draws the interface's sprites (rounded panels, icons) into assets/sprites as white shapes
on transparency, so that an image's colour tints them. Run again after changing a shape:
    python3 tools/ui_sprites.py
Panels are drawn at the aspect ratio of the rectangles that show them, since an image is
stretched over its rectangle."""

import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites")
SAMPLES = 4  # per axis, for smooth edges


def write_png(path, width, height, alpha):
    rows = b"".join(
        b"\x00" + b"".join(struct.pack("BBBB", 255, 255, 255, a) for a in alpha[y * width:(y + 1) * width])
        for y in range(height))
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(png)


def draw(name, width, height, inside):
    """`inside(x, y)` on coordinates from 0 to 1 (y down) tells whether a point is covered."""
    alpha = []
    for py in range(height):
        for px in range(width):
            hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / width
                    y = (py + (sy + 0.5) / SAMPLES) / height
                    hits += inside(x, y)
            alpha.append(round(255 * hits / (SAMPLES * SAMPLES)))
    write_png(os.path.join(ROOT, name + ".png"), width, height, alpha)


def rounded(width, height, radius):
    """A rounded rectangle filling a sprite of width x height pixels, corners of `radius`."""
    def inside(x, y):
        px, py = x * width, y * height
        cx = min(max(px, radius), width - radius)
        cy = min(max(py, radius), height - radius)
        return (px - cx) ** 2 + (py - cy) ** 2 <= radius ** 2
    return inside


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(shape, hole):
    return lambda x, y: shape(x, y) and not hole(x, y)


def polygon(points):
    def inside(x, y):
        result = False
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if (y0 > y) != (y1 > y) and x < (x1 - x0) * (y - y0) / (y1 - y0) + x0:
                result = not result
        return result
    return inside


def stroke(x0, y0, x1, y1, w):
    def inside(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= w * w
    return inside


def panels():
    # name: (pixels wide, high, corner radius in pixels), at the rectangles' aspect ratios.
    for name, (w, h, r) in {
        "UI/Panel": (240, 225, 18),      # pop-up window, 960 x 900 units
        "UI/Row": (340, 66, 14),         # a row, 860 x 168 units
        "UI/Button": (160, 64, 20),      # a price button, 250 x 100 units
        "UI/Pill": (180, 60, 30),        # the cash counter, 300 x 100 units
        "UI/Round": (96, 96, 48),        # the close button
    }.items():
        draw(name, w, h, rounded(w, h, r))


def icons():
    size = 128
    shapes = {
        "Icons/Cash": minus(box(0.1, 0.25, 0.9, 0.75),
                            minus(disc(0.5, 0.5, 0.15), disc(0.5, 0.5, 0.08))),
        "Icons/CleaningSpeed": union(polygon([(0.15, 0.2), (0.45, 0.5), (0.15, 0.8), (0.3, 0.8), (0.6, 0.5), (0.3, 0.2)]),
                                     polygon([(0.45, 0.2), (0.75, 0.5), (0.45, 0.8), (0.6, 0.8), (0.9, 0.5), (0.6, 0.2)])),
        "Icons/StackCapacity": union(box(0.2, 0.68, 0.8, 0.88), box(0.25, 0.42, 0.75, 0.62), box(0.3, 0.16, 0.7, 0.36)),
        "Icons/CleanToolWidth": union(box(0.25, 0.44, 0.75, 0.56),
                                      polygon([(0.05, 0.5), (0.3, 0.25), (0.3, 0.75)]),
                                      polygon([(0.95, 0.5), (0.7, 0.25), (0.7, 0.75)])),
        "Icons/PickupRadius": union(minus(disc(0.5, 0.5, 0.42), disc(0.5, 0.5, 0.33)), disc(0.5, 0.5, 0.14)),
        "Icons/Worker": union(disc(0.5, 0.3, 0.17), minus(disc(0.5, 0.95, 0.38), box(0, 0.9, 1, 1))),
        "Icons/Lock": union(box(0.22, 0.45, 0.78, 0.88),
                            minus(disc(0.5, 0.45, 0.24), union(disc(0.5, 0.45, 0.14), box(0, 0.45, 1, 1)))),
        "Icons/Check": union(stroke(0.18, 0.52, 0.42, 0.76, 0.08), stroke(0.42, 0.76, 0.84, 0.26, 0.08)),
        "Icons/Close": union(stroke(0.25, 0.25, 0.75, 0.75, 0.08), stroke(0.75, 0.25, 0.25, 0.75, 0.08)),
    }
    for name, shape in shapes.items():
        draw(name, size, size, shape)


if __name__ == "__main__":
    panels()
    icons()
