"""Cabinets, shelves and the units of a fitted kitchen."""
from kit import *

GAP = 0.35
GRIP = 2  # How far a handle stands out; the fronts lie that much behind the depth.
PLINTH = 10
TOP = 4
BOOKS = [Material(color) for color in ("#a8473c", "#46648a", "#dcc590", "#5b8063", "#ece7dc", "#c98a3c")]


def handle(x, y, d, length=14, upright=False):
    dx, dy = (0.6, length / 2) if upright else (length / 2, 0.6)
    return box(x - dx, x + dx, y - dy, y + dy, d - GRIP - 0.1, d, CHROME)


def front(x0, x1, y0, y1, d, bar=0, material=FRONT):
    """A door or drawer. One with a bar is a frame around a pane; behind any other, a shadow shows in the gaps."""
    sides = x0 + GAP, x1 - GAP, y0 + GAP, y1 - GAP
    z = d - GRIP - 2
    if bar:
        return (frame(*sides, z, z + 2, bar, material)
                + box(x0 + bar, x1 - bar, y0 + bar, y1 - bar, z + 1, z + 1.4, GLASS))
    shadow = box(x0 + 0.1, x1 - 0.1, y0 + 0.1, y1 - 0.1, z, z + 0.5, DARK)
    if y0:
        shadow += box(x0 + GAP, x1 - GAP, y0 - GAP, y0 + GAP, z, z + 1.8, DARK)
    return box(*sides, z + 0.5, z + 2, material) + shadow


def doors(x0, x1, y0, y1, d, count, handle_y, bar=0, length=14):
    """One door hinged at the left, or two."""
    end = x0 + (x1 - x0) / count
    door = front(x0, end, y0, y1, d, bar) + handle(end - (bar / 2 + 0.3 if bar else 4), handle_y, d, length, True)
    return door.left_and_right(x0 + x1) if count == 2 else door


def drawer(x0, x1, y0, y1, d):
    return front(x0, x1, y0, y1, d) + handle((x0 + x1) / 2, y1 - min(7, (y1 - y0) / 2), d, (x1 - x0) / 4 + 2)


def carcass(w, d, y0, y1):
    return box(0, w, y0, y1, 0, d - GRIP - 2)


def shelves(w, d, y0, y1, count):
    boards = join(box(2, w - 2, y - 1, y + 1, 1, d - 1) for y in spread(y0 + 1, y1 - 1, count + 1)[1:-1])
    return frame(0, w, y0, y1, 0, d, 2) + box(2, w - 2, y0 + 2, y1 - 2, 0, 1) + boards


def plinth(w, d, height=PLINTH):
    return box(0, w, 0, height, 0, d - 8, DARK)


def crockery(x, y, z):
    return lathe(x, z, [(4, y), (9, y + 7), (8, y + 7), (3, y + 2)], PLASTIC, 10)


@model(20, 277, count=2)
@model(22, count=2)
@model(21, count=1, mirrored=True)
def cabinet(w, d, h, count):
    yield box(2, w - 2, 0, 6, 2, d - 7) + carcass(w, d, 6, h - 2) + box(0, w, h - 2, h, 0, d - GRIP)
    yield doors(0, w, 6, h - 2, d, count, h / 2, length=h / 8)


@model(144)
def sliding_wardrobe(w, d, h):
    yield frame(0, w, 0, h, 0, d, 3) + box(3, w - 3, 3, h - 3, 0, d - 7)
    for x0, x1, z, material in ((3, w / 2 + 2, d - 3, BODY), (w / 2 - 2, w - 3, d - 6, Material("#cfe0e8", 0.6))):
        yield frame(x0, x1, 3, h - 3, z, z + 2.5, 2.5, STEEL) + box(x0 + 2, x1 - 2, 5, h - 5, z, z + 1.5, material)


