#!/usr/bin/env python3
"""Writes MeasuringTools.json, the bench of module MeasuringTools: a vernier caliper held in its stand
(main scale on the beam, the slide with its vernier, outside and inside jaws, the depth rod, the
thumb grip and its arrows, the cm and mm buttons), a micrometer screw gauge on its stand (anvil,
spindle, sleeve with its lines, thimble of fifty divisions, ratchet), the five objects of the caliper
and the four of the micrometer resting on the table, and the tablet. On the screen: the tablet's panel
(tool choice, least count and zero error, the reading, the marks, the cross-check), the views, the
labels, the caliper's and the micrometer's controls, a fresh bench, the guided mode with its hints,
and the guidance with its steps, laid out against 1920 x 1080.

Bench coordinates: 1 unit = 10 cm, 1 mm = 0.01; the table's top at y = 0; the camera looks along +z.
The caliper's frame: its origin at the fixed jaw's face on the beam's lower edge, the beam along +x.
The micrometer's frame: its origin at the anvil's face on the spindle's axis. The content build runs it.
"""
import math

from scenes import apparatus, camera, geometry, guidance, labels, out_path, screens, tour, ui, write_json
from scenes import instruments, meshes as M
from scenes.core import O, R
from scenes.presses import press
from scenes.props import made
from scenes.namespace import Namespace

own = Namespace("MeasuringTools.")
TITLE = "Measuring Tools: the vernier caliper and the micrometer"
PLAN = ("Measure everyday objects with a vernier caliper (least count 0.01 cm) and a micrometer screw gauge "
        "(least count 0.01 mm). Choose a tool on the tablet, click an object, close the jaws or turn the "
        "thimble onto it, read the scales in the close view and type your reading.")
STEPS = [("ChooseCaliper", "On the tablet choose Vernier Caliper."),
         ("ShowLabels", "Press Show labels to see the objects' names."),
         # The caliper stands with its jaws closed until an object is placed: its zero error shows.
         ("CaliperCloseView", "Press Close view: the jaws are closed, so the scales show the zero error."),
         ("LeastCount", "With the jaws closed, read the least count and the zero error: type them, then Submit."),
         ("ChooseObject", "Press Back to bench, then click an object on the table: it goes between the jaws."),
         ("CloseJaws", "Press Set: the slide closes onto the object."),
         ("SubmitReading", "Press Close view. Read the main scale and the vernier line that meets a main scale line, subtract the zero error, type the reading and Submit."),
         ("CrossCheck", "Press Cross-check to see the true size."),
         ("BackFromTablet", "Click the tablet on the bench to go back to the front view."),
         ("ChooseDuctTape", "Click the duct tape or the glass: each has an inner diameter and a depth."),
         ("InsideJaws", "Press Inside jaws to measure its inner diameter."),
         ("DepthRod", "Press Depth rod to measure its depth."),
         ("FreshBench", "Press Start again to take the micrometer."),
         ("ChooseMicrometer", "On the tablet choose Micrometer Screw Gauge."),
         ("MicrometerLabels", "Press Show labels to see the objects' names."),
         ("MicrometerObject", "Click an object: it goes between the anvil and the spindle."),
         ("MicrometerCloseView", "Press Close view to read the sleeve and the thimble."),
         ("TurnThimble", "Press Turn the thimble, or drag the thimble up, until the spindle meets the object."),
         ("SubmitMicrometer", "Add the sleeve reading and the thimble line on the datum line x 0.01 mm; type it and Submit."),
         ("MicrometerCrossCheck", "Press Cross-check to see the true size."),
         ("MicrometerTablet", "Click the tablet to go back to the front view."),
         ("AnotherMicrometerObject", "Measure another object: click it on the table.")]

DARK_STEEL, WOOD = instruments.DARK_STEEL, instruments.WOOD
solid, ink = instruments.solid, instruments.ink
T, B, TL, TR, BL, C, L, RT = ui.T, ui.B, ui.TL, ui.TR, ui.BL, ui.C, ui.L, ui.RIGHT


# ---- the instruments --------------------------------------------------------------------------
ZERO_ERRORS_CM = [0.0, 0.03, -0.02, 0.04]
vc = instruments.vernier_caliper(own)
caliper, caliper_group, slide, vernier_print, vernier_figures, caliper_figures = (vc[k] for k in (
    "caliper", "group", "slide", "vernier_print", "vernier_figures", "figures"))
