#!/usr/bin/env python3
"""Writes TimeSpeedDistance.json, the bench of module TimeSpeedDistance: a red car at the start of
one of four roads on the grass (straight, straight with traffic (a school bus, an orange car and the
oncoming lane's black car and ambulance), curvy, over a hill), each with its start line and the finish
arch whose trigger ("stopingTrigger") stops the car; the follow
camera riding behind the car, the two small cameras of the enlarged graphs; the screen: the choice
panel (tracks, then self drive or automatic, then constant speed or the track's path), the readouts
(elapsed time, acceleration, distance covered and remaining, ETA, the assumed speed, the progress
bar, the speedometer), the time controls, new track and reset, the drive pedals, the speed-time and
distance-time graphs with their enlarge buttons, the guided mode with its hints, and the guidance
with its steps. Laid out against 1920 x 1080 (the app's Back keeps the top-left corner). This file
holds only the bench's data.
"""
import math

from scenes import apparatus, guidance, insets, out_path, screens, tour, ui, write_json
from scenes import camera as cameras
from scenes.core import O, R, bind
from scenes.namespace import Namespace
from scenes.roads import (bus, curvy_line, curvy_x, hill_height, hill_line, path, small_car, straight_line,
                          track)
from scenes.tickbox import tick_box

NS = "TimeSpeedDistance."
own = Namespace(NS)
TITLE = "Time, speed and distance"
PLAN = ("Drive a car along a road and watch the time, its speed and the distance it covers. Choose a track, then "
        "drive it yourself or let it drive: at a constant speed the distance grows the same every second.")

# ---- the guidance: three drives, each ending with a new track ----
STEPS = [
    ("StraightTrack", "Press Straight track."),
    ("AutoDrive", "Press Automatic: the car drives by itself."),
    ("ConstantToggle", "Tick Constant speed."),
    ("ConstantSpeed", "Choose a constant speed: the car sets off."),
    ("SpeedGraph", "Watch the speed-time graph, then press its Enlarge."),
    ("SpeedGraphBack", "At a constant speed the line stays flat. Press Reduce."),
    ("DistanceGraph", "Press Enlarge on the distance-time graph: a straight line rising."),
    ("NewTrack", "Press New track when you have seen enough."),
    ("StraightAgain", "Press Straight track again."),
    ("AutoAgain", "Press Automatic."),
    ("StartAuto", "Press Start: the car speeds up from rest, then keeps to its speed."),
    ("SpeedGraphAuto", "Press Enlarge on the speed-time graph: the line rises as the car speeds up."),
    ("NewTrackAgain", "Press New track to drive the car yourself."),
    ("StraightSelf", "Press Straight track."),
    ("SelfDrive", "Press Self drive."),
    guidance.step("Accelerate", "Hold Accelerate: the car speeds up.", autoGoToNextAfterSecs=6),
    guidance.step("Steer", "Hold Left or Right to steer the car along the road.", autoGoToNextAfterSecs=6),
    guidance.step("Brake", "Hold Brake to slow down, Reverse to drive backwards.", autoGoToNextAfterSecs=6),
    guidance.step("Readings", "Read the speedometer and the acceleration as you drive.", autoGoToNextAfterSecs=6),
    ("SpeedGraphSelf", "Press Enlarge on the speed-time graph to see your drive."),
    ("OtherTrack", "Press New track to try another road."),
    ("OtherTracks", "Choose the road with traffic, the curvy road or the hill."),
]

GRASS = [0.42, 0.64, 0.32, 1]
RED, ORANGE, BLACK, WHITE = [0.82, 0.14, 0.12, 1], [0.95, 0.52, 0.1, 1], [0.12, 0.12, 0.14, 1], [0.95, 0.95, 0.95, 1]
LANE = 1.75        # the car's lane: right of the road's middle
CAR_HALF = 2.1


# ---- the tracks -----------------------------------------------------------------------------------
straight_pts = straight_line()
curvy_pts = curvy_line()
hill_pts = hill_line()
lane = lambda pts: [(x + LANE, y, z) for x, y, z in pts]  # noqa: E731


# The car's paths (path numbers 0..3: traffic, straight, curvy, hill), in its lane, run past the
# finish so the car reaches it before its time is up.
car_paths = O("CarPaths", [], [path("TrafficPath", lane(straight_pts)), path("StraightPath", lane(straight_pts)),
                               path("CurvyPath", lane(curvy_pts)), path("HillPath", lane(hill_pts))])
bus_path = path("BusPath", [(-LANE, 0, 30 + 8.0 * k) for k in range(42)])

