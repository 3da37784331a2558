"""Clothing and accessories on the shared character canvas (see body.py for landmarks).

Each catalogue lists (key, draw function); a draw function takes the document and returns
SVG for the front part (and, for coats and dresses, a second function draws the back part
that sits behind the body)."""
import math

from body import EYE_L, EYE_R, capsule
from svgkit import (E, OUTLINE, P, R, flat, flower, fmt, heart, light_of, line, mirror, part, rounded_star, shade_of,
                    smooth_closed)

PINK, ROSE, PEACH, BUTTER, MINT, SKY, LAV, LILAC = ("#ffb7cd", "#ff8fab", "#ffc9a3", "#ffe48f", "#aee8d2", "#a6d4ff",
                                                    "#c9b2ff", "#e6d1ff")
CREAM, WHITE, NAVY, RED, GOLD, DENIM, BROWN, TEAL = ("#fff4e4", "#ffffff", "#5d5a9c", "#ff7b86", "#ffcf5c", "#86a8e8",
                                                     "#b9896a", "#7fd1c7")


def both(doc, fn):
    """Draws fn for the left side and mirrored for the right one."""
    return fn(doc) + mirror(fn(doc))


def stripes(color, y0, y1, step, width, opacity=0.9, x0=250, x1=780):
    return "".join(flat(R(x0, y, x1 - x0, width), color, outline=None, opacity=opacity) for y in range(y0, y1, step))


