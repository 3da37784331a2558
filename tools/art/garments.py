"""The second rack of clothing: more tops, bottoms, coats, dresses, socks and shoes, drawn on
the shared character canvas with the same shaded parts as clothes.py. Each design differs
from the others by its cut and by its fabric or motif."""
import textures as tx
from body import capsule
from clothes import (BROWN, BUTTER, CREAM, DENIM, GOLD, LAV, LILAC, MINT, NAVY, PEACH, PINK, RED, ROSE, SKY, TEAL,
                     WHITE, SHOE, SLEEVE_LONG, SLEEVE_SHORT, CUFF_L, TOP, both, coat, coat_back, dress_shape,
                     petticoat, sock_shape)
from svgkit import E, OUTLINE, P, R, flat, flower, fmt, heart, line, part, rounded_star, shade_of, light_of, smooth_closed

CORAL, PLUM, OLIVE, BERRY, KHAKI, CHERRY, ICE, INK = ("#ff9b85", "#8a6fd1", "#b5c77a", "#d96ba0", "#d9c7a0",
                                                      "#e8505b", "#dff4ff", "#5b4a6e")
SLEEVE_PUFF = "M404 770 Q350 770 352 820 Q356 868 404 866 Q430 840 440 800 Z"
SLEEVE_WIDE = "M410 776 L330 980 Q370 1010 410 990 L450 830 Z"
SLEEVE_CAP = capsule(410, 784, 392, 830, 40)


def sleeves(doc, shape, col, inner=""):
    return both(doc, lambda d: part(d, P(shape), col, depth=0.8, inner=inner))


def bodice(doc, shape, col, inner=""):
    return part(doc, P(shape), col, inner=inner)


BOX = (330, 700, 700, 1060)  # texture box over the torso


def tex(fn, *a, box=BOX, **k):
    return fn(*a, *box, **k)


