#!/usr/bin/env python3
"""Writes Lenses.json, the image-formation bench of module Lenses: a table with an optical bench
marked at F and 2F on both sides of the lens, the laser object (a lit arrow on a lamp stand), the
convex or concave lens on its holder at the bench's 0, the white screen on its stand, the zones of
the eight objectives and the ray diagram. On screen: the objective buttons and caption, the bench
controls, the focal-length entry, the screen slider and the line that names the image, laid out
against 1920 x 1080.

Bench coordinates: 1 unit = 1 m along x, the lens at x = 0, f = 30 cm. The content
build runs it.
"""
import functools

from scenes import apparatus, labels, lines, out_path, panels, ui, write_json
from scenes import lesson as lesson_ui
from scenes import camera as cams
from scenes.core import O, R, call
from scenes.presses import on
from scenes.animators import Anim, St, When
from scenes.curves import move

NS = "Lenses."
F = 0.3
GLASS, WHITE, DARK, METAL = [0.62, 0.85, 0.98, 1], [0.97, 0.97, 0.95, 1], [0.15, 0.15, 0.18, 1], apparatus.METAL
LIT = [1, 0.75, 0.1, 1]
OBJECT_SIDE, SCREEN_SIDE = [1, 0.55, 0.1, 0.9], [0.2, 0.7, 0.35, 0.9]
DARK_RED, DISABLED, GUIDE_ORANGE = [0.7, 0.15, 0.1, 1], [0.45, 0.45, 0.5, 1], [0.62, 0.3, 0.02, 1]
AXIS_Y, BENCH_Y = 0.2, 0.05
ON_AXIS = (0, AXIS_Y - BENCH_Y, 0)  # the axis's height on a stand
# The object's distance from the lens in objectives 2 to 6 and 8 (cm): beyond 2F, at 2F, between 2F
# and F, at F, inside F; between 2F and F of the concave lens.
OBJECT_DISTANCES = [80, 60, 45, 30, 20, 45]
TL, TR, BL, BR, B, T, C, L = ui.TL, ui.TR, ui.BL, ui.BR, ui.B, ui.T, ui.C, ui.L


def stand(name, x, kids, comps=(), held=()):
    """A stand on the bench at x: its saddle and rod, then `kids`. A student drags it by its saddle, its
    rod and the kids named in `held` (with none, it stays)."""
    return apparatus.saddle_stand(name, (x, BENCH_Y, 0), kids, (0.06, 0.03, 0.1), (0.012, 0.08, 0.05), comps,
                                  held=held)


def label(name, text, x, z=-0.12, size=0.016):
    return labels.text3d(name, text, (x, 0.052, z), size, [0, 0, 0, 1], font=48, rot=(90, 0, 0))


marks = [label("Mark%d" % i, str(abs(-100 + 20 * i)), -1.0 + 0.2 * i) for i in range(11)]
# The right view looks along the scale: its figures would stand one over the other there, so it
# puts them away (the F and 2F marks stay).
scale_numbers = O("ScaleNumbers", [], marks)
# The F and 2F marks, in front of the scale's numbers (objective 1 hides them: it asks for F).
focal = O("FocalMarks", [], [label("Focal" + n, t, x, z=-0.2, size=0.02) for n, t, x in (
    ("2FLeft", "2F", -2 * F), ("FLeft", "F", -F), ("FRight", "F", F), ("2FRight", "2F", 2 * F))])
# A tick every 5 cm, longer every 10 cm.
bench = apparatus.optical_bench(((0, 0.025, 0), (2.1, 0.04, 0.09)), ((0, 0.048, -0.11), (2.06, 0.003, 0.12)),
                                [-1.0 + 0.05 * i for i in range(41)], (0.05, -0.075), (0.003, 0.002, 0.03),
                                (0.016, 0.008), [scale_numbers, focal])
table = apparatus.table("Table", top=0, size=(3.0, 0.06, 1.0))


# The zones a student can put the object and the screen in: bars at F and 2F, slabs between, lying on
# the table behind the rail.
def zone(name, x0, x1, colour):
    w = max(abs(x1 - x0), 0.02)
    return apparatus.prop(name, "cube", ((x0 + x1) / 2, 0.002, 0.075), (w, 0.004, 0.04), colour, active=False)


