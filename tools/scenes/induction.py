"""The induction benches (experiments/physics/emi_and_generators): a coil with a galvanometer and a bar
magnet that one moves towards the other, a rod moved through the gap of a magnet, and the AC and DC
generators (a coil ABCD turning between magnet poles, with slip rings or a split ring), each bench
with its screen controls on a canvas of its own (shown with the bench), the shared controls, the
views, the guided tour's cards and the guidance, in the shape the module's classes read. A module's
scene source gives its namespace and its data (`scene(...)`).

Bench coordinates: 1 unit = 1 m, the table's top at y = 0; every bench stands round x = 0. The coil
bench's magnet slides along x (-0.55 to -0.05) towards the coil (0.35, or -0.1 when the coil moves);
the rod (along z) goes down from y 0.68 to 0.48 through the magnet's gap and back to z 0.25; the
generators' axle runs along z at (0, 0.45, 0).
"""
import functools
import math

from . import apparatus, guidance, ui
from . import tour as tour_ui
from .animators import Anim, St, When
from .core import O, R, call
from .curves import turn
from .labels import text3d

RED, BLUE, COPPER = [0.62, 0.06, 0.05, 1], [0.08, 0.16, 0.55, 1], [0.85, 0.5, 0.22, 1]
YELLOW, GREEN, BLACK = [1, 0.78, 0.05, 1], [0.1, 0.62, 0.25, 1], [0.12, 0.12, 0.14, 1]
FIELD = [0.35, 0.55, 1, 0.6]
SILVER, WOOD, FORMER = [0.78, 0.8, 0.84, 1], [0.9, 0.83, 0.7, 1], [0.93, 0.9, 0.8, 1]
STAND = [0.5, 0.38, 0.27, 1]  # the magnets' wooden blocks, darker than the base they stand on
PURPLE, LIGHT_PURPLE = [0.5, 0.2, 0.7, 1], [0.78, 0.6, 0.92, 1]
DISABLED = [0.45, 0.45, 0.5, 1]
SELECTED, UNSELECTED = [0.05, 0.3, 0.15, 1], [0.35, 0.38, 0.46, 1]

# The bench's letters and captions: dark (or as told) in the labs' usual letters, a 3D text's character size
# 0.012 unless told.
label3d = functools.partial(text3d, size=0.012, color=BLACK, font=48, rot=(0, 0, 0))


def pole_letter(name, letter, pos, size, back_rot, front_rot):
    """A pole's letter on the face at `pos` and again on the opposite face (the first coordinate
    negated), so that it reads whichever way the magnet is turned."""
    white = [1, 1, 1, 1]
    x, y, z = pos
    return [label3d(name, letter, pos, size=size, color=white, rot=back_rot),
            label3d(name + "Far", letter, (-x, y, z), size=size, color=white, rot=front_rot)]

# Needle angles (z, degrees; 90 at rest, above 90 clockwise).
COIL_TABLES = {
    "needleClockRotValues_Low": [100, 105, 108, 115], "needleAntiClockRotValues_Low": [80, 75, 72, 65],
    "needleClockRotValues_Medium": [110, 118, 122, 132], "needleAntiClockRotValues_Medium": [70, 62, 58, 48],
    "needleClockRotValues_High": [120, 130, 136, 150], "needleAntiClockRotValues_High": [60, 50, 44, 30]}
ROD_TABLES = {
    "needleRodClockRotValues_Low": [105, 112], "needleRodAntiClockRotValues_Low": [75, 68],
    "needleRodClockRotValues_Medium": [115, 125], "needleRodAntiClockRotValues_Medium": [65, 55],
    "needleRodClockRotValues_High": [125, 140], "needleRodAntiClockRotValues_High": [55, 40]}
GEN_CLOCK, GEN_ANTI = [120, 140], [60, 40]


def tag3d(name, text, pos, size=0.012, card=0.032, role="Letter"):
    """A letter on a small white card facing the student, readable against whatever stands behind it (a card
    that turns with its part is larger, so that the letter stays on it at any angle); `card` its side, or its
    (width, height) for a line of words. Its words are "<name><role>"."""
    w, h = card if isinstance(card, tuple) else (card, card)
    return apparatus.group(name, pos, [apparatus.prop(name + "Card", "cube", (0, 0, 0.003), (w, h, 0.003),
                                                      [1, 1, 1, 1]),
                                       label3d(name + role, text, (0, 0, -0.001), size=size)])


def arrow_pair(name, pos, length, color, cw_rot, acw_rot, parent_active=False):
    """A parent with a clockwise and an anticlockwise arrow child (both hidden until chosen)."""
    return apparatus.group(name, pos, [apparatus.bar_arrow(name + "ClockWise", (0, 0, 0), length, color, rot=cw_rot, active=False),
                                       apparatus.bar_arrow(name + "AntiClockWise", (0, 0, 0), length, color, rot=acw_rot,
                                             active=False)],
                           active=parent_active)


def galvanometer(name, pos, needle_name, letter="G", pivot=None):
    """A galvanometer (or, by its letter, an ammeter or voltmeter; none without one): a case, a dial facing
    the student with its scale and letter, and its needle (turned about z, upright at 90). With a `pivot`
    (its name), the needle sits at rest in that pivot, turned half round about y, so that from zero on the
    left it turns clockwise as the reading grows."""
    needle = apparatus.group(needle_name, (0, 0.02, -0.032), [
        apparatus.prop(needle_name + "Bar", "cube", (0.06, 0, 0), (0.12, 0.006, 0.004), RED)], rot=(0, 0, 90))
    if pivot:
        needle = apparatus.group(pivot, (0, 0.02, -0.032), [
            dict(needle, transform=dict(needle["transform"], position=[0, 0, 0], rotation=[0, 0, 0]))], rot=(0, 180, 0))
    ticks = [apparatus.prop("%sTick%d" % (name, i), "cube", (0.1 * math.cos(a), 0.02 + 0.1 * math.sin(a), -0.031),
                            (0.004, 0.018, 0.002), BLACK, rot=(0, 0, math.degrees(a) - 90))
             for i, a in enumerate([0.55 + 0.34 * k for k in range(7)])]
    case = apparatus.prop(name + "Case", "cube", (0, 0, 0), (0.3, 0.24, 0.06), [0.25, 0.25, 0.28, 1])
    dial = apparatus.prop(name + "Dial", "cube", (0, 0.01, -0.031), (0.26, 0.19, 0.002), [0.97, 0.97, 0.93, 1])
    marks = [label3d(name + letter, letter, (0, -0.06, -0.034), size=0.014)] if letter else []
    return apparatus.group(name, pos, [case, dial, *marks, needle] + ticks)


def bar_magnet(name, length, thick, n_at):
    """A bar magnet along local y: N (red) at `n_at` (-1 or +1) times half its length, S (blue) at the other end;
    its letters on the face the student sees, and on the one the coil bench's turn of the magnets shows."""
    h = length / 4
    return apparatus.group(name, (0, 0, 0), [
        apparatus.prop(name + "N", "cube", (0, n_at * h, 0), (thick, length / 2, thick), RED),
        apparatus.prop(name + "S", "cube", (0, -n_at * h, 0), (thick, length / 2, thick), BLUE),
        # On the face that the magnet's normal turn shows the student (local +x), upright, and on the
        # face opposite, upright once the magnet is turned.
        *pole_letter(name + "NLetter", "N", (thick / 2 + 0.002, n_at * h, 0), 0.012, (0, 270, 270), (0, 90, 90)),
        *pole_letter(name + "SLetter", "S", (thick / 2 + 0.002, -n_at * h, 0), 0.012, (0, 270, 270), (0, 90, 90))])


