"""User-interface pictures: round buttons with white glyphs, badges, panels and tabs."""
from svgkit import E, OUTLINE, P, R, flat, heart, line, part, rounded_star
from clothes import BUTTER, GOLD, LAV, LILAC, MINT, PEACH, PINK, RED, ROSE, SKY, TEAL, WHITE

BTN = 160  # round buttons are 160 x 160


def button(d, col, glyph):
    return part(d, E(80, 80, 70), col, sw=6, inner=flat(E(80, 60, 52, 34), WHITE, outline=None, opacity=0.25)) + glyph


def g(d_, w=14):
    """A white glyph stroke with a plum edge, so it reads on any button colour."""
    return line(d_, OUTLINE, w + 8) + line(d_, WHITE, w)


def gf(shape):
    return flat(shape, WHITE, sw=5)


GLYPHS = {
    "undo": (SKY, lambda d: g("M104 104 Q118 60 80 50 Q56 46 46 62") + gf(P("M30 48 L62 40 L56 76 Z"))),
    # The undo glyph mirrored left to right.
    "redo": (SKY, lambda d: g("M56 104 Q42 60 80 50 Q104 46 114 62") + gf(P("M130 48 L98 40 L104 76 Z"))),
    # A picture card with an arrow pointing down into it: save the character as a picture.
    "export": (MINT, lambda d: gf(R(38, 70, 84, 56, 12)) + flat(E(62, 92, 9), SKY, outline=None) +
               flat(P("M80 126 L100 104 L60 104 Z"), BUTTER, outline=None) + g("M80 30 L80 70", 10) +
               g("M64 56 L80 72 L96 56", 10)),
    # A question mark: the list of keyboard shortcuts.
    "help": (BUTTER, lambda d: g("M58 62 Q58 38 80 38 Q104 38 104 60 Q104 76 80 84 L80 98", 13) + gf(E(80, 118, 9))),
    "random": (LAV, lambda d: gf(R(42, 42, 76, 76, 16)) + "".join(flat(E(x, y, 8), OUTLINE, outline=None) for x, y in
                                                                  ((60, 60), (100, 60), (80, 80), (60, 100), (100, 100)))),
    "reset": (PEACH, lambda d: g("M112 80 A32 32 0 1 1 98 54") + gf(P("M92 34 L116 52 L88 66 Z"))),
    "save": (MINT, lambda d: gf(P(heart(80, 84, 40)))),
    "back": (PINK, lambda d: g("M112 80 L52 80") + g("M76 54 L50 80 L76 106")),
    "delete": (RED, lambda d: gf(R(54, 58, 52, 60, 8)) + gf(R(44, 44, 72, 14, 6)) + g("M70 70 L70 106 M90 70 L90 106", 6)),
    "flip": (TEAL, lambda d: gf(P("M74 40 L74 120 L34 120 Z")) + gf(P("M86 40 L86 120 L126 120 Z")).replace(WHITE, "#d9f5ef", 1)),
    "rotate": (BUTTER, lambda d: g("M52 100 A34 34 0 1 1 106 104") + gf(P("M112 86 L116 118 L88 108 Z"))),
    "duplicate": (LILAC, lambda d: gf(R(40, 40, 56, 56, 10)) + gf(R(64, 64, 56, 56, 10)) + g("M92 80 L92 104 M80 92 L104 92", 6)),
    "camera": (ROSE, lambda d: gf(R(34, 54, 92, 64, 14)) + gf(R(58, 42, 40, 16, 6)) + flat(E(80, 86, 20), SKY, sw=5)),
    "share": (SKY, lambda d: g("M56 80 L104 56 M56 80 L104 104", 8) + gf(E(56, 80, 16)) + gf(E(104, 54, 16)) + gf(E(104, 106, 16))),
    "settings": (LAV, lambda d: flat(P(rounded_star(80, 80, 50, 38, 8, -90)), WHITE, sw=5) + flat(E(80, 80, 16), LAV, sw=5)),
    "sound": (MINT, lambda d: gf(P("M42 66 L62 66 L86 44 L86 116 L62 94 L42 94 Z")) + g("M100 62 Q114 80 100 98", 7) +
              g("M110 50 Q134 80 110 110", 7)),
    "sound_off": (MINT, lambda d: gf(P("M42 66 L62 66 L86 44 L86 116 L62 94 L42 94 Z")) + g("M100 64 L126 96 M126 64 L100 96", 7)),
    "music": (PINK, lambda d: g("M64 108 L64 50 L112 40 L112 98", 9) + gf(E(56, 110, 16, 13)) + gf(E(104, 100, 16, 13))),
    "music_off": (PINK, lambda d: g("M64 108 L64 50 L112 40 L112 98", 9) + gf(E(56, 110, 16, 13)) + gf(E(104, 100, 16, 13)) +
                  g("M38 38 L122 122", 8)),
    "close": (RED, lambda d: g("M54 54 L106 106 M106 54 L54 106")),
    "ok": (MINT, lambda d: g("M48 82 L72 106 L114 56")),
    "plus": (BUTTER, lambda d: g("M80 46 L80 114 M46 80 L114 80")),
    "next": (SKY, lambda d: g("M66 48 L98 80 L66 112")),
    "gift": (ROSE, lambda d: gf(R(44, 72, 72, 48, 8)) + gf(R(38, 56, 84, 20, 6)) + g("M80 56 L80 120", 8) +
             gf(P("M80 56 Q56 26 48 44 Q46 56 80 56 Z M80 56 Q104 26 112 44 Q114 56 80 56 Z"))),
    "palette": (PEACH, lambda d: gf(P("M80 36 Q130 36 128 82 Q126 104 104 100 Q88 98 92 114 Q94 126 78 126 Q34 124 34 80 Q36 36 80 36 Z")) +
                "".join(flat(E(x, y, 9), c, outline=None) for x, y, c in ((62, 64, RED), (86, 54, SKY), (108, 70, MINT), (56, 92, BUTTER)))),
    "sort": (TEAL, lambda d: g("M56 110 L56 50 M42 64 L56 50 L70 64 M104 50 L104 110 M90 96 L104 110 L118 96", 8)),
    "hide": (LILAC, lambda d: g("M48 70 L80 102 L112 70")),
    "edit": (BUTTER, lambda d: gf(P("M44 104 L98 50 L112 64 L58 118 L40 122 Z")) + g("M90 58 L104 72", 5)),
    "eye": (SKY, lambda d: gf(P("M30 80 Q80 30 130 80 Q80 130 30 80 Z")) + flat(E(80, 80, 18), OUTLINE, outline=None)),
    "eye_off": (SKY, lambda d: gf(P("M30 80 Q80 30 130 80 Q80 130 30 80 Z")) + flat(E(80, 80, 18), OUTLINE, outline=None) +
                g("M40 40 L120 120", 8)),
    # A hash sign: a character's code (copy it to share the character).
    "code": (TEAL, lambda d: g("M70 44 L60 116 M100 44 L90 116 M46 68 L118 68 M42 94 L114 94", 9)),
    # A clipboard with the hash sign on it: paste a code to add its character.
    "paste_code": (MINT, lambda d: gf(R(44, 40, 72, 88, 12)) + gf(R(62, 32, 36, 18, 6)) +
                   line("M74 62 L68 110 M94 62 L88 110 M58 78 L104 78 M56 96 L102 96", OUTLINE, 6)),
    "clear": (PEACH, lambda d: gf(P("M60 40 L100 40 L96 70 L118 118 L42 118 L64 70 Z")) + g("M60 100 L60 118 M80 96 L80 118 M100 100 L100 118", 5)),
}


