#!/usr/bin/env python3
"""Writes BellJar.json, the bench of module BellJar: a classroom table with three media for the sound
of an electric bell. Air: the bell on the vacuum plate under a glass bell jar whose knob the student
drags down onto the plate, the vacuum pump with its pressure gauge, and the pump's slider and buttons
on the screen. Water: the bell in a glass tank on its cabinet, the water raised round it, a view from
under the water. Solid: a metal ball on its arm striking an iron rod, the two rays of its sound (fast
through the rod, slow through the air). A tablet names the medium and its speed of sound, with a bar
spectrum of the bell and a loudness figure; the molecules of each medium push each other back and
forth. The camera, its views, the labels, the start panel, the guided tour and the guidance, laid out
against 1920 x 1080. This file holds only the bench's data. The content build runs it.
"""
from scenes import apparatus, camera, geometry, guidance, labframe, out_path, tour, ui, write_json
from scenes import lesson as lesson_ui
from scenes import magnets, screens, viewpoints
from scenes import meshes as M
from scenes.animators import Anim, St, When
from scenes.core import O, R, bind, call, find
from scenes.curves import move, scale
from scenes.emitters import particles
from scenes.presses import on, press

NS = "BellJar."
TOP = 0.37  # the table top
GLASS = [0.8, 0.92, 0.98, 0.25]
STEEL, DARK = [0.62, 0.64, 0.68, 1], [0.22, 0.23, 0.26, 1]
WOOD = [0.55, 0.38, 0.22, 1]
WATER = [0.35, 0.6, 0.95, 0.45]
AIR_BLUE = [0.55, 0.75, 1, 1]


def ink(name, text, pos, size=0.007, active=True):
    """A label on the bench on its white card; `size` as a TextMesh's (the words 40 canvas units high)."""
    return apparatus.card_label(name, text, pos, size / 8.0, active)


def sound(name):
    return {"asset": "sounds/%s.wav" % name}


# ---- the room and the table ----------------------------------------------------------------------
table = apparatus.table("Table", top=TOP, size=(2.4, 0.06, 1.1))
table["tag"] = "table"
table["components"].append({"type": "BoxCollider", "size": [1, 1, 1]})
legs = [apparatus.prop("TableLeg%d" % i, "cube", (x, (TOP - 0.06 - 0.48) / 2, z), (0.06, TOP - 0.06 + 0.48, 0.06),
                       [0.45, 0.32, 0.2, 1]) for i, (x, z) in enumerate([(-1.1, -0.48), (1.1, -0.48), (-1.1, 0.48),
                                                                         (1.1, 0.48)])]
floor = apparatus.prop("Floor", "cube", (0, -0.5, 0), (8, 0.04, 8), [0.72, 0.7, 0.66, 1])
wall = apparatus.prop("BackWall", "cube", (0, 1.0, 1.3), (8, 3.1, 0.05), [0.88, 0.9, 0.86, 1])
board = apparatus.prop("GreenBoard", "cube", (0, 1.2, 1.27), (1.8, 0.8, 0.02), [0.16, 0.32, 0.24, 1])
school_room = O("SchoolRoomObjects", [], [board])
other_objects = O("OtherObjects", [], [apparatus.block("Books", (1.0, TOP + 0.03, 0.35), (0.22, 0.06, 0.16), [0.7, 0.2, 0.2, 1])])

# ---- air: the bell, the plate, the bell jar and the pump -----------------------------------------
PLATE_TOP = TOP + 0.03
# An electric bell rings under the jar.
bell, ripple = magnets.electric_bell("MusicSystem", (0, PLATE_TOP, 0), sound("electric-bell-ringing"))
plate = apparatus.prop("VacuumPlate", "cylinder", (0, TOP + 0.015, 0), (0.38, 0.015, 0.38), DARK)
plate_rim = apparatus.prop("PlateGasket", "cylinder", (0, PLATE_TOP - 0.002, 0), (0.32, 0.003, 0.32),
                           [0.1, 0.1, 0.1, 1])
seat = O("JarSeat", [{"type": NS + "ObjectsCollisionCheck"},
                     {"type": "BoxCollider", "isTrigger": True, "size": [0.3, 0.03, 0.3]}], pos=(0, PLATE_TOP + 0.01, 0))

DOME_H, DOME_R = 0.3, 0.14
# A jar's profile from its closed end (the top of the bell jar, turned over) to its open rim.
dome_mesh = geometry.vessel([(0.0, 0.0), (DOME_R * 0.35, 0.0), (DOME_R * 0.8, DOME_H * 0.15), (DOME_R, DOME_H * 0.45),
                             (DOME_R, DOME_H)], 0.006, lip=True)
dome_glass = apparatus.prop("DomeGlass", M.asset(dome_mesh, "bell jar", "cylinder"), (0, DOME_H, 0), (1, 1, 1), GLASS,
                            (180, 0, 0))
knob = apparatus.prop("DomeKnob", "sphere", (0, DOME_H + 0.025, 0), (0.05, 0.05, 0.05), [0.3, 0.3, 0.35, 1])
jar_rim = O("BellJar", [{"type": "BoxCollider", "size": [0.28, 0.02, 0.28]}], pos=(0, 0.01, 0))
DOME_UP = PLATE_TOP + 0.3
dome = O("BellJarDome", [{"type": NS + "ClickableBellJar", "bellJarUpPos": DOME_UP, "bellJarDownPos": PLATE_TOP},
                         {"type": "SphereCollider", "radius": 0.045, "center": [0, DOME_H + 0.025, 0]},
                         {"type": "Rigidbody", "isKinematic": True, "useGravity": False}],
         [dome_glass, knob, jar_rim], pos=(0, DOME_UP, 0), tag="ClickableBellJar")
