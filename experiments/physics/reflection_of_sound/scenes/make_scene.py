#!/usr/bin/env python3
"""Writes ReflectionOfSound.json, the bench of module ReflectionOfSound: three activities chosen at the
top. The echo: a boy on open ground facing up to three mountains, each with its ground, its trees and
its measuring beam, the sound's paths and pulses, the stopwatch. The hall: a hall with a stage, four
walls that move out as it widens, curtains for the fabric walls, a reverberation meter on its stand.
The sonar: a ship on the sea with its transducer and radar, and a sea bed with a boat wreck, a
submarine, a shark and an undersea mountain range. The camera with its views, the guided tour and the
guidance, laid out against 1920 x 1080. This file holds only the bench's data. The content
build runs it.
"""
import functools

from scenes import anatomy, apparatus, camera, geometry, guidance, out_path, skydive, tour, ui, write_json
from scenes import meshes as M, screens
from scenes.core import O, R, bind, call, find
from scenes.presses import on, press
from scenes.labels import text3d

NS = "ReflectionOfSound."
GRASS = [0.36, 0.58, 0.28, 1]
SOIL = [0.52, 0.4, 0.26, 1]
ROCK = [0.5, 0.47, 0.44, 1]
SNOW = [0.96, 0.97, 1, 1]
SOUND = [1, 0.62, 0.12, 1]
BEAM = [0.95, 0.15, 0.15, 1]
SEA = [0.12, 0.4, 0.7, 0.45]
SAND = [0.78, 0.7, 0.5, 1]
STEEL = [0.62, 0.66, 0.7, 1]
HULL = [0.75, 0.18, 0.14, 1]
SHIRT = [0.2, 0.45, 0.85, 1]

HALL_AT = (-3000, 0, 0)   # the hall stands apart from the echo's ground
SEA_AT = (3000, 0, 0)     # and so does the sea


def shaped(name, mesh, label, pos, color, scale=(1, 1, 1), rot=(0, 0, 0), active=True):
    return apparatus.prop(name, M.asset(mesh, label), pos, scale, color, rot, active)


def line(name, points, color, width=1.0, active=True):
    return apparatus.line(name, points, color, width, glow=True, active=active)


# ---- the echo ------------------------------------------------------------------------------------
CHAR_Z = 0.0
MOUNTAIN_X = (-70, 0, 70)
BASE = (100, 175, 200)     # each mountain's distance from the boy at distance step 0, metres
mountain_mesh = geometry.revolve([(0, 0), (1, 0), (0.82, 0.22), (0.52, 0.58), (0.22, 0.9), (0, 1)], 40)
snow_mesh = geometry.revolve([(0, 0.74), (0.37, 0.74), (0.22, 0.9), (0, 1)], 40)

ground = apparatus.block("Ground", (0, -0.5, 200), (1600, 1, 1200), GRASS)
boy_body = anatomy.body("BoyBody")
boy_body["transform"]["scale"] = [4, 4, 4]
shirt = shaped("BoyShirt", anatomy.torso_mesh(), "shirt", (0, 0, 0), SHIRT, scale=(4.05, 4.05, 4.05))
hello = text3d("HelloBubble", "Hello!", (0, 9, 0), size=0.6, color=[0.85, 0.2, 0.1, 1], font=48, active=False)
boy = O("Boy", [{"type": "BoxCollider", "size": [3.2, 7.4, 2.1], "center": [0, 3.7, 0]}], [boy_body, shirt, hello],
        pos=(0, 0, CHAR_Z), rot=(0, 180, 0))
# The top view's press target: a ring round the boy, big enough to find from high above.
top_press = apparatus.barrel("TopViewPressRing", (0, 0.05, CHAR_Z), (24, 0.1, 24), [0.98, 0.82, 0.2, 1],
                              active=False)
top_press["components"] += [{"type": "BoxCollider", "size": [1, 40, 1], "enabled": False},
                            {"type": NS + "TopViewPress"}]
mouth = O("BeamStart", pos=(0, 6, CHAR_Z + 0.5))


def mountain(n, x, d):
    """Mountain n, d from the boy (a mountain's local depth is its distance from him): its peak, its
    ground with the trees on it, its measuring beam, the sound's path to it and the pulse on that path."""
    peak = O("Mountain%d" % n, [], [
        shaped("Mountain%dRock" % n, mountain_mesh, "mountain", (0, 0, 0), ROCK, scale=(36, 66, 34)),
        shaped("Mountain%dSnow" % n, snow_mesh, "mountain-snow", (0, 0.2, 0), SNOW, scale=(36, 66, 34))],
        active=False, pos=(x, 0, d))
    trees = O("Trees%d" % n, [], [skydive.tree("Tree%d_%d" % (n, i), (tx, 0, tz), height=16)
                                   for i, (tx, tz) in enumerate([(-24, -20), (-9, -24), (6, -20), (21, -26),
                                                                 (-16, -40), (13, -42)])], active=False)
    patch = apparatus.block("Ground%d" % n, (0, 0.15, -34), (64, 0.3, 40), SOIL)
    patch["components"].append({"type": "BoxCollider", "size": [1, 8, 1]})
    # Shown at load so its ground's component wakes; the bench hides what stands no mountain.
    patch_holder = O("Terrain%d" % n, [], [patch, trees], pos=(x, 0, d))
    return (peak, patch_holder, trees, patch, line("Beam%d" % n, [(0, 4.6, CHAR_Z), (0, 4.6, CHAR_Z)], BEAM, 0.5),
            line("SoundPath%d" % n, [(0, 1, CHAR_Z), (x, 1, d - 20)], SOUND, 1.6, active=False),
            apparatus.prop("SoundPulse%d" % n, "sphere", (0, 1, 0), (10, 10, 10), [1, 0.85, 0.2, 1], active=False))


