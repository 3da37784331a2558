"""The second sticker album (512 x 512 each): snacks, animals, weather, sparkles and trinkets,
each one outlined and shaded like the rest of the game."""
import math

import textures as tx
from clothes import BROWN, BUTTER, CREAM, GOLD, LAV, LILAC, MINT, NAVY, PEACH, PINK, RED, ROSE, SKY, TEAL, WHITE
from garments import BERRY, CHERRY, CORAL, ICE, INK, OLIVE, PLUM
from scenes import face
from svgkit import (E, OUTLINE, P, R, circle_d, flat, flower, fmt, heart, line, mirror, part, rounded_star, shade_of,
                    light_of, smooth_closed)

C = 256
LEAF = "#8fd694"


def blob(pts, col, d, inner=""):
    return part(d, P(smooth_closed(pts)), col, inner=inner)


def circles(spec):
    return P(" ".join(circle_d(x, y, r) for x, y, r in spec))


def sun(d):
    rays = "".join(part(d, P("M%s %s L%s %s L%s %s Z" % (fmt(C + 150 * math.cos(a - 0.18)), fmt(C + 150 * math.sin(a - 0.18)),
                                                          fmt(C + 230 * math.cos(a)), fmt(C + 230 * math.sin(a)),
                                                          fmt(C + 150 * math.cos(a + 0.18)), fmt(C + 150 * math.sin(a + 0.18)))), CORAL, depth=0.2, sw=5)
                   for a in (k * math.pi / 5 for k in range(10)))
    return rays + part(d, E(C, C, 150), BUTTER, inner=face(d, C, C + 10))


def candy(d):
    return (part(d, P("M150 256 L70 190 L80 320 Z M362 256 L442 190 L432 320 Z"), SKY, depth=0.3) +
            part(d, E(C, C, 120, 96), PINK, inner=tx.zigzag(WHITE, 130, 180, 390, 350, 50, 14, 12)))


def animal(col, ears, inner_col=PINK):
    def draw(d):
        return ears(d, col, inner_col) + part(d, E(C, 290, 190, 170), col, inner=face(d, C, 300))
    return draw


cat_ears = lambda d, c, i: both_s(d, lambda dd: part(dd, P("M110 200 L120 50 L230 140 Z"), c, depth=0.4, inner=flat(P("M130 170 L136 90 L200 140 Z"), i, outline=None)))
bear_ears = lambda d, c, i: both_s(d, lambda dd: part(dd, E(120, 140, 70), c, depth=0.4, inner=flat(E(126, 146, 38), i, outline=None)))
bunny_ears = lambda d, c, i: both_s(d, lambda dd: part(dd, E(180, 100, 44, 120, -8), c, depth=0.4, inner=flat(E(182, 110, 20, 80, -8), i, outline=None)))
frog_eyes = lambda d, c, i: both_s(d, lambda dd: part(dd, E(150, 150, 70), c, depth=0.4, inner=flat(E(150, 150, 36), WHITE, outline=None) + flat(E(156, 156, 18), OUTLINE, outline=None)))
panda_ears = lambda d, c, i: both_s(d, lambda dd: part(dd, E(120, 140, 64), INK, depth=0.4))


def both_s(d, fn):
    return fn(d) + mirror(fn(d), 256)


def bolt(d):
    return part(d, P("M300 40 L140 290 L250 290 L200 480 L380 200 L270 200 Z"), BUTTER, inner=flat(P("M290 80 L180 270 L240 270"), "none", outline=WHITE, sw=10))


def mushroom(d):
    return (part(d, R(200, 280, 112, 180, 40), CREAM) +
            part(d, P("M60 300 Q60 90 256 80 Q452 90 452 300 Q256 340 60 300 Z"), RED, inner=tx.dots(WHITE, 60, 120, 460, 300, 80, 22)) +
            face(d, 256, 370, 0.6))