# ------------------------------------------------------------------ tops (vest slot)
def vest_items():
    def off_shoulder(doc):
        shape = "M372 806 Q512 830 652 806 L640 1004 Q512 1022 382 1004 Z"
        ruffle = P("M362 790 Q390 820 420 800 Q450 830 482 806 Q512 834 542 806 Q574 830 604 800 Q634 820 662 790 "
                   "L660 830 Q512 856 364 830 Z")
        return (bodice(doc, shape, WHITE, tex(tx.gingham, RED)) + part(doc, ruffle, WHITE, depth=0.4) +
                sleeves(doc, "M362 800 Q340 830 352 880 L402 870 Q400 830 388 800 Z", WHITE, tex(tx.gingham, RED)))

    def puff_lace(doc):
        collar = both(doc, lambda d: part(d, P("M440 738 Q470 800 512 790 L512 812 Q440 820 420 752 Z"), WHITE, depth=0.3,
                                          inner=tx.dots(light_of(BUTTER, 0.2), 420, 740, 512, 820, 14, 4)))
        return bodice(doc, TOP, BUTTER) + sleeves(doc, SLEEVE_PUFF, BUTTER) + collar

    def vneck(doc):
        shape = "M366 800 Q376 746 440 738 L512 850 L584 738 Q648 746 658 800 L642 1004 Q512 1022 382 1004 Z"
        return (bodice(doc, shape, TEAL, tex(tx.zigzag, WHITE)) + sleeves(doc, SLEEVE_SHORT, TEAL) +
                line("M440 738 L512 850 L584 738", shade_of(TEAL, 0.3), 10))

    def hoodie(doc):
        pocket = P("M430 930 L594 930 L614 1000 L410 1000 Z")
        hood = part(doc, P("M420 744 Q512 700 604 744 Q600 790 512 800 Q424 790 420 744 Z"), shade_of(LAV, 0.15), depth=0.4)
        return (bodice(doc, TOP, LAV) + sleeves(doc, SLEEVE_LONG, LAV) + both(doc, lambda d: part(d, CUFF_L, shade_of(LAV, 0.2), depth=0.3)) +
                hood + part(doc, pocket, shade_of(LAV, 0.1), depth=0.3) +
                line("M486 796 l-4 70 M538 796 l4 70", WHITE, 6) + flat(E(482, 870, 7), WHITE, sw=3) + flat(E(542, 870, 7), WHITE, sw=3))

    def raglan(doc):
        return (bodice(doc, TOP, WHITE) + sleeves(doc, SLEEVE_LONG, NAVY) +
                part(doc, P(rounded_star(512, 880, 56, 24)), RED, depth=0.4) +
                line("M440 740 Q512 796 584 740", NAVY, 12))

    def polo(doc):
        collar = both(doc, lambda d: part(d, P("M440 738 L512 790 L470 820 L420 760 Z"), WHITE, depth=0.3))
        return (bodice(doc, TOP, MINT, tx.stripes(WHITE, 330, 860, 700, 900, 60, 22)) + sleeves(doc, SLEEVE_SHORT, MINT) +
                collar + part(doc, R(500, 790, 24, 80, 8), shade_of(MINT, 0.1), depth=0.2) +
                flat(E(512, 812, 5), WHITE, sw=3) + flat(E(512, 846, 5), WHITE, sw=3))

    def peplum(doc):
        shape = "M366 800 Q376 746 440 738 Q512 796 584 738 Q648 746 658 800 L634 930 Q700 980 690 1030 Q512 1060 334 1030 Q324 980 390 930 Z"
        return (bodice(doc, shape, ROSE, tex(tx.dots, WHITE, step=40, r=7)) + sleeves(doc, SLEEVE_CAP, ROSE) +
                part(doc, R(384, 916, 256, 24, 10), shade_of(ROSE, 0.2), depth=0.3))

    def camisole(doc):
        shape = "M396 790 Q512 830 628 790 L644 1004 Q512 1022 380 1004 Z"
        lace = "".join(flat(E(x, 1004, 14), WHITE, sw=3) for x in range(392, 640, 26))
        return (line("M408 792 L440 740 M616 792 L584 740", OUTLINE, 8) + line("M408 792 L440 740 M616 792 L584 740", PEACH, 4) +
                bodice(doc, shape, PEACH) + lace + part(doc, P(heart(512, 830, 14)), ROSE, depth=0.2, sw=4))

    def jersey(doc):
        seven = line("M472 830 L552 830 L500 960", WHITE, 22) + line("M472 830 L552 830 L500 960", OUTLINE, 4, 0.3)
        return (bodice(doc, TOP, SKY, tx.vstripes(WHITE, 384, 760, 400, 1010, 40, 14) + tx.vstripes(WHITE, 622, 760, 640, 1010, 40, 14)) +
                sleeves(doc, SLEEVE_SHORT, SKY, tx.stripes(WHITE, 330, 850, 460, 880, 60, 14)) + seven)

    def tube(doc):
        shape = "M380 830 Q512 846 644 830 L642 1004 Q512 1022 382 1004 Z"
        band = P("M372 812 Q400 840 430 816 Q460 846 492 820 Q522 846 552 820 Q582 846 614 816 Q640 840 652 812 L648 850 Q512 870 376 850 Z")
        return bodice(doc, shape, LILAC, tex(tx.hearts, WHITE)) + part(doc, band, shade_of(LILAC, 0.12), depth=0.3)

    def wrap(doc):
        left = "M366 800 Q376 746 440 738 L600 960 L642 1004 Q512 1022 382 1004 Z"
        right = "M584 738 Q648 746 658 800 L642 1004 L560 1010 L470 830 Z"
        return (part(doc, P(right), CORAL) + part(doc, P(left), CORAL, inner=line("M440 738 L600 960", shade_of(CORAL, 0.3), 6)) +
                sleeves(doc, SLEEVE_LONG, CORAL) + part(doc, E(606, 970, 20, 14), shade_of(CORAL, 0.2), depth=0.2))

    def sweater_vest(doc):
        shape = "M404 748 L440 740 L512 860 L584 740 L620 748 Q650 800 644 840 L642 1004 Q512 1022 382 1004 L380 840 Q374 800 404 748 Z"
        return (sleeves(doc, SLEEVE_LONG, WHITE) + bodice(doc, TOP, WHITE) +
                bodice(doc, shape, OLIVE, tx.argyle(shade_of(OLIVE, 0.25), WHITE, 330, 760, 700, 1020)) +
                both(doc, lambda d: part(d, P("M440 738 L512 800 L470 812 Z"), WHITE, depth=0.2)))

    def tiered(doc):
        t1 = "M366 800 Q376 746 440 738 Q512 796 584 738 Q648 746 658 800 L648 880 Q512 900 376 880 Z"
        t2 = "M372 870 Q512 894 652 870 L668 950 Q512 976 356 950 Z"
        t3 = "M358 940 Q512 968 666 940 L682 1016 Q512 1044 342 1016 Z"
        return (part(doc, P(t3), PINK, depth=0.5) + part(doc, P(t2), light_of(PINK, 0.2), depth=0.5) +
                part(doc, P(t1), light_of(PINK, 0.35)) + sleeves(doc, SLEEVE_PUFF, light_of(PINK, 0.35)))

    def checker_crop(doc):
        shape = "M372 800 Q380 748 440 738 Q512 796 584 738 Q644 748 652 800 L640 930 Q512 946 384 930 Z"
        return bodice(doc, shape, BUTTER, tx.checks(WHITE, 330, 730, 700, 950, 34)) + sleeves(doc, SLEEVE_SHORT, BUTTER)

    def cloud_top(doc):
        shape = ("M366 800 Q376 746 440 738 Q512 796 584 738 Q648 746 658 800 L646 980 Q624 1016 598 990 Q570 1020 540 992 "
                 "Q512 1022 484 992 Q454 1020 426 990 Q400 1016 378 980 Z")
        clouds = "".join(flat(P("M%d %d a18 18 0 0 1 30 -12 a22 22 0 0 1 40 6 a16 16 0 0 1 4 30 l-70 0 a14 14 0 0 1 -4 -24 Z"
                                % (x, y)), WHITE, outline=None) for x, y in ((410, 840), (540, 880), (450, 950), (590, 800)))
        return bodice(doc, shape, SKY, clouds) + sleeves(doc, SLEEVE_PUFF, SKY)

    def bow_blouse(doc):
        bow = (both(doc, lambda d: part(d, P("M512 780 L446 750 Q430 790 450 820 Z"), WHITE, depth=0.3)) +
               line("M500 790 L480 880 M524 790 L544 880", WHITE, 16) + line("M500 790 L480 880 M524 790 L544 880", OUTLINE, 3, 0.4) +
               part(doc, E(512, 782, 18, 16), WHITE, depth=0.2))
        return (bodice(doc, TOP, NAVY, tex(tx.dots, light_of(NAVY, 0.4), step=36, r=5)) + sleeves(doc, SLEEVE_LONG, NAVY) +
                both(doc, lambda d: part(d, CUFF_L, WHITE, depth=0.3)) + bow)

    return [("clothes9", off_shoulder), ("clothes10", puff_lace), ("clothes11", vneck), ("clothes12", hoodie),
            ("clothes13", raglan), ("clothes14", polo), ("clothes15", peplum), ("clothes16", camisole),
            ("clothes17", jersey), ("clothes18", tube), ("clothes19", wrap), ("clothes20", sweater_vest),
            ("clothes21", tiered), ("clothes22", checker_crop), ("clothes23", cloud_top), ("clothes24", bow_blouse)]


# ------------------------------------------------------------------ bottoms (down clothes)
WAIST = "M394 920 L630 920"
LOWER = (300, 920, 730, 1400)


def band(doc, col, y=920):
    return part(doc, R(392, y, 240, 30, 12), col, depth=0.3)


