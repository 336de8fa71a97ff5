"""A neighbourhood's people and places, as the health labs walk a student through them: people
(children, grown-ups, a doctor in a white coat), a home, a school and a clinic, and the places people
spend time in (a food court's stalls and tables, a yard with its drums, tyres and bins, a football
ground with its goals and pitch lines) with their clean and dirty things. Each piece stands on the
ground (y = 0) at its own place; a made piece is a group of smooth meshes."""
import functools
import math

from . import anatomy, apparatus, geometry as g, labels, meshes as M

prop, group = apparatus.prop, apparatus.group
SKIN = [0.82, 0.62, 0.47, 1]
HAIR = [0.12, 0.08, 0.06, 1]
WALL, ROOF = [0.93, 0.88, 0.78, 1], [0.66, 0.24, 0.16, 1]
GLASS, DOOR = [0.62, 0.82, 0.94, 1], [0.45, 0.28, 0.15, 1]
GRASS, SOIL = [0.42, 0.66, 0.3, 1], [0.55, 0.45, 0.33, 1]
MUD, MURKY = [0.4, 0.32, 0.22, 1], [0.36, 0.42, 0.3, 1]

torso_mesh, head_mesh, hand_mesh = anatomy.torso_mesh, anatomy.head_mesh, anatomy.hand_mesh


@functools.lru_cache(None)
def _limb(points, radii):
    return anatomy.limb_mesh(list(points), list(radii))


@functools.lru_cache(None)
def _hair(long):
    parts = [g.ellipsoid_field((0, 1.75, 0.01), (0.1, 0.095, 0.112))]
    if long:
        parts.append(g.ellipsoid_field((0, 1.58, 0.07), (0.105, 0.19, 0.055)))
    f = g.smooth_cut(g.smooth_union(parts, 0.03), g.ellipsoid_field((0, 1.63, -0.08), (0.1, 0.12, 0.09)), 0.02)
    return g.implicit(f, (0, 1.68, 0.03), reach=0.4)


@functools.lru_cache(None)
def _coat():
    return g.revolve([(0, 0.62), (0.25, 0.62), (0.22, 1.2), (0.21, 1.44), (0, 1.46)], 40).outward() \
        .moved(scale=(1.05, 1, 0.66))


def mesh(name, made, label, color, pos=(0, 0, 0)):
    return prop(name, M.asset(made, label), pos, (1, 1, 1), color)


def person(name, pos, shirt, legs, scale=1.0, rot=(0, 0, 0), long_hair=False, coat=None, comps=(), active=True):
    """A person facing the student (toward -z): grown-up at scale 1, a child smaller; a long-haired
    one reads as a girl or a woman, the doctor wears a white coat."""
    parts = [mesh(name + "Torso", torso_mesh(), "torso", shirt), mesh(name + "Head", head_mesh(), "head", SKIN),
             mesh(name + "Hair", _hair(long_hair), "hair-long" if long_hair else "hair-short", HAIR)]
    for side, word in ((-1, "Right"), (1, "Left")):
        parts += [mesh(name + word + "Arm", _limb(((side * 0.22, 1.44, 0), (side * 0.27, 1.17, 0.02),
                                                   (side * 0.29, 0.93, 0)), (0.055, 0.046, 0.037)),
                       "sleeve", coat or shirt),
                  mesh(name + word + "Hand", hand_mesh(side), "hand", SKIN),
                  mesh(name + word + "Leg", _limb(((side * 0.09, 0.9, 0), (side * 0.095, 0.5, 0.01),
                                                   (side * 0.1, 0.09, 0)), (0.078, 0.06, 0.048)),
                       "trouser", legs),
                  prop(name + word + "Shoe", M.asset(g.rounded_box((0.1, 0.08, 0.25), 0.03), "shoe"),
                       (side * 0.1, 0.04, -0.05), (1, 1, 1), [0.15, 0.13, 0.12, 1])]
    if coat:
        parts.append(mesh(name + "Coat", _coat(), "coat", coat))
    figure = group(name + "Figure", (0, 0, 0), parts)
    figure["transform"]["scale"] = [scale] * 3
    return group(name, pos, [figure], rot=rot, comps=comps, active=active)


def roof(name, width, depth, height, pos, color=ROOF):
    """A gable roof over a building `width` wide: its ridge along x."""
    made = g.extruded([(-depth / 2 - 0.2, 0), (depth / 2 + 0.2, 0), (0, height)], width + 0.4)
    made = made.moved(rot=lambda p: (p[2], p[1], p[0]))
    return prop(name, M.asset(made, "roof-%g-%g-%g" % (width, depth, height), like="cube"), pos, (1, 1, 1), color)


