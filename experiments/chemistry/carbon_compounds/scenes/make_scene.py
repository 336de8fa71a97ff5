#!/usr/bin/env python3
"""Writes ChemicalReactionsOfCarbonCompounds.json, the carbon-compounds bench: two tabs along the
top, "Reactions of Carbon Compounds" (combustion, oxidation, addition, substitution) and "Ethanol &
Ethanoic acid" (ethanoic acid, ethanol, esterification), one bench per experiment on the table
before the formula board. The student presses the part each step asks for; the part's animation
shows the step, the board its equation, and the guidance (one run of numbered steps per bench, the
observations between the presses moving on by themselves) its hint, ending in the bench's
inference. The camera lesson and the tour lead through the seven benches.

Every builder is the scene library's; this file holds the benches' data.
"""
from scenes import apparatus, benchsteps, chembench, guidance, kit, labels, labframe, out_path, ui
from scenes import viewpoints, write_json

from scenes import meshes as M
from scenes.core import O
from scenes.curves import colour, held, move, scale, show, turn

NS = "ChemicalReactionsOfCarbonCompounds."
AT = (0, 0, 0.5)
GLASS, WATER = apparatus.GLASS, [0.8, 0.9, 1, 0.45]
CLEAR = [0.9, 0.94, 1, 0.45]
PURPLE = [0.55, 0.1, 0.6, 0.85]
PINK = [1, 0.35, 0.75, 0.85]
OIL = [0.85, 0.75, 0.2, 0.8]
PALE = [0.95, 0.92, 0.75, 0.8]
FAT = [0.98, 0.96, 0.85, 1]
# Lime water: clear in its tube, an opaque chalky white once the gas has bubbled through it (a
# half-opaque liquid going grey-white hardly changed on the screen).
LIME_CLEAR, MILKY = [0.85, 0.92, 1, 0.15], [0.98, 0.98, 0.96, 1]
GREENISH = [0.7, 0.9, 0.3, 0.45]
RED, BLUE = [0.85, 0.15, 0.15, 1], [0.2, 0.35, 0.9, 1]
SMOKE = [0.15, 0.15, 0.15, 0.7]
GLOW = [1, 0.4, 0.1, 0.9]
WOOD = apparatus.WOOD
STEP_SECONDS = 3  # each press's animation: the observations between presses move on within it


def part(name, triggers, mesh, pos, size, color, rot=(0, 0, 0), kids=(), states=(), **curves):
    """A part the student presses: its triggers (each press the next), its look, the states others
    play on it besides its own, and the curves of its states (each STEP_SECONDS long)."""
    names = list(dict.fromkeys(list(triggers) + list(states)))
    return chembench.part(NS, name, triggers, mesh, pos, size, color, rot, kids, [(s, STEP_SECONDS) for s in names],
                          **curves)


def tube(name, triggers, pos, liquid=CLEAR, level=0.5, kids=(), states=(), **curves):
    """A test tube (its round bottom, lip and liquid) standing at `pos`."""
    p = part(name, triggers, "cylinder", pos, (0.03, 0.07, 0.03), GLASS, kids=kids, states=states, **curves)
    return apparatus.dress(p, "test_tube", liquid=liquid, liquid_level=level)


def vessel(name, triggers, pos, kind="beaker", size=(0.1, 0.07, 0.1), liquid=WATER, level=0.5, states=(), **curves):
    p = part(name, triggers, "cylinder", pos, size, GLASS, states=states, **curves)
    return apparatus.dress(p, kind, liquid=liquid, liquid_level=level)


def placed(rest, via, at):
    """A press's carry: from `rest` up over `via` to `at` by 2.4 s, where it stays."""
    return move("", (0, rest), (1.2, via), (2.4, at), (STEP_SECONDS, at))


def made(p, mesh, label_, pos, size, color):
    """Gives a part a mesh made at its real size (a flask, a funnel) where a cylinder of `size` stood."""
    placed = mesh.moved((pos[0], pos[1] - size[1], pos[2]))
    p["components"] = [c for c in p["components"] if c["type"] not in ("MeshRenderer", "MeshFilter")]
    return apparatus.look(p, M.asset(placed.in_frame(pos, size), label_, "cylinder"), pos, size, color)


def label(name, text, pos):
    """A name on the bench, turned about its upright to each view and its lowest letters above the
    table: facing the front only, a turned view saw its far end fall behind the table's top."""
    x, y, z = pos
    return labels.text3d(name, text, (x, max(y, 0.03), z), 0.012, ui.INK,
                         comps=[{"type": "kit.FaceCamera", "uprightAlongView": True}])


def rack(name, pos, slots=4):
    """A wooden test-tube rack: its base, the top board with the tubes' holes, the two ends."""
    w = 0.07 * slots
    return apparatus.group(name, pos, [
        apparatus.block(name + "Base", (0, 0.006, 0), (w, 0.012, 0.07), WOOD),
        apparatus.block(name + "Top", (0, 0.1, 0), (w, 0.012, 0.07), WOOD),
        apparatus.block(name + "EndL", (-w / 2 + 0.006, 0.053, 0), (0.012, 0.094, 0.07), WOOD),
        apparatus.block(name + "EndR", (w / 2 - 0.006, 0.053, 0), (0.012, 0.094, 0.07), WOOD)])


def stand(name, holds, reach=0.16):
    """A retort stand whose clamp holds a test tube standing at `holds`."""
    x, y, z = holds
    return apparatus.stand_and_clamp(name, (x + 0.05 - reach, 0, z), height=y + 0.2, clamp_at=y, reach=reach)


def burner_part(name, trigger, pos, states=(), **curves):
    """A burner the student lights by pressing it."""
    p = part(name, [trigger], "cylinder", pos, (0.045, 0.11, 0.045), apparatus.BRASS, states=states,
             kids=[apparatus.prop(name + "Flame", "capsule", (0, 1.3, 0), (1.0, 0.35, 1.0), apparatus.FLAME, active=False)],
             **curves)
    return apparatus.dress(p, "burner")


def dish(name, pos, color):
    return apparatus.group(name, pos, [
        apparatus.prop(name + "Glass", "cylinder", (0, 0.006, 0), (0.09, 0.006, 0.09), GLASS),
        apparatus.prop(name + "Heap", "sphere", (0, 0.016, 0), (0.04, 0.014, 0.04), color)])


def bench(name, kids):
    return benchsteps.bench(name, [apparatus.group("Set-up", AT, kids)])


def dropper(name, triggers, rest, bulb, path, drop=CLEAR, tilt=0.4, drops=(1.4, 1.9), also=()):
    """A dropper that stands up, goes by `path` (times, places), lets a drop fall and lies back."""
    return part(name, triggers, "cylinder", rest, (0.008, 0.08, 0.008), GLASS, (0, 0, 90),
                kids=[apparatus.prop(name + "Bulb", "sphere", (0, 1.1, 0), (2.2, 0.25, 2.2), bulb),
                      apparatus.prop(name + "Drop", "sphere", (0, -1.1, 0), (1.2, 0.15, 1.2), drop, active=False)],
                **{t: [move("", (0, rest), *path, (3, rest)),
                       turn("", (0, (0, 0, 90)), (tilt, (0, 0, 0)), (2.4, (0, 0, 0)), (3, (0, 0, 90))),
                       show(name + "Drop", (0, False), (drops[0], True), (drops[1], False)), *also]
                   for t in triggers})


def stirring_rod(triggers, rest, path):
    """A glass rod that stands up, stirs by `path` (times, places) and lies back at its rest."""
    return part("Splinter", triggers, "cylinder", rest, (0.006, 0.1, 0.006), GLASS, (0, 0, 90),
                **{t: [move("", (0, rest), *path, (3, rest)),
                       turn("", (0, (0, 0, 90)), (0.6, (0, 0, 0)), (2.4, (0, 0, 0)), (3, (0, 0, 90)))]
                   for t in triggers})


