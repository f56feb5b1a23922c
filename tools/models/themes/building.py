"""Stairs, railings, and what is built into a room."""
from kit import *
from math import degrees


@model(65, count=10)
@model(161, count=5)
def stairs(w, d, h, count):
    steps = list(zip(spans(0, w, count), spans(0, h, count)))
    yield plate([p for (x0, _), (y0, y1) in steps for p in ((x0 + 2, y0 - 3 if y0 else 0), (x0 + 2, y1 - 3))]
                + [(w, h - 3), (w, 0)], 0, d)
    for (x0, x1), (_, y) in steps:
        yield box(x0, min(x1 + 2, w), y - 3, y, 0, d, FRONT)


@model(149, count=10)
@model(160, count=5)
def open_stairs(w, d, h, count):
    for (x0, x1), (_, y) in zip(spans(0, w, count), spans(0, h, count)):
        yield box(x0, x1, y - 5, y, 0, d)
        yield box(x0 + 9, x1 - 2, y - h / count, y - 5, d / 2 - 4, d / 2 + 4, DARK)
    yield plate([(2, 0), (24, 0), (w, h - 22), (w, h - 7)], d / 2 - 5, d / 2 + 5, DARK)


@model(147)
@model(148, mirrored=True)
@model(154, is_open=True)
@model(155, is_open=True, mirrored=True)
@model(156, bevelled=True)
@model(157, bevelled=True, mirrored=True)
@model(158, is_open=True, bevelled=True)
@model(159, is_open=True, bevelled=True, mirrored=True)
def winder(w, d, h, is_open=False, bevelled=False):
    corner = (51 / 64 * w, 13 / 64 * d) if bevelled else (w, 0)
    ends = [(w, d), (w, 39 / 64 * d), corner, (25 / 64 * w, 0), (0, 0)]
    for k, (_, y) in enumerate(spans(0, h, 4)):
        yield slab([(0, d), ends[k], ends[k + 1]], y - 5 if is_open else 0, y)
    if is_open:
        yield cylinder(4, d - 4, 4, 0, h - 1, DARK, 8)


@model(143)
def balustrade(w, d, h):
    yield cushion(0, w, h - 6, h, 0, d, 1.5, FRONT)
    for x in spread(3, w - 3, 4):
        yield lathe(x, d / 2, [(2.5, 0), (2.5, 12), (1.4, 16), (2.6, 32), (1.3, h - 18), (2.2, h - 6)], corners=8)


@model(162)
def banister(w, d, h):
    yield plate([(0, 0.58 * h), (w, 0.95 * h), (w, h), (0, 0.63 * h)], 0, d, FRONT)
    for k, x in enumerate(spread(2, w - 2, 5)):
        yield cylinder(x, d / 2, 1.8, 0.09 * k * h, (0.6 + 0.09 * k) * h, corners=8)


@model(106)
@model(289)  # The label, which has no body.
def opening(w, d, h):
    yield from ()


@model(*range(195, 201), 246, *range(263, 267), *range(280, 284))
def closed_door(w, d, h):
    yield frame(0, w, 0, h, 0, d, 12) + box(12, w - 12, 12, h - 12, d / 4, 3 * d / 4)


@model(290, 291)
def closed_window(w, d, h):
    yield frame(0, w, 0, h, 0, d, 6) + box(6, w - 6, 6, h - 6, d / 2 - 1, d / 2 + 1, GLASS)


@model(278, overhangs=True)
@model(279, overhangs=True, mirrored=True)
def open_window(w, d, h):
    """Its sash hinged at the left and swung to the front, as far as the plan draws it."""
    yield frame(0, w, 0, h, 0, d, 6)
    hinge = (6, 2 * d / 3)
    sash = frame(6, w - 6, 6, h - 6, hinge[1] - 2, hinge[1], 4) + box(10, w - 10, 10, h - 10, hinge[1] - 1.4,
                                                                      hinge[1] - 0.6, GLASS)
    yield sash.turned(degrees(atan2(2 * d - hinge[1], 0.98 * w - hinge[0])), *hinge)


