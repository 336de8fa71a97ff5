#!/usr/bin/env python3
"""Writes forces.json, the forces bench of module forces: a lab room with its centre table, and one
tab per activity along the top: push and pull (a desk whose drawer the student loads with weights
of 100, 50 and 10 kg and pushes closed or pulls open with a chosen force). Each tab has its camera
set (pivot and four views); the bench controls are the view buttons with their caption, the zoom
slider with its - and + buttons, play/pause and reset; the guidance has a step per action. Laid out
against 1920 x 1080 (the app's Back keeps the top-left corner). This file holds only the bench's data.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 4, "tools"))
from scenes import apparatus, camera, guidance, labels, out_path, ui, write_json  # noqa: E402
from scenes.animators import Anim, St, When  # noqa: E402
from scenes.core import O, R, bind  # noqa: E402
from scenes.curves import move  # noqa: E402
from scenes.namespace import Namespace  # noqa: E402

NS = "forces."
own = Namespace(NS)
TITLE = "Forces"
PLAN = ("A force is a push or a pull. Push a drawer closed and pull it open with a force you choose, and see how "
        "the load in it changes how fast it moves. Forces can also act without touching: try magnets, charged "
        "balloons and gravity.")
STEPS = {
    "PushAndPull": [("Weight", "Click a weight to put it into the open drawer."),
                    ("Force", "Set the force above 20 N with the slider or its + button."),
                    ("CloseDrawer", "Press Push to close the drawer with that force.")],
    "Magnetic": [("DragHorseshoe", "Drag the horseshoe magnet towards the pins and nails."),
                 ("LargeMagnet", "Choose the large magnet: a stronger pull."),
                 ("DragBarMagnet", "Drag the bar magnet towards the other one.")],
    "Electrostatic": [("YellowBalloon", "Rub the yellow balloon on the woollen cloth."),
                      ("RedBalloon", "Rub the red balloon on the woollen cloth.")],
    "Gravitation": [("TurnCylinders", "Drag sideways to turn the cylinders round.")],
}

WOOD, DARK_WOOD, STEEL = [0.66, 0.48, 0.3, 1], [0.45, 0.3, 0.18, 1], [0.62, 0.64, 0.68, 1]
IRON, RED, BLUE = [0.12, 0.12, 0.14, 1], [0.85, 0.15, 0.12, 1], [0.15, 0.35, 0.85, 1]
TOP = -1.1  # the height of the table tops

# ---- the room and the centre table ---------------------------------------------------------------
floor = apparatus.prop("Floor", "cube", (-1, -2.05, 0), (20, 0.1, 16), [0.55, 0.58, 0.62, 1])
wall = apparatus.prop("BackWall", "cube", (-1, 1.0, 3.2), (20, 6.2, 0.1), [0.86, 0.88, 0.84, 1])
room = O("Room", [], [floor, wall])


def table(name, centre, size, top=TOP):
    """A table: its top (upper face at `top`) on four legs down to the floor."""
    cx, cz = centre
    w, d = size
    legs = [apparatus.rod("%sLeg%d" % (name, i), (cx + sx * (w / 2 - 0.1), -2.0, cz + sz * (d / 2 - 0.1)),
                          (cx + sx * (w / 2 - 0.1), top - 0.08, cz + sz * (d / 2 - 0.1)), 0.04, DARK_WOOD)
            for i, (sx, sz) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1)))]
    return [apparatus.block(name + "Top", (cx, top - 0.04, cz), (w, 0.08, d), WOOD)] + legs


center_table = O("CenterTable", [], table("CenterTable", (-1.2, -0.85), (7.2, 2.9)))

# ---- push and pull: the desk, its drawer and the weights -----------------------------------------
DESK = (-0.1, -1.7)  # the desk's centre (x, z); its front face is at z = -2.4
DRAWER_X, DRAWER_Y, FRONT_Z = -0.45, TOP - 0.25, -2.4
desk_parts = [apparatus.block("DeskTop", (DESK[0], TOP - 0.04, DESK[1]), (2.6, 0.08, 1.4), WOOD),
              apparatus.block("DeskLeftSide", (DESK[0] - 1.25, -1.58, DESK[1]), (0.1, 0.84, 1.4), DARK_WOOD),
              apparatus.block("DeskRightSide", (DESK[0] + 1.25, -1.58, DESK[1]), (0.1, 0.84, 1.4), DARK_WOOD),
              apparatus.block("DeskBack", (DESK[0], -1.58, DESK[1] + 0.66), (2.4, 0.84, 0.08), DARK_WOOD),
              apparatus.block("DeskShelf", (DESK[0], -1.45, DESK[1]), (2.4, 0.04, 1.3), DARK_WOOD),
              apparatus.block("DeskPanel", (DESK[0] + 0.75, TOP - 0.25, FRONT_Z + 0.02), (0.9, 0.34, 0.04), DARK_WOOD),
              apparatus.block("DeskFoot", (DESK[0], -1.98, DESK[1]), (2.6, 0.04, 1.4), DARK_WOOD)]
# The drawer, in meters: its front (facing the student, with a handle) at its origin, its box behind.
drawer_box = apparatus.group("DrawerBox", (0, 0, 0), [
    apparatus.block("DrawerFront", (0, 0, -0.02), (1.3, 0.3, 0.04), [0.56, 0.38, 0.22, 1]),
    apparatus.rod("DrawerHandle", (-0.2, 0, -0.08), (0.2, 0, -0.08), 0.015, STEEL),
    apparatus.rod("DrawerHandleL", (-0.2, 0, -0.08), (-0.2, 0, -0.04), 0.012, STEEL),
    apparatus.rod("DrawerHandleR", (0.2, 0, -0.08), (0.2, 0, -0.04), 0.012, STEEL),
    apparatus.block("DrawerBottom", (0, -0.13, 0.5), (1.2, 0.03, 1.0), [0.75, 0.6, 0.42, 1]),
    apparatus.block("DrawerLeft", (-0.59, -0.04, 0.5), (0.03, 0.2, 1.0), [0.75, 0.6, 0.42, 1]),
    apparatus.block("DrawerRight", (0.59, -0.04, 0.5), (0.03, 0.2, 1.0), [0.75, 0.6, 0.42, 1]),
    apparatus.block("DrawerBackWall", (0, -0.04, 0.99), (1.2, 0.2, 0.03), [0.75, 0.6, 0.42, 1])])
# The drawer moves along its local y in hundredths of a meter: y = -75 is open (out towards the
# student), closing goes towards 0. Its box is turned back to the room's axes and meters.
drawer_box["transform"]["rotation"] = [-90, 0, 0]
drawer_box["transform"]["scale"] = [100, 100, 100]
drawer = O("Drawer", [], [drawer_box], pos=(0, -75, 0))
drawer_slide = O("DrawerSlide", [], [drawer], pos=(DRAWER_X, DRAWER_Y, FRONT_Z), rot=(90, 0, 0))
drawer_slide["transform"]["scale"] = [0.01, 0.01, 0.01]

# A weight: its holder (what moves between the table and the drawer) turned so that its local z is
# up, a tenth of a meter to its unit, so the tooltip stands 2.5 units (a quarter of a meter) above
# the weight; its body (the clickable part, named as the drawer reads it) back in meters.
WEIGHTS = [("100Kg", "100kg", "100 kg", 0.17, 0.26, 0.33), ("50Kg", "50Kg", "50 kg", 0.145, 0.2, 0.7),
           ("10Kg", "10Kg", "10 kg", 0.125, 0.17, 1.02)]
WEIGHT_Z = -2.1
IN_DRAWER_X = {"100Kg": -0.35, "50Kg": 0.0, "10Kg": 0.3}  # along the drawer, from its centre


def local_of(world_delta):
    """A move in the room's meters as the holder's units (its local z up, tenths of a meter)."""
    x, y, z = apparatus.turned(world_delta, (90, 0, 0))
    return (x * 10, y * 10, z * 10)


weights, weight_comps, homes = [], {}, {}
tooltip_title = None
for name, flag, caption, r, h, x in WEIGHTS:
    body = apparatus.group(name, (0, 0, 0), [
        apparatus.barrel(name + "Mass", (0, h / 2, 0), (2 * r, h / 2, 2 * r), IRON),
        apparatus.rod(name + "Handle", (0, h, 0), (0, h + 0.06, 0), 0.018, IRON),
        apparatus.rod(name + "Grip", (-r * 0.5, h + 0.06, 0), (r * 0.5, h + 0.06, 0), 0.02, IRON),
        labels.text3d(name + "Label", caption, (0, h * 0.62, -r - 0.004), size=0.018, color=[1, 1, 1, 1], font=60)],
        rot=(90, 0, 0), comps=[apparatus.box_collider((2 * r, h + 0.08, 2 * r), (0, (h + 0.08) / 2, 0))])
    body["transform"]["scale"] = [10, 10, 10]
    # Into the drawer: over the desk's front edge and down onto the drawer's floor when it is open.
    drop = (DRAWER_X + IN_DRAWER_X[name] - x, DRAWER_Y - 0.115 - TOP, FRONT_Z - 0.4 - WEIGHT_Z)
    lift = (drop[0] * 0.5, 0.25, drop[2] * 0.6)
    anim = Anim(name, [flag], [
        St("Rest"),
        St("In", 1.5, curves=[move(name, (0, (0, 0, 0)), (0.8, local_of(lift)), (1.5, local_of(drop)))]),
        St("Out", 1.5, curves=[move(name, (0, local_of(drop)), (0.7, local_of(lift)), (1.5, (0, 0, 0)))])],
        [When("Rest", "In", flag), When("In", "Out", flag, False), When("Out", "In", flag)], "Rest")
    tip = labels.text3d(name + "Tooltip", caption, (0, 0, 2.5), size=0.25, color=[0.05, 0.05, 0.08, 1], font=60,
                        rot=(90, 0, 0), active=False)
    holder = O("Weight" + name, [anim], [body, tip], pos=(x, TOP, WEIGHT_Z), rot=(-90, 0, 0))
    holder["transform"]["scale"] = [0.1, 0.1, 0.1]
    body["components"].append(own.comp("WeightController", _obj_MouseOver=R(tip), _obj_MouseOverTitle=R(tip, "TextMesh")))
    homes[name] = O("Home" + name, pos=(x, 0, WEIGHT_Z), rot=(-90, 0, 0))
    weights.append(holder)
    weight_comps[name] = (holder, body)
weights_table = O("WeightsTable", [], weights + list(homes.values()), pos=(0, TOP, 0))
for holder in weights:
    holder["transform"]["position"][1] = 0
push_pull = O("PushAndPull", [], [O("Desk", [], desk_parts), drawer_slide, weights_table])


def camera_set(name, target, views):
    """An activity's camera set: its pivot and its four view markers (position, Euler angles)."""
    kids = [O(name + "Target", pos=target)] + [O(name + v, pos=p, rot=r) for v, (p, r) in views.items()]
    o = O(name, [], kids)
    o["components"].append(own.comp("CameraController", _target=R(kids[0], "Transform"),
                                    **{"_" + v.lower(): R(k, "Transform") for v, k in zip(views, kids[1:])}))
    return o


