#!/usr/bin/env python3
"""Writes seeds that a run could hardly find by itself: containers whose entries inflate, very long lines, and pictures
that are none.

fuzz/seeds.py TARGET FOLDER. Each stays below the run's largest input."""
import struct
import sys
import zlib
from pathlib import Path

LIBRARY_TEXT = (b"[LibSetup]\r\nFileVersion=956\r\nLibName=Seeds\r\nPage0=Boxes\r\n"
                b"[Part0]\r\nType=Rectangle\r\nLibObjID=1\r\nCaption=Crate\r\nWidth=60\r\nHeight=60\r\nZHeight=45\r\n")
PROJECT_TEXT = (b"[Room]\r\nFileVersion=956\r\nWidth=500\r\nHeight=300\r\nComments=a\\nb\r\n[Floor]\r\n"
                b"[Part0]\r\nType=Rectangle\r\nCaption=Crate\r\nX=10\r\nY=10\r\nWidth=60\r\nHeight=60\r\n[EndFloor]\r\n")


def entry(name, data, declared=None):
    """A compressed entry when `declared` is given, else a stored one."""
    lines = b"[File]\r\nName=" + name + b"\r\n"
    if declared is not None:
        data = zlib.compress(data, 9)
        lines += b"UncpSize=" + str(declared).encode() + b"\r\n"
    return lines + b"DataSize=" + str(len(data)).encode() + b"\r\n" + data + b"\r\n\r\n"


def naming(main_text, *names):
    """The text with a key that names each entry, so that it is unpacked."""
    return main_text + b"".join(b"Texture%d=%s||0|1\r\n" % (i, name) for i, name in enumerate(names))


def containers(header, main_name, main_text):
    zeros = bytes(4 << 20)
    main = entry(main_name, main_text, len(main_text))
    named = naming(main_text, b"zeros.bmp", b"./photo.jpg", b"sub/../a.txt")
    named_main = entry(main_name, named, len(named))
    many = naming(main_text, *(b"e%d.jpg" % i for i in range(0, 2500, 7)))
    return {
        "named-inflating-entry": header + entry(b"zeros.bmp", zeros, len(zeros)) + named_main,
        "named-entry-beyond-its-size": header + entry(b"zeros.bmp", zeros, 1000) + named_main,
        "named-in-paths": header + entry(b"photo.jpg", b"\xff\xd8" * 500) + entry(b"a.txt", b"text", 4) + named_main,
        "named-beyond-the-ratio": header + entry(b"zeros.bmp", b"z" * 64, 1 << 30) + named_main,
        "many-small-entries": header + b"".join(entry(b"e%d.jpg" % i, b"j") for i in range(2500)) +
                              entry(main_name, many, len(many)),
        "inflating-entry": header + entry(b"zeros.bmp", zeros, len(zeros)) + main,
        "entry-beyond-its-size": header + entry(b"zeros.bmp", zeros, 1000) + main,
        "stored-and-inflating": header + entry(b"photo.jpg", b"\xff\xd8" * 500) + entry(b"a.txt", b"text", 4) + main,
        "text-of-a-gigabyte": header + entry(main_name, main_text, 1073768694),
        "main-text-inflating": header + entry(main_name, main_text + b"Comments=" + bytes(4 << 20) + b"\r\n",
                                              len(main_text) + 9 + (4 << 20) + 2),
    }


def long_lines():
    return {
        "long-comment": PROJECT_TEXT.replace(b"Comments=a\\nb", b"Comments=" + b"word " * 24000),
        "long-run-of-breaks": PROJECT_TEXT.replace(b"Comments=a\\nb", b"Comments=" + b"\\n" * 60000),
        "long-key": PROJECT_TEXT.replace(b"Width=500", b"W" * 100000 + b"=500"),
        "long-section": PROJECT_TEXT.replace(b"[Floor]", b"[" + b"F" * 100000 + b"]"),
    }


def png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data +
            struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def refused_pictures():
    """The pictures of the tests for files that are chosen as pictures and are none."""
    header = struct.pack(">IIBBBBB", 100000, 100000, 8, 2, 0, 0, 0)
    huge = (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"IDAT", zlib.compress(bytes(49))) +
            png_chunk(b"IEND", b""))
    small = (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", 8, 8, 8, 2, 0, 0, 0)) +
             png_chunk(b"IDAT", zlib.compress(bytes(8 * 25))) + png_chunk(b"IEND", b""))
    laughs = b'<?xml version="1.0"?>\n<!DOCTYPE svg [\n<!ENTITY lol "lol">\n'
    for level in range(1, 10):
        inner = b"&lol" + (str(level - 1).encode() if level > 1 else b"") + b";"
        laughs += b"<!ENTITY lol" + str(level).encode() + b' "' + inner * 10 + b'">\n'
    laughs += b']>\n<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><text>&lol9;</text></svg>\n'
    return {b"empty.png": b"", b"truncated.png": small[:len(small) // 2], b"notes.jpg": b"These are notes.\n",
            b"huge.png": huge, b"laughs.svg": laughs}


CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}
ADAM7 = ((0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2))


