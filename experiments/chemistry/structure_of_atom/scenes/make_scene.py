#!/usr/bin/env python3
"""Writes StructureOfAtom.json, the scene of module StructureOfAtom: a chemistry lab whose bench holds
the gold-foil scattering apparatus (an alpha source in a lead box, the beam, a thin gold foil on its
stand inside a ring of zinc sulphide screen panels), the zoomed view of the gold atoms in space with a
fan of rays moved by a slider, and the shell and valency quiz with its atom model. The screen: play,
labels, path, sound, the views and zoom, the quiz, the guided tour with its hints, and the guidance
with its steps. Laid out against 1920 x 1080 (the app's Back keeps the top-left corner). This file
holds only the scene's data.
"""
import math

from scenes import apparatus, atoms, camera, guidance, labels, out_path, screens, tour, ui, write_json
from scenes.apparatus import METAL, prop
from scenes.core import O, R, bind, bind_each
from scenes.namespace import Namespace

NS = "StructureOfAtom."
own = Namespace(NS)
TITLE = "Structure of the atom: the gold-foil experiment"
PLAN = ("Alpha particles are fired at a very thin gold foil. Watch where they land on the screen round it, "
        "look at the gold atoms close up, then count the electrons in the shells of some atoms.")
STEPS = [("Labels", "Press Show Labels to name the parts of the apparatus."),
         ("Play", "Press Play: alpha particles fly at the gold foil."),
         ("GoldFoil", "Most go straight through; a few turn aside. Click the gold foil to see its atoms."),
         ("MoveRays", "Move the slider: the rays pass the gold atoms."),
         ("RaysMoved", "Nearly all rays pass between the tiny nuclei; one that meets a nucleus bounces off."),
         ("Quiz", "Press Quiz to count the electrons in the shells.")]

TOP = 0.8                       # the lab bench's top
BEAM = TOP + 0.14
FOIL = (0.1, BEAM, 0)
SCREEN_R = 0.28
GOLD = [0.95, 0.78, 0.25, 1]
LEAD = [0.32, 0.33, 0.36, 1]
ZNS = [0.82, 0.95, 0.82, 1]
HIT_BOX = {"type": "BoxCollider", "size": [1, 1, 1]}  # a click on the whole of a part

room = apparatus.lab_room("ChemistryLab", 0, (2.2, 1.0), (2.0, 0.8), wall_z=1.2)

# --- the apparatus ------------------------------------------------------------------------------------
# The alpha source: a lead box with its nozzle towards the foil; the beam line runs from it.
SOURCE_X = -0.4
beam_line = {"type": "LineRenderer", "startWidth": 0.004, "endWidth": 0.004, "startColor": [0.95, 0.3, 0.2, 1],
             "endColor": [0.95, 0.3, 0.2, 1], "useWorldSpace": True,
             "positions": [[SOURCE_X + 0.15, BEAM, 0], [FOIL[0] + SCREEN_R, BEAM, 0]]}
source = O("AlphaSource", [{"type": "AudioSource", "playOnAwake": False}], [
    apparatus.block("LeadBox", (0, TOP + 0.07, 0), (0.16, 0.14, 0.14), LEAD),
    apparatus.barrel("Nozzle", (0.1, BEAM, 0), (0.03, 0.04, 0.03), METAL, rot=(0, 0, 90))], pos=(SOURCE_X, 0, 0))
alpha_origin = O("AlphaEmitter", pos=(SOURCE_X + 0.15, BEAM, 0))

# The foil on its stand, and the ring of screen panels round it (a gap where the beam comes in).
foil = apparatus.block("GoldFoil", FOIL, (0.004, 0.1, 0.1), GOLD, tag="GoldFoil", comps=[dict(HIT_BOX)])
foil_stand = apparatus.barrel("FoilStand", (FOIL[0], TOP + 0.04, 0), (0.01, 0.04, 0.01), METAL)
foil_frame = apparatus.block("FoilClamp", (FOIL[0], BEAM - 0.06, 0), (0.012, 0.02, 0.12), METAL)
panels = []
for i, deg in enumerate(range(-150, 180, 30)):
    a = math.radians(deg)
    x, z = FOIL[0] + SCREEN_R * math.cos(a), SCREEN_R * math.sin(a)
    # The panels on the camera's side are see-through, so the foil and the flashes show inside the
    # ring; each panel stands on the round base.
    panels.append(apparatus.block("ScreenPanel%d" % i, (x, TOP + 0.06 + 0.08, z), (0.01, 0.16, 0.14),
                                  ZNS if z > -0.05 else ZNS[:3] + [0.3], rot=(0, -deg, 0), tag="Screen",
                                  comps=[dict(HIT_BOX)]))
