"""A human skeleton of smooth meshes, as a classroom skeleton stands: the skull with its jaw, the
backbone of vertebrae and discs, the rib cage with its breastbone, collarbones and shoulder blades,
the pelvis, and the bones of the arms, hands, legs and feet, with a blue joint at each shoulder,
elbow, wrist, hip, knee and ankle. 1.8 m tall, standing on y = 0, built facing +z; its bones are
objects of a tree whose pivots are the joints, so turning a bone turns everything it carries:

    Skeleton / Hips (pelvis) / Spine (lumbar) / Chest (ribs) / Neck / Head
                                              / Chest / RightUpperArm / RightLowerArm / RightHand
              / RightUpperLeg / RightLowerLeg / RightFoot          (the same on the left)

Its right side is +x. A skeleton's meshes are made once and shared by every copy."""
import functools
import math

from . import geometry as g, meshes as M
from .apparatus import group, prop

BONE = [0.93, 0.89, 0.78, 1]
JOINT = [0.35, 0.62, 0.95, 1]
DISC = [0.55, 0.75, 0.98, 1]
SUTURE = [0.35, 0.28, 0.2, 1]

# Where the joints are, in the skeleton's frame (its right side; the left mirrors x).
HIP_Y, SPINE_Y, CHEST_Y, NECK_Y, HEAD_Y = 0.98, 1.05, 1.22, 1.50, 1.60
SHOULDER = (0.19, 1.45, 0.0)
UPPER_ARM, FOREARM = 0.29, 0.25
HIP_JOINT = (0.09, 0.92, 0.0)
THIGH, SHIN = 0.43, 0.41


def _bone(points, radii, sides=14):
    return g.sweep(points, radii[0], sides=sides, radii=radii)


def _ball(centre, r):
    return g.implicit(g.ellipsoid_field(centre, (r, r, r)), centre, reach=r * 1.5, level=2)


@functools.lru_cache(maxsize=None)
def mesh(kind):
    """The asset of one kind of bone (made once)."""
    return M.asset(_MAKERS[kind](), "skeleton-" + kind)


def _skull():
    f = g.smooth_union([g.ellipsoid_field((0, 0.13, -0.01), (0.082, 0.098, 0.1)),
                        g.ellipsoid_field((0, 0.075, 0.045), (0.064, 0.07, 0.062)),
                        g.ellipsoid_field((0, 0.04, 0.07), (0.045, 0.035, 0.03))], 0.03)
    eyes = [g.ellipsoid_field((s * 0.032, 0.095, 0.105), (0.022, 0.02, 0.03)) for s in (-1, 1)]
    nose = g.ellipsoid_field((0, 0.06, 0.112), (0.012, 0.02, 0.02))
    for cut in eyes + [nose]:
        f = g.smooth_cut(f, cut, 0.008)
    return g.implicit(f, (0, 0.11, 0.0), reach=0.2, level=4)


def _jaw():
    pts = [(-0.05, 0.07, 0.0), (-0.05, 0.03, 0.02), (-0.035, 0.012, 0.065), (0, 0.005, 0.09),
           (0.035, 0.012, 0.065), (0.05, 0.03, 0.02), (0.05, 0.07, 0.0)]
    return g.sweep(pts, 0.011, sides=12)


def _teeth():
    out = None
    for k in range(-4, 5):
        a = k * 0.28
        c = (0.042 * math.sin(a), 0.035, 0.05 + 0.035 * math.cos(a))
        t = g.rounded_box((0.009, 0.012, 0.007), 0.003).moved(c)
        out = t if out is None else out.merged(t)
    return out


def _sutures():
    # The coronal suture over the top of the cranium and the sagittal one along its middle.
    coronal = [(0.082 * math.cos(a), 0.13 + 0.099 * math.sin(a), 0.012) for a in
               [math.pi * (0.12 + 0.76 * i / 12) for i in range(13)]]
    sagittal = [(0, 0.13 + 0.1 * math.cos(a), -0.01 - 0.101 * math.sin(a)) for a in
                [math.pi * (0.0 + 0.45 * i / 10) for i in range(11)]]
    return g.sweep(coronal, 0.0045, sides=6).merged(g.sweep(sagittal, 0.0045, sides=6))


