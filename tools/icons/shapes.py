"""The vocabulary of the icon set: one grid, one stroke width, one small palette.

Icons are drawn on a grid from 0 to 24. At the tool bar's 25 pixels, whole coordinates are pixel centres.
"""

INK, GREY, WHITE = "#37474f", "#9aa7ae", "#ffffff"
BLUE, SKY = "#2478cc", "#cfe3f7"
ORANGE, SAND = "#ec8416", "#fbe3bd"
GREEN, RED, YELLOW = "#2a9955", "#d6423a", "#ffd83d"
NONE = "none"
STROKE = 1.3


def element(tag, geometry, fill, stroke, width, dashed=False):
    style = [f'{name}="{value}"' for name, value, default in
             (("fill", fill, NONE), ("stroke", stroke, INK), ("stroke-width", width, STROKE)) if value != default]
    if dashed:
        style.append('stroke-dasharray="2 2" stroke-linecap="butt"')
    return f'<{" ".join([tag, geometry, *style])}/>'


def line(d, stroke=INK, width=STROKE, dashed=False):
    return element("path", f'd="{d}"', NONE, stroke, width, dashed)


def shape(d, fill=WHITE, stroke=INK):
    return element("path", f'd="{d}"', fill, stroke, STROKE)


def solid(d, color):
    return shape(d, color, color)


def box(x, y, w, h, fill=WHITE, stroke=INK, radius=0.6, dashed=False):
    return element("rect", f'x="{x}" y="{y}" width="{w}" height="{h}" rx="{radius}"', fill, stroke, STROKE, dashed)


def disc(x, y, r, fill=WHITE, stroke=INK, width=STROKE):
    return element("circle", f'cx="{x}" cy="{y}" r="{r}"', fill, stroke, width)


def dot(x, y, r=1.2, color=INK):
    return disc(x, y, r, color, NONE)


def group(transform, *content):
    return f'<g transform="{transform}">{"".join(content)}</g>'


def turned(degrees, *content):
    return group(f"rotate({degrees} 12 12)", *content)


def mirrored(*content):
    return group("matrix(-1 0 0 1 24 0)", *content)


def transposed(*content):
    """Swaps x and y, which turns a horizontal command's icon into its vertical twin's."""
    return group("matrix(0 1 1 0 0 0)", *content)


def placed(x, y, scale, *content):
    return group(f"translate({x} {y}) scale({scale})", *content)


def document(content, view_box="-0.5 -0.5 25 25"):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view_box}">\n'
            f'<g fill="none" stroke="{INK}" stroke-width="{STROKE}" stroke-linecap="round" stroke-linejoin="round">\n'
            f'{content}\n</g>\n</svg>\n')