school_bus = bus("SchoolBus", (-LANE, 0, 30), "SchoolBus")
school_bus["components"][0].update({"isKinematic": True})
orange = small_car("OrangeCar", (-LANE, 0, 70), ORANGE, "OrangeCar", comps=[own.comp("CarMovered", busSpeed=90)])
# The oncoming lane (layer 7): round and round its stretch, back to its start at the re-entry zone.
oncoming_start = O("OncomingStart", pos=(-5.25, 0, 300), rot=(0, 180, 0))
black, ambulance = (small_car(n, (-5.25, 0, z), colour, n, rot=(0, 180, 0), layer=7,
                              comps=[own.comp("OtherVehicleMove", busSpeed=-120, setPosition=R(oncoming_start))])
                    for n, z, colour in (("BlackCar", 220, BLACK), ("Ambulance", 120, WHITE)))
reentry = O("OncomingReentry", [apparatus.box_collider((4, 4, 2), (0, 2, 0), trigger=True)], pos=(-5.25, 0, -6),
            tag="OtherCarTrigger1", layer=7)
traffic_extra = [school_bus, orange, black, ambulance, oncoming_start, reentry]

# Each track: its road, start line, finish arch (at the length it is, in tens of metres) and trees.
FINISH_LINE = dict(car_half=CAR_HALF, trigger="stopingTrigger")
# The guided mode's hint zone: the first stretch of the straight road.
self_zone = O("SelfDriveHintZone", [apparatus.box_collider((20, 6, 2), (0, 3, 0), trigger=True)], pos=(0, 0, 40),
              tag="selfDriveInstructionTrigger")
straight = track("StraightTrack", straight_pts, 3046, **FINISH_LINE, extra=[self_zone])
traffic = track("StraightTrackWithTraffic", straight_pts, 3046, **FINISH_LINE, extra=traffic_extra, width=14.0)
curvy = track("CurvyTrack", curvy_pts, 3165, **FINISH_LINE, x_at=curvy_x)
# The hill under its road: columns of grass down to the ground, each just under the road's lowest
# point over it, so the sloping road lies on them.
def under_road(z):
    return min(hill_height(z - 2), hill_height(z + 2)) - 0.1


hill_body = [apparatus.prop("HillBody%d" % k, "cube", (0, under_road(z) / 2, z), (40, under_road(z), 4.05), GRASS)
             for k, z in enumerate(range(52, 230, 4)) if under_road(z) > 0.2]
hill = track("UpDownHillTrack", hill_pts, 3000, **FINISH_LINE, y_at=hill_height, collider=True, extra=hill_body)
for s in (straight, curvy, hill):
    s["active"] = False

ground = apparatus.prop("Ground", "cube", (0, -0.5, 150), (700, 1, 900), GRASS,
                        comps=[apparatus.box_collider()])

# ---- the student's car ----------------------------------------------------------------------------
car_shape = apparatus.car("CarShape", (0, 0, 0), RED)
# The wheels turn on pivots that follow their wheel colliders (the tyre's axle across the car).
shape_wheels = car_shape["children"][4:8]
car_shape["children"] = car_shape["children"][:4]
car_model = O("CarModel", [], [car_shape], rot=(0, -90, 0))
pivots, colliders = [], []
for tyre, (nm, x, z) in zip(shape_wheels, (("FL", -0.85, 1.35), ("FR", 0.85, 1.35), ("RL", -0.85, -1.35),
                                           ("RR", 0.85, -1.35))):
    tyre["transform"]["position"] = [0, 0, 0]
    tyre["transform"]["rotation"] = [90, -90, 0]
    pivots.append(O("Wheel" + nm, [], [tyre], pos=(x, 0.35, z)))
    colliders.append(O("WheelCollider" + nm, [{"type": "WheelCollider", "radius": 0.35, "suspensionDistance": 0.2,
                                                "mass": 20}], pos=(x, 0.45, z)))
# The follow camera on its rig, which keeps the car's heading only; the graphs' small cameras.
SKY = [0.62, 0.8, 0.95, 1]
main_cam = cameras.main(pos=(0, 5.0, -12.0), rot=(14, 0, 0), fov=60, background=SKY)
# The window draws no pictures of cameras into textures: each small camera draws its view straight
# into the small place its graph left, under that view's caption (viewport units of the screen).
SMALL_H = 300  # a graph's height while small beside the road (its panel at half size)


def slot_rect(y_centre):
    return {"x": (960 + 660 - 275) / 1920, "y": (540 + y_centre - SMALL_H / 2) / 1080, "width": 550 / 1920,
            "height": (SMALL_H - 44) / 1080}


speed_cam = insets.camera("SpeedCam", slot_rect(150), (12, 2.5, 0), (6, -90, 0), SKY, [{"type": "AudioListener"}],
                          fieldOfView=40)
# From above, low enough that the car reads as a car and just behind it, so that it stands a little
# below the middle with the road ahead above it (from 45 up and 12 ahead it was a speck on the edge).
distance_cam = insets.camera("DistanceCam", slot_rect(-155), (0, 25, -2), (80, 0, 0), SKY, [{"type": "AudioListener"}],
                             fieldOfView=60)
