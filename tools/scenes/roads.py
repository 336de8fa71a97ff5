"""Roads for the driving labs, laid along a centre line of points (x, y, z): `z_at_length` (where
the road has run so long), `slab` (a flat piece from one point to the next, pitched and turned
with the road), `road` (its asphalt and dashed middle line), `arch` (posts and a patterned banner
over it, with the trigger a lab names), `trees` along its side, `path` (a lab's points a vehicle
follows), and the vehicles: `bus` (a school bus) and `small_car` (the scene library's car on a
body that only slides along the road)."""
import math

from . import apparatus
from .core import O
from .skydive import tree

ASPHALT, LINE = [0.27, 0.28, 0.3, 1], [0.96, 0.96, 0.92, 1]
POST = [0.85, 0.85, 0.88, 1]
BUS_YELLOW, BUS_GLASS = [0.98, 0.78, 0.1, 1], [0.55, 0.75, 0.9, 0.85]
BUS_STRIPE = [0.12, 0.12, 0.14, 1]
# The traffic slides along the road on its rigid body: no height change and no turning (frozen
# y position 4 and the three turns 16, 32, 64).
FREEZE_UP_AND_TURNS = 4 + 16 + 32 + 64


def z_at_length(pts, s):
    """Where along z the road has run `s` long."""
    total = 0.0
    for a, b in zip(pts, pts[1:]):
        d = math.dist(a, b)
        if total + d >= s:
            return a[2] + (b[2] - a[2]) * (s - total) / d
        total += d
    return pts[-1][2]


def slab(name, a, b, width, top, color, collider=False, thick=0.1):
    """A flat piece of road from centre point a to b, its top at the points' height plus `top`."""
    mid = [(a[i] + b[i]) / 2 for i in range(3)]
    d = [b[i] - a[i] for i in range(3)]
    length = math.sqrt(d[0] ** 2 + d[1] ** 2 + d[2] ** 2)
    yaw = math.degrees(math.atan2(d[0], d[2]))
    pitch = -math.degrees(math.atan2(d[1], math.hypot(d[0], d[2])))
    o = apparatus.prop(name, "cube", (mid[0], mid[1] + top - thick / 2, mid[2]),
                       (width, thick, length + 0.05), color, rot=(pitch, yaw, 0))
    if collider:
        o["components"].append(apparatus.box_collider())
    return o


def road(name, pts, width=8.0, every=1, collider=False, lanes=True, asphalt=ASPHALT, line=LINE):
    """The road along `pts` (a piece from every `every`th point to the next): its asphalt and, with
    `lanes`, its dashed middle line."""
    kids = []
    for k in range(0, len(pts) - every, every):
        a, b = pts[k], pts[k + every]
        kids.append(slab("%sPiece%d" % (name, k), a, b, width, 0.02, asphalt, collider))
        if lanes and k % (2 * every) == 0:
            kids.append(slab("%sLine%d" % (name, k), a, b, 0.18, 0.025, line, thick=0.005))
    return O(name, [], kids)


def arch(name, z, squares, color, y=0.0, x=0.0, trigger=None):
    """An arch over the road at `z`: two posts and a banner in `color` with squares of the colour
    `squares` on it (a finish's chequered flag, a start's stripes, seen from afar as a pattern where
    letters would be too small to read); with `trigger` (its name) the trigger across the road a
    lab's vehicle passes."""
    kids = [apparatus.prop(name + "PostL", "cylinder", (-5.2, 2.6, 0), (0.3, 2.6, 0.3), POST),
            apparatus.prop(name + "PostR", "cylinder", (5.2, 2.6, 0), (0.3, 2.6, 0.3), POST),
            apparatus.block(name + "Banner", (0, 5.6, 0), (11.0, 1.0, 0.2), color)]
    for k in range(11):
        for row in range(2):
            if (k + row) % 2 == 0:
                kids.append(apparatus.prop("%sSquare%d_%d" % (name, k, row), "cube",
                                           (-5.0 + k, 5.35 + 0.5 * row, -0.11), (1.0, 0.5, 0.02),
                                           squares))
    o = apparatus.group(name, (x, y, z), kids)
    if trigger:
        o["children"].append(O(trigger,
                               [apparatus.box_collider((40, 8, 1), (0, 4, 0), trigger=True)],
                               pos=(0, 0, 0.5)))
    return o