base = apparatus.barrel("ScreenBase", (FOIL[0], TOP + 0.03, 0), (SCREEN_R * 2 + 0.04, 0.03, SCREEN_R * 2 + 0.04),
                        [0.3, 0.32, 0.36, 1])


def on_screen(deg, y=0.0):
    a = math.radians(deg)
    return [FOIL[0] + (SCREEN_R - 0.01) * math.cos(a), BEAM + y, (SCREEN_R - 0.01) * math.sin(a)]


# Where the foil sends a particle: [0] straight on, [1][2] a little aside, [3..7] far aside, [7..] back.
OBJS_POS = [on_screen(0), on_screen(12, 0.01), on_screen(-14), on_screen(45), on_screen(-50, 0.02), on_screen(75),
            on_screen(-80), on_screen(110, -0.02), on_screen(-135), on_screen(160, 0.02)]
reflected = O("ReflectedRays", [], [apparatus.tube("Deflected%d" % i, [list(FOIL), p], 0.0025, [0.95, 0.55, 0.3, 1],
                                                   thin=True) for i, p in enumerate(OBJS_POS[1:7])])
# A particle flies through where the student clicks the foil: on the layer clicks pass through.
particle = O("AlphaParticle", [{"type": "SphereCollider", "radius": 0.5, "isTrigger": True},
                               {"type": "Rigidbody", "useGravity": False, "mass": 1, "isKinematic": True},
                               own.comp("AlphaParticle", ObjsPos=OBJS_POS, speed=1)],
             [prop("AlphaBall", "sphere", (0, 0, 0), (0.6, 0.6, 0.6), [0.95, 0.25, 0.2, 1])], active=False,
             tag="Particle", layer=2)
flash = prop("ScreenFlash", "sphere", (0, 0, 0), (0.025, 0.025, 0.025), [0.75, 1, 0.4, 1], active=False)
templates = O("ApparatusTemplates", [], [particle, flash], active=False)

LABEL_TEXTS = [("SourceLabel", "Alpha source (in lead)", (SOURCE_X, TOP + 0.22, 0)),
               ("BeamLabel", "Alpha particles", (-0.15, BEAM + 0.06, -0.05)),
               ("FoilLabel", "Gold foil", (FOIL[0], BEAM + 0.2, 0)),
               ("ScreenLabel", "Zinc sulphide screen", (FOIL[0] + 0.12, BEAM + 0.16, 0.3))]


def tagged(name, said, pos):
    """A label on a white card of its own, so it reads over the bench, the lead and the wall."""
    h = 0.006 * 4.8
    card = apparatus.block(name + "Card", (0, 0, 0.003), (h * 0.56 * len(said) + 0.02, h + 0.012, 0.002),
                           [0.98, 0.98, 0.96, 1])
    for c in card["components"]:  # a card in the air, not a slab: its shadow lay as a dark bar on the bench
        if c["type"] == "MeshRenderer":
            c["castShadows"] = False
    return O(name, [], [card, labels.ink(name + "Text", said, (0, 0, 0), 0.006)], pos=pos, active=False)


label_objs = [tagged(n, t, p) for n, t, p in LABEL_TEXTS]
apparatus_group = O("RutherfordCase", [], [source, alpha_origin, foil, foil_stand, foil_frame, base, reflected,
                                           templates] + panels + label_objs)

# --- the zoomed view: gold atoms in space, and the fan of rays the slider moves ------------------------
# Where the zoomed view stands and its scale: at 1.05 m up and full size its top row stood under the
# title and the hint, its top ray under the Back button, and a fourth row above the screen.
ZC = (0, 0.82, 0.4)
GRID_SCALE = 0.65
NUCLEUS = 0.022