def spatula_of(heap, colour, rest, to, tipped):
    """A spatula held at `to` that tips its heap of `heap` in by `tipped` s and comes back with another."""
    return part("Spatula", ["Spatula"], "cube", rest, (0.012, 0.003, 0.16), apparatus.METAL, (0, 90, 0),
                kids=[apparatus.prop("Spatula" + heap, "sphere", (0, 0, -0.42), (1.4, 3, 0.12), colour)],
                Spatula=held(rest, to, (1, 2, 3)) + [show("Spatula" + heap, (tipped, False), (2.8, True))])


# ---- Combustion: charcoal, camphor and naphthalene burnt in the burner's flame ------------------
FLAME_AT = (0, 0.33, 0)


def spatula(name, trigger, rest, heap, smoke):
    """A spatula lying by its dish: pressed, it takes a little of the dish's solid into the flame,
    where it burns (glowing or sooty), and lays it back. Held with its heap in the flame's upper part
    (its handle's end 12 cm off, the heap glowed beside the flame, not in it)."""
    over = (FLAME_AT[0] + 0.065, FLAME_AT[1] - 0.03, FLAME_AT[2])
    return part(name, [trigger], "cube", rest, (0.012, 0.003, 0.16), apparatus.METAL, (0, 90, 0), kids=[
        apparatus.prop(name + "Heap", "sphere", (0, 0, -0.42), (1.4, 3, 0.12), heap),
        apparatus.prop(name + "Burning", "sphere", (0, 8, -0.42), (3, 30, 0.3), smoke, active=False)],
        **{trigger: held(rest, over, (0.8, 2.2, 3), (0, 90, -10), (0, 90, 0))
           + [show(name + "Burning", (0, False), (0.9, True), (2.4, False))]})


combustion = bench("CombustionBench", [
    apparatus.burner("Burner", (0, 0, 0), flame=O("BurnerFlame")),  # lit
    dish("CharcoalDish", (-0.3, 0, -0.1), [0.1, 0.1, 0.1, 1]),
    dish("CamphorDish", (0.28, 0, -0.1), [0.97, 0.97, 0.97, 1]),
    dish("NaphthaleneDish", (0.45, 0, 0.1), [0.93, 0.93, 0.88, 1]),
    spatula("Spatula", "Spatula", (-0.3, 0.003, -0.25), [0.1, 0.1, 0.1, 1], GLOW),
    spatula("Spatula_1", "Spatula_1", (0.28, 0.003, -0.25), [0.97, 0.97, 0.97, 1], SMOKE),
    spatula("Spatula_2", "Spatula_2", (0.45, 0.003, -0.05), [0.93, 0.93, 0.88, 1], SMOKE),
    # Each name stands clear above and before its heap, the naphthalene's behind its dish: lower and
    # nearer, from a side view the heap hid a name's first letters, and the burner cut "Naphthalene".
    label("CharcoalLabel", "Charcoal", (-0.3, 0.06, -0.21)), label("CamphorLabel", "Camphor", (0.28, 0.06, -0.21)),
    label("NaphthaleneLabel", "Naphthalene", (0.45, 0.06, 0.17))])

# ---- Oxidation: ethanol warmed with alkaline potassium permanganate ----------------------------
IN_CLAMP = (-0.08, 0.36, 0.05)
over_tube = (IN_CLAMP[0], IN_CLAMP[1] + 0.17, IN_CLAMP[2])
ethanol_tube = tube("Ethanol_Test_Tube", ["Ethanol_Test_Tube"], (-0.38, 0.08, 0.1), CLEAR, 0.4, states=[
    "Ethanol_Drop_KMnO4", "Ethanol_Drop_KMnO4_2", "Ethanol_Drop_KMnO4_3", "Ethanol_Add_KMnO4", "Ethanol_Add_KMnO4_2",
    "Ethanol_Add_KMnO4_3", "Ethanol_Heating"],
    Ethanol_Test_Tube=[placed((-0.38, 0.08, 0.1), (-0.38, 0.3, 0.1), IN_CLAMP)],
    Ethanol_Drop_KMnO4=[colour("Ethanol_Test_TubeLiquid", (1.6, tuple(CLEAR)), (2.4, tuple(PURPLE)))],
    Ethanol_Drop_KMnO4_2=[colour("Ethanol_Test_TubeLiquid", (1.6, (0.95, 0.9, 1, 0.5)), (2.4, tuple(PURPLE)))],
    Ethanol_Drop_KMnO4_3=[colour("Ethanol_Test_TubeLiquid", (1.6, (0.95, 0.9, 1, 0.5)), (2.4, tuple(PURPLE)))],
    Ethanol_Add_KMnO4=[colour("Ethanol_Test_TubeLiquid", (1, tuple(PURPLE)), (2.6, (0.95, 0.9, 1, 0.5)))],
    Ethanol_Add_KMnO4_2=[colour("Ethanol_Test_TubeLiquid", (1, tuple(PURPLE)), (2.6, (0.95, 0.9, 1, 0.5)))],
    Ethanol_Add_KMnO4_3=[colour("Ethanol_Test_TubeLiquid", (1, tuple(PURPLE)), (2.6, tuple(PINK)))],
    Ethanol_Heating=[colour("Ethanol_Test_TubeLiquid", (0, tuple(PINK)), (3, (0.75, 0.3, 0.7, 0.85)))])
drop_rest = (0.3, 0.006, -0.15)
kmno4_dropper = dropper("Pipette", ["Pipette", "Pipette_1", "Pipette_2"], drop_rest, [0.2, 0.2, 0.22, 1],
                        [(0.4, (0.28, 0.2, 0.1)), (1.2, over_tube), (2.2, over_tube)], PURPLE)
rod = stirring_rod(["Splinter", "Splinter_1", "Splinter_2"], (0.3, 0.004, -0.25),
                   [(0.6, over_tube), (1.0, (IN_CLAMP[0], IN_CLAMP[1] + 0.09, IN_CLAMP[2])),
                    (1.4, (IN_CLAMP[0] + 0.005, IN_CLAMP[1] + 0.09, IN_CLAMP[2])),
                    (1.8, (IN_CLAMP[0] - 0.005, IN_CLAMP[1] + 0.09, IN_CLAMP[2])), (2.3, over_tube)])
kmno4 = apparatus.group("PermanganateBottle", (0.3, 0, 0.05), [
    apparatus.shaped("PermanganateGlass", M.beaker(0.03, 0.08, with_spout=False), "bottle", (0, 0.04, 0),
                     (0.06, 0.04, 0.06), [0.55, 0.1, 0.6, 0.7])])
oxidation = bench("OxidationBench", [
    rack("EthanolRack", (-0.38, 0, 0.1), 3), ethanol_tube, stand("EthanolStand", IN_CLAMP),
    burner_part("Burner", "onBunsen", (-0.08, 0.13, 0.05),
                onBunsen=[show("BurnerFlame", (0, False), (0.4, True))]),
    kmno4_dropper, rod, kmno4,
    label("EthanolLabel", "Ethanol", (-0.38, 0.02, -0.05)), label("KMnO4Label", "Alkaline KMnO<sub>4</sub>", (0.3, 0.02, -0.01))])

# ---- Addition: vegetable oil hardened by hydrogen on a nickel catalyst ----------------------------
FLASK = (0, 0.13, 0)
cap_rest = (-0.25, 0.15, 0.2)
bottle = vessel("Olive_Oil_Bottle", ["Olive_Oil_Bottle"], (-0.25, 0.07, 0.2), "measuring_cylinder",
                (0.07, 0.07, 0.07), OIL, 0.7,
                Olive_Oil_Bottle=held((-0.25, 0.07, 0.2), (-0.12, 0.3, 0), (0.8, 2.2, 3), (0, 0, -100)))
