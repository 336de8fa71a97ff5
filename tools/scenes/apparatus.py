"""Bench pieces: apparatus a student recognises, each made of shaped meshes (tools/scenes/meshes.py)
or primitives under one object placed on the bench (its origin at the piece's foot), and look() for a
single mesh. A shaped mesh stands in for the primitive the piece was first drawn with, in that
primitive's frame, so the piece's objects keep their places, animations and colliders. A clickable
part given a mesh gets its capsule fitted round it."""
import math

from . import geometry, lines, ui
from . import meshes as M
from .animators import state
from .core import O, component
from .curves import move, turn
from .kit import anim, fit_collider
from .labels import text3d

GLASS = [0.82, 0.92, 1, 0.35]
# Glass made with its wall thickness is seen through twice a wall (outside and inside), so each face
# is clearer: two faces of this let as much through as one of GLASS.
GLASS_WALL = [0.82, 0.92, 1, 0.19]
WATER = [0.35, 0.6, 0.95, 0.6]
METAL = [0.55, 0.57, 0.6, 1]
DARK = [0.2, 0.21, 0.24, 1]
BRASS = [0.78, 0.62, 0.3, 1]
WOOD = [0.55, 0.38, 0.22, 1]
FLAME = [1, 0.55, 0.12, 0.85]
RUBBER = [0.1, 0.1, 0.1, 1]


def look(o, mesh, pos, scale=(1, 1, 1), color=(1, 1, 1, 1), rot=(0, 0, 0)):
    """Gives an object its place and a primitive mesh in one colour (an object that already has its
    renderer, switched on and off by the bench, keeps it and gets the mesh); a clickable part's
    capsule is fitted round the mesh, so that a click on what the student sees reaches it."""
    o["transform"] = {"position": list(pos), "rotation": list(rot), "scale": list(scale)}
    material = {"colors": {"_Color": list(color)}}
    renderer = component(o, "MeshRenderer")
    if renderer and "materials" in renderer:
        renderer["materials"] = [dict(m, colors={"_Color": list(color)}) for m in renderer["materials"]]
    elif renderer:
        renderer.setdefault("material", {}).setdefault("colors", {})["_Color"] = list(color)
    else:
        o["components"].append({"type": "MeshRenderer", "material": material})
    o["components"].append({"type": "MeshFilter", "sharedMesh": {"asset": mesh}})
    return fit_collider(o, mesh)


def prop(name, mesh, pos, scale=(1, 1, 1), color=(1, 1, 1, 1), rot=(0, 0, 0), active=True,
         comps=(), tag=None, layer=None, glow=None):
    """A mesh that only makes up the picture; `comps` go after its renderer (a collider, the lab's
    script), on its `layer` where told; `glow` the colour it gives off of its own (a sun, a lit
    screen), where it has one."""
    o = look(O(name, active=active, tag=tag, layer=layer), mesh, pos, scale, color, rot)
    if glow is not None:
        component(o, "MeshRenderer")["material"]["colors"]["_EmissionColor"] = list(glow)
    o["components"] += list(comps)
    return o


def group(name, pos, kids, rot=(0, 0, 0), active=True, comps=(), scale=None, tag=None):
    """A holder of `kids` at `pos` (turned by `rot`, scaled by `scale` where given, tagged `tag`)."""
    o = O(name, list(comps), kids, active=active, tag=tag)
    o["transform"] = {"position": list(pos), "rotation": list(rot)}
    if scale is not None:  # what it holds drawn larger or smaller, or stretched along an axis
        o["transform"]["scale"] = list(scale)
    return o


def shaped(name, mesh, label, pos, scale, color, like="cylinder", rot=(0, 0, 0), active=True):
    """A prop drawn by `mesh` (made at its real size in its parent's space) where a primitive `like`
    placed at `pos` with `scale` stood: the object keeps that place and scale."""
    return prop(name, M.asset(mesh.in_frame(pos, scale), label, like), pos, scale, color, rot, active)


def block(name, pos, scale, color, rot=(0, 0, 0), bevel=None, active=True, **more):
    """A box where a cube primitive of `scale` stood, its edges rounded (`bevel`, by default an eighth
    of its thinnest side, at most a centimetre) so that light runs along them: a magnet, a case, a
    battery holder; `more`, its components and tag, as a prop takes them."""
    r = bevel if bevel is not None else min(0.01, min(abs(c) for c in scale) / 8)
    mesh = geometry.rounded_box(tuple(abs(c) for c in scale), r, steps=3)
    return prop(name, M.asset(mesh.in_frame((0, 0, 0), scale), "block", "cube"), pos, scale, color,
                rot, active, **more)


def barrel(name, pos, scale, color, rot=(0, 0, 0), bevel=None, active=True, **more):
    """A round body where a cylinder primitive of `scale` stood (a cell, a knob, a dial), its rims
    rounded by `bevel` (by default a tenth of its radius, at most 5 mm); `more` as for a block."""
    radius, half = abs(scale[0]) / 2, abs(scale[1])
    r = bevel if bevel is not None else min(0.005, radius / 10, half / 2)
    rim = [(radius - r + r * math.sin(a), -half + r - r * math.cos(a)) for a in (i * math.pi / 8 for i in range(5))]
    profile = [(0.0, -half)] + rim + [(x, -y) for x, y in reversed(rim)] + [(0.0, half)]
    mesh = geometry.revolve(profile, 32, crease=50).outward().moved(scale=(1, 1, abs(scale[2]) / abs(scale[0])))
    return prop(name, M.asset(mesh.in_frame((0, 0, 0), scale), "barrel", "cylinder"), pos, scale,
                color, rot, active, **more)


def beaker(name, pos, height=0.3, radius=0.12, liquid=0.5, liquid_color=WATER, comps=()):
    """A glass beaker with its rolled lip and pouring spout, filled `liquid` of its height."""
    kids = [shaped(name + "Glass", M.beaker(radius, height), "beaker", (0, height / 2, 0),
                   (2 * radius, height / 2, 2 * radius), GLASS_WALL)]
    if liquid:
        h = height * liquid
        kids.append(shaped(name + "Liquid", M.beaker_liquid(radius, height, h), "beaker-liquid", (0, h / 2 + 0.005, 0),
                           (2 * radius - 0.02, h / 2, 2 * radius - 0.02), liquid_color))
    return group(name, pos, kids, comps=comps)


def test_tube(name, pos, length=0.3, radius=0.03, tilt=0, contents=None, comps=()):
    """A test tube with its round bottom and rim, tilted `tilt` degrees about z; `contents` is a colour."""
    kids = [shaped(name + "Glass", M.test_tube(radius, length + radius), "test-tube", (0, length / 2 + radius, 0),
                   (2 * radius, length / 2, 2 * radius), GLASS_WALL)]
    if contents:
        kids.append(shaped(name + "Contents", M.test_tube_contents(radius, length + radius, 1.8 * radius),
                           "test-tube-contents", (0, radius, 0), (1.8 * radius,) * 3, contents, "sphere"))
    return group(name, pos, kids, rot=(0, 0, tilt), comps=comps)


def flask(name, pos, radius=0.1, neck=0.12, liquid_color=WATER, comps=()):
    """A round-bottomed flask: the ball and neck blown in one, the liquid in the ball."""
    neck_r = 0.025
    kids = [shaped(name + "Bulb", M.round_flask(radius, neck_r, neck + radius * 0.2), "round-flask",
                   (0, radius, 0), (2 * radius,) * 3, GLASS_WALL, "sphere"),
            shaped(name + "Liquid", M.flask_liquid(radius, neck_r, neck, radius * 0.9), "round-flask-liquid",
                   (0, radius * 0.8, 0), (1.7 * radius, 1.2 * radius, 1.7 * radius), liquid_color, "sphere")]
    return group(name, pos, kids, comps=comps)


