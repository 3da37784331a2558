"""The character's layers: sprite-library categories, their draw orders and every label's drawing.

A layer is (category, label) -> drawing function on the shared 1024 x 1536 canvas. The
catalogue entries (catalogues.py) point at these files and at the item icons.
"""
import accessories
import body
import clothes
import faces
import garments
import hair
import tinting

CANVAS = (body.W, body.H)
# Layers are drawn in 1024 x 1536 coordinates and baked at half that size: a character
# shows about twenty layers at once, and half size keeps them small in memory.
BAKED_SIZE = (512, 768)


def layer_file(category, label):
    """Source file of a layer under assets/art/."""
    return "character/library/%s/%s.svg" % (category, label)


def layer_resource(category, label):
    """Resource path of a baked layer (what the sprite library loads)."""
    return "art/character/library/%s/%s" % (category, label)

# Sprite-library categories with the sorting order each part is drawn at. The down
# clothes sit at 65 so that the shoes (64 or 66) and the tops (vest part, 64 or 66) can
# be switched behind or in front of them.
SORTING = {
    "backOrnament": 5,
    "upClothesBack": 8,
    **{"hairBack%d" % i: 10 for i in range(len(hair.HAIR_COLORS))},
    "body": 20,
    "sock": 30,
    "legAccessories": 32,
    "blush": 40,
    "eyeshadow": 41,
    "mouth": 42,
    "eye": 43,
    "eyebrow": 44,
    "faceAccessories": 45,
    "tattoo": 46,
    "vest": 64,
    "downClothes": 65,
    "shoe": 66,
    "necklace": 68,
    "upClothes": 70,
    "bags": 74,
    "hand": 76,
    **{"hairFront%d" % i: 80 for i in range(len(hair.HAIR_COLORS))},
    "earrings": 82,
    "glasses": 84,
    "headgear": 90,
}
# The recolourable twins draw where their authored layers do.
SORTING.update({tinting.twin_category(cat): SORTING[cat] for cat in tinting.TINTABLE})

# Coats and dresses share the up-clothes parts, so their labels must not overlap: the first
# seven coats are clothes1-7 and the first seven dresses clothes8-14 (saved characters wear
# those labels); the later coats take clothes15-31 and the later dresses clothes32-48.
FIRST_COATS, FIRST_DRESSES = 7, 7
MORE_COATS_FROM, MORE_DRESSES_FROM = 15, 32


def coat_key(i):
    return "clothes%d" % (i + 1 if i < FIRST_COATS else MORE_COATS_FROM + i - FIRST_COATS)


def dress_key(i):
    return "clothes%d" % (i + 1 + FIRST_COATS if i < FIRST_DRESSES else MORE_DRESSES_FROM + i - FIRST_DRESSES)


def up_clothes():
    """(label, front, back or None, is_dress) for every coat and dress."""
    coats = [(f, b) for _, f, b in clothes.coat_items() + garments.coat_items()]
    dresses = [(f, b) for _, f, b in clothes.dress_items() + garments.dress_items()]
    return ([(coat_key(i), f, b, False) for i, (f, b) in enumerate(coats)] +
            [(dress_key(i), f, b, True) for i, (f, b) in enumerate(dresses)])


def is_dress_label(label):
    n = int(label[7:])
    return FIRST_COATS < n < MORE_COATS_FROM or n >= MORE_DRESSES_FROM


def layers():
    """Yields (category, label, draw(doc) -> svg) for every drawn character sprite."""
    for ci, (_, col) in enumerate(hair.HAIR_COLORS):
        for key, style in hair.HAIR_STYLES:
            yield "hairFront%d" % ci, key, (lambda st, c: lambda d: hair.ear_window(d, st(d, c)[0]))(style, col)
            yield "hairBack%d" % ci, key, (lambda st, c: lambda d: st(d, c)[1])(style, col)
    for key, rgba in body.BODY_TONES:
        yield "body", key, (lambda t: lambda d: body.body(d, t))(body.tone_hex(rgba))
    yield "hand", "clothes1", lambda d: body.hands(d, "#ffffff")
    yield "eyeshadow", "clothes1", body.eyeshadow
    for key, iris, style in body.EYE_STYLES:
        yield "eye", key, (lambda i, s: lambda d: body.eyes(d, i, s))(iris, style)
    for key, style in faces.EYE_STYLES:
        yield "eye", key, (lambda s: lambda d: faces.eyes(d, s))(style)
    for key, (style, _) in body.EYEBROW_STYLES.items():
        yield "eyebrow", key, (lambda s: lambda d: body.eyebrows(d, s))(style)
    for key, style in body.MOUTH_STYLES:
        yield "mouth", key, (lambda s: lambda d: body.mouth(d, s))(style)
    for key, style in faces.MOUTH_STYLES:
        yield "mouth", key, (lambda s: lambda d: faces.mouth(d, s))(style)
    for key, style in body.BLUSH_STYLES:
        yield "blush", key, (lambda s: lambda d: body.blush(d, s))(style)
    for key, front, back, _ in up_clothes():
        yield "upClothes", key, front
        # the back part always shows the same label as the front one, so every label needs a
        # picture there (an empty one when the garment has no back), or the last back would stay
        yield "upClothesBack", key, back or (lambda d: "")
    for cat, first, more in (("vest", clothes, garments), ("downClothes", clothes, garments),
                             ("sock", clothes, garments), ("shoe", clothes, garments),
                             ("headgear", clothes, accessories), ("earrings", clothes, accessories),
                             ("faceAccessories", clothes, accessories), ("necklace", clothes, accessories),
                             ("bags", clothes, accessories), ("backOrnament", clothes, accessories),
                             ("glasses", clothes, accessories), ("legAccessories", clothes, accessories)):
        for key, fn in ITEMS[cat](first) + ITEMS[cat](more):
            yield cat, key, fn


# The item table of each category, the same function name in clothes.py and its second rack.
ITEMS = {
    "vest": lambda m: m.vest_items(), "downClothes": lambda m: m.down_items(), "sock": lambda m: m.sock_items(),
    "shoe": lambda m: m.shoe_items(), "headgear": lambda m: m.headgear_items(),
    "earrings": lambda m: m.earring_items(), "faceAccessories": lambda m: m.face_items(),
    "necklace": lambda m: m.necklace_items(), "bags": lambda m: m.bag_items(),
    "backOrnament": lambda m: m.wing_items(), "glasses": lambda m: m.glasses_items(),
    "legAccessories": lambda m: m.leg_items(),
}