zones = [zone("Zone%s_Screen" % n, x0, x1, SCREEN_SIDE) for n, x0, x1 in
         (("AtF", F, F), ("FTo2F", F, 2 * F), ("At2F", 2 * F, 2 * F), ("Beyond2F", 2 * F, 1.0))]
zones += [zone("Zone%s_Object" % n, x0, x1, OBJECT_SIDE) for n, x0, x1 in
          (("Beyond2F", -1.0, -2 * F), ("At2F", -2 * F, -2 * F), ("2FToF", -2 * F, -F), ("AtF", -F, -F),
           ("FToLens", -F, 0))]
zone_group = O("Zones", [], zones)

# The laser object: a lamp box on a stand with the arrow it lights (8 cm tall, its foot on the axis).
glow = apparatus.prop("ArrowLit", "cube", (0, AXIS_Y + 0.04 - BENCH_Y, 0), (0.008, 0.08, 0.012), LIT, active=False)
laser = stand("LaserObject", -0.9, [
    apparatus.prop("Lamp", "cube", (-0.03, AXIS_Y - BENCH_Y - 0.02, 0), (0.05, 0.06, 0.06), DARK),
    apparatus.prop("ArrowBody", "cube", (0, AXIS_Y + 0.04 - BENCH_Y, 0), (0.006, 0.08, 0.01), [0.45, 0.4, 0.3, 1]),
    glow], comps=[{"type": NS + "DragLaserStand", "minX": -1.0, "maxX": -0.03}], held=("Lamp", "ArrowBody"))
infinity = O("LaserInfinityPos", pos=(-12, BENCH_Y, 3))

convex = apparatus.prop("ConvexGlass", "sphere", ON_AXIS, (0.014, 0.16, 0.16), GLASS, active=False)
concave = apparatus.group("ConcaveGlass", ON_AXIS, [
    apparatus.prop("ConcaveRim", "cylinder", (0, 0, 0), (0.16, 0.012, 0.16), [0.55, 0.4, 0.85, 1], rot=(0, 0, 90)),
    apparatus.prop("ConcaveMiddle", "cylinder", (0, 0, 0), (0.12, 0.004, 0.12), [0.85, 0.8, 1, 1], rot=(0, 0, 90))],
    active=False)


# Each lens made from small prisms: five glass slices that fly in from either side and close into
# the lens's outline (the convex one thick in the middle, the concave one thin), then the finished
# lens takes their place (the clip's event).
def prisms(name, convex, comp):
    slices = []
    curves_ = []
    for k, y in enumerate((-0.064, -0.032, 0, 0.032, 0.064)):
        depth = (0.03 - 0.012 * abs(y) / 0.032) if convex else (0.008 + 0.006 * abs(y) / 0.032)
        tilt = (-18 if y > 0 else 18 if y < 0 else 0) * (1 if convex else -1)
        part = "%sSlice%d" % (name, k)
        start = (0.35 * (1 if k % 2 else -1), y * 2.2, 0.25 * (1 if k < 2 else -1))
        slices.append(apparatus.prop(part, "cube", start, (depth, 0.03, 0.12), GLASS, rot=(tilt, 0, 0)))
        curves_.append(move(part, (0, start), (1.2, (0, y, 0))))
    a = Anim(name, ["ConvexAnim", "ConcaveAnim"], [St("Idle"), St("Assemble", 1.4, [(1.4, comp[1])], curves_)],
             [When("Idle", "Assemble", "ConvexAnim" if convex else "ConcaveAnim")])
    return O(name, [a, {"type": NS + comp[0]}], slices, pos=ON_AXIS, active=False)


convex_prisms = prisms("ConvexPrisms", True, ("ConvexLens", "EnableConvexLens"))
concave_prisms = prisms("ConcavePrisms", False, ("ConcaveLens", "EnableConcaveLens"))

# Seen from the right view (from beyond the screen), a frosted plane before the lens.
blur_plane = apparatus.prop("LensBlurPlane", "cube", (0.01, AXIS_Y - BENCH_Y, 0), (0.002, 0.17, 0.17),
                            [0.9, 0.93, 0.97, 0.55], active=False)
lens = stand("Lens", 0.0, [apparatus.prop("LensRing", "cylinder", ON_AXIS, (0.17, 0.004, 0.17), METAL, rot=(0, 0, 90)),
                           convex, concave, blur_plane, convex_prisms, concave_prisms])