cm_scale, mm_scale, cm_button, mm_button, scale_buttons = (vc[k] for k in (
    "cm_scale", "mm_scale", "cm_button", "mm_button", "scale_buttons"))
mg = instruments.micrometer()
gauge, micrometer_group, spindle, thimble, thimble_scale, thimble_figures, sleeve_figures = (
    mg[k] for k in ("gauge", "group", "spindle", "thimble", "thimble_scale", "thimble_figures",
                    "sleeve_figures"))

# ---- the objects: their origin where they rest on the table, their centre above it ------------------
ROW_Z = -0.95


def measured(name, comp, x, label, mesh_kid, size, centre, **fields):
    """An object the student clicks, resting at x along the row: its own mesh, its box collider of
    `size` round its centre `centre` above the table, its selection component."""
    o = O(name, [{"type": "BoxCollider", "size": list(size), "center": [0, centre, 0]},
                 own.comp(comp, centreOffset=[0, centre, 0], **fields)], [mesh_kid], pos=(x, 0, ROW_Z))
    return o, labels.ink(name + "Label", label, (x, 0.02, ROW_Z - 0.28), rot=(60, 0, 0))


marble, marble_l = measured("Marble", "BallSelection", -1.7, "Marble",
                            apparatus.prop("MarbleBody", "sphere", (0, 0.0726, 0), (0.1452,) * 3, [0.3, 0.55, 0.9, 0.9]),
                            (0.15, 0.15, 0.15), 0.0726)
coin, coin_l = measured("Coin10", "Coin10Selection", -1.2, "INR 10 Coin",
                        apparatus.barrel("CoinBody", (0, 0.00885, 0), (0.27, 0.00885, 0.27), [0.85, 0.72, 0.35, 1]),
                        (0.28, 0.02, 0.28), 0.00885)
box_mesh = apparatus.block("MatchboxBody", (0, 0.065, 0), (0.485, 0.13, 0.36), [0.85, 0.3, 0.15, 1])
box, box_l = measured("Matchbox", "BoxSelection", -0.6, "Matchbox", box_mesh, (0.49, 0.135, 0.365), 0.065)
box["children"].append(solid("MatchboxStripe", -0.2, 0.2, 0.131, 0.133, -0.1, 0.1, [0.95, 0.9, 0.75, 1]))
glass_mesh = M.beaker(0.33, 0.93, 0.03, with_spout=False)
glass, glass_l = measured("Glass", "GlassSelection", 0.2, "Glass",
                          made("GlassBody", glass_mesh, "drinking-glass", color=[0.75, 0.9, 0.95, 0.45]),
                          (0.66, 0.93, 0.66), 0.465)
tape_ring = geometry.revolve([(0.40, 0), (0.48, 0), (0.48, 0.48), (0.40, 0.48)]).outward()
core_ring = geometry.revolve([(0.38, 0), (0.40, 0), (0.40, 0.48), (0.38, 0.48)]).outward()
stop_block = solid("StopBlock", -0.42, 0.42, -0.03, 0.0, -0.42, 0.42, WOOD, active=False)
tape, tape_l = measured("DuctTape", "DuctTapeSelection", 1.3, "Duct Tape",
                        made("TapeBody", tape_ring, "duct-tape", color=[0.7, 0.72, 0.75, 1]),
                        (0.96, 0.48, 0.96), 0.24, stopBlock=R(stop_block))
tape["children"] += [made("TapeCore", core_ring, "tape-core", color=[0.62, 0.48, 0.3, 1]), stop_block]
caliper_objects = O("CaliperObjects", [], [marble, coin, box, glass, tape], active=False)
caliper_labels = O("CaliperObjectLabels", [], [marble_l, coin_l, box_l, glass_l, tape_l], active=False)

bearing, bearing_l = measured("BearingBall", "BallMSelection", -1.0, "Bearing Ball",
                              apparatus.prop("BearingBody", "sphere", (0, 0.0302, 0), (0.0604,) * 3, [0.85, 0.87, 0.9, 1]),
                              (0.08, 0.08, 0.08), 0.0302)
sheet, sheet_l = measured("MetalSheet", "PaperSelection", -0.4, "Metal Sheet",
                          apparatus.block("SheetBody", (0, 0.0075, 0), (0.5, 0.015, 0.4), [0.7, 0.72, 0.76, 1]),
                          (0.5, 0.03, 0.4), 0.0075)
