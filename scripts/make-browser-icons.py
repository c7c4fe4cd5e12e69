#!/usr/bin/env python3
"""Draws the images of the vault views into res/ (standard library only).

    scripts/make-browser-icons.py

closedfolder.png / openfolder.png   folder nodes of the vault folder tree
vault_error.png                     a vault whose folder or index is missing
drvk_vault.png                      a vault of the maker's own flash drives
error_32.png, help2.png, stick_32.png, harddrive_32.png, network_32.png
                                    small badges put on the corner of the
                                    vault image (not loaded, unknown place,
                                    flash drive, local disk, network drive)
"""
import math
import os
import struct
import zlib

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res")

BLUE = (0.18, 0.43, 0.71)
DARK = (0.14, 0.31, 0.50)
GOLD = (0.91, 0.67, 0.16)
GOLD_DARK = (0.72, 0.50, 0.08)
GOLD_LIGHT = (0.98, 0.80, 0.38)
RED = (0.80, 0.18, 0.18)
GREEN = (0.16, 0.55, 0.28)
GREY = (0.45, 0.45, 0.47)
SILVER = (0.78, 0.79, 0.81)
WHITE = (1.0, 1.0, 1.0)
TEAL = (0.10, 0.55, 0.60)


def png(size, rows):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def render(size, layers, ss=4):
    """layers: list of (inside(x, y) -> bool, rgb), painted in order, in 0..1
    coordinates; each pixel is supersampled ss x ss."""
    rows = []
    for j in range(size):
        row = []
        for i in range(size):
            acc = [0.0, 0.0, 0.0]
            cover = 0
            for sj in range(ss):
                for si in range(ss):
                    x = (i + (si + 0.5) / ss) / size
                    y = (j + (sj + 0.5) / ss) / size
                    colour = None
                    for inside, rgb in layers:
                        if inside(x, y):
                            colour = rgb
                    if colour is not None:
                        cover += 1
                        for k in range(3):
                            acc[k] += colour[k]
            if cover:
                px = tuple(int(round(255 * acc[k] / cover)) for k in range(3)) + (
                    int(round(255 * cover / (ss * ss))),)
            else:
                px = (0, 0, 0, 0)
            row.append(px)
        rows.append(row)
    return png(size, rows)


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def rounded(x0, y0, x1, y1, rad):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + rad), x1 - rad)
        cy = min(max(y, y0 + rad), y1 - rad)
        return (x - cx) ** 2 + (y - cy) ** 2 <= rad * rad
    return inside


def disc(cx, cy, rad):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= rad * rad


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1


def band(ax, ay, bx, by, half):
    """A thick line segment from a to b."""
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        px, py = ax + t * dx, ay + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= half * half
    return inside


def quad(pts):
    """A convex polygon, points in clockwise order (y down)."""
    def inside(x, y):
        n = len(pts)
        for k in range(n):
            ax, ay = pts[k]
            bx, by = pts[(k + 1) % n]
            if (bx - ax) * (y - ay) - (by - ay) * (x - ax) < 0:
                return False
        return True
    return inside


def union(*parts):
    return lambda x, y: any(p(x, y) for p in parts)


def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


def vault(body, dial):
    """The vault door of the vault image, in the 0..1 square."""
    spokes = [band(0.5 + 0.10 * math.cos(a), 0.5 + 0.10 * math.sin(a),
                   0.5 + 0.26 * math.cos(a), 0.5 + 0.26 * math.sin(a), 0.035)
              for a in (math.pi / 4, 3 * math.pi / 4, 5 * math.pi / 4, 7 * math.pi / 4)]
    return [
        (rounded(0.07, 0.07, 0.93, 0.93, 0.12), DARK),
        (rounded(0.11, 0.11, 0.89, 0.89, 0.09), body),
        (disc(0.5, 0.5, 0.29), DARK),
        (disc(0.5, 0.5, 0.25), dial),
        (union(*spokes), DARK),
        (disc(0.5, 0.5, 0.07), DARK),
    ]


def closed_folder():
    return [
        (rounded(0.06, 0.16, 0.46, 0.34, 0.05), GOLD_DARK),
        (rounded(0.06, 0.24, 0.94, 0.86, 0.06), GOLD_DARK),
        (rounded(0.09, 0.30, 0.91, 0.83, 0.04), GOLD),
        (rect(0.09, 0.30, 0.91, 0.36), GOLD_LIGHT),
    ]


def open_folder():
    return [
        (rounded(0.06, 0.16, 0.46, 0.34, 0.05), GOLD_DARK),
        (rounded(0.06, 0.24, 0.86, 0.86, 0.06), GOLD_DARK),
        (rect(0.16, 0.30, 0.80, 0.50), WHITE),
        (quad([(0.20, 0.46), (0.98, 0.46), (0.84, 0.86), (0.06, 0.86)]), GOLD_DARK),
        (quad([(0.23, 0.50), (0.93, 0.50), (0.81, 0.83), (0.10, 0.83)]), GOLD_LIGHT),
    ]


def badge(rgb):
    return [(disc(0.5, 0.5, 0.48), WHITE), (disc(0.5, 0.5, 0.41), rgb)]


def error_badge():
    return badge(RED) + [
        (union(band(0.32, 0.32, 0.68, 0.68, 0.07), band(0.68, 0.32, 0.32, 0.68, 0.07)), WHITE)]


def help_badge():
    hook = minus(ring(0.5, 0.37, 0.10, 0.19), rect(0.0, 0.37, 0.46, 1.0))
    return badge(BLUE) + [
        (union(hook, band(0.5, 0.52, 0.5, 0.60, 0.075)), WHITE),
        (disc(0.5, 0.74, 0.075), WHITE)]


def stick_badge():
    return badge(TEAL) + [
        (rect(0.40, 0.17, 0.60, 0.36), SILVER),
        (rounded(0.33, 0.34, 0.67, 0.84, 0.06), WHITE)]


def disk_badge():
    return badge(GREY) + [
        (rounded(0.20, 0.32, 0.80, 0.68, 0.06), SILVER),
        (disc(0.68, 0.55, 0.05), GREEN),
        (rect(0.27, 0.52, 0.55, 0.58), GREY)]


def network_badge():
    links = union(band(0.5, 0.30, 0.28, 0.70, 0.04), band(0.5, 0.30, 0.72, 0.70, 0.04),
                  band(0.28, 0.70, 0.72, 0.70, 0.04))
    return badge(GREEN) + [
        (links, WHITE), (disc(0.5, 0.30, 0.10), WHITE),
        (disc(0.28, 0.70, 0.10), WHITE), (disc(0.72, 0.70, 0.10), WHITE)]


def main():
    images = {
        "closedfolder.png": (16, closed_folder()),
        "openfolder.png": (16, open_folder()),
        "vault_error.png": (40, vault(BLUE, GOLD) + [
            (union(band(0.58, 0.58, 0.94, 0.94, 0.07), band(0.94, 0.58, 0.58, 0.94, 0.07)), RED)]),
        "drvk_vault.png": (40, vault(TEAL, SILVER)),
        "error_32.png": (18, error_badge()),
        "help2.png": (18, help_badge()),
        "stick_32.png": (18, stick_badge()),
        "harddrive_32.png": (18, disk_badge()),
        "network_32.png": (18, network_badge()),
    }
    for name, (size, layers) in images.items():
        with open(os.path.join(RES, name), "wb") as f:
            f.write(render(size, layers))


if __name__ == "__main__":
    main()
