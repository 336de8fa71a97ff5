#!/usr/bin/env python3
"""Writes Manometer.json, the bench of module manometer: a mercury U-tube on its board with the
sliding scale beside it, and two set-ups joined to it by a rubber pipe. The can: a tin can on a tripod
over a burner with its on and off knobs, the bottle that pours water into it, the magnifying glass on
the table and the bowl of cold water the heated can is lifted into. The liquid: a tall vessel of
water (glycerine, alcohol) and the funnel on its pipe, held by a stand's clamp, that the student
drags down into it. The screen: the two set-ups' buttons, their readings, the views and close-ups,
the zoom, the formula panels, reset, the guided tour with its hints, and the guidance with its
steps. Laid out against 1920 x 1080 (the app's Back keeps the top-left corner). This file holds only
the bench's data.
"""
from scenes import apparatus, camera, geometry, guidance, out_path, screens, tour, ui, write_json
from scenes import instruments
from scenes import meshes as M
from scenes.apparatus import GLASS_WALL, RUBBER, prop, shaped
from scenes.core import O, R, bind
from scenes.emitters import particles
from scenes.namespace import Namespace
from scenes.presses import press

NS = "manometer."
own = Namespace(NS)
TITLE = "Manometer: air pressure and liquid pressure"
PLAN = ("A mercury U-tube shows pressure. Heat the air in a can and watch the mercury climb in the open limb; "
        "then lower a funnel into a liquid and see the pressure grow with the depth.")
STEPS = [("JoinPipe", "Press Join the pipe: the can is joined to the U-tube."),
         ("PourWater", "Press Pour water: the bottle fills the can."),
         ("BurnerOn", "Press the green knob to light the burner under the can."),
         ("LiftCan", "When the boil is over, put the can into the bowl of cold water."),
         ("OpenLiquid", "Press Liquid pressure, then choose a liquid."),
         ("ChooseLiquid", "Choose a liquid: water, glycerine or alcohol."),
         ("DragFunnel", "Drag the funnel down into the liquid and read the pressure.")]

TIN = [0.7, 0.72, 0.75, 1]
TIN_SEE = [0.75, 0.8, 0.85, 0.3]
COLD = [0.45, 0.7, 0.95, 0.65]
LIQUIDS = {"water": [0.35, 0.6, 0.95, 0.55], "glycerine": [0.95, 0.88, 0.6, 0.7], "alcohol": [0.85, 0.95, 0.95, 0.45]}
SURFACES = {k: [c[0] * 0.9, c[1] * 0.9, c[2], min(1, c[3] + 0.2)] for k, c in LIQUIDS.items()}

# --- the U-tube on its board (both set-ups read it): the scene library's manometer ----------------
manometer = instruments.u_tube_manometer()
gauge, column_a, column_b = (manometer[k] for k in ("gauge", "column_a", "column_b"))
LIMB_A, TOP = instruments.LIMB_A, instruments.LIMB_TOP

# --- the can set-up --------------------------------------------------------------------------------
CAN_X, CAN_FOOT, CAN_H = -0.2, 0.3, 0.18
flame = O("Flame", active=False)
burner = apparatus.burner("Burner", (CAN_X, 0, 0), flame=flame)
# The tripod's ring a centimetre under the can's foot: its gauze lies on the ring, and the can on it.
tripod = apparatus.tripod("Tripod", (CAN_X, 0, 0), height=CAN_FOOT - 0.01)
can_mesh = geometry.revolve([(0, 0), (0.07, 0), (0.07, CAN_H), (0.066, CAN_H + 0.004), (0, CAN_H + 0.004)],
                            40).outward()
can = shaped("Can", can_mesh, "tin-can", (0, CAN_H / 2, 0), (0.14, CAN_H / 2, 0.14), TIN)
can["components"].append({"type": "BoxCollider", "size": [2, 2.05, 2]})
crushed_mesh = geometry.revolve([(0, 0), (0.07, 0), (0.05, 0.05), (0.072, 0.09), (0.045, 0.13), (0.066, CAN_H),
                                 (0, CAN_H + 0.004)], 40).outward()
crushed = shaped("CrushedCan", crushed_mesh, "tin-can-crushed", (0, CAN_H / 2, 0), (0.14, CAN_H / 2, 0.14), TIN,
                 active=False)
