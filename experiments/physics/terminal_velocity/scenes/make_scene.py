#!/usr/bin/env python3
"""Writes TerminalVelocity.json, the sky-dive of module TerminalVelocity: an aircraft flying over the
countryside at 2500 m with the sky-diver aboard, the clouds, the fields and trees of the ground, and
the screen: the diver's mass, the jump and the parachute, the four side panels (the forces as
arrows, the altitude, the mass, the speed and the terminal velocity), the time-velocity graph in
its enlarged view with the scene small in a corner, pause, sound, reset, and the guidance with its
steps. Laid out against 1920 x 1080 (the app's Back keeps the top-left corner). This file holds only
the bench's data.
"""
from scenes import camera, drawn_picture, guidance, out_path, screens, skydive, ui, write_json
from scenes import apparatus
from scenes.core import O, R
from scenes.curves import turn
from scenes.namespace import Namespace

NS = "TerminalVelocity."
own = Namespace(NS)
TITLE = "Terminal velocity of a sky-diver"
PLAN = ("A sky-diver jumps from an aircraft. Gravity pulls with the diver's weight; the air pushes back "
        "with a drag that grows with the speed, until the two balance and the speed stops growing: the "
        "terminal velocity. Choose the diver's mass, jump, watch the forces, the speed and the graph, "
        "and open the parachute below 1500 m.")
STEPS = [("Mass", "Choose the sky-diver's mass: 60, 70 or 80 kg."),
         ("Jump", "Press Jump: the door opens and the diver jumps."),
         ("EnlargeGraph", "Press Time-velocity graph to watch the speed grow and level off."),
         ("ShrinkGraph", "Press Back to the fall to see the sky-diver again.")]
ALTITUDE = 2500.0   # the aircraft's height above the ground
S = 7.0             # people and things are drawn seven times their size, for a camera tens of metres off
START_X, END_X = -8175.0, -909.0
TL, TR, BL, BR, B, T, C = ui.TL, ui.TR, ui.BL, ui.BR, ui.B, ui.T, ui.C
SKY = [0.55, 0.75, 0.95, 1]
RED, BLUE = [0.85, 0.18, 0.15, 1], [0.15, 0.4, 0.9, 1]
GO = [0.75, 0.3, 0.05, 1]  # Jump and the parachute: an orange that white words read on
RED_INK, BLUE_INK = [0.65, 0.08, 0.06, 1], [0.08, 0.25, 0.7, 1]  # the arrows' captions, dark enough to read

# ---- the aircraft and the sky-diver aboard ---------------------------------------------------------
plane_x = -6800.0
plane, parts = skydive.aircraft("Aircraft", (plane_x, ALTITUDE, 0), 120)
plane["components"] += [{"type": "Rigidbody", "useGravity": False, "mass": 50, "drag": 0},
                        {"type": "AudioSource", "clip": {"asset": "sounds/aircraft.wav"}, "loop": True}]

figure = O("Figure", [], skydive.sky_diver_figure("Diver", S))
canopy = skydive.canopy("Parachute", S, scale=0.0068)


def pose(path, to, length):
    return [turn(path, (0, to), (length, to))]


