"""The sky-dive's pieces (module TerminalVelocity): an aircraft with its propellers, engine fans and
two-part door, a sky-diver in a jumpsuit with helmet, gloves, boots and the parachute pack, the
canopy on its lines, a cloud, a tree, and a light plane with blended wings. Each is made of shaped
meshes at the size of the scene, whose camera stands tens of metres off: one unit is a metre, and
the people and things are drawn `scale` times their real size so that they read from there."""
import math

from . import geometry
from . import meshes as M
from .apparatus import DARK, block, group, prop, rod
from .core import O

SUIT, TROUSERS, SKIN = [0.95, 0.38, 0.1, 1], [0.12, 0.2, 0.45, 1], [0.93, 0.75, 0.6, 1]
HELMET, GOGGLES, BLACK = [0.98, 0.85, 0.15, 1], [0.15, 0.25, 0.35, 1], [0.1, 0.1, 0.12, 1]
CANOPY, CANOPY_BAND, LINE = [0.85, 0.15, 0.2, 1], [0.98, 0.96, 0.9, 1], [0.85, 0.85, 0.85, 1]
PLANE, PLANE_TRIM, GLASS = [0.92, 0.93, 0.95, 1], [0.15, 0.35, 0.7, 1], [0.35, 0.55, 0.75, 1]
CLOUD = [1, 1, 1, 0.93]
BARK, LEAVES = [0.42, 0.28, 0.16, 1], [0.22, 0.5, 0.2, 1]


def _mesh(name, mesh, color, label, shadow=True):
    o = prop(name, M.asset(mesh, label), (0, 0, 0), (1, 1, 1), color)
    if not shadow:
        # Spread over kilometres, a cloud's or a tree's shadow would stretch the one shadow map
        # over all of them and blur the diver's.
        for c in o["components"]:
            if c["type"] == "MeshRenderer":
                c["castShadows"] = False
    return o


def _limb(points, radius, s):
    return geometry.sweep([tuple(c * s for c in p) for p in points], radius * s)


def _blob(parts, s, k=0.03):
    """Ellipsoids (centre, radii) joined smoothly, drawn from the first one's centre."""
    fields = [geometry.ellipsoid_field(tuple(c * s for c in p), tuple(r * s for r in rr)) for p, rr in parts]
    reach = max(math.dist(parts[0][0], p) + max(rr) for p, rr in parts) * s * 1.3
    return geometry.implicit(geometry.smooth_union(fields, k * s) if len(fields) > 1 else fields[0],
                             tuple(c * s for c in parts[0][0]), reach, level=4)


