#!/usr/bin/env python3
"""Writes HydraulicLift.json, the bench of module HydraulicLift: a garage floor with the car (or the
van) on the wide piston of a hydraulic lift, the basement under it with the two cylinders joined by
a pipe of oil, the narrow piston pumped by a worker's handle, and the pressure gauge on its rail that
the student slides against the narrow cylinder. The screen: the vehicle, force and area choices, the
press button, the three views, the readouts of both pistons, the not-enough-force message, reset,
the guided tour with its hints, and the guidance with its steps. Laid out against 1920 x 1080 (the
app's Back keeps the top-left corner). This file holds only the bench's data.
"""
from scenes import apparatus, camera, geometry, guidance, neighbourhood, out_path, screens, tour, ui, write_json
from scenes import animators as A
from scenes import curves as K
from scenes import meshes as M
from scenes.apparatus import METAL, prop, shaped
from scenes.core import O, R, bind
from scenes.presses import press
from scenes.namespace import Namespace

own = Namespace("HydraulicLift.")
TITLE = "Hydraulic lift: a small force lifts a car"
PLAN = ("A small force on the narrow piston makes a large force on the wide piston: F2 = F1 x A2 / A1. "
        "Choose a vehicle, a force and the area of the wide piston, then press the piston.")
STEPS = [("Basement", "Press Basement View to see the two cylinders under the floor."),
         ("Press150", "With 150 N chosen, press the piston."),
         ("Choose200", "Choose 200 N."),
         ("FirstPress200", "Press the piston with 200 N."),
         ("SecondPress200", "Press the piston again."),
         ("ThirdPress200", "Press it once more and watch the car rise."),
         ("ShowGauge", "Press Pressure gauge."),
         ("GaugeOnPiston", "Drag the gauge along its rail onto the narrow cylinder."),
         ("WatchLift", "The gauge reads the pressure under piston 1. Now choose the van."),
         ("ChooseVan", "Choose the van."),
         ("VanBasement", "Press Basement View to see the van's piston."),
         ("VanArea", "Move the area slider: a wider piston 2 gives a larger force."),
         ("Van250", "Choose 250 N."),
         ("VanPress", "Press the piston under the van.")]

OIL = [0.85, 0.6, 0.15, 0.85]
GLASS_STEEL = [0.7, 0.78, 0.85, 0.3]  # the cylinders drawn see-through, to show the oil and pistons
CONCRETE = [0.68, 0.67, 0.64, 1]
DARK = [0.25, 0.26, 0.28, 1]

# --- the lift, in centimetres (the rig is scaled 0.01: world metres) ------------------------------
# Piston 1 (narrow) at x -150, piston 2 (wide) at x +150; the floor's top at 0, the basement's at -300.
P1_X, P2_X, BASE = -150, 150, -300
P1_TOP = -30  # piston 1 starts just under the floor: it stops at 1.5 m (world) below it
cyl1 = apparatus.barrel("CylinderOne", (P1_X, -160, 0), (36, 140, 36), GLASS_STEEL)
piston1 = O("PistonOne", [{"type": "BoxCollider", "size": [30, 12, 30]}],
            [apparatus.barrel("PistonOneDisc", (0, 0, 0), (30, 12, 30), DARK),
             apparatus.barrel("PistonOneRod", (0, 30, 0), (6, 60, 6), METAL)], pos=(P1_X, P1_TOP, 0), tag="Piston")
# The stroke's markers stand in a frame scaled so that a stroke of D1 cm (the marker moves
# fixed step x D1 x 0.8 of its frame's units) takes piston 1 down D1 cm; piston 2 rises D2 drawn
# `factorUp` times larger, as its true travel (a millimetre or two) could not be seen.
STROKE = 1 / (0.02 * 0.8)
D1 = 10  # cm a stroke
# The first marker moves down along its own forward axis (turned to point up).
p1_ref = O("PistonOneTarget", pos=(P1_X / STROKE, P1_TOP / STROKE, 0), rot=(-90, 0, 0))
# The oil under piston 1 stays stretched from the cylinder's floor to the piston as it goes down.
oil1_floor = O("OilOneFloor", pos=(P1_X, -290, 0))


