"""The second shelf of hair styles (see hair.py for the parts every style is made of): each
returns (front, back) drawn in one colour."""
import math

from hair import back_base, bangs, lock, mirror_pair, shine, strands, updo_base
from svgkit import E, P, circle_d, fmt, light_of, line, mirror, part, shade_of, smooth_closed

BLUNT = [(760, 540), (744, 430), (700, 424), (640, 430), (580, 424), (512, 430), (444, 424), (384, 430), (324, 424),
         (280, 430), (264, 540)]


def plait(doc, col, x0, y0, x1, y1, w=38, n=7):
    """A braid: overlapping ovals from (x0, y0) down to (x1, y1)."""
    out = ""
    for k in range(n):
        t = k / (n - 1)
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        out += part(doc, E(x, y, w * (1 - 0.25 * t), (y1 - y0) / n * 0.8, 20 if k % 2 else -20), col, depth=0.5)
    return out


def style_braids(doc, col, tie="#ff6f91"):
    front = bangs((252, 600), (772, 600), BLUNT, bend=0.2)
    back = part(doc, P(updo_base()), shade_of(col, 0.12))
    braid = plait(doc, col, 270, 560, 250, 930) + part(doc, E(250, 968, 16, 12), tie, depth=0.3)
    return part(doc, P(front), col, inner=shine(col)), back + braid + mirror(braid)


def style_topknot(doc, col, band="#ffd166"):
    front = bangs((250, 600), (774, 600), [(762, 500), (744, 380), (700, 300), (600, 270), (512, 262), (424, 270), (324, 300),
                                           (280, 380), (262, 500)], bend=0.3)
    bun = part(doc, P(circle_d(512, 140, 100)), col, inner=line("M460 120 q50 -40 100 0", shade_of(col, 0.4), 6, 0.6))
    back = part(doc, P(updo_base()), shade_of(col, 0.12)) + bun + part(doc, E(512, 232, 70, 18), band, depth=0.3)
    return part(doc, P(front), col, inner=shine(col, 290) + strands(col, ["M400 300 Q460 240 512 236", "M624 300 Q564 240 512 236"])), back


def style_afro(doc, col):
    edge = []
    for i, x in enumerate(range(740, 280, -46)):
        edge.append((x, 370 + 14 * (i % 2)))
    front = bangs((246, 560), (778, 560), [(766, 470)] + edge + [(258, 470)], bend=0.5)
    puffs = " ".join(circle_d(512 + 330 * math.cos(a), 430 + 300 * math.sin(a), 110)
                     for a in (math.radians(-200 + k * 22) for k in range(12))) + " " + circle_d(512, 430, 340)
    return part(doc, P(front), col, inner=shine(col, 280)), part(doc, P(puffs), shade_of(col, 0.1), depth=1.2, union=True,
                                                               inner=strands(col, ["M300 300 q20 -20 40 0", "M700 300 q20 -20 40 0", "M500 150 q20 -20 40 0"]))


def style_hime(doc, col):
    front = bangs((248, 620), (776, 620), BLUNT, bend=0.1)
    side = "M262 440 L330 440 L324 700 L256 700 Z"
    front_svg = part(doc, P(front), col, inner=shine(col)) + mirror_pair(doc, col, side, 0.5)
    back = "M232 470 A282 264 0 1 1 792 470 L812 1100 L212 1100 Z"
    return front_svg, part(doc, P(back), shade_of(col, 0.12), inner=strands(col, ["M300 700 L300 1080", "M724 700 L724 1080"]))


def style_side_pony(doc, col, tie="#b5ead7"):
    front = bangs((252, 600), (772, 600), [(760, 500), (740, 420), (690, 380), (630, 420), (560, 360), (500, 410), (440, 350),
                                           (380, 400), (330, 380), (290, 460), (268, 520)], bend=0.4)
    tail = smooth_closed([(720, 300), (820, 330), (880, 480), (860, 700), (900, 880), (830, 960), (800, 800), (790, 600), (740, 420)])
    back = part(doc, P(tail), col, inner=strands(col, ["M800 400 Q850 560 840 760"])) + part(doc, P(updo_base()), shade_of(col, 0.12)) + \
        part(doc, E(744, 330, 36, 30, 30), tie, depth=0.4)
    return part(doc, P(front), col, inner=shine(col)), back


def style_ringlets(doc, col):
    front = bangs((248, 620), (776, 620), [(764, 520), (740, 430), (690, 390), (630, 420), (570, 380), (512, 410), (454, 380),
                                           (394, 420), (334, 390), (284, 430), (260, 520)], bend=0.5)
    curls = ""
    for x, y in ((240, 700), (220, 820), (250, 940), (300, 1030)):
        curls += part(doc, P(circle_d(x, y, 54)), col, depth=0.6, inner=line("M%d %d a24 24 0 1 1 20 30" % (x - 20, y - 10), shade_of(col, 0.4), 5, 0.6))
    back = back_base(bottom=900)
    return part(doc, P(front), col, inner=shine(col)), part(doc, P(back), shade_of(col, 0.12)) + curls + mirror(curls)