dome_start = O("DomeStartPos", pos=(0, DOME_UP, 0))
# The jar hangs from its stand above the plate until the student brings it down.
stand = O("JarStand", [], [apparatus.rod("StandPole", (0.26, TOP, 0.12), (0.26, DOME_UP + DOME_H + 0.08, 0.12),
                                         0.008, STEEL),
                           apparatus.block("StandFoot", (0.26, TOP + 0.006, 0.12), (0.12, 0.012, 0.12), DARK),
                           apparatus.rod("StandArm", (0.26, DOME_UP + DOME_H + 0.08, 0.12),
                                         (0, DOME_UP + DOME_H + 0.08, 0.12), 0.006, STEEL),
                           apparatus.rod("StandHook", (0, DOME_UP + DOME_H + 0.08, 0.12),
                                         (0, DOME_UP + DOME_H + 0.08, 0.0), 0.004, STEEL)])

PUMP_X = -0.55
needle = apparatus.block("GaugeNeedle", (0, 0.03, 0), (0.004, 0.06, 0.003), [0.85, 0.1, 0.1, 1])
needle_pivot = O("PressureNeedle", [], [needle], pos=(PUMP_X, TOP + 0.3, -0.115), rot=(0, 0, 53.8125))
pump = O("VacuumPump", [], [
    apparatus.block("PumpBody", (PUMP_X, TOP + 0.09, 0), (0.3, 0.18, 0.2), [0.2, 0.35, 0.6, 1], bevel=0.01),
    apparatus.prop("PumpMotor", "cylinder", (PUMP_X, TOP + 0.2, 0), (0.12, 0.05, 0.12), DARK),
    apparatus.rod("GaugeStem", (PUMP_X, TOP + 0.18, -0.06), (PUMP_X, TOP + 0.26, -0.09), 0.008, STEEL),
    apparatus.prop("GaugeDial", "cylinder", (PUMP_X, TOP + 0.3, -0.1), (0.12, 0.01, 0.12), [0.95, 0.95, 0.92, 1],
                   rot=(90, 0, 0)),
    apparatus.tube("PumpHose", [(PUMP_X + 0.15, TOP + 0.05, 0), (-0.35, TOP + 0.02, 0), (-0.25, TOP + 0.015, 0)],
                   0.012, [0.12, 0.12, 0.12, 1])])
air_labels = O("ObjectsLables", [], [
    ink("BellJarLabel", "Bell jar", (0, DOME_UP + DOME_H + 0.13, -0.2)),
    ink("PlateLabel", "Vacuum plate", (0, TOP + 0.05, -0.3)),
    ink("PumpLabel", "Vacuum pump", (PUMP_X, TOP + 0.1, -0.13)),
    ink("GaugeLabel", "Pressure gauge", (PUMP_X + 0.2, TOP + 0.33, -0.12))], active=False)
air_set = O("AirApparatus", [], [plate, plate_rim, seat, dome, stand, pump, needle_pivot])

# ---- water: the tank on its cabinet --------------------------------------------------------------
TANK_X, CAB_H = 0.0, 0.2
TANK_FLOOR = TOP + CAB_H
cabinet = apparatus.block("WaterStand", (TANK_X, TOP + CAB_H / 2, 0), (0.62, CAB_H, 0.4), [0.4, 0.45, 0.5, 1],
                          bevel=0.01)
tank_walls = [apparatus.block("Tank" + n, (TANK_X + x, TANK_FLOOR + y, z), size, GLASS) for n, x, y, z, size in (
    ("Floor", 0, 0.003, 0, (0.6, 0.006, 0.38)), ("Front", 0, 0.16, -0.19, (0.6, 0.32, 0.006)),
    ("Back", 0, 0.16, 0.19, (0.6, 0.32, 0.006)), ("Left", -0.3, 0.16, 0, (0.006, 0.32, 0.38)),
    ("Right", 0.3, 0.16, 0, (0.006, 0.32, 0.38)))]
WATER_H = 0.26
water_low = O("WaterLowered", pos=(TANK_X, TANK_FLOOR - WATER_H / 2 - 0.004, 0))
water_high = O("WaterRaised", pos=(TANK_X, TANK_FLOOR + WATER_H / 2 + 0.006, 0))
water = apparatus.block("WaterPlane", water_low["transform"]["position"], (0.59, WATER_H, 0.37), WATER)
bell_in_water = O("MusicSystemWaterPos", pos=(TANK_X, TANK_FLOOR + 0.006, 0))
# Under the water: the camera in the tank, a hand's width before the bell (the camera's near plane
# is close enough for it).
under_water_cam = O("UnderWaterCamPos", pos=(TANK_X, TANK_FLOOR + 0.12, -0.175))
water_set = O("WaterApparatus", [], [cabinet, *tank_walls, water], active=False)

# ---- solid: the ball on its arm and the iron rod ------------------------------------------------
ROD_Y = TOP + 0.12
rod_bar = apparatus.prop("RodBar", "cylinder", (0, 0, 0), (0.03, 0.3, 0.03), STEEL, rot=(90, 0, 0),
                         tag="MetalRod", comps=[{"type": "BoxCollider", "size": [1, 2, 1]}])
