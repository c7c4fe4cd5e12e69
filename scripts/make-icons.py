#!/usr/bin/env python3
"""Draws the program's own images into res/ (run from anywhere).

Needs Pillow (Debian: python3-pil). Every shape is drawn at four times the
final size and scaled down, which gives smooth edges.
"""
import math
import os
from PIL import Image, ImageDraw, ImageFont

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res")
S = 4  # supersampling factor

BLUE = (47, 109, 181, 255)
DARK = (36, 80, 127, 255)
LIGHT = (120, 170, 225, 255)
GOLD = (232, 170, 40, 255)
GREEN = (60, 150, 80, 255)
RED = (200, 50, 50, 255)
GREY = (110, 110, 110, 255)
PAPER = (250, 250, 250, 255)
WHITE = (255, 255, 255, 255)
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def canvas(w, h):
    img = Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def save(img, name, w, h):
    img.resize((w, h), Image.LANCZOS).save(os.path.join(RES, name))


def r(*v):
    return [x * S for x in v]


def font(size):
    return ImageFont.truetype(FONT_BOLD, size * S)


def gradient(name, w, h, top, bottom, line=None):
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / max(1, h - 1)
        c = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,)
        d.line([(0, y), (w, y)], fill=c)
    if line:
        d.line([(0, h - 1), (w, h - 1)], fill=line)
    img.save(os.path.join(RES, name))