def gold_atom(name, pos):
    nucleus = prop(name + "Nucleus", "sphere", (0, 0, 0), (NUCLEUS, NUCLEUS, NUCLEUS), GOLD,
                   comps=[{"type": "SphereCollider", "radius": 0.5}])
    cloud = prop(name + "Cloud", "sphere", (0, 0, 0), (0.26, 0.26, 0.26), [0.55, 0.7, 1, 0.16])
    return O(name, [], [nucleus, cloud], pos=pos)


grid = [gold_atom("GoldAtom%d%d" % (c, r), (-0.3 + 0.3 * c, -0.45 + 0.3 * r, 0)) for c in range(3) for r in range(4)]
ray = O("ZoomedRay", [{"type": "LineRenderer", "startWidth": 0.003, "endWidth": 0.003,
                       "startColor": [1, 0.45, 0.35, 1], "endColor": [1, 0.45, 0.35, 1], "useWorldSpace": True,
                       "positions": []},
                      own.comp("ReflectionOfRay", reflections=3, maxLength=1.9 * GRID_SCALE)], pos=(-0.95, 0, 0), active=False)
rays_parent = O("RaysHolder", pos=(-0.17, 0, -0.24))
grid_group = O("GridofAtoms", [], [O("Atoms", [], grid, pos=(0.05, 0.2, -0.24)), rays_parent, ray], pos=ZC,
               scale=(GRID_SCALE,) * 3, active=False)

# --- the quiz's atom model (the kit's templates) ---------------------------------------------------------
nucleon_t = atoms.nucleons()
electron_t = atoms.electron(size=0.25, label_size=0.02)
atom_t = atoms.atom("AtomModel", NS + "AtomicStructureScript", NS + "OrbitManager", "kit.NucleusModel", nucleon_t,
                    symbol="", radii=(0.3, 0.5, 0.7, 0.9), nucleus_size=0.2, plane=1,
                    electron_template=electron_t, electron_scale=0.1, ring_names=["orbitK", "orbitL", "orbitM",
                                                                                  "orbitN"])
atom_t["transform"] = {"position": [0.32, 1.13, -0.35], "scale": [0.2, 0.2, 0.2]}
model_holder = O("QuizModel", [], [atom_t, electron_t, nucleon_t])

# --- camera poses ------------------------------------------------------------------------------------
POSES = {"Front": ((-0.05, 1.5, -1.0), (28, 0, 0)), "Left": ((-1.05, 1.35, -0.75), (22, 52, 0)),
         "Right": ((0.95, 1.35, -0.75), (22, -52, 0)), "Top": ((-0.05, 2.1, 0.0), (88, 0, 0))}
pose = camera.poses(POSES)
poses = O("CameraPoses", [], list(pose.values()))
target = O("CameraTarget", pos=(-0.05, BEAM, 0))

# --- the screen ------------------------------------------------------------------------------------
T, B, TL, TR, BL, BR, L, RIGHT = ui.T, ui.B, ui.TL, ui.TR, ui.BL, ui.BR, ui.L, ui.RIGHT
lab = O("StructureOfAtomLab")
cam = camera.main(pos=POSES["Front"][0], rot=POSES["Front"][1], fov=60, background=[0.8, 0.84, 0.9, 1])
gm = own.on(cam, "GameManagerSOA")
ru = own.on(apparatus_group, "RutherfordUsecase")

title = ui.notice("TitleBar", TITLE, ((-10, -14), (780, 56), T, T), (10, 6), 28)
zoom_title = ui.notice("ZoomTitle", "Gold atoms: a tiny heavy nucleus in mostly empty space",
                       ((-10, -14), (780, 56), T, T), (10, 6), 26, active=False)
play_b = ui.button("PlayButton", "Play", size=24, color=[0.15, 0.5, 0.25, 1])
labels_b, path_b, sound_b = [ui.button(n, caption, size=22) for n, caption in (
    ("LabelToggle", "Show Labels"), ("PathToggle", "Hide Path"), ("SoundButton", "Sound: on"))]
