#!/usr/bin/env python3
"""Writes Reproduction_Module.json, the human reproductive organs explorer. The main menu stands in
the chemistry lab: "Human reproductive system" opens the help panel and the two systems' buttons.
A system opens on the biology lab: its model of the organ system, whose organs light up under the
pointer; a click on an organ opens the organ (the testis, the ovary), a click on the organ opens
its germ cell (the sperm, the ovum) with the backdrop gone. One Back leads a level up, Reset to the
organ system; the camera views, the zoom slider and its buttons. The guided mode's cards lead
through the camera and both systems, each control unlocked in its turn. The menu also opens the
module's other two scenes (the asexual stories, the fertilisation stories). This file holds only
the explorer's data; the pieces are the scene library's.
"""
from scenes import apparatus, camera, labels, out_path, screens, tour, ui, write_json
from scenes import geometry as g, meshes as M, orbiting, sceneswitch
from scenes.core import O, R, bind, bind_each, call, component, refs, set_active
from scenes.props import made

NS = "Reproduction_Module."
EXPLORER = NS + "ButtonsScript"
GUIDE = NS + "SexualInstructionScript"
MODEL_Y = 0.62  # the models' centre height, where the camera looks

PINK, FLESH, RED = [0.93, 0.6, 0.62, 1], [0.9, 0.72, 0.62, 1], [0.78, 0.3, 0.32, 1]
TUBE, GLAND, YELLOW = [0.45, 0.6, 0.9, 1], [0.8, 0.55, 0.4, 1], [0.95, 0.85, 0.45, 1]


def organ(name, mesh, label, color, parent, caption, at, to=None, points_to=None):
    """A clickable organ part: its mesh (made at its place), the part's light and click
    (`ObjectClick` on the level `parent`), and its name beside it (`at`) when given: on the display
    board's face with a leader line to the organ's point `to`, or in the zoomed-in organ's view with
    one to its point `points_to`."""
    part = made(name, mesh, label, color=color)
    part["components"].insert(0, {"type": NS + "ObjectClick", "parent": R(parent)})
    part["components"].append({"type": "MeshCollider"})
    tag = None
    if caption:
        tag = board_name(name + "Name", caption, at, to) if to else organ_name(name + "Name", caption, at, points_to)
    return part, tag


# The display board behind the systems (in the biology room, which stands 0.9 m back): its face, 2 cm
# in front of its middle, and how far in from its sides and top a name may reach.
BOARD = {"x": 0.0, "y": 0.51, "z": 0.21, "width": 1.9, "height": 1.16, "depth": 0.04}
BOARD_FACE_Z = BOARD["z"] - BOARD["depth"] / 2 - 0.004  # a little in front, so no name sinks into it
BOARD_NAMES = set()  # the names laid on the board, which do not turn to the camera


def board_name(name, caption, at, to, size=0.011):
    """An organ system's name laid on the display board's face at `at` (x, y): on the organ's right
    side it starts there, on its left it ends there, at x 0 it is centred; and a leader line from it
    to the organ's point `to`. Lying on the board, it stays on it from every view round the model,
    where a name standing out in front of it hung past the board's edge from the side views."""
    x, y = at
    anchor = "MiddleCenter" if x == 0 else "MiddleLeft" if x > 0 else "MiddleRight"
    start = (x, y - 0.035, BOARD_FACE_Z) if x == 0 else (x - 0.012 if x > 0 else x + 0.012, y, BOARD_FACE_Z)
    leader = apparatus.line(name + "Leader", [start, to], labels.DARK_INK, 0.003)
    BOARD_NAMES.add(name)
    return labels.ink(name, caption, (x, y, BOARD_FACE_Z), size, anchor=anchor, kids=[leader])


ORGAN_SCALE = 0.42  # the organ level is seen zoomed in (a field of view of 20, not 50)


def in_organ_view(p):
    """Where a point of the organ level (as drawn, before `zoomed_in` shrinks it) lies in the world."""
    return (p[0] * ORGAN_SCALE, MODEL_Y * (1 - ORGAN_SCALE) + p[1] * ORGAN_SCALE, p[2] * ORGAN_SCALE)


