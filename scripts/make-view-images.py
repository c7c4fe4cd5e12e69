#!/usr/bin/env python3
"""Draws the drag images and view backgrounds of the browser into res/.

Needs Pillow (Debian: python3-pil). Shapes are drawn at four times the final
size and scaled down for smooth edges.
"""
import math
import os
from PIL import Image, ImageChops, ImageDraw

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res")
S = 4

BLUE = (47, 109, 181, 255)
DARK = (36, 80, 127, 255)
GOLD = (232, 170, 40, 255)
GOLD_DARK = (170, 120, 20, 255)
GREY = (110, 110, 110, 255)
STEEL = (150, 158, 170, 255)
LIGHT_STEEL = (205, 210, 218, 255)
PAPER = (250, 250, 250, 255)
GLASS = (190, 220, 245, 150)


def r(*v):
    return [x * S for x in v]


def canvas(w, h):
    img = Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def save(img, name, w, h):
    img.resize((w, h), Image.LANCZOS).save(os.path.join(RES, name))


def page(d, x, y, w, h):
    fold = w * 0.35
    d.polygon(r(x, y, x + w - fold, y, x + w, y + fold, x + w, y + h, x, y + h), fill=PAPER, outline=GREY)
    d.polygon(r(x + w - fold, y, x + w - fold, y + fold, x + w, y + fold), fill=(210, 210, 210, 255), outline=GREY)
    for k in range(3):
        yy = y + h * (0.45 + 0.15 * k)
        d.line(r(x + w * 0.2, yy, x + w * 0.8, yy), fill=(170, 170, 170, 255), width=S)


def folder(d, x, y, w, h):
    d.rounded_rectangle(r(x, y, x + w * 0.45, y + h * 0.3), radius=S * 3, fill=GOLD, outline=GOLD_DARK, width=S * 2)
    d.rounded_rectangle(r(x, y + h * 0.18, x + w, y + h), radius=S * 3, fill=GOLD, outline=GOLD_DARK, width=S * 2)


def file_24():
    img, d = canvas(24, 24)
    page(d, 4, 1, 16, 22)
    save(img, "file_24.png", 24, 24)


def files_24():
    img, d = canvas(24, 24)
    page(d, 1, 1, 14, 18)
    page(d, 8, 5, 14, 18)
    save(img, "files_24.png", 24, 24)


def watermark():
    """An open safe with yellow folders inside, and its faint reflection."""
    n = 291
    img, d = canvas(n, n)
    body = (40, 30, 210, 200)
    d.rounded_rectangle(r(*body), radius=S * 14, fill=STEEL, outline=DARK, width=S * 4)
    d.rounded_rectangle(r(58, 46, 192, 184), radius=S * 8, fill=LIGHT_STEEL, outline=DARK, width=S * 3)
    d.line(r(60, 115, 190, 115), fill=DARK, width=S * 3)
    folder(d, 70, 62, 54, 44)
    folder(d, 128, 68, 54, 38)
    folder(d, 76, 128, 100, 46)
    # the open door, seen at an angle
    d.polygon(r(210, 30, 262, 52, 262, 192, 210, 200), fill=BLUE, outline=DARK)
    cx, cy, rad = 236, 114, 16
    d.ellipse(r(cx - rad * 0.7, cy - rad, cx + rad * 0.7, cy + rad), fill=GOLD, outline=DARK, width=S * 2)
    # reflection below
    refl = img.crop((0, 30 * S, n * S, 200 * S)).transpose(Image.FLIP_TOP_BOTTOM)
    refl = refl.crop((0, 0, n * S, 80 * S))
    alpha = Image.new("L", refl.size)
    ad = ImageDraw.Draw(alpha)
    for y in range(refl.size[1]):
        ad.line([(0, y), (refl.size[0], y)], fill=int(70 * (1 - y / refl.size[1])))
    refl.putalpha(ImageChops.multiply(refl.getchannel("A"), alpha))
    img.alpha_composite(refl, (0, 206 * S))
    save(img, "dravik_watermark_vault.png", n, n)


def magnifier():
    n = 256
    img, d = canvas(n, n)
    cx, cy, rad = 100, 100, 70
    a = math.pi / 4
    x0, y0 = cx + math.cos(a) * rad, cy + math.sin(a) * rad
    d.line(r(x0, y0, x0 + 90, y0 + 90), fill=DARK, width=S * 26)
    d.ellipse(r(cx - rad, cy - rad, cx + rad, cy + rad), fill=GLASS, outline=STEEL, width=S * 14)
    d.arc(r(cx - rad + 22, cy - rad + 22, cx + rad - 22, cy + rad - 22), 200, 260, fill=(255, 255, 255, 220), width=S * 8)
    save(img, "magnifyglass256.png", n, n)


def harddrive():
    """An open hard drive: case, platter, arm."""
    n = 256
    img, d = canvas(n, n)
    d.rounded_rectangle(r(28, 16, 228, 240), radius=S * 16, fill=STEEL, outline=DARK, width=S * 4)
    for (x, y) in [(42, 30), (214, 30), (42, 226), (214, 226)]:
        d.ellipse(r(x - 6, y - 6, x + 6, y + 6), fill=LIGHT_STEEL, outline=DARK, width=S * 2)
    d.ellipse(r(48, 36, 208, 196), fill=(225, 228, 235, 255), outline=DARK, width=S * 3)
    d.ellipse(r(108, 96, 148, 136), fill=STEEL, outline=DARK, width=S * 3)
    d.line(r(200, 210, 140, 130), fill=DARK, width=S * 12)
    d.ellipse(r(188, 198, 212, 222), fill=GOLD, outline=DARK, width=S * 2)
    save(img, "harddrive_256.png", n, n)


def main():
    file_24()
    files_24()
    watermark()
    magnifier()
    harddrive()


if __name__ == "__main__":
    main()
