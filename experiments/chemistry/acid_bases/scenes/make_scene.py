#!/usr/bin/env python3
"""Writes AcidBases.json, the acids and bases bench of module AcidBases: a lab table in a room, the
activity toggles across the top (basic properties with their sub-options, and the acid or base
choice), the templates of the apparatus each activity copies onto the table, the view buttons and
zoom, the reset, and the guidance, laid out against 1920 x 1080. The pH bench: fourteen beakers of
everyday solutions on a two-tier stand, a universal indicator added by a click on a beaker, and a pH
meter whose probe the student drags into a beaker to read its pH. This file holds only the bench's
data. The content build runs it.
"""
from scenes import apparatus, camera, guidance, labels, lights, orbitcam, out_path
from scenes import screens, ui, write_json
from scenes.core import O, R, bind_each, call, set_active
from scenes.curves import colour, move, show, turn as apparatus_turn
from scenes import meshes as M
from scenes.kit import anim
from scenes.animators import state

NS = "AcidBases."
TITLE = "Acids and bases"
PLAN = ("Acids and bases: choose an activity at the top. In pH values, click a beaker to add universal "
        "indicator and see its colour, then drag the pH meter's probe into a beaker to read its pH.")
STEPS = [
    ("ChooseActivity", "Choose an activity at the top of the screen."),
    ("ChooseAcidOrBase", "Choose Acid or Base, beside the activities."),
    ("AcidBlueLitmus", "Click the blue litmus papers to dip one in the acid."),
    ("AcidRedLitmus", "Click the red litmus papers to dip one in the acid."),
    ("AcidPhenolphthalein", "Click the flask of phenolphthalein to add it to the acid."),
    ("AcidMethylOrange", "Click the flask of methyl orange to add it to the acid."),
    ("AcidIndicatorsDone", "Acids turn blue litmus red and methyl orange red. Press Base to test a base."),
    ("BaseRedLitmus", "Click the red litmus papers to dip one in the base."),
    ("BaseBlueLitmus", "Click the blue litmus papers to dip one in the base."),
    ("BasePhenolphthalein", "Click the flask of phenolphthalein to add it to the base."),
    ("BaseMethylOrange", "Click the flask of methyl orange to add it to the base."),
    ("BaseIndicatorsDone", "Bases turn red litmus blue, phenolphthalein pink and methyl orange yellow."),
    ("AddIndicator", "Click the beaker of dilute hydrochloric acid (front row, left) to add universal indicator."),
    ("MeasurePh", "Drag the pH meter's probe into a beaker and read its pH on the meter."),
    ("SecondBeaker", "Click the beaker of limewater to add indicator to it."),
    ("PhDone", "Test the other beakers: below pH 7 acids, 7 neutral, above 7 bases."),
    ("CondCircuit", "Click the circuit to fill its cells with the solutions."),
    ("CondAcid", "Click a beaker of acid to pour it into the first cell."),
    ("CondBase", "Click a beaker of base to pour it into the second cell."),
    ("CondOther", "Click the alcohol or the sugar solution to test it in the third cell."),
    ("CondDone", "Compare the bulbs. Press Reset to test other solutions."),
    ("BasePour", "Click the beaker of sodium hydroxide to pour it into the test tube."),
    ("BaseZinc", "Click the zinc granules to drop them into the tube."),
    ("BaseStopper", "Click the stopper to close the tube and read the equation."),
    ("BaseAluminium", "Press Reset, then try aluminium with the sodium hydroxide."),
    ("BaseMetalsDone", "Zinc and aluminium give hydrogen with sodium hydroxide. Read the board."),
    ("AcidPour", "Click a beaker of acid to pour it into the test tube."),
    ("AcidMetal", "Click a metal to drop it into the acid."),
    ("AcidStopper", "Click the stopper to close the tube and read the equation."),
    ("AcidMetalsDone", "Hydrogen bubbles from the metal. Press Reset to try another acid and metal."),
    ("FillBeaker", "Click the red knob of the tap to fill the beaker with water."),
    ("PickSalt", "Click the copper sulphate (CuSO4) shaker: it pours over the beaker."),
    ("SecondSalt", "Watch it dissolve until the solution is saturated, then click another salt, sodium chloride (NaCl) say."),
    ("SaltsDone", "Try calcium carbonate or barium sulphate: they do not dissolve. The blue knob drains the beaker."),
]

# ---- the room and its table (the table's top at 0.8) ---------------------------------------------
TOP = 0.8
room = apparatus.lab_room("Room", 0.1, (2.2, 0.9), (2.0, 0.8), wall_z=0.7)

# ---- the pH bench --------------------------------------------------------------------------------
# Each beaker by the name the probe reads it by: the solution, its pH, its universal-indicator colour.
CLEAR = [0.82, 0.9, 0.96, 0.45]
SOLUTIONS = [
    ("Beaker", "Dilute HCl", 1, [0.88, 0.1, 0.1, 0.85]),
    ("Beaker1", "Limewater", 12, [0.32, 0.2, 0.72, 0.85]),
    ("Beaker2", "Baking soda", 9, [0.1, 0.5, 0.75, 0.85]),
    ("Beaker3", "Pure water", 7, [0.25, 0.72, 0.2, 0.85]),
    ("Beaker4", "Coffee", 5, [1.0, 0.82, 0.1, 0.85]),
    ("Beaker5", "Vinegar", 3, [0.98, 0.45, 0.1, 0.85]),
    ("Beaker6", "Lemon juice", 2, [0.95, 0.25, 0.1, 0.85]),
    ("Beaker7", "Sea water", 8, [0.1, 0.62, 0.48, 0.85]),
    ("Beaker8", "Tomato juice", 4, [1.0, 0.64, 0.1, 0.85]),
    ("Beaker9", "Antacid", 10, [0.15, 0.32, 0.85, 0.85]),
    ("Beaker10", "Milk", 6, [0.78, 0.88, 0.15, 0.85]),
    ("Beaker11", "Bleach", 13, [0.45, 0.15, 0.7, 0.85]),
    ("Beaker12", "Battery acid", 0, [0.7, 0.04, 0.1, 0.85]),
    ("Beaker13", "Caustic soda", 14, [0.5, 0.1, 0.55, 0.85]),
]
# What the student sees in a beaker before the indicator goes in: most are clear, but these have
# colours of their own.
OWN_COLOUR = {"Coffee": [0.36, 0.2, 0.1, 0.93], "Tomato juice": [0.78, 0.16, 0.08, 0.95],
              "Milk": [0.96, 0.95, 0.9, 0.97]}
BEFORE = {name: OWN_COLOUR.get(said, CLEAR) for name, said, _ph, _c in SOLUTIONS}
PH_STATE = {"Beaker": "Beaker_ph", **{"Beaker%d" % k: "beaker%d_ph" % k for k in range(1, 14)}}
ROW = 7
STEP_X = 0.17
ROW_X0 = -0.55
SHELF = TOP + 0.26  # the upper tier's top
B_H, B_R = 0.11, 0.045
DROP_FROM = 0.2  # the indicator's drop falls from this high over the beaker's foot


