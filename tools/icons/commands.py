"""The icons of the commands and tool buttons, by resource name."""
import math

from shapes import *


def badge(color, mark):
    return disc(18.5, 18.5, 5.2, color, WHITE, 1) + line(mark, WHITE, 1.7)


def handles(*points, fill=WHITE):
    return "".join(box(x - 2, y - 2, 4, 4, fill, BLUE, 0.3) for x, y in points)


def wall(d):
    return f'<path d="{d}" stroke-width="3" stroke-linecap="square" stroke-linejoin="miter"/>'


def pencil(color):
    return turned(45, shape("M9.5 1.5a2.5 2 0 0 1 5 0V19L12 24.5 9.5 19z", color), shape("M9.5 19h5L12 24.5z"),
                  line("M9.5 4.5h5"))


def pen(color):
    return placed(3.5, 0, .85, pencil(color)) + line("M2 22c4-3 5 2 9 0s6 1 11-1", color, 1.8)


def gear(fill):
    teeth = [(math.radians(45 * tooth + offset), radius)
             for tooth in range(8) for offset, radius in ((-15, 7.6), (-9, 10.4), (9, 10.4), (15, 7.6))]
    outline = "L".join(f"{12 + r * math.cos(a):.2f} {12 + r * math.sin(a):.2f}" for a, r in teeth)
    return shape(f"M{outline}z", fill) + disc(12, 12, 3.4)


def magnifier(mark):
    return line("M15.5 15.5 22 22", INK, 2.6) + disc(10, 10, 7.5, SKY) + line(mark, BLUE, 1.8)


def sheet(y, fill):
    return shape(f"M12 {y}l10 5-10 5-10-5z", fill)


def padlock(fill):
    return line("M8 11V7a4 4 0 0 1 8 0v4", INK, 1.8) + box(5, 11, 14, 11, fill, radius=1.5) + line("M12 15v3", INK, 2)


def stack(*bars):
    """Bars from top to bottom, each given by its fill."""
    return "".join(box(2, 3 + 7 * row, 12, 4, fill) for row, fill in enumerate(bars))


PLUS, MINUS = badge(GREEN, "M18.5 16v5M16 18.5h5"), badge(RED, "M16 18.5h5")
PAGE = shape("M5 2h9l5 5v15H5z") + line("M14 2v5h5")
DISK = shape("M3 3h15l3 3v15H3z", SKY) + box(7, 3, 9, 6) + box(6, 13, 12, 8) + line("M13 5v2", BLUE, 1.8)
UNDO = line("M4 9h10.5a5.5 5.5 0 0 1 0 11H9", BLUE, 2.2) + solid("M2.5 9 8 4v10z", BLUE)
POINTER = shape("M6 2v17l4.4-4 3 7 3-1.3-3-6.7H19z")
CUBE = shape("M12 12v10l-9-5V7z", SKY) + shape("M12 12l9-5v10l-9 5z", BLUE) + shape("M12 2l9 5-9 5-9-5z")
ARROW = shape("M12 3l9 9h-5v9H8v-9H3z", ORANGE, "#b9620a")
ROTATE = line("M7 7.2A8 8 0 1 1 4.6 16.5", ORANGE, 2.6) + solid("M3.5 10.5 4 3l7 6.5z", ORANGE)
REFRESH = (line("M4 11a8 8 0 0 1 14-4.5M20 13a8 8 0 0 1-14 4.5", BLUE, 2.2)
           + solid("M21 9.5V3.5l-6 6zM3 14.5v6l6-6z", BLUE))
CHAIR = box(5, 4, 14, 12, SAND, radius=3) + shape("M2 12a2 2 0 0 1 4 0v2h12v-2a2 2 0 0 1 4 0v7H2z", ORANGE) + line(
    "M5 19v2M19 19v2")
