#!/usr/bin/env python3
"""Writes Vector.json, the addition of two forces on a river. On the flowing river one red motor boat
pulls straight across while the current pushes it downstream; on the still river a red and a blue
boat pull a log raft by two ropes opening at an angle. The student clicks a boat to change its force
(1000, 2000, 3000 N) or the raft to change the ropes' angle (90, 30, 60 degrees), shows the force
diagram drawn over the water with its two angle arcs, and sets the boats off: they move along the
resultant until they reach a bank. The river runs along +x; the boats cross towards -z. Laid out
against 1920 x 1080. This file holds only the bench's data.
"""
from scenes import apparatus, camera, guidance, labels, out_path, river, screens, tour, ui, write_json
from scenes.core import O, R, find
from scenes.presses import on, press

NS = "Vector."
TITLE = "Addition of forces: boats on a river"
PLAN = ("Two forces on a boat add up to one resultant. On the flowing river the boat pulls straight across "
        "while the current pushes it downstream: it moves along the resultant of the two. On the still river "
        "two boats pull a raft by ropes at an angle: the raft moves along the resultant of the boats' forces.")

NEAR_Z, FAR_Z = 8.0, -9.0  # the banks: wide enough for two boats at the ends of their ropes
X0, X1, BAR_X = -34.0, 44.0, 26.0  # the water's reach, and the sandbar across it downstream
BLUE_HULL = [0.2, 0.4, 0.78, 1]
F1_COLOR, F2_COLOR, R_COLOR, SIDE_COLOR = [0.15, 0.35, 0.85, 1], [0.9, 0.3, 0.1, 1], [0.1, 0.6, 0.2, 1], \
    [0.35, 0.35, 0.4, 1]
ARC_COLOR = [0.95, 0.8, 0.1, 1]
HINT = ui.YELLOW

# ---------------------------------------------------------------- the river and the craft
UIH = NS + "UIHandler"
VEHICLE = NS + "VehicleControl"


def body():
    # Moved by its velocity on the water's plane; only a bank stops it.
    return {"type": "Rigidbody", "mass": 1, "useGravity": False, "constraints": 116, "drag": 0, "angularDrag": 0}


BOAT, RAFT = 1.8, 1.5  # the craft drawn this many times their builders' size, to be seen from above
boat_one = river.boat("Boat 1", BLUE_HULL, comps=[body(), {"type": VEHICLE, "m_Force": [10, 0, 0]}], click="Boat1Click",
                      size=BOAT)
boat_two = river.boat("Boat 2", comps=[body(), {"type": VEHICLE, "m_Force": [10, 0, 0]}], click="Boat2Click", size=BOAT)
ropes = [river.line("Rope%d" % k, river.ROPE, width=0.04) for k in (1, 2)]
the_raft = river.raft("Raft", comps=[body(), {"type": VEHICLE, "m_Force": [0, 0, 10]}], kids=ropes, click="RaftClick",
                      size=RAFT)
boat_one["active"] = False
the_raft["active"] = False
boat_one["transform"] = {"position": [2.36, 0, 2.36], "rotation": [0, -45, 0]}

water = river.river("River", X0, X1, NEAR_Z, FAR_Z, bar_x=BAR_X)
# A light river, so that the diagram's dark letters read on it.
find(water, "Water")["components"][0]["material"]["colors"]["_Color"] = [0.36, 0.64, 0.84, 1]
current = river.streaks("Current", X0, X1, FAR_Z + 0.4, NEAR_Z - 0.4, count=110,
                        comps=[{"type": NS + "RiverCurrent", "speed": 0.7, "upstreamEnd": X0, "downstreamEnd": X1}])
woods = river.trees("Trees", [(-8, 13), (-2, 15), (6, 13.5), (13, 14.5), (20, 13), (-6, -14.5), (3, -14), (10, -15.5),
                              (17, -14)])

# ---------------------------------------------------------------- the force diagram
Y = 0.9  # it is drawn this high over the water


def letter(name, said, color, size=0.11, active=False):
    # A dark letter on a small white card lying just under it: it reads over the water, a line or a
    # boat passing beneath. The card's edge is the line's colour.
    card = apparatus.prop(name + "Card", "cube", (0, 0, 0.04), (0.62, 0.62, 0.01), ui.WHITE)
    edge = apparatus.prop(name + "Edge", "cube", (0, 0, 0.05), (0.7, 0.7, 0.01), color)
    return labels.text3d(name, said, (0, Y, 0), size, labels.DARK_INK, font=48, rot=(90, 0, 0), active=active,
                         kids=[card, edge])