def sign(name, words, pos, width, height=0.5, color=(0.13, 0.19, 0.3, 1), ink=(1, 1, 1, 1), letters=0.09):
    """A board with words on a building's front (facing -z), its back against the wall, wide enough
    for its words."""
    width = max(width, 0.6 * 4.8 * letters * len(words) + 4.8 * letters)
    height = max(height, 1.6 * 4.8 * letters)
    board = prop(name + "Board", "cube", (0, 0, 0), (width, height, 0.06), color)
    text = labels.text3d(name + "Words", words, (0, 0, -0.04), letters, ink, font=48)
    return group(name, pos, [board, text])


def building(name, pos, size, wall=WALL, door_x=0.0, windows=(), kids=(), flat=False):
    """A building of `size` (width, height, depth) on the ground, its front toward the student: the
    walls, a door, windows at (x, y), a gable roof unless `flat`."""
    w, h, d = size
    front = -d / 2 - 0.02
    parts = [prop(name + "Walls", "cube", (0, h / 2, 0), size, wall),
             prop(name + "Door", "cube", (door_x, 0.95, front), (0.9, 1.9, 0.05), DOOR)]
    parts += [prop(name + "Window%d" % k, "cube", (x, y, front), (0.9, 0.8, 0.05), GLASS)
              for k, (x, y) in enumerate(windows)]
    if not flat:
        parts.append(roof(name + "Roof", w, d, 1.2, (0, h, 0)))
    return group(name, pos, parts + list(kids))


def home(name, pos):
    return building(name, pos, (4.4, 2.8, 3.4), door_x=0.8, windows=[(-1.1, 1.6)])


def school(name, pos):
    return building(name, pos, (7.5, 3.6, 3.6), wall=[0.96, 0.84, 0.6, 1], windows=[(-2.6, 2.3), (-1.3, 2.3),
                                                                                  (1.3, 2.3), (2.6, 2.3),
                                                                                  (-2.6, 1.0), (2.6, 1.0)],
                    kids=[sign(name + "Sign", "SCHOOL", (0, 3.1, -1.83), 2.4)])


def clinic(name, pos):
    cross = [prop(name + "CrossUp", "cube", (0, 3.15, -1.62), (0.16, 0.5, 0.04), [0.85, 0.1, 0.1, 1]),
             prop(name + "CrossAcross", "cube", (0, 3.15, -1.63), (0.5, 0.16, 0.04), [0.85, 0.1, 0.1, 1])]
    return building(name, pos, (4.6, 3.6, 3.2), wall=[0.97, 0.97, 0.97, 1], windows=[(-1.4, 1.7), (1.4, 1.7)],
                    flat=True, kids=cross + [sign(name + "Sign", "CLINIC", (0, 2.6, -1.63), 2.0)])


def tree(name, pos, s=1.0):
    trunk = prop(name + "Trunk", "cylinder", (0, 0.9 * s, 0), (0.25 * s, 0.9 * s, 0.25 * s), [0.42, 0.28, 0.16, 1])
    crown = prop(name + "Crown", "sphere", (0, 2.3 * s, 0), (1.6 * s, 1.6 * s, 1.6 * s), [0.2, 0.52, 0.22, 1])
    return group(name, pos, [trunk, crown])


def ground(name, color, size=(40, 40), y=0.0):
    return prop(name, "cube", (0, y - 0.05, 0), (size[0], 0.1, size[1]), color)


def puddle(name, pos, radius, color=MURKY):
    made = g.revolve([(0, 0), (radius, 0), (radius * 0.9, 0.02), (0, 0.025)], 32).outward() \
        .moved(scale=(1, 1, 0.65))
    return prop(name, M.asset(made, "puddle-%g" % radius), pos, (1, 1, 1), color)


