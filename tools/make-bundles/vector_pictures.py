"""Pictures drawn from vector descriptions, written as PNG: the catalogue's subject and module icons
(each showing its subject, a flask for chemistry, a magnet for magnetism...) and the pictures the labs
show. A description is a list of shapes in a unit square (x to the right, y down), painted in order,
each edge smoothed by sampling every pixel several times. The same description gives the same bytes.

Shapes: ("circle", cx, cy, r, colour), ("ring", cx, cy, r, width, colour), ("poly", points, colour),
("line", points, width, colour), ("rect", x0, y0, x1, y1, corner, colour); a colour is (r, g, b) or
(r, g, b, a) from 0 to 1.
"""
import math
import os
import struct
import sys
import zlib


def png(width, height, rgba):
    """PNG bytes of `rgba` (rows of (r, g, b, a) bytes, top row first)."""
    raw = b"".join(b"\x00" + bytes(row) for row in rgba)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def _seg_dist2(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    L = dx * dx + dy * dy
    t = 0.0 if L == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / L))
    qx, qy = ax + dx * t - px, ay + dy * t - py
    return qx * qx + qy * qy


def _inside(shape, x, y):
    kind = shape[0]
    if kind == "circle":
        _, cx, cy, r, _c = shape
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    if kind == "ring":
        _, cx, cy, r, w, _c = shape
        return abs(math.hypot(x - cx, y - cy) - r) <= w / 2
    if kind == "poly":
        pts = shape[1]
        inside = False
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
        return inside
    if kind == "line":
        _, pts, w, _c = shape
        h2 = (w / 2) ** 2
        return any(_seg_dist2(x, y, *pts[i], *pts[i + 1]) <= h2 for i in range(len(pts) - 1))
    if kind == "rect":
        _, x0, y0, x1, y1, c, _col = shape
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        hx, hy = (x1 - x0) / 2 - c, (y1 - y0) / 2 - c
        qx, qy = max(abs(x - cx) - hx, 0.0), max(abs(y - cy) - hy, 0.0)
        return qx * qx + qy * qy <= c * c and abs(x - cx) <= hx + c and abs(y - cy) <= hy + c
    raise ValueError("unknown shape %r" % (kind,))


def _extent(shape):
    kind = shape[0]
    if kind == "circle":
        _, cx, cy, r, _c = shape
        return cx - r, cy - r, cx + r, cy + r
    if kind == "ring":
        _, cx, cy, r, w, _c = shape
        return cx - r - w, cy - r - w, cx + r + w, cy + r + w
    if kind in ("poly", "line"):
        pts = shape[1]
        pad = shape[2] / 2 if kind == "line" else 0
        return (min(p[0] for p in pts) - pad, min(p[1] for p in pts) - pad,
                max(p[0] for p in pts) + pad, max(p[1] for p in pts) + pad)
    _, x0, y0, x1, y1, _c, _col = shape
    return x0, y0, x1, y1


def draw(width, height, shapes, background=None, samples=4):
    """The picture of `shapes` on `background` (a colour, or a (top, bottom) pair of colours shaded
    between; None: see-through) as PNG bytes. Coordinates are of a square the picture's height tall,
    centred across its width."""
    return png(width, height, paint(width, height, shapes, background, samples))


def paint(width, height, shapes, background=None, samples=4):
    """The rows of RGBA bytes `draw` writes."""
    side = float(height)
    left = (width - side) / 2
    canvas = []
    for y in range(height):
        if background is None:
            canvas.append([[0.0, 0.0, 0.0, 0.0] for _ in range(width)])
            continue
        top, bottom = (background, background) if len(background) in (3, 4) and not isinstance(background[0], (tuple, list)) \
            else background
        t = y / max(1, height - 1)
        c = [top[k] * (1 - t) + bottom[k] * t for k in range(3)]
        canvas.append([[c[0], c[1], c[2], 1.0] for _ in range(width)])
    offsets = [(i + 0.5) / samples for i in range(samples)]
    for shape in shapes:
        colour = shape[-1]
        alpha = colour[3] if len(colour) > 3 else 1.0
        x0, y0, x1, y1 = _extent(shape)
        px0 = max(0, int(math.floor(left + x0 * side)))
        px1 = min(width, int(math.ceil(left + x1 * side)) + 1)
        py0 = max(0, int(math.floor(y0 * side)))
        py1 = min(height, int(math.ceil(y1 * side)) + 1)
        for py in range(py0, py1):
            row = canvas[py]
            for px in range(px0, px1):
                hits = 0
                for oy in offsets:
                    for ox in offsets:
                        if _inside(shape, (px + ox - left) / side, (py + oy) / side):
                            hits += 1
                if not hits:
                    continue
                a = alpha * hits / (samples * samples)
                dst = row[px]
                out_a = a + dst[3] * (1 - a)
                for k in range(3):
                    dst[k] = (colour[k] * a + dst[k] * dst[3] * (1 - a)) / out_a if out_a > 0 else 0.0
                dst[3] = out_a
    rows = []
    for row in canvas:
        rows.append([max(0, min(255, int(round(v * 255)))) for px in row for v in px])
    return rows


# ---------------------------------------------------------------------------------------------------
# Motifs: what a subject's or a module's picture shows

WHITE = (1, 1, 1)
INK = (0.12, 0.14, 0.2)
GLASS = (0.85, 0.94, 1.0, 0.9)
RED = (0.86, 0.2, 0.18)
BLUE = (0.2, 0.4, 0.85)
YELLOW = (1.0, 0.84, 0.25)
FLAME = (1.0, 0.55, 0.12)
GREEN = (0.3, 0.7, 0.3)
GREY, DARK, WATER = (0.75, 0.77, 0.8), (0.3, 0.32, 0.36), (0.45, 0.75, 1.0, 0.85)
WOOD, BROWN, PINK, PURPLE = (0.72, 0.5, 0.28), (0.5, 0.32, 0.18), (0.95, 0.7, 0.75), (0.6, 0.35, 0.8)


def flask(liquid=(0.35, 0.75, 0.95)):
    return [("poly", [(0.42, 0.14), (0.58, 0.14), (0.58, 0.36), (0.8, 0.82), (0.2, 0.82), (0.42, 0.36)], GLASS),
            ("poly", [(0.32, 0.6), (0.68, 0.6), (0.78, 0.8), (0.22, 0.8)], liquid),
            ("circle", 0.45, 0.5, 0.035, WHITE), ("circle", 0.55, 0.42, 0.025, WHITE),
            ("rect", 0.38, 0.1, 0.62, 0.16, 0.02, WHITE)]


def test_tube(contents=(0.95, 0.5, 0.3)):
    return [("line", [(0.5, 0.12), (0.5, 0.78)], 0.2, GLASS), ("line", [(0.5, 0.5), (0.5, 0.8)], 0.16, contents),
            ("rect", 0.36, 0.1, 0.64, 0.15, 0.02, WHITE)]


def beaker(liquid=(0.35, 0.75, 0.95)):
    return [("rect", 0.24, 0.18, 0.76, 0.84, 0.04, GLASS), ("rect", 0.28, 0.48, 0.72, 0.8, 0.03, liquid),
            ("poly", [(0.2, 0.16), (0.32, 0.16), (0.24, 0.24)], WHITE),
            ("line", [(0.62, 0.3), (0.72, 0.3)], 0.025, INK), ("line", [(0.64, 0.4), (0.72, 0.4)], 0.025, INK)]


def flame():
    return [("poly", [(0.5, 0.12), (0.7, 0.5), (0.68, 0.68), (0.5, 0.84), (0.32, 0.68), (0.3, 0.5)], FLAME),
            ("poly", [(0.5, 0.4), (0.6, 0.6), (0.5, 0.78), (0.4, 0.6)], YELLOW)]


def thermometer():
    return [("line", [(0.5, 0.14), (0.5, 0.66)], 0.14, WHITE), ("circle", 0.5, 0.74, 0.12, WHITE),
            ("line", [(0.5, 0.36), (0.5, 0.7)], 0.06, RED), ("circle", 0.5, 0.74, 0.08, RED)]


def magnet():
    """A horseshoe magnet, its north pole red and its south blue."""
    bend = [(0.5 - 0.2 * math.cos(math.radians(d)), 0.5 + 0.2 * math.sin(math.radians(d))) for d in range(0, 181, 15)]
    steel = (0.75, 0.77, 0.8)
    return [("line", [(0.3, 0.2)] + bend + [(0.7, 0.2)], 0.16, steel),
            ("rect", 0.22, 0.14, 0.38, 0.3, 0.0, RED), ("rect", 0.62, 0.14, 0.78, 0.3, 0.0, BLUE)]


def coil():
    return [("line", [(0.16, 0.5), (0.84, 0.5)], 0.06, (0.7, 0.7, 0.72))] + \
        [("ring", 0.26 + 0.12 * i, 0.5, 0.16, 0.045, (0.85, 0.5, 0.2)) for i in range(5)]


def motor():
    return [("circle", 0.5, 0.5, 0.3, (0.75, 0.77, 0.8)), ("circle", 0.5, 0.5, 0.2, (0.85, 0.5, 0.2)),
            ("line", [(0.5, 0.5), (0.9, 0.5)], 0.06, INK), ("rect", 0.06, 0.3, 0.2, 0.7, 0.02, RED),
            ("rect", 0.8, 0.3, 0.94, 0.7, 0.02, BLUE)]


def bulb():
    return [("circle", 0.5, 0.4, 0.24, YELLOW), ("rect", 0.4, 0.6, 0.6, 0.8, 0.02, (0.7, 0.7, 0.72)),
            ("line", [(0.42, 0.48), (0.46, 0.32), (0.54, 0.32), (0.58, 0.48)], 0.03, (0.6, 0.35, 0.1)),
            ("line", [(0.4, 0.68), (0.6, 0.68)], 0.02, INK), ("line", [(0.4, 0.74), (0.6, 0.74)], 0.02, INK)]


def lens():
    rays = [("line", [(0.08, y), (0.5, y), (0.86, 0.5)], 0.025, YELLOW) for y in (0.3, 0.5, 0.7)]
    return rays + [("poly", [(0.5, 0.16), (0.58, 0.33), (0.6, 0.5), (0.58, 0.67), (0.5, 0.84), (0.42, 0.67),
                             (0.4, 0.5), (0.42, 0.33)], GLASS)]


def mirror():
    arc = [(0.7 - 0.12 * math.cos(a), 0.5 + 0.36 * math.sin(a)) for a in
           (math.radians(d) for d in range(-90, 91, 15))]
    return [("line", arc, 0.07, (0.8, 0.85, 0.9)), ("line", [(0.1, 0.32), (0.6, 0.32), (0.3, 0.62)], 0.025, YELLOW),
            ("line", [(0.1, 0.5), (0.58, 0.5)], 0.025, YELLOW)]


def car():
    return [("rect", 0.1, 0.46, 0.9, 0.66, 0.05, RED), ("poly", [(0.28, 0.47), (0.36, 0.3), (0.64, 0.3), (0.74, 0.47)], RED),
            ("poly", [(0.33, 0.45), (0.39, 0.34), (0.61, 0.34), (0.68, 0.45)], (0.7, 0.85, 0.95)),
            ("circle", 0.28, 0.68, 0.09, INK), ("circle", 0.72, 0.68, 0.09, INK),
            ("circle", 0.28, 0.68, 0.04, (0.7, 0.7, 0.72)), ("circle", 0.72, 0.68, 0.04, (0.7, 0.7, 0.72))]


def diver():
    return [("rect", 0.1, 0.2, 0.26, 0.24, 0.0, WHITE), ("line", [(0.18, 0.24), (0.18, 0.84)], 0.04, WHITE),
            ("poly", [(0.0, 0.72), (1.0, 0.72), (1.0, 1.0), (0.0, 1.0)], (0.3, 0.6, 0.9, 0.8)),
            ("circle", 0.46, 0.3, 0.06, YELLOW), ("line", [(0.5, 0.36), (0.62, 0.56)], 0.08, YELLOW),
            ("line", [(0.62, 0.56), (0.7, 0.66)], 0.06, YELLOW)]


def brain():
    return [("circle", 0.4, 0.42, 0.22, (0.95, 0.7, 0.75)), ("circle", 0.6, 0.44, 0.2, (0.95, 0.7, 0.75)),
            ("circle", 0.5, 0.58, 0.16, (0.95, 0.7, 0.75)),
            ("line", [(0.3, 0.38), (0.38, 0.32), (0.44, 0.42), (0.52, 0.34)], 0.025, (0.75, 0.45, 0.5)),
            ("line", [(0.5, 0.5), (0.6, 0.44), (0.68, 0.52)], 0.025, (0.75, 0.45, 0.5)),
            ("line", [(0.52, 0.7), (0.54, 0.86)], 0.08, (0.9, 0.62, 0.66))]


def kidney():
    """A kidney's bean with its ureter leaving the dip."""
    bean = []
    for d in range(0, 360, 10):
        a = math.radians(d)
        r = 0.3 - 0.1 * max(0.0, math.cos(a)) ** 3
        bean.append((0.46 + 0.75 * r * math.cos(a), 0.5 + r * math.sin(a)))
    return [("poly", bean, (0.7, 0.25, 0.25)), ("line", [(0.6, 0.5), (0.7, 0.62), (0.72, 0.86)], 0.05, (1, 0.9, 0.5))]


def seeds():
    return [("poly", [(0.14, 0.5), (0.3, 0.36), (0.7, 0.36), (0.86, 0.5), (0.7, 0.64), (0.3, 0.64)], GREEN)] + \
        [("circle", 0.32 + 0.12 * i, 0.5, 0.055, (0.75, 0.9, 0.35)) for i in range(4)]


def microbe():
    return [("circle", 0.5, 0.5, 0.22, (0.5, 0.8, 0.5)), ("circle", 0.56, 0.44, 0.07, (0.3, 0.55, 0.3))] + \
        [("line", [(0.5 + 0.22 * math.cos(a), 0.5 + 0.22 * math.sin(a)), (0.5 + 0.34 * math.cos(a),
                                                                            0.5 + 0.34 * math.sin(a))],
          0.03, (0.5, 0.8, 0.5)) for a in (i * math.tau / 10 for i in range(10))]


def leaf():
    return [("poly", [(0.2, 0.8), (0.22, 0.5), (0.4, 0.26), (0.8, 0.16), (0.74, 0.52), (0.54, 0.74)], GREEN),
            ("line", [(0.2, 0.82), (0.5, 0.5), (0.72, 0.24)], 0.03, (0.85, 0.95, 0.8))]


