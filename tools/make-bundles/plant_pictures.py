"""Pictures of the plant chapter's sorting games, from vector descriptions (vector_pictures.draw): each
plant with its roots below the soil (tap or fibrous), each plant's leaf with its veins (net or
parallel), and fifteen plants by habit (herbs, shrubs, trees, creepers, climbers). They are drawn in
full colour on a pale card, so the tint a game gives a picture (pink, yellow, green, red) shows
over the whole of it. A scene names them "textures/Plants/<Name>.png".
"""
import math



# vector_pictures names these pictures and lends its drawing; taken at each call, as it imports this file.
def draw(*args, **kw):
    import vector_pictures
    return vector_pictures.draw(*args, **kw)


def _smooth(points, steps=8):
    import vector_pictures
    return vector_pictures._smooth(points, steps)

CARD = ((0.93, 0.97, 1.0), (0.97, 0.98, 0.95))
SOIL = (0.62, 0.45, 0.28)
SKY = (0.93, 0.97, 1.0)
ROOT = (0.9, 0.82, 0.62)
ROOT_EDGE = (0.55, 0.42, 0.25)
BARK = (0.45, 0.3, 0.18)
LEAF = (0.3, 0.62, 0.25)
LEAF_DARK = (0.18, 0.45, 0.18)
LEAF_LIGHT = (0.5, 0.78, 0.35)
VEIN = (0.85, 0.95, 0.7)
STEM = (0.35, 0.6, 0.25)
SIZE = 256


def _card(shapes):
    # A long line is painted segment by segment, so each is tested only over its own small box.
    flat = []
    for sh in shapes:
        if sh[0] == "line" and len(sh[1]) > 2:
            flat += [("line", [a, b], sh[2], sh[3]) for a, b in zip(sh[1], sh[1][1:])]
        else:
            flat.append(sh)
    return draw(SIZE, SIZE, flat, background=CARD, samples=3)


def _ellipse(cx, cy, rx, ry, colour, turn=0.0, n=36):
    c, s = math.cos(turn), math.sin(turn)
    return ("poly", [(cx + rx * math.cos(t) * c - ry * math.sin(t) * s, cy + rx * math.cos(t) * s + ry * math.sin(t) * c)
                     for t in (2 * math.pi * i / n for i in range(n))], colour)


def _leaf_blade(x0, y0, x1, y1, width, colour, n=24):
    """A pointed leaf from (x0, y0) to (x1, y1), `width` across at its widest."""
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy)
    nx, ny = -dy / L, dx / L
    side = []
    for i in range(n + 1):
        t = i / n
        w = width / 2 * math.sin(math.pi * t) ** 0.8
        side.append((x0 + dx * t + nx * w, y0 + dy * t + ny * w))
    other = [(x0 + dx * (i / n) - nx * width / 2 * math.sin(math.pi * i / n) ** 0.8,
              y0 + dy * (i / n) - ny * width / 2 * math.sin(math.pi * i / n) ** 0.8) for i in range(n, -1, -1)]
    return ("poly", side + other, colour)


# ---- roots: the plant above the soil line, its roots under it ---------------------------------------

GROUND = 0.52


def _soil():
    return [("rect", -0.01, GROUND, 1.01, 1.01, 0.0, SOIL),
            ("line", [(-0.01, GROUND), (1.01, GROUND)], 0.012, (0.4, 0.3, 0.18))]


def _tap_root(x=0.5, depth=0.42, laterals=5):
    """One thick main root growing straight down, thin side roots branching from it."""
    shapes = [("poly", [(x - 0.035, GROUND), (x + 0.035, GROUND), (x + 0.006, GROUND + depth), (x - 0.006, GROUND + depth)],
               ROOT_EDGE),
              ("poly", [(x - 0.022, GROUND), (x + 0.022, GROUND), (x + 0.003, GROUND + depth - 0.02),
                        (x - 0.003, GROUND + depth - 0.02)], ROOT)]
    for i in range(laterals):
        y = GROUND + 0.05 + i * depth / (laterals + 1)
        reach = 0.16 * (1 - i / (laterals + 1))
        for sgn in (-1, 1):
            shapes.append(("line", _smooth([(x, y), (x + sgn * reach * 0.6, y + 0.03), (x + sgn * reach, y + 0.08)], 4),
                           0.012, ROOT_EDGE))
    return shapes