def lock_badge(d):
    """The video mark on locked items: a padlock with a play sign."""
    return (line("M38 46 L38 34 A22 22 0 0 1 82 34 L82 46", OUTLINE, 18) + line("M38 46 L38 34 A22 22 0 0 1 82 34 L82 46", GOLD, 10) +
            part(d, R(22, 44, 76, 60, 14), GOLD, sw=6) + flat(P("M52 58 L52 90 L78 74 Z"), WHITE, sw=4))


def video_badge(d):
    return part(d, R(8, 20, 104, 80, 22), ROSE, sw=6) + flat(P("M48 40 L48 80 L82 60 Z"), WHITE, sw=5)


def red_point(d):
    return part(d, E(24, 24, 18), RED, sw=5)


def swatch(d):
    """A white disc with the plum outline, tinted with the colour it stands for."""
    return flat(E(60, 60, 50), WHITE, sw=7)


def check(d):
    return part(d, E(32, 32, 26), MINT, sw=5) + line("M18 33 L28 43 L46 22", WHITE, 7)


def star_on(d):
    return part(d, P(rounded_star(60, 64, 54, 26)), GOLD, sw=6)


def star_off(d):
    return part(d, P(rounded_star(60, 64, 54, 26)), "#e6e0ee", sw=6)


def parachute(d):
    """A striped parachute carrying a gift box (256 x 320)."""
    canopy = "M28 130 Q30 20 128 16 Q226 20 228 130 Q200 112 178 130 Q153 112 128 130 Q103 112 78 130 Q56 112 28 130 Z"
    stripes = "".join(flat(P("M%d 20 Q%d 70 %d 130 L%d 130 Q%d 70 %d 20 Z" % (x, x - 6, x - 2, x + 48, x + 46, x + 40)), WHITE,
                           outline=None, opacity=0.8) for x in (54, 154))
    strings = line("M30 130 L104 214 M78 130 L112 214 M178 130 L144 214 M226 130 L152 214", OUTLINE, 4)
    box = (part(d, R(92, 210, 72, 64, 8), PINK, sw=6) + part(d, R(84, 196, 88, 22, 6), ROSE, sw=6) +
           flat(R(120, 196, 16, 78), BUTTER, sw=4) +
           part(d, P("M128 196 Q106 168 98 182 Q96 194 128 196 Z M128 196 Q150 168 158 182 Q160 194 128 196 Z"), BUTTER, sw=4, depth=0.2))
    return strings + part(d, P(canopy), SKY, inner=stripes) + box