def atom():
    """Three electron orbits round a nucleus."""
    def orbit(turn):
        c, t = math.cos(math.radians(turn)), math.sin(math.radians(turn))
        pts = []
        for d in range(0, 361, 12):
            x, y = 0.34 * math.cos(math.radians(d)), 0.13 * math.sin(math.radians(d))
            pts.append((0.5 + x * c - y * t, 0.5 + x * t + y * c))
        return ("line", pts, 0.03, WHITE)
    return [orbit(0), orbit(60), orbit(120), ("circle", 0.5, 0.5, 0.08, YELLOW)]


def gas():
    return [("rect", 0.3, 0.2, 0.7, 0.84, 0.04, GLASS), ("rect", 0.3, 0.3, 0.7, 0.36, 0.0, (0.5, 0.52, 0.56)),
            ("line", [(0.5, 0.3), (0.5, 0.1)], 0.04, (0.5, 0.52, 0.56))] + \
        [("circle", x, y, 0.03, BLUE) for x, y in ((0.4, 0.5), (0.6, 0.56), (0.45, 0.7), (0.58, 0.76), (0.52, 0.44))]


def clock():
    return [("circle", 0.5, 0.5, 0.3, WHITE), ("ring", 0.5, 0.5, 0.3, 0.04, INK),
            ("line", [(0.5, 0.5), (0.5, 0.3)], 0.04, INK), ("line", [(0.5, 0.5), (0.64, 0.56)], 0.04, INK)]


# Each lab's own motif: what the lab is about, as a school student would draw it.


def _arc(cx, cy, rx, ry, d0, d1, step=10):
    """Points of an ellipse's arc from d0 to d1 degrees (0 to the right, 90 down)."""
    n = max(1, int(abs(d1 - d0) / step))
    return [(cx + rx * math.cos(math.radians(d0 + (d1 - d0) * i / n)),
             cy + ry * math.sin(math.radians(d0 + (d1 - d0) * i / n))) for i in range(n + 1)]


def _arrow(a, b, w, colour, head=None):
    """A line from a to b with a head at b."""
    head = head or w * 3
    dx, dy = b[0] - a[0], b[1] - a[1]
    L = math.hypot(dx, dy) or 1.0
    ux, uy = dx / L, dy / L
    base = (b[0] - ux * head * 1.3, b[1] - uy * head * 1.3)
    return [("line", [a, base], w, colour),
            ("poly", [b, (base[0] - uy * head, base[1] + ux * head), (base[0] + uy * head, base[1] - ux * head)], colour)]


def pendulum():
    return [("rect", 0.2, 0.12, 0.8, 0.17, 0.01, WOOD), ("line", [(0.5, 0.16), (0.68, 0.66)], 0.025, WHITE),
            ("line", [(0.5, 0.16), (0.5, 0.7)], 0.012, (1, 1, 1, 0.5)),
            ("line", _arc(0.5, 0.16, 0.56, 0.56, 60, 120), 0.015, (1, 1, 1, 0.6)),
            ("circle", 0.68, 0.68, 0.1, YELLOW), ("circle", 0.65, 0.65, 0.03, WHITE)]


def prism():
    bands = [(0.9, 0.15, 0.15), (1.0, 0.55, 0.1), (1.0, 0.9, 0.2), (0.25, 0.75, 0.3), (0.25, 0.45, 0.95),
             (0.55, 0.3, 0.85)]
    return [("line", [(0.04, 0.62), (0.38, 0.5)], 0.035, WHITE)] + \
        [("poly", [(0.56, 0.5), (0.62, 0.5), (0.96, 0.34 + 0.07 * i), (0.96, 0.41 + 0.07 * i)], c)
         for i, c in enumerate(bands)] + \
        [("poly", [(0.5, 0.16), (0.76, 0.74), (0.24, 0.74)], GLASS)]


def planets():
    orbit = (1, 1, 1, 0.55)
    return [("circle", 0.5, 0.5, 0.13, YELLOW), ("ring", 0.5, 0.5, 0.24, 0.015, orbit),
            ("ring", 0.5, 0.5, 0.38, 0.015, orbit), ("circle", 0.67, 0.33, 0.055, (0.3, 0.55, 0.95)),
            ("circle", 0.14, 0.58, 0.07, (0.9, 0.45, 0.2)), ("circle", 0.75, 0.82, 0.045, RED)]


def bell(waves=True):
    shapes = [("poly", [(0.26, 0.66), (0.32, 0.58), (0.34, 0.36)] + _arc(0.5, 0.36, 0.16, 0.16, 180, 360) +
               [(0.66, 0.36), (0.68, 0.58), (0.74, 0.66)], YELLOW),
              ("rect", 0.24, 0.64, 0.76, 0.7, 0.02, (0.95, 0.7, 0.15)), ("circle", 0.5, 0.74, 0.06, (0.95, 0.7, 0.15)),
              ("rect", 0.46, 0.14, 0.54, 0.22, 0.02, (0.95, 0.7, 0.15))]
    if waves:
        for r in (0.3, 0.4):
            shapes += [("line", _arc(0.5, 0.45, r, r, -40, 30), 0.03, WHITE),
                       ("line", _arc(0.5, 0.45, r, r, 150, 220), 0.03, WHITE)]
    return shapes


def sound_bell():
    return bell(True)


def bell_jar():
    """A bell inside a glass dome on a pump plate: sound needs air to travel."""
    inner = [_scale(s, 0.62, 0.5, 0.56) for s in bell(False)]
    return [("poly", [(0.2, 0.8)] + _arc(0.5, 0.44, 0.3, 0.34, 180, 360) + [(0.8, 0.8)], GLASS)] + inner + \
        [("rect", 0.12, 0.8, 0.88, 0.88, 0.02, DARK), ("line", [(0.86, 0.84), (0.96, 0.84)], 0.04, DARK)]


def _scale(shape, k, cx, cy):
    """A shape shrunk by `k` about (cx, cy)."""
    return _fit(shape, k, cx - 0.5 * k, cy - 0.5 * k)


def lightning():
    return [("poly", [(0.2, 0.3), (0.3, 0.18), (0.5, 0.2), (0.62, 0.12), (0.8, 0.18), (0.82, 0.32), (0.7, 0.38),
                      (0.3, 0.38)], (0.9, 0.92, 0.96)),
            ("poly", [(0.52, 0.34), (0.36, 0.62), (0.5, 0.62), (0.4, 0.9), (0.68, 0.52), (0.54, 0.52), (0.64, 0.34)],
             YELLOW)]


def earth_layers():
    return [("circle", 0.5, 0.5, 0.38, (0.3, 0.55, 0.9)), ("circle", 0.5, 0.5, 0.38, (0.3, 0.55, 0.9)),
            ("poly", [(0.5, 0.5)] + _arc(0.5, 0.5, 0.38, 0.38, -90, 0) + [(0.5, 0.5)], (0.65, 0.4, 0.2)),
            ("poly", [(0.5, 0.5)] + _arc(0.5, 0.5, 0.3, 0.3, -90, 0), (0.95, 0.55, 0.15)),
            ("poly", [(0.5, 0.5)] + _arc(0.5, 0.5, 0.18, 0.18, -90, 0), (1.0, 0.85, 0.3)),
            ("poly", [(0.2, 0.36), (0.3, 0.28), (0.4, 0.36), (0.34, 0.5), (0.22, 0.5)], GREEN),
            ("poly", [(0.3, 0.66), (0.42, 0.62), (0.48, 0.78), (0.36, 0.82)], GREEN)]


def spring():
    pts = [(0.5, 0.1), (0.5, 0.18)] + [(0.34 if i % 2 else 0.66, 0.22 + 0.06 * i) for i in range(8)] + \
        [(0.5, 0.7), (0.5, 0.74)]
    return [("rect", 0.24, 0.06, 0.76, 0.12, 0.01, DARK), ("line", pts, 0.035, WHITE),
            ("rect", 0.36, 0.72, 0.64, 0.9, 0.02, YELLOW)]


def eye():
    lid = _arc(0.5, 0.78, 0.42, 0.44, 200, 340) + _arc(0.5, 0.22, 0.42, 0.44, 20, 160)
    return [("poly", lid, WHITE), ("circle", 0.5, 0.5, 0.16, (0.25, 0.55, 0.85)), ("circle", 0.5, 0.5, 0.08, INK),
            ("circle", 0.55, 0.45, 0.03, WHITE), ("line", lid + [lid[0]], 0.02, INK)]


def door():
    return [("rect", 0.24, 0.1, 0.62, 0.88, 0.01, (0.45, 0.3, 0.18)),
            ("poly", [(0.26, 0.12), (0.72, 0.2), (0.72, 0.8), (0.26, 0.86)], WOOD),
            ("circle", 0.66, 0.5, 0.03, YELLOW), ("rect", 0.23, 0.2, 0.29, 0.28, 0.01, GREY),
            ("rect", 0.23, 0.7, 0.29, 0.78, 0.01, GREY)] + \
        _arrow((0.9, 0.36), (0.84, 0.6), 0.025, WHITE) + [("line", _arc(0.26, 0.5, 0.6, 0.3, -50, -10), 0.02, WHITE)]


def see_saw():
    return [("poly", [(0.5, 0.56), (0.62, 0.8), (0.38, 0.8)], DARK),
            ("line", [(0.1, 0.66), (0.9, 0.46)], 0.05, WOOD),
            ("circle", 0.18, 0.54, 0.07, RED), ("rect", 0.72, 0.28, 0.86, 0.44, 0.02, BLUE),
            ("rect", 0.06, 0.8, 0.94, 0.84, 0.01, (1, 1, 1, 0.6))]


def boat():
    return [("poly", [(0.0, 0.66), (1.0, 0.66), (1.0, 0.9), (0.0, 0.9)], WATER),
            ("poly", [(0.22, 0.56), (0.78, 0.56), (0.68, 0.7), (0.3, 0.7)], RED),
            ("line", [(0.5, 0.56), (0.5, 0.22)], 0.025, WHITE), ("poly", [(0.52, 0.24), (0.72, 0.5), (0.52, 0.5)], WHITE)] + \
        _arrow((0.5, 0.8), (0.9, 0.8), 0.03, YELLOW) + _arrow((0.2, 0.6), (0.2, 0.18), 0.03, YELLOW)


def ramp():
    return [("poly", [(0.08, 0.82), (0.92, 0.82), (0.92, 0.34)], WOOD),
            ("poly", [(0.44, 0.62), (0.6, 0.53), (0.67, 0.66), (0.51, 0.75)], BLUE)] + \
        _arrow((0.52, 0.56), (0.8, 0.4), 0.025, YELLOW)



def _mirror(shape):
    """A shape flipped left to right."""
    kind = shape[0]
    if kind in ("circle", "ring"):
        return (kind, 1 - shape[1], *shape[2:])
    if kind in ("poly", "line"):
        return (kind, [(1 - x, y) for x, y in shape[1]], *shape[2:])
    _, x0, y0, x1, y1, corner, c = shape
    return ("rect", 1 - x1, y0, 1 - x0, y1, corner, c)


def _recolour(shape, old, new):
    return shape[:-1] + (new,) if shape[-1] == old else shape


def two_cars():
    """Two cars driving at each other: a red one from the left, a blue one from the right."""
    left = [_scale(s, 0.5, 0.26, 0.56) for s in car()]
    right = [_recolour(_mirror(s), RED, BLUE) for s in left]
    return left + right + _arrow((0.14, 0.3), (0.36, 0.3), 0.025, WHITE) + _arrow((0.86, 0.3), (0.64, 0.3), 0.025, WHITE)


def parachute():
    return [("poly", _arc(0.5, 0.42, 0.36, 0.28, 180, 360), (0.95, 0.4, 0.3)),
            ("poly", _arc(0.5, 0.42, 0.12, 0.28, 180, 360), YELLOW),
            ("line", [(0.14, 0.42), (0.5, 0.74)], 0.012, WHITE), ("line", [(0.86, 0.42), (0.5, 0.74)], 0.012, WHITE),
            ("line", [(0.38, 0.42), (0.5, 0.74)], 0.012, WHITE), ("line", [(0.62, 0.42), (0.5, 0.74)], 0.012, WHITE),
            ("circle", 0.5, 0.74, 0.045, SKIN), ("line", [(0.5, 0.78), (0.5, 0.88)], 0.05, INK)]


def ruler():
    ticks = [("line", [(0.16 + 0.068 * i, 0.4), (0.16 + 0.068 * i, 0.4 + (0.12 if i % 5 == 0 else 0.07))], 0.015, INK)
             for i in range(11)]
    return [("poly", [(0.08, 0.4), (0.92, 0.4), (0.92, 0.62), (0.08, 0.62)], YELLOW)] + ticks



def u_tube():
    """A U-tube manometer: the liquid pushed down one arm and up the other."""
    bend = [(0.5 - 0.2 * math.cos(math.radians(d)), 0.66 + 0.18 * math.sin(math.radians(d))) for d in range(0, 181, 15)]
    return [("line", [(0.3, 0.14)] + bend + [(0.7, 0.14)], 0.12, GLASS),
            ("line", [(0.3, 0.5)] + bend + [(0.7, 0.32)], 0.08, (0.2, 0.45, 0.95)),
            ("line", [(0.3, 0.14), (0.3, 0.04)], 0.03, DARK)]


def piston_lift():
    oil = (0.95, 0.75, 0.2)
    return [("rect", 0.1, 0.6, 0.9, 0.86, 0.02, oil), ("rect", 0.1, 0.4, 0.26, 0.6, 0.0, oil),
            ("rect", 0.5, 0.5, 0.9, 0.6, 0.0, oil),
            ("rect", 0.1, 0.36, 0.26, 0.42, 0.0, DARK), ("rect", 0.5, 0.46, 0.9, 0.52, 0.0, DARK),
            ("rect", 0.56, 0.26, 0.84, 0.46, 0.04, RED)] + _arrow((0.18, 0.1), (0.18, 0.34), 0.03, WHITE) + \
        _arrow((0.7, 0.24), (0.7, 0.06), 0.03, WHITE)


def drop():
    return [("poly", [(0.5, 0.12)] + _arc(0.5, 0.6, 0.24, 0.24, -30, 210) + [(0.5, 0.12)], (0.35, 0.7, 1.0)),
            ("line", _arc(0.5, 0.6, 0.15, 0.15, 110, 170), 0.04, (1, 1, 1, 0.8)),
            ("rect", 0.1, 0.86, 0.9, 0.9, 0.02, (1, 1, 1, 0.6))]


def radiation():
    shapes = [("circle", 0.5, 0.5, 0.4, YELLOW)]
    for a in (-90, 30, 150):
        shapes.append(("poly", _arc(0.5, 0.5, 0.12, 0.12, a - 30, a + 30)[::-1] + _arc(0.5, 0.5, 0.34, 0.34, a - 30, a + 30), INK))
    return shapes + [("circle", 0.5, 0.5, 0.07, INK)]



