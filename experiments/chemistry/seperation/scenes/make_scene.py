#!/usr/bin/env python3
"""Writes Seperation.json, the separation bench: four experiments on one bench, chosen by the
buttons along the top. Simple distillation (a round flask on a tripod over a burner, a thermometer,
a sloping condenser, a receiver and two mixtures' test tubes in a rack), paper chromatography (a jar
of solvent, a rod on a stand that lowers a strip of paper, a marker pen, a ruler), centrifugation
(a bench centrifuge with its rotor and button, the milk and muddy-water tubes in their rack) and
fractional distillation (a tower of seven trays over a furnace, each fraction led off to its jar).
The screen holds the experiment's board on the left, the camera column on the right, the speed,
pause, labels and reset controls, and the guided tour's hints, laid out against 1920 x 1080. This
file holds only the bench's data. The content build runs it.
"""
import math

from scenes import apparatus, camera, guidance, labels, out_path, panels, screens, tourhints, ui, write_json
from scenes import meshes as M
from scenes.apparatus import (DARK, GLASS_WALL, METAL, WOOD, barrel, block, box_collider, group,
                              prop, shaped)
from scenes.core import O, R, bind, bind_each
from scenes.namespace import Namespace

ns = Namespace("Seperation.")
TITLE = "Separation Techniques"
PLAN = ("Four ways to separate mixtures. Choose one with the buttons along the top.\n"
        "Simple distillation: pour a mixture, set the thermometer, let water through the condenser, light the burner.\n"
        "Chromatography: dot the paper with ink, lower it into the solvent and find the Rf values.\n"
        "Centrifugation: load both tubes, choose a speed and spin them.\n"
        "Fractional distillation: look inside the tower, type each layer's temperature and light the furnace.")
TOP = 0.8            # the classroom bench's top
AT = (0, TOP, 0)     # where each bench experiment stands
TOWER_AT = (12, 0, 0)
WATER = [0.35, 0.6, 0.95, 0.6]
ACETONE = [0.8, 0.92, 0.85, 0.55]
SALT_WATER = [0.55, 0.75, 0.95, 0.6]
MILK = [0.97, 0.96, 0.92, 1]
MUD = [0.45, 0.33, 0.2, 1]
VAPOUR = [1, 1, 1, 0.45]
HINT = [1, 0.93, 0.45, 0.98]
OFF = [0.3, 0.3, 0.32, 1]
LABEL = 0.0055       # the apparatus labels' letters (a line 4.8 x this high)


def liquid(name, pos, radius, bottom, top, empty_at, full_at, color, fill, mesh="cylinder", active=True):
    """A liquid column that LiquidLevel raises and lowers: its level a fill amount (1 empty)."""
    o = prop(name, mesh, pos, (2 * radius, (top - bottom) / 2, 2 * radius), color, active=active)
    o["components"].append(ns.comp("LiquidLevel", emptyAt=empty_at, fullAt=full_at, bottom=bottom, top=top,
                                   meshHeight=2 if mesh == "cylinder" else 1, fillAmount=fill))
    return o


def bubbles(name, spots, size, color, rise, period=1.2, active=False):
    """Little spheres that rise (or fall, `rise` below 0) round and round while shown."""
    kids = [prop("%s%d" % (name, i), "sphere", p, (size, size, size), color) for i, p in enumerate(spots)]
    return group(name, (0, 0, 0), kids, active=active, comps=[ns.comp("Bob", rise=rise, period=period)])


def note_width(text, size=LABEL):
    """How wide a label's card is, in metres: its longest line's letters and a margin."""
    line = 4.8 * size
    return 0.56 * line * max(len(words) for words in text.split("\n")) + 2 * line


def note(name, text, pos, active=True, size=LABEL):
    """A label: dark letters on a white card, facing the student; a card a line high for each line."""
    line = 4.8 * size
    lines = text.count("\n") + 1
    return group(name, pos, [labels.ink(name + "Text", text, (0, 0, -0.002), size=size),
                             prop(name + "Card", "cube", (0, 0, 0.001),
                                  (note_width(text, size), (1.5 + 1.1 * (lines - 1)) * line, 0.001),
                                  [1, 1, 1, 0.95])], active=active)


def tube_rack(name, pos, prefix):
    """A wooden test-tube rack: its base, its top board and two legs."""
    return group(name, pos, [
        block(prefix + "Base", (0, 0.008, 0), (0.2, 0.016, 0.07), WOOD),
        block(prefix + "Top", (0, 0.08, 0), (0.2, 0.012, 0.07), WOOD),
        prop(prefix + "LegL", "cube", (-0.09, 0.045, 0), (0.01, 0.075, 0.05), WOOD),
        prop(prefix + "LegR", "cube", (0.09, 0.045, 0), (0.01, 0.075, 0.05), WOOD)])


# ================= simple distillation =================
FLASK_X, FLASK_R, FLASK_FOOT = -0.25, 0.075, 0.258
NECK_TOP = FLASK_FOOT + 2 * FLASK_R + 0.12
flask_glass = apparatus.flask("DistillationFlask", (FLASK_X, FLASK_FOOT, 0), radius=FLASK_R, neck=0.12)
flask_glass["children"] = flask_glass["children"][:1]


def flask_filling(name, color):
    col = liquid(name + "Liquid", (0, 0, 0), FLASK_R * 0.9, 0.004, 0.13, 0.9, 0.7, color, 1, "sphere")
    return group(name, (FLASK_X, FLASK_FOOT, 0), [col], active=False)


acetone_flask = flask_filling("AcetoneFlask", ACETONE)
salt_flask = flask_filling("SaltFlask", SALT_WATER)
crystals_one = group("SaltCrystalsOne", (FLASK_X, FLASK_FOOT, 0),
                     [prop("Crystal%d" % i, "cube", (x, 0.012, z), (0.008, 0.006, 0.008), [1, 1, 1, 1])
                      for i, (x, z) in enumerate(((-0.02, 0), (0.015, 0.01), (0, -0.018)))], active=False)
crystals_two = group("SaltCrystalsTwo", (FLASK_X, FLASK_FOOT, 0),
                     [prop("Crust%d" % i, "cube", (0.035 * math.cos(a), 0.01, 0.035 * math.sin(a)), (0.014, 0.008, 0.012),
                           [1, 1, 1, 1], (0, math.degrees(a), 0)) for i, a in enumerate(k * math.tau / 9 for k in range(9))]
                     + [prop("CrustMiddle", "cylinder", (0, 0.006, 0), (0.05, 0.004, 0.05), [0.97, 0.97, 0.97, 1])],
                     active=False)
flask_bubbles = bubbles("FlaskBubbles", [(FLASK_X + dx, FLASK_FOOT + 0.02, dz) for dx, dz in
                                          ((-0.03, 0), (0.01, 0.02), (0.03, -0.01), (0, -0.02))],
                        0.01, [1, 1, 1, 0.7], 0.07, 0.8)
boil_bubbles = bubbles("BoilingBubbles", [(FLASK_X + dx, FLASK_FOOT + 0.015, dz) for dx, dz in
                                           ((-0.015, 0.01), (0.02, 0), (0, 0.025))], 0.014, [1, 1, 1, 0.8], 0.09, 0.6)
vapour_one = bubbles("VapourInNeck", [(FLASK_X, NECK_TOP - 0.11 + dy, 0) for dy in (0, 0.03, 0.06)], 0.03, VAPOUR,
                     0.06, 1.5)

# The condenser slopes down from the flask's side arm to the receiver, water in at its low end.
HIGH, LOW = (-0.1, 0.47), (0.22, 0.28)
dx, dy = LOW[0] - HIGH[0], LOW[1] - HIGH[1]
C_LEN = math.hypot(dx, dy)
C_TILT = math.degrees(math.atan2(dx, -dy))  # turns the group's y to point from the low end up to the high end
mid = ((HIGH[0] + LOW[0]) / 2, (HIGH[1] + LOW[1]) / 2, 0)
condenser_water = liquid("CondenserWater", (0, 0, 0), 0.018, -C_LEN / 2, C_LEN / 2, 0.7, 0.0, WATER, 0.7)
vapour_two = bubbles("VapourInCondenser", [(0, y, 0) for y in (0.1, 0.0, -0.1)], 0.012, VAPOUR, -0.08, 1.2)
condenser = group("Condenser", mid, [
    prop("Jacket", "cylinder", (0, 0, 0), (0.046, C_LEN / 2, 0.046), GLASS_WALL),
    prop("InnerTube", "cylinder", (0, -0.03, 0), (0.012, C_LEN / 2 + 0.05, 0.012), [0.85, 0.95, 1, 0.5]),
    condenser_water, vapour_two,
    prop("WaterInHose", "cylinder", (0.02, -C_LEN / 2 + 0.03, 0.0), (0.012, 0.04, 0.012), [0.2, 0.3, 0.5, 1], (0, 0, 90)),
    prop("WaterOutHose", "cylinder", (-0.02, C_LEN / 2 - 0.03, 0.0), (0.012, 0.04, 0.012), [0.2, 0.3, 0.5, 1],
         (0, 0, 90))], rot=(0, 0, C_TILT))