def down_items():
    def flares(doc):
        shape = "M392 930 L632 930 L660 1352 L530 1352 L512 1060 L494 1352 L364 1352 Z"
        stitch = line("M420 960 L396 1330 M604 960 L628 1330", light_of(DENIM, 0.5), 4, 0.9)
        return part(doc, P(shape), DENIM, inner=stitch + line("M512 950 L512 1050", shade_of(DENIM, 0.4), 5)) + band(doc, shade_of(DENIM, 0.15))

    def belted_shorts(doc):
        shape = "M392 930 L632 930 L650 1080 L526 1090 L512 1020 L498 1090 L374 1080 Z"
        return (part(doc, P(shape), KHAKI, inner=tx.stripes(shade_of(KHAKI, 0.15), 360, 1050, 670, 1090, 20, 8)) +
                band(doc, BROWN) + part(doc, P(heart(512, 936, 18)), GOLD, depth=0.2, sw=4))

    def cargo(doc):
        shape = "M392 930 L632 930 L622 1352 L522 1352 L512 1060 L502 1352 L402 1352 Z"
        pockets = both(doc, lambda d: part(d, R(400, 1110, 70, 80, 10), shade_of(OLIVE, 0.15), depth=0.3) +
                       line("M400 1130 L470 1130", shade_of(OLIVE, 0.4), 4))
        return part(doc, P(shape), OLIVE) + pockets + band(doc, shade_of(OLIVE, 0.2)) + line("M500 1340 L420 1340", OUTLINE, 4, 0.3)

    def ruffle_midi(doc):
        tiers = ""
        for i, (y0, y1, w0, w1, c) in enumerate(((1130, 1260, 230, 270, PEACH), (1030, 1150, 190, 230, light_of(PEACH, 0.25)),
                                                  (930, 1050, 120, 190, light_of(PEACH, 0.45)))):
            tiers += part(doc, P("M%d %d L%d %d L%d %d Q512 %d %d %d Z" % (512 - w0, y0, 512 + w0, y0, 512 + w1, y1, y1 + 24, 512 - w1, y1)),
                          c, depth=0.5)
        return tiers + band(doc, CORAL)

    def pencil(doc):
        shape = "M394 930 L630 930 L624 1200 L540 1200 L530 1130 L520 1200 L400 1200 Z"
        return (part(doc, P(shape), INK, inner="".join(flat(E(600, y, 7), GOLD, sw=3) for y in (980, 1030, 1080))) +
                band(doc, shade_of(INK, 0.2)))

    def leggings(doc):
        shape = "M396 930 L628 930 L600 1340 L522 1340 L512 1060 L502 1340 L424 1340 Z"
        return part(doc, P(shape), PLUM, inner=tx.stars(BUTTER, 380, 960, 650, 1340, 70, 14)) + band(doc, shade_of(PLUM, 0.2))

    def bubble(doc):
        shape = smooth_closed([(396, 930), (628, 930), (690, 1020), (670, 1110), (512, 1130), (354, 1110), (334, 1020)])
        return (part(doc, P(shape), BERRY, inner=tx.stripes(light_of(BERRY, 0.3), 300, 1090, 730, 1130, 40, 14)) +
                band(doc, shade_of(BERRY, 0.2)))

    def patch_denim(doc):
        shape = "M396 930 L628 930 L650 1120 Q512 1136 374 1120 Z"
        return (part(doc, P(shape), DENIM, inner=part(doc, P(heart(450, 1040, 24)), PINK, depth=0.2, sw=4) +
                     part(doc, R(548, 1010, 50, 44, 6, rot=(12, 573, 1032)), BUTTER, depth=0.2, sw=4) +
                     line("M380 1104 L644 1104", light_of(DENIM, 0.5), 4)) + band(doc, shade_of(DENIM, 0.1)))

    def culottes(doc):
        shape = "M392 930 L632 930 L690 1230 L530 1236 L512 1060 L494 1236 L334 1230 Z"
        return part(doc, P(shape), CREAM, inner=tx.vstripes(TEAL, 300, 940, 730, 1240, 50, 10)) + band(doc, TEAL)

    def sarong(doc):
        shape = "M394 930 L630 930 L672 1260 Q560 1290 470 1250 L352 1260 Z"
        return (part(doc, P(shape), CORAL, inner=tx.flowers(WHITE, BUTTER, 340, 950, 690, 1270, 80, 26) +
                     line("M600 940 L470 1250", shade_of(CORAL, 0.3), 5)) +
                part(doc, E(600, 944, 26, 20), shade_of(CORAL, 0.1), depth=0.3))

    def cheer(doc):
        shape = "M396 930 L628 930 L684 1120 Q512 1144 340 1120 Z"
        panels = "".join(flat(P("M%d 930 L%d 1140 L%d 1140 L%d 930 Z" % (x, x + (x - 512) * 0.3, x + 40 + (x + 40 - 512) * 0.3, x + 40)),
                              WHITE, outline=None) for x in (420, 500, 580))
        return part(doc, P(shape), RED, inner=panels) + band(doc, WHITE)

    def mermaid(doc):
        shape = "M396 930 L628 930 L610 1230 Q700 1300 710 1360 Q512 1380 314 1360 Q324 1300 414 1230 Z"
        return part(doc, P(shape), TEAL, inner=tx.scales(light_of(TEAL, 0.45), 300, 940, 730, 1380)) + band(doc, LAV)

    def joggers(doc):
        shape = "M392 930 L632 930 L610 1320 L524 1320 L512 1060 L500 1320 L414 1320 Z"
        cuffs = both(doc, lambda d: part(d, R(412, 1310, 92, 34, 12), shade_of(ROSE, 0.2), depth=0.3))
        return (part(doc, P(shape), ROSE, inner=tx.vstripes(WHITE, 396, 960, 410, 1320, 40, 10)) + cuffs +
                band(doc, shade_of(ROSE, 0.2)) + line("M500 940 q-6 40 -14 50 M524 940 q6 40 14 50", WHITE, 5))

    def suspenders(doc):
        shape = "M396 930 L628 930 L660 1110 Q512 1130 364 1110 Z"
        straps = line("M430 930 L448 746 M594 930 L576 746", OUTLINE, 18) + line("M430 930 L448 746 M594 930 L576 746", NAVY, 12)
        return (straps + part(doc, P(shape), NAVY, inner=tx.plaid(light_of(NAVY, 0.3), RED, 340, 930, 690, 1130, 56)) +
                flat(E(432, 934, 9), GOLD, sw=3) + flat(E(592, 934, 9), GOLD, sw=3))

    def petal(doc):
        out = ""
        for i, x in enumerate((372, 430, 490, 550, 610)):
            out += part(doc, P("M%d 930 Q%d 1080 %d 1160 Q%d 1080 %d 930 Z" % (x - 20, x - 70, x + 20, x + 110, x + 80)),
                        (PINK, ROSE)[i % 2], depth=0.5)
        return out + band(doc, "#8fd694")

    def bermuda(doc):
        shape = "M392 930 L632 930 L644 1180 L524 1186 L512 1060 L500 1186 L380 1180 Z"
        return part(doc, P(shape), MINT, inner=tx.checks(WHITE, 360, 930, 680, 1200, 32)) + band(doc, shade_of(MINT, 0.2))

    def circle_lace(doc):
        shape = "M396 930 L628 930 Q720 1080 730 1190 Q512 1220 294 1190 Q304 1080 396 930 Z"
        lace = "".join(flat(E(x, 1196, 16), WHITE, sw=3) for x in range(300, 730, 30))
        return part(doc, P(shape), RED, inner=tx.dots(WHITE, 300, 950, 730, 1200, 50, 10)) + lace + band(doc, shade_of(RED, 0.2))

    return [("clothes8", flares), ("clothes9", belted_shorts), ("clothes10", cargo), ("clothes11", ruffle_midi),
            ("clothes12", pencil), ("clothes13", leggings), ("clothes14", bubble), ("clothes15", patch_denim),
            ("clothes16", culottes), ("clothes17", sarong), ("clothes18", cheer), ("clothes19", mermaid),
            ("clothes20", joggers), ("clothes21", suspenders), ("clothes22", petal), ("clothes23", bermuda),
            ("clothes24", circle_lace)]


