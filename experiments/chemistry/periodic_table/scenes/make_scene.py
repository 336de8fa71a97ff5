#!/usr/bin/env python3
"""Writes PeriodicTable.json, the periodic table of module PeriodicTable: the table generator with
the element records (from elements.tsv beside this file), the card template it makes the 118 cards
from, the ten category colours and their legend, the open card's details panel, and the guidance,
laid out against 1920 x 1080. The camera looks at the whole table from the origin with a field of
view of 52 degrees, the table kept below the app's Back corner. This file holds only the table's
data. The content build runs it.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
from scenes import apparatus, camera, guidance, labels, out_path, screens, tour, ui, write_json
from scenes.core import O, R, bind, bind_each, call, component, set_active
from scenes.materials import material

NS = "PeriodicTable."
TITLE = "The periodic table"
PLAN = ("The periodic table: every element in its place, by its atomic number. Click an element to open its "
        "card: its name, numbers, a description and its nucleus. Close the card, or click another element.")
STEPS = [("OpenHydrogen", "Click Hydrogen (H), top left of the table, to open its card."),
         ("OpenElement", "Close the card, then open any other element: compare its nucleus with hydrogen's."),
         ("OpenJigsaw", "Now build the table yourself: press Jigsaw, under the table."),
         ("OpenCrossword", "Then try the element crossword: press Crossword, under the table."),
         ("SelectCell", "In the crossword, click a square of the grid to see the clue of its word.")]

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
PROTON, NEUTRON = (0.9, 0.2, 0.15, 1), (0.35, 0.55, 0.95, 1)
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
            # An element whose melting point is not known (the card shows "Unknown") has been made only a
            # few atoms at a time: the words say its state is not known rather than the table's guess.
            state = ("At room temperature it is a %s." % phase.lower() if float(melt) else
                     "Only a few of its atoms have ever been made, so its melting point and its state at room "
                     "temperature are not known.")
            out.append({"name": name, "category": category, "xpos": int(x), "ypos": int(y), "symbol": symbol,
                        "atomic_mass": float(mass), "melt": float(melt), "boil": int(float(boil)), "number": number,
                        "period": period, "phase": phase,
                        "summary": "%s (%s) is %s %s in period %d%s of the table. %s "
                                   "Its atomic number, %s, is the number of protons in its nucleus."
                                   % (name, symbol, "an" if category[0] in "aeiou" else "a", category, period, group,
                                      state, number)})
    return out


# One element card: its box, faces and edges, its number and symbol, its nucleus and the dark
# plate the nucleus shows on while the card is open.
t = TILE
box, front, back, *sides = [apparatus.prop(n, "cube", p, s, (0.8, 0.8, 0.8, 1)) for n, p, s in (
    ("Box", (0, 0, 0), (t, t, 0.04)), ("Front", (0, 0, -0.018), (t, t, 0.006)), ("Back", (0, 0, 0.018), (t, t, 0.006)),
    ("SideLeft", (-t / 2, 0, 0), (0.006, t, 0.04)), ("SideRight", (t / 2, 0, 0), (0.006, t, 0.04)),
    ("SideTop", (0, t / 2, 0), (t, 0.006, 0.04)), ("SideBottom", (0, -t / 2, 0), (t, 0.006, 0.04)))]
number = labels.ink("Number", "", (-0.12, 0.125, -0.025), size=0.0135, anchor="UpperLeft")
symbol = labels.ink("Symbol", "", (0, -0.025, -0.025), size=0.027)
protons, neutrons = (O(n, [{"type": "MeshFilter"}, {"type": "MeshRenderer", "material": material(rgb)}])
                     for n, rgb in (("Protons", PROTON), ("Neutrons", NEUTRON)))
scale = O("NucleusScale", pos=(0, 0, 0), scale=(9, 9, 9))
# The plate and its nucleus stand left of the open card and a little above its middle, between
# the guidance's hint over the table and the Jigsaw and Crossword buttons under it.
nucleus = O("Nucleus", [], [protons, neutrons], pos=(-0.42, 0.056, -0.05))
plate = apparatus.prop("NucleusPlate", "cube", (-0.42, 0.056, 0), (0.3, 0.3, 0.01), (0.08, 0.1, 0.16, 1),
                       active=False)
nucleus["components"].append({"type": NS + "Atom", "ScaleTransform": R(scale), "protonsDrawn": R(protons),
                              "neutronsDrawn": R(neutrons), "ProtonMat": material(PROTON),
                              "NeutronMat": material(NEUTRON)})
card = O("Card", [{"type": "BoxCollider", "size": [t, t, 0.04], "center": [0, 0, 0]}],
         [box, front, back] + sides + [number, symbol, scale, plate, nucleus])
card["components"] += [
    {"type": NS + "PresentToPlayerPeriodic", "PresentationDistance": 1, "TravelTime": 1},
    {"type": NS + "ElementPeriodic", "ElementNumber": R(number, "TextMesh"), "ElementName": R(symbol, "TextMesh"),
     "BoxRenderer": R(box, "MeshRenderer"), "PanelFront": R(front, "MeshRenderer"),
     "PanelBack": R(back, "MeshRenderer"), "PanelSides": [R(s, "MeshRenderer") for s in sides],
     "Atom": R(nucleus, NS + "Atom"), "present": R(card, NS + "PresentToPlayerPeriodic"),
     "openFace": R(plate)}]
template = O("ElementTemplate", [], [card], active=False)


cards = O("Cards", pos=(0, -0.7, 0.7))
generator = O("PeriodicTable", [dict({"type": NS + "PeriodicTableGenerator", "Parent": R(cards),
                                      "ElementPrefab": R(template), "ElementSeperationDistance": PITCH,
                                      "elementsJson": json.dumps({"elements": records()})},
                                     **{mat: material(rgb + (1,)) for _, mat, rgb in CATEGORIES})],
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
# The empty band between row 7 and the lanthanides holds the table's buttons: the jigsaw and the crossword at
# its left, the guided tour at its right (clear of a card opened in front of the camera).
jigsaw_button = ui.at(ui.button("JigsawButton", "Jigsaw"), (130, -782), (260, 64), ui.TL)
crossword_button = ui.at(ui.button("CrosswordButton", "Crossword"), (410, -782), (260, 64), ui.TL)
tour_button = ui.at(ui.button("TourButton", "Guided tour", color=(0.1, 0.45, 0.4, 1)), (1434, -782), (260, 64), ui.TL)
menu_controls = ui.group("MenuControls", [jigsaw_button, crossword_button, tour_button])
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
# Opaque: it stands over the table's right-hand columns, whose symbols showed through its words.
detail_panel = ui.at(ui.panel("ElementCard", detail_kids + [nucleus_text, description, close], color=ui.WHITE,
                              active=False), (-24, 40), (720, 720), ui.RIGHT)
details = O("ElementDetails", [{"type": NS + "ElementDetails", "panel": R(detail_panel),
                                "ElementNameDetail": R(detail_kids[0], "Text"),
                                "ElementDescription": R(description, "Text"),
                                **{"Data" + key: R(v, "Text") for key, v in values.items()},
                                "NucleusText": R(nucleus_text, "Text")}])
bind(close, call(details, NS + "ElementDetails", "CloseCard"))
card_screen = ui.canvas("CardCanvas", [detail_panel])

# The jigsaw: the first 18 elements, their places in an empty short table (groups 1, 2 and 13 to 18,
# periods 1 to 3, each place showing its atomic number) and their pieces in the tray below.
first = records()[:18]
GROUPS = [1, 2, 13, 14, 15, 16, 17, 18]
SLOT = 120
colour_of = {name: rgb for name, _, rgb in CATEGORIES}
slots, markers, pieces = [], [], []
for i, e in enumerate(first):
    column = GROUPS.index(e["xpos"])
    x, y = -448 + 128 * column, 250 - 128 * (e["ypos"] - 1)
    number = ui.fill(ui.text("Number", e["number"], size=30, color=(0.28, 0.3, 0.36, 1), hit=False))
    slot = ui.rect(ui.panel(e["name"], [number], color=(0.86, 0.88, 0.92, 1)), (x, y), (SLOT, SLOT))
    slots.append(slot)
    tx, ty = -440 + 110 * (i % 9), -260 - 90 * (i // 9)
    markers.append(ui.rect(ui.group(e["name"]), (tx, ty), (SLOT, SLOT)))
    symbol = ui.fill(ui.text("Symbol", e["symbol"], size=60, hit=False))
    piece = ui.rect(ui.panel(e["name"], [symbol], color=list(colour_of[e["category"]]) + [1]), (tx, ty), (SLOT, SLOT))
    piece["components"].append({"type": NS + "movepiece"})
    pieces.append(piece)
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
                       for e, p, sl in zip(first, pieces, slots)]})
jigsaw = ui.group("Jigsaw", [jigsaw_panel, back_to_table, start_again], active=False)

# The element crossword: element names down and across on an 11 x 11 grid, each word numbered at its
# first square in reading order. Word: (number, row, column, "D"own or "A"cross, name, clue).
WORDS = [(1, 0, 4, "D", "sodium", "A soft metal that fizzes and darts about on water; it is in common salt."),
         (2, 1, 0, "D", "gold", "A yellow metal that never tarnishes (atomic number 79)."),
         (3, 1, 2, "A", "iron", "The metal of steel; left wet, it rusts."),
         (4, 3, 0, "A", "lithium", "The lightest metal, used in rechargeable batteries."),
         (5, 3, 2, "D", "tin", "A metal that coats the steel of food cans (atomic number 50)."),
         (6, 5, 4, "A", "mercury", "The only metal that is liquid at room temperature."),
         (7, 5, 7, "D", "carbon", "Diamond and graphite are both made of this element."),
         (8, 7, 6, "A", "argon", "The noble gas that fills many light bulbs (atomic number 18)."),
         (9, 10, 7, "A", "neon", "The noble gas that glows red in advertising signs.")]
GRID, CELL = 11, 64
squares = {}   # (row, column) -> {"letter", "D": (number, name), "A": (number, name)}
for number, row, col, way, name, _ in WORDS:
    for k, letter in enumerate(name):
        r, c = (row + k, col) if way == "D" else (row, col + k)
        sq = squares.setdefault((r, c), {"letter": letter})
        if sq["letter"] != letter:
            raise ValueError("%s crosses another word at row %d, column %d with another letter" % (name, r, c))
        sq[way] = (number, name)
starts = {(row, col): number for number, row, col, _, _, _ in WORDS}
cells, names = [], set()
for r in range(GRID):
    for c in range(GRID):
        sq = squares.get((r, c))
        x, y = -CELL * GRID / 2 + CELL * (c + 0.5), CELL * GRID / 2 - CELL * (r + 0.5)
        if not sq:
            cell = ui.rect(ui.panel("Empty_%d_%d" % (r, c), color=(0.8, 0.83, 0.88, 1)), (x, y), (CELL - 4, CELL - 4))
            cell["components"].append({"type": "InputField", "interactable": False})
            cell["components"].append({"type": NS + "GridElement", "alphabetElement": "Empty",
                                       "colorIS": [0.8, 0.83, 0.88, 1]})
            cells.append(cell)
            continue
        down, across = sq.get("D"), sq.get("A")
        first, way = (down, "D") if down else (across, "A")
        name = "%d_%s_%s" % (first[0], sq["letter"].upper(), way)
        if name in names:
            name += "%d" % (r if way == "D" else c)
        names.add(name)
        letter = ui.fill(ui.text("Letter", "", size=34, hit=False))
        kids = [letter]
        if (r, c) in starts:
            kids.append(ui.at(ui.text("Number", str(starts[(r, c)]), size=18, color=ui.INK, align="UpperLeft",
                                      hit=False), (3, -1), (30, 24), ui.TL))
        cell = ui.rect(ui.panel(name, kids, color=ui.WHITE), (x, y), (CELL - 4, CELL - 4))
        cell["components"] += [
            {"type": "InputField", "textComponent": R(letter, "Text"), "characterLimit": 1},
            {"type": NS + "GridElement", "alphabetElement": sq["letter"], "colorIS": ui.WHITE,
             "nameElement": down[1] if down else "", "nameElement2": across[1] if across else "",
             "wordIndex": down[0] if down else 0, "wordIndex2": across[0] if across else 0,
             "downField": bool(down), "rightField": bool(across)}]
        cells.append(cell)
grid = ui.rect(ui.group("Grid", cells), (-460, -30), (CELL * GRID, CELL * GRID))
RIGHT_X, RIGHT_W = 420, 820


def answer_panel(name, way, y):
    """A word's clue ("<way>Clue") over its answer field ("<way>Answer"), hidden until a cell of such a word is
    chosen."""
    label = ui.at(ui.text(way + "Label", way, size=26, color=(0.28, 0.3, 0.36, 1), align="MiddleLeft"),
                  (20, -10), (300, 36), ui.TL)
    clue = ui.at(ui.text(way + "Clue", "", size=26, align="UpperLeft"), (20, -50), (RIGHT_W - 40, 70), ui.TL)
    field = ui.field_at(way + "Answer", ((20, 16), (440, 56), ui.BL, ui.BL), size=28, content="Standard")
    return ui.rect(ui.panel(name, [label, clue, field], color=(0.9, 0.92, 0.96, 1), active=False), (RIGHT_X, y),
                   (RIGHT_W, 190)), field, clue


down_panel, down_answer, down_clue = answer_panel("DownPanel", "Down", 210)
across_panel, across_answer, across_clue = answer_panel("AcrossPanel", "Across", 0)
placeholder = ui.rect(ui.notice("Placeholder", "Click a white square of the grid: the clue of its word shows here, "
                                "with a box to type the element's name in.", ((0, 0), (RIGHT_W, 120)), size=26,
                                color=(0.9, 0.92, 0.96, 1)), (RIGHT_X, 250), (RIGHT_W, 120))
submit = ui.rect(ui.button("Submit", "Submit"), (RIGHT_X - 210, -160), (380, 64))
all_clues = ui.rect(ui.button("AllClues", "All clues", color=ui.NAVY), (RIGHT_X + 210, -160), (380, 64))
clue_list = ui.at(ui.text("ClueList", "", size=22, align="UpperLeft"), (20, -16), (RIGHT_W - 40, 740), ui.TL)
close_list = ui.at(ui.button("CloseClues", "Close", size=24), (0, 14), (200, 52), ui.B)
clue_panel = ui.rect(ui.panel("CluePanel", [clue_list, close_list], color=(0.9, 0.92, 0.96, 1), active=False),
                     (RIGHT_X, 15), (RIGHT_W, 840))
bind(close_list, set_active(clue_panel, False))
done = ui.rect(ui.notice("Complete", "Well done! Every element of the crossword is in.", ((0, 0), (800, 100)), size=32,
                         color=(0.86, 0.96, 0.86, 1), active=False), (RIGHT_X, -300), (800, 100))
crossword_title = ui.at(ui.text("CrosswordTitle", "Element crossword", size=40), (0, -40), (800, 60), ui.T)
crossword_how = ui.at(ui.text("CrosswordHow", "Click a square, type the element's name in its box (green when "
                              "right), then press Submit to write it into the grid.", size=26), (0, 24), (1500, 44),
                      ui.B)
crossword_back = ui.at(ui.button("BackToTable", "Back to the table"), (-24, -24), (300, 64), ui.TR)
crossword_again = ui.at(ui.button("StartAgain", "Start again", color=ui.RESET_RED), (-340, -24), (260, 64), ui.TR)
crossword_panel = ui.fill(O("Crossword", [{"type": "Image", "color": [0.96, 0.97, 0.99, 1]}],
                            [crossword_title, grid, placeholder, down_panel, across_panel, submit, all_clues,
                             clue_panel, done, crossword_how, crossword_back, crossword_again], ui=True,
                            active=False))
crossword_panel["components"].append({
    "type": NS + "CrosswordData", "gridObj": R(grid), "questionText": R(down_clue, "Text"),
    "questionText2": R(across_clue, "Text"), "answerInput": R(down_answer, "InputField"),
    "answerInput2": R(across_answer, "InputField"), "questionScrollList": R(clue_list, "Text"),
    "allQuestionObj": R(clue_panel), "ComplatePanel": R(done), "placeholderAtomic": R(placeholder),
    "questionAnswers": [{"question": clue, "answer": name, "index": number,
                         "direction": "down" if way == "D" else "across"} for number, _, _, way, name, clue in WORDS]})
crossword_type = NS + "CrosswordData"
component(down_answer, "InputField")["onValueChanged"] = [call(crossword_panel, crossword_type, "DataFromInput2")]
component(across_answer, "InputField")["onValueChanged"] = [call(crossword_panel, crossword_type, "DataFromInput")]
for f in (down_answer, across_answer):
    component(f, "InputField")["onEndEdit"] = []
bind_each([submit, all_clues], crossword_panel, crossword_type, ["SubmitButton", "ShowAllClues"])

# Over the guidance, which brings its canvas to the front at 5: its hints are for the table.
module_canvas = ui.canvas("ModuleCanvas", [jigsaw, crossword_panel], sorting=6)
manager = O("UIManager", [{"type": NS + "UIManager", "modulePanels": [R(jigsaw_panel), R(crossword_panel)],
                            "menuControls": R(menu_controls), "backButton": R(back_to_table),
                            "crosswordBackButton": R(crossword_back)}])
bind_each([crossword_button, crossword_back, crossword_again], manager, NS + "UIManager",
          ["OpenCrossword", "BackButton", "RestartButton"])

# The guided tour's cards: on the table they stand over the hint, in the jigsaw and the crossword at
# the foot of the screen, above the line that says how to play and below the tray and the grid. Every
# card that asks for a doing is named and waits for it, with no Next: the code moves on the table's,
# the jigsaw's and the crossword's own (HydrogenCard ...), the button named moves on its card. Only the
# first card and the last offer Next.
ON_TABLE = tour.card_place(ui.TL, (GAP_X, -401), (1160, -286), hand=False)
AT_FOOT = tour.card_place(ui.B, (-580, 76), (580, 156), hand=False)
CARDS = [("The guided tour walks you through the table, the jigsaw and the crossword. Press Next.", ON_TABLE, None, None),
         ("Click Hydrogen (H), at the top left of the table, to open its card.", ON_TABLE, "HydrogenCard", None),
         ("Read its numbers and look at its nucleus, then press Close.", ON_TABLE, "CloseCard", close),
         ("Press Jigsaw, under the table, to build the table yourself.", ON_TABLE, "JigsawCard", jigsaw_button),
         ("Drag the piece the question names onto its numbered place.", AT_FOOT, "PieceCard", None),
         ("Well placed. Press Back to the table (you can come back to finish it).", AT_FOOT, "BackCard",
          back_to_table),
         ("Press Crossword, under the table.", ON_TABLE, "CrosswordCard", crossword_button),
         ("Click a white square of the grid: the clue of its word shows on the right.", AT_FOOT, "CellCard", None),
         ("Type the element's name in the answer box: it turns green when it is right.", AT_FOOT, "AnswerCard", None),
         ("Press Submit to write its letters into the grid.", AT_FOOT, "SubmitCard", submit),
         ("Fill the rest of the grid the same way. Press Finish to end the tour.", AT_FOOT, None, None)]
# In the tour the table's and the modules' ways on answer only at the card that asks for them (the
# manager's markers): a student who left the jigsaw at "Drag the piece" stood at the table with a
# card that no control there could move on. Each module's Back is the tour's only at its own card, so
# the crossword's never is; Close and Start again stay free.
for k, (_, _, _, button) in enumerate(CARDS):
    if button in (jigsaw_button, crossword_button, back_to_table):
        button["components"].append({"type": "InstructionUI", "instructionIndex": k})
crossword_back["components"].append({"type": "InstructionUI", "instructionIndex": -1})
for button in (jigsaw_button, crossword_button, back_to_table, crossword_back):
    ui.legible_tints(button)  # greyed, their captions still read
tour_words = ui.text_at("GuideText", "", ((20, 0), (-360, -16), (0, 0), ui.L, (1, 1)), 24, ui.WHITE, "MiddleLeft")
tour_next = ui.button_at("GuideNext", "Next", ((-190, 0), (150, 56), ui.RIGHT, ui.RIGHT), size=24)
exit_tour = ui.button_at("ExitTour", "Exit tour", ((-20, 0), (150, 56), ui.RIGHT, ui.RIGHT), size=24,
                         color=ui.RESET_RED)
tour_card = ui.panel("TourCard", [tour_words, tour_next, exit_tour], ui.NAVY[:3] + [1], False)
tour_card["components"].append({"type": "InstructionDisplayer", "instruction_Text": R(tour_words, "Text"),
                                "nextButton": R(tour_next, "Button")})
tour_list = [tour.instruction(text, place, name=name, button=button) for text, place, name, button in CARDS]
tour_cards = tour.started("InstructionsManager", tour_card, tour_button, exit_tour, tour_list)
tour_cards["components"].append({"type": "kit.TourActionCards", "tour": R(tour_cards, "InstructionsManager"),
                                 "cards": [name for _, _, name, _ in CARDS if name]})
tour_canvas = ui.canvas("TourCanvas", [tour_card], sorting=8)
bind_each([jigsaw_button, back_to_table, start_again], manager, NS + "UIManager",
          ["OpenJigsaw", "BackButton", "RestartButton"])

# The hint ends short of an open card's details (720 wide, 24 in from the right), which it covered.
HINT_W = 1920 - 24 - 720 - 24 - GAP_X
help_canvas = guidance.one_tab(PLAN, TITLE, STEPS,
                               hint_rect=((GAP_X, -296), (HINT_W, 100), ui.TL, ui.TL))

scene = {"objects": [camera.main(pos=(0, 0, 0), rot=(0, 0, 0), fov=52, background=(0.1, 0.12, 0.18, 1)),
                     camera.sun(rot=(20, -10, 0)), generator, details, manager, screen, card_screen, module_canvas,
                     help_canvas, tour_canvas, tour_cards, screens.event_system()]}
write_json(out_path(__file__, "PeriodicTable.json"), scene)