def name_card(name, said, at, size, letters, thick=0.006, rich=False):
    """A white card standing on the bench in front of what it names, the name on its face."""
    x, y, z = at
    card = apparatus.block(name + "Card", at, (size[0], size[1], thick), [0.97, 0.97, 0.94, 1])
    face = (x, y, z - (0.0028 if thick < 0.006 else 0.0035))
    rich = {"richText": True} if rich else {}
    return [card, labels.ink(name + "Label", said, face, size=letters, **rich)]


beakers, cards = [], []
for k, (name, said, _ph, _c) in enumerate(SOLUTIONS):
    x = ROW_X0 + (k % ROW) * STEP_X
    y = TOP if k < ROW else SHELF
    drop = apparatus.prop(name + "Drop", "sphere", (0, DROP_FROM, 0), (0.014, 0.018, 0.014), [0.3, 0.6, 0.3, 0.9],
                          active=False)
    b = apparatus.beaker(name, (x, y, 0), height=B_H, radius=B_R, liquid=0.6, liquid_color=BEFORE[name],
                         comps=[apparatus.box_collider((2 * B_R, B_H, 2 * B_R), (0, B_H / 2, 0))])
    b["children"].append(drop)
    beakers.append(b)
    cards += name_card(name, said, (x, y + 0.022, -0.075), (0.16, 0.044), 0.0055)
SHELF_W = (ROW - 1) * STEP_X + 0.24
SHELF_X = ROW_X0 + (ROW - 1) * STEP_X / 2
POST_H = SHELF - TOP - 0.02
stand = apparatus.group("Stand", (SHELF_X, TOP, 0), [
    apparatus.block("Shelf", (0, SHELF - TOP - 0.01, 0), (SHELF_W, 0.02, 0.2), apparatus.WOOD)] + [
    apparatus.block("Post" + side, (k * (SHELF_W / 2 - 0.015), POST_H / 2, 0.07), (0.03, POST_H, 0.06), apparatus.WOOD)
    for side, k in (("Left", -1), ("Right", 1))])

# The meter on the table at the right, its probe standing in the clip at its left side. The probe
# is dragged in the beakers' plane; its lowest place puts the tip near a front-row beaker's foot.
METER_AT = (0.78, TOP, 0.02)
reading = labels.text3d("PhReading", "pH --", (0, 0.105, -0.052), size=0.0105, color=[0.1, 0.95, 0.4, 1], font=48)
meter_box = apparatus.group("PhMeterBox", METER_AT, [
    apparatus.block("MeterCase", (0, 0.07, 0), (0.2, 0.14, 0.1), [0.2, 0.3, 0.45, 1]),
    apparatus.block("MeterScreen", (0, 0.105, -0.0505), (0.16, 0.05, 0.002), [0.05, 0.08, 0.06, 1]),
    labels.text3d("MeterName", "pH meter", (0, 0.045, -0.052), size=0.0062, color=ui.WHITE, font=48),
    apparatus.block("ProbeClip", (-0.11, 0.12, 0), (0.02, 0.02, 0.03), apparatus.METAL),
    reading])
PROBE_LEN = 0.2
PROBE_AT = (METER_AT[0] - 0.13, TOP + 0.04 + PROBE_LEN / 2, 0)
# The sensing part: the probe's lower half, so the probe held over a beaker's middle or dipped by
# its tip reads that beaker.
probe_tip = O("ProbeTip", [apparatus.box_collider((0.02, PROBE_LEN / 2, 0.02), trigger=True),
                           {"type": NS + "Conductivity", "PhText": R(reading, "TextMesh")}], pos=(0, -PROBE_LEN / 4, 0))
probe = apparatus.group("Ph_Meter", PROBE_AT, [
    apparatus.rod("ProbeStem", (0, -PROBE_LEN / 2 + 0.02, 0), (0, PROBE_LEN / 2, 0), 0.008, apparatus.GLASS_WALL),
    apparatus.prop("ProbeBulb", "sphere", (0, -PROBE_LEN / 2 + 0.012, 0), (0.02, 0.024, 0.02), [0.8, 0.9, 0.95, 0.7]),
    apparatus.prop("ProbeCap", "cylinder", (0, PROBE_LEN / 2 - 0.02, 0), (0.022, 0.03, 0.022), apparatus.DARK),
    probe_tip],
    comps=[apparatus.box_collider((0.04, PROBE_LEN, 0.04)), apparatus.kinematic(),
           {"type": NS + "DragObject", "zConstraint": 0, "Xmin": ROW_X0 - 0.05, "Xmax": PROBE_AT[0],
            "Ymin": TOP + PROBE_LEN / 2 + 0.02, "Ymax": SHELF + 0.3}])

# Clicking a beaker: a drop of indicator falls into it and the solution takes the indicator's colour.
ph_states = [state("idle_ph", 0.1, curves=[c for name, *_ in SOLUTIONS for c in (
    colour("Beakers/%s/%sLiquid" % (name, name), (0, BEFORE[name])),
    show("Beakers/%s/%sDrop" % (name, name), (0, False)))])]
for name, _said, _ph, col in SOLUTIONS:
    liquid, drop = "Beakers/%s/%sLiquid" % (name, name), "Beakers/%s/%sDrop" % (name, name)
    ph_states.append(state(PH_STATE[name], 1.6, curves=[
        show(drop, (0, True), (0.6, False)),
        move(drop, (0, (0, DROP_FROM, 0)), (0.6, (0, B_H * 0.6, 0)), smooth=False),
        colour(liquid, (0, BEFORE[name]), (0.6, BEFORE[name]), (1.6, col))]))
ph_info = labels.ink("PhInfo", "Universal indicator: red for strong acids, orange and yellow for weak acids,\n"
                              "green at pH 7, blue to violet for bases. The meter gives the number.",
                     (SHELF_X, SHELF + 0.2, 0.1), size=0.0065, active=False)
ph_bench = O("pH_Values_Universal_Indicator", [anim("PhValues", ph_states, default="idle_ph", idle=False),
                                               {"type": NS + "PhValueScript", "infoPanel1": R(ph_info)}],
             [stand, O("Beakers", [], beakers), O("Cards", [], cards), meter_box, probe, ph_info], active=False)

# ---- the indicator tests ------------------------------------------------------------------------
# Four stations in a row: an indicator behind a beaker of the solution. A click on the indicator
# tests it: a litmus strip is dipped and laid on its tile, or a drop falls from the flask; the
# station's note says what the student sees.
BLUE_LITMUS, RED_LITMUS = [0.2, 0.38, 0.85, 1], [0.88, 0.22, 0.28, 1]
PINK, ORANGE_RED, YELLOW = [0.95, 0.3, 0.62, 0.85], [0.9, 0.22, 0.15, 0.85], [0.98, 0.86, 0.15, 0.85]
STATION_X = (-0.5, -0.17, 0.17, 0.5)
SOL_H, SOL_R = 0.12, 0.05
TILE_AT = (0.1, 0.004, -0.16)
IND_DX, IND_Z = 0.1, 0.08  # the indicator beside and behind its beaker


