#!/usr/bin/env python3
"""Writes Pendulum.json, the pendulum lab on the scene library's tabbed lab: three tabs, each an
experiment run by its own controller.

"Concept": a red pendulum (and a blue one on request) hanging from the clamp of a tall stand; the
student drags the bob aside and lets go. Sliders change the string's length, the bob's mass and the
friction; a reading table, the bob's shape, a ruler, the period traces and a time slider; the board
behind the stand gives each pendulum's period, 2 pi sqrt(L / g), beside the one measured on its
swing. The gravity bench swings two pendulums on planets the student picks. "Pendulum Wave": a row
of eight pendulums of four kinds (same or different masses and lengths) pulled aside together and
let go. "Newton's Cradle": five steel balls on twin strings, lifted on one side by a slider or on
both sides by a case, let go in air or in a vacuum chamber.

Laid out against 1920 x 1080; every builder is the scene library's, this file holds the benches'
data. The content build runs it.
"""
import functools
import math

from scenes import apparatus, chembench, kit, labframe, out_path, pendulums, screens, sidepanel, ui
from scenes import viewpoints, write_json
from scenes.sidepanel import captioned_slider, toggle
from scenes.core import O, R, find

NS = "Pendulum."
METAL, DARK = apparatus.METAL, apparatus.DARK
RED, BLUE_BOB = [0.85, 0.15, 0.12, 1], [0.15, 0.35, 0.85, 1]
PC = NS + "PendulumController"


# ---- shapes: the scene library's pendulums, on this lab's controller ------------------------------------
pendulum, trail = functools.partial(pendulums.pendulum, NS), functools.partial(pendulums.trail, NS)
stand, clamp = pendulums.stand, pendulums.clamp


# ---- the screen pieces -------------------------------------------------------------------------------
# The yellow cards the tour shows beside a control, and the lab's own drop-down choosers (`ChoiceList`).
hint = functools.partial(ui.notice, color=ui.YELLOW, active=False)
chooser = functools.partial(sidepanel.chooser, NS + "ChoiceList")


# ---- the lab's frame ---------------------------------------------------------------------------------------
# The start-instruction panel under the tab bar; a message, not a control: a press on it reaches the
# bench behind it (and slides it away).
instruction_panel = ui.at(kit.start_panel(NS, notch_caption="Hint"), (150, -100), (640, 170), ui.T)
ui.lay(instruction_panel, {"StartMessage": ui.FULL, "StartNotch": ((0, 0), (80, 50), ui.RIGHT, ui.L)})
for path in ("StartMessage", "StartMessage/StartMessageText"):
    find(instruction_panel, path)["components"][0]["raycastTarget"] = False
inference = chembench.inference(NS, (1000, 170))

shell = labframe.Shell(NS, "Swing a pendulum and find what its time period depends on, watch a row of pendulums "
                           "make a wave, and see Newton's cradle pass a knock from ball to ball.",
                       ((24, -300), (380, 230), ui.TL), objective_lines=150, tab_width=960,
                       extra=[inference, instruction_panel], rects=dict(kit.INFERENCE_RECTS))


# ---- the concept bench ---------------------------------------------------------------------------------
PIVOT_Y = 1.38
RED_X, BLUE_X = -0.12, 0.2
# The sliders each pendulum has: its key, slider, caption (with the pendulum's colour), range and start.
SLIDERS = (("length", "LengthSlider", "%s string's length (x 10 cm)", 2, 13, 10),
           ("mass", "MassSlider", "%s bob's mass (x 100 g)", 1, 5, 1),
           ("friction", "FrictionSlider", "%s friction: low, medium, high", 0, 2, 0))
PLANETS = [("Mars", 3.72, "3.72"), ("Mercury", 3.59, "3.59"), ("Moon", 1.64, "1.64"), ("Jupiter", 25.58, "25.58"),
           ("Space", 0.0, "0")]

# The slider panels first: the red and the blue pendulum each have a length, mass and friction slider.
rows = {colour: {key: captioned_slider(colour + slider, caption % colour, lo, hi, value)
                 for key, slider, caption, lo, hi, value in SLIDERS} for colour in ("Red", "Blue")}