def column(radius, low, high):
    """A column of oil along its object's z (the axis its object's scale stretches), in centimetres."""
    mesh = geometry.revolve([(0, low), (radius, low), (radius, high), (0, high)], 40).outward()
    return mesh.moved(rot=lambda v: (v[0], -v[2], v[1]))


oil1 = prop("OilOne", M.asset(column(16, -0.5, 0.5), "oil-column-centred"), (P1_X, (-290 + P1_TOP) / 2, 0),
            (1, 1, P1_TOP + 290), OIL, rot=(-90, 0, 0))


# The parts of piston 2 whose local scale the area sets: their meshes sized for the 100 cm² stop.
cyl2 = O("CylinderTwo", [], [apparatus.barrel("CylinderTwoWall", (0, -150, 0), (80, 150, 80), GLASS_STEEL)],
         pos=(P2_X, 0, 0), rot=(0, 0, 0))
piston2 = O("PistonTwo", [], [apparatus.barrel("PistonTwoDisc", (0, -8, 0), (74, 14, 74), DARK)], pos=(0, 0, 0),
            rot=(0, 0, 0))
# The oil column under piston 2 stands along its local z (turned up); its x and y follow the area.
# Piston 2's ram, kept stretched from the cylinder's floor up to the platform as the lift rises.
ram_floor = O("RamFloor", pos=(P2_X, -290, 0))
ram = prop("PistonTwoRam", M.asset(column(22, -0.5, 0.5), "ram-column"), (P2_X, -145, 0), (1, 1, 290), METAL,
           rot=(-90, 0, 0))
oil2 = prop("OilTwo", M.asset(column(35, 0, 74), "oil-column"), (P2_X, -300, 0), (1, 1, 1), OIL, rot=(-90, 0, 0))
pipe = apparatus.tube("OilPipe", [(P1_X, -285, 0), (P1_X + 40, -292, 0), (P2_X - 40, -292, 0), (P2_X, -285, 0)], 9, OIL)
basement = [apparatus.block("BasementFloor", (0, BASE - 5, 0), (700, 10, 400), CONCRETE),
            apparatus.block("BasementWall", (0, -150, 200), (700, 300, 10), [0.78, 0.77, 0.74, 1])]
floor = [apparatus.block("Floor" + n, at, size, CONCRETE) for n, at, size in (
    ("Left", (-250, -10, 0), (200, 20, 400)), ("Middle", (0, -10, -100), (300, 20, 200)),
    ("Right", (330, -10, 0), (60, 20, 400)), ("Back", (0, -10, 150), (700, 20, 100)))]

# Piston 2 with its platform and the vehicle on it rises as one: the lift object.
car = apparatus.car("Car", (0, 14, 0), length=380)
# A panel van facing +x: its side profile (a tall load box, the sloping windscreen, a short bonnet)
# drawn across its width, on four wheels; made where it stands on the platform, as `shaped` takes it.
VAN_WHITE, VAN_DARK, VAN_GLASS = [0.95, 0.95, 0.92, 1], [0.2, 0.21, 0.23, 1], [0.55, 0.75, 0.9, 0.85]
van_body = geometry.extruded([(-220, 40), (220, 40), (220, 95), (200, 120), (130, 200), (110, 215), (-220, 215)], 180)
van = O("Van", [], [shaped("VanBody", van_body, "van-body", (0, 127.5, 0), (440, 175, 180), VAN_WHITE, "cube"),
                    # on the slope from the bonnet up to the roof, a little proud of it
                    prop("VanWindscreen", "cube", (167, 162, 0), (4, 100, 150), VAN_GLASS, rot=(0, 0, 41)),
                    prop("VanBumper", "cube", (222, 52, 0), (12, 22, 184), VAN_DARK),
                    prop("VanGrille", "cube", (221, 80, 0), (3, 22, 80), VAN_DARK)] +
        [prop("VanSideWindow%d" % i, "cube", (128, 168, z), (44, 40, 3), VAN_GLASS) for i, z in enumerate((91, -91))] +
        [prop("VanStripe%d" % i, "cube", (-60, 120, z), (300, 16, 3), [0.1, 0.45, 0.75, 1])
         for i, z in enumerate((91, -91))] +
        [prop("VanLamp%d" % i, "cube", (221, 102, z), (3, 14, 28), [1, 0.95, 0.7, 1]) for i, z in enumerate((62, -62))] +
        [apparatus.barrel("VanWheel%d" % i, (x, 35, z), (70, 24, 70), [0.1, 0.1, 0.1, 1], rot=(90, 0, 0))
         for i, (x, z) in enumerate(((140, 85), (140, -85), (-140, 85), (-140, -85)))], pos=(0, 14, 0), active=False)
