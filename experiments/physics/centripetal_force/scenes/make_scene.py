#!/usr/bin/env python3
"""Writes CentripetalForce.json, the merry-go-round of module CentripetalForce: a round platform
on its central post in a playground, striped so its turning shows, a rider on one of its two seats
(2 m and 3.5 m from the centre), the thrown rider that flies off when friction cannot hold the
rider, the force arrows seen from above, and the controls: the rider's mass and the speed (sliders
with - and +), the seat, the force bars, the formula, slow motion, pause, reset, the zoom, and the
guidance with its steps. Laid out against 1920 x 1080 (the app's Back keeps the top-left corner).
This file holds only the bench's data.
"""
from scenes import apparatus, camera, guidance, out_path, screens, ui, write_json
from scenes import lesson as lesson_ui
from scenes import playground
from scenes.animators import Anim, St, When
from scenes.core import O, R, call
from scenes.curves import show
from scenes.namespace import Namespace

NS = "CentripetalForce."
own = Namespace(NS)
TITLE = "Centripetal force on a merry-go-round"
PLAN = ("A rider sits on a turning merry-go-round. Friction on the seat gives the centripetal force that keeps "
        "the rider going round. Change the rider's mass, the speed and the seat, and find when the rider slides off.")
STEPS = [("TopView", "Drag on the playground until you look down on the merry-go-round from above."),
         ("Formula", "Press Formula to see how the force is worked out."),
         ("Zoom", "Zoom in with the wheel, the zoom slider or its + button."),
         ("Mass", "Press + beside the rider's mass to make the rider heavier."),
         ("Speed", "Press + beside the speed to turn faster."),
         ("Radius", "Move the rider to the outer seat, 3.5 m from the centre."),
         ("Reset", "Press Reset to start again."),
         ("SlowMotion", "Press Slow motion to watch closely."),
         ("PlayPause", "Press Pause to stop the ride, and Play to go on.")]

GRASS, SAND = [0.45, 0.66, 0.33, 1], [0.87, 0.78, 0.58, 1]
STEEL, RED = [0.6, 0.62, 0.66, 1], [0.85, 0.2, 0.15, 1]
DECK_R, DECK_Y, DECK_T = 4.2, 0.32, 0.08  # the platform's radius, its centre's height, half its thickness
TOP = DECK_T  # the deck's top, in the platform's frame
RADII = (2.0, 3.5)


def seated_rider(i, r):
    """The rider on seat i (its seat is the platform's): "Fall" hides it, as the thrown rider takes its place."""
    fig = O("Rider%dFigure" % i, [], playground.child("Rider%d" % i, True))
    anim = Anim("Rider%d" % i, [], [{"name": "Seated"},
                                    St("Fall", 0.1, curves=[show("Rider%dFigure" % i, (0, False))])],
                [When("Seated", "Fall", "Fall")], "Seated")
    anim["runtimeAnimatorController"]["parameters"] = [{"name": "Fall", "type": "Trigger"}]
    return O("Rider%d" % i, [anim], [fig], pos=(r, TOP + 0.3, 0), active=i == 0)


# The platform (the scene library's merry-go-round): its deck in painted sectors, a seat and a handle
# bar at each radius, a ring of poles at the edge, the hub and the steering wheel.
deck, stripes, seats, bars, poles, hub, wheel = playground.merry_go_round(DECK_R, DECK_T, RADII)
riders = [seated_rider(i, r) for i, r in enumerate(RADII)]
rider_group = O("Riders", [], riders)
centripetal_arrow = apparatus.arrow("CentripetalArrow", 1.5, RED, rot=(0, 180, 0), pos=(RADII[0], TOP + 1.6, 0),
                                    active=False, thick=0.16)
velocity_arrow = apparatus.arrow("VelocityArrow", 1.5, [0.1, 0.65, 0.25, 1], rot=(0, 90, 0),
                                 pos=(RADII[0], TOP + 1.6, 0), active=False, thick=0.16)
platform = O("MerryGoRound", [{"type": "Rigidbody", "isKinematic": True, "useGravity": False, "mass": 30}],
             [deck] + stripes + seats + bars + poles + [hub, wheel, rider_group, centripetal_arrow, velocity_arrow],
             pos=(0, DECK_Y, 0))
# The post it turns on, standing in the sand of the playground.
post = apparatus.prop("CentralPost", "cylinder", (0, (DECK_Y - DECK_T) / 2, 0), (1.0, (DECK_Y - DECK_T) / 2, 1.0),
                      STEEL)
