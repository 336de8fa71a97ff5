"""The measuring instruments a student reads through a close view, drawn to scale (U scene units a
millimetre): the vernier caliper on its stand (the beam with its main scale in cm or mm, the slide
with the vernier's ten divisions, its grip and arrows, the jaws, the depth rod, the stand's unit
buttons) and the micrometer screw gauge on its stand (the frame, the anvil, the sleeve with its
half-millimetre lines, the spindle and the thimble's fifty lines). A lab's own components (its
drag, arrows and unit buttons) are named by its namespace `own`."""
import math

from . import apparatus, geometry, labels
from . import meshes as M
from .core import O

U = 0.01  # scene units per millimetre
STEEL = [0.78, 0.8, 0.83, 1]
DARK_STEEL = [0.45, 0.47, 0.5, 1]
INK = [0.05, 0.05, 0.08, 1]
WOOD = [0.55, 0.38, 0.22, 1]


def boxes(parts, label, color=INK):
    """Boxes (x0, x1, y0, y1, z0, z1) as one mesh: the printed lines of a scale."""
    meshes = [geometry.rounded_box((x1 - x0, y1 - y0, z1 - z0),
                                   0).moved(((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2))
              for x0, x1, y0, y1, z0, z1 in parts]
    return M.asset(meshes[0].merged(*meshes[1:]).painted(color), label, "cube")


def solid(name, x0, x1, y0, y1, z0, z1, color, active=True):
    """A block of the apparatus from corner to corner."""
    return apparatus.block(name, ((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2),
                           (x1 - x0, y1 - y0, z1 - z0), color,
                           active=active)


def ink(name, text, pos, height, color=INK, rot=None, anchor="MiddleCenter"):
    """Printed figures `height` high (font 48: a line is size x 4.8 high)."""
    return labels.text3d(name, text, pos, height / 4.8, color, font=48, rot=rot, anchor=anchor)


def arrow_mesh(right):
    """A flat triangular arrow head pointing along the beam, on the grip's side."""
    s = 1 if right else -1
    outline = [(0, -0.022), (s * 0.04, 0), (0, 0.022)]
    return geometry.extruded(outline if right else list(reversed(outline)), 0.012)


def slide_arrow(own, name, comp, right):
    """An arrow on the grip the student presses to slide the slide a step (the lab's `comp`)."""
    x = 0.245 if right else 0.155
    o = apparatus.prop(name, M.asset(arrow_mesh(right),
                                     "slide-arrow-%s" % ("right" if right else "left"), "cube"),
                       (x, -0.035, -0.042), color=[0.95, 0.55, 0.1, 1])
    o["components"] += [{"type": "BoxCollider", "size": [0.05, 0.05, 0.05], "center": [0, 0, 0]},
                        own.comp(comp)]
    return o


def scale_button(own, name, caption, comp, x):
    """A push button on the plate clamped to the stand's post: pressed, the main scale is numbered
    in its unit."""
    b = solid(name, x - 0.08, x + 0.08, BUTTONS_Y[0] + 0.01, BUTTONS_Y[1] - 0.01, -0.045, -0.02,
              [0.85, 0.86, 0.88, 1])
    b["components"] += [{"type": "BoxCollider", "size": [1.2, 1.2, 2]}, own.comp(comp)]
    b["children"].append(ink(name + "Text", caption, (0, 0, -0.51), 0.105))
    b["children"][-1]["transform"]["scale"] = [1 / 0.16, 1 / 0.14, 1 / 0.025]
    return b


# ---- the vernier caliper -------------------------------------------------------------------------
BEAM_END = 1.75
FACE = -0.0155       # the beam's front face
SLIDE_FACE = -0.0315  # the slide plate's front face
LINE = 0.07          # where the main scale's lines meet the vernier's
BUTTONS_Y = (0.82, 0.98)
CALIPER_AT = (-1.0, 1.2, 0.0)


def vernier_caliper(own):
    """The caliper on its stand ("CaliperBench", hidden): gives its parts by name."""
    # A line a millimetre, longer each five and longer again each ten.
    main_lines = boxes([(k * U - 0.0012, k * U + 0.0012, LINE,
                         LINE + (0.05 if k % 10 == 0 else 0.035 if k % 5 == 0 else 0.025),
                         FACE - 0.001, FACE) for k in range(0, 151)], "caliper-main-scale")
    # The figures are printed where the close view reads them; its edges fall between them (a
    # centimetre apart), and the unit stands where a figure would.
    cm_numbers = [ink("Cm%d" % k, str(k), (k * 10 * U, 0.137, FACE - 0.001),
                      0.016) for k in range(0, 16)]
    mm_numbers = [ink("Mm%d" % k, str(10 * k), (k * 10 * U, 0.137, FACE - 0.001),
                      0.014) for k in range(0, 16)]
    cm_scale = O("CmScale", [], cm_numbers + [ink("CmUnit", "cm", (1.60, 0.137, FACE - 0.001),
                                                  0.016)], active=False)
    mm_scale = O("MmScale", [], mm_numbers + [ink("MmUnit", "mm", (1.60, 0.137, FACE - 0.001),
                                                  0.016)])
    caliper_figures = O("CaliperFigures", [], [cm_scale, mm_scale], active=False)

    # The slide: its plate in front of the beam's lower half and its back behind it, the moving
    # jaws, the vernier's ten divisions over nine millimetres (set off by the zero error), the grip
    # and the arrows, and the depth rod inside the beam that comes out of its end.
    vernier_lines = boxes([(k * 0.9 * U - 0.0011, k * 0.9 * U + 0.0011,
                            LINE - (0.03 if k % 5 == 0 else 0.02), LINE,
                            SLIDE_FACE - 0.001, SLIDE_FACE) for k in range(0, 11)],
                          "caliper-vernier-scale")
    vernier_figures = O("VernierFigures", [], [
        ink("V0", "0", (0, 0.027, SLIDE_FACE - 0.001), 0.015),
        ink("V5", "5", (4.5 * U, 0.027, SLIDE_FACE - 0.001), 0.015),
        ink("V10", "10", (9 * U, 0.027, SLIDE_FACE - 0.001), 0.015)], active=False)
    vernier_print = O("VernierPrint", [],
                      [apparatus.prop("VernierLines", vernier_lines, (0, 0, 0), color=INK),
                       vernier_figures])
    grip = solid("ThumbGrip", 0.17, 0.23, -0.06, -0.01, -0.036, 0.036, DARK_STEEL)
    grip["components"] += [{"type": "BoxCollider", "size": [1.6, 1.6, 1.4]}, own.comp("DragObject")]
    ridges = boxes([(0.175 + 0.008 * i, 0.179 + 0.008 * i, -0.058, -0.012, -0.038, -0.036)
                    for i in range(7)], "grip-ridges")
    grip_ridges = apparatus.prop("GripRidges", ridges, (0, 0, 0), color=INK)

    slide = O("Slide", [], [
        solid("SlidePlate", -0.02, 0.26, -0.01, LINE, SLIDE_FACE, FACE, STEEL),
        solid("SlideBack", -0.02, 0.26, -0.01, 0.17, 0.0155, 0.03, STEEL),
        solid("SlideTop", -0.02, 0.26, 0.16, 0.17, -0.0155, 0.0155, STEEL),
        solid("SlideBottom", -0.02, 0.26, -0.01, 0.0, -0.0155, 0.0155, STEEL),
        solid("MovingOutsideJaw", 0.0, 0.07, -0.40, -0.01, -0.012, 0.012, STEEL),
        solid("MovingInsideJaw", -0.006, 0.0, 0.17, 0.32, 0.002, 0.008, STEEL),
        solid("DepthRod", 0.26, BEAM_END, 0.075, 0.085, -0.004, 0.004, DARK_STEEL),
        vernier_print, grip, grip_ridges, slide_arrow(own, "LeftArrow", "LeftArrow", False),
        slide_arrow(own, "RightArrow", "RightArrow", True)])

    beam = O("Beam", [], [
        solid("BeamBar", -0.03, BEAM_END, 0.0, 0.16, -0.015, 0.015, STEEL),
        apparatus.prop("MainScaleLines", main_lines, (0, 0, 0), color=INK),
        solid("FixedOutsideJaw", -0.08, 0.0, -0.40, 0.0, -0.012, 0.012, STEEL),
        solid("FixedInsideJaw", 0.0, 0.006, 0.16, 0.32, -0.008, -0.002, STEEL),
        caliper_figures])

    cm_button = scale_button(own, "CmButton", "cm", "CentimeterScale", 0.675)
    mm_button = scale_button(own, "MmButton", "mm", "MiliMeterSelection", 0.865)
    scale_buttons = O("ScaleButtons", [], [
        solid("ScalePlate", 0.575, 0.965, BUTTONS_Y[0], BUTTONS_Y[1], -0.02, 0.02, DARK_STEEL),
        cm_button, mm_button])
    caliper_stand = O("CaliperStand", [], [
        solid("StandFoot", 0.05, 0.75, 0.0, 0.04, -0.36, 0.2, WOOD),
        apparatus.rod("StandPost", (0.55, 0.04, 0.09), (0.55, 1.25, 0.09), 0.025, DARK_STEEL),
        solid("StandClamp", 0.48, 0.62, 1.19, 1.37, 0.03, 0.12, DARK_STEEL),
        scale_buttons])
    caliper = O("VernierCaliper", [], [beam, slide], pos=CALIPER_AT)
    caliper_group = O("CaliperBench", [], [caliper, caliper_stand], active=False)
    return dict(group=caliper_group, caliper=caliper, slide=slide, vernier_print=vernier_print,
                vernier_figures=vernier_figures, figures=caliper_figures, cm_scale=cm_scale,
                mm_scale=mm_scale, cm_button=cm_button, mm_button=mm_button,
                scale_buttons=scale_buttons)


# ---- the micrometer ----------------------------------------------------------------------------
S0 = 0.32  # the sleeve's zero, where the thimble's edge stands with the spindle closed
SLEEVE_R, THIMBLE_R = 0.05, 0.075


def thimble_marks():
    """The thimble's fifty lines round its bevelled edge, every fifth longer and numbered."""
    parts = []
    for k in range(50):
        phi = math.radians(k * 7.2)
        length = 0.035 if k % 5 == 0 else 0.022
        tick = geometry.rounded_box((length, 0.0012, 0.002), 0)
        tick = tick.moved((length / 2 + 0.002, 0, -THIMBLE_R - 0.001))

        def turn(v, phi=phi):
            x, y, z = v
            return (x, y * math.cos(phi) - z * math.sin(phi), y * math.sin(phi) + z * math.cos(phi))
        parts.append(tick.moved(rot=turn))
    mesh = parts[0].merged(*parts[1:]).painted(INK)
    numbers = []
    for k in range(0, 50, 5):
        phi = k * 7.2
        r = THIMBLE_R + 0.002
        pos = (0.055, r * math.sin(math.radians(phi)), -r * math.cos(math.radians(phi)))
        numbers.append(ink("Thimble%d" % k, str(k), pos, 0.02, rot=(phi, 0, 0)))
    return [apparatus.prop("ThimbleLines", M.asset(mesh, "thimble-lines", "cube"), (0, 0, 0),
                           color=INK),
            O("ThimbleFigures", [], numbers, active=False)]


def along_x(name, x0, x1, radius, color):
    return apparatus.rod(name, (x0, 0, 0), (x1, 0, 0), radius, color)


def micrometer():
    """The micrometer screw gauge on its stand ("MicrometerBench", hidden): gives its parts by
    name."""
    sleeve_lines = boxes([(S0 + k * U - 0.0006, S0 + k * U + 0.0006, 0,
                           0.03 if k % 5 == 0 else 0.02,
                           -SLEEVE_R - 0.002, -SLEEVE_R) for k in range(0, 26)] +
                         [(S0 + (k + 0.5) * U - 0.0006, S0 + (k + 0.5) * U + 0.0006, -0.02, 0,
                           -SLEEVE_R - 0.002, -SLEEVE_R) for k in range(0, 25)] +
                         [(S0 - 0.01, S0 + 0.27, -0.0006, 0.0006, -SLEEVE_R - 0.002, -SLEEVE_R)],
                         "sleeve-lines")
    sleeve_figures = O("SleeveFigures", [],
                       [ink("Sleeve%d" % k, str(k), (S0 + k * U, 0.045, -SLEEVE_R - 0.003), 0.016)
                        for k in range(0, 26, 5)] +
                       [ink("SleeveUnit", "mm", (S0 + 0.22, -0.04, -SLEEVE_R - 0.003), 0.016)],
                       active=False)

    thimble_scale = O("ThimbleScale", [], thimble_marks())
    thimble_figures = thimble_scale["children"][1]
    thimble = O("Thimble", [], [along_x("ThimbleBody", S0, S0 + 0.22, THIMBLE_R,
                                        [0.93, 0.94, 0.96, 1]),
                                along_x("Ratchet", S0 + 0.22, S0 + 0.29, 0.04, DARK_STEEL),
                                O("ThimbleScaleHolder", [], [thimble_scale], pos=(S0, 0, 0))])
    spindle = O("Spindle", [], [along_x("SpindleRod", 0, S0, 0.03, [0.9, 0.9, 0.92, 1])])
    frame_color = [0.25, 0.3, 0.45, 1]
    gauge = O("Micrometer", [{"type": "BoxCollider", "size": [0.34, 0.2, 0.2],
                              "center": [S0 + 0.2, 0, 0]}], [
        along_x("Anvil", -0.12, 0.0, 0.03, [0.9, 0.9, 0.92, 1]),
        solid("FrameLeft", -0.16, -0.08, -0.38, 0.05, -0.03, 0.03, frame_color),
        solid("FrameBottom", -0.16, 0.30, -0.38, -0.30, -0.03, 0.03, frame_color),
        solid("FrameRight", 0.20, 0.30, -0.38, 0.06, -0.03, 0.03, frame_color),
        along_x("Sleeve", 0.28, S0 + 0.27, SLEEVE_R, [0.88, 0.88, 0.9, 1]),
        apparatus.prop("SleeveLines", sleeve_lines, (0, 0, 0), color=INK),
        sleeve_figures, spindle, thimble], pos=(-0.4, 0.75, 0.0))
    gauge_stand = O("MicrometerStand", [], [
        solid("GaugeFoot", -0.7, -0.2, 0.0, 0.04, -0.2, 0.2, WOOD),
        apparatus.rod("GaugePost", (-0.45, 0.04, 0.0), (-0.45, 0.37, 0.0), 0.03, DARK_STEEL)])
    micrometer_group = O("MicrometerBench", [], [gauge, gauge_stand], active=False)
    return dict(group=micrometer_group, gauge=gauge, spindle=spindle, thimble=thimble,
                thimble_scale=thimble_scale, thimble_figures=thimble_figures,
                sleeve_figures=sleeve_figures)


POINTER_RED = [0.85, 0.12, 0.1, 1]


def _hanging_cylinder(name, pos, radius, color):
    """A cylinder hanging 1 unit down from `pos` (a spring scaled from its top)."""
    return apparatus.group(name, pos, [apparatus.prop(name + "Coil", "cylinder", (0, -0.5, 0),
                                                      (2 * radius, 0.5, 2 * radius), color)])


def spring_balance(hook_tip, pointer_up, body, per_gram, at):
    """A spring balance on its hanger rod ("Carrier" at `at`): the glass body from `body` (its foot's
    and top's heights) with its scale in grams (a mark every 4 g, `per_gram` apart, numbered every
    40 g), the spring from the top ("Spring", a unit long, scaled to reach the pointer), and the
    hook ("Hook", its tip at `hook_tip`) with the pointer `pointer_up` above it, which move down as
    the spring stretches. Gives the carrier, the spring and the hook."""
    marks = []
    for g in range(0, 201, 4):
        y = hook_tip + pointer_up - g * per_gram
        kids = []
        if g % 20 == 0:
            kids.append(apparatus.prop("Tick", "cube", (0, 0, 0), (0.014 if g % 40 == 0 else 0.008, 0.0015, 0.002),
                                       apparatus.DARK))
        if g % 40 == 0:
            kids.append(labels.ink("Grams", str(g), (-0.02, 0, 0), 0.0045, anchor="MiddleRight"))
        marks.append(O(str(g), [], kids, pos=(-0.012, y, -0.026)))
    glass = apparatus.prop("BalanceBody", "cylinder", (0, (body[0] + body[1]) / 2, 0),
                           (0.05, (body[1] - body[0]) / 2, 0.05), [0.85, 0.9, 0.95, 0.3])
    cap = apparatus.prop("BalanceCap", "cylinder", (0, body[1] + 0.006, 0), (0.054, 0.006, 0.054), apparatus.METAL)
    foot = apparatus.prop("BalanceFoot", "cylinder", (0, body[0] - 0.004, 0), (0.054, 0.004, 0.054), apparatus.METAL)
    hanger = apparatus.rod("HangerRod", (0, body[1] + 0.01, 0), (0, 1.36, 0), 0.006, apparatus.METAL)
    spring = _hanging_cylinder("Spring", (0, body[1], 0), 0.01, [0.7, 0.7, 0.72, 1])
    spring["transform"]["scale"] = [1, body[1] - (hook_tip + pointer_up), 1]
    hook = apparatus.group("Hook", (0, hook_tip, 0), [
        apparatus.rod("HookRod", (0, 0.012, 0), (0, pointer_up, 0), 0.003, apparatus.METAL),
        apparatus.prop("Pointer", "cube", (0, pointer_up, -0.012), (0.03, 0.004, 0.004), POINTER_RED),
        apparatus.prop("HookEye", "sphere", (0, 0.006, 0), (0.012, 0.012, 0.012), apparatus.METAL)])
    # The printed scale the marks stand on, so that they read against white, not the room.
    card = apparatus.prop("ScaleCard", "cube", (-0.041, (body[0] + body[1]) / 2, -0.0235),
                          (0.064, body[1] - body[0] - 0.02, 0.002), [0.97, 0.97, 0.94, 1])
    carrier = apparatus.group("Carrier", at, [hanger, cap, glass, foot, spring, hook, card, O("AllPoints", [], marks)])
    return carrier, spring, hook


# The mercury U-tube manometer on its board: the limbs' places and the bend's, the tube's top.
LIMB_A, LIMB_B, LIMB_BEND, LIMB_TOP = 0.24, 0.36, 0.08, 0.42
MERCURY = [0.78, 0.8, 0.84, 1]


def u_tube_manometer():
    """A mercury U-tube on its wooden board and foot ("UTube"): the glass tube bent at the foot of
    its two limbs (A and B, lettered in white on the wood), the mercury in the bend and a column in
    each limb ("ColumnA", "ColumnB": its height its object's z scale, a unit of it 2 cm of mercury),
    the clips that hold the tube, and the scale in front of it, slid sideways by hand ("Scale", a
    rule with a tick each centimetre and a number every fourth tick, its origin its middle so that a
    press on what the student sees lands on it). Gives its parts by name."""
    u = [(LIMB_A, LIMB_TOP, 0), (LIMB_A, LIMB_BEND, 0), (LIMB_A + 0.012, 0.052, 0), (0.30, 0.042, 0),
         (LIMB_B - 0.012, 0.052, 0), (LIMB_B, LIMB_BEND, 0), (LIMB_B, LIMB_TOP, 0)]

    # A column's mercury is made along its own z, unturned in the column: a turned child of a
    # column stretched along z was drawn stretched across the tube, a short floating stub with only
    # its top showing, instead of a column from the bend up.
    bar_mesh = geometry.revolve([(0, 0), (0.0095, 0), (0.0095, 0.02), (0, 0.02)], 24).moved(
        rot=lambda p: (p[0], -p[2], p[1])).outward()

    def column(name, x):
        bar = apparatus.prop(name + "Mercury", M.asset(bar_mesh, "mercury-column"), (0, 0, 0), (1, 1, 1), MERCURY)
        return O(name, [], [bar], pos=(x, LIMB_BEND, 0), rot=(-90, 0, 0), scale=(1, 1, 3))

    column_a, column_b = column("ColumnA", LIMB_A), column("ColumnB", LIMB_B)
    bend = apparatus.tube("MercuryBend", u[1:6], 0.0095, MERCURY)
    glass = apparatus.tube("UTubeGlass", u, 0.0125, apparatus.GLASS_WALL)
    board = apparatus.block("GaugeBoard", (0.30, 0.26, 0.035), (0.26, 0.48, 0.02), apparatus.WOOD)
    foot = apparatus.block("GaugeFoot", (0.30, 0.01, 0.03), (0.3, 0.02, 0.12), apparatus.WOOD)
    clips = [apparatus.block("TubeClip%d" % i, (x, y, 0.018), (0.03, 0.012, 0.016), apparatus.METAL)
             for i, (x, y) in enumerate(((LIMB_A, 0.3), (LIMB_B, 0.3), (0.30, 0.05), (LIMB_A, 0.11),
                                         (LIMB_B, 0.11)))]
    limb_labels = [labels.ink("LimbALabel", "A", (LIMB_A - 0.03, 0.38, -0.01), 0.012, color=[1, 1, 1, 1]),
                   labels.ink("LimbBLabel", "B", (LIMB_B + 0.03, 0.38, -0.01), 0.012, color=[1, 1, 1, 1])]
    mid = 0.17
    # The numbers on the rule's left half, the ticks on its right, both on the rule's face.
    ticks = [apparatus.prop("Tick%d" % k, "cube", (0.027 if k % 2 else 0.024, 0.02 + 0.01 * k - mid, -0.0035),
                            (0.012 if k % 2 else 0.02, 0.0015, 0.001), [0.1, 0.1, 0.1, 1]) for k in range(31)]
    numbers = [labels.ink("Mark%d" % k, str(k), (-0.012, 0.02 + 0.01 * k - mid, -0.004), 0.006)
               for k in range(0, 31, 4)]
    rule = apparatus.block("ScaleRule", (0, 0, 0), (0.075, 0.34, 0.006), [1, 0.98, 0.9, 1])
    scale = O("Scale", [{"type": "BoxCollider", "size": [0.075, 0.34, 0.01], "center": [0, 0, 0]}],
              [rule] + ticks + numbers, pos=(0.0, 0.02 + mid, 0), tag="Scale")
    scale_holder = O("ScaleHolder", [], [scale], pos=(0.3, 0.0, -0.03))
    gauge = O("UTube", [], [board, foot, glass, bend, column_a, column_b, scale_holder] + clips + limb_labels)
    return dict(gauge=gauge, column_a=column_a, column_b=column_b, scale=scale)
