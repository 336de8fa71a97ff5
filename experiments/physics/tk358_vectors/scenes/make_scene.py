#!/usr/bin/env python3
"""Writes TK358_Vectors.json, the parallelogram law of forces on a force board: a vertical wooden board
on the bench with a pulley clamped at each top corner, a string over both pulleys with a weight hanger
at each end and a third load at the knot between them, slotted 10 g masses on the hangers, the
unknown mass waiting on the bench, and beside the board a drawing board where the forces are drawn to
scale and measured with a ruler and a protractor. Two tabs: the unknown mass at the knot (loads P and
Q set with sliders) or on the right string (loads P and R). Laid out against 1920 x 1080. This file
holds only the bench's data; the reading table and the balanced loads are worked out here from the
forces' balance.
"""
import math

from scenes import apparatus, camera, cardtour, drawn_picture, guidance, labels, screens, tour
from scenes import out_path, ui, write_json
from scenes.core import O, R, bind, call, find, set_active
from scenes.presses import on, press
from scenes.curves import move, show
from scenes.kit import state

NS = "TK358_Vectors."
TITLE = "Parallelogram law of vectors"
PLAN = ("Parallelogram law of vectors: three loads hang on one string, two of them over pulleys, and the knot "
        "comes to rest where the two slanting pulls balance the third. Open a tab, hang the unknown mass, set the "
        "loads with the sliders, draw the parallelogram to scale and find the unknown mass in grams.")
WOOD, METAL, DARK, BRASS = apparatus.WOOD, apparatus.METAL, apparatus.DARK, apparatus.BRASS
PAPER = [0.97, 0.97, 0.93, 1]
STRING = [0.15, 0.12, 0.1, 1]
PENCIL = [0.2, 0.25, 0.55, 1]
IRON = [0.36, 0.37, 0.4, 1]
COPPER = [0.55, 0.3, 0.15, 1]

# ---------------------------------------------------------------- the loads and the tables
STEPS = 10          # load steps 0..9 (slider units of 10 g); the sliders run 1..9
MIDDLE_MASSES = [5, 6, 7]   # the unknown mass at the knot, in slider units
RIGHT_MASSES = [4, 5, 6]    # the unknown mass on the right string
OFFSET = 17.0               # table units per unit of drawn length


# Where the strings leave the pulleys for the knot (the wheels' tops, in the apparatus' units, a
# quarter of a metre), and the lowest the knot may rest: 0.4 m over the bench, so that what hangs from
# it (the unknown mass, or the knot's hanger) stays clear of the bench.
PULLEY_X, PULLEY_Y, PULLEY_R = 3.2, 5.1, 0.16
KNOT_LOWEST = 1.6


def knot_at(a, b):
    """Where the knot rests when its strings stand a and b degrees from the vertical (left, right)."""
    ta, tb = math.tan(math.radians(a)), math.tan(math.radians(b))
    drop = 2 * PULLEY_X / (ta + tb)
    return -PULLEY_X + drop * ta, PULLEY_Y + PULLEY_R - drop


def balance(p, q, r):
    """The angles (degrees) at which loads p (left), q (right) and r (knot) balance: the left string's
    angle from the vertical and the angle between the strings; None when the knot cannot rest with
    both strings rising (each string within 80 degrees of the vertical) on the board, over the bench."""
    if not (abs(p - q) < r < p + q):
        return None
    ca = (p * p + r * r - q * q) / (2 * p * r)
    cb = (q * q + r * r - p * p) / (2 * q * r)
    a, b = math.degrees(math.acos(ca)), math.degrees(math.acos(cb))
    if a > 80 or b > 80 or knot_at(a, b)[1] < KNOT_LOWEST:
        return None
    return a, a + b


def reading_table():
    lines = ["P,Q,R,T,Theta,QSinTheta,PQCosTheta,Alpha"]
    for r in range(1, STEPS):
        for p in range(1, STEPS):
            for q in range(1, STEPS):
                got = balance(p, q, r)
                if not got:
                    continue
                alpha, theta = got
                t = math.sqrt(p * p + q * q + 2 * p * q * math.cos(math.radians(theta)))
                lines.append("%d,%d,%d,%.3f,%.2f,%.3f,%.3f,%.2f" % (
                    p, q, r, t, theta, q * math.sin(math.radians(theta)), p * q * math.cos(math.radians(theta)), alpha))
    return "\r\n".join(lines) + "\r\n"


def balanced(masses, which):
    """The balanced-load rows: for each unknown mass and first load, the second loads that balance
    them, the most even one first. `which` says where the unknown mass hangs: at the knot (the second
    load is Q) or on the right string (the second load is the knot's R)."""
    rows = []
    for m in masses:
        for p in range(1, STEPS):
            if which == "knot":
                qs = [q for q in range(1, STEPS) if balance(p, q, m)]
            else:
                qs = [r for r in range(1, STEPS) if balance(p, m, r)]
            if qs:
                qs.sort(key=lambda v: (abs(v - (p if which == "knot" else round(1.3 * max(p, m)))), v))
                rows.append({"type": NS + "Data", "r": m, "p": p, "q": qs})
    return rows


