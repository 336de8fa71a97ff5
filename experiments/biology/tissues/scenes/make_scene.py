#!/usr/bin/env python3
"""Writes Tissues.json, the plant tissue explorer. The main screen is the lab: a young plant in a jar
of water and a microscope on the bench, the "Plant Tissues" button that opens the two branches
("Meristematic Tissues", "Permanent Tissues"), the camera views and the zoom. A branch shows its plant
on a stand with clickable labels; a meristem label opens that meristem's cells beside a reading card,
a permanent label opens a group of tissues whose parts open their own close views (the simple and the
complex tissues, the guard cells opening and closing a stoma). Back, the cross and Reset walk back.
This file holds only the explorer's data (what each screen shows and says); the pieces are the scene
library's.
"""
from scenes import apparatus, camera, labels, orbiting, out_path, screens, tissue, tour, ui, write_json
from scenes import meshes as M
from scenes.core import O, R, bind, call, component, set_active

NS = "Tissues."
EXPLORER = NS + "ButtonsScript"
MODEL_AT = (-0.62, 0.62, 0)   # a screen's model, left of its reading card
GUARD_DROP = -0.25            # the guard cells' model below its screen's centre: their top at 0.58
ARROW_TOP = 0.85              # where the arrow over them starts each move down
CARD_AT = (0.78, 0.62, 0)
GUARD_SHIFT = 0.25            # the guard cells' screen (model, card, arrow) right of the others

# ----- the meristems ------------------------------------------------------------------------------
MERISTEM_CELLS = ("Meristem cells are small and packed\nclose, with thin walls, dense\ncytoplasm and a "
                  "large nucleus;\nthey keep dividing.")
MERISTEMS = [  # (screen, caption, reading, cell sheet's grid, the cells kept)
    ("ApicalMeristemScreen", "Apical Meristem",
     "At the tip of the shoot. Its cells\ndivide again and again, so the\nstem grows longer.\n\n" + MERISTEM_CELLS,
     (9, 7), lambda c, r: (c - 4) ** 2 / 20.0 + r ** 2 / 40.0 <= 1 and r >= 0),
    ("LateralMeristemScreen", "Lateral Meristem",
     "On the sides of the stem and the\nroot (the cambium). Its cells\ndivide so that they grow thicker.\n\n"
     + MERISTEM_CELLS, (11, 3), None),
    ("IntercalaryMeristemScreen", "Intercalary Meristem",
     "At the nodes, at the base of the\nleaves. Its cells make the leaves\nand the internodes longer.\n\n"
     + MERISTEM_CELLS, (5, 8), None),
    ("RootApicalMeristemScreen", "Root Apical Meristem",
     "At the tip of the root, behind the\nroot cap. Its cells divide so that\nthe root grows longer.\n\n"
     + MERISTEM_CELLS, (7, 7), lambda c, r: abs(c - 3) <= 3 - (6 - r) / 2.5),
]
# The plant's meristem labels from the top: the second and third open each other's screens, as the
# guided steps that open them do.
MERISTEM_TAGS = [("ApicalMeristemLabel", "Apical Meristem", "tip", 0, False),
                 ("IntercalaryMeristemLabel", "Intercalary Meristem", "node", 2, True),
                 ("LateralMeristemLabel", "Lateral Meristem", "side", 1, False),
                 ("RootApicalMeristemLabel", "Root Apical Meristem", "root", 3, True)]
TAG_PLACES = {"tip": (-0.42, 1.1, -0.05), "node": (0.38, 0.82, -0.05), "side": (-0.42, 0.45, -0.05),
              "root": (0.4, 0.12, -0.12)}

# ----- the permanent tissues -----------------------------------------------------------------------
SIMPLE = [("Parenchyma", "Parenchyma",
           "Living cells with thin walls and\nlarge spaces between them. They\nstore food; with chlorophyll "
           "they\nmake it (chlorenchyma); with air\nspaces they keep water plants\nafloat (aerenchyma).",
           [0.82, 0.92, 0.62, 1]),
          ("Collenchyma", "Collenchyma",
           "Living, long cells whose walls\nare thickened at the corners,\nwith little space between them.\n"
           "They let stems and leaf stalks\nbend without breaking.", [0.7, 0.85, 0.5, 1]),
          ("Sclerenchyma", "Sclerenchyma",
           "Dead, long and narrow cells whose\nwalls are thickened with lignin,\nleaving little space inside.\n"
           "They make the plant hard and\nstiff: the husk of a coconut.", [0.62, 0.5, 0.32, 1])]
