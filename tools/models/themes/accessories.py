"""Tableware, plants and other small things."""
from kit import *


@model(27)
def waste_bin(w, d, h):
    yield lathe(0, 0, [(0.35 * w, 0), (w / 2, h), (w / 2 - 1, h), (0.35 * w - 1, 1)])


@model(102)
def flower_pot(w, d, h, material=BODY):
    r = w / 2
    yield lathe(0, 0, [(0.6 * r, 0), (0.9 * r, 0.8 * h), (r, 0.8 * h), (r, h), (0.88 * r, h), (0.86 * r, 0.85 * h)],
                material, 12)
    yield cylinder(0, 0, 0.86 * r, 0.85 * h, 0.88 * h, Material("#4a382a"))


@model(99)
def vase(w, d, h):
    yield lathe(0, 0, [(5.5, 0), (8, 5), (7.5, 11), (3.5, 21), (2.4, 26), (3.2, h), (2.6, h), (1.6, 24)])


@model(97)
def tumbler(w, d, h):
    yield lathe(0, 0, [(2.8, 0), (4, h), (3.7, h), (2.6, 1)])


@model(98)
def wine_glass(w, d, h):
    yield lathe(0, 0, [(3.5, 0), (0.4, 0.8), (0.4, 9), (3, 11), (4, 14), (3.3, h), (3.1, h), (3.7, 14), (0, 10)],
                corners=12)


@model(96, overhangs=True)
def mug(w, d, h):
    yield lathe(4, 4, [(3.6, 0), (4, 1), (4, h), (3.6, h), (3.6, h - 2)])
    yield cylinder(4, 4, 3.6, h - 2, h - 1.8, DARK_WOOD)
    yield pipe([(x, y, 4) for x, y in arc(7.8, 5.5, 2.4, 3, -90, 90, 5)], 0.5, BODY)


@model(94)
def coffee_pot(w, d, h):
    yield lathe(0, 0, [(5, 0), (6.5, 3), (6.2, 9), (4.2, 17), (4.5, 17.5), (0.8, 19.2), (1.3, 20.3), (0, h)],
                corners=12)
    yield pipe([(-5, 5, 0), (-8, 9, 0), (-9, 15, 0), (-11, 17.5, 0)], 1.7, BODY, end_radius=0.7)
    yield pipe([(x, y, 0) for x, y in arc(4.6, 10.5, 5.6, 5.3, -80, 90, 5)], 0.7, BODY)


@model(92)
def tray(w, d, h):
    yield stack(rounded(0, w, 0, d, 4), [(1.5, 0), (0, h), (1.2, h), (2.6, 0.8)], smooth=False)


@model(151)
def chessboard(w, d, h):
    yield box(0, w, 0, h - 0.2, 0, d)
    for column, (x0, x1) in enumerate(spans(0.5, w - 0.5, 8)):
        for z0, z1 in spans(0.5, d - 0.5, 8)[1 - column % 2::2]:
            yield box(x0, x1, h - 0.2, h, z0, z1, DARK_WOOD)


@model(267)
def rug(w, d, h):
    yield slab(rounded(0, w, 0, d, 3), 0, h)


@model(273)
def round_mirror(w, d, h):
    yield disc(0, 0, w / 2 - 1, 0, d - 1, corners=32) + hoop(0, 0, w / 2 - 1.5, w / 2, 0, d, BRASS, 32)


@model(163)
def clock(w, d, h):
    r = w / 2
    yield hoop(0, 0, r - 2, r, 0, d, corners=24) + disc(0, 0, r - 2, 0, d - 2, COTTON, 24)
    for angle in range(0, 360, 30):
        yield box(r - 5, r - 3, -0.3, 0.3, d - 2, d - 1.8, BLACK).rolled(angle)
    yield box(-1, 8, -0.6, 0.6, d - 2, d - 1.4, BLACK) + box(-1, 11, -0.4, 0.4, d - 2, d - 1, BLACK).rolled(135)


@model(91)
def dartboard(w, d, h):
    yield disc(0, 0, w / 2, 0, 4, corners=20) + disc(0, 0, 1.6, 4, 4.6, SIGNAL_RED, 8)
    for angle in range(0, 360, 36):
        yield plate([(0, 0), (17, 0), (16.17, 5.25)], 4, 4.2, Material("#e8d9b0")).rolled(angle)
    yield hoop(0, 0, 16.3, 17.6, 4, 4.4, SIGNAL_RED, 20) + hoop(0, 0, 9.5, 10.7, 4, 4.4, FOLIAGE, 20)
    for x, y in ((-5, 4), (7, -2)):
        yield pipe([(x, y, 4), (x, y + 1, d - 2)], 0.4, corners=4)
        yield pipe([(x, y + 1, d - 4), (x, y + 1.2, d)], 0.2, SIGNAL_RED, 4, 1.6)


@model(74)
def coat_stand(w, d, h):
    yield cylinder(0, 0, 2.2, 12, h - 6, corners=8) + ball(0, h - 4, 0, 4)
    yield pipe([(0, 32, 0), (13, 12, 0), (w / 2, 1, 0)], 1.6, BODY).around(4)
    yield pipe([(0, h - 32, 0), (13, h - 24, 0), (18, h - 10, 0)], 1.1, BODY).turned(45).around(4)
    yield pipe([(0, h - 52, 0), (9, h - 50, 0), (12, h - 43, 0)], 1, BODY).around(4)


def leaf(reach, rise, width, material=BODY):
    """It springs from the origin and arches over towards the right."""
    stations = ((0, 0, 0.06), (0.2, 0.55, 0.3), (0.5, 0.92, 1), (0.8, 1, 0.75), (1, 0.9, 0))
    rings = [[(u * reach, v * rise, -s * width / 2), (u * reach + s * 2, v * rise - s * width / 5, 0),
              (u * reach, v * rise, s * width / 2)]
             for u, v, s in stations]
    return loft(rings, material)


@model(68)
def leafy_plant(w, d, h):
    for turn, (count, reach, rise) in enumerate(((7, 0.5, 0.42), (6, 0.4, 0.72), (4, 0.22, 1))):
        yield leaf(reach * w, rise * h, w / 5.5, FOLIAGE if turn == 0 else BODY).turned(25 * turn).around(count)


@model(152)
def potted_plant(w, d, h):
    yield from flower_pot(0.6 * w, 0.6 * d, h / 4, CLAY)
    yield join(leafy_plant(w, d, 0.8 * h)).moved(0, h / 5)


@model(274)
def flower(w, d, h):
    yield cylinder(0, 0, 0.35, 0, h - 3, FOLIAGE, 6) + leaf(6, 12, 3, FOLIAGE).moved(0, 8).around(2)
    petal = slab(oval(1, w / 2, -1.6, 1.6, 6), 0, 0.3).rolled(15)
    yield (petal.around(8) + lathe(0, 0, [(0.5, -1), (2, 0.6), (0, 1.6)], FRONT, 8)).tilted(20).moved(0, h - 3.5)
