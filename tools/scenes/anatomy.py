"""A person's figure for the biology labs' human models: a person 1.8 m tall standing on the floor,
facing the student (toward -z), the head with its nose and ears, the neck, the torso, the arms hanging
with their hands, the legs and feet, each a smooth mesh in skin colour. Their left is +x."""
import functools

from . import geometry as g, meshes as M
from .apparatus import group, prop

SKIN = [0.88, 0.7, 0.56, 1]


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


def body(name, comps=(), active=True):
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
    return group(name, (0, 0, 0), kids, comps=comps, active=active)
