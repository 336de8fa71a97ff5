#!/usr/bin/env python3
"""Writes MO2.json: the algae, protozoa and fungi browser. A lab bench with a microscope and a poster;
the group bar at the top left (Algae, Protozoa, Fungi, each opening Concept, Useful, Harmful), the
organism pages of the open topic at the bottom, the title at the top, the camera views, the zoom slider
and the guided tour on the right, reset at the bottom left. Each organism page is a small scene of its
own far from the bench (a pond, a termite mound, a loaf of bread, ...), where the camera jumps; its
close-up (a group of cells on a dark disc, one cell with its labels) floats above it.
"""
import math

from scenes import apparatus, browser, camera as camera_views, geometry as g, labels, out_path, ui, write_json
from scenes import meshes as M
from scenes.animators import Anim, St
from scenes.core import O, R, bind, call
from scenes.namespace import Namespace
from scenes.microbes import group_of, organism
from scenes.curves import move, scale, show, turn

from tour_table import NEXT_PANELS, PANEL_TEXTS, STEPS

NS = "MO2."
BRIDGE_T = NS + "MO2UIStateBridge"
TITLE = browser.TITLE
BACK_DARK = [0.05, 0.06, 0.1, 1]
WATER = [0.25, 0.5, 0.75, 0.85]
POND = [0.25, 0.45, 0.35, 0.9]
SOIL = [0.42, 0.3, 0.18, 1]
GRASS = [0.35, 0.6, 0.25, 1]
BARK = [0.45, 0.3, 0.18, 1]
SKIN = [0.9, 0.72, 0.6, 1]
FRONT = ((0, 1.25, -1.6), (25, 0, 0))
UP = 12  # the close-ups float this high above their page
DISC, CLOSE_LIFT = 10.0, 0.5  # the close-up's dark disc across, and how far above its middle the camera looks
# The posters hang on the back wall (its face at z 0.975), not in the air before it.
POSTER_Z = 0.965


comp = Namespace(NS).comp
label = labels.ink


def outline():
    return {"type": NS + "Outline", "enabled": False}


def clickable(kind, name, obj_name, kids, size, center=(0, 0, 0), pos=(0, 0, 0), active=True, **fields):
    """An object a step awaits: its clickable, its collider round its shape and its outline."""
    o = O(name, [comp(kind, objectName=obj_name, **fields), {"type": "BoxCollider", "size": list(size),
                                                              "center": list(center)}, outline()],
          list(kids), pos=pos, active=active)
    o["components"][0]["outlineObj"] = R(o, NS + "Outline")
    return o


# ----- the page scenes ---------------------------------------------------------------------------------

def scenery(name, kind):
    """What a page shows before its close-up: the place where the organism lives."""
    if kind == "pond":
        return [apparatus.prop(name + "Bank", "cylinder", (0, 0.02, 0), (2.6, 0.04, 2.0), GRASS),
                apparatus.prop(name + "Water", "cylinder", (0, 0.05, 0), (1.8, 0.02, 1.3), POND)] + [
            apparatus.rod("%sReed%d" % (name, k), (-0.9 + 0.25 * k, 0.05, 0.55), (-0.92 + 0.25 * k, 0.5, 0.6), 0.015,
                          [0.3, 0.5, 0.2, 1]) for k in range(5)] + [
            apparatus.prop("%sLily%d" % (name, k), "cylinder", (0.5 - 0.35 * k, 0.062, -0.3 + 0.2 * (k % 2)),
                           (0.16, 0.005, 0.16), [0.2, 0.55, 0.25, 1]) for k in range(3)] + [
            apparatus.prop(name + "Stone", "sphere", (1.05, 0.06, -0.2), (0.25, 0.12, 0.2), [0.55, 0.52, 0.5, 1])]
    if kind == "soil":
        return [apparatus.prop(name + "Ground", "cube", (0, 0.05, 0), (2.4, 0.1, 1.8), SOIL)] + [
            apparatus.prop("%sStone%d" % (name, k), "sphere", (-0.8 + 0.4 * k, 0.12, 0.3 - 0.15 * (k % 2)),
                           (0.12, 0.07, 0.1), [0.55, 0.52, 0.5, 1]) for k in range(5)]
    if kind == "sea":
        return [apparatus.prop(name + "Sand", "cube", (0, 0.02, 0.6), (3, 0.04, 1.2), [0.9, 0.82, 0.6, 1]),
                apparatus.prop(name + "SeaWater", "cube", (0, 0.05, -0.4), (3, 0.06, 1.2), WATER)]
    if kind == "crossroads":  # where two paths part, one to the sea and one to the wood: neither place itself
        return [apparatus.prop(name + "Meadow", "cube", (0, 0.02, 0), (3, 0.04, 2), GRASS)] + [
            apparatus.prop("%sPath%d" % (name, k), "cube", (0.55 * side, 0.045, 0.35), (0.35, 0.01, 1.3),
                           [0.78, 0.7, 0.52, 1], (0, 25 * side, 0)) for k, side in enumerate((-1, 1))]
    if kind == "wood":
        return [apparatus.prop(name + "Floor", "cube", (0, 0.02, 0), (3, 0.04, 2), [0.35, 0.3, 0.18, 1]),
                apparatus.rod(name + "Log", (-0.8, 0.15, 0.1), (0.8, 0.15, -0.1), 0.15, BARK)]
    if kind == "table":  # a bench standing on the floor, its top at the page's ground
        return [apparatus.table(name + "Bench", 0, (1.6, 0.8, 1.0)),
                apparatus.prop(name + "Floor", "cube", (0, -0.81, 0), (3, 0.02, 2.4), [0.6, 0.6, 0.62, 1])]
    return []


