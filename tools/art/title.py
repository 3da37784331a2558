"""Title, loading and settings art: the title backdrop, the game's logo, the start pill, the
cross-promotion and rating pictures and the settings switches. Same outlined candy style as the
rest of the interface (plum outlines, pastel fills, white glyphs)."""
import math
import random

from svgkit import E, OUTLINE, P, R, flat, heart, line, part, rounded_star
from clothes import BUTTER, GOLD, LAV, LILAC, MINT, PEACH, PINK, ROSE, SKY, WHITE
from scenes import BH, BW, cloud, hills

# The logo is lettered with the interface font; outlines are strokes under the fill.
FONT = "Quicksand, sans-serif"


def sparkle(x, y, s, col=WHITE):
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        x, y - s, x + s * 0.18, y - s * 0.18, x + s, y, x + s * 0.18, y + s * 0.18, x, y + s,
        x - s * 0.18, y + s * 0.18, x - s, y, x - s * 0.18, y - s * 0.18, x, y - s)
    return flat(P(d), col, sw=4)


def title_bg(d, dress=True):
    """The title backdrop (1080 x 1920): a candy sky with clouds, bunting, a dress on its form
    and a stage; without the dress, the loading panel's backdrop."""
    rnd = random.Random(16)
    out = [flat(R(0, 0, BW, BH), d.gradient([(0, "#ffd3e6"), (0.55, "#e9dcff"), (1, "#c9e6ff")]), outline=None)]
    # soft rays from behind the logo
    for i in range(12):
        a = i * 30
        out.append('<path d="M540 520 L%s %s L%s %s Z" fill="#ffffff" opacity="0.16" transform="rotate(%d 540 520)"/>'
                   % (540 - 90, -900, 540 + 90, -900, a))
    out.append(cloud(d, 170, 980, 1.2) + cloud(d, 900, 860, 1.0) + cloud(d, 720, 1180, 0.7))
    for _ in range(26):
        x, y, s = rnd.uniform(40, BW - 40), rnd.uniform(60, 1300), rnd.uniform(10, 26)
        out.append(sparkle(round(x), round(y), round(s), rnd.choice([WHITE, BUTTER, "#fff0f6"])))
    for _ in range(10):
        x, y = rnd.uniform(60, BW - 60), rnd.uniform(700, 1250)
        out.append(part(d, P(heart(round(x), round(y), round(rnd.uniform(18, 30)))), rnd.choice([PINK, ROSE, LAV]),
                        depth=0.3, sw=4))
    # bunting across the top
    out.append(line("M-20 70 Q540 230 1100 70", OUTLINE, 6))
    cols = [PINK, BUTTER, MINT, SKY, LAV, PEACH]
    for i in range(11):
        t = (i + 0.5) / 11
        x = -20 + t * 1120
        y = 70 + 4 * t * (1 - t) * 160
        out.append(part(d, P("M%d %d L%d %d L%d %d Z" % (x - 38, y - 6, x + 38, y - 6, x, y + 74)), cols[i % len(cols)],
                        depth=0.4, sw=5))
    if dress:
        out.append(dress_form(d, 540, 900))
    # the stage the start button stands on
    out.append(hills(d, 1480, "#ffe1ee", amp=30, seed=7) + hills(d, 1600, "#fbd0e3", amp=40, seed=8))
    out.append(part(d, E(540, 1700, 470, 110), "#fff2f8", depth=0.8))
    out.append(flat(E(540, 1690, 400, 80), "none", outline="#ffc3da", sw=8))
    return "".join(out)