START = ((-0.3925795, 1.635623, -4.985186), (42, -0.346, 0))
set_push_pull = camera_set("CamPushAndPull", (-0.39, -0.97, -2.09), {  # on the start view's line of sight
    "Front": START, "Left": ((-4.2, 0.7, -2.4), (24, 80, 0)), "Right": ((3.8, 0.7, -2.9), (24, -73, 0)),
    "Top": ((-0.2, 3.2, -1.9), (88, 0, 0))})
close_up = O("DrawerCloseUp", pos=(-0.3, -0.2, -4.4), rot=(30, 0, 0))

# ---- the screen ----------------------------------------------------------------------------------
TL, TR, BL, BR, B, T, C, L, RIGHT = ui.TL, ui.TR, ui.BL, ui.BR, ui.B, ui.T, ui.C, ui.L, ui.RIGHT
GREY_TAB, BLACK = [120 / 255, 120 / 255, 120 / 255, 1], [0, 0, 0, 1]
handler = O("SceneHandler")
sh = own.on(handler, "SceneHandler")
uim = O("UIManager")
u = own.on(uim, "UIManager")
pp = own.on(push_pull, "PushPullDrawerHandler")
TABS = [("_obj_PushAndPull", "PushAndPullTab", "Push and pull"), ("_obj_Magnetic", "MagneticTab", "Magnetic force"),
        ("_obj_Electrostatic", "ElectrostaticTab", "Electrostatic force"),
        ("_obj_Gravitation", "GravitationTab", "Gravitation"), ("_obj_Test", "TestTab", "Test")]