# page: code, button caption, topic key, clickable kind, scenery, the objects to click (name, label,
# look), the organism (shape, colour, size), its labels, and for a two-level page the close-up's
# clickable group
PAGES = [
    dict(code="aCC", name="Chlamydomonas", topic="AConcept", click="ClickableObjectAC", scene="crossroads",
         first="FirstACC", second="SecondACC", shape="flagellate", color=[0.3, 0.7, 0.3, 1],
         tags=["Flagella", "Chloroplast", "Eyespot"], setters=[("Sea", "sea"), ("Wood", "wood")]),
    dict(code="aCS", name="Spirogyra", topic="AConcept", click="ClickableObjectAC", scene="pond", first="FirstACS",
         second="SecondACS", shape="filament", color=[0.4, 0.75, 0.35, 1], tags=["Spiral chloroplast", "Cell wall"],
         look=("mat", [0.3, 0.65, 0.25, 1])),
    dict(code="pCE", name="Euglena", topic="PConcept", click="ClickableObjectPC", scene="pond", first="FirstPC",
         second="SecondPC", shape="euglena", color=[0.35, 0.7, 0.35, 1], tags=["Flagellum", "Eyespot", "Nucleus"]),
    dict(code="pCA", name="Amoeba", topic="PConcept", click="ClickableObjectPC", scene="pond", first="FirstPC",
         second="SecondPC", shape="amoeba", color=[0.75, 0.75, 0.85, 1], tags=["Pseudopodia", "Nucleus"]),
    dict(code="pCP", name="Paramecium", topic="PConcept", click="ClickableObjectPC", scene="pond", first="FirstPC",
         second="SecondPC", shape="slipper", color=[0.8, 0.65, 0.5, 1], tags=["Cilia", "Oral groove", "Nucleus"]),
    dict(code="pUS", name="Soil Protozoa", topic="PUseful", click="ClickableObjectPU", scene="soil", first="FirstPU",
         shape="amoeba", color=[0.7, 0.6, 0.45, 1], tags=["They break down dead matter"], look=("heap", SOIL)),
    dict(code="pUW", name="Blue Whale Meal", topic="PUseful", click=None, scene="sea", shape="flagellate",
         color=[0.5, 0.7, 0.4, 1], tags=["Protozoa feed the krill", "The krill feed the whale"], whale=True),
    dict(code="pUT", name="Termite", topic="PUseful", click="ClickableObjectPU", scene="soil", first="FirstPU",
         second="SecondPU", shape="flagellate", color=[0.85, 0.7, 0.45, 1],
         tags=["Protozoa in the termite's gut", "They digest wood"], look=("mound", [0.6, 0.45, 0.28, 1])),
    dict(code="pHE", name="Entamoeba Hystolytica", topic="PHarmful", click="ClickableObjectPH", scene="table",
         first="FirstPH", shape="amoeba", color=[0.8, 0.5, 0.5, 1], tags=["Amoebic dysentery from dirty food"],
         look=("apple", [0.78, 0.12, 0.1, 1])),
    dict(code="pHP", name="Plasmodium Falciparum", topic="PHarmful", click="ClickableObjectPH", scene="pond",
         first="FirstPH", shape="amoeba", color=[0.85, 0.3, 0.3, 1], tags=["Malaria, spread by the mosquito"],
         look=("mosquito", [0.2, 0.2, 0.22, 1])),
    dict(code="pHT", name="Trypanosoma", topic="PHarmful", click=None, scene="table", shape="flagellate",
         color=[0.6, 0.4, 0.7, 1], tags=["Sleeping sickness, spread by the tsetse fly"],
         setters=[("Cow", "cow"), ("Man", "man")]),
    dict(code="fCB", name="Bread Mould", topic="FConcept", click="ClickableObjectFC", scene="table", first="FirstFCB",
         second="SecondFCB", shape="threads", color=[0.85, 0.85, 0.85, 1], tags=["Hyphae", "Spores"],
         look=("bread", [0.85, 0.62, 0.32, 1])),
    dict(code="fCP", name="Penicillium", topic="FConcept", click="ClickableObjectFC", scene="table", first="FirstFCP",
         shape="threads", color=[0.3, 0.6, 0.45, 1], tags=["Penicillium: a blue-green mould"],
         look=("orange", [0.95, 0.55, 0.1, 1])),
    dict(code="fCA", name="Aspergillus", topic="FConcept", click="ClickableObjectFC", scene="table", first="FirstFCA",
         shape="threads", color=[0.25, 0.3, 0.2, 1], tags=["Aspergillus: a black mould"],
         look=("peanut", [0.8, 0.65, 0.4, 1])),
    dict(code="fUE", name="Edibles", topic="FUseful", click="ClickableObjectFU", scene="wood", first="FirstFUE",
         shape="mushroom", color=[0.95, 0.92, 0.85, 1], tags=["Button mushroom, morel and truffle are food"],
         look=("mushrooms", [0.95, 0.92, 0.85, 1])),
    dict(code="fUS", name="Saccharomyces", topic="FUseful", click="ClickableObjectFU", scene="table", first="FirstFUS",
         shape="yeast", color=[0.95, 0.85, 0.6, 1], tags=["Yeast makes the dough rise"], fus=True,
         look=("dough", [0.96, 0.9, 0.75, 1])),
    dict(code="fUA", name="Antibiotics", topic="FUseful", click="ClickableObjectFU", scene="table", first="FirstFUA",
         shape="threads", color=[0.3, 0.6, 0.5, 1], tags=["Penicillin stops bacteria growing"],
         look=("dish", [0.9, 0.92, 0.95, 0.6])),
    dict(code="fHP", name="Poisonous Mushroom", topic="FHarmful", click="ClickableObjectFH", scene="wood",
         first="FirstFHP", shape="mushroom", color=[0.85, 0.12, 0.1, 1], tags=["Do not eat wild mushrooms"],
         look=("toadstool", [0.85, 0.12, 0.1, 1])),
    dict(code="fHF", name="Diseases", topic="FHarmful", click="ClickableObjectFH", scene="", first="FirstFHF",
         shape="threads", color=[0.8, 0.75, 0.6, 1], tags=["Athlete's foot and ringworm are fungi"],
         look=("limbs", SKIN), at_lab=True),
]

# The parts of a one-cell close-up (its organism at size ONE) that a label may point to: the part's
# point in the organism's own units, as microbes.organism builds it.
ONE = 2.6
CELL_PARTS = {"Nucleus": (0.1, 0.05, -0.42), "Flagellum": (-0.8, 0.3, -0.05), "Flagella": (-0.8, 0.3, -0.05),
              "Eyespot": (-0.3, 0.12, -0.34)}
HAS_PART = {"Flagellum": ("flagellate", "euglena"), "Flagella": ("flagellate", "euglena"), "Eyespot": ("euglena",),
            "Nucleus": ("flagellate", "euglena", "amoeba", "slipper")}

# Chlamydomonas is more than the plain green flagellate: a cup-shaped chloroplast fills its rear and
# a red-orange eyespot sits near its front (the flagella's end). Its one cell gets them, and its
# labels point to them: (the part's name, its place and size in the organism's units, its colour,
# the point a label's line ends at).
CHLAMY_PARTS = [("Chloroplast", (0.22, -0.02, -0.2), (0.55, 0.5, 0.35), [0.1, 0.42, 0.12, 1], (0.38, -0.1, -0.32)),
                ("Eyespot", (-0.3, 0.1, -0.33), (0.11, 0.11, 0.11), [0.95, 0.35, 0.08, 1], (-0.3, 0.1, -0.38))]
# An amoeba moves and feeds by pseudopodia, lobes its body pushes out: its one cell gets two, and the
# label names them.
AMOEBA_LOBE = [0.75, 0.75, 0.85, 0.55]
AMOEBA_PARTS = [("Pseudopodia", (0.55, 0.12, 0), (0.5, 0.2, 0.22), AMOEBA_LOBE, (0.76, 0.14, -0.08)),
                ("Pseudopodia", (-0.45, -0.22, 0.02), (0.42, 0.18, 0.2), AMOEBA_LOBE, (0.76, 0.14, -0.08))]
# A paramecium's oral groove: a dent down its front side.
PARAMECIUM_PARTS = [("Oral groove", (0.02, -0.06, -0.19), (0.3, 0.07, 0.05), [0.45, 0.33, 0.24, 1],
                     (0.12, -0.02, -0.22))]
PAGE_PARTS = {"aCC": CHLAMY_PARTS, "pCA": AMOEBA_PARTS, "pCP": PARAMECIUM_PARTS}
# The paramecium's cilia: short hairs all round its slipper's outline (its body turned 25 degrees, as
# microbes.organism turns it), the label's line to one on top.
SLIPPER_TURN, CILIA = math.radians(25), 30


