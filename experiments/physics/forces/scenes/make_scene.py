#!/usr/bin/env python3
"""Writes forces.json, the forces bench of module forces: a lab room with its centre table, and one
tab per activity along the top: push and pull (a desk whose drawer the student loads with weights
of 100, 50 and 10 kg and pushes closed or pulls open with a chosen force). Each tab has its camera
set (pivot and four views); the bench controls are the view buttons with their caption, the zoom
slider with its - and + buttons, play/pause and reset; the guidance has a step per action. Laid out
against 1920 x 1080 (the app's Back keeps the top-left corner). This file holds only the bench's data.
"""
import math

from scenes import apparatus, camera, guidance, labels, out_path, screens, tour, ui, write_json
from scenes.animators import Anim, St, When
from scenes.core import O, R, bind, call, set_active
from scenes.curves import move
from scenes.namespace import Namespace

from scenes import cloth as cloth_kit

NS = "forces."
own = Namespace(NS)
PLAN = ("A force is a push or a pull. Push a drawer closed and pull it open with a force you choose, and see how "
        "the load in it changes how fast it moves. Forces can also act without touching: try magnets, charged "
        "balloons and gravity.")
STEPS = {
    # Named too: the test, which has no step of its own, shows the first step not done.
    "PushAndPull": [("Weight", "Push and pull. Click a weight to put it into the open drawer; click it again to "
                               "take it out."),
                    ("Force", "Set the force above 20 N with the slider or its + button."),
                    ("CloseDrawer", "Press Push to close the drawer with that force.")],
    # A tab's first hint comes up on the tab before it, so it names its tab.
    "Magnetic": [("DragHorseshoe", "Magnetic force: drag the horseshoe magnet towards the pins and nails."),
                 ("LargeMagnet", "Choose the large magnet: a stronger pull."),
                 ("DragBarMagnet", "Drag the bar magnet towards the other one.")],
    "Electrostatic": [("YellowBalloon", "Electrostatic force: rub the yellow balloon on the woollen cloth."),
                      ("RedBalloon", "Rub the red balloon on the woollen cloth.")],
    "Gravitation": [("TurnCylinders", "Gravitation: drag sideways to turn the cylinders round.")],
    # Last, though the tab is second: a hint shown on another tab names its tab.
    "ImpactOfAForce": [("PushBall", "Impact of a force: drag from the ball and let go to push it."),
                       ("SquashClay", "Impact of a force: click the modelling clay to press it.")],
}

WOOD, DARK_WOOD, STEEL = [0.66, 0.48, 0.3, 1], [0.45, 0.3, 0.18, 1], [0.62, 0.64, 0.68, 1]
IRON, RED, BLUE = [0.12, 0.12, 0.14, 1], [0.55, 0.04, 0.03, 1], [0.08, 0.18, 0.6, 1]
TOP = -1.1  # the height of the table tops
TL, TR, BL, BR, B, T, C = ui.TL, ui.TR, ui.BL, ui.BR, ui.B, ui.T, ui.C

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
center_table["children"][0]["components"].append(apparatus.box_collider())  # what the pins slide on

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
# The drawer moves along its local y in hundredths of a meter: y = -75 is open (out towards the
# student), closing goes towards 0. Its box is turned back to the room's axes and meters.
drawer_box = apparatus.group("DrawerBox", (0, 0, 0), [
    apparatus.block("DrawerFront", (0, 0, -0.02), (1.3, 0.3, 0.04), [0.56, 0.38, 0.22, 1]),
    apparatus.rod("DrawerHandle", (-0.2, 0, -0.08), (0.2, 0, -0.08), 0.015, STEEL),
    apparatus.rod("DrawerHandleL", (-0.2, 0, -0.08), (-0.2, 0, -0.04), 0.012, STEEL),
    apparatus.rod("DrawerHandleR", (0.2, 0, -0.08), (0.2, 0, -0.04), 0.012, STEEL),
    apparatus.block("DrawerBottom", (0, -0.13, 0.5), (1.2, 0.03, 1.0), [0.75, 0.6, 0.42, 1]),
    apparatus.block("DrawerLeft", (-0.59, -0.04, 0.5), (0.03, 0.2, 1.0), [0.75, 0.6, 0.42, 1]),
    apparatus.block("DrawerRight", (0.59, -0.04, 0.5), (0.03, 0.2, 1.0), [0.75, 0.6, 0.42, 1]),
    apparatus.block("DrawerBackWall", (0, -0.04, 0.99), (1.2, 0.2, 0.03), [0.75, 0.6, 0.42, 1])],
    rot=(-90, 0, 0), scale=(100, 100, 100))
drawer = O("Drawer", [], [drawer_box], pos=(0, -75, 0))
drawer_slide = O("DrawerSlide", [], [drawer], pos=(DRAWER_X, DRAWER_Y, FRONT_Z), rot=(90, 0, 0),
                 scale=(0.01, 0.01, 0.01))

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
for name, flag, caption, r, h, x in WEIGHTS:
    body = apparatus.group(name, (0, 0, 0), [
        apparatus.barrel(name + "Mass", (0, h / 2, 0), (2 * r, h / 2, 2 * r), IRON),
        apparatus.rod(name + "Handle", (0, h, 0), (0, h + 0.06, 0), 0.018, IRON),
        apparatus.rod(name + "Grip", (-r * 0.5, h + 0.06, 0), (r * 0.5, h + 0.06, 0), 0.02, IRON),
        labels.text3d(name + "Label", caption, (0, h * 0.62, -r - 0.004), size=0.018, color=[1, 1, 1, 1], font=60)],
        rot=(90, 0, 0), comps=[apparatus.box_collider((2 * r, h + 0.08, 2 * r), (0, (h + 0.08) / 2, 0))],
        scale=(10, 10, 10))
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
    holder = O("Weight" + name, [anim], [body, tip], pos=(x, 0, WEIGHT_Z), rot=(-90, 0, 0),
               scale=(0.1, 0.1, 0.1))
    body["components"].append(own.comp("WeightController", _obj_MouseOver=R(tip), _obj_MouseOverTitle=R(tip, "TextMesh")))
    homes[name] = O("Home" + name, pos=(x, 0, WEIGHT_Z), rot=(-90, 0, 0))
    weights.append(holder)
    weight_comps[name] = (holder, body)
weights_table = O("WeightsTable", [], weights + list(homes.values()), pos=(0, TOP, 0))
push_pull = O("PushAndPull", [], [O("Desk", [], desk_parts), drawer_slide, weights_table])


def camera_set(name, target, views):
    """An activity's camera set: its pivot and its four view markers (position, Euler angles)."""
    kids = [O(name + "Target", pos=target)] + [O(name + v, pos=p, rot=r) for v, (p, r) in views.items()]
    return O(name, [own.comp("CameraController", _target=R(kids[0], "Transform"),
                             **{"_" + v.lower(): R(k, "Transform") for v, k in zip(views, kids[1:])})], kids)


START = ((-0.3925795, 1.635623, -4.985186), (42, -0.346, 0))
set_push_pull = camera_set("CamPushAndPull", (-0.39, -0.97, -2.09), {  # on the start view's line of sight
    "Front": START, "Left": ((-4.2, 0.7, -2.4), (24, 80, 0)), "Right": ((3.8, 0.7, -2.9), (24, -73, 0)),
    "Top": ((-0.2, 3.2, -1.9), (88, 0, 0))})
