#!/usr/bin/env python3
"""Writes Static_Kinetic_Friction.json, the static and kinetic friction lab: two experiments on one
table, each its own tab.

"Concept": a wooden block M1 on a slab (granite, a water film or grease) tied by a string over a
pulley at the table's edge to a hanging block m2; the student sets M1, applies the load and raises
m2 until the block slides, while the graph of friction against the applied force climbs, drops and
runs on at the kinetic level; a quiz asks for both coefficients. "Playground": a block on a floor of
cement, granite, water or grease, pulled by a rope or pushed by a hand at an angle, with the normal
reaction and the friction read out and the free-body arrows drawn.

Every builder is the scene library's; this file holds only the lab's data.
"""
import functools
import json

from scenes import apparatus, kit, labels, labframe, meshes, out_path, screens, ui, write_json
from scenes.core import O, R, bind_each
from scenes.presses import on, press

NS = "Static_Kinetic_Friction."
WOOD, DARK, METAL = apparatus.WOOD, apparatus.DARK, apparatus.METAL
GRANITE = [0.45, 0.46, 0.5, 1]
CEMENT = [0.7, 0.7, 0.68, 1]
STRING = [0.95, 0.93, 0.85, 1]
RED, GREEN, BLUE = [0.85, 0.2, 0.15, 1], [0.15, 0.6, 0.25, 1], [0.2, 0.4, 0.85, 1]
arrow = apparatus.arrow
readout = functools.partial(ui.text, align="MiddleLeft")  # a caption or reading, from its left unless told


def screen_card(name, caption, button="OK", size=24):
    """A tour card: its text (child 0), an arrow (child 1) and its actions (child 2) whose child 0
    is the button that does the step for the student."""
    words = ui.text(name + "Text", caption, size=size)
    words["components"].append({"type": NS + "InstructionZoom"})
    return O(name, [], [words, ui.paint(O(name + "Arrow", ui=True), ui.ORANGE),
                        O(name + "Actions", [], [ui.button(name + "Do", button, size=22)], ui=True)],
             active=False, ui=True)


def card_rects(name, where):
    pos, size, anchor = where
    return {name: (pos, size, anchor, anchor), name + "/" + name + "Text": ui.top_strip(size[1] - 62, 6),
            name + "/" + name + "Arrow": ((-14, 0), (20, 20), ui.L, ui.C),
            name + "/" + name + "Actions": ui.bottom_strip(50, 6),
            name + "/" + name + "Actions/" + name + "Do": ((-4, 0), (140, 44), ui.BR, ui.BR)}


def card_holder(name, said):
    """The tour's cards, by the bench's controls, yellow, one at a time: high, over the wall, clear of
    the bench's label over the slab and of the hand that pulls the playground's rope."""
    cards = [ui.paint(screen_card("%s%d" % (name.replace("Cards", "Card"), i), t), ui.YELLOW)
             for i, t in enumerate(said)]
    holder = ui.fill(O(name, [], cards, ui=True))
    rects = {k: v for c in cards for k, v in card_rects(c["name"], ((-650, -150), (460, 150), ui.TR)).items()}
    return ui.lay(holder, rects), cards


def slider_row(name, caption, lo, hi, value, whole, helper, **fields):
    """A caption, the slider (a readout helper on it) and its readout, in one box."""
    s = ui.slider(name, lo, hi, value, whole=whole)
    value_text = readout(name + "Value", "", size=24, align="MiddleRight")
    s["components"].append(dict({"type": NS + helper, "textMesh": R(value_text, "Text")}, **fields))
    box = O(name + "Row", [], [readout(name + "Caption", caption), value_text, s], ui=True)
    ui.lay(box, {name + "Caption": ((8, -4), (-130, 34), ui.TL, ui.TL, (1, 1)),
                 name + "Value": ((-8, -4), (130, 34), ui.TR, ui.TR),
                 name: ((0, 10), (-24, 26), ui.BL, ui.B, ui.BR)})
    return box, s


def field(name):
    # The field wears the face of the lab's dropdowns: a white one vanishes on the white card.
    f = ui.at(O(name, [{"type": "Image", "color": ui.LIGHT_FACE}, {"type": "InputField", "characterValidation": "Decimal"}],
                [ui.fill(ui.text(name + "Text", size=28), 8)], ui=True), (150, 0), (200, 56), ui.L)
    f["components"][1]["textComponent"] = R(f["children"][0], "Text")
    return f


