#!/usr/bin/env python3
"""Writes Mole.json, the bench of module Mole: a lab table with a digital scale, an empty beaker and
eight substances on a stand (six bottles weighed in the beaker, two gas jars weighed on the scale's
pan), the notice board with each substance's question, the tablet with its answer panels, the
formula panel, the view buttons and the guidance, laid out against 1920 x 1080. This file holds only
the bench's data. The content build runs it.
"""
import functools
import math

from scenes import apparatus, camera, geometry, guidance, labels, out_path, screens, ui, write_json
from scenes import fieldcards, meshes as M, viewpoints
from scenes.animators import Anim, When, state
from scenes.apparatus import local
from scenes.core import O, R, bind, bind_each, call
from scenes.curves import move, turn
from scenes.kit import anim

NS = "Mole."
TITLE = "Mole concept"
PLAN = ("Mole concept: one mole of a substance weighs its molar mass in grams. Choose a substance, put the "
        "beaker on the digital scale and zero it, then type a number of moles and the mass they weigh. "
        "A right answer is weighed out for you.")
STEPS = [("ChooseSubstance", "Click a substance on the stand to weigh it."),
         ("PutBeakerOnScale", "Click the beaker to put it on the digital scale."),
         ("BeakerOnScale", "The beaker goes on the scale."),
         ("ZeroScale", "The empty beaker weighs 4.0 g: press Zero to tare the scale."),
         ("ReadName", "Point at the substance to read its name and molar mass."),
         ("TypeMass", "Type a number of moles and the mass in grams they weigh, then press Submit."),
         ("Weighed", "Weighed out: the scale reads the mass of those moles. Press Reset to weigh another."),
         ("ChooseConditions", "Choose the conditions: RTP (room temperature and pressure) or STP."),
         ("ChooseGas", "Click a gas cylinder."),
         ("VolumeFormula", "Press Formula to see how the volume of a gas follows from its moles."),
         ("TypeVolume", "Type a number of moles and the volume in litres they fill, then press Submit."),
         ("Filled", "Watch the gas fill the jar; at 1 atm click its cap to let it out. Press Reset to fill again."),
         ("ChooseSubstances", "Choose a substance for each pan of the balance."),
         ("PickOtherPan", "Choose the other pan's substance, then press Generate question."),
         ("GenerateQuestion", "Press Generate question."),
         ("ReadQuestion", "Read the question. Press Formula for help."),
         ("BalanceFormula", "Mass = number of moles x molar mass, for each pan."),
         ("TypeMasses", "Type the number of moles and each pan's mass in grams, then press Submit."),
         ("Balanced", "Watch the beam: the pan with the greater mass goes down. Press Reset to weigh another pair.")]

TOP = 0.8  # the table's top
TABLET = [0.87, 0.9, 0.95, 0.98]  # the tablets' face: the white answer fields stand out on it
# The substances: class, field and scene name, label, what the question says, the pour state, its
# look (a bottle's contents colour, or None for a gas jar), the three amounts' colour.
SUBSTANCES = [
    ("SaltController", "salt", "Salt", "Salt (sodium chloride, NaCl)", 58.5, "Salt", [0.97, 0.97, 0.95, 1]),
    ("UraniumController", "uranium", "Uranium", "Uranium (U)", 238, "Uranium", [0.45, 0.47, 0.45, 1]),
    ("CobaltController", "cobalt", "Cobalt", "Cobalt (Co)", 59, "Cobalt", [0.55, 0.6, 0.75, 1]),
    ("SodiumBi_Controller", "sodiumBicarbonate", "Sodium bicarbonate", "Sodium bicarbonate (NaHCO3)", 84,
     "SodiumBicarbonate", [0.99, 0.99, 0.99, 1]),
    ("EthanolController", "ethanol", "Ethanol", "Ethanol (C2H5OH)", 46, "EthanolMass", [0.85, 0.9, 1, 0.6]),
    ("WaterController", "water", "Water", "Water (H2O)", 18, "Water", [0.35, 0.6, 0.95, 0.6]),
    ("AmmoniaController", "ammonia", "Ammonia", "Ammonia gas (NH3)", 17, "Ammonia", None),
    ("OxygenController", "oxygen", "Oxygen", "Oxygen gas (O2)", 32, "Oxygen", None),
]
# A substance's question is in its controller's field "questionOf" and its class's name before "Controller".
QUESTION_FIELD = {cls: "questionOf" + cls.replace("_Controller", "").replace("Controller", "") for cls, *_ in SUBSTANCES}
HEAP_FIELD = {"SaltController": "saltMetalDrop", "UraniumController": "uraniumMetalDrop",
              "CobaltController": "cobaltMetalDrop", "SodiumBi_Controller": "saltMetalDrop",
              "EthanolController": "EthanolDrop", "WaterController": "waterDrop", "AmmoniaController": "AmmoniaGas",
              "OxygenController": "OxygenMolecules"}
LIQUIDS = ("EthanolController", "WaterController")

# ---- places (metres) -----------------------------------------------------------------------------
SCALE_AT = (0.1, TOP, 0.02)
PAN_TOP = TOP + 0.05
BEAKER_REST = (-0.22, TOP, -0.08)
# The beaker is drawn at its real size under an object of scale 2.5, so that the big lump's
# enlargement of it changes nothing a student sees.
BEAKER_S = 2.5
BEAKER_H, BEAKER_R = 0.11, 0.048
# A substance picked waits at the weighing station beside the scale (the code's place in the
# substances' holder), so the holder stands where that place is on the table left of the scale.
STATION = (-6.152, 1.814, 2.862)
SPOT = (-0.08, TOP, 0.02)
HOLDER = local(SPOT, STATION)
# A gas jar is put at this place of the holder with scale 0.18; its glass is drawn offset so that
# it then stands on the scale's pan.
JAR_AT, JAR_S = (-6.232, 2.047, 2.944), 0.18
STAND_Z, STAND_TOP = 0.3, TOP + 0.06
# A white Submit with dark words: the bench tints it green on a right answer, then white again.
LIGHT = {"color": ui.WHITE, "ink": ui.INK, "size": 22}


def gas_dots(name, n, colour, seed, height, radius, pos=(0, 0, 0), scale=None):
    """A cloud of molecules in a jar: `n` small spheres spread through its height."""
    kids = []
    for i in range(n):
        a = (i * 137.5 + seed * 40) * 3.14159 / 180
        r = radius * (0.3 + 0.6 * ((i * 7 + seed) % 10) / 10)
        y = height * (0.1 + 0.8 * ((i * 3 + seed) % n) / max(1, n))
        kids.append(apparatus.prop("%s%d" % (name, i), "sphere", (r * math.cos(a), y, r * math.sin(a)), (0.012,) * 3,
                                   colour))
    return apparatus.group(name, pos, kids, active=False, scale=scale)


# ---- the bench -----------------------------------------------------------------------------------
room = apparatus.lab_room("Room", 0.15, (2.0, 1.1), (1.8, 1.0), wall_z=0.75)

scale_body = apparatus.block("ScaleBody", (0, 0.022, 0), (0.26, 0.044, 0.22), [0.22, 0.24, 0.28, 1])
pan = apparatus.barrel("ScalePan", (0, 0.047, 0.01), (0.19, 0.003, 0.19), apparatus.METAL)
display_box = apparatus.block("ScaleDisplay", (0, 0.024, -0.112), (0.13, 0.034, 0.006), [0.93, 0.98, 0.9, 1])
reading = labels.text3d("ScaleReading", "0.0", (0, 0.024, -0.116), size=0.0075, color=[0.05, 0.07, 0.05, 1])
unit = labels.text3d("ScaleUnit", "g", (0.055, 0.02, -0.116), size=0.0055, color=[0.05, 0.07, 0.05, 1])
scale = apparatus.group("DigitalScale", SCALE_AT, [scale_body, pan, display_box, reading, unit])