def labels(name, items, active=False):
    """A label group: each label a backing card with its text (child 0, turned so that it reads from the
    camera), a leader line, and its target."""
    kids = []
    for text, pos, target in items:
        body = O("Body", [], [apparatus.prop("Card", "cube", (0, 0, 0.004), (0.04 + 0.017 * len(text), 0.045, 0.004),
                                             [1, 1, 1, 1]),
                              label3d("Text", text, (0, 0, -0.002), size=0.007)], rot=(0, 180, 0))
        kids.append(O(name + text.replace(" ", ""), [
            {"type": "LineRenderer", "startWidth": 0.004, "endWidth": 0.004, "startColor": BLACK, "endColor": BLACK,
             "useWorldSpace": True, "positions": [list(pos), list(pos)]},
            {"type": "emiAndgenerators.Label", "textValue": text, "target": R(target, "Transform")}], [body], pos=pos))
    return O(name, [], kids, active=active)


def hand(name, pos, animator_bools, field_bool, active=False):
    """The right-hand rule: thumb (motion, green), first finger (field, blue), second finger (current, yellow);
    the field's bool turns the hand over."""
    h = apparatus.group(name, pos, [
        apparatus.prop(name + "Palm", "cube", (0, 0, 0), (0.06, 0.08, 0.025), [0.93, 0.76, 0.62, 1]),
        apparatus.bar_arrow(name + "Thumb", (0, 0.08, 0), 0.08, GREEN, rot=(0, 0, 90)),
        apparatus.bar_arrow(name + "FirstFinger", (0.07, 0.02, 0), 0.08, FIELD[:3] + [1]),
        apparatus.bar_arrow(name + "SecondFinger", (0.02, 0, -0.06), 0.08, YELLOW, rot=(0, 90, 0)),
        label3d(name + "Caption", "Right-hand rule", (0, -0.07, -0.02), size=0.008)], active=active)
    h["components"].append(Anim(name, animator_bools, [
        St("Normal", 0.5, curves=[turn("", (0, (0, 0, 0)), (0.5, (0, 0, 0)))]),
        St("FieldChanged", 0.5, curves=[turn("", (0, (0, 0, 0)), (0.5, (0, 0, 180)))])],
        [When("Normal", "FieldChanged", field_bool), When("FieldChanged", "Normal", field_bool, False)], "Normal"))
    return h


