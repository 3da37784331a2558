"""More main-screen scenery: backgrounds and frames (1080 x 1920) and text boxes (512 x 320).
Backgrounds keep their middle calm, where the characters stand; frames keep theirs empty."""
import math
import random

import textures as tx
from clothes import BROWN, BUTTER, CREAM, GOLD, LAV, LILAC, MINT, NAVY, PEACH, PINK, RED, ROSE, SKY, TEAL, WHITE
from garments import BERRY, CORAL, ICE, INK, OLIVE, PLUM
from scenes import BH, BW, TEXTBOX_SIZE, cloud, frame_band, hills, sky
from svgkit import E, OUTLINE, P, R, circle_d, flat, flower, fmt, heart, line, part, rounded_star, shade_of, light_of, smooth_closed


def ground(doc, y, col, inner=""):
    return part(doc, R(-20, y, BW + 40, BH - y + 20, 0), col, depth=1.2, inner=inner)


def bg_city(doc):
    rnd = random.Random(31)
    out = sky(doc, "#2f2a5e", "#ff9eb8")
    for i, x in enumerate(range(-20, BW, 150)):
        h = rnd.randint(500, 900)
        col = ("#5b4a8a", "#6b5a9e", "#4f4180")[i % 3]
        wins = "".join(flat(R(x + 24 + c * 44, y, 26, 34, 6), "#fff1a8", outline=None, opacity=0.9 if rnd.random() < 0.6 else 0.25)
                       for y in range(1400 - h + 40, 1360, 70) for c in range(3))
        out += part(doc, R(x, 1400 - h, 140, h + 40, 10), col, inner=wins, depth=0.6)
    return out + part(doc, P("M820 180 a110 110 0 1 0 110 160 a84 84 0 1 1 -110 -160 Z"), "#fff1a8") + ground(doc, 1400, "#8a7aa8",
                                                                                                          tx.stripes("#a898c4", -20, 1480, BW + 20, 1920, 120, 16))


def bg_underwater(doc):
    rnd = random.Random(32)
    bubbles = "".join(flat(E(rnd.uniform(0, BW), rnd.uniform(100, 1300), r), "none", outline=WHITE, sw=5, opacity=0.7)
                      for r in [rnd.choice((12, 18, 26)) for _ in range(30)])
    weed = "".join(line("M%d 1920 q-40 -120 0 -240 q40 -120 0 -240 q-40 -120 0 -200" % x, "#5fbf8f", 26) for x in (90, 220, 880, 1000))
    fishes = "".join(part(doc, E(x, y, 50, 30), c, depth=0.4) + part(doc, P("M%d %d l40 -26 l0 52 Z" % (x + 44, y)), c, depth=0.2) +
                     flat(E(x - 24, y - 6, 6), OUTLINE, outline=None) for x, y, c in ((200, 500, CORAL), (820, 760, BUTTER), (300, 1100, PINK)))
    return sky(doc, "#7fd1e6", "#2f6f9e") + bubbles + weed + fishes + ground(doc, 1640, "#ffe4b3", tx.dots("#f2cf95", 0, 1660, BW, 1920, 70, 10))


def bg_space(doc):
    rnd = random.Random(33)
    stars = "".join(flat(P(rounded_star(rnd.uniform(0, BW), rnd.uniform(0, BH), r, r * 0.4, 4)), WHITE, outline=None)
                    for r in [rnd.choice((6, 10, 16)) for _ in range(60)])
    return (sky(doc, "#1f1a40", "#5b3a8a") + stars + part(doc, E(220, 360, 140), CORAL, inner=tx.stripes(light_of(CORAL, 0.3), 60, 260, 380, 460, 50, 18)) +
            part(doc, E(880, 1300, 90), MINT, inner=tx.dots(light_of(MINT, 0.4), 780, 1200, 980, 1400, 40, 12)) +
            line("M700 300 A200 50 -15 0 0 1060 240", BUTTER, 18) + part(doc, E(880, 270, 110), LAV) + ground(doc, 1700, "#8a7aa8", tx.dots("#6b5a9e", 0, 1720, BW, 1920, 120, 30)))


