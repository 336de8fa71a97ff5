"""A cell's organelles as the textbook draws them, for a cell model and its close-ups: the
`mitochondrion` (its outer membrane and the cristae folded in), the rough endoplasmic reticulum
(`er`: folds curving round the nucleus, ribosomes on them) and the `golgi` body (a stack of curved
sacs with vesicles budding off), each `s` times its size where it takes one; `arc` gives the points
of a fold."""
import math

from . import apparatus

prop = apparatus.prop
MITO = [0.95, 0.5, 0.2, 1]
CRISTA = [0.99, 0.78, 0.5, 1]
ER = [0.35, 0.6, 0.92, 1]
RIBOSOME = [0.3, 0.85, 0.7, 1]
GOLGI = [0.98, 0.82, 0.3, 1]


def arc(cx, cy, cz, r, a0, a1, n=7, dz=0.0):
    """Points on an arc of radius r round (cx, cy) in the xy plane, from angle a0 to a1 (degrees)."""
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * k / (n - 1))),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * k / (n - 1))), cz + dz * k / (n - 1)) for k in range(n)]


def mitochondrion(name, pos, rot, s=1.0, outer=MITO):
    """Its outer membrane, a capsule, and the cristae folded in from its sides."""
    return apparatus.group(name, pos, [
        prop(name + "Outer", "capsule", (0, 0, 0), (0.16 * s, 0.22 * s, 0.16 * s), outer)] + [
        prop(name + "Crista%d" % (k + 1), "cube", (0, -0.12 * s + 0.06 * s * k, 0.0), (0.12 * s, 0.012 * s, 0.1 * s),
             CRISTA) for k in range(5)], rot=rot)


def er(name, centre, radius, ribosomes=True):
    """Rough endoplasmic reticulum: folded tubes curving round the nucleus, ribosomes on them."""
    kids = []
    for k, (r, a0, a1, z) in enumerate([(radius, 110, 250, 0.1), (radius + 0.12, 100, 260, -0.05),
                                        (radius + 0.24, 120, 240, 0.15)]):
        pts = arc(centre[0], centre[1], centre[2] + z, r, a0, a1, dz=-0.15)
        kids.append(apparatus.tube(name + "Fold%d" % (k + 1), pts, 0.035, ER))
        if ribosomes:
            kids += [prop(name + "Ribosome%d_%d" % (k + 1, j), "sphere", pts[j], (0.07, 0.07, 0.07), RIBOSOME)
                     for j in range(0, len(pts), 2)]
    return apparatus.group(name, (0, 0, 0), kids)


def golgi(name, pos, s=1.0):
    """The Golgi body: a stack of curved flat sacs with a few vesicles budding off."""
    kids = [apparatus.tube(name + "Sac%d" % (k + 1), arc(0, -0.35 * s + 0.07 * s * k, 0, (0.3 - 0.03 * k) * s, 60, 120),
                           0.025 * s, GOLGI) for k in range(5)]
    kids += [prop(name + "Vesicle%d" % (k + 1), "sphere", v, (0.06 * s,) * 3, GOLGI)
             for k, v in enumerate([(0.22 * s, -0.12 * s, 0), (-0.2 * s, -0.05 * s, 0.02), (0.25 * s, 0.05 * s, -0.03)])]
    return apparatus.group(name, pos, kids)
