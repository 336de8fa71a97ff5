#!/usr/bin/env python3
"""Writes Morvane_Distillation.json, the paper chromatography bench: a strip of chromatography paper
lying on the bench beside a pencil, a glass jar with a little solvent, and a retort stand whose
clip holds the paper over the jar; the readings table (each colour's distance, its Rf), the seconds
counter with the solvent's progress, the view buttons and the zoom slider, laid out against
1920 x 1080. This file holds only the bench's data. The content build runs it.
"""
from scenes import apparatus, camera, guidance, labels, out_path, screens, ui, write_json
from scenes.apparatus import DARK, METAL, block, box_collider, group, prop
from scenes.core import O, R, bind
from scenes.namespace import Namespace

ns = Namespace("Morvane_Distillation.")
TITLE = "Paper Chromatography"
PLAN = ("Paper chromatography separates the colours of an ink. Click the pencil to draw the base line and "
        "put a dot of ink on it, click the paper to hang it in the clip, then click the clip to dip the "
        "paper into the solvent. Watch the solvent climb and carry the colours apart, then measure how far "
        "each colour went and find its Rf value: distance of the colour / distance of the solvent front (10 cm).")
HAND = {"asset": "textures/HandCursor.png"}
PAPER_WHITE = [0.97, 0.97, 0.94, 1]
PENCIL_GREY = [0.32, 0.32, 0.34, 1]
INK_BLACK = [0.12, 0.08, 0.16, 1]
SOLVENT = [0.78, 0.9, 1, 0.45]
WET = [0.72, 0.84, 0.95, 0.55]
# The ink's colours, how far each climbs (cm above the base line when the front is at 10 cm).
COLOURS = [("Yellow", [0.98, 0.82, 0.1, 0.95], 8.0), ("Red", [0.9, 0.15, 0.2, 0.95], 5.0),
           ("Blue", [0.15, 0.3, 0.9, 0.95], 3.0)]

PAPER_W, PAPER_H, PAPER_T = 0.04, 0.14, 0.0015
BASE = -PAPER_H / 2 + 0.015  # the base line, in the paper's own frame (its centre at 0)


def sheet(name):
    """The strip itself, in a holder of its own so that its line, dot and colours are not scaled."""
    return prop(name + "Sheet", "cube", (0, 0, 0), (PAPER_W, PAPER_H, PAPER_T), PAPER_WHITE)


def on_face(name, y, scale, color, active=True):
    """A mark drawn on the paper's front face (towards the student, -z)."""
    return prop(name, "cube", (0, y, -PAPER_T / 2 - 0.0004), scale, color, active=active)


def hovered(name, said, hover_said, at, rot=None):
    """A part's name on the bench, and in its place, while the pointer rests on the part, the words
    in blue that say what a click does; and the part's OnMouseHover that swaps them."""
    label = labels.ink(name + "Label", said, at, size=0.006, rot=rot)
    hover = labels.ink(name + "HoverLabel", hover_said, at, size=0.006, rot=rot, color=[0.1, 0.3, 0.85, 1],
                       active=False)
    return label, hover, ns.comp("OnMouseHover", isMouseCursorChange=True, mouseCursor=HAND, toEnable=[],
                                 toEnableOnStart=[R(label)], toEnableOnHover=[R(hover)])


# ---- the bench ----
jar = apparatus.beaker("SolventJar", (0, 0, 0), height=0.13, radius=0.06, liquid=0.11, liquid_color=SOLVENT)
jar_label = labels.ink("SolventLabel", "Solvent", (0, 0.03, -0.075), size=0.006)
stand = group("Stand", (0, 0, 0), [
    block("StandBase", (-0.17, 0.01, 0), (0.14, 0.02, 0.1), DARK),
    prop("StandRod", "cylinder", (-0.2, 0.15, 0), (0.014, 0.14, 0.014), METAL)])

# The loose paper lies flat on the bench (turned 90 about x: its front face up, its foot towards
# the student), the pencil line and the ink dot drawn on it.
PAPER_AT = (0.12, PAPER_T / 2, -0.06)
LINE, DOT = (0.034, 0.0012, 0.0006), (0.006, 0.006, 0.0008)  # the pencil line's and the ink dot's sizes
pencil_line = on_face("PencilLine", BASE, LINE, PENCIL_GREY, active=False)
ink_dot = on_face("InkDot", BASE, DOT, INK_BLACK, active=False)
# Nearer the student than the pencil's label: "Click On the Paper" is long enough to run into it.
paper_label, paper_hover, paper_hovering = hovered("Paper", "Paper", "Paper", (0.1, 0.004, -0.17), (60, 0, 0))
paper = group("Paper", PAPER_AT, [sheet("Paper"), pencil_line, ink_dot], rot=(90, 0, 0))