def bg_cafe(doc):
    wall = flat(R(0, 0, BW, 1400), "#fff1e0", outline=None) + tx.vstripes("#ffe0c8", 0, 0, BW, 1400, 90, 40)
    shelf = "".join(part(doc, R(80, y, 920, 24, 8), BROWN, depth=0.3) +
                    "".join(part(doc, R(x, y - 90, 60, 90, 14), c, depth=0.3) for x, c in ((140, MINT), (240, PINK), (780, BUTTER), (880, SKY)))
                    for y in (360, 640))
    awning = part(doc, P("M0 0 L1080 0 L1080 160 " + " ".join("Q%d 220 %d 160" % (x - 60, x - 120) for x in range(1080, 0, -120)) + " Z"), RED,
                  inner=tx.vstripes(WHITE, 0, 0, BW, 230, 240, 120))
    counter = part(doc, R(-20, 1320, BW + 40, 140, 10), "#c9a27a", depth=0.6) + ground(doc, 1440, "#e8d2b8", tx.checks("#d9bf9f", 0, 1440, BW, 1920, 80))
    return wall + awning + shelf + counter + part(doc, E(880, 1290, 60, 40), WHITE) + part(doc, R(200, 1220, 80, 100, 20), PINK)


def bg_classroom(doc):
    board = part(doc, R(140, 200, 800, 480, 20), "#4f7a5e", inner=line("M220 320 q40 -40 80 0 t80 0 M240 460 L520 460 M600 300 L780 560", WHITE, 8, 0.8))
    frame = flat(R(120, 180, 840, 520, 26), "none", outline=BROWN, sw=24)
    desks = "".join(part(doc, R(x, 1500, 300, 40, 10), "#e8c9a0", depth=0.4) + line("M%d 1540 L%d 1700 M%d 1540 L%d 1700" % (x + 30, x + 30, x + 270, x + 270), BROWN, 14)
                    for x in (60, 720))
    return (flat(R(0, 0, BW, 1420), "#ffe9c7", outline=None) + board + frame + part(doc, E(900, 880, 80), WHITE, inner=line("M900 880 L900 830 M900 880 L940 900", OUTLINE, 8)) +
            ground(doc, 1420, "#d9b38c", tx.stripes("#c99f76", 0, 1450, BW, 1920, 80, 8)) + desks)


def bg_autumn(doc):
    rnd = random.Random(35)
    trees = "".join(part(doc, R(x - 30, 900, 60, 560, 20), BROWN) + part(doc, P(" ".join(circle_d(x + dx, 800 + dy, r) for dx, dy, r in
                                                                                          ((0, -120, 170), (-130, 0, 120), (130, 0, 120)))), c, union=True)
                    for x, c in ((150, "#ff9f43"), (930, "#f2b705")))
    leaves = "".join(flat(P("M%d %d q20 -30 40 0 q-20 30 -40 0 Z" % (rnd.uniform(0, BW), rnd.uniform(200, 1700))), rnd.choice((CORAL, "#ff9f43", "#e8505b")), outline=None)
                     for _ in range(40))
    return sky(doc, "#ffe3c4", "#ffd1dc") + hills(doc, 1300, "#f2c38c", seed=36) + trees + ground(doc, 1500, "#e8a66a") + leaves


def bg_rain(doc):
    rnd = random.Random(37)
    rain = "".join(line("M%d %d l-14 50" % (rnd.uniform(0, BW), rnd.uniform(0, 1500)), WHITE, 6, 0.7) for _ in range(80))
    puddles = "".join(part(doc, E(x, y, 140, 30), "#a6c8e8", depth=0.3) for x, y in ((200, 1700), (860, 1780)))
    return (sky(doc, "#9aa8c8", "#d8e0f0") + cloud(doc, 260, 240, 1.3, "#e6e9f5") + cloud(doc, 800, 320, 1.1, "#e6e9f5") + rain +
            ground(doc, 1500, "#8fb89a") + puddles +
            line("M900 1560 L900 1330", OUTLINE, 12) + part(doc, P("M760 1340 Q900 1180 1040 1340 Z"), BUTTER, inner=tx.vstripes(CORAL, 760, 1180, 1040, 1340, 70, 30)))


def bg_desert(doc):
    cacti = "".join(part(doc, R(x, 1100, 90, 400, 45), "#7cc98a", inner=tx.vstripes(shade_of("#7cc98a", 0.2), x, 1100, x + 90, 1500, 30, 6)) +
                    part(doc, R(x - 60, 1220, 60, 140, 30), "#7cc98a") + part(doc, R(x + 90, 1180, 60, 140, 30), "#7cc98a") for x in (140, 850))
    return (sky(doc, "#ffd59e", "#ff9eb8") + part(doc, E(540, 500, 200), "#fff1a8") + hills(doc, 1250, "#f2c38c", seed=38) +
            hills(doc, 1420, "#e8a66a", amp=40, seed=39) + cacti)


def bg_lavender(doc):
    rows = "".join(line("M%d 1920 Q%d 1500 540 1300" % (x, x + (540 - x) * 0.5), "#a98ce0", 40) for x in range(-200, 1400, 160))
    return (sky(doc, "#c6e4ff", "#fff0f5") + cloud(doc, 300, 360, 1.0) + hills(doc, 1240, "#bfe8b8", seed=40) +
            ground(doc, 1320, "#b5e0a0") + rows + part(doc, R(840, 1080, 160, 140, 10), CREAM) + part(doc, P("M820 1090 L920 1000 L1020 1090 Z"), CORAL))


