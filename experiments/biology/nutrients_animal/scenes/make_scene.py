#!/usr/bin/env python3
"""Writes NutrientsAnimal.json, the nutrition-in-animals lab: a row of tabs that open its activities
through the activity switcher (a welcome card first), and the iodine test on a bench: a beaker of
rice water, a bottle of iodine with its dropper and a test tube in its rack, clicked in that order,
each blinking while it waits. Laid out against 1920 x 1080; only this lab's data.
"""
import math

from scenes import apparatus, camera as views, film, geometry, labels, out_path, screens, tour, ui
from scenes import meshes as M, orbiting, write_json
from scenes.animators import Picked
from scenes.core import O, R, bind, call, refs, set_active
from scenes.curves import colour, move, pour, scale, show, turn

NS = "NutrientsAnimal."
TITLE = "Nutrition in animals"
RICE_WATER = (0.96, 0.95, 0.9, 0.85)
BLUE_BLACK = (0.08, 0.07, 0.28, 0.95)
IODINE = (0.55, 0.25, 0.05, 0.9)
BROWN_GLASS = (0.42, 0.2, 0.06, 1)
BACKGROUND = (0.8, 0.87, 0.95, 1)

# The tabs, each the name of the activity it opens.
TABS = [("IodineTest", "Iodine test"), ("HumanDigestion", "Human digestion"), ("NaturalIndicator", "Flower indicators")]


def con_animator(name, states, enabled=True, param="con", start=-1):
    """An animator driven by the integer `param` (at `start` first), resting in Idle: `states` maps a
    value to (state name, length, curves); each value plays its state from any other."""
    return Picked(name, param, {v: {"name": state, "length": length, "curves": list(curves)}
                                for v, (state, length, curves) in states.items()},
                  "Idle", [{"name": "Idle", "length": 1}], start, enabled)


def box(center, size, enabled=True):
    return {"type": "BoxCollider", "center": list(center), "size": list(size), "enabled": enabled}


def camera_at(name, pos, rot, active=True, fov=45):
    return O(name, [{"type": "Camera", "fieldOfView": fov, "clearFlags": "SolidColor",
                     "backgroundColor": list(BACKGROUND)}], pos=pos, rot=rot, tag="MainCamera", active=active)


def room(width=3):
    return [apparatus.table("Table", size=(width, 0.1, 1.4)),
            apparatus.prop("Wall", "cube", (0, 1.2, 0.75), (4, 2.6, 0.05), (0.93, 0.93, 0.9, 1))]


# ---- the iodine test ------------------------------------------------------------------------------

TUBE_AT = (0.0, 0.0, 0.0)
BEAKER_AT = (-0.32, 0.0, 0.0)
BOTTLE_AT = (0.3, 0.0, 0.0)
TUBE_R, TUBE_L = 0.022, 0.2


def rack():
    """A test-tube rack: base, two posts and the top plate the tube stands through."""
    return apparatus.group("Rack", TUBE_AT, [
        apparatus.block("RackBase", (0, 0.005, 0), (0.16, 0.01, 0.07), apparatus.WOOD),
        apparatus.block("RackPostLeft", (-0.075, 0.065, 0), (0.01, 0.11, 0.06), apparatus.WOOD),
        apparatus.block("RackPostRight", (0.075, 0.065, 0), (0.01, 0.11, 0.06), apparatus.WOOD),
        apparatus.block("RackTop", (0, 0.125, 0), (0.16, 0.01, 0.07), apparatus.WOOD)])


def test_tube():
    """The test tube on the rack's base: its glass, the rice water it is given and the blue-black
    it turns; its animator fills it (1), turns it (2), shakes it for a look (5) and empties it (4)."""
    glass = apparatus.shaped("TubeGlass", M.test_tube(TUBE_R, TUBE_L + TUBE_R), "test-tube",
                             (0, TUBE_L / 2 + TUBE_R, 0), (2 * TUBE_R, TUBE_L / 2, 2 * TUBE_R), apparatus.GLASS_WALL)
    level = 0.09
    def contents(name, colour):
        return apparatus.shaped(name, M.test_tube_contents(TUBE_R, TUBE_L + TUBE_R, level), "test-tube-contents",
                                (0, 0.001, 0), (2 * TUBE_R, level, 2 * TUBE_R), colour, active=False)
    rice, stained = contents("RiceWater", RICE_WATER), contents("BlueBlack", BLUE_BLACK)
    full = (2 * TUBE_R, level, 2 * TUBE_R)
    states = {
        1: ("Fill", 2.2, [show("RiceWater", (0, False), (1.0, True)),
                          scale("RiceWater", (1.0, (full[0], 0.001, full[2])), (2.0, full))]),
        2: ("Stain", 3.1, [show("RiceWater", (0, True), (2.7, False)), show("BlueBlack", (0, False), (2.7, True))]),
        5: ("Look", 0.8, [turn("", (0, (0, 0, 0)), (0.2, (0, 0, 6)), (0.4, (0, 0, -6)), (0.6, (0, 0, 4)),
                               (0.8, (0, 0, 0)))]),
        4: ("Empty", 0.1, [show("RiceWater", (0, False)), show("BlueBlack", (0, False)),
                           scale("RiceWater", (0, full))]),
    }
    tube = O("TestTube", [con_animator("TestTube", states), box((0, 0.12, 0), (0.06, 0.24, 0.06), enabled=False)],
             [glass, rice, stained], pos=(TUBE_AT[0], 0.011, TUBE_AT[2]))
    return tube, stained