def sky_diver_figure(name, s=7.0):
    """The diver in the spread pose of a free fall, arms up and out, legs apart, the hips at the
    origin, facing +z, the pack on the back (-z): seven parts (name + "Body" the head and neck, "Top"
    the jacket, "Bottom" the trousers, "Gloves", "Shoes", "Bag", "Helmet"), each its own mesh."""
    arms = [_limb([(x * 0.17, 0.5, 0), (x * 0.42, 0.68, 0.02), (x * 0.6, 0.86, 0)], 0.055, s) for x in (-1, 1)]
    top = _blob([((0, 0.32, 0), (0.19, 0.27, 0.12)), ((0, 0.12, 0), (0.16, 0.16, 0.11))], s).merged(*arms)
    legs = [_limb([(x * 0.09, 0.02, 0), (x * 0.18, -0.4, 0.02), (x * 0.25, -0.8, 0)], 0.075, s) for x in (-1, 1)]
    bottom = _blob([((0, 0.03, 0), (0.17, 0.12, 0.11))], s).merged(*legs)
    head = _blob([((0, 0.74, 0.01), (0.095, 0.115, 0.105))], s).merged(
        _limb([(0, 0.56, 0), (0, 0.66, 0)], 0.05, s))
    shell = geometry.revolve([(0, 0.135), (0.06, 0.13), (0.11, 0.09), (0.125, 0.02), (0.12, -0.03), (0, -0.03)],
                             32).outward().moved((0, 0.75 * s, 0), (s, s, s))
    goggles = geometry.rounded_box((0.17 * s, 0.05 * s, 0.05 * s), 0.02 * s).moved((0, 0.76 * s, 0.1 * s))
    gloves = _blob([((-0.63, 0.9, 0), (0.045, 0.065, 0.035))], s).merged(
        _blob([((0.63, 0.9, 0), (0.045, 0.065, 0.035))], s))
    shoes = geometry.rounded_box((0.1 * s, 0.09 * s, 0.24 * s), 0.03 * s).moved((-0.26 * s, -0.86 * s, 0.04 * s)).merged(
        geometry.rounded_box((0.1 * s, 0.09 * s, 0.24 * s), 0.03 * s).moved((0.26 * s, -0.86 * s, 0.04 * s)))
    bag = geometry.rounded_box((0.34 * s, 0.44 * s, 0.14 * s), 0.05 * s).moved((0, 0.3 * s, -0.18 * s))
    return [_mesh(name + "Body", head, SKIN, "diver-head"), _mesh(name + "Top", top, SUIT, "diver-jacket"),
            _mesh(name + "Bottom", bottom, TROUSERS, "diver-trousers"),
            _mesh(name + "Gloves", gloves, BLACK, "diver-gloves"), _mesh(name + "Shoes", shoes, BLACK, "diver-boots"),
            _mesh(name + "Bag", bag, BLACK, "diver-pack"),
            _mesh(name + "Helmet", shell.merged(goggles), HELMET, "diver-helmet")]


def canopy(name, s=7.0, scale=1.0, active=True):
    """The open parachute above its pack: a domed canopy with a band round its rim and the lines down
    to the shoulders; its origin at the pack, so that it grows out of it."""
    r, h, rise = 4.2 * s, 0.9 * s, 5.6 * s  # rim radius, the dome's height, the rim's height over the pack
    outer = [(r * math.sin(a), rise + h * math.cos(a)) for a in (i * math.pi / 2 / 12 for i in range(13))]
    inner = [(x * 0.97, y - 0.04 * s) for x, y in reversed(outer)]
    dome = geometry.revolve(outer + inner, 48, crease=80).outward()
    band = geometry.revolve([(r * 1.001, rise - 0.25 * s), (r * 1.01, rise), (r * 0.98, rise + 0.02 * s),
                             (r * 0.96, rise - 0.25 * s)], 48).outward()
    kids = [_mesh(name + "Dome", dome, CANOPY, "canopy"), _mesh(name + "Band", band, CANOPY_BAND, "canopy-band")]
    lines = None
    for k in range(12):
        a = k * math.tau / 12
        tube = geometry.sweep([(r * 0.99 * math.cos(a), rise, r * 0.99 * math.sin(a)),
                               (0.12 * s * math.cos(a), 0.45 * s, 0.12 * s * math.sin(a) - 0.18 * s)],
                              0.012 * s, sides=6, smooth=False)
        lines = tube if lines is None else lines.merged(tube)
    kids.append(_mesh(name + "Lines", lines, LINE, "canopy-lines"))
    o = group(name, (0, 0, 0), kids, active=active)
    o["transform"]["scale"] = [scale, scale, scale]
    return o


