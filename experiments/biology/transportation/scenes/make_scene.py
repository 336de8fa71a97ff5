#!/usr/bin/env python3
"""Writes TransportationInAnimalsAndPlants.json: transport in animals and plants in one scene, its
activities chosen from a tab bar of topics and their activities. The circulatory system's concept
panel: a person standing in the laboratory with the heart on the chest and the red arteries and blue
veins along the body; a click on the heart puts a large model of the heart on its stand in the
person's place, labelled chamber by chamber, with a play button; play switches to the close camera
and plays the blood flow (the heart beats, a drop of blood goes round from the lungs through the left
side, out to the body and back through the right side), seven texts appearing one after the other in
the hint panel, with pause and play. The zoom slider and its buttons, the labels button, the reset of
the activity shown and the way back to the tabs frame it. Laid out against 1920 x 1080.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 4, "tools"))
from scenes import apparatus, camera as views, guidance, labels, meshes as M  # noqa: E402
from scenes import out_path, ui, write_json  # noqa: E402
from scenes.anatomy import body  # noqa: E402
from scenes.kit import anim  # noqa: E402
from scenes.animators import St  # noqa: E402
from scenes.core import O, R, bind, set_active  # noqa: E402
from scenes.curves import colour, move, scale  # noqa: E402
from scenes.namespace import Namespace  # noqa: E402

NS = "TransportationInAnimalsAndPlants."
ns = Namespace(NS)
prop, group = apparatus.prop, apparatus.group
Btn, Label, Panel = ui.button_at, ui.text_at, ui.panel
TITLE = "Transportation in Animals and Plants"

HEART = [0.72, 0.12, 0.15, 1]
ARTERY = [0.85, 0.1, 0.1, 1]
VEIN = [0.2, 0.3, 0.8, 1]
STAND = [0.35, 0.36, 0.4, 1]
GREEN = [0.12, 0.45, 0.18, 1]

# --- the room and the cameras ------------------------------------------------------------------

room = O("Room", [], [prop("Floor", "plane", (0, 0, 0), (1.4, 1, 1.4), [0.55, 0.58, 0.62, 1]),
                      prop("BackWall", "cube", (0, 2.2, 1.6), (9, 4.4, 0.1), [0.86, 0.88, 0.84, 1])])
use_cam = views.main((0, 1.15, -2.9), (3, 0, 0))
use_cam["name"] = "UseCaseCamera"
# The close camera of the animation, level with the heart model on its stand.
anim_cam = O("AnimationCamera", [{"type": "Camera", "fieldOfView": 40, "clearFlags": "SolidColor",
                                  "backgroundColor": list(views.BACKGROUND)}], pos=(0.25, 1.3, -1.35), rot=(4, 0, 0),
             active=False)

# --- the person with the circulatory system ----------------------------------------------------

HEART_ON_CHEST = (0.035, 1.24, -0.125)


def vessel(name, points, color, radius=0.012):
    return apparatus.tube(name, points, radius, color)


# In front of the skin (the person faces -z): the aorta from the heart down the trunk to the legs,
# the arteries to the arms and the head in red; the vena cava and the veins beside them in blue.
vessels = [vessel("Aorta", [HEART_ON_CHEST, (0.03, 1.34, -0.13), (0.01, 1.3, -0.13), (0.0, 1.0, -0.12),
                            (0.0, 0.9, -0.12)], ARTERY, 0.014),
           vessel("Carotid", [(0.02, 1.33, -0.13), (0.02, 1.5, -0.06), (0.03, 1.62, -0.05)], ARTERY, 0.009),
           vessel("VenaCava", [(0.0, 1.22, -0.13), (-0.035, 1.1, -0.125), (-0.035, 0.9, -0.12)], VEIN, 0.013),
           vessel("Jugular", [(-0.02, 1.33, -0.13), (-0.025, 1.5, -0.06), (-0.03, 1.62, -0.05)], VEIN, 0.009)]
for side, word in ((-1, "Right"), (1, "Left")):
    vessels += [vessel(word + "ArmArtery", [(side * 0.1, 1.38, -0.12), (side * 0.22, 1.42, -0.055),
                                            (side * 0.27, 1.17, -0.03), (side * 0.29, 0.95, -0.03)], ARTERY, 0.008),
                vessel(word + "LegArtery", [(0.0, 0.9, -0.12), (side * 0.085, 0.84, -0.07), (side * 0.1, 0.5, -0.05),
                                            (side * 0.1, 0.12, -0.04)], ARTERY, 0.009),
                vessel(word + "LegVein", [(-0.035, 0.9, -0.12), (side * 0.06, 0.84, -0.075),
                                          (side * 0.075, 0.5, -0.055), (side * 0.08, 0.12, -0.045)], VEIN, 0.009)]
person = body("Person")
chest_heart = prop("ChestHeart", M.asset(M.heart(0.13), "heart"), HEART_ON_CHEST, (1, 1, 1), HEART)
chest_heart["components"] += [{"type": "SphereCollider", "radius": 0.08}]
human_model = group("HumanModel", (0, 0, 0), [person, chest_heart] + vessels)


def pointer(name, words, at, target_at, target, target_pos, right=True, size=0.0075):
    """A 3D label the labels button shows and hides: its words at `at` and a line to `target_at`; it
    keeps its place from its target (whose position is `target_pos`) as the target moves."""
    d = tuple(target_at[i] - at[i] for i in range(3))
    line = apparatus.rod(name + "Line", (0, 0, 0), d, 0.003, ui.INK)
    text = labels.text3d(name + "Text", words, (0.02 if right else -0.02, 0, 0), size, ui.INK, font=48,
                         anchor="MiddleLeft" if right else "MiddleRight")
    offset = [target_pos[i] - at[i] for i in range(3)]
    return O(name, [{"type": "Label", "labelText": words, "target": R(target), "lookTowardsCamera": False,
                     "offset": offset}], [O(name + "Shown", [], [text, line])], pos=at)


human_labels = O("HumanLabels", [], [
    pointer("HeartLabel", "Heart", (0.42, 1.36, -0.2), HEART_ON_CHEST, chest_heart, HEART_ON_CHEST),
    pointer("ArteryLabel", "Artery (red)", (0.55, 1.05, -0.15), (0.28, 1.05, -0.03), chest_heart, HEART_ON_CHEST),
    pointer("VeinLabel", "Vein (blue)", (-0.42, 0.6, -0.15), (-0.075, 0.6, -0.055), chest_heart, HEART_ON_CHEST,
            right=False)])
non_animation = group("NonAnimation", (0, 0, 0), [human_model, human_labels])

# --- the heart model on its stand --------------------------------------------------------------

MODEL_AT = (0, 1.3, 0)  # the heart's centre, on the stand's column
stand = group("HeartStand", (0, 0, 0), [
    prop("StandBase", "cylinder", (0, 0.02, 0), (0.5, 0.02, 0.5), STAND),
    prop("StandColumn", "cylinder", (0, 0.55, 0), (0.07, 0.53, 0.07), STAND),
    prop("StandCradle", "cylinder", (0, 1.09, 0), (0.22, 0.01, 0.22), STAND)])


def heart_model(name, kids=(), comps=(), active=True):
    """The heart drawn about 0.5 m tall with its great vessels: the aorta's arch, the pulmonary
    artery, the vena cava above and below, the pulmonary veins from the lungs' side."""
    c = MODEL_AT
    at = lambda dx, dy, dz=0: (c[0] + dx, c[1] + dy, c[2] + dz)  # noqa: E731
    parts = [prop(name + "Muscle", M.asset(M.heart(0.5), "heart"), c, (1, 1, 1), HEART),
             vessel(name + "AortaArch", [at(0.02, 0.1, -0.02), at(0.03, 0.28), at(-0.07, 0.34), at(-0.14, 0.22),
                                         at(-0.15, 0.0, 0.06)], ARTERY, 0.04),
             vessel(name + "PulmonaryArtery", [at(0.06, 0.08, -0.1), at(0.1, 0.22, -0.08), at(0.22, 0.24, -0.04)],
                    [0.3, 0.35, 0.85, 1], 0.035),
             vessel(name + "SuperiorVenaCava", [at(-0.1, 0.08, 0.02), at(-0.11, 0.3, 0.02)], VEIN, 0.035),
             vessel(name + "InferiorVenaCava", [at(-0.1, -0.02, 0.05), at(-0.11, -0.2, 0.05)], VEIN, 0.035),
             vessel(name + "PulmonaryVein", [at(0.12, 0.04, 0.06), at(0.26, 0.07, 0.06)], [0.9, 0.25, 0.3, 1], 0.03)]
    return group(name, (0, 0, 0), parts + list(kids), comps=comps, active=active)


