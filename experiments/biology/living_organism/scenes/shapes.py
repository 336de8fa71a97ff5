"""The shapes of the living-organisms scene: children to dress, their costumes on rails, the
organisms (camel, cactus, polar bear, pine tree, octopus, coral, water hyacinth) and the habitats'
grounds and backdrops. Each piece stands on the ground (y = 0) at its own place; a made piece is a
group of smooth meshes."""
import functools
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 4, "tools"))
from scenes import apparatus, geometry as g, meshes as M  # noqa: E402
from scenes import anatomy  # noqa: E402

prop, group = apparatus.prop, apparatus.group

SKIN = [0.86, 0.66, 0.5, 1]
HAIR = [0.16, 0.1, 0.07, 1]


# Every child is made of the same few meshes: each is made once.
torso_mesh = functools.lru_cache(None)(anatomy.torso_mesh)
head_mesh = functools.lru_cache(None)(anatomy.head_mesh)
hand_mesh = functools.lru_cache(None)(anatomy.hand_mesh)


@functools.lru_cache(None)
def limb_mesh(points, radii):
    return anatomy.limb_mesh(list(points), list(radii))


def mesh(name, made, label, color, pos=(0, 0, 0)):
    return prop(name, M.asset(made, label), pos, (1, 1, 1), color)


@functools.lru_cache(None)
def _ball(radii):
    return g.revolve([(0, -radii[1])] + [(radii[0] * math.sin(math.radians(a)), -radii[1] * math.cos(math.radians(a)))
                                          for a in range(15, 180, 15)] + [(0, radii[1])], 24).outward() \
        .moved(scale=(1, 1, radii[2] / radii[0]))


def ball(name, pos, size, color):
    """A small round part (an eye, a flower, a sucker) made in one piece with the organism."""
    r = tuple(v / 2 for v in size)
    return mesh(name, _ball(r), "ball-%g-%g-%g" % r, color, pos)


def stick(name, a, b, radius, color):
    """A thin straight part (a spine, a stalk, a trunk) from a to b."""
    return mesh(name, g.sweep([a, b], radius, smooth=False), "stick", color)


# --- children and their clothes ------------------------------------------------------------------

# The costumes: (shirt, sleeves, legs, extras) colours and the pieces they add.
OUTFITS = {
    "plain": {"shirt": [0.85, 0.2, 0.2, 1], "legs": [0.2, 0.3, 0.6, 1], "arms": "skin"},
    "desert1": {"shirt": [0.97, 0.96, 0.92, 1], "legs": [0.97, 0.96, 0.92, 1], "arms": "shirt", "robe": True,
                "headcloth": [0.97, 0.96, 0.92, 1]},
    "desert2": {"shirt": [0.93, 0.86, 0.66, 1], "legs": [0.93, 0.88, 0.74, 1], "arms": "shirt", "kurta": True,
                "sunhat": [0.85, 0.72, 0.42, 1]},
    "mountain1": {"shirt": [0.72, 0.12, 0.12, 1], "legs": [0.25, 0.22, 0.2, 1], "arms": "shirt", "coat": True,
                  "woolhat": [0.95, 0.85, 0.2, 1], "boots": [0.3, 0.18, 0.1, 1]},
    "mountain2": {"shirt": [0.15, 0.35, 0.7, 1], "legs": [0.2, 0.2, 0.24, 1], "arms": "shirt", "coat": True,
                  "hood": [0.95, 0.93, 0.9, 1], "scarf": [0.2, 0.6, 0.3, 1], "boots": [0.2, 0.2, 0.22, 1]},
}
GIRL_SHIRT = {"plain": [0.9, 0.4, 0.65, 1], "desert1": None, "desert2": [0.98, 0.8, 0.55, 1], "mountain1": None,
              "mountain2": [0.6, 0.2, 0.55, 1]}


@functools.lru_cache(None)
def robe_mesh(bottom=0.08, flare=0.27):
    """A long loose robe from the shoulders down to the ankles."""
    return g.revolve([(0, bottom), (flare, bottom), (0.21, 0.9), (0.2, 1.2), (0.2, 1.44), (0, 1.46)], 40) \
        .outward().moved(scale=(1, 1, 0.62))


