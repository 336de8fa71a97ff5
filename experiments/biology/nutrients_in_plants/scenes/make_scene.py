#!/usr/bin/env python3
"""Writes Nutrients_In_Plants.json, the nutrition-in-plants lab: a room with its bench, a menu of the
ways plants feed down the left, and the screens it opens. The carbon dioxide screen's bench holds two
potted plants (one under a bell jar), potassium hydroxide, a petri dish on the bench beside a tripod,
a burner, alcohol, water and an iodine dropper; its clips ("SeqNum" 0 to 9) carry out the eleven
clicks, and a digital clock slides in along the shelf while eight hours pass. The last click opens
the close-up of the two leaves. Laid out against 1920 x 1080. This file holds only the lab's data.
"""
import functools
import math

from scenes import apparatus, camera as views, geometry, labels, out_path, pointers, screens
from scenes import tour, ui, write_json
from scenes.animators import Picked
from scenes.core import O, R, bind, bind_each, call, refs, set_active
from scenes.curves import move, scale, turn
from scenes.namespace import Namespace
from scenes.props import particles

NS = "Nutrients_In_Plants."
ns = Namespace(NS)
prop, group, shaped = apparatus.prop, apparatus.group, apparatus.shaped
TOP = 0.8  # the bench's top
LEAF, LEAF_DARK, STEM = [0.2, 0.55, 0.18, 1], [0.14, 0.42, 0.12, 1], [0.3, 0.5, 0.2, 1]
CLAY, SOIL = [0.72, 0.38, 0.22, 1], [0.33, 0.22, 0.14, 1]
WHITE_SOLID, LABEL_INK = [0.95, 0.95, 0.93, 1], [0.05, 0.05, 0.08, 1]
PETRI_GREY = [120 / 255, 120 / 255, 120 / 255, 52 / 255]
FLASH = {"redCol": 255, "greenCol": 235, "blueCol": 255, "enabled": False}
SEQ = "SeqNum"

# A locked control only darkens, so that its caption stays readable (the demonstration locks them all).
Btn = functools.partial(ui.button_at, locked=ui.LOCKED_GREY)


def Flashing(o, **colour):
    """`o` flashes when switched on (its HighlightScript, off as the scene starts)."""
    o["components"].append(ns.comp("HighlightScript", **dict(FLASH, **colour)))
    return o


def Clickable(o, tag, size, center=(0, 0, 0)):
    """`o` as an item the student clicks: its tag and its box collider (in its own space)."""
    o["tag"] = tag
    o["components"].append({"type": "BoxCollider", "size": list(size), "center": list(center)})
    return o


def Leaf(name, pos, rot=(0, 0, 0), size=1.0, colour=LEAF, vein=(0.75, 0.85, 0.55, 1)):
    """A leaf: a flat oval blade with its midrib and stalk (in the blade's own space)."""
    o = prop(name, "sphere", pos, (0.09 * size, 0.008, 0.045 * size), colour, rot)
    o["children"] = [prop(name + "Midrib", "cube", (0, 0.45, 0), (0.9, 0.2, 0.04), vein),
                     prop(name + "Stalk", "cylinder", (-0.6, 0, 0), (0.04, 0.15, 0.1), STEM, rot=(0, 0, 90))]
    return o


def Plant(name, pos):
    """A potted plant: the clay pot with its rim, the soil, a stem and its leaves."""
    pot = geometry.revolve([(0, 0), (0.06, 0), (0.08, 0.13), (0.088, 0.13), (0.088, 0.15), (0, 0.15)], 32).outward()
    kids = [Flashing(shaped(name + "Body", pot, "plant-pot", (0, 0.075, 0), (0.176, 0.075, 0.176), CLAY)),
            prop(name + "Soil", "cylinder", (0, 0.145, 0), (0.15, 0.004, 0.15), SOIL),
            prop(name + "Stem", "cylinder", (0, 0.27, 0), (0.014, 0.125, 0.014), STEM)]
    for k, (y, a) in enumerate(((0.24, 30), (0.30, 150), (0.34, 260), (0.39, 90))):
        at = (0.045 * math.cos(math.radians(a)), y, 0.045 * math.sin(math.radians(a)))
        kids.append(Leaf("%sLeaf%d" % (name, k + 1), at, (0, -a, -20), colour=LEAF_DARK if k % 2 else LEAF))
    return Clickable(group(name, pos, kids), "Pot", (0.18, 0.42, 0.18), (0, 0.21, 0))


Text3d = functools.partial(labels.text3d, color=LABEL_INK)
label_btn = Btn("LabelButton", "Show Labels", ((450, 30), (200, 56), ui.BL, ui.BL), active=False)

# --- the carbon dioxide set-up ---------------------------------------------------------------------

# Where each moving piece starts (local to the set-up, on the bench's top) and where the clips take it.
POT1, POT2 = (-0.9, 0, 0.1), (-0.35, 0, 0.1)
START = {"BellJar": (POT2, (0, 0, 0)), "KOH": ((0.05, 0, -0.12), (0, 0, 0)),
         "Leaves1": ((-0.855, 0.32, 0.07), (0, -30, -20)), "Leaves2": ((-0.305, 0.32, 0.07), (0, -30, -20)),
         "PetriDish": ((0.2, 0, -0.12), (0, 0, 0)), "Burner": ((1.05, 0, -0.15), (0, 0, 0)),
         "Alcohol": ((0.45, 0, 0.4), (0, 0, 0)), "Water": ((1.0, 0, 0.4), (0, 0, 0)),
         "Dropper": ((0.7, 0.012, -0.3), (0, 0, 90))}
TRIPOD = (0.65, 0, 0.1)
GAUZE = 0.205  # the gauze's top above the bench
IN_JAR = (-0.23, 0, 0.06)
ASIDE, KOH_ASIDE = (-0.68, 0, 0.62), (-0.66, 0, 0.36)  # where the jar and the KOH are set aside


def at(name):
    return START[name][0]


