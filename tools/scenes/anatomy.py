"""A person's figure for the biology labs' human models: a person 1.8 m tall standing on the floor,
facing the student (toward -z), the head with its nose and ears, the neck, the torso, the arms hanging
with their hands, the legs and feet, each a smooth mesh in skin colour. Their left is +x. And the
organs a lab shows enlarged on a stand: `heart_model` with its great vessels and `kidney_model` with
its renal vessels, ureter and bladder, each drawn about its centre `at`."""
import functools

from . import geometry as g, meshes as M
from .apparatus import group, prop, tube

SKIN = [0.88, 0.7, 0.56, 1]
HEART = [0.72, 0.12, 0.15, 1]
ARTERY = [0.85, 0.1, 0.1, 1]
VEIN = [0.2, 0.3, 0.8, 1]
KIDNEY = [0.62, 0.2, 0.22, 1]
URINE = [0.95, 0.8, 0.2, 1]
BLADDER = [0.92, 0.62, 0.5, 1]


def mesh_prop(name, mesh, label, color, pos=(0, 0, 0)):
    return prop(name, M.asset(mesh, label), pos, (1, 1, 1), color)


@functools.lru_cache(None)  # every figure shares them: each made once
def torso_mesh():
    f = g.smooth_union([g.ellipsoid_field((0, 1.3, 0), (0.19, 0.2, 0.12)),
                        g.ellipsoid_field((0, 1.06, 0), (0.16, 0.19, 0.11)),
                        g.ellipsoid_field((0, 0.93, 0), (0.18, 0.1, 0.11)),
                        g.capsule_field((-0.19, 1.44, 0), (0.19, 1.44, 0), 0.07)], 0.06)
    return g.implicit(f, (0, 1.2, 0), reach=0.5)


@functools.lru_cache(None)  # every figure shares them: each made once
def head_mesh():
    f = g.smooth_union([g.ellipsoid_field((0, 1.7, 0), (0.095, 0.12, 0.105)),
                        g.ellipsoid_field((0, 1.675, -0.1), (0.017, 0.032, 0.028)),
                        g.ellipsoid_field((-0.095, 1.7, 0.005), (0.018, 0.035, 0.02)),
                        g.ellipsoid_field((0.095, 1.7, 0.005), (0.018, 0.035, 0.02)),
                        g.capsule_field((0, 1.62, 0.0), (0, 1.5, 0.0), 0.05)], 0.02)
    return g.implicit(f, (0, 1.66, 0), reach=0.3)


def limb_mesh(points, radii):
    return g.sweep(points, radii[0], radii=radii)


@functools.lru_cache(None)  # every figure shares them: each made once
def hand_mesh(side):
    # A hand hanging from the wrist, fingers down, the palm toward the thigh.
    made = M.hand(0.17).moved(rot=lambda p: (side * p[2], -p[1], side * p[0]))
    return made.moved((side * 0.29, 0.92, 0))


def body(name, comps=(), active=True, pos=(0, 0, 0)):
    kids = [mesh_prop(name + "Torso", torso_mesh(), "torso", SKIN),
            mesh_prop(name + "Head", head_mesh(), "head", SKIN)]
    for side, word in ((-1, "Right"), (1, "Left")):
        kids += [mesh_prop(name + word + "Arm", limb_mesh([(side * 0.22, 1.44, 0), (side * 0.27, 1.17, 0.02),
                                                           (side * 0.29, 0.93, 0)], [0.05, 0.042, 0.034]),
                           "arm", SKIN),
                 mesh_prop(name + word + "Hand", hand_mesh(side), "hand", SKIN),
                 mesh_prop(name + word + "Leg", limb_mesh([(side * 0.09, 0.9, 0), (side * 0.095, 0.5, 0.01),
                                                           (side * 0.1, 0.09, 0)], [0.074, 0.056, 0.045]),
                           "leg", SKIN),
                 prop(name + word + "Foot", M.asset(g.rounded_box((0.09, 0.07, 0.24), 0.03), "foot"),
                      (side * 0.1, 0.035, -0.05), (1, 1, 1), SKIN)]
    return group(name, pos, kids, comps=comps, active=active)


def _offset(at):
    """Points given from the centre `at`: (dx, dy, dz) to the model's own space."""
    return lambda dx, dy, dz=0: (at[0] + dx, at[1] + dy, at[2] + dz)


def heart_model(name, at, kids=(), comps=(), active=True):
    """The heart drawn about 0.5 m tall about `at`, with its great vessels: the aorta's arch, the
    pulmonary artery, the vena cava above and below, the pulmonary veins from the lungs' side."""
    p = _offset(at)
    parts = [prop(name + "Muscle", M.asset(M.heart(0.5), "heart"), at, (1, 1, 1), HEART),
             tube(name + "AortaArch", [p(0.02, 0.1, -0.02), p(0.03, 0.28), p(-0.07, 0.34), p(-0.14, 0.22),
                                       p(-0.15, 0.0, 0.06)], 0.04, ARTERY),
             tube(name + "PulmonaryArtery", [p(0.06, 0.08, -0.1), p(0.1, 0.22, -0.08), p(0.22, 0.24, -0.04)], 0.035,
                  [0.3, 0.35, 0.85, 1]),
             tube(name + "SuperiorVenaCava", [p(-0.1, 0.08, 0.02), p(-0.11, 0.3, 0.02)], 0.035, VEIN),
             tube(name + "InferiorVenaCava", [p(-0.1, -0.02, 0.05), p(-0.11, -0.2, 0.05)], 0.035, VEIN),
             tube(name + "PulmonaryVein", [p(0.12, 0.04, 0.06), p(0.26, 0.07, 0.06)], 0.03, [0.9, 0.25, 0.3, 1])]
    return group(name, (0, 0, 0), parts + list(kids), comps=comps, active=active)


def kidney_model(name, at, kids=(), active=True):
    """The kidney drawn about 0.4 m tall about `at`, its hilum to the right, with the aorta and the vena
    cava beside it, its renal artery and vein, its ureter down to the bladder and the urethra."""
    p = _offset(at)
    parts = [prop(name + "Body", M.asset(M.kidney(0.26, 0.4, 0.15, dip=1), "kidney"), at, (1, 1, 1), KIDNEY),
             tube(name + "Aorta", [p(0.4, 0.36), p(0.4, -0.5)], 0.03, ARTERY),
             tube(name + "VenaCava", [p(0.48, 0.36), p(0.48, -0.5)], 0.03, VEIN),
             tube(name + "RenalArtery", [p(0.4, 0.28), p(0.4, 0.08), p(0.18, 0.05), p(0.08, 0.03)], 0.022, ARTERY),
             tube(name + "RenalVein", [p(0.08, -0.02), p(0.26, -0.03), p(0.48, -0.03), p(0.48, 0.28)], 0.022, VEIN),
             tube(name + "Ureter", [p(0.07, -0.07), p(0.16, -0.2), p(0.16, -0.36), p(0.12, -0.42)], 0.015, URINE),
             prop(name + "Bladder", "sphere", p(0.12, -0.5), (0.16, 0.13, 0.12), BLADDER),
             tube(name + "Urethra", [p(0.12, -0.56), p(0.12, -0.66)], 0.014, URINE)]
    return group(name, (0, 0, 0), parts + list(kids), active=active)