restart_b = ui.button("RestartButton", "Restart", size=22, color=ui.RESET_RED)
left_group = ui.group("ApparatusControls", [labels_b, path_b, sound_b, restart_b], ((30, -150), (260, 290), TL, TL))
quiz_b = ui.button("QuizButton", "Quiz", size=24, color=[0.45, 0.25, 0.6, 1])
view_names = ["Front", "Left", "Right", "Top"]
view_b = [ui.button("%sViewButton" % v, "%s View" % v, size=22) for v in view_names]
view_caption = ui.text("ViewCaption", "Front View", 22)
view_group = ui.group("CameraButtons", view_b + [view_caption], ((-30, -130), (260, 300), TR, TR))
zoom = ui.slider("ZoomSlider", 20, 70, 60)
zoom_in, zoom_out = ui.button("ZoomIn", "Zoom +", size=22), ui.button("ZoomOut", "Zoom -", size=22)
rays_slider = ui.slider("SliderDis", -0.3, 0.3, 0)
rays_panel = ui.paint(O("RaysPanel", [], [ui.text("RaysCaption", "Move the rays up and down", 22), rays_slider,
                                          ui.button("BackToApparatus", "Back to the apparatus", size=22)],
                        ui=True, active=False), ui.PANEL)
back_b = rays_panel["children"][2]

# The quiz: the question, the four shell sliders, then the valency; the score; the score screen.
SHELLS = "KLMN"
shell_rows = []
for s in SHELLS:
    sl = ui.slider("%sSlider" % s, 0, 8, 0, whole=True)
    ticks = [ui.text("%sTick%d" % (s, v), str(v), 18) for v in range(9)]
    shell_rows.append(O("%sRow" % s, [], [ui.text("%sName" % s, "%s shell" % s, 22), sl,
                                          ui.text("value%s" % s, "0", 24)] + ticks, ui=True))
val_slider = ui.slider("ValSlider", 0, 8, 0, whole=True)
val_ticks = [ui.text("ValTick%d" % v, str(v), 18) for v in range(9)]
valency = O("ValencyObj", [], [ui.text("ValName", "Valency", 22), val_slider, ui.text("valueVal", "0", 24),
                               ui.button("ValButton", "Submit valency", size=22)] + val_ticks, ui=True, active=False)
question = ui.text("QuestionText", "", 22, align="UpperLeft")
question["components"][0]["richText"] = True
play_panel = ui.paint(O("GamePlayPanel", [], [question] + shell_rows + [
    ui.button("KLMNButton", "Submit shells", size=22), valency, ui.text("ResultText", "", 20, align="UpperLeft"),
    ui.text("ValAnswer", "", 22), ui.text("ScoreCaption", "Score", 22), ui.text("ScoreLabel", "0", 26),
    ui.button("NextButton", "Next question", size=22), ui.button("ExperimentButton", "Back to the experiment", size=22)],
    ui=True), ui.PANEL)
row_t = O("ResultRow", [], [ui.text("RowName", "", 22), ui.text("RowScore", "", 22)], ui=True, active=False)
result_list = O("ResultListBox", [{"type": "VerticalLayoutGroup", "spacing": 4}], [row_t], ui=True)
over_panel = ui.paint(O("GameOverPanel", [], [ui.text("OverTitle", "Quiz over: your points", 28), result_list,
                                              ui.button("PlayAgainButton", "Play again", size=22),
                                              ui.text("TotalScore", "SCORE : 0", 28)], ui=True, active=False),
                      ui.PANEL)
quiz_canvas = screens.canvas("QuizCanvas", [play_panel, over_panel], sorting=2, active=False)

touch_hint = tour.touch_hint()