def panel(d):
    """9-slice panel (256 x 256, 64 px border): cream card with a pink rim."""
    return part(d, R(8, 8, 240, 240, 48), "#fff8fb", sw=8) + flat(R(26, 26, 204, 204, 32), "none", outline="#ffd1e0", sw=6)


def tab_on(d):
    return part(d, R(6, 6, 188, 108, 30), PINK, sw=6)


def tab_off(d):
    return part(d, R(6, 6, 188, 108, 30), "#f4eef8", sw=6)


def item_tile(d, selected=False):
    return part(d, R(8, 8, 240, 240, 48), "#fff6fb", outline=ROSE if selected else "#e9d3e6", sw=10 if selected else 6, depth=0.4)


def item_tile_rim(d):
    """The selection rim laid over a chosen tile and its picture (transparent inside)."""
    return flat(R(8, 8, 240, 240, 48), "none", outline=ROSE, sw=10)


def progress_bar(d):
    return part(d, R(6, 6, 500, 52, 26), "#f4eef8", sw=6)


def progress_fill(d):
    return part(d, R(6, 6, 500, 52, 26), ROSE, sw=0, depth=0.5)


def knob(d):
    """The handle of the colour sliders: a white button with a plum rim."""
    return part(d, E(48, 48, 38), WHITE, sw=6, depth=0.5) + flat(E(48, 48, 12), PINK, sw=4)


def swatch_ring(d):
    """The rim laid over a swatch: plum outline with a soft inner highlight."""
    return (flat(E(60, 60, 48), "none", sw=7) +
            line("M34 44 Q44 28 62 26", WHITE, 6, opacity=0.7))


