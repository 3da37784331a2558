"""The recolourable twin of a clothing or accessory layer: the same drawing with every colour
turned into a light grey of its brightness, under the unchanged plum outline. The game shows
the twin, multiplied by the colour the player picked, in place of the authored layer, so the
picked colour fills the piece while its shading, motifs and outline still read."""
import re

from svgkit import OUTLINE, hex_to_rgb, rgb_to_hex

# Slots a player can recolour (sprite-library categories); each gets a "<category>Tint" twin.
TINTABLE = ["vest", "downClothes", "upClothes", "upClothesBack", "sock", "shoe", "headgear", "earrings",
            "faceAccessories", "necklace", "bags", "backOrnament", "glasses", "legAccessories"]
SUFFIX = "Tint"
# Brightness -> grey: a pastel fill (brightness 0.7-0.9) comes out near white, so the piece
# takes the picked colour almost exactly; darker details stay darker shades of it.
LIFT, GAIN = 0.22, 0.86
_HEX = re.compile(r"#[0-9a-fA-F]{6}\b")


def twin_category(category):
    return category + SUFFIX


def grey_of(colour):
    if colour.lower() == OUTLINE:
        return colour
    r, g, b = hex_to_rgb(colour)
    lum = (0.299 * r + 0.587 * g + 0.114 * b) / 255.0
    v = max(0.0, min(1.0, LIFT + GAIN * lum)) * 255
    return rgb_to_hex((v, v, v))


def twin(svg_text):
    """The tintable twin of a layer's SVG text."""
    return _HEX.sub(lambda m: grey_of(m.group(0)), svg_text)
