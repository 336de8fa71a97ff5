"""The motor bench (the kit's motor family, experiments/kit/motor): a rectangular coil ABCD on an
axle between two bar magnets or a horseshoe magnet, a battery that slides into its holder, a speed
meter, the current, field and motion arrows, and on screen the option buttons, the sliding
container, pause, reset, the views, the start panel and the guided tour's cards, in the shape the
kit's classes read. A module's scene source gives its namespace and its data (`bench(...)`).

Bench coordinates: 1 unit = 1 m; the coil turns about the z axis at (0.225, 0.35, 0), the bar
magnets slide along x (north -0.8..-0.35, south 0.8..1.25), the horseshoe up and down (local y
0.217..0.45), the battery along z into its holder at z = -0.55.
"""
import functools

from . import apparatus, drawn_picture, guidance, ui
from . import tour as tour_ui
from . import lesson as lesson_ui
from .animators import Anim, St
from .core import O, R, call
from .curves import turn
from .labels import text3d

AXLE = (0.225, 0.35, 0.0)
RED, BLUE, COPPER = [0.82, 0.16, 0.14, 1], [0.16, 0.32, 0.82, 1], [0.85, 0.5, 0.22, 1]
# A north pole's red dark enough for its white "N" to read under the bench's light (a bench's
# "north_colour"; without it the poles keep the buttons' pictures' red).
NORTH_RED = [0.7, 0.1, 0.08, 1]
YELLOW, ORANGE, GREEN, BLACK = [1, 0.82, 0.1, 1], [1, 0.5, 0.05, 1], [0.1, 0.62, 0.25, 1], [0.12, 0.12, 0.14, 1]
FIELD = [0.35, 0.55, 1, 0.55]
WOOD, METAL = [0.9, 0.83, 0.7, 1], apparatus.METAL
SELECTED, UNSELECTED = [0.05, 0.3, 0.15, 1], [0.42, 0.45, 0.52, 1]

# The bench's letters and captions: dark (or as told) in the labs' usual letters, a 3D text's character size
# 0.01 unless told.
label3d = functools.partial(text3d, size=0.01, color=BLACK, font=48, rot=(0, 0, 0))


# The tour's cards after the objective, in the tour's order (the family's own wording): (hint field, text, the entry that does
# the step for the student, if any).
TOUR_HINTS = [
    ("cameraViewLeftI", "Look at the motor from the side: press Left.", "InstructionLeftClick"),
    ("cameraViewFrontI", "Now back to the front: press Front.", "InstructionFrontClick"),
    ("cameraZoomInI", "Zoom in with the mouse wheel to see the coil closely.", "MouseScrollInstruction"),
    ("cameraOrbitI", "Drag on the bench to turn round the motor, then let go.", "MouseOrbit"),
    ("hideFluxI", "The blue lines are the magnetic field. Press Hide field lines.", None),
    ("showFluxI", "Bring them back: press Show field lines.", None),
    ("batteryDragI", "Drag the battery into its holder to close the circuit.", "DragBattery"),
    ("batteryRotateI", "The coil turns. Press Reverse battery to send the current the other way.", "BatteryRotate"),
    ("magnetRotateI", "The coil turns the other way. Now press Turn magnets over.", "MagnetRotate"),
    ("buttonCotainerPanelI", "Open More controls to change the battery, magnets and coil.", "ClickAdditionslControls"),
    ("batteryClickI", "Choose the 12 V battery: the coil speeds up.", "ChangeBatteryVoltage"),
    ("magnetClickI", "Choose the large magnets: a stronger field, a faster coil.", "IncreaseMagnetSize"),
    ("coilClickI", "Choose the large coil.", "IncreaseCoilSize"),
    ("magnetsDragI", "Drag the north magnet away from the coil.", "DragMagnet"),
    ("horsheoMagnetI", "Without the field the coil stops. Try the horseshoe magnet.", "ChangeBarToHorshoeMagnet"),
    ("horshoeMagnetDragI", "Drag the horseshoe magnet up, out of the field.", "DragHorshoeMagnet"),
]


def tour_hints(field_steps):
    """The cards of a copy's tour: with the two field-line steps, or without them."""
    return [h for h in TOUR_HINTS if field_steps or h[0] not in ("hideFluxI", "showFluxI")]


# The magnet-turning buttons' pictures: the bar magnets (north red, south blue, end to end) and the
# horseshoe magnet (its red and blue arms joined below).
MAGNET_ICONS = {"bar": "sprites/Motor/bar_magnets.png", "horseshoe": "sprites/Motor/horseshoe_magnet.png"}
ICON_RED, BLUE_POLE, IRON = (0.85, 0.15, 0.12), (0.15, 0.3, 0.8), (0.55, 0.57, 0.62)
drawn_picture(MAGNET_ICONS["bar"], 64, 64, [("rect", 0.04, 0.36, 0.47, 0.64, 0.04, ICON_RED),
                                           ("rect", 0.53, 0.36, 0.96, 0.64, 0.04, BLUE_POLE)])
drawn_picture(MAGNET_ICONS["horseshoe"], 64, 64, [("rect", 0.18, 0.62, 0.82, 0.86, 0.1, IRON),
                                                 ("rect", 0.18, 0.12, 0.4, 0.74, 0.04, ICON_RED),
                                                 ("rect", 0.6, 0.12, 0.82, 0.74, 0.04, BLUE_POLE)])


# A card never covers the part its step asks for: the battery lies low at the front of the bench, so
# its card waits high over the bench instead of in the panel's strip along the bottom.
CARD_LIFT = {"batteryDragI": 600}


def tour_screen(tour, button_y, objective_slide, objective_rest=-130, shift=None, lift=None):
    """The places of a motor copy's tour (`tour`, a tour.Cards): its buttons `button_y` from the top
    in the left column. The tour's start slides the objective card's holder down by
    `objective_slide` (negative); its pivot is set so that the card waits above the top edge and
    comes to rest `objective_rest` from the middle of the screen (a little low, clear of the
    magnets' poles and the coil's letters). The card is narrow enough to leave the view buttons at
    the right free while it is up. `shift` and `lift` move a hint's card sideways and up (by its
    field) off a part low in the view."""
    holder = ((0, 0), (10, 10), ui.C, (0.5, 0.5 - (objective_rest - objective_slide) / 10.0))
    return tour.rects(button_y, holder, card=(700, 650), panel_y=180, button_width=200, lift=dict(CARD_LIFT, **(lift or {})), shift=shift)


