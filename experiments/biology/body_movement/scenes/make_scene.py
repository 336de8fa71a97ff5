#!/usr/bin/env python3
"""Writes Body_Movement.json: the human skeleton and its joints in one scene. From the main screen
(a chemistry lab behind two buttons) the student opens the human skeleton, whose drop-down of joint
buttons plays each joint's movement on a classroom skeleton; the joints, a skeleton with four
clickable joint labels that open one screen per kind of joint (ball and socket, hinge and pivot moved
with the on-screen joystick, the fixed joints of the skull with their labels); and the playground
with three quizzes. A guided tour of cards walks through all of it. For the window: the two labs,
the skeletons made as smooth meshes on their stands, a screen laid out against 1920 x 1080.
"""
import functools

from scenes import apparatus, camera as views, curves as C, drawn_picture, labels, out_path, tour, ui, write_json
from scenes import camera_card, geometry as g, kit, screens, skeleton as S
from scenes.core import O, R, bind, refs, set_active
from scenes.namespace import Namespace
from scenes.props import hidden, made

NS = "Body_Movement."
ns = Namespace(NS)
prop, group = apparatus.prop, apparatus.group
Label, Panel, Notice = ui.text_at, ui.panel, ui.notice
# A control locked by the tour only darkens, so that its caption still reads.
Btn = functools.partial(ui.button_at, locked=ui.LOCKED_GREY)
NAVY, WHITE = [0.13, 0.19, 0.3, 1], [1, 1, 1, 1]
TEAL = [0.05, 0.42, 0.45, 1]
GREEN = [0.12, 0.45, 0.18, 1]
ORANGE = [0.62, 0.3, 0.02, 1]
RED = [0.75, 0.15, 0.12, 1]
PAPER = [0.98, 0.97, 0.92, 1]
comp = ns.add  # comp(o, "Kind", field=...): o with the module's component added

# --- the camera and its views --------------------------------------------------------------------

FRONT = ((0, 1.0, -3.0), (0, 0, 0))
PLACES = {"Front": FRONT, "Left": ((-3.3, 1.1, -0.4), (2, 83, 0)), "Right": ((3.3, 1.1, -0.4), (2, -83, 0)),
          "Top": ((0, 4.0, -1.4), (64, 0, 0))}
rig = camera_card.CameraCard(NS, PLACES, (0, 1.0, 0), Btn, [0.8, 0.86, 0.92, 1], zoom_on_card=False,
                             zoom_fields={"interactable": True})
cam, target, poses, view_btns = rig.camera, rig.target, rig.poses, rig.view_buttons
camera_controls, zoom, zoom_panel = rig.controls, rig.zoom, rig.zoom_panel

# --- the two labs behind the screens ---------------------------------------------------------------

WOOD, WOOD_DARK = [0.62, 0.46, 0.3, 1], [0.45, 0.33, 0.22, 1]


def shelf_bottles(name, x, z, top):
    """Bottles of reagents on a shelf: round flasks and beakers of coloured liquids."""
    return [apparatus.flask(name + "Flask1", (x - 0.5, top, z), 0.09, liquid_color=[0.2, 0.5, 0.9, 0.8]),
            apparatus.beaker(name + "Beaker1", (x - 0.15, top, z), 0.22, 0.08, liquid_color=[0.9, 0.5, 0.1, 0.8]),
            apparatus.flask(name + "Flask2", (x + 0.2, top, z), 0.08, liquid_color=[0.3, 0.8, 0.3, 0.8]),
            apparatus.beaker(name + "Beaker2", (x + 0.55, top, z), 0.2, 0.07, liquid_color=[0.8, 0.2, 0.5, 0.8])]


chem_lab = group("ChemLab", (0, 0, 0), [
    prop("ChemFloor", "plane", (0, 0, 0), (1.8, 1, 1.0), [0.55, 0.58, 0.62, 1]),
    prop("ChemWall", "cube", (0, 3.0, 2.6), (18, 6.0, 0.1), [0.86, 0.88, 0.84, 1]),
    prop("ChemBench", "cube", (0, 0.8, 1.6), (4.4, 0.1, 1.0), WOOD),
    prop("ChemBenchBody", "cube", (0, 0.375, 1.6), (4.2, 0.75, 0.9), WOOD_DARK),
    prop("ChemShelf", "cube", (0, 1.9, 2.45), (3.6, 0.05, 0.26), WOOD),
    prop("ChemShelfBracketL", "cube", (-1.6, 1.7, 2.5), (0.05, 0.35, 0.16), WOOD_DARK),
    prop("ChemShelfBracketR", "cube", (1.6, 1.7, 2.5), (0.05, 0.35, 0.16), WOOD_DARK),
    prop("ChemBoard", "cube", (-3.6, 2.0, 2.52), (2.4, 1.4, 0.05), [0.15, 0.32, 0.22, 1]),
] + shelf_bottles("BenchGlass", -0.8, 1.5, 0.85) + shelf_bottles("ShelfGlass", 0.6, 2.45, 1.925)
    + [apparatus.burner("BenchBurner", (1.3, 0.85, 1.5)), apparatus.stand_and_clamp("BenchStand", (1.7, 0.85, 1.7))])

bio_lab = hidden(group("BioLab", (0, 0, 0), [
    prop("BioFloor", "plane", (0, 0, 0), (1.8, 1, 1.0), [0.6, 0.62, 0.58, 1]),
    prop("BioWall", "cube", (0, 3.0, 2.6), (18, 6.0, 0.1), [0.82, 0.9, 0.86, 1]),
    prop("BioChart", "cube", (-2.6, 1.9, 2.53), (1.6, 2.0, 0.04), PAPER),
    prop("BioChartRod", "cube", (-2.6, 2.93, 2.52), (1.7, 0.05, 0.06), WOOD_DARK),
    prop("BioCabinet", "cube", (2.8, 0.9, 2.2), (1.6, 1.8, 0.7), [0.72, 0.78, 0.74, 1]),
    prop("BioCabinetTop", "cube", (2.8, 1.82, 2.2), (1.7, 0.04, 0.74), WOOD),
]))
# A skeleton drawn on the chart: the bones the students study.
chart_skel, _ = S.skeleton("ChartSkeleton", (-2.6, 1.05, 2.49))
chart_skel["transform"]["scale"] = [0.42, 0.42, 0.42]
bio_lab["children"].append(chart_skel)