cap = part("Olive_Oil_Bottel_Cap", ["Olive_Oil_Bottel_Cap"], "cylinder", cap_rest, (0.06, 0.012, 0.06), [0.2, 0.5, 0.2, 1],
           Olive_Oil_Bottel_Cap=[move("", (0, cap_rest), (1, (-0.25, 0.28, 0.2)), (2.2, (-0.3, 0.012, 0.05)),
                                      (3, (-0.3, 0.012, 0.05)))])
flask_kids = [apparatus.prop("OilLevel", "cylinder", (0, -0.72, 0), (0.8, 0.22, 0.8), OIL, active=False),
              apparatus.prop("NickelPowder", "sphere", (0, -0.88, 0), (0.6, 0.06, 0.6), [0.12, 0.12, 0.12, 1], active=False)]
conical = part("Conical_Flask", ["Conical_Flask"], "cylinder", FLASK, (0.14, 0.07, 0.14), [1, 1, 1, 0], kids=flask_kids,
    states=["fillLiquidC", "PowderInConicalFlask", "LiquidColorChange"],
    Conical_Flask=held(FLASK, (0.25, 0.36, 0.05), (0.8, 2.2, 3), (0, 0, -100)) + [show("OilLevel", (2.2, False))],
    fillLiquidC=[show("OilLevel", (1, True))],
    PowderInConicalFlask=[show("NickelPowder", (1.2, True))],
    LiquidColorChange=[colour("OilLevel", (0, tuple(OIL)), (3, tuple(PALE)))])
made(conical, M.conical_flask(0.07, 0.14, 0.02), "conical-flask", FLASK, (0.14, 0.07, 0.14), GLASS)
spat = spatula_of("Nickel", [0.12, 0.12, 0.12, 1], (-0.2, 0.003, -0.25), (-0.1, 0.22, 0), 1.1)
bead_rest = (-0.08, 0.006, -0.2)
bead = part("Magnetic_Bead", ["Magnetic_Bead"], "capsule", bead_rest, (0.012, 0.02, 0.012), [0.95, 0.95, 0.95, 1],
            (0, 0, 90), states=["MagneticBeadStirrerOn"],
            Magnetic_Bead=[move("", (0, bead_rest), (1, (0, 0.36, 0)), (2.4, (0, 0.075, 0)), (3, (0, 0.075, 0)))],
            MagneticBeadStirrerOn=[turn("", (0, (0, 0, 90)), (1, (0, 180, 90)), (2, (0, 360, 90)), (3, (0, 540, 90)))])
plate = apparatus.block("StirrerCase", (0, 0.03, 0), (0.2, 0.06, 0.2), [0.85, 0.86, 0.88, 1])
knob = part("StirrerOn", ["StirrerOn"], "cylinder", (0.06, 0.03, -0.1), (0.03, 0.008, 0.03), [0.2, 0.4, 0.8, 1],
            (90, 0, 0), StirrerOn=[turn("", (0, (90, 0, 0)), (1, (90, 0, 90)))])
cork = part("Cork", ["Cork"], "cylinder", (-0.2, 0.015, 0.15), (0.035, 0.015, 0.035), [0.7, 0.5, 0.3, 1],
            states=["CorkRemove"],
            Cork=[placed((-0.2, 0.015, 0.15), (0, 0.34, 0), (0, 0.215, 0))],
            CorkRemove=[placed((0, 0.215, 0), (0, 0.34, 0), (-0.2, 0.015, 0.15))])
funnel_rest, funnel_up = (0.45, 0.05, -0.15), (0.3, 0.26, 0.05)
funnel = part("Filter_Funnel", ["Filter_Funnel", "Filter_Funnel_Use_a_Filter"], "cylinder", funnel_rest,
              (0.09, 0.05, 0.09), GLASS, states=["FilterFunnelMoveAgain", "Filter_Default"],
              Filter_Funnel=[placed(funnel_rest, (0.45, 0.3, -0.05), funnel_up)],
              Filter_Funnel_Use_a_Filter=[move("", (0, funnel_up), (3, funnel_up))],
              FilterFunnelMoveAgain=[turn("", (0, (0, 0, 0)), (1, (0, 0, 4)), (2, (0, 0, -4)), (3, (0, 0, 0)))],
              Filter_Default=[move("", (0, funnel_up), (3, funnel_up))])
made(funnel, M.funnel(0.045, 0.1, 0.006, 0.05), "funnel", funnel_rest, (0.09, 0.05, 0.09), GLASS)
paper = apparatus.group("Filter_Paper", funnel_up, [
    apparatus.prop("PaperCone", "cylinder", (0, 0.01, 0), (0.07, 0.035, 0.07), [0.98, 0.98, 0.96, 1]),
    apparatus.prop("Residue", "sphere", (0, -0.01, 0), (0.04, 0.01, 0.04), [0.12, 0.12, 0.12, 1], active=False)],
    active=True, comps=[kit.anim("Filter_Paper", [("Filter_Paper", STEP_SECONDS), ("Filter_Paper_Retern", STEP_SECONDS)])])
paper["children"][0]["active"] = False
kit.clips(paper, Filter_Paper=[show("PaperCone", (1, True))], Filter_Paper_Retern=[show("Residue", (1.5, True))])
beaker = vessel("Beaker", ["Beaker"], (0.3, 0.05, 0.05), "beaker", (0.1, 0.05, 0.1), FAT, 0.5,
                states=["BeakerFillLiquid", "BeakerLiquidSolid"],
                Beaker=[placed((0.3, 0.05, 0.05), (0.45, 0.2, 0.15), (0.5, 0.07, 0.2))],
                BeakerFillLiquid=[show("BeakerLiquid", (1.5, True)), colour("BeakerLiquid", (0, tuple(PALE)))],
                BeakerLiquidSolid=[colour("BeakerLiquid", (0, tuple(PALE)), (3, tuple(FAT)))])
beaker["children"][0]["active"] = False  # no liquid until the flask is poured
beaker_stand = apparatus.group("FunnelStand", (0.3, 0, 0.05), [
    apparatus.block("FunnelStandBase", (0, 0.005, 0.12), (0.16, 0.01, 0.08), apparatus.DARK),
    apparatus.rod("FunnelStandRod", (0, 0.01, 0.12), (0, 0.26, 0.12), 0.006, apparatus.METAL),
    apparatus.rod("FunnelStandRing", (0, 0.22, 0.12), (0, 0.22, 0.0), 0.005, apparatus.METAL)])
cooler = apparatus.block("CoolingPlate", (0.5, 0.01, 0.2), (0.16, 0.02, 0.16), [0.7, 0.8, 0.95, 1])
heat_on = part("Heat_ON", ["Heat_ON"], "cube", (0.5, 0.015, 0.3), (0.04, 0.01, 0.025), [0.15, 0.4, 0.85, 1],
               Heat_ON=[scale("", (0, (0.04, 0.01, 0.025)), (0.5, (0.04, 0.006, 0.025)))])
# The hydrogen: the cylinder's two valves, its shut-off knob and the gas lines to the flask.
cylinder = apparatus.group("HydrogenCylinder", (-0.45, 0, 0.15), [
    apparatus.barrel("CylinderBody", (0, 0.2, 0), (0.1, 0.2, 0.1), [0.3, 0.5, 0.3, 1]),
    apparatus.prop("CylinderTop", "sphere", (0, 0.4, 0), (0.1, 0.05, 0.1), [0.3, 0.5, 0.3, 1])])
low, high = [part(n, [n], "cylinder", (-0.45, y, 0.095), (0.03, 0.008, 0.03), [0.8, 0.2, 0.15, 1], (90, 0, 0),
                  **{n: [turn("", (0, (90, 0, 0)), (1, (90, 90, 0)))]})
             for n, y in (("Low_Valve", 0.3), ("High_Valve", 0.36))]
