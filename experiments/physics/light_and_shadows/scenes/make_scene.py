#!/usr/bin/env python3
"""Writes LightAndShadows.json, the light-and-shadows lab on the scene library's tabbed lab.

"Transparency": a torch on its stand shines on a white screen; the student holds seven samples in
its beam one after the other (aluminium sheet, mirror, CD, polythene, wooden board, cloth, glass),
each sending the one before back to the rack, and sees on the screen how much light each lets
through. The glass brings up a slider that clouds it over; then the sorting quiz asks which
materials are transparent, translucent or opaque.

Every builder is the scene library's; this file holds only the lab's data.
"""
import json
import math

from scenes import apparatus, camera, kit, labels, labframe, lights, out_path, screens, ui, viewpoints, write_json
from scenes.animators import state
from scenes.core import O, R
from scenes.curves import colour, move, scale, show, turn
from scenes.presses import on, press

NS = "LightAndShadows."
BEAM_Y = 0.3          # the torch's beam, the sample holder's top and the screen's light patch
SHADE = [0.16, 0.16, 0.2]
LIGHT = [1, 0.96, 0.62, 1]

# ---- Transparency --------------------------------------------------------------------------------
# (object, event, label, colour, how much of the torch's light it stops, round)
SAMPLES = [("Alumimum", "Aluminium", "Aluminium", [0.78, 0.8, 0.84, 1], 1, False),
           ("Mirror", "Mirror", "Mirror", [0.82, 0.9, 0.97, 1], 1, False),
           ("Cd", "CD", "CD", [0.86, 0.86, 0.92, 1], 1, True),
           ("Plastic", "Plastic", "Polythene", [0.92, 0.96, 1, 0.55], 0.45, False),
           ("Wood", "Wood", "Wood", [0.6, 0.42, 0.25, 1], 1, False),
           ("Cloth", "Cloth", "Cloth", [0.78, 0.3, 0.3, 1], 0.6, False),
           ("Glass", "Glass", "Glass", [0.8, 0.95, 1, 0.2], 0.12, False)]
RACK_Z = 0.15
BOARD = (0.12, 0.16, 0.008)
CD = (0.14, 0.004, 0.14)
HOLDER_X = 0.05
UP = 0.45  # a sample is lifted over the others on its way
STEP = 1   # seconds a sample takes from the rack to the beam
# The torch on the right shines to the left, on the screen's lit face; a sample in the holder stands
# turned half to the student, so that both it and its shadow are seen.
TORCH_X = 0.62
SCREEN_X = -0.5
HELD_TURN = -55


def rest_of(i, round_):
    x = -0.45 + 0.15 * i
    return (x, 0.02 + (CD[0] if round_ else BOARD[1] / 2), RACK_Z)


def turns(round_):
    """(at rest, in the holder): a board stands facing the student; the CD's face is its axis."""
    return ((90, 0, 0), (90, HELD_TURN, 0)) if round_ else ((0, 0, 0), (0, HELD_TURN, 0))


def held_of(round_):
    return (HOLDER_X, BEAM_Y - 0.08 + (CD[0] if round_ else BOARD[1] / 2), 0.5)


def sample(name, event, colour, round_, i):
    """A sample standing in the rack; the bench's animator carries it to the holder and back."""
    p = kit.part(NS, name, [event], animator=False)
    return apparatus.look(p, "cylinder" if round_ else "cube", rest_of(i, round_), CD if round_ else BOARD, colour,
                          turns(round_)[0])


def shadow(name, stops, round_):
    """A sample's shadow on the screen's face, twice its size (the torch is as far again from the
    screen as from the holder) and narrowed by the sample's turn, hidden until the sample is in
    the beam."""
    x = SCREEN_X + 0.0125
    narrow = abs(math.cos(math.radians(HELD_TURN)))
    if round_:
        return apparatus.prop(name + "Shadow", "cylinder", (x, BEAM_Y, 0.5), (2 * CD[0], 0.002, 2 * CD[0] * narrow),
                              SHADE + [stops], (0, 0, 90), active=False)
    return apparatus.prop(name + "Shadow", "cube", (x, BEAM_Y, 0.5), (0.004, 2 * BOARD[1], 2 * BOARD[0] * narrow),
                          SHADE + [stops], active=False)


def sample_clips():
    """One state per sample's event on the bench's animator: the sample rises over the rack and
    goes to the holder, its shadow comes on the screen, and the one tried before goes back to its
    place; "Default" puts every sample back."""
    states = []
    for i, (name, event, _, _, _, round_) in enumerate(SAMPLES):
        rest, held = rest_of(i, round_), held_of(round_)
        at_rest, in_beam = turns(round_)
        curves = [move(name, (0, rest), (STEP / 2, (rest[0], UP, RACK_Z)), (STEP, held)),
                  turn(name, (0, at_rest), (STEP, in_beam)), show("Screen/%sShadow" % name, (0, False), (STEP, True))]
        if i:
            before, _, _, _, _, round_b = SAMPLES[i - 1]
            rest_b, held_b = rest_of(i - 1, round_b), held_of(round_b)
            rest_turn, held_turn = turns(round_b)
            curves += [move(before, (0, held_b), (STEP / 2, (rest_b[0], UP, RACK_Z)), (STEP, rest_b)),
                       turn(before, (0, held_turn), (STEP, rest_turn)), show("Screen/%sShadow" % before, (0, False))]
        # The beam goes on past the holder while it stands empty, and past a sample that lets light through.
        passes_before = i == 0 or SAMPLES[i - 1][4] < 1
        curves.append(show("Torch/BeamBeyond", (0, passes_before), (STEP / 2, True), (STEP, SAMPLES[i][4] < 1)))
        states.append(state(event, STEP, curves=curves))
    states.append(state("Default", STEP, curves=[show("Screen/%sShadow" % n, (0, False)) for n, *_ in SAMPLES] +
                        [show("Torch/BeamBeyond", (0, True))]))
    return kit.anim("TransparencyBench", states)