# --- the skeletons ----------------------------------------------------------------------------------

SPOT = (0, 0.05, 0)  # the feet on the stand's base


def standing(name, comps=(), rot=(0, 180, 0), sutures=False):
    """A skeleton on its stand (the pole behind its back) at the middle of the bioLab."""
    body, bones = S.skeleton(name, SPOT, rot=rot, comps=comps, sutures=sutures)
    return body, bones, S.stand(name + "Stand", (0, 0, 0), rot)


def state(name, length, *curves):
    return {"name": name, "length": length, "curves": list(curves)}


P = S.PATHS


def swing(path, rest, *poses_, length):
    """A bone turned through `poses_` and back to `rest`, evenly over `length` seconds."""
    keys = [(0, rest)] + [(length * (k + 1) / (len(poses_) + 1), p) for k, p in enumerate(poses_)] + [(length, rest)]
    return C.turn(path, *keys)


# Each joint's movement on the first skeleton; the backbone's and the pelvis's on the second.
MOVES1 = [
    state("Neck_anim", 4, swing(P["Neck"], (0, 0, 0), (0, 50, 0), (0, -50, 0), (25, 0, 0), (-20, 0, 0), length=4)),
    state("Shoulder_anim", 4, swing(P["RightUpperArm"], (0, 0, 0), (0, 0, 80), (-150, 0, 0), (40, 0, 0), length=4),
          swing(P["LeftUpperArm"], (0, 0, 0), (0, 0, -80), (-150, 0, 0), (40, 0, 0), length=4)),
    state("Elbow_anim", 3, swing(P["RightLowerArm"], (0, 0, 0), (-130, 0, 0), (-20, 0, 0), (-130, 0, 0), length=3),
          swing(P["LeftLowerArm"], (0, 0, 0), (-130, 0, 0), (-20, 0, 0), (-130, 0, 0), length=3)),
    state("Wrist_anim", 3, swing(P["RightLowerArm"], (0, 0, 0), (-90, 0, 0), (-90, 0, 0), (-90, 0, 0), length=3),
          swing(P["RightHand"], (0, 0, 0), (-60, 0, 0), (60, 0, 0), (0, 0, 0), length=3),
          swing(P["LeftLowerArm"], (0, 0, 0), (-90, 0, 0), (-90, 0, 0), (-90, 0, 0), length=3),
          swing(P["LeftHand"], (0, 0, 0), (-60, 0, 0), (60, 0, 0), (0, 0, 0), length=3)),
    state("Knee_anim", 3, swing(P["RightUpperLeg"], (0, 0, 0), (-60, 0, 0), (-10, 0, 0), length=3),
          swing(P["RightLowerLeg"], (0, 0, 0), (100, 0, 0), (20, 0, 0), length=3)),
    state("Ankle_Up-Down", 3, swing(P["RightFoot"], (0, 0, 0), (-25, 0, 0), (35, 0, 0), (-25, 0, 0), length=3),
          swing(P["LeftFoot"], (0, 0, 0), (-25, 0, 0), (35, 0, 0), (-25, 0, 0), length=3)),
    state("Default", 0.1),
]
MOVES2 = [
    state("Lumbar_Anim", 4, swing(P["Spine"], (0, 0, 0), (35, 0, 0), (0, 0, 20), (0, 0, -20), (0, 30, 0), length=4)),
    state("Pelvic_anim", 3, swing(P["Hips"], (0, 0, 0), (12, 0, 0), (-10, 0, 0), (0, 0, 8), (0, 0, -8), length=3)),
    state("Default", 0.1),
]
CLIP_LENGTHS = {"neck_clip": 4, "shoulder_clip": 4, "elbows_clip": 3, "wrist_clip": 3, "knee_clip": 3,
                "ankles_clip": 3, "lumbar_clip": 4, "pelvic_clip": 3}


def animator(name, states):
    return kit.anim(name, [state("Idle", 0.1)] + states, default="Default", idle=False)


skel1, bones1, stand1 = standing("SkeletonModel1", [animator("SkeletonModel1", MOVES1), ns.comp("AnimationResetScript")])
skel2, bones2, _ = standing("SkeletonModel2", [animator("SkeletonModel2", MOVES2), ns.comp("AnimationResetScript")])
hidden(skel2)
human_skeleton = hidden(group("HumanSkeleton", (0, 0, 0), [stand1, skel1, skel2]))

# --- the joints: the labelled skeleton and one screen per kind of joint ------------------------------

jc_skel, jc_bones, jc_stand = standing("LabelledSkeleton")


def joint_label(name, words, at, tip, screen):
    """A joint's label on the labelled skeleton: its words on a plate beside the skeleton, a thin line
    to the joint, and the click area in its children that opens the joint's screen."""
    w = 0.045 * len(words) + 0.14
    plate = made(name + "Plate", g.rounded_box((w, 0.19, 0.03), 0.02), "label-plate", color=[0.1, 0.3, 0.55, 1],
                 like="cube")
    text = labels.text3d(name + "Words", words, (0, 0, -0.02), 0.014, WHITE, font=48)
    d = [tip[i] - at[i] for i in range(3)]
    line = apparatus.rod(name + "Line", (0, 0, 0), tuple(d), 0.005, [0.1, 0.3, 0.55, 1])
    click = O(name + "ClickArea", [apparatus.box_collider((w, 0.19, 0.04)), ns.comp("LabelScript", screenToShow=R(screen))])
    return group(name, at, [plate, text, line, click])


