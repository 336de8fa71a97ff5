#!/usr/bin/env python3
"""Writes funWithMagnets.json, the magnet lab: a bench table under one camera, three main tabs
(Concept, PlayGround, Advanced) with their rows of sub-tabs, and the activities, each a panel object
named as the reset knows it ("WhatIsMagnet", "PolesOfMagnet", ...) holding its apparatus, shown one
at a time. The guidance lists the lab's steps in its order; the tour's cards ride on the same
actions. Laid out against 1920 x 1080. This file holds only the bench's data.
"""
import math
from scenes import apparatus, camera, guidance, magnets, out_path, screens, tour, ui, write_json
from scenes.core import O, R, bind, component, set_active
from scenes.namespace import Namespace
from scenes.presses import press

NS = "funWithMagnets."
TITLE = "Fun with Magnets"
PLAN = ("Fun with Magnets: choose Concept, PlayGround or Advanced, then an activity under it. Find out what a "
        "magnet attracts, where its poles are, how magnets attract and repel, how to find directions with one, "
        "and how magnets are made and destroyed.")
C, TL, TR, BR, T, B = ui.C, ui.TL, ui.TR, ui.BR, ui.T, ui.B
TAB = [0.16, 0.36, 0.72, 1]

# The guidance, in the lab's order: each step the name the code reports and its hint.
STEPS = [
    ("ConceptTab", "Press Concept to begin with what a magnet is."),
    ("WhatIsMagnetTab", "Press What is a magnet."),
    ("LookAtTable", "A bowl of pins, a bar magnet and a sheet of paper lie on the table. Press Start."),
    ("ClickPot", "Click the bowl to tip its pins onto the table."),
    ("ClickBarMagnet", "Click the bar magnet: watch what it does with the pins."),
    ("ClickPaper", "Click the paper: does the magnet pick up paper?"),
    ("TouchStand", "The magnet is on the stand. Drag the clamp down towards the pin."),
    ("LowerStand", "Lower it until the pin jumps to the magnet, then lift it away."),
    ("DipMagnet", "Click the bar magnet to dip it into the pins."),
    ("Activity1Tab", "Press Activity 1 to try two magnets."),
    ("GrabLeftMagnet", "Drag the left magnet towards the right one."),
    ("ResetActivity1", "Press Reset to put the magnets back."),
    ("ReverseMagnet", "Press Turn left magnet to turn it end for end."),
    ("GrabLeftMagnetAgain", "Drag the left magnet towards the right one again."),
    ("Activity2Tab", "Activity 2: a magnet cut in two."),
    ("ClickCutter", "Click the cutter."),
    ("GrabCutMagnet", "Drag the cut piece."),
    ("ResetActivity2", "Press Reset."),
    ("CutAgain", "Click the cutter again."),
    ("ReverseCutMagnet", "Turn the cut piece."),
    ("GrabCutMagnetAgain", "Drag the cut piece again."),
    ("PlayGroundTab", "Press Finding the poles or Direction of sunrise."),
    ("FloatingMagnet", "Click the floating magnet."),
    ("LiftPolesMagnet", "Click the magnet."),
    ("PlacePolesMagnet", "Click the magnet again."),
    ("AnswerPole", "Answer the question."),
    ("ResetFindPoles", "Press Reset."),
    ("TopView", "Under Direction of sunrise, click the hanging magnet to let it swing."),
    ("SwingMagnet", "Click the hanging magnet to let it swing."),
    ("SwingMagnetAgain", "It swings and stops. Click it once more."),
    ("FrontView", "It always comes to rest north-south. When it rests, turn the compass."),
    ("TurnCompass", "Turn the compass with its buttons (or drag it) until its red pointer shows where the Sun rises."),
    ("SetCompass", "Press Set to check the direction."),
    ("AdvancedTab", "Press Magnetisation or Demagnetisation."),
    ("MagnetisationTab", "Press By rubbing or By electricity."),
    ("ByRubbingTab", "Under Advanced, press Magnetisation, then By rubbing."),
    ("ClickRubbingMagnet", "Click the bar magnet to lay it on the iron bar."),
    ("Stroke1", "Drag the slider to its end to stroke the magnet along the bar."),
    ("Repeat1", "Press Repeat to lift the magnet back to the start."),
    ("Stroke2", "Stroke again: drag the slider to its end."),
    ("Repeat2", "Press Repeat once more."),
    ("Stroke3", "A third stroke: drag the slider to its end."),
    ("ByElectricityTab", "Press By electricity."),
    ("SwitchOn", "Click the switch to let the current flow through the coil."),
    ("SwitchOff", "The current makes the bar a magnet: watch the clock until the pins jump to it, then click the "
                  "switch to turn the current off."),
    ("DemagnetisationTab", "Press By heating, By beating or By electricity."),
    ("ByHeatingTab", "Under Advanced, press Demagnetisation, then By heating."),
    ("HeatPickPins", "Click the magnet to pick up the pins."),
    ("HeatToCandle", "Click the magnet to hold it over the candle. Watch the clock."),
    ("HeatToWater", "The pins fell off. Click the magnet to cool it in the water."),
    ("HeatWaterToPins", "Click the magnet to bring it back to the pins."),
    ("HeatRub", "It lifts none. Click it to rub it with another magnet."),
    ("HeatRubbedToPins", "Click it to bring the rubbed magnet to the pins."),
    ("ByBeatingTab", "Press By beating."),
    ("BeatPickPins", "Click the magnet to pick up the pins."),
    ("BeatToMachine", "Click the magnet to carry it to the hammer machine."),
    ("MachineOn", "Click the machine's switch to start the hammer."),
    ("BeatenToPins", "Click the beaten magnet to bring it back to the pins."),
    ("ACTab", "Press By electricity under Demagnetisation."),
    ("ACOn", "Click the AC regulator to switch the alternating current on."),
    ("ACOff", "Click the regulator again to switch the current off."),
]


marker = magnets.marker
ns = Namespace(NS)
comp, on = ns.add, ns.call  # comp(o, "Kind", ...): a component of the lab's class on `o`


def refs(objects):
    return [R(o) for o in objects]


def inference(name, said):
    """An activity's inference: white words on navy at the foot of the screen, hidden until its result."""
    return ui.notice(name, said, ((0, 24), (1100, 92), B, B), size=26, color=ui.NAVY[:3] + [1], ink=ui.WHITE,
                     active=False)


def pop_up(name, said, y=130):
    """A pop-up over the inference: what to do next, hidden until then."""
    return ui.notice(name, said, ((0, y), (760, 64), B, B), size=24, color=ui.YELLOW, active=False)


def hand_hint(name, said, y=-210, x=0):
    """The hint that points the student at the part to use, over the bench, hidden until its step:
    under the second row of tabs, or at `UNDER_THIRD_ROW` in the activities with a third row (lower
    still, it would cover the playground's hanging magnet and compass); `x` from the middle."""
    return ui.notice(name, said, ((x, y), (700, 58), T, T), size=24, color=ui.YELLOW, active=False)


UNDER_THIRD_ROW = -236  # the third row of tabs ends 222 below the top


# ---------------- the screen: main tabs, rows of sub-tabs, reset, tour ----------------

def tab_row(y, tabs, name=None):
    """Tabs side by side from the top row's left (right of the app's Back), 15 apart, each (name,
    caption, width); with `name`, also the hidden row that holds them."""
    buttons, x = [], 320
    for tab, caption, width in tabs:
        buttons.append(ui.button_at(tab, caption, ((x, y), (width, 58), TL, TL), color=TAB, size=24,
                                    locked=ui.DISABLED))
        x += width + 15
    return (buttons, ui.group(name, buttons, active=False)) if name else buttons


concept_tab, playground_tab, advanced_tab = tab_row(-20, [
    ("ConceptTab", "Concept", 220), ("PlayGroundTab", "PlayGround", 220), ("AdvancedTab", "Advanced", 220)])