def letter_card(name, text, pos, size=0.011):
    """A white letter on its own dark board facing the student (a board text, drawn upright with the
    board behind it), readable at every turn of the coil whatever stands behind it: the coil's own
    sides, the field lines, the arrows. `size` is a 3D text's character size at font size 48."""
    return apparatus.group(name, pos, [O(name + "Letter", [{"type": "FormulaText", "text": text, "size": size * 48,
                                                            "color": [1, 1, 1, 1]}])])


def coil(name, half_x, half_z, active=True, far_letters=True, far_lift=0.0):
    """The coil's four sides in the plane of the axle: AB at -x, CD at +x (both along the axle). Its
    near corners are lettered A and D (side AB runs back from A, DC from D) on boards that stand out
    in front of the near end, on the student's side of the brushes and leads, so that they read at
    every turn; its far corners B and C (with `far_letters`) on boards beside them, `far_lift` off the
    coil's plane, hidden while the axle's parts, an arrow or a magnet stands in front of them."""
    t = 0.014
    out = half_x + 0.045
    return apparatus.group(name, (0, 0, 0), [
        apparatus.prop(name + "AB", "cube", (-half_x, 0, 0), (t, t, 2 * half_z), COPPER),
        apparatus.prop(name + "CD", "cube", (half_x, 0, 0), (t, t, 2 * half_z), COPPER),
        apparatus.prop(name + "BC", "cube", (0, 0, half_z), (2 * half_x, t, t), COPPER),
        apparatus.prop(name + "DA", "cube", (0, 0, -half_z), (2 * half_x, t, t), COPPER),
        letter_card(name + "LetterA", "A", (-out, 0, -half_z - 0.14)),
        letter_card(name + "LetterD", "D", (out, 0, -half_z - 0.14))] +
        ([letter_card(name + "LetterB", "B", (-out, far_lift, half_z)),
          letter_card(name + "LetterC", "C", (out, far_lift, half_z))] if far_letters else []),
        active=active)


# The hand of the motor rule's four poses by the two bools (current reversed, magnets turned over):
# reversing one turns the hand half a turn about the other's finger, both about the thumb.
HAND_POSES = {(False, False): ("Normal", (0, 0, 0)), (True, False): ("CurrentReversed", (180, 0, 0)),
              (False, True): ("FieldReversed", (0, 0, 180)), (True, True): ("BothReversed", (0, 180, 0))}


def rule_hand(k):
    """A hand posed for the motor rule, `k` times its own size, about the palm's middle: the thumb
    up (+y), the first finger along +x, the second finger out of the palm's face (-z), the other two
    fingers curled in and the wrist below. Each finger lies along its arrow, which runs on past the
    fingertip (a palm block with three arrows read as a box, not a hand)."""
    g = apparatus.geometry
    palm = g.rounded_box((0.06 * k, 0.08 * k, 0.025 * k), 0.01 * k)
    parts = [
        g.sweep([(0, 0.03 * k, 0), (0, 0.055 * k, 0), (0, 0.075 * k, 0)], 0.009 * k, sides=12),  # the thumb
        g.sweep([(0.024 * k, 0.02 * k, 0), (0.05 * k, 0.02 * k, 0), (0.072 * k, 0.02 * k, 0)], 0.0075 * k,
                sides=12),  # the first finger
        g.sweep([(0.02 * k, 0, -0.008 * k), (0.02 * k, 0, -0.03 * k), (0.02 * k, 0, -0.052 * k)], 0.0075 * k,
                sides=12),  # the second finger
        g.sweep([(0, -0.05 * k, 0), (0, -0.075 * k, 0)], 0.018 * k, sides=14)]  # the wrist
    for y in (-0.012, -0.03):  # the ring and little fingers, curled against the palm's face
        parts.append(g.sweep([(0.026 * k, y * k, -0.004 * k), (0.036 * k, y * k, -0.018 * k),
                              (0.022 * k, y * k, -0.026 * k), (0.006 * k, y * k, -0.02 * k)], 0.0068 * k, sides=10))
    return palm.merged(*parts)


def motor_hand(name, pos, caption_lift=0.14):
    """The left-hand rule of the motor: first finger the field (blue, towards S), second finger the
    current (yellow), thumb the motion (green); its animator turns it by "CurrentChanged" and
    "ChangeInMagneticField". The caption stays upright above it, clear of the thumb in every pose,
    `caption_lift` (in the hand's sizes) over its middle."""
    k = 1.6
    pose = apparatus.group(name + "Pose", (0, 0, 0), [
        apparatus.prop(name + "Palm", apparatus.M.asset(rule_hand(k), "left-hand rule"), (0, 0, 0), (1, 1, 1),
                       [0.93, 0.76, 0.62, 1]),
        apparatus.bar_arrow(name + "Thumb", (0, 0.08 * k, 0), 0.08 * k, GREEN, rot=(0, 0, 90)),
        apparatus.bar_arrow(name + "FirstFinger", (0.07 * k, 0.02 * k, 0), 0.08 * k, FIELD[:3] + [1]),
        apparatus.bar_arrow(name + "SecondFinger", (0.02 * k, 0, -0.06 * k), 0.08 * k, YELLOW, rot=(0, 90, 0))])
    states, transitions = [], []
    for (cur, fld), (state, rot) in HAND_POSES.items():
        states.append(St(state, 0.5, curves=[turn("", (0, (0, 0, 0)), (0.5, rot))]))
        for (c2, f2), (other, _) in HAND_POSES.items():
            if other != state:
                transitions.append({"from": other, "to": state, "conditions": [
                    {"mode": "If" if cur else "IfNot", "parameter": "CurrentChanged"},
                    {"mode": "If" if fld else "IfNot", "parameter": "ChangeInMagneticField"}]})
    pose["components"].append(Anim(name, ["CurrentChanged", "ChangeInMagneticField"], states, transitions, "Normal"))
    # Letters as large as the view buttons' on a laptop from the side views too, where the camera stands
    # farthest from the hand (at 0.009 they were the smallest words on the screen there).
    caption = label3d(name + "Caption", "Left-hand rule", (0, caption_lift * k, 0), size=0.0105)
    return apparatus.group(name, pos, [pose, caption]), pose


