#!/usr/bin/env python3
"""Writes SeparationOfSubstances.json, the separation lab on the scene library's tabbed lab
(tools/scenes/labframe.py): the tab bar ("Traditional Methods" opens threshing, winnowing and
sieving; "Magnetic Separation" is one experiment), each experiment's bench on the table with the
parts the student clicks in order, the step bubble, laid out against 1920 x 1080. This file holds
only the lab's data. Run it from any folder after changing it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 4, "tools"))
from scenes import apparatus, camera, kit, labframe, out_path, ui, write_json  # noqa: E402
from scenes import geometry as g  # noqa: E402
from scenes import meshes as M  # noqa: E402
from scenes.core import O, R  # noqa: E402
from scenes.curves import colour, move, scale, show, turn  # noqa: E402

NS = "SeparationOfSubstances."
# Only the experiments a student can already do have tabs.
TABS = {"Traditional Methods": ["Threshing", "Winnowing", "Sieving"], "Magnetic Separation": None}

STRAW, GRAIN, HUSK = (0.86, 0.72, 0.36, 1), (0.78, 0.55, 0.22, 1), (0.93, 0.86, 0.62, 1)
WOOD, SACK, SHEET = apparatus.WOOD, (0.62, 0.5, 0.33, 1), (0.35, 0.45, 0.6, 1)
FLOUR, BRAN, STEEL = (0.96, 0.94, 0.88, 1), (0.62, 0.44, 0.24, 1), (0.7, 0.72, 0.75, 1)
SAND, IRON, RED = (0.87, 0.76, 0.5, 1), (0.22, 0.22, 0.24, 1), (0.82, 0.12, 0.1, 1)


def Part(name, trigger, seconds, look, curves, kids=()):
    """A part the student clicks once: its trigger plays a clip of `seconds` (`curves`, keyed in
    seconds); `look` is apparatus.look's mesh, place, scale, colour and turn."""
    part = kit.part(NS, name, [trigger], states=[(trigger, seconds)], kids=list(kids))
    apparatus.look(part, *look)
    return kit.clips(part, **{trigger: curves})


def Pile(name, trigger, seconds, pos, size, color, curves):
    """A pile the student clicks once, drawn and clicked by its own mesh: it lies gathered to nothing
    (HIDDEN of its size) until a step before grows it (grown()); its clip then moves it."""
    part = kit.part(NS, name, [trigger], states=[(trigger, seconds)])
    apparatus.look(part, "sphere", pos, hidden(size), color)
    return kit.clips(part, **{trigger: curves})


def hidden(size):
    """A pile's scale before a step brings it: its height, and no width to see."""
    return (0.001, size[1], 0.001)


def grown(path, size, at):
    """The curve that brings the pile at `path` (of `size`) into sight at `at` seconds."""
    return scale(path, (0, hidden(size)), (at, hidden(size)), (at + 0.1, tuple(size)))


def later(name, pos, size, color):
    """A heap that a step brings into sight."""
    return apparatus.prop(name, "sphere", pos, size, color, active=False)


def made(mesh, label, scl):
    """A mesh made at its real size round its own origin, for an object of scale `scl` that stands in
    for a cylinder: wherever the object is placed or moved, the mesh is drawn there."""
    return M.asset(mesh.in_frame((0, 0, 0), scl), label, "cylinder")


def heap(name, pos, size, color):
    return apparatus.prop(name, "sphere", pos, size, color)


def sack(pos):
    """An open jute sack on the table that the gathered grain goes into."""
    body = M.asset(g.vessel([(0, 0), (0.13, 0.01), (0.15, 0.12), (0.12, 0.3)], 0.01), "sack")
    return apparatus.prop("Sack", body, pos, (1, 1, 1), SACK)


def Bench(name, parts, props):
    return O(name + "Bench", [], parts + props, active=False)


# Threshing: a bunch of wheat lies on the sheet; the stick beats it twice and the grains fall off
# the ears onto the sheet; then the grains are gathered into the sack.
STALKS = [(-0.05 + 0.025 * i, 3 - 1.5 * i) for i in range(5)]


