#!/usr/bin/env python3
"""Draws the images of the setup wizards and partner dialogs into res/wizards/.

Plain Python only (zlib and struct): every image is drawn from simple shapes on
a supersampled canvas and written as an RGBA PNG. Run from anywhere.
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res", "wizards")
S = 4  # supersampling factor

GREEN = (46, 160, 67)
DARKGREEN = (30, 110, 45)
GREY = (150, 150, 150)
DARKGREY = (100, 100, 100)
BLUE = (47, 109, 181)
GOLD = (232, 170, 40)
WHITE = (255, 255, 255)


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.W, self.H = w * S, h * S
        self.px = [[(0, 0, 0, 0)] * self.W for _ in range(self.H)]

    def blend(self, x, y, colour, alpha=1.0):
        if not (0 <= x < self.W and 0 <= y < self.H):
            return
        r, g, b = colour[:3]
        a = alpha * (colour[3] / 255.0 if len(colour) > 3 else 1.0)
        pr, pg, pb, pa = self.px[y][x]
        pa /= 255.0
        oa = a + pa * (1 - a)
        if oa <= 0:
            return
        mix = lambda c, p: (c * a + p * pa * (1 - a)) / oa
        self.px[y][x] = (int(mix(r, pr)), int(mix(g, pg)), int(mix(b, pb)), int(oa * 255))

    def fill(self, inside, colour):
        """inside(x, y) in final-pixel units; colour a tuple or a function (x, y) -> tuple."""
        for Y in range(self.H):
            y = (Y + 0.5) / S
            for X in range(self.W):
                x = (X + 0.5) / S
                if inside(x, y):
                    self.blend(X, Y, colour(x, y) if callable(colour) else colour)

    def rect(self, x0, y0, x1, y1, colour, radius=0):
        def inside(x, y):
            if not (x0 <= x <= x1 and y0 <= y <= y1):
                return False
            if radius <= 0:
                return True
            cx = min(max(x, x0 + radius), x1 - radius)
            cy = min(max(y, y0 + radius), y1 - radius)
            return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
        self.fill(inside, colour)

    def circle(self, cx, cy, r, colour, inner=0):
        self.fill(lambda x, y: inner ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r ** 2, colour)

    def polygon(self, pts, colour):
        def inside(x, y):
            c = False
            j = len(pts) - 1
            for i in range(len(pts)):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    c = not c
                j = i
            return c
        self.fill(inside, colour)

    def line(self, x0, y0, x1, y1, width, colour):
        def inside(x, y):
            dx, dy = x1 - x0, y1 - y0
            t = max(0, min(1, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
            return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= (width / 2) ** 2
        self.fill(inside, colour)

    def text(self, x, y, s, scale, colour):
        """5x7 capitals drawn as squares of `scale` pixels."""
        for ch in s:
            rows = FONT.get(ch)
            if rows:
                for j, row in enumerate(rows):
                    for i, bit in enumerate(row):
                        if bit == "#":
                            self.rect(x + i * scale, y + j * scale, x + (i + 1) * scale - 0.01,
                                      y + (j + 1) * scale - 0.01, colour)
            x += 6 * scale

    def save(self, name):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                acc = [0, 0, 0, 0]
                for yy in range(S):
                    for xx in range(S):
                        r, g, b, a = self.px[y * S + yy][x * S + xx]
                        acc[0] += r * a
                        acc[1] += g * a
                        acc[2] += b * a
                        acc[3] += a
                if acc[3]:
                    raw += bytes((acc[0] // acc[3], acc[1] // acc[3], acc[2] // acc[3], acc[3] // (S * S)))
                else:
                    raw += b"\0\0\0\0"

        def chunk(kind, data):
            c = kind + data
            return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(png)


FONT = {
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "I": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "?": [".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."],
}


def vgradient(top, bottom, height):
    def colour(x, y):
        t = min(1.0, max(0.0, y / height))
        return tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))
    return colour


def sidebar():
    c = Canvas(205, 405)
    c.rect(0, 0, 205, 405, vgradient((236, 242, 249), (205, 220, 238), 405))
    c.rect(203, 0, 205, 405, (180, 196, 218))
    c.save("Sidebar_background.png")


def help_icon():
    c = Canvas(16, 16)
    c.circle(8, 8, 7.5, BLUE)
    c.text(5.5, 4.2, "?", 1.0, WHITE)
    c.save("help2_16.png")


def padlock(c, x, y, s, body):
    c.circle(x + 8 * s, y + 9 * s, 5.5 * s, DARKGREY, inner=3.8 * s)
    c.rect(x + 2.5 * s, y + 9 * s, x + 13.5 * s, y + 18 * s, body, radius=1.5 * s)
    c.circle(x + 8 * s, y + 12.5 * s, 1.4 * s, DARKGREY)
    c.rect(x + 7.4 * s, y + 12.5 * s, x + 8.6 * s, y + 15.5 * s, DARKGREY)


def folder_lock():
    c = Canvas(32, 32)
    c.polygon([(2, 7), (12, 7), (14, 10), (30, 10), (30, 27), (2, 27)], GOLD)
    c.rect(2, 12, 30, 27, (246, 196, 80))
    padlock(c, 13, 12, 1.0, (120, 170, 225))
    c.save("folder_lock_32.png")


def contract():
    c = Canvas(32, 32)
    c.rect(6, 2, 26, 30, (250, 250, 250), radius=1.5)
    c.rect(6, 2, 26, 3, GREY)
    for i in range(5):
        c.rect(9, 7 + i * 4, 23 - (6 if i == 4 else 0), 8 + i * 4, GREY)
    c.line(16, 27, 24, 24, 1.6, BLUE)
    c.circle(22, 26, 3.2, (200, 50, 50))
    c.save("contract_32.png")


def logo_dravik():
    c = Canvas(190, 42)
    c.polygon([(8, 6), (30, 6), (30, 22), (19, 36), (8, 22)], DARKGREEN)
    c.polygon([(11, 9), (27, 9), (27, 21), (19, 32), (11, 21)], GREEN)
    c.text(42, 10, "DRAVIK", 3.2, DARKGREEN)
    c.save("vt_logo_dravik.png")


def arrows():
    c = Canvas(24, 24)
    c.polygon([(3, 9), (12, 9), (12, 3), (22, 12), (12, 21), (12, 15), (3, 15)], GREEN)
    c.save("arrow_right_green.png")
    c = Canvas(48, 48)
    c.line(8, 40, 30, 18, 6, GREEN)
    c.polygon([(20, 12), (38, 10), (36, 28)], GREEN)
    c.save("arrow_green.png")


def safe():
    c = Canvas(64, 64)
    c.rect(6, 6, 58, 54, (90, 98, 110), radius=4)
    c.rect(10, 10, 54, 50, (150, 158, 170), radius=3)
    c.circle(32, 30, 12, (70, 76, 88))
    c.circle(32, 30, 9, (200, 205, 212))
    for a in range(0, 360, 45):
        r = math.radians(a)
        c.line(32, 30, 32 + 8 * math.cos(r), 30 + 8 * math.sin(r), 1.5, (70, 76, 88))
    c.rect(12, 54, 20, 59, (70, 76, 88))
    c.rect(44, 54, 52, 59, (70, 76, 88))
    c.save("safe_into_64.png")


def grayline():
    c = Canvas(400, 2)
    c.rect(0, 0, 400, 1, (200, 200, 200))
    c.rect(0, 1, 400, 2, (235, 235, 235))
    c.save("grayline.png")


def balloons():
    for name, top, bottom in (("greenballon2.png", (88, 196, 96), DARKGREEN),
                              ("grayballon.png", (190, 190, 190), (125, 125, 125))):
        c = Canvas(130, 40)
        c.rect(1, 1, 129, 39, vgradient(top, bottom, 40), radius=12)
        c.rect(6, 3, 124, 12, (255, 255, 255, 60), radius=6)
        c.save(name)


def keys():
    c = Canvas(96, 150)
    for dx, dy, colour in ((14, 18, GOLD), (40, 60, (190, 190, 200))):
        c.circle(dx + 18, dy + 18, 16, colour, inner=7)
        c.rect(dx + 15, dy + 32, dx + 21, dy + 78, colour)
        c.rect(dx + 21, dy + 62, dx + 30, dy + 67, colour)
        c.rect(dx + 21, dy + 71, dx + 27, dy + 76, colour)
    c.save("keys.png")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for draw in (sidebar, help_icon, folder_lock, contract, logo_dravik, arrows, safe, grayline, balloons, keys):
        draw()
