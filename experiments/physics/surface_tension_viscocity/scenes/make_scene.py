#!/usr/bin/env python3
"""Writes Surface_Tension_Viscocity.json, the surface tension and viscosity lab: its experiments
under a tab bar, each a bench run by its own controller.

"Surface tension : Concept" is a film balance: a weight goes on the balance's pan, the liquid and the
wire frame's size are chosen, and the weight slider raises the weight until the liquid's film holds
it; a question asks for the surface tension.

Every builder is the scene library's; this file holds only the lab's data.
"""
import functools
import json

from scenes import apparatus, camera, guidance, insets, kit, labframe, out_path, panels, screens, sidepanel
from scenes import labels, skydive, ui, write_json
from scenes.animators import state
from scenes.core import O, R, bind, bind_each, call, component, find, set_active
from scenes.presses import on, press
from scenes.curves import move, scale, show, turn
from scenes.sidepanel import answer_field, choice, hint as card, label, marks_fields

NS = "Surface_Tension_Viscocity."
CONCEPT = "Surface tension : Concept"
VISCOSITY = "Viscosity of engine oil"
CAPILLARY = "Capillary Action"
AIRPLANE = "Designing an airplane"
LIQUIDS = ["Water", "Oil", "Glycerine", "Mercury", "Soap"]
LIQUID_COLOURS = [[0.35, 0.6, 0.95, 0.6], [0.85, 0.7, 0.2, 0.7], [0.9, 0.92, 0.8, 0.6], [0.72, 0.74, 0.78, 1],
                  [0.8, 0.65, 0.9, 0.6]]
FILM_LENGTHS = ["10cm", "11cm", "12cm", "13cm", "14cm", "15cm"]
WOOD, METAL, DARK, BRASS = apparatus.WOOD, apparatus.METAL, apparatus.DARK, apparatus.BRASS
TABLE_TOP = 0.0
# Each question panel gives a clean field each time it opens.
ask = functools.partial(sidepanel.question, clean=NS + "Questionenable")


def clickable(cls, *args, **fields):
    """A bench part the student clicks (its component the lab's `cls`)."""
    return apparatus.clicked(NS + cls, *args, **fields)


# ---- the film balance ------------------------------------------------------------------------------------

BEAM_Y, ARM = 0.62, 0.26

# The beam balance on its pillar: the wire frame hangs from the left arm into the beaker's
# liquid, the pan from the right arm. "Weighing_balance" tilts the beam from the film's side down
# (slider at its low end) to the weight's side down (its high end).
base = apparatus.block("BalanceBase", (0, TABLE_TOP + 0.015, 0), (0.7, 0.03, 0.2), DARK)
pillar = apparatus.rod("BalancePillar", (0, TABLE_TOP + 0.03, 0), (0, BEAM_Y - 0.02, 0), 0.012, METAL)
pivot = apparatus.barrel("BalancePivot", (0, BEAM_Y, -0.015), (0.04, 0.012, 0.04), BRASS, rot=(90, 0, 0))
beam_bar = apparatus.rod("BeamBar", (-ARM, 0, 0), (ARM, 0, 0), 0.008, BRASS)
# The pointer hangs down over the scale on the pillar, on the student's side of it.
pointer = apparatus.rod("BeamPointer", (0, 0, -0.02), (0, -0.175, -0.02), 0.003, DARK)
# The frame: a rectangle of wire hanging from the left arm, 10 cm tall. Turned a quarter round, so
# that its own height axis (the one the frame's size scales) runs across: a larger frame is a wider
# one, the film's length. At a scale of 10 it is 6 cm wide.
H, W = 0.1, 0.003
frame_kids = [apparatus.prop("FrameLeft", "cube", (H / 2, -W, 0), (H, 0.00015, 0.0025), METAL),
              apparatus.prop("FrameRight", "cube", (H / 2, W, 0), (H, 0.00015, 0.0025), METAL),
              apparatus.prop("FrameTop", "cube", (0, 0, 0), (0.0025, 2 * W + 0.00015, 0.0025), METAL),
              apparatus.prop("FrameBottom", "cube", (H, 0, 0), (0.0025, 2 * W + 0.00015, 0.0025), METAL)]
wire_frame = apparatus.group("WireFrame", (0, 0, 0), frame_kids, rot=(0, 0, -90), scale=(1, 10, 1))
holder = apparatus.group("FrameHolder", (0, -0.28, 0), [wire_frame])
# What hangs from each end of the beam hangs from that end's arm, which the tilt turns back so that
# it hangs straight down.
thread_l = apparatus.rod("FrameThread", (0, 0, 0), (0, -0.28, 0), 0.001, DARK)
left = apparatus.group("LeftArm", (-ARM, 0, 0), [thread_l, holder])
pan_thread = [apparatus.rod("PanThread%d" % i, (0, 0, 0), (dx, -0.2, 0), 0.001, DARK)
              for i, dx in enumerate((-0.05, 0.05))]
pan = apparatus.barrel("Pan", (0, -0.2, 0), (0.13, 0.006, 0.13), METAL)
# The weight on the pan grows with the slider (a scale of 1 at the bottom of its range, 2 at the top).
on_pan = apparatus.group("WeightOnPan", (0, -0.197, 0), [
    apparatus.barrel("WeightOnPanBody", (0, 0.018, 0), (0.05, 0.018, 0.05), BRASS),
    apparatus.rod("WeightOnPanKnob", (0, 0.036, 0), (0, 0.05, 0), 0.006, BRASS)], active=False)
right = apparatus.group("RightArm", (ARM, 0, 0), [*pan_thread, pan, on_pan])
beam = apparatus.group("Beam", (0, BEAM_Y, 0), [beam_bar, pointer, left, right])
scale_plate = apparatus.block("PointerScale", (0, BEAM_Y - 0.17, -0.014), (0.1, 0.03, 0.004), [0.95, 0.93, 0.85, 1])
# A turn about +z raises the right arm: the film's (left) side is down at the slider's low end.
# The arms turn back as much, so the frame with its film and the pan hang straight down.
weighing = state("Weighing_balance", 1, curves=[turn("Beam", (0, (0, 0, 6)), (1, (0, 0, -6))),
                                                turn("Beam/LeftArm", (0, (0, 0, -6)), (1, (0, 0, 6))),
                                                turn("Beam/RightArm", (0, (0, 0, -6)), (1, (0, 0, 6)))])
balance = apparatus.group("Balance", (0, 0, 0), [base, pillar, pivot, scale_plate, beam],
                          comps=[kit.anim("Balance", [weighing])])
# The beaker under the frame; the film spans the frame's foot and the liquid.
film_beaker = apparatus.beaker("FilmBeaker", (-ARM, TABLE_TOP, 0), height=0.26, radius=0.09, liquid=0.6,
                               liquid_color=LIQUID_COLOURS[0])
film = O("Film", [{"type": "SkinnedMeshRenderer", "sharedMesh": {"asset": "cube"}, "blendShapeWeights": [45],
                   "material": {"colors": {"_Color": LIQUID_COLOURS[0]}}}], pos=(-ARM, TABLE_TOP + 0.2, 0),
         scale=(0.06, 0.084, 0.002))
# The weight the student places first, on the bench in front of the balance; its clip carries
# it to the pan.
rest, over = (-0.02, TABLE_TOP + 0.018, -0.22), (ARM, BEAM_Y - 0.1, 0)
weight_obj = clickable("InteractionScript", "Weight", ("cylinder", rest, (0.05, 0.018, 0.05), BRASS), "Weight (2)",
                       [move("", (0, rest), (0.5, (rest[0], BEAM_Y, rest[2])), (0.9, (over[0], BEAM_Y, 0)),
                             (1.2, (ARM, BEAM_Y - 0.18, 0)))], 1.2)
weight_obj["children"].append(apparatus.rod("WeightKnob", (0, 1, 0), (0, 1.9, 0), 0.12, BRASS))
beaker_liquid = find(film_beaker, "FilmBeakerLiquid")

# The inset of the film in the frame for each liquid: the film's width grows with the frame and
# its height with the slider (each length's state, posed at the slider's place).
liquid_images = []
for i, (name, colour) in enumerate(zip(LIQUIDS, LIQUID_COLOURS)):
    bar = ui.at(ui.paint(O(name + "FilmBar", ui=True), [colour[0], colour[1], colour[2], 0.85]), (0, 10), (200, 120),
                ui.B, (0.5, 0))
    states = [state(s, 1, curves=[scale(name + "FilmBar", (0, (0.55 + 0.09 * k, 0.2, 1)),
                                        (1, (0.55 + 0.09 * k, 1, 1)))]) for k, s in enumerate(FILM_LENGTHS)]
    img = O(name + "Film", [kit.anim(name + "Film", states, idle=False, default=FILM_LENGTHS[0])], [bar],
            active=i == 0, ui=True)
    liquid_images.append(ui.fill(img))
inset_frame = ui.at(ui.paint(O("FilmInsetFrame", [], liquid_images, ui=True), [0.25, 0.27, 0.3, 1]), (0, 14), (236, 150), ui.B)
inset = ui.paint(O("FilmInset", [], [ui.at(ui.text("FilmInsetTitle", "The film in the frame", 20), (0, -6), (260, 30),
                                           ui.T), inset_frame], ui=True), ui.PANEL)

# The film balance's panel: the weight slider and its steps, the frame's size, the liquid, the
# question and the way on; the question panel; the tour's hints.
weight_value = label("WeightValue", "0", 24, "MiddleRight")
weight_slider = ui.slider("WeightSlider", 0, 1, 0)
w_up, w_down = ui.button("Up", "+", size=26), ui.button("Down", "-", size=26)
length_value = label("LengthValue", "5", 24, "MiddleCenter")
l_up, l_down = ui.button("LengthUp", "+", size=26), ui.button("LengthDown", "-", size=26)
film_liquid, film_liquid_buttons = choice("LiquidChoice", LIQUIDS)
film_question = ui.button("QuestionButton", "Question", size=22)
next_exp = ui.button("NextExperiment", "Floating on water", size=22)
kids = [label("WeightLabel", "Weight (mg)"), weight_value, weight_slider, w_down, w_up,
        label("LengthLabel", "Frame width (cm)"), l_down, length_value, l_up,
        label("LiquidLabel", "Liquid"), film_liquid, film_question, next_exp, inset]
film_side = sidepanel.side("FilmPanel", "Film balance", kids, {
    "WeightLabel": ((20, -60), (200, 32), ui.TL, ui.TL),
    "WeightValue": ((-20, -60), (140, 32), ui.TR, ui.TR),
    "WeightSlider": ((0, -104), (260, 26), ui.T, ui.T),
    "Down": ((20, -96), (40, 40), ui.TL, ui.TL), "Up": ((-20, -96), (40, 40), ui.TR, ui.TR),
    "LengthLabel": ((20, -150), (200, 32), ui.TL, ui.TL),
    "LengthDown": ((-150, -146), (44, 40), ui.TR, ui.TR),
    "LengthValue": ((-90, -146), (60, 40), ui.TR, ui.TR),
    "LengthUp": ((-20, -146), (44, 40), ui.TR, ui.TR),
    "LiquidLabel": ((20, -200), (120, 32), ui.TL, ui.TL),
    "LiquidChoice": ((150, -196), (250, 40), ui.TL, ui.TL),
    "QuestionButton": ((20, -352), (170, 50), ui.TL, ui.TL),
    "NextExperiment": ((-20, -352), (200, 50), ui.TR, ui.TR),
    "FilmInset": ((0, 14), (380, 200), ui.B, ui.B)},
    640)
# The question: the surface tension in mN/m; Close gives the controls back.
fq = ask("Film", "The film holds the weight up along both sides of the frame. What is the "
                 "liquid's surface tension (mN/m)?", "FilmAnswer")
