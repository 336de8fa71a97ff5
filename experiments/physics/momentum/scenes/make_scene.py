#!/usr/bin/env python3
"""Writes Momentum.json, the bench of module Momentum: two cars on one straight road between two end
walls, each with the oil drums it carries (its mass) and its bumpers (the collision time), the
cameras riding with the cars and the overview's view points, and the controls: each car's mass and
velocity (sliders with - and +), the three modes, the collision time, play/pause, slow motion,
reset, the views and the car-follow buttons, the readings panel that slides in with its bars and the
net force's arrow, the zoom, the guided mode with its hints, the guidance with its steps, and the
lesson's start panel over it all at the lab's opening (the explainer video, the bench, the assessment
page). Laid
out against 1920 x 1080 (the app's Back keeps the top-left corner). This file holds only the
bench's data.
"""
from scenes import apparatus, camera, guidance, out_path, screens, ui, write_json
from scenes import lesson as lesson_ui
from scenes.core import O, R, walk
from scenes.namespace import Namespace

NS = "Momentum."
own = Namespace(NS)
TITLE = "Momentum: two cars collide"
PLAN = ("Two cars drive along one road and collide. Set each car's mass and velocity, choose an elastic or an "
        "inelastic collision, press Play and compare the momentum before and after.")
STEPS = [("Mass", "Press + beside a car's mass: it carries another oil drum (200 kg)."),
         ("Velocity", "Press + beside a car's velocity: a minus velocity drives it the other way."),
         ("Play", "Press Play: the cars set off and collide."),
         ("Readings", "Press Readings to compare the values before and after the collision."),
         ("Follow", "Press Follow car 1 or Follow car 2 to keep a car in view."),
         ("Inelastic", "Reset, choose Inelastic and play again: the cars stick together."),
         ("NewtonsLaw", "Reset, then choose Newton's second law to see the force on car 1."),
         ("CollisionTime", "Change the collision time: a longer collision means a smaller force."),
         ("LawPlay", "Press Play: the cars now take the collision time to change their speeds."),
         ("LawReadings", "Watch the cars meet, then press Readings."),
         ("NetForce", "Read the net force on car 1 with the readings open: its change of momentum over the "
                      "collision time.")]

ROAD, GRASS, KERB = [0.3, 0.31, 0.33, 1], [0.45, 0.66, 0.33, 1], [0.95, 0.95, 0.92, 1]
RED, BLUE, DRUM, RUBBER = [0.82, 0.16, 0.12, 1], [0.15, 0.36, 0.8, 1], [0.2, 0.5, 0.3, 1], [0.12, 0.12, 0.12, 1]
ROAD_TOP = 0.04
CAR_X = (-10.0, 6.0)  # where the cars stand at the start
DRUMS = 5             # one per mass step: 1000 kg up to 2000 kg


def car(i, color):
    """Car i: the body (facing +z in its own frame, so its yaw of 90 drives it along +x), its drums
    on the roof (child 1, one per 200 kg), its bumpers front and back, the rear wheels' colliders and
    the camera riding behind it."""
    model = O("Car%dModel" % i, [], [apparatus.car("Car%d" % i, (0, 0, 0), color)], rot=(0, -90, 0))
    drums = O("Car%dDrums" % i, [], [apparatus.prop("Car%dDrum%d" % (i, k), "cylinder", (0, 1.625, -1.2 + 0.45 * k),
                                                    (0.36, 0.25, 0.36), DRUM) for k in range(DRUMS)])
    bumpers = [O("Car%dBumper%s" % (i, end), [], [apparatus.prop("Car%dBumper%sPad" % (i, end), "cube",
                                                                 (0, 0, 0.06 * way), (0.8, 0.18, 0.12), RUBBER)],
                 pos=(0, 0.55, 2.1 * way)) for end, way in (("Front", 1), ("Back", -1))]
    wheels = [O("Car%dWheelCollider%s" % (i, side), [{"type": "WheelCollider", "radius": 0.35,
                                                       "suspensionDistance": 0.05}], pos=(x, 0.35, -1.35))
              for side, x in (("RL", -0.85), ("RR", 0.85))]
    chase = camera.plain("Car%dCamera" % i, (0, 3.2, -9), (14, 0, 0), 55, [0.62, 0.8, 0.95, 1], active=False)
    body = {"type": "Rigidbody", "mass": 1000, "isKinematic": True, "useGravity": False, "constraints": 124}
    box = {"type": "BoxCollider", "center": [0, 0.75, 0], "size": [1.8, 1.2, 4.2]}
    o = O("Car%d" % i, [body, box, {"type": "AudioSource"}], [model, drums] + bumpers + wheels + [chase],
          pos=(CAR_X[i], ROAD_TOP, 0), rot=(0, 90, 0))
    return o, model, drums, bumpers, wheels, chase