# ---- the concept bench -------------------------------------------------------------------------
SLAB_TOP = 0.03
big = apparatus.prop("WoodblockBig", "cube", (0.0, SLAB_TOP + 0.075, 0), (0.26, 0.15, 0.2), WOOD)
small = apparatus.prop("WoodblockSmall", "cube", (1.295, -0.3, 0), (0.1, 0.1, 0.1), [0.62, 0.42, 0.24, 1])
# The free-body arrows: on the block the friction (back) and the string's pull (on), on the hanging
# block the string's pull (up) and its weight (down); [0] the block's weight.
block_arrows = [arrow("BlockWeight", 0.25, BLUE, (0, 0, -90), (0, -0.2, 0)),
                arrow("BlockFriction", 0.3, RED, (0, 0, 180), (-0.5, -0.35, 0)),
                arrow("BlockTension", 0.3, GREEN, (0, 0, 0), (0.5, 0.1, 0))]
hang_arrows = [arrow("HangTension", 0.25, GREEN, (0, 0, 90), (0, 0.55, 0)),
               arrow("HangWeight", 0.25, BLUE, (0, 0, -90), (0, -0.55, 0))]
# The arrows ride with their blocks (a block's children), each as long as drawn whatever its size.
for a in block_arrows:
    # Each undoes the block's stretch along the block's axes its own lie on after its turn (a
    # quarter turn about z puts its x on the block's y), or a turned arrow would be drawn skewed.
    quarter = round(a["transform"]["rotation"][2] / 90) % 2
    a["transform"]["scale"] = [1 / 0.15, 1 / 0.26, 1 / 0.2] if quarter else [1 / 0.26, 1 / 0.15, 1 / 0.2]
big["children"].extend(block_arrows)
for a in hang_arrows:
    a["transform"]["scale"] = [10, 10, 10]
small["children"].extend(hang_arrows)
# The pull on the block: from its front face along the string, as long as the pull is strong.
pull = arrow("PullArrow", 1.0, [0.95, 0.55, 0.1, 1], pos=(-0.12, SLAB_TOP + 0.19, 0), active=True, thick=0.012)
pulley = apparatus.group("Pulley", (1.25, 0.06, 0), [
    apparatus.prop("PulleyWheel", "cylinder", (0, 0, 0), (0.09, 0.012, 0.09), METAL, (90, 0, 0)),
    apparatus.prop("PulleyAxle", "cylinder", (0, 0, 0), (0.015, 0.03, 0.015), DARK, (90, 0, 0)),
    apparatus.prop("PulleyBracket", "cube", (-0.06, -0.04, 0), (0.14, 0.02, 0.05), DARK),
    apparatus.prop("PulleyClamp", "cube", (-0.115, -0.08, 0), (0.03, 0.1, 0.05), DARK)])
rope_across = apparatus.prop("RopeAcross", "cylinder", (0.625, 0.105, 0), (0.006, 0.625, 0.006), STRING, (0, 0, 90))
rope_down = apparatus.prop("RopeDown", "cylinder", (1.295, -0.1, 0), (0.006, 0.16, 0.006), STRING)
slab = apparatus.prop("Slab", "cube", (0.5, SLAB_TOP / 2, 0), (1.3, SLAB_TOP, 0.42), GRANITE)
water, grease = [apparatus.prop(n, "cube", (0.5, SLAB_TOP + 0.002, 0), (1.3, 0.004, 0.42), c, active=False)
                 for n, c in (("WaterFilm", [0.4, 0.65, 1, 0.55]), ("GreaseLayer", [0.95, 0.85, 0.35, 0.8]))]
labels = [labels.text3d(name, said, (0.45, 0.5, 0), 0.02, ui.INK, active=False) for name, said in (
    ("LoadLabel", "The load pulls the block: F = m2 g"),
    ("NotMovingLabel", "Not moving: static friction\nbalances the pull"), ("MovingLabel", "Sliding: kinetic friction acts"))]


# The concept bench's screen: its controls on the right, the graph and the free-body panel on
# the left, the quiz in the middle, the tour's cards by the controls.
granite, water_b, grease_b = (ui.button(n + "Button", n, size=22)
                              for n in ("Granite", "Water", "Grease"))