TURNS = (("TurnLeft", -1), ("TurnRight", 1))  # the diver tilts to the side it turns to
# The diver's poses, turned as one: upright aboard, spread belly-down in the fall (head forward), head
# down when W dives, tilted for a turn, upright under the canopy and on landing.
anim = {"type": "Animator", "runtimeAnimatorController": {
    "name": "SkyDiver",
    "parameters": [{"name": n, "type": "Bool"} for n in ("JumpFromPlane", "SpeedIt", "OpenParachute", "isLanding")] +
                  [{"name": n, "type": "Trigger"} for n in ("TurnLeft", "TurnRight")],
    "layers": [{"name": "Base Layer", "defaultState": "InPlane", "states": [
        {"name": "InPlane", "length": 1, "loop": True, "curves": pose("Figure", (0, 0, 0), 1)},
        {"name": "Falling", "length": 1.5, "curves": [turn("Figure", (0, (0, 0, 0)), (1.5, (90, 0, 0)))]},
        {"name": "Dive", "length": 1, "curves": [turn("Figure", (0, (90, 0, 0)), (1, (140, 0, 0)))]},
        *[{"name": way, "length": 1, "curves": [turn("Figure", (0, (90, 0, 0)), (0.5, (90, 20 * k, -25 * k)),
                                                     (1, (90, 0, 0)))]} for way, k in TURNS],
        {"name": "Canopy", "length": 1.2, "curves": [turn("Figure", (0, (90, 0, 0)), (1.2, (0, 0, 0)))]},
        {"name": "Landed", "length": 0.6, "curves": pose("Figure", (0, 0, 0), 0.6)}],
        "transitions": [
            {"from": "InPlane", "to": "Falling", "conditions": [{"mode": "If", "parameter": "JumpFromPlane"}]},
            {"from": "Falling", "to": "Dive", "conditions": [{"mode": "If", "parameter": "SpeedIt"}]},
            {"from": "Dive", "to": "Falling", "conditions": [{"mode": "IfNot", "parameter": "SpeedIt"}]},
            *[{"from": "Falling", "to": way, "conditions": [{"mode": "If", "parameter": way}]} for way, _ in TURNS],
            *[{"from": way, "to": "Falling", "hasExitTime": True, "exitTime": 1} for way, _ in TURNS]] +
        [{"from": f, "to": "Canopy", "conditions": [{"mode": "If", "parameter": "OpenParachute"}]}
         for f in ("Falling", "Dive", "TurnLeft", "TurnRight")] +
        [{"from": "Canopy", "to": "Landed", "conditions": [{"mode": "If", "parameter": "isLanding"}]}]}]}}
diver = O("SkyDiver", [
    {"type": "Rigidbody", "mass": 8, "useGravity": False, "isKinematic": True, "constraints": 112},
    {"type": "CapsuleCollider", "radius": 0.3 * S, "height": 1.8 * S, "center": [0, -0.0 * S, 0]},
    anim,
    {"type": "AudioSource", "clip": {"asset": "sounds/wind.wav"}, "loop": True, "playOnAwake": False}],
    [figure, canopy], pos=(-9, 0, -4))
plane["children"].append(diver)

# ---- the sky and the ground ------------------------------------------------------------------------
clouds = [skydive.cloud("Cloud%d" % k, (x, y, z), 260, seed=k % 3) for k, (x, y, z) in enumerate(
    ((-6300, 2350, 260), (-5200, 2600, -420), (-7400, 2200, -300), (-4300, 2300, 380), (-3000, 1800, -200),
     (-6000, 1500, 300), (-2000, 2450, 150)))]
cloud_template = skydive.cloud("CloudTemplate", (0, -2000, 0), 120, active=False, seed=2)
cloud_template["tag"] = "Cloud"
# The ground reaches past what the camera sees from the aircraft's height.
ground = apparatus.prop("MiddleLandScape", "cube", (-4500, -1, 0), (80000, 2, 80000), [0.42, 0.63, 0.3, 1])
ground["components"].append(apparatus.box_collider())
detector = O("GroundDetector", [{"type": "BoxCollider", "isTrigger": True, "size": [1, 1, 1]}],
             pos=(-4500, 15, 0), scale=(12000, 30, 6000), tag="GroundDetector")
fields, trees = [], []
for i in range(16):
    for j in range(5):
        x, z = -9000 + i * 560, -1400 + j * 700
        if (i + j) % 3 == 0:
            fields.append(apparatus.prop("Field%d_%d" % (i, j), "cube", (x, 0.25, z), (420, 0.5, 520),
                                         [0.62, 0.7, 0.32, 1] if (i + j) % 2 else [0.33, 0.55, 0.25, 1]))
        trees.append(skydive.tree("Tree%d_%d" % (i, j), (x + 230, 0, z + 260), 32))
for o in [ground] + fields:
    o["components"][0]["castShadows"] = False
scenery = O("Scenery", [], [ground] + fields + trees)

# ---- the screen --------------------------------------------------------------------------------------
uim = O("UIManager")
u = own.on(uim, "UIManager")
d = own.on(diver, "SkyDivingPhysics")
a = own.on(plane, "Aircraft")
# Aboard, the camera flies with the aircraft, off its door's side; at the jump it follows the diver.
cam = camera.main(pos=(-25, 30, -175), rot=(10, 8, 0), fov=60, background=SKY, nearClipPlane=2,
                  farClipPlane=30000)
plane["children"].append(cam)

# Pictures of the lab's own: a dot, the two arrows (pointing down; the air drag's is turned up).
DOT, RED_ARROW, BLUE_ARROW = ("sprites/TerminalVelocity/dot.png", "sprites/TerminalVelocity/weight_arrow.png",
                              "sprites/TerminalVelocity/drag_arrow.png")