jar_mesh = geometry.vessel([(0, 0.45), (0.04, 0.448), (0.12, 0.41), (0.165, 0.33), (0.17, 0.0)], 0.004, lip=False)
bell_jar = group("BellJar", at("BellJar"), [
    shaped("BellJarGlass", jar_mesh, "bell-jar", (0, 0.225, 0), (0.34, 0.225, 0.34), apparatus.GLASS_WALL),
    prop("BellJarKnob", "sphere", (0, 0.46, 0), (0.04, 0.03, 0.04), apparatus.GLASS)])
watch_glass = geometry.revolve([(0, 0), (0.035, 0.004), (0.04, 0.012), (0.036, 0.012), (0, 0.006)], 24).outward()
koh = Clickable(group("KOH", at("KOH"), [
    Flashing(shaped("KOHGlass", watch_glass, "watch-glass", (0, 0.006, 0), (0.08, 0.006, 0.08), apparatus.GLASS)),
    prop("KOHPellets", "sphere", (0, 0.009, 0), (0.05, 0.008, 0.05), WHITE_SOLID),
    # Low in front of the glass, where the bench is behind it also inside the jar (higher up the
    # wall showed through the jar's glass behind it, too faint to read against).
    Text3d("KOHLabel", "KOH", (0, 0.032, -0.05), 0.0105)]), "KOH", (0.09, 0.05, 0.09), (0, 0.02, 0))
dish_mesh = geometry.revolve([(0, 0), (0.07, 0), (0.072, 0.02), (0.067, 0.02), (0.065, 0.004), (0, 0.004)],
                             32).outward()
petri_liquid = prop("PetriLiquid", "cylinder", (0, 0.01, 0), (0.128, 0.005, 0.128), PETRI_GREY)
petri = Clickable(group("PetriDish", at("PetriDish"), [
    Flashing(shaped("PetriGlass", dish_mesh, "petri-dish", (0, 0.01, 0), (0.144, 0.01, 0.144), apparatus.GLASS)),
    petri_liquid]), "PetriDish", (0.15, 0.008, 0.15), (0, 0.004, 0))
steam = particles("Steam", (0, 0.04, 0), [1, 1, 1, 0.5], 0.03, 0.15)
petri["children"].append(steam)
flame = particles("BurnerFlame", (0, 0.17, 0), [1, 0.55, 0.12, 0.9], 0.05, 0.05, life=0.5, rate=60)
burner_switch = Flashing(apparatus.barrel("BurnerSwitch", (0.06, 0.02, 0), (0.03, 0.012, 0.03), apparatus.RUBBER,
                                          rot=(0, 0, 90)))
burner = apparatus.burner("Burner", at("Burner"), height=0.16)  # under the gauze
for k in burner["children"]:
    if k["name"] == "BurnerBarrel":
        Flashing(k)
burner["children"] += [burner_switch, flame]
Clickable(burner, "Burner", (0.14, 0.16, 0.14), (0, 0.08, 0))
bottle = geometry.revolve([(0, 0), (0.04, 0), (0.04, 0.12), (0.015, 0.15), (0.015, 0.18), (0, 0.18)], 32).outward()
alcohol = Clickable(group("Alcohol", at("Alcohol"), [
    Flashing(shaped("AlcoholBottle", bottle, "alcohol-bottle", (0, 0.09, 0), (0.08, 0.09, 0.08), apparatus.GLASS)),
    prop("AlcoholInside", "cylinder", (0, 0.05, 0), (0.07, 0.045, 0.07), [0.9, 0.95, 1, 0.5]),
    prop("AlcoholLabelCard", "cube", (0, 0.07, -0.041), (0.08, 0.04, 0.002), WHITE_SOLID),
    Text3d("AlcoholLabel", "Alcohol", (0, 0.07, -0.043), 0.0088),
    particles("AlcoholPour", (0, 0.19, 0), [0.9, 0.95, 1, 0.7], 0.01, 0.3, loop=False)]),
    "alcohol", (0.09, 0.19, 0.09), (0, 0.095, 0))
water = apparatus.beaker("Water", at("Water"), height=0.14, radius=0.05, liquid=0.6)
Flashing(water["children"][0])
water["children"].append(Text3d("WaterLabel", "Water", (0, 0.17, 0), 0.0095))
Clickable(water, "water", (0.11, 0.15, 0.11), (0, 0.075, 0))
dropper_glass = geometry.revolve([(0, 0), (0.002, 0), (0.006, 0.02), (0.006, 0.1), (0, 0.1)], 16).outward()
dropper = Clickable(group("Dropper", at("Dropper"), [
    Flashing(shaped("DropperGlass", dropper_glass, "dropper", (0, 0.05, 0), (0.012, 0.05, 0.012), apparatus.GLASS)),
    prop("DropperBulb", "capsule", (0, 0.12, 0), (0.022, 0.022, 0.022), [0.75, 0.15, 0.1, 1]),
    particles("IodineDrops", (0, -0.005, 0), [0.35, 0.2, 0.05, 1], 0.006, 0.3, loop=False)],
    rot=START["Dropper"][1]), "dropper", (0.03, 0.15, 0.03), (0, 0.07, 0))
# Its name above it as it lies (its own x is up then), clear of the glass it was written across.
dropper["children"].append(Text3d("DropperLabel", "Iodine", (0.055, 0.035, -0.012), 0.0085, rot=(0, 0, -90)))
leaves = [Clickable(Flashing(Leaf("Leaves%d" % k, at("Leaves%d" % k), START["Leaves%d" % k][1], 1.1)), "leaves",
                    (1, 1.5, 1)) for k in (1, 2)]
tripod = apparatus.tripod("Tripod", TRIPOD, height=0.2, radius=0.09)