def litmus_station(key, name, x, strip_colour, after):
    """A bunch of litmus strips standing in their holder, and the strip the test dips."""
    strips = [apparatus.block("%sStrip%d" % (name, i), (-0.012 + 0.006 * i, 0.06, 0), (0.012, 0.09, 0.002),
                              strip_colour) for i in range(5)]
    bunch = apparatus.group(name, (x + IND_DX, TOP, IND_Z), [
        apparatus.block(name + "Holder", (0, 0.012, 0), (0.05, 0.024, 0.03), apparatus.WOOD)] + strips,
        comps=[apparatus.box_collider((0.06, 0.11, 0.04), (0, 0.055, 0))])
    strip = apparatus.block(key + "Dipped", (x + IND_DX, TOP + 0.06, IND_Z), (0.012, 0.09, 0.002), strip_colour,
                            active=False)
    return [bunch, strip], [
        show(key + "Dipped", (0, True)),
        move(key + "Dipped", (0, (x + IND_DX, TOP + 0.06, IND_Z)), (0.6, (x, TOP + 0.3, -0.05)),
             (1.0, (x, TOP + 0.1, -0.05)), (1.8, (x, TOP + 0.3, -0.05)), (2.4, (x + TILE_AT[0], TOP + TILE_AT[1] + 0.004, TILE_AT[2]))),
        apparatus_turn(key + "Dipped", (0, (0, 0, 0)), (1.8, (0, 0, 0)), (2.4, (90, 0, 0))),
        colour(key + "Dipped", (0, strip_colour), (1.0, strip_colour), (1.5, after)),
        show(key + "Note", (0, False), (2.4, True))]


TEAT_Y = 0.135  # the teat's middle: its foot on the flask's mouth (the neck ends 0.12 up)


def flask_station(key, name, x, liquid_colour):
    """A conical flask of the indicator with its dropper; the test lets one drop fall."""
    flask = apparatus.group(name, (x + IND_DX, TOP, IND_Z), [
        apparatus.shaped(name + "Glass", M.conical_flask(0.045, 0.12, 0.014), "conical-flask", (0, 0.06, 0),
                         (0.09, 0.06, 0.09), apparatus.GLASS_WALL),
        apparatus.prop(name + "Liquid", "cylinder", (0, 0.015, 0), (0.07, 0.012, 0.07), liquid_colour),
        # The dropper stands in the flask's neck, its teat on the mouth and its glass stem down into the
        # indicator: a teat alone over the neck read as a red ball hanging in the air.
        apparatus.rod(name + "DropperStem", (0, 0.03, 0), (0, 0.13, 0), 0.004, apparatus.GLASS),
        apparatus.prop(name + "Teat", "sphere", (0, TEAT_Y, 0), (0.022, 0.03, 0.022), [0.75, 0.2, 0.15, 1])],
        comps=[apparatus.box_collider((0.1, 0.17, 0.1), (0, 0.085, 0))])
    drop = apparatus.prop(key + "Drop", "sphere", (x + IND_DX, TOP + 0.13, IND_Z), (0.012, 0.016, 0.012),
                          liquid_colour, active=False)
    return [flask, drop], [
        show(key + "Drop", (0, True), (1.2, False)),
        move(key + "Drop", (0, (x + IND_DX, TOP + 0.13, IND_Z)), (0.6, (x, TOP + 0.25, -0.05)), (1.2, (x, TOP + 0.06, -0.05))),
        show(key + "Note", (0, False), (1.8, True))]


INDICATOR_NAMES = {"Blue_Litmus_Paper_Bunch": "Blue litmus", "Red_Litmus_Paper_Bunch": "Red litmus",
                   "Conical_Flask": "Phenolphthalein", "Conical_Flask1": "Methyl orange",
                   "Red_Litmus_Paper_Bunch1": "Red litmus", "Blue_Litmus_Paper_Bunch1": "Blue litmus",
                   "Conical_Flask11": "Phenolphthalein", "Conical_Flask12": "Methyl orange"}


def indicator_bench(root, animator_name, solution, liquid, tests, initial):
    """The four stations under the object carrying the animator; `tests`: per station (kind, click
    name, state, what it shows, the note), `initial` the reset state."""
    kids, states, resets = [], [], []
    for k, (kind, name, st, shown, note) in enumerate(tests):
        x = STATION_X[k]
        key = "Station%d" % k
        beaker = apparatus.beaker(key + "Solution", (x, TOP, -0.05), height=SOL_H, radius=SOL_R, liquid=0.55,
                                  liquid_color=liquid)
        liq = "%sSolution/%sSolutionLiquid" % (key, key)
        card = name_card(key, solution, (x, TOP + 0.02, -0.12), (0.16, 0.04), 0.0062)
        tile = apparatus.block(key + "Tile", (x + TILE_AT[0], TOP + TILE_AT[1], TILE_AT[2]), (0.07, 0.008, 0.05),
                               [0.96, 0.96, 0.96, 1])
        note_o = labels.ink(key + "Note", note, (x, TOP + 0.3, 0.0), size=0.0068, active=False, lineSpacing=0.9)
        # The indicator's name just over the indicator (the strips' bunch or the flask's teat), with
        # the wall behind it to keep it readable: high over the station it named nothing in particular.
        label_y = TOP + (0.15 if kind == "litmus" else 0.2)
        kids.append(labels.ink(key + "IndicatorLabel", INDICATOR_NAMES[name], (x + IND_DX, label_y, IND_Z), size=0.0075))
        kids += [beaker, *card, tile, note_o]
        if kind == "litmus":
            objs, curves = litmus_station(key, name, x, shown[0], shown[1])
        else:
            objs, curves = flask_station(key, name, x, shown[0])
            curves.append(colour(liq, (0, liquid), (1.2, liquid), (1.8, shown[1])))
        kids += objs
        states.append(state(st, 2.6, curves=curves))
        resets += [show(key + "Note", (0, False)), colour(liq, (0, liquid))]
        resets += [show(key + "Dipped", (0, False))] if kind == "litmus" else [show(key + "Drop", (0, False))]
    states.insert(0, state(initial, 0.1, curves=resets))
    a = anim(animator_name, states, default=initial, idle=False)
    if root == animator_name:
        return O(root, [a], kids, active=False)
    return O(root, [], [O(animator_name, [a], kids)], active=False)


acid_indicators = indicator_bench("Basic Properties", "Acids_Basic_Properties", "Dilute HCl", CLEAR, [
    ("litmus", "Blue_Litmus_Paper_Bunch", "BlueLitmusTest", (BLUE_LITMUS, RED_LITMUS), "Blue litmus\nturns red"),
    ("litmus", "Red_Litmus_Paper_Bunch", "RedLitmusPapers", (RED_LITMUS, RED_LITMUS), "Red litmus\nstays red"),
    ("flask", "Conical_Flask", "Phenolpthline", ([0.92, 0.92, 0.95, 0.6], CLEAR), "Phenolphthalein\nstays colourless"),
    ("flask", "Conical_Flask1", "MethylOrange", ([0.95, 0.55, 0.1, 0.9], ORANGE_RED), "Methyl orange\nturns red"),
], "initial")
# The copy of the bases' template is named as its animator's object: the controller sits on it.
base_indicators = indicator_bench("Bases_Basic_Properties", "Bases_Basic_Properties", "Dilute NaOH", CLEAR, [
    ("litmus", "Red_Litmus_Paper_Bunch1", "RedLitmusTest", (RED_LITMUS, BLUE_LITMUS), "Red litmus\nturns blue"),
    ("litmus", "Blue_Litmus_Paper_Bunch1", "BlueLitmusTestBase", (BLUE_LITMUS, BLUE_LITMUS), "Blue litmus\nstays blue"),
    ("flask", "Conical_Flask11", "Phenolpthline_base", ([0.92, 0.92, 0.95, 0.6], PINK), "Phenolphthalein\nturns pink"),
    ("flask", "Conical_Flask12", "MethylOrangeBase", ([0.95, 0.55, 0.1, 0.9], YELLOW), "Methyl orange\nturns yellow"),
], "idle")