def _vertebrae(height, radius, count, z):
    out = None
    step = height / count
    for i in range(count):
        y = step * (i + 0.5)
        v = g.sweep([(0, y - step * 0.3, z), (0, y + step * 0.3, z)], radius, sides=12)
        spine = g.sweep([(0, y, z - radius), (0, y - step * 0.2, z - radius * 2.2)], radius * 0.35, sides=8)
        v = v.merged(spine)
        out = v if out is None else out.merged(v)
    return out


def _discs(height, radius, count, z):
    out = None
    step = height / count
    for i in range(1, count):
        d = g.sweep([(0, step * i - step * 0.08, z), (0, step * i + step * 0.08, z)], radius * 0.95, sides=12)
        out = d if out is None else out.merged(d)
    return out


def _ribs():
    out = None
    for k in range(10):
        y = 0.25 - k * 0.024
        a = 0.1 + 0.045 * math.sin(math.pi * (k + 2) / 13)
        b = 0.085
        t_end = math.pi * (0.96 if k < 7 else 0.7)
        for s in (-1, 1):
            pts = [(s * a * math.sin(t), y - 0.045 * t / math.pi, 0.03 - b * math.cos(t))
                   for t in [t_end * i / 10 for i in range(11)]]
            r = g.sweep(pts, 0.0065, sides=8)
            out = r if out is None else out.merged(r)
    sternum = g.rounded_box((0.032, 0.17, 0.014), 0.006).moved((0, 0.165, 0.112))
    return out.merged(sternum)


def _collarbones():
    out = None
    for s in (-1, 1):
        c = g.sweep([(s * 0.02, 0.255, 0.1), (s * 0.09, 0.27, 0.07), (s * 0.17, 0.265, 0.0)], 0.009, sides=10)
        blade = g.extruded([(s * 0.05, 0.26), (s * 0.15, 0.26), (s * 0.07, 0.1)], 0.012).moved((0, 0, -0.085))
        c = c.merged(blade)
        out = c if out is None else out.merged(c)
    return out


def _pelvis():
    # The two hip bones' wings, the sacrum between them and the arch of the pubic bones in front,
    # each made round a centre of its own.
    wings = [g.implicit(g.ellipsoid_field((s * 0.095, 0.055, 0.0), (0.085, 0.06, 0.016)), (s * 0.095, 0.055, 0.0),
                        reach=0.12, level=3).moved(rot=lambda p, s=s: (p[0], p[1], p[2] + s * 0.25 * (p[0] - s * 0.095)))
             for s in (-1, 1)]
    sacrum = g.implicit(g.ellipsoid_field((0, 0.03, -0.04), (0.045, 0.07, 0.028)), (0, 0.03, -0.04), reach=0.1,
                        level=3)
    arch = g.sweep([(-0.1, 0.0, 0.0), (-0.07, -0.05, 0.04), (0, -0.065, 0.06), (0.07, -0.05, 0.04), (0.1, 0.0, 0.0)],
                   0.016, sides=12)
    return wings[0].merged(wings[1], sacrum, arch)


def _upper_arm():
    return _bone([(0, -0.015, 0), (0, -0.06, 0), (0, -0.15, 0), (0, -0.24, 0), (0, -0.275, 0)],
                 [0.026, 0.016, 0.014, 0.016, 0.024])


def _forearm():
    ulna = _bone([(0.012, -0.02, -0.005), (0.014, -0.12, 0), (0.016, -0.235, 0)], [0.014, 0.009, 0.01])
    radius = _bone([(-0.012, -0.025, 0.004), (-0.016, -0.13, 0.004), (-0.02, -0.235, 0.004)],
                   [0.009, 0.009, 0.015])
    return ulna.merged(radius)


def _hand():
    out = _bone([(-0.02, -0.012, 0), (0.02, -0.012, 0)], [0.014, 0.014])  # the wrist's small bones
    for i, x in enumerate((-0.024, -0.008, 0.008, 0.024)):
        length = (0.075, 0.085, 0.08, 0.065)[i]
        f = _bone([(x * 0.8, -0.025, 0), (x, -0.1, 0.004), (x * 1.1, -0.1 - length, 0.014)], [0.006, 0.0055, 0.004],
                  sides=8)
        out = out.merged(f)
    thumb = _bone([(-0.02, -0.025, 0.006), (-0.04, -0.07, 0.02), (-0.048, -0.11, 0.03)], [0.007, 0.006, 0.0045],
                  sides=8)
    return out.merged(thumb)


def _mirror(mesh_):
    return mesh_.moved(scale=(-1, 1, 1))