# The image (and the blurred patch) show through the screen, on its back as on its front: the right
# view looks at the screen from beyond it.
image_pivot = apparatus.group("ImagePivot", ON_AXIS, [
    apparatus.prop("ImageArrow", "cube", (0, 0.04, 0), (0.012, 0.08, 0.012), LIT, glow=[0.6, 0.42, 0.05, 1])],
    active=False)
blurred = apparatus.prop("BlurredImage", "sphere", ON_AXIS, (0.012, 0.09, 0.09), [1, 0.85, 0.5, 0.6], active=False)
# The board is thin and its back is away from the light: it (and the image on it) glow a little of
# their own, so the image reads on a light board from beyond the screen too, not on a dark grey one.
board = apparatus.prop("Board", "cube", ON_AXIS, (0.006, 0.22, 0.24), WHITE, glow=[0.55, 0.55, 0.53, 1])
screen = stand("Screen", 0.6, [board, image_pivot, blurred], held=("Board",),
               comps=[{"type": NS + "DragScreen", "minX": 0.05, "maxX": 1.0, "catchWithin": 3}])

line = functools.partial(lines.line, width=0.004, active=False)
rays = O("RayDiagram", [], [line("Axis", [0.2, 0.2, 0.25, 1], width=0.002),
                            line("RayUp", [0.9, 0.15, 0.1, 1]), line("RayDown", [0.1, 0.35, 0.9, 1])])

cam = cams.main((-0.55, 0.9, -1.75), (24, 8, 0), fov=50)
VIEW_POSES = {"Front": ((-0.55, 0.9, -1.75), (24, 8, 0)), "Left": ((-1.9, 0.7, -0.9), (20, 55, 0)),
              "Right": ((1.9, 0.5, -0.6), (12, -70, 0)), "Top": ((0, 2.4, -0.1), (88, 0, 0))}
poses = {n: O("Cam%sPos" % n, pos=p, rot=r) for n, (p, r) in VIEW_POSES.items()}
target = O("CameraTarget", pos=(0, AXIS_Y, 0))
light = cams.sun((0, 3, 0), (45, 65, 0), cams.WARM_SUN)
manager, bench_ctl = O("UIManager"), O("Bench")
u = on(manager, NS + "UIManagerLenses")


def b(comp, method):
    return call(bench_ctl, NS + comp, method)


def words(name, said, where, colour, size=24, inset=8, ink=ui.INK, active=True):
    """Words filling a box of one colour placed by `where`, `inset` in from its edges."""
    return ui.notice(name, said, where, (2 * inset, 2 * inset), size, colour, ink, active=active)


def light_words(name, said, where, active=True):
    """Words on the light panel a text keeps over the bench, which lets clicks through."""
    panel = words(name, said, where, ui.TEXT_PANEL, 22, active=active)
    panel["components"][0]["raycastTarget"] = False
    return panel


# The top row starts right of the app's Back (tools/scenes/layout.py BACK_CORNER).
objective_buttons = [ui.button_at("Objective%d" % k, str(k), ((59 + 71 * k, 0), (64, 56), L, L),
                                  [u("Objective" + w)], size=26, locked=[0.75, 0.75, 0.78, 1])
                     for k, w in enumerate(["One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight"], 1)]
for ob in objective_buttons:
    ob["components"][1]["interactable"] = False
label = ui.text_at("ObjectivesLabel", "Objectives", ((0, 0), (126, 60), L, L), 22)
objectives = ui.group("ObjectivePanel", [label] + objective_buttons,
                      ((320, -20), (700, 60), TL, TL))
caption = ui.text_at("ObjectiveCaption", "", ((-30, -24), (860, 50), TR, TR), 28)
# Outside the guided mode, what to do for the objective, on a light panel above the line under the bench.
free_hint = light_words("FreeHint", "", ((-20, 130), (940, 76), B, B))


def control(name, caption_text, calls, where, usable=True, active=True):
    btn = ui.rect(ui.control(name, caption_text, calls, active=active, locked=DISABLED), *where)
    btn["components"][1]["interactable"] = usable
    return btn