@model(1101)
def configurable_wardrobe(w, d, h):
    """As the program builds it when the user has chosen nothing: two sections, each behind one plain panel."""
    board = 1.8
    yield frame(0, w, 0, h, 0, d, board) + box(board, w - board, board, h - board, 0, d - 6)
    for x0, x1 in spans(board, w - board, 2):
        yield box(x0 + GAP, x1 - GAP, board, h - board, d - 4, d - 2.5, Material("#dedeee"))


@model(67, count=3, feet=12)
@model(116, count=2, feet=14)
@model(235, count=2)
@model(236, count=3)
@model(237, count=4)
@model(238, count=5)
def chest(w, d, h, count, feet=0):
    yield carcass(w, d, feet, h) + frame(0, w, feet, h, d - GRIP - 2, d - GRIP, 2)
    for y0, y1 in spans(feet + 2, h - 2, count):
        yield drawer(2, w - 2, y0, y1, d)
    if feet:
        yield leg(4, 4, 0, feet, 4).at_corners(w, d - GRIP)


@model(113, count=1)
@model(90, count=4)
def shelf_unit(w, d, h, count):
    yield shelves(w, d, 0, h, count)


@model(79)
def bookcase(w, d, h):
    yield shelves(w, d, 0, h, 4)
    for row, y in enumerate(spread(2, h, 5)[:-1]):
        x = 2.5 + row % 2 * 24
        for k in range(row * 3, row * 4 + 7):
            thickness = 3.5 + k * 7 % 3
            yield box(x, x + thickness, y, y + 23 + k * 5 % 9, 3, d - 5 - k % 3, BOOKS[k * 5 % 7 % 6])
            x += thickness + 0.2


@model(239, 240, count=2)
@model(241, count=3)
@model(242, count=4)
def glass_cabinet(w, d, h, count):
    yield frame(0, w, 0, h, 0, d - 1, 2) + box(2, w - 2, 2, h - 2, 0.5, 1, GLASS)
    yield box(2, w - 2, 2, h - 2, d - 2, d - 1.5, GLASS) + disc(w - 5, h / 2, 1, d - 1.5, d, CHROME, 8)
    for y in spread(1, h - 1, count + 1)[1:-1]:
        yield box(2, w - 2, y - 0.4, y + 0.4, 1.5, d - 3, GLASS) + crockery(w / 2, y + 0.4, d / 2)


@model(114, outline=[(1, 0)] + arc(1, 0, 1, 1, 90, 180))
@model(115, outline=[(0, 0), (1, 0), (1, 1), (17 / 37, 1), (0, 20 / 37)])
def end_shelf(w, d, h, outline):
    yield box(0, w, 2, h - 2, 0, 2) + box(w - 2, w, 2, h - 2, 2, d)
    for y, margin in ((0, 0), (h / 2 - 1, 0.2), (h - 2, 0)):
        yield slab(inset([(u * w, v * d) for u, v in outline], margin), y, y + 2)


@model(193)
def wall_shelf(w, d, h):
    yield box(0, w, h - 2.5, h, 0, d)
    yield flank([(0, 0), (2, 0), (d - 3, h - 4.5), (d - 3, h - 2.5), (0, h - 2.5)], 0.5, 2.5).left_and_right(w)


def base(w, d, h):
    return plinth(w, d) + carcass(w, d, PLINTH, h - TOP) + box(0, w, h - TOP, h, 0, d)


@model(202, 808, 809, 812, 818)
@model(203, mirrored=True)
@model(204, count=2)
@model(205, drawer_height=16)
@model(206, drawer_height=16, mirrored=True)
def base_unit(w, d, h, count=1, drawer_height=0):
    top = h - TOP - drawer_height
    yield base(w, d, h) + doors(0, w, PLINTH, top, d, count, top - 14)
    if drawer_height:
        yield drawer(0, w, top, h - TOP, d)


@model(207, fifths=(0, 2, 3, 4, 5))
@model(208, fifths=(0, 2, 4, 5))
def drawer_unit(w, d, h, fifths):
    yield base(w, d, h)
    edges = spread(PLINTH, h - TOP, 6)
    for low, high in zip(fifths, fifths[1:]):
        yield drawer(0, w, edges[low], edges[high], d)