# The tour: its canvas of hints, started in the running scene.
g = own.on(lab, "InstructionDataScriptStructureOfAtom")
HINT_AT = ((0, 200), (860, 64), B, B)
HINTS = [("camLeftI", "LeftHint", "Press Left View"),
         ("camFrontI", "FrontHint", "Press Front View"),
         ("camZoomI", "ZoomHint", "Zoom in on the apparatus"),
         ("camOrbitI", "OrbitHint", "Turn the view round the apparatus"),
         ("playClickI", "PlayHint", "Press Play: alpha particles fly at the gold foil"),
         ("HidePathClickI", "LabelsHint", "Press Show Labels to name the parts"),
         ("ShowPathClickI", "PathHint", "Press Hide Path to hide the beam lines"),
         ("MuteClickI", "MuteHint", "Press the sound button to mute the clicks"),
         ("GoldFoilClickI", "FoilHint", "Click the gold foil to see its atoms"),
         ("MoveRaysClickI", "RaysHint", "Move the slider, then press Back to the apparatus"),
         ("QuizClickI", "QuizHint", "Well done! Press Quiz to count the electrons in the shells"),
         ("RestartClickI", "RestartHint", "Press Restart"),
         ("instructionDoneI", "TourDone", "Well done!")]
tour_screen, hint_of, tour_rects = tour.first_visit(
    g, "Objective: see how alpha particles scattered by gold foil show that an atom is mostly empty space "
       "with a tiny heavy nucleus", "ObjectiveNextClick", HINTS, HINT_AT,
    buttons=(("camZoomI", "ZoomStep", "Zoom in", "CameraZoomInOut"),
             ("camOrbitI", "OrbitStep", "Turn it", "CameraOrbit")))
guide_b, exit_b, banner, objective, hints = (tour_screen[k] for k in ("button", "exit", "banner", "objective", "hints"))
tour_canvas = ui.canvas("TourCanvas", hints + [objective, banner], sorting=3, active=False)

canvas = screens.canvas("Canvas", [title, zoom_title, play_b, left_group, quiz_b, view_group, zoom, zoom_in, zoom_out,
                                   rays_panel, guide_b, exit_b, touch_hint], sorting=1)
SCREEN = {"PlayButton": ((0, 40), (300, 70), B, B), "QuizButton": ((30, 40), (220, 70), BL, BL),
          "CameraButtons/ViewCaption": ((0, 0), (260, 32), B, B),
          "ZoomSlider": ((-40, 130), (240, 26), BR, BR),
          "ZoomOut": ((-160, 170), (120, 56), BR, BR),
          "ZoomIn": ((-30, 170), (120, 56), BR, BR),
          "RaysPanel": ((0, 30), (640, 170), B, B),
          "RaysPanel/RaysCaption": ((0, -8), (600, 32), T, T),
          "RaysPanel/SliderDis": ((0, -62), (560, 30), T, T),
          "RaysPanel/BackToApparatus": ((0, 14), (340, 56), B, B),
          "TourButton": ((-30, -30), (260, 64), TR, TR),
          "ExitTourButton": ((-30, -30), (260, 64), TR, TR),
          "MobileControlMessage": ((0, 280), (640, 60), B, B)}
SCREEN.update(ui.in_line(["ApparatusControls/" + n for n in ("LabelToggle", "PathToggle", "SoundButton",
                                                               "RestartButton")], (0, 0), (0, -70), (260, 60)))
SCREEN.update(ui.in_line(["CameraButtons/%sViewButton" % v for v in view_names], (0, 0), (0, -64), (260, 56)))
ui.lay(canvas, SCREEN)
QUIZ = {"GamePlayPanel": ((40, -60), (900, 860), L, L),
        "GamePlayPanel/QuestionText": ((20, -16), (860, 90), TL, TL),
        "GamePlayPanel/KLMNButton": ((20, -520), (240, 60), TL, TL),
        "GamePlayPanel/ValencyObj": ((20, -596), (860, 80), TL, TL),
        "GamePlayPanel/ValencyObj/ValButton": ((600, 0), (240, 56), TL, TL),
        # The valency answer over the verdict, which says "Correct Valency is shown above."
        "GamePlayPanel/ValAnswer": ((20, -700), (300, 40), TL, TL),
        "GamePlayPanel/ResultText": ((20, -748), (540, 90), TL, TL),
        "GamePlayPanel/ScoreCaption": ((-140, -130), (100, 36), TR, TR),
        "GamePlayPanel/ScoreLabel": ((-20, -130), (100, 36), TR, TR),
        "GamePlayPanel/NextButton": ((-20, -706), (280, 56), TR, TR),
        "GamePlayPanel/ExperimentButton": ((-20, -776), (280, 56), TR, TR),
        "GameOverPanel": ((40, -60), (900, 860), L, L),
        "GameOverPanel/OverTitle": ((0, -20), (860, 40), T, T),
        "GameOverPanel/ResultListBox": ((0, -80), (600, 560), T, T),
        "GameOverPanel/ResultListBox/ResultRow": ((0, 0), (600, 36), T, T),
        "GameOverPanel/ResultListBox/ResultRow/RowName": ((0, 0), (400, 36), L, L),
        "GameOverPanel/ResultListBox/ResultRow/RowScore": ((0, 0), (150, 36), RIGHT, RIGHT),
        "GameOverPanel/PlayAgainButton": ((0, 30), (240, 60), B, B),
        "GameOverPanel/TotalScore": ((0, 110), (500, 44), B, B)}