rig = O("CameraRig", [own.comp("DriveCarCameraFollow")], [main_cam, speed_cam, distance_cam])
start_ground = O("CarPosGroundRoad", pos=(LANE, 0, 0))
start_hill = O("CarPosHillRoad", pos=(LANE, 0, 0))

car = O("Car", [{"type": "Rigidbody", "mass": 1000, "drag": 0.05, "angularDrag": 0.5, "isKinematic": True},
                apparatus.box_collider((1.8, 0.9, 4.2), (0, 0.95, 0))],
        [car_model] + pivots + colliders + [rig], pos=(LANE, 0, 0), tag="Player")
car["components"] += [
    own.comp("CarSpeed", carPrfabs=R(car), schoolBus=R(school_bus), orangeCar=R(orange), blackCar=R(black),
             ambulance=R(ambulance)),
    own.comp("CarWithConstantSpeed", car=R(car), enabled=False),
    own.comp("PathFollower", paths=[R(p) for p in car_paths["children"]], pathNumber=0, duration=85,
             rampSeconds=8, enabled=False),
    own.comp("CarControlCS", wheels={"wheel" + n: R(c, "WheelCollider")
                                     for n, c in zip(("FL", "FR", "RL", "RR"), colliders)},
             tires={"wheelFL": R(pivots[0], "Transform"), "wheelFR": R(pivots[1], "Transform")},
             extraWheels=[R(colliders[2], "WheelCollider"), R(colliders[3], "WheelCollider")],
             extraWheelObjects=[R(pivots[2]), R(pivots[3])], DriveTrain="RWD", centerOfGravity=[0, 0.4, 0],
             maxTorque=300, maxSpeed=22, maxReverseSpeed=8, handBrakeTorque=1500, maxSteer=25, mobileInput=True)]
school_bus["components"].append(own.comp("PathFollower", paths=[R(bus_path)], pathNumber=0, duration=85,
                                         enabled=False))

# ---- the screen -----------------------------------------------------------------------------------
TL, TR, BL, BR, B, T, C, L, RIGHT = ui.TL, ui.TR, ui.BL, ui.BR, ui.B, ui.T, ui.C, ui.L, ui.RIGHT
uim = O("UIManager")
u = own.on(uim, "UIManager")
guide = O("GuidedMode")
g = own.on(guide, "InstructionDataScriptTimeSpeedDistance")

track_buttons = [ui.button("StraightTrackButton", "Straight track", calls=[u("StraightTrackSelected")]),
                 ui.button("TrafficTrackButton", "Straight, with traffic", calls=[u("StraightTrackwithTrafficSelected")]),
                 ui.button("CurvyTrackButton", "Curvy road", calls=[u("CurvyTrackSelected")]),
                 ui.button("HillTrackButton", "Up and down hill", calls=[u("UpDownHillSelected")])]
self_drive = ui.button("SelfDriveButton", "Self drive", calls=[u("DriveCar")], active=False, color=ui.ORANGE)
auto_drive = ui.button("AutoDriveButton", "Automatic", calls=[u("AutoDriveCar")], active=False, color=ui.ORANGE)


constant_toggle = tick_box("ConstantSpeedToggle", "Constant speed", (10, 44), (9, 26), (34, 78), 26,
                           calls=[u("ToggleConstantSpeed")])
constant_buttons = [ui.button("ConstantSpeed%d" % k, "%d m/s" % v, calls=[u(m)])
                    for k, (v, m) in enumerate(((40, "ConstantSpeed20"), (50, "ConstantSpeed40"),
                                                (60, "ConstantSpeed60")))]
constant_group = O("ConstantSpeedButtons", [], constant_buttons, ui=True, active=False)
auto_start = ui.button("AutoStartButton", "Start", calls=[u("StartAutoDrive")], color=ui.ORANGE)
game_panel = O("GameControllerPanel", [], [constant_toggle, auto_start, constant_group], ui=True, active=False)
choice = ui.paint(O("ChoicePanel", [], [
    ui.text("ChooseTrackText", "1. Choose a road", 28),
    O("TrackButtons", [], track_buttons, ui=True),
    ui.text("ChooseModeText", "2. Then choose who drives", 28),
    self_drive, auto_drive, game_panel], ui=True), ui.PANEL)

# The readouts.
eta_message, accel_message, average_message = (
    ui.notice(n, said, ((0, 0), (520, 110), T, T), (20, 10), 24, ui.YELLOW, active=False) for n, said in (
        ("EtaMessage", "ETA: the time still needed to reach the finish at the assumed speed."),
        ("AccelerationMessage", "Acceleration: how much the speed changed each second over the last 2 s."),
        ("AverageSpeedMessage", "The average speed a car takes on this road, for the ETA.")))
