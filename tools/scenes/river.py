"""A river a student recognises: the water between two sandy banks (tagged "sand", solid, so a boat
that reaches one stops there) with grass and trees beyond, light streaks on the water that the
current carries along, and the craft on it: a motor boat and a log raft, each a shaped mesh whose
origin is at the waterline and whose bow points along its local +x. The river runs along x; the
water's surface is y = 0."""
import math

from . import apparatus, geometry
from . import meshes as M
from .core import O

WATER = [0.22, 0.5, 0.72, 1]
STREAK = [0.78, 0.9, 0.98, 1]
SAND = [0.86, 0.78, 0.58, 1]
GRASS = [0.38, 0.62, 0.3, 1]
HULL = [0.85, 0.22, 0.18, 1]
DECK = [0.72, 0.56, 0.36, 1]
CABIN = [0.95, 0.95, 0.92, 1]
MOTOR = [0.16, 0.17, 0.2, 1]
LOG = [0.5, 0.34, 0.2, 1]
ROPE = [0.82, 0.72, 0.45, 1]


def hull_mesh(length=1.3, beam=0.56, depth=0.34):
    """A boat's hull: a long ellipsoid with its top cut off flat at the gunwale and its stern cut off
    square at the transom, its bow pointed along +x; the waterline is y = 0."""
    body = geometry.ellipsoid_field((0.08 * length, 0.06, 0), (length * 0.58, depth, beam / 2))
    top = 0.16  # the gunwale

    def cut(x, y, z):  # negative where the hull is carved away: above the gunwale, behind the transom
        return min(top - y, x + length * 0.42)
    field = geometry.smooth_cut(body, cut, 0.02)
    return geometry.implicit(field, centre=(0.05 * length, 0.0, 0), reach=length, level=4)


def boat(name, hull_color=HULL, comps=(), kids=(), click=None, size=1.0):
    """A motor boat on the water, 1.3 m long times `size`: the hull, its deck, a small cabin, the
    outboard motor at the stern with its leg in the water, and a solid box round it all (its rigid
    body and its other behaviours are `comps`). `click` names a child trigger box a little larger than
    the boat, the part the student clicks."""
    look = [apparatus.prop(name + "Hull", M.asset(hull_mesh(), "boat-hull"), (0, 0, 0), (1, 1, 1), hull_color),
            apparatus.block(name + "Deck", (-0.02, 0.165, 0), (1.05, 0.03, 0.42), DECK, bevel=0.01),
            apparatus.block(name + "Cabin", (0.12, 0.3, 0), (0.38, 0.24, 0.34), CABIN, bevel=0.04),
            apparatus.block(name + "Window", (0.315, 0.33, 0), (0.02, 0.1, 0.28), [0.35, 0.55, 0.7, 1], bevel=0.005),
            apparatus.block(name + "Motor", (-0.6, 0.28, 0), (0.16, 0.2, 0.16), MOTOR, bevel=0.03),
            apparatus.block(name + "MotorLeg", (-0.64, 0.05, 0), (0.05, 0.3, 0.05), MOTOR, bevel=0.01)]
    extra = list(kids)
    k = size
    if click:
        extra.append(O(click, [apparatus.box_collider((1.6 * k, 0.8 * k, 0.8 * k), (0, 0.15 * k, 0), trigger=True)]))
    solid = apparatus.box_collider((1.35 * k, 0.5 * k, 0.58 * k), (0, 0.1 * k, 0))
    return O(name, [solid] + list(comps), [O(name + "Model", [], look, scale=(k, k, k))] + extra)


def raft(name, comps=(), kids=(), click=None, logs=5, size=1.0):
    """A raft of `logs` logs side by side along x (1.4 m long times `size`), lashed by two cross planks
    and carrying a crate; its object rides 0.1 above the water line, the logs half under water."""
    parts = []
    width = 0.26
    for k in range(logs):
        z = (k - (logs - 1) / 2) * width
        parts.append(apparatus.barrel("%sLog%d" % (name, k), (0, -0.1, z), (0.24, 0.7, 0.24), LOG, rot=(0, 0, 90)))
    for k, x in enumerate((-0.45, 0.45)):
        parts.append(apparatus.block("%sPlank%d" % (name, k), (x, 0.04, 0), (0.14, 0.04, width * logs + 0.06), DECK,
                                     bevel=0.01))
    parts.append(apparatus.block(name + "Crate", (0, 0.16, 0), (0.36, 0.24, 0.36), [0.62, 0.45, 0.25, 1], bevel=0.02))
    extra = list(kids)
    k = size
    if click:
        extra.append(O(click, [apparatus.box_collider((1.6 * k, 0.6 * k, (width * logs + 0.3) * k), (0, 0, 0),
                                                      trigger=True)]))
    solid = apparatus.box_collider((1.4 * k, 0.3 * k, width * logs * k), (0, -0.08 * k, 0))
    return O(name, [solid] + list(comps), [O(name + "Model", [], parts, scale=(k, k, k))] + extra, pos=(0, 0.1, 0))