# Clip k plays when "SeqNum" is k; 0 takes every piece back to its start.
# The leaves lie apart in the dish, either side of its middle, so the dish itself stays in reach.
in_dish = [(at("PetriDish")[0] - 0.036, 0.012, at("PetriDish")[2]), (at("PetriDish")[0] + 0.036, 0.012, at("PetriDish")[2])]
on_tripod = [(TRIPOD[0] - 0.036, GAUZE + 0.012, TRIPOD[2]), (TRIPOD[0] + 0.036, GAUZE + 0.012, TRIPOD[2])]
dish_up = (TRIPOD[0], GAUZE, TRIPOD[2])
over_dish = (TRIPOD[0] - 0.12, GAUZE + 0.3, TRIPOD[2])
jar_lift = (POT2[0], 0.44, POT2[2])  # its rim just over the plant's top


def pour(name, over, tilt, event):
    p = START[name][0]
    return ([move(name, (0, p), (0.6, (p[0], 0.35, p[2])), (1.2, over), (2.4, over), (3.0, (p[0], 0.35, p[2])),
                  (3.5, p)),
             turn(name, (0, (0, 0, 0)), (1.2, (0, 0, 0)), (1.6, (0, 0, tilt)), (2.2, (0, 0, tilt)),
                  (2.6, (0, 0, 0)))], [(1.7, event)] if event else [])


CLIPS = {
    # The reset clip: every piece held at its start.
    0: (0.1, [c for n, (p, r) in START.items() for c in (move(n, (0, p)), turn(n, (0, r)))], []),
    # The KOH goes into the jar beside the second plant; both stand in sunlight for eight hours.
    1: (1.6, [move("BellJar", (0, at("BellJar")), (0.5, jar_lift), (1.1, jar_lift), (1.6, at("BellJar"))),
              move("KOH", (0, at("KOH")), (0.5, (at("KOH")[0], 0.3, at("KOH")[2])), (0.9, (IN_JAR[0], 0.3, IN_JAR[2])),
                   (1.1, IN_JAR))], []),
    # The jar comes off, the KOH with it, and both are set aside at the back of the bench, between the
    # plants: behind the first plant it looked from the front as if it now covered that one.
    2: (2.0, [move("BellJar", (0, at("BellJar")), (0.5, jar_lift), (1.5, (ASIDE[0], 0.5, ASIDE[2])), (2.0, ASIDE)),
              move("KOH", (0, IN_JAR), (0.5, (IN_JAR[0], 0.3, IN_JAR[2])), (1.5, (KOH_ASIDE[0], 0.3, KOH_ASIDE[2])),
                   (2.0, KOH_ASIDE))], [(2.0, "IncrementNumber")]),
    # A leaf picked from each plant into the petri dish (clips 3 and 4).
    **{3 + k: (1.5, [move(n, (0, at(n)), (0.6, (at(n)[0], 0.5, 0)), (1.5, in_dish[k])),
                     turn(n, (0, START[n][1]), (1.5, (0, 90, 0)))], [(1.5, "IncrementNumber")])
       for k, n in enumerate(("Leaves1", "Leaves2"))},
    # The dish with the leaves onto the tripod's gauze.
    5: (1.5, [move("PetriDish", (0, at("PetriDish")), (0.5, (at("PetriDish")[0], 0.3, at("PetriDish")[2])),
                   (1.1, (dish_up[0], 0.3, dish_up[2])), (1.5, dish_up))] +
        [move("Leaves%d" % (k + 1), (0, d), (0.5, (d[0], 0.312, d[2])), (1.1, (t[0], 0.312, t[2])), (1.5, t))
         for k, (d, t) in enumerate(zip(in_dish, on_tripod))],
        [(1.5, "IncrementNumber")]),
    # The burner slides under the tripod.
    6: (1.2, [move("Burner", (0, at("Burner")), (1.2, TRIPOD))], [(1.2, "IncrementNumber")]),
    7: (3.5,) + pour("Alcohol", over_dish, -70, "AlcoholPlay"),
    8: (3.5,) + pour("Water", over_dish, -70, None),
    # The dropper over the dish: iodine drops on the leaves.
    9: (2.6, [move("Dropper", (0, at("Dropper")), (0.6, (at("Dropper")[0], 0.3, at("Dropper")[2])),
                   (1.0, (dish_up[0], GAUZE + 0.08, dish_up[2])), (1.8, (dish_up[0], GAUZE + 0.08, dish_up[2])),
                   (2.2, (at("Dropper")[0], 0.3, at("Dropper")[2])), (2.6, at("Dropper"))),
              turn("Dropper", (0, START["Dropper"][1]), (0.6, (0, 0, 0)), (2.2, (0, 0, 0)), (2.6, START["Dropper"][1]))],
        [(1.2, "DropperPlay")]),
}
for k in (7, 8, 9):
    length, curves, events = CLIPS[k]
    CLIPS[k] = (length, curves, events + [(length, "IncrementNumber")])


def numbered(name, clips):
    """A set-up's animator: clip k, (length, curves, events), plays when "SeqNum" is k."""
    return Picked(name, SEQ, {k: {"name": "S%d" % k, "length": length, "curves": curves,
                                  "events": [{"time": t, "functionName": f} for t, f in events]}
                              for k, (length, curves, events) in clips.items()}, "S0", enabled=False)


setup_anim = numbered("CO2Setup", CLIPS)
plant1, plant2 = Plant("Pot1", POT1), Plant("Pot2", POT2)
items = [koh, plant1, plant2, petri, burner, alcohol, water, dropper, *leaves]


def Pointer(name, words, at, target, to, size=0.0088):
    """A 3D label the labels button shows and hides: its words above a line down to the part (the
    bench's in letters at least 12 px high at 1366 x 768)."""
    return pointers.pointer(name, words, at, to, size, 0.002, target=target, shown=False)


# The tripod's words on the bench in front of it (the dish, and its words, go up onto the gauze) and
# the dish's to its left, clear of the beaker's and the bottle's.
co2_labels = O("CO2Labels", [], [
    Pointer("BellJarPointer", "Bell jar", (POT2[0], 0.58, POT2[2]), bell_jar, (POT2[0], 0.46, POT2[2])),
    Pointer("TripodPointer", "Tripod and gauze", (TRIPOD[0] - 0.04, 0.0, TRIPOD[2] - 0.2), tripod,
            (TRIPOD[0] + 0.02, GAUZE, TRIPOD[2] - 0.06)),
    Pointer("PetriPointer", "Petri dish", (at("PetriDish")[0] - 0.12, 0.2, at("PetriDish")[2]), petri,
            (at("PetriDish")[0], 0.025, at("PetriDish")[2]))])
