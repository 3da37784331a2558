"""The character's body, skin-tinted hands, eyeshadow and face parts.

All parts share the 1024 x 1536 character canvas. Landmarks (canvas pixels):
head centre (512, 470), eyes at y 525 (x 420 / 604), mouth y 612, neck 660-760,
shoulders y 745, waist y 930, hips y 1040, knees y 1200, ankles y 1350, soles y 1412,
hands at (338, 992) and (686, 992), ear lobes at (276, 540) and (748, 540).
"""
import math

from svgkit import (E, OUTLINE, P, R, flat, fmt, heart, light_of, line, mirror, multiply, part, shade_of,
                    rounded_star)

W, H = 1024, 1536
CX = 512

# Skin parts are shaded by multiplying the tone with this factor. The tinted hands are
# drawn white with the same factor, so a hand tinted with a tone matches a body drawn in it.
SKIN_SHADE = (0.90, 0.80, 0.84)
HEAD = (512, 470, 240, 222)
EYE_L, EYE_R = (418, 530), (606, 530)


def capsule(x1, y1, x2, y2, r):
    """A rounded bar from (x1, y1) to (x2, y2) with radius r."""
    a = math.atan2(y2 - y1, x2 - x1)
    nx, ny = -math.sin(a) * r, math.cos(a) * r
    return ("M%s %s L%s %s A%s %s 0 0 0 %s %s L%s %s A%s %s 0 0 0 %s %s Z" % (
        fmt(x1 + nx), fmt(y1 + ny), fmt(x2 + nx), fmt(y2 + ny), fmt(r), fmt(r), fmt(x2 - nx), fmt(y2 - ny),
        fmt(x1 - nx), fmt(y1 - ny), fmt(r), fmt(r), fmt(x1 + nx), fmt(y1 + ny)))


LEG_L = "M424 1000 L506 1000 L500 1352 Q498 1378 472 1380 L452 1380 Q428 1378 428 1352 Z"
FOOT_L = E(452, 1384, 52, 28)
TORSO = ("M432 742 Q512 730 592 742 Q640 750 648 796 L630 958 Q628 1052 512 1054 Q396 1052 394 958 "
         "L376 796 Q384 750 432 742 Z")
ARM_L = capsule(412, 780, 346, 972, 30)
HAND_L = (338, 992)
NECK = R(478, 640, 68, 128, 24)
UNDER_TOP = "M404 800 Q420 770 452 766 Q512 790 572 766 Q604 770 620 800 L612 930 Q512 944 412 930 Z"
UNDER_SHORTS = "M398 940 Q512 952 626 940 L632 1070 L526 1082 L512 1040 L498 1082 L392 1070 Z"
EAR_L = E(274, 505, 36, 44)


def skin(doc, shape, tone, depth=1.0):
    return part(doc, shape, tone, shade=multiply(tone, SKIN_SHADE), light=tone, depth=depth)


def hands(doc, tone):
    out = []
    for sx in (1, -1):
        x = HAND_L[0] if sx == 1 else W - HAND_L[0]
        out.append(skin(doc, E(x, HAND_L[1], 33, 34), tone, 0.6))
        out.append(line("M%s %s q%s 10 %s 22" % (fmt(x - 14 * sx), fmt(HAND_L[1] + 6), fmt(6 * sx), fmt(4 * sx)),
                        OUTLINE, 4, 0.5))
    return "".join(out)


def body(doc, tone):
    """The whole body drawn in one skin tone (not tinted at run time)."""
    out = []
    out.append(skin(doc, P(LEG_L), tone))
    out.append(skin(doc, FOOT_L, tone, 0.6))
    out.append(mirror(skin(doc, P(LEG_L), tone) + skin(doc, FOOT_L, tone, 0.6)))
    out.append(skin(doc, P(ARM_L), tone, 0.8))
    out.append(mirror(skin(doc, P(ARM_L), tone, 0.8)))
    out.append(hands(doc, tone))
    out.append(skin(doc, P(TORSO), tone))
    # plain cream underclothes, so the empty looks are never bare
    out.append(part(doc, P(UNDER_TOP), "#fff4e4", depth=0.6))
    out.append(part(doc, P(UNDER_SHORTS), "#fff4e4", depth=0.6))
    out.append(skin(doc, NECK, tone, 0.5))
    out.append(skin(doc, EAR_L, tone, 0.6))
    out.append(mirror(skin(doc, EAR_L, tone, 0.6)))
    out.append(line("M268 492 q14 8 10 30", multiply(tone, (0.75, 0.6, 0.65)), 5))
    out.append(mirror(line("M268 492 q14 8 10 30", multiply(tone, (0.75, 0.6, 0.65)), 5)))
    out.append(skin(doc, E(*HEAD), tone, 1.2))
    out.append(line("M506 574 q6 4 12 0", multiply(tone, (0.7, 0.5, 0.55)), 5))
    return "".join(out)