mountains, patches, tree_sets, terrains, beams, paths, pulses = map(list, zip(*(
    mountain(k + 1, MOUNTAIN_X[k], BASE[k]) for k in range(3))))
echo_set = O("EchoSet", [], [ground, boy, top_press, mouth] + mountains + patches + beams + paths + pulses)

# ---- the hall ------------------------------------------------------------------------------------
WALL_H, HALF = 10, 9
hall_floor = apparatus.block("HallFloor", (0, -0.1, 0), (2 * HALF, 0.2, 2 * HALF), [0.85, 0.86, 0.88, 1])
ceiling = apparatus.block("HallCeiling", (0, WALL_H + 0.1, 0), (2 * HALF, 0.2, 2 * HALF), STEEL)
stage = apparatus.block("Stage", (0, 0.4, 6.5), (12, 0.8, 4), [0.8, 0.8, 0.82, 1])
LONG = 2 * (HALF + 10) + 0.4  # long enough to meet at the corners of the widest hall
# Each wall on a holder at its side of the hall, which the hall's width moves out.
WALL_AT = {"Back": (0, 0, HALF), "Front": (0, 0, -HALF), "Right": (-HALF, 0, 0), "Left": (HALF, 0, 0)}
wall_blocks = {side: apparatus.block("Wall" + side, (0, WALL_H / 2, 0),
                                     (LONG, WALL_H, 0.3) if at[0] == 0 else (0.3, WALL_H, LONG), STEEL)
               for side, at in WALL_AT.items()}
# The fabric walls' curtains, hung on the side walls (they go out with them).
curtains = {side: O("Curtains" + side, [], [
    apparatus.block("Curtain%s%d" % (side, i), (x, WALL_H / 2 - 0.2, -7.5 + 3 * i), (0.25, 9.4, 2.6),
                    [0.62, 0.1, 0.14, 1]) for i in range(6)], active=False) for side, x in (("Right", 0.4), ("Left", -0.4))}
walls = {side: O("Wall%sHolder" % side, [], [wall_blocks[side]] + ([curtains[side]] if side in curtains else []),
                 pos=at)
         for side, at in WALL_AT.items()}
singer_body = anatomy.body("SingerBody")
singer_body["transform"]["scale"] = [1.2, 1.2, 1.2]
singer = O("Singer", [{"type": "BoxCollider", "size": [1, 2.2, 0.7], "center": [0, 1.1, 0]}],
           [singer_body, shaped("SingerShirt", anatomy.torso_mesh(), "shirt", (0, 0, 0), [0.85, 0.35, 0.2, 1],
                                scale=(1.22, 1.22, 1.22)),
            text3d("SingerHello", "Hello!", (0, 2.9, 0), size=0.12, color=[0.85, 0.2, 0.1, 1], font=48,
                   active=False)], pos=(0, 0.8, 6), rot=(0, 180, 0))
# The meter on its stand, near the student: its dial and its needle.
meter_post = apparatus.rod("MeterPost", (0, 0, 0), (0, 1.5, 0), 0.06, [0.3, 0.3, 0.32, 1])
dial = apparatus.barrel("MeterDial", (0, 2.3, 0), (1.8, 0.08, 1.8), [0.97, 0.97, 0.92, 1], rot=(90, 0, 0))
needle = O("MeterNeedle", [], [apparatus.block("NeedleBar", (0, 0.4, 0), (0.09, 0.8, 0.03), [0.85, 0.1, 0.1, 1])],
           pos=(0, 2.3, -0.07))
hub = apparatus.barrel("MeterHub", (0, 2.3, -0.09), (0.16, 0.04, 0.16), [0.2, 0.2, 0.22, 1], rot=(90, 0, 0))
meter_label = text3d("MeterLabel", "Reverberation", (0, 3.45, -0.05), size=0.09, color=[1, 1, 1, 1], font=48)
meter = O("ReverbMeter", [], [meter_post, dial, needle, hub, meter_label], pos=(5.2, 0, 2), rot=(0, 15, 0))
zone = O("ReverbZone", [{"type": "AudioReverbZone", "minDistance": 2, "maxDistance": 200, "decayTime": 2.6}],
         pos=(0, 3, 0))
hall_set = O("HallSet", [], [hall_floor, ceiling, stage, *walls.values(), singer, meter, zone], active=False,
             pos=HALL_AT)

# ---- the sea -------------------------------------------------------------------------------------
# The water goes down into the sand, so the sea bed shows through it cleanly.
sea = apparatus.block("Sea", (0, -6.3, 0), (60, 12.6, 30), SEA, comps=[{"type": "BoxCollider", "size": [1, 1, 1]}])
bed = apparatus.block("SeaBed", (0, -12.7, 0), (60, 0.6, 30), SAND)
hull_mesh = geometry.rounded_box((7, 1.4, 2.2), 0.5)
radar = O("Radar", [], [apparatus.block("RadarBar", (0, 0, 0), (0.9, 0.12, 0.12), [0.2, 0.2, 0.22, 1])],
          pos=(-1, 3.45, 0))
ship = O("Ship", [{"type": "BoxCollider", "size": [7, 3.5, 2.2], "center": [0, 0.8, 0]}], [
    shaped("ShipHull", hull_mesh, "ship-hull", (0, 0, 0), HULL),
    apparatus.block("ShipDeck", (0, 0.75, 0), (6.6, 0.1, 2), [0.9, 0.9, 0.88, 1]),
    apparatus.block("ShipCabin", (-1, 1.5, 0), (2.4, 1.4, 1.6), [0.95, 0.95, 0.95, 1]),
    apparatus.rod("ShipMast", (-1, 2.2, 0), (-1, 3.4, 0), 0.06, [0.3, 0.3, 0.3, 1]), radar], pos=(0, 0.2, 0))