@functools.lru_cache(None)
def skirt_mesh():
    return g.revolve([(0, 0.55), (0.27, 0.55), (0.17, 0.96), (0, 0.96)], 40).outward().moved(scale=(1, 1, 0.7))


@functools.lru_cache(None)
def hair_mesh(girl):
    parts = [g.ellipsoid_field((0, 1.74, 0.01), (0.105, 0.1, 0.115))]
    if girl:
        # Long hair down her back and over her shoulders, so she reads as a girl from the front.
        parts += [g.ellipsoid_field((0, 1.56, 0.07), (0.11, 0.2, 0.06)),
                  g.ellipsoid_field((-0.1, 1.58, 0.0), (0.045, 0.17, 0.07)),
                  g.ellipsoid_field((0.1, 1.58, 0.0), (0.045, 0.17, 0.07)),
                  g.ellipsoid_field((0, 1.67, 0.11), (0.05, 0.06, 0.05))]
    f = g.smooth_cut(g.smooth_union(parts, 0.03), g.ellipsoid_field((0, 1.62, -0.08), (0.1, 0.12, 0.09)), 0.02)
    return g.implicit(f, (0, 1.68, 0.03), reach=0.4)


@functools.lru_cache(None)
def headcloth_mesh():
    return g.implicit(g.smooth_union([g.ellipsoid_field((0, 1.76, 0.01), (0.125, 0.11, 0.13)),
                                      g.ellipsoid_field((0, 1.6, 0.1), (0.13, 0.16, 0.05))], 0.04), (0, 1.7, 0.03),
                      reach=0.4)


def brim_hat(color):
    return [mesh("Brim", g.revolve([(0, 1.79), (0.24, 1.79), (0.24, 1.8), (0, 1.81)], 40).outward(), "hat-brim",
                 color),
            mesh("Crown", g.revolve([(0, 1.79), (0.11, 1.79), (0.1, 1.9), (0, 1.91)], 32).outward(), "hat-crown",
                 color)]


def person(name, girl=False, outfit="plain", pos=(0, 0, 0), scale=0.72, rot=(0, 0, 0), comps=(), active=True,
           kids=()):
    """A child facing the student (toward -z), `scale` of a grown-up's size, in a costume of OUTFITS."""
    o = OUTFITS[outfit]
    shirt = list(GIRL_SHIRT.get(outfit) or o["shirt"]) if girl else o["shirt"]
    arms = SKIN if o["arms"] == "skin" else shirt
    parts = [mesh(name + "Torso", torso_mesh(), "torso", shirt), mesh(name + "Head", head_mesh(), "head", SKIN),
             mesh(name + "Hair", hair_mesh(girl), "girl-hair" if girl else "boy-hair", HAIR)]
    legs = SKIN if girl and outfit == "plain" else o["legs"]
    for side, word in ((-1, "Right"), (1, "Left")):
        parts += [mesh(name + word + "Arm", limb_mesh(((side * 0.22, 1.44, 0), (side * 0.27, 1.17, 0.02),
                                                      (side * 0.29, 0.93, 0)), (0.055, 0.046, 0.037)),
                       "arm", arms),
                  mesh(name + word + "Hand", hand_mesh(side), "hand", SKIN),
                  mesh(name + word + "Leg", limb_mesh(((side * 0.09, 0.9, 0), (side * 0.095, 0.5, 0.01),
                                                      (side * 0.1, 0.09, 0)), (0.078, 0.06, 0.048)),
                       "leg", legs),
                  prop(name + word + "Foot", M.asset(g.rounded_box((0.1, 0.08, 0.25), 0.03), "shoe"),
                       (side * 0.1, 0.04, -0.05), (1, 1, 1), o.get("boots", [0.15, 0.15, 0.18, 1]))]
    if girl and outfit == "plain":
        parts.append(mesh(name + "Skirt", skirt_mesh(), "skirt", [0.45, 0.25, 0.6, 1]))
    if o.get("robe"):
        parts.append(mesh(name + "Robe", robe_mesh(), "robe", shirt))
    if o.get("kurta"):
        parts.append(mesh(name + "Kurta", robe_mesh(0.55, 0.24), "kurta", shirt))
    if o.get("coat"):
        parts.append(mesh(name + "Coat", robe_mesh(0.7, 0.24).moved(scale=(1.12, 1, 1.2)), "coat", shirt))
    if o.get("headcloth"):
        parts.append(mesh(name + "Headcloth", headcloth_mesh(), "headcloth", o["headcloth"]))
    if o.get("sunhat"):
        parts += [dict(p, name=name + p["name"]) for p in brim_hat(o["sunhat"])]
    if o.get("woolhat"):
        parts += [mesh(name + "WoolHat", g.revolve([(0, 1.74), (0.115, 1.74), (0.11, 1.82), (0.06, 1.88), (0, 1.89)],
                                                    32).outward(), "wool-hat", o["woolhat"]),
                  ball(name + "Bobble", (0, 1.91, 0), (0.06, 0.06, 0.06), [0.95, 0.95, 0.95, 1])]
    if o.get("hood"):
        parts.append(mesh(name + "Hood", g.revolve([(0, 1.62), (0.17, 1.6), (0.16, 1.8), (0.05, 1.88), (0, 1.88)],
                                                   32).outward().moved(scale=(1, 1, 1.1), offset=(0, 0, 0.03)),
                          "hood", o["hood"]))
    if o.get("scarf"):
        parts.append(mesh(name + "Scarf", g.revolve([(0, 1.42), (0.11, 1.44), (0.12, 1.52), (0, 1.54)], 32).outward(),
                          "scarf", o["scarf"]))
    inner = group(name + "Figure", (0, 0, 0), parts)
    inner["transform"]["scale"] = [scale] * 3
    return group(name, pos, [inner] + list(kids), rot=rot, comps=comps, active=active)