def beaker():
    """The beaker of rice water: it pours into the test tube when clicked (1) and stands back (4)."""
    b = apparatus.beaker("RiceBeaker", BEAKER_AT, height=0.16, radius=0.06, liquid=0.55, liquid_color=RICE_WATER)
    # Tipped, its lowest lip stands over the tube's mouth (it stood 8 cm past the tube), and the rice
    # water runs from it down into the tube while it is held there.
    tilt, lip = -70, (0.06, 0.16)
    a = math.radians(tilt)
    over = (TUBE_AT[0] - (lip[0] * math.cos(a) - lip[1] * math.sin(a)), 0.3, 0)
    kids = b["children"]
    kids.append(stream("RiceBeaker", over, RICE_WATER, tilt, lip, surface=0.09))
    # The rice water goes down while the beaker is tipped over the tube (to 60 % of its height, its
    # foot kept on the beaker's floor); the reset fills it again.
    liquid = kids[1]
    name, full, size = liquid["name"], tuple(liquid["transform"]["position"]), tuple(liquid["transform"]["scale"])
    low_size = (size[0], size[1] * 0.6, size[2])
    low = (full[0], full[1] - (size[1] - low_size[1]), full[2])
    poured = pour(BEAKER_AT, over, tilt, length=2.0) + [move(name, (0.9, full), (1.5, low)),
                                                         scale(name, (0.9, size), (1.5, low_size)),
                                                         show("RiceBeakerStream", (0, False), (0.9, True), (1.5, False))]
    b["components"] += [con_animator("RiceBeaker", {1: ("Pour", 2.0, poured),
                                                    4: ("Stand", 0.1, [move("", (0, BEAKER_AT)), move(name, (0, full)),
                                                                       scale(name, (0, size)), turn("", (0, (0, 0, 0))),
                                                                       show("RiceBeakerStream", (0, False))])}),
                        box((0, 0.08, 0), (0.14, 0.17, 0.14))]
    kids.append(labels.ink("RiceLabel", "Rice water", (0, 0.19, -0.07), size=0.005))
    return b, kids[1]


def bottle():
    """The iodine bottle: brown glass, its neck, its label; a click nudges it toward the tube (1)."""
    profile = [(0, 0), (0.04, 0), (0.042, 0.004), (0.042, 0.09), (0.03, 0.11), (0.014, 0.118), (0.014, 0.135),
               (0, 0.135)]
    body = apparatus.shaped("BottleBody", geometry.revolve(profile, 40).outward(), "iodine-bottle", (0, 0.0675, 0),
                            (0.084, 0.0675, 0.084), BROWN_GLASS)
    label = labels.ink("IodineLabel", "Iodine", (0, 0.06, -0.044), size=0.0045, color=(0.1, 0.05, 0, 1))
    paper = apparatus.prop("LabelPaper", "cube", (0, 0.06, -0.041), (0.06, 0.03, 0.004), (0.85, 0.75, 0.5, 1))
    b = apparatus.group("IodineBottle", BOTTLE_AT, [body, paper, label], comps=[
        con_animator("IodineBottle", {1: ("Nudge", 0.6, [move("", (0, BOTTLE_AT), (0.3, (BOTTLE_AT[0] - 0.02, 0, 0)),
                                                              (0.6, BOTTLE_AT))]),
                                      4: ("Stand", 0.1, [move("", (0, BOTTLE_AT))])}),
        box((0, 0.07, 0), (0.09, 0.14, 0.09), enabled=False)])
    return b, body


def dropper():
    """The dropper standing in the bottle's neck: its glass, rubber bulb and the iodine it draws up.
    Its "con": 0 at rest, 1 drawn up, 2 waiting full in the bottle, 3 lifted out, carried over the
    test tube and emptied into it, 4 back in the bottle. It waits for the iodine's click in the
    bottle's neck: lifted out and held at once, it hung in the air, in no hand, until the click."""
    glass = geometry.revolve([(0, 0), (0.002, 0), (0.006, 0.02), (0.006, 0.1), (0, 0.1)], 24).outward()
    # The bulb made where it sits, on the glass's top (made at the glass's foot, it stood round the tip).
    bulb = geometry.revolve([(0, 0.1), (0.009, 0.104), (0.011, 0.12), (0.008, 0.134), (0, 0.136)], 24).outward()
    fill = geometry.revolve([(0, 0), (0.0015, 0), (0.005, 0.02), (0.005, 0.06), (0, 0.06)], 24).outward()
    iodine = apparatus.shaped("DropperIodine", fill, "dropper-iodine", (0, 0.001, 0), (0.01, 0.06, 0.01), IODINE,
                              active=False)
    drop = apparatus.prop("Drop", "sphere", (0, -0.01, 0), (0.008, 0.01, 0.008), IODINE, active=False)
    rest = (BOTTLE_AT[0], 0.11, 0)
    # Carried only as high as its tip must clear the bottle and the tube: its bulb stays under the
    # hint's card at the window's top.
    held = (BOTTLE_AT[0], 0.25, 0)
    over = (TUBE_AT[0], 0.25, 0)
    into = (TUBE_AT[0], 0.24, 0)
    full, empty = (0.01, 0.06, 0.01), (0.01, 0.001, 0.01)
    states = {
        0: ("Rest", 0.1, [move("", (0, rest)), show("DropperIodine", (0, False))]),
        1: ("DrawUp", 1.0, [show("DropperIodine", (0, True)), scale("DropperIodine", (0, empty), (1.0, full))]),
        2: ("Hold", 0.1, [move("", (0, rest)), show("DropperIodine", (0, True)), scale("DropperIodine", (0, full))]),
        3: ("Drip", 4.5, [move("", (0, rest), (0.5, held), (1.5, over), (1.9, into), (3.1, into), (3.5, over),
                               (4.1, held), (4.5, rest)),
                          scale("DropperIodine", (1.9, full), (2.9, empty)),
                          show("Drop", (0, False), (2.0, True), (2.9, False))]),
        4: ("Back", 0.1, [move("", (0, rest)), show("DropperIodine", (0, False)), show("Drop", (0, False))]),
    }
    d = O("Dropper", [con_animator("Dropper", states, enabled=False)], [
        apparatus.shaped("DropperGlass", glass, "dropper-glass", (0, 0.05, 0), (0.012, 0.05, 0.012), apparatus.GLASS),
        apparatus.shaped("DropperBulb", bulb, "dropper-bulb", (0, 0.118, 0), (0.022, 0.018, 0.022), apparatus.RUBBER),
        iodine, drop], pos=rest)
    return d