# Two to a row: the laser's on and off, the two lenses.
laser_on, laser_off, convex_b, concave_b = (
    control(name + "Button", said, [b(part, method)], ((x, y), (135, 50), corner, corner), usable=y == -10)
    for name, said, part, method, x, y, corner in (
        ("LaserOn", "Laser on", "LaserOnOff", "LaserON", 10, -10, TL),
        ("LaserOff", "Laser off", "LaserOnOff", "LaserOFF", -10, -10, TR),
        ("ConvexLens", "Convex lens", "LensSwitch", "ClickeConvexLens", 10, -70, TL),
        ("ConcaveLens", "Concave lens", "LensSwitch", "ClickConcaveLens", -10, -70, TR)))
infinity_b = control("InfinityButton", "Object at infinity", [u("ObjectAtInfinity")],
                     ((0, -130), (280, 50), T, T))
# What comes before the object can be sent away, said when the button is pointed at too early.
laser_on_message = light_words("InfinityHoverHint", "Turn the laser on and make a lens first",
                               ((345, -250), (420, 60), TL, TL), active=False)
infinity_b["components"].append({"type": NS + "ObjectAtInfinityMouseHover", "laserOnMessage": R(laser_on_message)})
set_object = control("SetObjectButton", "Set object", [b("SetScreenAndObject", "SetObject")],
                     ((0, 0), (280, 50), T, T), usable=False)
set_screen = control("SetScreenButton", "Set screen", [b("SetScreenAndObject", "SetScreen")],
                     ((0, -60), (280, 50), T, T), usable=False)
set_group = ui.group("SetObjectScreen", [set_object, set_screen], ((0, -190), (280, 110), T, T),
                     False)
# The hide button in the show button's place.
show_ray, hide_ray = [control(n + "RayButton", n + " ray diagram", [u(n + "RayDiagram")],
                              ((0, 0), (280, 50), T, T), active=n == "Show")
                      for n in ("Show", "Hide")]
ray_panel = ui.group("RayDiagramButtons", [show_ray, hide_ray], ((0, -310), (280, 110), T, T),
                     False)
controls = ui.panel("Controls", [laser_on, laser_off, convex_b, concave_b, infinity_b, set_group,
                                 ray_panel], where=((30, -130), (300, 560), TL, TL))

field_text = ui.fill(ui.text("FocalFieldText", "", 24), 6)
# The field is tinted so that it shows on the white panel.
field = O("FocalLengthField", [{"type": "Image", "color": [0.82, 0.89, 1, 1]},
                               {"type": "InputField", "textComponent": R(field_text, "Text"),
                                "contentType": "DecimalNumber", "onEndEdit": [u("ReturnKeyEvent")]}],
          [field_text], ui=True)
ui.rect(field, (-100, -60), (220, 54), T, T)
ok = control("OkButton", "OK", [u("PressOk")], ((130, -60), (140, 54), T, T), usable=False)
right = words("RightMark", "Right", ((0, 16), (480, 44), B, B), [0.1, 0.45, 0.2, 1], 22, 0, ui.WHITE, False)
wrong = words("WrongMark", "Wrong - look at the scale again", ((0, 16), (480, 44), B, B), DARK_RED, 20, 0, ui.WHITE,
              False)
entry = ui.panel("FocalLengthPanel", [
    ui.text_at("EntryLabel", "Focal length f (cm)", ((0, -10), (480, 40), T, T)), field, ok, right,
    wrong], where=((-30, -100), (520, 200), TR, TR))
info = words("ImageInfo", "", ((0, 30), (900, 90), B, B), ui.PANEL)
slider = ui.rect(ui.slider("ScreenSlider", 0.05, 1.0, 0.6, calls=[u("SliderValueChanged")]),
                 (-40, 60), (420, 30), BR, BR)
slider_label = ui.text_at("ScreenSliderLabel", "Move the screen", ((-40, 100), (420, 36), BR, BR),
                          22)
focal_point = ui.text_at("FocalPointText", "F: the focus, 2F: twice the focal length from the lens",
                         ((-30, -80), (880, 36), TR, TR), 22, active=False)
# The lesson's parts: the panel that offers them at the start, the video with its progress bar, and
# the assessment, opened in the browser.
lesson = O("Lesson")
component_panel, video_panel, assessment_panel, _ = lesson_ui.panels(
    lesson, NS + "ComponentButtonClickLenses", NS + "VideoProgressBar", "Image formation by lenses", "image-formation",
    "Video: how a lens forms an image", "https://assessments.quillet.example/lenses/image-formation", length=95,
    bar=lesson, seek=False, back=DARK_RED, face=ui.WHITE, title_size=32, locked=None)
