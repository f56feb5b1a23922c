"""Pictures that are not repeated: wall decorations and the sky box."""
import numpy as np

from fields import *


def _painted(picture, color, inside):
    """Paints where `inside`, a signed distance in picture widths, is positive."""
    return mix(picture, color, 0.5 + inside * SIZE)


def _disc(x, y, radius):
    return radius - np.hypot(U - x, V - y)


def _framed(picture, frame):
    edge = np.minimum(0.5 - abs(U - 0.5), 0.5 - abs(V - 0.5))
    return _painted(_painted(shaded(picture, 0.012 * noise(200)), "#f6f3ec", 0.09 - edge), frame, 0.03 - edge)


def landscape(sky, horizon, sun, far, near, height):
    picture = _painted(mix(sky, horizon, V * 1.7), sun, _disc(0.66, 0.36, 0.08))
    for depth in np.linspace(0, 1, 5):
        ridge = 0.46 + 0.33 * depth + height * noise(3, roughness=0.8)[0]
        picture = _painted(picture, mix(far, near, np.array(depth)), V - ridge)
    return _framed(picture, "#4a3526")


def circles():
    picture = speckled_paper()
    for color, x, y, radius in (("#d9a441", 0.38, 0.38, 0.2), ("#2f5d73", 0.62, 0.6, 0.22), ("#c4553b", 0.34, 0.7, 0.1)):
        picture = _painted(picture, picture * rgb(color) / 235, _disc(x, y, radius))
    return _framed(picture, "#26282b")


def branch():
    picture = _painted(speckled_paper(), "#3f6146", np.minimum(0.004 - abs(U - 0.5), 0.3 - abs(V - 0.54)))
    for y in np.linspace(0.32, 0.74, 5):
        x, rise = abs(U - 0.5), y - V
        along, across = 0.8 * x + 0.6 * rise, 0.8 * rise - 0.6 * x
        picture = _painted(picture, "#5d8a62", 0.035 * (1 - ((along - 0.11) / 0.11) ** 2) - abs(across))
    return _framed(picture, "#b98f5e")


def rug():
    edge = np.minimum(0.5 - abs(U - 0.5), 0.5 - abs(V - 0.5))
    diamonds = 0.03 - abs(abs(U * 5 % 1 - 0.5) + abs(V * 5 % 1 - 0.5) - 0.36)
    picture = _painted(shaded("#9c3b30", 0 * U), "#e6d5b4", diamonds / 5)
    for color, width in (("#e6d5b4", 0.1), ("#2b3f57", 0.085), ("#d9a441", 0.03), ("#2b3f57", 0.018)):
        picture = _painted(picture, color, width - edge)
    return shaded(picture, 0.05 * noise(200))


def speckled_paper():
    return shaded("#ece4d4", 0.008 * noise(20, roughness=2))


def sky_box():
    """The five faces. Each pixel is a function of its direction alone, so the faces meet at their edges."""
    clouds = noise(6, roughness=0.75)
    skyline = noise(9, roughness=0.8)[0], noise(60, roughness=1)[0]

    def look(x, y, z):
        rise = y / np.sqrt(x * x + y * y + z * z)
        bearing = (np.arctan2(x, z) / (2 * np.pi) % 1 * SIZE)
        hills, trees = (np.interp(bearing, np.arange(SIZE), line, period=SIZE) for line in skyline)
        spread = 0.3 / (np.maximum(y, 0) + 0.25 * np.sqrt(x * x + y * y + z * z))
        cover = smoothstep(0.3, 1.9, sample(clouds, x * spread, z * spread)) * smoothstep(0.02, 0.25, rise)
        picture = mix(mix("#dceaf5", "#4f8fd6", np.maximum(rise, 0) ** 0.6), "#ffffff", 0.9 * cover)
        picture = mix(picture, "#aabfc6", 0.5 + (0.035 + 0.012 * hills - rise) * 250)
        picture = mix(picture, "#7d9a80", 0.5 + (0.012 + 0.003 * trees - rise) * 250)
        return mix(picture, mix("#93ad7c", "#6f9150", -rise * 5), 0.5 - (rise + 0.004) * 250)

    right, up, one = 2 * U - 1, 1 - 2 * V, np.ones_like(U)
    return {"front": look(right, up, -one), "back": look(-right, up, one), "left": look(-one, up, -right),
            "right": look(one, up, right), "top": look(right, one, up)}