co2_setup = group("CO2Setup", (0.3, TOP, 0.25), [bell_jar, tripod] + items + [co2_labels], active=False)
labels_manager = pointers.labels_manager(label_btn, hidden=True)

# --- the chlorophyll set-up ----------------------------------------------------------------------

CL_TRIPOD = (0.1, 0, 0.1)
CL_ALCOHOL, CL_GREEN = [0.92, 0.95, 1, 0.5], [0.3, 0.75, 0.2, 0.75]
CL_START = {"ClPetriDish": ((-0.2, 0, -0.1), (0, 0, 0)), "ClLeaf": ((-0.5, 0.014, -0.05), (0, 0, 0))}
cl_dish_mesh = geometry.revolve([(0, 0), (0.085, 0), (0.087, 0.02), (0.082, 0.02), (0.08, 0.004), (0, 0.004)],
                                32).outward()
cl_liquid = prop("ClPetriLiquid", "cylinder", (0, 0.011, 0), (0.158, 0.006, 0.158), CL_ALCOHOL)
cl_glass = Flashing(shaped("ClPetriGlass", cl_dish_mesh, "petri-dish-wide", (0, 0.01, 0), (0.174, 0.01, 0.174),
                           apparatus.GLASS))
cl_petri = Clickable(group("ClPetriDish", CL_START["ClPetriDish"][0], [cl_glass, cl_liquid,
                                                                     Text3d("ClPetriLabel", "Alcohol", (0, 0.05, -0.09), 0.0085)]),
                     "PetriDish", (0.18, 0.008, 0.18), (0, 0.004, 0))
cl_beaker = apparatus.beaker("ClBeaker", (CL_TRIPOD[0], GAUZE, CL_TRIPOD[2]), height=0.15, radius=0.075, liquid=0.6)
Flashing(cl_beaker["children"][0])
Flashing(cl_beaker["children"][1])
Clickable(cl_beaker, "Beaker", (0.16, 0.15, 0.16), (0, 0.075, 0))
cl_beaker["children"] += [prop("ClBeakerLabelCard", "cube", (0, 0.1, -0.09), (0.145, 0.04, 0.002), [0.1, 0.14, 0.25, 1]),
                          Text3d("ClBeakerLabel", "Hot water", (0, 0.1, -0.092), 0.0085, color=[1, 1, 1, 1])]
cl_leaf = Clickable(Flashing(Leaf("ClLeaf", CL_START["ClLeaf"][0], size=1.4, colour=LEAF)), "leaves", (1, 1.5, 1))
cl_leaf["components"].append({"type": "MeshOutline", "enabled": False})
cl_leaf["children"] = [prop("ClLeafMargin", "sphere", (0, -0.1, 0), (1.15, 0.8, 1.2), [0.93, 0.95, 0.85, 1])]
cl_tile = apparatus.block("ClTile", (-0.5, 0.005, -0.05), (0.2, 0.01, 0.12), WHITE_SOLID)
# The flame grows from nothing when the beaker is heated: shown by its size, not by switching it on, so
# the set-up's list of active parts (whose poses come back as it is left) stays the same.
FLAME_SIZE = (0.03, 0.035, 0.03)
cl_flame = prop("ClFlame", "capsule", (CL_TRIPOD[0], 0.17, CL_TRIPOD[2]), (0.001, 0.001, 0.001), apparatus.FLAME)
cl_on_beaker = (CL_TRIPOD[0], GAUZE + 0.15, CL_TRIPOD[2])
cl_in_dish = (CL_TRIPOD[0], GAUZE + 0.164, CL_TRIPOD[2])
CL_CLIPS = {
    0: (0.1, [move("ClPetriDish", (0, CL_START["ClPetriDish"][0])), move("ClLeaf", (0, CL_START["ClLeaf"][0])),
              turn("ClLeaf", (0, (0, 0, 0))), scale("ClFlame", (0, (0.001, 0.001, 0.001)))], []),
    # The dish of alcohol onto the beaker of hot water.
    1: (1.5, [move("ClPetriDish", (0, CL_START["ClPetriDish"][0]), (0.5, (-0.2, 0.45, -0.1)),
                   (1.1, (cl_on_beaker[0], 0.45, cl_on_beaker[2])), (1.5, cl_on_beaker))], [(1.5, "IncrementNumber")]),
    # The leaf into the alcohol, the burner lit under the water.
    2: (1.5, [move("ClLeaf", (0, CL_START["ClLeaf"][0]), (0.5, (-0.5, 0.5, -0.05)),
                   (1.1, (cl_in_dish[0], 0.5, cl_in_dish[2])), (1.5, cl_in_dish)),
              turn("ClLeaf", (0, (0, 0, 0)), (1.5, (0, 40, 0))),
              scale("ClFlame", (0, (0.001, 0.001, 0.001)), (0.5, FLAME_SIZE))],
        [(1.5, "IncrementNumber")]),
    # The leaf back onto the white tile.
    3: (1.5, [move("ClLeaf", (0, cl_in_dish), (0.5, (cl_in_dish[0], 0.5, cl_in_dish[2])), (1.1, (-0.5, 0.5, -0.05)),
                   (1.5, CL_START["ClLeaf"][0])), turn("ClLeaf", (0, (0, 40, 0)), (1.5, (0, 0, 0)))], []),
}
cl_anim = numbered("ChlorophyllSetup", CL_CLIPS)
chlorophyll_setup = group("ChlorophyllSetup", (0.25, TOP, 0.25), [
    apparatus.tripod("ClTripod", CL_TRIPOD, height=0.2, radius=0.09),
    apparatus.burner("ClBurner", CL_TRIPOD, height=0.16), cl_flame, cl_beaker, cl_petri, cl_tile, cl_leaf],
    active=False)