m1_row, m1 = slider_row("M1Slider", "Block mass M<sub>1</sub>", 1, 5, 3, True, "Slidervaluestotext")
apply_b = ui.button("ApplyLoadButton", "Apply load", size=22)
m2_row, m2 = slider_row("M2Slider", "Hanging mass m<sub>2</sub>", 0.2, 3.0, 0.2, False, "Slidervaluestotext")
m2["components"][0]["interactable"] = False
concept_free = ui.button("FreeBodyButton", "Show Free Body Diagram", size=22)
forces = readout("ForcesReadout", "", size=24, align="MiddleCenter")
concept_panel = ui.paint(O("ConceptPanel", [], [
    ui.text("SlabCaption", "Surface of the slab"), granite, water_b, grease_b, m1_row, apply_b, m2_row,
    concept_free, forces], ui=True), ui.PANEL)
ui.lay(concept_panel, {"SlabCaption": ui.top_strip(34, 8),
                       "GraniteButton": ((10, -48), (116, 50), ui.TL, ui.TL), "WaterButton": ((0, -48), (116, 50), ui.T, ui.T),
                       "GreaseButton": ((-10, -48), (116, 50), ui.TR, ui.TR),
                       "M1SliderRow": ui.top_strip(84, 112), "ApplyLoadButton": ((0, -206), (300, 52), ui.T, ui.T),
                       "M2SliderRow": ui.top_strip(84, 270), "FreeBodyButton": ((0, -366), (340, 52), ui.T, ui.T),
                       "ForcesReadout": ui.top_strip(44, 428)})
ui.at(concept_panel, (-230, -280), (400, 490), ui.TR)

# The graph: its container of 600 x 520 graph pixels drawn at 0.7.
container = ui.rect(O("graphContainer", ui=True), (150, 70), (600, 520), ui.BL, (0, 0))
container["transform"] = {"scale": [0.7, 0.7, 1]}
axis_x = ui.at(ui.paint(O("AxisX", ui=True), ui.INK), (150, 68), (440, 3), ui.BL)
axis_y = ui.at(ui.paint(O("AxisY", ui=True), ui.INK), (148, 70), (3, 380), ui.BL)
caption_y = ui.at(ui.text("AxisCaptionY", "f<sub>s</sub>", size=28), (20, -16), (110, 40), ui.TL)
caption_x = ui.at(ui.text("AxisCaptionX", "Applied force F = m<sub>2</sub>g"), (150, 20), (440, 40), ui.BL)
# Right of the f axis, whose top it would cross.
title = ui.at(ui.text("GraphTitle", "Friction against the applied force"), (70, -14), (440, 36), ui.T)
concept_graph = ui.paint(O("Window_Graph", [], [container, axis_x, axis_y, caption_y, caption_x, title], ui=True),
                         [1, 1, 1, 0.95])
ui.at(concept_graph, (24, -250), (620, 480), ui.TL)

# The free-body panel above the graph: the pull grows with m2.
fb_force = ui.at(ui.paint(O("FreeBodyForce", ui=True), GREEN), (380, 0), (140, 10), ui.L, (0, 0.5))
concept_fb = ui.paint(O("FreeBodyPanel", [], [
    ui.at(ui.paint(O("FreeBodyBlock", ui=True), WOOD), (300, 0), (80, 50), ui.L),
    ui.at(ui.paint(O("FreeBodyFriction", ui=True), RED), (180, 0), (120, 10), ui.L),
    fb_force,
    ui.at(ui.text("FreeBodyCaption", "f  \u2190  block  \u2192  F", size=22), (10, 0), (160, 40), ui.L)],
            active=False, ui=True), [1, 1, 1, 0.95])
ui.at(concept_fb, (24, -140), (620, 100), ui.TL)

# The coefficients' quiz.
mu_s, mu_k = field("MuStaticInput"), field("MuKineticInput")
submit, answer, close = [ui.button(n, c, size=22) for n, c in (
    ("SubmitButton", "Submit"), ("ShowAnswerButton", "Show answer"), ("CloseQuizButton", "Close"))]
