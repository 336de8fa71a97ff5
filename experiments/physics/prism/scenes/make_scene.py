#!/usr/bin/env python3
"""Writes Prism.json, the prism bench: a torch on its stand shining on a glass prism (30, 60 or 75
degrees) that stands on its own stand, a white screen behind it that catches the beam, a water tank
round the prism, the angle board, the measuring view with its protractor and the angle check, the
instruction cards, the two concept videos, and the guidance with its steps, laid out against
1920 x 1080. The beam runs in the plane z = 0, which the camera faces; the bench's units are its
own (the prism is 0.7 across). This file holds only the bench's data.
"""
import math

from scenes import apparatus, camera, drawn_picture, geometry, guidance, out_path, screens, ui, write_json
from scenes.rays import drag_protractor
from scenes import meshes as M
from scenes.core import O, R, bind, bind_each, call, find

NS = "Prism."
GM = NS + "GameManager"
TITLE = "Refraction and dispersion through a prism"
PLAN = ("Prism: shine the torch on the prism and watch the beam bend at its two faces; measure the angles "
        "with the protractor and have them checked; then pass white light through it and see its seven colours.")
STEPS = [("ChooseRefraction", "Choose Refraction at the top."),
         ("MoveTorch", "Drag the torch height slider to move the torch."),
         ("RemovePrism", "Take the prism away with Remove, then put one back."),
         ("ShowNormals", "Switch Normals on to see the normals at both faces."),
         ("AddWater", "Switch Water on: the prism stands in water for a moment."),
         ("OpenMeasuring", "Press Measure to look at the prism from the front."),
         ("CloseMeasuring", "Press Measure again to go back to the bench."),
         ("ChooseDispersion", "Choose Dispersion at the top."),
         ("MoveWhiteTorch", "Move the torch and watch the colours on the screen."),
         ("RemoveWhitePrism", "Take the prism away: white light goes straight on."),
         ("ChooseColour", "Pick one colour of the light."),
         ("WhiteNormals", "Switch Normals on for white light."),
         ("WhiteWater", "Switch Water on for white light.")]

# The bench, in the beam's plane.
BOARD_Y = -0.62                 # the bench board's top
PRISM_BASE = (-2.45, -0.35)     # the middle of the prisms' bases
INCIDENT = (-2.625, -0.047)     # where the torch aims, on the 60 degree prism's first face
TORCH_X = -3.33
DEPTH = 0.3                     # the prisms' thickness across the beam's plane
GLASS = [0.75, 0.9, 1, 0.28]
INDEX = 1.5
# The seven colours of white light, violet to red, and their colour factors: a larger factor lowers
# the prism's index for that colour, so red bends least. Entry 5 (yellow, factor 1) is the single
# colour of the refraction experiment, so its beam follows the board's index exactly.
COLOURS = [("White", (1, 1, 1, 1), 1.0),
           ("Violet", (0.56, 0.0, 1.0, 1), 0.96), ("Indigo", (0.29, 0.0, 0.8, 1), 0.97),
           ("Blue", (0.0, 0.35, 1.0, 1), 0.98), ("Green", (0.0, 0.85, 0.1, 1), 0.99),
           ("Yellow", (1.0, 0.92, 0.0, 1), 1.0), ("Orange", (1.0, 0.5, 0.0, 1), 1.01),
           ("Red", (1.0, 0.0, 0.0, 1), 1.02)]


def prism_outline(angle):
    """The triangle of a prism of apex `angle` standing on its base at PRISM_BASE, its height 0.6."""
    h = 0.6
    half = h * math.tan(math.radians(angle / 2))
    x, y = PRISM_BASE
    return [(x - half, y), (x + half, y), (x, y + h)]


def prism(name, angle, active):
    """A prism of glass: its mesh (the triangle drawn across the beam's plane) and its collider."""
    mesh = geometry.extruded(prism_outline(angle), DEPTH)
    asset = M.asset(mesh, "prism%d" % angle)
    return O(name, [{"type": "MeshRenderer", "material": {"colors": {"_Color": GLASS}}},
                    {"type": "MeshFilter", "sharedMesh": {"asset": asset}},
                    {"type": "MeshCollider", "sharedMesh": {"asset": asset}},
                    {"type": NS + "TransmissionProperty", "transmission": 1, "index": INDEX}], active=active)


