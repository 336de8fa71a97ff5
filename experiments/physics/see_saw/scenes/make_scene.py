#!/usr/bin/env python3
"""Writes SeeSaw.json, the principle of moments on a playground see-saw: a plank on an A-frame pivot
stand on the grass, with handles and seats at its ends and eight numbered slots, four each side of
the pivot at arms 0.5, 1, 1.5 and 2. The student opens a slot's weight panel by its number, places
weights (1 to 4 N), selects one to move it a slot or remove it, and in the observe mode lets the
weights drop onto the plank: the moments on each side are added up and the see-saw tips when they
differ. Laid out against 1920 x 1080; the camera looks along +x, so the student's left is +z. This file
holds only the bench's data.
"""
from scenes import apparatus, camera, cardtour, guidance, labels, out_path, screens, tour, ui
from scenes import write_json
from scenes.core import O, R, bind, call, find
from scenes.presses import on, press

NS = "SeeSaw."
TITLE = "Turning effect: the see-saw"
PLAN = ("The principle of moments: a weight turns the see-saw more the farther it sits from the pivot. Place "
        "weights on the numbered slots, then observe: the see-saw balances when the moments on its two sides are "
        "equal.")
WOOD, METAL, DARK = apparatus.WOOD, apparatus.METAL, apparatus.DARK
GRASS = [0.36, 0.6, 0.3, 1]
RED = [0.8, 0.2, 0.15, 1]
STEEL = [0.3, 0.45, 0.75, 1]

PIVOT_Y = 2.8          # the pivot's axle
BAR_TOP = 3.0          # the plank's upper face
ARMS = [2, 1.5, 1, 0.5]  # slot order, left (+z) to the pivot, then the right side outwards
SLOT_Z = 4             # z per unit of arm
HOLD = 0.2             # a held weight rests this far over the plank
ABOVE = [0.96, HOLD - 0.1, -0.39]
BELOW = [0.96, -1.2, -0.39]
# Each weight's caption is in newtons and each slot's distance from the pivot half its arm in metres, so
# that what the student reads multiplies to the sums of the values panels (weight x arm x 0.5 N.m).
WEIGHTS = [("1 N", 1, [0.85, 0.75, 0.3, 1]), ("2 N", 2, [0.55, 0.7, 0.9, 1]), ("3 N", 3, [0.9, 0.55, 0.4, 1]),
           ("4 N", 4, [0.65, 0.55, 0.85, 1])]
METRES = ["%g m" % (a / 2) for a in ARMS]
# The slots by their side and arm, and their places along the plank, in slot order.
SLOTS = [("Left_%g" % a, SLOT_Z * a) for a in ARMS] + [("Right_%g" % a, -SLOT_Z * a) for a in reversed(ARMS)]


def playground():
    trees = [part for k, (x, z) in enumerate(((14, -16), (16, 4), (13, 18), (20, -4))) for part in (
        apparatus.prop("Trunk%d" % k, "cylinder", (x, 2, z), (0.8, 2, 0.8), [0.45, 0.32, 0.2, 1]),
        apparatus.prop("Crown%d" % k, "sphere", (x, 5.5, z), (5, 5, 5), [0.25, 0.5, 0.25, 1]))]
    return apparatus.group("Playground", (0, 0, 0), [
        apparatus.prop("Grass", "plane", (6, 0, 0), (6, 1, 6), GRASS),
        apparatus.prop("Path", "cube", (-6, 0.01, 0), (4, 0.02, 30), [0.75, 0.68, 0.55, 1])] + trees)


def stand():
    """The A-frame the plank turns on: two legs each side of the plank, the axle through their tops."""
    parts = [apparatus.rod("%sLeg%d" % (side, k), (x, 0, dz), (x, PIVOT_Y, 0), 0.14, STEEL)
             for side, x in (("Front", -1.0), ("Back", 1.0)) for k, dz in enumerate((-1.4, 1.4))]
    parts += [apparatus.rod("Axle", (-1.15, PIVOT_Y, 0), (1.15, PIVOT_Y, 0), 0.12, METAL),
              apparatus.block("FootFront", (-1.0, 0.05, 0), (0.3, 0.1, 3.4), DARK),
              apparatus.block("FootBack", (1.0, 0.05, 0), (0.3, 0.1, 3.4), DARK)]
    return apparatus.group("PivotStand", (0, 0, 0), parts)


