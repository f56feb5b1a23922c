#!/usr/bin/env python3
"""Writes resources/ and the marker pictures of data/textures/. Needs rsvg-convert (librsvg2-bin)."""
import subprocess
from pathlib import Path

from commands import ICONS
from pictures import DATA, FILE_TYPE_ICONS, LOGO, PLAIN_RESOURCES, RESOURCES
from shapes import document

ROOT = Path(__file__).resolve().parents[2]
RESOURCE_FOLDER = ROOT / "resources"
# What the installation gives the desktop; the program itself does not use it.
DESKTOP_FOLDER = RESOURCE_FOLDER / "desktop"


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def render(path, picture, scale=1):
    width, height, content, view_box = picture
    command = ["rsvg-convert", "-w", str(width * scale), "-h", str(height * scale)]
    write(path, subprocess.run(command, input=document(content, view_box).encode(), capture_output=True, check=True).stdout)


def write_resource_list():
    files = sorted(path.relative_to(RESOURCE_FOLDER) for path in RESOURCE_FOLDER.rglob("*")
                   if path.suffix in (".svg", ".png") and DESKTOP_FOLDER not in path.parents)
    entries = "".join(f"        <file>{file}</file>\n" for file in files)
    write(RESOURCE_FOLDER / "vintora.qrc", f'<RCC>\n    <qresource prefix="/">\n{entries}    </qresource>\n</RCC>\n'.encode())


for name, content in {**ICONS, "vintora": LOGO}.items():
    write(RESOURCE_FOLDER / f"icons/svg/{name}.svg", document(content).encode())
for name, picture in {**RESOURCES, **PLAIN_RESOURCES}.items():
    render(RESOURCE_FOLDER / name, picture)
for name, picture in RESOURCES.items():
    render(RESOURCE_FOLDER / name.replace(".png", "@2x.png"), picture, scale=2)
for name, content in FILE_TYPE_ICONS.items():
    write(DESKTOP_FOLDER / f"{name}.svg", document(content).encode())
for name, picture in DATA.items():
    render(ROOT / "data" / name, picture)
write_resource_list()