lines = {k: river.line(n, c, width=w, active=False) for k, n, c, w in (
    ("F1", "ForceOne", F1_COLOR, 0.09), ("F2", "ForceTwo", F2_COLOR, 0.09), ("R", "Resultant", R_COLOR, 0.11),
    ("AD", "SideAD", SIDE_COLOR, 0.035), ("CD", "SideCD", SIDE_COLOR, 0.035))}
heads = {k: river.arrow_head(n, c, active=False) for k, n, c in (("A", "HeadOne", F1_COLOR), ("C", "HeadTwo", F2_COLOR),
                                                                 ("D", "HeadResultant", R_COLOR))}
names = {"F1": letter("LabelForceOne", "F1", F1_COLOR), "F2": letter("LabelForceTwo", "F2", F2_COLOR),
         "R": letter("LabelResultant", "R", R_COLOR)}
theta_arc = river.line("ThetaArc", ARC_COLOR, width=0.05, points=25)
alpha_arc = river.line("AlphaArc", [0.85, 0.2, 0.7, 1], width=0.05, points=25)
theta_letter = letter("ThetaLetter", "\u03b8", ARC_COLOR, 0.1, True)
alpha_letter = letter("AlphaLetter", "\u03b1", [0.85, 0.2, 0.7, 1], 0.1, True)
arcs = O("AngleArcs", [], [theta_arc, alpha_arc, theta_letter, alpha_letter], active=False, pos=(0, Y, 0))
diagram = O("VectorDiagram", [], list(lines.values()) + list(heads.values()) + list(names.values()) + [arcs])

# ---------------------------------------------------------------- the screen


def hint(name, said, where, button=None):
    h = ui.notice(name, said, where, size=24, color=HINT, active=False)
    if button:
        b = ui.button_at(name + "Button", button, ((-10, 0), (130, 46), ui.RIGHT, ui.RIGHT), size=20)
        h["children"].append(b)
        ui.rect(find(h, name + "Text"), (-68, 0), (-164, -12), (0, 0), ui.C, (1, 1))
    return h


warning = ui.notice("WarningMessage", "River is flowing.\nForce of River Current is 1000 N.",
                    ((0, -20), (640, 96), ui.T, ui.T), size=26, color=ui.PANEL)
# White buttons: the chosen one is marked dark with a bold white caption, the other has a black one.
flowing_btn, still_btn = (ui.button_at(name, caption, ((24, y), (340, 60), ui.TL, ui.TL), size=22, color=ui.WHITE,
                                       ink=ui.INK_BLACK)
                          for name, caption, y in (("FlowingRiverButton", "Boat on a flowing river", -150),
                                                   ("StillRiverButton", "Two boats and a raft", -220)))

# The readouts, a slot each; the flowing river's and the still river's rows share their slots.
SLOT = lambda k, inset=-20: ((0, -60 - 46 * k), (inset, 44), (0, 1), ui.T, (1, 1))  # noqa: E731


def labelled(name, label, said, k, active=True):
    return ui.group(name, [ui.text_at(name + "Label", label, ((10, 0), (130, 40), ui.L, ui.L), 22, align="MiddleLeft"),
                           ui.text_at(name + "Value", said, ((-10, 0), (290, 40), ui.RIGHT, ui.RIGHT), 24,
                                      align="MiddleRight")], SLOT(k), active)


def reading(name, said, k, active=True):
    return ui.text_at(name, said, SLOT(k, -40), 24, align="MiddleLeft", active=active)


# In the diagram's order: F1 (the blue boat's, or the current's on the flowing river), then F2 (the red boat's).
rows = {"RedBoatRow": labelled("RedBoatRow", "Red boat", "Boat Force = 1000.00N", 1),
        "BlueBoatRow": labelled("BlueBoatRow", "Blue boat", "Boat Force = 1000.00N", 0, active=False),
        "RiverRow": reading("RiverRow", "River Current = 1000.00N", 0),
        "ResultantRow": reading("ResultantRow", "Resultant Force =1414.21N", 2, active=False),
        "RaftRow": reading("RaftRow", "Resultant Force = 1414.21N", 2, active=False),
        "ThetaRow": reading("ThetaRow", "\u03b8 : 90.00\u00b0", 3),
        "AlphaRow": reading("AlphaRow", "\u03b1 : 45.00\u00b0", 4)}