QUIZ.update(ui.in_line(["GamePlayPanel/%sRow" % s for s in SHELLS], (20, -130), (0, -95), (600, 80), TL))
# Each shell's row and the valency's: its name, slider, value and the slider's ticks.
for row, s in [(s + "Row", s) for s in SHELLS] + [("ValencyObj", "Val")]:
    at = "GamePlayPanel/%s/" % row
    QUIZ.update({at + s + "Name": ((0, 0), (140, 40), TL, TL),
                 at + s + "Slider": ((150, -6), (360, 28), TL, TL),
                 at + "value" + s: ((520, 0), (60, 40), TL, TL)})
    QUIZ.update(ui.in_line([at + "%sTick%d" % (s, v) for v in range(9)], (138, -40), (45, 0), (24, 26), TL))
ui.lay(quiz_canvas, QUIZ)
tour_rects["ObjectivePanel"] = ((0, 0), (860, 220), T, (0.5, -2.9))
ui.lay(tour_canvas, tour_rects)

# --- the components --------------------------------------------------------------------------------
post, post_fields = tour.look()
cam["components"] += [
    own.comp("MouseMovement", target=R(target, "Transform"), yMinLimit=0, yMaxLimit=85,
             cameraZoomInOutSlider=R(zoom, "Slider"), cameraZoomIn=R(zoom_in, "Button"),
             cameraZoomOut=R(zoom_out, "Button"), mobileControlMessage=R(touch_hint), minZoomV=20, maxZoomV=70),
    own.comp("MouseCursor"),
    {"type": "AudioListener"},
    own.comp("GameManagerSOA", chemistryLab=R(room), rutherfordCase=R(apparatus_group), GridofAtoms=R(grid_group),
             quizCase=R(quiz_canvas), UICanvas=R(canvas), TitleObj=R(zoom_title), PlayButton=R(play_b),
             CameraButtons=R(view_group), SliderDis=R(rays_slider, "Slider"), SlideTarget=R(rays_parent),
             UILabelObjects=[R(o) for o in label_objs], UITriggerObjects=[R(left_group), R(quiz_b), R(title)],
             spaceSkyBox={"name": "SpaceSky", "colors": {"_Color": [0.04, 0.05, 0.12, 1]}},
             soundButton=R(sound_b, "Image"))]
camera.zoom_by(cam, NS, zoom, zoom_in, zoom_out)
rays_slider["components"][0]["onValueChanged"] = [gm("SliderValueChange")]

apparatus_group["components"] = [
    {"type": "AudioSource", "playOnAwake": False},
    own.comp("RutherfordUsecase", alphaObject=R(alpha_origin), reflectedRays=R(reflected), alphaParticle=R(particle),
             collisionEffect=R(flash), zoomedRay=R(ray), ZoomedRaysParent=R(rays_parent),
             PlayButton=R(play_b, "Image"), PathToggle=R(path_b), LabelToggle=R(labels_b))]
alpha_origin["components"].append(beam_line)
bind(play_b, ru("InitializeRay"))
bind(labels_b, ru("LabelSetting"), g("ToggleLabelClick"))
bind(path_b, ru("PathSetting"), g("TogglePathClick"))
bind_each([sound_b, restart_b, quiz_b], cam, NS + "GameManagerSOA",
          ["SoundSetting", "RestartScene", "QuizButton"])
