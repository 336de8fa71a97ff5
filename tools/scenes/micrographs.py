"""Micrographs: the animal tissues' stained sections as a student sees them in a microscope's
eyepiece, each a list of shapes for `drawn_picture` on a unit square (the bright round field, then
the cells): the epithelia (`squamous`, `cuboidal`, `columnar` with its cilia or goblet cells,
`glandular`, `stratified`, `transitional`), the fluid connective tissues (`blood`, `lymph`) and the
connective tissue proper and bone (`areolar`, `fibrous`, `adipose`, `bone`); and single cells
reproducing, on a plain ground (`amoeba_dividing`, `yeast_budding`). Scattered cells are placed from
a seeded random sequence, so a picture is the same on every build."""
import math
import random

PURPLE, DEEP = (0.45, 0.2, 0.55), (0.3, 0.1, 0.4)  # a stained nucleus, the darkest stain
FIELD = (0.99, 0.93, 0.94)   # the bright field of the microscope round a stained section
# A living cell's colours: an amoeba's cytoplasm, its stained nucleus, a yeast cell.
AMOEBA, STAINED, YEAST = [0.62, 0.78, 0.92, 1], [0.42, 0.3, 0.6, 1], [0.92, 0.84, 0.6, 1]


def inside(x, y, r=0.44):
    return (x - 0.5) ** 2 + (y - 0.5) ** 2 <= r * r


def field(shapes, tint=FIELD):
    return [("circle", 0.5, 0.5, 0.48, tint)] + [s for s in shapes if s is not None]


def tiled(n, first, step, reach, cell):
    """Cells in offset rows filling the field: `cell(x, y)` gives each one's shapes."""
    out = []
    for row in range(n):
        for col in range(n):
            x, y = first + col * step + (step / 2 if row % 2 else 0), first + row * step
            if inside(x, y, reach):
                out += cell(x, y)
    return field(out)


def squamous():
    return tiled(7, 0.12, 0.13, 0.42, lambda x, y: [
        ("rect", x - 0.06, y - 0.055, x + 0.06, y + 0.055, 0.02, (0.93, 0.62, 0.72)), ("circle", x + 0.01, y, 0.022, PURPLE)])


def cuboidal():
    out = [("circle", 0.5, 0.5, 0.36, (0.92, 0.6, 0.7)), ("circle", 0.5, 0.5, 0.2, FIELD)]
    for k in range(16):
        a = 2 * math.pi * k / 16
        out += [("line", [(0.5 + 0.2 * math.cos(a), 0.5 + 0.2 * math.sin(a)),
                          (0.5 + 0.36 * math.cos(a), 0.5 + 0.36 * math.sin(a))], 0.006, (0.7, 0.35, 0.5)),
                ("circle", 0.5 + 0.28 * math.cos(a + 0.2), 0.5 + 0.28 * math.sin(a + 0.2), 0.03, PURPLE)]
    return field(out)


def columnar(cilia=False, goblets=False):
    out = [("rect", 0.08, 0.7, 0.92, 0.78, 0.0, (0.9, 0.7, 0.75))]  # the tissue under the cells
    for k in range(12):
        x = 0.1 + k * 0.068
        top = 0.3 if inside(x, 0.3) else 0.36
        out += [("rect", x, top, x + 0.062, 0.7, 0.01, (0.93, 0.6, 0.72)),
                ("circle", x + 0.031, 0.6, 0.02, PURPLE)]
        if goblets and k % 3 == 1:
            out.append(("circle", x + 0.031, top + 0.1, 0.028, (0.98, 0.95, 0.98)))
        if cilia:
            out += [("line", [(x + 0.01 + 0.014 * j, top), (x + 0.016 + 0.014 * j, top - 0.05)], 0.004, DEEP)
                    for j in range(4)]
    return field(out)


