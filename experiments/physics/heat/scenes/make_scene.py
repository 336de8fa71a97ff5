#!/usr/bin/env python3
"""Writes Heat.json, the heat lab: one bench, seven experiments under two groups of tabs.

"Measuring Heat": the laboratory and the clinical thermometer, each in a beaker over a burner whose
knob lights and puts out the flame while the mercury rises. "Transfer of Heat": conduction (wax
nails drop from four metal rods heated at their joint), convection (crystals colour the rising
water of a bowl over a burner), radiation ("Experiment 1": a bulb warms a white and a black can;
"Experiment 2": two cans of hot water cool) and the heat-transfer quiz. The temperature question
and the thermometer's gauge stand on their own canvas ("UICanvas"), as the bench reads them.

Every builder is the scene library's; this file holds only the bench's data.
"""
import functools

from scenes import apparatus, heating, kit, labels, labframe, lights, out_path, screens, ui, viewpoints, write_json
from scenes.animators import state
from scenes.core import O, R, bind, call, find
from scenes.curves import move, scale, turn

NS = "Heat."
GLASS, METAL, DARK = apparatus.GLASS, apparatus.METAL, apparatus.DARK
MERCURY, RISE, STEP = heating.MERCURY, heating.RISE, heating.STEP


# The burner's knob and flame, the burner under its tripod, the thermometer: the scene library's
# heating apparatus on this lab's parts.
thermometer, heater = functools.partial(heating.thermometer, NS), functools.partial(heating.heater, NS)


def label(name, text, pos):
    """A 3D label the labels button shows and hides (tag "Label"), hidden as the bench opens."""
    return O(name, [{"type": NS + "Label"}, {"type": "TextMesh", "text": text, "characterSize": 0.02, "fontSize": 40,
                                             "anchor": "MiddleCenter", "color": ui.INK}], tag="Label", active=False,
             pos=pos)


# ---- the seven benches -------------------------------------------------------------------------
def thermometer_bench(name, therm, knob_name, triggers, start, top, state_name, events=(), extra=()):
    beaker = apparatus.beaker("BeakerMain", (0, 0.31, 0.5), height=0.22, radius=0.1, liquid=0.7)
    # The beaker's bubble sets (its child 0): the first shown as the water warms, then two more.
    beaker["children"].insert(0, O("Bubbles", [], [
        apparatus.prop("BubbleSet%d" % i, "sphere", (0.03 * (i - 1), 0.05 + 0.04 * i, 0),
                       (0.02, 0.02, 0.02), [1, 1, 1, 0.7], active=False) for i in range(3)],
        active=False))
    t = thermometer(therm, (0, 0.36, 0.5), 0.42, start, top, state_name, events, extra)
    stand = apparatus.stand_and_clamp(name + "Stand", (-0.3, 0, 0.5), height=0.85, clamp_at=0.7, reach=0.3)
    return O(name, [], heater(name, 0, 0.5, knob_name, triggers) + [beaker, t, stand,
                                                                    label(name + "Label", therm.replace("_", " "),
                                                                          (0, 0.95, 0.5)),
                                                                    label(name + "KnobLabel", "Burner knob",
                                                                          (0.25, 0.12, 0.4))], active=False)


lab_bench = thermometer_bench("LabThermometerBench", "Laboratory_Thermometer", "Nob_Lab", ["NobTurnLab", "NobTurnLabOff"],
                              0.77, 1.4, "MercuryRaiseLabThermometer",
                              events=[(RISE * 0.4, "EnableBubbles"), (RISE * 0.6, "EnableBubbleGradually")])
glass_crack = state("Glass_Crack", 0.5, curves=[turn("Clinical_ThermometerGlass", (0, (0, 0, 0)), (0.5, (0, 0, 8)))])
clinical_bench = thermometer_bench("ClinicalThermometerBench", "Clinical_Thermometer", "Nob",
                                   ["NobTurnClinical", "NobTurnClinicalOff"], 0.63, 1.24,
                                   "RaiseClinicalThermometerMercury", extra=[glass_crack])