still_heart = heart_model("StillHeart")
# The blood's path through the model: in from the lungs to the left atrium, down to the left
# ventricle, out by the aorta to the body, back by the vena cava to the right atrium and ventricle,
# and out by the pulmonary artery to the lungs.
c = MODEL_AT
PATH = [(0.0, (0.26, 0.07, -0.09)), (2.0, (0.08, 0.05, -0.2)), (4.0, (0.05, -0.1, -0.2)),
        (6.0, (-0.02, 0.3, -0.08)), (8.0, (-0.16, -0.05, -0.04)), (9.0, (-0.11, -0.22, -0.04)),
        (10.0, (-0.11, 0.28, -0.02)), (12.0, (-0.07, 0.02, -0.2)), (14.0, (-0.03, -0.12, -0.2)),
        (16.0, (0.22, 0.24, -0.1))]
drop = prop("BloodDrop", "sphere", (c[0] + 0.26, c[1] + 0.07, c[2] - 0.09), (0.05, 0.05, 0.05), ARTERY)
beat = [(t / 4, (1, 1, 1) if k % 2 == 0 else (1.06, 1.06, 1.06)) for k, t in enumerate(range(0, 65))]
flow = St("AllStepsInOne", 16.5, events=[(0.2, "Trigger_ShowStep_1"), (2.0, "Trigger_ShowStep_2"),
                                         (4.5, "Trigger_ShowStep_3"), (7.0, "Trigger_ShowStep_4"),
                                         (10.0, "Trigger_ShowStep_5"), (12.5, "Trigger_ShowStep_6"),
                                         (14.5, "Trigger_ShowStep_7"), (16.4, "Trigger_HideText")],
          curves=[scale("AnimatedHeartMuscle", *beat),
                  move("BloodDrop", *[(t, (c[0] + x, c[1] + y, c[2] + z)) for t, (x, y, z) in PATH]),
                  colour("BloodDrop", (0, ARTERY), (7.5, ARTERY), (8.0, VEIN), (15.5, VEIN), (16.0, ARTERY))])