hydro = part("TurnOffHydro", ["TurnOffHydro"], "cylinder", (-0.45, 0.435, 0.15), (0.04, 0.01, 0.04), apparatus.DARK,
             TurnOffHydro=[turn("", (0, (0, 0, 0)), (1, (0, 180, 0)))])
pipes = apparatus.group("Pipes", (0, 0, 0), [
    apparatus.tube("Pipe1", [(-0.4, 0.33, 0.12), (-0.25, 0.33, 0.06), (-0.05, 0.25, -0.02)], 0.005, apparatus.RUBBER),
    apparatus.tube("Pipe3", [(0.3, 0.17, 0.05), (0.3, 0.1, 0.05)], 0.004, PALE, active=False)])
pipe2 = apparatus.tube("Pipe2", [(-0.05, 0.25, -0.02), (-0.02, 0.22, 0)], 0.005, apparatus.RUBBER)
balloon_rest = (0.1, 0.01, -0.25)
balloon = part("BalloonMove", ["BalloonMove"], "sphere", balloon_rest, (0.04, 0.02, 0.04), [0.9, 0.2, 0.3, 1],
               states=["BalloonDeflate", "Balloon", "BalloonFullDeflate"],
               BalloonMove=[placed(balloon_rest, (0.05, 0.3, -0.05), (0.028, 0.19, 0))],
               BalloonDeflate=[scale("", (0, (0.04, 0.02, 0.04)), (2, (0.03, 0.015, 0.03)))],
               Balloon=[scale("", (0, (0.03, 0.015, 0.03)), (2, (0.09, 0.09, 0.09)))],
               BalloonFullDeflate=[scale("", (0, (0.09, 0.09, 0.09)), (2, (0.03, 0.015, 0.03)))])
addition = bench("AdditionBench", [
    plate, conical, bottle, cap, spat, bead, knob, cork, funnel, paper, beaker, beaker_stand, cooler, heat_on,
    cylinder, low, high, hydro, pipes, pipe2, balloon,
    label("OilLabel", "Vegetable oil", (-0.27, 0.02, -0.05)), label("HydrogenLabel", "Hydrogen", (-0.45, 0.02, 0.0))])

# ---- Substitution: methane and chlorine in sunlight ---------------------------------------------
# The tap on the gas jet's side, the glass pipe led from it (in the air, they floated off the jet).
gas_tap = part("Gas_Tap_Open", ["Gas_Tap_Open"], "cylinder", (-0.4, 0.1, 0), (0.03, 0.01, 0.03), [0.8, 0.6, 0.1, 1],
               (0, 0, 90), Gas_Tap_Open=[turn("", (0, (0, 0, 90)), (1, (90, 0, 90)))])
methane = apparatus.group("MethaneSupply", (-0.45, 0, 0), [
    apparatus.barrel("GasJet", (0, 0.06, 0), (0.08, 0.06, 0.08), [0.3, 0.3, 0.35, 1])])  # the bench's gas outlet
jar_at = (0.32, 0.1, 0.05)
# The pipe's middle when its end (0.22 from it, tipped 20 degrees down) stands in the jar's tap.
PIPE_OVER_JAR = (jar_at[0] - 0.207, 0.23 + 0.075, jar_at[2])
pipe = part("Bend_Glass_Pipe", ["Bend_Glass_Pipe"], "cylinder", (-0.17, 0.1, 0), (0.012, 0.22, 0.012), GLASS,
            (0, 0, 90), states=["Light_up"],
            kids=[apparatus.prop("PipeFlame", "capsule", (0, -1.1, 0), (2.5, 0.12, 2.5), [0.4, 0.6, 1, 0.8], active=False)],
            Light_up=[show("PipeFlame", (0.8, True))],
            # Led over the jar, its end tipped down into the jar's open tap, then back on the gas tap:
            # left where it was led, it hung in the air once the jar went into the sunlight.
            Bend_Glass_Pipe=[show("PipeFlame", (0, False)),
                             move("", (0, (-0.17, 0.1, 0)), (1.2, PIPE_OVER_JAR), (2.1, PIPE_OVER_JAR),
                                  (3, (-0.17, 0.1, 0))),
                             turn("", (0, (0, 0, 90)), (1.2, (0, 0, 70)), (2.1, (0, 0, 70)), (3, (0, 0, 90)))])
splinter_rest = (0.25, 0.004, -0.25)
splinter = part("Splinter", ["Splinter"], "cube", splinter_rest, (0.008, 0.004, 0.12), WOOD, (0, 90, 0),
                kids=[apparatus.prop("SplinterFlame", "capsule", (0, 0, -0.55), (1.5, 4, 0.12), apparatus.FLAME,
                                     active=False)],
                Splinter=[show("SplinterFlame", (0.2, True), (2.6, False)),
                          *held(splinter_rest, (0.2, 0.14, -0.02), (1.2, 2, 3))])
chamber = part("Chlorine_Gas_Chamber", ["Chlorine_Gas_Chamber"], "cylinder", jar_at, (0.12, 0.1, 0.12), GREENISH,
               Chlorine_Gas_Chamber=[move("", (0, jar_at), (1.5, (0.42, 0.1, 0.25)), (3, (0.42, 0.1, 0.25))),
                                     colour("", (1.5, tuple(GREENISH)), (3, (0.85, 0.9, 0.85, 0.35)))])
apparatus.dress(chamber, "beaker", liquid=None)
chamber["components"][[c["type"] for c in chamber["components"]].index("MeshRenderer")]["material"]["colors"]["_Color"] = \
    list(GREENISH)
chlorine_tap = part("Chlorine_Gas_Chamber_Tap", ["Chlorine_Gas_Chamber_Tap"], "cylinder", (0.32, 0.215, 0.05),
                    (0.03, 0.01, 0.03), [0.2, 0.55, 0.2, 1], states=["Chlorine_Gas_Chamber_Tap_Reverse"],
                    Chlorine_Gas_Chamber_Tap=[turn("", (0, (0, 0, 0)), (1, (0, 90, 0)))],
                    Chlorine_Gas_Chamber_Tap_Reverse=[turn("", (0, (0, 90, 0)), (1, (0, 0, 0))),
                                                      move("", (0, (0.32, 0.215, 0.05)), (1.5, (0.42, 0.215, 0.25)),
                                                           (3, (0.42, 0.215, 0.25)))])
sun = apparatus.group("Sunlight", (0.42, 0, 0.25), [
    apparatus.prop("SunPatch", "cylinder", (0, 0.001, 0), (0.22, 0.001, 0.22), [1, 0.95, 0.5, 0.6])])
substitution = bench("SubstitutionBench", [
    methane, gas_tap, pipe, splinter, chamber, chlorine_tap, sun,
    label("MethaneLabel", "Methane", (-0.45, 0.02, -0.1)), label("ChlorineLabel", "Chlorine", (0.3, 0.02, -0.05)),
    label("SunLabel", "Sunlight", (0.56, 0.02, 0.2))])

