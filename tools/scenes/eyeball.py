"""The model eye the eye labs open, drawn at its size: `model_eye` (the sclera in two halves clear
enough to see the rays inside, the cornea, the iris and pupil, the lens, the choroid and retina at the
back and the optic nerve; opened, the fovea, ciliary muscles, suspensory ligament and blood vessels
too), on `bowl` (a part of a sphere's shell)."""
from . import apparatus, geometry
from . import meshes as M

RADIUS = 0.12
SCLERA = [0.95, 0.93, 0.9, 0.35]
RETINA = [0.85, 0.3, 0.3, 1]
CHOROID = [0.35, 0.18, 0.12, 1]
IRIS = [0.45, 0.28, 0.12, 1]
BLACK = [0.05, 0.05, 0.05, 1]
GLASS = [0.7, 0.85, 1.0, 0.45]
NERVE = [0.95, 0.85, 0.5, 1]
MUSCLE = [0.7, 0.3, 0.25, 1]


def bowl(radius, wall, a0=-90, a1=0):
    """A part of a sphere's shell opening upward: the arc from `a0` to `a1` degrees (0 the rim)."""
    return geometry.vessel(geometry.arc(0, 0, radius, a0, a1, 16), wall, lip=False)


def shape(name, mesh, label, pos, color, rot=(0, 0, 0)):
    """A part drawn by a mesh made at its size."""
    return apparatus.prop(name, M.asset(mesh, label), pos, (1, 1, 1), color, rot)


def model_eye(name, pos, radius=RADIUS, opened=False):
    """The model eye looking along -x: the sclera (upper and lower halves, clear enough to see the
    rays inside), the cornea, the iris and pupil, the lens, the choroid and retina at the back, and
    the optic nerve. Gives the eye and its named parts by their names."""
    r = radius
    k = r / RADIUS
    upper = shape(name + "ScleraTop", bowl(r, 0.004), "sclera-half", (0, 0, 0), SCLERA, rot=(180, 0, 0))
    lower = shape(name + "ScleraBottom", bowl(r, 0.004), "sclera-half", (0, 0, 0), SCLERA)
    parts = {
        "Cornea": apparatus.prop(name + "Cornea", "sphere", (-r * 0.93, 0, 0), (0.035 * k, 0.09 * k, 0.09 * k), GLASS),
        "Iris": apparatus.prop(name + "Iris", "cylinder", (-r * 0.72, 0, 0), (0.1 * k, 0.003, 0.1 * k), IRIS, (0, 0, 90)),
        "Pupil": apparatus.prop(name + "Pupil", "cylinder", (-r * 0.74, 0, 0), (0.035 * k, 0.004, 0.035 * k), BLACK,
                                (0, 0, 90)),
        "Lens": apparatus.prop(name + "Lens", "sphere", (-r * 0.58, 0, 0), (0.035 * k, 0.075 * k, 0.075 * k), GLASS),
        "Choroid": shape(name + "Choroid", bowl(r * 0.96, 0.003, -90, -25), "choroid", (0, 0, 0), CHOROID,
                         rot=(0, 0, 90)),
        "Retina": shape(name + "Retina", bowl(r * 0.92, 0.003, -90, -25), "retina", (0, 0, 0), RETINA, rot=(0, 0, 90)),
        "Optic Nerve": apparatus.prop(name + "OpticNerve", "cylinder", (r * 1.2, 0, 0), (0.035 * k, 0.03 * k, 0.035 * k),
                                      NERVE, (0, 0, 90)),
    }
    if opened:
        parts.update({
            "Fovea Centralis": apparatus.prop(name + "Fovea", "sphere", (r * 0.9, 0.012 * k, 0), (0.014 * k,) * 3,
                                              [0.95, 0.8, 0.2, 1]),
            "Ciliary Muscles": apparatus.group(name + "Ciliary", (-r * 0.58, 0, 0), [
                apparatus.prop(name + "CiliaryTop", "sphere", (0, 0.085 * k, 0), (0.025 * k, 0.02 * k, 0.03 * k), MUSCLE),
                apparatus.prop(name + "CiliaryBottom", "sphere", (0, -0.085 * k, 0), (0.025 * k, 0.02 * k, 0.03 * k),
                               MUSCLE)]),
            "Suspensory Ligament": apparatus.group(name + "Ligament", (-r * 0.58, 0, 0), [
                apparatus.rod(name + "LigamentTop", (0, 0.035 * k, 0), (0, 0.075 * k, 0), 0.002, [0.6, 0.6, 0.6, 1]),
                apparatus.rod(name + "LigamentBottom", (0, -0.035 * k, 0), (0, -0.075 * k, 0), 0.002,
                              [0.6, 0.6, 0.6, 1])]),
            "Blood Vessels": apparatus.group(name + "Vessels", (0, 0, 0), [
                apparatus.rod(name + "Vessel%d" % i, (r * 1.0, 0, 0), (r * 0.62, s * 0.07 * k, d * 0.03 * k), 0.0025,
                              [0.75, 0.05, 0.05, 1]) for i, (s, d) in enumerate([(1, 1), (-1, 1), (1, -1), (-1, -1)])]),
        })
    eye = apparatus.group(name, pos, [upper, lower] + list(parts.values()))
    return eye, parts, upper