BUILT = {"_obj_PushAndPull"}
tabs = {}
for i, (field, name, caption) in enumerate([t for t in TABS if t[0] in BUILT]):
    b = ui.button_at(name, caption, ((320 + i * 262, -20), (250, 60), TL, TL), color=GREY_TAB)
    tabs[field] = bind(b, sh("onButtonClick", R(b, "Button")))
tabs["_obj_PushAndPull"]["components"][0]["color"] = BLACK

# The view buttons, their letters, the caption; the zoom; play/pause and reset.
views = {}
for i, (field, name, letter) in enumerate([("_Front", "BtnFront", "F"), ("_Left", "BtnLeft", "L"),
                                           ("_Right", "BtnRight", "R"), ("_Top", "BtnTop", "T")]):
    b = ui.button_at(name, letter, ((-30, -360 - i * 84), (74, 74), TR, TR), size=30, color=ui.NAVY)
    views[field] = bind(b, u("OnClick", R(b, "Button")))
view_caption = ui.text_at("CameraViewText", "Front View", ((-30, -300), (260, 44), TR, TR), size=26)
zoom = ui.slider("ZoomSlider", 20, 70, 60, calls=[u("OnSliderChangeValues")])
zoom_label = ui.text_at("ZoomLabel", "Zoom", ((-30, 176), (360, 36), BR, BR), size=24)
zoom_minus = ui.button_at("BtnMinus", "-", ((-230, 40), (160, 64), BR, BR), size=34, color=ui.NAVY)
zoom_plus = ui.button_at("BtnPlus", "+", ((-30, 40), (160, 64), BR, BR), size=34, color=ui.NAVY)
bind(zoom_minus, u("OnCameraInOut", R(zoom_minus, "Button")))
bind(zoom_plus, u("OnCameraInOut", R(zoom_plus, "Button")))
play_pause = ui.button_at("PlayPause", "Pause", ((-120, 40), (220, 64), B, B), calls=[u("PlayPause")])
reset = ui.button_at("BtnReset", "Reset", ((120, 40), (220, 64), B, B), calls=[u("Reset")], color=ui.RESET_RED)

