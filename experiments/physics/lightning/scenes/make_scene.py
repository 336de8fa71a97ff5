#!/usr/bin/env python3
"""Writes Lightning.json, the scene of module Lightning: a town on a green field under a stormy sky,
its tall building carrying a lightning conductor down to an earth plate, and three groups of storm
clouds, one per setup (within a cloud, cloud to cloud, cloud to ground), each cloud holding the
charges its build-up makes (ice, then charges, then the positive ones rising and the negative ones
sinking) and its branched lightning; the stepped leaders and streamers of the cloud-to-ground strike;
the screen (setup buttons, the side panel of what happens, the two filling sliders, generate,
regenerate and slow motion, speed and pause, zoom, the views before a setup, reset, the key to the
charges) and the guidance, laid out against 1920 x 1080. This file holds only the scene's data.
"""
import math

from scenes import apparatus, camera, guidance, out_path, screens, skydive, ui, write_json
from scenes.animators import Anim, St
from scenes.core import O, R, bind, call, find, set_active
from scenes.presses import on, press
from scenes.curves import scale
from scenes.storm import BLUE_CHARGE, ICE, RED_CHARGE, Storm, bolt, zigzag

NS = "Lightning."
TITLE = "Lightning"
PLAN = ("Lightning: choose a setup at the top, click the clouds to watch ice form, turn into charges and "
        "separate, then generate the lightning when the potential difference is high.")
STEPS = [("ChooseSetup", "Choose a setup: Within a cloud, Cloud to cloud or Cloud to ground."),
         ("ClickClouds", "Click the clouds to build up their charges."),
         ("Strike", "When the potential difference is high, press the orange button to strike.")]

GRASS = [0.33, 0.55, 0.25, 1]
SLOW_BOLT = [0.8, 0.72, 1, 1]
COPPER, CONCRETE = [0.78, 0.45, 0.2, 1], [0.68, 0.68, 0.7, 1]


# ---- the ground: the field, the town, the tall building and its conductor ------------------------
field = apparatus.prop("Field", "cube", (0, -0.5, 40), (400, 1, 300), GRASS)
road = apparatus.prop("Road", "cube", (0, 0.02, 8), (400, 0.05, 6), [0.3, 0.3, 0.32, 1])


HOUSE_W, HOUSE_H, HOUSE_D = 7.0, 5.0, 6.0
WALL, ROOF = [0.9, 0.82, 0.68, 1], [0.65, 0.2, 0.15, 1]


def house(name, x, z):
    """A house: its walls, a ridged roof resting on them, a door."""
    w, h, d = HOUSE_W, HOUSE_H, HOUSE_D
    r = w / 2 / math.sqrt(2) * 1.02
    return O(name, [], [
        apparatus.block(name + "Walls", (0, h / 2, 0), (w, h, d), list(WALL)),
        apparatus.prop(name + "Roof", "cube", (0, h, 0), (r * 2 / math.sqrt(2) * 1.0, r * 2 / math.sqrt(2), d * 1.04),
                       list(ROOF), rot=(0, 0, 45)),
        apparatus.block(name + "Door", (0, 1.1, -d / 2 - 0.05), (1.2, 2.2, 0.1), [0.4, 0.25, 0.15, 1])],
        pos=(x, 0, z))


TOWER_X, TOWER_Z, TOWER_H, TOWER_W = 0.0, 30.0, 32.0, 8.0
ROD_TOP = TOWER_H + 4.5
tower_kids = [apparatus.block("TowerBody", (0, TOWER_H / 2, 0), (TOWER_W, TOWER_H, TOWER_W), CONCRETE),
              apparatus.block("TowerRoofEdge", (0, TOWER_H + 0.2, 0), (TOWER_W + 0.4, 0.4, TOWER_W + 0.4),
                              [0.5, 0.5, 0.52, 1])] + [
    apparatus.block("Window%d_%d" % (row, col), (-2.6 + col * 2.6, 4 + row * 4, -TOWER_W / 2 - 0.05), (1.6, 2.2, 0.1),
                    [0.25, 0.35, 0.5, 1]) for row in range(7) for col in range(3)]