# Conduction: four rods meet over the burner, each with a wax nail at its far end; the rods' clip
# drops the nails by the heat each metal carries, best first.
NAILS = [("Wax_Nail_5", "Silver", (0.45, 0.0), 6), ("Wax_Nail_1", "Gold", (-0.45, 0.0), 12),
         ("Wax_Nail_4", "Aluminium", (0, 0.45), 20), ("Wax_Nail_3", "Iron", (0, -0.45), 30)]
DROPS = {"Silver": "DropNailSilver", "Gold": "DropNailGold", "Aluminium": "DropNailAluminium", "Iron": "DropNailIron"}
ROD_Y = 0.36
rods, nails = [], []
for nail, metal, (dx, dz), _ in NAILS:
    rods.append(apparatus.rod(metal + "Rod", (0, ROD_Y, 0.5), (dx, ROD_Y, 0.5 + dz), 0.012,
                              [0.8, 0.8, 0.82, 1] if metal != "Gold" else [0.9, 0.75, 0.3, 1]))
    n = apparatus.prop(nail, "cylinder", (dx, ROD_Y - 0.05, 0.5 + dz), (0.012, 0.04, 0.012), [0.95, 0.93, 0.8, 1])
    n["components"].append(kit.anim(nail, [state(nail + "_Drop", 1, curves=[
        move("", (0, (dx, ROD_Y - 0.05, 0.5 + dz)), (1, (dx, 0.04, 0.5 + dz)))])]))
    nails.append(n)
planes = O("ConductionPlanes", [{"type": NS + "WaxNailHandler"}, kit.anim("ConductionPlanes", [state(
    "Conduction_Planes", 34, [(t, DROPS[m]) for _, m, _, t in NAILS])])], rods + nails)
switch = kit.part(NS, "Burner_Switch", ["Burner_Switch"])
apparatus.look(switch, "cube", (0.35, 0.04, 0.2), (0.1, 0.06, 0.08), [0.25, 0.3, 0.4, 1])
kit.clips(switch, Burner_Switch=[move("", (0, (0.35, 0.04, 0.2)), (0.3, (0.35, 0.03, 0.2)), (STEP, (0.35, 0.04, 0.2)))])
conduction_bench = O("ConductionBench", [], [apparatus.burner("ConductionBurner", (0, 0, 0.5), height=0.2),
                                             heating.flame(0, 0.5, 0.2), switch, planes,
                                             apparatus.stand_and_clamp("ConductionStand", (-0.7, 0, 0.9), 0.5, 0.36,
                                                                       0.2),
                                             label("ConductionLabel", "Wax nails", (0.45, 0.5, 0.5))], active=False)

# Convection: a bowl of water over the burner (wide enough to be seen from the bench's front, half as
# wide again as the tripod); the spatula drops colour crystals in, the warmed coloured water rises in
# the middle and sinks at the sides (the arrows).
BOWL_R = 0.24
bowl_water = apparatus.prop("Color_Bowl", "cylinder", (0, 0.34, 0.5), (2 * BOWL_R - 0.02, 0.02, 2 * BOWL_R - 0.02),
                            [0.55, 0.1, 0.55, 0.8])
bowl_water["components"][0]["enabled"] = False
bowl_water["components"].append(kit.anim("Color_Bowl", [state("upsidemove", 4, curves=[
    scale("", (0, (2 * BOWL_R - 0.02, 0.02, 2 * BOWL_R - 0.02)), (4, (2 * BOWL_R - 0.02, 0.1, 2 * BOWL_R - 0.02))),
    move("", (0, (0, 0.34, 0.5)), (4, (0, 0.41, 0.5)))])]))
