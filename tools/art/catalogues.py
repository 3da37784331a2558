"""Catalogues, colour tables, suits, parachute pools and configuration defaults, built from
the same item tables as the art so that every key has its pictures."""
import os
from collections import OrderedDict

import album
import body
import character
import hair
import scenes
import tinting
from svgkit import E, R, Doc, flat, hex_to_rgb

# catalogue name -> (sprite-library category, keys, icon crop box on the character canvas)
FACE_BOX = (262, 300, 500, 420)
CATALOGUE_PARTS = [
    ("HairItems", "hairFront0", (130, 130, 764, 764)),
    ("EyebrowItems", "eyebrow", (398, 326, 228, 228)),
    ("EyeItems", "eye", (330, 430, 364, 200)),
    ("MouthItems", "mouth", (432, 556, 160, 120)),
    ("BlushItems", "blush", (330, 540, 364, 130)),
    ("BodyItems", "body", (230, 230, 564, 600)),
    ("VestItems", "vest", (300, 700, 424, 340)),
    ("DownClothesItems", "downClothes", (290, 900, 444, 470)),
    ("CoatItems", "upClothes", (280, 700, 464, 620)),
    ("DressItems", "upClothes", (260, 700, 504, 660)),
    ("SockItems", "sock", (370, 1040, 284, 390)),
    ("ShoeItems", "shoe", (370, 1200, 284, 240)),
    ("HeadgearItems", "headgear", (190, -20, 644, 460)),
    ("EarringsItems", "earrings", (216, 520, 120, 140)),
    ("FaceAccessoriesItems", "faceAccessories", (300, 440, 424, 260)),
    ("NecklaceItems", "necklace", (420, 690, 184, 140)),
    ("BagsItems", "bags", (250, 730, 520, 440)),
    ("WingsItems", "backOrnament", (80, 560, 864, 560)),
    ("GlassesItems", "glasses", (250, 440, 524, 180)),
    ("LegAccessoriesItems", "legAccessories", (400, 1060, 224, 320)),
]
CREATOR_CATALOGUES = [name for name, _, _ in CATALOGUE_PARTS]
MAIN_CATALOGUES = ["BackgroundItems", "BianKuangItems", "StickerItems", "TextBoxItems"]

# The list picture of a pair of eyebrows draws them this much nearer each other than on the
# face, so the pair fills its square tile instead of lying as two dashes across it.
EYEBROW_ICON_INSET = 34

# A new character's labels: never advert-locked.
DEFAULT_KEYS = {"HairItems": "clothes1", "EyebrowItems": "clothes2", "EyeItems": "clothes1", "MouthItems": "clothes1",
                "BlushItems": "clothes1", "BodyItems": "clothes2"}


def layer_table():
    table = {}
    for cat, label, fn in character.layers():
        table[(cat, label)] = fn
    return table


def keys_of(name, category):
    labels = sorted({label for (cat, label) in LAYERS if cat == category}, key=lambda k: int(k[7:]))
    if name == "CoatItems":
        labels = [k for k in labels if not character.is_dress_label(k)]
    elif name == "DressItems":
        labels = [k for k in labels if character.is_dress_label(k)]
    return labels


LAYERS = layer_table()


def locked(name, index, key, count):
    """About one item in three is advert-locked (never a new character's default)."""
    if DEFAULT_KEYS.get(name) == key:
        return False
    return index % 3 == 2


def event_name(name, key):
    return "Select_%s_%s" % (name[:-len("Items")], key)


def icon_path(name, key, colour=None):
    if colour is None:
        return "icons/%s/%s.svg" % (name, key)
    return "icons/%s/%s_%d.svg" % (name, key, colour)


