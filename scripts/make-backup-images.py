#!/usr/bin/env python3
"""Draws the images of the backup dialog and the restore wizard into res/
(standard library only; the drawing helpers are the vault views' own).

    scripts/make-backup-images.py

lifebelt_256.png, lifebelt_128.png  the backup list's watermark and the
                                    restore wizard's side image
warning_64.png                      the restore wizard's confirmation page
error.png                           the wizard's wrong-password and
                                    no-backup pages
"""
import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("icons", os.path.join(HERE, "make-browser-icons.py"))
icons = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(icons)

ORANGE = (0.93, 0.42, 0.12)
AMBER = (0.96, 0.72, 0.12)
DARK = (0.20, 0.20, 0.22)


def lifebelt():
    def quarter(odd):
        def inside(x, y):
            a = math.atan2(y - 0.5, x - 0.5) + math.pi / 4
            return int(math.floor(a / (math.pi / 2))) % 2 == odd
        return inside

    belt = icons.ring(0.5, 0.5, 0.25, 0.44)
    return [
        (belt, icons.WHITE),
        (lambda x, y: belt(x, y) and quarter(0)(x, y), ORANGE),
        (icons.minus(icons.ring(0.5, 0.5, 0.24, 0.45), icons.ring(0.5, 0.5, 0.26, 0.43)), DARK),
    ]


def warning():
    return [
        (icons.quad([(0.5, 0.06), (0.97, 0.92), (0.03, 0.92)]), AMBER),
        (icons.band(0.5, 0.34, 0.5, 0.62, 0.06), DARK),
        (icons.disc(0.5, 0.76, 0.06), DARK),
    ]


def main():
    images = {
        "lifebelt_256.png": (256, lifebelt(), 2),
        "lifebelt_128.png": (128, lifebelt(), 3),
        "warning_64.png": (64, warning(), 4),
        "error.png": (96, icons.error_badge(), 4),
    }
    for name, (size, layers, ss) in images.items():
        with open(os.path.join(icons.RES, name), "wb") as f:
            f.write(icons.render(size, layers, ss))


if __name__ == "__main__":
    main()