# ---------------------------------------------------------------- the force board
TABLE_TOP = 0.8
BOARD = (-1.5, 0.3)        # the board's left and right edge
BOARD_Y = (0.86, 2.25)
BOARD_Z = 0.3
APP_AT = (-0.6, TABLE_TOP, 0.26)   # the apparatus' origin, its local units a quarter of a metre
APP_SCALE = 0.25
HANG_X = PULLEY_X + PULLEY_R
KNOT_MIDDLE = (-0.42, 3.4)
KNOT_RIGHT = (-0.3, 3.3)


def pulley_points(prefix):
    """The points a string runs through at each pulley: where it leaves the wheel downwards at the
    outer edge, and the wheel's top (in the apparatus' units)."""
    return {side: (O(prefix + side + "PulleyEdge", pos=(sx * HANG_X, PULLEY_Y, 0)),
                   O(prefix + side + "PulleyTop", pos=(sx * PULLEY_X, PULLEY_Y + PULLEY_R, 0)))
            for side, sx in (("Left", -1), ("Right", 1))}


def rope(name, points, width=0.006, color=STRING):
    """A line through `points` (objects it follows as they move); with none, a line the lab draws itself."""
    o = O(name, [{"type": "LineRenderer", "startWidth": width, "endWidth": width, "startColor": color,
                  "endColor": color, "useWorldSpace": True}])
    if points:
        o["components"].append({"type": NS + "Rope", "ropePoints": [R(p) for p in points], "updateInEditMode": True,
                                "lineRend": R(o, "LineRenderer")})
    return o


def unknown_mass(name, metal, color, bench_at, holder_at, hang_at, events, label):
    """The unknown mass on the bench (clicked, it hides) and its hanging copy under a holder (at
    `holder_at` (x, y) of the apparatus), whose animation carries it from where the mass lay up to its
    hook, raising `events` (start, end)."""
    knot_to_bench = tuple((b - (a + APP_SCALE * h)) / APP_SCALE for b, a, h in zip(bench_at, APP_AT, (*holder_at, 0)))
    body = lambda n, active=True: apparatus.block(n, (0, 0, 0), (0.08, 0.1, 0.08), color, active=active)  # noqa: E731
    mark = labels.ink(name + "Mark", label, (0, 0, -0.0405), 0.01, color=ui.WHITE)
    lying = O(name, [{"type": NS + metal}, apparatus.box_collider((0.08, 0.1, 0.08))],
              [body(name + "Body"), mark], pos=bench_at, active=False)
    # The copy lives in the holder's units (a quarter of a metre): scaled back to metres.
    s = 1 / APP_SCALE
    lift = [move("", (0, knot_to_bench), (0.5, (knot_to_bench[0], hang_at[1] - 0.5, knot_to_bench[2])),
                 (1.5, hang_at))]
    strand = apparatus.rod(name + "String", (0, 0.05 * s, 0), (0, -hang_at[1], 0), 0.02, STRING, active=False)
    copy_ctrl = {"name": name + "Hang", "layers": [{"name": "Base Layer", "defaultState": "Hang", "states": [
        state("Hang", 1.5, [(0.05, events[0]), (1.5, events[1])], lift + [show(name + "String", (0, False), (1.5, True))])]}]}
    copy = O(name + "Hanging", [{"type": "Animator", "runtimeAnimatorController": copy_ctrl, "enabled": False},
                                {"type": NS + "AnimationEventManager"}],
             [apparatus.group(name + "Scaled", (0, 0, 0), [
                 body(name + "CopyBody"), labels.ink(name + "CopyMark", label, (0, 0, -0.0405), 0.01, color=ui.WHITE)],
                 scale=(s, s, s)), strand], pos=knot_to_bench, active=False)
    lying["components"][0]["childObject"] = R(copy)
    lying["components"][0]["animator_"] = R(copy, "Animator")
    return lying, copy, copy_ctrl


# ---------------------------------------------------------------- the drawing board and the tools
DRAW_AT = (0.9, 1.02, BOARD_Z - 0.05)   # the common point of the drawn forces
DRAW_SCALE = 0.85                        # 1/17 of a unit: 10 g, 5 cm on the drawing board
CM = DRAW_SCALE / OFFSET                 # one "centimetre" of the ruler


# ---------------------------------------------------------------- the screen
SCALE0, SCALE180 = "sprites/tk358_protractor0.png", "sprites/tk358_protractor180.png"
drawn_picture(SCALE0, 512, 256, apparatus.protractor_printing(True))
drawn_picture(SCALE180, 512, 256, apparatus.protractor_printing(False))


def slider_row(prefix, caption, y):
    s = ui.slider(prefix + "Slider", 1, STEPS - 1, 1, whole=True)
    parts = [ui.text_at(prefix + "Caption", caption, ((16, y), (150, 40), ui.TL, ui.TL), 22, align="MiddleLeft"),
             ui.rect(s, (170, y - 10), (200, 26), ui.TL, ui.TL),
             ui.text_at(prefix + "Value", "10 g", ((-12, y), (80, 40), ui.TR, ui.TR), 22)]
    return parts, s, parts[2]