# The wires lie along the row, as thick as they are measured.
(thin_wire, thin_l), (thick_wire, thick_l) = (
    measured(name, name + "Selection", x, caption, apparatus.rod(name + "Body", (-0.3, r, 0), (0.3, r, 0), r, colour),
             (0.6, across, across), r) for name, caption, x, r, across, colour in (
        ("ThinWire", "Thin Wire", 0.2, 0.01185, 0.05, [0.8, 0.45, 0.2, 1]),
        ("ThickWire", "Thick Wire", 0.8, 0.03035, 0.07, [0.75, 0.77, 0.8, 1])))
micrometer_objects = O("MicrometerObjects", [], [bearing, sheet, thin_wire, thick_wire], active=False)
micrometer_labels = O("MicrometerObjectLabels", [], [bearing_l, sheet_l, thin_l, thick_l], active=False)

# ---- the tablet on the bench ---------------------------------------------------------------------
tablet_name = ink("TabletName", "Tablet", (0, 0.11, -0.012), 0.14, [0.9, 0.95, 1, 1])
tablet_face = ink("TabletFace", "Choose an object and cross-check it here", (0, 0, 0), 0.036, [0.9, 0.95, 1, 1])
tablet_reading = O("TabletReading", [], [tablet_face], pos=(0, -0.06, -0.012), active=False)
tablet = O("Tablet", [{"type": "BoxCollider", "size": [0.8, 0.45, 0.03]}, own.comp("TabletScript")],
           [apparatus.block("TabletBody", (0, 0, 0), (0.8, 0.45, 0.02), [0.12, 0.14, 0.2, 1]), tablet_name,
            tablet_reading],
           pos=(1.35, 0.21, 0.55), rot=(-15, 0, 0))
tablet_stand = solid("TabletStand", 1.15, 1.55, 0.0, 0.12, 0.63, 0.75, DARK_STEEL)

table = apparatus.table(size=(6, 0.2, 3.2))

# ---- camera poses --------------------------------------------------------------------------------
AIM = (0.45, 0.62, 0.0)  # what the bench views look at, and the orbit turns round


def round_aim(yaw, pitch, dist):
    """A pose looking at the aim from `dist` away, turned by `yaw` and `pitch`, as the orbit places it."""
    y, p = math.radians(yaw), math.radians(pitch)
    forward = (math.sin(y) * math.cos(p), -math.sin(p), math.cos(y) * math.cos(p))
    return (tuple(round(a - f * dist, 4) for a, f in zip(AIM, forward)), (pitch, yaw, 0))


POSES = {"Front": round_aim(0, 12, 4.0), "Left": round_aim(55, 15, 4.2), "Right": round_aim(-55, 15, 4.2),
         "Top": round_aim(0, 80, 4.0),
         # The gauge whole between the buttons down the left, the tablet's panel and the controls below.
         "CaliperClose": ((-0.55, 1.24, -2.0), (0, 0, 0)), "MicrometerClose": ((-0.04, 0.66, -2.0), (0, 0, 0)),
         "TabletClose": ((1.35, 0.45, -0.5), (13, 0, 0)),
         # The caliper whole and near, left of the tablet's panel, seen over the glass at its rest.
         "CaliperObject": ((0.39, 1.75, -1.8), (22, 0, 0))}
pose = camera.poses(POSES)
target = O("OrbitTarget", pos=AIM)

# ---- the screen ----------------------------------------------------------------------------------
lab = O("MeasuringTools")
mt = lambda comp, m: own.call(lab, comp, m)  # noqa: E731
uim = lambda m: mt("UIManager", m)  # noqa: E731

title = ui.notice("TitleBar", TITLE, ((0, -14), (1000, 56), T, T), (10, 6), 28)

# The tablet's panel, down the right of the screen.
vc_button = ui.button("VernierCaliperButton", "Vernier Caliper")
m_button = ui.button("MicrometerButton", "Micrometer Screw Gauge")
tool_panel = O("ToolPanel", [], [ui.text("ToolPrompt", "Choose a measuring tool"), vc_button, m_button], ui=True)
welcome = ui.text("WelcomeText", "Then click an object on the table to measure it.", 22)
objective_title = ui.text("ObjectiveTitle", "Task", active=False)
objective_text = ui.text("ObjectiveTaskText", "Measure the Given Objects Dimensions")
status = ui.text("StatusText", "", 22)
FIELD = [0.86, 0.9, 0.97, 1]  # a pale fill, so the field stands out on the white tablet
lc_field = ui.field_at("LeastCountField", ((0, 0), (160, 50), C, C), color=FIELD)
ze_field = ui.field_at("ZeroErrorField", ((0, 0), (160, 50), C, C), color=FIELD)
lc_submit = ui.button("LeastCountSubmit", "Submit")
lc_status = O("LeastCountStatus", [], [ui.text("LeastCountRight", "The answer is correct", 22, color=[0.1, 0.5, 0.15, 1],
                                               active=False),
                                       ui.text("LeastCountWrong", "", 22, color=[0.7, 0.15, 0.1, 1], active=False)],
              ui=True)