bind(back_b, gm("EnableRutherford"), g("MoveRaysClick"))

quiz = own.on(quiz_canvas, "UIQuiz")
ELEMENTS = [("Sodium", [2, 8, 1], 1), ("Magnesium", [2, 8, 2], 2), ("Chlorine", [2, 8, 7], 1), ("Oxygen", [2, 6], 2),
            ("Carbon", [2, 4], 4), ("Potassium", [2, 8, 8, 1], 1)]
quiz_canvas["components"].append(own.comp(
    "UIQuiz", dataQuiz=[{"nameElements": n, "KLMN": "".join(str(c) for c in (s + [0, 0, 0, 0])[:4]), "orbitSize": s,
                         "Valency": v, "selectableAtoms": ""} for n, s, v in ELEMENTS],
    questionText=R(question, "Text"), resultText=R(play_panel["children"][7], "Text"),
    **{"%sSlider" % s: R(r["children"][1], "Slider") for s, r in zip(SHELLS, shell_rows)},
    **{"value%s" % s: R(r["children"][2], "Text") for s, r in zip(SHELLS, shell_rows)},
    ValSlider=R(val_slider, "Slider"), valueVal=R(valency["children"][2], "Text"),
    KLMNButton=R(play_panel["children"][5], "Button"), ValButton=R(valency["children"][3], "Button"),
    ValencyObj=R(valency), ValAnswer=R(play_panel["children"][8], "Text"), ScoreLabel=R(play_panel["children"][10], "Text"),
    atomicStruct=R(atom_t), gamePlayPanel=R(play_panel), gameOverPanel=R(over_panel), scrollScoreObj=R(row_t),
    parentscrollText=R(result_list)))
for s, r in zip(SHELLS, shell_rows):
    r["children"][1]["components"][0]["onValueChanged"] = [quiz("Slider%s" % s)]
val_slider["components"][0]["onValueChanged"] = [quiz("SliderVal")]
bind_each([play_panel["children"][5], valency["children"][3], play_panel["children"][11], over_panel["children"][2]],
          quiz_canvas, NS + "UIQuiz", ["SubmitButtonKLMN", "SubmitButtonVal", "NextButton", "FromContainerReload"])
bind(play_panel["children"][12], gm("RutherfordButton"))

lab["components"] = [own.comp("UIManager"), own.comp("ScreenScript")]
camera.pose_switch(lab, NS + "CameraSwitchC", pose, dict(zip(view_names, view_b)), cam, view_caption, 2,
                   cam_field="camMain")
lab["components"].append(
    own.comp("InstructionDataScriptStructureOfAtom", instructionsParentCanvas=R(tour_canvas), objective=R(objective),
             objectivePanel=R(objective, "RectTransform"), instructionB=R(guide_b, "Button"), exitIMode=R(exit_b),
             instructionImg=R(banner), postProcessing=R(post, "PostProcessVolume"),
             instructionMode=post_fields["instructionModeProfile"], **{f: R(h) for f, h in hint_of.items()}))
# The front view's button also moves the tour on.
bind(view_b[0], own.call(lab, "CameraSwitchC", "FrontCamera"), g("FrontCameraNextClick"))

bind_each([guide_b, exit_b], lab, NS + "InstructionDataScriptStructureOfAtom",
          ["InstructionClick", "ExitInstructionMode"])

# The side hint low on the left, above Quiz: under the title it lay over the zoomed view's top rays,
# which the slider moves up to the screen's top; the rays, the apparatus and its labels all stand
# right of it. Pressing Quiz, its last step, puts it away before the quiz panel opens there.
help_canvas = guidance.one_tab(PLAN, TITLE, STEPS, hint_rect=((30, 130), (460, 150), BL, BL))

scene = {"objects": [cam, camera.sun(pos=(0, 3, -1), rot=(45, -20, 0)), room, apparatus_group, grid_group,
                     model_holder, target, poses, lab, post, canvas, quiz_canvas, tour_canvas, help_canvas,
                     screens.event_system()]}
write_json(out_path(__file__, "StructureOfAtom.json"), scene)
