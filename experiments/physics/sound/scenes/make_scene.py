#!/usr/bin/env python3
"""Writes Sound.json, the loudness-and-pitch lab of module Sound: one scene of four activities the
top bar switches between, laid out against 1920 x 1080. The concept video plays on the screen; the
tuning forks stand on the lab table with the hammer that strikes them and the board their waves
run on; the park (turned to the camera's park view) holds a man, a woman and a child, and the
board of their voices' waves; the elephants, a person and a camp fire stand on rolling ground. This
file holds only the lab's data. The content build runs it.
"""
from scenes import acoustics as A, apparatus, camera, drawn_picture, guidance, labels, meshes, out_path, ui, write_json
from scenes import screens
from scenes.core import O, R, call, find
from scenes.presses import on, press
from scenes.namespace import Namespace

ns = Namespace("Sound.")
NS = "Sound."

PLAN = ("Sound: watch the concept video, then strike the tuning forks softly and hard, listen to the voices "
        "in the park and send the elephants' calls.")
STEPS = [("Explore", "Watch the video, then choose Tuning forks or Park and elephants at the top."),
         ("TuningForks", "Strike each fork softly, then hard; then press Compare graph."),
         ("ParkVoices", "Park: press a voice and watch its wave. Elephants: start the walk, then send each call.")]

# The camera rig turns about its own place; the camera looks along +z from 2.6 m behind it.
RIG = (0, 1.1, 0)
CAMERA = (0, 0, -2.6)
ZOOM = 40
SKY = [0.62, 0.8, 0.95, 1]

# ---- the look of the buttons ----------------------------------------------------------------------

BUTTON_SPRITE, SELECTED_SPRITE = "sprites/sound-button.png", "sprites/sound-button-selected.png"
drawn_picture(BUTTON_SPRITE, 96, 48, [("rect", -0.48, 0.02, 1.48, 0.98, 0.12, (0.18, 0.42, 0.8))])
drawn_picture(SELECTED_SPRITE, 96, 48, [("rect", -0.48, 0.02, 1.48, 0.98, 0.12, (0.98, 0.76, 0.2)),
                                        ("rect", -0.43, 0.1, 1.43, 0.9, 0.1, (0.08, 0.16, 0.36))])


def sprite_button(name, caption, where, calls=(), size=24, active=True):
    """A button drawn by the lab's sprite (its selected look swapped in by the code)."""
    b = ui.button_at(name, caption, where, calls=calls, size=size, active=active, locked=[0.8, 0.8, 0.8, 1])
    b["components"][0] = {"type": "Image", "color": [1, 1, 1, 1], "sprite": {"asset": BUTTON_SPRITE}}
    return b


# ---- the frame's objects ----------------------------------------------------------------------------

handler = O("UIEventHandler", [ns.comp("UIEventHandler")])
handler_call = on(handler, NS + "UIEventHandler", "SubActivityEvent")
main_controller = O("MainController")
app = O("AppManager")
markers = O("SceneMarkers", [ns.comp("EventManager"), ns.comp("MouseCursor")])
look = O("PostFX", [{"type": "PostProcessVolume", "sharedProfile": {"name": "Default"}},
                    ns.comp("PostFX", instructionFX={"name": "Instruction", "settings": {"vignette.intensity": 0.4,
                                                                                         "colorGrading.saturation": -30}},
                            defaultFX={"name": "Default"})])

cam = camera.main(pos=CAMERA, rot=(0, 0, 0), fov=ZOOM, background=SKY)
camera_home = O("CameraHome", pos=tuple(RIG[i] + CAMERA[i] for i in range(3)))
rig = O("CamObject", [], [cam], pos=RIG)

# ---- activity 0: the concept video -----------------------------------------------------------------

concept_group = ns.comp("CustomSceneManager", SceneUIIndex=0)
concept_stage = O("ConceptStage", [concept_group, ns.comp("SoundConceptAnimationActivity")], [
    apparatus.prop("StageFloor", "plane", (0, 0, 4), (2, 1, 2), [0.45, 0.47, 0.52, 1]),
    apparatus.prop("StageWall", "cube", (0, 2.5, 6), (14, 5, 0.1), [0.2, 0.24, 0.3, 1])])

video_notice = ui.text_at("VideoNotice", "", ((0, 0), (900, 80), ui.C, ui.C), size=30, color=ui.WHITE, active=False)
screen = ui.rect(O("VideoScreen", [{"type": "RawImage", "color": [1, 1, 1, 1]},
                                   {"type": "VideoPlayer", "source": "Url", "playOnAwake": False}],
                   [video_notice], ui=True), (-80, -10), (1040, 585))
