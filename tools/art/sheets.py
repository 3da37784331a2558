"""Contact sheets for looking at the wardrobe: one picture per creator catalogue, every item
worn by the plain character and cut to the catalogue's list crop, with its key beneath, and a
fit sheet that puts every headgear and earring on several hair styles and skin tones. Not
shipped; written by `generate.py --sheets DIR` (needs rsvg-convert)."""
import os
import subprocess

import body
import album
import catalogues
import character
import hair
import tinting
from svgkit import Doc

CELL = 192  # list-tile size
COLUMNS = 8
LABEL = 22
BASE = {"body": "clothes2", "eye": "clothes1", "mouth": "clothes1", "eyebrow": "clothes2", "blush": "clothes1",
        "eyeshadow": "clothes1"}
_serial = [0]


def _layer_svg(fn):
    """A layer drawn with ids of its own, so many layers can share one document."""
    _serial[0] += 1
    doc = Doc(character.CANVAS[0], character.CANVAS[1], "k%d_" % _serial[0])
    drawing = fn(doc)
    defs = doc._used_defs(drawing)
    return ("<defs>%s</defs>" % "".join(defs) if defs else "") + drawing


def _multiplied(svg, rgb):
    """The layer multiplied by a colour, as the sprite renderer tints."""
    fid = "tint%d" % _serial[0]
    r, g, b = (c / 255.0 for c in rgb)
    return ('<filter id="%s" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="%.3f 0 0 0 0 0 %.3f 0 0 0 '
            '0 0 %.3f 0 0 0 0 0 1 0"/></filter><g filter="url(#%s)">%s</g>' % (fid, r, g, b, fid, svg))


def dressed(picks, hair_label="clothes1", hair_index=0, tone=None, tints=None):
    """SVG of the character wearing picks (category -> label), layered by sorting order; tints
    maps a category to the colour its recolourable twin is shown in."""
    tone = tone or body.tone_hex(dict(body.BODY_TONES)[picks.get("body", "clothes2")])
    tints = tints or {}
    layers = []
    for cat, label in picks.items():
        if label == "clothes0" or (cat, label) not in catalogues.LAYERS:
            continue
        svg = _layer_svg(catalogues.LAYERS[(cat, label)])
        if cat in tints:
            svg = _multiplied(tinting.twin(svg), tints[cat])
        if cat == "eyebrow":
            svg = '<g filter="url(#browtint)">%s</g>' % svg
        layers.append((character.SORTING[cat], svg))
    for cat in ("hairFront%d" % hair_index, "hairBack%d" % hair_index):
        if (cat, hair_label) in catalogues.LAYERS:
            layers.append((character.SORTING[cat], _layer_svg(catalogues.LAYERS[(cat, hair_label)])))
    layers.append((character.SORTING["hand"], _layer_svg(lambda d: body.hands(d, tone))))
    if "upClothes" in picks and ("upClothesBack", picks["upClothes"]) in catalogues.LAYERS:
        back = _layer_svg(catalogues.LAYERS[("upClothesBack", picks["upClothes"])])
        if "upClothes" in tints:
            back = _multiplied(tinting.twin(back), tints["upClothes"])
        layers.append((character.SORTING["upClothesBack"], back))
    layers.sort(key=lambda p: p[0])
    return "".join(svg for _, svg in layers)


def cell(x, y, box, content, caption):
    bx, by, bw, bh = box
    return ('<g transform="translate(%d %d)"><rect width="%d" height="%d" rx="18" fill="#fbeef6" stroke="#e2c6dc"/>'
            '<svg x="6" y="6" width="%d" height="%d" viewBox="%s %s %s %s" preserveAspectRatio="xMidYMid meet">%s</svg>'
            '<text x="%d" y="%d" font-family="DejaVu Sans" font-size="15" text-anchor="middle" fill="#4a2c4f">%s</text></g>'
            % (x, y, CELL, CELL + LABEL, CELL - 12, CELL - 12, bx, by, bw, bh, content, x and CELL // 2 or CELL // 2,
               CELL + LABEL - 6, caption))