COMPLEX = [("Xylem", "Xylem",
            "Tracheids and vessels, tubes of\ndead cells with thick walls, carry\nwater and minerals up from "
            "the\nroots. Xylem parenchyma stores\nfood; xylem fibres hold it up.", [0.55, 0.4, 0.25, 1]),
           ("Phloem", "Phloem",
            "Sieve tubes, with sieve plates\nacross their ends, and companion\ncells carry the food made in "
            "the\nleaves to every part of the plant.\nAll its cells but the fibres live.", [0.45, 0.7, 0.35, 1])]
GUARD = ("Guard Cell /Epidermal Cell",
         "The epidermis is one layer of flat\ncells covering the plant; on the\nleaves a waxy cuticle keeps "
         "the\nwater in. A stoma is a pore\nbetween two kidney-shaped guard\ncells, which open and close it:\n"
         "gases pass and water vapour\nleaves.")
PERMANENT_TAGS = [("SimpleTissuesLabel", "Simple Tissues", "side", False),
                  ("ComplexTissuesLabel", "Complex Tissues", "node", True),
                  ("GuardCellLabel", "Guard Cell /Epidermal Cell", "leaf", False)]
GUIDANCE = {
    "plant": ("Plant Tissues", "A tissue is a group of cells alike\nin shape and work. Plants have\ntwo kinds: "
              "meristematic tissues,\nwhich grow, and permanent\ntissues, which have stopped\ndividing. Choose one "
              "below."),
    "meristem": ("Meristematic Tissues", "Meristems are where a plant\ngrows. Click a label on the plant\nto "
                 "see the cells of that meristem;\nthe cross brings you back here."),
    "permanent": ("Permanent Tissues", "Permanent tissues have taken\ntheir shape and their work. Click\na label "
                  "on the plant to open a\ngroup, then click a tissue in it\nto look closer."),
}