concept_quiz = ui.paint(O("CoefficientQuiz", [{"type": NS + "quizecontroller",
                                              "inputFields": [R(mu_s, "InputField"), R(mu_k, "InputField")]}], [
    ui.text("QuizQuestion", "Find the coefficients of friction of this slab", size=26),
    ui.at(O("MuStaticRow", [], [ui.at(ui.text("MuStaticCaption", "\u03bc<sub>s</sub> =", size=28), (10, 0),
                                      (120, 56), ui.L), mu_s], ui=True), (0, -70), (560, 60), ui.T),
    ui.at(O("MuKineticRow", [], [ui.at(ui.text("MuKineticCaption", "\u03bc<sub>k</sub> =", size=28), (10, 0),
                                       (120, 56), ui.L), mu_k], ui=True), (0, -140), (560, 60), ui.T),
    submit, answer, close], active=False, ui=True), ui.WHITE)  # opaque: the sliding label stays up behind it
ui.lay(concept_quiz, {"QuizQuestion": ui.top_strip(44, 12), "SubmitButton": ((20, 20), (170, 52), ui.BL, ui.BL),
                      "ShowAnswerButton": ((0, 20), (190, 52), ui.B, ui.B),
                      "CloseQuizButton": ((-20, 20), (150, 52), ui.BR, ui.BR)})
ui.at(concept_quiz, (0, 60), (620, 300))

concept_cards, concept_card_list = card_holder("ConceptCards", [
    "Start on the granite slab: click Granite.",
    "Drag the block's mass M<sub>1</sub> up to 4 kg.",
    "Apply the load: the hanging block pulls the string.",
    "Drag the hanging mass m<sub>2</sub> up slowly and watch the graph.",
    "Not moving yet: static friction balances the pull.",
    "The pull beats the limiting friction: the block slides.",
    "Show the free-body diagram of both blocks."])
concept_canvas = screens.canvas("ConceptCanvas", [concept_graph, concept_fb, concept_panel, concept_quiz,
                                                  concept_cards], sorting=2)
concept_comp = {
    "type": NS + "ConceptController", "Twooption": True, "Bigslider": R(m1, "Slider"),
    "SmallSlider": R(m2, "Slider"), "button": R(apply_b, "Button"), "WoodblockBig": R(big),
    "WoodblockSmall": R(small), "slabs": [R(water), R(grease)], "Arrow": R(pull),
    "Allarrows": [R(a) for a in block_arrows + hang_arrows], "Granatebutton": R(granite, "Button"),
    "inputFields": [R(mu_s, "InputField"), R(mu_k, "InputField")], "Quize": R(concept_quiz),
    "F1s": [R(lab) for lab in labels], "Freebodydiagram": R(concept_fb), "FreebodydiagramForce": R(fb_force),
    "graph": R(concept_graph), "showanswer": R(answer, "Button"), "at": R(concept_free["children"][0], "Text"),
    "readout": R(forces, "Text"), "travelLength": 0.84, "dropLength": 0.5, "RopeAcross": R(rope_across),
    "RopeDown": R(rope_down)}
graph_comp = {"type": NS + "Window_Graph", "graphContainer": R(container, "RectTransform"),
              "slider": R(m2, "Slider"), "fs": R(caption_y, "Text")}
concept_graph["components"].append(graph_comp)
concept_tour = {"type": NS + "instructionControllerConcept", "instructions": [R(c) for c in concept_card_list],
                "Allbuttons": [R(b, "Button") for b in (apply_b, granite, water_b, grease_b, concept_free)],
                "allSliders": [R(m2, "Slider"), R(m1, "Slider")]}
# The table ends where the pulley's clamp grips it (x 1.15), so the string and the hanging block
# fall beside the table, not through its top; the table no deeper than the slab needs and the pulley
# on its bracket out from the end, so that from the front view the block hangs clear of the table's
# near corner (under it, it was out of sight the whole experiment).
concept = O("ConceptBench", [concept_comp, concept_tour], [
    *apparatus.table_on_legs("ConceptTable", (2.3, 0.12, 0.6)), slab, water, grease, big, small,
    pull, pulley, rope_across, rope_down, *labels, concept_canvas], active=False)
press(on(concept, NS + "ConceptController"), (granite, "Setslab", "granate"), (water_b, "Setslab", "water"),
      (grease_b, "Setslab", "grease"), (apply_b, "F1onactive"), (concept_free, "Arrowon_off"), (submit, "submit"),
      (answer, "Hint"), (close, "cross"))