def organ_name(name, caption, at, to, view=in_organ_view):
    """A name beside the zoomed-in organ (on its right side it starts at `at`, on its left it ends
    there) with a leader line from its end next to the organ to the organ's point `to`: beside the
    cut-open organ a name alone left the student guessing which coil or swelling it meant. The line
    lies in the world's space (`view` takes a point there), so the name turning to the camera leaves
    it on the part."""
    start = (at[0] - 0.012 if at[0] > 0 else at[0] + 0.012, at[1], at[2])
    leader = apparatus.line(name + "Leader", [view(start), view(to)], labels.DARK_INK, 0.003)
    return labels.ink(name, caption, at, 0.012, anchor="MiddleLeft" if at[0] > 0 else "MiddleRight", kids=[leader])


def cell_names(tags, names):
    """The germ cell's names (`organ_name`'s, each (name, caption, at, to)) under `tags`: beside the
    cell's close parts a name alone left the student guessing which it meant. The cell's level is not
    shrunk, so the lines' points are its own."""
    tags["children"] += [organ_name(*n, view=tuple) for n in names]


def zoomed_in(level_obj):
    """The organ level drawn at the models' size and shrunk round their centre, so that at its zoom
    it fills the view as the system does at its own."""
    level_obj["transform"]["position"] = [0, MODEL_Y * (1 - ORGAN_SCALE), 0]
    level_obj["transform"]["scale"] = [ORGAN_SCALE] * 3
    return level_obj


def blob(centre, radii):
    return g.implicit(g.ellipsoid_field(centre, radii), centre, reach=max(radii) * 1.5)


def level(name, active=True):
    return apparatus.group(name, (0, 0, 0), [], active=active)


def add(level_obj, parts_and_tags, labels_group=None):
    for part, tag in parts_and_tags:
        level_obj["children"].append(part)
        if tag is not None:
            (labels_group or level_obj)["children"].append(tag)
    if labels_group is not None:
        level_obj["children"].append(labels_group)


def male_system():
    """The male organ system from the front: the bladder, the seminal vesicles and the prostate, the
    two sperm ducts round the bladder, the urethra in the penis, the testes in the scrotum."""
    lv = level("MaleSystemModel")
    y = MODEL_Y
    parts = [organ("Bladder", blob((0, y + 0.3, 0.06), (0.15, 0.13, 0.11)), "bladder", YELLOW, lv, "Urinary bladder",
                   (0.3, y + 0.34), to=(0.13, y + 0.33, 0.0)),
             # One blob a side: a surface found from a centre between the two had no point (the centre
             # lies outside both), so the name's line led to the bare board.
             organ("SeminalVesicles", blob((-0.12, y + 0.17, 0.12), (0.045, 0.08, 0.035)).merged(
                       blob((0.12, y + 0.17, 0.12), (0.045, 0.08, 0.035))), "vesicles", GLAND, lv, "Seminal vesicle",
                   (0.3, y + 0.16), to=(0.16, y + 0.17, 0.11)),
             organ("Prostate", blob((0, y + 0.08, 0.06), (0.075, 0.055, 0.055)), "prostate", [0.72, 0.45, 0.5, 1], lv,
                   "Prostate gland", (-0.3, y + 0.08), to=(-0.07, y + 0.08, 0.03)),
             organ("Penis", g.sweep([(0, y + 0.05, 0.04), (0, y - 0.1, -0.02), (0, y - 0.26, -0.1)], 0.045), "penis",
                   FLESH, lv, "Penis (urethra)", (-0.3, y - 0.16), to=(-0.04, y - 0.13, -0.04)),
             ]
    for side, word in ((-1, "Right"), (1, "Left")):
        parts.append(organ("Testis" + word, blob((side * 0.09, y - 0.3, 0.0), (0.05, 0.07, 0.05)), "testis", PINK, lv,
                           "Testis (in the scrotum)" if side > 0 else None, (0.3, y - 0.34), to=(0.14, y - 0.32, 0.0)))
    for side, word in ((-1, "Right"), (1, "Left")):
        parts.append(organ("SpermDuct" + word,
                           g.sweep([(side * 0.09, y - 0.24, 0.01), (side * 0.2, y + 0.05, 0.0),
                                    (side * 0.2, y + 0.36, 0.08), (side * 0.06, y + 0.28, 0.14),
                                    (side * 0.03, y + 0.1, 0.07)], 0.012),
                           "duct", TUBE, lv, "Sperm duct" if side > 0 else None, (0.3, y + 0.0), to=(0.21, y + 0.0, 0.0)))
    add(lv, parts)
    return lv