platform = apparatus.block("Platform", (0, 7, 0), (460, 14, 220), [0.4, 0.42, 0.46, 1])
lift_obj = O("LiftObject", [], [piston2, platform, car, van], pos=(P2_X, 0, 0))
lift_ref = O("LiftObjectTarget", pos=(P2_X / STROKE, 0, 0))
stroke_frame = O("StrokeFrame", [], [p1_ref, lift_ref], scale=(STROKE, STROKE, STROKE))

# The worker on the floor who pumps the handle over piston 1: a person in overalls facing the handle
# (+x), both hands on its free end, leaning into each stroke. The handle's pivot is beyond the pump
# post, its free end toward the worker, so that the hands are where a push works the lever.
HANDLE_Y, HANDLE_Z, HANDLE_END = 0.9, -0.35, -2.0
OVERALLS = [0.2, 0.35, 0.7, 1]
worker_man = neighbourhood.person("WorkerMan", (0, 0, 0), OVERALLS, [0.2, 0.3, 0.55, 1], rot=(0, -90, 0))
figure_parts = worker_man["children"][0]["children"]
for i, part in enumerate(figure_parts):
    for side, word in ((-1, "Right"), (1, "Left")):
        if part["name"] == "WorkerMan" + word + "Arm":
            # from the shoulder forward and down to the handle's end, a hand's width apart
            figure_parts[i] = neighbourhood.mesh(part["name"], neighbourhood.anatomy.limb_mesh(
                [(side * 0.22, 1.44, 0), (side * 0.2, 1.16, -0.17), (side * 0.1, 0.96, -0.32)],
                [0.055, 0.046, 0.037]), "sleeve-reaching", OVERALLS)
        if part["name"] == "WorkerMan" + word + "Hand":
            part["transform"]["position"] = [side * (0.1 - 0.29), 0.0, -0.34]
worker = O("Worker", [A.Anim("Worker", ["CharAnim"], [A.St("Idle", 1), A.St("Pump", 1, curves=[
    K.turn("", (0, (0, 0, 0)), (0.5, (0, 0, -12)), (1, (0, 0, 0)))])],
    [A.When("Idle", "Pump", "CharAnim"), A.After("Pump", "Idle")])],
    [worker_man], pos=(HANDLE_END - 0.34, 0, HANDLE_Z))
# The lever: its pivot at x -1.1, the pump post to piston 1 at -1.5, the free end at -2.0 pushed down.
handle = O("Handle", [A.Anim("Handle", ["HandleAnim"], [A.St("Idle", 1), A.St("Pump", 1, curves=[
    K.turn("", (0, (0, 0, 0)), (0.5, (0, 0, 25)), (1, (0, 0, 0)))])],
    [A.When("Idle", "Pump", "HandleAnim"), A.After("Pump", "Idle")])],
    [apparatus.rod("HandleBar", (0, 0, 0), (HANDLE_END + 1.1, 0, 0), 0.025, METAL),
     apparatus.barrel("HandlePivot", (0, 0, 0), (0.08, 0.06, 0.08), DARK, rot=(90, 0, 0))],
    pos=(-1.1, HANDLE_Y, HANDLE_Z))