film_q, field, marks, submit, hint, film_close = (fq[k] for k in ("panel", "field", "marks", "submit", "hint", "close"))
film_q["components"].insert(-1, {"type": NS + "QuestionSurfacetension", "_InputField": R(field, "InputField"),
                                 "Submit": R(submit, "Button"),
                                 **marks_fields(marks, ("green", "tick"), ("red", "untick"))})
bind_each([submit, hint], film_q, NS + "QuestionSurfacetension", ["Submitpress", "Hint"])
film_hints = sidepanel.hints("Instruction", (
    (2, "The weight is on the pan. Press + beside the weight to raise it a step."),
    (3, "Now press + beside the frame size to make the frame wider."),
    (4, "Choose the liquid the frame dips into."),
    (5, "Raise the weight with the slider until the film breaks away, then open the question."),
    (6, "Press \"Floating on water\" for the next activity.")))
film_canvas = screens.canvas("FilmCanvas", [film_side, film_q, *film_hints], sorting=2)
film_side["components"].append({
    "type": NS + "One_OneCanvasController", "text": [R(weight_value, "Text"), R(length_value, "Text")], "addLenght": 10,
    "increaseObjectLenght": R(wire_frame), "frameFoot": R(find(wire_frame, "FrameBottom"), "MeshRenderer"),
    "Boxwater": R(film, "SkinnedMeshRenderer"), "slider": R(weight_slider, "Slider"),
    "Beakerliquid": R(beaker_liquid, "MeshRenderer"), "liqmats": LIQUID_COLOURS, "Liquidimages": [R(i) for i in liquid_images],
    "dropdown1": R(film_liquid, "Dropdown"), "WeightObj": R(weight_obj), "question": R(film_question, "Button"),
    "NextExp": R(next_exp, "Button"), **{"Instruction%d" % (i + 2): R(h) for i, h in enumerate(film_hints)},
    "bubbleHeight": 0.08})
# The weight and frame controls wait for the weight to be on the pan; the question for the slider.
panels.locked(w_up, w_down, l_up, l_down, film_question)
PANEL_CLASS = NS + "One_OneCanvasController"
weight_slider["components"][0]["onValueChanged"] = [call(film_side, PANEL_CLASS, "Slidermove")]
# A liquid button chooses its liquid even when it is the one shown already.
for b in film_liquid_buttons:
    b["components"][1]["onClick"].append(call(film_side, PANEL_CLASS, "LiquidDropdown"))

press(on(film_side, PANEL_CLASS), (w_up, "Weightsliderup"), (w_down, "Weightsliderdown"),
      (l_up, "Lenghtup", "Up"), (l_down, "Lenghtup", "Down"))

film_bench = O("FilmBalance", [{"type": NS + "one_oneController", "Sequence": [R(weight_obj)],
                                "W_Up": R(w_up, "Button"), "W_Down": R(w_down, "Button"),
                                "L_Up": R(l_up, "Button"), "L_Down": R(l_down, "Button"),
                                "SelectLiquid": R(film_liquid, "Dropdown"), "Weight": R(find(balance, "Beam/RightArm/WeightOnPan")),
                                "weightStand": R(balance)}],
               [balance, film_beaker, film, weight_obj, film_canvas])
bind(film_question, set_active(film_q, True), call(film_bench, NS + "one_oneController", "DeactivateAllButtons"))
bind(film_close, set_active(film_q, False), call(film_bench, NS + "one_oneController", "ActivateAllButtons"))

# ---- floating on water ----------------------------------------------------------------------------------

TROUGH_AT, TROUGH_SIZE = (0.05, TABLE_TOP, 0.02), (0.5, 0.14, 0.3)
SURFACE = TABLE_TOP + TROUGH_SIZE[1] * 0.7
FLOOR = TABLE_TOP + 0.012
STRIDER_AT = (0.14, SURFACE, 0.06)
PIN_AT = (-0.02, SURFACE + 0.003, -0.03)
FLOAT_PART = "interactionon_two"

# The trough of water with the water strider on it, and on the bench the paper clip's pin, the
# magnifying glass, the protractor and the splinter, each carried to the water by its clip.
trough = apparatus.trough("Trough", TROUGH_AT, size=TROUGH_SIZE, water=0.7)
# The strider: a slim body on six long legs resting on the surface; it sinks when the splinter
# has touched the water.
legs = [apparatus.rod("StriderLeg%d" % i, (0, 0.006, 0), (dx, 0, dz), 0.0012, DARK)
        for i, (dx, dz) in enumerate([(-0.05, -0.03), (-0.05, 0.03), (0.0, -0.045), (0.0, 0.045), (0.06, -0.03),
                                     (0.06, 0.03)])]
body = apparatus.prop("StriderBody", "capsule", (0, 0.008, 0), (0.008, 0.02, 0.008), [0.25, 0.2, 0.15, 1],
                      rot=(0, 0, 90))
sink = (STRIDER_AT[0], FLOOR, STRIDER_AT[2])
strider = apparatus.group("WaterStrider", STRIDER_AT, [body, *legs], comps=[kit.anim("WaterStrider", [
    state("Water_strider", 2, curves=[move("", (0, STRIDER_AT), (2, sink))]),
    state("Default", 0.1, curves=[move("", (0, STRIDER_AT))])], idle=False, default="Default")])
pin_rest = (-0.34, TABLE_TOP + 0.004, -0.2)
pin = clickable(FLOAT_PART, "Pin", ("capsule", pin_rest, (0.004, 0.025, 0.004), METAL, (0, 0, 90)), "Pin",
                [move("", (0, pin_rest), (0.5, (pin_rest[0], SURFACE + 0.12, pin_rest[2])),
                      (1.0, (PIN_AT[0], SURFACE + 0.06, PIN_AT[2])), (1.4, PIN_AT))], 1.4,
                extra=[state("Pin_Spine", 2, curves=[move("", (0, PIN_AT), (2, (PIN_AT[0], FLOOR, PIN_AT[2])))])])
pin_dip = apparatus.prop("PinDip", "cylinder", (PIN_AT[0], SURFACE + 0.0005, PIN_AT[2]), (0.07, 0.0005, 0.02),
                         [0.18, 0.36, 0.7, 0.8], active=False)
glass_rest = (-0.26, TABLE_TOP + 0.012, -0.06)
glass = clickable(FLOAT_PART, "MagnifyingGlass", ("cylinder", glass_rest, (0.07, 0.004, 0.07), apparatus.GLASS),
                  "Magnifying glass", [move("", (0, glass_rest), (0.6, (0.3, SURFACE + 0.15, -0.16)),
                                            (1.2, (0.05, SURFACE + 0.1, -0.08)))], 1.2)
glass["children"].append(apparatus.rod("GlassHandle", (0.5, 0, 0), (1.6, 0, 0), 0.12, WOOD))
glass["children"].append(apparatus.lens_rim("GlassRim", 1.2))
prot_rest = (-0.12, TABLE_TOP + 0.002, -0.16)
# Its rest lays it flat again after it was stood up at the water (a new paper clip's bench).
protractor = clickable(FLOAT_PART, "Protractor", ("cylinder", prot_rest, (0.1, 0.001, 0.1), [0.95, 0.95, 0.9, 0.9],
                                                  (0, 0, 0)),
                       "ProtractorIdel", [move("", (0, prot_rest), (0.6, (0.3, SURFACE + 0.12, 0.0)),
                                               (1.2, (0.03, SURFACE + 0.02, -0.14))),
                                          turn("", (0, (0, 0, 0)), (1.2, (90, 0, 0)))], 1.2)
stir_rest = (-0.32, TABLE_TOP + 0.004, 0.12)
splinter = clickable(FLOAT_PART, "Splinter", ("capsule", stir_rest, (0.005, 0.08, 0.005), WOOD, (0, 0, 90)),
                     "Splinter", [move("", (0, stir_rest), (0.6, (-0.1, SURFACE + 0.2, 0.05)),
                                       (1.2, (0.04, SURFACE + 0.06, 0.05)), (1.6, (0.04, SURFACE + 0.04, 0.05))),
                                  turn("", (0, (0, 0, 90)), (1.2, (0, 0, 0)))], 1.6)
splinter["components"].append({"type": NS + "SplinterController", "pin": R(pin), "pinOnWater": R(pin_dip),
                               "insect": R(strider)})

# The floating bench's panel: the object choice, the angle of contact, the zoomed view with its
# diagrams and protractor overlays, and the tour's hint.
float_objects, float_object_buttons = choice("ObjectChoice", ["Water strider", "Paper clip"])
angle_button = ui.button("AngleButton", "Angle of contact", size=22)
angle_card = ui.paint(label("AngleCard", "The angle of contact is the angle between the liquid's surface and "
                            "the solid, measured inside the liquid.", 20, active=False), ui.YELLOW)
# Each water's surface is pressed down under the pin or the foot: the dip the captions name.
water = [ui.at(ui.paint(O(n + "Water", [], [ui.at(ui.paint(O(n + "WaterDip", ui=True), ui.PANEL), (0, 0), (width, 12),
                                                 ui.T)], active=False, ui=True), [0.35, 0.6, 0.95, 1]),
               (0, 10), (300, 60), ui.B) for n, width in (("Pin", 44), ("Strider", 136))]
pin_section = ui.at(ui.paint(O("PinSection", ui=True, active=False), [0.3, 0.3, 0.34, 1]), (0, 56), (26, 26), ui.B)
leg_section = ui.at(ui.paint(O("StriderFoot", ui=True, active=False), [0.25, 0.2, 0.15, 1]), (0, 57), (120, 8),
                    ui.B)
captions = [ui.at(label(n, t, 18, "MiddleCenter", active=False), (0, -38), (360, 26), ui.T) for n, t in (
    ("PinZoomCaption", "The pin rests in a dip of the surface"),
    ("StriderZoomCaption", "The strider's foot rests in a dip"))]
overlays = [ui.at(label(n, t, 18, "MiddleCenter", active=False), (0, -66), (360, 50), ui.T) for n, t in (
    ("PinProtractor", "The protractor measures where the surface meets the pin"),
    ("StriderProtractor", "The protractor measures where the surface meets the foot"))]
zoom = ui.paint(O("ZoomView", [], [ui.at(ui.text("ZoomTitle", "Zoomed view", 22), (0, -6), (300, 32), ui.T), *captions,
                                   *overlays, water[0], pin_section, water[1], leg_section], ui=True), ui.PANEL)
float_side = sidepanel.side("FloatPanel", "Floating on water",
                            [label("ObjectLabel", "Object"), float_objects, angle_button, zoom], {
    "ObjectLabel": ((20, -60), (120, 32), ui.TL, ui.TL),
    "ObjectChoice": ((150, -56), (250, 40), ui.TL, ui.TL),
    "AngleButton": ((20, -160), (250, 50), ui.TL, ui.TL),
    "ZoomView": ((0, 14), (380, 230), ui.B, ui.B)}, 480)
ui.at(angle_card, (140, -110), (560, 80), ui.T)
# In the tour the object is the water strider: its hint's button chooses it.
choose = ui.button("ChooseStrider", "Water strider", size=22)
hint7 = ui.paint(O("Instruction7", [], [ui.text("Instruction7Text", "Choose the object that floats: start with "
                                                "the water strider.", 22), choose], active=False, ui=True), ui.YELLOW)
ui.lay(hint7, {"Instruction7Text": ui.top_strip(50, 6), "ChooseStrider": ((0, 8), (200, 44), ui.B, ui.B)})
ui.at(hint7, (140, 40), (560, 116), ui.B)
float_canvas = screens.canvas("FloatCanvas", [float_side, angle_card, hint7], sorting=2)
FLOAT_PANEL = NS + "One_twoCanvasController"
float_side["components"].append({
    "type": FLOAT_PANEL, "Insect": R(strider), "_Dropdown": R(float_objects, "Dropdown"), "instruction7": R(hint7),
    "MagnifingGlass": R(glass), "Protractor": R(protractor), "Stirrer": R(splinter), "angleOfContact": R(angle_card),
    "bubbleHeight": 0.12})
