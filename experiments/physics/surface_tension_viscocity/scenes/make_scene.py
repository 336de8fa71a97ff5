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
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 4, "tools"))
from scenes import apparatus, camera, guidance, insets, kit, labframe, out_path, screens, sidepanel  # noqa: E402
from scenes import labels, skydive, ui, write_json  # noqa: E402
from scenes.animators import state  # noqa: E402
from scenes.core import O, R, bind, bind_each, call, component, find, set_active  # noqa: E402
from scenes.presses import on, press  # noqa: E402
from scenes.curves import move, scale, show, turn  # noqa: E402
from scenes.sidepanel import answer_field, choice, hint as card, label, marks_fields  # noqa: E402

NS = "Surface_Tension_Viscocity."
CONCEPT = "Surface tension : Concept"
VISCOSITY = "Viscosity of engine oil"
CAPILLARY = "Capillary Action"
AIRPLANE = "Designing an airplane"
TABS = {CONCEPT: None, VISCOSITY: None, AIRPLANE: None, CAPILLARY: None}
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


def film_balance():
    """The beam balance on its pillar: the wire frame hangs from the left arm into the beaker's
    liquid, the pan from the right arm. "Weighing_balance" tilts the beam from the film's side down
    (slider at its low end) to the weight's side down (its high end)."""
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
    frame = apparatus.group("WireFrame", (0, 0, 0), frame_kids, rot=(0, 0, -90), scale=(1, 10, 1))
    holder = apparatus.group("FrameHolder", (0, -0.28, 0), [frame])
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
    beaker = apparatus.beaker("FilmBeaker", (-ARM, TABLE_TOP, 0), height=0.26, radius=0.09, liquid=0.6,
                              liquid_color=LIQUID_COLOURS[0])
    film = O("Film", [{"type": "SkinnedMeshRenderer", "sharedMesh": {"asset": "cube"}, "blendShapeWeights": [45],
                       "material": {"colors": {"_Color": LIQUID_COLOURS[0]}}}], pos=(-ARM, TABLE_TOP + 0.2, 0),
             scale=(0.06, 0.084, 0.002))
    # The weight the student places first, on the bench in front of the balance; its clip carries
    # it to the pan.
    rest, over = (-0.02, TABLE_TOP + 0.018, -0.22), (ARM, BEAM_Y - 0.1, 0)
    weight = clickable("InteractionScript", "Weight", ("cylinder", rest, (0.05, 0.018, 0.05), BRASS), "Weight (2)",
                       [move("", (0, rest), (0.5, (rest[0], BEAM_Y, rest[2])), (0.9, (over[0], BEAM_Y, 0)),
                             (1.2, (ARM, BEAM_Y - 0.18, 0)))], 1.2)
    weight["children"].append(apparatus.rod("WeightKnob", (0, 1, 0), (0, 1.9, 0), 0.12, BRASS))
    return balance, beaker, film, weight, frame


balance, film_beaker, film, weight_obj, wire_frame = film_balance()
beaker_liquid = find(film_beaker, "FilmBeakerLiquid")


def film_inset():
    """The inset of the film in the frame for each liquid: the film's width grows with the frame and
    its height with the slider (each length's state, posed at the slider's place)."""
    images = []
    for i, (name, colour) in enumerate(zip(LIQUIDS, LIQUID_COLOURS)):
        bar = ui.at(ui.paint(O(name + "FilmBar", ui=True), [colour[0], colour[1], colour[2], 0.85]), (0, 10), (200, 120),
                    ui.B, (0.5, 0))
        states = [state(s, 1, curves=[scale(name + "FilmBar", (0, (0.55 + 0.09 * k, 0.2, 1)),
                                            (1, (0.55 + 0.09 * k, 1, 1)))]) for k, s in enumerate(FILM_LENGTHS)]
        img = O(name + "Film", [kit.anim(name + "Film", states, idle=False, default=FILM_LENGTHS[0])], [bar],
                active=i == 0, ui=True)
        images.append(ui.fill(img))
    frame = ui.at(ui.paint(O("FilmInsetFrame", [], images, ui=True), [0.25, 0.27, 0.3, 1]), (0, 14), (236, 150), ui.B)
    box = ui.paint(O("FilmInset", [], [label("FilmInsetTitle", "The film in the frame", 20, "MiddleCenter"), frame],
                     ui=True), ui.PANEL)
    return ui.lay(box, {"FilmInsetTitle": ((0, -6), (260, 30), ui.T, ui.T)}), images


inset, liquid_images = film_inset()