# The push-and-pull panel: the force (slider, - and +), the mass, force and acceleration, the
# drawer's Pull (open) and Push (close) buttons and the formula.
force_slider = ui.slider("ForceSlider", 0, 160, 0, whole=True)
force_minus = ui.button("BtnMinus", "-", size=34, color=ui.NAVY)
force_plus = ui.button("BtnPlus", "+", size=34, color=ui.NAVY)
open_button = ui.button("BtnOpenTheDrawer", "Pull (open)", color=BLACK)
close_button = ui.button("BtnCloseTheDrawer", "Push (close)", color=BLACK)
formula_button = ui.button("BtnToggleFormula", "Formula")
for b in (force_minus, force_plus, open_button, close_button, formula_button):
    bind(b, pp("OnButtonClick", R(b, "Button")))
txt_mass = ui.text("TxtMass", "m = 0 Kg,", 28, align="MiddleLeft")
txt_force = ui.text("TxtForce", "0 N", 28, align="MiddleLeft")
formula = ui.paint(O("ToggleFormula", [], [ui.text("FormulaText", "Acceleration = Force / mass", 26),
                                          ui.text("TxtAcceleration", "a = 0 m/s<sup>2</sup>", 30)],
                     ui=True, active=False), ui.YELLOW)
formula["children"][1]["components"][0]["richText"] = True
pp_panel = ui.paint(O("PanelForPushAndPull", [], [
    ui.text("PanelTitle", "Push and pull a drawer", 28), ui.text("ForceLabel", "Force", 26, align="MiddleLeft"),
    force_minus, force_slider, force_plus, txt_mass, txt_force, open_button, close_button, formula_button, formula],
    ui=True), ui.PANEL)