(what_tab, poles_tab, ar_tab), concept_row = tab_row(-92, [
    ("WhatIsMagnetTab", "What is a magnet", 270), ("PolesOfMagnetTab", "Poles of a magnet", 270),
    ("AttractionRepulsionTab", "Attraction & repulsion", 300)], "ConceptSubTabs")
(find_poles_tab, direction_tab), playground_row = tab_row(-92, [
    ("FindPolesTab", "Finding the poles", 280), ("FindingDirectionTab", "Direction of sunrise", 300)],
    "PlayGroundSubTabs")
(magnetisation_tab, demagnetisation_tab), advanced_row = tab_row(-92, [
    ("MagnetisationTab", "Magnetisation", 260), ("DemagnetisationTab", "Demagnetisation", 260)], "AdvanceSubTabs")
(activity1_tab, activity2_tab), ar_row = tab_row(-164, [
    ("Activity1Tab", "Activity 1: two magnets", 320), ("Activity2Tab", "Activity 2: a cut magnet", 320)],
    "AttractionRepulsionSubTabs")
(rubbing_tab, electricity_tab), magnetisation_row = tab_row(-164, [
    ("ByRubbingTab", "By rubbing", 240), ("ByElectricityTab", "By electricity", 240)], "MagnetisationSubTabs")
(heating_tab, beating_tab, ac_tab), demagnetisation_row = tab_row(-164, [
    ("ByHeatingTab", "By heating", 240), ("ByBeatingTab", "By beating", 240), ("ByACTab", "By electricity", 240)],
    "DemagnetisationSubTabs")

reset_button = ui.button_at("ResetButton", "Reset", ((-24, 24), (170, 60), BR, BR), color=ui.RESET_RED,
                            locked=ui.DISABLED)
tour_button = ui.button_at("GuidedTourButton", "Guided tour", ((-24, 96), (170, 60), BR, BR))
exit_tour = ui.button_at("ExitTourButton", "Exit tour", ((-24, 96), (170, 60), BR, BR), color=ui.RESET_RED,
                         active=False)
clock_text = ui.text_at("ClockText", "00:00", ((0, 0), (200, 70), C, C), 44, ui.WHITE)
clock = ui.panel("LabClock", [clock_text], ui.NAVY[:3] + [1], False, ((-24, -300), (220, 80), TR, TR))

# ---------------- the activities ----------------

table = apparatus.table("Table", top=0.0, size=(1.6, 0.06, 0.9))
table["transform"]["position"] = [0, -0.03, 0.1]

# What is a magnet: the bowl of pins, the bar magnet, the paper; the stand with its clamp and pin.
wim_pins = magnets.pins("BowlPin", [(-0.22 + 0.01 * (i % 3), 0.02 + 0.004 * i, 0.05 + 0.008 * (i % 2))
                                    for i in range(5)])
spill = [marker("SpillPos%d" % i, (-0.12 + 0.012 * i, 0.003, 0.04 + 0.01 * (i % 3)), (0, 30 * i, 0))
         for i in range(5)]