animated_heart = heart_model("AnimatedHeart", [drop], active=False)
player_ref = {}

# --- the heart's labels ------------------------------------------------------------------------

at = lambda dx, dy, dz=-0.12: (c[0] + dx, c[1] + dy, c[2] + dz)  # noqa: E731
HEART_PARTS = [("LeftAtrium", "Left Atrium", (0.55, 0.16), (0.08, 0.05), True),
               ("LeftVentricle", "Left Ventricle", (0.55, -0.12), (0.06, -0.08), True),
               ("PulmonaryArteryName", "Pulmonary Artery", (0.55, 0.36), (0.16, 0.23), True),
               ("AortaName", "Aorta", (-0.5, 0.4), (-0.06, 0.33), False),
               ("RightAtrium", "Right Atrium", (-0.5, 0.1), (-0.06, 0.05), False),
               ("RightVentricle", "Right Ventricle", (-0.5, -0.14), (-0.04, -0.1), False),
               ("VenaCavaName", "Vena Cava", (-0.5, -0.3), (-0.11, -0.18), False)]
heart_labels = O("HeartLabels", [], [pointer(n, w, at(*p), at(*t), still_heart, (0, 0, 0), right=r, size=0.011)
                                     for n, w, p, t, r in HEART_PARTS], active=False)

# --- the screen ---------------------------------------------------------------------------------

tab_buttons, tab_rows, tab_subs = ui.tab_rows(
    [("CirculatoryTab", "Circulatory System", "CirculatoryRow", [("ConceptCirculatoryTab", "Concept and System")])],
    Btn, width=300)
tab_bar = ui.group("TabBar", tab_buttons + tab_rows)
choose = ui.notice("ChooseTopic", "Choose a topic, then one of its activities.", ((0, 60), (900, 70), ui.B, ui.B),
                   size=26)
tabs_back = Btn("TabsBackButton", "Back to topics", ((300, -20), (280, 56), ui.TL, ui.TL), color=ui.NAVY,
                active=False)
