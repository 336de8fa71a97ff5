#!/usr/bin/env python3
"""Writes AtomicStructure.json, the chemical bonding lab: a menu of three bond spheres circling
before the camera and the quiz box; for each bond a substance on a lab table (salt in a dish, water
in a glass, a coil of copper wire) that the camera flies into, its atoms (nucleus of protons and
neutrons, shells as rings, electrons), the run that forms the bond, the bond quiz, the guided tour
and the guidance, laid out against 1920 x 1080. This file holds only the lab's data.
"""
import math

from scenes import apparatus, atoms, camera, guidance, out_path, screens, ui, write_json
from scenes.core import O, R, bind, bind_each, call
from scenes.labels import text3d

NS = "AtomicStructure."
GM, MENU, UIM, QUIZ, TOUR, RC = (NS + n for n in ("GameManager", "MenuManager", "UIManagerAtomicStructure",
                                                   "FinalGameScript", "InstructionScript", "RotateCamera"))
WHITE = [1, 1, 1, 1]
SODIUM = [0.62, 0.45, 0.9, 1]
CHLORINE = [0.35, 0.8, 0.35, 1]
HYDROGEN = [0.85, 0.85, 0.9, 1]
OXYGEN = [0.9, 0.3, 0.25, 1]
COPPER = [0.8, 0.47, 0.25, 1]
ELECTRON = [0.25, 0.5, 1, 1]
BONDS = [[0.62, 0.45, 0.9, 1], [0.3, 0.7, 0.95, 1], [0.8, 0.5, 0.25, 1], [0.95, 0.8, 0.2, 1]]
HOME = (0, 1, -5)
HOME_ROT = (5, 0, 0)
HIT_BALL = {"type": "SphereCollider", "radius": 0.5}  # a click on the whole of a ball


def label(name, text, pos, size=0.035, color=WHITE, active=True):
    """A 3D label that keeps its face to the student however the view is turned."""
    return text3d(name, text, pos, size, color, font=48, active=active, comps=[{"type": NS + "CameraLookAt"}])


# --- templates (hidden): nucleons, electrons, the atom, the ion sphere, the lattice's atom and electron ---
nucleons = atoms.nucleons()
electron = atoms.electron(comps=[{"type": NS + "ElectronScript"}])
stick = apparatus.prop("BondStick", "cylinder", (0, 0, 0), (0.05, 0.0, 0.05), [0.95, 0.95, 0.95, 1], rot=(0, 0, 90),
                       active=False)
atom = atoms.atom("Atom", NS + "AtomicStructureScript", NS + "OrbitManager", "kit.NucleusModel", nucleons,
                  ring_names=["orbit1", "orbit2", "orbit3[Disable]"], plane=1, electron_template=electron,
                  label_at=(-0.72 / 0.3, 0.72 / 0.3, 0),
                  extra={"pipeObj": R(stick), "pipecolor": [0.95, 0.95, 0.95, 1]})
atom["children"].append(stick)  # after the cloud (child 4): the stick of the covalent model
nucleus = atom["children"][0]
nucleus["layer"] = 10
nucleus["components"].append(dict(HIT_BALL))
ion = apparatus.prop("Ion", "sphere", (0, 0, 0), (1, 1, 1), WHITE, active=False)
# The ion's label (each ion's data places it beside its sphere), sized for the ion once it has
# shrunk (to 0.3 across).
ion["children"] += [O("Core", pos=(0, 0, 0)), label("Label", "", (0, -0.85, 0), 0.04 / 0.3)]
copper_atom = apparatus.prop("CopperAtom", "sphere", (0, 0, 0), (1, 1, 1), COPPER, active=False, layer=10,
                             comps=[dict(HIT_BALL)])
free = apparatus.prop("FreeElectron", "sphere", (0, 0, 0), (0.12, 0.12, 0.12), ELECTRON, active=False,
                      comps=[{"type": NS + "ElectronsMovementScript"}])