# The clip on the stand: a boss on the rod, an arm over the jar, the clip holding the paper that
# hangs in it (MainPaper, shown once the loose paper has flown there) over the solvent.
HANG = (0, 0.1, 0)  # where the hung paper's centre is, before the holder lowers it
# The paper's flight to the clip: straight up beside the jar until its foot clears the rim, over to
# the jar's mouth just in front of the clip's arm, down into the jar and back into the clip's jaws.
# The straight line from the bench runs through the glass.
FLIGHT = [(PAPER_AT[0], 0.26, PAPER_AT[2]), (0, 0.26, -0.012), (0, HANG[1], -0.012)]
bands = [on_face("%sBand" % n, 0, (0.03, 0.006, 0.0006), c) for n, c, _ in COLOURS]
wet = prop("Wet", "cube", (0, -0.005, -PAPER_T / 2 - 0.0002), (PAPER_W - 0.002, 0.015, 0.0004), WET)
marks = [group("%sMark" % n, (0.028, 0, -0.002), [
    prop("%sMarkLine" % n, "cube", (0, h / 2, 0), (0.0012, h, 0.0012), DARK),
    prop("%sMarkTick" % n, "cube", (-0.004, h, 0), (0.008, 0.0012, 0.0012), DARK),
    # The words start right of the paper, so that they never cover the band they measure.
    labels.ink("%sMarkText" % n, "%s: %.1f cm" % (n, d), (0.004, h, 0), size=0.0045, anchor="MiddleLeft"),
    # A card behind the words, so they read over the jar's glass and the bench behind it.
    prop("%sMarkCard" % n, "cube", (0.068, h, 0.001), (0.132, 0.011, 0.0005), [1, 1, 1, 1])],
    active=False)
    for n, d, h in ((n, d, d * 0.01) for n, _, d in COLOURS)]
front_mark = labels.ink("FrontMarkText", "solvent front", (0, 0.1 + 0.004, -0.002), size=0.0035)
gradient = group("ColorGradient", (0, BASE, 0), [wet] + bands + marks + [front_mark], active=False,
                 comps=[ns.comp("PaperGradient", wet=R(wet), bands=[R(b) for b in bands],
                                travel=[d for _, _, d in COLOURS])])
main_paper = group("MainPaper", HANG, [sheet("MainPaper"), on_face("MainPencilLine", BASE, LINE, PENCIL_GREY),
                                       on_face("MainInkDot", BASE, DOT, INK_BLACK), gradient], active=False)
holder_label, holder_hover, holder_hovering = hovered("Holder", "Paper holder", "Click to dip the paper",
                                                      (-0.1, 0.215, -0.01))
holder = group("PaperHolder", (0, 0, 0), [
    block("HolderBoss", (-0.2, 0.195, 0), (0.035, 0.035, 0.035), DARK),
    prop("HolderArm", "cube", (-0.1, 0.195, 0), (0.2, 0.012, 0.012), METAL),
    block("HolderClip", (0, 0.18, 0), (0.05, 0.022, 0.012), [0.2, 0.2, 0.22, 1]),
    main_paper, holder_label, holder_hover],
    comps=[box_collider((0.24, 0.045, 0.04), (-0.09, 0.19, 0), active=False),
           ns.comp("PaperHolderAnimation", initiaPos=[0, 0, 0], finalPos=[0, -0.025, 0]), holder_hovering])

# The pencil lies on the bench; to draw it stands on the paper's base line, its point down.
PEN_REST, PEN_REST_ROT = (0.25, 0.007, -0.09), (0, 20, 0)
line_y, line_z = PAPER_AT[1], PAPER_AT[2] + BASE  # the base line on the lying paper
TIP = 0.066
pen_label, pen_hover, pen_hovering = hovered("Pen", "Pencil", "Click the pencil", (0.25, 0.004, -0.125), (60, 0, 0))
pen = group("Pen", PEN_REST, [
    prop("PenBody", "cylinder", (0.006, 0, 0), (0.011, 0.055, 0.011), [0.95, 0.75, 0.15, 1], (0, 0, 90)),
    prop("PenWood", "cylinder", (-0.055, 0, 0), (0.009, 0.005, 0.009), [0.9, 0.78, 0.58, 1], (0, 0, 90)),
    prop("PenPoint", "sphere", (-0.062, 0, 0), (0.004, 0.004, 0.004), PENCIL_GREY),
    prop("PenEraser", "cylinder", (0.066, 0, 0), (0.011, 0.006, 0.011), [0.9, 0.45, 0.5, 1], (0, 0, 90))],
    rot=PEN_REST_ROT,
    comps=[box_collider((0.14, 0.02, 0.02), (0, 0, 0)),
           ns.comp("PenAnimation", initialPos=list(PEN_REST), initialRot=list(PEN_REST_ROT),
                   positions=[[PAPER_AT[0] - 0.017, line_y + TIP + 0.02, line_z],
                              [PAPER_AT[0] - 0.017, line_y + TIP, line_z],
                              [PAPER_AT[0] + 0.017, line_y + TIP, line_z]],
                   rotations=[[0, 0, 90], [0, 0, 80], [0, 0, 80]]), pen_hovering])