crystals = apparatus.prop("Color_Bowl_inside", "sphere", (0.05, 0.56, 0.5), (0.03, 0.03, 0.03), [0.45, 0.05, 0.5, 1])
crystals["components"].append(kit.anim("Color_Bowl_inside", [state("Dropinside", 1, curves=[
    move("", (0, (0.05, 0.56, 0.5)), (1, (0.05, 0.33, 0.5)))])]))
arrows = O("ConvectionArrows", [], [apparatus.prop(n, "cylinder", (x, 0.42, 0.5), (0.015, 0.05, 0.015), colour)
                                    for n, x, colour in (("ArrowUp", 0, ui.RED), ("ArrowDownL", -0.16, ui.BLUE),
                                                         ("ArrowDownR", 0.16, ui.BLUE))], active=False)
potassium = O("PotasiumEffect", [], [O("PotasiumEffectSet", [], [O("PotasiumEffectSpot"), arrows])])
spatula = kit.part(NS, "Spatula", ["Spatula"])
SPATULA_REST = (BOWL_R + 0.13, 0.32, 0.5)  # beside the bowl, clear of its wall
apparatus.look(spatula, "cube", SPATULA_REST, (0.2, 0.01, 0.03), METAL)
kit.clips(spatula, Spatula=[move("", (0, SPATULA_REST), (0.5, (0.12, 0.56, 0.5)), (STEP, SPATULA_REST)),
                            turn("", (0, (0, 0, 0)), (0.5, (0, 0, -30)), (STEP, (0, 0, 0)))])
bowl = O("ConvectionBowl", [], [apparatus.prop("BowlGlass", "cylinder", (0, 0.40, 0.5), (2 * BOWL_R, 0.1, 2 * BOWL_R), GLASS)])
convection_bench = O("ConvectionBench", [], heater("Convection", 0, 0.5, "Nob", ["NobTurn", "NobTurnOff"]) +
                     [bowl, bowl_water, crystals, potassium, spatula,
                      label("ConvectionLabel", "Colour crystals", (BOWL_R + 0.13, 0.45, 0.5))], active=False)


def can(name, x, colour, hot=False):
    """A can on the bench (its label is child 2); a click moves it under the bulb, the next back."""
    c = kit.part(NS, name, [name, name + "_Return"], toggle=2, kids=[
        apparatus.prop(name + "Top", "cylinder", (0, 1.02, 0), (0.9, 0.02, 0.9), METAL),
        apparatus.prop(name + "Band", "cylinder", (0, 0, 0), (1.02, 0.1, 1.02), METAL),
        labels.text3d(name + "Label", name.replace("_", " "), (0, 2.4, 0), 0.02, ui.INK, font=36)])
    apparatus.look(c, "cylinder", (x, 0.1, 0.55), (0.12, 0.1, 0.12), colour)
    near = (x * 0.55, 0.1, 0.55)
    return kit.clips(c, **{name: [move("", (0, (x, 0.1, 0.55)), (STEP, near))],
                           name + "_Return": [move("", (0, near), (STEP, (x, 0.1, 0.55)))]})


# The reading thermometer lies on the bench in front of the cans; a reading stands it up and dips it
# into the white can, then into the black one (under the bulb, where the cans then stand), each for
# long enough to be seen in it.
THERMO_REST, THERMO_LYING = (0, 0.012, 0.36), (0, 0, 90)
CAN_READ_X, THERMO_OVER_Y, THERMO_IN_Y = 0.22, 0.46, 0.27  # in a can: its bulb near the can's bottom