lczr = O("LeastCountPanel", [], [ui.text("LeastCountLabel", "Least count (cm)", 22), lc_field,
                                 ui.text("ZeroErrorLabel", "Zero error (cm)", 22), ze_field, lc_submit, lc_status],
         ui=True, active=False)
reading_field = ui.field_at("ReadingField", ((0, 0), (200, 50), C, C), color=FIELD)
unit = ui.text("ReadingUnit", "mm")
reading_submit = ui.button("ReadingSubmit", "Submit")
reading = O("ReadingPanel", [], [ui.text("ReadingLabel", "Your reading", 22), reading_field, unit, reading_submit],
            ui=True, active=False)
micro_field = ui.field_at("MicrometerField", ((0, 0), (200, 50), C, C), color=FIELD)
micro_submit = ui.button("MicrometerSubmit", "Submit")
micro_reading = O("MicrometerReadingPanel", [], [ui.text("MicrometerLabel", "Your reading", 22), micro_field,
                                                 ui.text("MicrometerUnit", "mm"), micro_submit], ui=True, active=False)
right_mark = ui.text("RightMark", "\u2714 Right!", 26, color=[0.1, 0.5, 0.15, 1], active=False)
wrong_mark = ui.text("WrongMark", "\u2718 Not right: read the scales again", color=[0.7, 0.15, 0.1, 1], active=False)
cross_check = ui.button("CrossCheckButton", "Cross-check")
dimension_text = ui.text("DimensionText", "", 22)
dimension_panel = ui.paint(O("DimensionPanel", [], [dimension_text], ui=True, active=False), ui.YELLOW)
marks = O("Marks", [], [right_mark, wrong_mark, cross_check], ui=True)
tablet_panel = ui.paint(O("TabletPanel", [], [
    ui.text("TabletTitle", "Tablet", 28), objective_title, objective_text, tool_panel, welcome, lczr, reading,
    micro_reading, marks, dimension_panel, status], ui=True), ui.WHITE)  # opaque: the caliper's scale lies behind it

# The views and the labels, down the left below the app's Back; a fresh bench under them.
view_names = [("Front", "Front View"), ("Left", "Left View"), ("Right", "Right View"), ("Top", "Top View")]
view_b = [ui.button("%sViewButton" % v, caption) for v, caption in view_names]
view_caption = ui.text("ViewCaption", "Front View", 22)
caption_panel = ui.paint(O("ViewCaptionPanel", [], [view_caption], ui=True), ui.PANEL)
camera_panel = O("CameraPanel", [], view_b + [caption_panel], ui=True)
show_labels = ui.button("ShowLabelsButton", "Show labels")
hide_labels = ui.button("HideLabelsButton", "Hide labels", active=False)
label_buttons = O("LabelButtons", [], [show_labels, hide_labels], ui=True)
label_panel = O("LabelPanel", [], [label_buttons], ui=True)
fresh = ui.button("StartAgainButton", "Start again", color=ui.RESET_RED)

# The caliper's controls and the micrometer's, along the bottom.
set_b = ui.button("SetButton", "Set")
reset_b = ui.button("ResetButton", "Reset")
freeze = ui.button("FreezeButton", "Freeze to Lock")
zoom_in = ui.button("CaliperCloseButton", "Close view")
zoom_out = ui.button("CaliperBackButton", "Back to bench", active=False)
turn_b = ui.button("TurnObjectButton", "Turn the object", active=False)
turn_back = ui.button("TurnBackButton", "Turn it back", active=False)
upper_b = ui.button("InsideJawsButton", "Inside jaws")
lower_b = ui.button("OutsideJawsButton", "Outside jaws", active=False)
depth_b = ui.button("DepthRodButton", "Depth rod")
jaw_panel = O("JawModePanel", [], [upper_b, lower_b, depth_b], ui=True, active=False)
caliper_controls = ui.paint(O("CaliperControls", [], [ui.text("SlideLabel", "Slide:"), set_b, reset_b, freeze,
                                                       zoom_in, zoom_out, turn_b, turn_back, jaw_panel], ui=True,
                              active=False), ui.PANEL)