def lamp_shadow():
    """A lamp, its light on a screen and the dark shadow a block casts there."""
    return [("poly", [(0.18, 0.3), (0.9, 0.18), (0.9, 0.74)], (1.0, 0.98, 0.8, 0.45)),
            ("circle", 0.18, 0.3, 0.12, INK), ("circle", 0.18, 0.3, 0.09, (1.0, 0.95, 0.55)),
            ("rect", 0.84, 0.14, 0.92, 0.86, 0.01, WHITE), ("rect", 0.44, 0.38, 0.52, 0.56, 0.01, BLUE),
            ("poly", [(0.84, 0.44), (0.84, 0.74), (0.78, 0.74), (0.78, 0.44)], INK)]


def circuit():
    wire = WHITE
    zig = [(0.36 + 0.04 * i, 0.2 + (0.06 if i % 2 else -0.06) * (0 < i < 7)) for i in range(8)]
    return [("line", [(0.16, 0.2), (0.36, 0.2)], 0.03, wire), ("line", zig, 0.03, YELLOW),
            ("line", [(0.64, 0.2), (0.84, 0.2), (0.84, 0.78), (0.56, 0.78)], 0.03, wire),
            ("line", [(0.44, 0.78), (0.16, 0.78), (0.16, 0.2)], 0.03, wire),
            ("rect", 0.47, 0.64, 0.5, 0.92, 0.0, WHITE), ("rect", 0.53, 0.7, 0.57, 0.86, 0.0, WHITE),
            ("line", [(0.64, 0.5), (0.74, 0.5)], 0.03, RED), ("line", [(0.69, 0.45), (0.69, 0.55)], 0.03, RED),
            ("line", [(0.26, 0.5), (0.36, 0.5)], 0.03, (0.5, 0.75, 1.0))]


def bulb_circuit():
    """A cell, a switch and a bulb joined in a loop: the circuit a student builds."""
    return [("line", [(0.2, 0.5), (0.2, 0.82), (0.46, 0.82)], 0.03, WHITE),
            ("line", [(0.58, 0.82), (0.8, 0.82), (0.8, 0.56)], 0.03, WHITE),
            ("line", [(0.8, 0.2), (0.8, 0.28)], 0.03, WHITE),
            ("line", [(0.2, 0.5), (0.2, 0.2), (0.38, 0.2)], 0.03, WHITE),
            ("line", [(0.38, 0.2), (0.62, 0.12)], 0.03, WHITE), ("circle", 0.38, 0.2, 0.03, WHITE),
            ("line", [(0.62, 0.2), (0.8, 0.2)], 0.03, WHITE), ("circle", 0.62, 0.2, 0.03, WHITE),
            ("rect", 0.46, 0.7, 0.5, 0.94, 0.0, WHITE), ("rect", 0.54, 0.75, 0.58, 0.89, 0.0, WHITE),
            ("circle", 0.8, 0.42, 0.13, YELLOW), ("rect", 0.75, 0.52, 0.85, 0.6, 0.01, GREY),
            ("line", [(0.76, 0.46), (0.78, 0.38), (0.82, 0.38), (0.84, 0.46)], 0.02, (0.6, 0.35, 0.1))]


def electrons_in_wire():
    """A copper wire cut open, its electrons drifting along it, the current's arrow over it."""
    copper = (0.9, 0.55, 0.25)
    return [("rect", 0.06, 0.42, 0.94, 0.7, 0.14, copper), ("rect", 0.06, 0.46, 0.94, 0.66, 0.1, (0.98, 0.72, 0.45))] + \
        [("circle", x, y, 0.035, BLUE) for x, y in ((0.16, 0.52), (0.3, 0.6), (0.44, 0.5), (0.56, 0.6),
                                                     (0.7, 0.52), (0.84, 0.58))] + \
        _arrow((0.2, 0.26), (0.8, 0.26), 0.035, WHITE)


def vi_graph():
    """Voltage against current on arrowed axes: a straight line, as Ohm's law has it."""
    return [("rect", 0.1, 0.08, 0.92, 0.9, 0.04, WHITE)] + _arrow((0.2, 0.8), (0.86, 0.8), 0.025, INK) + \
        _arrow((0.2, 0.8), (0.2, 0.14), 0.025, INK) + \
        [("line", [(0.2, 0.8), (0.76, 0.24)], 0.04, RED)] + \
        [("circle", 0.2 + 0.14 * i, 0.8 - 0.14 * i, 0.028, BLUE) for i in range(1, 4)]

def burette():
    return [("rect", 0.42, 0.04, 0.58, 0.58, 0.02, GLASS), ("rect", 0.44, 0.22, 0.56, 0.58, 0.0, PURPLE),
            ("line", [(0.5, 0.58), (0.5, 0.66)], 0.04, GREY), ("rect", 0.4, 0.6, 0.6, 0.64, 0.01, DARK)] + \
        [("line", [(0.42, y), (0.48, y)], 0.01, INK) for y in (0.12, 0.2, 0.28, 0.36, 0.44)] + \
        [("circle", 0.5, 0.71, 0.02, PURPLE),
         ("poly", [(0.42, 0.72), (0.58, 0.72), (0.58, 0.78), (0.76, 0.96), (0.24, 0.96), (0.42, 0.78)], GLASS),
         ("poly", [(0.33, 0.88), (0.67, 0.88), (0.74, 0.95), (0.26, 0.95)], PINK)]


def periodic_grid():
    rows = [(0, [0, 17]), (1, [0, 1] + list(range(12, 18))), (2, [0, 1] + list(range(12, 18))),
            (3, list(range(18))), (4, list(range(18)))]
    colours = {0: (1.0, 0.55, 0.45), 1: (1.0, 0.8, 0.4), 17: (0.6, 0.8, 1.0)}
    cell = 0.05
    shapes = []
    for r, cols in rows:
        for c in cols:
            x, y = 0.05 + c * cell, 0.3 + r * cell * 1.2
            col = colours.get(c, (0.75, 0.95, 0.75) if c >= 12 else WHITE)
            shapes.append(("rect", x, y, x + cell * 0.86, y + cell * 1.05, 0.005, col))
    return shapes


def filter_funnel():
    return [("poly", [(0.22, 0.16), (0.78, 0.16), (0.54, 0.52), (0.46, 0.52)], GLASS),
            ("poly", [(0.28, 0.2), (0.72, 0.2), (0.5, 0.48)], WHITE),
            ("poly", [(0.34, 0.24), (0.66, 0.24), (0.6, 0.3), (0.4, 0.3)], BROWN),
            ("rect", 0.46, 0.5, 0.54, 0.7, 0.0, GLASS),
            ("rect", 0.28, 0.6, 0.72, 0.92, 0.03, GLASS), ("rect", 0.3, 0.76, 0.7, 0.9, 0.02, (0.6, 0.85, 1.0)),
            ("circle", 0.5, 0.72, 0.015, (0.6, 0.85, 1.0))]


def coal():
    lump = [(0.16, 0.6), (0.24, 0.36), (0.44, 0.24), (0.66, 0.28), (0.84, 0.46), (0.8, 0.72), (0.56, 0.82), (0.3, 0.8)]
    return [("poly", lump, (0.12, 0.12, 0.14)),
            ("poly", [(0.3, 0.4), (0.46, 0.3), (0.5, 0.44), (0.36, 0.52)], (0.35, 0.36, 0.4)),
            ("poly", [(0.6, 0.36), (0.74, 0.46), (0.64, 0.56)], (0.28, 0.29, 0.32)),
            ("circle", 0.82, 0.2, 0.06, (0.1, 0.1, 0.1)), ("poly", [(0.82, 0.08), (0.88, 0.18), (0.76, 0.18)], (0.1, 0.1, 0.1))]


def molecule():
    stick = (0.9, 0.9, 0.92)
    return [("line", [(0.5, 0.5), (0.24, 0.3)], 0.05, stick), ("line", [(0.5, 0.5), (0.78, 0.3)], 0.05, stick),
            ("line", [(0.5, 0.5), (0.5, 0.82)], 0.05, stick),
            ("circle", 0.5, 0.5, 0.16, RED), ("circle", 0.24, 0.3, 0.1, WHITE), ("circle", 0.78, 0.3, 0.1, WHITE),
            ("circle", 0.5, 0.82, 0.1, (0.3, 0.3, 0.32)), ("circle", 0.45, 0.45, 0.04, (1, 1, 1, 0.6))]


def carbon_ring():
    pts = [(0.5 + 0.28 * math.cos(math.radians(a)), 0.5 + 0.28 * math.sin(math.radians(a))) for a in range(-90, 271, 60)]
    shapes = [("line", pts, 0.04, WHITE), ("ring", 0.5, 0.5, 0.16, 0.03, WHITE)]
    for x, y in pts[:-1]:
        hx, hy = 0.5 + (x - 0.5) * 1.5, 0.5 + (y - 0.5) * 1.5
        shapes += [("line", [(x, y), (hx, hy)], 0.025, (1, 1, 1, 0.8)), ("circle", hx, hy, 0.05, (0.85, 0.9, 1.0))]
    return shapes + [("circle", x, y, 0.06, (0.2, 0.2, 0.22)) for x, y in pts[:-1]]


def ph_paper():
    """A strip of pH paper dipped to a colour, over the chart of colours it is read against."""
    bands = [(0.9, 0.15, 0.15), (1.0, 0.5, 0.15), (1.0, 0.85, 0.2), (0.4, 0.75, 0.25), (0.2, 0.5, 0.85),
             (0.45, 0.25, 0.7)]
    return [("rect", 0.1, 0.12, 0.9, 0.34, 0.02, WHITE)] + \
        [("rect", 0.13 + 0.125 * i, 0.15, 0.245 + 0.125 * i, 0.31, 0.01, c) for i, c in enumerate(bands)] + \
        [("rect", 0.42, 0.44, 0.58, 0.9, 0.02, (0.98, 0.95, 0.85)), ("rect", 0.42, 0.7, 0.58, 0.9, 0.02, bands[1])]


def litmus():
    return [("rect", 0.24, 0.4, 0.76, 0.9, 0.04, GLASS), ("rect", 0.27, 0.6, 0.73, 0.87, 0.03, (0.8, 0.9, 1.0)),
            ("rect", 0.34, 0.1, 0.44, 0.8, 0.01, (0.95, 0.3, 0.35)), ("rect", 0.56, 0.1, 0.66, 0.8, 0.01, (0.3, 0.45, 0.95)),
            ("rect", 0.34, 0.6, 0.44, 0.8, 0.01, (0.3, 0.45, 0.95)), ("rect", 0.56, 0.6, 0.66, 0.8, 0.01, (0.95, 0.3, 0.35))]


def water_states():
    return [("poly", [(0.06, 0.5), (0.18, 0.38), (0.32, 0.44), (0.3, 0.62), (0.12, 0.64)], (0.85, 0.95, 1.0)),
            ("poly", [(0.12, 0.48), (0.2, 0.42), (0.24, 0.5)], WHITE),
            ("poly", [(0.5, 0.36), (0.6, 0.52), (0.62, 0.58)] + _arc(0.5, 0.58, 0.12, 0.1, 0, 180) + [(0.4, 0.52)], (0.35, 0.7, 1.0)),
            ("line", [(0.78, 0.7), (0.74, 0.6), (0.8, 0.5), (0.76, 0.4), (0.8, 0.3)], 0.04, WHITE),
            ("line", [(0.9, 0.7), (0.86, 0.6), (0.92, 0.5), (0.88, 0.4), (0.92, 0.3)], 0.04, (1, 1, 1, 0.7)),
            ("rect", 0.04, 0.72, 0.96, 0.76, 0.01, (1, 1, 1, 0.5))]


def metal_bar():
    return [("poly", [(0.12, 0.48), (0.3, 0.34), (0.88, 0.34), (0.7, 0.48)], (0.88, 0.9, 0.94)),
            ("poly", [(0.12, 0.48), (0.7, 0.48), (0.7, 0.68), (0.12, 0.68)], (0.62, 0.65, 0.7)),
            ("poly", [(0.7, 0.48), (0.88, 0.34), (0.88, 0.54), (0.7, 0.68)], (0.45, 0.48, 0.54)),
            ("line", [(0.2, 0.54), (0.5, 0.54)], 0.02, (1, 1, 1, 0.7))]


def ingot():
    gold, side, top = (0.95, 0.72, 0.2), (0.78, 0.55, 0.12), (1.0, 0.88, 0.45)

    def bar(x, y):
        return [("poly", [(x, y + 0.16), (x + 0.06, y), (x + 0.3, y), (x + 0.36, y + 0.16)], top),
                ("poly", [(x, y + 0.16), (x + 0.36, y + 0.16), (x + 0.36, y + 0.22), (x, y + 0.22)], side)]
    return [("poly", [(0.12, 0.32), (0.3, 0.18), (0.5, 0.24), (0.46, 0.42), (0.2, 0.44)], (0.5, 0.4, 0.35)),
            ("circle", 0.28, 0.3, 0.03, gold), ("circle", 0.4, 0.34, 0.02, gold)] + \
        _arrow((0.56, 0.3), (0.76, 0.3), 0.03, WHITE) + bar(0.1, 0.6) + bar(0.5, 0.6) + bar(0.3, 0.42)


def candle():
    return [("rect", 0.38, 0.42, 0.62, 0.88, 0.02, WHITE), ("line", [(0.5, 0.42), (0.5, 0.36)], 0.02, INK),
            ("poly", [(0.5, 0.1), (0.58, 0.26), (0.57, 0.34), (0.5, 0.38), (0.43, 0.34), (0.42, 0.26)], FLAME),
            ("poly", [(0.5, 0.22), (0.54, 0.3), (0.5, 0.36), (0.46, 0.3)], YELLOW),
            ("poly", [(0.38, 0.42), (0.62, 0.42), (0.62, 0.52), (0.58, 0.5), (0.56, 0.58), (0.52, 0.48), (0.38, 0.48)], (0.95, 0.95, 0.9))]


def flame_test():
    green, teal = (0.3, 0.95, 0.4), (0.6, 1.0, 0.7)
    return [("rect", 0.42, 0.56, 0.58, 0.84, 0.0, GREY), ("rect", 0.32, 0.84, 0.68, 0.9, 0.02, DARK),
            ("poly", [(0.5, 0.1), (0.64, 0.36), (0.62, 0.5), (0.5, 0.58), (0.38, 0.5), (0.36, 0.36)], green),
            ("poly", [(0.5, 0.32), (0.56, 0.46), (0.5, 0.56), (0.44, 0.46)], teal),
            ("line", [(0.92, 0.24), (0.56, 0.42)], 0.02, WHITE), ("ring", 0.55, 0.42, 0.03, 0.015, WHITE)]


