"""The raster pictures: cursors, file icons, markers, the splash. Each is (width, height, SVG content, view box)."""
from commands import BRUSH, CHAIR, CUBE, DISK, DROPPER, ICONS, PAGE, REFRESH, padlock
from shapes import *

ICON_BOX = "-0.5 -0.5 25 25"


def icon(size, content):
    return size, size, content, ICON_BOX


def pixels(width, height, content):
    return width, height, content, f"-0.5 -0.5 {width} {height}"


def text(x, y, size, words, color=INK, weight="normal"):
    return (f'<text x="{x}" y="{y}" font-family="Liberation Sans" font-size="{size}" font-weight="{weight}" '
            f'fill="{color}" stroke="none">{words}</text>')


def haloed(d, width=1):
    """A line that shows on any background."""
    return line(d, WHITE, width + 2) + line(d, "#000000", width)


def merge(other_position, vertical=False):
    """The open plan (grey) and the merged one (red) at its place along the axis."""
    plans = box(7, 3, 10, 8, SKY) + box(other_position, 13, 6, 7, "#f6c9c6", RED)
    return icon(24, transposed(plans) if vertical else plans)


LOGO = (box(0.5, 0.5, 23, 23, BLUE, NONE, 5) + shape("M12 4l8 6v10H4V10z", WHITE, WHITE)
        + shape("M12 13h7v6h-7z", ORANGE, NONE) + line("M12 8.5V19.5M4.5 13H8M12 13h7.5", BLUE, 1.1))
CROSS = haloed("M6 0v12M0 6h12")
TIP = shape("M0 0v14l3.5-3.2 2.3 5 2.2-1-2.3-4.8H10z")
MARQUEE = box(11, 11, 10, 8, WHITE, BLUE, 0, dashed=True)
LINK = line("M10 4H3v17h17v-7M11 13 21 3M14 3h7v7", BLUE, 2.6)
SPEAKER = solid("M5 10h3l4-4v12l-4-4H5z", BLUE) + line("M15 9q2 3 0 6M17.5 7q3.5 5 0 10", BLUE, 1.5)


def splash():
    grid = "".join(f"M{x} 0v300" for x in range(0, 521, 20)) + "".join(f"M0 {y}h520" for y in range(0, 301, 20))
    plan = (box(300, 60, 110, 180, SAND, NONE, 0) + box(410, 60, 80, 100, SKY, NONE, 0) + box(410, 160, 80, 80, WHITE, NONE, 0)
            + f'<path d="M340 240h-40V60h190v180H372M410 60v58M410 146v44M410 218v22M410 160h80" stroke-width="6" '
              'stroke-linecap="butt" stroke-linejoin="miter"/>'
            + line("M340 240v-32a32 32 0 0 1 32 32M410 146h28a28 28 0 0 0-28-28") + box(325, 57, 60, 6, WHITE, radius=0)
            + box(308, 90, 26, 70, ORANGE, radius=4) + line("M315 96v58M315 125h19") + disc(362, 125, 15)
            + box(446, 68, 36, 62, radius=2) + box(451, 72, 26, 12, SKY, radius=3) + line("M446 92h36")
            + box(456, 168, 26, 64, SKY, radius=10) + line("M300 40h190M300 34v12M490 34v12", BLUE))
    return pixels(520, 300, box(-1, -1, 522, 302, "#f7fafd", NONE, 0) + line(grid, "#e4edf6", 1) + plan
                  + placed(34, 72, 2.6, LOGO) + text(34, 186, 46, "Vintora", INK, "bold")
                  + text(36, 214, 15, "Rooms, flats and houses", BLUE) + box(0, 0, 519, 299, NONE, GREY, 0))


def navigation_help():
    """Without words, so that it serves every language: what mouse and keys do in each way of moving."""
    def key(x, y, label="", width=30):
        return box(x, y, width, 30, WHITE, radius=5) + text(x + 7, y + 20, 12, label)

    def arrow_key(x, y, angle):
        return key(x, y) + placed(x + 3, y + 3, 1, turned(angle, line("M12 18V6M7 11l5-5 5 5", BLUE, 2)))

    def arrow_keys(x, y):
        return arrow_key(x + 34, y, 0) + "".join(arrow_key(x + 34 * n, y + 34, 270 - 90 * n) for n in range(3))

    def letter_keys(x, y):
        return key(x + 34, y, "W") + "".join(key(x + 34 * n, y + 34, letter) for n, letter in enumerate("ASD"))

    def key_pair(x, y, upper, lower):
        return key(x, y, upper, 48) + key(x, y + 34, lower, 48)

    def mouse(x, y, button):
        pressed = {"left": shape("M18 0v22H0v-5A17 17 0 0 1 18 0z", ORANGE), "right": shape("M18 0v22h18v-5A17 17 0 0 0 18 0z", ORANGE)}
        sign = {"wheel": line("M14 31l4-4 4 4M14 37l4 4 4-4", ORANGE, 2), "middle": dot(18, 32, 3, ORANGE)}
        return placed(x, y + 4, 1, box(0, 0, 36, 56, radius=17), pressed.get(button, ""), line("M0 22h36M18 0v22"),
                      box(14, 5, 8, 13, ORANGE if button in sign else WHITE, radius=4), sign.get(button, ""))

    def meaning(x, y, picture):
        return text(x, y + 39, 20, "=", GREY) + placed(x + 18, y + 13, 1.6, picture)

    def mice(y, *pictures):
        return "".join(mouse(112 + 130 * n, y, button) + meaning(156 + 130 * n, y, picture)
                       for n, (button, picture) in enumerate(zip(("left", "right", "middle", "wheel"), pictures)))

    go, turn, zoom, pan = (ICONS[name] for name in ("navWalk", "arrowOrangeRotR", "tbZoomIn", "ctxMover"))
    look = shape("M1 12Q12 0 23 12Q12 24 1 12z", WHITE) + dot(12, 12, 4, BLUE)
    rise = line("M12 3v18M8 7l4-4 4 4M8 17l4 4 4-4", BLUE, 2)
    walking = (placed(24, 44, 2, go) + placed(24, 106, 2, ICONS["navFly"]) + mice(20, go, look, pan, go)
               + arrow_keys(112, 108) + letter_keys(222, 108) + meaning(328, 108, go)
               + key_pair(398, 108, "PgUp", "PgDn") + meaning(452, 108, look)
               + key_pair(526, 108, "Space", "C") + meaning(580, 108, rise))
    examining = (placed(24, 266, 2, ICONS["navExamine"]) + mice(212, turn, zoom, pan, zoom)
                 + arrow_keys(112, 300) + meaning(218, 300, turn)
                 + key(300, 317, "A") + key(334, 317, "D") + key_pair(368, 300, "Space", "C") + meaning(422, 300, pan)
                 + key(492, 300, "W") + key(492, 334, "S") + key_pair(526, 300, "PgUp", "PgDn") + meaning(580, 300, zoom))
    return pixels(650, 384, box(-1, -1, 652, 386, "#f7fafd", NONE, 0) + line("M16 192h618M92 20v344", SKY) + walking + examining)