side_arm = apparatus.rod("SideArm", (FLASK_X + 0.02, NECK_TOP - 0.06, 0), (HIGH[0] + 0.01, HIGH[1] + 0.005, 0), 0.007,
                         [0.85, 0.95, 1, 0.5])
adapter = apparatus.rod("Adapter", (LOW[0] + 0.05, LOW[1] - 0.03, 0), (0.3, 0.15, 0), 0.007, [0.85, 0.95, 1, 0.5])
receiver = group("Receiver", (0.3, 0, 0), [shaped("ReceiverGlass", M.conical_flask(0.065, 0.17, 0.018),
                                                  "conical-flask", (0, 0.085, 0), (0.13, 0.085, 0.13), GLASS_WALL)])


def collected(name, color):
    col = liquid(name + "Liquid", (0, 0, 0), 0.05, 0.004, 0.07, 0.5, 0.3, color, 0.5)
    return group(name, (0.3, 0, 0), [col], active=False)


acetone_collect = collected("AcetoneCollected", [0.85, 0.95, 0.9, 0.6])
salt_collect = collected("WaterCollected", WATER)
drops = bubbles("Drops", [(0.3, 0.14, 0), (0.3, 0.11, 0), (0.3, 0.08, 0)], 0.008, [0.4, 0.65, 1, 0.9], -0.1, 0.9)

# The burner on the bench under the tripod; its knob is the switch.
flame = O("BurnerFlame", active=False)
burner = apparatus.burner("Burner", (FLASK_X, 0, 0), height=0.17, flame=flame)
flame["transform"]["scale"] = [0.035, 0.074, 0.035]
knob = barrel("BurnerKnob", (FLASK_X + 0.045, 0.025, -0.045), (0.03, 0.012, 0.03), OFF, rot=(90, 0, 0))
# Acetone boils at 56 °C, as the board says; the class's default of 50 read six degrees short.
knob["components"] += [box_collider((1.6, 1.6, 2.5)), ns.comp("BurnerController", acetoneBoilingTemp=56)]
tripod = apparatus.tripod("Tripod", (FLASK_X, 0, 0), height=0.25, radius=0.085)
stand = apparatus.stand_and_clamp("FlaskStand", (FLASK_X - 0.17, 0, 0.08), height=0.72, clamp_at=NECK_TOP - 0.05,
                                  reach=0.22, grip=0.022)

# The thermometer: stem, bulb and mercury; it waits in its holder until it is set in the neck.
mercury = prop("Mercury", "cylinder", (0, 0.03, 0), (0.004, 0.03, 0.004), [0.85, 0.1, 0.1, 1])
thermo_info = note("ThermometerInfo", "Thermometer: click to set it in the flask", (0.12, 0.2, -0.02), active=False)
thermometer = group("Thermometer", (-0.45, 0.03, -0.12), [
    prop("Stem", "cylinder", (0, 0.155, 0), (0.01, 0.155, 0.01), [0.9, 0.95, 1, 0.55]),
    prop("Bulb", "sphere", (0, 0.0, 0), (0.014, 0.02, 0.014), [0.85, 0.15, 0.15, 1]),
    mercury, thermo_info,
    bubbles("ThermometerBubbles", [(0, 0.02, 0), (0.006, 0.04, 0)], 0.006, [1, 1, 1, 0.7], 0.04, 0.7)],
    comps=[box_collider((0.03, 0.33, 0.03), (0, 0.15, 0))])
holder = block("ThermometerHolder", (-0.45, 0.015, -0.12), (0.05, 0.03, 0.05), WOOD)

# The two mixtures in their rack, in front on the right.
RACK = (0.56, 0, -0.1)
rack = tube_rack("TubeRack", RACK, "Rack")


def mixture_tube(name, x, color, info_text):
    t = apparatus.test_tube(name, (RACK[0] + x, 0.018, RACK[2]), length=0.13, radius=0.013)
    col = liquid(name + "Liquid", (0, 0, 0), 0.011, 0.004, 0.11, 1, 0.4, color, 0.5)
    info = note(name + "Info", info_text, (0, 0.2, -0.02), active=False)
    t["children"] += [col, info]
    t["components"].append(box_collider((0.03, 0.16, 0.03), (0, 0.08, 0)))
    return t, col, info


acetone_tube, acetone_tube_liquid, acetone_info = mixture_tube("AcetoneTube", -0.04, ACETONE, "Acetone and water")
salt_tube, salt_tube_liquid, salt_info = mixture_tube("SaltWaterTube", 0.04, SALT_WATER, "Salt water")
# Where a tube pours: tipped over the flask's neck, its mouth just above it.
POUR_TILT = 115
mouth = 0.15
pour_at = [FLASK_X + mouth * math.sin(math.radians(POUR_TILT)) + 0.005,
           NECK_TOP + 0.02 - mouth * math.cos(math.radians(POUR_TILT)), 0]
acetone_caption = note("AcetoneCaption", "Acetone + water", (FLASK_X, 0.03, -0.1), active=False)
salt_caption = note("SaltCaption", "Salt water", (FLASK_X, 0.03, -0.1), active=False)
# The acetone molecule's atoms (name, place, size, colour) and the bonds from the middle carbon.
ATOMS = [("C1", (0, 0, 0), 0.03, [0.2, 0.2, 0.2, 1]), ("C2", (-0.04, -0.02, 0), 0.026, [0.2, 0.2, 0.2, 1]),
         ("C3", (0.04, -0.02, 0), 0.026, [0.2, 0.2, 0.2, 1]), ("O", (0, 0.04, 0), 0.028, [0.85, 0.1, 0.1, 1])]
molecule = group("AcetoneMolecule", (0.1, 0.08, -0.2), [prop(n, "sphere", p, (d,) * 3, c) for n, p, d, c in ATOMS] + [
    apparatus.rod("Bond" + n, (0, 0, 0), end, 0.004, METAL) for n, end in (("O", ATOMS[3][1]), ("L", ATOMS[1][1]),
                                                                          ("R", ATOMS[2][1]))] + [
    note("MoleculeName", "Acetone, C3H6O", (0, -0.05, 0))], active=False)
simple_labels = group("SimpleLabels", (0, 0, 0), [
    note("LabelFlask", "Distillation flask", (FLASK_X - 0.14, 0.3, -0.09)),
    note("LabelCondenser", "Condenser", (0.08, 0.45, -0.05)),
    note("LabelReceiver", "Receiver", (0.3, 0.2, -0.08)),
    note("LabelBurner", "Burner (click the knob)", (FLASK_X, -0.015, -0.1)),
    note("LabelTripod", "Tripod and gauze", (FLASK_X + 0.16, 0.22, -0.09))], active=False)
# Where a tube or the thermometer carried by the student is taken (let go near it).
flask_mouth = O("FlaskMouth", pos=(FLASK_X, NECK_TOP, 0))
simple = group("SimpleDistillation", AT, [flask_mouth, 
    tripod, burner, knob, stand, flask_glass, acetone_flask, salt_flask, crystals_one, crystals_two, flask_bubbles,
    boil_bubbles, vapour_one, side_arm, condenser, adapter, receiver, acetone_collect, salt_collect, drops, holder,
    thermometer, rack, acetone_tube, salt_tube, acetone_caption, salt_caption, molecule, simple_labels],
    comps=[ns.comp("SimpleDistillationController")])
flask_glass["components"].append(ns.comp("FlaskController"))

# ================= paper chromatography =================
JAR_R, JAR_H, SOLVENT_TOP = 0.06, 0.2, 0.024
ROD_UP, ROD_DOWN = 0.42, 0.235
PAPER_L, PAPER_W = 0.22, 0.04
CM = 0.018              # a centimetre of the paper drawn this long
BASE_LINE = 0.015       # the ink dot above the paper's foot
jar = apparatus.beaker("SolventJar", (0, 0, 0), height=JAR_H, radius=JAR_R, liquid=SOLVENT_TOP / JAR_H,
                       liquid_color=[0.8, 0.9, 1, 0.45])