conductor = O("LightningConductor", [], [
    apparatus.rod("ConductorRod", (0, TOWER_H + 0.4, 0), (0, ROD_TOP, 0), 0.18, COPPER),
    apparatus.prop("ConductorTip", "sphere", (0, ROD_TOP, 0), (0.5, 0.5, 0.5), COPPER),
    apparatus.rod("ConductorStripTop", (0, TOWER_H + 0.4, 0), (TOWER_W / 2 + 0.15, TOWER_H + 0.4, -TOWER_W / 2 - 0.15),
                  0.12, COPPER),
    apparatus.rod("ConductorStrip", (TOWER_W / 2 + 0.15, TOWER_H + 0.4, -TOWER_W / 2 - 0.15),
                  (TOWER_W / 2 + 0.15, 0.3, -TOWER_W / 2 - 0.15), 0.12, COPPER),
    apparatus.block("EarthPlate", (TOWER_W / 2 + 0.6, 0.15, -TOWER_W / 2 - 0.6), (1.6, 0.3, 1.6), [0.5, 0.32, 0.18, 1])])
tower = O("TallBuilding", [], tower_kids + [conductor], pos=(TOWER_X, 0, TOWER_Z))
houses = [house("House%d" % i, x, z) for i, (x, z) in enumerate(
    [(-22, 22), (-12, 20), (14, 20), (24, 24), (-30, 38), (30, 40), (-18, 44), (18, 46)])]
trees = [skydive.tree("Tree%d" % i, (x, 0, z), height=9.0) for i, (x, z) in enumerate(
    [(-38, 18), (-6, 16), (8, 15), (36, 18), (-44, 50), (42, 55), (-8, 52), (10, 58)])]
# Its words 2 units high (a card's words are 40 of its canvas units), beside the copper strip down the
# building: higher up, the cloud-to-cloud view saw it float over the zoom controls.
conductor_label = apparatus.card_label("ConductorLabel", "Lightning conductor",
                                       (TOWER_X + 11, TOWER_H - 10, TOWER_Z - 5), 2.0 / 40)
# Square to the camera from every view: standing towards the front, the top view saw it edge on (a
# thin strip, its words a line) and the side views aslant.
conductor_label["components"].append({"type": "kit.FaceCamera", "squareToView": True})
town = O("Town", [], [field, road, tower, *houses, *trees, conductor_label])

# ---- the charge template, the motion ranges and the clouds (the scene library's storm) -------------
storm = Storm(NS)
charge_template, profile = storm.charge_template, storm.profile

CZ = 30.0
# Within a cloud: one cloud, a stroke from its positive top to its negative bottom inside it.
within_cloud = storm.cloud("WithinCloudCloud", (0, 55, CZ), texts=True, slider=True, seed=1)
within_bolt = bolt("WithinCloudBolt", zigzag((-5, 57.4, CZ - 3.5), (4, 52.6, CZ - 3.5), 7, 1.2, 1),
                   branches=[(2, [(-4.5, 55.0, CZ - 3.5), (-6, 54, CZ - 3.5)]), (4, [(2.5, 56.2, CZ - 3.5)])])
within = storm.group("WithinCloud", [within_cloud], [within_bolt], [], ((0, 55, CZ), (22, 12, 14)))

# Cloud to cloud: the first cloud's negative bottom to the second's positive top.
c2c_a = storm.cloud("CloudToCloudFirst", (-15, 59, CZ), texts=True, slider=True, seed=2)
c2c_b = storm.cloud("CloudToCloudSecond", (15, 49, CZ), potential=False, seed=3)
c2c_bolt = bolt("CloudToCloudBolt", zigzag((-9, 56.6, CZ - 3.5), (9, 51.4, CZ - 3.5), 8, 1.0, 2),
                branches=[(3, [(-1, 52.6, CZ - 3.5)]), (5, [(5, 55.4, CZ - 3.5), (7, 56, CZ - 3.5)])])