readouts = ui.panel("Readouts", [ui.text_at("ReadoutsTitle", "Forces and angles", ui.top_strip(44, 8), 24)] +
                    list(rows.values()), where=((24, -300), (450, 300), ui.TL, ui.TL))

play = ui.button_at("PlayPauseButton", "Play", ((-345, 30), (200, 64), ui.B, ui.B), size=26, locked=ui.LOCKED_GREY)
reset = ui.button_at("ResetButton", "Reset", ((-125, 30), (200, 64), ui.B, ui.B), size=26, color=ui.RESET_RED,
                     locked=ui.LOCKED_GREY)
slow = ui.button_at("SlowMotionButton", "Slow motion", ((95, 30), (200, 64), ui.B, ui.B), size=24, locked=ui.LOCKED_GREY)
vector_btn = ui.button_at("VectorButton", "Show Vector", ((315, 30), (200, 64), ui.B, ui.B), size=24,
                          locked=ui.LOCKED_GREY)
speed_message = ui.notice("SpeedMessage", "Slow motion: the boats move more slowly.", ((0, 185), (700, 70), ui.BR, ui.L),
                          size=24, color=HINT)

column, views, zoom, zoom_panel = camera.view_column(zoom_at=((0, 0), (0, 0), (0, 0), ui.C, (1, 1)))
caption = ui.paint(ui.text_at("CameraViewCaption", "Top View", ((-30, -365), (140, 36), ui.TR, ui.TR), 20), ui.PANEL)
zoom["rect"]["anchoredPosition"] = [-30, -450]
find(zoom_panel, "ZoomLabel")["rect"]["anchoredPosition"] = [-30, -414]
ui.paint(find(zoom_panel, "ZoomLabel"), ui.PANEL)
zoom_in = ui.button_at("ZoomInButton", "+", ((-100, -492), (60, 46), ui.TR, ui.TR), size=26, locked=ui.LOCKED_GREY)
zoom_out = ui.button_at("ZoomOutButton", "\u2212", ((-30, -492), (60, 46), ui.TR, ui.TR), size=26, locked=ui.LOCKED_GREY)
zoom_panel["children"] += [zoom_in, zoom_out, caption]

tour_btn, exit_tour, banner = tour.buttons()
ui.rect(tour_btn, (-200, -20), (220, 60), ui.TR, ui.TR)
ui.rect(exit_tour, (-200, -20), (220, 60), ui.TR, ui.TR)
ui.rect(banner, (-440, -24), (200, 52), ui.TR, ui.TR)
# The objective waits above the screen until the tour slides it down.
objective, objective_next = tour.objective(
    "In the tour you look round the river, show the force diagram, change a boat's force and watch the boat "
    "cross the flowing river; then two boats pull a raft across the still river.",
    ((0, 10), (780, 240), ui.T, ui.B), lines=140, size=26, active=False)

BESIDE_VIEWS = ((-190, -150), (440, 80), ui.TR, ui.TR)
ABOVE_BAR = ((0, 120), (720, 80), ui.B, ui.B)
# The hints that say "this button" stand over Play, the button they mean.
ABOVE_PLAY = ((-345, 120), (620, 80), ui.B, ui.B)
HINTS = [("LeftViewHint", "Press Left to look along the river from upstream.", BESIDE_VIEWS, None),
         ("TopViewHint", "Press Top to look down on the river again.", ((-190, -330), (440, 80), ui.TR, ui.TR), None),
         ("ZoomHint", "Turn the mouse wheel to zoom.", ((0, -150), (620, 70), ui.T, ui.T), "Zoom"),
         ("OrbitHint", "Drag on the water to look round, then let go.", ((0, -150), (620, 70), ui.T, ui.T), "Done"),
         ("VectorHint", "Press Show Vector to draw the forces over the water.", ABOVE_BAR, None),
         ("BoatHint", "Click the red boat: its force grows by 1000 N.", ((0, -150), (620, 70), ui.T, ui.T), None),
         ("PlayHint", "Set the boat in motion by pressing this button", ABOVE_PLAY, None),
         ("PauseHint", "Watch it drift along the resultant, then press Pause.", ABOVE_BAR, None),
         ("ResetHint", "Press Reset to bring the boat back.", ABOVE_BAR, None),
         ("TwoBoatsHint", "Choose Two boats and a raft.", ((390, -220), (440, 70), ui.TL, ui.TL), None),
         ("RaftHint", "Click the raft: the angle between the ropes changes.", ((0, -150), (620, 70), ui.T, ui.T), None),
         ("BoatsHint", "Click a boat to change its force.", ((0, -150), (620, 70), ui.T, ui.T), None),
         ("PlayBoatsHint", "Set the boats in motion by pressing this button", ABOVE_PLAY, None),
         ("PauseBoatsHint", "The raft moves along the resultant. Press Pause.", ABOVE_BAR, None),
         ("ResetBoatsHint", "Press Reset.", ABOVE_BAR, None),
         ("TourDoneHint", "Well done: the tour is over. Press Exit tour to explore on your own.", ABOVE_BAR, None)]