def aircraft(name, pos, length=120.0, comps=()):
    """A twin-engined aircraft flying along +x: fuselage with cockpit windows, wings, tail, two engines
    each with a fan (turning about x) and two propellers (turning about their z, which points along
    the flight), and the two halves of the side door (-z side), each turning about z at its hinge.
    Gives the aircraft and its parts by role."""
    L, R = length, length * 0.075
    body = geometry.revolve([(0, -0.5 * L), (0.35 * R, -0.47 * L), (0.8 * R, -0.3 * L), (R, -0.1 * L), (R, 0.3 * L),
                             (0.85 * R, 0.42 * L), (0.45 * R, 0.49 * L), (0, 0.5 * L)], 48, crease=60).outward()
    body = body.moved(rot=lambda p: (p[1], -p[0], p[2]))  # its axis along x, the nose at +x
    wing = geometry.rounded_box((0.16 * L, 0.035 * L, 1.05 * L), 0.015 * L).moved((0.05 * L, -0.02 * L, 0))
    tail = geometry.rounded_box((0.1 * L, 0.025 * L, 0.36 * L), 0.01 * L).moved((-0.44 * L, 0.03 * L, 0))
    fin = geometry.rounded_box((0.12 * L, 0.17 * L, 0.02 * L), 0.008 * L).moved((-0.45 * L, 0.12 * L, 0))
    windows = geometry.rounded_box((0.07 * L, 0.05 * L, 1.6 * R), 0.01 * L).moved((0.4 * L, 0.45 * R, 0))
    kids = [_mesh(name + "Fuselage", body, PLANE, "aircraft-fuselage"),
            _mesh(name + "Wings", wing.merged(tail, fin), PLANE, "aircraft-wings"),
            _mesh(name + "Cockpit", windows, GLASS, "aircraft-cockpit"),
            _mesh(name + "Stripe", geometry.rounded_box((0.7 * L, 0.02 * L, 2.02 * R), 0.005 * L).moved(
                (-0.02 * L, 0.1 * R, 0)), PLANE_TRIM, "aircraft-stripe")]
    nacelle = geometry.revolve([(0, -0.1 * L), (0.03 * L, -0.09 * L), (0.04 * L, 0.05 * L), (0.035 * L, 0.1 * L),
                                (0, 0.1 * L)], 32).outward().moved(rot=lambda p: (p[1], -p[0], p[2]))
    blade = geometry.rounded_box((0.012 * L, 0.16 * L, 0.006 * L), 0.004 * L)
    prop_mesh = blade.merged(blade.moved(rot=lambda p: (p[1], -p[0], p[2])))  # two blades in a cross, in x-y
    fan_mesh = geometry.revolve([(0, -0.004 * L), (0.032 * L, -0.004 * L), (0.032 * L, 0.004 * L), (0, 0.004 * L)],
                                24).outward().moved(rot=lambda p: (p[1], -p[0], p[2]))
    parts = {}
    for side, z in (("left", 0.28 * L), ("right", -0.28 * L)):
        engine = group(name + side.capitalize() + "Engine", (0.08 * L, -0.05 * L, z),
                       [_mesh(name + side.capitalize() + "Nacelle", nacelle, PLANE_TRIM, "aircraft-nacelle")])
        for end, x in (("front", 0.105 * L), ("back", -0.105 * L)):
            p = group("%s_%sPropeller" % (side, end), (x, 0, 0), [_mesh("%s_%sBlades" % (side, end), prop_mesh,
                                                                         BLACK, "aircraft-propeller")], rot=(0, 90, 0))
            engine["children"].append(p)
            parts["%sFan_%s" % (side, end)] = p
        fan = group("fan_" + side, (0.09 * L, 0, 0), [_mesh(name + side + "FanDisc", fan_mesh, [0.3, 0.3, 0.32, 1],
                                                          "aircraft-fan")])
        engine["children"].append(fan)
        parts["fan_" + side] = fan
        kids.append(engine)
    # The door on the -z side behind the wing: an upper half hinged at its top edge, a lower half at
    # its bottom edge; each is its hinge's object, its panel hanging from it.
    door_h, door_w = 1.3 * R, 0.09 * L
    panel = geometry.rounded_box((door_w, door_h / 2, 0.01 * L), 0.004 * L)
    up = group("up_door", (-0.12 * L, door_h / 2, -R * 1.0), [_mesh("UpDoorPanel", panel.moved(
        (door_w / 2, -door_h / 4, 0)), PLANE_TRIM, "aircraft-door")])
    down = group("down_door", (-0.12 * L, -door_h / 2, -R * 1.0), [_mesh("DownDoorPanel", panel.moved(
        (door_w / 2, door_h / 4, 0)), PLANE_TRIM, "aircraft-door")])
    opening = geometry.rounded_box((door_w * 0.96, door_h * 0.96, 0.012 * L), 0.003 * L).moved(
        (-0.12 * L + door_w / 2, 0, -R * 0.99))
    kids += [_mesh(name + "DoorOpening", opening, [0.05, 0.05, 0.07, 1], "aircraft-door-opening"), up, down]
    parts["up_door"], parts["down_door"] = up, down
    return group(name, pos, kids, comps=comps), parts