# The beaker and what a right answer weighs out into it: three amounts of each substance.
glass = apparatus.shaped("BeakerGlass", M.beaker(BEAKER_R, BEAKER_H), "beaker", (0, BEAKER_H / 2, 0),
                         (2 * BEAKER_R, BEAKER_H / 2, 2 * BEAKER_R), apparatus.GLASS_WALL)
HEAP = geometry.revolve([(0, 0), (1, 0), (0.55, 0.5), (0, 0.7)], 28).outward()
heaps = {}
for cls, field, name, _, _, _, colour in SUBSTANCES:
    if colour is None:
        continue
    amounts = []
    for k, f in enumerate((0.35, 0.6, 0.85)):
        if cls in LIQUIDS:
            h = BEAKER_H * f * 0.8
            amounts.append(apparatus.shaped("%s%d" % (name.replace(" ", ""), k),
                                            M.beaker_liquid(BEAKER_R, BEAKER_H, h), "beaker-liquid",
                                            (0, h / 2 + 0.004, 0), (2 * BEAKER_R - 0.01, h / 2, 2 * BEAKER_R - 0.01),
                                            colour, active=False))
        else:
            r, h = BEAKER_R * (0.5 + 0.4 * f), BEAKER_H * f * 0.45
            amounts.append(apparatus.prop("%s%d" % (name.replace(" ", ""), k), M.asset(HEAP, "heap", "sphere"),
                                          (0, 0.004, 0), (r, h, r), colour, active=False))
    heaps[cls] = amounts
beaker_kids = [glass] + [a for amounts in heaps.values() for a in amounts]
beaker_inner = apparatus.group("BeakerModel", (0, 0, 0), beaker_kids)
beaker_inner["transform"]["scale"] = [1 / BEAKER_S] * 3
on_pan = local((SCALE_AT[0], PAN_TOP, SCALE_AT[2] + 0.01))
lift = [BEAKER_REST[0] + 0.1, TOP + 0.12, BEAKER_REST[2] + 0.03]
beaker_move = state("Beaker", 1.5, curves=[move("", (0, list(BEAKER_REST)), (0.6, lift), (1.5, on_pan))])
beaker = O("Beaker", [{"type": NS + "BeakerController"},
                      apparatus.box_collider((0.11 / BEAKER_S, 0.12 / BEAKER_S, 0.11 / BEAKER_S),
                                             (0, 0.06 / BEAKER_S, 0)),
                      anim("BeakerMove", [beaker_move], default="Beaker", idle=False, enabled=False)],
           [beaker_inner])
beaker["transform"] = {"position": list(BEAKER_REST), "scale": [BEAKER_S] * 3}
# The hand points down at the beaker's mouth, its head just above the rim.
hand = apparatus.arrow("BeakerHand", 0.08, [1, 0.6, 0.1, 1], rot=(0, 0, -90),
                       pos=(BEAKER_REST[0], TOP + 0.25, BEAKER_REST[2]), active=False, thick=0.006)

# The stand at the back of the table and the substances on it.
stand = apparatus.group("Stand", (0, TOP, STAND_Z), [
    apparatus.block("StandShelf", (0, 0.055, 0), (1.5, 0.01, 0.16), apparatus.WOOD),
    apparatus.block("StandLegL", (-0.72, 0.025, 0), (0.03, 0.05, 0.14), apparatus.WOOD),
    apparatus.block("StandLegR", (0.72, 0.025, 0), (0.03, 0.05, 0.14), apparatus.WOOD)])
BOTTLE = [(0, 0), (0.032, 0), (0.034, 0.004), (0.034, 0.07), (0.02, 0.085), (0.014, 0.088), (0.014, 0.1)]
BOTTLE_GLASS = geometry.vessel(BOTTLE, 0.002)
JAR = [(0, 0), (0.05, 0), (0.052, 0.004), (0.052, 0.16)]
JAR_GLASS = geometry.vessel(JAR, 0.002)
XS = [-0.63, -0.45, -0.27, -0.09, 0.09, 0.27, 0.45, 0.63]


def bottle(cls, name, colour, x):
    """A reagent bottle with its contents and label; it stands turned (0, 180, 0), so its label is
    drawn on the side away from the student before the turn."""
    # The card as wide as the name's longest line (a letter about 0.46 of a line, a half line's margin):
    # "bicarbonate" ran out over both edges of a card cut for the short names.
    words = name.replace(" ", "\n")
    line = 0.0045 * 48 / 10
    wide = max(0.09, round(0.46 * line * max(len(w) for w in words.split("\n")) + line, 3))
    label_card = apparatus.block("Card", (0, 0, 0.001), (wide, 0.05, 0.001), [0.98, 0.98, 0.95, 1])
    label = labels.ink("Label", words, (0, 0.045, 0.036), size=0.0045, rot=(0, 180, 0), kids=[label_card])
    fill = geometry.filling(BOTTLE, 0.002, 0.06)
    kids = [apparatus.prop("Glass", M.asset(BOTTLE_GLASS, "reagent-bottle", "cylinder"), (0, 0, 0), (1, 1, 1),
                           apparatus.GLASS_WALL),
            apparatus.prop("Contents", M.asset(fill, "bottle-contents", "cylinder"), (0, 0, 0), (1, 1, 1),
                           colour[:3] + [1 if colour[3] > 0.9 else 0.7]),
            apparatus.barrel("Cap", (0, 0.102, 0), (0.032, 0.008, 0.032), apparatus.DARK), label]
    at = local((x, STAND_TOP, STAND_Z), HOLDER)
    tipped = [at[0], at[1], at[2]]
    over = local((SPOT[0] + 0.06, TOP + 0.17, SPOT[2]), HOLDER)
    station = list(STATION)
    pour = state(POUR[cls], 2.0, curves=[
        move("", (0, station), (0.5, over), (1.5, over), (2.0, station)),
        turn("", (0, [0, 180, 0]), (0.5, [0, 180, 0]), (0.8, [0, 180, 110]), (1.3, [0, 180, 110]),
             (1.8, [0, 180, 0]))])
    o = O(name.replace(" ", ""), [{"type": NS + cls}, apparatus.box_collider((0.07, 0.11, 0.07), (0, 0.055, 0)),
                                  anim(name.replace(" ", "") + "Pour", [pour], default=POUR[cls], idle=False,
                                       enabled=False)], kids)
    o["transform"] = {"position": tipped, "rotation": [0, 180, 0]}
    return o


def gas_jar(cls, name, x, colour):
    """A gas jar with its lid and label; its glass is drawn offset from its origin so that the jar
    put on the scale's pan (the code's place, scale 0.18) stands there."""
    origin_on_pan = [h + j for h, j in zip(HOLDER, JAR_AT)]
    offset = [(p - o) / JAR_S for p, o in zip((SCALE_AT[0], PAN_TOP, SCALE_AT[2] + 0.01), origin_on_pan)]
    k = 1 / JAR_S
    empty = apparatus.prop("EmptyLook", "cylinder", (0, 0.08 * k, 0), (0.096 * k, 0.075 * k, 0.096 * k),
                           [0.92, 0.95, 1, 0.15])
    label_card = apparatus.block("Card", (0, 0, 0.002 * k), (0.095 * k, 0.032 * k, 0.001 * k), [0.98, 0.98, 0.95, 1])
    label = labels.ink("Label", name, (0, 0.12 * k, -0.056 * k), size=0.0045 * k, kids=[label_card])
    amounts = [gas_dots("%sGas%d" % (name, i), n, colour, i + 3, 0.15, 0.04, scale=[k] * 3)
               for i, n in enumerate((6, 12, 20))]
    heaps[cls] = amounts
    model = apparatus.group("Jar", [round(c, 4) for c in offset], [
        apparatus.prop("Glass", M.asset(JAR_GLASS, "gas-jar", "cylinder"), (0, 0, 0), (k, k, k), apparatus.GLASS_WALL),
        apparatus.prop("Lid", M.asset(geometry.rounded_box((0.12, 0.006, 0.12), 0.002), "jar-lid", "cube"),
                       (0, 0.163 * k, 0), (k, k, k), [0.8, 0.85, 0.9, 0.6]),
        label] + amounts)
    shift = [round(c, 4) for c in offset]
    jar_shown = state(POUR[cls], 1.0)
    o = O(name, [{"type": NS + cls},
                 apparatus.box_collider((0.11 * k, 0.17 * k, 0.11 * k), [shift[0], shift[1] + 0.085 * k, shift[2]]),
                 anim(name + "Fill", [jar_shown], default=POUR[cls], idle=False, enabled=False)],
          [model, apparatus.group("EmptyHolder", shift, [empty])])
    # The jar's second child is its empty look, hidden while the gas is weighed.
    at = [a - s * JAR_S for a, s in zip(local((x, STAND_TOP, STAND_Z), HOLDER), shift)]
    o["transform"] = {"position": [round(c, 4) for c in at], "scale": [JAR_S] * 3}
    return o