def dress_form(d, cx, top):
    """A dress on a dress form in the middle of the title: the game at a glance."""
    out = [flat(E(cx, top + 640, 150, 26), OUTLINE, outline=None, opacity=0.12)]
    out.append(part(d, R(cx - 10, top + 380, 20, 250, 8), "#d9c2e6", depth=0.3, sw=5))
    out.append(part(d, E(cx, top + 630, 110, 22), LILAC, depth=0.4, sw=5))
    # the form's neck and shoulders
    out.append(part(d, R(cx - 22, top - 10, 44, 50, 14), "#fff2f6", depth=0.3, sw=5))
    out.append(part(d, E(cx, top - 22, 30, 16), GOLD, depth=0.3, sw=5))
    bodice = "M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (
        cx - 110, top + 60, cx, top + 20, cx + 110, top + 60, cx + 80, top + 230, cx, top + 250, cx - 80, top + 230,
        cx - 110, top + 60, cx - 110, top + 60, cx - 110, top + 60)
    out.append(part(d, P(bodice), PINK, depth=0.8, sw=6))
    # the skirt with scalloped ruffles
    skirt = "M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (
        cx - 80, top + 225, cx, top + 255, cx + 80, top + 225, cx + 210, top + 470, cx, top + 520, cx - 210, top + 470)
    out.append(part(d, P(skirt), ROSE, light="#ffb9cf", depth=1.0, sw=6))
    ruffle = "".join("Q%d %d %d %d " % (cx - 210 + 42 * k + 21, top + 520 + (12 if k % 2 else 18), cx - 210 + 42 * (k + 1),
                                          top + 472 + 6 * abs(5 - k) // 5) for k in range(10))
    out.append(part(d, P("M%d %d %sL%d %d Q%d %d %d %d Z" % (cx - 210, top + 470, ruffle, cx + 210, top + 470, cx, top + 430,
                                                          cx - 210, top + 470)), "#fff0f6", depth=0.4, sw=5))
    out.append("".join(flat(E(cx + x, top + y, 9), WHITE, outline=None, opacity=0.8)
                       for x, y in ((-60, 330), (40, 300), (-10, 400), (90, 390), (-110, 420), (0, 350))))
    # a bow at the waist
    bow = "M%d %d Q%d %d %d %d Q%d %d %d %d Z M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
        cx, top + 235, cx - 70, top + 190, cx - 66, top + 250, cx - 40, top + 280, cx, top + 235,
        cx, top + 235, cx + 70, top + 190, cx + 66, top + 250, cx + 40, top + 280, cx, top + 235)
    out.append(part(d, P(bow), LAV, depth=0.4, sw=5) + part(d, E(cx, top + 237, 18, 16), LILAC, depth=0.3, sw=5))
    out.append(sparkle(cx + 180, top + 120, 30, BUTTER) + sparkle(cx - 190, top + 300, 24, WHITE))
    return "".join(out)


def logo(d):
    """The game's name in puffy letters with a crown and sparkles (960 x 440)."""
    text = ('<text x="480" y="300" text-anchor="middle" font-family="%s" font-weight="bold" font-size="210" '
            'letter-spacing="4" %%s>Tinselle</text>' % FONT)
    shadow = text % 'fill="%s" stroke="%s" stroke-width="34" stroke-linejoin="round" transform="translate(0 14)"' % (
        OUTLINE, OUTLINE)
    rim = text % 'fill="%s" stroke="%s" stroke-width="34" stroke-linejoin="round"' % (OUTLINE, OUTLINE)
    candy = text % 'fill="%s" stroke="%s" stroke-width="14" stroke-linejoin="round"' % (
        d.gradient([(0, "#ffe3ef"), (0.5, "#ff8fb8"), (1, "#e9579a")]), WHITE)
    crown = part(d, P("M392 104 L420 40 L456 86 L480 24 L504 86 L540 40 L568 104 Z"), GOLD, depth=0.5, sw=7)
    jewels = "".join(flat(E(x, y, 9), c, sw=4) for x, y, c in ((420, 40, ROSE), (480, 24, SKY), (540, 40, MINT)))
    banner = part(d, R(250, 350, 460, 70, 35), LAV, depth=0.5, sw=7)
    hearts = part(d, P(heart(300, 385, 20)), WHITE, depth=0.2, sw=4) + part(d, P(heart(660, 385, 20)), WHITE, depth=0.2, sw=4)
    dots = "".join(flat(E(x, 385, 7), WHITE, outline=None) for x in (360, 420, 480, 540, 600))
    sparkles = sparkle(86, 120, 38, BUTTER) + sparkle(880, 90, 30, WHITE) + sparkle(910, 300, 22, BUTTER)
    return shadow + rim + candy + crown + jewels + banner + hearts + dots + sparkles


def btn_start(d):
    """The big start pill (640 x 220): candy pink with a gloss and a play mark; the label goes on it."""
    body = part(d, R(10, 14, 620, 190, 95), PINK, light="#ffd3e2", sw=8, depth=1.4)
    gloss = flat(R(70, 34, 500, 50, 25), WHITE, outline=None, opacity=0.35)
    play = part(d, E(116, 109, 62), WHITE, sw=6, depth=0.3) + flat(P("M100 76 L100 142 L150 109 Z"), ROSE, sw=5)
    return body + gloss + play


def btn_more(d):
    """The more-games button (160 x 160): a lilac round button with a little game pad."""
    base = part(d, E(80, 80, 70), LILAC, sw=6, inner=flat(E(80, 60, 52, 34), WHITE, outline=None, opacity=0.25))
    pad = flat(R(34, 56, 92, 54, 27), WHITE, sw=5)
    cross = line("M58 72 L58 94 M47 83 L69 83", OUTLINE, 7)
    keys = flat(E(96, 76, 7), ROSE, sw=3) + flat(E(110, 90, 7), SKY, sw=3)
    return base + pad + cross + keys


def btn_star(d):
    """The rating button (160 x 160): a gold round button with a white star."""
    base = part(d, E(80, 80, 70), BUTTER, sw=6, inner=flat(E(80, 60, 52, 34), WHITE, outline=None, opacity=0.25))
    return base + flat(P(rounded_star(80, 84, 44, 20)), WHITE, sw=5)


def switch(d, on):
    """A sliding switch (200 x 112): mint with the knob right when on, lilac-grey, knob left, off."""
    track = part(d, R(8, 12, 184, 88, 44), MINT if on else "#e4dcec", sw=6, depth=0.6)
    x = 148 if on else 52
    knob = part(d, E(x, 56, 36), WHITE, sw=6, depth=0.4)
    mark = line("M130 56 L144 70 L166 44", "#6cc7a2", 7) if on else line("M40 44 L64 68 M64 44 L40 68", "#b9aec7", 7)
    return track + knob + (mark if on else "") + ("" if on else mark)


def dropdown(d):
    """The language box (9-slice, 256 x 120): a white pill with a plum arrow on the right."""
    return part(d, R(6, 6, 244, 108, 40), "#ffffff", sw=6, depth=0.3) + part(d, E(204, 60, 30), PINK, sw=5, depth=0.3) + \
        line("M190 54 L204 68 L218 54", WHITE, 7)


def newgame_card(d):
    """A page of the built-in more-games panel (800 x 520): a game's poster with its hero."""
    frame = part(d, R(8, 8, 784, 504, 48), SKY, depth=0.8, sw=8)
    clip = d.uid("c")
    d.defs.append('<clipPath id="%s"><rect x="30" y="30" width="740" height="460" rx="32"/></clipPath>' % clip)
    out = [flat(R(30, 30, 740, 460, 32), d.gradient([(0, "#d9efff"), (1, "#ffe3f0")]), outline=None)]
    out.append(cloud(d, 170, 140, 0.8) + cloud(d, 620, 110, 0.6))
    out.append(part(d, E(400, 560, 330, 170), "#bdeccb", depth=1.2))
    # a cake shop: the other game of the maker
    out.append(part(d, R(250, 220, 300, 180, 24), PEACH, depth=0.8))
    out.append(part(d, P("M230 230 Q400 110 570 230 Z"), PINK, depth=0.6))
    out.append("".join(part(d, E(x, 232, 28, 16), WHITE, depth=0.3, sw=4) for x in (270, 330, 400, 470, 530)))
    out.append(part(d, R(360, 300, 80, 100, 14), "#fff6fb", depth=0.4))
    out.append(part(d, E(400, 200, 18), "#e9579a", sw=5, depth=0.3))
    out.append(sparkle(120, 340, 26, BUTTER) + sparkle(690, 300, 22, WHITE))
    # the scene stays inside the poster's window; the frame goes round it
    return frame + '<g clip-path="url(#%s)">%s</g>' % (clip, "".join(out)) + \
        flat(R(30, 30, 740, 460, 32), "none", sw=6)


PICTURES = [
    ("title_bg", (BW, BH), title_bg), ("loading_bg", (BW, BH), lambda d: title_bg(d, dress=False)), ("logo", (960, 440), logo), ("btn_start", (640, 220), btn_start),
    ("btn_more", (160, 160), btn_more), ("btn_star", (160, 160), btn_star),
    ("switch_on", (200, 112), lambda d: switch(d, True)), ("switch_off", (200, 112), lambda d: switch(d, False)),
    ("dropdown", (256, 120), dropdown), ("newgame_card", (800, 520), newgame_card),
]
BORDERS = {"dropdown": [48, 40, 96, 40]}


# ---- the splash clip: the logo pops in over the candy sky, sparkles twinkle around it.
SPLASH_FPS = 16
SPLASH_FRAMES = 40  # 2.5 s of drawn frames
# The clip plays six seconds, holding its last drawn frame after the animation, so that a tap
# after three seconds (the splash's skip) has a clip left to skip.
SPLASH_SECONDS = 6
SPLASH_SIZE = (540, 960)  # baked size; drawn on the 1080 x 1920 design canvas


def _ease_out_back(t):
    c1, c3 = 1.70158, 2.70158
    return 1 + c3 * (t - 1) ** 3 + c1 * (t - 1) ** 2


def splash_frame(d, i):
    t = i / SPLASH_FPS
    out = [flat(R(0, 0, BW, BH), d.gradient([(0, "#ffd3e6"), (0.55, "#e9dcff"), (1, "#c9e6ff")]), outline=None)]
    # slowly turning rays
    for k in range(12):
        out.append('<path d="M540 860 L450 -1200 L630 -1200 Z" fill="#ffffff" opacity="0.16" transform="rotate(%s 540 860)"/>'
                   % fmt1(k * 30 + t * 12))
    out.append(flat(E(540, 860, 420), "#ffffff", outline=None, opacity=0.35))
    # the logo pops in during the first 0.6 s, then breathes
    p = min(1.0, t / 0.6)
    s = 0.25 + 0.75 * _ease_out_back(p) if p < 1 else 1.0 + 0.02 * (1 - abs(((t - 0.6) % 1.2) / 0.6 - 1))
    opacity = min(1.0, t / 0.25)
    out.append('<g opacity="%s" transform="translate(540 860) scale(%s) translate(-480 -220)">%s</g>'
               % (fmt1(opacity), fmt1(s, 3), logo(d)))
    # sparkles on a ring, each twinkling in its own time
    for k in range(8):

        a = k * math.pi / 4 + 0.3
        x, y = 540 + 430 * math.cos(a), 860 + 430 * math.sin(a) * 0.9
        phase = (t * 2.2 + k * 0.37) % 1.0
        size = 8 + 26 * (1 - abs(phase * 2 - 1)) * min(1.0, max(0.0, (t - 0.3) * 3))
        if size > 9:
            out.append(sparkle(round(x), round(y), round(size), BUTTER if k % 2 else WHITE))
    # hearts rise from the bottom once the logo has landed
    for k, (x0, col) in enumerate(((200, PINK), (420, ROSE), (660, LAV), (880, PINK))):
        rise = t - 0.7 - k * 0.25
        if rise > 0:
            y = 1750 - rise * 420
            out.append('<g opacity="%s">%s</g>' % (fmt1(max(0.0, min(1.0, 1.6 - rise * 0.6))),
                                                    part(d, P(heart(x0, round(y), 34)), col, depth=0.3, sw=5)))
    return "".join(out)


def fmt1(v, digits=2):
    s = ("%%.%df" % digits) % v
    return s.rstrip("0").rstrip(".") if "." in s else s


def splash_clip():
    """The frames (name, drawing) and the clip description of the video splash."""
    frames = [("frame_%02d" % i, (lambda k: lambda d: splash_frame(d, k))(i)) for i in range(SPLASH_FRAMES)]
    shown = [name + ".png" for name, _ in frames]
    shown += shown[-1:] * (SPLASH_FPS * SPLASH_SECONDS - len(shown))
    clip = {"format": "tinselle-clip", "version": 1, "fps": SPLASH_FPS, "width": SPLASH_SIZE[0],
            "height": SPLASH_SIZE[1], "frames": shown}
    return frames, clip