video_frame = ui.panel("VideoFrame", [], [0.08, 0.1, 0.14, 1], where=((-80, -10), (1064, 609), ui.C, ui.C))
play = ui.button_at("PlayButton", "Play", ((-300, 120), (200, 60), ui.B, ui.B), active=False)
pause = ui.button_at("PauseButton", "Pause", ((-300, 120), (200, 60), ui.B, ui.B), locked=ui.DISABLED)
restart = ui.button_at("RestartButton", "Restart", ((-80, 120), (200, 60), ui.B, ui.B))
concept_ui = ui.group("ConceptUI", [video_frame, screen, play, pause, restart])
screen["components"].append(ns.comp("VideoPlane", videoFile="SoundConcept.mp4",
                                    videoPlayer=R(screen, "VideoPlayer"), PlayButton=R(play, "Button"),
                                    PauseButton=R(pause, "Button"), RestartButton=R(restart, "Button"),
                                    SceneOwner=R(concept_stage, NS + "CustomSceneManager"),
                                    missingText=R(video_notice, "Text")))
press(on(screen, NS + "VideoPlane"), (play, "PlayVideo"), (pause, "PauseVideo"), (restart, "RestartVideo"))

# ---- activity 1: the tuning forks -------------------------------------------------------------------

TABLE_TOP = 0.8
FORK_AT = (-0.45, TABLE_TOP, 0.15)
# Prong length and gap of the small, medium and large fork.
FORKS = [(0.16, 0.04), (0.22, 0.05), (0.3, 0.06)]
FORK_NAMES = ["Small", "Medium", "Large"]
# What the board shows for each wave: crests across the board (pitch) and height (loudness).
FORK_CYCLES = [9, 6.5, 4.5]
STRIKES = [("soft", "struck softly", 0.07), ("hard", "struck hard", 0.2)]
PITCH_WORDS = ["high pitch", "middle pitch", "low pitch"]

forks = [apparatus.place(A.tuning_fork("Fork%sSize" % FORK_NAMES[size], prong, gap, active=size == 0,
                                       comps=[ns.comp("ForkRing", forkSize=size)]), FORK_AT)
         for size, (prong, gap) in enumerate(FORKS)]

STRIKE_HEIGHT = 0.30
HAMMER_LENGTH = 0.35
pivot = (-0.573, TABLE_TOP + STRIKE_HEIGHT + HAMMER_LENGTH, FORK_AT[2])
stand = A.hammer_stand("HammerStand", pivot[1] - TABLE_TOP, 0.25)
apparatus.place(stand, (pivot[0] - 0.25, TABLE_TOP, FORK_AT[2]))


hammers = [apparatus.place(A.hammer(name, HAMMER_LENGTH, active=active, comps=[A.hammer_anim(name, back)]), pivot)
           for name, back, active in (("HammerSoft", 25, True), ("HammerHard", 70, False))]

fork_waves = []
for size in range(3):
    for strike, words, height in STRIKES:
        caption = labels.ink("Caption", "%s fork, %s: %s, %s" % (
            FORK_NAMES[size], words, PITCH_WORDS[size], "soft sound" if strike == "soft" else "loud sound"),
            (0, -0.245, 0), size=0.011)
        fork_waves.append(A.wave_line(NS, "Wave%s%s" % (FORK_NAMES[size], strike.title()), 1.0,
                                      FORK_CYCLES[size], height,
                                    [0.1, 0.35, 0.85, 1], 1.0, 2.5, 5, "onComplete", ns.comp("ForkAnimationEvents"),
                                    [caption]))
board_kids = [apparatus.prop("Axis", "cube", (0, 0, 0.004), (1.02, 0.004, 0.002), [0.6, 0.6, 0.65, 1]),
              labels.ink("BoardTitle", "Sound wave of the fork", (0, 0.25, 0), size=0.012)] + fork_waves
board = A.white_board("WaveBoard", 1.3, 0.62, 0.1, board_kids)
apparatus.place(board, (0.6, TABLE_TOP, 0.45))

room = apparatus.lab_room("Room", 0.3, (2.8, 1.2), (2.6, 1.0), 2.2)
forks_root = O("Playground", [{"type": "AudioSource", "playOnAwake": False}, ns.comp("CustomSceneManager", SceneUIIndex=0)],
               [room, stand] + hammers + forks + [board], active=False)
