"""The garden, and vehicles."""
from kit import *


@model(69)
def tree(w, d, h):
    yield lathe(0, 0, [(24, 0), (16, 35), (13, 0.5 * h)], DARK_WOOD, 8)
    yield pipe([(0, 0.27 * h, 0), (70, 0.48 * h, 0)], 9, DARK_WOOD, end_radius=5).around(3)
    yield ball(0, h - 125, 0, 125, corners=10)
    for k, (x, z) in enumerate(circle(0, 0, 92, 6)):
        yield ball(x, 265 + k % 2 * 55, z, 100 - k % 3 * 7, corners=8).turned(k * 20, x, z)


@model(25)
def parasol(w, d, h):
    yield lathe(0, 0, [(24, 0), (24, 6), (4, 9)], GREY, 12) + cylinder(0, 0, 2.2, 8, h, WOOD, 8)
    canopy = [(3, h - 6), (w / 2 - 1, h - 45), (w / 2, h - 54), (w / 2, h - 44), (3, h - 4)]
    yield loft([level(circle(0, 0, r, 8), y) for r, y in canopy], smooth=False)
    yield pipe([(0, h - 65, 0), (w / 4, h - 28, 0)], 1, WOOD, 4).around(8)


@model(169)
def bench(w, d, h):
    """Slats on two end frames, with a back that a post in the middle carries, as the plan draws it."""
    seat = 0.55 * h

    def back_front(y):
        return 0.34 * d + (y - seat + 4) * (0.12 * d - 0.34 * d) / (h - seat + 4)

    for z0, z1 in spans(0.34 * d, 0.96 * d, 3):
        yield box(0, w, seat - 4, seat, z0, z1 - 1)
    end = flank([(0.25 * d, 0), (0.34 * d, 0), (0.34 * d, seat - 10), (0.86 * d, seat - 10), (0.86 * d, 0),
                 (0.95 * d, 0), (0.95 * d, seat - 4), (0.34 * d, seat - 4), (0.12 * d, h), (0.04 * d, h),
                 (0.25 * d, seat - 4)], w / 8, w / 4)
    yield end.left_and_right(w)
    for y0, y1 in ((seat + 6, seat + 15), (h - 12, h - 3)):
        yield flank([(back_front(y0), y0), (back_front(y0) + 2.5, y0), (back_front(y1) + 2.5, y1),
                     (back_front(y1), y1)], 0, w)
    yield flank([(0.42 * d, 0), (0.5 * d, 0), (0.12 * d, h - 4), (0.04 * d, h - 4)], 4 * w / 9, 5 * w / 9)


@model(166)
def barbecue(w, d, h):
    x0, x1 = 30, w - 8
    yield leg(x0 + 3, 5, 0, 70, 4, DARK).at_corners(x0 + x1, d) + box(x0 + 3, x1 - 3, 18, 20, 5, d - 5, DARK)
    yield stack(rect(x0, x1, 1, d - 3), [(3, 64), (0, 80)], BLACK, False)
    yield flank(arc(d / 2 - 1, 80.5, d / 2 - 2, h - 80.5, 0, 180), x0, x1, BODY, True)
    yield pipe([(45, 88, d - 6), (45, 88, d - 1), (x1 - 15, 88, d - 1), (x1 - 15, 88, d - 6)], 1)
    yield box(0, x0, 76, 79, 5, d - 7, WOOD) + box(x1, w, 76, 79, 5, d - 7, WOOD)
    yield cylinder(15, d / 2, 10, 79, 81, BLACK)
    yield disc(x0 + 3, 9, 9, 0, 3, BLACK).back_and_front(d)
    yield lathe(x1 - 24, d / 2, [(13, 20), (13, 44), (4, 54)], PLASTIC, 10)


@model(142)
def decking(w, d, h):
    yield box(1, w - 1, 0, h - 2.5, 1, d - 1, DARK_WOOD)
    for x0, x1 in spans(0, w + 1, 32):
        yield box(x0, x1 - 1, h - 2.5, h, 0, d)


@model(141)
def picket_fence(w, d, h):
    yield box(0, w, 0.19 * h, 0.26 * h, 0, d / 2) + box(0, w, 0.72 * h, 0.79 * h, 0, d / 2)
    for x0, x1 in spans(0, w, 15)[::2]:
        yield plate([(x0, 0), (x1, 0), (x1, h - 6), ((x0 + x1) / 2, h), (x0, h - 6)], d / 2, d)


@model(140)
def fence_post(w, d, h):
    yield stack(rect(0, w, 0, d), [(1, 0), (1, h - 9), (0, h - 9), (0, h - 5), (w / 2, h)], smooth=False)


@model(139)
def fence_element(w, d, h):
    yield from fence_post(w / 8, d, h)
    yield box(w / 8 - 1, w, 0, 0.35 * h, 0.3 * d, 0.7 * d)
    for y in (0.45 * h, 0.7 * h):
        yield box(w / 8 - 1, w, y, y + 0.12 * h, 3 / 8 * d, 5 / 8 * d, FRONT)