def controls(w, y, z, knobs):
    return box(0.12 * w, 0.32 * w, y - 1.7, y + 1.7, z, z + 0.3, DARK_GLASS) + join(
        disc(u * w, y, 1.8, z, z + 1.8, DARK, 8) for u in knobs)


def oven_door(w, y0, y1, d, material):
    window = box(w / 8, 7 / 8 * w, y0 + 6, y1 - 10, d - GRIP, d - GRIP + 0.3, DARK_GLASS)
    return front(0, w, y0, y1, d, material=material) + window + handle(w / 2, y1 - 4.5, d, 0.8 * w)


@model(217)
def built_in_oven(w, d, h):
    top = h - TOP
    yield base(w, d, h) + drawer(0, w, PLINTH, 26, d) + oven_door(w, 26, top - 11, d, STEEL)
    yield front(0, w, top - 11, top, d, material=STEEL) + controls(w, top - 5.5, d - GRIP, (0.5, 0.66, 0.82))


@model(219)
def built_in_dishwasher(w, d, h):
    top = h - TOP
    yield base(w, d, h) + drawer(0, w, PLINTH, top - 14, d)
    yield front(0, w, top - 14, top, d, material=STEEL) + controls(w, top - 7, d - GRIP, (2 / 3, 13 / 16))


@model(218, mirrored=True)
def tall_unit(w, d, h):
    yield plinth(w, d) + carcass(w, d, PLINTH, h)
    yield doors(0, w, PLINTH, 76, d, 1, 58, length=22) + doors(0, w, 76, h, d, 1, 100, length=22)


def wall_carcass(w, d, h, bar):
    if not bar:
        return carcass(w, d, 0, h)
    return shelves(w, d - GRIP - 2, 0, h, round(h / 32)) + crockery(w / 2, 2, d / 2)


@model(209)
@model(210, mirrored=True)
@model(211, bar=7)
@model(212, bar=7, mirrored=True)
@model(231, bar=3)
@model(232, bar=3, mirrored=True)
@model(213, count=2)
@model(214, count=2, bar=7)
@model(233, count=2, bar=3)
def wall_unit(w, d, h, count=1, bar=0):
    yield wall_carcass(w, d, h, bar) + doors(0, w, 0, h, d, count, 14, bar)


@model(215)
@model(216, bar=6)
@model(234, bar=3)
def flap_unit(w, d, h, bar=0):
    yield wall_carcass(w, d, h, bar) + front(0, w, 0, h, d, bar) + handle(w / 2, bar / 2 + 0.3 if bar else 4, d)


def diagonal_outline(w, d, side):
    return [(0, 0), (w, 0), (w, side), (side, d), (0, d)]


def diagonal_doors(w, d, side, y0, y1, count, handle_y, bar=0):
    length = hypot(w - side, d - side)
    return doors(1, length - 1, y0, y1, GRIP + 2, count, handle_y, bar).turned(-45).moved(side, 0, d)


@model(228)
@model(229, bar=7)
@model(230, bar=3)
def corner_wall_unit(w, d, h, bar=0):
    side = 32
    outline = diagonal_outline(w, d, side)
    yield diagonal_doors(w, d, side, 0, h, 1, 14, bar)
    if not bar:
        yield slab(outline, 0, h)
        return
    yield slab([(w, side), (w, 0), (0, 0), (0, d), (side, d), (side, d - 2), (2, d - 2), (2, 2), (w - 2, 2),
                (w - 2, side)], 2, h - 2)
    for y, margin in ((0, 0), (h / 2 - 1, 1), (h - 2, 0)):
        yield slab(inset(outline, margin), y, y + 2)
    yield crockery(w / 2, 2, d / 2)


def corner_outline(w, d, side):
    return [(0, 0), (w, 0), (w, side), (side, side), (side, d), (0, d)]