POUR = {cls: pour for cls, _, _, _, _, pour, _ in SUBSTANCES}
objects = {}
for (cls, field, name, _, _, _, colour), x in zip(SUBSTANCES, XS):
    objects[cls] = bottle(cls, name, colour, x) if colour else gas_jar(cls, name, x,
                                                                         [0.3, 0.5, 1, 1] if cls == "AmmoniaController"
                                                                         else [0.9, 0.25, 0.2, 1])
substances = apparatus.group("Substances", HOLDER, list(objects.values()))

# ---- the screen ----------------------------------------------------------------------------------
notice = functools.partial(ui.notice, size=24, color=ui.YELLOW, active=False)  # the bench's notices, hidden at first


def field_caption(name, said, y, height=50):
    """The words left of an answer field on a tablet, `y` down its top."""
    return ui.text_at(name, said, ((10, y), (180, height), ui.TL, ui.TL), size=22, align="MiddleLeft")


def not_quite(name, title, said, answer, title_height=36, where=((0, 16), (480, 100), ui.B)):
    """The pink panel a wrong answer brings up on a tablet: its title (`said`) over the right `answer`,
    placed by `where` (ui.at's place, size and anchor)."""
    panel = ui.paint(O(name, [], [ui.text_at(title, said, ((0, -6), (460, title_height), ui.T, ui.T), size=22),
                                  answer], ui=True, active=False), [1, 0.88, 0.85, 1])
    return ui.at(panel, *where)


tabs = [ui.button_at(n, c, ((300 + 272 * k, -20), (260, 56), ui.TL, ui.TL))
        for k, (n, c) in enumerate([("MoleByMassButton", "Mole by mass"), ("MoleByVolumeButton", "Mole by volume"),
                                               ("MoleByBalanceButton", "Mole by balance")])]
formula_btn = ui.button_at("FormulaButton", "Formula", ((-450, -20), (180, 56), ui.TR, ui.TR))
reset_btn = ui.button_at("ResetButton", "Reset", ((-260, -20), (180, 56), ui.TR, ui.TR), color=ui.RESET_RED)
mass_formula = notice("MassFormula", "<b>Mass = number of moles \u00d7 molar mass</b>\nmass (g) = n (mol) \u00d7 "
                                     "M (g/mol)", ((0, 60), (720, 130), ui.C, ui.C), size=28, color=ui.PANEL)
BOARD_AT = ((24, -170), (600, 170), ui.TL, ui.TL)
questions = {}
hovers = {}
for cls, field, name, said, molar, _, _ in SUBSTANCES:
    road = ("Its jar goes on the scale." if cls in ("AmmoniaController", "OxygenController")
            else "It is weighed in the beaker.")
    questions[cls] = notice("Question" + name.replace(" ", ""),
                            "<b>Notice board</b>\n%s: 1 mole weighs %s g. Choose a number of moles: what mass "
                            "do they weigh? %s" % (said, molar, road), BOARD_AT, size=22, color=ui.PANEL)
    hovers[cls] = notice("Hover" + name.replace(" ", ""), "%s: %s g per mole" % (said, molar),
                         ((0, -96), (640, 50), ui.T, ui.T), size=24)
# The beaker's and the zero button's turns: the bench shows and hides these as the weighing goes
# on, and waits on them. They are wordless: the guidance bar (or, in the tour, its card) already
# says each in the same words, and a second yellow bar saying it again only doubled it.
beaker_hint = ui.group("ClickBeakerHint", [], ((-330, 200), (600, 56), ui.B, ui.B), active=False)
zero_hint = ui.group("ZeroHint", [], ((-330, 200), (600, 56), ui.B, ui.B), active=False)
zero_btn = ui.button_at("ZeroButton", "Zero", ((-330, 120), (200, 60), ui.B, ui.B), color=[0.2, 0.5, 0.3, 1])

# The tablet: the activity's title, the instruction, each substance's answer panel, the worked answer.
answer_text = ui.text_at("AnswerText", "", ((0, -44), (460, 40), ui.T, ui.T))
wrong = not_quite("WrongAnswer", "WrongTitle", "Not quite. The mass is:", answer_text)
# Shown from the choice of a substance on, and again after a right answer: true at both moments.
instruction = ui.text_at("MassInstruction", "Work out the mass of the moles you choose: a right answer turns green "
                         "and is weighed out on the scale.",
                         ((0, -70), (470, 80), ui.T, ui.T), size=22, active=False)
panels = {}
for cls, field, name, _, _, _, _ in SUBSTANCES:
    n = name.replace(" ", "")
    mole = ui.field_at(n + "Moles", ((200, -10), (130, 50), ui.TL, ui.TL), content="IntegerNumber")
    grams = ui.field_at(n + "Grams", ((200, -70), (130, 50), ui.TL, ui.TL))
    submit = ui.button_at(n + "Submit", "Submit", ((-14, -10), (124, 50), ui.TR, ui.TR), **LIGHT)
    clear = ui.button_at(n + "Clear", "Clear", ((-14, -70), (124, 50), ui.TR, ui.TR), size=22, color=ui.NAVY)
    p = ui.group(n + "Answer", [field_caption(n + "MolesLabel", "Moles (mol):", -10), mole,
                                field_caption(n + "GramsLabel", "Mass (g):", -70), grams, submit, clear],
                 ((0, -160), (480, 130), ui.T, ui.T), active=False)
    panels[cls] = (p, mole, grams, submit, clear)
mole_by_mass = ui.text_at("MoleByMassTitle", "Mole by mass", ((0, -12), (470, 44), ui.T, ui.T), size=28)
tablet = ui.paint(O("Tablet", [], [mole_by_mass, instruction] + [v[0] for v in panels.values()] + [wrong],
                    ui=True, active=False), TABLET)
ui.at(tablet, (-24, 24), (500, 430), ui.BR)

# ---- mole by volume: the cylinders, the gas jar and its panel -------------------------------------
def off(o):
    """A text or picture switched off (its component, not its object): the bench switches it on."""
    o["components"][0]["enabled"] = False
    return o


JAR_TOP = TOP + 0.3
GASES = [("So2GasController", "so2", "SO2Cylinder", "Sulphur dioxide (SO2)", [0.95, 0.8, 0.2, 1]),
         ("Co2GasController", "co2", "CO2Cylinder", "Carbon dioxide (CO2)", [0.3, 0.32, 0.35, 1]),
         ("NH3GasController", "nH3", "NH3Cylinder", "Ammonia (NH3)", [0.25, 0.45, 0.85, 1])]
