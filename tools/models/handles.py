"""Door handles by CVxPart::HandleType, on the front of a leaf that is hinged at x = 0 and whose face is at z = 0."""
from kit import *

LEAF = (80, 205, 3)  # The width, height and thickness at which a handle has its true proportions.


def lever():
    return pipe([(73.5, 96, 0), (73.5, 96, 3.8), (72.5, 96, 4.8), (62, 96, 4.8)], 0.95, BODY)


def knob():
    return lathe(0, 0, [(1, 0), (1, 2.5), (2.8, 3.5), (2.8, 5), (1.5, 6)], corners=10).tilted(90).moved(73, 95)


def pull(y0, y1):
    return pipe([(72, y0, 0), (72, y0, 3.5), (72, y0 + 1, 4.5), (72, y1 - 1, 4.5), (72, y1, 3.5), (72, y1, 0)], 0.9, BODY)


HANDLES = [
    Solid(),
    box(71.5, 75.5, 82, 102, 0, 0.5) + lever(),
    disc(73.5, 96, 2.6, 0, 0.8) + lever(),
    box(70.5, 75.5, 82, 102, 0, 0.5) + knob(),
    disc(73, 95, 3, 0, 0.6) + knob(),
    pull(82, 102),
    pull(72, 113),
    box(8, 11, 76, 92, 0, 5).left_and_right(LEAF[0]) + box(11, 69, 82, 86, 2.5, 4.5),
    box(68, 76, 92, 113, 0, 0.5),
]
