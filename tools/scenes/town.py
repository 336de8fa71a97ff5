"""A town of houses and blocks of flats, drawn at the size a camera a few metres off sees (a house
0.8 m wide), standing at y 0.04 on its ground: `house` (walls, ridged roof, door), `tower` (a block
of flats with its rows of windows, cracked down its face, or fallen to a heap) and `town` (a street
of them as an earthquake of a strength 0 to 3 leaves it, with the debris in the street)."""
from . import apparatus
from .core import O


def house(name, x, z, w=0.8, h=0.6, d=0.7, wall=(0.92, 0.84, 0.7, 1), tilt=0.0, drop=0.0):
    """A house (walls, ridged roof, door); `tilt` leans it, `drop` sinks its roof onto the ground."""
    r = w / 2 * 1.02
    kids = [apparatus.block(name + "Walls", (0, h / 2, 0), (w, h, d), list(wall)),
            apparatus.prop(name + "Roof", "cube", (0, h - drop, 0), (r * 1.414, r * 1.414, d * 1.04),
                           [0.65, 0.2, 0.15, 1], rot=(0, 0, 45)),
            apparatus.block(name + "Door", (0, 0.14, -d / 2 - 0.01), (0.16, 0.28, 0.02), [0.4, 0.25, 0.15, 1])]
    if drop:
        kids = [apparatus.block(name + "Walls", (0, (h - drop) / 2, 0), (w, h - drop, d), list(wall)), kids[1]]
    return O(name, [], kids, pos=(x, 0.04, z), rot=(0, 0, tilt))


def tower(name, x, z, h=2.4, w=0.9, tilt=0.0, cracks=0, fallen=False, back_windows=False):
    """A tall block of flats with rows of windows; cracks drawn down its face; `fallen`: a heap;
    `back_windows`: its back has its rows of windows too, for a view from behind the street."""
    if fallen:
        return O(name, [], [apparatus.block(name + "Rubble%d" % k, (dx, 0.12 + 0.2 * k, dz), (w * s, 0.25, w * 0.8),
                                            [0.62, 0.62, 0.64, 1], rot=(r1, r2, r3))
                            for k, (dx, dz, s, r1, r2, r3) in enumerate([(0, 0, 1.3, 0, 10, 4), (0.15, 0.1, 1.0, 5, 30, -8),
                                                                         (-0.1, -0.05, 0.8, -6, 60, 10)])],
                 pos=(x, 0.04, z))
    kids = [apparatus.block(name + "Body", (0, h / 2, 0), (w, h, w), [0.7, 0.7, 0.73, 1])]
    for row in range(int(h / 0.4)):
        for col in (-1, 1):
            kids.append(apparatus.block("%sWindow%d_%d" % (name, row, col), (col * w / 4, 0.3 + row * 0.4, -w / 2 - 0.01),
                                        (w / 4, 0.2, 0.02), [0.25, 0.35, 0.5, 1]))
            if back_windows:
                kids.append(apparatus.block("%sBackWindow%d_%d" % (name, row, col),
                                            (col * w / 4, 0.3 + row * 0.4, w / 2 + 0.01), (w / 4, 0.2, 0.02),
                                            [0.25, 0.35, 0.5, 1]))
    for k in range(cracks):
        kids.append(apparatus.block("%sCrack%d" % (name, k), (-w / 4 + k * w / 3, h * 0.55, -w / 2 - 0.02),
                                    (0.03, h * 0.5, 0.02), [0.12, 0.1, 0.1, 1], rot=(0, 0, 12 - 20 * k)))
    return O(name, [], kids, pos=(x, 0.04, z), rot=(0, 0, tilt))


LOTS = [("house", -4.6, 0.6), ("tower", -3.0, 0.9), ("house", -1.6, 0.5), ("tower", 0.0, 1.0),
        ("house", 1.5, 0.6), ("tower", 3.0, 0.8), ("house", 4.3, 0.6)]


def town(name, damage, back_windows=False):
    """The town's buildings after an earthquake of `damage` 0 (none) to 3 (strong); `back_windows` as
    a tower's."""
    kids = []
    for i, (kind, x, z) in enumerate(LOTS):
        n = "%s%s%d" % (name, kind.title(), i)
        if kind == "house":
            tilt = [0, 0, 6 if i % 2 else -5, 9 if i % 2 else -8][damage]
            kids.append(house(n, x, z, tilt=tilt, drop=0.35 if damage == 3 and i % 2 == 0 else 0.0))
        else:
            if damage == 3 or (damage == 2 and i == 3):
                kids.append(tower(n, x, z, fallen=True))
            else:
                kids.append(tower(n, x, z, cracks=[0, 2, 3, 3][damage], tilt=[0, 0, 4, 0][damage],
                                  back_windows=back_windows))
    for k in range(damage * 2):  # bricks and stones fallen in the street
        kids.append(apparatus.block("%sDebris%d" % (name, k), (-4 + k * 1.3, 0.1, -0.6), (0.18, 0.12, 0.14),
                                    [0.55, 0.45, 0.4, 1], rot=(0, k * 37, 0)))
    return O(name, [], kids, active=damage == 0)