ground = apparatus.prop("Playground", "cube", (0, -0.05, 0), (400, 0.1, 400), GRASS,
                        comps=[apparatus.box_collider()])
sand = apparatus.prop("SandCircle", "cylinder", (0, 0.004, 0), (13, 0.004, 13), SAND)
thrown = O("ThrownRider", [{"type": "Rigidbody", "mass": 30, "drag": 0.6, "constraints": 112},
                           {"type": "CapsuleCollider", "radius": 0.25, "height": 1.1, "center": [0, 0.55, 0]}],
           playground.child("ThrownRider", False), active=False)
thrown["components"].append(own.comp("DummyForce", characterRbody=R(thrown, "Rigidbody")))
# The playground round it: a bench and a few trees, so the bench reads as a playground.
trees = []
for k, (x, z) in enumerate(((-12, 9), (11, 12), (-15, -6), (14, -10))):
    trees += [apparatus.prop("TreeTrunk%d" % k, "cylinder", (x, 1.2, z), (0.5, 1.2, 0.5), [0.45, 0.3, 0.18, 1]),
              apparatus.prop("TreeTop%d" % k, "sphere", (x, 3.4, z), (3.2, 3.2, 3.2), [0.25, 0.5, 0.22, 1])]
park_bench = [apparatus.prop("ParkBenchSeat", "cube", (8, 0.45, 6), (2.2, 0.1, 0.6), [0.6, 0.42, 0.25, 1]),
              apparatus.prop("ParkBenchLegL", "cube", (7.1, 0.2, 6), (0.1, 0.4, 0.5), STEEL),
              apparatus.prop("ParkBenchLegR", "cube", (8.9, 0.2, 6), (0.1, 0.4, 0.5), STEEL)]
scenery = O("Scenery", [], [ground, sand, post] + trees + park_bench)

# ---- the screen ----------------------------------------------------------------------------------
TL, TR, BR, B, T, C, RIGHT = ui.TL, ui.TR, ui.BR, ui.B, ui.T, ui.C, ui.RIGHT
uim = O("UIManager")
u = own.on(uim, "UIManager")
f = own.on(platform, "Force")
cam = camera.main(pos=(0, 7.0, -14.8), rot=(22, 0, 0), fov=45, background=[0.62, 0.8, 0.95, 1])


def amount(name, caption, shown, y, minus, bar, plus):
    """An amount in the controls panel, `y` down from its top: its caption and value, and under them
    -, its slider and +."""
    return [ui.text_at(name + "Label", caption, ((20, y), (260, 36), TL, TL), align="MiddleLeft"),
            ui.text_at(name + "Value", shown, ((-20, y), (150, 36), TR, TR), 26),
            ui.rect(minus, (20, y - 46), (60, 52), TL, TL),
            ui.rect(bar, (0, y - 59), (280, 26), T, T),
            ui.rect(plus, (-20, y - 46), (60, 52), TR, TR)]


def force(name, caption, y, bar):
    """A force in the forces panel, `y` down from its top: its caption and value over its bar."""
    return [ui.text_at(name + "Label", caption, ((20, y), (290, 36), TL, TL), align="MiddleLeft"),
            ui.text_at(name + "Value", "", ((-20, y), (140, 36), TR, TR), 26),
            ui.rect(bar, (0, y - 44), (430, 24), T, T)]


def bottom(name, caption, x, width, calls, **kw):
    """A button along the bottom of the screen, `x` from its middle."""
    return ui.button_at(name, caption, ((x, 40), (width, 60), B, B), calls, **kw)


mass_slider = ui.slider("MassSlider", 30, 50, 30, whole=True, calls=[f("ChangeMass")])
speed_slider = ui.slider("SpeedSlider", 1, 6, 2.5, calls=[f("ChangeVelocity")])
friction_bar = screens.reading_bar("FrictionBar", 0, 400, [0.15, 0.6, 0.25, 1])
force_bar = screens.reading_bar("ForceBar", 0, 400, RED)
mass_minus = ui.button("MassMinus", "-", calls=[u("DecreaseMass")])
mass_plus = ui.button("MassPlus", "+", calls=[u("IncreaseMass")])
speed_minus = ui.button("SpeedMinus", "-", calls=[u("DecreaseVelocity")])
speed_plus = ui.button("SpeedPlus", "+", calls=[u("IncreaseVelocity")])
radius_buttons = [ui.button_at("Radius%d" % i, "%g m" % r, ((x, -304), (200, 60), a, a),
                               [u("ChangeRadius")], ui.WHITE)
                  for i, (r, x, a) in enumerate(zip(RADII, (20, -20), (TL, TR)))]