# The sound's two rays, through the rod and through the air: (ray, where it is heard, colour, height).
RAYS = [("RayThroughRod", "RodEarBurst", [0.95, 0.15, 0.1, 1], 0),
        ("RayThroughAir", "AirEarBurst", [0.2, 0.8, 0.25, 1], 0.12)]
red_ray, green_ray = [apparatus.prop(n, "sphere", (0, y, 0.2), (0.03, 0.03, 0.03), c, active=False) for n, _, c, y in RAYS]


def ear_burst(name, colour, pos):
    """Where a ray is heard: one puff of small sparks of its colour, half a second, at the rod's end
    (the emitter's defaults are metre-wide particles flying for seconds, over the whole bench)."""
    ps = particles(colour, size=0.015, life=0.5, speed=0.12, rate=0, cone=(60, 0.01), playOnAwake=False,
                   loop=False, duration=0.5)
    ps["emission"]["bursts"] = [{"time": 0, "count": 16}]
    return O(name, [ps], pos=pos)


red_burst, green_burst = [ear_burst(n, c, (0, y, -0.3)) for _, n, c, y in RAYS]

iron_rod = O("IronRod", [], [rod_bar, red_ray, green_ray, red_burst, green_burst], pos=(0, ROD_Y, 0), rot=(0, 90, 0))
supports = [apparatus.rod("RodSupport%d" % i, (x, TOP, 0), (x, ROD_Y - 0.015, 0), 0.008, DARK)
            for i, x in enumerate((-0.22, 0.22))]
ear = ink("EarLabel", "You hear it here", (-0.32, ROD_Y + 0.06, -0.05))
BALL_UP, BALL_DOWN = ROD_Y + 0.2, ROD_Y + 0.03
ball_anim = Anim("BallSupport", ["BallMoveUpDown"], [
    St("Idle"), St("Bounce", 1.0, curves=[move("", (0, (0.2, BALL_UP, 0)), (0.45, (0.2, BALL_DOWN, 0)),
                                           (1.0, (0.2, BALL_UP, 0)))], loop=True)],
    [When("Idle", "Bounce", "BallMoveUpDown"), When("Bounce", "Idle", "BallMoveUpDown", on=False)])
ball = apparatus.prop("MetalBall", "sphere", (0.2, BALL_UP, 0), (0.05, 0.05, 0.05), [0.75, 0.77, 0.8, 1])
ball["components"] += [ball_anim, {"type": "SphereCollider", "radius": 0.5, "isTrigger": True},
                       {"type": "Rigidbody", "isKinematic": True, "useGravity": False}]
ball_frame = [apparatus.rod("BallPost", (0.3, TOP, 0.08), (0.3, BALL_UP + 0.06, 0.08), 0.007, DARK),
              apparatus.rod("BallArm", (0.3, BALL_UP + 0.06, 0.08), (0.2, BALL_UP + 0.06, 0.08), 0.005, DARK),
              apparatus.block("BallBase", (0.3, TOP + 0.015, -0.02), (0.16, 0.03, 0.22), WOOD)]
start_b, stop_b = [apparatus.prop(n + "BallButton", "cylinder", (x, TOP + 0.035, -0.1), (0.035, 0.008, 0.035), c,
                                  comps=[{"type": NS + n + "ButtonClick"}, {"type": "BoxCollider", "size": [1, 2, 1]}])
                   for n, x, c in (("Start", 0.26, [0.2, 0.75, 0.3, 1]), ("Stop", 0.34, [0.85, 0.2, 0.15, 1]))]
ball_labels = O("MetalBallLables", [], [
    ink("BallLabel", "Metal ball", (0.2, BALL_UP + 0.08, -0.05)),
    ink("RodLabel", "Iron rod", (0, ROD_Y - 0.05, -0.05)),
    ink("StartLabel", "Start", (0.26, TOP + 0.05, -0.14)),
    ink("StopLabel", "Stop", (0.34, TOP + 0.05, -0.14))], active=False)
solid_set = O("SolidApparatus", [], [iron_rod, *supports, ball, *ball_frame, start_b, stop_b, ear], active=False)

# ---- the molecules of each medium -----------------------------------------------------------------


def molecule_row(name, y, colour, n, gap, active=True, extra=()):
    """A row of molecules between two pushers; neighbours set off towards each other."""
    kids = []
    x0 = -gap * (n - 1) / 2
    for i in range(n):
        m = apparatus.prop("%sMolecule%d" % (name, i), "sphere", (x0 + i * gap, 0, 0), (0.03, 0.03, 0.03), colour)
        m["tag"] = "fff"
        m["components"] += [{"type": "Rigidbody", "useGravity": False},
                            {"type": "SphereCollider", "radius": 0.5, "isTrigger": True},
                            {"type": NS + "SphereRandomMove", "direction": "Forward" if i % 2 == 0 else "Backward"}]
        kids.append(m)
    half = gap * (n - 1) / 2 + gap * 0.7
    for side, x in (("Left", -half), ("Right", half)):
        kids.append(O(name + side + "Pusher", [{"type": NS + "AtomPusher"},
                                              {"type": "BoxCollider", "isTrigger": True, "size": [0.01, 0.06, 0.06]}],
                      pos=(x, 0, 0)))
    return O(name + "Molecules", [], kids + list(extra), pos=(-0.45, y, 0.35), active=active)


