#!/usr/bin/env python3
"""Writes Surface_Tension_Viscocity.json, the surface tension and viscosity lab: its experiments
under a tab bar, each a bench run by its own controller.

"Surface tension : Concept" is a film balance: a weight goes on the balance's pan, the liquid and the
wire frame's size are chosen, and the weight slider raises the weight until the liquid's film holds
it; a question asks for the surface tension.

Every builder is the scene library's; this file holds only the lab's data.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 4, "tools"))
from scenes import apparatus, camera, kit, labframe, out_path, ui, write_json  # noqa: E402
from scenes.animators import state  # noqa: E402
from scenes.core import O, R, bind, call, find, set_active  # noqa: E402
from scenes.curves import move, scale, show, turn  # noqa: E402

NS = "Surface_Tension_Viscocity."
CONCEPT = "Surface tension : Concept"
CAPILLARY = "Capillary Action"
TABS = {CONCEPT: None, CAPILLARY: None}
LIQUIDS = ["Water", "Oil", "Glycerine", "Mercury", "Soap"]
LIQUID_COLOURS = [[0.35, 0.6, 0.95, 0.6], [0.85, 0.7, 0.2, 0.7], [0.9, 0.92, 0.8, 0.6], [0.72, 0.74, 0.78, 1],
                  [0.8, 0.65, 0.9, 0.6]]
FILM_LENGTHS = ["10cm", "11cm", "12cm", "13cm", "14cm", "15cm"]
WOOD, METAL, DARK, BRASS = apparatus.WOOD, apparatus.METAL, apparatus.DARK, apparatus.BRASS
TABLE_TOP = 0.0


def label(name, caption, size=22, align="MiddleLeft", **kw):
    return ui.text(name, caption, size=size, align=align, **kw)


def card(name, caption, at, size=(560, 96), active=False):
    """A yellow hint card of the tour."""
    c = ui.paint(O(name, [], [ui.fill(ui.text(name + "Text", caption, 22), 10)], active=active, ui=True), ui.YELLOW)
    return ui.at(c, at[0], size, at[1])


def choice(name, options):
    """A choice shown as its caption with a button per option under it; each button sets the
    dropdown's value (and then runs what `then` adds)."""
    caption = label(name + "Caption", options[0], 22, "MiddleCenter")
    buttons = [ui.button(name + "Option%d" % i, o, size=20) for i, o in enumerate(options)]
    drop = O(name, [{"type": "Image", "color": ui.LIGHT_FACE},
                    {"type": "Dropdown", "options": [{"text": o} for o in options], "captionText": R(caption, "Text")}],
             [ui.fill(caption), *buttons], ui=True)
    for i, b in enumerate(buttons):
        bind(b, call(drop, "Dropdown", "set_value", i))
        ui.at(b, (-130 + 126 * (i % 3), -48 - 44 * (i // 3)), (118, 40), ui.TL)
    return drop, buttons


def clickable(cls, name, mesh_args, clip, curves, length=1.0, extra=(), **fields):
    """A bench part the student clicks: its collider off until the bench offers it, its outline, and
    its own animator with the clip it plays when clicked, `extra` states, and "Default", its rest
    (at the place and turn `mesh_args` give it)."""
    rest = [move("", (0, tuple(mesh_args[1])))]
    if len(mesh_args) > 4:
        rest.append(turn("", (0, tuple(mesh_args[4]))))
    o = O(name, [dict({"type": NS + cls, "eventname": clip}, **fields),
                 {"type": "CapsuleCollider", "radius": 0.5, "height": 1, "enabled": False},
                 {"type": "MeshOutline", "enabled": False},
                 kit.anim(name, [state(clip, length, curves=curves), *extra, state("Default", 0.1, curves=rest)],
                          idle=False, default="Default")])
    apparatus.look(o, *mesh_args)
    return o


def answer_field(name, size=24):
    """A number field the student types into."""
    text = ui.fill(ui.text(name + "Text", "", size, align="MiddleLeft"), 6)
    return O(name, [{"type": "Image", "color": ui.LIGHT_FACE},
                    {"type": "InputField", "textComponent": R(text, "Text"), "contentType": "DecimalNumber"}],
             [text], ui=True)


def question_panel(prefix, question, field_name):
    """A numeric question panel: the question, the answer field, Submit, Show answer, Close and the
    right and wrong marks, with `Questionenable` giving a clean field each time it opens."""
    field = answer_field(field_name)
    marks = {n: ui.paint(ui.text(prefix + n, t, 24, color=ui.WHITE, active=False), c) for n, t, c in (
        ("Right", "\u2714 Right", [0.08, 0.42, 0.16, 1]), ("Wrong", "\u2716 Try again", [0.7, 0.14, 0.1, 1]))}
    submit, hint, close = (ui.button(prefix + "Submit", "Submit", size=22),
                           ui.button(prefix + "Hint", "Show answer", size=22), ui.button(prefix + "Close", "Close", size=22))
    q = ui.paint(O(prefix + "Question", [], [ui.text(prefix + "QuestionText", question, 24), field, submit, hint, close,
                                             marks["Right"], marks["Wrong"]], active=False, ui=True), ui.PANEL)
    ui.lay(q, {prefix + "QuestionText": ((0, -14), (620, 90), ui.T, ui.T), field_name: ((30, -124), (220, 50), ui.TL, ui.TL),
               prefix + "Submit": ((270, -124), (130, 50), ui.TL, ui.TL), prefix + "Hint": ((-30, -124), (170, 50), ui.TR, ui.TR),
               prefix + "Right": ((0, 20), (260, 40), ui.B, ui.B), prefix + "Wrong": ((0, 20), (260, 40), ui.B, ui.B),
               prefix + "Close": ((-20, 16), (120, 46), ui.BR, ui.BR)})
    ui.at(q, (140, 60), (680, 260), ui.C)
    q["components"].append({"type": NS + "Questionenable", "_InputField": R(field, "InputField"), "red": R(marks["Wrong"]),
                            "untick": R(marks["Wrong"]), "green": R(marks["Right"]), "tick": R(marks["Right"])})
    return dict(panel=q, field=field, marks=marks, submit=submit, hint=hint, close=close)


# ---- the film balance ------------------------------------------------------------------------------------

BEAM_Y, ARM = 0.62, 0.26
POUR_AT = (-ARM, TABLE_TOP, 0)


def film_balance():
    """The beam balance on its pillar: the wire frame hangs from the left arm into the beaker's
    liquid, the pan from the right arm. "Weighing_balance" tilts the beam from the film's side down
    (slider at its low end) to the weight's side down (its high end)."""
    base = apparatus.block("BalanceBase", (0, TABLE_TOP + 0.015, 0), (0.7, 0.03, 0.2), DARK)
    pillar = apparatus.rod("BalancePillar", (0, TABLE_TOP + 0.03, 0), (0, BEAM_Y - 0.02, 0), 0.012, METAL)
    pivot = apparatus.barrel("BalancePivot", (0, BEAM_Y, -0.015), (0.04, 0.012, 0.04), BRASS, rot=(90, 0, 0))
    beam_bar = apparatus.rod("BeamBar", (-ARM, 0, 0), (ARM, 0, 0), 0.008, BRASS)
    pointer = apparatus.rod("BeamPointer", (0, 0, 0), (0, -0.14, 0), 0.003, DARK)
    # The frame: a rectangle of wire (1 unit of height is a centimetre) hanging from the left arm.
    frame_kids = [apparatus.rod("FrameLeft", (-0.03, 0, 0), (-0.03, -1, 0), 0.0015, METAL),
                  apparatus.rod("FrameRight", (0.03, 0, 0), (0.03, -1, 0), 0.0015, METAL),
                  apparatus.rod("FrameBottom", (-0.03, -1, 0), (0.03, -1, 0), 0.0015, METAL)]
    frame = apparatus.group("WireFrame", (0, 0, 0), frame_kids)
    frame["transform"]["scale"] = [1, 10, 1]
    holder = apparatus.group("FrameHolder", (0, -0.28, 0), [frame])
    holder["transform"]["scale"] = [1, 0.01, 1]
    thread_l = apparatus.rod("FrameThread", (-ARM, 0, 0), (-ARM, -0.28, 0), 0.001, DARK)
    left = apparatus.group("LeftArm", (-ARM, 0, 0), [holder])
    pan_thread = [apparatus.rod("PanThread%d" % i, (ARM, 0, 0), (ARM + dx, -0.2, 0), 0.001, DARK)
                  for i, dx in enumerate((-0.05, 0.05))]
    pan = apparatus.barrel("Pan", (ARM, -0.2, 0), (0.13, 0.006, 0.13), METAL)
    # The weight on the pan grows with the slider (a scale of 1 at the bottom of its range, 2 at the top).
    on_pan = apparatus.group("WeightOnPan", (ARM, -0.197, 0), [
        apparatus.barrel("WeightOnPanBody", (0, 0.018, 0), (0.05, 0.018, 0.05), BRASS),
        apparatus.rod("WeightOnPanKnob", (0, 0.036, 0), (0, 0.05, 0), 0.006, BRASS)], active=False)
    beam = apparatus.group("Beam", (0, BEAM_Y, 0), [beam_bar, pointer, thread_l, left, *pan_thread, pan, on_pan])
    scale_plate = apparatus.block("PointerScale", (0, BEAM_Y - 0.17, 0.012), (0.1, 0.03, 0.004), [0.95, 0.93, 0.85, 1])
    weighing = state("Weighing_balance", 1, curves=[turn("Beam", (0, (0, 0, -6)), (1, (0, 0, 6)))])
    balance = apparatus.group("Balance", (0, 0, 0), [base, pillar, pivot, scale_plate, beam],
                              comps=[kit.anim("Balance", [weighing])])
    # The beaker under the frame; the film spans the frame's foot and the liquid.
    beaker = apparatus.beaker("FilmBeaker", (-ARM, TABLE_TOP, 0), height=0.26, radius=0.09, liquid=0.6,
                              liquid_color=LIQUID_COLOURS[0])
    film = O("Film", [{"type": "SkinnedMeshRenderer", "sharedMesh": {"asset": "cube"}, "blendShapeWeights": [45],
                       "material": {"colors": {"_Color": LIQUID_COLOURS[0]}}}], pos=(-ARM, TABLE_TOP + 0.2, 0))
    film["transform"]["scale"] = [0.06, 0.084, 0.002]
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
    ui.lay(box, {"FilmInsetTitle": ((0, -6), (260, 30), ui.T, ui.T)})
    return box, images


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
    kids = [label("FilmTitle", "Film balance", 28, "MiddleCenter"), label("WeightLabel", "Weight (mg)"), weight_value,
            weight_slider, w_down, w_up, label("LengthLabel", "Frame size"), l_down, length_value, l_up,
            label("LiquidLabel", "Liquid"), liquid, question, next_exp, inset]
    side = ui.paint(O("FilmPanel", [], kids, ui=True), ui.PANEL)
    ui.lay(side, {"FilmTitle": ((0, -10), (400, 40), ui.T, ui.T), "WeightLabel": ((20, -60), (200, 32), ui.TL, ui.TL),
                  "WeightValue": ((-20, -60), (140, 32), ui.TR, ui.TR), "WeightSlider": ((0, -104), (260, 26), ui.T, ui.T),
                  "Down": ((20, -96), (40, 40), ui.TL, ui.TL), "Up": ((-20, -96), (40, 40), ui.TR, ui.TR),
                  "LengthLabel": ((20, -150), (200, 32), ui.TL, ui.TL), "LengthDown": ((-150, -146), (44, 40), ui.TR, ui.TR),
                  "LengthValue": ((-90, -146), (60, 40), ui.TR, ui.TR), "LengthUp": ((-20, -146), (44, 40), ui.TR, ui.TR),
                  "LiquidLabel": ((20, -200), (120, 32), ui.TL, ui.TL), "LiquidChoice": ((150, -196), (250, 40), ui.TL, ui.TL),
                  "QuestionButton": ((20, -352), (170, 50), ui.TL, ui.TL),
                  "NextExperiment": ((-20, -352), (200, 50), ui.TR, ui.TR),
                  "FilmInset": ((0, 14), (380, 200), ui.B, ui.B)})
    ui.at(side, (24, -100), (420, 640), ui.TL)
    # The question: the surface tension in mN/m; Close gives the controls back.
    fq = question_panel("Film", "The film holds the weight up along both sides of the frame. What is the liquid's "
                                "surface tension (mN/m)?", "FilmAnswer")
    q, field, marks, submit, hint, close = (fq[k] for k in ("panel", "field", "marks", "submit", "hint", "close"))
    q["components"].insert(-1, {"type": NS + "QuestionSurfacetension", "_InputField": R(field, "InputField"),
                                "Submit": R(submit, "Button"), "red": R(marks["Wrong"]), "untick": R(marks["Wrong"]),
                                "green": R(marks["Right"]), "tick": R(marks["Right"])})
    bind(submit, call(q, NS + "QuestionSurfacetension", "Submitpress"))
    bind(hint, call(q, NS + "QuestionSurfacetension", "Hint"))
    hints = [card("Instruction%d" % n, t, ((140, 40), ui.B)) for n, t in (
        (2, "The weight is on the pan. Press + beside the weight to raise it a step."),
        (3, "Now press + beside the frame size to make the frame wider."),
        (4, "Choose the liquid the frame dips into."),
        (5, "Raise the weight with the slider until the film breaks away, then open the question."),
        (6, "Press \"Floating on water\" for the next activity."))]
    return dict(side=side, slider=weight_slider, value=weight_value, length=length_value, w_up=w_up, w_down=w_down,
                liquid_buttons=liquid_buttons,
                l_up=l_up, l_down=l_down, liquid=liquid, question=question, next=next_exp, panel=q, close=close,
                hints=hints)


fs = film_screen()
film_canvas = ui.canvas("FilmCanvas", [fs["side"], fs["panel"], *fs["hints"]], sorting=2)
ui.legible_tints(film_canvas)
film_panel_comp = {
    "type": NS + "One_OneCanvasController", "text": [R(fs["value"], "Text"), R(fs["length"], "Text")], "addLenght": 10,
    "increaseObjectLenght": R(wire_frame), "Boxwater": R(film, "SkinnedMeshRenderer"), "slider": R(fs["slider"], "Slider"),
    "Beakerliquid": R(beaker_liquid, "MeshRenderer"), "liqmats": LIQUID_COLOURS, "Liquidimages": [R(i) for i in liquid_images],
    "dropdown1": R(fs["liquid"], "Dropdown"), "WeightObj": R(weight_obj), "question": R(fs["question"], "Button"),
    "NextExp": R(fs["next"], "Button"), **{"Instruction%d" % (i + 2): R(h) for i, h in enumerate(fs["hints"])}}
fs["side"]["components"].append(film_panel_comp)
# The weight and frame controls wait for the weight to be on the pan; the question for the slider.
for key in ("w_up", "w_down", "l_up", "l_down", "question"):
    fs[key]["components"][1]["interactable"] = False
PANEL_CLASS = NS + "One_OneCanvasController"
fs["slider"]["components"][0]["onValueChanged"] = [call(fs["side"], PANEL_CLASS, "Slidermove")]
# A liquid button chooses its liquid even when it is the one shown already.
for b in fs["liquid_buttons"]:
    b["components"][1]["onClick"].append(call(fs["side"], PANEL_CLASS, "LiquidDropdown"))

bind(fs["w_up"], call(fs["side"], PANEL_CLASS, "Weightsliderup"))
bind(fs["w_down"], call(fs["side"], PANEL_CLASS, "Weightsliderdown"))
bind(fs["l_up"], call(fs["side"], PANEL_CLASS, "Lenghtup", "Up"))
bind(fs["l_down"], call(fs["side"], PANEL_CLASS, "Lenghtup", "Down"))

film_bench = O("FilmBalance", [{"type": NS + "one_oneController", "Sequence": [R(weight_obj)],
                                "W_Up": R(fs["w_up"], "Button"), "W_Down": R(fs["w_down"], "Button"),
                                "L_Up": R(fs["l_up"], "Button"), "L_Down": R(fs["l_down"], "Button"),
                                "SelectLiquid": R(fs["liquid"], "Dropdown"), "Weight": R(find(balance, "Beam/WeightOnPan")),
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
    glass["children"].append(apparatus.barrel("GlassRim", (0, 0, 0), (1.05, 1.2, 1.05), DARK))
    prot_rest = (-0.12, TABLE_TOP + 0.002, -0.16)
    protractor = clickable(FLOAT_PART, "Protractor", ("cylinder", prot_rest, (0.1, 0.001, 0.1), [0.95, 0.95, 0.9, 0.9]),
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
    for w in water:
        w["active"] = False
    pin_section = ui.at(ui.paint(O("PinSection", ui=True), [0.3, 0.3, 0.34, 1]), (0, 60), (26, 26), ui.B)
    leg_section = ui.at(ui.paint(O("StriderFoot", ui=True), [0.25, 0.2, 0.15, 1]), (0, 68), (120, 8), ui.B)
    for o in (pin_section, leg_section):
        o["active"] = False
    captions = [ui.at(label(n, t, 18, "MiddleCenter", active=False), (0, -38), (360, 26), ui.T) for n, t in (
        ("PinZoomCaption", "The pin rests in a dip of the surface"),
        ("StriderZoomCaption", "The strider's foot rests in a dip"))]
    overlays = [ui.at(label(n, t, 18, "MiddleCenter", active=False), (0, -66), (360, 50), ui.T) for n, t in (
        ("PinProtractor", "The protractor measures where the surface meets the pin"),
        ("StriderProtractor", "The protractor measures where the surface meets the foot"))]
    zoom = ui.paint(O("ZoomView", [], [label("ZoomTitle", "Zoomed view", 22, "MiddleCenter"), *captions, *overlays,
                                       water[0], pin_section, water[1], leg_section], ui=True), ui.PANEL)
    ui.lay(zoom, {"ZoomTitle": ((0, -6), (300, 32), ui.T, ui.T)})
    kids = [label("FloatTitle", "Floating on water", 28, "MiddleCenter"), label("ObjectLabel", "Object"), objects,
            angle_button, zoom]
    side = ui.paint(O("FloatPanel", [], kids, ui=True), ui.PANEL)
    ui.lay(side, {"FloatTitle": ((0, -10), (400, 40), ui.T, ui.T), "ObjectLabel": ((20, -60), (120, 32), ui.TL, ui.TL),
                  "ObjectChoice": ((150, -56), (250, 40), ui.TL, ui.TL),
                  "AngleButton": ((20, -160), (250, 50), ui.TL, ui.TL), "ZoomView": ((0, 14), (380, 230), ui.B, ui.B)})
    ui.at(side, (24, -100), (420, 480), ui.TL)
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
float_canvas = ui.canvas("FloatCanvas", [fl["side"], fl["card"], fl["hint7"]], sorting=2)
ui.legible_tints(float_canvas)
FLOAT_PANEL = NS + "One_twoCanvasController"
fl["side"]["components"].append({
    "type": FLOAT_PANEL, "Insect": R(strider), "_Dropdown": R(fl["objects"], "Dropdown"), "instruction7": R(fl["hint7"]),
    "MagnifingGlass": R(glass), "Protractor": R(protractor), "Stirrer": R(splinter), "angleOfContact": R(fl["card"]),
    "bubbleHeight": 0.12})
for b in fl["object_buttons"]:
    b["components"][1]["onClick"].append(call(fl["side"], FLOAT_PANEL, "ObjectDropdown"))
bind(fl["choose"], call(fl["side"], FLOAT_PANEL, "ObjectDropdown"))
bind(fl["angle"], call(fl["side"], FLOAT_PANEL, "Angleofcontact"))
floating = O("FloatingBench", [{
    "type": NS + "one_twoController", "Sequence": [R(pin), R(glass), R(protractor), R(splinter)],
    "Sequence_two": [R(glass), R(protractor), R(splinter)], "PinonWater": R(pin_dip),
    "ResetOB": [R(pin), R(glass), R(protractor), R(splinter), R(strider), R(pin_dip)],
    "twoDSphereandwaterPin": [R(fl["water"][0]), R(fl["pin_section"])],
    "twoDSphereandwaterStider": [R(fl["water"][1]), R(fl["leg_section"])],
    "potoractor": R(fl["overlays"][0]), "potoractorstrider": R(fl["overlays"][1]),
    "extradiagram": [R(c) for c in fl["captions"]], "bubbleHeight": 0.12, "stirrerBubbleHeight": 0.2}],
    [trough, strider, pin, pin_dip, glass, protractor, splinter, float_canvas], pos=(-0.02, 0, -0.15), active=False)

room = [apparatus.table(top=TABLE_TOP, size=(2.4, 0.06, 1.0)),
        apparatus.prop("LabFloor", "cube", (0, -0.8, 1), (8, 0.04, 6), [0.78, 0.74, 0.68, 1]),
        apparatus.prop("LabWall", "cube", (0, 0.8, 0.9), (8, 3.2, 0.1), [0.86, 0.88, 0.84, 1])]
concept_bench = O("ConceptBench", [{"type": NS + "SurfacetensionController", "pref": [R(film_bench), R(floating)]}],
                  [*room, film_bench, floating], active=False)
bind(fs["next"], call(concept_bench, NS + "SurfacetensionController", "Changeto"))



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
    silver = apparatus.shaped("MercuryBody", apparatus.M.beaker_liquid(0.2, 0.62, depth), "beaker-liquid",
                              (0, depth / 2 + 0.005, 0), (0.38, depth / 2, 0.38), LIQUID_COLOURS[3], active=False)
    beaker["children"].append(silver)
    surface = apparatus.prop("LiquidSurface", "cylinder", (CX, SURF + 0.002, CZ), (0.37, 0.002, 0.37), LIQUID_COLOURS[0])
    # The tube: glass from its foot (its origin) up, the column in it (shown once it is in the
    # liquid: its holder at the surface when dipped, a tenth of a unit a scale step), the column of
    # liquid below the surface, and the bulb on top.
    column = O("RiseColumn", [{"type": "SkinnedMeshRenderer", "sharedMesh": {"asset": "cube"}, "blendShapeWeights": [100, 0],
                               "material": {"colors": {"_Color": LIQUID_COLOURS[0]}}}], pos=(0, 0.0195, 0))
    column["transform"]["scale"] = [0.018, 0.66, 0.018]
    holder = apparatus.group("RiseColumnHolder", (0, SURF - TUBE_DIPPED[1], 0), [column], active=False)
    holder["transform"]["scale"] = [1, 0.1, 1]
    lower_body = apparatus.prop("LowerColumnBody", "cube", (0, 0.5, 0), (0.018, 1, 0.018), LIQUID_COLOURS[0])
    lower = apparatus.group("LowerColumn", (0, 0, 0), [lower_body])
    lower["transform"]["scale"] = [1, 3.99, 1]
    lower_holder = apparatus.group("LowerColumnHolder", (0, 0, 0), [lower])
    lower_holder["transform"]["scale"] = [1, 8 * CM / 3.99, 1]
    glass = apparatus.shaped("TubeGlass", apparatus.M.test_tube(0.012, 0.62), "capillary-tube", (0, 0.3, 0),
                             (0.024, 0.3, 0.024), apparatus.GLASS_WALL, rot=(180, 0, 0))
    bulb = O("TubeBulb", [{"type": NS + "InteractioninBuble", "eventname": "Bubble"},
                          {"type": "CapsuleCollider", "radius": 0.5, "height": 1, "enabled": False},
                          {"type": "MeshOutline", "enabled": False}])
    apparatus.look(bulb, "sphere", (0, 0.63, 0), (0.05, 0.07, 0.05), [0.7, 0.15, 0.1, 1])
    dipped_path = [move("", (0, TUBE_REST), (0.7, (CX, TUBE_REST[1], CZ)), (1.5, TUBE_DIPPED)),
                   show("RiseColumnHolder", (0, False), (1.5, True))]
    tube = O("CapillaryTube", [{"type": NS + CAP_PART, "eventname": "Capilar"},
                               {"type": "CapsuleCollider", "radius": 0.5, "height": 1, "enabled": False},
                               {"type": "MeshOutline", "enabled": False},
                               kit.anim("CapillaryTube", [state("Capilar", 1.5, curves=dipped_path)], idle=False)],
             [glass, holder, lower_holder, bulb], pos=TUBE_REST)
    tube["components"].insert(3, {"type": "MeshFilter", "sharedMesh": {"asset": "cylinder"}})
    tube["components"].insert(3, {"type": "MeshRenderer", "enabled": False, "material": {"colors": {"_Color": [1, 1, 1, 0]}}})
    kit.fit_collider(tube, "cylinder")
    tube["components"][1].update(radius=0.04, height=0.62, center=[0, 0.31, 0])
    # The lens that zooms in on the meniscus, at the side until it is clicked.
    lens_rest, lens_at = (CX - 0.5, 0.05, CZ - 0.1), (CX - 0.3, SURF + 0.08, CZ - 0.22)
    lens = clickable(CAP_PART, "MeniscusLens", ("cylinder", lens_rest, (0.12, 0.006, 0.12), apparatus.GLASS, (90, 0, 0)),
                     "Caoncave", [move("", (0, lens_rest), (1.0, lens_at))], 1.0)
    lens["children"].append(apparatus.barrel("LensRim", (0, 0, 0), (1.08, 1.4, 1.08), DARK))
    lens_stand = apparatus.rod("LensStand", (CX - 0.5, SURF - depth, CZ - 0.1), (CX - 0.5, 0.05, CZ - 0.1), 0.008, METAL)
    bubble = O("Bubble", [kit.anim("Bubble", [state("Bubble", 1.2, curves=[
        scale("", (0, (0, 0, 0)), (1.2, (0.03, 0.03, 0.03)))])], idle=False)], pos=(CX, TUBE_DIPPED[1] - 0.02, CZ))
    apparatus.look(bubble, "sphere", (CX, TUBE_DIPPED[1] - 0.02, CZ), (0, 0, 0), [0.9, 0.95, 1, 0.6])
    # The rise scale beside the tube: a mark every millimetre of rise, named by its rise in cm.
    marks = []
    for k in range(-10, 31):
        key = k / 10
        name = ("%g" % key) if k else "0"
        marks.append(apparatus.prop(name, "cube", (0, key * CM, 0), (0.02 if k % 5 else 0.04, 0.002, 0.004), DARK))
    marker = O("RiseMarker", [{"type": NS + "waterlevel", "allpoints": [R(m) for m in marks]}], [
        apparatus.prop("RiseMarkerArrow", "cube", (0.03, 0, 0), (0.03, 0.008, 0.008), [0.85, 0.2, 0.1, 1])])
    rise_scale = apparatus.group("RiseScale", (CX + 0.06, SURF, CZ), [
        apparatus.rod("RiseScaleBar", (0, -1.0 * CM, 0), (0, 3.0 * CM, 0), 0.003, WOOD), *marks, marker])
    depth_marks = [apparatus.prop("Depth%d" % d, "cube", (0, -d * CM, 0), (0.03, 0.002, 0.004), DARK) for d in range(1, 9)]
    depth_scale = apparatus.group("DepthScale", (CX + 0.06, SURF, CZ), [
        apparatus.rod("DepthScaleBar", (0, -8.5 * CM, 0), (0, 0, 0), 0.003, WOOD), *depth_marks], active=False)
    cam = O("ZoomCamera", [{"type": "Camera", "orthographic": True, "orthographicSize": 0.08, "nearClipPlane": 0.05,
                            "fieldOfView": 30, "depth": 1, "rect": [0.6, 0.45, 0.28, 0.4]}], pos=(CX, SURF, CZ - 0.45))
    zoom = apparatus.group("ZoomView", (0, 0, 0), [cam], active=False)
    rig = apparatus.group("CapillaryRig", (-0.72, 0.17, -0.3), [beaker, surface, tube, lens, lens_stand, bubble,
                                                                   rise_scale, depth_scale, zoom])
    rig["transform"]["scale"] = [RIG_SCALE] * 3
    return dict(rig=rig, beaker=beaker, body=body, silver=silver, surface=surface, tube=tube, column=column,
                lower=lower, lens=lens, bubble=bubble, bulb=bulb, rise_scale=rise_scale, depth_scale=depth_scale,
                cam=cam, zoom=zoom)


cb = capillary_bench()


def capillary_screen():
    """The capillary panel: the liquid's data, the liquid, radius, bubble and question buttons, the
    liquid list, the radius and depth sliders, the rise question shown after the zoom, the bubble
    question and the tour's hints."""
    values = [label(n + "Value", "", 22, "MiddleRight") for n in ("Tension", "Density", "Angle")]
    rows = [label(n + "Label", t) for n, t in (("Tension", "Surface tension (N/m)"), ("Density", "Density (kg/m\u00b3)"),
                                               ("Angle", "Angle of contact (\u00b0)"))]
    liquid_btn, radius_btn = ui.button("LiquidButton", "Liquid", size=22), ui.button("RadiusButton", "Radius", size=22)
    bubble_btn, question_btn = ui.button("BubbleButton", "Make a bubble", size=22), ui.button("CapQuestionButton",
                                                                                              "Question", size=22)
    bubble_btn["active"] = False
    liquids, liquid_buttons = choice("CapLiquidChoice", LIQUIDS)
    liquids["active"] = False
    radius = ui.slider("RadiusSlider", 0.5, 2, 1)
    radius_value = label("RadiusValue", "1", 22, "MiddleRight")
    radius_panel = ui.paint(O("RadiusPanel", [], [label("RadiusLabel", "Tube radius (mm)"), radius_value, radius],
                              active=False, ui=True), ui.LIGHT_FACE)
    ui.lay(radius_panel, {"RadiusLabel": ((12, -4), (220, 30), ui.TL, ui.TL), "RadiusValue": ((-12, -4), (80, 30), ui.TR, ui.TR),
                          "RadiusSlider": ((0, 10), (340, 26), ui.B, ui.B)})
    depth = ui.slider("DepthSlider", 1, 8, 8, whole=True)
    depth_panel = ui.paint(O("DepthPanel", [], [label("DepthLabel", "Bubble depth: 1 to 8 cm"), depth],
                             active=False, ui=True), ui.LIGHT_FACE)
    ui.lay(depth_panel, {"DepthLabel": ((12, -4), (340, 30), ui.TL, ui.TL), "DepthSlider": ((0, 10), (340, 26), ui.B, ui.B)})
    # The rise question after the zoom: its field turns green when the rise in mm is right.
    rise_field = answer_field("RiseAnswer", 22)
    rise_field["components"].append({"type": NS + "CheckAnswer", "_InputField": R(rise_field, "InputField")})
    first_q = ui.paint(O("RiseQuestion", [], [label("RiseQuestionText", "How high does it rise (mm)? The field turns "
                                                    "green when you are right.", 20), rise_field], active=False, ui=True),
                       ui.YELLOW)
    ui.lay(first_q, {"RiseQuestionText": ((10, -4), (360, 56), ui.TL, ui.TL), "RiseAnswer": ((0, 8), (200, 40), ui.B, ui.B)})
    kids = [label("CapTitle", "Capillary action", 28, "MiddleCenter"), *rows, *values, liquid_btn, radius_btn,
            bubble_btn, question_btn, liquids, radius_panel, depth_panel, first_q]
    side = ui.paint(O("CapPanel", [], kids, ui=True), ui.PANEL)
    rects = {"CapTitle": ((0, -10), (400, 40), ui.T, ui.T), "LiquidButton": ((20, -180), (180, 50), ui.TL, ui.TL),
             "RadiusButton": ((-20, -180), (180, 50), ui.TR, ui.TR), "BubbleButton": ((20, -240), (180, 50), ui.TL, ui.TL),
             "CapQuestionButton": ((-20, -240), (180, 50), ui.TR, ui.TR),
             "CapLiquidChoice": ((150, -304), (250, 40), ui.TL, ui.TL),
             "RadiusPanel": ((0, -300), (380, 80), ui.T, ui.T), "DepthPanel": ((0, -300), (380, 80), ui.T, ui.T),
             "RiseQuestion": ((0, 14), (380, 120), ui.B, ui.B)}
    for i, n in enumerate(("Tension", "Density", "Angle")):
        rects[n + "Label"] = ((20, -56 - 38 * i), (280, 32), ui.TL, ui.TL)
        rects[n + "Value"] = ((-20, -56 - 38 * i), (100, 32), ui.TR, ui.TR)
    ui.lay(side, rects)
    ui.at(side, (24, -100), (420, 560), ui.TL)
    # The bubble question: the excess pressure in pascals, right within 5 Pa.
    cq = question_panel("Cap", "The bubble is in the liquid at the depth you chose. How much higher is the pressure "
                               "inside it than outside (Pa)?", "PressureAnswer")
    q, field, marks, submit, hint, close = (cq[k] for k in ("panel", "field", "marks", "submit", "hint", "close"))
    bind(question_btn, set_active(q, True))
    bind(close, set_active(q, False))
    # The caption over the zoomed view (the view itself is the zoom camera's, at 0.6 to 0.88 of the
    # width and 0.45 to 0.85 of the height from the bottom).
    zoom_frame = ui.paint(label("ZoomFrame", "Zoomed in on the tube", 20, "MiddleCenter", active=False), ui.YELLOW)
    ui.at(zoom_frame, (-230, -126), (538, 34), ui.TR, (1, 1))
    hints = [card("CapInstruction%d" % n, t, ((140, 40), ui.B)) for n, t in (
        (1, "Press Liquid to see the liquid's surface tension, density and angle of contact."),
        (2, "Press Radius to set the tube's radius."),
        (3, "The surface is curved in the tube. Press \"Make a bubble\"."),
        (4, "Open the question about the bubble."))]
    return dict(side=side, values=values, liquid_btn=liquid_btn, radius_btn=radius_btn, bubble_btn=bubble_btn,
                question_btn=question_btn, liquids=liquids, liquid_buttons=liquid_buttons, radius=radius,
                radius_value=radius_value, radius_panel=radius_panel, depth=depth, depth_panel=depth_panel,
                first_q=first_q, panel=q, field=field, submit=submit, hint=hint, marks=marks, hints=hints,
                zoom_frame=zoom_frame)


cs = capillary_screen()
cap_canvas = ui.canvas("CapCanvas", [cs["side"], cs["zoom_frame"], cs["panel"], *cs["hints"]], sorting=2)
ui.legible_tints(cap_canvas)
CAP = NS + "CapillaryController"
cap_bench = O("CapillaryBench", [{
    "type": CAP, "Sequence": [R(cb["tube"]), R(cb["lens"])], "_Dropdown": R(cs["liquids"], "Dropdown"),
    "textes": [R(v, "Text") for v in cs["values"]], "watermat": LIQUID_COLOURS,
    "Beakerwater": R(cb["body"], "MeshRenderer"), "Bubble": R(cb["bubble"]), "Bubbleslider": R(cs["depth_panel"]),
    "waterlevel": R(cb["column"], "SkinnedMeshRenderer"), "slider": R(cs["depth"], "Slider"),
    "up": R(cb["surface"], "MeshRenderer"), "Zoom": R(cb["zoom"]), "cameraRe": R(cb["cam"]),
    "inputField": R(cs["field"], "InputField"), "waterleveltwo": R(cb["lower"]), "sliderimage": R(cs["radius_panel"]),
    "tick": R(cs["marks"]["Right"]), "correct": R(cs["marks"]["Right"]), "untick": R(cs["marks"]["Wrong"]),
    "wrong": R(cs["marks"]["Wrong"]), "scale": [R(cb["rise_scale"]), R(cb["depth_scale"])],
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
bind(cs["liquid_btn"], call(cap_bench, CAP, "dropdownonoff"))
bind(cs["radius_btn"], call(cs["radius_panel"], NS + "SlideronoffCapillary", "slideroff"))
# The bubble button makes the bubble view and readies the bulb that blows the bubble.
bind(cs["bubble_btn"], call(cap_bench, CAP, "producebubble"), call(cap_bench, CAP, "lockclicked"),
     set_active(cs["zoom_frame"], True))
bind(cs["submit"], call(cap_bench, CAP, "Submitpress"))
bind(cs["hint"], call(cap_bench, CAP, "hint"))
for b in cs["liquid_buttons"]:
    b["components"][1]["onClick"].append(call(cap_bench, CAP, "deropdown"))
capillary_room = [apparatus.table(top=TABLE_TOP, size=(2.4, 0.06, 1.0)),
                  apparatus.prop("CapFloor", "cube", (0, -0.8, 1), (8, 0.04, 6), [0.78, 0.74, 0.68, 1]),
                  apparatus.prop("CapWall", "cube", (0, 0.8, 0.9), (8, 3.2, 0.1), [0.86, 0.88, 0.84, 1])]
capillary_bench_obj = O("CapillaryExperiment", [], [*capillary_room, cap_bench], active=False)
cap_bench["active"] = True


# ---- the frame: tabs, reset, tour, camera -------------------------------------------------------------------

shell = labframe.Shell(NS, "Measure how a liquid's surface pulls: balance a film's pull with weights, watch things float "
                           "on water, and see liquids climb a capillary tube.", ((120, -110), (560, 180), ui.T),
                       tab_width=960, labels=True,
                       rects={"TabBar": ((480, -20), (960, 60), ui.TL, ui.TL)})
shell.templates([concept_bench, capillary_bench_obj])
manager = shell.manager(labConfigJson=json.dumps({"levels": 2, "mainTabs": [
    dict({"name": g}, **({"subTabs": [{"name": n} for n in subs]} if subs else {})) for g, subs in TABS.items()]}))
concept = shell.experiment(CONCEPT, concept_bench, [], [])
capillary = shell.experiment(CAPILLARY, capillary_bench_obj, [], [])
controller = labframe.controller(NS, manager, [concept, capillary], name="Main", SwitchButtons=R(shell.views),
                                 ZoomSlider=R(shell.zoom_box))

# The tour's last camera hint asks for the labels button, whose first click then opens the first
# experiment.
label_hint = card("LabelHint", "Press Labels to see the names of the parts.", ((-24, 100), ui.BR), (420, 80))
label_hint["components"].append({"type": NS + "showlabelinstruction", "enabled": False,
                                 "labelInstruction": R(label_hint)})
shell.canvas["children"].append(label_hint)
bind(shell.labels_button, call(manager, NS + "UIManager", "ShowLabels"),
     call(label_hint, NS + "showlabelinstruction", "Showlabelclick"))
VIEWS = {"Front": ((-0.15, 0.52, -1.15), (10, 0, 0)), "Left": ((-1.6, 0.7, 0), (12, 90, 0)),
         "Right": ((1.6, 0.7, 0), (12, -90, 0)), "Top": ((0, 2.2, 0), (88, 0, 0))}
scene = shell.scene(controller, (0, 0.35, 0), VIEWS)
tour_comp = next(c for o in scene["objects"] if o["name"] == "InstructionMode" for c in o["components"]
                 if c["type"] == NS + "InstructionDataScript")
tour_comp["labelInstruction"] = R(label_hint)
write_json(out_path(__file__, "Surface_Tension_Viscocity.json"), scene)
