#!/usr/bin/env python3
"""Writes LifeProcesses.json: the life-processes bench with its six activities behind four tabs
(amoeba under the microscope, lime water and exhaled air, lung capacity, the runner's cellular
respiration, blood pressure, the nephron), the shared controls, the two quizzes and the guidance
steps 0 to 31. For the window: the lab room with its table, each activity's apparatus made of
primitive meshes (clickable parts with colliders fitted round them), and a screen laid out against
1920 x 1080 with the tab bar along the top. The screen is made first, so that each activity's
parts are made with the controls they drive.
"""
import functools
import math

from scenes import apparatus, camera as views, guidance, meshes, out_path, pointers
from scenes import mcq, orbiting, tour, ui, write_json
from scenes.props import hidden
from scenes.animators import Anim, St, Toggle, When
from scenes.core import O, R, bind, bind_each, call, find, set_active
from scenes.curves import move, scale, show, turn
from scenes.freeing import freeing_tour
from scenes.materials import material
from scenes.namespace import Namespace

NS = "LifeProcesses."
ns = Namespace(NS)
prop, group = apparatus.prop, apparatus.group
SKIN, TROUSERS, HAIR = [0.87, 0.68, 0.53, 1], [0.2, 0.22, 0.3, 1], [0.2, 0.13, 0.08, 1]
LIME_CLEAR, LIME_MILKY = [0.85, 0.93, 0.95, 0.45], [0.96, 0.96, 0.93, 0.95]
DARK_RED, GREEN = [0.7, 0.2, 0.12, 1], [0.12, 0.45, 0.18, 1]
# A standing person 1 m tall, their origin at their feet: each piece's mesh, place and size.
PERSON = [("Legs", "cube", (0, 0.22, 0), (0.2, 0.44, 0.12)), ("Body", "capsule", (0, 0.62, 0), (0.28, 0.22, 0.18)),
          ("ArmL", "capsule", (-0.18, 0.62, 0), (0.07, 0.17, 0.07)),
          ("ArmR", "capsule", (0.18, 0.62, 0), (0.07, 0.17, 0.07)),
          ("Head", "sphere", (0, 0.95, 0), (0.2, 0.22, 0.2)), ("Hair", "sphere", (0, 1.01, 0.02), (0.21, 0.12, 0.2))]


def Person(name, pos, shirt, height=1.0, rot=(0, 0, 0), kids=()):
    """A standing person `height` tall: legs, body, arms, head with hair, then `kids`."""
    looks = {"Legs": TROUSERS, "Head": SKIN, "Hair": HAIR}
    return group(name, pos, [prop(name + piece, mesh, [height * v if v else 0 for v in at], [height * v for v in size],
                                  looks.get(piece, shirt)) for piece, mesh, at, size in PERSON] + list(kids), rot=rot)


def Box(size, center=None):
    return dict({"type": "BoxCollider", "size": list(size)}, **({"center": list(center)} if center else {}))


def Clicked(o, kind, collider, *after, **fields):
    """`o` as a part the student clicks: its class (`fields` its own), its collider, the components
    it has (its mesh), then `after`."""
    o["components"] = [ns.comp(kind, **fields), collider] + o["components"] + list(after)
    return o


def animators(*objects):
    return [R(o, "Animator") for o in objects]


# --- screen helpers --------------------------------------------------------------------------

LOCKED = [0.6, 0.6, 0.6, 1]  # a locked button darkens, its caption still readable
Btn = functools.partial(ui.button_at, locked=LOCKED)
Label, Panel = ui.text_at, ui.panel
# The full-screen activity screens are masked 1 px inside the window: a panel slid out of view is
# cut away by the mask, not left lying outside the window.
MASKED = ((0, 0), (-2, -2), (0, 0), ui.C, (1, 1))


def Screen(name, kids, active=True):
    return ui.group(name, kids, MASKED, active, comps=[{"type": "RectMask2D"}])


def Controls(names, captions=("Pause", "Restart", "Exit")):
    """A view's row of buttons (play or pause, restart, exit), left to right in their holder."""
    return [Btn(n, c, ((k * 170, 0), (150, 56), ui.BL, ui.BL)) for k, (n, c) in enumerate(zip(names, captions))]


def Filled(o, method, **fields):
    """A picture drawn only up to its fill amount (a bar's or a column's level)."""
    o["components"][0].update(imageType="Filled", fillMethod=method, **fields)
    return o


# --- the screen -------------------------------------------------------------------------------

# The tab bar starts right of the app's back button, which the app puts at the top left.
# Each sub-tab: its caption and the tab manager's method that opens it.
SUB_TABS = [("Nutrition", [("Heterotrophic Nutrition", "HeterotrophicTab")]),
            ("Respiration", [("Lime Water Test", "LimeWaterExperimentTab"), ("Lung Capacity", "LungCapacityTab"),
                             ("Cellular Respiration", "CellularRespirationTab")]),
            ("Transportation", [("Blood Pressure", "BloodPressureTab")]), ("Excretion", [("Nephron", "NephronTab")])]
tab_buttons, sub_panels, sub_buttons = ui.tab_rows(
    [(tab + "Tab", tab, tab + "SubTabs", [(c.replace(" ", ""), c) for c, _ in subs]) for tab, subs in SUB_TABS], Btn)
tab_all = ui.group("TabBar", tab_buttons + sub_panels, ((0, 0), (1920, 1080), ui.C, ui.C))
other_sim = hidden(Label("OtherSimMessage", "", ((0, -100), (600, 40), ui.T, ui.T), size=22))

# Shared controls along the bottom left: reset, speed, labels.
reset_btn = Btn("ResetButton", "Reset", ((30, 30), (150, 56), ui.BL, ui.BL), color=DARK_RED)
speed_btn = Btn("SpeedButton", "Speed", ((195, 30), (150, 56), ui.BL, ui.BL))
label_btn = Btn("LabelsButton", "Show Labels", ((360, 30), (200, 56), ui.BL, ui.BL), active=False)
speed_text = Label("SpeedText", "Speed = 1x", ((0, 0), (200, 40), ui.C, ui.C), size=22, color=ui.WHITE)
speed_note = Panel("SpeedNotice", [speed_text], ui.NAVY, where=((195, 96), (200, 44), ui.BL, ui.BL))
speed_note["rect"]["scale"] = [0, 0, 0]
instr_btn = Btn("InstructionButton", "Instructions", ((-30, -20), (220, 56), ui.TR, ui.TR))

# The camera's view buttons and zoom slider down the right edge.
camera_buttons, view_of, zoom, zoom_panel = views.view_column(Btn, zoom_at=((0, 0), (1920, 1080), ui.C, ui.C))

# Amoeba: the notice to click the dropper, the microscope button, the slide view's controls and
# its captions, and its quiz.
dropper_note = ui.notice("DropperNotice", "Click the dropper to put a drop of water on the glass slide.",
                         ((0, 180), (640, 60), ui.B, ui.B))
micro_btn = Btn("MicroscopeButton", "Look through the microscope", ((0, 110), (420, 56), ui.B, ui.B), active=False)
slide_controls = Controls(("AmoebaPlayPause", "AmoebaReset", "AmoebaExit"))
# Exit is the slide view's one way back to the bench: a second button doing the same, beside the
# app's own Back, left the student choosing between three.
slide_panel = ui.group("SlideViewControls", slide_controls, ((0, 30), (490, 56), ui.B, ui.B), False)
step_name = ui.notice("StepNamePanel", "", ((0, -120), (560, 64), ui.T, ui.T), (0, 0), 30, ui.NAVY, ui.WHITE,
                      active=False, text_name="StepName")
step_text_panel = ui.notice("StepDescriptionPanel", "", ((40, 0), (520, 320), ui.L, ui.L), (30, 20), 24, active=False,
                            text_name="StepText")  # the zoom slider stays on the right


# A quiz of three questions over the activity, its way on in green.
Quiz = functools.partial(mcq.panel, ns, button=Btn, submit_color=GREEN)


amoeba_quiz = Quiz("AmoebaQuiz", [
    ("How does amoeba take in its food?", ["By its mouth", "By pseudopodia that surround the food",
                                           "Through its cell wall", "By photosynthesis"], 2),
    ("Where is the food digested in amoeba?", ["In the nucleus", "In the food vacuole", "In the cell membrane",
                                               "Outside the cell"], 2),
    ("How does amoeba get rid of undigested food?", ["Through the cell membrane", "Through a mouth",
                                                     "Through the nucleus", "It keeps it"], 1)])
bp_quiz = Quiz("BloodPressureQuiz", [
    ("The pressure read when the pulse is first heard again is the ...",
     ["Diastolic pressure", "Systolic pressure", "Pulse rate", "Heart rate"], 2),
    ("Blood pressure is measured with a ...", ["Thermometer", "Stethoscope only", "Sphygmomanometer", "Barometer"], 3),
    ("Normal blood pressure of an adult is about ...", ["80/40 mm Hg", "120/80 mm Hg", "200/150 mm Hg",
                                                         "60/120 mm Hg"], 2)],
    # Between the measuring steps on the left and the reading on the right, covering neither.
    where=((70, 0), (820, 620), ui.C, ui.C))

# Lime water: the clock, the two result panels and the conclusion.
timer = Label("LimeWaterClock", "00 : 00", ((0, 0), (260, 60), ui.C, ui.C), size=40, color=ui.WHITE)
clock_label = Label("LimeWaterClockLabel", "Time", ((0, 42), (200, 30), ui.C, ui.C), size=22, color=ui.WHITE)
clock_panel = Panel("LimeWaterClockPanel", [timer, clock_label], ui.NAVY,
                    where=((30, -230), (300, 120), ui.TL, ui.TL))  # left of the sub-tab rows, clear of the boy
left_time, right_time = (Label(n, "", ((0, -20), (320, 40), ui.C, ui.C), size=28) for n in ("SyringeTime", "BoyTime"))
syringe_panel, boy_panel = [
    Panel(n, [Label(n + "Text", said, ((0, 20), (340, 50), ui.C, ui.C), size=20), time], active=False,
          where=((x, 60), (380, 130), side, side)) for n, said, time, x, side in (
        ("SyringeResult", "Air from the bulb syringe turned it milky in", left_time, 40, ui.L),
        ("BoyResult", "Breathed-out air turned it milky in", right_time, -200, ui.RIGHT))]
conclusion = ui.notice("LimeWaterConclusion", "Lime water turns milky faster with the air we breathe out: exhaled "
                                              "air has more carbon dioxide than the air around us.",
                       ((0, -250), (900, 110), ui.B, ui.B), (40, 20), 24)