free["children"] += [O("Core", pos=(0, 0, 0)), label("Label", "e-", (0, 1.2, 0), 0.025 / 0.12, active=False)]
templates = O("Templates", [], [nucleons, electron, atom, ion, copper_atom, free], active=False)

# --- the menu: the three bond spheres with their rings, labels and bond models, the quiz box ---
def bond_sphere(name, colour, caption, model):
    ring = O("Ring", [{"type": "LineRenderer", "startWidth": 0.015, "endWidth": 0.015, "startColor": WHITE,
                       "endColor": WHITE, "useWorldSpace": False},
                      {"type": NS + "ButtonProperties", "segments": 40, "xradius": 0.62, "yradius": 0.62,
                       "value": 0}], rot=(-80, 0, 0), pos=(0, 0, 0))
    words = label(name + "Label", caption, (0, 0.75, 0), 0.045, active=False)
    s = apparatus.prop(name, "sphere", (0, 0, 0), (0.8, 0.8, 0.8), colour, layer=9, comps=[dict(HIT_BALL)])
    s["children"] += [ring, words, model]
    return s, words, model


def ball(name, pos, size, colour):
    return apparatus.prop(name, "sphere", pos, (size,) * 3, colour)


ionic_model = O("IonicModel", [], [ball("Na", (-0.2, 0, 0), 0.28, SODIUM), ball("Cl", (0.17, 0, 0), 0.42, CHLORINE)],
                active=False, pos=(0, 0, 0))
# Water is bent: its hydrogens stand 104.5 degrees apart below the oxygen, here and among the atoms.
WATER_HALF_ANGLE = math.radians(104.5 / 2)


def water_h(centre, reach, side):
    return (centre[0] + side * reach * math.sin(WATER_HALF_ANGLE), centre[1] - reach * math.cos(WATER_HALF_ANGLE), 0)


covalent_model = O("CovalentModel", [], [ball("O", (0, 0.07, 0), 0.4, OXYGEN),
                                         ball("H1", water_h((0, 0.07), 0.28, -1), 0.24, HYDROGEN),
                                         ball("H2", water_h((0, 0.07), 0.28, 1), 0.24, HYDROGEN)],
                   active=False, pos=(0, 0, 0))
metallic_model = O("MetallicModel", [], [ball("Cu%d%d" % (x, y), (x * 0.2 - 0.1, y * 0.2 - 0.1, 0), 0.19, COPPER)
                                         for x in range(2) for y in range(2)], active=False, pos=(0, 0, 0))
ionic_s, ionic_t, _ = bond_sphere("IonicSphere", BONDS[0], "Ionic bond", ionic_model)
covalent_s, covalent_t, _ = bond_sphere("CovalentSphere", BONDS[1], "Covalent bond", covalent_model)
metallic_s, metallic_t, _ = bond_sphere("MetallicSphere", BONDS[2], "Metallic bond", metallic_model)
quiz_box = apparatus.prop("QuizButton", "cube", (2.2, -1.45, -0.5), (1.3, 0.45, 0.2), BONDS[3], layer=9,
                          comps=[{"type": "BoxCollider", "size": [1, 1, 1]}])
quiz_box["children"].append(text3d("QuizLabel", "Bond quiz", (0, 0, -0.6), 0.04 / 0.45, [0.1, 0.1, 0.15, 1],
                                   font=48))
menu = O("Menu", [], [ionic_s, covalent_s, metallic_s, quiz_box], pos=(0, 0, 0))

# --- the substances the camera flies into, each on the lab table ---
TABLE_TOP = -0.6
table = apparatus.table("LabTable", top=TABLE_TOP, size=(3.2, 0.12, 1.6))
legs = [apparatus.prop("Leg%d" % i, "cube", (x, TABLE_TOP - 0.12 - 0.6, z), (0.1, 1.2, 0.1), (0.5, 0.4, 0.3, 1))
        for i, (x, z) in enumerate([(-1.45, -0.7), (1.45, -0.7), (-1.45, 0.7), (1.45, 0.7)])]