def apple(d):
    return (part(d, P(smooth_closed([(256, 150), (360, 110), (450, 220), (420, 400), (256, 470), (92, 400), (62, 220), (152, 110)])), RED,
                 inner=flat(E(170, 220, 30, 50, 20), WHITE, outline=None, opacity=0.5)) +
            line("M256 150 L270 70", BROWN, 14) + part(d, P("M270 90 Q340 40 380 90 Q320 120 270 90 Z"), LEAF, depth=0.3))


def orange_slice(d):
    segs = "".join(flat(P("M256 256 L%s %s A150 150 0 0 1 %s %s Z" % (fmt(C + 150 * math.cos(a)), fmt(C + 150 * math.sin(a)),
                                                                     fmt(C + 150 * math.cos(a + 0.9)), fmt(C + 150 * math.sin(a + 0.9)))),
                        "#ffb347", outline=WHITE, sw=8) for a in (k * 2 * math.pi / 7 for k in range(7)))
    return part(d, E(C, C, 200), "#ff9f43", inner=flat(E(C, C, 170), WHITE, outline=None) + segs)


def watermelon(d):
    return part(d, P("M50 200 A206 206 0 0 0 462 200 Z"), LEAF, inner=flat(P("M80 200 A176 176 0 0 0 432 200 Z"), CHERRY, outline=None) +
                "".join(flat(E(x, y, 8, 14), INK, outline=None) for x, y in ((160, 250), (256, 300), (352, 250), (210, 330), (302, 330))))


def lemon(d):
    return part(d, E(C, C, 190, 140, -20), BUTTER, inner=flat(E(190, 200, 40, 20, -20), WHITE, outline=None, opacity=0.6)) + \
        part(d, P("M400 160 Q460 90 470 150 Q430 170 400 160 Z"), LEAF, depth=0.3)


def boba(d):
    return (part(d, P("M130 150 L382 150 L350 470 L162 470 Z"), "#f2d3b3", inner=tx.dots(INK, 170, 400, 350, 470, 34, 14)) +
            part(d, P("M110 120 Q256 60 402 120 L402 160 L110 160 Z"), WHITE, depth=0.3) + line("M290 130 L330 20", PINK, 20) +
            face(d, 256, 300, 0.7))


def cake(d):
    return (part(d, P("M90 300 L420 200 L420 400 L90 460 Z"), CREAM, inner=tx.stripes(PINK, 90, 320, 420, 360, 80, 20)) +
            part(d, P("M90 300 L420 200 L380 160 L90 240 Z"), PINK, depth=0.3) + part(d, E(340, 170, 30), CHERRY, depth=0.3))


def cookie(d):
    return part(d, E(C, C, 190), "#e8b07a", inner=tx.scatter(lambda x, y: flat(E(x, y, 16, 12), BROWN, outline=None), 90, 90, 430, 430, 90))


def macaron(d):
    return part(d, E(C, 180, 180, 80), MINT) + part(d, R(90, 230, 332, 50, 20), WHITE, depth=0.3) + part(d, E(C, 330, 180, 80), MINT)


def planet(d):
    return (part(d, E(C, C, 140), LAV, inner=tx.stripes(light_of(LAV, 0.4), 110, 160, 400, 380, 60, 20)) +
            part(d, P("M40 300 Q256 120 472 220 Q470 250 440 250 Q256 180 70 320 Q36 320 40 300 Z"), BUTTER, depth=0.3))


def rocket(d):
    return (part(d, P("M256 40 Q360 140 340 380 L172 380 Q152 140 256 40 Z"), WHITE, inner=flat(E(256, 200, 44), SKY, sw=8)) +
            both_s(d, lambda dd: part(dd, P("M172 300 L100 420 L180 380 Z"), RED, depth=0.3)) +
            part(d, P("M200 380 L312 380 L256 490 Z"), BUTTER, depth=0.3))