reset = Btn("ResetButton", "Reset", ((-30, 30), (200, 64), ui.BR, ui.BR), color=ui.RESET_RED, size=26)
labels_btn = Btn("LabelsButton", "Hide Labels", ((-250, 30), (220, 64), ui.BR, ui.BR), size=26)
zoom_in = Btn("ZoomInButton", "+", ((-30, -110), (64, 64), ui.TR, ui.TR), size=34)
zoom_out = Btn("ZoomOutButton", "-", ((-30, -330), (64, 64), ui.TR, ui.TR), size=34)
zoom_slider = ui.slider("ZoomSlider", 25, 70, 60)
ui.rect(zoom_slider, (-62, -250), (230, 36), ui.TR, ui.TR)
zoom_slider["transform"] = {"rotation": [0, 0, 90]}
zoom_panel = ui.group("ZoomPanel", [zoom_in, zoom_slider, zoom_out])

circ_ui = ui.notice("CirculatoryTopicUI", "The circulatory system: choose Concept and System.",
                    ((0, 60), (900, 70), ui.B, ui.B), size=26, active=False)
click_heart = ui.notice("ClickOnHeart", "Click the heart on the person's chest.", ((0, 120), (760, 70), ui.B, ui.B),
                        size=26, color=ui.YELLOW)
play_anim = Btn("PlayAnimationButton", "Play the blood flow", ((0, 120), (380, 70), ui.B, ui.B), color=GREEN,
                size=28, active=False)
hint_words = Label("HintText", "", ((0, 0), (-40, -20), (0, 0), ui.C, (1, 1)), size=26, align="MiddleLeft")
hint_panel = Panel("HintPanel", [hint_words], color=ui.YELLOW, where=((40, 0), (620, 330), ui.L, ui.L))
hint_panel["transform"] = {"scale": [0, 0, 1]}
hint_panel["components"].append(anim("HintPanelAnimator", [
    St("HintText_Appear", 0.3, curves=[scale("", (0, (0, 0, 1)), (0.3, (1, 1, 1)))]),
    St("HintText_Disppear", 0.3, curves=[scale("", (0, (1, 1, 1)), (0.3, (0, 0, 1)))])],
    idle=False))
pause = Btn("PauseButton", "Pause", ((-100, 30), (180, 64), ui.B, ui.B), size=26, active=False)
play = Btn("PlayButton", "Play", ((-100, 30), (180, 64), ui.B, ui.B), size=26, color=GREEN, active=False)
prev_clip = Btn("PreviousButton", "Previous", ((-330, 30), (180, 64), ui.B, ui.B), size=26, active=False)
next_clip = Btn("NextButton", "Next", ((130, 30), (180, 64), ui.B, ui.B), size=26, active=False)
player = ui.group("AnimPlayer", [hint_panel, pause, play, prev_clip, next_clip], active=False)
concept_ui = ui.group("ConceptCirculatoryUI", [click_heart, play_anim, player], active=False)
canvas = ui.canvas("UICanvas", [choose, tab_bar, tabs_back, circ_ui, concept_ui, zoom_panel, labels_btn, reset])
player["components"] = [ns.comp("AnimPlayPauseTextRelated", uiCanvas=R(canvas), playButton=R(play, "Button"),
                                pauseButton=R(pause, "Button"), previousButton=R(prev_clip, "Button"),
                                nextButton=R(next_clip, "Button"), textPanel=R(hint_panel, "Animator"),
                                hintText=R(hint_words, "Text"))]

# --- the activity's components ------------------------------------------------------------------

animated_heart["components"] += [anim("HeartAnimator", [flow], idle=False),
                                 ns.comp("ShowHeartAnimationsTexts",
                                         animPlayPauseTextRel=R(player, NS + "AnimPlayPauseTextRelated"))]
heart_branch = group("HeartBranch", (0, 0, 0), [still_heart, animated_heart], active=False, comps=[
    ns.comp("CirculatorySystemAnimations", nonAnimChild=R(still_heart), animatorCompChild=R(animated_heart, "Animator"),
            circulatoryAnimationClips=["AllStepsInOne"], playAnim_Button=R(play_anim, "Button"),
            animPlayPauseRelated=R(player, NS + "AnimPlayPauseTextRelated"))])
heart_branch["components"].append(ns.comp("ObjectRotator"))
heart_branch["components"].append({"type": "BoxCollider", "size": [0.6, 0.7, 0.5], "center": [0, 1.35, 0]})
concept_world = group("ConceptCirculatoryWorld", (0, 0, 0), [non_animation, heart_branch, heart_labels, stand],
                      active=False)