def eyeshadow(doc):
    """Soft lid colour above both eyes; keeps its own colour (never skin-tinted)."""
    out = []
    for (x, y) in (EYE_L, EYE_R):
        out.append(flat(E(x, y - 34, 62, 30), "#ff9ec0", outline=None, opacity=0.3))
    return "".join(out)


# ---------------------------------------------------------------- eyes
EYE_STYLES = [
    # key, iris colour, style
    ("clothes1", "#8a5a44", "round"),
    ("clothes2", "#5aa9e6", "sparkle"),
    ("clothes3", "#4a2c4f", "happy"),
    ("clothes4", "#9b6bd6", "lashes"),
    ("clothes5", "#ff6f9f", "heart"),
    ("clothes6", "#d9993f", "sleepy"),
    ("clothes7", "#3fb8a8", "star"),
]


def one_eye(doc, x, y, iris, style, side):
    out = []
    if style == "happy":
        out.append(line("M%s %s Q%s %s %s %s" % (fmt(x - 44), fmt(y + 10), fmt(x), fmt(y - 44), fmt(x + 44), fmt(y + 10)),
                        OUTLINE, 14))
        out.append(line("M%s %s l%s -10" % (fmt(x + 42 * side), fmt(y - 4), fmt(14 * side)), OUTLINE, 8))
        return "".join(out)
    out.append(flat(E(x, y, 56, 64), "#ffffff", sw=5))
    clip = doc.uid("c")
    doc.defs.append('<clipPath id="%s">%s</clipPath>' % (clip, E(x, y, 56, 64)))
    inner = ['<g clip-path="url(#%s)">' % clip]
    inner.append(flat(E(x, y + 6, 45, 56), iris, outline=None))
    inner.append(flat(E(x, y + 26, 45, 36), light_of(iris, 0.35), outline=None, opacity=0.7))
    if style == "heart":
        inner.append(flat(P(heart(x, y + 6, 20)), "#c2185b", outline=None))
    elif style == "star":
        inner.append(flat(P(rounded_star(x, y + 6, 24, 11)), "#1f6f66", outline=None))
    else:
        inner.append(flat(E(x, y + 8, 20, 26), shade_of(iris, 0.6), outline=None))
    inner.append(flat(E(x - 16, y - 16, 14, 16), "#ffffff", outline=None))
    inner.append(flat(E(x + 16, y + 24, 7, 7), "#ffffff", outline=None))
    if style == "sparkle":
        inner.append(flat(P(rounded_star(x + 14, y - 22, 12, 4, 4)), "#ffffff", outline=None))
        inner.append(flat(E(x - 20, y + 30, 5, 5), "#ffffff", outline=None))
    if style == "sleepy":
        inner.append(flat(R(x - 60, y - 70, 120, 62), "#f4d9d2", outline=None))
    inner.append('</g>')
    out.extend(inner)
    # upper lash line and a small outer flick
    if style == "sleepy":
        out.append(line("M%s %s Q%s %s %s %s" % (fmt(x - 52), fmt(y - 8), fmt(x), fmt(y - 16), fmt(x + 52), fmt(y - 8)),
                        OUTLINE, 11))
    else:
        out.append(line("M%s %s Q%s %s %s %s" % (fmt(x - 60), fmt(y - 6), fmt(x), fmt(y - 88), fmt(x + 60), fmt(y - 6)),
                        OUTLINE, 11))
    out.append(line("M%s %s l%s -14" % (fmt(x + 56 * side), fmt(y - 14), fmt(16 * side)), OUTLINE, 8))
    if style == "lashes":
        for k in (-0.5, 0.0, 0.5):
            bx = x + 50 * side * (0.6 + k * 0.3)
            out.append(line("M%s %s l%s %s" % (fmt(bx), fmt(y - 44 + abs(k) * 18), fmt(10 * side), fmt(-12)), OUTLINE, 6))
    out.append(line("M%s %s Q%s %s %s %s" % (fmt(x - 22), fmt(y + 62), fmt(x), fmt(y + 66), fmt(x + 22), fmt(y + 62)),
                    OUTLINE, 4, 0.6))
    return "".join(out)


def eyes(doc, iris, style):
    return one_eye(doc, EYE_L[0], EYE_L[1], iris, style, -1) + one_eye(doc, EYE_R[0], EYE_R[1], iris, style, 1)