panels = {}
blue_groups = []
for key, title in (("length", "Length"), ("mass", "Mass"), ("friction", "Friction")):
    red_row, blue_row = rows["Red"][key][0], rows["Blue"][key][0]
    for row, y in ((red_row, -50), (blue_row, -130)):  # across the panel, the red over the blue
        ui.at(row, (0, y), (-20, 70), ui.T)
        row["rect"]["anchorMin"], row["rect"]["anchorMax"] = [0, 1], [1, 1]
    blue_groups.append(blue_row)
    panels[key] = ui.panel(title + "Panel", [ui.at(ui.text(title + "Title", title), (0, -6), (300, 36), ui.T), red_row,
                                             blue_row], active=False, where=((-24, 140), (440, 220), ui.BR, ui.BR))
friction_note = ui.notice("FrictionInstruction", "Friction slows the swing down: watch it die away.",
                          ((-24, 372), (440, 60), ui.BR, ui.BR), color=ui.YELLOW, active=False)
cells = {}
# Four columns of 120 centred on the panel, so the last ("Friction") ends inside it.
table_rows = [ui.at(ui.text("TableHead%d" % i, h, size=22), (-180 + 120 * i, -50), (120, 34), ui.T)
              for i, h in enumerate(["", "Length", "Mass", "Friction"])]
for r, colour in enumerate(("Red", "Blue")):
    table_rows.append(ui.at(ui.text("Table%sName" % colour, colour, size=22), (-180, -92 - 40 * r), (120, 34), ui.T))
    for i, what in enumerate(("Length", "Mass", "Friction")):
        t = ui.at(ui.text(colour + what, "-", size=22), (-60 + 120 * i, -92 - 40 * r), (120, 34), ui.T)
        cells[colour + what] = t
        table_rows.append(t)
table = ui.panel("InfoPanel_Chart", [ui.at(ui.text("TableTitle", "Reading table"), (0, -8), (300, 34), ui.T)]
                 + table_rows, active=False, where=((-24, 140), (520, 190), ui.BR, ui.BR))
one = ui.notice("DisablePanel", "One pendulum on the bench", ((-24, 92), (440, 40), ui.BR, ui.BR), size=20)

# The left column: what the student changes.
mode = chooser("SelectMode", ["Length", "Mass", "Friction", "Reading table", "Gravity"], prompt="Change a factor")
shape = chooser("SelectShape", ["Sphere", "Cube", "Cuboid", "Cylinder"], value=0, prompt="Bob's shape")
single = ui.button("SinglePendulum", "One pendulum", size=22)
double = ui.button("DoublePendulum", "Two pendulums", size=22)
ruler_t, trace_t, both_t = toggle("RulerToggle", "Ruler"), toggle("TraceToggle", "Period trace"), \
    toggle("DragBothToggle", "Drag both together")
time_row, time_slider = captioned_slider("TimeSlider", "Slow motion", 0.1, 1, 1, whole=False)
time_text = ui.at(ui.text("TimeValue", "x 1.00", size=22, align="MiddleRight"), (-10, -4), (120, 32), ui.TR)
time_row["children"].append(time_text)
stop_button = ui.button("ResetPendulums", "Stop the pendulums", size=22, color=ui.RESET_RED)
energy_btn = ui.button("EnergyChartButton", "Energy chart", size=22)
bars, bar_texts = [], []
energy_rows = [ui.at(ui.text("EnergyTitle", "Energy of the red bob"), (0, -8), (400, 34), ui.T)]
for i, (n, caption, tint) in enumerate((("Kinetic", "Kinetic", [0.9, 0.45, 0.1, 1]),
                                        ("Potential", "Potential", [0.2, 0.45, 0.85, 1]),
                                        ("Total", "Total", [0.2, 0.6, 0.3, 1]),
                                        ("Thermo", "Lost to friction", [0.7, 0.2, 0.2, 1]))):
    bar = screens.reading_bar(n + "Bar", 0, 1, tint)
    value = ui.text(n + "Value", "0.000 J", size=22, align="MiddleRight")
    energy_rows += [ui.at(ui.text(n + "Caption", caption, size=22, align="MiddleLeft"), (14, -50 - 52 * i),
                          (200, 30), ui.TL),
                    ui.at(bar, (210, -54 - 52 * i), (140, 20), ui.TL),
                    ui.at(value, (-10, -50 - 52 * i), (110, 30), ui.TR)]
    bars.append(bar)
    bar_texts.append(value)