MOL_Y = TOP + 0.44
wave_panel = apparatus.block("WavePanel", (0, -0.03, 0.02), (0.5, 0.12, 0.004), [1, 1, 1, 0.5])
wave_panel["components"] += [{"type": NS + "WaveShow"}, {"type": "BoxCollider", "size": [1, 1, 4]}]
molecules = [molecule_row("Air", MOL_Y, AIR_BLUE, 5, 0.09, extra=[wave_panel]),
             molecule_row("Water", MOL_Y, [0.2, 0.45, 0.9, 1], 7, 0.06, active=False),
             molecule_row("Solid", MOL_Y, [0.55, 0.55, 0.6, 1], 9, 0.045, active=False)]
extra_molecules = [molecule_row("Extra", MOL_Y + 0.07, [1, 0.75, 0.3, 1], 4, 0.1, active=False)]
mol_label = ink("MoleculesLabel", "Molecules of the medium", (-0.45, MOL_Y + 0.1, 0.35))
wave_close = O("WaveClosePos", pos=(-0.45, MOL_Y, -0.3), rot=(0, 0, 0))


def wave(name, medium, at):
    """The wave the sound makes in `medium`: a ring at `at` spreading out while the sound plays."""
    ring = apparatus.prop(name + "Ring", "sphere", at, (0.05, 0.05, 0.05), [0.55, 0.75, 1, 0.15])
    ring["components"].append(Anim(name, [], [St("Spread", 1.0, curves=[scale("", (0, (0.05, 0.05, 0.05)),
                                                                                  (1, (0.35, 0.35, 0.35)))],
                                                 loop=True)], [], default="Spread"))
    ring["components"][-1]["enabled"] = False
    medium["children"].append(ring)
    return ring


air_wave, water_wave, solid_wave = (wave("AirWave", air_set, (0, PLATE_TOP + 0.1, 0)),
                                    wave("WaterWave", water_set, (0, TANK_FLOOR + 0.1, 0)),
                                    wave("SolidWave", solid_set, (0.2, ROD_Y, 0)))

# ---- the tablet -----------------------------------------------------------------------------------
PX = 520.0
tablet_ui = O("TabletScreen", [{"type": "Canvas", "renderMode": "WorldSpace"}], [], ui=True, size=(PX, 400))
medium_name = ui.at(ui.text("MediumName", "Air", size=60, color=ui.WHITE), (0, -14), (500, 70), ui.T)
speed_text = ui.at(ui.text("SoundSpeed", "343 m/s", size=52, color=ui.WHITE), (0, -84), (500, 60), ui.T)
bars = []
for i, (n, said) in enumerate((("AirBar", "Air"), ("WaterBar", "Water"), ("SolidBar", "Solid"))):
    bar = ui.at(O(n, [{"type": "Image", "color": [0.15, 0.55, 0.95, 1] if i == 0 else [0.85, 0.87, 0.9, 1]}],
                  [ui.fill(ui.text(n + "Text", said, size=40))], ui=True), (-170 + i * 170, -156), (160, 56), ui.T)
    bars.append(bar)
spectrum = O("Spectrum", [{"type": NS + "AudioVisualizer2D", "minHeight": 4, "maxHeight": 110,
                           "barSensistivity": 0.6, "audioBarColor": [0.3, 0.85, 0.5, 1]}],
             [ui.rect(O("Band%d" % k, [{"type": "Image", "color": [0.3, 0.85, 0.5, 1]},
                                       {"type": NS + "VisualizerObjectsScript"}], ui=True),
                      (-224 + k * 14 + 7, 0), (10, 4), ui.B, (0.5, 0)) for k in range(32)], ui=True)
ui.at(spectrum, (0, 12), (450, 110), ui.B)
loudness_db = ui.at(ui.text("LoudnessDb", "0.00 db", size=40, color=ui.WHITE), (0, -238), (300, 50), ui.T)
tablet_ui["children"] += [medium_name, speed_text, *bars, spectrum, loudness_db]
spectrum["components"][0]["soundValueIndb"] = R(loudness_db, "Text")
tablet_ui["transform"] = {"position": [0, 0.15, -0.012], "scale": [0.46 / PX] * 3}
tablet_face = apparatus.block("TabletGlass", (0, 0.15, -0.006), (0.48, 0.34, 0.004), [0.05, 0.07, 0.1, 1])
tablet_body = apparatus.block("TabletBody", (0, 0.15, 0), (0.5, 0.36, 0.012), [0.18, 0.18, 0.2, 1], bevel=0.006)
tablet_screens = [O("TabletScreenAir"), O("TabletScreenWater", active=False), O("TabletScreenSolid", active=False)]
# Set back on the table, so that its right end (the "Solid" bar) stands clear of the view buttons and
# the zoom down the screen's right side, behind the ball's post rather than over it.
TABLET_AT = (0.56, TOP + 0.02, 0.2)
STAND_AT = (TABLET_AT[0] + 0.02, TOP + 0.01, TABLET_AT[2] + 0.18)
tablet = O("Tablet", [], [tablet_body, tablet_face, tablet_ui, *tablet_screens], pos=TABLET_AT, rot=(-8, 20, 0))
tablet_stand = apparatus.block("TabletStand", STAND_AT, (0.2, 0.02, 0.1), DARK)
tablet_stand_water = apparatus.block("TabletStandWater", STAND_AT, (0.2, 0.02, 0.1), DARK)
tablet_stand_water["active"] = False
tablet_points = [O("TabletPosIn" + m, pos=TABLET_AT) for m in ("Air", "Water", "Solid")]
tablet_label = O("TabletLables", [], [ink("TabletLabel", "Tablet", (TABLET_AT[0] - 0.15, TOP + 0.43, TABLET_AT[2] - 0.05),
                                          size=0.007)], active=False)