def wheat_bunch(pos):
    kids = []
    for i, (z, tilt) in enumerate(STALKS):
        kids.append(apparatus.prop("Stalk%d" % i, "cylinder", (0, 0.02, z), (0.012, 0.3, 0.012), STRAW,
                                   (0, tilt, 90)))
    ears = [apparatus.prop("Ear%d" % i, "capsule", (-0.36, 0.03, z), (0.035, 0.07, 0.035), GRAIN, (0, tilt, 90))
            for i, (z, tilt) in enumerate(STALKS)]
    kids.append(O("Ears", [], ears))
    kids.append(apparatus.prop("Tie", "cylinder", (0.05, 0.02, 0), (0.035, 0.012, 0.08), SACK, (0, 0, 90)))
    return apparatus.group("WheatBunch", pos, kids)


# The stick lies on the left, so that the tour's bubble beside it keeps off the camera controls.
STICK_REST = ((-0.65, 0.05, -0.3), (0, 0, -80))
STICK_UP = ((-0.3, 0.45, -0.1), (0, 0, -20))
STICK_DOWN = ((0.0, 0.12, -0.05), (0, 0, -75))
# The gathered grain ends down in the sack, narrower than its mouth.
GRAINS_AT, GRAINS_IN_SACK = (-0.35, 0.02, -0.2), (0.62, 0.1, 0.25)
GRAINS_SIZE, GRAIN_HEAP_SIZE = (0.24, 0.04, 0.14), (0.26, 0.06, 0.26)

threshing = Bench("Threshing", [
    Part("Stick", "beatStalks", 3, ("cylinder", STICK_REST[0], (0.03, 0.35, 0.03), WOOD, STICK_REST[1]),
         [move("", (0, STICK_REST[0]), (0.6, STICK_UP[0]), (1.0, STICK_DOWN[0]), (1.5, STICK_UP[0]),
               (1.9, STICK_DOWN[0]), (3, STICK_REST[0])),
          turn("", (0, STICK_REST[1]), (0.6, STICK_UP[1]), (1.0, STICK_DOWN[1]), (1.5, STICK_UP[1]),
               (1.9, STICK_DOWN[1]), (3, STICK_REST[1])),
          grown("../Grains", GRAINS_SIZE, 1.0),
          show("../WheatBunch/Ears", (0, True), (1.9, False))]),
    Pile("Grains", "gatherGrains", 2, GRAINS_AT, GRAINS_SIZE, GRAIN,
         [move("", (0, GRAINS_AT), (1, (0.2, 0.45, 0.1)), (1.5, (0.62, 0.4, 0.25)), (2, GRAINS_IN_SACK))]),
], [apparatus.prop("Sheet", "cube", (0, 0.004, 0), (1.7, 0.008, 0.9), SHEET), wheat_bunch((-0.05, 0.02, 0)),
    sack((0.62, 0, 0.25))])

# Winnowing: the basket of threshed grain is lifted and tipped in the breeze: the light husk is
# blown away to the side, the heavier grain falls straight down into a heap; then it is gathered.
BASKET_REST, BASKET_UP = ((-0.1, 0.05, 0), (0, 0, 0)), ((-0.1, 0.75, 0), (0, 0, -28))
basket_mesh = g.vessel([(0, 0), (0.22, 0.015), (0.3, 0.05), (0.33, 0.09)], 0.008, lip=True)
husk_bits = [apparatus.prop("Husk%d" % i, "cube", (0.05 * (i - 2), 0.075, 0.04 * ((i * 7) % 5 - 2)),
                            (0.05, 0.006, 0.025), HUSK, (0, 30 * i, 0)) for i in range(5)]
GRAIN_HEAP_AT = (-0.1, 0.02, 0)