accel_value = ui.text("AccelerationValue", "0.00 m/s²", 28, align="MiddleRight")
accel_panel = O("AccelerationPanel", [{"type": "Image", "color": [1, 1, 1, 0.01]},
                                      own.comp("AccelarationMouseOver", accelerationMessage=R(accel_message))],
                [ui.text("AccelerationLabel", "Acceleration :", 28, align="MiddleLeft"), accel_value], ui=True)
time_panel = ui.paint(O("TimeAccelerationPanel", [], [
    ui.text("ElapsedTime", "Elapsed Time : 0.00 s", 28, align="MiddleLeft"),
    accel_panel,
    ui.text("TimerLabel", "Next reading in :", 26, align="MiddleLeft"),
    ui.text("TimerText", "", 26, align="MiddleRight")], ui=True, active=False), ui.PANEL)

progress_fill = O("ProgressFill", [{"type": "Image", "color": list(ui.BLUE), "imageType": "Filled",
                                    "fillMethod": "Horizontal", "fillAmount": 0}], ui=True)
progress = O("ProgressBar", [{"type": "Image", "color": list(ui.GREY)}], [progress_fill], ui=True)
eta = ui.text("ETAText", "ETA : ", 28, align="MiddleLeft")
eta["components"].append(own.comp("EtaMouseOver", etaMessage=R(eta_message)))
expected = ui.text("ExpectedSpeed", "", 26, align="MiddleLeft")
expected["components"].append(own.comp("AverageSpeedMouseOver", averageSpeedMessage=R(average_message)))


def dial():
    """The speedometer: a half dial from 0 (left) over the top to 100 m/s (right), its needle."""
    kids = [ui.rect(O("DialFace", [{"type": "Image", "color": [0.16, 0.18, 0.24, 1]}], ui=True), (0, 0), (340, 230),
                    B, B)]
    for v in range(0, 101, 20):
        a = math.radians(93.4 - 188.4 * v / 100.0 + 90)
        kids.append(ui.rect(ui.text("DialMark%d" % v, str(v), 24, color=ui.WHITE),
                            (125 * math.cos(a), 70 + 125 * math.sin(a)), (56, 32), B, C))
    needle = ui.rect(O("SpeedNeedle", [{"type": "Image", "color": list(ui.ORANGE)}], ui=True), (0, 70), (8, 100), B,
                     (0.5, 0))
    needle["transform"] = {"rotation": [0, 0, 93.4]}
    hub = ui.rect(O("DialHub", [{"type": "Image", "color": list(ui.WHITE)}], ui=True), (0, 60), (20, 20), B, (0.5, 0))
    kids += [needle, hub, ui.rect(ui.text("SpeedText", "00 m/s", 30, color=ui.WHITE), (0, 8), (200, 40), B, B)]
    return O("Speedometer", [], kids, ui=True), needle


speedometer, needle = dial()
speed_panel = ui.paint(O("SpeedDistancePanel", [], [
    ui.text("DistanceLabel", "Distance covered :", 28, align="MiddleLeft"),
    ui.text("DistanceCovered", "00 m", 28, align="MiddleRight"),
    ui.text("TotalDistance", "", 26, align="MiddleLeft"),
    ui.text("RemainingDistance", "", 26, align="MiddleLeft"),
    eta, expected, progress, speedometer], ui=True, active=False), ui.PANEL)
finish_notice = ui.notice("FinishNotice", "Finish! The car has covered the whole road.", ((0, -150), (700, 80), T, T),
                          (20, 10), 30, ui.YELLOW, active=False)

# The time controls, new track and reset.
pause = ui.button("PauseButton", "Pause", calls=[u("PauseGame")], active=False)
resume = ui.button("ResumeButton", "Resume", calls=[u("ResumeGame")], active=False)  # in Pause's place
faster = ui.button("FastForwardButton", "Faster", calls=[u("FastForward")], active=False)
slower = ui.button("SlowSpeedButton", "Slower", calls=[u("SlowSpeed")])
drive_begin = O("CarDriveBeginingPanel", [], [pause, resume, faster, slower], ui=True)
new_track = ui.button("NewTrackButton", "New track", calls=[u("TrackSelection")])
reset = ui.button("ResetButton", "Reset", calls=[u("ResetScene")], color=ui.RESET_RED)
back = ui.button("BackButton", "Back", active=False)  # the lab's own way out; in the app, the app's Back

# The pedals: held down while the finger (or the mouse button) stays on them.
PEDALS = ("Left", "Right", "Brake", "Reverse", "Accelerate")  # each "<pedal>Button" on "<pedal>Controller"
pedal_buttons = [ui.button(cap + "Button", cap, size=28, color=ui.NAVY) for cap in PEDALS]
for b, cap in zip(pedal_buttons, PEDALS):
    b["components"].append(own.comp(cap + "Controller"))