transducer_body = apparatus.barrel("TransducerBody", (0, 0, 0), (0.5, 0.3, 0.5), [0.9, 0.75, 0.2, 1])
transducer_body["components"].append({"type": "BoxCollider", "size": [1.6, 1.6, 1.6]})
transducer = O("Transducer", [], [transducer_body,
                                   apparatus.rod("TransducerRod", (0, 0, 0), (0, 0.9, 0), 0.05, [0.3, 0.3, 0.3, 1])],
                 pos=(1.5, -0.7, 0))
trans_up, trans_down = O("TransducerUp", pos=(1.5, -0.7, 0)), O("TransducerDown", pos=(1.5, -1.6, 0))
ping = apparatus.barrel("UltrasoundPulse", (1.5, -2, 0), (1.6, 0.12, 1.6), [0.6, 1, 0.95, 0.9], active=False)
wreck_mesh = geometry.rounded_box((6, 1.6, 2), 0.5)
wreck = O("BoatWreck", [], [shaped("WreckHull", wreck_mesh, "wreck-hull", (0, -0.6, 0), [0.42, 0.3, 0.2, 1],
                                   rot=(0, 0, 12)),
                            apparatus.rod("WreckMast", (0.5, -0.2, 0), (2.2, 1.4, 0.2), 0.08, [0.35, 0.25, 0.18, 1])],
          active=False, pos=(-14, -11.4, 2))
sub_mesh = geometry.revolve([(0, -3.2), (0.5, -2.8), (0.85, -1.6), (0.9, 0), (0.85, 2), (0.4, 3), (0, 3.2)], 32)
submarine = O("Submarine", [{"type": "BoxCollider", "size": [6.4, 2, 1.8]}, {"type": NS + "SubmarineController"}], [
    shaped("SubmarineHull", sub_mesh, "submarine-hull", (0, 0, 0), [0.25, 0.28, 0.32, 1], rot=(0, 0, 90)),
    apparatus.block("SubmarineTower", (0.6, 1.1, 0), (1.4, 1, 0.6), [0.25, 0.28, 0.32, 1])],
    active=False, pos=(9, -6, -2))
shark_body = geometry.implicit(geometry.smooth_union([
    geometry.ellipsoid_field((0, 0, 0), (1.4, 0.38, 0.32)),
    geometry.ellipsoid_field((-0.1, 0.45, 0), (0.3, 0.35, 0.06)),
    geometry.ellipsoid_field((-1.5, 0.1, 0), (0.3, 0.45, 0.05))], 0.12), (0, 0, 0), reach=2.0)
shark = O("Shark", [{"type": NS + "SharkSwim", "span": 6, "speed": 0.6, "rise": 1}], [
    shaped("SharkBody", shark_body, "shark", (0, 0, 0), [0.45, 0.5, 0.56, 1], scale=(1.4, 1.4, 1.4))],
    active=False, pos=(4, -4, 4))
seamount_mesh = geometry.revolve([(0, 0), (1, 0), (0.6, 0.45), (0.25, 0.85), (0, 1)], 32)
undersea = O("UnderseaMountains", [], [
    shaped("SeamountA", seamount_mesh, "seamount", (0, -5.6, 0), [0.35, 0.32, 0.3, 1], scale=(7, 5.6, 6)),
    shaped("SeamountB", seamount_mesh, "seamount", (5, -5.6, 2), [0.38, 0.34, 0.32, 1], scale=(5, 3.8, 5))],
    active=False, pos=(-2, -7, 6))
found_marks = [apparatus.prop("Found%s" % n, "sphere", (0, 1.6, 0), (0.7, 0.7, 0.7), [0.2, 1, 0.3, 1], active=False)
               for n in ("Wreck", "Submarine", "Shark", "Mountains")]
for o, mark in zip((wreck, submarine, shark, undersea), found_marks):
    o["children"].append(mark)
sea_set = O("SeaSet", [], [sea, bed, ship, transducer, trans_up, trans_down, ping, wreck, submarine, shark, undersea],
            active=False, pos=SEA_AT)

# ---- the screen ----------------------------------------------------------------------------------
caption = functools.partial(ui.text_at, size=24, color=ui.INK, align="MiddleLeft")
activities = [ui.button_at(n + "Button", c, ((x, -20), (300, 56), ui.T, ui.T), size=26)
              for n, c, x in (("Echo", "Echo", -330), ("Reverberation", "Reverberation", 0), ("Sonar", "Sonar", 330))]
reset = ui.button_at("ResetButton", "Reset", ((30, 30), (160, 56), ui.BL, ui.BL), color=ui.RESET_RED)
pause, slow, fast = [ui.button_at(n + "Button", c, ((x, 30), (160, 56), ui.BL, ui.BL))
                     for n, c, x in (("Pause", "Pause", 210), ("Slow", "Slower", 390), ("Fast", "Faster", 570))]
speed = ui.paint(caption("SpeedText", "Speed x 1.00", ((750, 30), (220, 56), ui.BL, ui.BL), align="MiddleCenter"),
                 ui.PANEL)

column, view_buttons, zoom_slider, zoom_box = camera.view_column()
column["rect"]["anchoredPosition"] = [-30, -150]
# The zoom in a row of its own under the view's caption, on a panel (over the hall's dark curtains
# too): its caption, then the slider, whose knob keeps inside the panel at either end.
ui.paint(ui.rect(zoom_box, (-30, -530), (300, 56), ui.TR, ui.TR), ui.PANEL)
ui.rect(find(zoom_box, "ZoomLabel"), (12, 0), (80, 40), ui.L, ui.L)
ui.rect(zoom_slider, (-24, 0), (180, 26), ui.RIGHT, ui.RIGHT)
view_caption = ui.paint(ui.text_at("CameraViewCaption", "Front View", ((-30, -470), (300, 44), ui.TR, ui.TR),
                                   size=24), ui.PANEL)