# ---- conductivity --------------------------------------------------------------------------------
# Three circuits side by side, each a cell of two carbon rods wired through a battery to a bulb.
# A click on a battery closes the switches; a click on a solution pours it into its circuit's cell
# (acids into the first, bases into the second, the others into the third), and the bulb glows as
# brightly as the solution conducts.
CELL_X = (-0.45, 0.0, 0.45)
CELL_Z = 0.1
CELL_H, CELL_R = 0.1, 0.055
COND_SOLUTIONS = [  # click name, label, state, circuit (0-2)
    ("Cond_bkr1", "HCl", "Bkr1", 0), ("Cond_bkr2", "H<sub>2</sub>SO<sub>4</sub>", "bkr2", 0),
    ("Cond_bkr3", "CH<sub>3</sub>COOH", "Bkr3", 0), ("Cond_bkr4", "H<sub>2</sub>C<sub>2</sub>O<sub>4</sub>", "Bkr4", 0),
    ("Cond_bkr8", "NaOH", "Bkr5", 1), ("Cond_bkr5", "Na<sub>2</sub>CO<sub>3</sub>", "Bkr6", 1),
    ("Cond_bkr6", "NH<sub>4</sub>OH", "Bkr7", 1), ("Cond_bkr7", "Alcohol", "Bkr8", 2),
    ("Cond_bkr7 (1)", "Sugar", "Bkr9", 2)]
SOL_ROW_Z = -0.2
SOL_X0, SOL_STEP = -0.64, 0.16
WIRE = [0.75, 0.35, 0.15, 1]


def circuit(k):
    """Circuit k: its cell with two rods, battery with switch, bulb on its holder, the wires, its label."""
    x = CELL_X[k]
    name = ("Electric_Circuit", "Electric_Circuit1", "Electric_Circuit2")[k]
    cell = apparatus.beaker("Cell%d" % (k + 1), (x, TOP, CELL_Z), height=CELL_H, radius=CELL_R, liquid=0)
    liquid = apparatus.shaped("Cell%dLiquid" % (k + 1), M.beaker_liquid(CELL_R, CELL_H, CELL_H * 0.6),
                              "beaker-liquid", (x, TOP + CELL_H * 0.3 + 0.005, CELL_Z),
                              (2 * CELL_R - 0.02, CELL_H * 0.3, 2 * CELL_R - 0.02), CLEAR, active=False)
    rods = [apparatus.rod("Cell%dRod%d" % (k + 1, i), (x + dx, TOP + 0.02, CELL_Z), (x + dx, TOP + 0.16, CELL_Z), 0.006,
                          apparatus.DARK) for i, dx in enumerate((-0.02, 0.02))]
    bx = x + 0.13
    battery = apparatus.group(name, (bx, TOP, CELL_Z), [
        apparatus.block(name + "Case", (0, 0.03, 0), (0.07, 0.06, 0.05), [0.15, 0.15, 0.18, 1]),
        apparatus.block(name + "Band", (0, 0.045, -0.0255), (0.07, 0.02, 0.002), [0.9, 0.6, 0.1, 1]),
        apparatus.block(name + "Lever", (0, 0.075, 0), (0.05, 0.006, 0.012), apparatus.METAL, rot=(0, 0, 35))],
        comps=[apparatus.box_collider((0.08, 0.1, 0.06), (0, 0.05, 0))])
    bulb_at = (x - 0.13, TOP, CELL_Z)
    bulb = apparatus.group("Bulb%dHolder" % (k + 1), bulb_at, [
        apparatus.block("Bulb%dBase" % (k + 1), (0, 0.01, 0), (0.05, 0.02, 0.05), apparatus.WOOD),
        apparatus.prop("Bulb%dSocket" % (k + 1), "cylinder", (0, 0.035, 0), (0.022, 0.015, 0.022), apparatus.METAL),
        apparatus.shaped("Bulb%d" % (k + 1), M.bulb(0.025, 0.01, 0.02), "bulb", (0, 0.075, 0), (0.05, 0.05, 0.05),
                         [0.95, 0.95, 0.85, 0.7], like="sphere")])
    wires = [apparatus.tube("Circuit%dWire%d" % (k + 1, i), pts, 0.003, WIRE) for i, pts in enumerate([
        [(x - 0.02, TOP + 0.16, CELL_Z), (x - 0.07, TOP + 0.2, CELL_Z), (bulb_at[0], TOP + 0.13, CELL_Z),
         (bulb_at[0], TOP + 0.1, CELL_Z)],
        [(x + 0.02, TOP + 0.16, CELL_Z), (x + 0.07, TOP + 0.2, CELL_Z), (bx, TOP + 0.12, CELL_Z),
         (bx, TOP + 0.08, CELL_Z)],
        [(bx + 0.02, TOP + 0.06, CELL_Z + 0.026), (x, TOP + 0.003, CELL_Z + 0.09),
         (bulb_at[0], TOP + 0.003, CELL_Z + 0.03), (bulb_at[0], TOP + 0.02, CELL_Z)]])]
    text = "Text" + "ABC"[k]
    label = labels.text3d(text, "", (x, TOP + 0.3, CELL_Z), size=0.0095, color=labels.DARK_INK, font=48,
                          richText=True)
    kids = [cell, liquid, *rods, battery, bulb, *wires, label]
    if k < 2:
        kids.append(O("Point Light " + ("yellow" if k == 0 else "blue"), [
            lights.point(0, 0.6, [1, 0.9, 0.5, 1] if k == 0 else [0.7, 0.8, 1, 1])],
            pos=(bulb_at[0], TOP + 0.14, CELL_Z - 0.05)))
    return kids


def solution_beaker(name, said, rest, card_width):
    """A small beaker of a solution the student clicks to pour, its name card in front of it."""
    x, y, z = rest
    b = apparatus.beaker(name, rest, height=0.1, radius=0.04, liquid=0.6, liquid_color=CLEAR,
                         comps=[apparatus.box_collider((0.08, 0.1, 0.08), (0, 0.05, 0))])
    return [b] + name_card(name, said, (x, y + 0.02, z - 0.062), (card_width, 0.04), 0.0062, rich=True)


def pour_state(st, name, rest, over, tilt, shown, events=()):
    """A beaker's pour: lifted `over` the vessel, tipped `tilt` degrees while `shown` fills it, and put
    back; with the curves that put it back at rest on a reset."""
    return state(st, 2.0, events=list(events), curves=[
        move(name, (0, rest), (0.6, over), (1.5, over), (2.0, rest)),
        apparatus_turn(name, (0, (0, 0, 0)), (0.6, (0, 0, 0)), (0.9, (0, 0, tilt)), (1.5, (0, 0, tilt)), (2.0, (0, 0, 0))),
        show(shown, (0.9, True))]), [move(name, (0, rest)), apparatus_turn(name, (0, (0, 0, 0)))]