def load_panel(name, rows, button_name):
    made = [slider_row(prefix, caption, -56 - 56 * i) for i, (prefix, caption) in enumerate(rows)]
    kids = [part for parts, _, _ in made for part in parts]
    sliders, labels_ = [s for _, s, _ in made], [lab for _, _, lab in made]
    heading = ui.text_at(name + "Heading", "Set the loads", ui.top_strip(40, 8), 24)
    show_button = ui.button_at(button_name, "Show parallelogram", ((0, 14), (300, 50), ui.B, ui.B), size=22,
                               locked=ui.LOCKED_GREY)
    panel = ui.panel(name, [heading] + kids + [show_button], active=False,
                     where=((24, 24), (500, 250), ui.BL, ui.BL))
    return panel, sliders, labels_, show_button


# ---------------------------------------------------------------- the scene
# The tabs as wide as their words need, so the arrow that folds them ends well left of the board's
# right pulley.
tabs = [ui.button_at("MiddleTabButton", "Unknown mass at the knot", ((0, 0), (320, 56), ui.TL, ui.TL), size=22),
        ui.button_at("RightTabButton", "Unknown mass on the right string", ((332, 0), (395, 56), ui.TL, ui.TL), size=22)]
tabs_in, tabs_out = (ui.paint(ui.text_at("Tabs%sArrow" % way, arrow, ((739, 0), (40, 56), ui.TL, ui.TL), 24,
                                         active=way == "In"), ui.PANEL)
                     for way, arrow in (("In", "\u25b2"), ("Out", "\u25bc")))
# The tab bar slides down into the screen, and back up out of it.
tabs_in_ctrl, tabs_out_ctrl = ({"name": "Tabs" + way, "layers": [{"name": "Base Layer", "defaultState": way, "states": [
    {"name": way, "length": 0.4, "curves": [{"property": "RectTransform.anchoredPosition",
                                             "keys": [[0, [300, start]], [0.4, [300, end]]]}]}]}]}
    for way, start, end in (("In", 80, -20), ("Out", -20, 80)))
tab_bar = ui.group("TabBar", tabs + [tabs_in, tabs_out], ((300, -20), (779, 56), ui.TL, ui.TL),
                   comps=[{"type": "Animator", "enabled": True}])

middle_panel, (left_s, right_s), (left_l, right_l), show_mid = load_panel(
    "MiddleLoads", [("P", "Load P (left)"), ("Q", "Load Q (right)")], "ShowParallelogramButton")
right_panel, (left_r, middle_s), (left_rl, middle_l), show_right = load_panel(
    "RightLoads", [("PR", "Load P (left)"), ("R", "Load R (knot)")], "ShowParallelogramRightButton")

message = ui.notice("MessagePanel", "These loads cannot balance the unknown mass: the slider goes back in 2 s.",
                    ((0, -196), (760, 60), ui.T, ui.T), size=22, color=ui.YELLOW, active=False)

measure_button = ui.button_at("MeasureButton", "Measure", ((0, 0), (180, 50), ui.TL, ui.TL), size=22,
                              locked=ui.LOCKED_GREY)
# The two buttons sit in the quiz panel's top row.
formula_button = ui.button_at("FormulaButton", "Formula", ((212, -12), (180, 50), ui.TL, ui.TL), size=22,
                              locked=ui.LOCKED_GREY)
measure_holder = ui.group("MeasureButtonObject", [measure_button], ((16, -12), (180, 50), ui.TL, ui.TL), active=False)
answer_field = ui.field_at("AnswerField", ((190, 72), (160, 46), ui.BL, ui.BL), color=ui.LIGHT_FACE)
submit_b = ui.button_at("SubmitButton", "Submit", ((390, 72), (150, 46), ui.BL, ui.BL), size=22, locked=ui.LOCKED_GREY)
# The verdicts, one at a time along the quiz panel's foot, green when right and red when not.
right_ink, wrong_ink, foot = [0.05, 0.45, 0.1, 1], [0.7, 0.15, 0.1, 1], ((16, 18), (-32, 40), ui.BL, ui.BL, ui.BR)
verdicts = [ui.text_at("Correct", "Correct: that is the unknown mass.", foot, 22, right_ink, "MiddleLeft", False),
            ui.group("CorrectMass", [ui.text_at("CorrectMassLead", "Close enough. The mass is", ((0, 0), (290, 40), ui.L, ui.L),
                                                22, right_ink, "MiddleLeft"),
                                     ui.text_at("CorrectMassText", " ", ((294, 0), (120, 40), ui.L, ui.L), 22,
                                                right_ink, "MiddleLeft")], foot, active=False),
            ui.text_at("Incorrect", "Not yet: measure again and try once more.", foot, 22, wrong_ink, "MiddleLeft",
                       False),
            ui.text_at("NotANumber", "Type the mass as a number of grams, for example 45.", foot, 22, wrong_ink,
                       "MiddleLeft", False)]
quiz = ui.panel("QuizPanel", [ui.text_at("QuizCaption", "Unknown mass:", ((16, 72), (170, 46), ui.BL, ui.BL), 22,
                                         align="MiddleLeft"),
                              ui.text_at("QuizUnit", "g", ((356, 72), (24, 46), ui.BL, ui.BL), 22),
                              answer_field, submit_b] + verdicts + [measure_holder, formula_button], active=False,
                where=((24, 24), (560, 200), ui.BL, ui.BL))