fork_controller = ns.comp(
    "ForkTunningController", forks=[R(f) for f in forks], waves=[R(w) for w in fork_waves],
    sfx_fork=[{"asset": "sounds/sound-fork-%s-%s.wav" % (n.lower(), s)} for n in FORK_NAMES for s, _, _ in STRIKES],
    hammerSlow=R(hammers[0]), hammerFast=R(hammers[1]),
    buttonDefaultSprite={"asset": BUTTON_SPRITE}, buttonSelectedSprite={"asset": SELECTED_SPRITE})
forks_root["components"].append(fork_controller)
for h in hammers:
    h["components"].append(ns.comp("HammerAnimationEvents", fork=R(forks_root, NS + "ForkTunningController")))
for w in fork_waves:
    w["components"][3]["fork"] = R(forks_root, NS + "ForkTunningController")

fork_call = on(forks_root, NS + "ForkTunningController", "OnUIUpdate")
fork_buttons = [sprite_button("Fork%d" % (k + 1), "%s fork" % FORK_NAMES[k], ((330 + k * 250, 190), (230, 60), ui.BL, ui.BL),
                              [fork_call("SHOW_LAB_FORK_%s" % FORK_NAMES[k].upper())]) for k in range(3)]
strike_buttons = [ui.button_at(name, caption, ((330 + 250 * k, 110), (230, 60), ui.BL, ui.BL), [fork_call(command)])
                  for k, (name, caption, command) in enumerate((("HitSoftly", "Strike softly", "HITSOFTLY"),
                                                                ("HitHard", "Strike hard", "HITHARDLY"),
                                                                ("CompareGraph", "Compare graph", "COMPAREGRAPH")))]
play_pause = ui.group("PlayPause", [
    ui.button_at("PlayButton", "Play wave", ((0, 0), (230, 60), ui.BL, ui.BL), [fork_call("PLAY")]),
    ui.button_at("PauseButton", "Pause wave", ((0, 0), (230, 60), ui.BL, ui.BL), [fork_call("PAUSE")])],
    ((1080, 190), (230, 60), ui.BL, ui.BL), active=False)
fork_hint = ui.notice("ForkHint", "Pick a fork, then strike it. A smaller fork sounds higher; a harder strike sounds louder.",
                      ((330, -110), (1050, 56), ui.TL, ui.TL), size=24, align="MiddleLeft")
playground_ui = ui.group("PlaygroundUI", fork_buttons + strike_buttons + [play_pause, fork_hint], active=False)

GRAPH_PICTURE = "textures/sound-fork-graph.png"


GRAPH_ROWS = [0.2, 0.5, 0.8]  # the three waves' heights in the drawing, from its top
GRAPH_AT, GRAPH_SIZE = (110, -10), (810, 300)

graph_shapes = []
for k, cycles in enumerate(FORK_CYCLES):
    y0 = GRAPH_ROWS[k]
    graph_shapes.append(("line", [(-0.7, y0), (1.7, y0)], 0.004, (0.75, 0.75, 0.78)))
    graph_shapes += A.polyline(A.sine(-0.7, 1.7, y0, 0.1, cycles), 0.012,
                               [(0.85, 0.25, 0.2), (0.2, 0.6, 0.3), (0.1, 0.35, 0.85)][k])
drawn_picture(GRAPH_PICTURE, 540, 200, graph_shapes, background=(1, 1, 1))
graph = ui.panel("Graph", [
    ui.text_at("GraphTitle", "The three forks struck alike", ((0, -20), (900, 50), ui.T, ui.T), size=30),
    ui.rect(O("GraphPicture", [{"type": "RawImage", "texture": {"asset": GRAPH_PICTURE}}], ui=True), GRAPH_AT,
            GRAPH_SIZE)] + [
    # Each label at the height of its own wave.
    ui.text_at(name, words, ((30, GRAPH_AT[1] + GRAPH_SIZE[1] * (0.5 - row)), (330, 60), ui.L, ui.L), size=22)
    for name, words, row in zip(("GraphSmall", "GraphMedium", "GraphLarge"),
                                ("Small fork: crests close together, high pitch", "Medium fork: middle pitch",
                                 "Large fork: crests far apart, low pitch"), GRAPH_ROWS)] + [
    ui.button_at("CloseGraph", "Close", ((0, 20), (200, 56), ui.B, ui.B), [fork_call("CLOSEGRAPH")])],
    # Below the fork's hint and the guidance card at the top, above the fork buttons.
    where=((0, -2), (1240, 556), ui.C, ui.C), active=False)