# Lung capacity: a bar and per-cent text per person, the blow button and the count of blows, in the
# bottom left corner over the bench: in the middle it hid the tour's card below the people. Each
# person: their height, shirt, the bool that makes them blow, their caption and capacity in tenths.
FIGURES = {"Child": (0.95, [0.9, 0.5, 0.2, 1], "ChildBBLow", "Child", 9),
           "Man": (1.6, [0.25, 0.45, 0.8, 1], "ManBlowB", "Man", 10),
           "Woman": (1.45, [0.75, 0.3, 0.55, 1], "WomanBlowB", "Woman", 6),
           "AsthmaMan": (1.55, [0.45, 0.5, 0.55, 1], "AsthmaMBlowB", "Man with asthma", 5),
           "OldTBMan": (1.4, [0.6, 0.55, 0.45, 1], "OldTBBlowB", "Old man with TB", 4)}
bars, percents, bar_rows = [], [], []
for i, (name, (_, _, _, caption, _)) in enumerate(FIGURES.items()):
    # One scale for all five (0 to 100 %), so the bars compare as their readings do.
    bars.append(ui.rect(ui.slider(name + "Bar", 0, 10, 0, handle=False, color=[0.2, 0.6, 0.3, 1]), (180, 0),
                        (200, 26), ui.L, ui.L))
    percents.append(Label(name + "Percent", "00 %", ((392, 0), (84, 30), ui.L, ui.L), size=22, align="MiddleLeft"))
    bar_rows.append(ui.group(name + "Row", [Label(name + "Name", caption, ((10, 0), (170, 30), ui.L, ui.L), size=20,
                                                  align="MiddleLeft"), bars[-1], percents[-1]],
                             ((0, -60 - i * 46), (0, 40), (0, 1), (0.5, 1), (1, 1))))
blow_btn = Btn("BlowAirButton", "Blow Air", ((20, 20), (180, 56), ui.BL, ui.BL))
blow_count = Label("BlowCount", "0", ((300, 48), (60, 40), ui.BL, ui.BL), size=28)
lung_ui = Panel("LungCapacityUI", [Label("LungTitle", "Lung capacity", ((0, -12), (400, 40), ui.T, ui.T), size=28)]
                + bar_rows + [blow_btn, Label("BlowsLabel", "Blows:", ((215, 48), (90, 40), ui.BL, ui.BL), size=22),
                              blow_count], where=((30, 120), (480, 400), ui.BL, ui.BL))

# Cellular respiration: the first screen, the panel of clock, energy and distance, the food
# notice with its three foods, the fall notice, the cell view's and mitochondrion's controls.
start_run = Btn("StartRunButton", "Start Running", ((0, 140), (260, 60), ui.B, ui.B), color=GREEN)
first_screen = ui.group("RespirationFirstScreen", [start_run], MASKED)
ENERGY_BAR = ((20, -110), (360, 26), ui.TL, ui.TL)
energy_bar = Filled(Panel("EnergyBar", color=[0.2, 0.7, 0.3, 1], where=ENERGY_BAR), "Horizontal")
run_clock, energy_txt, distance_txt = [
    Label(n, said, ((20, y), (w, 36), ui.TL, ui.TL), size=size, align="MiddleLeft") for n, said, y, w, size in (
        ("RunClock", "03:00:00 hr.", -14, 360, 26), ("EnergyText", "Energy Level 100 %", -60, 360, 24),
        ("DistanceText", "Distance Covered : 0.00 km/0.00 miles", -150, 440, 22))]
dist_slider = ui.rect(ui.slider("DistanceSlider", 0, 1, 1, handle=False), (20, -196), (360, 16), ui.TL, ui.TL)
# The hints take the top right, Back the top left.
energy_panel = Panel("EnergyPanel", [run_clock, energy_txt, Panel("EnergyBarBack", color=ui.GREY, where=ENERGY_BAR),
                                     energy_bar, distance_txt, dist_slider],
                     active=False, where=((30, -132), (480, 230), ui.TL, ui.TL))
food_btns = [Btn(n.replace(" ", "") + "Button", n, ((0, -70 - k * 64), (300, 56), ui.T, ui.T), size=22)
             for k, n in enumerate(("Energy Bar", "Banana", "Juice"))]
replenish = Panel("ReplenishEnergy", [Label("ReplenishText", "Energy is low: choose a food to eat.",
                                            ((0, -14), (340, 50), ui.T, ui.T), size=22)] + food_btns,
                  where=((0, 0), (380, 290), ui.L, (1.02, 0.5)))  # put away, wholly past the left edge
fall = ui.notice("FallNotice", "The runner has no energy left and falls. Food gives the energy our cells release by "
                               "respiration. Press Reset to run again.", ((0, -350), (860, 120), ui.B, ui.B), (40, 20),
                 24, text_name="FallText")
tab_name = hidden(Label("RespirationTabName", "Cellular Respiration", ((0, -100), (500, 40), ui.T, ui.T), size=28))
chart = ui.notice("FlowChart", "Glucose + Oxygen \u2192 Carbon dioxide + Water + Energy (ATP)",
                  ((0, 110), (820, 90), ui.B, ui.B), (30, 20), 24)
# The cell view's way back says where it leads (a bare "Back" read as the app's own); the
# mitochondrion's view has its Exit instead.
back_resp = Btn("CellViewBack", "Back to the runner", ((0, 30), (300, 56), ui.B, ui.B), active=False)
mito_controls = Controls(("MitoPlayPause", "MitoReset", "MitoExit"))
# The mitochondrion's view: its flow chart and its controls, shown and hidden together.
flow_chart = ui.group("RespirationFlowChart", [chart, ui.group("MitochondrionControls", mito_controls,
                                                               ((0, 30), (500, 56), ui.B, ui.B))], active=False)
cellular_ui = Screen("CellularRespirationUI", [first_screen, energy_panel, replenish, fall, tab_name, flow_chart,
                                               back_resp], False)

# Blood pressure: the case buttons, the steps of measuring, the reading panel, the doctor's
# thought, the record notice and the quiz button.
case_btns = [Btn("Case%dButton" % (k + 1), c, ((30, -132 - k * 64), (220, 56), ui.TL, ui.TL), size=22)
             for k, c in enumerate(("Case 1: Girl", "Case 2: Man", "Case 3: Woman"))]
measure_steps = ui.notice("MeasureSteps", "1. Click the cuff to tie it round the arm.\n2. Click the bulb to pump air "
                                          "into the cuff.\n3. Watch the column: note where the pulse reappears and "
                                          "where it disappears again.", ((2650, 0), (520, 170), ui.L, ui.L), (30, 20),
                          align="MiddleLeft")
close_steps = Btn("CloseMeasureSteps", "OK", ((-10, 10), (80, 44), ui.BR, ui.BR), size=20)
measure_steps["children"].append(close_steps)
COLUMN = ((20, -60), (40, 300), ui.TL, ui.TL)
column = Filled(Panel("MercuryColumn", color=[0.75, 0.1, 0.1, 1], where=COLUMN), "Vertical", fillAmount=0)
reading = Label("GaugeReading", "00", ((80, -180), (160, 50), ui.TL, ui.TL), size=40)
reading_panel = Panel("ReadingPanel", [Label("ReadingTitle", "mm Hg", ((0, -10), (200, 36), ui.T, ui.T), size=22),
                                       Panel("MercuryColumnBack", color=[0.92, 0.92, 0.9, 1], where=COLUMN), column,
                                       reading], active=False, where=((-200, -240), (260, 380), ui.TR, ui.TR))
# Below the guidance's hint at the top right (under it, the button's left end was hidden).
reading_btn = Btn("ReadingButton", "Reading", ((-30, -250), (200, 56), ui.TR, ui.TR), size=22)
doctor_think = ui.notice("DoctorThought", "Pulse Hear", ((60, -160), (280, 70), ui.T, ui.T), (0, 0), 26, active=False)
record = ui.notice("RecordNotice", "Record this as the Systolic pressure.", ((0, 0), (380, 80), ui.L, ui.RIGHT),
                   text_name="RecordText")
# The notice slides in from the left edge below the steps (its holder sets the height).
record_holder = ui.group("RecordNoticeHolder", [record], ((0, -230), (1920, 80), ui.L, ui.L))
quiz_btn = Btn("QuizButton", "Quiz", ((30, -332), (220, 56), ui.TL, ui.TL), color=GREEN)
bp_ui = Screen("BloodPressureUI", case_btns + [
    ui.group("MeasureStepsHolder", [measure_steps], ((30, 60), (520, 170), ui.L, ui.L)), reading_panel, reading_btn,
    doctor_think, record_holder, quiz_btn, bp_quiz], False)

# Nephron: the model's caption, the animation's caption panel and its controls.
kidney_label = Label("ModelLabel", "Kidney", ((0, -100), (400, 44), ui.T, ui.T), size=30)
nep_title = Label("NephronStepTitle", "", ((0, -14), (560, 40), ui.T, ui.T), size=28)
nep_text = Label("NephronStepText", "", ((0, -30), (-40, -80), (0, 0), ui.C, (1, 1)), size=22)
nep_caption = Panel("NephronCaption", [nep_title, nep_text], active=False,
                    where=((-30, 0), (600, 260), ui.RIGHT, ui.RIGHT))
nep_controls = Controls(("NephronPlayPause", "NephronRestart", "NephronExit"))
nep_panel = ui.group("NephronControls", nep_controls, ((0, 30), (500, 56), ui.B, ui.B), False)
nephron_ui = Screen("NephronUI", [kidney_label, nep_caption, nep_panel], False)
# The instruction cards' card and their way out (see the instruction cards below).
exit_instr = Btn("ExitInstructionsButton", "Exit instructions", ((-30, -20), (260, 56), ui.TR, ui.TR),
                 color=DARK_RED, active=False)
instruction_card = tour.notice_card("InstructionCard", ((0, 230), (860, 90), ui.B, ui.B))
canvas = ui.canvas("UICanvas", [tab_all, other_sim, cellular_ui, bp_ui, nephron_ui, camera_buttons, zoom_panel,
                                reset_btn, speed_btn, speed_note, label_btn, instr_btn, instruction_card, exit_instr])

# --- the lab room and the frame's objects -----------------------------------------------------