tool_buttons = [ui.button_at("ShowScaleButton", "", ((16, 60), (190, 46), ui.BL, ui.BL), size=20),
                ui.button_at("ShowProtractorButton", "", ((16, 8), (190, 46), ui.BL, ui.BL), size=20)]
# Each tool's button says Show until the tool is out, then Hide.
scale_show, scale_hide, prot_show, prot_hide = (
    ui.text_at("%s%sLabel" % (tool, way), "%s %s" % (way, said), ui.FULL, 20, ui.WHITE, active=way == "Show")
    for tool, said in (("Scale", "ruler"), ("Protractor", "protractor")) for way in ("Show", "Hide"))
tool_buttons[0]["children"] = [scale_show, scale_hide]
tool_buttons[1]["children"] = [prot_show, prot_hide]
# Each turn is 2 degrees; a turn to the left is anticlockwise as the student sees it.
scale_turns = ui.group("ScaleTurns", [ui.button_at("ScaleAnti", "Turn left", ((0, 0), (110, 46), ui.BL, ui.BL), size=20),
                                      ui.button_at("ScaleClock", "Turn right", ((116, 0), (110, 46), ui.BL, ui.BL), size=20)],
                       ((216, 60), (226, 46), ui.BL, ui.BL), active=False)
prot_turns = ui.group("ProtractorTurns", [
    ui.button_at("ProtractorAnti", "Turn left", ((0, 0), (110, 46), ui.BL, ui.BL), size=20),
    ui.button_at("ProtractorClock", "Turn right", ((116, 0), (110, 46), ui.BL, ui.BL), size=20),
    ui.button_at("ProtractorNumbers", "0-180", ((232, 0), (100, 46), ui.BL, ui.BL), size=20)],
    ((216, 8), (332, 46), ui.BL, ui.BL))
how = ui.text_at("MeasureText", "Drag the ruler and the protractor over the drawing. Measure the line of the unknown "
                 "load (1 cm = 10 g), or the angle between P and Q for the formula.", ui.top_strip(84, 8), 20)
measure_panel = ui.panel("MeasurePanel", [how] + tool_buttons + [scale_turns, prot_turns], active=False,
                         where=((-24, 24), (580, 210), ui.BR, ui.BR))
formula_panel = ui.panel("FormulaPanel", [ui.text_at("FormulaText", "R\u00b2 = P\u00b2 + Q\u00b2 + 2PQ cos \u03b8\n\u03b8: the angle "
                                                     "between P and Q, measured with the protractor", ui.FULL, 22)],
                         ui.YELLOW, active=False, where=((0, -270), (700, 110), ui.T, ui.T))
ui.lay(formula_panel, {"FormulaText": ((0, 0), (-30, -16), (0, 0), ui.C, (1, 1))})

F = cardtour.Frame("In the tour you look round the board, hang the unknown mass at the knot, "
                   "set the loads, draw the parallelogram to scale and find the unknown mass.",
                   -100, 300,
                   ("Turn the mouse wheel forward to zoom in on the board.",
                    "Drag on the board to look round it, then let go."), hint=110,
                   hint_buttons=True)

screen_root = screens.canvas("Canvas", [tab_bar, middle_panel, right_panel, message, quiz, measure_panel,
                                        formula_panel, F.reset, F.start, F.leave] + F.corner()
                             + [F.objective, F.displayer])

# The force board: the board with its paper and feet, the pulleys at its top corners.
(x0, x1), (y0, y1) = BOARD, BOARD_Y
cx, h = (x0 + x1) / 2, y1 - y0
board_parts = [apparatus.block("Board", (cx, (y0 + y1) / 2, BOARD_Z), (x1 - x0, h, 0.04), WOOD),
               apparatus.prop("Paper", "cube", (cx, (y0 + y1) / 2 - 0.05, BOARD_Z - 0.021), (x1 - x0 - 0.3, h - 0.4, 0.002),
                              PAPER)]
board_parts += [apparatus.block("Foot%d" % k, (x, TABLE_TOP + 0.03, BOARD_Z), (0.12, 0.06, 0.3), WOOD)
                for k, x in enumerate((x0 + 0.15, x1 - 0.15))]
# The pulleys clamped to the board's top corners, in the apparatus' units.
for side, sx in (("Left", -1), ("Right", 1)):
    wx = APP_AT[0] + APP_SCALE * sx * PULLEY_X
    wy = APP_AT[1] + APP_SCALE * PULLEY_Y
    board_parts += [apparatus.prop(side + "PulleyWheel", "cylinder", (wx, wy, APP_AT[2]), (0.08, 0.006, 0.08), BRASS,
                                   rot=(90, 0, 0)),
                    apparatus.prop(side + "PulleyAxle", "cylinder", (wx, wy, (APP_AT[2] + BOARD_Z) / 2 - 0.005),
                                   (0.012, (BOARD_Z - APP_AT[2]) / 2 - 0.008, 0.012), METAL, rot=(90, 0, 0)),
                    apparatus.block(side + "Clamp", (wx, wy + 0.02, BOARD_Z - 0.03), (0.06, 0.12, 0.02), DARK)]
force_board = apparatus.group("ForceBoard", (0, 0, 0), board_parts)

