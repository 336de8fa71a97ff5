#!/usr/bin/env python3
"""Writes Respiration.json: the respiration lab in one scene. Its home screen offers three activities:
the respiratory system (a human body that turns see-through at a click, with markers on the nose, the
windpipe, the bronchi, the lungs and the diaphragm, each opening a panel about the organ), lungs in
action (slow, medium, fast and a smoker's breathing: the lungs swelling on their stand, a video and a
description of each), and the breathing quiz. One back button steps back a level. For the window: the
laboratory's floor and wall, the body and the organs made as smooth meshes, a screen laid out against
1920 x 1080.
"""
import math

from scenes import apparatus, camera as views, geometry as g, meshes as M
from scenes.anatomy import body
from scenes.breathing import DIAPHRAGM_AT, LUNG, organs
from scenes import film, mcq, out_path, pointers, screens, tour, ui, write_json
from scenes.animators import Anim, St
from scenes.core import O, R, bind, bind_each
from scenes.curves import move, scale
from scenes.infopanels import titled
from scenes.namespace import Namespace

NS = "Respiration."
ns = Namespace(NS)
prop, group = apparatus.prop, apparatus.group
Btn, Label, Panel = ui.button_at, ui.text_at, ui.panel

SMOKER_LUNG = [0.42, 0.34, 0.32, 1]
MARKER = [1, 0.82, 0.1, 1]
STEEL = [0.6, 0.62, 0.66, 1]
GREEN = [0.12, 0.45, 0.18, 1]

# --- the camera and the room ------------------------------------------------------------------

FRONT = ((0, 1.1, -2.6), (3, 0, 0))
PLACES = {"Front": FRONT, "Left": ((-2.4, 1.2, -1.8), (4, 53, 0)), "Right": ((2.4, 1.2, -1.8), (4, -53, 0)),
          "Top": ((0, 3.4, -1.2), (62, 0, 0))}
# The tour locks the view buttons: a locked one darkens, its caption still readable.
column, view_btns, zoom, zoom_panel = views.view_column(lambda *a, **k: Btn(*a, locked=ui.LOCKED_GREY, **k))
lftr = ui.group("LFTR", [column, zoom_panel])
TARGET = (0, 1.1, 0)
# The orbit at the distance the camera stands from the target (its default threw it back at a drag).
cam, target, poses, cam_switch = views.orbit(NS, TARGET, PLACES, view_btns, None, zoom, on_zoom="SliderZoom",
                                             cursor=True, mouse={"distance": round(math.dist(FRONT[0], TARGET), 3)})
room = O("Room", [], [prop("Floor", "plane", (0, 0, 0), (1.4, 1, 1.4), [0.55, 0.58, 0.62, 1]),
                      prop("BackWall", "cube", (0, 2.2, 1.6), (9, 4.4, 0.1), [0.86, 0.88, 0.84, 1])])
poses_holder = O("CameraPoses", [], list(poses.values()))


def marker(name, at, manager, id_, side, label=None):
    """A hotspot: a yellow bead the student clicks, with the organ's name beside it (on the side away
    from the panel it opens); both go when the bead hides."""
    bead = prop(name, "sphere", at, (0.04, 0.04, 0.04), MARKER)
    bead["components"] += [ns.comp("Hotspot", HotSpotManager=R(manager, NS + "HotSpotManager"), id=id_,
                                   hotspotSide=side), {"type": "SphereCollider", "radius": 0.9}]
    if label:
        # In the bead's space (drawn 0.04 across), set back to the world's size.
        bead["children"].append(pointers.plate_label(name + "Name", label, ((0.9 if side == 0 else -0.9), 0, 0),
                                                     0.006, side == 0, scale=25))
    return bead


def info_panel(name, title, words):
    return titled(name, title, words, ((40, -60), (500, 300), ui.L, ui.L), ((0, -20), (460, 50), ui.T, ui.T),
                  ((0, 20), (460, 210), ui.B, ui.B), 32, head="Title")


# --- the respiratory system -------------------------------------------------------------------