def slot(name, z, number):
    """A slot on the plank (named by its side and arm): its number painted on the plank's front edge,
    its place mark, and the box that holds a placed weight over the plank until the observe mode lets
    it drop."""
    s = O(name + "Slot", [apparatus.box_collider((1.5, 0.2, 1.8), ABOVE)], pos=(-0.96, BAR_TOP - PIVOT_Y, z + 0.39))
    # The number on a white plate fixed to the plank's front edge.
    plate = apparatus.prop("Plate%d" % number, "cube", (-0.81, -0.3, 0), (0.02, 0.6, 0.6), [1, 0.9, 0.4, 1])
    trigger = O(name, [], [plate], pos=(0, BAR_TOP - PIVOT_Y, z))
    mark = labels.ink("Number%d" % number, str(number), (-0.83, BAR_TOP - PIVOT_Y - 0.3, z), 0.09, rot=(0, 90, 0))
    return s, trigger, mark


def weight(name, caption, mass, color):
    """A weight template: a box with its mass on its front, a rigid body; its first child the selection
    marker, a ring round its foot with the three buttons that move it a slot left or right or
    remove it."""
    buttons = [O(bname, [{"type": NS + "WeightButton", "action": action},
                         {"type": "BoxCollider", "size": [0.1, 0.5, 0.5], "isTrigger": True}],
                 [apparatus.prop(bname + "Face", "cube", (0, 0, 0), (0.08, 0.5, 0.5), [0.15, 0.2, 0.3, 1]),
                  labels.ink(bname + "Text", said, (-0.05, 0, 0), 0.085, color=ui.WHITE, rot=(0, 90, 0))], pos=at)
               for bname, said, action, at in (("MoveLeftButton", "\u25c4", "MoveLeft", (-0.65, 0.2, 0.75)),
                                               ("MoveRightButton", "\u25ba", "MoveRight", (-0.65, 0.2, -0.75)),
                                               ("RemoveButton", "X", "DestroyMe", (-0.65, 1.0, 0)))]
    marker = O("Marker", [], [apparatus.prop("Ring", "cube", (0, -0.45, 0), (1.3, 0.06, 1.3), [0.25, 0.85, 0.35, 1])] +
               buttons, active=False)
    o = O(name, [{"type": NS + "Weight", "leftMoveOffset": SLOT_Z / 2 * 1.0, "maxLeft": 7.5, "maxRight": -9.5},
                 {"type": "BoxCollider", "size": [1, 1, 1]}, {"type": "Rigidbody", "mass": mass, "angularDrag": 1}],
          [marker, labels.ink(name + "Caption", caption, (-0.51, 0, 0), 0.085, rot=(0, 90, 0))], active=False)
    return apparatus.look(o, "cube", (0, -50, 0), (1.2, 1.0, 1.2), color)


# ---------------------------------------------------------------- the screen
templates = [weight("Weight%dKg" % m, cap, m, c) for cap, m, c in WEIGHTS]

mode_edit, mode_play = (ui.button_at(name, caption, ((x, -20), (280, 56), ui.T, ui.T), size=22, color=ui.WHITE,
                                     locked=ui.GREY, ink=ui.INK) for name, caption, x in (
    ("ModificationButton", "Modification mode", -150), ("ObserveButton", "Observe mode", 150)))
check = ui.button_at("ValuesButton", "Show the moments", ((0, -90), (300, 50), ui.T, ui.T), size=22, active=False,
                     locked=ui.LOCKED_GREY)