def burner(name, pos, height=0.22, flame=None, comps=()):
    """A gas burner: round foot, barrel, air collar; `flame` is the object its animation shows when lit
    (placed above the barrel)."""
    foot = geometry.revolve([(0, 0), (0.07, 0), (0.07, 0.006), (0.05, 0.02), (0, 0.02)], 40).outward()
    barrel = geometry.revolve([(0, 0), (0.0225, 0), (0.0225, height), (0.017, height), (0.017, height - 0.01),
                               (0, height - 0.01)], 32).outward()
    collar = geometry.revolve([(0, 0.035), (0.03, 0.035), (0.032, 0.05), (0.03, 0.065), (0, 0.065)], 32).outward()
    kids = [shaped(name + "Foot", foot, "burner-foot", (0, 0.01, 0), (0.14, 0.01, 0.14), DARK),
            shaped(name + "Barrel", barrel, "burner-barrel", (0, height / 2, 0), (0.045, height / 2, 0.045), BRASS),
            shaped(name + "Collar", collar, "burner-collar", (0, 0.05, 0), (0.06, 0.015, 0.06), METAL)]
    if flame is not None:
        look(flame, "capsule", (0, height + 0.06, 0), (0.05, 0.06, 0.05), FLAME)
        kids.append(flame)
    return group(name, pos, kids, comps=comps)


def stand_and_clamp(name, pos, height=0.6, clamp_at=0.35, reach=0.18, grip=0.02, jaw=0.05, comps=()):
    """A retort stand: base plate, rod, boss head and a clamp reaching out along x, its arm ending in a
    fork whose two jaws (`jaw` high) stand `grip` either side of the held tube's axis (at x = reach - 0.05)."""
    # The fork crosses the arm's end behind the jaws and carries them, so an empty clamp's jaws
    # hang from something rather than in the air beside the arm.
    jaw_z = grip + 0.005
    base = geometry.rounded_box((0.25, 0.02, 0.16), 0.006).moved((0.05, 0.01, 0))
    boss = geometry.rounded_box((0.045, 0.045, 0.045), 0.008).moved((-0.05, clamp_at, 0))
    rod_mesh = geometry.revolve([(0, 0), (0.01, 0), (0.01, height - 0.004), (0.007, height), (0, height)],
                                20).outward().moved((-0.05, 0, 0))
    kids = [shaped(name + "Base", base, "stand-base", (0.05, 0.01, 0), (0.25, 0.02, 0.16), DARK, "cube"),
            shaped(name + "Rod", rod_mesh, "stand-rod", (-0.05, height / 2, 0), (0.02, height / 2, 0.02), METAL),
            shaped(name + "Boss", boss, "stand-boss", (-0.05, clamp_at, 0), (0.045, 0.045, 0.045), DARK, "cube"),
            prop(name + "Arm", "cube", (reach / 2 - 0.05, clamp_at, 0), (reach, 0.015, 0.015), METAL),
            prop(name + "Fork", "cube", (reach - 0.068, clamp_at, 0), (0.006, 0.015, 2 * jaw_z + 0.01), METAL),
            prop(name + "JawFront", "cube", (reach - 0.05, clamp_at, jaw_z), (0.03, jaw, 0.01), RUBBER),
            prop(name + "JawBack", "cube", (reach - 0.05, clamp_at, -jaw_z), (0.03, jaw, 0.01), RUBBER)]
    return group(name, pos, kids, comps=comps)


def tripod(name, pos, height=0.3, radius=0.12, gauze=True, comps=()):
    """A tripod stand: ring on three splayed legs, with wire gauze on top."""
    ring = geometry.sweep([(radius * math.cos(a), height, radius * math.sin(a))
                           for a in (i * math.tau / 24 for i in range(25))], 0.005, sides=10, smooth=False)
    kids = [shaped(name + "Ring", ring, "tripod-ring", (0, height, 0), (2 * radius, 0.006, 2 * radius), METAL)]
    for i, (x, z, rx, rz) in enumerate(((radius, 0, 0, -8), (-radius / 2, radius * 0.87, 7, 4),
                                        (-radius / 2, -radius * 0.87, -7, 4))):
        kids.append(prop("%sLeg%d" % (name, i + 1), "cylinder", (x, height / 2, z), (0.014, height / 2, 0.014), METAL,
                         (rx, 0, rz)))
    if gauze:
        kids.append(prop(name + "Gauze", "cube", (0, height + 0.008, 0), (2.2 * radius, 0.004, 2.2 * radius),
                         [0.7, 0.7, 0.72, 1]))
    return group(name, pos, kids, comps=comps)


def trough(name, pos, size=(0.6, 0.16, 0.36), water=0.7, comps=()):
    """A pneumatic trough: a shallow open glass tank with water in it."""
    w, h, d = size
    t = 0.01
    kids = [prop(name + "Floor", "cube", (0, t / 2, 0), (w, t, d), GLASS),
            prop(name + "WallFront", "cube", (0, h / 2, -d / 2), (w, h, t), GLASS),
            prop(name + "WallBack", "cube", (0, h / 2, d / 2), (w, h, t), GLASS),
            prop(name + "WallLeft", "cube", (-w / 2, h / 2, 0), (t, h, d), GLASS),
            prop(name + "WallRight", "cube", (w / 2, h / 2, 0), (t, h, d), GLASS)]
    if water:
        kids.append(prop(name + "Water", "cube", (0, h * water / 2, 0), (w - 2 * t, h * water, d - 2 * t), WATER))
    return group(name, pos, kids, comps=comps)


def car(name, pos, color=(0.8, 0.15, 0.12, 1), length=4.2, comps=(), rot=(0, 0, 0)):
    """A car facing +x: a body with rounded edges, the cabin with its windows, four tyred wheels."""
    s = length / 4.2
    glass = [0.55, 0.75, 0.9, 0.8]
    body = geometry.rounded_box((4.2 * s, 0.6 * s, 1.8 * s), 0.16 * s).moved((0, 0.55 * s, 0))
    cabin = geometry.rounded_box((2.2 * s, 0.55 * s, 1.6 * s), 0.18 * s).moved((-0.3 * s, 1.1 * s, 0))
    kids = [shaped(name + "Body", body, "car-body", (0, 0.55 * s, 0), (4.2 * s, 0.6 * s, 1.8 * s), color, "cube"),
            shaped(name + "Cabin", cabin, "car-cabin", (-0.3 * s, 1.1 * s, 0), (2.2 * s, 0.55 * s, 1.6 * s), color, "cube"),
            prop(name + "Windscreen", "cube", (0.82 * s, 1.1 * s, 0), (0.02, 0.45 * s, 1.5 * s), glass),
            prop(name + "Windows", "cube", (-0.3 * s, 1.12 * s, 0), (2.0 * s, 0.4 * s, 1.62 * s), glass)]
    r, w = 0.35 * s, 0.24 * s
    # A tyre about the wheel's axle (y in the wheel's own frame): rounded shoulders, the hub sunk in.
    tyre = geometry.revolve([(0, -w * 0.3), (r * 0.55, -w * 0.3), (r * 0.62, -w / 2), (r * 0.9, -w / 2),
                             (r, -w * 0.3), (r, w * 0.3), (r * 0.9, w / 2), (r * 0.62, w / 2), (r * 0.55, w * 0.3),
                             (0, w * 0.3)], 40, crease=50).outward()
    for i, (x, z) in enumerate(((1.35, 0.85), (1.35, -0.85), (-1.35, 0.85), (-1.35, -0.85))):
        kids.append(prop("%sWheel%d" % (name, i + 1), M.asset(tyre.in_frame((0, 0, 0), (0.7 * s, 0.12 * s, 0.7 * s)),
                                                             "car-wheel", "cylinder"),
                         (x * s, 0.35 * s, z * s), (0.7 * s, 0.12 * s, 0.7 * s), RUBBER, (90, 0, 0)))
    return group(name, pos, kids, rot=rot, comps=comps)