def garment_outline(kind):
    if kind in ("desert1",):
        return [(-0.12, 0.3), (0.12, 0.3), (0.3, 0.1), (0.32, -0.55), (-0.32, -0.55), (-0.3, 0.1)]
    if kind == "desert2":
        return [(-0.12, 0.3), (0.12, 0.3), (0.34, 0.14), (0.26, -0.3), (-0.26, -0.3), (-0.34, 0.14)]
    return [(-0.14, 0.3), (0.14, 0.3), (0.4, 0.12), (0.36, -0.25), (-0.36, -0.25), (-0.4, 0.12)]


def garment(name, kind, color, pos, comps=(), active=True):
    """A costume hanging from the rail on its hanger, facing the student; it is what the student clicks."""
    body = prop(name, M.asset(g.extruded(garment_outline(kind), 0.05), "garment-" + kind, like="cube"),
                pos, (1, 1, 1), color, active=active)
    body["components"] += list(comps)
    body["children"].append(apparatus.rod(name + "Hook", (0, 0.3, 0), (0, 0.42, 0), 0.008, [0.5, 0.5, 0.55, 1]))
    return body


def rail(name, pos, width=1.6, height=1.9):
    """A clothes rail: two posts on feet and the bar the hangers hang from."""
    steel = [0.55, 0.57, 0.6, 1]
    x = width / 2
    return group(name, pos, [apparatus.rod(name + "PostL", (-x, 0, 0), (-x, height, 0), 0.025, steel),
                             apparatus.rod(name + "PostR", (x, 0, 0), (x, height, 0), 0.025, steel),
                             apparatus.rod(name + "Bar", (-x, height, 0), (x, height, 0), 0.02, steel),
                             apparatus.rod(name + "FootL", (-x, 0.02, -0.25), (-x, 0.02, 0.25), 0.03, steel),
                             apparatus.rod(name + "FootR", (x, 0.02, -0.25), (x, 0.02, 0.25), 0.03, steel)])


# --- organisms -----------------------------------------------------------------------------------

SAND_BROWN = [0.78, 0.6, 0.38, 1]