floor = apparatus.prop("Floor", "cube", (0, TABLE_TOP - 1.37, 0), (12, 0.1, 8), (0.35, 0.37, 0.42, 1))
# What a click on each substance lands on, switched on while the lab waits for it.
salt_click, water_click, wire_click = [
    O(n, [{"type": "BoxCollider", "size": list(size), "enabled": False}], tag="ZoomButton", pos=(0, TABLE_TOP + y, 0))
    for n, size, y in (("SaltClick", (1, 0.5, 1), 0.2), ("WaterClick", (0.5, 0.65, 0.5), 0.3),
                       ("WireClick", (0.8, 0.8, 1.1), 0.32))]
dish = apparatus.prop("Dish", "cylinder", (0, TABLE_TOP + 0.03, 0), (0.9, 0.03, 0.9), (0.9, 0.92, 0.95, 1))
crystals = [apparatus.prop("Crystal%d" % i, "cube", (x, TABLE_TOP + 0.06 + 0.07 + h, z), (0.14, 0.14, 0.14), WHITE,
                           rot=(0, r, 0))
            for i, (x, z, h, r) in enumerate([(-0.15, 0, 0, 10), (0.05, 0.1, 0, 35), (0.17, -0.08, 0, 60),
                                              (-0.02, -0.12, 0, 80), (0, 0, 0.14, 20)])]
salt = O("Salt", [], [dish] + crystals, pos=(0, 0, 0), tag="ZoomButton", active=False)
salt["children"].append(salt_click)
glass = apparatus.beaker("Glass", (0, TABLE_TOP, 0), height=0.6, radius=0.22, liquid=0.7)
water = O("Water", [], [glass, water_click], pos=(0, 0, 0), active=False)
coil_points = []
for i in range(121):
    a = i / 120 * 2 * math.pi * 5
    coil_points.append((math.cos(a) * 0.3, TABLE_TOP + 0.32 + 0.28 * math.sin(a), -0.5 + i / 120.0))
coil = apparatus.tube("Coil", coil_points, 0.025, COPPER)
spool = apparatus.prop("Spool", "cylinder", (0, TABLE_TOP + 0.32, 0), (0.52, 0.5, 0.52), (0.45, 0.3, 0.2, 1),
                       rot=(90, 0, 0))
wire = O("CopperWire", [], [spool, coil, wire_click], pos=(0, 0, 0), active=False)
bench = O("Bench", [], [table] + legs + [floor, salt, water, wire], pos=(0, 0, 0), active=False)
target = O("FlyInTarget", pos=(0, TABLE_TOP + 0.25, 0))
pivot = O("AtomsPivot", pos=(0, 0.2, 0))

# --- the ionic scene's 3D labels and the lattice ---
# The salt's atoms, their ions and all their names stand as high as the camera looks (IONIC_UP above
# the pivot), so that a zoom spreads them evenly towards the screen's edges.
IONIC_UP = 0.4
# The narrowest field of view the zoom reaches: there the atoms' names still stand inside the window,
# clear of the tour's cards, the zoom's caption and the buttons, with room to spare (at 48 degrees
# chlorine's name came up against the caption).
NARROWEST = 54
ionic_labels = O("IonicLabels", [], [label("NaLabel", "Sodium atom (2, 8, 1)", (-1.3, 1.35 + IONIC_UP, 0)),
                                     label("ClLabel", "Chlorine atom (2, 8, 7)", (1.3, 1.35 + IONIC_UP, 0)),
                                     # short: a view turned by a drag brings an ion sphere in under a longer one
                                     label("IonsLabel", "Their ions", (0, -0.85 + IONIC_UP, 0), 0.032)],
                 active=False)
ion_labels = O("IonLabels", [], [label("NaIonLabel", "Sodium ion (2, 8)", (-1.3, 1.35 + IONIC_UP, 0)),
                                 label("ClIonLabel", "Chloride ion (2, 8, 8)", (1.3, 1.35 + IONIC_UP, 0)),
                                 label("PairLabel", "Opposite charges attract", (0, -0.85 + IONIC_UP, 0), 0.032)],
                active=False)