def lift(name, pos, floors=4, floor_height=3.0, width=2.0, car_at=0, comps=()):
    """A lift: a shaft of four corner posts with a floor slab per storey, the cage at storey `car_at`
    and its cable."""
    top = floors * floor_height
    kids = []
    for i, (x, z) in enumerate(((1, 1), (1, -1), (-1, 1), (-1, -1))):
        kids.append(prop("%sPost%d" % (name, i + 1), "cube", (x * width / 2, top / 2, z * width / 2),
                         (0.12, top, 0.12), METAL))
    for f in range(floors + 1):
        kids.append(prop("%sFloor%d" % (name, f), "cube", (0, f * floor_height, 0), (width + 0.3, 0.08, width + 0.3),
                         [0.8, 0.8, 0.78, 1]))
    y = car_at * floor_height
    cage = group(name + "Cage", (0, y, 0), [
        prop(name + "CageBox", "cube", (0, 1.1, 0), (width * 0.8, 2.2, width * 0.8), [0.85, 0.82, 0.6, 1]),
        prop(name + "CageDoor", "cube", (0, 1.0, -width * 0.4 - 0.01), (width * 0.45, 1.9, 0.02), [0.5, 0.52, 0.56, 1])])
    kids.append(cage)
    kids.append(prop(name + "Cable", "cylinder", (0, (y + 2.2 + top) / 2, 0), (0.04, (top - y - 2.2) / 2, 0.04), DARK))
    return group(name, pos, kids, comps=comps)


def rails(name, pos, length=10.0, gauge=1.0, sleepers=10, gap=None, comps=()):
    """A railway track along x: two rails on sleepers; `gap` leaves that much of a joint between two
    rail lengths in the middle (expansion gaps)."""
    kids = []
    halves = [(-length / 4 - (gap or 0) / 4, length / 2 - (gap or 0) / 2), (length / 4 + (gap or 0) / 4,
                                                                            length / 2 - (gap or 0) / 2)] \
        if gap is not None else [(0, length)]
    for side, z in (("Left", gauge / 2), ("Right", -gauge / 2)):
        for i, (x, l) in enumerate(halves):
            kids.append(prop("%sRail%s%d" % (name, side, i + 1), "cube", (x, 0.12, z), (l, 0.08, 0.07), METAL))
    for i in range(sleepers):
        x = -length / 2 + (i + 0.5) * length / sleepers
        kids.append(prop("%sSleeper%d" % (name, i + 1), "cube", (x, 0.04, 0), (0.25, 0.08, gauge + 0.6), WOOD))
    return group(name, pos, kids, comps=comps)


def table(name="Table", top=0.0, size=(7, 0.2, 4), color=(0.72, 0.6, 0.45, 1)):
    """The bench: a slab whose upper face is at height `top`."""
    return prop(name, "cube", (0, top - size[1] / 2, 0), size, color)


def lab_room(name, z, top, legs, wall_z=2.0, side_x=None, side_depth=5.0, closed=False, at=None):
    """A room round one lab table: the table's top (`top`: width, depth) 0.8 high, its centre at `z`,
    on its legs (`legs`: width, depth), the wall behind it at `wall_z` and the floor. With `side_x`,
    the side walls too, at x = -side_x and side_x, running `side_depth` forward from the back wall,
    each with a bench along it from the back wall and a window over the bench: what a side view of
    the table looks out on. `closed` (with `side_x`) adds the ceiling on the walls' tops and the front
    wall at the side walls' front ends, for a camera zoomed out far enough to see over or past them. `at`
    moves the whole room off the origin, to a bench that stands elsewhere."""
    wall = [0.86, 0.88, 0.84, 1]
    kids = [prop("Table", "cube", (0, 0.7, z), (top[0], 0.2, top[1]), [0.62, 0.46, 0.3, 1]),
            prop("TableLegs", "cube", (0, 0.3, z), (legs[0], 0.6, legs[1]), [0.45, 0.33, 0.22, 1]),
            prop("BackWall", "cube", (0, 2.0, wall_z), (9, 4.5, 0.1), wall),
            prop("Floor", "plane", (0, 0, 0), (1.2, 1, 1), [0.55, 0.58, 0.62, 1])]
    if side_x is not None:
        mid = wall_z - side_depth / 2
        along = wall_z - 0.05 - 1.2  # the wall bench's middle: it runs 2.4 forward from the back wall
        for side, x in (("Left", -side_x), ("Right", side_x)):
            inward = -1 if x > 0 else 1
            kids += [prop(side + "Wall", "cube", (x, 2.0, mid), (0.1, 4.5, side_depth), wall),
                     # A bench along the wall, its cupboards under it and a window over it.
                     prop(side + "WallBench", "cube", (x + inward * 0.35, 0.88, along), (0.6, 0.05, 2.4),
                          [0.3, 0.32, 0.34, 1]),
                     prop(side + "WallCupboards", "cube", (x + inward * 0.33, 0.43, along), (0.56, 0.86, 2.36),
                          [0.72, 0.6, 0.45, 1]),
                     prop(side + "WindowFrame", "cube", (x + inward * 0.055, 1.65, along), (0.01, 1.02, 1.72),
                          [0.95, 0.95, 0.95, 1]),
                     prop(side + "Window", "cube", (x + inward * 0.06, 1.65, along), (0.01, 0.9, 1.6),
                          [0.7, 0.85, 0.95, 1])]
        if closed:
            front = wall_z - side_depth
            kids += [prop("Ceiling", "cube", (0, 4.3, mid), (2 * side_x + 0.1, 0.1, side_depth), [0.93, 0.93, 0.9, 1]),
                     prop("FrontWall", "cube", (0, 2.0, front), (2 * side_x + 0.1, 4.5, 0.1), wall)]
            for c in kids[-2]["components"]:  # the ceiling casts no shadow on the room under it
                if c["type"] == "MeshRenderer":
                    c["castShadows"] = False
    return O(name, [], kids, pos=at)


def turned(p, rot):
    """Where the point `p` goes when turned by the Euler angles `rot` (degrees; z, then x, then y, as
    a transform's rotation turns its children)."""
    x, y, z = p
    rx, ry, rz = (math.radians(a) for a in rot)
    x, y = x * math.cos(rz) - y * math.sin(rz), x * math.sin(rz) + y * math.cos(rz)
    y, z = y * math.cos(rx) - z * math.sin(rx), y * math.sin(rx) + z * math.cos(rx)
    x, z = x * math.cos(ry) + z * math.sin(ry), -x * math.sin(ry) + z * math.cos(ry)
    return (x, y, z)


def arrow(name, length, color, rot=(0, 0, 0), pos=(0, 0, 0), active=True, thick=0.01, comps=()):
    """A force arrow from its object's origin along its local x: a shaft (child 0) and a head, a square
    turned to a point, at its end (child 1). kit::SetArrowLength draws it at another length, keeping
    the head's shape."""
    shaft = prop(name + "Shaft", "cylinder", (length / 2, 0, 0), (thick, length / 2, thick), color, (0, 0, 90))
    head = prop(name + "Head", "cube", (length, 0, 0), (2.6 * thick, 2.6 * thick, thick), color, (0, 0, 45))
    return group(name, pos, [shaft, head], rot=rot, active=active, comps=comps)


def bar_arrow(name, pos, length, color, rot=(0, 0, 0), active=True):
    """A field or current arrow centred on its object along its local x: a square shaft and, at its
    far end, a square head turned to a point."""
    return group(name, pos, [
        prop(name + "Shaft", "cube", (0, 0, 0), (length, 0.012, 0.012), color),
        prop(name + "Head", "cube", (length / 2, 0, 0), (0.03, 0.03, 0.012), color, rot=(0, 0, 45))],
        rot=rot, active=active)


def field_lines(name, x0, x1, ys, zs, color, active=True):
    """Straight field lines from x0 to x1 at each height of `ys` and each depth of `zs`, named
    "<name>Line<i>_<j>" by their height and depth."""
    kids = [prop("%sLine%d_%d" % (name, i, j), "cube", ((x0 + x1) / 2, y, z), (x1 - x0, 0.004, 0.004), color)
            for i, y in enumerate(ys) for j, z in enumerate(zs)]
    return group(name, (0, 0, 0), kids, active=active)