def balance():
    return [("poly", [(0.5, 0.2), (0.56, 0.84), (0.44, 0.84)], DARK), ("rect", 0.3, 0.84, 0.7, 0.9, 0.02, DARK),
            ("line", [(0.16, 0.26), (0.84, 0.26)], 0.03, WHITE),
            ("line", [(0.16, 0.26), (0.08, 0.5), (0.24, 0.5), (0.16, 0.26)], 0.012, WHITE),
            ("line", [(0.84, 0.26), (0.76, 0.5), (0.92, 0.5), (0.84, 0.26)], 0.012, WHITE),
            ("poly", _arc(0.16, 0.5, 0.1, 0.06, 0, 180), YELLOW), ("poly", _arc(0.84, 0.5, 0.1, 0.06, 0, 180), YELLOW),
            ("circle", 0.13, 0.46, 0.03, BLUE), ("circle", 0.19, 0.46, 0.03, BLUE), ("circle", 0.16, 0.41, 0.03, BLUE),
            ("rect", 0.78, 0.4, 0.9, 0.5, 0.01, GREY)]


def chromatography():
    return [("rect", 0.36, 0.08, 0.64, 0.82, 0.0, (0.98, 0.98, 0.95)),
            ("rect", 0.24, 0.7, 0.76, 0.92, 0.03, GLASS), ("rect", 0.26, 0.78, 0.74, 0.9, 0.02, (0.6, 0.85, 1.0, 0.8)),
            ("line", [(0.2, 0.08), (0.8, 0.08)], 0.03, DARK),
            ("circle", 0.5, 0.2, 0.045, (0.3, 0.45, 0.95)), ("circle", 0.5, 0.34, 0.045, (0.95, 0.8, 0.2)),
            ("circle", 0.5, 0.48, 0.045, (0.95, 0.3, 0.5)), ("line", [(0.38, 0.66), (0.62, 0.66)], 0.01, INK)]



def precipitate():
    """A test tube with a pale solid settled at its bottom and flakes still falling, a drop above."""
    solid = (0.98, 0.95, 0.8)
    return test_tube((0.7, 0.85, 1.0)) + [("line", [(0.5, 0.7), (0.5, 0.8)], 0.16, solid)] + \
        [("circle", x, y, 0.018, solid) for x, y in ((0.46, 0.58), (0.53, 0.63), (0.48, 0.66))] + \
        [("poly", [(0.72, 0.18), (0.86, 0.18), (0.8, 0.3)], (0.85, 0.95, 1.0)), ("circle", 0.72, 0.38, 0.03, (0.85, 0.95, 1.0))]


def electrodes(bulb_on_top=False):
    shapes = [("rect", 0.2, 0.4, 0.8, 0.9, 0.04, GLASS), ("rect", 0.23, 0.56, 0.77, 0.87, 0.03, (0.45, 0.7, 0.95)),
              ("rect", 0.32, 0.3, 0.4, 0.8, 0.0, (0.85, 0.5, 0.2)), ("rect", 0.6, 0.3, 0.68, 0.8, 0.0, GREY)]
    shapes += [("circle", 0.64, y, 0.018, WHITE) for y in (0.62, 0.7, 0.76)]
    if bulb_on_top:
        return shapes + [("line", [(0.36, 0.3), (0.36, 0.22), (0.42, 0.22)], 0.025, WHITE),
                         ("line", [(0.58, 0.22), (0.64, 0.22), (0.64, 0.3)], 0.025, WHITE),
                         ("circle", 0.5, 0.16, 0.08, YELLOW), ("rect", 0.44, 0.2, 0.56, 0.26, 0.01, GREY)]
    return shapes + [("line", [(0.36, 0.3), (0.36, 0.14), (0.44, 0.14)], 0.025, WHITE),
                     ("line", [(0.56, 0.14), (0.64, 0.14), (0.64, 0.3)], 0.025, WHITE),
                     ("rect", 0.45, 0.06, 0.48, 0.22, 0.0, WHITE), ("rect", 0.52, 0.1, 0.55, 0.18, 0.0, WHITE)]


def conduction_tester():
    return electrodes(True)


def galvanic():
    def cup(x, metal, liquid):
        return [("rect", x, 0.46, x + 0.34, 0.9, 0.03, GLASS), ("rect", x + 0.02, 0.58, x + 0.32, 0.88, 0.02, liquid),
                ("rect", x + 0.13, 0.32, x + 0.21, 0.8, 0.0, metal)]
    return cup(0.06, GREY, (0.75, 0.8, 0.85)) + cup(0.6, (0.85, 0.5, 0.2), (0.35, 0.6, 0.95)) + \
        [("line", [(0.3, 0.66), (0.3, 0.54), (0.7, 0.54), (0.7, 0.66)], 0.06, WHITE),
         ("line", [(0.23, 0.32), (0.23, 0.14), (0.77, 0.14), (0.77, 0.32)], 0.025, WHITE),
         ("circle", 0.5, 0.14, 0.08, YELLOW), ("line", [(0.5, 0.14), (0.54, 0.1)], 0.015, INK)]


def sieve():
    grains = [("circle", 0.3 + 0.08 * (i % 5), 0.4 - 0.02 * (i % 2), 0.03, (0.6, 0.45, 0.3)) for i in range(5)]
    return [("line", [(0.08, 0.44), (0.22, 0.44)], 0.04, WOOD),
            ("poly", [(0.2, 0.42)] + _arc(0.52, 0.42, 0.32, 0.22, 0, 180)[::-1], GREY)] + \
        [("line", [(0.24 + 0.08 * i, 0.44), (0.24 + 0.08 * i, 0.58 + 0.02 * (2 - abs(i - 3)))], 0.01, DARK) for i in range(8)] + \
        grains + [("circle", x, y, 0.015, (0.98, 0.95, 0.85)) for x, y in ((0.46, 0.76), (0.56, 0.82), (0.5, 0.9), (0.6, 0.72))]


def material_blocks():
    return [("rect", 0.08, 0.5, 0.36, 0.84, 0.02, WOOD), ("line", [(0.12, 0.6), (0.32, 0.6)], 0.015, BROWN),
            ("line", [(0.12, 0.72), (0.32, 0.7)], 0.015, BROWN),
            ("rect", 0.4, 0.3, 0.62, 0.84, 0.02, GLASS), ("line", [(0.44, 0.36), (0.44, 0.6)], 0.02, WHITE),
            ("circle", 0.8, 0.68, 0.16, GREY), ("circle", 0.76, 0.64, 0.04, WHITE)]


def bohr_atom():
    return [("ring", 0.5, 0.5, 0.2, 0.02, WHITE), ("ring", 0.5, 0.5, 0.36, 0.02, WHITE),
            ("circle", 0.46, 0.48, 0.06, RED), ("circle", 0.54, 0.5, 0.06, BLUE), ("circle", 0.5, 0.56, 0.06, RED),
            ("circle", 0.7, 0.5, 0.04, YELLOW), ("circle", 0.3, 0.5, 0.04, YELLOW),
            ("circle", 0.5, 0.14, 0.04, YELLOW), ("circle", 0.75, 0.75, 0.04, YELLOW), ("circle", 0.25, 0.75, 0.04, YELLOW)]


def reaction():
    return [("circle", 0.14, 0.5, 0.08, RED), ("circle", 0.34, 0.5, 0.08, BLUE)] + \
        _arrow((0.46, 0.5), (0.62, 0.5), 0.03, WHITE) + \
        [("circle", 0.74, 0.5, 0.08, RED), ("circle", 0.86, 0.5, 0.08, BLUE),
         ("line", [(0.2, 0.3), (0.28, 0.3)], 0.025, WHITE), ("line", [(0.24, 0.26), (0.24, 0.34)], 0.025, WHITE)]


def diffusion_drop():
    dots = []
    for i in range(28):
        a, r = i * 2.4, 0.04 + 0.3 * ((i * 0.618) % 1.0) ** 0.8
        dots.append(("circle", 0.5 + r * math.cos(a), 0.62 + 0.5 * r * math.sin(a), 0.022, PURPLE))
    return [("rect", 0.14, 0.3, 0.86, 0.9, 0.04, GLASS), ("rect", 0.17, 0.42, 0.83, 0.87, 0.03, (0.8, 0.92, 1.0))] + \
        dots + [("circle", 0.5, 0.16, 0.05, PURPLE), ("poly", [(0.5, 0.04), (0.55, 0.15), (0.45, 0.15)], PURPLE)]


def crucible():
    molten = (1.0, 0.55, 0.1)
    return [("poly", [(0.12, 0.3), (0.5, 0.18), (0.58, 0.46), (0.28, 0.6)], DARK),
            ("poly", [(0.16, 0.32), (0.5, 0.22), (0.52, 0.3), (0.2, 0.4)], molten),
            ("line", [(0.52, 0.26), (0.62, 0.4), (0.64, 0.66)], 0.04, molten),
            ("rect", 0.44, 0.66, 0.9, 0.84, 0.02, GREY), ("rect", 0.5, 0.68, 0.84, 0.76, 0.0, (1.0, 0.75, 0.3))]


def cell():
    return [("circle", 0.5, 0.5, 0.38, (0.75, 0.95, 0.7, 0.9)), ("ring", 0.5, 0.5, 0.38, 0.03, (0.2, 0.5, 0.2)),
            ("circle", 0.44, 0.44, 0.12, PURPLE), ("circle", 0.42, 0.42, 0.04, (0.4, 0.2, 0.6)),
            ("poly", _arc(0.66, 0.64, 0.1, 0.05, 0, 360, 30), (0.95, 0.55, 0.3)),
            ("circle", 0.3, 0.66, 0.04, (0.3, 0.6, 0.3)), ("circle", 0.64, 0.32, 0.03, (0.3, 0.6, 0.3)),
            ("circle", 0.52, 0.76, 0.03, (0.3, 0.6, 0.3))]


def plant_tissue():
    shapes = []
    for r in range(4):
        for c in range(4):
            x, y = 0.12 + 0.19 * c + (0.09 if r % 2 else 0), 0.14 + 0.18 * r
            if x + 0.17 > 0.98:
                continue
            shapes += [("rect", x, y, x + 0.17, y + 0.16, 0.02, (0.55, 0.85, 0.45)),
                       ("circle", x + 0.06, y + 0.06, 0.025, (0.3, 0.5, 0.2))]
    return shapes


def neuron():
    body = (0.95, 0.75, 0.85)
    return [("line", [(0.3, 0.36), (0.12, 0.2)], 0.04, body), ("line", [(0.3, 0.36), (0.1, 0.44)], 0.04, body),
            ("line", [(0.3, 0.36), (0.26, 0.12)], 0.04, body), ("line", [(0.3, 0.36), (0.2, 0.6)], 0.04, body),
            ("line", [(0.3, 0.36), (0.72, 0.74)], 0.045, body),
            ("line", [(0.72, 0.74), (0.9, 0.72)], 0.03, body), ("line", [(0.72, 0.74), (0.76, 0.9)], 0.03, body),
            ("line", [(0.72, 0.74), (0.88, 0.86)], 0.03, body),
            ("circle", 0.3, 0.36, 0.12, body), ("circle", 0.3, 0.36, 0.05, PURPLE)] + \
        [("line", [(0.42 + 0.07 * i, 0.47 + 0.064 * i), (0.47 + 0.07 * i, 0.516 + 0.064 * i)], 0.07, YELLOW) for i in range(3)]


def butterfly():
    wing, spot = (1.0, 0.6, 0.15), INK
    return [("poly", [(0.5, 0.46), (0.2, 0.14), (0.08, 0.3), (0.14, 0.5)], wing),
            ("poly", [(0.5, 0.46), (0.8, 0.14), (0.92, 0.3), (0.86, 0.5)], wing),
            ("poly", [(0.5, 0.5), (0.18, 0.56), (0.22, 0.8), (0.4, 0.74)], (0.95, 0.45, 0.1)),
            ("poly", [(0.5, 0.5), (0.82, 0.56), (0.78, 0.8), (0.6, 0.74)], (0.95, 0.45, 0.1)),
            ("circle", 0.22, 0.3, 0.04, spot), ("circle", 0.78, 0.3, 0.04, spot),
            ("line", [(0.5, 0.3), (0.5, 0.76)], 0.06, INK),
            ("line", [(0.5, 0.3), (0.42, 0.14)], 0.015, INK), ("line", [(0.5, 0.3), (0.58, 0.14)], 0.015, INK)]


def bee():
    body, stripe = YELLOW, INK
    return [("poly", _arc(0.4, 0.3, 0.14, 0.16, 0, 360, 20), (0.9, 0.95, 1.0, 0.85)),
            ("poly", _arc(0.6, 0.28, 0.14, 0.16, 0, 360, 20), (0.9, 0.95, 1.0, 0.85)),
            ("poly", _arc(0.5, 0.58, 0.3, 0.18, 0, 360, 15), body),
            ("rect", 0.4, 0.4, 0.48, 0.76, 0.0, stripe), ("rect", 0.56, 0.42, 0.64, 0.74, 0.0, stripe),
            ("circle", 0.22, 0.56, 0.1, stripe), ("poly", [(0.8, 0.54), (0.9, 0.58), (0.8, 0.62)], stripe),
            ("line", [(0.18, 0.5), (0.1, 0.36)], 0.015, stripe), ("circle", 0.2, 0.54, 0.02, WHITE)]


def cow():
    hide, patch = WHITE, INK
    return [("rect", 0.18, 0.36, 0.72, 0.66, 0.1, hide), ("circle", 0.36, 0.46, 0.07, patch),
            ("circle", 0.58, 0.56, 0.06, patch),
            ("rect", 0.22, 0.6, 0.28, 0.86, 0.02, hide), ("rect", 0.62, 0.6, 0.68, 0.86, 0.02, hide),
            ("rect", 0.34, 0.6, 0.4, 0.84, 0.02, hide), ("rect", 0.52, 0.6, 0.58, 0.84, 0.02, hide),
            ("rect", 0.68, 0.22, 0.88, 0.48, 0.07, hide), ("rect", 0.72, 0.38, 0.92, 0.52, 0.05, PINK),
            ("line", [(0.7, 0.24), (0.64, 0.14)], 0.03, (0.9, 0.85, 0.6)), ("line", [(0.86, 0.24), (0.92, 0.14)], 0.03, (0.9, 0.85, 0.6)),
            ("circle", 0.76, 0.32, 0.02, INK), ("line", [(0.18, 0.42), (0.1, 0.62)], 0.02, hide)]


def fish():
    scale = (1.0, 0.6, 0.2)
    return [("poly", _arc(0.46, 0.5, 0.32, 0.2, 0, 360, 15), scale),
            ("poly", [(0.72, 0.5), (0.92, 0.32), (0.92, 0.68)], (0.95, 0.45, 0.1)),
            ("poly", [(0.4, 0.32), (0.56, 0.22), (0.6, 0.34)], (0.95, 0.45, 0.1)),
            ("circle", 0.26, 0.46, 0.04, WHITE), ("circle", 0.25, 0.46, 0.02, INK),
            ("line", _arc(0.38, 0.5, 0.06, 0.12, -60, 60), 0.02, (0.85, 0.4, 0.1))] + \
        [("circle", 0.2 + 0.06 * i, 0.24 - 0.06 * i, 0.02 + 0.005 * i, (0.85, 0.95, 1.0, 0.8)) for i in range(2)]


