#!/usr/bin/env python3
"""Writes ChemicalKinetics.json: the chemical kinetics lab. Two experiment tabs, each a holder that
builds a fresh copy of its bench when it is opened: the sodium thiosulphate bench against
concentration ("1.1": the thiosulphate experiment "1.1.1" and the acid one "1.1.2", chosen on its
panel) and against temperature ("1.2": "1.2.1"). The bench: five conical flasks A to E, each
standing on a paper marked with a cross, a burette of acid over each, the stopwatch and the
blackboard. The frame: pause, sound and reset, the view buttons and zoom slider, the tab bar with
its hide button, the instruction cards of the guided tour and the camera tutorial.

Run it from any folder after changing the layout; the scene file is committed next to it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 4, "tools"))
from scenes import apparatus, out_path, ui, write_json  # noqa: E402
from scenes.core import O, R, bind, call  # noqa: E402

NS = "CK."
PANEL = ui.PANEL
LETTERS = "ABCDE"
FLASK_X = (-1.2, -0.6, 0.0, 0.6, 1.2)
CLEAR = [0.85, 0.93, 1.0, 0.35]  # the thiosulphate solution as poured
CLOUDY = [0.96, 0.92, 0.62, 1.0]  # with the sulphur precipitate: the cross can no longer be seen
INK_CROSS = [0.05, 0.05, 0.05, 1]
ACID = [0.9, 0.95, 0.75, 0.6]


def Text(name, caption="", size=24, color=ui.INK, **kw):
    return ui.text(name, caption, size=size, color=color, **kw)


def Btn(name, caption, size=22, **kw):
    return ui.button(name, caption, size=size, **kw)


def placed(o, pos, size, anchor=ui.C, pivot=None):
    return ui.rect(o, pos, size, anchor, pivot or anchor)


# ---- screen: the frame's controls --------------------------------------------------------------

tab_conc = placed(Btn("1.1", "Concentration"), (-140, 0), (270, 56))
tab_temp = placed(Btn("1.2", "Temperature"), (140, 0), (270, 56))
tab_row = placed(O("TabRow", [], [tab_conc, tab_temp], ui=True), (0, 0), (560, 60))
# The tab bar slides away while the flag "tab-toggle" is set (the tabs hidden) and back when it is cleared.
tab_bar = placed(O("TabBar", [{"type": "Animator", "runtimeAnimatorController": {
    "name": "TabBar", "parameters": [{"name": "tab-toggle", "type": "Bool"}], "layers": [{
        "name": "Base Layer", "defaultState": "Shown", "states": [
            {"name": "Shown", "length": 0.3, "curves": [{"path": "TabRow", "property": "active", "keys": [[0, True]]}]},
            {"name": "Hidden", "length": 0.3,
             "curves": [{"path": "TabRow", "property": "active", "keys": [[0.3, False]]}]}],
        "transitions": [{"from": "Shown", "to": "Hidden", "conditions": [{"mode": "If", "parameter": "tab-toggle"}]},
                        {"from": "Hidden", "to": "Shown",
                         "conditions": [{"mode": "IfNot", "parameter": "tab-toggle"}]}]}]}}],
                     [tab_row], ui=True), (0, -20), (560, 60), ui.T)
tabs_toggle = placed(Btn("TabsToggle", "Tabs"), (330, -20), (90, 60), ui.T)

pause = placed(Btn("PauseButton", "Pause"), (-20, -20), (150, 56), ui.TR)
sound = placed(Btn("SoundButton", "Sound"), (-180, -20), (150, 56), ui.TR)
reset = placed(ui.paint(Btn("ResetButton", "Reset"), ui.RESET_RED), (-340, -20), (150, 56), ui.TR)
tour_button = placed(Btn("TourButton", "Guided tour"), (-20, -90), (200, 50), ui.TR)
tutorial_button = placed(Btn("CameraTutorialButton", "Camera lesson"), (-230, -90), (220, 50), ui.TR)

VIEWS = ("Front", "Right", "Top", "Left")
view_buttons = {v: placed(Btn(v + "ViewButton", v), (-20 - k * 120, 20), (110, 50), ui.BR)
                for k, v in enumerate(VIEWS)}
zoom_slider = placed(ui.slider("ZoomSlider", 20, 120, 50), (-74, 96), (360, 24), ui.BR)
zoom_in = placed(Btn("ZoomInButton", "+"), (-20, 86), (44, 44), ui.BR)
zoom_out = placed(Btn("ZoomOutButton", "-"), (-444, 86), (44, 44), ui.BR)

# The one-time controls hint: the first camera control that runs shows it; OK puts it away.
hint_ok = placed(Btn("ControlsHintOK", "OK"), (-10, 10), (90, 40), ui.BR)
controls_hint = placed(O("ControlsHint", [{"type": "Image", "color": ui.YELLOW}, {"type": NS + "ToogleGameob"}], [
    ui.rect(Text("ControlsHintText", "Drag on the bench to turn it, use the wheel to zoom.", size=20),
            (10, -8), (-20, 60), ui.TL, ui.TL, (1, 1)), hint_ok], active=False, ui=True), (20, 40), (360, 120), ui.L)
controls_hint["components"][1].update(OB=[R(controls_hint)], clicked=True)
bind(hint_ok, call(controls_hint, NS + "ToogleGameob", "ButtonClicked"))

# The guided tour's instruction card (the manager shows one card at a time here).
card_text = ui.rect(Text("CardText", "", size=24, align="MiddleLeft"), (16, 0), (-170, -16), (0, 0), (0, 0.5), (1, 1))
card_next = placed(Btn("CardNext", "Next"), (-12, 0), (130, 50), ui.RIGHT, ui.RIGHT)
card_hand = placed(O("CardHand", [{"type": "Image", "color": ui.ORANGE}], ui=True), (0, 12), (24, 24), ui.T, ui.B)
card = placed(O("InstructionCard", [{"type": "Image", "color": ui.YELLOW}], [card_text, card_next, card_hand],
                active=False, ui=True), (0, 160), (900, 96), ui.B)
card["components"].append({"type": "InstructionDisplayer", "instruction_Text": R(card_text, "Text"),
                           "nextButton": R(card_next, "Button"), "handImage": R(card_hand)})
exit_tour = placed(Btn("ExitTourButton", "Exit tour", active=False), (-20, -90), (200, 50), ui.TR)

# The camera tutorial: objective, then one hint per camera step.
tutorial_next = placed(Btn("ObjectiveNext", "Next"), (0, 14), (140, 50), ui.B)
tutorial_objective = placed(O("TutorialObjective", [{"type": "Image", "color": PANEL}], [
    ui.rect(Text("TutorialObjectiveText", "Objective: learn to move the camera round the bench.", size=24),
            (0, -14), (-40, 100), ui.TL, ui.T, ui.TR), tutorial_next], ui=True), (0, -120), (620, 190), ui.T)


def Hint(name, caption, button=None):
    kids = [ui.rect(Text(name + "Text", caption, size=22), (0, -8), (-20, 50), ui.TL, ui.T, ui.TR)]
    if button:
        kids.append(placed(button, (0, 8), (160, 44), ui.B))
    return placed(O(name, [{"type": "Image", "color": ui.YELLOW}], kids, active=False, ui=True),
                  (20, 150), (420, 120 if button else 70), ui.L)


zoom_done = Btn("ZoomDone", "Done")
orbit_done = Btn("OrbitDone", "Done")
left_hint = Hint("leftClickI", "Press the Left view button.")
front_hint = Hint("frontClickI", "Now press the Front view button.")
zoom_hint = Hint("camZoomClickI", "Turn the mouse wheel to zoom, then press Done.", zoom_done)
orbit_hint = Hint("camOrbitClickI", "Drag on the bench to turn round it, then press Done.", orbit_done)
cube_hint = Hint("cubeClickI", "Well done. Open an experiment tab to begin.")
# Shown for the lesson: its banner (right of the app's back button) and its objective.
instruction_image = ui.fill(O("InstructionImage", [], [
    placed(Text("InstructionModeBanner", "Camera lesson", size=22), (280, -20), (260, 40), ui.TL),
    tutorial_objective], active=False, ui=True))
# The lab's objective, slid away when the lesson begins.
lab_objective = placed(O("LabObjective", [{"type": "Image", "color": PANEL}], [
    ui.fill(Text("LabObjectiveText", "Objective: find how the concentration of the solutions and their temperature "
                 "change the rate of the reaction of sodium thiosulphate with acid.", size=22), 12)], ui=True),
    (20, 20), (620, 110), ui.BL)
exit_tutorial = placed(Btn("ExitInstructionMode", "Exit lesson", active=False), (-230, -90), (220, 50), ui.TR)

# Each experiment's panel copy is made under its panel holder.
panel_conc_holder = ui.fill(O("Panel1.1", active=False, ui=True))
panel_temp_holder = ui.fill(O("Panel1.2", active=False, ui=True))

frame_ui = [tab_bar, tabs_toggle, pause, sound, reset, tour_button, tutorial_button, exit_tour, exit_tutorial,
            zoom_slider, zoom_in, zoom_out, lab_objective, panel_conc_holder, panel_temp_holder, controls_hint, card,
            left_hint, front_hint, zoom_hint, orbit_hint, cube_hint, instruction_image] + \
    [view_buttons[v] for v in VIEWS]
canvas = ui.canvas("UICanvas", frame_ui, sorting=1)

# ---- the panels the holders copy (templates, inactive) -----------------------------------------


def SubTabs(left_caption, right_caption):
    left = placed(Btn("Left", left_caption), (-125, 0), (240, 50))
    right = placed(Btn("Right", right_caption), (125, 0), (240, 50))
    return left, right, placed(O("SubTabs", [], [left, right], ui=True), (20, -120), (500, 50), ui.TL)


def Actions(name):
    """The step buttons of one sub-experiment (pour and shake)."""
    pour = placed(Btn("Pour", "Pour 5 ml acid"), (0, 30), (220, 50))
    shake = placed(Btn("Shake", "Shake flasks"), (0, -30), (220, 50))
    for b in (pour, shake):
        b["components"][1]["interactable"] = False
    return placed(O(name, [], [pour, shake], active=name != "HclActions", ui=True), (20, -260), (240, 120), ui.TL)


conc_left, conc_right, conc_tabs = SubTabs("Thiosulphate", "Acid")
conc_panel = ui.fill(O("ConcPanel", [], [conc_tabs, O("Common", ui=True), Actions("NaActions"),
                                         Actions("HclActions")], active=False, ui=True))
temp_panel = ui.fill(O("TempPanel", [], [Actions("TempActions")], active=False, ui=True))

# ---- the bench ---------------------------------------------------------------------------------


def ConicalFlask(letter, x):
    """A conical flask on a paper marked with a cross; the cross goes out of sight as the solution in
    the flask clouds over."""
    liquid = apparatus.prop("Liquid" + letter, "cylinder", (0, 0.075, 0), (0.27, 0.065, 0.27), CLEAR)
    liquid["components"][0]["material"]["floats"] = {"_FillAmount": 0.4}
    cross = [apparatus.prop("Cross%s%d" % (letter, k), "cube", (0, 0.009, 0), (0.3, 0.004, 0.035), INK_CROSS,
                            (0, 45 + 90 * k, 0)) for k in range(2)]
    kids = [apparatus.prop("Paper" + letter, "cube", (0, 0.004, 0), (0.46, 0.006, 0.46), [0.98, 0.98, 0.96, 1])] + \
        cross + [
            apparatus.prop("Body" + letter, "cylinder", (0, 0.085, 0), (0.32, 0.075, 0.32), apparatus.GLASS),
            apparatus.prop("Shoulder" + letter, "cylinder", (0, 0.19, 0), (0.2, 0.035, 0.2), apparatus.GLASS),
            apparatus.prop("Neck" + letter, "cylinder", (0, 0.28, 0), (0.07, 0.06, 0.07), apparatus.GLASS),
            liquid,
            apparatus.prop("LabelCard" + letter, "cube", (0, 0.05, -0.27), (0.14, 0.1, 0.01), [1, 1, 1, 1]),
            O("Label" + letter, [{"type": "TextMesh", "text": letter, "fontSize": 40, "characterSize": 0.04,
                                  "anchor": "MiddleCenter", "color": [0, 0, 0, 1]}], pos=(0, 0.05, -0.28))]
    return apparatus.group("Flask" + letter, (x, 0, 0), kids)


def Burette(letter, x):
    acid = apparatus.prop("BuretteLiquid" + letter, "cylinder", (0, 0.42, 0), (0.035, 0.32, 0.035), ACID)
    acid["components"][0]["material"]["floats"] = {"_FillAmount": 0.4}
    return apparatus.group("Burette" + letter, (x, 0.5, 0), [
        apparatus.prop("Tube" + letter, "cylinder", (0, 0.45, 0), (0.05, 0.4, 0.05), apparatus.GLASS),
        apparatus.prop("Tap" + letter, "cube", (0, 0.06, 0), (0.07, 0.03, 0.03), apparatus.DARK),
        apparatus.prop("Tip" + letter, "cylinder", (0, 0.0, 0), (0.015, 0.05, 0.015), apparatus.GLASS),
        acid])


def Stopwatch(name, pos):
    face = O(name + "Face", [{"type": "TextMesh", "text": "00:00", "fontSize": 60, "characterSize": 0.035,
                              "anchor": "MiddleCenter", "color": [0.75, 1, 0.8, 1]}], pos=(0, 0.16, -0.07))
    return apparatus.group(name, pos, [
        apparatus.prop(name + "Case", "cube", (0, 0.16, 0), (0.62, 0.3, 0.12), [0, 0, 0, 1]),
        apparatus.prop(name + "Button", "cylinder", (0, 0.34, 0), (0.06, 0.03, 0.06), apparatus.METAL), face])


def Bench(name, extra=()):
    kids = [ConicalFlask(c, x) for c, x in zip(LETTERS, FLASK_X)]
    kids += [Burette(c, x) for c, x in zip(LETTERS, FLASK_X)]
    kids += [apparatus.prop(name + "StandRod" + side, "cylinder", (x, 0.9, 0.25), (0.04, 0.9, 0.04), apparatus.METAL)
             for side, x in (("L", -1.55), ("R", 1.55))]
    kids += [apparatus.prop(name + "StandBar", "cube", (0, 1.72, 0.25), (3.1, 0.04, 0.04), apparatus.METAL),
             Stopwatch("Clock", (1.95, 0, -0.2))]
    return O(name, [], kids + list(extra))


thiosulphate_beaker = apparatus.beaker("ThiosulphateBeaker", (-2.0, 0, -0.2), height=0.32, radius=0.13,
                                       liquid=0.6, liquid_color=CLEAR)
water_beaker = apparatus.beaker("WaterBeaker", (-2.0, 0, 0.3), height=0.32, radius=0.13, liquid=0.6)
conc_bench = O("Thiosulphate", [], [O("1.1.1", [], [Bench("BenchNa", [thiosulphate_beaker, water_beaker])]),
                                    O("1.1.2", [], [Bench("BenchHcl")], active=False)], active=False)
water_bath = apparatus.trough("WaterBath", (-2.0, 0, 0), size=(0.7, 0.3, 0.5), water=0.7)
thermometer = apparatus.prop("Thermometer", "cylinder", (-2.0, 0.45, 0), (0.02, 0.3, 0.02), [0.9, 0.3, 0.25, 1])
temp_bench = O("1.2.1", [], [Bench("BenchTemp", [water_bath, thermometer])], active=False)
templates = O("Templates", [], [conc_bench, temp_bench, conc_panel, temp_panel], active=False)

# ---- world: camera, poses, surroundings, holders -----------------------------------------------

target = O("OrbitTarget", pos=(0, 0.5, 0))
POSES = {"Front": ((0, 1.45, -3.0), (17, 0, 0)), "Left": ((-3.3, 1.6, -1.6), (18, 62, 0)),
         "Right": ((3.3, 1.6, -1.6), (18, -62, 0)), "Top": ((0, 4.3, -0.9), (76, 0, 0))}
poses = {v: O("Cam" + v + "Pos", pos=p, rot=r) for v, (p, r) in POSES.items()}
pose_group = O("CameraPoses", [], list(poses.values()))

lab_room = [apparatus.prop("BackWall", "cube", (0, 2.2, 2.6), (9, 4.6, 0.1), [0.86, 0.88, 0.84, 1]),
            apparatus.prop("Shelf", "cube", (-2.6, 1.9, 2.45), (2.2, 0.06, 0.3), apparatus.WOOD),
            apparatus.prop("SideBench", "cube", (3.6, -0.5, 1.4), (1.6, 1.0, 1.2), [0.5, 0.52, 0.55, 1])]
lab = O("ChemistryLab", [], lab_room)
sky = O("Sky", [], [apparatus.prop("SkyDome", "sphere", (0, 0, 0), (40, 40, 40), [0.55, 0.75, 0.95, 1])],
        active=False)
floor = apparatus.prop("Floor", "plane", (0, -1.0, 0.5), (3, 1, 3), [0.55, 0.58, 0.62, 1])
board_text = O("BackBoardText", [{"type": "TextMesh", "text": "", "fontSize": 40, "characterSize": 0.035,
                                  "anchor": "UpperLeft", "color": [1, 1, 1, 1]}], pos=(-1.5, 0.55, -0.06))
world_canvas = apparatus.group("WorldCanvas", (0, 1.55, 2.5), [
    apparatus.prop("Blackboard", "cube", (0, 0.3, 0), (3.4, 1.3, 0.06), [0.12, 0.25, 0.18, 1]), board_text])

environment = O("Environment", [{"type": NS + "EnvironmentChangeController", "PhysicLab": [R(lab)],
                                 "ChemistryLab": [], "Sky": [R(sky)], "cd": [R(floor)]}], [lab, sky, floor])
position_change = O("CameraPositions", [{"type": NS + "CameraPositionChangeController",
                                         "Top": R(poses["Top"], "Transform"), "Left": R(poses["Left"], "Transform"),
                                         "Right": R(poses["Right"], "Transform"),
                                         "Front": R(poses["Front"], "Transform"), "Target": R(target, "Transform")}])


def Holder(name, template, ui_template, ui_holder, active):
    p = {k: list(POSES[k][0]) for k in ("Top", "Left", "Right", "Front")}
    return O(name, [{"type": NS + "ExperimentObject", "ExperimentTemplate": R(template),
                     "ExperimentUITemplate": R(ui_template), "ExperimentUIDuplicate": R(ui_holder),
                     "environmentChange": R(environment, NS + "EnvironmentChangeController"),
                     "cameraPositionChangeController": R(position_change, NS + "CameraPositionChangeController"),
                     "Top": p["Top"], "Left": p["Left"], "Right": p["Right"], "Front": p["Front"],
                     "Target": [0, 0.5, 0], "isphyciallab": True}], active=active)


holder_conc = Holder("1.1", conc_bench, conc_panel, panel_conc_holder, True)
holder_temp = Holder("1.2", temp_bench, temp_panel, panel_temp_holder, False)
tab_methods = {"type": NS + "TabMethods", "TabObjects": [R(tab_conc), R(tab_temp)], "SubTabObjects": [],
               "ExperimentObject": [R(holder_conc), R(holder_temp)], "ExperimentUI": []}
experiments = O("Experiments", [tab_methods], [holder_conc, holder_temp])
for tab in (tab_conc, tab_temp):
    bind(tab, call(experiments, NS + "TabMethods", "SetTabon", R(tab)),
         call(experiments, NS + "TabMethods", "SetExperimentobjectOn", R(tab)))

camera = O("Main Camera", [
    {"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": [0.86, 0.89, 0.93, 1], "fieldOfView": 50},
    {"type": "OutlineEffect", "lineColor0": [1, 0.85, 0.1, 1], "lineThickness": 2}], tag="MainCamera",
    pos=POSES["Front"][0], rot=POSES["Front"][1])
default_buttons = [R(view_buttons[v], "Button") for v in VIEWS] + [R(zoom_in, "Button"), R(zoom_out, "Button")]
camera["components"] += [
    {"type": NS + "CameraController", "target": R(target, "Transform"), "mainCam": R(camera),
     "camFrontPos": R(poses["Front"]), "camLeftPos": R(poses["Left"]), "camRightPos": R(poses["Right"]),
     "camTopPos": R(poses["Top"]), "cameraZoomInOutSlider": R(zoom_slider, "Slider"),
     "cameraZoomInButton": R(zoom_in, "Button"), "cameraZoomOutButton": R(zoom_out, "Button"),
     "mobileControlMessage": R(controls_hint), "AlldefaultButton": default_buttons},
    {"type": NS + "MouseMovement", "enabled": False, "target": R(target, "Transform"),
     "cameraZoomInOutSlider": R(zoom_slider, "Slider"), "mobileControlMessage": R(controls_hint)},
    {"type": NS + "MouseCursor"}]
light = O("Directional Light", [{"type": "Light", "lightType": "Directional", "intensity": 1.0,
                                 "color": [1, 0.97, 0.92, 1]}], pos=(0, 5, 0), rot=(50, -30, 0))
table = apparatus.prop("Table", "cube", (0, -0.1, 0.1), (5.2, 0.2, 1.6), [0.62, 0.46, 0.3, 1])

# ---- the frame's components and bindings -------------------------------------------------------

CC = NS + "CameraController"
for v in VIEWS:
    bind(view_buttons[v], call(camera, CC, v + "View"), call(canvas, NS + "CameraSwitch", v + "View"))
zoom_slider["components"][0]["onValueChanged"] = [call(camera, CC, "ValueSliderCheck")]
zoom_slider["components"].append({"type": NS + "HideTabsBySlider", "toggleShowHideTabs_Btn": R(tabs_toggle, "Button")})
bind(zoom_in, call(camera, NS + "MouseMovement", "CameraZoomIn"))
bind(zoom_out, call(camera, NS + "MouseMovement", "CameraZoomOut"))

tabs_manager = {"type": "TabsManager", "tabsData": {"tabAnimator": R(tab_bar, "Animator")}}
ui_manager = {"type": NS + "UIManager", "resetButton": R(reset, "Button"), "pauseButton": R(pause, "Button"),
              "ExperimentObjects": [R(holder_conc), R(holder_temp)], "ChildTabs": [],
              "TabButtons": [R(tab_conc, "Button"), R(tab_temp, "Button")], "S_Sound": R(sound, "Image")}
camera_switch = {"type": NS + "CameraSwitch", "mainCam": R(camera), "camFrontPos": R(poses["Front"]),
                 "camLeftPos": R(poses["Left"]), "camRightPos": R(poses["Right"]), "camTopPos": R(poses["Top"]),
                 "frontButton": R(view_buttons["Front"], "Button"), "leftButton": R(view_buttons["Left"], "Button"),
                 "rightButton": R(view_buttons["Right"], "Button"), "topButton": R(view_buttons["Top"], "Button")}
tutorial = {"type": NS + "InstructionDataScript", "instructionButton": R(tutorial_button),
            "instructionImage": R(instruction_image), "exitInstructionMode": R(exit_tutorial),
            "objectivePanel": R(tutorial_objective), "objectivePanleTransform": R(lab_objective, "RectTransform"),
            "leftClickI": R(left_hint), "frontClickI": R(front_hint), "camZoomClickI": R(zoom_hint),
            "camOrbitClickI": R(orbit_hint), "cubeClickI": R(cube_hint)}
canvas["components"] += [tabs_manager, ui_manager, camera_switch, tutorial]
UI = NS + "UIManager"
bind(pause, call(canvas, UI, "Pause"))
bind(sound, call(canvas, UI, "SoundOnOff"))
bind(reset, call(canvas, UI, "resetexperiment"))
TUT = NS + "InstructionDataScript"
bind(tutorial_button, call(canvas, TUT, "InstructionClick"))
bind(tutorial_next, call(canvas, TUT, "ObejctiveNextClick"))
bind(zoom_done, call(canvas, TUT, "CameraZoomInOut"))
bind(orbit_done, call(canvas, TUT, "CameraOrbitClick"))
bind(exit_tutorial, call(canvas, TUT, "ExitInstructionMode"))

# ---- the guided tour: the instruction cards and what each card switches ------------------------

zoom_card = O("ZoomCard", [{"type": NS + "EnableScroll"}], active=False)
orbit_card = O("OrbitCard", [{"type": NS + "EnableOrbit"}], active=False)
# Card 6 hides the tab bar, card 7 frees the first tab (each card's own object runs the hook).
top_bar_cards = [O("TopBarCard%d" % k, [{"type": NS + "EnableTopBar", "idel": R(tab_conc, "Button"),
                                         "degree": R(tab_temp, "Button")}], active=False) for k in (6, 7)]
CARDS = [  # (text, the card's own control, the card's object)
    ("The guided tour shows you round the kinetics lab. Press Next.", None, None),
    ("Press the Left view button to look from the left.", view_buttons["Left"], None),
    ("Press the Front view button to look from the front again.", view_buttons["Front"], None),
    ("Turn the mouse wheel to zoom in on the flasks.", None, zoom_card),
    ("Drag on the bench to turn the camera round it.", None, orbit_card),
    ("Press Concentration to set up the thiosulphate bench.", tab_conc, None),
    ("The tab bar hides while you work; the Tabs button brings it back.", None, top_bar_cards[0]),
    ("The thiosulphate bench is ready. Press Next to finish the tour.", None, top_bar_cards[1]),
]
# Where a card shows: a strip above the bottom edge, its hand over its top edge.
CARD_PLACE = {"displayerAnchorMin": [0.5, 0], "displayerAnchorMax": [0.5, 0], "displayerMinOffset": [-450, 112],
              "displayerMaxOffset": [450, 208], "handAnchorMin": [0.5, 1], "handAnchorMax": [0.5, 1],
              "handMinOffset": [-12, 0], "handMaxOffset": [12, 24]}
manager_obj = O("InstructionsManager", [], [zoom_card, orbit_card] + top_bar_cards)
manager_obj["components"] = [
    {"type": "InstructionsManager", "uIInstructionDisplayer": R(card, "InstructionDisplayer"),
     "allInstructions": [dict({"instruction": t, "instructionType": "UI", "waitDuration": 0, "uiData": CARD_PLACE},
                              **({"goToNextInstruction_Button": R(b, "Button")} if b else {}))
                         for t, b, _ in CARDS]},
    {"type": NS + "RevertInstruction", "instructionsManager": R(manager_obj, "InstructionsManager"),
     "CurrentButton": [R(b, "Button") if b else None for _, b, _ in CARDS],
     "CurrentOB": [R(o) if o else None for _, _, o in CARDS]}]
for c in top_bar_cards:
    c["components"][0].update(labelsManager=R(zoom_slider, NS + "HideTabsBySlider"),
                              instructionsManager=R(manager_obj, "InstructionsManager"))
camera["components"][2]["instructionsManager"] = R(manager_obj, "InstructionsManager")
bind(tour_button, call(manager_obj, NS + "RevertInstruction", "StartInstruction"),
     call(manager_obj, "InstructionsManager", "ShowNextInstruction"))

ui.legible_tints(canvas)
ui.legible_tints(templates)
scene = {"objects": [camera, canvas, manager_obj, experiments, environment, position_change, pose_group, target,
                     world_canvas, light, table, templates]}

write_json(out_path(__file__, "ChemicalKinetics.json"), scene, ensure_ascii=False)