# Guided mode: its cards in order, each (name, words, what moves it on, the Next's steps). What moves
# a card on: "next" (its Next), a control's name (its press), or "click" (a label or a tissue the
# student clicks, which presses the Next itself). The Next shows only on the cards it moves on, so that
# a card asks for one thing: it hides before a card that waits for a control or a click ("hide" in the
# card before), and the control that leads to a Next's card shows it again (the Front view button, the
# meristem button and Return). A card's steps run when its Next is pressed or its click is made: the
# guide's step operations (P_InstructionScript), the explorer's (ButtonsScript), and "hide"/"show" the
# Next.
GUIDE = "P_InstructionScript"
CARDS = [
    ("Welcome", "Guided mode: each control waits for its turn. First the camera. Press Next.", "next",
     [(GUIDE, "Ins_Zero"), "hide"]),
    ("LeftView", "Press the Left view button to see the plant from its left.", "left", [(GUIDE, "Ins_One")]),
    ("FrontView", "Press the Front view button to look from the front again.", "front", [(GUIDE, "Ins_Two")]),
    ("Zoom", "Move the zoom slider (or turn the mouse wheel) to look closer, then press Next.", "next",
     [(GUIDE, "Ins_Four")]),
    ("Orbit", "Drag over the lab to turn the camera round it, then press Next.", "next",
     [(GUIDE, "Ins_Five"), "hide"]),
    ("PlantTissues", "Press Plant Tissues to choose a kind of tissue.", "parent", [(GUIDE, "Ins_Six")]),
    ("Meristematic", "Press Meristematic Tissues: the tissues where a plant grows.", "first",
     [("ButtonsScript", "M_Tissues_Btn"), (GUIDE, "Change_ChildBtns_interactable_State")]),
    ("MeristemLabels", "Each label names a meristem of the plant. Press Next.", "next",
     [(GUIDE, "Ins_Seven"), (GUIDE, "Ins_Eight"), "hide"]),
    ("Apical", "Click the label Apical Meristem.", "click", [(GUIDE, "Ins_Ten")]),
    ("ApicalSeen", "Its cells keep dividing, so the shoot grows longer. Press the cross (X) to go back.", "cross",
     [(GUIDE, "Ins_Twelve"), (GUIDE, "Ins_Ten"), "hide"]),
    ("Intercalary", "Click the label Intercalary Meristem.", "click", [(GUIDE, "Disable_Labels")]),
    ("IntercalarySeen", "It lies at the nodes and makes the leaves and internodes longer. Press the cross.",
     "cross", [(GUIDE, "Ins_Twelve"), "hide"]),
    ("ToTheLab", "Press Return to go back to the lab.", "back", [(GUIDE, "Ins_Thirteen"), "show"]),
    ("Permanent", "Now the permanent tissues, which have stopped dividing. Press Next.", "next",
     [(GUIDE, "Ins_Fourteen"), "hide"]),
    ("PermanentButton", "Press Permanent Tissues.", "second", [(GUIDE, "Ins_Fifteen"), "hide"]),
    ("Simple", "Click the label Simple Tissues.", "click",
     [(GUIDE, "Set_P_labels_ActiveState", False, True, False),
      (GUIDE, "Set_Simple_labels_ActiveState", True, False, False)]),
    ("Parenchyma", "Click Parenchyma, the first of the simple tissues.", "click",
     [(GUIDE, "Set_Simple_labels_ActiveState", False, False, False)]),
    ("ParenchymaSeen", "Parenchyma stores food in its living cells. Press the cross to go back.", "cross",
     [(GUIDE, "Ins_Eighteen"), "hide"]),
    ("SimpleDone", "Press Return to go back to the plant.", "back", [(GUIDE, "Ins_Nineteen"), "show"]),
    ("ComplexNext", "Next, the complex tissues, which carry water and food. Press Next.", "next", ["hide"]),
    ("Complex", "Click the label Complex Tissues.", "click", [(GUIDE, "Set_P_labels_ActiveState", False, False, False)]),
    ("Xylem", "Click Xylem.", "click", [(GUIDE, "Set_Complex_labels_ActiveState", False, False)]),
    ("XylemSeen", "Xylem carries water up from the roots. Press the cross to go back.", "cross",
     [("ButtonsScript", "FinalToComplexScreen_bckbtn"), "hide"]),
    ("ComplexDone", "Press Return to go back to the plant.", "back", [("ButtonsScript", "P_ScreenToTree_backbtn"),
                                                                      "show"]),
    ("SkinNext", "Last, the skin of the leaf. Press Next.", "next", ["hide"]),
    ("Guard", "Click the label Guard Cell /Epidermal Cell.", "click", []),
    ("GuardCell", "The guard cells open and close the stoma. Click a guard cell.", "click", []),
    ("EpidermisSeen", "The epidermis covers the whole plant. Press the cross to go back.", "cross",
     [("ButtonsScript", "FinalToGuardScreen_bckbtn"), "hide"]),
    ("GuardDone", "Press Return to go back to the plant.", "back", [("ButtonsScript", "P_ScreenToTree_backbtn"),
                                                                    "show"]),
    ("Done", "You have met the plant's tissues. Press Finish to leave guided mode.", "next", []),
]


def reading_screen(name, caption, said, model_kids):
    """A close view: the model left and the reading card right."""
    return apparatus.group(name, (0, 0, 0), [apparatus.group(name + "Model", MODEL_AT, model_kids),
                                            tissue.card(name + "Card", caption, said, CARD_AT)], active=False)


def meristem_screens():
    return [reading_screen(name, caption, said, [tissue.cells(name + "Cells", (0, 0, 0), grid, (0.1, 0.1),
                                                              tissue.MERISTEM, keep=keep)])
            for name, caption, said, grid, keep in MERISTEMS]


def simple_cells(kind, color):
    """The cells drawn on a simple tissue's slab: round and spaced, cornered, or thick-walled."""
    if kind == "Parenchyma":
        return tissue.cells(kind + "Cells", (0, 0, 0), (2, 4), (0.19, 0.19), color, gap=0.04, round_cells=True,
                            depth=0.04)
    if kind == "Collenchyma":
        return tissue.cells(kind + "Cells", (0, 0, 0), (2, 3), (0.2, 0.27), color, gap=0.015, depth=0.04,
                            corners=[0.35, 0.5, 0.2, 1])
    # Dead cells: thick lignified walls round a small empty space.
    return tissue.cells(kind + "Cells", (0, 0, 0), (3, 6), (0.13, 0.13), color, nucleus=[0.96, 0.92, 0.8, 1], gap=0.02,
                        depth=0.04)