lesson_button = ui.button_at("LessonButton", "Lesson", ((30, 40), (200, 56), BL, BL), [
    call(lesson, NS + "ComponentButtonClickLenses", "BackToComponentPanel")], size=22)
switch = O("CameraSwitch")
view_buttons = [ui.tints(ui.button_at(n + "ViewButton", n, ((140 * k, 0), (130, 56), L, L), [
    call(switch, NS + "CameraSwitchLens", n + "CameraView")], size=20), normal=ui.WHITE)
                for k, n in enumerate(VIEW_POSES)]

mm = on(cam, NS + "MouseMovement")
zoom_slider = ui.rect(ui.slider("ZoomSlider", 20, 70, 50, whole=True,
                                calls=[mm("SliderValueCameraChanged")]), (0, 30), (160, 24), B, B)
zoom_out = control("ZoomOutButton", "-", [mm("CameraZoomOut")], ((10, 12), (50, 50), BL, BL))
zoom_in = control("ZoomInButton", "+", [mm("CameraZoomIn")], ((-10, 12), (50, 50), BR, BR))
zoom_panel = ui.panel("ZoomPanel", [ui.text_at("ZoomLabel", "Zoom", ((0, -6), (280, 36), T, T), 22),
                                    zoom_out, zoom_slider, zoom_in],
                      where=((30, 110), (300, 110), BL, BL))
reset = ui.paint(control("ResetButton", "Reset", [u("ResetScene")], ((250, 40), (160, 56), BL, BL)),
                 DARK_RED)

# The guided mode: its button reloads the bench into the mode; in it a banner, the exit, a card
# that slides in with its Next, and one hint at a time.
guide = O("GuidedMode")
gm = on(guide, NS + "InstructionDataScriptLenses")
GUIDE_AT = ((30, -705), (190, 60), TL, TL)  # under the controls, clear of the app's Back
guide_button = ui.paint(control("GuideButton", "Guide me", [gm("InstructionClick")], GUIDE_AT),
                        GUIDE_ORANGE)
guide_exit = ui.paint(control("ExitGuideButton", "Leave guide", [gm("ExitInstructionMode")],
                              GUIDE_AT, active=False), DARK_RED)
banner = words("GuideBanner", "Guided mode: one step at a time", ((940, -170), (400, 50), TL, TL), GUIDE_ORANGE, 24, 0,
               ui.WHITE, False)
guide_card = ui.panel("GuideCard", [
    ui.text_at("GuideCardText", "The guided bench: first the camera, then objective 1 (the focal "
               "length), the start of objective 2 and of objective 7, one step at a time.",
               ((0, -14), (720, 110), T, T)),
    control("GuideCardNext", "Next", [gm("ObjectiveNextClick")], ((0, 14), (160, 50), B, B))],
    ui.YELLOW, False, ((0, 0), (760, 200), C, C))
# The card waits above the screen's top edge and slides down into view.
guide_card_holder = ui.group("GuideCardHolder", [guide_card], ((0, 1000), (0, 0), T, C))


def hint(name, said, where, widths, high, button=None, method=None):
    does = button and control(name + "Button", button, [gm(method)],
                              ((-8, 0), (200, 50), ui.RIGHT, ui.RIGHT))
    return panels.hint_bar(name, said, where, widths, does or None, 24, high)