# The bench camera's four views round the iodine bench; the front one is where the camera starts.
BENCH_VIEWS = {"Front": ((0, 0.5, -0.9), (22, 0, 0)), "Left": ((-0.85, 0.45, 0.05), (22, 90, 0)),
               "Right": ((0.85, 0.45, 0.05), (22, -90, 0)), "Top": ((0, 1.05, -0.18), (78, 0, 0))}
TOUR_ORANGE = (0.62, 0.3, 0.02, 1)
LESSON = tour.camera_words("the bench", last="That is the camera. Leave the tour to start the iodine test.",
                           by_hint=True)


def camera_controls(bench_cam, switch_holder, tour_holder):
    """The bench camera's controls: its orbit round the bench, the four view buttons and the zoom
    slider at the top right, and the guided tour of them (its button under the app's Back, the
    objective sliding in from above, the lesson's hints over the bottom edge). Gives the screen's
    pieces."""
    target = O("CameraTarget", pos=(0, 0.1, 0))
    poses = views.poses(BENCH_VIEWS)
    column, buttons, zoom, zoom_panel = views.view_column()
    # A view the tour locks stays readable, in grey.
    for b in buttons.values():
        b["components"][1]["colors"] = {"disabledColor": list(ui.LOCKED_GREY)}
    slider = next(c for c in zoom["components"] if c["type"] == "Slider")
    slider["value"] = bench_cam["components"][0]["fieldOfView"]
    # Shown once per installation on the first visit; the student closes it with its OK.
    ok = ui.button_at("TouchHintOK", "OK", ((-10, 0), (100, 48), ui.RIGHT, ui.RIGHT), size=22)
    touch_hint = ui.panel("MobileControlMessage", [
        ui.text_at("MobileControlMessageText", "On a touch screen: pinch with two fingers to zoom, drag one "
                   "finger to turn round the bench.", ((16, 0), (600, 60), ui.L, ui.L), size=22, align="MiddleLeft"),
        ok], color=ui.YELLOW, active=False, where=((0, 110), (760, 70), ui.B, ui.B))
    bind(ok, set_active(touch_hint, False))
    # The wheel steps the slider; the slider zooms.
    orbiting.zoom_orbit(bench_cam, NS, target, zoom, cursor=False,
                        mobileControlMessage=R(touch_hint))
    views.switch(switch_holder, NS, poses, buttons, bench_cam)
    switch_holder["components"].append({"type": NS + "MouseCursor"})
    switch_holder["children"] = [target] + list(poses.values())

    nxt = ui.button_at("ObjectiveNext", "Next", ((0, 20), (160, 50), ui.B, ui.B), color=TOUR_ORANGE, size=22)
    objective = ui.panel("ObjectivePanel", [ui.text_at("ObjectiveText", "Learn to look round the bench: the views, "
                                                       "the zoom and turning the camera.",
                                                       ((0, -20), (560, 110), ui.T, ui.T)), nxt],
                         where=((0, -300), (700, 220), ui.T, ui.T))
    # The objective waits on a rail above the screen; the tour slides the rail down to show it.
    rail = ui.rect(O("ObjectiveSlider", [], [objective], ui=True), (0, 0), (700, 1200), ui.T, (0.5, 0))
    # Under the app's Back, which takes the top left corner.
    button = ui.button_at("TourButton", "Camera tour", ((24, -140), (240, 56), ui.TL, ui.TL), color=TOUR_ORANGE,
                          size=22)
    leave = ui.button_at("ExitTour", "Leave tour", ((24, -140), (240, 56), ui.TL, ui.TL), color=ui.RESET_RED,
                         size=22, active=False)
    banner = ui.notice("TourBanner", "Camera tour", ((24, -206), (240, 50), ui.TL, ui.TL), size=26,
                       color=ui.YELLOW, active=False)
    hints = {}
    for field, (words, press) in LESSON.items():
        if press is None:
            hints[field] = ui.notice(field, words, ((0, 30), (780, 60), ui.B, ui.B), size=26, color=ui.YELLOW,
                                     active=False)
        else:
            hints[field] = ui.panel(field, [
                ui.text_at(field + "Text", words, ((16, 0), (580, 60), ui.L, ui.L), size=26, align="MiddleLeft"),
                ui.button_at(field + "Button", press, ((-8, 0), (150, 48), ui.RIGHT, ui.RIGHT), color=TOUR_ORANGE,
                             size=22)], color=ui.YELLOW, active=False, where=((0, 30), (780, 64), ui.B, ui.B))
    # The tour's look: the bench paled under a vignette while the tour runs (leaving reloads the lab).
    volume, look = tour.look("postProcessHolder")
    look.pop("normalProfile")
    tour_holder["children"].append(volume)
    tour.script(tour_holder, NS, button, leave, banner, objective, hints, nexts=[nxt], objective_rect=rail, **look)
    return [column, zoom_panel, rail, button, leave, banner, touch_hint] + list(hints.values())


