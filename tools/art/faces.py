"""More eyes and mouths for the face (see body.py for the first ones and the landmarks)."""
from body import CX, EYE_L, EYE_R, MOUTH_Y, one_eye
from svgkit import E, OUTLINE, P, flat, flower, fmt, heart, light_of, line, part, rounded_star, shade_of


def _closed(x, y, side, down=False):
    if down:
        return line("M%s %s Q%s %s %s %s" % (fmt(x - 44), fmt(y - 6), fmt(x), fmt(y + 30), fmt(x + 44), fmt(y - 6)), OUTLINE, 12) + \
            line("M%s %s l%s 12" % (fmt(x + 40 * side), fmt(y + 2), fmt(12 * side)), OUTLINE, 7)
    return line("M%s %s Q%s %s %s %s" % (fmt(x - 44), fmt(y + 10), fmt(x), fmt(y - 44), fmt(x + 44), fmt(y + 10)), OUTLINE, 14)


def _iris_eye(doc, x, y, iris, pupil, extra=""):
    clip = doc.uid("c")
    doc.defs.append('<clipPath id="%s">%s</clipPath>' % (clip, E(x, y, 56, 64)))
    return (flat(E(x, y, 56, 64), "#ffffff", sw=5) + '<g clip-path="url(#%s)">' % clip +
            flat(E(x, y + 6, 45, 56), iris, outline=None) + flat(E(x, y + 26, 45, 36), light_of(iris, 0.35), outline=None, opacity=0.7) +
            pupil + flat(E(x - 16, y - 16, 14, 16), "#ffffff", outline=None) + extra + '</g>' +
            line("M%s %s Q%s %s %s %s" % (fmt(x - 60), fmt(y - 6), fmt(x), fmt(y - 88), fmt(x + 60), fmt(y - 6)), OUTLINE, 11))


def eyes(doc, style):
    out = []
    for (x, y), side in ((EYE_L, -1), (EYE_R, 1)):
        if style == "wink":
            out.append(_closed(x, y, side) if side > 0 else one_eye(doc, x, y, "#c26b8a", "round", side))
        elif style == "cateye":
            out.append(one_eye(doc, x, y, "#5fae6b", "round", side) +
                       line("M%s %s L%s %s" % (fmt(x + 50 * side), fmt(y - 20), fmt(x + 86 * side), fmt(y - 44)), OUTLINE, 10))
        elif style == "spiral":
            out.append(flat(E(x, y, 56, 60), "#ffffff", sw=5) +
                       line("M%s %s a8 8 0 1 1 8 8 a18 18 0 1 1 -18 -18 a30 30 0 1 1 30 30" % (fmt(x), fmt(y)), "#7a5ab0", 6))
        elif style == "doll":
            pupil = flat(E(x, y + 10, 24, 30), shade_of("#4a90d9", 0.6), outline=None)
            extra = flat(E(x + 18, y + 20, 8), "#ffffff", outline=None) + flat(E(x - 4, y + 34, 5), "#ffffff", outline=None)
            out.append(_iris_eye(doc, x, y, "#4a90d9", pupil, extra) +
                       "".join(line("M%s %s l%s 14" % (fmt(x + dx), fmt(y + 62), fmt(dx * 0.2)), OUTLINE, 4) for dx in (-20, 0, 20)))
        elif style == "sharp":
            out.append(one_eye(doc, x, y, "#c0392b", "round", side) +
                       flat(P("M%s %s L%s %s L%s %s Z" % (fmt(x - 64), fmt(y - 80), fmt(x + 64), fmt(y - 80), fmt(x + 64 * side), fmt(y - 20))), "#f8ebe9", outline=None) +
                       line("M%s %s L%s %s" % (fmt(x - 58 * side), fmt(y - 50), fmt(x + 60 * side), fmt(y - 18)), OUTLINE, 11))
        elif style == "teary":
            out.append(one_eye(doc, x, y, "#6fa8dc", "sparkle", side) +
                       part(doc, P("M%s %s q-12 22 0 30 q12 -8 0 -30 Z" % (fmt(x + 30 * side), fmt(y + 54))), "#bfe4ff", depth=0.1, sw=3))
        elif style == "flower":
            pupil = flat(P(flower(x, y + 8, 30)), "#ffffff", outline=None, opacity=0.9) + flat(E(x, y + 8, 8), "#f2b705", outline=None)
            out.append(_iris_eye(doc, x, y, "#e26d9b", pupil))
        elif style == "calm":
            out.append(_closed(x, y, side, down=True) +
                       "".join(line("M%s %s l%s 12" % (fmt(x + dx), fmt(y + 16), fmt(dx * 0.1)), OUTLINE, 4) for dx in (-20, 0, 20)))
        elif style == "squint":
            out.append(line("M%s %s L%s %s L%s %s" % (fmt(x - 36 * side), fmt(y - 28), fmt(x + 30 * side), fmt(y), fmt(x - 36 * side), fmt(y + 28)), OUTLINE, 13))
        else:
            raise ValueError(style)
    return "".join(out)