winnowing = Bench("Winnowing", [
    Part("Basket", "winnow", 3.5,
         (made(basket_mesh, "winnowing_basket", (0.66, 0.05, 0.66)), BASKET_REST[0],
          (0.66, 0.05, 0.66), STRAW, BASKET_REST[1]),
         [move("", (0, BASKET_REST[0]), (1, BASKET_UP[0]), (3, BASKET_UP[0]), (3.5, (0.45, 0.05, -0.15))),
          turn("", (0, BASKET_REST[1]), (1, BASKET_UP[1]), (1.4, (0, 0, -22)), (1.8, (0, 0, -30)), (2.2, (0, 0, -22)),
               (3, BASKET_UP[1]), (3.5, (0, 0, 0))),
          move("Husk", (0, (0, 0, 0)), (1.2, (0, 0, 0)), (3, (1.4, -0.6, 0.4))),
          show("Husk", (0, True), (3.1, False)),
          show("Grain", (0, True), (1.8, False)),
          show("../Chaff", (0, False), (2.8, True)),
          grown("../GrainHeap", GRAIN_HEAP_SIZE, 1.6)],
         kids=[heap("Grain", (0, 0.06, 0), (0.45, 0.04, 0.45), GRAIN), O("Husk", [], husk_bits)]),
    Pile("GrainHeap", "gatherGrains", 2, GRAIN_HEAP_AT, GRAIN_HEAP_SIZE, GRAIN,
         [move("", (0, GRAIN_HEAP_AT), (1, (0.2, 0.45, 0.15)), (1.5, (0.62, 0.4, 0.25)), (2, GRAINS_IN_SACK))]),
], [apparatus.prop("Sheet", "cube", (0, 0.004, 0), (1.7, 0.008, 0.9), SHEET),
    later("Chaff", (0.7, 0.015, -0.3), (0.3, 0.03, 0.2), HUSK), sack((0.62, 0, 0.25))])

# Sieving: flour with bran is poured into the sieve over the bowl; the sieve is shaken: fine flour
# falls through into the bowl, the bran stays on the mesh.
bowl_mesh = g.vessel([(0, 0), (0.12, 0.01), (0.2, 0.08), (0.24, 0.14)], 0.006, lip=True)
# The jar stands left of the bowl, so that the tour's bubble beside it keeps off the camera controls.
JAR_REST, JAR_POUR = ((-0.55, 0.12, 0), (0, 0, 0)), ((-0.3, 0.42, 0), (0, 0, -110))

# The sieve is drawn and clicked by its own mesh, its rim with the handle, which stands in for a
# cylinder of SIEVE_SCALE round its middle; what lies in it is placed in that scaled space.
SIEVE_SCALE = (0.4, 0.035, 0.4)
SIEVE_AT = (0, 0.235, 0)
sieve_mesh = g.vessel([(0.2, -0.035), (0.2, 0.035)], 0.006, lip=True).merged(
    g.sweep([(-0.2, 0.0, 0), (-0.33, 0.02, 0), (-0.46, 0.045, 0)], 0.014))


def in_sieve(size):
    """A size in the sieve's scaled space."""
    return tuple(v / k for v, k in zip(size, SIEVE_SCALE))


def on_mesh(height):
    """A height above the sieve's mesh, in its scaled space."""
    return (0, (height - 0.031) / SIEVE_SCALE[1], 0)


sieve_kids = [apparatus.prop("Mesh", "cylinder", on_mesh(0), in_sieve((0.4, 0.002, 0.4)), (0.45, 0.47, 0.5, 0.8)),
              later("Mixture", on_mesh(0.016), in_sieve((0.3, 0.035, 0.3)), (0.86, 0.8, 0.68, 1)),
              later("Bran", on_mesh(0.008), in_sieve((0.22, 0.015, 0.22)), BRAN)]