def ufo(d):
    return (part(d, E(C, 200, 100, 90), "#c9f5ea", opacity=0.9) + part(d, E(C, 290, 220, 70), SILVER_,
                                                                    inner=tx.dots(BUTTER, 60, 290, 460, 320, 60, 10)) +
            face(d, 256, 200, 0.5))


SILVER_ = "#d9d9e8"


def clover(d):
    return line("M256 260 Q280 400 240 480", "#6fbf73", 14) + part(d, P(" ".join(circle_d(256 + 80 * math.cos(a), 220 + 80 * math.sin(a), 80)
                                                                           for a in (k * math.pi / 2 + math.pi / 4 for k in range(4)))), LEAF, union=True)


def tulip(d):
    return (line("M256 300 L256 490", "#6fbf73", 14) + part(d, P("M256 420 Q150 360 140 300 Q220 330 256 420 Z"), LEAF, depth=0.3) +
            part(d, P("M150 120 L200 180 L256 100 L312 180 L362 120 Q380 320 256 330 Q132 320 150 120 Z"), ROSE))


def cactus(d):
    return (part(d, R(120, 380, 272, 110, 20), CORAL, inner=tx.stripes(WHITE, 120, 400, 392, 420, 40, 10)) +
            part(d, R(206, 100, 100, 290, 50), "#7cc98a", inner=tx.vstripes(shade_of("#7cc98a", 0.2), 206, 100, 306, 390, 30, 6)) +
            part(d, R(110, 190, 70, 130, 35), "#7cc98a") + part(d, R(332, 150, 70, 130, 35), "#7cc98a") + face(d, 256, 240, 0.45) +
            part(d, P(flower(256, 96, 34)), PINK, depth=0.2, union=True, sw=4))


def snowflake(d):
    arms = "".join(line("M256 256 L%s %s" % (fmt(C + 200 * math.cos(a)), fmt(C + 200 * math.sin(a))), OUTLINE, 34) for a in (k * math.pi / 3 for k in range(6)))
    inner = "".join(line("M256 256 L%s %s" % (fmt(C + 200 * math.cos(a)), fmt(C + 200 * math.sin(a))), ICE, 22) +
                    line("M%s %s l%s %s" % (fmt(C + 130 * math.cos(a)), fmt(C + 130 * math.sin(a)), fmt(40 * math.cos(a + 0.9)), fmt(40 * math.sin(a + 0.9))), ICE, 14)
                    for a in (k * math.pi / 3 for k in range(6)))
    return arms + inner + part(d, E(C, C, 40), WHITE, depth=0.2)


def umbrella(d):
    return (line("M256 230 L256 430 Q256 480 210 470", OUTLINE, 20) + line("M256 230 L256 430 Q256 480 210 470", BROWN, 12) +
            part(d, P("M56 260 Q256 0 456 260 Q406 230 356 260 Q306 230 256 260 Q206 230 156 260 Q106 230 56 260 Z"), LAV,
                 inner=tx.vstripes(WHITE, 56, 40, 456, 260, 100, 40)))


def envelope(d):
    return (part(d, R(70, 140, 372, 250, 20), WHITE) + line("M70 150 L256 290 L442 150", OUTLINE, 8) +
            part(d, P(heart(256, 290, 40)), RED, depth=0.2))


def camera(d):
    return (part(d, R(70, 150, 372, 260, 40), PINK, inner=tx.stripes(WHITE, 70, 330, 442, 350, 60, 20)) + part(d, R(170, 110, 100, 60, 14), PINK, depth=0.3) +
            part(d, E(C, 280, 90), INK, inner=flat(E(C, 280, 56), SKY, outline=None) + flat(E(230, 255, 16), WHITE, outline=None)) +
            part(d, E(380, 190, 20), BUTTER, depth=0.2))


def lipstick(d):
    return (part(d, R(190, 270, 132, 200, 16), GOLD) + part(d, R(200, 190, 112, 90, 10), SILVER_) +
            part(d, P("M210 190 L210 90 Q260 40 302 70 L302 190 Z"), CHERRY, depth=0.4))