for b in float_object_buttons:
    b["components"][1]["onClick"].append(call(float_side, FLOAT_PANEL, "ObjectDropdown"))
bind_each([choose, angle_button], float_side, FLOAT_PANEL, ["ObjectDropdown", "Angleofcontact"])
floating = O("FloatingBench", [{
    "type": NS + "one_twoController", "Sequence": [R(pin), R(glass), R(protractor), R(splinter)],
    "Sequence_two": [R(glass), R(protractor), R(splinter)], "PinonWater": R(pin_dip),
    "ResetOB": [R(pin), R(glass), R(protractor), R(splinter), R(strider), R(pin_dip)],
    "twoDSphereandwaterPin": [R(water[0]), R(pin_section)],
    "twoDSphereandwaterStider": [R(water[1]), R(leg_section)],
    "potoractor": R(overlays[0]), "potoractorstrider": R(overlays[1]),
    "extradiagram": [R(c) for c in captions], "bubbleHeight": 0.12, "stirrerBubbleHeight": 0.2}],
    [trough, strider, pin, pin_dip, glass, protractor, splinter, float_canvas], pos=(-0.02, 0, -0.15), active=False)


def room(prefix):
    """The table each experiment stands on, with the floor and the wall behind it."""
    return [apparatus.table(top=TABLE_TOP, size=(2.4, 0.06, 1.0)),
            apparatus.prop(prefix + "Floor", "cube", (0, -0.8, 1), (8, 0.04, 6),
                           [0.78, 0.74, 0.68, 1]),
            apparatus.prop(prefix + "Wall", "cube", (0, 0.8, 0.9), (8, 3.2, 0.1),
                           [0.86, 0.88, 0.84, 1])]


concept_bench = O("ConceptBench", [{"type": NS + "SurfacetensionController", "pref": [R(film_bench), R(floating)]}],
                  [*room("Lab"), film_bench, floating], active=False)
bind(next_exp, call(concept_bench, NS + "SurfacetensionController", "Changeto"))


# ---- viscosity of engine oil -----------------------------------------------------------------------------
# Two stages: the highway (a car on a road far from the lab, seen by its own cameras) and the
# laboratory (a measuring cylinder of the drawn sample on the lab table).

HIGHWAY_AT = (60, 0, 0)
CAR_START = (0, 0, 0)
CAR_CAMERA = ((6, 2.2, 5.5), (10, 227, 0))  # in its rig, which the front view turns to 180 degrees
OIL_COLOURS = {"A": [1, 0.76034, 0, 1], "B": [1, 0.5383, 0, 1], "C": [0.35849, 0.1926, 0, 1]}
CASES = [("10", "Use case A: city, 100 km in 10 days"), ("3", "Use case B: long trips, 5000 km in 3 months"),
         ("1", "Use case C: rarely driven, 25 km in a year")]

# The road with the car, the oil bottle that fills its engine, the sample bottle, the
# temperature gauge, and the car and engine cameras.
road = apparatus.prop("Road", "cube", (0, -0.05, -480), (8, 0.1, 1000), [0.3, 0.3, 0.32, 1])
verge = apparatus.prop("Verge", "cube", (0, -0.1, -480), (80, 0.1, 1000), [0.45, 0.62, 0.38, 1])
# Stripes the whole length of the road, so that the car is seen to drive as its camera follows it.
stripes = [apparatus.prop("Stripe%d" % i, "cube", (0, 0.005, 8 - 8 * i), (0.2, 0.01, 3), [0.95, 0.95, 0.9, 1])
           for i in range(124)]
# The car's body faces +x in its own frame, turned to face down the road (-z) in the car's.
oil_bottle = apparatus.group("OilBottle", (0.9, 1.7, 0.3), [
    apparatus.barrel("OilBottleBody", (0, 0.15, 0), (0.16, 0.15, 0.1), [0.15, 0.35, 0.75, 1]),
    apparatus.rod("OilBottleNeck", (0, 0.3, 0), (0, 0.38, 0), 0.02, [0.15, 0.35, 0.75, 1])], active=False)
sample_bottle = apparatus.group("SampleBottle", (-0.4, 0.1, 1.2), [
    apparatus.barrel("SampleGlass", (0, 0.08, 0), (0.08, 0.08, 0.08), apparatus.GLASS),
    apparatus.barrel("SampleOil", (0, 0.05, 0), (0.07, 0.05, 0.07), OIL_COLOURS["A"])], active=False)
# The engine bay on the body's front, under a raised bonnet: the engine block and, beside it, the
# glass oil reservoir whose oil the student sees fall as the car sets off and come back as it stops.
engine = apparatus.group("Engine", (0, 0, 0), [
    apparatus.block("EngineBlock", (1.35, 0.95, -0.15), (0.7, 0.2, 0.8), [0.32, 0.33, 0.36, 1]),
    apparatus.block("EngineHead", (1.35, 1.08, -0.15), (0.55, 0.06, 0.65), [0.5, 0.5, 0.52, 1]),
    apparatus.prop("OilReservoir", "cube", (1.45, 1.0, 0.5), (0.3, 0.3, 0.3), apparatus.GLASS)])
oil_in_engine = apparatus.prop("EngineOil", "cube", (1.45, 0.99, 0.5), (0.26, 0.26, 0.26), OIL_COLOURS["A"])
hood = apparatus.block("Hood", (1.45, 1.02, 0), (1.2, 0.34, 1.7), [0.8, 0.15, 0.12, 1])
car_body = apparatus.car("CarBody", (0, 0, 0), rot=(0, 90, 0))
car_body["children"] += [oil_bottle, sample_bottle, engine, oil_in_engine, hood]
BODY = "CarBody/"
car_states = [state("New State", 0.1), state("oil", 2, curves=[
    move(BODY + "OilBottle", (0, (0.9, 1.7, 0.3)), (0.8, (1.45, 1.35, 0.5)), (2, (1.45, 1.35, 0.5))),
    turn(BODY + "OilBottle", (0, (0, 0, 0)), (0.8, (0, 0, 100)), (1.8, (0, 0, 100)), (2, (0, 0, 0))),
    show(BODY + "OilBottle", (0, True), (2, False))]),
    state("oil_Bottle", 2, curves=[show(BODY + "SampleBottle", (0, True)),
                                   move(BODY + "SampleBottle", (0, (-0.4, 0.1, 1.2)), (1, (1.4, 0.3, 1.2)),
                                        (2, (1.4, 0.3, 1.6)))])]
car = apparatus.group("Car", CAR_START, [car_body], comps=[kit.anim("Car", car_states, idle=False, default="New State")])
wheels = [c for c in car_body["children"] if c["name"].startswith("CarBodyWheel")]
suspension = apparatus.group("Suspension", (0, 0, 0), [], comps=[kit.anim("Suspension", [
    state("New State", 0.1), state("New Animation", 0.5, curves=[move("", (0, (0, 0, 0)), (0.25, (0, 0.02, 0)),
                                                                      (0.5, (0, 0, 0)))])], idle=False,
                                                                 default="New State")])
# The engine's temperature gauge rides over the car's roof, facing the car's camera.
temp_gauge = apparatus.dial("TempGauge", (0, 2.3, 0.3), (0.5, 0.02), (0.2, 0.01, 0.03),
                            (-0.25, -0.95, 0.02, 0.03), "Gauge", (0, 45, 0))
# The car's camera on its rig, turned half round: the views turn the rig from there (the front
# view at 180 degrees), the camera looking at the car from its front left. The rig, the engine's
# camera and the gauge ride with the car, so that the car stays in view as it drives off.
car_cam = O("CarCamera", [{"type": "Camera", "fieldOfView": 60, "depth": 1}], pos=CAR_CAMERA[0], rot=CAR_CAMERA[1])
engine_cam = O("EngineCamera", [{"type": "Camera", "fieldOfView": 50, "depth": 1, "enabled": False}],
               pos=(0, 2.0, -3.4), rot=(32, 0, 0))
car_rig = apparatus.group("CarCameraRig", (0, 0, 0), [car_cam], comps=[{"type": NS + "CameraRotate"}], rot=(0, 180, 0))
car["children"] += [temp_gauge, car_rig, engine_cam]
highway = apparatus.group("HighwayStage", HIGHWAY_AT, [verge, road, *stripes, car, suspension])

# The highway's panel: pour the oil, the views, the temperature, the three use cases with the
# distance and time sliders, and the sample; the tour's hints.
pour_oil = ui.button("PourOil", "Pour fresh oil", size=22)
view_b = ui.button("ViewButton", "Car View", size=22)
temp_b = ui.button("TemperatureButton", "High Temp", size=22, active=False)
# Each use case's button, its tick marking it chosen; locked until the bench frees it.
case_buttons = panels.locked(*(ui.button(name, caption, [ui.paint(ui.text(name + "Chosen", "\u2714", 22, ui.WHITE,
                                                                          active=False), [0.08, 0.42, 0.16, 1])],
                                         size=18) for name, caption in CASES))
distance_slider = ui.slider("DistanceSlider", 0, 100, 0, handle=False)
time_slider = ui.slider("TimeSlider", 0, 10, 0, handle=False)
slider_labels = [label("DistanceStart", "0 km", 18), label("DistanceEnd", "", 18, "MiddleRight"),
                 label("TimeStart", "", 18), label("TimeEnd", "", 18, "MiddleRight")]
extract = ui.button("DrawSample", "Draw a sample of the oil", size=22)
to_lab = ui.button("ToLaboratory", "Go to the laboratory", size=22)
fast_icon = ui.paint(label("CoolingDown", "\u25b6\u25b6 cooling down", 20, "MiddleCenter", active=False), ui.YELLOW)
extract_box = O("SampleControls", [], [extract, to_lab], active=False, ui=True)
ui.lay(extract_box, {"DrawSample": ((0, 0), (380, 50), ui.T, ui.T), "ToLaboratory": ((0, -60), (380, 50), ui.T, ui.T)})
kids = [pour_oil, view_b, temp_b, *case_buttons, label("DistanceLabel", "Distance covered", 20), distance_slider,
        *slider_labels[:2], label("TimeLabel", "Time passed", 20), time_slider, *slider_labels[2:], fast_icon,
        extract_box]
rects = {**sidepanel.pairs([("PourOil", "ViewButton", -60), ("TemperatureButton", None, -120)]),
         "DistanceLabel": ((20, -360), (200, 28), ui.TL, ui.TL), "DistanceSlider": ((0, -392), (380, 16), ui.T, ui.T),
         "DistanceStart": ((20, -412), (150, 26), ui.TL, ui.TL), "DistanceEnd": ((-20, -412), (150, 26), ui.TR, ui.TR),
         "TimeLabel": ((20, -446), (200, 28), ui.TL, ui.TL), "TimeSlider": ((0, -478), (380, 16), ui.T, ui.T),
         "TimeStart": ((20, -498), (150, 26), ui.TL, ui.TL), "TimeEnd": ((-20, -498), (150, 26), ui.TR, ui.TR),
         "CoolingDown": ((0, -534), (300, 30), ui.T, ui.T), "SampleControls": ((0, -574), (380, 110), ui.T, ui.T)}
for i, b in enumerate(case_buttons):
    rects[b["name"]] = ((0, -180 - 56 * i), (380, 50), ui.T, ui.T)
    rects[b["name"] + "/" + b["name"] + "Chosen"] = ((-6, 0), (34, 34), ui.RIGHT, ui.RIGHT)