def reading_thermometer(name, triggers):
    """The thermometer that reads both cans in turn: with one trigger it lies down again after the
    black can, with two the second takes it out of the black can, where the first leaves it."""
    t = kit.part(NS, "Laboratory_Thermometer_2", triggers, toggle=len(triggers) if len(triggers) > 1 else None)
    apparatus.look(t, "cylinder", THERMO_REST, (0.02, 0.2, 0.02), GLASS, rot=THERMO_LYING)
    over_w, in_w = (-CAN_READ_X, THERMO_OVER_Y, 0.55), (-CAN_READ_X, THERMO_IN_Y, 0.55)
    over_b, in_b = (CAN_READ_X, THERMO_OVER_Y, 0.55), (CAN_READ_X, THERMO_IN_Y, 0.55)
    up = (0, THERMO_OVER_Y, 0.45)
    # (The bench's clock may run the scene three times as fast meanwhile; the whole reading ends before
    # the board's words come, 7 s after the click, when the next part is awaited.)
    keys = [(0, THERMO_REST), (0.4, up), (0.8, over_w), (1.2, in_w), (2.8, in_w), (3.2, over_w), (3.6, over_b),
            (4.0, in_b)]
    stand = [(0, THERMO_LYING), (0.4, (0, 0, 0))]
    if len(triggers) == 1:
        keys += [(5.6, in_b), (6.0, over_b), (6.4, up), (6.8, THERMO_REST)]
        stand += [(6.4, (0, 0, 0)), (6.8, THERMO_LYING)]
    states = {triggers[0]: [move("", *keys), turn("", *stand)]}
    if len(triggers) > 1:
        states[triggers[1]] = [move("", (0, in_b), (0.4, over_b), (0.8, up), (1.2, THERMO_REST)),
                               turn("", (0, (0, 0, 0)), (0.8, (0, 0, 0)), (1.2, THERMO_LYING))]
    lengths = {triggers[0]: keys[-1][0], triggers[-1]: 1.2} if len(triggers) > 1 else {triggers[0]: keys[-1][0]}
    kit.clips(t, **states)
    # Each state lasts as long as its moves.
    for st in next(c for c in t["components"] if c["type"] == "Animator")["runtimeAnimatorController"]["layers"][0][
            "states"]:
        st["length"] = lengths.get(st["name"], st["length"])
    return t


bulb = O("Bulb", [], [O("BulbLight", [lights.point(2, 1, [1, 0.9, 0.6, 1])], active=False, pos=(0, 0.55, 0.55)),
                      apparatus.prop("BulbHolder", "cylinder", (0, 0.7, 0.55), (0.04, 0.05, 0.04), DARK),
                      apparatus.prop("BulbGlass", "sphere", (0, 0.6, 0.55), (0.1, 0.12, 0.1), [1, 0.97, 0.8, 0.9])])
bulb["children"][2]["components"][0]["material"]["colors"]["_EmissionColor"] = [1, 0.85, 0.4, 1]
lamp_switch = kit.part(NS, "Switch", ["Button", "ButtonOff"], toggle=2)
apparatus.look(lamp_switch, "cube", (0.45, 0.03, 0.3), (0.08, 0.04, 0.06), [0.25, 0.3, 0.4, 1])
kit.clips(lamp_switch, Button=[turn("", (0, (0, 0, 0)), (STEP, (0, 0, 20)))],
          ButtonOff=[turn("", (0, (0, 0, 20)), (STEP, (0, 0, 0)))])
clock = kit.stopwatch(NS + "ClockController", "Clock", count_down=120, speed_up=True, pos=(-0.6, 0.09, 0.3),
                      reading="02:00")
clock["children"][0]["components"][0].update(characterSize=0.03, fontSize=48, anchor="MiddleCenter", color=ui.INK)
clock["children"][0]["transform"] = {"position": [0, 0, -0.03]}
clock["children"].append(apparatus.prop("ClockCase", "cube", (0, 0, 0), (0.36, 0.18, 0.05), [0.9, 0.95, 0.88, 1]))
stand_lamp = apparatus.stand_and_clamp("LampStand", (-0.3, 0, 0.55), height=0.8, clamp_at=0.72, reach=0.3)
radiation1_bench = O("Radiation1Bench", [], [can("White_Can", -0.4, [0.95, 0.95, 0.95, 1]),
                                             can("Black_Can", 0.4, [0.12, 0.12, 0.14, 1]), lamp_switch,
                                             reading_thermometer("Reading", ["Laboratory_Thermometer_2_SecondUse"]),
                                             bulb, stand_lamp], active=False)