close_up = O("DrawerCloseUp", pos=(-0.3, -0.2, -4.4), rot=(30, 0, 0))

# ---- the impact of a force: a ball in a tray with rails, and a lump of modelling clay -------------
TRAY = (-1.2, -1.0)  # the tray's centre (x, z) on the centre table
TRAY_SIZE = (2.8, 1.2)  # inside the rails
BALL_R = 0.09
tx, tz = TRAY
tw, td = TRAY_SIZE
RAIL = [0.3, 0.2, 0.12, 1]
tray_parts = [apparatus.block("TrayBoard", (tx, TOP + 0.01, tz), (tw + 0.08, 0.02, td + 0.08), [0.2, 0.45, 0.25, 1])]
for name, (x, z), (sx, sz) in (("RailBack", (tx, tz + td / 2 + 0.02), (tw + 0.08, 0.04)),
                                ("RailFront", (tx, tz - td / 2 - 0.02), (tw + 0.08, 0.04)),
                                ("RailLeft", (tx - tw / 2 - 0.02, tz), (0.04, td)),
                                ("RailRight", (tx + tw / 2 + 0.02, tz), (0.04, td))):
    tray_parts.append(apparatus.block("Tray" + name, (x, TOP + 0.02 + 0.04, z), (sx, 0.08, sz), RAIL))
BALL_AT = (tx - tw / 2 + 0.5, TOP + 0.02 + BALL_R, tz)
ball = O("ImpactBall", [{"type": "SphereCollider", "radius": BALL_R}, apparatus.kinematic()], [
    apparatus.prop("ImpactBallBody", "sphere", (0, 0, 0), (2 * BALL_R,) * 3, [0.95, 0.95, 0.95, 1]),
    # a band round it, so that it is seen to roll
    apparatus.prop("ImpactBallBand", "cylinder", (0, 0, 0), (2 * BALL_R + 0.004, 0.02, 2 * BALL_R + 0.004),
                   [0.1, 0.2, 0.7, 1], rot=(90, 0, 0))], pos=BALL_AT)
ball_home = O("ImpactBallHome", pos=BALL_AT)
push_arrow = apparatus.arrow("PushArrow", 0.3, [0.85, 0.1, 0.05, 1], thick=0.02, active=False)
CLAY_AT = (1.5, TOP, -1.0)
clay_board = apparatus.block("ClayBoard", (CLAY_AT[0], TOP + 0.01, CLAY_AT[2]), (0.5, 0.02, 0.4), [0.66, 0.5, 0.32, 1])
# The clay's origin at its foot on the board, so that a squash keeps it standing there.
clay = O("Clay", [apparatus.box_collider((0.18, 0.16, 0.18), (0, 0.08, 0)), apparatus.kinematic()], [
    apparatus.barrel("ClayLump", (0, 0.08, 0), (0.18, 0.08, 0.18), [0.8, 0.42, 0.28, 1])],
    pos=(CLAY_AT[0], TOP + 0.02, CLAY_AT[2]))
clay_label = labels.text3d("ClayLabel", "Modelling clay", (CLAY_AT[0], TOP + 0.3, CLAY_AT[2]), size=0.03,
                           color=[0.05, 0.05, 0.08, 1], font=60)
txt_speed = ui.text_at("TxtSpeed", "Speed: 0.00 m/s", ((16, -160), (420, 40), TL, TL), 26,
                       align="MiddleLeft")
txt_effect = ui.text_at("TxtEffect", "", ((16, -206), (428, 110), TL, TL), align="MiddleLeft")
impact_panel = ui.panel("ImpactPanel", [
    ui.text_at("ImpactTitle", "Impact of a force", ((0, -10), (420, 40), T, T), 28),
    ui.text_at("ImpactHint", "Drag from the ball and let go to push it. Push it again while it "
               "rolls. Click the clay to press it.", ((0, -52), (430, 100), T, T)), txt_speed,
    txt_effect],
    where=((30, -150), (460, 330), TL, TL))
impact_canvas = ui.canvas("ImpactCanvas", [impact_panel], sorting=1)
impact = O("ImpactOfAForce", [own.comp(
    "ImpactOfForceHandler", ball=R(ball), clay=R(clay), pushArrow=R(push_arrow), ballHome=R(ball_home, "Transform"),
    txtSpeed=R(txt_speed, "Text"), txtEffect=R(txt_effect, "Text"), ballRadius=BALL_R,
    minX=tx - tw / 2 + BALL_R, maxX=tx + tw / 2 - BALL_R, minZ=tz - td / 2 + BALL_R, maxZ=tz + td / 2 - BALL_R)],
    [O("Tray", [], tray_parts), ball, ball_home, push_arrow, clay_board, clay, clay_label, impact_canvas], active=False)
set_impact = camera_set("CamImpact", (-0.6, -1.05, -1.0), {
    "Front": ((-0.6, 0.7, -4.2), (28, 0, 0)), "Left": ((-4.8, 0.4, -2.6), (20, 60, 0)),
    "Right": ((3.0, 0.4, -2.8), (20, -60, 0)), "Top": ((-0.6, 3.0, -1.0), (90, 0, 0))})

# ---- magnetic force: the horseshoe magnet and its pins; the bar magnets and the iron filings ------
MAG_Z = -1.0  # the magnets' line across the centre table


def horseshoe():
    """The horseshoe magnet lying on the table, its opening towards the pins (-x): a U of one bent
    bar, its north arm red and its south arm blue; made at a fifth of its size and scaled up
    (its sizes scale it 5, 6.5 and 8), its underside 1.25 cm below its origin."""
    r, w, tip, bend = 0.0125, 0.03, -0.06, 0.02
    arc = [(bend + w * math.sin(a * math.pi / 8), 0, w * math.cos(a * math.pi / 8)) for a in range(0, 9)]
    north = [(tip, 0, w), (bend - 0.02, 0, w)] + arc[:5]
    south = [(bend + 0.0, 0, 0)] + [(x, y, z) for x, y, z in arc[5:]] + [(bend - 0.02, 0, -w), (tip, 0, -w)]
    north_pole = O("NorthPole", [own.comp("Magnet", MagnetForce=60, MagneticPole="North")], pos=(tip + 0.005, 0, w))
    south_pole = O("SouthPole", [own.comp("Magnet", MagnetForce=60, MagneticPole="North")], pos=(tip + 0.005, 0, -w))
    return O("HorseshoeMagnet", [apparatus.box_collider((0.11, 2 * r, 2 * w + 2 * r), (-0.015, 0, 0)),
                                 apparatus.kinematic()],
             [apparatus.tube("HorseshoeNorthArm", north, r, RED), apparatus.tube("HorseshoeSouthArm", south, r, BLUE),
              north_pole, south_pole], pos=(0.9, -1.04, MAG_Z), scale=(5, 5, 5))


HORSESHOE = horseshoe()
horseshoe_home = O("HorseshoeHome", pos=(0.9, -1.04, MAG_Z))