def bg_ballroom(doc):
    chandelier = (line("M540 0 L540 200", GOLD, 10) + part(doc, P("M380 220 Q540 330 700 220 L660 300 Q540 360 420 300 Z"), GOLD) +
                  "".join(part(doc, P("M%d 300 q-16 30 0 50 q16 -20 0 -50 Z" % x), ICE, depth=0.2, sw=4) for x in range(420, 700, 40)))
    curtains = part(doc, P("M0 0 L260 0 Q200 700 120 1300 L0 1300 Z"), BERRY, inner=tx.vstripes(shade_of(BERRY, 0.2), 0, 0, 260, 1300, 60, 14)) + \
        part(doc, P("M1080 0 L820 0 Q880 700 960 1300 L1080 1300 Z"), BERRY, inner=tx.vstripes(shade_of(BERRY, 0.2), 820, 0, 1080, 1300, 60, 14))
    return (flat(R(0, 0, BW, 1400), "#ffe3f0", outline=None) + tx.scatter(lambda x, y: flat(P(flower(x, y, 20, 4)), "#ffd1e6", outline=None), 0, 40, BW, 1400, 140) +
            chandelier + curtains + ground(doc, 1380, WHITE, tx.checks("#e6d1ff", 0, 1380, BW, 1920, 90)))


def bg_fair(doc):
    wheel = (part(doc, P(circle_d(540, 700, 380) + " " + circle_d(540, 700, 340)).replace("<path", '<path fill-rule="evenodd"'), WHITE) +
             "".join(line("M540 700 L%s %s" % (fmt(540 + 340 * math.cos(a)), fmt(700 + 340 * math.sin(a))), WHITE, 10) for a in (k * math.pi / 4 for k in range(8))) +
             "".join(part(doc, R(540 + 360 * math.cos(a) - 40, 700 + 360 * math.sin(a), 80, 70, 16), c, depth=0.3)
                     for a, c in zip((k * math.pi / 4 for k in range(8)), (PINK, SKY, BUTTER, MINT) * 2)))
    return (sky(doc, "#a6d4ff", "#ffe3f0") + wheel + line("M540 700 L380 1400 M540 700 L700 1400", WHITE, 24) +
            ground(doc, 1400, "#a6e3a8") + "".join(part(doc, R(x, 1260, 200, 160, 14), c, inner=tx.vstripes(WHITE, x, 1260, x + 200, 1420, 50, 24)) +
                                                  part(doc, P("M%d 1270 L%d 1180 L%d 1270 Z" % (x - 10, x + 100, x + 210)), c) for x, c in ((40, RED), (840, LAV))))


def bg_library(doc):
    rnd = random.Random(42)
    shelves = ""
    for y in range(160, 1300, 280):
        shelves += part(doc, R(40, y + 200, 1000, 30, 8), BROWN, depth=0.3)
        x = 60
        while x < 1000:
            w = rnd.randint(36, 70)
            h = rnd.randint(140, 196)
            shelves += part(doc, R(x, y + 200 - h, w, h, 6), rnd.choice((RED, TEAL, BUTTER, LAV, PINK, NAVY)), depth=0.3, sw=5)
            x += w + 6
    return flat(R(0, 0, BW, 1420), "#c9a27a", outline=None) + shelves + ground(doc, 1420, "#8a5a44", tx.stripes("#7a4a3a", 0, 1460, BW, 1920, 90, 10)) + \
        part(doc, E(540, 1700, 380, 110), RED, inner=flat(E(540, 1700, 300, 80), "#ff9e9e", outline=None))


BACKGROUNDS = [bg_city, bg_underwater, bg_space, bg_cafe, bg_classroom, bg_autumn, bg_rain, bg_desert, bg_lavender,
               bg_ballroom, bg_fair, bg_library]


# ------------------------------------------------------------------ frames
def edge_points(step, inset):
    return ([(x, inset) for x in range(inset, BW - inset + 1, step)] + [(x, BH - inset) for x in range(inset, BW - inset + 1, step)] +
            [(inset, y) for y in range(inset + step, BH - inset, step)] + [(BW - inset, y) for y in range(inset + step, BH - inset, step)])


def fr_candy(doc):
    return frame_band(doc, WHITE, 20, 70, inner="".join(flat(P("M%d 0 l60 0 l-%d %d l-60 0 Z" % (x, BH, BH)), RED, outline=None, opacity=0.8)
                                                        for x in range(-BH, BW + BH, 120)))