bell_label = O("MusicSystemLables", [], [ink("BellLabel", "Electric bell", (0, PLATE_TOP + 0.18, -0.12),
                                             size=0.007)], active=False)

# ---- the screen -----------------------------------------------------------------------------------
title = ui.paint(ui.text_at("Title", "Sound needs a medium", ((0, -16), (520, 56), ui.T, ui.T), size=36), ui.PANEL)
view_holder, view_btns = camera.view_buttons()
zoom_box, zoom_slider, zoom_in, zoom_out = labframe.zoom(20, 80, 50)
MEDIA = [("AirButton", "Air"), ("WaterButton", "Water"), ("SolidButton", "Solid")]
medium_buttons = [ui.button(n, c, color=ui.NAVY) for n, c in MEDIA]
media_bar = ui.group("MediumButtons", medium_buttons, ((-300, -80), (3 * 160, 56), ui.T, ui.T))
for i, b in enumerate(medium_buttons):
    ui.at(b, (i * 160, 0), (150, 56), ui.L, ui.L)

reset = ui.button_at("ResetButton", "Reset", ((30, 30), (160, 56), ui.BL, ui.BL), color=ui.RESET_RED)
pause_play = ui.two_faced("PausePlayButton", (("PauseFace", "Pause"), ("PlayFace", "Play")),
                          ((0, 0), (160, 56), ui.L, ui.L))
pause_face, play_face = pause_play["children"]
slow = ui.at(ui.button("SlowButton", "Slow motion"), (170, 0), (200, 56), ui.L, ui.L)
pause_box = ui.group("PauseAndPlay", [pause_play, slow], ((210, 30), (370, 56), ui.BL, ui.BL), active=False)
show_labels = ui.button_at("ShowLabelsButton", "Show labels", ((-24, 30), (200, 56), ui.BR, ui.BR))
hide_labels = ui.button_at("HideLabelsButton", "Hide labels", ((-24, 30), (200, 56), ui.BR, ui.BR), active=False)

# The air pump's panel: slider, buttons and readouts down the left.
air_slider = ui.slider("AirSlider", 0, 25, 25)
remove_air = ui.button("RemoveAirButton", "Remove air", size=22)
add_air = ui.button("AddAirButton", "Add air", size=22)
air_pct = ui.text("AirPercentage", "100 %", size=26)
loud = ui.text("SoundVolume", "0", size=26)
vol_lin = ui.text("VolumeInLinear", "Volume : 0.00", size=22)
warning = ui.notice("SliderWarning", "Close the jar first: drag its knob down onto the plate.",
                    ((0, -90), (340, 90), ui.B, ui.T), size=20, active=False)
pump_panel = ui.at(ui.paint(O("AirRemovePanel", [], [
    ui.at(ui.text("PumpHeading", "Vacuum pump", size=26), (0, -10), (340, 40), ui.T),
    ui.at(ui.text("AirCaption", "Air in the jar", size=22), (16, -56), (180, 34), ui.TL), ui.at(air_pct, (-16, -56),
                                                                                              (130, 34), ui.TR),
    ui.at(air_slider, (0, -104), (300, 26), ui.T),
    ui.at(remove_air, (16, -146), (150, 50), ui.TL), ui.at(add_air, (-16, -146), (150, 50), ui.TR),
    ui.at(ui.text("LoudCaption", "Loudness", size=22), (16, -210), (180, 34), ui.TL), ui.at(loud, (-16, -210),
                                                                                           (130, 34), ui.TR),
    ui.at(vol_lin, (0, -250), (320, 30), ui.T), warning],
    ui=True), ui.PANEL), (30, -200), (360, 296), ui.TL)
air_slider["components"].append({"type": NS + "SliderMouseHover", "warningMessage": R(warning)})

# The bell's own panel, opened by a click on the bell.
play_b = ui.at(ui.button("PlayBellButton", "Ring the bell", size=22), (0, -60), (240, 50), ui.T)
stop_b_ui = ui.at(ui.button("StopBellButton", "Stop the bell", size=22, active=False), (0, -60), (240, 50), ui.T)
close_b = ui.at(ui.button("CloseBellPanel", "Close", size=22, color=ui.NAVY), (0, -120), (240, 50), ui.T)
bell_panel = ui.at(ui.paint(O("BellPanel", [], [ui.at(ui.text("BellHeading", "Electric bell", size=26), (0, -10),
                                                       (280, 40), ui.T), play_b, stop_b_ui, close_b],
                              ui=True, active=False), ui.PANEL), (380, 130), (300, 190), ui.B)

# The water's buttons: under and above water first, then the level.
under_b, above_b, raise_b, lower_b = [ui.at(ui.button(n, c, size=22), (x, 0), (w, 50), ui.L, ui.L) for n, c, x, w in (
    ("UnderWaterButton", "Go under water", 0, 220), ("AboveWaterButton", "Come out of water", 230, 240),
    ("RaiseWaterButton", "Raise water", 0, 180), ("LowerWaterButton", "Lower water", 190, 180))]
level_panel = ui.group("WaterLevelPanel", [raise_b, lower_b], ((480, 0), (370, 50), ui.L, ui.L), active=False)
water_panel = ui.group("WaterButtons", [under_b, above_b, level_panel], ((210, 30), (850, 50), ui.BL, ui.BL),
                       active=False)
air_solid_panel = ui.group("AirSolidButtons", [], ((210, 30), (10, 10), ui.BL, ui.BL))