# --- the room, the shelf and the clock that slides along it ---------------------------------------

timer_text = Text3d("TimerText", "00:00:00", (0, 0.08, -0.032), 0.016, color=[0.4, 1, 0.45, 1])
clock = group("Window", (-4, 0, 0), [apparatus.block("ClockBody", (0, 0.08, 0), (0.42, 0.16, 0.06), apparatus.DARK),
                                     timer_text, Text3d("ClockCaption", "Time passed", (0, 0.19, -0.01), 0.0105)])
rail = group("ClockRail", (7.2, 1.3, 1.27), [clock])  # in at -7 and -8, clear of the app's Back
shelf = apparatus.block("Shelf", (0.5, 1.28, 1.275), (5, 0.04, 0.15), apparatus.WOOD)
room = apparatus.lab_room("Room", 0.4, (3.6, 1.4), (3.3, 1.1), wall_z=1.4)
# The room stands 0.6 m low, so that the camera's front view lies inside the drag pan's box.
DROP = -0.6
lab = O("Lab", [], [room, shelf, rail, co2_setup, chlorophyll_setup], pos=(0, DROP, 0))

# --- the close-up of the two leaves ------------------------------------------------------------------

co2_leaf = O("CO2Leaf", pos=(0, DROP, 0), kids=[
    prop("LeafViewBoard", "cube", (0, 0.92, 0.55), (1.3, 0.7, 0.02), [0.93, 0.94, 0.9, 1]),
    prop("LeafInAir", "sphere", (-0.3, 0.95, 0.5), (0.42, 0.2, 0.03), [0.12, 0.1, 0.25, 1], rot=(0, 0, 10)),
    prop("LeafWithKOH", "sphere", (0.3, 0.95, 0.5), (0.42, 0.2, 0.03), [0.78, 0.68, 0.35, 1], rot=(0, 0, -10)),
    Text3d("LeafInAirLabel", "Kept in air:\nblue-black, starch made", (-0.3, 0.72, 0.49), 0.0105),
    Text3d("LeafWithKOHLabel", "Kept with KOH:\nbrown, no starch", (0.3, 0.72, 0.49), 0.0105),
    air_midrib := prop("LeafInAirMidrib", "cube", (-0.3, 0.95, 0.48), (0.38, 0.008, 0.004), [0.3, 0.25, 0.4, 1],
                       rot=(0, 0, 10)),
    Pointer("MidribPointer", "Midrib", (-0.55, 1.17, 0.47), air_midrib, (-0.45, 0.93, 0.47), 0.0105),
    prop("LeafWithKOHMidrib", "cube", (0.3, 0.95, 0.48), (0.38, 0.008, 0.004), [0.6, 0.5, 0.25, 1], rot=(0, 0, -10)),
    prop("LeafBoardFoot", "cube", (0, 0.55, 0.6), (1.0, 0.04, 0.2), [0.45, 0.33, 0.22, 1])], active=False)

cl_leaf_view = O("ChlorophyllLeaf", pos=(0, DROP, 0), kids=[
    prop("ClLeafViewBoard", "cube", (0, 0.92, 0.55), (1.3, 0.7, 0.02), [0.93, 0.94, 0.9, 1]),
    cl_edge := prop("ClLeafIodine", "sphere", (0, 0.97, 0.5), (0.6, 0.3, 0.03), [0.85, 0.72, 0.4, 1]),
    Pointer("ClEdgePointer", "Leaf edge", (0.45, 1.17, 0.47), cl_edge, (0.27, 0.99, 0.47), 0.0105),
    prop("ClLeafStarch", "sphere", (0, 0.97, 0.49), (0.42, 0.18, 0.03), [0.12, 0.1, 0.25, 1]),
    prop("ClLeafMidribView", "cube", (0, 0.97, 0.47), (0.5, 0.008, 0.004), [0.3, 0.25, 0.4, 1]),
    Text3d("ClLeafStarchLabel", "Green before: blue-black, starch made", (0, 0.76, 0.49), 0.0105),
    Text3d("ClLeafMarginLabel", "White edge before: brown, no starch", (0, 1.2, 0.49), 0.0105),
    prop("ClLeafBoardFoot", "cube", (0, 0.55, 0.6), (1.0, 0.04, 0.2), [0.45, 0.33, 0.22, 1])], active=False)

# --- the screen ------------------------------------------------------------------------------------

heading = ui.text_at("Heading", "Nutrition in Plants", ((0, -24), (900, 60), ui.T, ui.T), size=40)
parent_btn = Btn("AutotrophicButton", "Autotrophic Nutrition", ((30, -150), (330, 60), ui.TL, ui.TL))
child_btns = [Btn(name, caption, ((60, -222 - 62 * k), (300, 54), ui.TL, ui.TL), size=22, active=False)
              for k, (name, caption) in enumerate((("WaterButton", "Water"), ("LightButton", "Light"),
                                                   ("CO2Button", "Carbon Dioxide"), ("ChlorophyllButton", "Chlorophyll")))]
hetero_btn = Btn("HeterotrophicButton", "Heterotrophic Nutrition", ((30, -490), (330, 60), ui.TL, ui.TL))
sapro_btn = Btn("SaprotrophicButton", "Saprotrophic Nutrition", ((30, -562), (330, 60), ui.TL, ui.TL))
back_btn = Btn("PreviousScreenButton", "Previous Screen", ((30, 30), (230, 56), ui.BL, ui.BL), active=False)
reset_btn = Btn("ResetButton", "Reset", ((280, 30), (150, 56), ui.BL, ui.BL), color=ui.RESET_RED)

CO2_TEXTS = ["The potassium hydroxide (KOH) in the jar takes up its carbon dioxide. Both plants stand in sunlight "
             "for eight hours.",
             "The leaves are boiled in alcohol: their green chlorophyll comes out into the alcohol.",
             "Iodine turns blue-black where there is starch. Click a leaf to look at them closely."]