sieving = Bench("Sieving", [
    Part("FlourJar", "pourFlour", 2.5, ("cylinder", JAR_REST[0], (0.16, 0.12, 0.16), (0.9, 0.9, 0.85, 0.7), JAR_REST[1]),
         [move("", (0, JAR_REST[0]), (1, JAR_POUR[0]), (2, JAR_POUR[0]), (2.5, JAR_REST[0])),
          turn("", (0, JAR_REST[1]), (1, JAR_POUR[1]), (2, JAR_POUR[1]), (2.5, JAR_REST[1])),
          show("Contents", (0, True), (1.6, False)),
          show("../Sieve/Mixture", (0, False), (1.4, True))],
         kids=[heap("Contents", (0, 0.3, 0), (0.85, 0.5, 0.85), (0.86, 0.8, 0.68, 1))]),
    Part("Sieve", "shakeSieve", 3, (made(sieve_mesh, "sieve", SIEVE_SCALE), SIEVE_AT, SIEVE_SCALE, STEEL),
         [move("", (0, SIEVE_AT), *[(0.3 * (i + 1), (0.05 * (-1) ** i, SIEVE_AT[1], 0)) for i in range(9)],
               (3, SIEVE_AT)),
          scale("Mixture", (0, in_sieve((0.3, 0.035, 0.3))), (2.6, in_sieve((0.001, 0.001, 0.001)))),
          show("Bran", (0, False), (0.8, True)),
          scale("Bran", (0, in_sieve((0.05, 0.005, 0.05))), (2.6, in_sieve((0.22, 0.015, 0.22)))),
          show("../Flour", (0, False), (0.4, True)),
          scale("../Flour", (0, (0.05, 0.01, 0.05)), (2.8, (0.3, 0.05, 0.3)))],
         kids=sieve_kids),
], [apparatus.prop("Bowl", made(bowl_mesh, "bowl", (1, 1, 1)), (0, 0, 0), (1, 1, 1), (0.3, 0.5, 0.75, 1)),
    later("Flour", (0, 0.05, 0), (0.3, 0.05, 0.3), FLOUR)])

# Magnetic separation: iron filings are shaken from their jar onto the sand in the dish; the magnet
# is moved over the mixture and the filings cling to its ends, the sand stays in the dish.
dish_mesh = g.vessel([(0, 0), (0.2, 0.005), (0.24, 0.04)], 0.005, lip=True)
magnet_mesh = g.sweep([(-0.06, -0.12, 0), (-0.06, 0.02, 0), (0, 0.08, 0), (0.06, 0.02, 0), (0.06, -0.12, 0)], 0.022)
# The parts the tour points at lie left of the dish, so that its bubble keeps off the camera controls.
MAGNET_REST, MAGNET_LOW = (-0.35, 0.14, -0.32), (0.05, 0.2, 0)
FILINGS_JAR = ((-0.55, 0.1, 0), (0, 0, 0)), ((-0.3, 0.36, 0), (0, 0, -115))
specks = [heap("Speck%d" % i, (0.045 * ((i * 3) % 7 - 3), 0.028, 0.04 * ((i * 5) % 7 - 3)), (0.03, 0.01, 0.03), IRON)
          for i in range(12)]
# The magnet's children are in its own space, scaled (0.15, 0.12, 0.15): its ends are at x = +-0.4,
# y = -1.
magnet_kids = [apparatus.prop("Tip%d" % i, "cylinder", (x, -0.95, 0), (0.32, 0.09, 0.32), STEEL)
               for i, x in enumerate((-0.4, 0.4))]
magnet_kids.append(O("Clung", [], [heap("Clung%d" % i, (x + 0.08 * k, -1.1, 0.08 * k), (0.16, 0.14, 0.16), IRON)
                                    for i, x in enumerate((-0.4, 0.4)) for k in (-1, 0, 1)], active=False))