def hen():
    feather = WHITE
    return [("poly", _arc(0.5, 0.56, 0.28, 0.22, 0, 360, 15), feather),
            ("poly", [(0.72, 0.5), (0.9, 0.28), (0.86, 0.56)], feather),
            ("circle", 0.3, 0.32, 0.12, feather),
            ("poly", [(0.22, 0.2), (0.26, 0.12), (0.3, 0.18), (0.34, 0.12), (0.38, 0.2)], RED),
            ("poly", [(0.18, 0.32), (0.08, 0.36), (0.18, 0.38)], YELLOW), ("circle", 0.22, 0.42, 0.03, RED),
            ("circle", 0.28, 0.3, 0.02, INK),
            ("line", [(0.44, 0.76), (0.44, 0.9)], 0.025, YELLOW), ("line", [(0.56, 0.76), (0.56, 0.9)], 0.025, YELLOW),
            ("line", _arc(0.5, 0.54, 0.16, 0.1, 0, 150), 0.025, (0.8, 0.8, 0.82))]


def flower():
    petal = (0.95, 0.45, 0.6)
    shapes = [("line", [(0.5, 0.5), (0.5, 0.92)], 0.04, (0.2, 0.55, 0.2)),
              ("poly", [(0.5, 0.78), (0.7, 0.64), (0.78, 0.7), (0.6, 0.8)], GREEN)]
    shapes += [("circle", 0.5 + 0.14 * math.cos(a), 0.36 + 0.14 * math.sin(a), 0.1, petal)
               for a in (i * math.tau / 6 for i in range(6))]
    return shapes + [("circle", 0.5, 0.36, 0.08, YELLOW)]


def seedling():
    return [("rect", 0.08, 0.7, 0.92, 0.9, 0.03, BROWN),
            ("line", [(0.5, 0.72), (0.5, 0.38)], 0.04, (0.4, 0.8, 0.3)),
            ("poly", [(0.5, 0.44), (0.3, 0.3), (0.16, 0.34), (0.28, 0.46)], (0.4, 0.8, 0.3)),
            ("poly", [(0.5, 0.4), (0.66, 0.22), (0.84, 0.2), (0.74, 0.36)], (0.4, 0.8, 0.3)),
            ("line", [(0.5, 0.72), (0.42, 0.84)], 0.02, (0.95, 0.85, 0.6)),
            ("line", [(0.5, 0.72), (0.58, 0.86)], 0.02, (0.95, 0.85, 0.6))]


def plant_sizes():
    """A herb, a shrub and a tree side by side: plants sorted by their size."""
    g, trunk = (0.3, 0.75, 0.3), (0.55, 0.35, 0.2)
    return [("rect", 0.04, 0.84, 0.96, 0.88, 0.01, (1, 1, 1, 0.6)),
            ("line", [(0.14, 0.84), (0.14, 0.7)], 0.02, g), ("circle", 0.14, 0.68, 0.05, g),
            ("line", [(0.38, 0.84), (0.38, 0.64)], 0.03, trunk), ("circle", 0.32, 0.62, 0.08, g),
            ("circle", 0.44, 0.6, 0.08, g), ("circle", 0.38, 0.54, 0.08, g),
            ("rect", 0.7, 0.5, 0.76, 0.84, 0.01, trunk), ("circle", 0.73, 0.34, 0.18, (0.2, 0.6, 0.25))]


def tree():
    return [("rect", 0.44, 0.5, 0.56, 0.88, 0.02, BROWN), ("line", [(0.5, 0.6), (0.66, 0.46)], 0.04, BROWN),
            ("circle", 0.5, 0.34, 0.22, (0.2, 0.62, 0.25)), ("circle", 0.32, 0.46, 0.14, (0.2, 0.62, 0.25)),
            ("circle", 0.68, 0.46, 0.14, (0.2, 0.62, 0.25)), ("circle", 0.42, 0.28, 0.06, (0.4, 0.8, 0.4)),
            ("rect", 0.1, 0.86, 0.9, 0.9, 0.02, (0.3, 0.7, 0.3))]


def wheat():
    stalk = (0.95, 0.8, 0.35)
    shapes = []
    for dx, lean in ((-0.18, -0.1), (0.0, 0.0), (0.18, 0.1)):
        base, top = (0.5 + dx * 0.4, 0.9), (0.5 + dx + lean, 0.16)
        shapes.append(("line", [base, top], 0.025, stalk))
        for k in range(5):
            t = 0.12 + k * 0.07
            x, y = top[0] + (base[0] - top[0]) * t, top[1] + (base[1] - top[1]) * t
            shapes += [("poly", _arc(x - 0.04, y, 0.045, 0.022, 0, 360, 30), stalk),
                       ("poly", _arc(x + 0.04, y, 0.045, 0.022, 0, 360, 30), stalk)]
        shapes.append(("poly", _arc(top[0], top[1] - 0.01, 0.02, 0.04, 0, 360, 30), stalk))
    return shapes


def cactus():
    g = (0.25, 0.65, 0.3)
    return [("rect", 0.06, 0.82, 0.94, 0.9, 0.02, (0.95, 0.82, 0.5)), ("circle", 0.82, 0.2, 0.09, YELLOW),
            ("rect", 0.42, 0.2, 0.58, 0.84, 0.08, g), ("rect", 0.2, 0.4, 0.3, 0.62, 0.05, g),
            ("rect", 0.2, 0.56, 0.44, 0.64, 0.04, g), ("rect", 0.7, 0.32, 0.8, 0.54, 0.05, g),
            ("rect", 0.56, 0.48, 0.8, 0.56, 0.04, g)]


def mushroom():
    cap = RED
    return [("rect", 0.4, 0.48, 0.6, 0.86, 0.06, (0.98, 0.95, 0.85)),
            ("poly", _arc(0.5, 0.5, 0.34, 0.32, 180, 360) + [(0.84, 0.52), (0.16, 0.52)], cap),
            ("circle", 0.36, 0.34, 0.05, WHITE), ("circle", 0.58, 0.26, 0.04, WHITE), ("circle", 0.7, 0.4, 0.035, WHITE),
            ("rect", 0.1, 0.86, 0.9, 0.9, 0.02, (0.3, 0.7, 0.3))]


def dividing_cell():
    """A cell pinching in two: one parent making two."""
    membrane = (0.75, 0.95, 0.7, 0.9)
    return [("circle", 0.32, 0.5, 0.24, membrane), ("circle", 0.68, 0.5, 0.24, membrane),
            ("ring", 0.32, 0.5, 0.24, 0.025, (0.2, 0.5, 0.2)), ("ring", 0.68, 0.5, 0.24, 0.025, (0.2, 0.5, 0.2)),
            ("rect", 0.44, 0.34, 0.56, 0.66, 0.0, membrane),
            ("circle", 0.3, 0.5, 0.08, PURPLE), ("circle", 0.7, 0.5, 0.08, PURPLE)]


def apple():
    return [("circle", 0.38, 0.56, 0.24, RED), ("circle", 0.62, 0.56, 0.24, RED),
            ("line", [(0.5, 0.36), (0.52, 0.2)], 0.03, BROWN),
            ("poly", [(0.52, 0.26), (0.66, 0.16), (0.76, 0.2), (0.64, 0.28)], GREEN),
            ("circle", 0.34, 0.48, 0.05, (1, 1, 1, 0.6))]


def sun_leaf():
    """A leaf in the sun's rays: a plant making its food."""
    rays = [("line", [(0.24 + 0.1 * math.cos(a), 0.24 + 0.1 * math.sin(a)), (0.24 + 0.17 * math.cos(a), 0.24 + 0.17 * math.sin(a))],
             0.025, YELLOW) for a in (i * math.tau / 8 for i in range(8))]
    return rays + [("circle", 0.24, 0.24, 0.08, YELLOW)] + \
        [_scale(s, 0.8, 0.58, 0.58) for s in leaf()]


def sperm_egg():
    return [("circle", 0.62, 0.5, 0.28, (1.0, 0.9, 0.8)), ("ring", 0.62, 0.5, 0.28, 0.03, (0.95, 0.7, 0.55)),
            ("circle", 0.62, 0.5, 0.08, (0.95, 0.6, 0.5)),
            ("line", [(0.06, 0.3), (0.12, 0.26), (0.18, 0.32), (0.24, 0.28)], 0.015, WHITE),
            ("poly", _arc(0.29, 0.3, 0.05, 0.03, 0, 360, 30), WHITE),
            ("line", [(0.06, 0.72), (0.12, 0.68), (0.18, 0.74), (0.24, 0.7)], 0.015, WHITE),
            ("poly", _arc(0.29, 0.7, 0.05, 0.03, 0, 360, 30), WHITE)]


def lungs():
    lobe = (0.95, 0.55, 0.6)
    return [("line", [(0.5, 0.1), (0.5, 0.36)], 0.06, WHITE),
            ("line", [(0.5, 0.36), (0.38, 0.46)], 0.04, WHITE), ("line", [(0.5, 0.36), (0.62, 0.46)], 0.04, WHITE),
            ("poly", [(0.44, 0.3), (0.3, 0.28), (0.16, 0.5), (0.14, 0.82), (0.3, 0.86), (0.46, 0.76)], lobe),
            ("poly", [(0.56, 0.3), (0.7, 0.28), (0.84, 0.5), (0.86, 0.82), (0.7, 0.86), (0.54, 0.76)], lobe),
            ("line", [(0.44, 0.46), (0.32, 0.56), (0.26, 0.7)], 0.025, (0.8, 0.35, 0.4)),
            ("line", [(0.56, 0.46), (0.68, 0.56), (0.74, 0.7)], 0.025, (0.8, 0.35, 0.4))]


def bone():
    c = (0.98, 0.96, 0.88)
    return [("line", [(0.28, 0.72), (0.72, 0.28)], 0.12, c), ("circle", 0.2, 0.72, 0.08, c), ("circle", 0.28, 0.8, 0.08, c),
            ("circle", 0.72, 0.2, 0.08, c), ("circle", 0.8, 0.28, 0.08, c)]


def heart():
    return [_scale(s, 0.92, 0.5, 0.46) for s in heart_shape(1.2, (0.9, 0.18, 0.22))] + [("line", [(0.06, 0.56), (0.3, 0.56), (0.38, 0.42), (0.46, 0.7), (0.54, 0.5),
                                                           (0.6, 0.56), (0.94, 0.56)], 0.03, WHITE)]


def microscope():
    body = (0.92, 0.92, 0.95)
    return [("rect", 0.24, 0.82, 0.8, 0.9, 0.02, DARK), ("line", [(0.66, 0.82), (0.66, 0.52), (0.58, 0.36)], 0.07, DARK),
            ("rect", 0.3, 0.58, 0.7, 0.62, 0.01, DARK),
            ("line", [(0.34, 0.14), (0.5, 0.5)], 0.11, body), ("line", [(0.5, 0.5), (0.52, 0.56)], 0.05, INK),
            ("rect", 0.28, 0.08, 0.42, 0.14, 0.01, INK), ("circle", 0.62, 0.4, 0.05, INK)]


def virus():
    shell = (0.55, 0.85, 0.45)
    spikes = []
    for i in range(10):
        a = i * math.tau / 10
        spikes += [("line", [(0.5 + 0.24 * math.cos(a), 0.5 + 0.24 * math.sin(a)),
                             (0.5 + 0.36 * math.cos(a), 0.5 + 0.36 * math.sin(a))], 0.03, shell),
                   ("circle", 0.5 + 0.37 * math.cos(a), 0.5 + 0.37 * math.sin(a), 0.04, RED)]
    return spikes + [("circle", 0.5, 0.5, 0.26, shell), ("circle", 0.44, 0.44, 0.05, (0.35, 0.6, 0.3)),
                     ("circle", 0.58, 0.56, 0.04, (0.35, 0.6, 0.3))]


def beetle():
    shell = (0.85, 0.15, 0.15)
    return [("line", [(0.3, 0.44), (0.14, 0.36)], 0.02, INK), ("line", [(0.3, 0.56), (0.12, 0.58)], 0.02, INK),
            ("line", [(0.34, 0.66), (0.18, 0.78)], 0.02, INK), ("line", [(0.7, 0.44), (0.86, 0.36)], 0.02, INK),
            ("line", [(0.7, 0.56), (0.88, 0.58)], 0.02, INK), ("line", [(0.66, 0.66), (0.82, 0.78)], 0.02, INK),
            ("circle", 0.5, 0.56, 0.24, shell), ("circle", 0.5, 0.26, 0.1, INK),
            ("line", [(0.5, 0.34), (0.5, 0.8)], 0.02, INK),
            ("circle", 0.4, 0.5, 0.045, INK), ("circle", 0.6, 0.5, 0.045, INK), ("circle", 0.4, 0.66, 0.04, INK),
            ("circle", 0.6, 0.66, 0.04, INK)]


def growing():
    """A child and the teenager they grow into, a mark of the height between."""
    return _figure(0.3, 0.88, 0.42, (0.3, 0.6, 0.9)) + _figure(0.66, 0.88, 0.7, (0.95, 0.5, 0.3)) + \
        _arrow((0.88, 0.5), (0.88, 0.2), 0.025, WHITE)


def glands():
    """A body's outline with its hormone glands lit: the pituitary in the head, the thyroid in the neck,
    the adrenals and the pancreas in the belly."""
    body = (1, 1, 1, 0.9)
    gland = (0.95, 0.35, 0.45)
    return [("circle", 0.5, 0.2, 0.11, body), ("rect", 0.45, 0.28, 0.55, 0.36, 0.02, body),
            ("rect", 0.3, 0.34, 0.7, 0.72, 0.1, body), ("line", [(0.32, 0.4), (0.18, 0.66)], 0.08, body),
            ("line", [(0.68, 0.4), (0.82, 0.66)], 0.08, body), ("rect", 0.34, 0.66, 0.46, 0.94, 0.05, body),
            ("rect", 0.54, 0.66, 0.66, 0.94, 0.05, body),
            ("circle", 0.5, 0.22, 0.03, gland), ("rect", 0.44, 0.3, 0.56, 0.35, 0.02, gland),
            ("circle", 0.42, 0.52, 0.03, gland), ("circle", 0.58, 0.52, 0.03, gland),
            ("rect", 0.42, 0.58, 0.6, 0.62, 0.02, YELLOW)]