PROJECT_FILE = PAGE + placed(6.6, 9, .45, LOGO)
OBJECT_FILE = PAGE + placed(6.6, 9, .45, CHAIR)
LIBRARY_FILE = PAGE + box(8, 10, 2.5, 9, BLUE) + box(10.5, 12, 2.5, 7, SAND) + box(13, 9, 3, 10, ORANGE)

# The desktop shows our files with these, found by the name of their type.
FILE_TYPE_ICONS = {
    "application-x-vintora-project": PROJECT_FILE,
    "application-x-vintora-object": OBJECT_FILE,
    "application-x-vintora-library": LIBRARY_FILE,
}


CURSORS = {
    "icons/cur_cross.png": pixels(32, 32, CROSS),
    "icons/cur_cross-sel.png": pixels(32, 32, CROSS + MARQUEE),
    "icons/cur_cross-selplus.png": pixels(32, 32, CROSS + MARQUEE + line("M26 12v6M23 15h6", WHITE, 4) + line("M26 12v6M23 15h6", GREEN, 2)),
    "icons/cur_locked.png": pixels(32, 32, TIP + placed(9, 9, .7, padlock(ORANGE))),
    "icons/cur_rotate.png": pixels(32, 32, haloed("M6 6a7 7 0 1 1-2 6M6 2v4h4", 1.6) + dot(11, 11, 1.2)),
    "icons/cur_paintformat.png": pixels(32, 32, TIP + placed(9, 8, .8, BRUSH)),
    "icons/cur_dropper.png": pixels(32, 32, placed(-1.2, -1.2, .73, DROPPER)),
}

# These also get a companion of twice the size for dense screens.
RESOURCES = {
    "icons/splash.png": splash(),
    "icons/linkopen.png": icon(11, LINK),
    "icons/rgbmix10.png": icon(10, dot(12, 7, 7, RED) + dot(7, 16, 7, GREEN) + dot(17, 16, 7, BLUE)),
    "icons/png/tbFileSave.png": icon(25, DISK),
    "icons/png/tbRefresh_xx.png": icon(25, REFRESH),
    "icons/tbExport3D_xx.png": icon(25, placed(-1, -1, .88, CUBE) + line("M13 19h9M18.5 15.5 22 19l-3.5 3.5", ORANGE, 2.2)),
    "icons/vnFileIcon32.png": icon(32, PROJECT_FILE),
    "icons/vnFileObjectIcon32.png": icon(32, OBJECT_FILE),
    "icons/vnFileLibraryIcon32.png": icon(32, LIBRARY_FILE),
    **{f"icons/Merge{number}.png": merge(x) for number, x in {1: 1, 2: 7, 4: 11, 5: 17}.items()},
    **{f"icons/Merge{number}.png": merge(y, True) for number, y in {6: 1, 7: 7, 9: 11, 10: 17}.items()},
    "icons/Merge3.png": icon(24, box(4, 4, 16, 16, SKY) + box(9, 9, 6, 6, "#f6c9c6", RED)),
    "vn_3dview/img/over_reload.png": icon(96, disc(12, 12, 11.5, WHITE, GREY, .3) + placed(4.2, 4.2, .65, REFRESH)),
    "vn_3dview/img/help.png": navigation_help(),
}

PLAIN_RESOURCES = {
    **CURSORS,
    "icons/BackTileBlue.png": pixels(32, 32, box(-1, -1, 34, 34, "#dde6ef", NONE, 0) + dot(8, 8, .9, "#ccd8e5") + dot(24, 24, .9, "#ccd8e5")),
    "icons/vintora.png": icon(256, LOGO),
}

DATA = {
    "textures/mk_link.png": icon(16, box(0.5, 0.5, 23, 23, WHITE, GREY, 4) + placed(3.6, 3.6, .7, LINK)),
    "textures/mk_soundclip.png": icon(16, box(0.5, 0.5, 23, 23, WHITE, GREY, 4) + SPEAKER),
    # A camera that looks to the right, with the eye at pixel (5, 14).
    "textures/viewpoint.png": pixels(36, 29, shape("M19 14 34 3v22z", SAND, ORANGE) + shape("M16 12l7-4v12l-7-4z", BLUE)
                                     + box(1, 7, 16, 14, SKY, radius=2.5) + dot(5, 14, 1.8, RED)),
}