# The set-ups' captions at the top right, beside the clock on the shelf that they talk of (over the
# middle they covered it, and the bell jar as it is lifted).
CAPTION_AT = ((-30, -96), (720, 150), ui.TR, ui.TR)
co2_texts = [ui.text_at("CO2Text%d" % k, t, ((0, 0), (680, 140), ui.C, ui.C), active=False)
             for k, t in enumerate(CO2_TEXTS)]
co2_label_panel = ui.panel("CO2LabelPanel", co2_texts, where=CAPTION_AT, active=False)
pop_up = ui.notice("AlcoholPopUp", "Take care: alcohol catches fire easily. Heat it gently and keep the flame small.",
                   ((0, 150), (760, 90), ui.C, ui.C), size=24, color=ui.YELLOW, active=False)
cl_label_panel = ui.notice("ClLabelPanel", "The leaf is kept in alcohol over hot water: the alcohol takes out its green "
                           "chlorophyll. Eight hours pass on the clock.", CAPTION_AT, size=24,
                           active=False)
cl_leaf_panel = ui.notice("ClLeafPanel", "After iodine, only the parts of the leaf that were green turned blue-black: "
                          "starch is made only where there is chlorophyll. Drag to turn round the leaf.",
                          ((0, 110), (1000, 100), ui.B, ui.B), size=24, active=False)
co2_leaf_panel = ui.notice("CO2LeafPanel", "Only the leaf that had carbon dioxide made starch: plants need carbon "
                           "dioxide for photosynthesis. Drag to turn round the leaves.",
                           ((0, 110), (1000, 100), ui.B, ui.B), size=24, active=False)
GUIDANCE = ["Water: press Play to watch how a plant takes in water.",
            "Light: press Play to watch what a leaf does with sunlight; the captions tell each step.",
            "Carbon dioxide: click the potassium hydroxide (KOH), then whatever flashes next.",
            "Chlorophyll: click the petri dish of alcohol, then the beaker, then the leaf when it flashes.",
            "Heterotrophic: press Play to watch how the pitcher plant catches its food.",
            "Saprotrophs such as mushrooms and moulds feed on dead and decaying matter: they give out juices that "
            "digest it outside their body and take in what dissolves."]
guidance_panels = []
for k, said in enumerate(GUIDANCE):
    close = Btn("GuidanceClose%d" % k, "OK", ((-12, 0), (90, 50), ui.RIGHT, ui.RIGHT), size=22)
    panel = ui.panel("GuidancePanel%d" % k, [ui.text_at("GuidanceText%d" % k, said, ((-50, 0), (860, 100), ui.C, ui.C),
                                                        size=22), close],
                     where=((0, 110), (1000, 110), ui.B, ui.B), active=False)
    guidance_panels.append(panel)
# --- the video screens ------------------------------------------------------------------------------

LIGHT_CAPTIONS = ["Green leaves hold chlorophyll, which traps the energy of sunlight.",
                  "With that energy the leaf makes glucose from carbon dioxide and water.",
                  "Oxygen is given out; some glucose is stored as starch.",
                  "Without light, no food is made: light is needed for photosynthesis."]
PITCHER_CAPTIONS = ["The pitcher plant grows in soil poor in nitrogen.",
                    "Its leaf is shaped into a pitcher with a lid.",
                    "Nectar and bright colours at the rim attract insects.",
                    "The rim is slippery: an insect that lands slips inside.",
                    "Downward hairs keep it from climbing out.",
                    "Juices at the bottom digest the insect.",
                    "The plant takes in the nitrogen it needs: it is an insectivorous plant."]
VIDEO_WHERE = ((0, 70), (960, 540), ui.C, ui.C)


def VideoScreen(name, captions=()):
    """A video screen: the video on its surface, the start image the video panel shows when the screen
    comes back, the start picture with its Play, the play and pause buttons, and the caption panel
    over the video's foot (`captions`, the first shown while the screen waits when there are 7)."""
    # The start image only covers the last video's frame: the start picture, flashing see-through
    # over it, carries the words (words of its own showed through and ran into them).
    start_image = ui.panel(name + "StartImage", [], ui.NAVY, False, ((0, 0), (960, 540), ui.C, ui.C))
    surface = ui.group(name + "Video", [start_image], VIDEO_WHERE, comps=[
        {"type": "RawImage", "color": [1, 1, 1, 1]}, {"type": "VideoPlayer", "source": "Url", "playOnAwake": False}])
    box_img = Btn(name + "StartPicture", "Start the video", ((0, 70), (960, 540), ui.C, ui.C), size=32,
                  color=[0.16, 0.3, 0.2, 1])
    # It flashes while it waits to be clicked (light green to its own colour and back).
    box_img["components"].append(ns.comp("HighlightScriptIMG", redCol=40, greenCol=120, blueCol=80))
    play = Btn(name + "PlayButton", "Play", ((-120, -262), (200, 56), ui.C, ui.C))
    pause = Btn(name + "PauseButton", "Pause", ((120, -262), (200, 56), ui.C, ui.C))
    texts = [ui.text_at("%sCaption%d" % (name, k), c, ((0, 0), (880, 70), ui.C, ui.C), color=ui.WHITE)
             for k, c in enumerate(captions)]
    kids = [surface, box_img, play, pause]
    panel = None
    if captions:
        panel = ui.panel(name + "CaptionPanel", texts, ui.NAVY, where=((0, -150), (920, 84), ui.C, ui.C))
        panel["components"][0]["color"] = [0.13, 0.19, 0.3, 1]  # opaque when shown: white words on it read
        kids.append(panel)
    screen = ui.group(name + "Screen", kids, active=False)
    return screen, surface, start_image, box_img, play, pause, panel, texts


VIDEOS = (("Water", "PlantWater", ()), ("Light", "PlantLight", LIGHT_CAPTIONS),
          ("Hetero", "PitcherPlant", PITCHER_CAPTIONS))