def _fibrous_root(x=0.5, count=9, depth=0.34, spread=0.2):
    """A bunch of thin roots of about one size, all from the foot of the stem."""
    shapes = []
    for i in range(count):
        t = (i / (count - 1)) * 2 - 1
        end = (x + t * spread, GROUND + depth * (0.75 + 0.25 * math.cos(t * 1.7)))
        mid = (x + t * spread * 0.45, GROUND + depth * 0.45)
        shapes.append(("line", _smooth([(x, GROUND + 0.005), mid, end], 5), 0.016, ROOT_EDGE))
        shapes.append(("line", _smooth([(x, GROUND + 0.005), mid, end], 5), 0.007, ROOT))
    return shapes


def mango_roots():
    return _card(_soil() + _tap_root() + [
        ("poly", [(0.47, GROUND), (0.53, GROUND), (0.52, 0.25), (0.48, 0.25)], BARK),
        ("circle", 0.5, 0.2, 0.17, LEAF_DARK), ("circle", 0.37, 0.26, 0.1, LEAF), ("circle", 0.63, 0.26, 0.1, LEAF),
        ("circle", 0.5, 0.12, 0.1, LEAF),
        _ellipse(0.42, 0.3, 0.03, 0.045, (0.95, 0.75, 0.2)), _ellipse(0.6, 0.24, 0.03, 0.045, (0.95, 0.75, 0.2))])


def hibiscus_roots():
    shapes = _soil() + _tap_root(depth=0.38)
    for sx in (-0.12, 0.0, 0.12):
        shapes.append(("line", [(0.5, GROUND), (0.5 + sx, 0.3)], 0.02, STEM))
    for cx, cy in ((0.36, 0.3), (0.5, 0.24), (0.64, 0.3), (0.43, 0.38), (0.58, 0.38)):
        shapes.append(_leaf_blade(cx - 0.06, cy + 0.04, cx + 0.06, cy - 0.04, 0.07, LEAF))
    for cx, cy in ((0.38, 0.2), (0.62, 0.2)):
        shapes += [("circle", cx + 0.04 * math.cos(a), cy + 0.04 * math.sin(a), 0.035, (0.88, 0.15, 0.2))
                   for a in (i * 2 * math.pi / 5 for i in range(5))]
        shapes.append(("circle", cx, cy, 0.015, (0.98, 0.85, 0.3)))
    return _card(shapes)


def grass_roots():
    shapes = _soil() + _fibrous_root(count=11, depth=0.3, spread=0.22)
    for i in range(9):
        t = (i / 8) * 2 - 1
        shapes.append(("line", _smooth([(0.5 + t * 0.03, GROUND), (0.5 + t * 0.08, 0.35), (0.5 + t * 0.2, 0.16)], 4),
                       0.022, LEAF if i % 2 else LEAF_LIGHT))
    return _card(shapes)


def coconut_roots():
    shapes = _soil() + _fibrous_root(count=13, depth=0.36, spread=0.26)
    trunk = _smooth([(0.5, GROUND), (0.47, 0.4), (0.5, 0.28), (0.56, 0.16)], 5)
    shapes.append(("line", trunk, 0.05, BARK))
    for ang in (-2.6, -2.0, -1.3, -0.6, 0.0):
        tip = (0.56 + 0.28 * math.cos(ang), 0.16 + 0.2 * math.sin(ang) + 0.12)
        shapes.append(("line", _smooth([(0.56, 0.16), ((0.56 + tip[0]) / 2, 0.1 + 0.06 * math.sin(ang)), tip], 4), 0.03,
                       LEAF))
    shapes += [("circle", 0.53, 0.2, 0.03, (0.5, 0.35, 0.15)), ("circle", 0.59, 0.21, 0.03, (0.5, 0.35, 0.15))]
    return _card(shapes)


