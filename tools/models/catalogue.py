#!/usr/bin/env python3
"""The built-in objects with their real sizes and colours. Run it to write data/library.vnl, then run icons.py."""
from pathlib import Path
from typing import NamedTuple

from palette import *

FILE = Path(__file__).resolve().parents[2] / "data/library.vnl"
FILE_VERSION = 956
FRAMED = (93, 272)
LAMP_SYMBOL = 226
LABEL = 289  # Shows its text rather than a picture.
PICTURE = "decorations/mountains.jpg"  # Below the textures folder: what a picture object shows until one is chosen.
NO_FILL = "||0|0|0|0|-1|0|0|0|0|0|0|0xEFFFFFFF|0xFFFFFF|0xFFFFFF|0x000000|0xEFDEDEDE|0|0|0|"
TABLE_CELL = {"Type": "Label", "Width": 0.0001, "Height": 0.0001, "LineColor": 0, "AppTag": 8, "AppearFill": NO_FILL}


class Item(NamedTuple):
    id: int  # Stored in projects, and the number of the name's translation. 0 for a plain part type.
    name: str  # Empty for the name of the part type.
    size: tuple  # Width, depth and height in centimetres.
    fill: str = ""  # Empty for the user's default colour.
    front: str = ""
    above: float = 0  # The floor.
    keys: dict = {}


def item(id, name, size, fill="", front="", above=0, **keys):
    return Item(id, name, size, fill, front, above, {"Type": "LibraryObject", **keys})


def in_wall(*values, **keys):
    """Only for doors and windows: whatever snaps to a wall cuts a hole into it."""
    return item(*values, SnapToWall=1, **keys)


def plain(type, size, name="", id=0, **keys):
    """A part type of its own. Only a named one needs an id, for the translation of its name."""
    return item(id, name, size, Type=type, **keys)


def door(id, name, width, depth=12, **keys):
    return in_wall(id, name, (width, depth, 205), WHITE, WHITE, Doorframe=1, Thickness=7, **keys)


def window(id, name, width, height, above, **keys):
    return in_wall(id, name, (width, 12, height), WHITE, WHITE, above, Type="Window", Doorframe=1, Thickness=5, **keys)


def base_unit(id, name, width=60):
    return item(id, name, (width, 60, 90), OAK, CREAM)


def wall_unit(id, name, width=40, height=70):
    return item(id, name, (width, 35, height), OAK, CREAM, 215 - height)


def solid(id, name, size=(100, 100, 100)):
    return item(id, name, size, SAND)


def stored_number(value):
    """As the program writes a number into its files."""
    text = f"{value:.8f}"
    return f"{value:f}" if not text.endswith("0") else text.rstrip("0").rstrip(".")


def points(*fractions):
    """A shape's own points, given as fractions of its box: the program keeps them in thousandths of it."""
    return f"{len(fractions)}|0|" + "".join(f"{stored_number(1000 * x)};{stored_number(1000 * y)};0;|"
                                            for x, y in fractions)


# The points that the plan shows for a polygon or polyline without points of its own, so that they can be edited.
POLYGON_POINTS = points((3 / 10, 0), (7 / 10, 0), (1, 2 / 10), (6 / 10, 1 / 2), (6 / 10, 1), (0, 5 / 10))
POLYLINE_POINTS = points((0, 1), (1 / 3, 0), (2 / 3, 1 / 2), (1, 1 / 2))

GLOSSY = {"MatSpecular": "0x505050", "MatShininess": 60}
GLOWING = {"EmissiveColor": 150}

