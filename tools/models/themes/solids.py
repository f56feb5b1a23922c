"""Basic solids, roofs and arches."""
from kit import *

ROUND = 24


@model(122, 399, 93, 171, 172, 272)
def block(w, d, h):
    yield box(0, w, 0, h, 0, d)


@model(276)
def crossed_boards(w, d, h):
    yield box(0, w, 0, h, d / 2 - 0.5, d / 2 + 0.5) + box(w / 2 - 0.5, w / 2 + 0.5, 0, h, 0, d)


@model(275)
def rounded_box(w, d, h):
    lower = [(12 + x, y) for x, y in arc(0, 12, 12, 12, 270, 180, 3)]
    yield stack(rounded(0, w, 0, d, 14, 3), lower + [(r, h - y) for r, y in lower[::-1]])


@model(117, 804, 805, 807)
def open_box(w, d, h):
    yield stack(rect(0, w, 0, d), [(0, 0), (0, h), (w / 16, h), (w / 16, h / 16)], smooth=False)


@model(118, 174)
def sphere(w, d, h):
    yield ball(0, 0, 0, h / 2, corners=20)


@model(125, 185)
def dome(w, d, h):
    yield lathe(0, 0, arc(0, 0, w / 2, h, 0, 90, 6), corners=ROUND)


@model(127, 187)
def bowl(w, d, h):
    yield join(dome(w, d, h)).upside_down(h)


@model(126, 186)
def dome_on_side(w, d, h):
    yield join(dome(h, d, w)).rolled(90)


@model(119, 176)
def lying_cylinder(w, d, h):
    yield disc(0, 0, w / 2, 0, d, corners=ROUND)


@model(252)
def lying_tube(w, d, h):
    yield hoop(0, 0, 0.4 * w, w / 2, 0, d, corners=ROUND)


@model(251)
def upright_tube(w, d, h):
    yield join(lying_tube(w, h, d)).tilted(90)


@model(120, 177, foot=1, top=0)
@model(248, foot=0, top=1)
@model(249, foot=1, top=0.5)
@model(250, foot=0.5, top=1)
def cone(w, d, h, foot, top):
    yield lathe(0, 0, [(foot * w / 2, 0), (top * w / 2, h)], corners=ROUND)


@model(121, 178, foot=1, top=0)
@model(247, foot=0, top=1)
@model(268, foot=1, top=0.5)
@model(269, foot=0.5, top=1)
def pyramid(w, d, h, foot, top):
    yield stack(rect(0, w, 0, d), [((1 - foot) * w / 2, 0), ((1 - top) * w / 2, h)], smooth=False)


@model(39, 259, outline=[(1, 0)] + arc(1, 0, 1, 1, 90, 180))
@model(40, 260, outline=arc(1, 0.5, 1, 0.5, 90, 270, 14))
@model(253, outline=arc(0, 0, 1, 1, 0, 90) + arc(0, 0, 0.8, 0.8, 90, 0))
@model(256, outline=[(0, 0)] + arc(1, 1, 1, 1, 270, 180))
@model(173, outline=[(0.2, 0), (1, 0), (0.8, 1), (0, 1)], smooth=False)
@model(41, outline=[(0, 0), (1, 0), (1, 9 / 16), (9 / 16, 9 / 16), (9 / 16, 1), (0, 1)], smooth=False)
@model(42, outline=[(0, 0), (1, 0), (1, 9 / 16), (13 / 16, 9 / 16), (9 / 16, 13 / 16), (9 / 16, 1), (0, 1)],
       smooth=False)
def upright_prism(w, d, h, outline, smooth=True):
    yield slab([(u * w, v * d) for u, v in outline], 0, h, smooth=smooth)


@model(254, outline=arc(0, 0, 1, 1, 0, 90) + arc(0, 0, 0.8, 0.8, 90, 0))
@model(255, outline=arc(0, 1, 1, 1, 0, -90) + arc(0, 1, 0.8, 0.8, -90, 0))
@model(257, outline=[(0, 0)] + arc(1, 1, 1, 1, 270, 180))
@model(258, outline=[(0, 1)] + arc(1, 0, 1, 1, 90, 180))
@model(261, outline=[(0, 0)] + arc(0, 0, 1, 1, 0, 90))
@model(262, outline=[(0, 1)] + arc(0, 1, 1, 1, 0, -90))
@model(182, outline=[(0, 0), (1, 0), (0, 1)], smooth=False)
@model(170, 184, outline=[(0, 1), (1, 0), (1, 1)], smooth=False)
@model(183, outline=[(0, 0), (1, 0), (0.5, 1)], smooth=False)
@model(128, 188, outline=[(0, 1), (0, 0.99), (0.99, 0), (1, 0)], smooth=False)
@model(100, 145, 146, outline=[(0, 0), (0.5, 0.93), (1, 0), (1, 0.07), (0.5, 1), (0, 0.07)], smooth=False)
def lying_prism(w, d, h, outline, smooth=True):
    yield plate([(u * w, v * h) for u, v in outline], 0, d, smooth=smooth)


@model(123)
def wedge(w, d, h):
    yield plate([(0, 0), (w, 0), (0, h)], 0, d).painted(FRONT, lambda x, y, z: x > 0 or y > 0)


@model(124)
def roof_prism(w, d, h):
    prism = plate([(0, 0), (w, 0), (w / 2, h)], 0, d)
    yield prism.painted(FRONT, lambda x, y, z: x > 0).painted(FRONT, lambda x, y, z: x < w)