hints = {n: hint(n, said, where, button) for n, said, where, button in HINTS}
touch = tour.touch_hint()

screen = screens.canvas("Canvas", [warning, flowing_btn, still_btn, readouts, play, reset, slow, vector_btn,
                                   speed_message, column, zoom_panel, tour_btn, exit_tour, banner]
                        + list(hints.values()) + [objective, touch])

# ---------------------------------------------------------------- the camera and its views
# The views ride on a rig over the followed boat; the poses are in the rig's space.
PLACES = {"Top": ((0, 13.6, -4.4), (72, 0, 0)), "Front": ((0, 2.6, 11.5), (14, 180, 0)),
          "Left": ((-12.5, 2.8, 0), (16, 90, 0)), "Right": ((12.5, 2.8, 0), (16, -90, 0))}
poses = camera.poses(PLACES)
target = O("Target", pos=(0, -1.35, 0))
rig = O("ViewRig", [{"type": NS + "Follow", "followObject": R(boat_two), "camOffset": [3, 0, -2]}],
        [target] + list(poses.values()), pos=(3, 1.35, -2))
switch = {"type": NS + "CameraSwitchVector", **{v: R(poses[v]) for v in ("Front", "Top", "Left", "Right")},
          "camViewText": R(caption, "Text"),
          **{v.lower() + "Button": R(views[v], "Button") for v in ("Front", "Left", "Top", "Right")}}
cam = camera.main((3, 14.95, -6.4), (72, 0, 0), fov=60, background=[0.62, 0.8, 0.95, 1], comps=[
    {"type": NS + "MouseMovement", "target": R(target), "distance": 14.3, "yMinLimit": 5, "yMaxLimit": 88,
     "cameraZoomInOutSlider": R(zoom, "Slider"), "cameraZoomInButton": R(zoom_in, "Button"),
     "cameraZoomOutButton": R(zoom_out, "Button"), "mobileControlMessage": R(touch)},
    {"type": NS + "MouseCursor"}, switch])
camera.zoom_by(cam, NS, zoom, zoom_in, zoom_out, 0)
press(on(cam, NS + "CameraSwitchVector"), *[(views[v], method) for v, method in (
    ("Front", "FrontCamera"), ("Left", "LeftView"), ("Right", "RightView"), ("Top", "TopView"))])

# ---------------------------------------------------------------- the behaviours
physics = O("PhysicsHandler", [{
    "type": NS + "Physics_Handler", "vehicle": [R(boat_one, VEHICLE), R(boat_two, VEHICLE)],
    "raft": R(the_raft, VEHICLE), "waterForce": [10, 0, 0], "m_vectorGraphY": Y,
    "m_lineRenderer_F1": R(lines["F1"], "LineRenderer"), "m_lineRenderer_F2": R(lines["F2"], "LineRenderer"),
    "m_LineRenderer_FResultant": R(lines["R"], "LineRenderer"), "m_lineRenderer_AD": R(lines["AD"], "LineRenderer"),
    "m_lineRenderer_CD": R(lines["CD"], "LineRenderer"), "arrowA": R(heads["A"]), "arrowC": R(heads["C"]),
    "arrowD": R(heads["D"]), "diagramAnchor": R(arcs), "thetaArc": R(theta_arc, "LineRenderer"),
    "alphaArc": R(alpha_arc, "LineRenderer"), "thetaLabel": R(theta_letter), "alphaLabel": R(alpha_letter),
    "labelF1": R(names["F1"]), "labelF2": R(names["F2"]), "labelR": R(names["R"]),
    "ropes": [R(r, "LineRenderer") for r in ropes], "ropeAttach": [-0.58 * BOAT, 0.2 * BOAT, 0],
    "raftEdge": 0.7 * RAFT, "arcRadius": 1.5}])