c2c = storm.group("CloudToCloud", [c2c_a, c2c_b], [c2c_bolt], [], ((0, 54, CZ), (56, 22, 14)))

# Cloud to ground: the cloud over the tall building strikes its conductor; a second cloud beside it.
c2g_main = storm.cloud("CloudToGroundMain", (0, 56, CZ), texts=True, slider=True, seed=4)
c2g_side = storm.cloud("CloudToGroundSide", (28, 60, CZ + 6), amount=250, potential=False, edges=False, seed=5)
strike = zigzag((0.8, 53.4, CZ - 0.5), (0, ROD_TOP + 0.3, CZ), 9, 1.4, 4)
c2g_bolt = bolt("CloudToGroundBolt", strike, width=0.9,
                branches=[(2, [(-4, 46, CZ), (-6, 43, CZ)]), (4, [(4, 42, CZ), (6.5, 39.5, CZ)]),
                          (6, [(-3, 38.5, CZ)])])
c2g_slow = bolt("CloudToGroundSlowBolt", strike, width=1.3, colour=SLOW_BOLT,
                branches=[(3, [(5, 44, CZ), (8, 41, CZ)])])

LEADER, STREAMER = [0.55, 0.6, 1, 1], [1, 0.75, 0.4, 1]
leaders = [storm.stream("LeaderLeft", (-1, 52, CZ - 1), (-2.5, 40, CZ), 0.35, LEADER),
           storm.stream("LeaderRight", (2, 52, CZ - 1), (1.5, 41, CZ), 0.3, LEADER)]
streamers = [storm.stream("StreamerConductor", (0, ROD_TOP, CZ), (0, ROD_TOP + 4, CZ), 0.5, STREAMER),
             storm.stream("StreamerTree", (10, 9, 58), (10, 14, 56), 0.5, STREAMER)]
streams = O("ChargeStreams", [{"type": NS + "ChargeStreamController", "stremsData": [
    {"chargeStreams": [R(s, NS + "ChargeStream") for s in leaders], "delayToStart": 2},
    {"chargeStreams": [R(s, NS + "ChargeStream") for s in streamers], "delayToStart": 0}]}], leaders + streamers)
c2g = storm.group("CloudToGround", [c2g_main, c2g_side], [c2g_bolt], [c2g_slow], ((8, 56, CZ), (56, 16, 22)),
            streams=streams)

# ---- the screen -----------------------------------------------------------------------------------
title = ui.paint(ui.text_at("Title", TITLE, ((0, -16), (420, 56), ui.T, ui.T), size=36), ui.PANEL)
SETUPS = [("WithinCloudButton", "Within a cloud"), ("CloudToCloudButton", "Cloud to cloud"),
          ("CloudToGroundButton", "Cloud to ground")]
setup_buttons = [ui.button_at(n, c, ((320 + i * 280, -96), (270, 60), ui.TL, ui.TL), color=ui.NAVY)
                 for i, (n, c) in enumerate(SETUPS)]
reset = ui.button_at("ResetButton", "Reset", ((-24, -20), (160, 56), ui.TR, ui.TR), color=ui.RESET_RED)
pause_play = ui.two_faced("PausePlayButton", (("PauseFace", "Pause"), ("PlayFace", "Play")),
                          ((-194, -20), (160, 56), ui.TR, ui.TR))
pause_face, play_face = pause_play["children"]

# Speed and zoom, down the bottom right.
speed_slider = ui.slider("SpeedSlider", 1, 10, 5, whole=True)
speed_reset = ui.at(ui.button("NormalSpeedButton", "Normal speed", size=22), (0, 0), (180, 50), ui.RIGHT, ui.RIGHT)
speed_box = ui.slider_panel("SpeedControls", ("SpeedCaption", "Speed"), speed_slider,
                            ((-24, 24), (520, 60), ui.BR, ui.BR), kids=[speed_reset])