BEAM = [1, 0.95, 0.6, 0.22]


def torch_and_screen():
    """The torch lying on its stand, pointing along the bench at the screen; its beam reaches the
    sample holder and goes on to the screen where nothing in the holder stops it; the screen's light
    patch is what the beam throws on it."""
    x0 = TORCH_X
    body = [0.15, 0.2, 0.45, 1]
    torch = O("Torch", [], [
        apparatus.block("TorchStand", (x0, (BEAM_Y - 0.035) / 2, 0.5), (0.07, BEAM_Y - 0.035, 0.08),
                        [0.3, 0.32, 0.38, 1]),
        apparatus.rod("TorchBody", (x0 + 0.12, BEAM_Y, 0.5), (x0 - 0.08, BEAM_Y, 0.5), 0.035, body),
        apparatus.rod("TorchHead", (x0 - 0.08, BEAM_Y, 0.5), (x0 - 0.14, BEAM_Y, 0.5), 0.05, body),
        apparatus.rod("TorchLens", (x0 - 0.14, BEAM_Y, 0.5), (x0 - 0.145, BEAM_Y, 0.5), 0.045, LIGHT),
        apparatus.rod("TorchSwitch", (x0 + 0.04, BEAM_Y + 0.03, 0.5), (x0 + 0.04, BEAM_Y + 0.045, 0.5), 0.012,
                      [0.85, 0.2, 0.15, 1]),
        apparatus.rod("Beam", (x0 - 0.145, BEAM_Y, 0.5), (HOLDER_X + 0.03, BEAM_Y, 0.5), 0.04, BEAM),
        apparatus.rod("BeamBeyond", (HOLDER_X + 0.03, BEAM_Y, 0.5), (SCREEN_X + 0.011, BEAM_Y, 0.5), 0.04, BEAM)])
    holder = O("SampleHolder", [], [
        apparatus.block("HolderBase", (HOLDER_X, 0.01, 0.5), (0.08, 0.02, 0.08), [0.3, 0.32, 0.38, 1]),
        apparatus.rod("HolderPost", (HOLDER_X, 0.02, 0.5), (HOLDER_X, BEAM_Y - 0.08, 0.5), 0.01, apparatus.METAL)])
    patch = apparatus.prop("LightPatch", "cylinder", (SCREEN_X + 0.0115, BEAM_Y, 0.5), (0.4, 0.0015, 0.4), LIGHT,
                           (0, 0, 90))
    patch["components"][0]["material"]["colors"]["_EmissionColor"] = [0.55, 0.5, 0.3, 1]
    screen = O("Screen", [], [
        apparatus.block("ScreenFeet", (SCREEN_X, 0.04, 0.5), (0.14, 0.08, 0.34), [0.3, 0.32, 0.38, 1]),
        apparatus.block("ScreenBoard", (SCREEN_X, 0.08 + 0.23, 0.5), (0.02, 0.46, 0.56), [0.97, 0.97, 0.95, 1]),
        patch] + [shadow(n, stops, r) for n, _, _, _, stops, r in SAMPLES])
    rack = apparatus.block("SampleRack", (0, 0.01, RACK_Z), (1.12, 0.02, 0.06), [0.9, 0.86, 0.76, 1])
    return [torch, holder, screen, rack]


# The sorting quiz: six tiles (the answer written in, the right and the wrong mark, the material),
# the three categories, submit.
QUIZ_TILES = ["Aluminium Sheet", "Mirror", "CD", "Polythene", "Wooden Board", "Cloth"]
CATEGORIES = ["Transparent", "Translucent", "Opaque"]


def sorting_quiz():
    tiles = []
    for i, name in enumerate(QUIZ_TILES):
        t = O(name, [{"type": "Image", "color": [0.93, 0.95, 1, 1]}, {"type": "Button", "onClick": []}], [
            ui.text_at(name + "Answer", "", ((-20, 0), (210, 50), ui.RIGHT, ui.RIGHT), color=ui.BLUE),
            ui.text_at(name + "Right", "Right", ((-20, 0), (90, 40), ui.RIGHT, ui.RIGHT), size=20,
                       color=[0.1, 0.55, 0.2, 1]),
            ui.text_at(name + "Wrong", "Try again", ((-20, 0), (120, 40), ui.RIGHT, ui.RIGHT), size=20,
                       color=ui.RED),
            ui.text_at(name + "Name", name, ((20, 0), (220, 50), ui.L, ui.L), align="MiddleLeft")],
              ui=True)
        t["children"][1]["active"] = t["children"][2]["active"] = False
        tiles.append(ui.rect(t, (40, -110 - i * 72), (560, 62), ui.TL, ui.TL))
    cats = [ui.button_at(c, c, ((-40, -150 - i * 90), (300, 70), ui.TR, ui.TR), size=26)
            for i, c in enumerate(CATEGORIES)]
    submit = ui.button_at("SubmitQuiz", "Submit", ((-40, 30), (300, 64), ui.BR, ui.BR), size=26,
                          color=[0.1, 0.5, 0.25, 1])
    question = ui.text_at("QuizQuestion", "Pick a material, then how it lets the torch's light through.",
                          ui.top_strip(60, 20, 30), size=26)
    question["components"][0]["fontStyle"] = "Bold"
    panel = ui.rect(ui.paint(O("TransparencyQuiz", [], [question] + tiles + cats + [submit], active=False, ui=True),
                             ui.PANEL), (0, -30), (1000, 620))
    panel["components"].append({"type": NS + "Basic2dQuiz", "LHSButtons": [R(t, "Button") for t in tiles],
                                "RHSButtons": [R(c, "Button") for c in cats], "Submit": R(submit, "Button")})
    press(on(panel, NS + "Basic2dQuiz"), *[(t, "SelectLHS", t["name"]) for t in tiles],
          *[(c, "SelectRHS", c["name"]) for c in cats], (submit, "SubmitAnswers"))
    return screens.canvas("QuizCanvas", [panel], sorting=3)