def box_collider(size=(1, 1, 1), center=(0, 0, 0), trigger=False, active=True):
    """A box collider (a trigger with `trigger`, switched off until a step turns it on without `active`)."""
    c = {"type": "BoxCollider", "size": list(size), "center": list(center)}
    if trigger:
        c["isTrigger"] = True
    if not active:
        c["enabled"] = False
    return c


def kinematic():
    """A rigidbody that only scripts and drags move: no gravity, no pushes."""
    return {"type": "Rigidbody", "isKinematic": True, "useGravity": False}


def rod(name, a, b, radius, color, mesh="cylinder", active=True):
    """A cylinder (or capsule, whose round ends close a bend) of `radius` from point `a` to point `b`."""
    d = [b[i] - a[i] for i in range(3)]
    length = math.sqrt(sum(c * c for c in d)) or 1e-6
    tilt = math.degrees(math.acos(max(-1.0, min(1.0, d[1] / length))))
    heading = math.degrees(math.atan2(d[0], d[2]))
    half = length / 2 + (radius if mesh == "capsule" else 0)
    mid = [(a[i] + b[i]) / 2 for i in range(3)]
    return prop(name, mesh, mid, (2 * radius, half, 2 * radius), color, (tilt, heading, 0), active=active)


def tube(name, points, radius, color, active=True, thin=False, smooth=True):
    """A bent tube through `points` (a vessel, a tubule, a wire, a fold's line) under one object
    named `name`: one smooth mesh swept along the points (child `name` + "1"), round at each bend
    (or, not `smooth`, bent sharply there), its ends closed. A `thin` line is swept with fewer sides."""
    mesh = geometry.sweep(points, radius, sides=8 if thin else 16, smooth=smooth)
    return group(name, (0, 0, 0), [prop(name + "1", M.asset(mesh, "tube"), (0, 0, 0), (1, 1, 1), color)],
                 active=active)


def hand_in_capsule(scale, curl=0.15):
    """A hand's mesh where a capsule of `scale` stood (its fingers along the capsule, its palm turned
    to the capsule's -x, which a capsule laid along x by a quarter turn about z points down): the part
    keeps the capsule's place, animation and collider."""
    length = 2 * scale[1]
    made = M.hand(length, curl).moved((0, -0.45 * length, 0), rot=lambda p: (p[2], p[1], -p[0]))
    return M.asset(made.in_frame((0, 0, 0), scale), "hand", "capsule")


def place(o, pos, rot=(0, 0, 0)):
    o["transform"] = {"position": list(pos), "rotation": list(rot)}
    return o


def local(p, centre=(0, 0, 0)):
    """A place as seen from `centre` (in the frame of an object there), to a tenth of a millimetre."""
    return tuple(round(a - b, 4) for a, b in zip(p, centre))


def dress(o, kind, liquid=WATER, liquid_level=0.5):
    """Adds to a clickable part drawn by one primitive mesh (its capsule fitted round that mesh) the
    details that make it read as the apparatus it is: a beaker's lip and liquid, a test tube's round
    bottom, a measuring cylinder's foot and liquid, a burner's foot, air collar and gas tube. The
    details sit in the part's own scaled space and take no clicks of their own."""
    n = o["name"]
    sx, sy, _ = o["transform"]["scale"]

    def paint(color):
        for c in o["components"]:
            if c["type"] == "MeshRenderer":
                c.setdefault("material", {}).setdefault("colors", {})["_Color"] = list(color)

    kids = []
    if kind in ("beaker", "measuring_cylinder"):
        # The part's own cylinder becomes the glass itself, wall, rolled lip and spout, in the
        # cylinder's frame (so its collider stays fitted).
        paint(GLASS_WALL)
        sz = o["transform"]["scale"][2]
        r, h = sx / 2, 2 * sy
        made = M.beaker(r, h) if kind == "beaker" else M.measuring_cylinder(r, h)
        mesh = M.asset(made.moved((0, -sy, 0)).in_frame((0, 0, 0), (sx, sy, sz)), kind.replace("_", "-"), "cylinder")
        for c in o["components"]:
            if c["type"] == "MeshFilter":
                c["sharedMesh"] = {"asset": mesh}
    if kind == "test_tube":
        paint(GLASS)
    if kind in ("beaker", "measuring_cylinder", "test_tube"):
        if kind == "test_tube":
            kids.append(prop(n + "Lip", "cylinder", (0, 1, 0), (1.1, 0.03, 1.1), GLASS))
        if liquid:
            kids.append(prop(n + "Liquid", "cylinder", (0, liquid_level - 1, 0), (0.9, liquid_level, 0.9), liquid))
    if kind == "test_tube":
        kids.append(prop(n + "Bottom", "sphere", (0, -1, 0), (1, sx / sy, 1), GLASS))
    elif kind == "measuring_cylinder":
        for i in range(4):
            kids.append(prop("%sMark%d" % (n, i + 1), "cube", (0, -0.6 + 0.4 * i, -0.5), (0.35, 0.01, 0.02), DARK))
    elif kind == "burner":
        paint(BRASS)
        kids += [prop(n + "Foot", "cylinder", (0, -1, 0), (1.9, 0.08, 1.9), DARK),
                 prop(n + "Collar", "cylinder", (0, -0.5, 0), (1.25, 0.12, 1.25), METAL),
                 # Laid along the burner's x by a quarter turn: its own x runs up the burner's y
                 # and its length along the burner's x, each stretched by the burner's scale there.
                 prop(n + "GasTube", "cylinder", (1.4, -0.75, 0), (0.3 * sx / sy, 0.6, 0.3), [0.85, 0.35, 0.15, 1],
                      (0, 0, 90))]
    o["children"] += kids
    return o


def microscope(name, pos, comps=(), rot=(0, 0, 0)):
    """A compound microscope standing on the bench, its eyepiece towards the student (-z): the foot,
    the pillar and the curved arm, the stage with its clips and the light under it on the foot, the
    body tube held by the arm and slanted up to the eyepiece, the objective turret over the stage and
    the focus knobs. A clickable
    microscope carries its collider on this group (`comps`); the pieces take no clicks of their own.
    The stage's top is at 0.22, its centre at (0, 0.22, -0.02)."""
    stage_y = 0.22
    kids = [prop(name + "Foot", "cube", (0, 0.02, 0.04), (0.22, 0.04, 0.3), DARK),
            prop(name + "Pillar", "cube", (0, 0.1, 0.13), (0.07, 0.14, 0.07), DARK),
            prop(name + "Light", "cylinder", (0, 0.06, -0.02), (0.06, 0.02, 0.06), [1, 0.95, 0.7, 1]),  # on the foot
            prop(name + "Stage", "cube", (0, stage_y - 0.01, -0.02), (0.2, 0.02, 0.16), DARK),
            prop(name + "ClipLeft", "cube", (-0.06, stage_y + 0.004, -0.06), (0.015, 0.006, 0.07), METAL),
            prop(name + "ClipRight", "cube", (0.06, stage_y + 0.004, -0.06), (0.015, 0.006, 0.07), METAL),
            # The arm curves up from the pillar and holds the turret and the body tube.
            rod(name + "Arm", (0, 0.16, 0.14), (0, 0.36, 0.04), 0.03, DARK, "capsule"),
            prop(name + "Turret", "cylinder", (0, 0.33, -0.01), (0.08, 0.015, 0.08), METAL),
            rod(name + "Objective", (0, 0.32, -0.02), (0, 0.265, -0.02), 0.014, METAL),
            rod(name + "ObjectiveSecond", (0.03, 0.32, 0.0), (0.035, 0.28, 0.0), 0.011, METAL),
            rod(name + "BodyTube", (0, 0.34, 0.0), (0, 0.44, -0.07), 0.022, [0.9, 0.9, 0.92, 1]),
            rod(name + "Eyepiece", (0, 0.44, -0.07), (0, 0.48, -0.1), 0.016, DARK),
            rod(name + "Knob", (-0.07, 0.2, 0.12), (0.07, 0.2, 0.12), 0.025, METAL),
            rod(name + "FineKnob", (-0.085, 0.2, 0.12), (0.085, 0.2, 0.12), 0.014, DARK)]
    return group(name, pos, kids, rot=rot, comps=comps)


