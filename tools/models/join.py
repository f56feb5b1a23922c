#!/usr/bin/env python3
"""join.py FILE...: writes the prototype library, from the models in themes/ and the *.wrl files beside this script."""
import importlib
import sys
from pathlib import Path

from catalogue import BY_ID
from handles import HANDLES, LEAF
from kit import BODY, FRONT, MODELS, STEEL, Material, area_vector, extent, join

FOLDER = Path(__file__).resolve().parent
HEADER = "#VRML V2.0 utf8\n"
CREASE_ANGLE = 1.1

# A scene declares `appearanceFront` for these, as CVxPart::IsOfKind decides.
IDS_WITH_FRONT = {*range(20, 25), *range(32, 36), 53, 60, 61, 65, 67, 81, 83, 93, 106, 108, 116, 123, 124, 139, 143,
                  162, *range(195, 201), *range(202, 220), *range(228, 235), *range(263, 267), 270, 271, 272, 274,
                  *range(277, 284), 290, 291}


def numbers(values, digits=2):
    return " ".join(f"{round(value, digits) + 0.0:g}" for value in values)


def indexed(faces, digits=2):
    """The list of the distinct points, and the faces as indexes into it."""
    indexes = {}
    rows = [" ".join(str(indexes.setdefault(numbers(point, digits), len(indexes))) for point in face) for face in faces]
    return ", ".join(indexes), " -1 ".join(rows) + " -1"


def texture_faces(faces):
    """Projects a picture onto each side of the box around the faces, upright and the right way round."""
    bounds = extent([point for face in faces for point in face])
    for face in faces:
        normal = area_vector(face)
        axis = max(range(3), key=lambda k: round(abs(normal[k]), 3))
        points = [[(value - low) / (high - low or 1) for value, (low, high) in zip(point, bounds)] for point in face]
        views = [((1 - z, y), (x, 1 - z), (x, y)) if normal[axis] > 0 else ((z, y), (x, z), (1 - x, y))
                 for x, y, z in points]
        yield [view[axis] for view in views]


def appearance(material):
    if not isinstance(material, Material):
        return f"IS {material}"
    color = [int(material.color[k:k + 2], 16) / 255 for k in (1, 3, 5)]
    return (f"Appearance {{material Material {{diffuseColor {numbers(c * (1 - material.glow) for c in color)}"
            f" emissiveColor {numbers(c * material.glow for c in color)} specularColor {numbers([material.gloss] * 3)}"
            f" shininess 0.5 transparency {material.transparency}}}}}")


def shape(material, smooth, faces, texture):
    fields = "coord Coordinate {point [%s]}\n    coordIndex [%s]" % indexed(faces)
    if texture:
        fields += "\n    texCoord TextureCoordinate {point [%s]}\n    texCoordIndex [%s]" % indexed(texture)
    if any(len(face) > 4 for face in faces):
        fields += " convex FALSE"
    if smooth:
        fields += f" creaseAngle {CREASE_ANGLE}"
    return f"  Shape {{appearance {appearance(material)} geometry IndexedFaceSet {{\n    {fields}}}}}\n"


def shapes(solid, has_front):
    """One shape for the flat and one for the smooth faces of each material."""
    by_material = {}
    for mesh in solid:
        material = BODY if mesh.material == FRONT and not has_front else mesh.material
        by_material.setdefault(material, []).extend((face, mesh.smooth) for face in mesh.faces)
    for material, entries in by_material.items():
        faces = [face for face, _ in entries]
        texture = [] if isinstance(material, Material) or not faces else list(texture_faces(faces))
        for smooth in (False, True):
            chosen = [k for k, entry in enumerate(entries) if entry[1] == smooth]
            if chosen:
                yield shape(material, smooth, [faces[k] for k in chosen], texture and [texture[k] for k in chosen])


def build(id):
    """The solid, and the ranges of x, y and z that become the unit cube."""
    width, depth, height = BY_ID[id].size
    solid = join(MODELS[id].function(width, depth, height))
    if MODELS[id].mirrored:
        solid = solid.mirrored(width)
    if MODELS[id].overhangs:
        return solid, [(0, width), (0, height), (0, depth)]
    return solid, extent([point for mesh in solid for face in mesh.faces for point in face])


def prototype(id):
    """The points stay in centimetres, so that viewers smooth the edges as they are in the real object."""
    solid, bounds = build(id)
    names = (BODY, FRONT) if id in IDS_WITH_FRONT else (BODY,)
    head = f"# {BY_ID[id].name}\nPROTO LibraryObject{id} [{' '.join(f'field SFNode {name} NULL' for name in names)}]"
    if not solid:
        return head + " {Group {}}\n"
    translation = numbers((-low / (high - low) for low, high in bounds), 5)
    scale = numbers((1 / (high - low) for low, high in bounds), 7)
    return (f"{head} {{\n Transform {{translation {translation} scale {scale} children [\n"
            f"{''.join(shapes(solid, id in IDS_WITH_FRONT))} ]}}\n}}\n")


def handle_prototype(number, handle):
    """On both faces of a leaf that fills the unit cube."""
    both = handle.moved(dz=LEAF[2]).back_and_front(LEAF[2])
    return (f"PROTO DoorHandleModel{number} [field SFNode {BODY} {appearance(STEEL)}] {{\n"
            f" Transform {{scale {numbers((1 / size for size in LEAF), 7)} children [\n"
            f"{''.join(shapes(both, False))} ]}}\n}}\n")


def load_themes():
    for path in sorted(FOLDER.glob("themes/*.py")):
        importlib.import_module(f"themes.{path.stem}")
    assert MODELS.keys() == BY_ID.keys(), f"No model or no catalogue entry: {MODELS.keys() ^ BY_ID.keys()}"


def library_text():
    load_themes()
    written = [path.read_text(encoding="utf-8").removeprefix(HEADER) for path in sorted(FOLDER.glob("*.wrl"))]
    handles = [handle_prototype(number, handle) for number, handle in enumerate(HANDLES)]
    return HEADER + "\n".join(written + handles + [prototype(id) for id in sorted(MODELS)])


if __name__ == "__main__":
    text = library_text()
    for name in sys.argv[1:]:
        Path(name).parent.mkdir(parents=True, exist_ok=True)
        Path(name).write_text(text, encoding="utf-8")