m_turn = ui.button("TurnThimbleButton", "Turn the thimble")
m_open = ui.button("OpenSpindleButton", "Open the spindle")
m_zoom_in = ui.button("MicrometerCloseButton", "Close view")
m_zoom_out = ui.button("MicrometerBackButton", "Back to bench", active=False)
micrometer_controls = ui.paint(O("MicrometerControls", [], [m_turn, m_open, m_zoom_in, m_zoom_out], ui=True,
                                 active=False), ui.PANEL)

# The guided mode: its button, exit, banner, objective and hints (one at a time, under the title).
g = own.on(lab, "InstructionMeasuringTools")
HINT_AT = ((-150, -84), (880, 64), T, T)
HINTS = [("clickVernierCaliperI", "CaliperToolHint", "Choose Vernier Caliper on the tablet"),
         ("micrometerClickI", "MicrometerToolHint", "... or Micrometer Screw Gauge"),
         ("cameraLeftClickI", "LeftViewHint", "Press Left View"),
         ("cameraFrontClickI", "FrontViewHint", "Press Front View"),
         ("cameraZoomI", "ZoomHint", "Turn the mouse wheel to zoom"),
         ("cameraOrbitI", "OrbitHint", "Drag on the bench to turn the view"),
         ("showLablesI", "ShowLabelsHint", "Press Show labels"),
         ("hideLablesI", "HideLabelsHint", "Press Hide labels"),
         ("clickCmAndMmI", "CmHint", "Click the cm button on the caliper's stand"),
         ("leastCountI", "LeastCountHint", "Type the least count 0.01 and the zero error, then Submit"),
         ("coinSelectedI", "CoinHint", "Click the INR 10 coin on the table"),
         ("vernierCaliperZoomInI", "CaliperZoomHint", "Press Close view"),
         ("coinRotationI", "CoinTurnHint", "Press Turn the object to measure its thickness"),
         ("setVernierCliaperI", "SetHint", "Press Set: the jaws close on the coin"),
         ("submitAnswerI", "SubmitHint", "Type your reading on the tablet and press Submit"),
         ("checkAnswareI", "CheckHint", "The tablet marks your reading: press Cross-check"),
         ("tabletClickI", "TabletHint", "Click the tablet to go back to the bench"),
         ("ductTapeSelectedI", "TapeHint", "Click the duct tape"),
         ("ductTapePositionI", "TapeModesHint", "Its buttons choose the outside jaws, inside jaws or depth rod"),
         ("resetI", "GuidedDoneHint", "Well done! Leave the guided mode to measure on your own."),
         ("bearingClickI", "BearingHint", "Click the bearing ball on the table"),
         ("michrometerCloseViewI", "MicrometerZoomHint", "Press Close view"),
         ("setMichrometerI", "ThimbleHint", "Press Turn the thimble"),
         ("instructionDoneMI", "MicrometerDoneHint", "Well done! Leave the guided mode to measure on your own.")]
guide = tour.FirstVisit(
    g, "Objective: read a vernier caliper and a micrometer screw gauge", "ObjectiveNextClick", HINTS, HINT_AT,
    "InstructionClick", "ExitInstructionMode",
    buttons=(("cameraZoomI", "ZoomForMe", "Zoom for me", "CameraZoomInstruction"),
             ("cameraOrbitI", "OrbitForMe", "Turn for me", "CameraOrbitInstruction"),
             ("ductTapePositionI", "TapeModesNext", "Next", "BackTOStartingScreen"),
             ("resetI", "LeaveGuided", "Leave", "ExitInstructionMode"),
             ("instructionDoneMI", "LeaveGuidedM", "Leave", "ExitInstructionMode")),
    leave="Leave guided mode", title="Guided mode")
back_spot = O("LabBackSpot", ui=True)

canvas = screens.canvas("Canvas", [title, tablet_panel, camera_panel, label_panel, fresh, caliper_controls,
                                   micrometer_controls, back_spot] + guide.pieces(),
                        sorting=1)