pump_post = apparatus.rod("PumpPost", (-1.5, 0, -0.35), (-1.5, 0.9, -0.35), 0.035, METAL)
pivot_post = apparatus.rod("PivotPost", (-1.1, 0, -0.35), (-1.1, 0.9, -0.35), 0.035, METAL)

# The pressure gauge on its rail in front of piston 1's cylinder: a dial on a foot, slid sideways.
dial = geometry.revolve([(0, -0.03), (0.12, -0.03), (0.13, -0.02), (0.13, 0.02), (0.12, 0.03), (0, 0.03)], 40).outward()
# Its box reaches back to the cylinder and up and down the piston's travel: it touches piston 1
# when it stands in front of it.
gauge = O("PressureGauge", [{"type": "BoxCollider", "size": [36, 240, 70], "center": [0, 40, 30], "isTrigger": True},
                            apparatus.kinematic()],
          [shaped("GaugeDial", dial, "gauge-dial", (0, 20, 0), (26, 26, 6), [0.95, 0.95, 0.92, 1], rot=(90, 0, 0)),
           apparatus.barrel("GaugeRim", (0, 20, 0), (28, 4, 28), METAL, rot=(90, 0, 0)),
           prop("GaugeNeedle", "cube", (4, 24, -3.5), (2, 10, 1), [0.8, 0.1, 0.1, 1], rot=(0, 0, -30)),
           apparatus.barrel("GaugeFoot", (0, -10, 0), (8, 40, 8), METAL)],
          pos=(-190, -20, 7.8), active=False)
gauge_move_to = O("GaugeAtPiston", pos=(-150, -20, 7.8))
rail = apparatus.block("GaugeRail", (-80, -42, 7.8), (240, 4, 8), METAL)
# The rail stands on two posts on the basement floor (180 below the track).
posts = [apparatus.block("GaugePost%d" % i, (x, -112, 7.8), (6, 136, 6), METAL) for i, x in enumerate((-195, 35))]
gauge_track = O("GaugeTrack", [], [gauge, gauge_move_to, rail] + posts, pos=(0, -120, -40))

rig = O("LiftRig", [], [cyl1, piston1, stroke_frame, oil1_floor, oil1, ram_floor, ram, cyl2, oil2, pipe, lift_obj, gauge_track] + basement +
        floor, scale=(0.01, 0.01, 0.01))
garage_wall = prop("GarageWall", "cube", (0, 1.5, 2.2), (8, 3, 0.1), [0.86, 0.88, 0.9, 1])

# --- camera poses ---------------------------------------------------------------------------------
# The choices' panel takes the screen's left third: each view centres the lift right of it.
POSES = {"Above": ((-0.6, 2.2, -6.4), (14, 0, 0)), "Below": ((-1.1, -1.5, -4.6), (4, 0, 0)),
         "Cross": ((4.6, 0.6, -4.2), (12, -45, 0))}
pose = camera.poses(POSES)

# --- the screen ------------------------------------------------------------------------------------
T, B, TL, TR, BL, BR = ui.T, ui.B, ui.TL, ui.TR, ui.BL, ui.BR
lab = O("HydraulicLift")
lift_call = lambda m: own.call(lab, "HydraulicLift", m)  # noqa: E731
ui_call = lambda m: own.call(lab, "UIManager", m)  # noqa: E731
car_call = lambda m: own.call(lab, "VehicleSelection", m)  # noqa: E731

# Short of the tour's banner at the top right (at 900 wide the two boxes overlapped in the tour).
title = ui.notice("TitleBar", TITLE, ((0, -14), (760, 56), T, T), (10, 6), 30)
# Three choices across a panel's row: at its left, in its middle and at its right.
ACROSS = ((20, TL), (0, T), (-20, TR))
# Dark letters on a light button: locked, it dims only a little, so they stay readable.
car_b, van_b = [ui.white_button(n + "Button", n, ((x, -44), (230, 56), a, a),
                                disabled=(0.9, 0.9, 0.9, 1))
                for n, x, a in (("Car", 20, TL), ("Van", -20, TR))]