lattice_labels = O("LatticeLabels", [], [label("CuLabel", "Copper ions in a lattice", (0, 1.55, 0)),
                                         label("SeaLabel", "Play lets the free electrons flow", (0, -1.05, 0), 0.03)],
                   active=False)
lattice_root = O("LatticeRoot", pos=(0, 0, 0))
lattice = O("Lattice", [{"type": NS + "MetallicBondScript", "parentAtoms": R(lattice_root), "atom": R(copper_atom),
                         "electron": R(free), "Width": 3,
                         "Height": 3, "Depth": 3, "colorAtoms": COPPER, "colorElectrons": ELECTRON,
                         "AtomsText": R(lattice_labels), "kattleObj": R(wire), "latticePosition": [-0.75, -0.55, -0.2],
                         "latticeScale": 0.75, "atomSize": 0.6}], [lattice_root], pos=(0, 0, 0))


def orbit(name, pos, shells, colour, scale=1.0):
    return {"scale": [scale] * 3, "pos": list(pos), "angle": [0, 0, 0], "orbitSize": shells, "atomColor": colour,
            "atomName": name, "sizeOfSphere": [0, 0, 0], "sizeNucleous": [0.3, 0.3, 0.3], "pipePos": [0, 0, 0]}


DATA_OR = [orbit("Na", (-1.3, 0.2 + IONIC_UP, 0), [2, 8, 1], SODIUM),
           orbit("Cl", (1.3, 0.2 + IONIC_UP, 0), [2, 8, 7], CHLORINE)]
DATA_IONS = [orbit("Na+", (-1.3, 0.2 + IONIC_UP, 0), [2, 8], SODIUM),
             orbit("Cl-", (1.3, 0.2 + IONIC_UP, 0), [2, 8, 8], CHLORINE)]
# The hydrogens start apart on the molecule's two arms and Play brings them in along them.
WATER_O = (0, 0.65)
DATA_WATER = [orbit("H", water_h(WATER_O, 1.9, -1), [1], HYDROGEN), orbit("O", WATER_O + (0,), [2, 6], OXYGEN),
              orbit("H", water_h(WATER_O, 1.9, 1), [1], HYDROGEN)]
# The ion spheres meet below the captions ("Their ions", "Opposite charges attract"), clear of
# them, each name beside its sphere on the far side from the other.
DATA_IONSPHERES = [{"posAtom": [-1.0, -1.25 + IONIC_UP, 0], "beforeSizeAtom": [0.4, 0.4, 0.4], "afterSizeAtom": [0.3, 0.3, 0.3],
                    "nameAtom": "Na", "aColor": SODIUM, "nameAtomAfter": "Na+", "labelAt": [-1.5, 0, 0]},
                   {"posAtom": [1.0, -1.25 + IONIC_UP, 0], "beforeSizeAtom": [0.55, 0.55, 0.55], "afterSizeAtom": [0.5, 0.5, 0.5],
                    "nameAtom": "Cl", "aColor": CHLORINE, "nameAtomAfter": "Cl-", "labelAt": [1.3, 0, 0]}]

# --- the screen ---
TITLE = "Chemical Bonding"
menu_title = ui.text_at("MenuTitle", TITLE, ((0, -20), (900, 60), ui.T, ui.T), size=44, color=WHITE)
menu_hint = ui.text_at("MenuHint", "Point at a sphere to see its bond; click it to explore, or click the quiz box.",
                       ((0, -80), (1200, 44), ui.T, ui.T), size=28, color=WHITE)
tour_btn = ui.button_at("TourButton", "Guided tour", ((-30, -30), (240, 64), ui.TR, ui.TR), size=26)
close_btn = ui.button_at("CloseButton", "Leave the lab", ((-30, -104), (240, 64), ui.TR, ui.TR), size=26,
                         color=ui.RESET_RED)