def film_screen():
    """The film balance's panel: the weight slider and its steps, the frame's size, the liquid, the
    question and the way on; the question panel; the tour's hints."""
    weight_value = label("WeightValue", "0", 24, "MiddleRight")
    weight_slider = ui.slider("WeightSlider", 0, 1, 0)
    w_up, w_down = ui.button("Up", "+", size=26), ui.button("Down", "-", size=26)
    length_value = label("LengthValue", "5", 24, "MiddleCenter")
    l_up, l_down = ui.button("LengthUp", "+", size=26), ui.button("LengthDown", "-", size=26)
    liquid, liquid_buttons = choice("LiquidChoice", LIQUIDS)
    question = ui.button("QuestionButton", "Question", size=22)
    next_exp = ui.button("NextExperiment", "Floating on water", size=22)
    kids = [label("WeightLabel", "Weight (mg)"), weight_value, weight_slider, w_down, w_up,
            label("LengthLabel", "Frame width (cm)"), l_down, length_value, l_up,
            label("LiquidLabel", "Liquid"), liquid, question, next_exp, inset]
    side = sidepanel.side("FilmPanel", "Film balance", kids, {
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
    q, field, marks, submit, hint, close = (fq[k] for k in ("panel", "field", "marks", "submit", "hint", "close"))
    q["components"].insert(-1, {"type": NS + "QuestionSurfacetension", "_InputField": R(field, "InputField"),
                                "Submit": R(submit, "Button"),
                                **marks_fields(marks, ("green", "tick"), ("red", "untick"))})
    bind_each([submit, hint], q, NS + "QuestionSurfacetension", ["Submitpress", "Hint"])
    hints = sidepanel.hints("Instruction", (
        (2, "The weight is on the pan. Press + beside the weight to raise it a step."),
        (3, "Now press + beside the frame size to make the frame wider."),
        (4, "Choose the liquid the frame dips into."),
        (5, "Raise the weight with the slider until the film breaks away, then open the question."),
        (6, "Press \"Floating on water\" for the next activity.")))
    return dict(side=side, slider=weight_slider, value=weight_value, length=length_value, w_up=w_up, w_down=w_down,
                liquid_buttons=liquid_buttons,
                l_up=l_up, l_down=l_down, liquid=liquid, question=question, next=next_exp, panel=q, close=close,
                hints=hints)


fs = film_screen()
film_canvas = screens.canvas("FilmCanvas", [fs["side"], fs["panel"], *fs["hints"]], sorting=2)
film_panel_comp = {
    "type": NS + "One_OneCanvasController", "text": [R(fs["value"], "Text"), R(fs["length"], "Text")], "addLenght": 10,
    "increaseObjectLenght": R(wire_frame), "frameFoot": R(find(wire_frame, "FrameBottom"), "MeshRenderer"),
    "Boxwater": R(film, "SkinnedMeshRenderer"), "slider": R(fs["slider"], "Slider"),
    "Beakerliquid": R(beaker_liquid, "MeshRenderer"), "liqmats": LIQUID_COLOURS, "Liquidimages": [R(i) for i in liquid_images],
    "dropdown1": R(fs["liquid"], "Dropdown"), "WeightObj": R(weight_obj), "question": R(fs["question"], "Button"),
    "NextExp": R(fs["next"], "Button"), **{"Instruction%d" % (i + 2): R(h) for i, h in enumerate(fs["hints"])},
    "bubbleHeight": 0.08}
fs["side"]["components"].append(film_panel_comp)
# The weight and frame controls wait for the weight to be on the pan; the question for the slider.
for key in ("w_up", "w_down", "l_up", "l_down", "question"):
    fs[key]["components"][1]["interactable"] = False
PANEL_CLASS = NS + "One_OneCanvasController"
fs["slider"]["components"][0]["onValueChanged"] = [call(fs["side"], PANEL_CLASS, "Slidermove")]
# A liquid button chooses its liquid even when it is the one shown already.
for b in fs["liquid_buttons"]:
    b["components"][1]["onClick"].append(call(fs["side"], PANEL_CLASS, "LiquidDropdown"))

press(on(fs["side"], PANEL_CLASS), (fs["w_up"], "Weightsliderup"), (fs["w_down"], "Weightsliderdown"),
      (fs["l_up"], "Lenghtup", "Up"), (fs["l_down"], "Lenghtup", "Down"))

film_bench = O("FilmBalance", [{"type": NS + "one_oneController", "Sequence": [R(weight_obj)],
                                "W_Up": R(fs["w_up"], "Button"), "W_Down": R(fs["w_down"], "Button"),
                                "L_Up": R(fs["l_up"], "Button"), "L_Down": R(fs["l_down"], "Button"),
                                "SelectLiquid": R(fs["liquid"], "Dropdown"), "Weight": R(find(balance, "Beam/RightArm/WeightOnPan")),
                                "weightStand": R(balance)}],
               [balance, film_beaker, film, weight_obj, film_canvas])
bind(fs["question"], set_active(fs["panel"], True), call(film_bench, NS + "one_oneController", "DeactivateAllButtons"))
bind(fs["close"], set_active(fs["panel"], False), call(film_bench, NS + "one_oneController", "ActivateAllButtons"))

# ---- floating on water ----------------------------------------------------------------------------------

TROUGH_AT, TROUGH_SIZE = (0.05, TABLE_TOP, 0.02), (0.5, 0.14, 0.3)
SURFACE = TABLE_TOP + TROUGH_SIZE[1] * 0.7
FLOOR = TABLE_TOP + 0.012
STRIDER_AT = (0.14, SURFACE, 0.06)
PIN_AT = (-0.02, SURFACE + 0.003, -0.03)
FLOAT_PART = "interactionon_two"


def floating_bench():
    """The trough of water with the water strider on it, and on the bench the paper clip's pin, the
    magnifying glass, the protractor and the splinter, each carried to the water by its clip."""
    trough = apparatus.trough("Trough", TROUGH_AT, size=TROUGH_SIZE, water=0.7)
    # The strider: a slim body on six long legs resting on the surface; it sinks when the splinter
    # has touched the water.
    legs = [apparatus.rod("StriderLeg%d" % i, (0, 0.006, 0), (dx, 0, dz), 0.0012, DARK)
            for i, (dx, dz) in enumerate([(-0.05, -0.03), (-0.05, 0.03), (0.0, -0.045), (0.0, 0.045), (0.06, -0.03),
                                         (0.06, 0.03)])]
    body = apparatus.prop("StriderBody", "capsule", (0, 0.008, 0), (0.008, 0.02, 0.008), [0.25, 0.2, 0.15, 1],
                          rot=(0, 0, 90))
    sink = (STRIDER_AT[0], FLOOR, STRIDER_AT[2])
    insect = apparatus.group("WaterStrider", STRIDER_AT, [body, *legs], comps=[kit.anim("WaterStrider", [
        state("Water_strider", 2, curves=[move("", (0, STRIDER_AT), (2, sink))]),
        state("Default", 0.1, curves=[move("", (0, STRIDER_AT))])], idle=False, default="Default")])
    pin_rest = (-0.34, TABLE_TOP + 0.004, -0.2)
    pin = clickable(FLOAT_PART, "Pin", ("capsule", pin_rest, (0.004, 0.025, 0.004), METAL, (0, 0, 90)), "Pin",
                    [move("", (0, pin_rest), (0.5, (pin_rest[0], SURFACE + 0.12, pin_rest[2])),
                          (1.0, (PIN_AT[0], SURFACE + 0.06, PIN_AT[2])), (1.4, PIN_AT))], 1.4,
                    extra=[state("Pin_Spine", 2, curves=[move("", (0, PIN_AT), (2, (PIN_AT[0], FLOOR, PIN_AT[2])))])])
    dip = apparatus.prop("PinDip", "cylinder", (PIN_AT[0], SURFACE + 0.0005, PIN_AT[2]), (0.07, 0.0005, 0.02),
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
    stirrer = clickable(FLOAT_PART, "Splinter", ("capsule", stir_rest, (0.005, 0.08, 0.005), WOOD, (0, 0, 90)),
                        "Splinter", [move("", (0, stir_rest), (0.6, (-0.1, SURFACE + 0.2, 0.05)),
                                          (1.2, (0.04, SURFACE + 0.06, 0.05)), (1.6, (0.04, SURFACE + 0.04, 0.05))),
                                     turn("", (0, (0, 0, 90)), (1.2, (0, 0, 0)))], 1.6)
    stirrer["components"].append({"type": NS + "SplinterController", "pin": R(pin), "pinOnWater": R(dip),
                                  "insect": R(insect)})
    return trough, insect, pin, dip, glass, protractor, stirrer


trough, strider, pin, pin_dip, glass, protractor, splinter = floating_bench()


def floating_screen():
    """The floating bench's panel: the object choice, the angle of contact, the zoomed view with its
    diagrams and protractor overlays, and the tour's hint."""
    objects, object_buttons = choice("ObjectChoice", ["Water strider", "Paper clip"])
    angle_button = ui.button("AngleButton", "Angle of contact", size=22)
    angle_card = ui.paint(label("AngleCard", "The angle of contact is the angle between the liquid's surface and "
                                "the solid, measured inside the liquid.", 20, active=False), ui.YELLOW)
    water = [ui.at(ui.paint(O(n + "Water", ui=True), [0.35, 0.6, 0.95, 1]), (0, 10), (300, 60), ui.B)
             for n in ("Pin", "Strider")]
    # Each water's surface is pressed down under the pin or the foot: the dip the captions name.
    for w, width in zip(water, (44, 136)):
        w["active"] = False
        w["children"].append(ui.at(ui.paint(O(w["name"] + "Dip", ui=True), ui.PANEL), (0, 0), (width, 12), ui.T))
    pin_section = ui.at(ui.paint(O("PinSection", ui=True, active=False), [0.3, 0.3, 0.34, 1]), (0, 56), (26, 26), ui.B)
    leg_section = ui.at(ui.paint(O("StriderFoot", ui=True, active=False), [0.25, 0.2, 0.15, 1]), (0, 57), (120, 8),
                        ui.B)
    captions = [ui.at(label(n, t, 18, "MiddleCenter", active=False), (0, -38), (360, 26), ui.T) for n, t in (
        ("PinZoomCaption", "The pin rests in a dip of the surface"),
        ("StriderZoomCaption", "The strider's foot rests in a dip"))]
    overlays = [ui.at(label(n, t, 18, "MiddleCenter", active=False), (0, -66), (360, 50), ui.T) for n, t in (
        ("PinProtractor", "The protractor measures where the surface meets the pin"),
        ("StriderProtractor", "The protractor measures where the surface meets the foot"))]
    zoom = ui.paint(O("ZoomView", [], [label("ZoomTitle", "Zoomed view", 22, "MiddleCenter"), *captions, *overlays,
                                       water[0], pin_section, water[1], leg_section], ui=True), ui.PANEL)
    ui.lay(zoom, {"ZoomTitle": ((0, -6), (300, 32), ui.T, ui.T)})
    side = sidepanel.side("FloatPanel", "Floating on water",
                          [label("ObjectLabel", "Object"), objects, angle_button, zoom], {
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
    return dict(side=side, objects=objects, object_buttons=object_buttons, angle=angle_button, card=angle_card,
                water=water, pin_section=pin_section, leg_section=leg_section, captions=captions, overlays=overlays,
                hint7=hint7, choose=choose)


fl = floating_screen()
float_canvas = screens.canvas("FloatCanvas", [fl["side"], fl["card"], fl["hint7"]], sorting=2)
FLOAT_PANEL = NS + "One_twoCanvasController"
fl["side"]["components"].append({
    "type": FLOAT_PANEL, "Insect": R(strider), "_Dropdown": R(fl["objects"], "Dropdown"), "instruction7": R(fl["hint7"]),
    "MagnifingGlass": R(glass), "Protractor": R(protractor), "Stirrer": R(splinter), "angleOfContact": R(fl["card"]),
    "bubbleHeight": 0.12})
for b in fl["object_buttons"]:
    b["components"][1]["onClick"].append(call(fl["side"], FLOAT_PANEL, "ObjectDropdown"))
bind_each([fl["choose"], fl["angle"]], fl["side"], FLOAT_PANEL, ["ObjectDropdown", "Angleofcontact"])
floating = O("FloatingBench", [{
    "type": NS + "one_twoController", "Sequence": [R(pin), R(glass), R(protractor), R(splinter)],
    "Sequence_two": [R(glass), R(protractor), R(splinter)], "PinonWater": R(pin_dip),
    "ResetOB": [R(pin), R(glass), R(protractor), R(splinter), R(strider), R(pin_dip)],
    "twoDSphereandwaterPin": [R(fl["water"][0]), R(fl["pin_section"])],
    "twoDSphereandwaterStider": [R(fl["water"][1]), R(fl["leg_section"])],
    "potoractor": R(fl["overlays"][0]), "potoractorstrider": R(fl["overlays"][1]),
    "extradiagram": [R(c) for c in fl["captions"]], "bubbleHeight": 0.12, "stirrerBubbleHeight": 0.2}],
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
bind(fs["next"], call(concept_bench, NS + "SurfacetensionController", "Changeto"))


# ---- viscosity of engine oil -----------------------------------------------------------------------------
# Two stages: the highway (a car on a road far from the lab, seen by its own cameras) and the
# laboratory (a measuring cylinder of the drawn sample on the lab table).

HIGHWAY_AT = (60, 0, 0)
CAR_START = (0, 0, 0)
CAR_CAMERA = ((6, 2.2, 5.5), (10, 227, 0))  # in its rig, which the front view turns to 180 degrees
OIL_COLOURS = {"A": [1, 0.76034, 0, 1], "B": [1, 0.5383, 0, 1], "C": [0.35849, 0.1926, 0, 1]}
CASES = [("10", "Use case A: city, 100 km in 10 days"), ("3", "Use case B: long trips, 5000 km in 3 months"),
         ("1", "Use case C: rarely driven, 25 km in a year")]


def highway_stage():
    """The road with the car, the oil bottle that fills its engine, the sample bottle, the
    temperature gauge, and the car and engine cameras."""
    road = apparatus.prop("Road", "cube", (0, -0.05, -480), (8, 0.1, 1000), [0.3, 0.3, 0.32, 1])
    verge = apparatus.prop("Verge", "cube", (0, -0.1, -480), (80, 0.1, 1000), [0.45, 0.62, 0.38, 1])
    # Stripes the whole length of the road, so that the car is seen to drive as its camera follows it.
    stripes = [apparatus.prop("Stripe%d" % i, "cube", (0, 0.005, 8 - 8 * i), (0.2, 0.01, 3), [0.95, 0.95, 0.9, 1])
               for i in range(124)]
    # The car's body faces +x in its own frame, turned to face down the road (-z) in the car's.
    bottle = apparatus.group("OilBottle", (0.9, 1.7, 0.3), [
        apparatus.barrel("OilBottleBody", (0, 0.15, 0), (0.16, 0.15, 0.1), [0.15, 0.35, 0.75, 1]),
        apparatus.rod("OilBottleNeck", (0, 0.3, 0), (0, 0.38, 0), 0.02, [0.15, 0.35, 0.75, 1])], active=False)
    sample = apparatus.group("SampleBottle", (-0.4, 0.1, 1.2), [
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
    body = apparatus.car("CarBody", (0, 0, 0))
    body["transform"]["rotation"] = [0, 90, 0]
    body["children"] += [bottle, sample, engine, oil_in_engine, hood]
    B = "CarBody/"
    car_states = [state("New State", 0.1), state("oil", 2, curves=[
        move(B + "OilBottle", (0, (0.9, 1.7, 0.3)), (0.8, (1.45, 1.35, 0.5)), (2, (1.45, 1.35, 0.5))),
        turn(B + "OilBottle", (0, (0, 0, 0)), (0.8, (0, 0, 100)), (1.8, (0, 0, 100)), (2, (0, 0, 0))),
        show(B + "OilBottle", (0, True), (2, False))]),
        state("oil_Bottle", 2, curves=[show(B + "SampleBottle", (0, True)),
                                       move(B + "SampleBottle", (0, (-0.4, 0.1, 1.2)), (1, (1.4, 0.3, 1.2)),
                                            (2, (1.4, 0.3, 1.6)))])]
    car = apparatus.group("Car", CAR_START, [body], comps=[kit.anim("Car", car_states, idle=False, default="New State")])
    wheels = [c for c in body["children"] if c["name"].startswith("CarBodyWheel")]
    drive = apparatus.group("Suspension", (0, 0, 0), [], comps=[kit.anim("Suspension", [
        state("New State", 0.1), state("New Animation", 0.5, curves=[move("", (0, (0, 0, 0)), (0.25, (0, 0.02, 0)),
                                                                         (0.5, (0, 0, 0)))])], idle=False,
                                                                default="New State")])
    # The engine's temperature gauge rides over the car's roof, facing the car's camera.
    gauge = apparatus.dial("TempGauge", (0, 2.3, 0.3), (0.5, 0.02), (0.2, 0.01, 0.03),
                           (-0.25, -0.95, 0.02, 0.03), "Gauge", (0, 45, 0))
    # The car's camera on its rig, turned half round: the views turn the rig from there (the front
    # view at 180 degrees), the camera looking at the car from its front left. The rig, the engine's
    # camera and the gauge ride with the car, so that the car stays in view as it drives off.
    car_cam = O("CarCamera", [{"type": "Camera", "fieldOfView": 60, "depth": 1}], pos=CAR_CAMERA[0], rot=CAR_CAMERA[1])
    engine_cam = O("EngineCamera", [{"type": "Camera", "fieldOfView": 50, "depth": 1, "enabled": False}],
                   pos=(0, 2.0, -3.4), rot=(32, 0, 0))
    rig = apparatus.group("CarCameraRig", (0, 0, 0), [car_cam], comps=[{"type": NS + "CameraRotate"}], rot=(0, 180, 0))
    car["children"] += [gauge, rig, engine_cam]
    stage = apparatus.group("HighwayStage", HIGHWAY_AT, [verge, road, *stripes, car, drive])
    return dict(stage=stage, car=car, drive=drive, wheels=wheels, bottle=bottle, sample=sample, oil=oil_in_engine,
                hood=hood, needle=find(gauge, "GaugeNeedle"), car_cam=car_cam, engine_cam=engine_cam, rig=rig)


hw = highway_stage()


def highway_screen():
    """The highway's panel: pour the oil, the views, the temperature, the three use cases with the
    distance and time sliders, and the sample; the tour's hints."""
    pour = ui.button("PourOil", "Pour fresh oil", size=22)
    view = ui.button("ViewButton", "Car View", size=22)
    temp = ui.button("TemperatureButton", "High Temp", size=22, active=False)
    cases = []
    for name, caption in CASES:
        b = ui.button(name, caption, size=18)
        b["children"].append(ui.paint(ui.text(name + "Chosen", "\u2714", 22, color=ui.WHITE, active=False),
                                      [0.08, 0.42, 0.16, 1]))
        b["components"][1]["interactable"] = False
        cases.append(b)
    distance, time = ui.slider("DistanceSlider", 0, 100, 0, handle=False), ui.slider("TimeSlider", 0, 10, 0, handle=False)
    labels = [label("DistanceStart", "0 km", 18), label("DistanceEnd", "", 18, "MiddleRight"),
              label("TimeStart", "", 18), label("TimeEnd", "", 18, "MiddleRight")]
    extract = ui.button("DrawSample", "Draw a sample of the oil", size=22)
    to_lab = ui.button("ToLaboratory", "Go to the laboratory", size=22)
    fast = ui.paint(label("CoolingDown", "\u25b6\u25b6 cooling down", 20, "MiddleCenter", active=False), ui.YELLOW)
    extract_box = O("SampleControls", [], [extract, to_lab], active=False, ui=True)
    ui.lay(extract_box, {"DrawSample": ((0, 0), (380, 50), ui.T, ui.T), "ToLaboratory": ((0, -60), (380, 50), ui.T, ui.T)})
    kids = [pour, view, temp, *cases, label("DistanceLabel", "Distance covered", 20), distance,
            *labels[:2], label("TimeLabel", "Time passed", 20), time, *labels[2:], fast,
            extract_box]
    rects = {**sidepanel.pairs([("PourOil", "ViewButton", -60), ("TemperatureButton", None, -120)]),
             "DistanceLabel": ((20, -360), (200, 28), ui.TL, ui.TL), "DistanceSlider": ((0, -392), (380, 16), ui.T, ui.T),
             "DistanceStart": ((20, -412), (150, 26), ui.TL, ui.TL), "DistanceEnd": ((-20, -412), (150, 26), ui.TR, ui.TR),
             "TimeLabel": ((20, -446), (200, 28), ui.TL, ui.TL), "TimeSlider": ((0, -478), (380, 16), ui.T, ui.T),
             "TimeStart": ((20, -498), (150, 26), ui.TL, ui.TL), "TimeEnd": ((-20, -498), (150, 26), ui.TR, ui.TR),
             "CoolingDown": ((0, -534), (300, 30), ui.T, ui.T), "SampleControls": ((0, -574), (380, 110), ui.T, ui.T)}
    for i, b in enumerate(cases):
        rects[b["name"]] = ((0, -180 - 56 * i), (380, 50), ui.T, ui.T)
        rects[b["name"] + "/" + b["name"] + "Chosen"] = ((-6, 0), (34, 34), ui.RIGHT, ui.RIGHT)
    side = sidepanel.side("HighwayPanel", "The oil on the road", kids, rects, 700)
    hints = sidepanel.hints("HighwayInstruction", (
        (1, "Press \"Pour fresh oil\" to fill the engine."),
        (2, "Press the view button to look at the engine."),
        (3, "Press the temperature button to choose a cold engine."),
        (4, "Choose a use case and watch the car drive."),
        (5, "The run is over. Draw a sample of the used oil.")))
    return dict(side=side, pour=pour, view=view, temp=temp, cases=cases, distance=distance, time=time, labels=labels,
                extract=extract, to_lab=to_lab, fast=fast, extract_box=extract_box, hints=hints)


hs = highway_screen()
highway_canvas = screens.canvas("HighwayCanvas", [hs["side"], *hs["hints"]], sorting=2)
ROAD = NS + "HighwayControllerCanvas"
hw["stage"]["components"].append({
    "type": ROAD, "camera": R(hw["car_cam"]), "camera1": R(hw["engine_cam"]),
    "sliderLabels": [R(l, "Text") for l in hs["labels"]], "Sliders": [R(hs["distance"], "Slider"), R(hs["time"], "Slider")],
    "needle": R(hw["needle"]), "OIl": R(hw["oil"], "MeshRenderer"), "car": R(hw["car"]), "car3": R(hw["drive"]),
    "wheel": [R(w) for w in hw["wheels"][:2]], "Extractofoil": R(hs["extract_box"]), "Beaker": R(hw["sample"]),
    "OilBottle": R(hw["bottle"]), "fastforwardicon": R(hs["fast"]), "camerarotate": R(hw["rig"]), "uppereng": R(hw["hood"]),
    "Zommtext": R(find(hs["view"], "ViewButtonText"), "Text"), "Tempaturetext": R(find(hs["temp"], "TemperatureButtonText"), "Text"),
    "HighTempbutton": R(hs["temp"]), "Threebuttons": [R(find(b, b["name"] + "Chosen")) for b in hs["cases"]],
    "resetob": [R(hs["pour"])] + [R(find(b, b["name"] + "Chosen")) for b in hs["cases"]],
    "extractbutton": R(hs["extract"], "Button"), "Oil": R(hs["pour"], "Button"), "View_car": R(hs["view"], "Button"),
    "View_Engine": R(hs["view"], "Button"), "High_temp": R(hs["temp"], "Button"), "Low_temp": R(hs["temp"], "Button"),
    **{"Case%d" % (i + 1): R(b, "Button") for i, b in enumerate(hs["cases"])},
    **{"instruction%d" % (i + 1): R(h) for i, h in enumerate(hs["hints"])},
    "brakerliquid": R(find(hw["sample"], "SampleOil"), "MeshRenderer"), "carStart": list(CAR_START),
    "cameraStart": list(CAR_CAMERA[0]), "cameraStartRotation": list(CAR_CAMERA[1])})
hw["stage"]["children"].append(highway_canvas)
press(on(hw["stage"], ROAD), (hs["pour"], "Bottledown"), (hs["view"], "ZoomM", "view"),
      (hs["temp"], "temponoff", "temperature"), *[(b, "Buttonpress", b["name"]) for b in hs["cases"]],
      (hs["extract"], "extractpress"))

# The laboratory: the sample's beaker, the measuring cylinder with its scale marks (named by the
# ball's speed in cm/s, the bottom one the twentieth), the ball, the speed gauge and the stopwatch.
LAB_AT = (0.05, 0, -0.05)
CYL_H, CYL_R = 0.42, 0.045
MARKS = [str(v) for v in range(0, 100, 5)]  # "0" at the top of the oil, "95" at the bottom
TERMINAL = 30


def laboratory_stage():
    cylinder_glass = apparatus.shaped("CylinderGlass", apparatus.M.measuring_cylinder(CYL_R, CYL_H), "measuring-cylinder",
                                      (0, CYL_H / 2, 0), (2 * CYL_R, CYL_H / 2, 2 * CYL_R), apparatus.GLASS_WALL)
    oil_column = apparatus.prop("CylinderOil", "cylinder", (0, 0.19, 0), (2 * CYL_R - 0.01, 0.18, 2 * CYL_R - 0.01),
                                OIL_COLOURS["A"], active=False)
    top, bottom = 0.36, 0.03
    marks = [apparatus.prop(m, "cube", (CYL_R + 0.004, top - (top - bottom) * i / 19, 0), (0.012, 0.002, 0.004), DARK)
             for i, m in enumerate(MARKS)]
    ball = clickable("interactionViscocity", "Ball",
                     ("sphere", (0.2, 0.02, -0.1), (1, 1, 1), [0.55, 0.57, 0.6, 1]),
                     "Ball", [move("", (0, (0.2, 0.02, -0.1)), (0.6, (0.05, 0.5, -0.05)),
                                   (1, (0, top + 0.04, 0)))], 1)
    balls = [apparatus.prop("BallLook%d" % i, "sphere", (0, 0, 0), (0.018, 0.018, 0.018), c, active=i == 0)
             for i, c in enumerate([[0.55, 0.57, 0.6, 1], [0.8, 0.8, 0.85, 1], [0.85, 0.85, 0.8, 1], [0.9, 0.75, 0.2, 1],
                                    [0.75, 0.45, 0.25, 1]])]
    ball["children"] += balls
    ball["components"] = [c for c in ball["components"] if c["type"] not in ("MeshRenderer",)]
    next(c for c in ball["components"] if c["type"] == "CapsuleCollider").update(radius=0.015, height=0.03)
    # The sample's beaker plays on the stage's animator: it is poured into the cylinder, which fills.
    beaker = O("SampleBeaker", apparatus.offered(NS + "interactionViscocity", "Pour"))
    apparatus.look(beaker, "cylinder", (-0.22, 0.06, 0), (0.1, 0.06, 0.1), apparatus.GLASS)
    beaker["children"].append(apparatus.prop("SampleBeakerOil", "cylinder", (0, -0.3, 0), (0.9, 0.6, 0.9), OIL_COLOURS["A"]))
    cylinder = apparatus.group("MeasuringCylinder", (0, 0, 0), [cylinder_glass, oil_column, *marks, ball],
                               comps=[kit.anim("MeasuringCylinder", [state("measuringcylender", 0.1),
                                                                     state("Filled", 0.1), state("MeasuringCylinder", 0.1)],
                                               idle=False)])
    # The cylinder's own filler (the stage's pour shows the oil rising).
    cylinder["components"].append({"type": NS + "Beakercontroller", "measuringCyclinder": R(cylinder)})
    dial = apparatus.dial("SpeedGauge", (0.22, 0.2, 0.05), (0.14, 0.01), (0.055, 0.003, 0.008),
                          (-0.07, -0.2, 0.01, 0.006), "Speed")
    clock = O("Stopwatch", [{"type": NS + "clockSSController"}], [
        labels.text3d("StopwatchFace", "00:00", (0, 0.012, -0.006), 0.012, [0.1, 0.1, 0.1, 1], font=48)],
            pos=(0.09, 0.019, -0.15))
    # The stopwatch stands on the bench in front of the cylinder, its face wider than its figures.
    clock["children"].append(apparatus.block("StopwatchBody", (0, 0.012, 0.002), (0.15, 0.06, 0.012), [0.9, 0.9, 0.85, 1]))
    rest = (-0.22, 0.06, 0)
    # The sample runs out of the tipped beaker (its oil sinking to its floor, then gone) as the oil in
    # the cylinder rises from its foot to the top mark.
    full, emptied = ((0, -0.3, 0), (0.9, 0.6, 0.9)), ((0, -0.85, 0), (0.9, 0.05, 0.9))
    risen, low = ((0, 0.19, 0), (2 * CYL_R - 0.01, 0.18, 2 * CYL_R - 0.01)), ((0, 0.015, 0), (2 * CYL_R - 0.01, 0.005, 2 * CYL_R - 0.01))
    B_OIL, C_OIL = "SampleBeaker/SampleBeakerOil", "MeasuringCylinder/CylinderOil"
    pour = state("Pour", 2.2, curves=[move("SampleBeaker", (0, rest), (0.6, (-0.08, 0.5, 0)), (1.6, (-0.08, 0.5, 0)), (2.2, rest)),
                                      turn("SampleBeaker", (0, (0, 0, 0)), (0.6, (0, 0, -100)), (1.6, (0, 0, -100)),
                                           (2.2, (0, 0, 0))),
                                      move(B_OIL, (0.6, full[0]), (1.6, emptied[0])), scale(B_OIL, (0.6, full[1]), (1.6, emptied[1])),
                                      show(B_OIL, (0, True), (1.6, False)),
                                      move(C_OIL, (0.7, low[0]), (1.6, risen[0])), scale(C_OIL, (0.7, low[1]), (1.6, risen[1])),
                                      show(C_OIL, (0, False), (0.7, True))])
    default = state("Default", 0.1, curves=[move("SampleBeaker", (0, rest)), turn("SampleBeaker", (0, (0, 0, 0))),
                                            move(B_OIL, (0, full[0])), scale(B_OIL, (0, full[1])), show(B_OIL, (0, True)),
                                            move(C_OIL, (0, risen[0])), scale(C_OIL, (0, risen[1])), show(C_OIL, (0, False))])
    stage = apparatus.group("LaboratoryStage", LAB_AT, [beaker, cylinder, dial, clock], active=False,
                            comps=[kit.anim("LaboratoryStage", [default, pour], idle=False, default="Default")])
    return dict(stage=stage, beaker=beaker, cylinder=cylinder, oil=oil_column, marks=marks, ball=ball, balls=balls,
                needle=find(dial, "SpeedNeedle"), clock=clock)


lab = laboratory_stage()
BALLS = ["Steel", "Lead", "Glass", "Gold", "Copper"]


def laboratory_screen():
    materials, material_buttons = choice("BallChoice", BALLS)
    materials["active"] = False
    size = ui.slider("BallSizeSlider", 0, 2, 0, whole=True)
    size_panel, size_value = sidepanel.slider_panel("BallSize", "Ball radius (mm)", size, 80, 220,
                                                    shows="2")
    markers = [ui.paint(ui.text("Sample" + k, k, 22), [1, 1, 1, 1]) for k in "ABC"]
    rows, values, row_rects = sidepanel.readings(
        [("Rho", "Ball density (kg/m\u00b3)"), ("Sigma", "Oil density (kg/m\u00b3)"),
         ("Temp", "Engine temperature"), ("Terminal", "Terminal velocity (cm/s)")],
        -96, 36, 280, 100, values=("Rho", "Sigma", "Temp"))
    terminal = answer_field("TerminalVelocity", 22)
    terminal["components"][1]["readOnly"] = True
    material_btn, size_btn, question_btn, eq_btn, again = sidepanel.buttons((
        ("BallMaterialButton", "Ball material"), ("BallSizeButton", "Ball size"),
        ("ViscosityQuestionButton", "Question"), ("EquationButton", "Stokes' law"),
        ("RepeatHighway", "Back to the road")))
    reset_hint = ui.button("LabReset", "Start the laboratory again", size=20)
    eq = ui.paint(label("Equation", "Stokes' law: v = 2 r\u00b2 (\u03c1 - \u03c3) g / (9 \u03b7), with g = 10 m/s\u00b2",
                        20, active=False), ui.YELLOW)
    kids = [*markers, *rows, *values.values(), terminal, material_btn, size_btn, question_btn,
            eq_btn, again, reset_hint, materials, size_panel]
    rects = {**sidepanel.pairs([("BallMaterialButton", "BallSizeButton", -250),
                                ("ViscosityQuestionButton", "EquationButton", -310),
                                ("RepeatHighway", "LabReset", -370)]),
             "BallChoice": ((150, -436), (250, 40), ui.TL, ui.TL),
             "BallSizePanel": ((0, -434), (380, 80), ui.T, ui.T),
             "TerminalVelocity": ((-20, -200), (100, 34), ui.TR, ui.TR), **row_rects,
             **{m["name"]: ((20 + 60 * i, -56), (50, 34), ui.TL, ui.TL) for i, m in enumerate(markers)}}
    side = sidepanel.side("LabPanel", "Falling ball", kids, rects, 620)
    ui.at(eq, (140, -110), (620, 70), ui.T)
    # Below Stokes' law's card and above the cylinder.
    vq = ask("Visc", "The ball falls at its terminal velocity. What is the oil's viscosity (Pa s)?",
             "ViscosityAnswer", ((140, -190), ui.T))
    hints = sidepanel.hints("LabInstruction", (
        (6, "Press \"Ball material\" to choose the ball."), (7, "Press \"Ball size\" to choose the ball's size."),
        (8, "The ball has reached the bottom. Open the question."),
        (9, "Work out the viscosity and submit it.")))
    return dict(side=side, materials=materials, material_buttons=material_buttons, size=size, size_value=size_value,
                size_panel=size_panel, markers=markers, values=values, terminal=terminal, material_btn=material_btn,
                size_btn=size_btn, question_btn=question_btn, eq_btn=eq_btn, again=again, reset_hint=reset_hint, eq=eq,
                vq=vq, hints=hints)


ls_ = laboratory_screen()
lab_canvas = screens.canvas("LabCanvas", [ls_["side"], ls_["eq"], ls_["vq"]["panel"], *ls_["hints"]], sorting=2)
OILC = NS + "ViscocityCanvasController"
LABC = NS + "ViscosityofOIlController"
vq = ls_["vq"]
ls_["side"]["components"].append({
    "type": OILC, "diffBalls": [R(b) for b in lab["balls"]], "_Dropdown": R(ls_["materials"], "Dropdown"),
    "terminalvelocity": TERMINAL, "Buttons": [R(m) for m in ls_["markers"]], "inputField": R(ls_["terminal"], "InputField"),
    "inputField1": R(vq["field"], "InputField"), "brakerliquid": R(find(lab["beaker"], "SampleBeakerOil"), "MeshRenderer"),
    "measuringCylinder": R(lab["oil"], "MeshRenderer"), "sliderss": [R(ls_["size_panel"])],
    **marks_fields(vq["marks"]), "eqpanel": R(ls_["eq"]),
    "Question": R(ls_["question_btn"], "Button"),
    "Submitbutton": R(vq["submit"], "Button"), "ballsize": R(ls_["size_btn"], "Button"),
    "ballmaterial": R(ls_["material_btn"], "Button"), "ResetInstruction": R(ls_["reset_hint"], "Button"),
    **{"instruction%d" % (i + 6): R(h) for i, h in enumerate(ls_["hints"])}, "RadiusSlider": R(ls_["size_panel"]),
    "rho": R(ls_["values"]["Rho"], "Text"), "sigma": R(ls_["values"]["Sigma"], "Text"), "temp": R(ls_["values"]["Temp"], "Text")})
ls_["size_panel"]["components"].append({"type": NS + "Slideronoff", "slider": R(ls_["size_panel"]),
                                        "silderre": R(ls_["size"], "Slider"), "proUGUI": R(ls_["size_value"], "Text")})
lab["stage"]["components"].append({
    "type": LABC, "Sequence": [R(lab["beaker"]), R(lab["ball"])], "measuringCyclinder": R(lab["cylinder"]),
    "Scaleno": [R(m) for m in lab["marks"]], "ball": R(lab["ball"]), "needle": R(lab["needle"]),
    "Buttonoffballdrop": [R(ls_[k], "Button") for k in ("material_btn", "size_btn")],
    "ballDropAt": [0, 0.4, 0], "firstPartRest": [-0.22, 0.06, 0], "bubbleHeight": 0.05})
lab["stage"]["children"].append(lab_canvas)
for b in ls_["material_buttons"]:
    b["components"][1]["onClick"].append(call(ls_["side"], OILC, "Dropppp"))
bind_each([ls_["material_btn"], vq["submit"], vq["hint"], ls_["eq_btn"], ls_["again"]], ls_["side"],
          OILC, ["dropdownonoff", "submitpress", "hintt", "Equationonoff", "Repeatexperiment"])
bind(ls_["size_btn"], call(ls_["size_panel"], NS + "Slideronoff", "slideroff"))
bind(ls_["question_btn"], set_active(vq["panel"], True), call(ls_["side"], OILC, "EnableQuestion"))
bind(vq["close"], set_active(vq["panel"], False), call(ls_["side"], OILC, "DisableQuestion"))

viscosity_stage = O("ViscosityBench", [{"type": NS + "ViscocityOfEngineoil", "pref": [R(hw["stage"]), R(lab["stage"])],
                                        "buttons": [R(b, "Button") for b in (hs["pour"], hs["view"])]},
                                       {"type": NS + "next"}], [hw["stage"], lab["stage"]])
bind(hs["to_lab"], call(viscosity_stage, NS + "next", "newnext"))
bind(ls_["reset_hint"], call(viscosity_stage, NS + "ViscocityOfEngineoil", "repeatExperiment"))
viscosity_bench = O("ViscosityExperiment", [], [*room("Visc"), viscosity_stage], active=False)

# ---- designing an airplane -------------------------------------------------------------------------------
# Three stages far from the lab, each seen by its own camera: the hangar, the runway and the sky.


def dial(name, pos, caption_rot=(0, 0, 0), post=True):
    """A speedometer: its face and the needle (1 degree a km/h), on a post down to the ground under
    `pos` (none in the sky, where it is the plane's instrument beside it)."""
    return apparatus.dial(name, pos, (1.6, 0.05), (0.65, 0.04, 0.06),
                          (-0.8, -pos[1], 0.05, 0.08) if post else None, rot=caption_rot)


def hangar_stage():
    floor = apparatus.prop("HangarFloor", "cube", (0, -0.05, 0), (40, 0.1, 30), [0.55, 0.56, 0.58, 1])
    walls = [apparatus.block("HangarWallBack", (0, 5, 12), (40, 10, 0.3), [0.7, 0.72, 0.75, 1]),
             apparatus.block("HangarWallLeft", (-18, 5, 0), (0.3, 10, 30), [0.7, 0.72, 0.75, 1]),
             apparatus.block("HangarWallRight", (18, 5, 0), (0.3, 10, 30), [0.7, 0.72, 0.75, 1]),
             apparatus.block("HangarRoof", (0, 10.1, 0), (40, 0.3, 30), [0.6, 0.62, 0.66, 1])]
    plane, wing = skydive.light_plane("HangarPlane", (2, 0, 2))
    cam = camera.stage("HangarCamera", (-9, 5, -12), (18, 35, 0))
    turner = apparatus.group("HangarCameraRig", (2, 0, 2), [cam], comps=[{"type": NS + "CameraRotate"}])
    cam["transform"]["position"] = [-11, 5, -14]
    stage = apparatus.group("Hanger", (200, 0, 0), [floor, *walls, plane, turner], active=True)
    return dict(stage=stage, wing=wing, cam=cam)


def runway_stage():
    ground = apparatus.prop("RunwayGround", "cube", (0, -0.1, 200), (200, 0.1, 600), [0.45, 0.62, 0.38, 1])
    # The strip's top at 0, where the plane's wheels and the speedometer's post stand.
    strip = apparatus.prop("RunwayStrip", "cube", (0, -0.05, 200), (14, 0.1, 600), [0.32, 0.32, 0.34, 1])
    marks = [apparatus.prop("RunwayMark%d" % i, "cube", (0, 0.01, 20 * i), (0.6, 0.02, 8), [0.95, 0.95, 0.9, 1])
             for i in range(16)]
    start, far = (0, 0, 0), (0, 0, 300)
    def run(lift_at, climb):
        keys = [(0, start), (lift_at * 6, (0, 0, 300 * lift_at * lift_at))] if lift_at < 1 else [(0, start), (6, far)]
        if lift_at < 1:
            keys.append((6, (0, climb, 300)))
        # The carriage keeps pace with the plane down the runway, on the ground.
        return [move("RunwayPlane", *keys), move("RunwayCarriage", *[(t, (x, 0, z)) for t, (x, _, z) in keys])]
    # The climbs stay in the riding camera's view, above the runway the plane lifts off.
    states = [state("Default", 0.1, curves=[move("RunwayPlane", (0, start)), move("RunwayCarriage", (0, start))]),
              state("Plane", 6, curves=run(1, 0)), state("Plane_Up", 6, curves=run(0.6, 7)),
              state("Plane_Up+er", 6, curves=run(0.35, 10)), state("Plane_Up+late", 6, curves=run(0.9, 3))]
    plane, wing = skydive.light_plane("RunwayPlane", start)
    # The camera and the speedometer ride beside the plane at the runway's height: a camera climbing
    # with the plane from beside it would see the plane over the grass beyond the runway.
    cam = camera.stage("RunwayCamera", (-22, 8, -18), (12, 40, 0))
    turner = apparatus.group("RunwayCameraRig", (0, 0, 0), [cam], comps=[{"type": NS + "CameraRotate"}])
    gauge = dial("RunwaySpeedometer", (-4, 4, 4), (0, 20, 0))
    carriage = apparatus.group("RunwayCarriage", start, [turner, gauge])
    holder = apparatus.group("RunwayPlaneHolder", (0, 0, 0), [plane, carriage],
                             comps=[kit.anim("RunwayPlaneHolder", states, idle=False, default="Default")])
    stage = apparatus.group("Runway", (400, 0, 0), [ground, strip, *marks, holder], active=False)
    return dict(stage=stage, plane=holder, wing=wing, needle=find(gauge, "RunwaySpeedometerNeedle"), cam=cam, rig=turner)


# The backdrop's colour, and the colour it is seen in under the stage's light (where the camera looks
# past the backdrop's edge).
SKY_BLUE, SKY_SEEN = [0.55, 0.72, 0.95, 1], [0.44, 0.57, 0.75, 1]


def sky_stage():
    # Wide enough to fill the view from either side of the plane.
    backdrop = apparatus.prop("SkyBackdrop", "cube", (0, 0, 60), (4000, 2000, 1), SKY_BLUE)
    # The clouds turn slowly about the plane, so it is seen to fly.
    clouds = [apparatus.group("SkyClouds", (0, 0, 0), [
        apparatus.prop("Cloud%d" % i, "sphere", (x, y, 40), (14, 5, 5), [1, 1, 1, 1])
        for i, (x, y) in enumerate(((-30, 12), (25, -8), (40, 20), (-45, -15)))], comps=[{"type": NS + "RotateBackground"}])]
    plane, wing = skydive.light_plane("SkyPlane", (0, 0, 0))
    holder = apparatus.group("SkyPlaneHolder", (0, 0, 0), [plane], comps=[kit.anim("SkyPlaneHolder", [
        state("Default", 0.1, curves=[move("SkyPlane", (0, (0, 0, 0))), turn("SkyPlane", (0, (0, 0, 0)))]),
        state("plane_Drop", 3, curves=[move("SkyPlane", (0, (0, 0, 0)), (3, (0, -60, 20))),
                                       turn("SkyPlane", (0, (0, 0, 0)), (3, (40, 0, 20)))])], idle=False, default="Default")])
    # The speedometer flies beside the plane (and falls with it).
    gauge = dial("SkySpeedometer", (-10, 5, 10), (0, -35, 0), post=False)
    gauge["transform"]["scale"] = [2.5, 2.5, 2.5]  # large enough to read from the sky's camera
    plane["children"].append(gauge)
    # To the plane's right: the top view rolls the rig a quarter turn, over the plane.
    cam = camera.stage("SkyCamera", (14, 6, -16), (12, -35, 0), background=SKY_SEEN)
    turner = apparatus.group("SkyCameraRig", (0, 0, 0), [cam], comps=[{"type": NS + "CameraRotate"}])
    stage = apparatus.group("Skye", (600, 300, 0), [backdrop, *clouds, holder, turner], active=False)
    return dict(stage=stage, plane=holder, needle=find(gauge, "SkySpeedometerNeedle"), cam=cam)


hg, rw, sk = hangar_stage(), runway_stage(), sky_stage()


def slider_row(name, caption, lo, hi, value):
    s = ui.slider(name + "Slider", lo, hi, value, whole=True)
    p, v = sidepanel.slider_panel(name, caption, s, 100)
    return p, s, v


def hangar_screen():
    angle_btn, speed_btn, question_btn, takeoff = sidepanel.buttons((
        ("AngleButton", "Take-off angle"), ("SpeedButton", "Lift speed"),
        ("WingQuestionButton", "Question"), ("TakeOffButton", "Take off")))
    diff_btn = ui.button("DifferenceButton", "Pressure difference", size=20)
    angle_p, angle_s, angle_v = slider_row("Angle", "Take-off angle", 10, 45, 30)
    speed_p, speed_s, speed_v = slider_row("Speed", "Lift speed (km/h)", 150, 400, 250)
    diff_p, diff_s, diff_v = slider_row("Difference", "Pressure difference (%)", 5, 20, 10)
    rows, results, result_rects = sidepanel.readings(
        [("Angle", "Take-off angle"), ("Speed", "Lift speed (km/h)"),
         ("Difference", "Pressure difference"), ("Density", "Air density")],
        -346, 34, 240, 140, 30, 20, names=("ResultLabel%s", "Result%s"))
    density = label("DensityText", "", 20, "MiddleRight")
    kids = [label("MassText", "Plane's mass: 70 000 kg", 22), angle_btn, speed_btn, diff_btn,
            question_btn, takeoff, angle_p, speed_p, diff_p, *rows, *results.values(),
            label("DensityLabel", "Air density here", 20), density]
    side = sidepanel.side("HangarPanel", "The hangar", kids, {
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
    hints = sidepanel.hints("HangarInstruction", (
        (1, "Press \"Take-off angle\" and set it."), (2, "Press \"Lift speed\" and set it."),
        (3, "Press \"Pressure difference\" and set it."), (4, "Open the question about the wing area."),
        (5, "Press \"Take off\" to try your wing on the runway.")))
    return dict(side=side, angle_btn=angle_btn, speed_btn=speed_btn, diff_btn=diff_btn, question_btn=question_btn,
                takeoff=takeoff, angle=(angle_p, angle_s, angle_v), speed=(speed_p, speed_s, speed_v),
                diff=(diff_p, diff_s, diff_v), results=results, density=density, wq=wq, hints=hints)


hsn = hangar_screen()
hangar_canvas = screens.canvas("HangarCanvas", [hsn["side"], hsn["wq"]["panel"], *hsn["hints"]], sorting=2)
HANG = NS + "HangerController"
SLID = NS + "slideronoffhanger"
hsn["side"]["components"].append({
    "type": SLID, "slider": R(hsn["angle"][0]), "LiftSpeedslider": R(hsn["speed"][0]), "FractionDiff": R(hsn["diff"][0]),
    "silderre": R(hsn["angle"][1], "Slider"), "LiftSpeed": R(hsn["speed"][1], "Slider"),
    "FractionDiffSlider": R(hsn["diff"][1], "Slider"), "proUGUI": R(hsn["angle"][2], "Text"),
    "LiftspeedText": R(hsn["speed"][2], "Text"), "FractionDiffText": R(hsn["diff"][2], "Text"),
    "R_TakeOffAngle": R(hsn["results"]["Angle"], "Text"), "R_LiftSpeed": R(hsn["results"]["Speed"], "Text"),
    "R_FractionDiffText": R(hsn["results"]["Difference"], "Text"), "Densityoair": R(hsn["density"], "Text"),
    "R_Densityoair": R(hsn["results"]["Density"], "Text")})
wq = hsn["wq"]
wq["panel"]["components"].append({"type": NS + "QuestionHanger", "_InputField": R(wq["field"], "InputField"),
                                  **marks_fields(wq["marks"])})
hg["stage"]["components"].append({
    "type": HANG, "slidercontroller": R(hsn["side"], SLID), "_InputField": R(wq["field"], "InputField"),
    "camerar": R(hg["cam"]), "planewing": R(hg["wing"], "SkinnedMeshRenderer"), "QuestionPanel": R(wq["panel"]),
    "takeoffbutton": R(hsn["takeoff"]), "TakeOffBtn": R(hsn["angle_btn"], "Button"), "LiftSpeed": R(hsn["speed_btn"], "Button"),
    "Difference": R(hsn["diff_btn"], "Button"), "Question": R(hsn["question_btn"], "Button"),
    "NextExp": R(hsn["takeoff"], "Button"), **{"instruction%d" % (i + 1): R(h) for i, h in enumerate(hsn["hints"])}})
hg["stage"]["children"].append(hangar_canvas)
bind_each([hsn["angle_btn"], hsn["speed_btn"], hsn["diff_btn"]], hsn["side"], SLID,
          ["slideroff", "LiftSpeedslideroff", "FractionDiffslideroff"])
bind(hsn["question_btn"], set_active(wq["panel"], True), call(hg["stage"], HANG, "QuestionClicked"))
bind(wq["close"], set_active(wq["panel"], False), call(hg["stage"], HANG, "QuestionClosed"))
bind_each([wq["submit"], wq["hint"]], wq["panel"], NS + "QuestionHanger", ["Submitpress", "hint"])
bind(hsn["takeoff"], call(hg["stage"], HANG, "Takeoff"))


def runway_screen():
    start, fast, fly = sidepanel.buttons((("StartRun", "Take off"), ("FastForward", "Fast forward"),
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
    labels, shown, rects = sidepanel.readings([("RunwayDensity", "Air density")], -54, 0, 200, 180,
                                              30, names=("%sLabel", "%s"))
    density = shown["RunwayDensity"]
    side = sidepanel.side("RunwayPanel", "The runway",
                          [*labels, density, start, fast, tune, fly, *boxes], dict(
        rects, **sidepanel.pairs([("StartRun", "FastForward", -100)]),
        WingTuning=((0, -166), (380, 80), ui.T, ui.T),
        FlyAtAltitude=((0, -260), (260, 50), ui.T, ui.T),
        **{"RunResult%d" % i: ((0, -330), (380, 130), ui.T, ui.T) for i in range(3)}), 490)
    hints = sidepanel.hints("RunwayInstruction", (
        (6, "Press \"Take off\" and watch the speedometer."), (7, "Tune the wing with the slider, then take off again."),
        (8, "Press \"Fly at altitude\" for the last stage.")))
    return dict(side=side, start=start, fast=fast, boxes=boxes, wing=wing_slider, tune=tune, fly=fly, density=density,
                hints=hints)


rsn = runway_screen()
runway_canvas = screens.canvas("RunwayCanvas", [rsn["side"], *rsn["hints"]], sorting=2)
RUN = NS + "RunwayController"
rw["stage"]["components"].append({
    "type": RUN, "Airplane": R(rw["plane"]), "CameraRotateScript": R(rw["rig"]), "Incraesevalue": R(rsn["tune"]), "slider": R(rsn["wing"], "Slider"),
    "needle": R(rw["needle"]), "Nexxt": R(rsn["fly"], "Button"), "dialogbox": [R(b) for b in rsn["boxes"]],
    "Start": R(rsn["start"], "Button"), "plane": R(rw["wing"], "SkinnedMeshRenderer"), "camerar": R(rw["cam"]),
    "AdjustWings": R(rsn["wing"], "Slider"), "StartBtn": R(rsn["start"], "Button"), "FastFwdBtn": R(rsn["fast"], "Button"),
    "NextExp": R(rsn["fly"], "Button"), **{"instruction%d" % (i + 6): R(h) for i, h in enumerate(rsn["hints"])},
    "densityair": R(rsn["density"], "Text")})
rw["stage"]["children"].append(runway_canvas)
bind(rsn["start"], call(rw["stage"], RUN, "Takeoff"), call(rw["stage"], RUN, "FirstClickTrue"))
bind_each([find(rsn["boxes"][0], "BackToHangar0"), find(rsn["boxes"][1], "BackToHangar1"),
           find(rsn["boxes"][2], "TuneWing"), rsn["fly"], rsn["fast"]], rw["stage"], RUN,
          ["Reappemt", "Reappemt", "correctclick", "Nextt", "FastForwardPlane"])


def sky_screen():
    rows, info, rects = sidepanel.readings(
        [("Mass", "Mass"), ("Wing", "Wing area"), ("Density", "Air density"),
         ("Difference", "Pressure difference")], -96, 36, 220, 160, names=("InfoLabel%s", "Info%s"))
    info = list(info.values())
    height = label("Altitude", "", 24, "MiddleCenter")
    qb, again = sidepanel.buttons((("SpeedQuestionButton", "Question"), ("FlyAgain", "Fly again")))
    again["components"][1]["interactable"] = False
    side = sidepanel.side("SkyPanel", "In the sky", [height, *rows, *info, qb, again], dict(
        rects, Altitude=((0, -54), (380, 34), ui.T, ui.T),
        **sidepanel.pairs([("SpeedQuestionButton", "FlyAgain", -250)])), 320)
    sq = ask("Sky", "At this altitude the air is thinner. What is the least speed (km/h) that "
                    "keeps the plane up?", "SpeedAnswer", ((140, -100), ui.T))
    ms = label("SpeedInMetres", "0 m/s", 22)
    sq["panel"]["children"].append(ms)
    ui.lay(sq["panel"], {"SpeedInMetres": ((30, -180), (220, 34), ui.TL, ui.TL)})
    hint9 = card("SkyInstruction9", "Open the question, answer it, then press Close.", ((140, 40), ui.B))
    return dict(side=side, info=info, height=height, qb=qb, again=again, sq=sq, ms=ms, hint9=hint9)


ssn = sky_screen()
sky_canvas = screens.canvas("SkyCanvas", [ssn["side"], ssn["sq"]["panel"], ssn["hint9"]], sorting=2)
SKY = NS + "SkyController"
sq = ssn["sq"]
sk["stage"]["components"].append({
    "type": SKY, "miniumSpeedInput": R(sq["field"], "InputField"), "Plane": R(sk["plane"]), "QuestionPanel": R(sq["panel"]),
    "highttext": R(ssn["height"], "Text"), "M_per_S_Val": R(ssn["ms"], "Text"), "needle": R(sk["needle"]),
    **marks_fields(sq["marks"]), "camerar": R(sk["cam"]),
    "info": [R(t, "Text") for t in ssn["info"]],
    "RestartActivity": R(ssn["again"], "Button"), "QB": R(ssn["qb"], "Button"), "instructon9": R(ssn["hint9"])})
sk["stage"]["children"].append(sky_canvas)
bind(ssn["qb"], set_active(sq["panel"], True))
bind_each([sq["submit"], sq["hint"], ssn["again"]], sk["stage"], SKY,
          ["Submitpress", "hint", "ResetActivity"])
bind(sq["close"], set_active(sq["panel"], False), call(sk["stage"], SKY, "EndInstruction"))
airplane_stage = O("AirplaneBench", [{"type": NS + "DesignofAirplaneController",
                                      "games": [R(hg["stage"]), R(rw["stage"]), R(sk["stage"])]}],
                   [hg["stage"], rw["stage"], sk["stage"]])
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


def capillary_bench():
    """The beaker of liquid, the capillary tube above it with its rubber bulb, the lens that zooms in
    on the meniscus, the bubble, the rise scale with its marker, the depth scale, and the zoomed
    view's camera."""
    depth = 0.5
    beaker = apparatus.beaker("CapBeaker", (CX, SURF - depth, CZ), height=0.62, radius=0.2, liquid=depth / 0.62,
                              liquid_color=LIQUID_COLOURS[0])
    body = find(beaker, "CapBeakerLiquid")
    # Mercury in the beaker lets the tube show through, so that its depressed column can be seen.
    silver = apparatus.shaped("MercuryBody", apparatus.M.beaker_liquid(0.2, 0.62, depth), "beaker-liquid",
                              (0, depth / 2 + 0.005, 0), (0.38, depth / 2, 0.38), LIQUID_COLOURS[3][:3] + [0.45],
                              active=False)
    beaker["children"].append(silver)
    surface = apparatus.prop("LiquidSurface", "cylinder", (CX, SURF + 0.002, CZ), (0.37, 0.002, 0.37), LIQUID_COLOURS[0])
    # The tube: glass from its foot (its origin) up, the column in it (shown once it is in the
    # liquid: its holder at the surface when dipped, a tenth of a unit a scale step), the column of
    # liquid below the surface, and the bulb on top.
    # The column's shape, place and height scale are the liquids' table's; the window draws no blend
    # shapes, so what the student sees is the body beside it that the bench stands on the surface
    # and raises to the rise.
    column = O("RiseColumn", [{"type": "SkinnedMeshRenderer", "sharedMesh": {"asset": "cube"}, "blendShapeWeights": [100, 0],
                               "enabled": False, "material": {"colors": {"_Color": LIQUID_COLOURS[0]}}}],
               pos=(0, 0.0195, 0), scale=(0.018, 0.66, 0.018))
    rise_body = apparatus.prop("RiseColumnBody", "cube", (0, 0.5, 0), (0.018, 1, 0.018), LIQUID_COLOURS[0], active=False)
    holder = apparatus.group("RiseColumnHolder", (0, SURF - TUBE_DIPPED[1], 0), [column, rise_body], active=False,
                             scale=(1, 0.1, 1))
    lower_body = apparatus.prop("LowerColumnBody", "cube", (0, 0.5, 0), (0.018, 1, 0.018), LIQUID_COLOURS[0])
    lower = apparatus.group("LowerColumn", (0, 0, 0), [lower_body], scale=(1, 3.99, 1))
    lower_holder = apparatus.group("LowerColumnHolder", (0, 0, 0), [lower], scale=(1, 8 * CM / 3.99, 1))
    glass = apparatus.shaped("TubeGlass", apparatus.M.test_tube(0.012, 0.62), "capillary-tube", (0, 0.3, 0),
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
             [glass, holder, lower_holder, bulb], pos=TUBE_REST)
    tube["components"].insert(3, {"type": "MeshFilter", "sharedMesh": {"asset": "cylinder"}})
    tube["components"].insert(3, {"type": "MeshRenderer", "enabled": False, "material": {"colors": {"_Color": [1, 1, 1, 0]}}})
    kit.fit_collider(tube, "cylinder")
    tube["components"][1].update(radius=0.04, height=0.62, center=[0, 0.31, 0])
    # The lens that zooms in on the meniscus lies on the bench beside the beaker until it is clicked;
    # it is then raised and turned up to face the tube.
    lens_rest, lens_at = (CX - 0.5, SURF - depth + 0.008, CZ - 0.1), (CX - 0.3, SURF + 0.08, CZ - 0.22)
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
    marks = [apparatus.prop(("%g" % (k / 10)) if k else "0", "cube", (0, k / 10 * CM, 0),
                            (0.02 if k % 5 else 0.04, 0.002, 0.004), DARK) for k in range(-10, 31)]
    marker = O("RiseMarker", [{"type": NS + "waterlevel", "allpoints": [R(m) for m in marks]}], [
        apparatus.prop("RiseMarkerArrow", "cube", (0.03, 0, 0), (0.03, 0.008, 0.008), [0.85, 0.2, 0.1, 1])])
    # Both scales stand on the beaker's floor.
    floor = -depth + 0.01
    rise_scale = apparatus.group("RiseScale", (CX + 0.06, SURF, CZ), [
        apparatus.rod("RiseScaleBar", (0, floor, 0), (0, 3.0 * CM, 0), 0.003, WOOD), *marks, marker])
    depth_marks = [apparatus.prop("Depth%d" % d, "cube", (0, -d * CM, 0), (0.03, 0.002, 0.004), DARK) for d in range(1, 9)]
    depth_scale = apparatus.group("DepthScale", (CX + 0.06, SURF, CZ), [
        apparatus.rod("DepthScaleBar", (0, floor, 0), (0, 0, 0), 0.003, WOOD), *depth_marks], active=False)
    cam = insets.camera("ZoomCamera", [0.6, 0.45, 0.28, 0.4], (CX, SURF, CZ - 0.45), active=True, orthographic=True,
                        orthographicSize=0.08, nearClipPlane=0.05, fieldOfView=30)
    zoom = apparatus.group("ZoomView", (0, 0, 0), [cam], active=False)
    rig = apparatus.group("CapillaryRig", (-0.72, 0.17, -0.3), [beaker, surface, tube, lens, bubble,
                                                                   rise_scale, depth_scale, zoom], scale=[RIG_SCALE] * 3)
    return dict(rig=rig, beaker=beaker, body=body, silver=silver, surface=surface, tube=tube, column=column,
                rise_body=rise_body, lower_body=lower_body, lower=lower, lens=lens, bubble=bubble, bulb=bulb, rise_scale=rise_scale, depth_scale=depth_scale,
                cam=cam, zoom=zoom)


cb = capillary_bench()


def capillary_screen():
    """The capillary panel: the liquid's data, the liquid, radius, bubble and question buttons, the
    liquid list, the radius and depth sliders, the rise question shown after the zoom, the bubble
    question and the tour's hints."""
    rows, values, row_rects = sidepanel.readings([
        ("Tension", "Surface tension (N/m)"), ("Density", "Density (kg/m\u00b3)"),
        ("Angle", "Angle of contact (\u00b0)")], -56, 38, 280, 100)
    values = list(values.values())
    liquid_btn, radius_btn, bubble_btn, question_btn = sidepanel.buttons((
        ("LiquidButton", "Liquid"), ("RadiusButton", "Radius"), ("BubbleButton", "Make a bubble"),
        ("CapQuestionButton", "Question")))
    bubble_btn["active"] = False
    liquids, liquid_buttons = choice("CapLiquidChoice", LIQUIDS)
    liquids["active"] = False
    radius = ui.slider("RadiusSlider", 0.5, 2, 1)
    radius_panel, radius_value = sidepanel.slider_panel("Radius", "Tube radius (mm)", radius, 80,
                                                        220, shows="1")
    depth = ui.slider("DepthSlider", 1, 8, 8, whole=True)
    depth_panel, _ = sidepanel.slider_panel("Depth", "Bubble depth: 1 to 8 cm", depth, label_w=340)
    # The rise question after the zoom: its field turns green when the rise in mm is right.
    rise_field = answer_field("RiseAnswer", 22)
    rise_field["components"].append({"type": NS + "CheckAnswer", "_InputField": R(rise_field, "InputField")})
    first_q = ui.paint(O("RiseQuestion", [], [label("RiseQuestionText", "How high does it rise (mm)? The field turns "
                                                    "green when you are right.", 20), rise_field], active=False, ui=True),
                       ui.YELLOW)
    ui.lay(first_q, {"RiseQuestionText": ((10, -4), (360, 56), ui.TL, ui.TL), "RiseAnswer": ((0, 8), (200, 40), ui.B, ui.B)})
    kids = [*rows, *values, liquid_btn, radius_btn, bubble_btn, question_btn, liquids, radius_panel,
            depth_panel, first_q]
    side = sidepanel.side("CapPanel", "Capillary action", kids, dict(
        row_rects, **sidepanel.pairs([("LiquidButton", "RadiusButton", -180),
                                      ("BubbleButton", "CapQuestionButton", -240)]),
        CapLiquidChoice=((150, -304), (250, 40), ui.TL, ui.TL),
        RadiusPanel=((0, -300), (380, 80), ui.T, ui.T),
        DepthPanel=((0, -300), (380, 80), ui.T, ui.T),
        RiseQuestion=((0, 14), (380, 120), ui.B, ui.B)), 560)
    # The bubble question: the excess pressure in pascals, right within 5 Pa.
    cq = ask("Cap", "The bubble is in the liquid at the depth you chose. How much higher is the "
                    "pressure inside it than outside (Pa)?", "PressureAnswer", ((140, 150), ui.B))
    q, field, marks, submit, hint, close = (cq[k] for k in ("panel", "field", "marks", "submit", "hint", "close"))
    bind(question_btn, set_active(q, True))
    bind(close, set_active(q, False))
    # The caption over the zoomed view (the view itself is the zoom camera's, at 0.6 to 0.88 of the
    # width and 0.45 to 0.85 of the height from the bottom).
    zoom_frame = ui.at(ui.paint(label("ZoomFrame", "Zoomed in on the tube", 20, "MiddleCenter", active=False),
                                ui.YELLOW), (-230, -126), (538, 34), ui.TR, (1, 1))
    hints = sidepanel.hints("CapInstruction", (
        (1, "Press Liquid to see the liquid's surface tension, density and angle of contact."),
        (2, "Press Radius to set the tube's radius."),
        (3, "The surface is curved in the tube. Press \"Make a bubble\"."),
        (4, "Open the question about the bubble.")))
    return dict(side=side, values=values, liquid_btn=liquid_btn, radius_btn=radius_btn, bubble_btn=bubble_btn,
                question_btn=question_btn, liquids=liquids, liquid_buttons=liquid_buttons, radius=radius,
                radius_value=radius_value, radius_panel=radius_panel, depth=depth, depth_panel=depth_panel,
                first_q=first_q, panel=q, field=field, submit=submit, hint=hint, marks=marks, hints=hints,
                zoom_frame=zoom_frame)


cs = capillary_screen()
cap_canvas = screens.canvas("CapCanvas", [cs["side"], cs["zoom_frame"], cs["panel"], *cs["hints"]], sorting=2)
CAP = NS + "CapillaryController"
cap_bench = O("CapillaryBench", [{
    "type": CAP, "Sequence": [R(cb["tube"]), R(cb["lens"])], "_Dropdown": R(cs["liquids"], "Dropdown"),
    "textes": [R(v, "Text") for v in cs["values"]], "watermat": LIQUID_COLOURS,
    "Beakerwater": R(cb["body"], "MeshRenderer"), "Bubble": R(cb["bubble"]), "Bubbleslider": R(cs["depth_panel"]),
    "waterlevel": R(cb["column"], "SkinnedMeshRenderer"), "riseBody": R(cb["rise_body"]),
    "lowerBody": R(cb["lower_body"]), "unitsPerCm": CM, "slider": R(cs["depth"], "Slider"),
    "up": R(cb["surface"], "MeshRenderer"), "Zoom": R(cb["zoom"]), "cameraRe": R(cb["cam"]),
    "inputField": R(cs["field"], "InputField"), "waterleveltwo": R(cb["lower"]), "sliderimage": R(cs["radius_panel"]),
    **marks_fields(cs["marks"]), "scale": [R(cb["rise_scale"]), R(cb["depth_scale"])],
    "bubblebutton": R(cs["bubble_btn"]), "slideroff": [R(cs["liquid_btn"]), R(cs["radius_btn"]), R(cs["liquids"])],
    **{"instruction%d" % (i + 1): R(h) for i, h in enumerate(cs["hints"])},
    "LiquidMaterial": R(cs["liquid_btn"], "Button"), "RadiusOfball": R(cs["radius_btn"], "Button"),
    "BubbleBtn": R(cs["bubble_btn"], "Button"), "QuestionBtn": R(cs["question_btn"], "Button"),
    "Allbuttons": [R(b, "Button") for b in (cs["liquid_btn"], cs["radius_btn"], cs["bubble_btn"], cs["question_btn"])],
    "radiusslider": R(cs["radius_panel"]), "FirstQuestion": R(cs["first_q"]), "pipe": R(cb["bulb"]),
    "beakerliquid": [R(cb["body"]), R(cb["silver"]), R(cb["surface"])], "tubeX": CX, "tubeZ": CZ,
    "bubbleCameraAt": [CX + 0.025, 0, CZ - 0.45], "bubbleCameraSize": 0.21, "bubbleCameraNear": 0.05,
    "bubbleCameraFov": 30, "bubbleHeight": 0.05}], [cb["rig"], cap_canvas], active=False)
# The radius panel's own component; the buttons and sliders call the bench.
cs["radius_panel"]["components"].append({"type": NS + "SlideronoffCapillary", "slider": R(cs["radius_panel"]),
                                         "silderre": R(cs["radius"], "Slider"), "proUGUI": R(cs["radius_value"], "Text"),
                                         "widthOffset": 0})
cs["radius"]["components"][0]["onValueChanged"] = [call(cs["radius_panel"], NS + "SlideronoffCapillary", "slidervaluechange")]
cs["depth"]["components"][0]["onValueChanged"] = [call(cap_bench, CAP, "slidermoveM")]
bind(cs["radius_btn"], call(cs["radius_panel"], NS + "SlideronoffCapillary", "slideroff"))
# The bubble button makes the bubble view and readies the bulb that blows the bubble.
bind(cs["bubble_btn"], call(cap_bench, CAP, "producebubble"), call(cap_bench, CAP, "lockclicked"),
     set_active(cs["zoom_frame"], True))
bind_each([cs["submit"], cs["hint"], cs["liquid_btn"]], cap_bench, CAP,
          ["Submitpress", "hint", "dropdownonoff"])
for b in cs["liquid_buttons"]:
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
    "FrameLength": fs["l_up"], "FloatingBench": fs["next"], "PaperClip": fl["object_buttons"][1],
    "OilPoured": hs["pour"], "EngineTemperature": hs["temp"], "Laboratory": hs["extract"],
    "BallMaterial": ls_["material_btn"], "BallSize": ls_["size_btn"], "ViscosityQuestion": ls_["question_btn"],
    "TakeOffAngle": hsn["angle_btn"], "LiftSpeed": hsn["speed_btn"], "PressureDifference": hsn["diff_btn"],
    "WingArea": hsn["question_btn"], "TakeOff": hsn["takeoff"], "FlyAtAltitude": rsn["fly"],
    "CapillaryLiquid": cs["liquid_btn"], "TubeRadius": cs["radius_btn"], "BubbleMade": cs["bubble_btn"],
    "CapillaryQuestion": cs["question_btn"]}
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
                       tab_width=1168, labels=True,
                       rects={"TabBar": ((310, -20), (1168, 60), ui.TL, ui.TL)})
shell.templates([concept_bench, viscosity_bench, airplane_bench, capillary_bench_obj])
# Four tabs on the bar between the back corner and the pause button, each wide enough for its caption
# ("Surface tension : Concept" the longest) to read whole inside a margin.
ui.lay(shell.templates_, {"TabPrefab": ((0, 0), (280, 56), ui.C, ui.C),
                          "TabPrefab/TabPrefabText": ((0, 0), (-24, 0), (0, 0), ui.C, (1, 1))})
manager = shell.manager(labConfigJson=json.dumps({"levels": 2, "mainTabs": [
    dict({"name": g}, **({"subTabs": [{"name": n} for n in subs]} if subs else {})) for g, subs in TABS.items()]}))
concept = shell.experiment(CONCEPT, concept_bench, [], [])
viscosity = shell.experiment(VISCOSITY, viscosity_bench, [], [])
airplane_exp = shell.experiment(AIRPLANE, airplane_bench, [], [])
capillary = shell.experiment(CAPILLARY, capillary_bench_obj, [], [])
controller = labframe.controller(NS, manager, [concept, viscosity, airplane_exp, capillary], name="Main", SwitchButtons=R(shell.views),
                                 ZoomSlider=R(shell.zoom_box))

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
scene = shell.scene(controller, (0, 0.35, 0), VIEWS, extra=[help_canvas])
tour_comp = next(c for o in scene["objects"] if o["name"] == "InstructionMode" for c in o["components"]
                 if c["type"] == NS + "InstructionDataScript")
tour_comp["labelInstruction"] = R(label_hint)
# The frame has bound the objective's and the tour's buttons; the pick hint's show and hide go after.
for b, shown in ((shell.objective_next, True), (shell.tab_prefab, False), (shell.tour_btn, False)):
    component(b, "Button").setdefault("onClick", []).append(set_active(pick_hint, shown))
# The tour's bubbles carry long steps (the laboratory's): a card tall enough for five lines.
bubble_card = find(next(o for o in scene["objects"] if o["name"] == "Templates"), "WorldSpaceInstruction/Panel")
bubble_card["rect"]["sizeDelta"] = [440, 170]
write_json(out_path(__file__, "Surface_Tension_Viscocity.json"), scene)