def camel(name, pos, s=1.0, rot=(0, 0, 0), active=True, comps=(), kids=()):
    """A one-humped camel in profile, its head to the student's left (-x): long legs with wide padded
    feet, a hump, a long curved neck."""
    def P(x, y, z=0.0):
        return (x * s, y * s, z * s)
    body = g.implicit(g.smooth_union([g.ellipsoid_field(P(0, 1.5), (0.75 * s, 0.36 * s, 0.32 * s)),
                                      g.ellipsoid_field(P(0.05, 1.88), (0.38 * s, 0.3 * s, 0.24 * s))], 0.15 * s),
                      P(0, 1.6), reach=1.2 * s)
    neck = g.sweep([P(-0.6, 1.55), P(-0.95, 1.6), P(-1.1, 1.95), P(-1.15, 2.2)], 0.15 * s,
                   radii=[0.2 * s, 0.16 * s, 0.12 * s, 0.11 * s])
    head = g.implicit(g.smooth_union([g.ellipsoid_field(P(-1.2, 2.25), (0.16 * s, 0.13 * s, 0.12 * s)),
                                      g.ellipsoid_field(P(-1.42, 2.2), (0.14 * s, 0.08 * s, 0.09 * s)),
                                      g.ellipsoid_field(P(-1.14, 2.38, -0.06), (0.03 * s, 0.06 * s, 0.03 * s)),
                                      g.ellipsoid_field(P(-1.14, 2.38, 0.06), (0.03 * s, 0.06 * s, 0.03 * s))],
                                     0.05 * s), P(-1.25, 2.25), reach=0.5 * s)
    parts = [mesh(name + "Body", body, "camel-body", SAND_BROWN), mesh(name + "Neck", neck, "camel-neck", SAND_BROWN),
             mesh(name + "Head", head, "camel-head", SAND_BROWN),
             ball(name + "EyeL", P(-1.24, 2.3, -0.11), (0.035 * s,) * 3, [0.05, 0.05, 0.05, 1]),
             ball(name + "EyeR", P(-1.24, 2.3, 0.11), (0.035 * s,) * 3, [0.05, 0.05, 0.05, 1]),
             mesh(name + "Tail", g.sweep([P(0.72, 1.6), P(0.85, 1.4), P(0.86, 1.15)], 0.03 * s), "camel-tail",
                  SAND_BROWN)]
    for k, (x, z) in enumerate(((-0.5, -0.2), (-0.45, 0.2), (0.5, -0.2), (0.55, 0.2))):
        parts.append(mesh("%sLeg%d" % (name, k + 1), g.sweep([P(x, 1.35, z), P(x + 0.03, 0.75, z), P(x, 0.08, z)],
                                                            0.07 * s, radii=[0.11 * s, 0.065 * s, 0.05 * s]),
                          "camel-leg", SAND_BROWN))
        parts.append(mesh("%sFoot%d" % (name, k + 1), g.revolve([(0, 0), (0.11, 0), (0.12, 0.04), (0.06, 0.09),
                                                                (0, 0.09)], 24).outward().moved(
            offset=P(x - 0.02, 0, z), scale=(s * 1.2, s, s)), "camel-foot", [0.55, 0.42, 0.28, 1]))
    return group(name, pos, parts + list(kids), rot=rot, comps=comps, active=active)


CACTUS_GREEN = [0.25, 0.55, 0.25, 1]


def cactus(name, pos, s=1.0, active=True, comps=(), kids=()):
    """A saguaro cactus: a ribbed trunk with two arms bent upwards, spines along its ribs and a flower."""
    def ribbed(radius):
        return lambda x, y, z: (x * (1 + 0.06 * math.cos(12 * math.atan2(z, x))),
                                y, z * (1 + 0.06 * math.cos(12 * math.atan2(z, x))))
    trunk = g.revolve([(0, 0), (0.2 * s, 0), (0.2 * s, 1.8 * s), (0.14 * s, 2.0 * s), (0, 2.05 * s)], 48,
                      deform=ribbed(0.2))
    arms = [g.sweep([(-0.15 * s, 0.8 * s, 0), (-0.5 * s, 0.85 * s, 0), (-0.55 * s, 1.0 * s, 0),
                     (-0.55 * s, 1.45 * s, 0)], 0.12 * s),
            g.sweep([(0.15 * s, 1.1 * s, 0), (0.45 * s, 1.15 * s, 0), (0.5 * s, 1.3 * s, 0), (0.5 * s, 1.6 * s, 0)],
                    0.11 * s)]
    parts = [mesh(name + "Trunk", trunk, "saguaro-trunk", CACTUS_GREEN),
             mesh(name + "ArmLeft", arms[0], "saguaro-arm-left", CACTUS_GREEN),
             mesh(name + "ArmRight", arms[1], "saguaro-arm-right", CACTUS_GREEN),
             ball(name + "Flower", (0, 2.05 * s, 0), (0.14 * s, 0.08 * s, 0.14 * s), [0.95, 0.9, 0.55, 1])]
    for k in range(10):
        a = k * math.tau / 10
        y = (0.3 + 0.15 * k) * s
        x, z = 0.22 * s * math.cos(a), 0.22 * s * math.sin(a)
        parts.append(stick("%sSpine%d" % (name, k + 1), (x, y, z), (x * 1.35, y + 0.03 * s, z * 1.35),
                                   0.006 * s, [0.95, 0.93, 0.85, 1]))
    return group(name, pos, parts + list(kids), comps=comps, active=active)