room = apparatus.lab_room("BiologyLab", 0.2, (4.2, 1.6), (3.9, 1.3), wall_z=2.2)
post = O("PostProcessing", [{"type": "PostProcessVolume"}])
frame = O("LifeProcessesFrame")  # carries the frame's managers
frame_call = ns.on(frame, "UIManegerLifeProcess")
camera = views.main((0, 1.75, -1.7), (24, 0, 0), clear="Skybox")
follow_cam = O("FollowCamera", [{"type": "Camera", "fieldOfView": 55, "clearFlags": "Skybox"}], active=False,
               tag="MainCamera", pos=(-0.2, 1.5, -2.6), rot=(18, 0, 0))  # behind the runner, who carries it
target_bench = O("TargetOtherTab", pos=(0, 0.6, 0))
target_bp = O("TargetBPresure", pos=(0.2, 0.7, 0.1))
# Camera poses: front, left, right, top; inside the microscope; before the slide view.
pose = views.poses({"Front": ((0, 1.75, -1.7), (24, 0, 0)), "Left": ((-2.0, 1.55, -0.9), (18, 60, 0)),
                    "Right": ((2.0, 1.55, -0.9), (18, -60, 0)), "Top": ((0, 3.2, -0.4), (75, 0, 0)),
                    "Michroscopic": ((-0.6, 1.85, -0.32), (88, 0, 0))})
pose.update(views.poses({"SlideView": ((0, 21.0, -2.2), (0, 0, 0)), "NephronAnim": ((0.1, 1.0, -1.7), (0, 0, 0))},
                        "%sPos"))
cam_switch = views.switch(O("CameraSwitch"), NS, {v: pose[v] for v in views.VIEWS}, view_of, camera,
                          camMichroscopicPos=R(pose["Michroscopic"]), slideViewPos=R(pose["SlideView"]))
cam_switch["components"].append(ns.comp("MouseCursor"))
# The slider's value is the field of view.
orbiting.zoom_orbit(camera, NS, target_bench, zoom, "SliderValueCameraChanged", cursor=False,
                    targetOtherTab=R(target_bench, "Transform"),
                    targetBPresure=R(target_bp, "Transform"))
bind(micro_btn, call(cam_switch, NS + "CameraSwitch", "MicroScopicView"))
# One labels manager for the bench, beside the activities (always active): the one labels button,
# the cuff and the nephron's play all toggle the same labels, so they agree on whether they show.
# The labels start hidden, as the manager says (it hides what shows as it starts).
labels_manager = pointers.labels_manager(label_btn, hidden=True)

# --- activity 0: amoeba under the microscope ---------------------------------------------------

# The drop lies on the slide (under the cover slip) and goes with it to the microscope's stage.
drop = prop("WaterDrop", "sphere", (0, 0.02, 0), (0.05, 0.025, 0.05), apparatus.WATER, active=False)
DROPPER_UP, DROPPER_OVER = (0.95, 0.8, -0.35), (0.55, 0.9, -0.35)
cover_glass = prop("CoverGlass", "cube", (0, 0, 0), (0.12, 0.004, 0.1), [0.9, 0.96, 1, 0.6], active=False)
# A reset takes each back where it started: the cover slip off, the dropper up, the slide on the bench
# (left on the stage, the next student's first steps would ask to put it there).
cover = O("CoverSlip", [Toggle("CoverSlip", "IsGlassSet", "Placed", on_len=0.5, curves=[
    show("CoverGlass", (0, True)), move("CoverGlass", (0, (0, 0.1, 0)), (0.5, (0, 0.01, 0)))],
    back=[show("CoverGlass", (0, False))])], [cover_glass])
# The dropper's clip ends by covering the drop with a cover slip; the slide's click carries the
# slide onto the microscope's stage.
dropper = O("Dropper", [], [prop("DropperTube", "cylinder", (0, 0.12, 0), (0.035, 0.12, 0.035), apparatus.GLASS),
                            prop("DropperBulb", "sphere", (0, 0.28, 0), (0.07, 0.09, 0.07), [0.75, 0.15, 0.15, 1])],
            pos=DROPPER_UP)
Clicked(dropper, "WaterDropperSelect", Box((0.12, 0.4, 0.12), (0, 0.17, 0)), Toggle(
    "Dropper", "IsDropperSet", "DropWater", on_len=1.6,
    events=[(0.8, "EnableWaterDropSlide"), (1.6, "PlaceGlassSlide")],
    curves=[move("", (0, DROPPER_UP), (0.6, DROPPER_OVER), (1.2, DROPPER_OVER), (1.6, DROPPER_UP))],
    back=[move("", (0, DROPPER_UP))]),
    objcetClickkMessg=R(dropper_note), waterDropAnim=R(dropper, "Animator"), glassSlideAnim=R(cover, "Animator"),
    waterDrop=R(drop))
SLIDE_BENCH, SLIDE_STAGE = (0.55, 0.81, -0.35), (-0.6, 1.14, -0.3)
slide = O("GlassSlide", [], [prop("SlideGlass", "cube", (0, 0, 0), (0.36, 0.012, 0.12), [0.82, 0.92, 1, 0.7]), drop,
                             cover], pos=SLIDE_BENCH)
Clicked(slide, "SlideClick", Box((0.36, 0.04, 0.12)), Toggle(
    "GlassSlide", "IsGlassSet", "ToStage", on_len=1.2, events=[(1.2, "EnableMichroScopicB")],
    curves=[move("", (0, SLIDE_BENCH), (0.6, (-0.1, 1.3, -0.32)), (1.2, SLIDE_STAGE))],
    back=[move("", (0, SLIDE_BENCH))]),
    slideAnim=R(slide, "Animator"), microScopicButton=R(micro_btn))
microscope = group("Microscope", (-0.6, 0.8, -0.3), [
    prop("MicroscopeBase", "cube", (0, 0.03, 0.05), (0.34, 0.06, 0.42), apparatus.DARK),
    prop("MicroscopePillar", "cube", (0, 0.28, 0.18), (0.08, 0.5, 0.08), apparatus.DARK),
    prop("MicroscopeMirror", "cylinder", (0, 0.15, 0), (0.12, 0.01, 0.12), [0.8, 0.85, 0.9, 1], (20, 0, 0)),
    prop("MicroscopeStage", "cube", (0, 0.32, 0), (0.3, 0.03, 0.26), apparatus.DARK),
    prop("MicroscopeObjective", "cylinder", (0, 0.42, 0), (0.04, 0.04, 0.04), apparatus.METAL),
    prop("MicroscopeArm", "cube", (0, 0.52, 0.13), (0.07, 0.35, 0.07), apparatus.DARK, (-15, 0, 0)),
    prop("MicroscopeTube", "cylinder", (0, 0.6, 0), (0.08, 0.15, 0.08), apparatus.METAL),
    prop("MicroscopeEyepiece", "cylinder", (0, 0.78, 0.02), (0.06, 0.05, 0.06), apparatus.DARK)])
hetero_model = O("HeteroscopicModel", [], [microscope, dropper, slide])

# The slide view: a lit circle of water with the amoeba and a food particle, far above the room.
PLASMA_GEL = {"asset": "materials/LifeProcesses/PlasmaGel"}
amoeba_body = prop("AmoebaBody", "sphere", (0, 0, 0), (1.3, 1.0, 0.3))
amoeba_body["components"][0]["material"] = PLASMA_GEL
pseudo = [prop("Pseudopod%d" % i, "capsule", p, (0.28, 0.45, 0.25), [0.62, 0.78, 0.55, 0.9], r)
          for i, (p, r) in enumerate((((0.75, 0.25, 0), (0, 0, -60)), ((-0.7, -0.3, 0), (0, 0, 50)),
                                       ((0.1, -0.65, 0), (0, 0, 10))))]
nucleus = prop("AmoebaNucleus", "sphere", (-0.25, 0.1, -0.1), (0.35, 0.3, 0.2), [0.35, 0.25, 0.5, 1])
food = prop("FoodParticle", "sphere", (1.8, 0.4, -0.1), (0.25, 0.25, 0.25), [0.7, 0.45, 0.2, 1])
vacuole = prop("FoodVacuole", "sphere", (0.5, 0.3, -0.12), (0.45, 0.45, 0.2), [0.85, 0.9, 1, 0.6], active=False)
amoeba = O("Amoeba", [], [amoeba_body] + pseudo + [nucleus, vacuole, food], pos=(0, 21, 2))
amoeba["components"] = [
    ns.comp("AmoebaAnimationStep", stepNamepanel=R(step_name), stepdiscriptionPanel=R(step_text_panel),
            aStepsName=R(step_name["children"][0], "Text"), stepText=R(step_text_panel["children"][0], "Text")),
    Toggle("Amoeba", "IsAmoebaMove", "Feeding", on_len=16,
           events=[(0.5, "EnableNameSteps"), (0.5, "Ingestion"), (4.5, "Digestion"), (8.5, "Absorption"),
                   (11.5, "Assimilation"), (12.5, "Egestion"), (15.5, "DisabelNameSteps"), (16, "QuizModeOn")],
           curves=[move("FoodParticle", (0, (1.8, 0.4, -0.1)), (3.5, (0.5, 0.3, -0.15)), (12.5, (0.5, 0.3, -0.15)),
                        (15.5, (-1.6, -0.6, -0.1))),
                   scale("FoodParticle", (0, (0.25, 0.25, 0.25)), (4.5, (0.25, 0.25, 0.25)), (8.5, (0.12, 0.12, 0.12))),
                   show("FoodVacuole", (0, False), (3.5, True), (12.5, False)),
                   move("Pseudopod0", (0, (0.75, 0.25, 0)), (2.5, (1.1, 0.4, 0)), (4, (0.75, 0.25, 0)))],
           back=[move("FoodParticle", (0, (1.8, 0.4, -0.1))), show("FoodVacuole", (0, False)),
                 show("FoodParticle", (0, True))])]
water_circle = prop("SlideWater", "cylinder", (0, 21, 2.4), (6, 0.02, 6), [0.78, 0.9, 0.96, 1], (90, 0, 0))
micro_view = O("MicroscopicView", [], [water_circle, amoeba], active=False)
# The screens of the amoeba, lime water and lung activities come and go with their set-ups.
hetero = O("Heterotrophic", [], [hetero_model, micro_view, ui.canvas("HeterotrophicScreen", [
    dropper_note, micro_btn, slide_panel, step_name, step_text_panel, amoeba_quiz], sorting=1)], active=False)