def value(row):
    o = rows[row]
    return R(find(o, row + "Value") if o["children"] else o, "Text")


handler = O("UIHandler", [{
    "type": UIH, "playPauseCaption": R(find(play, "PlayPauseButtonText"), "Text"), "playPauseButton": R(play),
    "resetButton": R(reset), "VectorBtn": R(vector_btn), "slowMotionBtn": R(slow, "Button"),
    "ScenarioBtns": [R(flowing_btn, "Button"), R(still_btn, "Button")],
    "m_txtBoat1_force": value("BlueBoatRow"), "m_txtBoat2_force": value("RedBoatRow"), "m_txtRaft_force": value("RaftRow"),
    "m_txtWater_force": value("RiverRow"), "m_rsForce": value("ResultantRow"),
    "m_warningMessage": R(find(warning, "WarningMessageText"), "Text"), "m_txtTheta": value("ThetaRow"),
    "m_txtAlpha": value("AlphaRow"), "m_txtShowVector": R(find(vector_btn, "VectorButtonText"), "Text"),
    "twoBoatRows": [R(rows["BlueBoatRow"]), R(rows["RaftRow"])],
    "speedReduceMessage": R(speed_message, "RectTransform"), "UI_DisableList": [R(readouts), R(warning)],
    "follow": R(rig, NS + "Follow"), "current": R(current, NS + "RiverCurrent"), "boatOne": R(boat_one),
    "boatTwo": R(boat_two), "raftObject": R(the_raft)}])
sound = O("SoundManager", [{"type": "AudioSource", "playOnAwake": False, "volume": 0},
                           {"type": "AudioSource", "playOnAwake": False, "volume": 0}])
sound["components"].append({"type": NS + "SoundManager", "efxSource": R(sound, "AudioSource"),
                            "boatSound": {"asset": "sounds/outboard-motor.wav"}})
press(on(handler, UIH), (play, "PlayPause_BtnClicked"), (reset, "Reset_BtnClicked"),
      (slow, "Rewind_BtnClicked"), (vector_btn, "Vector_BtnClicked"),
      (flowing_btn, "ChangeToScenarioOne"), (still_btn, "ChangeToScenarioTwo"))

volume, look_fields = tour.look("postProcessing")
TOUR = NS + "InstructionDataScriptVector"
tour_obj = O("Tour", [{"type": TOUR, "objectivePanelI": R(objective), "objectivePanel": R(objective, "RectTransform"),
                       "instructionButton": R(tour_btn, "Button"), "exitInstructionPanel": R(exit_tour),
                       "instructionImage": R(banner), "postProcessing": R(volume, "PostProcessVolume"),
                       "instructionMode": look_fields["instructionModeProfile"], "mainCam": R(cam)}])
press(on(tour_obj, TOUR), (tour_btn, "InstructionButtonClick"), (exit_tour, "ExitInstructionMode"),
      (objective_next, "ObjectiveNextButtonClick"),
      (find(hints["ZoomHint"], "ZoomHintButton"), "CameraZoomInOut"),
      (find(hints["OrbitHint"], "OrbitHintButton"), "CameraOrbit"))

STEPS = [("Play", "Press Play: the boat pulls straight across while the current pushes it downstream."),
         ("Crossing", "Watch the boat cross along the resultant until it reaches the far bank."),
         ("Reset", "Press Reset to bring the boat back to its start."),
         ("BoatForce", "Click the red boat to make its force larger."),
         ("PlayAgain", "Press Play again: the stronger boat drifts less."),
         ("CrossingAgain", "Watch the stronger boat cross: it lands less far downstream."),
         ("ResetAgain", "Press Reset."),
         ("TwoBoats", "Choose Two boats and a raft: the river stands still."),
         ("Raft", "Click the raft to change the angle between the ropes."),
         ("PlayBoats", "Press Play: the raft moves along the resultant of the two boats' forces.")]
help_canvas = guidance.windows(PLAN, hint_rect=((24, 120), (500, 110), ui.BL, ui.BL), tabs=[guidance.tab(TITLE, STEPS)])

scene = {"objects": [cam, camera.sun(rot=(50, -30, 0)), rig, water, current, woods, boat_two, boat_one, the_raft,
                     diagram, physics, handler, sound, volume, tour_obj, screen, help_canvas,
                     screens.event_system()]}
write_json(out_path(__file__, "Vector.json"), scene, ensure_ascii=False)
