"""The shapes that models are made of.

A model is a function of its width, depth and height in centimetres that yields solids: x runs to the right, y upwards
and z from the back to the front. An outline is a list of (x, z) points, unless a function says otherwise.
"""
from functools import partial
from math import atan2, cos, dist, hypot, radians, sin
from typing import Callable, NamedTuple

MODELS = {}


class Model(NamedTuple):
    function: Callable
    mirrored: bool
    overhangs: bool


def model(*ids, mirrored=False, overhangs=False, **arguments):
    """Registers the model of library objects, and passes the other arguments on to it.

    A model is fitted into the object's box, unless it `overhangs` it as the plan symbol does.
    """
    def register(function):
        for id in ids:
            assert id not in MODELS, f"{id} has two models"
            MODELS[id] = Model(partial(function, **arguments), mirrored, overhangs)
        return function
    return register


class Material(NamedTuple):
    color: str
    gloss: float = 0
    transparency: float = 0
    glow: float = 0.42  # The share of the colour that shows whatever the light, as in the rest of the scene.


BODY = "appearance"  # The two materials that the user chooses.
FRONT = "appearanceFront"
BLACK = Material("#1f2023")
DARK = Material("#43454a")
GREY = Material("#94989d")
STEEL = Material("#b9bec4", 0.4)
CHROME = Material("#aab1b9", 0.7, glow=0.3)
BRASS = Material("#c9a24e", 0.6, glow=0.3)
PLASTIC = Material("#ecece9")
COTTON = Material("#f6f3ec")
WOOD = Material("#b58a58")
DARK_WOOD = Material("#63472f")
CLAY = Material("#bc6a45")
FOLIAGE = Material("#4f8a3f")
SIGNAL_RED = Material("#c8362e")
GLASS = Material("#c4e0ea", 0.6, 0.65)
DARK_GLASS = Material("#222c38", 0.5)
LIGHT = Material("#fff6d8", glow=0.95)


class Mesh(NamedTuple):
    faces: list  # Each is a list of points, counter-clockwise from outside.
    material: object
    smooth: bool


class Solid(tuple):
    """Meshes that move together."""

    def __add__(self, other):
        return Solid((*self, *other))

    def mapped(self, function, flips=False):
        order = -1 if flips else 1
        return Solid(mesh._replace(faces=[[function(*point) for point in face[::order]] for face in mesh.faces])
                     for mesh in self)

    def moved(self, dx=0, dy=0, dz=0):
        return self.mapped(lambda x, y, z: (x + dx, y + dy, z + dz))

    def tilted(self, degrees, y0=0, z0=0):
        """About a line along x; the top comes to the front."""
        turn = rotation(degrees, y0, z0)
        return self.mapped(lambda x, y, z: (x, *turn(y, z)))

    def turned(self, degrees, x0=0, z0=0):
        """About an upright line; the right side comes to the front."""
        turn = rotation(degrees, x0, z0)
        return self.mapped(lambda x, y, z: (turn(x, z)[0], y, turn(x, z)[1]))

    def rolled(self, degrees, x0=0, y0=0):
        """About a line along z; the right side goes up."""
        turn = rotation(degrees, x0, y0)
        return self.mapped(lambda x, y, z: (*turn(x, y), z))

    def mirrored(self, width):
        return self.mapped(lambda x, y, z: (width - x, y, z), flips=True)

    def upside_down(self, height):
        return self.mapped(lambda x, y, z: (x, height - y, z), flips=True)

    def left_and_right(self, width):
        return self + self.mirrored(width)

    def back_and_front(self, depth):
        return self + self.mapped(lambda x, y, z: (x, y, depth - z), flips=True)

    def at_corners(self, width, depth):
        return self.left_and_right(width).back_and_front(depth)

    def around(self, count, x0=0, z0=0):
        return join(self.turned(360 * k / count, x0, z0) for k in range(count))

    def painted(self, material, faces_where):
        """Gives another material to the faces whose points all pass a test."""
        def part(mesh, chosen):
            return mesh._replace(faces=[face for face in mesh.faces if all(faces_where(*p) for p in face) == chosen],
                                 material=material if chosen else mesh.material)
        return Solid(part(mesh, chosen) for mesh in self for chosen in (False, True))


def join(solids):
    return Solid(mesh for solid in solids for mesh in solid)


def rotation(degrees, a0, b0):
    c, s = cos(radians(degrees)), sin(radians(degrees))
    return lambda a, b: (a0 + (a - a0) * c - (b - b0) * s, b0 + (a - a0) * s + (b - b0) * c)