def corner_base(w, d, top):
    """Of an L-shaped unit, whose legs are as deep as a base unit."""
    door = doors(60 - GRIP, w, PLINTH, top, 60, 1 if w < 100 else 2, top - 14)
    return (slab(corner_outline(w, d, 52), 0, PLINTH, DARK) + slab(corner_outline(w, d, 56), PLINTH, top) + door
            + door.mapped(lambda x, y, z: (z, y, x), flips=True))


@model(227, 245, 816)
@model(820, mirrored=True)
def corner_base_unit(w, d, h):
    yield corner_base(w, d, h - TOP) + slab(corner_outline(w, d, 60), h - TOP, h)


WORKTOP = 90
SINK_DEPTH = 15


def sink_bowl(x0, x1, z0=0, z1=60):
    return basin(rect(x0, x1, z0, z1), rounded(x0 + 5, x1 - 4, z0 + 12, z1 - 7, 6), WORKTOP - SINK_DEPTH - 1, WORKTOP,
                 SINK_DEPTH, STEEL, slope=2)


def drainer(x0, x1):
    ribs = join(box(x0 + 4, x1 - 6, WORKTOP, WORKTOP + 0.4, z, z + 1.2, GREY) for z in spread(16, 48, 6))
    return box(x0, x1, WORKTOP - SINK_DEPTH - 1, WORKTOP, 0, 60, STEEL) + ribs


@model(810, 814, bowls=1)
@model(58, bowls=1)
@model(59, bowls=2)
def sink_unit(w, d, h, bowls):
    top = WORKTOP - SINK_DEPTH - 1
    end = min(w, 48 * bowls) if w > 60 else w
    yield plinth(w, d) + carcass(w, d, PLINTH, top) + doors(0, w, PLINTH, top, d, 2, top - 12)
    yield join(sink_bowl(x0, x1) for x0, x1 in spans(0, end, bowls)) + tap(end / 2, WORKTOP, 6, h - WORKTOP, 20)
    if end < w:
        yield drainer(end, w)


@model(284, 815)
@model(819, mirrored=True)
def l_shaped_sink(w, d, h):
    top = WORKTOP - SINK_DEPTH - 1
    yield corner_base(w, d, top) + sink_bowl(60, w) + sink_bowl(60, d).mapped(lambda x, y, z: (z, y, x), flips=True)
    yield drainer(0, 60) + tap(0, WORKTOP, 0, h - WORKTOP, 22).turned(-45).moved(50, 0, 50)


@model(285)
def hexagonal_sink(w, d, h):
    top = WORKTOP - SINK_DEPTH - 1
    x0, x1 = 0.23 * w, 0.77 * w
    yield box(x0, x1, 0, PLINTH, 2, d - 8, DARK) + doors(x0 + 3, x1 - 3, PLINTH, top, d, 2, top - 12)
    yield slab([(0, d / 2), (x0, 0), (x1, 0), (w, d / 2), (x1 + 3, d - 4), (x0 - 3, d - 4)], PLINTH, top)
    middle = 0.7 * w
    yield basin([(0, d / 2), (x0, 0), (middle, 0), (middle, d), (x0, d)], rounded(0.33 * w, 0.67 * w, 16, d - 8, 6),
                top,
                WORKTOP, SINK_DEPTH, STEEL, slope=2)
    yield basin([(middle, 0), (x1, 0), (w, d / 2), (x1, d), (middle, d)], circle(0.8 * w, d / 2, 10), top, WORKTOP, 10,
                STEEL, slope=2)
    yield tap(w / 2, WORKTOP, 8, h - WORKTOP, 20)
    for z in spread(0.33 * d, 0.66 * d, 5):
        yield box(0.12 * w, 0.29 * w, WORKTOP, WORKTOP + 0.4, z, z + 1.2, GREY)


@model(164)
def mirror_cabinet(w, d, h):
    yield box(0, w, 0, h, 0, d - 0.5)
    yield box(2.5, w / 2 - 0.3, 2.5, h - 2.5, d - 0.5, d, Material("#c5dae4", 0.6)).left_and_right(w)
