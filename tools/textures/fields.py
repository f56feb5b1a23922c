"""Building blocks of the procedural textures. Every field is a SIZE x SIZE array that wraps at its edges."""
import numpy as np

SIZE = 512
V, U = (np.mgrid[0:SIZE, 0:SIZE] + 0.5) / SIZE
_random = np.random.default_rng(0)


def reseed(seed):
    global _random
    _random = np.random.default_rng(seed)


def random(*shape):
    return _random.random(shape)


def rgb(text):
    return np.array([int(text[i:i + 2], 16) for i in (1, 3, 5)], float)


def noise(across, down=None, roughness=0):
    """Noise of deviation 1 with about `across` by `down` features; roughness above 0 adds finer octaves."""
    frequencies = np.fft.fftfreq(SIZE, 1 / SIZE)
    radius = np.hypot(frequencies[None, :] / across, frequencies[:, None] / (down or across))
    spectrum = (1 + radius ** 2) ** (-0.5 - 0.5 / roughness) if roughness else np.exp(-radius ** 2)
    spectrum[0, 0] = 0
    field = np.fft.ifft2(np.fft.fft2(_random.standard_normal((SIZE, SIZE))) * spectrum).real
    return field / field.std()


def sample(field, u, v):
    return field[np.floor(v * SIZE).astype(int) % SIZE, np.floor(u * SIZE).astype(int) % SIZE]


def smoothstep(low, high, x):
    t = np.clip((x - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def mix(first, second, amount):
    first, second = (rgb(c) if isinstance(c, str) else c for c in (first, second))
    return first + (second - first) * np.clip(amount, 0, 1)[..., None]


def shaded(color, light):
    """The colour or picture, brightened or darkened by the fraction `light`."""
    return (rgb(color) if isinstance(color, str) else color) * (1 + light)[..., None]


def relief(height):
    """The light that falls on a height field from the top left."""
    return np.roll(height, (-1, -1), (0, 1)) - np.roll(height, (1, 1), (0, 1))


class Layout:
    """A division of the picture into pieces: each pixel's piece, its distance to the piece's edge in pixels,
    and whether the piece's grain runs down the picture."""

    def __init__(self, piece, edge, upright=False):
        self.piece, self.edge, self.upright = piece.astype(int), edge, upright

    def per_piece(self):
        """A random value from 0 to 1 that is the same all over a piece."""
        return random(self.piece.max() + 1)[self.piece]

    def cut(self, field):
        """Gives each piece a region of its own of `field`, turned with the grain."""
        along, across = np.where(self.upright, V, U), np.where(self.upright, U, V)
        return sample(field, along + self.per_piece(), across + self.per_piece())

    def jointed(self, picture, color, width, bevel=0.1):
        picture = shaded(picture, bevel * relief(smoothstep(width / 2, width / 2 + 3, self.edge)))
        return mix(shaded(color, 0.04 * noise(200)), picture, smoothstep(width / 2 - 0.6, width / 2 + 0.6, self.edge))


def _to_border(x, cells):
    return (0.5 - abs(x % 1 - 0.5)) * SIZE / cells


def courses(columns, rows, shift=0.0):
    """Rows of rectangles, each row shifted by a fraction of a piece, or at random when `shift` is None."""
    row = np.floor(V * rows).astype(int)
    x = U * columns + (random(rows)[row] if shift is None else row * shift)
    return Layout(row * columns + np.floor(x) % columns, np.minimum(_to_border(x, columns), _to_border(V * rows, rows)))


def basket(blocks, strips):
    x, y = U * blocks, V * blocks
    upright = (np.floor(x) + np.floor(y)) % 2 == 1
    along, across = np.where(upright, y, x), np.where(upright, x, y) * strips
    piece = (np.floor(y) * blocks + np.floor(x)) * strips + np.floor(across) % strips
    return Layout(piece, np.minimum(_to_border(along, blocks), _to_border(across, blocks * strips)), upright)


def herringbone(length, repeats):
    cells = 2 * length * repeats
    x, y = U * cells, V * cells
    column, row = np.floor(x), np.floor(y)
    step = (column - row) % (2 * length)
    upright = step >= length
    back = np.where(upright, 2 * length - 1 - step, step)
    first_column, first_row = np.where(upright, column, column - back), np.where(upright, row - back, row)
    along = np.where(upright, y - first_row, x - first_column)
    edge = np.minimum(_to_border(along / length, cells / length), _to_border(np.where(upright, x, y), cells))
    return Layout(first_row % cells * cells + first_column % cells, edge, upright)


def cells(count, jitter=0.8):
    """Irregular stones: the Voronoi cells of a shaken grid."""
    offsets = 0.5 + jitter * (random(count, count, 2) - 0.5)
    x, y = U * count, V * count
    distances, pieces = [], []
    for down in range(-2, 3):
        for across in range(-2, 3):
            column, row = np.floor(x).astype(int) + across, np.floor(y).astype(int) + down
            offset = offsets[row % count, column % count]
            distances.append(np.hypot(column + offset[..., 0] - x, row + offset[..., 1] - y))
            pieces.append(row % count * count + column % count)
    nearest, second = np.sort(distances, axis=0)[:2]
    piece = np.take_along_axis(np.array(pieces), np.argmin(distances, axis=0)[None], 0)[0]
    return Layout(piece, (second - nearest) * SIZE / count / 2)