EYE_STYLES = [("clothes8", "wink"), ("clothes9", "cateye"), ("clothes10", "spiral"), ("clothes11", "doll"),
              ("clothes12", "sharp"), ("clothes13", "teary"), ("clothes14", "flower"), ("clothes15", "calm"),
              ("clothes16", "squint")]


def mouth(doc, style):
    x, y = CX, MOUTH_Y
    if style == "smirk":
        return line("M%s %s Q%s %s %s %s" % (fmt(x - 26), fmt(y + 6), fmt(x + 6), fmt(y + 16), fmt(x + 30), fmt(y - 10)), OUTLINE, 8)
    if style == "pout":
        return part(doc, P("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (fmt(x - 20), fmt(y + 4), fmt(x), fmt(y - 14), fmt(x + 20), fmt(y + 4),
                                                                 fmt(x), fmt(y + 22), fmt(x - 20), fmt(y + 4))), "#ff7d9c", depth=0.2, sw=5)
    if style == "fang":
        return (line("M%s %s Q%s %s %s %s" % (fmt(x - 30), fmt(y - 4), fmt(x), fmt(y + 20), fmt(x + 30), fmt(y - 4)), OUTLINE, 8) +
                flat(P("M%s %s l8 16 l8 -14 Z" % (fmt(x + 4), fmt(y + 5))), "#ffffff", sw=3))
    if style == "wavy":
        return line("M%s %s q10 -12 20 0 q10 12 20 0 q10 -12 20 0" % (fmt(x - 30), fmt(y + 4)), OUTLINE, 7)
    if style == "triangle":
        return flat(P("M%s %s L%s %s L%s %s Z" % (fmt(x - 26), fmt(y - 6), fmt(x + 26), fmt(y - 6), fmt(x), fmt(y + 30))), "#b8405e", sw=6)
    if style == "bunny":
        return (line("M%s %s q14 14 28 0 q14 14 28 0" % (fmt(x - 28), fmt(y - 6)), OUTLINE, 7) +
                flat(P("M%s %s l0 18 l18 0 l0 -18 Z" % (fmt(x - 9), fmt(y + 2))), "#ffffff", sw=4))
    if style == "flat":
        return line("M%s %s L%s %s" % (fmt(x - 24), fmt(y + 4), fmt(x + 24), fmt(y + 4)), OUTLINE, 8)
    if style == "lick":
        return (line("M%s %s Q%s %s %s %s" % (fmt(x - 30), fmt(y - 4), fmt(x), fmt(y + 18), fmt(x + 30), fmt(y - 4)), OUTLINE, 8) +
                part(doc, P("M%s %s q6 24 20 18 q8 -6 -2 -22 Z" % (fmt(x + 14), fmt(y + 6))), "#ff8fa8", depth=0.2, sw=4))
    if style == "lips":
        upper = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(x - 42), fmt(y + 4), fmt(x - 22), fmt(y - 20), fmt(x), fmt(y - 6), fmt(x + 22), fmt(y - 20), fmt(x + 42), fmt(y + 4),
            fmt(x + 20), fmt(y + 8), fmt(x), fmt(y + 6), fmt(x - 20), fmt(y + 8), fmt(x - 42), fmt(y + 4))
        lower = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (fmt(x - 42), fmt(y + 4), fmt(x), fmt(y + 44), fmt(x + 42), fmt(y + 4),
                                                        fmt(x), fmt(y + 12), fmt(x - 42), fmt(y + 4))
        return (part(doc, P(lower), "#e8505b", depth=0.2, sw=5) + part(doc, P(upper), "#d9434f", depth=0.2, sw=5) +
                flat(E(x + 14, y + 20, 8, 4), "#ffffff", outline=None, opacity=0.7))
    raise ValueError(style)


MOUTH_STYLES = [("clothes8", "smirk"), ("clothes9", "pout"), ("clothes10", "fang"), ("clothes11", "wavy"),
                ("clothes12", "triangle"), ("clothes13", "bunny"), ("clothes14", "flat"), ("clothes15", "lick"),
                ("clothes16", "lips")]
