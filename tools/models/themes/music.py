"""Musical instruments."""
from kit import *


def keyboard(x0, x1, y, z):
    yield box(x0, x1, y, y + 2, z, z + 15, COTTON)
    for k, x in enumerate(spread(x0, x1, 36)[1:-1]):
        if k % 7 not in (2, 6):
            yield flank([(z, y + 2), (z + 10, y + 2), (z, y + 4)], x - 1, x + 1, BLACK)


def pedals(x, z):
    return join(box(x + dx - 1.5, x + dx + 1.5, 4, 5.5, z, z + 9, BRASS) for dx in (-8, 0, 8))


@model(75)
def upright_piano(w, d, h):
    yield box(1, w - 1, 0, h - 3, 0, 33) + box(0, w, h - 3, h, 0, 35) + box(1, w - 1, 62, 70, 33, d)
    yield (flank([(33, 70), (d, 70), (d, 75), (44, 82), (33, 82)], 1, 7) + leg(5, d - 5, 4, 62, 6)
           + box(1, 9, 0, 4, 33, d)).left_and_right(w)
    yield box(7, w - 7, 70, 80, 33, 44) + pedals(w / 2, 33)
    yield box(w / 2 - 20, w / 2 + 20, 80, 107, 38, 38.5, COTTON).tilted(-9, 80, 38)
    yield from keyboard(7, w - 7, 70, 44)


@model(77)
def grand_piano(w, d, h):
    z = d - 24
    outline = [(w, z), (0, z)] + arc(42, 42, 42, 42, 180, 345, 7)
    outline += [(92, 64), (106, 84)] + arc(w - 34, 124, 34, 32, 280, 360, 3)
    yield slab(outline, 64, 94, smooth=True) + slab(inset(outline, 6), 94, 94.5, BRASS)
    yield slab([(x, min(v, z - 24)) for x, v in outline], 95, 97).rolled(25, 0, 95)
    yield pipe([(w - 12, 94, 125), (w - 24, 153, 125)], 1.2, BODY)
    yield box(0, w, 94, 96, z - 23, z) + box(40, w - 40, 96, 116, z - 12, z - 11).tilted(-15, 96, z - 12)
    yield box(0, w, 64, 71, z, d) + box(0, 8, 71, 79, z, d).left_and_right(w) + box(8, w - 8, 71, 84, z, z + 7)
    yield leg(9, z, 0, 64, 11).left_and_right(w) + leg(42, 20, 0, 64, 11)
    yield box(w / 2 - 11, w / 2 + 11, 3, 10, z - 8, z) + box(w / 2 - 3, w / 2 + 3, 10, 64, z - 6, z - 2)
    yield pedals(w / 2, z)
    yield from keyboard(8, w - 8, 71, z + 7)


def drum(r, depth):
    return (cylinder(0, 0, r, -depth + 1, -1) + cylinder(0, 0, r + 0.6, -1.5, 0, COTTON)
            + cylinder(0, 0, r + 0.6, -depth, -depth + 1.5, COTTON))


def stand(x, z, height):
    return (pipe([(x, 18, z), (x, height, z)], 1, corners=4)
            + pipe([(x, 20, z), (x + 17, 0, z)], 0.8, corners=3).around(3, x, z))


@model(105)
def drum_set(w, d, h):
    yield join(drums_facing_the_front(w, d, h)).turned(180, w / 2, d / 2)


def drums_facing_the_front(w, d, h):
    yield drum(28, 40).tilted(90).moved(w / 2, 28.6, d) + pipe([(w / 2, 55, d - 22), (w / 2, 75, d - 22)], 1.3)
    yield drum(14, 20).tilted(-18).moved(w / 2 - 15, 86, d - 27).left_and_right(w)
    yield drum(19, 38).moved(50, 62, 58) + stand(50, 58, 25)
    yield cylinder(w / 2, 18, 17, 44, 52, BLACK) + stand(w / 2, 18, 44)
    for x, z, y in ((22, d - 35, h), (w - 22, d - 42, h - 18)):
        yield stand(x, z, y) + lathe(x, z, [(22, y - 4), (3, y - 1)], BRASS, 12)