def bubble_speech(d):
    return part(d, P("M60 120 Q60 60 120 60 L392 60 Q452 60 452 120 L452 300 Q452 360 392 360 L220 360 L140 460 L160 360 L120 360 Q60 360 60 300 Z"), WHITE,
                inner=part(d, P(heart(256, 200, 70)), ROSE, depth=0.3))


def sunglasses(d):
    return (line("M110 220 Q256 180 402 220", OUTLINE, 18) + both_s(d, lambda dd: part(dd, P("M60 200 L230 200 Q230 330 150 330 Q60 330 60 200 Z"), INK,
                                                                                       inner=line("M90 240 l40 -30", WHITE, 12, 0.6))) +
            part(d, P(rounded_star(420, 340, 40, 16)), BUTTER, depth=0.2))


def shell(d):
    ribs = "".join(line("M256 440 L%s %s" % (fmt(C + 210 * math.cos(a)), fmt(300 - 210 * math.sin(a))), shade_of(PEACH, 0.3), 6) for a in (k * math.pi / 6 for k in range(1, 6)))
    return part(d, P("M56 300 Q60 80 256 70 Q452 80 456 300 Q360 340 300 440 L212 440 Q152 340 56 300 Z"), PEACH, inner=ribs)


def fish(d):
    return (part(d, P("M380 256 L480 160 L470 352 Z"), CORAL, depth=0.3) +
            part(d, E(230, 256, 190, 140), CORAL, inner=tx.scales(light_of(CORAL, 0.4), 100, 130, 380, 390, 30) + flat(E(120, 230, 26), WHITE, sw=6) + flat(E(124, 234, 12), OUTLINE, outline=None)))


def ghost(d):
    return part(d, P("M96 460 L96 230 Q96 60 256 60 Q416 60 416 230 L416 460 Q376 420 336 460 Q296 420 256 460 Q216 420 176 460 Q136 420 96 460 Z"), WHITE,
                inner=face(d, 256, 240))


def dino(d):
    spikes = "".join(part(d, P("M%d %d l30 -50 l30 50 Z" % (x, y)), ROSE, depth=0.2, sw=5) for x, y in ((170, 200), (230, 170), (290, 180)))
    return (spikes + part(d, P(smooth_closed([(80, 420), (110, 260), (240, 190), (380, 200), (440, 260), (420, 330), (360, 340), (340, 420)])), MINT,
                          inner=tx.dots(light_of(MINT, 0.4), 100, 220, 440, 420, 60, 14)) + face(d, 360, 270, 0.5))


def pear(d):
    return part(d, P(smooth_closed([(256, 90), (320, 140), (330, 240), (420, 360), (360, 460), (152, 460), (92, 360), (182, 240), (192, 140)])), OLIVE,
                inner=face(d, 256, 350, 0.6)) + line("M256 90 L270 40", BROWN, 12)


def gem(d):
    return part(d, P("M120 180 L200 100 L312 100 L392 180 L256 440 Z"), SKY,
                inner=line("M120 180 L392 180 M200 100 L256 180 L312 100 M256 180 L256 440", WHITE, 6, 0.7))


def drop(d):
    return part(d, P("M256 60 Q400 260 380 340 Q360 460 256 460 Q152 460 132 340 Q112 260 256 60 Z"), SKY, inner=face(d, 256, 340, 0.7))


def leaf2(d):
    return part(d, P("M80 440 Q60 160 440 70 Q460 400 80 440 Z"), LEAF, inner=line("M100 420 Q250 250 420 90", shade_of(LEAF, 0.35), 8) +
                "".join(line("M%d %d l%d %d" % (x, y, 60, 10), shade_of(LEAF, 0.35), 5) for x, y in ((200, 300), (260, 230), (320, 170))))


def sun_cloud(d):
    return part(d, E(320, 200, 130), BUTTER) + part(d, circles(((180, 330, 90), (290, 300, 110), (390, 350, 80), (250, 380, 80))), WHITE, union=True, inner=face(d, 280, 340, 0.6))