def complex_cells(kind, color):
    """A complex tissue's long cells: vessels with rings, or sieve tubes with plates and their
    companion cells."""
    if kind == "Xylem":
        kids = [tissue.long_cell("Vessel%d" % i, (x, -0.4, 0), (x, 0.4, 0), 0.08, color, rings=5,
                                 ring_color=[0.35, 0.25, 0.15, 1]) for i, x in enumerate((-0.22, 0, 0.22))]
    else:
        kids = [tissue.long_cell("SieveTube%d" % i, (x, -0.4, 0), (x, 0.4, 0), 0.08, color, plates=3,
                                 plate_color=[0.25, 0.45, 0.2, 1]) for i, x in enumerate((-0.25, 0.1))]
        kids += [tissue.long_cell("Companion%d" % i, (x, -0.35, 0), (x, 0.35, 0), 0.03, [0.6, 0.8, 0.45, 1])
                 for i, x in enumerate((-0.09, 0.26))]
    return apparatus.group(kind + "Cells", (0, 0, 0), kids)


def group_screen(name, parts, make_cells, finals, mesh_name):
    """A group of permanent tissues: its mesh (a clickable slab per tissue, side by side, each with its
    cells drawn on it and its name under it) and the close views its parts open, hidden until opened.
    Gives (screen, mesh, slabs)."""
    mesh = apparatus.group(mesh_name, (0, MODEL_AT[1], 0), [])
    screen = apparatus.group(name, (0, 0, 0), [mesh], active=False)
    width = 0.5 if len(parts) == 3 else 0.75
    slabs = []
    for i, (key, caption, said, color) in enumerate(parts):
        close = apparatus.group(key + "Close", (0, 0, 0), [make_cells(key, color)])
        final = reading_screen(key + "Screen", caption, said, [close])
        final["children"][0]["transform"]["scale"] = [1.4, 1.4, 1.4]
        finals.append(final)
        screen["children"].append(final)
        x = (i - (len(parts) - 1) / 2) * (width + 0.12)
        slab = tissue.part(NS, "P_ScreenScript", key, (0, 0, 0.05), (width, 1.0, 0.05), [0.94, 0.94, 0.9, 1],
                           final, mesh, caption)
        slabs.append(slab)
        name_tag = labels.ink(key + "Name", caption, (0, -0.6, 0), 0.014)
        mesh["children"].append(apparatus.group(key + "Part", (x, 0, 0), [slab, make_cells(key, color), name_tag]))
    return screen, mesh, slabs


def guard_screen(finals):
    """The guard cells in the epidermis: two kidney-shaped cells round the stoma, which the guard-cell
    loop opens and closes, among flat epidermal cells. A press on a guard cell opens the close view
    of the epidermis."""
    final = reading_screen("EpidermisScreen", GUARD[0], GUARD[1], [
        tissue.cells("EpidermalCells", (0, 0, 0), (5, 4), (0.2, 0.15), [0.8, 0.9, 0.7, 1], gap=0.02)])
    finals.append(final)
    # The stoma's pulse draws the eye to the pore between the guard cells.
    pore = apparatus.prop("Stoma", "sphere", (-0.0057, 0, 0.003), (0.006, 0.022, 0.002), [0.1, 0.12, 0.08, 1])
    pore["components"].append({"type": NS + "HighlightScript", "redCol": 30, "greenCol": 60, "blueCol": 200})
    closed = (-0.0122, 0.0009)
    cells = []
    for i, (x, dip) in enumerate(zip(closed, (1, -1))):
        body = apparatus.prop("GuardCellBody%d" % (i + 1), M.asset(M.kidney(0.013, 0.042, 0.007, dip), "guard-cell"),
                              (0, 0, 0), (1, 1, 1), [0.35, 0.7, 0.3, 1])
        body["components"].insert(0, {"type": NS + "P_ScreenScript", "screenToShow": R(final),
                                      "objectName": GUARD[0]})
        body["components"].append({"type": "MeshCollider"})
        cells.append(apparatus.group("GuardOpening%d" % (i + 1), (x, 0, 0), [body]))
    skin = tissue.cells("Epidermis", (-0.0057, 0, 0.004), (6, 5), (0.022, 0.017), [0.78, 0.88, 0.68, 1],
                        nucleus=None, gap=0.001, keep=lambda c, r: not (2 <= c <= 3 and 1 <= r <= 3))
    # The model stands low in its screen, the top of its guard cells where the arrow's tip stops
    # (its way ends at the height 0.58); the arrow comes down in front of the epidermis.
    model = apparatus.group("GuardCellModel", (0, GUARD_DROP, 0), cells + [pore, skin],
                            scale=(10, 10, 10))
    arrow = apparatus.arrow("GuardArrowShape", 0.16, [0.85, 0.2, 0.1, 1], rot=(0, 0, -90),
                            pos=(0, 0.16, 0), thick=0.02)
    script = {"type": NS + "ArrowScript", "start_arrow_val": ARROW_TOP, "delay": 0.4, "speed": 1.2}
    pointer = apparatus.group("GuardArrow", (-0.057, ARROW_TOP - MODEL_AT[1], -0.1), [arrow],
                              comps=[script])
    card = tissue.card("GuardCard", GUARD[0], "The guard cells open and close\nthe stoma. Click a guard cell to\n"
                       "look at the epidermis round it.", (CARD_AT[0] - MODEL_AT[0], 0, 0), height=0.5)
    # The widest model stands further right than the others, clear of the guided mode's card at the left.
    mesh = apparatus.group("GuardMesh", (MODEL_AT[0] + GUARD_SHIFT,) + MODEL_AT[1:], [model, card, pointer])
    for c in cells:
        c["children"][0]["components"][0]["parent"] = R(mesh)
    screen = apparatus.group("GuardCellScreen", (0, 0, 0), [mesh, final], active=False)
    return screen, mesh, cells, closed