video_screens = {key: VideoScreen(key, captions) for key, _, captions in VIDEOS}
start_images = {k: v[2] for k, v in video_screens.items()}
for key, video, _ in VIDEOS:
    screen, surface, start_image, box_img, play, pause, panel, texts = video_screens[key]
    surface["components"].append(ns.comp("videoScript", videoName=video, playOnAwake=False,
                                         startImageWater=R(start_images["Water"]),
                                         startImageLight=R(start_images["Light"]),
                                         startImageHetrortopic=R(start_images["Hetero"])))
    screen["components"].append(ns.comp("VideoPlayerScript", mediaPlayer=R(surface, "VideoPlayer"),
                                         boxIMG=R(box_img), playBtn=R(play, "Button"), pauseBtn=R(pause, "Button"),
                                         container=R(surface)))
    bind(pause, call(screen, NS + "VideoPlayerScript", "PausePlay"))
    if key == "Water":
        for b in (box_img, play):
            bind(b, call(screen, NS + "VideoPlayerScript", "BoxClick"), set_active(start_images["Water"], False))
    else:
        kind = "LightSceneScript" if key == "Light" else "PitcherPlantScript"
        waits = [0.5, 3, 1, 3, 1, 3, 1] if key == "Light" else [0.5, 2.5, 0.6, 2.5, 0.6, 2.5, 0.6, 2.5, 0.6, 2.5, 0.6, 2.5]
        screen["components"].append(ns.comp(kind, textPanel=R(panel, "Image"), dayTexts=refs(texts, "Text"),
                                            seconds=waits))
        for b in (box_img, play):
            bind(b, call(screen, NS + kind, "JugClick"))

autotrophic_screen = ui.group("AutotrophicScreen", [video_screens["Water"][0], video_screens["Light"][0],
                                                    ui.group("CO2Screen", active=False),
                                                    ui.group("ChlorophyllScreen", active=False)], active=False)
autotroph_objs = autotrophic_screen["children"]
hetero_screen = ui.group("HeterotrophicScreen", [video_screens["Hetero"][0]], active=False)
video_screens["Hetero"][0]["active"] = True  # shown with its nutrition screen
sapro_screen = ui.group("SaprotrophicScreen", active=False)
camera_buttons, view_of, zoom, zoom_panel = views.view_column(Btn)
camera_buttons["active"] = False
# The zoom's caption on a panel of its own: it stands over the shelf at the back of the room.
ui.paint(zoom_panel["children"][0], ui.PANEL)
screen = ui.canvas("UICanvas", [heading, autotrophic_screen, hetero_screen, sapro_screen, parent_btn] + child_btns +
                   [hetero_btn, sapro_btn, co2_label_panel, cl_label_panel, pop_up, co2_leaf_panel, cl_leaf_panel] + guidance_panels +
                   [camera_buttons, zoom_panel, back_btn, reset_btn, label_btn])

# --- the camera and the managers -------------------------------------------------------------------

# The front view looks across the bench from a little farther and less steeply than it might, so
# that the bell jar lifted clear of its plant stays inside the window's top.
FRONT = ((0, 1.58 + DROP, -1.6), (15, 0, 0))
places = {"Front": FRONT, "Left": ((-1.6, 1.4 + DROP, 0.3), (20, 90, 0)), "Right": ((1.6, 1.4 + DROP, 0.3), (20, -90, 0)),
          "Top": ((0, 2.6 + DROP, 0.3), (88, 0, 0))}
target = O("Target", pos=(0, 0.95 + DROP, 0.35))
poses_ = views.poses(places)
cam = views.main(*FRONT, fov=50, outline=True, comps=[
    ns.comp("MouseMovement", target=R(target, "Transform"), cameraZoomInOutSlider=R(zoom, "Slider")),
    ns.comp("CamMove")])
# The outline round the chlorophyll leaf, when it is to be clicked, pulses.
cam["components"].append(ns.comp("FlashOutline", outlineEffectScript=R(cam, "OutlineEffect"), minIntensity=0.2))
switch = ns.add(views.switch(O("CameraSwitch"), NS, poses_, view_of, cam), "MouseCursor")
# The zoom slider's value is the field of view.
zoom["components"][0].update(onValueChanged=[call(cam, NS + "MouseMovement", "SliderValueCameraChanged")], value=50)
managers = O("Managers", [
    ns.comp("BackScript"),
    ns.comp("ButtonsScript", autotroph_objs=refs(autotroph_objs),
            parent_screen_objs=[R(autotrophic_screen), R(hetero_screen), R(sapro_screen)], parent_btn=R(parent_btn),
            child_btns=refs(child_btns), lab=R(lab), CO2_Setup=R(co2_setup), CO2_leaf=R(co2_leaf),
            chlorophyllSetup=R(chlorophyll_setup), chlorophyll_leaf=R(cl_leaf_view), cl_leaf_panel=R(cl_leaf_panel),
            CL_Label_panel=R(cl_label_panel),
            co2_leaf_panel=R(co2_leaf_panel), cameraViewBtns=R(camera_buttons), labelBtn=R(label_btn),
            labelsManager=R(labels_manager, "LabelsManager"),
            co2_label_panel=R(co2_label_panel), co2_texts=refs(co2_texts), headingUseCase=R(heading),
            window=R(clock), mouseMovement=R(cam, NS + "MouseMovement"), cameraSwitch=R(switch, NS + "CameraSwitch"),
            slider=R(zoom, "Slider"), sliderObj=R(zoom_panel), guidancePanels=refs(guidance_panels),
            init_SliderValue=50, backButton=R(back_btn),
            pause_waterBtn=R(video_screens["Water"][5], "Button"), pause_lightBtn=R(video_screens["Light"][5], "Button"),
            pause_heteroBtn=R(video_screens["Hetero"][5], "Button")),
    ns.comp("TimmerCoutDown", timerText=R(timer_text, "TextMesh")),
    ns.comp("UIManager", tabularButtons=refs([parent_btn, hetero_btn, sapro_btn] + child_btns, "Button"))])