samples = [sample(n, e, c, r, i) for i, (n, e, _, c, _, r) in enumerate(SAMPLES)]
# Each sample's name on the table in front of its place in the rack.
sample_labels = [labels.ink(n + "Label", l, (rest_of(i, False)[0], 0.004, RACK_Z - 0.075), size=0.0095, rot=(80, 0, 0))
                 for i, (n, _, l, _, _, _) in enumerate(SAMPLES)]
transparency_bench = O("TransparencyBench", [sample_clips()],
                       samples + torch_and_screen() + sample_labels + [sorting_quiz()], active=False)

# ---- Pinhole Camera ------------------------------------------------------------------------------
# A cardboard box, the scissors, a sheet of tracing paper and a green bottle, on a rig turned so that
# the box's back (where the picture forms) faces the student. The scissors make the hole, then cut
# the square; the paper covers it and the bottle's picture stands upside down on it; the box turned
# to the bottle brings up the sliders that move the box and the bottle: nearer, a larger picture.
CARD = [0.72, 0.55, 0.35, 1]
BOX = (0.3, 0.18, 0.18)
BOX_AT = (0, 0.09, 0)
BOX_TURN = 25     # the box starts turned away from the bottle
PINHOLE_STEP = 1.5


def pinhole_bench():
    hole = O("hole", [kit.anim("hole", [state("EnableHole", 0.5, curves=[show("HoleMark", (0, False), (0.5, True))])])],
             [apparatus.prop("HoleMark", "cube", (0, 0.1, 0), (0.01, 0.07, 0.07), [0.05, 0.05, 0.05, 1],
                             active=False)], pos=(-0.505, 0, 0))
    image = O("Image", [], [
        apparatus.prop("ImageBody", "cube", (0.6, 0.05, 0), (1, 0.17, 0.1), [0.25, 0.65, 0.35, 1]),
        apparatus.prop("ImageNeck", "cube", (0.6, -0.07, 0), (1, 0.07, 0.04), [0.25, 0.65, 0.35, 1]),
        apparatus.prop("ImageCap", "cube", (0.6, -0.115, 0), (1, 0.02, 0.045), [0.15, 0.2, 0.2, 1])])
    screen = apparatus.prop("PaperScreen", "cube", (0.507, 0, 0), (0.01, 0.8, 0.8), [0.97, 0.96, 0.9, 1], active=False)
    screen["children"] = [image]
    cut = O("Box_2", [], [apparatus.prop("BackPiece", "cube", (0.505, 0, 0), (0.01, 0.8, 0.8), [0.66, 0.5, 0.3, 1]),
                          screen,
                          apparatus.prop("Opening", "cube", (0.502, 0, 0), (0.01, 0.8, 0.8), [0.08, 0.06, 0.05, 1])])
    box = kit.part(NS, "Boxs", ["Boxs"], states=["Boxs", "MoveBox"], kids=[hole, cut],
                   extra=[{"type": NS + "SliderControlledAnimation", "animationClip": "MoveBox", "enabled": False}])
    apparatus.look(box, "cube", BOX_AT, BOX, CARD, (0, BOX_TURN, 0))
    near = (-0.1, BOX_AT[1], 0)
    kit.clips(box, Boxs=[turn("", (0, (0, BOX_TURN, 0)), (1, (0, 0, 0)))],
              MoveBox=[move("", (0, BOX_AT), (1, near), smooth=False), turn("", (0, (0, 0, 0)), (1, (0, 0, 0)))])

    rest = (0.3, 0.004, 0.34)
    scissors = kit.part(NS, "Scissor", ["Scissor", "Scissor_sq_cut"],
                        states=[state("Scissor", PINHOLE_STEP), state("Scissor_sq_cut", PINHOLE_STEP)], kids=[
        # On a pivot that undoes the first blade's stretch: turned inside the stretched blade
        # itself the second would be skewed nearly along the first, the scissors shut.
        apparatus.group("BladePivot", (0, 0, 0.6), [
            apparatus.prop("BladeB", "cube", (0, 0, 0), (0.12, 0.006, 0.018), apparatus.METAL, (0, 14, 0))],
            scale=(1 / 0.12, 1 / 0.006, 1 / 0.018)),
        apparatus.prop("HandleA", "cylinder", (0.62, 0, -0.5), (0.22, 0.8, 1.3), [0.8, 0.15, 0.12, 1]),
        apparatus.prop("HandleB", "cylinder", (0.62, 0, 1.4), (0.22, 0.8, 1.3), [0.8, 0.15, 0.12, 1])])
    apparatus.look(scissors, "cube", rest, (0.12, 0.006, 0.018), apparatus.METAL)
    front, back = (-0.2, 0.12, 0), (0.2, 0.12, 0)
    kit.clips(scissors, Scissor=[move("", (0, rest), (0.6, front), (0.9, (front[0] + 0.03, front[1], 0)),
                                      (PINHOLE_STEP, rest))],
              Scissor_sq_cut=[move("", (0, rest), (0.6, back), (0.9, (back[0], back[1] - 0.04, 0)),
                                   (PINHOLE_STEP, rest))])

    sheet_at, sheet = (0.32, 0.002, 0.22), (0.13, 0.003, 0.13)
    paper = kit.part(NS, "Paper", ["Paper"])
    apparatus.look(paper, "cube", sheet_at, sheet, [0.97, 0.96, 0.9, 1])
    # The sheet goes onto the square and becomes the box's paper screen, which then stands in for it.
    kit.clips(paper, Paper=[move("", (0, sheet_at), (0.6, (0.3, 0.2, 0)), (1, (BOX[0] / 2 + 0.002, BOX_AT[1], 0))),
                            turn("", (0, (0, 0, 0)), (1, (0, 0, 90))),
                            scale("", (0, sheet), (0.97, sheet), (1, (0.0001, 0.0001, 0.0001)))])

    bottle_at, bottle_near = (-0.62, 0, 0), (-0.45, 0, 0)
    green = [0.2, 0.6, 0.3, 0.9]
    bottle = O("Bottle", [kit.anim("Bottle", [state("MoveBottle", curves=[
        move("", (0, bottle_at), (1, bottle_near), smooth=False)])]),
        {"type": NS + "SliderControlledAnimation", "animationClip": "MoveBottle"}], [
        apparatus.prop("BottleBody", "cylinder", (0, 0.08, 0), (0.07, 0.08, 0.07), green),
        apparatus.prop("BottleShoulder", "sphere", (0, 0.16, 0), (0.07, 0.04, 0.07), green),
        apparatus.prop("BottleNeck", "cylinder", (0, 0.2, 0), (0.026, 0.04, 0.026), green),
        apparatus.prop("BottleCap", "cylinder", (0, 0.245, 0), (0.03, 0.008, 0.03), [0.15, 0.2, 0.2, 1])],
        pos=bottle_at)
    image["components"].append({"type": NS + "PinholeImage", "source": R(bottle), "hole": R(hole)})

    def slider_panel(name, slider_name, caption, x):
        sl = ui.slider(slider_name, 0, 1)
        panel = ui.panel(name, [
            ui.rect(ui.text(name + "Caption", caption), *ui.top_strip(36, 6)),
            ui.at(sl, (0, 30), (340, 26), ui.B),
            ui.at(ui.text(name + "Far", "Far", size=20), (10, 24), (60, 36), ui.BL),
            ui.at(ui.text(name + "Near", "Near", size=20), (-10, 24), (60, 36), ui.BR)],
            active=False, where=((x, 24), (500, 110), ui.B, ui.B))
        return panel, sl

    box_panel, box_slider = slider_panel("PanelBox", "SliderBox", "Move the box to the bottle", -260)
    bottle_panel, bottle_slider = slider_panel("PanelBottle", "SliderBottle", "Move the bottle to the box", 260)
    for o, sl in ((box, box_slider), (bottle, bottle_slider)):
        next(c for c in o["components"] if c["type"] == NS + "SliderControlledAnimation")["slider"] = R(sl, "Slider")
    canvas = screens.canvas("PinholeCanvas", [box_panel, bottle_panel], sorting=2)
    rig = O("PinholeRig", [], [scissors, paper, box, bottle], pos=(0.1, 0, 0.45), rot=(0, 40, 0))
    return O("PinholeBench", [], [rig, canvas], active=False)