cylinders, handles = {}, {}
# The cylinders stand at the back of the table: no taller than the front view shows under the
# tabs, valve and handle included (0.44 m tall, their valves were cut off at the window's top).
CYL_H = 0.33
# Right of the notice board, which hid the left cylinder's valve and label once it was chosen.
CYL_Z = 0.35
JAR_X = 0.3
# The hoses end where the nozzle's top is once lowered into the jar, so the filling nozzle is not
# left apart from the hose that feeds it (at rest the nozzle stands up through the hose's end).
NOZZLE_TOP = (JAR_X - 0.05, JAR_TOP + 0.05, 0.05)
for k, (cls, short, name, words, colour) in enumerate(GASES):
    x = -0.3 + 0.15 * k
    handle = apparatus.group(name + "Handle", (0, CYL_H - 0.015, 0), [
        apparatus.block("Bar", (0, 0.0, 0.03), (0.012, 0.012, 0.07), [0.8, 0.1, 0.1, 1])], rot=(-90, 0, -90))
    # A word a line on a card no wider than its cylinder, with a margin round the words: "Sulphur
    # dioxide" on one line ran from edge to edge of a card wider than the cylinder.
    label = labels.ink("Label", words.replace(" ", "\n"), (0, 0.15, -0.057), size=0.0045,
                       kids=[apparatus.block("Card", (0, 0, 0.002), (0.1, 0.09, 0.001), [0.98, 0.98, 0.95, 1])])
    body = apparatus.barrel("Body", (0, 0.125, 0), (0.11, 0.125, 0.11), colour)
    dome = apparatus.prop("Shoulder", "sphere", (0, 0.25, 0), (0.11, 0.07, 0.11), colour)
    valve = apparatus.barrel("Valve", (0, CYL_H - 0.04, 0), (0.035, 0.02, 0.035), apparatus.BRASS)
    # Each cylinder's own hose to the jar's nozzle, so that the one chosen stays joined to the jar
    # when the others go (a shared hose from the middle one hung in the air).
    at = (x, TOP, CYL_Z)
    hose = apparatus.tube("Hose", [local(p, at) for p in ((x, TOP + CYL_H - 0.02, CYL_Z),
                                                          ((x + JAR_X) / 2, TOP + CYL_H + 0.02, 0.2), NOZZLE_TOP)],
                          0.008, [0.85, 0.45, 0.15, 1])
    o = O(name, [{"type": NS + cls}, apparatus.box_collider((0.12, CYL_H, 0.12), (0, CYL_H / 2, 0))],
          [body, dome, valve, handle, label, hose])
    o["transform"] = {"position": list(at)}
    cylinders[cls], handles[cls] = o, handle
jar_glass = apparatus.prop("JarGlass", M.asset(geometry.vessel([(0, 0), (0.09, 0), (0.092, 0.005), (0.092, 0.3)],
                                                               0.003), "gas-jar-big", "cylinder"),
                           (0, 0, 0), (1, 1, 1), apparatus.GLASS_WALL)
molecule_groups = []
for g, per in enumerate((3, 5, 8)):
    batches = [gas_dots("Batch%d_%d" % (g, b), per, [0.8, 0.8, 0.8, 1], b * 5 + g, 0.28, 0.075)
               for b in range(4)]
    molecule_groups.append(apparatus.group("Molecules%d" % g, (0, 0, 0), batches, active=False))
cap_open = state("CapOpen", 0.5, curves=[move("", (0, [0, 0.3, 0]), (0.5, [0.07, 0.34, 0]))])
cap_idle = state("Idle", 0.5, curves=[move("", (0, [0.07, 0.34, 0]), (0.5, [0, 0.3, 0]))])
# The cap opens while "isIdle" (set as it starts) is cleared, and closes when it is set again.
cap_anim = dict(Anim("Cap", ["isIdle"], [cap_idle, cap_open],
                     [When("Idle", "CapOpen", "isIdle", on=False), When("CapOpen", "Idle", "isIdle")]), enabled=False)
cap_anim["runtimeAnimatorController"]["parameters"][0]["default"] = True
cap = O("Cap", [{"type": NS + "ReleaseGas"}, apparatus.box_collider((0.2, 0.03, 0.2), (0, 0.01, 0)), cap_anim],
        [apparatus.barrel("Lid", (0, 0.005, 0), (0.2, 0.005, 0.2), [0.75, 0.8, 0.85, 0.8]),
         apparatus.barrel("Knob", (0, 0.02, 0), (0.03, 0.012, 0.03), apparatus.DARK)])
cap["transform"] = {"position": [0, 0.3, 0]}
puff = gas_dots("GasEscaping", 10, [0.85, 0.85, 0.9, 0.6], 2, 0.12, 0.08, pos=(0, 0.33, 0))
gas_jar_big = apparatus.group("GasJar", (JAR_X, TOP, 0.05), [jar_glass, *molecule_groups, cap, puff])
# The outlet: the nozzle over the jar, at the code's place and scale in its holder; its animation
# lowers it into the jar's mouth.
OUT_AT, OUT_S = (-6.239, 2.307, 3.219), (0.4294559, 0.3149903, 0.4520249)
nozzle_world = (JAR_X - 0.05, JAR_TOP + 0.06, 0.05)
outlet_holder_at = local(nozzle_world, OUT_AT)
nozzle = apparatus.prop("Nozzle", "cylinder", (0, 0, 0), (0.02 / OUT_S[0], 0.04 / OUT_S[1], 0.02 / OUT_S[2]),
                        apparatus.METAL)
down = [OUT_AT[0], OUT_AT[1] - 0.05, OUT_AT[2]]
outlet = O("GasOutlet", [{"type": NS + "GasOutletEvents"},
                         anim("Outlet", [state("GasOutlet", 3.0, curves=[move("", (0, list(OUT_AT)), (1.5, down),
                                                                                (3.0, down))])],
                              default="GasOutlet", idle=False, enabled=False)], [nozzle])
outlet["transform"] = {"position": list(OUT_AT), "scale": list(OUT_S)}
outlet_holder = apparatus.group("OutletHolder", outlet_holder_at, [outlet])
volume_table = apparatus.group("VolumeTable", (0, 0, 0), [*cylinders.values(), gas_jar_big, outlet_holder],
                               active=False)

# Under the panel's title (its top 56 px), which the choice's words ran over.
temp_text = ui.text_at("TempText", "Choose the conditions:", ((0, -60), (460, 40), ui.T, ui.T))
rtp_btn = ui.button_at("RTPButton", "RTP: 25 \u00b0C, 1 atm", ((-120, -108), (220, 56), ui.T, ui.T), size=22)
stp_btn = ui.button_at("STPButton", "STP: 0 \u00b0C, 1 atm", ((120, -108), (220, 56), ui.T, ui.T), size=22)
gas_img = off(ui.paint(O("SelectGasImage", [], ui=True), ui.YELLOW))
ui.at(gas_img, (0, -178), (460, 50), ui.T)
gas_text = off(ui.text_at("SelectGasText", "Now click a gas cylinder.", ((0, -178), (440, 50), ui.T, ui.T)))
VOL_Q = {"rtp": ("RTP", 24.4, "25 \u00b0C"), "stp": ("STP", 22.4, "0 \u00b0C")}
vol_questions, vol_inputs, vol_fields, vol_submits = {}, {}, {}, {}
for key, (cond, per, temp) in VOL_Q.items():
    vol_questions[key] = notice("Question" + cond, "<b>Notice board</b>\nAt %s (%s, 1 atm) one mole of any gas "
                                "fills %s litres. Choose a number of moles: what volume do they fill?"
                                % (cond, temp, per), BOARD_AT, size=22, color=ui.PANEL)
    mol = ui.field_at("Mol" + cond, ((200, -10), (130, 50), ui.TL, ui.TL))
    vol_f = ui.field_at("Vol" + cond, ((200, -70), (130, 50), ui.TL, ui.TL))
    sub = ui.button_at("Submit" + cond, "Submit", ((-14, -40), (124, 50), ui.TR, ui.TR), **LIGHT)
    vol_inputs[key] = ui.group("Input" + cond, [field_caption("MolLabel" + cond, "Moles (mol):", -10), mol,
                                                field_caption("VolLabel" + cond, "Volume (L):", -70), vol_f, sub],
                               ((0, -190), (480, 130), ui.T, ui.T), active=False)
    vol_fields[key], vol_submits[key] = (mol, vol_f), sub