# The unknown mass at the knot, between the two hangers.
m_edges = pulley_points("M")
m_left, m_left_pieces = apparatus.weight_hanger("MLeftHolder", (-HANG_X, 2.0, 0), STEPS - 1)
m_right, m_right_pieces = apparatus.weight_hanger("MRightHolder", (HANG_X, 2.0, 0), STEPS - 1)
middle_mass, m_copy, m_ctrl = unknown_mass("MiddleUnknownMass", "Iron", IRON, (-0.35, TABLE_TOP + 0.05, -0.12), KNOT_MIDDLE,
                                           (0, -1.1, 0), ("MakeOtherObjectsNonClickable", "MiddleSpaceNotAvailable"), "?")
m_knot = O("MKnot", [], [apparatus.prop("MKnotRing", "sphere", (0, 0, 0), (0.1, 0.1, 0.1), BRASS), m_copy],
           pos=(KNOT_MIDDLE[0], KNOT_MIDDLE[1], 0))
m_ropes = [rope("MLeftString", [find(m_left, "MLeftHolderHook"), m_edges["Left"][0], m_edges["Left"][1], m_knot]),
           rope("MRightString", [find(m_right, "MRightHolderHook"), m_edges["Right"][0], m_edges["Right"][1], m_knot])]
# The pencil lines on the board's paper along the strings from the knot, and the parallelogram they span.
pencil = [rope("MPencil%d" % i, (), 0.004, PENCIL) for i in range(1, 6)]
m_manager = {"type": NS + "MiddleMassManager", "unknownMassObject": R(middle_mass), "leftWeights": [R(p) for p in m_left_pieces],
             "rightsWeights": [R(p) for p in m_right_pieces], "mass": MIDDLE_MASSES,
             "leftPulley": R(m_edges["Left"][1]), "rightPulley": R(m_edges["Right"][1]),
             "middleOffsetY": [2.9 + 0.12 * k for k in range(STEPS)], "rightObjectController": m_ctrl,
             "leftWeightHolder": R(m_left), "rightWeightHolder": R(m_right), "middleWeightHolder": R(m_knot)}
middle = O("MiddleApparatus", [m_manager, {
    "type": NS + "ParalleloGram", "lines_1_to_5": [R(p, "LineRenderer") for p in pencil],
    "leftPulley": R(m_edges["Left"][1]), "middleWeight": R(m_knot), "rightPulley": R(m_edges["Right"][1]),
    "leftLength": 0.3, "rightLength": 0.3}],
    [m_knot, m_left, m_right] + [p for e in m_edges.values() for p in e] + m_ropes + pencil,
    active=False, pos=APP_AT, scale=[APP_SCALE] * 3)

# The unknown mass on the right string, the knot's hanger in the middle.
r_edges = pulley_points("R")
r_knot, r_knot_pieces = apparatus.weight_hanger("RKnot", (KNOT_RIGHT[0], KNOT_RIGHT[1], 0), STEPS - 1, prefix="RMiddle")
r_knot["children"].insert(0, apparatus.prop("RKnotRing", "sphere", (0, 0, 0), (0.1, 0.1, 0.1), BRASS))
r_left, r_left_pieces = apparatus.weight_hanger("RLeftHolder", (-HANG_X, 2.0, 0), STEPS - 1)
right_mass, r_copy, r_ctrl = unknown_mass("RightUnknownMass", "Copper", COPPER, (0.1, TABLE_TOP + 0.05, -0.12),
                                          (HANG_X, 2.4), (0, -0.9, 0),
                                          ("MakeSecondObjectNonClickable", "RightSpaceNotAvailable"), "?")
r_right = O("RRightHolder", [], [apparatus.prop("RRightHook", "sphere", (0, -0.04, 0), (0.08, 0.08, 0.08), METAL),
                                 r_copy], pos=(HANG_X, 2.4, 0))
r_ropes = [rope("RLeftString", [find(r_left, "RLeftHolderHook"), r_edges["Left"][0], r_edges["Left"][1], r_knot]),
           rope("RRightString", [find(r_right, "RRightHook"), r_edges["Right"][0], r_edges["Right"][1], r_knot])]
right = O("RightApparatus", [{
    "type": NS + "RightMassManager", "unknownMassObject": R(right_mass), "leftWeights": [R(p) for p in r_left_pieces],
    "middleWeights": [R(p) for p in r_knot_pieces], "mass": RIGHT_MASSES,
    "leftPulley": R(r_edges["Left"][1]), "rightPulley": R(r_edges["Right"][1]),
    "middleLeftOffsetX": [-0.9 + 0.15 * k for k in range(STEPS)],
    "middleOffsetY": [3.9 - 0.12 * k for k in range(STEPS)], "OffsetY": [1.4 + 0.12 * k for k in range(STEPS)],
    "leftObjectController": r_ctrl, "leftWeightHolder": R(r_left), "middleWeightHolder": R(r_knot),
    "rightWeightHolder": R(r_right)}], [r_knot, r_left, r_right] + [p for e in r_edges.values() for p in e] + r_ropes,
    active=False, pos=APP_AT, scale=[APP_SCALE] * 3)

