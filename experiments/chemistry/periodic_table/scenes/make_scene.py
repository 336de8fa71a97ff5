#!/usr/bin/env python3
"""Writes PeriodicTable.json, the periodic table of module PeriodicTable: the table generator with
the element records (from elements.tsv beside this file), the card template it makes the 118 cards
from, the ten category colours and their legend, the open card's details panel, and the guidance,
laid out against 1920 x 1080. The camera looks at the whole table from the origin with a field of
view of 52 degrees, the table kept below the app's Back corner. This file holds only the table's
data. Run it from any folder after changing it.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, *[".."] * 4, "tools"))
from scenes import apparatus, camera, guidance, labels, out_path, ui, write_json  # noqa: E402
from scenes.core import O, R, bind, call  # noqa: E402

NS = "PeriodicTable."
TITLE = "The periodic table"
PLAN = ("The periodic table: every element in its place, by its atomic number. Click an element to open its "
        "card: its name, numbers, a description and its nucleus. Close the card, or click another element.")
STEPS = [("OpenHydrogen", "Click Hydrogen (H), top left of the table, to open its card."),
         ("OpenElement", "Close the card, then open any other element: compare its nucleus with hydrogen's."),
         ("OpenJigsaw", "Now build the table yourself: press Jigsaw, under the table.")]

# The category colours (the legend's order) and the generator's material of each.
CATEGORIES = [("alkali metal", "MatAlkaliMetal", (0.95, 0.45, 0.35)),
              ("alkaline earth metal", "MatAlkalineEarthMetal", (0.98, 0.7, 0.35)),
              ("transition metal", "MatTransitionMetal", (0.95, 0.85, 0.45)),
              ("post-transition metal", "MatPostTransitionMetal", (0.6, 0.8, 0.55)),
              ("metalloid", "MatMetalloid", (0.45, 0.75, 0.7)),
              ("polyatomic nonmetal", "MatPolyatomicNonmetal", (0.45, 0.65, 0.95)),
              ("diatomic nonmetal", "MatDiatomicNonmetal", (0.55, 0.8, 0.98)),
              ("noble gas", "MatNobleGas", (0.75, 0.6, 0.95)),
              ("lanthanide", "MatLanthanide", (0.95, 0.6, 0.8)),
              ("actinide", "MatActinide", (0.85, 0.5, 0.6))]
PITCH = 0.3          # the grid pitch, in metres
TILE = 0.28          # a card's face
# The generator's place: the cards stand 3.62 m in front of the camera, row 1 just under the Back corner.
GENERATOR_POS = (-0.15, -0.495, 0.92)


def records():
    """The element records, in atomic-number order."""
    out = []
    with open(os.path.join(HERE, "elements.tsv")) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            number, symbol, name, mass, category, x, y, melt, boil, phase = line.rstrip("\n").split("\t")
            period = int(y) if int(y) <= 7 else int(y) - 3
            group = "" if int(y) > 7 else ", group %s" % x
            out.append({"name": name, "category": category, "xpos": int(x), "ypos": int(y), "symbol": symbol,
                        "atomic_mass": float(mass), "melt": float(melt), "boil": int(float(boil)), "number": number,
                        "period": period, "phase": phase,
                        "summary": "%s (%s) is %s %s in period %d%s of the table. At room temperature it is a %s. "
                                   "Its atomic number, %s, is the number of protons in its nucleus."
                                   % (name, symbol, "an" if category[0] in "aeiou" else "a", category, period, group,
                                      phase.lower(), number)})
    return out


def material(rgb):
    return {"colors": {"_Color": list(rgb) + [1]}}


def card_template():
    """One element card: its box, faces and edges, its number and symbol, its nucleus and the dark
    plate the nucleus shows on while the card is open."""
    t = TILE
    box = apparatus.prop("Box", "cube", (0, 0, 0), (t, t, 0.04), (0.8, 0.8, 0.8, 1))
    front = apparatus.prop("Front", "cube", (0, 0, -0.018), (t, t, 0.006), (0.8, 0.8, 0.8, 1))
    back = apparatus.prop("Back", "cube", (0, 0, 0.018), (t, t, 0.006), (0.8, 0.8, 0.8, 1))
    sides = [apparatus.prop("Side" + n, "cube", p, s, (0.8, 0.8, 0.8, 1))
             for n, p, s in (("Left", (-t / 2, 0, 0), (0.006, t, 0.04)), ("Right", (t / 2, 0, 0), (0.006, t, 0.04)),
                             ("Top", (0, t / 2, 0), (t, 0.006, 0.04)), ("Bottom", (0, -t / 2, 0), (t, 0.006, 0.04)))]
    number = labels.ink("Number", "", (-0.12, 0.125, -0.025), size=0.0135, anchor="UpperLeft")
    symbol = labels.ink("Symbol", "", (0, -0.025, -0.025), size=0.027)
    protons = O("Protons", [{"type": "MeshFilter"}, {"type": "MeshRenderer", "material": material((0.9, 0.2, 0.15))}])
    neutrons = O("Neutrons", [{"type": "MeshFilter"},
                              {"type": "MeshRenderer", "material": material((0.35, 0.55, 0.95))}])
    scale = O("NucleusScale", pos=(0, 0, 0))
    scale["transform"]["scale"] = [9, 9, 9]
    nucleus = O("Nucleus", [], [protons, neutrons], pos=(-0.42, 0, -0.05))
    plate = apparatus.prop("NucleusPlate", "cube", (-0.42, 0, 0), (0.5, 0.5, 0.01), (0.08, 0.1, 0.16, 1), active=False)
    nucleus["components"].append({"type": NS + "Atom", "ScaleTransform": R(scale), "protonsDrawn": R(protons),
                                  "neutronsDrawn": R(neutrons), "ProtonMat": material((0.9, 0.2, 0.15)),
                                  "NeutronMat": material((0.35, 0.55, 0.95))})
    card = O("Card", [{"type": "BoxCollider", "size": [t, t, 0.04], "center": [0, 0, 0]}],
             [box, front, back] + sides + [number, symbol, scale, plate, nucleus])
    card["components"] += [
        {"type": NS + "PresentToPlayerPeriodic", "PresentationDistance": 1, "TravelTime": 1},
        {"type": NS + "ElementPeriodic", "ElementNumber": R(number, "TextMesh"), "ElementName": R(symbol, "TextMesh"),
         "BoxRenderer": R(box, "MeshRenderer"), "PanelFront": R(front, "MeshRenderer"),
         "PanelBack": R(back, "MeshRenderer"), "PanelSides": [R(s, "MeshRenderer") for s in sides],
         "Atom": R(nucleus, NS + "Atom"), "present": R(card, NS + "PresentToPlayerPeriodic"),
         "openFace": R(plate)}]
    return O("ElementTemplate", [], [card], active=False)


template = card_template()
cards = O("Cards", pos=(0, -0.7, 0.7))
generator = O("PeriodicTable", [dict({"type": NS + "PeriodicTableGenerator", "Parent": R(cards),
                                      "ElementPrefab": R(template), "ElementSeperationDistance": PITCH,
                                      "elementsJson": json.dumps({"elements": records()})},
                                     **{mat: material(rgb) for _, mat, rgb in CATEGORIES})],
              [cards, template], pos=GENERATOR_POS)

# The empty block over the transition metals (columns 3 to 12, rows 1 to 3, on the screen x 317 to
# 1235 and y 125 to 401 from the top left) holds the title, the legend and the guidance's hint.
GAP_X, GAP_W = 317, 918
title = ui.at(ui.text("Title", TITLE, size=36, color=ui.WHITE), (GAP_X, -128), (GAP_W, 50), ui.TL)
legend = []
for i, (name, _, rgb) in enumerate(CATEGORIES):
    col, row = i % 5, i // 5
    x, y = GAP_X + col * 184, -186 - row * 44
    legend.append(ui.at(ui.panel("Swatch" + str(i), color=list(rgb) + [1]), (x, y), (26, 26), ui.TL))
    legend.append(ui.at(ui.text("Category" + str(i), name, size=20, color=ui.WHITE, align="MiddleLeft"),
                        (x + 32, y + 4), (150, 34), ui.TL))
legend_box = ui.group("Legend", legend)
# The empty band between row 7 and the lanthanides holds the table's button to the jigsaw.
jigsaw_button = ui.at(ui.button("JigsawButton", "Jigsaw"), (130, -782), (260, 64), ui.TL)
menu_controls = ui.group("MenuControls", [jigsaw_button])
screen = ui.canvas("Canvas", [title, legend_box, menu_controls])

# The open card's details, right of where the card stands in front of the camera.
ROWS = [("AtomicNumber", "Atomic number"), ("AtomicWeight", "Atomic weight"),
        ("MeltingPoint", "Melting point (K)"), ("BoilingPoint", "Boiling point (K)")]
detail_kids = [ui.at(ui.text("ElementNameDetail", "", size=52, align="MiddleLeft"), (30, -20), (660, 70), ui.TL)]
values = {}
for i, (key, caption) in enumerate(ROWS):
    y = -100 - i * 50
    detail_kids.append(ui.at(ui.text(key + "Label", caption, size=28, align="MiddleLeft"), (30, y), (330, 44), ui.TL))
    values[key] = ui.at(ui.text("Data" + key, "", size=28, align="MiddleLeft"), (370, y), (320, 44), ui.TL)
    detail_kids.append(values[key])
nucleus_text = ui.at(ui.text("NucleusText", "", size=26, align="MiddleLeft", color=(0.55, 0.1, 0.1, 1)),
                     (30, -310), (660, 40), ui.TL)
description = ui.at(ui.text("ElementDescription", "", size=26, align="UpperLeft"), (30, -370), (660, 240), ui.TL)
close = ui.at(ui.button("CloseCard", "Close"), (0, 24), (220, 60), ui.B)
detail_panel = ui.at(ui.panel("ElementCard", detail_kids + [nucleus_text, description, close], active=False),
                     (-24, 40), (720, 720), ui.RIGHT)
details = O("ElementDetails", [{"type": NS + "ElementDetails", "panel": R(detail_panel),
                                "ElementNameDetail": R(detail_kids[0], "Text"),
                                "ElementDescription": R(description, "Text"),
                                "DataAtomicNumber": R(values["AtomicNumber"], "Text"),
                                "DataAtomicWeight": R(values["AtomicWeight"], "Text"),
                                "DataMeltingPoint": R(values["MeltingPoint"], "Text"),
                                "DataBoilingPoint": R(values["BoilingPoint"], "Text"),
                                "NucleusText": R(nucleus_text, "Text")}])
bind(close, call(details, NS + "ElementDetails", "CloseCard"))
card_screen = ui.canvas("CardCanvas", [detail_panel])

# The jigsaw: the first 18 elements, their places in an empty short table (groups 1, 2 and 13 to 18,
# periods 1 to 3, each place showing its atomic number) and their pieces in the tray below.
first = records()[:18]
GROUPS = [1, 2, 13, 14, 15, 16, 17, 18]
SLOT = 120
colour_of = {name: rgb for name, _, rgb in CATEGORIES}
slots, markers, pieces, entries = [], [], [], []
for i, e in enumerate(first):
    column = GROUPS.index(e["xpos"])
    x, y = -448 + 128 * column, 250 - 128 * (e["ypos"] - 1)
    number = ui.fill(ui.text("Number", e["number"], size=30, color=(0.28, 0.3, 0.36, 1)))
    number["components"][0]["raycastTarget"] = False
    slot = ui.rect(ui.panel(e["name"], [number], color=(0.86, 0.88, 0.92, 1)), (x, y), (SLOT, SLOT))
    slots.append(slot)
    tx, ty = -440 + 110 * (i % 9), -260 - 90 * (i // 9)
    markers.append(ui.rect(ui.group(e["name"]), (tx, ty), (SLOT, SLOT)))
    symbol = ui.fill(ui.text("Symbol", e["symbol"], size=60))
    symbol["components"][0]["raycastTarget"] = False
    piece = ui.rect(ui.panel(e["name"], [symbol], color=list(colour_of[e["category"]]) + [1]), (tx, ty), (SLOT, SLOT))
    piece["components"].append({"type": NS + "movepiece"})
    pieces.append(piece)
    entries.append((e, piece, slot))
board = ui.group("Board", [ui.group("Slots", slots), ui.group("Tray", markers), ui.group("Pieces", pieces)])
question = ui.at(ui.text("Question", "", size=34), (0, -140), (1300, 50), ui.T)
jigsaw_title = ui.at(ui.text("JigsawTitle", "Periodic table jigsaw", size=40), (0, -40), (800, 60), ui.T)
how = ui.at(ui.text("JigsawHow", "The pieces wait in the tray: drag the one the question names onto its numbered "
                    "place.", size=26), (0, 24), (1400, 44), ui.B)
complete = ui.rect(ui.notice("Complete", "Well done! Every element is in its place.", ((0, -300), (900, 120)),
                             size=34, color=(0.86, 0.96, 0.86, 1), active=False), (0, -300), (900, 120))
back_to_table = ui.at(ui.button("BackToTable", "Back to the table"), (-24, -24), (300, 64), ui.TR)
start_again = ui.at(ui.button("StartAgain", "Start again", color=ui.RESET_RED), (-340, -24), (260, 64), ui.TR)
jigsaw_panel = ui.fill(O("JigsawPanel", [{"type": "Image", "color": [0.96, 0.97, 0.99, 1]}],
                         [jigsaw_title, question, board, complete, how], ui=True))
jigsaw_panel["components"].append({
    "type": NS + "JigsawPeriodicTable", "completeObject": R(complete), "questiontext": R(question, "Text"),
    "dragableInitialPositions": [R(m) for m in markers],
    "DragablePieces": [{"dragableName": e["name"], "dragableObj": R(p), "slotObj": R(sl),
                        "Question": "%s, atomic number %s: drag its piece to its place." % (e["name"], e["number"])}
                       for e, p, sl in entries]})
jigsaw = ui.group("Jigsaw", [jigsaw_panel, back_to_table, start_again], active=False)
module_canvas = ui.canvas("ModuleCanvas", [jigsaw], sorting=5)
manager = O("UIManager", [{"type": NS + "UIManager", "modulePanels": [R(jigsaw_panel)], "menuControls": R(menu_controls),
                            "backButton": R(back_to_table)}])
bind(jigsaw_button, call(manager, NS + "UIManager", "OpenJigsaw"))
bind(back_to_table, call(manager, NS + "UIManager", "BackButton"))
bind(start_again, call(manager, NS + "UIManager", "RestartButton"))

help_canvas = guidance.windows(PLAN, hint_rect=((GAP_X, -296), (GAP_W, 100), ui.TL, ui.TL),
                               tabs=[guidance.tab(TITLE, [guidance.step(n, h) for n, h in STEPS])])

scene = {"objects": [camera.main(pos=(0, 0, 0), rot=(0, 0, 0), fov=52, background=(0.1, 0.12, 0.18, 1)),
                     camera.sun(rot=(20, -10, 0)), generator, details, manager, screen, card_screen, module_canvas,
                     help_canvas,
                     O("EventSystem", [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}])]}
write_json(out_path(__file__, "PeriodicTable.json"), scene)