def slipper_point(theta, out=1.0):
    """A point of the slipper's outline at angle `theta`, `out` times as far from its middle."""
    x, y = 0.5 * math.cos(theta) * out, 0.5 * 0.45 * math.sin(theta) * out
    return (x * math.cos(SLIPPER_TURN) - y * math.sin(SLIPPER_TURN),
            x * math.sin(SLIPPER_TURN) + y * math.cos(SLIPPER_TURN), 0)


# Where a one-cell label's line ends for the parts its organism draws itself (organism units): the
# spirogyra filament's spiral band and its wall, the mould's hyphae and spores, the cilia.
PAGE_TIPS = {"aCS": {"Spiral chloroplast": (0.75, 0.0, -0.11), "Cell wall": (0.25, -0.11, -0.04)},
             "fCB": {"Hyphae": (0.225, 0.315, 0), "Spores": (0.286, 0.63, -0.348)},
             "pCP": {"Cilia": slipper_point(math.radians(95), 1.12)}}
# A label standing at its own height (world units) where the column's next row would lie over its
# cell or cross another label's line.
PAGE_TAG_Y = {"aCS": {"Cell wall": -1.0}, "fCB": {"Spores": 1.7, "Hyphae": 0.6}}
# Chlamydomonas swims by two flagella from its front, in a V: the flagellate's own one goes up, this
# one down, clear of the eyespot's label line (points in the organism's units).
PAGE_FLAGELLA = {"aCC": [(-0.45, -0.02, 0), (-0.75, -0.3, -0.05), (-1.05, -0.38, 0)]}


def one_cell(code, shape, color):
    """A page's one cell at size ONE: its organism, with the parts of its own its page adds."""
    kids = organism(code + "One", shape, color, ONE)
    seen = {}
    for part, at, size, look, _ in PAGE_PARTS.get(code, []):
        # a part drawn twice (the amoeba's two pseudopodia) numbers its second one
        seen[part] = seen.get(part, 0) + 1
        piece = part.replace(" ", "") + (str(seen[part]) if seen[part] > 1 else "")
        kids.append(apparatus.prop(code + "One" + piece, "sphere", tuple(ONE * c for c in at),
                                   tuple(ONE * c for c in size), look))
    if code in PAGE_FLAGELLA:
        kids.append(apparatus.tube(code + "OneSecondFlagellum", [tuple(ONE * c for c in p) for p in PAGE_FLAGELLA[code]],
                                   0.025 * ONE, color, thin=True))
    if shape == "slipper":
        for k in range(CILIA):
            theta = 2 * math.pi * k / CILIA
            kids.append(apparatus.rod("%sOneCilium%d" % (code, k), tuple(ONE * c for c in slipper_point(theta, 0.97)),
                                      tuple(ONE * c for c in slipper_point(theta, 1.14)), 0.006 * ONE,
                                      [0.92, 0.86, 0.7, 1]))
    return kids


def one_cell_tags(code, shape, words):
    """The one cell's labels: one naming a part stands on the part's side with a line to it; the
    others stand in the right-hand column."""
    kids, rows = [], {True: 0, False: 0}
    own = {part: tip for part, _, _, _, tip in PAGE_PARTS.get(code, [])}
    own.update(PAGE_TIPS.get(code, {}))
    for k, t in enumerate(words):
        part = own.get(t) or (CELL_PARTS.get(t) if shape in HAS_PART.get(t, ()) else None)
        right = part is None or part[0] >= 0
        x, y = (2.5 if right else -3.2), 1.0 - (0.7 if right else 1.2) * rows[right]  # inside the dark disc
        y = PAGE_TAG_Y.get(code, {}).get(t, y)
        rows[right] += 1
        kids.append(label("%sTag%d" % (code, k), t, (x, y, -0.4), 0.045, color=(1, 1, 1, 1)))
        if part is not None:
            # from the words' near edge (about 0.12 a letter wide) to the part
            edge = x + (-1 if right else 1) * (0.06 * len(t) + 0.08)
            kids.append(apparatus.rod("%sTagLine%d" % (code, k), (edge, y, -0.4),
                                      tuple(ONE * c for c in part), 0.012, [1, 1, 1, 1]))
    return kids


TOUR_STEP = {"aCC": ("OnACCEnd", "nextACC"), "aCS": ("OnACSEnd", "nextACS"), "pCE": ("OnPCEuglenaEnd", "nextPCE"),
             "pCA": ("OnPCAmoebaEnd", "nextPCA"), "pCP": ("OnPCPEnd", "nextPCP"), "pUS": ("OnPUSoilEnd", "nextPUSoil"),
             "pUW": ("OnPUWhaleEnd", "nextPUWhale"), "pUT": ("OnPUTermiteEnd", "nextPUTermite"),
             "pHE": ("OnPHEntEnd", "nextPHEnt"), "pHP": ("OnPHPEnd", "nextPHP"), "pHT": ("OnPHTEnd", "nextPHT"),
             "fCB": ("OnFCBEnd", "nextFCB"), "fCP": ("OnFCPEnd", "nextFCP"), "fCA": ("OnFCAEnd", "nextFCA"),
             "fUE": ("OnFUEEnd", "nextFUE"), "fUS": ("OnFUSEnd", "nextFUS"), "fUA": ("OnFUAEnd", "nextFUA"),
             "fHP": ("OnFHPEnd", "nextFHP"), "fHF": ("OnFHDEnd", "nextFHD")}