SPOTS = [("Blue", [0.15, 0.3, 0.9, 1], 1.5), ("Red", [0.9, 0.15, 0.2, 1], 5.5), ("Yellow", [0.98, 0.8, 0.1, 1], 9.0)]
spot_objs = [prop(n + "Spot", "sphere", (0, 0, -0.0012), (0.012, 0.008, 0.001), c) for n, c, _ in SPOTS]
front = prop("SolventFront", "cube", (0, 0, -0.0008), (PAPER_W - 0.003, 0.001, 0.0005), [0.55, 0.75, 0.95, 0.6],
             active=False)
chromatogram = group("Chromatogram", (0, -PAPER_L + BASE_LINE, 0), [front] + spot_objs)
hung_paper = group("HungPaper", (0, 0, 0), [
    prop("HungSheet", "cube", (0, -PAPER_L / 2, 0), (PAPER_W, PAPER_L, 0.0015), [0.98, 0.98, 0.95, 1]),
    prop("HungDot", "sphere", (0, -PAPER_L + BASE_LINE, -0.0015), (0.008, 0.008, 0.001), [0.1, 0.08, 0.15, 1]),
    prop("HungLine", "cube", (0, -PAPER_L + BASE_LINE, -0.0012), (PAPER_W - 0.004, 0.001, 0.0005), [0.4, 0.4, 0.4, 1]),
    chromatogram], active=False)
rod = group("PaperRod", (0, ROD_UP, 0), [
    prop("GlassRod", "cylinder", (0, 0.004, 0), (0.008, 0.06, 0.008), [0.85, 0.95, 1, 0.7], (0, 0, 90)),
    prop("RodArm", "cube", (-0.1, 0.004, 0), (0.16, 0.012, 0.012), METAL),
    block("RodBoss", (-0.18, 0.004, 0), (0.035, 0.035, 0.035), DARK),
    prop("PaperClip", "cube", (0, -0.002, 0), (0.046, 0.01, 0.006), [0.25, 0.25, 0.28, 1]),
    hung_paper],
    comps=[box_collider((0.13, 0.04, 0.04), (0, 0, 0)), ns.comp("RodHandle")])
rod_start = O("PaperRodStart", pos=(AT[0], AT[1] + ROD_UP, AT[2]))
rod_down = O("PaperRodDown", pos=(AT[0], AT[1] + ROD_DOWN, AT[2]))
chrom_stand = group("ChromatographyStand", (0, 0, 0), [
    block("ChromStandBase", (-0.2, 0.01, 0.03), (0.14, 0.02, 0.12), DARK),
    prop("ChromStandRod", "cylinder", (-0.18, 0.27, 0), (0.014, 0.26, 0.014), METAL)])
ruler = group("Ruler", (0.085, 0, -0.02), [block("RulerBody", (0, 0.13, 0), (0.025, 0.26, 0.004), [0.95, 0.9, 0.6, 1])]
              + [prop("Tick%d" % k, "cube", (-0.007, ROD_DOWN - PAPER_L + BASE_LINE + k * CM, -0.0025),
                      (0.01 if k % 5 else 0.016, 0.0012, 0.0005), DARK) for k in range(11)]
              + [note("TickText%d" % k, str(k), (0.032, ROD_DOWN - PAPER_L + BASE_LINE + k * CM, -0.003))
                 for k in range(0, 11, 2)])
# The loose paper lies on the bench, its foot towards the student; the marker pen beside it.
PAPER_AT = (0.26, 0.001, -0.02)
paper_dot = prop("PaperDot", "sphere", (0, -PAPER_L / 2 + BASE_LINE, -0.0012), (0.008, 0.008, 0.001),
                 [0.1, 0.08, 0.15, 1], active=False)
paper = group("Paper", PAPER_AT, [
    prop("PaperSheet", "cube", (0, 0, 0), (PAPER_W, PAPER_L, 0.0015), [0.98, 0.98, 0.95, 1]),
    prop("PaperLine", "cube", (0, -PAPER_L / 2 + BASE_LINE, -0.0011), (PAPER_W - 0.004, 0.001, 0.0005),
         [0.4, 0.4, 0.4, 1]), paper_dot], rot=(90, 0, 0),
    comps=[box_collider((PAPER_W, PAPER_L, 0.01))])
paper["components"].append(ns.comp("PaperClick", paperObject=R(paper), inkDot=R(paper_dot), hungPaper=R(hung_paper),
                                   standPosition=[0, ROD_UP - PAPER_L / 2, 0]))
PEN_REST = (0.42, 0.008, -0.06)
pen = group("MarkerPen", PEN_REST, [
    prop("PenBody", "cylinder", (0.06, 0, 0), (0.014, 0.05, 0.014), [0.15, 0.2, 0.75, 1], (0, 0, 90)),
    prop("PenCap", "cylinder", (0.115, 0, 0), (0.016, 0.012, 0.016), [0.1, 0.1, 0.5, 1], (0, 0, 90)),
    prop("PenTip", "sphere", (0.005, 0, 0), (0.008, 0.008, 0.008), [0.1, 0.1, 0.2, 1])],
    comps=[box_collider((0.14, 0.03, 0.03), (0.06, 0, 0))])
pen["components"].append(ns.comp("MarkerController", penObject=R(pen),
                                 drawPosition=[PAPER_AT[0] + 0.002, 0.008, PAPER_AT[2] - PAPER_L / 2 + BASE_LINE]))
chrom_labels = group("ChromatographyLabels", (0, 0, 0), [
    note("LabelJar", "Solvent in a jar", (0, 0.05, -0.08)),
    note("LabelRod", "Rod: drag it down", (0, ROD_UP + 0.05, -0.03)),
    note("LabelRuler", "Ruler (cm)", (0.1, 0.28, -0.02)),
    note("LabelPaper", "Chromatography paper", (PAPER_AT[0], 0.004, -0.16)),
    note("LabelPen", "Marker pen", (0.48, 0.004, -0.1))], active=False)
chromatography = group("Chromatography", AT, [chrom_stand, jar, rod, ruler, paper, pen, chrom_labels], active=False)

# ================= centrifugation =================
rotor_slots = [O("MilkSlot", pos=(-0.07, 0.03, 0)), O("MudSlot", pos=(0.07, 0.03, 0))]
rotor = group("Rotor", (0, 0.2, 0), [
    barrel("RotorDisc", (0, 0.01, 0), (0.2, 0.01, 0.2), METAL),
    prop("SlotRingMilk", "cylinder", (-0.07, 0.025, 0), (0.034, 0.012, 0.034), DARK),
    prop("SlotRingMud", "cylinder", (0.07, 0.025, 0), (0.034, 0.012, 0.034), DARK)] + rotor_slots)
hub = barrel("RotorHub", (0, 0.23, 0), (0.05, 0.015, 0.05), [0.8, 0.2, 0.15, 1])
centrifuge_body = group("CentrifugeBody", (0, 0, 0), [
    barrel("Housing", (0, 0.1, 0), (0.34, 0.1, 0.34), [0.85, 0.87, 0.9, 1]),
    barrel("Bowl", (0, 0.2, 0), (0.26, 0.005, 0.26), [0.25, 0.27, 0.3, 1]),
    prop("Lid", "cylinder", (0, 0.33, 0.2), (0.32, 0.008, 0.32), [0.7, 0.85, 1, 0.45], (70, 0, 0)),
    prop("Hinge", "cube", (0, 0.21, 0.17), (0.1, 0.02, 0.02), DARK),
    block("ControlPanel", (0, 0.09, -0.17), (0.2, 0.1, 0.02), [0.3, 0.32, 0.36, 1])])
spin_button = barrel("CentrifugeButton", (0.05, 0.09, -0.185), (0.04, 0.01, 0.04), [0.75, 0.2, 0.15, 1],
                     rot=(90, 0, 0))
spin_button["components"] += [box_collider((1.4, 2.5, 1.4))]
CRACK = (0.36, 0, -0.08)
crack = tube_rack("CentrifugeRack", CRACK, "CRack")


def spin_tube(name, x, before_color, layers, info_text, after_text):
    t = apparatus.test_tube(name, (x, 0.018, 0), length=0.12, radius=0.012)
    before = liquid(name + "Before", (0, 0, 0), 0.01, 0.004, 0.1, 1, 0.4, before_color, 0.6)
    after = group(name + "After", (0, 0, 0), [prop("%sLayer%d" % (name, i), "cylinder", (0, (a + b) / 2, 0),
                                                   (0.02, (b - a) / 2, 0.02), c) for i, (a, b, c) in enumerate(layers)],
                  active=False)
    info = note(name + "Info", info_text, (0, 0.19, -0.02), active=False)
    label = note(name + "Result", after_text, (x, 0.16 if x < 0 else 0.22, -0.05), active=False)
    t["children"] += [before, after, info]
    t["components"].append(box_collider((0.03, 0.15, 0.03), (0, 0.075, 0)))
    return t, before, after, info, label