# ---- the playground ------------------------------------------------------------------------------
# The block's poses are kept in the floor holder's own coordinates (the block rests at local
# (-3.119, 1.94, -15.073)); the holder puts that spot on the floor.
REST = (-0.45, 0.05 + 0.093, 0)
HOLDER = (REST[0] + 3.119, REST[1] - 1.94, REST[2] + 15.073)
BLOCK_LOCAL = (-3.119, 1.97, -15.073)
ANCHOR = [BLOCK_LOCAL[0], 1.94, BLOCK_LOCAL[2]]
block = O("Block", [{"type": "Rigidbody", "mass": 50, "constraints": 112},
                    {"type": "BoxCollider", "size": [0.08, 0.08, 0.08]}],
          [apparatus.prop("BlockMesh", "cube", (0, 0, 0), (0.08, 0.08, 0.08), WOOD)],
          pos=BLOCK_LOCAL, rot=(90, 0, -90), scale=(2.32372, 2.32372, 2.32372))


def follower(name, kids, rot=(0, 0, 0), active=True):
    """A pivot at the block's centre whose x follows the block's."""
    return apparatus.group(name, ANCHOR, kids, rot=rot, active=active,
                           comps=[{"type": NS + "Movetotransform", "transform1": R(block, "Transform"), "ff": True}])


def free_body(rows):
    """The free-body arrows that follow the block, hidden until shown: (name, colour, turn, place) each."""
    return [follower(name, [arrow(name + "Arrow", 0.25, colour, rot, pos, True)], active=False)
            for name, colour, rot, pos in rows]


hand_colour = [0.93, 0.75, 0.6, 1]
SLEEVE = [0.25, 0.35, 0.6, 1]
# The hands are hands: a fist round the rope's end, its fingers turned to the block; and an open palm
# flat on the block's face, fingers up, the arm level from the wrist (balls on sleeves read as none).
FIST = meshes.asset(meshes.hand(0.13, curl=1.0), "fist")
PALM = meshes.asset(meshes.hand(0.15, curl=0.1), "palm")
pull_hand = apparatus.group("PullHand", (0.62, 0, 0), [
    apparatus.prop("PullHandPalm", FIST, (0.035, 0, 0), (1, 1, 1), hand_colour, (0, 0, 90)),
    apparatus.prop("PullHandArm", "cylinder", (0.12, 0, 0), (0.045, 0.08, 0.045), SLEEVE, (0, 0, 90))])
rope = follower("Rope", [apparatus.prop("RopeLine", "cylinder", (0.35, 0, 0), (0.008, 0.28, 0.008), STRING, (0, 0, 90)),
                         pull_hand])
push_hand = follower("PushHand", [
    apparatus.prop("PushHandPalm", PALM, (0.106, -0.07, 0), (1, 1, 1), hand_colour, (0, 90, 0)),
    apparatus.prop("PushHandArm", "cylinder", (0.26, -0.06, 0), (0.05, 0.14, 0.05), SLEEVE, (0, 0, 90))],
    active=False)
pull_arrow3d = follower("PullForceArrow", [arrow("PullForceShaft", 0.3, [0.95, 0.55, 0.1, 1], pos=(0.1, 0.06, 0),
                                                 active=True)])
pull_free = free_body((("PullNormal", GREEN, (0, 0, 90), (0, 0.1, 0)), ("PullWeight", BLUE, (0, 0, -90), (0, -0.1, 0)),
                       ("PullFriction", RED, (0, 0, 180), (-0.1, 0, 0))))
push_free = [follower("PushForceArrow", [arrow("PushForceShaft", 0.3, [0.95, 0.55, 0.1, 1], (0, 0, 180), (0.4, 0.06, 0),
                                               True)], active=False)] + free_body((
    ("PushNormal", GREEN, (0, 0, 90), (0, 0.1, 0)), ("PushFriction", RED, (0, 0, 0), (0.1, 0, 0))))
floor_holder = apparatus.group("FloorHolder", HOLDER, [block, rope, push_hand, pull_arrow3d, *pull_free, *push_free])
floor_slab = apparatus.prop("Floor", "cube", (0, 0.025, 0), (2.2, 0.05, 0.7), CEMENT)
floor_slab["components"].append({"type": "BoxCollider"})
# The floor's four surfaces over it, cement shown first.
overlays = [apparatus.prop(name + "Overlay", "cube", (0, y, 0), (2.2, 0.002, 0.7), colour, active=name == "Cement")
            for name, y, colour in (("Cement", 0.051, CEMENT), ("Granite", 0.051, GRANITE),
                                    ("Water", 0.053, [0.4, 0.65, 1, 0.55]), ("Grease", 0.053, [0.95, 0.85, 0.35, 0.8]))]