# The echo's panel: the mountains' count, the stopwatch, and a row per mountain.
mountain_slider = ui.rect(ui.slider("MountainsSlider", 0, 3, 0, whole=True), (20, -84), (420, 30), ui.TL, ui.TL)
stopwatch = caption("Stopwatch", "00 : 000", ((250, -130), (190, 44), ui.TL, ui.TL), size=28, align="MiddleRight")
rows = [ui.group("MountainRow%d" % k, [
    caption("Distance%d" % k, "Mountain %d" % k, ((20, 0), (420, 36), ui.TL, ui.TL), size=24),
    caption("Travel%d" % k, "Mountain %d" % k, ((20, -38), (420, 36), ui.TL, ui.TL), size=24),
    ui.button_at("TreeButton%d" % k, "Add Trees", ((20, -84), (190, 50), ui.TL, ui.TL), size=22),
    caption("StepCaption%d" % k, "Move back", ((230, -80), (210, 28), ui.TL, ui.TL), size=20),
    ui.rect(ui.slider("DistanceSlider%d" % k, 0, 3, 0, whole=True), (230, -112), (200, 26), ui.TL, ui.TL)],
    ((0, -20 - 170 * k), (460, 150), ui.TL, ui.TL), active=False) for k in (1, 2, 3)]
distance_labels, travel_labels, tree_buttons, _, distance_sliders = zip(*(r["children"] for r in rows))
echo_panel = ui.panel("EchoPanel", [
    caption("EchoTitle", "Echo: sound at 340 m/s", ((20, -10), (420, 36), ui.TL, ui.TL), size=26),
    caption("MountainsCaption", "Mountains (0 to 3)", ((20, -46), (420, 32), ui.TL, ui.TL), size=22),
    mountain_slider, caption("StopwatchCaption", "Stopwatch (s : ms)", ((20, -130), (230, 44), ui.TL, ui.TL), size=22),
    stopwatch] + rows, where=((30, -140), (460, 700), ui.TL, ui.TL))
ray_message = ui.notice("RayMessage", "Press Top to watch the sound go out to the mountains and come back.",
                        ((0, 110), (760, 60), ui.B, ui.B), size=22, color=ui.YELLOW, active=False)
# The hover hints stand in the sky under the activity buttons: under the middle of the screen they
# covered the boy the pointer rested on, and low down the ring, at any zoom.
shout_front, shout_top = (ui.notice(n, said, ((0, -90), (width, 56), ui.T, ui.T), color=ui.YELLOW, active=False)
                          for n, said, width in (("ShoutHintFront", "Click the boy to make him shout.", 520),
                                                 ("ShoutHintTop", "Click the yellow ring to make the boy shout.", 560)))
echo_ui = ui.group("EchoUI", [echo_panel, ray_message, shout_front, shout_top])

# The hall's panel.
hall_slider = ui.rect(ui.slider("HallSizeSlider", 0, 10, 0, whole=True), (20, -90), (420, 30), ui.TL, ui.TL)
hall_size = caption("HallSize", "5.00 m", ((300, -46), (140, 36), ui.TL, ui.TL), size=24, align="MiddleRight")
materials = [ui.button_at(n + "Button", c, ((20 + 142 * i, -190), (134, 54), ui.TL, ui.TL), size=22)
             for i, (n, c) in enumerate((("Steel", "Steel"), ("Concrete", "Concrete"), ("Fabric", "Fabric")))]
material_text = caption("MaterialText", "Walls: steel", ((20, -256), (420, 36), ui.TL, ui.TL), size=22)
reach_text = caption("ReachText", "Reach 200 m", ((20, -296), (420, 36), ui.TL, ui.TL), size=22)
hall_panel = ui.panel("HallPanel", [
    caption("HallTitle", "Reverberation in a hall", ((20, -10), (420, 36), ui.TL, ui.TL), size=26),
    caption("HallSizeCaption", "Hall width", ((20, -46), (280, 36), ui.TL, ui.TL), size=22), hall_size, hall_slider,
    caption("WallsCaption", "Walls, floor and ceiling", ((20, -140), (420, 36), ui.TL, ui.TL), size=22), *materials,
    material_text, reach_text,
    caption("HallHowTo", "Click the singer on the stage to hear the shout ring on.", ((20, -340), (420, 70), ui.TL,
                                                                                      ui.TL), size=20)],
    where=((30, -140), (460, 430), ui.TL, ui.TL))
singer_hint = ui.notice("SingerHint", "Click to shout", ((0, -160), (300, 56), ui.C, ui.C), color=ui.YELLOW,
                        active=False)
hall_ui = ui.group("HallUI", [hall_panel, singer_hint], active=False)

# The sonar's panel: a reading per object, the formula, the sound switch; the chooser of objects.
NAMES = ("Boat wreck", "Submarine", "Shark", "Undersea mountains")
reading_rows = [ui.group("Reading%d" % i, [
    caption("ReadingName%d" % i, n, ((20, 0), (420, 30), ui.TL, ui.TL), size=22),
    caption("ReadingDistance%d" % i, "Distance : ...", ((20, -32), (220, 30), ui.TL, ui.TL), size=20),
    caption("ReadingTime%d" % i, "Echo time : ...", ((240, -32), (200, 30), ui.TL, ui.TL), size=20)],
    ((0, -56 - 80 * i), (460, 70), ui.TL, ui.TL)) for i, n in enumerate(NAMES)]
_, distance_texts, time_texts = zip(*(r["children"] for r in reading_rows))
formula_b = ui.button_at("FormulaButton", "Formula", ((20, -390), (200, 50), ui.TL, ui.TL), size=22)
sound_b = ui.button_at("SoundButton", "Sound: on", ((240, -390), (200, 50), ui.TL, ui.TL), size=22)
sonar_panel = ui.panel("SonarPanel", [
    caption("SonarTitle", "Sonar: ultrasound at 1500 m/s", ((20, -10), (420, 36), ui.TL, ui.TL), size=24),
    *reading_rows, formula_b, sound_b], where=((30, -140), (460, 460), ui.TL, ui.TL))