def small_object(name, kind, label, at, parts, size, mass, iron=True):
    """One of the small objects the horseshoe may pull: its parts, a box round them, a body that
    slides on the table and, when it is iron, a weak magnet of its own (it feels the pull, and is too
    weak to pull anything); its hover label over it."""
    comps = [apparatus.box_collider(size), {"type": "Rigidbody", "mass": mass, "drag": 2, "angularDrag": 4}]
    o = O(name, comps, parts, pos=at)
    if iron:
        o["components"].append(own.comp("Magnet", MagnetForce=0.1, MagneticPole="South", RigidBody=R(o, "Rigidbody")))
    tag = labels.text3d(name + "Label", label, (at[0], -0.8, at[2]), size=0.02, color=[0.05, 0.05, 0.08, 1],
                        font=60, active=False)
    o["components"].append(own.comp(kind, _obj_MouseOver=R(tag)))
    return [o, tag]


def nail(name, length, radius):
    return [apparatus.rod(name + "Shank", (0, 0, -length / 2), (0, 0, length / 2), radius, STEEL),
            apparatus.prop(name + "Head", "cylinder", (0, 0, length / 2), (radius * 5, 0.004, radius * 5), STEEL,
                           rot=(90, 0, 0))]


Y0 = TOP + 0.012  # a small object's centre, resting on the table (the set is made at y = 0)
SET = []
for i, (x, z) in enumerate(((-0.15, -0.15), (-0.35, 0.05), (-0.55, -0.1))):
    SET += small_object("Nail%d" % i, "NailController", "Iron nail", (x, Y0, MAG_Z + z), nail("Nail%d" % i, 0.16, 0.006),
                        (0.03, 0.024, 0.17), 0.1)
for i, (x, z) in enumerate(((-0.2, 0.15), (-0.45, 0.2), (-0.3, -0.3))):
    SET += small_object("SmallNail%d" % i, "SmallNailController", "Small nail", (x, Y0 - 0.004, MAG_Z + z),
                        nail("SmallNail%d" % i, 0.08, 0.004), (0.02, 0.016, 0.09), 0.08)
for i, (x, z) in enumerate(((-0.1, 0.3), (-0.6, 0.25), (-0.05, -0.35))):
    pin = apparatus.tube("UPin%dWire" % i, [(-0.02, 0, -0.025), (0.0, 0, -0.025), (0.012, 0, 0), (0.0, 0, 0.025),
                                            (-0.02, 0, 0.025)], 0.003, [0.75, 0.76, 0.8, 1])
    SET += small_object("UPin%d" % i, "UPinController", "U-pin", (x, TOP + 0.004, MAG_Z + z), [pin], (0.04, 0.008, 0.06),
                        0.07)
SET += small_object("Wood", "WoodlController", "Wood (not pulled)", (-0.4, TOP + 0.03, MAG_Z - 0.4),
                    [apparatus.block("WoodBlock", (0, 0, 0), (0.16, 0.06, 0.09), [0.72, 0.52, 0.3, 1])],
                    (0.16, 0.06, 0.09), 0.1, iron=False)
pins_template = O("PowerOfMagnetObjects", [], SET, active=False)
pins_holder = O("PowerOfMagnetObjectsHolder", [], [])
power = O("PowerOfMagnet", [], [HORSESHOE, horseshoe_home, pins_holder])


def bar_magnet(name, x, north_right, body):
    """A bar magnet on the table along x: its north half red with N, its south half blue with S; a
    magnet at each end (with the bar's body, when it has one)."""
    kids = []
    for half, pole, colour in ((1, "North", RED), (-1, "South", BLUE)):
        side = half if north_right else -half
        kids += [apparatus.block(name + pole + "Half", (side * 0.15, 0, 0), (0.3, 0.2, 0.15), colour),
                 labels.text3d(name + pole[0] + "Letter", pole[0], (side * 0.15, 0, -0.077), size=0.016,
                               color=[1, 1, 1, 1], font=60),  # on the face towards the student
                 O(name + pole + "End", [own.comp("Magnet", MagnetForce=10, MagneticPole=pole,
                                                  **({"RigidBody": body} if body else {}))], pos=(side * 0.27, 0, 0))]
    return kids


bar_fixed = O("Magnet_1", [apparatus.box_collider((0.6, 0.2, 0.15)), apparatus.kinematic()],
              bar_magnet("Magnet_1", -1.3, True, None), pos=(-1.3, -1, -0.952))
bar = O("Magnet_2_1_1", [apparatus.box_collider((0.6, 0.2, 0.15))], [], pos=(1.8, -1, -0.952))
bar["components"].append({"type": "Rigidbody", "mass": 1, "drag": 3, "useGravity": False, "constraints": 124})
bar["children"] = bar_magnet("Magnet_2_1_1", 1.8, True, R(bar, "Rigidbody"))
bar_home = O("Magnet_2_1_1Home", pos=(1.8, -1, -0.952))
bar_fixed["components"].append(own.comp("RepulsionAndAttractionHandler", Magnet_1=R(bar_fixed)))


def filings():
    """Iron filings round the fixed bar magnet, on the grid the iron manager lays (16 a side over
    1.8 m by 1.1 m, none within the magnet's own box), each turned along the field of the magnet's
    two poles there."""
    size, hole, n = (1.8, 1.1), (0.75, 0.3), 16
    kids = []
    for i in range(n):
        for j in range(n):
            x, y = size[0] / n * i - size[0] / 2, size[1] / n * j - size[1] / 2
            if abs(x) < hole[0] / 2 and abs(y) < hole[1] / 2:
                continue
            fx = fz = 0.0
            for px, q in ((0.27, 1), (-0.27, -1)):  # north at +x, south at -x
                dx, dz = x - px, y
                d3 = (dx * dx + dz * dz) ** 1.5
                fx, fz = fx + q * dx / d3, fz + q * dz / d3
            angle = -math.degrees(math.atan2(fz, fx))
            kids.append(apparatus.prop("Filing%d_%d" % (i, j), "cube", (x, TOP + 0.002 - (-1.0), y),
                                       (0.035, 0.004, 0.006), [0.18, 0.18, 0.2, 1], (0, angle, 0)))
    return O("Iron Filings", [], kids)


spawn_point = O("FilingsSpawnPoint", pos=(0, TOP + 0.002 + 1.0, 0), rot=(90, 0, 0))  # its x, y: the table's x, z
iron = O("IronManager", [own.comp("IronManager", SpawnPoint=R(spawn_point, "Transform"), Size=[1.8, 1.1, 0],
                                  MinSize=[0.75, 0.3, 0], TargetCount=256)], [filings(), spawn_point],
         pos=(-1.3, -1.0, -0.952))
repulsion = O("RepulsionAndAttraction", [], [bar_fixed, bar, bar_home, iron], active=False)
magnetic = O("Magnetic", [], [power, repulsion, pins_template], active=False)
set_magnetic = camera_set("CamMagnetic", (0.3, -1.05, -1.0), {
    "Front": ((0.3, 0.9, -4.4), (30, 0, 0)), "Left": ((-3.8, 0.5, -2.6), (23, 64, 0)),
    "Right": ((2.8, 0.5, -2.6), (23, -64, 0)), "Top": ((-0.5, 2.6, -1.0), (90, 0, 0))})
# The power of a magnet: its front takes in the pins and nails (x -1.75 to -1) and the horseshoe at
# its home (to 1.15) between the panel on the left and the view buttons, no wider; its close-up,
# once the horseshoe reaches them, the pins with the whole horseshoe round them, the large one too.
set_power = camera_set("CamMagneticPower", (-0.62, -1.1, -1.0), {
    "Front": ((-0.62, 0.3, -3.0), (35, 0, 0)), "Left": ((-3.8, 0.5, -2.6), (23, 64, 0)),
    "Right": ((2.8, 0.5, -2.6), (23, -64, 0)), "Top": ((-0.5, 2.6, -1.0), (90, 0, 0)),
    "CloseUp": ((-1.59, -0.06, -1.52), (62, 0, 0))})