drawn_picture(DOT, 32, 32, [("circle", 0.5, 0.5, 0.45, (0.1, 0.12, 0.18))])
for picture, colour in ((RED_ARROW, RED[:3]), (BLUE_ARROW, BLUE[:3])):
    drawn_picture(picture, 64, 64, [("rect", 0.4, 0.0, 0.6, 0.6, 0.0, colour),
                                    ("poly", [(0.18, 0.55), (0.82, 0.55), (0.5, 1.0)], colour)])


def arrow_image(name, sprite, where, turned=False):
    o = ui.rect(O(name, [{"type": "Image", "sprite": {"asset": sprite}, "color": [1, 1, 1, 1]}], ui=True), *where)
    if turned:
        o["transform"] = {"rotation": [0, 0, 180]}
    return o


def readout(name, caption, lo, hi, where, value_name):
    """A caption, its value and a bar (read-only) in one box."""
    bar = screens.reading_bar(name + "Bar", lo, hi)
    box = ui.group(name, [ui.text_at(name + "Caption", caption, ((14, -8), (250, 36), TL, TL), 24, align="MiddleLeft"),
                          ui.text_at(value_name, "", ((-14, -8), (170, 36), TR, TR), 26, align="MiddleRight"),
                          ui.rect(bar, (0, 12), (-28, 22), (0, 0), (0.5, 0), (1, 0))], where)
    return box, bar


def side(name, caption, kids, where, shut):
    """A side panel: a white box sliding open from its edge (scale `shut`, 0 along its axis, while shut)."""
    p = ui.paint(ui.group(name, [ui.text_at(name + "Title", caption, ui.top_strip(36, 8), 26)] + kids,
                          where), ui.PANEL)
    p["transform"] = {"scale": list(shut)}
    return p


# The force panel: the air drag pushing up, the weight pulling down, drawn from the panel's middle.
drag_arrow = arrow_image("AirDragArrow", BLUE_ARROW, ((-60, 10), (70, 90), C, (0.5, 1)), turned=True)
weight_arrow = arrow_image("WeightArrow", RED_ARROW, ((60, -10), (70, 90), C, (0.5, 1)))
force_panel = side("ForcePanel", "Forces on the sky-diver", [
    drag_arrow, weight_arrow,
    ui.text_at("AirDragCaption", "Air drag", ((20, 60), (150, 32), BL, BL), 22, BLUE_INK),
    ui.text_at("WeightCaption", "Weight", ((-20, 60), (150, 32), BR, BR), 22, RED_INK),
    ui.text_at("ForceNote", "They balance at the terminal velocity", ui.bottom_strip(40, 14), 20)],
    ((30, -220), (400, 460), TL, TL), (0, 1, 1))
height_box, distance_bar = readout("HeightReadout", "Height", 0, ALTITUDE, ui.top_strip(90, 52),
                                   "HeightValue")
altitude_panel = side("AltitudePanel", "Altitude", [height_box], ((-300, -160), (460, 160), T, T),
                      (1, 0, 1))
speed_box, speed_bar = readout("SpeedReadout", "Speed", 0, 60, ui.top_strip(90, 52), "SpeedValue")
tv_box, tv_bar = readout("TerminalReadout", "Terminal velocity", 0, 60, ui.top_strip(90, 150),
                         "TvValue")
speed_panel = side("SpeedPanel", "Speed", [speed_box, tv_box], ((-30, -250), (460, 260), TR, TR),
                   (0, 1, 1))
# The mass chosen and its weight, each read on a line of its own, over the note on what they do.
mass_row, _ = readout("MassReadout", "Mass", 0, 1, ui.top_strip(40, 48), "MassValue")
weight_row, _ = readout("WeightReadout", "Weight", 0, 1, ui.top_strip(40, 92), "WeightValue")
for row in (mass_row, weight_row):
    row["children"] = row["children"][:2]  # a reading, no bar
mass_panel = side("MassPanel", "Mass and weight", [
    mass_row, weight_row,
    ui.text_at("MassNote", "Weight W = m g. A heavier diver needs more air drag to balance the weight, so "
               "it falls faster before the speed levels off.", ui.top_strip(130, 136, 15), 22)],
    # Right of the diver (falling free, and lower on the screen under the canopy), left of the guidance's
    # hint: over the middle it covered the diver under the canopy.
    ((240, 120), (420, 280), B, B), (1, 0, 1))