SCREEN = {
    "TitleBar": ((-150, -14), (900, 56), T, T),
    "TabletPanel": ((-20, -20), (520, 880), TR, TR),
    "TabletPanel/TabletTitle": ((0, -10), (480, 40), T, T),
    "TabletPanel/ObjectiveTitle": ((0, -56), (480, 32), T, T),
    "TabletPanel/ObjectiveTaskText": ((0, -92), (480, 70), T, T),
    "TabletPanel/ToolPanel": ((0, -180), (480, 220), T, T),
    "TabletPanel/ToolPanel/ToolPrompt": ((0, 0), (480, 36), T, T),
    "TabletPanel/ToolPanel/VernierCaliperButton": ((0, -50), (400, 64), T, T),
    "TabletPanel/ToolPanel/MicrometerButton": ((0, -130), (400, 64), T, T),
    "TabletPanel/WelcomeText": ((0, -410), (480, 60), T, T),
    "TabletPanel/LeastCountPanel": ((0, -180), (480, 250), T, T),
    "TabletPanel/LeastCountPanel/LeastCountLabel": ((20, -10), (240, 40), TL, TL),
    "TabletPanel/LeastCountPanel/LeastCountField": ((-20, -5), (180, 50), TR, TR),
    "TabletPanel/LeastCountPanel/ZeroErrorLabel": ((20, -75), (240, 40), TL, TL),
    "TabletPanel/LeastCountPanel/ZeroErrorField": ((-20, -70), (180, 50), TR, TR),
    "TabletPanel/LeastCountPanel/LeastCountSubmit": ((0, -135), (200, 54), T, T),
    "TabletPanel/LeastCountPanel/LeastCountStatus": ((0, -196), (480, 54), T, T),
    "TabletPanel/LeastCountPanel/LeastCountStatus/LeastCountRight": ui.FULL,
    "TabletPanel/LeastCountPanel/LeastCountStatus/LeastCountWrong": ui.FULL,
    # The caliper's reading panel and the micrometer's, in one place.
    **{"TabletPanel/" + panel + part.format(name): rect
       for panel, name in (("ReadingPanel", "Reading"), ("MicrometerReadingPanel", "Micrometer"))
       for part, rect in (("", ((0, -440), (480, 130), T, T)), ("/{}Label", ((20, -10), (200, 40), TL, TL)),
                          ("/{}Field", ((-90, -5), (180, 50), TR, TR)), ("/{}Unit", ((-20, -10), (60, 40), TR, TR)),
                          ("/{}Submit", ((0, -70), (200, 54), T, T)))},
    "TabletPanel/Marks": ((0, -580), (480, 120), T, T),
    **dict.fromkeys(("TabletPanel/Marks/RightMark", "TabletPanel/Marks/WrongMark"), ((0, 0), (480, 44), T, T)),
    "TabletPanel/Marks/CrossCheckButton": ((0, -56), (220, 54), T, T),
    "TabletPanel/DimensionPanel": ((0, -710), (480, 100), T, T),
    "TabletPanel/DimensionPanel/DimensionText": ((0, 0), (-16, -8), (0, 0), C, (1, 1)),
    "TabletPanel/StatusText": ((0, 20), (480, 70), B, B),
    "CameraPanel": ((20, -130), (240, 330), TL, TL),
    "CameraPanel/ViewCaptionPanel": ((0, -276), (240, 40), T, T),
    "CameraPanel/ViewCaptionPanel/ViewCaption": ui.FULL,
    "LabelPanel": ((20, -480), (240, 60), TL, TL),
    "LabelPanel/LabelButtons": ui.FULL,
    **dict.fromkeys(("LabelPanel/LabelButtons/ShowLabelsButton", "LabelPanel/LabelButtons/HideLabelsButton"), ui.FULL),
    "StartAgainButton": ((20, -560), (240, 60), TL, TL),
    "CaliperControls": ((-270, 16), (1300, 150), B, B),
    "CaliperControls/SlideLabel": ((16, -12), (90, 54), TL, TL),
    "CaliperControls/SetButton": ((110, -12), (140, 54), TL, TL),
    "CaliperControls/ResetButton": ((260, -12), (140, 54), TL, TL),
    "CaliperControls/FreezeButton": ((410, -12), (250, 54), TL, TL),
    "CaliperControls/CaliperCloseButton": ((670, -12), (220, 54), TL, TL),
    "CaliperControls/CaliperBackButton": ((670, -12), (220, 54), TL, TL),
    "CaliperControls/TurnObjectButton": ((900, -12), (240, 54), TL, TL),
    "CaliperControls/TurnBackButton": ((900, -12), (240, 54), TL, TL),
    "CaliperControls/JawModePanel": ((16, 12), (760, 54), BL, BL),
    "CaliperControls/JawModePanel/InsideJawsButton": ((0, 0), (240, 54), L, L),
    "CaliperControls/JawModePanel/OutsideJawsButton": ((0, 0), (240, 54), C, C),
    "CaliperControls/JawModePanel/DepthRodButton": ((0, 0), (240, 54), RT, RT),
    "MicrometerControls": ((-270, 16), (1000, 86), B, B),
    "MicrometerControls/TurnThimbleButton": ((16, 0), (280, 56), L, L),
    "MicrometerControls/OpenSpindleButton": ((310, 0), (280, 56), L, L),
    "MicrometerControls/MicrometerCloseButton": ((-16, 0), (260, 56), RT, RT),
    "MicrometerControls/MicrometerBackButton": ((-16, 0), (260, 56), RT, RT),
    "LabBackSpot": ((0, 0), (1, 1), TL, TL),
    **dict.fromkeys(("TourButton", "ExitTourButton"), ((20, -640), (240, 60), TL, TL)),
    "TourBanner": ((20, -710), (240, 44), TL, TL),
    "ObjectivePanel": ((-150, 300), (760, 200), T, C),
}
for i, (v, _) in enumerate(view_names):
    SCREEN["CameraPanel/%sViewButton" % v] = ((0, -68 * i), (240, 60), T, T)