# Where the student sees a bronchus: between the windpipe's fork and the lung it runs into (inside the
# lung it is hidden, and a bead or a name's line there sat on the lung), clear of the lung at its fullest.
BRONCHUS_SEEN = (-0.018, 1.348)  # x, y; each bead and line its own depth
ORGANS = [("Nose", (0, 1.68, -0.14), 1, "The nose",
           "Air comes in through the nostrils. Hairs and mucus inside the nose trap dust, and the air is warmed "
           "and moistened on its way to the throat."),
          ("Trachea", (0, 1.47, -0.1), 0, "The windpipe (trachea)",
           "A tube held open by rings of cartilage. It carries air from the throat down into the chest."),
          ("Bronchi", (*BRONCHUS_SEEN, -0.09), 1, "The bronchi",
           "The windpipe divides into two bronchi, one into each lung, which branch again and again into "
           "bronchioles."),
          ("Lungs", (0.12, 1.25, -0.1), 0, "The lungs",
           "Spongy organs of millions of tiny air sacs (alveoli). Oxygen passes from the air into the blood "
           "there, and carbon dioxide passes out."),
          ("Diaphragm", (0, 1.12, -0.14), 1, "The diaphragm",
           "A sheet of muscle under the lungs. It flattens to breathe in, making room for the lungs, and "
           "domes up again to breathe out.")]

rs_body = body("Humanbody", comps=[ns.comp("BodyTransparent", transparent=[1, 1, 1, 0.16])])
# The torso's outline invites the click (one line round the trunk, not a ring round every limb).
rs_body["children"][0]["components"].append({"type": "MeshOutline"})
body_holder = O("BodyModel", [apparatus.box_collider((0.7, 1.8, 0.35), (0, 0.9, 0)),
                              ns.comp("OutlineManager")], [rs_body] + organs("Organs"))
rs_panels = [info_panel("%sInfo" % n, t, w) for n, _, _, t, w in ORGANS]
rs_markers = [marker("%sMarker" % n, at, body_holder, k, side, n) for k, (n, at, side, _, _) in enumerate(ORGANS)]
rs_hotspots = O("Hotspots", [], rs_markers, active=False)
body_holder["children"].append(rs_hotspots)
focus = O("CamFocusPosition", pos=(0, 1.3, -1.7))
rs_root = O("RespiratorySystemRoot", [], [body_holder, focus], active=False)
left_anchor = ui.group("LeftViewUI", [], ((40, -60), (500, 300), ui.L, ui.L))
right_anchor = ui.group("RightViewUI", [], ((-40, -60), (500, 300), ui.RIGHT, ui.RIGHT))
rs_hint = ui.notice("RespirationHint", "Click the body to see the organs of breathing, then a yellow bead to read "
                                       "about one. Back steps back.", ((0, 30), (900, 80), ui.B, ui.B), size=24)
rs_ui = ui.whole("RespirationSystemUI", [rs_hint, left_anchor, right_anchor] + rs_panels, active=False)
body_holder["components"].insert(0, ns.comp(
    "HotSpotManager", LFTR=R(lftr), OutlineEffect=R(cam, "OutlineEffect"), Hotspots=[R(m) for m in rs_markers],
    HotspotsInfo=[R(p) for p in rs_panels], camFocusPosition=R(focus, "Transform"), xOffset=0.25, zOffset=0.9,
    leftViewUI=R(left_anchor, "RectTransform"), rightViewUI=R(right_anchor, "RectTransform")))
body_holder["components"].insert(0, ns.comp(
    "RespiratorySystem", ModelOutline=R(body_holder, NS + "OutlineManager"), Humanbody=R(rs_body), MainCamera=R(cam),
    camfocusPosition=R(focus, "Transform"), camMoveSpeed=1, hotspots=R(rs_hotspots), LFTR=R(lftr)))

# --- lungs in action --------------------------------------------------------------------------

# slow, medium, fast, a smoker's: the period of a breath (s), how far the lungs swell, their colour.
PATTERNS = [("Slow", 5.0, 0.1, LUNG, "BreathingSlow", "Slow breathing",
             "At rest or asleep we breathe slowly and deeply: about 12 breaths a minute."),
            ("Medium", 3.0, 0.1, LUNG, "BreathingMedium", "Medium breathing",
             "Walking, the muscles need more oxygen: about 20 breaths a minute."),
            ("Fast", 1.5, 0.12, LUNG, "BreathingFast", "Fast breathing",
             "Running, we breathe fast, about 40 breaths a minute, to take in oxygen and give out carbon "
             "dioxide quickly."),
            ("Smoke", 3.0, 0.04, SMOKER_LUNG, "BreathingSmoker", "A smoker's breathing",
             "Tar from smoke darkens and damages the air sacs: the lungs swell less and take in less air, so "
             "a smoker is soon out of breath.")]
