"""Fabric textures and small motifs for clothing: each returns flat SVG covering a box, meant
for the inner drawing of a part (kept inside the part's shape, under its outline)."""
from svgkit import E, P, R, flat, flower, fmt, heart, line, rounded_star, shade_of, light_of


def stripes(col, x0, y0, x1, y1, step=40, width=14, opacity=0.9):
    return "".join(flat(R(x0, y, x1 - x0, width), col, outline=None, opacity=opacity) for y in range(y0, y1, step))


def vstripes(col, x0, y0, x1, y1, step=40, width=14, opacity=0.9):
    return "".join(flat(R(x, y0, width, y1 - y0), col, outline=None, opacity=opacity) for x in range(x0, x1, step))


def gingham(col, x0, y0, x1, y1, step=36):
    return stripes(col, x0, y0, x1, y1, step, step // 2, 0.45) + vstripes(col, x0, y0, x1, y1, step, step // 2, 0.45)


def plaid(col, accent, x0, y0, x1, y1, step=64):
    return (stripes(col, x0, y0, x1, y1, step, 18, 0.5) + vstripes(col, x0, y0, x1, y1, step, 18, 0.5) +
            "".join(line("M%d %d L%d %d" % (x0, y, x1, y), accent, 3, 0.9) for y in range(y0 + 40, y1, step)) +
            "".join(line("M%d %d L%d %d" % (x, y0, x, y1), accent, 3, 0.9) for x in range(x0 + 40, x1, step)))


def scatter(draw, x0, y0, x1, y1, step):
    """draw(x, y) on a staggered grid over the box."""
    out = []
    for row, y in enumerate(range(y0, y1, step)):
        for x in range(x0 + (step // 2 if row % 2 else 0), x1, step):
            out.append(draw(x, y))
    return "".join(out)


def dots(col, x0, y0, x1, y1, step=44, r=9, opacity=0.9):
    return scatter(lambda x, y: flat(E(x, y, r), col, outline=None, opacity=opacity), x0, y0, x1, y1, step)


def hearts(col, x0, y0, x1, y1, step=60, s=13):
    return scatter(lambda x, y: flat(P(heart(x, y, s)), col, outline=None), x0, y0, x1, y1, step)


def stars(col, x0, y0, x1, y1, step=64, r=15):
    return scatter(lambda x, y: flat(P(rounded_star(x, y, r, r * 0.45)), col, outline=None), x0, y0, x1, y1, step)


def flowers(col, centre, x0, y0, x1, y1, step=70, r=24):
    return scatter(lambda x, y: flat(P(flower(x, y, r)), col, outline=None) + flat(E(x, y, r * 0.28), centre, outline=None),
                   x0, y0, x1, y1, step)


def zigzag(col, x0, y0, x1, y1, step=48, amp=16, width=8):
    out = []
    for y in range(y0, y1, step):
        pts = " ".join("L%d %d" % (x, y + (amp if (x - x0) // 24 % 2 else -amp)) for x in range(x0, x1 + 24, 24))
        out.append(line("M%d %d %s" % (x0, y, pts), col, width, 0.9))
    return "".join(out)


def checks(col, x0, y0, x1, y1, step=40):
    out = []
    for j, y in enumerate(range(y0, y1, step)):
        for i, x in enumerate(range(x0, x1, step)):
            if (i + j) % 2 == 0:
                out.append(flat(R(x, y, step, step), col, outline=None, opacity=0.8))
    return "".join(out)


def argyle(col, accent, x0, y0, x1, y1, w=60, h=90):
    out = []
    for j, y in enumerate(range(y0, y1, h)):
        for i, x in enumerate(range(x0, x1, w)):
            if (i + j) % 2 == 0:
                out.append(flat(P("M%d %d l%d %d l%d %d l%d %d Z" % (x + w // 2, y, w // 2, h // 2, -w // 2, h // 2, -w // 2,
                                                                    -h // 2)), col, outline=None, opacity=0.8))
    out.append("".join(line("M%d %d L%d %d" % (x, y0, x + (y1 - y0) * w / h / 2, y1), accent, 3, 0.8)
                       for x in range(x0 - 400, x1, w)))
    return "".join(out)


def scales(col, x0, y0, x1, y1, r=26):
    out = []
    for row, y in enumerate(range(y0, y1, r)):
        off = r if row % 2 else 0
        for x in range(x0 - r + off, x1 + r, 2 * r):
            out.append(line("M%d %d a%d %d 0 0 0 %d 0" % (x - r, y, r, r, 2 * r), col, 4, 0.8))
    return "".join(out)


def knit(col, x0, y0, x1, y1, step=30):
    return "".join(line("M%d %d l10 14 l10 -14" % (x, y), col, 4, 0.6)
                   for y in range(y0, y1, 22) for x in range(x0, x1, step))


def sparkles(col, x0, y0, x1, y1, step=56):
    return scatter(lambda x, y: flat(P(rounded_star(x, y, 9, 3, 4)), col, outline=None), x0, y0, x1, y1, step)


def rainbow_bands(cols, x0, y0, x1, y1):
    h = (y1 - y0) / len(cols)
    return "".join(flat(R(x0, y0 + i * h, x1 - x0, h + 1), c, outline=None) for i, c in enumerate(cols))


def scallop_hem(col, x0, x1, y, r=16):
    d = "M%d %d" % (x0, y) + "".join(" a%d %d 0 0 0 %d 0" % (r, r, 2 * r) for _ in range(int((x1 - x0) / (2 * r))))
    return line(d, col, 6, 0.9)


def shade(c, t=0.25):
    return shade_of(c, t)


def light(c, t=0.5):
    return light_of(c, t)