cond_kids = [o for k in range(3) for o in circuit(k)]
LEVERS = ["%s/%sLever" % (n, n) for n in ("Electric_Circuit", "Electric_Circuit1", "Electric_Circuit2")]
cond_states = [state("TestConductivity", 0.6, curves=[
    apparatus_turn(lv, (0, (0, 0, 35)), (0.6, (0, 0, 0))) for lv in LEVERS])]
cond_reset = [apparatus_turn(lv, (0, (0, 0, 35))) for lv in LEVERS] + [show("Cell%dLiquid" % (k + 1), (0, False))
                                                                       for k in range(3)]
FILLS = ("OnFilledFirstContainerConductivity", "OnFilledSecondContainer", "OnFilledThirdContainer")
for k, (name, said, st, c) in enumerate(COND_SOLUTIONS):
    rest = (SOL_X0 + k * SOL_STEP, TOP, SOL_ROW_Z)
    cond_kids += solution_beaker(name, said, rest, 0.13)
    pour, back = pour_state(st, name, rest, (CELL_X[c] - 0.09, TOP + 0.2, CELL_Z), -70, "Cell%dLiquid" % (c + 1),
                            [(1.0, FILLS[c])])
    cond_states.append(pour)
    cond_reset += back
cond_states.insert(0, state("idle_salt", 0.1, curves=cond_reset))
cond_info = labels.ink("CondInfo", "Close the switches, then pour one solution into each cell:\n"
                                  "the brighter the bulb, the more ions the solution holds.",
                       (0, TOP + 0.45, 0.2), size=0.0075, active=False)
conductivity = O("Acids_Bases_Conductivity Variant", [
    anim("Conductivity", cond_states, default="idle_salt", idle=False),
    {"type": NS + "AllCasesScript", "infoPanel1": R(cond_info)}], cond_kids + [cond_info], active=False)

# ---- metals with acids and with a base --------------------------------------------------------------
# A test tube in its rack in the middle, the reagents' beakers to its left, the metals' dishes to
# its right, the stopper beside the rack and the equation board behind. A click on a beaker pours
# it into the tube; a click on a dish drops a piece of that metal in, and hydrogen bubbles rise; the
# stopper closes the tube and the board shows the equation.
TUBE_AT = (0.0, TOP + 0.03, 0.0)
TUBE_L, TUBE_R = 0.2, 0.026
TUBE_MOUTH = (TUBE_AT[0], TUBE_AT[1] + TUBE_L + TUBE_R, TUBE_AT[2])
METAL_COLOURS = {"Sodium": [0.82, 0.82, 0.8, 1], "Calcium": [0.7, 0.7, 0.68, 1], "Magnesium": [0.78, 0.8, 0.82, 1],
                 "Aluminium": [0.85, 0.86, 0.9, 1], "Zinc": [0.6, 0.63, 0.66, 1]}
BOARD_AT = (0.0, TOP, 0.3)


def metals_bench(root, animator_name, reagents, metals, stopper, stopper_state, reset_state):
    """`reagents`: (click name, label, state); `metals`: (click name, metal, state); the stopper's click
    name and state; the reset state."""
    rack = apparatus.group("TubeRack", (TUBE_AT[0], TOP, TUBE_AT[2]), [
        apparatus.block("RackBase", (0, 0.005, 0), (0.14, 0.01, 0.08), apparatus.WOOD),
        apparatus.block("RackTop", (0, 0.046, 0), (0.14, 0.01, 0.08), apparatus.WOOD),
        apparatus.block("RackPostL", (-0.06, 0.0255, 0), (0.012, 0.031, 0.06), apparatus.WOOD),
        apparatus.block("RackPostR", (0.06, 0.0255, 0), (0.012, 0.031, 0.06), apparatus.WOOD)])
    tube = apparatus.test_tube("Tube", (TUBE_AT[0], TOP + 0.01, TUBE_AT[2]), length=TUBE_L, radius=TUBE_R)
    tube_liquid = apparatus.prop("TubeLiquid", "cylinder", (TUBE_AT[0], TOP + 0.02 + 0.065, TUBE_AT[2]),
                                 (2 * TUBE_R - 0.006, 0.065, 2 * TUBE_R - 0.006), [0.72, 0.86, 0.98, 0.6],
                                 active=False)
    tube_metal = apparatus.block("TubeMetal", (TUBE_AT[0], TOP + 0.022, TUBE_AT[2]), (0.02, 0.012, 0.02),
                                 [0.8, 0.8, 0.8, 1], active=False)
    bubble = apparatus.look(O("Bubble", [{"type": NS + "BubbleScript"},
                                         {"type": "SphereCollider", "radius": 0.5, "isTrigger": True},
                                         apparatus.kinematic()], active=False),
                            "sphere", (TUBE_AT[0], TOP + 0.03, TUBE_AT[2]), (0.012, 0.012, 0.012),
                            [1, 1, 1, 0.85])
    emitter = O("BubbleSource", [{"type": NS + "bubbleRelease", "bubble": R(bubble), "minRandomRange": 0.15,
                                  "maxRandomRange": 0.35}], pos=(TUBE_AT[0], TOP + 0.03, TUBE_AT[2]), active=False)
    burst = O("Burst", [apparatus.box_collider((0.06, 0.01, 0.06)), {"type": NS + "burstsound"},
                        {"type": "AudioSource", "playOnAwake": False, "clip": {"asset": "sounds/pop.wav"}}],
              pos=(TUBE_AT[0], TOP + 0.15, TUBE_AT[2]))
    rest_cap = (0.1, TOP, -0.06)
    cap = apparatus.group(stopper, rest_cap, [
        apparatus.prop(stopper + "Cork", "cylinder", (0, 0.012, 0), (0.05, 0.012, 0.05), [0.65, 0.45, 0.25, 1])],
        comps=[apparatus.box_collider((0.06, 0.03, 0.06), (0, 0.012, 0))])
    board_text = labels.text3d("BoardText", "Choose a reagent and a metal,\nthen close the tube.",
                               (0, 0.3, -0.013), size=0.0072, color=ui.WHITE, font=48, richText=True)
    board_face = apparatus.block("BoardFace", (0, 0.3, 0), (0.9, 0.22, 0.02), [0.12, 0.28, 0.2, 1])
    board = apparatus.group("Reaction of a Acid with Metal - Acids ", BOARD_AT, [
        apparatus.block("BoardLegL", (-0.4, 0.1, 0.0), (0.03, 0.2, 0.03), apparatus.WOOD),
        apparatus.block("BoardLegR", (0.4, 0.1, 0.0), (0.03, 0.2, 0.03), apparatus.WOOD),
        board_face, board_text], comps=[
            {"type": NS + kind, "board": R(board_face),
             "boardRenderer": R(board_face, "MeshRenderer"), "BoardText": R(board_text, "TextMesh")}
            for kind in ("FormulaDisplayScript", "FormulaDisplayBase")])
    kids = [rack, tube, tube_liquid, tube_metal, bubble, emitter, burst, cap, board]
    states = []
    resets = [show("TubeLiquid", (0, False)), show("TubeMetal", (0, False)), show("BubbleSource", (0, False)),
              move(stopper, (0, rest_cap)), apparatus_turn(stopper, (0, (0, 0, 0)))]
    n = len(reagents)
    for k, (name, said, st) in enumerate(reagents):
        rest = (-0.22 - (n - 1 - k) * 0.14, TOP, 0.0)
        kids += solution_beaker(name, said, rest, 0.12)
        pour, back = pour_state(st, name, rest, (TUBE_AT[0] - 0.09, TUBE_MOUTH[1] + 0.06, 0.0), -75, "TubeLiquid")
        states.append(pour)
        resets += back
    for k, (name, metal, st) in enumerate(metals):
        x = 0.24 + k * 0.14
        dish = apparatus.group(name, (x, TOP, 0.0), [
            apparatus.prop(name + "Dish", "cylinder", (0, 0.006, 0), (0.09, 0.006, 0.09), [0.95, 0.95, 0.95, 1]),
            apparatus.block(name + "Pieces", (0, 0.022, 0), (0.05, 0.022, 0.04), METAL_COLOURS[metal])],
            comps=[apparatus.box_collider((0.1, 0.04, 0.1), (0, 0.015, 0))])
        piece = apparatus.block(name + "Piece", (x, TOP + 0.02, 0.0), (0.018, 0.01, 0.018), METAL_COLOURS[metal],
                                active=False)
        kids += [dish, piece] + name_card(name, metal, (x, TOP + 0.015, -0.09), (0.13, 0.03),
                                          0.0055)
        states.append(state(st, 1.6, curves=[
            show(name + "Piece", (0, True), (1.2, False)),
            move(name + "Piece", (0, (x, TOP + 0.02, 0.0)), (0.6, (TUBE_AT[0], TUBE_MOUTH[1] + 0.06, 0.0)),
                 (1.2, (TUBE_AT[0], TOP + 0.03, 0.0))),
            show("TubeMetal", (1.2, True)), colour("TubeMetal", (0, METAL_COLOURS[metal])),
            show("BubbleSource", (1.2, True))]))
        resets.append(show(name + "Piece", (0, False)))
    states.append(state(stopper_state, 1.2, curves=[
        move(stopper, (0, rest_cap), (0.6, (TUBE_AT[0], TUBE_MOUTH[1] + 0.06, 0.0)),
             (1.2, (TUBE_AT[0], TUBE_MOUTH[1] - 0.012, 0.0)))]))
    states.insert(0, state(reset_state, 0.1, curves=resets))
    return O(root, [], [O(animator_name, [anim(animator_name, states, default=reset_state, idle=False)], kids)],
             active=False)