# ------------------------------------------------------------------ coats (up clothes, front and back)
def buttons(xs_ys, col, r=9):
    return "".join(flat(E(x, y, r), col, sw=4) for x, y in xs_ys)


def coat_items():
    """(key, front, back); coat labels continue after the first dresses' labels."""
    def varsity(doc):
        return (coat(doc, RED, 1010, lapel=False) + both(doc, lambda d: part(d, P(SLEEVE_LONG), WHITE, depth=0.8)) +
                both(doc, lambda d: part(d, CUFF_L, RED, depth=0.3, inner=tx.stripes(WHITE, 300, 940, 400, 990, 14, 5))) +
                line("M372 1000 L476 1004 M548 1004 L652 1000", WHITE, 10) +
                line("M420 850 L420 910 M420 850 q30 0 30 16 q0 14 -30 14 q34 0 34 16 q0 14 -34 14", WHITE, 8) +
                buttons(((490, 860), (490, 920), (490, 980)), WHITE, 7))

    def blazer(doc):
        return (coat(doc, INK, 1060) + part(doc, P("M566 850 l26 -22 l14 20 l-30 16 Z"), PINK, depth=0.2, sw=4) +
                both(doc, lambda d: line("M380 990 L460 990", shade_of(INK, 0.4), 6)) + buttons(((470, 960), (470, 1010)), GOLD))

    def raincoat_back(doc):
        return (coat_back(BUTTER, 1180)(doc) +
                part(doc, P("M370 770 Q370 640 512 630 Q654 640 654 770 Q512 800 370 770 Z"), shade_of(BUTTER, 0.2), depth=0.5))

    def raincoat(doc):
        toggles = "".join(part(doc, R(x - 16, y - 6, 32, 12, 6), BROWN, depth=0.2, sw=3) for x, y in
                          ((482, 860), (482, 940), (482, 1020), (542, 860), (542, 940), (542, 1020)))
        return coat(doc, BUTTER, 1180, lapel=False, inner=tx.dots(light_of(BUTTER, 0.4), 300, 760, 720, 1180, 60, 8)) + toggles

    def kimono(doc):
        wide = "M420 770 L300 1040 L400 1060 L470 880 Z"
        obi = part(doc, R(380, 920, 264, 70, 14), RED, depth=0.3, inner=line("M380 955 L644 955", GOLD, 6))
        return (both(doc, lambda d: part(d, P("M444 736 Q380 744 366 800 L356 1220 Q410 1230 480 1220 L476 900 L470 760 Z"), LILAC,
                                          inner=tx.flowers(WHITE, PINK, 330, 760, 520, 1230, 90, 26))) +
                both(doc, lambda d: part(d, P(wide), LILAC, depth=0.8, inner=tx.flowers(WHITE, PINK, 290, 780, 480, 1060, 90, 26))) + obi)

    def poncho(doc):
        shape = "M512 740 L300 1040 Q512 1100 724 1040 Z"
        fringe = "".join(line("M%d %d l0 30" % (x, 1040 + 50 * (1 - abs(x - 512) / 212) ** 0.3), OUTLINE, 4, 0.7) for x in range(320, 710, 20))
        return part(doc, P(shape), CORAL, inner=tx.zigzag(BUTTER, 290, 820, 740, 1100, 60, 14, 10)) + fringe + \
            part(doc, E(512, 760, 70, 26), shade_of(CORAL, 0.2), depth=0.3)

    def parka(doc):
        fur = part(doc, P("M400 752 Q512 700 624 752 Q620 800 512 796 Q404 800 400 752 Z"), CREAM, depth=0.3,
                   inner=tx.dots(shade_of(CREAM, 0.15), 400, 710, 624, 800, 16, 5))
        return (coat(doc, OLIVE, 1150, lapel=False) + fur + both(doc, lambda d: part(d, R(376, 1030, 90, 60, 12), shade_of(OLIVE, 0.15), depth=0.2)) +
                line("M512 800 L512 1150", OUTLINE, 5, 0.5))

    def bolero(doc):
        return (both(doc, lambda d: part(d, P("M444 736 Q380 744 366 800 L372 880 Q430 896 470 860 L470 760 Z"), PINK,
                                          inner=tx.sparkles(WHITE, 360, 740, 480, 900, 30))) +
                both(doc, lambda d: part(d, P(SLEEVE_SHORT), PINK, depth=0.8)))

    def biker(doc):
        return (coat(doc, "#4f4160", 1000) + line("M470 760 L560 1000", light_of("#4f4160", 0.5), 6) +
                flat(E(470, 780, 8), "#d9d9e8", sw=3) + both(doc, lambda d: line("M380 880 L440 870", light_of("#4f4160", 0.5), 5)))

    def duffle(doc):
        toggles = "".join(part(doc, R(x - 18, y - 7, 36, 14, 7), CREAM, depth=0.2, sw=3) + line("M%d %d l40 0" % (x - 20, y), BROWN, 3)
                          for x, y in ((500, 860), (500, 940), (500, 1020)))
        return coat(doc, "#5d8aa8", 1120, lapel=False) + toggles + both(doc, lambda d: part(d, R(380, 1040, 80, 56, 10), shade_of("#5d8aa8", 0.15), depth=0.2))

    def peacoat(doc):
        return coat(doc, NAVY, 1090) + buttons(((440, 880), (440, 960), (440, 1040), (584, 880), (584, 960), (584, 1040)), GOLD, 10)

    def gilet(doc):
        return (both(doc, coat_panel_quilt(MINT)) + line("M512 760 L512 1040", OUTLINE, 4, 0.4) +
                both(doc, lambda d: part(d, P(SLEEVE_LONG), WHITE, depth=0.8)))

    def bomber(doc):
        return (coat(doc, "#b5a0e8", 1000, lapel=False) + part(doc, R(360, 980, 304, 34, 14), shade_of("#b5a0e8", 0.3), depth=0.3,
                                                                 inner=tx.vstripes(light_of("#b5a0e8", 0.4), 360, 980, 664, 1014, 12, 4)) +
                part(doc, P("M430 744 Q512 770 594 744 L590 770 Q512 790 434 770 Z"), shade_of("#b5a0e8", 0.3), depth=0.2) +
                part(doc, P("M380 860 l40 -10 l6 24 l-40 10 Z"), GOLD, depth=0.2, sw=3))

    def longline(doc):
        return coat(doc, "#e8c9a0", 1280, lapel=False, inner=tx.knit(shade_of("#e8c9a0", 0.3), 300, 760, 720, 1290)) + \
            both(doc, lambda d: part(d, R(370, 1120, 90, 70, 12), shade_of("#e8c9a0", 0.15), depth=0.2))

    def capelet(doc):
        shape = "M430 742 Q320 780 306 900 Q512 960 718 900 Q704 780 594 742 Q512 780 430 742 Z"
        bow = (both(doc, lambda d: part(d, P("M512 760 L470 740 L470 784 Z"), RED, depth=0.2)) + part(doc, E(512, 762, 12), RED, depth=0.2))
        return part(doc, P(shape), WHITE, inner=tx.scallop_hem(RED, 310, 720, 900, 18)) + bow

    def sequin(doc):
        return coat(doc, "#ffd1e6", 1020, lapel=False, inner=tx.scales(GOLD, 300, 740, 720, 1030, 18)) + \
            line("M478 760 L478 1020 M546 760 L546 1020", GOLD, 6)

    def patchwork(doc):
        patches = (part(doc, R(380, 840, 80, 70, 6), PINK, depth=0.2, sw=4, inner=tx.dots(WHITE, 380, 840, 460, 910, 20, 4)) +
                   part(doc, R(564, 900, 80, 80, 6), BUTTER, depth=0.2, sw=4, inner=tx.checks(WHITE, 564, 900, 644, 980, 20)) +
                   part(doc, R(400, 960, 70, 60, 6), MINT, depth=0.2, sw=4, inner=tx.stripes(WHITE, 400, 960, 470, 1020, 16, 6)))
        return coat(doc, DENIM, 1040, sleeve=SLEEVE_LONG) + patches

    def windbreaker(doc):
        block = tx.rainbow_bands([TEAL, WHITE, CORAL], 300, 740, 730, 1060)
        return coat(doc, TEAL, 1050, lapel=False, inner=block) + line("M512 760 L512 1050", OUTLINE, 5, 0.5) + \
            part(doc, R(496, 760, 32, 20, 6), shade_of(TEAL, 0.2), depth=0.2, sw=3)

    return [("varsity", varsity, coat_back(RED, 1010)), ("blazer", blazer, coat_back(INK, 1060)),
            ("raincoat", raincoat, raincoat_back), ("kimono", kimono, coat_back(LILAC, 1220)),
            ("poncho", poncho, lambda d: ""), ("parka", parka, coat_back(OLIVE, 1150)),
            ("bolero", bolero, lambda d: ""), ("biker", biker, coat_back("#4f4160", 1000)),
            ("duffle", duffle, coat_back("#5d8aa8", 1120)), ("peacoat", peacoat, coat_back(NAVY, 1090)),
            ("gilet", gilet, coat_back(MINT, 1040)), ("bomber", bomber, coat_back("#b5a0e8", 1000)),
            ("longline", longline, coat_back("#e8c9a0", 1280)), ("capelet", capelet, lambda d: ""),
            ("sequin", sequin, coat_back("#ffd1e6", 1020)), ("patchwork", patchwork, coat_back(DENIM, 1040)),
            ("windbreaker", windbreaker, coat_back(TEAL, 1050))]