def iodine_test():
    tube, stained = test_tube()
    b, rice = beaker()
    bot, body = bottle()
    drop = dropper()
    bench_cam = camera_at("BenchCamera", (0, 0.5, -0.9), (22, 0, 0))
    close_cam = camera_at("CloseCamera", (0, 0.2, -0.38), (14, 0, 0), active=False)
    level = O("DropperLevel", [])
    meaning = ui.notice("StarchResult", "The rice water turned blue-black with iodine: rice contains starch.",
                        ((0, 150), (900, 110), ui.B, ui.B), size=30, active=False)
    hint = ui.notice("IodineHint", "Click the blinking apparatus in turn: the rice water, the iodine, then the "
                     "test tube.", ((0, -110), (900, 70), ui.T, ui.T), size=24)
    reset = ui.button_at("IodineReset", "Reset", ((-40, 40), (180, 60), ui.BR, ui.BR), color=ui.RESET_RED)
    switch_holder, tour_holder = O("CameraSwitch", []), O("CameraTour", [])
    screen = ui.canvas("IodineCanvas", [hint, meaning, reset] + camera_controls(bench_cam, switch_holder, tour_holder))

    steps = {"beaker": b, "iodine": bot, "tube": tube}
    anim = {k: R(v, "Animator") for k, v in steps.items()}
    col = {k: R(v, "BoxCollider") for k, v in steps.items()}
    beaker_step = {"type": NS + "Highliter", "rendererd": R(rice, "MeshRenderer"), "AnimationControler": anim["beaker"],
                   "AnimationParameterOnClick": 1, "DropperAnimator": R(drop, "Animator"),
                   "TestTubeAnimator": anim["tube"], "Current": R(b, NS + "Highliter"),
                   "Next": R(bot, NS + "Highliter"), "NextColiider": col["iodine"], "CurrentCollider": col["beaker"],
                   "IsBeaker": True, "IsFirst": True, "Liquid": R(level, NS + "LiquidLevelController"),
                   "TimeBetweenTwoAnimations": 2.2}
    iodine_step = {"type": NS + "Highliter", "enabled": False, "rendererd": R(body, "MeshRenderer"),
                   "AnimationControler": anim["iodine"], "AnimationParameterOnClick": 1,
                   "DropperAnimator": R(drop, "Animator"), "TestTubeAnimator": anim["tube"],
                   "Current": R(bot, NS + "Highliter"), "NextColiider": col["tube"], "CurrentCollider": col["iodine"],
                   "Nt": R(tube, NS + "TestTubeHighlight"), "IsIodine": True, "IfLast": True,
                   "TimeBetweenTwoAnimations": 3.2}
    tube_step = {"type": NS + "TestTubeHighlight", "enabled": False, "rendererd": R(stained, "MeshRenderer"),
                 "AnimationControler": anim["tube"], "AnimationParameterOnClick": 5, "NextCam": R(close_cam),
                 "CurrentCam": R(bench_cam), "CurrentHighlight": R(tube, NS + "TestTubeHighlight"),
                 "CurrentCollider": col["tube"], "Discription": R(meaning)}
    b["components"].append(beaker_step)
    bot["components"].append(iodine_step)
    tube["components"].append(tube_step)
    level["components"] = [{"type": NS + "LiquidLevelController", "enabled": False, "Dropper": R(drop, "Animator"),
                            "Breaker": R(b, NS + "Highliter"), "Iodine": R(bot, NS + "Highliter"),
                            "TimeBeforeLevelUp": 0.5, "TimeBeforeLevelDown": 1.2, "TimeBeforeLevelUpIodine": 0.5,
                            "TimeBeforeLevelDownIodine": 1}]
    bind(reset, call(b, NS + "Highliter", "ResetHighlighter"), call(bot, NS + "Highliter", "ResetHighlighter"),
         call(tube, NS + "TestTubeHighlight", "ResetHighlighter"), set_active(meaning, False),
         set_active(bench_cam, True), set_active(close_cam, False))
    bench = O("IodineBench", [], room() + [rack(), tube, b, bot, drop])
    return O("IodineTest", [{"type": "TabB"}], [bench_cam, close_cam, bench, level, switch_holder, tour_holder, screen],
             active=False)


# ---- the human digestive system ------------------------------------------------------------------

SKIN = (0.95, 0.78, 0.65, 0.28)
STAGES = [
    ("Mouth", "Saliva starts to break starch into sugar.", "Fats are not digested in the mouth.",
     "Proteins are not digested in the mouth."),
    ("Food pipe", "The food pipe squeezes the food down: nothing is digested here.", "Fats pass down unchanged.",
     "Proteins pass down unchanged."),
    ("Stomach", "The stomach's acid stops the saliva working on starch.", "Fats pass through almost unchanged.",
     "Gastric juice starts to break proteins down."),
    ("Small intestine", "Pancreatic juice turns the rest of the starch into sugars.",
     "Bile from the liver breaks fats into droplets; lipase digests them.",
     "Proteins are broken down into amino acids."),
    ("Absorption", "Sugars pass through the villi into the blood.", "Fatty acids and glycerol are absorbed.",
     "Amino acids pass into the blood."),
    ("Large intestine", "Fibre cannot be digested; water is taken back.", "What is left leaves the body as faeces.",
     "What is left leaves the body as faeces."),
]
PATH = {"mouth": (0, 0.72, -0.06), "pipe": (0, 0.5, -0.01), "stomach": (0.05, 0.4, -0.03),
        "small": (0, 0.25, -0.04), "large": (0, 0.07, -0.02)}


def organ(name, mesh, label, colour):
    lo, hi = mesh.bounds()
    centre = tuple((a + b) / 2 for a, b in zip(lo, hi))
    size = tuple(max(b - a, 1e-3) for a, b in zip(lo, hi))
    return apparatus.shaped(name, mesh, label, centre, size, colour, like="sphere")