def floating_block():
    return [("rect", 0.14, 0.3, 0.86, 0.9, 0.03, GLASS), ("rect", 0.17, 0.48, 0.83, 0.87, 0.02, WATER),
            ("rect", 0.36, 0.36, 0.64, 0.6, 0.02, WOOD)] + _arrow((0.5, 0.78), (0.5, 0.52), 0.035, YELLOW) + \
        _arrow((0.5, 0.08), (0.5, 0.34), 0.035, WHITE)


def bent_straw():
    return [("rect", 0.26, 0.26, 0.74, 0.9, 0.04, GLASS), ("rect", 0.28, 0.5, 0.72, 0.88, 0.03, WATER),
            ("line", [(0.7, 0.08), (0.5, 0.5)], 0.05, RED), ("line", [(0.5, 0.5), (0.42, 0.84)], 0.05, (0.85, 0.35, 0.4)),
            ("line", [(0.7, 0.08), (0.42, 0.84)], 0.012, (1, 1, 1, 0.5))]


def whirl():
    """A ball swung round on a string: the pull always points to the middle."""
    return [("ring", 0.5, 0.5, 0.32, 0.015, (1, 1, 1, 0.6)), ("line", [(0.5, 0.5), (0.73, 0.27)], 0.02, WHITE),
            ("circle", 0.5, 0.5, 0.05, DARK), ("circle", 0.73, 0.27, 0.07, RED)] + \
        _arrow((0.66, 0.34), (0.56, 0.44), 0.03, YELLOW) + _arrow((0.78, 0.22), (0.9, 0.34), 0.025, WHITE)


def push_pull():
    return [("rect", 0.36, 0.36, 0.64, 0.7, 0.03, WOOD), ("rect", 0.04, 0.7, 0.96, 0.74, 0.01, (1, 1, 1, 0.6))] + \
        _arrow((0.06, 0.52), (0.34, 0.52), 0.04, YELLOW) + _arrow((0.66, 0.52), (0.94, 0.52), 0.04, (0.5, 0.85, 1.0))


def rough_block():
    ground = [(0.04, 0.74)] + [(0.08 + 0.04 * i, 0.7 if i % 2 else 0.74) for i in range(23)] + [(0.96, 0.9), (0.04, 0.9)]
    return [("poly", ground, BROWN), ("rect", 0.36, 0.42, 0.64, 0.7, 0.03, BLUE)] + \
        _arrow((0.66, 0.56), (0.92, 0.56), 0.035, WHITE) + _arrow((0.36, 0.66), (0.12, 0.66), 0.035, RED)


def spring_balance_pull():
    ground = [(0.04, 0.78), (0.96, 0.78), (0.96, 0.86), (0.04, 0.86)]
    return [("poly", ground, BROWN), ("rect", 0.08, 0.5, 0.34, 0.78, 0.03, BLUE),
            ("line", [(0.34, 0.64), (0.46, 0.64)], 0.02, WHITE), ("rect", 0.46, 0.56, 0.82, 0.72, 0.04, WHITE),
            ("line", [(0.5, 0.64)] + [(0.54 + 0.03 * i, 0.6 if i % 2 else 0.68) for i in range(7)] + [(0.78, 0.64)], 0.015, INK),
            ("line", [(0.82, 0.64), (0.94, 0.64)], 0.03, WHITE), ("ring", 0.94, 0.64, 0.03, 0.02, WHITE)]


def rocket():
    return [("poly", [(0.5, 0.08), (0.62, 0.26), (0.62, 0.66), (0.38, 0.66), (0.38, 0.26)], WHITE),
            ("circle", 0.5, 0.34, 0.06, (0.3, 0.55, 0.95)),
            ("poly", [(0.38, 0.48), (0.24, 0.7), (0.38, 0.66)], RED), ("poly", [(0.62, 0.48), (0.76, 0.7), (0.62, 0.66)], RED),
            ("poly", [(0.42, 0.68), (0.58, 0.68), (0.5, 0.92)], FLAME), ("poly", [(0.46, 0.68), (0.54, 0.68), (0.5, 0.8)], YELLOW)]


def flat_reflection():
    return [("rect", 0.08, 0.74, 0.92, 0.8, 0.0, (0.85, 0.92, 1.0)), ("rect", 0.08, 0.8, 0.92, 0.84, 0.0, DARK),
            ("line", [(0.5, 0.74), (0.5, 0.2)], 0.012, (1, 1, 1, 0.7))] + \
        _arrow((0.14, 0.16), (0.46, 0.7), 0.03, YELLOW) + _arrow((0.54, 0.7), (0.86, 0.16), 0.03, YELLOW)


def bar_magnet():
    filings = []
    for side in (-1, 1):
        for r in (0.18, 0.26):
            filings.append(("line", _arc(0.5, 0.5 + side * 0.01, 0.24 * r / 0.18, r, 200 if side < 0 else 20,
                                         340 if side < 0 else 160, 8), 0.012, (1, 1, 1, 0.7)))
    return filings + [("rect", 0.18, 0.4, 0.82, 0.6, 0.02, WHITE), ("rect", 0.2, 0.42, 0.5, 0.58, 0.0, RED), ("rect", 0.5, 0.42, 0.8, 0.58, 0.0, BLUE),
                      ("line", [(0.3, 0.46), (0.3, 0.54)], 0.025, WHITE), ("line", [(0.62, 0.5), (0.68, 0.5)], 0.025, WHITE)]


def echo():
    return [("rect", 0.82, 0.1, 0.92, 0.9, 0.0, (0.7, 0.5, 0.4))] + \
        [("line", _arc(0.2, 0.5, r, r, -35, 35), 0.03, WHITE) for r in (0.14, 0.26, 0.38, 0.5)] + \
        [("line", _arc(0.86, 0.5, r, r, 150, 210), 0.025, (1, 1, 1, 0.55)) for r in (0.18, 0.3)] + \
        [("circle", 0.14, 0.5, 0.07, YELLOW)]


def seasons():
    """The earth on both sides of its orbit round the sun, its axis tilted the same way each time, so
    first one half and then the other leans into the sunlight."""
    tilt = math.radians(23)
    ax = (math.sin(tilt) * 0.17, -math.cos(tilt) * 0.17)
    shapes = [("ring", 0.5, 0.5, 0.36, 0.012, (1, 1, 1, 0.5)), ("circle", 0.5, 0.5, 0.14, YELLOW)]
    for cx, lit in ((0.14, 90), (0.86, 270)):
        shapes += [("circle", cx, 0.5, 0.125, WHITE), ("circle", cx, 0.5, 0.11, (0.3, 0.6, 1.0)),
                   ("circle", cx - 0.03, 0.46, 0.045, GREEN),
                   ("poly", [(cx, 0.5)] + _arc(cx, 0.5, 0.11, 0.11, lit - 23, lit + 157, 15), (0.1, 0.2, 0.45, 0.7)),
                   ("line", [(cx - ax[0], 0.5 - ax[1]), (cx + ax[0], 0.5 + ax[1])], 0.018, WHITE)]
    return shapes


def speedometer():
    marks = [("line", [(0.5 + 0.28 * math.cos(a), 0.58 + 0.28 * math.sin(a)), (0.5 + 0.34 * math.cos(a), 0.58 + 0.34 * math.sin(a))],
              0.025, INK) for a in (math.radians(d) for d in range(180, 361, 30))]
    return [("poly", _arc(0.5, 0.58, 0.4, 0.4, 180, 360) + [(0.9, 0.66), (0.1, 0.66)], WHITE)] + marks + \
        [("poly", _arc(0.5, 0.58, 0.34, 0.34, 300, 360) + [(0.5, 0.58)], (0.95, 0.4, 0.3, 0.4)),
         ("line", [(0.5, 0.58), (0.7, 0.36)], 0.035, RED), ("circle", 0.5, 0.58, 0.05, INK)]


def parallelogram():
    o, a, b = (0.14, 0.8), (0.56, 0.8), (0.38, 0.36)
    s = (a[0] + b[0] - o[0], a[1] + b[1] - o[1])
    return [("line", [a, s, b], 0.015, (1, 1, 1, 0.6))] + _arrow(o, a, 0.03, RED) + _arrow(o, b, 0.03, WHITE) + \
        _arrow(o, s, 0.035, YELLOW)


MOTIFS = {name: f for name, f in globals().items() if callable(f) and name in (
    "flask", "test_tube", "beaker", "flame", "thermometer", "magnet", "coil", "motor", "bulb", "lens", "mirror",
    "car", "diver", "brain", "kidney", "seeds", "microbe", "leaf", "atom", "gas", "clock",
    "pendulum", "prism", "planets", "sound_bell", "bell_jar", "lightning", "earth_layers", "spring", "eye", "door",
    "see_saw", "boat", "ramp", "two_cars", "parachute", "ruler", "u_tube", "piston_lift", "drop", "radiation",
    "lamp_shadow", "circuit", "bulb_circuit", "electrons_in_wire", "vi_graph", "burette", "periodic_grid", "filter_funnel", "coal", "molecule", "carbon_ring",
    "ph_paper", "litmus", "water_states", "metal_bar", "ingot", "candle", "flame_test", "balance", "chromatography",
    "precipitate", "electrodes", "conduction_tester", "galvanic", "sieve", "material_blocks", "bohr_atom", "reaction",
    "diffusion_drop", "crucible", "cell", "plant_tissue", "neuron", "butterfly", "bee", "cow", "fish", "hen", "flower",
    "seedling", "plant_sizes", "tree", "wheat", "cactus", "mushroom", "dividing_cell", "apple", "sun_leaf",
    "sperm_egg", "lungs", "bone", "heart", "microscope", "virus", "beetle", "growing", "floating_block", "bent_straw",
    "glands", "whirl", "push_pull", "rough_block", "spring_balance_pull", "rocket", "flat_reflection", "bar_magnet", "echo",
    "seasons", "speedometer", "parallelogram")}
SUBJECT_MOTIF = {"physics": "atom", "chemistry": "flask", "biology": "leaf"}
# Each lab's motif by its bundle, chosen for what the lab is about; a new lab gets its row here (a
# test fails for a lab that falls back to its subject's motif).
BUNDLE_MOTIF = {
    # biology
    "adolescence_hormonal_changes": "glands", "adolescence_metamorphosis": "butterfly",
    "adolescence_physical_changes": "growing", "bee_keeping": "bee", "body_movement": "bone",
    "cattle_farming": "cow", "cell_structure": "cell", "conservation-of-plants-and-animals": "tree",
    "crop_management": "wheat", "diversity": "beetle", "fish_farming": "fish", "fundamental_unit_cell": "microscope",
    "getting_to_know_plants": "seedling", "gtkp_classification_activities": "growing",
    "living_organism": "cactus", "algae-protozoa-and-fungi": "mushroom", "modes_of_reproduction": "dividing_cell",
    "nutrients_animal": "apple", "nutrients_in_plants": "sun_leaf", "plant_classification": "plant_sizes",
    "poultry_farming": "hen", "reproduction_in_plants": "flower", "reproduction_module": "sperm_egg",
    "respiration": "lungs", "tissues": "plant_tissue", "tissues_animals": "neuron", "transportation": "heart",
    "why_we_fall_ill": "virus",
    # chemistry
    "abs": "ph_paper", "acid_bases": "litmus", "atomic_structure": "molecule", "carbon_compounds": "carbon_ring",
    "chemical_effect_current": "conduction_tester", "chemical-eq-and-reac": "reaction", "coal_petroleum": "coal",
    "diffusion": "diffusion_drop", "electroletic_cells": "galvanic", "electrolysis": "electrodes",
    "extraction_of_metals": "crucible", "fire_and_flame": "candle", "flame_test": "flame_test",
    "materials": "metal_bar", "mole": "balance", "morvane_distillation": "chromatography",
    "periodic_table": "periodic_grid", "precipitate_reactions": "precipitate", "separation_of_substances": "sieve",
    "seperation": "filter_funnel", "sorting_of_materials": "material_blocks", "states_of_matter": "water_states",
    "structure_of_atom": "bohr_atom", "titration": "burette",
    # physics
    "archimedes": "floating_block", "bell_jar": "bell_jar", "bending_of_light": "bent_straw",
    "centripetal_force": "whirl", "current-electricity": "vi_graph", "electric_ckt": "bulb_circuit",
    "electric_current": "electrons_in_wire", "door": "door", "earthquake": "earth_layers", "elasticity": "spring", "eye": "eye",
    "forces": "push_pull", "friction": "rough_block", "fun_with_magnets": "bar_magnet",
    "hydraulic_lift": "piston_lift", "inclined_plane": "ramp", "laws_of_motion": "rocket",
    "light_and_shadows": "lamp_shadow", "light_tk604": "flat_reflection", "lightning": "lightning",
    "manometer": "u_tube", "measuring_tools": "ruler", "momentum": "two_cars", "pendulum": "pendulum",
    "potential-divider": "circuit", "prism": "prism", "radioactivity": "radiation", "reflection_of_sound": "echo",
    "seasons": "seasons", "see_saw": "see_saw", "solar_system": "planets", "sound": "sound_bell",
    "static_kinetic_friction": "spring_balance_pull", "surface_tension_viscocity": "drop",
    "terminal_velocity": "parachute", "time_speed_distance": "speedometer", "tk358_vectors": "parallelogram",
    "vector": "boat",
}
# Otherwise a module's picture by a word of its bundle's name (the first that matches).
WORDS = [("coordination", "brain"), ("heredity", "seeds"), ("life", "kidney"), ("reflex", "brain"),
         ("bacteria", "microbe"), ("nitrogen", "microbe"), ("kinetics", "clock"), ("heating", "flame"),
         ("physical", "test_tube"), ("changes", "beaker"), ("motor", "motor"), ("electric", "bulb"),
         ("emi", "coil"), ("magnetic", "magnet"), ("lens", "lens"), ("mirror", "mirror"), ("latent", "thermometer"),
         ("gas", "gas"), ("heat", "thermometer"), ("diver", "diver"), ("work", "car")]


def chosen_motif(bundle):
    """The motif a bundle's own row or a word of its name calls for; None when nothing does."""
    if bundle in BUNDLE_MOTIF:
        return BUNDLE_MOTIF[bundle]
    for word, motif in WORDS:
        if word in bundle:
            return motif
    return None


def motif_of(bundle, subject):
    """The motif a module's pictures show: the one chosen for its bundle, else its subject's."""
    return chosen_motif(bundle) or SUBJECT_MOTIF.get(subject.lower(), "atom")


def _shade(colour, k):
    return tuple(max(0.0, min(1.0, c * k)) for c in colour[:3])


def icon_shapes(colour, motif):
    """What a catalogue icon paints: a rounded tile of the subject's or module's colour, the motif
    inside its margin."""
    return [("rect", 0.02, 0.02, 0.98, 0.98, 0.16, _shade(colour, 1.0))] + [_inset(s, 0.12) for s in MOTIFS[motif]()]


def icon(colour, motif, size=64):
    """A catalogue icon: the motif on a rounded tile of the subject's or module's colour."""
    return draw(size, size, icon_shapes(colour, motif), background=None, samples=4)