stop = apparatus.prop("EndWall", "cube", (0.95, 0.2, 0), (0.1, 0.3, 0.7), [0.8, 0.8, 0.82, 1])
stop["components"].append({"type": "BoxCollider"})

play_buttons = [ui.button(n + "Button", n, size=22) for n in ("Cement", "Granite", "Water", "Grease")]
play_free = ui.button("PlayFreeBodyButton", "Show Free Body Diagram", size=22)
reset_b = ui.button("PlayResetButton", "Start again", size=22)
mass_row, mass_slider = slider_row("MassSlider", "Mass m", 50, 100, 50, True, "Slidervaluestotextone")
lock_a = ui.button("SetMassButton", "Set mass", size=22)
angle_row, angle_slider = slider_row("AngleSlider", "Angle \u03b8", 0, 90, 0, True, "Slidervaluestotextone",
                                     degree=True)
lock_b = ui.button("SetAngleButton", "Set angle", size=22)
force_row, force_slider = slider_row("ForceSlider", "Force F", -1250, 1250, 0, True,
                                     "Slidervaluestotextone_F")
play_panel = ui.paint(O("PlaygroundPanel", [], [
    ui.text("SurfaceCaption", "Surface of the floor"), *play_buttons, mass_row, lock_a, angle_row, lock_b,
    force_row, play_free, reset_b], ui=True), ui.PANEL)