highway_side = sidepanel.side("HighwayPanel", "The oil on the road", kids, rects, 700)
highway_hints = sidepanel.hints("HighwayInstruction", (
    (1, "Press \"Pour fresh oil\" to fill the engine."),
    (2, "Press the view button to look at the engine."),
    (3, "Press the temperature button to choose a cold engine."),
    (4, "Choose a use case and watch the car drive."),
    (5, "The run is over. Draw a sample of the used oil.")))
highway_canvas = screens.canvas("HighwayCanvas", [highway_side, *highway_hints], sorting=2)
ROAD = NS + "HighwayControllerCanvas"
highway["components"].append({
    "type": ROAD, "camera": R(car_cam), "camera1": R(engine_cam),
    "sliderLabels": [R(l, "Text") for l in slider_labels], "Sliders": [R(distance_slider, "Slider"), R(time_slider, "Slider")],
    "needle": R(find(temp_gauge, "GaugeNeedle")), "OIl": R(oil_in_engine, "MeshRenderer"), "car": R(car), "car3": R(suspension),
    "wheel": [R(w) for w in wheels[:2]], "Extractofoil": R(extract_box), "Beaker": R(sample_bottle),
    "OilBottle": R(oil_bottle), "fastforwardicon": R(fast_icon), "camerarotate": R(car_rig), "uppereng": R(hood),
    "Zommtext": R(find(view_b, "ViewButtonText"), "Text"), "Tempaturetext": R(find(temp_b, "TemperatureButtonText"), "Text"),
    "HighTempbutton": R(temp_b), "Threebuttons": [R(find(b, b["name"] + "Chosen")) for b in case_buttons],
    "resetob": [R(pour_oil)] + [R(find(b, b["name"] + "Chosen")) for b in case_buttons],
    "extractbutton": R(extract, "Button"), "Oil": R(pour_oil, "Button"), "View_car": R(view_b, "Button"),
    "View_Engine": R(view_b, "Button"), "High_temp": R(temp_b, "Button"), "Low_temp": R(temp_b, "Button"),
    **{"Case%d" % (i + 1): R(b, "Button") for i, b in enumerate(case_buttons)},
    **{"instruction%d" % (i + 1): R(h) for i, h in enumerate(highway_hints)},
    "brakerliquid": R(find(sample_bottle, "SampleOil"), "MeshRenderer"), "carStart": list(CAR_START),
    "cameraStart": list(CAR_CAMERA[0]), "cameraStartRotation": list(CAR_CAMERA[1])})
highway["children"].append(highway_canvas)
press(on(highway, ROAD), (pour_oil, "Bottledown"), (view_b, "ZoomM", "view"),
      (temp_b, "temponoff", "temperature"), *[(b, "Buttonpress", b["name"]) for b in case_buttons],
      (extract, "extractpress"))

# The laboratory: the sample's beaker, the measuring cylinder with its scale marks (named by the
# ball's speed in cm/s, the bottom one the twentieth), the ball, the speed gauge and the stopwatch.
LAB_AT = (0.05, 0, -0.05)
CYL_H, CYL_R = 0.42, 0.045
MARKS = [str(v) for v in range(0, 100, 5)]  # "0" at the top of the oil, "95" at the bottom
TERMINAL = 30

cylinder_glass = apparatus.shaped("CylinderGlass", apparatus.M.measuring_cylinder(CYL_R, CYL_H), "measuring-cylinder",
                                  (0, CYL_H / 2, 0), (2 * CYL_R, CYL_H / 2, 2 * CYL_R), apparatus.GLASS_WALL)
oil_column = apparatus.prop("CylinderOil", "cylinder", (0, 0.19, 0), (2 * CYL_R - 0.01, 0.18, 2 * CYL_R - 0.01),
                            OIL_COLOURS["A"], active=False)
mark_top, mark_bottom = 0.36, 0.03
cyl_marks = [apparatus.prop(m, "cube", (CYL_R + 0.004, mark_top - (mark_top - mark_bottom) * i / 19, 0), (0.012, 0.002, 0.004), DARK)
             for i, m in enumerate(MARKS)]
ball = clickable("interactionViscocity", "Ball",
                 ("sphere", (0.2, 0.02, -0.1), (1, 1, 1), [0.55, 0.57, 0.6, 1]),
                 "Ball", [move("", (0, (0.2, 0.02, -0.1)), (0.6, (0.05, 0.5, -0.05)),
                               (1, (0, mark_top + 0.04, 0)))], 1)
balls = [apparatus.prop("BallLook%d" % i, "sphere", (0, 0, 0), (0.018, 0.018, 0.018), c, active=i == 0)
         for i, c in enumerate([[0.55, 0.57, 0.6, 1], [0.8, 0.8, 0.85, 1], [0.85, 0.85, 0.8, 1], [0.9, 0.75, 0.2, 1],
                                [0.75, 0.45, 0.25, 1]])]
ball["children"] += balls
ball["components"] = [c for c in ball["components"] if c["type"] not in ("MeshRenderer",)]
component(ball, "CapsuleCollider").update(radius=0.015, height=0.03)
# The sample's beaker plays on the stage's animator: it is poured into the cylinder, which fills.
sample_beaker = O("SampleBeaker", apparatus.offered(NS + "interactionViscocity", "Pour"))
apparatus.look(sample_beaker, "cylinder", (-0.22, 0.06, 0), (0.1, 0.06, 0.1), apparatus.GLASS)
sample_beaker["children"].append(apparatus.prop("SampleBeakerOil", "cylinder", (0, -0.3, 0), (0.9, 0.6, 0.9), OIL_COLOURS["A"]))
cylinder = apparatus.group("MeasuringCylinder", (0, 0, 0), [cylinder_glass, oil_column, *cyl_marks, ball],
                           comps=[kit.anim("MeasuringCylinder", [state("measuringcylender", 0.1),
                                                                 state("Filled", 0.1), state("MeasuringCylinder", 0.1)],
                                           idle=False)])
# The cylinder's own filler (the stage's pour shows the oil rising).
cylinder["components"].append({"type": NS + "Beakercontroller", "measuringCyclinder": R(cylinder)})
speed_dial = apparatus.dial("SpeedGauge", (0.22, 0.2, 0.05), (0.14, 0.01), (0.055, 0.003, 0.008),
                            (-0.07, -0.2, 0.01, 0.006), "Speed")
clock = O("Stopwatch", [{"type": NS + "clockSSController"}], [
    labels.text3d("StopwatchFace", "00:00", (0, 0.012, -0.006), 0.012, [0.1, 0.1, 0.1, 1], font=48)],
        pos=(0.09, 0.019, -0.15))
# The stopwatch stands on the bench in front of the cylinder, its face wider than its figures.
clock["children"].append(apparatus.block("StopwatchBody", (0, 0.012, 0.002), (0.15, 0.06, 0.012), [0.9, 0.9, 0.85, 1]))
beaker_rest = (-0.22, 0.06, 0)
# The sample runs out of the tipped beaker (its oil sinking to its floor, then gone) as the oil in
# the cylinder rises from its foot to the top mark.
full, emptied = ((0, -0.3, 0), (0.9, 0.6, 0.9)), ((0, -0.85, 0), (0.9, 0.05, 0.9))
risen, low = ((0, 0.19, 0), (2 * CYL_R - 0.01, 0.18, 2 * CYL_R - 0.01)), ((0, 0.015, 0), (2 * CYL_R - 0.01, 0.005, 2 * CYL_R - 0.01))
B_OIL, C_OIL = "SampleBeaker/SampleBeakerOil", "MeasuringCylinder/CylinderOil"
pour_state = state("Pour", 2.2, curves=[move("SampleBeaker", (0, beaker_rest), (0.6, (-0.08, 0.5, 0)), (1.6, (-0.08, 0.5, 0)), (2.2, beaker_rest)),
                                        turn("SampleBeaker", (0, (0, 0, 0)), (0.6, (0, 0, -100)), (1.6, (0, 0, -100)),
                                             (2.2, (0, 0, 0))),
                                        move(B_OIL, (0.6, full[0]), (1.6, emptied[0])), scale(B_OIL, (0.6, full[1]), (1.6, emptied[1])),
                                        show(B_OIL, (0, True), (1.6, False)),
                                        move(C_OIL, (0.7, low[0]), (1.6, risen[0])), scale(C_OIL, (0.7, low[1]), (1.6, risen[1])),
                                        show(C_OIL, (0, False), (0.7, True))])
lab_default = state("Default", 0.1, curves=[move("SampleBeaker", (0, beaker_rest)), turn("SampleBeaker", (0, (0, 0, 0))),
                                            move(B_OIL, (0, full[0])), scale(B_OIL, (0, full[1])), show(B_OIL, (0, True)),
                                            move(C_OIL, (0, risen[0])), scale(C_OIL, (0, risen[1])), show(C_OIL, (0, False))])
lab_stage = apparatus.group("LaboratoryStage", LAB_AT, [sample_beaker, cylinder, speed_dial, clock], active=False,
                            comps=[kit.anim("LaboratoryStage", [lab_default, pour_state], idle=False, default="Default")])
BALLS = ["Steel", "Lead", "Glass", "Gold", "Copper"]

ball_materials, ball_material_buttons = choice("BallChoice", BALLS)
ball_materials["active"] = False
size_slider = ui.slider("BallSizeSlider", 0, 2, 0, whole=True)
size_panel, size_value = sidepanel.slider_panel("BallSize", "Ball radius (mm)", size_slider, 80, 220,
                                                shows="2")
markers = [ui.paint(ui.text("Sample" + k, k, 22), [1, 1, 1, 1]) for k in "ABC"]
rows, lab_values, row_rects = sidepanel.readings(
    [("Rho", "Ball density (kg/m\u00b3)"), ("Sigma", "Oil density (kg/m\u00b3)"),
     ("Temp", "Engine temperature"), ("Terminal", "Terminal velocity (cm/s)")],
    -96, 36, 280, 100, values=("Rho", "Sigma", "Temp"))
terminal = answer_field("TerminalVelocity", 22)
terminal["components"][1]["readOnly"] = True
material_btn, size_btn, visc_question_btn, eq_btn, again_road = sidepanel.buttons((
    ("BallMaterialButton", "Ball material"), ("BallSizeButton", "Ball size"),
    ("ViscosityQuestionButton", "Question"), ("EquationButton", "Stokes' law"),
    ("RepeatHighway", "Back to the road")))
reset_hint = ui.button("LabReset", "Start the laboratory again", size=20)
eq = ui.paint(label("Equation", "Stokes' law: v = 2 r\u00b2 (\u03c1 - \u03c3) g / (9 \u03b7), with g = 10 m/s\u00b2",
                    20, active=False), ui.YELLOW)
kids = [*markers, *rows, *lab_values.values(), terminal, material_btn, size_btn, visc_question_btn,
        eq_btn, again_road, reset_hint, ball_materials, size_panel]
rects = {**sidepanel.pairs([("BallMaterialButton", "BallSizeButton", -250),
                            ("ViscosityQuestionButton", "EquationButton", -310),
                            ("RepeatHighway", "LabReset", -370)]),
         "BallChoice": ((150, -436), (250, 40), ui.TL, ui.TL),
         "BallSizePanel": ((0, -434), (380, 80), ui.T, ui.T),
         "TerminalVelocity": ((-20, -200), (100, 34), ui.TR, ui.TR), **row_rects,
         **{m["name"]: ((20 + 60 * i, -56), (50, 34), ui.TL, ui.TL) for i, m in enumerate(markers)}}
lab_side = sidepanel.side("LabPanel", "Falling ball", kids, rects, 620)
ui.at(eq, (140, -110), (620, 70), ui.T)
# Below Stokes' law's card and above the cylinder.
vq = ask("Visc", "The ball falls at its terminal velocity. What is the oil's viscosity (Pa s)?",
         "ViscosityAnswer", ((140, -190), ui.T))