prisms = [prism("Prism%d" % a, a, a == 60) for a in (30, 60, 75)]
prism_stand = apparatus.group("PrismStand", (PRISM_BASE[0], BOARD_Y, 0), [
    apparatus.barrel("StandFoot", (0, 0.01, 0), (0.5, 0.01, 0.4), apparatus.DARK),
    apparatus.rod("StandPillar", (0, 0.02, 0), (0, 0.25, 0), 0.03, apparatus.METAL),
    apparatus.block("StandTable", (0, 0.26, 0), (0.95, 0.02, 0.4), apparatus.DARK)])

# The torch: its stand moves up and down the pillar; its swivel head turns to keep it aimed at the
# incident point; the beam leaves from the lens at the head's front (its right axis).
emitter = O("Emitter", pos=(0.12, 0, 0), rot=(0, 90, 0))
MIN_Y, MAX_Y = -0.4, 0.05
AIM = math.degrees(math.atan2(INCIDENT[1] - MIN_Y, INCIDENT[0] - TORCH_X))
head = apparatus.group("Swivel", (0, 0, 0), rot=(0, 0, AIM), kids=[
    apparatus.barrel("TorchBody", (0, 0, 0), (0.07, 0.1, 0.07), (0.2, 0.32, 0.55, 1), rot=(0, 0, -90)),
    apparatus.barrel("TorchLens", (0.105, 0, 0), (0.085, 0.01, 0.085), (1, 0.95, 0.7, 1), rot=(0, 0, -90)),
    emitter])
torch_stand = apparatus.group("TorchStand", (0, MIN_Y, 0), [
    head, apparatus.rod("TorchRod", (0, -0.03, 0), (0, -0.2, 0), 0.012, apparatus.METAL)])
torch = apparatus.group("Torch", (TORCH_X, 0, 0), [
    torch_stand, apparatus.barrel("TorchFoot", (0, BOARD_Y + 0.01, 0), (0.3, 0.01, 0.3), apparatus.DARK),
    apparatus.rod("TorchPillar", (0, BOARD_Y, 0), (0, 0.05, 0), 0.018, apparatus.METAL)])
incident = O("IncidentPosition", pos=(INCIDENT[0], INCIDENT[1], 0))

# The screen that catches the beam, on its rail. It stands where every prism's beam lands, so the
# manager's prismScreen is left unbound: sliding it to 0.45 for the 30 and 75 degree prisms would put
# it where their beams pass it by. It reaches up far enough for the beam in water, which bends less
# and leaves the prism rising: from the torch's lowest place it passed over a lower screen's top.
screen_face = apparatus.block("ScreenFace", (0, 0.25, 0), (0.02, 1.0, 0.6), (0.97, 0.97, 0.95, 1))
screen_face["components"] += [{"type": "BoxCollider", "size": [1, 1, 1]},
                              {"type": NS + "TransmissionProperty", "transmission": 0, "reflectance": 0}]
white_screen = apparatus.group("PrismScreen", (-0.393, 0, 0), [
    screen_face, apparatus.barrel("ScreenFoot", (0, BOARD_Y + 0.355, 0), (0.25, 0.01, 0.25), apparatus.DARK)])
screen_rail = apparatus.group("ScreenRail", (-1.2, -0.35, 0), [white_screen])

water = apparatus.block("Water", (PRISM_BASE[0], BOARD_Y + 0.4, 0), (1.3, 0.78, 0.5), apparatus.WATER, active=False)
bench_board = apparatus.block("BenchBoard", (-2.4, BOARD_Y - 0.04, 0), (3.0, 0.08, 0.9), apparatus.WOOD)
# A beam sent down onto the bench ends on it.
bench_board["components"] += [{"type": "BoxCollider", "size": [1, 1, 1]},
                              {"type": NS + "TransmissionProperty", "transmission": 0, "reflectance": 0}]
lab = apparatus.group("LabObj", (0, 0, 0), [
    bench_board,
    apparatus.block("BenchLegLeft", (-3.75, BOARD_Y - 0.6, 0), (0.08, 1.04, 0.8), apparatus.WOOD),
    apparatus.block("BenchLegRight", (-1.05, BOARD_Y - 0.6, 0), (0.08, 1.04, 0.8), apparatus.WOOD)])


# The beam: one renderer per colour, the white beam, the normals and the guide lines.
rays = [apparatus.line("Ray%d" % k, None, c, 0.01) for k, (_, c, _) in enumerate(COLOURS)]
white_beam, *guides = [apparatus.line(n, None, (1, 1, 1, 1), 0.01) for n in (
    "WhiteBeam", "NormalLine1", "NormalLine2", "IncidentGuide1", "IncidentGuide2")]