PAGES = {
    "Shapes": [
        plain("Rectangle", (100, 60, 75)),
        plain("Circle", (80, 80, 75)),
        plain("Ellipse", (120, 70, 75)),
        plain("Triangle", (100, 100, 75)),
        plain("Hexagon", (100, 87, 75)),
        plain("Octagon", (100, 100, 75)),
        plain("Polygon", (120, 120, 75), Polygon=POLYGON_POINTS),
        plain("Polyline", (150, 80, 1), Polygon=POLYLINE_POINTS),
        plain("Line", (1, 100, 1)),
        plain("Arrow", (33, 100, 33)),
        plain("Label", (100, 30, 1), "Label", LABEL, LineColor=0, AppearFill=NO_FILL),
        plain("MeasLine", (25, 100, 25)),
        plain("Angle", (100, 100, 1), Angle=60),
        plain("Table", (180, 90, 1), fill=WHITE, SubType=0x303),
        plain("Compass", (100, 100, 1), AppearFill=NO_FILL),
        plain("EntrTriangle", (40, 35, 1), fill=CHARCOAL),
        plain("Logo", (100, 100, 1)),
        plain("QRCode", (80, 80, 1)),
        item(122, "Box", (100, 100, 100), SAND, Type="Rectangle"),
        solid(275, "Rounded box"),
        solid(117, "Open box", (100, 100, 60)),
        solid(118, "Sphere"),
        solid(174, "Ellipsoid", (140, 80, 80)),
        solid(125, "Dome", (100, 100, 50)),
        solid(127, "Bowl", (100, 100, 50)),
        solid(126, "Half sphere on its side", (50, 100, 100)),
        solid(119, "Lying cylinder", (60, 120, 60)),
        solid(260, "Half cylinder", (50, 100, 100)),
        solid(259, "Quarter cylinder"),
        solid(251, "Upright tube", (60, 60, 100)),
        solid(252, "Lying tube", (60, 120, 60)),
        solid(253, "Quarter ring"),
        solid(120, "Cone"),
        solid(248, "Inverted cone"),
        solid(249, "Truncated cone"),
        solid(250, "Inverted truncated cone"),
        solid(121, "Pyramid"),
        solid(247, "Inverted pyramid"),
        solid(268, "Truncated pyramid"),
        solid(269, "Inverted truncated pyramid"),
        solid(123, "Wedge"),
        solid(170, "Inverted wedge"),
        solid(183, "Triangular prism"),
        solid(173, "Slanted bar", (100, 20, 20)),
        solid(256, "Concave corner piece"),
        solid(257, "Concave ramp"),
        solid(261, "Convex ramp"),
        solid(262, "Inverted convex ramp"),
    ],
    "DoorsWindows": [
        door(0, "", 90, 3, Type="Door"),
        door(280, "Door, opening to the back", 90),
        door(281, "Door, opening to the front", 90),
        door(200, "Double door", 160),
        door(282, "Two-way door", 90),
        door(283, "Two-way double door", 160),
        door(195, "Sliding door, back", 90, HandleType=4),
        door(196, "Sliding door, front", 90, HandleType=4),
        door(199, "Pocket door", 90, HandleType=4),
        door(197, "Bi-fold door, back", 90),
        door(198, "Bi-fold door, front", 90),
        door(263, "Three-leaf folding door, back", 150),
        door(264, "Three-leaf folding door, front", 150),
        door(265, "Four-leaf folding door, back", 200),
        door(266, "Four-leaf folding door, front", 200),
        door(106, "Wall opening", 100),
        in_wall(246, "Garage door", (250, 12, 212), SILVER, Opened=0),
        window(0, "", 120, 125, 90),
        window(290, "Small window", 60, 60, 150),
        window(291, "Full-height window", 100, 210, 5),
        window(278, "Open window, left", 80, 125, 90),
        window(279, "Open window, right", 80, 125, 90),
        item(287, "Venetian blind", (120, 5, 130), SILVER, "", 90),
    ],
    "Stairs": [
        item(65, "Staircase", (300, 100, 280), WHITE, OAK),
        item(149, "Open staircase", (260, 90, 190), OAK),
        item(161, "Short staircase", (130, 90, 95), STONE),
        item(160, "Short open staircase", (130, 90, 95), OAK),
        item(147, "Winder, left", (90, 90, 76), STONE),
        item(148, "Winder, right", (90, 90, 76), STONE),
        item(154, "Open winder, left", (90, 90, 76), OAK),
        item(155, "Open winder, right", (90, 90, 76), OAK),
        item(156, "Bevelled winder, left", (90, 90, 76), STONE),
        item(157, "Bevelled winder, right", (90, 90, 76), STONE),
        item(158, "Open bevelled winder, left", (90, 90, 76), OAK),
        item(159, "Open bevelled winder, right", (90, 90, 76), OAK),
        item(162, "Banister", (130, 6, 170), WHITE, OAK),
        item(143, "Balustrade", (60, 6, 95), WHITE, OAK),
    ],
    "Construction": [
        item(124, "Gable roof with gables", (500, 600, 220), WHITE, TERRACOTTA, 265),
        item(100, "Gable roof", (500, 600, 200), TERRACOTTA, "", 265),
        item(145, "Low gable roof", (500, 600, 110), TERRACOTTA, "", 265),
        item(146, "Steep gable roof", (500, 600, 330), SLATE, "", 265),
        item(128, "Roof slope", (200, 400, 200), TERRACOTTA, "", 100),
        item(182, "Ramp", (200, 100, 30), STONE),
        item(254, "Quarter arch", (60, 20, 60), WHITE, "", 150),
        item(255, "Inverted quarter arch", (60, 20, 60), WHITE),
        item(258, "Arch spandrel", (50, 12, 50), WHITE, "", 155),
        item(153, "Fireplace", (120, 45, 110), STONE),
        item(52, "Radiator", (100, 12, 60), WHITE, "", 15),
        item(133, "Panel heater", (80, 8, 45), WHITE, "", 20),
        item(130, "Power socket", (8, 2, 8), WHITE, "", 30),
        item(131, "Network socket", (8, 2, 8), WHITE, "", 30),
        item(132, "Light switch", (8, 2, 8), WHITE, "", 105),
    ],
    "LivingRoom": [
        item(28, "Armchair", (90, 88, 84), MUSTARD),
        item(29, "Two-seat sofa", (160, 90, 84), DENIM),
        item(30, "Three-seat sofa", (220, 90, 84), DENIM),
        item(31, "Sofa without arms", (195, 88, 84), SAGE),
        item(38, "Coffee table", (110, 60, 42), WALNUT),
        item(138, "Side table", (50, 50, 50), OAK),
        item(79, "Bookcase", (80, 30, 190), OAK),
        item(90, "Shelf unit", (80, 35, 150), WHITE),
        item(113, "Open cabinet", (60, 38, 60), OAK),
        item(114, "Quarter-round end shelf", (38, 38, 60), OAK),
        item(115, "Bevelled end shelf", (37, 37, 60), OAK),
        item(21, "Cabinet with one door", (50, 42, 110), OAK, WHITE),
        item(22, "Cabinet with two doors", (100, 42, 110), OAK, WHITE),
        item(239, "Wide glass cabinet", (80, 38, 64), WALNUT),
        item(240, "Small glass cabinet", (40, 38, 64), WALNUT),
        item(241, "Glass cabinet", (40, 38, 106), WALNUT),
        item(242, "Tall glass cabinet", (40, 38, 130), WALNUT),
        item(193, "Wall shelf", (80, 24, 20), OAK, "", 140),
        item(267, "Rug", (240, 170, 1), ROSE),
        item(75, "Upright piano", (150, 60, 122), WALNUT, **GLOSSY),
        item(77, "Grand piano", (150, 190, 160), CHARCOAL, **GLOSSY),
        item(105, "Drum set", (170, 140, 115), RED, **GLOSSY),
        item(45, "Pool table", (250, 140, 82), BAIZE),
    ],
    "DiningRoom": [
        item(37, "Dining table", (160, 90, 75), OAK),
        item(33, "Round table", (110, 110, 75), OAK, OAK),
        item(44, "Oval table", (190, 100, 75), WALNUT),
        item(36, "Pedestal table", (80, 80, 75), WHITE),
        item(76, "Bar table", (65, 65, 108), WALNUT),
        item(32, "Chair", (44, 48, 88), OAK, LINEN),
        item(81, "Round chair", (44, 44, 86), WALNUT, MUSTARD),
        item(137, "Upholstered chair", (50, 54, 90), SAGE),
    ],
    "Kitchen": [
        base_unit(202, "Base unit, hinged left"),
        base_unit(203, "Base unit, hinged right"),
        base_unit(204, "Base unit with two doors", 80),
        base_unit(205, "Base unit with drawer, hinged left"),
        base_unit(206, "Base unit with drawer, hinged right"),
        base_unit(207, "Base unit with four drawers"),
        base_unit(208, "Base unit with three drawers"),
        item(227, "Corner base unit", (90, 90, 90), CREAM),
        item(245, "Corner carousel unit", (90, 90, 90), CREAM),
        item(58, "Sink unit", (100, 60, 115), CREAM),
        item(59, "Double sink unit", (140, 60, 115), CREAM),
        item(284, "L-shaped corner sink", (120, 120, 115), CREAM),
        item(285, "Hexagonal sink unit", (125, 70, 115), CREAM),
        base_unit(217, "Built-in oven"),
        base_unit(219, "Built-in dishwasher"),
        item(218, "Built-in fridge-freezer", (60, 60, 215), OAK, CREAM),
        item(220, "Built-in microwave", (60, 35, 40), OAK, "", 145),
        item(224, "Electric hob", (58, 51, 2), SILVER, above=90),
        item(225, "Gas hob", (58, 51, 5), SILVER, above=90),
        item(222, "Chimney hood", (60, 50, 80), SILVER, "", 155, **GLOSSY),
        item(223, "Flat hood", (90, 50, 80), SILVER, "", 155, **GLOSSY),
        wall_unit(209, "Wall unit, hinged left"),
        wall_unit(210, "Wall unit, hinged right"),
        wall_unit(213, "Wall unit with two doors", 80),
        wall_unit(215, "Wall unit with flap", 60, 35),
        item(228, "Corner wall unit", (60, 60, 70), OAK, CREAM, 145),
        wall_unit(211, "Glazed wall unit, hinged left"),
        wall_unit(212, "Glazed wall unit, hinged right"),
        wall_unit(214, "Glazed wall unit with two doors", 80),
        wall_unit(216, "Glazed wall unit with flap", 60, 35),
        item(229, "Glazed corner wall unit", (60, 60, 70), OAK, CREAM, 145),
        wall_unit(231, "Glass wall unit, hinged left"),
        wall_unit(232, "Glass wall unit, hinged right"),
        wall_unit(233, "Glass wall unit with two doors", 80),
        wall_unit(234, "Glass wall unit with flap", 60, 35),
        item(230, "Glass corner wall unit", (60, 60, 70), OAK, CREAM, 145),
        item(41, "Corner worktop", (107, 107, 4), OAK, above=86),
        item(42, "Bevelled corner worktop", (107, 107, 4), OAK, above=86),
        item(39, "Quarter-round worktop", (60, 60, 4), OAK, above=86),
        item(40, "Half-round worktop", (45, 90, 4), OAK, above=86),
    ],
    "Bedroom": [
        item(23, "Single bed", (96, 206, 85), OAK, SKY),
        item(24, "Double bed", (186, 210, 90), OAK, SAGE),
        item(83, "Bunk bed", (98, 206, 165), PINE, MUSTARD),
        item(108, "Cot", (70, 130, 90), WHITE, SKY),
        item(116, "Bedside cabinet", (45, 38, 52), OAK, WHITE),
        item(20, "Wardrobe", (100, 60, 205), OAK, WHITE),
        item(277, "Wardrobe with hanging rail", (120, 60, 220), WHITE, LINEN),
        item(144, "Sliding-door wardrobe", (180, 65, 220), PINE),
        item(1101, "Velmar wardrobe", (200, 65, 236), WHITE),
        item(67, "Chest of drawers", (90, 45, 85), OAK, WHITE),
        item(235, "Chest of two drawers", (80, 42, 64), PINE),
        item(236, "Chest of three drawers", (80, 42, 86), PINE),
        item(237, "Chest of four drawers", (80, 42, 106), PINE),
        item(238, "Chest of five drawers", (80, 42, 126), PINE),
    ],
    "Bathroom": [
        item(46, "Bathtub", (175, 78, 70), WHITE, **GLOSSY),
        item(80, "Corner bathtub", (140, 140, 70), WHITE, **GLOSSY),
        item(288, "Whirlpool tub", (200, 150, 72), WHITE, **GLOSSY),
        item(47, "Shower tray", (90, 90, 12), WHITE, **GLOSSY),
        item(48, "Quadrant shower tray", (90, 90, 12), WHITE, **GLOSSY),
        item(813, "Quadrant shower", (90, 90, 205), WHITE, **GLOSSY),
        item(49, "Washbasin", (60, 46, 27), WHITE, "", 68, **GLOSSY),
        item(50, "Toilet", (40, 68, 74), WHITE, **GLOSSY),
        item(51, "Bidet", (37, 56, 46), WHITE, **GLOSSY),
        item(192, "Urinal", (36, 32, 58), WHITE, "", 55, **GLOSSY),
        item(191, "Toilet roll holder", (14, 15, 12), SILVER, "", 70),
        item(194, "Towel radiator", (55, 8, 120), WHITE, "", 40),
        item(164, "Mirror cabinet", (60, 16, 65), WHITE, "", 120),
        item(272, "Mirror", (60, 2, 90), MIRROR, WALNUT, 105, Doorframe=1, Thickness=3, **GLOSSY),
        item(273, "Round mirror", (65, 3, 65), MIRROR, "", 120, **GLOSSY),
    ],
    "Office": [
        item(78, "Desk", (150, 75, 74), OAK),
        item(109, "Desk, deep at the left", (160, 100, 74), PINE),
        item(110, "Desk, deep at the right", (160, 100, 74), PINE),
        item(243, "Curved desk, left", (160, 118, 74), PINE),
        item(244, "Curved desk, right", (160, 118, 74), PINE),
        item(111, "Slanted desk", (160, 100, 74), PINE),
        item(112, "Desk with round end", (160, 80, 74), PINE),
        item(34, "Office chair", (56, 56, 98), SLATE, DENIM),
        item(35, "Office chair with arms", (64, 60, 104), SLATE, RED),
        item(89, "Laptop", (34, 28, 23), SILVER, above=74),
        item(271, "Monitor", (56, 18, 44), SLATE, SCREEN, 74),
        item(60, "Tube monitor", (38, 40, 38), LINEN, SCREEN, 74),
        item(61, "Keyboard", (44, 15, 3), SILVER, WHITE, 74),
        item(62, "Computer", (20, 44, 44), SLATE),
        item(63, "Printer", (44, 48, 22), SILVER, above=74),
        item(66, "Photocopier", (100, 62, 112), LINEN),
        item(64, "Telephone", (20, 20, 8), SLATE, above=74),
        item(201, "Cash register", (38, 42, 32), LINEN, above=90),
        item(27, "Waste bin", (28, 28, 34), SLATE),
    ],
    "Lighting": [
        item(107, "Pendant lamp", (42, 42, 85), MUSTARD, above=179),
        item(101, "Dome lamp", (36, 36, 16), CREAM, above=75, **GLOWING),
        item(104, "Floor lamp", (36, 36, 178), SILVER),
        item(26, "Table lamp", (28, 28, 46), CREAM, above=52, **GLOWING),
        item(103, "Desk lamp", (18, 36, 48), RED, above=74),
        item(72, "Clamp lamp", (45, 16, 45), SLATE, above=70),
        item(85, "Spotlight", (16, 12, 16), SILVER, above=248),
        item(167, "Wall lamp", (18, 20, 26), CREAM, "", 175, **GLOWING),
        item(168, "Wall lamp with switch", (18, 20, 40), CREAM, "", 160, **GLOWING),
        item(189, "Wide wall lamp", (36, 22, 26), CREAM, "", 175, **GLOWING),
        item(190, "Wide wall lamp with switch", (36, 22, 40), CREAM, "", 160, **GLOWING),
        item(LAMP_SYMBOL, "Lamp symbol", (30, 30, 20), CREAM, above=240),
        item(134, "Ceiling fan", (120, 120, 38), WALNUT, above=226),
    ],
    "Appliances": [
        item(53, "Refrigerator", (60, 62, 150), WHITE, SILVER),
        item(55, "Freezer", (60, 60, 85), WHITE),
        item(54, "Cooker", (60, 60, 90), WHITE),
        item(56, "Dishwasher", (60, 60, 85), WHITE),
        item(57, "Washing machine", (60, 60, 85), WHITE),
        item(82, "Microwave oven", (50, 38, 29), SILVER, above=90),
        item(95, "Coffee maker", (22, 22, 33), SLATE, above=90),
        item(71, "Water heater", (50, 50, 150), WHITE),
        item(270, "Television", (124, 24, 80), CHARCOAL, SCREEN, 45),
        item(150, "Tube television", (66, 50, 56), SLATE, above=45),
        item(87, "Hi-fi system", (80, 28, 34), WALNUT, above=60),
        item(86, "Record player", (44, 35, 11), WALNUT, above=60),
        item(88, "Video player", (42, 28, 8), SILVER, above=45),
        item(135, "Pedestal fan", (44, 44, 130), WHITE),
        item(136, "Table fan", (32, 26, 45), WHITE, above=74),
    ],
    "Accessories": [
        item(93, "Framed picture", (80, 3, 60), SKY, WALNUT, 130, Doorframe=1, Thickness=3, picture=PICTURE),
        item(172, "Upright picture", (80, 2, 60), WHITE, picture=PICTURE),
        item(171, "Flat picture", (100, 75, 1), WHITE, picture=PICTURE),
        item(276, "Cut-out picture", (60, 60, 170), WHITE, picture=PICTURE),
        item(163, "Wall clock", (32, 5, 32), SLATE, "", 185),
        item(91, "Dartboard", (45, 12, 45), CHARCOAL, "", 150),
        item(74, "Coat stand", (50, 50, 180), WALNUT),
        item(152, "Potted plant", (60, 60, 110), LEAF),
        item(102, "Flower pot", (30, 30, 28), TERRACOTTA),
        item(99, "Vase", (16, 16, 30), DENIM, above=75, **GLOSSY),
        item(274, "Flower", (14, 14, 42), ROSE, MUSTARD, 75),
        item(92, "Tray", (45, 32, 4), OAK, above=75),
        item(94, "Coffee pot", (22, 13, 21), WHITE, above=75, **GLOSSY),
        item(96, "Mug", (8, 8, 10), RED, above=75, **GLOSSY),
        item(97, "Drinking glass", (8, 8, 12), MIRROR, above=75, transparency=45, **GLOSSY),
        item(98, "Wine glass", (8, 8, 19), MIRROR, above=75, transparency=45, **GLOSSY),
        item(151, "Chessboard", (40, 40, 2), PINE, above=75),
    ],
    "Garden": [
        item(69, "Tree", (380, 380, 520), LEAF),
        item(68, "Leafy plant", (90, 90, 80), LEAF),
        item(169, "Garden bench", (150, 60, 80), TEAK),
        item(25, "Parasol", (270, 270, 245), CREAM),
        item(166, "Barbecue", (115, 55, 105), SLATE),
        item(43, "Table tennis table", (274, 153, 91), DENIM),
        item(142, "Decking", (320, 240, 6), TEAK),
        item(141, "Picket fence", (150, 6, 95), WHITE),
        item(139, "Fence element", (160, 20, 130), STONE, TEAK),
        item(140, "Fence post", (20, 20, 130), STONE),
        item(70, "Hatchback car", (405, 180, 148), RED, **GLOSSY),
        item(286, "Saloon car", (470, 185, 144), DENIM, **GLOSSY),
        item(165, "Trailer", (300, 160, 95), SILVER),
        item(73, "Light aeroplane", (800, 1050, 270), WHITE, **GLOSSY),
    ],
}