# ---- Ethanoic acid: with an indicator and a base, on litmus, and with a carbonate --------------
CLAMPED = (-0.05, 0.2, 0.05)
above_c = (CLAMPED[0], CLAMPED[1] + 0.17, CLAMPED[2])
c_rest = (-0.4, 0.08, 0.15)
c_tube = tube("C_Test_Tube", ["C_Test_Tube", "C_Test_Tube_To_Stand_Again"], c_rest, CLEAR, 0.4,
              kids=[apparatus.prop("Fizz", "sphere", (0, 0.3, 0), (0.8, 0.5, 0.8), [1, 1, 1, 0.6], active=False)],
              # Its liquid's colours are its own states: a clip of the stirring rod colouring it
              # would hold the pink on after the tube is rinsed and filled afresh.
              states=["C_Test_Tube_Fill_Liquid", "C_Test_Tube_Add_Powder", "C_Test_Tube_Turn_Pink"],
              C_Test_Tube=[placed(c_rest, (-0.4, 0.3, 0.15), CLAMPED)],
              C_Test_Tube_Fill_Liquid=[scale("C_Test_TubeLiquid", (1, (0.9, 0.4, 0.9)), (2, (0.9, 0.5, 0.9)))],
              C_Test_Tube_To_Stand_Again=held(CLAMPED, (0.1, 0.3, 0.2), (1, 2, 3), (0, 0, -110))
              + [colour("C_Test_TubeLiquid", (2, tuple(CLEAR)))],
              C_Test_Tube_Add_Powder=[show("Fizz", (1.2, True))],
              C_Test_Tube_Turn_Pink=[colour("C_Test_TubeLiquid", (1, tuple(CLEAR)), (1.8, tuple(PINK)))])
ph_cap = part("Phenolphthalein_Bottel_Cap", ["Phenolphthalein_Bottel_Cap"], "cylinder", (0.25, 0.09, 0.15),
              (0.03, 0.01, 0.03), [0.9, 0.9, 0.9, 1],
              Phenolphthalein_Bottel_Cap=[placed((0.25, 0.09, 0.15), (0.25, 0.2, 0.15), (0.33, 0.01, 0.2))])
ph_bottle = apparatus.group("PhenolphthaleinBottle", (0.25, 0, 0.15), [
    apparatus.shaped("PhenolphthaleinGlass", M.beaker(0.025, 0.08, with_spout=False), "bottle", (0, 0.04, 0),
                     (0.05, 0.04, 0.05), [0.96, 0.96, 0.96, 0.6])])
pipette = dropper("Pipette", ["Pipette", "Pipette"], (0.15, 0.006, -0.2), [0.2, 0.2, 0.22, 1],
                  [(0.6, (0.25, 0.25, 0.15)), (1.3, above_c), (2.2, above_c)], drops=(1.5, 2))
a_rest = (-0.33, 0.08, 0.15)
a_tube = tube("A_Test_Tube", ["A_Test_Tube"], a_rest, CLEAR, 0.5, states=["A_Test_Tube_reverse"],
              A_Test_Tube=held(a_rest, (0.02, 0.45, 0.05), (1, 2, 3), (0, 0, 100))
              + [scale("A_Test_TubeLiquid", (1, (0.9, 0.5, 0.9)), (2, (0.9, 0.25, 0.9))),
                 scale("../C_Test_Tube/C_Test_TubeLiquid", (1, (0.9, 0.5, 0.9)), (2, (0.9, 0.7, 0.9)))],
              # back in the rack, it settles as the rod stirs
              A_Test_Tube_reverse=[turn("", (0, (0, 0, 0)), (0.5, (0, 0, 3)), (1, (0, 0, 0)))])
stir = stirring_rod(["Splinter"], (0.25, 0.004, -0.28),
                    [(0.6, above_c), (1.1, (CLAMPED[0], CLAMPED[1] + 0.09, CLAMPED[2])),
                     (1.8, (CLAMPED[0] + 0.005, CLAMPED[1] + 0.09, CLAMPED[2])), (2.3, above_c)])
bowl_at = (0.05, 0.012, -0.18)
litmus = []
for colour_name, paper_colour, x, after in (("red", RED, -0.25, RED), ("blue", BLUE, -0.12, RED)):
    rest = (x, 0.003, -0.3)
    on_bowl = (bowl_at[0] + (-0.03 if colour_name == "red" else 0.03), 0.02, bowl_at[2])
    litmus.append(part("Litmus_to_bowl_" + colour_name, ["Litmus_to_bowl_" + colour_name], "cube", rest,
                       (0.02, 0.003, 0.06), paper_colour, states=["Litmus_change_color"],
                       **{"Litmus_to_bowl_" + colour_name: [placed(rest, (x, 0.15, -0.22), on_bowl)],
                          "Litmus_change_color": [colour("", (0.8, tuple(paper_colour)), (2, tuple(after)))]}))
drop_rest2 = (0.3, 0.006, -0.05)
drop_over = {"red": (bowl_at[0] - 0.03, 0.2, bowl_at[2]), "blue": (bowl_at[0] + 0.03, 0.2, bowl_at[2])}
acid_dropper = part("Pipette_Litmus", ["Pipette_Use_Litmus_Paper_red", "Pipette_Use_Litmus_Paper_blue"], "cylinder",
                    drop_rest2, (0.008, 0.08, 0.008), GLASS, (0, 0, 90),
                    kids=[apparatus.prop("AcidBulb", "sphere", (0, 1.1, 0), (2.2, 0.25, 2.2), [0.6, 0.15, 0.1, 1])],
                    **{"Pipette_Use_Litmus_Paper_" + c: [
                        move("", (0, drop_rest2), (1, drop_over[c]), (2, drop_over[c]), (3, drop_rest2)),
                        turn("", (0, (0, 0, 90)), (0.5, (0, 0, 0)), (2.4, (0, 0, 0)), (3, (0, 0, 90)))]
                       for c in ("red", "blue")})
watch = apparatus.group("LitmusDish", bowl_at, [
    apparatus.prop("LitmusDishGlass", "cylinder", (0, -0.006, 0), (0.12, 0.006, 0.12), GLASS)])
carb_spatula = spatula_of("Carbonate", [1, 1, 1, 1], (0.42, 0.003, -0.2), above_c, 1.2)
carbonate = dish("CarbonateDish", (0.42, 0, -0.05), [1, 1, 1, 1])
holder_rest = (0.52, 0.01, 0.1)  # on the table, not on its back edge, and clear of the indicator's name
holder = part("Test_Tube_Holder", ["Test_Tube_Holder"], "cube", holder_rest, (0.02, 0.02, 0.14), WOOD, (0, 90, 0),
              kids=[apparatus.prop("HeldTube", "cylinder", (0, 2, -0.45), (1.4, 3.5, 0.2), GLASS, active=False),
                    apparatus.prop("HeldLimeWater", "cylinder", (0, 1.2, -0.45), (1.2, 2.2, 0.17), LIME_CLEAR, active=False)],
              states=["B_Test_Tube_Change_Color"],
              Test_Tube_Holder=[move("", (0, holder_rest), (1, (-0.2, 0.25, 0.15)), (2.2, (0.143, 0.1, -0.05)),
                                     (3, (0.143, 0.03, -0.05))),
                                show("HeldTube", (1.4, True)), show("HeldLimeWater", (1.4, True))],
              B_Test_Tube_Change_Color=[colour("HeldLimeWater", (0.5, tuple(LIME_CLEAR)), (2.5, tuple(MILKY)))])
b_tube = apparatus.group("B_Test_Tube", (-0.26, 0.08, 0.15), [
    # The tube is made from its bottom up: lowered by its group's height, it stands in the rack
    # beside the others, not 7 cm up in the air.
    apparatus.shaped("B_Glass", M.test_tube(0.015, 0.155).moved((0, -0.07, 0)), "test-tube",
                     (0, 0.0775 - 0.07, 0), (0.03, 0.0775, 0.03), apparatus.GLASS_WALL),
    apparatus.prop("B_LimeWater", "cylinder", (0, -0.035, 0), (0.026, 0.035, 0.026), LIME_CLEAR)])
bend_rest = (0.35, 0.006, -0.3)
bend = part("Bend_Tube", ["Bend_Tube"], "cube", bend_rest, (0.24, 0.008, 0.008), GLASS,
            Bend_Tube=[move("", (0, bend_rest), (1.2, (0.02, 0.42, 0)), (2.4, (0.015, 0.24, 0)), (3, (0.015, 0.24, 0))),
                       turn("", (0, (0, 0, 0)), (1.2, (0, 0, -30)), (2.4, (0, 0, -57)), (3, (0, 0, -57)))])