milk, milk_before, milk_after, milk_info, milk_result = spin_tube(
    "MilkTube", -0.05, MILK, [(0.004, 0.07, [0.96, 0.97, 0.99, 1]), (0.07, 0.1, [1, 0.95, 0.7, 1])], "Milk",
    "Cream on top, skimmed milk below")
mud, mud_before, mud_after, mud_info, mud_result = spin_tube(
    "MudTube", 0.05, MUD, [(0.004, 0.035, [0.35, 0.24, 0.12, 1]), (0.035, 0.1, [0.7, 0.8, 0.9, 0.6])], "Muddy water",
    "Mud at the bottom, clear water on top")
crack["children"] += [milk, mud, milk_result, mud_result]
centrifuge_labels = group("CentrifugeLabels", (0, 0, 0), [
    note("LabelCentrifuge", "Centrifuge", (-0.12, 0.24, -0.2)),
    note("LabelButton", "Start button", (0.05, 0.04, -0.2)),
    note("LabelRotor", "Rotor", (0, 0.27, -0.12))], active=False)
centrifuge = group("Centrifugation", AT, [centrifuge_body, rotor, hub, spin_button, crack, centrifuge_labels],
                   active=False)
milk_close = O("MilkCloseView", pos=(-0.06, AT[1] + 0.47, -1.1))
mud_close = O("MudCloseView", pos=(0.06, AT[1] + 0.47, -1.1))

# ================= fractional distillation =================
TOWER_H, TOWER_R = 3.0, 0.35
TRAYS = [0.35 + i * 0.38 for i in range(7)]  # layer 1 (hottest, at the foot) to layer 7
FRACTIONS = ["Bitumen", "Fuel oil", "Diesel", "Kerosene", "Petrol", "Naphtha", "Refinery gases"]
JAR_NAMES = [f if len(f) < 10 else f.replace(" ", "\n") for f in FRACTIONS]
OIL = [[0.15, 0.1, 0.05, 1], [0.3, 0.18, 0.08, 1], [0.55, 0.4, 0.1, 1], [0.8, 0.65, 0.2, 1], [0.95, 0.85, 0.35, 1],
       [0.97, 0.92, 0.6, 1], [0.8, 0.9, 1, 0.8]]
trays = [prop("Tray%d" % (i + 1), "cylinder", (0, y, 0), (2 * TOWER_R - 0.05, 0.015, 2 * TOWER_R - 0.05),
              [0.45, 0.47, 0.5, 1]) for i, y in enumerate(TRAYS)]
shell = group("TowerShell", (0, 0, 0), [
    prop("ShellBody", "cylinder", (0, TOWER_H / 2, 0), (2 * TOWER_R, TOWER_H / 2, 2 * TOWER_R), [0.7, 0.72, 0.75, 1]),
    prop("ShellCap", "sphere", (0, TOWER_H, 0), (2 * TOWER_R, 0.3, 2 * TOWER_R), [0.7, 0.72, 0.75, 1])])
tower_vapour_one, tower_vapour_two = [
    bubbles("TowerVapour" + n, [(0, y + k * 0.45, 0) for k in range(3)], size, [0.95, 0.95, 1, alpha], 0.45, 2)
    for n, y, size, alpha in (("Low", 0.3, 0.18, 0.5), ("High", 1.6, 0.14, 0.4))]
pipes, jars, columns = [], [], []
JAR_R = 0.1
for i, y in enumerate(TRAYS):
    jx = TOWER_R + 0.9
    pipes.append(apparatus.rod("Pipe%d" % (i + 1), (TOWER_R - 0.02, y + 0.05, 0), (jx - 0.1, y + 0.05, 0), 0.03, METAL))
    body = prop("Oil%dBody" % (i + 1), "cube", (0, 0, 0.05), (0.14, 0.14, 0.1), OIL[i])
    columns.append(group("Oil%d" % (i + 1), (jx, y - 0.1, 0), [body], rot=(-90, 0, 0),
                         scale=(1, 1, 0)))
    jars.append(group("Jar%d" % (i + 1), (jx, y - 0.1, 0), [
        prop("Jar%dGlass" % (i + 1), "cylinder", (0, 0.17, 0), (2 * JAR_R, 0.17, 2 * JAR_R), GLASS_WALL),
        block("Jar%dShelf" % (i + 1), (0, -0.01, 0), (0.3, 0.02, 0.3), DARK),
        # The name stands beside its jar, clear of the glass, so the fraction collecting in it shows; the
        # longest takes two lines so that the layer's view shows it whole left of the layer buttons.
        note("Jar%dName" % (i + 1), JAR_NAMES[i], (JAR_R + 0.03 + note_width(JAR_NAMES[i], 0.03) / 2, 0.17, -0.12),
             size=0.03)]))
oils = group("Oils", (0, 0, 0), columns, active=False)
tower = group("Tower", (0, 0, 0), [shell] + trays,
              comps=[box_collider((2 * TOWER_R, TOWER_H, 2 * TOWER_R), (0, TOWER_H / 2, 0))])
furnace_flame = group("FurnaceFlame", (0, 0, 0), [prop("FurnaceFlame%d" % k, "capsule", (x, 0.25, 0), (0.12, 0.2, 0.12),
                                                       [1, 0.5, 0.1, 0.85]) for k, x in enumerate((-0.2, 0, 0.2))],
                      active=False)
furnace = group("Furnace", (-1.3, 0, 0), [
    block("FurnaceBody", (0, 0.35, 0), (0.9, 0.7, 0.7), [0.62, 0.3, 0.22, 1]),
    block("FurnaceDoor", (0, 0.3, -0.36), (0.4, 0.3, 0.02), [0.2, 0.2, 0.22, 1]),
    furnace_flame], comps=[box_collider((0.9, 0.7, 0.7), (0, 0.35, 0))])
feed = apparatus.rod("FeedPipe", (-0.85, 0.25, 0), (-TOWER_R, 0.25, 0), 0.05, METAL)
switch = block("FurnaceSwitch", (-1.05, 0.3, -0.37), (0.1, 0.1, 0.04), OFF)
switch["components"] += [box_collider((1.2, 1.2, 2))]
ground = prop("Yard", "plane", (0, 0, 0), (2, 1, 2), [0.5, 0.55, 0.5, 1])
tower_labels = group("TowerLabels", (0, 0, 0), [
    note("LabelTower", "Fractionating tower", (0, TOWER_H + 0.35, -0.4), size=0.03),
    note("LabelFurnace", "Furnace", (-1.3, 0.8, -0.4), size=0.03),
    note("LabelSwitch", "Switch", (-1.05, 0.45, -0.4), size=0.03),
    note("LabelCrude", "Crude oil in", (-0.7, 0.12, -0.1), size=0.03)], active=False)
fractional = group("FractionalDistillation", TOWER_AT, [ground, furnace, feed, switch, tower, tower_vapour_one,
                                                        tower_vapour_two, oils, tower_labels] + pipes + jars,
                   active=False)

# ================= the room =================
room, _ = apparatus.classroom("ClassRoom", top=TOP, bench=(1.6, 0.8))

# ================= the screen =================
METHODS = [("SimpleDistillation", "Simple Distillation"), ("Chromatography", "Chromatography"),
           ("Centrifugation", "Centrifugation"), ("FractionalDistillationType", "Fractional Distillation")]
select_buttons = [ui.button_at(m + "Button", c, ((-405 + 270 * k, -20), (260, 56), ui.T, ui.T),
                               size=22, color=[1, 1, 1, 1], ink=ui.INK)  # dark words on white
                  for k, (m, c) in enumerate(METHODS)]
type_labels = [ui.notice(n.replace(" ", "") + "Title", n, ((0, -86), (520, 54), ui.T, ui.T), size=34,
                         text_name=n.replace(" ", "") + "TitleText", active=False)
               for _, n in METHODS]


def board(name, title, lines, extra=(), height=560, active=False):
    """The experiment's board on the left, below the app's Back corner (simple distillation's shown as
    the bench opens)."""
    kids = [ui.text_at(name + "Heading", title, ((0, -16), (480, 44), ui.T, ui.T), size=30)] + [
        ui.text_at("%sLine%d" % (name, i), line, ((20, -70 - 48 * i), (480, 46), ui.TL, ui.TL), size=22,
                   align="MiddleLeft") for i, line in enumerate(lines)]
    return ui.panel(name, kids + list(extra), where=((24, -140), (520, height), ui.TL, ui.TL), active=active)