bowl = magnets.bowl("Bowl", (-0.22, 0, 0.05), comps=[apparatus.box_collider((0.1, 0.04, 0.1), (0, 0.02, 0))])
# Its letters would lie edge-on to the camera once it hangs under the stand's clamp: its colours say
# which end is which (the poles are the next activity's).
wim_magnet = magnets.bar_magnet("WhatBarMagnet", pos=(-0.02, 0.0125, -0.06), letters=False)
magnets.magnet_collider(wim_magnet, active=False)
# The pins cling to its end faces, sticking out along it: lifted they hang off its ends, and back on the
# table they lie at its ends in sight (hung under it, they went into the table with it).
cling = [marker("ClingPos%d" % i, ((-1 if i % 2 else 1) * (0.096 + 0.004 * (i // 2)), -0.008 + 0.004 * (i // 2),
                                   0.007 * (i - 2)), (0, (-90 if i % 2 else 90) + 20 * (i - 2), 0)) for i in range(5)]
wim_magnet["children"] += cling
sheet = magnets.paper("Paper", (0.06, 0, 0.06), comps=[apparatus.box_collider((0.14, 0.01, 0.1), (0, 0.003, 0),
                                                                                active=False)])
paper_spot = marker("PaperSpot", (0.06, 0.03, 0.06))
# The stand's rod rises from its base's left end and the clamp reaches over the base, the pin lying on
# the base under the magnet's end; the raised magnet stays left of the side hint.
stand_x = 0.24
stand_base = magnets.stand("Stand", (stand_x - 0.02, 0, 0.08), height=0.45, reach=0.07)
on_stand = marker("OnStand", (0, -0.03, 0))
clamp = apparatus.group("StandClamp", (0, 0, 0), [
    apparatus.prop("ClampArm", "cube", (-0.045, 0, 0), (0.1, 0.014, 0.02), apparatus.METAL),
    apparatus.prop("ClampJaw", "cube", (0, -0.012, 0), (0.03, 0.018, 0.03), apparatus.DARK), on_stand],
    comps=[apparatus.box_collider((0.2, 0.08, 0.06), (-0.02, -0.03, 0))])
slide = apparatus.group("StandSlide", (stand_x, 0.34, 0.08), [clamp])
# The pin lies on its own spot under the stand's clamp: the stand takes it over keeping its local
# place, so its spot and the clamp share one origin and the pin hangs right under the magnet's end.
stand_pin = magnets.pin("StandPin", (0.04, 0.003, 0), 90)
pin_home = apparatus.group("PinHome", (stand_x, 0.016, 0.08), [stand_pin])
wim_inference = inference("WhatIsMagnetInference",
                          "A magnet attracts things made of iron, like pins, but not paper. "
                          "The pin jumps to the magnet even before they touch.")
start_button = ui.button_at("StartWhatIsMagnet", "Start", ((0, 130), (200, 60), B, B))
what_is_magnet = O("WhatIsMagnet", [], [bowl, wim_magnet, sheet, paper_spot, stand_base, slide, pin_home] + wim_pins +
                   spill, active=False)
objects3 = [wim_magnet, sheet, bowl]
for o in objects3:
    comp(o, "AnimationController", gameObjects=refs(objects3), onStand=R(on_stand),
         stand=R(clamp, NS + "DragStand"), pins=refs(wim_pins), spillPos=refs(spill), clingPos=refs(cling),
         paperSpot=R(paper_spot))
comp(clamp, "DragStand", maxUpPos=0.34, maxDownPos=0.12, offsetY=-0.06, pin=R(stand_pin),
     whatIsMagnet=R(pin_home), inference=R(wim_inference))

# Poles of a magnet: the magnet on its block, the heap of pins it dips into.
poles_block = apparatus.block("PolesBlock", (-0.2, 0.05, 0), (0.12, 0.1, 0.08), apparatus.WOOD)
poles_block["components"].append(apparatus.box_collider((1, 1, 1), active=False))
poles_magnet = magnets.magnet_collider(magnets.bar_magnet("PolesBarMagnet", pos=(-0.2, 0.1125, 0), plates=True))
n_pos = [marker("NorthPinPos%d" % i, (0.075, -0.028 - 0.004 * (i % 2), -0.01 + 0.005 * i), (-90, 20 * i, 0))
         for i in range(5)]
s_pos = [marker("SouthPinPos%d" % i, (-0.075, -0.028 - 0.004 * (i % 2), -0.012 + 0.005 * i), (-90, 15 * i, 0))
         for i in range(6)]
poles_magnet["children"] += n_pos + s_pos
heap_at = (0.08, 0, 0)
heap = [(heap_at[0] + 0.012 * ((i * 7) % 9 - 4), 0.003 + 0.002 * (i % 3), 0.01 * ((i * 5) % 7 - 3)) for i in range(14)]
heap_pins = magnets.pins("HeapPin", heap)
n_pins, s_pins, loose = heap_pins[:5], heap_pins[5:11], heap_pins[11:]
heap_spot = marker("HeapSpot", (heap_at[0], 0.03, 0))
poles_inference = inference("PolesInference", "Most pins cling to the two ends of the magnet, few to its middle: "
                                              "a magnet's attraction is strongest at its poles, north and south.")
poles_reset = pop_up("PolesResetPopUp", "Press Reset to do it again.")
poles_hand = hand_hint("PolesHand", "Click the bar magnet.")
poles = O("PolesOfMagnet", [], [poles_block, poles_magnet, heap_spot] + heap_pins, active=False)
comp(poles_magnet, "BarMagnetController", s_Pins=refs(s_pins), n_Pins=refs(n_pins), n_Pos=refs(n_pos),
     s_Pos=refs(s_pos), inference=R(poles_inference), resetPopUp=R(poles_reset), hand=R(poles_hand),
     heap=R(heap_spot))

# Attraction and repulsion, activity 1: two magnets on a line, drawn 8 units long under a parent
# scaled down so that the snapping offsets of the code (8 and 8.2 of a magnet's units) meet end to end.
UNIT = 50  # 0.16 x 50 = 8 units
left = magnets.bar_magnet("LeftMagnet", pos=(-1.0, 0, 0), unit=UNIT, plates=True)
right = magnets.bar_magnet("RightMagnet", pos=(0.6, 0, 0), unit=UNIT, plates=True)
left["tag"], right["tag"] = "North", "South"
# Each half carries its pole for the lab's force world: the two halves of one bar share a parent and
# ignore each other; the bars' facing ends pull or push as their tags say.
for m in (left, right):
    m["transform"]["scale"] = [0.1, 0.1, 0.1]
    magnets.magnet_collider(m, unit=UNIT)
    for half in m["children"][:2]:
        comp(half, "Magnet", MagnetForce=10, MagneticPole="North" if half["name"].endswith("North") else "South")
magnet_pair = apparatus.group("Magnets", (0.05, 0.0125, 0), [left, right], scale=(0.2, 0.2, 0.2))
turn_left = ui.button_at("TurnLeftMagnet", "Turn left magnet", ((-300, 140), (280, 60), B, B), locked=ui.DISABLED)
turn_right = ui.button_at("TurnRightMagnet", "Turn right magnet", ((300, 140), (280, 60), B, B), locked=ui.DISABLED)
a1_inference = inference("Activity1Inference", "Unlike poles (north and south) attract each other; "
                                               "like poles (north and north, south and south) repel.")
ar_reset = pop_up("AttractionResetPopUp", "Press Reset, turn a magnet and try again.", y=210)
a1_hand = hand_hint("Activity1Hand", "Drag a magnet towards the other.", y=UNDER_THIRD_ROW)
activity1 = O("Activity1_AR", [], [magnet_pair], active=False)
comp(left, "AttractionRepulsion", rotateButton=R(turn_left, "Button"))
comp(right, "AttractionRepulsion", rotateButton=R(turn_right, "Button"))
comp(right, "DragMagnetAR", barMagnet1=R(left), barMagnet2=R(right), magnets=R(magnet_pair),
     resetExperimentPopUp=R(ar_reset), activity1Hand=R(a1_hand), inference=R(a1_inference))
comp(left, "DragMagnet2AR", otherMagnet=R(right))

# Activity 2: one bar magnet made of two pieces end to end, drawn 12 of their own units long under a
# parent scaled down (12 is the offset at which the code snaps them); the cutter stands over the joint.
UNIT2 = 75  # 0.16 x 75 = 12 units
cut_piece = magnets.bar_magnet("CutNorthPiece", north_right=False, pos=(-0.6, 0, 0), unit=UNIT2, letters=False)
south_piece = magnets.bar_magnet("CutSouthPiece", north_right=False, pos=(0.6, 0, 0), unit=UNIT2, letters=False)
T2, END2 = 0.025 * UNIT2, 0.16 * UNIT2 / 4


def pole_letter(name, letter, shown):
    """A pole's letter in dark ink on its pale plate on a piece's top face (N at its left end, S at its
    right), as on the lab's other magnets."""
    x = -END2 if letter == "N" else END2
    return magnets.pole_letter(name, letter, (x, T2 / 2, 0), T2, UNIT2, plate=True, active=shown)


whole_north, piece_north, piece_south, whole_south, other_north, other_south = (
    pole_letter(*row) for row in (("MagnetNorthText", "N", True), ("NorthTextBarMagnet", "N", False),
                                  ("SouthTextBarMagnet", "S", False), ("MagnetSouthText", "S", True),
                                  ("NorthTextBarMagnet1", "N", False), ("SouthTextBarMagnet1", "S", False)))
cut_piece["children"] += [whole_north, piece_north, piece_south]
south_piece["children"] += [whole_south, other_north, other_south]
for m in (cut_piece, south_piece):
    m["transform"]["scale"] = [0.1, 0.1, 0.1]
    magnets.magnet_collider(m, unit=UNIT2)
cut_piece["tag"], south_piece["tag"] = "North", "South"
cut_pair = apparatus.group("CutMagnets", (0.05, 0.0125, 0), [cut_piece, south_piece],
                           scale=(0.1, 0.1, 0.1))
cutter = apparatus.group("Cutter", (0.05, 0.062, 0), [
    apparatus.prop("CutterBlade", "cube", (0, 0, 0), (0.002, 0.03, 0.045), apparatus.METAL),
    apparatus.prop("CutterHandle", "cube", (0, 0.021, 0), (0.012, 0.014, 0.06), [0.6, 0.12, 0.1, 1])])
cutter["components"].append(apparatus.box_collider((0.03, 0.05, 0.07), (0, 0.01, 0)))
turn_cut = ui.button_at("TurnCutPiece", "Turn cut piece", ((-300, 140), (280, 60), B, B), active=False)
a2_inference = inference("Activity2Inference", "Each piece of a cut magnet is a magnet with a north and a south "
                                               "pole: unlike poles attract, like poles repel.")
cutter_hand = hand_hint("CutterHand", "Click the cutter to cut the magnet in two.", y=UNDER_THIRD_ROW)
a2_hand = hand_hint("Activity2Hand", "Drag the cut piece towards the other piece.", y=UNDER_THIRD_ROW)
a2_reset = pop_up("CutPieceResetPopUp", "Press Reset, turn the cut piece and try again.", y=210)
activity2 = O("Activity2_AR", [], [cut_pair, cutter], active=False)
comp(cut_piece, "AttractionRepulsion", rotateButton=R(turn_cut, "Button"))
comp(cut_piece, "BarMagnetNorthController", rotataButtonN=R(turn_cut), barMagnet1=R(south_piece),
     NorthTextBarMagnet1=R(other_north), SouthTextBarMagnet1=R(other_south), NorthTextBarMagnet=R(piece_north),
     SouthTextBarMagnet=R(piece_south), magnetParent=R(cut_pair), inference=R(a2_inference),
     resetPopUp=R(a2_reset))
comp(cutter, "CutterController", magnetSouth=R(south_piece), magnetSouthText=R(whole_south),
     magnetNorthText=R(whole_north))
attraction = O("Attraction&Repulsion", [], [activity1, activity2], active=False)

# Finding the poles: a magnet on a cork floating in a dish of water turns north-south (its N to the far
# side, north); the unmarked magnet, its ends lettered A and B, is hung on a holder's pin, turns, and
# comes to rest the same way with A to the north.
# A shallow white dish of water (opaque, so that nothing see-through is drawn over the magnet's letters).
DISH, POND = [0.93, 0.93, 0.9, 1], [0.5, 0.72, 0.95, 1]
dish = apparatus.group("WaterDish", (0, 0, 0), [
    apparatus.prop("DishFloor", "cube", (0, 0.004, 0), (0.24, 0.008, 0.24), DISH),
    *[apparatus.prop("DishWall" + side, "cube", at, size, DISH) for side, at, size in (
        ("Front", (0, 0.0175, -0.115), (0.24, 0.035, 0.01)), ("Back", (0, 0.0175, 0.115), (0.24, 0.035, 0.01)),
        ("Left", (-0.115, 0.0175, 0), (0.01, 0.035, 0.24)), ("Right", (0.115, 0.0175, 0), (0.01, 0.035, 0.24)))],
    apparatus.prop("DishWater", "cube", (0, 0.015, 0), (0.22, 0.018, 0.22), POND)])
cork = apparatus.prop("Cork", "cylinder", (0, 0.027, 0), (0.07, 0.005, 0.07), [0.8, 0.62, 0.42, 1])
# Its halves' colours say its poles (red north, as on every magnet of the lab): letters on so small a
# magnet read too faintly over the water.
float_bar = magnets.bar_magnet("FloatBar", length=0.12, pos=(0, 0.045, 0), letters=False)
floating = apparatus.group("FloatingMagnet", (0, 0, 0), [cork, float_bar], rot=(0, 30, 0))
floating["components"].append(apparatus.box_collider((0.12, 0.04, 0.08), (0, 0.045, 0)))
float_dish = apparatus.group("FloatDish", (-0.08, 0, 0.12), [dish, floating])
holder_base = apparatus.block("HolderBase", (0.22, 0.006, 0.14), (0.1, 0.012, 0.1), apparatus.WOOD)
holder_rod = apparatus.prop("HolderRod", "cylinder", (0.22, 0.1, 0.14), (0.008, 0.09, 0.008), apparatus.METAL)
holder_spot = marker("HolderSpot", (0, 0.05, 0))
holder = apparatus.group("PolesHolder", (0.22, 0.19, 0.14), [
    apparatus.prop("HolderCap", "cube", (0, 0.005, 0), (0.03, 0.01, 0.03), apparatus.DARK), holder_spot])
UNMARKED = [0.78, 0.79, 0.82, 1]  # light steel, so its dark letters read
poles_body = apparatus.block("PolesMagnetBody", (0, 0, 0), (0.16, 0.025, 0.025), UNMARKED)
end_letters = [magnets.text3d("PolesMagnetEnd" + c, c, (x, 0.0135, 0), size=0.0125, color=magnets.INK, font=40,
                              rot=(90, 0, 0)) for c, x in (("A", 0.06), ("B", -0.06))]
unmarked = apparatus.group("PolesMagnet", (0.22, 0.0125, -0.12), [poles_body] + end_letters)
magnets.magnet_collider(unmarked)
float_hand = hand_hint("FloatHand", "Click the magnet floating on the cork.")
# Left of the middle: it stays up while the magnet hangs on the holder's pin, whose top it covered.
poles_magnet_hand = hand_hint("PolesMagnetHand", "Click the unmarked magnet.", x=-260)
pole_words = ui.notice("PolesQuestionText", "The floating magnet's red north end points north. The unmarked magnet, "
                                            "hung free to turn, came to rest the same way. Which end is its north pole?",
                       ((40, -250), (560, 170), TL, TL), size=24, color=ui.YELLOW)
pole_a = ui.button_at("PoleA", "Pole A", ((40, -440), (260, 64), TL, TL))
pole_b = ui.button_at("PoleB", "Pole B", ((340, -440), (260, 64), TL, TL))
pole_question = ui.group("PolesQuestion", [pole_words, pole_a, pole_b], active=False)
poles_right = inference("PolesCorrect", "Right! Pole A points north, like the floating magnet's red end: it is the "
                                        "magnet's north pole, and B its south pole.")
poles_wrong = inference("PolesWrong", "Not quite: pole A points north, like the floating magnet's red end, so A is the "
                                      "north pole and B the south pole.")
find_poles_content = O("FindPolesContent", [], [float_dish, holder_base, holder_rod, holder, unmarked])
find_poles = O("FindThePolesOfMagnet", [], [find_poles_content], active=False)
comp(floating, "FloatController", hand=R(float_hand), polesMagnet=R(unmarked), restYaw=-90)
comp(unmarked, "PolesMagnetController", parent=R(holder, NS + "ParentPolesController"),
     handImage=R(poles_magnet_hand), holderSpot=R(holder_spot))
comp(holder, "ParentPolesController", question=R(pole_question), polesMagnet=R(unmarked, NS + "PolesMagnetController"),
     restYaw=-90)

# Finding the direction of sunrise: a magnet hanging from a thread on a stand, a compass.
# Low enough that the stand's arm and the thread's top are in sight under the tabs, and the magnet
# under the hint, rather than behind them at the screen's top.
hang_stand = magnets.stand("HangStand", (-0.02, 0, 0.12), height=0.32, reach=0.0)
hang_arm = apparatus.prop("HangArm", "cube", (-0.1, 0.31, 0.12), (0.2, 0.012, 0.012), apparatus.METAL)
thread = apparatus.prop("Thread", "cylinder", (-0.16, 0.23, 0.12), (0.002, 0.08, 0.002), [0.95, 0.95, 0.9, 1])
hanging = magnets.magnet_collider(magnets.bar_magnet("HangingMagnet", pos=(-0.16, 0.14, 0.12), plates=True))
# The card's letters beyond the needle's ends, so that the needle at rest leaves its S readable.
# Wider than the library's, its letters big enough to read at the bench view (they were 8 px high at
# 1366 x 768 on a 6 cm compass).
compass = magnets.compass("Compass", (0.16, 0, -0.08), radius=0.08, letters_at=0.62, needle=0.45, letter_size=0.12)
# The card lies still, its N to the north the magnet found, and the student turns the red pointer over
# it to east: turned with the pointer, the card read N wherever the pointer was set.
dial_parts = {"CompassCard", "CompassN", "CompassE", "CompassS", "CompassW"}
compass_dial = apparatus.group("CompassDial", (0.16, 0, -0.08),
                               [k for k in compass["children"] if k["name"] in dial_parts])
compass["children"] = [k for k in compass["children"] if k["name"] not in dial_parts]
question = ui.notice("DirectionQuestion", "The magnet rests north-south, its N end to the north. Turn the compass "
                                          "until its red pointer shows where the Sun rises (east), then press Set.",
                     ((40, -250), (560, 170), TL, TL), size=24, color=ui.YELLOW, active=False)
clockwise = ui.button_at("CompassClockwise", "Turn clockwise", ((-300, 0), (260, 60), C, C))
anticlockwise = ui.button_at("CompassAntiClockwise", "Turn anticlockwise", ((0, 0), (290, 60), C, C))
set_button = ui.button_at("CompassSet", "Set", ((250, 0), (160, 60), C, C))
rotate_bg = ui.panel("CompassButtons", [clockwise, anticlockwise, set_button], [1, 1, 1, 0.6], False,
                     ((0, 140), (920, 84), B, B))
right_answer = inference("DirectionCorrect", "Right! The Sun rises in the east: to the right of north, as the "
                                             "magnet and the compass show.")
wrong_answer = inference("DirectionWrong", "Not quite: the compass now shows east, where the Sun rises.")
compass_sprite = apparatus.prop("EastArrow", "cube", (0.26, 0.005, -0.08), (0.06, 0.004, 0.01),
                                [1, 0.75, 0.1, 1], active=False)
# At the left, where the question comes later: in the middle it lay across the stand's rod and thread.
direction_hand = ui.notice("DirectionHand", "Click the hanging magnet to let it swing.", ((-620, -210), (640, 58), T, T),
                           size=24, color=ui.YELLOW, active=False)
direction_content = O("DirectionContent", [], [hang_stand, hang_arm, thread, hanging, compass, compass_dial,
                                               compass_sprite])
direction = O("FindingDirectionOfSunrise", [], [direction_content], active=False)
comp(compass, "RotateCompass", _sensitivity=1)
comp(hanging, "FindingDirection", hand=R(direction_hand), questionGameObject=R(question),
     correctAnswer=R(right_answer), wrongAnswer=R(wrong_answer), compass=R(compass),
     compassSpriteObject=R(compass_sprite), rotateBG=R(rotate_bg), restYaw=-90)

# Magnetisation by rubbing: the iron bar on its blocks, the magnet stroked along it, the pins under it.
iron_bar = apparatus.group("IronBar", (0, 0, 0.04), [
    apparatus.prop("IronBarBody", "cube", (0, 0.065, 0), (0.3, 0.018, 0.024), magnets.IRON),
    apparatus.prop("IronBarBlockL", "cube", (-0.13, 0.028, 0), (0.03, 0.056, 0.04), apparatus.WOOD),
    apparatus.prop("IronBarBlockR", "cube", (0.13, 0.028, 0), (0.03, 0.056, 0.04), apparatus.WOOD)])
rub_magnet = magnets.magnet_collider(magnets.bar_magnet("RubbingMagnet", pos=(-0.24, 0.0125, -0.1), plates=True))
# The stroke's two poses: the magnet tilted 25 degrees, its lower (south) end's edge on the bar's top, 1 cm in
# from the bar's left end, then from its right end. The tilt lifts the lower edge 0.08 sin 25 + 0.0125 cos 25
# below the magnet's middle, and 0.08 cos 25 - 0.0125 sin 25 to its left.
TILT = math.radians(25)
BAR_TOP = 0.065 + 0.009
RUB_DROP = 0.08 * math.sin(TILT) + 0.0125 * math.cos(TILT)
RUB_REACH = 0.08 * math.cos(TILT) - 0.0125 * math.sin(TILT)
rub_start = marker("StrokeStart", (-0.14 + RUB_REACH, BAR_TOP + RUB_DROP, 0.04), (0, 0, 25))
rub_end = marker("StrokeEnd", (0.14 + RUB_REACH, BAR_TOP + RUB_DROP, 0.04), (0, 0, 25))
rub_pins = magnets.pins("RubPin", [(-0.09 + 0.025 * i, 0.003, -0.04 + 0.006 * (i % 2)) for i in range(8)])
rub_places = [marker("BarPinPos%d" % i, (-0.1 + 0.028 * i, 0.038, 0.04), (-90, 0, 0)) for i in range(8)]
rub_slider = ui.rect(ui.slider("StrokeSlider", 0, 1, 0, calls=[]), (0, 150), (600, 36), B, B)
rub_slider_box = ui.notice("StrokeSliderBox", "Drag to the end to stroke", ((0, 200), (600, 44), B, B), size=22,
                           color=ui.YELLOW, active=True)
stroke_group = ui.group("StrokeControls", [rub_slider_box, rub_slider], active=False)
repeat = ui.button_at("RepeatButton", "Repeat", ((0, 150), (200, 60), B, B), active=False)
messages = [inference("RubMessage%d" % (i + 1), t) for i, t in enumerate([
    "One stroke: the bar is not yet strong enough to lift a pin.",
    "Two strokes: the bar has become a weak magnet and lifts four pins.",
    "Three strokes, all in one direction: the bar is a stronger magnet and lifts all the pins."])]
rub_reset = pop_up("RubbingResetPopUp", "Press Reset to magnetise a new bar.", y=210)
rub_info = ui.notice("RubbingInfo", "Stroke the bar from one end to the other, always in the same direction, "
                                    "lifting the magnet between strokes.", ((0, -210), (1000, 70), T, T), size=22,
                     color=ui.PANEL, active=False)
by_rubbing = O("ByRubbing", [], [iron_bar, rub_magnet, rub_start, rub_end] + rub_pins + rub_places, active=False)
comp(rub_magnet, "MagnetControllerM", rubbingManager=R(by_rubbing), startPos=R(rub_start), endPos=R(rub_end),
     pins=refs(rub_pins), pinPos=refs(rub_places), dragSlider=R(rub_slider, "Slider"), message1=R(messages[0]),
     message2=R(messages[1]), message3=R(messages[2]))
component(rub_slider, "Slider")["onValueChanged"] = [on(rub_magnet, "MagnetControllerM", "RubMagnet")]
bind(repeat, on(rub_magnet, "MagnetControllerM", "OnClickRepeat"))

# Magnetisation by electricity: the coil on its iron bar, the switch, the pins.
coil = magnets.coil_on_bar("Coil", (0, 0.03, 0.04), length=0.26)
coil_blocks = apparatus.block("CoilStand", (0, 0.015, 0.04), (0.24, 0.03, 0.05), apparatus.WOOD)
switch, switch_lamp = magnets.switch_box("CoilSwitch", (0.26, 0, -0.08))
coil_pins = magnets.pins("CoilPin", [(-0.08 + 0.023 * i, 0.003, -0.05 + 0.005 * (i % 2)) for i in range(8)])
coil_attracted = [marker("CoilPinPos%d" % i, ((-0.125 if i < 4 else 0.125), 0.03 - 0.006 * (i % 4),
                                              0.03 + 0.006 * (i % 4)), (-90, 0, 0)) for i in range(8)]
coil_fallen = [marker("CoilFallenPos%d" % i, ((-0.15 if i < 4 else 0.15) + 0.01 * (i % 4), 0.003,
                                              0.0 + 0.008 * (i % 4)), (0, 40 * i, 0)) for i in range(8)]
current_arrow = apparatus.arrow("CurrentArrow", 0.12, [1, 0.75, 0.1, 1], pos=(-0.06, 0.1, 0.04), active=False)
switch_on_pop = hand_hint("SwitchOnPopUp", "Click the switch to turn the current on.", y=UNDER_THIRD_ROW)
switch_off_pop = hand_hint("SwitchOffPopUp", "Click the switch to turn the current off.", y=UNDER_THIRD_ROW)
coil_inference = inference("CoilInference", "A current in a coil makes the iron bar inside it a magnet; "
                                            "switched off, the soft iron loses its magnetism and the pins fall.")
coil_reset = pop_up("CoilResetPopUp", "Press Reset to try it again.", y=210)
by_electricity = O("ByElectricity", [], [coil_blocks, coil, switch, current_arrow] + coil_pins + coil_attracted +
                   coil_fallen, active=False)
comp(switch, "SwitchController", switchOnPopUp=R(switch_on_pop), switchOffPopUp=R(switch_off_pop),
     arrow=R(current_arrow), resetPopUp=R(coil_reset), inference=R(coil_inference), pins=refs(coil_pins),
     attractedPinPos=refs(coil_attracted), fallenPinPos=refs(coil_fallen), lamp=R(switch_lamp, "MeshRenderer"))
magnetisation = O("Magnetisation", [], [by_rubbing, by_electricity], active=False)

# Demagnetisation by heating: the magnet, the pins it picks up, the candle, the water, a second magnet.
heat_magnet = magnets.magnet_collider(magnets.bar_magnet("HeatingMagnet", pos=(-0.26, 0.0125, -0.06), plates=True))
heat_pin_places = [marker("HeatPinPos%d" % i, ((-0.072 if i % 2 else 0.072), -0.03, -0.008 + 0.004 * i),
                          (-90, 0, 0)) for i in range(8)]
heat_magnet["children"] += heat_pin_places
# The tongs the magnet is carried in from the first click on (over the candle it hung in the air):
# their jaws on its top and bottom faces at its right end, their arms meeting at the hinge beyond it.
TONGS = apparatus.METAL
heat_tongs = apparatus.group("HeatTongs", (0, 0, 0), [
    apparatus.rod("HeatTongsJawUp", (0.045, 0.0155, 0), (0.082, 0.0155, 0), 0.0028, TONGS, mesh="capsule"),
    apparatus.rod("HeatTongsJawDown", (0.045, -0.0155, 0), (0.082, -0.0155, 0), 0.0028, TONGS, mesh="capsule"),
    apparatus.rod("HeatTongsArmUp", (0.082, 0.0155, 0), (0.2, 0.03, 0), 0.0028, TONGS, mesh="capsule"),
    apparatus.rod("HeatTongsArmDown", (0.082, -0.0155, 0), (0.2, 0.022, 0), 0.0028, TONGS, mesh="capsule"),
    apparatus.rod("HeatTongsGrip", (0.2, 0.026, 0), (0.27, 0.045, 0), 0.005, [0.15, 0.15, 0.17, 1], mesh="capsule")],
    active=False)
heat_magnet["children"].append(heat_tongs)
heat_heap = (-0.08, 0, 0.06)
heat_pins = magnets.pins("HeatPin", [(heat_heap[0] + 0.013 * (i - 4), 0.003, heat_heap[2] + 0.006 * (i % 3))
                                     for i in range(8)])
heat_pins_parent = apparatus.group("HeatPinsParent", (0, 0, 0), heat_pins)
flame_at = (0.1, 0, 0.06)
heat_candle = magnets.candle("Candle", flame_at)
heat_fallen = [marker("HeatFallenPos%d" % i, (flame_at[0] - 0.07 + 0.02 * (i % 8), 0.003,
                                              flame_at[2] - 0.05 + 0.004 * (i % 3)), (0, 35 * i, 0)) for i in range(8)]
water = apparatus.trough("Water", (0.3, 0, 0.08), size=(0.2, 0.08, 0.14))
rub_partner = magnets.bar_magnet("HeatRubbingMagnet", pos=(-0.3, 0.045, 0.2), plates=True)
heat_new = [marker("HeatNewPinPos%d" % i, ((-0.072 if i % 2 else 0.072), -0.03, 0.004 * i), (-90, 0, 0))
            for i in range(4)]
heat_magnet["children"] += heat_new
spots = {"pinsSpot": marker("HeatPinsSpot", (heat_heap[0], 0.04, heat_heap[2])),
         "candleSpot": marker("CandleSpot", (flame_at[0], 0.14, flame_at[2])),
         "waterSpot": marker("WaterSpot", (0.3, 0.04, 0.08)),
         "rubSpot": marker("RubSpot", (-0.2, 0.03, 0.2)),
         "fallenSpot": marker("FallenSpot", (flame_at[0] - 0.0, 0.04, flame_at[2] - 0.05))}
heat_inference = inference("HeatingInference", "Heated, the magnet lost its magnetism and dropped the pins; cooled, "
                                               "it still lifts none. Rubbed with a magnet, it became a magnet again.")
heat_reset = pop_up("HeatingResetPopUp", "Press Reset to heat a magnet again.", y=210)
heating = O("Heating", [], [heat_magnet, heat_pins_parent, heat_candle, water, rub_partner] + heat_fallen +
            list(spots.values()), active=False)
comp(heat_magnet, "HeatingMagnetController", pins=refs(heat_pins), pinsPos=refs(heat_pin_places),
     fallenPos=refs(heat_fallen), newPinPos=refs(heat_new), pinsParent=R(heat_pins_parent), pinOrgParent=R(heating),
     resetPopUp=R(heat_reset), inference=R(heat_inference), rubbingMagnet=R(rub_partner), tongs=R(heat_tongs),
     **{k: R(v) for k, v in spots.items()})

# Demagnetisation by beating: the magnet, its pins, the hammer machine and its switch.
beat_magnet = magnets.magnet_collider(magnets.bar_magnet("BeatenMagnet", pos=(-0.26, 0.0125, -0.04), plates=True))
beat_places = [marker("BeatPinPos%d" % i, ((-0.074 if i % 2 else 0.074), -0.03, -0.01 + 0.0045 * i), (-90, 0, 0))
               for i in range(10)]
beat_magnet["children"] += beat_places
beat_heap = (-0.08, 0, 0.06)
beat_pins = magnets.pins("BeatPin", [(beat_heap[0] + 0.011 * (i - 5), 0.003, beat_heap[2] + 0.006 * (i % 3))
                                     for i in range(10)])
beat_pins_parent = apparatus.group("BeatPinsParent", (0, 0, 0), beat_pins)
machine, hammer = magnets.hammer_machine("HammerMachine", (0.2, 0, 0.06))
machine_switch, machine_lamp = magnets.switch_box("MachineSwitch", (0.2, 0, -0.1), caption="Machine")
component(machine_switch, "BoxCollider")["enabled"] = False
# On the table in front of the machine's base (on its edge they stood half sunk in it).
beat_fallen = [marker("BeatFallenPos%d" % i, (0.2 - 0.1 + 0.02 * i, 0.003, -0.04 + 0.004 * (i % 3)),
                      (0, 12 * (i % 5) - 24, 0)) for i in range(10)]
beat_pins_spot = marker("BeatPinsSpot", (beat_heap[0], 0.04, beat_heap[2]))
machine_spot = marker("MachineSpot", (0.2, 0.0725, 0.06))
# Left of the hammer's stand, over the bare bench: in the middle they lay against the stand's top.
BESIDE_STAND = -300
machine_pop = hand_hint("MachinePopUp", "Click the machine's switch to start the hammer.", y=UNDER_THIRD_ROW,
                        x=BESIDE_STAND)
beat_magnet_pop = hand_hint("BeatenMagnetPopUp", "Click the beaten magnet.", y=UNDER_THIRD_ROW, x=BESIDE_STAND)
beat_inference = inference("BeatingInference", "Beaten again and again, the magnet lost its magnetism: "
                                               "the pins dropped off, and it lifts none now.")
beat_reset = pop_up("BeatingResetPopUp", "Press Reset to beat a magnet again.", y=210)
beating = O("Beating", [], [beat_magnet, beat_pins_parent, machine, machine_switch, beat_pins_spot, machine_spot] +
            beat_fallen, active=False)
comp(hammer, "HammerController", moveSpeed=0.6, stroke=0.0975, beatenMagnet=R(beat_magnet), machine=R(machine_switch))
comp(beat_magnet, "BeatingMagnetController", pins=refs(beat_pins), pinsPos=refs(beat_places),
     magnetPopUP=R(beat_magnet_pop), resetPopUp=R(beat_reset), inference=R(beat_inference),
     pinsParent=R(beat_pins_parent), pinsSpot=R(beat_pins_spot), machineSpot=R(machine_spot),
     machineSwitch=R(machine_switch), hammer=R(hammer, NS + "HammerController"))
comp(machine_switch, "MachineController", popUp=R(machine_pop), fallenPinPos=refs(beat_fallen),
     lamp=R(machine_lamp, "MeshRenderer"), hammer=R(hammer, NS + "HammerController"),
     beatenMagnet=R(beat_magnet, NS + "BeatingMagnetController"))

# Demagnetisation by alternating current: a magnet in a coil, its pins, the regulator.
ac_coil = magnets.coil_on_bar("ACCoil", (0, 0.03, 0.04), length=0.22)
ac_blocks = apparatus.block("ACCoilStand", (0, 0.015, 0.04), (0.2, 0.03, 0.05), apparatus.WOOD)
ac_magnet_ends = [apparatus.prop("ACMagnetNorth", "cube", (0.13, 0.065, 0.04), (0.04, 0.025, 0.025), magnets.RED),
                  apparatus.prop("ACMagnetSouth", "cube", (-0.13, 0.065, 0.04), (0.04, 0.025, 0.025), magnets.BLUE)]
ac_pins = [magnets.pin("ACPin%d" % i, ((-0.13 if i < 3 else 0.13), 0.035, 0.03 + 0.008 * (i % 3)), 0) for i in range(6)]
for p in ac_pins:
    p["transform"]["rotation"] = [-90, 0, 0]
ac_fallen = [marker("ACFallenPos%d" % i, ((-0.14 if i < 3 else 0.14) + 0.012 * (i % 3), 0.003, -0.01), (0, 50 * i, 0))
             for i in range(6)]
regulator, regulator_lamp = magnets.regulator("ACRegulator", (0.28, 0, -0.08))
ac_arrows = apparatus.group("ACArrows", (0, 0.11, 0.04), [
    apparatus.arrow("ACArrowRight", 0.08, [1, 0.75, 0.1, 1], pos=(-0.1, 0, 0)),
    apparatus.arrow("ACArrowLeft", 0.08, [1, 0.75, 0.1, 1], pos=(0.1, 0.02, 0), rot=(0, 180, 0))], active=False)
click_here = hand_hint("ACClickHere", "Click the AC regulator to switch the current on.", y=UNDER_THIRD_ROW)
turn_off = hand_hint("ACTurnOff", "Click the regulator again to switch the current off.", y=UNDER_THIRD_ROW)
green_light = ui.notice("ACOnLight", "Alternating current ON", ((-24, -400), (300, 56), TR, TR), size=22,
                        color=[0.6, 0.95, 0.6, 1], active=False)
ac_inference = inference("ACInference", "The alternating current, then switched off, left the magnet "
                                        "demagnetised: the pins fell off.")
ac_reset = pop_up("ACResetPopUp", "Press Reset to try it again.", y=210)
ac = O("Electricity", [], [ac_blocks, ac_coil, regulator, ac_arrows] + ac_magnet_ends + ac_pins + ac_fallen,
       active=False)
comp(regulator, "ACRegulatorController", clickHerePopUp=R(click_here), resetPopUp=R(ac_reset),
     turnACRegulatorOff=R(turn_off), greenImageGameObject=R(green_light), pins=refs(ac_pins),
     fallenPinPos=refs(ac_fallen), lamp=R(regulator_lamp, "MeshRenderer"), arrows=R(ac_arrows),
     inference=R(ac_inference))
demagnetisation = O("Demagnetisation", [], [heating, beating, ac], active=False)

activities = O("Activities", [], [what_is_magnet, poles, attraction, find_poles, direction, magnetisation,
                                  demagnetisation])

# ---------------- the frame and the managers ----------------

frame, bar, tour_script = O("UIManager"), O("MainTabsManager"), O("InstructionDataScript")
panels = [what_is_magnet, poles, attraction, find_poles, direction, magnetisation, demagnetisation]


def B_(o):
    return R(o, "Button")


comp(what_is_magnet, "WhatIsMagnetManager", tabButton=B_(what_tab), startButton=R(start_button), inference=R(wim_inference),
     animationController=R(bowl, NS + "AnimationController"), dragStand=R(clamp, NS + "DragStand"),
     conceptSubTabs=R(concept_row))
comp(poles, "PolesOfMagnetManager", tabButton=B_(poles_tab), inference=R(poles_inference),
     handImageGameObject=R(poles_hand), resetExperimentGameObject=R(poles_reset), tableCollider=R(poles_block),
     barMagnet=R(poles_magnet, NS + "BarMagnetController"), conceptSubTabs=R(concept_row))
comp(attraction, "AttractionRepulsionManager", tabButton=B_(ar_tab), attractionRepulsionTabButton=B_(ar_tab),
     activity1Tab=B_(activity1_tab), activity1=R(activity1), attractionRepulsionSubTabs=R(ar_row),
     resetExperimentPopUp=R(ar_reset), activity1Hand=R(a1_hand), activity2Tab=B_(activity2_tab),
     activity2=R(activity2), cutterHand=R(cutter_hand), activity2Hand=R(a2_hand))
comp(activity2, "Activity2Manager", inference=R(a2_inference), cutter=R(cutter, NS + "CutterController"),
     cutPiece=R(cut_piece, NS + "BarMagnetNorthController"))
comp(activity1, "Activity1Manager", inference=R(a1_inference), dragMagnet=R(right, NS + "DragMagnetAR"))
# The two playground activities swap with each other only: each hides the other's panel, whose
# apparatus then goes back to its start.
comp(find_poles, "FindPolesMagnetManager", tabButton=B_(find_poles_tab),
     floatingMagnet=R(floating, NS + "FloatController"), polesMagnet=R(unmarked, NS + "PolesMagnetController"),
     holder=R(holder, NS + "ParentPolesController"), poleA=B_(pole_a), poleB=B_(pole_b),
     correctAnswerText=R(poles_right), wrongAnswerText=R(poles_wrong), findPolesMagnetGameObject=R(find_poles_content),
     findingDirectionGameObject=R(direction), findingDirectionTab=B_(direction_tab), playGroundSubTabs=R(playground_row))
comp(direction, "FindingDirectionSunriseManager", tabButton=B_(direction_tab),
     findingDirection=R(hanging, NS + "FindingDirection"), findingDirectionGameObject=R(direction_content),
     findPolesMagnetGameObject=R(find_poles), findPolesMagnetTab=B_(find_poles_tab))
comp(magnetisation, "MagnetisationManager", tabButton=B_(magnetisation_tab), byRubbingTabButton=B_(rubbing_tab),
     byElectricityButton=B_(electricity_tab), magnetisationSubTabs=R(magnetisation_row), byRubbing=R(by_rubbing),
     byElectricity=R(by_electricity))
comp(by_rubbing, "ByRubbingManager", tabButton=B_(rubbing_tab), dragMagnetSlider=R(stroke_group),
     repeatButton=R(repeat), resetImageGameObject=R(rub_reset), infoImage=R(rub_info),
     magnet=R(rub_magnet, NS + "MagnetControllerM"))
comp(by_electricity, "ByElectricityManager", tabButton=B_(electricity_tab),
     switchController=R(switch, NS + "SwitchController"), advanceSubTabs=R(advanced_row))
comp(demagnetisation, "DemagnetisationManager", tabButton=B_(demagnetisation_tab), byHeatingTab=B_(heating_tab),
     byBeatingTab=B_(beating_tab), byElectricityTab=B_(ac_tab), demagnetisationSubTabs=R(demagnetisation_row),
     byHeating=R(heating), byBeating=R(beating), byElectricity=R(ac))
comp(heating, "HeatingManager", tabButton=B_(heating_tab), heatingMagnet=R(heat_magnet, NS + "HeatingMagnetController"),
     advanceSubTabs=R(advanced_row))
comp(beating, "BeatingManager", tabButton=B_(beating_tab),
     beatingMagnet=R(beat_magnet, NS + "BeatingMagnetController"), machine=R(machine_switch, NS + "MachineController"),
     hammer=R(hammer, NS + "HammerController"))
comp(ac, "ElectricityManager", tabButton=B_(ac_tab), acRegulator=R(regulator, NS + "ACRegulatorController"))

timer = O("Timer", [ns.comp("Timer", timerText=R(clock_text, "Text"), clockPanel=R(clock))],
          [ui.canvas("ClockScreen", [clock])])


press(ns.on(bar, "MainTabsManager"), (concept_tab, "OnClickConceptMainTab"),
      (playground_tab, "OnClickPlayGroundMainTab"), (advanced_tab, "OnClickAdvancedMainTab"))
bind(what_tab, on(what_is_magnet, "WhatIsMagnetManager", "OnClickWhatIsMagnet"))
bind(poles_tab, on(poles, "PolesOfMagnetManager", "OnClickPolesOfMagnet"))
bind(ar_tab, on(attraction, "AttractionRepulsionManager", "OnClickAttractionRepulsion"))
bind(activity1_tab, on(activity1, "Activity1Manager", "OnClickActivity1"))
bind(activity2_tab, on(activity2, "Activity2Manager", "onClickActivity2"))
bind(turn_cut, on(cut_piece, "AttractionRepulsion", "OnClickRotate1"))
press(ns.on(find_poles, "FindPolesMagnetManager"), (find_poles_tab, "OnClickFindPolesOfMagnet"),
      (pole_a, "OnClickPoleA"), (pole_b, "OnClickPoleB"))
press(ns.on(direction, "FindingDirectionSunriseManager"),
      (direction_tab, "OnClickFindingDirectionTab"), (clockwise, "RotateCompassClockwise"),
      (anticlockwise, "RotateCompassAntiClockwise"))
bind(magnetisation_tab, on(magnetisation, "MagnetisationManager", "onClickMagnetisation"))
bind(rubbing_tab, on(by_rubbing, "ByRubbingManager", "onClickByRubbing"))
bind(electricity_tab, on(by_electricity, "ByElectricityManager", "onClickByElectricity"))
press(ns.on(demagnetisation, "DemagnetisationManager"),
      (demagnetisation_tab, "onClickDemagnetisation"), (heating_tab, "onClickByHeating"),
      (beating_tab, "onClickByBeating"), (ac_tab, "onClickByElectricity"))
bind(turn_left, on(left, "AttractionRepulsion", "OnClickRotate1"))
bind(turn_right, on(right, "AttractionRepulsion", "OnClickRotate2"))
bind(set_button, on(hanging, "FindingDirection", "OnClickSetButton"))
press(ns.on(frame, "UIManager"), (reset_button, "Reset"))
# Start goes once pressed: left up, it asked for a press already made.
bind(start_button, on(frame, "UIManager", "ContextualHelp"), set_active(start_button, False))

# The tour: its cards over the bench's foot, the Next buttons of the cards that wait for a reading.
# At the bottom right over the tour's buttons and the benches' own rows of buttons, on the bare front
# of the table, narrow enough to leave the compass and the stand's base in sight: half-way up the
# right side it lay over the stand's base and the pin on it, and the holder's foot.
PLACE = tour.card_place((1, 0), (-584, 230), (-24, 380), hand=False)
# Over the Next button's row and inside the card (raised 40, the words' first line stood over its top).
tour_words = ui.text_at("GuideText", "", ((0, 26), (-32, -64), (0, 0), C, (1, 1)), 22, ui.WHITE, "MiddleLeft")
tour_next = ui.button_at("GuideNext", "Next", ((-10, 10), (130, 48), BR, BR), size=22)
tour_card = ui.panel("TourCard", [tour_words, tour_next], ui.NAVY[:3] + [1], False)
tour_card["components"].append({"type": "InstructionDisplayer", "instruction_Text": R(tour_words, "Text"),
                                "nextButton": R(tour_next, "Button")})
CARDS = [("Welcome to the magnet lab. The cards lead you through every activity: do what each one asks. "
          "Press Next.", None),
         ("Press Concept, at the top.", concept_tab), ("Press What is a magnet.", what_tab),
         ("Press Start.", start_button),
         ("Click the bowl of pins.", None), ("Click the bar magnet.", None), ("Click the paper.", None),
         ("Drag the stand's clamp down to the pin, then up again.", None),
         ("A magnet attracts iron, not paper. Press Poles of a magnet.", poles_tab),
         ("Click the bar magnet.", None),
         ("Press Attraction & repulsion.", ar_tab), ("Press Activity 1: two magnets.", activity1_tab),
         ("Press Turn right magnet.", turn_right),
         ("Drag the left magnet to the right one.", None),
         ("Press PlayGround, at the top.", playground_tab), ("Press Finding the poles.", find_poles_tab),
         ("Click the magnet floating on the cork: watch where its red north end comes to rest.", None),
         ("Click the unmarked magnet to hang it on the holder.", None),
         ("Click it again once it has stopped turning.", None),
         ("Which end is its north pole? Press Pole A or Pole B.", pole_a),
         ("Press Reset.", reset_button),
         ("Press Direction of sunrise.", direction_tab),
         ("Click the hanging magnet.", None), ("Click it again when it rests.", None),
         ("Turn the compass so that its red pointer shows east, then press Set.", set_button),
         ("Press Advanced, at the top.", advanced_tab), ("Press Magnetisation.", magnetisation_tab),
         ("Press By rubbing.", rubbing_tab), ("Click the bar magnet.", None),
         ("Drag the slider to its end.", None),
         ("That is the end of the tour: carry on with the other activities by yourself. Press Exit tour.", None)]
cards = [tour.instruction(t, PLACE, button=b) for t, b in CARDS]
# The tabs the tour asks for are free at their cards (the manager's markers): the lab locks a row's
# later tabs in the tour and frees them only by a Reset, itself locked, so the card after What is a
# magnet asked for a tab no press could open and the tour went no further.
TOUR_TABS = [concept_tab, what_tab, poles_tab, ar_tab, activity1_tab, playground_tab, find_poles_tab,
             direction_tab, advanced_tab, magnetisation_tab, rubbing_tab]
for k, (_, b) in enumerate(CARDS):
    if any(b is tab for tab in TOUR_TABS):
        b["components"].append({"type": "InstructionUI", "instructionIndex": k})
tour_cards = tour.manager("InstructionsManager", tour_card, tour_button, exit_tour, cards)
press(ns.on(tour_script, "InstructionDataScript"), (tour_button, "InstructionClick"),
      (exit_tour, "ExitInstructionMode"))
comp(tour_script, "InstructionDataScript", exitButton=R(exit_tour))

comp(frame, "UIManager", tabGameObjects=refs(panels), clickedColor=[0.72, 0.22, 0.08, 1], unclickedColor=TAB,
     resetButton=R(reset_button), instructionButton=R(tour_button, "Button"),
     instructionsManager=R(tour_cards, "InstructionsManager"), nextInstructionButtons=[R(tour_next)],
     instructionGameObject=[])
comp(bar, "MainTabsManager", conceptMainTab=R(concept_tab), conceptSubTabs=R(concept_row),
     playGroundMainTab=R(playground_tab), playGroundSubTabs=R(playground_row), advancedMainTab=R(advanced_tab),
     advanceSubTabs=R(advanced_row))

screen = ui.canvas("Canvas", [
    concept_tab, playground_tab, advanced_tab, concept_row, playground_row, advanced_row, ar_row, magnetisation_row,
    demagnetisation_row, reset_button, tour_button, exit_tour])


def screen_of(panel, kids):
    """The activity's own screen: a canvas under its panel object, so it shows and hides with it; its
    controls only darken while locked, their captions still readable."""
    panel["children"].append(ui.legible_tints(ui.canvas(panel["name"].replace("&", "And") + "Screen", kids)))


screen_of(what_is_magnet, [wim_inference, start_button])
screen_of(poles, [poles_inference, poles_reset, poles_hand])
screen_of(activity1, [a1_inference, a1_hand, turn_left, turn_right])
screen_of(activity2, [a2_inference, cutter_hand, a2_hand, a2_reset, turn_cut])
screen_of(attraction, [ar_reset])
screen_of(find_poles, [poles_right, poles_wrong, float_hand, poles_magnet_hand, pole_question])
screen_of(direction, [right_answer, wrong_answer, direction_hand, question, rotate_bg])
screen_of(by_rubbing, messages + [rub_reset, rub_info, stroke_group, repeat])
screen_of(by_electricity, [coil_inference, coil_reset, switch_on_pop, switch_off_pop])
screen_of(heating, [heat_inference, heat_reset])
screen_of(beating, [beat_inference, beat_reset, machine_pop, beat_magnet_pop])
screen_of(ac, [ac_inference, ac_reset, click_here, turn_off, green_light])
tour_canvas = ui.canvas("TourCanvas", [tour_card], sorting=8)

help_canvas = guidance.one_tab(PLAN, TITLE, STEPS, hint_rect=((-24, -100), (480, 120), TR, TR))

scene = {"objects": [camera.main(pos=(0.02, 0.5, -0.72), rot=(30, 0, 0), fov=50),
                     camera.sun(), table, activities, frame, bar, tour_script, timer, screen, tour_canvas,
                     tour_cards, help_canvas, O("MagnetWorld", [{"type": NS + "MagnetWorld"}]),
                     screens.event_system()]}
write_json(out_path(__file__, "funWithMagnets.json"), scene)