ethanoic = bench("EthanoicAcidBench", [
    rack("AcidRack", (-0.33, 0, 0.15), 3), c_tube, a_tube, b_tube, stand("AcidStand", CLAMPED), ph_bottle, ph_cap,
    pipette, stir, watch, *litmus, acid_dropper, carbonate, carb_spatula, holder, bend,
    # Each tube's letter stands over its hole in the rack (B's a little to its left, clear of the
    # stand's rod in front) and the key left of the rack, clear of the stand's base (one line under
    # the rack ran over the base, where it could not be read).
    *[label("RackLetter" + letter, letter, (x, 0.2, 0.15)) for letter, x in (("C", -0.4), ("A", -0.33), ("B", -0.274))],
    labels.text3d("RackLabel", "C: ethanoic acid\nA: NaOH\nB: lime water", (-0.46, 0.1, 0.1), 0.012, ui.INK,
                  anchor="MiddleRight", comps=[{"type": "kit.FaceCamera", "uprightAlongView": True}]),
    label("IndicatorLabel", "Phenolphthalein", (0.25, 0.02, 0.1)), label("CarbonateLabel", "NaHCO<sub>3</sub>",
                                                                        (0.42, 0.02, -0.11))])

# ---- Ethanol: sodium in ethanol gives hydrogen ---------------------------------------------------
e_rest, e_clamped = (-0.3, 0.08, 0.1), (-0.05, 0.2, 0.05)
e_top = (e_clamped[0], e_clamped[1] + 0.1, e_clamped[2])
e_tube = tube("Ethanol_Acide_Test_Tube", ["Ethanol_Acide_Test_Tube"], e_rest, CLEAR, 0.5,
              kids=[apparatus.prop("Bubbles", "sphere", (0, 0.2, 0), (0.8, 0.6, 0.8), [1, 1, 1, 0.6], active=False)],
              states=["Ethnol_Acid_Test_Tube_Sodium"],
              Ethanol_Acide_Test_Tube=[placed(e_rest, (-0.3, 0.3, 0.1), e_clamped)],
              Ethnol_Acid_Test_Tube_Sodium=[show("Bubbles", (1.2, True))])
forcep_rest = (0.25, 0.006, -0.15)
forcep = part("Forcep", ["Forcep"], "cube", forcep_rest, (0.012, 0.006, 0.14), apparatus.METAL, (0, 90, 0),
              kids=[apparatus.prop("SodiumPiece", "cube", (0, 0, -0.5), (1, 2, 0.08), [0.85, 0.85, 0.8, 1])],
              Forcep=held(forcep_rest, (e_top[0] + 0.07, e_top[1] + 0.05, e_top[2]), (1, 2, 3))
              + [show("SodiumPiece", (1.2, False))])
sodium = apparatus.group("SodiumDish", (0.25, 0, 0.05), [
    apparatus.prop("KeroseneDish", "cylinder", (0, 0.015, 0), (0.1, 0.015, 0.1), GLASS),
    apparatus.prop("SodiumLumps", "cube", (0, 0.02, 0), (0.03, 0.015, 0.03), [0.85, 0.85, 0.8, 1])])
e_splinter_rest = (0.35, 0.004, -0.25)
e_splinter = part("Splinter", ["Splinter"], "cube", e_splinter_rest, (0.008, 0.004, 0.12), WOOD, (0, 90, 0),
                  kids=[apparatus.prop("SplinterFlame", "capsule", (0, 0, -0.55), (1.5, 4, 0.12), apparatus.FLAME,
                                       active=False),
                        apparatus.prop("Pop", "sphere", (0, 0, -0.6), (8, 20, 0.5), [1, 0.95, 0.6, 0.7], active=False)],
                  Splinter=[show("SplinterFlame", (0.2, True), (1.6, False)), show("Pop", (1.4, True), (1.8, False)),
                            *held(e_splinter_rest, (e_top[0] + 0.07, e_top[1] + 0.02, e_top[2]), (1.2, 2, 3))])
ethanol = bench("EthanolBench", [
    rack("EthanolRack", (-0.3, 0, 0.1), 2), e_tube, stand("EthanolStand", e_clamped), forcep, sodium, e_splinter,
    label("EthanolLabel", "Ethanol", (-0.34, 0.025, -0.08)), label("SodiumLabel", "Sodium", (0.25, 0.02, -0.07))])

# ---- Esterification: ethanoic acid and ethanol warmed with a drop of sulphuric acid --------------
t_rest = (-0.35, 0.08, 0.15)
t_front = (-0.15, 0.08, -0.12)
back_home = [move("", (0, t_front), (1.5, (-0.35, 0.3, 0.15)), (3, t_rest)),
             scale("Ethanoic_Acide_Test_TubeLiquid", (0, (0.9, 0.4, 0.9)))]
acid_tube = tube("Ethanoic_Acide_Test_Tube", ["Ethanoic_Acide_Test_Tube"], t_rest, CLEAR, 0.4, states=["ResetTube"],
                 Ethanoic_Acide_Test_Tube=[placed(t_rest, (-0.35, 0.3, 0.15), t_front)],
                 ResetTube=back_home)
block_front = apparatus.group("FrontBlock", (-0.15, 0, -0.12), [
    apparatus.block("FrontBlockWood", (0, 0.005, 0), (0.08, 0.01, 0.08), WOOD)])
over_front = (t_front[0], t_front[1] + 0.17, t_front[2])

# Each drop raises the acid tube's liquid a little.
rising = [scale("../Ethanoic_Acide_Test_Tube/Ethanoic_Acide_Test_TubeLiquid", (1.4, (0.9, 0.4, 0.9)),
                (2, (0.9, 0.55, 0.9)))]


def dropper_to_front(name, rest, bulb):
    return dropper(name, [name], rest, bulb, [(1.2, over_front), (2.2, over_front)], tilt=0.5, also=rising)


water_bath_at = (0.15, 0.36, 0.1)
# The bath stands clear of the beaker of water (they stood one inside the other).
bath_rest = (0.25, 0.06, -0.15)
bath = vessel("Beaker_Plate", ["Beaker_Plate"], bath_rest, "beaker", (0.12, 0.06, 0.12), WATER, 0.6,
              Beaker_Plate=[move("", (0, bath_rest), (1.5, (0.2, 0.35, 0)), (3, water_bath_at))])
holder2_rest = (0.45, 0.01, 0.1)  # on the table: at 0.25 it lay off its back edge
holder2 = part("Test_Tube_Holder", ["Test_Tube_Holder", "Test_Tube_Beaker_to_water"], "cube", holder2_rest,
               (0.02, 0.02, 0.14), WOOD, (0, 90, 0),
               kids=[apparatus.prop("HeldTube", "cylinder", (0, 2, -0.45), (1.4, 3.5, 0.2), GLASS, active=False),
                     apparatus.prop("HeldMixture", "cylinder", (0, 1.2, -0.45), (1.2, 2.2, 0.17), CLEAR, active=False)],
               Test_Tube_Holder=[move("", (0, holder2_rest), (1, (t_front[0] + 0.07, 0.14, t_front[2])),
                                      (2, (t_front[0] + 0.07, 0.3, t_front[2])),
                                      (3, (water_bath_at[0] + 0.063, water_bath_at[1], water_bath_at[2]))),
                                 show("HeldTube", (1.8, True)), show("HeldMixture", (1.8, True))],
               Test_Tube_Beaker_to_water=[
                   move("", (0, (water_bath_at[0] + 0.063, water_bath_at[1], water_bath_at[2])),
                        (1.2, (0.42, 0.3, -0.1)), (2, (0.42, 0.3, -0.1)), (3, holder2_rest)),
                   turn("", (0, (0, 90, 0)), (1.2, (0, 90, 100)), (2, (0, 90, 100)), (3, (0, 90, 0))),
                   show("HeldMixture", (1.6, False)), show("HeldTube", (2.9, False)),
                   show("../WaterForEster/EsterLayer", (1.6, True))])
