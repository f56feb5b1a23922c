#!/usr/bin/env python3
"""Writes the built-in textures, their library textures.vntl and the sky box into data/textures/.

Needs python3-numpy and python3-pil.
"""
import zlib
from pathlib import Path
from typing import Callable, NamedTuple

from PIL import Image

import paintings
from materials import *

FOLDER = Path(__file__).resolve().parents[2] / "data/textures"
# A tinted picture is grey around 128, which stands for the chosen colour; a blended one runs from the second
# colour (black) to the first (white).
TILED, TINTED, BLENDED = 1, 2, 4


class Texture(NamedTuple):
    name: str
    width: int  # Centimetres that the picture covers.
    recipe: Callable
    flags: int = TILED
    file: str = ""
    article: str = ""  # A product's number in its maker's range.


def board(name, color, file, recipe=veneer):
    return Texture(name, 80, lambda: recipe(color), file=f"lamino-{file}")


# A page's position and an item's position on it number their translations: append, never insert.
PAGES = {
    ("Floors", "floor"): [
        Texture("Oak Planks", 240, lambda: parquet("#c39a66", courses(2, 14, None))),
        Texture("Pale Ash Planks", 240, lambda: parquet("#dcc8a8", courses(2, 14, None), 0.12)),
        Texture("Walnut Planks", 240, lambda: parquet("#75503a", courses(2, 16, None), 0.3)),
        Texture("Grey Planks", 240, lambda: parquet("#a39c93", courses(2, 12, None))),
        Texture("Beech Strips", 140, lambda: parquet("#d3a677", courses(3, 20, None))),
        Texture("Oak Herringbone", 140, lambda: parquet("#bd905b", herringbone(5, 2))),
        Texture("Basket Parquet", 120, lambda: parquet("#b07d4a", basket(4, 5))),
        Texture("Cork", 40, lambda: chips("#8a6038", ["#c39660", "#b58450", "#cfa672"], 70, 0.4)),
    ],
    ("Wood", "wood"): [
        board("Sonoma Oak", "#C3AA91", "Sonoma Oak"),
        board("Castle Oak", "#917561", "Castle Oak dark"),
        board("Mocha Piemont Oak", "#352C27", "Mocha Piemont Oak"),
        board("Pine Navarra", "#918172", "Pinie Navarra", pine),
        board("Walnut", "#845632", "Walnut"),
        Texture("Birch", 80, lambda: veneer("#e3cda6", 0.04)),
        Texture("Cherry", 80, lambda: veneer("#a9603a")),
        Texture("Stained Wood", 80, lambda: veneer("#808080", 0.1), TILED | TINTED),
    ],
    ("Tiles", "tiles"): [
        Texture("White Tiles", 80, lambda: laid(courses(4, 4), "#f4f4f1", "#eeeeec", "#c4c4c0", 2.5, 0.003, 0.05)),
        Texture("Metro Tiles", 60, lambda: laid(courses(4, 8, 0.5), "#f5f4ef", "#ebebe6", "#b4b2ac", 3, 0.003)),
        Texture("Grey Stoneware", 180, lambda: laid(courses(3, 3), "#a9aaa8", "#9c9d9c", "#7b7b79", 1.5, 0.025, 0.03)),
        Texture("Sand Stoneware", 180, lambda: laid(courses(3, 6, 0.5), "#dccfb8", "#d2c3a9", "#ada28d", 1.5, 0.02, 0.03)),
        Texture("Terracotta", 120, lambda: laid(courses(4, 4), "#c1744a", "#ad5f3c", "#cbbca5", 4, 0.05)),
        Texture("Blue Mosaic", 40, lambda: laid(courses(16, 16), "#2f7fb0", "#9bd0dd", "#e9ece9", 3, 0.02)),
        Texture("Chequered Marble", 120, lambda: chequered("#eeece7", "#2c2d30")),
        Texture("Ornament Tiles", 80, lambda: ornament("#eee9dd", "#41688c")),
        Texture("Coloured Tiles", 60, lambda: laid(courses(4, 4), "#868686", "#787878", "#d0d0d0", 3, 0.005), TILED | TINTED),
    ],
    ("Stone", "stone"): [
        Texture("White Marble", 120, lambda: marble("#efeeea", "#8d9094")),
        Texture("Black Marble", 120, lambda: marble("#26282b", "#b9b4a8")),
        Texture("Granite", 40, lambda: chips("#77736f", ["#bdb8b2", "#9d9892", "#3d3b3b", "#d6d0c8", "#ab958a"], 110, 0)),
        Texture("Terrazzo", 60, lambda: chips("#e6e1d7", ["#b9795b", "#8d9692", "#f8f6f0", "#4e5355", "#cdb892"], 36, 3.4)),
        Texture("Slate", 120, lambda: laid(courses(2, 4, 0.5), "#4b5157", "#5c6166", "#33363a", 2, 0.08)),
        Texture("Rubble Wall", 160, lambda: laid(cells(7), "#b7a88d", "#87806f", "#6a645a", 5, 0.08, 0.25)),
        Texture("Concrete", 200, lambda: speckled("#b0afab", 0.035, 0.025, 0.01)),
    ],
    ("Brick", "brick"): [
        Texture("Red Brick", 100, lambda: laid(courses(4, 14, 0.5), "#b25a3d", "#8b402f", "#c8c0b2", 5, 0.07)),
        Texture("Yellow Brick", 100, lambda: laid(courses(4, 14, 0.5), "#dcbd82", "#c19f66", "#d6d0c4", 5, 0.05)),
        Texture("Dark Clinker", 100, lambda: laid(courses(4, 16, 0.5), "#5e403a", "#37302f", "#8f8a82", 4, 0.08)),
        Texture("Painted Brick", 100, lambda: laid(courses(4, 14, 0.5), "#858585", "#7d7d7d", "#6c6c6c", 5, 0.03), TILED | TINTED),
    ],
    ("Plaster and Wallpaper", "wall"): [
        Texture("Smooth Plaster", 150, lambda: speckled("#efebe2", 0.008, 0.006, 0.004)),
        Texture("Rough Plaster", 80, lambda: speckled("#e9e1cf", 0.008, 0.015, 0.03)),
        Texture("Coloured Plaster", 100, lambda: speckled("#808080", 0.015, 0.02, 0.03), TILED | TINTED),
        Texture("Striped Wallpaper", 53, lambda: mix("#000000", "#ffffff", striped_paper()), TILED | BLENDED),
        Texture("Dotted Wallpaper", 53, lambda: mix("#000000", "#ffffff", dotted_paper()), TILED | BLENDED),
        Texture("Timber Cladding", 200, lambda: parquet("#b98a58", courses(1, 14, None))),
    ],
    ("Carpet and Fabric", "fabric"): [
        Texture("Beige Carpet", 60, lambda: speckled("#cbbba0", 0.012, 0.07)),
        Texture("Grey Carpet", 60, lambda: speckled("#84878b", 0.012, 0.1)),
        Texture("Coloured Carpet", 60, lambda: speckled("#808080", 0.015, 0.1), TILED | TINTED),
        Texture("Linen", 20, lambda: weave("#d6cbb6")),
        Texture("Blue Fabric", 20, lambda: weave("#46658a", depth=0.15)),
        Texture("Coloured Fabric", 20, lambda: weave("#808080", depth=0.13), TILED | TINTED),
        Texture("Gingham", 20, lambda: mix("#ffffff", "#000000", (stripes(4, 0.5) + stripes(4, 0.5, V)) / 2), TILED | BLENDED),
        Texture("Brown Leather", 30, lambda: leather("#7b4a2d")),
    ],
    ("Roofing and Metal", "roof"): [
        Texture("Red Roof Tiles", 130, lambda: roof_tiles("#b9583a", "#a04830")),
        Texture("Dark Roof Tiles", 130, lambda: roof_tiles("#54575c", "#43464b")),
        Texture("Slate Shingles", 130, lambda: shingles("#666d76", "#4d535b")),
        Texture("Brushed Steel", 50, lambda: brushed("#bfc3c6")),
    ],
    ("Garden", "garden"): [
        Texture("Lawn", 200, lambda: grass("#4d7a30", "#7ba047")),
        Texture("Gravel", 80, lambda: pebbles("#9a958c", "#d2ccc0", 34)),
        Texture("Cobblestones", 120, lambda: pebbles("#7f7f7e", "#a9a59d", 10)),
        Texture("Paving", 160, lambda: laid(herringbone(2, 4), "#a7a49e", "#8c8a86", "#5b5954", 2, 0.05)),
        Texture("Decking", 240, lambda: laid(courses(1, 16, None), "#9a6d47", "#82593a", "#2e231a", 2.5, 0.05)),
        Texture("Water", 250, water),
    ],
    ("Decorations", "decorations"): [
        Texture("Mountains", 80, lambda: paintings.landscape("#7fa9cf", "#f2e6d4", "#fffaf0", "#a9b9cc", "#263c50", 0.035), 0),
        Texture("Dunes", 80, lambda: paintings.landscape("#e59a6b", "#f8e2b8", "#fff4d6", "#e2ae7b", "#8a4630", 0.015), 0),
        Texture("Circles", 60, paintings.circles, 0),
        Texture("Branch", 50, paintings.branch, 0),
        Texture("Patterned Rug", 200, paintings.rug, 0),
    ],
}