# The hints along the bottom of the screen, in the tour's order: name, the guide's field, words, and
# the button that does the step for the student with the guide's method.
STRIP_HINTS = [("HintLeft", "cameraLeftClickI", "Press Left to see the bench from the left."),
               ("HintFront", "cameraFrontClickI", "Press Front to come back to the front."),
               ("HintZoom", "cameraZoomInOutClickI", "Turn the mouse wheel to zoom in or out, or", "Zoom for me",
                "CameraZoomInInstruction"),
               ("HintOrbit", "cameraOrbitClickI", "Drag on the background to turn round the bench, or", "Turn for me",
                "CameraOrbitInstruction"),
               ("HintLaser", "onLaserGlowI", "Press Laser on to light the object."),
               ("HintConvex", "createConvexLensI", "Press Convex lens to make the lens."),
               ("HintInfinity", "objectAtInfinityI", "Press Object at infinity to send the object far away."),
               ("HintDragScreen", "dragScreenI", "Move the screen to where the image is sharp, or", "Move it for me",
                "ScreenDragInstruction"),
               ("HintEnterFocal", "enterFocalLenghtI", "Type the focal length you read off the scale, then Enter."),
               ("HintPressOk", "pressOkI", "Right. Press OK to go on to objective 2."),
               ("HintDragObject", "dragObjectI", "Put the object beyond 2F, on the orange zone, or", "Set it for me",
                "ObjectDragInstruction"),
               ("HintObserve", "observeImageGeneratedI", "Real, inverted and diminished: an object beyond 2F.", "Next",
                "ObserveImageGeneretedOnScreen"),
               ("HintCaseSeven", "caseSevenClickI", "Now the concave lens: press objective 7."),
               ("HintConcave", "createConcaveLensI", "Press Concave lens to make the lens."),
               ("HintDone", "instructionDoneMI", "That is the guided bench. Press Leave guide to try it on your own.")]
# The hints beside the controls they name: name, the guide's field, words, height.
SIDE_HINTS = [("HintSetObject", "setObjectI", "<- Set object puts it there", 300),
              ("HintSetScreen", "setScreenI", "<- Set screen puts it there", 360),
              ("HintShowRay", "showRayDiagramI", "<- Show the ray diagram", 420),
              ("HintHideRay", "hideRayDiagramI", "<- Hide the ray diagram", 420)]
hints = {n: hint(n, w, ((0, 135), (900, 64), B, B), (660, 870), 60, *button)
         for n, _, w, *button in STRIP_HINTS}
hints.update({n: hint(n, w, ((345, -y), (380, 50), TL, TL), (0, 360), 46)
              for n, _, w, y in SIDE_HINTS})
screen_label = labels.text3d("ScreenLabel", "Move this screen till the image is sharp", (0, 0.28, 0), 0.012,
                             [0.05, 0.35, 0.15, 1], font=48, rot=(10, 8, 0), active=False)
screen["children"].append(screen_label)
post = O("PostProcessing", [{"type": "PostProcessVolume", "sharedProfile": {"name": "Default"}}])
cursor = O("MouseCursor", [{"type": NS + "MouseCursor"}])
views = ui.group("Views", view_buttons, ((360, -100), (560, 56), TL, TL))
canvas = ui.canvas("Canvas", [objectives, caption, free_hint, laser_on_message, controls, entry, info, slider,
                              slider_label, focal_point, lesson_button, views, zoom_panel, reset, guide_button,
                              guide_exit, banner] + list(hints.values()) +
                   [guide_card_holder, component_panel, video_panel, assessment_panel], sorting=1, layer=5)

ui.lay(canvas, {
    "ComponentPanel": ((0, 0), (760, 360), C, C),
    "ComponentPanel/ComponentTitle": ((0, -30), (700, 60), T, T),
    **ui.in_line(["ComponentPanel/%sButton" % n for n in ("Video", "Simulation", "Assessment")], (-240, 60), (240, 0),
                 (210, 80), B),
    # The lesson's video and assessment views as the lesson family lays them out (no seek handle here).
    **{k: v for k, v in lesson_ui.RECTS.items() if k.startswith(("VideoPanel", "AssessmentPanel"))
       and not k.endswith("SeekHandle")},
})
cam["components"].append({"type": NS + "MouseMovement", "target": R(target, "Transform"), "distance": 1.95,
                          "yMinLimit": 5, "yMaxLimit": 85, "minZoomV": 20, "maxZoomV": 70,
                          "cameraZoomInOutSlider": R(zoom_slider, "Slider"), "camZoomInButton": R(zoom_in, "Button"),
                          "camZoomOutButton": R(zoom_out, "Button")})
switch["components"] = [{"type": NS + "CameraSwitchLens", "mainCam": R(cam), "camMoveSpeed": 1,
                         "scaleNumbers": R(scale_numbers),
                         **{"cam%sPos" % n: R(poses[n]) for n in VIEW_POSES},
                         "frontButton": R(view_buttons[0], "Button"), "leftButton": R(view_buttons[1], "Button"),
                         "rightB": R(view_buttons[2], "Button"), "topButton": R(view_buttons[3], "Button"),
                         "screenWorldCanvas": R(screen_label), "lensBlurPlane": R(blur_plane)}]