pinhole_camera_bench = pinhole_bench()

# ---- the sun across the sky: "Clear Day" and "Cloudy" -------------------------------------------
# A pole in the school field under the sky; the time slider (whole hours 6 AM to 6 PM) scrubs the
# sun's path, and the sun's path turns the pole's shadow and stretches it: long in the morning and
# the evening, short at noon, on the side away from the sun.
HOURS = ["6 AM", "9 AM", "12 PM", "3 PM", "6 PM"]
SUN_PATH = [(-1.1, 0.1), (-0.6, 0.38), (0, 0.52), (0.6, 0.38), (1.1, 0.1)]  # (x, height) on the sky
SUN_Z = 1.55
ELEVATION = [12, 38, 66, 38, 12]  # the sun's height in the sky, in degrees, at each hour
POLE = (0, 0, 0.3)
POLE_HEIGHT = 0.22
LONGEST = 0.8  # the morning and evening shadows run off the field beyond this
DAY_COLOURS = [[1, 0.82, 0.64, 1], [0.6, 0.78, 1, 1], [0.45, 0.68, 1, 1], [0.6, 0.78, 1, 1], [1, 0.7, 0.5, 1]]
CLOUDY_COLOURS = [[0.7, 0.68, 0.66, 1], [0.72, 0.75, 0.8, 1], [0.76, 0.8, 0.85, 1], [0.72, 0.75, 0.8, 1],
                  [0.66, 0.6, 0.58, 1]]