# The pour scales the water to the level's scale: the column hangs on a pivot at the can's floor, so
# it grows up from the floor (a centred cylinder grew through the can's bottom and the gauze too).
can_water = apparatus.group("CanWater", (0, 0.003, 0), [prop("CanWaterColumn", "cylinder", (0, 1, 0), (1, 1, 1),
                                                             LIQUIDS["water"])], active=False, scale=(0.13, 0.001, 0.13))
water_level = O("CanWaterLevel", pos=(0, 0.003, 0), scale=(0.13, 0.0175, 0.13))
cap = apparatus.barrel("CanCap", (0.035, CAN_H + 0.012, 0), (0.03, 0.008, 0.03), [0.3, 0.3, 0.32, 1])
cap_open = O("CanCapOpen", pos=(0.06, CAN_H + 0.016, 0), rot=(0, 0, -35))
molecules = [prop("AirMolecule%d" % k, "sphere", (-0.04 + 0.027 * (k % 4), CAN_H - 0.05 - 0.035 * (k // 4), -0.02 + 0.01 * (k % 3)),
                  (0.012, 0.012, 0.012), [0.95, 0.35, 0.25, 1], active=False) for k in range(8)]
steam = O("Steam", [particles((1, 1, 1, 0.6), 0.03, 1.2, 0.08, 18, playOnAwake=False, loop=True, duration=1)],
          pos=(0.035, CAN_H + 0.03, 0))

can_body = O("CanBody", [], [can, crushed, can_water, water_level, cap, cap_open, steam] + molecules,
             pos=(CAN_X, CAN_FOOT, 0))
CAN_IN_BOWL = (-0.62, 0.03, 0)
can_in_bowl = O("CanInBowlPos", pos=CAN_IN_BOWL)

# The bottle of water beside the can, and where it tips over the can to pour.
bottle_mesh = geometry.revolve([(0, 0), (0.04, 0), (0.042, 0.005), (0.042, 0.14), (0.02, 0.18), (0.014, 0.2),
                                (0.014, 0.215), (0, 0.215)], 32).outward()
bottle_water = prop("BottleWater", "cylinder", (0, 0.06, 0), (0.07, 0.055, 0.07), LIQUIDS["water"])
bottle = O("Bottle", [], [shaped("BottleGlass", bottle_mesh, "bottle", (0, 0.1075, 0), (0.084, 0.1075, 0.084),
                                 GLASS_WALL), bottle_water],
           pos=(-0.45, 0, -0.02))
bottle_pour = O("BottlePourPos", pos=(-0.33, 0.52, 0), rot=(0, 0, -115))
water_fall = prop("WaterFall", "cylinder", (-0.205, 0.55, 0), (0.01, 0.06, 0.01), LIQUIDS["water"], active=False)

# The bowl of cold water the can is put into; it rises round the can.
bowl = apparatus.beaker("Bowl", (-0.62, 0, 0), height=0.12, radius=0.1, liquid=0.6, liquid_color=COLD)
bowl_lift = O("BowlLiftPos", pos=(-0.62, 0.06, 0))

# The rubber pipe: joined, from the can's cap over to limb A; loose, hanging from limb A.
pipe_joined = apparatus.tube("PipeJoined", [(CAN_X + 0.035, CAN_FOOT + CAN_H + 0.016, 0),
                                            (CAN_X + 0.035, 0.58, 0), (0.0, 0.64, 0), (LIMB_A, 0.52, 0),
                                            (LIMB_A, TOP - 0.004, 0)], 0.008, RUBBER, active=False)
pipe_loose = apparatus.tube("PipeLoose", [(LIMB_A, TOP - 0.004, 0), (LIMB_A, 0.5, 0), (0.17, 0.52, 0),
                                          (0.12, 0.3, 0), (0.12, 0.012, 0), (0.06, 0.008, 0)], 0.008, RUBBER)
# Back on the cap once the can stands in the bowl, so that the U-tube reads the crushed can's air.
BOWL_CAP = (CAN_IN_BOWL[0] + 0.035, CAN_IN_BOWL[1] + CAN_H + 0.016, 0)
# It rises only a little off the cap before it bends over, so it stays clear of the reading's panel.
pipe_to_bowl = apparatus.tube("PipeToBowl", [BOWL_CAP, (BOWL_CAP[0] + 0.01, 0.3, 0), (-0.5, 0.44, 0), (-0.3, 0.55, 0),
                                             (0.0, 0.62, 0), (LIMB_A, 0.52, 0), (LIMB_A, TOP - 0.004, 0)], 0.008,
                              RUBBER, active=False)

# The magnifying glass: on the table, and set up in front of the can.
magnifier = apparatus.magnifier("MagnifyingGlass", (-0.45, 0.012, -0.2), (90, 0, 0), tag="MagnifyingGlass", comps=[
    {"type": "BoxCollider", "size": [0.11, 0.22, 0.02], "center": [0, -0.04, 0]}])
glass_start = O("GlassStartPos", pos=(-0.45, 0.012, -0.2), rot=(90, 0, 0))
glass_set = O("GlassSetPos", pos=(CAN_X, 0.42, -0.16), rot=(0, 0, 0))

# The burner's knobs and lamps on their box.
knob_on, knob_off = (apparatus.barrel(name, (x, 0.07, 0), (0.026, 0.012, 0.026), colour) for name, x, colour in (
    ("KnobOn", -0.03, [0.15, 0.7, 0.25, 1]), ("KnobOff", 0.03, [0.8, 0.2, 0.15, 1])))
for knob, pressed in ((knob_on, "BurnerONButtonclicked"), (knob_off, "BurnerOFFButtonclicked")):
    knob["components"] += [{"type": "BoxCollider", "size": [1.2, 2.5, 1.2]}, own.comp(pressed)]
lamp_on = prop("LampOn", "sphere", (-0.03, 0.035, -0.032), (0.012, 0.012, 0.012), [0.25, 0.25, 0.27, 1])
lamp_off = prop("LampOff", "sphere", (0.03, 0.035, -0.032), (0.012, 0.012, 0.012), [0.95, 0.25, 0.2, 1])
control = O("BurnerControl", [], [apparatus.block("ControlBox", (0, 0.03, 0), (0.12, 0.06, 0.06), [0.3, 0.32, 0.36, 1]),
                                  knob_on, knob_off, lamp_on, lamp_off], pos=(0.0, 0, -0.12))

air_group = O("AirPressureSetup", [], [burner, tripod, can_body, can_in_bowl, bottle, bottle_pour, water_fall, bowl,
                                       bowl_lift, pipe_joined, pipe_loose, pipe_to_bowl, magnifier, glass_start, glass_set, control])

# --- the liquid set-up -----------------------------------------------------------------------------
VESSEL_X = -0.2
# The funnel hangs in a frame 0.19 below the table: its local height 0.5 is the liquid's surface, its
# lowest stop 0.2 just off the vessel's floor.
RIG_Y = -0.19
vessel = shaped("VesselGlass", M.measuring_cylinder(0.1, 0.34), "vessel", (0, 0.17, 0), (0.2, 0.17, 0.2),
                GLASS_WALL)
liquid_body = prop("VesselLiquid", "cylinder", (0, 0.155, 0), (0.185, 0.15, 0.185), LIQUIDS["water"])
surface = prop("VesselSurface", "cylinder", (0, 0.306, 0), (0.186, 0.002, 0.186), SURFACES["water"])
vessel_group = O("Vessel", [], [vessel, liquid_body, surface], pos=(VESSEL_X, 0, 0))
funnel_mesh = M.funnel(0.05, 0.09, 0.007, 0.04)
funnel = O("Funnel", [{"type": "BoxCollider", "size": [0.12, 0.12, 0.12], "center": [0, 0.05, 0]}],
           [prop("FunnelGlass", M.asset(funnel_mesh, "thistle-funnel"), (0, 0.09, 0), (1, 1, 1), GLASS_WALL,
                 rot=(180, 0, 0)),
            prop("FunnelSkin", "cylinder", (0, 0.002, 0), (0.1, 0.001, 0.1), [0.85, 0.75, 0.6, 0.8])],
           pos=(0, 0.55, 0), tag="RubberPipeArrow")
funnel_start = O("FunnelStartPos", pos=(0, 0.55, 0))
funnel_bottom = O("FunnelBottomPos", pos=(0, 0.2, 0))
rig = O("FunnelRig", [], [funnel, funnel_start, funnel_bottom], pos=(VESSEL_X, RIG_Y, 0))
stand = apparatus.stand_and_clamp("Stand", (-0.5, 0, 0.0), height=0.78, clamp_at=0.62, reach=0.35, grip=0.009)
pipe_top = O("PipeTop", pos=(VESSEL_X, 0.62, 0))
funnel_pipe = prop("FunnelPipe", "cylinder", (VESSEL_X, 0.5, 0), (0.016, 0.1, 0.016), RUBBER)
pipe_over = apparatus.tube("PipeOver", [(VESSEL_X, 0.62, 0), (VESSEL_X, 0.66, 0), (0.0, 0.68, 0), (LIMB_A, 0.54, 0),
                                        (LIMB_A, TOP - 0.004, 0)], 0.008, RUBBER)
liquid_group = O("LiquidPressureSetup", [], [vessel_group, rig, stand, pipe_top, funnel_pipe, pipe_over], active=False)

table = apparatus.table(size=(2.4, 0.06, 1.2), color=[0.72, 0.6, 0.45, 1])
wall = prop("Wall", "cube", (0, 0.8, 0.6), (2.6, 2.0, 0.04), [0.88, 0.9, 0.92, 1])
target_air = O("TargetAir", pos=(0.0, 0.3, 0))
target_liquid = O("TargetLiquid", pos=(0.0, 0.32, 0))

# --- camera poses (local values taken as the world's) ---------------------------------------------
POSES = {"Front": ((0.0, 0.42, -1.15), (8, 0, 0)), "Left": ((-1.05, 0.45, -0.4), (12, 68, 0)),
         "Right": ((1.05, 0.45, -0.4), (12, -68, 0)), "Top": ((0.0, 1.6, 0.0), (90, 0, 0)),
         "FrontLiquid": ((0.0, 0.42, -1.15), (8, 0, 0)), "LeftLiquid": ((-1.0, 0.45, -0.4), (12, 68, 0)),
         "RightLiquid": ((1.0, 0.45, -0.4), (12, -68, 0)), "TopLiquid": ((0.0, 1.6, 0.0), (90, 0, 0)),
         "UTubeClose": ((0.3, 0.27, -0.5), (3, 0, 0)), "CanClose": ((CAN_X, 0.42, -0.45), (6, 0, 0))}
pose = camera.poses(POSES)
poses = O("CameraPoses", [], list(pose.values()))

# --- the screen ------------------------------------------------------------------------------------
T, B, TL, TR, BL, BR, C, L, RIGHT = ui.T, ui.B, ui.TL, ui.TR, ui.BL, ui.BR, ui.C, ui.L, ui.RIGHT
lab = O("Manometer")
tui = own.on(lab, "UIManagerManometer")
switch_call = own.on(lab, "PressureMeasureMediumSwitch")
views_call = own.on(lab, "CameraSwitchManomater")

title = ui.notice("TitleBar", TITLE, ((0, -14), (900, 56), T, T), (10, 6), 32)
air_b = ui.button("AirPressureButton", "Air pressure: the can", color=ui.NAVY)
liquid_b = ui.button("LiquidPressureButton", "Liquid pressure: the funnel", color=[0.38, 0.4, 0.46, 1])
# What the U-tube measures in this set-up, in words (a lone "can" under the tabs read as a stray label).
medium = ui.text("MediumCaption", "Measuring: the air in the can", 24)
medium_panel = ui.paint(O("MediumCaptionPanel", [], [medium], ui=True), ui.PANEL)
ui.quiet(medium, medium_panel)  # a caption: a drag of the view may start under it
medium_bar = ui.group("MediumBar", [air_b, liquid_b], ((0, -82), (900, 60), T, T))

# The can's reading, its sign and the boil timer (left).
pressure_value = ui.text("CanPressureValue", "101.33 kPa", 40)
sign_text = ui.text("CanSign", "Pressure in the can = air outside", 22)
sign = ui.paint(O("SignImage", [], ui=True), [1, 1, 1, 0])
air_panel = ui.paint(O("AirPressurePanel", [], [ui.text("CanPressureTitle", "Pressure of the air in the can", 24),
                                                pressure_value, sign_text, sign], ui=True), ui.PANEL)
timer_value = ui.text("TimerValue", "30", 30)
timer_panel = ui.paint(O("TimerPanel", [], [ui.text("TimerTitle", "Boil countdown", 22), timer_value],
                         ui=True, active=False), ui.YELLOW)
fast_slow = ui.group("FastSlowPanel", [], ((0, 0), (10, 10), BL, BL), active=False)
pipe_b = ui.button("JoinPipeButton", "Join the pipe")
pour_b = ui.button("PourWaterButton", "Pour water")
pour_b["components"][-1]["interactable"] = False
lift_b = ui.button("LiftCanButton", "Lift the can into the bowl", active=False)
air_buttons = ui.group("CanButtons", [pipe_b, pour_b, lift_b], ((0, 36), (1000, 64), B, B))
glass_set_b = ui.button("SetGlassButton", "Set the magnifying glass")
glass_reset_b = ui.button("PutGlassBackButton", "Put the glass back", active=False)
glass_panel = ui.group("MagnifyingGlassPanel", [glass_set_b, glass_reset_b], ((30, 350), (360, 64), BL, BL),
                       active=False)

# The liquid's reading and the three liquids (left).
liquid_value = ui.text("LiquidPressureValue", "101.33 kPa", 40)
water_b, glycerine_b, alcohol_b = (ui.white_button(n + "Button", n, disabled=(0.9, 0.9, 0.9, 1))
                                   for n in ("Water", "Glycerine", "Alcohol"))
liquid_panel = ui.paint(O("LiquidPressurePanel", [], [ui.text("LiquidPressureTitle", "Pressure at the funnel", 24),
                                                      liquid_value, ui.text("LiquidHint", "Drag the funnel down", 20),
                                                      water_b, glycerine_b, alcohol_b], ui=True, active=False), ui.PANEL)

# The formulas over the Formula button, under the glass's buttons and clear of the readings' panels
# above them (the liquid's three buttons at its foot).
formula_b = ui.button("FormulaButton", "Formula")
formula_air = ui.notice("FormulaAir", "P = P0 + \u03c1 g \u0394h\n\u0394h = B - A, in cm of mercury on the scale, "
                        "\u03c1 = 13593 kg/m\u00b3", ((30, 230), (520, 100), BL, BL), (14, 8), 22, active=False)
formula_liquid = ui.notice("FormulaLiquid", "Deeper in the liquid: a larger \u0394h.\nA denser liquid: "
                           "a larger \u0394h at the same depth.", ((30, 120), (520, 100), BL, BL), (14, 8), 22,
                           active=False)
reset_b = ui.button("ResetButton", "Reset", color=ui.RESET_RED)

# The views and the close-ups (right).
views = camera.Corner(-230, -190, 260)
tube_in = ui.button("UTubeCloseButton", "U-tube close-up")
tube_out = ui.button("UTubeBackButton", "Back from the U-tube", active=False)
can_in = ui.button("CanCloseButton", "Can close-up")
can_out = ui.button("CanBackButton", "Back from the can", active=False)
touch_hint = ui.notice("TouchHint", "Pinch to zoom, drag one finger to look round", ((0, 200), (640, 60), B, B),
                       active=False)

# The tour: its button, exit, banner, objective and hints (one at a time, above the buttons).
g = own.on(lab, "InstructionDataScriptManomater")
HINT_AT = ((0, 190), (820, 64), B, B)
HINTS = [("cameraLeftClickI", "LeftHint", "Press Left view"),
         ("cameraFrontClickI", "FrontHint", "Press Front view"),
         ("cameraZoomInOutI", "ZoomHint", "Zoom with the mouse wheel"),
         ("cameraOrbitI", "OrbitHint", "Drag on the bench to look round it"),
         ("tubeConnectI", "PipeHint", "Press Join the pipe"),
         ("waterDropI", "PourHint", "Press Pour water"),
         ("canTransparentI", "SeeThroughHint", "Press on the can to see inside it"),
         ("canTextureI", "OpaqueHint", "When the water has poured, press on the can again"),
         ("burnerOnI", "BurnerHint", "Press the green knob to light the burner"),
         ("showMoleculeasI", "GlassHint", "Press Set the magnifying glass to watch the air"),
         ("canZoomI", "CanZoomHint", "Press Can close-up"),
         ("tubeZoomI", "TubeZoomHint", "Press U-tube close-up: read limbs A and B"),
         ("tubeZoomOutI", "TubeBackHint", "Press Back from the U-tube"),
         ("canLiftI", "LiftHint", "The boil is over: press Lift the can into the bowl"),
         ("measureLiquidI", "LiquidHint", "Press Liquid pressure"),
         ("dragFunnelI", "FunnelHint", "Drag the funnel down to the bottom of the vessel"),
         ("glycerineI", "GlycerineHint", "Press Glycerine and take the funnel down again"),
         ("instructionDoneMI", "TourDone", "Well done! Leave the tour to try it on your own.")]
guide = tour.FirstVisit(
    g, "Objective: see how a manometer measures the pressure of a gas and of a liquid", "ObjectiveNextInstruction",
    HINTS, HINT_AT, "InstructionClick", "ExitInstructionMode",
    buttons=(("cameraZoomInOutI", "ZoomForMe", "Zoom for me", "CameraZoomInInstruction"),
             ("cameraOrbitI", "TurnForMe", "Turn for me", "CameraOrbitInstruction"),
             ("dragFunnelI", "FunnelForMe", "Take it down for me", "DragFunnelBottom")))

canvas = screens.canvas("Canvas", [title, medium_bar, medium_panel, air_panel, timer_panel, liquid_panel, air_buttons,
                                   glass_panel, formula_b, formula_air, formula_liquid,
                                   reset_b] + views.buttons +
                        [views.caption, tube_in, tube_out, can_in, can_out, views.zoom, views.zoom_in,
                         views.zoom_out, touch_hint, fast_slow] +
                        guide.pieces(), sorting=1)
SCREEN = {
    "MediumBar/AirPressureButton": ((0, 0), (440, 60), L, L),
    "MediumBar/LiquidPressureButton": ((0, 0), (440, 60), RIGHT, RIGHT),
    "MediumCaptionPanel": ((0, -146), (460, 36), T, T),
    "MediumCaptionPanel/MediumCaption": ui.FULL,
    "AirPressurePanel": ((30, -200), (480, 220), TL, TL),
    "AirPressurePanel/CanPressureTitle": ((0, -10), (460, 34), T, T),
    "AirPressurePanel/CanPressureValue": ((0, -56), (460, 56), T, T),
    "AirPressurePanel/CanSign": ((0, -124), (460, 34), T, T),
    "AirPressurePanel/SignImage": ((0, 14), (40, 20), B, B),
    "TimerPanel": ((30, -440), (480, 90), TL, TL),
    "TimerPanel/TimerTitle": ((0, -8), (460, 32), T, T),
    "TimerPanel/TimerValue": ((0, 8), (460, 40), B, B),
    "LiquidPressurePanel": ((30, -200), (480, 300), TL, TL),
    "LiquidPressurePanel/LiquidPressureTitle": ((0, -10), (460, 34), T, T),
    "LiquidPressurePanel/LiquidPressureValue": ((0, -56), (460, 56), T, T),
    "LiquidPressurePanel/LiquidHint": ((0, -124), (460, 30), T, T),
    "LiquidPressurePanel/WaterButton": ((20, 30), (135, 60), BL, BL),
    "LiquidPressurePanel/GlycerineButton": ((0, 30), (150, 60), B, B),
    "LiquidPressurePanel/AlcoholButton": ((-20, 30), (135, 60), BR, BR),
    "CanButtons/JoinPipeButton": ((0, 0), (300, 64), L, L),
    "CanButtons/PourWaterButton": ((0, 0), (300, 64), C, C),
    "CanButtons/LiftCanButton": ((0, 0), (360, 64), RIGHT, RIGHT),
    **dict.fromkeys(("MagnifyingGlassPanel/SetGlassButton", "MagnifyingGlassPanel/PutGlassBackButton"), ui.FULL),
    "FormulaButton": ((30, 36), (200, 64), BL, BL),
    "ResetButton": ((250, 36), (180, 64), BL, BL),
    **dict.fromkeys(("UTubeCloseButton", "UTubeBackButton"), ((-30, 190), (260, 56), BR, BR)),
    **dict.fromkeys(("CanCloseButton", "CanBackButton"), ((-30, 120), (260, 56), BR, BR)),
    **dict.fromkeys(("TourButton", "ExitTourButton"), ((-30, -30), (260, 64), TR, TR)),
    "ObjectivePanel": ((0, 0), (760, 200), T, (0.5, -2.4)),
    "TitleBar": ((0, -14), (900, 56), T, T),
}
SCREEN.update(views.rects, **guide.rects)
# Shown in the U-tube close-up: over the zoom, near the button it names (in the hints' bar at the foot
# it covered the scale's bottom and the bend).
SCREEN["TubeBackHint"] = ((-30, 390), (560, 64), BR, BR)
ui.lay(canvas, SCREEN)

# --- the components --------------------------------------------------------------------------------
post, look_fields = tour.look()
cam = camera.main(pos=POSES["Front"][0], rot=POSES["Front"][1], fov=60)
views.mouse(NS, cam, touch_hint, ("camZoomInButton", "camZoomOutButton"),
            target=R(target_air, "Transform"),
            targetAir=R(target_air, "Transform"), targetLiquid=R(target_liquid, "Transform"),
            distance=1.2,
            yMinLimit=0, yMaxLimit=80, xSpeed=60, ySpeed=60, minZoomV=20, maxZoomV=120,
            ZoomMaxBound=100)

lab["components"] = [
    own.comp("MercuryLevel", uTubeMercury_A=R(column_a), uTubeMercury_B=R(column_b)),
    own.comp("PressureMeasureMediumSwitch", airPressureB=R(air_b, "Button"), liquidPressureB=R(liquid_b, "Button"),
             mediumName=R(medium, "Text"), airPressureMeasureObjects=R(air_group),
             liquidPressureMeasureObjects=R(liquid_group)),
    own.comp("UIManagerManometer", greyColor=[0.38, 0.4, 0.46, 1], blackColor=ui.NAVY, formulaPanelAir=R(formula_air),
             formulaPanelLiquid=R(formula_liquid), timerPanel=R(timer_panel), timerValue=R(timer_value, "Text"),
             fastSlowBPanel=R(fast_slow), airPressurePanel=R(air_panel), liquidPressurePanel=R(liquid_panel),
             magnifyinGlassPanel=R(glass_panel), canButtons=R(air_buttons), resetButton=R(reset_b, "Button")),
    own.comp("MagnifyingGlass", magnifingGlassGO=R(magnifier), setmGlassB=R(glass_set_b, "Button"),
             resetmGlassB=R(glass_reset_b, "Button"), mGlassStartPos=R(glass_start), mGlassSetPos=R(glass_set),
             mGlassMovespeed=1.5),
    own.comp("ScaleDrag"),
    own.comp("DragMagnifyingGlass", xPosMagnifyingMin=CAN_X - 0.12, xPosMagnifyingMax=CAN_X + 0.12),
    own.comp("WaterBottlesNormalCold", liftBottleButton_Normal=R(pour_b, "Button"), bottle=R(bottle),
             bottlePourPos=R(bottle_pour), fluidFallBattle=R(water_fall), bottleWater=R(bottle_water),
             pourSeconds=6),
    {"type": "AudioSource", "playOnAwake": False},
]
# The can takes the press on itself.
can["components"].append(
    own.comp("CanObject", can=R(can), canCrushMesh=R(crushed), canRedn=R(can, "MeshRenderer"),
             canMaterial={"colors": {"_Color": TIN}}, canMaterialTransperant={"colors": {"_Color": TIN_SEE}},
             rubberPipeConnectB=R(pipe_b), pipeLoose=R(pipe_loose), pipeJoined=R(pipe_joined), pipeToBowl=R(pipe_to_bowl), canLiftB=R(lift_b),
             canBody=R(can_body), canInBowlPos=R(can_in_bowl), bowlGO=R(bowl), bowlLiftPos=R(bowl_lift),
             bowlMoveSpeed=1, canWater=R(can_water), canWaterLevel=R(water_level), canAudio=R(lab, "AudioSource")))
lab["components"] += [
    own.comp("BurnerSwitchOnOff", pressureValue=R(pressure_value, "Text"), signCaption=R(sign_text, "Text"),
             burnerOnButton=R(knob_on), burnerFlame=R(flame), burnerOnLamp=R(lamp_on, "MeshRenderer"),
             burnerOffLamp=R(lamp_off, "MeshRenderer"), signComparision=R(sign, "Image"), value=30, delay=2,
             waterBoilDelayValue=60, aMoleculesSpeed=1, aMoleculesSpeedFactor=0.05,
             airMoleculesMove=[R(m) for m in molecules], whiteSmoke=R(steam, "ParticleSystem"), canCapObject=R(cap),
             canCapRot=R(cap_open)),
    own.comp("LiquidSelection", waterB=R(water_b, "Button"), glycerineB=R(glycerine_b, "Button"),
             alcoholB=R(alcohol_b, "Button"), liquidMat=R(liquid_body, "MeshRenderer"),
             waterPlane=R(surface, "MeshRenderer"), funnelGO=R(funnel),
             **{k: {"colors": {"_Color": c}} for k, c in LIQUIDS.items()},
             **{k + "Liquid": {"colors": {"_Color": c}} for k, c in SURFACES.items()}),
    own.comp("FunnelDrag", minValue=0.2, maxValue=0.7, targetStartPos=R(funnel_start), funnelObject=R(funnel),
             pipeTop=R(pipe_top), funnelPipe=R(funnel_pipe), pressureInLiquid=R(liquid_value, "Text")),
    views.switch(NS + "CameraSwitchManomater", lab, pose, cam,
                 **{v.lower() + "CamLiquidGO": R(pose[v + "Liquid"]) for v in ("Front", "Left", "Right", "Top")},
                 utubeCloseViewGO=R(pose["UTubeClose"]),
                 CanCloseViewGO=R(pose["CanClose"]), zoomINButton=R(tube_in),
                 zoomOUTButton=R(tube_out),
                 zoomINButtonCan=R(can_in), zoomOUTButtonCan=R(can_out), camMoveSpeed=1.5,
                 # The bench at its real size: at 1.6 the top view showed three metres, the set-up a speck.
                 topViewSize=0.7),
    own.comp("InstructionDataScriptManomater", **guide.fields(
        "instrusctionButton", postProcessVolume=R(post, "PostProcessVolume"),
        instructionModeProfile=look_fields["instructionModeProfile"],
        uTubeConnectorButton=R(pipe_b, "Button"), canCollider=R(can, "BoxCollider"),
        utubeZoomButton=R(tube_in, "Button"), uTubeZooOutButton=R(tube_out, "Button"),
        canZoomButton=R(can_in, "Button"), canZoomOutButton=R(can_out, "Button"),
        magnifyingGlassResetButton=R(glass_reset_b, "Button"), funnelBottomPos=R(funnel_bottom))),
]
press(switch_call, (air_b, "AirPressureMeasure"), (liquid_b, "LiquidPressureMeasure"))
press(tui, (reset_b, "ResetScene"), (formula_b, "FormulaToggle"))
press(own.on(lab, "MagnifyingGlass"), (glass_set_b, "ClickSetMagnifyingGlass"),
      (glass_reset_b, "ClickResetMagnifyingGlass"))
press(own.on(can, "CanObject"), (pipe_b, "RubberPipeConnect"), (lift_b, "LiftCanPlaceInBowl"))
bind(pour_b, own.call(lab, "WaterBottlesNormalCold", "LiftBottelAndRotateNormal"))
press(own.on(lab, "LiquidSelection"), (water_b, "WaterSelected"),
      (glycerine_b, "GlycerineSelected"), (alcohol_b, "AlcoholSelected"))
press(views_call, (tube_in, "UtubeZoomINView"), (tube_out, "UtubeZoomOutView"),
      (can_in, "CanZoomINView"), (can_out, "CanZoomOutView"))

help_canvas = guidance.windows(PLAN, hint_rect=((-30, 420), (460, 110), BR, BR),
                               tabs=[guidance.tab(TITLE, STEPS)])

scene = {"objects": [cam, camera.sun(pos=(0, 3, -1), rot=(45, -20, 0)), table, wall, gauge, air_group, liquid_group,
                     target_air, target_liquid, poses, lab, post, canvas, help_canvas,
                     screens.event_system()]}
write_json(out_path(__file__, "Manometer.json"), scene)