# Items much smaller than their catalogue's crop get their own.
ICON_BOX = {
    ("HeadgearItems", "clothes1"): (370, 90, 284, 190),
    ("HeadgearItems", "clothes3"): (310, 120, 500, 220),
    ("HeadgearItems", "clothes4"): (330, 100, 364, 230),
    ("EarringsItems", "clothes1"): (236, 520, 80, 80),
    ("BagsItems", "clothes1"): (340, 730, 290, 400),
    ("BagsItems", "clothes2"): (250, 960, 176, 210),
    ("BagsItems", "clothes3"): (598, 960, 176, 210),
    ("BagsItems", "clothes4"): (330, 730, 300, 400),
    ("BagsItems", "clothes5"): (250, 960, 176, 210),
    ("BagsItems", "clothes6"): (330, 730, 300, 400),
    ("BagsItems", "clothes7"): (598, 960, 176, 210),
    ("LegAccessoriesItems", "clothes1"): (410, 1040, 110, 110),
    ("LegAccessoriesItems", "clothes2"): (500, 1160, 124, 110),
    ("LegAccessoriesItems", "clothes3"): (400, 1230, 224, 140),
    ("LegAccessoriesItems", "clothes4"): (400, 1300, 224, 90),
    ("LegAccessoriesItems", "clothes5"): (400, 1170, 224, 150),
    ("LegAccessoriesItems", "clothes6"): (400, 1070, 224, 100),
    ("LegAccessoriesItems", "clothes7"): (400, 1300, 224, 90),
}


# List pictures of the later items are cut around the item itself: measured once with
# `generate.py --measure-icons` (needs rsvg-convert) and kept in icon_boxes.json.
ICON_BOXES_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "icon_boxes.json")
MEASURED = ("VestItems", "DownClothesItems", "CoatItems", "DressItems", "SockItems", "ShoeItems", "HeadgearItems",
            "EarringsItems", "NecklaceItems", "BagsItems", "WingsItems", "GlassesItems",
            "LegAccessoriesItems")
FIRST_ITEMS = {"VestItems": 8}  # items each catalogue had before the later ones (7 elsewhere)


def is_later_item(name, key):
    n = int(key[7:])
    if name == "CoatItems":
        return n >= character.MORE_COATS_FROM
    if name == "DressItems":
        return n >= character.MORE_DRESSES_FROM
    return n > FIRST_ITEMS.get(name, 7)


def load_measured():
    import json
    try:
        with open(ICON_BOXES_FILE, encoding="utf-8") as f:
            return {tuple(k.split("/")): tuple(v) for k, v in json.load(f).items()}
    except FileNotFoundError:
        return {}


MEASURED_BOX = load_measured()


def framed(bounds, least=120, margin=0.1):
    x, y, w, h = bounds
    side = max(w, h, least) * (1 + 2 * margin)
    return [round(x + w / 2 - side / 2), round(y + h / 2 - side / 2), round(side), round(side)]


def measure_icons():
    """Rewrites icon_boxes.json with the bounds of every later item's list drawing."""
    import json
    import measure
    out = {}
    for rel, fn, _, name, key in _icon_sources():
        if name in MEASURED and is_later_item(name, key):
            doc = Doc(*character.CANVAS)
            found = measure.bounds(doc.render(fn(doc)), character.CANVAS)
            if found:
                out["%s/%s" % (name, key)] = framed(found)
    with open(ICON_BOXES_FILE, "w", encoding="utf-8", newline="\n") as f:
        f.write("{\n" + ",\n".join("  %s: %s" % (json.dumps(k), json.dumps(out[k])) for k in sorted(out)) + "\n}\n")
    return len(out)


def res(rel):
    """Resource path of a baked picture: "icons/EyeItems/clothes1.svg" -> "art/icons/EyeItems/clothes1"."""
    assert rel.endswith(".svg")
    return "art/" + rel[:-len(".svg")]


def face_icon(fn, box):
    """A face part on a patch of the plain head. The patch is the head inside a rounded square
    that fits the picture, outlined all round, so no straight cut of the head shows where the
    picture ends (in the list tile or on its own in the "Unlocked!" panel)."""
    x, y, w, h = box
    side = max(w, h) * 0.96
    cx, cy = x + w / 2, y + h / 2
    patch = R(cx - side / 2, cy - side / 2, side, side, side * 0.24)

    def draw(d):
        in_patch, in_head = d.uid("c"), d.uid("c")
        d.defs.append('<clipPath id="%s">%s</clipPath>' % (in_patch, patch))
        d.defs.append('<clipPath id="%s">%s</clipPath>' % (in_head, E(*body.HEAD)))
        edge = flat(patch, "none")
        return ('<g clip-path="url(#%s)">%s</g><g clip-path="url(#%s)">%s</g>' % (in_patch, body.face_base(d), in_head,
                                                                                 edge) + fn(d))

    return draw


# The margin of a list picture (256 pixels) around its crop box; a pair of eyebrows, wide and
# thin, keeps less of it so that it fills its tile.
ICON_PAD = {"EyebrowItems": 6}