def trees(name, pts, side=1, every=6, offset=11.0, skip=0):
    """A tree beside every `every`th point of the road (from `skip`), `offset` to its `side` (+1
    right, -1 left), on the ground or on the road's height where it rises."""
    out = []
    for k in range(skip, len(pts), every):
        x, y, z = pts[k]
        out.append(tree("%s%d" % (name, k), (x + side * offset, 0 if y < 0.5 else y, z),
                        height=6.0 + (k % 3)))
    return out


def path(name, pts):
    """The points a vehicle follows, one object each ("<name>Point<k>")."""
    return O(name, [], [O("%sPoint%d" % (name, k), pos=p) for k, p in enumerate(pts)])


def wheel(name, pos, radius=0.5, width=0.35):
    """A tyre across the vehicle (its axle along x)."""
    return apparatus.barrel(name, pos, (2 * radius, width / 2, 2 * radius), apparatus.RUBBER,
                            rot=(0, 0, 90), bevel=0.06)


def bus(name, pos, tag, comps=()):
    """A school bus facing +z: the long yellow body, its window band and windscreen, six wheels, on
    a rigid body that slides along the road."""
    kids = [apparatus.block(name + "Body", (0, 1.9, 0), (2.5, 2.6, 10.0), BUS_YELLOW, bevel=0.2),
            apparatus.prop(name + "WindowsL", "cube", (-1.26, 2.5, -0.5), (0.02, 0.9, 7.8),
                           BUS_GLASS),
            apparatus.prop(name + "WindowsR", "cube", (1.26, 2.5, -0.5), (0.02, 0.9, 7.8),
                           BUS_GLASS),
            apparatus.prop(name + "Windscreen", "cube", (0, 2.5, 5.01), (2.2, 1.0, 0.02),
                           BUS_GLASS),
            apparatus.prop(name + "Stripe", "cube", (0, 1.5, 0), (2.52, 0.15, 10.02), BUS_STRIPE)]
    kids += [wheel("%sWheel%d" % (name, i), (x, 0.5, z), 0.5, 0.4)
             for i, (x, z) in enumerate(((-1.1, 3.4), (1.1, 3.4), (-1.1, -2.6), (1.1, -2.6),
                                         (-1.1, -3.6), (1.1, -3.6)))]
    body = {"type": "Rigidbody", "mass": 8, "drag": 0.6, "useGravity": False, "isKinematic": False,
            "constraints": FREEZE_UP_AND_TURNS}
    box = apparatus.box_collider((2.5, 2.6, 10.0), (0, 1.9, 0))
    return O(name, [body, box] + list(comps), kids, pos=pos, tag=tag)


def small_car(name, pos, color, tag, rot=(0, 0, 0), comps=(), layer=0, kinematic=False):
    """A car facing +z (the scene library's car turned), on a rigid body that only slides along;
    `layer` the physics layer of its lane."""
    model = O(name + "Model", [], [apparatus.car(name + "Shape", (0, 0, 0), color)],
              rot=(0, -90, 0))
    body = {"type": "Rigidbody", "mass": 1, "drag": 0.5, "useGravity": False,
            "isKinematic": kinematic, "constraints": FREEZE_UP_AND_TURNS}
    box = apparatus.box_collider((1.8, 1.2, 4.2), (0, 0.9, 0))
    o = O(name, [body, box] + list(comps), [model], pos=pos, rot=rot, tag=tag)
    o["layer"] = layer
    return o