magnet_world = O("MagnetWorld", [own.comp("MagnetWorld")])

# ---- electrostatic force: two balloons and a woollen cloth --------------------------------------
def balloon(name, colour, at):
    """A balloon standing on its knot on the table, turned as the bench keeps it (90, 0, 0: its local
    z points down); a light body that floats at its height and feels the charges' force."""
    o = O(name, [{"type": "SphereCollider", "radius": 0.19},
                 {"type": "Rigidbody", "mass": 5, "drag": 10, "useGravity": False, "constraints": 116}], [
        apparatus.prop(name + "Body", "sphere", (0, 0, -0.02), (0.36, 0.36, 0.38), colour),
        apparatus.prop(name + "Knot", "cylinder", (0, 0, 0.18), (0.04, 0.02, 0.04), colour, rot=(90, 0, 0))],
        pos=at, rot=(90, 0, 0))
    o["components"] += [own.comp("Magnet", MagneticPole="South", MagnetForce=0, RigidBody=R(o, "Rigidbody")),
                        own.comp("RedBalloonController")]
    return o


red_balloon = balloon("red_balloon", [0.85, 0.12, 0.1, 1], (-2.5, -0.9, -0.8))
yellow_balloon = balloon("yellow_balloon", [0.98, 0.82, 0.12, 1], (-1.8, -0.9, -1.3))
# The woollen cloth: a soft sheet of simulated cloth lying on the table, which settles on it and
# drapes round a balloon rubbed on it, and the trigger above it that a rubbed balloon enters (in the
# cloth's own space: its 10 x 10 square scaled to 1.0 x 0.8 m).
# It settles on a thin rest of its own (a trigger, so nothing else meets it), 6 mm over the table
# top, rather than on the top's face, where the two would flicker through each other.
cloth_rest = O("ClothRest", [{"type": "BoxCollider", "isTrigger": True, "size": [1.2, 0.02, 1.0]}],
               pos=(1.3, TOP - 0.004, -1.0))
cloth = cloth_kit.cloth(None, top=(1.3, TOP + 0.02, -1.0), width=1.0, height=0.8,
                        color=[0.45, 0.12, 0.45, 1], collidables=[cloth_rest, red_balloon, yellow_balloon],
                        grab=False, lying=True, name="woolen_cloth", ns=NS)
cloth["components"].append(apparatus.box_collider((10, 0.3, 10), (0, 0.15, 0), trigger=True))
cloth_label = labels.text3d("WoolenClothLabel", "Woollen cloth", (1.3, -0.6, -1.0), size=0.03,
                            color=[0.05, 0.05, 0.08, 1], font=60, active=False)


def charge_bar(name, caption, x):
    """A balloon's charge: side by side over the back wall, between the panel and the hint, clear of
    the balloons and of the tour's cards in the corner below."""
    bar = ui.rect(screens.reading_bar(name + "Slider", 0, 100, [23 / 255, 132 / 255, 0, 1],
                                      whole=True), (0, 16), (390, 28), B, B)
    return ui.panel(name, [ui.text_at(name + "Label", caption, ((16, -8), (390, 36), TL, TL),
                                      align="MiddleLeft"), bar], active=False,
                    where=((x, -150), (420, 100), T, T))


bars = [charge_bar("Canvas_red_balloon", "Red balloon's charge", -222),
        charge_bar("Canvas_yellow_balloon", "Yellow balloon's charge", 222)]
static_panel = ui.panel("ElectrostaticPanel", [
    ui.text_at("ElectrostaticTitle", "Electrostatic force", ((0, -10), (420, 40), T, T), 28),
    ui.text_at("ElectrostaticHint", "Drag a balloon onto the woollen cloth and rub it: move it "
               "left and right. Then bring the balloons together.", ((0, -52), (430, 100), T, T))],
    where=((30, -150), (460, 160), TL, TL))
balloon_canvas = ui.canvas("BalloonCanvas", [static_panel] + bars, sorting=1)
static_handler = O("ElectrostaticHandler", [own.comp("ElectrostaticHandler", red_balloon=R(red_balloon),
                                                     yellow_balloon=R(yellow_balloon), woolen_cloth=R(cloth))])
cloth["components"].append(own.comp(
    "WoolenClothHandler", electrostaticHandler=R(static_handler, NS + "ElectrostaticHandler"),
    red_balloon=R(red_balloon), yellow_balloon=R(yellow_balloon),
    red_balloon_magnet=R(red_balloon, NS + "Magnet"), yellow_balloon_magnet=R(yellow_balloon, NS + "Magnet"),
    _setForce=10, _obj_woolen_cloth_label=R(cloth_label),
    _obj_Canvas_red_balloon=R(bars[0]), _obj_Canvas_yellow_balloon=R(bars[1]),
    _Canvas_red_balloon=R(bars[0]["children"][1], "Slider"),
    _Canvas_yellow_balloon=R(bars[1]["children"][1], "Slider"),
    _Canvas_red_balloon_Image=R(bars[0]["children"][1]["children"][1]["children"][0], "Image"),
    _Canvas_yellow_balloon_Image=R(bars[1]["children"][1]["children"][1]["children"][0], "Image")))
# Each balloon under a holder of its own at the room's origin: magnets of one parent ignore each
# other, and the touch is measured between their local places.
electrostatic = O("Electrostatic", [], [O("RedBalloon", [], [red_balloon]), O("YellowBalloon", [], [yellow_balloon]),
                                        cloth_rest, cloth, cloth_label, static_handler,
                                        balloon_canvas], active=False)
set_electrostatic = camera_set("CamElectrostatic", (-0.5, -1.0, -0.8), {
    "Front": ((-0.5, 0.8, -4.6), (26, 0, 0)), "Left": ((-4.6, 0.4, -2.6), (20, 60, 0)),
    "Right": ((3.4, 0.4, -2.8), (20, -60, 0)), "Top": ((-0.5, 3.2, -0.8), (90, 0, 0))})

# ---- gravitation: four cylinders, a ball released at the top of each every 2 s -----------------
GLASS = [0.78, 0.9, 1.0, 0.28]
PLACES = [("Earth", 9.81, [0.15, 0.45, 0.8, 1]), ("Mars", 3.71, [0.8, 0.35, 0.15, 1]),
          ("Moon", 1.62, [0.6, 0.6, 0.62, 1]), ("Space", 0.0, [0.95, 0.95, 0.9, 1])]