paper["components"] += [
    box_collider((PAPER_W, PAPER_H, 0.006), (0, 0, 0), active=False),
    ns.comp("EnableDisable3D", toEnable=[R(main_paper)], toDisable=[R(paper_label), R(paper_hover)],
            isSelfDisable=True, isAnimation=True, isChromatography=True, initialPos=list(PAPER_AT),
            finalPos=list(HANG), via=[list(p) for p in FLIGHT]), paper_hovering]

bench = O("Bench", [], [apparatus.table(), jar, jar_label, stand, holder, paper, paper_label, paper_hover, pen,
                        pen_label, pen_hover])

# ---- the screen ----
title = ui.text_at("Title", TITLE, ((0, -24), (900, 60), ui.T, ui.T), size=40)
# The step's prompt in yellow under the title, the pink warnings under it; only the first prompt shown.
WARN = [1, 0.85, 0.8, 0.97]
pen_prompt, paper_prompt, measure_prompt, holder_prompt, too_early, past_front, not_a_number = [
    ui.notice(n, said, ((0, y), (1000, 64), ui.T, ui.T), size=28, color=c, active=n == "ClickOnPen")
    for n, said, y, c in (
        ("ClickOnPen", "Click the pencil to draw the base line and the ink dot.", -96, ui.YELLOW),
        ("ClickOnPaper", "Click the paper to hang it in the clip over the jar.", -96, ui.YELLOW),
        ("MeasureColours", "Press Measure to see how far a colour went, type it in cm, press Find Rf.", -96, ui.YELLOW),
        ("ClickOnHolder", "Click the paper holder to dip the paper into the solvent.", -96, ui.YELLOW),
        ("StartBeforeCalculating", "Wait until the solvent front has reached the top mark.", -170, WARN),
        ("PastTheFront", "A colour travels between 0 and 10 cm: the solvent front is at 10 cm.", -170, WARN),
        ("NotANumber", "Type the distance as a number of centimetres, such as 4.5.", -170, WARN))]

# The readings table on the left: a row per colour, its distance typed in, Find Rf; the Rf column
# and the distance marks come once the solvent has finished climbing.
ROW0, ROW_H = -150, 80
rows, rf_column = [], []  # per colour: its swatch, name, distance field and Find Rf; its Rf and Measure
head = [ui.text_at("HeadColour", "Colour", ((20, -90), (150, 40), ui.TL, ui.TL), size=24),
        ui.text_at("HeadDistance", "Distance (cm)", ((180, -90), (170, 40), ui.TL, ui.TL), size=24),
        ui.text_at("HeadRf", "Rf", ((520, -90), (90, 40), ui.TL, ui.TL), size=24)]
for i, (n, c, _) in enumerate(COLOURS):
    y = ROW0 - i * ROW_H
    swatch = ui.panel("%sSwatch" % n, color=c[:3] + [1], where=((20, y - 12), (24, 24), ui.TL, ui.TL))
    name = ui.text_at("%sName" % n, n, ((52, y), (120, 48), ui.TL, ui.TL), size=26, align="MiddleLeft")
    field = ui.field_at("%sDistance" % n, ((190, y), (150, 48), ui.TL, ui.TL), size=26)
    find = ui.button_at("%sFindRf" % n, "Find Rf", ((360, y), (140, 48), ui.TL, ui.TL), size=24)
    rf = ui.text_at("%sRf" % n, "0", ((520, y), (90, 48), ui.TL, ui.TL), size=28)
    measure = ui.button_at("%sMeasure" % n, "Measure", ((620, y), (130, 48), ui.TL, ui.TL), size=22,
                           color=ui.NAVY)
    rows += [swatch, name, field, find]
    rf_column += [rf, measure]
fields, finds, rf_texts, measures = rows[2::4], rows[3::4], rf_column[::2], rf_column[1::2]
rf_group = ui.group("RfColumn", rf_column, active=False)
note = ui.text_at("ReadingsNote", "Rf = distance of the colour / 10 cm", ((20, ROW0 - 3 * ROW_H), (720, 40), ui.TL,
                                                                          ui.TL), size=24, align="MiddleLeft")