def rain_cloud(d):
    drops = "".join(part(d, P("M%d %d q-16 30 0 40 q16 -10 0 -40 Z" % (x, y)), SKY, depth=0.1, sw=4) for x, y in ((170, 380), (256, 410), (340, 380)))
    return drops + part(d, circles(((150, 260, 90), (256, 200, 120), (360, 260, 90), (256, 300, 80))), "#dfe6ff", union=True, inner=face(d, 256, 250, 0.6))


def heart_wings(d):
    return both_s(d, lambda dd: part(dd, P(smooth_closed([(200, 220), (120, 130), (40, 160), (60, 240), (150, 280)])), WHITE, depth=0.3)) + \
        part(d, P(heart(256, 260, 130)), ROSE, inner=flat(P(heart(230, 220, 30)), WHITE, outline=None, opacity=0.5))


def house(d):
    return (part(d, R(110, 240, 292, 230, 12), CREAM, inner=part(d, R(220, 360, 72, 110, 10), BROWN, depth=0.2)) +
            part(d, P("M80 260 L256 80 L432 260 Z"), CORAL) + part(d, R(140, 290, 60, 56, 8), SKY, depth=0.2) + part(d, R(312, 290, 60, 56, 8), SKY, depth=0.2))


def car(d):
    return (part(d, P("M60 380 L60 300 Q70 260 120 250 L170 170 Q190 150 230 150 L330 150 Q370 150 390 190 L420 250 Q460 260 460 300 L460 380 Z"), RED,
                 inner=part(d, P("M190 180 L240 180 L240 250 L160 250 Z M270 180 L330 180 L370 250 L270 250 Z"), ICE, depth=0.1)) +
            part(d, E(150, 390, 50), INK, inner=flat(E(150, 390, 20), SILVER_, outline=None)) + part(d, E(370, 390, 50), INK, inner=flat(E(370, 390, 20), SILVER_, outline=None)))


def teapot(d):
    return (part(d, P("M390 260 Q470 220 470 150 Q430 190 380 220 Z"), WHITE, depth=0.3) +
            line("M130 250 Q50 260 70 320 Q90 370 140 350", OUTLINE, 30) + line("M130 250 Q50 260 70 320 Q90 370 140 350", WHITE, 18) +
            part(d, E(C, 320, 170, 140), WHITE, inner=tx.flowers(PINK, BUTTER, 90, 200, 430, 460, 80, 24)) + part(d, E(C, 180, 80, 24), WHITE, depth=0.3) + part(d, E(C, 150, 20), PINK, depth=0.2))


def book(d):
    return (part(d, P("M60 130 Q160 100 256 150 L256 440 Q160 400 60 420 Z"), WHITE, inner=tx.stripes(shade_of(WHITE, 0.2), 80, 190, 240, 400, 40, 6)) +
            part(d, P("M452 130 Q352 100 256 150 L256 440 Q352 400 452 420 Z"), WHITE, inner=tx.stripes(shade_of(WHITE, 0.2), 272, 190, 440, 400, 40, 6)) +
            part(d, R(240, 140, 32, 310, 8), TEAL, depth=0.2))


def crayon(d):
    return part(d, P("M100 400 L330 170 L400 240 L170 470 Z"), BLUE_, inner=tx.stripes(WHITE, 60, 250, 460, 270, 400, 20)) + \
        part(d, P("M330 170 L430 80 L400 240 Z"), "#f2d3b3", depth=0.2) + part(d, P("M400 120 L430 80 L418 150 Z"), BLUE_, depth=0.1)


BLUE_ = "#6fb6e8"


def pizza(d):
    return part(d, P("M256 470 L70 110 Q256 40 442 110 Z"), BUTTER, inner=tx.scatter(lambda x, y: flat(E(x, y, 24), CHERRY, outline=None), 120, 140, 400, 400, 90)) + \
        part(d, P("M70 110 Q256 40 442 110 L430 150 Q256 90 82 150 Z"), "#e8b07a", depth=0.2)