energy_chart = ui.panel("EnergyChart", energy_rows, active=False, where=((-480, 224), (480, 270), ui.BR, ui.BR))
# The choosers last, so that their open lists lie over the controls above which they open.
concept_column = ui.panel("ConceptControls", sidepanel.stacked([
    (single, 50), (double, 50), (ruler_t, 44), (trace_t, 44), (both_t, 44), (time_row, 70),
    (stop_button, 52),
    (energy_btn, 50), (shape, 50), (mode, 50)], 340, 12),
    where=((24, -150), (380, 700), ui.TL, ui.TL))
# Under the bob at rest: the bench's start message slides in at the top as the bench opens.
drag_hint = hint("DragHint", "Click the red bob, drag it to one side and let go.", ((-50, -700), (560, 70), ui.T, ui.T))
reset_hint = hint("StopHint", "Now stop the pendulums with this button.", ((410, -520), (420, 70), ui.TL, ui.TL))

# The gravity bench's screen: a planet chooser under each pendulum and the way back.
case1 = chooser("SetCase1", [p[0] for p in PLANETS], value=0, prompt="Planet")
case2 = chooser("SetCase2", [p[0] for p in PLANETS], value=3, prompt="Planet")
back = ui.button("BackToNormal", "Back to the Earth", size=22)
gravity_panel = ui.panel("GravityControls", [
    ui.at(ui.text("GravityTitle", "Pendulums on other planets"), (0, -8), (340, 34), ui.T),
    ui.at(ui.text("Case1Caption", "Left pendulum", size=22), (0, -52), (340, 30), ui.T),
    ui.at(case1, (0, -88), (300, 50), ui.T),
    ui.at(ui.text("Case2Caption", "Right pendulum", size=22), (0, -152), (340, 30), ui.T),
    ui.at(case2, (0, -188), (300, 50), ui.T),
    ui.at(back, (0, 16), (300, 52), ui.B)], where=((24, -150), (380, 340), ui.TL, ui.TL))
# The second chooser's list opens over the first's: the second comes after it, the first's list
# after both while open lies under the second's head only when both are open, which the list's
# closing on the next press prevents.
canvas1 = ui.canvas("ConceptScreen", [panels["length"], panels["mass"], panels["friction"], table, friction_note,
                                      one, energy_chart, concept_column, drag_hint, reset_hint], sorting=2)
canvas2 = ui.canvas("GravityScreen", [gravity_panel], sorting=2, active=False)

# The normal bench: the stand, the red and the blue pendulum, the ruler, the traces, the board.
sl = {c: {slider: rows[c][key][1] for key, slider, *_ in SLIDERS} for c in ("Red", "Blue")}
red = pendulum("RedString", (RED_X, PIVOT_Y, 0), 1.0, RED, constraints=True, sliders=sl["Red"])
blue = pendulum("BlueString", (BLUE_X, PIVOT_Y, 0), 0.7, BLUE_BOB, constraints=True, sliders=sl["Blue"],
                active=False)
rows["Blue"]["length"][1]["components"][0]["value"] = 7
red["components"][0]["SecondPendulum"] = R(blue, PC)
blue["components"][0]["SecondPendulum"] = R(red, PC)
the_board, texts = apparatus.chalk_board("PeriodBoard", (1.08, 1.0, 0.25), (1.15, 1.0), [
    ("BoardRedTitle", "Red pendulum"), ("BoardRed", "T = 2.007 s"), ("MeasuredRed", "Measured: -"),
    ("AngleRed", ""), ("BoardBlueTitle", "Blue pendulum"), ("BoardBlue", "-"), ("MeasuredBlue", "")])
blue_texts = [texts["BoardBlue"], texts["MeasuredBlue"]]
# The board's blue lines come and go with the blue pendulum, as its sliders do.
blue_board = [texts["BoardBlueTitle"]] + blue_texts
red["components"].append({"type": NS + "PendulumBehaviour", "text": R(texts["AngleRed"], "TextMesh"),
                          "pivot": R(red)})