def body_model():
    """A see-through body on its plinth, its digestive organs inside: the food pipe, the stomach,
    the liver, the small and the large intestine, and the mouthful of food the stages move along."""
    # The trunk with its shoulders and neck, and the head on its own mesh: each surface is found from
    # its own middle, and the head seen from the trunk's middle through the narrow neck came out as
    # no more than the neck drawn on up, a bottle rather than a body.
    torso = geometry.smooth_union([geometry.ellipsoid_field((0, 0.32, 0), (0.16, 0.28, 0.09)),
                                   geometry.capsule_field((-0.15, 0.53, 0), (0.15, 0.53, 0), 0.05),
                                   geometry.capsule_field((0, 0.56, 0), (0, 0.66, 0), 0.042)], 0.03)
    skin = organ("Body", geometry.implicit(torso, (0, 0.38, 0), reach=0.5), "body", SKIN)
    head_f = geometry.smooth_union([geometry.ellipsoid_field((0, 0.79, 0), (0.08, 0.1, 0.09)),
                                    geometry.capsule_field((0, 0.64, 0), (0, 0.74, 0), 0.042)], 0.02)
    head = organ("Head", geometry.implicit(head_f, (0, 0.78, 0), reach=0.25), "head", SKIN)
    face = [apparatus.prop("Lips", "sphere", (0, 0.72, -0.066), (0.036, 0.011, 0.012), (0.75, 0.3, 0.32, 1)),
            apparatus.prop("LeftEye", "sphere", (-0.03, 0.81, -0.085), (0.016, 0.012, 0.01), (0.2, 0.15, 0.12, 1)),
            apparatus.prop("RightEye", "sphere", (0.03, 0.81, -0.085), (0.016, 0.012, 0.01), (0.2, 0.15, 0.12, 1))]
    pipe = apparatus.tube("FoodPipe", [(0, 0.71, -0.04), (0, 0.6, -0.01), (0.0, 0.5, 0), (0.03, 0.43, 0)], 0.011,
                          (0.85, 0.45, 0.45, 1))
    stomach_f = geometry.smooth_union([geometry.ellipsoid_field((0.06, 0.4, 0), (0.06, 0.04, 0.035)),
                                       geometry.ellipsoid_field((0.03, 0.37, 0), (0.035, 0.028, 0.03))], 0.02)
    stomach = organ("Stomach", geometry.implicit(stomach_f, (0.05, 0.39, 0), reach=0.12), "stomach",
                    (0.9, 0.5, 0.5, 1))
    liver = organ("Liver", geometry.implicit(geometry.ellipsoid_field((-0.06, 0.44, 0.01), (0.08, 0.035, 0.04)),
                                             (-0.06, 0.44, 0.01), reach=0.1), "liver", (0.5, 0.15, 0.12, 1))
    coil = [(-0.06, 0.3, -0.02), (0.06, 0.29, -0.02), (0.06, 0.26, -0.03), (-0.06, 0.25, -0.03), (-0.06, 0.22, -0.03),
            (0.06, 0.21, -0.03), (0.06, 0.18, -0.02), (-0.04, 0.17, -0.02)]
    small = apparatus.tube("SmallIntestine", coil, 0.012, (0.93, 0.62, 0.55, 1))
    large = apparatus.tube("LargeIntestine", [(-0.04, 0.15, 0.01), (-0.1, 0.15, 0.01), (-0.1, 0.33, 0.01),
                                              (0.1, 0.33, 0.01), (0.1, 0.14, 0.01), (0.03, 0.09, 0.01),
                                              (0, 0.06, 0.01)], 0.018, (0.75, 0.5, 0.4, 1))
    food = apparatus.prop("Food", "sphere", PATH["mouth"], (0.03, 0.03, 0.03), (0.95, 0.85, 0.3, 1), active=False)
    plinth = apparatus.block("Plinth", (0, 0.02, 0), (0.4, 0.04, 0.26), apparatus.WOOD)
    # The post the body stands on: the trunk's round foot would otherwise hang over the plinth.
    post = apparatus.prop("Post", "cylinder", (0, 0.075, 0), (0.05, 0.035, 0.05), (0.35, 0.35, 0.38, 1))
    for o in (skin, head, *face, pipe, stomach, liver, small, large, food):
        o["transform"]["position"][1] += 0.04
    return plinth, (post, skin, head, *face), pipe, stomach, liver, small, large, food


def digestion_states():
    lift = lambda p: (p[0], p[1] + 0.04, p[2])
    P = {k: lift(v) for k, v in PATH.items()}
    food = lambda *keys: move("Food", *keys)
    states = {
        0: ("AtMouth", 1.0, [show("Food", (0, True)), food((0, P["mouth"])), scale("Food", (0, (0.03,) * 3))]),
        1: ("DownThePipe", 2.0, [show("Food", (0, True)), food((0, P["mouth"]), (2.0, P["pipe"]))]),
        2: ("InTheStomach", 2.0, [show("Food", (0, True)), food((0, P["pipe"]), (1.0, P["stomach"])),
                                  scale("Food", (0, (0.03,) * 3), (1.5, (0.036, 0.028, 0.03)), (2.0, (0.03,) * 3))]),
        3: ("IntoTheIntestine", 2.0, [show("Food", (0, True)), food((0, P["stomach"]), (2.0, P["small"]))]),
        4: ("Absorbed", 2.0, [show("Food", (0, True)), food((0, P["small"])),
                              scale("Food", (0, (0.03,) * 3), (2.0, (0.015,) * 3))]),
        5: ("ToTheLargeIntestine", 2.5, [show("Food", (0, True)), scale("Food", (0, (0.015,) * 3)),
                                         food((0, P["small"]), (0.8, lift((-0.1, 0.25, -0.01))),
                                              (1.6, lift((0.1, 0.25, -0.01))), (2.5, P["large"]))]),
        10: ("Rest", 0.1, [show("Food", (0, False))]),
    }
    return con_animator("HumanDigestion", states, param="condition", start=10)