force_button = ui.button_at("ForceButton", "Forces", ((30, -150), (200, 60), TL, TL), [u("ForceSlider")])
altitude_button = ui.button_at("AltitudeButton", "Altitude", ((-300, -90), (220, 60), T, T), [u("AltitudeMeter")])
speed_button = ui.button_at("SpeedButton", "Speed", ((-30, -180), (200, 60), TR, TR), [u("SpeedAndTerminalVelocity")])
mass_button = ui.button_at("MassButton", "Mass", ((300, 40), (200, 60), B, B), [u("MassChanger")])
graph_button = ui.button_at("GraphButton", "Time-velocity graph", ((-30, 40), (320, 60), BR, BR), [u("SwapGraphViews")])
keys_note = ui.notice("KeysNote", "Keys: J jumps, P opens the parachute, W dives, A and D turn",
                      ((30, 180), (580, 44), BL, BL), (12, 4), 20, ui.YELLOW)
ui_parent = ui.group("SidePanels", [force_panel, altitude_panel, speed_panel, mass_panel, force_button,
                                    altitude_button, speed_button, mass_button, graph_button, keys_note], active=False)

# Before the jump: the diver's mass, then Jump; the parachute's button comes below 1500 m.
mass_buttons = [ui.button_at("Mass%d" % kg, "%d kg" % kg, ((20 + k * 180, 16), (160, 64), BL, BL),
                             [d("ChangeMassTo%d" % kg)], ui.WHITE, ink=ui.INK) for k, kg in enumerate((60, 70, 80))]
chooser = ui.paint(ui.group("MassChooser", [ui.text_at("MassChooserCaption", "The sky-diver's mass",
                                                       ui.top_strip(36, 8), 24)] + mass_buttons,
                            ((30, 30), (580, 140), BL, BL)), ui.LIGHT_FACE)
jump = ui.button_at("JumpButton", "Jump", ((0, 40), (260, 70), B, B), [a("OpenDoor")], GO, 30, active=False)
parachute_button = ui.button_at("ParachuteButton", "Open parachute", ((0, 40), (300, 70), B, B),
                                [d("PlayerOpenedParachute")], GO, 28, active=False)
play_pause = ui.button_at("PlayPauseButton", "Pause", ((-30, -104), (150, 60), TR, TR), [u("PlayPause")])
sound = ui.button_at("SoundButton", "Sound off", ((-190, -104), (180, 60), TR, TR), [u("AudioMuteUnMute")])
reset = ui.button_at("ResetButton", "Reset", ((-310, -30), (150, 64), TR, TR), [u("ResetScene")], ui.RESET_RED)
back = ui.button_at("BackButton", "Back", ((-470, -30), (140, 64), TR, TR), active=False)
title = ui.notice("TitleBar", TITLE, ((0, -14), (820, 60), T, T), (10, 6), 34)

# ---- the enlarged graph view -------------------------------------------------------------------------
# The graph fills the screen above a strip holding the readouts; the scene goes on small in the strip's
# right-hand corner, where the frame (SmallCamTexture) lies over it.
CAM_RECT = [1400 / 1920, 30 / 1080, 490 / 1920, 230 / 1080]
label_x = ui.text_at("LabelTemplateX", "", ((0, 0), (60, 30), BL, C), 20)
label_y = ui.text_at("LabelTemplateY", "", ((0, 0), (60, 30), BL, C), 20, align="MiddleRight")
dash_x = ui.paint(ui.group("DashTemplateX", [], ((0, 0), (2, 10), BL, C)), ui.INK)
dash_y = ui.paint(ui.group("DashTemplateY", [], ((0, 0), (10, 2), BL, C)), ui.INK)
templates = ui.group("GraphTemplates", [label_x, label_y, dash_x, dash_y], ((0, 0), (10, 10), BL, BL), active=False)
container = ui.group("GraphContainer", [], ((90, 50), (1700, 430), BL, BL))
axis_x = ui.paint(ui.group("AxisX", [], ((90, 50), (1760, 3), BL, BL)), ui.INK)
axis_y = ui.paint(ui.group("AxisY", [], ((90, 50), (3, 440), BL, BL)), ui.INK)
# The plot stands high enough to leave its time caption a line of its own above the strip below.
viewport = ui.paint(ui.group("GraphViewport", [axis_y, container], ((40, -154), (1850, 510), TL, TL),
                             comps=[{"type": "RectMask2D"}]), [1, 1, 1, 1])