# The kinds of joint, each a screen of its own (ball and socket, hinge, pivot, fixed).
def target_ball(name, pos, color, comps=(), rot=(0, 180, 0)):
    """A ball a limb or the head reaches for, turned as the skeleton is (a hand takes its turn)."""
    return group(name, pos, [prop(name + "Ball", "sphere", (0, 0, 0), (0.08, 0.08, 0.08), color)], rot=rot,
                 comps=comps)


def ik_model(name, rot, fields):
    body, bones, stand_ = standing(name, rot=rot)
    avatar = {"type": "HumanoidAvatar", "lookAtMaxAngle": 60}
    for key in ("LeftUpperArm", "LeftLowerArm", "LeftHand", "RightUpperArm", "RightLowerArm", "RightHand",
                "LeftUpperLeg", "LeftLowerLeg", "LeftFoot", "RightUpperLeg", "RightLowerLeg", "RightFoot", "Head"):
        avatar[key[0].lower() + key[1:]] = R(bones[key])
    body["components"] += [animator(name, []), avatar, ns.comp("IK_skeletonScript", ikActive=True, **fields)]
    return body, bones, stand_


joystick_ref = {}  # filled once the joystick exists


def joystick_driver(holder, moved, bounds_x, bounds_y):
    moved["components"].append({"type": "boundaries", "x_minMax": list(bounds_x), "y_minMax": list(bounds_y)})
    holder["components"].append(ns.comp("JoystickUIScript", obj=R(moved)))
    joystick_ref.setdefault("drivers", []).append(holder["components"][-1])


# Ball and socket: the right arm turned towards a red target the joystick carries about; the left arm
# follows a blue one the student drags.
BS_HAND = (-0.32, 1.12, -0.32)
bs_hand = target_ball("HandTarget", BS_HAND, RED)
bs_elbow = O("ElbowHint", pos=(-0.6, 1.0, 0.35))
bs_left = target_ball("LeftHandTarget", (0.3, 0.85, -0.2), [0.2, 0.45, 0.9, 1],
                      comps=[apparatus.box_collider((0.14, 0.14, 0.14)), ns.comp("DragObj")])
bs_left_elbow = O("LeftElbowHint", pos=(0.6, 1.0, 0.3))
bs_body, _, bs_stand = ik_model("BallSocketModel", (0, 180, 0), dict(
    rightHandObj=R(bs_hand), righthintObj=R(bs_elbow), leftHandObj=R(bs_left), lefthintObj=R(bs_left_elbow)))
ball_socket = hidden(group("BallAndSocketScreen", (0, 0, 0), [
    bs_stand, bs_body, bs_hand, bs_elbow, bs_left, bs_left_elbow], comps=[ns.comp("Reset_IK_Parts")]))
joystick_driver(ball_socket, bs_hand, (-0.95, 0.35), (0.85, 1.95))

# Hinge: the skeleton seen from its side, the forearm bending up and down at the elbow like a door on
# its hinge.
HG_HAND = (0.12, 0.97, -0.2)
hg_hand = target_ball("ForearmTarget", HG_HAND, RED, rot=(0, 90, 0))
hg_elbow = O("HingeElbowHint", pos=(-0.35, 0.85, -0.22))
hg_body, _, hg_stand = ik_model("HingeModel", (0, 90, 0), dict(rightHandObj=R(hg_hand), righthintObj=R(hg_elbow)))
hinge = hidden(group("HingeScreen", (0, 0, 0), [
    hg_stand, hg_body, hg_hand, hg_elbow], comps=[ns.comp("Reset_IK_Parts")]))
joystick_driver(hinge, hg_hand, (HG_HAND[0], HG_HAND[0]), (0.9, 1.4))

# Pivot: the head turning on the top of the backbone towards a target the joystick moves sideways.
PV_LOOK = (0.45, 1.4, -1.0)
pv_look = target_ball("LookTarget", PV_LOOK, RED)
pv_body, pv_bones, pv_stand = ik_model("PivotModel", (0, 180, 0), dict(lookObj=R(pv_look)))
# Where the eyes look, kept turned to the red ball. Nothing draws it: the head's turn shows the joint,
# and a line from the skull would be a part no skeleton has.
gaze = group("Gaze", (0, 0.1, 0.1), [])
pv_bones["Head"]["children"].append(gaze)
pv_look["components"].append(ns.comp("IKtest", target=R(gaze)))
pivot = hidden(group("PivotScreen", (0, 0, 0), [
    pv_stand, pv_body, pv_look], comps=[ns.comp("Reset_IK_Parts")]))
joystick_driver(pivot, pv_look, (-0.8, 0.8), (PV_LOOK[1], PV_LOOK[1]))

# Fixed: the skull, large on its stand, its sutures labelled.
big_skull = S.skull("BigSkull", (0, 0.86, 0), 3.2, sutures=True)
big_skull["transform"]["rotation"] = [0, 200, 0]
skull_stand = group("SkullStand", (0, 0, 0), [
    made("SkullStandBase", g.rounded_box((0.6, 0.05, 0.5), 0.015), "skull-stand-base", (0, 0.025, 0),
         [0.3, 0.32, 0.36, 1], like="cube"),
    made("SkullStandPole", g.sweep([(0, 0.05, 0), (0, 0.88, 0)], 0.03), "skull-stand-pole",
         color=[0.3, 0.32, 0.36, 1])])