# A maker's range, whose products the shopping cart of a project lists. The maker is made up; the links go to the
# program's own site.
SHOP = "Sample Shop"
SHOP_LINK = "https://www.vintora.example/shop/"
PAGES.update({
    (SHOP, "shop"): [
        Texture("Porcelain Tile, Sand", 180, lambda: laid(courses(3, 3), "#d8c9ad", "#cdbd9f", "#a99d87", 1.2, 0.02, 0.03),
                file="porcelain-tile-sand", article="SS-1001"),
        Texture("Oak Plank, Natural", 240, lambda: parquet("#c8a272", courses(2, 12, None), 0.18), file="oak-plank-natural",
                article="SS-1002"),
    ],
    ("Walls and Facades", "shop"): [
        Texture("Lime Plaster, Off-White", 120, lambda: speckled("#f1ece0", 0.01, 0.012, 0.02), file="lime-plaster",
                article="SS-2001"),
        Texture("Facade Render, Light Grey", 120, lambda: speckled("#c9c8c2", 0.012, 0.03, 0.04), file="facade-render",
                article="SS-2002"),
    ],
})
PARENT_PAGES = {"Walls and Facades": SHOP}


def save(picture, file):
    path = FOLDER / file
    path.parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray(np.clip(picture + 0.5, 0, 255).astype(np.uint8)).save(path, quality=86, optimize=True)


def section(name, **keys):
    return [f"[{name}]", *(f"{key}={value}" for key, value in keys.items()), ""]


lines = ["", *section("LibSetup", FileVersion=956, Encoding="utf-8", LibName="Vintora Textures", LibVersion=100)]
for page_number, ((page, folder), textures) in enumerate(PAGES.items(), 1):
    keys = {"ParentPage": PARENT_PAGES[page]} if page in PARENT_PAGES else {"Manufacturer": 1} if page == SHOP else {}
    lines += section("Page", Name=page, NameItem=100 * page_number, **keys)
    for number, texture in enumerate(textures, 1):
        file = f"{folder}/{texture.file or texture.name.lower().replace(' ', '-')}.jpg"
        reseed(zlib.crc32(file.encode()))
        save(texture.recipe(), file)
        product = {"Id": texture.article, "Link": SHOP_LINK + texture.article} if texture.article else {}
        lines += section("Item", Name=texture.name, NameItem=100 * page_number + number, Texture=file,
                         Flags=texture.flags, Width=texture.width, **product)
(FOLDER / "textures.vntl").write_bytes("\r\n".join(lines).encode("utf-8-sig"))

reseed(1)
for face, picture in paintings.sky_box().items():
    save(picture, f"skybox-{face}.png")