BEAR_WHITE = [0.96, 0.95, 0.9, 1]


def polar_bear(name, pos, s=1.0, rot=(0, 0, 0), active=True, comps=(), kids=()):
    """A polar bear on all fours in profile, its head to the student's left: thick white fur, small
    round ears, a black nose, big paws."""
    def P(x, y, z=0.0):
        return (x * s, y * s, z * s)
    body = g.implicit(g.smooth_union([g.ellipsoid_field(P(0, 0.95), (0.85 * s, 0.45 * s, 0.42 * s)),
                                      g.ellipsoid_field(P(0.45, 1.05), (0.45 * s, 0.45 * s, 0.42 * s)),
                                      g.ellipsoid_field(P(-0.75, 1.0), (0.3 * s, 0.3 * s, 0.3 * s))], 0.2 * s),
                      P(0, 1.0), reach=1.4 * s)
    head = g.implicit(g.smooth_union([g.ellipsoid_field(P(-1.1, 1.05), (0.26 * s, 0.22 * s, 0.22 * s)),
                                      g.ellipsoid_field(P(-1.36, 0.98), (0.16 * s, 0.11 * s, 0.12 * s)),
                                      g.ellipsoid_field(P(-1.0, 1.26, -0.13), (0.06 * s, 0.06 * s, 0.04 * s)),
                                      g.ellipsoid_field(P(-1.0, 1.26, 0.13), (0.06 * s, 0.06 * s, 0.04 * s))],
                                     0.07 * s), P(-1.15, 1.05), reach=0.6 * s)
    parts = [mesh(name + "Body", body, "bear-body", BEAR_WHITE), mesh(name + "Head", head, "bear-head", BEAR_WHITE),
             ball(name + "Nose", P(-1.51, 1.0), (0.07 * s,) * 3, [0.05, 0.05, 0.06, 1]),
             ball(name + "EyeL", P(-1.24, 1.13, -0.14), (0.04 * s,) * 3, [0.05, 0.05, 0.06, 1]),
             ball(name + "EyeR", P(-1.24, 1.13, 0.14), (0.04 * s,) * 3, [0.05, 0.05, 0.06, 1])]
    for k, (x, z) in enumerate(((-0.55, -0.22), (-0.55, 0.22), (0.55, -0.22), (0.6, 0.22))):
        parts.append(mesh("%sLeg%d" % (name, k + 1), g.sweep([P(x, 0.9, z), P(x, 0.45, z), P(x - 0.03, 0.1, z)],
                                                            0.15 * s, radii=[0.2 * s, 0.15 * s, 0.14 * s]),
                          "bear-leg", BEAR_WHITE))
        parts.append(mesh("%sPaw%d" % (name, k + 1), g.implicit(g.ellipsoid_field(P(x - 0.08, 0.07, z),
                                                                                  (0.2 * s, 0.07 * s, 0.14 * s)),
                                                                P(x - 0.08, 0.07, z), reach=0.4 * s),
                          "bear-paw", BEAR_WHITE))
    return group(name, pos, parts + list(kids), rot=rot, comps=comps, active=active)


PINE_GREEN = [0.1, 0.35, 0.18, 1]
BARK = [0.4, 0.26, 0.14, 1]