def png(width, height, depth, kind, interlaced=False, palette=None, transparency=None, data=None):
    """A PNG of that size whose rows hold a pattern (zeros for a palette), or `data` in place of its pixel data."""
    def rows(columns, count):
        size = (columns * CHANNELS[kind] * depth + 7) // 8
        row = bytes(size) if kind == 3 else bytes((i * 37) & 0xFF for i in range(size))
        return (b"\0" + row) * count if columns else b""
    if data is None:
        passes = ADAM7 if interlaced else ((0, 0, 1, 1),)
        data = b"".join(rows(max(0, (width - x + dx - 1) // dx), max(0, (height - y + dy - 1) // dy))
                        for x, y, dx, dy in passes)
    chunks = png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, kind, 0, 0, int(interlaced)))
    if palette is not None:
        chunks += png_chunk(b"PLTE", palette)
    if transparency is not None:
        chunks += png_chunk(b"tRNS", transparency)
    return b"\x89PNG\r\n\x1a\n" + chunks + png_chunk(b"IDAT", zlib.compress(data, 9)) + png_chunk(b"IEND", b"")


def pictures():
    """Small PNGs of each kind, within the bound and past it (as strips, which hold few pixels but are scaled while they
    are decoded), and one that declares 23,000 pixels a side."""
    palette = bytes(range(48))
    seeds = {
        "small-rgb.png": png(8, 8, 8, 2),
        "interlaced.png": png(33, 17, 8, 6, interlaced=True),
        "interlaced-past-the-bound.png": png(5000, 9, 8, 2, interlaced=True),
        "sixteen-bit.png": png(9, 7, 16, 2),
        "sixteen-bit-past-the-bound.png": png(6000, 3, 16, 6),
        "palette.png": png(10, 10, 4, 3, palette=palette, transparency=b"\x00\x80"),
        "palette-past-the-bound.png": png(4500, 20, 1, 3, palette=palette[:6], transparency=b"\x00"),
        "grey-alpha.png": png(7, 5, 8, 4),
        "grey-alpha-past-the-bound.png": png(9000, 2, 8, 4),
        "grey-past-the-bound.png": png(4097, 30, 2, 0),
        "tall-grey-past-the-bound.png": png(3, 5000, 8, 0),
        "declares-23000-a-side.png": png(23000, 23000, 8, 2, data=bytes(23000 * 3 + 1)),
    }
    return {**seeds, **{name.decode(): data for name, data in refused_pictures().items()}}


def picture_project(header):
    """A container whose logos show each of the refused pictures."""
    pictures = refused_pictures()
    parts = b"".join(b"[Part" + str(number).encode() + b"]\r\nType=Logo\r\nX=10\r\nY=10\r\nWidth=60\r\nHeight=60\r\n"
                     b"AppearFill=" + name + b"||0|0|0|0|-1|0|0|0|0|0|0|0xAD8B6B|0xFFFFFF|0xFFFFFF|0x000000|"
                     b"0xEFDEDEDE|0|0|0|\r\n" for number, name in enumerate(pictures))
    text = b"[Room]\r\nFileVersion=956\r\nWidth=500\r\nHeight=300\r\n[Floor]\r\n" + parts + b"[EndFloor]\r\n"
    entries = b"".join(entry(name, data) for name, data in pictures.items())
    return {"refused-pictures": header + entries + entry(b"project.vnp", text, len(text))}


def main():
    target, folder = sys.argv[1], Path(sys.argv[2])
    project_header = b"[Room]\r\nFileVersion=956\r\nEncoding=utf-8\r\nCompression=zlib\r\n\r\n"
    library_header = b"[LibSetup]\r\nFileVersion=956\r\nEncoding=utf-8\r\nLibName=Seeds\r\nCompression=zlib\r\n\r\n"
    options = b"[Options]\r\nLastVersion=110\r\nRecent0=" + b"/a" * 60000 + b"\r\nLanguage=1033\r\n"
    language = b"[Main]\r\nLanguage=Seeds\r\nLanguageID=1031;de\r\n[Messages]\r\nItem1=" + b"x" * 120000 + b"\r\n"
    textures = b"[LibSetup]\r\nFileVersion=956\r\n[Page]\r\nName=Many\r\n" + b"".join(
        b"[Item]\r\nName=T%d\r\nTexture=t.jpg\r\n" % i for i in range(3000))
    seeds = {
        "options": {"long-line": options},
        "language": {"long-line": language},
        "texture-library": {"many-items": textures},
        "project": {**containers(project_header, b"project.vnp", PROJECT_TEXT), **long_lines(),
                    **picture_project(project_header)},
        "container": {**containers(project_header, b"project.vnp", PROJECT_TEXT), **picture_project(project_header)},
        "object-library": containers(library_header, b"library.vnl", LIBRARY_TEXT),
        "user-library": containers(library_header, b"usrlbxpt.vnl", LIBRARY_TEXT),
        "picture": pictures(),
    }.get(target, {})
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in seeds.items():
        assert len(data) <= 131072, name
        (folder / name).write_bytes(data)


main()