mobile = O("MobileControllerPanel", [], pedal_buttons, ui=True)


# The graphs: each a panel with its plotting area, the templates beside it, its caption and its button.
# The tick labels are drawn at half this size while the graphs are small beside the road (17 px at
# 1366 x 768); the time labels take two rows in turn (LABEL_ROW_STEP), so neighbours stand clear.
# The axes' captions likewise read at 15 px there: the value axis's left of the title, the time
# axis's on a row of its own under the time labels.
TICK_FONT, LABEL_ROW_STEP, CAPTION_FONT = 48, 50, 42


def graph_panel(name, title, y_title, graph_comp, suffix):
    container = O("GraphContainer" + suffix, [{"type": "Image", "color": [0.16, 0.18, 0.24, 1]}], ui=True)
    label_x, label_y = (ui.text("LabelTemplate" + axis + suffix, "0", TICK_FONT, align=align, active=False)
                        for axis, align in (("X", "MiddleCenter"), ("Y", "MiddleRight")))
    dash_x, dash_y = (ui.paint(O("DashTemplate" + axis + suffix, active=False, ui=True), ui.INK) for axis in "XY")
    holder = O(name + "ButtonHolder", [], [ui.button(name + "Enlarge", "Enlarge", size=40)], ui=True)
    kids = [ui.text(name + "Title", title, 40), ui.text(name + "YTitle", y_title, CAPTION_FONT, align="MiddleLeft"),
            ui.text(name + "XTitle", "time (s)", CAPTION_FONT), container, label_x, label_y, dash_x,
            dash_y, holder]
    p = ui.paint(O(name, [], kids, ui=True, active=False), ui.PANEL)
    fields = {"graphContainer" + suffix: R(container, "RectTransform"),
              "labelTemplateX" + suffix: R(label_x, "RectTransform"),
              "labelTemplateY" + suffix: R(label_y, "RectTransform"),
              "dashTemplateX" + suffix: R(dash_x, "RectTransform"),
              "dashTemplateY" + suffix: R(dash_y, "RectTransform")}
    return p, holder, fields, graph_comp


(speed_graph, speed_holder, speed_fields, _), (distance_graph, distance_holder, distance_fields, _) = (
    graph_panel(*row) for row in (("SpeedGraph", "Speed against time", "speed (m/s)", "Window_Graph", ""),
                                  ("DistanceGraph", "Distance against time", "distance (m)",
                                   "WindowGraphDistanceVsTime", "_d")))
speed_graph["components"].append(own.comp("Window_Graph", **speed_fields, xLabelRowStep=LABEL_ROW_STEP))
distance_graph["components"].append(own.comp("WindowGraphDistanceVsTime", **distance_fields,
                                             circleSpriteColor=[0.85, 0.2, 0.15, 1], xLabelRowStep=LABEL_ROW_STEP))
bind(speed_holder["children"][0], u("EnlargeSpeedGraph"))
bind(distance_holder["children"][0], u("EnlargeDistanceGraph"))
# Enlarged, a graph stands on the backdrop over the bench; the small place it left on the right holds
# the live view of the car (its small camera draws there, under the view's caption).
enlarge_backdrop = O("GraphEnlargePanel", [{"type": "Image", "color": [0.1, 0.12, 0.18, 1]}], ui=True, active=False)


def mini_map(name, caption):
    strip = ui.notice(name + "Caption", caption, ((0, 0), (550, 44), T, T), (10, 4), 26, ui.NAVY, ink=ui.WHITE)
    return O(name, [], [strip], ui=True, active=False)


mini_speed = mini_map("MiniMapSpeed", "The car from the roadside")
mini_distance = mini_map("MiniMapDistance", "The car from above")
graphs = O("GraphsPanel", [], [enlarge_backdrop, mini_speed, mini_distance, speed_graph, distance_graph], ui=True)

# The guided mode's screen: its button, exit, banner, objective and a hint beside each control.
HINTS = [("trackSelectionI", "TrackSelectionHint", "Pick the road the car will drive on."),
         ("straightSelectionI", "StraightHint", "Press Straight track"),
         ("selfDriveClickI", "SelfDriveHint", "Self drive: you drive the car"),
         ("autoDriveClickI", "AutoDriveHint", "Automatic: the car drives itself"),
         ("selfDriveInstructionI", "SelfDriveHowHint", "Hold Accelerate to drive, Left and Right to steer"),
         ("constantSpeedClickI", "ConstantHint", "Tick Constant speed"),
         ("speedThirtyClickI", "FirstSpeedHint", "Press 40 m/s"),
         ("fastForwardClickI", "FasterHint", "Press Faster: time runs quicker"),
         ("pauseGameI", "PauseHint", "Press Pause"),
         ("playGameI", "ResumeHint", "Press Resume"),
         ("speedGraphEnlargeI", "SpeedGraphHint", "Press Enlarge on the speed graph"),
         ("speedGraphSmallI", "SpeedGraphBackHint", "A flat line: the speed stays the same. Press Reduce"),
         ("distanceGraphEnlargeI", "DistanceGraphHint", "Press Enlarge on the distance graph"),
         ("distanceGraphSmallI", "DistanceGraphBackHint", "A straight line: equal distances each second. Press Reduce"),
         ("instructionDoneMI", "GuideDone", "Well done! Now drive on your own.")]