menu_screen = ui.group("MenuScreen", [menu_title, menu_hint, tour_btn, close_btn])

zoom_name = ui.text_at("ZoomObjText", "", ((0, -24), (1000, 60), ui.T, ui.T), size=40, color=WHITE)
slot0 = ui.group("BondPanel", [zoom_name], ((0, 0), (1920, 120), ui.T, ui.T), active=False)
slot1 = ui.notice("PreZoom", "Click the substance on the table to fly into its atoms.",
                  ((0, 190), (900, 60), ui.B, ui.B), size=28, color=ui.NAVY, ink=WHITE, active=False)


def info(name, words):
    inner = ui.notice(name + "Info", words, ((0, 0), (560, 200), ui.C, ui.C), size=24, color=ui.NAVY, ink=WHITE,
                      align="MiddleLeft")
    # Below the left middle, where the tour's cards stand over it.
    return ui.group(name, [inner], ((40, -200), (560, 200), ui.L, ui.L), active=False)


slot3 = info("IonicPanel", "Salt is sodium chloride. Sodium gives its one outer electron to chlorine: "
                           "both become ions, held together by their opposite charges.")
slot5 = info("CovalentPanel", "Water is H2O. Each hydrogen shares its electron with oxygen, and oxygen "
                              "shares one back: shared pairs hold the atoms together.")
slot8 = info("MetallicPanel", "Copper is a metal. Its atoms give up outer electrons to a sea of free "
                              "electrons that flows round the copper ions and holds them together.")
spare = [ui.group("Spare%d" % i, [], ((0, 0), (10, 10), ui.C, ui.C), active=False) for i in (2, 4, 6, 7)]
result = ui.text_at("ResultText", "", ((0, 0), (1160, 80), ui.C, ui.C), size=28, color=WHITE)
result_box = ui.panel("ResultBox", [result], ui.NAVY, active=False, where=((0, -92), (1200, 90), ui.T, ui.T))
zoom_hint = ui.notice("ZoomHint", "Click to zoom in", ((0, 270), (360, 54), ui.B, ui.B), size=26, color=ui.YELLOW,
                      active=False)

back, reset, play = [ui.button_at(n, c, ((x, 50), (220, 70), ui.B, ui.B), size=28, color=k, active=False)
                     for n, c, x, k in (("Back", "Menu", -300, ui.BLUE), ("Reset", "Reset", -60, ui.RESET_RED),
                                        ("Play", "Play", 180, [0.1, 0.42, 0.18, 1]))]
# Zoom out (back to the substance) shows and hides with Reset, standing right of Play.
again = ui.button_at("StartAgain", "Zoom out", ((480, 0), (220, 70), ui.C, ui.C), size=28)
reset["children"].append(again)
bottom = ui.group("BottomPanel", [back, reset, play], ((0, 0), (1920, 160), ui.B, ui.B))
zoom_slider = ui.rect(ui.slider("ZoomSlider", NARROWEST, 70, 60, whole=True, active=False),
                      (-60, -400), (320, 28), ui.TR, ui.TR)
zoom_caption = ui.text_at("ZoomCaption", "Zoom (or the mouse wheel); drag to turn",
                          ((0, 34), (460, 36), ui.C, ui.C), size=22, color=WHITE)
zoom_slider["children"].append(zoom_caption)
zoom_group = ui.group("ZoomControls", [zoom_slider])

