"""Screens, office machines and audio equipment."""
from kit import *


def keys(x0, x1, z0, z1, y, columns, rows, material):
    """A block of keys, which is a pad crossed by the gaps between them."""
    gaps = [box(x - 0.12, x + 0.12, y, y + 0.56, z0, z1, GREY) for x in spread(x0, x1, columns + 1)[1:-1]]
    gaps += [box(x0, x1, y, y + 0.54, z - 0.12, z + 0.12, GREY) for z in spread(z0, z1, rows + 1)[1:-1]]
    return box(x0, x1, y, y + 0.5, z0, z1, material) + join(gaps)


@model(270, round_foot=False)
@model(271, round_foot=True)
def flat_screen(w, d, h, round_foot):
    z = 0.6 * d
    yield slab(oval(w / 4, 3 * w / 4, 0, d) if round_foot else rounded(w / 3, 2 * w / 3, 0, d, 2), 0, 1.5,
               smooth=round_foot)
    yield box(0.45 * w, 0.55 * w, 1.5, 0.6 * h, z - 6, z - 3) + box(w / 6, 5 * w / 6, 0.35 * h, 0.88 * h, z - 3, z)
    yield box(0, w, 0.15 * h, h, z, z + 2.5) + box(1.3, w - 1.3, 0.15 * h + 2, h - 1.3, z + 2.5, z + 2.7, FRONT)


@model(60, screen=FRONT)
@model(150, screen=DARK_GLASS)
def tube_screen(w, d, h, screen):
    sections = [(rect(w / 4, 3 * w / 4, 6, 0.75 * h), 0), (rect(0, w, 4, h), d / 2), (rect(0, w, 4, h), d - 0.6)]
    yield loft([[(*p, z) for p in outline] for outline, z in sections], smooth=False)
    yield box(w / 5, 4 * w / 5, 0, 6, d / 4, d - 3, DARK) + disc(0.85 * w, 7, 0.9, d - 1, d, GREY, 8)
    yield plate(rounded(0.08 * w, 0.92 * w, 0.26 * h, 0.92 * h, 2), d - 0.6, d, screen)


@model(89)
def laptop(w, d, h):
    yield slab(rounded(0, w, 4, d, 1), 0, 1.5) + keys(2.5, w - 2.5, 7, 18, 1.2, 12, 4, BLACK)
    yield box(w / 2 - 5, w / 2 + 5, 1.5, 1.6, 20, d - 1.5, GREY)
    yield (box(0, w, 1.5, h, 4, 4.8) + box(1.2, w - 1.2, 3.2, h - 1.2, 4.8, 4.9, DARK_GLASS)).tilted(-11, 1.5, 4)


@model(61)
def keyboard(w, d, h):
    yield slab(rounded(0, w, 0, d, 1), 0, h - 0.6) + keys(1, 29, 1, 2.8, h - 0.6, 5, 1, FRONT)
    for x0, x1, columns in ((1, 29, 14), (30, 35, 3), (36, w - 1, 4)):
        yield keys(x0, x1, 4, d - 1, h - 0.6, columns, 5, FRONT)


@model(62)
def computer(w, d, h):
    yield box(0, w, 0, h, 0, d - 0.6) + disc(0.75 * w, h / 3, 1.8, d - 1, d, CHROME)
    for y0, y1 in ((h - 7.5, h - 3.5), (h - 12, h - 8), (3, 3.6), (5, 5.6), (7, 7.6)):
        yield box(2, w - 2, y0, y1, d - 1, d - 0.2, BLACK)


@model(63)
def printer(w, d, h):
    z = 2 * d / 3
    yield cushion(0, w, 0, h - 4, 0, z, 2) + box(7, w - 7, 3, 10, z, z + 0.2, BLACK)
    yield box(7, w - 8, 1, 3, z, d, DARK) + box(11, 32, 3, 3.4, z, d - 1, COTTON)
    yield box(11, 32, h - 5, h, 5, 5.4, COTTON).tilted(-20, h - 5, 5)
    yield box(w - 13, w - 4, h - 4, h - 3.7, z - 9, z - 4, DARK_GLASS)