graph_canvas = ui.canvas("GraphCanvas", [graph], sorting=0)
fork_controller.update(Graph=R(graph), PlayPause=R(play_pause))

# ---- activity 2: the park ---------------------------------------------------------------------------

VOICES = [("MaleLow", "MALE_LOW", "Man, low pitch", 3, "OnLowWaveComplete", "male-low"),
          ("MaleHigh", "MALE_HIGH", "Man, high pitch", 6, "OnLoudWaveComplete", "male-high"),
          ("FemaleLow", "FEMALE_LOW", "Woman, low pitch", 5, "OnLowWaveComplete", "female-low"),
          ("FemaleHigh", "FEMALE_HIGH", "Woman, high pitch", 10, "OnLoudWaveComplete", "female-high")]

man = A.person("Man", "man", (-1.4, 0, 3.3), turn=15, comps=[{"type": "AudioSource", "playOnAwake": False}])
woman = A.person("Woman", "woman", (-0.4, 0, 3.5), turn=-10, comps=[{"type": "AudioSource", "playOnAwake": False}])
child = A.person("Child", "child", (1.2, 0, 2.6), turn=-20, scale=0.62)
child_response = A.child_covering_ears("ChildResponse", (1.2, 0, 2.6), active=False, turn=-20)
park_waves = [A.wave_line(NS, "Wave" + key, 1.5, cycles, 0.28,
                          [0.8, 0.2, 0.25, 1] if "High" in key else [0.15, 0.4, 0.85, 1],
                        1.5, 0, 2.6, end, ns.comp("SoundWaveAnimationEvents"),
                        [labels.ink("Caption", caption, (0, -0.36, 0))])
              for key, _, caption, cycles, end, _ in VOICES]
park_board = A.notice_board("VoiceBoard", (2.5, 0, 3.8), 1.7, 0.95, 1.0,
                            [labels.ink("BoardTitle", "Sound wave of the voice", (0, 0.38, 0))] + park_waves,
                            turn=-15)
park = O("Park", [ns.comp("CustomSceneManager", SceneUIIndex=0)], [
    apparatus.prop("Grass", "cube", (0, -0.05, 12), (40, 0.1, 40), [0.42, 0.62, 0.3, 1]),
    apparatus.prop("Path", "cube", (0.5, 0.005, 6), (2.2, 0.01, 30), [0.76, 0.7, 0.58, 1]),
    A.tree("TreeLeft", (-4.2, 0, 8)), A.tree("TreeRight", (5.2, 0, 10), 4.6, 1.6), A.tree("TreeBack", (-8, 0, 15), 5, 1.8),
    A.park_bench("Bench", (3.2, 0, 6.5), turn=-10), man, woman, child, child_response, park_board], active=False)
park["transform"] = {"position": [0, 0, 0], "rotation": [0, -50, 0]}
voice_buttons = [sprite_button("Voice" + key, caption, ((330 + k * 270, 150), (250, 64), ui.BL, ui.BL), [handler_call(cmd)])
                 for k, (key, cmd, caption, _, _, _) in enumerate(VOICES)]
chart_toggle = ui.group("ShowChart_Panel", [
    ui.button_at("ShowChart", "Chart", ((0, 0), (180, 64), ui.C, ui.C), [handler_call("SHOW_CHART")],
                 color=[0.42, 0.42, 0.48, 1])], ((1440, 150), (180, 64), ui.BL, ui.BL))

CHART_ROWS = [("Voice", "Pitch", "Frequency"), ("Man, low", "low", "about 100 Hz"), ("Man, high", "higher", "about 200 Hz"),
              ("Woman, low", "low", "about 190 Hz"), ("Woman, high", "high", "about 380 Hz")]
chart_cells = [ui.text_at("Cell%d%d" % (r, c), cell, ((-300 + c * 300, 170 - r * 64), (290, 56), ui.C, ui.C),
                         size=28 if r == 0 else 26) for r, row in enumerate(CHART_ROWS) for c, cell in enumerate(row)]
chart = ui.panel("Chart", [ui.text_at("ChartTitle", "Pitch of the voices", ((0, -16), (900, 50), ui.T, ui.T), size=32)]
                 + chart_cells +
                 [ui.text_at("ChartNote", "A higher frequency (more vibrations a second) is a higher pitch.",
                             ((0, 90), (960, 50), ui.B, ui.B)),
                  ui.button_at("HideChart", "Close", ((0, 20), (200, 56), ui.B, ui.B), [handler_call("HIDE_CHART")])],
                 # Below the park's hint (its title stood under it) and clear of the guidance card.
                 where=((-50, -10), (1060, 580), ui.C, ui.C), active=False)