water_beaker = apparatus.beaker("WaterForEster", (0.42, 0, -0.12), height=0.12, radius=0.06,
                               liquid=0.5)
water_beaker["children"].append(apparatus.prop("EsterLayer", "cylinder", (0, 0.065, 0), (0.1, 0.004, 0.1),
                                               [0.95, 0.9, 0.6, 0.8], active=False))
tripod = apparatus.tripod("Tripod", (water_bath_at[0], 0, water_bath_at[2]), height=0.3, radius=0.09)
e_burner = burner_part("Burner", "onBunsen", (water_bath_at[0], 0.11, water_bath_at[2]),
                       onBunsen=[show("BurnerFlame", (0, False), (0.4, True)),
                                 show("../Beaker_Plate/BathBubbles", (1, True))])
bath["children"].append(apparatus.prop("BathBubbles", "sphere", (0, 0.1, 0), (0.7, 0.2, 0.7), [1, 1, 1, 0.5], active=False))
# The bath sits where the beaker was first drawn until the student puts it on the tripod.
esterification = bench("EsterificationBench", [
    rack("EsterRack", (-0.35, 0, 0.15), 2), acid_tube, block_front,
    dropper_to_front("Pipette", (-0.05, 0.006, -0.3), [0.2, 0.2, 0.22, 1]),
    dropper_to_front("Pipette_H2So4", (0.2, 0.006, -0.3), [0.7, 0.1, 0.1, 1]),
    tripod, e_burner, bath, holder2, water_beaker,
    label("AcidTubeLabel", "Ethanoic acid", (-0.35, 0.02, 0.03)), label("EthanolDropLabel", "Ethanol", (-0.05, 0.02, -0.34)),
    label("AcidDropLabel", "Conc. H<sub>2</sub>SO<sub>4</sub>", (0.2, 0.02, -0.34)),
    label("WaterLabel", "Water", (0.42, 0.02, -0.25))])


# ---- the experiments: presses and the observations between them --------------------------------
def press(part_name, text, board_text):
    return ("press", part_name, text, board_text)


def see(text):
    return ("see", text)


ARROW = " \u2192 "
EXPERIMENTS = [
    ("Combustion reaction", combustion, [
        press("Spatula", "Click the spatula to hold a little charcoal in the flame.", "C + O<sub>2</sub>" + ARROW +
              "CO<sub>2</sub> + heat + light"),
        see("Charcoal glows red and burns without smoke."),
        see("Carbon burns completely in air to carbon dioxide."),
        press("Spatula_1", "Click the next spatula to hold camphor in the flame.",
              "C<sub>10</sub>H<sub>16</sub>O + 14O<sub>2</sub>" + ARROW + "10CO<sub>2</sub> + 8H<sub>2</sub>O"),
        see("Camphor burns with a yellow, sooty flame."),
        see("Unburnt carbon leaves the flame as soot."),
        press("Spatula_2", "Click the last spatula to hold naphthalene in the flame.",
              "C<sub>10</sub>H<sub>8</sub> + 12O<sub>2</sub>" + ARROW + "10CO<sub>2</sub> + 4H<sub>2</sub>O")],
     "Carbon and its compounds burn in oxygen to carbon dioxide, giving out heat and light. Saturated compounds "
     "burn with a clean flame; unsaturated ones such as naphthalene give a yellow, sooty flame."),
    ("Oxidation reaction", oxidation, [
        press("Ethanol_Test_Tube", "Click the tube of ethanol to clamp it over the burner.", "CH<sub>3</sub>CH<sub>2</sub>OH"),
        press("Pipette", "Click the dropper to add a drop of alkaline potassium permanganate.",
              "KMnO<sub>4</sub> + KOH: purple"),
        press("Splinter", "Click the glass rod to stir the tube.", "The purple colour disappears"),
        press("Pipette", "Click the dropper to add another drop.", "KMnO<sub>4</sub>: purple again"),
        press("Splinter", "Click the glass rod to stir again.", "The colour disappears again"),
        press("Pipette", "Click the dropper to add a third drop.", "KMnO<sub>4</sub>: purple"),
        press("Splinter", "Click the glass rod to stir once more.", "The pink colour stays: the permanganate is in excess"),
        press("Burner", "Click the burner to warm the tube.",
              "CH<sub>3</sub>CH<sub>2</sub>OH + 2[O]" + ARROW + "CH<sub>3</sub>COOH + H<sub>2</sub>O")],
     "Alkaline potassium permanganate gives oxygen to ethanol and loses its purple colour while ethanol is left; "
     "once all the ethanol is oxidised the colour stays. Ethanol is oxidised to ethanoic acid."),
    ("Addition reaction", addition, [
        press("Olive_Oil_Bottel_Cap", "Click the cap to open the bottle of vegetable oil.", "Vegetable oil: C=C double bonds"),
        press("Olive_Oil_Bottle", "Click the bottle to pour the oil into the flask.", "Vegetable oil (liquid)"),
        press("Spatula", "Click the spatula to add powdered nickel, the catalyst.", "Ni: catalyst"),
        press("Magnetic_Bead", "Click the stirrer bead to drop it into the flask.", "Ni: catalyst"),
        press("StirrerOn", "Click the stirrer's knob to start the stirrer.", "Oil + Ni, stirred"),
        see("The nickel is spread through the oil."),
        press("Cork", "Click the cork to close the flask.", "Oil + Ni, stirred"),
        press("Filter_Funnel", "Click the funnel to set it in its stand over the beaker.", "Oil + Ni, stirred"),
        press("BalloonMove", "Click the balloon to fit it on the flask's side arm.", "Oil + Ni, stirred"),
        press("Low_Valve", "Click the vent valve to let the air out of the flask.", "Air out"),
        press("High_Valve", "Click the hydrogen valve to let hydrogen into the flask.",
              "R-CH=CH-R + H<sub>2</sub>" + ARROW + "R-CH<sub>2</sub>-CH<sub>2</sub>-R (Ni)"),
        see("Hydrogen fills the balloon; the oil turns pale as it takes up hydrogen."),
        press("TurnOffHydro", "Click the cylinder's knob to shut the hydrogen off.", "Hydrogen off"),
        press("Filter_Funnel", "Click the funnel to put a filter paper in it.", "Filter paper"),
        press("Conical_Flask", "Click the flask to pour the oil through the filter.", "Ni stays on the paper"),
        press("Beaker", "Click the beaker to put it on the cooling plate.", "Hardened oil"),
        press("Heat_ON", "Click the cooling plate's switch.", "Hydrogenated oil sets solid")],
     "Hydrogen adds across the double bonds of the oil on the nickel catalyst: unsaturated vegetable oil becomes a "
     "saturated fat that is solid when cool. Addition reactions are typical of unsaturated compounds."),
    ("Substitution reaction", substitution, [
        press("Gas_Tap_Open", "Click the gas tap to let methane through the glass pipe.", "CH<sub>4</sub>"),
        press("Splinter", "Click the burning splinter to light the methane at the pipe.",
              "CH<sub>4</sub> + 2O<sub>2</sub>" + ARROW + "CO<sub>2</sub> + 2H<sub>2</sub>O"),
        press("Chlorine_Gas_Chamber_Tap", "Click the jar's tap to open the jar of chlorine.", "Cl<sub>2</sub>"),
        press("Bend_Glass_Pipe", "Click the glass pipe to lead the methane into the chlorine.",
              "CH<sub>4</sub> + Cl<sub>2</sub>"),
        press("Chlorine_Gas_Chamber", "Click the jar to put it in the sunlight.",
              "CH<sub>4</sub> + Cl<sub>2</sub>" + ARROW + "CH<sub>3</sub>Cl + HCl (sunlight)")],
     "In sunlight chlorine takes the place of hydrogen atoms in methane, one after another: the greenish colour of "
     "the chlorine fades as chloromethane and hydrogen chloride form. This is a substitution reaction."),
    ("Ethanoic acid", ethanoic, [
        press("C_Test_Tube", "Click tube C of ethanoic acid to clamp it in the stand.", "CH<sub>3</sub>COOH"),
        press("Phenolphthalein_Bottel_Cap", "Click the cap to open the phenolphthalein.", "Phenolphthalein"),
        press("Pipette", "Click the dropper to add phenolphthalein to tube C.", "Acid: phenolphthalein stays colourless"),
        press("A_Test_Tube", "Click tube A to pour sodium hydroxide into tube C.", "CH<sub>3</sub>COOH + NaOH"),
        press("Pipette", "Click the dropper to add one more drop of phenolphthalein.", "CH<sub>3</sub>COOH + NaOH"),
        press("Splinter", "Click the glass rod to stir tube C.",
              "CH<sub>3</sub>COOH + NaOH" + ARROW + "CH<sub>3</sub>COONa + H<sub>2</sub>O"),
        see("The acid is neutralised; the extra base turns phenolphthalein pink."),
        press("Litmus_to_bowl_red", "Click the red litmus paper to lay it in the dish.", "Red litmus"),
        press("Pipette_Litmus", "Click the acid dropper to wet the red litmus.", "Red litmus stays red"),
        press("Litmus_to_bowl_blue", "Click the blue litmus paper to lay it in the dish.", "Blue litmus"),
        press("Pipette_Litmus", "Click the acid dropper to wet the blue litmus.", "Blue litmus turns red: an acid"),
        press("C_Test_Tube", "Click tube C to rinse it and fill it with fresh ethanoic acid.", "CH<sub>3</sub>COOH"),
        press("Spatula", "Click the spatula to add sodium hydrogen carbonate to tube C.",
              "CH<sub>3</sub>COOH + NaHCO<sub>3</sub>" + ARROW + "CH<sub>3</sub>COONa + H<sub>2</sub>O + CO<sub>2</sub>"),
        press("Test_Tube_Holder", "Click the holder to bring the lime water beside tube C.", "CO<sub>2</sub>"),
        press("Bend_Tube", "Click the bent tube to lead the gas into the lime water.",
              "Ca(OH)<sub>2</sub> + CO<sub>2</sub>" + ARROW + "CaCO<sub>3</sub> + H<sub>2</sub>O")],
     "Ethanoic acid turns blue litmus red and is neutralised by a base to a salt and water. With a carbonate or "
     "hydrogen carbonate it gives carbon dioxide, which turns lime water milky."),
    ("Ethanol", ethanol, [
        press("Ethanol_Acide_Test_Tube", "Click the tube of ethanol to clamp it in the stand.", "CH<sub>3</sub>CH<sub>2</sub>OH"),
        press("Forcep", "Click the forceps to drop a small piece of sodium into the ethanol.",
              "2Na + 2CH<sub>3</sub>CH<sub>2</sub>OH" + ARROW + "2CH<sub>3</sub>CH<sub>2</sub>ONa + H<sub>2</sub>"),
        press("Splinter", "Click the burning splinter to hold it at the tube's mouth.", "H<sub>2</sub> burns with a pop")],
     "Sodium reacts with ethanol and gives off hydrogen, which burns with a pop; sodium ethoxide is left in "
     "the tube."),
    ("Esterification", esterification, [
        press("Ethanoic_Acide_Test_Tube", "Click the tube of ethanoic acid to stand it in front.", "CH<sub>3</sub>COOH"),
        press("Beaker_Plate", "Click the beaker of water to set it on the tripod as a water bath.", "Water bath"),
        press("Pipette", "Click the dropper to add ethanol to the acid.", "CH<sub>3</sub>COOH + C<sub>2</sub>H<sub>5</sub>OH"),
        press("Pipette_H2So4", "Click the red dropper to add a few drops of concentrated sulphuric acid.",
              "H<sub>2</sub>SO<sub>4</sub>: catalyst"),
        press("Test_Tube_Holder", "Click the holder to put the tube in the water bath.", "Warm in the water bath"),
        press("Burner", "Click the burner to warm the water bath.",
              "CH<sub>3</sub>COOH + C<sub>2</sub>H<sub>5</sub>OH" + ARROW + "CH<sub>3</sub>COOC<sub>2</sub>H<sub>5</sub> + "
              "H<sub>2</sub>O"),
        press("Test_Tube_Holder", "Click the holder to pour the mixture into the beaker of water.",
              "Ethyl ethanoate: a sweet smell")],
     "Ethanoic acid and ethanol warmed with a little sulphuric acid give ethyl ethanoate, an ester: it floats on the "
     "water as an oily layer with a sweet, fruity smell."),
]