# The quiz panel (slot 9).
question = ui.text_at("Question", "", ((0, -150), (1400, 60), ui.T, ui.T), size=32, color=WHITE)
elements = ui.group("Elements", [], ((0, -240), (1600, 80), ui.T, ui.T))
element_t = ui.button_at("ElementButton", "X", ((0, 0), (100, 70), ui.C, ui.C), size=30, active=False)
element_t["components"].append({"type": NS + "selectableAtomScript"})
formula_tip = ui.text_at("Arrow", "", ((0, 0), (10, 10), ui.C, ui.C))
formula = ui.text_at("Formula", "...", ((0, 0), (380, 70), ui.C, ui.C), size=40, color=ui.INK)
formula["components"][0]["richText"] = True
formula["children"].append(formula_tip)
formula_box = ui.panel("FormulaBox", [formula], ui.PANEL, where=((0, -350), (400, 80), ui.T, ui.T))
submit, clear, skip = [ui.button_at(n, n, ((x, -460), (220, 66), ui.T, ui.T), size=26, color=c) for n, x, c in (
    ("Submit", -250, [0.1, 0.42, 0.18, 1]), ("Clear", 0, ui.RESET_RED), ("Skip", 250, ui.BLUE))]
on_bucket = ui.text_at("OnBucket", "Right! Now send it to its bond's bucket.", ((0, -540), (900, 44), ui.T, ui.T),
                       size=28, color=ui.YELLOW)
buckets = ui.group("Buckets", [], ((0, 170), (1200, 160), ui.B, ui.B))
bucket_t = ui.button_at("Bucket", "", ((0, 0), (260, 120), ui.C, ui.C), size=28, color=[0.3, 0.35, 0.5, 1],
                        active=False)
mark = ui.notice("Mark", "", ((0, 80), (260, 44), ui.C, ui.C), size=24, color=ui.YELLOW, active=False)
bucket_t["children"].append(mark)
bucket_t["components"].append({"type": NS + "selectableAtomScript"})
score = ui.text_at("Score", "Score : 0", ((-40, -150), (260, 50), ui.TR, ui.TR), size=30, color=WHITE)
alert_words = ui.text_at("AlertText", "", ((0, 0), (480, 60), ui.C, ui.C), size=28)
alert = ui.panel("Alert", [alert_words], ui.YELLOW, where=((0, -620), (500, 70), ui.T, ui.T))
alert["components"].append({"type": NS + "ResultAlertScript", "resultImage": R(alert, "Image"),
                            "resultWords": R(alert_words, "Text")})
rows = ui.rect(O("Rows", [{"type": "VerticalLayoutGroup", "spacing": 6}], ui=True),
               (0, -240), (900, 420), ui.T, ui.T)
row_t = ui.group("Row", [ui.text_at("Answer", "", ((-200, 0), (420, 44), ui.C, ui.C), size=28),
                         ui.text_at("Points", "", ((250, 0), (200, 44), ui.C, ui.C), size=28)],
                 ((0, 0), (900, 48), ui.C, ui.C), active=False)
final_score = ui.text_at("FinalScore", "", ((0, -80), (800, 60), ui.T, ui.T), size=36)
verdict = ui.text_at("Verdict", "", ((0, -150), (900, 50), ui.T, ui.T), size=30)
again_quiz = ui.button_at("PlayAgain", "Back to the menu", ((0, 40), (320, 70), ui.B, ui.B), size=28)
# From above the quiz's hint down to just over the menu's button: lower, the question stood out over
# its top edge and the menu's button lay over its foot. Opaque: the finished quiz showed through it as
# ghost words behind the score.
game_over = ui.panel("GameOver", [final_score, verdict, rows, again_quiz], ui.WHITE, active=False,
                     where=((0, 30), (1000, 870), ui.C, ui.C))
quiz_hint = ui.text_at("QuizHint", "Click the elements in order to build the formula, then Submit.",
                       ((0, -96), (1200, 40), ui.T, ui.T), size=26, color=WHITE)
quiz_panel = ui.group("QuizPanel", [quiz_hint, question, elements, formula_box, submit, clear, skip, on_bucket,
                                    buckets, score, alert, game_over, element_t, bucket_t, row_t], active=False)

QUESTIONS = [("common salt", "NaCl", "ionic"), ("water", "H2O", "covalent"), ("copper", "Cu", "Metallic"),
             ("magnesium oxide", "MgO", "ionic"), ("methane", "CH4", "covalent")]
