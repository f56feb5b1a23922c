"""Lamps. They glow, but shed no light on the room."""
from kit import *


def shade(x, z, profile, material=BODY, corners=16):
    """Its first ring is the opening, where the light shows."""
    return lathe(x, z, profile, material, corners).painted(LIGHT, lambda _x, y, _z: y == profile[0][1])


@model(26)
def table_lamp(w, d, h):
    yield lathe(0, 0, [(7, 0), (7, 1.5), (3, 3), (6, 11), (1.2, 20), (1, h / 2)], BRASS, 12)
    yield shade(0, 0, [(w / 2, h / 2), (w / 3.4, h)])


@model(101)
def dome_lamp(w, d, h):
    yield cylinder(0, 0, w / 2, 0, 1.5, STEEL, 20)
    yield lathe(0, 0, arc(0, 1.5, w / 2 - 0.6, h - 1.5, 0, 90, 4), corners=20)


@model(107)
def pendant_lamp(w, d, h):
    yield shade(0, 0, arc(0, 0, w / 2, 19, 0, 82, 4), corners=20) + cylinder(0, 0, 2.8, 18, 24, BRASS, 8)
    yield cylinder(0, 0, 0.4, 24, h - 3, BLACK, 4) + lathe(0, 0, [(2, h - 4), (5, h)], corners=12)


@model(226)
def ceiling_lamp(w, d, h):
    yield cylinder(0, 0, w / 4, h - 3, h) + ball(0, h / 2 - 1, 0, h / 2 - 1, LIGHT, 12)


@model(104)
def floor_lamp(w, d, h):
    yield lathe(0, 0, [(15, 0), (15, 2), (1.3, 4), (1.3, h - 16)])
    yield shade(0, 0, arc(0, h - 17, w / 2, 17, 0, 90, 4), Material("#f7efdc", glow=0.75))


def reflector(length, r):
    """Shines downwards from the origin."""
    return shade(0, 0, [(r, -length), (0.8 * r, -0.55 * length), (0.42 * r, -0.3 * length), (0.38 * r, 0)], corners=12)


@model(103)
def desk_lamp(w, d, h):
    x = w / 2
    yield lathe(x, 14, [(x, 0), (x, 1.5), (1.5, 3.5)])
    yield pipe([(x, 2, 14), (x, 15, 14), (x, 28, 1), (x, h - 2, 21)], 0.9)
    yield ball(x, 28, 1.5, 1.7, DARK, 6) + reflector(17, 8.5).tilted(-28).moved(x, h - 1.5, 20)


@model(72)
def clamp_lamp(w, d, h):
    yield box(w - 7, w, 0, 7, 5, d - 5, DARK) + pipe([(w - 3, 7, 8), (w - 8, 31, 8), (13, h - 2, 8)], 0.9)
    yield ball(w - 8, 31, 8, 1.7, DARK, 6) + reflector(16, 8).rolled(-20).moved(13, h - 1, 8)


@model(85)
def spotlight(w, d, h):
    yield cylinder(5, 0, 4, h - 1.5, h) + cylinder(5, 0, 0.7, 7, h - 1, CHROME, 6)
    yield shade(0, 0, [(d / 2, -14), (2.6, 0)], corners=12).rolled(75).moved(1, 9, 0)


@model(167, arms=1)
@model(168, arms=1, cord=True)
@model(189, arms=2)
@model(190, arms=2, cord=True)
def wall_lamp(w, d, h, arms, cord=False):
    y, z = h - 22, 0.62 * d
    margin = w / 4 if arms == 1 else 0
    yield box(margin, w - margin, y - 3, y + 3, 0, 2, BRASS)
    for x in spread(0, w, arms + 2)[1:-1]:
        yield pipe([(x, y, 1), (x, y - 2, z - 3), (x, y, z), (x, y + 8, z)], 0.8, BRASS)
    yield stack(oval(0, w, 2 * z - d, d), [(0, y + 8), (3, h)]).painted(LIGHT, lambda _x, height, _z: height < h)
    if cord:
        yield cylinder(w / 2, 1, 0.2, 2, y, BRASS, 4) + ball(w / 2, 1, 1, 1, BRASS, 6)


@model(134)
def ceiling_fan(w, d, h):
    yield lathe(0, 0, [(8, 8), (12, 11), (12, 18), (1.5, 21), (1.5, h - 6), (7, h)], BRASS, 12)
    yield lathe(0, 0, arc(0, 8, 9, 8, -90, 0, 3), LIGHT, 12)
    yield slab([(10, 4), (10, -4)] + arc(w / 2 - 8, 0, 8, 8, -90, 90, 4), 14, 15).tilted(10, 14).around(4)