def bee(d):
    return (both_s(d, lambda dd: part(dd, E(180, 150, 80, 60, -30), ICE, opacity=0.9)) +
            part(d, E(C, 300, 170, 130), BUTTER, inner=tx.vstripes(INK, 150, 160, 400, 440, 90, 34)) + face(d, 180, 290, 0.6) +
            line("M210 170 Q190 110 170 100 M250 170 Q260 110 280 90", OUTLINE, 6))


def penguin(d):
    return (part(d, E(C, 280, 170, 200), INK, inner=flat(E(C, 320, 120, 150), WHITE, outline=None)) + face(d, 256, 250, 0.7) +
            part(d, P("M236 280 L276 280 L256 310 Z"), GOLD, depth=0.1, sw=4) + both_s(d, lambda dd: part(dd, E(190, 470, 50, 24), GOLD, depth=0.2)))


def owl(d):
    return (part(d, E(C, 290, 180, 190), BROWN, inner=tx.scales(light_of(BROWN, 0.4), 120, 330, 400, 470, 26)) +
            both_s(d, lambda dd: part(dd, E(190, 220, 60), WHITE, depth=0.2, inner=flat(E(196, 226, 28), OUTLINE, outline=None))) +
            part(d, P("M236 270 L276 270 L256 310 Z"), GOLD, depth=0.1, sw=4) + both_s(d, lambda dd: part(dd, P("M110 140 L150 60 L190 130 Z"), BROWN, depth=0.2)))


def turtle(d):
    return (part(d, E(400, 300, 60, 54), LEAF, inner=face(d, 400, 300, 0.35)) + both_s(d, lambda dd: part(dd, E(150, 390, 40, 30), LEAF, depth=0.2)) +
            part(d, P("M60 360 Q80 120 256 110 Q420 120 440 330 Q256 400 60 360 Z"), TEAL, inner=tx.scatter(lambda x, y: flat(P("M%d %d l30 18 l0 34 l-30 18 l-30 -18 l0 -34 Z" % (x, y - 35)), light_of(TEAL, 0.35), outline=None), 90, 140, 430, 360, 80)))


def chick(d):
    return (part(d, E(C, 300, 170), BUTTER, inner=face(d, 256, 290, 0.8)) + part(d, P("M236 310 L276 310 L256 336 Z"), CORAL, depth=0.1, sw=4) +
            part(d, P("M240 130 Q250 80 270 100 Q280 70 290 120 Z"), BUTTER, depth=0.2) +
            part(d, P("M70 470 Q100 380 256 380 Q412 380 442 470 L420 420 L380 470 L340 420 L300 470 L256 420 L212 470 L172 420 L132 470 L92 420 Z"), WHITE, depth=0.3))


def hedgehog(d):
    spikes = "".join("M%s %s L%s %s L%s %s " % (fmt(C + 150 * math.cos(a - 0.2)), fmt(300 + 150 * math.sin(a - 0.2)), fmt(C + 230 * math.cos(a)),
                                                fmt(300 + 230 * math.sin(a)), fmt(C + 150 * math.cos(a + 0.2)), fmt(300 + 150 * math.sin(a + 0.2)))
                     for a in (math.pi + k * math.pi / 8 for k in range(9)))
    return part(d, P(spikes + "Z"), BROWN, depth=0.3) + part(d, E(C, 320, 170, 140), "#c9a27a") + part(d, E(C, 350, 110, 90), CREAM, inner=face(d, 256, 350, 0.6))


def hourglass_candy(d):
    return (part(d, P("M150 60 L362 60 L256 256 L362 452 L150 452 L256 256 Z"), ICE,
                 inner=flat(P("M190 110 L322 110 L256 230 Z M256 300 L340 430 L172 430 Z"), PINK, outline=None)) +
            part(d, R(130, 40, 252, 36, 12), BROWN, depth=0.2) + part(d, R(130, 440, 252, 36, 12), BROWN, depth=0.2))


