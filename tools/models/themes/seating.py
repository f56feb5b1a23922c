"""Sofas, chairs and beds."""
from kit import *


@model(28, seats=1, arm=14)
@model(29, seats=2, arm=15)
@model(30, seats=3, arm=15)
@model(31, seats=3, arm=0)
def sofa(w, d, h, seats, arm):
    yield leg(7, 7, 0, 12, 5, DARK_WOOD).at_corners(w, d)
    yield box(arm + 0.5, w - arm - 0.5, 12, 28, 2, d - 3) + cushion(arm / 2, w - arm / 2, 12, h - 9, 0, 15, 4)
    if arm:
        yield cushion(0, arm, 12, 0.72 * h, 1, d - 1, 5).left_and_right(w)
    for x0, x1 in spans(arm, w - arm, seats):
        yield cushion(x0 + 0.3, x1 - 0.3, 28, 44, 14, d, 5)
        yield cushion(x0 + 0.5, x1 - 0.5, 42, h - 2, 16, 33, 7).tilted(-12, 42, 16)


@model(32)
def chair(w, d, h):
    yield flank([(0, 0), (3, 0), (7, 45), (2.5, h), (0, h), (3, 45)], 0, 3.5).left_and_right(w)
    yield leg(2, d - 3, 0, 43, 4).left_and_right(w) + box(1, w - 1, 37, 43, 4, d - 2)
    yield cushion(0.5, w - 0.5, 43, 47, 7, d, 2, FRONT)
    yield box(3.5, w - 3.5, 72, h - 1, 3.6, 5.8, FRONT).tilted(-5, 45, 4)
    yield box(3.5, w - 3.5, 58, 63, 3.8, 5.6).tilted(-5, 45, 4)


@model(81)
def round_chair(w, d, h):
    x, z, r = w / 2, d / 2, w / 2
    yield lathe(x, z, [(r - 1, 42), (r, 44.5), (r - 2, 47), (0, 47.5)], FRONT)
    yield pipe([(4, 0, 4), (10, 43, 10)], 1.2, BODY, end_radius=1.8).at_corners(w, d)
    yield slab(arc(x, z, r, r, 205, 335, 6) + arc(x, z, r - 2, r - 2, 335, 205, 6), h - 13, h, FRONT, True)
    for (x0, z0), (x1, z1) in zip(arc(x, z, r - 3, r - 3, 220, 320, 4), arc(x, z, r - 1, r - 1, 215, 325, 4)):
        yield pipe([(x0, 45, z0), (x1, h - 12, z1)], 0.9, BODY)


@model(137)
def upholstered_chair(w, d, h):
    yield leg(4, 7, 0, 37, 4.5, DARK_WOOD).left_and_right(w) + leg(4, d - 5, 0, 37, 4.5, DARK_WOOD).left_and_right(w)
    yield cushion(0, w, 36, 48, 6, d, 4) + cushion(0.5, w - 0.5, 37, h, 5, 13, 3.5).tilted(-6, 37, 5)


@model(34, arms=False)
@model(35, arms=True)
def office_chair(w, d, h, arms):
    x, z, side = w / 2, d / 2, 7 if arms else 4
    spoke = pipe([(x, 11, z), (x, 7, d - 2)], 2.2, BODY, 4) + disc(x, 2.8, 2.8, d - 5, d - 1, BLACK, 6)
    yield spoke.around(5, x, z) + cylinder(x, z, 2.3, 9, 42, CHROME, 8)
    yield pipe([(x, 41, z), (x, 41, 6), (x, 50, 3), (x, 76, 2)], 2, BODY)
    yield pillow(side, w - side, 42, 51, 8, d - 1, FRONT)
    yield pillow(side + 2, w - side - 2, 0, 7, 0, h - 56, FRONT).tilted(84).moved(0, h, 1)
    if arms:
        arm = pipe([(10, 43, z), (3, 46, z), (3, 67, z)], 1.6, BODY) + box(0, 6, 67, 70, z - 14, z + 12)
        yield arm.left_and_right(w)


def bedding(w, d, y, pillows, margin=3):
    """On a base at that height."""
    yield cushion(margin, w - margin, y, y + 16, margin + 1, d - margin - 1, 4, COTTON)
    yield cushion(margin - 1.5, w - margin + 1.5, y + 2, y + 20, 0.3 * d, d - margin, 5, FRONT)
    yield cushion(margin - 2, w - margin + 2, y + 3, y + 22, 0.28 * d, 0.39 * d, 5, COTTON)
    for x0, x1 in spans(margin + 3, w - margin - 3, pillows):
        yield pillow(x0 + 4, x1 - 4, y + 16, y + 27, 8, 0.25 * d, FRONT).tilted(10, y + 16, 0.25 * d)


@model(23, pillows=1)
@model(24, pillows=2)
def bed(w, d, h, pillows):
    yield box(0, w, 14, 32, 4, d - 3) + cushion(0, w, 14, h, 0, 4, 1.5) + box(0, w, 14, 42, d - 3, d)
    yield leg(5, 4, 0, 14, 7).at_corners(w, d)
    yield from bedding(w, d, 30, pillows)


@model(83)
def bunk_bed(w, d, h):
    yield box(0, 6, 0, h, 0, 6).at_corners(w, d)
    for y in (22, 118):
        yield box(1, w - 1, y - 8, y + 4, 1, d - 1) + box(6, w - 6, y + 32, y + 42, 1.5, 4.5).back_and_front(d)
        yield from bedding(w, d, y, 1, 4)
    yield box(1, 3.5, 150, 160, 6, d - 6) + box(w - 3.5, w - 1, 150, 160, 6, d - 50)
    yield box(w - 3, w, 0, 160, d - 50, d - 45)
    for y in spread(50, 90, 2):
        yield box(w - 2.5, w - 0.5, y, y + 5, d - 45, d - 6)


@model(108)
def cot(w, d, h):
    yield box(0, 4, 0, h, 0, 4).at_corners(w, d) + box(1, w - 1, 22, 29, 1, d - 1)
    yield box(0.5, 3.5, h - 6, h - 2, 4, d - 4).left_and_right(w)
    yield box(4, w - 4, h - 6, h - 2, 0.5, 3.5).back_and_front(d)
    yield join(pipe([(2, 29, z), (2, h - 6, z)], 1, BODY, 4) for z in spread(2, d - 2, 11)[1:-1]).left_and_right(w)
    yield join(pipe([(x, 29, 2), (x, h - 6, 2)], 1, BODY, 4) for x in spread(2, w - 2, 6)[1:-1]).back_and_front(d)
    yield box(4, w - 4, 29, 38, 4, d - 4, COTTON) + cushion(3.5, w - 3.5, 31, 42, 40, d - 3.5, 3, FRONT)
    yield pillow(14, w - 14, 38, 44, 9, 34, FRONT)