def banner_background(colour):
    return (_shade(colour, 1.05), _shade(colour, 0.7))


def banner(colour, motif, width=320, height=180):
    """A module's picture: the motif large on a shade of its colour."""
    return draw(width, height, [_inset(s, 0.08) for s in MOTIFS[motif]()], background=banner_background(colour),
                samples=2)


def _inset(shape, margin):
    """A shape drawn into the square shrunk by `margin` on each side."""
    return _fit(shape, 1 - 2 * margin, margin, margin)


def _fit(shape, k, ox, oy):
    """A shape scaled by `k` and moved so the unit square's corner lands on (ox, oy)."""
    def p(x, y):
        return (ox + x * k, oy + y * k)
    kind = shape[0]
    if kind == "circle":
        _, cx, cy, r, c = shape
        return ("circle", *p(cx, cy), r * k, c)
    if kind == "ring":
        _, cx, cy, r, w, c = shape
        return ("ring", *p(cx, cy), r * k, w * k, c)
    if kind == "poly":
        return ("poly", [p(*q) for q in shape[1]], shape[2])
    if kind == "line":
        return ("line", [p(*q) for q in shape[1]], shape[2] * k, shape[3])
    _, x0, y0, x1, y1, corner, c = shape
    return ("rect", *p(x0, y0), *p(x1, y1), corner * k, c)


def play_face(size=64, colour=(0.2, 0.4, 0.85)):
    """A play button's face: a white triangle on a round button."""
    return draw(size, size, [("circle", 0.5, 0.5, 0.46, colour), ("poly", [(0.38, 0.28), (0.74, 0.5), (0.38, 0.72)], WHITE)])


def pause_face(size=64, colour=(0.2, 0.4, 0.85)):
    """A pause button's face: two white bars on a round button."""
    return draw(size, size, [("circle", 0.5, 0.5, 0.46, colour), ("rect", 0.32, 0.28, 0.44, 0.72, 0.02, WHITE),
                             ("rect", 0.56, 0.28, 0.68, 0.72, 0.02, WHITE)])


def pointer_arrow(size=64):
    """A white arrow pointing right, tinted and turned by the screen element that shows it."""
    return draw(size, size, _arrow((0.08, 0.5), (0.92, 0.5), 0.14, WHITE, head=0.22))


def tick_face(size=64, colour=(0.22, 0.62, 0.3)):
    """A right answer's mark: a white tick on a green disc."""
    return draw(size, size, [("circle", 0.5, 0.5, 0.46, colour),
                             ("line", [(0.28, 0.52), (0.44, 0.68), (0.74, 0.34)], 0.1, WHITE)])


def cross_face(size=64, colour=(0.8, 0.22, 0.2)):
    """A wrong answer's mark: a white cross on a red disc."""
    return draw(size, size, [("circle", 0.5, 0.5, 0.46, colour), ("line", [(0.32, 0.32), (0.68, 0.68)], 0.1, WHITE),
                             ("line", [(0.68, 0.32), (0.32, 0.68)], 0.1, WHITE)])


def _speaker(colour):
    return [("circle", 0.5, 0.5, 0.46, colour), ("rect", 0.2, 0.4, 0.34, 0.6, 0.02, WHITE),
            ("poly", [(0.3, 0.4), (0.5, 0.24), (0.5, 0.76), (0.3, 0.6)], WHITE)]


def sound_on_face(size=64, colour=(0.2, 0.4, 0.85)):
    """A sound button's face for the press that gives sound: a white speaker sending out its waves."""
    return draw(size, size, _speaker(colour) + [("line", [(0.6, 0.4), (0.64, 0.5), (0.6, 0.6)], 0.05, WHITE),
                                                 ("line", [(0.68, 0.3), (0.76, 0.5), (0.68, 0.7)], 0.05, WHITE)])


def sound_off_face(size=64, colour=(0.2, 0.4, 0.85)):
    """A sound button's face for the press that takes the sound away: the speaker struck through."""
    return draw(size, size, _speaker(colour) + [("line", [(0.58, 0.38), (0.78, 0.62)], 0.06, WHITE),
                                                 ("line", [(0.78, 0.38), (0.58, 0.62)], 0.06, WHITE)])


def dial_face(size=96, colour=(0.62, 0.64, 0.7)):
    """A meter's rotary switch: a grey knob with a yellow pointer from its centre to the top."""
    return draw(size, size, [("circle", 0.5, 0.5, 0.47, (0.3, 0.31, 0.35)), ("circle", 0.5, 0.5, 0.42, colour),
                             ("line", [(0.5, 0.5), (0.5, 0.12)], 0.1, YELLOW)])


def seed_face(wrinkled, colour, size=64):
    """A pea seed as the heredity lab shows it: round and smooth with a shine, or wrinkled (a bumpy
    outline with creases), in the seed's colour."""
    dark = _shade(colour, 0.6)
    if not wrinkled:
        return draw(size, size, [("circle", 0.5, 0.52, 0.4, dark), ("circle", 0.49, 0.5, 0.37, colour),
                                 ("circle", 0.38, 0.38, 0.08, (1, 1, 1, 0.7))])
    outline = []
    for k in range(48):
        a = 2 * math.pi * k / 48
        r = 0.35 + 0.022 * math.cos(6 * a + 0.7) + 0.016 * math.sin(11 * a) + 0.02 * math.cos(2 * a)
        outline.append((0.5 + r * math.cos(a), 0.52 + r * 0.92 * math.sin(a)))
    creases = [("line", [(0.3, 0.42), (0.42, 0.5), (0.36, 0.64)], 0.035, dark),
               ("line", [(0.56, 0.3), (0.52, 0.46), (0.66, 0.56)], 0.035, dark),
               ("line", [(0.48, 0.66), (0.6, 0.72)], 0.035, dark)]
    return draw(size, size, [("poly", [(x + 0.015, y + 0.02) for x, y in outline], dark), ("poly", outline, colour)] + creases)


def _smooth(points, steps=8):
    """The points of a Catmull-Rom curve through `points` (the ends held)."""
    pts = [points[0]] + list(points) + [points[-1]]
    out = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for k in range(steps):
            t = k / steps
            out.append(tuple(0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t * t
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t * t * t) for j in range(2)))
    out.append(points[-1])
    return out


# Stress against strain, both as fractions of the graph's axes, from the origin to the break: the
# elastic line, the yield, the hardening to the greatest stress, the neck; rubber's long S and
# glass's straight line to a brittle break.
STRESS_STRAIN = {
    "Iron": ((0.55, 0.3, 0.2), [(0, 0), (0.1, 0.5), (0.14, 0.52), (0.3, 0.62), (0.55, 0.68), (0.72, 0.6)]),
    "Steel": ((0.2, 0.4, 0.85), [(0, 0), (0.08, 0.7), (0.11, 0.66), (0.25, 0.78), (0.45, 0.86), (0.6, 0.76)]),
    "Copper": ((0.8, 0.45, 0.2), [(0, 0), (0.05, 0.3), (0.2, 0.42), (0.5, 0.52), (0.78, 0.55), (0.92, 0.46)]),
    "Nickel": ((0.35, 0.6, 0.55), [(0, 0), (0.09, 0.58), (0.2, 0.66), (0.42, 0.74), (0.62, 0.66)]),
    "Aluminium": ((0.55, 0.55, 0.65), [(0, 0), (0.07, 0.32), (0.2, 0.42), (0.45, 0.48), (0.66, 0.4)]),
    "Rubber": ((0.25, 0.25, 0.25), [(0, 0), (0.12, 0.14), (0.35, 0.2), (0.62, 0.27), (0.82, 0.45), (0.95, 0.78)]),
    "Glass": ((0.3, 0.65, 0.8), [(0, 0), (0.14, 0.8)]),
}


def stress_strain_graph(material, width=300, height=200):
    """The stress-strain curve of a specimen as the testing machine's panel shows it: arrowed axes
    (the panel names them) on a light card, a grid, the curve, a dot at its greatest stress and a cross at the
    break. Coordinates: the picture is `height` tall, x runs from -0.25 to 1.25 across its width."""
    colour, points = STRESS_STRAIN[material]
    x0, y0, sx, sy = -0.12, 0.9, 1.27, 0.72

    def at(strain, stress):
        return (x0 + strain * sx, y0 - stress * sy)

    shapes = []
    grid = (0.82, 0.84, 0.88)
    for k in range(1, 5):
        shapes.append(("line", [at(k / 5, 0), at(k / 5, 1)], 0.006, grid))
        shapes.append(("line", [at(0, k / 5), at(1, k / 5)], 0.006, grid))
    ox, oy = at(0, 0)
    shapes += [("line", [(ox, oy), (1.2, oy)], 0.014, INK), ("poly", [(1.22, oy), (1.17, oy - 0.025), (1.17, oy + 0.025)], INK),
               ("line", [(ox, oy), (ox, 0.1)], 0.014, INK), ("poly", [(ox, 0.08), (ox - 0.025, 0.13), (ox + 0.025, 0.13)], INK)]
    curve = [at(*p) for p in (_smooth(points) if len(points) > 2 else points)]
    # One shape a segment: each is painted only over its own small extent.
    shapes += [("line", [curve[i], curve[i + 1]], 0.022, colour) for i in range(len(curve) - 1)]
    top = max(points, key=lambda p: p[1])
    tx, ty = at(*top)
    shapes.append(("circle", tx, ty, 0.018, INK))
    bx, by = curve[-1]
    d = 0.03
    shapes += [("line", [(bx - d, by - d), (bx + d, by + d)], 0.014, RED), ("line", [(bx + d, by - d), (bx - d, by + d)], 0.014, RED)]
    return draw(width, height, shapes, background=(0.98, 0.98, 0.96))


# The pointer's pictures, each with its hot spot at the top-left corner: the point of the arrow, the
# tip of the hand's finger, the middle of the magnifier's glass towards that corner. Each is light with
# a dark edge, so it shows on a dark bench and on a light panel alike.
def _edged(shapes, edge=0.05):
    """`shapes` in white over the same shapes widened by `edge` in ink."""
    out = []
    for shape in shapes:
        kind = shape[0]
        if kind == "rect":
            _, x0, y0, x1, y1, corner, _c = shape
            out.append(("rect", x0 - edge, y0 - edge, x1 + edge, y1 + edge, corner + edge, INK))
        elif kind == "line":
            out.append(("line", shape[1], shape[2] + 2 * edge, INK))
        elif kind == "circle":
            out.append(("circle", shape[1], shape[2], shape[3] + edge, INK))
    return out + list(shapes)


def arrow_cursor(size=32):
    """The pointer's arrow: white with an ink edge, its point at the top-left corner."""
    outline = [(0.03, 0.02), (0.03, 0.8), (0.22, 0.62), (0.36, 0.94), (0.5, 0.88), (0.36, 0.57), (0.62, 0.57)]
    return draw(size, size, [("poly", outline, WHITE), ("line", outline + [outline[0]], 0.06, INK)])


def hand_cursor(size=32):
    """A pointing hand: the index finger up, its tip at the top-left corner, the other fingers
    curled beside it and the thumb along the palm's right."""
    hand = [("rect", 0.05, 0.04, 0.25, 0.62, 0.1, WHITE),
            ("rect", 0.25, 0.36, 0.43, 0.62, 0.09, WHITE), ("rect", 0.43, 0.4, 0.61, 0.64, 0.09, WHITE),
            ("rect", 0.61, 0.45, 0.78, 0.66, 0.08, WHITE), ("rect", 0.05, 0.5, 0.78, 0.95, 0.14, WHITE),
            ("line", [(0.7, 0.78), (0.92, 0.54)], 0.16, WHITE)]
    creases = [("line", [(0.25, 0.42), (0.25, 0.58)], 0.03, INK), ("line", [(0.43, 0.46), (0.43, 0.6)], 0.03, INK),
               ("line", [(0.61, 0.5), (0.61, 0.62)], 0.03, INK)]
    return draw(size, size, _edged(hand) + creases)


def magnifier_cursor(size=32):
    """A magnifying glass: the round glass at the top-left corner, the handle towards the bottom
    right."""
    return draw(size, size, _edged([("line", [(0.6, 0.6), (0.9, 0.9)], 0.16, (0.45, 0.3, 0.18))]) +
                [("circle", 0.36, 0.36, 0.33, INK), ("circle", 0.36, 0.36, 0.27, (0.8, 0.92, 1.0)),
                 ("ring", 0.36, 0.36, 0.27, 0.05, WHITE), ("circle", 0.27, 0.27, 0.07, (1, 1, 1, 0.8))])


# The pointer's pictures the app carries in its own resources, by the paths the labs load them at.
CURSORS = {"Textures/MagnifyingGlass.png": magnifier_cursor, "Textures/default.png": arrow_cursor}


HEART_RED = (0.78, 0.12, 0.16)
SKIN = (0.93, 0.74, 0.6)


def heart_shape(k, colour=HEART_RED):
    """A heart `k` of the picture wide (two lobes and a point), as shapes."""
    r = 0.16 * k
    return [("circle", 0.5 - r * 0.95, 0.42, r, colour), ("circle", 0.5 + r * 0.95, 0.42, r, colour),
            ("poly", [(0.5 - r * 1.93, 0.46), (0.5 + r * 1.93, 0.46), (0.5, 0.42 + r * 3.2)], colour)]


def heart_beat_frame(n, size=128):
    """Frame `n` of six of a heartbeat: the heart squeezes in (1 to 3) and fills out again."""
    k = (1.0, 0.92, 0.84, 0.8, 0.88, 0.96)[n]
    return draw(size, size, heart_shape(k))


def _figure(x, y, h, colour=(0.2, 0.3, 0.55), arms=None, legs=None):
    """A person drawn in lines `h` tall standing with the feet at (x, y)."""
    head = ("circle", x, y - h * 0.86, h * 0.12, SKIN)
    body = ("line", [(x, y - h * 0.74), (x, y - h * 0.38)], h * 0.12, colour)
    arms = arms or [[(x - h * 0.22, y - h * 0.45), (x, y - h * 0.68), (x + h * 0.22, y - h * 0.45)]]
    legs = legs or [[(x - h * 0.14, y), (x, y - h * 0.38), (x + h * 0.14, y)]]
    return [body] + [("line", a, h * 0.06, colour) for a in arms] + [("line", l, h * 0.08, (0.2, 0.2, 0.25))
                                                                     for l in legs] + [head]


