"""The second box of accessories: more headgear, earrings, face accessories, necklaces, bags,
wings, glasses and leg accessories, placed on the landmarks of body.py (head top at y 248,
ear lobes at (276, 548) and its mirror, eyes at y 530, neck 660-760, hands at (338, 992)
and (686, 992), knees y 1200, ankles y 1350)."""
import math

import textures as tx
from body import EYE_L, EYE_R
from clothes import glasses_pair
from clothes import BROWN, BUTTER, CREAM, GOLD, LAV, LILAC, MINT, NAVY, PEACH, PINK, RED, ROSE, SKY, TEAL, WHITE, both
from garments import BERRY, CHERRY, CORAL, ICE, INK, OLIVE, PLUM
from svgkit import (E, OUTLINE, P, R, circle_d, flat, flower, fmt, heart, line, mirror, part, rounded_star, shade_of,
                    light_of, smooth_closed, star_points)

SILVER = "#d9d9e8"
BAND = "M262 420 Q300 200 512 190 Q724 200 762 420"


def headband(col, width=18):
    return line(BAND, OUTLINE, width + 10) + line(BAND, col, width)


def keyed(first, fns):
    return [("clothes%d" % (first + i), fn) for i, fn in enumerate(fns)]


# ------------------------------------------------------------------ headgear
def headgear_items():
    def cap(d):
        crown = part(d, P("M300 300 Q300 150 512 140 Q724 150 724 300 Q512 270 300 300 Z"), SKY, inner=line("M512 146 L512 280", shade_of(SKY, 0.3), 5))
        brim = part(d, P("M300 300 Q512 262 724 300 Q760 330 720 346 Q512 310 304 346 Q270 330 300 300 Z"), shade_of(SKY, 0.15), depth=0.4)
        return crown + brim + flat(E(512, 146, 14, 8), SKY, sw=4) + part(d, P(rounded_star(512, 220, 30, 13)), BUTTER, depth=0.2, sw=4)

    def sunhat(d):
        brim = part(d, E(512, 280, 360, 70), "#f2d69b", inner=tx.knit(shade_of("#f2d69b", 0.25), 150, 210, 880, 350, 26))
        crown = part(d, P("M360 280 Q360 130 512 126 Q664 130 664 280 Q512 300 360 280 Z"), "#f2d69b", inner=tx.knit(shade_of("#f2d69b", 0.25), 360, 126, 664, 300, 26))
        ribbon = part(d, R(360, 240, 304, 34, 10), ROSE, depth=0.2) + part(d, P(flower(620, 254, 34)), WHITE, depth=0.2, union=True)
        return brim + crown + ribbon

    def beanie(d):
        body = part(d, P("M290 330 Q290 130 512 120 Q734 130 734 330 Z"), CORAL, inner=tx.vstripes(shade_of(CORAL, 0.2), 280, 120, 740, 330, 30, 10))
        cuff = part(d, R(278, 300, 468, 60, 26), shade_of(CORAL, 0.15), depth=0.3, inner=tx.vstripes(shade_of(CORAL, 0.35), 278, 300, 746, 360, 24, 6))
        pom = part(d, P(" ".join(circle_d(512 + dx, 110 + dy, 30) for dx, dy in ((-26, 0), (26, 0), (0, -24), (0, 20)))), CREAM, union=True, depth=0.4)
        return body + cuff + pom

    def tophat(d):
        return (part(d, E(560, 232, 120, 24, -8), INK) + part(d, P("M486 230 L492 90 L620 80 L632 216 Z"), INK) +
                part(d, P("M490 200 L628 190 L630 214 L488 224 Z"), RED, depth=0.2) + part(d, P(flower(610, 200, 20)), PINK, depth=0.2, union=True, sw=4))

    def knot_band(d):
        knot = part(d, P("M512 200 Q470 130 440 170 Q440 210 512 214 Q584 210 584 170 Q554 130 512 200 Z"), BERRY, depth=0.3,
                    inner=tx.dots(WHITE, 430, 130, 600, 220, 22, 4))
        return headband(BERRY, 26) + knot

    def tiara(d):
        shape = "M400 250 L430 196 L470 226 L512 160 L554 226 L594 196 L624 250 Q512 236 400 250 Z"
        return part(d, P(shape), SILVER, inner="".join(flat(E(x, y, 9), c, sw=3) for x, y, c in ((512, 208, PINK), (452, 230, SKY), (572, 230, SKY)))) + \
            flat(P(rounded_star(512, 150, 16, 6)), "#ffffff", sw=3)

    def bucket(d):
        crown = part(d, P("M330 300 Q340 150 512 146 Q684 150 694 300 Z"), OLIVE, inner=tx.checks(shade_of(OLIVE, 0.2), 320, 140, 700, 300, 30))
        brim = part(d, P("M330 290 L694 290 L760 360 Q512 390 264 360 Z"), OLIVE, depth=0.5, inner=tx.checks(shade_of(OLIVE, 0.2), 260, 290, 770, 390, 30))
        return crown + brim

    def barrettes(d):
        clip = lambda dd: part(dd, R(300, 300, 110, 26, 12, rot=(-30, 355, 313)), PINK, depth=0.2, inner=tx.dots(WHITE, 300, 290, 410, 340, 16, 4)) + \
            part(dd, R(330, 350, 100, 24, 12, rot=(-40, 380, 362)), BUTTER, depth=0.2)
        return clip(d) + part(d, P(heart(690, 330, 22)), RED, depth=0.2, sw=4)

    def earmuffs(d):
        return headband(WHITE, 14) + both(d, lambda dd: part(dd, E(272, 470, 58, 64), PINK, depth=0.4, inner=tx.dots(WHITE, 214, 406, 330, 534, 18, 4)))

    def party(d):
        cone = part(d, P("M420 250 L520 20 L620 250 Q520 270 420 250 Z"), SKY, inner=tx.stripes(BUTTER, 400, 40, 640, 270, 50, 18))
        return cone + part(d, P(" ".join(circle_d(520 + dx, 24 + dy, 16) for dx, dy in ((-14, 0), (14, 0), (0, -14), (0, 12)))), PINK, union=True, depth=0.3, sw=4)

    def bear(d):
        ear = lambda dd: part(dd, E(330, 220, 64), BROWN, depth=0.4, inner=flat(E(336, 226, 34), PEACH, outline=None))
        return both(d, ear) + headband(BROWN, 20)

    def unicorn(d):
        horn = part(d, P("M480 200 L512 40 L544 200 Z"), BUTTER, inner="".join(line("M470 %d L560 %d" % (y, y - 20), GOLD, 5) for y in (90, 130, 170)))
        return headband(LAV, 18) + horn + both(d, lambda dd: part(dd, P(flower(430, 214, 30)), PINK, depth=0.2, union=True, sw=4))

    def bandana(d):
        shape = "M272 360 Q290 180 512 170 Q734 180 752 360 Q512 300 272 360 Z"
        tail = part(d, P("M740 340 L812 390 L770 420 L732 370 Z M740 340 L800 310 L792 354 Z"), RED, depth=0.3)
        return part(d, P(shape), RED, inner=tx.scatter(lambda x, y: flat(P(flower(x, y, 14, 4)), WHITE, outline=None), 260, 170, 760, 360, 54)) + tail

    return keyed(8, [cap, sunhat, beanie, tophat, knot_band, tiara, bucket, barrettes, earmuffs, party, bear, unicorn, bandana])