beam = O("LightSource", [{
    "type": NS + "LightSource", "origin": R(emitter, "Transform"), "maxBounceCount": 5, "maxDistance": 10,
    "width": 0.01, "waterIndex": 1.33, "probeAxis": [0, 0, -1], "_sphereCastDistance": 0.05,
    "lightColors": [{"name": n, "color": list(c), "multiplier": m} for n, c, m in COLOURS],
    "lineRenderers": [R(r, "LineRenderer") for r in rays],
    "normalLR": R(guides[0], "LineRenderer"), "normalLR2": R(guides[1], "LineRenderer"),
    "incidentLR": R(guides[2], "LineRenderer"), "incidentLR2": R(guides[3], "LineRenderer"),
    "whiteBeamLR": R(white_beam, "LineRenderer"),
    "normalWidth": 0.012, "normalColor": [0.2, 1, 0.4, 1], "incidentColor": [0.85, 0.85, 0.85, 1],
    "normalDrawLength": 0.22, "incidentDrawLength": 0.3, "incidentDrawLength2": 0.3,
    "refractiveEmissionIntensity": 2, "dispersionEmissionIntensity": 1.2}, {"type": NS + "PropertySetter"}],
    rays + [white_beam] + guides)

# The protractor of the measuring view, in front of the prism (between it and the camera), out of
# the beam's plane so the beam passes behind it; its marked spots at the two faces.
protractor, _, _ = drag_protractor(NS, "Protractor", (-2.9, -0.3, -0.25), 0.16, 0.55)
spots = [O(n, [{"type": "BoxCollider", "size": [0.05, 0.05, 0.3], "isTrigger": True}], pos=(x, y, -0.25), layer=2)
         for n, (x, y) in (("PTrigger", INCIDENT), ("PTrigger_Two", (-2.275, -0.047)))]
measure_objs = O("MeasureObjs", [], spots)

# ---- the screen ----
top_tabs = [ui.button_at("TopTab%d" % k, c, ((300 + k * 262, -20), (250, 56), ui.TL, ui.TL), color=ui.NAVY)
            for k, c in enumerate(("Refraction", "Angles", "Dispersion", "In water"))]
# A tab's look, chosen or not: the bench's navy, and a brighter blue for the chosen one.
TAB, TAB_CHOSEN = "sprites/tab.png", "sprites/tab-chosen.png"
drawn_picture(TAB, 8, 8, [("rect", 0, 0, 1, 1, 0, (0.13, 0.19, 0.3))])
drawn_picture(TAB_CHOSEN, 8, 8, [("rect", 0, 0, 1, 1, 0, (0.16, 0.38, 0.72))])


def tab_look(tabs):
    for t in tabs:
        image = next(c for c in t["components"] if c["type"] == "Image")
        image.update({"color": [1, 1, 1, 1], "sprite": {"asset": TAB}})


tab_look(top_tabs)
top_images = [R(t, "Image") for t in top_tabs]
title = ui.text_at("Title", TITLE, ((300, -84), (1050, 40), ui.TL, ui.TL), 26, ui.WHITE, "MiddleLeft")

# The board of angles at the right.
BOARD_ROWS = [("n1", "Index of the surroundings n1"), ("n2", "Index of the prism n2"), ("A", "Angle of the prism A"),
              ("i", "Angle of incidence i"), ("r1", "Angle of refraction r1"), ("r2", "Angle at the second face r2"),
              ("e", "Angle of emergence e"), ("d", "Angle of deviation d")]
board_rows, board_values = [], {}
for k, (key, label) in enumerate(BOARD_ROWS):
    value = ui.text_at("Value", "", ((-16, 0), (120, 40), ui.RIGHT, ui.RIGHT), 24, ui.INK, "MiddleRight")
    board_values[key] = value
    board_rows.append(ui.group("Row_" + key, [ui.text_at("Label", label, ((16, 0), (330, 40), ui.L, ui.L), 22, ui.INK,
                                                          "MiddleLeft"), value],
                               ((0, -60 - k * 46), (480, 44), ui.T, ui.T)))
board = ui.panel("AngleBoard", [ui.text_at("BoardTitle", "Angle board", ((0, -10), (460, 40), ui.T, ui.T), 26)]
                 + board_rows, where=((-20, -150), (480, 440), ui.TR, ui.TR))