def bone_label(name, words, at, target_obj):
    """A label the labels button shows and hides: its words on a plate and a line to the part."""
    tip = target_obj["transform"]["position"]
    d = [tip[i] - at[i] for i in range(3)]
    shown = group(name + "Shown", (0, 0, 0), [
        made(name + "Plate", g.rounded_box((0.045 * len(words) + 0.14, 0.19, 0.03), 0.02), "label-plate-light",
             color=PAPER, like="cube"),
        labels.text3d(name + "Words", words, (0, 0, -0.02), 0.014, labels.DARK_INK, font=48),
        apparatus.rod(name + "Line", (0, 0, 0), tuple(d), 0.005, NAVY)])
    return O(name, [{"type": "Label", "labelText": words, "target": R(target_obj), "lookTowardsCamera": False}],
             [shown], pos=at)


suture_top = O("CoronalSuturePoint", pos=(-0.05, 1.56, -0.08))
suture_side = O("SquamousSuturePoint", pos=(0.26, 1.3, -0.05))
jaw_point = O("JawJointPoint", pos=(0.12, 0.93, -0.2))
# The suture's label lies below the Joints row, which the tour keeps open here; the skull's text
# (FixedJointText) below the label.
fixed = hidden(group("FixedScreen", (0, 0, 0), [
    skull_stand, big_skull, suture_top, suture_side, jaw_point,
    bone_label("SutureLabel", "Suture (fixed joint)", (-0.95, 1.52, -0.3), suture_top),
    bone_label("SkullPlateLabel", "Skull bones", (0.95, 1.45, -0.3), suture_side),
    bone_label("JawLabel", "Lower jaw: it moves", (0.95, 0.9, -0.3), jaw_point)]))

# The skeleton's main bones named on the human skeleton's screen, for its labels button: on the left
# only above the joint-movement drop-down, on the right clear of the tour's cards. The Skull's stands
# on the right: on the left it lay under the Joints row, which Joints opens over this skeleton.
HS_LABELS = [("SkullLabel", "Skull", (0.8, 1.72, -0.3), (0.06, 1.72, -0.1)),
             ("BackboneLabel", "Backbone", (-0.8, 1.1, -0.3), (0, 1.12, -0.04)),
             ("RibCageLabel", "Rib cage", (0.8, 1.45, -0.3), (0.1, 1.36, -0.1)),
             ("HipBonesLabel", "Hip bones", (0.8, 1.02, -0.3), (0.13, 1.0, -0.05)),
             ("ThighBoneLabel", "Thigh bone", (0.8, 0.72, -0.3), (0.1, 0.72, -0.02)),
             ("ShinBoneLabel", "Shin bone", (0.8, 0.36, -0.3), (0.1, 0.33, -0.02))]
for name, words, at, tip in HS_LABELS:
    point = O(name[:-len("Label")] + "Point", pos=tip)
    human_skeleton["children"] += [point, bone_label(name, words, at, point)]

joint_screens = [ball_socket, hinge, pivot, fixed]
# The Fixed Joint label stands above the Pivot Joint one, right of the skull: on its left it lay under the
# Joints row (Types of Joints, Playground), which opens over this skeleton.
JC_LABELS = [("FixedLabel", "Fixed Joint", (0.75, 1.9, -0.3), (0.02, 1.78, -0.05), fixed),
             ("BallSocketLabel", "Ball & Socket Joint", (-0.9, 1.5, -0.3), (-0.19, 1.5, 0), ball_socket),
             ("HingeLabel", "Hinge Joint", (0.8, 1.05, -0.3), (0.2, 1.21, 0), hinge),
             ("PivotLabel", "Pivot Joint", (0.75, 1.62, -0.3), (0, 1.6, 0), pivot)]
joint_labels = [joint_label(n, w, at, tip, scr) for n, w, at, tip, scr in JC_LABELS]
labelled = hidden(group("LabelledSkeletonSet", (0, 0, 0), [jc_stand, jc_skel] + joint_labels))
joints_set = hidden(group("JointsSet", (0, 0, 0), [labelled] + joint_screens))

# --- the screen -----------------------------------------------------------------------------------

title = Label("Title", "Body Movements", ((0, -24), (700, 70), ui.T, ui.T), size=44)
hs_parent = Btn("HumanSkeletonButton", "Human Skeleton", ((24, -150), (300, 70), ui.TL, ui.TL), color=NAVY, size=28)
jc_parent = Btn("JointsButton", "Joints", ((24, -236), (300, 70), ui.TL, ui.TL), color=NAVY, size=28)
jc_types = Btn("TypesOfJointsButton", "Types of Joints", ((0, 0), (280, 70), ui.TL, ui.TL), color=TEAL, size=26)
jc_play = Btn("PlaygroundButton", "Playground", ((296, 0), (280, 70), ui.TL, ui.TL), color=TEAL, size=26)
jc_row = ui.group("JointsChildRow", [jc_types, jc_play], ((340, -236), (580, 70), ui.TL, ui.TL), active=False)

MOVES = [("Neck", "NeckAnim"), ("Shoulder", "ShoulderAnim"), ("Elbow", "ElbowAnim"), ("Wrist", "WristAnim"),
         ("Knee", "KneeAnim"), ("Ankle", "AnklesAnim"), ("Backbone", "LumbarAnim"), ("Pelvis", "PelvicAnim")]
