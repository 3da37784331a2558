"""Main-screen art: backgrounds and frames (1080 x 1920), stickers, text boxes and UI pictures."""
import random

from svgkit import (E, OUTLINE, P, R, circle_d, flat, flower, fmt, heart, line, part, rounded_star, shade_of,
                    smooth_closed)
from clothes import BROWN, BUTTER, CREAM, GOLD, LAV, LILAC, MINT, NAVY, PEACH, PINK, RED, ROSE, SKY, WHITE

BW, BH = 1080, 1920


def cloud(doc, x, y, s, col=WHITE):
    d = " ".join(circle_d(x + dx * s, y + dy * s, r * s) for dx, dy, r in
                 ((-60, 10, 50), (0, -20, 70), (70, 0, 55), (20, 30, 50), (-30, 35, 40)))
    return part(doc, P(d), col, union=True, depth=0.6, sw=5)


def hills(doc, y, col, amp=60, seed=1, n=5):
    rnd = random.Random(seed)
    pts = [(-40, BH + 40)]
    for i in range(n + 1):
        pts.append((-40 + i * (BW + 80) / n, y + rnd.uniform(-amp, amp)))
    pts.append((BW + 40, BH + 40))
    return part(doc, P(smooth_closed(pts, 0.3)), col, depth=1.5)


def sky(doc, top, bottom):
    return flat(R(0, 0, BW, BH), doc.gradient([(0, top), (1, bottom)]), outline=None)


def bg_sky(doc):
    return (sky(doc, "#a6d4ff", "#ffd6e8") + flat(E(820, 320, 110), "#fff3b0", outline=None, opacity=0.5) +
            part(doc, E(820, 320, 80), BUTTER) + cloud(doc, 250, 420, 1.4) + cloud(doc, 700, 700, 1.0) +
            cloud(doc, 300, 900, 0.8) + hills(doc, 1420, "#bdeccb", seed=2) + hills(doc, 1560, "#9fdcb2", seed=3) +
            "".join(part(doc, P(flower(x, y, 34)), c, depth=0.3, union=True, sw=4) for x, y, c in
                    ((160, 1640, PINK), (400, 1720, BUTTER), (760, 1680, LAV), (940, 1780, ROSE), (600, 1820, WHITE))))


