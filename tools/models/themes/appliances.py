"""Machines of the kitchen and the laundry."""
from kit import *
from themes.cabinets import GRIP, carcass, controls, doors, drawer, front, handle, oven_door


def housing(w, d, h):
    return box(1, w - 1, 0, 5, 1, d - 6, DARK) + carcass(w, d, 5, h - 2) + box(0, w, h - 2, h, 0, d - GRIP)


@model(53, 55, mirrored=True)
def fridge(w, d, h):
    yield housing(w, d, h) + doors(0, w, 5, h - 2, d, 1, 0.6 * h, length=h / 3.5)
    yield box(w / 2 - 5, w / 2 + 5, h - 11, h - 8, d - GRIP, d - GRIP + 0.3, DARK_GLASS)


def control_strip(w, d, h, knobs):
    return front(0, w, h - 16, h - 2, d) + controls(w, h - 9, d - GRIP, knobs)


@model(56, 801, 806)
def dishwasher(w, d, h):
    yield housing(w, d, h) + control_strip(w, d, h, (2 / 3, 13 / 16))
    yield front(0, w, 5, h - 16, d) + handle(w / 2, h - 22, d, 0.7 * w)


@model(57)
def washing_machine(w, d, h):
    yield housing(w, d, h) + control_strip(w, d, h, (2 / 3, 13 / 16)) + front(0, w, 5, h - 16, d)
    yield hoop(w / 2, 40, 15, 20, d - GRIP, d, CHROME, 20) + disc(w / 2, 40, 15, d - GRIP, d - 1, DARK_GLASS, 20)


def burners(w, d):
    return [(u * w, v * d, w / share) for u, v, share in ((0.25, 0.25, 7), (0.75, 0.75, 7), (0.75, 0.25, 6),
                                                          (0.25, 0.75, 6))]


@model(54)
def cooker(w, d, h):
    yield housing(w, d, h - 1) + drawer(0, w, 5, 21, d) + oven_door(w, 21, h - 17, d, BODY)
    yield control_strip(w, d, h - 1, spread(0.42, 0.88, 5))
    for x, z, r in burners(w, d - GRIP):
        yield cylinder(x, z, r, h - 1, h, BLACK, 16)


@model(224)
def electric_hob(w, d, h):
    yield box(0, w, 0, h - 0.9, 0, d) + box(1, w - 1, h - 0.9, h - 0.4, 1, d - 1, DARK_GLASS)
    for x, z, r in burners(w, d):
        yield cylinder(x, z, r, h - 0.4, h - 0.2, GREY, 16) + cylinder(x, z, r - 0.6, h - 0.2, h, BLACK, 16)


@model(225)
def gas_hob(w, d, h):
    yield box(0, w, 0, 1, 0, d)
    for x, z, r in burners(w, d):
        yield cylinder(x, z, r / 2, 1, 3, BLACK, 8)
        yield plate([(x + 2, h), (x + 2, h - 1), (x + 11, h - 1), (x + 11, 1), (x + 12, 1), (x + 12, h)], z - 0.5,
                    z + 0.5,
                    BLACK).turned(45, x, z).around(4, x, z)


@model(222, canopy=27)
@model(223, canopy=0)
def hood(w, d, h, canopy):
    chimney = rect(3 / 8 * w, 5 / 8 * w, 0, d / 3)
    yield box(0, w, 0.5, 6, 0, d) + box(3, w - 3, 0, 0.5, 4, d - 5, GREY) + slab(chimney, 6, h)
    yield box(0.4 * w, 0.6 * w, 2, 4.5, d - 1, d + 0.2, DARK_GLASS)
    if canopy:
        yield loft([level(rect(0, w, 0, d), 6), level(chimney, canopy)], smooth=False)


@model(82, face=BODY)
@model(220, face=STEEL)
def microwave(w, d, h, face):
    z = d - GRIP
    yield carcass(w, d, 0, h) + front(0, w, 0, h, d, material=face)
    yield box(0.07 * w, 0.72 * w, 0.18 * h, 0.82 * h, z, z + 0.3, DARK_GLASS)
    yield handle(0.78 * w, h / 2, d, 0.7 * h, True)
    yield disc(0.9 * w, 0.72 * h, 2.3, z, d, DARK) + disc(0.9 * w, 0.42 * h, 2.3, z, d, DARK)


@model(71)
def water_heater(w, d, h):
    yield cylinder(w / 2, d / 2, w / 2 - 3, 0, 5, DARK, 16) + cushion(0, w, 5, h - 10, 0, d - 1, 9)
    yield box(15, w - 15, 95, 115, d - 2, d - 0.6, GREY) + disc(w / 2, 105, 4, d - 1, d, DARK)
    yield cylinder(0.82 * w, d / 3, 1.5, h - 12, h, BRASS, 6).back_and_front(d)


@model(95)
def coffee_maker(w, d, h):
    x, z = w / 2, d / 2
    yield cylinder(x, z, w / 2, 0, 3, corners=16) + cushion(4, w - 4, 3, h - 1, 1, 6, 1.5)
    yield lathe(x, z, [(4, 20), (8.5, 25), (8.5, h - 1), (7, h)])
    yield lathe(x, z + 1, [(5.5, 3), (7, 7), (5, 15)], DARK_GLASS, 12) + cylinder(x, z + 1, 5.2, 15, 17, STEEL)
    yield pipe([(x + 5, 16, z + 1), (w - 1, 15, z + 1), (w - 1, 7, z + 1)], 0.9, BLACK)


def fan_head(x, y, z, r):
    blade = plate(oval(x + 2, x + r - 2, y - r / 4, y + r / 4, 8), z + 2, z + 2.4, Material("#a9c8dc"))
    wire = pipe([(x + r - 0.5, y, z + 3), (x + 0.7 * r, y, z + 7), (x, y, z + 8)], 0.25, GREY, 3)
    return (disc(x, y, r / 3.5, z - 11, z + 3) + disc(x, y, r / 6, z + 7.5, z + 8.5, corners=8)
            + hoop(x, y, r - 1, r, z + 1, z + 4, corners=20) + join(blade.rolled(a, x, y) for a in range(20, 380, 90))
            + join(wire.rolled(a, x, y) for a in range(0, 360, 36)))


@model(135, crossed_feet=True)
@model(136, crossed_feet=False)
def fan(w, d, h, crossed_feet):
    if crossed_feet:
        foot = stack(rect(-0.1 * w, 1.1 * w, d / 2 - 2, d / 2 + 2), [(0, 0), (0, 2), (0.6, 3)], smooth=False)
        yield foot.turned(45, w / 2, d / 2) + foot.turned(-45, w / 2, d / 2) + cylinder(w / 2, d / 2, 3.5, 0, 5)
    else:
        yield lathe(w / 2, d / 2, [(d / 2, 0), (d / 2, 1.5), (3, 5)])
    yield cylinder(w / 2, d / 2 - 2, 1.8, 3, h - w / 2, corners=8)
    yield fan_head(w / 2, h - w / 2, d / 2 + 3, w / 2)
