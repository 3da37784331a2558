"""Hair styles: each style has a front part (fringe and locks over the face) and a back
part (volume behind the head and body), drawn in every hair colour."""
import math

from svgkit import E, P, circle_d, fmt, light_of, line, mirror, part, shade_of, smooth_closed

# Hair colour index -> (name, base colour). Index 0 is the colour a new character wears.
HAIR_COLORS = [
    ("Chocolate", "#a8735a"),
    ("Ink", "#4f4160"),
    ("Honey", "#f5d07e"),
    ("Strawberry", "#ff9dbd"),
    ("Lavender", "#bfa5ef"),
    ("Sky", "#8cc6f0"),
    ("Ruby", "#e0606e"),
    ("Mint", "#9ee0c4"),
]


def bangs(left, right, edge, bend=0.18):
    """Closed fringe: over the crown from the left temple to the right one, then back along
    the lower edge. edge lists points from right to left; every second point is a tip."""
    d = ["M%s %s" % (fmt(left[0]), fmt(left[1]))]
    d.append("C%s %s %s %s %s %s" % (fmt(left[0] - 30), fmt(left[1] - 260), fmt(300), fmt(190), fmt(512), fmt(192)))
    d.append("C%s %s %s %s %s %s" % (fmt(724), fmt(190), fmt(right[0] + 30), fmt(right[1] - 260), fmt(right[0]),
                                     fmt(right[1])))
    prev = right
    for p in edge + [left]:
        mx, my = (prev[0] + p[0]) / 2, (prev[1] + p[1]) / 2
        # pull the control point up towards the crown so strands curve like hair
        cx, cy = mx + (512 - mx) * bend * 0.3, my - abs(prev[1] - p[1]) * bend * 1.6
        d.append("Q%s %s %s %s" % (fmt(cx), fmt(cy), fmt(p[0]), fmt(p[1])))
        prev = p
    return " ".join(d) + " Z"


def lock(x_top, y_top, x_bot, y_bot, w, curl=0):
    """A strand of hair hanging from (x_top, y_top) to a point at (x_bot, y_bot)."""
    return ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        fmt(x_top - w), fmt(y_top),
        fmt(x_top - w * 1.1), fmt((y_top + y_bot) / 2), fmt(x_bot + curl), fmt(y_bot),
        fmt(x_top + w * 0.9), fmt((y_top + y_bot) / 2 + 30), fmt(x_top + w), fmt(y_top),
        fmt(x_top), fmt(y_top - 20), fmt(x_top - w), fmt(y_top)))


def shine(col, y=300, spread=170):
    c = light_of(col, 0.6)
    return (line("M%s %s Q%s %s %s %s" % (fmt(512 - spread), fmt(y + 40), fmt(512 - spread * 0.55), fmt(y - 8),
                                           fmt(512 - spread * 0.1), fmt(y - 14)), c, 22, 0.9) +
            line("M%s %s Q%s %s %s %s" % (fmt(512 + spread * 0.15), fmt(y - 14), fmt(512 + spread * 0.4), fmt(y - 10),
                                           fmt(512 + spread * 0.55), fmt(y)), c, 18, 0.9))


def strands(col, lines_):
    c = shade_of(col, 0.45)
    return "".join(line(d, c, 5, 0.55) for d in lines_)


def updo_base():
    """Back hair of tied-up styles: only a little volume around the crown."""
    return "M236 470 A276 250 0 1 1 788 470 Q796 560 760 620 Q512 560 264 620 Q228 560 236 470 Z"


def back_base(rx=282, ry=250, bottom=716):
    return ("M236 470 A%s %s 0 1 1 788 470 L800 640 Q806 %s 740 %s Q512 %s 284 %s Q218 %s 224 640 Z"
            % (fmt(rx), fmt(ry), fmt(bottom + 4), fmt(bottom), fmt(bottom + 24), fmt(bottom), fmt(bottom + 4)))


# ------------------------------------------------------------------ styles
def style_bob(doc, col):
    front = bangs((250, 660), (774, 660), [
        (760, 560), (742, 460), (700, 360), (640, 432), (596, 346), (536, 426), (478, 344), (404, 424),
        (360, 350), (290, 456), (268, 560)])
    front_svg = part(doc, P(front), col, inner=shine(col) + strands(col, [
        "M600 250 Q620 330 640 420", "M470 250 Q470 330 480 410", "M360 300 Q330 380 300 450"]))
    back = back_base(bottom=720)
    back_svg = part(doc, P(back), shade_of(col, 0.12))
    return front_svg, back_svg