lab_hints = sidepanel.hints("LabInstruction", (
    (6, "Press \"Ball material\" to choose the ball."), (7, "Press \"Ball size\" to choose the ball's size."),
    (8, "The ball has reached the bottom. Open the question."),
    (9, "Work out the viscosity and submit it.")))
lab_canvas = screens.canvas("LabCanvas", [lab_side, eq, vq["panel"], *lab_hints], sorting=2)
OILC = NS + "ViscocityCanvasController"
LABC = NS + "ViscosityofOIlController"
lab_side["components"].append({
    "type": OILC, "diffBalls": [R(b) for b in balls], "_Dropdown": R(ball_materials, "Dropdown"),
    "terminalvelocity": TERMINAL, "Buttons": [R(m) for m in markers], "inputField": R(terminal, "InputField"),
    "inputField1": R(vq["field"], "InputField"), "brakerliquid": R(find(sample_beaker, "SampleBeakerOil"), "MeshRenderer"),
    "measuringCylinder": R(oil_column, "MeshRenderer"), "sliderss": [R(size_panel)],
    **marks_fields(vq["marks"]), "eqpanel": R(eq),
    "Question": R(visc_question_btn, "Button"),
    "Submitbutton": R(vq["submit"], "Button"), "ballsize": R(size_btn, "Button"),
    "ballmaterial": R(material_btn, "Button"), "ResetInstruction": R(reset_hint, "Button"),
    **{"instruction%d" % (i + 6): R(h) for i, h in enumerate(lab_hints)}, "RadiusSlider": R(size_panel),
    "rho": R(lab_values["Rho"], "Text"), "sigma": R(lab_values["Sigma"], "Text"), "temp": R(lab_values["Temp"], "Text")})
size_panel["components"].append({"type": NS + "Slideronoff", "slider": R(size_panel),
                                 "silderre": R(size_slider, "Slider"), "proUGUI": R(size_value, "Text")})
lab_stage["components"].append({
    "type": LABC, "Sequence": [R(sample_beaker), R(ball)], "measuringCyclinder": R(cylinder),
    "Scaleno": [R(m) for m in cyl_marks], "ball": R(ball), "needle": R(find(speed_dial, "SpeedNeedle")),
    "Buttonoffballdrop": [R(b, "Button") for b in (material_btn, size_btn)],
    "ballDropAt": [0, 0.4, 0], "firstPartRest": [-0.22, 0.06, 0], "bubbleHeight": 0.05})
lab_stage["children"].append(lab_canvas)
for b in ball_material_buttons:
    b["components"][1]["onClick"].append(call(lab_side, OILC, "Dropppp"))
bind_each([material_btn, vq["submit"], vq["hint"], eq_btn, again_road], lab_side,
          OILC, ["dropdownonoff", "submitpress", "hintt", "Equationonoff", "Repeatexperiment"])
bind(size_btn, call(size_panel, NS + "Slideronoff", "slideroff"))
bind(visc_question_btn, set_active(vq["panel"], True), call(lab_side, OILC, "EnableQuestion"))
bind(vq["close"], set_active(vq["panel"], False), call(lab_side, OILC, "DisableQuestion"))

viscosity_stage = O("ViscosityBench", [{"type": NS + "ViscocityOfEngineoil", "pref": [R(highway), R(lab_stage)],
                                        "buttons": [R(b, "Button") for b in (pour_oil, view_b)]},
                                       {"type": NS + "next"}], [highway, lab_stage])
bind(to_lab, call(viscosity_stage, NS + "next", "newnext"))
bind(reset_hint, call(viscosity_stage, NS + "ViscocityOfEngineoil", "repeatExperiment"))
viscosity_bench = O("ViscosityExperiment", [], [*room("Visc"), viscosity_stage], active=False)

# ---- designing an airplane -------------------------------------------------------------------------------
# Three stages far from the lab, each seen by its own camera: the hangar, the runway and the sky.


def dial(name, pos, caption_rot=(0, 0, 0), post=True):
    """A speedometer: its face and the needle (1 degree a km/h), on a post down to the ground under
    `pos` (none in the sky, where it is the plane's instrument beside it)."""
    return apparatus.dial(name, pos, (1.6, 0.05), (0.65, 0.04, 0.06),
                          (-0.8, -pos[1], 0.05, 0.08) if post else None, rot=caption_rot)

hangar_floor = apparatus.prop("HangarFloor", "cube", (0, -0.05, 0), (40, 0.1, 30), [0.55, 0.56, 0.58, 1])
walls = [apparatus.block("HangarWallBack", (0, 5, 12), (40, 10, 0.3), [0.7, 0.72, 0.75, 1]),
         apparatus.block("HangarWallLeft", (-18, 5, 0), (0.3, 10, 30), [0.7, 0.72, 0.75, 1]),
         apparatus.block("HangarWallRight", (18, 5, 0), (0.3, 10, 30), [0.7, 0.72, 0.75, 1]),
         apparatus.block("HangarRoof", (0, 10.1, 0), (40, 0.3, 30), [0.6, 0.62, 0.66, 1])]
hangar_plane, hangar_wing = skydive.light_plane("HangarPlane", (2, 0, 2))
hangar_cam = camera.stage("HangarCamera", (-11, 5, -14), (18, 35, 0))
hangar_rig = apparatus.group("HangarCameraRig", (2, 0, 2), [hangar_cam], comps=[{"type": NS + "CameraRotate"}])
hangar = apparatus.group("Hanger", (200, 0, 0), [hangar_floor, *walls, hangar_plane, hangar_rig], active=True)

ground = apparatus.prop("RunwayGround", "cube", (0, -0.1, 200), (200, 0.1, 600), [0.45, 0.62, 0.38, 1])
# The strip's top at 0, where the plane's wheels and the speedometer's post stand.
strip = apparatus.prop("RunwayStrip", "cube", (0, -0.05, 200), (14, 0.1, 600), [0.32, 0.32, 0.34, 1])
runway_marks = [apparatus.prop("RunwayMark%d" % i, "cube", (0, 0.01, 20 * i), (0.6, 0.02, 8), [0.95, 0.95, 0.9, 1])
                for i in range(16)]
run_start, run_far = (0, 0, 0), (0, 0, 300)
def run(lift_at, climb):
    keys = [(0, run_start), (lift_at * 6, (0, 0, 300 * lift_at * lift_at))] if lift_at < 1 else [(0, run_start), (6, run_far)]
    if lift_at < 1:
        keys.append((6, (0, climb, 300)))
    # The carriage keeps pace with the plane down the runway, on the ground.
    return [move("RunwayPlane", *keys), move("RunwayCarriage", *[(t, (x, 0, z)) for t, (x, _, z) in keys])]
# The climbs stay in the riding camera's view, above the runway the plane lifts off.
runway_states = [state("Default", 0.1, curves=[move("RunwayPlane", (0, run_start)), move("RunwayCarriage", (0, run_start))]),
                 state("Plane", 6, curves=run(1, 0)), state("Plane_Up", 6, curves=run(0.6, 7)),
                 state("Plane_Up+er", 6, curves=run(0.35, 10)), state("Plane_Up+late", 6, curves=run(0.9, 3))]
runway_plane, runway_wing = skydive.light_plane("RunwayPlane", run_start)
# The camera and the speedometer ride beside the plane at the runway's height: a camera climbing
# with the plane from beside it would see the plane over the grass beyond the runway.
runway_cam = camera.stage("RunwayCamera", (-22, 8, -18), (12, 40, 0))
runway_rig = apparatus.group("RunwayCameraRig", (0, 0, 0), [runway_cam], comps=[{"type": NS + "CameraRotate"}])
runway_gauge = dial("RunwaySpeedometer", (-4, 4, 4), (0, 20, 0))
carriage = apparatus.group("RunwayCarriage", run_start, [runway_rig, runway_gauge])
runway_holder = apparatus.group("RunwayPlaneHolder", (0, 0, 0), [runway_plane, carriage],
                                comps=[kit.anim("RunwayPlaneHolder", runway_states, idle=False, default="Default")])
runway = apparatus.group("Runway", (400, 0, 0), [ground, strip, *runway_marks, runway_holder], active=False)
# The backdrop's colour, and the colour it is seen in under the stage's light (where the camera looks
# past the backdrop's edge).
SKY_BLUE, SKY_SEEN = [0.55, 0.72, 0.95, 1], [0.44, 0.57, 0.75, 1]

# Wide enough to fill the view from either side of the plane.
backdrop = apparatus.prop("SkyBackdrop", "cube", (0, 0, 60), (4000, 2000, 1), SKY_BLUE)
# The clouds turn slowly about the plane, so it is seen to fly.
clouds = [apparatus.group("SkyClouds", (0, 0, 0), [
    apparatus.prop("Cloud%d" % i, "sphere", (x, y, 40), (14, 5, 5), [1, 1, 1, 1])
    for i, (x, y) in enumerate(((-30, 12), (25, -8), (40, 20), (-45, -15)))], comps=[{"type": NS + "RotateBackground"}])]
sky_plane, _ = skydive.light_plane("SkyPlane", (0, 0, 0))
sky_holder = apparatus.group("SkyPlaneHolder", (0, 0, 0), [sky_plane], comps=[kit.anim("SkyPlaneHolder", [
    state("Default", 0.1, curves=[move("SkyPlane", (0, (0, 0, 0))), turn("SkyPlane", (0, (0, 0, 0)))]),
    state("plane_Drop", 3, curves=[move("SkyPlane", (0, (0, 0, 0)), (3, (0, -60, 20))),
                                   turn("SkyPlane", (0, (0, 0, 0)), (3, (40, 0, 20)))])], idle=False, default="Default")])
# The speedometer flies beside the plane (and falls with it).
sky_gauge = dial("SkySpeedometer", (-10, 5, 10), (0, -35, 0), post=False)
sky_gauge["transform"]["scale"] = [2.5, 2.5, 2.5]  # large enough to read from the sky's camera
sky_plane["children"].append(sky_gauge)
# To the plane's right: the top view rolls the rig a quarter turn, over the plane.
sky_cam = camera.stage("SkyCamera", (14, 6, -16), (12, -35, 0), background=SKY_SEEN)
sky_rig = apparatus.group("SkyCameraRig", (0, 0, 0), [sky_cam], comps=[{"type": NS + "CameraRotate"}])
sky = apparatus.group("Skye", (600, 300, 0), [backdrop, *clouds, sky_holder, sky_rig], active=False)
def slider_row(name, caption, lo, hi, value):
    s = ui.slider(name + "Slider", lo, hi, value, whole=True)
    p, v = sidepanel.slider_panel(name, caption, s, 100)
    return p, s, v

angle_btn, speed_btn, wing_question_btn, takeoff = sidepanel.buttons((
    ("AngleButton", "Take-off angle"), ("SpeedButton", "Lift speed"),
    ("WingQuestionButton", "Question"), ("TakeOffButton", "Take off")))
diff_btn = ui.button("DifferenceButton", "Pressure difference", size=20)
angle_p, angle_s, angle_v = slider_row("Angle", "Take-off angle", 10, 45, 30)
speed_p, speed_s, speed_v = slider_row("Speed", "Lift speed (km/h)", 150, 400, 250)
diff_p, diff_s, diff_v = slider_row("Difference", "Pressure difference (%)", 5, 20, 10)
result_rows, results, result_rects = sidepanel.readings(
    [("Angle", "Take-off angle"), ("Speed", "Lift speed (km/h)"),
     ("Difference", "Pressure difference"), ("Density", "Air density")],
    -346, 34, 240, 140, 30, 20, names=("ResultLabel%s", "Result%s"))