cars = [car(0, RED), car(1, BLUE)]


def wheel(i, k):
    return R(cars[i][1]["children"][0]["children"][4 + k], "Transform")


for i, (o, model, drums, bumpers, wheels, chase) in enumerate(cars):
    o["components"].append(own.comp(
        "CarControl", frontLeftWheelMesh=wheel(i, 0), frontRightWheelMesh=wheel(i, 1), rearLeftWheelMesh=wheel(i, 2),
        rearRightWheelMesh=wheel(i, 3), wheelRL=R(wheels[0], "WheelCollider"), wheelRR=R(wheels[1], "WheelCollider")))

# The road between its end walls (named "END": a car that reaches one stops there), on the grass.
ground = apparatus.prop("Ground", "cube", (0, -0.05, 0), (300, 0.1, 300), GRASS, comps=[apparatus.box_collider()])
road = apparatus.prop("Road", "cube", (0, ROAD_TOP / 2, 0), (64, ROAD_TOP, 6), ROAD, comps=[apparatus.box_collider()])
lines = [apparatus.prop("RoadLine%d" % k, "cube", (-28 + 4 * k, ROAD_TOP + 0.002, 0), (2, 0.004, 0.15), KERB)
         for k in range(15)]
walls = [apparatus.prop("END", "cube", (x, ROAD_TOP + 0.75, 0), (1, 1.5, 6.4), [0.85, 0.75, 0.2, 1],
                        comps=[apparatus.box_collider()]) for x in (-30.5, 30.5)]
scenery = O("Scenery", [], [ground, road] + lines + walls)

# ---- the cameras ----------------------------------------------------------------------------------
cam = camera.main(pos=(-2, 6.5, -18), rot=(16, 0, 0), fov=50, background=[0.62, 0.8, 0.95, 1])
target = O("OrbitTarget", pos=(-2, 1.0, 0))
# The overview's view points (the camera glides after the one of the followed car, which travels
# along with its car), one pair per car.
front_points = [O("FrontPoint%d" % i, pos=(x + 8, 6.5, -18), rot=(16, 0, 0)) for i, x in enumerate(CAR_X)]
top_points = [O("TopPoint%d" % i, pos=(x + 8, 26, -6), rot=(72, 0, 0)) for i, x in enumerate(CAR_X)]
points = O("ViewPoints", [], front_points + top_points)

# ---- the screen -----------------------------------------------------------------------------------
TL, TR, BL, BR, B, T, C, L, RIGHT = ui.TL, ui.TR, ui.BL, ui.BR, ui.B, ui.T, ui.C, ui.L, ui.RIGHT
uim = O("UIHandler")
u = own.on(uim, "UIHandler")
LIGHT_BAR = [0.72, 0.85, 1, 1]


def car_panel(i, color):
    """Car i's mass and velocity: a label and value over a row of -, slider, +."""
    def row(kind, lo, hi, value):
        slider = ui.slider("Car%d%sSlider" % (i, kind), lo, hi, value, whole=True)
        return O("Car%d%sRow" % (i, kind), [], [ui.button("Car%d%sMinus" % (i, kind), "-"), slider,
                                                 ui.button("Car%d%sPlus" % (i, kind), "+")], ui=True)
    kids = [ui.text("Car%dTitle" % i, "Car %d" % (i + 1), 28, color=color),
            ui.text("Car%dMassLabel" % i, "Mass", align="MiddleLeft"), ui.text("Car%dMassValue" % i, "", 26),
            row("Mass", 0, DRUMS, 0),
            ui.text("Car%dVelocityLabel" % i, "Velocity", align="MiddleLeft"),
            ui.text("Car%dVelocityValue" % i, "", 26),
            row("Velocity", -10, 10, (5, 0)[i])]
    return ui.paint(O("Car%dPanel" % i, [], kids, ui=True), ui.PANEL)