def style_long(doc, col):
    front = bangs((248, 620), (776, 620), [
        (762, 520), (740, 430), (700, 410), (664, 432), (624, 408), (586, 432), (550, 408), (512, 434),
        (474, 408), (436, 432), (398, 408), (360, 432), (324, 410), (284, 430), (262, 520)], bend=0.5)
    locks = mirror_pair(doc, col, lock(278, 470, 262, 940, 40, -8))
    front_svg = part(doc, P(front), col, inner=shine(col)) + locks
    back = ("M232 470 A282 264 0 1 1 792 470 C812 640 830 900 828 1060 Q770 1108 706 1072 Q512 1104 318 1072 "
            "Q254 1108 196 1060 C194 900 212 640 232 470 Z")
    back_svg = part(doc, P(back), shade_of(col, 0.12), inner=strands(shade_of(col, 0.1), [
        "M260 700 Q250 880 262 1040", "M764 700 Q774 880 762 1040"]))
    return front_svg, back_svg


def mirror_pair(doc, col, d, depth=0.7):
    return part(doc, P(d), col, depth=depth) + mirror(part(doc, P(d), col, depth=depth))


def style_twintails(doc, col, tie="#ff6f91"):
    front = bangs((252, 600), (772, 600), [
        (756, 500), (720, 400), (670, 350), (640, 430), (582, 344), (540, 432), (512, 360), (484, 432),
        (442, 344), (384, 430), (354, 350), (304, 400), (268, 500)])
    front_svg = part(doc, P(front), col, inner=shine(col))
    tail = smooth_closed([(262, 330), (200, 360), (150, 470), (140, 640), (170, 820), (150, 960), (210, 920),
                          (250, 780), (280, 600), (300, 420)])
    back_svg = (part(doc, P(tail), col) + mirror(part(doc, P(tail), col)) +
                part(doc, P(updo_base()), shade_of(col, 0.12)) +
                part(doc, E(268, 350, 30, 34), tie, depth=0.4) + mirror(part(doc, E(268, 350, 30, 34), tie, depth=0.4)))
    return front_svg, back_svg


def style_ponytail(doc, col, tie="#ffd166"):
    # one big sweep from a part on the right down to the left temple
    front = bangs((252, 600), (772, 600), [
        (760, 500), (740, 400), (700, 320), (650, 380), (600, 330), (540, 400), (480, 360), (420, 430),
        (380, 400), (320, 470), (276, 520)], bend=0.5)
    front_svg = part(doc, P(front), col, inner=shine(col) + strands(col, ["M520 220 Q540 300 556 410"]))
    tail = smooth_closed([(560, 190), (660, 130), (800, 170), (860, 330), (850, 560), (880, 780), (820, 900),
                          (800, 760), (780, 560), (720, 330), (620, 240)])
    back_svg = (part(doc, P(tail), col, inner=strands(col, ["M760 250 Q830 420 820 600", "M800 600 Q840 740 830 860"])) +
                part(doc, P(updo_base()), shade_of(col, 0.12)) +
                part(doc, E(610, 210, 40, 30, -20), tie, depth=0.4))
    return front_svg, back_svg


def style_curly(doc, col):
    # scalloped fringe made of round curls
    edge = []
    xs = [740, 690, 636, 582, 528, 474, 420, 366, 314]
    for i, x in enumerate(xs):
        edge.append((x + 8, 410 + (i % 2) * 12))
        edge.append((x - 26, 380))
    front = bangs((248, 600), (776, 600), [(764, 500)] + edge + [(262, 500)], bend=0.6)
    front_svg = part(doc, P(front), col, inner=shine(col, 290) + "".join(
        line("M%s 300 q18 -22 36 0" % fmt(x), shade_of(col, 0.4), 5, 0.5) for x in (360, 470, 580)))
    puffs = []
    for i in range(14):
        a = math.radians(-200 + i * (220 / 13))
        puffs.append(circle_d(512 + 300 * math.cos(a), 470 + 270 * math.sin(a), 92))
    cloud = " ".join(puffs) + " " + circle_d(512, 470, 300)
    back_svg = part(doc, P(cloud), shade_of(col, 0.12), depth=1.2, union=True)
    return front_svg, back_svg