def slide(name, pos, comps=(), cover=True):
    """A glass microscope slide lying on the bench with the label at one end and its cover glass
    (child "<name>Cover", hidden until the slide is covered). A clickable slide carries its collider
    on this group (`comps`)."""
    kids = [prop(name + "Glass", "cube", (0, 0.0015, 0), (0.076, 0.003, 0.026), GLASS),
            prop(name + "Label", "cube", (0.028, 0.0035, 0), (0.018, 0.001, 0.024), [1, 1, 1, 1])]
    if cover:
        kids.append(prop(name + "Cover", "cube", (0, 0.0035, 0), (0.022, 0.001, 0.022), [0.9, 0.97, 1, 0.6],
                         active=False))
    return group(name, pos, kids, comps=comps)


# ---- electric circuits: the cell, the wire cutter, the torch's body and a classroom round the bench ----

CELL_BLUE = [0.16, 0.3, 0.62, 1]
CELL_GOLD = [0.86, 0.7, 0.25, 1]
COPPER = [0.85, 0.5, 0.28, 1]


def dry_cell(name, pos, length=0.06, radius=0.016, rot=(0, 0, 0), comps=(), kids=(), active=True):
    """A dry cell along its local y, its positive end up: the blue body with a gold band at the
    positive end, the positive cap (child "PlusCap") and the flat negative end. The body is the
    object's own mesh (a collider fitted to it by the caller), the rest its children."""
    o = barrel(name, pos, (2 * radius, length / 2, 2 * radius), CELL_BLUE, rot=rot, active=active)
    o["components"] += list(comps)
    # The children are in the body's unit frame (the barrel's scale): y runs -1..1 along the cell.
    sy = 1 / (length / 2)
    band = prop(name + "Band", "cylinder", (0, 0.7, 0), (1.03, 0.3, 1.03), CELL_GOLD)
    cap = prop("PlusCap", "cylinder", (0, 1.0 + 0.003 * sy, 0), (0.35, 0.003 * sy, 0.35), METAL)
    minus = prop("MinusEnd", "cylinder", (0, -1.0, 0), (0.8, 0.05, 0.8), METAL)
    o["children"] = [band, cap, minus] + list(kids)
    return o


def wire_cutter(name, pos, rot=(0, 0, 0), comps=(), scale=1.0):
    """Wire cutters lying on the bench, their jaws towards local -x: two red-gripped handles that
    cross at the pivot and two short steel jaws with the notch that strips a wire's insulation."""
    s = scale
    grip = [0.8, 0.12, 0.1, 1]
    kids = [
        rod(name + "HandleA", (0.02 * s, 0.008 * s, 0.004 * s), (0.14 * s, 0.008 * s, 0.028 * s), 0.006 * s, grip,
            "capsule"),
        rod(name + "HandleB", (0.02 * s, 0.008 * s, -0.004 * s), (0.14 * s, 0.008 * s, -0.028 * s), 0.006 * s, grip,
            "capsule"),
        barrel(name + "Pivot", (0.012 * s, 0.008 * s, 0), (0.014 * s, 0.004 * s, 0.014 * s), METAL, rot=(90, 0, 0)),
        rod(name + "JawA", (0.012 * s, 0.008 * s, 0.003 * s), (-0.03 * s, 0.008 * s, 0.001 * s), 0.005 * s, METAL),
        rod(name + "JawB", (0.012 * s, 0.008 * s, -0.003 * s), (-0.03 * s, 0.008 * s, -0.001 * s), 0.005 * s, METAL),
    ]
    return group(name, pos, kids, rot=rot, comps=comps)


def torch_body(name, pos, length=0.2, radius=0.026, rot=(0, 0, 0), color=(0.3, 0.55, 0.85, 0.45)):
    """A torch's clear plastic body along its local +y from its open end (at the origin): a tube with
    a rolled rim, the holder of cells slides into it."""
    outside = [(radius, 0.0), (radius, length)]
    mesh = geometry.vessel(outside, 0.002, lip=True, segments=32)
    return prop(name, M.asset(mesh, "torch-body"), pos, (1, 1, 1), color, rot)


def classroom(name, top=0.8, bench=(1.5, 0.9), room=(7.0, 3.2, 6.0), lamps=3):
    """A classroom round the teacher's bench: the floor, the back wall with its blackboard, the side
    walls with a window, the ceiling with its tube lamps (the lamps' glowing tubes named
    "LampTube<i>", which go out with the room's light), and the bench (its top `top` high, `bench`
    wide and deep) on its legs. Gives (room, lamp tubes)."""
    w, h, d = room
    wall = [0.9, 0.88, 0.8, 1]
    kids = [prop("Floor", "plane", (0, 0, 0), (w / 10, 1, d / 10), [0.6, 0.55, 0.5, 1]),
            prop("BackWall", "cube", (0, h / 2, d / 2), (w, h, 0.1), wall),
            prop("LeftWall", "cube", (-w / 2, h / 2, 0), (0.1, h, d), wall),
            prop("RightWall", "cube", (w / 2, h / 2, 0), (0.1, h, d), wall),
            prop("Ceiling", "cube", (0, h, 0), (w, 0.05, d), [0.95, 0.95, 0.93, 1]),
            prop("Blackboard", "cube", (0, 1.6, d / 2 - 0.06), (2.6, 1.1, 0.02), [0.12, 0.22, 0.16, 1]),
            prop("BoardFrame", "cube", (0, 1.6, d / 2 - 0.055), (2.72, 1.22, 0.01), WOOD),
            prop("ChalkLedge", "cube", (0, 1.03, d / 2 - 0.09), (2.6, 0.03, 0.06), WOOD),
            prop("Window", "cube", (w / 2 - 0.06, 1.7, 0.6), (0.02, 1.1, 1.6), [0.7, 0.85, 0.95, 1]),
            prop("WindowFrame", "cube", (w / 2 - 0.055, 1.7, 0.6), (0.01, 1.22, 1.72), [0.95, 0.95, 0.95, 1]),
            prop("Bench", "cube", (0, top - 0.03, 0), (bench[0], 0.06, bench[1]), [0.62, 0.46, 0.3, 1]),
            prop("BenchBody", "cube", (0, (top - 0.06) / 2, 0.05), (bench[0] - 0.1, top - 0.06, bench[1] - 0.2),
                 [0.45, 0.33, 0.22, 1])]
    tubes = []
    for i in range(lamps):
        x = (i - (lamps - 1) / 2) * 2.0
        kids.append(prop("LampHousing%d" % i, "cube", (x, h - 0.05, 0.4), (1.3, 0.05, 0.16), [0.85, 0.85, 0.85, 1]))
        tube = prop("LampTube%d" % i, "cylinder", (x, h - 0.09, 0.4), (0.04, 0.6, 0.04), [1, 1, 0.92, 1], (0, 0, 90))
        kids.append(tube)
        tubes.append(tube)
    return O(name, [], kids), tubes


# The protractor's printed scale: upright numbers in a stroke font of seven segments (x right, y down
# in a box one wide and 1.6 tall), so that they read at any size the picture is drawn.
_SEGMENTS = {"a": ((0, 0), (1, 0)), "b": ((1, 0), (1, 0.8)), "c": ((1, 0.8), (1, 1.6)), "d": ((0, 1.6), (1, 1.6)),
             "e": ((0, 0.8), (0, 1.6)), "f": ((0, 0), (0, 0.8)), "g": ((0, 0.8), (1, 0.8)),
             "i": ((0.5, 0), (0.5, 1.6)), "j": ((0.5, 0), (0.2, 0.3))}
_DIGITS = {"0": "abcdef", "1": "ij", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc",
           "7": "abc", "8": "abcdefg", "9": "abfgcd"}