hetero["components"] = [
    ns.comp("AmoebaController", plasmaGel=PLASMA_GEL, amoebaAnim=R(amoeba, "Animator"),
            resetAmoebaB=R(slide_controls[1], "Button"), exitAmoebaB=R(slide_controls[2], "Button")),
    ns.comp("HetetrophicController", biologyLab=R(room), microscopicView=R(micro_view),
            heteroscopicModel=R(hetero_model), exitRessetAndPlayPanel=R(slide_panel), quizPanel=R(amoeba_quiz))]
bind(slide_controls[0], frame_call("PlayPause"))
bind_each(slide_controls[1:], hetero, NS + "AmoebaController", ("AmoebaReset", "AmoebaExit"))

# --- activity 1: lime water and exhaled air ---------------------------------------------------

def LimeTube(name, pos):
    """A test tube of lime water in the rack. The tests keep their milkiness in a material of their
    own; what the student sees turn milky is the liquid's colour, which the controller sets with the
    test's time."""
    return group(name, pos, [prop(name + "Glass", "cylinder", (0, 0.28, 0), (0.15, 0.26, 0.15), apparatus.GLASS),
                             prop(name + "Bottom", "sphere", (0, 0.04, 0), (0.15, 0.1, 0.15), apparatus.GLASS),
                             prop(name + "LimeWater", "cylinder", (0, 0.2, 0), (0.13, 0.16, 0.13), LIME_CLEAR)])


rack = prop("TubeRack", "cube", (0, 0.88, 0.15), (0.9, 0.05, 0.22), apparatus.WOOD)
left_ps = prop("SyringeAirFlow", "sphere", (-0.3, 0.98, 0.15), (0.04, 0.04, 0.04), [1, 1, 1, 0.8], active=False)
right_ps = prop("BoyAirFlow", "sphere", (0.3, 0.98, 0.15), (0.04, 0.04, 0.04), [1, 1, 1, 0.8], active=False)
# Each tube is carried by what blows into it.
# The boy's breath turns his tube milky over the 450 steps (9 s) of the test, the syringe's air the
# other tube over its 800 steps.
boy = Person("Boy", (1.05, 0.0, 1.1), [0.2, 0.6, 0.35, 1], 1.45,
             kids=[LimeTube("BoyTube", (0.3 - 1.05, 0.8, 0.15 - 1.1))])
Clicked(boy, "BoyClickBLowAir", {"type": "CapsuleCollider", "radius": 0.25, "height": 1.5, "center": [0, 0.75, 0]},
        Toggle("Boy", "AirBlowS", "BreatheOut", on_len=9.5, events=[(0.5, "EnableBoyAirBlowStart")],
               curves=[scale("BoyHead", (0, (0.29, 0.32, 0.29)), (0.5, (0.31, 0.32, 0.31)),
                             (9.5, (0.31, 0.32, 0.31)))]),
        boyCol=R(boy, "CapsuleCollider"), boyBlowAirAnim=R(boy, "Animator"))
# The boy's straw runs from his mouth over to his tube and down into its lime water.
BOY_MOUTH = (1.05, 1.33, 1.1 - 0.14)
boy_pipe = apparatus.tube("BoyPipe", [BOY_MOUTH, (0.75, 1.46, 0.55), (0.3, 1.46, 0.15), (0.3, 0.98, 0.15)], 0.0125,
                          [0.9, 0.9, 0.9, 1])
# Two animators on one object cannot both be read: the straw link is on its own child.
syringe_link = O("SyringeLink", [Toggle("SyringeStraw", "BulbSyriengeMove", "Linked")])
STRAW_REST, STRAW_LINKED = (-0.8, 0.82, -0.25), (-0.55, 1.12, 0.15)
straw = prop("Straw", "cylinder", STRAW_REST, (0.03, 0.22, 0.03), [0.95, 0.55, 0.2, 1], (0, 0, 90))
Clicked(straw, "StrawClick", Box((1.6, 1.1, 1.6)), Toggle(
    "Straw", "IsStrawMove", "LinkSyringe", on_len=1.2, events=[(1.2, "EnableStrawBulbMovement")],
    curves=[move("", (0, STRAW_REST), (1.2, STRAW_LINKED)), turn("", (0, (0, 0, 90)), (1.2, (0, 0, 70)))]),
    strawCol=R(straw, "BoxCollider"), strawAnim=R(straw, "Animator"), bulbStrawAnim=R(syringe_link, "Animator"))
syringe = group("BulbSyringe", (-0.85, 0.8, 0.15), [
    prop("SyringeBulb", "sphere", (0, 0.12, 0), (0.2, 0.24, 0.2), [0.75, 0.15, 0.15, 1]),
    prop("SyringeNozzle", "cylinder", (0.12, 0.2, 0), (0.03, 0.08, 0.03), apparatus.RUBBER, (0, 0, 60)),
    syringe_link, LimeTube("SyringeTube", (-0.3 + 0.85, 0, 0))])
Clicked(syringe, "PressBulbSyrienge", Box((0.24, 0.3, 0.24), (0, 0.13, 0)), Toggle(
    "BulbSyringe", "AirBlowS", "Pump", on_len=16.5,
    curves=[scale("SyringeBulb", (0, (0.2, 0.24, 0.2)), (0.4, (0.2, 0.16, 0.2)), (0.8, (0.2, 0.24, 0.2)),
                  (1.2, (0.2, 0.16, 0.2)), (1.6, (0.2, 0.24, 0.2)))]), bulSyriengeAnim=R(syringe, "Animator"))
lime = O("LimeWater", [ns.comp(
    "LimeWaterC", timerText=R(timer, "Text"), bulbSyTimeP=R(syringe_panel), blowAirTimeP=R(boy_panel),
    leftSideText=R(left_time, "Text"), rightSideText=R(right_time, "Text"), leftSidePS=R(left_ps),
    rightSidePS=R(right_ps), limeWaterConclusion=R(conclusion, "RectTransform"),
    milkyLimeMatBulbSyrienge={"asset": "materials/LifeProcesses/LimeWaterSyringe"},
    milkyLimeMatBoy={"asset": "materials/LifeProcesses/LimeWaterBoy"},
    syringeLimeWater=R(find(syringe, "SyringeTube/SyringeTubeLimeWater"), "MeshRenderer"),
    boyLimeWater=R(find(boy, "BoyTube/BoyTubeLimeWater"), "MeshRenderer"), clearLimeWater=LIME_CLEAR,
    milkyLimeWater=LIME_MILKY)],
    [rack, left_ps, right_ps, boy, boy_pipe, straw, syringe,
     ui.canvas("LimeWaterScreen", [Screen("LimeWaterUI", [clock_panel, syringe_panel, boy_panel, conclusion])],
               sorting=1)], active=False)

# --- activity 2: lung capacity ----------------------------------------------------------------

figures, balloons, mouths = [], [], []
# The child stands on a step behind the bench: on the floor only its head showed over the top.
CHILD_STEP = 0.35
# The row stands left of the bench's middle and close together: spread to x = 1.6, the old
# man's hair was under the hint at the top right.
for i, (name, (h, shirt, b, _, _)) in enumerate(FIGURES.items()):
    x = -1.8 + i * 0.7
    lift = CHILD_STEP if name == "Child" else 0.0
    bools = [b, b + "_1", b + "_2"]
    # Each blow: breathe in, blow out through the mouthpiece (1.52 s of flow), then rest.
    blow = [scale(name + "Body", (0, (0.28 * h, 0.22 * h, 0.18 * h)), (0.3, (0.32 * h, 0.23 * h, 0.21 * h)),
                  (1.8, (0.28 * h, 0.22 * h, 0.18 * h)))]
    events = [(0.2, "EanableAirBlow"), (1.72, "EnableBlowInteractability"), (1.8, "ButtonInteractibility")]
    states = [St("Idle")] + [St("Blow%d" % (k + 1), 1.8, events if name == "Child" else (), blow) for k in range(3)]
    trans = [When("Idle", "Blow1", bools[0]), When("Blow1", "Blow2", bools[1]), When("Blow2", "Blow3", bools[2]),
             When("AnyState", "Idle", bools[0], False)]
    figures.append(Person(name, (x, lift, 1.3), shirt, h))
    child = [ns.comp("ChildLungC")] if name == "Child" else []
    figures[-1]["components"] = child + [Anim(name, bools, states, trans)]
    balloons.append(prop(name + "Balloon", "sphere", (x + 0.2, 0.8 + 0.12, 0.6), (0.16, 0.2, 0.16),
                         [0.95, 0.25 + 0.12 * i, 0.3, 1]))
    # The mouthpiece sticks out of the middle of the face, where the student sees each one blow.
    mouths.append(prop(name + "Mouthpiece", "cylinder", (x, lift + h * 0.9, 1.3 - h * 0.1 - 0.03), (0.03, 0.06, 0.03),
                       apparatus.RUBBER, (90, 0, 0), active=False))
lung = O("LungCapacity", [ns.comp(
    "LungCapacityC", blowAirB=R(blow_btn, "Button"), blowCountText=R(blow_count, "Text"),
    lungCapacitySlider=[R(b, "Slider") for b in bars], perceText=[R(p, "Text") for p in percents],
    balloon=[R(b) for b in balloons], balloonMouth=[R(m) for m in mouths],
    **dict(zip(("childAnim", "manAnim", "womanAnim", "asthmaMAnim", "oldTBMAnim"), animators(*figures))))],
    figures + balloons + mouths + [prop("ChildStep", "cube", (-1.8, CHILD_STEP / 2, 1.3), (0.5, CHILD_STEP, 0.4),
                                       [0.45, 0.3, 0.18, 1])] +
    [ui.canvas("LungCapacityScreen", [lung_ui], sorting=1)], active=False)
bind(blow_btn, call(lung, NS + "LungCapacityC", "BlowAir"))

# --- activity 3: the runner's cellular respiration --------------------------------------------

TRACK = [(-2.4, 0.0, -1.0), (2.4, 0.0, -1.0), (2.4, 0.0, 1.4), (-2.4, 0.0, 1.4), (-2.4, 0.0, -1.0)]
track = prop("RunningTrack", "cube", (0, -0.02, 0.2), (5.6, 0.04, 3.2), [0.75, 0.35, 0.25, 1])
infield = prop("Infield", "cube", (0, -0.01, 0.2), (4.2, 0.04, 1.8), [0.35, 0.65, 0.3, 1])
shirt = prop("Shirt", "capsule", (0, 0.62, 0), (0.3, 0.22, 0.2), [0.9, 0.2, 0.2, 1])
shirt_glow = prop("ShirtGlow", "capsule", (0, 0.62, 0), (0.32, 0.23, 0.22), [1, 0.85, 0.2, 1], active=False)
food_items = [prop(n + "Eaten", mesh, (0.2, 0.7, 0.15), size, c, active=False) for n, mesh, size, c in (
    ("EnergyBar", "cube", (0.05, 0.18, 0.04), [0.5, 0.3, 0.15, 1]),
    ("Banana", "capsule", (0.05, 0.12, 0.05), [1, 0.85, 0.2, 1]),
    ("Juice", "cylinder", (0.07, 0.09, 0.07), [1, 0.55, 0.1, 1]))]