LUNG_ORGANS = [("Trachea", (0, 1.47, -0.06), 0, "The windpipe"), ("Bronchi", (*BRONCHUS_SEEN, -0.07), 1, "A bronchus"),
               ("Lungs", (0.13, 1.25, -0.09), 0, "The lungs"), ("Diaphragm", (0, 1.13, -0.12), 1, "The diaphragm")]
LUNG_INFO = {"Trachea": "Air goes down the windpipe on every breath in, and comes back up it on every breath out.",
             "Bronchi": "Each bronchus carries air into one lung. Smoke makes the bronchi sore and narrow.",
             "Lungs": "The lungs swell as air fills them and shrink as it leaves: faster breathing, quicker "
                      "swelling.",
             "Diaphragm": "It moves down as we breathe in and up as we breathe out, in time with the lungs."}
lung_panels = [info_panel("Lung%sInfo" % n, t, LUNG_INFO[n]) for n, _, _, t in LUNG_ORGANS]
lung_left, lung_right = ui.group("LungLeftViewUI", [], ((40, -60), (500, 300), ui.L, ui.L)), \
    ui.group("LungRightViewUI", [], ((-40, -60), (500, 300), ui.RIGHT, ui.RIGHT))
zoomed = O("CameraZoomedPosition", pos=(0, 1.28, -1.3))


def stand(name):
    """The lungs' display stand: a foot on the floor, a pole up behind them, an arm under the diaphragm."""
    return group(name, (0, 0, 0), [prop(name + "Foot", M.asset(g.revolve([(0, 0), (0.16, 0), (0.16, 0.02),
                                                                          (0.03, 0.04), (0, 0.04)], 32).outward(),
                                                               "stand-foot"), (0, 0, 0.1), (1, 1, 1), STEEL),
                                   apparatus.rod(name + "Pole", (0, 0.04, 0.1), (0, 1.1, 0.1), 0.015, STEEL),
                                   apparatus.rod(name + "Arm", (0, 1.1, 0.1), (0, 1.1, 0.0), 0.012, STEEL),
                                   apparatus.rod(name + "Cup", (0, 1.1, 0.0), (0, 1.118, 0.0), 0.03, STEEL)])


# Each name: where its words start, and the point of the organ its line goes to. The bronchus's line
# crosses in front of the lung to the bronchus (behind it, it looked to end on the lung's edge).
ORGAN_LABELS = [("Trachea", "Windpipe", (-0.42, 1.52, -0.05), (0, 1.5, -0.02)),
                ("Bronchus", "Bronchus", (-0.42, 1.36, -0.07), (*BRONCHUS_SEEN, -0.08)),
                ("Lung", "Lung", (0.3, 1.36, -0.05), (0.14, 1.3, -0.05)),
                ("Diaphragm", "Diaphragm", (0.3, 1.08, -0.05), (0.12, 1.12, -0.03))]


def organ_label(name, words, at, to):
    left = at[0] > 0
    tip = (to[0] - at[0], to[1] - at[1], to[2] - at[2])
    line = apparatus.rod(name + "Line", (-0.008 if left else 0.008, 0, 0), tip, 0.002, pointers.NAME_PLATE)
    return group(name, at, [pointers.plate_label(name + "Words", words, (0, 0, 0), 0.008, left, scale=1.0), line])


def pattern(key, period, swell, colour_):
    """A breathing pattern: the organs on their stand, the lungs swelling and the diaphragm going down
    on each breath in, for ever; its own beads and names."""
    kids = organs(key + "Lungs", colour_, with_heart=False) + [stand(key + "Stand")]
    grow = (1 + swell, 1 + swell * 1.2, 1 + swell)
    half = period * 0.45
    curves = [scale("%sLungs%sLung" % (key, w), (0, (1, 1, 1)), (half, grow), (period, (1, 1, 1)))
              for w in ("Right", "Left")]
    down = (DIAPHRAGM_AT[0], DIAPHRAGM_AT[1] - 0.25 * swell, DIAPHRAGM_AT[2])
    curves.append(move(key + "LungsDiaphragm", (0, DIAPHRAGM_AT), (half, down), (period, DIAPHRAGM_AT)))
    holder = O(key + "Hotspots", [], [])
    beads = [marker("%s%sMarker" % (key, n), at, holder, k, side) for k, (n, at, side, _) in enumerate(LUNG_ORGANS)]
    holder["children"] = beads
    # The organs' names beside the stand, with lines to them: a label the panel hides and shows.
    names = O(key + "Names", [ns.comp("LabelScript", labelType="staticType")],
              [organ_label("%s%sLabel" % (key, n), words, at, to) for n, words, at, to in ORGAN_LABELS])
    holder["components"] = [ns.comp("HotSpotManager", LFTR=R(lftr), OutlineEffect=R(cam, "OutlineEffect"),
                                    Hotspots=[R(b) for b in beads], HotspotsInfo=[R(p) for p in lung_panels],
                                    camFocusPosition=R(zoomed, "Transform"), xOffset=0.25, zOffset=0.8,
                                    leftViewUI=R(lung_left, "RectTransform"),
                                    rightViewUI=R(lung_right, "RectTransform"))]
    return O(key + "Pattern", [Anim(key + "Breathing", [], [St("Breathe", period, curves=curves, loop=True)], [],
                                    default="Breathe")], kids + [holder, names], active=False)