def icon_drawings():
    """Yields (path under assets/art, draw(doc), crop box, margin) for every creator item picture."""
    for rel, fn, box, name, key in _icon_sources():
        yield rel, fn, ICON_BOX.get((name, key), MEASURED_BOX.get((name, key), box)), ICON_PAD.get(name, 20)


def _icon_sources():
    for name, category, box in CATALOGUE_PARTS:
        for key in keys_of(name, category):
            if name == "HairItems":
                for ci in range(len(hair.HAIR_COLORS)):
                    front = LAYERS[("hairFront%d" % ci, key)]
                    back = LAYERS[("hairBack%d" % ci, key)]
                    yield icon_path(name, key, ci), (lambda f, b: lambda d: b(d) + body.face_base(d) + body.eyes(
                        d, "#8a5a44", "round") + body.mouth(d, "smile") + f(d))(front, back), box, name, key
                continue
            fn = LAYERS[(category, key)]
            if name in ("DressItems", "CoatItems") and ("upClothesBack", key) in LAYERS:
                fn = (lambda f, b: lambda d: b(d) + f(d))(fn, LAYERS[("upClothesBack", key)])
            if name == "EyebrowItems":
                fn = (lambda s: lambda d: body.eyebrows(d, s, inset=EYEBROW_ICON_INSET))(body.EYEBROW_STYLES[key][0])
            if name == "BodyItems":
                tone = body.tone_hex(dict(body.BODY_TONES)[key])
                fn = (lambda t: lambda d: body.body(d, t))(tone)
            if name in ("EyeItems", "MouthItems", "BlushItems", "FaceAccessoriesItems"):
                fn = face_icon(fn, box)
            yield icon_path(name, key), fn, box, name, key


def item(sprites, key, lock, event):
    return OrderedDict([("offset", [0, 0]), ("scale", [1, 1, 1]), ("sprites", sprites), ("key", key), ("weight", 1),
                        ("adsLock", lock), ("eventName", event)])


def rgba(values):
    return [round(v, 4) for v in values]


def hex_rgba(c, a=1.0):
    return [round(v / 255.0, 4) for v in hex_to_rgb(c)] + [a]


def creator_catalogues():
    out = []
    for name, category, _ in CATALOGUE_PARTS:
        keys = keys_of(name, category)
        objects = []
        for i, key in enumerate(keys):
            if name == "HairItems":
                sprites = [res(icon_path(name, key, ci)) for ci in range(len(hair.HAIR_COLORS))]
            else:
                sprites = [res(icon_path(name, key))]
            objects.append(item(sprites, key, locked(name, i, key, len(keys)), event_name(name, key)))
        out.append((name, objects))
    return out


def main_catalogues():
    bgs = [item([res("icons/BackgroundItems/%s.svg" % k), res("backgrounds/%s.svg" % k), res("backgrounds/%s.svg" % k)],
                k, i % 3 == 2,
                "")
           for i, (k, _) in enumerate(album.BACKGROUNDS)]
    frames = [item([res("icons/BianKuangItems/%s.svg" % k), res("frames/%s.svg" % k), res("frames/%s.svg" % k)], k,
                   i % 3 == 2, "")
              for i, (k, _) in enumerate(album.FRAMES)]
    stickers = [item([res("stickers/%s.svg" % k)], k, i % 3 == 2, "") for i, (k, _) in enumerate(album.STICKERS)]
    boxes = [item([res("icons/TextBoxItems/%s.svg" % k)], k, False, "") for k, _ in album.TEXTBOXES]
    return [("BackgroundItems", bgs), ("BianKuangItems", frames), ("StickerItems", stickers), ("TextBoxItems", boxes)]


TWIN_OF = {tinting.twin_category(cat): cat for cat in tinting.TINTABLE}


def sprite_library():
    cats = OrderedDict()
    for cat in sorted(character.SORTING, key=lambda c: (character.SORTING[c], c)):
        labels = OrderedDict([("clothes0", character.layer_resource(cat, "clothes0"))])
        drawn = TWIN_OF.get(cat, cat)  # a recolourable twin holds the labels of its layer
        for key in sorted((lab for (c, lab) in LAYERS if c == drawn), key=lambda k: int(k[7:])):
            labels[key] = character.layer_resource(cat, key)
        cats[cat] = OrderedDict([("sortingOrder", character.SORTING[cat]), ("labels", labels)])
    return OrderedDict([
        ("canvas", list(character.BAKED_SIZE)),
        ("pivot", [0.5, 0.5]),
        ("hairColors", len(hair.HAIR_COLORS)),
        ("categories", cats),
    ])