def pine_tree(name, pos, s=1.0, snow=True, active=True, comps=(), kids=()):
    """A pine tree: a straight trunk and layered cones of needles, narrowing to the top, snow on each."""
    parts = [stick(name + "Trunk", (0, 0, 0), (0, 1.0 * s, 0), 0.12 * s, BARK)]
    layers = [(0.6, 1.1, 1.2), (1.2, 0.9, 1.0), (1.75, 0.7, 0.85), (2.25, 0.45, 0.7)]
    for k, (y, r, h) in enumerate(layers):
        cone = g.revolve([(0, y * s), (r * s, y * s), (0, (y + h) * s)], 40).outward()
        parts.append(mesh("%sNeedles%d" % (name, k + 1), cone, "pine-layer-%d" % (k + 1), PINE_GREEN))
        if snow:
            cap = g.revolve([(0, (y + h * 0.62) * s), (r * 0.4 * s, (y + h * 0.6) * s), (0, (y + h + 0.01) * s)],
                            32).outward()
            parts.append(mesh("%sSnow%d" % (name, k + 1), cap, "pine-snow-%d" % (k + 1), [0.97, 0.98, 1, 1]))
    return group(name, pos, parts + list(kids), comps=comps, active=active)


OCTO = [0.75, 0.3, 0.45, 1]


def octopus(name, pos, s=1.0, active=True, comps=(), kids=()):
    """An octopus resting on the sea bed: its round mantle and big eyes, eight curling arms spread out
    on the sand with pale suckers under them."""
    mantle = g.implicit(g.smooth_union([g.ellipsoid_field((0, 0.75 * s, 0.1 * s), (0.42 * s, 0.5 * s, 0.45 * s)),
                                        g.ellipsoid_field((0, 0.35 * s, 0), (0.34 * s, 0.25 * s, 0.32 * s))],
                                       0.12 * s), (0, 0.55 * s, 0), reach=1.0 * s)
    parts = [mesh(name + "Mantle", mantle, "octopus-mantle", OCTO)]
    for side in (-1, 1):
        parts += [ball(name + ("EyeL" if side < 0 else "EyeR"), (side * 0.2 * s, 0.45 * s, -0.25 * s),
                       (0.12 * s,) * 3, [0.98, 0.95, 0.8, 1]),
                  ball(name + ("PupilL" if side < 0 else "PupilR"), (side * 0.21 * s, 0.45 * s, -0.31 * s),
                       (0.06 * s,) * 3, [0.05, 0.05, 0.05, 1])]
    for k in range(8):
        a = math.radians(-160 + k * 40 + (10 if k >= 4 else 0))
        dx, dz = math.cos(a), math.sin(a)
        pts = [(0.22 * s * dx, 0.2 * s, 0.22 * s * dz), (0.6 * s * dx, 0.08 * s, 0.6 * s * dz),
               (1.0 * s * dx, 0.06 * s, 1.0 * s * dz),
               (1.25 * s * dx - 0.12 * s * dz, 0.09 * s, 1.25 * s * dz + 0.12 * s * dx),
               (1.3 * s * dx - 0.25 * s * dz, 0.12 * s, 1.3 * s * dz + 0.25 * s * dx)]
        parts.append(mesh("%sArm%d" % (name, k + 1), g.sweep(pts, 0.08 * s,
                                                             radii=[0.12 * s, 0.08 * s, 0.06 * s, 0.04 * s, 0.03 * s]),
                          "octopus-arm-%d" % (k + 1), OCTO))
        for j in (1, 2):
            px, _, pz = pts[j]
            parts.append(ball("%sSucker%d_%d" % (name, k + 1, j), (px, 0.02 * s, pz), (0.07 * s, 0.03 * s,
                                                                                                 0.07 * s),
                              [0.97, 0.85, 0.85, 1]))
    return group(name, pos, parts + list(kids), comps=comps, active=active)


CORAL = [0.95, 0.45, 0.4, 1]