def stroke_number(text, cx, cy, height, width, colour):
    """Line shapes (as drawn pictures take them) of the digits of `text`, centred on (cx, cy)."""
    w = height / 1.6 * 0.6
    gap = w * 0.55
    total = len(text) * w + (len(text) - 1) * gap
    x0, y0 = cx - total / 2, cy - height / 2
    shapes = []
    for k, ch in enumerate(text):
        left = x0 + k * (w + gap)
        for s in _DIGITS[ch]:
            (ax, ay), (bx, by) = _SEGMENTS[s]
            shapes.append(("line", [(left + ax * w, y0 + ay * height / 1.6), (left + bx * w, y0 + by * height / 1.6)],
                           width, colour))
    return shapes


def protractor_printing(zero_right=True, ink=(0.08, 0.1, 0.3)):
    """The shapes of a protractor's printed scale on a picture twice as wide as tall (its centre at
    the middle of the bottom edge): a tick every degree, longer every five and ten, the baseline, and
    the numbers every ten degrees, counted from the right (`zero_right`) or from the left."""
    cx, cy, r = 0.5, 0.97, 0.92
    shapes = [("line", [(cx - r, cy), (cx + r, cy)], 0.006, ink), ("ring", cx, cy, r, 0.005, ink),
              ("circle", cx, cy, 0.012, ink)]
    for d in range(181):
        a = math.radians(d)
        length = 0.09 if d % 10 == 0 else 0.06 if d % 5 == 0 else 0.035
        cos, sin = math.cos(a), math.sin(a)
        shapes.append(("line", [(cx + r * cos, cy - r * sin), (cx + (r - length) * cos, cy - (r - length) * sin)],
                       0.005 if d % 10 == 0 else 0.003, ink))
    for d in range(0, 181, 10):
        a = math.radians(d)
        value = d if zero_right else 180 - d
        rn = r - 0.17
        lift = 0.05 * (1 - abs(math.sin(a)))  # the end numbers clear of the baseline
        shapes += stroke_number(str(value), cx + rn * math.cos(a), cy - rn * math.sin(a) - lift, 0.075, 0.008, ink)
    return shapes


PROTRACTOR_PLASTIC = [0.92, 0.96, 1, 0.45]


def protractor(name, pos, radius, comps=(), scale0=None, scale180=None, presets=(0, 90, 180, 270),
               line_color=(0.85, 0.1, 0.1, 1), normal_color=(0.1, 0.55, 0.15, 1), active=True):
    """A protractor a student recognises: the clear half-disc on its baseline strip (radius `radius`,
    2 mm thick) lying in the x-y plane with its centre at `pos`, its printed scale on a canvas on its
    face (the pictures `scale0` and `scale180`, drawn by protractor_printing; the first shown), the
    vertical and horizontal normal lines through its centre, the normal line of the marked spots, one
    preset orientation per angle of `presets`, its collider and a kinematic body. The object is turned
    a quarter round (its own left and up axes are the screen's up and right, as the kit's drag
    reads them); the rotating part ("Rot") turns it back. Returns the object and its parts by role."""
    strip = radius * 0.12
    plate = geometry.extruded([(radius * math.cos(math.radians(d)), radius * math.sin(math.radians(d)))
                               for d in range(0, 181, 6)] + [(-radius, -strip), (radius, -strip)], 0.002)
    body = prop("Plate", M.asset(plate, "protractor"), (0, 0, 0), color=PROTRACTOR_PLASTIC)
    side = 2 * radius * 1.04
    px = 400.0  # canvas units across the picture
    image = ui.rect(O("Scale", [{"type": "Image", "sprite": {"asset": scale0}, "raycastTarget": False}], ui=True),
                    (0, px / 4 - px / 2 * 0.03), (px, px / 2))
    canvas = O("ScaleCanvas", [{"type": "Canvas", "renderMode": "WorldSpace"}], [image], ui=True, size=(px, px / 2))
    canvas["transform"] = {"position": [0, 0, -0.0015], "scale": [side / px] * 3}
    vertical = rod("Vertical", (0, -strip, -0.0016), (0, radius, -0.0016), 0.0008, line_color, active=False)
    horizontal = rod("Horizontal", (-radius, 0, -0.0016), (radius, 0, -0.0016), 0.0008, line_color)
    rot = group("Rot", (0, 0, 0), [body, canvas, vertical, horizontal], rot=(0, 0, 90))
    normal = rod("NormalLine", (0, -radius * 1.6, -0.0018), (0, radius * 1.6, -0.0018), 0.001, normal_color,
                 active=False)
    marks = [group("Preset%d" % k, (0, 0, 0), [], rot=(0, 0, 90 + a)) for k, a in enumerate(presets)]
    o = group(name, pos, [rot, normal, group("Presets", (0, 0, 0), marks)], rot=(0, 0, -90), active=active,
              comps=[{"type": "BoxCollider", "size": [radius + strip, 2 * radius, 0.004],
                      "center": [(strip - radius) / 2, 0, 0]},
                     {"type": "Rigidbody", "useGravity": False, "isKinematic": True}] + list(comps))
    return o, {"rot": rot, "image": image, "vertical": vertical, "horizontal": horizontal, "normal": normal,
               "presets": marks, "scale0": scale0, "scale180": scale180}


def offered(kind, event, **fields):
    """The components of a part the student clicks once the bench offers it: its trigger (`kind`,
    naming the clip it plays as `event`, `fields` more of its own), its capsule, off until then, and
    its outline."""
    return [dict({"type": kind, "eventname": event}, **fields),
            {"type": "CapsuleCollider", "radius": 0.5, "height": 1, "enabled": False},
            {"type": "MeshOutline", "enabled": False}]


def clicked(kind, name, look_args, clip, curves, length=1.0, extra=(), **fields):
    """A part the student clicks (`offered`), drawn as `look` draws it (`look_args`), with its own
    animator: the clip it plays when clicked (`curves`, `length` long), `extra` states, and
    "Default", its rest at the place and turn `look_args` give it."""
    rest = [move("", (0, tuple(look_args[1])))]
    if len(look_args) > 4:
        rest.append(turn("", (0, tuple(look_args[4]))))
    o = O(name, offered(kind, clip, **fields) + [
        anim(name, [state(clip, length, curves=curves), *extra, state("Default", 0.1, curves=rest)],
             idle=False, default="Default")])
    return look(o, *look_args)


def lens_rim(name, height, color=DARK):
    """The dark ring round a lens, in the frame of the lens's cylinder (radius 0.5), `height` of it
    each side of the middle: the glass shows through its middle."""
    ring = geometry.revolve([(0.46, -height), (0.54, -height), (0.54, height), (0.46, height),
                             (0.46, -height)], 40)
    return prop(name, M.asset(ring.outward(), "lens-rim", "cylinder"), (0, 0, 0), (1, 1, 1), color)


def euler_matrix(rot):
    """The rotation matrix of the Euler angles `rot` in degrees, turned about z, then x, then y
    (as a transform's rotation turns its children): column k is where the axis k goes."""
    x, y, z = (math.radians(a) for a in rot)
    rx = [[1, 0, 0], [0, math.cos(x), -math.sin(x)], [0, math.sin(x), math.cos(x)]]
    ry = [[math.cos(y), 0, math.sin(y)], [0, 1, 0], [-math.sin(y), 0, math.cos(y)]]
    rz = [[math.cos(z), -math.sin(z), 0], [math.sin(z), math.cos(z), 0], [0, 0, 1]]

    def mul(a, b):
        return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]
    return mul(ry, mul(rx, rz))


def along(u):
    """Euler angles that turn a part's long axis (y: a capsule's, a cylinder's) along the direction
    `u`."""
    n = math.sqrt(sum(c * c for c in u))
    u = [c / n for c in u]
    a = math.degrees(math.acos(max(-1, min(1, u[1]))))
    b = math.degrees(math.atan2(u[0], u[2])) if abs(u[1]) < 0.9999 else 0
    return (a, b, 0)


def loop(name, n, color, thick, length, place):
    """A loop of `n` short cylinders `length` long and `thick` across (a coil's turn, a current's
    ring): `place(t)` gives the one at angle t (radians round the loop) its centre and turn."""
    segs = []
    for k in range(n):
        pos, rot = place(2 * math.pi * k / n)
        segs.append(prop("%sSeg%d" % (name, k), "cylinder", pos, (thick, length, thick), color,
                         rot))
    return O(name, [], segs)