panels = [car_panel(0, RED), car_panel(1, BLUE)]
modes = [ui.button("ModeElastic", "Elastic", calls=[u("ElasticState")], color=ui.WHITE),
         ui.button("ModeInelastic", "Inelastic", calls=[u("InelasticState")], color=ui.WHITE),
         ui.button("ModeNewtonsLaw", "Newton's second law", calls=[u("NewtonsSecoundLawState")], color=ui.WHITE)]
mode_bar = O("Modes", [], modes, ui=True)
time_slider = ui.slider("TimeSlider", 1, 4, 1, whole=True)
time_group = ui.paint(O("TimeGroup", [], [
    ui.text("TimeLabel", "Collision time", align="MiddleLeft"), ui.text("TimeValue", "", 26),
    O("TimeRow", [], [ui.button("TimeMinus", "-", calls=[u("DecreaseCollisionTime")]), time_slider,
                      ui.button("TimePlus", "+", calls=[u("IncreaseCollisionTime")])], ui=True)], ui=True), ui.PANEL)


def bar(name, lo, hi):
    """A readout bar: the value's length on a track, its number over it (its child text)."""
    b = screens.reading_bar(name, lo, hi, LIGHT_BAR)
    b["children"].append(ui.fill(ui.text(name + "Text")))
    return b


def bar_row(name, label, lo, hi):
    return O(name + "Row", [], [ui.text(name + "Label", label, align="MiddleLeft"),
                                bar(name + "Before", lo, hi), bar(name + "After", lo, hi)], ui=True)


readings_kids = [ui.text("HeadBefore", "Before", 26), ui.text("HeadAfter", "After", 26)]
for i in range(2):
    readings_kids += [bar_row("Car%dVelocity" % i, "Car %d velocity (m/s)" % (i + 1), -10, 10),
                      bar_row("Car%dMomentum" % i, "Car %d momentum (kg m/s)" % (i + 1), -20000, 20000),
                      O("Car%dKineticGroup" % i, [], [bar_row("Car%dKinetic" % i,
                                                              "Car %d kinetic energy (J)" % (i + 1), 0, 100000)],
                        ui=True)]
readings_kids += [bar_row("TotalMomentum", "Total momentum (kg m/s)", -40000, 40000),
                  O("TotalKineticSection", [], [O("TotalKineticGroup", [], [
                      bar_row("TotalKinetic", "Total kinetic energy (J)", 0, 200000)], ui=True)], ui=True),
                  O("NetForceSection", [], [O("NetForceGroup", [], [
                      bar_row("NetForce", "Net force on car 1 (N)", 0, 40000),
                      O("NetForceArrow", [{"type": "Image", "color": list(ui.RED)}], [
                          O("NetForceArrowHead", [{"type": "Image", "color": list(ui.RED)}], ui=True, rot=(0, 0, 45))],
                        ui=True)], ui=True)], ui=True)]
readings = ui.paint(O("Readings", [], readings_kids, ui=True), ui.PANEL)
net_row = readings_kids[-1]["children"][0]["children"][0]
net_row["children"][1]["active"] = False

slow = ui.button("SlowMotionButton", "Slow motion", calls=[u("Rewind_BtnClicked")])
play = ui.button("PlayPauseButton", "Play", calls=[u("PlayPause_BtnClicked")])
reset = ui.button("ResetButton", "Reset", calls=[u("Reset_BtnClicked")], color=ui.RESET_RED)
upper = ui.button("ReadingsButton", "Readings", calls=[u("CenterHandle_btnClicked")])
follow = [ui.button("FollowCar0", "Follow car 1", calls=[u("LeftClick")], color=ui.WHITE),
          ui.button("FollowCar1", "Follow car 2", calls=[u("RightClick")], color=ui.WHITE)]
v = own.on(cam, "CameraSwitchMotor")
view_buttons = [ui.button(view + "ViewButton", caption, calls=[v(view + "View")]) for view, caption in (
    ("Front", "Front view"), ("Top", "Top view"), ("Left", "Car 1 camera"), ("Right", "Car 2 camera"))]