zoom_slider = ui.slider("ZoomSlider", 30, 90, 60)
zoom_out = ui.at(ui.button("ZoomOutButton", "-", size=30), (-70, 0), (56, 50), ui.RIGHT, ui.RIGHT)
zoom_in = ui.at(ui.button("ZoomInButton", "+", size=30), (-6, 0), (56, 50), ui.RIGHT, ui.RIGHT)
zoom_box = ui.slider_panel("ZoomControls", ("ZoomCaption", "Zoom"), zoom_slider,
                           ((-24, 94), (520, 60), ui.BR, ui.BR), kids=[zoom_out, zoom_in])

# The views before a setup is chosen, down the right.
VIEWS = [("LeftViewButton", "Left view"), ("TopViewButton", "Top view"), ("FrontViewButton", "Front view"),
         ("RightViewButton", "Right view")]
view_buttons = [ui.at(ui.button(n, c, size=22), (0, -56 - i * 62), (190, 56), ui.T, ui.T) for i, (n, c) in enumerate(VIEWS)]
views_panel = ui.panel("ViewButtons", [ui.at(ui.text("ViewsCaption", "Views"), (0, -6), (190, 40), ui.T, ui.T)] +
                       view_buttons, where=((-24, 60), (210, 310), ui.RIGHT, ui.RIGHT))

# The side panel of what happens, and its arrow.
side_text = ui.at(ui.text("SideInstructionText", align="UpperLeft"), (16, -60), (448, 410), ui.TL, ui.TL)
side_box = ui.paint(O("SideInstructionContainer", [
    Anim("SideInstructionPanel", [], [
        St("Closed", 0.1, curves=[scale("", (0, (0, 1, 1)))]),
        St("InAnimation", 0.4, curves=[scale("", (0, (0, 1, 1)), (0.4, (1, 1, 1)))]),
        St("OutAnimation", 0.4, curves=[scale("", (0, (1, 1, 1)), (0.4, (0, 1, 1)))])], [], default="Closed")],
    [ui.at(ui.text("SideInstructionHeading", "What is happening", size=28), (16, -12), (448, 40), ui.TL, ui.TL),
     side_text], ui=True), ui.PANEL)
# Its top under the Notes button, its foot well up in the sky: clear of the horizon and of the Key.
ui.rect(side_box, (20, 45), (480, 490), ui.L, ui.L)
side_box["transform"] = dict(side_box.get("transform", {}), scale=[0, 1, 1])
# The panel slides by the real clock: the student opens and closes it while the storm is paused.
next(c for c in side_box["components"] if c["type"] == "Animator")["updateMode"] = "UnscaledTime"
# Its button above it, under the setups' tabs: beside it, it stood over the cloud's left edge.
arrow = ui.button_at("ShowHideInstructionButton", "Notes", ((20, -166), (130, 60), ui.TL, ui.TL), size=22)

# The filling sliders and the strike's buttons, bottom centre.
potential_slider = ui.slider("PotentialSlider", 0, 1, handle=False, color=ui.ORANGE)
# The filling sliders: a longer caption and track.
FILLING = {"label": (14, 250), "track": (270, (270, 28))}
potential_panel = ui.slider_panel("PotentialPanel", ("PotentialCaption", "Potential difference"),
                                  potential_slider, ((-260, 24), (560, 70), ui.B, ui.B), **FILLING)
charge_slider = ui.slider("ChargeGenerationSlider", 0, 1, handle=False, color=ui.BLUE)
charge_panel = ui.slider_panel("ChargeGenerationPanel", ("ChargeCaption", "Charges formed"),
                               charge_slider, ((-260, 104), (560, 70), ui.B, ui.B), **FILLING)