vapours = [apparatus.prop("Vapor", "sphere", (x, 0.35, 0.55), (0.08, 0.05, 0.08), [1, 1, 1, 0.5]) for x in (-0.4, 0.4)]
radiation2_bench = O("Radiation2Bench", [], [can("White_Can", -0.4, [0.95, 0.95, 0.95, 1]),
                                             can("Black_Can", 0.4, [0.12, 0.12, 0.14, 1]),
                                             reading_thermometer("Reading", ["Experiment_2_Laboratory_Thermometer_2_SecondUse",
                                                                             "Laboratory_Thermometer_2_Return"])]
                     + vapours, active=False)

# The heat-transfer quiz, copied afresh each time its tab is opened.
quiz = ui.fill(kit.pictured_heat_quiz(NS, "Heat"))
# The tour's line over the quiz reads across its whole strip, not in a column a word wide.
ui.fill(find(quiz, "QuizInstructions/QuizInstructionsText"))
quiz_bench = O("QuizBench", [], [ui.canvas("QuizCanvas", [quiz], sorting=3)], active=False)

# ---- the screen ----------------------------------------------------------------------------------
# The burner's speed (it speeds the bench's clock up to three times) and the titration's, both hidden
# until a bench needs them; the objective below the open rows of tabs.
convection_button = ui.at(ui.button("ShowHideConvectionButton", "Show Movement", size=22, active=False), (24, 250),
                          (240, 56), ui.BL)
shell = labframe.Shell(NS, "Measure temperatures with two thermometers and see heat travel by conduction, convection "
                           "and radiation.", ((24, -270), (340, 180), ui.TL), labels=True, burner=(1, 3, 1),
                       titration=True, extra=[convection_button])

# The thermometer's question (child 0) and its gauge (child 1: the clinical, the broken clinical and
# the laboratory gauge, each a slider over the thermometer's range).
# The field is tinted apart from its white panel: white on white, a student did not see where to type.
answer_field = ui.at(O("AnswerInput", [{"type": "Image", "color": ui.LIGHT_FACE}, {"type": "InputField"}],
                       [ui.fill(ui.text("AnswerInputText", "", size=28), 8)], ui=True), (-80, -10), (220, 56), ui.C)
answer_field["components"][1]["textComponent"] = R(answer_field["children"][0], "Text")
submit = ui.at(ui.button("SubmitAnswer", "Submit", size=22), (120, -10), (150, 56), ui.C)
right = ui.note("CorrectAnswer", "Correct!", ((0, -80), (420, 44), ui.C, ui.C), 26,
                color=[0.8, 0.95, 0.8, 1])
wrong = ui.at(ui.paint(O("IncorrectAnswer", [], [ui.rect(ui.text("IncorrectCaption", "Not quite. It reads", size=24),
                                                         (-60, 0), (280, 44), ui.C),
                                                 ui.rect(ui.text("RightReading", "", size=26), (150, 0), (140, 44),
                                                         ui.C)], active=False, ui=True), [1, 0.88, 0.85, 1]),
              (0, -80), (460, 44), ui.C)
temperature_quiz = ui.at(ui.paint(O("TemperatureQuiz", [], [
    ui.rect(ui.text("TemperatureQuestion", "What temperature does the thermometer show, in \u00b0C?", size=24),
            *ui.top_strip(60, 10)),
    ui.note("TemperatureQuizTourHint", "Type the reading, then Submit",
            ((0, 12), (420, 36), ui.B, ui.B), 20),
    answer_field, submit, right, wrong], active=False, ui=True), ui.PANEL), (0, 40), (640, 280), ui.C)
temperature_quiz["components"].append({
    "type": NS + "TemperatureQuiz", "inputAnswer": R(answer_field), "answerText": R(wrong["children"][1]),
    "correctAnswer": R(right), "incorrectAnswer": R(wrong), "submitButton": R(submit)})