def spread(first, last, count):
    return [first + (last - first) * k / (count - 1) for k in range(count)]


def spans(start, end, count):
    edges = spread(start, end, count + 1)
    return list(zip(edges, edges[1:]))


def cross(a, b):
    return a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]


def area_vector(face):
    return [sum(values) / 2 for values in zip(*(cross(a, b) for a, b in zip(face, face[1:] + face[:1])))]


# Outlines


def rect(x0, x1, z0, z1):
    return [(x0, z0), (x1, z0), (x1, z1), (x0, z1)]


def arc(x, z, rx, rz, start, end, steps=8):
    return [(x + rx * cos(radians(a)), z + rz * sin(radians(a))) for a in spread(start, end, steps + 1)]


def oval(x0, x1, z0, z1, corners=16):
    return arc((x0 + x1) / 2, (z0 + z1) / 2, (x1 - x0) / 2, (z1 - z0) / 2, 0, 360, corners)[:-1]


def circle(x, z, radius, corners=12):
    return oval(x - radius, x + radius, z - radius, z + radius, corners)


def rounded(x0, x1, z0, z1, r, steps=2):
    centres = rect(x0 + r, x1 - r, z0 + r, z1 - r)
    return [p for k, (x, z) in enumerate(centres) for p in arc(x, z, r, r, 180 + 90 * k, 270 + 90 * k, steps)]


def extent(points):
    return [(min(values), max(values)) for values in zip(*points)]


def inset(outline, amount):
    (x0, x1), (z0, z1) = extent(outline)
    fx, fz = 1 - 2 * amount / (x1 - x0), 1 - 2 * amount / (z1 - z0)
    return [(x0 + amount + (x - x0) * fx, z0 + amount + (z - z0) * fz) for x, z in outline]


def level(outline, y):
    return [(x, y, z) for x, z in outline]


def ray_hit(outline, x, z, angle):
    """Where a ray from a point inside leaves the outline."""
    dx, dz = cos(angle), sin(angle)
    lengths = []
    for (ax, az), (bx, bz) in zip(outline, outline[1:] + outline[:1]):
        across = dx * (bz - az) - dz * (bx - ax)
        if abs(across) > 1e-9 and -1e-4 <= ((ax - x) * dz - (az - z) * dx) / across <= 1 + 1e-4:
            lengths.append(((ax - x) * (bz - az) - (az - z) * (bx - ax)) / across)
    length = min(value for value in lengths if value > 0)
    return x + dx * length, z + dz * length


# Solids


def loft(rings, material=BODY, smooth=True, capped=True):
    """The closed skin over rings of equally many points, which may run either way round."""
    faces = [[a[k - 1], a[k], b[k], b[k - 1]] for a, b in zip(rings, rings[1:]) for k in range(len(a))]
    if capped:
        faces += [rings[0][::-1], rings[-1]]
    faces = [[p for k, p in enumerate(face) if dist(p, face[k - 1]) > 1e-6] for face in faces]
    faces = [face for face in faces if len(face) > 2]
    volume = sum(a * b for face in faces for a, b in zip(face[0], area_vector(face)))
    return Solid([Mesh(faces if volume > 0 else [face[::-1] for face in faces], material, smooth)])


def stack(outline, profile, material=BODY, smooth=True):
    """The outline at each (inset, y) of a profile."""
    return loft([level(inset(outline, amount), y) for amount, y in profile], material, smooth)


def slab(outline, y0, y1, material=BODY, smooth=False):
    return loft([level(outline, y0), level(outline, y1)], material, smooth)


def plate(outline, z0, z1, material=BODY, smooth=False):
    """An outline of (x, y) points, as seen from the front."""
    return loft([[(x, y, z) for x, y in outline] for z in (z0, z1)], material, smooth)


def flank(outline, x0, x1, material=BODY, smooth=False):
    """An outline of (z, y) points, as seen from the left."""
    return loft([[(x, y, z) for z, y in outline] for x in (x0, x1)], material, smooth)


def box(x0, x1, y0, y1, z0, z1, material=BODY):
    return slab(rect(x0, x1, z0, z1), y0, y1, material)


def cushion(x0, x1, y0, y1, z0, z1, r, material=BODY):
    return stack(rounded(x0, x1, z0, z1, r), [(0, y0), (0, y1 - r), (0.3 * r, y1 - 0.3 * r), (r, y1)], material)