generate = ui.button_at("GenerateLightningButton", "Generate lightning", ((180, 30), (300, 64), ui.B, ui.B),
                        color=[0.72, 0.3, 0.0, 1], active=False)
regenerate = ui.button_at("RegenerateLightningButton", "Regenerate", ((180, 30), (300, 64), ui.B, ui.B), active=False)
slow_motion = ui.button_at("SlowMotionButton", "View in slow motion", ((180, 104), (300, 64), ui.B, ui.B),
                           color=ui.NAVY, active=False)

# The key to what the student sees in the clouds, with its two-state button.
key_rows = [("KeyIce", ICE, "Ice particle"), ("KeyPositive", RED_CHARGE, "Positive charge (+)"),
            ("KeyNegative", BLUE_CHARGE, "Negative charge (-)")]
key_kids = [ui.at(ui.text("KeyHeading", "Key"), (14, -8), (300, 34), ui.TL, ui.TL)] + [
    k for i, (n, col, said) in enumerate(key_rows) for k in (
        ui.at(O(n + "Swatch", [{"type": "Image", "color": list(col)}], ui=True), (16, -50 - i * 36), (26, 26), ui.TL,
              ui.TL),
        ui.at(ui.text(n + "Text", said, size=22, align="MiddleLeft"), (54, -46 - i * 36), (300, 34), ui.TL, ui.TL))]
key = ui.panel("ChargeKey", key_kids, where=((20, 84), (360, 166), ui.BL, ui.BL))
key_button = ui.two_faced("KeyButton", (("HideKeyFace", "Hide key"), ("ShowKeyFace", "Show key")),
                          ((20, 20), (180, 54), ui.BL, ui.BL), 22)
hide_face, show_face = key_button["children"]

canvas = screens.canvas("Canvas", [title, *setup_buttons, pause_play, reset, speed_box, zoom_box, views_panel, side_box,
                                   arrow, charge_panel, potential_panel, generate, regenerate, slow_motion, key,
                                   key_button], sorting=1)

# ---- the components -------------------------------------------------------------------------------
# Cloud to cloud is seen from left of the two clouds' middle: the side panel down the left would
# otherwise cover the first cloud's charges.
POSES = {"Front": ((0, 22, -70), (-10, 0, 0)), "Left": ((-85, 24, 30), (-8, 90, 0)),
         "Right": ((85, 24, 30), (-8, -90, 0)), "Top": ((0, 125, 28), (90, 0, 0)),
         "WithinCloud": ((0, 54.5, 2), (0, 0, 0)), "CloudToCloud": ((-6, 54, -22), (0, 0, 0)),
         "CloudToGround": ((6, 36, -45), (-4, 0, 0))}
poses = camera.poses(POSES, "%sPose")
main_cam = camera.main(*POSES["Front"], background=[0.42, 0.48, 0.58, 1], comps=[
    {"type": NS + "LightningCamera", "zoomInOut_Slider": R(zoom_slider, "Slider"),
     "zoomInButton": R(zoom_in, "Button"), "zoomOutButton": R(zoom_out, "Button")},
    {"type": NS + "CameraMotion", "withinCloudTransform": R(poses["WithinCloud"], "Transform"),
     "cloudToCloudTransform": R(poses["CloudToCloud"], "Transform"),
     "cloudToGroundTransform": R(poses["CloudToGround"], "Transform"), "LTFR_Parent_UI": R(views_panel, "RectTransform")},
    {"type": NS + "MouseCursor"}], outline=True, farClipPlane=1000)
CM = NS + "CameraMotion"
for (n, _), v in zip(VIEWS, ("Left", "Top", "Front", "Right")):
    bind(find(views_panel, n), call(main_cam, CM, "Button_LTFR_CameraView", R(poses[v], "Transform")))