vol_instruction = ui.text_at("VolumeInstruction", "A right volume opens the cylinder's valve: watch the gas fill "
                             "the jar.", ((0, 122), (470, 56), ui.B, ui.B), size=20, active=False)
vol_answer = ui.text_at("VolAnswerText", "", ((0, -44), (460, 40), ui.T, ui.T), size=22)
vol_wrong = not_quite("VolWrongAnswer", "VolWrongTitle", "Not quite. The volume is:", vol_answer)
readouts = {n: off(ui.text_at(n, said, where, size=22, align="MiddleLeft")) for n, said, where in [
    ("TemperatureText", "Temperature:", ((14, -10), (170, 36), ui.TL, ui.TL)),
    ("Degree25Text", "25 \u00b0C", ((190, -10), (120, 36), ui.TL, ui.TL)),
    ("Degree0Text", "0 \u00b0C", ((190, -10), (120, 36), ui.TL, ui.TL)),
    ("VolumeText", "Volume:", ((14, -52), (170, 36), ui.TL, ui.TL)),
    ("PressureText", "Pressure:", ((14, -100), (170, 36), ui.TL, ui.TL)),
    ("AtmText", "(atmospheres)", ((14, -134), (170, 30), ui.TL, ui.TL)),
    ("SliderNumberText", "0 to 1 atm", ((190, -134), (160, 30), ui.TL, ui.TL))]}
# Each gauge's bar beside its readout's caption, and its value after it.
(vol_slider, vol_value), (press_slider, press_value) = [
    (ui.rect(ui.slider(n + "Gauge", 0, top, 0, handle=False, active=False), (190, y - 8), (140, 22), ui.TL, ui.TL),
     ui.text_at(n + "GaugeText", said, ((340, y), (130, 36), ui.TL, ui.TL), size=22))
    for n, top, said, y in (("Volume", 100, " dm<sup>3</sup>", -52), ("Pressure", 1, "0 ATM ", -100))]
# The gauges show it from the first batch on, while the cap still takes no click.
release_hint = notice("ReleaseHint", "At 1 ATM, click the jar's cap to let the gas out.", ((0, 8), (440, 40), ui.B, ui.B),
                      active=True, size=20)
gauges = ui.paint(O("Gauges", [], [*readouts.values(), vol_slider, vol_value, press_slider, press_value,
                                   release_hint], ui=True, active=False), [0.93, 0.96, 1, 1])
ui.at(gauges, (0, -190), (480, 224), ui.T)
vol_title = ui.text_at("MoleByVolumeTitle", "Mole by volume", ((0, -12), (470, 44), ui.T, ui.T), size=28)
vol_tablet_inner = [temp_text, rtp_btn, stp_btn, gas_img, gas_text, *vol_inputs.values(), vol_instruction, gauges,
                    vol_wrong]
vol_panel = ui.paint(O("VolumePanel", [], [vol_title] + vol_tablet_inner, ui=True), TABLET)
ui.at(vol_panel, (-24, 24), (500, 600), ui.BR)
volume_canvas = ui.group("MoleByVolume", [*vol_questions.values(), vol_panel], active=False)
volume_formula = notice("VolumeFormula", "<b>Volume = number of moles \u00d7 molar volume</b>\nat RTP: V (L) = n "
                        "\u00d7 24.4;  at STP: V (L) = n \u00d7 22.4", ((0, 60), (760, 130), ui.C, ui.C), size=26,
                        color=ui.PANEL)

# ---- mole by balance: the beam balance, the six substances, the panel ------------------------------
# The balance bench's objects are placed in its own frame, whose origin puts the code's two places
# for the pans' substances (local to the bench) beside the balance on the table.
LEFT_AT, RIGHT_AT = (-6.132, 1.801, 2.397), (-5.762001, 1.812, 2.393)
BAL_ORIGIN = local((-0.42, TOP, -0.12), LEFT_AT)


PAN_X, ARM = 0.2, 0.2
# Near enough the front of the table that the beam's top, tipped, stays below the tab row.
BAL_Z = -0.1

post = apparatus.barrel("Post", (0, 0.2, 0), (0.03, 0.2, 0.03), apparatus.METAL)
foot = apparatus.block("Foot", (0, 0.01, 0), (0.24, 0.02, 0.14), apparatus.DARK)
# The beam swings on the post before it settles, carrying its pointer (the needle hanging under the
# pivot) and raising and lowering its pans by its arms' ends; a turn about the beam's own x tips its
# +z end (the right pan) down.
SWING = [(0, 0), (0.5, 12), (1.0, -10), (1.5, 6), (2.0, 0)]
PAN_Y = 0.16  # the hangers' height: the strings reach the beam's ends 0.24 above


def pan_swing(path, x, side):
    return move(path, *[(t, [x, PAN_Y + side * ARM * math.sin(math.radians(a)), 0]) for t, a in SWING])


needle_swing = state("BalanceSacale", 2.0, curves=[turn("BalanceBody/Beam/Swing", *[(t, [a, 0, 0]) for t, a in SWING]),
                                                    pan_swing("Plate1Hanger", -PAN_X, 1),
                                                    pan_swing("Plate2Hanger", PAN_X, -1)])
# In the beam's frame: its length along z, the student's side (the balance's -z) along +x.
needle = apparatus.group("Needle", (0.025, 0, 0), [
    apparatus.block("NeedleBar", (0, -0.06, 0), (0.004, 0.12, 0.006), [0.8, 0.1, 0.1, 1])])
hooks = [O("LeftHook", pos=(0, -0.008, -ARM)), O("RightHook", pos=(0, -0.008, ARM))]
swing = apparatus.group("Swing", (0, 0, 0), [apparatus.block("BeamBar", (0, 0, 0), (0.02, 0.015, 2 * ARM + 0.04),
                                                             apparatus.BRASS), needle] + hooks)
# The beam runs along its own z (the holder turned a quarter about y), so a turn about x tips it.
beam = apparatus.group("Beam", (0, 0.4, 0), [swing])
balance_body = apparatus.group("BalanceBody", (0, 0, 0), [beam], rot=(0, 90, 0))


def pan(name, x, hook):
    """A pan hanging from the beam's end: its dish (first child, holding the right-answer mark as its
    first child) and the three strings up to the beam, kept taut to the hook at the beam's end."""
    mark = apparatus.prop("Mark", "sphere", (0, 0.03, 0), (0.025, 0.025, 0.025), [0.2, 0.8, 0.3, 1], active=False)
    dish = apparatus.group("Dish", (0, 0, 0), [mark, apparatus.barrel("DishPlate", (0, 0.004, 0), (0.14, 0.004, 0.14),
                                                                      apparatus.METAL)])
    strings = [apparatus.rod("String%d" % k, (0.06 * a, 0.008, 0.06 * b), (0, 0.24, 0), 0.0012, apparatus.DARK)
               for k, (a, b) in enumerate([(1, 0), (-0.5, 0.87), (-0.5, -0.87)])]
    o = apparatus.group(name, (0, 0, 0), [dish] + strings,
                        comps=[{"type": NS + "PanStrings", "strings": [R(t) for t in strings], "hook": R(hook)}])
    return o, apparatus.group(name + "Hanger", (x, PAN_Y, 0), [o])


(plate1, hanger1), (plate2, hanger2) = pan("Plate1", -PAN_X, hooks[0]), pan("Plate2", PAN_X, hooks[1])
balance = apparatus.group("BeamBalance", local((0.1, TOP, BAL_Z), BAL_ORIGIN),
                          [foot, post, balance_body, hanger1, hanger2],
                          comps=[anim("BalanceScale", [needle_swing], default="BalanceSacale", idle=False,
                                      enabled=False)])