# The tour.
tour_btn, exit_tour, banner = tour.buttons()
# The objective waits hidden above the screen, from where the tour slides it down (its pivot 1250 below
# the top once there) onto the medium's board right of the jar, so the jar stays in sight as it is read.
objective, objective_next = tour.objective(
    "Objective: find out that sound needs a medium to travel: pump the air out of a bell jar and listen, then "
    "hear the bell under water and a ball striking an iron rod.",
    ((0, 0), (520, 300), ui.TR, (1 + 200 / 520, -620 / 300)), lines=210, size=24, active=False)
lesson = tour.lesson(words={"cubeClickI": ("Show the labels", None)}, color=ui.YELLOW)
HINTS = [
    ("hideLabelsI", "Hide the labels again.", None, ((-24, 96), (420, 56), ui.BR, ui.BR)),
    ("musicPlayI", "Click the bell and ring it.", None, ((0, 360), (460, 56), ui.B, ui.B)),
    ("domeDragI", "Drag the jar's knob down onto the plate.", None, ((0, 380), (520, 56), ui.C, ui.C)),
    ("sliderDragI", "Press Remove air: listen to the bell fade.", "Remove air", ((400, -300), (460, 110), ui.TL, ui.TL)),
    ("clickWaterI", "Now choose Water.", "Water", ((-60, -150), (380, 110), ui.T, ui.T)),
    ("increseWaterLevelI", "Raise the water round the bell.", "Raise", ((500, 100), (440, 110), ui.BL, ui.BL)),
    ("underWaterViewI", "Go under water to hear the bell there.", "Go under", ((30, 100), (460, 110), ui.BL, ui.BL)),
    ("underWaterMessageI", "Under water the bell is louder than through air.", "OK", ((0, 200), (560, 110), ui.C, ui.C)),
    ("aboveWaterViewI", "Come out of the water.", "Come out", ((260, 100), (420, 110), ui.BL, ui.BL)),
    ("solidClickI", "Now choose Solid.", "Solid", ((100, -150), (380, 110), ui.T, ui.T)),
    ("metalBallAnimationOnI", "Press the green Start button by the ball.", "Start", ((0, 200), (520, 110), ui.C, ui.C)),
    ("afterBallAnimStartMessageI", "The sound reaches the rod's end before it crosses the air.", "OK",
     ((0, 200), (620, 110), ui.C, ui.C)),
    ("slowSpeedI", "Slow the bench down.", "Slow", ((380, 100), (380, 110), ui.BL, ui.BL)),
    ("pauseI", "Pause the bench.", "Pause", ((210, 100), (380, 110), ui.BL, ui.BL)),
    ("playI", "Play again.", "Play", ((210, 100), (380, 110), ui.BL, ui.BL)),
    ("instructionModeDoneI", "Well done: sound needs a medium, and travels fastest in solids.", None,
     ((0, 200), (700, 56), ui.C, ui.C)),
    ("resetI", "Press Reset.", None, ((30, 100), (300, 56), ui.BL, ui.BL)),
]
HINT_BUTTONS = {"sliderDragI": "DragSliderInstruction", "clickWaterI": "ClickWaterMediumI",
                "increseWaterLevelI": "IncreaseWaterLevelInstruction", "underWaterViewI": "GoUnderWaterInstruction",
                "underWaterMessageI": "UnderWaterMessage", "aboveWaterViewI": "AboveWaterInstruction",
                "solidClickI": "SolidClickInstruction", "metalBallAnimationOnI": "ClickMetalBallAnimInstruction",
                "afterBallAnimStartMessageI": "AfterBallAnimationStartedM", "slowSpeedI": "SlowSpeedInstruction",
                "pauseI": "PauseInstruction", "playI": "PlayInstruction"}
hints, hint_rects = tour.bench_hints(HINTS, button=(160, 42))

touch_hint = tour.touch_hint()

canvas = screens.canvas("Canvas", [title, media_bar, pump_panel, bell_panel, reset, pause_box, water_panel,
                                   air_solid_panel, show_labels, hide_labels, view_holder, zoom_box, zoom_in, zoom_out,
                                   objective, *lesson.values(), *hints.values(), tour_btn, exit_tour,
                                   ui.paint(banner, ui.YELLOW), touch_hint], sorting=1)
rects = dict(tour.BUTTON_RECTS, **tour.LESSON_RECTS, **camera.VIEW_RECTS, **labframe.ZOOM_RECTS, **hint_rects)
rects.update({"TourButton": ((-24, -20), (240, 56), ui.TR, ui.TR), "ExitTourButton": ((-24, -20), (240, 56), ui.TR,
                                                                                       ui.TR)})
ui.lay(canvas, rects)

# ---- the components -------------------------------------------------------------------------------
target = O("Target", pos=(0, TOP + 0.25, 0))
places = viewpoints.around(((0, TOP + 0.5, -1.3), 14), ((1.35, TOP + 0.5, -0.55), 16), ((0, TOP + 1.55, -0.25), 80),
                          yaw=68)
FRONT = places["Front"]
poses = camera.poses(places)
post_volume = {"type": "PostProcessVolume", "sharedProfile": {"name": "Default"}}
main_cam = camera.main(*FRONT, fov=50, nearClipPlane=0.02, comps=[
    {"type": NS + "MouseMovement", "target": R(target), "cameraZoomInOutSlider": R(zoom_slider, "Slider"),
     "cameraZoomInButton": R(zoom_in, "Button"), "cameraZoomOutButton": R(zoom_out, "Button"),
     "mobileControlMessage": R(touch_hint), "cameraSliderContainer": R(zoom_box), "yMinLimit": 0, "yMaxLimit": 80},
    {"type": NS + "MouseCursor"}, post_volume], outline=True)