patterns = [pattern(k, per, sw, c) for k, per, sw, c, _, _, _ in PATTERNS]
# The body in front of the stand while the menu shows: it takes the clicks meant for nothing.
la_body = body("LungsBody", comps=[ns.comp("BodyTransparent"),
                                   {"type": "BoxCollider", "size": [0.7, 1.8, 0.35], "center": [0, 0.9, 0]}])
la_root = O("LungsInActionRoot", [], [la_body, zoomed] + patterns, active=False)
def video(name, clip, where):
    """A video screen playing `clip` round and round while it shows; the words it writes when the clip
    is missing. It comes and goes with its description: a screen that hid itself with the panel would
    stay dark the next time the panel shows (the pace chosen again, a marker released)."""
    missing = Label(name + "Missing", "", ((0, 0), (-20, -20), (0, 0), ui.C, (1, 1)), size=20)
    return film.screen(NS, name, clip, where, missing, shows_itself=False)


# The video as wide as the panel lets it be: its words are drawn for a clip shown 480 wide.
descriptions = [Panel(k + "Description", [Label(k + "DescriptionTitle", title, ((0, -10), (480, 44), ui.T, ui.T),
                                                size=30),
                                          video(k + "Video", clip, ((0, -58), (480, 270), ui.T, ui.T)),
                                          Label(k + "DescriptionText", words, ((0, 10), (480, 118), ui.B, ui.B),
                                                size=24, align="UpperLeft")],
                      active=False, where=((-40, -110), (520, 460), ui.RIGHT, ui.RIGHT))
                for k, _, _, _, clip, title, words in PATTERNS]
KEYS = [k for k, *_ in PATTERNS]
menu_buttons = [Btn(k + "Button", "Smoker" if k == "Smoke" else k, ((-330 + 220 * i, 20), (200, 64), ui.B, ui.B),
                    size=26) for i, k in enumerate(KEYS)]
bottom = Panel("BottomPanel", [Label("BottomPanelText", "Choose how the person breathes:",
                                     ((0, -12), (880, 40), ui.T, ui.T), size=26)] + menu_buttons,
               where=((0, 30), (920, 150), ui.B, ui.B))
la_ui = ui.whole("LungsInActionUI", [bottom, lung_left, lung_right] + descriptions + lung_panels, active=False)
la_root["components"] = [ns.comp("LungInAction", MainCamera=R(cam), Body=R(la_body, NS + "BodyTransparent"),
                                 CameraZoomedPosition=R(zoomed, "Transform"), BottomPanel=R(bottom),
                                 BreathePatterns=[R(p) for p in patterns],
                                 BreathePatternDescription=[R(d) for d in descriptions], LFTR=R(lftr))]
bind_each(menu_buttons, la_root, NS + "LungInAction", KEYS)

# --- the breathing quiz -----------------------------------------------------------------------

QUESTIONS = [("In which organs does the air give oxygen to the blood?", ("The heart", "The lungs", "The stomach",
                                                                          "The kidneys"), 2,
              "They swell each time you breathe in."),
             ("What does the diaphragm do when we breathe in?", ("It domes up", "It moves down and flattens",
                                                                 "It stays still", "It closes the windpipe"), 2,
              "It makes room for the lungs to fill."),
             ("Which gas does the body take from the air we breathe in?", ("Carbon dioxide", "Nitrogen", "Oxygen",
                                                                           "Hydrogen"), 3,
              "Every cell needs it to release energy from food."),
             ("How does the air get from the throat to the lungs?", ("Down the windpipe", "Down the food pipe",
                                                                     "Through the blood", "Through the ribs"), 1,
              "It is held open by rings of cartilage."),
             ("What does smoking do to the lungs?", ("Nothing", "It makes them bigger", "It makes them stronger",
                                                     "Its tar damages them"), 4,
              "Look at the smoker's lungs in Lungs in Action.")]
