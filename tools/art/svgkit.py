"""Small helpers shared by the art generator: colours, documents and shaded parts.

Every shaded part is drawn the same way, which is what keeps the look consistent:
a base fill, a darker crescent on the lower right (the shape shifted up-left
leaves it uncovered), a lighter crescent on the upper left, and a dark plum
outline on top.
"""

import re

OUTLINE = "#4a2c4f"  # dark plum used for every outline
STROKE = 6  # outline width at the 1024-wide character scale
SHADE_TO = (0x6b, 0x4a, 0x7a)  # shades lean towards plum rather than grey


def hex_to_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb_to_hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v))) for v in rgb)


def mix(a, b, t):
    """Blend colour a towards colour b by t (0..1); both as hex or rgb tuples."""
    ra = hex_to_rgb(a) if isinstance(a, str) else a
    rb = hex_to_rgb(b) if isinstance(b, str) else b
    return rgb_to_hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def shade_of(c, t=0.24):
    return mix(c, SHADE_TO, t)


def light_of(c, t=0.55):
    return mix(c, (255, 255, 255), t)


def multiply(c, factors):
    r = hex_to_rgb(c) if isinstance(c, str) else c
    return rgb_to_hex(tuple(v * f for v, f in zip(r, factors)))


def fmt(v):
    s = "%.1f" % v
    return s[:-2] if s.endswith(".0") else s


class Doc:
    """One SVG document: hands out unique ids and collects definitions."""

    def __init__(self, width, height, prefix="p"):
        self.width = width
        self.height = height
        self.prefix = prefix
        self.count = 0
        self.defs = []

    def uid(self, kind="s"):
        self.count += 1
        return "%s%s%d" % (self.prefix, kind, self.count)

    def gradient(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self.uid("g")
        parts = "".join('<stop offset="%s" stop-color="%s"/>' % (fmt(o), c) for o, c in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), parts))
        return "url(#%s)" % gid

    def _used_defs(self, body):
        """Only the definitions the drawing reaches (a style may draw parts it does not keep)."""
        by_id = {}
        for d in self.defs:
            m = re.search(r'id="([^"]+)"', d)
            by_id[m.group(1) if m else id(d)] = d
        wanted = _ids_referenced(body)
        seen = set()
        while wanted - seen:
            sid = (wanted - seen).pop()
            seen.add(sid)
            if sid in by_id:
                wanted |= _ids_referenced(by_id[sid])
        return [d for k, d in by_id.items() if k in seen]

    def render(self, body, out_size=None):
        """The document; out_size (w, h) sets the baked picture size when it differs from the
        drawing coordinates."""
        ow, oh = out_size or (self.width, self.height)
        head = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                'width="%d" height="%d" viewBox="0 0 %d %d">' % (ow, oh, self.width, self.height))
        used = self._used_defs(body)
        defs = "<defs>%s</defs>" % "".join(used) if used else ""
        return head + defs + body + "</svg>\n"


def _ids_referenced(text):
    return set(re.findall(r"#([A-Za-z][\w-]*)", text))


def with_id(shape, sid):
    """Inserts an id into an element string such as '<path d="..."/>'."""
    space = shape.index(" ")
    return shape[:space] + ' id="%s"' % sid + shape[space:]


def P(d):
    return '<path d="%s"/>' % d


def E(cx, cy, rx, ry=None, rot=0):
    ry = rx if ry is None else ry
    t = ' transform="rotate(%s %s %s)"' % (fmt(rot), fmt(cx), fmt(cy)) if rot else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (fmt(cx), fmt(cy), fmt(rx), fmt(ry), t)


def R(x, y, w, h, r=0, rot=None):
    t = ""
    if rot:
        t = ' transform="rotate(%s %s %s)"' % (fmt(rot[0]), fmt(rot[1]), fmt(rot[2]))
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s"%s/>' % (fmt(x), fmt(y), fmt(w), fmt(h), fmt(r), t)