SYMBOLS = ["Na", "Cl", "H", "O", "C", "Mg", "Cu"]
quiz = {"type": QUIZ, "questionsAns": {
    "selectableAtoms": SYMBOLS,
    "ReorderSelectableAtoms": [{"nameOfElement": s, "sortedIndex": -1, "CountOfElement": 0} for s in SYMBOLS],
    "quesAns": [{"question": q, "answer": a, "bondType": t, "hint": ""} for q, a, t in QUESTIONS], "atomsCount": []},
    "questionText": R(question, "Text"), "IonicElements": R(elements), "atomToInstantiate": R(element_t),
    "bucketBond": R(bucket_t), "parentBucket": R(buckets), "bondFormulaText": R(formula, "Text"),
    "scoreText": R(score, "Text"), "onBucketText": R(on_bucket, "Text"), "scoreGameover": R(final_score, "Text"),
    "resultText": R(verdict, "Text"), "GameOverPanel": R(game_over), "parentGO": R(rows), "TextGOCell": R(row_t),
    "buttonSpacing": 130, "bucketSpacing": 320}
quiz_panel["components"].append(quiz)
bind_each([submit, clear, skip], quiz_panel, QUIZ,
          ["FormBondSubmitButton", "DeleteLastEntry", "NextButton"])
bind(again_quiz, call(quiz_panel, QUIZ, "ButtonsAction", "menubutton"))
slot9 = quiz_panel
slots = [slot0, slot1, spare[0], slot3, spare[1], slot5, spare[2], spare[3], slot8, slot9, result, zoom_hint]

# The guided tour: a screen per step, each with the button that takes it.
TOUR_STEPS = [
    ("Objective", "In this tour you watch sodium and chlorine form salt by an ionic bond.", "Next", "ObjectiveButton"),
    ("Choose", "First choose the ionic bond: the lab shows a dish of salt.", "Choose ionic", "IonicButton"),
    # The card names its own button: in the tour the salt takes no click (it asked for one that did
    # nothing but nudge the view).
    ("Zoom", "Press Fly in to fly into the salt, down to its atoms.", "Fly in", "ZoomObject"),
    ("Play", "Sodium (2, 8, 1) and chlorine (2, 8, 7). Press Play: the outer electron moves.", "Play", "PlayButton"),
    ("Reset", "Sodium is now Na+ (2, 8) and chlorine Cl- (2, 8, 8). Reset puts the atoms back.", "Reset",
     "ResetButton"),
    ("Back", "Back to the menu: try the covalent and metallic bonds and the quiz on your own.", "Back to the menu",
     "BackButton"),
]
# The cards stand at the left edge, above the middle: the atoms and ions (and the menu's spheres) fill
# the middle of the screen, sodium's name and shells begin right of the card, and the bottom buttons
# and the result line stay clear. "Exit tour" stands under the card, not over its words.
cards = [ui.panel("Tour" + name, [
    ui.text_at("Words", words, ((0, 40), (340, 150), ui.C, ui.C), size=26, color=WHITE),
    ui.button_at("Action", caption, ((0, 20), (300, 60), ui.B, ui.B), size=26)], ui.NAVY,
    active=False, where=((0, 0), (370, 270), ui.C, ui.C)) for name, words, caption, _ in TOUR_STEPS]
exit_tour = ui.button_at("ExitTour", "Exit tour", ((0, -16), (220, 60), ui.BL, ui.TL), color=ui.RESET_RED, active=False)
# Above the left middle, clear of a bond's words below it (the dish's screen shows both).
tour_panel = ui.group("TourPanel", cards + [exit_tour], ((24, 140), (370, 270), ui.L, ui.L), active=False)
tour_panel["components"].append({"type": TOUR, "InstructionSscreens": [R(s) for s in cards],
                                 "closeInstructionButton": R(exit_tour), "BottomPanel": R(bottom)})
for s, (_, _, _, method) in zip(cards, TOUR_STEPS):
    bind(s["children"][1], call(tour_panel, TOUR, method))
bind(exit_tour, call(tour_panel, TOUR, "ExitButton"))