acid_metals = metals_bench("Reaction with metals", "reaction_Of_an_Acids", [
    ("baker", "HCl", "Beaker1"), ("baker1", "H<sub>2</sub>SO<sub>4</sub>", "Beaker2"),
    ("baker2", "HNO<sub>3</sub>", "Beaker3"), ("baker3", "CH<sub>3</sub>COOH", "Beaker4")], [
    ("baker4", "Aluminium", "salt1"), ("baker5", "Magnesium", "salt2"), ("baker6", "Calcium", "salt3"),
    ("baker7", "Sodium", "salt4")], "tube_cap", "stopper", "noAction")
base_metals = metals_bench("Reaction with metals Variant", "reaction_Of_bace", [
    ("baker2base", "NaOH", "Basemetal_beaker")], [
    ("baker4base", "Aluminium", "basemetalBeaker2"), ("baker6base", "Zinc", "basesaltBeaker1")],
    "tube_capbase", "tubecap_base", "idle")

# ---- solubility of salts -----------------------------------------------------------------------------
# A beaker under a tap, a drain valve at its foot, and a row of salt shakers. The tap's red knob fills
# the beaker; a click on a shaker sends it over the beaker, where it tips and pours while the stirrer
# turns: a soluble salt colours the water until it is saturated, then settles; an insoluble one
# clouds the water as it pours (not only once the shaker has gone) and lies at the bottom. The blue knob drains the beaker.
SB_R, SB_H = 0.08, 0.2
WATER_H = 0.15
SALTS = [  # name, label, soluble, its solution's colour (or the cloudy water), its sediment
    ("Salt_1", "CuSO<sub>4</sub>", True, [0.2, 0.5, 0.95, 0.8], [0.3, 0.55, 0.95, 1]),
    ("Salt_2", "NaCl", True, [0.86, 0.93, 0.98, 0.55], [0.97, 0.97, 0.97, 1]),
    ("Salt_3", "KMnO<sub>4</sub>", True, [0.55, 0.1, 0.6, 0.85], [0.35, 0.05, 0.4, 1]),
    ("Salt_4", "K<sub>2</sub>Cr<sub>2</sub>O<sub>7</sub>", True, [1.0, 0.55, 0.1, 0.8], [0.95, 0.45, 0.1, 1]),
    ("Salt_5", "CaCO<sub>3</sub>", False, [0.9, 0.9, 0.88, 0.8], [0.97, 0.97, 0.95, 1]),
    ("Salt_6", "BaSO<sub>4</sub>", False, [0.88, 0.9, 0.9, 0.8], [0.98, 0.98, 0.98, 1]),
]
SHAKER_X0, SHAKER_STEP = -0.68, 0.09
GLIDE_TO = (0.11, TOP + 0.34, 0.0)
TAP_X, TAP_H = 0.22, 0.48  # the tap's standpipe right of the beaker, clear of the drain's knob; its spout's height
water_body = apparatus.prop("WaterBody", "cylinder", (0, WATER_H / 2, 0), (2 * SB_R - 0.012, WATER_H / 2,
                                                                              2 * SB_R - 0.012), CLEAR)
level = apparatus.group("WaterLevel", (0, TOP + 0.006, 0), [water_body], scale=(1, 0.01, 1))
beaker = apparatus.beaker("SaltBeaker", (0, TOP, 0), height=SB_H, radius=SB_R, liquid=0,
                          comps=[dict(apparatus.box_collider((2 * SB_R, SB_H, 2 * SB_R), (0, SB_H / 2, 0)),
                                      enabled=False)])
soluble_sediment = apparatus.prop("SoluableSediment", "cylinder", (0, TOP + 0.01, 0), (0.13, 0.004, 0.13),
                                  [0.95, 0.95, 0.95, 1])
soluble_sediment["components"][0]["enabled"] = False
sediment = apparatus.prop("Sediment", "cylinder", (0, TOP + 0.012, 0), (0.14, 0.007, 0.14), [0.97, 0.97, 0.95, 1],
                          active=False)
# The tap: a standpipe right of the beaker, its spout reaching left over the beaker's mouth, the red
# knob on the pipe facing the student; the drain at the beaker's foot. Seen from the front the
# spout runs across the view (a spout pointing at the student shows only its ends, two balls in
# the air), and it stands above the poured salt's shaker (GLIDE_TO).
faucet = apparatus.group("Faucet", (TAP_X, TOP, 0), [
    apparatus.block("TapFoot", (0, 0.01, 0), (0.08, 0.02, 0.08), apparatus.DARK),
    apparatus.rod("TapPipe", (0, 0.02, 0), (0, TAP_H, 0), 0.012, apparatus.METAL),
    apparatus.rod("TapSpout", (0, TAP_H, 0), (-TAP_X, TAP_H, 0), 0.01, apparatus.METAL),
    apparatus.rod("TapNozzle", (-TAP_X, TAP_H, 0), (-TAP_X, TAP_H - 0.04, 0), 0.009, apparatus.METAL)])