def stand(name):
    """The round stand a branch's plant stands on."""
    return apparatus.barrel(name, (0, -0.06, 0), (0.7, 0.06, 0.7), [0.3, 0.32, 0.36, 1])


def main():
    ctl = tissue.controls(NS, "ButtonsScript")
    explorer = O("TissueExplorer")
    views, view_buttons = camera.view_buttons()
    zoom = ui.rect(ui.slider("ZoomSlider", 20, 80, 50, whole=True), (-24, -120), (220, 30), ui.RIGHT, ui.RIGHT)
    # Over the slider, what it does, on a card of its own so that it reads over the bench behind it.
    zoom_caption = ui.paint(ui.text_at("ZoomCaption", "Zoom", ((-24, -80), (220, 36), ui.RIGHT, ui.RIGHT)), ui.PANEL)

    # The lab round the main screen: its table's top at the stand's height.
    decor, _ = tissue.potted_plant("LabPlant", (-0.75, 0, 0.25), height=0.6)
    room = apparatus.group("LabSurroundings", (0, 0, 0), [
        apparatus.group("Room", (0, -0.8, 0.3), [apparatus.lab_room("Lab", 0.0, (3.4, 1.2), (3.2, 1.0), 1.3)]),
        decor, apparatus.microscope("Microscope", (0.8, 0, 0.3))])

    # The meristematic branch: the plant with its four labels and the four close views.
    m_screens = meristem_screens()
    m_plant, points = tissue.potted_plant("MeristemPlant", (0, 0, 0))
    m_tags, m_cards = [], []
    for name, words, where, screen, right in MERISTEM_TAGS:
        label, card, spot = tissue.tag(NS, "LabelButtonScript", name, words, TAG_PLACES[where], points[where],
                                       m_screens[screen], right=right)
        m_tags += [label, spot]
        m_cards.append(card)
    m_plant_obj = O("MeristemPlantModel", [], [stand("MeristemStand"), m_plant] + m_tags, active=False)
    m_root = O("MeristematicTissues", [{"type": "TabB"}], [m_plant_obj] + m_screens, active=False)

    # The permanent branch: the plant with its three labels, the three groups and their close views.
    simple_finals, complex_finals, guard_finals = [], [], []
    simple, simple_mesh, simple_slabs = group_screen("SimpleTissuesScreen", SIMPLE, simple_cells, simple_finals,
                                                     "SimpleMesh")
    complex_, complex_mesh, complex_slabs = group_screen("ComplexTissuesScreen", COMPLEX, complex_cells,
                                                         complex_finals, "ComplexMesh")
    guard, guard_mesh, guard_cells, closed = guard_screen(guard_finals)
    p_plant, p_points = tissue.potted_plant("PermanentPlant", (0, 0, 0))
    p_points["leaf"] = (-0.15, p_points["node"][1] + 0.03, -0.02)
    p_places = {"side": (-0.42, 0.35, -0.05), "node": (0.38, 0.82, -0.05), "leaf": (-0.42, 1.05, -0.05)}
    p_tags, p_cards = [], []
    for (name, words, where, right), screen in zip(PERMANENT_TAGS, (simple, complex_, guard)):
        label, card, spot = tissue.tag(NS, "LabelButtonScript", name, words, p_places[where], p_points[where],
                                       screen, right=right)
        p_tags += [label, spot]
        p_cards.append(card)
    p_plant_obj = O("PermanentPlantModel", [], [stand("PermanentStand"), p_plant] + p_tags, active=False)
    p_root = O("PermanentTissues", [{"type": "TabB"}], [p_plant_obj, simple, complex_, guard], active=False)
    # The branches answer their tab buttons (the child buttons) through the activity controller.
    branches = O("TissueBranches", [{"type": "Controller"}], [m_root, p_root])

    # The guidance panels, each closed by its own button.
    panels = {}
    for key, (title, said) in GUIDANCE.items():
        ok = ui.button_at(key.capitalize() + "GuidanceOk", "OK", ((0, 24), (160, 56), ui.B, ui.B), size=26)
        panels[key] = ui.panel(key.capitalize() + "Guidance", [
            ui.text_at(key.capitalize() + "GuidanceTitle", title, ((0, -20), (420, 50), ui.T, ui.T), 30),
            ui.text_at(key.capitalize() + "GuidanceText", said, ((0, -80), (420, 200), ui.T, ui.T), 24,
                       align="UpperCenter"), ok], ui.PANEL, False, ((30, 0), (460, 380), ui.L, ui.L))
        bind(ok, call(explorer, NS + "P_GuidanceScript", "Deactivate_Panel"))

    cam = camera.main(pos=(0, 0.62, -2.3), rot=(4, 0, 0))
    poses = camera.poses({"Front": ((0, 0.62, -2.3), (4, 0, 0)), "Left": ((-2.0, 0.75, -1.1), (8, 60, 0)),
                          "Right": ((2.0, 0.75, -1.1), (8, -60, 0)), "Top": ((0, 2.6, -0.3), (80, 0, 0))})
    target = O("OrbitTarget", pos=(0, 0.55, 0))
    camera.switch(cam, NS, poses, view_buttons, cam, caption=views["children"][-1])
    orbiting.zoom_orbit(cam, NS, target, zoom, minZoomV=20, maxZoomV=80, yMinLimit=-45, yMaxLimit=80)

    # Guided mode: the cards on their displayer (its Next is the explorer's instructionNext), the
    # button that starts them and the one that leaves them (a reload), and the banner while they run.
    guided = tour.GuidedMode(((40, 0), (440, 260), ui.L, ui.L), ((0, -16), (400, 160), ui.T, ui.T), 26)
    controls = {"left": view_buttons["Left"], "front": view_buttons["Front"], "parent": ctl["parent"],
                "first": ctl["first"], "second": ctl["second"], "cross": ctl["cross"], "back": ctl["back"]}
    moves = {"hide": set_active(guided.next, False), "show": set_active(guided.next, True)}
    cards = []
    for name, words, moved_by, steps in CARDS:
        nexts = [moves[s] if isinstance(s, str) else call(explorer, NS + s[0], s[1], *s[2:]) for s in steps]
        cards.append(guided.card(words, name=name, button=controls.get(moved_by), nexts=nexts))
    # The mode starts with its Next shown, whatever the free mode's cross left it, and on the lab's
    # first screen: the branch buttons a free "Plant Tissues" opened go, as its card asks for it.
    manager = guided.manager(cards, [call(explorer, NS + GUIDE, "InstructionStart"), moves["show"],
                                     set_active(ctl["children"], False)])
    # A cross leads to a tissue's name or to Return, Return to a card with its Next: the cards'
    # Next follows them (in free mode it lies hidden with its card).
    bind(ctl["cross"], moves["hide"])
    bind(ctl["back"], moves["show"])
    component(view_buttons["Front"], "Button")["onClick"].append(moves["show"])

    labels_manager = O("LabelsManager", [{"type": "LabelsManager", "showHideText": R(ctl["toggle"]["children"][0],
                                                                                       "Text")}])

    explorer["components"] = [
        {"type": EXPLORER, "main_Meristem_Obj": R(m_root), "main_Permanent_Obj": R(p_root),
         "nameLabel": R(ctl["caption"]), "slider": R(zoom, "Slider"), "mainCam": R(cam, "Camera"),
         "environmentObj": R(room), "parent_btn": R(ctl["parent"]), "child_btn": R(ctl["children"]),
         "childBtn1": R(ctl["first"], "Button"), "childBtn2": R(ctl["second"], "Button"),
         "simple_mesh": R(simple_mesh), "complex_mesh": R(complex_mesh), "guard_mesh": R(guard_mesh),
         "backBtn": R(ctl["back"], "Button"), "crossBtn": R(ctl["cross"], "Button"),
         "resetBtn": R(ctl["reset"], "Button"), "toggleLabelBtn": R(ctl["toggle"], "Button"),
         "cameraViewBtn": R(views), "m_Tissues": [R(s) for s in m_screens], "m_Tissues_PlantObj": R(m_plant_obj),
         "p_Tissues": [R(simple), R(complex_), R(guard)], "p_Tissues_PlantObj": R(p_plant_obj),
         "simple_p_tissues": [R(s) for s in simple_finals], "complex_p_tissues": [R(s) for s in complex_finals],
         "permanent_Cell": R(guard_finals[0]), "instructionNext": R(guided.next, "Button"),
         "guidanceScript": R(explorer, NS + "P_GuidanceScript"),
         "labelsManager": R(labels_manager, "LabelsManager")},
        {"type": NS + "P_InstructionScript",
         **{"m_label%d" % (i + 1): R(c, "BoxCollider") for i, c in enumerate(m_cards)},
         **{"p_label%d" % (i + 1): R(c, "BoxCollider") for i, c in enumerate(p_cards)},
         **{"simple_label%d" % (i + 1): R(c, "BoxCollider") for i, c in enumerate(simple_slabs)},
         **{"complex_label%d" % (i + 1): R(c, "BoxCollider") for i, c in enumerate(complex_slabs)},
         **{v.lower() + "Btn": R(b, "Button") for v, b in view_buttons.items()}},
        {"type": NS + "AnimateScript", "guard_opening1": R(guard_cells[0]), "guard_opening2": R(guard_cells[1]),
         "init_opening1_pos": closed[0], "init_opening2_pos": closed[1]},
        {"type": NS + "P_GuidanceScript", "parent_guidance_panel": R(panels["plant"]),
         "meristem_guidance_panel": R(panels["meristem"]), "permanent_guidance_panel": R(panels["permanent"]),
         "instructionScript": R(explorer, NS + "P_InstructionScript")},
        {"type": NS + "UIManager", "tabularButtons": [R(ctl["first"], "Button"), R(ctl["second"], "Button")]}]

    bind(ctl["parent"], set_active(ctl["children"], True), call(explorer, EXPLORER, "Parent_Guidance_OnBtn"))
    bind(ctl["first"], call(explorer, EXPLORER, "M_Tissues_Btn"), moves["show"])
    bind(ctl["second"], call(explorer, EXPLORER, "P_Tissues_Btn"), moves["hide"])
    bind(ctl["reset"], call(explorer, EXPLORER, "Reset_Btn"))
    bind(ctl["toggle"], call(labels_manager, "LabelsManager", "OnClick_ToggleShowHideLabels"))

    controls = [ctl[k] for k in ("parent", "children", "back", "reset", "toggle", "cross")]
    screen = ui.canvas("Canvas", [ctl["caption"], views, zoom_caption, zoom] + controls + list(panels.values())
                       + guided.screen)
    for o in [views] + controls + [guided.button, guided.next]:
        ui.legible_tints(o)
    ui.lay(screen, camera.VIEW_RECTS)

    scene = {"objects": [O("EventManager", [{"type": "EventManager"}]), cam, camera.sun(), target, room, branches,
                         explorer, labels_manager, manager, screen] + list(poses.values()) + [screens.event_system()]}
    write_json(out_path(__file__, "Tissues.json"), scene)


if __name__ == "__main__":
    main()