def scene(ns, d):
    """The scene of the induction lab. `d`: the module's data (title, objective, hint texts, guidance
    steps, and "turning": the words a generator's panel shows in its coil button's place while the
    coil turns, where the lab has them)."""
    cls = lambda n: ns + n  # noqa: E731
    H = d["hints"]

    selection, screen, tour_obj = O("Selection"), O("UIManagerGenerator"), O("Tour")

    def s(m):
        return call(selection, cls("InductionAndGeneratorSelection"), m)

    def u(m):
        return call(screen, cls("UIManagerGenerator"), m)

    def t(m):
        return call(tour_obj, cls("InstructionDataScriptGenerator"), m)

    def panel(name, title, kids, active=True):
        return ui.paint(O(name, [], [ui.text(name + "Title", title, 22)] + kids, ui=True, active=active), ui.PANEL)

    # ---------------- the coil-and-magnet bench ----------------
    coil_mgr, needle_data, coil_opts = O("CoilMovement"), O("CoilNeedleData"), O("CoilOptions")

    def cm(m):
        return call(coil_mgr, cls("MovementControllerMCkt"), m)

    def co(m):
        return call(coil_opts, cls("CoilInduction"), m)

    cyl_obj = O("CoilCylinderControl")
    fewer = apparatus.group("FewerTurns", (0, 0, 0), [
        apparatus.prop("FewerTurn%d" % i, "cylinder", (-0.12 + 0.048 * i, 0, 0), (0.22, 0.008, 0.22), COPPER,
                       rot=(0, 0, 90)) for i in range(6)])
    more = apparatus.group("MoreTurns", (0, 0, 0), [
        apparatus.prop("MoreTurn%d" % i, "cylinder", (-0.13 + 0.0236 * i, 0, 0), (0.22, 0.008, 0.22), COPPER,
                       rot=(0, 0, 90)) for i in range(12)], active=False)
    core = apparatus.prop("SoftIronCylinder", "cylinder", (-0.02, 0, 0), (0.12, 0.22, 0.12), [0.45, 0.45, 0.5, 1],
                          rot=(0, 0, 90), active=False)
    arrows_small = arrow_pair("SmallCoilArrows", (0, 0.14, -0.12), 0.12, YELLOW, (0, 0, 0), (0, 180, 0))
    arrows_large = arrow_pair("LargeCoilArrows", (0, 0.14, -0.12), 0.18, YELLOW, (0, 0, 0), (0, 180, 0))
    pole = O("CoilFacePole", [], [label3d("CoilFaceN", "N", (0, 0, 0), size=0.02, color=RED, active=False),
                                  label3d("CoilFaceS", "S", (0, 0, 0), size=0.02, color=BLUE, active=False)],
             pos=(-0.2, 0.16, -0.1), active=False)
    coil_trigger = O("CoilTrigger", [apparatus.box_collider((0.2, 0.2, 0.2), (-0.2, 0, 0), trigger=True),
                                     {"type": cls("MagnetCktCollisionCheck")}])
    # The coil's ends hang down its back to the base (they go with the coil); their feet lie on the
    # leads along the base to the galvanometer over the coil's whole way to the magnet.
    leads = apparatus.group("CoilLeads", (0, 0, 0), [
        apparatus.tube("LeadLeft", [(-0.13, -0.05, 0.08), (-0.13, -0.08, 0.15), (-0.13, -0.11, 0.22),
                                    (-0.12, -0.115, 0.24)], 0.005, RED),
        apparatus.tube("LeadRight", [(0.13, -0.05, 0.08), (0.13, -0.09, 0.15), (0.13, -0.115, 0.19),
                                     (0.14, -0.115, 0.2)], 0.005, BLACK)])
    coil = apparatus.group("Coil", (0.35, 0.16, 0), [
        apparatus.prop("CoilFormer", "cylinder", (0, 0, 0), (0.2, 0.16, 0.2), FORMER, rot=(0, 0, 90)),
        fewer, more, core, arrows_small, arrows_large, pole, coil_trigger, leads], comps=[apparatus.kinematic()])
    small_bar, large_bar = bar_magnet("SmallBarMagnet", 0.3, 0.07, -1), bar_magnet("LargeBarMagnet", 0.4, 0.1, -1)
    large_bar["active"] = False
    magnets_parent = apparatus.group("MagnetsParent", (0, 0, 0), [small_bar, large_bar], rot=(-90, -90, 180))
    small_lines = apparatus.field_lines("SmallFieldLines", -0.25, 0.25, (0.06, -0.06), (-0.05, 0.05), FIELD)
    large_lines = apparatus.field_lines("LargeFieldLines", -0.32, 0.32, (0.08, -0.08, 0.1, -0.1), (-0.06, 0.06), FIELD, active=False)
    towards = O("TowardsCollisionCheck", [{"type": "SphereCollider", "radius": 0.02}], pos=(0.21, 0, 0))
    away = O("AwayCollisionCheck ", [{"type": "SphereCollider", "radius": 0.02}], pos=(0.21, 0, 0))
    # The box round either bar is what a student's press takes to drag the magnet along its track.
    magnet = apparatus.group("BarMagnet", (-0.55, 0.16, 0), [magnets_parent, small_lines, large_lines, towards, away],
                             comps=[apparatus.kinematic(), apparatus.box_collider((0.42, 0.11, 0.11))])
    rails = apparatus.prop("Track", "cube", (-0.05, 0.05, 0), (1.3, 0.02, 0.12), [0.55, 0.45, 0.35, 1])
    galv_coil = galvanometer("Galvanometer", (0.75, 0.14, 0.45), "CoilNeedle")
    base_leads = apparatus.group("CoilBaseLeads", (0, 0, 0), [
        apparatus.tube("BaseLeadLeft", [(-0.25, 0.045, 0.24), (0.62, 0.045, 0.24), (0.66, 0.045, 0.3), (0.66, 0.06, 0.418)],
                       0.005, RED),
        apparatus.tube("BaseLeadRight", [(0.01, 0.045, 0.2), (0.68, 0.045, 0.2), (0.72, 0.045, 0.3), (0.72, 0.06, 0.418)],
                       0.005, BLACK)])
    coil_marks = {n: O(n, pos=p) for n, p in (("CoilStart", (0.35, 0.16, 0)), ("CoilNear", (-0.1, 0.16, 0)),
                                              ("MagnetStart", (-0.55, 0.16, 0)), ("MagnetNear", (-0.05, 0.16, 0)))}
    coil_labels = labels("CoilLabels", [("Bar magnet", (-0.4, 0.42, -0.05), magnet),
                                        ("Coil", (0.35, 0.42, -0.05), coil),
                                        ("Galvanometer", (0.75, 0.42, 0.3), galv_coil)])

    # Its screen: the magnet's and the coil's moves, and the options.
    speeds = ("Slow", "Medium", "Fast")
    mag_speed = [ui.control("MagnetSpeed" + n, n, [cm(m)]) for n, m in zip(speeds, ("LowClick", "MediumSpeed", "HighSpeed"))]
    ckt_speed = [ui.control("CoilSpeed" + n, n, [cm(m)]) for n, m in zip(speeds, ("LowClick", "MediumSpeed", "HighSpeed"))]
    slider_magnet = O("MagnetMoves", [], mag_speed, ui=True)
    slider_ckt = O("CoilMoves", [], ckt_speed, ui=True, active=False)

    def lock_icon(name, locked):
        return O(name, [], [ui.text("Locked", "Held", 20, active=locked), ui.text("Unlocked", "Moves", 20, color=[0.04, 0.36, 0.12, 1],
                                                                                    active=not locked)], ui=True)

    magnet_lock, ckt_lock = lock_icon("MagnetLockIcon", False), lock_icon("CoilLockIcon", True)
    magnet_lock_b = ui.control("MagnetLockButton", "Movement Unlock", [cm("MovementLock")], size=20)
    ckt_lock_b = ui.control("CoilLockButton", "Movement Lock", [cm("MovementLock")], size=20)
    turns_b = ui.control("TurnsButton", "Increase Turns", [co("TurnsNumber")], size=20)
    size_b = ui.control("CoilMagnetSizeButton", "Increase Magnet Size", [co("BarMagnetSize")], size=20)
    rot_b = ui.control("TurnMagnetButton", "Turn Magnet", [co("MagnetRotation")], size=20)
    cyl_b = ui.control("CylinderButton", "Insert Cylinder", [call(cyl_obj, cls("SolenoidCoil"), "InsertCylinderS")], size=20)
    coil_canvas = ui.canvas("CoilScreen", [
        panel("MagnetPanel", "Magnet", [magnet_lock, magnet_lock_b, slider_magnet]),
        panel("CoilPanel", "Coil", [ckt_lock, ckt_lock_b, slider_ckt]),
        panel("CoilOptionsPanel", "Options", [turns_b, size_b, rot_b, cyl_b])], sorting=1)
    coil_bench = O("CoilMagnetBench", [], [coil, magnet, rails, galv_coil, base_leads, coil_labels, coil_canvas] +
                   list(coil_marks.values()) + [coil_mgr, needle_data, coil_opts, cyl_obj])

    # ---------------- the rod-and-magnet bench ----------------
    rod_mgr, rod_needle = O("RodMovement"), O("RodNeedleData")

    def w(m):
        return call(rod_mgr, cls("WireAndMagnet"), m)

    def gap_magnet(name, width, height, scale):
        """Two poles facing across the gap, on a yoke below (N at local z -, S at local z +), the yoke on a
        wooden block down to the base (the pivot is 0.55 up, the base's top 0.04)."""
        under = height / 2 + 0.06
        return apparatus.group(name, (0, 0, 0), [
            apparatus.prop(name + "N", "cube", (0, 0, -0.2 * scale), (0.22 * scale, height, width), RED),
            apparatus.prop(name + "S", "cube", (0, 0, 0.2 * scale), (0.22 * scale, height, width), BLUE),
            apparatus.prop(name + "Yoke", "cube", (0, -height / 2 - 0.03, 0), (0.22 * scale, 0.06, 0.4 * scale + width),
                           [0.5, 0.5, 0.55, 1]),
            apparatus.prop(name + "Block", "cube", (0, -under - (0.51 - under) / 2, 0), (0.18 * scale, 0.51 - under, 0.18),
                           STAND),
            *pole_letter(name + "NLetter", "N", (-0.112 * scale, 0, -0.2 * scale), 0.014, (0, 90, 0), (0, 270, 0)),
            *pole_letter(name + "SLetter", "S", (-0.112 * scale, 0, 0.2 * scale), 0.014, (0, 90, 0), (0, 270, 0))])

    rod_small, rod_large = gap_magnet("RodMagnetSmall", 0.1, 0.2, 1.0), gap_magnet("RodMagnetLarge", 0.14, 0.26, 1.15)
    rod_large["active"] = False
    rod_magnet = O("RodMagnet", [{"type": cls("BarMagnetController")}],
                   [apparatus.group("RodMagnetPivot", (0, 0.55, 0), [rod_small, rod_large], rot=(0, 90, 0))])
    rod_pivot = rod_magnet["children"][0]
    rod_flux_small = apparatus.field_lines("RodFieldLinesSmall", -0.14, 0.14, (0.52, 0.56, 0.6), (-0.06, 0.06), FIELD)
    rod_flux_large = apparatus.field_lines("RodFieldLinesLarge", -0.16, 0.16, (0.5, 0.55, 0.6, 0.65), (-0.08, 0.08), FIELD)
    # The field arrow lies in the magnet's gap among the lines, under the rod: above it, it stood over
    # the rod's far letter from the front.
    field_normal = apparatus.bar_arrow("FieldArrowNormal", (0, 0.63, -0.05), 0.14, FIELD[:3] + [1])
    field_reversed = apparatus.bar_arrow("FieldArrowReversed", (0, 0.63, -0.05), 0.14, FIELD[:3] + [1], rot=(0, 180, 0), active=False)
    rod_arrows = arrow_pair("RodCurrentArrows", (0.03, 0, 0), 0.2, YELLOW, (0, 90, 0), (0, -90, 0))
    # The rod hangs by its two slack leads, one from each end down to the base (they go with it);
    # their feet lie on the leads along the base to the galvanometer, over the rod's whole way back.
    hanging = [apparatus.tube("RodLeadHanging" + end, [(0, 0, 0.3 * k), (0, -0.03, 0.33 * k), (0.04, -0.3, 0.35 * k),
                                                        (0.08, -0.6, 0.32 * k), (0.1, -0.635, 0.3 * k)], 0.005, BLACK)
               for end, k in (("A", -1), ("B", 1))]
    rod = apparatus.group("Rod", (0, 0.68, 0.015), [
        apparatus.prop("RodBar", "cylinder", (0, 0, 0), (0.03, 0.3, 0.03), COPPER, rot=(90, 0, 0)),
        tag3d("RodA", "A", (0, 0.05, -0.29)), tag3d("RodB", "B", (0, 0.05, 0.29)),
        rod_arrows] + hanging, comps=[apparatus.box_collider((0.03, 0.03, 0.6)), apparatus.kinematic(), {"type": cls("RodCollisionCheck")}])
    rod_frame = O("RodFrame", [], [O("RodMovePos", pos=(0, -0.55, 0.015))], pos=(0, 1.23, 0))
    rod_start = O("RodStart", pos=(0, 0.68, 0.015))
    field_region = O("ColliderRodMagnet", [apparatus.box_collider((0.3, 0.12, 0.3), (0, 0, 0), trigger=True)], pos=(0, 0.58, 0))
    galv_rod = galvanometer("RodGalvanometer", (0.5, 0.14, 0.3), "RodNeedle")
    gal_arrows = arrow_pair("RodGalvanometerArrows", (0.5, 0.32, 0.25), 0.12, YELLOW, (0, 0, 0), (0, 180, 0))
    rod_leads = apparatus.group("RodLeads", (0, 0, 0), [
        apparatus.tube("RodLeadA", [(0.1, 0.045, -0.3), (0.1, 0.045, -0.04), (0.3, 0.045, -0.04), (0.3, 0.045, 0.22),
                                    (0.36, 0.07, 0.285)], 0.005, BLACK),
        apparatus.tube("RodLeadB", [(0.1, 0.045, 0.55), (0.1, 0.045, 0.33), (0.2, 0.045, 0.3), (0.36, 0.07, 0.31)],
                       0.005, BLACK)])
    # The hand stands right of the magnet, above the galvanometer: on the left it lay under the screen's
    # panels and the larger magnet.
    hand_wire = hand("RodHand", (0.45, 0.62, -0.2), ["IsFieldChange", "IsFNChangeDown", "IsFDown"], "IsFieldChange")
    rod_labels = labels("RodLabels", [("Rod AB", (-0.25, 0.85, -0.1), rod), ("Magnet", (-0.35, 0.35, -0.2), rod_magnet),
                                      ("Galvanometer", (0.5, 0.45, 0.2), galv_rod)])
    hand_label = label3d("RodHandLabel", "Thumb: motion, first finger: field, second finger: current",
                         (0.3, 0.8, -0.2), size=0.007, active=False)

    rod_speed = [ui.control("RodSpeed" + n, n, [w(m)]) for n, m in zip(speeds, ("LowRodSpeed", "MediumRodSpeed",
                                                                              "HighRodSpeed"))]
    down_b, up_b = ui.control("RodDownButton", "Down", [w("UpDownRod")]), ui.control("RodUpButton", "Up", [w("UpDownRod")],
                                                                              active=False)
    back_b, front_b = ui.control("RodBackButton", "Back", [w("FrontBackRod")]), ui.control("RodFrontButton", "Front",
                                                                                    [w("FrontBackRod")], active=False)
    rod_size_b = ui.control("RodMagnetSizeButton", "Increase Magnet Size",
                         [call(rod_magnet, cls("BarMagnetController"), "IncreaseBarMagnet")], size=20)
    rod_rot_b = ui.control("RodReverseButton", "Reverse Magnet",
                        [call(rod_magnet, cls("BarMagnetController"), "RoatateBarMagnet")], size=20)
    rod_current = ui.text("RodCurrentValue", "AB", 28, color=ui.INK)
    rod_motion = ui.text("RodMotionValue", "Down", 28, color=ui.INK)
    rod_canvas = ui.canvas("RodScreen", [
        panel("RodSpeedPanel", "Speed of the rod", rod_speed),
        panel("RodMovePanel", "Move the rod", [down_b, up_b, back_b, front_b]),
        panel("RodMagnetPanel", "Magnet", [rod_size_b, rod_rot_b]),
        panel("RodReadout", "Induced current", [ui.text("RodCurrentCaption", "Through the rod", 20), rod_current,
                                                ui.text("RodMotionCaption", "Motion", 20), rod_motion])], sorting=1)
    rod_bench = O("WireMagnetBench", [], [rod_magnet, rod_flux_small, rod_flux_large, field_normal, field_reversed, rod,
                                         rod_frame, rod_start, field_region, galv_rod, gal_arrows, rod_leads, hand_wire,
                                         hand_label, rod_labels, rod_canvas, rod_mgr, rod_needle], active=True)

    # ---------------- the generators ----------------
    def generator(kind):
        dc = kind == "DC"
        sfx = "DC" if dc else ""
        gen_obj, needle_obj = O(kind + "Generator"), O(kind + "NeedleData")
        gen_cls, needle_cls = (cls("DCGenerator"), cls("DCNeedleRotationData")) if dc else (
            cls("ACGenerator"), cls("ACNeedleRoationData"))
        ab = O("SideAB", [apparatus.box_collider((0.02, 0.02, 0.4)), {"type": cls("CoilABCollisionCheck")}])
        apparatus.look(ab, "cube", (-0.15, 0, 0), (0.02, 0.02, 0.4), COPPER)
        dcside = O("SideDC", [apparatus.box_collider((0.02, 0.02, 0.4)), {"type": cls("CoilDCCollisionCheck")}])
        apparatus.look(dcside, "cube", (0.15, 0, 0), (0.02, 0.02, 0.4), COPPER)
        ends = apparatus.prop("EndFront", "cube", (0, 0, -0.2), (0.3, 0.02, 0.02), SILVER)
        ends["children"].append(apparatus.prop("EndBack", "cube", (0, 0, 20), (1, 1, 1), SILVER))
        # The letters of the coil's corners: side AB runs back from A to B, side DC from D to C (B a little
        # further out, below the field lines the student looks through).
        letters = [tag3d(kind + "Letter" + n, n, p, card=0.05) for n, p in (
            ("A", (-0.19, 0, -0.23)), ("D", (0.19, 0, -0.23)), ("B", (-0.27, 0, 0.2)), ("C", (0.23, 0, 0.25)))]
        if dc:
            rings = [apparatus.prop("SplitRingLeft", "cube", (-0.03, 0, -0.34), (0.04, 0.07, 0.05), COPPER),
                     apparatus.prop("SplitRingRight", "cube", (0.03, 0, -0.34), (0.04, 0.07, 0.05), COPPER)]
        else:
            rings = [apparatus.prop("SlipRing1", "cylinder", (0, 0, -0.31), (0.08, 0.012, 0.08), COPPER, rot=(90, 0, 0)),
                     apparatus.prop("SlipRing2", "cylinder", (0, 0, -0.36), (0.08, 0.012, 0.08), COPPER, rot=(90, 0, 0))]
        axle = apparatus.group(kind + "Axle", (0, 0, 0), [
            apparatus.prop(kind + "AxleRod", "cylinder", (0, 0, -0.1), (0.02, 0.32, 0.02), SILVER, rot=(90, 0, 0))] + rings)
        coil_arrows = arrow_pair(kind + "CoilArrows", (-0.15, 0.04, 0), 0.2, YELLOW, (0, 90, 0), (0, -90, 0))
        coil_g = apparatus.group(kind + "Coil", (0, 0.45, 0), [ends, ab, dcside, axle, coil_arrows] + letters,
                                 comps=[apparatus.kinematic()], rot=(0, 0, 90))
        coil_start = O(kind + "CoilStart", pos=(0, 0.45, 0), rot=(0, 0, 90))
        axle_set = O(kind + "AxleSetPos", pos=(0, 0.45, 0), rot=(0, 0, 90))
        axle_reset = O(kind + "AxleResetPos", pos=(0, 0.45, 0), rot=(0, 0, 90))
        axle_parent = O(kind + "AxleHolder")
        # Each pole stands on a wooden block down to the base (the pivot is 0.45 up, the base's top 0.04).
        def block(name, pole_z, pole_h):
            h = 0.45 - pole_h / 2 - 0.04
            return apparatus.prop(name, "cube", (0, -pole_h / 2 - h / 2, pole_z), (0.2, h, 0.08), STAND)

        small = apparatus.group(kind + "MagnetSmall", (0, 0, 0), [
            apparatus.prop(kind + "PoleN", "cube", (0, 0, -0.3), (0.28, 0.28, 0.1), RED),
            apparatus.prop(kind + "PoleS", "cube", (0, 0, 0.3), (0.28, 0.28, 0.1), BLUE),
            block(kind + "PoleNBlock", -0.3, 0.28), block(kind + "PoleSBlock", 0.3, 0.28),
            *pole_letter(kind + "PoleNLetter", "N", (-0.142, 0, -0.3), 0.018, (0, 90, 0), (0, 270, 0)),
            *pole_letter(kind + "PoleSLetter", "S", (-0.142, 0, 0.3), 0.018, (0, 90, 0), (0, 270, 0))])
        large = apparatus.group(kind + "MagnetLarge", (0, 0, 0), [
            apparatus.prop(kind + "PoleNLarge", "cube", (0, 0, -0.31), (0.34, 0.34, 0.12), RED),
            apparatus.prop(kind + "PoleSLarge", "cube", (0, 0, 0.31), (0.34, 0.34, 0.12), BLUE),
            block(kind + "PoleNLargeBlock", -0.31, 0.34), block(kind + "PoleSLargeBlock", 0.31, 0.34),
            *pole_letter(kind + "PoleNLargeLetter", "N", (-0.172, 0, -0.31), 0.02, (0, 90, 0), (0, 270, 0)),
            *pole_letter(kind + "PoleSLargeLetter", "S", (-0.172, 0, 0.31), 0.02, (0, 90, 0), (0, 270, 0))],
            active=False)
        bar = O(kind + "Magnet", [{"type": cls("BarMagnetController")}],
                [apparatus.group(kind + "MagnetPivot", (0, 0.45, 0), [small, large], rot=(0, 90, 0))])
        flux_s = apparatus.field_lines(kind + "FieldLinesSmall", -0.25, 0.25, (0.36, 0.54), (-0.12, 0.12), FIELD)
        flux_l = apparatus.field_lines(kind + "FieldLinesLarge", -0.25, 0.25, (0.33, 0.41, 0.49, 0.57),
                                       (-0.12, 0.12), FIELD, active=False)
        marks = []
        if dc:
            marks.append(O("CollisionCheck_DCHorizontal", [apparatus.box_collider((0.06, 0.06, 0.3), trigger=True)], pos=(0.15, 0.45, 0)))
            marks.append(O("CollisionCheck_DCVertical", [apparatus.box_collider((0.06, 0.06, 0.3), trigger=True)], pos=(0, 0.6, 0)))
        else:
            marks.append(O("CollisionCheck_ACHorizontal", [apparatus.box_collider((0.06, 0.06, 0.3), trigger=True, active=False)],
                           pos=(0.15, 0.45, 0)))
        brushes = apparatus.group(kind + "Brushes", (0, 0.45, 0), [
            apparatus.prop(kind + "Brush1", "cube", (0, -0.055, -0.31 if not dc else -0.33), (0.02, 0.04, 0.02), BLACK),
            apparatus.prop(kind + "Brush2", "cube", (0, -0.055, -0.36 if not dc else -0.35), (0.02, 0.04, 0.02), BLACK)])
        galv = galvanometer(kind + "Galvanometer", (0.52, 0.14, 0.3), kind + "Needle")
        gal_arrows = arrow_pair(kind + "GalvanometerArrows", (0.52, 0.32, 0.25), 0.12, YELLOW, (0, 0, 0), (0, 180, 0))
        motion = apparatus.group(kind + "MotionArrows", (0, 0.78, -0.1), [
            apparatus.bar_arrow(kind + "MotionArrow", (0, 0, 0), 0.16, GREEN), label3d(kind + "MotionCaption", "turning",
                                                                         (0, 0.04, 0), size=0.008)], active=False)
        # Each lead runs from its brush's foot (where the turned rig puts it) down to the base and round
        # the S pole's block to the galvanometer's face: the circuit is closed in sight.
        turn = apparatus.euler_matrix((0, -35, 0))

        def foot(z):
            return tuple(sum(turn[i][k] * (0, 0.375, z)[k] for k in range(3)) for i in range(3))

        def lead(name, z, x_run, color):
            fx, fy, fz = foot(z)
            return apparatus.tube(name, [(fx, fy, fz), (fx, 0.06, fz), (fx + 0.01, 0.045, fz + 0.02),
                                         (x_run - 0.01, 0.045, fz + 0.08), (x_run, 0.045, 0.2), (x_run, 0.06, 0.268)],
                                  0.005, color)
        leads = apparatus.group(kind + "Leads", (0, 0, 0), [
            lead(kind + "Lead1", -0.33 if dc else -0.31, 0.45, RED),
            lead(kind + "Lead2", -0.35 if dc else -0.36, 0.5, BLACK)])
        hand_g = hand(kind + "Hand", (-0.55, 0.55, -0.2), ["IsFieldChangeDc" if dc else "IsFieldChange"],
                      "IsFieldChangeDc" if dc else "IsFieldChange")
        lab = labels(kind + "Labels", [("Coil ABCD", (-0.3, 0.8, -0.1), coil_g),
                                       ("Split ring" if dc else "Slip rings", (-0.25, 0.2, -0.5), axle),
                                       ("Galvanometer", (0.62, 0.45, 0.1), galv)])
        # Screen.
        axle_b = ui.control(kind + "AxleButton", "Turn the coil", [call(gen_obj, gen_cls, "RotateAxel" + sfx)])
        # The button hides while the coil turns; the words keep its row from standing empty.
        turning = [ui.text(kind + "TurningCaption", d["turning"], 22, active=False)] if d.get("turning") else []
        colour_b = ui.control(kind + "ColourButton", "Colour", [call(gen_obj, gen_cls, "ColorMode")])
        size_gb = ui.control(kind + "MagnetSizeButton", "Increase Magnet Size",
                          [call(bar, cls("BarMagnetController"), "IncreaseBarMagnet")], size=20)
        rot_gb = ui.control(kind + "ReverseButton", "Reverse Magnet", [call(bar, cls("BarMagnetController"), "RoatateBarMagnet")],
                         size=20)
        cur_t = ui.text(kind + "CurrentValue", "ABCD", 28, color=ui.INK)
        side_t = ui.text(kind + "SideValue", "AB", 28, color=ui.INK)
        canvas = ui.canvas(kind + "Screen", [
            panel(kind + "CoilPanel", kind + " generator", [axle_b, *turning, colour_b]),
            panel(kind + "MagnetPanel", "Magnet", [size_gb, rot_gb]),
            panel(kind + "Readout", "Induced current", [ui.text(kind + "CurrentCaption", "Through the coil", 20), cur_t,
                                                        ui.text(kind + "SideCaption", "Side passing the mark", 20), side_t])],
            sorting=1)
        # The machine stands turned, so that the student sees the coil's face and not only its end.
        rig = apparatus.group(kind + "Rig", (0, 0, 0), [coil_g, coil_start, axle_set, axle_reset, axle_parent, bar, flux_s,
                                                        flux_l] + marks + [brushes], rot=(0, -35, 0))
        bench = O(kind + "GeneratorBench", [], [rig, galv, gal_arrows, motion, leads, hand_g, lab, canvas, gen_obj,
                                                needle_obj])
        mats = {"silverMat": SILVER, "copperMat": COPPER, "acPurpleMat": PURPLE, "acLightPurpleMat": LIGHT_PURPLE}
        g = {"type": gen_cls, "roateAxel" + sfx: R(axle_b), "colorModeText" + sfx: R(colour_b["children"][0], "Text"),
             ("dcCoilObject" if dc else "acCoilObject"): R(coil_g),
             ("dcCoilObjectStart" if dc else "acCoilStartRot"): R(coil_start),
             "coilAxelObject" + sfx: R(axle), "coilAxelParent" + sfx: R(axle_parent),
             "coilAxelObjectSetPos" + sfx: R(axle_set), "coilAxelObjectResetPos" + sfx: R(axle_reset),
             ("fluxLinesSmallDC" if dc else "fluxLinesSmallAC"): R(flux_s),
             ("fluxLinesLrgeDC" if dc else "fluxLinesLargeAC"): R(flux_l),
             ("coilRotSpeedDC" if dc else "coilRotSpeedAC"): 45,
             ("rightHandAnimDC" if dc else "rightHandAnim"): R(hand_g, "Animator")}
        if turning:
            g["turningCaption" + sfx] = R(turning[0])
        for k, c in mats.items():
            g[k + sfx] = {"colors": {"_Color": c}}
        if not dc:
            g.update({"increaseMagnetB": R(size_gb, "Button"), "rotMagnetB": R(rot_gb, "Button"),
                      "acHorizontalCol": R(marks[0], "BoxCollider")})
        gen_obj["components"] = [g]
        p = "dc" if dc else "ac"
        P = "DC" if dc else "AC"
        needle_obj["components"] = [{
            "type": needle_cls, p + "NeedleClockValue": GEN_CLOCK, p + "NeedleAntiClockValue": GEN_ANTI,
            "needleRot" + P: [0, 0, 90], p + "NeedleObject": R(galv["children"][3]),
            "arrow%sParent" % P: R(coil_arrows), "arrow%sClockWise" % P: R(coil_arrows["children"][0]),
            "arrow%sAntiClockWise" % P: R(coil_arrows["children"][1]), "arrow%sParentGal" % P: R(gal_arrows),
            "arrow%sClockWiseGal" % P: R(gal_arrows["children"][0]),
            "arrow%sAntiClockWiseGal" % P: R(gal_arrows["children"][1]),
            ("motionArrowPDC" if dc else "motionArrowP"): R(motion),
            ("currentTextDC" if dc else "currentText"): R(cur_t, "Text"),
            ("fieldTextDC" if dc else "fieldText"): R(side_t, "Text"),
            ("needleRotSpeedDC" if dc else "needleRotSpeed"): 3 if dc else 4.5}]
        bar["components"][0].update({"magnetSizeBText": R(size_gb["children"][0], "Text"), "magnetSizeB": R(size_gb, "Button"),
                                     "magnetRotB": R(rot_gb, "Button"), "magnetP": R(bar["children"][0]),
                                     "smallMagnet": R(small), "largeMagnet": R(large)})
        for tx in (cur_t, side_t):
            tx["components"][0]["enabled"] = False
        return {"bench": bench, "bar": bar, "hand": hand_g, "labels": lab, "canvas": canvas, "axle_b": axle_b,
                "size_b": size_gb, "rot_b": rot_gb, "colour_b": colour_b}

    ac, dcg = generator("AC"), generator("DC")
    ac["bench"]["active"] = True
    dcg["bench"]["active"] = True

    # ---------------- the shared screen ----------------
    ind_b = ui.control("InductionButton", "Induction", [s("InductionSelection")])
    gen_b = ui.control("GeneratorButton", "Generators", [s("GeneratorSelection")])
    coil_b = ui.control("CoilBenchButton", "Coil and magnet", [s("CoilMagnet")], size=20)
    wire_b = ui.control("RodBenchButton", "Moving rod", [s("WireMagnet")], size=20)
    ac_b = ui.control("ACBenchButton", "AC generator", [s("ACGeneratorSelect")], size=20)
    dc_b = ui.control("DCBenchButton", "DC generator", [s("DCGeneratorSelect")], size=20)
    ind_panel = O("InductionChoices", [], [coil_b, wire_b], ui=True)
    gen_panel = O("GeneratorChoices", [], [ac_b, dc_b], ui=True, active=False)
    choose = ui.paint(O("Choose", [], [ui.text("ChooseTitle", "Choose", 22), ind_b, gen_b, ind_panel, gen_panel], ui=True),
                      ui.PANEL)

    play_pause = ui.paint(O("PlayPauseButton", [{"type": "Button"}], [
        ui.fill(ui.text("PauseFace", "Pause", 22, color=ui.WHITE)),
        ui.fill(ui.text("PlayFace", "Resume", 22, color=ui.WHITE, active=False))], ui=True), ui.BLUE)
    play_pause["components"][1]["onClick"] = [u("PlayPause")]
    play_pause["components"][1]["colors"] = {"disabledColor": DISABLED}
    slow_b = ui.control("SlowButton", "Slow motion", [u("SlowSpeed")])
    reset_b = ui.control("ResetButton", "Reset", [u("ResetBench")], color=ui.RESET_RED)
    label_b = ui.control("LabelsButton", "Show Labels", [u("ShowHideLabeles")])
    flux_caption = ui.text("FieldLinesCaption", "Field lines", 22, color=ui.INK)
    flux_b = ui.control("FieldLinesButton", "Hide", [u("FluxHideShow")])
    time_bar = ui.paint(O("TimeBar", [], [play_pause, slow_b, reset_b, label_b, flux_caption, flux_b], ui=True), ui.PANEL)
    pause_panel = ui.paint(O("PausePanel", [], [ui.fill(ui.text("PausedText", "Paused", 26, color=ui.WHITE))], ui=True,
                             active=False), ui.NAVY)

    front = ((0.1, 0.62, -1.15), (14, 0, 0))
    cam = O("Main Camera", [{"type": "Camera", "fieldOfView": 60, "clearFlags": "SolidColor",
                             "backgroundColor": [0.86, 0.89, 0.93, 1]},
                            {"type": "SphereCollider", "radius": 0.05}, apparatus.kinematic()],
            pos=front[0], rot=front[1], tag="MainCamera")
    views = {"Front": front, "Left": ((-0.95, 0.62, -0.7), (16, 50, 0)),
             "Right": ((1.15, 0.62, -0.7), (16, -50, 0)), "Top": ((0.1, 1.6, -0.25), (80, 0, 0))}
    poses = {n: O("Cam%sPos" % n, pos=p, rot=r) for n, (p, r) in views.items()}
    right_g = O("CamRightPosG", pos=(1.05, 0.75, -0.8), rot=(20, -48, 0))
    target = O("CameraTarget", pos=(0.1, 0.3, 0))
    view_caption = ui.text("ViewCaption", "Front View", 22, color=ui.INK)
    view_buttons = {n: ui.control(n + "ViewButton", n, [call(cam, cls("CameraSwitchGenerator"), n + "View")]) for n in views}
    views_bar = O("Views", [], list(view_buttons.values()), ui=True)
    zoom = ui.slider("ZoomSlider", 20, 120, 60, whole=True,
                     calls=[call(cam, cls("MouseMovement"), "SliderValueCameraChanged", 0)])
    zoom_in = ui.control("ZoomInButton", "+", [call(cam, cls("MouseMovement"), "CameraZoomIn")])
    zoom_out = ui.control("ZoomOutButton", "-", [call(cam, cls("MouseMovement"), "CameraZoomOut")])
    zoom_bar = ui.paint(O("ZoomBar", [], [ui.text("ZoomCaption", "Zoom", 20), zoom_out, zoom, zoom_in], ui=True), ui.PANEL)
    light = O("Directional Light", [{"type": "Light", "lightType": "Directional", "intensity": 1.0,
                                      "color": [1, 0.98, 0.94, 1]}], pos=(0, 3, 0), rot=(40, 15, 0))
    table = apparatus.table("Table", top=0, size=(2.2, 0.06, 1.3))
    base = apparatus.prop("Base", "cube", (0.1, 0.02, 0.05), (1.7, 0.04, 1.0), WOOD)
    hands_zone = O("HandsZone", [apparatus.box_collider((1.2, 1.2, 1.2), (0, 0.4, 0), trigger=True), {"type": cls("CamRotTriggCheck")}])

    # ---------------- the tour ----------------
    # The cards whose button takes their step for the student: (its caption, the script's method).
    steps = {"camZoomClickI": ("Zoom in for me", "CameraZoomInOut"),
             "camOrbitClickI": ("Done looking", "CameraOrbitClick"),
             "deflectionCoilI": ("Skip the wait", "ObserveDefelctionCoil"), "acdcSameInstI": ("Next", "SameInstruction"),
             "deflectionACI": ("Next", "ACDeflectionObserve"), "instructionDoneI": ("Exit tour", "ExitInstructionMode")}
    # The choice of bench's two hints stand beside it, while another card may be up.
    tour = tour_ui.Cards(ui.control, t, d["objective"], [(f, text, steps[f][1] if f in steps else None) for f, text in H],
                         start="ObejctiveNextClick", captions={f: c for f, (c, _) in steps.items()}, button="Button",
                         side=("clickWireI", "clickGeneratorI"))

    main = ui.canvas("Canvas", [ui.paint(O("Title", [], [ui.fill(ui.text("TitleText", d["title"], 28))], ui=True), ui.PANEL),
                                choose, time_bar, views_bar, view_caption, zoom_bar, tour.button, tour.leave,
                                tour.banner, pause_panel, tour.holder, tour.panel, tour.side_panel], sorting=3)
    TL, TR, BL, B, T, C, L = ui.TL, ui.TR, ui.BL, ui.B, ui.T, ui.C, ui.L
    lay = {
        "Title": ((310, -20), (440, 64), TL, TL),
        "Choose": ((30, -130), (300, 285), TL, TL),  # below the app's Back (layout.BACK_CORNER)
        "Choose/ChooseTitle": ((0, -6), (280, 36), T, T),
        "Choose/InductionButton": ((0, -46), (270, 52), T, T),
        "Choose/GeneratorButton": ((0, -106), (270, 52), T, T),
        "Choose/InductionChoices": ((0, -170), (270, 120), T, T),
        "Choose/InductionChoices/CoilBenchButton": ((0, 0), (270, 52), T, T),
        "Choose/InductionChoices/RodBenchButton": ((0, -60), (270, 52), T, T),
        "Choose/GeneratorChoices": ((0, -170), (270, 120), T, T),
        "Choose/GeneratorChoices/ACBenchButton": ((0, 0), (270, 52), T, T),
        "Choose/GeneratorChoices/DCBenchButton": ((0, -60), (270, 52), T, T),
        "TimeBar": ((30, 20), (1040, 72), BL, BL),
        "TimeBar/PlayPauseButton": ((10, 0), (150, 52), L, L),
        "TimeBar/SlowButton": ((170, 0), (170, 52), L, L),
        "TimeBar/ResetButton": ((350, 0), (130, 52), L, L),
        "TimeBar/LabelsButton": ((490, 0), (190, 52), L, L),
        "TimeBar/FieldLinesCaption": ((690, 0), (160, 52), L, L),
        "TimeBar/FieldLinesButton": ((860, 0), (160, 52), L, L),
        "Views": ((-30, -20), (560, 56), TR, TR),
        "ViewCaption": ((-600, -20), (180, 56), TR, TR),
        "ZoomBar": ((30, -420), (300, 110), TL, TL),
        "ZoomBar/ZoomCaption": ((0, -6), (280, 30), T, T),
        "ZoomBar/ZoomOutButton": ((10, 14), (50, 44), BL, BL),
        "ZoomBar/ZoomSlider": ((0, 30), (150, 16), B, B),
        "ZoomBar/ZoomInButton": ((-10, 14), (50, 44), (1, 0), (1, 0)),
        "PausePanel": ((0, -90), (260, 56), T, T),
        **tour.rects(-550, ((0, 0), (10, 10), (0.5, 2.0), C), side_at=((350, -240), (420, 160), TL, TL)),
    }
    for i, n in enumerate(views):
        lay["Views/%sViewButton" % n] = ((140 * i, 0), (130, 56), L, L)
    ui.lay(main, lay)

    # The benches' screens: one column at the right.
    def column(canvas, rows):
        """rows: (panel path, height, [(child path, rect)...]) stacked from the top of the right column."""
        y, out = -210, {}
        for path, height, kids in rows:
            out[path] = ((-30, y), (360, height), TR, TR)
            out[path + "/" + path.split("/")[-1] + "Title"] = ((0, -4), (340, 34), T, T)
            for kid, r in kids:
                out[path + "/" + kid] = r
            y -= height + 14
        ui.lay(canvas, out)

    def rowbtn(i, h=48, w=320, top=44):
        return ((0, -top - i * (h + 8)), (w, h), T, T)

    three = [((-110 + 110 * i, 0), (100, 48), T, T) for i in range(3)]
    column(coil_canvas, [
        ("MagnetPanel", 200, [("MagnetLockIcon", ((0, -44), (320, 30), T, T)),
                              ("MagnetLockIcon/Locked", ((0, 0), (320, 30), C, C)),
                              ("MagnetLockIcon/Unlocked", ((0, 0), (320, 30), C, C)),
                              ("MagnetLockButton", rowbtn(0, top=80)), ("MagnetMoves", ((0, -140), (340, 48), T, T))] +
         [("MagnetMoves/" + b["name"], r) for b, r in zip(mag_speed, three)]),
        ("CoilPanel", 200, [("CoilLockIcon", ((0, -44), (320, 30), T, T)),
                            ("CoilLockIcon/Locked", ((0, 0), (320, 30), C, C)),
                            ("CoilLockIcon/Unlocked", ((0, 0), (320, 30), C, C)),
                            ("CoilLockButton", rowbtn(0, top=80)), ("CoilMoves", ((0, -140), (340, 48), T, T))] +
         [("CoilMoves/" + b["name"], r) for b, r in zip(ckt_speed, three)]),
        ("CoilOptionsPanel", 270, [(b["name"], rowbtn(i)) for i, b in enumerate((turns_b, size_b, rot_b, cyl_b))]),
    ])
    half = [((-82, -44), (155, 48), T, T), ((82, -44), (155, 48), T, T)]
    column(rod_canvas, [
        ("RodSpeedPanel", 104, [(b["name"], ((x, -44), sz, a, p_)) for b, ((x, _), sz, a, p_) in zip(rod_speed, three)]),
        ("RodMovePanel", 104, [("RodDownButton", half[0]), ("RodUpButton", half[0]), ("RodBackButton", half[1]),
                               ("RodFrontButton", half[1])]),
        ("RodMagnetPanel", 160, [("RodMagnetSizeButton", rowbtn(0)), ("RodReverseButton", rowbtn(1))]),
        ("RodReadout", 200, [("RodCurrentCaption", ((0, -40), (320, 28), T, T)), ("RodCurrentValue", ((0, -70), (320, 40), T, T)),
                             ("RodMotionCaption", ((0, -114), (320, 28), T, T)), ("RodMotionValue", ((0, -144), (320, 40), T, T))]),
    ])
    for g in (ac, dcg):
        k = g["bench"]["name"][:2]
        column(g["canvas"], [
            (k + "CoilPanel", 160, [(k + "AxleButton", rowbtn(0)), (k + "ColourButton", rowbtn(1))] +
             ([(k + "TurningCaption", rowbtn(0))] if d.get("turning") else [])),
            (k + "MagnetPanel", 160, [(k + "MagnetSizeButton", rowbtn(0)), (k + "ReverseButton", rowbtn(1))]),
            (k + "Readout", 200, [(k + "CurrentCaption", ((0, -40), (320, 28), T, T)),
                                  (k + "CurrentValue", ((0, -70), (320, 40), T, T)),
                                  (k + "SideCaption", ((0, -114), (320, 28), T, T)),
                                  (k + "SideValue", ((0, -144), (320, 40), T, T))]),
        ])

    # ---------------- the components ----------------
    for tx in (rod_current, rod_motion):
        tx["components"][0]["enabled"] = False
    selection["components"] = [{
        "type": cls("InductionAndGeneratorSelection"), "inductionB": R(ind_b), "generatorB": R(gen_b),
        "inductionBPanel": R(ind_panel), "generatorBPanel": R(gen_panel), "coilB": R(coil_b), "wireB": R(wire_b),
        "acB": R(ac_b), "dcB": R(dc_b), "inductionObject": R(induction := O("Induction", [], [coil_bench, rod_bench])),
        "generatorObject": R(generators := O("Generators", [], [ac["bench"], dcg["bench"]])),
        "coilMagnetObject": R(coil_bench), "wireMagnetObject": R(rod_bench), "acGeneratorObject": R(ac["bench"]),
        "dcGeneratorObject": R(dcg["bench"]),
        "labelsObjects": [R(coil_labels), R(rod_labels), R(ac["labels"]), R(dcg["labels"])], "isAC": True}]
    screen["components"] = [{
        "type": cls("UIManagerGenerator"), "playPauseB": R(play_pause), "playImg": R(play_pause["children"][1]),
        "pauseImg": R(play_pause["children"][0]), "resetB": R(reset_b, "Button"), "slowB": R(slow_b, "Button"), "fluxShowHideB": R(flux_b, "Button"),
        "fluxBText": R(flux_b["children"][0], "Text"), "pausePanel": R(pause_panel), "labelB": R(label_b, "Button"),
        "labelText": R(label_b["children"][0], "Text"), "clickColor": SELECTED, "unClickColor": UNSELECTED,
        "barMagnetWire": R(rod_magnet), "barMagnetAC": R(ac["bar"]), "barMagnetDC": R(dcg["bar"])}]
    coil_mgr["components"] = [{
        "type": cls("MovementControllerMCkt"), "cktText": R(ckt_lock_b["children"][0], "Text"),
        "magnetText": R(magnet_lock_b["children"][0], "Text"), "sliderCkt": R(slider_ckt), "sliderMagnet": R(slider_magnet),
        "cktLock": R(ckt_lock), "magnetLock": R(magnet_lock), "cktLockButton": R(ckt_lock_b, "Button"),
        "magnetLockButton": R(magnet_lock_b, "Button"), "magnetSpeedB": [R(b) for b in mag_speed],
        "cktSpeedB": [R(b) for b in ckt_speed], "cktObject": R(coil), "magnetObject": R(magnet),
        "startPosCkt": R(coil_marks["CoilStart"]), "startPosMagnet": R(coil_marks["MagnetStart"]),
        "changePosCkt": R(coil_marks["CoilNear"]), "changePosMagnet": R(coil_marks["MagnetNear"]),
        "lowSpeed": 6, "mediumSpeed": 3, "highSpeed": 1.5}]
    coil_trigger["components"][1].update({"galvenometerNeedle": R(galv_coil["children"][3]), "needleRotVector": [0, 0, 90]})
    needle_data["components"] = [dict({
        "type": cls("NeedleRotationData"), "arrowSmallP": R(arrows_small), "arrowSmallClockWise": R(arrows_small["children"][0]),
        "arrowSmallAntiClockWise": R(arrows_small["children"][1]), "arrowLargeP": R(arrows_large),
        "arrowLargeClockWise": R(arrows_large["children"][0]), "arrowLargeAntiClockWise": R(arrows_large["children"][1]),
        "southNorthP": R(pole), "southNorthClockwise": R(pole["children"][0]),
        "southNorthAntiClocwise": R(pole["children"][1])}, **COIL_TABLES)]
    coil_opts["components"] = [{
        "type": cls("CoilInduction"), "increaseTurnB": R(turns_b, "Button"), "increaseMSizeB": R(size_b, "Button"),
        "magnetRotB": R(rot_b, "Button"), "turnsBText": R(turns_b["children"][0], "Text"),
        "barSizeBText": R(size_b["children"][0], "Text"), "lessTurns": R(fewer), "moreTurns": R(more),
        "magnetsParent": R(magnets_parent), "smallBarM": R(small_bar), "largeBarM": R(large_bar),
        "smallFluxLines": R(small_lines), "largeFluxLines": R(large_lines)}]
    cyl_obj["components"] = [{"type": cls("SolenoidCoil"), "insertCylM": R(cyl_b), "cylinderS": R(core)}]
    rod_mgr["components"] = [{
        "type": cls("WireAndMagnet"), "lowSpeedB": R(rod_speed[0]), "mediumSpeedB": R(rod_speed[1]),
        "highSpeedB": R(rod_speed[2]), "upB": R(up_b), "downB": R(down_b), "frontB": R(front_b), "backB": R(back_b),
        "fieldNoFiledC": R(field_normal), "fieldFiledC": R(field_reversed), "magnetSizeWireB": R(rod_size_b),
        "magnetRotWireB": R(rod_rot_b), "rodObject": R(rod), "rodStartPos": R(rod_start), "fluxLargeWire": R(rod_flux_large),
        "fluxSmallWire": R(rod_flux_small), "handLabel": R(hand_label), "rodMovePos": R(rod_frame["children"][0]),
        "rightHandWireAnim": R(hand_wire, "Animator")}]
    rod_needle["components"] = [dict({
        "type": cls("RodNeedleRotation"), "rodCurrentText": R(rod_current, "Text"), "rodMotionText": R(rod_motion, "Text"),
        "arrowPRod": R(rod_arrows), "arrowClockRod": R(rod_arrows["children"][0]),
        "arrowAntiClockRod": R(rod_arrows["children"][1]), "arrowRodGalP": R(gal_arrows),
        "arrowClockWiseRodGal": R(gal_arrows["children"][0]), "arrowAntiClockWiseRodGal": R(gal_arrows["children"][1]),
        "rodNeedleObject": R(galv_rod["children"][3]), "needleRotRodVector": [0, 0, 90]}, **ROD_TABLES)]
    rod_magnet["components"][0].update({
        "magnetSizeBText": R(rod_size_b["children"][0], "Text"), "magnetSizeB": R(rod_size_b, "Button"),
        "magnetRotB": R(rod_rot_b, "Button"), "magnetP": R(rod_pivot), "smallMagnet": R(rod_small),
        "largeMagnet": R(rod_large)})
    hands_zone["components"][1].update({"handWire": R(hand_wire), "handAC": R(ac["hand"]), "handDC": R(dcg["hand"])})

    script = {"type": cls("InstructionDataScriptGenerator"), **tour.fields(
        banner="instructionImage", button="instructionButton", objective="objectivePanel",
        holder="objectivePanleTransform", leave="exitInstructionMode")}
    tour_obj["components"] = [script]
    cam["components"].append({"type": cls("CameraSwitchGenerator"), "mainCam": R(cam), "camFrontPos": R(poses["Front"]),
                              "camLeftPos": R(poses["Left"]), "camRightPos": R(poses["Right"]), "camTopPos": R(poses["Top"]),
                              "camRightPosG": R(right_g), "cameraText": R(view_caption, "Text"),
                              "frontButton": R(view_buttons["Front"], "Button"), "leftButton": R(view_buttons["Left"], "Button"),
                              "rightButton": R(view_buttons["Right"], "Button"), "topButton": R(view_buttons["Top"], "Button")})
    cam["components"].append({"type": cls("MouseMovement"), "target": R(target, "Transform"),
                              "cameraZoomInOutSlider": R(zoom, "Slider"), "cameraZoomInButton": R(zoom_in, "Button"),
                              "cameraZoomOutButton": R(zoom_out, "Button"), "minZoomV": 20, "maxZoomV": 120})
    cursor = O("MouseCursor", [{"type": cls("MouseCursor")}])

    help_canvas = guidance.windows(d["plan"], hint_rect=((-30, -90), (560, 104), TR, TR),
                                   tabs=[guidance.tab("Induction", d["steps"])])
    objects = [cam, light, table, base, target, right_g] + list(poses.values()) + [
        induction, generators, hands_zone, selection, screen, tour_obj, cursor, main, help_canvas]
    return {"objects": objects}