SCREEN.update(guide.rects)
SCREEN["MicrometerToolHint"] = ((-150, -156), (880, 64), T, T)  # shown with the caliper's, under it
ui.lay(canvas, SCREEN)

# ---- the components --------------------------------------------------------------------------------
post, look_fields = tour.look()
cam = camera.main(pos=POSES["Front"][0], rot=POSES["Front"][1])
cam["components"] += [
    own.comp("MouseMovement", target=R(target, "Transform"), distance=4.0, x=0, y=12, yMinLimit=0, yMaxLimit=60),
    own.comp("MouseCursor"),
    own.comp("CameraSwitchVernierCaliper", frontCamGO=R(pose["Front"]), leftCamGO=R(pose["Left"]),
             rightCamGO=R(pose["Right"]), topCamGO=R(pose["Top"]), vernierCaliperGO=R(pose["CaliperClose"]),
             micrometerGO=R(pose["MicrometerClose"]), tabletViewGO=R(pose["TabletClose"]),
             caliperObjectGO=R(pose["CaliperObject"]),
             **{v.lower() + "Button": R(b, "Button") for (v, _), b in zip(view_names, view_b)}, mainCam=R(cam),
             camViewText=R(view_caption, "Text"), orthographicSizeToolClose=0.4,
             orthographicSizeMicrometerClose=0.43, minScrollV=0.2, maxScrollV=0.6,
             closeViewFigures=[R(caliper_figures), R(vernier_figures), R(sleeve_figures), R(thimble_figures)],
             tabletReading=R(tablet_reading))]
press(own.on(cam, "CameraSwitchVernierCaliper"), *[(b, "%sCameraView" % v) for (v, _), b in zip(view_names, view_b)])

caliper["components"].append(own.comp(
    "VernierCaliper", vernierScaleSlideGO=R(slide), vernierPrint=R(vernier_print), zoomInB_Vernier=R(zoom_in),
    zoomOutB_Vernier=R(zoom_out), freezButton=R(freeze), cmAndMmButtonParent=R(scale_buttons), mmScale=R(mm_scale),
    cmScale=R(cm_scale), cmButton=R(cm_button), mmButton=R(mm_button), cmAndmmText=R(unit, "Text"),
    freezText=R(freeze["children"][0], "Text"), openGapMm=0,
    colliderDetails=[{"value": v} for v in ZERO_ERRORS_CM]))
press(own.on(caliper, "VernierCaliper"), (set_b, "LeftClick"), (reset_b, "RightClick"),
      (freeze, "FreezVernierC"), (zoom_in, "ZoomInVC"), (zoom_out, "ZoomOutVC"))

gauge["components"].append(own.comp(
    "Micrometer", spindle=R(spindle), thimble=R(thimble), thimbleScale=R(thimble_scale),
    thimbleFigures=R(thimble_figures),
    zoomInMB_Micrometer=R(m_zoom_in), zoomOutMB_Micrometer=R(m_zoom_out)))