trail_red, trail_blue = trail("RedTrace", red, [1, 0.45, 0.3, 1]), trail("BlueTrace", blue, [0.35, 0.6, 1, 1])
scale = apparatus.metre_rule("Scale", PIVOT_Y, RED_X - 0.1)
normal = apparatus.group("NormalSetup", (0, 0, 0), [
    stand("ConceptStand", -0.62, PIVOT_Y, 0.95), clamp("RedClamp", (RED_X, PIVOT_Y, 0)),
    clamp("BlueClamp", (BLUE_X, PIVOT_Y, 0)), red, blue, scale, trail_red, trail_blue, the_board])

# The gravity bench: two stands, each with its planet's pendulum and board.
gravity_objects, gboards = [], {}
for i, (x, option) in enumerate(((-0.56, 0), (0.56, 3)), start=1):
    p = pendulum("Gravity%d" % i, (x, PIVOT_Y - 0.1, 0), 1.0, [0.9, 0.6, 0.15, 1], shapes=False,
                 gravity=PLANETS[option][1])
    b, t = apparatus.chalk_board("PlanetBoard%d" % i, (x, 1.66, 0.45), (0.98, 0.44), [
        ("BoardName_%d" % i, PLANETS[option][0]), ("BoardGravity_%d" % i, "g = %s m/s\u00b2" % PLANETS[option][2]),
        ("BoardTP_%d" % i, "T = ")])
    gboards.update(t)
    gravity_objects += [stand("GravityStand%d" % i, x - 0.3, PIVOT_Y - 0.1, 0.36),
                        clamp("GravityClamp%d" % i, (x, PIVOT_Y - 0.1, 0)), p, b]
    gboards["p%d" % i] = p
gravity_setup = apparatus.group("GravitySetup", (0, 0, 0), gravity_objects, active=False)

concept = O("ConceptBench", [], [normal, gravity_setup, canvas1, canvas2], active=False)
c = {"type": NS + "ConceptController", "benchName": "Concept",
     "startText": "Drag a pendulum to either side and observe its motion.\n\nPlay with multiple factors such as "
                  "length, mass, shape, gravity, friction to observe and understand their impact on the motion of "
                  "the pendulum.",
     "inference": "The time period of a pendulum is dependent only on the length of its string and acceleration "
                  "due to gravity.",
     "tourHints": [R(drag_hint), R(reset_hint)], "DragHint": R(drag_hint), "ResetHint": R(reset_hint),
     "RedString": R(red, PC), "BlueString": R(blue, PC), "Gravity1": R(gboards["p1"], PC),
     "Gravity2": R(gboards["p2"], PC), "BlueBall": R(blue), "BlueControls": [R(g) for g in blue_groups + blue_board],
     "DisablePanel": R(one), "SinglePendulumBtn": R(single, "Button"), "DoublePendulumBtn": R(double, "Button"),
     "BacktoNormal": R(back, "Button"), "ResetBtn": R(stop_button, "Button"),
     "selectMode": R(mode, NS + "ChoiceList"), "SelectShape": R(shape, NS + "ChoiceList"),
     "SetCase1": R(case1, NS + "ChoiceList"), "SetCase2": R(case2, NS + "ChoiceList"),
     "LengthPannel": R(panels["length"]), "MassPanel": R(panels["mass"]), "FrictionPanel": R(panels["friction"]),
     "InfoPanel_Chart": R(table), "FrictionInstruction": R(friction_note),
     "TimeSlider": R(time_slider, "Slider"), "TimeText": R(time_text, "Text"),
     "Ruler": R(ruler_t, "Toggle"), "PeriodTress": R(trace_t, "Toggle"), "DragBothToggle": R(both_t, "Toggle"),
     "Scale": R(scale), "TrailRed": R(trail_red), "TrailBlue": R(trail_blue),
     "BoardtextRed": R(texts["BoardRed"], "TextMesh"), "MeasuredRed": R(texts["MeasuredRed"], "TextMesh"),
     "BoardTextBlue": R(blue_texts[0], "TextMesh"), "MeasuredBlue": R(blue_texts[1], "TextMesh"),
     "GravitySetup": R(gravity_setup), "NormalSetup": R(normal), "Canvas1": R(canvas1), "Canvas2": R(canvas2),
     "EnergyChart": R(energy_chart), "EnergyChartBtn": R(energy_btn, "Button")}