@model(66)
def photocopier(w, d, h):
    x0, x1 = w / 8, 13 / 16 * w
    yield box(x0 + 2, x1 - 2, 0, 5, 3, d - 6, DARK) + box(x0, x1, 5, h - 10, 0, d - 3)
    yield box(x0, x1, h - 10, h - 8, 2, d - 15, DARK) + cushion(x0, x1, h - 8, h, 0, d - 14, 2)
    yield box(0, w, 0.42 * h, 0.42 * h + 2, 12, d - 16, GREY) + box(x0 + 5, x1 - 5, 72, 86, d - 4, d - 2.8, DARK)
    yield box(x1 - 32, x1 - 4, h - 11, h - 9, d - 13, d, DARK_GLASS)
    for y0, y1 in spans(7, 62, 3):
        yield box(x0 + 1, x1 - 1, y0, y1 - 1, d - 3, d - 1.5, PLASTIC) + box(38, 56, y1 - 7, y1 - 4, d - 2, d - 1, DARK)


@model(64)
def telephone(w, d, h):
    yield box(0, w, 0, 4, 0, d) + keys(10, w - 2, 8, d - 2, 4, 3, 4, PLASTIC)
    yield box(10, w - 2, 4, 4.3, 2, 6, Material("#b5c7ae"))
    yield flank([(1, 4), (6, 4), (6.5, 6), (d - 6.5, 6), (d - 6, 4), (d - 1, 4), (d - 1.5, 7), (d - 6, h), (6, h),
                 (1.5, 7)],
                1.5, 6.5, BLACK)


@model(201)
def cash_register(w, d, h):
    yield flank([(0, 0), (d, 0), (d, h / 3), (7 / 8 * d, h / 3), (d / 6, 0.72 * h), (d / 6, h), (0, h)], 0, w)
    yield box(2, w - 2, 1.5, 9, d, d + 0.4, GREY)
    yield box(0.6 * w, 0.9 * w, 0.8 * h, 0.93 * h, -0.2, d / 6 + 0.2, DARK_GLASS)
    yield keys(w / 4, 7 / 8 * w, 5, 27, 0, 6, 4, DARK).tilted(22.6).moved(0, 0.72 * h, d / 6)


@model(86)
def record_player(w, d, h):
    x, z = 0.41 * w, d / 2
    yield cylinder(4, 4, 2, 0, 1.5, BLACK, 6).at_corners(w, d) + box(0, w, 1.5, 7, 0, d)
    yield cylinder(x, z, 15, 7, 8.8, BLACK, 24) + cylinder(x, z, 4.5, 8.8, 8.9, SIGNAL_RED)
    yield cylinder(w - 6, 6, 2, 7, h, CHROME, 8) + pipe([(w - 6, 10, 3), (w - 8, 10, 19), (w - 15, 9.4, 25)], 0.5)
    for z in spread(d - 12, d - 4, 3):
        yield cylinder(w - 3.5, z, 1.2, 7, 8.3, CHROME, 6)


@model(87)
def hifi(w, d, h):
    x, z = 12.5, d - 3
    speaker = box(0, 25, 0, h, 0, z) + box(1, 24, 1, h - 1, z, z + 0.3, DARK) + disc(x, 27, 3, z, z + 0.8, GREY)
    yield (speaker + hoop(x, 12, 7, 8.5, z, z + 1, GREY, 12) + disc(x, 12, 7, z, z + 0.5, BLACK)).left_and_right(w)
    for y0, y1 in spans(0, h, 3):
        yield box(27, 53, y0 + 0.4, y1, 0, d - 1.5, STEEL) + box(29, 43, y0 + 4, y1 - 3, d - 2, d - 1.3, DARK_GLASS)
        yield disc(48, y0 + 6, 2.2, d - 2, d, DARK, 8)


@model(88)
def video_player(w, d, h):
    yield cylinder(4, 4, 2, 0, 1, BLACK, 6).at_corners(w, d) + box(0, w, 1, h, 0, d - 1)
    yield box(w / 2, 3 * w / 4, 3, 6.5, d - 1, d - 0.8, DARK_GLASS) + box(3, 18, 4.5, 5.5, d - 1, d - 0.8, BLACK)
    yield disc(0.82 * w, 4.6, 1.7, d - 1, d, DARK, 8)
