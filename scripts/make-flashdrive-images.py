#!/usr/bin/env python3
"""Draws the images of the new-flash-drive wizard into res/wizards/: the flash
drive, the tick of a finished step and the warning sign. Uses the canvas of
make-wizard-images.py. Run from anywhere."""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
source = importlib.util.spec_from_file_location("wizimages", os.path.join(HERE, "make-wizard-images.py"))
w = importlib.util.module_from_spec(source)
source.loader.exec_module(w)
Canvas = w.Canvas


def memorystick():
    c = Canvas(128, 128)
    # The connector, then the body with a label and a light.
    c.rect(46, 8, 82, 40, (190, 190, 195), radius=2)
    c.rect(52, 16, 60, 24, (90, 90, 95))
    c.rect(68, 16, 76, 24, (90, 90, 95))
    c.rect(36, 36, 92, 120, w.vgradient((70, 125, 200), (35, 80, 150), 128), radius=10)
    c.rect(44, 60, 84, 100, (240, 240, 245), radius=4)
    c.rect(50, 70, 78, 74, w.BLUE)
    c.rect(50, 80, 72, 84, w.GREY)
    c.circle(64, 110, 3.5, (120, 230, 120))
    c.save("memorystick_128.png")


def accept():
    c = Canvas(16, 16)
    c.circle(8, 8, 7.5, w.GREEN)
    c.line(4.2, 8.3, 7, 11, 2.0, w.WHITE)
    c.line(7, 11, 11.8, 5, 2.0, w.WHITE)
    c.save("accept.png")


def warning():
    c = Canvas(64, 64)
    c.polygon([(32, 4), (61, 58), (3, 58)], (120, 80, 0))
    c.polygon([(32, 9), (57, 55), (7, 55)], w.GOLD)
    c.rect(29, 22, 35, 42, (40, 30, 10), radius=2)
    c.circle(32, 48.5, 3.2, (40, 30, 10))
    c.save("warning_64.png")


if __name__ == "__main__":
    os.makedirs(w.OUT, exist_ok=True)
    for draw in (memorystick, accept, warning):
        draw()