radius_label = ui.text_at("RadiusLabel", "Seat (distance from the centre)",
                          ((20, -256), (430, 36), TL, TL), align="MiddleLeft")
mass = amount("Mass", "Rider's mass", "30.0 Kg", -14, mass_minus, mass_slider, mass_plus)
speed = amount("Speed", "Speed of the seat", "2.5 m/s", -134, speed_minus, speed_slider, speed_plus)
controls = ui.panel("Controls", mass + speed + [radius_label] + radius_buttons,
                    where=((30, -140), (470, 400), TL, TL))
forces = ui.panel("Forces", force("Friction", "Most friction can give", -14, friction_bar) +
                  force("Force", "Centripetal force needed", -104, force_bar),
                  where=((30, -560), (470, 200), TL, TL))
formula_button = ui.button_at("FormulaButton", "Formula", ((30, -780), (470, 60), TL, TL),
                              [u("ToggleFormula")])
slow = bottom("SlowMotionButton", "Slow motion", -230, 220, [u("Rewind")])
play_pause = bottom("PlayPauseButton", "Pause", 0, 200, [u("PlayPause")])
reset = bottom("ResetButton", "Reset", 220, 200, [u("ResetScene")], color=ui.RESET_RED)
# The lab's own way out, for a build without the app around it; in the app the app's Back leaves.
back = ui.button_at("BackButton", "Back", ((-320, -30), (160, 64), TR, TR), active=False)
FORMULA_AT = ((0, -80), (1000, 60), T, T)
formula_bg = ui.rect(O("FormulaBackground", [{"type": "Image", "enabled": False,
                                              "color": ui.PANEL}], ui=True), *FORMULA_AT)
formula_panel = ui.group("FormulaAndValue", [ui.fill(ui.text(
    "FormulaText", "Centripetal force F = m v\u00b2 / r      Most friction = \u03bc m g  "
    "(\u03bc = 0.602)", 28))], FORMULA_AT, active=False)
speed_message = ui.notice("SpeedReduceMessage", "Slower: the ride now runs in slow motion", ((0, 144), (620, 64), T, B),
                          (16, 10), 26, ui.YELLOW)
fell = ui.notice("FellMessage", "The rider slid off! The force needed was more than friction could give. "
                 "Put the rider back, or press Reset, to ride again.", ((0, 130), (760, 100), B, B), (20, 10), 26,
                 ui.YELLOW, active=False)
# Once the platform has stopped: the thrown rider back on its seat, for another throw without a reload.
put_back = ui.button_at("PutBackButton", "Put the rider back", ((0, 250), (320, 60), B, B),
                         [f("DeactivateDummy")], active=False)
top_view = ui.panel("TopViewPicture", [
    ui.text_at("TopViewTitle", "Seen from above", ((0, -12), (560, 40), T, T), 28),
    ui.text_at("TopViewRed", "Red arrow: the centripetal force, towards the centre",
               ((20, -62), (560, 56), TL, TL), align="MiddleLeft"),
    ui.text_at("TopViewGreen", "Green arrow: the rider's velocity, along the ride",
               ((20, -120), (560, 56), TL, TL), align="MiddleLeft"),
    ui.text_at("TopViewFormula", "F = m v\u00b2 / r", ((0, 14), (560, 44), B, B), 28)],
    active=False, where=((609, 0), (600, 250), RIGHT, RIGHT))
zoom = ui.rect(ui.slider("ZoomSlider", 20, 70, 45), (-30, 157), (420, 26), BR, BR)
zoom_in = ui.button_at("ZoomIn", "Zoom +", ((-30, 40), (210, 60), BR, BR))
zoom_out = ui.button_at("ZoomOut", "Zoom -", ((-240, 40), (210, 60), BR, BR))
zoom_label = ui.text_at("ZoomLabel", "Zoom", ((-30, 190), (420, 36), BR, BR))
touch_hint = ui.notice("MobileControlMessage", "Pinch to zoom, drag one finger to look around",
                       ((0, -200), (620, 60), T, T), (16, 10), 24, ui.YELLOW, active=False)