bind(submit, call(temperature_quiz, NS + "TemperatureQuiz", "CheckAnswer"))


GAUGE_WIDTH = 600
INK_TICK = [0.12, 0.12, 0.14, 1]


def gauge(name, lo, hi, step, fine=None):
    """A thermometer's mercury as a bar over its range, its scale's degrees under it: what the student
    reads the temperature from. With `fine` the bar carries a tick at each `fine` of a degree (taller
    at each half and whole degree), as finely as the reading is asked for."""
    def along(t):
        return GAUGE_WIDTH * (t - lo) / (hi - lo) - GAUGE_WIDTH / 2

    marks = [ui.at(ui.text("%sMark%d" % (name, i), "%g" % (lo + i * step), size=18), (along(lo + i * step), 2),
                   (44, 22), ui.B)
             for i in range(int(round((hi - lo) / step)) + 1)]
    ticks = []
    if fine:
        for i in range(int(round((hi - lo) / fine)) + 1):
            high = 16 if i % 10 == 0 else 11 if i % 5 == 0 else 7
            ticks.append(ui.at(ui.paint(O("%sTick%d" % (name, i), [], [], ui=True), INK_TICK),
                               (along(lo + i * fine), 26), (2, high), ui.B))
    return ui.at(O(name, [], [ui.rect(ui.text(name + "Caption", name.replace("Gauge", " thermometer"), size=20),
                                      *ui.top_strip(30, 4)),
                              ui.at(ui.slider(name + "Slider", lo, hi, lo, handle=False, color=MERCURY), (0, 26),
                                    (GAUGE_WIDTH, 22), ui.B)] + marks + ticks, active=False, ui=True), (0, 0),
                 (GAUGE_WIDTH + 50, 100), ui.C)


# The clinical reading is asked to a tenth of a degree: its gauge is marked in tenths.
layout = ui.fill(O("Thermometer_Layout", [], [gauge("ClinicalGauge", 35, 42, 1, 0.1),
                                              gauge("BrokenGauge", 35, 42, 1, 0.1),
                                              gauge("LaboratoryGauge", -10, 110, 20)], ui=True))
find(layout, "BrokenGauge/BrokenGaugeCaption")["components"][0]["text"] = "Clinical thermometer: broken"
popup = ui.at(ui.paint(O("Thermometer_Popup", [], [layout], active=False, ui=True), ui.PANEL), (-24, -300),
              (GAUGE_WIDTH + 70, 110), ui.RIGHT)
ui_canvas = screens.canvas("UICanvas", [temperature_quiz, popup], sorting=2)

# ---- the lab: bus, frame, experiments, camera, tour ----------------------------------------------
shell.templates([lab_bench, clinical_bench, conduction_bench, convection_bench, radiation1_bench,
                 radiation2_bench, quiz_bench], observe=True)
tree = {"levels": 3, "mainTabs": [
    {"name": "Measuring Heat", "subTabs": [{"name": "Laboratory Thermometer"}, {"name": "Clinical Thermometer"}]},
    {"name": "Transfer of Heat", "subTabs": [{"name": "Conduction"}, {"name": "Convection"},
                                             {"name": "Radiation", "subTabs": [{"name": "Experiment 1"},
                                                                               {"name": "Experiment 2"}]},
                                             {"name": "Quiz"}]}]}
manager = shell.manager(labConfigJson=__import__("json").dumps(tree))


def hints(*texts):
    return [{"guidanceTextValue": t} for t in texts]