# The formula low on the left, over the time controls: clear of the wreck on the sea bed.
formula = ui.notice("FormulaPanel", "Distance = speed x time / 2. The ping goes down and back, so the time is "
                    "twice the distance divided by 1500 m/s.", ((30, 110), (460, 130), ui.BL, ui.BL), size=21,
                    active=False)
pull = ui.button_at("SeaBedPullButton", "Sea bed objects", ((-30, 30), (300, 56), ui.BR, ui.BR), size=22)
object_buttons = [ui.button_at("Object%dButton" % i, "Add", ((-20, -60 - 62 * i), (130, 50), ui.TR, ui.TR), size=22)
                  for i in range(4)]
chooser = ui.panel("SeaBedChooser", [caption("ChooserTitle", "Place on the sea bed", ((20, -10), (380, 36), ui.TL,
                                                                                     ui.TL), size=22)] +
                   [caption("ObjectName%d" % i, n, ((20, -66 - 62 * i), (250, 40), ui.TL, ui.TL), size=21)
                    for i, n in enumerate(NAMES)] + object_buttons,
                   where=((-30, 100), (420, 320), ui.BR, ui.BR), active=False)
seabed_panel = ui.group("SeaBedObjectsPanel", [pull, chooser], active=False)
seabed_message = ui.notice("SeaBedMessage", "Place objects on the sea bed and click the ship for its sonar.",
                           ((0, 160), (760, 60), ui.B, ui.B), size=22, color=ui.YELLOW)
ship_hint, sea_hint, transducer_hint, steer_hint = (
    ui.notice(n, said, ((0, 220), (width, 56), ui.C, ui.C), color=ui.YELLOW, active=False) for n, said, width in (
        ("ShipHint", "Click the ship to send ultrasound", 520),
        ("SeaHint", "The sea: press Under water to look below", 560),
        ("TransducerHint", "The transducer: it sends the ultrasound down and hears its echo.", 760),
        ("SteerHint", "Arrow keys steer the submarine", 480)))
# The steering hint low on the left, under the readings: the submarine is steered only where it stays
# right of them, so the hint never covers it (over the middle it hid the submarine steered high).
ui.rect(steer_hint, (30, 260), (460, 56), ui.BL, ui.BL)
sonar_on = ui.notice("SonarOnNote", "The sonar is on: each ping goes down, bounces back and is timed.",
                     ((0, -90), (760, 56), ui.T, ui.T), size=22, color=ui.YELLOW, active=False)
sonar_ui = ui.group("SonarUI", [sonar_panel, formula, seabed_panel, seabed_message, sonar_on, ship_hint, sea_hint,
                                steer_hint, transducer_hint],
                    active=False)

# ---- the tour ------------------------------------------------------------------------------------
tour_btn, exit_tour, banner = tour.buttons()
objective, objective_next = tour.objective(
    "Objective: hear how sound is reflected: an echo from mountains, the ringing of a hall, and a ship's sonar "
    "finding what lies on the sea bed.", ((0, 0), (760, 220), ui.C), lines=120, size=24, active=False)
# The tour slides the objective down from above the screen to its middle; outside it, it stays hidden.
ui.rect(objective, (0, 0), (760, 220), ui.T, (0.5, -600 / 220))
# Each hint: its field, its words, and for a step the tour can take for the student the caption of
# its button and the tour's method that button calls.
HINTS = [
    ("camZoomInOutI", "Turn the mouse wheel to zoom, or press Zoom.", "Zoom", "CameraZoomInstruct"),
    ("camOrbitI", "Drag on the sky to look around, then let go; or press Done.", "Done", "CameraOrbitInstruct"),
    ("addMountainsI", "Drag the Mountains slider to 1, or press Add.", "Add", "MountainsAddInstruction"),
    ("mouseHoverMI", "Point at the ground in front of mountain 1, or press Next.", "Next", "TerrainHoverInstruction"),
    ("addRemoveTreeI", "Press Add Trees for mountain 1.", None, None),
    ("removeTreesI", "Now press Remove Trees.", None, None),
    ("mountainsDistanceI", "Drag Move back for mountain 1 to move it further away.", None, None),
    ("topViewI", "Press Top to look down on the ground.", None, None),
    ("slowMotionClickI", "Press Slower to slow the sound down.", None, None),
    ("clickCharacterI", "Click the yellow ring round the boy to make him shout.", None, None),
    ("observeSoundWavesI", "Watch the sound go out to the mountain and come back as an echo.", "OK",
     "ObserveSoundWavesInstr"),
    ("resestI", "Press Reset.", None, None),
    ("reverberationI", "Now choose Reverberation at the top.", None, None),
    ("hallSizeI", "Drag Hall width to make the hall wider, or press Wider.", "Wider", "HallSizeInstruction"),
    ("characterRevbI", "Click the singer on the stage to shout.", None, None),
    ("ObserveHearSoundI", "Listen: the shout rings on from the hard walls.", "OK", "ObservevAndHearSound"),
    ("fabricI", "Press Fabric to hang curtains: the ringing dies away sooner.", None, None),
    ("sonarClickI", "Now choose Sonar at the top.", None, None),
    ("seaHiverMI", "Point at the sea, or press Next.", "Next", "SeaMouseHover"),
    ("rightViewI", "Press Under water to look below the sea.", None, None),
    ("clickShipI", "Click the ship to start its sonar.", None, None),
    ("clickPullUpI", "Press Sea bed objects.", None, None),
    ("addBoatI", "Press Add beside Boat wreck.", None, None),
    ("submarineI", "Press Add beside Submarine.", None, None),
    ("clickPullDownI", "Press Close to close the chooser.", None, None),
    ("observeSonarI", "Watch each reading: depth = 1500 m/s x echo time / 2.", "OK", "ObserveSonarInstruction"),
    ("exitInstructionI", "Well done. Press Exit tour to try it yourself.", None, None),
]
# Each hint above the bottom of the screen, taller where it has its button. The echo's hints while the
# front view shows the boy (zoomed in too) stand under his feet, right of the speed buttons; the others
# stay clear of the ring he stands in seen from the top.
UNDER_THE_BOY = {"camZoomInOutI", "camOrbitI", "addMountainsI", "mouseHoverMI", "addRemoveTreeI", "removeTreesI",
                 "mountainsDistanceI", "topViewI", "reverberationI"}