left_values = ui.notice("LeftSideValues", "Sum of Left Side Moments =  0 N.m", ((24, -170), (560, 60), ui.TL, ui.TL))
right_values = ui.notice("RightSideValues", "Sum of Right Side Moments =  0 N.m",
                         ((-24, -170), (560, 60), ui.TR, ui.TR))
for p in (left_values, right_values):
    p["transform"] = {"scale": [0, 0, 0]}
numbers = [ui.button_at("Number%dButton" % (i + 1), str(i + 1), ((-420 + 120 * i, 24), (100, 56), ui.B, ui.B),
                        locked=ui.LOCKED_GREY) for i in range(8)]
numbers_caption = ui.paint(ui.text_at("NumbersCaption", "Place a weight on slot:", ((0, 92), (420, 40), ui.B, ui.B), 22),
                           ui.PANEL)
weight_buttons = [ui.button_at("Weight%dButton" % k, cap, ((0, -70 - 64 * k), (260, 54), ui.T, ui.T), size=22,
                               locked=ui.LOCKED_GREY) for k, (cap, _, _) in enumerate(WEIGHTS)]
close_b = ui.button_at("ClosePanelButton", "Close", ((0, 20), (200, 50), ui.B, ui.B), size=22, locked=ui.LOCKED_GREY)
# It slides in from the right under the view column, which stays free to use.
weight_panel = ui.panel("WeightPanel", [ui.text_at("WeightPanelTitle", "Choose a weight", ui.top_strip(50, 8))] +
                        weight_buttons + [close_b], where=((458, 0), (320, 420), (1, 0.213), ui.RIGHT))
# Under the hint card, over the sky: wide and low, in two lines between the card and the raised end's
# handle when the see-saw is tipped as far as it goes.
formula_panel = ui.notice("FormulaPanel", "Moment = weight \u00d7 arm, its distance from the pivot (N \u00d7 m = N.m). "
                          "Slots 1 and 8 are %s from the pivot, 2 and 7 %s, 3 and 6 %s, 4 and 5 %s. The see-saw "
                          "balances when the sums of the moments on its two sides are equal." % tuple(METRES),
                          ((0, 199), (1500, 70), ui.C, ui.C), color=ui.YELLOW)
formula_panel["transform"] = {"scale": [0, 0, 0]}
# It slides down from above the screen to its place over the sky, between Show the moments and the
# hint card: clear of the card, the formula and the see-saw.
limit = ui.notice("BoxLimitMessage", "A slot holds three weights at the most.", ((0, 550), (600, 60), (0.5, 0.8333), ui.C),
                  color=ui.YELLOW)
# Open, it lies over the sand in front of the see-saw, clear of the bar and of the weight panel.
message = ui.notice("MessageBox", "", ((1872, 452), (760, 150), ui.BL, (-0.1, 1.94)), (40, 20), 21, ui.YELLOW,
                    text_name="MessageText")
info = ui.button_at("InfoButton", "i", ((24, 24), (56, 56), ui.BL, ui.BL), size=26)
formula_button = ui.button_at("FormulaButton", "Formula", ((-24, -86), (160, 50), ui.TR, ui.TR), size=22,
                              locked=ui.LOCKED_GREY)
F = cardtour.Frame("In the tour you look round the see-saw, place two weights, observe the "
                   "see-saw, read the moments and move a weight to balance it.", -250, 200,
                   ("Turn the mouse wheel forward to zoom in.",
                    "Drag on the playground to look round, then let go."),
                   locked=ui.LOCKED_GREY)
# The tour's objective stands in the sky above the see-saw: in the middle it hid the bar and the
# pivot the tour is about.
F.objective["rect"]["anchoredPosition"] = [0, 320]
screen_root = screens.canvas("Canvas", [mode_edit, mode_play, check, left_values, right_values, numbers_caption]
                             + numbers + [formula_panel, limit, message, info, F.reset, formula_button, F.start, F.leave]
                             + F.corner() + [weight_panel, F.objective, F.displayer])