# The drawing board, and the parallelogram of the forces drawn on it to scale.
# The board is as wide as the widest drawing (both loads at 90 g, far apart) with its letters.
draw_board = apparatus.group("DrawingBoard", (0, 0, 0), [
    apparatus.block("DrawingBoardBack", (DRAW_AT[0], 1.35, BOARD_Z - 0.02), (1.06, 1.0, 0.03), WOOD),
    apparatus.block("DrawingBoardStand", (DRAW_AT[0], TABLE_TOP + 0.03, BOARD_Z - 0.02), (0.5, 0.06, 0.2), WOOD),
    apparatus.prop("DrawingSheet", "cube", (DRAW_AT[0], 1.37, BOARD_Z - 0.037), (1.0, 0.9, 0.002), PAPER),
    labels.ink("SheetScale", "Scale: 1 cm = 10 g", (DRAW_AT[0], 1.74, BOARD_Z - 0.04), 0.0125)])

tips = {k: O(k.lower() + "Tip", [], [labels.ink(k + "Name", k, (0, 0.045, 0), 0.0095)]) for k in "PQR"}
for t in tips.values():
    # The drawing is mirrored (left pulls to the left); its letters are turned back to read.
    t["children"][0]["transform"]["scale"] = [-1 / DRAW_SCALE, 1 / DRAW_SCALE, 1 / DRAW_SCALE]
line_p, line_q, line_r = (O("Line" + k, [], [tips[k]]) for k in "PQR")
origin = O("CommonPoint", [], [apparatus.prop("CommonPointDot", "sphere", (0, 0, 0), (0.012, 0.012, 0.004), DARK)])
draw_lines = [rope(name, (a, b), color=color) for name, a, b, color in (
    ("DrawP", origin, tips["P"], [0.75, 0.15, 0.1, 1]),
    ("DrawQ", origin, tips["Q"], [0.1, 0.35, 0.75, 1]),
    ("DrawR", origin, tips["R"], [0.1, 0.5, 0.15, 1]), ("CloseP", tips["P"], tips["R"], PENCIL),
    ("CloseQ", tips["Q"], tips["R"], PENCIL))]
drawing = O("ShowParallelogramPanel", [], [origin, line_p, line_q, line_r] + draw_lines,
            active=False, pos=DRAW_AT, scale=(-DRAW_SCALE, DRAW_SCALE, DRAW_SCALE))

# The ruler at the pose its reset button gives (turned half round and standing up): its printed
# face is its back, which the turn brings round to the camera, and its numbers are turned back to
# read.
ruler_length, ruler_width = 12 * CM, 0.085
ruler_face = 0.0025  # the printed face, on the ruler's back
ruler_kids = [apparatus.block("RulerBody", (ruler_length / 2 - 0.5 * CM, 0, 0), (ruler_length, ruler_width, 0.004), [0.98, 0.93, 0.6, 1])]
for k in range(0, 21):
    cm = k / 2
    tall = 0.018 if k % 2 == 0 else 0.01
    ruler_kids.append(apparatus.prop("Tick%d" % k, "cube", (cm * CM, ruler_width / 2 - tall / 2, ruler_face), (0.0018, tall, 0.001), DARK))
    if k % 4 == 0:
        ruler_kids.append(labels.ink("Cm%d" % cm, "%d" % cm, (cm * CM, ruler_width / 2 - 0.045, ruler_face), 0.0095, rot=(0, 180, 0)))
ruler_kids.append(labels.ink("CmUnit", "cm", (10.9 * CM, -ruler_width / 2 + 0.02, ruler_face), 0.0075, rot=(0, 180, 0)))
the_ruler = O("Ruler", [{"type": NS + "Scale"},
                        apparatus.box_collider((ruler_length, ruler_width, 0.01), (ruler_length / 2 - 0.5 * CM, 0, 0)), apparatus.kinematic()],
              ruler_kids, pos=(DRAW_AT[0] - 0.28, DRAW_AT[1] + 0.6, BOARD_Z - 0.07), rot=(0, 180, -90), active=False)
prot, prot_parts = apparatus.protractor("Protractor", (DRAW_AT[0] + 0.12, DRAW_AT[1] + 0.02, BOARD_Z - 0.075), 0.16,
                                        scale0=SCALE0, scale180=SCALE180, active=False)
prot["components"].append({"type": NS + "Protractor", "scale0": {"asset": SCALE0}, "scale180": {"asset": SCALE180},
                           "protractorScale": R(prot_parts["image"], "Image"), "protractor": R(prot),
                           "showLabel": R(prot_show), "hideLabel": R(prot_hide)})
the_ruler["components"][0].update({"scale": R(the_ruler), "scaleCanvasObject": R(scale_turns),
                                   "showLabel": R(scale_show), "hideLabel": R(scale_hide)})
room = apparatus.group("Room", (0, 0, 0), [
    apparatus.prop("Bench", "cube", (-0.1, TABLE_TOP - 0.1, 0.05), (3.4, 0.2, 1.1), [0.62, 0.46, 0.3, 1]),
    apparatus.prop("BenchLegs", "cube", (-0.1, (TABLE_TOP - 0.2) / 2, 0.05), (3.0, TABLE_TOP - 0.2, 0.9), [0.45, 0.33, 0.22, 1]),
    apparatus.prop("BackWall", "cube", (0, 2.0, 1.2), (9, 4.5, 0.1), [0.86, 0.88, 0.84, 1]),
    apparatus.prop("Floor", "plane", (0, 0, 0), (1.2, 1, 1), [0.55, 0.58, 0.62, 1])])