hints, hint_rects = tour.bench_hints([(field, said, label, ((360, 40) if field in UNDER_THE_BOY else (0, 250),
                                                            (640, 110 if label else 60), ui.B, ui.B))
                                      for field, said, label, _ in HINTS])

canvas = screens.canvas("Canvas", [*activities, reset, pause, slow, fast, speed, column, zoom_box, view_caption,
                                   echo_ui, hall_ui, sonar_ui, objective, *hints.values(), tour_btn, exit_tour,
                                   ui.paint(banner, ui.YELLOW)], sorting=1)
ui.lay(canvas, dict(tour.BUTTON_RECTS, **hint_rects))

# ---- the components ------------------------------------------------------------------------------
echo_target = O("EchoTarget", pos=(0, 10, 160))
hall_target = O("HallTarget", pos=(HALL_AT[0], 3, 2))
sea_target = O("SeaTarget", pos=(SEA_AT[0], -4, 0))
# The front view turned a little left of the boy and wide: the three mountains at their nearest stand
# clear of the echo's panel at the left, and clear of the hints at the right. The zoom goes out a
# little further than it starts. The camera stands at about twice the boy's height, so that he stays
# whole in sight zoomed right in (from higher up he stood so far under the view's middle that the
# narrowest zoom left him out at the bottom).
FOV, WIDEST = 70, 80
P = {"Front": ((0, 11, -46), (7, -9, 0)), "Left": ((-260, 60, 60), (12, 60, 0)), "Right": ((260, 60, 60), (12, -60, 0)),
     "Top": ((0, 480, 170), (90, 0, 0))}
poses = camera.poses(P)
hall_front = O("CamFrontHallPos", pos=(HALL_AT[0], 6.5, -7.6), rot=(16, 0, 0))
sonar = camera.poses({"Front": ((SEA_AT[0], 5, -24), (14, 0, 0)), "Left": ((SEA_AT[0] - 26, 5, -14), (12, 60, 0)),
                      "Right": ((SEA_AT[0], -6, -25), (0, 0, 0)), "Top": ((SEA_AT[0], 34, 0), (90, 0, 0))},
                     "Cam%sSonarPos")
post = O("PostProcessing", [{"type": "PostProcessVolume", "sharedProfile": {"name": "Default"}}])
normal_profile = {"name": "Default"}

main_cam = camera.main(P["Front"][0], P["Front"][1], fov=FOV, comps=[
    {"type": NS + "MouseMovement", "target": R(echo_target, "Transform"), "distance": 240,
     "cameraZoomInOutSlider": R(zoom_slider, "Slider"), "camZoomOutSlider": R(zoom_box), "xSpeed": 120,
     "ySpeed": 120, "yMinLimit": 0, "yMaxLimit": 80, "Limitx": True, "xMinLimit": -70, "xMaxLimit": 70,
     "minZoomV": 20, "maxZoomV": WIDEST},
    {"type": NS + "MouseCursor"}, {"type": "AudioListener"}], farClipPlane=5000)
zoom_slider["components"][0].update(minValue=20, maxValue=WIDEST, value=FOV)
camera.zoom_by(main_cam, NS, zoom_slider, arg=0)

views = camera.switch(
    O("CameraSwitch"), NS, poses, view_buttons, main_cam, view_caption, comp="CameraSwitchReflectionSound",
    camFrontHallPos=R(hall_front), camFrontSonarPos=R(sonar["Front"]), echoTarget=R(echo_target, "Transform"),
    hallTarget=R(hall_target, "Transform"), sonarTarget=R(sea_target, "Transform"),
    camLeftSonarPos=R(sonar["Left"]), camRightSonarPos=R(sonar["Right"]), camTopSoanrPos=R(sonar["Top"]),
    seaBedObjectsPanel=R(seabed_panel), sonarRightDelay=2.25, characterTopButton=R(top_press),
    postProcessingObject=R(post), normalProfile=normal_profile,
    seaInsideProfile={"name": "UnderWater", "settings": {"colorGrading.temperature": -40,
                                                         "vignette.intensity": 0.35}})
# The echo opens with only the top view to take: the side views greyed, under their own names.
for v in ("Left", "Right"):
    view_buttons[v]["components"][1]["interactable"] = False

SRT, UI_ = NS + "SoundReflectionTypes", NS + "UIManangerReflectionofSound"
frame = O("ReflectionFrame", [
    {"type": SRT, "echoButton": R(activities[0]), "reverberationButton": R(activities[1]),
     "sonarButton": R(activities[2]), "echoUICanvas": R(echo_ui), "reverberationUICanvas": R(hall_ui),
     "sonarUICanvas": R(sonar_ui), "echoObject": R(echo_set), "reverberationObject": R(hall_set),
     "sonarObject": R(sea_set)},
    {"type": UI_, "resetButton": R(reset, "Button"), "playPauseButton": R(pause), "playPauseButtonSonar": R(pause),
     "slowGameButton": R(slow), "fastGameButton": R(fast), "soundMuteButton": R(sound_b), "speedText": R(speed, "Text"),
     "clickColor": [0.98, 0.78, 0.25, 1], "unClickColor": [0.86, 0.91, 0.98, 1]}])