# The plinth tall enough that from the side view the cylinders' bottoms, where the balls land, stand
# above the Pause and Reset buttons, their names still under the tabs.
PLINTH_TOP = -1.15
cylinders, templates, grav_fields = [], [], {}
for k, (place, g, colour) in enumerate(PLACES):
    z = -1.5 + k
    bottom = apparatus.prop(place + "Bottom", "cylinder", (0, PLINTH_TOP + 0.02, z), (0.36, 0.02, 0.36),
                            [0.35, 0.37, 0.42, 1])
    bottom["components"] += [apparatus.box_collider(), own.comp("GravitationBasedController")]
    tube = O(place + "Cylinder", [], [
        bottom,
        apparatus.prop(place + "Glass", "cylinder", (0, PLINTH_TOP + 1.4, z), (0.36, 1.4, 0.36), GLASS),
        apparatus.prop(place + "Rim", "cylinder", (0, PLINTH_TOP + 2.8, z), (0.4, 0.015, 0.4), [0.35, 0.37, 0.42, 1]),
        # The name on the glass's face under the rim, below where the ball is let go: above the rim, a
        # cylinder the drag turns towards the camera lifts it into the tab bar.
        labels.text3d(place + "Label", place, (0.25, PLINTH_TOP + 2.3, z), size=0.028, color=[0.05, 0.05, 0.08, 1],
                      font=60, rot=(0, -90, 0)),
        O(place + "ReleasePoint", pos=(0, PLINTH_TOP + 2.6, z))])
    # In space the ball floats where it is let go, and turns with its cylinder.
    ball = O(place + "Ball", [{"type": "SphereCollider", "radius": 0.06},
                              {"type": "Rigidbody", "mass": 1, "useGravity": False, "isKinematic": g == 0},
                              {"type": "ConstantForce", "force": [0, -g, 0]}],
             [apparatus.prop(place + "BallBody", "sphere", (0, 0, 0), (0.12, 0.12, 0.12), colour)], active=False)
    cylinders.append(tube)
    templates.append(ball)
    grav_fields.update({"_obj_%s_0" % place: R(tube), "_obj_%s_1" % place: R(tube["children"][-1]),
                        "_obj_%s_2" % place: R(ball)})
cylinder_set = O("GravitationCylinders", [], cylinders, pos=(3, 0, -0.69))
plinth = apparatus.block("Plinth", (3, (PLINTH_TOP - 2.0) / 2, -0.69), (0.9, PLINTH_TOP + 2.0, 4.4), [0.5, 0.42, 0.34, 1])
gravitation = O("Gravitation", [own.comp("GravitationHandler", _obj_GravitationCylinders=R(cylinder_set),
                                         **grav_fields)], [plinth, cylinder_set] + templates, active=False)
SIDE = ((7.125733, 0.3657046, -0.6905134), (0, -90, 0))
set_gravitation = camera_set("CamGravitation", (3, 0.0, -0.69), {
    "Front": SIDE, "Left": ((3.6, 0.4, -6.2), (0, -6, 0)), "Right": ((3.6, 0.4, 4.8), (0, 186, 0)),
    "Top": SIDE})

# ---- the screen ----------------------------------------------------------------------------------
GREY_TAB, BLACK = [100 / 255, 100 / 255, 100 / 255, 1], [0, 0, 0, 1]
handler = O("SceneHandler")
sh = own.on(handler, "SceneHandler")
uim = O("UIManager")
u = own.on(uim, "UIManager")
pp = own.on(push_pull, "PushPullDrawerHandler")
TABS = [("_obj_PushAndPull", "PushAndPullTab", "Push and pull"),
        ("_obj_ImactOfAForce", "ImpactOfAForceTab", "Impact of a force"), ("_obj_Magnetic", "MagneticTab", "Magnetic force"),
        ("_obj_Electrostatic", "ElectrostaticTab", "Electrostatic force"),
        ("_obj_Gravitation", "GravitationTab", "Gravitation"), ("_obj_Test", "TestTab", "Test")]
tabs = {}
for i, (field, name, caption) in enumerate(TABS):  # between the app's Back and the tour's button
    b = ui.button_at(name, caption, ((300 + i * 220, -20), (212, 60), TL, TL), color=GREY_TAB, size=22)
    tabs[field] = bind(b, sh("onButtonClick", R(b, "Button")))
tabs["_obj_PushAndPull"]["components"][0]["color"] = BLACK

# The view buttons, their letters, the caption; the zoom; play/pause and reset.
views = {}
for i, (field, name, letter) in enumerate([("_Front", "BtnFront", "F"), ("_Left", "BtnLeft", "L"),
                                           ("_Right", "BtnRight", "R"), ("_Top", "BtnTop", "T")]):
    b = ui.button_at(name, letter, ((-30, -360 - i * 84), (74, 74), TR, TR), size=30, color=ui.NAVY)
    views[field] = bind(b, u("OnClick", R(b, "Button")))
VIEW_CAPTION_AT = ((-30, -300), (260, 44), TR, TR)
view_caption = ui.text_at("CameraViewText", "Front View", VIEW_CAPTION_AT, size=26)
# A card under the caption: it reads over the wall, the table or the floor, whichever a view shows there.
view_plate = ui.panel("CameraViewPlate", [], ui.PANEL, True, VIEW_CAPTION_AT)
zoom = ui.rect(ui.slider("ZoomSlider", 20, 70, 60, calls=[u("OnSliderChangeValues")]),
               (-30, 130), (360, 30), BR, BR)
zoom_label = ui.notice("ZoomLabel", "Zoom", ((-30, 172), (360, 44), BR, BR), (8, 4), 24)
zoom_minus, zoom_plus = [bind(b, u("OnCameraInOut", R(b, "Button"))) for b in (
    ui.button_at("BtnMinus", "-", ((-230, 40), (160, 64), BR, BR), size=34, color=ui.NAVY),
    ui.button_at("BtnPlus", "+", ((-30, 40), (160, 64), BR, BR), size=34, color=ui.NAVY))]
play_pause = ui.button_at("PlayPause", "Pause", ((-120, 40), (220, 64), B, B), calls=[u("PlayPause")])
reset = ui.button_at("BtnReset", "Reset", ((120, 40), (220, 64), B, B), calls=[u("Reset")], color=ui.RESET_RED)

# The push-and-pull panel: the force (slider, - and +), the mass, force and acceleration, the
# drawer's Pull (open) and Push (close) buttons and the formula.
force_slider = ui.rect(ui.slider("ForceSlider", 0, 160, 0, whole=True), (0, -134), (300, 28), T, T)
force_minus = ui.button_at("BtnMinus", "-", ((20, -120), (64, 56), TL, TL), size=34, color=ui.NAVY)
force_plus = ui.button_at("BtnPlus", "+", ((-20, -120), (64, 56), TR, TR), size=34, color=ui.NAVY)
open_button = ui.button_at("BtnOpenTheDrawer", "Pull (open)", ((20, -262), (230, 64), TL, TL),
                           color=BLACK)
close_button = ui.button_at("BtnCloseTheDrawer", "Push (close)", ((-20, -262), (230, 64), TR, TR),
                            color=BLACK)
formula_button = ui.button_at("BtnToggleFormula", "Formula", ((0, -346), (230, 60), T, T))
for b in (force_minus, force_plus, open_button, close_button, formula_button):
    bind(b, pp("OnButtonClick", R(b, "Button")))
txt_mass = ui.text_at("TxtMass", "m = 0 Kg,", ((20, -196), (230, 44), TL, TL), 28,
                      align="MiddleLeft")
txt_force = ui.text_at("TxtForce", "0 N", ((260, -196), (230, 44), TL, TL), 28, align="MiddleLeft")
formula = ui.panel("ToggleFormula", [
    ui.text_at("FormulaText", "Acceleration = Force / mass", ((0, -10), (460, 44), T, T), 26),
    ui.text_at("TxtAcceleration", "a = 0 m/s<sup>2</sup>", ((0, 10), (460, 50), B, B), 30)],
    ui.YELLOW, False, ((0, -10), (520, 120), B, T))