def model_motor(cls, origin, k=1.5, north_colour=None):
    """The second, simpler motor at the back of the table, `k` times its own size: a frame on its base
    touched by its two magnets and its battery (four contacts: the motor is assembled), the coil on
    top that turns while each pole zone holds its magnet; a press on the S magnet pulls it away (and
    back), a drag on the coil turns it by hand."""
    ox, oy, oz = origin
    at = lambda x, y, z: (ox + k * x, oy + k * y, oz + k * z)  # noqa: E731
    sz = lambda *v: tuple(k * a for a in v)  # noqa: E731
    base = apparatus.prop("ModelMotorBase", "cube", at(0, 0.015, 0), sz(0.5, 0.03, 0.24), WOOD)
    base["components"].append(apparatus.box_collider())
    # The frame: a body the contacts reach (a held rigid body: it does not move), sunk 3 mm into its
    # neighbours so that each touches it.
    frame = apparatus.prop("ModelMotorFrame", "cube", at(0, 0.077, 0), sz(0.12, 0.1, 0.1), [0.3, 0.3, 0.34, 1])
    frame["components"] += [apparatus.box_collider(), {"type": "Rigidbody", "isKinematic": False, "useGravity": False,
                                    "constraints": 126}, {"type": cls("MotorOperator")}]

    def magnet(name, x, colour, pole):
        o = apparatus.group(name, at(x, 0.13, 0), [
            apparatus.block(name + "Body", (0, 0, 0), sz(0.06, 0.2, 0.1), colour),
            label3d(name + "Pole", pole, sz(0, 0.05, -0.051), size=0.014 * k, color=[1, 1, 1, 1])],
            comps=[apparatus.box_collider(sz(0.06, 0.2, 0.1)), apparatus.kinematic()])
        o["layer"] = 8
        return o

    north = magnet("ModelNorthMagnet", -0.087, north_colour or ICON_RED, "N")
    south = magnet("ModelSouthMagnet", 0.087, BLUE, "S")
    south_start = O("ModelSouthMagnetStart", pos=at(0.087, 0.13, 0))
    south_away = O("ModelSouthMagnetAway", pos=at(0.21, 0.13, 0))
    south["components"].append({"type": cls("SouthMagnetMove"), "southMagnet": R(south),
                                "southMagnetStartPos": R(south_start), "southMagnetChangePos": R(south_away)})
    cell = apparatus.group("ModelMotorBattery", at(0, 0.055, 0.072), [
        apparatus.barrel("ModelMotorBatteryBody", (0, 0, 0), sz(0.05, 0.07, 0.05), [0.2, 0.2, 0.22, 1],
                       rot=(0, 0, 90)),
        apparatus.barrel("ModelMotorBatteryBand", sz(0.05, 0, 0), sz(0.052, 0.02, 0.052), ORANGE,
                       rot=(0, 0, 90))],
        comps=[apparatus.box_collider(sz(0.14, 0.05, 0.05))])
    # The pole zones sit on the layer presses pass through, so a press reaches the magnet inside.
    north_zone = O("NorthZone", [apparatus.box_collider(sz(0.04, 0.1, 0.06), trigger=True), {"type": cls("NorthArea")}],
                   pos=at(-0.087, 0.13, 0), layer=2)
    south_zone = O("SouthZone", [apparatus.box_collider(sz(0.04, 0.1, 0.06), trigger=True), {"type": cls("SouthArea")}],
                   pos=at(0.087, 0.13, 0), layer=2)
    # The coil turns about the upward axis: its local z points up.
    t = 0.008 * k
    rotor = apparatus.group("ModelCoil", at(0, 0.15, 0), [
        apparatus.prop("ModelCoilShaft", "cylinder", sz(0, 0, 0.03), sz(0.01, 0.06, 0.01), METAL, rot=(90, 0, 0)),
        apparatus.prop("ModelCoilLeft", "cube", sz(-0.045, 0, 0.055), (t, t, 0.09 * k), COPPER),
        apparatus.prop("ModelCoilRight", "cube", sz(0.045, 0, 0.055), (t, t, 0.09 * k), COPPER),
        apparatus.prop("ModelCoilTop", "cube", sz(0, 0, 0.1), (0.098 * k, t, t), COPPER),
        apparatus.prop("ModelCoilBottom", "cube", sz(0, 0, 0.01), (0.098 * k, t, t), COPPER)],
        rot=(-90, 0, 0), comps=[{"type": "SphereCollider", "radius": 0.05 * k, "center": list(sz(0, 0, 0.06))},
                                apparatus.kinematic()])
    rotor["components"] += [{"type": cls("RotateScript"), "speed": 120}, {"type": cls("MouseDragRotate")}]
    parts = [base, frame, north, south, south_start, south_away, cell, north_zone, south_zone, rotor]
    if oy > 0:
        # The shelf it stands on, behind the bench.
        w, d = 0.56 * k, 0.28 * k
        parts.append(apparatus.group("ModelMotorShelf", (ox, 0, oz), [
            apparatus.prop("ModelMotorShelfTop", "cube", (0, oy - 0.01, 0), (w, 0.02, d), WOOD),
            apparatus.prop("ModelMotorShelfLegLeft", "cube", (-w / 2 + 0.02, oy / 2, 0), (0.03, oy - 0.02, d * 0.8), WOOD),
            apparatus.prop("ModelMotorShelfLegRight", "cube", (w / 2 - 0.02, oy / 2, 0), (0.03, oy - 0.02, d * 0.8), WOOD)]))
    return parts