def keyed_assets():
    out = OrderedDict()
    for k, _ in album.BACKGROUNDS:
        out[k] = OrderedDict([("kind", "background"), ("sprite", res("backgrounds/%s.svg" % k))])
    out["biankuang_0"] = OrderedDict([("kind", "frame"), ("sprite", res("frames/biankuang_0.svg"))])
    for k, _ in album.FRAMES:
        out[k] = OrderedDict([("kind", "frame"), ("sprite", res("frames/%s.svg" % k))])
    for k, _ in album.STICKERS:
        out[k] = OrderedDict([("kind", "sticker"), ("sprite", res("stickers/%s.svg" % k))])
    for k, _ in album.TEXTBOXES:
        b = scenes.TEXTBOX_BORDER
        out[k] = OrderedDict([("kind", "textbox"), ("sprite", res("textboxes/%s.svg" % k)), ("border", [b, b, b, b])])
    return out


def body_colors():
    return OrderedDict((key, rgba(c)) for key, c in body.BODY_TONES)


EYEBROW_SWATCHES = ["#000000", "#3b2a26", "#6b4a3a", "#9c6b4e", "#d9a865", "#f2d69b", "#ff8fb1", "#a98ce0",
                    "#6fb6e8", "#8a8a8a"]
# Text colours that read on the text boxes they colour (white and mint): each at least 4.5:1.
TEXTBOX_COLORS = ["#4a2c4f", "#b0244e", "#a94a0a", "#7a5c00", "#1e7a52", "#1f5fa8", "#5b3fb0", "#22304a"]


def suit(name, always, hair_value, labels, brow, body_key, pieces):
    clothes = OrderedDict([("SetHair", hair_value)])
    for k, v in labels:
        clothes[k] = v
    clothes["SetBody"] = body_key
    colors = OrderedDict([("SetEyebrowColor", hex_rgba(brow)), ("SetHandColor", rgba(dict(body.BODY_TONES)[body_key]))])
    return OrderedDict([("suitName", name), ("alwaysAvailable", always), ("clothesDic", clothes), ("colorDic", colors),
                        ("pieces", pieces), ("clip", "")])


def face(eyebrow, eye, mouth, blush):
    return [("SetEyebrow", eyebrow), ("SetEye", eye), ("SetMouth", mouth), ("SetBlush", blush)]


def wear(**slots):
    order = ["SetVest", "SetUpClothes", "SetDownClothes", "SetSock", "SetShoe", "SetHeadgear", "SetEarrings",
             "SetFaceAccessories", "SetNecklace", "SetBags", "SetBackOrnament", "SetGlasses"]
    return [(k, slots.get(k[3:], "clothes0")) for k in order]