PICTURE = box(2, 4, 20, 16, SKY) + shape("M2 20v-3l6-6 5 5 3-3 6 5v2z", GREEN) + dot(17, 8.5, 2, ORANGE)
EYE = shape("M1.5 12Q6 5 12 5t10.5 7Q18 19 12 19T1.5 12z") + disc(12, 12, 4, BLUE) + dot(12, 12, 1.5)
LAYERS = sheet(12, WHITE) + sheet(7, SKY) + sheet(2, BLUE)
TWO_SHEETS = sheet(9, WHITE) + sheet(3, SKY)
FLIP = shape("M9 5v14H2z", BLUE) + shape("M15 5v14h7z") + line("M12 1v22", ORANGE, dashed=True)
BRUSH = (box(10, 1, 4, 9, BLUE, radius=2) + shape("M4 14v-3a2 2 0 0 1 2-2h12a2 2 0 0 1 2 2v3z")
         + shape("M4 14h16v8H3q1-3 1-8z", ORANGE) + line("M8 19v3M12 18v4M16 19v3"))
DROPPER = turned(45, shape("M10 8v12l2 4.5 2-4.5V8z", SKY), box(9.5, -.5, 5, 8, INK, radius=2.4), line("M8 8h8", INK, 2))
ALIGN_EDGE = line("M3 2v20", ORANGE, 1.8) + box(6, 5, 15, 5, SKY) + box(6, 14, 9, 5, BLUE)
ALIGN_CENTER = line("M12 1v22", ORANGE, 1.8) + box(3, 5, 18, 5, SKY) + box(7, 14, 10, 5, BLUE)
DISTRIBUTE = (box(2, 8, 4, 13, SKY) + box(10, 8, 4, 13, BLUE) + box(18, 8, 4, 13, SKY)
              + line("M2 3h16M2 1v4M10 1v4M18 1v4", ORANGE))
SNAP = (box(6, 8, 6, 13, SKY) + box(12, 11, 6, 10, BLUE)
        + line("M2 3h8M8 1l2 2-2 2M22 3h-8M16 1l-2 2 2 2", ORANGE))
UP, TO_TOP = line("M19 19V6M16 9l3-3 3 3", ORANGE, 1.8), line("M19 21V7M16 10l3-3 3 3M16 3h6", ORANGE, 1.8)
NEXT = solid("M8 5l10 7-10 7z", INK)


def upside_down(*content):
    return group("matrix(1 0 0 -1 0 24)", *content)


def opening(outline):
    return box(1, 2, 22, 20, SAND, NONE) + outline