pieces, hint_of, hint_rects = tour.first_visit(
    g, "Objective: find how time, speed and distance are linked as a car drives along a road.",
    "ObjectiveNextInsstruction", HINTS, ((0, 0), (520, 64), C, C),
    buttons=[("trackSelectionI", "TrackSelectionNext", "Next", "TrackSelectionInstruction"),
             ("instructionDoneMI", "GuideDoneLeave", "Leave", "ExitInstructionMode")],
    leave="Leave guided mode", title="Guided mode")
bind(pieces["exit"], g("ExitInstructionMode"))
bind(pieces["button"], g("InstructionClick"))
post = O("PostProcessing", [{"type": "PostProcessVolume"}])

title = ui.notice("TitleBar", TITLE, ((0, -14), (600, 60), T, T), (10, 6), 34)
canvas = screens.canvas("Canvas", [title, choice, time_panel, speed_panel, finish_notice, drive_begin, new_track,
                                   reset, back, mobile, graphs, eta_message, accel_message, average_message]
                        + pieces["hints"] + [pieces["objective"], pieces["banner"], pieces["button"], pieces["exit"]],
                        sorting=1)

SCREEN = {
    "ChoicePanel": ((0, 20), (760, 560), C, C),
    "ChoicePanel/ChooseTrackText": ((0, -16), (700, 40), T, T),
    "ChoicePanel/TrackButtons": ((0, -66), (700, 150), T, T),
    # The four roads two by two, each in its corner.
    **{"ChoicePanel/TrackButtons/" + b["name"]: ((0, 0), (340, 66), a, a) for b, a in zip(track_buttons, (TL, TR, BL, BR))},
    "ChoicePanel/ChooseModeText": ((0, -236), (700, 40), T, T),
    "ChoicePanel/SelfDriveButton": ((30, -286), (340, 66), TL, TL),
    "ChoicePanel/AutoDriveButton": ((-30, -286), (340, 66), TR, TR),
    "ChoicePanel/GameControllerPanel": ((0, 20), (700, 170), B, B),
    "ChoicePanel/GameControllerPanel/ConstantSpeedToggle": ((0, 0), (320, 60), TL, TL),
    "ChoicePanel/GameControllerPanel/AutoStartButton": ((0, 0), (320, 66), TR, TR),
    "ChoicePanel/GameControllerPanel/ConstantSpeedButtons": ((0, 0), (700, 66), B, B),
    **{"ChoicePanel/GameControllerPanel/ConstantSpeedButtons/ConstantSpeed%d" % k: ((0, 0), (210, 66), a, a)
       for k, a in enumerate((L, C, RIGHT))},
    "TimeAccelerationPanel": ((20, -140), (480, 160), TL, TL),
    "TimeAccelerationPanel/ElapsedTime": ((16, -10), (448, 40), TL, TL),
    "TimeAccelerationPanel/AccelerationPanel": ((16, -58), (448, 40), TL, TL),
    "TimeAccelerationPanel/AccelerationPanel/AccelerationLabel": ((0, 0), (230, 40), L, L),
    "TimeAccelerationPanel/AccelerationPanel/AccelerationValue": ((0, 0), (210, 40), RIGHT, RIGHT),
    "TimeAccelerationPanel/TimerLabel": ((16, -106), (260, 40), TL, TL),
    "TimeAccelerationPanel/TimerText": ((-16, -106), (160, 40), TR, TR),
    "SpeedDistancePanel": ((20, -310), (480, 560), TL, TL),
    "SpeedDistancePanel/DistanceLabel": ((16, -10), (260, 40), TL, TL),
    "SpeedDistancePanel/DistanceCovered": ((-16, -10), (180, 40), TR, TR),
    **ui.in_line(["SpeedDistancePanel/" + n for n in ("TotalDistance", "RemainingDistance", "ETAText",
                                                      "ExpectedSpeed")], (16, -56), (0, -44), (448, 40), TL),
    "SpeedDistancePanel/ProgressBar": ((16, -240), (448, 22), TL, TL),
    "SpeedDistancePanel/ProgressBar/ProgressFill": ui.FULL,
    "SpeedDistancePanel/Speedometer": ((0, 16), (340, 230), B, B),
    "FinishNotice": ((0, -200), (700, 80), T, T),
    "CarDriveBeginingPanel": ((0, 24), (700, 66), B, B),
    "CarDriveBeginingPanel/PauseButton": ((0, 0), (160, 66), L, L),
    "CarDriveBeginingPanel/ResumeButton": ((0, 0), (160, 66), L, L),
    "CarDriveBeginingPanel/FastForwardButton": ((180, 0), (160, 66), L, L),
    "CarDriveBeginingPanel/SlowSpeedButton": ((360, 0), (160, 66), L, L),
    "NewTrackButton": ((-220, 24), (190, 66), BR, BR),
    "ResetButton": ((-20, 24), (180, 66), BR, BR),
    "BackButton": ((-320, -30), (160, 64), TR, TR),
    "MobileControllerPanel": ((0, 100), (1920, 110), B, B),
    "MobileControllerPanel/LeftButton": ((20, 0), (170, 110), L, L),
    "MobileControllerPanel/RightButton": ((210, 0), (170, 110), L, L),
    "MobileControllerPanel/BrakeButton": ((-420, 0), (170, 110), RIGHT, RIGHT),
    "MobileControllerPanel/ReverseButton": ((-230, 0), (170, 110), RIGHT, RIGHT),
    "MobileControllerPanel/AccelerateButton": ((-20, 0), (190, 110), RIGHT, RIGHT),
    "EtaMessage": ((20, -880), (480, 110), TL, TL),
    "AccelerationMessage": ((520, -190), (480, 110), TL, TL),
    "AverageSpeedMessage": ((20, -880), (480, 110), TL, TL),
    "GraphsPanel": ui.FULL,
    "GraphsPanel/GraphEnlargePanel": ((-275, 0), (-550, 0), (0, 0), C, (1, 1)),
    "GraphsPanel/MiniMapSpeed": ((660, 150), (550, SMALL_H), C, C),
    "GraphsPanel/MiniMapDistance": ((660, -155), (550, SMALL_H), C, C),
    "ObjectivePanel": ((0, 0), (760, 220), T, (0.5, -2.1)),
    "TourButton": ((-30, -30), (260, 64), TR, TR),
    "ExitTourButton": ((-30, -30), (300, 64), TR, TR),
    "TourBanner": ((-350, -30), (240, 44), TR, TR),
}
for base, suffix in (("SpeedGraph", ""), ("DistanceGraph", "_d")):
    name = "GraphsPanel/" + base
    SCREEN.update({
        name: ((0, 0), (1100, 2 * SMALL_H), C, C),
        # The title a little right of the middle, clear of the value axis's caption and of Enlarge.
        name + "/" + base + "Title": ((30, -8), (504, 52), T, T),
        name + "/" + base + "YTitle": ((24, -8), (300, 52), TL, TL),
        name + "/" + base + "XTitle": ((50, 8), (420, 48), B, B),  # under the time axis's middle
        name + "/GraphContainer" + suffix: ((150, 165), (900, 351), BL, BL),
        # Pivots that put a label's middle on its tick (a time label 17.5 px left of its place, a
        # value label 11.5 px below), a value label's end 12 px left of the axis.
        name + "/LabelTemplateX" + suffix: ((0, 0), (80, 48), (0, 0), (0.5 - 17.5 / 80, 0.5)),
        name + "/LabelTemplateY" + suffix: ((0, 0), (130, 48), (0, 0), (1 - 33 / 130, 0.5 - 11.5 / 48)),
        name + "/DashTemplateX" + suffix: ((0, 0), (2, 10), (0, 0), (0.5, 1)),
        name + "/DashTemplateY" + suffix: ((0, 0), (10, 2), (0, 0), (1, 0.5)),
        name + "/" + base + "ButtonHolder": ((-10, -8), (250, 70), TR, TR),
        name + "/" + base + "ButtonHolder/" + base + "Enlarge": ui.FULL,
    })