park_hint = ui.notice("ParkHint", "Press a voice. Watch how close the crests of its wave stand.",
                      ((330, -180), (1050, 56), ui.TL, ui.TL), size=24, align="MiddleLeft")


def scenario_tabs(prefix):
    return [ui.button_at(prefix + "ParkTab", "Park voices", ((864, -100), (250, 56), ui.TL, ui.TL),
                         [call(app, NS + "AppManager", "EnableParkScenario")], color=ui.NAVY),
            ui.button_at(prefix + "ElephantTab", "Elephant calls", ((1126, -100), (250, 56), ui.TL, ui.TL),
                         [call(app, NS + "AppManager", "EnableElephentScenario"),
                          call(handler, NS + "UIEventHandler", "SetCameraViewFrontIn", 0.01)], color=ui.NAVY)]


park_ui = ui.group("ParkUI", voice_buttons + [chart_toggle, chart, park_hint] + scenario_tabs("Park"), active=False)
park_controller = ns.comp("ParkActivityController", waves=[R(w) for w in park_waves],
                          sfx=[{"asset": "sounds/sound-voice-%s.wav" % v[5]} for v in VOICES],
                          wavesButtons=[R(b, "Button") for b in voice_buttons], MaleAudio=R(man, "AudioSource"),
                          FemaleAudio=R(woman, "AudioSource"), SelectedSprite={"asset": SELECTED_SPRITE},
                          DefaultSprite={"asset": BUTTON_SPRITE}, Child=R(child), ChildResponse=R(child_response),
                          chart=R(chart), SceneOwner=R(park, NS + "CustomSceneManager"))
park["components"].append(park_controller)
for w in park_waves:
    w["components"][3]["controller"] = R(park, NS + "ParkActivityController")

# ---- activity 3: the elephants ----------------------------------------------------------------------


def on_ground(x, z):
    return (x, A.ground_height(x, z), z)


field = apparatus.prop("Field", meshes.asset(A.field_mesh(-30, 30, -8, 56, 1.5), "field"), (0, 0, 0), (1, 1, 1),
                       [0.55, 0.62, 0.32, 1], comps=[{"type": "MeshCollider"}])


def walker(body, speed, target, arrive=1.5):
    return ns.comp("Movement", humnoid=False, obj=R(body["children"][0]), objFront=R(body["children"][1]),
                   objBack=R(body["children"][2]), Target=R(target), speed=speed, rotationSpeed=1.5, arriveDistance=arrive)


target_fire, target_safe, target_calf = (O("Target" + n, pos=on_ground(x, z))
                                         for n, x, z in (("Fire", 0, 20.5), ("Safe", -16, 15), ("Calf", -3.5, 19.5)))
fire = A.camp_fire("Fire", on_ground(0, 24), active=False, scale=(2, 2, 2))
lead = A.elephant("Elephant", on_ground(-1.2, 8.5))
calf = A.elephant("Elephant2", on_ground(-3.6, 7.5), scale=0.72)
calf["components"].append({"type": "AudioSource", "playOnAwake": False})
human_figure = A.person("HumanBody", "man", (0, 0.0, 0))
# The person walks to the fire on the leading elephant's right and stops short of it, clear of the
# elephant's way (both walked to one point by the fire and stood inside each other there).
human = apparatus.group("Human", on_ground(4.5, 8.0), [human_figure, O("HumanFront", pos=(0, 0.5, 0.3)),
                                                 O("HumanBack", pos=(0, 0.5, -0.3))])
lead["components"].append(walker(lead, 1.1, target_fire))
calf["components"].append(walker(calf, 1.0, target_calf))
human["components"].append(walker(human, 0.8, target_fire, arrive=4.0))
lead["children"][0]["components"].append(ns.comp("Elephant"))
calf["children"][0]["components"].append(ns.comp("Elephant"))
elephant_root = O("ElephantField", [ns.comp("CustomSceneManager", SceneUIIndex=0)],
                  [field, A.tree("FieldTree", on_ground(9, 18), 5, 1.8), A.tree("FieldTreeFar", on_ground(-12, 30), 6, 2.2),
                   target_fire, target_safe, target_calf, fire, lead, calf, human], active=False)