# Simple distillation's board: the reading, the water-in button and the burner's level.
reading = ui.text_at("TemperatureReading", "22\u00b0 c", ((20, -320), (300, 50), ui.TL, ui.TL), size=34,
                     align="MiddleLeft")
acetone_structure, salt_structure = [
    ui.text_at(n + "Structure", said, ((20, -270), (480, 40), ui.TL, ui.TL), size=20, align="MiddleLeft", active=False)
    for n, said in (("Acetone", "Acetone boils at 56 \u00b0C, water at 100 \u00b0C"),
                    ("Salt", "Water boils at 100 \u00b0C; salt stays in the flask"))]
molecule_button = ui.button_at("SeeMoleculeButton", "See acetone", ((330, -320), (170, 46), ui.TL, ui.TL), size=20)
water_in = ui.button_at("WaterInButton", "Water In", ((20, -390), (200, 56), ui.TL, ui.TL), size=24,
                        locked=ui.LOCKED_GREY)


def level_slider(name, slider, caption, prefix, y):
    """A three-step slider (low, medium, high) on a board, its caption (name, words) above it and
    its steps (named from `prefix`) under it; `y` is the slider's top. Gives the holder and the
    slider."""
    s = ui.rect(ui.slider(slider, 0, 2, 0, whole=True), (20, y), (300, 28), ui.TL, ui.TL)
    words = ui.text_at(caption[0], caption[1], ((20, y + 45), (300, 36), ui.TL, ui.TL), size=22,
                       align="MiddleLeft")
    steps = [ui.text_at(prefix + step, step, ((x, y - 35), (w, 30), ui.TL, ui.TL), size=20)
             for step, x, w in (("Low", 10, 80), ("Medium", 125, 100), ("High", 270, 80))]
    return ui.group(name, [words, s] + steps, active=False), s


burner_level, burner_slider = level_slider("BurnerLevelContainer", "BurnerLevelSlider",
                                           ("BurnerLevelCaption", "Burner level"), "Burner", -500)
board_simple = board("SimpleBoard", "Simple Distillation",
                     ["1. Click a mixture's tube to pour it.", "2. Click the thermometer to set it.",
                      "3. Press Water In, then click the burner's knob.", "4. Choose the burner's level."],
                     [acetone_structure, salt_structure, reading, molecule_button, water_in, burner_level], height=580,
                     active=True)
# The finish messages slide up by 600 from below the screen's bottom edge to just above the hint line.
finish = ui.notice("FinishMessage", "Distillation finished: the distillate is in the receiver.",
                   ((0, 0), (760, 90), ui.B, ui.T), size=26, color=ui.YELLOW, active=False)
finish_holder = ui.group("FinishHolder", [finish], ((0, -300), (760, 0), ui.B, ui.B))

# Chromatography's board: the timer, the chromatogram's progress, the lowering button.
timer = ui.text_at("ChromatographyTimer", "00 : 00", ((20, -300), (220, 50), ui.TL, ui.TL), size=34,
                   align="MiddleLeft")
progress = ui.rect(O("Chromatogram", [{"type": "Image", "color": [0.3, 0.6, 0.95, 1], "imageType": "Filled",
                                       "fillMethod": "Horizontal", "fillAmount": 0}], active=False, ui=True),
                   (20, -360), (300, 24), ui.TL, ui.TL)
drag_me = ui.button_at("DragMeButton", "Lower the paper", ((20, -420), (260, 56), ui.TL, ui.TL), size=24,
                       locked=ui.LOCKED_GREY)
board_chrom = board("ChromatographyBoard", "Paper Chromatography",
                    ["1. Click the pen to dot the paper.", "2. Click the paper to hang it.",
                     "3. Drag the rod down (or press the button).", "Rf = spot's distance / solvent's"],
                    [ui.text_at("TimeCaption", "Time", ((240, -300), (100, 50), ui.TL, ui.TL), size=26), timer,
                     progress, drag_me], height=500)

FIELD_W = 110
ENTRY = [0.9, 0.93, 0.98, 1]
dist_fields, rf_fields = [], []
calc_kids = [ui.text_at("CalcHeading", "Measure on the ruler (cm)", ((0, -14), (540, 40), ui.T, ui.T), size=26)]
# The distances (the solvent's, then each spot's) and the spots' Rf values beside them: a caption and
# its field a row, (fields, names, caption's name and words, field's name, caption's x and width,
# field's x, top row).
for fields, names, caption, said, field, x, width, field_x, top in (
        (dist_fields, ["Solvent"], "Dist%sName", "%s", "Distance%s", 20, 110, 130, -64),
        (rf_fields, [], "Rf%sName", "Rf %s", "Rf%s", 280, 130, 420, -120)):
    for i, n in enumerate(names + [n for n, _, _ in SPOTS]):
        y = top - 56 * i
        fields.append(ui.field_at(field % n, ((field_x, y), (FIELD_W, 48), ui.TL, ui.TL), size=24, color=ENTRY))
        calc_kids += [ui.text_at(caption % n, said % n, ((x, y), (width, 48), ui.TL, ui.TL), size=22,
                                 align="MiddleLeft"), fields[-1]]
submit_dist, submit_rf = [
    ui.button_at("Submit" + n, "Check " + what, ((x, -300), (240, 54), ui.TL, ui.TL), size=22, locked=ui.LOCKED_GREY)
    for n, what, x in (("Distances", "distances", 20), ("Rf", "Rf values", 280))]
panels.locked(water_in, drag_me, submit_rf)
# Once checked, the right values under the buttons.
right_dist, right_rf = [
    ui.notice("Right" + n, said, ((20, y), (500, 44), ui.TL, ui.TL), size=22, color=ui.YELLOW, active=False)
    for n, said, y in (("Distances", "Solvent 9.5, Blue 1.5, Red 5.5, Yellow 9 cm", -366),
                       ("Rf", "Rf: Blue 0.16, Red 0.58, Yellow 0.95", -416))]
calculation = ui.panel("ChromatographyCalculation", calc_kids + [submit_dist, submit_rf, right_dist, right_rf],
                       active=False, where=((-210, 210), (540, 470), ui.BR, ui.BR))

# Centrifugation's board: the speed panel and the timer.
speed_panel, speed_slider = level_slider("CentrifugeSpeedPanel", "CentrifugeSpeedSlider",
                                         ("SpeedCaption", "Speed"), "Speed", -330)
spin_timer = ui.text_at("CentrifugeTimer", "00 : 00", ((20, -420), (220, 50), ui.TL, ui.TL), size=34,
                        align="MiddleLeft")
board_centrifuge = board("CentrifugationBoard", "Centrifugation",
                         ["1. Click each tube to load it.", "2. Choose a speed.", "3. Press the centrifuge's button.",
                          "4. Click a tube to see it close up."],
                         [speed_panel, ui.text_at("SpinTimeCaption", "Time", ((240, -420), (100, 50), ui.TL, ui.TL),
                                                  size=26), spin_timer], height=480)

# Fractional distillation's panels: the seven temperatures, the answers, the messages.
temp_fields, temp_rows = [], []
for i in range(7):
    y = -64 - 56 * i
    name = ui.text_at("LayerName%d" % (i + 1), "Layer %d: %s" % (i + 1, FRACTIONS[i]),
                      ((20, y), (300, 48), ui.TL, ui.TL), size=22, align="MiddleLeft")
    f = ui.field_at("LayerTemp%d" % (i + 1), ((330, y), (130, 48), ui.TL, ui.TL), size=24, color=ENTRY)
    f["components"][1]["interactable"] = True
    temp_fields.append(f)
    unit = ui.text_at("LayerUnit%d" % (i + 1), "\u00b0C", ((470, y), (40, 48), ui.TL, ui.TL),
                      size=22)
    temp_rows += [name, f, unit]
submit_temps = ui.button_at("SubmitTemperatures", "Check", ((20, -470), (200, 56), ui.TL, ui.TL), size=24,
                            locked=ui.LOCKED_GREY)
skip_temps = ui.button_at("SkipTemperatures", "Skip", ((240, -470), (200, 56), ui.TL, ui.TL), size=24,
                          color=ui.NAVY)