hint = ui.notice("ShowMessage", "Click a weight to put it into the drawer, or click it again to take it out.",
                 ((0, 130), (900, 64), B, B), (16, 8), 26, ui.YELLOW)
error = ui.notice("MessageOfError", "", ((0, -100), (900, 110), T, T), (24, 12), 28, ui.YELLOW, active=False)

canvas = ui.canvas("Canvas", list(tabs.values()) + [view_caption] + list(views.values()) + [
    zoom_label, zoom, zoom_minus, zoom_plus, play_pause, reset, pp_panel, hint, error], sorting=1)
SCREEN = {
    "ZoomSlider": ((-30, 130), (360, 30), BR, BR),
    "PanelForPushAndPull": ((30, -150), (520, 420), TL, TL),
    "PanelForPushAndPull/PanelTitle": ((0, -12), (480, 44), T, T),
    "PanelForPushAndPull/ForceLabel": ((20, -70), (200, 40), TL, TL),
    "PanelForPushAndPull/BtnMinus": ((20, -120), (64, 56), TL, TL),
    "PanelForPushAndPull/ForceSlider": ((0, -134), (300, 28), T, T),
    "PanelForPushAndPull/BtnPlus": ((-20, -120), (64, 56), TR, TR),
    "PanelForPushAndPull/TxtMass": ((20, -196), (230, 44), TL, TL),
    "PanelForPushAndPull/TxtForce": ((260, -196), (230, 44), TL, TL),
    "PanelForPushAndPull/BtnOpenTheDrawer": ((20, -262), (230, 64), TL, TL),
    "PanelForPushAndPull/BtnCloseTheDrawer": ((-20, -262), (230, 64), TR, TR),
    "PanelForPushAndPull/BtnToggleFormula": ((0, -346), (230, 60), T, T),
    "PanelForPushAndPull/ToggleFormula": ((0, -10), (520, 120), B, T),
    "PanelForPushAndPull/ToggleFormula/FormulaText": ((0, -10), (460, 44), T, T),
    "PanelForPushAndPull/ToggleFormula/TxtAcceleration": ((0, 10), (460, 50), B, B),
}
ui.lay(canvas, SCREEN)
ui.legible_tints(canvas)
error_title = error["children"][0]