def female_system():
    """The female organ system from the front: the uterus and its cervix, the vagina, the two oviducts
    arching out to the ovaries."""
    lv = level("FemaleSystemModel")
    y = MODEL_Y
    uterus = g.smooth_union([g.ellipsoid_field((0, y + 0.12, 0), (0.14, 0.13, 0.08)),
                             g.capsule_field((0, y + 0.02, 0), (0, y - 0.07, 0), 0.06)], 0.05)
    parts = [organ("Uterus", g.implicit(uterus, (0, y + 0.05, 0), reach=0.3), "uterus", RED, lv, "Uterus (womb)",
                   (0.0, y + 0.37), to=(0.0, y + 0.25, -0.02)),
             organ("Cervix", g.sweep([(0, y - 0.07, 0), (0, y - 0.13, 0)], 0.05), "cervix", [0.86, 0.45, 0.45, 1], lv,
                   "Cervix", (0.28, y - 0.12), to=(0.05, y - 0.1, 0.0)),
             organ("Vagina", g.sweep([(0, y - 0.13, 0), (0, y - 0.4, -0.02)], 0.042), "vagina", PINK, lv, "Vagina",
                   (0.2, y - 0.3), to=(0.04, y - 0.3, -0.01))]
    for side in (-1, 1):
        word = "Right" if side < 0 else "Left"
        parts.append(organ("Oviduct" + word, g.sweep([(side * 0.12, y + 0.2, 0), (side * 0.28, y + 0.27, 0),
                                                   (side * 0.42, y + 0.2, 0), (side * 0.45, y + 0.08, -0.01)], 0.016),
                           "oviduct", TUBE, lv, "Oviduct\n(fallopian tube)" if side > 0 else None, (0.56, y + 0.3),
                           to=(0.43, y + 0.21, 0.0)))
        parts.append(organ("Ovary" + word, blob((side * 0.33, y + 0.06, 0.02), (0.065, 0.042, 0.04)), "ovary", YELLOW,
                           lv, "Ovary" if side > 0 else None, (0.52, y + 0.02), to=(0.395, y + 0.05, 0.0)))
    add(lv, parts)
    return lv


def testis():
    """The testis cut open: its coiled tubules, where sperm are made, the epididymis on its side and
    the sperm duct leaving it."""
    lv = level("MaleOrganModel", active=False)
    tags = level("MaleOrganLabels", active=False)
    y = MODEL_Y
    parts = [organ("TestisBody", blob((0, y, 0.02), (0.2, 0.28, 0.16)), "testis", PINK, lv, "Testis", (-0.42, y + 0.2, -0.1),
                   points_to=(-0.14, y + 0.14, -0.05))]
    coils = [g.sweep([(-0.14, yy, -0.12), (-0.07, yy + 0.03, -0.15), (0, yy - 0.02, -0.155), (0.07, yy + 0.03, -0.15),
                   (0.13, yy, -0.12)], 0.012) for yy in (y + 0.18 - k * 0.09 for k in range(5))]
    for k, coil in enumerate(coils):
        parts.append(organ("Tubule%d" % (k + 1), coil, "tubules", [0.9, 0.85, 0.7, 1], lv,
                           # On two lines: on one, the left view lost its first word behind the display board.
                           "Seminiferous tubules\n(sperm made here)" if k == 0 else None, (-0.52, y - 0.32, -0.1),
                           points_to=(-0.14, y - 0.18, -0.12)))  # the lowest coil, nearest the name
    parts.append(organ("Epididymis", g.sweep([(0.22, y + 0.24, 0.04), (0.25, y, 0.05), (0.21, y - 0.24, 0.04)], 0.04),
                       "epididymis", GLAND, lv, "Epididymis (sperm stored)", (0.5, y - 0.05, -0.1),
                       points_to=(0.245, y - 0.05, 0.01)))
    parts.append(organ("SpermDuctOut", g.sweep([(0.21, y - 0.24, 0.04), (0.28, y - 0.1, 0.08), (0.3, y + 0.36, 0.08)],
                                               0.015), "duct", TUBE, lv, "Sperm duct", (0.48, y + 0.34, -0.1),
                       points_to=(0.297, y + 0.3, 0.065)))
    add(lv, parts, tags)
    return zoomed_in(lv), tags