# The toggles down the left.
def toggle(name, caption, k, calls, on=False):
    check = ui.rect(O("Checkmark", [{"type": "Image", "color": [0.1, 0.7, 0.3, 1]}], ui=True), (0, 0), (24, 24))
    box = ui.rect(O("Box", [{"type": "Image", "color": ui.WHITE}], [check], ui=True), (22, 0), (34, 34), ui.L, ui.L)
    cap = ui.text_at("Label", caption, ((64, 0), (170, 40), ui.L, ui.L), 24, ui.WHITE, "MiddleLeft")
    return ui.rect(O(name, [{"type": "Image", "color": ui.NAVY},
                            {"type": "Toggle", "isOn": on, "graphic": R(check, "Image"), "onValueChanged": calls}],
                     [box, cap], ui=True), (20, -150 - k * 62), (250, 52), ui.TL, ui.TL)


manager = O("GameManager")
normals = toggle("NormalsToggle", "Normals", 0, [call(manager, GM, "ShowNormal"), call(manager, GM, "ContextualNormalToggle")])
water_toggle = toggle("WaterToggle", "Water", 1, [call(manager, GM, "ShowWater"), call(manager, GM, "ContextualWaterToggle")])
board_toggle = toggle("BoardToggle", "Board", 2, [call(manager, GM, "ShowBoard")], on=True)
measure_marker = ui.rect(O("Marker", [{"type": "Image", "color": [1, 0.8, 0.1, 1]}], active=False, ui=True),
                         (0, 0), (250, 6), ui.B, ui.B)
measure_btn = ui.button_at("MeasureButton", "Measure", ((20, -336), (250, 52), ui.TL, ui.TL), color=ui.BLUE)
measure_btn["children"].append(measure_marker)
bind(measure_btn, call(manager, GM, "RefractionConcept"))
# Down the left under Measure, 62 apart.
protractor_btn, instruction_btn, *video_btns = (
    ui.button_at(name, caption, ((20, -398 - 62 * k), (250, 52), ui.TL, ui.TL), calls=[call(manager, GM, *method)])
    for k, (name, caption, method) in enumerate((
        ("ProtractorButton", "Protractor", ("ReduceWidthLR", 1)),
        ("InstructionsButton", "Instructions", ("ShowInstructions",)),
        ("RefractionVideoButton", "Refraction video", ("ShowVideoBtn1",)),
        ("DispersionVideoButton", "Dispersion video", ("ShowVideoBtn2",)))))
protractor_btn["active"] = False
check_open = ui.button_at("CheckAnglesButton", "Check my angles", ((20, -460), (250, 52), ui.TL, ui.TL))
close_btn = ui.button_at("CloseLab", "Close", ((-20, -20), (160, 56), ui.TR, ui.TR), color=ui.RESET_RED,
                         calls=[call(manager, GM, "Quit")])
left_column = ui.group("LabControls", [normals, water_toggle, board_toggle] + video_btns)

# The bottom panel: a row of tabs for the variable controls, and the controls above it.
bottom_tabs = [ui.button_at("BottomTab%d" % k, c, ((-390 + k * 262, 16), (250, 52), ui.B, ui.B), color=ui.NAVY)
               for k, c in enumerate(("Hide", "Prism", "Torch", "Index"))]
prism_buttons = [ui.button_at("Prism%dButton" % a, "%d\u00B0 prism" % a, ((-390 + k * 200, 0), (185, 52), ui.C, ui.C),
                              calls=[call(manager, GM, "ChangePrism", k)])
                 for k, a in enumerate((30, 60, 75))]
remove_btn = ui.button_at("RemovePrismButton", "Remove", ((230, 0), (185, 52), ui.C, ui.C), color=ui.RESET_RED,
                          calls=[call(manager, GM, "RemoveAllPrisms"), call(manager, GM, "ContextualRemovePrism")])
prism_group = ui.group("PrismControls", prism_buttons + [remove_btn], active=False)
height = ui.rect(ui.slider("TorchHeight", 0, 1, 0, calls=[call(manager, GM, "ChangeSwivel"),
                                                         call(manager, GM, "ContextualMoveLaser")]),
                 (60, 0), (560, 34), ui.C, ui.C)
torch_group = ui.group("TorchControls", [ui.text_at("TorchLabel", "Torch height", ((-360, 0), (240, 40), ui.C, ui.C),
                                                    24, ui.WHITE, "MiddleRight"), height])
index_text = ui.text_at("IndexValue", "1.50", ((380, 0), (100, 40), ui.C, ui.C), 26, ui.WHITE)
index_slider = ui.rect(ui.slider("IndexSlider", 0, 5, 3, calls=[call(manager, GM, "ChangeRefractiveIndex")]),
                       (60, 0), (560, 34), ui.C, ui.C)