# ---- the screen ---------------------------------------------------------------------------------
shell = labframe.Shell(NS, "Carry out reactions of carbon compounds: combustion, oxidation, addition and "
                           "substitution, and the reactions of ethanol and ethanoic acid.",
                       # Under Back and below the first group's row of four experiment buttons
                       # (at 190 px down the row's last two ran under it), tall enough for its
                       # lines above its Next (in 110 px they ran out of the panel and under it).
                       ((24, -340), (360, 280), ui.TL), objective_lines=200, burner=(0, 2, 0))
shell.templates([combustion, oxidation, addition, substitution, ethanoic, ethanol, esterification])
TABS = {"Reactions of Carbon Compounds": [e[0] for e in EXPERIMENTS[:4]],
        "Ethanol & Ethanoic acid": [e[0] for e in EXPERIMENTS[4:]]}
manager = shell.manager(TABS)
guidance_tabs = [guidance.tab("Start", [guidance.step("Choose an experiment",
                                                      "Choose a group of experiments in the bar above, then an experiment.")])]
experiments = []
for name, bench_, steps, inference in EXPERIMENTS:
    presses = [s for s in steps if s[0] == "press"]
    g_steps = []
    for k, s in enumerate(steps):
        extra = {}
        if s[0] == "see":
            extra["autoGoToNextAfterSecs"] = 1.2
        if k == len(steps) - 1:
            extra.update(showInferenceAfterIt=True, inferenceDetail={"delayToShowAfter": 2, "inferenceText": inference})
        g_steps.append(guidance.step(name if k == 0 else "%s %d" % (name, k), s[1] if s[0] == "see" else s[2],
                                     **extra))
    guidance_tabs.append(guidance.tab(name, g_steps))
    experiments.append(shell.experiment(name, bench_, labframe.step_order(NS, bench_, [p[1] for p in presses]),
                                        [p[2] for p in presses], softBoardFormulae=[p[3] for p in presses]))
controller = labframe.controller(NS, manager, experiments)
help_canvas = chembench.help_windows(
    "Carbon compounds: choose a group in the bar above and an experiment in it. Press the part each step asks for, "
    "read the equation on the board and the inference at the end.", tabs=guidance_tabs)
# The front view stands back far enough, and looks down little enough, for the board on the wall
# to show above the bench (nearer and steeper, every bench's equations were written out of sight).
scene = shell.scene(controller, (0, 0.15, 0.5),
                    viewpoints.around(((0, 0.75, -0.8), 19), ((1.0, 0.6, 0.5), 26), ((0, 1.4, 0.5), 88)),
                    room=chembench.room(), extra=[help_canvas])
write_json(out_path(__file__, "ChemicalReactionsOfCarbonCompounds.json"), scene, ensure_ascii=False)