def coat_panel_quilt(col):
    def draw(doc):
        d = "M444 736 Q400 744 390 800 L380 1040 Q430 1050 476 1040 L476 900 L470 760 Z"
        return part(doc, P(d), col, inner="".join(line("M360 %d L480 %d" % (y, y + 6), shade_of(col, 0.3), 5, 0.7)
                                                  for y in range(800, 1040, 48)))
    return draw


# ------------------------------------------------------------------ dresses (up clothes, front and back)
def dress_items():
    def with_sleeves(shape_svg, sleeve, col):
        return lambda doc: shape_svg(doc) + both(doc, lambda d: part(d, P(sleeve), col, depth=0.8))

    def pinafore(doc):
        bib = "M420 770 L604 770 L640 952 Q690 1070 700 1180 Q512 1214 324 1180 Q334 1070 384 952 Z"
        return (part(doc, P(dress_shape(1180, 190)), WHITE) + part(doc, P(bib), RED, inner=tx.gingham(WHITE, 320, 770, 700, 1220, 32)) +
                line("M430 770 L440 740 M594 770 L584 740", RED, 12) + both(doc, lambda d: part(d, P(SLEEVE_PUFF), WHITE, depth=0.8)))

    def empire(doc):
        shape = "M366 800 Q376 746 440 738 Q512 796 584 738 Q648 746 658 800 L640 880 Q720 1100 740 1360 Q512 1390 284 1360 Q304 1100 384 880 Z"
        return (part(doc, P(shape), SKY, inner=tx.vstripes(light_of(SKY, 0.4), 280, 900, 750, 1390, 44, 12)) +
                part(doc, R(380, 866, 264, 26, 12), WHITE, depth=0.3) + part(doc, P(flower(512, 878, 26)), WHITE, depth=0.2, union=True))

    def mermaid_gown(doc):
        shape = ("M410 760 L440 760 Q512 800 584 760 L614 760 Q640 800 640 860 L632 1160 Q720 1300 740 1380 Q512 1400 284 1380 "
                 "Q304 1300 392 1160 L384 860 Q384 800 410 760 Z")
        return part(doc, P(shape), PLUM, inner=tx.scales(light_of(PLUM, 0.4), 280, 760, 750, 1400, 22)) + \
            line("M420 762 L432 720 M604 762 L592 720", PLUM, 12)

    def tiered(doc):
        out = part(doc, P(dress_shape(1000, 150)), BUTTER)
        for y0, w0, w1, c in ((1000, 150, 200, light_of(BUTTER, 0.2)), (1080, 200, 240, BUTTER), (1160, 240, 280, light_of(BUTTER, 0.2))):
            out += part(doc, P("M%d %d L%d %d L%d %d Q512 %d %d %d Z" % (512 - w0, y0 - 10, 512 + w0, y0 - 10, 512 + w1, y0 + 90, y0 + 110,
                                                                       512 - w1, y0 + 90)), c, depth=0.5)
        return out

    def bubble(doc):
        skirt = smooth_closed([(384, 940), (640, 940), (720, 1040), (690, 1120), (512, 1140), (334, 1120), (304, 1040)])
        return (part(doc, P(dress_shape(1000, 140)), BERRY) + part(doc, P(skirt), BERRY, inner=tx.hearts(WHITE, 300, 950, 730, 1140, 56, 11)) +
                part(doc, R(384, 930, 256, 24, 12), shade_of(BERRY, 0.2), depth=0.3))

    def shirt_dress(doc):
        return (part(doc, P(dress_shape(1200, 200)), MINT, inner=tx.stripes(WHITE, 300, 760, 730, 1240, 36, 8)) +
                both(doc, lambda d: part(d, P("M440 738 L512 790 L470 820 L420 760 Z"), WHITE, depth=0.3)) +
                part(doc, R(384, 940, 256, 28, 12), BROWN, depth=0.3) + buttons(((512, 830), (512, 890), (512, 1020), (512, 1090)), WHITE, 7))

    def halter(doc):
        shape = ("M440 740 L584 740 Q640 800 640 860 L640 952 Q700 1080 716 1220 Q512 1250 308 1220 Q324 1080 384 952 L384 860 Q384 800 440 740 Z")
        return (line("M450 744 Q512 660 574 744", CORAL, 14) + part(doc, P(shape), CORAL, inner=tx.flowers(WHITE, BUTTER, 300, 760, 730, 1250, 80, 22)))

    def qipao(doc):
        shape = "M366 800 Q376 746 440 738 Q512 796 584 738 Q648 746 658 800 L640 952 L650 1300 L560 1300 L560 1180 L540 1300 L374 1300 L384 952 Z"
        frogs = "".join(line("M%d %d q12 -10 24 0 q12 10 24 0" % (x, y), GOLD, 5) for x, y in ((540, 800), (560, 850), (570, 900)))
        return (part(doc, P(shape), CHERRY, inner=tx.scatter(lambda x, y: line("M%d %d a14 14 0 1 1 14 14" % (x, y), GOLD, 4, 0.8),
                                                                   360, 760, 670, 1300, 80)) +
                part(doc, P("M470 742 Q512 720 554 742 L548 762 Q512 748 476 762 Z"), GOLD, depth=0.2) + frogs +
                both(doc, lambda d: part(d, P(SLEEVE_CAP), CHERRY, depth=0.8)))

    def tea(doc):
        return (part(doc, P(dress_shape(1240, 220)), LAV, inner=tx.flowers(PINK, WHITE, 300, 760, 730, 1280, 64, 18)) +
                part(doc, P("M440 738 Q512 830 584 738"), LAV, depth=0.2) + line("M450 742 Q512 836 574 742", WHITE, 8))

    def wrap(doc):
        return (part(doc, P(dress_shape(1220, 220)), TEAL) + line("M440 740 L600 960 L560 1240", shade_of(TEAL, 0.35), 7) +
                part(doc, E(604, 960, 22, 16), shade_of(TEAL, 0.2), depth=0.2) + line("M604 970 l20 90 M604 970 l-6 100", shade_of(TEAL, 0.2), 10))

    def tennis(doc):
        pleats = "".join(line("M%d 960 L%d 1150" % (x, x + (x - 512) * 0.4), shade_of(WHITE, 0.2), 4) for x in range(400, 640, 30))
        return (part(doc, P(dress_shape(1150, 180)), WHITE, inner=pleats + tx.stripes(MINT, 300, 1110, 730, 1130, 40, 10)) +
                line("M440 740 Q512 800 584 740", MINT, 10))

    def ballgown(doc):
        shape = dress_shape(1380, 330)
        bow = both(doc, lambda d: part(d, P("M512 950 L450 920 L446 984 Z"), GOLD, depth=0.2)) + part(doc, E(512, 952, 16), GOLD, depth=0.2)
        return part(doc, P(shape), "#ffd1e6", inner=tx.sparkles(WHITE, 200, 980, 850, 1400, 60) +
                    "".join(line("M512 980 Q%d 1200 %d 1390" % (512 + k * 120, 512 + k * 300), shade_of("#ffd1e6", 0.25), 5, 0.6)
                            for k in (-0.8, -0.35, 0.35, 0.8))) + bow

    def petal_hem(doc):
        body = part(doc, P(dress_shape(1020, 150)), "#c9f5ea")
        petals = "".join(part(doc, P("M%d 990 Q%d 1160 %d 1220 Q%d 1160 %d 990 Z" % (x - 40, x - 90, x, x + 90, x + 40)),
                              ("#8fd694", "#c9f5ea")[i % 2], depth=0.5) for i, x in enumerate((360, 440, 512, 584, 664)))
        return body + petals

    def princess(doc):
        gems = "".join(part(doc, P("M%d %d l12 16 l-12 16 l-12 -16 Z" % (x, y)), SKY, depth=0.1, sw=3) for x, y in
                       ((512, 800), (460, 880), (564, 880)))
        return (part(doc, P(dress_shape(1320, 280)), PINK, inner=tx.stripes(WHITE, 200, 1250, 830, 1350, 30, 12)) +
                both(doc, lambda d: part(d, P(SLEEVE_PUFF), WHITE, depth=0.8)) + gems + part(doc, R(384, 940, 256, 26, 12), GOLD, depth=0.3))

    def dungaree(doc):
        bib = "M440 780 L584 780 L600 952 Q680 1080 690 1180 Q512 1210 334 1180 Q344 1080 424 952 Z"
        return (part(doc, P(TOP), WHITE, inner=tx.stripes(RED, 330, 760, 700, 1010, 36, 12)) +
                part(doc, P(bib), DENIM, inner=part(doc, R(476, 820, 72, 60, 8), shade_of(DENIM, 0.1), depth=0.2)) +
                line("M450 780 L446 744 M574 780 L578 744", DENIM, 14) + buttons(((452, 790), (572, 790)), GOLD, 8) +
                both(doc, lambda d: part(d, P(SLEEVE_SHORT), WHITE, depth=0.8)))

    def sweater_dress(doc):
        shape = "M366 800 Q376 746 440 738 Q512 796 584 738 Q648 746 658 800 L650 1170 Q512 1190 374 1170 Z"
        return (part(doc, P(shape), "#d9a0a0", inner=tx.knit(shade_of("#d9a0a0", 0.3), 330, 760, 700, 1180)) +
                part(doc, R(468, 700, 88, 70, 26), "#d9a0a0", depth=0.4) + both(doc, lambda d: part(d, P(SLEEVE_LONG), "#d9a0a0", depth=0.8)) +
                both(doc, lambda d: part(d, CUFF_L, shade_of("#d9a0a0", 0.2), depth=0.3)))

    def rainbow(doc):
        return part(doc, P(dress_shape(1200, 210)), WHITE, inner=tx.rainbow_bands([RED, PEACH, BUTTER, MINT, SKY, LAV], 280, 740, 750, 1240))

    return [("pinafore", pinafore, petticoat(1180, 190)), ("empire", empire, None),
            ("mermaid", mermaid_gown, None), ("tiered", tiered, None),
            ("bubble", bubble, None), ("shirt", shirt_dress, None), ("halter", halter, None),
            ("qipao", qipao, None), ("tea", tea, petticoat(1240, 220, LILAC)), ("wrap", wrap, None),
            ("tennis", tennis, None), ("ballgown", ballgown, petticoat(1380, 330)),
            ("petal", petal_hem, None), ("princess", princess, petticoat(1320, 280, "#ffd1e6")),
            ("dungaree", dungaree, None), ("sweater", sweater_dress, None), ("rainbow", rainbow, petticoat(1200, 210))]


