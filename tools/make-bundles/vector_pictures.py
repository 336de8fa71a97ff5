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
    return png(width, height, rows)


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


MOTIFS = {name: f for name, f in globals().items() if callable(f) and name in (
    "flask", "test_tube", "beaker", "flame", "thermometer", "magnet", "coil", "motor", "bulb", "lens", "mirror",
    "car", "diver", "brain", "kidney", "seeds", "microbe", "leaf", "atom", "gas", "clock")}
SUBJECT_MOTIF = {"physics": "atom", "chemistry": "flask", "biology": "leaf"}
# A module's picture by a word of its bundle's name (the first that matches); otherwise its subject's.
WORDS = [("coordination", "brain"), ("heredity", "seeds"), ("life", "kidney"), ("reflex", "brain"),
         ("bacteria", "microbe"), ("nitrogen", "microbe"), ("kinetics", "clock"), ("heating", "flame"),
         ("physical", "test_tube"), ("changes", "beaker"), ("motor", "motor"), ("electric", "bulb"),
         ("emi", "coil"), ("magnetic", "magnet"), ("lens", "lens"), ("mirror", "mirror"), ("latent", "thermometer"),
         ("gas", "gas"), ("heat", "thermometer"), ("diver", "diver"), ("work", "car")]


def motif_of(bundle, subject):
    """The motif a module's pictures show: the one its bundle's name calls for, else its subject's."""
    for word, motif in WORDS:
        if word in bundle:
            return motif
    return SUBJECT_MOTIF.get(subject.lower(), "atom")


def _shade(colour, k):
    return tuple(max(0.0, min(1.0, c * k)) for c in colour[:3])


def icon(colour, motif, size=64):
    """A catalogue icon: the motif on a rounded tile of the subject's or module's colour."""
    shapes = [("rect", 0.02, 0.02, 0.98, 0.98, 0.16, _shade(colour, 1.0))] + \
        [_inset(s, 0.12) for s in MOTIFS[motif]()]
    return draw(size, size, shapes, background=None, samples=4)


def banner(colour, motif, width=320, height=180):
    """A module's picture: the motif large on a shade of its colour."""
    return draw(width, height, [_inset(s, 0.08) for s in MOTIFS[motif]()],
                background=(_shade(colour, 1.05), _shade(colour, 0.7)), samples=2)


def _inset(shape, margin):
    """A shape drawn into the square shrunk by `margin` on each side."""
    k = 1 - 2 * margin

    def p(x, y):
        return (margin + x * k, margin + y * k)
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

SEED_COLOURS = {"Yellow": (0.97, 0.84, 0.28), "Green": (0.36, 0.62, 0.22)}

# Pictures scenes name by file name, drawn for any lab that names them.
NAMED = {"play.png": play_face, "pause.png": pause_face, "right.png": tick_face, "wrong.png": cross_face,
         "dial.png": dial_face}
NAMED.update({"%s%sSeed.png" % (shape, c): (lambda w=shape == "Wrinkled", col=col: seed_face(w, col))
              for shape in ("Round", "Wrinkled") for c, col in SEED_COLOURS.items()})
NAMED.update({m + "Graph.png": (lambda m=m: stress_strain_graph(m)) for m in STRESS_STRAIN})
NAMED.update({"soundOn.png": sound_on_face, "soundOff.png": sound_off_face})
NAMED.update({"heartBeat%d.png" % n: (lambda n=n: heart_beat_frame(n)) for n in range(6)})
NAMED.update({who + "Card.png": (lambda who=who: person_picture(who))
              for who in ("cyclist", "kid", "womanTV", "heartPatient", "oldMan")})
NAMED.update({"bloodCells.png": blood_picture, "plantParts.png": plant_parts_picture})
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


if __name__ == "__main__":
    # Draws every motif into a folder, for a look at them.
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(out, exist_ok=True)
    for name in MOTIFS:
        with open(os.path.join(out, name + ".png"), "wb") as f:
            f.write(icon((0.3, 0.5, 0.8), name, 128))
