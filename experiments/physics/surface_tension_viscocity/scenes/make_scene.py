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
from scenes.curves import move, scale, turn  # noqa: E402

NS = "Surface_Tension_Viscocity."
CONCEPT = "Surface tension : Concept"
TABS = {CONCEPT: None}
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


def clickable(cls, name, mesh_args, clip, curves, length=1.0, **fields):
    """A bench part the student clicks: its collider off until the bench offers it, its outline, and
    its own animator with the clip it plays when clicked (and "Default", its rest)."""
    o = O(name, [dict({"type": NS + cls, "eventname": clip}, **fields),
                 {"type": "CapsuleCollider", "radius": 0.5, "height": 1, "enabled": False},
                 {"type": "MeshOutline", "enabled": False},
                 kit.anim(name, [state(clip, length, curves=curves), state("Default", 0.1)], idle=False,
                          default="Default")])
    apparatus.look(o, *mesh_args)
    return o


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
    field_text = ui.fill(ui.text("FilmAnswerText", "", 24, align="MiddleLeft"), 6)
    field = O("FilmAnswer", [{"type": "Image", "color": [1, 1, 1, 1]},
                             {"type": "InputField", "textComponent": R(field_text, "Text"), "contentType": "DecimalNumber"}],
              [field_text], ui=True)
    marks = {n: ui.paint(ui.text("Film" + n, t, 24, color=ui.WHITE, active=False), c) for n, t, c in (
        ("Right", "\u2714 Right", [0.08, 0.42, 0.16, 1]), ("Wrong", "\u2716 Try again", [0.7, 0.14, 0.1, 1]))}
    submit, hint, close = (ui.button("FilmSubmit", "Submit", size=22), ui.button("FilmHint", "Show answer", size=22),
                           ui.button("FilmClose", "Close", size=22))
    q = ui.paint(O("FilmQuestion", [], [ui.text("FilmQuestionText", "The film holds the weight up along both sides of the "
                                                "frame. What is the liquid's surface tension (mN/m)?", 24),
                                        field, submit, hint, close, marks["Right"], marks["Wrong"]],
                   active=False, ui=True), ui.PANEL)
    ui.lay(q, {"FilmQuestionText": ((0, -14), (620, 90), ui.T, ui.T), "FilmAnswer": ((30, -124), (220, 50), ui.TL, ui.TL),
               "FilmSubmit": ((270, -124), (130, 50), ui.TL, ui.TL), "FilmHint": ((-30, -124), (170, 50), ui.TR, ui.TR),
               "FilmRight": ((0, 20), (260, 40), ui.B, ui.B), "FilmWrong": ((0, 20), (260, 40), ui.B, ui.B),
               "FilmClose": ((-20, 16), (120, 46), ui.BR, ui.BR)})
    ui.at(q, (140, 60), (680, 260), ui.C)
    q["components"] += [{"type": NS + "QuestionSurfacetension", "_InputField": R(field, "InputField"),
                         "Submit": R(submit, "Button"), "red": R(marks["Wrong"]), "untick": R(marks["Wrong"]),
                         "green": R(marks["Right"]), "tick": R(marks["Right"])},
                        {"type": NS + "Questionenable", "_InputField": R(field, "InputField"), "red": R(marks["Wrong"]),
                         "untick": R(marks["Wrong"]), "green": R(marks["Right"]), "tick": R(marks["Right"])}]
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

room = [apparatus.table(top=TABLE_TOP, size=(2.4, 0.06, 1.0)),
        apparatus.prop("LabFloor", "cube", (0, -0.8, 1), (8, 0.04, 6), [0.78, 0.74, 0.68, 1]),
        apparatus.prop("LabWall", "cube", (0, 0.8, 0.9), (8, 3.2, 0.1), [0.86, 0.88, 0.84, 1])]
concept_bench = O("ConceptBench", [], [*room, film_bench], active=False)


# ---- the frame: tabs, reset, tour, camera -------------------------------------------------------------------

shell = labframe.Shell(NS, "Measure how a liquid's surface pulls: balance a film's pull with weights, watch things float "
                           "on water, and see liquids climb a capillary tube.", ((120, -110), (560, 180), ui.T),
                       tab_width=960, labels=True,
                       rects={"TabBar": ((480, -20), (960, 60), ui.TL, ui.TL)})
shell.templates([concept_bench])
manager = shell.manager(labConfigJson=json.dumps({"levels": 2, "mainTabs": [
    dict({"name": g}, **({"subTabs": [{"name": n} for n in subs]} if subs else {})) for g, subs in TABS.items()]}))
concept = shell.experiment(CONCEPT, concept_bench, [], [])
controller = labframe.controller(NS, manager, [concept], name="Main", SwitchButtons=R(shell.views),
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