def style_buns(doc, col, band="#b5ead7"):
    # curtain bangs parted in the middle
    front = bangs((252, 620), (772, 620), [
        (758, 520), (736, 440), (690, 400), (640, 380), (590, 340), (540, 300), (512, 280), (484, 300), (434, 340),
        (384, 380), (334, 400), (288, 440), (266, 520)], bend=0.4)
    front_svg = part(doc, P(front), col, inner=shine(col))
    bun = circle_d(318, 250, 92)
    spiral = line("M318 200 q44 10 40 52 q-6 38 -44 34 q-30 -6 -26 -34", shade_of(col, 0.4), 6, 0.6)
    back_svg = (part(doc, P(bun), col, inner=spiral) + mirror(part(doc, P(bun), col, inner=spiral)) +
                part(doc, P(updo_base()), shade_of(col, 0.12)) +
                part(doc, E(362, 316, 34, 18, 40), band, depth=0.3) + mirror(part(doc, E(362, 316, 34, 18, 40), band, depth=0.3)))
    return front_svg, back_svg


def style_pixie(doc, col):
    front = bangs((256, 560), (768, 560), [
        (750, 470), (736, 380), (690, 300), (660, 392), (600, 310), (570, 400), (500, 320), (450, 402),
        (420, 316), (350, 380), (300, 330), (288, 460)])
    front_svg = part(doc, P(front), col, inner=shine(col, 280) + strands(col, ["M540 220 Q560 300 570 390"]))
    back = "M244 480 A272 256 0 1 1 780 480 L786 600 Q770 650 740 640 L284 640 Q254 650 238 600 Z"
    back_svg = part(doc, P(back), shade_of(col, 0.12))
    return front_svg, back_svg


def style_wavy(doc, col):
    # side part: a big sweep to the right, a short one to the left
    front = bangs((248, 640), (776, 640), [
        (764, 540), (748, 460), (720, 400), (660, 430), (600, 380), (520, 400), (440, 330), (410, 300),
        (380, 350), (330, 380), (290, 430), (264, 540)], bend=0.4)
    front_svg = part(doc, P(front), col, inner=shine(col) + strands(col, ["M420 230 Q520 300 600 370"]))
    wave_l = smooth_closed([(262, 450), (238, 560), (266, 660), (236, 760), (268, 860), (250, 960), (300, 940),
                            (320, 840), (296, 740), (324, 640), (300, 540), (316, 470)])
    front_svg += part(doc, P(wave_l), col, depth=0.7) + mirror(part(doc, P(wave_l), col, depth=0.7))
    pts = [(236, 470), (210, 620), (236, 760), (200, 900), (232, 1040), (210, 1140), (300, 1120), (400, 1140),
           (512, 1110), (624, 1140), (724, 1120), (814, 1140), (792, 1040), (824, 900), (788, 760), (814, 620),
           (788, 470), (720, 240), (512, 180), (304, 240)]
    back_svg = part(doc, P(smooth_closed(pts)), shade_of(col, 0.12))
    return front_svg, back_svg


def ear_window(doc, front_svg):
    """The front hair with the ears showing through it: the hair is tucked behind the ears, so
    the ears of the body layer (and the earrings hanging from their lobes) are never drawn onto
    the hair. The window is the part of each ear outside the head."""
    import body
    mid = doc.uid("m")
    ear = body.EAR_L  # the left ear's ellipse element; the right one is its mirror
    head = E(*body.HEAD)
    black = lambda shape: shape.replace("/>", ' fill="#000"/>')
    white = lambda shape: shape.replace("/>", ' fill="#fff"/>')
    doc.defs.append('<mask id="%s" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d">'
                    '<rect width="%d" height="%d" fill="#fff"/>%s%s%s</mask>'
                    % (mid, body.W, body.H, body.W, body.H, black(ear), mirror(black(ear)), white(head)))
    return '<g mask="url(#%s)">%s</g>' % (mid, front_svg)


HAIR_STYLES = [
    ("clothes1", style_bob),
    ("clothes2", style_long),
    ("clothes3", style_twintails),
    ("clothes4", style_ponytail),
    ("clothes5", style_curly),
    ("clothes6", style_buns),
    ("clothes7", style_pixie),
    ("clothes8", style_wavy),
]


def _more_styles():
    import hairstyles
    return [("clothes%d" % (9 + i), fn) for i, fn in enumerate(hairstyles.STYLES)]


HAIR_STYLES += _more_styles()
