"""The organs of breathing as smooth meshes, placed in the scene library's person (`anatomy.body`):
the two lungs beside the heart (`lung_mesh`), the diaphragm's dome under them (`diaphragm_mesh`), the
airways (`airways`: the nose's passage, the windpipe with its rings of cartilage, the bronchi and
their branches), and all of them together (`organs`), for a body or a stand of its own."""
import math

from . import apparatus, geometry as g, meshes as M
from .anatomy import mesh_prop

LUNG = [0.93, 0.52, 0.58, 1]
AIRWAY = [0.9, 0.82, 0.7, 1]
CARTILAGE = [0.97, 0.93, 0.85, 1]
DIAPHRAGM = [0.78, 0.3, 0.3, 1]
HEART = [0.72, 0.12, 0.15, 1]


def lung_mesh(side):
    """A lung beside the heart: rounded, narrowing to its apex, its base hollowed over the diaphragm's
    dome, the left one (+x) notched for the heart; made about its own centre."""
    parts = g.smooth_union([g.ellipsoid_field((0, -0.03, 0), (0.078, 0.1, 0.075)),
                            g.ellipsoid_field((-side * 0.008, 0.06, 0), (0.052, 0.09, 0.058))], 0.04)
    f = g.smooth_cut(parts, g.ellipsoid_field((-side * 0.06, -0.2, 0), (0.16, 0.1, 0.2)), 0.02)
    if side > 0:
        f = g.smooth_cut(f, g.ellipsoid_field((-0.075, -0.06, -0.03), (0.04, 0.05, 0.05)), 0.015)
    return g.implicit(f, (side * 0.005, 0, 0), reach=0.25)


def diaphragm_mesh():
    """The diaphragm's dome under the lungs, a thin sheet."""
    out = [(0.0, 0.0)] + [(0.15 * math.sin(a), -0.07 * (1 - math.cos(a))) for a in
                          (math.radians(d) for d in range(10, 91, 10))]
    inner = [(r * 0.94, y - 0.012) for r, y in reversed(out[1:])] + [(0.0, -0.012)]
    return g.revolve(out + inner, 40).outward().moved(scale=(1, 1, 0.7))


LUNG_AT = {-1: (-0.09, 1.27, 0.005), 1: (0.09, 1.27, 0.005)}
TRACHEA = ((0, 1.56, -0.01), (0, 1.36, 0))
DIAPHRAGM_AT = (0, 1.175, 0.0)


def airways(name, nose=True):
    """The nose's passage down the throat (in a body), the windpipe with its rings of cartilage, the
    two bronchi and their branches into the lungs."""
    kids = [apparatus.rod(name + "Trachea", TRACHEA[0], TRACHEA[1], 0.016, AIRWAY)]
    if nose:
        kids.append(apparatus.tube(name + "NasalPassage", [(0, 1.675, -0.095), (0, 1.69, -0.04), (0, 1.63, -0.02),
                                                           TRACHEA[0]], 0.012, AIRWAY))
    for k in range(7):
        y = TRACHEA[0][1] - 0.02 - 0.026 * k
        kids.append(apparatus.rod("%sRing%d" % (name, k + 1), (0, y, 0), (0, y - 0.008, 0), 0.019, CARTILAGE))
    for side, word in ((-1, "Right"), (1, "Left")):
        fork = (side * 0.06, 1.31, 0.0)
        kids.append(apparatus.tube(name + word + "Bronchus", [TRACHEA[1], (side * 0.03, 1.34, 0), fork], 0.011, AIRWAY))
        for j, (dx, dy) in enumerate(((0.03, 0.05), (0.04, -0.03), (0.01, -0.07))):
            kids.append(apparatus.tube("%s%sBronchiole%d" % (name, word, j + 1),
                                       [fork, (fork[0] + side * dx, fork[1] + dy, -0.01)], 0.005, AIRWAY, thin=True))
    return kids


def organs(name, lung_color=LUNG, with_heart=True):
    lungs = [mesh_prop(name + word + "Lung", lung_mesh(side), "lung", lung_color, LUNG_AT[side])
             for side, word in ((-1, "Right"), (1, "Left"))]
    kids = lungs + airways(name, with_heart) + [mesh_prop(name + "Diaphragm", diaphragm_mesh(), "diaphragm", DIAPHRAGM,
                                              DIAPHRAGM_AT)]
    if with_heart:
        kids.append(mesh_prop(name + "Heart", M.heart(0.1), "heart", HEART, (0.03, 1.22, -0.04)))
    return kids