# ---------------------------------------------------------------- the see-saw's bar
# The plank with its slots, numbers, seats and handles, turning on the stand's axle.
slots, triggers, marks = (list(x) for x in zip(*(slot(n, z, i + 1) for i, (n, z) in enumerate(SLOTS))))
holder = O("SlotsHolder", [], [O("Slots", [{"type": NS + "Object", "boxColAbove": ABOVE, "boxColBelow": BELOW}],
                                 slots)])
plank = apparatus.block("Plank", (0, BAR_TOP - PIVOT_Y - 0.15, 0), (1.6, 0.3, 21), WOOD)
ends = []
for side, sz in (("Left", 1), ("Right", -1)):
    ends += [apparatus.prop(side + "Seat", "cube", (0, BAR_TOP - PIVOT_Y + 0.06, sz * 9.6), (1.5, 0.12, 1.4), RED),
             *[apparatus.rod(side + post, (x, BAR_TOP - PIVOT_Y, sz * 8.9), (x, BAR_TOP - PIVOT_Y + 1.1, sz * 8.9),
                             0.07, METAL) for post, x in (("HandleUp", -0.5), ("HandleUp2", 0.5))],
             apparatus.rod(side + "HandleBar", (-0.55, BAR_TOP - PIVOT_Y + 1.1, sz * 8.9),
                           (0.55, BAR_TOP - PIVOT_Y + 1.1, sz * 8.9), 0.07, METAL)]
hub = apparatus.prop("Hub", "cylinder", (0, 0, 0), (0.5, 0.9, 0.5), DARK, rot=(0, 0, 90))
the_bar = O("SeeSawBar", [{"type": "BoxCollider", "size": [1.6, 0.3, 21], "center": [0, BAR_TOP - PIVOT_Y - 0.15, 0]},
                          {"type": "Rigidbody", "mass": 20, "isKinematic": True, "angularDrag": 2},
                          {"type": "HingeJoint", "axis": [1, 0, 0], "anchor": [0, 0, 0], "useLimits": True,
                           "limits": {"min": -14, "max": 14}}],
            [plank, hub, holder] + triggers + marks + ends, pos=(0, PIVOT_Y, 0))
volume, _ = tour.look()
FRONT = ((-19, 6.5, 0), (9, 90, 0))
places = {"Front": FRONT, "Left": ((-18, 8, 24), (12, 142, 0)), "Right": ((-18, 8, -24), (12, 38, 0)),
          "Top": ((-12, 30, 0), (65, 90, 0))}
cam, target, poses, switch = F.camera(NS, places, (0, 3, 0), comp="CameraSwitchSeeSaw",
                                      background=[0.65, 0.82, 0.95, 1])

STEPS = [("OpenPanel", "Press a slot's number to choose a weight for it."),
         ("PlaceWeight", "Choose a weight: it is placed over the slot."),
         ("OpenPanelAgain", "Press another slot's number, on the other side."),
         ("PlaceSecondWeight", "Choose a weight for it."),
         ("Observe", "Press Observe mode: the weights drop onto the see-saw."),
         ("Formula", "Press Formula to see how the moments are added."),
         ("Values", "Press Show the moments to read the sums of both sides."),
         ("Modify", "Press Modification mode to change the weights."),
         ("PressWeight", "Press a weight to select it, then move it a slot or remove it.")]
help_canvas = guidance.one_tab(PLAN, TITLE, STEPS, hint_rect=((0, -220), (740, 80), ui.T, ui.T))