viewport["children"].insert(0, axis_x)
viewport["components"].append({"type": "ScrollRect", "content": R(container, "RectTransform"), "horizontal": True,
                               "vertical": False, "movementType": "Clamped", "inertia": False})
graph_title = ui.text_at("GraphTitle", "Speed against time", ((320, -104), (470, 50), TL, TL), 30, active=False)
y_caption = ui.text_at("GraphYLabel", "Speed (m/s)", ((40, -126), (240, 28), TL, TL), 22, align="MiddleLeft",
                       active=False)
x_caption = ui.text_at("GraphXLabel", "Time (s), running to the right \u2192", ((90, -667), (500, 30), TL, TL), 22,
                       align="MiddleLeft", active=False)
# The asks to scroll stand under the plot, at the strip's empty left end: over the plot's top right
# they lay over the parachute's arrows there.
SCROLL_ASK = ((30, 294), (560, 56), BL, BL)
scroll_hint = ui.notice("ScrollHint", "Drag the graph to the left to see the rest", ((30, -30), (560, 56), BL, TL),
                        (16, 8), 24, ui.YELLOW, active=False)
shrink = ui.button_at("GraphShrinkButton", "Back to the fall", ((-380, -104), (260, 60), TR, TR), [u("SwapGraphViews")])
g_height, graph_bar = readout("GHeight", "Height", 0, ALTITUDE, ((630, 150), (440, 90), BL, BL), "GHeightValue")
g_height["active"] = False
values = ui.group("GraphValues", [
    ui.text_at("GSpeedCaption", "Speed", ((14, -14), (200, 36), TL, TL), 24, align="MiddleLeft"),
    ui.text_at("GSpeedValue", "", ((-14, -14), (170, 36), TR, TR), 26, align="MiddleRight"),
    ui.text_at("GTvCaption", "Terminal velocity", ((14, -62), (250, 36), TL, TL), 24, align="MiddleLeft"),
    ui.text_at("GTvValue", "", ((-14, -62), (170, 36), TR, TR), 26, align="MiddleRight")],
    ((630, 30), (440, 110), BL, BL), active=False)
g_drag = arrow_image("GAirDragArrow", BLUE_ARROW, ((-50, 0), (60, 80), C, (0.5, 1)), turned=True)
g_weight = arrow_image("GWeightArrow", RED_ARROW, ((50, 0), (60, 80), C, (0.5, 1)))
g_arrows = ui.group("GraphArrows", [g_drag, g_weight,
                                    ui.text_at("GDragCaption", "Air drag", ((6, 8), (120, 28), BL, BL), 20, BLUE_INK),
                                    ui.text_at("GWeightCaption", "Weight", ((-6, 8), (120, 28), BR, BR), 20, RED_INK)],
                    ((1090, 30), (260, 300), BL, BL), active=False)
# The frame over the scene's small view: a picture with nothing drawn in it, only its caption.
small_cam = ui.rect(O("SmallCamTexture", [{"type": "RawImage", "color": [1, 1, 1, 0]}], [
    ui.notice("SmallCamCaption", "The sky-diver now", ((0, 0), (250, 36), TL, TL), (10, 4), 20)],
    ui=True, active=False), (-30, 30), (490, 230), BR, BR)
# Above the scene's small view, the strip's right-hand part, under the guidance's hint.
strip_right = ui.paint(ui.group("GraphStripRight", [], ((0, -700), (550, 120), TR, TR)), [0.9, 0.92, 0.96, 1])
graph_content = ui.group("GraphContent", [strip_right, viewport, graph_title, y_caption, x_caption, scroll_hint,
                                          shrink], active=False)
graph_ui = ui.group("GraphUI", [graph_content], ((0, 0), (0, 700), (0, 1), (0.5, 1), (1, 1)),
                    comps=[{"type": "Image", "enabled": False, "color": [0.96, 0.97, 0.99, 1]}])
graph_strip = ui.group("GraphStrip", [values, g_height, g_arrows], ((0, 0), (1370, 380), BL, BL),
                       comps=[{"type": "Image", "enabled": False, "color": [0.9, 0.92, 0.96, 1]}])
# The strip first, so that the graph's ask to scroll, standing at the strip's left end, is drawn over it.
graph_objects = ui.group("GraphView", [graph_strip, graph_ui, small_cam, templates])