def streaks(name, x0, x1, z0, z1, count=36, seed=7, comps=()):
    """Light streaks on the water, long along the flow: the current's visible drift (`comps` move them)."""
    kids = []
    for k in range(count):
        # A fixed scatter (two unrelated irrational walks), the same on every run.
        fx = (k * 0.5698403 + seed * 0.137) % 1.0
        fz = (k * 0.7548777 + seed * 0.291) % 1.0
        x = x0 + fx * (x1 - x0)
        z = z0 + fz * (z1 - z0)
        length = 0.8 + 0.9 * ((k * 0.7548777) % 1.0)
        kids.append(apparatus.prop("%s%d" % (name, k), "cube", (x, 0.012, z), (length, 0.01, 0.05), STREAK))
    return O(name, list(comps), kids)


def river(name, x0, x1, near_z, far_z, bar_x=None):
    """The water from x0 to x1 between the banks at `near_z` (the larger z) and `far_z`, each bank a
    solid sandy strip tagged "sand" sloping up to the grass; `bar_x` puts a sandbar across the river
    there, where craft going downstream run aground. Gives the holder."""
    mid_x, span_x = (x0 + x1) / 2, x1 - x0
    width = near_z - far_z
    water = apparatus.prop("Water", "cube", (mid_x, -0.05, (near_z + far_z) / 2), (span_x, 0.1, width + 1), WATER)
    bed = apparatus.prop("RiverBed", "cube", (mid_x, -0.8, (near_z + far_z) / 2), (span_x, 0.1, width + 1),
                         [0.36, 0.32, 0.24, 1])
    parts = [bed, water]
    for side, z, out in (("Near", near_z, 1), ("Far", far_z, -1)):
        bank = apparatus.prop(side + "Bank", "cube", (mid_x, 0.1, z + out * 1.0), (span_x, 0.4, 2.0), SAND)
        bank["components"].append(apparatus.box_collider((1, 1, 1)))
        bank["tag"] = "sand"
        grass = apparatus.prop(side + "Grass", "cube", (mid_x, 0.2, z + out * 8.0), (span_x, 0.4, 12.0), GRASS)
        parts += [bank, grass]
    if bar_x is not None:
        bar = apparatus.prop("Sandbar", "cube", (bar_x + 1.5, 0.08, (near_z + far_z) / 2), (3.0, 0.36, width), SAND)
        bar["components"].append(apparatus.box_collider((1, 1, 1)))
        bar["tag"] = "sand"
        parts.append(bar)
    return O(name, [], parts)


def trees(name, spots, trunk=1.4):
    """Trees on the grass, one at each (x, z): a trunk standing on the ground and its crown on top."""
    kids = []
    for k, (x, z) in enumerate(spots):
        kids += [apparatus.prop("%sTrunk%d" % (name, k), "cylinder", (x, 0.4 + trunk / 2, z), (0.3, trunk / 2, 0.3),
                                [0.45, 0.32, 0.2, 1]),
                 apparatus.prop("%sCrown%d" % (name, k), "sphere", (x, 0.4 + trunk + 0.8, z), (2.0, 2.0, 2.0),
                                [0.24, 0.48, 0.24, 1])]
    return O(name, [], kids)


def arrow_head(name, color, size=0.35, active=True):
    """A flat arrowhead lying on the water's plane, its point along +x from its object's origin."""
    outline = [(0.0, 0.0), (-size, size * 0.45), (-size, -size * 0.45)]
    mesh = geometry.extruded(outline, 0.03).moved(rot=lambda v: (v[0], -v[2], v[1]))
    return apparatus.prop(name, M.asset(mesh, "arrow-head"), (0, 0, 0), (1, 1, 1), color, active=active)


def line(name, color, width=0.08, points=2, active=True, loop=False):
    """A drawn line in world space (a force's shaft, a rope, an arc), its points set by the bench."""
    return O(name, [{"type": "LineRenderer", "startWidth": width, "endWidth": width, "startColor": list(color),
                     "endColor": list(color), "useWorldSpace": True, "loop": loop,
                     "positions": [[0, 0, 0]] * points}], active=active)


def angle_of(x, z):
    """The turn about y (degrees, the engine's sense) that carries +x onto (x, 0, z)."""
    return math.degrees(math.atan2(-z, x))