def human_digestion():
    plinth, skin, pipe, stomach, liver, small, large, food = body_model()
    churn = {1: ("Churn", 1.2, [scale("", (0, tuple(stomach["transform"]["scale"])),
                                      (0.4, tuple(c * 1.08 for c in stomach["transform"]["scale"])),
                                      (0.8, tuple(c * 0.95 for c in stomach["transform"]["scale"])),
                                      (1.2, tuple(stomach["transform"]["scale"])))]),
             4: ("Still", 0.1, [scale("", (0, tuple(stomach["transform"]["scale"])))])}
    stomach["components"] += [con_animator("Stomach", churn), box((0, 0, 0), (1.2, 1.2, 1.2))]
    liver["components"].append(box((0, 0, 0), (1.2, 1.2, 1.2), enabled=False))
    model = O("BodyModel", [digestion_states()], [plinth, *skin, pipe, stomach, liver, small, large, food],
              pos=(0, 0, 0))
    cam = camera_at("DigestionCamera", (-0.1, 0.5, -1.5), (2, 0, 0), fov=50)

    cards, carbs, fats, proteins = [], [], [], []
    for i, (title, carb, fat, protein) in enumerate(STAGES):
        c = ui.group("Carbs%d" % i, [ui.text_at("Stage%dTitle" % i, "Stage %d: %s" % (i + 1, title),
                                                ((0, -10), (560, 50), ui.T, ui.T), size=32),
                                     ui.text_at("Carbs%dText" % i, "Carbohydrates: " + carb,
                                                ((0, -70), (560, 90), ui.T, ui.T), align="UpperLeft")], active=False)
        f, p = [ui.text_at(n % i, words, ((0, y), (560, 90), ui.T, ui.T), align="UpperLeft", active=False)
                for n, words, y in (("Fat%d", "Fats: " + fat, -170), ("Protein%d", "Proteins: " + protein, -270))]
        carbs.append(c), fats.append(f), proteins.append(p)
        cards += [c, f, p]
    # The stage's card shows with a stage: at rest (the tab's opening, Reset) it stood up empty and white.
    stage_panel = ui.panel("StagePanel", cards, active=False, where=((-30, -110), (600, 380), ui.TR, ui.TR))
    popup = ui.notice("PipePopUp", "The muscles of the food pipe squeeze the food down (peristalsis).",
                      ((0, 150), (820, 80), ui.B, ui.B), size=26, active=False)
    liver_info = ui.notice("LiverInfo", "The liver makes bile, which breaks fats into small droplets.",
                           ((30, -270), (460, 100), ui.TL, ui.TL), size=24, active=False)
    hint = ui.notice("DigestionHint", "Press Start, then Next to follow the food. Click the blinking stomach, then "
                     "the liver.", ((30, -140), (640, 100), ui.TL, ui.TL), size=24)
    start, prev, nxt = [ui.button_at("Digestion" + w, w, ((x, 40), (200, 60), ui.B, ui.B))
                        for w, x in (("Start", -240), ("Previous", 0), ("Next", 240))]
    reset = ui.button_at("DigestionReset", "Reset", ((-40, 40), (180, 60), ui.BR, ui.BR), color=ui.RESET_RED)
    # The food's way as a video on a panel over the model, between the hints at the left and the
    # stage's card at the right, above the food pipe's pop-up; it plays round while the panel shows
    # and from its start each time.
    missing = ui.text_at("FoodVideoMissing", "", ((0, 0), (700, 200), ui.C, ui.C), 26)
    clip = film.screen(NS, "FoodVideo", "FoodJourney", ((0, -60), (740, 416), ui.T, ui.T), missing,
                       shows_itself=False)
    close = ui.button_at("FoodVideoClose", "Close", ((0, 20), (200, 60), ui.B, ui.B))
    video_panel = ui.panel("FoodVideoPanel", [ui.text_at("FoodVideoTitle", "The food's way through the body",
                                                         ((0, -10), (740, 44), ui.T, ui.T), size=28), clip, close],
                           active=False, where=((-70, -10), (780, 580), ui.C, ui.C))
    watch = ui.button_at("DigestionVideo", "Watch the video", ((40, 40), (260, 60), ui.BL, ui.BL))
    bind(watch, set_active(video_panel, True))
    bind(close, set_active(video_panel, False))
    screen = ui.canvas("DigestionCanvas", [hint, stage_panel, popup, liver_info, start, prev, nxt, reset, watch,
                                           video_panel])

    controller = O("Digestion", [{"type": NS + "HumanDigestion", "Carbohdrates": refs(carbs),
                                  "Fat": refs(fats), "Protien": refs(proteins),
                                  "HumanDigestionAnimation": R(model, "Animator"), "camPopUP": R(popup)}])
    liver["components"].append({"type": NS + "HumanHighlighter", "enabled": False,
                                "rendererd": R(liver, "MeshRenderer"), "EnableObjects": [R(liver_info)]})
    stomach["components"].append({"type": NS + "HighlightnAnimation", "rendererd": R(stomach, "MeshRenderer"),
                                  "AnimationControler": R(stomach, "Animator"), "AnimationParameterOnClick": 1,
                                  "HumanHighlighter": R(liver, NS + "HumanHighlighter"),
                                  "NextCollider": R(liver, "BoxCollider")})
    dig = NS + "HumanDigestion"
    for b, method in ((start, "ResetWholeHumanDigestion"), (prev, "PrevFunc"), (nxt, "Nextfunc")):
        bind(b, call(controller, dig, method), set_active(stage_panel, True))
    bind(reset, call(controller, dig, "ResetMainButton"), call(stomach, NS + "HighlightnAnimation", "ResetHighlighter"),
         call(liver, NS + "HumanHighlighter", "ResetHighlighter"), set_active(liver_info, False),
         set_active(stage_panel, False), set_active(video_panel, False))
    # The table wide enough to fill the view the whole body needs, which stands back from it.
    bench = O("DigestionBench", [], room(width=4.4) + [model])
    return O("HumanDigestion", [{"type": "TabB"}], [cam, bench, controller, screen], active=False)


# ---- the flower natural indicators ---------------------------------------------------------------

BOTTLES = [("Blue", (0.1, 0.25, 0.9, 1), -0.45), ("Red", (0.85, 0.1, 0.1, 1), -0.3),
           ("Yellow", (1, 0.85, 0.1, 1), -0.15)]