def pillow(x0, x1, y0, y1, z0, z1, material=BODY):
    t = y1 - y0
    outline = rounded(x0, x1, z0, z1, t / 2)
    return stack(outline, [(0.7 * t, y0), (0, y0 + 0.35 * t), (0, y1 - 0.35 * t), (0.7 * t, y1)], material)


def lathe(x, z, profile, material=BODY, corners=16):
    """A profile of (radius, y) points turned about an upright line."""
    return loft([level(circle(x, z, r, corners), y) for r, y in profile], material)


def cylinder(x, z, r, y0, y1, material=BODY, corners=12):
    return lathe(x, z, [(r, y0), (r, y1)], material, corners)


def disc(x, y, r, z0, z1, material=BODY, corners=12):
    """A cylinder that faces the front."""
    return plate(circle(x, y, r, corners), z0, z1, material, True)


def hoop(x, y, inner, outer, z0, z1, material=BODY, corners=16):
    """A ring that faces the front."""
    profile = [(inner, z0), (outer, z0), (outer, z1), (inner, z1), (inner, z0)]
    return loft([[(*p, z) for p in circle(x, y, r, corners)] for r, z in profile], material, capped=False)


def ball(x, y, z, r, material=BODY, corners=8):
    return lathe(x, z, arc(0, y, r, r, -90, 90, corners // 2), material, corners)


def pipe(path, r, material=CHROME, corners=6, end_radius=None):
    def unit(vector):
        return [value / hypot(*vector) for value in vector]

    legs = [unit([b - a for a, b in zip(p, q)]) for p, q in zip(path, path[1:])]
    side = min([(1, 0, 0), (0, 1, 0), (0, 0, 1)], key=lambda axis: max(abs(way[axis.index(1)]) for way in legs))
    rings = []
    radii = spread(r, r if end_radius is None else end_radius, len(path))
    for point, before, after, radius in zip(path, legs[:1] + legs, legs + legs[-1:], radii):
        direction = unit([a + b for a, b in zip(before, after)])
        up = unit(cross(direction, side))
        side = cross(up, direction)
        rings.append([tuple(p + a * s + b * u for p, s, u in zip(point, side, up))
                      for a, b in circle(0, 0, radius, corners)])
    return loft(rings, material)


def leg(x, z, y0, y1, size, material=BODY):
    """Square, and thinner at the foot."""
    return stack(rect(x - size / 2, x + size / 2, z - size / 2, z + size / 2), [(size / 6, y0), (0, y1)], material,
                 False)


def frame(x0, x1, y0, y1, z0, z1, bar, material=BODY):
    """A rectangle of bars that faces the front."""
    outer = rect(x0, x1, y0, y1)
    inner = inset(outer, bar)
    rings = [(inner, z0), (outer, z0), (outer, z1), (inner, z1), (inner, z0)]
    return loft([[(*p, z) for p in ring] for ring, z in rings], material, False, capped=False)


def basin(outer, inner, y0, y1, depth, material=BODY, taper=0, slope=5):
    """A block with a hollow and a drain. The middle of the hollow must see all of both outlines."""
    x, z = [(low + high) / 2 for low, high in extent(inner)]
    angles = sorted({round(atan2(pz - z, px - x), 6) for px, pz in outer + inner})
    outside, rim = ([ray_hit(outline, x, z, angle) for angle in angles] for outline in (outer, inner))
    floor = y1 - depth
    block = loft([level(inset(outside, taper), y0), level(outside, y1), level(rim, y1)], material)
    hollow = loft([level(rim, y1), level(inset(rim, slope / 2), floor + depth / 4),
                   level(inset(rim, slope * 1.5), floor)],
                  material)
    # The lids that closed the two skins at the rim are left out, and the hollow is seen from within.
    faces = block[0].faces[:-1] + [face[::-1] for face in hollow[0].faces[:-2] + hollow[0].faces[-1:]]
    return Solid([Mesh(faces, material, True)]) + cylinder(x, z, 2.2, floor, floor + 0.3, GREY, 8)


def tap(x, y, z, height, reach):
    spout = [(x, y, z), (x, y + height - 5, z), (x, y + height - 1.2, z + 3), (x, y + height - 1.2, z + reach - 3),
             (x, y + height - 5, z + reach)]
    return pipe(spout, 1.2) + cylinder(x, z, 2.2, y, y + 4, CHROME, 8) + pipe([(x, y + 3, z), (x + 7, y + 5, z)], 0.7)