BAL_LEFT = [("Salt", [0.97, 0.97, 0.95, 1], False), ("Water", [0.35, 0.6, 0.95, 0.7], True),
            ("Cobalt", [0.55, 0.6, 0.75, 1], False)]
BAL_RIGHT = [("Iron", [0.35, 0.35, 0.38, 1], False), ("Sulphur", [0.95, 0.85, 0.2, 1], False),
             ("Ethanol", [0.85, 0.9, 1, 0.6], True)]


def pan_load(name, colour, liquid, rest, on_pan):
    """A substance for a pan: its label (first child, hidden once it is on the pan), its watch glass
    with a heap, or a small beaker of liquid; its animation carries it onto the pan."""
    card = labels.ink("Label", name, (0, 0.06, -0.04), size=0.0045,
                      kids=[apparatus.block("Card", (0, 0, 0.002), (0.095, 0.032, 0.001), [0.98, 0.98, 0.95, 1])])
    if liquid:
        body = [apparatus.shaped("Glass", M.beaker(0.03, 0.05), "beaker", (0, 0.025, 0), (0.06, 0.025, 0.06),
                                 apparatus.GLASS_WALL),
                apparatus.shaped("Liquid", M.beaker_liquid(0.03, 0.05, 0.03), "beaker-liquid", (0, 0.018, 0),
                                 (0.05, 0.015, 0.05), colour)]
    else:
        body = [apparatus.barrel("WatchGlass", (0, 0.003, 0), (0.09, 0.003, 0.09), [0.9, 0.95, 1, 0.5]),
                apparatus.prop("Heap", M.asset(HEAP, "heap", "sphere"), (0, 0.006, 0), (0.035, 0.025, 0.035), colour)]
    lift = [(a + b) / 2 for a, b in zip(rest, on_pan)]
    lift[1] += 0.12
    carry = state("Carry", 1.2, curves=[move("", (0, list(rest)), (0.6, lift), (1.2, list(on_pan)))])
    return O(name, [anim(name + "Carry", [carry], default="Carry", idle=False, enabled=False)], [card] + body,
             pos=tuple(rest), active=False)


left_rest, right_rest = list(LEFT_AT), list(RIGHT_AT)
pan1_top, pan2_top = [local((0.1 + x, TOP + 0.168, BAL_Z), BAL_ORIGIN) for x in (-PAN_X, PAN_X)]
first_list = [O("SelectLeft", active=False)] + [pan_load(n, c, l, left_rest, pan1_top) for n, c, l in BAL_LEFT]
second_list = [O("SelectRight", active=False)] + [pan_load(n, c, l, right_rest, pan2_top) for n, c, l in BAL_RIGHT]
balance_table = apparatus.group("BalanceTable", BAL_ORIGIN, [balance, *first_list, *second_list], active=False)

MOLAR = "Molar masses (g/mol): salt 58.5, water 18, cobalt 59; iron 56, sulphur 32, ethanol 46."


def option_row(name, caption, options, y):
    """A dropdown showing the choice, and a button per substance choosing it, `y` down the panel."""
    cap = ui.text(name + "Caption", "Select", size=22)
    drop = O(name, [{"type": "Image", "color": [0.9, 0.93, 1, 1]},
                    {"type": "Dropdown", "options": [{"text": o} for o in ["Select"] + options],
                     "captionText": R(cap, "Text")}], [ui.fill(cap)], ui=True)
    buttons = [ui.button(name + o, o, size=20) for o in options]
    for i, b in enumerate(buttons):
        bind(b, call(drop, "Dropdown", "set_value", i + 1))
    row = ui.group(name + "Row", [ui.text(name + "Label", caption, size=22, align="MiddleLeft"), drop, *buttons],
                   ((0, 0), (480, 100), ui.T, ui.T))
    ui.lay(row, {name + "Label": ((14, -4), (200, 40), ui.TL, ui.TL), name: ((-14, -4), (240, 40), ui.TR, ui.TR),
                 **{name + o: ((14 + 154 * k, -52), (146, 44), ui.TL, ui.TL) for k, o in enumerate(options)}})
    return ui.at(row, (0, y), (480, 100), ui.T), drop, buttons


row1, drop1, _ = option_row("LeftPan", "Left pan:", [n for n, _, _ in BAL_LEFT], -60)
row2, drop2, _ = option_row("RightPan", "Right pan:", [n for n, _, _ in BAL_RIGHT], -166)
image1 = ui.group("ChooseHolder", [row1, row2], ((0, 0), (500, 280), ui.T, ui.T))
generate = ui.button_at("GenerateQuestion", "Generate question", ((0, -290), (280, 54), ui.T, ui.T), size=22)
name1, name2 = field_caption("Name1", "", -10, 46), field_caption("Name2", "", -120, 46)
bal_mole = ui.field_at("BalanceMoles", ((200, -65), (130, 46), ui.TL, ui.TL), content="IntegerNumber")
bal_g1 = ui.field_at("LeftGrams", ((200, -10), (130, 46), ui.TL, ui.TL))
bal_g2 = ui.field_at("RightGrams", ((200, -120), (130, 46), ui.TL, ui.TL))
bal_submit = ui.button_at("BalanceSubmit", "Submit", ((-10, -65), (104, 46), ui.TR, ui.TR), **LIGHT)
input_field_image = ui.group("BalanceAnswer", [
    name1, bal_g1, field_caption("MolesLabel", "Moles (mol):", -65, 46), bal_mole, name2, bal_g2,
    ui.text_at("G1Unit", "g", ((334, -10), (24, 46), ui.TL, ui.TL), size=22),
    ui.text_at("G2Unit", "g", ((334, -120), (24, 46), ui.TL, ui.TL), size=22), bal_submit],
    ((0, -60), (480, 180), ui.T, ui.T), active=False)
notes = notice("Notes", "Notes: " + MOLAR, ((0, -250), (470, 80), ui.T, ui.T), size=20, color=[0.93, 0.96, 1, 1])
solution_text = ui.text_at("SolutionText", "", ((0, -40), (460, 80), ui.T, ui.T), size=22)
solution = not_quite("Solution", "SolutionTitle", "Not quite. The masses are:", solution_text, 34,
                     ((0, -340), (480, 130), ui.T))
bal_title = ui.text_at("MoleByBalanceTitle", "Mole by balance", ((0, -12), (470, 44), ui.T, ui.T), size=28)
bal_panel = ui.paint(O("BalancePanel", [], [bal_title, image1, generate, input_field_image, notes, solution],
                       ui=True), TABLET)
ui.at(bal_panel, (-24, 24), (500, 500), ui.BR)
bal_question = notice("BalanceQuestion", "<b>Notice board</b>\nPut the same number of moles of the two substances "
                      "on the pans. What does each weigh, and which pan goes down?", BOARD_AT, size=22,
                      color=ui.PANEL)
balance_canvas = ui.group("MoleByBalance", [bal_question, bal_panel], active=False)
balance_formula = notice("BalanceFormula", "<b>Mass = number of moles \u00d7 molar mass</b>, for each pan: the "
                         "substance of the larger molar mass is heavier.", ((0, 60), (760, 130), ui.C, ui.C),
                         size=26, color=ui.PANEL)