def shadow_keys():
    """The shadow's turn about the pole's foot and its length at each hour: it points away from the
    sun and is as long as the pole over the tangent of the sun's height."""
    turns, lengths = [], []
    for (x, _), elevation in zip(SUN_PATH, ELEVATION):
        dx, dz = -x, -(SUN_Z - POLE[2])
        turns.append(math.degrees(math.atan2(-dz, dx)))
        lengths.append(min(LONGEST, POLE_HEIGHT / math.tan(math.radians(elevation))))
    return turns, lengths


def sun_light_rotation(x, elevation):
    """The sun's light travels from where the sun stands towards the pole."""
    return (elevation, math.degrees(math.atan2(-x, -(SUN_Z - POLE[2]))), 0)


def time_slider(caption, steps=HOURS, extra=()):
    """The time of day at the bottom of the screen: whole hours from 6 AM (1) to 6 PM (5) (or the
    night's lamps), with `extra` pieces of the bench's screen above it."""
    slider = ui.slider("TimeSlider", 1, 5, 1, whole=True)
    marks = [ui.at(ui.text("Hour%d" % i, h, size=22), (-300 + 150 * i, 8), (130, 34), ui.B)
             for i, h in enumerate(steps)]
    panel = ui.panel("TimePanel", [
        ui.rect(ui.text("TimeCaption", caption), *ui.top_strip(36, 6)),
        ui.at(slider, (0, 48), (600, 28), ui.B)] + marks, where=((0, 24), (720, 130), ui.B, ui.B))
    return screens.canvas("TimeCanvas", [panel] + list(extra), sorting=2), slider


def field(grass, sky):
    """The school field under its sky backdrop: (ground, sky)."""
    return (apparatus.prop("Ground", "cube", (0, -0.01, 0.4), (6, 0.02, 4), grass),
            apparatus.prop("SkyBackdrop", "cube", (0, 1.2, SUN_Z + 0.1), (8, 3, 0.05), sky))


def pole():
    """The pole whose shadows the field shows."""
    return O("Pole", [], [apparatus.rod("PoleRod", POLE, (POLE[0], POLE_HEIGHT, POLE[2]), 0.012, [0.5, 0.35, 0.2, 1]),
                          apparatus.prop("PoleCap", "sphere", (POLE[0], POLE_HEIGHT, POLE[2]), (0.03, 0.03, 0.03),
                                         [0.8, 0.2, 0.15, 1])])


def no_cast(o):
    """Only the drawn shadow falls on the field: the window casts none of its own."""
    for c in o["components"]:
        if c["type"] == "MeshRenderer":
            c["castShadows"] = False
    for k in o.get("children", []):
        no_cast(k)
    return o


def day_bench(name, colours, shadow_alpha, clouds=False):
    turns, lengths = shadow_keys()
    canvas, slider = time_slider("Time of day: drag the slider from morning to evening")
    sun = apparatus.prop("Sun", "sphere", (SUN_PATH[0][0], SUN_PATH[0][1], SUN_Z), (0.12, 0.12, 0.12),
                         [1, 0.9, 0.35, 1])
    sun["components"][0]["material"]["colors"]["_EmissionColor"] = [1, 0.85, 0.3, 1]
    light = camera.sun(None, sun_light_rotation(SUN_PATH[0][0], ELEVATION[0]), colours[0], 0.8, "Directional")
    pivot = O("ShadowPivot", [], [apparatus.prop("PoleShadow", "cube", (lengths[0] / 2, 0.002, 0),
                                                 (lengths[0], 0.003, 0.026), [0.08, 0.1, 0.08, shadow_alpha])],
              pos=(POLE[0], 0, POLE[2]), rot=(0, turns[0], 0))
    t = range(len(HOURS))
    path = state("SunPath", len(HOURS) - 1, curves=[
        move("Sun", *[(i, (SUN_PATH[i][0], SUN_PATH[i][1], SUN_Z)) for i in t], smooth=False),
        turn("Directional", *[(i, sun_light_rotation(SUN_PATH[i][0], ELEVATION[i])) for i in t], smooth=False),
        turn("ShadowPivot", *[(i, (0, turns[i], 0)) for i in t], smooth=False),
        move("ShadowPivot/PoleShadow", *[(i, (lengths[i] / 2, 0.002, 0)) for i in t], smooth=False),
        scale("ShadowPivot/PoleShadow", *[(i, (lengths[i], 0.003, 0.026)) for i in t], smooth=False)])
    ground, sky = field([0.42, 0.62, 0.32, 1], colours[0])
    # Trees along the far edge of the field.
    trees = []
    for i, x in enumerate([-1.5, -0.95, -0.55, 0.5, 0.9, 1.45]):
        h = 0.16 + 0.04 * (i % 3)
        trees += [apparatus.rod("Trunk%d" % i, (x, 0, 1.3), (x, h, 1.3), 0.015, [0.45, 0.3, 0.18, 1]),
                  apparatus.prop("Crown%d" % i, "sphere", (x, h + 0.06, 1.3), (0.16, 0.18, 0.16), [0.2, 0.45, 0.2, 1])]
    kids = [sun, light, pivot, pole(), O("Trees", [], trees)]
    if clouds:
        kids += [apparatus.prop("Cloud%d" % i, "sphere", (x, y, SUN_Z - 0.05), (0.45, 0.14, 0.05), [0.9, 0.9, 0.92, 1])
                 for i, (x, y) in enumerate([(-0.8, 0.3), (-0.1, 0.5), (0.7, 0.36), (0.25, 0.2)])]
    sim = O("Sim", [kit.anim("SunPath", [path], idle=False),
                    {"type": NS + "SliderControlledSim", "slider": R(slider, "Slider"), "animationClip": "SunPath",
                     "skyMaterialSlot": 0, "endsTourTurn": True,
                     "ShadowPlane": R(ground, "MeshRenderer"), "Sky": R(sky, "MeshRenderer"),
                     "Directional": R(light, "Light"),
                     "SkyDay": {"colors": {"_Color": colours[2]}}, "SkyEvening": {"colors": {"_Color": colours[4]}},
                     "SixAMColor": colours[0], "NineAMColor": colours[1], "TwelvePMColor": colours[2],
                     "ThreePMColor": colours[3], "SixPMColor": colours[4], "LightIntensityDelta": 0.2,
                     "ShadowOpacity": [0, 0, 0, shadow_alpha]}], kids)
    # The light of the open sky, straight down on the field whatever the hour: from the student's side
    # it fell on the sky too, whose colour is also its glow, and washed every hour's sky out to white.
    daylight = camera.sun(None, (90, 0, 0), [1, 1, 1, 1], 0.6, "Daylight")
    return O(name.replace(" ", "") + "Bench", [], [ground, sky, no_cast(sim), daylight, canvas], active=False)