formula["children"][1]["components"][0]["richText"] = True
pp_box = ui.panel("PushAndPullBox", [
    ui.text_at("PanelTitle", "Push and pull a drawer", ((0, -12), (480, 44), T, T), 28),
    ui.text_at("ForceLabel", "Force", ((20, -70), (200, 40), TL, TL), 26, align="MiddleLeft"),
    force_minus, force_slider, force_plus, txt_mass, txt_force, open_button, close_button,
    formula_button, formula], where=((30, -150), (520, 420), TL, TL))
# The bench's instruction is the guidance's first step (on the side): no second notice says it again.
error = ui.notice("MessageOfError", "", ((0, -100), (900, 110), T, T), (24, 12), 28, ui.YELLOW, active=False)
pp_panel = ui.group("PanelForPushAndPull", [pp_box, error])  # what the push-and-pull tab shows

# The magnetic panel: its two tabs; the horseshoe's sizes under the first; the bar magnet's turn on
# a canvas of its own that shows with the bar magnets.
m1 = O("Magnet_1Handler")
em = own.on(HORSESHOE, "ElectroMagnet")
power_tab, repulsion_tab = [bind(b, own.call(m1, "Magnet_1Handler", "OnClick", R(b, "Button"))) for b in (
    ui.button_at("PowerOfMagnet", "Power of a magnet", ((16, -66), (206, 64), TL, TL),
                 color=[43 / 255, 43 / 255, 43 / 255, 1]),
    ui.button_at("RepulsionAndAttraction", "Attraction and repulsion", ((-16, -66), (206, 64), TR, TR), color=BLACK))]
SIZE, CHOSEN = [0, 112 / 255, 92 / 255, 1], [0, 70 / 255, 57 / 255, 1]
sizes = {n: ui.button_at(n, c, ((x, -50), (132, 60), a, a), color=CHOSEN if n == "small" else SIZE)
         for n, c, x, a in (("small", "Small", 16, TL), ("medium", "Medium", 0, T),
                            ("large", "Large", -16, TR))}
for b in sizes.values():
    bind(b, em("OnClick", R(b, "Button")))
size_panel = ui.group("Panel_RepulsionAndAttraction", [
    ui.text_at("SizeLabel", "Size of the magnet", ((16, 0), (400, 40), TL, TL), 26,
               align="MiddleLeft")] +
    list(sizes.values()) + [
    ui.text_at("PowerHint", "Drag the magnet towards the nails and pins: which ones does it pull?",
               ((0, -130), (430, 80), T, T))], ((0, -150), (460, 220), T, T))
mag_panel = ui.panel("PanelFor_4_Magnetic", [
    ui.text_at("MagneticTitle", "Magnetic force", ((0, -12), (420, 44), T, T), 28), power_tab,
    repulsion_tab, size_panel], active=False, where=((30, -150), (460, 370), TL, TL))
turn_button = ui.button_at("TurnMagnet", "Turn the magnet round", ((0, 20), (340, 64), B, B),
                           color=ui.NAVY)
bind(turn_button, own.call(bar, "MagnetWithIronField", "OnClick", R(turn_button, "Button")))
turn_panel = ui.panel("TurnPanel", [
    ui.text_at("TurnHint", "Drag the red and blue bar magnet towards the other one, then turn it "
               "round: like poles push, unlike poles pull.", ((0, -10), (430, 120), T, T)),
    turn_button],
    where=((30, -300), (460, 220), TL, TL))
turn_canvas = ui.canvas("RepulsionCanvas", [turn_panel], sorting=2)  # over the magnetic panel
repulsion["children"].append(turn_canvas)

grav_panel = ui.panel("PanelForGravitation", [
    ui.text_at("GravitationTitle", "Gravitation", ((0, -10), (420, 40), T, T), 28),
    ui.text_at("GravitationHint", "Every 2 seconds a ball is let go at the top of each cylinder: "
               "on the Earth, on Mars, on the Moon and in space. Which falls fastest? Drag "
               "sideways to turn the cylinders.", ((0, -52), (430, 160), T, T))],
    active=False, where=((30, -150), (460, 230), TL, TL))

# ---- the test: sort the cards into contact and non-contact forces --------------------------------
CONTACT = ["Throw a ball", "kick a ball", "Man walking a dog", "Tug of war", "Punching bag", "3 boys playing football",
           "Swing"]
NONCONTACT = ["Water drops from a tap", "Leaf falling from tree", "Pole Vault", "High jamp",
              "Comb attracting pieces of paper", "Maglev train"]
CARD_ORDER = ["Throw a ball", "Water drops from a tap", "Tug of war", "Maglev train", "Swing", "Pole Vault",
              "kick a ball", "Comb attracting pieces of paper", "Punching bag", "Leaf falling from tree",
              "Man walking a dog", "High jamp", "3 boys playing football"]
CARD = [0.98, 0.9, 0.62, 1]
board_kids, card_objs = [], []
drag_layer = ui.group("DragLayer")
board_kids.append(ui.text_at("QuizTitle", "Drag each card into the right area, then press Submit.",
                             ((0, -8), (1300, 40), T, T), 28))
