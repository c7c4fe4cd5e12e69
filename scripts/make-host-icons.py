#!/usr/bin/env python3
"""Draws the vault folder icon into res/ (the toolbar images come from make-icons.py).

    scripts/make-host-icons.py

vault.icns (the icon put into vault folders; an icns container holding a
128x128 and a 256x256 PNG). Standard library only.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.join(HERE, "..", "res")


def png(width, height, pixels):
    """pixels: list of rows of (r, g, b, a) tuples."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def render(size, shade, ss=4):
    """shade(x, y) -> (r, g, b, a) in 0..1 coordinates; supersampled."""
    rows = []
    for j in range(size):
        row = []
        for i in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sj in range(ss):
                for si in range(ss):
                    x = (i + (si + 0.5) / ss) / size
                    y = (j + (sj + 0.5) / ss) / size
                    r, g, b, a = shade(x, y)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = ss * ss
            a = acc[3] / n
            if a > 0:
                px = (acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3], a)
            else:
                px = (0, 0, 0, 0)
            row.append(tuple(max(0, min(255, int(round(c * 255)))) for c in px))
        rows.append(row)
    return png(size, size, rows)


def vault(x, y):
    steel = (0.36, 0.40, 0.46, 1.0)
    dark = (0.18, 0.20, 0.24, 1.0)
    light = (0.80, 0.83, 0.87, 1.0)
    gold = (0.93, 0.73, 0.20, 1.0)
    # Rounded square door.
    m, rad = 0.08, 0.12
    qx = min(max(x, m + rad), 1 - m - rad)
    qy = min(max(y, m + rad), 1 - m - rad)
    if math.hypot(x - qx, y - qy) > rad:
        return (0, 0, 0, 0)
    if math.hypot(x - qx, y - qy) > rad - 0.03 and (x < m + 0.03 or x > 1 - m - 0.03
                                                     or y < m + 0.03 or y > 1 - m - 0.03
                                                     or math.hypot(x - qx, y - qy) > rad - 0.03):
        return dark
    dx, dy = x - 0.5, y - 0.5
    r = math.hypot(dx, dy)
    if r < 0.06:
        return gold
    if r < 0.26:
        ang = math.atan2(dy, dx)
        spoke = min(abs(math.sin(2 * ang)), 1.0) < 0.12 and r > 0.09
        return dark if spoke else light
    if r < 0.29:
        return dark
    # Hinges on the left.
    if 0.10 < x < 0.16 and (0.24 < y < 0.34 or 0.66 < y < 0.76):
        return dark
    return steel


def icns(entries):
    body = b"".join(kind + struct.pack(">I", len(data) + 8) + data for kind, data in entries)
    return b"icns" + struct.pack(">I", len(body) + 8) + body


def main():
    os.makedirs(RES, exist_ok=True)
    with open(os.path.join(RES, "vault.icns"), "wb") as f:
        f.write(icns([(b"ic07", render(128, vault, 2)), (b"ic08", render(256, vault, 2))]))


if __name__ == "__main__":
    main()