for k, b, t in zip(("KineticEnergySlider", "PotentialEnergySlider", "TotalEnergySlider", "EThermoSlider"), bars,
                   bar_texts):
    c[k] = R(b, "Slider")
    c[k.replace("EnergySlider", "Text").replace("EThermoSlider", "ThermoText")] = R(t, "Text")
for k in ("BoardName_1", "BoardName_2", "BoardGravity_1", "BoardGravity_2", "BoardTP_1", "BoardTP_2"):
    c[k] = R(gboards[k], "TextMesh")
for k, t in cells.items():
    c[k] = R(t, "Text")
concept["components"].append(c)


# ---- the pendulum wave -------------------------------------------------------------------------------
WAVE_BAR_Y = 1.05
WAVE_N = 8


def wave_lengths(different):
    """Lengths that make the wave: pendulum i swings 20 + i times in 30 s; or all the same."""
    if not different:
        return [0.45] * WAVE_N
    return [round(9.8 * (30 / (2 * math.pi * (20 + i))) ** 2, 4) for i in range(WAVE_N)]


CASES = [("Same masses, same lengths", False, False), ("Same masses, different lengths", False, True),
         ("Different masses, same lengths", True, False), ("Different masses, different lengths", True, True)]
BOB_COLOURS = [[0.85, 0.15, 0.12, 1], [0.95, 0.55, 0.1, 1], [0.9, 0.8, 0.1, 1], [0.3, 0.7, 0.2, 1],
               [0.1, 0.6, 0.7, 1], [0.2, 0.35, 0.85, 1], [0.5, 0.25, 0.75, 1], [0.8, 0.3, 0.6, 1]]


xs = [-0.56 + 0.16 * i for i in range(WAVE_N)]
frame = [apparatus.block("WaveBase", (0, 0.015, 0), (1.45, 0.03, 0.5), DARK),
         apparatus.rod("WavePostL", (-0.7, 0.03, 0), (-0.7, WAVE_BAR_Y + 0.03, 0), 0.014, METAL),
         apparatus.rod("WavePostR", (0.7, 0.03, 0), (0.7, WAVE_BAR_Y + 0.03, 0), 0.014, METAL),
         apparatus.rod("WaveBar", (-0.72, WAVE_BAR_Y, 0), (0.72, WAVE_BAR_Y, 0), 0.012, METAL)]
groups = []
for k, (case_caption, masses, lengths) in enumerate(CASES):
    ls = wave_lengths(lengths)
    kids = []
    for i, x in enumerate(xs):
        size = 0.022 * (1 + 0.06 * i) if masses else 0.028
        colour = BOB_COLOURS[i] if masses else [0.8, 0.2, 0.15, 1]
        # Each swings across the row (about the row's direction), so that the row's pendulums never meet.
        kids += [apparatus.group("Wave%dHolder%d" % (k, i), (x, WAVE_BAR_Y, 0), [
            pendulum("Wave%dPendulum%d" % (k, i), (0, 0, 0), ls[i], colour, bob=size, draggable=False,
                     shapes=False)], rot=(0, 90, 0)), clamp("Wave%dClamp%d" % (k, i), (x, WAVE_BAR_Y - 0.02, 0))]
    groups.append(apparatus.group("Case%d" % k, (0, 0, 0), kids, active=k == 0))
case_select = chooser("SelectCase", [c[0] for c in CASES], prompt="Choose a case", width=420, size=20)
angle_row, angle_slider = captioned_slider("AngleSlider", "Pull the row aside (degrees)", 0, 60, 0)
angle_text = ui.at(ui.text("AngleValue", "0\u00b0", size=22, align="MiddleRight"), (-10, -4), (90, 32), ui.TR)
angle_row["children"].append(angle_text)
release_row = ui.button("ReleaseRow", "Release", size=22)
release_row["components"][1]["interactable"] = False
period_btn = ui.button("TimePeriodButton", "Show Time Period", size=22)
case_caption = ui.text("CaseCaption", CASES[0][0], size=22)
wave_column = ui.panel("WaveControls", sidepanel.stacked([
    (case_caption, 40), (angle_row, 70), (release_row, 52), (period_btn, 52), (case_select, 50)], 420, 14),
    where=((24, -150), (460, 420), ui.TL, ui.TL))