def wheels(x, r, z0, z1, d):
    return (disc(x, r, r, z0 + 1, z1, BLACK, 16) + disc(x, r, 0.62 * r, z0, z0 + 1, STEEL, 10)).back_and_front(d)


@model(70, cabin=(0.02, 0.13, 0.55, 0.73))
@model(286, cabin=(0.14, 0.29, 0.56, 0.72))
def car(w, d, h, cabin):
    """The cabin is given by where its rear window and its windscreen begin and end."""
    def section(x, y0, y1, margin):
        return [(x, y, z) for z, y in rounded(margin, d - margin, y0, y1, 13)]

    rear, roof_rear, roof_front, front = (share * w for share in cabin)
    yield loft([section(0, 36, 84, 16), section(12, 22, 93, 6), section(0.25 * w, 18, 94, 4), section(front, 18, 93, 4),
                section(w - 28, 20, 79, 8), section(w, 30, 68, 22)])
    sill, roof = level(rounded(rear, front, 12, d - 12, 12), 92), rounded(roof_rear, roof_front, 27, d - 27, 12)
    yield loft([sill, level(roof, h - 5)], DARK_GLASS) + stack(roof, [(-1, h - 6), (1, h - 2), (14, h)])
    middle = (roof_rear + roof_front) / 2
    for foot, top, margin in ((rear + 5, roof_rear + 4, 4), (middle, middle, 0), (front - 5, roof_front - 4, 4)):
        yield pipe([(foot, 91, 13 + margin), (top, h - 5, 28 + margin)], 3.8, BODY, 4).back_and_front(d)
    yield wheels(0.18 * w, 32, 2, 24, d) + wheels(0.8 * w, 32, 2, 24, d)
    yield (box(front - 26, front - 19, 95, 105, 0, 15) + box(w - 8, w + 0.5, 52, 62, 27, 53, LIGHT)
           + box(-0.5, 8, 64, 76, 19, 48, SIGNAL_RED)).back_and_front(d)
    yield box(w - 5, w + 0.5, 40, 58, 56, d - 56, BLACK) + box(-0.5, 5, 46, 57, d / 2 - 25, d / 2 + 25, PLASTIC)


@model(165, mirrored=True)
def trailer(w, d, h):
    end = 0.84 * w
    yield stack(rect(0, end, 20, d - 20), [(0, 50), (0, h), (3, h), (3, 55)], smooth=False)
    for x in (0.36 * end, 0.64 * end):
        yield wheels(x, 27, 1, 18, d)
    yield plate([(44, 38), (54, 60), (end - 54, 60), (end - 44, 38), (end - 47, 38), (end - 56, 57), (56, 57),
                 (47, 38)], 0, 20, DARK).back_and_front(d)
    yield pipe([(end - 20, 47, 40), (w - 18, 47, d / 2)], 3, GREY, 4).back_and_front(d)
    yield box(w - 22, w, 44, 51, d / 2 - 4, d / 2 + 4, DARK)
    yield cylinder(w - 28, d / 2, 2.5, 10, 70, GREY, 6) + disc(w - 28, 9, 9, d / 2 - 3, d / 2 + 3, BLACK, 8)
    yield box(-1, 1, 52, 61, 24, 44, SIGNAL_RED).back_and_front(d)


@model(73)
def aeroplane(w, d, h):
    def wing(x0, x1, y, span):
        sections = ((-span, 0.65), (0, 1), (span, 0.65))
        return loft([[(*p, d / 2 + dz) for p in oval(x1 - (x1 - x0) * chord, x1, y, y + (x1 - x0) / 10, 8)]
                     for dz, chord in sections])

    z = d / 2
    stations = ((10, 135, 160), (380, 75, 185), (480, 62, 200), (590, 62, 200), (660, 65, 160), (760, 85, 150),
                (w, 116, 120))
    body = loft([[(x, y, v) for v, y in oval(z - (y1 - y0) * 0.42, z + (y1 - y0) * 0.42, y0, y1, 12)]
                 for x, y0, y1 in stations])
    body = body.painted(DARK_GLASS, lambda x, y, _z: 480 <= x <= 660 and y > 130)
    yield body.painted(SIGNAL_RED, lambda x, _y, _z: x >= 760)
    yield wing(440, 600, 195, z) + wing(5, 105, 145, 170)
    yield plate([(10, 155), (150, 160), (55, h), (0, h)], z - 4, z + 4, SIGNAL_RED)
    yield (pipe([(540, 85, z - 45), (540, 198, z - 260)], 3, GREY, 4)
           + pipe([(480, 75, z - 25), (480, 22, z - 105)], 4, GREY, 4)).back_and_front(d)
    yield wheels(480, 22, z - 120, z - 104, d) + wheels(710, 18, z - 7, z, d) + cylinder(710, z, 4, 18, 80, GREY, 6)
    yield flank(oval(z - 9, z + 9, 30, 206, 8), w - 24, w - 21, DARK).tilted(30, 118, z)