index_group = ui.group("IndexControls", [ui.text_at("IndexLabel", "Refractive index", ((-360, 0), (240, 40), ui.C, ui.C),
                                                    24, ui.WHITE, "MiddleRight"), index_slider, index_text],
                       active=False)
groups = [prism_group, torch_group, index_group]
variable_bg = ui.panel("VariableControls", groups, color=ui.NAVY, where=((0, 84), (1120, 80), ui.B, ui.B))
for k, t in enumerate(bottom_tabs):
    bind(t, call(manager, GM, "SelectBottomButtons", k), *[call(g, None, "SetActive", k == j + 1) for j, g in
                                                         enumerate(groups)])
tab_look(bottom_tabs)
bottom_panel = ui.group("BottomPanel", bottom_tabs + [variable_bg])

# Colour buttons of white light (the dispersion experiment).
def colour_button(k, name, colour):
    """A colour of the beam to pick: its caption beside a swatch of it, on the bench's navy."""
    swatch = ui.rect(O("Swatch", [{"type": "Image", "color": list(colour)}], ui=True), (10, 0), (26, 26), ui.L, ui.L)
    b = ui.button_at("Colour%d" % k, name, ((-20 - (1 - k % 2) * 170, -610 - (k // 2) * 52), (160, 46), ui.TR, ui.TR),
                     color=ui.NAVY, size=22)
    b["children"][0] = ui.rect(b["children"][0], (18, 0), (-40, 0), (0, 0), ui.C, (1, 1))
    b["children"].append(swatch)
    return b


colour_buttons = [colour_button(k, n, c) for k, (n, c, _) in enumerate(COLOURS)]
colour_selector = ui.group("ColourSelector", colour_buttons, active=False)

# In letters as large as the buttons': at 22 the note's letters stood about 12 px high on a laptop.
notes = ui.notice("DispersionNotes", "White light is a mixture of seven colours. The prism bends violet light most "
                  "and red light least, so the colours fan out into a spectrum on the screen.",
                  ((-510, -150), (510, 200), ui.TR, ui.TR), size=26, active=False)
tab_panel = ui.group("TabPanel", [], active=False)

# The measuring view's controls.
turn_buttons = []
for k, (name, caption, method) in enumerate((("TurnLeft", "Turn \u21BA", "RotateProtractorAniClock"),
                                             ("TurnRight", "Turn \u21BB", "RotateProtractor"))):
    b = ui.button_at(name, caption, ((20 + k * 130, -522), (120, 52), ui.TL, ui.TL))
    b["components"].append({"type": "OnImageOnPointerDownUp",
                            "onPointerDownEvent": [call(protractor, NS + "ProtractorDrag", method, True)],
                            "onPointerUpEvent": [call(protractor, NS + "ProtractorDrag", method, False)]})
    turn_buttons.append(b)
step_btn = ui.button_at("StepTurn", "Step", ((20, -584), (120, 52), ui.TL, ui.TL),
                        calls=[call(protractor, NS + "ProtractorDrag", "ProtractorRotClockWise")])
flip_btn = ui.button_at("ScaleSwitch", "0\u2194180", ((150, -584), (120, 52), ui.TL, ui.TL),
                        calls=[call(protractor, NS + "ProtractorDrag", "ProtractorScaleToggle")])
rotator = ui.group("RotatorButtons", turn_buttons + [step_btn, flip_btn], active=False)
size_btns = ui.group("SizeButtons", [
    ui.button_at(name, name, ((20 + 130 * k, -646), (120, 52), ui.TL, ui.TL),
                 calls=[call(protractor, NS + "ProtractorDrag", "ResizeProtractor", way)])
    for k, (name, way) in enumerate((("Bigger", "increase"), ("Smaller", "decrease")))], active=False)
angle_val = ui.panel("PrismAngleValue", [ui.text_at("Caption", "Prism angle A", ((0, 16), (240, 34), ui.C, ui.C), 22),
                                         ui.text_at("Value", "60", ((0, -18), (240, 34), ui.C, ui.C), 26)],
                     active=False, where=((20, -708), (250, 80), ui.TL, ui.TL))

# The angle check: five fields, the check button, the correct values and the alert.
ANGLES = ("i", "r1", "r2", "e", "d")
fields, corrected_rows = zip(*((
    ui.field_at(key.upper() + "Field", ((150, -70 - k * 58), (160, 48), ui.TL, ui.TL), content="Standard"),
    ui.group("Correct_" + key, [ui.text_at("Text", "", ((0, 0), (340, 40), ui.L, ui.L), 22, ui.INK, "MiddleLeft")],
             ((330, -70 - k * 58), (340, 48), ui.TL, ui.TL))) for k, key in enumerate(ANGLES)))
field_labels = [ui.text_at(key + "Label", "Angle " + key, ((20, -70 - k * 58), (120, 48), ui.TL, ui.TL), 24, ui.INK,
                           "MiddleLeft") for k, key in enumerate(ANGLES)]
corrected = ui.group("CorrectedFields", list(corrected_rows), active=False)
check_btn = ui.button_at("CheckAnswers", "Check", ((150, -370), (160, 52), ui.TL, ui.TL))
result = ui.text_at("ResultText", "Your angles are checked: green is right, red is not.",
                    ((0, 0), (-20, -10), (0, 0), ui.C, (1, 1)), 22)
alert = ui.panel("CheckAlert", [result], color=ui.YELLOW, active=False, where=((0, 20), (660, 60), ui.B, ui.B))
panel_close = ui.button_at("CloseCheck", "Close", ((-16, -16), (120, 48), ui.TR, ui.TR), color=ui.RESET_RED)
check_panel = ui.panel("AngleCheck", [ui.text_at("CheckTitle", "Type the angles you measured, in whole degrees",
                                                 ((20, -16), (520, 40), ui.TL, ui.TL), 22, ui.INK, "MiddleLeft")]
                       + field_labels + list(fields) + [corrected, check_btn, alert, panel_close],
                       where=((0, 40), (700, 500), ui.RIGHT, ui.RIGHT))
check_panel["components"].append({
    "type": NS + "CheckAngleValues", **{key + "Field": R(f, "InputField") for key, f in zip(ANGLES, fields)},
    "resultString": R(result, "Text"), "CorrectedFields": R(corrected), "CheckAnswersBtn": R(check_btn)})
bind(check_btn, call(check_panel, NS + "CheckAngleValues", "CheckAngles"))
bind(panel_close, call(check_panel, NS + "CheckAngleValues", "CloseButton"), call(check_panel, None, "SetActive", False))
bind(check_open, call(check_panel, None, "SetActive", True))
measure_inputs = ui.group("MeasureInputs", [check_open], active=False)

# The videos: one screen, opened from a file. Its panel stands left of the middle, between the
# controls down the left (to x = 270 of 1920) and the angle board (from x = 1420), so that neither
# hides under it.
missing = ui.text_at("VideoMissing", "", ((0, 0), (-40, -40), (0, 0), ui.C, (1, 1)), 24)
screen_view = ui.group("VideoScreen", [missing], ((0, 20), (960, 540), ui.C, ui.C), True, comps=[
    {"type": "RawImage", "color": [1, 1, 1, 1]}, {"type": "VideoPlayer", "source": "Url", "playOnAwake": True}])
screen_view["components"].append({"type": NS + "FileVideoPlayer", "videoName": "RefractionVideo",
                                  "missingText": R(missing, "Text")})
play_btn, restart_btn, video_close = (
    ui.button_at(name, caption, ((x, -300), (200, 52), ui.C, ui.C), color=colour, calls=[call(manager, GM, method)])
    for name, caption, x, colour, method in (("PlayPause", "Pause", -230, ui.BLUE, "PlayPauseVideo"),
                                             ("Restart", "Restart", 0, ui.BLUE, "RestartVideo"),
                                             ("CloseVideo", "Close", 230, ui.RESET_RED, "CloseVideo")))
video_panel = ui.panel("VideoPanel", [ui.text_at("VideoTitle", "Watch the concept", ((0, 310), (700, 44), ui.C, ui.C),
                                                  28, ui.WHITE), screen_view, play_btn, restart_btn, video_close],
                       color=[0.05, 0.07, 0.12, 1], where=((-115, -40), (1060, 720), ui.C, ui.C))

# The instruction cards.
CARDS = [
    "A torch shines a narrow beam of light on a glass prism.",
    "Where the beam enters the prism it bends towards the normal: light slows down in glass.",
    "Where it leaves the prism it bends away from the normal, into the air again.",
    "The angle between the beam and the normal at the first face is the angle of incidence i.",
    "Inside the glass the beam makes the angle of refraction r1 with the normal.",
    "At the second face the beam meets the normal at r2, and r1 + r2 is the prism's angle A.",
    "The beam leaves at the angle of emergence e.",
    "The deviation d is how far the beam has turned: d = i + e - A.",
    "Move the torch up and down to change i and watch the other angles follow.",
    "Press Measure for a flat view, bring out the protractor and drag it onto each face.",
    "Read each angle on the protractor, type it in whole degrees and press Check.",
    "A larger refractive index bends the beam more; try the index slider.",
    "Now the torch gives white light.",
    "The prism bends each colour by a different amount: violet most and red least.",
    "The seven colours spread out on the screen: violet, indigo, blue, green, yellow, orange and red."]
# Over the dark above the bench, between the left column and the white light's notes: the torch, the
# prism and the screen the cards talk of stay in sight, and so do the notes and the angle board.
CARD_X, CARD_Y = -370, 300
card_objs = [ui.notice("Card%d" % k, c, ((CARD_X, CARD_Y), (600, 180), ui.C, ui.C), size=28, active=False)
             for k, c in enumerate(CARDS)]
cards_next = ui.button_at("NextCard", "Next", ((CARD_X + 360, CARD_Y - 150), (180, 56), ui.C, ui.C))
cards_stop = ui.button_at("CloseCards", "Close", ((CARD_X + 150, CARD_Y - 150), (180, 56), ui.C, ui.C),
                          color=ui.RESET_RED)
# Clear: the bench shows through (the cards walk it), and the bench under the cards takes no clicks.
cards_bg = ui.rect(O("CardsBackground", [{"type": "Image", "color": [0, 0, 0, 0]}], active=False, ui=True),
                   (0, 0), (0, 0), (0, 0), ui.C, (1, 1))
stop_panel = ui.group("CardButtons", [cards_next, cards_stop], ((0, 0), (1100, 400), ui.C, ui.C), active=False)
cards = ui.group("InstructionCards", [cards_bg] + card_objs + [stop_panel])
cards["components"].append({"type": NS + "InstructionsManager", "bg": R(cards_bg), "stopPanel": R(stop_panel),
                            "firstIns": [R(c) for c in card_objs], "secondIns": [R(c) for c in card_objs[12:]]})
bind_each([cards_next, cards_stop], cards, NS + "InstructionsManager", ["Next", "StopIns"])

menu = ui.panel("MainMenu", [ui.text_at("MenuTitle", TITLE, ((0, 60), (800, 50), ui.C, ui.C), 30),
                             ui.button_at("GoToSimulation", "Start the simulation", ((0, -30), (360, 60), ui.C, ui.C),
                                          calls=[call(manager, GM, "GoToSimulation")])],
                active=False, where=((0, 0), (860, 260), ui.C, ui.C))

# Top tab calls: each chooses its experiment.
tab_calls = [[call(manager, GM, "SelectTopButtons", 0), call(manager, GM, "ChangeToRefraction"),
              call(manager, GM, "ContextualRefractionToggle"), call(colour_selector, None, "SetActive", False)],
             [call(manager, GM, "SelectTopButtons", 1), call(manager, GM, "ChangeToRefraction"),
              call(manager, GM, "ShowWater", False)],
             [call(manager, GM, "SelectTopButtons", 2), call(manager, GM, "ChangeToDispersion"),
              call(colour_selector, None, "SetActive", True), call(manager, GM, "ContextualRefractionToggle")],
             [call(manager, GM, "SelectTopButtons", 3), call(manager, GM, "ChangeToRefraction"),
              call(manager, GM, "ShowWater", True)]]
for t, calls in zip(top_tabs, tab_calls):
    bind(t, *calls)
for k, b in enumerate(colour_buttons):
    bind(b, call(beam, NS + "LightSource", "ChangeColor", k), call(manager, GM, "ContextualColorTab"))

zoom = ui.rect(ui.slider("ZoomSlider", 20, 70, 60), (-20, 60), (300, 30), ui.BR, ui.BR)
zoom_label = ui.text_at("ZoomLabel", "Zoom", ((-20, 96), (300, 34), ui.BR, ui.BR), 22, ui.WHITE)
screen = screens.canvas("Canvas", top_tabs + [title, board, left_column, measure_btn, protractor_btn, instruction_btn,
                                              rotator, size_btns, angle_val, measure_inputs, bottom_panel,
                                              colour_selector, notes, tab_panel, zoom, zoom_label, close_btn, menu])
# Over the bench's screen (under the guidance's): the angle check, the cards and the video, each on a
# canvas of its own.
check_canvas = screens.canvas("CheckCanvas", [check_panel], sorting=1)
cards_canvas = screens.canvas("CardsCanvas", [cards], sorting=1)
video_canvas = screens.canvas("VideoCanvas", [video_panel], sorting=1)

# The camera: the kit's orbit round the prism; the presets the controller glides to.
target = O("PrismCentre", pos=(PRISM_BASE[0], -0.1, 0))
START = ((-2.45, 0.35, -3.2), (8, 0, 0))
presets = [O("CamPreset%d" % k, pos=p, rot=r) for k, (p, r) in
           enumerate((((-2.45, 0.6, -3.6), (12, 0, 0)), ((-1.2, 0.5, -2.8), (10, -25, 0)), START))]
cam = camera.main(pos=START[0], rot=START[1], fov=60, background=(0.08, 0.09, 0.12, 1), comps=[
    {"type": NS + "MouseMovement", "target": R(target, "Transform"), "zoomSlider": R(zoom, "Slider")},
    {"type": NS + "MouseCursor"}])
zoom["components"][0]["onValueChanged"] = [call(cam, NS + "MouseMovement", "SliderValueChanged")]
rig = O("CameraRig", [{"type": NS + "CameraController", "cameraTrans": R(cam, "Transform"),
                       "cameraTargets": [R(p, "Transform") for p in presets], "moveDuration": 1}], presets + [target])

manager["components"].append({
    "type": GM, "prisms": [R(p) for p in prisms], "torchStandTrans": R(torch_stand, "Transform"),
    "swivelTrans": R(head, "Transform"), "incidentPosition": R(incident, "Transform"),
    "minY": MIN_Y, "maxY": MAX_Y, "moveDuration": 0.6, "lightSource": R(beam, NS + "LightSource"),
    "cameraController": R(rig, NS + "CameraController"), "mainMenuPanel": R(menu),
    "prismProperties": [R(p, NS + "TransmissionProperty") for p in prisms], "minIndex": 1.2, "maxIndex": 1.3,
    "videoPanel": R(video_panel), "videoPlayer": R(screen_view, "VideoPlayer"),
    "fileVideoPlayer": R(screen_view, NS + "FileVideoPlayer"), "refractiveIndexText": R(index_text, "Text"),
    "water": R(water), "boardCanvasGO": R(board), "notesGO": R(notes), "tabPanel": R(tab_panel),
    **{k + "Board": R(board_values[v], "Text") for k, v in (("n1", "n1"), ("n2", "n2"), ("a", "A"), ("i", "i"),
                                                            ("r1", "r1"), ("r2", "r2"), ("e", "e"), ("d", "d"))},
    "unselectedSprite": {"asset": TAB}, "selectedSprite": {"asset": TAB_CHOSEN}, "topButtonImages": top_images, "bottomButtonImages": [R(t, "Image") for t in bottom_tabs],
    "instructionsManager": R(cards, NS + "InstructionsManager"), "instructionButton": R(instruction_btn),
    "playPauseBtnText": R(play_btn["children"][0], "Text"), "waterToggle": R(water_toggle, "Toggle"),
    "mouseMovement": R(cam, NS + "MouseMovement"), "LabObj": R(lab), "worldUIBoard": R(board),
    "bottomPanel": R(bottom_panel), "cameraViewButtons": R(left_column), "prismStand": R(prism_stand),
    "colorSelector": R(colour_selector), "MeasureObjs": R(measure_objs), "protractorObj": R(protractor),
    "measureBtn": R(measure_btn), "MeasureInputs": R(measure_inputs), "protractorBtn": R(protractor_btn),
    "rotatorBtn": R(rotator), "SizeButton": R(size_btns), "prismAngleVal": R(angle_val),
    "myNormalToggle": R(normals, "Toggle"), "moveLaser": R(height, "Slider"), "backButton": R(close_btn),
    "variableParentBG": R(variable_bg)})

help_canvas = guidance.one_tab(PLAN, "Prism", STEPS)
# The refraction video opens the bench under the game plan: its Start gives the video from its start.
find(help_canvas, "GamePlan/GamePlanBox/CloseGamePlan")["components"][1]["onClick"].append(
    call(manager, GM, "GamePlanClosed"))
# The opening toast is three lines long: a box of their height at the top, under the title line and
# clear of the angle board, the video's buttons and the bottom panel (over which it hid the torch's
# slider for its five seconds once the video was closed).
ui.rect(find(help_canvas, "Toast"), (0, -114), (900, 108), ui.T, ui.T)

scene = {"objects": [cam, rig, camera.sun(), lab, prism_stand] + prisms + [
    torch, incident, screen_rail, water, beam, protractor, measure_objs, manager, screen, check_canvas, cards_canvas,
    video_canvas, help_canvas,
    screens.event_system()]}
write_json(out_path(__file__, "Prism.json"), scene)