for i, name in enumerate(CARD_ORDER):
    card = ui.rect(O(name, [{"type": "Image", "color": CARD}, {"type": "CanvasGroup"}],
                     [ui.fill(ui.text(name + "Text", name, 22), 8)], ui=True),
                   (20 + (i % 4) * 340, -56 - (i // 4) * 72), (320, 62), TL, TL)
    card_objs.append(card)
    board_kids.append(card)
areas = {}
for k, (area, title, n) in enumerate((("ContactSlots", "Contact forces", 7), ("NonContactSlots", "Non-contact forces", 6))):
    slots = [ui.rect(O("Slot%d" % j, [{"type": "Image", "color": [1, 1, 1, 1]}, own.comp("Slot")],
                       ui=True), (10 + (j % 2) * 330, -10 - (j // 2) * 72), (320, 62), TL, TL)
             for j in range(n)]
    x = 15 + k * 685
    holder = ui.panel(area, slots, [0.86, 0.9, 0.96, 1], where=((x, -384), (665, 300), TL, TL))
    board_kids += [ui.text_at(area + "Title", title, ((x, -346), (665, 36), TL, TL), 26), holder]
    areas[area] = holder
submit = ui.button_at("Submit", "Submit", ((0, 14), (240, 56), B, B))
board_kids.append(submit)
ANSWER = ("Contact forces: " + ", ".join(CONTACT) + ".\nNon-contact forces: " + ", ".join(NONCONTACT) + ".")
dialogs = {}
for name, said, buttons in (
        ("Dialogbox", "Some cards are in the wrong area.", [("ViewAnswer", "View answer", "Button_viewanswer"),
                                                            ("TryAgain", "Try again", None)]),
        ("DialogboxCorrect", "Well done! Every card you placed is in its right area.", [("Close", "Close", "Button_Close")]),
        ("DialogboxCorrect1", "Drag at least one card into an area first.", [("Close", "Close", "Button_Close")]),
        ("Dialogboxanswer", ANSWER, [("Close", "Close", "Button_cancel")])):
    tall = name == "Dialogboxanswer"
    words = ui.text_at(name + "Text", said, ((0, -16), (1040, 250 if tall else 110), T, T), 26)
    box = ui.panel(name, [words], [1, 0.96, 0.78, 1], False,
                   ((0, -40), (1100, 360 if tall else 220), C, C))
    for j, (b, caption, method) in enumerate(buttons):
        at = ((j - (len(buttons) - 1) / 2) * 280, 20)
        button = ui.button_at(b, caption, (at, (250, 56), B, B))
        box["children"].append(button)
        dialogs.setdefault(name, []).append((button, method))
    board_kids.append(box)
board_kids.append(drag_layer)  # last: a dragged card travels over everything
board = ui.panel("QuizBoard", board_kids, [0.97, 0.97, 0.95, 0.98],
                 where=((40, -130), (1380, 760), TL, TL))
board["components"].append(own.comp("Inventory", slots=R(areas["ContactSlots"]),
                                    slots_noncontact=R(areas["NonContactSlots"]),
                                    **{n: R(next(o for o in board_kids if o["name"] == n)) for n in dialogs}))
qcall = lambda method: call(board, NS + "Inventory", method)  # noqa: E731
bind(submit, qcall("Button_submit"))
for name, pairs in dialogs.items():
    for button, method in pairs:
        bind(button, qcall(method) if method else set_active(next(o for o in board_kids if o["name"] == name), False))
# The board's copy goes under the holder, which covers the screen as the templates' holder does, so
# it takes the template's place.
quiz_holder = ui.group("QuizHolder")
templates_holder = ui.group("QuizTemplates", [board], active=False)
quiz_canvas = ui.canvas("QuizCanvas", [quiz_holder, templates_holder], sorting=2)
for card in card_objs:
    card["components"].append(own.comp("DragHandeler1", _test_gameObject=R(drag_layer), myCanvas=R(quiz_canvas)))
test_group = O("Test", [], [quiz_canvas], active=False)
set_test = camera_set("CamTest", (3, 0.0, -0.69), {"Front": SIDE, "Left": SIDE, "Right": SIDE, "Top": SIDE})

canvas = screens.canvas("Canvas", list(tabs.values()) + [view_plate, view_caption] + list(views.values()) + [
         zoom_label, zoom, zoom_minus, zoom_plus, play_pause, reset, pp_panel, mag_panel, grav_panel], sorting=1)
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
    _obj_MessageOfError=R(error), _obj_MessageOfErrorTitle=R(error_title, "Text"),
    _localCamera=R(close_up, "Transform")))

HORSESHOE["components"].append(own.comp(
    "ElectroMagnet", HorseshoeMagnet=R(HORSESHOE), _obj_HorseshoeMagnet=R(horseshoe_home),
    _obj_power_of_magnet_empty=R(pins_holder), _obj_power_of_magnet_objects=R(pins_template),
    small=R(sizes["small"], "Button"), medium=R(sizes["medium"], "Button"), large=R(sizes["large"], "Button")))
bar["components"].append(own.comp("MagnetWithIronField", Magnet_2_1_1=R(bar), _obj_Magnet_2_1_1=R(bar_home)))
m1["components"] = [own.comp(
    "Magnet_1Handler", electroMagnet=R(HORSESHOE, NS + "ElectroMagnet"),
    magnetWithIronField=R(bar, NS + "MagnetWithIronField"), _obj_PowerOfMagnet=R(power),
    _obj_RepulsionAndAttraction=R(repulsion), _obj_Panel_RepulsionAndAttraction=R(size_panel),
    PowerOfMagnet=R(power_tab, "Button"), RepulsionAndAttraction=R(repulsion_tab, "Button"))]

cam = camera.main(pos=START[0], rot=START[1], fov=60, background=[0.78, 0.84, 0.9, 1])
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
    **{v: R(views["_" + v]["children"][0], "Text") for v in ("Top", "Front", "Right", "Left")},
    _obj_CenterTable=R(center_table), _obj_1_Push_And_Pull=R(push_pull), _obj_PanelForPushAndPull=R(pp_panel),
    target_1_Push_And_Pull=R(set_push_pull, NS + "CameraController"), _obj_4_Magnetic=R(magnetic),
    _obj_PanelFor_4_Magnetic=R(mag_panel), target_4_Magnetic=R(set_magnetic, NS + "CameraController"),
    target_4_MagneticPower=R(set_power, NS + "CameraController"),
    _obj_5_Electrostatic=R(electrostatic), target_5_Electrostatic=R(set_electrostatic, NS + "CameraController"),
    _obj_6_Gravitation=R(gravitation), _obj_PanelForGravitation=R(grav_panel),
    target_6_Gravitation=R(set_gravitation, NS + "CameraController"), _obj_6_Test=R(test_group),
    target_6_Test=R(set_test, NS + "CameraController"), _obj_6_Quiz_objects_Empty=R(quiz_holder),
    _obj_3_ImactOfAForce=R(impact), target_3_ImactOfAForce=R(set_impact, NS + "CameraController"),
    _obj_6_Quiz_objects=R(board),
    **{f: R(b, "Button") for f, b in tabs.items()})]
quiz_canvas["components"].append(own.comp("QuizController", sceneHandler=R(handler, NS + "SceneHandler")))
uim["components"] = [own.comp(
    "UIManager", sceneHandler=R(handler, NS + "SceneHandler"), pushPullDrawerHandler=R(push_pull, NS + "PushPullDrawerHandler"),
    electroMagnet=R(HORSESHOE, NS + "ElectroMagnet"), magnetWithIronField=R(bar, NS + "MagnetWithIronField"),
    electrostaticHandler=R(static_handler, NS + "ElectrostaticHandler"),
    woolenClothHandler=R(cloth, NS + "WoolenClothHandler"), mouseMovement=R(cam, NS + "MouseMovement"),
    impactOfForceHandler=R(impact, NS + "ImpactOfForceHandler"), _PlayPause=R(play_pause), _BtnPlayPause=R(play_pause, "Button"),
    _BtnReset=R(reset, "Button"), _slider=R(zoom, "Slider"), BtnPlus=R(zoom_plus, "Button"),
    BtnMinus=R(zoom_minus, "Button"), _CameraViewText=R(view_caption, "Text"),
    **{f: R(b, "Button") for f, b in views.items()})]

# ---- the guided tour: a card at a time over the bench, each with the button that does its step ---
tour_holder = O("InstructionsController")
tc = own.on(tour_holder, "InstructionsController")
PAUSE_CARD = "Pause stops the bench and starts it again. Try it, then press Next."
# (card number, its words, its button's caption), in the tour's order: the card is "_<n>", its
# button "_btn_<n>" (the camera's first three "<n>").
CARDS = [
    (3, "Welcome to the forces bench! The tour shows you how to look round the bench and how a force pushes and pulls "
        "a drawer.", "Next"),
    (4, "Press the L button on the right to look at the bench from the left.", "Show me"),
    (5, "Now press the F button to look at it from the front again.", "Show me"),
    (6, "Turn the mouse wheel (or pinch) to zoom in and out.", "Show me"),
    (7, "Drag across the bench to look round it.", "Show me"),
    (8, "Press the Push and pull tab at the top to start the experiment.", "Show me"),
    (9, "Click a weight on the table to put it into the open drawer.", "Show me"),
    (10, "Set a force with the Force slider, or its - and + buttons.", "Show me"),
    (11, "Press Formula to see how the acceleration comes from the force and the mass.", "Show me"),
    (12, "Press Push (close) to push the drawer closed with your force.", "Show me"),
    (13, "The drawer moved: a = F / m. A heavier drawer needs a bigger force to move as fast.", "Next"),
    (14, PAUSE_CARD, "Next"),
    (15, "Change the force again with the slider, or its - and + buttons.", "Next"),
    (16, "Press Pull (open) to pull the drawer open again.", "Show me"),
    (17, "The drawer opened: a pull is a force too. Press Next for the magnets.", "Next"),
    (18, "Press the Magnetic force tab at the top.", "Show me"),
    (51, "Press Power of a magnet.", "Show me"),
    (52, "Choose a size of horseshoe magnet: Small, Medium or Large. Then press Next.", "Next"),
    (53, "Press Show me to slide the magnet to the nails and pins.", "Show me"),
    (54, "The iron nails and pins are pulled to the magnet; the wood is not. You may drag the magnet yourself "
         "too.", "Next"),
    (55, PAUSE_CARD, "Next"),
    (56, "Press Attraction and repulsion.", "Show me"),
    (57, "Press Show me to slide the red and blue bar magnet towards the other one.", "Show me"),
    (58, "Unlike poles pull each other; turn the magnet round and like poles push.", "Next"),
    (59, PAUSE_CARD, "Next"),
    (60, "A magnet pulls iron without touching it: magnetic force is a non-contact force.", "Next"),
    (61, "Reset puts the magnets back where they started. Try it, then press Next.", "Next"),
    (62, "Well done with the magnets! Charges push and pull too: press the Electrostatic force tab at the "
         "top.", "Show me"),
    (101, "Drag the red balloon onto the woollen cloth and let it go there.", "Show me"),
    (102, "Now rub it: drag it left and right on the cloth until its charge bar is full.", "Show me"),
    (103, "Its bar is full: rubbing gave the balloon an electric charge. The tour holds both balloons still for "
          "now.", "Next"),
    (104, "Now the yellow balloon: Next moves the red one off the cloth; then charge the yellow one the same "
          "way.", "Next"),
    (105, "Drag the yellow balloon onto the woollen cloth and let it go there.", "Show me"),
    (106, "Rub it: drag it left and right on the cloth until its charge bar is full.", "Show me"),
    (107, "Both balloons carry the same charge now, so they push each other apart. Drag one towards the other and "
          "see.", "Next"),
    (108, "Charges pull and push without touching: electrostatic force is a non-contact force.", "Next"),
    (109, "Reset takes the charges away and brings the balloons back. Try it, then press Next.", "Next"),
    (110, "Now gravitation: press the Gravitation tab at the top.", "Show me"),
    (151, "Four glass cylinders: on the Earth, on Mars, on the Moon and in space. Every 2 s a ball is let go at the "
          "top of each.", "Next"),
    (152, "Watch the balls: the Earth pulls hardest (9.81 N on each kg), then Mars (3.71 N), then the Moon (1.62 "
          "N).", "Next"),
    (153, "In space nothing pulls the ball down: it floats where it is let go.", "Next"),
    (154, "Drag sideways across the cylinders to turn them round.", "Show me"),
    (155, "Gravity pulls without touching: it is a non-contact force too. Press Next.", "Next"),
    (156, "Last, test yourself: press the Test tab at the top.", "Show me"),
    (201, "Drag a card into the area it belongs to: contact forces or non-contact forces.", "Show me"),
    (202, "Sort the other cards the same way, then press Submit.", "Show me"),
    (203, "The box says whether every card you placed is in its right area; View answer shows them all.", "Next"),
    (204, "Contact forces act where things touch; magnets, charges and gravity act from a distance.", "Next"),
    (205, "Well done! The drawer, the magnets, the charges, gravity and the test: that is the end of the guided tour. "
          "Press Finish to use the bench on your own.", "Finish"),
]
tour_cards = []
for n, said, caption in CARDS:
    card = "_%d" % n
    b = ui.button_at(str(n) if n < 6 else "_btn_%d" % n, caption, ((0, 18), (200, 56), B, B), color=ui.NAVY)
    bind(b, tc("OnClick", R(b, "Button")))
    # In the bottom-left corner, under the activity's panel: the bench, the drawer's messages at the
    # top and the guidance's toast at the bottom stay in sight beside it.
    tour_cards.append(ui.panel(card, [ui.text_at(card + "Text", said, ((0, -14), (430, 140), T, T), 24), b],
                               ui.YELLOW, False, ((30, 40), (470, 236), BL, BL)))
tour_cards.append(ui.notice("_can_9", "The weights on the table: 100 kg, 50 kg and 10 kg", ((0, -100), (700, 56), T, T),
                            (12, 6), 24, ui.YELLOW, active=False))
start_button, skip_button = [bind(b, tc("OnClick", R(b, "Button"))) for b in (
    ui.button_at("1", "Guided tour", ((-30, -20), (250, 60), TR, TR), color=ui.NAVY),
    ui.button_at("2", "Exit tour", ((-30, -20), (250, 60), TR, TR), color=ui.RESET_RED))]
start_card = ui.group("_1", [start_button])
# The exit stands over the start while the tour runs: the tour restarts only from its own card.
instructions = ui.group("_Instructions", [ui.group("_2", [skip_button])] + tour_cards, active=False)
tour_canvas = screens.canvas("TourCanvas", [start_card, instructions], sorting=3)
post_fx, look_fields = tour.look()
tour_holder["components"] = [own.comp(
    "InstructionsController", _Instructions=R(instructions), cards=[R(c) for c in tour_cards],
    sceneHandler=R(handler, NS + "SceneHandler"), uIManager=R(uim, NS + "UIManager"),
    pushPullDrawerHandler=R(push_pull, NS + "PushPullDrawerHandler"),
    magnet_1Handler=R(m1, NS + "Magnet_1Handler"), electroMagnet=R(HORSESHOE, NS + "ElectroMagnet"),
    magnetWithIronField=R(bar, NS + "MagnetWithIronField"), woolenClothHandler=R(cloth, NS + "WoolenClothHandler"),
    gravitationHandler=R(gravitation, NS + "GravitationHandler"),
    # the horseshoe's tips by the nearest nails; the bar magnet a hand's width from the other; a
    # balloon on the middle of the cloth, and the red one aside on the table, clear of the yellow
    horseshoeTourPlace=[-0.75, -1.04, MAG_Z], barTourPlace=[-0.45, -1, -0.952], clothTourPlace=[1.3, -0.9, -1.0],
    redAsidePlace=[-0.6, -0.9, -1.0], **look_fields)]

help_canvas = guidance.windows(PLAN, tabs=[guidance.tab(tab, steps) for tab, steps in STEPS.items()])

scene = {"objects": [cam, camera.sun(pos=(0, 6, -2), rot=(50, -30, 0)), room, center_table, push_pull,
                     set_push_pull, close_up, impact, set_impact, magnetic, set_magnetic, set_power, electrostatic, set_electrostatic, gravitation,
                     set_gravitation, test_group, set_test, magnet_world,
                     m1, handler, uim, canvas, tour_holder, tour_canvas, post_fx,
                     help_canvas,
                     screens.event_system()]}
write_json(out_path(__file__, "forces.json"), scene)