def slider_frame(d):
    """The rim of a colour slider's track (9-slice; the gradient shows through the inside)."""
    return flat(R(6, 6, 500, 52, 26), "none", sw=7)


def sunburst(d):
    """Soft rays behind an unlocked item on the success panel (512 x 512, no outline: a glow
    that fades out towards its rim)."""
    import math
    fades = []
    for name, col in (("warm", BUTTER), ("rosy", "#ffd6e3")):
        gid = d.uid("r")
        d.defs.append('<radialGradient id="%s" cx="256" cy="256" r="256" gradientUnits="userSpaceOnUse">'
                      '<stop offset="0.25" stop-color="%s" stop-opacity="1"/>'
                      '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (gid, col, col))
        fades.append("url(#%s)" % gid)
    rays = ""
    for i in range(12):
        a0, a1 = math.radians(i * 30 - 8), math.radians(i * 30 + 8)
        rays += '<path fill="%s" d="M256 256 L%.1f %.1f A256 256 0 0 1 %.1f %.1f Z"/>' % (
            fades[i % 2], 256 + 256 * math.cos(a0), 256 + 256 * math.sin(a0), 256 + 256 * math.cos(a1),
            256 + 256 * math.sin(a1))
    return rays + flat(E(256, 256, 120), "#fff4c4", outline=None, opacity=0.85)


def select_frame(d):
    """The selection frame of a placed object (9-slice, 128 x 128, 40 px border): a rounded
    outline, white over plum, transparent inside."""
    ring = 'fill="none" stroke-linejoin="round"'
    return ('<rect x="10" y="10" width="108" height="108" rx="26" %s stroke="%s" stroke-width="12"/>' % (ring, OUTLINE) +
            '<rect x="10" y="10" width="108" height="108" rx="26" %s stroke="%s" stroke-width="5"/>' % (ring, WHITE))


def bin_icon(d, open_=False):
    """The delete area shown while an object is dragged: a round rose pad with a bin."""
    lid = "M50 56 L110 56" if not open_ else "M54 52 L108 36"
    return (part(d, E(80, 80, 72), "#ffd1e0" if not open_ else RED, sw=6) + gf(R(56, 64, 48, 54, 8)) + g(lid, 10) +
            g("M72 74 L72 108 M88 74 L88 108", 5))


# 9-slice borders (left, bottom, right, top) of the stretchable pictures.
BORDERS = {"panel": [64, 64, 64, 64], "tab_on": [40, 40, 40, 40], "tab_off": [40, 40, 40, 40],
           "item_tile": [56, 56, 56, 56], "item_tile_selected": [56, 56, 56, 56], "item_tile_rim": [56, 56, 56, 56],
           "progress_bar": [32, 0, 32, 0], "progress_fill": [32, 0, 32, 0], "slider_frame": [32, 0, 32, 0],
           "select_frame": [40, 40, 40, 40]}

OTHER = [
    ("lock", (120, 120), lock_badge), ("video", (120, 120), video_badge), ("red_point", (48, 48), red_point),
    ("check", (64, 64), check), ("swatch", (120, 120), swatch), ("star_on", (120, 120), star_on), ("star_off", (120, 120), star_off),
    ("parachute", (256, 320), parachute), ("panel", (256, 256), panel), ("tab_on", (200, 120), tab_on),
    ("tab_off", (200, 120), tab_off), ("item_tile", (256, 256), item_tile),
    ("item_tile_selected", (256, 256), lambda d: item_tile(d, True)), ("item_tile_rim", (256, 256), item_tile_rim),
    ("progress_bar", (512, 64), progress_bar), ("progress_fill", (512, 64), progress_fill),
    ("select_frame", (128, 128), select_frame), ("knob", (96, 96), knob),
    ("swatch_ring", (120, 120), swatch_ring), ("slider_frame", (512, 64), slider_frame),
    ("bin", (160, 160), bin_icon), ("bin_open", (160, 160), lambda d: bin_icon(d, True)),
    ("sunburst", (512, 512), sunburst),
]