view_caption = ui.notice("ViewCaption", "Front View", ((-30, 294), (240, 40), BR, BR), (4, 2), 24)
zoom = ui.slider("ZoomSlider", 20, 70, 50)
zoom_in, zoom_out = ui.button("ZoomIn", "Zoom +"), ui.button("ZoomOut", "Zoom -")
zoom_label = ui.notice("ZoomLabel", "Zoom", ((-30, 447), (240, 40), BR, BR), (4, 2), 24)
back = ui.button("BackButton", "Back", active=False)  # the lab's own way out; in the app, the app's Back
# Shown over the grass under the road, above the bottom buttons and the guided mode's hints there,
# clear of the open readings (at the top it covered their "Before" heading); it appears in place,
# since sliding in from an edge it would cross the buttons or the readings.
speed_message = ui.notice("SpeedReduceMessage", "Slower: the cars now run in slow motion",
                          ((0, 260), (620, 64), B, B), (16, 10), 26, ui.YELLOW, active=False)
touch_hint = ui.notice("MobileControlMessage", "Pinch to zoom, drag one finger to look around",
                       ((0, -260), (620, 60), T, T), (16, 10), 24, ui.YELLOW, active=False)

# The guided mode: its button and exit, banner, objective, and a hint beside each control in turn.
guide = O("GuidedMode")
g = own.on(guide, "InstructionDataScriptMomentum")
post = O("PostProcessing", [{"type": "PostProcessVolume"}])
HINTS = [("cameraLeftI", "CarViewHint", "Press Car 1 camera to ride with car 1", ((-290, 250), (460, 60), BR, BR)),
         # Above the bottom row, where it lay over the Readings button.
         ("cameraFrontI", "FrontViewHint", "Press Front view to look from the side", ((-290, 110), (460, 60), BR, BR)),
         ("zoomInOutI", "ZoomHint", "Zoom in: the wheel, the zoom slider or Zoom +", ((-290, 360), (560, 60), BR, BR)),
         ("cameraOrbitI", "OrbitHint", "Drag on the road to look round the cars", ((0, 120), (560, 60), C, C)),
         ("upperUII", "ReadingsHint", "Press Readings to see the values", ((330, 110), (460, 60), B, B)),
         # The readings are open from their step on, under the mode buttons: the hints that follow keep
         # clear of them (beside car 1's panel they covered two of its rows), under car 1's panel or on
         # the grass under the road.
         ("massChangeI", "MassHint", "Press + to give car 1 another drum", ((30, -435), (440, 84), TL, TL)),
         ("velocityChangeI", "VelocityHint", "Press + to make car 1 faster", ((30, -435), (440, 84), TL, TL)),
         ("playSceneI", "PlayHint", "Press Play", ((-100, 110), (260, 60), B, B)),
         ("followRightCarI", "FollowHint", "Press Follow car 2", ((30, 180), (320, 60), BL, BL)),
         ("slowMotionI", "SlowMotionHint", "Press Slow motion", ((-330, 110), (300, 60), B, B)),
         ("resetSceneI", "ResetHint", "Press Reset", ((110, 110), (260, 60), B, B)),
         ("inelasticClickI", "InelasticHint", "Choose Inelastic: the cars stick together", ((0, 380), (560, 60), B, B)),
         ("newtonLawClickI", "LawHint", "Choose Newton's second law", ((330, 380), (460, 60), B, B)),
         ("increaseTimeI", "TimeHint", "Press + to make the collision last longer",
          ((30, -660), (560, 60), TL, TL)),
         ("instructionDoneMI", "GuideDone", "Well done! Leave guided mode to try it on your own.",
          ((0, 170), (760, 80), B, B))]
hints = [ui.notice(n, t, where, (16, 10), 24, ui.YELLOW, active=False) for _, n, t, where in HINTS]
orbit_help = ui.button("OrbitHintButton", "Show me", calls=[g("CameraOrbitInstruction")])
hints[3]["children"].append(orbit_help)
objective = ui.paint(O("ObjectivePanel", [], [
    ui.text("ObjectiveText", "Objective: find what stays the same when two cars collide", 28),
    ui.button("ObjectiveButton", "Start", calls=[g("ObjectiveNextClick")])], ui=True, active=False), ui.PANEL)