# ---- the guided tour: its buttons, the objective and a card for each step ------------------------
TOUR = [  # field, words, its Next's method
    ("cameraViewInstructionLeft", "Press Left to see the bench from the left.", "OnClickCameraViewLeftNext"),
    ("cameraViewInstructionRight", "Press Front to come back to the front of the bench.",
     "OnClickCameraViewFrontNext"),
    ("selectMassElement", "Click the salt on the stand to weigh it.", "OnClickSelectMassElementNext"),
    ("noticeBoardInstruction", "The notice board gives the salt's molar mass: 1 mole weighs 58.5 g.",
     "OnClickNoticeBoardNext"),
    ("clickOnBeakerInstruction", "Click the beaker to put it on the digital scale.", "ClickOnBeakerNext"),
    ("clickOnZeroInstruction", "The empty beaker weighs 4.0 g. Press Zero to tare the scale.", "ClickOnZeroNext"),
    ("formulaInstruction", "Press Formula to see how the mass follows from the moles.", "FormulaNext"),
    ("hoveringInstruction", "Point at the salt to read its name and molar mass.", "onClickHoveringNext"),
    ("enterMoleInstruction", "Type a number of moles, or press Next for 1 mole.", "onClickEnterMoleNext"),
    ("enterGramsInstruction", "Type the mass they weigh in grams, or press Next for 58.5 g.",
     "onClickEnterGramNext"),
    ("submitInstruction", "Press Submit to check your answer.", "onClickSubmitNext"),
    ("dispensingInstruction", "Watch the salt poured into the beaker: the scale reads its mass.",
     "onClickDispensingNext"),
    ("resetInstruction", "Press Reset to clear the bench.", "onClickMassResetNext"),
    ("volumeInstruction", "Now press Mole by volume.", "onClickVolumeNext"),
    ("selectTemperatureInstruction", "Choose RTP or STP.", "onClickSelectTempNext"),
    ("selectGasInstruction", "Click the sulphur dioxide cylinder.", "onClickSelectGasNext"),
    ("volume_NoticeBoardInstruction", "The notice board gives the volume of one mole of gas.",
     "onClickVolNoticeBoardNext"),
    ("formulaInstructionVol", "Press Formula to see how the volume follows from the moles.", "onClickVolFormulaNext"),
    ("volMoleInstruction", "Type a number of moles, or press Next for 1 mole.", "onVolEnterMoleNext"),
    ("volGramsInstruction", "Type the volume they fill in litres, or press Next for one mole's.",
     "onVolEnterVolumeNext"),
    ("volSubmitInstruction", "Press Submit to check your answer.", "onVolSubmitNext"),
    ("observeInstruction", "Watch the valve let the gas into the jar while the pressure rises.", "onVolObserveNext"),
    ("volResetInstruction", "Press Reset to clear the bench.", "onVolResetNext"),
    ("balanceInstruction", "Now press Mole by balance.", "onBalanceNext"),
    ("selectElement1Instruction", "Choose a substance for the left pan.", "onSelectElement1_Next"),
    ("selectElement2Instruction", "Choose a substance for the right pan.", "onSelectElement2_Next"),
    ("generateQuestionInstruction", "Press Generate question.", "onClickGenerateQuestionNext"),
    ("balNoticeBoardInstruction", "Read the question on the notice board and the notes.", "onClickBalNoticeBoardNext"),
    ("balFormulaInstruction", "Press Formula to see how each pan's mass follows from the moles.",
     "onClickBalFormulaNext"),
    ("balEnterMoleInstruction", "Type a number of moles, or press Next for 1 mole.", "onClickBalEnterMoleNext"),
    ("balEnterGrams1_Instruction", "Type the left pan's mass, or press Next for one mole's.",
     "onClickBalEnterGram1Next"),
    ("balEnterGrams2_Instruction", "Type the right pan's mass, or press Next for one mole's.",
     "onClickBalEnterGram2Next"),
    ("balSubmitButtonInstruction", "Press Submit to check your answers.", "onClickBalSubmitNext"),
    ("balObserveInstruction", "Watch the balance: the heavier pan goes down.", "onClickBalObserveNext"),
    ("balResetInstruction", "Press Reset to clear the bench.", "onClickOnBalResetNext"),
    ("exploredInstruction", "Well done: you have weighed moles, filled a jar with them and balanced them. Press "
                            "Exit tour to go on by yourself.", None),
]
CARD_AT = ((24, -60), (460, 150), ui.L, ui.L)
guided = fieldcards.Tour("Objective: find the mass of a number of moles, the volume a number of moles of gas fills, "
                         "and which of two equal numbers of moles is heavier.", ((0, -90), (760, 210), ui.T), TOUR,
                         CARD_AT, width=220, lines=110)
# The balance's choosing cards stand higher up the left edge: in the cards' place they covered the
# left pan's substance, with its name, waiting on the table beside the balance once it was chosen.
for chooser in ("selectElement1Instruction", "selectElement2Instruction", "generateQuestionInstruction"):
    ui.at(guided.cards[chooser], (24, 100), (460, 150), ui.L, ui.L)

column, views, _, _ = camera.view_column()
caption = camera.view_caption(-360)
mass_canvas = ui.group("MoleByMass", [*questions.values(), *hovers.values(), beaker_hint, zero_hint, zero_btn,
                                       tablet])
screen = screens.canvas("Canvas", [*tabs, formula_btn, reset_btn, mass_canvas, volume_canvas, balance_canvas, column,
                                   caption, mass_formula, volume_formula, balance_formula, *guided.cards.values(),
                                   guided.objective, guided.button, guided.leave], sorting=1)

# ---- components ----------------------------------------------------------------------------------
target = O("Target", pos=(0.0, 0.9, 0.1))
POSES = viewpoints.around(((0.0, 1.38, -0.95), 30), ((1.2, 1.3, 0.1), 28), ((0.0, 2.3, 0.1), 88))
poses = camera.poses(POSES)
main_cam = camera.main(*POSES["Front"], fov=50, comps=[{"type": NS + "MouseMovement", "target": R(target, "Transform"),
                                                      "yMinLimit": 10, "yMaxLimit": 85}])
cursor = O("MouseCursor", [{"type": NS + "MouseCursor"}])
V = NS + "CameraSwitchMole"
switch = fieldcards.view_switch(V, main_cam, poses, views, caption)

mass_table = apparatus.group("MassTable", (0, 0, 0), [scale, beaker, hand, stand, substances])
bench = O("MoleType", [])
manager = O("UIManagerMole", [{"type": NS + "UIManagerMole", "moleType": R(bench, NS + "MoleType"),
                               "massFormula": R(mass_formula)}])
bind_each([formula_btn, reset_btn], manager, NS + "UIManagerMole", ["FormulaButton", "Reset"])
S = NS + "DigitalScaleController"
scale["components"].append({"type": S, "moleType": R(bench, NS + "MoleType"), "scaleText": R(reading, "TextMesh"),
                            "zeroButton": R(zero_btn)})
bind(zero_btn, call(scale, S, "ResetScaleText"))
beaker["components"][0].update(digitalScaleController=R(scale, S), beaker=R(beaker), handImage=R(hand),
                               zeroImage=R(zero_hint), OnclickBeakerImage=R(beaker_hint),
                               scaleText=R(reading, "TextMesh"))
for cls, field, name, _, _, _, _ in SUBSTANCES:
    o = objects[cls]
    p, mole, grams, submit, clear = panels[cls]
    comp = o["components"][0]
    comp.update({"beaker": R(beaker, NS + "BeakerController"), "digitalScaleController": R(scale, S),
                 "answerText": R(answer_text, "Text"), "moleByMass": R(mole_by_mass),
                 QUESTION_FIELD[cls]: R(questions[cls]), "submitButton": R(submit), "resetButton": R(clear),
                 "enteredMole": R(mole, "InputField"), "enteredGrams": R(grams, "InputField"), "stand": R(stand),
                 "hoverCanvas": R(hovers[cls]), "wrongAnswer": R(wrong), "tablet": R(tablet), "inputImage": R(p),
                 "instructions": R(instruction), HEAP_FIELD[cls]: [R(h) for h in heaps[cls]]})
    for other_cls, other_field, *_ in SUBSTANCES:
        if other_cls != cls:
            comp[other_field] = R(objects[other_cls])
    bind_each([submit, clear], o, NS + cls, ["OnClickSubmitButton", "ResetInputFields"])