# ------------------------------------------------------------------ earrings (left lobe at 276, 548)
def earring_items():
    x, y = 276, 548
    hook = lambda n=20: line("M%d %d l0 %d" % (x, y, n), GOLD, 5)

    def feather(d):
        return hook(16) + part(d, P("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (x, y + 16, x - 24, y + 50, x, y + 110, x + 24, y + 50, x, y + 16)),
                               TEAL, depth=0.2, sw=4, inner=line("M%d %d L%d %d" % (x, y + 20, x, y + 106), WHITE, 3))

    fns = [
        lambda d: flat(E(x, y, 8), GOLD, sw=3) + hook(18) + part(d, E(x, y + 36, 13, 16), WHITE, depth=0.2, sw=4),
        lambda d: line("M%d %d a30 30 0 1 0 1 0" % (x, y), GOLD, 5) + "".join(flat(E(x + 30 * math.sin(a), y + 30 - 30 * math.cos(a), 6), c, sw=3)
                                                                     for a, c in ((2.4, PINK), (3.14, SKY), (3.9, MINT))),
        lambda d: hook(14) + part(d, E(x, y + 20, 10), GOLD, depth=0.2, sw=3) + part(d, P("M%d %d L%d %d L%d %d L%d %d Z" % (x - 6, y + 28, x - 14, y + 90, x + 14, y + 90, x + 6, y + 28)), RED, depth=0.2, sw=4,
                                                                                 inner=tx.vstripes(shade_of(RED, 0.3), x - 14, y + 30, x + 14, y + 90, 6, 2)),
        lambda d: hook(12) + "".join(part(d, P("M%d %d l%d %d l%d %d Z" % (x, y + 12 + k * 26, -10 - k * 6, 22, 20 + k * 12, 0)), c, depth=0.1, sw=3)
                                     for k, c in ((0, SKY), (1, LAV), (2, PINK))),
        lambda d: part(d, P(flower(x, y, 20)), PINK, depth=0.2, union=True, sw=4) + flat(E(x, y, 6), BUTTER, outline=None),
        lambda d: hook(14) + part(d, P("M%d %d L%d %d L%d %d Z M%d %d L%d %d L%d %d Z" % (x, y + 24, x - 24, y + 12, x - 24, y + 38, x, y + 24, x + 24, y + 12, x + 24, y + 38)), ROSE, depth=0.2, sw=4),
        lambda d: hook(12) + part(d, P("M%d %d Q%d %d %d %d Q%d %d %d %d Z M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            x, y + 30, x - 36, y + 4, x - 28, y + 44, x - 10, y + 50, x, y + 30, x, y + 30, x + 36, y + 4, x + 28, y + 44, x + 10, y + 50, x, y + 30)), LAV, depth=0.2, sw=4),
        feather,
        lambda d: hook(12) + flat(P("M%d %d L%d %d L%d %d Z" % (x, y + 14, x - 22, y + 56, x + 22, y + 56)), "none", outline=GOLD, sw=6),
        lambda d: hook(10) + part(d, P("M%d %d L%d %d L%d %d L%d %d L%d %d L%d %d Z" % (x + 8, y + 10, x - 14, y + 46, x, y + 46, x - 8, y + 80, x + 16, y + 40, x + 2, y + 40)), BUTTER, depth=0.1, sw=4),
        lambda d: hook(14) + part(d, P("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (x, y + 24, x - 24, y + 26, x, y + 70, x + 24, y + 26, x, y + 24)), CHERRY, depth=0.2, sw=4,
                                  inner=tx.dots(BUTTER, x - 20, y + 30, x + 20, y + 66, 10, 2)) + part(d, P("M%d %d l-12 -6 l0 10 Z M%d %d l12 -6 l0 10 Z" % (x, y + 24, x, y + 24)), "#8fd694", depth=0.1, sw=3),
        lambda d: hook(16) + part(d, E(x, y + 38, 16), CORAL, depth=0.2, sw=4) + line("M%d %d a30 8 -15 1 0 60 0" % (x - 30, y + 40), OUTLINE, 9) + line("M%d %d a30 8 -15 1 0 60 0" % (x - 30, y + 40), BUTTER, 5),
        lambda d: hook(12) + part(d, P("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (x, y + 12, x - 26, y + 40, x, y + 76, x + 26, y + 40, x, y + 12)), "#8fd694", depth=0.2, sw=4,
                                  inner=line("M%d %d L%d %d" % (x, y + 16, x, y + 72), shade_of("#8fd694", 0.3), 3)),
    ]
    return keyed(8, [(lambda f: lambda doc: both(doc, f))(f) for f in fns])


# ------------------------------------------------------------------ face accessories
def face_items():
    lx, ly = EYE_L
    rx, ry = EYE_R
    fns = [
        lambda d: flat(P(rounded_star(rx, ry + 4, 118, 58)), "none", outline=SKY, sw=10) +
        "".join(flat(E(rx + 70 * math.cos(math.radians(a)), ry + 4 + 70 * math.sin(math.radians(a)), 5), WHITE, outline=None) for a in (-20, 60, 140, 220)),
        lambda d: "".join(line("M%d %d a40 40 0 0 1 80 0" % (lx - 70, ly + 110 - k * 10), c, 8) for k, c in enumerate((RED, BUTTER, SKY))),
        lambda d: part(d, P("M%d %d Q%d %d %d %d Q%d %d %d %d Z M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            rx + 50, ry + 70, rx + 20, ry + 40, rx + 30, ry + 90, rx + 40, ry + 100, rx + 50, ry + 70,
            rx + 50, ry + 70, rx + 80, ry + 40, rx + 70, ry + 90, rx + 60, ry + 100, rx + 50, ry + 70)), LAV, depth=0.1, sw=3),
        lambda d: part(d, P("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (lx + 10, ly + 70, lx - 6, ly + 96, lx + 10, ly + 104, lx + 26, ly + 96, lx + 10, ly + 70)), SKY, depth=0.1, sw=3),
        lambda d: part(d, P("M%d %d a24 24 0 1 0 24 30 a18 18 0 1 1 -24 -30 Z" % (lx - 50, ly + 70)), BUTTER, depth=0.1, sw=4),
        lambda d: part(d, P(flower(rx + 50, ry + 80, 30)), PINK, depth=0.1, union=True, sw=3) + flat(E(rx + 50, ry + 80, 6), BUTTER, outline=None),
        lambda d: part(d, R(490, 566, 44, 20, 6, rot=(20, 512, 576)), WHITE, depth=0.1, sw=3) + part(d, R(490, 566, 44, 20, 6, rot=(-20, 512, 576)), WHITE, depth=0.1, sw=3),
        lambda d: part(d, E(lx, ly + 4, 60, 52), INK, depth=0.2) + line("M%d %d L%d %d" % (lx - 50, ly - 30, 620, 330), INK, 8) + line("M%d %d L280 %d" % (lx - 56, ly, ly - 20), INK, 8),
        lambda d: part(d, P("M498 562 L526 562 L512 580 Z"), PINK, depth=0.1, sw=3) + "".join(flat(E(x, y, 4), OUTLINE, outline=None) for x, y in ((440, 596), (450, 612), (574, 596), (584, 612))),
        lambda d: "".join(flat(E(x, 548 + abs(x - 512) * 0.1, 6), c, sw=2) for x, c in ((470, SKY), (491, PINK), (512, BUTTER), (533, MINT), (554, LAV))),
        lambda d: part(d, P("M512 590 Q470 572 450 600 Q480 596 512 606 Q544 596 574 600 Q554 572 512 590 Z"), BROWN, depth=0.2, sw=4),
        lambda d: part(d, E(512, 566, 22), RED, depth=0.3, inner=flat(E(504, 558, 6, 5), WHITE, outline=None)),
        lambda d: part(d, P("M%d %d l-14 26 l12 0 l-10 24 l26 -32 l-12 0 l10 -18 Z" % (rx + 56, ry + 56)), BUTTER, depth=0.1, sw=3) +
        part(d, P("M%d %d l-14 26 l12 0 l-10 24 l26 -32 l-12 0 l10 -18 Z" % (lx - 40, ly + 56)), BUTTER, depth=0.1, sw=3),
    ]
    return keyed(8, fns)


# ------------------------------------------------------------------ necklaces
def necklace_items():
    arc = "M448 742 Q512 812 576 742"
    chain = lambda col=GOLD: line(arc, OUTLINE, 8) + line(arc, col, 4)
    bead_arc = lambda cols, r, a=(448, 742), c=(512, 812), b=(576, 742), n=9: "".join(
        flat(E((1 - t) ** 2 * a[0] + 2 * (1 - t) * t * c[0] + t * t * b[0], (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * c[1] + t * t * b[1], r),
             cols[i % len(cols)], sw=3) for i, t in enumerate(k / (n - 1) for k in range(n)))
    fns = [
        lambda d: part(d, P("M430 738 Q512 790 594 738 L600 770 Q560 800 540 790 Q512 820 484 790 Q464 800 424 770 Z"), WHITE, depth=0.2,
                       inner=tx.dots(light_of(PINK, 0.3), 420, 740, 600, 820, 16, 4)),
        lambda d: chain() + part(d, P("M504 800 L504 850 L520 850 L520 836 L532 836 L532 826 L520 826 L520 800 Z"), GOLD, depth=0.1, sw=3) + part(d, E(512, 796, 14), GOLD, depth=0.1, sw=3, inner=flat(E(512, 796, 6), WHITE, outline=None)),
        lambda d: chain(SILVER) + part(d, P("M500 790 a26 26 0 1 0 26 34 a20 20 0 1 1 -26 -34 Z"), ICE, depth=0.1, sw=4),
        lambda d: bead_arc([RED, PEACH, BUTTER, MINT, SKY, LAV], 9, n=12),
        lambda d: chain() + line("M440 742 Q512 850 584 742", OUTLINE, 8) + line("M440 742 Q512 850 584 742", GOLD, 4) + flat(E(512, 796, 8), SKY, sw=3),
        lambda d: part(d, P("M496 760 L528 760 L540 900 L512 930 L484 900 Z"), RED, depth=0.3, inner=tx.stripes(shade_of(RED, 0.3), 480, 770, 545, 930, 30, 8)) + part(d, P("M492 746 L532 746 L528 772 L496 772 Z"), RED, depth=0.2),
        lambda d: part(d, P("M512 756 L466 734 L466 778 Z M512 756 L558 734 L558 778 Z"), NAVY, depth=0.3, inner=tx.dots(WHITE, 460, 730, 560, 780, 14, 3)) + part(d, E(512, 756, 12), NAVY, depth=0.2),
        lambda d: part(d, P("M420 744 Q512 800 604 744 L612 780 Q512 830 412 780 Z"), TEAL, depth=0.4, inner=tx.stripes(WHITE, 400, 740, 620, 830, 20, 6)) +
        part(d, P("M560 790 L600 880 L570 886 L548 800 Z"), TEAL, depth=0.3),
        lambda d: chain() + part(d, E(512, 806, 20, 26), GOLD, depth=0.2, inner=part(d, P(heart(512, 806, 9)), ROSE, depth=0.1, sw=3)),
        lambda d: line(arc, "#c9a27a", 5) + "".join(part(d, P("M%d %d q-14 -16 0 -28 q14 12 0 28 Z" % (x, y)), c, depth=0.1, sw=3)
                                                   for x, y, c in ((470, 786, PINK), (512, 806, PEACH), (554, 786, LILAC))),
        lambda d: bead_arc([PINK, WHITE], 10, n=9) + part(d, R(500, 800, 24, 24, 6), RED, depth=0.1, sw=3),
        lambda d: chain(SILVER) + part(d, P("M512 796 Q530 820 512 850 Q494 820 512 796 Z"), SKY, depth=0.1, sw=4),
        lambda d: bead_arc([WHITE], 7, a=(466, 716), c=(512, 744), b=(558, 716), n=11) + part(d, E(512, 750, 18, 22), CREAM, depth=0.2, inner=flat(E(512, 750, 10, 13), PEACH, outline=None)),
    ]
    return keyed(8, fns)


# ------------------------------------------------------------------ bags
def bag_items():
    strap = "M600 748 Q560 900 430 1010"
    cross = lambda col, fn: (lambda d: line(strap, OUTLINE, 14) + line(strap, col, 8) + fn(d))
    held = lambda x, fn, col=OUTLINE: (lambda d: line("M%d 992 Q%d 1030 %d 1050 M%d 992 Q%d 1030 %d 1050" % (x - 4, x - 30, x - 34, x + 4, x + 30, x + 34), col, 8) + fn(d))
    shoulders = "M440 748 L420 980 M584 748 L604 980"
    fns = [
        lambda d: line(shoulders, OUTLINE, 18) + line(shoulders, RED, 12) + part(d, R(596, 900, 120, 150, 30), RED, depth=0.4, inner=part(d, R(612, 980, 88, 56, 14), shade_of(RED, 0.15), depth=0.2)),
        held(338, lambda d: part(d, P("M290 1050 L386 1050 L396 1150 Q338 1166 280 1150 Z"), OLIVE, inner=tx.stripes(light_of(OLIVE, 0.4), 280, 1060, 400, 1160, 24, 6)) + line("M300 1064 Q338 1080 376 1064", CREAM, 5)),
        cross(GOLD, lambda d: part(d, R(360, 1000, 130, 80, 10), PINK, inner=line("M360 1000 L425 1050 L490 1000", shade_of(PINK, 0.3), 5)) + part(d, P(heart(425, 1050, 10)), GOLD, depth=0.1, sw=3)),
        held(686, lambda d: part(d, P("M620 1050 A70 70 0 0 0 752 1050 Z"), MINT, inner=flat(P("M632 1050 A58 58 0 0 0 740 1050 Z"), CHERRY, outline=None) +
                                  "".join(flat(E(x, 1070, 4, 6), OUTLINE, outline=None) for x in (660, 686, 712)))),
        cross("#c9a27a", lambda d: part(d, P("M360 1060 Q360 990 425 984 Q490 990 490 1060 Z"), PEACH, inner="".join(line("M425 1060 L%d 990" % x, shade_of(PEACH, 0.3), 4) for x in (370, 400, 425, 450, 480)))),
        cross(BROWN, lambda d: part(d, E(425, 1040, 64), "#e8c9a0", inner=tx.knit(shade_of("#e8c9a0", 0.3), 360, 976, 490, 1104, 18)) + part(d, E(425, 1040, 20), BROWN, depth=0.1, sw=3)),
        held(338, lambda d: part(d, R(278, 1046, 120, 96, 16), SKY, inner=tx.checks(WHITE, 278, 1046, 398, 1142, 24)) + part(d, R(318, 1036, 40, 16, 6), shade_of(SKY, 0.2), depth=0.1, sw=3)),
        held(686, lambda d: part(d, P("M640 1040 L732 1040 L722 1150 Q686 1160 650 1150 Z"), "#f2d69b", depth=0.4, inner=tx.dots(INK, 650, 1110, 722, 1150, 16, 6)) + line("M700 1040 L716 990", PINK, 8)),
        held(686, lambda d: part(d, R(630, 1046, 112, 104, 6), WHITE, inner=part(d, P(heart(686, 1098, 22)), ROSE, depth=0.1, sw=3)) + part(d, P("M640 1046 L660 1016 L690 1040 L716 1010 L736 1046 Z"), PINK, depth=0.2, sw=3)),
        cross(BROWN, lambda d: part(d, E(385, 998, 16), BROWN, depth=0.2, sw=4) + part(d, E(465, 998, 16), BROWN, depth=0.2, sw=4) +
              part(d, E(425, 1040, 56, 50), BROWN, inner=flat(E(425, 1058, 22, 16), PEACH, outline=None) + flat(E(405, 1030, 5), OUTLINE, outline=None) + flat(E(445, 1030, 5), OUTLINE, outline=None))),
        held(338, lambda d: part(d, R(272, 1044, 132, 104, 14), CORAL, inner=tx.stripes(WHITE, 272, 1080, 404, 1100, 40, 10)) + part(d, R(290, 1130, 18, 22, 6), INK, depth=0.1, sw=3) + part(d, R(368, 1130, 18, 22, 6), INK, depth=0.1, sw=3)),
        held(686, lambda d: part(d, R(634, 1050, 104, 90, 8), LAV, inner=tx.vstripes(GOLD, 678, 1050, 694, 1140, 40, 16) + tx.stripes(GOLD, 634, 1086, 738, 1100, 40, 14)) +
             part(d, P("M686 1050 Q650 1010 646 1040 Z M686 1050 Q722 1010 726 1040 Z"), GOLD, depth=0.2, sw=3)),
        cross(SILVER, lambda d: part(d, P("M450 990 a60 60 0 1 0 20 90 a46 46 0 1 1 -20 -90 Z"), BUTTER, inner=tx.sparkles(WHITE, 360, 980, 480, 1100, 30))),
    ]
    return keyed(8, fns)


# ------------------------------------------------------------------ wings (back ornament): the left wing, mirrored
def wing_items():
    def feathers(col, n, length, spread, base=(480, 850), width=40):
        out = []
        for i in range(n):
            ang = math.radians(180 - spread / 2 + spread * i / (n - 1))
            x2, y2 = base[0] + math.cos(ang) * length, base[1] - math.sin(ang) * length * 0.6
            out.append("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (fmt(base[0]), fmt(base[1]), fmt((base[0] + x2) / 2), fmt((base[1] + y2) / 2 - width),
                                                                fmt(x2), fmt(y2), fmt((base[0] + x2) / 2), fmt((base[1] + y2) / 2 + width), fmt(base[0]), fmt(base[1])))
        return P(" ".join(out))

    fns = [
        lambda d: part(d, E(300, 740, 170, 100, -25), "#eaf6ff", opacity=0.9, inner=line("M470 850 L170 680", SKY, 5) + tx.stripes(BUTTER, 120, 640, 480, 860, 60, 18, 0.5)) +
        part(d, E(320, 910, 120, 64, 20), "#eaf6ff", opacity=0.9),
        lambda d: part(d, feathers(SKY, 6, 330, 100, width=30), SKY, union=True, inner=tx.stripes(light_of(SKY, 0.4), 100, 600, 480, 1000, 40, 8)),
        lambda d: part(d, P("M480 850 L360 640 L330 740 L220 620 L240 760 L120 740 L220 860 L150 960 L300 920 L330 1010 L420 900 Z"), ICE,
                       inner=line("M480 850 L220 620 M480 850 L120 740 M480 850 L150 960", SKY, 4)),
        lambda d: part(d, P(smooth_closed([(480, 860), (380, 620), (250, 560), (230, 700), (320, 840)])), "#8fd694", inner=line("M480 860 Q360 740 260 580", shade_of("#8fd694", 0.3), 6)) +
        part(d, P(smooth_closed([(480, 880), (330, 960), (300, 1060), (420, 1000)])), "#b8e6a0"),
        lambda d: "".join(part(d, P("M480 860 Q%s %s %s %s Q%s %s 480 860 Z" % (fmt(480 + math.cos(a) * 260 - 90), fmt(860 - math.sin(a) * 260 - 70),
                                                                            fmt(480 + math.cos(a) * 380), fmt(860 - math.sin(a) * 380),
                                                                            fmt(480 + math.cos(a) * 260 + 90), fmt(860 - math.sin(a) * 260 + 70))), c, depth=0.6)
                          for a, c in ((math.radians(150), PINK), (math.radians(180), ROSE), (math.radians(210), PINK))),
        lambda d: part(d, P(" ".join(circle_d(x, y, r) for x, y, r in ((420, 840, 70), (330, 800, 90), (240, 850, 70), (300, 920, 70), (400, 920, 60)))), WHITE, union=True, depth=0.6),
        lambda d: part(d, P("M480 860 Q380 800 360 660 Q320 760 260 700 Q280 800 180 780 Q260 880 200 960 Q330 940 480 880 Z"), CORAL,
                       inner=flat(P("M480 870 Q400 820 380 760 Q350 820 300 810 Q330 880 300 920 Q400 900 480 880 Z"), BUTTER, outline=None)),
        lambda d: part(d, P(smooth_closed([(480, 860), (360, 660), (200, 620), (150, 760), (260, 900)])), "#c9b29b",
                       inner=flat(E(270, 740, 50), INK, outline=None) + flat(E(270, 740, 24), BUTTER, outline=None)) +
        part(d, P(smooth_closed([(480, 880), (330, 920), (280, 1040), (400, 1010)])), "#b09a84"),
        lambda d: part(d, P("M480 860 Q320 700 260 760 Q220 840 300 880 Q200 940 240 1000 Q320 1020 480 880 Z"), RED, inner=tx.dots(WHITE, 220, 700, 480, 1020, 40, 7)),
        lambda d: line("M470 860 L240 700 M470 860 L150 820 M470 860 L200 560", OUTLINE, 3) +
        "".join(part(d, E(x, y, 56, 66), c, depth=0.6, inner=flat(E(x - 18, y - 22, 10, 15), WHITE, outline=None, opacity=0.7)) for x, y, c in ((240, 660, PINK), (140, 780, SKY), (200, 520, BUTTER))),
        lambda d: part(d, E(320, 780, 170, 34, -12), "#dff4ff", opacity=0.85, inner=line("M480 820 L160 760", TEAL, 4)) + part(d, E(330, 880, 150, 28, 12), "#dff4ff", opacity=0.85),
        lambda d: part(d, P("M480 860 L300 640 L160 700 L200 860 L140 960 L300 1000 Z"), PLUM,
                       inner=line("M480 860 L160 700 M480 860 L200 860 M480 860 L140 960 M300 640 L300 1000", OUTLINE, 6) +
                       "".join(flat(P("M%d %d l40 20 l-20 40 Z" % (x, y)), c, outline=None, opacity=0.8) for x, y, c in ((260, 700, PINK), (220, 880, BUTTER), (330, 900, SKY), (360, 760, MINT)))),
        lambda d: "".join(part(d, P(rounded_star(x, y, r, r * 0.45)), c, depth=0.3) for x, y, r, c in ((300, 800, 90, BUTTER), (170, 690, 64, PINK), (110, 880, 50, SKY), (120, 560, 40, LAV))),
    ]
    return keyed(8, [(lambda f: lambda doc: both(doc, f))(f) for f in fns])


# ------------------------------------------------------------------ glasses
def glasses_items():
    lx, ly = EYE_L
    rx, ry = EYE_R

    pair = glasses_pair

    def poly(n, r, rot=0):
        return lambda x, y, s: P("M" + " L".join("%s %s" % (fmt(x + r * math.cos(math.radians(rot + 360 * k / n))), fmt(y + r * math.sin(math.radians(rot + 360 * k / n)))) for k in range(n)) + " Z")

    cat = lambda x, y, s: P("M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" % (x - 66 * s, y + 20, x - 70 * s, y - 40, x + 80 * s, y - 56, x + 60 * s, y + 30, x, y + 56, x - 40 * s, y + 56, x - 66 * s, y + 20))
    aviator = lambda x, y, s: P("M%d %d L%d %d Q%d %d %d %d Q%d %d %d %d Z" % (x - 66, y - 40, x + 66, y - 40, x + 70, y + 60, x, y + 60, x - 70, y + 60, x - 66, y - 40))
    cloud = lambda x, y, s: P(" ".join(circle_d(x + dx, y + dy, r) for dx, dy, r in ((-36, 8, 36), (0, -16, 44), (38, 8, 36), (0, 24, 36))))
    diamond = lambda x, y, s: P("M%d %d L%d %d L%d %d L%d %d Z" % (x, y - 64, x + 72, y, x, y + 64, x - 72, y))
    flower_lens = lambda x, y, s: P(flower(x, y, 80, 6))
    half = lambda x, y, s: P("M%d %d L%d %d Q%d %d %d %d Z" % (x - 66, y + 4, x + 66, y + 4, x, y + 74, x - 66, y + 4))
    shield = lambda x, y, s: P("M%d %d L%d %d L%d %d Q%d %d %d %d Z" % (x - 80, y - 40, x + 80, y - 40, x + 70, y + 40, x, y + 62, x - 70, y + 40))

    def goggles(d):
        shape = "M320 470 Q512 440 704 470 Q720 560 660 590 Q560 600 512 560 Q464 600 364 590 Q304 560 320 470 Z"
        return (line("M262 510 L320 500 M704 500 L762 510", OUTLINE, 22) + line("M262 510 L320 500 M704 500 L762 510", CORAL, 14) +
                part(d, P(shape), SKY, opacity=0.85, inner=tx.stripes(WHITE, 320, 480, 700, 600, 60, 10, 0.5)))

    def three_d(d):
        return (line("M%d %d Q512 %d %d %d" % (lx + 62, ly - 10, ly - 30, rx - 62, ry - 10), WHITE, 10) +
                flat(R(lx - 66, ly - 44, 132, 96, 10), RED, outline=None, opacity=0.55) + flat(R(rx - 66, ry - 44, 132, 96, 10), SKY, outline=None, opacity=0.55) +
                flat(R(lx - 66, ly - 44, 132, 96, 10), "none", outline=WHITE, sw=12) + flat(R(rx - 66, ry - 44, 132, 96, 10), "none", outline=WHITE, sw=12) +
                line("M%d %d L268 %d M%d %d L756 %d" % (lx - 66, ly - 14, ly - 24, rx + 66, ry - 14, ry - 24), WHITE, 8))

    def chain(fn):
        return lambda d: fn(d) + line("M268 %d Q250 640 300 700 M756 %d Q774 640 724 700" % (ly - 24, ry - 24), GOLD, 4)

    return keyed(8, [
        pair(BERRY, PINK, cat, lens_op=0.3),
        pair(GOLD, "#7a5a44", aviator, lens_op=0.65, sw=6),
        pair(TEAL, MINT, poly(6, 66, 30)),
        lambda d: (flat(E(rx, ry, 64), WHITE, outline=None, opacity=0.2) + flat(E(rx, ry, 64), "none", outline=GOLD, sw=9) +
                   line("M%d %d Q%d %d %d %d" % (rx + 40, ry + 50, rx + 60, ry + 160, rx + 20, ry + 230), GOLD, 4) +
                   line("M%d %d l20 -20" % (rx - 30, ry + 10), WHITE, 8, 0.7)),
        pair(SKY, WHITE, cloud, lens_op=0.4),
        goggles,
        three_d,
        pair(LAV, LILAC, diamond),
        pair(PINK, BUTTER, flower_lens, lens_op=0.4, sw=8),
        pair(BROWN, WHITE, half, lens_op=0.15, sw=7),
        pair(RED, "#4f4160", shield, lens_op=0.75),
        chain(pair(GOLD, WHITE, poly(8, 64, 22.5), lens_op=0.15, sw=7)),
        pair(CORAL, BUTTER, lambda x, y, s: P("M%d %d L%d %d L%d %d Z" % (x - 74, y - 44, x + 74, y - 44, x, y + 66)), lens_op=0.4),
    ])


# ------------------------------------------------------------------ leg accessories
def leg_items():
    knee = 1200
    fns = [
        lambda d: both(d, lambda dd: part(dd, R(420, knee - 40, 92, 80, 26), "#5d8aa8", depth=0.3, inner=flat(E(466, knee, 20), light_of("#5d8aa8", 0.4), outline=None))),
        lambda d: both(d, lambda dd: part(dd, P("M416 1220 L514 1220 L512 1340 L418 1340 Z"), PINK, depth=0.5, inner=tx.scallop_hem(WHITE, 416, 514, 1250, 10) + tx.scallop_hem(WHITE, 416, 514, 1290, 10) + tx.scallop_hem(WHITE, 416, 514, 1330, 10))),
        lambda d: both(d, lambda dd: part(dd, P("M424 1330 Q380 1300 360 1320 Q380 1330 370 1350 Q400 1350 424 1346 Z"), WHITE, depth=0.2, sw=4)),
        lambda d: both(d, lambda dd: line("M428 1344 Q466 1360 504 1344", GOLD, 4) + flat(P(rounded_star(466, 1362, 12, 5)), BUTTER, sw=3)),
        lambda d: both(d, lambda dd: "".join(flat(E(x, 1344 + (x - 466) ** 2 / 200, 6), WHITE, sw=3) for x in range(432, 506, 12))),
        lambda d: both(d, lambda dd: part(dd, R(422, 1060, 88, 30, 8), WHITE, depth=0.2, inner=tx.dots(PINK, 422, 1060, 510, 1090, 14, 4))),
        lambda d: part(d, P("M580 1240 Q560 1210 550 1240 Q560 1266 580 1250 Q600 1266 610 1240 Q600 1210 580 1240 Z"), LAV, depth=0.1, sw=3),
        lambda d: both(d, lambda dd: part(dd, R(426, 1226, 80, 110, 30), WHITE, depth=0.4, inner=tx.stripes(RED, 426, 1250, 506, 1320, 30, 10))),
        lambda d: both(d, lambda dd: line("M430 1340 Q466 1354 502 1340", SILVER, 4) + part(dd, P(heart(466, 1360, 10)), RED, depth=0.1, sw=3) + flat(E(446, 1354, 5), SKY, sw=2) + flat(E(486, 1354, 5), BUTTER, sw=2)),
        lambda d: part(d, R(530, 1140, 84, 90, 10), WHITE, depth=0.2, inner=tx.stripes(SILVER, 530, 1150, 614, 1230, 16, 4)),
        lambda d: both(d, lambda dd: part(dd, P("M466 %d L436 %d L436 %d Z M466 %d L496 %d L496 %d Z" % (knee - 40, knee - 56, knee - 24, knee - 40, knee - 56, knee - 24)), CORAL, depth=0.2, sw=4) + part(dd, E(466, knee - 40, 10), CORAL, depth=0.1, sw=3)),
        lambda d: line("M424 1080 Q466 1100 508 1080", "#8fd694", 6) + "".join(part(d, P(flower(x, 1090, 20)), WHITE, depth=0.1, union=True, sw=3) + flat(E(x, 1090, 5), GOLD, outline=None) for x in (436, 466, 496)),
        lambda d: both(d, lambda dd: "".join(flat(P(rounded_star(x, y, r, r * 0.45)), c, sw=3) for x, y, r, c in ((450, 1240, 12, BUTTER), (480, 1280, 9, PINK), (456, 1310, 8, SKY)))),
    ]
    return keyed(8, fns)