def fr_vines(doc):
    leaves = "".join(part(doc, P("M%d %d q30 -40 60 0 q-30 40 -60 0 Z" % (x - 30, y)), "#8fd694", depth=0.3, sw=4) for x, y in edge_points(100, 50))
    return frame_band(doc, "#6fbf73", 44, 14) + leaves + "".join(part(doc, P(flower(x, y, 40)), PINK, union=True, depth=0.3, sw=4) for x, y in ((60, 60), (BW - 60, 60), (60, BH - 60), (BW - 60, BH - 60)))


def fr_lace(doc):
    return frame_band(doc, WHITE, 30, 40) + "".join(flat(E(x, y, 26), WHITE, sw=5) + flat(E(x, y, 8), "#ffd1e6", outline=None) for x, y in edge_points(60, 30))


def fr_gold(doc):
    corners = "".join(part(doc, P("M%d %d q%d 0 %d %d q0 %d %d %d" % (x, y, 160 * sx, 160 * sx, 160 * sy, 160 * sy, 160 * sx, 160 * sy)), GOLD, depth=0.3)
                      for x, y, sx, sy in ((30, 30, 1, 1), (BW - 30, 30, -1, 1), (30, BH - 30, 1, -1), (BW - 30, BH - 30, -1, -1)))
    return frame_band(doc, GOLD, 30, 30) + frame_band(doc, "#fff1c4", 70, 14) + corners + \
        "".join(part(doc, P(rounded_star(x, y, 30, 13)), GOLD, depth=0.2, sw=4) for x, y in ((BW // 2, 44), (BW // 2, BH - 44), (44, BH // 2), (BW - 44, BH // 2)))


def fr_clouds(doc):
    return "".join(cloud(doc, x, y, 0.8, "#eef6ff") for x, y in edge_points(180, 40))


def fr_gingham(doc):
    return frame_band(doc, WHITE, 0, 90, inner=tx.gingham(SKY, 0, 0, BW, BH, 40)) + \
        "".join(part(doc, P(heart(x, y, 30)), RED, depth=0.2, sw=4) for x, y in ((45, 45), (BW - 45, 45), (45, BH - 45), (BW - 45, BH - 45)))


FRAMES = [fr_candy, fr_vines, fr_lace, fr_gold, fr_clouds, fr_gingham]


# ------------------------------------------------------------------ text boxes (64 px corners)
TW, TH = TEXTBOX_SIZE


def tb_cloud(d):
    return part(d, P(" ".join(circle_d(x, y, r) for x, y, r in ((90, 110, 70), (190, 80, 80), (320, 80, 80), (420, 110, 70), (256, 200, 110), (90, 220, 70), (420, 220, 70)))),
                WHITE, union=True, sw=8) + flat(R(70, 90, 372, 160, 40), WHITE, outline=None)


def tb_note(d):
    return part(d, R(12, 12, 488, 296, 20), "#fff6c2", sw=8, inner=tx.stripes("#ffe48f", 12, 80, 500, 300, 50, 4)) + part(d, R(200, 0, 112, 40, 6), "#ffd1e6", depth=0.2, sw=4)


def tb_candy(d):
    return part(d, R(12, 12, 488, 296, 60), PINK, sw=8) + flat(R(44, 44, 424, 232, 40), WHITE, outline=None) + \
        flat(R(30, 30, 452, 260, 50), "none", outline=WHITE, sw=6, extra=' stroke-dasharray="18 14"')


def tb_night(d):
    return part(d, R(12, 12, 488, 296, 44), NAVY, sw=8, inner=tx.stars(BUTTER, 20, 20, 500, 60, 70, 10) + tx.stars(BUTTER, 20, 260, 500, 310, 70, 10)) + \
        flat(R(40, 64, 432, 192, 24), "#fff9e8", outline=None)


def tb_ticket(d):
    return part(d, P("M12 12 L500 12 L500 130 A30 30 0 0 0 500 190 L500 308 L12 308 L12 190 A30 30 0 0 0 12 130 Z"), MINT, sw=8) + \
        flat(R(60, 50, 392, 220, 16), WHITE, outline=None) + flat(R(60, 50, 392, 220, 16), "none", outline=TEAL, sw=5, extra=' stroke-dasharray="12 10"')


def tb_scroll(d):
    return part(d, R(40, 30, 432, 260, 10), "#f2e2c4", sw=8) + part(d, R(12, 12, 488, 44, 22), "#d9b38c", depth=0.3, sw=6) + part(d, R(12, 264, 488, 44, 22), "#d9b38c", depth=0.3, sw=6)


TEXTBOXES = [tb_cloud, tb_note, tb_candy, tb_night, tb_ticket, tb_scroll]