runner = Person("Runner", TRACK[0], [0.9, 0.2, 0.2, 1], 1.0, (0, 90, 0), [shirt, shirt_glow, follow_cam] + food_items)
runner["components"] = [
    ns.comp("FoodSelect", charShirt=R(shirt), charShirtGlow=R(shirt_glow), foodItems=[R(f) for f in food_items],
            charCol=R(runner, "BoxCollider")),
    dict(Box((0.5, 1.2, 0.4), (0, 0.6, 0)), enabled=False),
    ns.comp("SplineFollower", points=[list(p) for p in TRACK], speed=1.2, enabled=False),
    Anim("Runner", ["StartRunning", "Eating", "Falling"], [
        St("Idle"), St("Running", 0.6, loop=True, curves=[
            turn("RunnerArmL", (0, (40, 0, 0)), (0.3, (-40, 0, 0)), (0.6, (40, 0, 0))),
            turn("RunnerArmR", (0, (-40, 0, 0)), (0.3, (40, 0, 0)), (0.6, (-40, 0, 0)))]),
        St("Eating", 3, events=[(3, "HightCharBodyCell")],
           curves=[turn("RunnerArmR", (0, (0, 0, 0)), (0.5, (-110, 0, 0)), (2.5, (-110, 0, 0)), (3, (0, 0, 0)))]),
        St("Fallen", 1, curves=[turn("", (0, (0, 90, 0)), (1, (0, 90, 85)))])],
        [When("Idle", "Running", "StartRunning"), When("Running", "Eating", "Eating"),
         When("Running", "Fallen", "Falling"), When("AnyState", "Idle", "StartRunning", False)])]
bind_each(food_btns, runner, NS + "FoodSelect", ("EnergyBarSelect", "BananaSelect", "JuiceSelect"))
start_pos = O("RunnerStartPos", pos=TRACK[0], rot=(0, 90, 0))
food_table = group("FoodTable", (0.6, 0, -1.6), [
    prop("FoodTableTop", "cube", (0, 0.7, 0), (1.0, 0.05, 0.5), apparatus.WOOD),
    prop("FoodTableLeg", "cube", (0, 0.35, 0), (0.1, 0.7, 0.1), apparatus.WOOD),
    prop("EnergyBar", "cube", (-0.3, 0.77, 0), (0.08, 0.05, 0.2), [0.5, 0.3, 0.15, 1]),
    prop("Banana", "capsule", (0, 0.77, 0), (0.06, 0.12, 0.06), [1, 0.85, 0.2, 1], (0, 0, 80)),
    prop("Juice", "cylinder", (0.3, 0.8, 0), (0.09, 0.09, 0.09), [1, 0.55, 0.1, 1])], active=False)
# The field round the track: on the track alone the runner and the food table stood in the empty sky.
field = prop("Field", "plane", (0, -0.05, 0.2), (3, 1, 3), [0.3, 0.55, 0.28, 1])
cellular_object = O("CellularObject", [], [field, track, infield, runner, start_pos, food_table])
mover = O("CharactorMove")
mover["components"] = [ns.comp("CharactorMove", enabled=False, charRb=R(mover, "Transform"))]
# The body cell stands where the mitochondrion will, as wide as the window holds between the energy
# panel and the hint with room beside it for its labels (at 1.2 wide it ran past the window's foot,
# its nucleus under the way back). Unscaled, so that its labels keep the letters' world size.
CELL_R = 0.26
cell = O("BodyCell", [ns.comp("CellStructureClick"), {"type": "SphereCollider", "radius": CELL_R}], [
    prop("CellMembrane", "sphere", (0, 0, 0), (2 * CELL_R,) * 3, [0.95, 0.7, 0.7, 0.7]),
    prop("CellNucleus", "sphere", (0, 0, 0), (0.18, 0.18, 0.18), [0.45, 0.25, 0.6, 1]),
    prop("CellMitochondrion", "capsule", (0.14, 0.08, -0.12), (0.055, 0.055, 0.055), [0.9, 0.45, 0.2, 1],
         (0, 0, 70))], active=False, pos=(0, 1.42, -1.0))
# The mitochondrion: its see-through outer membrane round the inner one folded into cristae (plates
# reaching in from above and below), and ATP leaving it as respiration goes on.
CRISTAE = [0.92, 0.5, 0.22, 1]
mito = O("Mitochondrion", [Toggle("Mitochondrion", "StartAnim", "Cycle", on_len=4, curves=[
    move("ATP", (0, (-0.4, 0.1, -0.3)), (2, (0.4, 0.1, -0.3)), (4, (-0.4, 0.1, -0.3))),
    move("ATP2", (0, (0.2, -0.15, -0.3)), (2, (0.9, -0.45, -0.35)), (4, (0.2, -0.15, -0.3))),
    move("ATP3", (0, (-0.2, 0.15, -0.3)), (2, (-0.9, 0.5, -0.35)), (4, (-0.2, 0.15, -0.3)))])], [
    prop("MitoOuter", "capsule", (0, 0, 0), (0.7, 0.9, 0.5), [0.9, 0.45, 0.2, 0.45], (0, 0, 90)),
    prop("MitoInner", "capsule", (0, 0, 0), (0.6, 0.8, 0.42), [0.99, 0.78, 0.5, 0.55], (0, 0, 90))] + [
    prop("MitoCrista%d" % (k + 1), "cube", (-0.45 + 0.15 * k, 0.08 if k % 2 else -0.08, 0), (0.035, 0.3, 0.3),
         CRISTAE) for k in range(7)] + [
    prop("ATP" if k == 0 else "ATP%d" % (k + 1), "sphere", (-0.4, 0.1, -0.3), (0.1, 0.1, 0.1), [1, 1, 0.3, 1])
    for k in range(3)], active=False, pos=(0, 1.42, -1.0), scale=(0.55, 0.55, 0.55))  # above the chart
cellular = O("CellularRespiration", [], [cellular_object, cell, mito, mover], active=False)
cellular["components"] = [ns.comp(
    "CellularRespirationC", charMan=R(runner), charStartPos=R(start_pos), startButton=R(start_run),
    energyPanel=R(energy_panel), timerText=R(run_clock, "Text"), energyPerText=R(energy_txt, "Text"),
    distanceCoverText=R(distance_txt, "Text"), energyLevelImg=R(energy_bar, "Image"),
    distanceCoverSlider=R(dist_slider, "Slider"), replinishEnergy=R(replenish, "RectTransform"),
    characterFallMessge=R(fall, "RectTransform"), respirationFlowChart=R(flow_chart), cellMetochondrian=R(mito),
    cellStructure=R(cell), cellularObject=R(cellular_object), backBRespiration=R(back_resp, "Button"),
    firstScreenUI=R(first_screen), tabName=R(tab_name), playPauseRespiration=R(mito_controls[0], "Button"),
    exitRespiration=R(mito_controls[2], "Button"), resetRespiration=R(mito_controls[1], "Button"),
    charAnim=R(runner, "Animator"), foodTable=R(food_table), cycleAnim=R(mito, "Animator"))]
bind_each([start_run] + mito_controls + [back_resp], cellular, NS + "CellularRespirationC",
          ("StartRunning", "PlayPauseRespiration", "ResetMetochpndrion", "ExtiMetochondrion", "ExtiMetochondrion"))

# --- activity 4: blood pressure ---------------------------------------------------------------

doctor = Person("Doctor", (0.85, 0.0, 0.9), [0.95, 0.95, 0.95, 1], 1.5, (0, -30, 0))
stool = prop("PatientStool", "cube", (-0.5, 0.25, 0.6), (0.4, 0.5, 0.4), apparatus.WOOD)
side_table = group("SideTable", (0.2, 0, 0.3), [
    prop("SideTableTop", "cube", (0, 0.78, 0), (0.7, 0.04, 0.5), apparatus.WOOD),
    prop("SideTableLeg", "cube", (0, 0.39, 0), (0.08, 0.78, 0.08), apparatus.WOOD)])
# Each case: its holder, the patient on the stool, their shirt and height, the bool of the arm held out.
CASES = [("CaseOne", "Girl", [0.95, 0.5, 0.6, 1], 0.9, "GirlHSet"),
         ("CaseTwo", "Man", [0.3, 0.45, 0.75, 1], 1.15, "ManHSet"),
         ("CaseThree", "Woman", [0.55, 0.3, 0.65, 1], 1.05, "WomanHSet")]
patients = [Person(name, (-0.5, 0.3, 0.6), shirt, h) for _, name, shirt, h, _ in CASES]
for p, (_, name, _, _, arm_out) in zip(patients, CASES):
    p["components"] = [Toggle(name, arm_out, "ArmOut", on_len=0.6,
                              curves=[turn(name + "ArmR", (0, (0, 0, 0)), (0.6, (0, 0, 70)))])]
case_objects = [O(case, [], [p], active=False) for p, (case, *_) in zip(patients, CASES)]
CUFF_REST, CUFF_ON = (0.0, 0.86, 0.2), (-0.32, 0.85, 0.6)
cuff = prop("Cuff", "cylinder", CUFF_REST, (0.12, 0.08, 0.12), [0.2, 0.3, 0.6, 1], (0, 0, 90))
gauge = group("Sphygmomanometer", (0.3, 0.8, 0.4), [
    prop("GaugeCase", "cube", (0, 0.25, 0), (0.22, 0.5, 0.06), [0.85, 0.85, 0.82, 1]),
    prop("GaugeTube", "cylinder", (0, 0.27, -0.035), (0.02, 0.21, 0.02), apparatus.GLASS),
    prop("GaugeMercury", "cylinder", (0, 0.1, -0.04), (0.014, 0.04, 0.014), [0.75, 0.1, 0.1, 1])])
