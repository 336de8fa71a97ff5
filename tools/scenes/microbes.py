"""Microorganisms as a microscope's close-up shows them, made of smooth cells and primitives: an
`organism` by its shape (a green flagellate, euglena with its eyespot, amoeba, the slipper of
paramecium, a filament of spirogyra, a mould's threads with their spores, a budding yeast, a
mushroom) and `group_of` them spread over a disc; `cell_body`, one cell's soft body."""
import math

from . import apparatus, meshes as M


def cell_body(name, pos, radius, color, squash=0.8, seed=1, rot=(0, 0, 0)):
    """A soft cell body `radius` across half its width (the mesh is made at its real size)."""
    return apparatus.shaped(name, M.cell(radius, squash, 0.08, seed), "cell", pos, (radius * 2,) * 3, color, "sphere", rot)


def organism(name, shape, color, size=1.0):
    """One organism as the close-up shows it: a green flagellate, a slipper, a filament, a mould's
    threads, a budding yeast, a mushroom."""
    s = size
    kids = []
    if shape == "filament":
        for k in range(6):
            kids.append(apparatus.prop("%sSeg%d" % (name, k), "cylinder", (-1.25 * s + 0.5 * s * k, 0, 0),
                                       (0.22 * s, 0.24 * s, 0.22 * s), color, (0, 0, 90)))
            kids.append(apparatus.tube("%sBand%d" % (name, k), [(-1.25 * s + 0.5 * s * k + 0.2 * s * math.cos(t / 2),
                                                                  0.1 * s * math.sin(t), 0.1 * s * math.cos(t))
                                                                 for t in range(0, 13)], 0.02 * s, [0.1, 0.45, 0.1, 1],
                                       thin=True))
    elif shape == "threads":
        for k in range(7):
            a = k * 0.9
            pts = [(0.25 * s * math.cos(a) * t, 0.35 * s * t, 0.25 * s * math.sin(a) * t) for t in (0, 0.6, 1.2, 1.8)]
            kids.append(apparatus.tube("%sHypha%d" % (name, k), pts, 0.04 * s, color, thin=True))
            kids.append(apparatus.prop("%sSpore%d" % (name, k), "sphere", pts[-1], (0.16 * s,) * 3,
                                       [0.15, 0.15, 0.18, 1]))
    elif shape == "yeast":
        kids.append(cell_body(name + "Mother", (0, 0, 0), 0.45 * s, color, 0.85, 3))
        kids.append(cell_body(name + "Bud", (0.5 * s, 0.3 * s, 0), 0.22 * s, color, 0.9, 4))
    elif shape == "mushroom":
        kids.append(apparatus.prop(name + "Stalk", "cylinder", (0, 0.3 * s, 0), (0.2 * s, 0.3 * s, 0.2 * s),
                                   [0.95, 0.93, 0.85, 1]))
        kids.append(apparatus.prop(name + "Cap", "sphere", (0, 0.62 * s, 0), (0.8 * s, 0.35 * s, 0.8 * s), color))
    else:  # a single cell: its body, its nucleus, a flagellum
        squash = {"slipper": 0.45, "amoeba": 0.7}.get(shape, 0.6)
        # The body is clear enough to show its nucleus (and what else lies inside), as under a microscope.
        kids.append(cell_body(name + "Body", (0, 0, 0), 0.5 * s, list(color[:3]) + [0.55], squash,
                              len(name) % 5 + 1, (0, 0, 25 if shape == "slipper" else 0)))
        kids.append(apparatus.prop(name + "Nucleus", "sphere", (0.1 * s, 0.05 * s, -0.3 * s), (0.25 * s,) * 3,
                                   [0.35, 0.2, 0.45, 1]))
        if shape in ("flagellate", "euglena"):
            kids.append(apparatus.tube(name + "Flagellum", [(-0.45 * s, 0.1 * s, 0), (-0.8 * s, 0.3 * s, -0.05 * s),
                                                            (-1.1 * s, 0.15 * s, 0)], 0.025 * s, color, thin=True))
        if shape == "euglena":
            kids.append(apparatus.prop(name + "Eyespot", "sphere", (-0.3 * s, 0.12 * s, -0.3 * s), (0.09 * s,) * 3,
                                       [0.9, 0.15, 0.1, 1]))
    return kids


def group_of(name, shape, color, count=7, spread=1.6, size=0.45):
    kids = []
    for i in range(count):
        a = 2.399963 * i
        r = spread * math.sqrt((i + 0.5) / count)
        kids.append(apparatus.group("%s%d" % (name, i + 1), (r * math.cos(a), r * math.sin(a), 0.1 * (i % 3 - 1)),
                                    organism("%s%dCell" % (name, i + 1), shape, color, size), rot=(0, 0, 37 * i)))
    return kids