# Projects may hold these, so they have a model; but the library offers a better object for each.
UNLISTED = [
    solid(176, "Lying elliptic cylinder"), solid(177, "Smooth cone"), solid(178, "Tall pyramid"),
    solid(184, "Inverted ramp"), solid(185, "Half ellipsoid", (100, 100, 50)),
    solid(186, "Half ellipsoid on its side", (50, 100, 100)), solid(187, "Half ellipsoid bowl", (100, 100, 50)),
    solid(188, "Sloped plane"), solid(399, "Plain block"),
    *(solid(id, "Appliance", (60, 60, 85)) for id in (801, 806)),
    *(solid(id, "Framed box", (60, 60, 60)) for id in (804, 805, 807)),
    *(solid(id, "Unit", (60, 60, 90)) for id in (808, 809, 812, 818)),
    *(solid(id, "Unit with tap", (60, 60, 115)) for id in (810, 814)),
    solid(803, "Corner screen", (90, 90, 200)), solid(811, "Stepped unit"),
    *(solid(id, "L-shaped basin unit", (120, 120, 115)) for id in (815, 819)),
    *(solid(id, "L-shaped unit", (90, 90, 90)) for id in (816, 820)),
]

# What else people call an object, in the other Englishes or in the shop, so that the library's search finds it by
# those words too: the names above are British.
SEARCH_WORDS = {
    # Kitchen
    54: ("range", "stove", "oven"),
    224: ("cooktop", "stovetop", "range top", "stove"),
    225: ("cooktop", "stovetop", "range top", "stove", "burner"),
    217: ("wall oven", "stove"),
    222: ("range hood", "cooker hood", "extractor", "vent hood"),
    223: ("range hood", "cooker hood", "extractor", "vent hood"),
    53: ("fridge", "icebox"),
    218: ("refrigerator",),
    55: ("deep freeze", "chest freezer"),
    58: ("faucet", "tap", "sink base", "sink cabinet"),
    59: ("faucet", "tap", "sink base", "sink cabinet"),
    284: ("faucet", "tap", "sink base", "sink cabinet"),
    285: ("faucet", "tap", "sink base", "sink cabinet"),
    **{id: ("base cabinet", "cabinet", "cupboard") for id in range(202, 209)},
    219: ("base cabinet",),
    227: ("base cabinet", "corner cabinet", "cupboard"),
    245: ("lazy susan", "corner cabinet", "cupboard"),
    **{id: ("wall cabinet", "upper cabinet", "cupboard") for id in (*range(209, 217), 228, 229, *range(230, 235))},
    **{id: ("countertop", "counter", "work surface") for id in range(39, 43)},
    57: ("washer", "laundry"),
    71: ("boiler", "water tank", "geyser"),
    # Bedroom and bathroom
    **{id: ("closet", "armoire") for id in (20, 277, 144, 1101)},
    **{id: ("dresser", "bureau") for id in (67, *range(235, 239))},
    116: ("nightstand", "night table", "bedside table"),
    108: ("crib",),
    288: ("hot tub", "spa", "bath"),
    47: ("shower pan", "shower base"),
    48: ("shower pan", "shower base"),
    49: ("sink", "lavatory", "vanity", "faucet", "tap"),
    50: ("WC", "loo", "lavatory", "commode"),
    191: ("toilet paper holder",),
    194: ("towel warmer", "heated towel rail"),
    164: ("medicine cabinet", "bathroom cabinet"),
    # Living and dining
    28: ("easy chair",),
    29: ("couch", "loveseat", "settee"),
    30: ("couch", "settee"),
    31: ("couch", "settee"),
    38: ("cocktail table",),
    138: ("end table",),
    79: ("bookshelf", "bookshelves"),
    267: ("carpet", "mat"),
    45: ("billiard table", "snooker table"),
    105: ("drum kit", "drums"),
    # Construction, doors and windows
    130: ("outlet", "receptacle", "power point", "plug"),
    131: ("ethernet", "data outlet", "jack"),
    52: ("heater",),
    153: ("hearth", "mantel", "chimney"),
    65: ("stairs", "stairway"),
    149: ("stairs", "stairway"),
    162: ("handrail", "railing"),
    143: ("railing", "handrail"),
    246: ("overhead door",),
    287: ("shade", "window shade", "slats"),
    # Office, appliances and lighting
    27: ("trash can", "garbage can", "wastebasket", "dustbin"),
    89: ("notebook",),
    62: ("PC", "tower"),
    66: ("copy machine",),
    201: ("till",),
    270: ("TV",),
    150: ("TV",),
    87: ("stereo",),
    86: ("turntable",),
    88: ("VCR", "DVD player"),
    104: ("standard lamp",),
    107: ("pendant light", "chandelier"),
    167: ("sconce",),
    168: ("sconce",),
    189: ("sconce",),
    190: ("sconce",),
    # Garden and accessories
    25: ("umbrella", "patio umbrella", "sunshade"),
    166: ("grill", "BBQ"),
    142: ("patio", "boardwalk"),
    70: ("automobile",),
    286: ("sedan", "automobile"),
    73: ("airplane", "aircraft"),
    74: ("coat rack", "hat stand"),
    152: ("houseplant",),
    68: ("shrub", "bush"),
    96: ("cup",),
}

