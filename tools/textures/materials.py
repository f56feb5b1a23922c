"""Recipes for materials. Each gives a seamless picture as an array of RGB values."""
import numpy as np

from fields import *


def grain(rings=14):
    figure = np.sin(2 * np.pi * (V * rings + 0.55 * noise(1.5, 4) + 0.04 * noise(8, 40)))
    return 0.45 * (figure ** 3) + 0.55 * noise(3, 110) + 0.35 * noise(30, 240) + 0.4 * noise(1.5, 9)


def veneer(color, contrast=0.07):
    """Upright grain whose mean is exactly `color`."""
    light = contrast * grain().T
    return shaded(color, light - light.mean())


def pine(color, contrast=0.16):
    """Upright cathedral grain that flows round two knots, whose mean is exactly `color`."""
    knots, bend = np.zeros_like(U), np.zeros_like(U)
    for ku, kv, size in ((0.24, 0.3, 0.04), (0.75, 0.78, 0.03)):
        du, dv = (U - ku + 0.5) % 1 - 0.5, (V - kv + 0.5) % 1 - 0.5
        d = np.hypot(du, dv / 1.3) / size
        knots += smoothstep(1.0, 0.75, d) * (0.7 + 0.3 * smoothstep(0.4, 0.9, d)) + 0.25 * smoothstep(1.3, 1.0, d)
        bend += 0.64 * du / size * np.exp(-(d / 2.2) ** 2)
    across = np.abs(U - 0.5 + 0.02 * noise(1, 2)) * 2
    figure = 2 * V + 3.2 * across ** 1.7 + 0.12 * noise(1.5, 3) + 0.03 * noise(4, 12) + 0.08 * bend
    late = smoothstep(0.2, 0.95, np.sin(2 * np.pi * 3 * figure)) ** 2
    light = -contrast * (1.1 * late + 0.18 * noise(110, 3) + 0.09 * noise(240, 30) + 1.6 * knots)
    return shaded(color, light - light.mean())


def paper(pattern):
    """A wallpaper's print, from 1 for the ground to 0, on a paper with a faint grain."""
    return pattern + 0.04 * noise(200) + 0.02 * noise(6, roughness=1)


def striped_paper(count=4):
    """Broad stripes, each between two pinstripes."""
    x = U * count % 1

    def stripe(width, centre):
        return smoothstep(-0.004, 0.004, width / 2 - abs(x - centre))

    band = stripe(0.38, 0.5)
    return paper(1 - 0.42 * band - 0.6 * (stripe(0.012, 0.27) + stripe(0.012, 0.73)) - 0.02 * band * noise(3, 80))


def dotted_paper(count=8):
    """Small round dots in staggered rows."""
    x, y = U * count + np.floor(V * count) / 2, V * count
    return paper(1 - 0.55 * smoothstep(-0.012, 0.012, 0.11 - np.hypot(x % 1 - 0.5, y % 1 - 0.5)))


def parquet(color, layout, variety=0.2):
    boards = shaded(color, 0.06 * layout.cut(grain(34)) + variety * (layout.per_piece() - 0.5))
    return layout.jointed(boards, rgb(color) * 0.55, 1.1, 0.03)


def speckled(color, mottle=0.02, speckle=0.02, bumps=0.0):
    return shaded(color, mottle * noise(5, roughness=1.5) + speckle * noise(220) + bumps * relief(noise(40, roughness=1)))


def marble(color, vein):
    def veins(count, sharpness):
        return np.exp(-sharpness * abs(np.sin(np.pi * (count * (U + V) + 0.35 * noise(2.5, roughness=0.75)))))

    return mix(speckled(color, 0.015, 0.004), vein, (0.55 * veins(2, 9) + 0.3 * veins(3, 16)) * (0.8 + 0.3 * noise(3)))