def ovary():
    """The ovary cut open: follicles at their stages, each holding an egg, the ripe one at the edge
    and the yellow body the burst follicle leaves."""
    lv = level("FemaleOrganModel", active=False)
    tags = level("FemaleOrganLabels", active=False)
    y = MODEL_Y
    parts = [organ("OvaryBody", blob((0, y, 0.03), (0.34, 0.22, 0.14)), "ovary", YELLOW, lv, "Ovary", (-0.5, y + 0.26, -0.1),
                   points_to=(-0.23, y + 0.12, -0.04))]
    for k, (x, yy, r) in enumerate(((-0.2, 0.05, 0.03), (-0.1, -0.08, 0.045), (0.03, 0.06, 0.06))):
        parts.append(organ("Follicle%d" % (k + 1), blob((x, y + yy, -0.1), (r, r, r * 0.6)), "follicle",
                           [0.98, 0.92, 0.8, 1], lv, "Growing follicle" if k == 1 else None, (-0.42, y - 0.28, -0.1),
                           points_to=(x - 0.02, y + yy - 0.02, -0.11)))
    parts.append(organ("RipeFollicle", blob((0.2, y - 0.02, -0.09), (0.09, 0.09, 0.06)), "follicle", [1, 0.95, 0.85, 1], lv,
                       "Ripe follicle with its egg", (0.46, y - 0.25, -0.1), points_to=(0.25, y - 0.08, -0.11)))
    parts.append(organ("YellowBody", blob((-0.05, y + 0.14, -0.08), (0.05, 0.04, 0.03)), "corpus", [0.95, 0.75, 0.2, 1], lv,
                       "Yellow body (after the egg left)", (0.1, y + 0.33, -0.1),
                       points_to=(-0.03, y + 0.16, -0.1)))
    add(lv, parts, tags)
    return zoomed_in(lv), tags


def sperm():
    """A sperm: the head with its cap and nucleus, the midpiece full of mitochondria and the long
    tail that beats it forward."""
    lv = level("SpermModel", active=False)
    tags = level("SpermLabels", active=False)
    y = MODEL_Y
    wave = [(0.03 * ((-1) ** k) * (k % 3 > 0), y + 0.12 - 0.09 * k, 0) for k in range(8)]
    lv["children"] += [
        made("SpermHead", blob((0, y + 0.36, 0), (0.07, 0.1, 0.04)), "head", color=[0.75, 0.8, 0.95, 1]),
        made("Acrosome", blob((0, y + 0.42, -0.005), (0.06, 0.05, 0.036)), "cap", color=[0.55, 0.75, 0.95, 1]),
        made("Midpiece", g.sweep([(0, y + 0.26, 0), (0, y + 0.14, 0)], 0.024), "midpiece", color=[0.95, 0.65, 0.35, 1]),
        made("Tail", g.sweep([(0, y + 0.14, 0)] + wave, 0.01), "tail", color=[0.6, 0.65, 0.8, 1])]
    cell_names(tags, [
        ("AcrosomeName", "Acrosome: dissolves the egg's coat", (0.1, y + 0.45, -0.06), (0.03, y + 0.44, -0.03)),
        ("HeadName", "Head: the nucleus with the father's genes", (-0.1, y + 0.34, -0.06), (-0.05, y + 0.34, -0.02)),
        ("MidpieceName", "Midpiece: energy for swimming", (0.08, y + 0.2, -0.06), (0.015, y + 0.2, -0.01)),
        ("TailName", "Tail: beats to swim to the egg", (-0.08, y - 0.1, -0.06), (0.015, y - 0.1, -0.005))])
    lv["children"].append(tags)
    return lv, tags


