"""Roads for the driving labs, laid along a centre line of points (x, y, z): `z_at_length` (where
the road has run so long), `slab` (a flat piece from one point to the next, pitched and turned
with the road), `road` (its asphalt and dashed middle line), `arch` (posts and a patterned banner
over it, with the trigger a lab names), `trees` along its side, `path` (a lab's points a vehicle
follows), and the vehicles: `bus` (a school bus) and `small_car` (the scene library's car on a
body that only slides along the road). The centre lines of a straight, a curvy and a hill road
(`straight_line`, `curvy_line` with `curvy_x`, `hill_line` with `hill_height`) and `track`, a road
with its start line, finish arch and trees; `open_car`, a car with an open cabin and its passenger."""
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


# ---- the centre lines of the driving labs' tracks, 1 unit 10 m ----
def straight_line(length=312.0, step=8.0):
    """A straight road along z, a point every `step`."""
    return [(0.0, 0.0, z * step) for z in range(int(length / step) + 1)]


def curvy_line(amplitude=14.0, wave=110.0, step=2.0, length=324.0):
    """A road winding `amplitude` either side of z, a bend every half `wave`, until it has run
    `length`."""
    pts, z = [], 0.0
    while True:
        x = amplitude * math.sin(2 * math.pi * z / wave)
        pts.append((x, 0.0, z))
        if sum(math.dist(a, b) for a, b in zip(pts, pts[1:])) > length:
            return pts
        z += step


def curvy_x(z):
    """Where the curvy road (its usual bends) lies across at `z`."""
    return 14.0 * math.sin(2 * math.pi * z / 110.0)


def hill_height(z):
    """The hill road's height: flat, a smooth climb to 9 m, the top, a smooth descent, flat."""
    def ramp(t):
        return 0.5 - 0.5 * math.cos(math.pi * min(max(t, 0.0), 1.0))
    return 9.0 * (ramp((z - 50) / 60) - ramp((z - 170) / 60))


def hill_line(step=4.0, length=312.0):
    """The road over the hill, a point every `step` along z, until it has run `length`."""
    pts, z = [], 0.0
    while True:
        pts.append((0.0, hill_height(z), z))
        if sum(math.dist(a, b) for a, b in zip(pts, pts[1:])) > length:
            return pts
        z += step


START_BANNER, FINISH_SQUARES, CHEQUER = [0.15, 0.4, 0.8, 1], [0.12, 0.12, 0.14, 1], [0.95, 0.95, 0.95, 1]


def track(name, pts, total, car_half, trigger=None, y_at=lambda z: 0.0, x_at=None, collider=False, extra=(),
          every=1, width=8.0):
    """One track along `pts`: its road, the start arch at z 0, the finish arch (with the `trigger` a
    lab names) where a car whose middle is `car_half` behind its nose has its nose once it has run
    `total` metres (a unit of the road is 10 m), and trees either side; `y_at` and `x_at` the road's
    height and place across at a z."""
    finish_z = z_at_length(pts, total / 10.0) + car_half
    x_of = x_at or (lambda z: 0.0)
    kids = [road(name + "Road", pts, width=width, every=every, collider=collider),
            arch(name + "Start", 0.0, CHEQUER, START_BANNER),
            arch(name + "Finish", finish_z, FINISH_SQUARES, CHEQUER, y=y_at(finish_z), x=x_of(finish_z),
                 trigger=trigger)]
    kids += trees(name + "TreeL", pts, -1, skip=2) + trees(name + "TreeR", pts, 1, skip=5)
    return O(name, [], kids + list(extra))


def open_car(name, skin, kids=(), color=(0.8, 0.15, 0.12, 1)):
    """The scene library's car turned a quarter round (about y, -90 degrees), with an open cabin (a roof on four pillars) behind
    clear windows, so that its passenger (body and head in `skin`, and `kids`: a belt, an airbag)
    is seen inside. Gives the car's model and its tyres."""
    model = apparatus.car(name, (0, 0, 0), color=list(color))
    model["transform"]["rotation"] = [0, -90, 0]
    tyres = [k for k in model["children"] if k["name"].startswith(name + "Wheel")]
    red = list(color)
    model["children"] = [k for k in model["children"] if k["name"] != name + "Cabin"]
    for k in model["children"]:
        if k["name"] in (name + "Windows", name + "Windscreen"):
            next(c for c in k["components"] if c["type"] == "MeshRenderer")["material"]["colors"]["_Color"] = [
                0.7, 0.85, 0.95, 0.22]
    model["children"] += [apparatus.block(name + "Roof", (-0.3, 1.34, 0), (2.2, 0.08, 1.62), red)] + [
        apparatus.block(name + "Pillar%d" % i, (x, 1.1, z), (0.08, 0.5, 0.06), red)
        for i, (x, z) in enumerate(((0.78, 0.78), (0.78, -0.78), (-1.38, 0.78), (-1.38, -0.78)))]
    model["children"] += [
        apparatus.prop("PassengerBody", "capsule", (0.2, 0.88, 0.4), (0.34, 0.26, 0.34), [0.2, 0.35, 0.7, 1]),
        apparatus.prop("PassengerHead", "sphere", (0.2, 1.19, 0.4), (0.22, 0.24, 0.22), skin), *kids]
    return model, tyres