LISTED = [entry for entries in PAGES.values() for entry in entries]
BY_ID = {entry.id: entry for entry in LISTED + UNLISTED if entry.id}


def appearance(color, transparency=0, picture=""):
    stored = "0x" + (color[5:7] + color[3:5] + color[1:3]).upper()
    texture = "{$BT}/" + picture if picture else ""
    return f"{texture}||0|0|0|0|-1|0|0|0|0|0|0|{stored}|0xFFFFFF|0xFFFFFF|0x000000|0xEFDEDEDE|0|{transparency}|0|"


def part_keys(entry, page):
    extra = dict(entry.keys)
    transparency = extra.pop("transparency", 0)
    picture = extra.pop("picture", "")
    keys = {"Type": extra.pop("Type"), "Caption": entry.name, "LibObjID": entry.id, "Library": page,
            **dict(zip(("Width", "Height", "ZHeight"), entry.size)), "PosZ": entry.above}
    if entry.fill:
        keys["AppearFill"] = appearance(entry.fill, transparency, picture)
    if entry.front:
        keys.update(FrontColorEnable=1, AppearFront=appearance(entry.front))
    return {key: value for key, value in keys.items() if value} | extra


def sections():
    words = {f"SearchWords{id}": "|".join(SEARCH_WORDS[id]) for id in sorted(SEARCH_WORDS)}
    yield "LibSetup", {"FileVersion": FILE_VERSION, "Encoding": "utf-8", "LibName": "Vintora", "LibVersion": 100,
                       **words}
    entries = [(entry, page) for page, entries in PAGES.items() for entry in entries]
    for index, (entry, page) in enumerate(entries):
        keys = part_keys(entry, page)
        if has_icon(entry):
            keys["Lib3DImgIdx"] = index + 1
        cell_count = 9 if keys["Type"] == "Table" else 0
        yield f"Part{index}", keys | ({"SubPartCount": cell_count} if cell_count else {})
        for cell in range(cell_count):
            yield f"Part{index}.{cell + 1}", TABLE_CELL


def has_icon(entry):
    """The plan symbol says more about a plain shape, and about the way that a door or window opens."""
    return entry.id in FRAMED or (entry.id not in (0, LAMP_SYMBOL, LABEL) and "Doorframe" not in entry.keys)


if __name__ == "__main__":
    for id, words in SEARCH_WORDS.items():
        assert id in BY_ID and BY_ID[id] in LISTED, f"search words for object {id}, which is not listed"
        assert not [word for word in words if word.lower() in BY_ID[id].name.lower()], f"object {id} has that name"
    FILE.write_text("\n".join(f"[{name}]\n" + "".join(f"{key}={value}\n" for key, value in keys.items())
                              for name, keys in sections()), encoding="utf-8")