readings = ui.panel("Readings", [ui.text_at("ReadingsTitle", "Readings", ((0, -20), (300, 50), ui.T, ui.T), size=30)]
                    + head + rows + [note, rf_group], where=((30, -40), (770, 440), ui.L, ui.L))

timer_text = ui.text_at("TimerText", "0 sec", ((90, -20), (170, 44), ui.TL, ui.TL), size=30, align="MiddleLeft")
progress = ui.rect(O("SolventProgress", [{"type": "Image", "color": [0.3, 0.6, 0.95, 1], "imageType": "Filled",
                                          "fillMethod": "Horizontal", "fillAmount": 0}], ui=True),
                   (20, -80), (260, 22), ui.TL, ui.TL)
progress_track = ui.rect(O("SolventTrack", [{"type": "Image", "color": list(ui.GREY)}], ui=True), (20, -80),
                         (260, 22), ui.TL, ui.TL)
progress_caption = ui.text_at("ProgressCaption", "Solvent climbing", ((20, -108), (260, 30), ui.TL, ui.TL), size=22,
                             active=False)
timer_panel = ui.panel("TimerPanel", [ui.text_at("TimeCaption", "Time", ((20, -20), (70, 44), ui.TL, ui.TL), size=26,
                                                 align="MiddleLeft"), timer_text, progress_track, progress,
                                      progress_caption],
                       where=((-30, -440), (300, 150), ui.TR, ui.TR))
restart = ui.button_at("RestartButton", "Restart", ((-30, 40), (200, 60), ui.BR, ui.BR), color=ui.RESET_RED)

column, view_buttons, zoom_slider, zoom_panel = camera.view_column()
caption = ui.text_at("CameraViewCaption", "Front View", ((-30, -620), (200, 40), ui.TR, ui.TR), size=24)
screen = ui.canvas("Canvas", [title, pen_prompt, paper_prompt, measure_prompt, holder_prompt, too_early, past_front, not_a_number, readings, timer_panel, restart,
                              column, zoom_panel, caption])

# ---- the manager and the camera ----
manager = O("ChromatographyManager", [ns.comp(
    "ChromatographyManager", mainPaper=R(main_paper), paper=R(paper), inkDot=R(ink_dot), pencilLine=R(pencil_line),
    colorGradient=R(gradient), gradientImage=R(progress, "Image"), timerText=R(timer_text),
    distanceValueText=[R(f, "InputField") for f in fields], rfValueTexts=[R(t, "Text") for t in rf_texts],
    calculateRF=R(rf_group), startBeforeCalculating=R(too_early), pastTheFront=R(past_front),
    notANumber=R(not_a_number),
    clickOnPaper=[R(paper_label), R(paper_hover)], clickOnPenText=R(pen_prompt), clickOnHolder=R(holder_prompt), clickOnPaperText=R(paper_prompt), measureText=R(measure_prompt),
    progressCaption=R(progress_caption),
    textsToReset=[R(t, "Text") for t in rf_texts], pen=R(pen), paperHolder=R(holder))])
# Each colour's Find Rf works out its Rf; its Measure shows its distance mark on the paper.
for i, (find, measure) in enumerate(zip(finds, measures)):
    bind(find, ns.call(manager, "ChromatographyManager", "CalculateRFValue", i))
    bind(measure, ns.call(manager, "ChromatographyManager", "EnableScaleText", R(marks[i])))
bind(restart, ns.call(manager, "ChromatographyManager", "PrePrcoess"))

# The bench is seen right of the screen's middle, clear of the readings table on the left.
FRONT = ((-0.17, 0.3, -0.85), (14.5, 0, 0))
places = {"Front": FRONT, "Left": ((-0.9, 0.3, 0.0), (14.5, 90, 0)), "Right": ((0.85, 0.3, 0.0), (14.5, -90, 0)),
          "Top": ((-0.12, 0.95, -0.15), (80, 0, 0))}
cam, target, poses, switch = camera.orbit(ns.ns, (0, 0.1, 0), places, view_buttons, screen,
                                          zoom_slider, fov=40,
                                          mouse={"minZoomV": 20, "maxZoomV": 120})
zoom_slider["components"][0]["value"] = 40
zoom_slider["components"][0]["onValueChanged"] = [ns.call(cam, "MouseMovement", "SliderZoom")]
switch["components"][-1]["cameraText"] = R(caption, "Text")
pointer = O("MouseCursor", [ns.comp("MouseCursor")])

# The plan between the readings and the clock: over the middle it cut the Find Rf buttons in two.
help_canvas = guidance.windows(PLAN, plan_rect=((232, 0), (760, 440)))

scene = {"objects": [cam, target, *poses.values(), switch, pointer, camera.sun(), bench, manager, screen, help_canvas,
                     screens.event_system()]}
write_json(out_path(__file__, "Morvane_Distillation.json"), scene)