# The doctor's squeezes raise the column once each (nine of them reach every case's limit), the
# release valve lowers it tick by tick; the reading pauses 5 s at the systolic pressure.
SQUEEZE = [(0.3 + 0.3 * k, "MercuryLevelUp") for k in range(12)]
RELEASE = [(0.4 + 0.4 * k, "MercuryLevelDown") for k in range(14)]
bulb = prop("Bulb", "sphere", (0.45, 0.87, 0.15), (0.1, 0.13, 0.1), [0.15, 0.15, 0.15, 1])
Clicked(bulb, "BulbClick", Box((1.4, 1.4, 1.4)), Anim(
    "DoctorHands", ["DoctorHSet", "BulbPress", "BulbRealease", "BulbKnobPress"], [St("Idle"), St("Holding"),
    St("Squeezing", 3.6, SQUEEZE, [scale("", (0, (0.12, 0.16, 0.12)), (0.15, (0.12, 0.11, 0.12)),
                                         (0.3, (0.12, 0.16, 0.12)))]),
    St("Released", 1), St("Releasing", 5.8, RELEASE)],
    [When("Idle", "Holding", "DoctorHSet"), When("Holding", "Squeezing", "BulbPress"),
     When("Squeezing", "Released", "BulbRealease"), When("Released", "Releasing", "BulbKnobPress"),
     When("Releasing", "Released", "BulbKnobPress", False), When("AnyState", "Idle", "DoctorHSet", False)]),
    mercuryLevelImg=R(column, "Image"), doctorThink=R(doctor_think),
    doctorTText=R(doctor_think["children"][0], "Text"), pressureReadingText=R(reading, "Text"),
    recordSP=R(record, "RectTransform"), recordMessg=R(record["children"][0], "Text"))
CUFF_BOOLS = ["ShygmoSet", "ShygmoSetMan", "ShygmoSetWoman"]
Clicked(cuff, "SphygmomanometerTie", Box((1.2, 1.2, 1.2)), Anim("Cuff", CUFF_BOOLS, [
    St("Idle"), St("OnArm", 1, curves=[move("", (0, CUFF_REST), (1, CUFF_ON))])],
    [When("Idle", "OnArm", b) for b in CUFF_BOOLS]),
    sphymeterAnim=R(cuff, "Animator"), doctorAnim=R(bulb, "Animator"),
    LabelsManager=R(labels_manager, "LabelsManager"),
    **dict(zip(("girlAnim", "manAnim", "womanAnim"), animators(*patients))))


def Pointer(name, words, at, target, to, right=False, size=0.018):
    """A 3D label the labels button shows and hides: its text beside the model (ending at `at`, or
    starting there when `right`) and a line from there to `to`; it keeps beside its target."""
    return pointers.pointer(name, words, at, to, size, 0.005, right, target=target, shown=False)


# The body cell's parts, for its view's labels button: off to each side of the cell, clear of the
# energy panel on the left and the hint on the right, in letters and lines sized for the near cell.
CELL_LABELS = [("CellMembraneLabel", "Cell membrane", (-0.3, 0.12, 0), (-0.235, 0.1, 0), False),
               ("CytoplasmLabel", "Cytoplasm", (-0.3, -0.12, 0), (-0.12, -0.12, 0), False),
               ("MitochondrionLabel", "Mitochondrion", (0.3, 0.14, 0), (0.15, 0.085, -0.12), True),
               ("NucleusLabel", "Nucleus", (0.3, -0.1, 0), (0.06, -0.04, -0.05), True)]
cell["children"] += [pointers.pointer(name, words, at, to, 0.007, 0.002, right, target=cell, shown=False)
                     for name, words, at, to, right in CELL_LABELS]


# Each on the sky round the bench as the camera sees it: above the cuff, below the bulb, over the
# sphygmomanometer. The labels button of the bench shows and hides them.
blood_labels = O("BloodPressureLabels", [], [
    Pointer("CuffLabel", "Cuff", (-0.02, 1.3, 0.2), cuff, (0, 0.93, 0.2)),
    Pointer("BulbLabel", "Bulb", (0.42, 0.62, 0.15), bulb, (0.45, 0.8, 0.15)),
    Pointer("GaugeLabel", "Sphygmomanometer", (0.3, 1.57, 0.38), gauge, (0.3, 1.3, 0.37))])
# The doctor's room: the lab room (its table where the patient sits) goes while the tab is open, and
# without a floor and wall of its own the apparatus stood in the empty sky.
clinic = group("DoctorsRoom", (0, 0, 0), [
    prop("DoctorsRoomFloor", "plane", (0, 0, 0), (1.2, 1, 1), [0.62, 0.6, 0.55, 1]),
    prop("DoctorsRoomWall", "cube", (0, 2.0, 2.2), (9, 4.5, 0.1), [0.84, 0.9, 0.88, 1])])
blood = O("BloodPressure", [], [clinic, doctor, stool, side_table, cuff, gauge, bulb] + case_objects + [blood_labels],
          active=False)
blood["components"] = [ns.comp(
    "BloodPressureC", casesButton=[R(b, "Button") for b in case_btns], cases=[R(c) for c in case_objects],
    readingPanel=R(reading_panel), readingButton=R(reading_btn), measureSteps=R(measure_steps, "RectTransform"),
    quizBP=R(quiz_btn, "Button"), quizPanelBP=R(bp_quiz))]
bind_each(case_btns + [close_steps, quiz_btn, reading_btn], blood, NS + "BloodPressureC",
          ("CaseOne", "CasesTwo", "CasesThree", "ExtiStep", "QuizBP", "SphygnomameterReading"))

# --- activity 5: the kidney and its nephron ---------------------------------------------------

# The kidney: a bean (two poles and its outer side, the hollow of its hilum toward +x) with the
# renal artery, the renal vein and the ureter leaving the hilum. Opened, its cut face: the cortex,
# the pyramids of the medulla pointing to the pale pelvis, and one nephron, the part to click.
KIDNEY_RED, CORTEX, PYRAMID, PELVIS = [0.55, 0.18, 0.15, 1], [0.72, 0.3, 0.26, 1], [0.5, 0.14, 0.14, 1], \
    [0.95, 0.86, 0.74, 1]
ARTERY, VEIN, URINE_TUBE = [0.8, 0.12, 0.12, 1], [0.25, 0.3, 0.75, 1], [0.95, 0.85, 0.4, 1]


def Bean(name, colour_, depth):
    """The kidney's bean, its hilum's dip facing +x where the vessels and the ureter leave it."""
    bean = meshes.kidney(0.41, 0.72, depth)
    return [prop(name + "Bean", meshes.asset(bean, "kidney"), (-0.03, 0, 0), (1, 1, 1), colour_)]


hilum = [apparatus.tube("RenalArtery", [(0.1, 0.05, 0), (0.22, 0.1, 0), (0.36, 0.2, 0)], 0.025, ARTERY),
         apparatus.tube("RenalVein", [(0.1, -0.02, 0.02), (0.24, -0.01, 0.02), (0.38, 0.04, 0.02)], 0.03, VEIN),
         apparatus.tube("Ureter", [(0.1, -0.08, 0), (0.2, -0.2, 0), (0.24, -0.45, 0)], 0.022, URINE_TUBE)]
kidney_outside = group("KidneyOutside", (0, 0, 0), Bean("Kidney", KIDNEY_RED, 0.3) + hilum)
pyramids = []
for k, a in enumerate((-70, -40, -10, 20, 50, 80)):
    r = math.radians(180 + a)
    at = (0.08 + 0.15 * math.cos(r), 0.17 * math.sin(r), -0.1)
    pyramids.append(prop("Pyramid%d" % (k + 1), "sphere", at, (0.05, 0.15, 0.03), PYRAMID, (0, 0, 90 + a)))
    # Its calyx: the pelvis's cup round the pyramid's tip.
    pyramids.append(prop("Calyx%d" % (k + 1), "sphere", (0.08 + 0.07 * math.cos(r), 0.08 * math.sin(r), -0.1),
                         (0.035, 0.035, 0.025), PELVIS))
mini = [(0, 0, 0), (0.02, -0.05, 0), (0.06, -0.16, 0), (0.08, -0.17, 0), (0.1, -0.16, 0), (0.08, -0.04, 0),
        (0.05, 0.02, 0)]
nephron_in_kidney = prop("NephronInKidney", "sphere", (-0.13, 0.2, -0.13), (0.035, 0.035, 0.035), [1, 0.9, 0.3, 1])
nephron_in_kidney["children"].append(O("NephronInKidneyTubule", [], [apparatus.tube(
    "NephronInKidneyLoop", mini, 0.01, [1, 0.9, 0.3, 1])], pos=(0, 0, 0), rot=(0, 0, 0), scale=[1 / 0.035] * 3))
Clicked(nephron_in_kidney, "NephronClick", Box((6, 10, 3)))
kidney_inside = O("KidneyInside", [], Bean("Cortex", CORTEX, 0.22) + pyramids + [
    prop("Pelvis", "sphere", (0.1, 0, -0.08), (0.1, 0.26, 0.08), PELVIS),
    apparatus.tube("CutUreter", [(0.12, -0.08, -0.06), (0.2, -0.2, -0.04), (0.24, -0.45, 0)], 0.022, URINE_TUBE),
    nephron_in_kidney], active=False)
kidney = O("Kidney", [ns.comp("KidneyClick"), Box((0.45, 0.7, 0.3))], [kidney_outside, kidney_inside],
           pos=(0, 1.15, 0), scale=(1.5, 1.5, 1.5))  # a model, larger than life

# The nephron alone, as the camera's nephron pose sees it (the caption panel on the right): the
# renal corpuscle (the glomerulus's knot of capillaries in Bowman's capsule) at the top left, the
# proximal convoluted tubule, the loop of Henle dipping down, the distal convoluted tubule and the
# collecting duct, with the blood vessels: the afferent arteriole in, the efferent arteriole out
# along the loop, the vein leaving at the bottom. While urine forms, the tubule, the capsule and
# the vessels are see-through, blood cells flow through the vessels and drops of filtrate along the
# tubule, the working part lit.
TUBULE_COLOUR, VESSEL_COLOUR, DUCT_COLOUR = [0.95, 0.82, 0.35, 1], [0.78, 0.14, 0.16, 1], [0.92, 0.66, 0.3, 1]


# The opaque and see-through looks the animation swaps, carried in the scene.
URETER, URETER_SEE = material(TUBULE_COLOUR), material(TUBULE_COLOUR[:3] + [0.35])
AORTA, AORTA_SEE = material(VESSEL_COLOUR), material(VESSEL_COLOUR[:3] + [0.4])
CORPUSCLE, CAPSULE_R = (-1.05, 0.45, 0), 0.2


