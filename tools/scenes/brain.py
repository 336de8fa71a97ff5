"""The brain as a lab shows it enlarged, modelled in its own frame (x toward the back, y up, z toward
the subject's right) about its middle: the cerebrum's two hemispheres with their folds (fissures and
sulci drawn as thin lines on them) and the temporal lobe's bulge under the lateral fissure, the
cerebellum behind and below with its folia, the pons, the medulla oblongata and the spinal cord.
A lab places and turns the parts as one group; `on_ellipsoid` gives a point on a part's surface for
a label's line."""
import math

from . import apparatus
from .apparatus import prop
from .core import O

BRAIN = [0.9, 0.62, 0.66, 1]
HEMI = (0.55, 0.38, 0.26)  # half the length (front to back), height and width of a hemisphere
HEMI_Z = 0.2  # each hemisphere's centre beside the midline: they meet in the longitudinal fissure
FOLD = [0.68, 0.4, 0.46, 1]
STEM = [0.88, 0.72, 0.62, 1]
CEREBELLUM_PINK = [0.84, 0.52, 0.56, 1]
CEREBELLUM_AT, CEREBELLUM_HALF = (0.38, -0.39, 0), (0.23, 0.15, 0.36)
TEMPORAL_AT, TEMPORAL_HALF = (-0.12, -0.21, 0.08), (0.34, 0.17, 0.2)
MEDULLA = ((0.07, -0.43, 0), (0.13, -0.66, 0))
CORD = ((0.13, -0.66, 0), (0.17, -1.02, 0))
# The fissures and sulci of a hemisphere: ends as (u, v), u from the front (-1) to the back (1) and v
# the degrees from the top round its outer side; a wave of a few degrees makes them read as folds.
SULCI = [((0.05, 4), (-0.05, 100)),  # central sulcus
         ((-0.1, 6), (-0.2, 96)), ((0.2, 6), (0.1, 100)),  # the gyri before and behind it
         ((-0.62, 112), (0.32, 96)),  # lateral fissure, above the temporal lobe
         ((-0.8, 38), (-0.28, 32)), ((-0.85, 74), (-0.3, 70)),  # frontal sulci
         ((0.3, 28), (0.7, 52)), ((0.35, 75), (0.72, 85)),  # parietal
         ((0.72, 8), (0.8, 62)), ((0.84, 40), (0.9, 95)),  # occipital
         ((-0.45, 140), (0.45, 122)), ((-0.3, 160), (0.4, 150)),  # temporal
         ((-0.55, 10), (-0.5, 60)), ((-0.95, 55), (-0.7, 100)), ((0.5, 20), (0.45, 60)),  # smaller folds
         ((0.55, 100), (0.62, 125)), ((-0.4, 95), (-0.35, 75))]


def on_ellipsoid(half, u, v, side, lift=1.015):
    """A point just above an ellipsoid of semi-axes `half` centred at 0: `u` along x, `v` degrees from
    the top round toward `side` (-1 the left, +1 the right)."""
    a, b, c = half
    r = math.sqrt(max(0.0, 1 - u * u))
    v = math.radians(v)
    return (a * u * lift, b * r * math.cos(v) * lift, side * c * r * math.sin(v) * lift)


def in_unit(o, half, at=(0, 0, 0)):
    """Makes `o` a holder in the metric space of a part drawn as a unit sphere of semi-axes `half`
    (its children then lie where they are meant to, not stretched with the part)."""
    o["transform"] = {"position": [at[i] / (2 * half[i]) for i in range(3)],
                      "scale": [1 / (2 * h) for h in half]}
    return o


def wavy(name, ends, side, seed, half=HEMI, n=10, radius=0.0045, colour_=FOLD):
    """A fold's line over a hemisphere between its two ends, waving a few degrees as a fold does."""
    (u0, v0), (u1, v1) = ends
    pts = []
    for k in range(n + 1):
        t = k / n
        w = 4 * math.sin(seed * 1.7 + t * 9.4) * math.sin(math.pi * t)
        pts.append(on_ellipsoid(half, u0 + (u1 - u0) * t + 0.006 * w, v0 + (v1 - v0) * t + w, side, 1.006))
    return apparatus.tube(name, pts, radius, colour_, thin=True)


def hemisphere(name, side, colour_=BRAIN, folds=True, grow=1.0):
    """One half of the cerebrum: its ellipsoid, the temporal lobe's bulge and the folds' lines."""
    half = tuple(h * grow for h in HEMI)
    h = prop(name, "sphere", (0, 0, side * HEMI_Z), [2 * x for x in half], colour_)
    t_at = (TEMPORAL_AT[0], TEMPORAL_AT[1], side * TEMPORAL_AT[2])
    t = prop(name + "Temporal", "sphere", [t_at[i] / (2 * HEMI[i]) for i in range(3)],
             [TEMPORAL_HALF[i] * grow / half[i] for i in range(3)], colour_)
    h["children"].append(t)
    if folds:
        lines = [wavy("%sSulcus%d" % (name, k + 1), e, side, k + (3 if side > 0 else 0))
                 for k, e in enumerate(SULCI)]
        h["children"].append(in_unit(O(name + "Folds", [], lines), half))
    return h


def cerebellum_folia(name):
    """The cerebellum's folia (rings round it) and the groove of its middle (the vermis)."""
    rings = []
    for k, y in enumerate((-0.7, -0.45, -0.2, 0.05, 0.3, 0.55)):
        r = math.sqrt(1 - y * y)
        a, b, c = CEREBELLUM_HALF
        pts = [(a * r * math.cos(math.radians(t)) * 1.02, b * y * 1.02, c * r * math.sin(math.radians(t)) * 1.02)
               for t in range(-180, 181, 30)]
        rings.append(apparatus.tube("%sFolium%d" % (name, k + 1), pts, 0.0035, FOLD, thin=True))
    a, b, _ = CEREBELLUM_HALF
    vermis = [(a * math.cos(math.radians(f)) * 1.03, b * math.sin(math.radians(f)) * 1.03, 0)
              for f in range(70, -91, -20)]
    rings.append(apparatus.tube(name + "Vermis", vermis, 0.008, FOLD, thin=True))
    return in_unit(O(name + "Folia", [], rings), CEREBELLUM_HALF)


def cerebellum(name, colour_=CEREBELLUM_PINK):
    c = prop(name, "sphere", CEREBELLUM_AT, [2 * x for x in CEREBELLUM_HALF], colour_)
    c["children"].append(cerebellum_folia(name))
    return c


def brain_stem(prefix):
    """The pons, the medulla oblongata and the spinal cord below it."""
    return (prop(prefix + "Pons", "sphere", (0.03, -0.36, 0), (0.26, 0.2, 0.28), STEM),
            apparatus.rod(prefix + "MedullaOblongata", *MEDULLA, 0.07, STEM, "capsule"),
            apparatus.rod(prefix + "SpinalCord", *CORD, 0.045, STEM))