def chips(ground, colors, count, gap):
    layout = cells(count, 1)
    palette = np.array([rgb(color) for color in colors])[(layout.per_piece() * len(colors)).astype(int)]
    return shaded(mix(ground, palette, layout.edge - gap * (0.3 + layout.per_piece())), 0.03 * noise(200))


def laid(layout, first, second, joint, width, rough=0.03, bevel=0.1):
    """Tiles, bricks or stones, each of a colour between `first` and `second`."""
    pieces = mix(first, second, layout.per_piece())
    surface = rough * (0.7 * layout.cut(noise(12, roughness=2)) + 0.5 * noise(200))
    return layout.jointed(shaded(pieces, surface), joint, width, bevel)


def chequered(first, second):
    return courses(4, 4).jointed(mix(marble(first, "#b9b9b9"), marble(second, "#666666"),
                                     (np.floor(U * 4) + np.floor(V * 4)) % 2), "#8c8c88", 1.5, 0.03)


def ornament(ground, ink):
    x, y = U * 4 % 1 - 0.5, V * 4 % 1 - 0.5
    petals = np.hypot(x, y) - 0.2 - 0.13 * abs(np.cos(4 * np.arctan2(y, x)))
    corner = np.hypot(0.5 - abs(x), 0.5 - abs(y))
    figure = np.minimum.reduce([np.maximum(petals, 0.08 - np.hypot(x, y)), abs(corner - 0.24) - 0.025, corner - 0.12])
    return courses(4, 4).jointed(mix(speckled(ink), speckled(ground), 0.5 + figure * 110), "#c9c5bb", 2, 0.04)


def weave(color, threads=64, depth=0.09):
    over = (np.floor(U * threads) + np.floor(V * threads)) % 2
    thread = np.where(over, abs(np.sin(np.pi * U * threads)), abs(np.sin(np.pi * V * threads))) - 0.64
    return shaded(color, depth * (1.5 * thread + 0.3 * np.where(over, noise(120, 4), noise(4, 120)) + 0.2 * noise(200)))


def stripes(count, width, along=U):
    return smoothstep(-0.01, 0.01, width / 2 - abs(along * count % 1 - 0.5))


def leather(color):
    return shaded(color, 0.04 * noise(5, roughness=1) + 0.035 * relief(np.minimum(cells(60).edge, 2)))


def roof_tiles(first, second, columns=6, rows=4):
    wave = np.sin(2 * np.pi * U * columns)
    down = (V * rows + 0.05 * np.cos(2 * np.pi * U * columns)) % 1
    tile = random(rows, columns)[np.floor(V * rows + 0.05 * np.cos(2 * np.pi * U * columns)).astype(int) % rows,
                                 np.floor(U * columns).astype(int)]
    return shaded(mix(first, second, tile), 0.17 * wave - 0.55 * (1 - smoothstep(0, 0.16, down)) + 0.03 * noise(30, roughness=2))


def shingles(first, second):
    return shaded(laid(courses(6, 8, 0.5), first, second, "#22252a", 2, 0.06), -0.4 * (1 - smoothstep(0, 0.25, V * 8 % 1)))


def grass(first, second):
    blades = np.maximum(noise(220, 50), noise(60, 200)) - 0.56
    return shaded(mix(first, second, 0.5 + 0.13 * noise(8, roughness=2) + 0.2 * noise(120)), 0.17 * blades)


def pebbles(first, second, count):
    layout = cells(count)
    return shaded(laid(layout, first, second, rgb(first) * 0.5, 1.5, 0.05, 0.22), 0.2 * smoothstep(0, 8, layout.edge) - 0.1)


def water():
    ripples = sample(np.exp(-cells(7).edge / 3), U + 0.015 * noise(6), V + 0.015 * noise(6))
    return mix(speckled("#3fa3cf", 0.04, 0), "#d9f3fb", 0.55 * ripples)


def brushed(color):
    return shaded(color, 0.025 * noise(2, 250) + 0.02 * noise(1, 5))