FLOWER_COLOURS = {0: (0.35, 0.3, 0.85, 1), 1: (0.9, 0.15, 0.3, 1), 2: (0.95, 0.8, 0.2, 1)}
INDICATOR_BEAKER = (0.05, 0, 0)


POUR_TILT = -120  # past lying flat, so the bottle's mouth points down into the beaker
BOTTLE_MOUTH = 0.12  # the bottle's height: its mouth, above its base
LIQUID_TOP = 0.085  # the beaker's liquid surface, above the table
# A bottle's pour: lifted over the beaker, tipped, held while its liquid runs into the beaker, stood
# upright and put back; the beaker takes the colour (4.5 s after the click) as the stream ends.
POUR_KEYS = {"lifted": 0.8, "tipped": 1.3, "held": 3.9, "upright": 4.4, "back": 4.8}


def stream(name, over, colour, tilt=POUR_TILT, lip=(0, BOTTLE_MOUTH), surface=LIQUID_TOP):
    """The liquid running from a tipped vessel's `lip` (x, y in its own frame) straight down to the
    `surface` it pours onto: a thin column of its colour, a child of the vessel placed so that it
    hangs straight down in the pose the vessel is tipped to at `over`."""
    a = math.radians(tilt)
    mouth = (over[0] + lip[0] * math.cos(a) - lip[1] * math.sin(a), over[1] + lip[0] * math.sin(a) + lip[1] * math.cos(a))
    length = mouth[1] - surface
    centre = (mouth[0] - over[0], mouth[1] - length / 2 - over[1])
    # Back into the vessel's own frame, which the pour turns by the tilt.
    b = -a
    local = (centre[0] * math.cos(b) - centre[1] * math.sin(b), centre[0] * math.sin(b) + centre[1] * math.cos(b), 0)
    return apparatus.prop(name + "Stream", "cylinder", local, (0.008, length / 2, 0.008), colour,
                          rot=(0, 0, -tilt), active=False)


def pour_animator(name, rest, over, tilt):
    """A bottle's "Con": 1 pours into the beaker (and it stands back when the pour has played out),
    2 puts it back at once, upright and its stream stopped."""
    k = POUR_KEYS
    upright, tipped = (0, 0, 0), (0, 0, tilt)
    pouring = [move("", (0, rest), (k["lifted"], over), (k["upright"], over), (k["back"], rest)),
               turn("", (0, upright), (k["lifted"], upright), (k["tipped"], tipped), (k["held"], tipped),
                    (k["upright"], upright)),
               show(name + "Stream", (0, False), (k["tipped"], True), (k["held"], False))]
    a = con_animator(name, {1: ("Pour", k["back"], pouring),
                            2: ("Stand", 0.1, [move("", (0, rest)), turn("", (0, upright)),
                                               show(name + "Stream", (0, False))])}, param="Con")
    a["runtimeAnimatorController"]["layers"][0]["transitions"].insert(
        1, {"from": "Pour", "to": "Idle", "hasExitTime": True, "exitTime": 1})
    return a


