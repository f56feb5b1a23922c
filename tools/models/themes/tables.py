"""Tables, desks and games tables."""
from kit import *
from themes.cabinets import GRIP, drawer


def legs_and_apron(w, d, y, margin_x, margin_z, size, material=BODY):
    return (leg(margin_x, margin_z, 0, y, size, material).at_corners(w, d)
            + box(margin_x - 1, w - margin_x + 1, y - 7, y, margin_z - 1, d - margin_z + 1, material))


@model(37)
@model(38, 138, shelf=True)
def table(w, d, h, shelf=False):
    yield slab(rounded(0, w, 0, d, 2), h - 3, h) + legs_and_apron(w, d, h - 3, 6, 6, 4.5 if shelf else 6.5)
    if shelf:
        yield box(6, w - 6, 12, 14, 6, d - 6)


@model(33)
def round_table(w, d, h):
    yield cylinder(w / 2, d / 2, w / 2, h - 3, h, FRONT, 32) + legs_and_apron(w, d, h - 3, 0.22 * w, 0.22 * d, 6)


@model(44)
def oval_table(w, d, h):
    r = d / 2
    yield slab(arc(r, r, r, r, 90, 270, 12) + arc(w - r, r, r, r, -90, 90, 12), h - 3, h, smooth=True)
    yield legs_and_apron(w, d, h - 3, 28, 16, 6.5)


@model(36, 76)
def pedestal_table(w, d, h):
    yield slab(rounded(0, w, 0, d, 4), h - 3, h, smooth=True)
    yield lathe(w / 2, d / 2, [(22, 0), (22, 1.5), (3, 4), (3, h - 5), (10, h - 3)], DARK)


@model(78)
def desk(w, d, h):
    yield box(0, w, h - 3, h, 0, d) + box(2, 5, 0, h - 3, 2, d - 3) + box(5, w - 44, 35, h - 3, 6, 8)
    yield box(w - 44, w - 2, 0, h - 3, 2, d - GRIP - 3)
    for y0, y1 in spans(5, h - 3, 3):
        yield drawer(w - 44, w - 2, y0, y1, d - 1)


STEPPED = [(0, 0), (1, 0), (1, 0.72), (0.55, 0.72), (0.38, 1), (0, 1)]
CURVED = [(0, 0), (1, 0), (1, 59 / 88), (35 / 59, 59 / 88), (57 / 118, 63 / 88), (23 / 59, 75 / 88), (43 / 118, 1),
          (0, 1)]


@model(109, outline=STEPPED, right_leg=(0.95, 0.72))
@model(110, outline=STEPPED, right_leg=(0.95, 0.72), mirrored=True)
@model(243, outline=CURVED, right_leg=(0.95, 0.67))
@model(244, outline=CURVED, right_leg=(0.95, 0.67), mirrored=True)
@model(111, outline=[(0, 0), (1, 0), (1, 0.72), (0.5, 0.72), (0, 1)], right_leg=(0.95, 0.72), mirrored=True)
@model(112, outline=[(0, 1), (0, 0)] + arc(0.75, 0.5, 0.25, 0.5, -90, 90, 12), right_leg=(0.78, 1))
def shaped_desk(w, d, h, outline, right_leg):
    yield slab([(u * w, v * d) for u, v in outline], h - 3, h)
    for x, end in ((8, d), (right_leg[0] * w, right_leg[1] * d)):
        yield cylinder(x, 8, 2.5, 0, h - 3, GREY, 8).back_and_front(end)
        yield box(x - 1.5, x + 1.5, h - 7, h - 3, 8, end - 8, GREY)
    yield box(8, right_leg[0] * w, h - 7, h - 3, 7, 9, GREY)


@model(43)
def table_tennis(w, d, h):
    y = 76
    yield box(0, w, y - 3, y, 0, d) + legs_and_apron(w, d, y - 3, 25, 15, 5, DARK)
    yield frame(0, w, 0, d, -0.3, 0, 2.5, COTTON).tilted(90).moved(0, y)
    yield box(2, w - 2, y, y + 0.25, d / 2 - 0.6, d / 2 + 0.6, COTTON)
    yield box(w / 2 - 0.2, w / 2 + 0.2, y, h - 2, 1, d - 1, Material("#30343a", transparency=0.4))
    yield box(w / 2 - 0.4, w / 2 + 0.4, h - 2, h, 1, d - 1, COTTON)
    yield box(w / 2 - 1, w / 2 + 1, y, h, 0, 2, DARK).back_and_front(d)


@model(45)
def pool_table(w, d, h):
    cloth = h - 6
    yield stack(rect(0, w, 0, d), [(5, h - 26), (0, h - 7), (0, h - 1), (9, h - 1), (9, cloth - 1)], DARK_WOOD, False)
    yield stack(rect(9, w - 9, 9, d - 9), [(0, cloth - 0.5), (0, h - 1.2), (4, h - 1.5), (4, cloth)], smooth=False)
    yield leg(22, 20, 0, h - 25, 18, DARK_WOOD).at_corners(w, d)
    for x in (11, w / 2, w - 11):
        yield cylinder(x, 10.5, 6, cloth, h - 0.6, BLACK, 8).back_and_front(d)
    for x, z, color in ((60, 70, "#f6f3ec"), (170, 62, "#c8362e"), (182, 80, "#e6b93a"), (195, 55, "#1f2023")):
        yield ball(x, cloth + 3, z, 3, Material(color, 0.6), 6)