def suits():
    i = lambda *a: res(icon_path(*a))
    return [
        suit("SweetStrawberry", True, "clothes3|3", face("clothes2", "clothes2", "clothes2", "clothes3") + wear(
            UpClothes="clothes11", Sock="clothes2", Shoe="clothes1", Headgear="clothes4", Earrings="clothes5",
            Necklace="clothes2", Bags="clothes4"), "#6b4a3a", "clothes1",
            [i("HairItems", "clothes3", 3), i("DressItems", "clothes11"), i("HeadgearItems", "clothes4"),
             i("SockItems", "clothes2"), i("ShoeItems", "clothes1"), i("BagsItems", "clothes4")]),
        suit("SchoolDay", True, "clothes1|0", face("clothes2", "clothes1", "clothes1", "clothes1") + wear(
            Vest="clothes2", DownClothes="clothes5", Sock="clothes2", Shoe="clothes2", Bags="clothes6",
            Glasses="clothes1"), "#3b2a26", "clothes3",
            [i("HairItems", "clothes1", 0), i("VestItems", "clothes2"), i("DownClothesItems", "clothes5"),
             i("SockItems", "clothes2"), i("ShoeItems", "clothes2"), i("BagsItems", "clothes6")]),
        suit("StarryNight", False, "clothes8|4", face("clothes1", "clothes4", "clothes3", "clothes6") + wear(
            UpClothes="clothes13", Sock="clothes3", Shoe="clothes6", Headgear="clothes6", Earrings="clothes7",
            Necklace="clothes4", BackOrnament="clothes3"), "#a98ce0", "clothes7",
            [i("HairItems", "clothes8", 4), i("DressItems", "clothes13"), i("HeadgearItems", "clothes6"),
             i("WingsItems", "clothes3"), i("EarringsItems", "clothes7"), i("NecklaceItems", "clothes4")]),
        suit("FairyGarden", False, "clothes5|2", face("clothes7", "clothes7", "clothes2", "clothes4") + wear(
            UpClothes="clothes12", Sock="clothes1", Shoe="clothes4", Headgear="clothes5", Necklace="clothes6",
            BackOrnament="clothes4", FaceAccessories="clothes1"), "#9c6b4e", "clothes4",
            [i("HairItems", "clothes5", 2), i("DressItems", "clothes12"), i("HeadgearItems", "clothes5"),
             i("WingsItems", "clothes4"), i("ShoeItems", "clothes4"), i("NecklaceItems", "clothes6")]),
        suit("WinterCozy", False, "clothes6|0", face("clothes2", "clothes6", "clothes4", "clothes2") + wear(
            Vest="clothes8", UpClothes="clothes6", DownClothes="clothes3", Sock="clothes4", Shoe="clothes3",
            Headgear="clothes3", Bags="clothes5"), "#3b2a26", "clothes5",
            [i("HairItems", "clothes6", 0), i("CoatItems", "clothes6"), i("VestItems", "clothes8"),
             i("DownClothesItems", "clothes3"), i("ShoeItems", "clothes3"), i("HeadgearItems", "clothes3")]),
        suit("RoyalPrincess", False, "clothes2|2", face("clothes7", "clothes2", "clothes7", "clothes1") + wear(
            UpClothes="clothes10", Shoe="clothes4", Headgear="clothes1", Earrings="clothes1", Necklace="clothes1",
            BackOrnament="clothes1"), "#d9a865", "clothes2",
            [i("HairItems", "clothes2", 2), i("DressItems", "clothes10"), i("HeadgearItems", "clothes1"),
             i("WingsItems", "clothes1"), i("EarringsItems", "clothes1"), i("NecklaceItems", "clothes1")]),
    ] + more_suits()