# ---- leaves: reticulate (a net of branching veins) or parallel (veins side by side) -----------------

def _net_leaf(width, length=0.8, colour=LEAF, teeth=False, pairs=6, stalk=0.08):
    """A leaf with a midrib and side veins that branch into a net."""
    top, bottom = 0.5 - length / 2, 0.5 + length / 2 - stalk
    shapes = [("line", [(0.5, bottom), (0.5, bottom + stalk)], 0.02, STEM)]
    blade = _leaf_blade(0.5, bottom, 0.5, top, width, colour)
    if teeth:
        pts = blade[1]
        toothed = []
        for i, (x, y) in enumerate(pts):
            k = 0.012 if i % 2 else 0.0
            toothed.append((x + (k if x > 0.5 else -k), y))
        blade = ("poly", toothed, colour)
    shapes.append(blade)
    shapes.append(("line", [(0.5, bottom), (0.5, top + 0.02)], 0.014, VEIN))
    span = bottom - top
    sides = []
    for i in range(pairs):
        y = bottom - span * (i + 0.8) / (pairs + 0.6)
        half = width / 2 * math.sin(math.pi * (bottom - y) / span) ** 0.8 * 0.85
        sides.append({})
        for sgn in (-1, 1):
            end = (0.5 + sgn * half, y - 0.06)
            shapes.append(("line", [(0.5, y), end], 0.008, VEIN))
            sides[-1][sgn] = ((0.5, y), end)
    # The net: small veins joining each side vein to the next, in a zigzag, inside the blade.
    for i in range(pairs - 1):
        for sgn in (-1, 1):
            for j in range(1, 4):
                f = j / 4
                (ax, ay), (bx, by) = sides[i][sgn]
                (cx, cy), (dx, dy) = sides[i + 1][sgn]
                p = (ax + (bx - ax) * f, ay + (by - ay) * f)
                q = (cx + (dx - cx) * f, cy + (dy - cy) * f)
                mid = ((p[0] + q[0]) / 2 + sgn * 0.015, (p[1] + q[1]) / 2)
                shapes.append(("line", [p, mid, q], 0.004, VEIN))
    return shapes