press(on(frame, SRT), *zip(activities, ("EchoSelected", "ReverberationSelected", "SonarSelected")))
press(on(frame, UI_), (reset, "ResetScene"), (pause, "PlayPuaseScene"), (slow, "Slowspeed"),
      (fast, "FastSpeed"), (sound_b, "SoundPlayMute"))
for b in activities:  # the chosen activity's button wears the click colour: its caption must stay readable
    b["children"][0]["components"][0]["color"] = [0.05, 0.05, 0.08, 1]
    b["components"][0]["color"] = [0.86, 0.91, 0.98, 1] if b is not activities[0] else [0.98, 0.78, 0.25, 1]

# The echo's components.
land = O("TerrainController")
TC = NS + "TerrainController"
land["components"] = [{"type": TC, "mountainsSlider": R(mountain_slider, "Slider"),
                       "mountainObjects": [R(m) for m in mountains], "mountainsChildObjects": [R(p) for p in patches],
                       "soundTravelPaths": [R(p, "LineRenderer") for p in paths]}]
mountain_slider["components"][0]["onValueChanged"] = [call(land, TC, "AddMountains", 0)]
for k, (patch, trees) in enumerate(zip(terrains, tree_sets)):
    kind = NS + ("TerrainOne", "TerrainTwo", "TerrainThree")[k]
    patch["components"].append({"type": kind, "mountain": k + 1, "terrainUI": R(rows[k]),
                                "addRemoveTreeB": R(tree_buttons[k]), "treeAddC": R(trees),
                                "mountainsDistanceSlider": R(distance_sliders[k], "Slider"),
                                "baseDistance": BASE[k], "stepDistance": 50})
    distance_sliders[k]["components"][0]["onValueChanged"] = [call(patch, kind, "ChangeMountainsDistance", 0)]
    bind(tree_buttons[k], call(patch, kind, "AddRemoveTree"))
    beam_kind = NS + ("DrawLaserBeam_One", "DrawLaserBeam_Two", "DrawLaserBeam_Three")[k]
    beams[k]["components"].append({"type": beam_kind, "mountain": k + 1, "laserBeamLr": R(beams[k], "LineRenderer"),
                                   "laserDistanceText": R(distance_labels[k], "Text"), "startPos": R(mouth),
                                   "lineDrawSpeed": 2})
boy["components"].append({
    "type": NS + "CharacterYelling", "character": R(boy), "boxCollider": R(top_press, "BoxCollider"),
    "charactorAnim": R(hello), "characterYellAudio": R(boy, "AudioSource"), "echoAudio": R(mountains[1], "AudioSource"),
    "soundSpeed": 340, "timerValue": R(stopwatch, "Text"), "timeToTravelTexts": [R(t, "Text") for t in travel_labels],
    "soundPulses": [R(p) for p in pulses], "characterYellingMessg_FrontV": R(shout_front),
    "characterYellingMessg_TopV": R(shout_top), "echoRayShowMessg": R(ray_message, "RectTransform")})
boy["components"].insert(1, {"type": "AudioSource", "clip": {"asset": "sounds/echo_shout.wav"}, "playOnAwake": False})
# The echoes come from far off: their own source, so a new echo never cuts the shout short.
echo_source = O("EchoVoice", [{"type": "AudioSource", "clip": {"asset": "sounds/echo_shout.wav"},
                               "playOnAwake": False}])
boy["components"][-1]["echoAudio"] = R(echo_source, "AudioSource")

# The hall's components.
HS, HW = NS + "HallSizeChange", NS + "HallWallTypes"
hall_holder = O("HallController", [
    {"type": HS, "hallDistanceText": R(hall_size, "Text"), "hallDSlider": R(hall_slider, "Slider"),
     "needle": R(needle), "reachText": R(reach_text, "Text"), "hallStartD": 5, "wallStart": HALF,
     "sizeChangableWall_Right": R(walls["Right"]), "sizeChangableWall_Left": R(walls["Left"]),
     "sizeChangableWall_Back": R(walls["Back"]), "sizeChangableWall_Front": R(walls["Front"]),
     "widening": [R(hall_floor), R(ceiling)], "audioReverb": R(zone, "AudioReverbZone")},
    {"type": HW, "wallObjects": [R(w) for w in wall_blocks.values()], "floorObject": R(hall_floor), "stage": R(stage),
     "ceiling": R(ceiling), "woodPanels": R(curtains["Right"]), "woodPanelLeft": R(curtains["Left"]),
     "steelMatButton": R(materials[0]), "concreteButton": R(materials[1]), "curtainButton": R(materials[2]),
     "clickButton": [0.98, 0.78, 0.25, 1], "unClickButton": [0.86, 0.91, 0.98, 1],
     "fabricFloor": [0.22, 0.27, 0.45, 1],
     "materialText": R(material_text, "Text")}])
for b in materials:
    b["children"][0]["components"][0]["color"] = [0.05, 0.05, 0.08, 1]
hall_slider["components"][0]["onValueChanged"] = [call(hall_holder, HS, "ChangeHallSize", 0)]
press(on(hall_holder, HW), *zip(materials, ("SteelSelected", "ConcreteSelected", "FabricSelected")))
singer["components"] += [{"type": "AudioSource", "clip": {"asset": "sounds/echo_shout.wav"}, "playOnAwake": False},
                         {"type": NS + "ReverberationCharacterYelling", "charactorRevb": R(singer),
                          "shoutPose": R(singer["children"][2]), "characterYellAudio": R(singer, "AudioSource"),
                          "startShoutMessege": R(singer_hint)}]