def more_suits():
    i = lambda *a: res(icon_path(*a))
    return [
        suit("CityLights", True, "clothes13|1", face("clothes9", "clothes9", "clothes8", "clothes2") + wear(
            Vest="clothes19", UpClothes="clothes22", DownClothes="clothes12", Sock="clothes13", Shoe="clothes16",
            Earrings="clothes9", Bags="clothes10", Glasses="clothes9"), "#3b2a26", "clothes10",
            [i("HairItems", "clothes13", 1), i("CoatItems", "clothes22"), i("DownClothesItems", "clothes12"),
             i("ShoeItems", "clothes16"), i("BagsItems", "clothes10"), i("GlassesItems", "clothes9")]),
        suit("BeachDay", False, "clothes20|5", face("clothes2", "clothes11", "clothes9", "clothes9") + wear(
            Vest="clothes16", DownClothes="clothes17", Shoe="clothes19", Headgear="clothes9", Earrings="clothes19",
            Necklace="clothes17", Bags="clothes12", Glasses="clothes10"), "#6b4a3a", "clothes9",
            [i("HairItems", "clothes20", 5), i("VestItems", "clothes16"), i("DownClothesItems", "clothes17"),
             i("HeadgearItems", "clothes9"), i("ShoeItems", "clothes19"), i("BagsItems", "clothes12")]),
        suit("SportyStar", True, "clothes13|6", face("clothes5", "clothes12", "clothes10", "clothes10") + wear(
            Vest="clothes17", DownClothes="clothes20", Sock="clothes22", Shoe="clothes8", Headgear="clothes8",
            Bags="clothes8"), "#3b2a26", "clothes11",
            [i("HairItems", "clothes13", 6), i("VestItems", "clothes17"), i("DownClothesItems", "clothes20"),
             i("SockItems", "clothes22"), i("ShoeItems", "clothes8"), i("HeadgearItems", "clothes8")]),
        suit("TeaParty", False, "clothes16|3", face("clothes2", "clothes11", "clothes9", "clothes8") + wear(
            UpClothes="clothes40", Sock="clothes12", Shoe="clothes10", Headgear="clothes12", Earrings="clothes8",
            Necklace="clothes20", Bags="clothes9"), "#9c6b4e", "clothes8",
            [i("HairItems", "clothes16", 3), i("DressItems", "clothes40"), i("HeadgearItems", "clothes12"),
             i("NecklaceItems", "clothes20"), i("ShoeItems", "clothes10"), i("EarringsItems", "clothes8")]),
        suit("SpaceCadet", False, "clothes19|4", face("clothes10", "clothes14", "clothes12", "clothes9") + wear(
            Vest="clothes13", UpClothes="clothes26", DownClothes="clothes13", Shoe="clothes24", Headgear="clothes19",
            Earrings="clothes19", BackOrnament="clothes20", Glasses="clothes13"), "#a98ce0", "clothes12",
            [i("HairItems", "clothes19", 4), i("CoatItems", "clothes26"), i("DownClothesItems", "clothes13"),
             i("ShoeItems", "clothes24"), i("WingsItems", "clothes20"), i("GlassesItems", "clothes13")]),
        suit("AutumnWalk", False, "clothes9|0", face("clothes8", "clothes15", "clothes14", "clothes5") + wear(
            Vest="clothes20", UpClothes="clothes27", DownClothes="clothes10", Sock="clothes8", Shoe="clothes15",
            Headgear="clothes14", Bags="clothes13"), "#3b2a26", "clothes4",
            [i("HairItems", "clothes9", 0), i("CoatItems", "clothes27"), i("VestItems", "clothes20"),
             i("DownClothesItems", "clothes10"), i("ShoeItems", "clothes15"), i("BagsItems", "clothes13")]),
        suit("MermaidLagoon", False, "clothes20|7", face("clothes7", "clothes13", "clothes16", "clothes9") + wear(
            UpClothes="clothes34", Shoe="clothes19", Headgear="clothes13", Earrings="clothes15", Necklace="clothes17",
            FaceAccessories="clothes11", BackOrnament="clothes9"), "#6fb6e8", "clothes6",
            [i("HairItems", "clothes20", 7), i("DressItems", "clothes34"), i("HeadgearItems", "clothes13"),
             i("NecklaceItems", "clothes17"), i("WingsItems", "clothes9"), i("EarringsItems", "clothes15")]),
        suit("RainyDay", True, "clothes17|2", face("clothes4", "clothes13", "clothes11", "clothes1") + wear(
            Vest="clothes12", UpClothes="clothes17", DownClothes="clothes8", Sock="clothes9", Shoe="clothes14",
            Bags="clothes18"), "#6b4a3a", "clothes3",
            [i("HairItems", "clothes17", 2), i("CoatItems", "clothes17"), i("VestItems", "clothes12"),
             i("DownClothesItems", "clothes8"), i("ShoeItems", "clothes14"), i("BagsItems", "clothes18")]),
        suit("BalletRecital", False, "clothes10|3", face("clothes7", "clothes11", "clothes9", "clothes9") + wear(
            UpClothes="clothes43", Sock="clothes12", Shoe="clothes11", Headgear="clothes13", Earrings="clothes8",
            Necklace="clothes11", BackOrnament="clothes12"), "#d9a865", "clothes1",
            [i("HairItems", "clothes10", 3), i("DressItems", "clothes43"), i("HeadgearItems", "clothes13"),
             i("ShoeItems", "clothes11"), i("NecklaceItems", "clothes11"), i("WingsItems", "clothes12")]),
        suit("LuckyRed", False, "clothes12|1", face("clothes10", "clothes9", "clothes16", "clothes2") + wear(
            UpClothes="clothes39", Shoe="clothes22", Headgear="clothes15", Earrings="clothes10", Necklace="clothes16",
            Bags="clothes19"), "#3b2a26", "clothes2",
            [i("HairItems", "clothes12", 1), i("DressItems", "clothes39"), i("HeadgearItems", "clothes15"),
             i("EarringsItems", "clothes10"), i("ShoeItems", "clothes22"), i("BagsItems", "clothes19")]),
    ]