def bg_bedroom(doc):
    wall = flat(R(0, 0, BW, 1300), "#ffe3ec", outline=None)
    paper = "".join(flat(P(heart(x, y, 14)), "#ffc8da", outline=None) for y in range(60, 1300, 120)
                    for x in range(60 + (y // 120 % 2) * 60, BW, 120))
    floor = flat(R(0, 1300, BW, 620), "#e8c9a0", outline=None) + "".join(
        line("M0 %d L1080 %d" % (y, y), shade_of("#e8c9a0", 0.15), 5) for y in range(1380, 1920, 90))
    # The crossbars are one outlined cross kept inside the pane: the frame's outline covers their ends.
    crossbars = flat(P("M771 230 L789 230 L789 451 L970 451 L970 469 L789 469 L789 690 L771 690 L771 469 L590 469 "
                       "L590 451 L771 451 Z"), WHITE, sw=5)
    window = (part(doc, R(600, 240, 360, 440, 30), "#bfe4ff", inner=cloud(doc, 700, 360, 0.5) + crossbars) +
              part(doc, R(570, 200, 420, 60, 20), PINK))
    shelf = part(doc, R(100, 520, 340, 30, 10), BROWN) + part(doc, R(140, 430, 60, 90, 10), MINT) + \
        part(doc, R(220, 400, 60, 120, 10), LAV) + part(doc, P(heart(360, 470, 36)), ROSE)
    rug = part(doc, E(540, 1640, 420, 150), LILAC, inner=flat(E(540, 1640, 320, 100), "#f1e6ff", outline=None))
    return wall + paper + floor + window + shelf + rug


def bg_garden(doc):
    # the flowers keep to the sides: a character stands in the middle and no stem may show
    # between its feet
    fence = "".join(part(doc, P("M%d 1320 L%d 1130 L%d 1100 L%d 1130 L%d 1320 Z" % (x, x, x + 30, x + 60, x + 60)), WHITE,
                         depth=0.4, sw=5) for x in range(10, BW, 90))
    return (sky(doc, "#c6ecff", "#fff6d8") + cloud(doc, 280, 300, 1.1) + cloud(doc, 820, 500, 0.8) +
            hills(doc, 1160, "#c8f0c8", seed=4) + fence + line("M0 1200 L1080 1200 M0 1280 L1080 1280", WHITE, 16) +
            hills(doc, 1420, "#a6e3a8", amp=30, seed=5) + "".join(
                line("M%d %d l0 -90" % (x, y), "#6fbf73", 8) + part(doc, P(flower(x, y - 100, 52)), c, depth=0.4, union=True) +
                flat(E(x, y - 100, 14), GOLD, sw=4) for x, y, c in
                ((120, 1640, PINK), (300, 1760, BUTTER), (200, 1880, ROSE), (760, 1790, LAV), (900, 1650, SKY), (980, 1840, PEACH))))


def bg_beach(doc):
    sea = flat(R(0, 1000, BW, 400), "#7fd1e6", outline=None) + "".join(
        line("M%d %d q30 -16 60 0 q30 16 60 0" % (x, y), WHITE, 6, 0.7) for x, y in
        ((100, 1080), (500, 1150), (800, 1060), (300, 1250), (700, 1300)))
    sand = part(doc, P(smooth_closed([(-40, 1300), (300, 1260), (700, 1320), (1120, 1280), (1120, 1960), (-40, 1960)])),
                "#ffe4b3", depth=1.5)
    umbrella = line("M780 1700 L780 1320", BROWN, 14) + part(doc, P("M560 1380 Q780 1160 1000 1380 Z"), RED,
                                                               inner=stripes_v(WHITE, 560, 1000, 88, 40))
    return (sky(doc, "#8fd3ff", "#fff0f5") + part(doc, E(240, 300, 90), BUTTER) + cloud(doc, 700, 380, 0.9) + sea + sand +
            umbrella + part(doc, P(rounded_star(300, 1650, 60, 28)), PEACH) + part(doc, E(520, 1800, 60, 36), "#ffb3c6"))


def stripes_v(col, x0, x1, step, w):
    return "".join(flat(R(x, 0, w, BH), col, outline=None) for x in range(x0, x1, step))


def bg_night(doc):
    rnd = random.Random(7)
    stars = "".join(flat(P(rounded_star(rnd.uniform(0, BW), rnd.uniform(0, 1200), r, r * 0.45)), "#fff6c2", outline=None)
                    for r in [rnd.choice((8, 12, 16, 22)) for _ in range(40)])
    moon = part(doc, P("M760 200 a170 170 0 1 0 170 250 a130 130 0 1 1 -170 -250 Z"), "#fff1a8")
    return (sky(doc, "#2f2a5e", "#8a6fd1") + stars + moon + hills(doc, 1400, "#4a3f7a", seed=8) +
            hills(doc, 1560, "#3a3168", seed=9) + "".join(
                flat(E(x, y, 8), "#fff6c2", outline=None, opacity=0.9) for x, y in ((200, 1500), (420, 1620), (880, 1540))))


def bg_candy(doc):
    pops = ""
    for x, y, c in ((200, 1200, PINK), (540, 1100, MINT), (880, 1220, LAV)):
        pops += line("M%d %d l0 400" % (x, y), WHITE, 22) + line("M%d %d l0 400" % (x, y), OUTLINE, 4, 0.3)
        pops += part(doc, E(x, y, 120), c, inner=line("M%d %d a60 60 0 1 1 0 1" % (x, y - 60), WHITE, 18, 0.8))
    return (sky(doc, "#ffd6ec", "#fff3c4") + cloud(doc, 300, 320, 1.0, "#fff0fa") + cloud(doc, 800, 480, 0.8, "#fff0fa") +
            pops + hills(doc, 1500, "#ffb7d5", seed=10) + hills(doc, 1640, "#ffc9a3", seed=11) +
            "".join(part(doc, R(x, y, 60, 60, 14, rot=(45, x + 30, y + 30)), c, depth=0.3) for x, y, c in
                    ((150, 1700, BUTTER), (450, 1780, SKY), (760, 1720, ROSE))))


def bg_forest(doc):
    trees = ""
    for x, y, s, c in ((120, 1100, 1.0, "#8fd694"), (420, 1000, 1.2, "#a6e3a8"), (760, 1080, 1.1, "#7cc98a"),
                       (980, 1150, 0.9, "#9be0a4")):
        trees += part(doc, R(x - 30 * s, y, 60 * s, 360 * s, 20), BROWN)
        trees += part(doc, P(" ".join(circle_d(x + dx * s, y + dy * s, r * s) for dx, dy, r in
                                       ((0, -120, 150), (-110, -20, 110), (110, -20, 110), (0, 20, 120)))), c, union=True)
    shrooms = "".join(part(doc, R(x - 16, y, 32, 60, 10), CREAM, depth=0.3) +
                      part(doc, P("M%d %d a60 50 0 0 1 120 0 Z" % (x - 60, y + 6)), RED, depth=0.4,
                           inner=dots_at(WHITE, [(x - 24, y - 20), (x + 20, y - 12)], 9))
                      for x, y in ((260, 1700), (640, 1780), (880, 1660)))
    return sky(doc, "#dff7e3", "#fff8e1") + trees + hills(doc, 1500, "#bfe8b8", amp=30, seed=12) + shrooms


def dots_at(col, pts, r):
    return "".join(flat(E(x, y, r), col, outline=None) for x, y in pts)


def bg_winter(doc):
    rnd = random.Random(13)
    flakes = "".join(flat(E(rnd.uniform(0, BW), rnd.uniform(0, 1500), rnd.choice((6, 9, 12))), WHITE, outline=None,
                          opacity=0.9) for _ in range(70))
    pines = "".join(part(doc, P("M%d %d L%d %d L%d %d Z" % (x, y - 300 * s, x - 120 * s, y, x + 120 * s, y)), "#7fc8b5",
                         inner=line("M%d %d l-60 40 M%d %d l60 40" % (x, y - 200 * s, x, y - 120 * s), WHITE, 12, 0.9))
                    for x, y, s in ((160, 1300, 1.0), (340, 1250, 0.8), (900, 1320, 1.1)))
    snowman = (part(doc, E(640, 1560, 120), WHITE) + part(doc, E(640, 1400, 80), WHITE) +
               dots_at(OUTLINE, [(615, 1385), (665, 1385)], 8) + part(doc, P("M640 1405 l50 10 l-50 10 Z"), PEACH, depth=0.2) +
               part(doc, R(560, 1450, 160, 28, 12), RED, depth=0.3))
    return (sky(doc, "#cde8ff", "#f4f0ff") + flakes + pines +
            part(doc, P(smooth_closed([(-40, 1300), (400, 1260), (800, 1330), (1120, 1290), (1120, 1960), (-40, 1960)])),
                 "#f7fbff", depth=1.5) + snowman)


BACKGROUNDS = [("background_1", bg_sky), ("background_2", bg_bedroom), ("background_3", bg_garden),
               ("background_4", bg_beach), ("background_5", bg_night), ("background_6", bg_candy),
               ("background_7", bg_forest), ("background_8", bg_winter)]


# ------------------------------------------------------------------ frames (transparent middle)
def frame_band(doc, col, inset=40, width=60, inner=""):
    outer = "M%d %d h%d v%d h%d Z" % (inset, inset, BW - 2 * inset, BH - 2 * inset, -(BW - 2 * inset))
    i2 = inset + width
    hole = "M%d %d v%d h%d v%d Z" % (i2, i2, BH - 2 * i2, BW - 2 * i2, -(BH - 2 * i2))
    return part(doc, '<path fill-rule="evenodd" d="%s %s"/>' % (outer, hole), col, inner=inner, depth=0.6)


def fr_scallop(doc):
    edge = []
    for x in range(40, BW - 40, 80):
        edge.append(circle_d(x + 40, 40, 40))
        edge.append(circle_d(x + 40, BH - 40, 40))
    for y in range(40, BH - 40, 80):
        edge.append(circle_d(40, y + 40, 40))
        edge.append(circle_d(BW - 40, y + 40, 40))
    return part(doc, P(" ".join(edge)), PINK, union=True, depth=0.4) + frame_band(doc, PINK, 30, 50)


def fr_flowers(doc):
    corners = ""
    for cx, cy in ((90, 90), (BW - 90, 90), (90, BH - 90), (BW - 90, BH - 90)):
        for dx, dy, c in ((0, 0, ROSE), (90 if cx < 500 else -90, 20, BUTTER), (20, 90 if cy < 900 else -90, LAV)):
            corners += part(doc, P(flower(cx + dx, cy + dy, 70)), c, union=True, depth=0.4) + flat(E(cx + dx, cy + dy, 16), GOLD, sw=4)
    return frame_band(doc, MINT, 30, 36) + corners


def fr_stars(doc):
    rnd = random.Random(21)
    stars = ""
    pts = [(x, 60) for x in range(60, BW, 110)] + [(x, BH - 60) for x in range(60, BW, 110)] + \
          [(60, y) for y in range(170, BH - 100, 110)] + [(BW - 60, y) for y in range(170, BH - 100, 110)]
    for x, y in pts:
        stars += part(doc, P(rounded_star(x, y, rnd.choice((34, 42)), 17)), rnd.choice((BUTTER, GOLD, "#fff1a8")), depth=0.3, sw=5)
    return frame_band(doc, NAVY, 20, 80) + stars


def fr_hearts(doc):
    hs = ""
    pts = [(x, 56) for x in range(70, BW, 120)] + [(x, BH - 56) for x in range(70, BW, 120)] + \
          [(56, y) for y in range(190, BH - 100, 120)] + [(BW - 56, y) for y in range(190, BH - 100, 120)]
    for i, (x, y) in enumerate(pts):
        hs += part(doc, P(heart(x, y, 34)), (ROSE, PINK)[i % 2], depth=0.3, sw=5)
    return frame_band(doc, "#ffe3ec", 24, 64) + hs


def fr_film(doc):
    holes = "".join(flat(R(x, y, 40, 26, 6), "#fff6fb", outline=None) for x in (20, BW - 60) for y in range(40, BH - 40, 70))
    return frame_band(doc, WHITE, 0, 100) + frame_band(doc, "#3a3346", 0, 80) + holes + \
        flat(R(0, BH - 220, BW, 220), WHITE, outline=None) + part(doc, P(heart(BW / 2, BH - 110, 40)), ROSE, depth=0.3)


def fr_ribbon(doc):
    bow = part(doc, P("M540 90 Q420 0 380 80 Q360 150 420 170 Q500 150 540 110 Z M540 90 Q660 0 700 80 Q720 150 660 170 "
                      "Q580 150 540 110 Z"), ROSE) + part(doc, E(540, 100, 40, 34), ROSE, depth=0.3)
    return frame_band(doc, LILAC, 40, 50, inner=stripes_h(WHITE, 0, BH, 60, 10)) + bow


def stripes_h(col, y0, y1, step, w):
    return "".join(flat(R(0, y, BW, w), col, outline=None, opacity=0.6) for y in range(y0, y1, step))


FRAMES = [("biankuang_1", fr_scallop), ("biankuang_2", fr_flowers), ("biankuang_3", fr_stars),
          ("biankuang_4", fr_hearts), ("biankuang_5", fr_film), ("biankuang_6", fr_ribbon)]


# ------------------------------------------------------------------ stickers (512 x 512)
def st_star(d):
    return part(d, P(rounded_star(256, 266, 200, 92)), BUTTER, inner=face(d, 256, 280))


def face(d, x, y, s=1.0):
    return (flat(E(x - 40 * s, y, 12 * s, 15 * s), OUTLINE, outline=None) + flat(E(x + 40 * s, y, 12 * s, 15 * s), OUTLINE, outline=None) +
            line("M%s %s q%s %s %s 0" % (fmt(x - 16 * s), fmt(y + 26 * s), fmt(16 * s), fmt(16 * s), fmt(32 * s)), OUTLINE, 6 * s) +
            flat(E(x - 66 * s, y + 28 * s, 18 * s, 10 * s), ROSE, outline=None, opacity=0.6) +
            flat(E(x + 66 * s, y + 28 * s, 18 * s, 10 * s), ROSE, outline=None, opacity=0.6))


def st_rainbow(d):
    out = ""
    for r, c in ((200, RED), (170, PEACH), (140, BUTTER), (110, MINT), (80, SKY)):
        arc = "M%d 380 A%d %d 0 0 1 %d 380" % (256 - r, r, r, 256 + r)
        out += line(arc, OUTLINE, 40) + line(arc, c, 28)
    for x in (90, 420):
        out += part(d, P(" ".join(circle_d(x + dx, 390 + dy, rr) for dx, dy, rr in ((-30, 0, 40), (20, -10, 50), (50, 10, 35)))),
                    WHITE, union=True)
    return out


STICKERS = [
    ("sticker_1", st_star),
    ("sticker_2", lambda d: part(d, P(heart(256, 256, 190)), ROSE, inner=face(d, 256, 250))),
    ("sticker_3", lambda d: part(d, P(" ".join(circle_d(256 + dx, 270 + dy, r) for dx, dy, r in
                                                 ((-110, 30, 90), (0, -40, 130), (120, 20, 100), (20, 70, 100)))), WHITE,
                                 union=True, inner=face(d, 256, 270))),
    ("sticker_4", lambda d: st_rainbow(d)),
    ("sticker_5", lambda d: part(d, P(flower(256, 256, 220, 6)), PINK, union=True) + part(d, E(256, 256, 70), BUTTER, inner=face(d, 256, 250, 0.6))),
    ("sticker_6", lambda d: part(d, P("M140 260 L372 260 L340 440 L172 440 Z"), PEACH, inner="".join(
        line("M%d 270 L%d 440" % (x, x + (x - 256) // 6), shade_of(PEACH, 0.3), 6) for x in (190, 240, 290, 340))) +
     part(d, P(" ".join(circle_d(256 + dx, 230 + dy, r) for dx, dy, r in ((-80, 20, 70), (0, -20, 90), (80, 20, 70)))), PINK, union=True)
     + part(d, E(256, 130, 26), RED, depth=0.3)),
    ("sticker_7", lambda d: part(d, P("M176 260 L336 260 L256 470 Z"), "#e8c9a0", inner="".join(
        line("M%d 260 L%d 470" % (x, 256), shade_of("#e8c9a0", 0.3), 5) for x in (200, 256, 312))) +
     part(d, E(256, 210, 100, 90), MINT) + part(d, E(256, 130, 70, 60), PINK)),
    ("sticker_8", lambda d: part(d, P("M110 170 L150 60 L220 130 L292 130 L362 60 L402 170 Q440 260 400 340 Q340 430 256 430 "
                                      "Q172 430 112 340 Q72 260 110 170 Z"), BUTTER, inner=face(d, 256, 270) +
                                 line("M80 290 l80 10 M80 330 l80 -6 M432 290 l-80 10 M432 330 l-80 -6", OUTLINE, 5))),
    ("sticker_9", lambda d: part(d, E(200, 120, 40, 110, -10), WHITE, inner=flat(E(200, 130, 18, 80, -10), PINK, outline=None)) +
     part(d, E(312, 120, 40, 110, 10), WHITE, inner=flat(E(312, 130, 18, 80, 10), PINK, outline=None)) +
     part(d, E(256, 320, 170, 150), WHITE, inner=face(d, 256, 320))),
    ("sticker_10", lambda d: part(d, P("M256 470 Q120 420 110 280 Q110 180 256 190 Q402 180 402 280 Q392 420 256 470 Z"), RED,
                                  inner=dots(BUTTER, 150, 230, 380, 440, 46, 7)) +
     part(d, P("M256 200 L180 150 L220 200 L150 210 L256 230 L362 210 L292 200 L332 150 Z"), "#8fd694", depth=0.3)),
    ("sticker_11", lambda d: part(d, P("M300 60 a200 200 0 1 0 160 330 a150 150 0 1 1 -160 -330 Z"), "#fff1a8",
                                  inner=face(d, 220, 290, 0.7))),
    ("sticker_12", lambda d: part(d, P(rounded_star(256, 256, 220, 50, 4)), "#fff6c2") +
     part(d, P(rounded_star(400, 120, 60, 16, 4)), SKY) + part(d, P(rounded_star(110, 400, 50, 14, 4)), PINK)),
    ("sticker_13", lambda d: part(d, E(170, 390, 70, 54, -20), LAV) + part(d, E(360, 350, 70, 54, -20), LAV) +
     line("M232 380 L232 110 L420 70 L420 340", OUTLINE, 30) + line("M232 380 L232 110 L420 70 L420 340", LAV, 18) +
     part(d, P("M232 110 L420 70 L420 130 L232 170 Z"), LAV, depth=0.3)),
    ("sticker_14", lambda d: line("M256 360 Q230 420 270 490", OUTLINE, 6) + part(d, E(256, 200, 150, 170), SKY,
                                                                                  inner=flat(E(200, 140, 30, 50, 20), WHITE, outline=None, opacity=0.7)) +
     part(d, P("M236 366 L276 366 L266 390 L246 390 Z"), SKY, depth=0.2)),
    ("sticker_15", lambda d: part(d, R(110, 230, 292, 230, 20), PINK) + part(d, R(90, 170, 332, 80, 20), ROSE) +
     part(d, R(226, 170, 60, 290), BUTTER, depth=0.3) +
     part(d, P("M256 170 Q180 60 150 120 Q140 170 256 170 Z M256 170 Q332 60 362 120 Q372 170 256 170 Z"), BUTTER, depth=0.3)),
    ("sticker_16", lambda d: part(d, P("M256 256 Q140 110 80 180 Q40 260 90 330 Q160 340 256 256 Z M256 256 Q372 110 432 180 "
                                       "Q472 260 422 330 Q352 340 256 256 Z"), ROSE, inner=dots(WHITE, 60, 150, 460, 350, 50, 9)) +
     part(d, P("M236 256 L200 440 L250 410 Z M276 256 L312 440 L262 410 Z"), ROSE, depth=0.3) + part(d, E(256, 256, 46, 40), ROSE, depth=0.3)),
    ("sticker_17", lambda d: part(d, P(smooth_closed([(250, 250), (180, 90), (60, 80), (50, 200), (150, 260), (70, 330), (90, 440), (200, 400)])), LAV,
                                  inner=flat(E(130, 170, 40, 30), PINK, outline=None)) +
     part(d, P(smooth_closed([(262, 250), (332, 90), (452, 80), (462, 200), (362, 260), (442, 330), (422, 440), (312, 400)])), LAV,
          inner=flat(E(382, 170, 40, 30), PINK, outline=None)) + part(d, E(256, 270, 24, 130), "#5b4a6e", depth=0.3)),
    ("sticker_18", lambda d: line("M256 300 L256 490", WHITE, 26) + line("M256 300 L256 490", OUTLINE, 4, 0.4) +
     part(d, E(256, 200, 160), MINT, inner=line("M256 200 m-100 0 a100 100 0 1 1 100 100 a70 70 0 1 1 -70 -70 a40 40 0 1 1 40 40",
                                                    WHITE, 22, 0.9))),
    ("sticker_19", lambda d: part(d, P("M100 380 L70 130 L180 240 L256 90 L332 240 L442 130 L412 380 Q256 420 100 380 Z"), GOLD,
                                  inner="".join(flat(E(x, 330, 24), c, sw=5) for x, c in ((170, ROSE), (256, SKY), (342, MINT))))),
    ("sticker_20", lambda d: line("M180 320 Q230 140 300 80 Q330 200 340 300", "#6fbf73", 12) +
     part(d, P("M300 80 Q380 60 420 110 Q350 130 300 80 Z"), "#8fd694", depth=0.3) +
     part(d, E(170, 360, 90), RED, inner=flat(E(140, 330, 20, 14), WHITE, outline=None, opacity=0.7)) +
     part(d, E(340, 370, 90), RED, inner=flat(E(310, 340, 20, 14), WHITE, outline=None, opacity=0.7))),
    ("sticker_21", lambda d: part(d, P(circle_d(256, 256, 200) + " " + circle_d(256, 256, 70)).replace('<path', '<path fill-rule="evenodd"'),
                                  "#e8b07a") + part(d, P(smooth_closed([(256, 76), (380, 100), (440, 200), (430, 320), (330, 420), (200, 430), (90, 330),
                                                                         (70, 200), (140, 100)]) + " " + circle_d(256, 256, 76)).replace('<path', '<path fill-rule="evenodd"'),
                                                    PINK, inner="".join(flat(R(x, y, 24, 8, 4, rot=(a, x, y)), c, outline=None)
                                                                        for x, y, a, c in ((150, 150, 30, SKY), (320, 130, -20, BUTTER),
                                                                                           (380, 260, 60, MINT), (160, 330, -40, WHITE),
                                                                                           (300, 370, 10, LAV))))),
    ("sticker_22", lambda d: part(d, E(256, 330, 120, 100), PEACH) + "".join(part(d, E(x, y, 44, 52), PEACH, depth=0.4) for x, y in
                                                                             ((130, 190), (220, 130), (310, 130), (396, 190)))),
]


def dots(col, x0, y0, x1, y1, step, r):
    out = []
    for row, y in enumerate(range(y0, y1, step)):
        for x in range(x0 + (step // 2 if row % 2 else 0), x1, step):
            out.append(flat(E(x, y, r), col, outline=None))
    return "".join(out)


# ------------------------------------------------------------------ text boxes (512 x 320, 64 px corners)
TEXTBOX_SIZE = (512, 320)
TEXTBOX_BORDER = 64  # 9-slice border on every side


def tb_card(d):
    return part(d, R(12, 12, 488, 296, 56), WHITE, sw=8) + flat(R(34, 34, 444, 252, 38), "none", outline=PINK, sw=8)


def tb_mint(d):
    corners = "".join(part(d, P(heart(x, y, 16)), ROSE, depth=0.2, sw=4) for x, y in ((44, 44), (468, 44), (44, 276), (468, 276)))
    return part(d, R(12, 12, 488, 296, 40), "#e9fbf3", sw=8) + flat(R(30, 30, 452, 260, 26), "none", outline=MINT, sw=10) + corners


TEXTBOXES = [("textbox_1", tb_card), ("textbox_2", tb_mint)]