# The sonar's components.
ship["components"] += [{"type": "AudioSource", "clip": {"asset": "sounds/sonar_ping.wav"}, "loop": True,
                        "playOnAwake": False, "volume": 0.5},
                       {"type": NS + "ShipController", "ship": R(ship), "radarRotator": R(radar),
                        "ultrSoundMessg": R(ship_hint), "pingPulse": R(ping), "detectMarks": [R(m) for m in found_marks],
                        "distanceTexts": [R(t, "Text") for t in distance_texts],
                        "returnTimeTexts": [R(t, "Text") for t in time_texts], "soundSpeedSea": 1500,
                        "metresPerUnit": 100, "sonarAudio": R(ship, "AudioSource"),
                        "bgHighlightImage": R(sonar_on)}]
SB = NS + "SeaBedObjectsController"
bed_holder = O("SeaBedController", [
    {"type": SB, "objects": [R(o) for o in (wreck, submarine, shark, undersea)],
     "buttons": [R(b) for b in object_buttons], "ultrSoundDevice": R(transducer), "startUltraDPos": R(trans_up),
     "endUltraDPos": R(trans_down), "ultraSoundSpeed": 1.5, "seabedObjectPanelRect": R(chooser, "RectTransform"),
     "seabedObjectMessg": R(seabed_message, "RectTransform"), "boatFPanel": R(formula),
     "arrowPullButton": R(pull), "openAt": [-30, 100], "closedAt": [-30, 100]}])
press(on(bed_holder, SB), (pull, "PullUpDownSeaBedObjectPanel"), (formula_b, "TimeCalculateFromulaEnable"),
      *zip(object_buttons, ("AddRemoveWreckBoat", "AddRemoveSubmarine", "AddRemoveShark", "AddRemiveMountains")))
# The submarine is steered only where each of the sonar's views shows it whole, clear of the readings
# on the left, the view caption on the right and the note low in the middle of the front view, and
# with its tower under the surface (further out it left the window or passed under the panels).
submarine["components"][1].update(submarineObject=R(submarine), submarineSpeed=2, minX=-7, maxX=11, minY=-7.25,
                                  maxY=-2, submarinePlayInst=R(steer_hint))
transducer_body["components"].append({"type": NS + "TransmitterHover", "label": R(transducer_hint)})
sea["components"].append({"type": NS + "SeaMouseHover", "mouseOverPanel": R(sea_hint),
                          "hoverBoxCollider": R(sea, "BoxCollider")})

# The tour.
T = NS + "InstructionReflectionOfSoundData"
guide = O("InstructionReflectionOfSoundData", [
    {"type": T, "instructionButton": R(tour_btn), "exitInstructionMode": R(exit_tour), "instructionImage": R(banner),
     "objectivePanel": R(objective), "objectivePanleTransform": R(objective, "RectTransform"),
     "postProcessHolder": R(post),
     "instructionModeProfile": {"name": "Instruction", "settings": {"vignette.intensity": 0.4,
                                                                    "colorGrading.saturation": -30}},
     **{f: R(h) for f, h in hints.items()}}])
press(on(guide, T), (tour_btn, "InstructionClick"), (exit_tour, "SceneLoadToReset"),
      (objective_next, "ObjectiveNextClick"),
      *[(hints[field]["children"][1], method) for field, _, _, method in HINTS if method])

help_canvas = guidance.windows(
    "Reflection of sound: choose Echo, Reverberation or Sonar at the top. Shout at the mountains and time the "
    "echo, hear how a hall's walls make a shout ring on, and find objects on the sea bed with a ship's sonar.",
    hint_rect=((-200, -150), (460, 110), ui.TR, ui.TR),
    tabs=[guidance.tab("Echo", [
        guidance.step("ShoutFirst", "Click the boy to make him shout."),
        guidance.step("AddMountains", "Drag the Mountains slider to put up mountains."),
        guidance.step("ShoutAtMountains", "Click the boy and wait for the echo."),
        guidance.step("MoveMountain", "Drag Move back: a mountain further away echoes later."),
        guidance.step("AddTrees", "Press Add Trees: trees soak the sound up, so no echo comes back."),
        guidance.step("TopView", "Press Top to look down on the ground."),
        guidance.step("ShoutInTopView", "Click the yellow ring round the boy to shout."),
        guidance.step("WatchRays", "Watch the pulses go out and come back at 340 m/s.")]),
        guidance.tab("Reverberation", [
            guidance.step("SoftWalls", "Choose Reverberation, then Concrete or Fabric walls."),
            guidance.step("ShoutInHall", "Click the singer on the stage and listen."),
            guidance.step("AnyWall", "Choose another wall material and shout again."),
            guidance.step("HallSize", "Drag Hall width: the meter shows how far the ringing reaches.")]),
        guidance.tab("Sonar", [
            guidance.step("UnderWater", "Choose Sonar, then press Under water to look below the sea."),
            guidance.step("SeaBedPanel", "Press Sea bed objects."),
            guidance.step("SeaBedObject", "Add an object to the sea bed."),
            guidance.step("PressShip", "Click the ship to start its sonar."),
            guidance.step("SonarSound", "Press Sound to switch the ping off or on."),
            guidance.step("SubmarineFound", "Add the submarine and steer it with the arrow keys."),
            guidance.step("ObserveSonar", "Watch the readings change as the submarine moves."),
            guidance.step("Formula", "Press Formula to see how the depth is worked out.")])])

scene = {"objects": [main_cam, echo_target, hall_target, sea_target, *poses.values(), hall_front, *sonar.values(),
                     camera.sun(intensity=1.1), echo_set, hall_set, sea_set,
                     echo_source, views, frame, land, hall_holder, bed_holder, guide, post, canvas, help_canvas,
                     screens.event_system()]}
write_json(out_path(__file__, "ReflectionOfSound.json"), scene)