LOW_PICTURE, HIGH_PICTURE = "textures/sound-low-call.png", "textures/sound-high-call.png"


def call_wave(cycles, colour):
    """A call's wave on its axis."""
    axis = ("line", [(-0.9, 0.5), (1.9, 0.5)], 0.01, (0.7, 0.7, 0.74))
    return [axis] + A.polyline(A.sine(-0.9, 1.9, 0.5, 0.3, cycles), 0.03, colour)


drawn_picture(LOW_PICTURE, 360, 120, call_wave(1.5, (0.15, 0.4, 0.85)), background=(1, 1, 1))
drawn_picture(HIGH_PICTURE, 360, 120, call_wave(9, (0.85, 0.25, 0.2)), background=(1, 1, 1))


def call_panel(name, picture, words):
    return ui.panel(name, [
        ui.rect(O(name + "Picture", [{"type": "RawImage", "texture": {"asset": picture}}], ui=True), (0, -20), (440, 150),
                ui.T, ui.T),
        ui.text_at(name + "Text", words, ((0, 14), (460, 90), ui.B, ui.B), size=22)],
        where=((-20, -300), (500, 280), ui.TR, ui.TR), active=False)


low_wave = call_panel("LowWave", LOW_PICTURE, "Low-frequency call: elephants far away hear it; people cannot.")
high_wave = call_panel("HighWave", HIGH_PICTURE, "High-frequency call: a loud trumpet people hear too.")
start_button = ui.button_at("StartButton", "Start the walk", ((330, 150), (260, 64), ui.BL, ui.BL), [handler_call("START")])
reset_walk = ui.button_at("ResetWalk", "Reset the walk", ((330, 150), (260, 64), ui.BL, ui.BL), [handler_call("RESET")],
                          color=ui.RESET_RED, active=False)
reset_panel = ui.group("Reset_Panel", [start_button, reset_walk], ((0, 0), (640, 260), ui.BL, ui.BL))
low_button, high_button = (ui.button_at(pitch + "FreqButton", "%s-frequency call" % pitch,
                                        ((x, 0), (290, 64), ui.BL, ui.BL), [handler_call(pitch.upper())],
                                        locked=ui.DISABLED)
                           for pitch, x in (("Low", 0), ("High", 310)))
frequency_panel = ui.group("FrequencyPanel", [low_button, high_button], ((620, 150), (600, 64), ui.BL, ui.BL), active=False)
distance = ui.notice("DistanceSprite", "The fire lies far ahead: the elephants must hear of it in time.",
                     ((330, -180), (1050, 56), ui.TL, ui.TL), size=24, align="MiddleLeft")
conclusion_button = ui.button_at("ConclusionButton", "Conclusion", ((1240, 150), (220, 64), ui.BL, ui.BL), active=False)
conclusion = ui.panel("ConclusionPopup", [
    ui.text_at("ConclusionTitle", "Conclusion", ((0, -20), (800, 50), ui.T, ui.T), size=32),
    ui.text_at("ConclusionText", "Elephants call each other at low frequencies, below what people can hear. "
               "Such low sounds travel far, so the herd turned away from the fire. The high call was loud to us, "
               "but the elephant kept walking.", ((0, 10), (840, 240), ui.C, ui.C), size=26),
    ui.button_at("CloseConclusion", "Close", ((0, 20), (200, 56), ui.B, ui.B))],
    where=((-40, 20), (940, 460), ui.C, ui.C), active=False)
elephant_ui = ui.group("ElephantCanvas", [reset_panel, frequency_panel, distance, conclusion_button, low_wave, high_wave,
                                          conclusion] + scenario_tabs("Elephant"), active=False)
# The rig's place for the elephants is its own home: entering again glides nowhere (and must not
# divide by that glide's zero length).
rig_home = O("RigHome", pos=RIG)
elephant_activity = ns.comp(
    "ElephantActivity", Elephant=R(lead, NS + "Movement"), Elephant2=R(calf, NS + "Movement"), Human=R(human, NS + "Movement"),
    TargetFire=R(target_fire), TargetSafe=R(target_safe), Fire=R(fire), LowWave=R(low_wave), HighWave=R(high_wave),
    sfx_Elephant={"asset": "sounds/sound-elephant-call.wav"}, StartButton=R(start_button), ResetButton=R(reset_walk),
    HighFreqButton=R(high_button), LowFreqButton=R(low_button), FrequencyPanel=R(frequency_panel),
    DistanceSprite=R(distance), ConclusionButton=R(conclusion_button), ConclusionPopup=R(conclusion),
    ElephantCanvas=R(elephant_ui), CameraObject=R(rig, NS + "CamController"), CameraDefaultPosition=R(rig_home),
    AnimationSpeed=2.0, SceneOwner=R(elephant_root, NS + "CustomSceneManager"), PlayCameraTransform=False)
