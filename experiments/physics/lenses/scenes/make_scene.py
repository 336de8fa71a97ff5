#!/usr/bin/env python3
"""Writes Lenses.json, the image-formation bench of module Lenses: a table with an optical bench
marked at F and 2F on both sides of the lens, the laser object (a lit arrow on a lamp stand), the
convex or concave lens on its holder at the bench's 0, the white screen on its stand, the zones of
the eight objectives and the ray diagram. On screen: the objective buttons and caption, the bench
controls, the focal-length entry, the screen slider and the line that names the image, laid out
against 1920 x 1080.

Bench coordinates: 1 unit = 1 m along x, the lens at x = 0, f = 30 cm. Run it from any folder after
changing the scene.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 4, "tools"))
from scenes import apparatus, out_path, ui, write_json  # noqa: E402
from scenes.core import O, R, call  # noqa: E402

NS = "Lenses."
F = 0.3
GLASS, WHITE, DARK, METAL = [0.62, 0.85, 0.98, 1], [0.97, 0.97, 0.95, 1], [0.15, 0.15, 0.18, 1], apparatus.METAL
RAIL, LIT, OBJECT_SIDE, SCREEN_SIDE = [0.35, 0.37, 0.42, 1], [1, 0.75, 0.1, 1], [1, 0.55, 0.1, 0.9], [0.2, 0.7, 0.35, 0.9]
DARK_RED, DISABLED = [0.7, 0.15, 0.1, 1], [0.45, 0.45, 0.5, 1]
AXIS_Y, BENCH_Y = 0.2, 0.05
# The object's distance from the lens in objectives 2 to 6 and 8 (cm): beyond 2F, at 2F, between 2F
# and F, at F, inside F; between 2F and F of the concave lens.
OBJECT_DISTANCES = [80, 60, 45, 30, 20, 45]


def box(size, center=(0, 0, 0)):
    return {"type": "BoxCollider", "size": list(size), "center": list(center)}


def stand(name, x, kids, comps=(), active=True):
    return apparatus.group(name, (x, BENCH_Y, 0), [apparatus.prop(name + "Saddle", "cube", (0, 0.015, 0), (0.06, 0.03, 0.1), METAL),
                                                   apparatus.prop(name + "Rod", "cylinder", (0, 0.08, 0), (0.012, 0.05, 0.012), METAL)]
                           + kids, comps=comps, active=active)


def label(name, text, x, z=-0.12, size=0.016):
    return O(name, [{"type": "TextMesh", "text": text, "characterSize": size, "anchor": "MiddleCenter", "fontSize": 48,
                     "color": [0, 0, 0, 1]}], pos=(x, 0.052, z), rot=(90, 0, 0))


ticks = [apparatus.prop("Tick%d" % i, "cube", (-1.0 + 0.05 * i, 0.05, -0.075 + (0.008 if i % 2 else 0)),
                       (0.003, 0.002, 0.016 if i % 2 else 0.03), DARK) for i in range(41)]
marks = [label("Mark%d" % i, str(abs(-100 + 20 * i)), -1.0 + 0.2 * i) for i in range(11)]
focal = [label("Focal" + n, t, x, z=-0.16, size=0.02) for n, t, x in
         (("2FLeft", "2F", -2 * F), ("FLeft", "F", -F), ("FRight", "F", F), ("2FRight", "2F", 2 * F))]
bench = apparatus.group("OpticalBench", (0, 0, 0), [
    apparatus.prop("Rail", "cube", (0, 0.025, 0), (2.1, 0.04, 0.09), RAIL),
    apparatus.prop("Scale", "cube", (0, 0.048, -0.11), (2.06, 0.003, 0.12), WHITE)] + ticks + marks + focal)
table = apparatus.table("Table", top=0, size=(3.0, 0.06, 1.0))


# The zones a student can put the object and the screen in: bars at F and 2F, slabs between.
def zone(name, x0, x1, colour):
    w = max(abs(x1 - x0), 0.02)
    return apparatus.prop(name, "cube", ((x0 + x1) / 2, 0.047, 0.07), (w, 0.004, 0.04), colour, active=False)


zones = [zone("ZoneAtF_Screen", F, F, SCREEN_SIDE), zone("ZoneFTo2F_Screen", F, 2 * F, SCREEN_SIDE),
         zone("ZoneAt2F_Screen", 2 * F, 2 * F, SCREEN_SIDE), zone("ZoneBeyond2F_Screen", 2 * F, 1.0, SCREEN_SIDE),
         zone("ZoneBeyond2F_Object", -1.0, -2 * F, OBJECT_SIDE), zone("ZoneAt2F_Object", -2 * F, -2 * F, OBJECT_SIDE),
         zone("Zone2FToF_Object", -2 * F, -F, OBJECT_SIDE), zone("ZoneAtF_Object", -F, -F, OBJECT_SIDE),
         zone("ZoneFToLens_Object", -F, 0, OBJECT_SIDE)]
zone_group = O("Zones", [], zones)

# The laser object: a lamp box on a stand with the arrow it lights (8 cm tall, its foot on the axis).
glow = apparatus.prop("ArrowLit", "cube", (0, AXIS_Y + 0.04 - BENCH_Y, 0), (0.008, 0.08, 0.012), LIT, active=False)
laser = stand("LaserObject", -0.9, [
    apparatus.prop("Lamp", "cube", (-0.03, AXIS_Y - BENCH_Y - 0.02, 0), (0.05, 0.06, 0.06), DARK),
    apparatus.prop("ArrowBody", "cube", (0, AXIS_Y + 0.04 - BENCH_Y, 0), (0.006, 0.08, 0.01), [0.45, 0.4, 0.3, 1]), glow])
infinity = O("LaserInfinityPos", pos=(-12, BENCH_Y, 3))

convex = apparatus.prop("ConvexGlass", "sphere", (0, AXIS_Y - BENCH_Y, 0), (0.014, 0.16, 0.16), GLASS, active=False)
concave = apparatus.group("ConcaveGlass", (0, AXIS_Y - BENCH_Y, 0), [
    apparatus.prop("ConcaveRim", "cylinder", (0, 0, 0), (0.16, 0.012, 0.16), [0.55, 0.4, 0.85, 1], rot=(0, 0, 90)),
    apparatus.prop("ConcaveMiddle", "cylinder", (0, 0, 0), (0.12, 0.004, 0.12), [0.85, 0.8, 1, 1], rot=(0, 0, 90))], active=False)
lens = stand("Lens", 0.0, [apparatus.prop("LensRing", "cylinder", (0, AXIS_Y - BENCH_Y, 0), (0.17, 0.004, 0.17), METAL, rot=(0, 0, 90)),
                           convex, concave])

image_pivot = apparatus.group("ImagePivot", (0, AXIS_Y - BENCH_Y, 0), [
    apparatus.prop("ImageArrow", "cube", (-0.005, 0.04, 0), (0.002, 0.08, 0.012), LIT)], active=False)
blurred = apparatus.prop("BlurredImage", "sphere", (-0.005, AXIS_Y - BENCH_Y, 0), (0.002, 0.09, 0.09), [1, 0.85, 0.5, 0.6],
                         active=False)
screen = stand("Screen", 0.6, [apparatus.prop("Board", "cube", (0, AXIS_Y - BENCH_Y, 0), (0.006, 0.22, 0.24), WHITE), image_pivot,
                               blurred])


def line(name, colour, width=0.004):
    return O(name, [{"type": "LineRenderer", "startWidth": width, "endWidth": width, "startColor": colour, "endColor": colour,
                     "material": {"colors": {"_Color": colour}}}], active=False)


rays = O("RayDiagram", [], [line("Axis", [0.2, 0.2, 0.25, 1], 0.002), line("RayUp", [0.9, 0.15, 0.1, 1]),
                            line("RayDown", [0.1, 0.35, 0.9, 1])])

cam = O("Main Camera", [{"type": "Camera", "fieldOfView": 50, "clearFlags": "SolidColor",
                         "backgroundColor": [0.86, 0.89, 0.93, 1]}], pos=(-0.55, 0.9, -1.75), rot=(24, 8, 0), tag="MainCamera")
VIEW_POSES = {"Front": ((-0.55, 0.9, -1.75), (24, 8, 0)), "Left": ((-1.9, 0.7, -0.9), (20, 55, 0)),
              "Right": ((1.9, 0.5, -0.6), (12, -70, 0)), "Top": ((0, 2.4, -0.1), (88, 0, 0))}
poses = {n: O("Cam%sPos" % n, pos=p, rot=r) for n, (p, r) in VIEW_POSES.items()}
target = O("CameraTarget", pos=(0, AXIS_Y, 0))
light = O("Directional Light", [{"type": "Light", "lightType": "Directional", "intensity": 1.0, "color": [1, 0.98, 0.94, 1]}],
          pos=(0, 3, 0), rot=(45, 65, 0))
manager = O("UIManager")
bench_ctl = O("Bench")


def u(method, arg=None):
    return call(manager, NS + "UIManagerLenses", method, arg)


def b(comp, method):
    return call(bench_ctl, NS + comp, method)


objective_buttons = [ui.button("Objective%d" % k, str(k), calls=[u("Objective" + w)], size=26)
                     for k, w in enumerate(["One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight"], 1)]
for ob in objective_buttons:
    ob["components"][1]["colors"] = {"disabledColor": [0.75, 0.75, 0.78, 1]}
    ob["components"][1]["interactable"] = False
objectives = O("ObjectivePanel", [], [ui.text("ObjectivesLabel", "Objectives", 22)] + objective_buttons, ui=True)
caption = ui.text("ObjectiveCaption", "", 28)


def control(name, caption_text, calls, usable=True):
    btn = ui.button(name, caption_text, calls=calls, size=22)
    btn["components"][1]["colors"] = {"disabledColor": DISABLED}
    btn["components"][1]["interactable"] = usable
    return btn


laser_on = control("LaserOnButton", "Laser on", [b("LaserOnOff", "LaserON")])
laser_off = control("LaserOffButton", "Laser off", [b("LaserOnOff", "LaserOFF")])
convex_b = control("ConvexLensButton", "Convex lens", [b("LensSwitch", "ClickeConvexLens")])
concave_b = control("ConcaveLensButton", "Concave lens", [b("LensSwitch", "ClickConcaveLens")], usable=False)
infinity_b = control("InfinityButton", "Object at infinity", [u("ObjectAtInfinity")])
set_object = control("SetObjectButton", "Set object", [b("SetScreenAndObject", "SetObject")], usable=False)
set_screen = control("SetScreenButton", "Set screen", [b("SetScreenAndObject", "SetScreen")], usable=False)
set_group = O("SetObjectScreen", [], [set_object, set_screen], ui=True, active=False)
show_ray = control("ShowRayButton", "Show ray diagram", [u("ShowRayDiagram")])
hide_ray = control("HideRayButton", "Hide ray diagram", [u("HideRayDiagram")])
ray_panel = O("RayDiagramButtons", [], [show_ray, hide_ray], ui=True, active=False)
controls = ui.paint(O("Controls", [], [laser_on, laser_off, convex_b, concave_b, infinity_b, set_group, ray_panel], ui=True), ui.PANEL)

field_text = ui.fill(ui.text("FocalFieldText", "", 24), 6)
field = O("FocalLengthField", [{"type": "Image", "color": [1, 1, 1, 1]},
                               {"type": "InputField", "textComponent": R(field_text, "Text"), "contentType": "DecimalNumber",
                                "onEndEdit": [u("ReturnKeyEvent")]}], [field_text], ui=True)
ok = control("OkButton", "OK", [u("PressOk")], usable=False)
right = ui.paint(O("RightMark", [], [ui.fill(ui.text("RightMarkText", "Right", 22, color=ui.WHITE))], ui=True, active=False),
                 [0.1, 0.45, 0.2, 1])
wrong = ui.paint(O("WrongMark", [], [ui.fill(ui.text("WrongMarkText", "Wrong - look at the scale again", 20, color=ui.WHITE))],
                   ui=True, active=False), DARK_RED)
entry = ui.paint(O("FocalLengthPanel", [], [ui.text("EntryLabel", "Focal length f (cm)", 24), field, ok, right, wrong], ui=True),
                 ui.PANEL)
info = ui.paint(O("ImageInfo", [], [ui.fill(ui.text("ImageInfoText", "", 24), 8)], ui=True), ui.PANEL)
slider = ui.slider("ScreenSlider", 0.05, 1.0, 0.6, calls=[u("SliderValueChanged")])
slider_label = ui.text("ScreenSliderLabel", "Move the screen", 22)
focal_point = ui.text("FocalPointText", "F: the focus, 2F: twice the focal length from the lens", 22, active=False)
# The lesson's parts: the panel that offers them at the start, the video with its progress bar, and
# the assessment, opened in the browser.
lesson = O("Lesson")


def lc(method):
    return call(lesson, NS + "ComponentButtonClickLenses", method)


component_panel = ui.paint(O("ComponentPanel", [], [
    ui.text("ComponentTitle", "Image formation by lenses", 32),
    ui.button("VideoButton", "Video", calls=[lc("VideoButtonClick")], size=26),
    ui.button("SimulationButton", "Simulation", calls=[lc("SimulationButtonClick")], size=26),
    ui.button("AssessmentButton", "Assessment", calls=[lc("AssesmentButtonClick")], size=26)], ui=True), ui.WHITE)
video = O("VideoPlayer", [{"type": "VideoPlayer", "clip": {"name": "image-formation", "length": 95, "frameRate": 30},
                           "playOnAwake": False}], active=False)
bar_fill = O("ProgressFill", [{"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0,
                               "color": ui.BLUE}], ui=True)
current = ui.text("CurrentTime", "00 : 00", 24, color=ui.WHITE)
total = ui.text("TotalTime", "00 : 00", 24, color=ui.WHITE)
video_panel = ui.paint(O("VideoPanel", [], [ui.text("VideoTitle", "Video: how a lens forms an image", 28, color=ui.WHITE),
                                            ui.paint(O("ProgressTrack", [], [bar_fill], ui=True), ui.GREY), current, total,
                                            ui.button("VideoBackButton", "Back", calls=[lc("ExitVideoPlayMode")], color=DARK_RED)],
                                 ui=True, active=False), [0.13, 0.19, 0.3, 1])
assessment_text = ui.text("AssessmentText", "", 26)
assessment_panel = ui.paint(O("AssessmentPanel", [], [assessment_text, ui.button("AssessmentBackButton", "Back",
                                                                                 calls=[lc("ExitAssesmentView")], color=DARK_RED)],
                                  ui=True, active=False), ui.WHITE)
lesson_button = ui.button("LessonButton", "Lesson", calls=[lc("BackToComponentPanel")], size=22)
view_buttons = [ui.button(n + "ViewButton", n, calls=[call(cam, NS + "CameraSwitchLens", n + "View")], size=20)
                for n in VIEW_POSES]
views = O("Views", [], view_buttons, ui=True)
canvas = ui.canvas("Canvas", [objectives, caption, controls, entry, info, slider, slider_label, focal_point, lesson_button, views,
                              component_panel, video_panel, assessment_panel], sorting=1)
canvas["layer"] = 5

TL, TR, BL, BR, B, T, C, L = ui.TL, ui.TR, ui.BL, ui.BR, ui.B, ui.T, ui.C, ui.L
SCREEN = {
    "ObjectivePanel": ((240, -20), (760, 60), TL, TL),
    "ObjectivePanel/ObjectivesLabel": ((0, 0), (140, 60), L, L),
    "ObjectiveCaption": ((-30, -24), (880, 50), TR, TR),
    "Controls": ((30, -110), (300, 560), TL, TL),
    "Controls/LaserOnButton": ((10, -10), (135, 50), TL, TL),
    "Controls/LaserOffButton": ((-10, -10), (135, 50), TR, TR),
    "Controls/ConvexLensButton": ((10, -70), (135, 50), TL, TL),
    "Controls/ConcaveLensButton": ((-10, -70), (135, 50), TR, TR),
    "Controls/InfinityButton": ((0, -130), (280, 50), T, T),
    "Controls/SetObjectScreen": ((0, -190), (280, 110), T, T),
    "Controls/SetObjectScreen/SetObjectButton": ((0, 0), (280, 50), T, T),
    "Controls/SetObjectScreen/SetScreenButton": ((0, -60), (280, 50), T, T),
    "Controls/RayDiagramButtons": ((0, -310), (280, 110), T, T),
    "Controls/RayDiagramButtons/ShowRayButton": ((0, 0), (280, 50), T, T),
    "Controls/RayDiagramButtons/HideRayButton": ((0, -60), (280, 50), T, T),
    "FocalLengthPanel": ((-30, -100), (520, 200), TR, TR),
    "FocalLengthPanel/EntryLabel": ((0, -10), (480, 40), T, T),
    "FocalLengthPanel/FocalLengthField": ((-100, -60), (220, 54), T, T),
    "FocalLengthPanel/OkButton": ((130, -60), (140, 54), T, T),
    "FocalLengthPanel/RightMark": ((0, 16), (480, 44), B, B),
    "FocalLengthPanel/WrongMark": ((0, 16), (480, 44), B, B),
    "ImageInfo": ((0, 30), (900, 90), B, B),
    "ScreenSlider": ((-40, 60), (420, 30), BR, BR),
    "ScreenSliderLabel": ((-40, 100), (420, 36), BR, BR),
    "FocalPointText": ((-30, -80), (880, 36), TR, TR),
}
for k in range(8):
    SCREEN["ObjectivePanel/Objective%d" % (k + 1)] = ((150 + 76 * k, 0), (66, 56), L, L)
SCREEN.update({
    "LessonButton": ((30, 40), (200, 56), BL, BL),
    "Views": ((360, -100), (560, 56), TL, TL),
    "ComponentPanel": ((0, 0), (760, 360), C, C),
    "ComponentPanel/ComponentTitle": ((0, -30), (700, 60), T, T),
    "ComponentPanel/VideoButton": ((-240, 60), (210, 80), B, B),
    "ComponentPanel/SimulationButton": ((0, 60), (210, 80), B, B),
    "ComponentPanel/AssessmentButton": ((240, 60), (210, 80), B, B),
    "VideoPanel": ((0, 0), (1400, 640), C, C),
    "VideoPanel/VideoTitle": ((0, -24), (1000, 50), T, T),
    "VideoPanel/ProgressTrack": ((0, 110), (900, 24), B, B),
    "VideoPanel/ProgressTrack/ProgressFill": ((0, 0), (0, 0), BL, BL, (1, 1)),
    "VideoPanel/CurrentTime": ((-380, 150), (160, 40), B, B),
    "VideoPanel/TotalTime": ((380, 150), (160, 40), B, B),
    "VideoPanel/VideoBackButton": ((0, 30), (200, 56), B, B),
    "AssessmentPanel": ((0, 0), (760, 300), C, C),
    "AssessmentPanel/AssessmentText": ((0, -40), (700, 100), T, T),
    "AssessmentPanel/AssessmentBackButton": ((0, 40), (200, 56), B, B),
})
for i, n in enumerate(VIEW_POSES):
    SCREEN["Views/%sViewButton" % n] = ((140 * i, 0), (130, 56), L, L)
ui.lay(canvas, SCREEN)
cam["components"].append({"type": NS + "CameraSwitchLens", "target": R(target, "Transform"), "mainCam": R(cam),
                          "camFrontPos": R(poses["Front"]), "camLeftPos": R(poses["Left"]),
                          "camRightPos": R(poses["Right"]), "camTopPos": R(poses["Top"])})
lesson["components"] = [
    {"type": NS + "ComponentButtonClickLenses", "componentPanel": R(component_panel), "videoPanel": R(video_panel),
     "assesmentPanel": R(assessment_panel), "videoPlay": R(video, "VideoPlayer"), "assessmentMessage": R(assessment_text, "Text"),
     "assessmentAddress": "https://assessments.quillet.example/lenses/image-formation"},
    {"type": NS + "VideoProgressBar", "videoPlayer": R(video, "VideoPlayer"), "currentTime": R(current, "Text"),
     "totalTime": R(total, "Text"), "progress": R(bar_fill, "Image")}]

arrows = [apparatus.prop("Arrow%d" % k, "cube", (x, 0.06, 0.14), (0.03, 0.01, 0.03), [0.9, 0.2, 0.2, 1], active=False)
          for k, x in enumerate([F, -0.8, -0.6, -0.45, -0.3, -0.2, F, -0.45], 1)]
manager["components"] = [{"type": NS + "UIManagerLenses", "infinityB": R(infinity_b),
                          "inputFieldFocalLenghtPanel": R(entry), "objectivePanel": R(objectives),
                          "rayDiagramButtonPanel": R(ray_panel), "setObjectScreenConatainer": R(set_group),
                          "focalPointText": R(focal_point), "focalLengthRight": R(right), "focalLengthWrong": R(wrong),
                          "objectiveSentance": R(caption, "Text"), "okfocalLengthB": R(ok, "Button"),
                          "setObjectButton": R(set_object, "Button"), "setScreenButton": R(set_screen, "Button"),
                          "convexLensB": R(convex_b, "Button"), "concaveLensB": R(concave_b, "Button"),
                          "objectiveButton": [R(x, "Button") for x in objective_buttons],
                          "arrow3dObjects": [R(a) for a in arrows], "zones": [R(z) for z in zones],
                          "slider": R(slider, "Slider"), "inputField": R(field, "InputField"),
                          "screenMoveSpeedAtInfinity": 2, "observeDelayCHelp": 8,
                          "greyColor": [0.32, 0.36, 0.45, 1], "blackColor": [0.05, 0.4, 0.2, 1]}]
bench_ctl["components"] = [
    {"type": NS + "LaserOnOff", "laserGlow": R(glow)},
    {"type": NS + "LensSwitch", "convexLens": R(convex), "concaveLens": R(concave)},
    {"type": NS + "ScreenMovement", "laserObject3d": R(laser), "screenGO": R(screen), "lens": R(lens),
     "ledBulbsScreen": R(image_pivot), "blurredImage": R(blurred), "laserInfinityGO": R(infinity),
     "imageInfoText": R(info["children"][0], "Text"), "focalLength": 30},
    {"type": NS + "SetScreenAndObject", "objectDistances": OBJECT_DISTANCES, "setObjectButton": R(set_object, "Button"),
     "setScreenButton": R(set_screen, "Button")},
    {"type": NS + "RayDiagramLineRenderer", "lrAxis": R(rays["children"][0], "LineRenderer"),
     "lrUP": R(rays["children"][1], "LineRenderer"), "lrDown": R(rays["children"][2], "LineRenderer"), "axisY": AXIS_Y,
     "objectHeight": 0.08}]

scene = {"objects": [cam, light, table, bench, zone_group, laser, infinity, lens, screen, rays] + arrows + list(poses.values()) + [target, manager, bench_ctl, lesson, video, canvas]}
write_json(out_path(__file__, "Lenses.json"), scene)