def _thigh():
    return _bone([(0, 0, 0), (0.005, -0.05, 0), (0.01, -0.2, 0.005), (0.005, -0.37, 0), (0, -0.415, 0)],
                 [0.026, 0.019, 0.017, 0.02, 0.03])


def _shin():
    tibia = _bone([(0, -0.015, 0.005), (0, -0.1, 0.01), (0, -0.3, 0.005), (0, -0.395, 0)], [0.028, 0.017, 0.014, 0.02])
    fibula = _bone([(0.028, -0.03, -0.008), (0.03, -0.2, -0.008), (0.03, -0.39, -0.005)], [0.009, 0.006, 0.009],
                   sides=8)
    kneecap = g.implicit(g.ellipsoid_field((0, 0.0, 0.032), (0.022, 0.026, 0.01)), (0, 0, 0.032), reach=0.05,
                         level=2)
    return tibia.merged(fibula, kneecap)


def _foot():
    # The heel and the arch of small bones in one piece, then the toes fanned out in front.
    arch = g.implicit(g.smooth_union([g.ellipsoid_field((0, -0.05, -0.03), (0.03, 0.03, 0.04)),
                                      g.ellipsoid_field((0, -0.05, 0.05), (0.042, 0.018, 0.07))], 0.025),
                      (0, -0.05, 0.02), reach=0.12, level=3)
    out = arch
    for i, x in enumerate((-0.03, -0.015, 0.0, 0.015, 0.03)):
        t = _bone([(x * 0.9, -0.058, 0.1), (x, -0.064, 0.14), (x * 1.05, -0.068, 0.17 - 0.008 * abs(i - 1))],
                  [0.0075, 0.0065, 0.006], sides=8)
        out = out.merged(t)
    return out


_MAKERS = {
    "skull": _skull, "jaw": _jaw, "teeth": _teeth, "sutures": _sutures,
    "cervical": lambda: _vertebrae(0.1, 0.016, 4, -0.01),
    "cervical-discs": lambda: _discs(0.1, 0.016, 4, -0.01),
    "thoracic": lambda: _vertebrae(0.28, 0.02, 8, -0.05),
    "thoracic-discs": lambda: _discs(0.28, 0.02, 8, -0.05),
    "lumbar": lambda: _vertebrae(0.17, 0.026, 4, -0.03),
    "lumbar-discs": lambda: _discs(0.17, 0.026, 4, -0.03),
    "ribs": _ribs, "collarbones": _collarbones, "pelvis": _pelvis,
    "upper-arm": _upper_arm, "forearm": _forearm, "hand-right": _hand, "hand-left": lambda: _mirror(_hand()),
    "thigh": _thigh, "shin": _shin, "foot": _foot,
    "joint-large": lambda: _ball((0, 0, 0), 0.03), "joint-small": lambda: _ball((0, 0, 0), 0.02),
    "sacrum-socket": lambda: _ball((0, 0, 0), 0.034),
}


def part(name, kind, color=BONE, pos=(0, 0, 0)):
    return prop(name, mesh(kind), pos, (1, 1, 1), color)


def joint(name, pos, large=True):
    return part(name, "joint-large" if large else "joint-small", JOINT, pos)


def skull(name, pos=(0, 0, 0), scale=1.0, sutures=False, kids=()):
    """The skull with its jaw and teeth (and the sutures drawn on it), scaled round its base."""
    k = [part(name + "Cranium", "skull"), part(name + "Jaw", "jaw"), part(name + "Teeth", "teeth", [1, 1, 0.96, 1])]
    if sutures:
        k.append(part(name + "Sutures", "sutures", SUTURE))
    o = group(name, pos, k + list(kids))
    o["transform"]["scale"] = [scale, scale, scale]
    return o