def bin_(name, pos, lid=True, overflowing=False):
    """A dustbin: closed with its lid, or open with rubbish heaped over the rim and litter round it."""
    body = prop(name + "Body", M.asset(g.vessel([(0.22, 0), (0.27, 0.8)], 0.02), "bin-body"), (0, 0, 0), (1, 1, 1),
                [0.2, 0.45, 0.3, 1])
    parts = [body]
    if lid:
        parts.append(prop(name + "Lid", "cylinder", (0, 0.82, 0), (0.58, 0.02, 0.58), [0.15, 0.35, 0.22, 1]))
    if overflowing:
        # The bin full to its rim, the rubbish heaped on top.
        parts.append(prop(name + "Fill", "cylinder", (0, 0.39, 0), (0.5, 0.39, 0.5), [0.3, 0.3, 0.32, 1]))
        parts += [prop(name + "Rubbish%d" % k, "sphere", (x, 0.86 + y, z), (0.22, 0.18, 0.22), c)
                  for k, (x, y, z, c) in enumerate([(0, 0, 0, [0.3, 0.3, 0.32, 1]), (0.1, 0.08, -0.05, [0.55, 0.5, 0.2, 1]),
                                                     (-0.1, 0.06, 0.05, [0.7, 0.7, 0.68, 1])])]
        parts += [prop(name + "Litter%d" % k, "cube", (x, 0.02, z), (0.16, 0.04, 0.12), [0.8, 0.78, 0.7, 1])
                  for k, (x, z) in enumerate([(0.45, -0.2), (-0.4, -0.3), (0.2, -0.45)])]
    return group(name, pos, parts)


def drum(name, pos, open_top=True):
    """A water drum: open, its murky water showing, or closed with a lid."""
    parts = [prop(name + "Body", M.asset(g.vessel([(0.3, 0), (0.3, 0.9)], 0.02), "drum-body"), (0, 0, 0),
                  (1, 1, 1), [0.2, 0.3, 0.7, 1])]
    if open_top:  # the water fills the drum to near its rim
        parts.append(prop(name + "Water", "cylinder", (0, 0.4, 0), (0.56, 0.4, 0.56), MURKY))
    else:
        parts.append(prop(name + "Lid", "cylinder", (0, 0.91, 0), (0.56, 0.01, 0.56), [0.15, 0.2, 0.5, 1]))
    return group(name, pos, parts)


def table_and_chairs(name, pos, cloth=(0.95, 0.95, 0.95, 1)):
    top = prop(name + "Top", "cylinder", (0, 0.74, 0), (1.0, 0.03, 1.0), list(cloth))
    leg = prop(name + "Leg", "cylinder", (0, 0.36, 0), (0.08, 0.36, 0.08), [0.4, 0.4, 0.42, 1])
    chairs = []
    for k, a in enumerate((0, 180)):
        x = 0.8 * math.cos(math.radians(a))
        chairs += [prop(name + "Seat%d" % k, "cube", (x, 0.45, 0), (0.4, 0.05, 0.4), [0.8, 0.3, 0.15, 1]),
                   prop(name + "ChairLeg%d" % k, "cube", (x, 0.21, 0), (0.06, 0.42, 0.06), [0.3, 0.3, 0.3, 1])]
    return group(name, pos, [top, leg] + chairs)


def stall(name, pos, covered=True):
    """A food counter: its counter and canopy, dishes on it under glass, or cut fruit left open."""
    parts = [prop(name + "Counter", "cube", (0, 0.5, 0), (1.8, 1.0, 0.7), [0.85, 0.55, 0.25, 1]),
             prop(name + "PostL", "cube", (-0.85, 1.5, 0.3), (0.06, 1.0, 0.06), [0.4, 0.4, 0.42, 1]),
             prop(name + "PostR", "cube", (0.85, 1.5, 0.3), (0.06, 1.0, 0.06), [0.4, 0.4, 0.42, 1]),
             prop(name + "Canopy", "cube", (0, 2.02, 0.1), (2.0, 0.06, 0.9), [0.9, 0.2, 0.2, 1])]
    parts += [prop(name + "Dish%d" % k, "cylinder", (x, 1.03, -0.05), (0.3, 0.03, 0.3), c)
              for k, (x, c) in enumerate([(-0.5, [0.95, 0.6, 0.2, 1]), (0, [0.9, 0.2, 0.25, 1]),
                                          (0.5, [0.98, 0.85, 0.3, 1])])]
    if covered:
        parts.append(prop(name + "Glass", "cube", (0, 1.18, -0.05), (1.6, 0.36, 0.5), [0.75, 0.9, 0.98, 0.45]))
    else:
        # Cut fruit heaped on the open counter.
        parts += [prop(name + "Fruit%d" % k, "sphere", (x, 1.08, -0.2), (0.14, 0.14, 0.14), [0.95, 0.75, 0.2, 1])
                  for k, x in enumerate((-0.2, 0.0, 0.2))]
    return group(name, pos, parts)


