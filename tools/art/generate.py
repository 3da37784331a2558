#!/usr/bin/env python3
"""Writes the game's art sources (assets/art/) and the content tables built from them
(assets/catalogues/, most of assets/config/). Deterministic: running it twice gives the
same files. Python 3 standard library only.

    python3 tools/art/generate.py            # rewrite everything
    python3 tools/art/generate.py --preview DIR   # also write outfit previews (SVG) to DIR
    python3 tools/art/generate.py --sheets DIR    # also write one contact sheet (PNG) per catalogue
"""
import argparse
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import album  # noqa: E402
import catalogues  # noqa: E402
import character  # noqa: E402
import scenes  # noqa: E402
import tinting  # noqa: E402
import title  # noqa: E402
import ui  # noqa: E402
from svgkit import Doc  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")
ART = os.path.join(ASSETS, "art")

# Generated folders; everything else under assets/ (ads.json, localization.csv, ...) is left alone.
GENERATED_ART = ["character", "icons", "backgrounds", "frames", "stickers", "textboxes", "ui", "splash"]


WRITTEN = set()  # every file this run wrote (or found already up to date)


def write_file(path, text):
    """Writes text unless the file already holds it: an unchanged source keeps its time stamp,
    so the build does not bake it again."""
    WRITTEN.add(os.path.normpath(path))
    try:
        with open(path, encoding="utf-8", newline="") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def write(rel, text):
    write_file(os.path.join(ART, rel), text)


def write_json(rel, data):
    write_file(os.path.join(ASSETS, rel), json.dumps(data, indent=2, ensure_ascii=False) + "\n")


def remove_stale():
    """Deletes generated files that this run no longer writes (a renamed or dropped item)."""
    for sub in GENERATED_ART:
        for folder, _, files in os.walk(os.path.join(ART, sub)):
            for name in files:
                path = os.path.normpath(os.path.join(folder, name))
                if path not in WRITTEN:
                    os.remove(path)


def drawing(size, fn, prefix="p", out_size=None):
    doc = Doc(size[0], size[1], prefix)
    return doc.render(fn(doc), out_size)


def write_sidecar(rel, settings):
    """Sprite settings the art pipeline reads beside a source (<name>.sprite.json)."""
    path = os.path.join(ART, rel[:-len(".svg")] + ".sprite.json")
    write_file(path, json.dumps(settings) + "\n")


def icon(fn, box, size=256, pad=20):
    """An item picture for the lists: the drawing cropped to box, centred, on transparency
    (the list's item template supplies the rounded tile behind it)."""
    doc = Doc(size, size, "i")
    x, y, w, h = box
    inner = fn(doc)
    svg = ('<svg x="%d" y="%d" width="%d" height="%d" viewBox="%s %s %s %s" preserveAspectRatio="xMidYMid meet">%s</svg>'
           % (pad, pad, size - 2 * pad, size - 2 * pad, x, y, w, h, inner))
    return doc.render(svg)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--preview", help="folder for outfit preview SVGs (not part of the game)")
    ap.add_argument("--measure-icons", action="store_true",
                    help="measure where the later items lie and rewrite tools/art/icon_boxes.json (needs rsvg-convert)")
    ap.add_argument("--sheets", help="folder for contact sheets of every catalogue (not part of the game)")
    args = ap.parse_args()

    if args.measure_icons:
        print("measured %d item pictures" % catalogues.measure_icons())
        catalogues.MEASURED_BOX.update(catalogues.load_measured())
    count = 0
    canvas = character.CANVAS
    # character layers sit in library/<category>/<label>.svg, which the art pipeline turns into
    # sprite-library entries; every category also gets the empty look "clothes0"
    for cat in character.SORTING:
        write(character.layer_file(cat, "clothes0"), Doc(*canvas).render("", character.BAKED_SIZE))
    for cat, label, fn in character.layers():
        svg = drawing(canvas, fn, out_size=character.BAKED_SIZE)
        write(character.layer_file(cat, label), svg)
        count += 1
        if cat in tinting.TINTABLE:  # the recolourable twin the game shows once a colour is picked
            write(character.layer_file(tinting.twin_category(cat), label), tinting.twin(svg))

    for rel, fn, box, pad in catalogues.icon_drawings():
        write(rel, icon(fn, box, pad=pad))
        count += 1

    for key, fn in album.BACKGROUNDS:
        write("backgrounds/%s.svg" % key, drawing((scenes.BW, scenes.BH), fn))
        write("icons/BackgroundItems/%s.svg" % key, icon(fn, (0, 0, scenes.BW, scenes.BH)))
    write("frames/biankuang_0.svg", Doc(scenes.BW, scenes.BH).render(""))
    for key, fn in album.FRAMES:
        write("frames/%s.svg" % key, drawing((scenes.BW, scenes.BH), fn))
        write("icons/BianKuangItems/%s.svg" % key, icon(fn, (0, 0, scenes.BW, scenes.BH)))
    for key, fn in album.STICKERS:
        write("stickers/%s.svg" % key, drawing((512, 512), fn))
    for key, fn in album.TEXTBOXES:
        write("textboxes/%s.svg" % key, drawing(scenes.TEXTBOX_SIZE, fn))
        write_sidecar("textboxes/%s.svg" % key, {"border": [scenes.TEXTBOX_BORDER] * 4})
        write("icons/TextBoxItems/%s.svg" % key, icon(fn, (0, 0) + scenes.TEXTBOX_SIZE))
    for name, (col, glyph) in ui.GLYPHS.items():
        write("ui/btn_%s.svg" % name, drawing((ui.BTN, ui.BTN), (lambda c, gl: lambda d: ui.button(d, c, gl(d)))(col, glyph)))
    write("ui/btn_round.svg", drawing((ui.BTN, ui.BTN), lambda d: ui.button(d, "#ffb7cd", "")))
    for name, size, fn in ui.OTHER:
        write("ui/%s.svg" % name, drawing(size, fn))
        if name in ui.BORDERS:
            write_sidecar("ui/%s.svg" % name, {"border": ui.BORDERS[name]})
    for name, size, fn in title.PICTURES:
        write("ui/%s.svg" % name, drawing(size, fn))
        if name in title.BORDERS:
            write_sidecar("ui/%s.svg" % name, {"border": title.BORDERS[name]})
    # the video splash: a clip of baked frames; the build copies clip.json beside them
    frames, clip = title.splash_clip()
    for name, fn in frames:
        write("splash/%s.svg" % name, drawing((scenes.BW, scenes.BH), fn, out_size=title.SPLASH_SIZE))
    write("splash/clip.json", json.dumps(clip, indent=2) + "\n")

    for rel, data in catalogues.tables():
        write_json(rel, data)
    remove_stale()

    if args.preview:
        catalogues.write_previews(args.preview)
    if args.sheets:
        import sheets
        names = sheets.write_sheets(args.sheets)
        print("wrote %d contact sheets to %s" % (len(names), args.sheets))
    print("wrote %d character sprites and icons, and the content tables" % count)


if __name__ == "__main__":
    main()