def style_shag(doc, col):
    front = bangs((244, 660), (780, 660), [(784, 600), (740, 560), (770, 480), (720, 440), (730, 380), (660, 420), (610, 350),
                                           (560, 430), (500, 360), (450, 440), (390, 360), (340, 430), (290, 400), (300, 480),
                                           (250, 520), (270, 580)], bend=0.6)
    back = "M232 470 A282 264 0 1 1 792 470 L810 700 L760 760 L780 820 L700 800 L640 850 L512 820 L384 850 L324 800 L244 820 L264 760 L214 700 Z"
    return part(doc, P(front), col, inner=shine(col) + strands(col, ["M600 250 L640 420", "M420 250 L380 420"])), part(doc, P(back), shade_of(col, 0.12))


def style_half_up(doc, col, bow="#ff8fab"):
    front = bangs((250, 620), (774, 620), [(762, 520), (740, 430), (700, 380), (650, 410), (600, 370), (550, 410), (512, 380),
                                           (474, 410), (424, 370), (374, 410), (324, 380), (284, 430), (262, 520)], bend=0.45)
    back = back_base(bottom=1000)
    bows = part(doc, P("M512 214 L446 176 L446 252 Z M512 214 L578 176 L578 252 Z"), bow, depth=0.3) + part(doc, E(512, 214, 18), bow, depth=0.2)
    return part(doc, P(front), col, inner=shine(col)) + bows, part(doc, P(back), shade_of(col, 0.12), inner=strands(col, ["M280 700 Q270 860 290 980", "M744 700 Q754 860 734 980"]))


def style_low_pigtails(doc, col, tie="#a6d4ff"):
    front = bangs((252, 600), (772, 600), [(758, 510), (736, 420), (690, 390), (640, 420), (580, 380), (530, 420), (512, 400),
                                           (494, 420), (444, 380), (384, 420), (334, 390), (288, 420), (266, 510)], bend=0.3)
    tail = smooth_closed([(250, 640), (200, 700), (180, 800), (210, 860), (260, 820), (290, 720)])
    back = part(doc, P(updo_base()), shade_of(col, 0.12)) + part(doc, P(tail), col) + mirror(part(doc, P(tail), col)) + \
        part(doc, E(262, 650, 24, 20), tie, depth=0.3) + mirror(part(doc, E(262, 650, 24, 20), tie, depth=0.3))
    return part(doc, P(front), col, inner=shine(col)), back


def style_crop(doc, col):
    front = bangs((260, 520), (764, 520), [(754, 440), (736, 360), (690, 370), (650, 340), (610, 372), (566, 336), (524, 370),
                                           (482, 334), (440, 370), (396, 338), (352, 372), (310, 350), (276, 440)], bend=0.2)
    back = "M250 480 A266 250 0 1 1 774 480 L770 560 L254 560 Z"
    return part(doc, P(front), col, inner=shine(col, 270) + strands(col, ["M420 230 L430 290", "M512 220 L512 280", "M604 230 L594 290"])), \
        part(doc, P(back), shade_of(col, 0.12))


def style_drills(doc, col, tie="#ff6f91"):
    front = bangs((252, 600), (772, 600), [(756, 500), (720, 410), (660, 380), (600, 420), (540, 370), (512, 400), (484, 370),
                                           (424, 420), (364, 380), (304, 410), (268, 500)], bend=0.3)
    drill = ""
    for k in range(5):
        y = 400 + k * 100
        drill += part(doc, E(200, y, 66 - k * 6, 56, -10), col, depth=0.6, inner=line("M150 %d Q200 %d 250 %d" % (y - 10, y + 40, y - 20), shade_of(col, 0.35), 5, 0.6))
    back = part(doc, P(updo_base()), shade_of(col, 0.12)) + drill + mirror(drill) + \
        part(doc, E(250, 320, 40, 26, -30), tie, depth=0.4) + mirror(part(doc, E(250, 320, 40, 26, -30), tie, depth=0.4))
    return part(doc, P(front), col, inner=shine(col)), back


def style_mermaid(doc, col):
    front = bangs((248, 640), (776, 640), [(764, 540), (748, 460), (720, 400), (660, 430), (600, 380), (520, 400), (440, 330),
                                           (410, 300), (380, 350), (330, 380), (290, 430), (264, 540)], bend=0.4)
    locks = mirror_pair(doc, col, lock(280, 480, 300, 1040, 44, 20))
    pts = [(236, 470), (200, 640), (230, 820), (190, 1000), (230, 1180), (200, 1260), (330, 1230), (512, 1250), (694, 1230),
           (824, 1260), (794, 1180), (834, 1000), (794, 820), (824, 640), (788, 470), (720, 240), (512, 180), (304, 240)]
    back = part(doc, P(smooth_closed(pts)), shade_of(col, 0.12), inner=strands(col, ["M260 700 Q300 900 250 1200", "M764 700 Q724 900 774 1200"]))
    return part(doc, P(front), col, inner=shine(col)) + locks, back


STYLES = [style_braids, style_topknot, style_afro, style_hime, style_side_pony, style_ringlets, style_shag,
          style_half_up, style_low_pigtails, style_crop, style_drills, style_mermaid]