main_cam["components"].append({"type": NS + "ChangePostProcessing", "normal": {"name": "Default"},
                               "fx": {"name": "UnderWater", "settings": {"colorGrading.temperature": -40,
                                                                          "vignette.intensity": 0.35}},
                               "camImageFx": R(main_cam, "PostProcessVolume")})
camera.zoom_by(main_cam, NS, zoom_slider, zoom_in, zoom_out, 0, ("ZoomInButton", "CameraZoomOut"))

views = O("CameraSwitch")
CS = NS + "CameraSwitchBellJar"
views["components"].append({"type": CS, **{v.lower() + "CamGO": R(poses[v]) for v in places},
                            **{v.lower() + "Button": R(view_btns[v], "Button") for v in places},
                            "camViewText": R(find(view_holder, "CameraViewCaption"), "Text"), "mainCam": R(main_cam),
                            "camMoveSpeed": 1.5, "waveCloseGo": R(wave_close), "underWaterButton": R(under_b),
                            "aboveWaterButton": R(above_b)})
for v in places:
    bind(view_btns[v], call(views, CS, v + "CameraView"))

U = NS + "UIManegerBellJar"
# The sound level the bench starts at is the tablet's own figure, which the spectrum then keeps: a
# level of its own on the pump's panel stood at 50 db whatever sounded.
manager = O("UIManager", [{"type": U, "resetSceneButton": R(reset, "Button"), "resetButton": R(reset),
                           "slowButton": R(slow), "pausePlayB": R(pause_play), "pauseImage": R(pause_face),
                           "playImage": R(play_face), "objectsLablesCanvas": R(air_labels),
                           "musicSystemLablesCanvas": R(bell_label), "tabletLablesCanvas": R(tablet_label),
                           "metalBallLablesCanvas": R(ball_labels), "showLableButton": R(show_labels),
                           "hideLableButton": R(hide_labels), "startButton": R(start_b, "MeshRenderer"),
                           "stopButton": R(stop_b, "MeshRenderer"), "sounButtonsPanelAir": R(bell_panel),
                           "airSlider": R(air_slider, "Slider"), "airPercentage": R(air_pct, "Text"),
                           "soundVolume": R(loud, "Text"), "volumeInLinear": R(vol_lin, "Text"),
                           "audioVText": R(loudness_db, "Text"), "pressureGuageNeedle": R(needle_pivot),
                           "removeAirButton": R(remove_air), "addAirButton": R(add_air), "bellJarDomeGO": R(dome)}])
air_slider["components"][0]["onValueChanged"] = [call(manager, U, "SliderValueChanged", 0)]
press(on(manager, U), (remove_air, "DecreaseAir"), (add_air, "IncreaeAir"),
      (pause_play, "PauseGame"), (slow, "BackWordGame"), (show_labels, "ShowLables"),
      (hide_labels, "HideLables"))
bind(reset, call(manager, U, "Reset"), call(manager, U, "ResetContextualHelpCurrentTab"))

S = NS + "SoundMediumSwitch"
# The chosen medium's button darkest; the others slate, their white captions still clear.
switch = O("SoundMediumSwitch", [{"type": S, "blackColor": [0.06, 0.08, 0.14, 1], "greyColor": [0.34, 0.38, 0.46, 1], "mediumName": R(medium_name, "Text"), "soundSpeed": R(speed_text, "Text"),
                                  "airBar": R(bars[0], "Image"), "waterBar": R(bars[1], "Image"),
                                  "solidBar": R(bars[2], "Image"), "mediumButtons": [R(b) for b in medium_buttons],
                                  "objects": [R(air_set), R(water_set), R(solid_set)],
                                  "airMolucules": [R(m) for m in molecules],
                                  "airMoluculesHide": [R(m) for m in extra_molecules],
                                  "airPlayDirector": R(air_wave, "Animator"),
                                  "waterPlayDirector": R(water_wave, "Animator"),
                                  "solidPlayDirector": R(solid_wave, "Animator"), "airRemovePanel": R(pump_panel),
                                  "tabletScreenAir": R(tablet_screens[0]), "tableScreenWater": R(tablet_screens[1]),
                                  "tabletScreenSolid": R(tablet_screens[2]), "musicSystemGO": R(bell),
                                  "musicSystemWaterGO": R(bell_in_water), "musicSystemSolidGO": R(bell_in_water),
                                  "underWaterCamGO": R(under_water_cam),
                                  "tabletGO": R(tablet), "tabletPosInAirGO": R(tablet_points[0]),
                                  "tabletPosInWaterGO": R(tablet_points[1]), "tabletPosInSolidGO": R(tablet_points[2]),
                                  "tabletStand": R(tablet_stand), "tabletStandWater": R(tablet_stand_water),
                                  "schoolRoomObjects": R(school_room), "otherObjects": R(other_objects),
                                  "airSolidButtonPanel": R(air_solid_panel), "waterButtonsPanel": R(water_panel),
                                  "pauseandPlayButtonContainer": R(pause_box)}])
press(on(switch, S), *zip(medium_buttons, ("AirMediumSelected", "WaterMediumSelected", "SolidMediumSelected")),
      (under_b, "GoUnderWater"), (above_b, "JumpOutFromWater"))