def ovum():
    """An ovum: the large cell with its nucleus, the clear coat round it and the follicle cells that
    stay round the coat."""
    lv = level("OvumModel", active=False)
    tags = level("OvumLabels", active=False)
    y = MODEL_Y
    lv["children"] += [
        apparatus.prop("Cytoplasm", "sphere", (0, y, 0.02), (0.42, 0.42, 0.42), [0.98, 0.86, 0.72, 1]),
        apparatus.prop("Nucleus", "sphere", (0.06, y + 0.04, -0.16), (0.12, 0.12, 0.12), [0.7, 0.45, 0.6, 1]),
        apparatus.prop("Coat", "sphere", (0, y, 0.06), (0.5, 0.5, 0.5), [0.9, 0.92, 0.98, 1])]
    import math
    for k in range(14):
        a = 2 * math.pi * k / 14
        lv["children"].append(apparatus.prop("CoronaCell%d" % k, "sphere", (0.29 * math.cos(a), y + 0.29 * math.sin(a), 0.04),
                                             (0.07, 0.07, 0.07), [0.95, 0.7, 0.55, 1]))
    cell_names(tags, [
        ("NucleusName", "Nucleus: the mother's genes", (0.36, y + 0.2, -0.2), (0.1, y + 0.07, -0.2)),
        ("CytoplasmName", "Cytoplasm: food for the first days", (-0.36, y - 0.18, -0.2), (-0.1, y - 0.08, -0.17)),
        ("CoatName", "Clear coat (zona pellucida)", (0.36, y - 0.3, -0.2), (0.16, y - 0.16, -0.08)),
        ("CoronaName", "Follicle cells (corona)", (-0.36, y + 0.32, -0.2), (-0.18, y + 0.227, 0.01))])
    lv["children"].append(tags)
    return lv, tags


GUIDANCE = ("The human reproductive system",
            "Humans reproduce sexually: a sperm\nfrom the father joins an ovum from\nthe mother. Choose Male or Female,\n"
            "then click an organ on the model\nto look inside it, and click again\nto see the germ cell it makes.")

# Guided mode: its cards in order, each (name, words, what moves it on, its Next's calls). What moves
# a card on: "next" (its Next), a control's name (its press), "click" (an organ the student clicks,
# which presses the Next itself). The Next shows only on the cards of "next": on a control's card it
# moved the card on with the control not pressed. A control moves its card on without
# the Next's calls, so what follows a control's press is the calls of the card before it.
CARDS = [
    ("Welcome", "Guided mode shows you round the human reproductive organs. Each control waits for its turn. "
     "Press Next.", "next", ["L_interactable", "hide"]),
    ("LeftView", "Press the Left view button to see the model from its left.", "left", []),
    ("FrontView", "Press the Front view button to look from the front again.", "front", []),
    ("Zoom", "Move the zoom slider to look closer or farther, then press Next.", "next", ["EnableCamMovement"]),
    ("Orbit", "Drag over the lab to turn the camera round it, then press Next.", "next",
     ["EnableParent", "DisableBackBtn", "hide"]),
    ("System", "Press Human reproductive system.", "parent", []),
    ("Male", "Press Male to open the male reproductive system.", "male", []),
    ("Testis", "The testes make the sperm. Click a testis on the model.", "click", []),
    ("Tubules", "Inside the testis, coiled tubules make the sperm. Click the tubules to see a sperm.", "click",
     ["EnableBackBtn"]),
    ("Labels", "Press Show labels to name the parts of the sperm.", "labels", []),
    # The lab's way up named by its captions: "Press Back twice" sent the student to the app's Back,
    # the one button of that name, which leaves the lab.
    ("Up", "Press Back to organ, then Back to system, then press Next.", "next", ["ActivateAllBtns"]),
    # Finish first: under this card the organs take no click (the male organs' way back locked them,
    # and a click would press Finish), so "Now explore on your own" found an ovary that did nothing.
    ("Done", "Press Finish, then explore on your own: the female system, the ovary and the ovum.", "next",
     ["InstructionEnded"]),
]