move_btns = [Btn(n + "Button", n, ((20 + 240 * (k % 2), -76 - 84 * (k // 2)), (220, 70), ui.TL, ui.TL), color=TEAL,
                 size=26) for k, (n, _) in enumerate(MOVES)]
arrow = Btn("DropDownArrow", "", ((-14, -4), (60, 52), ui.TR, ui.TR), color=ORANGE, size=32)
# A chevron pointing left as drawn: the button's turn (a quarter either way) points it up or down.
for k, (y, a) in enumerate(((5.5, 31.4), (-5.5, -31.4))):
    bar = ui.rect(O("Chevron%d" % (k + 1), [{"type": "Image", "color": list(WHITE)}], ui=True), (0, y), (22, 6))
    bar["rect"]["rotation"] = [0, 0, a]
    arrow["children"].append(bar)
drop_caption = Label("DropDownCaption", "Joint movements", ((20, -4), (380, 52), ui.TL, ui.TL), size=28, color=WHITE,
                     align="MiddleLeft")
# Closed, only its top strip shows above the bottom edge; the arrow slides it up.
DROP_CLOSED, DROP_OPEN = 58, 430
drop_down = Panel("JointMovements", [drop_caption, arrow] + move_btns, NAVY, where=((260, DROP_CLOSED), (500, 420),
                                                                                     ui.BL, ui.BL))
drop_down["rect"]["pivot"] = [0, 1]
hs_row = ui.group("HumanSkeletonChildRow", [drop_down], active=False)

HELP = ((0, -110), (1100, 64), ui.T, ui.T)
hs_help, jc_help, pg_help = [Notice(n, w, HELP, size=26, color=ui.YELLOW, active=False) for n, w in (
    ("HumanSkeletonHelp", "Open the joint movements with the arrow, then press a joint to see it move."),
    ("JointsHelp", "Click a joint's label to see how that kind of joint moves."),
    ("PlaygroundHelp", "Choose a quiz. Tick one answer to each question, then press Submit."))]
# Right of the Joints row's Types of Joints and Playground, which open over a joint's screen too.
screen_name = Panel("ScreenName", [Label("ScreenNameText", "", ((0, 0), (540, 60), ui.C, ui.C), size=36,
                                         color=WHITE)], NAVY, active=False, where=((280, -190), (560, 70), ui.T, ui.T))
fixed_text = Notice("FixedJointText", "Sutures are fixed joints: the skull's bones cannot move. Only the lower jaw "
                    "moves.", ((24, -560), (520, 110), ui.TL, ui.TL), size=24, color=ui.YELLOW, active=False)

# What each movable joint is, beside its screen (shown while the screen is).
NOTES = {"BallSocket": "Ball and socket joint: the ball at the top of the arm bone turns in a cup of the shoulder. "
                       "The arm moves in every direction. Drag the joystick, or drag the blue ball.",
         "Hinge": "Hinge joint: the elbow bends one way only, like a door on its hinges. The knee is one too. "
                  "Push the joystick up and down.",
         "Pivot": "Pivot joint: the head turns on a peg of the neck bone below it. Push the joystick left and "
                  "right: the head turns to the red ball."}
notes = {k: Notice(k + "Note", w, ((24, -330), (460, 230), ui.TL, ui.TL), size=24, color=ui.YELLOW, active=False)
         for k, w in NOTES.items()}
for k, scr in (("BallSocket", ball_socket), ("Hinge", hinge), ("Pivot", pivot)):
    comp(scr, "JointNote", note=R(notes[k]))

back = hidden(Btn("BackButton", "Back", ((24, 24), (220, 64), ui.BL, ui.BL), color=NAVY, size=26))
reset = Btn("ResetButton", "Reset", ((-280, 24), (220, 64), ui.BR, ui.BR), color=ui.RESET_RED, size=26)
label_btn = Btn("LabelButton", "Hide Labels", ((-24, 24), (240, 64), ui.BR, ui.BR), size=26)
# The lab's way out is the app's own Back; this holder (hidden) stands for a second one.
leave_holder = ui.group("LeaveExperiment", [ui.button_at("LeaveExperimentButton", "Leave",
                                                         ((0, 0), (200, 60), ui.C, ui.C))],
                        ((0, 0), (200, 60), ui.C, ui.C), active=False)

# The joystick: a round base with its knob, at the bottom right above Reset.
STICK_BASE, STICK_KNOB = "sprites/Body_Movement/joystick_base.png", "sprites/Body_Movement/joystick_knob.png"
drawn_picture(STICK_BASE, 128, 128, [("circle", 0.5, 0.5, 0.49, (0.13, 0.19, 0.3)), ("ring", 0.5, 0.5, 0.44, 0.03,
                                                                                     (0.6, 0.68, 0.8)),
                                     ("poly", [(0.5, 0.06), (0.46, 0.12), (0.54, 0.12)], (0.8, 0.85, 0.95)),
                                     ("poly", [(0.5, 0.94), (0.46, 0.88), (0.54, 0.88)], (0.8, 0.85, 0.95)),
                                     ("poly", [(0.06, 0.5), (0.12, 0.46), (0.12, 0.54)], (0.8, 0.85, 0.95)),
                                     ("poly", [(0.94, 0.5), (0.88, 0.46), (0.88, 0.54)], (0.8, 0.85, 0.95))])
drawn_picture(STICK_KNOB, 64, 64, [("circle", 0.5, 0.5, 0.48, (0.75, 0.4, 0.05)), ("circle", 0.45, 0.42, 0.36,
                                                                                  (0.98, 0.6, 0.15))])
knob = ui.rect(O("Handle", [{"type": "Image", "color": [1, 1, 1, 1], "sprite": {"asset": STICK_KNOB}}], ui=True),
               (0, 0), (84, 84))
stick = ui.rect(O("Joystick", [{"type": "Image", "color": [1, 1, 1, 1], "sprite": {"asset": STICK_BASE}},
                              {"type": "Joystick", "handle": R(knob, "RectTransform")}], [knob], ui=True),
                (0, 16), (220, 220), ui.B, ui.B)
stick_caption = Label("JoystickCaption", "Drag the joystick", ((0, -6), (280, 40), ui.T, ui.T), size=24, color=WHITE)
joystick = Panel("JoystickPanel", [stick_caption, stick], [0.2, 0.24, 0.32, 0.9], active=False,
                 where=((-24, 110), (300, 300), ui.BR, ui.BR))
for d in joystick_ref["drivers"]:
    d["joystick"] = R(stick, "Joystick")

# --- the playground: its quiz menu and three quizzes -------------------------------------------------

QUIZZES = [
    ("Quiz 1", [("Which joint lets the arm move in every direction at the shoulder?",
                 ["Hinge joint", "Pivot joint", "Ball and socket joint", "Fixed joint"]),
                ("Which joints join the bones of the skull?",
                 ["Hinge joints", "Pivot joints", "Ball and socket joints", "Fixed joints"]),
                ("The elbow bends only one way. What kind of joint is it?",
                 ["Hinge joint", "Ball and socket joint", "Pivot joint", "Fixed joint"])]),
    ("Quiz 2", [("Which joint lets you turn your head from side to side?",
                 ["Hinge joint", "Pivot joint", "Fixed joint", "Ball and socket joint"]),
                ("The knee is a...", ["Pivot joint", "Fixed joint", "Hinge joint", "Ball and socket joint"]),
                ("Where is a ball and socket joint found?", ["Elbow", "Knee", "Skull", "Hip"])]),
    ("Quiz 3", [("What protects the heart and the lungs?", ["Skull", "Backbone", "Pelvis", "Rib cage"]),
                ("The backbone is made of small bones called...", ["Ribs", "Vertebrae", "Sutures", "Cartilage"]),
                ("Which part of the skull can move?",
                 ["The top of the skull", "The back of the skull", "The lower jaw", "None of it"])]),
]
BOX = {"Selected": [1, 0.8, 0.2, 1], "Deselected": [1, 1, 1, 1], "Correct": [0.3, 0.8, 0.35, 1],
       "Incorrect": [0.9, 0.3, 0.25, 1]}


def quiz_panel(n, heading, questions):
    key = "Quiz%d" % n
    boxes = {k: hidden(ui.rect(O("%s%sBox" % (key, k), [{"type": "Image", "color": c}], ui=True), (0, 0), (10, 10)))
             for k, c in BOX.items()}
    blocks, groups_ = [], []
    for q, (ask, options) in enumerate(questions):
        opts = []
        for j, word in enumerate(options):
            box = ui.rect(O("Box", [{"type": "Image", "color": list(BOX["Deselected"])}], ui=True), (0, 0), (44, 44),
                          ui.L, ui.L)
            tick = ui.rect(O("Tick", [{"type": "Image", "color": list(NAVY)}], ui=True), (0, 0), (22, 22))
            box["children"].append(tick)
            words = Label("Words", word, ((52, 0), (218, 56), ui.L, ui.L), size=22, align="MiddleLeft")
            opt = ui.rect(O("%sQ%dOption%d" % (key, q + 1, j + 1), [], [box, words], ui=True),
                          (20 + 275 * j, -70), (270, 60), ui.TL, ui.TL)
            opts.append(opt)
        grp = O("%sQuestion%d" % (key, q + 1), [{"type": "ToggleGroup", "allowSwitchOff": True}],
                [Label("%sQ%dText" % (key, q + 1), "%d.  %s" % (q + 1, ask), ((20, -8), (1100, 56), ui.TL, ui.TL),
                       size=28, align="MiddleLeft")] + opts, ui=True)
        ui.rect(grp, (0, -90 - 160 * q), (1120, 150), ui.T, ui.T)
        for o in opts:
            o["components"].append({"type": "Toggle", "targetGraphic": R(o["children"][0], "Image"),
                                    "graphic": R(o["children"][0]["children"][0], "Image"), "group": R(grp, "ToggleGroup"),
                                    "colors": {"disabledColor": [0.7, 0.7, 0.7, 1]}})
        blocks.append(grp)
        groups_.append(grp)
    submit = Btn(key + "Submit", "Submit", ((-430, 30), (240, 64), ui.B, ui.B), color=GREEN, size=26)
    autofill = Btn(key + "AutoFill", "Fill answers", ((-150, 30), (260, 64), ui.B, ui.B), color=TEAL, size=26)
    retry = Btn(key + "Retry", "Retry", ((130, 30), (240, 64), ui.B, ui.B), color=ORANGE, size=26)
    nxt = Btn(key + "Next", "Next quiz" if n < 3 else "Quiz menu", ((410, 30), (260, 64), ui.B, ui.B), color=NAVY,
              size=26)
    right = Notice(key + "Correct", "Well done! All three answers are right.", ((0, 110), (900, 64), ui.B, ui.B),
                   size=28, color=[0.8, 0.95, 0.8, 1], active=False)
    wrong = Notice(key + "Incorrect", "Not quite: a red box is a wrong answer. Press Retry to try again.",
                   ((0, 110), (900, 64), ui.B, ui.B), size=28, color=[1, 0.85, 0.8, 1], active=False)
    head = Label(key + "Heading", heading, ((0, -20), (600, 60), ui.T, ui.T), size=36)
    # Between the lab's Human Skeleton and Joints buttons on the left and the tour's cards on the right:
    # wider, it ran under Joints, which hid the first question's opening words.
    panel = Panel(key + "Panel", [head] + blocks + [submit, autofill, retry, nxt, right, wrong] + list(boxes.values()),
                  PAPER, active=False, where=((-50, -40), (1140, 820), ui.C, ui.C))
    script = ns.comp("QuizButtonScript", q1Group=R(groups_[0], "ToggleGroup"), q2Group=R(groups_[1], "ToggleGroup"),
                     q3Group=R(groups_[2], "ToggleGroup"), selectedBox=R(boxes["Selected"], "Image"),
                     deselectBox=R(boxes["Deselected"], "Image"), correctBox=R(boxes["Correct"], "Image"),
                     incorrectBox=R(boxes["Incorrect"], "Image"), correctAnswerPanel=R(right),
                     incorrectAnswerPanel=R(wrong), submitBtn=R(submit, "Button"))
    holder = O(key + "Script", [script], ui=True)
    panel["children"].append(holder)
    on = ns.on(holder, "QuizButtonScript")
    for grp in groups_:
        for o in grp["children"][1:]:
            o["components"][-1]["onValueChanged"] = [on("RefreshButtonSelected")]
    bind(submit, on("Submit%d" % n))
    bind(autofill, on("AutoFill%d" % n))
    bind(retry, on("RetryBtn"))
    return panel, holder, submit, autofill, retry, nxt


quiz_parts = [quiz_panel(k + 1, h, qs) for k, (h, qs) in enumerate(QUIZZES)]
quiz_btns = [Btn("Quiz%dButton" % (k + 1), h, ((-330 + 330 * k, -40), (280, 90), ui.C, ui.C), color=TEAL, size=30)
             for k, (h, _) in enumerate(QUIZZES)]
quiz_menu = ui.group("QuizMenu", [Label("QuizMenuTitle", "Playground: three quizzes on joints",
                                        ((0, 120), (1000, 70), ui.C, ui.C), size=40)] + quiz_btns)
questions_holder = ui.group("QuestionsHolder", [p[0] for p in quiz_parts], active=False)
playground = ui.group("Playground", [Panel("PlaygroundBoard", [], [0.9, 0.93, 0.96, 1],
                                           where=ui.FULL), quiz_menu, questions_holder],
                      active=False)
playground["children"][0]["rect"]["anchorMax"] = [1, 1]

# --- the guided tour: its buttons and cards -----------------------------------------------------------

tour_button = ui.button_at("TourButton", "Guided tour", ((-24, -20), (220, 60), ui.TR, ui.TR), color=ORANGE, size=26)
tour_exit = ui.button_at("ExitTour", "Leave tour", ((-24, -20), (220, 60), ui.TR, ui.TR), color=ui.RESET_RED,
                         size=26, active=False)
card = tour.displayer("TourCard", ((-24, -10), (400, 230), ui.RIGHT, ui.RIGHT), ((0, -10), (370, 150), ui.T, ui.T),
                      ((0, 12), (150, 50), ui.B, ui.B))
card_next = card["children"][1]
card_next["components"][1]["colors"] = {"disabledColor": list(ui.LOCKED_GREY)}
PLACE = tour.card_place(ui.RIGHT, (-424, -125), (-24, 105), hand=False)

# The playground's help comes after its board, which fills the screen: before it, the board hid it.
canvas = ui.canvas("Canvas", [title, hs_help, jc_help, screen_name] + list(notes.values()) + [
    playground, pg_help, hs_parent, jc_parent, jc_row, camera_controls, zoom_panel, hs_row, fixed_text, joystick, back, reset, label_btn,
                              leave_holder, tour_button, tour_exit, card])
ui.legible_tints(canvas)

# --- the components ------------------------------------------------------------------------------

frame = O("BodyMovementFrame")
tour_obj = O("BodyMovementTour")
labels_manager = O("LabelsManager", [{"type": "LabelsManager", "showHideText": R(label_btn["children"][0], "Text")}])
bind(label_btn, {"target": R(labels_manager, "LabelsManager"), "method": "OnClick_ToggleShowHideLabels"})

skel_anim = O("HumanSkeletonAnim", [ns.comp("HumanSkeletonAnimScript",
                                            **{k: {"name": k, "length": v} for k, v in CLIP_LENGTHS.items()})])
comp(tour_obj, "BodyMovements_Instructions",
     _camViewButtons=[R(view_btns[v], "Button") for v in ("Right", "Front", "Top", "Left")])

BUTTONS = ns.on(frame, "ButtonsScript")
DROP = ns.on(frame, "DropDownScript")
ANIM = ns.on(skel_anim, "HumanSkeletonAnimScript")
TOUR = ns.on(tour_obj, "BodyMovements_Instructions")

# Cards of the tour: (name, words, the step the card's Next takes, the control that moves it on).
# A card that waits for a control keeps its Next locked.
CARDS = [
    ("Welcome", "Welcome! This tour shows you the skeleton, its joints and the quizzes. Press Next.", "Ins_one", None),
    ("LeftView", "Press Left in the view buttons to see the lab from the left.", None, view_btns["Left"]),
    ("FrontView", "Now press Front to look from the front again.", None, view_btns["Front"]),
    ("Zoom", "Turn the mouse wheel or move the Zoom slider to zoom in and out. Then press Next.", "Ins_Four", None),
    ("Orbit", "Drag on the lab to turn round it. Then press Next.", "Ins_Five", None),
    ("Labels", "The Labels button shows and hides the names on the models. Press Next.", "Ins_Six", None),
    ("HumanSkeleton", "Press Human Skeleton to see the whole skeleton.", None, hs_parent),
    ("Skeleton", "The skeleton holds the body up, gives it its shape and protects what is inside. Press Next.",
     "Ins_Seven", None),
    ("Arrow", "Press the orange arrow to open the joint movements.", None, arrow),
    ("Movements", "Each button moves one joint of the skeleton. Press Next.", "Ins_Eight", None),
    ("Neck", "Press Neck to see the head nod and turn.", None, move_btns[0]),
    ("Elbow", "Press Elbow to see the elbows bend.", None, move_btns[2]),
    ("Joints", "Where two bones meet there is a joint. Press Joints.", None, jc_parent),
    ("TypesOfJoints", "Press Types of Joints.", None, jc_types),
    ("FixedLabel", "Click the Fixed Joint label at the top of the skull.", None, None),
    ("Fixed", "The bones of the skull are joined by fixed joints: they cannot move. Press Next.", "Ins_Fourteen", None),
    ("BallSocketLabel", "Click the Ball & Socket Joint label at the shoulder.", None, None),
    ("Joystick", "Drag the joystick: the arm swings in every direction at the shoulder. Then press Next.",
     "Ins_Sixteen", None),
    ("Playground", "Press Playground to try the quizzes.", None, jc_play),
    ("Quizzes", "The playground has three quizzes on joints. Press Next.", "Ins_Eighteen", None),
    ("Quiz1", "Press Quiz 1, or Next to open it.", "Ins_Nineteen", quiz_btns[0]),
    ("Answer", "Tick one answer to each question, then press Submit.", None, quiz_parts[0][2]),
    ("Wrong", "A green box is a right answer, a red one a wrong answer. Press Next to clear the quiz.",
     "Ins_TwentyOne", None),
    ("SubmitAgain", "Press Next to submit the empty quiz.", "Ins_TwentyTwo", None),
    ("AutoFill", "Press Next to fill in the right answers.", "Ins_TwentyThree", None),
    ("Right", "All three are right: green boxes. Press Next to go back to the quizzes.", "Ins_TwentyFour", None),
    ("Quiz2", "Press Next to open Quiz 2.", "Ins_TwentyFive", None),
    ("End", "Answer Quiz 2 on your own after the tour. Press Finish to end the tour.", None, None),
]
cards = []
for k, (name, words, step, button) in enumerate(CARDS):
    cards.append(tour.instruction(words, PLACE, name=name, button=button, nexts=[TOUR(step)] if step else ()))
    if step or button is None and name == "End":
        card_next["components"].append({"type": "InstructionUI", "instructionIndex": k})
manager = tour.started("InstructionsManager", card, tour_button, tour_exit, cards,
                       before=[BUTTONS("InstructionStarted")],
                       after=[set_active(tour_button, False), set_active(tour_exit, True)])

mm = R(cam, NS + "MouseMovement")
frame["components"] += [
    ns.comp("ButtonsScript",
            hs_child_btn=R(hs_row), jc_child_btn=R(jc_row), hs_parent_btn=R(hs_parent), jc_parent_btn=R(jc_parent),
            human_skeleton_obj=R(human_skeleton), joints_main_obj=R(joints_set), jc_skeleton_obj=R(labelled),
            joints_children=refs(joint_screens), hs_drop_down=R(drop_down),
            hs_Childbuttons=refs(move_btns, "Button"), jc_Childbuttons=[R(jc_types, "Button"),
                                                                                  R(jc_play, "Button")],
            joint_Labels=refs(joint_labels), playgroundScreen=R(playground), mainQuizScreen=R(quiz_menu),
            questionsHolderScreen=R(questions_holder), quiz1=R(quiz_parts[0][0]), quiz2=R(quiz_parts[1][0]),
            quiz3=R(quiz_parts[2][0]), quizBtns=refs(quiz_btns, "Button"),
            autofillBtns=[R(p[3], "Button") for p in quiz_parts], retryBtns=[R(p[4], "Button") for p in quiz_parts],
            nextBtns=[R(p[5], "Button") for p in quiz_parts], chemLab=R(chem_lab), bioLab=R(bio_lab),
            backBtn=R(back, "Button"), backFirstScreenB=R(leave_holder["children"][0], "Button"),
            resetBtn=R(reset, "Button"), slider=R(zoom, "Slider"), dropdownBtn=R(arrow, "Button"),
            sliderObj=R(zoom_panel), hs_skeletonMesh1=R(skel1), hs_skeletonMesh2=R(skel2),
            humanSkeletonScript=R(skel_anim, NS + "HumanSkeletonAnimScript"),
            dropDownScript=R(frame, NS + "DropDownScript"), mouseMovement=mm,
            cameraSwitch=R(cam, NS + "CameraSwitch"), labelsManager=R(labels_manager, "LabelsManager"),
            q1Retry=R(quiz_parts[0][1], NS + "QuizButtonScript"), q2Retry=R(quiz_parts[1][1], NS + "QuizButtonScript"),
            q3Retry=R(quiz_parts[2][1], NS + "QuizButtonScript"),
            instructionScript=R(tour_obj, NS + "BodyMovements_Instructions"),
            instructionsManager=R(manager, "InstructionsManager"), labelBtn=R(label_btn),
            cameraViewButtons=R(camera_controls), main_target=R(target),
            fixedSkull_target=R(suture_top), joystick=R(joystick), fixedJointDisplayText=R(fixed_text),
            hs_guidance=R(hs_help), jc_guidance=R(jc_help), playground_guidance=R(pg_help), screenName=R(screen_name),
            backButtonApplication=R(leave_holder), zoomed_slider_val=50),
    ns.comp("DropDownScript", dropDownButton=R(arrow, "Button"), dropdown_startpos_y=DROP_CLOSED,
            dropdown_endpos_y=DROP_OPEN)]

# What each button does.
bind(hs_parent, BUTTONS("HS_btn"), set_active(hs_row, True), set_active(jc_row, False))
# Joints takes the joint movements away, and with them the help that asks for their arrow.
bind(jc_parent, set_active(jc_row, True), set_active(hs_row, False), set_active(hs_help, False))
bind(jc_types, BUTTONS("Joint_btn"))
bind(jc_play, BUTTONS("PlaygroundBtn"))
bind(arrow, DROP("DropDownToggle"))
for b, (_, method) in zip(move_btns, MOVES):
    bind(b, ANIM(method))
bind(reset, BUTTONS("ResetBtn"))
for k, b in enumerate(quiz_btns):
    bind(b, BUTTONS("EnableQuiz%d" % (k + 1)))
for k, p in enumerate(quiz_parts):
    nxt = p[5]
    bind(nxt, BUTTONS("EnableQuiz%d" % (k + 2)) if k < 2 else BUTTONS("QScreens_To_QMain"))

scene = {"objects": [cam, views.sun(), target, chem_lab, bio_lab, human_skeleton, joints_set, frame, skel_anim,
                     tour_obj, labels_manager, manager, canvas, screens.event_system()]
                    + list(poses.values())}
write_json(out_path(__file__, "Body_Movement.json"), scene)