P = NS + "SoundSystemManenger"
bell["components"] += [{"type": P, "aSource": R(bell, "AudioSource"), "metalBallFallingClip": sound("ball-on-iron-rod"),
                        "psEffect": R(ripple), "soundPlayB": R(play_b), "soundStopB": R(stop_b_ui),
                        "waterLevelBPanel": R(level_panel), "increasWaterLB": R(raise_b),
                        "decreaseWaterLB": R(lower_b), "waterPlane": R(water), "increaseWaterHt": R(water_high),
                        "decreaseWaterHt": R(water_low)},
                       {"type": NS + "SoundSystem"}]
press(on(bell, P), (play_b, "PlayTrack"), (stop_b_ui, "StopTrack"), (raise_b, "IncreaseWaterLevel"),
      (lower_b, "DecreaseWaterLevel"))
bind(close_b, call(bell, NS + "SoundSystem", "ClickSoundSystemButtons"),
     call(switch, S, "OnClick_Close_Air_ContextualHelp_bySoundSystem"),
     call(switch, S, "OnClick_Close_Water_ContextualHelp_bySoundSystem"))

dome["components"][0].update(domeObject=R(dome), domeStartPos=R(dome_start))
seat["components"][0].update(bellJar=R(jar_rim), musicSystem=R(bell), musicSystemGOPos=R(bell))

B = NS + "BallController"
ball["components"].append({"type": B, "ballSupportAnim": R(ball, "Animator"), "trailAnimationRed": R(red_ray),
                           "trailAnimationGreen": R(green_ray), "ironRod": R(iron_rod),
                           "redRayPosStart": [0, 0, 0.2], "redRayPosEnd": [0, 0, -0.3],
                           "greenRayPosStart": [0, 0.12, 0.2], "greenRayPosEnd": [0, 0.12, -0.3],
                           "redRayHearPS": R(red_burst, "ParticleSystem"),
                           "greenRayHearPS": R(green_burst, "ParticleSystem")})

# The lab opens on its start panel: the explainer video, the simulation (the bench) and the
# assessment page.
lesson_panel = O("ComponentButtonClick")
lesson_canvas, _, _ = lesson_ui.canvas(lesson_panel, NS + "ComponentButtonClickBellJar", NS + "VideoProgressBar",
                                       "Sound needs a medium", "bell-jar", "Video: sound needs a medium",
                                       "https://assessments.quillet.example/bell-jar/sound-needs-a-medium", length=16)

T = NS + "InstructionDataScriptBellJar"
guide = O("InstructionDataScriptBellJar", [{
    "type": T, "instructionButton_": R(tour_btn), "instructionModeImage": R(banner), "exitInstructionMode": R(exit_tour),
    "objectivePanel": R(objective), "objectiveRectTransform": R(objective, "RectTransform"),
    "cameraLeftClickI": R(lesson["leftClickI"]), "cameraFrontClickI": R(lesson["frontClickI"]),
    "cameraZoomInOutI": R(lesson["camZoomClickI"]), "cameraOrbitI": R(lesson["camOrbitClickI"]),
    "showLabelsI": R(lesson["cubeClickI"]), "postProcessHolder": R(main_cam),
    "instructionModeProfile": {"name": "Instruction", "settings": {"vignette.intensity": 0.4}},
    "bellJarDomeDragSphere": R(dome, "SphereCollider"), "startMetalBallFall": R(start_b, "BoxCollider"),
    "stopMetalBallFall": R(stop_b, "BoxCollider"), **{f: R(h) for f, h in hints.items()}}])
press(on(guide, T), (tour_btn, "InstructionClick"), (exit_tour, "ExitInstructionMode"),
      (objective_next, "ObjectiveNextButtonClick"),
      (find(lesson["camZoomClickI"], "ZoomHintButton"), "CameraZoomInOut"),
      (find(lesson["camOrbitClickI"], "OrbitHintButton"), "CameraOrbit"),
      *[(hints[field]["children"][1], method) for field, method in HINT_BUTTONS.items()])

help_canvas = guidance.windows(
    "Sound needs a medium: ring the electric bell under the bell jar and pump the air out; then ring it in water "
    "and under water, and drop a metal ball on an iron rod. The tablet shows the medium and its speed of sound.",
    hint_rect=((-290, -90), (460, 110), ui.TR, ui.TR),
    tabs=[guidance.tab("Air", [
        guidance.step("BellInAir", "Click the bell, ring it, then close its panel."),
        guidance.step("CloseDome", "Drag the bell jar's knob down onto the plate."),
        guidance.step("PumpAirOut", "Pump the air out with Remove air: listen to the bell fade.")]),
        guidance.tab("Water", [
            guidance.step("BellInWater", "Choose Water, click the bell, ring it, then close its panel."),
            guidance.step("RaiseWater", "Raise the water round the bell."),
            guidance.step("GoUnderWater", "Go under water and listen.")]),
        guidance.tab("Solid", [guidance.step("DropBall", "Choose Solid and press the green Start button.")])])

scene = {"objects": [main_cam, target, *poses.values(), wave_close, camera.sun(), table, *legs, floor, wall,
                     school_room, other_objects, bell, air_set, water_set, bell_in_water, under_water_cam, water_low,
                     water_high, solid_set, *molecules, *extra_molecules, mol_label, dome_start, air_labels, bell_label,
                     ball_labels, tablet_label, tablet, tablet_stand, tablet_stand_water, *tablet_points, views, manager,
                     switch, lesson_panel, guide, canvas, help_canvas, lesson_canvas,
                     screens.event_system()]}
write_json(out_path(__file__, "BellJar.json"), scene, ensure_ascii=False)