FRONT = ((-0.12, 1.6, -2.72), (4, 0, 0))
places = {"Front": FRONT, "Left": ((-2.6, 1.55, -0.4), (6, 60, 0)), "Right": ((2.3, 1.55, -0.4), (6, -60, 0)),
          "Top": ((-0.12, 3.4, -0.9), (62, 0, 0))}
cam, target, poses, switch = F.camera(NS, places, (-0.2, 1.45, 0.2))

# The guidance, tab by tab.
STEP_TEXTS = [
    ("ChooseTab", "Open a tab: the unknown mass at the knot, or on the right string."),
    ("MiddleOpened", "Click the unknown mass on the bench to hang it at the knot."),
    ("MiddleMassClicked", "The unknown mass goes up to the knot."),
    ("MiddleLoadP", "Drag the P slider to load the left hanger."),
    ("MiddleLoadQ", "Drag the Q slider: only loads that balance the mass are kept."),
    ("MiddleParallelogram", "Press Show parallelogram to draw the forces to scale."),
    ("MiddleMeasure", "Press Measure and measure the line R on the drawing."),
    ("RightOpened", "Click the unknown mass on the bench to hang it on the right string."),
    ("RightMassClicked", "The unknown mass goes up to the right hanger."),
    ("RightLoadP", "Drag the P slider to load the left hanger."),
    ("RightLoadR", "Drag the R slider to load the knot: only loads that balance are kept."),
    ("RightParallelogram", "Press Show parallelogram to draw the forces to scale."),
    ("RightMeasure", "Press Measure and measure the line Q on the drawing."),
    ("Answer", "Type the unknown mass in grams and press Submit.")]
# The hint low in the middle, on the bench between the load sliders and the drawing board: at the
# top's middle it lay over the right pulley once the view came close to the board.
help_canvas = guidance.one_tab(PLAN, TITLE, STEP_TEXTS, hint_rect=((0, 30), (660, 90), ui.B, ui.B))

lab = O("VectorLab", [])
VUI, UIM = NS + "VectorUIManager", NS + "UIManager"
CARDS = [
    ("LeftView", "Press Left to look at the board from the side.", F.views["Left"], ()),
    ("FrontView", "Press Front to face the board again.", F.views["Front"], ()),
    ("Zoom", "Turn the mouse wheel forward (or press Zoom) to zoom in on the board.", None, ()),
    ("Orbit", "Drag on the board to look round it, then let go (or press Orbit).", None, ()),
    ("ChooseTab", "Open the tab \"Unknown mass at the knot\".", tabs[0], ()),
    ("ClickMass", "Click the unknown mass on the bench: it goes up to the knot.", None, ()),
    ("LoadP", "Drag the P slider to load the left hanger, then press Next.", None,
     (call(lab, UIM, "ShowNextInstructionLeftSlider1"),)),
    ("LoadQ", "Drag the Q slider until the knot rests, then press Next.", None,
     (call(lab, UIM, "ShowNextInstructionRightSlider"),)),
    ("Show", "Press Show parallelogram: the forces are drawn to scale on the drawing board.", show_mid, ()),
    ("Measure", "Press Measure, then measure the line R with the ruler (1 cm = 10 g).", measure_button, ()),
    ("Formula", "Press Formula to see how R follows from P, Q and the angle between them.", formula_button, ()),
    ("Answer", "Type the unknown mass in grams and press Submit.", None, ()),
    ("End", "That is the parallelogram law: the diagonal of P and Q balances the load at the knot.", None, ())]
manager = F.tour(CARDS, on_start=[call(lab, UIM, "OnClickInstruction")],
                 on_objective=[call(lab, UIM, "ObjectiveNextClick")])
# Each card low in the middle, where the free guidance's hint stands (it stands down through the
# tour): at the bottom left a card covered the left hanger it asked the student to load.
for card in manager["components"][0]["allInstructions"]:
    card["uiData"].update(tour.card_place((0.5, 0), (-280, 20), (280, 190), hand=False))
# The cards that move on by the student's action alone show no Next to skip them by.
manager["components"].append({"type": "kit.TourActionCards", "tour": R(manager, "InstructionsManager"),
                              "cards": [n for n, _, b, nexts in CARDS if not nexts and n != "End"]})

UI_FIELDS = {
    "type": VUI, "scale": R(the_ruler, NS + "Scale"), "protractor": R(prot, NS + "Protractor"),
    "balancedData": R(lab, NS + "BalancedData"), "vectorCalculations": R(lab, NS + "VectorCalculations"),
    "unknownMassMiddleUI": R(middle_panel), "unknownMassRightUI": R(right_panel),
    "leftSlider": R(left_s, "Slider"), "rightSlider": R(right_s, "Slider"),
    "leftSlider_R": R(left_r, "Slider"), "middleSlider": R(middle_s, "Slider"),
    "leftSliderValueText": R(left_l, "Text"), "rightSliderValueText": R(right_l, "Text"),
    "leftSliderValueText_R": R(left_rl, "Text"), "middleSliderValueText": R(middle_l, "Text"),
    "yOffsets": [0.0] * STEPS, "showParallelogramPanel": R(drawing), "showParallelogramButton": R(show_mid, "Button"),
    "showParallelogramPanelRight": R(drawing), "showParallelogramRightButton": R(show_right, "Button"),
    "measureButtonObject": R(measure_holder), "measurePanel": R(measure_panel), "formulaPanel": R(formula_panel),
    "messagePanel": R(message), "quizPanel": R(quiz), "answerText": R(answer_field, "InputField"),
    "submitButton": R(submit_b, "Button"), "correct": R(verdicts[0]), "correctMass": R(verdicts[1]),
    "correctMassText": R(find(verdicts[1], "CorrectMassText"), "Text"), "incorrect": R(verdicts[2]),
    "notANumber": R(verdicts[3])}