def key_sticker(d):
    return (part(d, P(circle_d(160, 200, 110) + " " + circle_d(160, 200, 50)).replace("<path", '<path fill-rule="evenodd"'), GOLD) +
            part(d, P("M260 180 L460 180 L460 230 L420 230 L420 290 L380 290 L380 230 L260 230 Z"), GOLD, depth=0.3) + part(d, P(heart(160, 200, 30)), ROSE, depth=0.1, sw=4))


def anchor(d):
    return (line("M256 110 L256 450 M120 340 Q140 450 256 450 Q372 450 392 340 M180 180 L332 180", OUTLINE, 44) +
            line("M256 110 L256 450 M120 340 Q140 450 256 450 Q372 450 392 340 M180 180 L332 180", NAVY, 30) + part(d, E(256, 90, 40), NAVY, depth=0.2))


def diamond_ring(d):
    return (part(d, P(circle_d(256, 330, 140) + " " + circle_d(256, 330, 100)).replace("<path", '<path fill-rule="evenodd"'), GOLD) +
            part(d, P("M186 150 L220 110 L292 110 L326 150 L256 230 Z"), ICE, inner=line("M186 150 L326 150 M256 150 L256 230", WHITE, 5)))


def rainbow_heart(d):
    return part(d, P(heart(256, 256, 200)), WHITE, inner=tx.rainbow_bands([RED, PEACH, BUTTER, MINT, SKY, LAV], 40, 60, 470, 460))


def sunflower(d):
    petals = "".join(part(d, E(C + 150 * math.cos(a), C + 150 * math.sin(a), 70, 40, math.degrees(a)), BUTTER, depth=0.3, sw=5) for a in (k * math.pi / 6 for k in range(12)))
    return petals + part(d, E(C, C, 110), BROWN, inner=tx.dots(shade_of(BROWN, 0.3), 150, 150, 360, 360, 30, 6))


def controller(d):
    return (part(d, P("M90 200 Q90 150 150 150 L362 150 Q422 150 422 200 L452 360 Q452 420 390 400 L320 330 L192 330 L122 400 Q60 420 60 360 Z"), LILAC,
                 inner=line("M150 230 L210 230 M180 200 L180 260", INK, 18) + "".join(flat(E(x, y, 16), c, sw=4) for x, y, c in ((330, 210, PINK), (370, 250, MINT), (330, 250, SKY), (370, 210, BUTTER)))))


def headphones(d):
    return (line("M120 320 Q120 80 256 80 Q392 80 392 320", OUTLINE, 42) + line("M120 320 Q120 80 256 80 Q392 80 392 320", PINK, 28) +
            both_s(d, lambda dd: part(dd, R(70, 270, 110, 170, 40), PINK, inner=flat(R(96, 300, 58, 110, 24), WHITE, outline=None, opacity=0.5))))


# In album order; the first album (scenes.py) already has a cupcake, an ice cream, a lollipop, a
# balloon, cat, bunny and paw faces, a butterfly, a note, cherries, a gift, sparkles, a donut, a
# crown, a moon, a bow and a star, so this one brings other things.
STICKERS = [sun, candy, animal(BROWN, bear_ears, PEACH), animal(LEAF, frog_eyes), animal(WHITE, panda_ears), bolt,
            mushroom, apple, orange_slice, watermelon, lemon, boba, cake, cookie, macaron, planet, rocket, ufo, clover,
            tulip, cactus, snowflake, umbrella, envelope, camera, lipstick, bubble_speech, sunglasses, shell, fish, ghost,
            dino, pear, gem, drop, leaf2, sun_cloud, rain_cloud, heart_wings, house, car, teapot, book, crayon, pizza,
            bee, penguin, owl, turtle, chick, hedgehog, hourglass_candy, key_sticker, anchor, diamond_ring,
            rainbow_heart, sunflower, controller, headphones]