GAUGE_FACE, GAUGE_NEEDLE = [0.95, 0.95, 0.9, 1], [0.8, 0.1, 0.1, 1]


def dial(name, pos, face, needle, post=None, prefix=None, rot=(0, 0, 0)):
    """A round gauge (a speedometer, a thermometer's dial) facing -z: its face ("<prefix>Face",
    `face` its diameter and thickness), the needle in front of it ("<prefix>Needle", turned about
    z by the lab: `needle` its length to the left, radius and distance before the face) and, with
    `post` (its top and foot below the middle, how far behind, radius), the post it stands on."""
    prefix = prefix or name
    (width, thick), (length, radius, before) = face, needle
    kids = [barrel(prefix + "Face", (0, 0, 0), (width, thick, width), GAUGE_FACE, rot=(90, 0, 0)),
            group(prefix + "Needle", (0, 0, -before), [
                rod(prefix + "NeedleBar", (0, 0, 0), (-length, 0, 0), radius, GAUGE_NEEDLE)])]
    if post:
        top, foot, behind, thickness = post
        kids.append(rod(prefix + "Post", (0, top, behind), (0, foot, behind), thickness, METAL))
    return group(name, pos, kids, rot=rot)


def weight_hanger(name, pos, masses=9, stack=True, prefix=None, color=BRASS):
    """A weight hanger hanging from its holder's origin (the string's end): hook, stem, base and,
    with `stack`, its slotted masses ("<prefix>Piece<k>", the first shown): piece 0 the empty
    place the stack starts from (a load of 0), pieces 1 to `masses` the masses themselves. Gives
    the holder and its pieces."""
    prefix = prefix or name
    kids = [prop(name + "Hook", "sphere", (0, -0.04, 0), (0.08, 0.08, 0.08), METAL),
            rod(name + "Stem", (0, -0.06, 0), (0, -0.78, 0), 0.02, METAL),
            prop(name + "Base", "cylinder", (0, -0.8, 0), (0.3, 0.02, 0.3), METAL)]
    pieces = [O(prefix + "Piece0", pos=(0, -0.78, 0))] if stack else []
    for k in range(1, masses + 1 if stack else 1):
        y = -0.78 + 0.03 + 0.065 * (k - 1)
        pieces.append(prop(prefix + "Piece%d" % k, "cylinder", (0, y, 0), (0.24, 0.03, 0.24), color,
                           active=k <= 1))
    return O(name, [], kids + pieces, pos=pos), pieces


CHALK_BOARD, CHALK = [0.12, 0.25, 0.18, 1], [0.97, 0.97, 0.92, 1]


def chalk_board(name, pos, size, lines):
    """A chalk board (`size` wide and high, its middle at `pos`) in its wooden frame on two legs
    standing on the table under it, its lines of chalk (each a name and its words) evenly from the
    top down. Gives the board and its texts by name."""
    x, y, z = pos
    w, h = size
    kids = [block(name + "Face", (x, y, z), (w, h, 0.02), CHALK_BOARD),
            block(name + "Frame", (x, y, z + 0.004), (w + 0.03, h + 0.03, 0.02), WOOD)]
    for side, lx in (("L", x - w / 2 + 0.05), ("R", x + w / 2 - 0.05)):
        kids.append(rod(name + "Leg" + side, (lx, 0, z + 0.02), (lx, y - h / 2, z + 0.02), 0.012,
                        WOOD))
    step = h / (len(lines) + 1)
    texts = {}
    for i, (n, caption) in enumerate(lines):
        t = text3d(n, caption, (x, y + h / 2 - step * (i + 1), z - 0.012), 0.028, CHALK, font=48)
        kids.append(t)
        texts[n] = t
    return group(name, (0, 0, 0), kids), texts


def metre_rule(name, top, x, z=0.09):
    """A metre rule standing on the table up to `top`, marked every 10 cm from its top down
    (hidden until shown)."""
    kids = [block(name + "Body", (x, top / 2, z), (0.05, top, 0.008), [0.95, 0.85, 0.3, 1]),
            block(name + "Foot", (x, 0.01, z), (0.14, 0.02, 0.08), DARK)]
    for i in range(0, 11):
        y = top - 0.1 * i
        kids.append(block(name + "Tick%d" % i, (x + 0.015, y, z - 0.005), (0.02, 0.003, 0.002),
                          DARK))
        kids.append(text3d(name + "Mark%d" % i, "%d cm" % (10 * i), (x - 0.075, y, z - 0.005),
                           0.013, DARK, font=48))
    return group(name, (0, 0, 0), kids, active=False)


def table_on_legs(name, size, top=0.0, color=(0.62, 0.47, 0.3, 1), legs=(0.5, 0.36, 0.22, 1),
                  height=0.9):
    """A table (`table`) `size` big, its top at `top`, on a leg at each corner reaching `height`
    down to the floor. Gives the table and its legs."""
    w, h, d = size
    return [table(name, top, size, color)] + [
        prop(name + "Leg%d" % i, "cube", (sx * (w / 2 - 0.06), top - height / 2 - h / 2,
                                          sz * (d / 2 - 0.06)), (0.06, height - h, 0.06), legs)
        for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]


def line(name, points, colour, width, glow=False, active=True):
    """A line of one `colour` and `width` in the world's space (a ray, a beam, a sound's path):
    through `points`, or through the points the lab's code gives it (None); with `glow` its
    material glows in its colour."""
    return lines.line(name, colour, width, points, True, glow, active=active)


def card_label(name, text, pos, unit, active=True):
    """A label in the bench's space: dark words on a white card, drawn on a canvas there (not lit, so
    it reads the same from every side the camera sees it from); `unit` a canvas unit in metres, the
    words 40 units high and the card as wide as they run."""
    w = len(text) * 22 + 30
    words = ui.fill(ui.text(name + "Text", text, size=40), 4)
    card = ui.fill(O(name + "Card", [{"type": "Image", "color": [1, 1, 1, 0.95]}], [words], ui=True))
    o = O(name, [{"type": "Canvas", "renderMode": "WorldSpace"}], [card], ui=True, size=(w, 56), active=active)
    o["transform"] = {"position": list(pos), "scale": [unit] * 3}
    return o


def saddle_stand(name, pos, kids, saddle, rod, comps=(), active=True, parts=None, held=(), tag=None):
    """An optical bench's stand: its saddle on the rail (`saddle` its size, its foot at the stand's
    origin) and the upright rod in it (`rod`: radius, the middle's height, half its length), then
    `kids` (what it holds); the saddle and rod are named after `parts` (or the stand), the stand
    tagged `tag` where given. A stand the student drags is `held` by the kids named there: they, the
    saddle and the rod each take a box collider the pointer catches."""
    parts = parts or name
    o = group(name, pos, [
        prop(parts + "Saddle", "cube", (0, saddle[1] / 2, 0), saddle, METAL),
        prop(parts + "Rod", "cylinder", (0, rod[1], 0), (rod[0], rod[2], rod[0]), METAL)] + list(kids),
        comps=comps, active=active, tag=tag)
    if held:
        grips = (parts + "Saddle", parts + "Rod") + tuple(held)
        for k in o["children"]:
            if k["name"] in grips:
                k["components"].append(box_collider())
    return o


# An optical bench's colours: the grey rail, its white scale and the dark ticks printed on it.
BENCH_RAIL, BENCH_SCALE, BENCH_INK = [0.35, 0.37, 0.42, 1], [0.97, 0.97, 0.95, 1], [0.15, 0.15, 0.18, 1]


