#!/usr/bin/env python3
"""Renders data/library.png, the thumbnails of the catalogue, and data/library@2x.png, the same at twice the size for
dense screens; or with --sheet large pictures of some models.

Needs python3-pil, xvfb and a build of render-scene.
"""
import argparse
import subprocess
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter

from catalogue import BY_ID, FRAMED, LISTED, has_icon
from join import HEADER, IDS_WITH_FRONT, appearance, library_text, numbers
from kit import DARK_WOOD, Material

ROOT = Path(__file__).resolve().parents[2]
CELL = 56
CELLS_PER_ROW = 16
OUTLINE = (70, 74, 80)
LIGHTS = "".join(f"DirectionalLight {{direction {direction} intensity {intensity}}}\n" for direction, intensity in
                 (("0 -1 0", 1), ("0 0 -1", 0.8), ("-1 0 0", 0.42), ("1 0 0", 0.42)))
SEEN_FROM_THE_LEFT = {65, 149, 160, 161, 148, 155, 157, 159, 39, 40, 114, 115, 126, 259, 260, 813, 167, 168}


def scene(entry):
    width, depth, height = (length / max(entry.size) for length in entry.size)
    transparency = entry.keys.get("transparency", 0) / 100
    fields = f"appearance {appearance(Material(entry.fill, 0, transparency))}"
    if "picture" in entry.keys:
        picture = ROOT / "data/textures" / entry.keys["picture"]
        fields = f'appearance Appearance {{texture ImageTexture {{url "{picture.as_uri()}"}}}}'
    declared = "field SFNode appearance"
    if entry.id in IDS_WITH_FRONT:
        fields += f" appearanceFront {appearance(Material(entry.front or entry.fill))}"
        declared += " field SFNode appearanceFront"
    name = f"LibraryObject{entry.id}"
    text = (f"{HEADER}NavigationInfo {{headlight FALSE}}\n{LIGHTS}"
            f'EXTERNPROTO {name} [{declared}] "library.wrl#{name}"\n'
            f"Transform {{scale {numbers((width, height, depth), 4)} children {name} {{{fields}}}}}\n")
    if entry.id in FRAMED:  # A scene draws the frame of a picture apart from its model.
        frame = f"Box {{size {numbers((width + 0.12, height + 0.12, depth), 4)}}}"
        text += (f"Transform {{translation {numbers((width / 2, height / 2, depth / 3), 4)}"
                 f" children Shape {{appearance {appearance(DARK_WOOD)} geometry {frame}}}}}\n")
    return text


def render(entries, renderer, size):
    """Each picture is cut to its content, which is about that size."""
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        (folder / "library.wrl").write_text(library_text(), encoding="utf-8")
        for entry in entries:
            (folder / f"{entry.id}.wrl").write_text(scene(entry), encoding="utf-8")
        for from_left in (False, True):
            files = [folder / f"{entry.id}{suffix}" for entry in entries for suffix in (".wrl", ".png")
                     if (entry.id in SEEN_FROM_THE_LEFT) == from_left]
            direction = "-0.9,0.8,1.5" if from_left else "0.9,0.8,1.5"
            if files:
                subprocess.run(["xvfb-run", "-a", renderer, "--strict", "--transparent", "--no-culling", "--size",
                                f"{size}x{size}", "--fit", direction, *files], check=True)
        pictures = {entry.id: Image.open(folder / f"{entry.id}.png").convert("RGBA") for entry in entries}
    return {id: picture.crop(picture.getchannel("A").getbbox()) for id, picture in pictures.items()}


def fitted(picture, size, scale=1):
    """Centred in a square, with a faint outline that sets white objects off from a white list; `scale` times as many
    pixels for the same look on a denser screen."""
    factor = (size - 4 * scale) / max(picture.size)
    small = picture.resize([max(1, round(length * factor)) for length in picture.size], Image.LANCZOS)
    cell = Image.new("RGBA", (size, size))
    cell.paste(small, ((size - small.width) // 2, (size - small.height) // 2))
    outline = Image.new("RGBA", cell.size, OUTLINE)
    grown = cell.getchannel("A").filter(ImageFilter.MaxFilter(2 * scale + 1))
    outline.putalpha(grown.point(lambda alpha: alpha * 0.3))
    return Image.alpha_composite(outline, cell)


def grid(cells, size, columns, background=(0, 0, 0, 0)):
    sheet = Image.new("RGBA", (columns * size, -(-len(cells) // columns) * size), background)
    for index, cell in enumerate(cells):
        if cell:
            sheet.alpha_composite(cell, (index % columns * size, index // columns * size))
    return sheet


def write_strip(renderer):
    pictures = render([entry for entry in LISTED if has_icon(entry)], renderer, 5 * CELL)
    for scale, name in ((1, "library.png"), (2, "library@2x.png")):
        cells = [fitted(pictures[entry.id], scale * CELL, scale) if has_icon(entry) else None for entry in LISTED]
        grid(cells, scale * CELL, CELLS_PER_ROW).save(ROOT / "data" / name, optimize=True)


def write_sheet(renderer, path, ids, size=190):
    pictures = render([BY_ID[id] for id in ids], renderer, 2 * size)
    cells = [fitted(pictures[id], size) for id in ids]
    for id, cell in zip(ids, cells):
        ImageDraw.Draw(cell).text((2, 2), str(id), "black")
    grid(cells, size, 10, "#e9edf1").save(path)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--renderer", default=ROOT / "build/bin/render-scene")
    parser.add_argument("--sheet", metavar="PICTURE")
    parser.add_argument("ids", type=int, nargs="*", help="for the sheet; all if none are given")
    options = parser.parse_args()
    if options.sheet:
        write_sheet(options.renderer, options.sheet, options.ids or list(BY_ID))
    else:
        write_strip(options.renderer)