frame = O("SeeSawFrame")
UIM = NS + "UIManager"
bench = find(the_bar, "SlotsHolder/Slots")
CARDS = [("LeftView", "Press Left to look at the see-saw from its left end.", F.views["Left"]),
         ("FrontView", "Press Front to face the see-saw again.", F.views["Front"]),
         ("Zoom", "Turn the mouse wheel forward to zoom in.", None),
         ("Orbit", "Drag on the playground to look round the see-saw, then let go.", None),
         ("Formula", "Press Formula: the moment of a weight is its weight times its arm.", formula_button),
         ("Slot", "Press the number 1: the slot farthest out on the left.", numbers[0]),
         ("Weight", "Choose 2 N.", weight_buttons[1]),
         ("Slot7", "Press the number 7: on the right, one slot in from the end.", numbers[6]),
         ("Weight2", "Choose 2 N again.", weight_buttons[1]),
         ("Observe", "Press Observe mode and watch the see-saw.", mode_play),
         ("Values", "Press Show the moments: the left side turns more.", check),
         ("Modify", "Press Modification mode.", mode_edit),
         ("Select", "Press the weight on the right to select it.", None),
         ("MoveRight", "Press \u25ba on the weight: it moves one slot out to the right.", None),
         # The move frees Observe mode again: its press shows the balance the last card names.
         ("ObserveAgain", "Press Observe mode again: with equal moments the see-saw stays level.", mode_play),
         ("End", "The see-saw stays level: 2 N at 1 m on each side, equal moments of 2 N.m. Press Finish to leave "
                 "the tour.", None)]
manager = F.tour(CARDS, after_start=[call(frame, UIM, "ResetScene")],
                 on_objective=[call(frame, UIM, "LeftViewButton")])

bench["components"][0].update({"editModeButton": R(mode_edit), "playModeButton": R(mode_play),
                               "postProcessVolume": R(volume), "checkValues": R(check),
                               "editModeProfile": {"name": "Modify", "settings": {"colorGrading.saturation": -10}},
                               "playModeProfile": {"name": "Observe", "settings": {"vignette.intensity": 0.2}}})
frame["components"] = [
    {"type": UIM, "instMang": R(manager, "InstructionsManager"),
     "instructionButton": R(F.start, "Button"),
     "formulaPanel": R(formula_panel), "leftSideValues": R(left_values), "rightSideValues": R(right_values),
     "boxLimitMessg": R(limit, "RectTransform"), "seeSawNumberButtons": [R(b, "Button") for b in numbers],
     "resetButton": R(F.reset, "Button"), "toggleButton": R(formula_button, "Button"),
     "seesaw": R(the_bar), "cameraHints": [R(h) for h in F.hints],
     "viewButtons": [R(b, "Button") for b in F.views.values()],
     "zoomInButton": R(F.zoom_in, "Button"),
     "zoomOutButton": R(F.zoom_out, "Button"), "zoomSlider": R(F.zoom)},
    {"type": NS + "Panel", "closeButton": R(close_b, "Button"),
     "boxClickButtons": [R(b, "Button") for b in weight_buttons], "slotNumbers": [R(m) for m in marks]},
    {"type": NS + "Instruction", "instrctionMessageBox": R(message, "RectTransform"),
     "instructionText": R(find(message, "MessageText"), "Text")},
    {"type": NS + "CameraZoomDetect", "instManager": R(manager, "InstructionsManager")},
    {"type": NS + "CameraOrbitDetect", "instManager": R(manager, "InstructionsManager")}]
# The panel component sits on the weight panel itself (it slides its own rectangle).
weight_panel["components"].append(frame["components"].pop(1))

for b, s in zip(numbers, slots):
    bind(b, call(weight_panel, NS + "Panel", "OpenPanel", R(s)))
for b, t in zip(weight_buttons, templates):
    bind(b, call(bench, NS + "Object", "SpawnObject", R(t)))
bind(close_b, call(weight_panel, NS + "Panel", "ClosePanel"))
press(on(bench, NS + "Object"), (mode_edit, "EditMode"), (mode_play, "PlayMode"))
press(on(frame, UIM), (check, "ValuesToggle"), (formula_button, "FormulaToggle"),
      (F.reset, "ResetScene"))
bind(info, call(frame, NS + "Instruction", "ToggleMessageBox"))
scene = {"objects": [cam, camera.sun(rot=(45, 60, 0)), target, switch] + list(poses.values()) +
         [playground(), stand(), the_bar] + templates + [volume, frame, manager, screen_root, help_canvas,
                                                         screens.event_system()]}
write_json(out_path(__file__, "SeeSaw.json"), scene, ensure_ascii=False)