thunder = O("Thunder", [{"type": "AudioSource", "playOnAwake": False, "loop": False, "volume": 1},
                        {"type": NS + "AudioManager", "thunderAudioClip": {"asset": "sounds/thunder.wav"}}])
thunder["components"][1]["audioSource_1"] = R(thunder, "AudioSource")

env = O("EnvironmentManager", [{"type": NS + "EnvironmentManager", "cloudSetupType": "None",
                                "withinCloud_Manager": R(within, NS + "CloudsManager"),
                                "cloudToCloud_Manager": R(c2c, NS + "CloudsManager"),
                                "cloudToGround_Manager": R(c2g, NS + "CloudsManager"),
                                "audioManager": R(thunder, NS + "AudioManager"), "camMotion": R(main_cam, CM)}])
for g in (within, c2c, c2g):
    g["components"][1]["environmentManager"] = R(env, NS + "EnvironmentManager")

potential_slider["components"].append({"type": NS + "PotentialDifferenceSlider"})
charge_slider["components"].append({"type": NS + "PotentialDifferenceSlider"})
PS = NS + "PotentialDifferenceSlider"

frame = O("UIManager", [
    {"type": NS + "TimeScaleController", "timeScaleSlider": R(speed_slider, "Slider"),
     "resetTimeBtn": R(speed_reset, "Button")},
    {"type": NS + "PlayPauseController", "playPause_Btn": R(pause_play, "Button"), "playSprite": R(play_face),
     "pauseSprite": R(pause_face)},
    {"type": NS + "SideInstructionPanel", "instructionText": R(side_text, "Text"),
     "containerAnimator": R(side_box, "Animator"), "showHideButton": R(arrow)}])
frame["components"].append({
    "type": NS + "UI_Manager", "environmentManager": R(env, NS + "EnvironmentManager"),
    "potentialSliderAndButtonParent": R(potential_panel), "potentialSlider": R(potential_slider, PS),
    "generateLighteningButton": R(generate), "reGenerateLighteningButton": R(regenerate),
    "chargeGenerationSliderParent": R(charge_panel), "chargeGenerationSlider": R(charge_slider, PS),
    "timeScaleController": R(frame, NS + "TimeScaleController"),
    "sideInstructionPanel": R(frame, NS + "SideInstructionPanel"),
    "withinClound_Btn": R(setup_buttons[0], "Button"), "cloudToClound_Btn": R(setup_buttons[1], "Button"),
    "cloudToGround_Btn": R(setup_buttons[2], "Button"), "viewInSlowMotionC2G_Btn": R(slow_motion),
    "lastSavedDateKey": "LightningSetupChosenAt"})
U = NS + "UI_Manager"
press(on(frame, U),
      *zip(setup_buttons, ("OnClick_WithinCloud", "OnClick_CloudToCloud", "OnClick_CloudToGround")),
      (reset, "OnClick_ResetButton"), (generate, "OnClick_GenerateLightening"),
      (regenerate, "Button_RegenerateLightning"), (slow_motion, "OnClick_ViewInSlowMotingC2G_Btn"))
bind(pause_play, call(frame, NS + "PlayPauseController", "OnClick_PlayPause"))
bind(arrow, call(frame, NS + "SideInstructionPanel", "Button_ShowHideInstruction"))
key_button["components"].append({"type": NS + "ButtonOnClickEvent", "firstSprite": R(show_face),
                                 "secondSprite": R(hide_face), "onFirstClickEvent": [set_active(key, False)],
                                 "onSecondClickEvent": [set_active(key, True)]})

help_canvas = guidance.one_tab(PLAN, TITLE, STEPS, hint_rect=((-24, -96), (460, 110), ui.TR, ui.TR))

scene = {"objects": [main_cam, *poses.values(), camera.sun(intensity=0.75), town, profile, charge_template, within,
                     c2c, c2g, env, thunder, frame, canvas, help_canvas,
                     screens.event_system()]}
write_json(out_path(__file__, "Lightning.json"), scene)
