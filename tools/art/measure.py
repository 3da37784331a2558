"""Measures where a layer's drawing lies on the character canvas (baked small with
rsvg-convert), so a new item's list picture can be cut around the item itself."""
import os
import struct
import subprocess
import tempfile
import zlib

SCALE = 8  # measure at 1/8 of the canvas


def _read_png_alpha(path):
    """(width, height, rows of alpha bytes) of an 8-bit RGBA PNG as rsvg-convert writes it."""
    with open(path, "rb") as f:
        data = f.read()
    pos, chunks = 8, []
    width = height = 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour == 6, "expects 8-bit RGBA"
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    raw = zlib.decompress(b"".join(chunks))
    stride, rows, prev = width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line[3::4])
        prev = line
    return width, height, rows


def bounds(svg_text, canvas):
    """(x, y, w, h) on the canvas of the drawing's visible pixels, or None when empty."""
    with tempfile.TemporaryDirectory() as tmp:
        src, png = os.path.join(tmp, "l.svg"), os.path.join(tmp, "l.png")
        with open(src, "w", encoding="utf-8") as f:
            f.write(svg_text)
        w, h = canvas[0] // SCALE, canvas[1] // SCALE
        subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), src, "-o", png], check=True)
        width, height, rows = _read_png_alpha(png)
    xs = [x for row in rows for x, a in enumerate(row) if a > 8]
    ys = [y for y, row in enumerate(rows) if any(a > 8 for a in row)]
    if not xs:
        return None
    return (min(xs) * SCALE, min(ys) * SCALE, (max(xs) - min(xs) + 1) * SCALE, (max(ys) - min(ys) + 1) * SCALE)