# Night: four lamp posts round the pole; the slider switches them on one by one (each lit lamp gives
# the pole a shadow of its own, away from the lamp), and at its last step every lamp is off.
LAMP_HEIGHT = 0.42
LAMPS = [(-0.6, 0.05), (0.6, 0.05), (-0.45, 0.75), (0.45, 0.75)]


def lamp_post(i, x, z):
    dx, dz = POLE[0] - x, POLE[2] - z
    d = math.hypot(dx, dz)
    length = min(LONGEST, POLE_HEIGHT * d / (LAMP_HEIGHT - POLE_HEIGHT))
    bulb = apparatus.prop("Bulb", "sphere", (0, LAMP_HEIGHT, 0), (0.06, 0.06, 0.06), [1, 0.95, 0.7, 1])
    bulb["components"][0]["material"]["colors"]["_EmissionColor"] = [1, 0.9, 0.5, 1]
    pivot = O("LampShadowPivot", [], [apparatus.prop("LampShadow", "cube", (length / 2, 0.002, 0),
                                                     (length, 0.003, 0.026), [0.02, 0.03, 0.02, 0.8])],
              pos=(dx, 0, dz), rot=(0, math.degrees(math.atan2(-dz, dx)), 0))
    lamp = O("Lamp", [], [O("LampLight", [lights.point(1.6, 1.4, [1, 0.9, 0.65, 1])], pos=(0, LAMP_HEIGHT - 0.04, 0)),
                          bulb, pivot], active=False)
    return O("Pole%d" % (i + 1), [], [
        lamp,
        apparatus.rod("Post", (0, 0, 0), (0, LAMP_HEIGHT - 0.03, 0), 0.01, [0.25, 0.27, 0.3, 1]),
        apparatus.prop("LampHead", "sphere", (0, LAMP_HEIGHT, 0), (0.05, 0.05, 0.05), [0.6, 0.6, 0.55, 1])],
        pos=(x, 0, z))


def night_bench():
    note = ui.at(O("NightNote", [], [
        O("NightNoteSpacer", ui=True),
        ui.note("NightNoteDark", "Every lamp is off: it is dark.", ((0, 40), (520, 40), ui.B, ui.B),
                24),
        ui.note("NightNoteNoShadow", "No light, so no shadows.", ((0, 0), (520, 40), ui.B, ui.B),
                24)], ui=True), (0, 170), (520, 80), ui.B)
    canvas, slider = time_slider("Night: drag the slider to switch the lamps on one by one",
                                 ["1 lamp", "2 lamps", "3 lamps", "4 lamps", "Lamps off"], [note])
    posts = [lamp_post(i, x, z) for i, (x, z) in enumerate(LAMPS)]
    moon = apparatus.prop("Moon", "sphere", (-0.9, 0.5, SUN_Z), (0.1, 0.1, 0.1), [0.95, 0.95, 0.85, 1])
    moon["components"][0]["material"]["colors"]["_EmissionColor"] = [0.6, 0.6, 0.55, 1]
    # The moon's faint light stays when every lamp is off: a field with no light at all would be lit
    # and shaded by the window's own light, brighter than with the lamps on.
    moon["children"] = [O("Moonlight", [lights.point(0.3, 6, [0.75, 0.8, 1, 1])])]
    ground, sky = field([0.14, 0.24, 0.12, 1], [0.05, 0.07, 0.2, 1])
    sim = O("Sim", [{"type": NS + "SliderControlledSim", "slider": R(slider, "Slider"), "endsTourTurn": True,
                     "ShadowPlane": R(ground, "MeshRenderer"), "Sky": R(sky, "MeshRenderer"), "Panel": R(note),
                     **{"Pole%d" % (i + 1): R(p) for i, p in enumerate(posts)},
                     "ShadowOpacity": [0, 0, 0, 0.8]}], posts + [pole(), moon])
    return O("NightBench", [], [ground, sky, no_cast(sim), canvas], active=False)