# ---------------------------------------------------------------- eyebrows (drawn white: tinted at run time)
BROW_FILL, BROW_EDGE = "#ffffff", "#9a9a9a"
EYEBROW_STYLES = {
    "clothes1": ("arc", 10),
    "clothes2": ("soft", 16),
    "clothes3": ("straight", 20),
    "clothes4": ("worried", 15),
    "clothes5": ("brave", 16),
    "clothes6": ("dots", 0),
    "clothes7": ("high", 12),
    "clothes8": ("thick", 0),
    "clothes9": ("thin", 0),
    "clothes10": ("angled", 0),
}


def brow_path(style, x, side):
    """One eyebrow centred at x, side -1 left / 1 right; returns a closed outline."""
    y = 440
    if style == "dots":
        return E(x - 6 * side, y + 4, 24, 15)
    shapes = {
        "arc": ((-48, 10), (0, -14), (48, 6), 9),
        "soft": ((-46, 6), (0, -14), (46, 4), 13),
        "straight": ((-48, 0), (0, -6), (48, 0), 15),
        "worried": ((-46, -10), (0, -6), (46, 12), 12),
        "brave": ((-46, 14), (0, -4), (46, -10), 13),
        "high": ((-46, 12), (-4, -26), (46, 0), 10),
        "thick": ((-52, 8), (0, -16), (52, 8), 24),
        "thin": ((-56, 6), (0, -20), (56, 10), 4),
        "angled": ((-48, 12), (24, -24), (52, 10), 11),
    }
    (ax, ay), (mx, my), (bx, by), t = shapes[style]
    # shapes are given for the right brow (inner end first); the left one is its mirror
    if side < 0:
        ax, ay, bx, by, mx = -bx, by, -ax, ay, -mx
    p = lambda dx, dy: "%s %s" % (fmt(x + dx), fmt(y + dy))
    return P("M%s Q%s %s Q%s %s Z" % (p(ax, ay), p(mx, my - t), p(bx, by), p(mx, my + t), p(ax, ay)))


def eyebrows(doc, style, inset=0):
    """Both brows over the eyes; inset moves each one that far towards the middle (the list
    picture draws the pair close together so it fills its tile)."""
    out = []
    for (x, side) in ((EYE_L[0] + inset, -1), (EYE_R[0] - inset, 1)):
        shape = brow_path(style, x, side)
        out.append(part(doc, shape, BROW_FILL, shade="#d4d4d4", light="#ffffff", outline=BROW_EDGE, sw=5, depth=0.35))
    return "".join(out)


# ---------------------------------------------------------------- mouths
MOUTH_Y = 614


def mouth(doc, style):
    x, y = CX, MOUTH_Y
    if style == "smile":
        return line("M%s %s Q%s %s %s %s" % (fmt(x - 28), fmt(y - 6), fmt(x), fmt(y + 22), fmt(x + 28), fmt(y - 6)),
                    OUTLINE, 8)
    if style == "laugh":
        d = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (fmt(x - 40), fmt(y - 10), fmt(x), fmt(y - 2), fmt(x + 40), fmt(y - 10),
                                                    fmt(x), fmt(y + 66), fmt(x - 40), fmt(y - 10))
        tongue = E(x, y + 30, 20, 12)
        clip = doc.uid("c")
        doc.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (clip, d))
        return (flat(P(d), "#b8405e", sw=7) + '<g clip-path="url(#%s)">%s</g>' % (clip, flat(tongue, "#ff8fa8", outline=None))
                + line(d.split(" Z")[0], OUTLINE, 7))
    if style == "cat":
        return line("M%s %s q14 18 28 0 q14 18 28 0" % (fmt(x - 28), fmt(y - 4)), OUTLINE, 7)
    if style == "o":
        return flat(E(x, y + 4, 14, 17), "#c2506c", sw=6)
    if style == "tongue":
        t = P("M%s %s q0 34 18 34 q18 0 18 -34 Z" % (fmt(x - 6), fmt(y + 4)))
        return (part(doc, t, "#ff8fa8", depth=0.3, sw=5) +
                line("M%s %s Q%s %s %s %s" % (fmt(x - 34), fmt(y - 4), fmt(x), fmt(y + 16), fmt(x + 34), fmt(y - 4)),
                     OUTLINE, 8))
    if style == "grin":
        d = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (fmt(x - 40), fmt(y - 8), fmt(x), fmt(y + 4), fmt(x + 40), fmt(y - 8),
                                                    fmt(x), fmt(y + 46), fmt(x - 40), fmt(y - 8))
        clip = doc.uid("c")
        doc.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (clip, d))
        return (flat(P(d), "#b8405e", sw=7) +
                '<g clip-path="url(#%s)">%s</g>' % (clip, flat(R(x - 44, y - 14, 88, 24), "#ffffff", outline=None)) +
                line(d.split(" Z")[0], OUTLINE, 7))
    if style == "kiss":
        return (flat(P(heart(x, y + 6, 16)), "#ff6f91", sw=5) +
                line("M%s %s l10 0" % (fmt(x - 5), fmt(y + 6)), "#b8405e", 4))
    raise ValueError(style)