def wiggle(a, b, turns, amp, n):
    """A convoluted stretch from `a` to `b`: it winds up and down and toward and away from the eye."""
    pts = []
    for k in range(n + 1):
        t = k / n
        w = math.sin(math.pi * 2 * turns * t) * math.sin(math.pi * t)
        pts.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t + amp * w,
                    a[2] + (b[2] - a[2]) * t + 0.5 * amp * math.cos(math.pi * 2 * turns * t) * math.sin(math.pi * t)))
    return pts


def arc(centre, r, a0, a1, n):
    return [(centre[0] + r * math.cos(math.radians(a0 + (a1 - a0) * k / n)),
             centre[1] + r * math.sin(math.radians(a0 + (a1 - a0) * k / n)), centre[2]) for k in range(n + 1)]


NECK = (CORPUSCLE[0] + 0.17, CORPUSCLE[1] - 0.1, 0)
PCT_PATH = [NECK] + wiggle((NECK[0] + 0.04, NECK[1], 0), (-0.36, 0.38, 0), 2.5, 0.1, 24)
LOOP_PATH = [(-0.36, 0.3, 0), (-0.36, -0.55, 0)] + arc((-0.27, -0.55, 0), 0.09, 180, 360, 8) + \
    [(-0.18, 0.28, 0)]
DCT_PATH = wiggle((-0.18, 0.34, 0), (-0.5, 0.62, 0), 1.5, 0.05, 12)[:-1] + \
    wiggle((-0.5, 0.62, 0), (0.3, 0.62, 0), 2, 0.05, 16) + [(0.4, 0.58, 0)]
DUCT_PATH = [(0.42, 0.88, 0), (0.42, -0.88, 0)]
t = [k / 24 * 2 * math.pi for k in range(25)]
KNOT = [(CORPUSCLE[0] + (0.07 + 0.04 * math.cos(3 * a)) * math.cos(2 * a),
         CORPUSCLE[1] + (0.07 + 0.04 * math.cos(3 * a)) * math.sin(2 * a), 0.05 * math.sin(3 * a)) for a in t]
AFFERENT = [(-1.55, 0.9, 0), (-1.35, 0.75, 0), (-1.2, 0.6, 0), KNOT[0]]
EFFERENT = [KNOT[-1], (-0.95, 0.66, 0), (-0.75, 0.82, 0.04), (-0.1, 0.82, 0.06)]
# Round the loop of Henle (down beside its rising limb, up beside the falling one) and away.
CAPILLARY = [(-0.1, 0.82, 0.06), (-0.1, -0.55, 0.06)] + arc((-0.27, -0.55, 0.06), 0.17, 0, -180, 10)[1:] + \
    [(-0.44, -0.3, 0.06), (-0.9, -0.3, 0.04), (-1.55, -0.34, 0)]


def Part(name, kids, material):
    """A part whose look the animation swaps (the tubule, the vessels): the renderer it is known by
    (no mesh of its own) and the pieces under it, drawn alike."""
    return O(name, [{"type": "MeshRenderer", "material": dict(material)}], kids)


glomerulus = prop("Glomerulus", "sphere", CORPUSCLE, (2 * CAPSULE_R,) * 3, TUBULE_COLOUR)
tubule = Part("Tubule", [apparatus.tube(n, path, 0.035, TUBULE_COLOUR) for n, path in (
    ("ProximalTubule", PCT_PATH), ("LoopOfHenle", LOOP_PATH), ("DistalTubule", DCT_PATH))], URETER)
duct = apparatus.tube("CollectingDuct", DUCT_PATH, 0.055, DUCT_COLOUR)
aorta = Part("BloodVessel", [apparatus.tube("AfferentArteriole", AFFERENT, 0.028, VESSEL_COLOUR),
                             apparatus.tube("GlomerularKnot", KNOT, 0.016, VESSEL_COLOUR),
                             apparatus.tube("EfferentArteriole", EFFERENT, 0.022, VESSEL_COLOUR),
                             apparatus.tube("Capillary", CAPILLARY, 0.02, VESSEL_COLOUR)], AORTA)
HIGHLIGHT = [1, 1, 0.3, 0.45]
highlights = [prop("FiltrationHighlight", "sphere", CORPUSCLE, (2.3 * CAPSULE_R,) * 3, HIGHLIGHT, active=False)] + [
    apparatus.tube(n + "Highlight", path, r, HIGHLIGHT, active=False) for n, path, r in (
        ("PCT", PCT_PATH, 0.06), ("LoopOfHenle", LOOP_PATH, 0.06), ("DCT", DCT_PATH, 0.06),
        ("CollectingDuct", DUCT_PATH, 0.08))]