def skeleton(name, pos=(0, 0, 0), rot=(0, 180, 0), comps=(), active=True, sutures=False):
    """The skeleton standing at `pos` (turned by `rot`: facing -z, the student, unless told). Gives
    the root and its bones by name ("Head", "RightUpperArm", "RightHand", "LeftFoot", ...)."""
    bones = {}

    def bone(key, at, kids, rot_=(0, 0, 0)):
        o = group(key, at, kids, rot=rot_)
        bones[key] = o
        return o

    head = bone("Head", (0, HEAD_Y - NECK_Y, 0), [skull("Skull", sutures=sutures)])
    neck = bone("Neck", (0, NECK_Y - CHEST_Y, 0), [part("Cervical", "cervical"),
                                                   part("CervicalDiscs", "cervical-discs", DISC), head])
    arms = []
    for side, s in (("Right", 1), ("Left", -1)):
        hand = bone(side + "Hand", (0, -FOREARM, 0), [part(side + "HandBones", "hand-" + side.lower())])
        lower = bone(side + "LowerArm", (s * 0.008, -UPPER_ARM, 0),
                     [part(side + "Forearm", "forearm"), joint(side + "Wrist", (0, -FOREARM, 0), False), hand])
        upper = bone(side + "UpperArm", (s * SHOULDER[0], SHOULDER[1] - CHEST_Y, SHOULDER[2]),
                     [part(side + "Humerus", "upper-arm"), joint(side + "Shoulder", (0, 0, 0)),
                      joint(side + "Elbow", (s * 0.008, -UPPER_ARM, 0), False), lower])
        arms.append(upper)
    chest = bone("Chest", (0, CHEST_Y - SPINE_Y, 0), [part("Thoracic", "thoracic"),
                                                      part("ThoracicDiscs", "thoracic-discs", DISC),
                                                      part("RibCage", "ribs"), part("Collarbones", "collarbones"),
                                                      neck] + arms)
    spine = bone("Spine", (0, SPINE_Y - HIP_Y, 0), [part("Lumbar", "lumbar"), part("LumbarDiscs", "lumbar-discs", DISC),
                                                    chest])
    hips = bone("Hips", (0, HIP_Y, 0), [part("Pelvis", "pelvis"), spine])
    legs = []
    for side, s in (("Right", 1), ("Left", -1)):
        foot = bone(side + "Foot", (0, -SHIN, 0), [part(side + "FootBones", "foot")])
        lower = bone(side + "LowerLeg", (0, -THIGH, 0), [part(side + "Shin", "shin"),
                                                         joint(side + "Ankle", (0, -SHIN, 0), False), foot])
        upper = bone(side + "UpperLeg", (s * HIP_JOINT[0], HIP_JOINT[1], 0),
                     [part(side + "Femur", "thigh"), joint(side + "Hip", (0, 0, 0)),
                      joint(side + "Knee", (0, -THIGH, 0)), lower])
        legs.append(upper)
    root = group(name, pos, [hips] + legs, rot=rot, active=active, comps=comps)
    return root, bones


# The bones' paths below the skeleton's root, for the clips' curves.
PATHS = {
    "Hips": "Hips", "Spine": "Hips/Spine", "Chest": "Hips/Spine/Chest", "Neck": "Hips/Spine/Chest/Neck",
    "Head": "Hips/Spine/Chest/Neck/Head",
}
for _side in ("Right", "Left"):
    PATHS[_side + "UpperArm"] = "Hips/Spine/Chest/%sUpperArm" % _side
    PATHS[_side + "LowerArm"] = PATHS[_side + "UpperArm"] + "/%sLowerArm" % _side
    PATHS[_side + "Hand"] = PATHS[_side + "LowerArm"] + "/%sHand" % _side
    PATHS[_side + "UpperLeg"] = "%sUpperLeg" % _side
    PATHS[_side + "LowerLeg"] = PATHS[_side + "UpperLeg"] + "/%sLowerLeg" % _side
    PATHS[_side + "Foot"] = PATHS[_side + "LowerLeg"] + "/%sFoot" % _side


def stand(name, pos=(0, 0, 0), rot=(0, 0, 0), height=1.95):
    """The classroom skeleton's stand: a base the feet rest on, a pole behind the backbone and the arm
    that holds the skull from above."""
    dark = [0.3, 0.32, 0.36, 1]
    base = prop(name + "Base", M.asset(g.rounded_box((0.7, 0.05, 0.55), 0.015), "skeleton-stand-base", like="cube"),
                (0, 0.025, 0), (1, 1, 1), dark)
    pole = prop(name + "Pole", M.asset(g.sweep([(0, 0.05, 0), (0, height, 0)], 0.014), "skeleton-stand-pole"),
                (0, 0, -0.22), (1, 1, 1), dark)
    arm = prop(name + "Arm", M.asset(g.sweep([(0, height, -0.22), (0, height + 0.04, -0.1), (0, height - 0.02, 0)],
                                             0.01), "skeleton-stand-arm"), (0, 0, 0), (1, 1, 1), dark)
    return group(name, pos, [base, pole, arm], rot=rot)