def sheet(cells, title):
    rows = (len(cells) + COLUMNS - 1) // COLUMNS
    w, h = COLUMNS * (CELL + 8) + 8, rows * (CELL + LABEL + 8) + 48
    out = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" height="%d">' % (w, h),
           '<defs><filter id="browtint" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
           'values="0.23 0 0 0 0 0 0.16 0 0 0 0 0 0.15 0 0 0 0 0 1 0"/></filter></defs>',
           '<rect width="%d" height="%d" fill="#ffffff"/>' % (w, h),
           '<text x="12" y="32" font-family="DejaVu Sans" font-size="24" fill="#4a2c4f">%s</text>' % title]
    for i, (box, content, caption) in enumerate(cells):
        out.append(cell(8 + (i % COLUMNS) * (CELL + 8), 44 + (i // COLUMNS) * (CELL + LABEL + 8), box, content, caption))
    out.append("</svg>\n")
    return "".join(out)


def pad(box, margin=0.12):
    x, y, w, h = box
    side = max(w, h) * (1 + margin)
    return (x + w / 2 - side / 2, y + h / 2 - side / 2, side, side)


TINT_SAMPLES = [(0xe8, 0x50, 0x5b), (0x4a, 0x90, 0xd9), (0x3f, 0xb6, 0x8b), (0xf2, 0xb7, 0x05), (0x8a, 0x6f, 0xd1),
                (0x2f, 0x2a, 0x3e), (0xff, 0x9e, 0xc8), (0xff, 0xff, 0xff)]


def tinted_cells(name, category, box):
    """Every item of a recolourable catalogue in one of eight picked colours."""
    cells = []
    for i, key in enumerate(catalogues.keys_of(name, category)):
        picks = dict(BASE)
        picks[category] = key
        crop = pad(catalogues.ICON_BOX.get((name, key), box))
        cells.append((crop, dressed(picks, tints={category: TINT_SAMPLES[i % len(TINT_SAMPLES)]}), key))
    return cells


def category_cells(name, category, box):
    keys = catalogues.keys_of(name, category)
    cells = []
    for key in keys:
        picks = dict(BASE)
        hair_label, hair_index = "clothes1", 0
        if name == "HairItems":
            hair_label = key
        elif name == "BodyItems":
            picks["body"] = key
        else:
            picks[category] = key
        crop = pad(catalogues.ICON_BOX.get((name, key), box))
        cells.append((crop, dressed(picks, hair_label, hair_index), key))
    if name == "HairItems":  # every colour of one new style
        for ci in range(len(hair.HAIR_COLORS)):
            cells.append((pad(box), dressed(dict(BASE), keys[-1], ci), "%s|%d" % (keys[-1], ci)))
    return cells


FIT_HAIR = ["clothes1", "clothes5", "clothes6", "clothes11", "clothes13", "clothes18"]


def fit_cells(name, category):
    """Each item on several hair styles and skin tones: hats must sit on every head, earrings
    hang from every lobe."""
    cells = []
    tones = [k for k, _ in body.BODY_TONES]
    for i, key in enumerate(catalogues.keys_of(name, category)):
        for j, style in enumerate(FIT_HAIR):
            picks = dict(BASE, body=tones[(i + j) % len(tones)])
            picks[category] = key
            cells.append(((140, -60, 744, 760), dressed(picks, style, (i + j) % len(hair.HAIR_COLORS)), "%s/%s" % (key, style)))
    return cells


def picture_cells(table, size):
    out = []
    for key, fn in table:
        _serial[0] += 1
        doc = Doc(size[0], size[1], "k%d_" % _serial[0])
        drawing = fn(doc)
        defs = doc._used_defs(drawing)
        side = max(size)
        box = ((size[0] - side) / 2, (size[1] - side) / 2, side, side)
        out.append((box, ("<defs>%s</defs>" % "".join(defs) if defs else "") + drawing, key))
    return out


def main_screen_sheets():
    import scenes
    page = (scenes.BW, scenes.BH)
    return [("BackgroundItems", picture_cells(album.BACKGROUNDS, page)), ("BianKuangItems", picture_cells(album.FRAMES, page)),
            ("StickerItems", picture_cells(album.STICKERS, (512, 512))), ("TextBoxItems", picture_cells(album.TEXTBOXES, scenes.TEXTBOX_SIZE))]


def write_sheets(folder):
    os.makedirs(folder, exist_ok=True)
    jobs = [(name, sheet(cells, name)) for name, cells in main_screen_sheets()]
    for name, category, box in catalogues.CATALOGUE_PARTS:
        jobs.append((name, sheet(category_cells(name, category, box), name)))
    for name, category, box in catalogues.CATALOGUE_PARTS:
        if category in tinting.TINTABLE:
            jobs.append(("Tinted" + name, sheet(tinted_cells(name, category, box), name + " recoloured")))
    for name, category in (("HeadgearItems", "headgear"), ("EarringsItems", "earrings")):
        jobs.append(("Fit" + name, sheet(fit_cells(name, category), name + " on several hair styles")))
    procs = []
    for name, svg in jobs:
        path = os.path.join(folder, name + ".svg")
        with open(path, "w", encoding="utf-8") as f:
            f.write(svg)
        procs.append(subprocess.Popen(["rsvg-convert", "--format=png", "--output=" + path[:-4] + ".png", path]))
    for p in procs:
        p.wait()
    return [name for name, _ in jobs]