def glandular():
    out = [("circle", 0.5, 0.55, 0.32, (0.92, 0.6, 0.7)), ("rect", 0.44, 0.08, 0.56, 0.4, 0.0, FIELD),
           ("circle", 0.5, 0.55, 0.16, FIELD)]
    for k in range(14):
        a = 2 * math.pi * k / 14
        out.append(("circle", 0.5 + 0.24 * math.cos(a), 0.55 + 0.24 * math.sin(a), 0.028, PURPLE))
    out += [("circle", 0.47, 0.5, 0.03, (0.98, 0.85, 0.5)), ("circle", 0.54, 0.6, 0.025, (0.98, 0.85, 0.5)),
            ("circle", 0.5, 0.3, 0.02, (0.98, 0.85, 0.5))]
    return field(out)


def stratified():
    out = []
    for layer, (y, w, h) in enumerate([(0.72, 0.06, 0.1), (0.6, 0.08, 0.08), (0.49, 0.09, 0.07), (0.38, 0.12, 0.04),
                                       (0.3, 0.14, 0.025)]):
        for k in range(int(0.84 / w)):
            x = 0.1 + k * w + (w / 2 if layer % 2 else 0)
            if inside(x, y, 0.43):
                out += [("rect", x - w / 2 + 0.004, y - h / 2, x + w / 2 - 0.004, y + h / 2, 0.01,
                         (0.93, 0.6 + 0.06 * layer, 0.72)), ("circle", x, y, min(0.02, h / 3), PURPLE)]
    return field(out)


def transitional():
    out = []
    for layer, y in enumerate([0.7, 0.58, 0.46, 0.34]):
        for k in range(8 - layer):
            x = 0.18 + k * (0.64 / (7 - layer if layer < 7 else 1)) + 0.02 * layer
            if inside(x, y, 0.42):
                r = 0.045 + 0.012 * layer
                out += [("circle", x, y, r, (0.93, 0.62, 0.74)), ("circle", x, y, 0.018, PURPLE)]
    return field(out)


def floating(rnd, n, spread, reach, cell):
    """Cells scattered through a fluid: `cell(x, y)` gives each one's shapes."""
    out = []
    for _ in range(n):
        x, y = rnd.uniform(spread, 1 - spread), rnd.uniform(spread, 1 - spread)
        if inside(x, y, reach):
            out += cell(x, y)
    return out


def blood():
    rnd = random.Random(3)
    out = floating(rnd, 70, 0.08, 0.42, lambda x, y: [("circle", x, y, 0.035, (0.85, 0.2, 0.22)),
                                                     ("circle", x, y, 0.014, (0.93, 0.45, 0.45))])
    for x, y in [(0.35, 0.4), (0.62, 0.62), (0.58, 0.3)]:
        out += [("circle", x, y, 0.055, (0.88, 0.8, 0.92)), ("circle", x - 0.015, y, 0.022, PURPLE),
                ("circle", x + 0.018, y + 0.01, 0.02, PURPLE)]
    out += [("circle", rnd.uniform(0.2, 0.8), rnd.uniform(0.2, 0.8), 0.008, DEEP) for _ in range(12)]
    return field(out, (0.99, 0.95, 0.82))


def lymph():
    return field(floating(random.Random(5), 14, 0.15, 0.4, lambda x, y: [("circle", x, y, 0.04, (0.85, 0.82, 0.95)),
                                                                         ("circle", x, y, 0.03, PURPLE)]),
                 (0.99, 0.98, 0.88))