night_bench = night_bench()
clear_day_bench = day_bench("Clear Day", DAY_COLOURS, 0.75)
cloudy_bench = day_bench("Cloudy", CLOUDY_COLOURS, 0.25, clouds=True)

# ---- Eclipses: the sun, the earth and the moon in space -----------------------------------------
# The slider takes the moon along its path. "Solar Eclipse": the moon passes between the sun and the
# earth, and its shadow falls on the earth. "Lunar Eclipse": the moon passes behind the earth, into
# the earth's shadow, and turns dark red.
SUN_AT, EARTH_AT, EARTH_R = (-0.85, 0.32, 0.8), (0.25, 0.35, 0.6), 0.13


def body(name, at, r, colour, glow=None, label=None, kids=()):
    o = apparatus.prop(name, "sphere", at, (2 * r, 2 * r, 2 * r), colour)
    if glow:
        o["components"][0]["material"]["colors"]["_EmissionColor"] = glow
    o["children"] = list(kids) + ([labels.text3d(name + "Label", label, (0, 0.5 + 0.06 / r, 0), size=0.006 / r,
                                                 color=[1, 1, 1, 1], font=48)] if label else [])
    return o


def eclipse_bench(name, solar):
    canvas_name = name.replace(" ", "") + "Canvas"
    slider = ui.slider("MoonSlider", 0, 1)
    said = ("The moon is between the sun and the earth: its shadow falls on the earth." if solar else
            "The earth is between the sun and the moon: the moon is in the earth's shadow.")
    note = ui.note("EclipseNote", said, ((0, 190), (900, 50), ui.B, ui.B), 24)
    in_line = "sun, moon and earth in line" if solar else "sun, earth and moon in line"
    panel = ui.panel("MoonPanel", [
        ui.rect(ui.text("MoonCaption", "Drag the slider to move the moon along its path"), *ui.top_strip(36, 6)),
        ui.at(slider, (0, 58), (600, 26), ui.B),
        # The slider's middle mark's words, clear of the panel's foot (at 8 they stood on it).
        ui.at(ui.text("InLine", in_line, size=20), (0, 18), (320, 30), ui.B)], where=((0, 24), (720, 150), ui.B, ui.B))
    canvas = screens.canvas(canvas_name, [note, panel], sorting=2)
    grey = [0.75, 0.75, 0.72, 1]
    if solar:
        path = [(0, (-0.35, 0.52, 0.45)), (0.5, (-0.3, 0.35, 0.6)), (1, (-0.35, 0.18, 0.75))]
        # On the side of the earth the sun lights, turned a little to the student.
        shade = apparatus.prop("MoonShadow", "sphere", (-0.4, 0, -0.26), (0, 0, 0), [0.03, 0.03, 0.05, 1])
        earth = body("Earth", EARTH_AT, EARTH_R, [0.2, 0.42, 0.85, 1], label="Earth", kids=[shade])
        darkening = scale("Bodies/Earth/MoonShadow", (0, (0, 0, 0)), (0.38, (0, 0, 0)), (0.5, (0.25, 0.25, 0.25)),
                          (0.62, (0, 0, 0)), (1, (0, 0, 0)), smooth=False)
    else:
        path = [(0, (0.62, 0.5, 0.45)), (0.5, (0.62, 0.35, 0.6)), (1, (0.62, 0.2, 0.75))]
        earth = body("Earth", EARTH_AT, EARTH_R, [0.2, 0.42, 0.85, 1], label="Earth")
        red = (0.45, 0.12, 0.08, 1)
        darkening = colour("Bodies/Moon", (0, tuple(grey)), (0.38, tuple(grey)), (0.5, red), (0.62, tuple(grey)),
                           (1, tuple(grey)))
    moon = body("Moon", path[0][1], 0.035, grey, label="Moon")
    curves = [move("Bodies/Moon", *path, smooth=False), darkening,
              show("%s/EclipseNote" % canvas_name, (0, False), (0.42, True), (0.58, False))]
    # The earth's shadow behind it, away from the sun.
    umbra = apparatus.rod("EarthShadow", (EARTH_AT[0] + EARTH_R, EARTH_AT[1], EARTH_AT[2]),
                          (EARTH_AT[0] + 0.55, EARTH_AT[1], EARTH_AT[2]), EARTH_R * 0.85, [0.02, 0.02, 0.04, 0.45])
    sun = body("Sun", SUN_AT, 0.25, [1, 0.85, 0.3, 1], glow=[1, 0.8, 0.25, 1], label="Sun")
    # The sun's face towards the student shines as the sun does (the sunlight lights the others).
    sun_glow = O("SunGlow", [lights.point(2.5, 0.6, [1, 0.9, 0.5, 1])],
                 pos=(SUN_AT[0] + 0.05, SUN_AT[1] + 0.05, SUN_AT[2] - 0.4))
    stars = [apparatus.prop("Star%d" % i, "sphere", (x, y, 1.55), (0.012, 0.012, 0.012), [1, 1, 1, 1])
             for i, (x, y) in enumerate([(-1.4, 0.9), (-0.5, 1.0), (0.3, 0.95), (1.1, 0.85), (1.5, 0.5), (0.8, 0.2),
                                         (-0.2, 0.8), (1.3, 1.1)])]
    space = apparatus.prop("Space", "cube", (0, 0.2, 1.65), (8, 6, 0.05), [0.01, 0.01, 0.04, 1])
    sunlight = camera.sun(None, (0, 90, 0), [1, 0.97, 0.9, 1], 1.1, "Sunlight")
    return O(name.replace(" ", "") + "Bench", [
        kit.anim(name, [state("MoonPath", curves=curves)], idle=False),
        {"type": NS + "SliderControlledAnimation", "slider": R(slider, "Slider"), "animationClip": "MoonPath",
         "endsTourTurn": True}],
        [space, no_cast(O("Bodies", [], [sun, earth, moon, umbra] + stars)), sunlight, sun_glow, canvas],
        active=False)