entry = ui.panel("TemperatureEntry", [ui.text_at("EntryHeading", "Temperature of each layer", ((0, -14), (520, 40),
                                                                                               ui.T, ui.T), size=26)]
                 + temp_rows + [submit_temps, skip_temps], where=((24, -140), (540, 540), ui.TL, ui.TL))
answers = ui.notice("CorrectTemperatures", "Layers 1 to 7: 350, 300, 260, 180, 120, 70, 20 \u00b0C",
                    ((24, -690), (540, 80), ui.TL, ui.TL), size=22, color=ui.YELLOW, active=False)
furnace_msg = ui.notice("FurnaceOnMessage", "Check or skip the temperatures first", ((0, 130), (620, 60), ui.B, ui.B),
                        size=24, color=[1, 0.85, 0.8, 0.97], active=False)
oil_msg = ui.notice("OilCollectionMessage", "The fractions are collecting in their jars", ((0, 200), (620, 60), ui.B,
                                                                                          ui.B), size=24,
                    color=ui.YELLOW, active=False)
done_msg = ui.notice("FractionalDoneMessage", "Fractional distillation finished: each fraction is in its jar.",
                     ((0, 0), (820, 90), ui.B, ui.T), size=26, color=ui.YELLOW, active=False)
done_holder = ui.group("DoneHolder", [done_msg], ((0, -300), (820, 0), ui.B, ui.B))
layer_buttons = [ui.button_at("Layer%dZoom" % (k + 1), "Layer %d" % (k + 1), ((-200, 200 + 60 * k), (140, 52), ui.BR,
                                                                              ui.BR), size=20)
                 for k in range(7)]
layer_column = ui.group("LayerZoomButtons", layer_buttons, active=True)
fractional_screen = ui.group("FractionalScreen", [entry, answers, layer_column], active=False)

# The camera column, the labels buttons, the speed and reset controls.
column, view_buttons, zoom_slider, zoom_panel = camera.view_column()
zoom_slider["components"][0].update(minValue=20, maxValue=70, value=50)
zoom_in = ui.button_at("ZoomInButton", "+", ((-100, -420), (60, 50), ui.TR, ui.TR), size=28)
zoom_out = ui.button_at("ZoomOutButton", "\u2212", ((-30, -420), (60, 50), ui.TR, ui.TR), size=28)
caption = ui.text_at("CameraViewCaption", "Front View", ((-30, -480), (160, 40), ui.TR, ui.TR), size=22)
beaker_close = ui.button_at("BeakerCloseButton", "Close View", ((-30, -540), (160, 52), ui.TR, ui.TR), size=20)
view_holder = ui.group("CameraControls", [column, zoom_in, zoom_out, caption])
show_labels = ui.button_at("ShowLabelsButton", "Show Labels", ((-30, -610), (160, 52), ui.TR, ui.TR), size=20)
hide_labels = ui.button_at("HideLabelsButton", "Hide Labels", ((-30, -610), (160, 52), ui.TR, ui.TR), size=20,
                           active=False)
labels_buttons = ui.group("LabelButtons", [show_labels, hide_labels])
hover = ui.notice("HoverMarker", "Click it", ((-30, -680), (160, 44), ui.TR, ui.TR), size=20, color=ui.YELLOW,
                  active=False)
turn_hint = ui.notice("TurnHint", "Drag on the bench to turn it; the wheel zooms", ((-30, 96), (500, 44), ui.BR,
                                                                                      ui.BR), size=20)
slower = ui.button_at("SlowerButton", "Slower", ((-470, 30), (140, 56), ui.BR, ui.BR), size=22, color=ui.NAVY)
faster = ui.button_at("FasterButton", "Faster", ((-320, 30), (140, 56), ui.BR, ui.BR), size=22, color=ui.NAVY)
speed_buttons = ui.group("SpeedButtons", [slower, faster, beaker_close], active=False)
pause = ui.button_at("PauseButton", "Pause", ((-175, 30), (130, 56), ui.BR, ui.BR), size=22, color=ui.NAVY)
reset = ui.button_at("ResetButton", "Reset", ((-30, 30), (130, 56), ui.BR, ui.BR), color=ui.RESET_RED,
                     locked=ui.LOCKED_GREY)
tour_button = ui.button_at("TourButton", "Guided Tour", ((24, 30), (200, 56), ui.BL, ui.BL), size=22)

# ---- the guided tour: its objective panel, banner, exit and one hint at a time ----
objective = ui.panel("ObjectivePanel", [
    ui.text_at("ObjectiveText", "In this tour you learn to move the camera, then run all four separations in turn.",
               ((0, 30), (760, 120), ui.C, ui.C), size=26),
    ui.button_at("ObjectiveNext", "Next", ((0, 24), (180, 56), ui.B, ui.B))], active=False,
    where=((0, 1500), (820, 260), ui.C, ui.C))
banner = ui.banner("TourBanner", "Guided tour", ((24, 100), (200, 44), ui.BL, ui.BL), size=22)
exit_tour = ui.button_at("EndTourButton", "End Tour", ((24, 30), (200, 56), ui.BL, ui.BL), size=22, active=False,
                         color=ui.RESET_RED)
tour_mode = ui.group("TourMode", [banner], active=False)
HINTS = [
    ("leftClickI", "Press Left to see the bench from the left.", None),
    ("frontClickI", "Press Front to come back to the front.", None),
    ("camZoomClickI", "Turn the mouse wheel to zoom.", ("Zoom for me", "CameraZoomInOut")),
    ("camOrbitClickI", "Drag on the bench to turn round it.", ("Turn for me", "CameraOrbitClick")),
    ("acetoneTubeClickI", "Click the acetone tube to pour it into the flask.", None),
    ("thermometerClickI", "Click the thermometer to set it in the flask.", None),
    ("waterInClickI", "Press Water In to fill the condenser.", None),
    ("burnerOnClickI", "Click the burner's knob to light it.", None),
    ("burnerSliderClickI", "Set the burner's level to High.", ("Set it", "BurnerLevelSpeedInstruction")),
    ("observeTempreturevalueI", "Watch the reading climb to the boiling point.", ("Skip", "SkipObserver")),
    ("resetExperiment", "Press Reset to end this experiment.", None),
    ("chromatographyClickI", "Now choose Chromatography.", None),
    ("penClickI", "Click the marker pen to dot the paper.", None),
    ("paperClickI", "Click the paper to hang it on the rod.", None),
    ("dragMeClickI", "Drag the rod down to lower the paper.", None),
    ("beakerZoomInI", "Press Close View to look at the jar.", None),
    ("beakerZoomOutI", "Press Back to leave the close view.", None),
    ("fastForwardClickI", "Press Faster to speed the solvent up.", ("Faster", "FastForward")),
    ("obeserChromatographyI", "Watch the colours climb with the solvent.", ("Skip", "SkipChromatographyObserver")),
    ("entersolventValueI", "Type the four distances, then check them.", None),
    ("clickDistanceButtonI", "Press Check distances.", None),
    ("enterRfValueI", "Type the three Rf values, then check them.", None),
    ("clickRfValueButtonI", "Press Check Rf values.", None),
    ("centrifugationClickI", "Now choose Centrifugation.", None),
    ("milkTEstTubeClickI", "Click the milk tube to load it.", None),
    ("mudTestTubeClickI", "Click the muddy-water tube to load it.", None),
    ("centrifugeSpeedClickI", "Set the speed to Medium.", ("Set it", "CentrifugeSpeedInstruction")),
    ("centrifugeButtonClickI", "Click the centrifuge's button to spin.", None),
    ("observeTimerI", "Watch the timer while the rotor spins.", ("Skip", "SkipCentrifugation")),
    ("milkTUbeAfterCentrifugeClickI", "Click the milk tube to see it close up.", None),
    ("mudTubeAfeterCentrifugeClickI", "Click the muddy-water tube to see it close up.", None),
    ("fractionalClickI", "Now choose Fractional Distillation.", None),
    ("towerClickI", "Click the tower to look inside.", None),
    ("furnanceClickI", "Click the furnace to look inside.", None),
    ("enterValueI", "Type each layer's temperature, then press Check.", None),
    ("pressSubmitButtonI", "Press Check.", None),
    ("furnanceButtonOnI", "Click the furnace's switch to light it.", None),
    ("zoomTowerLayerClickI", "Press Layer 7 to look at the top layer.", None),
    ("zoomOutTowerLAyerClickI", "Press Layer 7 again to come back.", None),
    ("observeFractionalI", "Watch the fractions collect.", ("Skip", "SkipFractional")),
    ("instructionDoneMessege", "Well done: the tour is over. Press End Tour.", None),
]
# The bench's scripts, the tour's among them, are on one object.
bench = O("SeparationBench")
hint_objs = {field: tourhints.hint(field, said, ((0, -150), (960, 66), ui.T, ui.T), act,
                                   (bench, ns.ns + "InstructionDataScriptSeparation"), color=HINT,
                                   inset=(200 if act else 20, 10), button_color=ui.NAVY)
             for field, said, act in HINTS}