def _parallel_leaf(width, length=0.86, colour=LEAF, across=False, veins=7, stalk=0.04):
    """A leaf whose veins run side by side: along its length (grass, coconut), or out from the
    midrib to the edge all parallel to each other (banana)."""
    top, bottom = 0.5 - length / 2, 0.5 + length / 2 - stalk
    shapes = [("line", [(0.5, bottom), (0.5, bottom + stalk)], 0.02, STEM)]
    if across:
        # Banana: an oblong blade, its side veins straight and parallel from the midrib.
        shapes.append(("rect", 0.5 - width / 2, top, 0.5 + width / 2, bottom, width / 2.2, colour))
        shapes.append(("line", [(0.5, bottom), (0.5, top + 0.02)], 0.016, VEIN))
        for i in range(1, veins * 2):
            y = top + (bottom - top) * i / (veins * 2)
            inset = max(0.0, width / 2.2 - min(y - top, bottom - y)) * 0.9
            for sgn in (-1, 1):
                shapes.append(("line", [(0.5, y), (0.5 + sgn * (width / 2 - inset - 0.01), y - 0.035)], 0.006, VEIN))
        return shapes
    shapes.append(_leaf_blade(0.5, bottom, 0.5, top, width, colour))
    for i in range(veins):
        t = (i / (veins - 1)) * 2 - 1
        pts = [(0.5 + t * width * 0.42 * math.sin(math.pi * s) ** 0.8, bottom - (bottom - top) * s)
               for s in (k / 12 for k in range(1, 12))]
        shapes.append(("line", pts, 0.007 if i != veins // 2 else 0.011, VEIN))
    return shapes


def mango_leaf():
    return _card(_net_leaf(0.26, colour=LEAF_DARK, pairs=7))


def jackfruit_leaf():
    return _card(_net_leaf(0.44, length=0.74, colour=(0.2, 0.5, 0.22), pairs=5))


def hibiscus_leaf():
    return _card(_net_leaf(0.5, length=0.7, colour=LEAF, teeth=True, pairs=4))


def banana_leaf():
    return _card(_parallel_leaf(0.4, colour=LEAF_LIGHT, across=True, veins=8))


def grass_leaf():
    return _card(_parallel_leaf(0.12, length=0.9, colour=LEAF, veins=5))


def coconut_leaf():
    # A frond's leaflets, each a narrow blade with veins along it, on the frond's midrib.
    shapes = [("line", [(0.5, 0.96), (0.5, 0.04)], 0.02, (0.6, 0.55, 0.25))]
    for i in range(7):
        y = 0.12 + i * 0.12
        for sgn in (-1, 1):
            x1, y1 = 0.5 + sgn * 0.42, y - 0.1
            shapes.append(_leaf_blade(0.5, y, x1, y1, 0.05, LEAF))
            shapes.append(("line", [(0.5, y), (x1, y1)], 0.005, VEIN))
            shapes.append(("line", [(0.5 + sgn * 0.02, y + 0.01), (x1 - sgn * 0.02, y1 + 0.008)], 0.003, VEIN))
    return _card(shapes)


# ---- plant habits --------------------------------------------------------------------------------

FLOOR = 0.86


def _ground():
    return [("rect", -0.01, FLOOR, 1.01, 1.01, 0.0, (0.55, 0.72, 0.35))]


def _tree(crown, fruit=None, trunk=0.06, palm=False):
    shapes = _ground()
    if palm:
        shapes.append(("line", _smooth([(0.5, FLOOR), (0.46, 0.55), (0.52, 0.25)], 6), trunk, BARK))
        for ang in (-2.8, -2.3, -1.7, -1.1, -0.5, 0.0):
            tip = (0.52 + 0.34 * math.cos(ang), 0.25 + 0.28 * math.sin(ang) + 0.2)
            shapes.append(("line", _smooth([(0.52, 0.25), ((0.52 + tip[0]) / 2, 0.14 + 0.05 * math.sin(ang)), tip], 4),
                           0.035, crown))
        shapes += [("circle", 0.49 + 0.04 * k, 0.28, 0.035, (0.45, 0.32, 0.12)) for k in range(3)]
        return _card(shapes)
    shapes.append(("poly", [(0.5 - trunk, FLOOR), (0.5 + trunk, FLOOR), (0.5 + trunk / 2, 0.42), (0.5 - trunk / 2, 0.42)],
                   BARK))
    shapes += [("line", [(0.5, 0.5), (0.36, 0.36)], 0.03, BARK), ("line", [(0.5, 0.47), (0.64, 0.34)], 0.03, BARK)]
    shapes += [("circle", 0.5, 0.26, 0.22, crown[0]), ("circle", 0.32, 0.34, 0.14, crown[1]),
               ("circle", 0.68, 0.34, 0.14, crown[1]), ("circle", 0.5, 0.14, 0.13, crown[1])]
    if fruit:
        shapes += [_ellipse(x, y, 0.028, 0.04, fruit) for x, y in ((0.4, 0.3), (0.58, 0.22), (0.66, 0.38), (0.46, 0.4))]
    return _card(shapes)


def _shrub(flower=None, fruit=None, leaf=LEAF):
    shapes = _ground()
    for sx in (-0.22, -0.12, 0.0, 0.12, 0.22):
        shapes.append(("line", [(0.5 + sx * 0.3, FLOOR), (0.5 + sx, 0.5)], 0.022, BARK))
    for cx, cy, r in ((0.3, 0.55, 0.14), (0.5, 0.45, 0.17), (0.7, 0.55, 0.14), (0.4, 0.62, 0.12), (0.6, 0.62, 0.12)):
        shapes.append(("circle", cx, cy, r, leaf))
    for cx, cy in ((0.32, 0.48), (0.52, 0.36), (0.7, 0.5), (0.45, 0.58), (0.62, 0.6)):
        if flower:
            shapes += [("circle", cx + 0.025 * math.cos(a), cy + 0.025 * math.sin(a), 0.024, flower)
                       for a in (i * 2 * math.pi / 5 for i in range(5))]
            shapes.append(("circle", cx, cy, 0.012, (0.98, 0.85, 0.3)))
        if fruit:
            shapes.append(_ellipse(cx, cy, 0.03, 0.026, fruit))
    return _card(shapes)


def _herb(kind):
    shapes = _ground()
    if kind == "wheat":
        for i in range(7):
            x = 0.3 + i * 0.067
            shapes.append(("line", [(x, FLOOR), (x + 0.02, 0.3)], 0.012, STEM))
            shapes += [_ellipse(x + 0.02, 0.3 - 0.03 * k, 0.018, 0.022, (0.85, 0.7, 0.3)) for k in range(5)]
        return _card(shapes)
    shapes.append(("line", [(0.5, FLOOR), (0.5, 0.35)], 0.022, STEM))
    for k in range(5):
        y = FLOOR - 0.08 - k * 0.1
        for sgn in (-1, 1):
            size = 0.14 if kind == "tomato" else 0.1
            shapes.append(_leaf_blade(0.5, y, 0.5 + sgn * size, y - 0.05, 0.06 if kind == "tomato" else 0.07,
                                      LEAF if kind == "tomato" else LEAF_LIGHT))
    if kind == "tomato":
        shapes += [("circle", 0.38, 0.55, 0.045, (0.9, 0.2, 0.15)), ("circle", 0.62, 0.48, 0.045, (0.9, 0.2, 0.15)),
                   ("circle", 0.42, 0.4, 0.035, (0.95, 0.5, 0.15))]
    else:
        shapes += [_ellipse(0.5, 0.33, 0.03, 0.05, (0.7, 0.55, 0.85))]
    return _card(shapes)


def _creeper(fruit, big=True, leaf=LEAF):
    """A weak stem lying along the ground, its leaves and fruit on the ground beside it."""
    shapes = _ground()
    vine = _smooth([(0.04, 0.84), (0.25, 0.8), (0.45, 0.84), (0.7, 0.8), (0.96, 0.84)], 6)
    shapes.append(("line", vine, 0.016, STEM))
    for x in (0.12, 0.3, 0.52, 0.76, 0.92):
        shapes.append(_ellipse(x, 0.74, 0.06, 0.05, leaf))
        shapes.append(("line", [(x, 0.82), (x, 0.76)], 0.008, STEM))
    if big:
        shapes += [_ellipse(0.4, 0.74, 0.14, 0.1, fruit), ("line", [(0.3, 0.7), (0.5, 0.7)], 0.006, (1, 1, 1, 0.4))]
    else:
        shapes += [_ellipse(x, 0.8, 0.07, 0.045, fruit) for x in (0.36, 0.64)]
    return _card(shapes)


def _climber(leaf_shape, support="stick", fruit=None, pods=False):
    """A weak stem that climbs a support by its tendrils (or by winding round it)."""
    shapes = _ground()
    if support == "stick":
        shapes.append(("rect", 0.48, 0.08, 0.52, FLOOR, 0.01, (0.6, 0.45, 0.3)))
        stem = [(0.5 + 0.05 * math.sin(t * 9), FLOOR - t * 0.76) for t in (k / 40 for k in range(41))]
    else:
        shapes += [("rect", 0.16, 0.1, 0.2, FLOOR, 0.01, (0.6, 0.45, 0.3)), ("rect", 0.8, 0.1, 0.84, FLOOR, 0.01, (0.6, 0.45, 0.3)),
                   ("line", [(0.18, 0.16), (0.82, 0.16)], 0.012, (0.6, 0.45, 0.3))]
        stem = _smooth([(0.2, FLOOR), (0.26, 0.6), (0.3, 0.3), (0.4, 0.16), (0.6, 0.17), (0.8, 0.16)], 5)
    shapes.append(("line", stem, 0.014, STEM))
    for i, (x, y) in enumerate(stem[4::6]):
        sgn = 1 if i % 2 else -1
        if leaf_shape == "heart":
            shapes += [("circle", x + sgn * 0.05, y, 0.035, LEAF), ("circle", x + sgn * 0.08, y, 0.035, LEAF),
                       ("poly", [(x + sgn * 0.02, y + 0.01), (x + sgn * 0.11, y + 0.01), (x + sgn * 0.065, y + 0.08)], LEAF)]
        else:
            shapes.append(_leaf_blade(x, y, x + sgn * 0.12, y - 0.03, 0.06, LEAF))
        shapes.append(("line", [(x, y), (x - sgn * 0.03, y - 0.02), (x - sgn * 0.05, y + 0.01)], 0.006, LEAF_DARK))
    if pods:
        shapes += [_ellipse(x + 0.07, y + 0.05, 0.018, 0.06, (0.45, 0.72, 0.3), turn=0.3) for x, y in stem[10::12]]
    if fruit:
        cx, cy = 0.5, 0.3
        shapes += [("circle", cx + dx, cy + dy, 0.03, fruit) for dx, dy in
                   ((0, 0), (-0.05, 0.02), (0.05, 0.02), (-0.025, 0.06), (0.025, 0.06), (0, 0.1))]
    return _card(shapes)


def pea_climber():
    return _climber("narrow", pods=True)


NAMED = {
    "MangoRoots.png": mango_roots, "GrassRoots.png": grass_roots, "CoconutRoots.png": coconut_roots,
    "HibiscusRoots.png": hibiscus_roots,
    "BananaLeaf.png": banana_leaf, "MangoLeaf.png": mango_leaf, "JackfruitLeaf.png": jackfruit_leaf,
    "GrassLeaf.png": grass_leaf, "CoconutLeaf.png": coconut_leaf, "HibiscusLeaf.png": hibiscus_leaf,
    "TomatoHerb.png": lambda: _herb("tomato"), "MintHerb.png": lambda: _herb("mint"),
    "WheatHerb.png": lambda: _herb("wheat"),
    "RoseShrub.png": lambda: _shrub(flower=(0.9, 0.2, 0.35)), "LemonShrub.png": lambda: _shrub(fruit=(0.95, 0.9, 0.25)),
    "HibiscusShrub.png": lambda: _shrub(flower=(0.85, 0.1, 0.15), leaf=LEAF_DARK),
    "MangoTree.png": lambda: _tree((LEAF_DARK, LEAF), fruit=(0.95, 0.75, 0.2)),
    "NeemTree.png": lambda: _tree((LEAF, LEAF_LIGHT), trunk=0.07),
    "CoconutTree.png": lambda: _tree(LEAF, palm=True),
    "PumpkinCreeper.png": lambda: _creeper((0.95, 0.55, 0.1)),
    "WatermelonCreeper.png": lambda: _creeper((0.2, 0.5, 0.2), leaf=LEAF_LIGHT),
    "SweetPotatoCreeper.png": lambda: _creeper((0.7, 0.35, 0.45), big=False),
    "MoneyPlantClimber.png": lambda: _climber("heart"),
    "GrapevineClimber.png": lambda: _climber("narrow", support="trellis", fruit=(0.45, 0.2, 0.5)),
    "PeaClimber.png": pea_climber,
}