concept_world["components"] = [ns.comp("CirculatorySystem", nonAnimation=R(non_animation),
                                       animationRelated=R(heart_branch), humanModel=R(human_model),
                                       humanLabels=R(human_labels), theHeart=R(heart_branch),
                                       theHeartLabels=R(heart_labels),
                                       animPlayPasueRel=R(player, NS + "AnimPlayPauseTextRelated")),
                               ns.comp("ObjectRotator"),
                               {"type": "BoxCollider", "size": [0.7, 1.8, 0.3], "center": [0, 0.9, 0]}]
chest_heart["components"].append(ns.comp("ActivateHeart", humanModel=R(human_model), humanModelLabels=R(human_labels),
                                         heartModel=R(heart_branch), heartModelLabels=R(heart_labels),
                                         playAnimationButton=R(play_anim), clickOnHeart=R(click_heart)))
circ_main = O("CirculatorySystemMain")
concept_main = O("ConceptCirculatoryMain")
lab = O("Lab", [], [room])

frame = O("TransportFrame")
tabs = ns.comp("TabsObjectsController", circulatorySystem_Main=R(circ_main), circulatorySystem_UI=R(circ_ui),
               conceptAndSystem_Circulatory_Main=R(concept_main), conceptAndSystem_Circulatory_UI=R(concept_ui),
               conceptAndSystem_Circulatory_World=R(concept_world))
labels_manager = {"type": "LabelsManager", "showHideText": R(labels_btn["children"][0], "Text")}
frame["components"] = [tabs, labels_manager,
                       ns.comp("UI_Manager", tabsManager=R(tab_bar), tabsBackButton=R(tabs_back, "Button"),
                               toggleLabelsButton=R(labels_btn),
                               backPressDeactivateObjects=[R(o) for o in tab_rows + [circ_ui, concept_ui, concept_world]]),
                       ns.comp("GameController", useCaseCamera=R(use_cam, "Camera"),
                               animationCamera=R(anim_cam, "Camera"), labObject=R(lab), cam_LTFR_parent=R(zoom_panel)),
                       ns.comp("CameraZoomInOutSliderContainer", slider=R(zoom_slider, "Slider"),
                               zoomInButton=R(zoom_in, "Button"), zoomOutButton=R(zoom_out, "Button"),
                               mainCam=R(use_cam, "Camera"), animationCam=R(anim_cam, "Camera"))]
reset["components"].append(ns.comp("ResetCurrentExperiment", circulatorySystem=R(concept_world,
                                                                                  NS + "CirculatorySystem")))
labels_btn["components"].append(ns.comp("HideContextualsByLabelsToggle"))
bind(labels_btn, {"target": R(frame, "LabelsManager"), "method": "OnClick_ToggleShowHideLabels"})

tab_call = ns.on(frame, "TabsObjectsController")
# The model's prompts are screen elements the activity's reset leaves alone: the scene puts them
# back, with the still heart, wherever the activity starts again.
restart = [set_active(click_heart, True), set_active(play_anim, False), set_active(still_heart, True),
           set_active(animated_heart, False)]
bind(tab_buttons[0], tab_call("Button_CirculatorySystem"), set_active(tab_rows[0], True), set_active(choose, False))
bind(tab_subs[0][0], tab_call("Button_ConceptAndSystem_Circulatory"),
     ns.call(frame, "UI_Manager", "TabButton_HideTabsAndShowBackButton"), *restart)
bind(reset, *restart)
bind(tabs_back, *restart, set_active(choose, True))
player_call = ns.on(heart_branch, "CirculatorySystemAnimations")
bind(prev_clip, player_call("Button_OnPreviousClicked"))
bind(next_clip, player_call("Button_OnNextClicked"))

PLAN = ("Transport in animals: open Circulatory System, then Concept and System. Click the heart on the person, "
        "then play the blood flow through the heart.")
STEPS = [("CirculatoryConcept", "Open Concept and System under Circulatory System, then click the heart on the "
                                "person's chest to see it on its own."),
         ("HeartChosen", "Click the heart on the person's chest."),
         ("CirculatoryLabels", "Press Play the blood flow to watch the blood go round. Hide Labels hides the names.")]
help_canvas = guidance.windows(PLAN, tabs=[guidance.tab("Circulatory System", [guidance.step(n, h) for n, h in STEPS])])

scene = {"objects": [use_cam, anim_cam, views.sun(), lab, circ_main, concept_main, concept_world, frame, canvas,
                     help_canvas, O("EventSystem", [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}])]}
write_json(out_path(__file__, "TransportationInAnimalsAndPlants.json"), scene)