# ------------------------------------------------------------------ socks
def sock_items():
    def make(top, col, inner=None, cuff=None, extra=None):
        def draw(doc):
            def one(d):
                out = part(d, P(sock_shape(top)), col, inner=inner(top) if inner else "", depth=0.7)
                if cuff:
                    out += part(d, R(418, top - 6, 94, 30, 12), cuff, depth=0.3)
                if extra:
                    out += extra(d, top)
                return out
            return both(doc, one)
        return draw

    def tights(col, inner):
        def draw(doc):
            shape = "M396 940 L628 940 L600 1362 Q608 1414 560 1416 Q504 1416 520 1380 L512 1080 L504 1380 Q520 1416 464 1416 Q416 1414 424 1362 Z"
            return part(doc, P(shape), col, inner=inner, depth=0.7)
        return draw

    box = lambda top: (390, top, 530, 1430)
    return [
        ("clothes8", make(1080, WHITE, inner=lambda t: tx.argyle(PINK, ROSE, *box(t), w=40, h=60))),
        ("clothes9", make(1180, MINT, inner=lambda t: tx.zigzag(WHITE, *box(t), step=40, amp=10, width=7))),
        ("clothes10", make(1180, PINK, inner=lambda t: tx.hearts(WHITE, *box(t), step=40, s=9), cuff=WHITE)),
        ("clothes11", make(1060, NAVY, inner=lambda t: tx.stars(BUTTER, *box(t), step=44, r=10))),
        ("clothes12", make(1310, WHITE, extra=lambda d, t: "".join(flat(E(x, t + 2, 10), WHITE, sw=3) for x in range(424, 512, 18)))),
        ("clothes13", tights(INK, tx.dots(light_of(INK, 0.35), 390, 950, 640, 1410, 34, 6))),
        ("clothes14", tights(ROSE, tx.checks(light_of(ROSE, 0.4), 390, 940, 640, 1420, 30))),
        ("clothes15", make(1200, "#ffe8a3", extra=lambda d, t: flat(E(440, t + 60, 10, 12), OUTLINE, outline=None) +
                           flat(E(480, t + 60, 10, 12), OUTLINE, outline=None) + part(d, P("M426 %d l8 -30 l14 24 Z M494 %d l-8 -30 l-14 24 Z" % (t + 30, t + 30)), "#ffe8a3", depth=0.2))),
        ("clothes16", make(1040, LAV, cuff=WHITE, extra=lambda d, t: part(d, P("M466 %d L440 %d L440 %d Z M466 %d L492 %d L492 %d Z" % (t + 10, t - 6, t + 26, t + 10, t - 6, t + 26)), ROSE, depth=0.2))),
        ("clothes17", make(1180, WHITE, inner=lambda t: "".join(flat(R(390, y, 140, 20, 0, rot=(-20, 460, y)), RED, outline=None) for y in range(t, 1430, 44)))),
        ("clothes18", make(1180, CREAM, inner=lambda t: tx.flowers(PINK, BUTTER, *box(t), step=50, r=14))),
        ("clothes19", make(1200, "#c9f5ea", inner=lambda t: tx.sparkles(WHITE, *box(t), step=36) + tx.sparkles(GOLD, 405, t + 18, 530, 1430, 36))),
        ("clothes20", make(1200, PEACH, inner=lambda t: "".join(line("M396 %d a10 10 0 0 0 20 0 a10 10 0 0 0 20 0 a10 10 0 0 0 20 0 a10 10 0 0 0 20 0 a10 10 0 0 0 20 0 a10 10 0 0 0 20 0" % y, shade_of(PEACH, 0.25), 4) for y in range(t + 20, 1430, 30)))),
        ("clothes21", make(1306, WHITE, extra=lambda d, t: part(d, E(466, t - 10, 20), PINK, depth=0.3, inner=tx.dots(WHITE, 446, t - 30, 486, t + 10, 10, 3)))),
        ("clothes22", make(1060, WHITE, inner=lambda t: tx.stripes(TEAL, 390, t + 40, 530, t + 90, 26, 12))),
        ("clothes23", make(1240, GOLD, inner=lambda t: flat(E(452, 1388, 60, 36), RED, outline=None) + flat(R(390, t, 140, 26), RED, outline=None))),
        ("clothes24", make(1120, CREAM, inner=lambda t: tx.checks(SKY, *box(t), step=24))),
    ]