press(own.on(gauge, "Micrometer"), (m_turn, "LeftDragM"), (m_open, "RightDragM"),
      (m_zoom_in, "ZoomInMicrometer"), (m_zoom_out, "ZoomOutMicrometer"))

lab["components"] = [
    own.comp("UIManager", toolSelection=R(tool_panel), tabletStartPanel=R(welcome), objectiveTitle=R(objective_title),
             objectObjective=R(objective_text, "Text"), objectDimensionText=R(dimension_text, "Text"),
             unitText=R(unit, "Text"), statusText=R(status, "Text"), inputField=R(reading),
             inputFieldsMicrometer=R(micro_reading), LCZRInputField=R(lczr), ObjectDimensionPanel=R(dimension_panel),
             objectRotationB=R(turn_b), ObjectOriginalRotationB=R(turn_back), objectPositionOnVC_Panel=R(jaw_panel),
             upperJawB=R(upper_b), lowerJawB=R(lower_b), depthB=R(depth_b), backB=R(back_spot),
             vcObjectsLabelCanvas=R(caliper_labels), mObjectsLabelCanvas=R(micrometer_labels),
             showLabelB=R(show_labels), hideLabelB=R(hide_labels), showHideBContainer=R(label_buttons),
             caliperControls=R(caliper_controls), micrometerControls=R(micrometer_controls),
             setB=R(set_b, "Button"), resetB=R(reset_b, "Button"), tabletFaceText=R(tablet_face, "TextMesh")),
    own.comp("ToolSelection", VernierCaliperGO=R(caliper_group), micrometerGO=R(micrometer_group),
             vernierObject=R(caliper_objects), micrometerObjects=R(micrometer_objects), startingScene=R(tool_panel),
             vernierCliperButton=R(vc_button, "Button"), michrometerButton=R(m_button, "Button"),
             cameraPanel=R(camera_panel), showHidePanel=R(label_panel)),
    own.comp("CheckAnswereInputField", LCInputAnswer=R(lc_field, "InputField"), ZEInputAnswer=R(ze_field, "InputField"),
             inputAnswer=R(reading_field, "InputField"), inputAnswerMicro=R(micro_field, "InputField"),
             wrongAnswer=R(wrong_mark), rightAnswer=R(right_mark), parentAnswerStatus=R(lc_status)),
    own.comp("InstructionMeasuringTools", **guide.fields(
        leave="exitInstructionMode", postProcessVolume=R(post, "PostProcessVolume"),
        instructionModeProfile=look_fields["instructionModeProfile"])),
]
press(own.on(lab, "ToolSelection"), (vc_button, "VernierCaliperSelected"),
      (m_button, "MicrometerSelected"))
press(uim, (show_labels, "ShowLabels"), (hide_labels, "HideLabels"), (fresh, "Reset"),
      (lc_submit, "SubmitLeastCountClick"), (reading_submit, "SubmitClick"),
      (micro_submit, "SubmitClick"), (cross_check, "CrossCheckScreen"), (turn_b, "ObjectRotation"),
      (turn_back, "objectOriginalRotation"), (upper_b, "UpperJawsPosition"),
      (lower_b, "LowerJawsPostion"), (depth_b, "DepthRodPosition"))

# A light from the front and below, so the undersides the student reads (the thimble's lower half)
# are not in shadow.
fill_light = camera.sun(pos=(0, 0.5, -4), rot=(-25, 10, 0), intensity=0.25, name="FillLight")
# The free bench's hint stands under the title, where the guided mode's (HINT_AT) stand: low on the right
# it lay over the objects on the table and, in the close view, over the slide's jaw and the object.
# The plan stands over the bench in the column the hint takes, clear of the tablet's panel.
help_canvas = guidance.one_tab(PLAN, TITLE, STEPS, hint_rect=((-150, -80), (880, 76), T, T),
                               plan_rect=((-150, 0), (880, 420)))

scene = {"objects": [cam, camera.sun(pos=(0, 5, -2), rot=(45, -20, 0)),
                     fill_light, table, caliper_group, micrometer_group,
                     caliper_objects, caliper_labels, micrometer_objects, micrometer_labels, tablet, tablet_stand,
                     target, O("CameraPoses", [], list(pose.values())), lab, post, canvas, help_canvas,
                     screens.event_system()]}
write_json(out_path(__file__, "MeasuringTools.json"), scene)