fill_knob = apparatus.group("FillKnob", (TAP_X, TOP + 0.36, -0.02), [
    apparatus.prop("FillKnobCap", "cylinder", (0, 0, 0), (0.045, 0.012, 0.045), [0.85, 0.15, 0.12, 1],
                   rot=(90, 0, 0))], comps=[apparatus.box_collider((0.06, 0.06, 0.04))])
drain = apparatus.rod("DrainPipe", (SB_R - 0.005, TOP + 0.02, 0), (SB_R + 0.09, TOP + 0.02, 0), 0.008,
                      apparatus.METAL)
empty_knob = apparatus.group("EmptyKnob", (SB_R + 0.06, TOP + 0.045, 0), [
    apparatus.prop("EmptyKnobCap", "cylinder", (0, 0, 0), (0.04, 0.01, 0.04), [0.15, 0.35, 0.85, 1])],
    comps=[apparatus.box_collider((0.05, 0.04, 0.05))])
stream = apparatus.prop("WaterStream", "cylinder", (0, TOP + 0.27, 0), (0.012, 0.17, 0.012), [0.7, 0.85, 1, 0.6],
                        active=False)
# Where a shaker pours: a trigger no click stops at (the ignore-raycast layer).
tap_zone = O("Tap", [apparatus.box_collider((0.12, 0.12, 0.12), trigger=True)], pos=GLIDE_TO, layer=2)
target = O("GlideTarget", pos=GLIDE_TO)
stir_pivot = apparatus.group("StirPivot", (0, TOP, 0), [
    apparatus.rod("StirRod", (0.04, 0.01, 0), (0.07, 0.3, 0), 0.004, apparatus.GLASS_WALL)],
    comps=[anim("Stirrer", [state("Stir", 1.5, curves=[apparatus_turn("", (0, (0, 0, 0)), (0.75, (0, 180, 0)),
                                                                        (1.5, (0, 360, 0)), smooth=False)],
                                  loop=True)], default="Stir", idle=False, enabled=False)])
status = labels.ink("LiquidStatus", "", (0, TOP + 0.555, 0.1), size=0.011)  # over the spout
inf = labels.ink("Inf", "Fill the beaker from the tap, then click a salt.", (0, TOP + 0.62, 0.1), size=0.008)
shakers = []
for k, (name, said, soluble, colour_, sediment_colour) in enumerate(SALTS):
    x = SHAKER_X0 + k * SHAKER_STEP
    grains = O("SaltParticles", [{"type": NS + "SaltSolution", "speed": 0.25,
                                  "mat": R(water_body, "MeshRenderer"), "initialColor": CLEAR,
                                  "finalColor": colour_, "T": R(status, "TextMesh")}],
               [apparatus.prop(name + "Grains", "cylinder", (0, 0.16, 0), (0.008, 0.06, 0.008), sediment_colour)],
               active=False)
    comp = {"type": NS + ("SaltShaker" if soluble else "SaltShakerInsoluable"),
            "SaltParticles": R(grains), "Anim": R(stir_pivot, "Animator"), "T": R(status, "TextMesh"),
            "sedimentColor": sediment_colour}
    if soluble:
        comp.update(sedimentobj=R(soluble_sediment), sediment=R(soluble_sediment, "MeshRenderer"))
    else:
        comp.update(sedimentobj=R(sediment), sediment=R(sediment, "MeshRenderer"),
                    waterMat=R(water_body, "MeshRenderer"), waterColor=colour_)
    shaker = apparatus.group(name, (x, TOP, 0.0), [
        apparatus.prop(name + "Jar", "cylinder", (0, 0.045, 0), (0.05, 0.045, 0.05), [0.92, 0.95, 0.98, 0.6]),
        apparatus.prop(name + "Salt", "cylinder", (0, 0.03, 0), (0.044, 0.028, 0.044), sediment_colour),
        apparatus.prop(name + "Cap", "cylinder", (0, 0.097, 0), (0.054, 0.008, 0.054), apparatus.METAL),
        grains], comps=[apparatus.box_collider((0.06, 0.11, 0.06), (0, 0.055, 0)), apparatus.kinematic(), comp])
    shakers += [shaker] + name_card(name, said, (x, TOP + 0.015, -0.07), (0.085, 0.03), 0.0052,
                                    thick=0.005, rich=True)
rack = O("Shakers", [], shakers)
salt_solubility = O("Salt_solubility Variant", [
    {"type": NS + "SolubilityManager", "target": R(target), "speed": 0.6, "LiquidStatusText": R(status, "TextMesh")},
    {"type": NS + "FillEmptyWater", "liquid": R(level, "Transform"), "rate": 1.2,
     "liqMat": R(water_body, "MeshRenderer"), "initColor": CLEAR, "waterStream": R(stream), "Sediment": R(sediment),
     "col": R(beaker, "BoxCollider")}],
    [rack, beaker, level, soluble_sediment, sediment, faucet, fill_knob, drain, empty_knob, stream, tap_zone, target,
     stir_pivot, status, inf], active=False)


# ---- the screen ---------------------------------------------------------------------------------
def toggle(name, caption, group, on=False, active=True):
    """A toggle drawn as a tab: its caption, and a bar along its foot shown while it is on."""
    bar = ui.rect(O(name + "Bar", [{"type": "Image", "color": list(ui.ORANGE)}], ui=True), (0, 0), (0, 8), ui.BL,
                  ui.BL, (1, 0))
    cap = ui.rect(ui.text(name + "Text", caption, size=24, color=ui.WHITE), (0, 5), (-12, -10), (0, 0), ui.C, (1, 1))
    return O(name, [{"type": "Image", "color": list(ui.NAVY)},
                    {"type": "Toggle", "isOn": on, "graphic": R(bar, "Image"),
                     "group": R(group, "ToggleGroup")}], [cap, bar], ui=True, active=active)


main_group = O("MainToggles", [{"type": "ToggleGroup", "allowSwitchOff": True}], ui=True)
sub_group = O("SubOptions", [{"type": "ToggleGroup", "allowSwitchOff": True}], ui=True)
pair_group = O("AcidBasePanel", [{"type": "ToggleGroup", "allowSwitchOff": True}], ui=True, active=False)


def toggle_row(group, toggles, step, size, at, width, on=None):
    """The toggles (name, caption) of `group` in a row, the one at index `on` on, at `at`."""
    group["children"] = [toggle(n, c, group, on=k == on) for k, (n, c) in enumerate(toggles)]
    ui.lay(group, ui.in_line([n for n, _ in toggles], (0, 0), (step, 0), size, ui.TL))
    ui.at(group, at, (width, size[1]), ui.TL)
    return group["children"]


tog_basic, tog_metals, tog_salts = toggle_row(main_group, [
    ("Tog - Acid Bases Basic Properties", "Basic properties"),
    ("Tog - Acid Bases Reac with Metals", "Reactions with metals"),
    ("Tog - Salts: Soluability", "Solubility of salts")], 300, (290, 56), (330, -24), 880, on=0)
tog_indicators, tog_ph, tog_cond = toggle_row(sub_group, [
    ("Tog - Indicator Tests", "Indicator tests"), ("Tog - pHValue Tests", "pH values"),
    ("Tog - Conductivity", "Conductivity")], 240, (220, 50), (330, -92), 700)