f150, f200, f250 = [ui.button_at("Force%dButton" % f, "%d N" % f, ((x, -184), (150, 56), a, a))
                    for f, (x, a) in zip((150, 200, 250), ACROSS)]
arrow = ui.rect(ui.text("ForceArrow", "\u25bc", 30, color=[0.65, 0.28, 0.02, 1]),
                (-160, -146), (40, 34), T, T)
area = ui.rect(ui.slider("AreaSlider", 0, 2, 2, whole=True, calls=[lift_call("CylinderArea")]),
               (0, -306), (420, 26), T, T)
area_marks = [ui.text_at("AreaMark%d" % i, t, ((x, -340), (130, 30), a, a), 20)
              for i, (t, x, a) in enumerate((("300 cm\u00b2", 30, TL), ("200 cm\u00b2", 0, T),
                                             ("100 cm\u00b2", -30, TR)))]
press_b = ui.button_at("PressButton", "Press the piston", ((0, 30), (360, 70), B, B),
                       color=[0.65, 0.28, 0.02, 1])
gauge_b = ui.button_at("GaugeButton", "Pressure gauge", ((30, -760), (300, 56), TL, TL),
                       active=False)
titles = [ui.text_at(n + "Title", caption, ((0, y), (480, 30), T, T), 22)
          for n, caption, y in (("Vehicle", "Vehicle", -8), ("Force", "Force on piston 1", -112),
                                ("Area", "Area of piston 2", -256))]
choices = ui.panel("ChoicePanel", [titles[0], car_b, van_b, titles[1], f150, f200, f250, arrow,
                                   titles[2], area] + area_marks + [press_b],
                   where=((30, -190), (520, 560), TL, TL))


def text_column(texts, first, width, hidden=()):
    """Texts (name, words) down a panel from `first` below its top, 42 apart; those in `hidden` wait
    for the bench to show them."""
    return [ui.rect(ui.text(n, words, 22, active=n not in hidden), (0, first - 42 * i), (width, 34),
                    T, T) for i, (n, words) in enumerate(texts)]


vehicle_mass, force_needed, force_applied, force_made = text_column(
    [("VehicleMass", "Car Mass = 1000 Kg"), ("ForceRequired", "Force Required = 9800 N"),
     ("ForceApplied", "Force Applied=150N"), ("ForceGenerated", "Force Generated=6000.0N")],
    -12, 460)
readouts = ui.panel("ReadoutPanel", [vehicle_mass, force_needed, force_applied, force_made],
                    where=((-30, 40), (480, 190), BR, BR))
p1_title = ui.text_at("PistonOneTitle", "Piston 1", ((0, -10), (360, 34), T, T))
area1, dist1, fp1 = text_column([("AreaOne", "Area A1=2cm\u00b2"), ("DistanceOne", "Distance D1="),
                                 ("PistonOneFormula", "P1 = F1 / A1")], -52, 360, ["PistonOneFormula"])
p2_title = ui.text_at("PistonTwoTitle", "Piston 2", ((0, -10), (360, 34), T, T))
area2, dist2, fp2 = text_column([("AreaTwo", "Area A2=100 cm\u00b2"), ("DistanceTwo", "Distance D2="),
                                 ("PistonTwoFormula", "F2 = P1 x A2")], -52, 360, ["PistonTwoFormula"])
gauge_value = ui.text_at("GaugeValue", "????", ((0, 12), (240, 44), B, B), 30)
# The gauge's reading comes and goes with the piston panels (it stands beside them).
gauge_title = ui.text_at("GaugeTitle", "Gauge (N/cm\u00b2)", ((0, -8), (240, 32), T, T), 22)
gauge_panel = ui.panel("GaugePanel", [gauge_title, gauge_value],
                       where=((800, 0), (260, 110), BL, BL))
p1_panel = ui.panel("PistonOnePanel", [p1_title, area1, dist1, fp1, gauge_panel], ui.YELLOW, False,
                    ((30, 40), (380, 190), BL, BL))