guide["components"] = [{"type": NS + "InstructionDataScriptLenses", "objectivePanel": R(guide_card),
                        "objectiveTransform": R(guide_card, "RectTransform"), "instructionButton": R(guide_button),
                        "instructinoImage": R(banner), "exitInstructionMode": R(guide_exit),
                        **{field: R(hints[n]) for n, field, *_ in STRIP_HINTS + SIDE_HINTS},
                        "laserOnButton": R(laser_on, "Button"), "laserOffButton": R(laser_off, "Button"),
                        "postProcessingObject": R(post),
                        "instructionModeProfile": {"name": "GuidedMode", "settings": {"vignette.intensity": 0.4,
                                                                                      "colorGrading.saturation": -30}}}]

# Each objective's marker, on the table behind the zones.
arrows = [apparatus.prop("Arrow%d" % k, "cube", (x, 0.005, 0.14), (0.03, 0.01, 0.03), [0.9, 0.2, 0.2, 1], active=False)
          for k, x in enumerate([F, -0.8, -0.6, -0.45, -0.3, -0.2, F, -0.45], 1)]
manager["components"] = [{"type": NS + "UIManagerLenses", "infinityB": R(infinity_b),
                          "inputFieldFocalLenghtPanel": R(entry), "objectivePanel": R(objectives),
                          "rayDiagramButtonPanel": R(ray_panel), "setObjectScreenConatainer": R(set_group),
                          "focalPointText": R(focal_point), "focalMarks": R(focal), "focalLengthRight": R(right),
                          "focalLengthWrong": R(wrong), "objectiveSentance": R(caption, "Text"),
                          "freeHint": R(free_hint["children"][0], "Text"), "okfocalLengthB": R(ok, "Button"),
                          "setObjectButton": R(set_object, "Button"), "setScreenButton": R(set_screen, "Button"),
                          "convexLensB": R(convex_b, "Button"), "concaveLensB": R(concave_b, "Button"),
                          "resetButton": R(reset, "Button"), "showRayB": R(show_ray, "Button"),
                          "hideRayB": R(hide_ray, "Button"),
                          "objectiveButton": [R(x, "Button") for x in objective_buttons],
                          "arrow3dObjects": [R(a) for a in arrows], "zones": [R(z) for z in zones],
                          "slider": R(slider, "Slider"), "inputField": R(field, "InputField"),
                          "screenMoveSpeedAtInfinity": 2, "observeDelayCHelp": 8,
                          "greyColor": [0.32, 0.36, 0.45, 1], "blackColor": [0.05, 0.4, 0.2, 1]}]
bench_ctl["components"] = [
    {"type": NS + "LaserOnOff", "laserGlow": R(glow)},
    {"type": NS + "LaserMovement", "laserStand": [R(k, "MeshRenderer") for k in laser["children"][:2]],  # saddle, rod
     "laserStandNormalMat": METAL},
    {"type": NS + "LensSwitch", "convexLens": R(convex), "concaveLens": R(concave),
     "convexSmallPrisms": R(convex_prisms), "concaveSmallPrisms": R(concave_prisms)},
    {"type": NS + "ScreenMovement", "laserObject3d": R(laser), "screenGO": R(screen), "lens": R(lens),
     "ledBulbsScreen": R(image_pivot), "blurredImage": R(blurred), "laserInfinityGO": R(infinity),
     "imageInfoText": R(info["children"][0], "Text"), "imageInfoPanel": R(info), "focalLength": 30},
    {"type": NS + "SetScreenAndObject", "objectDistances": OBJECT_DISTANCES,
     "setObjectButton": R(set_object, "Button"), "setScreenButton": R(set_screen, "Button")},
    {"type": NS + "RayDiagramLineRenderer", "lrAxis": R(rays["children"][0], "LineRenderer"),
     "lrUP": R(rays["children"][1], "LineRenderer"), "lrDown": R(rays["children"][2], "LineRenderer"),
     "axisY": AXIS_Y, "objectHeight": 0.08}]

scene = {"objects": [cam, light, table, bench, zone_group, laser, infinity, lens, screen, rays] + arrows
         + list(poses.values()) + [target, switch, manager, bench_ctl, lesson, guide, post, cursor, canvas]}
write_json(out_path(__file__, "Lenses.json"), scene)