jar_rest, jar_pour = FILINGS_JAR
magnetic = Bench("Magnetic Separation", [
    Part("FilingsJar", "addFilings", 2.5, ("cylinder", jar_rest[0], (0.12, 0.1, 0.12), (0.8, 0.85, 0.9, 0.6), jar_rest[1]),
         [move("", (0, jar_rest[0]), (1, jar_pour[0]), (2, jar_pour[0]), (2.5, jar_rest[0])),
          turn("", (0, jar_rest[1]), (1, jar_pour[1]), (2, jar_pour[1]), (2.5, jar_rest[1])),
          show("Contents", (0, True), (1.6, False)),
          scale("../Dish/Filings", (0, (0.001, 1, 0.001)), (1.2, (0.001, 1, 0.001)), (1.8, (1, 1, 1)))],
         kids=[heap("Contents", (0, 0.25, 0), (0.85, 0.4, 0.85), IRON)]),
    Part("Magnet", "moveMagnet", 3.5, (made(magnet_mesh, "horseshoe_magnet", (0.15, 0.12, 0.15)),
                                       MAGNET_REST, (0.15, 0.12, 0.15), RED),
         [move("", (0, MAGNET_REST), (0.8, (0.1, 0.35, 0)), (1.3, MAGNET_LOW), (1.8, (-0.1, 0.2, 0.05)),
               (2.3, (0.1, 0.2, -0.05)), (3, (0.1, 0.45, 0)), (3.5, (0.35, 0.45, 0))),
          show("Clung", (0, False), (1.5, True)),
          show("../Dish/Filings", (0, True), (2.2, False))],
         kids=magnet_kids),
], [apparatus.group("Dish", (0, 0, 0), [
    apparatus.prop("Glass", made(dish_mesh, "dish", (1, 1, 1)), (0, 0, 0), (1, 1, 1), (0.9, 0.92, 0.95, 1)),
    heap("Sand", (0, 0.015, 0), (0.36, 0.02, 0.36), SAND),
    apparatus.group("Filings", (0, 0, 0), specks)])])
# Before the jar is tipped the filings are gathered to nothing in the middle of the dish.
magnetic["children"][-1]["children"][-1]["transform"]["scale"] = [0.001, 1, 0.001]

# Each experiment: its bench, the caption's text at each step and what the experiment showed.
BENCHES = [("Threshing", threshing, ["Click the stick to beat the bunch of wheat.",
                                     "Click the grains to gather them into the sack."],
            "Threshing: beating the dried stalks loosens the grains from the ears."),
           ("Winnowing", winnowing, ["Click the basket to winnow the grain in the breeze.",
                                     "Click the heap of grain to gather it into the sack."],
            "Winnowing: the wind blows the light husk away; the heavier grain falls straight down."),
           ("Sieving", sieving, ["Click the jar to pour the flour into the sieve.",
                                 "Click the sieve to shake it over the bowl."],
            "Sieving: the fine flour passes through the holes of the sieve; the bigger bran stays on it."),
           ("Magnetic Separation", magnetic, ["Click the jar to add iron filings to the sand.",
                                              "Click the magnet to move it over the mixture."],
            "Magnetic separation: the magnet attracts the iron filings and leaves the sand behind.")]

# The caption at the bottom says what to do now, and at the end what the experiment showed.
caption = ui.rect(ui.paint(O("Caption", [], [ui.fill(ui.text("CaptionText", "", size=26), 10)], active=False, ui=True),
                           ui.PANEL), (160, 40), (1100, 70), ui.B, ui.B)
shell = labframe.Shell(NS, "Separate mixtures the way farmers and cooks do: thresh wheat, winnow grain, sieve "
                           "flour, and take iron filings out of sand with a magnet.",
                       # Below the open row of traditional methods, which it would otherwise cover.
                       ((24, -300), (360, 240), ui.TL), objective_lines=160, extra=[caption])
shell.templates([b[1] for b in BENCHES])
manager = shell.manager(TABS)
experiments = [shell.experiment(name, bench, range(len(steps)), steps, caption=R(caption), inference=inference)
               for name, bench, steps, inference in BENCHES]
controller = labframe.controller(NS, manager, experiments)
scene = shell.scene(controller, (0, 0.1, 0), {
    "Front": ((0, 1.1, -1.9), (25, 0, 0)), "Left": ((-1.9, 1.0, 0), (25, 90, 0)),
    "Right": ((1.9, 1.0, 0), (25, -90, 0)), "Top": ((0, 2.2, 0), (88, 0, 0))}, room=[apparatus.table()])
write_json(out_path(__file__, "SeparationOfSubstances.json"), scene)