elephant_root["components"].append(elephant_activity)
press(on(elephant_root, NS + "ElephantActivity"), (conclusion_button, "ShowConclusion"),
      (conclusion["children"][2], "HideConclusion"))


# ---- the frame's screen -----------------------------------------------------------------------------

activity_buttons = [sprite_button(name, caption, ((330 + 262 * k, -20), (width, 64), ui.TL, ui.TL),
                                  [call(app, NS + "AppManager", method)])
                    for k, (name, caption, width, method) in enumerate((
    ("ConceptButton", "Concept video", 250, "EnableConceptAnimation"),
    ("PlaygroundButton", "Tuning forks", 250, "EnablePlayground"),
    ("ScenarioButton", "Park and elephants", 290, "EnableParkScenario")))]
top_bar = ui.group("ActivityBar", activity_buttons)
instructions_button = ui.button_at("InstructionsButton", "Instructions", ((-200, -20), (220, 64), ui.TR, ui.TR),
                                   color=ui.NAVY)
reset_button = ui.button_at("ResetButton", "Reset", ((-20, -20), (160, 64), ui.TR, ui.TR), color=ui.RESET_RED,
                            active=False)
view_buttons = ui.group("CameraControls", [
    ui.button_at(view + "View", view, ((0, -60 * k), (150, 52), ui.TL, ui.TL),
                 [call(handler, NS + "UIEventHandler", "SetCameraView" + view)])
    for k, view in enumerate(("Front", "Top", "Left", "Right"))], ((-20, -320), (150, 232), ui.TR, ui.TR), active=False)
zoom_slider = ui.rect(ui.slider("ZoomSlider", 20, 120, value=ZOOM), (-110, 60), (260, 24), ui.BR, ui.BR)
zoom_controls = ui.group("ZoomControls", [
    ui.notice("ZoomLabel", "Zoom", ((-390, 48), (100, 48), ui.BR, ui.BR), inset=(8, 4), size=24),
    ui.button_at("ZoomIn", "+", ((-20, 80), (70, 50), ui.BR, ui.BR)),
    ui.button_at("ZoomOut", "-", ((-20, 20), (70, 50), ui.BR, ui.BR)), zoom_slider])

canvas = ui.canvas("Canvas", [top_bar, concept_ui, playground_ui, park_ui, elephant_ui, view_buttons, zoom_controls,
                              instructions_button, reset_button])
ui_manager = ns.comp("UIManager", SceneUIList=[R(top_bar)], CameraControls=R(view_buttons), ZoomControls=R(zoom_controls),
                     CameraZoomInOutSlider=R(zoom_slider, "Slider"),
                     AcitivityButtons=[R(b, "Button") for b in activity_buttons], ResetButton=R(reset_button))
canvas["components"].append(ui_manager)
press(on(canvas, NS + "UIManager"), (reset_button, "Reset"),
      (zoom_controls["children"][1], "CameraZoomIn"),
      (zoom_controls["children"][2], "CameraZoomOut"))
next(c for c in zoom_slider["components"] if c["type"] == "Slider")["onValueChanged"] = [
    call(canvas, NS + "UIManager", "SliderValueCameraChanged")]

# ---- the instruction mode ---------------------------------------------------------------------------

CARDS = ["Turn the view: hold the left mouse button and drag. Zoom with the wheel or the slider.",
         "Choose an activity with the buttons at the top: the video, the tuning forks, or the park and the elephants.",
         "Reset starts the whole lab again from the video."]
cards = [ui.text_at("Card%d" % k, words, ((0, 20), (860, 200), ui.C, ui.C), size=28, active=False)
         for k, words in enumerate(CARDS)]
objectives = ui.group("Objectives", [
    ui.text_at("ObjectivesText", "In this lab you will find out what makes a sound loud or soft, and high or low.",
               ((0, 40), (860, 160), ui.C, ui.C), size=30),
    ui.button_at("ObjectivesNext", "Next", ((0, 24), (200, 56), ui.B, ui.B))], active=False)
frame_banner = ui.group("InstrctionMode", [
    ui.text_at("ModeTitle", "Instruction mode", ((0, -20), (600, 50), ui.T, ui.T), size=32),
    ui.button_at("PanelNext", "Next", ((0, 24), (200, 56), ui.B, ui.B))], active=False)