def thing(name, look):
    """The object the student clicks on a page, drawn as what it is."""
    kind, color = look
    if kind == "apple":
        return [apparatus.prop(name + "Fruit", "sphere", (0, 0.1, 0), (0.2, 0.19, 0.2), color),
                apparatus.prop(name + "Stalk", "cylinder", (0, 0.21, 0), (0.015, 0.03, 0.015), BARK)]
    if kind == "orange":
        return [apparatus.prop(name + "Fruit", "sphere", (0, 0.1, 0), (0.2, 0.2, 0.2), color),
                apparatus.prop(name + "Mould", "sphere", (0.05, 0.16, -0.05), (0.1, 0.06, 0.1), [0.35, 0.65, 0.5, 1])]
    if kind == "bread":
        return [apparatus.block(name + "Loaf", (0, 0.07, 0), (0.34, 0.14, 0.2), color),
                apparatus.prop(name + "Mould", "sphere", (0.05, 0.14, -0.05), (0.12, 0.03, 0.1), [0.9, 0.9, 0.9, 1])]
    if kind == "peanut":
        return [apparatus.prop("%sNut%d" % (name, k), "capsule", (-0.1 + 0.1 * k, 0.03, 0), (0.05, 0.06, 0.05), color,
                               (0, 0, 90)) for k in range(3)] + [
            apparatus.prop(name + "Mould", "sphere", (0, 0.06, 0), (0.08, 0.03, 0.08), [0.15, 0.15, 0.12, 1])]
    if kind == "dough":
        return [apparatus.prop(name + "Bowl", "cylinder", (0, 0.05, 0), (0.34, 0.05, 0.34), [0.8, 0.82, 0.86, 1]),
                apparatus.prop(name + "Dough", "sphere", (0, 0.12, 0), (0.28, 0.14, 0.28), color)]
    if kind == "dish":
        return [apparatus.prop(name + "Dish", "cylinder", (0, 0.01, 0), (0.3, 0.01, 0.3), color),
                apparatus.prop(name + "Colony", "cylinder", (0.04, 0.022, 0), (0.08, 0.004, 0.08), [0.3, 0.6, 0.5, 1]),
                apparatus.prop(name + "Clear", "cylinder", (-0.07, 0.021, 0.05), (0.07, 0.003, 0.07),
                               [0.95, 0.9, 0.7, 1])]
    if kind in ("mushrooms", "toadstool"):
        caps = [color, [0.55, 0.4, 0.25, 1], [0.3, 0.22, 0.15, 1]] if kind == "mushrooms" else [color] * 3
        kids = []
        for k, c in enumerate(caps):
            x = -0.25 + 0.25 * k
            kids += [apparatus.prop("%sStalk%d" % (name, k), "cylinder", (x, 0.08, 0), (0.05, 0.08, 0.05),
                                    [0.95, 0.93, 0.85, 1]),
                     apparatus.prop("%sCap%d" % (name, k), "sphere", (x, 0.17, 0), (0.18, 0.08, 0.18), c)]
        return kids
    if kind == "limbs":
        # The foot stands on its sole, its toes towards the student, the red patch between the toes.
        return [apparatus.shaped(name + "Foot", foot(FOOT_AT), "foot", (FOOT_AT, 0.07, -0.172), (0.1, 0.14, 0.26),
                                 color, like="cube"),
                apparatus.prop(name + "Patch", "sphere", (FOOT_AT + 0.008, 0.034, -0.25), (0.075, 0.01, 0.026),
                               [0.8, 0.45, 0.4, 1]),
                # The hand lies palm down beside it, its fingers towards the student, the ring on its back.
                apparatus.shaped(name + "Hand", flat_hand(HAND_AT), "hand", (HAND_AT + 0.02, 0.02, -0.11),
                                 (0.19, 0.04, 0.26), color, like="cube"),
                apparatus.prop(name + "Ring", "cylinder", (HAND_AT, 0.036, -0.07), (0.06, 0.004, 0.06),
                               [0.8, 0.5, 0.4, 1])]
    if kind == "mosquito":
        return [apparatus.prop(name + "Body", "capsule", (0, 0.3, 0), (0.04, 0.1, 0.04), color, (0, 0, 80)),
                apparatus.prop(name + "WingL", "cube", (0, 0.33, 0.06), (0.1, 0.004, 0.08), [0.8, 0.85, 0.9, 0.5]),
                apparatus.prop(name + "WingR", "cube", (0, 0.33, -0.06), (0.1, 0.004, 0.08), [0.8, 0.85, 0.9, 0.5])]
    if kind == "heap":
        return [apparatus.prop(name + "Heap", "sphere", (0, 0.05, 0), (0.6, 0.2, 0.5), color)]
    if kind == "mound":
        return [apparatus.prop(name + "Mound", "capsule", (0, 0.3, 0), (0.35, 0.35, 0.35), color),
                apparatus.prop(name + "Termite", "capsule", (0.22, 0.08, -0.2), (0.04, 0.06, 0.04),
                               [0.95, 0.9, 0.75, 1], (0, 0, 90))]
    if kind == "mat":
        return [apparatus.prop(name + "Mat", "cylinder", (0, 0.07, 0), (0.7, 0.01, 0.5), color)]
    return [apparatus.prop(name + "Spot", "sphere", (0, 0.07, 0), (0.3, 0.05, 0.3), color)]


FOOT_AT = -0.22  # the foot's middle, left of the hand


HAND_AT = 0.2  # the hand's middle, right of the foot
HAND_LENGTH = 0.24


def flat_hand(x):
    """A right hand lying palm down on the bench about x = `x`, the wrist at the back and the fingers
    towards -z, the thumb on the inside (+x): the library's hand turned over onto its palm."""
    half = 0.013 * HAND_LENGTH / 0.18  # half the palm's thickness: its underside on the bench
    made = M.hand(HAND_LENGTH)
    return made.moved((x, half, -0.01), rot=lambda p: (p[0], p[2], -p[1]))


def foot(x):
    """A bare foot standing on its sole at y 0 along x = `x`, its heel at the back and its five toes
    towards -z, and the ankle rising from the heel, cut level at its top."""
    whole = g.smooth_union([
        g.ellipsoid_field((x, 0.036, -0.085), (0.036, 0.038, 0.04)),  # the heel
        g.ellipsoid_field((x + 0.004, 0.032, -0.155), (0.043, 0.032, 0.07)),  # the arch
        g.ellipsoid_field((x + 0.004, 0.024, -0.222), (0.05, 0.024, 0.036)),  # the ball of the foot
        g.capsule_field((x, 0.05, -0.09), (x, 0.15, -0.085), 0.034)], 0.02)  # the ankle
    # The big toe on the inside, the four others smaller and further back towards the outside.
    toes = [g.ellipsoid_field((x - 0.03, 0.019, -0.27), (0.019, 0.018, 0.027))] + [
        g.ellipsoid_field((x + dx, 0.014, z), (r, r * 1.1, r * 1.5))
        for dx, z, r in ((-0.003, -0.266, 0.0125), (0.018, -0.26, 0.0115), (0.034, -0.252, 0.0105),
                         (0.047, -0.24, 0.0095))]
    body = g.smooth_union([whole] + toes, 0.004)
    # Level on the bench and at the ankle's top.
    body = g.smooth_cut(g.smooth_cut(body, lambda px, py, pz: py, 0.004), lambda px, py, pz: 0.14 - py, 0.004)
    return g.implicit(body, (x, 0.05, -0.14), reach=0.22, level=5)


def bound(kids):
    """A collider's box round a thing's parts, from their places and scales."""
    lo, hi = [1e9] * 3, [-1e9] * 3
    for k in kids:
        t = k.get("transform", {})
        p, s = t.get("position", [0, 0, 0]), t.get("scale", [0.1, 0.1, 0.1])
        for i in range(3):
            lo[i], hi[i] = min(lo[i], p[i] - abs(s[i]) / 2), max(hi[i], p[i] + abs(s[i]) / 2)
    return [hi[i] - lo[i] + 0.04 for i in range(3)], [(hi[i] + lo[i]) / 2 for i in range(3)]


def pose(name, pos, rot=(0, 0, 0)):
    o = O(name, pos=pos, rot=rot)
    POSES.append(o)
    return o


POSES = []
TARGETS = {}  # the tour's target objects by name