p2_panel = ui.panel("PistonTwoPanel", [p2_title, area2, dist2, fp2], ui.YELLOW, False,
                    ((430, 40), (380, 190), BL, BL))
not_enough = ui.notice("NotEnoughMessage", "The force is not enough to lift the vehicle", ((0, 150), (760, 70), B, B),
                       (14, 8), 26, ui.YELLOW, active=False)
not_enough_front = ui.notice("NotEnoughMessageFront", "The force is not enough to lift the vehicle",
                             ((0, -160), (760, 70), T, T), (14, 8), 26, ui.YELLOW, active=False)
view_names = [("Above", "Front View"), ("Below", "Basement View"), ("Cross", "Cross View")]
view_b = [ui.button_at("%sViewButton" % v, caption, ((-30, -110 - 64 * i), (260, 56), TR, TR))
          for i, (v, caption) in enumerate(view_names)]
view_caption = ui.rect(ui.text("ViewCaption", "Front View", 22), *ui.FULL)
caption_panel = ui.panel("ViewCaptionPanel", [view_caption],
                         where=((-30, -30 - 64 * 4 - 10), (260, 36), TR, TR))
ui.quiet(view_caption, caption_panel)  # a caption, read over any view: no press lands on it
reset_b = ui.button_at("ResetButton", "Reset", ((350, -760), (200, 56), TL, TL), color=ui.RESET_RED)
# The app's own Back stands for the lab's back button.
back_b = ui.rect(O("LabBackSpot", [], ui=True), (0, 0), (1, 1), TL, TL)

# The tour: its button, exit, banner, objective and hints (one at a time, above the buttons).
g = own.on(lab, "InstructionDataScriptHydraulicLift")
HINT_AT = ((0, 240), (820, 64), B, B)
HINTS = [("crossViewClickI", "CrossHint", "Press Cross View"),
         ("basementClickI", "BasementHint", "Press Basement View"),
         ("vehicaleTypeI", "VanHint", "Choose the van"),
         ("changeCylRadiusI", "AreaHint", "Move the area slider to 200 cm\u00b2"),
         ("pressHereFirstI", "PressHint", "Press the piston"),
         ("forceTwoClick", "ForceHint", "Choose 200 N, then press again"),
         ("observePressureGuageI", "ObserveHint", "Watch piston 1 go down and piston 2 rise under the van"),
         ("pressureGuageClickI", "GaugeHint", "Press Pressure gauge"),
         ("dragPressureGuageI", "DragGaugeHint", "Drag the gauge onto the narrow cylinder"),
         ("instructionDoneMI", "TourDone", "Well done! Leave the tour to try it on your own.")]
guide = tour.FirstVisit(
    g, "Objective: see how a small force on a narrow piston lifts a heavy vehicle", "ObjectiveNextClick", HINTS,
    HINT_AT, buttons=(("observePressureGuageI", "ObserveNext", "Next", "ObserveVehicleLift"),
                      ("dragPressureGuageI", "GaugeForMe", "Move it for me", "MovePressureGauge")),
    start="InstructionClick", stop="ExitInstructionMode")

canvas = screens.canvas("Canvas", [title, choices, readouts, p1_panel, p2_panel, gauge_b, not_enough,
                                   not_enough_front] + view_b + [caption_panel, reset_b, back_b] + guide.pieces(),
                        sorting=1)
ui.lay(canvas, dict(tour.FirstVisit.CORNER, **guide.rects))

# --- the components --------------------------------------------------------------------------------
post = tour.look()[0]
cam = camera.main(pos=POSES["Above"][0], rot=POSES["Above"][1], fov=60)
cam["components"].append(own.comp(
    "CameraSwitch", camAboveFloorGO=R(pose["Above"]), camBelowFloorGO=R(pose["Below"]),
    camCrossViewGO=R(pose["Cross"]), camAboveFloorB=R(view_b[0]), camBelowFloorB=R(view_b[1]),
    camCrossViewB=R(view_b[2]), pistonOnePanel=R(p1_panel), pistonTwoPanel=R(p2_panel),
    camViewText=R(view_caption, "Text"), pressureGuageB=R(gauge_b),
    mainCam=R(cam, "Transform")))  # the switch sits on the camera it moves