_MADE = {}  # the meshes made once, by what they were made from: a scene repeats its trees and clouds


def _once(key, make):
    if key not in _MADE:
        _MADE[key] = make()
    return _MADE[key]


def cloud(name, pos, size=120.0, active=True, seed=0):
    """A cumulus cloud `size` across: puffs joined smoothly."""
    return group(name, pos, [_mesh(name + "Puffs", _once(("cloud", size, seed), lambda: _cloud(size, seed)), CLOUD,
                                   "cloud", False)], active=active)


def _cloud(size, seed):
    rnd = [((seed * 37 + k * 11) % 17) / 17.0 for k in range(12)]
    puffs = [((0, 0, 0), (0.35, 0.2, 0.25))]
    for k in range(5):
        a = k * math.tau / 5 + rnd[k]
        puffs.append(((0.28 * math.cos(a), 0.05 + 0.08 * rnd[k + 5], 0.18 * math.sin(a)),
                      (0.2 + 0.06 * rnd[k + 1], 0.16 + 0.05 * rnd[k + 2], 0.16)))
    return _blob(puffs, size, 0.06)


def tree(name, pos, height=30.0):
    """A broad-leaved tree `height` tall standing at `pos`: a trunk and a rounded crown."""
    trunk, crown = _once(("tree", height), lambda: _tree(height))
    return group(name, pos, [_mesh(name + "Trunk", trunk, BARK, "tree-trunk", False),
                             _mesh(name + "Crown", crown, LEAVES, "tree-crown", False)])


def _tree(height):
    trunk = geometry.revolve([(0, 0), (0.06 * height, 0), (0.04 * height, 0.55 * height), (0, 0.55 * height)],
                             16).outward()
    crown = _blob([((0, 0.68, 0), (0.3, 0.26, 0.3)), ((0.15, 0.6, 0.08), (0.2, 0.18, 0.2)),
                   ((-0.14, 0.62, -0.06), (0.2, 0.18, 0.2))], height, 0.05)
    return trunk, crown


PLANE_WHITE, PLANE_BLUE = [0.92, 0.93, 0.95, 1], [0.2, 0.35, 0.7, 1]


def light_plane(name, pos, comps=()):
    """A small plane facing +z, drawn at its own size: the fuselage, the wings (a blended mesh whose
    span and chord the lab sets), the tailplane, the fin and the three wheels' legs. Gives (the
    plane, its wings)."""
    wing = O(name + "Wings", [{"type": "SkinnedMeshRenderer", "sharedMesh": {"asset": "cube"},
                               "blendShapeWeights": [50, 50],
                               "material": {"colors": {"_Color": PLANE_BLUE}}}], pos=(0, 0.9, 0.2))
    wing["transform"]["scale"] = [9, 0.12, 1.6]
    kids = [prop(name + "Fuselage", "capsule", (0, 1.0, 0), (1.1, 3.6, 1.1), PLANE_WHITE,
                 rot=(90, 0, 0)), wing,
            block(name + "Tailplane", (0, 1.2, -3.0), (3.4, 0.1, 0.8), PLANE_BLUE),
            block(name + "Fin", (0, 1.8, -3.1), (0.12, 1.2, 0.8), PLANE_BLUE),
            *[rod(name + "Gear%d" % i, (x, 0.45, z), (x, 0, z), 0.06, DARK)
              for i, (x, z) in enumerate(((-1.2, 0.4), (1.2, 0.4), (0, 2.6)))]]
    return group(name, pos, kids, comps=list(comps)), wing