def coral(name, pos, s=1.0, active=True, comps=(), kids=()):
    """A branching coral on its rock, and a round brain coral beside it."""
    parts = [mesh(name + "Rock", g.implicit(g.ellipsoid_field((0, 0.12 * s, 0), (0.55 * s, 0.2 * s, 0.4 * s)),
                                            (0, 0.12 * s, 0), reach=0.8 * s), "coral-rock", [0.5, 0.48, 0.45, 1])]
    branches = [[(0, 0.2, 0), (0, 0.7, 0), (-0.1, 1.1, 0), (-0.05, 1.5, 0)],
                [(0, 0.6, 0), (0.3, 0.9, 0.05), (0.45, 1.3, 0.05)],
                [(0, 0.5, 0), (-0.35, 0.8, -0.05), (-0.5, 1.15, -0.05)],
                [(-0.1, 1.0, 0), (-0.35, 1.3, 0.1), (-0.35, 1.55, 0.1)],
                [(0.3, 0.95, 0.05), (0.2, 1.3, -0.1), (0.22, 1.55, -0.1)],
                [(0, 0.4, 0), (0.15, 0.7, -0.25), (0.2, 1.0, -0.3)]]
    for k, pts in enumerate(branches):
        pts = [(x * s, y * s, z * s) for x, y, z in pts]
        parts.append(mesh("%sBranch%d" % (name, k + 1), g.sweep(pts, 0.07 * s, radii=[0.09 * s] + [0.05 * s] *
                                                               (len(pts) - 1)),
                          "coral-branch-%d" % (k + 1), CORAL))
    brain = g.revolve([(0, 0.15 * s), (0.3 * s, 0.18 * s), (0.25 * s, 0.42 * s), (0, 0.5 * s)], 40,
                      deform=lambda x, y, z: (x * (1 + 0.05 * math.sin(9 * y / s)), y, z * (1 + 0.05 * math.sin(9 * y / s))))
    parts.append(mesh(name + "Brain", brain.moved(offset=(0.65 * s, 0, 0.1 * s)), "brain-coral", [0.9, 0.75, 0.4, 1]))
    parts.append(mesh(name + "BrainRock", g.implicit(g.ellipsoid_field((0.65 * s, 0.08 * s, 0.1 * s),
                                                                       (0.33 * s, 0.12 * s, 0.3 * s)),
                                                     (0.65 * s, 0.08 * s, 0.1 * s), reach=0.5 * s),
                      "brain-coral-rock", [0.5, 0.48, 0.45, 1]))
    return group(name, pos, parts + list(kids), comps=comps, active=active)


LEAF = [0.2, 0.6, 0.25, 1]
PETIOLE = [0.45, 0.72, 0.3, 1]
LAVENDER = [0.7, 0.55, 0.9, 1]
ROOT = [0.3, 0.2, 0.3, 1]


def hyacinth(name, pos, s=1.0, roots=True, active=True, comps=(), kids=()):
    """A water hyacinth afloat: a rosette of round glossy leaves on swollen spongy stalks (its floats),
    a spike of lavender flowers, and, under the water line (y = 0), its dark feathery roots."""
    parts = []
    for k in range(6):
        a = k * math.tau / 6
        dx, dz = math.cos(a), math.sin(a)
        parts.append(mesh("%sFloat%d" % (name, k + 1), g.implicit(g.ellipsoid_field(
            (0.18 * s * dx, 0.12 * s, 0.18 * s * dz), (0.08 * s, 0.11 * s, 0.08 * s)),
            (0.18 * s * dx, 0.12 * s, 0.18 * s * dz), reach=0.3 * s), "hyacinth-float", PETIOLE))
        parts.append(mesh("%sLeaf%d" % (name, k + 1), g.implicit(g.ellipsoid_field(
            (0.32 * s * dx, 0.3 * s, 0.32 * s * dz), (0.17 * s, 0.03 * s, 0.17 * s)),
            (0.32 * s * dx, 0.3 * s, 0.32 * s * dz), reach=0.4 * s), "hyacinth-leaf", LEAF))
    parts.append(stick(name + "Spike", (0, 0.1 * s, 0), (0, 0.75 * s, 0), 0.02 * s, PETIOLE))
    for k in range(9):
        a = k * 2.4
        y = (0.48 + 0.035 * k) * s
        parts.append(ball("%sFlower%d" % (name, k + 1), (0.06 * s * math.cos(a), y, 0.06 * s * math.sin(a)),
                          (0.08 * s, 0.06 * s, 0.08 * s), LAVENDER))
    if roots:
        for k in range(7):
            a = k * math.tau / 7
            dx, dz = math.cos(a), math.sin(a)
            pts = [(0.05 * s * dx, 0.02 * s, 0.05 * s * dz), (0.1 * s * dx, -0.25 * s, 0.1 * s * dz),
                   (0.08 * s * dx, -0.55 * s, 0.08 * s * dz), (0.12 * s * dx, -0.8 * s, 0.12 * s * dz)]
            parts.append(mesh("%sRoot%d" % (name, k + 1), g.sweep(pts, 0.018 * s, radii=[0.025 * s, 0.018 * s,
                                                                                         0.012 * s, 0.008 * s]),
                              "hyacinth-root-%d" % (k + 1), ROOT))
    return group(name, pos, parts + list(kids), comps=comps, active=active)