PARACHUTE = OrderedDict([
    ("m_parachuteLargeItem", ["DressItems", "CoatItems", "HeadgearItems", "WingsItems", "VestItems", "DownClothesItems"]),
    ("m_parachuteSmallItem", ["EarringsItems", "NecklaceItems", "FaceAccessoriesItems", "BagsItems", "SockItems",
                              "ShoeItems", "EyeItems", "MouthItems"]),
])

# Remote-configuration defaults (every value is text; the readers convert).
DEFAULT_CONFIG = OrderedDict([
    ("splashSources", "AppLovin"),
    ("bannerSources", "AppLovin"),
    ("interstitialSources", "AppLovin"),
    ("rewardedVideoSources", "AppLovin"),
    ("rewardedVideo2Sources", "AppLovin"),
    ("nativeSources", "AppLovin"),
    ("interstitialSourcesPolling", "false"),
    ("rewardedVideoSourcesPolling", "false"),
    ("NewGamePanelVersion", "0"),
    ("showNewGameHint", "false"),
    ("NGShowTexture0", ""), ("NGButtonTexture0", ""), ("NGToggleTexture0", ""), ("NGUrl0", ""), ("NGItemName0", ""),
    ("NGShowTexture1", ""), ("NGButtonTexture1", ""), ("NGToggleTexture1", ""), ("NGUrl1", ""), ("NGItemName1", ""),
    ("NGShowTexture2", ""), ("NGButtonTexture2", ""), ("NGToggleTexture2", ""), ("NGUrl2", ""), ("NGItemName2", ""),
    ("NGLinkUrl", ""),
    ("NGRecommend0", "false"),
    ("NGRecommend1", "false"),
])

# Identifiers and addresses the game would otherwise carry in its code. Empty unit ids
# mean "no such advert unit"; the ad layer logs and skips them. The SDK key is the account
# key of the ad network; the simulated network only needs one to be set.
APP_SETTINGS = OrderedDict([
    ("adSdkKey", "tinselle-simulated-network"),
    ("adAppId", ""),
    ("bannerUnitId", ""),
    ("interstitialUnitId", "tinselle-interstitial"),
    ("rewardedVideoUnitId", "tinselle-rewarded"),
    ("rewardedVideo2UnitId", "tinselle-rewarded-parachute"),
    ("attributionAppToken", ""),
    ("contentServerUrl", "https://content.tinselle.example"),
    ("newGamePanelPath", "/dressup/Tinselle/AssetBundle/Android/newgamepanel"),
    # Public half of the key the cross-promotion bundles are signed with (the private half
    # stays with whoever publishes them).
    ("newGamePanelPublicKey", "6e6d2d36c822e9b5bbe896a474b1a3db9e554d41333a1b7213e5a44590442ac1"),
    ("moreGamesUrl", "https://play.google.com/store/apps/details?id=com.nimbra.cakeshop"),
    ("storeUrl", "https://play.google.com"),
    ("termsOfServiceUrl", "https://tinselle.example/terms"),
    ("privacyPolicyUrl", "https://tinselle.example/privacy"),
    ("remoteConfigUrl", ""),
])


def catalogue_doc(name, objects):
    return OrderedDict([("name", name), ("objects", objects)])


def tables():
    for name, objects in creator_catalogues() + main_catalogues():
        yield "catalogues/%s.json" % name, catalogue_doc(name, objects)
    yield "catalogues/Catalogues.json", OrderedDict([("peopleItems", CREATOR_CATALOGUES), ("mainPanelItems", MAIN_CATALOGUES)])
    yield "catalogues/SpriteLibrary.json", sprite_library()
    yield "catalogues/KeyedAssets.json", keyed_assets()
    yield "catalogues/Suits.json", OrderedDict([("suits", suits())])
    yield "catalogues/Parachute.json", PARACHUTE
    yield "config/BodyColors.json", body_colors()
    yield "config/EyebrowColors.json", OrderedDict([("colors", [hex_rgba(c) for c in EYEBROW_SWATCHES])])
    yield "config/HairColors.json", OrderedDict([("colors", [
        OrderedDict([("index", i), ("name", n), ("swatch", hex_rgba(c))]) for i, (n, c) in enumerate(hair.HAIR_COLORS)])])
    yield "config/TextBoxColors.json", OrderedDict([("colors", [
        OrderedDict([("id", i), ("color", hex_rgba(c))]) for i, c in enumerate(TEXTBOX_COLORS)])])
    yield "config/DefaultConfig.json", DEFAULT_CONFIG
    yield "config/AppSettings.json", APP_SETTINGS