solar_bench = eclipse_bench("Solar Eclipse", True)
lunar_bench = eclipse_bench("Lunar Eclipse", False)

# ---- the heat-transfer quiz, copied afresh each time its tab is opened ---------------------------
# Below the tab bar, which stays at hand while the quiz is open.
heat_quiz = ui.rect(kit.pictured_heat_quiz(NS, "LightAndShadows"), (0, -50), (0, -100), (0, 0), ui.C, (1, 1))
quiz_bench = O("QuizBench", [], [ui.canvas("HeatQuizCanvas", [heat_quiz], sorting=3)], active=False)

# ---- the screen ----------------------------------------------------------------------------------
glass_slider = ui.slider("GlassSlider", 0.15, 1, 0.15)
glass_panel = ui.panel("CustomizedGlassUI", [
    ui.rect(ui.text("GlassCaption", "Cloud the glass over:"), *ui.top_strip(40, 6)),
    ui.at(glass_slider, (0, 26), (360, 26), ui.B),
    ui.paint(kit.prompt("GlassHint", "Slide to cloud the glass, then press OK"), ui.YELLOW),
    ui.at(ui.text("ClearText", "Clear", size=20), (10, 20), (90, 36), ui.BL),
    ui.at(ui.text("CloudyText", "Cloudy", size=20), (-10, 20), (90, 36), ui.BR)],
    active=False, where=((0, 30), (560, 110), ui.B, ui.B))
# The hint stands beside the panel, clear of the samples' names.
ui.lay(glass_panel, kit.prompt_rects("GlassHint", size=(460, 130), where=((14, 0), ui.RIGHT, ui.L)))

# Outside the tour the step's words name the part it awaits, low in the middle, under the bench.
step_hint = ui.notice("StepHint", "", ((0, 40), (640, 64), ui.B, ui.B), size=24, color=ui.YELLOW, active=False)
shell = labframe.Shell(NS, "Find out which materials let light through, and how shadows form.",
                       ((24, 100), (240, 210), ui.BL), extra=[glass_panel, step_hint])
shell.templates([transparency_bench, pinhole_camera_bench, clear_day_bench, cloudy_bench, night_bench, solar_bench,
                 lunar_bench, quiz_bench])
# Five tabs stand left of the pause button.
ui.lay(shell.templates_, {"TabPrefab": ((0, 0), (230, 56), ui.C, ui.C)})
tree = {"levels": 2, "mainTabs": [{"name": "Transparency", "subTabs": []}, {"name": "Pinhole Camera", "subTabs": []},
                                  {"name": "Shadow", "subTabs": [{"name": "Clear Day"}, {"name": "Cloudy"},
                                                             {"name": "Night"}]},
                                  {"name": "Eclipses",
                                   "subTabs": [{"name": "Solar Eclipse"}, {"name": "Lunar Eclipse"}]},
                                  {"name": "Quiz", "subTabs": []}]}
manager = shell.manager(labConfigJson=json.dumps(tree))

STEPS = ["Click the %s to hold it in the torch's beam." % l.lower() for _, _, l, _, _, _ in SAMPLES]
transparency = shell.experiment("Transparency", transparency_bench, range(len(SAMPLES)), STEPS,
                                stepHint=R(step_hint))
pinhole = shell.experiment("Pinhole Camera", pinhole_camera_bench, [0, 0, 1, 2], [
    "Click the scissors to make a small hole in the front of the box.",
    "Click the scissors again to cut a square from the back of the box.",
    "Click the tracing paper to cover the square.", "Click the box to point its hole at the bottle."],
    stepHint=R(step_hint))
others = [shell.experiment(name, bench, [], []) for name, bench in (
    ("Clear Day", clear_day_bench), ("Cloudy", cloudy_bench), ("Night", night_bench), ("Solar Eclipse", solar_bench),
    ("Lunar Eclipse", lunar_bench), ("Quiz", quiz_bench))]
room = O("SimulationLab", [], [apparatus.table(top=0, size=(2.4, 0.2, 1.4)),
                               apparatus.prop("Wall", "cube", (0, 1.2, 1.6), (4, 2.6, 0.1), [0.86, 0.88, 0.84, 1])])
controller = labframe.controller(NS, manager, [transparency, pinhole, *others], Simulationlab=R(room))

views = viewpoints.around(((0, 0.75, -0.85), 22), ((1.3, 0.7, 0.45), 20), ((0, 1.9, 0.45), 88))
scene = shell.scene(controller, (0, 0.25, 0.45), views, room=[room])
# The laboratory's light is the room's: out in the field only the sun, the lamps and the moon light it.
lab_light = next(o for o in scene["objects"] if o["name"] == "Directional Light")
scene["objects"].remove(lab_light)
room["children"].append(lab_light)
write_json(out_path(__file__, "LightAndShadows.json"), scene)