# ---- the guided mode ---------------------------------------------------------------------------------
# Its button and exit, banner and objective, and a hint beside each control it frees in turn.
guide = O("GuidedMode")
gm = own.on(guide, "InstructionDoneScriptTerminalVelocity")
post = O("PostProcessing", [{"type": "PostProcessVolume"}])
HINTS = [("weightI", "WeightHint", "Choose 60 kg for the sky-diver", ((30, 240), (580, 60), BL, BL)),
         ("jumpI", "JumpHint", "Press Jump (or the J key)", ((0, 130), (420, 60), B, B)),
         ("altitudeI", "AltitudeHint", "Press Altitude to see the height", ((-300, -160), (460, 60), T, T)),
         ("speedI", "SpeedHint", "Press Speed: the speed and the terminal velocity", ((-30, -250), (560, 60), TR, TR)),
         ("massI", "MassHint", "Press Mass: the mass and the weight", ((280, 110), (440, 60), B, B)),
         ("forceI", "ForceHint", "Press Forces: the weight and the air drag", ((30, -220), (480, 60), TL, TL)),
         ("graphI", "GraphHint", "Press Time-velocity graph", ((-30, 110), (400, 60), BR, BR)),
         ("pauseI", "PauseHint", "Press Pause", ((-30, -170), (300, 56), TR, TR)),
         ("playI", "PlayHint", "Press Play to go on", ((-30, -170), (300, 56), TR, TR)),
         ("graphEnlargeI", "ShrinkHint", "Press Back to the fall", ((-380, -170), (340, 56), TR, TR)),
         # Beside its button, not above it, where the open Mass panel's note ends.
         ("parachuteOpenI", "ParachuteHint", "Open the parachute now", ((-380, 45), (420, 60), B, B)),
         ("scrollGraphI", "ScrollGraphHint", "Scroll the graph: drag it to the left", SCROLL_ASK),
         # The guide ends on the enlarged graph: the strip's empty left end, clear of the plot.
         ("instructionDoneMI", "GuideDone", "Well done! Leave guided mode to try it on your own.",
          ((30, 240), (580, 110), BL, BL))]
hints = [ui.notice(n, t, where, (16, 10), 24, ui.YELLOW, active=False) for _, n, t, where in HINTS]
objective_next = ui.button_at("ObjectiveNext", "Next", ((0, 20), (180, 60), B, B), [gm("ObjectiveNextClick")])
objective = ui.paint(ui.group("ObjectivePanel", [
    ui.text_at("ObjectiveText", "Objective: watch the sky-diver's speed grow until the air drag balances the "
               "weight (the terminal velocity), then open the parachute and land.", ui.top_strip(120, 14, 20), 26),
    objective_next], ((0, 300), (760, 230), T, T), active=False), ui.PANEL)
banner = ui.banner("GuidedBanner", "Guided mode", ((0, -84), (300, 50), T, T), 26, (0, 0))
guide_button = ui.button_at("InstructionButton", "Guide me", ((-30, -30), (260, 64), TR, TR), [gm("InstructionClick")])
exit_button = ui.button_at("ExitGuideButton", "Leave guided mode", ((-30, -30), (260, 64), TR, TR),
                           [gm("ExitInstructionMode")], size=22, active=False)
guide["components"] = [own.comp(
    "InstructionDoneScriptTerminalVelocity", objectivePanel=R(objective), objectiveTransform=R(objective, "RectTransform"),
    instructionButton=R(guide_button, "Button"), exitInstructionMode=R(exit_button), instructionImage=R(banner),
    postProcessing=R(post, "PostProcessVolume"), instructionMode={"name": "Guided"},
    **{field: R(h) for (field, *_), h in zip(HINTS, hints)})]

canvas = screens.canvas("Canvas", [graph_objects, title, ui_parent, chooser, jump, parachute_button, play_pause, sound,
                                   reset, back] + hints + [objective, banner, guide_button, exit_button], sorting=1)

graph_ui["components"].append(own.comp(
    "TimeVelocityGraphTV", circleSprite={"asset": DOT}, blueArrow={"asset": BLUE_ARROW}, redArrow={"asset": RED_ARROW},
    arrowIndicator=R(scroll_hint), graphContainer=R(container, "RectTransform"),
    horizontalTemplate_x=R(label_x, "RectTransform"), verticalTemplate_y=R(label_y, "RectTransform"),
    dashTemplateX=R(dash_x, "RectTransform"), dashTemplateY=R(dash_y, "RectTransform"), title=R(graph_title),
    xLabel=R(x_caption), yLabel=R(y_caption), scrollView=R(viewport, "ScrollRect"), maxYValue=700))