def along(path, points, t0, t1):
    """Curves that carry the object at `path` along `points` from `t0` to `t1` (seconds, at an even
    speed), shown only on its way."""
    lengths = [0.0]
    for a, b in zip(points, points[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    keys = [(t0 + (t1 - t0) * d / lengths[-1], tuple(p)) for d, p in zip(lengths, points)]
    return [move(path, *keys, smooth=False), show(path, (0, False), (t0, True), (t1, False))]


BLOOD_PATH = AFFERENT + KNOT[1:] + EFFERENT[1:] + CAPILLARY[1:]
FILTRATE_PATH = [CORPUSCLE, NECK] + PCT_PATH[1:] + LOOP_PATH + DCT_PATH + [(0.42, 0.6, 0), (0.42, -0.86, 0)]
# The filtrate reaches each part as it is lit: the capsule from 0.5 s, the proximal tubule at 3,
# the loop at 5, the distal tubule at 7, the collecting duct at 9.
MARKS = [(0, 0.5), (len(PCT_PATH) + 1, 3), (len(PCT_PATH) + 1 + len(LOOP_PATH), 5),
         (len(PCT_PATH) + 1 + len(LOOP_PATH) + len(DCT_PATH), 7), (len(FILTRATE_PATH) - 1, 11.5)]
flow_kids, flow_curves = [], []
for k in range(7):
    n = "BloodCell%d" % (k + 1)
    flow_kids.append(prop(n, "sphere", AFFERENT[0], (0.045, 0.045, 0.03), [0.9, 0.05, 0.05, 1], active=False))
    flow_curves += along(n, BLOOD_PATH, 0.2 + 1.6 * k, 6.2 + 1.6 * k)
for k in range(3):
    n = "Filtrate%d" % (k + 1)
    flow_kids.append(prop(n, "sphere", CORPUSCLE, (0.05,) * 3, [0.1, 0.6, 0.6, 1], active=False))
    lag = 0.35 * k
    for (i0, s0), (i1, s1) in zip(MARKS, MARKS[1:]):
        flow_curves += along(n, FILTRATE_PATH[i0:i1 + 1], s0 + lag, s1 + lag)[:1]
    flow_curves.append(show(n, (0, False), (0.5 + lag, True), (11.5 + lag, False)))
# Water and useful salts go back into the blood from the loop of Henle.
for k, (y, x0, x1) in enumerate(((0.0, -0.36, -0.26), (-0.3, -0.18, -0.26), (-0.45, -0.36, -0.26))):
    n = "Reabsorbed%d" % (k + 1)
    flow_kids.append(prop(n, "sphere", (x0, y, 0), (0.035,) * 3, [0.45, 0.7, 1, 1], active=False))
    flow_curves += along(n, [(x0, y, 0), (x1, y, 0.08)], 5.2 + 0.5 * k, 6.2 + 0.5 * k)
# Urine formation plays whenever the flowing blood is shown (the start of play shows it, a stop
# hides it): filtration, the proximal tubule, the loop of Henle, the distal tubule, the duct.
blood_flow = O("BloodFlow", [ns.comp("NephronAnimationSteps", filtarationTextPs=R(highlights[0]), PCT=R(highlights[1]),
                                     loopOfHenel=R(highlights[2]), DC=R(highlights[3]),
                                     collectingTubule=R(highlights[4]), stepsTitle=R(nep_title, "Text"),
                                     nepDiplayText=R(nep_text, "Text")),
                             Anim("UrineFormation", [], [St("UrineFormation", 12, [
                                 (0.2, "FirstDiplayTest"), (0.5, "FiltarationStart"), (3, "ReAbsorptionStart"),
                                 (3, "SecoundDisplayText"), (5, "Secretion"), (7, "DistilTubule"),
                                 (7, "ThridDisplayText"), (9, "ColleectingTubule"), (12, "StopUrineFormationProcess")],
                                 flow_curves)], [], "UrineFormation")],
                flow_kids, active=False)
nephron_parts_labels = [
    Pointer("GlomerulusLabel", "Glomerulus", (-1.33, 0.5, -0.1), glomerulus, (KNOT[6][0], KNOT[6][1], -0.05)),
    Pointer("CapsuleLabel", "Bowman's capsule", (-1.33, 0.26, -0.1), glomerulus,
            (CORPUSCLE[0] - 0.12, CORPUSCLE[1] - 0.14, -0.05)),
    Pointer("PCTLabel", "Proximal convoluted tubule", (-0.62, 0.1, -0.1), tubule, PCT_PATH[14]),
    Pointer("LoopLabel", "Loop of Henle", (-0.52, -0.55, -0.1), tubule, LOOP_PATH[1]),
    Pointer("DCTLabel", "Distal convoluted tubule", (-0.1, 0.92, -0.1), tubule, DCT_PATH[-9]),
    Pointer("DuctLabel", "Collecting duct", (0.5, -0.6, -0.1), duct, (0.42, -0.6, 0), True),
    # Right of the artery's end, clear of the app's Back button in the corner above it.
    Pointer("ArterioleLabel", "Blood from the artery", (-1.25, 1.04, -0.1), aorta, AFFERENT[0], True),
    Pointer("VeinLabel", "Blood to the vein", (-1.5, -0.64, -0.1), aorta, CAPILLARY[-1], True)]
nephron = O("NephronModel", [], [glomerulus, tubule, duct, aorta, blood_flow] + highlights + nephron_parts_labels,
            active=False, pos=(-0.05, 1.0, 0), scale=(0.75, 0.75, 0.75))
nephron_set = O("Nephron", [], [kidney, nephron, O("NephronLabels")], active=False)
nephron_set["components"] = [ns.comp(
    "NephronController", kidneyCol=R(kidney, "BoxCollider"), kindney=R(kidney), kidneyOutside=R(kidney_outside),
    kidneyInside=R(kidney_inside), nephronObject=R(nephron), neprhonPart=R(tubule, "MeshRenderer"),
    glomorulus=R(glomerulus, "MeshRenderer"), aorta=R(aorta, "MeshRenderer"), ureterMat=URETER,
    ureteTransMat=URETER_SEE, aortaMat=AORTA, aortaTransMat=AORTA_SEE, bloodFlowObject=R(blood_flow),
    labelText=R(kidney_label, "Text"), displayTextPanel=R(nep_caption), nepronAnimPlayCon=R(nep_panel),
    playPauseB=R(nep_controls[0], "Button"), exitNB=R(nep_controls[2], "Button"),
    resetNephronNB=R(nep_controls[1], "Button"), LabelsManager=R(labels_manager, "LabelsManager"),
    nepAnimPos=R(pose["NephronAnim"]))]
bind_each(nep_controls, nephron_set, NS + "NephronController",
          ("StartNepronAnimation", "ResetNephronAnimation", "NephronReset"))

setups = [hetero, lime, lung, cellular, blood, nephron_set]

# --- the instruction cards ----------------------------------------------------------------------
# "Instructions" starts them: the lab locks its controls and each card frees the one it asks for (an
# InstructionUI marker with the card's number), moving on when the student presses it or when the
# part the card names reports its click. "Exit instructions" leaves them at any card, and the last
# card's way out, by reloading the lab.
# Above the bottom row's buttons (the microscope's, Start Running): the tab rows fill the top.
CARD_PLACE = tour.card_place((0.5, 0), (-430, 230), (430, 320), hand=False)
# The last card stands over the nephron as it forms urine: low at the right, under its stage's
# panel and right of the collecting duct (in the middle it stood on the loop of Henle).
LAST_CARD_PLACE = tour.card_place((1, 0), (-810, 230), (-30, 320), hand=False)
# Each card: its text, the control it frees (or None), and whether that control's press moves it on
# (False: the part's own click asks for the next card).
CARDS = [
    ("Press Left to see the bench from the left.", view_of["Left"], True),
    ("Press Front to come back to the front.", view_of["Front"], True),
    ("Press Nutrition.", tab_buttons[0], True),
    ("Press Heterotrophic Nutrition.", sub_buttons[0][0], True),
    ("Click the dropper to put a drop of water on the glass slide.", None, False),
    ("Click the glass slide to put it under the microscope.", None, False),
    ("Press Look through the microscope.", None, False),
    ("Watch the amoeba take in its food, then press Restart.", slide_controls[1], False),
    ("Press Exit to leave the slide.", slide_controls[2], True),
    ("Press Respiration.", tab_buttons[1], True),
    ("Press Lime Water Test.", sub_buttons[1][0], True),
    ("Click the boy to breathe out into the lime water.", None, False),
    ("When his flask turns milky, click the straw to link the bulb syringe.", None, False),
    ("Click the bulb syringe to pump air into the lime water.", None, False),
    ("Watch both flasks turn milky, then press Lung Capacity.", sub_buttons[1][1], True),
    ("Press Blow Air and watch the bars fill.", blow_btn, True),
    ("Press Cellular Respiration.", sub_buttons[1][2], True),
    ("Press Start Running.", start_run, True),
    ("Press Speed to make the run go faster.", speed_btn, True),
    ("When the foods are offered, choose the banana or the juice.", None, False),
    ("Click the runner when his shirt glows, to look at one of his cells.", None, False),
    ("Click the cell to look inside its mitochondrion.", None, False),
    ("Press Exit to leave the mitochondrion.", mito_controls[2], True),
    ("Press Transportation.", tab_buttons[2], True),
    ("Press Blood Pressure.", sub_buttons[2][0], True),
    ("Click the cuff to tie it round the arm.", None, False),
    ("Click the bulb to pump air into the cuff.", None, False),
    ("Note where the pulse comes and goes, then press Excretion.", tab_buttons[3], True),
    ("Press Nephron.", sub_buttons[3][0], True),
    ("Click the kidney to open it.", None, False),
    ("Click the nephron to watch urine being formed.", None, False),
    # "Exit instructions" is free at every card: it carries no card's number.
    ("That was the whole tour. Press Exit instructions to start the lab afresh.", None, False),
]
instructions = freeing_tour("InstructionsManager", instruction_card, instr_btn, exit_instr, CARDS,
                            lambda k, text: LAST_CARD_PLACE if text == CARDS[-1][0] else CARD_PLACE,
                            ["OnClick_StartToShowInstruction", frame_call("InstructionInteractibilityDisable"),
                             "ShowNextInstruction"])
# The energy bar asks for no card: in the tour the banana and the juice take the run on.
food_btns[0]["components"].append({"type": "InstructionUI", "instructionIndex": -1})

# --- the frame's components -------------------------------------------------------------------

frame["components"] = [
    ns.comp("EventManager"),
    ns.comp("UIManegerLifeProcess", playPause=R(slide_controls[0], "Button"), resetButton=R(reset_btn),
            lableButton=R(label_btn), fastForwardMssg=R(speed_note, "RectTransform"), speedText=R(speed_text, "Text"),
            instructionButton=R(instr_btn, "Button"), fastForwardB=R(speed_btn, "Button"),
            clickColor=[0.68, 0.3, 0.04, 1], unClickColor=list(ui.NAVY), cHelpDelay=2,
            instManager=R(instructions, "InstructionsManager")),
    ns.comp("SelectTabMananger", tabRows=[R(p) for p in sub_panels],
            tabularButtons=[R(b, "Button") for b in tab_buttons], otherSimMessg=R(other_sim), tabAll=R(tab_all)),
    ns.comp("SelectSubTabManeger", cellularResUI=R(cellular_ui), bloodPressureUI=R(bp_ui), nephronUI=R(nephron_ui),
            cameraButton=R(camera_buttons), camZoomSlider=R(zoom_panel), setupsExp=[R(s) for s in setups],
            chemistryLab=R(room), postProcessing=R(post), mainCam=R(camera), followCam=R(follow_cam),
            **{field: [R(b, "Button") for b in row] for field, row in zip(
                ("firstTabChildB", "secoundChildB", "thirdChildB", "fourthChildB"), sub_buttons)}),
    ns.comp("SimulationPopUp", simMessgeText=R(other_sim, "Text"))]
for row, (_, subs) in zip(sub_buttons, SUB_TABS):
    bind_each(row, frame, NS + "SelectSubTabManeger", [method for _, method in subs])
bind_each([reset_btn, speed_btn], frame, NS + "UIManegerLifeProcess", ["ResetScene", "FastForward"])

# --- guidance: steps 0 to 31 ------------------------------------------------------------------

S = guidance.step
STEPS = [
    # A tab's step comes before its tab is open, and again as it opens: it names the tab first.
    S("Nutrition", "Press Nutrition along the top, then Heterotrophic Nutrition below it."),
    S("Heterotrophic", "An amoeba takes in ready-made food: let us look at one under the microscope."),
    S("Dropper", "Click the dropper to put a drop of water on the glass slide.", target=dropper),
    S("Slide", "Click the glass slide to put it under the microscope.", target=slide),
    S("Microscope", "Press the button to look through the microscope.", ui_target=micro_btn),
    # While the amoeba feeds and its quiz is open, the hint stays with them (leaving the slide ends it).
    S("AmoebaFeeds", "Watch the amoeba take in, digest and pass out its food, then answer the quiz."),
    S("Respiration", "Press Respiration along the top, then the Lime Water Test below it."),
    S("LimeWater", "Lime water turns milky with carbon dioxide."),
    S("Boy", "Click the boy to breathe out into the lime water.", target=boy),
    # The straw answers once the boy's tube has turned milky: the hint says so while he breathes.
    S("Straw", "When his lime water has turned milky, click the straw to link the bulb syringe to the other tube.",
      target=straw),
    S("Syringe", "Click the bulb syringe to pump air into the lime water.", target=syringe),
    # The second tube's time is not in until its lime water has turned milky: the hint waits with it.
    S("SyringeAir", "Watch the lime water in the other tube: how long does it take to turn milky?"),
    S("LimeWaterResult", "Compare the two times."),
    S("LungCapacity", "Five people blow out air three times each."),
    S("BlowAir", "Press Blow Air and watch the bars fill.", ui_target=blow_btn),
    S("LungResult", "Compare how much air each can hold."),
    S("CellularRespiration", "Food gives the runner energy."),
    S("StartRun", "Press Start Running.", ui_target=start_run),
    S("Running", "Watch the energy fall while he runs; choose a food when it is offered."),
    S("Runner", "Click the runner when his shirt glows, to look at one of his cells."),
    S("Cell", "Click the cell to look inside its mitochondrion.", target=cell),
    S("Mitochondrion", "Respiration in the mitochondrion releases energy from food."),
    S("Transportation", "Press Transportation along the top, then Blood Pressure below it."),
    S("BloodPressure", "A doctor measures blood pressure with a sphygmomanometer."),
    S("Cuff", "Click the cuff to tie it round the arm.", target=cuff),
    S("Bulb", "Click the bulb to pump air into the cuff.", target=bulb),
    S("Reading", "Note the systolic and the diastolic pressure."),
    S("Excretion", "Press Excretion along the top, then Nephron below it."),
    S("Nephron", "The kidney filters the blood."),
    S("Kidney", "Click the kidney to open it.", target=kidney),
    S("NephronClick", "Click the nephron to watch urine being formed.", target=nephron_in_kidney),
    S("UrineFormation", "Watch filtration, reabsorption and excretion."),
]
# The side hint right of the sub-tab rows and left of the view buttons, so that it covers neither.
help_canvas = guidance.one_tab(
    "Life processes: choose a tab along the top, then an activity below it. Each activity shows one process "
    "of the body: nutrition in amoeba, breathing and respiration, blood pressure, and the kidney.", "LifeProcesses",
    STEPS, hint_rect=((-180, -100), (360, 130), ui.TR, ui.TR), extra={"resetButton": R(reset_btn, "Button")})

# The microscope button has done its work once the slide view opens: it reports its guidance step
# (nothing else does) and goes, so that its hint and highlight do not stay over the slide view.
micro_btn["components"][1]["onClick"] += [call(help_canvas, "ContextualHelpSystem", "StopIfShowingAndMoveToShowNext",
                                               [s["objectName"] for s in STEPS].index("Microscope")),
                                          set_active(micro_btn, False)]

bench = O("Bench", [], [room, post, target_bench, target_bp, O("CameraPoses", [], list(pose.values())), labels_manager]
          + setups)
scene = {"objects": [camera, views.sun(), bench, frame, cam_switch, canvas, help_canvas, instructions]}
write_json(out_path(__file__, "LifeProcesses.json"), scene, ensure_ascii=False)