def flower_animator(name, petals, start):
    """A flower's "Con" and "Color": clicked (Con 1) its petals take the colour of the beaker's code
    (none for the start code); Con 2 gives them back their own colour."""
    st = [{"name": "Idle", "length": 1}, {"name": "Fresh", "length": 0.1,
                                         "curves": [colour(p, (0, start)) for p in petals]}]
    tr = [{"from": "AnyState", "to": "Fresh", "conditions": [{"mode": "Equals", "parameter": "Con", "threshold": 2}]}]
    for code, c in FLOWER_COLOURS.items():
        st.append({"name": "Colour%d" % code, "length": 1.5,
                   "curves": [colour(p, (0, start), (1.5, c)) for p in petals]})
        tr.append({"from": "AnyState", "to": "Colour%d" % code, "conditions": [
            {"mode": "Equals", "parameter": "Con", "threshold": 1},
            {"mode": "Equals", "parameter": "Color", "threshold": code}]})
    return {"type": "Animator", "runtimeAnimatorController": {
        "name": name, "parameters": [{"name": "Con", "type": "Int", "defaultInt": -1},
                                     {"name": "Color", "type": "Int", "defaultInt": 4}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": st, "transitions": tr}]}}


def potted_flower(name, at, petal_colour, petal_shape):
    """A flower in its pot: the pot, the stem, five petals round a yellow centre."""
    pot = apparatus.shaped(name + "Pot", geometry.revolve([(0, 0), (0.04, 0), (0.055, 0.08), (0.05, 0.085),
                                                           (0, 0.085)], 32).outward(), "flower-pot",
                           (0, 0.0425, 0), (0.11, 0.0425, 0.11), (0.7, 0.35, 0.2, 1))
    stem = apparatus.tube(name + "Stem", [(0, 0.08, 0), (0.005, 0.16, 0), (0, 0.24, 0)], 0.005, (0.2, 0.55, 0.2, 1))
    petals = []
    for k in range(5):
        a = k * 2 * math.pi / 5
        c = (0.03 * math.cos(a), 0.25, 0.03 * math.sin(a) - 0.01)
        field = geometry.ellipsoid_field(c, (petal_shape[0], 0.006, petal_shape[1]))
        mesh = geometry.implicit(field, c, reach=0.06, level=3)
        petals.append(organ("%sPetal%d" % (name, k), mesh, "petal", petal_colour))
    centre = apparatus.prop(name + "Centre", "sphere", (0, 0.255, -0.01), (0.02, 0.012, 0.02), (0.95, 0.8, 0.1, 1))
    tag = labels.ink(name + "Label", name, (0, 0.045, -0.052), size=0.004, color=(1, 1, 1, 1))
    f = apparatus.group(name, at, [pot, tag, stem, centre] + petals)
    f["components"] += [flower_animator(name, [p["name"] for p in petals], petal_colour),
                        box((0, 0.13, 0), (0.14, 0.28, 0.14))]
    # The petals' colour paths are below the flower.
    return f, pot


def natural_indicator():
    beaker = apparatus.beaker("IndicatorBeaker", INDICATOR_BEAKER, height=0.16, radius=0.07,
                              liquid_color=(0.2, 0.7, 1, 0.8))
    liquid = beaker["children"][1]
    gm = O("IndicatorActivity", [])
    bottles = []
    for name, c, x in BOTTLES:
        at = (x, 0, 0)
        profile = [(0, 0), (0.03, 0), (0.032, 0.004), (0.032, 0.08), (0.022, 0.1), (0.012, 0.106), (0.012, 0.12),
                   (0, 0.12)]
        body = apparatus.shaped(name + "BottleBody", geometry.revolve(profile, 32).outward(), "bottle",
                                (0, 0.06, 0), (0.064, 0.06, 0.064), c)
        # The name on a paper label, dark on light whatever the bottle's colour.
        paper = apparatus.prop(name + "LabelPaper", "cube", (0, 0.05, -0.0325), (0.05, 0.02, 0.003),
                               (0.96, 0.94, 0.86, 1))
        tag = labels.ink(name + "BottleLabel", name, (0, 0.05, -0.035), size=0.0035)
        over = (INDICATOR_BEAKER[0] - 0.1, 0.24, 0)
        b = apparatus.group(name + "Bottle", at, [body, paper, tag, stream(name + "Bottle", over, c)],
                            comps=[pour_animator(name + "Bottle", at, over, POUR_TILT),
                                   box((0, 0.06, 0), (0.07, 0.12, 0.07))])
        b["components"].append({"type": NS + "HighliterBottle", "rendererd": R(body, "MeshRenderer"),
                                "ColourName": name, "Activity": R(gm, NS + "ActivitiesGM")})
        bottles.append(b)
    hibiscus, h_pot = potted_flower("Hibiscus", (0.3, 0, 0), (0.85, 0.1, 0.2, 1), (0.03, 0.018))
    lily, l_pot = potted_flower("Lily", (0.5, 0, 0), (0.97, 0.95, 0.92, 1), (0.035, 0.012))
    for f, pot in ((hibiscus, h_pot), (lily, l_pot)):
        f["components"].append({"type": NS + "HighlighterFlower", "rendererd": R(pot, "MeshRenderer"),
                                "Activity": R(gm, NS + "ActivitiesGM")})
    gm["components"] = [{"type": NS + "ActivitiesGM", "BeakerMAT": R(liquid, "MeshRenderer"),
                         "Hibiscus": R(hibiscus, NS + "HighlighterFlower"), "Lily": R(lily, NS + "HighlighterFlower"),
                         **{name: R(b, NS + "HighliterBottle") for (name, _, _), b in zip(BOTTLES, bottles)}}]
    hint = ui.notice("IndicatorHint", "Click a bottle to colour the beaker (its colour shows 4.5 s later), then "
                     "click a flower: its petals take the beaker's colour.", ((0, -110), (1000, 80), ui.T, ui.T),
                     size=24)
    reset = ui.button_at("IndicatorReset", "Reset", ((-40, 40), (180, 60), ui.BR, ui.BR), color=ui.RESET_RED)
    bind(reset, call(gm, NS + "ActivitiesGM", "ResetMAT"),
         *[call(b, NS + "HighliterBottle", "ResetAnim") for b in bottles],
         *[call(f, NS + "HighlighterFlower", "ResetAnim") for f in (hibiscus, lily)])
    cam = camera_at("IndicatorCamera", (0.03, 0.36, -0.78), (18, 0, 0), fov=45)
    bench = O("IndicatorBench", [], room() + [beaker, hibiscus, lily] + bottles)
    return O("NaturalIndicator", [{"type": "TabB"}], [cam, bench, gm, ui.canvas("IndicatorCanvas", [hint, reset])],
             active=False)


# ---- the frame ------------------------------------------------------------------------------------

def welcome():
    card = ui.notice("WelcomeCard", "Choose an activity from the tabs above: test rice for starch with iodine, "
                     "follow food through the human digestive system, or colour flowers with a natural indicator.",
                     ((0, 0), (1000, 160), ui.C, ui.C), size=30)
    return O("Welcome", [{"type": "TabB"}], [camera_at("WelcomeCamera", (0, 0.6, -1.2), (20, 0, 0)),
                                             O("WelcomeBench", [], room()),
                                             ui.canvas("WelcomeCanvas", [card])])


def frame(activities):
    tabs = [ui.button_at(name, caption, ((320 + i * 300, -20), (280, 60), ui.TL, ui.TL), color=ui.NAVY, size=26)
            for i, (name, caption) in enumerate(TABS)]
    title = ui.text_at("Title", TITLE, ((-30, -24), (460, 56), ui.TR, ui.TR), size=34, align="MiddleRight")
    bar = ui.canvas("TabCanvas", tabs + [title], sorting=5)
    switcher = O("Activities", [{"type": "Controller"}], activities)
    select = O("TabBar", [{"type": NS + "ButtonSelect", "Button": refs(tabs, "Image")},
                          {"type": NS + "UIManager", "tabularButtons": refs(tabs, "Button"),
                           "activities": R(switcher)}])
    for i, t in enumerate(tabs):
        bind(t, call(select, NS + "ButtonSelect", "SelectButton", i))
        # The chosen tab's grey, darkened by the tab's tint, keeps its white caption readable.
        ui.tints(t, normal=(0.7, 0.7, 0.7, 1))
    return [select, bar, switcher]


scene = {"objects": [O("EventManager", [{"type": "EventManager"}]), views.sun((0, 3, 0), color=views.WARM_SUN)]
          + frame([welcome(), iodine_test(), human_digestion(), natural_indicator()])
          + [screens.event_system()]}
write_json(out_path(__file__, "NutrientsAnimal.json"), scene)
