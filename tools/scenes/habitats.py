"""The living things of the habitats and the ground they stand on, as smooth meshes a student
recognises: the desert's camel and cactus, the mountain's polar bear and pine tree, the water's
octopus, coral and water hyacinth (each `s` times its size, standing on y = 0 at `pos`, its parts
made in one piece with it), and the habitats' `ground`, `backdrop`, `dune`, `peak`, `seaweed` and
the round `plinth` a model is shown on. `mesh`, `ball` and `stick` make a part of such a model."""
import functools
import math

from . import apparatus, geometry as g, meshes as M

prop, group = apparatus.prop, apparatus.group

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