# The guided mode: its button and exit, banner, objective, the hints beside the control each is about.
guide = O("GuidedMode")
g = own.on(guide, "InstructionDataScript")
post = O("PostProcessing", [{"type": "PostProcessVolume"}])
orbit_pose = O("OrbitClickPose", pos=(0, 17, -4), rot=(76, 0, 0))
HINTS = [("cameraZoomINOutI", "ZoomHint", "Zoom in: the wheel, the zoom slider or Zoom +", ((-30, 230), (520, 60), BR, BR)),
         ("cameraOrbitI", "OrbitHint", "Drag on the playground to look down from above", ((0, 160), (620, 60), C, C)),
         ("toggleFormulaI", "FormulaHint", "Press Formula", ((520, -780), (300, 60), TL, TL)),
         ("increaseMassI", "MassPlusHint", "Press + to make the rider heavier", ((520, -196), (460, 60), TL, TL)),
         ("decreaseMassI", "MassMinusHint", "Press - to make the rider lighter", ((520, -196), (460, 60), TL, TL)),
         ("increaseVelocityI", "SpeedPlusHint", "Press + to turn faster", ((520, -316), (460, 60), TL, TL)),
         ("decreaseVelocityI", "SpeedMinusHint", "Press - to turn slower", ((520, -316), (460, 60), TL, TL)),
         ("changeRadiusI", "RadiusHint", "Put the rider on the outer seat: 3.5 m", ((520, -442), (460, 60), TL, TL)),
         ("slowSpeedI", "SlowMotionHint", "Press Slow motion", ((-230, 130), (300, 60), B, B)),
         ("pauseGameI", "PauseHint", "Press Pause", ((0, 130), (240, 60), B, B)),
         ("playGameI", "PlayHint", "Press Play to go on", ((0, 130), (300, 60), B, B)),
         ("instructionModeDoneMassege", "GuideDone", "Well done! Leave guided mode to try it on your own.",
          ((0, 140), (760, 80), C, C))]
hints = [ui.notice(n, t, where, (16, 10), 24, ui.YELLOW, active=False) for _, n, t, where in HINTS]
direction_next = ui.button_at("DirectionNext", "Next", ((0, 12), (160, 48), B, B),
                              [g("DirectionForces")])
direction_text = ui.text_at("DirectionHintText", "The red arrow points to the centre: the "
                            "centripetal force. The green one is the rider's velocity.",
                            ((0, -8), (560, 80), T, T))
direction_hint = ui.panel("DirectionHint", [direction_text, direction_next], ui.YELLOW, False,
                          ((-30, -220), (600, 150), RIGHT, RIGHT))
objective_button = ui.button_at("ObjectiveButton", "Start", ((0, 20), (180, 60), B, B),
                                [g("ObjectiveButtonClick")])
objective_text = ui.rect(ui.text("ObjectiveText", "Objective: find what keeps the rider going "
                                 "round, and when the rider slides off", 28),
                         *ui.top_strip(110, 16))
objective = ui.panel("ObjectivePanel", [objective_text, objective_button], active=False,
                     where=((0, 0), (720, 220), T, (0.5, -2.1)))
# Between the formula line (80 to 140 below the top) and the mass hints (from 196): at 150 to 200 it
# ran under the mass hints' tops.
banner = ui.banner("GuidedBanner", "Guided mode", ((0, -146), (300, 46), T, T), 26, (0, 0))
guide_button = ui.button_at("InstructionButton", "Guide me", ((-30, -30), (260, 64), TR, TR),
                            [g("InstructionModeClick")])
exit_button = ui.button_at("ExitGuideButton", "Leave guided mode", ((-30, -30), (280, 64), TR, TR),
                           [g("ExitInstructionMode")], active=False)
title = ui.notice("TitleBar", TITLE, ((0, -14), (820, 60), T, T), (10, 6), 34)
# The fall locks controls: they darken, their captions stay readable.
canvas = screens.canvas("Canvas", [title, controls, forces, formula_button, slow, play_pause, reset,
                                   back, formula_bg, formula_panel, zoom_label, zoom, zoom_in, zoom_out, top_view,
                                   speed_message, fell, put_back, touch_hint] + hints + [direction_hint, objective, banner,
                                                                              guide_button, exit_button], sorting=1)