def optical_bench(rail, scale, ticks, tick_at, tick, short, numbers=(), active=True):
    """An optical bench ("OpticalBench"): its rail and the white scale beside it (`rail` and `scale`
    each a block's centre and size), a tick "Tick<i>" at each x of `ticks` (`tick_at` their y and z,
    `tick` their width, height and length; every other one short, `short` its length and how far it
    is set back), then `numbers` (the scale's figures and marks, made by the lab)."""
    length, back = short
    marks = [prop("Tick%d" % i, "cube", (x, tick_at[0], tick_at[1] + (back if i % 2 else 0)),
                  (tick[0], tick[1], length if i % 2 else tick[2]), BENCH_INK) for i, x in enumerate(ticks)]
    return group("OpticalBench", (0, 0, 0), [prop("Rail", "cube", rail[0], rail[1], BENCH_RAIL),
                                             prop("Scale", "cube", scale[0], scale[1], BENCH_SCALE)]
                 + marks + list(numbers), active=active)


def magnifier(name, pos, rot=(0, 0, 0), tag=None, comps=()):
    """A magnifying glass: its lens (10 cm across) in a dark rim, and its handle below it."""
    lens = prop("GlassLens", M.asset(M.lens(0.05, 0.012, 0.2), "magnifier-lens"), (0, 0, 0), (1, 1, 1),
                [0.85, 0.95, 1, 0.35], rot=(90, 0, 0))
    ring = [(0.051 * math.cos(a / 16 * 6.2832), 0, 0.051 * math.sin(a / 16 * 6.2832)) for a in range(17)]
    rim = prop("GlassRim", M.asset(geometry.sweep(ring, 0.004, sides=8), "magnifier-rim"), (0, 0, 0), (1, 1, 1),
               [0.2, 0.2, 0.22, 1], rot=(90, 0, 0))
    handle = barrel("GlassHandle", (0, -0.1, 0), (0.018, 0.05, 0.018), [0.15, 0.12, 0.1, 1])
    return O(name, list(comps), [lens, rim, handle], pos=pos, rot=rot, tag=tag)


# ---- a compound microscope of drawn parts --------------------------------------------------------

MICROSCOPE_BLACK = [0.12, 0.12, 0.14, 1]
CHROME = [0.82, 0.84, 0.87, 1]


def drawn_microscope(name, pos, k=1.0, body=MICROSCOPE_BLACK, tube=CHROME, slide=0.003, rot=(0, 0, 0), comps=()):
    """A school compound microscope a student names at a glance, its eyepiece up and its stage towards
    the student (-z), `k` times its standard size (0.66 tall): the horseshoe foot with the mirror on
    its fork, the pillar and the curved arm, the stage with its two clips, the upright body tube
    with the eyepiece and its rim on top, the revolving nosepiece with three objectives (the one in
    use straight down over the stage's middle), the coarse and fine focus knobs either side of the
    arm. Its parts are named after it (`name` + "Foot", "Arm", "Stage", "Tube", "Objective", ...);
    a clickable microscope carries its collider on this group (`comps`). At k = 1 the stage's top is
    at 0.315 with its middle at (0, 0.315, -0.02), and the objective in use ends 0.04 above it; the
    clips' tips press on a slide `slide` thick lying on the stage."""
    def p(x, y, z):
        return (x * k, y * k, z * k)

    def solid(part, mesh, colour, at=(0, 0, 0)):
        """A drawn part standing where a cube of its bounds would: the checks of what rests on what
        see its box."""
        m = mesh.moved(tuple(c * k for c in at), (k, k, k))
        lo, hi = m.bounds()
        centre, size = [(a + b) / 2 for a, b in zip(lo, hi)], [max(b - a, 1e-4) for a, b in zip(lo, hi)]
        return shaped(name + part, m, "microscope-" + part.lower(), centre, size, colour, like="cube")

    def round_body(part, profile, colour, at):
        """A round part turned about its upright axis from `profile` ((r, y) up its outside)."""
        return solid(part, geometry.revolve([(0, profile[0][1])] + profile + [(0, profile[-1][1])], 40).outward(),
                     colour, at)

    # The foot: a horseshoe open towards the student, flattened to a heavy slab.
    shoe = [(-0.12, -0.13), (-0.13, 0.0), (-0.1, 0.11), (0, 0.15), (0.1, 0.11), (0.13, 0.0), (0.12, -0.13)]
    foot = geometry.sweep([(x, 0, z) for x, z in shoe], 0.036, sides=12).moved(scale=(1, 0.45, 1))
    # The arm: from the pillar's top, back and up in a curve, forward over to hold the body tube.
    arm = geometry.sweep([(0, 0.2, 0.13), (0, 0.33, 0.175), (0, 0.46, 0.16), (0, 0.53, 0.09), (0, 0.535, 0.02)],
                         0.026, sides=14, radii=[0.03, 0.028, 0.026, 0.024, 0.022])
    kids = [solid("Foot", foot, body, (0, 0.0162, 0.02)),
            block(name + "Pillar", p(0, 0.115, 0.13), p(0.07, 0.17, 0.06), body),
            barrel(name + "Joint", p(0, 0.2, 0.13), p(0.07, 0.05, 0.07), body, rot=(0, 0, 90)),
            solid("Arm", arm, body),
            # The mirror on its fork over the foot, tilted to throw light up through the stage.
            rod(name + "MirrorFork", p(0, 0.11, 0.1), p(0, 0.11, 0.02), 0.008 * k, METAL),
            barrel(name + "Mirror", p(0, 0.11, -0.015), p(0.08, 0.008, 0.08), CHROME, rot=(35, 0, 0)),
            # The stage on its bracket from the arm, the two clips holding a slide's ends.
            block(name + "Stage", p(0, 0.3, -0.02), p(0.26, 0.03, 0.22), body),
            block(name + "StageBracket", p(0, 0.295, 0.11), p(0.07, 0.03, 0.08), body)]
    for side, x in (("Left", -0.085), ("Right", 0.085)):
        kids += [barrel(name + "ClipScrew" + side, p(x, 0.321, 0.06), p(0.016, 0.006, 0.016), CHROME),
                 rod(name + "Clip" + side, p(x, 0.322, 0.06), p(x, 0.319 + slide / k, -0.04), 0.004 * k, CHROME)]
    kids += [
        # The body tube upright over the stage's middle, the eyepiece and its rim on top.
        round_body("Tube", [(0.03, 0.43), (0.03, 0.6), (0.026, 0.605)], tube, (0, 0, -0.02)),
        round_body("TubeCollar", [(0.034, 0.515), (0.034, 0.55)], body, (0, 0, -0.02)),
        round_body("Eyepiece", [(0.02, 0.6), (0.02, 0.65), (0.025, 0.652), (0.025, 0.665)], body, (0, 0, -0.02)),
        # The revolving nosepiece under the tube, its three objectives: the one in use straight down.
        round_body("Nosepiece", [(0.034, 0.4), (0.05, 0.418), (0.05, 0.426), (0.03, 0.432)], CHROME, (0, 0, -0.02)),
        round_body("Objective", [(0.012, 0.355), (0.014, 0.36), (0.014, 0.378), (0.018, 0.382), (0.018, 0.405)],
                   CHROME, (0, 0, -0.02)),
        rod(name + "ObjectiveSecond", p(0.03, 0.41, -0.005), p(0.05, 0.378, 0.01), 0.013 * k, CHROME),
        rod(name + "ObjectiveThird", p(-0.03, 0.41, -0.005), p(-0.046, 0.385, 0.008), 0.011 * k, CHROME)]
    # The focus knobs on one axle through the arm: the big coarse knob, the small fine one outside it.
    kids.append(rod(name + "KnobAxle", p(-0.075, 0.44, 0.165), p(0.075, 0.44, 0.165), 0.007 * k, METAL))
    for side, sx in (("Left", -1), ("Right", 1)):
        kids += [barrel(name + "CoarseKnob" + side, p(sx * 0.045, 0.44, 0.165), p(0.065, 0.018, 0.065), body,
                        rot=(0, 0, 90)),
                 barrel(name + "FineKnob" + side, p(sx * 0.068, 0.44, 0.165), p(0.036, 0.014, 0.036), CHROME,
                        rot=(0, 0, 90))]
    return group(name, pos, kids, rot=rot, comps=comps)