ICONS = {
    "tbOk": line("M3.5 13l6 6 11-13.5", GREEN, 3),
    "tbCancel": line("M5 5l14 14M19 5 5 19", RED, 3),
    "tbPlus": line("M12 4v16M4 12h16", GREEN, 3),
    "tbMinus": line("M4 12h16", RED, 3),
    "Clear10": disc(12, 12, 10, RED, NONE) + line("M8 8l8 8M16 8l-8 8", WHITE, 2.2),
    "tbInfo": disc(12, 12, 10, SKY) + line("M12 11v6", BLUE, 2.4) + dot(12, 7, 1.5, BLUE),
    "tbFileNew": PAGE + PLUS,
    "tbFileOpen": shape("M2 20V4h6l2 3h9v13z", ORANGE) + shape("M2 20l4-9h17l-4 9z", SAND),
    "tbFileSave": DISK,
    "tbFileSave16": DISK,
    "tbPrint": box(6, 2, 12, 7) + box(2, 8, 20, 10, SKY, radius=2) + box(6, 14, 12, 8) + line("M9 17h6M9 19h6", GREY)
    + dot(18.5, 11, 1, GREEN),
    "tbUndo": UNDO,
    "tbRedo": mirrored(UNDO),
    "tbPaintFormat": BRUSH,
    "tbPointer": POINTER,
    "tbWall": wall("M4 18 18 4") + handles((4, 18), (18, 4)) + PLUS,
    "tbWalls": wall("M4 20V5h9v5h7") + handles((4, 20), (20, 10)) + PLUS,
    "tbStairsRect": opening(box(5, 6, 14, 12) + line("M5 6l14 12M19 6 5 18", BLUE)),
    "tbStairsCirc": opening(disc(12, 12, 7.5) + line("M7 7l10 10M17 7 7 17", BLUE)),
    "tbStairsPoly": opening(shape("M4 9l8-4 8 4-3 10H7z") + line("M4 9l13 10M20 9 7 19", BLUE)),
    "tbAnnotPenRed": pen(RED),
    "tbAnnotPenBlue": pen(BLUE),
    "tbAnnotPenBlack": pen(INK),
    "tbAnnotHltr": line("M3 21h18", YELLOW, 4) + turned(40, box(8, 0, 8, 12, YELLOW, radius=1.5),
                                                      shape("M8 12h8l-2 4h-4z"), shape("M10 16h4v2l-4 2z", YELLOW)),
    "tbAnnotEraser": shape("M14 3l8 8-10 10H7l-5-6z") + shape("M14 3l8 8-7 7-8-8z", RED) + line("M12 21h10"),
    "tbAnnotations": shape("M2 3h20v14H11l-5 5v-5H2z", SAND) + line("M6 12c3-9 3 4 6-2s2 4 6-1", RED, 1.6),
    "tbProjProperties": box(2, 2, 17, 17) + line("M2 10h7V2M9 14v5") + placed(9, 9, .64, gear(ORANGE)),
    "tbWallEdit": wall("M3 20V3h17M11 3v6") + placed(7, 7, .72, pencil(ORANGE)),
    "tbRooms": box(2, 3, 9, 18, SAND, radius=0) + box(11, 3, 11, 9, SKY, radius=0) + box(11, 12, 11, 9, radius=0)
    + line("M2 3h20v18H2z", INK, 2),
    "libChevronDown": line("M7 9.5l5 5 5-5", INK, 1.8),
    "libChevronLeft": line("M14.5 7l-5 5 5 5", INK, 1.8),
    "libChevronRight": line("M9.5 7l5 5-5 5", INK, 1.8),
    "libSearch": line("M15 15l5 5", INK, 1.8) + disc(10.5, 10.5, 6),
    "libUserPage": (solid("M2 6.5Q2 5 3.5 5h5l2 2h10Q22 7 22 8.5V12H2z", ORANGE)
                    + solid("M2 9h20v9.5q0 1.5-1.5 1.5h-17Q2 20 2 18.5z", SAND) + placed(7.2, 9.5, .4, CHAIR)),
    "tbAddObject": placed(0, -1, .92, CHAIR) + PLUS,
    "tbMultiSelect": box(2, 2, 17, 15, NONE, BLUE, dashed=True) + box(5, 5, 4, 4, SKY) + box(12, 5, 4, 4, SKY)
    + placed(9, 9, .64, POINTER),
    "tbLayers": LAYERS,
    "tbGroup": box(3, 3, 18, 18, NONE, BLUE) + box(6, 6, 8, 8, SAND) + disc(14, 14, 4, ORANGE)
    + handles((3, 3), (21, 3), (3, 21), (21, 21)),
    "tbUngroup": box(3, 3, 9, 9, SAND) + disc(16.5, 16.5, 4.5, ORANGE) + handles((3, 3), (12, 3), (3, 12), (21, 21)),
    "tbSideview": box(2, 3, 20, 18, SKY) + box(5, 13, 14, 8, SAND) + box(5, 6, 7, 4, SAND) + line("M12 13v8")
    + line("M1 21h22", INK, 2),
    "tbMeasure": turned(-45, box(-.5, 8, 25, 8, SAND), line("M4 8v3M8 8v4.5M12 8v3M16 8v4.5M20 8v3")),
    "tbZoomFit": line("M2 7V2h5M17 2h5v5M22 17v5h-5M7 22H2v-5", BLUE, 1.8) + box(6, 7, 12, 10, SKY),
    "tbZoomIn": magnifier("M10 6.5v7M6.5 10h7"),
    "tbZoomOut": magnifier("M6.5 10h7"),
    "tbLibraryWnd": CHAIR,
    "tbObjectListing": box(2, 3, 20, 18) + box(2, 3, 20, 4, BLUE) + line("M2 12h20M2 16h20M8 7v14"),
    "tbCart": shape("M6 6h16l-2.5 9H8z", SAND) + line("M1.5 3H5l3.7 15H19") + dot(9.5, 21, 1.7) + dot(18, 21, 1.7),
    "tbTransform": box(2, 2, 20, 20, NONE, BLUE, dashed=True) + box(2, 13, 9, 9, SKY)
    + line("M11 13l7-7M13 6h5v5", ORANGE, 1.8),
    "tbFlipV": FLIP,  # Named after its axis: it swaps left and right.
    "tbFlipH": transposed(FLIP),
    "tbWallsDraw": placed(0, -3, .9, PICTURE) + line("M9 21h12V9", WHITE, 5) + wall("M9 21h12V9"),
    "tbOtherFn": dot(4.5, 12, 2.2) + dot(12, 12, 2.2) + dot(19.5, 12, 2.2),
    "tbExport": shape("M7 9H4v13h16V9h-3", SKY) + line("M12 16V2.5M8 6l4-4 4 4", BLUE, 2),
    "tbSettings2": gear(SKY),
    "tbViewObjects": placed(0, -1, .88, CHAIR) + placed(8, 10, .66, EYE),
    "tbView3D": CUBE,
    "tbView3DGear": placed(-1, -1, .88, CUBE) + placed(9.5, 9.5, .62, gear(ORANGE)),
    "tbTouchMode": line("M5.5 8a5 5 0 1 1 9 0", BLUE, 1.6)
    + shape("M8 15V6a2 2 0 0 1 4 0v6l6 1q2 .5 2 3l-1 6h-9l-6-7q2-3 4 0z", SAND),
    "arrowOrangeT": ARROW,
    "arrowOrangeR": turned(90, ARROW),
    "arrowOrangeB": turned(180, ARROW),
    "arrowOrangeL": turned(270, ARROW),
    "arrowOrangeRotL": ROTATE,
    "arrowOrangeRotR": mirrored(ROTATE),

    "ctxDelete": shape("M5 6l1 16h12l1-16z") + line("M3 6h18M9 6V3h6v3") + line("M10 10v8M14 10v8", RED, 1.6),
    "ctxEditPoints": shape("M4 8l15-4 1 16-14-2z", SAND) + handles((4, 8), (19, 4), (20, 20), (6, 18)),
    "ctxSelectImage": PICTURE,
    "ctxMover": line("M12 4v16M4 12h16", BLUE, 1.8)
    + "".join(turned(angle, solid("M12 1.5l3 3.5H9z", BLUE)) for angle in (0, 90, 180, 270)),
    "ctxPlaceToLayer": sheet(12, WHITE) + sheet(8, SKY) + line("M12 1v12M8.5 9.5 12 13l3.5-3.5", ORANGE, 2.2),
    "ctxLock": padlock(ORANGE),
    "ctxLockSize": box(2, 2, 17, 17, SKY) + line("M5 5l7 7M5 10V5h5", BLUE) + placed(8, 7, .72, padlock(ORANGE)),
    "ctxDuplicate": box(2, 2, 12, 12, SAND) + box(7, 7, 12, 12, ORANGE) + PLUS,
    "ctxCopy": box(3, 2, 13, 16) + box(8, 6, 13, 16, SKY) + line("M11 11h7M11 14h7M11 17h4", BLUE),
    "ctxSegmentStr": line("M4 20 20 4", INK, 2) + handles((4, 20), (20, 4)),
    "ctxSegmentCur": line("M4 20Q4 4 20 4", INK, 2) + handles((4, 20), (20, 4)),
    "ctxAddPoint": line("M2 17 11 6l11 1", INK, 2) + handles((11, 6), fill=ORANGE) + PLUS,
    "ctxProperties": line("M3 5h18M3 12h18M3 19h18") + disc(8, 5, 2.5, SKY) + disc(16, 12, 2.5, ORANGE)
    + disc(10, 19, 2.5, SKY),
    "ctxAlignRespDrawing": box(2, 2, 20, 20, WHITE, ORANGE) + box(6, 6, 12, 12, NONE, GREY) + box(2, 9, 8, 6, BLUE),
    "ctxAlignRespect": box(2, 2, 20, 20, WHITE, GREY) + line("M6 6h12v12H6z", ORANGE, 2) + box(7, 9, 7, 6, BLUE),
    "ctxAlignLeft": ALIGN_EDGE,
    "ctxAlignRight": mirrored(ALIGN_EDGE),
    "ctxAlignTop": transposed(ALIGN_EDGE),
    "ctxAlignBottom": transposed(mirrored(ALIGN_EDGE)),
    "ctxAlignHCenter": ALIGN_CENTER,
    "ctxAlignVCenter": transposed(ALIGN_CENTER),
    "ctxDistrHorz": DISTRIBUTE,
    "ctxDistrVert": transposed(DISTRIBUTE),
    "ctxDistrSnapHorz": SNAP,
    "ctxDistrSnapVert": transposed(SNAP),
    "ctxZOrderFront": stack(BLUE, WHITE, WHITE) + TO_TOP,
    "ctxZOrderUp": stack(WHITE, BLUE, WHITE) + UP,
    "ctxZOrderBack": stack(WHITE, BLUE, WHITE) + upside_down(UP),
    "ctxZOrderBottom": stack(WHITE, WHITE, BLUE) + upside_down(TO_TOP),
    "ctxZOrderZPos": stack(BLUE, SKY, WHITE) + line("M17 8h5l-5 8h5", ORANGE, 1.8),

    "LayerAdd": TWO_SHEETS + PLUS,
    "LayerRemove": TWO_SHEETS + MINUS,
    "LayerRename": TWO_SHEETS + placed(7, 7, .72, pencil(ORANGE)),
    "LayerUp": TWO_SHEETS + badge(BLUE, "M18.5 21.5v-6M16 18l2.5-2.5L21 18"),
    "LayerDown": TWO_SHEETS + badge(BLUE, "M18.5 15.5v6M16 19l2.5 2.5L21 19"),
    "LayerTransp": disc(12, 12, 9.5) + shape("M12 2.5a9.5 9.5 0 0 0 0 19z", BLUE)
    + line("M12 7h7M12 12h9M12 17h7", GREY),
    "LayerMergeAll": sheet(12, BLUE) + line("M4 2l5 7M9 5v4H5M20 2l-5 7M15 5v4h4", ORANGE, 1.8),
    "LayerMergeVis": sheet(12, BLUE) + placed(3.6, -2.6, .7, EYE),
    "Layer3D": sheet(12, SAND) + placed(3.6, 0, .7, CUBE),

    "navWalk": dot(13.5, 3.5, 2.3) + line("M12.5 8 11 14l4 3 1 5M11 14l-2 5-3 3M7 12l2-3 3.5-1 3 4 3 1", INK, 2.2),
    "navFly": shape("M2 11 22 3l-4 17-6-4-3 5-1-7z", SKY) + line("M8 14 22 3 12 16"),
    "navExamine": placed(4.2, 1, .65, CUBE) + line("M3 12c-5 6 4 8.5 9 8.5M21 12c3 4 0 6.5-3 7.5", ORANGE, 1.7)
    + solid("M14.5 20.5 11 18v5z", ORANGE),
    "v3dArr_fr": NEXT,
    "v3dArr_fl": mirrored(NEXT),
    "v3dArr_ffr": solid("M3 6l9 6-9 6zM13 6l9 6-9 6z", INK),
    "v3dViewpoint": EYE,
    "v3dCapture": shape("M2 7h5l2-3h6l2 3h5v13H2z", SKY) + disc(12, 13, 4) + dot(12, 13, 1.8, BLUE),
    "v3dCamcorder": shape("M16 11l6-4v11l-6-4z", BLUE) + box(2, 6, 14, 13, SKY, radius=2) + dot(6, 10, 1.7, RED),
    "v3dReload": REFRESH,
    "v3dGear": gear(SKY),
    "v3dHelp": disc(12, 12, 10, SKY) + line("M9 9a3 3 0 1 1 4.5 2.8Q12 12.6 12 14", BLUE, 2) + dot(12, 17.5, 1.3, BLUE),

    "CopyToDown": line("M4 4h5q6 0 6 6v5", BLUE, 3) + solid("M15 22l-7-8h14z", BLUE),
    "calc": box(4, 1, 16, 22, SKY, radius=2) + box(7, 4, 10, 4)
    + "".join(dot(x, y, 1.3) for x in (8, 12, 16) for y in (12, 15.7, 19.4)),
    "coldef10": box(2, 3, 20, 18) + box(9, 3, 6, 18, SKY) + box(2, 3, 20, 4, BLUE),
    "dropper": DROPPER,
    "groupobj": line("M5 8v11h5M5 12h5", INK, 1.6) + box(2, 2, 14, 5, ORANGE) + box(10, 10, 12, 4, SKY)
    + box(10, 17, 12, 4, SKY),
}