density_text = label("DensityText", "", 20, "MiddleRight")
kids = [label("MassText", "Plane's mass: 70 000 kg", 22), angle_btn, speed_btn, diff_btn,
        wing_question_btn, takeoff, angle_p, speed_p, diff_p, *result_rows, *results.values(),
        label("DensityLabel", "Air density here", 20), density_text]
hangar_side = sidepanel.side("HangarPanel", "The hangar", kids, {
    "MassText": ((20, -54), (380, 30), ui.TL, ui.TL),
    "DensityLabel": ((20, -88), (220, 30), ui.TL, ui.TL),
    "DensityText": ((-20, -88), (160, 30), ui.TR, ui.TR),
    **sidepanel.pairs([("AngleButton", "SpeedButton", -130),
                       ("DifferenceButton", "WingQuestionButton", -190)]),
    **{n + "Panel": ((0, -250), (380, 80), ui.T, ui.T)
       for n in ("Angle", "Speed", "Difference")},
    "TakeOffButton": ((0, 14), (200, 50), ui.B, ui.B), **result_rects}, 560)
wq = ask("Wing", "The wing's lower face is pushed up by the pressure difference. What wing "
                 "area (m\u00b2) lifts the plane at the lift speed?", "WingAnswer",
         ((140, -100), ui.T))
hangar_hints = sidepanel.hints("HangarInstruction", (
    (1, "Press \"Take-off angle\" and set it."), (2, "Press \"Lift speed\" and set it."),
    (3, "Press \"Pressure difference\" and set it."), (4, "Open the question about the wing area."),
    (5, "Press \"Take off\" to try your wing on the runway.")))
hangar_canvas = screens.canvas("HangarCanvas", [hangar_side, wq["panel"], *hangar_hints], sorting=2)
HANG = NS + "HangerController"
SLID = NS + "slideronoffhanger"
hangar_side["components"].append({
    "type": SLID, "slider": R(angle_p), "LiftSpeedslider": R(speed_p), "FractionDiff": R(diff_p),
    "silderre": R(angle_s, "Slider"), "LiftSpeed": R(speed_s, "Slider"),
    "FractionDiffSlider": R(diff_s, "Slider"), "proUGUI": R(angle_v, "Text"),
    "LiftspeedText": R(speed_v, "Text"), "FractionDiffText": R(diff_v, "Text"),
    "R_TakeOffAngle": R(results["Angle"], "Text"), "R_LiftSpeed": R(results["Speed"], "Text"),
    "R_FractionDiffText": R(results["Difference"], "Text"), "Densityoair": R(density_text, "Text"),
    "R_Densityoair": R(results["Density"], "Text")})
wq["panel"]["components"].append({"type": NS + "QuestionHanger", "_InputField": R(wq["field"], "InputField"),
                                  **marks_fields(wq["marks"])})
hangar["components"].append({
    "type": HANG, "slidercontroller": R(hangar_side, SLID), "_InputField": R(wq["field"], "InputField"),
    "camerar": R(hangar_cam), "planewing": R(hangar_wing, "SkinnedMeshRenderer"), "QuestionPanel": R(wq["panel"]),
    "takeoffbutton": R(takeoff), "TakeOffBtn": R(angle_btn, "Button"), "LiftSpeed": R(speed_btn, "Button"),
    "Difference": R(diff_btn, "Button"), "Question": R(wing_question_btn, "Button"),
    "NextExp": R(takeoff, "Button"), **{"instruction%d" % (i + 1): R(h) for i, h in enumerate(hangar_hints)}})
hangar["children"].append(hangar_canvas)
bind_each([angle_btn, speed_btn, diff_btn], hangar_side, SLID,
          ["slideroff", "LiftSpeedslideroff", "FractionDiffslideroff"])
bind(wing_question_btn, set_active(wq["panel"], True), call(hangar, HANG, "QuestionClicked"))
bind(wq["close"], set_active(wq["panel"], False), call(hangar, HANG, "QuestionClosed"))
bind_each([wq["submit"], wq["hint"]], wq["panel"], NS + "QuestionHanger", ["Submitpress", "hint"])
bind(takeoff, call(hangar, HANG, "Takeoff"))

start_run, fast_b, fly = sidepanel.buttons((("StartRun", "Take off"), ("FastForward", "Fast forward"),
                                            ("FlyAtAltitude", "Fly at altitude")))
boxes = []
for i, (text, button, caption) in enumerate((
        ("The wing is too small: the plane does not lift off.", "BackToHangar0", "Back to the hangar"),
        ("The wing is too large: the plane lifts off too early.", "BackToHangar1", "Back to the hangar"),
        ("The plane lifts off. Now tune the wing for the final try.", "TuneWing", "Tune the wing"))):
    b = ui.button(button, caption, size=20)
    box = ui.paint(O("RunResult%d" % i, [], [ui.text("RunResult%dText" % i, text, 22), b], active=False, ui=True),
                   ui.YELLOW)
    boxes.append(ui.lay(box, {"RunResult%dText" % i: ui.top_strip(60, 6), button: ((0, 10), (220, 44), ui.B, ui.B)}))
wing_slider = ui.slider("WingSlider", 800, 1600, 1200, whole=True)
tune, _ = sidepanel.slider_panel("WingTuning", "Wing area for the final try", wing_slider,
                                 label_w=340, name="WingTuning")
fly["active"] = False
runway_labels, shown, runway_rects = sidepanel.readings([("RunwayDensity", "Air density")], -54, 0, 200, 180,
                                                        30, names=("%sLabel", "%s"))
runway_density = shown["RunwayDensity"]
runway_side = sidepanel.side("RunwayPanel", "The runway",
                             [*runway_labels, runway_density, start_run, fast_b, tune, fly, *boxes], dict(
    runway_rects, **sidepanel.pairs([("StartRun", "FastForward", -100)]),
    WingTuning=((0, -166), (380, 80), ui.T, ui.T),
    FlyAtAltitude=((0, -260), (260, 50), ui.T, ui.T),
    **{"RunResult%d" % i: ((0, -330), (380, 130), ui.T, ui.T) for i in range(3)}), 490)
runway_hints = sidepanel.hints("RunwayInstruction", (
    (6, "Press \"Take off\" and watch the speedometer."), (7, "Tune the wing with the slider, then take off again."),
    (8, "Press \"Fly at altitude\" for the last stage.")))
runway_canvas = screens.canvas("RunwayCanvas", [runway_side, *runway_hints], sorting=2)
RUN = NS + "RunwayController"
runway["components"].append({
    "type": RUN, "Airplane": R(runway_holder), "CameraRotateScript": R(runway_rig), "Incraesevalue": R(tune), "slider": R(wing_slider, "Slider"),
    "needle": R(find(runway_gauge, "RunwaySpeedometerNeedle")), "Nexxt": R(fly, "Button"), "dialogbox": [R(b) for b in boxes],
    "Start": R(start_run, "Button"), "plane": R(runway_wing, "SkinnedMeshRenderer"), "camerar": R(runway_cam),
    "AdjustWings": R(wing_slider, "Slider"), "StartBtn": R(start_run, "Button"), "FastFwdBtn": R(fast_b, "Button"),
    "NextExp": R(fly, "Button"), **{"instruction%d" % (i + 6): R(h) for i, h in enumerate(runway_hints)},
    "densityair": R(runway_density, "Text")})
runway["children"].append(runway_canvas)
bind(start_run, call(runway, RUN, "Takeoff"), call(runway, RUN, "FirstClickTrue"))
bind_each([find(boxes[0], "BackToHangar0"), find(boxes[1], "BackToHangar1"),
           find(boxes[2], "TuneWing"), fly, fast_b], runway, RUN,
          ["Reappemt", "Reappemt", "correctclick", "Nextt", "FastForwardPlane"])

sky_rows, sky_info, sky_rects = sidepanel.readings(
    [("Mass", "Mass"), ("Wing", "Wing area"), ("Density", "Air density"),
     ("Difference", "Pressure difference")], -96, 36, 220, 160, names=("InfoLabel%s", "Info%s"))
sky_info = list(sky_info.values())
altitude = label("Altitude", "", 24, "MiddleCenter")
qb, fly_again = sidepanel.buttons((("SpeedQuestionButton", "Question"), ("FlyAgain", "Fly again")))
fly_again["components"][1]["interactable"] = False
sky_side = sidepanel.side("SkyPanel", "In the sky", [altitude, *sky_rows, *sky_info, qb, fly_again], dict(
    sky_rects, Altitude=((0, -54), (380, 34), ui.T, ui.T),
    **sidepanel.pairs([("SpeedQuestionButton", "FlyAgain", -250)])), 320)
sq = ask("Sky", "At this altitude the air is thinner. What is the least speed (km/h) that "
                "keeps the plane up?", "SpeedAnswer", ((140, -100), ui.T))
ms = ui.at(label("SpeedInMetres", "0 m/s", 22), (30, -180), (220, 34), ui.TL)
sq["panel"]["children"].append(ms)
hint9 = card("SkyInstruction9", "Open the question, answer it, then press Close.", ((140, 40), ui.B))
sky_canvas = screens.canvas("SkyCanvas", [sky_side, sq["panel"], hint9], sorting=2)
SKY = NS + "SkyController"
sky["components"].append({
    "type": SKY, "miniumSpeedInput": R(sq["field"], "InputField"), "Plane": R(sky_holder), "QuestionPanel": R(sq["panel"]),
    "highttext": R(altitude, "Text"), "M_per_S_Val": R(ms, "Text"), "needle": R(find(sky_gauge, "SkySpeedometerNeedle")),
    **marks_fields(sq["marks"]), "camerar": R(sky_cam),
    "info": [R(t, "Text") for t in sky_info],
    "RestartActivity": R(fly_again, "Button"), "QB": R(qb, "Button"), "instructon9": R(hint9)})
sky["children"].append(sky_canvas)
bind(qb, set_active(sq["panel"], True))
bind_each([sq["submit"], sq["hint"], fly_again], sky, SKY,
          ["Submitpress", "hint", "ResetActivity"])
bind(sq["close"], set_active(sq["panel"], False), call(sky, SKY, "EndInstruction"))
airplane_stage = O("AirplaneBench", [{"type": NS + "DesignofAirplaneController",
                                      "games": [R(hangar), R(runway), R(sky)]}],
                   [hangar, runway, sky])
airplane_bench = O("AirplaneExperiment", [], [airplane_stage], active=False)


# ---- capillary action ------------------------------------------------------------------------------------
# The bench is drawn in its own space (the rig, a quarter of a metre a unit at half scale), where the
# tube's places on the depth slider and the zoomed view's camera are given: the liquid's surface at
# height 0.16, a centimetre of depth 0.0407.

RIG_SCALE = 0.5
CX, CZ, SURF = 1.265, 0.729, 0.16
CM = 0.0407
TUBE_DIPPED = (CX, -0.1658, CZ)
TUBE_REST = (CX, 0.42, CZ)
CAP_PART = "interactionCapillary"

# The beaker of liquid, the capillary tube above it with its rubber bulb, the lens that zooms in
# on the meniscus, the bubble, the rise scale with its marker, the depth scale, and the zoomed
# view's camera.
cap_depth = 0.5
cap_beaker = apparatus.beaker("CapBeaker", (CX, SURF - cap_depth, CZ), height=0.62, radius=0.2, liquid=cap_depth / 0.62,
                              liquid_color=LIQUID_COLOURS[0])
cap_body = find(cap_beaker, "CapBeakerLiquid")
# Mercury in the beaker lets the tube show through, so that its depressed column can be seen.
silver = apparatus.shaped("MercuryBody", apparatus.M.beaker_liquid(0.2, 0.62, cap_depth), "beaker-liquid",
                          (0, cap_depth / 2 + 0.005, 0), (0.38, cap_depth / 2, 0.38), LIQUID_COLOURS[3][:3] + [0.45],
                          active=False)