def part(doc, shape, base, shade=None, light=None, outline=OUTLINE, sw=STROKE, depth=1.0, opacity=None, inner="",
         union=False):
    """A shaded, outlined part. depth scales the crescents (small parts want less); inner is
    extra drawing (patterns, shine, strands) kept inside the shape, under the outline."""
    shade = shade or shade_of(base)
    light = light or light_of(base)
    sid = doc.uid()
    clip = doc.uid("c")
    inner_clip = doc.uid("c")
    sx, sy = -12 * depth, -14 * depth
    lx, ly = 6 * depth, 8 * depth
    doc.defs.append(with_id(shape, sid))
    doc.defs.append('<clipPath id="%s"><use xlink:href="#%s"/></clipPath>' % (clip, sid))
    doc.defs.append('<clipPath id="%s"><use xlink:href="#%s" transform="translate(%s %s)"/></clipPath>'
                    % (inner_clip, sid, fmt(sx), fmt(sy)))
    op = ' opacity="%s"' % fmt(opacity) if opacity is not None else ""
    out = ['<g%s>' % op]
    if union:
        # shapes made of overlapping pieces: outline drawn underneath, so only the outer edge shows
        out.append('<use xlink:href="#%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
                   % (sid, outline, outline, fmt(2 * sw)))
    out.append('<g clip-path="url(#%s)">' % clip)
    out.append('<use xlink:href="#%s" fill="%s"/>' % (sid, shade))
    out.append('<use xlink:href="#%s" transform="translate(%s %s)" fill="%s"/>' % (sid, fmt(sx), fmt(sy), light))
    out.append('<g clip-path="url(#%s)"><use xlink:href="#%s" transform="translate(%s %s)" fill="%s"/></g>'
               % (inner_clip, sid, fmt(lx), fmt(ly), base))
    out.append(inner)
    out.append('</g>')
    if outline and sw and not union:
        out.append('<use xlink:href="#%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                   'stroke-linecap="round"/>' % (sid, outline, fmt(sw)))
    out.append('</g>')
    return "".join(out)


def flat(shape, fill, outline=OUTLINE, sw=STROKE, opacity=None, extra=""):
    """An unshaded part (small details: buttons, lines, sparkles)."""
    attrs = ' fill="%s"' % fill
    if outline and sw:
        attrs += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (outline, fmt(sw))
    if opacity is not None:
        attrs += ' opacity="%s"' % fmt(opacity)
    attrs += extra
    space = shape.index(" ")
    return shape[:space] + attrs + shape[space:]


def line(d, color=OUTLINE, sw=STROKE, opacity=None):
    op = ' opacity="%s"' % fmt(opacity) if opacity is not None else ""
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"%s/>' % (d, color, fmt(sw), op))


def mirror(svg, cx=512):
    """The same drawing mirrored about the vertical line x = cx."""
    return '<g transform="translate(%s 0) scale(-1 1)">%s</g>' % (fmt(2 * cx), svg)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    import math
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in pts) + " Z"


def rounded_star(cx, cy, r_out, r_in, n=5, rot=-90):
    """A star with softly rounded tips (quadratic curves through the inner points)."""
    import math
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = []
    m = len(pts)
    for i in range(0, m, 2):
        tip = pts[i]
        prev_in = pts[(i - 1) % m]
        next_in = pts[(i + 1) % m]
        a = ((tip[0] * 3 + prev_in[0]) / 4, (tip[1] * 3 + prev_in[1]) / 4)
        b = ((tip[0] * 3 + next_in[0]) / 4, (tip[1] * 3 + next_in[1]) / 4)
        d.append(("M" if i == 0 else "L") + "%s %s" % (fmt(a[0]), fmt(a[1])))
        d.append("Q%s %s %s %s" % (fmt(tip[0]), fmt(tip[1]), fmt(b[0]), fmt(b[1])))
        d.append("L%s %s" % (fmt(next_in[0]), fmt(next_in[1])))
    return " ".join(d) + " Z"


def heart(cx, cy, s):
    """A heart centred at (cx, cy) about 2s wide."""
    return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        fmt(cx), fmt(cy + s * 0.95),
        fmt(cx - s * 0.35), fmt(cy + s * 0.65), fmt(cx - s * 1.05), fmt(cy + s * 0.2), fmt(cx - s * 1.0), fmt(cy - s * 0.3),
        fmt(cx - s * 0.95), fmt(cy - s * 0.85), fmt(cx - s * 0.25), fmt(cy - s * 0.95), fmt(cx), fmt(cy - s * 0.45),
        fmt(cx + s * 0.25), fmt(cy - s * 0.95), fmt(cx + s * 0.95), fmt(cy - s * 0.85), fmt(cx + s * 1.0), fmt(cy - s * 0.3),
        fmt(cx + s * 1.05), fmt(cy + s * 0.2), fmt(cx + s * 0.35), fmt(cy + s * 0.65), fmt(cx), fmt(cy + s * 0.95)))


def flower(cx, cy, r, petals=5, rot=-90):
    """Petal ring path (circles around a centre), as one path of circles."""
    import math
    d = []
    pr = r * 0.52
    for i in range(petals):
        a = math.radians(rot + i * 360.0 / petals)
        px, py = cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a)
        d.append(circle_d(px, py, pr))
    return " ".join(d)


def circle_d(cx, cy, r):
    return "M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z" % (
        fmt(cx - r), fmt(cy), fmt(r), fmt(r), fmt(2 * r), fmt(r), fmt(r), fmt(-2 * r))


def smooth_closed(points, tension=0.5):
    """A closed Catmull-Rom curve through the points, as cubic Beziers."""
    n = len(points)
    d = ["M%s %s" % (fmt(points[0][0]), fmt(points[0][1]))]
    for i in range(n):
        p0 = points[(i - 1) % n]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        d.append("C%s %s %s %s %s %s" % (fmt(c1[0]), fmt(c1[1]), fmt(c2[0]), fmt(c2[1]), fmt(p2[0]), fmt(p2[1])))
    return " ".join(d) + " Z"


def smooth_open(points, tension=0.5):
    n = len(points)
    d = ["M%s %s" % (fmt(points[0][0]), fmt(points[0][1]))]
    for i in range(n - 1):
        p0 = points[max(i - 1, 0)]
        p1 = points[i]
        p2 = points[i + 1]
        p3 = points[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        d.append("C%s %s %s %s %s %s" % (fmt(c1[0]), fmt(c1[1]), fmt(c2[0]), fmt(c2[1]), fmt(p2[0]), fmt(p2[1])))
    return " ".join(d)