close_mode = ui.button_at("CloseInstructions", "Close", ((-20, -20), (160, 56), ui.TR, ui.TR), color=ui.RESET_RED)
# The backdrop dims the bench under the lab's own buttons, which the cards name and which stay
# readable over it; a clear sheet over them takes their clicks while the mode is open.
instruction_bg = ui.fill(ui.paint(O("InstructionBG", ui=True, active=False), [0.1, 0.13, 0.2, 0]))
instruction_dim = ui.fill(ui.paint(O("InstructionDim", ui=True, active=False), [0.1, 0.13, 0.2, 0.6]))
dim_canvas = ui.canvas("InstructionDimCanvas", [instruction_dim], sorting=-1)
done_text = ui.text_at("DoneText", "That is all. Press Close to try the lab on your own.",
                       ((0, 20), (860, 200), ui.C, ui.C), size=28, active=False)
# Opaque, so the concept video playing under it does not ghost through its words.
instruction_panel = ui.panel("InstructionPanel", [frame_banner, objectives] + cards + [done_text, close_mode],
                             ui.WHITE, where=((0, 0), (1000, 520), ui.C, ui.C), active=False)
instruction_canvas = ui.canvas("InstructionCanvas", [instruction_bg, instruction_panel], sorting=5)
# Where the panel's own Next stood, in the panel (280 above the screen's foot): under it, it covered the
# video's Restart.
scene_next = ui.button_at("SceneCardNext", "Next", ((0, 304), (200, 56), ui.B, ui.B))
scene_cards = ui.canvas("SceneCardCanvas", [scene_next], sorting=6, active=False)
mode = ns.comp("InstructionMode", InstructionPanel=R(instruction_panel), InstructionBG=R(instruction_bg),
               InstructionDim=R(instruction_dim),
               InstrctionMode=R(frame_banner), Objectives=R(objectives), instructions=[R(c) for c in cards],
               InstrcuctionCanvas2D=R(scene_cards), showCameraInstructions=True,
               instructionModeProfile={"name": "Instruction", "settings": {"vignette.intensity": 0.4}},
               postProcessVolume=R(look, "PostProcessVolume"), doneText=R(done_text))
canvas["components"].append(mode)
press(on(canvas, NS + "InstructionMode"), (instructions_button, "OnShowIsntructions"),
      (objectives["children"][1], "HideObjectives"),
      (frame_banner["children"][1], "ShowNextInstructions"), (scene_next, "ShowNextInstruction"),
      (close_mode, "HideInstruction", False))

# ---- wiring ---------------------------------------------------------------------------------------

roots = [concept_stage, forks_root, park, elephant_root]
uis = [concept_ui, playground_ui, park_ui, elephant_ui]
app["components"].append(ns.comp("AppManager", objects=[R(o) for o in roots], uIForObjects=[R(o) for o in uis]))
main_controller["components"].append(ns.comp(
    "MainController", ActivityButtonDefaultSprite={"asset": BUTTON_SPRITE},
    ActivityButtonSelectedSprite={"asset": SELECTED_SPRITE}, SubActivityButtonDefaultColor=[0.42, 0.42, 0.48, 1],
    SubActivityButtonSelectedColor=[0.1, 0.1, 0.14, 1], scenesNames=["Sound", "ConceptAnimation"],
    CurrentScene=R(concept_stage, NS + "CustomSceneManager")))
rig["components"].append(ns.comp("CamController", cam=R(cam, "Camera"), cameraDefaultPosition=R(camera_home),
                                  DefaultZoom=ZOOM, minZoomV=20, maxZoomV=120, xMinLimit=-60, xMaxLimit=60,
                                  yMinLimit=0, yMaxLimit=60))

help_canvas = guidance.one_tab(PLAN, "Sound", STEPS)
# The concept video starts under the game plan: its Start gives the video from its start.
find(help_canvas, "GamePlan/GamePlanBox/CloseGamePlan")["components"][1]["onClick"].append(
    call(screen, NS + "VideoPlane", "GamePlanClosed"))

scene = {"objects": [rig, camera_home, rig_home, camera.sun(), handler, main_controller, app, markers, look] + roots
         + [dim_canvas, canvas, graph_canvas, instruction_canvas, scene_cards, help_canvas,
            screens.event_system()]}
write_json(out_path(__file__, "Sound.json"), scene)