cap_beaker["children"].append(silver)
cap_surface = apparatus.prop("LiquidSurface", "cylinder", (CX, SURF + 0.002, CZ), (0.37, 0.002, 0.37), LIQUID_COLOURS[0])
# The tube: glass from its foot (its origin) up, the column in it (shown once it is in the
# liquid: its holder at the surface when dipped, a tenth of a unit a scale step), the column of
# liquid below the surface, and the bulb on top.
# The column's shape, place and height scale are the liquids' table's; the window draws no blend
# shapes, so what the student sees is the body beside it that the bench stands on the surface
# and raises to the rise.
rise_column = O("RiseColumn", [{"type": "SkinnedMeshRenderer", "sharedMesh": {"asset": "cube"}, "blendShapeWeights": [100, 0],
                                "enabled": False, "material": {"colors": {"_Color": LIQUID_COLOURS[0]}}}],
                pos=(0, 0.0195, 0), scale=(0.018, 0.66, 0.018))
rise_body = apparatus.prop("RiseColumnBody", "cube", (0, 0.5, 0), (0.018, 1, 0.018), LIQUID_COLOURS[0], active=False)
rise_holder = apparatus.group("RiseColumnHolder", (0, SURF - TUBE_DIPPED[1], 0), [rise_column, rise_body], active=False,
                              scale=(1, 0.1, 1))
lower_body = apparatus.prop("LowerColumnBody", "cube", (0, 0.5, 0), (0.018, 1, 0.018), LIQUID_COLOURS[0])
lower_column = apparatus.group("LowerColumn", (0, 0, 0), [lower_body], scale=(1, 3.99, 1))
lower_holder = apparatus.group("LowerColumnHolder", (0, 0, 0), [lower_column], scale=(1, 8 * CM / 3.99, 1))
tube_glass = apparatus.shaped("TubeGlass", apparatus.M.test_tube(0.012, 0.62), "capillary-tube", (0, 0.3, 0),
                              (0.024, 0.3, 0.024), apparatus.GLASS_WALL, rot=(180, 0, 0))
bulb = O("TubeBulb", apparatus.offered(NS + "InteractioninBuble", "Bubble"))
apparatus.look(bulb, "sphere", (0, 0.63, 0), (0.05, 0.07, 0.05), [0.7, 0.15, 0.1, 1])
dipped_path = [move("", (0, TUBE_REST), (0.7, (CX, TUBE_REST[1], CZ)), (1.5, TUBE_DIPPED)),
               show("RiseColumnHolder", (0, False), (1.5, True))]
# The tube waits above the beaker, empty, until the student clicks it.
tube_rest = [move("", (0, TUBE_REST)), show("RiseColumnHolder", (0, False))]
tube = O("CapillaryTube", apparatus.offered(NS + CAP_PART, "Capilar") + [
                           kit.anim("CapillaryTube", [state("Capilar", 1.5, curves=dipped_path),
                                                      state("Default", 0.1, curves=tube_rest)],
                                    idle=False, default="Default")],
         [tube_glass, rise_holder, lower_holder, bulb], pos=TUBE_REST)
tube["components"].insert(3, {"type": "MeshFilter", "sharedMesh": {"asset": "cylinder"}})
tube["components"].insert(3, {"type": "MeshRenderer", "enabled": False, "material": {"colors": {"_Color": [1, 1, 1, 0]}}})
tube["components"][1].update(radius=0.04, height=0.62, center=[0, 0.31, 0])
# The lens that zooms in on the meniscus lies on the bench beside the beaker until it is clicked;
# it is then raised and turned up to face the tube.
lens_rest, lens_at = (CX - 0.5, SURF - cap_depth + 0.008, CZ - 0.1), (CX - 0.3, SURF + 0.08, CZ - 0.22)
lens = clickable(CAP_PART, "MeniscusLens", ("cylinder", lens_rest, (0.12, 0.006, 0.12), apparatus.GLASS, (0, 0, 0)),
                 "Caoncave", [move("", (0, lens_rest), (0.4, (lens_rest[0], SURF + 0.08, lens_rest[2])), (1.0, lens_at)),
                              turn("", (0, (0, 0, 0)), (0.4, (90, 0, 0)))], 1.0)
lens["children"].append(apparatus.lens_rim("LensRim", 1.4))
lens["children"].append(apparatus.rod("LensHandle", (0.55, 0, 0), (1.6, 0, 0), 0.1, WOOD))
bubble = O("Bubble", [kit.anim("Bubble", [state("Bubble", 1.2, curves=[
    scale("", (0, (0, 0, 0)), (1.2, (0.03, 0.03, 0.03)))]), state("Default", 0.1, curves=[scale("", (0, (0, 0, 0)))])],
    idle=False, default="Default")], pos=(CX, TUBE_DIPPED[1] - 0.02, CZ))
apparatus.look(bubble, "sphere", (CX, TUBE_DIPPED[1] - 0.02, CZ), (0, 0, 0), [0.9, 0.95, 1, 0.6])
# The rise scale beside the tube: a mark every millimetre of rise, named by its rise in cm.
rise_marks = [apparatus.prop(("%g" % (k / 10)) if k else "0", "cube", (0, k / 10 * CM, 0),
                             (0.02 if k % 5 else 0.04, 0.002, 0.004), DARK) for k in range(-10, 31)]
rise_marker = O("RiseMarker", [{"type": NS + "waterlevel", "allpoints": [R(m) for m in rise_marks]}], [
    apparatus.prop("RiseMarkerArrow", "cube", (0.03, 0, 0), (0.03, 0.008, 0.008), [0.85, 0.2, 0.1, 1])])
# Both scales stand on the beaker's floor.
scale_floor = -cap_depth + 0.01
rise_scale = apparatus.group("RiseScale", (CX + 0.06, SURF, CZ), [
    apparatus.rod("RiseScaleBar", (0, scale_floor, 0), (0, 3.0 * CM, 0), 0.003, WOOD), *rise_marks, rise_marker])
depth_marks = [apparatus.prop("Depth%d" % d, "cube", (0, -d * CM, 0), (0.03, 0.002, 0.004), DARK) for d in range(1, 9)]
depth_scale = apparatus.group("DepthScale", (CX + 0.06, SURF, CZ), [
    apparatus.rod("DepthScaleBar", (0, scale_floor, 0), (0, 0, 0), 0.003, WOOD), *depth_marks], active=False)
zoom_cam = insets.camera("ZoomCamera", [0.6, 0.45, 0.28, 0.4], (CX, SURF, CZ - 0.45), active=True, orthographic=True,
                         orthographicSize=0.08, nearClipPlane=0.05, fieldOfView=30)
zoom_view = apparatus.group("ZoomView", (0, 0, 0), [zoom_cam], active=False)
cap_rig = apparatus.group("CapillaryRig", (-0.72, 0.17, -0.3), [cap_beaker, cap_surface, tube, lens, bubble,
                                                                rise_scale, depth_scale, zoom_view], scale=[RIG_SCALE] * 3)

# The capillary panel: the liquid's data, the liquid, radius, bubble and question buttons, the
# liquid list, the radius and depth sliders, the rise question shown after the zoom, the bubble
# question and the tour's hints.
cap_rows, cap_values, cap_row_rects = sidepanel.readings([
    ("Tension", "Surface tension (N/m)"), ("Density", "Density (kg/m\u00b3)"),
    ("Angle", "Angle of contact (\u00b0)")], -56, 38, 280, 100)
cap_values = list(cap_values.values())
liquid_btn, radius_btn, bubble_btn, cap_question_btn = sidepanel.buttons((
    ("LiquidButton", "Liquid"), ("RadiusButton", "Radius"), ("BubbleButton", "Make a bubble"),
    ("CapQuestionButton", "Question")))
bubble_btn["active"] = False
cap_liquids, cap_liquid_buttons = choice("CapLiquidChoice", LIQUIDS)
cap_liquids["active"] = False
radius_slider = ui.slider("RadiusSlider", 0.5, 2, 1)
radius_panel, radius_value = sidepanel.slider_panel("Radius", "Tube radius (mm)", radius_slider, 80,
                                                    220, shows="1")
depth_slider = ui.slider("DepthSlider", 1, 8, 8, whole=True)
depth_panel, _ = sidepanel.slider_panel("Depth", "Bubble depth: 1 to 8 cm", depth_slider, label_w=340)
# The rise question after the zoom: its field turns green when the rise in mm is right.
rise_field = answer_field("RiseAnswer", 22)
rise_field["components"].append({"type": NS + "CheckAnswer", "_InputField": R(rise_field, "InputField")})
first_q = ui.paint(O("RiseQuestion", [], [label("RiseQuestionText", "How high does it rise (mm)? The field turns "
                                                "green when you are right.", 20), rise_field], active=False, ui=True),
                   ui.YELLOW)
ui.lay(first_q, {"RiseQuestionText": ((10, -4), (360, 48), ui.TL, ui.TL), "RiseAnswer": ((0, 8), (200, 40), ui.B, ui.B)})
kids = [*cap_rows, *cap_values, liquid_btn, radius_btn, bubble_btn, cap_question_btn, cap_liquids, radius_panel,
        depth_panel, first_q]
cap_side = sidepanel.side("CapPanel", "Capillary action", kids, dict(
    cap_row_rects, **sidepanel.pairs([("LiquidButton", "RadiusButton", -180),
                                      ("BubbleButton", "CapQuestionButton", -240)]),
    CapLiquidChoice=((150, -304), (250, 40), ui.TL, ui.TL),
    RadiusPanel=((0, -300), (380, 80), ui.T, ui.T),
    DepthPanel=((0, -300), (380, 80), ui.T, ui.T),
    # Low enough to leave the liquid list's second row whole above it.
    RiseQuestion=((0, 12), (380, 100), ui.B, ui.B)), 560)
# The bubble question: the excess pressure in pascals, right within 5 Pa.
cq = ask("Cap", "The bubble is in the liquid at the depth you chose. How much higher is the "
                "pressure inside it than outside (Pa)?", "PressureAnswer", ((140, 150), ui.B))
cap_q, cap_field, cap_marks, cap_submit, cap_hint, cap_close = (cq[k] for k in ("panel", "field", "marks", "submit", "hint", "close"))
bind(cap_question_btn, set_active(cap_q, True))
bind(cap_close, set_active(cap_q, False))
# The caption over the zoomed view (the view itself is the zoom camera's, at 0.6 to 0.88 of the
# width and 0.45 to 0.85 of the height from the bottom).
zoom_frame = ui.at(ui.paint(label("ZoomFrame", "Zoomed in on the tube", 20, "MiddleCenter", active=False),
                            ui.YELLOW), (-230, -126), (538, 34), ui.TR, (1, 1))
cap_hints = sidepanel.hints("CapInstruction", (
    (1, "Press Liquid to see the liquid's surface tension, density and angle of contact."),
    (2, "Press Radius to set the tube's radius."),
    (3, "The surface is curved in the tube. Press \"Make a bubble\"."),
    (4, "Open the question about the bubble.")))