def build_page(p, i, topics):
    """One organism page: its scene, its close-up and its single cell; returns its root object."""
    code, name = p["code"], p["name"]
    base = (0, 0, 0) if p.get("at_lab") else (30 + 9 * (i % 7), 0, 30 + 9 * (i // 7))
    up = (base[0], UP + 10 * (i % 3), base[2])
    clicks = []
    scene_kids = scenery(code, p["scene"])
    topic = topics[p["topic"]]
    topic_t = NS + p["topic"] + "Topic"
    # A bench's things are small: the camera stands closer and looks down on them.
    near = p["scene"] == "table"
    view = pose(code + "PagePos", (base[0], base[1] + (0.7 if near else 1.1), base[2] - (1.0 if near else 2.4)),
                (32 if near else 18, 0, 0))
    target = pose(code + "PageTarget", (base[0], base[1] + 0.2, base[2]))
    # The close-up's camera looks a little above the disc's middle, so that the disc stands clear of
    # the title at the top of the screen.
    close_pos = pose(code + "CloseUpPos", (up[0], up[1] + CLOSE_LIFT, up[2] - 6.5))
    close_target = pose(code + "CloseUpTarget", (up[0], up[1] + CLOSE_LIFT, up[2]))
    # The close-up: a dark disc, the group of cells; the single cell with its labels.
    disc = apparatus.prop(code + "Disc", "cylinder", (0, UP + 10 * (i % 3), 1.5), (DISC, 0.02, DISC), BACK_DARK,
                          (90, 0, 0))
    single = O(code + "Single", [], one_cell(code, p["shape"], p["color"]), pos=(0, up[1], 0), active=False)
    tags = O(code + "Tags", [], one_cell_tags(code, p["shape"], p["tags"]), pos=(0, up[1], 0), active=False)
    group_kids = group_of(code + "G", p["shape"], p["color"])
    first = second = None
    if p.get("second"):
        second = clickable(p["click"], code + "Group", p["second"], group_kids, (4, 4, 1), pos=(0, up[1], 0),
                           isActivation=True, activateObject=[R(single)], postTarget=R(close_target))
        second["components"][0]["deactivateObjects"] = [R(second)]
        clicks.append(second)
        closeup = [disc, second, single, tags]
    else:
        group = O(code + "Group", [], group_kids, pos=(0, up[1], 0))
        closeup = [disc, group, tags]
    if (p.get("look") or p.get("first")) and not p.get("setters"):
        look = p.get("look", ("spot", [0.3, 0.65, 0.3, 1]))
        parts = thing(code + "Thing", look)
        size, center = bound(parts)
        first = clickable(p["click"], code + "Thing", p["first"], parts, size, center, pos=(0, 0.06, 0))
        first["components"][0].update(postTarget=R(close_target), currentTarget=R(target))
        clicks.append(first)
        scene_kids.append(first)
    setters = []
    dioramas = []
    for sname, kind in p.get("setters", []):
        # A signboard the student clicks to go to a place of the page.
        place = (base[0] + (-6 if sname in ("Sea", "Cow") else 6), 0, base[2] + 6)
        dpose = pose(code + sname + "Pos", (place[0], 1.1, place[2] - 2.4), (18, 0, 0))
        dkids = scenery(code + sname, kind) if kind in ("sea", "wood") else []
        if kind in ("sea", "wood"):
            spot = clickable(p["click"], "%s%sSpot" % (code, sname), p["first"], thing(code + sname + "Spot",
                                                                                       ("mat", [0.3, 0.65, 0.3, 1])),
                             (1.5, 0.2, 1.1), (0, 0.07, 0), pos=(0, 0.06, 0), postTarget=R(close_target))
            clicks.append(spot)
            dkids.append(spot)
        else:
            body = [apparatus.prop(code + sname + "Body", "capsule" if kind == "man" else "cube",
                                   (0, 0.6 if kind == "man" else 0.5, 0), (0.3, 0.6, 0.3) if kind == "man" else
                                   (0.4, 0.4, 1.0), SKIN if kind == "man" else [0.55, 0.4, 0.3, 1]),
                    apparatus.prop(code + sname + "Fly", "capsule", (0.3, 0.9, -0.3), (0.04, 0.08, 0.04),
                                   [0.3, 0.25, 0.15, 1], (0, 0, 80)),
                    # Low enough to stand clear of the tour's card at the top of the screen.
                    label(code + sname + "Words", "Trypanosoma in the %s's blood" % sname.lower(), (0, 1.32, 0),
                          0.03)]
            dkids += body
        diorama = O(code + sname + "Place", [], dkids, pos=(place[0] - base[0], 0, place[2] - base[2]), active=False)
        dioramas.append(diorama)
        # The post stands behind the board, so that it never runs across the sign's word.
        board = [apparatus.prop(code + sname + "Post", "cylinder", (0, 0.3, 0.04), (0.04, 0.3, 0.04), BARK),
                 apparatus.prop(code + sname + "Board", "cube", (0, 0.62, 0), (0.5, 0.24, 0.03), [0.95, 0.9, 0.75, 1]),
                 label(code + sname + "Name", sname, (0, 0.62, -0.02), 0.04)]
        setter = O(code + sname + "Sign", [comp("ACViewSetter", teleportPost=R(dpose), postTarget=R(close_target),
                                                 activateObjects=[R(diorama)], canMove=False),
                                            {"type": "BoxCollider", "size": [0.55, 0.8, 0.2], "center": [0, 0.4, 0]},
                                            dict(outline(), drawnParts=[R(board[1])])],
                   board, pos=(-0.6 if sname in ("Sea", "Cow") else 0.6, 0, 0),
                   # On a bench the camera stands close: full-sized signs ran off the top of the screen.
                   scale=(0.5, 0.5, 0.5) if near else None)
        setters.append(setter)
        TARGETS[{"Sea": "aCCSeaButtonO", "Wood": "aCCWoodButtonO", "Cow": "pHTCowSceneO",
                 "Man": "pHTManSceneO"}[sname]] = setter
    if p.get("whale"):
        swim = St("Scene", 10, curves=[move("", (0, (0, 0.3, 0)), (5, (0.8, 0.3, -0.3)),
                                            (10, (0, 0.3, 0)))])
        idle = St("Idle", 0.1)
        krill = O(code + "Krill", [], [apparatus.prop("%sKrill%d" % (code, k), "capsule",
                                                      (0.6 + 0.1 * k, 0.35 + 0.05 * (k % 2), -0.4 - 0.05 * k),
                                                      (0.02, 0.04, 0.02), [0.95, 0.5, 0.4, 1], (0, 0, 90))
                                       for k in range(6)] + [label(code + "KrillWords", "Krill eat protozoa",
                                                                   (0.8, 0.7, -0.4), 0.03)], active=False)
        whale_kids = [apparatus.prop(code + "WhaleBody", "capsule", (0, 0, 0), (0.35, 0.6, 0.35), [0.3, 0.4, 0.6, 1],
                                     (0, 0, 90)),
                      apparatus.prop(code + "WhaleTail", "cube", (-0.7, 0.05, 0), (0.1, 0.05, 0.4), [0.3, 0.4, 0.6, 1])]
        whale = O(code + "Whale", [comp("OnClickPlay", toDisable=R(krill)), {"type": "BoxCollider",
                                                                             "size": [1.5, 0.5, 0.5]}, outline(),
                                   Anim(code + "Whale", [], [idle, swim], [])], whale_kids, pos=(0, 0.3, 0))
        whale["components"][0]["anim"] = R(whale, "Animator")
        scene_kids += [whale, krill]
        TARGETS["pUWhaleSceneO"] = whale
    scene = O(code + "Scene", [], scene_kids + setters)
    root = O(name, [], [scene] + dioramas + closeup, pos=base, active=False)
    steps = []
    # The first step outlines what it awaits (the thing, or the signs and the places' spots), the
    # close-up's group not. A page of signs alone (Trypanosoma's) has one step that outlines them: no
    # click ends it, the signs take the student on.
    outlined = ([first] if first is not None else []) + setters + [c for c in clicks if c is not first and
                                                                   c is not second]
    if first is not None or (p.get("setters") and p.get("first")):
        steps.append({"objNames": [p["first"]], "outlinesObjs": [R(c, NS + "Outline") for c in outlined],
                      "magnify": True, "magnifyingPost": R(close_pos), "postTarget": R(close_target),
                      "isUIActivated": False, "uiObjects": []})
    elif setters:
        steps.append({"objNames": [], "outlinesObjs": [R(c, NS + "Outline") for c in outlined], "magnify": False,
                      "isUIActivated": False, "uiObjects": []})
    if second is not None:
        steps.append({"objNames": [p["second"]], "outlinesObjs": [R(second, NS + "Outline")], "magnify": False,
                      "isUIActivated": False, "uiObjects": []})
    step, nxt = TOUR_STEP[code]
    ex = comp("Example", exampleName=name, code=code, parent=R(topic, topic_t), teleportOnButtonClick=not p.get("at_lab"),
              teleportPost=R(view), _postTarget=R(target), _labTarget=R(LAB_CENTER), entryMouseMovementRequired=True,
              tagObjects=[R(tags)], multiCellObjects=[R(second)] if second else [],
              singleCellObjects=[R(single)] if second else [], inSphereCameraPos=R(close_pos),
              uiConnect=R(BRIDGE, BRIDGE_T), cellSequences=steps, currentIsFUS=bool(p.get("fus")),
              objectsToEnable=[R(scene)], objectsToDisable=[R(d) for d in dioramas], tourStep=step,
              **({"tourNext": R(NEXTS[nxt], "Button")} if nxt in NEXTS else {}))
    root["components"].append(ex)
    for c in clicks:
        c["components"][0].update(example=R(root, NS + "Example"), cellTopic=R(topic, topic_t))
    for s in setters:
        sc = s["components"][0]
        sc["example"] = R(root, NS + "Example")
        sc["aCParent" if p["topic"] == "AConcept" else "pHParent"] = R(topic, topic_t)
        sc["deActivationObject"] = [R(scene)]
    root["components"][0]["clickableObjects"] = [R(c, NS + p["click"]) for c in clicks] if p["click"] else []
    # the tour's targets: what the student clicks in each step
    tmap = {"aCS": {"FirstACS": "aCSLakeO", "SecondACS": "aCSMicroO"},
            "pCE": {"FirstPC": "pCEPondO"}, "pCA": {"FirstPC": "pCAPondO"}, "pCP": {"FirstPC": "pCPPondO"},
            "pUS": {"FirstPU": "pUSoilSceneO"}, "pUT": {"FirstPU": "pUTermiteSceneO", "SecondPU": "pUTAntSceneO"},
            "pHE": {"FirstPH": "pHEAppleSceneO"}, "pHP": {"FirstPH": "pHPSceneO"},
            "fCB": {"FirstFCB": "fCBSceneO", "SecondFCB": "fCBMouldSceneO"}, "fCP": {"FirstFCP": "fCPSceneO"},
            "fCA": {"FirstFCA": "fCASceneO"}, "fUS": {"FirstFUS": "fUSSceneO"}, "fUA": {"FirstFUA": "fUASceneO"},
            "fHP": {"FirstFHP": "fHPSceneO"}}.get(code, {})
    for c in clicks:
        n = tmap.get(c["components"][0]["objectName"])
        if n and n not in TARGETS:
            TARGETS[n] = c
    return root


# ----- the algae bench and the algae bloom ---------------------------------------------------------------

def algae_useful(topic):
    """The algae useful bench: a bottle of blue-green algae pills and two beds, a plant bed and barren
    land; a pill from the bottle makes the plant bed green."""
    base = (-30, 0, 30)
    bench_pos = pose("aUBenchPos", (base[0], 1.0, base[2] - 1.8), (20, 0, 0))
    beds_pos = pose("aUBedsPos", (base[0], 1.4, base[2] - 0.6), (40, 0, 0))
    target = pose("aUTarget", (base[0], 0.2, base[2]))
    bottle = O("aUBottle", [outline()], [
        apparatus.prop("aUBottleBody", "cylinder", (0, 0.1, 0), (0.12, 0.1, 0.12), [0.2, 0.45, 0.7, 0.9]),
        apparatus.prop("aUBottleCap", "cylinder", (0, 0.22, 0), (0.09, 0.02, 0.09), [0.9, 0.9, 0.9, 1]),
        # Its name on the bench before it, left of the pills, large enough to read from the bench's view:
        # on its body it was 9 px high.
        label("aUBottleWords", "Blue-green algae", (-0.2, 0.035, -0.12), 0.013)], pos=(-0.35, 0.06, -0.3))
    glow = apparatus.prop("aUGlow", "sphere", (0, 0.05, 0), (0.12, 0.05, 0.12), [0.4, 0.9, 0.5, 0.35])
    pill_kids = [apparatus.prop("aUPill%d" % k, "capsule", (0.04 * k, 0.015, 0), (0.025, 0.02, 0.025),
                                [0.2, 0.6, 0.4, 1], (0, 0, 90)) for k in range(3)] + [glow]
    pill = clickable("ClickableObjectAU", "aUPills", "FirstAU", pill_kids, (0.2, 0.08, 0.1), (0.04, 0.02, 0),
                     pos=(-0.1, 0.06, -0.35), glowObjectToDisable=R(glow), post=R(beds_pos), target=R(target))
    # The pills' glow pulses while they wait for the student ("a").
    pill["components"].append(Anim("aUPills", [], [St("a", 1.2, curves=[scale("aUGlow", (0, (0.12, 0.05, 0.12)),
                                                                              (0.6, (0.16, 0.07, 0.16)),
                                                                              (1.2, (0.12, 0.05, 0.12)))], loop=True)],
                                   [], default="a"))
    beds, marks = [], []
    for k, (n, color, barren) in enumerate((("Plant", GRASS, False), ("Barren", [0.62, 0.5, 0.35, 1], True))):
        # Far enough apart that each bed's close view shows it alone: 0.9 apart, the other bed's name
        # was cut at the window's edge and the zoom stood over its soil.
        x = -0.9 if k == 0 else 0.9
        bpos = pose("aU%sPos" % n, (base[0] + x, 0.75, base[2] - 0.35), (45, 0, 0))
        kids = [apparatus.prop("aU%sSoil" % n, "cube", (0, 0.05, 0), (0.7, 0.1, 0.5), SOIL)]
        if not barren:
            kids.append(O("aUPlantShoots", [], [apparatus.rod("aU%sShoot%d" % (n, j), (-0.25 + 0.1 * j, 0.1, 0),
                                                              (-0.25 + 0.1 * j, 0.3, 0.02), 0.012, color)
                                                for j in range(6)], active=False))
        else:
            kids += [apparatus.prop("aU%sCrack%d" % (n, j), "cube", (-0.2 + 0.2 * j, 0.101, 0), (0.15, 0.002, 0.01),
                                    [0.35, 0.25, 0.15, 1], (0, 30 * j, 0)) for j in range(3)]
        kids.append(label("aU%sWords" % n, "Plant bed" if not barren else "Barren land", (0, 0.42, 0), 0.018))
        bed = clickable("ClickableObjectAU", "aU" + n, "SecondAU", kids, (0.72, 0.4, 0.52), (0, 0.15, 0),
                        pos=(x, 0.06, 0.25), twiceClosed=barren, post=R(bpos), target=R(bpos))
        beds.append(bed)
        # The ring that marks a bed once the pill is given.
        marks.append(apparatus.prop("aU%sMark" % n, "cylinder", (x, 0.07, 0.25), (0.8, 0.005, 0.6),
                                    [0.4, 0.9, 0.5, 0.5], active=False))
        TARGETS["aU%sO" % n] = bed
    # The pill dropped into the plant bed: the bottle tips, the shoots come up.
    pour = St("Pill_Anim", 1.5, curves=[turn("aUBottle", (0, (0, 0, 0)), (0.5, (0, 0, 60)), (1.5, (0, 0, 0))),
                                         show("aUPlant/aUPlantShoots", (0, False), (1.2, True))])
    bench_anim = Anim("aUBench", [], [St("Idle", 0.1), pour], [])
    TARGETS["aUPillO"] = pill
    board = apparatus.prop("aUTableTop", "cube", (0, 0.03, 0), (2.7, 0.06, 1.2), [0.85, 0.75, 0.55, 1])
    bench = O("aUBench", [bench_anim], [board, bottle, pill] + beds + marks, pos=base, active=False)
    pill["components"][0]["parent"] = R(bench, "Animator")
    c = topic["components"][0]
    steps = [{"objNames": names, "outlinesObjs": [R(o, NS + "Outline") for o in awaited], "isUIActivated": False,
              "uiObjects": []} for names, awaited in ((["FirstAU"], [pill]), (["SecondAU"], beds), ([], []))]
    c.update(stateObjects=R(bench), teleportPost=R(bench_pos), postTarget=R(target), Bottle=R(bottle),
             bottleOutline=R(bottle, NS + "Outline"), greenPillAnimator=R(pill, "Animator"),
             pills=[R(pill)], pillResetPos=R(pill), beds=[R(m) for m in marks], cellSequences=steps,
             clickableObjects=[R(pill, NS + "ClickableObjectAU")] + [R(b, NS + "ClickableObjectAU") for b in beds])
    for o in [pill] + beds:
        o["components"][0]["cellTopic"] = R(topic, NS + "AUsefulTopic")
    return bench


def algae_harmful(topic):
    """The algae bloom: a pond covered green, dead fish at its edge; looked at from one post."""
    base = (-30, 0, 45)
    view = pose("aHPos", (base[0], 1.4, base[2] - 2.6), (25, 0, 0))
    target = pose("aHTarget", (base[0], 0.1, base[2]))
    tags = O("aHTags", [], [label("aHTag0", "Too much algae uses up the water's oxygen", (0, 0.9, 0), 0.03),
                            # Beside the dead fish, off the bank: over them it ran across the stone and the grass.
                            label("aHTag1", "The fish die", (1.4, 0.12, -0.8), 0.025)], pos=base, active=False)
    kids = scenery("aH", "pond") + [apparatus.prop("aHBloom", "cylinder", (0, 0.065, 0), (1.7, 0.01, 1.2),
                                                   [0.35, 0.6, 0.15, 1])] + [
        apparatus.prop("aHFish%d" % k, "capsule", (0.6 + 0.15 * k, 0.09, -0.75), (0.05, 0.12, 0.05),
                       [0.7, 0.72, 0.75, 1], (0, 20 * k, 90)) for k in range(3)]
    scene = O("aHScene", [], kids, pos=base, active=False)
    topic["components"][0].update(stateObjects=R(scene), cellTissueView=R(view), cellTissueTarget=R(target),
                                  tags=R(tags))
    return [scene, tags]


# ----- the screen --------------------------------------------------------------------------------------

def panel_box(name, words, with_next):
    """A tour panel: its words, and its Next where pressing it does the step for the student."""
    kids = [ui.text_at(name + "Text", words, ((16, 0), (620, 84), ui.L, ui.L), 24, ui.WHITE, "MiddleLeft")]
    kids[0]["transform"] = kids[0].get("transform", {})
    nxt = None
    if with_next:
        nxt = ui.button_at("next" + name[0].upper() + name[1:-1], "Next", ((-10, 0), (120, 52), ui.RIGHT, ui.RIGHT))
        if name in ("aCSLakeI", "aUPillI", "aHI", "aHSceneI"):
            nxt["name"] = {"aCSLakeI": "nextACSLakeButton", "aUPillI": "nextAUPillButton", "aHI": "nextAHButton",
                           "aHSceneI": "nextAHSceneButton"}[name]
        kids.append(nxt)
    p = ui.rect(ui.paint(O(name, [], kids, active=False, ui=True), TITLE), (150, -96), (780, 92), ui.T, ui.T)
    return p, nxt


def main():
    global LAB_CENTER, BRIDGE, NEXTS
    LAB_CENTER = O("LabCenter", pos=(0, 0.5, 0.1))
    camera = camera_views.main(pos=FRONT[0], rot=FRONT[1], outline=True)
    camera["components"].append(comp("OutlineAnimation"))
    BRIDGE = O("UIStateBridge", [])
    views_holder = O("CameraSwitch", [])

    # The tour's panels and their Next buttons.
    panels, NEXTS = [], {}
    for name, words in PANEL_TEXTS.items():
        pnl, nxt = panel_box(name, words, name in NEXT_PANELS)
        panels.append(pnl)
        if nxt is not None:
            NEXTS[nxt["name"]] = nxt

    # The screen: the title stands right of the three groups' buttons.
    title_panel, screen_title = browser.title(" Algae, protozoa and fungi ", at=(190, -20))
    tag_button = ui.button_at("TagButton", "Show Labels", ((-24, 250), (260, 60), ui.BR, ui.BR), active=False)
    one_back = ui.button_at("OneBackButton", "One back", ((-24, 180), (260, 60), ui.BR, ui.BR), active=False)
    full_back = ui.button_at("FullBackButton", "Full back", ((-24, 110), (260, 60), ui.BR, ui.BR), active=False)
    chrome = browser.Chrome(NS, "MO2UIStateBridge", "In this tour you will learn to move the camera, then open each "
                            "group and its topics, and follow the panels through every organism.", lesson_color=None,
                            labels=False, zoom_holder="MagnificationControl",
                            zoom_caption="Zoom")
    bars = browser.Bars(NS, spacing=12, examples_width=1100, holder_width=210, example_size=22, example_width=260)

    # The tree.
    poster = O("Poster", [], [
        apparatus.prop("PosterBoard", "cube", (0, 0.75, POSTER_Z), (1.5, 0.7, 0.02), [0.98, 0.98, 0.94, 1]),
        label("PosterWords", "Algae, protozoa and fungi:\nchoose a group at the top left.", (0, 0.78, POSTER_Z - 0.015),
              0.012)])
    chapter = O("Chapter", [comp("MO2Chapter", topicName="Algae, protozoa and fungi",
                                 topicInfo="Micro-organisms: algae, protozoa and fungi.", stateObjects=R(poster),
                                 bridge=R(BRIDGE, BRIDGE_T), **PARKING.topic("Chapter"))])
    groups, topics = {}, {}
    group_step = {"Algae": ("OnAlgaeEnd", "nextAlgaeSelect"), "Protozoa": ("OnPEnd", "nextProtozoaSelect"),
                  "Fungi": ("OnFEnd", "nextFungiSelect")}
    sub_step = {"AConcept": ("OnAConceptEnd", "nextAlgaeConcept"), "AUseful": ("OnAUEnd", "nextAlgaeUseful"),
                "AHarmful": ("OnAHEnd", "nextAHButton"), "PConcept": ("OnPConceptEnd", "nextProtozoaConcept"),
                "PUseful": ("OnPUsefulEnd", "nextProtozoaUseful"), "PHarmful": ("OnPHarmfulEnd", "nextProtozoaHarmful"),
                "FConcept": ("OnFConceptEnd", "nextFungiConcept"), "FUseful": ("OnFUsefulEnd", "nextFungiUseful"),
                "FHarmful": ("OnFHarmfulEnd", "nextFungiHarmful")}
    infos = {"A": "Algae are plant-like: they make their food from sunlight.",
             "P": "Protozoa are single cells that move and feed like tiny animals.",
             "F": "Fungi feed on dead and living things: moulds, yeasts and mushrooms."}
    for g, letter in (("Algae", "A"), ("Protozoa", "P"), ("Fungi", "F")):
        step, nxt = group_step[g]
        # A group writes its name into the title as it opens, over the page left open before it.
        groups[g] = O(g, [comp(g + "Topic", topicName=g, topicInfo=infos[letter], bridge=R(BRIDGE, BRIDGE_T),
                               uiConnect=R(BRIDGE, BRIDGE_T), prevTopic=R(chapter, NS + "MO2Chapter"),
                               titlePnl=R(title_panel), screenTitle=R(screen_title, "Text"),
                               **PARKING.topic(g), tourStep=step,
                               tourNext=R(NEXTS[nxt], "Button"))])
        for sub in ("Concept", "Useful", "Harmful"):
            key = letter + sub
            step, nxt = sub_step[key]
            st = O(key + "Poster", [], [
                apparatus.prop(key + "PosterBoard", "cube", (0, 0.75, POSTER_Z), (1.5, 0.7, 0.02), [0.95, 0.97, 0.92, 1]),
                label(key + "PosterWords", "%s: %s\nchoose an organism below." % (g, sub.lower()),
                      (0, 0.78, POSTER_Z - 0.015), 0.012)], active=False)
            topics[key] = O(key, [comp(key + "Topic", topicName=sub, topicTag=key, bridge=R(BRIDGE, BRIDGE_T),
                                       uiConnect=R(BRIDGE, BRIDGE_T), cameraSwitch=R(views_holder, NS + "CameraSwitch"),
                                       stateObjects=R(st), labCenterTarget=R(LAB_CENTER), cellTissueTarget=R(LAB_CENTER),
                                       cellTissueView=R(views_holder), titlePnl=R(title_panel),
                                       screenTitle=R(screen_title, "Text"), topicInfo=infos[letter],
                                       prevTopic=R(groups[g], NS + g + "Topic"),
                                       **PARKING.topic(key), tourStep=step,
                                       tourNext=R(NEXTS[nxt], "Button"))], [st])
            groups[g]["components"][0].setdefault("subTopics", []).append(R(topics[key], NS + key + "Topic"))
    chapter["components"][0].update(subTopics=[R(groups[g], NS + g + "Topic") for g in ("Algae", "Protozoa", "Fungi")],
                                    prevTopic=R(chapter, NS + "MO2Chapter"))

    pages = [build_page(p, i, topics) for i, p in enumerate(PAGES)]
    for p, root in zip(PAGES, pages):
        topics[p["topic"]]["components"][0].setdefault("examples", []).append(R(root, NS + "Example"))
    bench = algae_useful(topics["AUseful"])
    bloom = algae_harmful(topics["AHarmful"])

    # The lab.
    table, lab = browser.bench_room((2.4, 0.8, 1.2), 1.0, 5, 4)
    scope = apparatus.microscope("Microscope", (0.7, 0, 0.2))

    BRIDGE["components"].append(comp("MO2UIStateBridge", **bars.bridge(), **chrome.bridge(
        currentTopic=R(chapter, NS + "MO2Chapter"), HeadTopic=R(chapter, NS + "MO2Chapter"),
        transitionImg=R(chrome.splash, "Image"),
        uiElementsToHide=[R(bars.top), R(bars.bottom), R(chrome.views), R(chrome.reset)],
        **browser.close_up_fields(tag_button, one_back, full_back),
        magnificationControl=R(chrome.zoom_box), viewSetControl=R(chrome.views))))
    split = O("SplitManager", [comp("SplitManager", Simulation="Original")])

    poses = camera_views.poses({"Front": FRONT, "Left": ((-1.8, 1.0, 0.1), (20, 90, 0)),
                                "Right": ((1.8, 1.0, 0.1), (20, -90, 0)), "Top": ((0, 2.4, 0.1), (89, 0, 0))})
    chrome.wire(BRIDGE, views_holder, poses, camera, LAB_CENTER, cursor=True, view_caption=True)

    targets = dict(TARGETS)
    script = chrome.script(O("InstructionDataScript"), uiBridge=R(BRIDGE, BRIDGE_T),
                           chapterTopic=R(chapter, NS + "MO2Chapter"))
    script["components"][0].update(
        steps=STEPS, panels=[R(p) for p in panels], targets=[{"name": n, "target": R(t)} for n, t in targets.items()],
        nexts=[R(n, "Button") for n in NEXTS.values()], oneBack=R(one_back), fullBack=R(full_back),
        tagButton=R(tag_button), resetButton=R(chrome.reset), slider=R(chrome.zoom), quadCamrera=R(chrome.views))
    # The scene's own ends of three steps: the harmful bloom looked at, the two algae topics done.
    if "nextAHSceneButton" in NEXTS:
        bind(NEXTS["nextAHSceneButton"], call(script, NS + "InstructionDataScript", "Report", "OnAHSceneEnd"),
             call(script, NS + "InstructionDataScript", "Report", "OnAlgaeHarmfulEnd"))
    canvas = chrome.canvas([bars.top, bars.bottom, title_panel], [tag_button, one_back, full_back] + panels,
                           [bars.top_template, bars.bottom_template, PARKING.holder()],
                           locked=[full_back, one_back, tag_button])
    scene = {"objects": [O("EventManager", [comp("EventManager")]), canvas, camera, camera_views.sun(), table, scope,
                         lab, poster, LAB_CENTER, BRIDGE, views_holder, split, script, chapter] + list(groups.values()) +
             list(topics.values()) + pages + [bench] + bloom + list(poses.values()) + POSES}
    write_json(out_path(__file__, "MO2.json"), scene)


PARKING = browser.Parking()

if __name__ == "__main__":
    main()
