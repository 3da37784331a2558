"""The character's layers: sprite-library categories, their draw orders and every label's drawing.

A layer is (category, label) -> drawing function on the shared 1024 x 1536 canvas. The
catalogue entries (catalogues.py) point at these files and at the item icons.
"""
import body
import clothes
import hair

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

# Coats and dresses share the up-clothes parts, so their labels must not overlap.
DRESS_KEY_OFFSET = 7


def dress_key(i):
    return "clothes%d" % (i + 1 + DRESS_KEY_OFFSET)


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
    for key, (style, _) in body.EYEBROW_STYLES.items():
        yield "eyebrow", key, (lambda s: lambda d: body.eyebrows(d, s))(style)
    for key, style in body.MOUTH_STYLES:
        yield "mouth", key, (lambda s: lambda d: body.mouth(d, s))(style)
    for key, style in body.BLUSH_STYLES:
        yield "blush", key, (lambda s: lambda d: body.blush(d, s))(style)
    for key, fn in clothes.vest_items():
        yield "vest", key, fn
    for key, fn in clothes.down_items():
        yield "downClothes", key, fn
    for key, front, back in clothes.coat_items():
        yield "upClothes", key, front
        yield "upClothesBack", key, back
    for i, (_, front, back) in enumerate(clothes.dress_items()):
        yield "upClothes", dress_key(i), front
        # the back part always shows the same label as the front one, so every label needs a
        # picture there (an empty one when the dress has no back), or the last back would stay
        yield "upClothesBack", dress_key(i), back or (lambda d: "")
    for cat, items in (("sock", clothes.sock_items()), ("shoe", clothes.shoe_items()),
                       ("headgear", clothes.headgear_items()), ("earrings", clothes.earring_items()),
                       ("faceAccessories", clothes.face_items()), ("necklace", clothes.necklace_items()),
                       ("bags", clothes.bag_items()), ("backOrnament", clothes.wing_items()),
                       ("glasses", clothes.glasses_items()), ("legAccessories", clothes.leg_items())):
        for key, fn in items:
            yield cat, key, fn