def bench(ns, d):
    """The scene of a motor bench. `d`: the module's data (title, texts, tour cards, which displays
    and controls its copy has)."""
    cls = lambda n: ns + n  # noqa: E731
    table = apparatus.table("Table", top=0, size=(3.2, 0.06, 1.8))
    base = apparatus.prop("Base", "cube", (0.225, 0.02, -0.1), (2.3, 0.04, 1.2), WOOD)

    # The coil on its axle, with the markers of its two sides and the coil arrows that turn with it.
    older = d.get("older", False)  # the older copy: no motion arrows, no arrow groups switched
    # The older copy's tour reads the coil at rest, its far corners level with the field lines: its far
    # letters stand a little off the coil's plane, above the lines.
    lift = 0.1 if older else 0.0
    small = coil("SmallCoil", 0.12, 0.2, far_lift=lift)
    large = coil("LargeCoil", 0.17, 0.26, active=False, far_lift=lift)
    arrows_small = O("SmallCoilArrows", [], [apparatus.bar_arrow("SmallCoilArrow_1", (-0.12, 0.03, 0), 0.16, YELLOW, rot=(0, 90, 0)),
                                             apparatus.bar_arrow("SmallCoilArrow_2", (-0.12, 0.03, 0), 0.16, YELLOW, rot=(0, -90, 0),
                                                   active=not older)],
                     active=older)
    arrows_large = O("LargeCoilArrows", [], [apparatus.bar_arrow("LargeCoilArrow_1", (-0.17, 0.03, 0), 0.2, YELLOW, rot=(0, 90, 0)),
                                             apparatus.bar_arrow("LargeCoilArrow_2", (-0.17, 0.03, 0), 0.2, YELLOW, rot=(0, -90, 0),
                                                   active=not older)],
                     active=older)
    marker1 = O("CoilTrigger_1", [{"type": "SphereCollider", "radius": 0.02}], pos=(0.12, 0, 0))
    marker2 = O("CoilTrigger_2", [{"type": "SphereCollider", "radius": 0.02}], pos=(-0.12, 0, 0))
    coil_obj = apparatus.group("Coil", AXLE, [small, large, arrows_small, arrows_large, marker1, marker2],
                               comps=[apparatus.kinematic()])
    coil_start = O("CoilStartRotation", pos=AXLE)
    axle = apparatus.group("Axle", AXLE, [
        apparatus.prop("AxleRod", "cylinder", (0, 0, 0), (0.02, 0.38, 0.02), METAL, rot=(90, 0, 0)),
        apparatus.prop("SplitRing", "cylinder", (0, 0, -0.33), (0.07, 0.03, 0.07), COPPER, rot=(90, 0, 0)),
        apparatus.prop("BrushLeft", "cube", (-0.05, -0.02, -0.33), (0.03, 0.05, 0.03), BLACK),
        apparatus.prop("BrushRight", "cube", (0.05, -0.02, -0.33), (0.03, 0.05, 0.03), BLACK),
        apparatus.prop("StandFront", "cube", (0, -0.17, -0.3), (0.03, 0.32, 0.03), METAL),
        apparatus.prop("StandBack", "cube", (0, -0.17, 0.3), (0.03, 0.32, 0.03), METAL)])
    side_marker = O("SideMarker", [apparatus.box_collider((0.08, 0.05, 0.6), trigger=True), {"type": cls("CoilCollisionCheckABCD")}],
                    pos=(AXLE[0], AXLE[1] + 0.12, 0))
    field_area = O("MagneticArea", [apparatus.box_collider((1.3, 0.3, 0.3), trigger=True), {"type": cls("MagneticArea")}], pos=AXLE)

    # The bar magnets, the horseshoe magnet and their field lines.
    def bar(name, x, colour, pole):
        # The magnet's scale is its size option (small or large), so its mesh sits in a child.
        o = apparatus.group(name, (x, AXLE[1], 0), [
            apparatus.prop(name + "Body", "cube", (0, 0, 0), (0.36, 0.12, 0.14), colour),
            label3d(name + "Pole", pole, (0, 0.0, -0.071), size=0.018, color=[1, 1, 1, 1])],
            comps=[apparatus.box_collider((0.36, 0.12, 0.14)), apparatus.kinematic()])
        o["tag"] = "ClickableMagnets"
        return o

    north_colour = d.get("north_colour", ICON_RED)
    north, south = bar("NorthMagnet", -0.4, north_colour, "N"), bar("SouthMagnet", 0.85, BLUE, "S")
    north_out = O("NorthMagnetOut", pos=(-0.8, AXLE[1], 0))
    bar_lines = apparatus.field_lines("FieldLinesBar", -0.22, 0.67, (0.3, 0.35, 0.4), (-0.08, 0.08), FIELD)
    more_bar = apparatus.field_lines("MoreFieldLinesBar", -0.22, 0.67, (0.275, 0.325, 0.375, 0.425), (0,), FIELD,
                                     active=False)
    bar_magnets = O("BarMagnets", [], [north, south])
    horseshoe = apparatus.group("HorseshoeMagnet", (AXLE[0], 0.217, 0), [
        apparatus.prop("HorseshoeNorth", "cube", (-0.36, 0.2, 0), (0.12, 0.36, 0.14), north_colour),
        apparatus.prop("HorseshoeSouth", "cube", (0.36, 0.2, 0), (0.12, 0.36, 0.14), BLUE),
        apparatus.prop("HorseshoeBend", "cube", (0, 0.42, 0), (0.84, 0.08, 0.14), [0.5, 0.5, 0.55, 1]),
        label3d("HorseshoeN", "N", (-0.36, 0.2, -0.071), size=0.018, color=[1, 1, 1, 1]),
        label3d("HorseshoeS", "S", (0.36, 0.2, -0.071), size=0.018, color=[1, 1, 1, 1])],
        comps=[apparatus.box_collider((0.84, 0.1, 0.14), (0, 0.13, 0)), apparatus.kinematic()], active=False)
    horseshoe["tag"] = "ClickableHorhoeMagnet"
    horseshoe_marker = O("HorseshoeStart", pos=(AXLE[0], 0.217, 0))
    horseshoe_out = O("HorseshoeOut", pos=(AXLE[0], 0.45, 0))
    horseshoe_lines = apparatus.field_lines("FieldLinesHorseshoe", -0.08, 0.53, (0.33, 0.37), (-0.08, 0.08), FIELD)
    more_horseshoe = apparatus.field_lines("MoreFieldLinesHorseshoe", -0.08, 0.53, (0.31, 0.35, 0.39), (0,), FIELD,
                                          active=False)
    flux_arrows = O("FieldArrows", [], [apparatus.bar_arrow("FieldArrow%d" % i, (0.225, y, -0.16), 0.1, FIELD[:3] + [1]) for i, y in
                                        enumerate((0.3, 0.4))])

    # The battery, its holder and the contact its terminals meet.
    seated = (AXLE[0], 0.09, -0.55)
    battery = apparatus.group("Battery", (AXLE[0], 0.09, -0.8), [
        apparatus.barrel("BatteryBody", (0, 0, 0), (0.08, 0.13, 0.08), [0.2, 0.2, 0.22, 1], rot=(0, 0, 90)),
        apparatus.barrel("BatteryBand", (0.08, 0, 0), (0.082, 0.04, 0.082), ORANGE, rot=(0, 0, 90)),
        O("BatteryCell", [apparatus.box_collider((0.2, 0.06, 0.06))], tag="triggerBattery"),
        O("PositiveCharge", [{"type": "SphereCollider", "radius": 0.02}], pos=(0.15, 0, 0), tag="PositiveCharge"),
        O("NegativeCharge", [{"type": "SphereCollider", "radius": 0.02}], pos=(-0.15, 0, 0), tag="NegativeCharge"),
        # A light sticker round the middle, so its marks read from either side of the holder.
        apparatus.barrel("BatterySticker", (-0.02, 0, 0), (0.084, 0.07, 0.084), [0.97, 0.93, 0.7, 1], rot=(0, 0, 90)),
        ],
        comps=[apparatus.box_collider((0.3, 0.09, 0.09)), apparatus.kinematic()])
    battery["tag"] = "Clickable"
    holder = apparatus.group("BatteryHolder", seated, [
        apparatus.block("HolderTray", (0, -0.05, 0), (0.36, 0.015, 0.11), [0.3, 0.3, 0.32, 1]),
        apparatus.prop("HolderEndPlus", "cube", (0.175, -0.01, 0), (0.012, 0.09, 0.11), METAL),
        apparatus.prop("HolderEndMinus", "cube", (-0.175, -0.01, 0), (0.012, 0.09, 0.11), METAL),
        O("HolderZone", [apparatus.box_collider((0.3, 0.1, 0.1), trigger=True), {"type": cls("BatteryMoveMotor")}])])
    contact = O("Contact", [apparatus.box_collider((0.04, 0.06, 0.06), trigger=True), {"type": cls("CollisionCheck")}],
                pos=(seated[0] + 0.16, seated[1], seated[2]))
    seat_marker = O("BatterySeat", pos=seated)
    # The battery waits on a track as high as the holder's tray and slides along it into the holder.
    track_from, track_to = -0.86, seated[2] - 0.055
    track = apparatus.prop("BatteryTrack", "cube", (AXLE[0], 0.024, (track_from + track_to) / 2),
                           (0.3, 0.048, track_to - track_from), [0.3, 0.3, 0.32, 1])

    # The leads run from the holder up to the brushes, straight under them (clear of the coil's letters).
    wires = O("Wires", [], [
        apparatus.prop("WireLeft", "cube", (AXLE[0] - 0.05, 0.06, -0.44), (0.012, 0.012, 0.22), [0.8, 0.1, 0.1, 1]),
        apparatus.prop("WireLeftUp", "cube", (AXLE[0] - 0.05, 0.18, -0.33), (0.012, 0.24, 0.012), [0.8, 0.1, 0.1, 1]),
        apparatus.prop("WireRight", "cube", (AXLE[0] + 0.05, 0.06, -0.44), (0.012, 0.012, 0.22), BLACK),
        apparatus.prop("WireRightUp", "cube", (AXLE[0] + 0.05, 0.18, -0.33), (0.012, 0.24, 0.012), BLACK)])
    current_arrows = O("CurrentArrows", [], [apparatus.bar_arrow("WireArrowLeft", (AXLE[0] - 0.16, 0.2, -0.36), 0.12, YELLOW, rot=(0, 0, 90)),
                                             apparatus.bar_arrow("WireArrowRight", (AXLE[0] + 0.16, 0.2, -0.36), 0.12, YELLOW,
                                                   rot=(0, 0, -90))], active=False)
    circuit_normal = apparatus.bar_arrow("CircuitArrowNormal", (seated[0], 0.17, seated[2]), 0.16, ORANGE, active=False)
    circuit_reversed = apparatus.bar_arrow("CircuitArrowReversed", (seated[0], 0.17, seated[2]), 0.16, ORANGE, rot=(0, 180, 0),
                             active=False)
    motion = O("MotionArrows", [], [
        apparatus.bar_arrow("MotionClockwise", (AXLE[0], AXLE[1] + 0.24, -0.3), 0.16, GREEN, rot=(0, 0, 0)),
        apparatus.bar_arrow("MotionAnticlockwise", (AXLE[0], AXLE[1] + 0.24, -0.3), 0.16, GREEN, rot=(0, 180, 0))], active=False)

    # The hand of the motor rule, above the south magnet (where a copy puts it: "hand_at").
    hand, hand_pose = motor_hand("MotorHand", d.get("hand_at", (0.85, 0.66, -0.2)), d.get("hand_caption_lift", 0.14))

    # The speed meter.
    needle = apparatus.group("NeedlePivot", (0, 0, -0.012), [
        apparatus.prop("Needle", "cube", (0, 0.07, 0), (0.008, 0.14, 0.004), ICON_RED)], rot=(0, 0, 60))
    meter = apparatus.group("SpeedMeter", (-0.42, 0.24, -0.6), [
        apparatus.prop("Dial", "cylinder", (0, 0, 0), (0.32, 0.01, 0.32), [0.96, 0.96, 0.92, 1], rot=(90, 0, 0)),
        apparatus.prop("DialPost", "cube", (0, -0.12, 0.01), (0.03, 0.2, 0.03), METAL),
        apparatus.prop("DialScale", "cube", (0, 0.06, -0.011), (0.2, 0.006, 0.002), BLACK), needle])

    cam = O("Main Camera", [{"type": "Camera", "fieldOfView": 50, "clearFlags": "SolidColor",
                             "backgroundColor": [0.86, 0.89, 0.93, 1]}], pos=(0.2, 0.95, -1.9), rot=(24, 0, 0),
            tag="MainCamera")
    views = {"Front": ((0.2, 0.95, -1.9), (24, 0, 0)), "Left": ((-1.7, 0.95, -1.2), (22, 55, 0)),
             "Right": ((2.1, 0.95, -1.2), (22, -55, 0)), "Top": ((0.2, 2.5, -0.35), (82, 0, 0))}
    views.update(d.get("views", {}))  # a copy's own poses of some views
    poses = {n: O("Cam%sPos" % n, pos=p, rot=r) for n, (p, r) in views.items()}
    target = O("CameraTarget", pos=(0.2, 0.3, -0.2))
    light = O("Directional Light", [{"type": "Light", "lightType": "Directional", "intensity": 1.0,
                                      "color": [1, 0.98, 0.94, 1]}], pos=(0, 3, 0), rot=(35, 10, 0))

    manager, tour_obj, lesson = O("UIManagerMotor"), O("Tour"), O("Lesson")
    magnets_obj = O("Magnets")

    def u(m):
        return call(manager, cls("UIManagerMotor"), m)

    def mr(m):
        return call(magnets_obj, cls("MagnetRotation"), m)

    def t(m):
        return call(tour_obj, cls("InstructionDataScript"), m)

    def lc(m):
        return call(lesson, cls(d["lesson_class"]), m)

    # Bench controls (left column).
    hide_field = ui.control("HideFieldButton", "Hide field lines", [u("HideMagneticFlux")])
    show_field = ui.control("ShowFieldButton", "Show field lines", [u("ShowMagneticFlux")], active=False)
    reverse = ui.control("ReverseBatteryButton", "Reverse battery", [u("SwapBatteryPolarity")])
    turn_over = ui.control("TurnMagnetsButton", "Turn magnets over", [mr("ChangeMagnetRotation")])
    turn_back = ui.control("TurnBackButton", "Turn magnets back", [mr("OriginalMagnetRotation")], active=False)
    for b in (turn_over, turn_back):
        # The magnets the button turns, pictured at its left (the kind in use: the screen swaps it),
        # the caption beside the picture rather than over it.
        b["children"][0] = ui.rect(b["children"][0], (26, 0), (-60, 0), (0, 0), ui.C, (1, 1))
        b["children"].append(ui.at(O("MagnetIcon", [{"type": "Image", "sprite": {"asset": MAGNET_ICONS["bar"]},
                                                    "raycastTarget": False}], ui=True), (6, 0), (44, 44), ui.L))
    bar_b = ui.control("BarMagnetButton", "Bar magnets", [u("BarMagnetSelected")])
    horse_b = ui.control("HorseshoeButton", "Horseshoe", [u("HorshoeMagnetSelected")])
    controls = ui.paint(O("Controls", [], [ui.text("ControlsTitle", "Bench", 24), hide_field, show_field, reverse, turn_over,
                                           turn_back, bar_b, horse_b], ui=True), ui.PANEL)
    more = ui.control("ContainerButton", "More controls", [u("ToggleContainer")])
    # The container of battery, magnet and coil sizes: its first child's first child is the arrow.
    v9, v12 = ui.control("NineVoltButton", "9 V", [u("NineVoltBatterySelected")]), ui.control("TwelveVoltButton", "12 V",
                                                                                         [u("TwelveVoltBatterySelected")])
    m_small = ui.control("SmallMagnetButton", "Small magnets", [mr("MagnetOriginalSize")])
    m_large = ui.control("LargeMagnetButton", "Large magnets", [mr("ChangeMagnetSize")])
    c_small = ui.control("SmallCoilButton", "Small coil", [u("SmallCoilSelected")])
    c_large = ui.control("LargeCoilButton", "Large coil", [u("LargeCoilSelected")])
    header = O("ContainerHeader", [], [ui.text("ContainerArrow", "v", 22)], ui=True)
    container = ui.paint(O("Container", [], [header, ui.text("BatteryRowLabel", "Battery", 22), v9, v12,
                                             ui.text("MagnetRowLabel", "Magnets", 22), m_small, m_large,
                                             ui.text("CoilRowLabel", "Coil", 22), c_small, c_large], ui=True),
                         [1, 1, 1, 1])  # opaque: it opens over the tour's banner
    pause = ui.control("PauseButton", "Pause", [u("PauseGame")])
    resume = ui.control("ResumeButton", "Resume", [u("ResumeGame")], active=False)
    slow = ui.control("SlowButton", "Slow motion", [u("SlowSpeed")]) if d["slow_motion"] else None
    reset = ui.control("ResetButton", "Reset", [u("ResetScene")])
    reset["components"][0]["color"] = ui.RESET_RED
    lesson_b = ui.control("LessonButton", "Lesson", [lc("BackToComponentPanel")])
    time_bar = O("TimeBar", [], [b for b in (pause, resume, slow, reset, lesson_b) if b], ui=True)
    view_buttons = {n: ui.control(n + "ViewButton", n, [call(cam, cls("CameraSwitchDCMotor"), n + "View")]) for n in views}
    view_buttons["Left"]["components"][1]["onClick"].append(t("LeftViewChosen"))
    view_buttons["Front"]["components"][1]["onClick"].append(t("FrontViewChosen"))
    views_bar = O("Views", [], list(view_buttons.values()), ui=True)

    # Readouts: the path of the current and the coil side in motion.
    path_text = ui.text("PathValue", "????", 30, color=ui.INK)
    motion_text = ui.text("MotionValue", "??", 30, color=ui.INK)
    # The bench's readouts wait for the first half turn with the battery seated (the older copy keeps
    # its one label up, switched at the marker).
    path_box = ui.paint(O("PathLabel", [], [ui.text("PathCaption", "Current through the coil", 20), path_text], ui=True,
                          active=older), ui.PANEL)
    motion_box = ui.paint(O("MotionLabel", [], [ui.text("MotionCaption", "Side pushed by the field", 20), motion_text],
                            ui=True, active=False), ui.PANEL) if not older else None
    legend = ui.paint(O("Legend", [], [ui.text("LegendText", d["legend"], 20, align="MiddleLeft")], ui=True), ui.PANEL)
    title = ui.paint(O("Title", [], [ui.fill(ui.text("TitleText", d["title"], 30))], ui=True), ui.PANEL)

    # The guided tour: its button, backdrop, the objective card sliding in from above, one card per
    # step (its "Show me" does the step for the student), the closing card.
    tour = tour_ui.Cards(ui.control, t, d["objective"], d["hints"], d["done"], begin="InstructionButtonClick",
                         start="InstructionAfterObjective", panel_shown=False)

    lesson_canvas, video, component_panel = lesson_ui.canvas(lesson, cls(d["lesson_class"]), cls("VideoProgressBar"),
                                                            d["title"], d["video"], d["video_title"], d["assessment"],
                                                            length=124)

    # The container opens over the top of the screen: drawn after the title and the tour's banner, so
    # that no button of it lies under them.
    canvas = ui.canvas("Canvas", [o for o in (title, controls, more, time_bar, views_bar, path_box, motion_box,
                                              legend, tour.button, tour.banner, tour.leave, container, tour.holder,
                                              tour.panel) if o], sorting=1)
    canvas["layer"] = 5
    TL, TR, BL, BR, B, T, C, L = ui.TL, ui.TR, ui.BL, ui.BR, ui.B, ui.T, ui.C, ui.L
    rows = ["HideFieldButton", "ShowFieldButton", "ReverseBatteryButton", "TurnMagnetsButton", "TurnBackButton",
            "BarMagnetButton", "HorseshoeButton"]
    slots = [0, 0, 1, 2, 2, 3, 4]
    screen = {
        "Title": ((310, -20), (420, 64), TL, TL),
        "Controls": ((30, -130), (300, 395), TL, TL),  # below the app's Back (layout.BACK_CORNER)
        "Controls/ControlsTitle": ((0, -8), (280, 40), T, T),
        "ContainerButton": ((-30, -20), (260, 56), TR, TR),
        "Container": ((0, 121), (760, 200), T, B),
        "Container/ContainerHeader": ((0, -15), (40, 30), T, C),
        "Container/ContainerHeader/ContainerArrow": ((0, 0), (40, 30), C, C),
        "TimeBar": ((30, 30), (860, 56), BL, BL),
        "Views": ((-30, -470), (560, 56), TR, TR),
        "PathLabel": ((-30, -100), (300, 100), TR, TR),
        "PathLabel/PathCaption": ((0, -8), (280, 30), T, T),
        "PathLabel/PathValue": ((0, 10), (280, 44), B, B),
        "MotionLabel": ((-30, -215), (300, 100), TR, TR),
        "MotionLabel/MotionCaption": ((0, -8), (280, 30), T, T),
        "MotionLabel/MotionValue": ((0, 10), (280, 44), B, B),
        "Legend": ((-30, -330), (300, 120), TR, TR),
        "Legend/LegendText": ((0, 0), (270, 110), C, C),
    }
    # The objective's slide: the profile's (the older copy's is shorter).
    screen.update(tour_screen(tour, -540, -1550 if older else -2211, shift=d.get("card_shift"),
                              lift=d.get("card_lift")))
    for name, slot in zip(rows, slots):
        screen["Controls/" + name] = ((0, -58 - 66 * slot), (270, 56), T, T)
    places = [("PauseButton", 0), ("ResumeButton", 0)] + ([("SlowButton", 170)] if slow else [])
    for i, n in enumerate(["ResetButton", "LessonButton"]):
        places.append((n, 170 * (len(places) - 1 + i)))
    for n, x in places:
        screen["TimeBar/" + n] = ((x, 0), (160, 56), L, L)
    if older:
        for k in [k for k in screen if k.startswith("MotionLabel")]:
            del screen[k]
        screen["Legend"] = ((-30, -215), (300, 120), TR, TR)
    for i, n in enumerate(views):
        screen["Views/%sViewButton" % n] = ((140 * i, 0), (130, 56), L, L)
    for i, n in enumerate(["BatteryRowLabel", "MagnetRowLabel", "CoilRowLabel"]):
        screen["Container/" + n] = ((20, -40 - 52 * i), (120, 46), TL, TL)
    for i, (a, b) in enumerate([("NineVoltButton", "TwelveVoltButton"), ("SmallMagnetButton", "LargeMagnetButton"),
                                ("SmallCoilButton", "LargeCoilButton")]):
        screen["Container/" + a] = ((160, -40 - 52 * i), (270, 46), TL, TL)
        screen["Container/" + b] = ((450, -40 - 52 * i), (270, 46), TL, TL)
    ui.lay(canvas, screen)

    B_ = lambda o: R(o)  # noqa: E731
    manager["components"] = [{
        "type": cls("UIManagerMotor"), "pauseB": B_(pause), "resumeB": B_(resume), "resetSceneButton": B_(reset),
        "backButton": B_(lesson_b), "lessVoltBButton": B_(v9), "moreVoltBButton": B_(v12),
        "smallCoilButton": B_(c_small), "largeCoilButton": B_(c_large), "barMagnetButton": B_(bar_b),
        "horshoeMagnetButton": B_(horse_b), "batteryRotateButton": B_(reverse), "containerDownButton": B_(more),
        "motionCurrentFieldName": B_(legend), **({"slowMotionB": B_(slow)} if slow else {}), "battery1": B_(battery), "smallCoil": B_(small), "largeCoil": B_(large),
        "barMagnet": B_(bar_magnets), "horshoeMagnet": B_(horseshoe), "showMagneticFlux": B_(show_field),
        "hideMagneticFlux": B_(hide_field), "container": R(container, "RectTransform"),
        "greyColor": UNSELECTED, "blackColor": SELECTED,
        "hMagnetRotImage": {"asset": MAGNET_ICONS["horseshoe"]}, "bMagnetRotImage": {"asset": MAGNET_ICONS["bar"]},
        "batteryPosChanged": list(seated), "batteryRot": [0, 180, 0],
        # The 9 V battery dark grey, the 12 V one deep blue (its mesh stays the 9 V battery's).
        "bMesh1": {"asset": "cylinder"}, "bMeshTex1": {"name": "Battery9V", "colors": {"_Color": [0.2, 0.2, 0.22, 1]}},
        "bMeshTex2": {"name": "Battery12V", "colors": {"_Color": [0.1, 0.22, 0.5, 1]}}}]
    rotor = {"type": cls("MotorRotator"), "coilRotationSpeed1": 45, "coilRotationSpeed2": 90, "coilRotationSpeed3": 150,
             "coilRotationSpeed4": 240, "needleObject": B_(needle), "coilObject": B_(coil_obj),
             "coilStartingRot": B_(coil_start), "handAnimation": R(hand_pose, "Animator"), "needleZeroSpeed": 60, "needleSpeed1": 30, "needleSpeed2": 0,
             "needleSpeed3": -30, "needleSpeed4": -60}
    if not older:
        rotor.update({"motionArrowP": B_(motion), "motionArrowClockWise": B_(motion["children"][0]),
                      "motionArrowAntiC": B_(motion["children"][1])})
    coil_obj["components"].append(rotor)
    contact["components"][1].update({
        "curruntDurection1": B_(circuit_reversed), "currentDirection2": B_(circuit_normal),
        "curruntDurectionCoilSmall_1": B_(arrows_small["children"][0]),
        "curruntDurectionCoilSmall_2": B_(arrows_small["children"][1]),
        "curruntDurectionCoilLarge_1": B_(arrows_large["children"][0]),
        "curruntDurectionCoilLarge_2": B_(arrows_large["children"][1])})
    if not older:
        contact["components"][1].update({"smallCoilCArrowP": B_(arrows_small), "largeCoilCArrowP": B_(arrows_large)})
    sides = side_marker["components"][1]
    sides.update({"abcdReferance": R(path_text, "Text")})
    if not older:
        sides.update({"motionABCD": R(motion_text, "Text"), "abcdReferanceObject": B_(path_box),
                      "motionABCDObject": B_(motion_box)})
    magnets_obj["components"] = [{
        "type": cls("MagnetRotation"), "northPole": B_(north), "sothPole": B_(south), "horshoeMagnet": B_(horseshoe),
        "changeNPRotation": [0, 0, 180], "changeSPRotation": [0, 0, 180], "changeHorshoeMRotation": [0, 180, 0],
        "magnetScale": [1.25, 1.4, 1.4], "magnetOriginalSize": [1, 1, 1], "horshoeMScale": [1.1, 1.2, 1.3],
        "horshoeMOriginalSize": [1, 1, 1], "magneticFluxPosition": [0, 0, 0], "changeMFRotation": [0, 180, 0],
        "changeMFPosition": [0.45, 0, 0], "originalMagnetRotButton": B_(turn_back), "changedMagnetRotButton": B_(turn_over),
        "smallMagnetButton": B_(m_small), "largeMagnetButton": B_(m_large), "moreFluxMagneticBar": B_(more_bar),
        "moreFluxMagneticHorshoe": B_(more_horseshoe), "magneticFluxObjectBar": B_(bar_lines),
        "magneticFluxObjectHorshoes": B_(horseshoe_lines), "fluxArrows": B_(flux_arrows),
        "handAnimation": R(hand_pose, "Animator")}]
    pair = {"northMagnet": B_(north), "southMagnet": B_(south), "northMagnetPosition": B_(north_out)}
    north["components"].append(dict({"type": cls("MoveMagnet")}, **pair))
    south["components"].append(dict({"type": cls("MoveMagnet")}, **pair))
    horseshoe["components"].append({"type": cls("HorshoeMagnetMove"), "horshoeMagnetStartPos": B_(horseshoe_marker),
                                     "horshoeMagnet": B_(horseshoe), "horshoeMagnetChangedPos": B_(horseshoe_out)})
    battery["components"].append({"type": cls("ClickableObject")})
    holder["children"][-1]["components"][1].update({"batteryModel": B_(battery), "setBatteryPos_2": B_(seat_marker)})
    if not older:
        holder["children"][-1]["components"][1].update({"currentArrowP": B_(current_arrows),
                                                        "smallCoilArrowP": B_(arrows_small),
                                                        "largeCoilArrowP": B_(arrows_large)})
    # The tour's look: the volume takes the tour's profile when it starts.
    post, look = tour_ui.look("postProcessVolume" if older else "postProcessVol")
    script = {"type": cls("InstructionDataScript"), **tour.fields(
        banner="instructionBackground", panel="instructionModePanel", button="instructionButton",
        leave="exitInstructionModeButton", objective="objectiveCard", done="instructionDoneMessage",
        holder="useCaseObjective"),
        "mainCam": B_(cam), "frontViewButton": B_(view_buttons["Front"]), "leftViewButton": B_(view_buttons["Left"]),
        "rightViewButton": B_(view_buttons["Right"]), "topViewButton": B_(view_buttons["Top"]), **look}
    if d.get("first_visit_key", True):
        script["componentPanel"] = B_(component_panel)
    tour_obj["components"] = [script]
    cam["components"].append({"type": cls("CameraSwitchDCMotor"), "target": R(target, "Transform"), "mainCam": B_(cam),
                              "OrbittingToggle": True, "camFrontPos": B_(poses["Front"]), "camLeftPos": B_(poses["Left"]),
                              "camRightPos": B_(poses["Right"]), "camTopPos": B_(poses["Top"]), "minZoomV": 30,
                              "maxZoomV": 70})
    # The guidance, for a copy whose bench reports its steps: its side hint below the views.
    help_canvas = None
    if d.get("guidance_steps"):
        help_canvas = guidance.windows(d["plan"], hint_rect=((-30, -545), (420, 120), TR, TR),
                                       tabs=[guidance.tab(d["title"], d["guidance_steps"])])
    objects = [cam, light, table, base, axle, coil_obj, coil_start, side_marker, field_area, bar_magnets, north_out,
               bar_lines, more_bar, horseshoe, horseshoe_marker, horseshoe_out, horseshoe_lines, more_horseshoe, flux_arrows,
               battery, holder, track, contact, seat_marker, wires] + ([] if older else [current_arrows]) + [
               circuit_normal, circuit_reversed] + ([] if older else [motion]) + [meter, hand, post, target] + list(poses.values()) + [magnets_obj, manager, tour_obj, lesson, canvas, lesson_canvas]
    if help_canvas:
        objects.append(help_canvas)
    if d.get("model_motor"):
        objects += model_motor(cls, d["model_motor"], north_colour=d.get("north_colour"))
    return {"objects": objects}
