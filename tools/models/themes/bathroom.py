"""Tubs, showers and sanitary ware."""
from kit import *


@model(46)
def bathtub(w, d, h):
    yield basin(rounded(0, w, 0, d, 3), rounded(8, w - 14, 7, d - 7, 27, 4), 0, 57, 42, slope=8)
    yield tap(0, 57, 0, h - 57, 14).turned(90).moved(w - 7, 0, d / 2)


@model(80)
def corner_bathtub(w, d, h):
    outline = [(0, d), (0, 0), (w, 0)] + arc(0.3 * w, 0.3 * d, 0.7 * w, 0.7 * d, 0, 90)
    turn = rotation(-45, 0.5 * w, 0.5 * d)
    yield basin(outline, [turn(*p) for p in oval(0, w, 0.17 * d, 0.83 * d, 20)], 0, 57, 42, slope=9)
    yield tap(0, 57, 0, h - 57, 16).turned(-45).moved(30, 0, 30)


@model(288)
def whirlpool(w, d, h):
    outline = rounded(0, w, 0, d, 42)
    yield basin(outline, inset(outline, 14), 0, 60, 44, slope=10) + tap(w / 2, 60, 7, h - 60, 16)
    yield join(ball(x, 42, 16, 3, CHROME, 6) for x in spread(65, w - 65, 3)).back_and_front(d)
    yield pillow(5, 20, 59, 65, d / 2 - 16, d / 2 + 16, GREY).left_and_right(w)


@model(47)
def shower_tray(w, d, h):
    yield basin(rounded(0, w, 0, d, 2), rounded(6, w - 6, 6, d - 6, 9, 3), 0, h, h - 4, slope=3)


@model(48)
def quadrant_tray(w, d, h):
    yield basin([(0, 0)] + arc(0, 0, w, d, 0, 90), [(6, 6)] + arc(6, 6, 0.85 * w, 0.85 * d, 0, 90), 0, h, h - 4,
                slope=3)


@model(813, mirrored=True)
def quadrant_shower(w, d, h):
    yield from quadrant_tray(w, d, 12)
    for y0, y1, thickness, material in ((12, 15, 3, STEEL), (15, h - 3, 1, GLASS), (h - 3, h, 3, STEEL)):
        yield slab(arc(0, 0, w - 1, d - 1, 0, 90)
                   + arc(0, 0, w - 1 - thickness, d - 1 - thickness, 90, 0), y0, y1, material, True)
    for x, z in arc(0, 0, w - 2.5, d - 2.5, 1, 89, 2):
        yield cylinder(x, z, 1.3, 15, h - 3, STEEL, 6)
    yield pipe([(8, 95, 8), (8, h - 12, 8), (14, h - 6, 14), (30, h - 8, 30)], 1.2)
    yield cylinder(30, 30, 10, h - 11, h - 9, CHROME)
    yield pipe([(2, 95, 15), (15, 95, 2)], 2.5)


def bowl_outline(x0, x1, z0, z1, back=0.0):
    """Straight at the back, where it is narrower by that much on each side, and round at the front."""
    w = x1 - x0
    reach = min(0.62 * w, 0.7 * (z1 - z0))
    return [(x0 + back, z0), (x1 - back, z0)] + arc(x0 + w / 2, z1 - reach, w / 2, reach, 0, 180, 10)


@model(49)
def washbasin(w, d, h):
    yield basin(rounded(0, w, 0, d, 9, 3), oval(5, w - 5, 12, d - 4), 3, 16, 11, taper=1.5)
    yield tap(w / 2, 16, 6, h - 16, 14)
    yield lathe(w / 2, d / 2 + 3, [(3, 0), (12, 3.5)], corners=8)


def pedestal(w, d, y):
    return loft([level(bowl_outline(7, w - 7, 0, d - 12, 2), 0), level(bowl_outline(7, w - 7, 0, d - 14, 2), y / 2),
                 level(bowl_outline(2, w - 2, 0, d - 2, 5), y)])


@model(50)
def toilet(w, d, h):
    yield pedestal(w, d, 28)
    yield basin(bowl_outline(1, w - 1, 0, d - 1, 5), oval(8, w - 8, 28, d - 8), 28, 40, 11, taper=1, slope=4)
    seat = oval(0, w, 20, d)
    profile = [(0, 40), (0.5, 42.5), (7, 42.5), (7.5, 40), (0, 40)]
    yield loft([level(inset(seat, amount), y) for amount, y in profile], PLASTIC, capped=False)
    yield cushion(1, w - 1, 40, h - 4, 0, 17, 2) + cushion(0, w, h - 4.5, h - 0.5, 0, 18, 2)
    yield cylinder(w / 2, 9, 2.5, h - 1, h, CHROME, 8)


@model(51)
def bidet(w, d, h):
    yield pedestal(w, d, 24)
    yield basin(bowl_outline(0, w, 0, d, 5), oval(5, w - 5, 15, d - 4), 24, 37, 11, taper=2, slope=4)
    yield tap(w / 2, 37, 8, h - 37, 11)


@model(192)
def urinal(w, d, h):
    shell = basin(bowl_outline(0, w, 0, d, 4), oval(4, w - 4, 5, d - 3, 12), 0, 20, 14, taper=5, slope=3)
    yield shell.mapped(lambda x, y, z: (x, y * (1 + 1.5 * (1 - z / d) ** 2), z if y > 0 else z - 5))
    yield pipe([(w / 2, 46, 2.5), (w / 2, h, 2.5)], 2)


@model(191)
def roll_holder(w, d, h):
    yield box(0, w, 3, h - 3, 0, 1) + box(0, 1, 5, 7, 1, d - 5).left_and_right(w)
    yield pipe([(1.5, 6, d - 6), (w - 1.5, 6, d - 6)], 5.8, COTTON, 16)
    yield box(1.5, w - 1.5, 0, 6, d - 0.4, d - 0.2, COTTON)


@model(194)
def towel_radiator(w, d, h):
    yield (cylinder(1.7, d - 3, 1.7, 0, h, corners=8) + disc(1.7, 10, 1.2, 0, d - 3, corners=6)
           + disc(1.7, h - 10, 1.2, 0, d - 3, corners=6)).left_and_right(w)
    for y in spread(4, h - 4, 14):
        yield pipe([(2, y, d - 3), (w - 2, y, d - 3)], 1.1, BODY)
    yield flank(rounded(d - 5.5, d, 50, 92, 2), 12, w - 15, Material("#8fb2c4"), True)