push_pull["components"].append(own.comp(
    "PushPullDrawerHandler", uIManager=R(uim, NS + "UIManager"), _obj_Drawer=R(drawer), _obj_CenterTable=R(weights_table),
    **{"_obj_" + n: R(weight_comps[n][0]) for n in ("100Kg", "50Kg", "10Kg")},
    **{"_anim_" + n: R(weight_comps[n][0], "Animator") for n in ("100Kg", "50Kg", "10Kg")},
    **{"_obj_BoxCollider_" + n: R(weight_comps[n][1], "BoxCollider") for n in ("100Kg", "50Kg", "10Kg")},
    **{"_home_" + n: R(homes[n], "Transform") for n in ("100Kg", "50Kg", "10Kg")},
    _slider_Force=R(force_slider, "Slider"), BtnPlus=R(force_plus, "Button"), BtnMinus=R(force_minus, "Button"),
    BtnOpenTheDrawer=R(open_button, "Button"), BtnCloseTheDrawer=R(close_button, "Button"),
    BtnToggleFormula=R(formula_button, "Button"), ToggleFormula=R(formula), TxtMass=R(txt_mass, "Text"),
    TxtForce=R(txt_force, "Text"), TxtAcceleration=R(formula["children"][1], "Text"),
    _gameObjectShowMessage_1=R(hint), _obj_MessageOfError=R(error), _obj_MessageOfErrorTitle=R(error_title, "Text"),
    _localCamera=R(close_up, "Transform")))

cam = camera.main(pos=START[0], rot=START[1], fov=60, background=[0.78, 0.84, 0.9, 1])
cam["name"] = "Main Camera"
touch_hint = ui.notice("MobileControlMessage", "Pinch to zoom, drag one finger to look around",
                       ((0, 220), (620, 60), B, B), (16, 10), 24, ui.YELLOW, active=False)
canvas["children"].append(touch_hint)
cam["components"] += [own.comp("MouseMovement", target=R(set_push_pull["children"][0], "Transform"), distance=3.9,
                               x=-0.346, y=42, yMinLimit=5, yMaxLimit=88, cameraZoomInOutSlider=R(zoom, "Slider"),
                               mobileControlMessage=R(touch_hint), minZoomV=20, maxZoomV=70),
                      own.comp("MouseCursor")]

handler["components"] = [own.comp(
    "SceneHandler", uIManager=R(uim, NS + "UIManager"), mouseMovement=R(cam, NS + "MouseMovement"),
    pushPullDrawerHandler=R(push_pull, NS + "PushPullDrawerHandler"),
    Top=R(views["_Top"]["children"][0], "Text"), Front=R(views["_Front"]["children"][0], "Text"),
    Right=R(views["_Right"]["children"][0], "Text"), Left=R(views["_Left"]["children"][0], "Text"),
    _obj_CenterTable=R(center_table), _obj_1_Push_And_Pull=R(push_pull), _obj_PanelForPushAndPull=R(pp_panel),
    target_1_Push_And_Pull=R(set_push_pull, NS + "CameraController"),
    **{f: R(b, "Button") for f, b in tabs.items()})]
uim["components"] = [own.comp(
    "UIManager", sceneHandler=R(handler, NS + "SceneHandler"), pushPullDrawerHandler=R(push_pull, NS + "PushPullDrawerHandler"),
    mouseMovement=R(cam, NS + "MouseMovement"), _PlayPause=R(play_pause), _BtnPlayPause=R(play_pause, "Button"),
    _BtnReset=R(reset, "Button"), _slider=R(zoom, "Slider"), BtnPlus=R(zoom_plus, "Button"),
    BtnMinus=R(zoom_minus, "Button"), _CameraViewText=R(view_caption, "Text"),
    **{f: R(b, "Button") for f, b in views.items()})]

help_canvas = guidance.windows(PLAN, tabs=[guidance.tab(tab, [guidance.step(n, h) for n, h in steps])
                                           for tab, steps in STEPS.items()])

scene = {"objects": [cam, camera.sun(pos=(0, 6, -2), rot=(50, -30, 0)), room, center_table, push_pull,
                     set_push_pull, close_up, handler, uim, canvas, help_canvas,
                     O("EventSystem", [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}])]}
write_json(out_path(__file__, "forces.json"), scene)