KNOB_STEPS = ["Click the knob to light the burner.", "Click the knob to turn the burner off."]
EXPERIMENTS = [
    ("Laboratory Thermometer", lab_bench, [0, 0], [True, True], KNOB_STEPS,
     hints("Light the burner with its knob", "Turn the burner off once the mercury stops rising"),
     "A laboratory thermometer reads from -10 \u00b0C to 110 \u00b0C: the mercury rises as the water warms."),
    ("Clinical Thermometer", clinical_bench, [0, 0], [True, True], KNOB_STEPS,
     hints("Light the burner with its knob", "Turn the burner off to read the thermometer"),
     "A clinical thermometer reads only from 35 \u00b0C to 42 \u00b0C, the range of the body's temperature."),
    ("Conduction", conduction_bench, [0], [True], ["Click the switch to light the burner."],
     hints("Switch the burner on under the rods"),
     "Metals conduct heat: the wax on the best conductor melts first and its nail drops."),
    ("Convection", convection_bench, [1, 0, 0], [False, True, True],
     ["Click the spatula to drop the crystals."] + KNOB_STEPS,
     hints("Drop the crystals into the water", "Light the burner", "Turn the burner off"),
     "Warm water rises and cool water sinks: heat travels through the water by convection."),
    ("Experiment 1", radiation1_bench, [0, 1, 2, 3, 2, 0, 1], [False] * 7,
     ["Click the white can to put it under the bulb.", "Click the black can to put it under the bulb.",
      "Click the switch to light the bulb.", "Click the thermometer to read both cans.",
      "Click the switch to turn the bulb off.", "Click the white can to put it back.",
      "Click the black can to put it back."],
     hints("Put the white can under the bulb", "Put the black can under the bulb", "Switch the bulb on",
           "Read the cans' temperatures", "Switch the bulb off", "Put the white can back", "Put the black can back"),
     "The black can takes in more of the bulb's radiation than the white one."),
    ("Experiment 2", radiation2_bench, [0, 1, 2, 2], [False, False, False, True],
     ["Click the white can to fill it with hot water.", "Click the black can to fill it with hot water.",
      "Click the thermometer to read both cans.", "Click the thermometer to take it out."],
     hints("Fill the white can", "Fill the black can", "Read the cans", "Take the thermometer out"),
     "The black can gives off its heat faster than the white one."),
]
experiments = [shell.experiment(name, bench, seq, steps, isDynamicSwitch=dynamic, guidanceText1=side_hints,
                                inferenceText=inference, observeInstructionPrefab=R(shell.observe),
                                BurnerSpeedUI=R(shell.burner_panel),
                                ShowHideConvectionButton=R(convection_button, "Button"))
               for name, bench, seq, dynamic, steps, side_hints, inference in EXPERIMENTS]
quiz_activity = O("Quiz", [{"type": NS + "ExperimentObjectQuestionaire", "ExperimentPrefab": R(quiz_bench)}],
                  active=False)
controller = labframe.controller(NS, manager, experiments + [quiz_activity])

# The board explains an experiment in a paragraph: drawn in lines of the board's width, in letters a
# student reads from the bench at 1366 x 768 (about 14 px there), on the wall between the tab bar
# and the apparatus, its lines in the upper part of the board, clear of the lamp stand in front of it.
BOARD_HEIGHT = 0.75
board = O("SoftBoard_Text", [{"type": "FormulaText", "text": "", "size": 9, "lineLength": 64, "color": ui.WHITE}],
          pos=(0, BOARD_HEIGHT + 0.05, 1.45), scale=(0.05, 0.05, 0.05))
board_back = apparatus.prop("SoftBoard", "cube", (0, BOARD_HEIGHT, 1.5), (1.8, 0.45, 0.04), [0.15, 0.3, 0.22, 1])
views = viewpoints.around(((0, 0.9, -1.1), 20), ((1.5, 0.9, 0.5), 20), ((0, 2.2, 0.5), 88))
scene = shell.scene(controller, (0, 0.35, 0.5), views, room=[
    apparatus.table("Table", top=0, size=(2.4, 0.2, 1.4)),
    apparatus.prop("Wall", "cube", (0, 1.2, 1.6), (4, 2.6, 0.1), [0.86, 0.88, 0.84, 1]), board_back, board, clock],
    canvases=[ui_canvas], event_system=False)
write_json(out_path(__file__, "Heat.json"), scene)