for (v, _), b in zip(view_names, view_b):
    bind(b, own.call(cam, "CameraSwitch", "Cam%sClicked" % v))
oil1["components"].append(own.comp("StretchyTethered", targetObj=[R(oil1_floor, "Transform"), R(piston1, "Transform")]))
ram["components"].append(own.comp("StretchyTethered", targetObj=[R(ram_floor, "Transform"), R(lift_obj, "Transform")]))
arrow["components"].append(own.comp("DownArrowMovement", pos1=[-160, -146, 0], pos2=[0, -146, 0], pos3=[160, -146, 0]))
gauge["components"].append(own.comp("PressureGuageMove", moveSpeed=3, pressureValueText=R(gauge_value, "Text")))

lab["components"] = [
    own.comp("HydraulicLift", oneAreaValue=2, forceApplied=150, pressDownDist=D1, factorUp=80, carliftDelay=1, p1LimitValue=1.5,
             cylinderTwo=R(cyl2), pistonTwo=R(piston2), hydraulicLiquidP2=R(oil2), pistonOne=R(piston1),
             piston1Referance=R(p1_ref), liftObject=R(lift_obj), liftObjectReferance=R(lift_ref),
             messageForceImage=R(not_enough), messageForceImageFront=R(not_enough_front),
             forceandPressureP1=R(fp1), forceandPressureP2=R(fp2), area1Text=R(area1, "Text"),
             area2Text=R(area2, "Text"), forceAppliedtext=R(force_applied, "Text"),
             forceGenerated=R(force_made, "Text"), distanceD1=R(dist1, "Text"), distanceD2=R(dist2, "Text"),
             charAnim1=R(worker, "Animator"), handleAnim=R(handle, "Animator"), cylinderArea=R(area, "Slider"),
             pressPistonButton=R(press_b, "Button")),
    own.comp("VehicleSelection", carPrefab=R(car), vanPrefab=R(van), vehicleWeight=R(vehicle_mass, "Text"),
             forceRequired=R(force_needed, "Text"), carButton=R(car_b, "Button"), vanButton=R(van_b, "Button"),
             cyanColor=[0.55, 0.88, 0.95, 1], greyColor=[0.85, 0.86, 0.88, 1]),
    own.comp("UIManager", force150B=R(f150, "Button"), force200B=R(f200, "Button"), force250B=R(f250, "Button"),
             pressureGImage=R(gauge), backButton=R(back_b), resetButton=R(reset_b, "Button")),
    own.comp("InstructionDataScriptHydraulicLift",
             **guide.fields(leave="exitInstructionMode", postProcessing=R(post, "PostProcessVolume"),
                            instructionMode=tour.FirstVisit.LOOK, pressButton=R(press_b, "Button"),
                            pressureGuageButton=R(gauge_b, "Button"), pressureGauge=R(gauge),
                            pressureGuageMovePos=R(gauge_move_to))),
]
bind(press_b, lift_call("PressThePistonDown"))
press(car_call, (car_b, "SelectCar"), (van_b, "SelectVan"))
press(ui_call,
      *[(button, "Click%d" % force) for force, button in zip((150, 200, 250), (f150, f200, f250))],
      (gauge_b, "PressureGuageSelected"))
bind(reset_b, ui_call("ResetContextualHelp"), ui_call("ResetScene"))

help_canvas = guidance.windows(PLAN, hint_rect=((-30, 250), (460, 110), BR, BR), tabs=[guidance.tab(TITLE, STEPS)])

scene = {"objects": [cam, camera.sun(pos=(0, 4, -2), rot=(45, -20, 0)), rig, garage_wall, worker, handle, pump_post, pivot_post,
                     O("CameraPoses", [], list(pose.values())), lab, post, canvas, help_canvas,
                     screens.event_system()]}
write_json(out_path(__file__, "HydraulicLift.json"), scene)