rects = {"SurfaceCaption": ui.top_strip(34, 8)}
for i, b in enumerate(play_buttons):
    rects[b["name"]] = ((10 + (i % 2) * 190, -48 - (i // 2) * 58), (180, 50), ui.TL, ui.TL)
rects.update({"MassSliderRow": ui.top_strip(84, 166), "SetMassButton": ((0, -256), (200, 48), ui.T, ui.T),
              "AngleSliderRow": ui.top_strip(84, 310), "SetAngleButton": ((0, -400), (200, 48), ui.T, ui.T),
              "ForceSliderRow": ui.top_strip(84, 454), "PlayFreeBodyButton": ((0, -546), (340, 50), ui.T, ui.T),
              "PlayResetButton": ((0, -604), (220, 50), ui.T, ui.T)})
ui.lay(play_panel, rects)
ui.at(play_panel, (-230, -140), (400, 670), ui.TR)
texts = [readout(n, c) for n, c in (("ForceText", "Force : "), ("CosText", "Fcos(\u03b8) : "),
                                    ("SinText", "Fsin(\u03b8) : "), ("NormalText", "N : "), ("FrictionText", "f : "),
                                    ("ThetaText", "Theta(\u03b8) :"))]
play_reads = ui.paint(O("Readouts", [], texts, ui=True), ui.PANEL)
ui.lay(play_reads, {t["name"]: ui.top_strip(36, 8 + 40 * i) for i, t in enumerate(texts)})
ui.at(play_reads, (24, -250), (420, 260), ui.TL)
# The 2D free-body diagram: the block with the pull (up and on) or the push (down and back).
two_block = ui.at(ui.paint(O("TwoDBlock", ui=True), WOOD), (0, 0), (90, 60))
pull_pic = ui.at(ui.text("TwoDPull", "Pull by the rope", size=22, active=False), (0, 10), (260, 34), ui.B)
pull_force = ui.at(ui.paint(O("TwoDPullForce", ui=True, active=False), GREEN), (45, 0), (120, 8), ui.C, (0, 0.5))
push_pic = ui.at(ui.text("TwoDPushPicture", "Push by the hand", size=22, active=False), (0, 10), (260, 34), ui.B)
push_force = ui.at(ui.paint(O("TwoDPushForce", ui=True, active=False), RED), (45, 0), (120, 8), ui.C, (0, 0.5))
play_two = ui.paint(O("TwoDPanel", [], [two_block, pull_pic, pull_force, push_pic, push_force], active=False, ui=True),
                    [1, 1, 1, 0.95])
ui.at(play_two, (24, -530), (420, 220), ui.TL)
play_cards, play_card_list = card_holder("PlayCards", [
    "The playground: pull or push a block over four floors.", "Start on cement: click Cement.",
    "Drag the block's mass to 60 kg.", "Set the mass.", "Drag the angle to 25\u00b0.",
    "Set the angle.",
    "Drag the force past 500 N to pull the block.", "Show the free-body diagram."])
play_canvas = screens.canvas("PlaygroundCanvas", [play_reads, play_two, play_panel, play_cards], sorting=2)
all_buttons = play_buttons + [play_free, reset_b, lock_a, lock_b]
sliders = [mass_slider, angle_slider, force_slider]
t = {k: R(v, "Text") for k, v in zip(("TextForce", "TextCos", "Fsin", "Nu", "Fu", "theata"), texts)}
play_comp = dict({
    "type": NS + "PlaygroundController", "SlabsGO": [R(o) for o in overlays],
    "AllButtons": [R(b, "Button") for b in all_buttons], "Allslider": [R(s, "Slider") for s in sliders],
    "Block": R(block), "rb": R(block, "Rigidbody"), "Rope": R(rope), "RF": R(pull_hand), "LF": R(push_hand),
    "Righyaroow": R(pull_arrow3d), "PullFreeBody": [R(o) for o in pull_free],
    "PushFreebody": [R(o) for o in push_free], "TwoDpanel": R(play_two), "TwoDpull": R(pull_pic),
    "TwoDPush": R(push_pic), "pullForce": R(pull_force), "pushForce": R(push_force),
    "at": R(play_free["children"][0], "Text")}, **t)
play_tour = {"type": NS + "InstructionControllerPlayground", "instructions": [R(c) for c in play_card_list],
             "Allbuttons": [R(b, "Button") for b in all_buttons], "allSliders": [R(s, "Slider") for s in sliders]}
watcher = {"type": NS + "ForceController", "rb": R(block, "Rigidbody")}
playground = O("PlaygroundBench", [play_comp, watcher, play_tour], [
    *apparatus.table_on_legs("PlayTable", (2.8, 0.12, 1.0)), floor_slab, *overlays, stop,
    floor_holder, play_canvas], active=False)
bind_each([lock_a, lock_b], playground, NS + "InstructionControllerPlayground", ["tapA", "tapB"])

# ---- the frame: tabs, reset, tour, camera -------------------------------------------------------
# The sliding inference tray (kit.inference_panel's shape) whose heading and message show only
# while it is up.
tray_panel = kit.inference_panel(NS)
tray_panel["components"][0]["color"] = [1, 1, 1, 0]
head, msg = tray_panel["children"][0], tray_panel["children"][1]
tray = ui.paint(O("Tray", [], [ui.fill(msg, 10)], ui=True), ui.YELLOW)
tray_panel["children"][1] = tray
kit.shown_while_up(tray_panel, head, tray)
inference = ui.rect(tray_panel, (60, 16), (1000, 170), ui.B, ui.B)
shell = labframe.Shell(NS, "See static friction hold a block until the pull beats it, then kinetic friction as it "
                           "slides; pull and push a block over four floors.", ((120, -110), (560, 180), ui.T),
                       tab_width=640, after_objective=[inference], zoom_panel=True, rects=dict({
                           "InferencePanel/" + k.split("/", 1)[1]: v
                           for k, v in kit.INFERENCE_RECTS.items() if "Message" not in k},
                           **{"InferencePanel/Tray": ((0, 10), (-40, 110), ui.BL, ui.B, ui.BR)}))
shell.templates([concept, playground])
TREE = {"levels": 1, "mainTabs": [{"name": "Concept", "subTabs": []}, {"name": "Playground", "subTabs": []}]}
manager = shell.manager(labConfigJson=json.dumps(TREE))
controller = labframe.controller(NS, manager, [shell.experiment(name, bench, [], []) for name, bench in
                                               (("Concept", concept), ("Playground", playground))])
scene = shell.scene(controller, (0.5, 0, 0), {
    "Front": ((0.5, 1.3, -2.7), (25.7, 0, 0)), "Left": ((-2.2, 1.1, 0), (24, 90, 0)),
    "Right": ((3.2, 1.1, 0), (24, -90, 0)), "Top": ((0.5, 3.4, 0), (88, 0, 0))},
    room=[apparatus.prop("Floor3D", "cube", (0, -0.95, 0), (8, 0.1, 6), [0.78, 0.74, 0.68, 1]),
          apparatus.prop("BackWall", "cube", (0, 0.8, 1.6), (8, 3.6, 0.1), [0.86, 0.88, 0.84, 1])])
write_json(out_path(__file__, "Static_Kinetic_Friction.json"), scene)