MOUTH_STYLES = [("clothes1", "smile"), ("clothes2", "laugh"), ("clothes3", "cat"), ("clothes4", "o"),
                ("clothes5", "tongue"), ("clothes6", "grin"), ("clothes7", "kiss")]


# ---------------------------------------------------------------- blush
def blush(doc, style):
    out = []
    for sx in (-1, 1):
        x = CX + 124 * sx
        y = 604
        if style == "soft":
            out.append(flat(E(x, y, 46, 24), "#ff9db5", outline=None, opacity=0.55))
        elif style == "rosy":
            out.append(flat(E(x, y, 42, 22), "#ff7d9c", outline=None, opacity=0.5))
            for k in (-16, 0, 16):
                out.append(line("M%s %s l-8 14" % (fmt(x + k + 4), fmt(y - 7)), "#e0557a", 4, 0.8))
        elif style == "hearts":
            out.append(flat(P(heart(x, y, 20)), "#ff8fab", outline=None, opacity=0.8))
        elif style == "peach":
            out.append(flat(E(x, y + 2, 54, 32), "#ffab91", outline=None, opacity=0.45))
        elif style == "freckles":
            out.append(flat(E(x, y, 40, 20), "#ffb0a0", outline=None, opacity=0.35))
            for (dx, dy) in ((-18, -6), (0, 4), (18, -4), (-8, 12), (10, -14)):
                out.append(flat(E(x + dx, y + dy, 4.5, 4.5), "#b9775f", outline=None, opacity=0.8))
        elif style == "stars":
            out.append(flat(E(x, y, 40, 20), "#d9b3ff", outline=None, opacity=0.5))
            out.append(flat(P(rounded_star(x, y, 16, 7)), "#ffd66b", outline=None))
        elif style == "swirls":
            out.append(line("M%s %s a14 14 0 1 1 14 14 a24 24 0 1 1 -24 -26" % (fmt(x), fmt(y)), "#ff7d9c", 5, 0.8))
        elif style == "sparkles":
            out.append(flat(E(x, y, 44, 22), "#ffc2d4", outline=None, opacity=0.5))
            for (dx, dy, r) in ((-18, -4, 11), (14, 8, 8), (22, -14, 6)):
                out.append(flat(P(rounded_star(x + dx, y + dy, r, r * 0.3, 4)), "#ffffff", outline="#ff9db5", sw=2))
        elif style == "spots":
            for (dx, dy) in ((-20, 0), (0, -8), (20, 0)):
                out.append(flat(E(x + dx, y + dy, 11), "#ff7d9c", outline=None, opacity=0.7))
        elif style == "lines":
            out.append(flat(E(x, y, 44, 22), "#ff9db5", outline=None, opacity=0.4))
            for k in (-14, 0, 14):
                out.append(line("M%s %s l32 0" % (fmt(x - 16), fmt(y + k)), "#ff6f91", 5, 0.7))
        else:
            raise ValueError(style)
    return "".join(out)


BLUSH_STYLES = [("clothes1", "soft"), ("clothes2", "rosy"), ("clothes3", "hearts"), ("clothes4", "peach"),
                ("clothes5", "freckles"), ("clothes6", "stars"), ("clothes7", "lines"), ("clothes8", "swirls"),
                ("clothes9", "sparkles"), ("clothes10", "spots")]

# Body labels and their skin tones (RGBA floats). clothes2 is a new character's body;
# its tone is the default skin colour of a new character.
BODY_TONES = [
    ("clothes1", (1.0, 0.89, 0.84, 1.0)),
    ("clothes2", (0.973, 0.92, 0.914, 1.0)),
    ("clothes3", (0.98, 0.82, 0.70, 1.0)),
    ("clothes4", (0.89, 0.68, 0.53, 1.0)),
    ("clothes5", (0.72, 0.51, 0.37, 1.0)),
    ("clothes6", (0.50, 0.34, 0.25, 1.0)),
    ("clothes7", (0.86, 0.84, 1.0, 1.0)),
    ("clothes8", (1.0, 0.95, 0.93, 1.0)),
    ("clothes9", (0.95, 0.78, 0.62, 1.0)),
    ("clothes10", (0.62, 0.43, 0.31, 1.0)),
    ("clothes11", (0.40, 0.27, 0.20, 1.0)),
    ("clothes12", (0.28, 0.19, 0.14, 1.0)),
]


def tone_hex(rgba):
    return "#%02x%02x%02x" % tuple(round(v * 255) for v in rgba[:3])


def face_base(doc, tone="#f8ebe9"):
    """A plain head used behind face-part icons (not a character layer)."""
    return skin(doc, E(*HEAD), tone, 1.2)