tog_acid, tog_base = toggle_row(pair_group, [("Tog - Acid", "Acid"), ("Tog - Base", "Base")], 150,
                                (140, 50), (1070, -92), 290)

# The conductivity bench's inference, shown by the first solution tested after the circuit is closed.
inference = ui.notice("ConductivityInference", "Acids and bases conduct electricity in water: they give ions. Strong "
                      "ones (HCl, H2SO4, NaOH, Na2CO3) light the bulb brightly, weak ones (acetic and oxalic acid, "
                      "ammonium hydroxide) dimly. Alcohol and sugar give no ions: the bulb stays dark.",
                      ((30, -160), (620, 170), ui.TL, ui.TL), size=22, active=False)
guided_btn = ui.button_at("GuidedVisitButton", "Guided visit", ((-200, -24), (200, 56), ui.TR, ui.TR), color=ui.NAVY)
info_btn = ui.button_at("InfoButton", "About", ((-30, -24), (150, 56), ui.TR, ui.TR))
start_btn = ui.button_at("InstructionStart", "Start", ((0, 24), (200, 56), ui.B, ui.B))
instruction_panel = ui.panel("InstructionPanel", [
    ui.text_at("InstructionText", "Guided visit: the hint at the foot of the screen leads you through each step. "
                                  "Choose an activity at the top; each bench shows what to look for.",
               ((0, 40), (-60, -120), (0, 0), ui.C, (1, 1)), size=26), start_btn],
    active=False, where=((0, 0), (820, 320), ui.C, ui.C))
start_btn["components"][1]["onClick"] = [set_active(instruction_panel, False)]
reset_btn = ui.button_at("ResetButton", "Reset", ((-30, 40), (200, 60), ui.BR, ui.BR), color=ui.RESET_RED)
column, views, zoom_slider, zoom_panel = camera.view_column()
caption = camera.view_caption(-420)
screen = screens.canvas("Canvas", [main_group, sub_group, pair_group, inference, instruction_panel, guided_btn,
                                   info_btn, reset_btn, column, zoom_panel, caption], sorting=1)

# The information pages: what each activity shows, and a button that opens it.
INFO = [("BasicInfo", "Basic properties", "Indicators, pH values and conductivity of acids and bases."),
        ("pHInfo", "pH values", "Universal indicator and a pH meter on fourteen everyday solutions."),
        ("ConductivityInfo", "Conductivity", "Which solutions light a bulb, and how brightly."),
        ("MetalReactionInfo", "Reactions with metals", "Metals give hydrogen with acids and with a base."),
        ("SaltSolutionInfo", "Solubility of salts", "Which salts dissolve in water, and when it is saturated.")]
info_rows = []  # each page's button and its words
for k, (method, caption_, said) in enumerate(INFO):
    b = ui.button_at("Info" + method, caption_, ((30, -100 - k * 80), (300, 60), ui.TL, ui.TL), size=22)
    t = ui.text_at("Info" + method + "Text", said, ((350, -100 - k * 80), (520, 60), ui.TL, ui.TL), size=22,
                   align="MiddleLeft")
    info_rows += [b, t]
close_info = ui.button_at("CloseInfoButton", "Close", ((0, 24), (200, 56), ui.B, ui.B), color=ui.RESET_RED)
info_page = ui.panel("InfoPage", [ui.text_at("InfoTitle", TITLE, ((0, -20), (600, 50), ui.T, ui.T), size=32)]
                     + info_rows + [close_info],
                     where=((0, 0), (900, 560), ui.C, ui.C))
info_canvas = screens.canvas("Info1 (2)", [info_page], sorting=5)
info_canvas["components"][0]["enabled"] = False

# ---- components ---------------------------------------------------------------------------------
U = NS + "UIManager"
INF = NS + "InfoScript"
info_script = O("InfoScript", [{"type": INF}])
for b, (method, _, _) in zip(info_rows[::2], INFO):
    b["components"][1]["onClick"] = [call(info_script, INF, method), call(info_script, INF, "EndInfo")]
bind_each([close_info, info_btn], info_script, INF, ["ClosePanels", "OpenPanels"])
H = NS + "RaycastHitScript"
clicks = O("RaycastHit", [{"type": H, "inferenceMsg": R(inference), "yellowMid": [1, 0.75, 0.3, 1],
                           "yellowHigh": [1, 0.95, 0.55, 1]}])
manager = O("UIManager", [{"type": U, "toggleAcid": R(tog_acid, "Toggle"), "toggleBase": R(tog_base, "Toggle"),
                           "toggleReactionMetals": R(tog_metals, "Toggle"), "toggleSaltsSol": R(tog_salts, "Toggle"),
                           "toggleBasicProperties": R(tog_basic, "Toggle"),
                           "togIndicatorTests": R(tog_indicators, "Toggle"), "togPhValues": R(tog_ph, "Toggle"),
                           "togConductivity": R(tog_cond, "Toggle"), "toggleGroupMain": R(main_group, "ToggleGroup"),
                           "acidBasePanel": R(pair_group), "subOptioons": R(sub_group),
                           "phValues": R(ph_bench), "basicProperties": R(acid_indicators),
                           "basesBasicProperties": R(base_indicators), "conductivity": R(conductivity),
                           "saltSolubility": R(salt_solubility), "reactionWithMetals": R(acid_metals), "reactionWithMetalsVariant": R(base_metals),
                           "raycastHitScript": R(clicks, H), "instructionPanel": R(instruction_panel)}])
for t, method in [(tog_acid, "AcidSelecction"), (tog_base, "BaseSelecction"), (tog_basic, "BasicPropertiestests"),
                  (tog_metals, "ReactionWithMetals"), (tog_salts, "SaltsSoluablityTest"),
                  (tog_indicators, "IndicatorTests"), (tog_ph, "PhValueTest"), (tog_cond, "ConductivityTests")]:
    t["components"][1]["onValueChanged"] = [call(manager, U, method)]
bind_each([reset_btn, guided_btn], manager, U, ["Reset", "LoadInfoScene"])

POSES = {"Front": ((0.05, TOP + 0.42, -1.25), (10, 0, 0)), "Left": ((-1.3, TOP + 0.5, -0.35), (14, 75, 0)),
         "Right": ((1.35, TOP + 0.5, -0.35), (14, -75, 0)), "Top": ((0.05, TOP + 1.5, -0.25), (80, 0, 0))}
main_cam, target, poses = orbitcam.orbit_camera(NS, (0.05, TOP + 0.2, 0), POSES, zoom_slider, (20, 70, 50),
                                                init_pose=True, yMinLimit=0, yMaxLimit=80)
switch = camera.pose_switch(O("CameraSwitch"), NS + "CameraSwitchC", poses, views, main_cam, caption, 2.5)


help_canvas = guidance.one_tab(PLAN, TITLE, STEPS, hint_rect=((0, 24), (900, 84), ui.B, ui.B))

scene = {"objects": [main_cam, target, *poses.values(), camera.sun(), room, manager, clicks,
                     info_script, switch, screen, info_canvas, help_canvas, ph_bench,
                     acid_indicators, base_indicators, conductivity, acid_metals, base_metals,
                     salt_solubility, screens.event_system()]}
write_json(out_path(__file__, "AcidBases.json"), scene)
