"""Cells and their organelles as the textbook draws them, for a cell model and its close-ups: one
`plant_cell` (wall, membrane, cytoplasm, vacuole, nucleus, a leaf cell's chloroplasts) or
`animal_cell` (membrane, cytoplasm, nucleus), large, with its labels (`named`: words and a line to
each part) that a labels button shows; the `mitochondrion` (its outer membrane and the cristae folded
in), the rough endoplasmic reticulum (`er`: folds curving round the nucleus, ribosomes on them) and the
`golgi` body (a stack of curved sacs with vesicles budding off), each `s` times its size where it
takes one; `arc` gives the points of a fold."""
import math

from . import apparatus, labels, ui
from . import meshes as M
from .core import O

prop = apparatus.prop
MITO = [0.95, 0.5, 0.2, 1]
CRISTA = [0.99, 0.78, 0.5, 1]
ER = [0.35, 0.6, 0.92, 1]
RIBOSOME = [0.3, 0.85, 0.7, 1]
GOLGI = [0.98, 0.82, 0.3, 1]
PLANT_WALL = [0.45, 0.7, 0.35, 0.55]
CYTOPLASM = [0.86, 0.93, 0.78, 0.6]
CELL_VACUOLE = [0.7, 0.85, 0.98, 0.7]
CELL_NUCLEUS = [0.45, 0.25, 0.55, 1]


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


def named(name, parts, ink, shown):
    """A cell's labels, each with a thin line from its words to the part it names: `parts` are
    (words, where the words stand, the point of the part)."""
    kids = []
    for i, (words, (x, y), (px, py)) in enumerate(parts):
        kids.append(labels.ink("%sTag%d" % (name, i), words, (x, y, -0.6), 0.03, color=ink))
        # The line leaves the words' box (about 0.08 a letter wide, 0.2 high) towards the part.
        dx, dy = px - x, py - y
        half_w, half_h = 0.04 * len(words) + 0.06, 0.12
        t = min(half_w / abs(dx) if dx else 1, half_h / abs(dy) if dy else 1, 1)
        start = (x + dx * t, y + dy * t, -0.58)
        kids.append(apparatus.rod("%sTagLine%d" % (name, i), start, (px, py, -0.52), 0.01, ink))
    return O(name + "Tags", [], kids, active=shown)


def plant_cell(name="PlantCell", pos=(0, 0, 0), shown_tags=False, chloroplasts=False, ink=ui.WHITE):
    """One plant cell, large: its wall, the membrane inside it, the cytoplasm, the big vacuole and the
    nucleus (and a leaf cell's chloroplasts), with its labels (the tag button shows them)."""
    body = [apparatus.prop(name + "Wall", "cube", (0, 0, 0), (3.0, 1.9, 1.0), PLANT_WALL),
            apparatus.prop(name + "Membrane", "cube", (0, 0, 0), (2.8, 1.72, 0.9), [0.95, 0.85, 0.4, 0.35]),
            apparatus.prop(name + "Cytoplasm", "cube", (0, 0, 0.02), (2.7, 1.62, 0.8), CYTOPLASM),
            apparatus.prop(name + "Vacuole", "sphere", (-0.35, -0.05, -0.1), (1.6, 1.1, 0.5), CELL_VACUOLE),
            apparatus.prop(name + "Nucleus", "sphere", (0.9, 0.35, -0.2), (0.45, 0.42, 0.3), CELL_NUCLEUS)]
    parts = [("Cell wall", (-1.5, 1.2), (-1.45, 0.93)), ("Cell membrane", (1.5, 1.2), (1.36, 0.84)),
             ("Nucleus", (2.2, 0.35), (1.13, 0.35)), ("Vacuole", (-2.3, -0.05), (-1.15, -0.05)),
             ("Cytoplasm", (0.4, -1.25), (0.4, -0.7))]
    if chloroplasts:
        body += [apparatus.prop("%sChloroplast%d" % (name, i), "sphere", (x, y, -0.25), (0.3, 0.16, 0.12),
                                [0.15, 0.55, 0.15, 1]) for i, (x, y) in
                 enumerate(((-1.1, 0.6), (0.3, 0.65), (1.15, -0.5), (-0.9, -0.65), (0.45, -0.55)))]
        parts.append(("Chloroplast", (-0.6, 1.25), (-1.0, 0.66)))
    tags = named(name, parts, ink, shown_tags)
    return O(name, [], body + [tags], pos=pos, active=False), tags


def animal_cell(name="AnimalCell", pos=(0, 0, 0), shown_tags=False, ink=ui.WHITE):
    """One animal cell, large: the membrane round its cytoplasm, the nucleus, with its labels."""
    body = [apparatus.shaped(name + "Body", M.cell(1.5, 0.35, 0.08, 5), "cell", (0, 0, 0), (3.0, 1.05, 3.0),
                             [0.6, 0.7, 0.95, 0.85], "sphere", rot=(90, 0, 0)),
            apparatus.prop(name + "Nucleus", "sphere", (0.3, 0.15, -0.4), (0.6, 0.55, 0.35), [0.2, 0.2, 0.55, 1])]
    parts = [("Cell membrane", (-1.8, 1.35), (-1.0, 1.0)), ("Nucleus", (1.6, 0.9), (0.55, 0.35)),
             ("Cytoplasm", (-0.8, -1.4), (-0.5, -0.75))]
    tags = named(name, parts, ink, shown_tags)
    return O(name, [], body + [tags], pos=pos, active=False), tags