# ------------------------------------------------------------------ previews (for looking, not shipped)
PREVIEW_OUTFITS = {
    "default": {},
    "strawberry": "SweetStrawberry", "school": "SchoolDay", "starry": "StarryNight", "fairy": "FairyGarden",
    "winter": "WinterCozy", "princess": "RoyalPrincess",
}
SLOT_CATEGORY = {"SetVest": "vest", "SetUpClothes": "upClothes", "SetDownClothes": "downClothes", "SetSock": "sock",
                 "SetShoe": "shoe", "SetHeadgear": "headgear", "SetEarrings": "earrings",
                 "SetFaceAccessories": "faceAccessories", "SetNecklace": "necklace", "SetBags": "bags",
                 "SetBackOrnament": "backOrnament", "SetGlasses": "glasses", "SetEyebrow": "eyebrow", "SetEye": "eye",
                 "SetMouth": "mouth", "SetBlush": "blush", "SetBody": "body"}


def compose(labels, hair_label, hair_index, hand, brow, art_dir, bake_dir):
    """A preview that stacks the layers the way the game's sorting orders do, with the hands
    and eyebrows tinted by multiplication as the sprite renderer does. Needs rsvg-convert."""
    import base64
    import subprocess
    parts = []
    picks = dict(labels)
    picks["hairFront%d" % hair_index] = hair_label
    picks["hairBack%d" % hair_index] = hair_label
    picks.setdefault("hand", "clothes1")
    picks.setdefault("eyeshadow", "clothes1")
    if "upClothes" in picks:
        picks["upClothesBack"] = picks["upClothes"]
    for cat, label in picks.items():
        src = os.path.join(art_dir, character.layer_file(cat, label))
        if label == "clothes0" or not os.path.exists(src):
            continue
        png = os.path.join(bake_dir, "%s_%s.png" % (cat, label))
        if not os.path.exists(png):
            subprocess.run(["rsvg-convert", "-w", "512", src, "-o", png], check=True)
        with open(png, "rb") as f:
            data = base64.b64encode(f.read()).decode()
        filt = ' filter="url(#hand)"' if cat == "hand" else (' filter="url(#brow)"' if cat == "eyebrow" else "")
        parts.append((character.SORTING[cat], '<image width="1024" height="1536" xlink:href="data:image/png;base64,%s"%s/>'
                       % (data, filt)))
    parts.sort(key=lambda p: p[0])
    m = lambda c, fid: ('<filter id="%s" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
                        'values="%s 0 0 0 0 0 %s 0 0 0 0 0 %s 0 0 0 0 0 1 0"/></filter>' % (fid, c[0], c[1], c[2]))
    doc = Doc(1024, 1536)
    doc.defs.append(m(hand, "hand"))
    doc.defs.append(m(brow, "brow"))
    return doc.render('<rect width="1024" height="1536" fill="#f6f0fb"/>' + "".join(p for _, p in parts))


def write_previews(folder):
    """Writes one composite SVG per sample outfit into folder (layers baked under folder/layers)."""
    bake = os.path.join(folder, "layers")
    os.makedirs(bake, exist_ok=True)
    art = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "assets", "art")
    base = {"body": "clothes2", "eye": "clothes1", "eyebrow": "clothes2", "mouth": "clothes1", "blush": "clothes1"}
    by_name = {s["suitName"]: s for s in suits()}
    for name, spec in PREVIEW_OUTFITS.items():
        labels = dict(base)
        hair_label, hair_index = "clothes1", 0
        hand, brow = body.BODY_TONES[1][1], (0, 0, 0)
        if spec:
            s = by_name[spec]
            for k, v in s["clothesDic"].items():
                if k == "SetHair":
                    hair_label, idx = v.split("|")
                    hair_index = int(idx)
                elif k in SLOT_CATEGORY:
                    labels[SLOT_CATEGORY[k]] = v
            hand = s["colorDic"]["SetHandColor"]
            brow = s["colorDic"]["SetEyebrowColor"]
        with open(os.path.join(folder, name + ".svg"), "w") as f:
            f.write(compose(labels, hair_label, hair_index, hand, brow, art, bake))