uim["components"] = [own.comp(
    "UIManager", massSlider=R(mass_slider, "Slider"), massValue=R(controls["children"][1], "Text"),
    massIncrement=R(mass_plus, "Button"), massDecrement=R(mass_minus, "Button"),
    velocitySlider=R(speed_slider, "Slider"), velocityValue=R(controls["children"][6], "Text"),
    velocityIncrement=R(speed_plus, "Button"), velocityDecrement=R(speed_minus, "Button"),
    accelrationValue=R(forces["children"][1], "Text"), accelrationSlider=R(friction_bar, "Slider"),
    cpValue=R(forces["children"][4], "Text"), cpSlider=R(force_bar, "Slider"),
    radiusButtons=[R(b, "Button") for b in radius_buttons], characterAtDifferentRadius=[R(r) for r in riders],
    playPauseButton=R(play_pause, "Button"), backButton=R(back, "Button"), resetButton=R(reset, "Button"),
    slowMotionButton=R(slow, "Button"), toggleButton=R(formula_button, "Button"), play={"name": "play"},
    pause={"name": "pause"}, speedReduceMessage=R(speed_message, "RectTransform"),
    formulaAndValue=R(formula_panel), formulaAndValueContainer=R(formula_bg, "Image"),
    characterObject=R(rider_group))]
platform["components"].append(own.comp("Force", radius=RADII[0], characterRbody=R(platform, "Rigidbody"),
                                       dummyCharacter=R(thrown), fellMessage=R(fell),
                                       putBackButton=R(put_back)))
viewer = O("LabelViewer", [own.comp("LabelViewer", centrieptalForceArrow=R(centripetal_arrow),
                                    velocityForceArrow=R(velocity_arrow),
                                    representationImage=R(top_view, "RectTransform"))])
target = O("OrbitTarget", pos=(0, 1.0, 0))
cam["components"] += [own.comp("MouseMovement", target=R(target, "Transform"), distance=16, x=0, y=22,
                               yMinLimit=5, yMaxLimit=88, cameraZoomInOutSlider=R(zoom, "Slider"),
                               cameraZoomIn=R(zoom_in, "Button"), cameraZoomOut=R(zoom_out, "Button"),
                               mobileControlMessage=R(touch_hint), minZoomV=20, maxZoomV=70),
                      own.comp("MouseCursor")]
camera.zoom_by(cam, NS, zoom, zoom_in, zoom_out, 0)

guide["components"] = [own.comp(
    "InstructionDataScript", objectivePanel=R(objective), objectivePanelRect=R(objective, "RectTransform"),
    instructionButton=R(guide_button, "Button"), exitInstructionPanel=R(exit_button), instructionModeImage=R(banner),
    postProcessingObject=R(post, "PostProcessVolume"), instructionMode={"name": "Guided"}, mainCam=R(cam),
    cameraPositionOrbitClick=R(orbit_pose, "Transform"), directionForceI=R(direction_hint),
    **{field: R(h) for (field, *_), h in zip(HINTS, hints)})]

# The lesson's start panel over the whole view at the lab's opening: the explainer video, the ride
# (Simulation), the assessment page; the ride's own reloads open on the ride.
lesson = O("Lesson")
lesson_canvas, lesson_video, _ = lesson_ui.canvas(lesson, NS + "ComponentButtonClickCentripetalForce", NS + "VideoProgressBar",
                                       TITLE, "merry-go-round", "Video: what keeps a rider going round",
                                       "https://assessments.quillet.example/centripetal-force", length=8)
# The clip's Pause and Play either side of the video view's Back.
video_view = next(o for o in lesson_canvas["children"] if o["name"] == "VideoPanel")
video_view["children"] += [ui.button("VideoPauseButton", "Pause", calls=[call(lesson_video, "VideoPlayer", "Pause")]),
                           ui.button("VideoPlayButton", "Play", calls=[call(lesson_video, "VideoPlayer", "Play")])]
ui.lay(lesson_canvas, {"VideoPanel/VideoPauseButton": ((-230, 30), (200, 56), B, B),
                       "VideoPanel/VideoPlayButton": ((230, 30), (200, 56), B, B)})

help_canvas = guidance.windows(PLAN, tabs=[guidance.tab(TITLE, STEPS)])

scene = {"objects": [cam, camera.sun(pos=(0, 20, 0), rot=(50, -30, 0)), scenery, platform, thrown, target, viewer,
                     uim, guide, post, orbit_pose, canvas, help_canvas, lesson, lesson_canvas,
                     screens.event_system()]}
write_json(out_path(__file__, "CentripetalForce.json"), scene)