# The hints beside their controls.
HINT_AT = {"TrackSelectionHint": ((-650, 200), (480, 110), C, C),
           "StraightHint": ((-650, 200), (480, 64), C, C),
           "SelfDriveHint": ((-650, -20), (480, 64), C, C),
           "AutoDriveHint": ((650, -20), (480, 64), C, C),
           "SelfDriveHowHint": ((0, 250), (720, 64), B, B),
           "ConstantHint": ((-650, -100), (480, 64), C, C),
           "FirstSpeedHint": ((-650, -207), (480, 64), C, C),
           "FasterHint": ((0, 190), (520, 64), B, B),
           **dict.fromkeys(("PauseHint", "ResumeHint"), ((-180, 190), (300, 64), B, B)),
           "SpeedGraphHint": ((-30, -110), (520, 64), TR, TR),
           "SpeedGraphBackHint": ((-280, -340), (900, 64), C, C),
           "DistanceGraphHint": ((-30, 160), (520, 64), BR, BR),
           "DistanceGraphBackHint": ((-280, -340), (980, 64), C, C),
           "GuideDone": ((0, -150), (760, 80), C, C)}
SCREEN.update(HINT_AT)
SCREEN.update(hint_rects)
ui.lay(canvas, SCREEN)

# The graphs' places: small, down the right side; enlarged, left of the middle beside the small camera.
SMALL = {"SpeedGraph": (660, 150), "DistanceGraph": (660, -155)}
ENLARGED = {"SpeedGraph": (-280, 0), "DistanceGraph": (-280, 0)}
for p in (speed_graph, distance_graph):
    p["rect"]["anchoredPosition"] = list(SMALL[p["name"]])
    p["transform"] = {"scale": [0.5, 0.5, 0.5]}