# --- grounds and backdrops -----------------------------------------------------------------------

def ground(name, color, radius=9.0, y=0.0):
    """A wide flat disc of ground laid on the stage floor."""
    return mesh(name, g.revolve([(0, y), (radius, y), (radius, y + 0.02), (0, y + 0.02)], 64).outward(),
                "ground-%s" % name, color)


def backdrop(name, color, z=6.0, width=22.0, height=9.0):
    return prop(name, "cube", (0, height / 2, z), (width, height, 0.1), color)


def dune(name, pos, size, color=(0.9, 0.75, 0.48, 1)):
    return mesh(name, g.implicit(g.ellipsoid_field((0, 0, 0), size), (0, 0.01, 0), reach=max(size) * 1.1)
                .moved(offset=pos), "dune", list(color))


def peak(name, pos, height, radius, snow=0.3):
    rock = g.revolve([(0, 0), (radius, 0), (0, height)], 40).outward()
    cap = g.revolve([(0, height * (1 - snow)), (radius * snow * 1.02, height * (1 - snow)), (0, height + 0.02)],
                    40).outward()
    return group(name, pos, [mesh(name + "Rock", rock, "peak-%g" % height, [0.5, 0.52, 0.56, 1]),
                             mesh(name + "Snow", cap, "peak-snow-%g" % height, [0.97, 0.98, 1, 1])])


def seaweed(name, pos, height=1.6, color=(0.15, 0.5, 0.3, 1)):
    pts = [(0, 0, 0), (0.12, height * 0.3, 0), (-0.1, height * 0.6, 0), (0.08, height, 0)]
    return mesh(name, g.sweep(pts, 0.05, radii=[0.07, 0.05, 0.04, 0.02]).moved(offset=pos), "seaweed-%g" % height,
                list(color))


def plinth(name, pos, radius=1.3, height=0.25, color=(0.35, 0.38, 0.44, 1)):
    """The round display stand a model is shown on."""
    return mesh(name, g.revolve([(0, 0), (radius, 0), (radius, height), (0, height)], 48).outward(),
                "plinth-%g" % radius, list(color), pos)


def shop_front(name, pos, color, sign_color, door_comps=(), active=True, kids=()):
    """A small clothes shop from outside: walls, a sloping roof, a shop window, its door (which the
    student clicks to go in)."""
    walls = prop(name + "Walls", "cube", (0, 1.5, 0), (4.4, 3.0, 2.4), color)
    roof = prop(name + "Roof", M.asset(g.extruded([(-2.5, 0), (2.5, 0), (0, 1.1)], 2.8), "shop-roof", like="cube"),
                (0, 3.0, 0), (1, 1, 1), [0.6, 0.2, 0.15, 1])
    window = prop(name + "Window", "cube", (-1.2, 1.5, -1.22), (1.4, 1.1, 0.05), [0.65, 0.85, 0.95, 1])
    door = prop(name + "Door", "cube", (0.9, 1.05, -1.23), (1.0, 2.1, 0.06), [0.45, 0.28, 0.15, 1])
    door["components"] += list(door_comps)
    knob = ball(name + "Knob", (0.5, 1.05, -1.28), (0.08, 0.08, 0.08), [0.9, 0.8, 0.3, 1])
    return group(name, pos, [walls, roof, window, door, knob] + list(kids), active=active)