def person_picture(who, width=300, height=240):
    """The heartbeat quiz's person cards: a cyclist, a child, a woman watching television, a heart
    patient in bed and an old man with a stick."""
    sky = ((0.86, 0.93, 1.0), (0.97, 0.98, 1.0))
    if who == "cyclist":
        shapes = [("ring", 0.22, 0.75, 0.13, 0.03, (0.2, 0.2, 0.25)), ("ring", 0.78, 0.75, 0.13, 0.03, (0.2, 0.2, 0.25)),
                  ("line", [(0.22, 0.75), (0.42, 0.55), (0.66, 0.55), (0.78, 0.75)], 0.03, (0.8, 0.2, 0.2)),
                  ("line", [(0.42, 0.55), (0.5, 0.75), (0.66, 0.55)], 0.03, (0.8, 0.2, 0.2))]
        shapes += [("line", [(0.44, 0.5), (0.6, 0.28)], 0.07, (0.9, 0.5, 0.1)), ("circle", 0.64, 0.2, 0.07, SKIN),
                   ("line", [(0.6, 0.3), (0.7, 0.52)], 0.035, (0.9, 0.5, 0.1)),
                   ("line", [(0.44, 0.5), (0.52, 0.62), (0.5, 0.75)], 0.04, (0.2, 0.2, 0.25))]
    elif who == "kid":
        shapes = _figure(0.5, 0.9, 0.5, (0.2, 0.6, 0.3)) + [("circle", 0.74, 0.78, 0.08, (0.95, 0.55, 0.15))]
    elif who == "womanTV":
        shapes = [("rect", 0.06, 0.25, 0.4, 0.55, 0.02, (0.15, 0.15, 0.2)), ("rect", 0.09, 0.28, 0.37, 0.52, 0.01,
                                                                          (0.4, 0.7, 0.95)),
                  ("rect", 0.5, 0.55, 0.95, 0.75, 0.04, (0.55, 0.35, 0.6)), ("rect", 0.5, 0.4, 0.58, 0.75, 0.03,
                                                                             (0.55, 0.35, 0.6))]
        shapes += [("line", [(0.7, 0.34), (0.72, 0.58)], 0.07, (0.85, 0.3, 0.45)), ("circle", 0.7, 0.26, 0.06, SKIN),
                   ("poly", [(0.64, 0.24), (0.76, 0.24), (0.78, 0.4), (0.62, 0.4)], (0.35, 0.2, 0.1)),
                   ("circle", 0.7, 0.26, 0.055, SKIN),
                   ("line", [(0.72, 0.58), (0.86, 0.6), (0.88, 0.8)], 0.05, (0.2, 0.2, 0.3))]
    elif who == "heartPatient":
        shapes = [("rect", 0.08, 0.55, 0.92, 0.7, 0.02, (0.85, 0.87, 0.92)), ("rect", 0.08, 0.45, 0.12, 0.85, 0.01,
                                                                          (0.5, 0.5, 0.55)),
                  ("rect", 0.88, 0.5, 0.92, 0.85, 0.01, (0.5, 0.5, 0.55)), ("circle", 0.2, 0.48, 0.07, SKIN),
                  ("rect", 0.28, 0.45, 0.86, 0.58, 0.03, (0.5, 0.7, 0.9))]
        shapes += heart_shape(0.35)[:0] + [("line", [(0.3, 0.2), (0.42, 0.2), (0.46, 0.1), (0.52, 0.3), (0.56, 0.2),
                                                     (0.7, 0.2)], 0.02, (0.1, 0.65, 0.3))]
    else:  # the old man
        shapes = _figure(0.45, 0.92, 0.72, (0.45, 0.4, 0.35),
                         arms=[[(0.45, 0.44), (0.6, 0.6)], [(0.45, 0.44), (0.34, 0.62)]]) + \
            [("line", [(0.62, 0.58), (0.66, 0.92)], 0.025, (0.45, 0.28, 0.12)), ("circle", 0.45, 0.26, 0.09,
                                                                                  (0.9, 0.9, 0.9)),
             ("circle", 0.45, 0.29, 0.085, SKIN)]
    return draw(width, height, shapes, background=sky)


def blood_picture(width=480, height=320):
    """Blood under a microscope: red cells (discs with a pale middle), a white cell with its purple
    nucleus, platelets and the yellow plasma around them."""
    red, pale, white, nucleus, platelet = (0.8, 0.12, 0.15), (0.9, 0.35, 0.35), (0.95, 0.93, 0.98), (0.5, 0.3, 0.65), \
        (0.75, 0.55, 0.75)
    shapes = []
    for cx, cy in ((-0.1, 0.25), (0.05, 0.6), (-0.05, 0.88), (0.35, 0.2), (0.3, 0.78)):
        shapes += [("circle", cx, cy, 0.11, red), ("circle", cx, cy, 0.045, pale)]
    shapes += [("circle", 0.72, 0.42, 0.16, white), ("circle", 0.68, 0.4, 0.07, nucleus),
               ("circle", 0.77, 0.46, 0.06, nucleus)]
    shapes += [("circle", x, y, 0.025, platelet) for x, y in ((1.0, 0.78), (1.06, 0.84), (0.96, 0.88), (1.1, 0.74))]
    return draw(width, height, shapes, background=(1.0, 0.92, 0.6))

def plant_parts_picture(width=480, height=360):
    """A flowering plant in its soil: roots, stem, two leaves, a flower and a fruit."""
    green, leaf, soil, root = (0.2, 0.55, 0.2), (0.3, 0.68, 0.25), (0.55, 0.38, 0.22), (0.85, 0.75, 0.55)
    return draw(width, height, [
        ("rect", -0.2, 0.78, 1.2, 1.0, 0.0, soil),
        ("line", [(0.5, 0.78), (0.44, 0.88), (0.36, 0.96)], 0.025, root),
        ("line", [(0.5, 0.78), (0.56, 0.9), (0.64, 0.97)], 0.025, root),
        ("line", [(0.5, 0.78), (0.5, 0.98)], 0.025, root),
        ("line", [(0.5, 0.8), (0.5, 0.16)], 0.04, green),
        ("poly", [(0.5, 0.5), (0.36, 0.38), (0.18, 0.42), (0.32, 0.52)], leaf),
        ("poly", [(0.5, 0.62), (0.64, 0.54), (0.82, 0.58), (0.68, 0.68)], leaf),
        ("line", [(0.5, 0.36), (0.66, 0.4), (0.72, 0.46)], 0.02, green),
        ("circle", 0.72, 0.5, 0.05, (0.85, 0.2, 0.15)),
        ("circle", 0.44, 0.12, 0.05, (0.95, 0.8, 0.2)), ("circle", 0.56, 0.12, 0.05, (0.95, 0.8, 0.2)),
        ("circle", 0.5, 0.06, 0.05, (0.95, 0.8, 0.2)), ("circle", 0.5, 0.18, 0.05, (0.95, 0.8, 0.2)),
        ("circle", 0.5, 0.12, 0.035, (0.9, 0.45, 0.1))], background=((0.86, 0.93, 1.0), (0.97, 0.98, 1.0)))

HOOF, BONE, BONE_DARK, TOOTH = (0.32, 0.24, 0.18), (0.93, 0.9, 0.8), (0.55, 0.5, 0.42), (1.0, 1.0, 0.96)


def horse_foot(option, size=96):
    """A horse ancestor's foot, from the leg down to the toes on the ground: four toes, three with the
    middle one larger, three with the side ones small and raised, one hoof, or two toes."""
    leg = [("line", [(0.5, 0.04), (0.5, 0.6)], 0.12, BONE_DARK), ("line", [(0.5, 0.06), (0.5, 0.6)], 0.08, BONE)]
    toes = {1: [(0.2, 0.07), (0.4, 0.08), (0.6, 0.08), (0.8, 0.07)],
            2: [(0.28, 0.07), (0.5, 0.11), (0.72, 0.07)],
            3: [(0.33, 0.05), (0.5, 0.12), (0.67, 0.05)],
            4: [(0.5, 0.17)],
            5: [(0.38, 0.09), (0.62, 0.09)]}[option]
    shapes = list(leg)
    for x, w in toes:
        # The small side toes of the third foot hang above the ground.
        foot_y = 0.82 if (option == 3 and x != 0.5) else 0.9
        shapes += [("line", [(0.5, 0.58), (x, foot_y - w * 0.5)], w * 0.9, BONE),
                   ("rect", x - w, foot_y - w * 0.7, x + w, foot_y, w * 0.5, HOOF)]
    shapes.append(("line", [(0.05, 0.92), (0.95, 0.92)], 0.02, (0.45, 0.6, 0.3)))
    return draw(size, size, shapes)


def horse_skull(option, size=96):
    """A horse ancestor's skull seen from the side, nose to the right: small with a short face, a
    longer face, a long face with high teeth, a long skull with grinding teeth, or round."""
    length, height, tall_teeth, grinders = {1: (0.55, 0.32, 0.04, 3), 2: (0.68, 0.3, 0.05, 4),
                                            3: (0.8, 0.28, 0.09, 4), 4: (0.9, 0.3, 0.08, 6),
                                            5: (0.5, 0.45, 0.04, 3)}[option]
    x0, y0 = 0.5 - length / 2, 0.5 - height / 2
    if option == 5:
        head = [("circle", 0.45, 0.46, 0.24, BONE_DARK), ("circle", 0.45, 0.46, 0.22, BONE),
                ("circle", 0.62, 0.58, 0.12, BONE)]
    else:
        # The braincase behind, the face narrowing to the nose in front.
        outline = [(x0, y0 + height * 0.2), (x0 + length * 0.35, y0), (x0 + length, y0 + height * 0.55),
                   (x0 + length, y0 + height), (x0, y0 + height)]
        head = [("poly", [(x + 0.01, y + 0.015) for x, y in outline], BONE_DARK), ("poly", outline, BONE)]
    eye_x = 0.38 if option == 5 else x0 + length * 0.3
    eye_y = 0.4 if option == 5 else y0 + height * 0.35
    shapes = head + [("circle", eye_x, eye_y, 0.05, BONE_DARK)]
    jaw = 0.7 if option == 5 else y0 + height
    left = 0.33 if option == 5 else x0 + length * 0.3
    right = 0.7 if option == 5 else x0 + length * 0.95
    step = (right - left) / grinders
    for k in range(grinders):
        a, b = left + k * step, left + (k + 1) * step
        shapes += [("rect", a, jaw - 0.01, b, jaw + tall_teeth + 0.012, 0.006, BONE_DARK),
                   ("rect", a + 0.008, jaw - 0.005, b - 0.008, jaw + tall_teeth, 0.005, TOOTH)]
    return draw(size, size, shapes)


SEED_COLOURS = {"Yellow": (0.97, 0.84, 0.28), "Green": (0.36, 0.62, 0.22)}

# Pictures scenes name by file name, drawn for any lab that names them.
NAMED = {"play.png": play_face, "pause.png": pause_face, "arrowRight.png": pointer_arrow, "right.png": tick_face, "wrong.png": cross_face,
         "dial.png": dial_face}
NAMED.update({"%s%sSeed.png" % (shape, c): (lambda w=shape == "Wrinkled", col=col: seed_face(w, col))
              for shape in ("Round", "Wrinkled") for c, col in SEED_COLOURS.items()})
NAMED.update({m + "Graph.png": (lambda m=m: stress_strain_graph(m)) for m in STRESS_STRAIN})
NAMED.update({"soundOn.png": sound_on_face, "soundOff.png": sound_off_face})
NAMED.update({"heartBeat%d.png" % n: (lambda n=n: heart_beat_frame(n)) for n in range(6)})
NAMED.update({who + "Card.png": (lambda who=who: person_picture(who))
              for who in ("cyclist", "kid", "womanTV", "heartPatient", "oldMan")})
NAMED.update({"bloodCells.png": blood_picture, "plantParts.png": plant_parts_picture})
NAMED.update({"horse%s%d.png" % (part, k): (lambda f=f, k=k: f(k))
              for part, f in (("Foot", horse_foot), ("Skull", horse_skull)) for k in range(1, 6)})
NAMED.update({"MagnifyingGlassCursor.png": magnifier_cursor, "HandCursor.png": hand_cursor,
              "DefaultCursor.png": arrow_cursor})


def named_pictures(data):
    """The pictures a scene's data names ({"asset": ".../play.png"}) that are drawn here: path -> PNG."""
    from scenes.core import asset_names
    out = {}
    for a in asset_names(data):
        parts = a.split("/")
        safe = not a.startswith("/") and "\\" not in a and all(p not in ("", ".", "..") for p in parts)
        if safe and parts[-1] in NAMED:
            out[a] = NAMED[parts[-1]]()
    return out


def contact_sheet(entries, columns=4, gap=8):
    """Rows of RGBA bytes showing each (colour, motif) as the student meets it: the icon at 64 pixels,
    at the 120 of the lab list, and the module's picture 120 tall, on a light grey page."""
    cell_w, cell_h = 64 + 120 + 214 + 4 * gap, 120 + 2 * gap
    rows_n = (len(entries) + columns - 1) // columns
    width, height = columns * cell_w, max(1, rows_n) * cell_h
    page = [[235, 235, 235, 255] * width for _ in range(height)]

    def paste(pixels, x, y):
        for j, row in enumerate(pixels):
            out = page[y + j]
            for i in range(len(row) // 4):
                r, g, b, a = row[4 * i:4 * i + 4]
                k = 4 * (x + i)
                for c, v in enumerate((r, g, b)):
                    out[k + c] = (v * a + out[k + c] * (255 - a)) // 255
    for n, (colour, motif) in enumerate(entries):
        x, y = (n % columns) * cell_w + gap, (n // columns) * cell_h + gap
        paste(paint(64, 64, icon_shapes(colour, motif)), x, y + 28)
        paste(paint(120, 120, icon_shapes(colour, motif)), x + 64 + gap, y)
        paste(paint(214, 120, [_inset(s, 0.08) for s in MOTIFS[motif]()], banner_background(colour), 2),
              x + 184 + 2 * gap, y)
    return width, height, page


if __name__ == "__main__":
    # Draws every motif into a folder, for a look at them; with --sheet, a contact sheet for each subject of
    # the labs in this tree, each lab's icon and picture as the student meets them.
    args = [a for a in sys.argv[1:] if a != "--sheet"]
    out = args[0] if args else "."
    os.makedirs(out, exist_ok=True)
    if "--sheet" not in sys.argv:
        for name in MOTIFS:
            with open(os.path.join(out, name + ".png"), "wb") as f:
                f.write(icon((0.3, 0.5, 0.8), name, 128))
        sys.exit(0)
    import glob
    import json
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    by_subject = {}
    for p in sorted(glob.glob(os.path.join(root, "experiments", "*", "*", "module.json"))):
        with open(p, encoding="utf-8") as f:
            m = json.load(f)
        if m.get("bundle"):
            by_subject.setdefault(m["subject"].lower(), []).append((m["colour"], motif_of(m["bundle"], m["subject"])))
    for subject, entries in by_subject.items():
        w, h, page = contact_sheet(entries)
        with open(os.path.join(out, subject + ".png"), "wb") as f:
            f.write(png(w, h, page))