lab["components"] = [
    {"type": NS + "VectorCSVReader", "textAsset": reading_table()},
    {"type": NS + "VectorCalculations", "vectorCSVReader": R(lab, NS + "VectorCSVReader"), "pTipPos": R(tips["P"]),
     "qTipPos": R(tips["Q"]), "rTipPos": R(tips["R"]), "lineP": R(line_p), "lineQ": R(line_q), "offset": OFFSET},
    {"type": NS + "BalancedData", "dataListForMiddle": balanced(MIDDLE_MASSES, "knot"),
     "dataListForRight": balanced(RIGHT_MASSES, "right")},
    UI_FIELDS,
    {"type": NS + "VectorLabManager", "unknownMassMiddle": R(middle, NS + "MiddleMassManager"),
     "unknownMassRight": R(right, NS + "RightMassManager"), "activeObjects": [R(middle_mass), R(right_mass)]},
    {"type": UIM, "unknownMassMiddleTabButton": R(tabs[0], "Button"),
     "unknownMassRightTabButton": R(tabs[1], "Button"), "formulaButton": R(formula_button, "Button"),
     "resetButton": R(F.reset, "Button"), "instructions": [R(h) for h in F.hints],
     "instructionButton": R(F.start, "Button"),
     "instructionsManager": R(manager, "InstructionsManager"),
     "tabsInController": tabs_in_ctrl, "tabsOutController": tabs_out_ctrl,
     "tabsAnimator": R(tab_bar, "Animator"), "tabsInImage": R(tabs_in), "tabsOutImage": R(tabs_out),
     "middleApparatus": R(middle), "rightApparatus": R(right),
     "viewButtons": [R(b, "Button") for b in F.views.values()],
     "zoomInButton": R(F.zoom_in, "Button"),
     "zoomOutButton": R(F.zoom_out, "Button"), "zoomSlider": R(F.zoom, "Slider")},
    {"type": NS + "CameraZoom", "instManager": R(manager, "InstructionsManager")},
    {"type": NS + "CameraOrbit", "instManager": R(manager, "InstructionsManager")}]

# The bindings.
# A tab opens through the frame's reset (which puts the guidance at the tab's first step a second
# later, when the tab is open), then the tab's own opening.
bind(tabs[0], call(lab, UIM, "Reset"), call(lab, VUI, "OnClickUnknownMassMiddle"))
bind(tabs[1], call(lab, UIM, "Reset"), call(lab, VUI, "OnClickUnknownMassRight"))
for s, method in ((left_s, "OnLeftSliderValueChanged"), (right_s, "OnRightSliderValueChanged"),
                  (left_r, "OnLeftSliderValueChanged_R"), (middle_s, "OnMiddleSliderValueChanged")):
    s["components"][0]["onValueChanged"] = [call(lab, VUI, method)]
F.zoom["components"][0]["onValueChanged"].append(call(lab, UIM, "ShowHideTabs"))
press(on(lab, VUI), (show_mid, "ShowHideParallelogram"),
      (show_right, "ShowParallelogramForRightTab"),
      (formula_button, "OnClickFormulaButton"), (submit_b, "OnClickSubmitForMiddleQuiz"))
bind(measure_button, set_active(measure_panel, True), call(lab, VUI, "OnClickMeasureButton"))
bind(F.reset, call(lab, UIM, "Reset"))
bind(find(F.hints[0], "ZoomHintButton"), call(lab, NS + "CameraZoom", "ZoomedByButton"))
bind(find(F.hints[1], "OrbitHintButton"), call(lab, NS + "CameraOrbit", "OrbitedByButton"))
press(on(the_ruler, NS + "Scale"), (tool_buttons[0], "ShowHideScale"),
      (find(scale_turns, "ScaleAnti"), "RotateAntiClockwise"),
      (find(scale_turns, "ScaleClock"), "RotateClockwise"))
press(on(prot, NS + "Protractor"), (tool_buttons[1], "ShowHideProtractor"),
      (find(prot_turns, "ProtractorAnti"), "RotateAntiClockwise"),
      (find(prot_turns, "ProtractorClock"), "RotateClockwise"),
      (find(prot_turns, "ProtractorNumbers"), "ProtractorScaleToggle"))

scene = {"objects": [cam, camera.sun(), target, switch] + list(poses.values()) +
         [room, force_board, middle, right, middle_mass, right_mass, draw_board, drawing, the_ruler, prot, lab, manager,
          screen_root, help_canvas, screens.event_system()]}
write_json(out_path(__file__, "TK358_Vectors.json"), scene, ensure_ascii=False)