co2_setup["components"] += [setup_anim, ns.comp(
    "CO2_obj_Click", anim=R(co2_setup, "Animator"), sceneItems=refs(items),
    burnerSwitch=R(burner_switch), burnerFlame=R(flame, "ParticleSystem"), steam=R(steam, "ParticleSystem"),
    alcohol=R(alcohol["children"][-1], "ParticleSystem"), dropperParticle=R(dropper["children"][2], "ParticleSystem"),
    petriLiquid=R(petri_liquid, "MeshRenderer"), popUp=R(pop_up))]

chlorophyll_setup["components"] += [cl_anim, ns.comp(
    "Chlorophyll_Object_Click", anim=R(chlorophyll_setup, "Animator"), beaker=R(cl_beaker), petriDish=R(cl_petri),
    leaf=R(cl_leaf), beakerRenderer=R(cl_beaker["children"][1], "MeshRenderer"),
    petriRenderer=R(cl_glass, "MeshRenderer"), leafRenderer=R(cl_leaf, "MeshRenderer"),
    petriDishLiquid=R(cl_liquid, "MeshRenderer"), startColor=CL_ALCOHOL, endColor=CL_GREEN, time=5),
    ns.comp("AnimationResetScript")]

# --- the guided demonstration ----------------------------------------------------------------------

# Each card: what its Next does now (the words say it), and the demonstration's calls that do it.
DEMO = [("Welcome", "This demonstration shows the carbon dioxide experiment. Next opens its bench.",
         [("ButtonsScript", "CO2_Screen")]),
        ("KOH", "Next: potassium hydroxide goes into the bell jar; both plants stand eight hours in sunlight.",
         [("Demo", "PlayAnimtion", 1), ("Demo", "WindowFunc", True)]),
        ("JarOff", "Next: eight hours later the jar and the KOH are taken away.",
         [("Demo", "PlayAnimtion", 2), ("Demo", "WindowFunc", False)]),
        ("Leaves", "Next: a leaf is picked from each plant into the petri dish.", [("Demo", "PlayLeafAnim")]),
        ("Dish", "Next: the dish goes onto the tripod's gauze.", [("Demo", "PlayAnimtion", 5)]),
        ("Burner", "Next: the burner goes under the tripod.", [("Demo", "PlayAnimtion", 6)]),
        ("Alcohol", "Next: alcohol is poured onto the leaves and heated; it takes out their green.",
         [("Demo", "PlayAnimtion", 7)]),
        ("Water", "Next: the leaves are washed with water.", [("Demo", "PlayAnimtion", 8)]),
        ("Iodine", "Next: iodine goes on the leaves; only the leaf kept in air turns blue-black.",
         [("Demo", "PlayAnimtion", 9)]),
        ("End", "Finish takes you back to the bench. Exit demonstration starts the lab afresh.", [("Demo", "MainBack")])]
DEMO_CARD = tour.card_place((0.5, 0), (-500, 100), (500, 230), hand=False)
demo_displayer = tour.displayer("DemoCard", ((0, 100), (1000, 130), ui.B, ui.B), ((0, -14), (960, 70), ui.T, ui.T),
                                ((0, 12), (160, 50), ui.B, ui.B), size=24)
demo_start = Btn("DemonstrationButton", "Demonstration", ((-30, -20), (240, 56), ui.TR, ui.TR))
demo_leave = Btn("ExitDemonstrationButton", "Exit demonstration", ((-30, -20), (300, 56), ui.TR, ui.TR),
                 color=ui.RESET_RED, active=False)
demo_holder = O("Demonstration")
demo_cards = [tour.instruction(words, DEMO_CARD, name=name, nexts=[
    call(managers if kind == "ButtonsScript" else demo_holder,
         NS + ("ButtonsScript" if kind == "ButtonsScript" else "Instruction_Functionality_Script"), *rest)
    for kind, *rest in steps]) for name, words, steps in DEMO]
demo_manager = tour.started("InstructionsManager", demo_displayer, demo_start, demo_leave, demo_cards,
                            before=[call(demo_holder, NS + "Instruction_Functionality_Script", "InstructionStarted")])

# The buttons: the menu, each screen button also bringing the previous-screen button back.
bind(parent_btn, *[set_active(b, True) for b in child_btns])
for b, screen_call in zip(child_btns + [hetero_btn, sapro_btn], ("Water_Screen", "Light_Screen", "CO2_Screen",
                                                                  "Chlorophyll_Screen", "Heterotroph_Screen",
                                                                  "Saprotroph_Screen")):
    bind(b, call(managers, NS + "ButtonsScript", screen_call), set_active(back_btn, True))
bind_each((back_btn, reset_btn), managers, NS + "BackScript", ("BackFunc", "ResetFunc"))
for p in guidance_panels:
    bind(p["children"][1], call(managers, NS + "ButtonsScript", "GuidanceFalse"))

screen["children"] += [demo_displayer, demo_start, demo_leave]
demo_holder["components"].append(ns.comp(
    "Instruction_Functionality_Script", parentBtns=refs((parent_btn, hetero_btn, sapro_btn), "Button"),
    childBtns=refs(child_btns, "Button"), camBtns=refs(view_of.values(), "Button"),
    resetbtn=R(reset_btn, "Button"), backbtn=R(back_btn, "Button"),
    pauseBtn=R(video_screens["Water"][5], "Button"), pauseBtn1=R(video_screens["Light"][5], "Button"),
    pauseBtn2=R(video_screens["Hetero"][5], "Button"),
    allColliders=refs(items + [cl_petri, cl_beaker, cl_leaf], "BoxCollider"),
    co2Anim=R(co2_setup, "Animator"), cl_Anim=R(chlorophyll_setup, "Animator"),
    cl_highlight=[R(cl_glass, NS + "HighlightScript"), R(cl_beaker["children"][0], NS + "HighlightScript")],
    cl_script=R(chlorophyll_setup, NS + "Chlorophyll_Object_Click"), lightpanel=R(guidance_panels[1])))

scene = {"objects": [cam, target, *poses_.values(), switch, views.sun(), lab, co2_leaf, cl_leaf_view, screen, managers, labels_manager, demo_holder, demo_manager,
                     screens.event_system()]}
write_json(out_path(__file__, "Nutrients_In_Plants.json"), scene)
