"""Everyday objects a student picks up off the bench to test them (does it conduct, is it
attracted, does it float): `thing`, each of its `KINDS` lying along x at its place, drawn by the
primitive mesh a student grips with its details as children."""
from . import apparatus

KINDS = ("Matches_Box", "10_Coin", "Screwdriver", "Key", "Nail", "Eraser", "Pencile")


def thing(kind, name, at):
    """An everyday object of `kind` (one of `KINDS`) lying along x at `at`: its own mesh the part a
    student grips, its details its children."""
    steel, brass = apparatus.METAL, apparatus.BRASS
    if kind == "Matches_Box":
        o = apparatus.block(name, at, (0.05, 0.016, 0.034), [0.9, 0.75, 0.3, 1])
        o["children"] = [apparatus.prop("Striker", "cube", (0, 0, -0.52), (0.9, 0.6, 0.05), [0.4, 0.2, 0.15, 1])]
    elif kind == "10_Coin":
        o = apparatus.barrel(name, at, (0.03, 0.0015, 0.03), [0.78, 0.62, 0.35, 1])
    elif kind == "Screwdriver":
        o = apparatus.barrel(name, at, (0.02, 0.03, 0.02), [0.8, 0.15, 0.1, 1], rot=(0, 0, 90))
        o["children"] = [apparatus.prop("Shaft", "cylinder", (0, -1.8, 0), (0.22, 0.8, 0.22), steel)]
    elif kind == "Key":
        o = apparatus.block(name, at, (0.07, 0.003, 0.01), brass)
        o["children"] = [apparatus.prop("Bow", "cylinder", (-0.55, 0, 0), (0.4, 1, 2.6), brass)]
    elif kind == "Nail":
        o = apparatus.barrel(name, at, (0.005, 0.035, 0.005), steel, rot=(0, 0, 90))
        o["children"] = [apparatus.prop("Head", "cylinder", (0, 1.0, 0), (2.6, 0.05, 2.6), steel)]
    elif kind == "Eraser":
        o = apparatus.block(name, at, (0.05, 0.012, 0.022), [0.95, 0.55, 0.6, 1])
    elif kind == "Pencile":
        o = apparatus.barrel(name, at, (0.008, 0.04, 0.008), [0.95, 0.8, 0.15, 1], rot=(0, 0, 90))
        o["children"] = [apparatus.prop("Tip", "cylinder", (0, -1.1, 0), (0.6, 0.1, 0.6), [0.85, 0.7, 0.5, 1])]
    else:
        raise ValueError("%s: no everyday object of the kind %r (one of %s)" % (name, kind, ", ".join(KINDS)))
    return o