period_texts = [ui.at(ui.text("Period%d" % i, "-", size=22, align="MiddleLeft"), (20, -50 - 36 * i), (360, 32), ui.TL)
                for i in range(WAVE_N)]
period_panel = ui.panel("PeriodPanel", [ui.at(ui.text("PeriodTitle", "Time periods"), (0, -8), (300, 34), ui.T)]
                        + period_texts, active=False, where=((-24, 40), (420, 350), ui.BR, ui.BR))  # below the zoom
wave_hints = {name: hint(name, said, ((500, y), size, ui.TL, ui.TL)) for name, said, y, size in (
    ("CaseHint", "Choose a case here.", -380, (360, 70)),
    ("SliderHint", "Drag the slider to pull the row aside.", -230, (420, 70)),
    ("ReleaseHint", "Release the row.", -300, (300, 60)),
    ("PeriodHint", "See each pendulum's time period.", -366, (420, 60)))}
wave_screen = ui.canvas("WaveScreen", [period_panel, wave_column] + list(wave_hints.values()), sorting=2)
wave = O("WaveBench", [], [apparatus.group("WaveFrame", (0, 0, 0), frame + groups, rot=(0, -35, 0)), wave_screen],
         active=False)
wave["components"].append(dict({
    "type": NS + "WaveController", "benchName": "Pendulum Wave",
    "startText": "Explore through multiple cases to observe the pattern produced because of the motion of "
                 "multiple pendulums.\n\nUnderstand the cause of the wave - like pattern",
    "inference": "The wave-like pattern is produced due to the difference in time periods of the pendulums due "
                 "to variation in string lengths.",
    "tourHints": [R(h) for h in wave_hints.values()], "Case": [R(g) for g in groups], "captions": [c[0] for c in CASES],
    "Case1Slider": R(angle_slider, "Slider"), "releasePendulum": R(release_row, "Button"),
    "TimePeroiod": R(period_btn, "Button"), "PeriodPanel": R(period_panel), "TextCase": R(case_caption, "Text"),
    "AngleText": R(angle_text, "Text"), "PeriodTime": [R(t, "Text") for t in period_texts],
    "SelectCase": R(case_select, NS + "ChoiceList")}, **{k: R(h) for k, h in wave_hints.items()}))


# ---- Newton's cradle ------------------------------------------------------------------------------------

cradle_model, arms, vacuum = pendulums.newtons_cradle(NS)
# The bench screen: the mode, the slider or the cases, release, reset, air or vacuum, the sound.
cradle_mode = chooser("SelectCaseMode", ["Lift balls on one side", "Balls on both sides"], value=0,
                      prompt="How to lift the balls", width=420, size=20)
ball_row, balls = captioned_slider("BallSlider", "Balls lifted on the left", 0, 4, 0)
case_names = ["One and one", "Two and one", "Three and one", "Three and two", "Two and two"]
case_buttons = []
for k, n in enumerate(case_names):
    b = ui.button("Case%d" % (k + 1), n, size=20)
    # The chosen case's mark stands in the column's margin left of its button, inside the panel.
    mark = ui.note("Case%dMark" % (k + 1), "\u25b6", ((-5, 0), (30, 30), ui.L, ui.RIGHT), color=ui.ORANGE)
    b["children"].insert(0, mark)
    case_buttons.append(ui.at(b, (0, -50 - 50 * k), (380, 44), ui.T))
slider_panel = O("BallSliderPanel", [], [ui.at(ball_row, (0, 0), (420, 70), ui.T)], ui=True)
ui.at(slider_panel, (0, -76), (420, 80), ui.T)
case_panel = O("CaseButtonPanel", [], [ui.at(ui.text("CasesTitle", "Lift:", size=22), (0, -6), (300, 34), ui.T)]
               + case_buttons, active=False, ui=True)