def dots(color, x0, y0, x1, y1, step, r, opacity=0.9):
    out = []
    row = 0
    for y in range(y0, y1, step):
        off = (step // 2) if row % 2 else 0
        for x in range(x0 + off, x1, step):
            out.append(flat(E(x, y, r), color, outline=None, opacity=opacity))
        row += 1
    return "".join(out)


# ------------------------------------------------------------------ tops (vest slot)
TOP = ("M366 800 Q376 746 440 738 Q512 796 584 738 Q648 746 658 800 L642 1004 Q512 1022 382 1004 Z")
SLEEVE_SHORT = capsule(408, 786, 380, 872, 44)
SLEEVE_LONG = capsule(410, 786, 348, 956, 38)
CUFF_L = E(348, 958, 40, 18, -18)


def top_with(doc, col, sleeve=SLEEVE_SHORT, inner="", neck=None, cuff=None):
    # sleeves over the body of the top: the arms hang in front of the torso's sides
    out = part(doc, P(TOP), col, inner=inner)
    out += both(doc, lambda d: part(d, P(sleeve), col, depth=0.8, inner=inner))
    if cuff:
        out += both(doc, lambda d: part(d, cuff, shade_of(col, 0.1), depth=0.3))
    if neck:
        out += neck
    return out


def vest_items():
    def tee(doc):
        return top_with(doc, PINK) + part(doc, P(heart(512, 880, 40)), ROSE, depth=0.4)

    def sailor(doc):
        collar = P("M440 738 Q512 796 584 738 L640 760 L560 860 L512 820 L464 860 L384 760 Z")
        tie = P("M512 826 L548 880 L512 900 L476 880 Z")
        return (top_with(doc, WHITE, inner=stripes("#dfe6ff", 960, 1010, 30, 10)) +
                part(doc, collar, NAVY, depth=0.5, inner=line("M400 770 L464 848 L512 812 L560 848 L624 770", WHITE, 5)) +
                part(doc, tie, RED, depth=0.3))

    def sweater(doc):
        knit = "".join(line("M%d 800 q-10 20 0 40 q10 20 0 40 q-10 20 0 40 q10 20 0 40" % x, shade_of(BUTTER, 0.25), 5, 0.6)
                       for x in (452, 512, 572))
        return top_with(doc, BUTTER, sleeve=SLEEVE_LONG, inner=knit, cuff=CUFF_L) + \
            part(doc, R(380, 984, 264, 30, 14), shade_of(BUTTER, 0.12), depth=0.3)

    def blouse(doc):
        frill = P("M430 738 Q450 780 470 756 Q490 790 512 762 Q534 790 554 756 Q574 780 594 738 Q512 800 430 738 Z")
        buttons = "".join(flat(E(512, y, 8), LAV, sw=4) for y in (840, 900, 960))
        return top_with(doc, LILAC, sleeve=SLEEVE_LONG, cuff=CUFF_L) + part(doc, frill, WHITE, depth=0.3) + buttons

    def crop(doc):
        shape = "M372 800 Q380 748 440 738 Q512 796 584 738 Q644 748 652 800 L640 930 Q512 946 384 930 Z"
        return part(doc, P(shape), MINT) + both(doc, lambda d: part(d, P(SLEEVE_SHORT), MINT, depth=0.8)) + \
            part(doc, P(rounded_star(512, 850, 42, 20)), BUTTER, depth=0.4)

    def tank(doc):
        shape = "M410 744 L444 744 Q512 820 580 744 L614 744 Q640 790 642 820 L642 1004 Q512 1022 382 1004 L382 820 Q384 790 410 744 Z"
        return part(doc, P(shape), SKY, inner=stripes(WHITE, 900, 1010, 44, 16, 0.8))

    def polka(doc):
        bow = both(doc, lambda d: part(d, P("M512 770 L452 744 Q436 770 452 800 Z"), ROSE, depth=0.3)) + \
            part(doc, E(512, 772, 16, 14), ROSE, depth=0.2)
        return top_with(doc, PEACH, inner=dots(WHITE, 380, 800, 660, 1010, 44, 9)) + bow

    def turtleneck(doc):
        neck = part(doc, R(468, 700, 88, 70, 26), LAV, depth=0.4)
        rib = "".join(line("M%d 706 l0 56" % x, shade_of(LAV, 0.3), 4, 0.6) for x in (486, 504, 522, 540))
        return top_with(doc, LAV, sleeve=SLEEVE_LONG, cuff=CUFF_L) + neck + rib

    return [("clothes1", tee), ("clothes2", sailor), ("clothes3", sweater), ("clothes4", blouse),
            ("clothes5", crop), ("clothes6", tank), ("clothes7", polka), ("clothes8", turtleneck)]


# ------------------------------------------------------------------ bottoms (down clothes)
def down_items():
    def pleated(doc):
        shape = "M394 930 L630 930 L694 1150 Q512 1176 330 1150 Z"
        pleats = "".join(line("M%d 940 L%d 1160" % (x, x + (x - 512) * 0.35), shade_of(PINK, 0.3), 5, 0.7)
                         for x in (440, 476, 512, 548, 584))
        return part(doc, P(shape), PINK, inner=pleats) + part(doc, R(392, 920, 240, 34, 14), ROSE, depth=0.3)

    def shorts(doc):
        shape = "M392 930 L632 930 L646 1112 L524 1122 L512 1040 L500 1122 L378 1112 Z"
        return part(doc, P(shape), DENIM, inner=line("M512 950 L512 1040", shade_of(DENIM, 0.4), 5) +
                    line("M404 1090 L496 1096 M528 1096 L620 1090", light_of(DENIM, 0.5), 5, 0.8))

    def trousers(doc):
        shape = "M392 930 L632 930 L616 1352 L520 1352 L512 1060 L504 1352 L408 1352 Z"
        return part(doc, P(shape), NAVY, inner=line("M460 1000 L456 1340 M564 1000 L568 1340", shade_of(NAVY, 0.3), 4, 0.6)) + \
            part(doc, R(392, 922, 240, 30, 12), shade_of(NAVY, 0.2), depth=0.3) + flat(E(512, 937, 10), GOLD, sw=4)

    def tutu(doc):
        # stiff tulle that stands out from the hips: two scalloped layers with gathers fanning
        # from a satin waistband and a bow, so it reads as a skirt, not a cloud behind the hands
        def layer(y, w, col):
            n = 9
            hem = []
            for k in range(n + 1):
                hem.append((512 + w - k * 2 * w / n, y))
            d = "M404 940 L620 940 L%s %s" % (fmt(512 + w), fmt(y))
            for (x0, y0), (x1, _) in zip(hem, hem[1:]):
                d += " Q%s %s %s %s" % (fmt((x0 + x1) / 2), fmt(y0 + 22), fmt(x1), fmt(y))
            d += " Z"
            gathers = "".join(line("M%s 950 L%s %s" % (fmt(512 + t * 100), fmt(512 + t * (w - 14)), fmt(y + 8)),
                                   shade_of(col, 0.25), 4, 0.7) for t in (-0.8, -0.45, -0.15, 0.15, 0.45, 0.8))
            return part(doc, P(d), col, depth=0.5, inner=gathers)
        bow = both(doc, lambda d: part(d, P("M512 936 L476 918 L472 956 Z"), ROSE, depth=0.2)) + \
            part(doc, E(512, 936, 12, 12), ROSE, depth=0.2)
        return (layer(1100, 184, LILAC) + layer(1068, 168, LAV) +
                part(doc, R(396, 920, 232, 30, 14), ROSE, depth=0.3) + bow)

    def plaid(doc):
        shape = "M396 930 L628 930 L672 1130 Q512 1150 352 1130 Z"
        grid = stripes(shade_of(MINT, 0.2), 960, 1140, 48, 10, 0.6) + "".join(
            flat(R(x, 930, 10, 220), shade_of(MINT, 0.2), outline=None, opacity=0.6) for x in range(380, 680, 48))
        return part(doc, P(shape), MINT, inner=grid) + part(doc, R(394, 920, 236, 30, 14), TEAL, depth=0.3)

    def bloomers(doc):
        shape = smooth_closed([(394, 930), (630, 930), (660, 1030), (640, 1110), (580, 1124), (524, 1104), (512, 1060),
                               (500, 1104), (444, 1124), (384, 1110), (364, 1030)])
        return part(doc, P(shape), BUTTER, inner=dots(WHITE, 390, 960, 660, 1120, 40, 7)) + \
            part(doc, R(394, 920, 236, 30, 14), PEACH, depth=0.3)

    def maxi(doc):
        shape = "M396 930 L628 930 Q700 1150 716 1330 Q512 1356 308 1330 Q324 1150 396 930 Z"
        return part(doc, P(shape), PEACH, inner=stripes(light_of(PEACH, 0.5), 1280, 1350, 30, 12) +
                    "".join(flat(P(flower(x, y, 26)), WHITE, outline=None, opacity=0.8) for x, y in
                            ((430, 1060), (590, 1110), (480, 1200), (630, 1240), (380, 1260)))) + \
            part(doc, R(394, 920, 236, 30, 14), ROSE, depth=0.3)

    return [("clothes1", pleated), ("clothes2", shorts), ("clothes3", trousers), ("clothes4", tutu),
            ("clothes5", plaid), ("clothes6", bloomers), ("clothes7", maxi)]


# ------------------------------------------------------------------ dresses (up clothes, front and back)
DRESS_TOP = "M366 800 Q376 746 440 738 Q512 796 584 738 Q648 746 658 800 L640 952"


def dress_shape(hem_y=1200, flare=216):
    return (DRESS_TOP + " Q%d %d %d %d Q512 %d %d %d Q%d %d 384 952 Z" % (
        512 + flare - 40, (952 + hem_y) // 2, 512 + flare, hem_y, hem_y + 34, 512 - flare, hem_y,
        512 - flare + 40, (952 + hem_y) // 2))


def petticoat(hem_y=1200, flare=216, col=WHITE):
    def draw(doc):
        pts = []
        n = 14
        for k in range(n + 1):
            x = 512 - flare - 6 + k * (2 * flare + 12) / n
            pts.append("%s %s" % (fmt(x), fmt(hem_y + 26 + (18 if k % 2 else 0))))
        d = "M%d %d L%s L%d %d Z" % (512 - flare + 30, hem_y - 120, " L".join(pts), 512 + flare - 30, hem_y - 120)
        return part(doc, P(d), col, depth=0.5)
    return draw


def dress_items():
    def lolita(doc):
        apron = P("M444 960 L580 960 L604 1160 Q512 1180 420 1160 Z")
        return ( part(doc, P(dress_shape()), PINK,
                inner=stripes(WHITE, 1170, 1240, 60, 14, 0.9)) + part(doc, apron, WHITE, depth=0.5) +
                part(doc, R(384, 940, 256, 30, 14), ROSE, depth=0.3) + part(doc, P(heart(512, 1040, 24)), ROSE, depth=0.3))

    def sailor(doc):
        collar = P("M440 738 Q512 796 584 738 L640 760 L560 860 L512 820 L464 860 L384 760 Z")
        return (
                part(doc, P(dress_shape(1180, 200)), WHITE, inner=stripes(NAVY, 1140, 1200, 24, 10)) +
                part(doc, collar, NAVY, depth=0.5, inner=line("M400 770 L464 848 L512 812 L560 848 L624 770", WHITE, 5)) +
                part(doc, P("M512 826 L548 880 L512 900 L476 880 Z"), RED, depth=0.3))

    def gown(doc):
        return (
                part(doc, P(dress_shape(1340, 290)), LAV, inner="".join(
                    flat(P(rounded_star(x, y, 14, 6)), GOLD, outline=None) for x, y in
                    ((420, 1120), (560, 1180), (470, 1260), (640, 1280), (360, 1290), (600, 1060)))) +
                part(doc, R(384, 938, 256, 28, 14), GOLD, depth=0.3))

    def strawberry(doc):
        seeds = "".join(flat(E(x, y, 5, 8), BUTTER, outline=None) for x, y in
                        ((430, 1040), (500, 1080), (580, 1030), (620, 1120), (460, 1150), (540, 1160), (390, 1110), (560, 990)))
        leaves = both(doc, lambda d: part(d, P("M512 760 L470 742 L440 780 L480 790 Z"), "#8fd694", depth=0.3))
        return (
                part(doc, P(dress_shape(1190, 210)), RED, inner=seeds) + leaves)

    def sundress(doc):
        shape = ("M410 760 L440 760 Q512 800 584 760 L614 760 Q640 800 640 860 L640 952 Q686 1076 704 1190 "
                 "Q512 1224 320 1190 Q338 1076 384 952 L384 860 Q384 800 410 760 Z")
        straps = line("M420 762 L432 720 M604 762 L592 720", MINT, 14) + line("M420 762 L432 720 M604 762 L592 720", OUTLINE, 3, 0.5)
        return straps + part(doc, P(shape), MINT, inner="".join(
            flat(P(flower(x, y, 30)), WHITE, outline=None, opacity=0.9) + flat(E(x, y, 7), BUTTER, outline=None)
            for x, y in ((450, 900), (580, 980), (470, 1100), (620, 1150), (380, 1160), (540, 1060))))

    def starry(doc):
        return (
                part(doc, P(dress_shape(1220, 230)), NAVY, inner="".join(
                    flat(P(rounded_star(x, y, r, r * 0.45)), BUTTER, outline=None) for x, y, r in
                    ((430, 880, 16), (580, 930, 12), (470, 1050, 18), (620, 1110, 14), (380, 1160, 12), (540, 1180, 16), (500, 960, 10))) +
                    flat(P("M560 820 a40 40 0 1 0 40 52 a30 30 0 1 1 -40 -52 Z"), BUTTER, outline=None)))

    def sunflower(doc):
        collar = both(doc, lambda d: part(d, P("M440 738 Q470 790 512 780 L512 800 Q450 820 412 760 Z"), WHITE, depth=0.3))
        return (
                part(doc, P(dress_shape(1180, 206)), BUTTER, inner=dots(WHITE, 380, 980, 720, 1220, 52, 8)) + collar +
                "".join(flat(E(512, y, 9), BROWN, sw=4) for y in (830, 880)))

    def sleeved(fn, sleeve, col):
        # sleeves go over the dress: the arms hang in front of the torso's sides
        return lambda doc: fn(doc) + both(doc, lambda d: part(d, P(sleeve), col, depth=0.8))

    return [("clothes1", sleeved(lolita, SLEEVE_SHORT, PINK), petticoat()),
            ("clothes2", sleeved(sailor, SLEEVE_SHORT, WHITE), petticoat(1180, 200, "#dfe6ff")),
            ("clothes3", sleeved(gown, SLEEVE_SHORT, LILAC), petticoat(1340, 290, LILAC)),
            ("clothes4", sleeved(strawberry, SLEEVE_SHORT, WHITE), petticoat(1190, 210)),
            ("clothes5", sundress, None), ("clothes6", sleeved(starry, SLEEVE_LONG, NAVY), petticoat(1220, 230, LAV)),
            ("clothes7", sleeved(sunflower, SLEEVE_SHORT, BUTTER), petticoat(1180, 206))]


# ------------------------------------------------------------------ coats (up clothes, front and back)
def coat_panel(hem_y, inner_x=476, col=BUTTER, inner=""):
    def draw(doc):
        d = "M444 736 Q380 744 366 800 L350 %d Q410 %d %d %d L%d 900 L470 760 Z" % (hem_y, hem_y + 10, inner_x + 4, hem_y,
                                                                                  inner_x)
        return part(doc, P(d), col, inner=inner)
    return draw


def coat(doc, col, hem_y, sleeve=SLEEVE_LONG, inner="", lapel=True, cuffs=True):
    # the arms hang over the coat's sides, so the sleeves are drawn after the panels
    out = both(doc, coat_panel(hem_y, col=col, inner=inner))
    if lapel:
        out += both(doc, lambda d: part(d, P("M444 736 L470 760 L476 880 L420 790 Z"), shade_of(col, 0.1), depth=0.3))
    out += both(doc, lambda d: part(d, P(sleeve), col, depth=0.8, inner=inner))
    if cuffs:
        out += both(doc, lambda d: part(d, CUFF_L, shade_of(col, 0.12), depth=0.3))
    return out


def coat_back(col, hem_y):
    def draw(doc):
        d = "M400 760 L624 760 L660 %d Q512 %d 364 %d Z" % (hem_y - 10, hem_y + 4, hem_y - 10)
        return part(doc, P(d), shade_of(col, 0.25), depth=0.5)
    return draw


def coat_items():
    def trench(doc):
        return coat(doc, "#e8c9a0", 1170) + "".join(flat(E(x, y, 9), BROWN, sw=4) for x, y in
                                                    ((450, 930), (450, 1010), (574, 930), (574, 1010))) + \
            both(doc, lambda d: part(d, R(356, 960, 124, 26, 10), shade_of("#e8c9a0", 0.2), depth=0.2))

    def hoodie(doc):
        return coat(doc, PINK, 1010, lapel=False) + line("M478 880 L478 1000 M546 880 L546 1000", WHITE, 6) + \
            both(doc, lambda d: part(d, R(366, 960, 110, 44, 16), shade_of(PINK, 0.12), depth=0.3))

    def hood_back(doc):
        return part(doc, P("M380 760 Q390 660 512 650 Q634 660 644 760 Q512 800 380 760 Z"), shade_of(PINK, 0.2), depth=0.5)

    def cardigan(doc):
        return coat(doc, MINT, 1020, inner=stripes(shade_of(MINT, 0.15), 800, 1020, 36, 6, 0.6)) + "".join(
            flat(E(470, y, 9), WHITE, sw=4) for y in (820, 890, 960))

    def cape(doc):
        left = "M444 736 Q360 750 330 830 L300 1150 Q380 1180 470 1150 L476 900 L470 760 Z"
        return (both(doc, lambda d: part(d, P(left), LAV)) +
                part(doc, E(512, 760, 24, 18), GOLD, depth=0.3) + line("M470 760 Q512 790 554 760", GOLD, 8))

    def cape_back(doc):
        return part(doc, P("M380 740 Q300 900 270 1180 Q512 1230 754 1180 Q724 900 644 740 Z"), shade_of(LAV, 0.25))

    def denim(doc):
        return coat(doc, SKY, 1010, sleeve=SLEEVE_SHORT, cuffs=False) + \
            both(doc, lambda d: part(d, R(404, 830, 50, 40, 8), shade_of(SKY, 0.1), depth=0.2)) + \
            line("M360 1000 L478 1000", light_of(SKY, 0.5), 6)

    def puffer(doc):
        return coat(doc, BUTTER, 1060, inner="".join(line("M300 %d L720 %d" % (y, y + 6), shade_of(BUTTER, 0.3), 5, 0.7)
                                                     for y in range(830, 1060, 56)), lapel=False) + \
            part(doc, P("M430 740 Q512 690 594 740 L584 770 Q512 740 440 770 Z"), shade_of(BUTTER, 0.1), depth=0.3)

    def robe(doc):
        return coat(doc, WHITE, 1300, inner="".join(flat(P(rounded_star(x, y, 12, 5)), LAV, outline=None) for x, y in
                                                    ((400, 900), (430, 1100), (380, 1220), (450, 1010)))) + \
            both(doc, lambda d: part(d, R(360, 1040, 90, 70, 14), LILAC, depth=0.2))

    return [("clothes1", trench, coat_back("#e8c9a0", 1170)), ("clothes2", hoodie, hood_back),
            ("clothes3", cardigan, coat_back(MINT, 1020)), ("clothes4", cape, cape_back),
            ("clothes5", denim, coat_back(SKY, 1010)), ("clothes6", puffer, coat_back(BUTTER, 1060)),
            ("clothes7", robe, coat_back(WHITE, 1300))]


# ------------------------------------------------------------------ socks
def sock_shape(top):
    return "M422 %d L508 %d L503 1362 Q508 1414 452 1416 Q394 1416 398 1386 Q400 1366 426 1356 Z" % (top, top)


def sock_items():
    def make(top, col, inner="", cuff=None, extra=None):
        def draw(doc):
            def one(d):
                out = part(d, P(sock_shape(top)), col, inner=inner, depth=0.7)
                if cuff:
                    out += part(d, R(418, top - 6, 94, 30, 12), cuff, depth=0.3)
                if extra:
                    out += extra(d)
                return out
            return both(doc, one)
        return draw

    frill = lambda d: part(d, P("M414 1296 Q430 1276 446 1296 Q462 1276 478 1296 Q494 1276 512 1296 L512 1310 L414 1310 Z"),
                           WHITE, depth=0.2)
    heart_mark = lambda d: part(d, P(heart(464, 1290, 16)), ROSE, depth=0.2)
    ears = lambda d: part(d, E(436, 1284, 12, 30, -15), WHITE, depth=0.2) + part(d, E(490, 1284, 12, 30, 15), WHITE, depth=0.2)
    rainbow = "".join(flat(R(400, y, 120, 30), c, outline=None) for y, c in
                      zip(range(1060, 1420, 30), [RED, PEACH, BUTTER, MINT, SKY, LAV] * 3))
    return [("clothes1", make(1306, WHITE, extra=frill)),
            ("clothes2", make(1180, WHITE, inner=stripes(PINK, 1200, 1420, 40, 18), cuff=PINK)),
            ("clothes3", make(1080, "#5b4a6e", cuff=shade_of("#5b4a6e", 0.2))),
            ("clothes4", make(1180, LILAC, inner=dots(WHITE, 420, 1200, 520, 1410, 30, 6), cuff=LAV)),
            ("clothes5", make(1280, MINT, cuff=WHITE, extra=heart_mark)),
            ("clothes6", make(1060, WHITE, inner=rainbow)),
            ("clothes7", make(1316, WHITE, extra=ears))]


# ------------------------------------------------------------------ shoes
SHOE = "M394 1384 Q394 1344 438 1342 L478 1342 Q512 1348 512 1384 Q512 1420 452 1422 Q392 1422 394 1384 Z"


def shoe_items():
    def make(col, extra=None, shaft=None, sole=None):
        def draw(doc):
            def one(d):
                out = ""
                if shaft:
                    out += part(d, P("M420 %d L510 %d L512 1380 L418 1380 Z" % (shaft, shaft)), col, depth=0.7)
                out += part(d, P(SHOE), col, depth=0.6)
                if sole:
                    out += part(d, R(388, 1408, 128, 26, 12), sole, depth=0.2)
                if extra:
                    out += extra(d)
                return out
            return both(doc, one)
        return draw

    strap = lambda d: line("M428 1350 L500 1350", OUTLINE, 14) + line("M428 1350 L500 1350", RED, 8) + flat(E(490, 1350, 7), GOLD, sw=3)
    laces = lambda d: line("M440 1356 L476 1368 M440 1370 L476 1356", OUTLINE, 4)
    bow = lambda d: part(d, P("M452 1352 L428 1338 L428 1368 Z M452 1352 L476 1338 L476 1368 Z"), ROSE, depth=0.2)
    ears = lambda d: part(d, E(426, 1330, 14, 34, -20), WHITE, depth=0.2) + part(d, E(470, 1326, 14, 34, 10), WHITE, depth=0.2) + \
        flat(E(446, 1380, 5), OUTLINE, outline=None) + flat(E(470, 1380, 5), OUTLINE, outline=None)
    buckle = lambda d: part(d, R(422, 1250, 92, 20, 8), GOLD, depth=0.2)
    return [("clothes1", make(RED, extra=strap)),
            ("clothes2", make(WHITE, extra=laces, sole=PINK)),
            ("clothes3", make(BROWN, shaft=1220, extra=buckle)),
            ("clothes4", make(PINK, extra=bow)),
            ("clothes5", make(BUTTER, shaft=1240, sole=shade_of(BUTTER, 0.2))),
            ("clothes6", make(LAV, sole=LILAC, extra=lambda d: line("M424 1346 L500 1346", LILAC, 10))),
            ("clothes7", make(WHITE, extra=ears))]


# ------------------------------------------------------------------ headgear
def headgear_items():
    def crown(doc):
        d = "M400 240 L390 130 L450 190 L512 110 L574 190 L634 130 L624 240 Q512 260 400 240 Z"
        return part(doc, P(d), GOLD, inner="".join(flat(E(x, 214, 12), c, sw=4) for x, c in
                                                   ((446, ROSE), (512, SKY), (578, MINT))))

    def cat_ears(doc):
        band = line("M262 420 Q300 200 512 190 Q724 200 762 420", OUTLINE, 28) + line("M262 420 Q300 200 512 190 Q724 200 762 420", PINK, 18)
        ear = lambda d: part(d, P("M300 280 L300 120 L420 210 Z"), PINK, depth=0.5) + flat(P("M318 250 L318 160 L390 214 Z"), ROSE, outline=None)
        return both(doc, ear) + band

    def beret(doc):
        # worn tilted on the crown: the soft top spills over to the right, the band hugs the head
        top = part(doc, E(556, 226, 250, 96, -8), RED)
        band = part(doc, P("M290 322 Q304 258 512 250 Q720 258 734 322 Q512 276 290 322 Z"), shade_of(RED, 0.18),
                    depth=0.3)
        stalk = part(doc, P("M566 136 l8 -38 l16 5 l-8 36 Z"), RED, depth=0.2)
        return stalk + top + band

    def big_bow(doc):
        wing = lambda d: part(d, P("M512 214 Q430 120 380 180 Q350 250 400 300 Q470 290 512 244 Z"), ROSE, depth=0.6,
                              inner=dots(WHITE, 360, 160, 512, 310, 40, 7))
        return both(doc, wing) + part(doc, E(512, 230, 34, 32), ROSE, depth=0.3)

    def flower_crown(doc):
        out = ""
        for i, (x, y, c) in enumerate(((300, 320, PINK), (360, 250, BUTTER), (436, 210, SKY), (512, 196, ROSE),
                                        (588, 210, LAV), (664, 250, MINT), (724, 320, PEACH))):
            out += part(doc, P(flower(x, y, 48)), c, depth=0.3, union=True) + flat(E(x, y, 10), GOLD, sw=4)
        return line("M290 340 Q512 150 734 340", "#8fd694", 14) + out

    def witch(doc):
        brim = part(doc, E(512, 260, 300, 50), "#8a6fd1")
        cone = part(doc, P("M380 260 Q420 120 560 -10 Q600 60 640 260 Z"), "#8a6fd1", inner=stripes(GOLD, 196, 230, 60, 30, 1))
        return brim + cone + part(doc, P(rounded_star(470, 150, 24, 10)), GOLD, depth=0.2)

    def bunny(doc):
        ear = lambda d: part(d, P("M420 260 Q360 40 420 20 Q480 40 468 250 Z"), WHITE, depth=0.5,
                             inner=flat(P("M426 230 Q392 70 422 50 Q450 70 448 230 Z"), PINK, outline=None))
        band = line("M262 420 Q300 200 512 190 Q724 200 762 420", OUTLINE, 28) + line("M262 420 Q300 200 512 190 Q724 200 762 420", WHITE, 18)
        return both(doc, ear) + band

    return [("clothes1", crown), ("clothes2", cat_ears), ("clothes3", beret), ("clothes4", big_bow),
            ("clothes5", flower_crown), ("clothes6", witch), ("clothes7", bunny)]


# ------------------------------------------------------------------ earrings (left lobe at 276, 545)
def earring_items():
    x, y = 276, 548

    def make(fn):
        return lambda doc: both(doc, fn)

    return [
        ("clothes1", make(lambda d: part(d, E(x, y, 13), WHITE, depth=0.2))),
        ("clothes2", make(lambda d: line("M%d %d a26 26 0 1 0 1 0" % (x, y), OUTLINE, 14) + line("M%d %d a26 26 0 1 0 1 0" % (x, y), GOLD, 8))),
        ("clothes3", make(lambda d: line("M%d %d l0 26" % (x, y), GOLD, 5) + part(d, P(heart(x, y + 44, 18)), ROSE, depth=0.2))),
        ("clothes4", make(lambda d: line("M%d %d l0 24" % (x, y), GOLD, 5) + part(d, P(rounded_star(x, y + 44, 22, 10)), BUTTER, depth=0.2))),
        ("clothes5", make(lambda d: line("M%d %d q10 30 -12 50 M%d %d q4 30 18 44" % (x, y, x, y), "#6fbf73", 5) +
                          part(d, E(x - 14, y + 60, 13), RED, depth=0.2) + part(d, E(x + 20, y + 54, 13), RED, depth=0.2))),
        ("clothes6", make(lambda d: line("M%d %d l0 40" % (x, y), GOLD, 5) + part(d, P("M%d %d l16 30 l-16 40 l-16 -40 Z" % (x, y + 34)), SKY, depth=0.2))),
        ("clothes7", make(lambda d: line("M%d %d l0 22" % (x, y), GOLD, 5) +
                          part(d, P("M%d %d a22 22 0 1 0 22 30 a16 16 0 1 1 -22 -30 Z" % (x - 4, y + 26)), BUTTER, depth=0.2))),
    ]


# ------------------------------------------------------------------ face accessories
def face_items():
    lx, ly = EYE_L
    rx, ry = EYE_R
    return [
        ("clothes1", lambda d: "".join(part(d, P(rounded_star(x, y, 14, 6)), BUTTER, depth=0.2, sw=4) for x, y in
                                        ((lx - 40, ly + 80), (lx - 10, ly + 96), (rx + 40, ry + 80)))),
        ("clothes2", lambda d: part(d, P(heart(rx + 40, ry + 70, 24)), ROSE, depth=0.2)),
        ("clothes3", lambda d: part(d, R(470, 556, 84, 30, 12, rot=(-12, 512, 571)), PEACH, depth=0.2,
                                     inner=dots(shade_of(PEACH, 0.3), 480, 560, 550, 590, 14, 3))),
        ("clothes4", lambda d: "".join(line("M%d %d l%d %d" % (x, y, dx, dy), OUTLINE, 5) for x, y, dx, dy in
                                        ((360, 600, -80, -14), (360, 616, -84, 6), (664, 600, 80, -14), (664, 616, 84, 6)))),
        ("clothes5", lambda d: flat(E(rx + 34, ry + 96, 6), OUTLINE, outline=None) +
         part(d, P(rounded_star(lx - 50, ly - 60, 18, 5, 4)), WHITE, depth=0.1, sw=4)),
        ("clothes6", lambda d: part(d, P("M400 574 Q512 556 624 574 Q630 660 512 690 Q394 660 400 574 Z"), WHITE,
                                     inner=line("M490 620 q11 12 22 0 q11 12 22 0", ROSE, 5)) +
         line("M402 586 L282 540 M622 586 L742 540", "#d9d9e8", 5)),
        ("clothes7", lambda d: part(d, P("M%d %d l12 20 l-12 20 l-12 -20 Z" % (lx + 30, ly + 66)), SKY, depth=0.1, sw=4) +
         part(d, P("M%d %d l12 20 l-12 20 l-12 -20 Z" % (rx - 30, ry + 66)), SKY, depth=0.1, sw=4)),
    ]


# ------------------------------------------------------------------ necklaces
def necklace_items():
    arc = "M448 742 Q512 812 576 742"

    def beads(col, r, n=9):
        out = []
        for i in range(n):
            t = i / (n - 1)
            x = (1 - t) ** 2 * 448 + 2 * (1 - t) * t * 512 + t * t * 576
            y = (1 - t) ** 2 * 742 + 2 * (1 - t) * t * 812 + t * t * 742
            out.append(flat(E(x, y, r), col, sw=4))
        return "".join(out)

    chain = line(arc, OUTLINE, 8) + line(arc, GOLD, 4)
    return [
        ("clothes1", lambda d: beads(WHITE, 11)),
        ("clothes2", lambda d: chain + part(d, P(heart(512, 800, 22)), ROSE, depth=0.2)),
        ("clothes3", lambda d: part(d, R(466, 712, 92, 28, 12), RED, depth=0.2) + part(d, E(512, 752, 16), GOLD, depth=0.2)),
        ("clothes4", lambda d: chain + part(d, P(rounded_star(512, 800, 24, 11)), BUTTER, depth=0.2)),
        ("clothes5", lambda d: part(d, R(466, 712, 92, 26, 12), "#4f4160", depth=0.2) + part(d, P(heart(512, 748, 12)), PINK, depth=0.1, sw=4)),
        ("clothes6", lambda d: "".join(part(d, P(flower(x, y, 30)), c, depth=0.2, union=True) for x, y, c in
                                        ((440, 750, PINK), (470, 782, BUTTER), (512, 796, SKY), (554, 782, LAV), (584, 750, MINT)))),
        ("clothes7", lambda d: part(d, P("M512 760 L462 730 L462 790 Z M512 760 L562 730 L562 790 Z"), RED, depth=0.3) +
         part(d, E(512, 760, 15), RED, depth=0.2)),
    ]


# ------------------------------------------------------------------ bags
def bag_items():
    strap = "M600 748 Q560 900 430 1010"
    hl, hr = (338, 992), (686, 992)

    def cross(shape_fn):
        return lambda d: line(strap, OUTLINE, 14) + line(strap, BROWN, 8) + shape_fn(d)

    def held(x, shape_fn, col=OUTLINE):
        return lambda d: line("M%d 992 Q%d 1030 %d 1050 M%d 992 Q%d 1030 %d 1050" % (x - 4, x - 30, x - 34, x + 4, x + 30, x + 34),
                              col, 8) + shape_fn(d)

    return [
        ("clothes1", cross(lambda d: part(d, P(heart(420, 1040, 54)), ROSE, inner=flat(E(420, 1020, 10), GOLD, sw=3)))),
        ("clothes2", held(338, lambda d: part(d, E(320, 1054, 12, 32, -10), WHITE, depth=0.2) + part(d, E(356, 1054, 12, 32, 10), WHITE, depth=0.2) +
                          part(d, E(338, 1108, 58, 50), WHITE, inner=flat(E(318, 1104, 5), OUTLINE, outline=None) +
                               flat(E(358, 1104, 5), OUTLINE, outline=None) + flat(E(338, 1118, 7, 5), PINK, outline=None)))),
        ("clothes3", held(686, lambda d: part(d, R(626, 1040, 120, 110, 18), BUTTER,
                                              inner=flat(P(rounded_star(686, 1096, 30, 13)), WHITE, outline=None)))),
        ("clothes4", cross(lambda d: part(d, P("M380 1010 Q420 990 460 1010 Q490 1080 420 1110 Q350 1080 380 1010 Z"), RED,
                                          inner=dots(BUTTER, 370, 1020, 480, 1110, 24, 4)) +
                           part(d, P("M392 1006 L420 984 L448 1006 Z"), "#8fd694", depth=0.2))),
        ("clothes5", held(338, lambda d: part(d, P(smooth_closed([(280, 1080), (300, 1050), (338, 1044), (376, 1050), (396, 1080),
                                                                   (390, 1130), (338, 1140), (286, 1130)])), SKY,
                                              inner=flat(E(338, 1090, 16, 8), WHITE, outline=None)))),
        ("clothes6", cross(lambda d: part(d, P("M372 1000 L384 970 L404 996 L436 996 L456 970 L468 1000 Q476 1070 420 1080 Q364 1070 372 1000 Z"),
                                          "#5b4a6e", inner=flat(E(404, 1030, 6), BUTTER, outline=None) +
                                          flat(E(436, 1030, 6), BUTTER, outline=None)))),
        ("clothes7", held(686, lambda d: part(d, P("M626 1050 L746 1050 L732 1140 Q686 1150 640 1140 Z"), "#e8c9a0",
                                              inner=stripes(shade_of("#e8c9a0", 0.25), 1066, 1150, 22, 6, 0.7)) +
                          "".join(flat(P(flower(x, 1046, 26)), c, outline=None) for x, c in ((650, PINK), (690, BUTTER), (728, LAV))))),
    ]


# ------------------------------------------------------------------ wings (back ornament)
def wing_items():
    def angel(d):
        feathers = []
        for i, (ang, ln) in enumerate(((-58, 330), (-40, 380), (-22, 390), (-4, 350), (14, 290))):
            a = math.radians(180 + ang)
            cx, cy = 480 + math.cos(a) * ln * 0.5, 850 + math.sin(a) * ln * 0.5
            r = math.radians(ang)
            rx = ln * 0.5
            p1 = (cx + rx * math.cos(r), cy + rx * math.sin(r))
            p2 = (cx - rx * math.cos(r), cy - rx * math.sin(r))
            feathers.append("M%s %s A%s 58 %s 1 0 %s %s A%s 58 %s 1 0 %s %s Z" % (
                fmt(p1[0]), fmt(p1[1]), fmt(rx), fmt(ang), fmt(p2[0]), fmt(p2[1]), fmt(rx), fmt(ang), fmt(p1[0]), fmt(p1[1])))
        shape = P(" ".join(feathers))
        return part(d, shape, WHITE, union=True, inner="".join(
            line("M%d %d q-40 -10 -80 0" % (x, y), "#dcdcf0", 6) for x, y in ((330, 800), (300, 870), (330, 940))))

    def butterfly(d):
        top = smooth_closed([(480, 860), (400, 720), (260, 620), (160, 660), (180, 800), (300, 880)])
        bot = smooth_closed([(480, 880), (330, 920), (240, 1020), (300, 1080), (420, 1020)])
        return part(d, P(top), PINK, inner=flat(E(280, 730, 40, 30), LILAC, outline=None) +
                    flat(E(220, 690, 16), WHITE, outline=None)) + \
            part(d, P(bot), light_of(PINK, 0.3), inner=flat(E(320, 1000, 24), LILAC, outline=None) +
                 line("M470 884 Q380 930 300 1040", shade_of(PINK, 0.2), 5, 0.6))  # a wing, not a lilac puff by the hands

    def bat(d):
        pts = "M480 860 L380 700 L280 650 L130 700 Q170 760 150 820 Q210 800 240 860 Q280 840 300 900 Q360 870 420 920 Z"
        return part(d, P(pts), "#8a6fd1")

    def fairy(d):
        top = smooth_closed([(480, 860), (380, 700), (230, 600), (200, 700), (300, 840)])
        bot = smooth_closed([(480, 880), (360, 930), (290, 1040), (360, 1060), (450, 980)])
        return part(d, P(top), "#c9f5ea", opacity=0.85, inner=line("M470 860 Q330 760 240 640", MINT, 5)) + \
            part(d, P(bot), "#c9f5ea", opacity=0.85)

    def dragon(d):
        pts = "M480 860 L420 640 L360 720 L300 600 L260 700 L180 620 L170 760 L120 780 Q240 860 300 960 Q380 920 440 940 Z"
        return part(d, P(pts), TEAL, inner=line("M460 860 L300 600 M440 880 L180 620", shade_of(TEAL, 0.3), 6))

    def heart_w(d):
        return part(d, P(heart(300, 800, 150)), ROSE, inner=flat(P(heart(300, 790, 80)), PINK, outline=None))

    def star_w(d):
        return part(d, P(rounded_star(290, 790, 170, 80, 5, -110)), BUTTER,
                    inner=flat(P(rounded_star(290, 790, 80, 38, 5, -110)), WHITE, outline=None, opacity=0.6))

    return [(k, (lambda f: (lambda doc: both(doc, f)))(f)) for k, f in
            (("clothes1", angel), ("clothes2", butterfly), ("clothes3", bat), ("clothes4", fairy),
             ("clothes5", dragon), ("clothes6", heart_w), ("clothes7", star_w))]


# ------------------------------------------------------------------ glasses
def glasses_pair(frame_col, lens_col, shape_fn, bridge=True, lens_op=0.35, sw=10):
    """A pair of glasses: shape_fn(x, y, side) gives each lens round an eye (side -1 left, 1
    right), drawn as a tinted lens under its frame, with a shine, the bridge and the arms."""
    lx, ly = EYE_L
    rx, ry = EYE_R

    def draw(d):
        out = ""
        for x, y in ((lx, ly), (rx, ry)):
            s = shape_fn(x, y, -1 if x < 512 else 1)
            out += flat(s, lens_col, outline=None, opacity=lens_op)
            out += flat(s, "none", outline=frame_col, sw=sw)
            out += line("M%d %d l20 -20" % (x - 30, y + 10), WHITE, 8, 0.7)
        if bridge:
            out += line("M%d %d Q512 %d %d %d" % (lx + 62, ly - 10, ly - 30, rx - 62, ry - 10), frame_col, 9)
        out += line("M%d %d L268 %d M%d %d L756 %d" % (lx - 66, ly - 14, ly - 24, rx + 66, ry - 14, ry - 24), frame_col, 8)
        return out
    return draw


def glasses_items():
    return [
        ("clothes1", glasses_pair("#6b4a7a", SKY, lambda x, y, _side: E(x, y, 68))),
        ("clothes2", glasses_pair(ROSE, "#ff5c8a", lambda x, y, _side: P(heart(x, y, 66)), lens_op=0.55)),
        ("clothes3", glasses_pair(GOLD, BUTTER, lambda x, y, _side: P(rounded_star(x, y + 6, 84, 44)))),
        ("clothes4", glasses_pair("#8a6fd1", LILAC, lambda x, y, _side: P("M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            x - 70, y - 30, x, y - 60, x + 74, y - 46, x + 70, y + 50, x, y + 56, x - 60, y + 40, x - 70, y - 30)))),
        ("clothes5", glasses_pair(TEAL, MINT, lambda x, y, _side: R(x - 70, y - 56, 140, 112, 26))),
        ("clothes6", glasses_pair("#4f4160", "#4f4160", lambda x, y, _side: P("M%d %d L%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            x - 74, y - 40, x + 74, y - 40, x + 70, y + 50, x, y + 52, x - 70, y + 50, x - 74, y - 40)), lens_op=0.8)),
        ("clothes7", glasses_pair(GOLD, WHITE, lambda x, y, _side: E(x, y + 8, 66, 52), lens_op=0.2)),
    ]


# ------------------------------------------------------------------ leg accessories
def leg_items():
    return [
        ("clothes1", lambda d: line("M428 1100 L504 1104", OUTLINE, 16) + line("M428 1100 L504 1104", PINK, 10) +
         part(d, P("M466 1102 L440 1084 L440 1120 Z M466 1102 L492 1084 L492 1120 Z"), ROSE, depth=0.2)),
        ("clothes2", lambda d: part(d, R(530, 1196, 64, 34, 12, rot=(-14, 562, 1213)), PEACH, depth=0.2,
                                     inner=flat(P(heart(562, 1213, 9)), ROSE, outline=None))),
        ("clothes3", lambda d: both(d, lambda d2: part(d2, P(smooth_closed([(420, 1260), (466, 1250), (512, 1260), (516, 1300),
                                                                            (512, 1340), (466, 1350), (418, 1340), (414, 1300)])),
                                                        PINK, inner=stripes(light_of(PINK, 0.5), 1270, 1350, 22, 8)))),
        ("clothes4", lambda d: both(d, lambda d2: "".join(flat(E(x, 1346, 9), c, sw=4) for x, c in
                                                          ((430, SKY), (448, PINK), (466, BUTTER), (484, MINT), (502, LAV))))),
        ("clothes5", lambda d: both(d, lambda d2: line("M428 1200 L504 1240 M504 1200 L428 1240 M428 1250 L504 1290 M504 1250 L428 1290",
                                                       OUTLINE, 12) +
                                    line("M428 1200 L504 1240 M504 1200 L428 1240 M428 1250 L504 1290 M504 1250 L428 1290", ROSE, 6))),
        ("clothes6", lambda d: both(d, lambda d2: line("M428 1110 L504 1114", OUTLINE, 14) + line("M428 1110 L504 1114", "#5b4a6e", 8) +
                                    part(d2, P(heart(466, 1130, 14)), RED, depth=0.1, sw=4))),
        ("clothes7", lambda d: both(d, lambda d2: line("M430 1340 Q466 1356 502 1340", "#8fd694", 7) +
                                    part(d2, P(flower(466, 1352, 28)), WHITE, depth=0.1, union=True, sw=4) +
                                    flat(E(466, 1352, 6), GOLD, outline=None))),
    ]