@model(287)
def blind(w, d, h):
    yield box(0, w, h - 4, h, 0, d) + box(0, w, 0, 1.5, 1, d - 1)
    for y in spread(6, h - 8, 20):
        yield flank([(0, y + 2), (0.3, y + 2.2), (d, y - 1.8), (d - 0.3, y - 2)], 0.5, w - 0.5)
    yield box(15, 15.5, 1, h - 4, d - 0.4, d, PLASTIC).left_and_right(w)


@model(52)
def radiator(w, d, h):
    for x0, x1 in spans(0, w - 7, 16):
        yield flank(rounded(0, d, 0, h, 4, 1), x0, x1 - 2)
    for y in (5, h - 5):
        yield pipe([(1, y, d / 2), (w - 5, y, d / 2)], 2, BODY)
    yield pipe([(w - 7, h - 5, d / 2), (w, h - 5, d / 2)], 2.6, GREY, 8)


@model(133)
def panel_heater(w, d, h):
    yield box(2, w - 2, 2, h - 2, 0, d - 2, GREY) + plate(rounded(0, w, 0, h, 2), d - 2, d - 0.2)
    yield box(w - 14, w - 5, h - 14, h - 10, d - 1, d, DARK_GLASS)
    for y in (h - 4, h - 6.5):
        yield box(5, w - 5, y - 0.8, y, d - 1, d, DARK)


def cover_plate(w, d, h):
    return plate(rounded(0, w, 0, h, 0.8), 0, d - 0.6)


@model(130)
def power_socket(w, d, h):
    yield cover_plate(w, d, h) + hoop(w / 2, h / 2, 2.2, 2.7, d - 0.6, d, PLASTIC)
    yield disc(0.39 * w, h / 2, 0.45, d - 0.6, d - 0.5, BLACK, 8).left_and_right(w)


@model(131)
def network_socket(w, d, h):
    yield cover_plate(w, d, h) + frame(2, w - 2, 2, h - 2, d - 0.6, d, 1.1, PLASTIC)
    yield box(3, w - 3, 3, h - 3, d - 0.6, d - 0.4, BLACK)


@model(132)
def light_switch(w, d, h):
    yield cover_plate(w, d, h) + box(1, w - 1, 1.6, h - 1.6, d - 0.6, d - 0.55, GREY)
    yield flank([(1, 1.8), (d, 1.8), (d - 0.4, h - 1.8), (1, h - 1.8)], 1.2, w - 1.2, PLASTIC)


@model(153)
def fireplace(w, d, h):
    yield box(0, w, 0, 5, 0, d) + box(0, w, h - 6, h, 0, d - 2)
    yield box(4, w / 5, 5, h - 6, 0, d - 6).left_and_right(w) + box(w / 5, 0.8 * w, 0.74 * h, h - 6, 0, d - 8)
    yield box(w / 5, 0.8 * w, 5, 0.74 * h, 0, 5, BLACK) + box(w / 5, 0.8 * w, 5, 6, 5, d - 8, BLACK)
    yield box(w / 5, w / 5 + 1, 6, 0.74 * h, 5, d - 9, DARK).left_and_right(w)
    for y, z, skew in ((11, 15, 2), (11, 28, -3), (19, 21, 4)):
        yield pipe([(38, y, z - skew), (w - 38, y, z + skew)], 5, DARK_WOOD)
    for x, height, color in ((-12, 20, "#f08a24"), (0, 34, "#ffc23d"), (11, 25, "#f5a02a")):
        yield lathe(w / 2 + x, 21, [(3, 16), (6, 24), (0, 22 + height)], Material(color, glow=1), 6)


@model(803)
def corner_screen(w, d, h):
    yield box(7 / 8 * w, w, 0, h, 0, d) + box(0, 7 / 8 * w, 0, h, 7 / 8 * d, d)
    yield box(0.7 * w, 7 / 8 * w, 0.55 * h, 0.57 * h, 0, 7 / 8 * d)


@model(811)
def stepped_unit(w, d, h):
    yield slab([(0, d / 2), (w / 2, d / 2), (w / 2, 0), (w, 0), (w, 0.75 * d), (0, d)], 0, h)
    for (x0, x1), (_, y) in zip(spans(0, w / 2, 5), spans(0, h, 5)):
        yield box(x0, x1, 0, y, 0, d / 2)
