#!/usr/bin/env python3
"""Writes seeds that a run could hardly find by itself: containers whose entries inflate, and very long lines.

fuzz/seeds.py TARGET FOLDER. Each stays below the run's largest input."""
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
        "project": {**containers(project_header, b"project.vnp", PROJECT_TEXT), **long_lines()},
        "container": containers(project_header, b"project.vnp", PROJECT_TEXT),
        "object-library": containers(library_header, b"library.vnl", LIBRARY_TEXT),
        "user-library": containers(library_header, b"usrlbxpt.vnl", LIBRARY_TEXT),
    }.get(target, {})
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in seeds.items():
        assert len(data) <= 131072, name
        (folder / name).write_bytes(data)


main()