hints = ui.group("TourHints", list(hint_objs.values()))

screen = ui.canvas("Canvas", select_buttons + type_labels + [
    board_simple, board_chrom, board_centrifuge, fractional_screen, calculation, finish_holder, done_holder, furnace_msg,
    oil_msg, view_holder, zoom_panel, labels_buttons, hover, turn_hint, speed_buttons, pause, reset, tour_button,
    tour_mode, exit_tour, objective, hints])
# Locked controls stay readable: the white selection buttons only dim, the others darken.
for b in select_buttons:
    ui.tints(b, disabled=[0.84, 0.84, 0.84, 1])
ui.legible_tints(screen)

# ================= the camera =================
# The bench is seen right of the screen's middle, clear of the board on the left; the orbit's target
# lies on the front view's line of sight, so the first drag turns from where the view stands.
PITCH, RADIUS, TARGET = 15, 1.5, (-0.1, TOP + 0.25, 0)
FRONT = ((TARGET[0], TARGET[1] + RADIUS * math.sin(math.radians(PITCH)), -RADIUS * math.cos(math.radians(PITCH))),
         (PITCH, 0, 0))
places = {"Front": FRONT, "Left": ((-1.55, TOP + 0.6, 0.0), (18, 90, 0)), "Right": ((1.45, TOP + 0.6, 0.0), (18, -90, 0)),
          "Top": ((0.05, TOP + 1.45, -0.25), (78, 0, 0))}
tx = TOWER_AT[0]
fr_places = {"Front": ((tx, 1.9, -6.2), (8, 0, 0)), "Left": ((tx - 6.2, 1.9, 0), (8, 90, 0)),
             "Right": ((tx + 6.2, 1.9, 0), (8, -90, 0)), "Top": ((tx, 8.0, -1.0), (82, 0, 0))}
cam, target, view_poses, cam_switch = camera.orbit(
    ns.ns, TARGET, places, view_buttons, view_holder, zoom_slider, zoom_buttons=(zoom_in, zoom_out),
    mouse={"minZoomV": 20, "maxZoomV": 70}, comp="CameraSwitchSeperation", fov=50)
fr_poses = {v: O("CamFractional%sPos" % v, pos=p, rot=r) for v, (p, r) in fr_places.items()}
beaker_pose = O("BeakerClosePos", pos=(0.0, TOP + 0.2, -0.42), rot=(12, 0, 0))
# A layer's view takes in its tray, its jar and the jar's name, left of the layer buttons.
layer_poses = [O("LayerPos%d" % (k + 1), pos=(tx + 1.3, y + 0.2, -2.2), rot=(5, 0, 0)) for k, y in enumerate(TRAYS)]
molecule_pose = O("AcetoneCloseViewPos", pos=(0.1, TOP + 0.15, -0.55))
sw = cam_switch["components"][-1]
sw.update(camFrontFractionalDPos=R(fr_poses["Front"]), camLeftFractionalDPos=R(fr_poses["Left"]),
          camRightFractionalPos=R(fr_poses["Right"]), camTopFractionalPos=R(fr_poses["Top"]),
          beakerClosePos=R(beaker_pose), fractionalLayerPos=[R(p) for p in layer_poses],
          beakerZoonInOutButton=R(beaker_close), zoomInOutButton=[R(b) for b in layer_buttons])
bind(beaker_close, ns.call(cam_switch, "CameraSwitchSeperation", "BeakerCloseView"))
for k, b in enumerate(layer_buttons):
    bind(b, ns.call(cam_switch, "CameraSwitchSeperation", "CameraZoom%sFractional" %
                    ("One", "Two", "Three", "Four", "Five", "Six", "Seven")[k]))
camera.zoom_by(cam, ns.ns, zoom_slider, zoom_in, zoom_out, 0)
# Over a piece of apparatus the pointer is a hand: the part takes a click.
pointer = O("MouseCursor", [ns.comp("MouseCursor", selectableCursor={"asset": "textures/HandCursor.png"})])

# ================= the bench's scripts =================
# The labels themselves are each experiment's group (labelGroups); the container only marks them
# shown.
labels_shown = O("LabelsShown", active=False)
ui_mgr = ns.comp("UIManangerSeperation",
                 seperationButtons=[R(b) for b in select_buttons], clickColor=[1, 0.8, 0.35, 1],
                 unClickColor=[1, 1, 1, 1], hideLabelsMouseOver=R(hover),
                 showHideLabelsContainer=R(labels_shown),
                 showHideButtonsContainer=R(labels_buttons), showLabelButton=R(show_labels),
                 hideLabelsButton=R(hide_labels), resetButton=R(reset, "Button"),
                 fastForward=R(faster, "Button"), backWordButton=R(slower, "Button"), pausePlayButton=R(pause),
                 labelGroups=[R(simple_labels), R(chrom_labels), R(centrifuge_labels), R(tower_labels)])
selector = ns.comp("SelectSeperationTypes", classRoomPrefab=R(room), simpleDistillationObject=R(simple),
                   chromatographyObject=R(chromatography), centrifugeObject=R(centrifuge),
                   fractionalDistillationObject=R(fractional),
                   seperationMethodsSoftBoard=[R(board_simple), R(board_chrom), R(board_centrifuge), R(fractional_screen)],
                   separationTypeLabels=[R(t) for t in type_labels], gameSpeedControlButtons=R(speed_buttons),
                   objectMouseOver=R(turn_hint), openingDistance=RADIUS)
tour = ns.comp("InstructionDataScriptSeparation", instructionButton=R(tour_button), instructionImage=R(tour_mode),
               instructionMode=R(banner), exitInstructionMode=R(exit_tour), objectivePanel=R(objective),
               objectivePanleTransform=R(objective, "RectTransform"), objectiveOutPosition=[0, 0],
               zoomSlider=R(zoom_slider, "Slider"),
               lockedAtStart=[R(view_buttons[v], "Button") for v in ("Front", "Top", "Left", "Right")]
               + [R(zoom_in, "Button"), R(zoom_out, "Button"), R(pause, "Button"), R(show_labels, "Button"),
                  R(hide_labels, "Button")],
               **{f: R(o) for f, o in hint_objs.items()})
bench["components"] += [ui_mgr, selector, tour]
bind_each(select_buttons, bench, ns.ns + "SelectSeperationTypes", [m for m, _ in METHODS])
UIM, TOUR = ns.ns + "UIManangerSeperation", ns.ns + "InstructionDataScriptSeparation"
# No way back of the lab's own: the app's Back (top left) is the one way out ("Leave Lab" beside the
# tour's button did the same).
bind_each([reset, pause, slower, faster, show_labels, hide_labels], bench, UIM,
          ["Reset", "PausePlayGame", "Slowspeed", "FastSpeed", "ShowLabels", "HideLabels"])
bind_each([tour_button, exit_tour, objective["children"][1]], bench, TOUR,
          ["InstructionClick", "ResetScene", "ObejctiveNextClick"])

knob["components"][-1].update(
    seperationFinishMessage=R(finish, "RectTransform"), waterInButton=R(water_in, "Button"),
    burnerButtonObject=R(knob), onButtonMat=[0.9, 0.2, 0.15, 1], offButtonMat=OFF, burnerFlame=R(flame),
    burnerLevelSlider=R(burner_slider, "Slider"), burnerLevelContainer=R(burner_level),
    smokePsContainer_one=R(vapour_one), smokePsContainer_two=R(vapour_two),
    waterPsContainer=R(drops),
    particleBubblePS=R(flask_bubbles), saltCollected_One=R(crystals_one), saltCollected_Two=R(crystals_two),
    condenserWaterFill=R(condenser_water))
bind(water_in, ns.call(knob, "BurnerController", "WaterInClick"))
burner_slider["components"][0]["onValueChanged"] = [ns.call(knob, "BurnerController", "BurnerFlameLevel", 0)]
thermometer["components"].append(ns.comp(
    "ThermometerController", thermometerInfo=R(thermo_info), thermometerText=R(reading),
    thermometerMercuryObejct=R(mercury), bubbleParticleSystem=R(boil_bubbles),
    placedPosition=[FLASK_X, NECK_TOP - 0.09, 0], dropTarget=R(flask_mouth)))