cap_canvas = screens.canvas("CapCanvas", [cap_side, zoom_frame, cap_q, *cap_hints], sorting=2)
CAP = NS + "CapillaryController"
cap_bench = O("CapillaryBench", [{
    "type": CAP, "Sequence": [R(tube), R(lens)], "_Dropdown": R(cap_liquids, "Dropdown"),
    "textes": [R(v, "Text") for v in cap_values], "watermat": LIQUID_COLOURS,
    "Beakerwater": R(cap_body, "MeshRenderer"), "Bubble": R(bubble), "Bubbleslider": R(depth_panel),
    "waterlevel": R(rise_column, "SkinnedMeshRenderer"), "riseBody": R(rise_body),
    "lowerBody": R(lower_body), "unitsPerCm": CM, "slider": R(depth_slider, "Slider"),
    "up": R(cap_surface, "MeshRenderer"), "Zoom": R(zoom_view), "cameraRe": R(zoom_cam),
    "inputField": R(cap_field, "InputField"), "waterleveltwo": R(lower_column), "sliderimage": R(radius_panel),
    **marks_fields(cap_marks), "scale": [R(rise_scale), R(depth_scale)],
    "bubblebutton": R(bubble_btn), "slideroff": [R(liquid_btn), R(radius_btn), R(cap_liquids)],
    **{"instruction%d" % (i + 1): R(h) for i, h in enumerate(cap_hints)},
    "LiquidMaterial": R(liquid_btn, "Button"), "RadiusOfball": R(radius_btn, "Button"),
    "BubbleBtn": R(bubble_btn, "Button"), "QuestionBtn": R(cap_question_btn, "Button"),
    "Allbuttons": [R(b, "Button") for b in (liquid_btn, radius_btn, bubble_btn, cap_question_btn)],
    "radiusslider": R(radius_panel), "FirstQuestion": R(first_q), "pipe": R(bulb),
    "beakerliquid": [R(cap_body), R(silver), R(cap_surface)], "tubeX": CX, "tubeZ": CZ,
    "bubbleCameraAt": [CX + 0.025, 0, CZ - 0.45], "bubbleCameraSize": 0.21, "bubbleCameraNear": 0.05,
    "bubbleCameraFov": 30, "bubbleHeight": 0.05}], [cap_rig, cap_canvas], active=False)
# The radius panel's own component; the buttons and sliders call the bench.
radius_panel["components"].append({"type": NS + "SlideronoffCapillary", "slider": R(radius_panel),
                                   "silderre": R(radius_slider, "Slider"), "proUGUI": R(radius_value, "Text"),
                                   "widthOffset": 0})
radius_slider["components"][0]["onValueChanged"] = [call(radius_panel, NS + "SlideronoffCapillary", "slidervaluechange")]
depth_slider["components"][0]["onValueChanged"] = [call(cap_bench, CAP, "slidermoveM")]
bind(radius_btn, call(radius_panel, NS + "SlideronoffCapillary", "slideroff"))
# The bubble button makes the bubble view and readies the bulb that blows the bubble.
bind(bubble_btn, call(cap_bench, CAP, "producebubble"), call(cap_bench, CAP, "lockclicked"),
     set_active(zoom_frame, True))
bind_each([cap_submit, cap_hint, liquid_btn], cap_bench, CAP,
          ["Submitpress", "hint", "dropdownonoff"])
for b in cap_liquid_buttons:
    b["components"][1]["onClick"].append(call(cap_bench, CAP, "deropdown"))
capillary_bench_obj = O("CapillaryExperiment", [], [*room("Cap"), cap_bench], active=False)
cap_bench["active"] = True


# ---- the guidance: each bench's own numbered steps ------------------------------------------------------
# Outside the tour each bench hands its list to the guidance when it is built (a new bench, a reset,
# starts it again at its first step); the benches report a step by name as the student does it, and
# the next step's hint shows. A step no bench reports (an opening word) moves on by itself.
INTRO = {"autoGoToNextAfterSecs": 5}
GUIDANCE = [
    (concept_bench, [
        ("WeightOnPan", "Click the weight on the bench to put it on the balance's pan."),
        ("FilmLiquid", "Choose the liquid the wire frame dips into."),
        ("FrameLength", "Press + beside the frame size to make the frame wider."),
        ("RaiseWeight", "Raise the weight with + or the slider until the beam tips to the weight's side."),
        ("FloatingBench", "Answer the question, then press \"Floating on water\"."),
        ("StriderZoomed", "Click the magnifying glass to look at the strider's foot."),
        ("StriderAngle", "Click the protractor to measure the angle of contact."),
        ("StriderSinks", "Touch the water with the splinter and watch the strider."),
        ("PaperClip", "Choose the paper clip to try a steel pin."),
        ("PinOnWater", "Click the pin to lay it gently on the water."),
        ("PinZoomed", "Click the magnifying glass to look at the pin on the surface."),
        ("PinAngle", "Click the protractor to measure the pin's angle of contact."),
        ("PinSinks", "Touch the water with the splinter and watch the pin."),
    ]),
    (viscosity_bench, [
        ("OilRoad", "The car will run on fresh oil; a sample of the used oil goes to the laboratory.", INTRO),
        ("OilPoured", "Press \"Pour fresh oil\" to fill the engine."),
        ("EngineTemperature", "Press the temperature button to choose a hot or a cold engine."),
        ("UseCase", "Choose a use case: the car drives it."),
        ("RunEnded", "Watch the distance, the time and the temperature gauge while the car drives."),
        ("Laboratory", "Draw a sample of the used oil, then press \"Go to the laboratory\"."),
        ("SamplePoured", "Click the beaker to pour the sample into the measuring cylinder."),
        ("BallMaterial", "Press \"Ball material\" and choose the ball."),
        ("BallSize", "Press \"Ball size\" and set the ball's radius."),
        ("BallAtBottom", "Click the ball to drop it into the oil; watch the stopwatch and the gauge."),
        ("ViscosityQuestion", "Open the question and work out the oil's viscosity."),
    ]),
    (airplane_bench, [
        ("Hangar", "Set the take-off angle, the lift speed and the pressure difference, then find the wing area.",
         INTRO),
        ("TakeOffAngle", "Press \"Take-off angle\" and set it."),
        ("LiftSpeed", "Press \"Lift speed\" and set it."),
        ("PressureDifference", "Press \"Pressure difference\" and set it."),
        ("WingArea", "Open the question: what wing area lifts the plane?"),
        # The take-off comes before the final try, as the student meets them.
        ("TakeOff", "Press \"Take off\", then \"Take off\" on the runway, and watch the speedometer."),
        ("FinalTry", "Tune the wing with the slider, then take off again for the final try."),
        ("FlyAtAltitude", "Press \"Fly at altitude\" for the last stage."),
    ]),
    (capillary_bench_obj, [
        ("TubeInLiquid", "Click the capillary tube to put it into the liquid."),
        ("MeniscusZoomed", "Click the lens to see the column in the tube up close."),
        ("CapillaryLiquid", "Press Liquid and choose another liquid."),
        ("TubeRadius", "Press Radius and change the tube's radius."),
        ("BubbleMade", "With water in the beaker, press \"Make a bubble\"."),
        ("BubbleRisen", "Set the bubble's depth, then click the bulb on the tube to blow the bubble."),
        ("CapillaryQuestion", "Open the question about the bubble's excess pressure."),
    ]),
]
# A step a button finishes outlines that button while its hint shows (the parts a student clicks
# blink by themselves).
BUTTON_OF_STEP = {
    "FrameLength": l_up, "FloatingBench": next_exp, "PaperClip": float_object_buttons[1],
    "OilPoured": pour_oil, "EngineTemperature": temp_b, "Laboratory": extract,
    "BallMaterial": material_btn, "BallSize": size_btn, "ViscosityQuestion": visc_question_btn,
    "TakeOffAngle": angle_btn, "LiftSpeed": speed_btn, "PressureDifference": diff_btn,
    "WingArea": wing_question_btn, "TakeOff": takeoff, "FlyAtAltitude": fly,
    "CapillaryLiquid": liquid_btn, "TubeRadius": radius_btn, "BubbleMade": bubble_btn,
    "CapillaryQuestion": cap_question_btn}
for bench_, steps_ in GUIDANCE:
    bench_["components"].append({"type": "HighligtingObjectsData", "enabled": False, "highlightingData_List": [
        guidance.step(s[0], s[1], ui_target=BUTTON_OF_STEP.get(s[0]), uiHighlightWidth=6, **(s[2] if len(s) > 2 else {}))
        for s in steps_]})
# The hint shows where the tour's cards show; the lab's objective panel is its plan, so the guidance
# waits for no sign-on and shows no plan of its own. A button's outline is orange, to stand out on the
# white panels.
help_canvas = guidance.windows("Measure how liquids pull at their surface and how oil resists a falling ball.",
                               hint_rect=((140, 40), (560, 96), ui.B, ui.B), start_by_sign_on=True,
                               extra={"uiHighlightColor": [1, 0.42, 0, 1]})


# ---- the frame: tabs, reset, tour, camera -------------------------------------------------------------------

shell = labframe.Shell(NS, "Measure how a liquid's surface pulls: balance a film's pull with weights, watch things float "
                           "on water, and see liquids climb a capillary tube.", ((120, -110), (560, 180), ui.T),
                       labels=True, rects={"TabBar": ((310, -20), (1168, 60), ui.TL, ui.TL)})
# The tabs in their order, each its experiment's bench.
BENCHES = {CONCEPT: concept_bench, VISCOSITY: viscosity_bench, AIRPLANE: airplane_bench,
           CAPILLARY: capillary_bench_obj}
shell.templates(BENCHES.values())
# Four tabs on the bar between the back corner and the pause button, each wide enough for its caption
# ("Surface tension : Concept" the longest) to read whole inside a margin.
ui.lay(shell.templates_, {"TabPrefab": ((0, 0), (280, 56), ui.C, ui.C),
                          "TabPrefab/TabPrefabText": ((0, 0), (-24, 0), (0, 0), ui.C, (1, 1))})
tabs = {"levels": 2, "mainTabs": [{"name": t} for t in BENCHES]}
manager = shell.manager(labConfigJson=json.dumps(tabs))
experiments = [shell.experiment(t, b, [], []) for t, b in BENCHES.items()]
controller = labframe.controller(NS, manager, experiments, name="Main",
                                 SwitchButtons=R(shell.views), ZoomSlider=R(shell.zoom_box))

# The tour's last camera hint asks for the labels button, whose first click then opens the first
# experiment.
label_hint = card("LabelHint", "Press Labels to see the names of the parts.", ((-24, 100), ui.BR), (420, 80))
label_hint["components"].append({"type": NS + "showlabelinstruction", "enabled": False,
                                 "labelInstruction": R(label_hint)})
shell.canvas["children"].append(label_hint)
# After the objective the bench is empty until an experiment is chosen: a hint says so, until a tab
# (or the tour) is pressed.
pick_hint = card("PickExperimentHint", "Choose an experiment from the tabs at the top.", ((140, 40), ui.B))
pick_hint["components"].append({"type": NS + "FreeModeHint"})
shell.canvas["children"].append(pick_hint)
bind(shell.labels_button, call(manager, NS + "UIManager", "ShowLabels"),
     call(label_hint, NS + "showlabelinstruction", "Showlabelclick"))
VIEWS = {"Front": ((-0.15, 0.52, -1.15), (10, 0, 0)), "Left": ((-1.6, 0.7, 0), (12, 90, 0)),
         "Right": ((1.6, 0.7, 0), (12, -90, 0)), "Top": ((0, 2.2, 0), (88, 0, 0))}
scene = shell.scene(controller, (0, 0.35, 0), VIEWS, extra=[help_canvas],
                    tour_fields={"labelInstruction": R(label_hint)})
# The frame has bound the objective's and the tour's buttons; the pick hint's show and hide go after.
for b, shown in ((shell.objective_next, True), (shell.tab_prefab, False), (shell.tour_btn, False)):
    component(b, "Button").setdefault("onClick", []).append(set_active(pick_hint, shown))
# The tour's bubbles carry long steps (the laboratory's): a card tall enough for five lines.
find(shell.templates_, "WorldSpaceInstruction/Panel")["rect"]["sizeDelta"] = [440, 170]
write_json(out_path(__file__, "Surface_Tension_Viscocity.json"), scene)