# ------------------------------------------------------------------ shoes
def shoe_items():
    def make(col, extra=None, shaft=None, sole=None, shape=SHOE, heel=False):
        def draw(doc):
            def one(d):
                out = ""
                if heel:
                    out += part(d, P("M398 1392 L410 1440 L426 1440 L424 1392 Z"), shade_of(col, 0.3), depth=0.2, sw=4)
                if shaft:
                    out += part(d, P("M420 %d L510 %d L512 1380 L418 1380 Z" % (shaft, shaft)), col, depth=0.7)
                out += part(d, shape if shape.startswith("<") else P(shape), col, depth=0.6)
                if sole:
                    out += part(d, R(*sole[1]) if isinstance(sole, tuple) else R(388, 1408, 128, 26, 12), sole[0] if isinstance(sole, tuple) else sole, depth=0.2)
                if extra:
                    out += extra(d)
                return out
            return both(doc, one)
        return draw

    swoosh = lambda d: line("M420 1384 Q460 1400 500 1370", WHITE, 8) + line("M420 1384 Q460 1400 500 1370", OUTLINE, 2, 0.4)
    hightop_laces = lambda d: line("M440 1310 L480 1322 M440 1322 L480 1310 M440 1340 L480 1352 M440 1352 L480 1340", WHITE, 5)
    heart_cut = lambda d: flat(P(heart(456, 1366, 11)), WHITE, sw=3)
    ribbons = lambda d: line("M430 1350 L500 1300 M500 1350 L430 1300 M430 1300 L500 1250", PINK, 8) + part(d, P("M466 1344 L450 1332 L450 1356 Z M466 1344 L482 1332 L482 1356 Z"), PINK, depth=0.2, sw=3)
    stitch = lambda d: line("M430 1260 Q466 1280 500 1260 M430 1300 L500 1300", light_of(BROWN, 0.5), 4)
    pom = lambda d: part(d, P(" ".join("M%d %d a16 16 0 1 0 1 0" % (x, y) for x, y in ((440, 1340), (466, 1330), (490, 1344), (452, 1360), (480, 1364)))), WHITE, depth=0.3, union=True, sw=4)
    wheels = lambda d: "".join(part(d, E(x, 1446, 16), BUTTER, depth=0.2, sw=4) for x in (412, 492)) + part(d, R(396, 1420, 120, 16, 6), "#d9d9e8", depth=0.2, sw=4)
    blade = lambda d: line("M396 1448 L516 1448", "#d9d9e8", 8) + line("M410 1424 L414 1448 M500 1424 L496 1448", "#d9d9e8", 6) + line("M396 1448 L516 1448", OUTLINE, 2, 0.5)
    sandal = lambda d: line("M404 1384 L500 1384 M430 1352 L450 1384 L480 1352", BROWN, 10) + part(d, R(388, 1406, 128, 20, 10), BROWN, depth=0.2)
    penny = lambda d: part(d, R(426, 1352, 60, 14, 6), shade_of(BROWN, 0.2), depth=0.2, sw=3) + flat(E(456, 1359, 5), GOLD, sw=2)
    moon_puff = lambda d: "".join(line("M420 %d L510 %d" % (y, y), shade_of(ICE, 0.3), 5, 0.8) for y in (1290, 1320, 1350))
    clog = "M396 1390 Q396 1340 446 1338 L480 1338 Q514 1346 514 1390 L514 1420 L394 1420 Z"
    cowboy = "M394 1384 Q394 1344 438 1342 L478 1342 Q520 1350 530 1400 Q510 1422 452 1422 Q392 1422 394 1384 Z"
    wedge = "M394 1384 Q394 1344 438 1342 L478 1342 Q512 1348 512 1384 L512 1440 L394 1440 Z"
    return [
        ("clothes8", make(SKY, extra=swoosh, sole=WHITE)),
        ("clothes9", make(RED, shaft=1290, extra=hightop_laces, sole=WHITE)),
        ("clothes10", make(BERRY, extra=heart_cut)),
        ("clothes11", make(LILAC, extra=ribbons)),
        ("clothes12", make(MINT, sole=(PINK, (386, 1404, 132, 44, 14)))),
        ("clothes13", make(CORAL, shape=wedge, extra=lambda d: line("M420 1346 L500 1346", CORAL, 12))),
        ("clothes14", make(BUTTER, shaft=1180, extra=lambda d: flat(E(440, 1220, 10, 16), WHITE, outline=None, opacity=0.7))),
        ("clothes15", make(BROWN, shaft=1230, shape=cowboy, extra=stitch)),
        ("clothes16", make(INK, shaft=1160, extra=lambda d: "".join(flat(E(500, y, 6), GOLD, sw=3) for y in (1200, 1250, 1300)))),
        ("clothes17", make(PINK, shape=E(456, 1380, 66, 40), extra=pom)),
        ("clothes18", make(TEAL, shape=clog, extra=lambda d: flat(P(flower(456, 1372, 22)), WHITE, outline=None))),
        ("clothes19", make(WHITE, extra=sandal, shape="M404 1390 Q404 1360 440 1360 L480 1360 Q506 1364 506 1390 Q506 1412 452 1414 Q404 1414 404 1390 Z")),
        ("clothes20", make(PINK, shaft=1300, extra=wheels)),
        ("clothes21", make(WHITE, shaft=1280, extra=blade)),
        ("clothes22", make(RED, heel=True, shape="M394 1392 Q394 1356 430 1350 L486 1366 Q512 1376 512 1396 Q512 1412 470 1412 Q430 1412 410 1400 Q398 1400 394 1392 Z")),
        ("clothes23", make("#8a5a44", extra=penny, sole=shade_of("#8a5a44", 0.3))),
        ("clothes24", make(ICE, shaft=1270, extra=moon_puff, sole=(LAV, (384, 1400, 136, 34, 14)))),
    ]