acetone_tube["components"].append(ns.comp(
    "AcetoneSolutionTestTube", solutionInfo=R(acetone_info), acetoneFlaskObject=R(acetone_flask),
    acetoneCollectObject=R(acetone_collect), acetoneText=R(acetone_caption), acetoneStructure=R(acetone_structure),
    acetone3dStructure=R(molecule), acetoneCloseViewPos=R(molecule_pose), testTubeMat=R(acetone_tube_liquid),
    acetoneSolutionFlask=R(acetone_flask["children"][0]), acetoneCollectMat=R(acetone_collect["children"][0]),
    pourPosition=pour_at, pourEuler=[0, 0, POUR_TILT], dropTarget=R(flask_mouth)))
salt_tube["components"].append(ns.comp(
    "SaltWaterTestTube", solutionInfo=R(salt_info), saltFlaskObject=R(salt_flask), saltCollectObject=R(salt_collect),
    saltText=R(salt_caption), saltStructure=R(salt_structure), testTubeMat=R(salt_tube_liquid),
    saltSolutionFlask=R(salt_flask["children"][0]), saltCollectMat=R(salt_collect["children"][0]),
    pourPosition=[pour_at[0], pour_at[1], pour_at[2] + 0.002], pourEuler=[0, 0, POUR_TILT],
    dropTarget=R(flask_mouth)))
bind(molecule_button, ns.call(acetone_tube, "AcetoneSolutionTestTube", "EnableAcetone3dStructure"))

chrom = O("ChromatographyScript", [ns.comp(
    "ChromatograpgyScript", dragMeButton=R(drag_me, "Button"), paperSlidingRod=R(rod), paperSlidingPos=R(rod_down),
    paperSlidingRodStartPos=R(rod_start), chromatographyImage=R(progress, "Image"), chromatographyTimerText=R(timer),
    chromatographyCalculation=R(calculation), distanceTravelled=[R(f, "InputField") for f in dist_fields],
    rfValue=[R(f, "InputField") for f in rf_fields], submitDistanceValueButton=R(submit_dist, "Button"),
    submitRfValueButton=R(submit_rf, "Button"), rightValuesDistance=R(right_dist), rightValuesRf=R(right_rf),
    solventFront=R(front), spots=[R(s) for s in spot_objs], spotTravel=[d * CM for _, _, d in SPOTS],
    frontTravel=9.5 * CM)])
bind_each([drag_me, submit_dist, submit_rf], chrom, ns.ns + "ChromatograpgyScript",
          ["AddPaperInSolution", "SubmitDistanceValue", "SubmitRfValues"])

spin_button["components"].append(ns.comp(
    "CentrifugationController", centrifugeRotatingObject=R(rotor), handleObject=R(hub), centrifugeButton=R(spin_button),
    milkTestTubeBeforeC=R(milk_before), milkTestTubeAfterC=R(milk_after), mudTestTubeBeforeC=R(mud_before),
    mudTestTubeAfterC=R(mud_after), centrifugSpeedButton=R(speed_panel),
    centrifugeSpeedSlider=R(speed_slider, "Slider"), centrifugeTimerValue=R(spin_timer), lowSpeedTime=750,
    mediumSpeedTime=500, highSpeedTime=350))
speed_slider["components"][0]["onValueChanged"] = [ns.call(spin_button, "CentrifugationController", "CentrifugeSpeed",
                                                           0)]
milk["components"].append(ns.comp("MilkTestTube", solutionInfo=R(milk_info), slot=R(rotor_slots[0]),
                                  closeViewPos=R(milk_close), afterCentrifugationLable=R(milk_result),
                                  milkTubeMat=R(milk_before)))
mud["components"].append(ns.comp("MudWaterTestTube", solutionInfo=R(mud_info), slot=R(rotor_slots[1]),
                                 closeViewPos=R(mud_close), afterCentrifugationLableMud=R(mud_result),
                                 mudTubeMat=R(mud_before)))

tower["components"].append(ns.comp(
    "FractionalDistillation", fractionTowerObject=R(tower), towerDiskObjects=[R(t) for t in trays],
    tempTexts=[R(f, "InputField") for f in temp_fields], enterImages=[R(f) for f in temp_fields],
    submitButton=R(submit_temps, "Button"), skipButton=R(skip_temps, "Button"), enterValueContianer=R(entry),
    gasesTempValue=R(answers), towerLayerZoomButton=[R(layer_buttons[6], "Button")]
    + [R(b, "Button") for b in layer_buttons[:6]], smokePSContainer_One=R(tower_vapour_one),
    smokePSContainer_Two=R(tower_vapour_two), oilsContainer=R(oils), oilCollected=[R(c) for c in columns],
    oilCollectionMessage=R(oil_msg), valueEnterColor=ENTRY))
bind_each([submit_temps, skip_temps], tower, ns.ns + "FractionalDistillation", ["SubmitTempValues", "SkipEnterValue"])
furnace["components"].append(ns.comp("Furnance", furnanceObject=R(furnace)))
switch["components"].append(ns.comp("FurnanceButtonOnOff", furnanceOnMessege=R(furnace_msg),
                                     fractionalDistillationDoneM=R(done_msg, "RectTransform"),
                                     burnerButttonObject=R(switch), furnanceFlame=R(furnace_flame)))

# ---- the guidance: the bench's steps in their order ----
STEPS = [
    ("PourMixture", "Click a mixture's test tube to pour it into the flask."),
    ("PlaceThermometer", "Click the thermometer to set it in the flask's neck."),
    ("WaterIn", "Press Water In: cold water runs through the condenser."),
    ("LightBurner", "Click the burner's knob to light it."),
    ("BurnerLevel", "Choose the burner's level."),
    ("WatchThermometer", "Watch the thermometer: the reading climbs to the boiling point."),
    ("WatchFlask", "Watch the vapour cool in the condenser and drip into the receiver."),
    ("DistillationDone", "The distillate drips into the receiver; when it stops, press Reset for the other mixture."),
    ("DrawInkDot", "Click the marker pen to put an ink dot on the paper."),
    ("PaperToStand", "Click the paper to hang it on the rod."),
    ("LowerPaper", "Drag the rod down to lower the paper into the solvent."),
    ("WatchPaper", "Watch the solvent climb up the paper."),
    ("FastForwardPaper", "Press Faster to speed it up."),
    ("WatchRuler", "The ruler beside the jar measures how far each colour went."),
    ("ChromatogramDone", "The chromatogram is done: measure the distances."),
    ("ReadBoard", "Type the distances and check them, then the Rf values."),
    ("SubmitRf", "Check your Rf values."),
    ("ChromatographyDone", "Press Reset, or choose another experiment."),
    ("LoadTube", "Click a tube to load it into the centrifuge."),
    ("BothTubesLoaded", "Load the other tube too."),
    ("ChooseSpeed", "Choose the centrifuge's speed."),
    ("StartCentrifuge", "Click the centrifuge's button to spin it."),
    ("RunOver", "Watch the rotor spin until the time is up."),
    ("ViewMilk", "Click the milk tube to see it close up."),
    ("WatchMilk", "The cream has risen to the top."),
    ("ViewMud", "Click the muddy-water tube to see it close up."),
    ("FractionalOpen", "Fractional distillation of crude oil."),
    ("FurnaceInside", "Click the furnace to look inside."),
    ("TowerInside", "Click the tower to look inside."),
    ("SubmitTemperatures", "Type each layer's temperature and press Check."),
    ("SkipTemperatures", "Or press Skip to see the temperatures."),
    ("FurnaceOn", "Click the furnace's switch to light it."),
    ("WatchTower", "Watch the vapour rise and the fractions collect."),
    ("FractionalDone", "Each fraction condenses at its own layer."),
]
# The plan right of the distillation's steps: over the middle it cut the See acetone button in two.
help_canvas = guidance.one_tab(PLAN, TITLE, STEPS, hint_rect=((0, 110), (820, 90), ui.B, ui.B),
                               plan_rect=((110, 0), (900, 420)))

scene = {"objects": [cam, target, *view_poses.values(), *fr_poses.values(), beaker_pose, *layer_poses, molecule_pose,
                     rod_start, rod_down, milk_close, mud_close, labels_shown, cam_switch, pointer,
                     camera.sun(), O("Fill Light", [{"type": "Light", "lightType": "Directional", "intensity": 0.4}],
                                     rot=(30, 150, 0)),
                     room, simple, chromatography, centrifuge, fractional, bench, chrom, screen, help_canvas,
                     screens.event_system()]}
write_json(out_path(__file__, "Seperation.json"), scene)