# The breathing quiz, of the lab's own class: the camera's view buttons and zoom (LFTR) go while it shows.
quiz = mcq.hinted(ns, "BreatheQuiz", "BreatheQuizUI", QUESTIONS, submit_color=GREEN, LFTR=R(lftr))
quiz_ui = ui.whole("HowToBreatheUI", [Panel("QuizBack", [quiz], color=[1, 1, 1, 0.9],
                                            where=((-260, -40), (1160, 720), ui.C, ui.C))], active=False)
quiz["rect"]["anchoredPosition"] = [0, 0]
quiz_body = body("QuizBody", pos=(1.6, 0, 0))
quiz_root = O("HowToBreatheRoot", [], [quiz_body], active=False)

# --- the home screen, the back chain ----------------------------------------------------------

home_buttons = [Btn("RespiratorySystemButton", "Respiratory System", ((0, -170), (440, 72), ui.T, ui.T), size=28),
                Btn("LungsInActionButton", "Lungs in Action", ((0, -260), (440, 72), ui.T, ui.T), size=28),
                Btn("HowToBreatheButton", "Breathing Quiz", ((0, -350), (440, 72), ui.T, ui.T), size=28, color=GREEN)]
home = Panel("BioLab1", [Label("HomeTitle", "Respiration", ((0, -20), (480, 60), ui.T, ui.T), size=44),
                         Label("HomeText", "How do we breathe? Choose an activity.", ((0, -90), (480, 60), ui.T, ui.T),
                               size=26)] + home_buttons,
             where=((0, 0), (560, 460), ui.C, ui.C))
# Named apart from the app's Back (top left), which leaves the lab.
back = Btn("BackButton", "Back a step", ((30, 30), (220, 64), ui.BL, ui.BL), size=28, color=ui.NAVY)
label_button = Btn("LabelButton", "Hide Label", ((270, 30), (220, 64), ui.BL, ui.BL), size=26)
label_panel = ui.group("LabelPanel", [label_button])
label_panel["components"] = [ns.comp("LabelShowHide", info=R(label_button["children"][0], "Text"))]
bind(label_button, ns.call(label_panel, "LabelShowHide", "Toggle"))

# The objective, and the guided tour of the camera controls its button starts: left view, front view,
# zoom, turn; leaving the tour reloads the lab. It runs on the home screen, where no body stands.
camera_tour = tour.CameraTour(
    tour.camera_words("the room"),
    "Find out how we breathe: the organs that take the air in, and how the lungs and the "
    "diaphragm move.", "strip", ((0, -20), ui.T), ((0, -20), (480, 60), ui.T, ui.T), 110)
canvas = ui.canvas("UICanvas", [home, rs_ui, la_ui, quiz_ui, lftr, back, label_panel]
                   + camera_tour.screen + list(camera_tour.hints.values()))
tour_obj = camera_tour.script(O("InstructionDataScript"), NS)

frame = O("RespirationFrame", [ns.comp("BackButtonHandler"), ns.comp(
    "GameManager", BioLab1=R(home), RespiratorySystemRoot=R(rs_root), RespirationSystemUI=R(rs_ui),
    LungsInActionRoot=R(la_root), LungsInActionUI=R(la_ui), HowToBreatheRoot=R(quiz_root), HowToBreatheUI=R(quiz_ui),
    BreatheQuizUI=R(quiz, NS + "BreatheQuizUI"), backStepButton=R(back)), ns.comp("ApplicationUI")])
bind_each(home_buttons, frame, NS + "GameManager",
          ("RespriratorySystemClicked", "LungsInActionClicked", "HowToBreatheClicked"))
bind(back, ns.call(frame, "BackButtonHandler", "BackButtonPressed"))

scene = {"objects": [cam, views.sun(), room, target, poses_holder, rs_root, la_root, quiz_root, frame, cam_switch,
                     canvas, tour_obj, screens.event_system()]}
write_json(out_path(__file__, "Respiration.json"), scene)