def safe(d, x, y, size, body=BLUE, dial=GOLD):
    """A vault door: rounded body, round dial with spokes."""
    d.rounded_rectangle(r(x, y, x + size, y + size), radius=size * S // 7, fill=body, outline=DARK, width=max(S, size * S // 20))
    c = size / 2
    rad = size * 0.28
    d.ellipse(r(x + c - rad, y + c - rad, x + c + rad, y + c + rad), fill=dial, outline=DARK, width=max(S, size * S // 24))
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        d.line(r(x + c, y + c, x + c + math.cos(a) * rad * 0.8, y + c + math.sin(a) * rad * 0.8), fill=DARK, width=max(S, size * S // 18))
    d.ellipse(r(x + c - rad * 0.25, y + c - rad * 0.25, x + c + rad * 0.25, y + c + rad * 0.25), fill=DARK)


def folder(d, x, y, w, h, fill=GOLD):
    d.rounded_rectangle(r(x, y, x + w * 0.45, y + h * 0.3), radius=S * 2, fill=fill, outline=DARK, width=S)
    d.rounded_rectangle(r(x, y + h * 0.18, x + w, y + h), radius=S * 2, fill=fill, outline=DARK, width=S)


def page(d, x, y, w, h):
    fold = w * 0.35
    d.polygon(r(x, y, x + w - fold, y, x + w, y + fold, x + w, y + h, x, y + h), fill=PAPER, outline=GREY)
    d.polygon(r(x + w - fold, y, x + w - fold, y + fold, x + w, y + fold), fill=(210, 210, 210, 255), outline=GREY)


def plus(d, cx, cy, k, fill=GREEN):
    d.ellipse(r(cx - k, cy - k, cx + k, cy + k), fill=fill, outline=WHITE, width=S)
    d.line(r(cx - k * 0.55, cy, cx + k * 0.55, cy), fill=WHITE, width=int(S * k / 3))
    d.line(r(cx, cy - k * 0.55, cx, cy + k * 0.55), fill=WHITE, width=int(S * k / 3))


def arrow(d, size, direction, fill=BLUE):
    """A fat arrow pointing left (-1) or right (+1) across the whole icon."""
    m = size / 2
    pts = [(4, m), (m, 5), (m, m - size * 0.16), (size - 4, m - size * 0.16),
           (size - 4, m + size * 0.16), (m, m + size * 0.16), (m, size - 5)]
    if direction > 0:
        pts = [(size - px, py) for px, py in pts]
    d.polygon([v * S for p in pts for v in p], fill=fill, outline=DARK)


def icon(name, size, draw):
    img, d = canvas(size, size)
    draw(d, size)
    save(img, name, size, size)


def main():
    os.makedirs(RES, exist_ok=True)
    gradient("top_bar.png", 8, 42, (252, 252, 252), (222, 226, 232), line=(190, 195, 205, 255))
    gradient("footer_bg.png", 8, 52, (236, 238, 242), (214, 218, 226))
    gradient("header_bg.png", 8, 34, (246, 247, 249), (228, 231, 236))

    icon("vault.png", 40, lambda d, s: safe(d, 3, 3, 34))
    icon("app-icon.png", 128, lambda d, s: safe(d, 8, 8, 112))
    icon("lock_32.png", 32, lambda d, s: (
        d.arc(r(9, 3, 23, 19), 180, 360, fill=GREY, width=3 * S),
        d.line(r(9, 11, 9, 15), fill=GREY, width=3 * S), d.line(r(23, 11, 23, 15), fill=GREY, width=3 * S),
        d.rounded_rectangle(r(5, 14, 27, 30), radius=3 * S, fill=GOLD, outline=DARK, width=S),
        d.ellipse(r(14, 18, 18, 22), fill=DARK), d.line(r(16, 21, 16, 26), fill=DARK, width=2 * S)))
    icon("folder_add_32.png", 32, lambda d, s: (folder(d, 2, 5, 26, 21), plus(d, 23, 23, 7)))
    icon("file_add_32.png", 32, lambda d, s: (page(d, 5, 2, 20, 26), plus(d, 23, 23, 7)))
    icon("copy_32.png", 32, lambda d, s: (page(d, 3, 2, 17, 22), page(d, 12, 8, 17, 22)))
    icon("paste_32.png", 32, lambda d, s: (
        d.rounded_rectangle(r(4, 4, 24, 30), radius=2 * S, fill=(170, 120, 70, 255), outline=DARK, width=S),
        d.rounded_rectangle(r(9, 1, 19, 7), radius=S, fill=GREY), page(d, 13, 11, 16, 19)))

    def cut(d, s):
        d.line(r(10, 3, 21, 20), fill=GREY, width=3 * S)
        d.line(r(22, 3, 11, 20), fill=GREY, width=3 * S)
        for cx in (9, 23):
            d.ellipse(r(cx - 5, 19, cx + 5, 29), outline=RED, width=3 * S)
    icon("cut_32.png", 32, cut)

    def move(d, s):
        folder(d, 2, 8, 22, 18)
        d.polygon(r(16, 13, 24, 13, 24, 8, 31, 17, 24, 26, 24, 21, 16, 21), fill=GREEN, outline=DARK)
    icon("move.png", 32, move)

    def refresh(d, s):
        k = s / 32
        d.arc(r(4 * k, 4 * k, 28 * k, 28 * k), 200, 520 - 60, fill=GREEN, width=int(4 * S * k))
        d.polygon(r(3 * k, 9 * k, 13 * k, 12 * k, 5 * k, 18 * k), fill=GREEN)
    icon("refresh_32.png", 32, refresh)
    icon("refresh_16.png", 16, refresh)

    def earth(d, s):
        d.ellipse(r(2, 2, 30, 30), fill=LIGHT, outline=DARK, width=S)
        d.polygon(r(8, 7, 15, 6, 16, 12, 11, 17, 7, 13), fill=GREEN)
        d.polygon(r(17, 16, 25, 14, 27, 20, 21, 27, 18, 23), fill=GREEN)
        d.arc(r(2, 9, 30, 23), 0, 360, fill=(255, 255, 255, 120), width=S)
    icon("help_earth.png", 32, earth)

    def about(d, s):
        d.ellipse(r(2, 2, 30, 30), fill=BLUE, outline=DARK, width=S)
        d.ellipse(r(14, 7, 18, 11), fill=WHITE)
        d.rounded_rectangle(r(14, 13, 18, 25), radius=S, fill=WHITE)
    icon("about.png", 32, about)

    def cabinet(d, s):
        d.rounded_rectangle(r(5, 2, 27, 30), radius=2 * S, fill=(150, 160, 175, 255), outline=DARK, width=S)
        for y in (4, 13, 22):
            d.rectangle(r(7, y, 25, y + 7), fill=(200, 206, 215, 255), outline=DARK, width=S)
            d.rounded_rectangle(r(13, y + 2, 19, y + 4), radius=S, fill=DARK)
    icon("cabinet_32.png", 32, cabinet)

    icon("back.png", 32, lambda d, s: arrow(d, s, -1))
    icon("forward_32.png", 32, lambda d, s: arrow(d, s, +1))
    icon("back_16.png", 16, lambda d, s: arrow(d, s, -1))

    def home(d, s):
        d.polygon(r(16, 3, 30, 16, 26, 16, 26, 29, 6, 29, 6, 16, 2, 16), fill=BLUE, outline=DARK)
        d.rectangle(r(13, 19, 19, 29), fill=GOLD, outline=DARK, width=S)
    icon("jump_32.png", 32, home)

    img, d = canvas(24, 16)
    d.rounded_rectangle(r(1, 2, 23, 14), radius=2 * S, fill=(235, 235, 235, 255), outline=GREY, width=S)
    for row, y in enumerate((4, 7)):
        for x in range(3 + row, 21, 3):
            d.rectangle(r(x, y, x + 1.6, y + 1.6), fill=GREY)
    d.rectangle(r(7, 10.5, 17, 12), fill=GREY)
    save(img, "virtualkeyboard-icon.png", 24, 16)

    img, d = canvas(190, 37)
    safe(d, 4, 3, 31)
    d.text(r(44, 4), "Vantrel", font=font(24), fill=DARK)
    save(img, "vt_logo.png", 190, 37)

    w, h = 480, 300
    img, d = canvas(w, h)
    d.rectangle(r(0, 0, w, h), fill=WHITE)
    d.rectangle(r(0, 0, w, 12), fill=BLUE)
    d.rectangle(r(0, h - 12, w, h), fill=BLUE)
    d.rectangle(r(0, 0, w - 1, h - 1), outline=DARK, width=S)
    safe(d, 40, 86, 128)
    d.text(r(196, 110), "Vantrel", font=font(52), fill=DARK)
    d.text(r(200, 180), "Encrypted vaults for your files", font=font(15), fill=GREY)
    save(img, "splash.png", w, h)


if __name__ == "__main__":
    main()