uim["components"] = [own.comp(
    "UIManager", leftSlider=R(force_panel, "RectTransform"), upSlider=R(altitude_panel, "RectTransform"),
    downSlider=R(mass_panel, "RectTransform"), rightSlider=R(speed_panel, "RectTransform"),
    massButtons=[R(b, "Image") for b in mass_buttons], massButtonsB=[R(b, "Button") for b in mass_buttons],
    massChooser=R(chooser),
    showGraph=R(graph_button, "Button"), graphEnlargeButton=R(shrink, "Button"),
    altitudeButton=R(altitude_button, "Button"), forceButton=R(force_button, "Button"),
    speedButton=R(speed_button, "Button"), massButton=R(mass_button, "Button"),
    parachuteButton=R(parachute_button, "Button"), jumpButton=R(jump, "Button"), backButton=R(back, "Button"),
    resetButton=R(reset, "Button"), playPauseButton=R(play_pause, "Button"),
    tvValue=R(tv_box["children"][1], "Text"), speedValue=R(speed_box["children"][1], "Text"),
    heightValue=R(height_box["children"][1], "Text"), massValue=R(mass_row["children"][1], "Text"),
    weightValue=R(weight_row["children"][1], "Text"), g_tvValue=R(values["children"][3], "Text"),
    g_speedValue=R(values["children"][1], "Text"), g_heightValue=R(g_height["children"][1], "Text"),
    tvSlider=R(tv_bar, "Slider"), speedSlider=R(speed_bar, "Slider"), distanceSlider=R(distance_bar, "Slider"),
    graphSlider=R(graph_bar, "Slider"), weightArrow=R(weight_arrow), airDragArrow=R(drag_arrow),
    g_weightArrow=R(g_weight), g_airDragArrow=R(g_drag), uiParent=R(ui_parent),
    SmallCamTexture=R(small_cam, "RawImage"), smallCameraRect=CAM_RECT, graphUI=R(graph_ui, "Image"),
    graphParent=R(graph_strip, "Image"), graphUIParent=R(graph_content), valueContainer=R(values),
    g_arrowParent=R(g_arrows), g_hideGraph=R(shrink), grassMat=R(ground, "MeshRenderer"), mainCamera=R(cam, "Camera"),
    aircraftAudio=R(plane, "AudioSource"), skyDriverAudio=R(diver, "AudioSource"),
    audioButton=R(sound, "Image"))]

diver["components"] += [
    own.comp("SkyDivingPhysics", cloudPrefab=R(cloud_template), skyDiver=R(diver), parachute=R(canopy),
             airDensity=1.2, areaOfSurface=0.7, dragCoefficient=1, parachuteOpening={"asset": "sounds/canopy.wav"},
             parachuteOpenedAir={"asset": "sounds/wind.wav"}, fallingSound={"asset": "sounds/landing.wav"}),
    own.comp("SkyDiver", parachute=R(canopy), **{k: R(o, "MeshRenderer") for k, o in zip(
        ("body", "top", "bottom", "gloves", "shoes", "bag", "helmet"), figure["children"])})]
plane["components"].append(own.comp(
    "Aircraft", speed=150, planeStartPositionX=START_X, planeEndPositionX=END_X,
    **{k: R(parts[k]) for k in ("leftFan_front", "leftFan_back", "rightFan_front", "rightFan_back", "fan_left",
                                "fan_right", "up_door", "down_door")}))

help_canvas = guidance.windows(PLAN, hint_rect=((-30, 270), (460, 110), BR, BR), tabs=[guidance.tab(TITLE, STEPS)])

# The sun towards the camera's side after the opening (it looks back at the diver), and a weaker light
# from the other side, so that no side of the canopy or of a cloud is left grey.
lights = [camera.sun(pos=(0, 3000, 0), rot=(50, 210, 0)), camera.sun(pos=(0, 3000, 0), rot=(25, 30, 0), intensity=0.35)]
scene = {"objects": lights + [scenery, detector, plane] + clouds +
                    [cloud_template, uim, guide, post, canvas, help_canvas,
                     screens.event_system()]}
write_json(out_path(__file__, "TerminalVelocity.json"), scene)