bench["components"].append(dict({"type": NS + "MoleType", "uIManagerMole": R(manager, NS + "UIManagerMole"),
                                 "table1": R(mass_table), "moleByMass_Canvas": R(mass_canvas),
                                 "moleByMass_Button": R(tabs[0]),
                                 "buttonUnClickColor": list(ui.NAVY), "buttonClickColor": [0.1, 0.5, 0.25, 1],
                                 "formulaImage": R(formula_btn), "cameraSwitchMole": R(switch, V),
                                 "beakerController": R(beaker, NS + "BeakerController"),
                                 "digitalScaleController": R(scale, S)},
                                **{c[0].lower() + c[1:]: R(objects[c], NS + c)
                                   for c, *_ in SUBSTANCES}))
bind_each([tabs[0], tabs[1]], bench, NS + "MoleType", ["TaskOnClickButton1", "TaskOnClickButton2"])

# The volume bench's components.
T = NS + "Select_Temperature"
vol_panel["components"].append({"type": T, "ntp": R(rtp_btn, "Button"), "stp": R(stp_btn, "Button"),
                                 "moleByVolume_Button": R(tabs[1], "Button"), "temp_Text": R(temp_text, "Text"),
                                 "ntp_Text": R(rtp_btn["children"][0], "Text"),
                                 "stp_Text": R(stp_btn["children"][0], "Text"),
                                 "selectGas_Text": R(gas_text, "Text"), "selectGas_img": R(gas_img, "Image")})
bind_each([rtp_btn, stp_btn], vol_panel, T, ["rtpSelected", "stpSelected"])
for cls, short, name, _, _ in GASES:
    comp = cylinders[cls]["components"][0]
    comp.update({"select_Temperature": R(vol_panel, T), "questionOf_rtp": R(vol_questions["rtp"]),
                 "inputImageof_rtp": R(vol_inputs["rtp"]), "questionOf_stp": R(vol_questions["stp"]),
                 "inputImageof_stp": R(vol_inputs["stp"]), "instructions": R(vol_instruction),
                 "Volumeslider": R(vol_slider), "pressureSlider": R(press_slider),
                 "temperature_Text": R(readouts["TemperatureText"], "Text"),
                 "degree25_Text": R(readouts["Degree25Text"], "Text"), "degree0_Text": R(readouts["Degree0Text"], "Text"),
                 "volume_Text": R(readouts["VolumeText"], "Text"), "pressure_Text": R(readouts["PressureText"], "Text"),
                 "atm_Text": R(readouts["AtmText"], "Text"), "sliderNumberText": R(readouts["SliderNumberText"], "Text")})
    for other, oshort, oname, _, _ in GASES:
        if other != cls:
            comp[oshort + "_Cylinder"] = R(cylinders[other])
C = NS + "CalculateVolume"
CYL = {c: R(cylinders[c], NS + c) for c, *_ in GASES}
calc = O("CalculateVolume", [{"type": C, "co2GasController": CYL["Co2GasController"],
                              "so2GasController": CYL["So2GasController"], "nH3GasController": CYL["NH3GasController"],
                              "gasOutletEvents": R(outlet, NS + "GasOutletEvents"), "select_Temperature": R(vol_panel, T),
                              "enterMol": R(vol_fields["rtp"][0], "InputField"),
                              "enterVol": R(vol_fields["rtp"][1], "InputField"),
                              "enterMol_stp": R(vol_fields["stp"][0], "InputField"),
                              "enterVol_stp": R(vol_fields["stp"][1], "InputField"), "gasOutlet": R(outlet),
                              "submitButton_rtp": R(vol_submits["rtp"]), "submitButton_stp": R(vol_submits["stp"]),
                              "volumeSlider": R(vol_slider, "Slider"), "pressureSlider": R(press_slider, "Slider"),
                              "co2gasCylinder": R(cylinders["Co2GasController"]),
                              "so2GasCylinder": R(cylinders["So2GasController"]),
                              "nh3gasCylinder": R(cylinders["NH3GasController"]), "wrongAnswer": R(vol_wrong),
                              "co2Handle": R(handles["Co2GasController"]), "so2Handle": R(handles["So2GasController"]),
                              "nh3Handle": R(handles["NH3GasController"]), "tabletImage1": R(gauges),
                              "pressureSliderText": R(press_value, "Text"), "volumeSliderText": R(vol_value, "Text"),
                              "answerText": R(vol_answer, "Text"), "gasMolecules": [R(g) for g in molecule_groups]}])
bind_each([vol_submits["rtp"], vol_submits["stp"]], calc, C, ["OnClickSubmitButton_Rtp", "OnClickSubmitButton_Stp"])
outlet["components"][0]["calculateVolume"] = R(calc, C)
cap["components"][0].update(cap=R(cap), gasCylinder=R(gas_jar_big), releaseMolecules=R(puff),
                            handImageCanvas=R(release_hint), calculateVolume=R(calc, C))
bench["components"][0].update({"table2": R(volume_table), "moleByVolume_Canvas": R(volume_canvas),
                               "moleByVolume_Button": R(tabs[1]), "select_Temperature": R(vol_panel, T),
                               "calculateVolume": R(calc, C), "co2GasController": CYL["Co2GasController"],
                               "so2GasController": CYL["So2GasController"], "NH3GasController": CYL["NH3GasController"],
                               "releaseGas": R(cap, NS + "ReleaseGas")})
manager["components"][0]["volumeFormula"] = R(volume_formula)
bind(tabs[2], call(bench, NS + "MoleType", "TaskOnClickButton3"))

# The balance bench's component.
D = NS + "DropDownHandler"
handler = O("DropDownHandler", [{"type": D, "firstList": [R(o) for o in first_list],
                                 "secondList": [R(o) for o in second_list], "dropDown1": R(drop1, "Dropdown"),
                                 "dropDown2": R(drop2, "Dropdown"), "generateQuestion": R(generate),
                                 "image1": R(image1), "image2": R(bal_title), "inputFieldImage": R(input_field_image),
                                 "question": R(bal_question), "notes": R(notes), "solution": R(solution),
                                 "solution_Text": R(solution_text, "Text"), "name1": R(name1, "Text"),
                                 "name2": R(name2, "Text"), "inputField1": R(bal_g1, "InputField"),
                                 "inputField2": R(bal_g2, "InputField"), "enteredMole": R(bal_mole, "InputField"),
                                 "submitButton": R(bal_submit, "Button"), "beamBalance": R(beam), "plate1": R(plate1),
                                 "plate2": R(plate2), "balanceScale": R(balance)}])
for d in (drop1, drop2):
    d["components"][1]["onValueChanged"] = [call(handler, D, "dropDown", 0)]
bind_each([generate, bal_submit], handler, D, ["OnClickGenerateQuestion", "OnClickSubmit"])
bench["components"][0].update({"table3": R(balance_table), "moleByBalance_Canvas": R(balance_canvas),
                               "moleByBalance_Button": R(tabs[2]), "dropDownHandler": R(handler, D)})
manager["components"][0]["balanceFormula"] = R(balance_formula)

I = NS + "Instructions"
guide = guided.guide(I, "instructions", "closeButton",
                     ["OnClickInstruction", "onClickCloseButton", "OnClickObjectiveNext"],
                     moleType=R(bench, NS + "MoleType"), resetButton=R(reset_btn))
switch["components"][0]["moleType"] = R(bench, NS + "MoleType")
main_cam["components"][1]["moleType"] = R(bench, NS + "MoleType")

help_canvas = guidance.one_tab(PLAN, TITLE, STEPS, hint_rect=((-330, 24), (760, 84), ui.B, ui.B))

scene = {"objects": [main_cam, target, *poses.values(), camera.sun(), room, mass_table, volume_table, balance_table,
                     bench, manager, switch, calc, handler, guide, guided.look,
                     cursor, screen, help_canvas, screens.event_system()]}
write_json(out_path(__file__, "Mole.json"), scene)