def tyre(name, pos):
    made = g.sweep([(0.35 * math.cos(a * math.pi / 12), 0, 0.35 * math.sin(a * math.pi / 12)) for a in range(25)],
                   0.1, smooth=False, caps=False)
    return group(name, pos, [prop(name + "Rubber", M.asset(made, "tyre"), (0, 0.1, 0), (1, 1, 1), [0.1, 0.1, 0.1, 1]),
                             puddle(name + "Water", (0, 0.01, 0), 0.25)])


def goal(name, pos, width=5.0, height=2.2):
    white = [0.97, 0.97, 0.97, 1]
    return group(name, pos, [
        prop(name + "PostL", "cylinder", (-width / 2, height / 2, 0), (0.12, height / 2, 0.12), white),
        prop(name + "PostR", "cylinder", (width / 2, height / 2, 0), (0.12, height / 2, 0.12), white),
        prop(name + "Bar", "cube", (0, height, 0), (width + 0.12, 0.12, 0.12), white),
        prop(name + "Net", "cube", (0, height / 2, 0.9), (width, height, 0.03), [0.9, 0.9, 0.9, 0.5]),
        prop(name + "NetTop", "cube", (0, height, 0.45), (width, 0.03, 0.9), [0.9, 0.9, 0.9, 0.5])])


def pitch_lines(name, size=(22, 14)):
    w, d = size
    white = [0.97, 0.97, 0.97, 1]
    lines = [prop(name + "Halfway", "cube", (0, 0.005, 0), (0.12, 0.01, d), white),
             prop(name + "Near", "cube", (0, 0.005, -d / 2), (w, 0.01, 0.12), white),
             prop(name + "Far", "cube", (0, 0.005, d / 2), (w, 0.01, 0.12), white)]
    ring = g.revolve([(1.9, 0), (2.0, 0), (2.0, 0.01), (1.9, 0.01)], 48).outward()
    lines.append(prop(name + "Circle", M.asset(ring, "centre-circle"), (0, 0, 0), (1, 1, 1), white))
    return group(name, (0, 0, 0), lines)


def bottle(name, pos, lying=True):
    rot = (0, 0, 90) if lying else (0, 0, 0)
    y = 0.05 if lying else 0.15
    return prop(name, "cylinder", (pos[0], y, pos[2]), (0.1, 0.15, 0.1), [0.6, 0.85, 0.95, 0.8], rot=rot)


def cooler(name, pos, clean=False):
    """A water cooler on its stand: its tank, tap and the drip tray (green slime when uncleaned)."""
    return group(name, pos, [
        prop(name + "Stand", "cube", (0, 0.4, 0), (0.6, 0.8, 0.6), [0.5, 0.5, 0.55, 1]),
        prop(name + "Tank", "cylinder", (0, 1.15, 0), (0.5, 0.35, 0.5), [0.85, 0.88, 0.9, 1]),
        prop(name + "Tap", "cube", (0, 0.95, -0.28), (0.06, 0.06, 0.1), [0.3, 0.3, 0.3, 1]),
        prop(name + "Tray", "cube", (0, 0.81, -0.2), (0.4, 0.02, 0.2), [0.3, 0.55, 0.25, 1] if not clean
             else [0.85, 0.85, 0.88, 1])])


def tank(name, pos, open_top=True):
    """A water tank on the ground beside a home, its lid off and green water inside."""
    parts = [prop(name + "Body", M.asset(g.vessel([(0.6, 0), (0.6, 1.2)], 0.04), "tank-body"), (0, 0, 0), (1, 1, 1),
                  [0.15, 0.15, 0.16, 1])]
    parts.append(prop(name + ("Water" if open_top else "Lid"), "cylinder", (0, 1.05 if open_top else 1.21, 0),
                      (1.12, 0.01, 1.12), MURKY if open_top else [0.1, 0.1, 0.1, 1]))
    return group(name, pos, parts)


def drain(name, pos, length=4.0):
    """An open drain along the ground with dirty water standing in it."""
    return group(name, pos, [prop(name + "Edge", "cube", (0, 0.08, 0), (length, 0.16, 0.7), [0.6, 0.6, 0.6, 1]),
                             prop(name + "Water", "cube", (0, 0.165, 0), (length - 0.1, 0.01, 0.5), MURKY)])


def fence(name, pos, length, posts=8):
    parts = [prop(name + "Post%d" % k, "cube", (-length / 2 + k * length / (posts - 1), 0.5, 0), (0.08, 1.0, 0.08),
                  [0.6, 0.45, 0.3, 1]) for k in range(posts)]
    parts.append(prop(name + "Rail", "cube", (0, 0.8, 0), (length, 0.06, 0.05), [0.6, 0.45, 0.3, 1]))
    return group(name, pos, parts)