screen = ui.canvas("Canvas", [menu_screen] + slots[:10] + [result_box, zoom_hint, bottom, zoom_group, tour_panel])
result_box["children"] = [result]
ui_manager = {"type": UIM, "DisbaleObject": [R(s) for s in slots], "zoomObjText": R(zoom_name, "Text"),
              "labelsObjects": R(ionic_labels)}
screen["components"].append(ui_manager)

# --- the camera, the controller and the menu's manager ---
cam = camera.main(pos=HOME, rot=HOME_ROT, comps=[
    {"type": GM, "lookAtObj": R(pivot), "targets": [], "backBtn": R(back), "backBtnMenu": R(close_btn),
     "targetObject": R(target), "orbitObj": R(atom), "atomObj": R(ion), "dataOr": DATA_OR,
     "dataIonicList": DATA_IONS, "dataCovalent": DATA_WATER, "dataAtoms": DATA_IONSPHERES,
     "playButton": R(play), "resetSceneBtn": R(reset), "IonicCol": R(salt_click, "BoxCollider"),
     "CovalentCol": R(water_click, "BoxCollider"), "MetallicCol": R(wire_click, "BoxCollider"),
     "zoomObjects": [R(salt), R(water), R(wire)], "substanceBench": R(bench), "menuObjects": [R(menu), R(menu_screen)], "ionLabels": R(ion_labels),
     "electronSpeed": 0.55, "ionSpeed": 0.4, "hydrogenSpeed": 0.45},
    {"type": RC, "pivot": R(pivot, "Transform"), "sensitivity": 150, "yawLimit": 30, "yMaxLimit": 20,
     "minZoomV": NARROWEST},
    {"type": NS + "MouseCursor"}], background=[0.06, 0.08, 0.16, 1])
for button, action in ((back, "menubutton"), (reset, "reset"), (again, "resetbutton"), (close_btn, "closebutton")):
    bind(button, call(cam, GM, "ButtonsAction", action))
bind(play, call(cam, GM, "SimulateButton"))
zoom_slider["components"][0]["onValueChanged"] = [call(cam, RC, "SliderValueChanged")]

menu["components"].append({"type": MENU, "speedI": 0.45, "speedC": 0.45, "speedM": 0.45, "width": 1.4,
                           "height": 1.5, "timeCounterIonic": 0.0, "timeCounterCov": 2.1, "timeCounterMet": 4.2,
                           "IonicButton": R(ionic_s), "CovalentButton": R(covalent_s),
                           "MetallicButton": R(metallic_s), "finalButton": R(quiz_box), "buttonColors": BONDS,
                           "MenuCameraPos": list(HOME), "MenuCameraRot": list(HOME_ROT),
                           "textObjs": [R(ionic_t), R(covalent_t), R(metallic_t)],
                           "bondObjs": [R(ionic_model), R(covalent_model), R(metallic_model)],
                           "camSlider": R(zoom_slider, "Slider"), "InstructionsPanel": R(tour_panel)})
bind(tour_btn, call(menu, MENU, "DisplayInstructions"))

PLAN = ("Chemical Bonding: choose a bond from the menu, fly into its substance, watch its atoms bond with Play, "
        "and test yourself in the bond quiz.")
STEPS = [("ChooseBond", "Point at a sphere on the menu and click it to choose a bond."),
         ("ZoomIn", "Click the substance on the table to fly into its atoms."),
         ("Play", "Press Play to watch the bond form; drag to turn the view.")]
help_canvas = guidance.one_tab(PLAN, TITLE, STEPS,
                               hint_rect=((-20, -190), (360, 130), ui.TR, ui.TR))

scene = {"objects": [cam, camera.sun(), O("AtomsPivotHolder", [], [pivot]), target, menu, bench, ionic_labels, ion_labels,
                     lattice_labels, lattice, templates, screen, help_canvas, screens.event_system()]}
write_json(out_path(__file__, "AtomicStructure.json"), scene)