def areolar():
    rnd = random.Random(7)
    out = []
    for _ in range(14):
        y = rnd.uniform(0.15, 0.85)
        pts = [(0.1 + 0.1 * k, y + 0.04 * math.sin(k + y * 9)) for k in range(9)]
        pts = [p for p in pts if inside(*p, 0.43)]
        if len(pts) > 1:
            out.append(("line", pts, 0.012, (0.93, 0.55, 0.65)))
    for _ in range(10):
        y = rnd.uniform(0.2, 0.8)
        pts = [(0.2 + 0.08 * k, y + 0.08 * math.cos(k * 1.7 + y * 5)) for k in range(8)]
        pts = [p for p in pts if inside(*p, 0.43)]
        if len(pts) > 1:
            out.append(("line", pts, 0.004, (0.25, 0.15, 0.3)))
    for _ in range(9):
        x, y = rnd.uniform(0.2, 0.8), rnd.uniform(0.2, 0.8)
        out += [("line", [(x - 0.04, y - 0.01), (x + 0.04, y + 0.01)], 0.018, (0.7, 0.4, 0.6)),
                ("circle", x, y, 0.012, PURPLE)]
    return field(out)


def fibrous():
    out = []
    for k in range(9):
        y = 0.15 + k * 0.085
        pts = [(0.06 + 0.08 * j, y + 0.015 * math.sin(j * 1.3)) for j in range(12)]
        pts = [p for p in pts if inside(*p, 0.45)]
        if len(pts) > 1:
            out.append(("line", pts, 0.05, (0.92, 0.52, 0.62)))
            out += [("line", [(x - 0.02, y + 0.04), (x + 0.02, y + 0.04)], 0.01, PURPLE)
                    for x, _ in pts[1::3]]
    return field(out)


def adipose():
    return tiled(6, 0.14, 0.145, 0.41, lambda x, y: [
        ("circle", x, y, 0.072, (0.9, 0.55, 0.65)), ("circle", x, y, 0.064, (1, 0.98, 0.96)),
        ("circle", x + 0.058, y + 0.02, 0.012, PURPLE)])


def bone():
    out = []
    for cx, cy in [(0.35, 0.38), (0.66, 0.42), (0.48, 0.68)]:
        for r in (0.16, 0.125, 0.09, 0.055):
            out.append(("ring", cx, cy, r, 0.012, (0.75, 0.62, 0.55)))
        out.append(("circle", cx, cy, 0.025, (0.55, 0.3, 0.25)))
        for k in range(8):
            a = 2 * math.pi * k / 8
            out.append(("circle", cx + 0.105 * math.cos(a), cy + 0.105 * math.sin(a), 0.011, (0.35, 0.22, 0.3)))
    return field(out, (0.93, 0.87, 0.78))


def amoeba_dividing(stretch, split, cell=AMOEBA, nucleus=STAINED):
    """An amoeba as it divides by binary fission, on a plain ground: stretched by `stretch`, its two
    halves drawn apart by `split` (0 one cell, 1 two), their nuclei in them."""
    gap = 0.22 * split
    out = []
    for side in (-1, 1):
        cx = 0.5 + side * (0.12 * stretch - 0.12 + gap)
        out.append(("circle", cx, 0.5, 0.2 if split > 0.2 else 0.28, tuple(cell[:3])))
    out += [("rect", 0.5 - 0.12 * stretch, 0.38, 0.5 + 0.12 * stretch, 0.62, 0.1, tuple(cell[:3]))] if split < 0.9 else []
    for side in (-1, 1):
        nx = 0.5 + side * 0.17 * split * 1.6 if split > 0 else 0.5
        out.append(("circle", nx, 0.5, 0.06, tuple(nucleus[:3])))
    return out


def yeast_budding(bud, yeast=YEAST, nucleus=STAINED):
    """A yeast cell budding, on a plain ground: its bud grown by `bud` (0 none, 1 nearly the
    parent's size), the bud's own nucleus from half way."""
    out = [("circle", 0.4, 0.5, 0.22, tuple(yeast[:3])), ("circle", 0.4, 0.5, 0.05, tuple(nucleus[:3]))]
    if bud > 0:
        out.append(("circle", 0.4 + 0.2 + 0.12 * bud, 0.5, 0.04 + 0.14 * bud, tuple(yeast[:3])))
    if bud >= 0.55:
        out.append(("circle", 0.4 + 0.2 + 0.12 * bud, 0.5, 0.04, tuple(nucleus[:3])))
    return out