uim["components"] = [own.comp(
    "UIManager", timeInterval=2, constantSpeed1=40, constantSpeed2=50, constantSpeed3=60, speedValues=[0] * 60,
    carScript=R(car, NS + "PathFollower"), busScript=R(school_bus, NS + "PathFollower"),
    backGroundPanle=R(choice), timeAccelerationPanle=R(time_panel), speedDistancePanel=R(speed_panel),
    timeValue=R(time_panel["children"][0], "Text"), accelerationValue=R(accel_value, "Text"),
    speedOfCar=R(speedometer["children"][-1], "Text"), distaceCovered=R(speed_panel["children"][1], "Text"),
    totalDistanceToCover=R(speed_panel["children"][2], "Text"),
    remaningDistance=R(speed_panel["children"][3], "Text"), ETA=R(eta, "Text"),
    carDriveBeginingPanel=R(drive_begin), accelerationPanel=R(accel_panel), graphEnlargePanel=R(enlarge_backdrop),
    speedTimeGraphP=R(speed_graph), distanceTimeGraphP=R(distance_graph), speedGraphButton=R(speed_holder),
    distanceGraphButton=R(distance_holder), constantButton=[R(b, "Button") for b in constant_buttons],
    resetButton=R(reset, "Button"), backButton=R(back, "Button"), gameControllerPanel=R(game_panel),
    mobileControllerPanel=R(mobile), expectedASpeed=R(expected, "Text"), slider=R(progress_fill, "Image"),
    pauseButton=R(pause), resumeButton=R(resume), fastForwardButton=R(faster), slowSpeedButton=R(slower),
    selfDriveButton=R(self_drive), autoDriveButton=R(auto_drive),
    constantSpeedButtons=R(constant_group), autoStartButton=R(auto_start), toggleConstantSpeed=R(constant_toggle),
    finish=R(finish_notice), timerText=R(time_panel["children"][3], "Text"),
    straightTrack=R(straight), straightTrackWithTraffic=R(traffic), curvyTrack=R(curvy), upDownHillTrack=R(hill),
    carPrefab=R(car), carPosHillRoad=R(start_hill), carPosGroundRoad=R(start_ground),
    speedArrow=R(needle, "RectTransform"), carModel=R(car), distanceCam=R(distance_cam), SpeedCam=R(speed_cam),
    miniMapImageSpeed=R(mini_speed), miniMapImageDistance=R(mini_distance),
    speedGraphStartPos=list(SMALL["SpeedGraph"]), speedGraphChangedPos=list(ENLARGED["SpeedGraph"]),
    distanceGraphStartPos=list(SMALL["DistanceGraph"]), distanceGraphChangedPos=list(ENLARGED["DistanceGraph"]))]
guide["components"] = [own.comp(
    "InstructionDataScriptTimeSpeedDistance", objectivePanelI=R(pieces["objective"]),
    objectiveTransform=R(pieces["objective"], "RectTransform"), instructionButton=R(pieces["button"], "Button"),
    exitInstructionMode=R(pieces["exit"]), instructionImage=R(pieces["banner"]),
    postProcessing=R(post, "PostProcessVolume"), instructionModeProfile={"name": "Guided"}, mainCam=R(main_cam),
    trackSelectionButton=[R(b) for b in track_buttons], selfDriveInstructionTrigger=R(self_zone),
    **{field: R(hint_of[field]) for field, _, _ in HINTS})]

help_canvas = guidance.windows(PLAN, hint_rect=((0, -80), (720, 100), T, T), tabs=[guidance.tab(TITLE, STEPS)])

scene = {"objects": [cameras.sun(pos=(0, 40, 0), rot=(50, -30, 0)), ground, straight, traffic, curvy, hill, car,
                     car_paths, bus_path, start_ground, start_hill, uim, guide, post, canvas, help_canvas,
                     screens.event_system()]}
write_json(out_path(__file__, "TimeSpeedDistance.json"), scene)