def main():
    explorer = O("Explorer")
    y = MODEL_Y

    # The two rooms: the chemistry lab of the main menu and the biology lab of the systems.
    chemistry = apparatus.group("ChemistryLab", (0, -0.15, 0.9), [
        apparatus.lab_room("ChemRoom", 0.0, (3.0, 1.0), (2.8, 0.9), 1.6),
        # The flask's ball rests on the table's top (0.8): the mesh's foot is its origin.
        made("Flask", M.round_flask(0.12, 0.035, 0.16), "flask", (-0.9, 0.8, 0.1), [0.7, 0.85, 0.95, 0.6],
             like="sphere"),
        made("Beaker", M.beaker(0.08, 0.16), "beaker", (0.9, 0.8, 0.1), [0.75, 0.9, 0.95, 0.6], like="cylinder")])
    biology = apparatus.group("BioLab", (0, -0.15, 0.9), [
        apparatus.lab_room("BioRoom", 0.0, (3.0, 1.0), (2.8, 0.9), 1.6),
        apparatus.microscope("Microscope", (1.3, 0.8, 0.1)),
        # The models are mounted on a display board standing on its foot on the floor.
        apparatus.block("DisplayBoard", (BOARD["x"], BOARD["y"] + 0.15, BOARD["z"] - 0.9),
                        (BOARD["width"], BOARD["height"], BOARD["depth"]), [0.88, 0.9, 0.94, 1]),
        apparatus.barrel("DisplayFoot", (0, 0.04, -0.69), (1.0, 0.08, 0.34), [0.35, 0.37, 0.42, 1])], active=False)
    for room, wall in ((chemistry, [0.84, 0.88, 0.92, 1]), (biology, [0.82, 0.9, 0.82, 1])):
        room["children"][0]["children"][2]["components"][0]["material"]["colors"]["_Color"] = wall

    # The models, a stand under them.
    male1, female1 = male_system(), female_system()
    male2, male2_tags = testis()
    female2, female2_tags = ovary()
    male3, male3_tags = sperm()
    female3, female3_tags = ovum()
    male = apparatus.group("MaleReproductiveSystem", (0, 0, 0), [male1, male2, male3], active=False)
    female = apparatus.group("FemaleReproductiveSystem", (0, 0, 0), [female1, female2, female3], active=False)
    # A level-2 organ opens the germ cell; a level-1 organ the organ (the part's level decides).

    # The screen: the title, the menu, back, reset, labels, the zoom and the views.
    title = ui.notice("NameTab", "Male", ((0, -24), (700, 64), ui.T, ui.T), size=34, color=ui.NAVY, ink=ui.WHITE)
    parent_btn = ui.button_at("HumanReproductiveSystem", "Human reproductive system",
                              ((60, 120), (420, 70), ui.L, ui.L), size=26)
    parents = ui.group("ParentButtons", [parent_btn], ui.FULL)  # the other scenes' buttons join it below
    male_btn = ui.button_at("MaleButton", "Male", ((60, 30), (200, 64), ui.L, ui.L), size=26)
    female_btn = ui.button_at("FemaleButton", "Female", ((280, 30), (200, 64), ui.L, ui.L), size=26)
    children = ui.group("ChildButtons", [male_btn, female_btn], ui.FULL, active=False)
    asexual = ui.button_at("AsexualButton", "Asexual reproduction", ((60, -80), (420, 64), ui.L, ui.L), size=24,
                           color=ui.NAVY)
    fertilisation = ui.button_at("FertilisationButton", "Fertilisation stories", ((60, -160), (420, 64), ui.L, ui.L),
                                 size=24, color=ui.NAVY)
    scenes_menu = ui.group("OtherScenes", [asexual, fertilisation], ui.FULL)
    parents["children"].append(scenes_menu)
    sceneswitch.opens_scene(asexual, NS, "Asexual_Reproduction")
    sceneswitch.opens_scene(fertilisation, NS, "Fertilisation")

    back = ui.button_at("BackButton", "Back to menu", ((-250, 30), (240, 64), ui.B, ui.B), size=24)
    reset = ui.button_at("ResetButton", "Reset", ((0, 30), (200, 64), ui.B, ui.B), size=26, color=ui.RESET_RED)
    show_labels = ui.button_at("LabelButton", "Show labels", ((240, 30), (220, 64), ui.B, ui.B), size=26, active=False)
    views, view_buttons = camera.view_buttons(caption=None)
    zoom = ui.rect(ui.slider("ZoomSlider", 20, 80, 50, whole=True), (-24, -120), (220, 30), ui.RIGHT, ui.RIGHT)
    # On a plate of its own: from the Right view the room's bright window stands behind it.
    zoom_label = ui.notice("ZoomLabel", "Zoom", ((-24, -84), (220, 34), ui.RIGHT, ui.RIGHT), inset=(4, 2), size=24,
                           color=ui.NAVY, ink=ui.WHITE)
    zoom_in = ui.button_at("ZoomInButton", "+", ((-24, -190), (100, 56), ui.RIGHT, ui.RIGHT), size=30)
    zoom_out = ui.button_at("ZoomOutButton", "-", ((-144, -190), (100, 56), ui.RIGHT, ui.RIGHT), size=30)
    zoom["components"].append({"type": NS + "ZoomInOut"})
    bind_each((zoom_in, zoom_out), zoom, NS + "ZoomInOut", ("zoomIn", "zoomOut"))

    help_ok = ui.button_at("GuidanceOk", "OK", ((0, 24), (160, 56), ui.B, ui.B), size=26)
    guidance = ui.panel("GuidancePanel", [
        ui.text_at("GuidanceTitle", GUIDANCE[0], ((0, -20), (440, 50), ui.T, ui.T), 28),
        ui.text_at("GuidanceText", GUIDANCE[1], ((0, -80), (440, 220), ui.T, ui.T), 23, align="UpperCenter"), help_ok],
        ui.PANEL, False, ((520, 60), (480, 400), ui.L, ui.L))
    bind(help_ok, call(explorer, EXPLORER, "Guidance_Off"))

    # The camera: the orbit round the models, the views, the pointer guard.
    cam = camera.main(pos=(0, y, -2.2), rot=(2, 0, 0))
    poses = camera.poses({"Front": ((0, y, -2.2), (2, 0, 0)), "Left": ((-0.75, y + 0.2, -2.07), (6, 20, 0)),
                          "Right": ((0.75, y + 0.2, -2.07), (6, -20, 0)), "Top": ((0, 2.4, -0.6), (72, 0, 0))})
    target = O("OrbitTarget", pos=(0, y, 0))
    camera.switch(cam, NS, poses, view_buttons, cam, caption=None)
    orbiting.zoom_orbit(cam, NS, target, zoom, minZoomV=20, maxZoomV=80, yMinLimit=-40,
                        yMaxLimit=80)

    # Guided mode: the cards on their displayer (its Next the explorer's instructionNext).
    # The card stands lower than the usual place, clear of the menu's last button (it met
    # "Fertilisation stories" at its foot).
    guided = tour.GuidedMode(where=((40, 40), (460, 240), ui.BL, ui.BL))
    controls = {"left": view_buttons["Left"], "front": view_buttons["Front"], "parent": parent_btn, "male": male_btn,
                "labels": show_labels}
    moves = {"hide": set_active(guided.next, False), "show": set_active(guided.next, True)}
    cards = []
    for name, words, moved_by, steps in CARDS:
        nexts = [moves[s] if s in moves else call(explorer, GUIDE, s) for s in steps]
        cards.append(guided.card(words, name=name, button=controls.get(moved_by), nexts=nexts))
    # Guided mode starts at the menu, whatever level is open: begun over an organ, its card asked
    # for the menu's button with the menu hidden and every way back locked.
    manager = guided.manager(cards, [call(explorer, EXPLORER, "InstructionReset"),
                                     call(explorer, GUIDE, "InstructionStarted"),
                                     call(explorer, GUIDE, "DeactivateAllBtns")])

    bind(parent_btn, call(explorer, EXPLORER, "ParentBtn"), set_active(children, True))
    bind_each((male_btn, female_btn, reset), explorer, EXPLORER, ("MaleRepro_Btn", "FemaleRepro_Btn", "Reset"))
    bind(show_labels, *[set_active(t, True) for t in (male2_tags, male3_tags, female2_tags, female3_tags)],
         moves["show"])
    # The front view and the labels lead to cards of Next.
    component(view_buttons["Front"], "Button")["onClick"].append(moves["show"])

    explorer["components"] = [
        {"type": EXPLORER, "nameTab": R(title), "parentButtonObj": R(parents), "childButtonObj": R(children),
         "mainCam": R(cam), "slider": R(zoom, "Slider"), "maleOrganParent": R(male), "femaleOrganParent": R(female),
         "male_screen_1_obj": R(male1), "female_screen_1_obj": R(female1), "male_screen_2_obj": R(male2),
         "female_screen_2_obj": R(female2), "male_screen_3_obj": R(male3), "female_screen_3_obj": R(female3),
         "cameraViewButtons": R(views), "backBtn": R(back, "Button"), "chemistryLabEnvironment": R(chemistry),
         "bioLabenvironment": R(biology), "labelButton": R(show_labels, "Button"),
         "instructionScript": R(explorer, GUIDE), "guidancePanel": R(guidance)},
        {"type": GUIDE, **{v.lower() + "Btn": R(b, "Button") for v, b in view_buttons.items()},
         "backBtn": R(back, "Button"), "resetBtn": R(reset, "Button"), "parentBtn": R(parent_btn, "Button"),
         "childBtn1": R(male_btn, "Button"), "childBtn2": R(female_btn, "Button"), "zoomInBtn": R(zoom_in, "Button"),
         "zoomOutBtn": R(zoom_out, "Button"), "camSlider": R(zoom, "Slider"), "mainCam": R(cam),
         "instructionNext": R(guided.next, "Button"), "buttonsScript": R(explorer, EXPLORER),
         "clickables": [R(male1), R(female1), R(male2), R(female2)]}]
    # Each organ part knows the scene's controller.
    for lv in (male1, female1, male2, female2):
        for part in lv["children"]:
            for c in part["components"]:
                if c["type"] == NS + "ObjectClick":
                    c["buttonsScript"] = R(explorer, EXPLORER)

    # The organs' names off the board turn to face the camera as it goes round the model.
    def names(o):
        turns = o["name"] not in BOARD_NAMES and any(k["type"] == "TextMesh" for k in o["components"])
        own = [o] if turns else []
        return own + [n for kid in o["children"] for n in names(kid)]
    explorer["components"].append({"type": NS + "LabelsLookAtCamera", "target": R(cam, "Transform"),
                                   "allLbls": refs(names(male) + names(female), "Transform")})

    screen = ui.canvas("Canvas", [title, parents, children, back, reset, show_labels, views, zoom_label,
                                  zoom, zoom_in, zoom_out, guidance] + guided.screen)
    ui.legible_tints(parents, children, back, reset, show_labels, views, zoom_in, zoom_out,
                     guided.button, guided.next)
    ui.lay(screen, {k: v for k, v in camera.VIEW_RECTS.items() if not k.endswith("Caption")})

    scene = {"objects": [O("EventManager", [{"type": "EventManager"}]), explorer, cam, camera.sun(), target, chemistry,
                         biology, male, female, manager, screen] + list(poses.values()) + [screens.event_system()]}
    write_json(out_path(__file__, "Reproduction_Module.json"), scene)


if __name__ == "__main__":
    main()
    from asexual_scene import asexual
    from fertilisation_scene import fertilisation
    asexual()
    fertilisation()