ui.at(case_panel, (0, -76), (420, 310), ui.T)
release_balls, reset_balls = ui.button("ReleaseBalls", "Release", size=22), ui.button("ResetBalls", "Reset", size=22,
                                                                                      color=ui.RESET_RED)
vacuum_on, vacuum_off = ui.button("VacuumOn", "Vacuum", size=22), ui.button("VacuumOff", "Air", size=22)
sound = ui.button("SoundButton", "Sound: on", size=22)
release_balls["components"][1]["interactable"] = False
clock_face = ui.text("ClockFace", "00:00", size=30)
clock = ui.paint(O("CradleClock", [{"type": NS + "ClockController"}], [ui.fill(clock_face)], ui=True), ui.PANEL)
cradle_column = ui.panel("CradleControls", [], where=((24, -150), (460, 640), ui.TL, ui.TL))
lower_row = [(release_balls, (-108, -400)), (reset_balls, (108, -400)), (vacuum_on, (-108, -466)), (vacuum_off, (108, -466)),
             (sound, (-108, -532)), (clock, (108, -532))]
for o, (x, y) in lower_row:
    ui.at(o, (x, y), (196, 52), ui.T)
ui.at(cradle_mode, (0, -12), (420, 50), ui.T)
cradle_column["children"] = [slider_panel, case_panel] + [o for o, _ in lower_row] + [cradle_mode]
cradle_hints = {key: hint("Cradle" + key, said, ((500, y), (width, 60), ui.TL, ui.TL)) for key, said, y, width in (
    ("SliderHint", "Drag the slider to lift balls.", -230, 380), ("ReleaseHint", "Release the balls.", -550, 300),
    ("ResetHint", "Reset the cradle.", -620, 300))}
cradle_screen = ui.canvas("CradleScreen", [cradle_column] + list(cradle_hints.values()), sorting=2)
cradle = O("CradleBench", [], [cradle_model, vacuum, cradle_screen], active=False)
cradle["components"].append(dict({
    "type": NS + "CradleController", "benchName": "Newton's Cradle",
    "startText": "Observe the pattern of pendulums when a bob/combination of spheres is set into motion.\n\n"
                 "Observe the pattern and understand the phenomenon of momentum transfer.",
    "inference": "When pendulum spheres of the same mass, material, and size are struck against another as part "
                 "of their free motion, they transmit a force that pushes another sphere and sets it in motion.",
    "tourHints": [R(h) for h in cradle_hints.values()], "Arms": [R(a, NS + "NewtonsCradle") for a in arms],
    "bobslider": R(balls, "Slider"), "Release": R(release_balls, "Button"), "Reset": R(reset_balls, "Button"),
    "Release2": R(release_balls, "Button"), "Reset2": R(reset_balls, "Button"), "Vaccum": R(vacuum_on, "Button"),
    "Normal": R(vacuum_off, "Button"), "AudioBtn": R(sound, "Button"),
    "CaseButtons": [R(b, "Button") for b in case_buttons], "SelectCase": R(cradle_mode, NS + "ChoiceList"),
    "SliderPanel": R(slider_panel), "Case2ButtonPanel": R(case_panel), "VaccumObj": R(vacuum),
    "Clock": R(clock, NS + "ClockController"), "ballGap": pendulums.CRADLE_GAP},
     **{k: R(h) for k, h in cradle_hints.items()}))


# ---- the lab's experiments ----------------------------------------------------------------------------
shell.templates([concept, wave, cradle])
manager = shell.manager()
controller = labframe.controller(NS, manager, [shell.experiment(n, b, [], []) for n, b in
                                               (("Concept", concept), ("Pendulum Wave", wave),
                                                ("Newton's Cradle", cradle))], name="Main")
views = viewpoints.around(((0, 0.95, -2.7), 6), ((2.6, 0.95, 0), 6), ((0, 3.2, -0.05), 88))
scene = shell.scene(controller, (0, 0.75, 0), views, room=[apparatus.table(size=(4, 0.2, 2.4))])
write_json(out_path(__file__, "Pendulum.json"), scene, ensure_ascii=False)