# Between the title and the exit, a clear gap either side (it touched the exit's left edge).
banner = ui.banner("GuidedBanner", "Guided mode", ((-320, -30), (200, 44), TR, TR), 26, (0, 0))
guide_button = ui.button("InstructionButton", "Guide me", calls=[g("InstructionClick")])
exit_button = ui.button("ExitGuideButton", "Leave guided mode", calls=[g("ExitInstructionClick")], active=False)
title = ui.notice("TitleBar", TITLE, ((0, -14), (820, 60), T, T), (10, 6), 34)
# A run locks the set-up controls: they darken, their captions stay readable.
canvas = screens.canvas("Canvas", [title, mode_bar] + panels + [time_group, slow, play, reset, upper] + follow +
                        view_buttons + [view_caption, zoom_label, zoom, zoom_in, zoom_out, back, readings,
                                        speed_message, touch_hint] + hints
                        + [objective, banner, guide_button, exit_button], sorting=1)

# The readings' rows close enough that the open panel fits between the mode buttons and the road.
ROW_PITCH = 40
READINGS_HIGH = 62 + ROW_PITCH * 8 + 4
READINGS_SHOWN_AT = (0, 540 - 150 - READINGS_HIGH // 2)  # its top 150 under the screen's

SCREEN = {
    "Modes": ((0, -84), (960, 60), T, T),
    "Modes/ModeElastic": ((0, 0), (300, 60), L, L),
    "Modes/ModeInelastic": ((0, 0), (300, 60), C, C),
    "Modes/ModeNewtonsLaw": ((0, 0), (300, 60), RIGHT, RIGHT),
    # Under car 1's panel: the open readings take the middle under the mode buttons.
    # Low enough to clear car 1's panel, short enough to clear car 1's roof on the road below.
    "TimeGroup": ((30, -424), (440, 100), TL, TL),
    "TimeGroup/TimeLabel": ((20, -6), (240, 36), TL, TL),
    "TimeGroup/TimeValue": ((-20, -6), (140, 36), TR, TR),
    "TimeGroup/TimeRow": ((0, -44), (400, 52), T, T),
    "TimeGroup/TimeRow/TimeMinus": ((0, 0), (60, 52), L, L),
    "TimeGroup/TimeRow/TimeSlider": ((0, 0), (240, 26), C, C),
    "TimeGroup/TimeRow/TimePlus": ((0, 0), (60, 52), RIGHT, RIGHT),
    "SlowMotionButton": ((-330, 40), (220, 60), B, B),
    "PlayPauseButton": ((-100, 40), (200, 60), B, B),
    "ResetButton": ((110, 40), (200, 60), B, B),
    "ReadingsButton": ((330, 40), (220, 60), B, B),
    "FollowCar0": ((30, 40), (260, 60), BL, BL),
    "FollowCar1": ((30, 110), (260, 60), BL, BL),
    **ui.in_line([b["name"] for b in view_buttons], (-30, 40), (0, 64), (240, 56), BR),
    "ZoomSlider": ((-30, 345), (240, 26), BR, BR),
    "ZoomOut": ((-150, 385), (116, 56), BR, BR),
    "ZoomIn": ((-30, 385), (116, 56), BR, BR),
    "BackButton": ((-320, -30), (160, 64), TR, TR),
    "InstructionButton": ((-30, -30), (260, 64), TR, TR),
    "ExitGuideButton": ((-30, -30), (270, 64), TR, TR),
    # Closed, the readings panel waits above the screen; open (READINGS_SHOWN_AT), it stands under the
    # mode buttons, above the road and the cars' roofs.
    "Readings": ((0, 1000), (900, READINGS_HIGH), C, C),
    "Readings/HeadBefore": ((490, -12), (220, 40), TL, T),
    "Readings/HeadAfter": ((745, -12), (220, 40), TL, T),
    "ObjectivePanel": ((0, 0), (720, 220), T, (0.5, -2.1)),
    "ObjectivePanel/ObjectiveText": ui.top_strip(110, 16),
    "ObjectivePanel/ObjectiveButton": ((0, 20), (180, 60), B, B),
}
for i, side in enumerate(((30, TL), (-30, TR))):
    x, corner = side
    p = "Car%dPanel" % i
    SCREEN.update({
        p: ((x, -130), (440, 290), corner, corner),
        p + "/Car%dTitle" % i: ((0, -8), (400, 40), T, T),
        p + "/Car%dMassLabel" % i: ((20, -52), (200, 36), TL, TL),
        p + "/Car%dMassValue" % i: ((-20, -52), (180, 36), TR, TR),
        p + "/Car%dMassRow" % i: ((0, -94), (400, 56), T, T),
        p + "/Car%dVelocityLabel" % i: ((20, -160), (200, 36), TL, TL),
        p + "/Car%dVelocityValue" % i: ((-20, -160), (180, 36), TR, TR),
        p + "/Car%dVelocityRow" % i: ((0, -202), (400, 56), T, T),
    })
    for kind in ("Mass", "Velocity"):
        r = "%s/Car%d%sRow/Car%d%s" % (p, i, kind, i, kind)
        SCREEN.update({r + "Minus": ((0, 0), (60, 52), L, L), r + "Slider": ((0, 0), (240, 26), C, C),
                       r + "Plus": ((0, 0), (60, 52), RIGHT, RIGHT)})
# The readings: a row per value, its label then the bars before and after.
ROWS = [("Car0Velocity", ""), ("Car0Momentum", ""), ("Car0Kinetic", "Car0KineticGroup/"),
        ("Car1Velocity", ""), ("Car1Momentum", ""), ("Car1Kinetic", "Car1KineticGroup/"),
        ("TotalMomentum", ""), ("TotalKinetic", "TotalKineticSection/TotalKineticGroup/"),
        ("NetForce", "NetForceSection/NetForceGroup/")]
slot = {"Car0Velocity": 0, "Car0Momentum": 1, "Car0Kinetic": 2, "Car1Velocity": 3, "Car1Momentum": 4,
        "Car1Kinetic": 5, "TotalMomentum": 6, "TotalKinetic": 7, "NetForce": 7}
for name, holder in ROWS:
    y = -62 - ROW_PITCH * slot[name]
    if holder:
        parts = holder.rstrip("/").split("/")
        for k in range(len(parts)):
            SCREEN["Readings/" + "/".join(parts[:k + 1])] = ui.FULL
    row = "Readings/" + holder + name + "Row"
    SCREEN.update({row: ((0, y), (880, ROW_PITCH - 4), T, T),
                   row + "/" + name + "Label": ((10, 0), (350, ROW_PITCH - 4), L, L),
                   row + "/" + name + "Before": ((370, 0), (230, ROW_PITCH - 8), L, L),
                   row + "/" + name + "After": ((625, 0), (230, ROW_PITCH - 8), L, L)})
# The force has no value before the collision: its arrow stands in the column instead.
SCREEN["Readings/NetForceSection/NetForceGroup/NetForceArrow"] = ((495, -62 - ROW_PITCH * 7 - (ROW_PITCH - 4) // 2),
                                                                  (220, 14), TL, C)
SCREEN["Readings/NetForceSection/NetForceGroup/NetForceArrow/NetForceArrowHead"] = ((0, 0), (26, 26), RIGHT, C)
ui.lay(canvas, SCREEN)


def bars(name):
    """The bars before and after of a readings value's row."""
    row = next(o for o, _ in walk(readings) if o["name"] == name + "Row")
    return [R(row["children"][1], "Slider"), R(row["children"][2], "Slider")]


def car_ui(i):
    p = panels[i]
    mass_row, vel_row = p["children"][3], p["children"][6]
    return {"m_Momentum_Slider": bars("Car%dMomentum" % i), "m_Velocity_Slider": bars("Car%dVelocity" % i),
            "m_Kinetic_Slider": bars("Car%dKinetic" % i),
            "massSliderInput": R(mass_row["children"][1], "Slider"), "massValue": R(p["children"][2], "Text"),
            "mass_Minus_btn": R(mass_row["children"][0], "Button"), "mass_Plus_btn": R(mass_row["children"][2], "Button"),
            "velocitySliderInput": R(vel_row["children"][1], "Slider"), "velocityValue": R(p["children"][5], "Text"),
            "velocity_Minus_btn": R(vel_row["children"][0], "Button"),
            "velocity_Plus_btn": R(vel_row["children"][2], "Button"),
            "Bumpers": [R(b) for b in cars[i][3]]}


arrow = readings["children"][-1]["children"][0]["children"][1]
uim["components"] = [own.comp(
    "UIHandler", radiusButtons=[R(b, "Button") for b in modes], CarFollowButtons=[R(b, "Button") for b in follow],
    PlayPause=R(play, "Image"), playPauseButton=R(play, "Button"), rewindButton=R(slow, "Button"),
    resetButton=R(reset, "Button"), upperButton=R(upper, "Button"), backButton=R(back, "Button"),
    TimeSlider=R(time_slider, "Slider"), TimeValue=R(time_group["children"][1], "Text"),
    m_TotalMomentum_Slider=bars("TotalMomentum"), m_TotalKinetic_energy_Slider=bars("TotalKinetic"),
    m_NetForce_Slider=bars("NetForce"), UI_DisableList=[R(p) for p in panels] + [R(readings)],
    speedReduceMessage=R(speed_message, "RectTransform"), CenterUIDetails=R(readings, "RectTransform"),
    readingsShownAt=list(READINGS_SHOWN_AT),
    NetForceDirArrow=R(arrow, "Image"), m_UICars=[car_ui(0), car_ui(1)])]
handler = O("Physics_Handler", [own.comp("Physics_Handler", Cars=[R(c[0], "Momentum.CarControl") for c in cars])])
sound = O("SoundManager", [{"type": "AudioSource", "playOnAwake": False}])
sound["components"].append(own.comp("SoundManager", efxSource=R(sound, "AudioSource"),
                                    VehicleCrash={"asset": "sounds/crash.wav"},
                                    BtnClick={"asset": "sounds/click.wav"}))
cam["components"] += [own.comp("MouseMovement", target=R(target, "Transform"), distance=19,
                               yMinLimit=5, yMaxLimit=85, cameraZoomInOutSlider=R(zoom, "Slider"),
                               cameraZoomInButton=R(zoom_in, "Button"), cameraZoomOutButton=R(zoom_out, "Button"),
                               mobileControlMessage=R(touch_hint), minZoomV=20, maxZoomV=70),
                      own.comp("MouseCursor"),
                      own.comp("CameraSwitchMotor", **{v + "Button": R(b, "Button") for v, b in
                                                       zip(("front", "top", "left", "right"), view_buttons)},
                               cameraText=R(view_caption["children"][0], "Text"),
                               mainCam=R(cam), camLeft=R(cars[0][5]), camRight=R(cars[1][5]),
                               Front=[R(p, "Transform") for p in front_points],
                               Top=[R(p, "Transform") for p in top_points])]
camera.zoom_by(cam, NS, zoom, zoom_in, zoom_out, 0)
guide["components"] = [own.comp(
    "InstructionDataScriptMomentum", objectivePanel=R(objective), objeciveTransform=R(objective, "RectTransform"),
    instructionButton=R(guide_button, "Button"), exitInstructionButton=R(exit_button), instructionImage=R(banner),
    postProceesing=R(post, "PostProcessVolume"), instructionProfile={"name": "Guided"}, mainCam=R(cam),
    **{field: R(h) for (field, *_), h in zip(HINTS, hints)})]

# The hint sits on the grass below the road (above the follow buttons), not over car 1 waiting on it.
help_canvas = guidance.one_tab(PLAN, TITLE, STEPS, hint_rect=((20, -225), (460, 110), L, L))

# The lesson's start panel over the whole view at the lab's opening: the explainer video (the content
# build draws "two-cars-collide.mp4"), the bench (Simulation), the assessment page.
lesson = O("Lesson")
lesson_canvas, _, _ = lesson_ui.canvas(lesson, NS + "ComponentButtonClickMomentum", NS + "VideoProgressBar", TITLE,
                                       "two-cars-collide", "Video: the momentum two cars hand on",
                                       "https://assessments.quillet.example/momentum", length=8)
# The assessment's view as large as the video's: the game plan waiting under the panel stays hidden.
ui.lay(lesson_canvas, {"AssessmentPanel": ((0, 0), (1400, 640), C, C)})

scene = {"objects": [cam, camera.sun(pos=(0, 20, 0)), scenery] + [c[0] for c in cars] +
         [target, points, handler, uim, sound, guide, post, canvas, help_canvas, lesson, lesson_canvas,
          screens.event_system()]}
write_json(out_path(__file__, "Momentum.json"), scene)
