#!/usr/bin/env python3
"""Writes ChemicalKinetics.json: the chemical kinetics lab. Six experiment tabs, each a holder that
builds a fresh copy of its bench when it is opened: the sodium thiosulphate bench against
concentration ("1.1": the thiosulphate experiment "1.1.1" and the acid one "1.1.2", chosen on its
panel) and against temperature ("1.2": "1.2.1"), the two iodine clocks ("1.3", "1.4", iodine.py),
collision theory ("1.5", collision.py) and the catalytic converter ("1.6", converter.py). The
thiosulphate bench: five conical flasks A to E, each standing on a paper marked with a cross, a
burette of acid over each, the stopwatch and the blackboard. The frame: pause, sound and reset,
the view buttons and zoom slider, the tab bar with its hide button, the instruction cards of the
guided tour (tour_cards.py) and the camera tutorial.
"""
from scenes import apparatus, geometry, holders, kit, labels, out_path, panels, ui, viewpoints, write_json
from scenes.camera import sun
from scenes.animators import Anim, St, When
from scenes.core import O, R, bind, bind_each, call
from scenes.curves import colour, move, show, turn
from scenes.namespace import Namespace

import collision
import converter
import iodine
import tour_cards
from iodine import Liquid

NS = "CK."
ck = Namespace(NS)
LETTERS = "ABCDE"
FLASK_X = (-1.2, -0.6, 0.0, 0.6, 1.2)
CLEAR = [0.7, 0.85, 1.0, 0.6]  # the thiosulphate solution as poured
CLOUDY = [0.96, 0.92, 0.62, 1.0]  # with the sulphur precipitate: the cross can no longer be seen
INK_CROSS = [0.05, 0.05, 0.05, 1]
ACID = [0.9, 0.95, 0.75, 0.6]


# ---- screen: the frame's controls --------------------------------------------------------------

TAB_CAPTIONS = [("1.1", "Concentration"), ("1.2", "Temperature"), ("1.3", "Iodide ion"), ("1.4", "Potassium iodide"),
                ("1.5", "Collision theory"), ("1.6", "Catalytic converter")]
TABS = [ui.at(ui.button(n, caption, size=18), (-425 + 170 * k, 0), (164, 56))
        for k, (n, caption) in enumerate(TAB_CAPTIONS)]
tab_row = ui.at(O("TabRow", [], TABS, ui=True), (0, 0), (1040, 60))
# The tab bar slides away while the flag "tab-toggle" is set (the tabs hidden) and back when it is cleared.
tab_bar = ui.at(O("TabBar", [Anim("TabBar", ["tab-toggle"], [St("Shown", 0.3, curves=[show("TabRow", (0, True))]),
                                                             St("Hidden", 0.3, curves=[show("TabRow", (0.3, False))])],
                                  [When("Shown", "Hidden", "tab-toggle"), When("Hidden", "Shown", "tab-toggle", False)],
                                  default="Shown")],
                  [tab_row], ui=True), (-130, -20), (1040, 60), ui.T)  # right of the app's Back
# It says what a press does ("Tabs" alone read the same with the bar shown or hidden), on two lines
# either way in the narrow room between the tabs and Reset.
TABS_SHOWN, TABS_HIDDEN = "Hide\ntabs", "Show\ntabs"
tabs_toggle = ui.at(ui.button("TabsToggle", TABS_SHOWN, size=18), (420, -20), (76, 60), ui.T)

# The frame; its controls hint remembers it was seen.
frame = holders.Frame(NS, "Objective: find how concentration, temperature, collisions and a catalyst change the rate "
                          "of a chemical reaction.", ((20, 20), (620, 110)), objective_size=22, card_size=24,
                      hint_comp=lambda hint: (ck.comp("ToogleGameob", OB=[R(hint)], clicked=True), "ButtonClicked"))

# Each experiment's panel copy is made under its panel holder.
panel_holders = {n: ui.whole("Panel" + n, active=False) for n, _ in TAB_CAPTIONS}
canvas = ui.canvas("UICanvas", [
    tab_bar, tabs_toggle, frame.pause, frame.sound, frame.reset, frame.tour_button, frame.tutorial_button,
    frame.exit_tour, frame.exit_tutorial, frame.zoom_slider, frame.zoom_in, frame.zoom_out, frame.lab_objective,
    panel_holders["1.1"], panel_holders["1.2"], frame.controls_hint, frame.card, *frame.hints.values(),
    frame.instruction_image] + [frame.view_buttons[v] for v in holders.FRAME_VIEWS], sorting=1)


# ---- the benches (templates, inactive): apparatus, parts, stopwatch ----------------------------

FILL_EMPTY = 0.4  # "_FillAmount" of an empty flask or burette; smaller is fuller
FLASK_FULL, BURETTE_FULL = 0.2, 0.085
FLASK_LIQUID_H, BURETTE_LIQUID_H = 0.065, 0.32


# One glass from the base up the cone to the neck (three stacked cylinders read as no flask); its
# sides rise steeply at first, so that the solution's column stays inside the glass.
FLASK_GLASS = geometry.vessel([(0, 0.008), (0.15, 0.008), (0.165, 0.026), (0.149, 0.16), (0.05, 0.27),
                               (0.037, 0.29), (0.037, 0.342)], 0.004, lip=True)


def ConicalFlask(letter, x, clock):
    """A conical flask on a paper marked with a cross. Its animator shakes it ("Flask_R") and clouds
    its solution ("Liquid_Color" for A, "Liquid_Color_B" ... for the others); the cross's own
    animator fades the cross out of sight ("Liquid_Color", started by its ColorChange)."""
    state = "Liquid_Color" if letter == "A" else "Liquid_Color_" + letter
    liquid = Liquid("Liquid" + letter, (0, 0.012 + FLASK_LIQUID_H, 0), 0.27, FLASK_LIQUID_H, CLEAR,
                    FILL_EMPTY, FLASK_FULL, FILL_EMPTY)
    arms = [apparatus.prop("Arm%s%d" % (letter, k), "cube", (0, 0, 0), (0.3, 0.004, 0.035), INK_CROSS,
                           (0, 45 + 90 * k, 0)) for k in range(2)]
    fade = [colour(a["name"], (0, tuple(INK_CROSS)), (2, (0.05, 0.05, 0.05, 0))) for a in arms]
    cross = apparatus.group("Cross" + letter, (0, 0.009, 0), arms, comps=[
        kit.anim("Cross" + letter, [kit.state("Liquid_Color", 2, curves=fade)], default="Idle")])
    ck.add(cross, "ColorChange", clockController=R(clock, NS + "ClockController"), animator=R(cross, "Animator"))
    shake = turn("", (0, (0, 0, 0)), (0.25, (0, 0, 8)), (0.5, (0, 0, -8)), (0.75, (0, 0, 6)), (1, (0, 0, 0)))
    cloud = colour(liquid["name"], (0, tuple(CLEAR)), (2.5, tuple(CLOUDY)))
    flask = apparatus.group("Flask" + letter, (x, 0, 0), [
        apparatus.prop("Paper" + letter, "cube", (0, 0.004, 0), (0.46, 0.006, 0.46), [0.98, 0.98, 0.96, 1]),
        cross,
        apparatus.shaped("Body" + letter, FLASK_GLASS, "thiosulphate-flask", (0, 0.175, 0), (0.33, 0.167, 0.33),
                         apparatus.GLASS),
        liquid,
        apparatus.prop("LabelCard" + letter, "cube", (0, 0.05, -0.27), (0.14, 0.1, 0.01), [1, 1, 1, 1]),
        labels.text3d("Label" + letter, letter, (0, 0.05, -0.28), 0.04)], comps=[
        kit.anim("Flask" + letter, [kit.state("Flask_R", 1, curves=[shake]), kit.state(state, 2.5, curves=[cloud])],
                 default="Idle")])
    return flask, liquid, cross


def Burette(letter, x):
    acid = Liquid("BuretteLiquid" + letter, (0, 0.1 + BURETTE_LIQUID_H * 2, 0), 0.035, BURETTE_LIQUID_H * 2,
                  ACID, FILL_EMPTY, BURETTE_FULL, FILL_EMPTY)
    tap = apparatus.prop("Tap" + letter, "cube", (0, 0.06, 0), (0.07, 0.03, 0.03), apparatus.DARK)
    # The tap opens while the acid runs out and closes again.
    opening = turn(tap["name"], (0, (0, 0, 0)), (0.3, (0, 90, 0)), (2.7, (0, 90, 0)), (3, (0, 0, 0)))
    return apparatus.group("Burette" + letter, (x, 0.5, 0), [
        apparatus.prop("Tube" + letter, "cylinder", (0, 0.45, 0), (0.05, 0.4, 0.05), apparatus.GLASS), tap,
        apparatus.prop("Tip" + letter, "cylinder", (0, 0.0, 0), (0.015, 0.05, 0.015), apparatus.GLASS), acid],
        comps=[kit.anim("Burette" + letter, [kit.state("Burette_2", 3, curves=[opening])], default="Idle")]), acid


def Apparatus(prefix):
    """The shared bench: flasks, burettes on their stand, the stopwatch."""
    face = labels.text3d("ClockFace", "00:00", (0, 0.16, -0.07), 0.035, [0.75, 1, 0.8, 1], font=60)
    clock = apparatus.group("Clock", (1.95, 0, -0.2), [
        apparatus.prop("ClockCase", "cube", (0, 0.16, 0), (0.62, 0.3, 0.12), [0, 0, 0, 1]),
        apparatus.prop("ClockButton", "cylinder", (0, 0.34, 0), (0.06, 0.03, 0.06), apparatus.METAL), face],
        comps=[ck.comp("ClockController")])
    flasks = [ConicalFlask(c, x, clock) for c, x in zip(LETTERS, FLASK_X)]
    burettes = [Burette(c, x) for c, x in zip(LETTERS, FLASK_X)]
    rods = [apparatus.prop(prefix + "StandRod" + side, "cylinder", (x, 0.9, 0.25), (0.04, 0.9, 0.04), apparatus.METAL)
            for side, x in (("L", -1.55), ("R", 1.55))]
    bar = apparatus.prop(prefix + "StandBar", "cube", (0, 1.72, 0.25), (3.1, 0.04, 0.04), apparatus.METAL)
    return {"kids": [f[0] for f in flasks] + [b[0] for b in burettes] + rods + [bar, clock], "clock": clock,
            "flask_liquids": [f[1] for f in flasks], "crosses": [f[2] for f in flasks],
            "burette_liquids": [b[1] for b in burettes]}


# The vessels the student presses, by what they fill: where they stand, their colour, the height
# they pour from and the fill each tip over a flask (or burette) calls.
JUG = ((-2.05, 0.25, -0.25), CLEAR, 0.75, ["FillFlask" + c for c in LETTERS])
WATER_JUG = ((-2.05, 0.25, 0.25), apparatus.WATER, 0.75, ["FillWaterinFlask" + c for c in LETTERS])
ACID_BOTTLE = ((2.0, 0.25, 0.35), ACID, 1.72, ["FillHclInBurrent" + c for c in LETTERS])


def Vessel(name, state, engine, fills, receiver):
    """A vessel the student presses (its capsule fitted round its mesh, on only while its step is
    due, its outline the idle hint), carried along the row and tipped over each flask in turn."""
    rest, colour_, height, methods = fills
    keys_pos, keys_rot = [(0, rest)], [(0, (0, 0, 0))]
    t = 0.3
    for x in FLASK_X:
        keys_pos.append((t, (x - 0.15, height, rest[2])))
        keys_rot += [(t, (0, 0, 0)), (t + 0.15, (0, 0, -55)), (t + 0.3, (0, 0, 0))]
        keys_pos.append((t + 0.3, (x - 0.15, height, rest[2])))
        t += 0.45
    keys_pos.append((t + 0.3, rest))
    keys_rot.append((t + 0.3, (0, 0, 0)))
    clip = kit.state(state, 3.0, [(0.45 + 0.45 * k, m) for k, m in enumerate(methods)],
                     curves=[move("", *keys_pos), turn("", *keys_rot)])
    trigger = ck.comp("InteractiveObjectTrigger", animationTrigger=state, exp_object=R(engine, NS + "Exp_Object"))
    part = O(name, [trigger,
                    {"type": "CapsuleCollider", "radius": 0.5, "height": 2, "enabled": False},
                    {"type": "MeshOutline", "enabled": False}, kit.anim(name, [clip], default="Idle"), receiver])
    return apparatus.look(part, "cylinder", rest, (0.12, 0.25, 0.12), colour_)


def Engine(name, sequence, controller, field, vessels=()):
    """An experiment's engine (inactive until its tab opens): its step list, its controller (returned
    too, for the bench's references) and its vessels (name, clip, what it fills, the receiver's
    class), each receiver holding the controller as `field`."""
    c = ck.comp(controller)
    engine = O(name, [ck.comp("Exp_Object", sequence=sequence), c], active=False)
    engine["children"] = [Vessel(n, state, engine, fills, ck.comp(kind, **{field: R(engine, c["type"])}))
                          for n, state, fills, kind in vessels]
    return engine, c


def BenchRefs(bench, engine):
    """What a controller holds of its bench: the liquids it fills, the crosses and the stopwatch."""
    return {"Burette": [R(b, "MeshRenderer") for b in bench["burette_liquids"]],
            "Flask": [R(f, "MeshRenderer") for f in bench["flask_liquids"]],
            "clockController": R(bench["clock"], NS + "ClockController"), "exp_Object": R(engine, NS + "Exp_Object")}


# The thiosulphate and the acid experiment share the bench of the "1.1" tab.
shared = Apparatus("Conc")
engine_na, conc = Engine("1.1.1", [0, 1, 2, 3, 4, 3], "EffectofConcController", "effectofConcController", [
    ("ThiosulphateCylinder", "Pour_Thiosulphate", JUG, "Firsttime_fillFlask"),
    ("WaterCylinder", "Water_Pour", WATER_JUG, "FillingWaterinNa2"),
    ("AcidBottle", "Measuring_Cylinder_Hcl", ACID_BOTTLE, "FillHclInBurret")])
engine_hcl, acid = Engine("1.1.2", [0, 1, 2, 3, 2], "EffectofHclConcController", "effectofHclConcController", [
    ("ThiosulphateJug", "Fill_Flasks", JUG, "Firsttime_fillFlask"),
    ("AcidBottle", "Fill_Burettes", ACID_BOTTLE, "FillHCLinBurret1_2")])
conc_bench = O("Thiosulphate", [ck.comp("EffectofConcState", Experiment=[R(engine_na), R(engine_hcl)])],
               shared["kids"] + [engine_na, engine_hcl], active=False)
shared["clock"]["components"][0].update(effectofConcController=R(engine_na, conc["type"]),
                                        effectofHclConcController=R(engine_hcl, acid["type"]))

# Presets: thiosulphate ml of A..E then water ml of A..E (each flask 50 ml before the acid).
CONC_SETS = [([50, 40, 30, 20, 10], [0, 10, 20, 30, 40]), ([45, 35, 25, 15, 10], [5, 15, 25, 35, 40]),
             ([50, 45, 40, 35, 30], [0, 5, 10, 15, 20]), ([40, 30, 25, 20, 15], [10, 20, 25, 30, 35]),
             ([50, 35, 25, 20, 10], [0, 15, 25, 30, 40])]
# Volume of 0.15 M thiosulphate, its concentration made up to 50 ml, the time in minutes.seconds.
CONC_TIMES = [(50, 0.15, 0.20), (45, 0.135, 0.22), (40, 0.12, 0.25), (35, 0.105, 0.29), (30, 0.09, 0.33),
              (25, 0.075, 0.40), (20, 0.06, 0.50), (15, 0.045, 1.07), (10, 0.03, 1.40)]
# Acid volumes of A..E, and each volume's time.
ACID_SETS = [[2, 4, 6, 8, 10], [1, 2, 3, 4, 5], [4, 8, 12, 16, 20], [2, 3, 4, 5, 6], [5, 6, 8, 9, 10]]
ACID_TIMES = [(1, 5.00), (2, 2.30), (3, 1.40), (4, 1.15), (5, 1.00), (6, 0.50), (8, 0.38), (9, 0.33), (10, 0.30),
              (12, 0.25), (15, 0.20), (16, 0.19), (20, 0.15)]
# Per flask: the temperature in degrees Celsius and its time.
TEMP_SETS = [[(20, 1.40), (30, 0.50), (40, 0.25), (50, 0.13), (60, 0.07)],
             [(25, 1.10), (35, 0.35), (45, 0.18), (55, 0.10), (65, 0.05)],
             [(30, 0.50), (37.5, 0.30), (45, 0.18), (52.5, 0.12), (60, 0.07)]]

crosses = [R(c, NS + "ColorChange") for c in shared["crosses"]]
conc.update(BenchRefs(shared, engine_na), colorChange=crosses, Set_Time=[[v, c, t] for v, c, t in CONC_TIMES],
            AllSets=[{"smallSets": a + b, "AnimationStateName4Beaker": "Pour_Thiosulphate"} for a, b in CONC_SETS],
            FlaskLiquidMearsurment=[[v, round(FILL_EMPTY - v * 0.004, 3)] for v in range(10, 55, 5)])
acid.update(BenchRefs(shared, engine_hcl), colorChange=crosses, Set_Time=[[v, t, 0] for v, t in ACID_TIMES],
            AllSets=[{"smallSets": s} for s in ACID_SETS])

# The temperature bench: the flasks warmed to their temperatures, a glass rod that stirs them.
temp = Apparatus("Temp")
engine_temp, tempc = Engine("1.2.1", [0, 1, 2, 3, 2], "EffectOfTempController", "effectOfTempController", [
    ("ThiosulphateJug", "Fill_Flasks", JUG, "Firsttime_fillFlask"),
    ("AcidBottle", "Fill_Burettes", ACID_BOTTLE, "FillHCLinBuretinTemp")])
stir_keys = [(0, (-1.2, 0.9, -0.45))] + [(0.4 + 0.5 * k, (x, 0.45, -0.05)) for k, x in enumerate(FLASK_X)] + \
    [(3, (-1.2, 0.9, -0.45))]
stirrer = apparatus.group("Stirrer", (-1.2, 0.9, -0.45), [
    apparatus.prop("StirringRod", "cylinder", (0, 0.0, 0), (0.02, 0.3, 0.02), apparatus.GLASS)], comps=[
    kit.anim("Stirrer", [kit.state("Splinter", 3, curves=[move("", *stir_keys)])], default="New State",
             idle="New State")])
temp_labels = [labels.text3d("Temperature" + c, "", (x, 0.14, -0.28), 0.018) for c, x in zip(LETTERS, FLASK_X)]
temp_cards = [apparatus.prop("TemperatureCard" + c, "cube", (x, 0.14, -0.27), (0.4, 0.07, 0.01), [1, 1, 1, 1])
              for c, x in zip(LETTERS, FLASK_X)]
engine_temp["children"] += [stirrer] + temp_labels + temp_cards + temp["kids"] + [
    apparatus.trough("WaterBath", (-2.0, 0, 0.9), size=(0.7, 0.3, 0.5), water=0.7),
    apparatus.prop("Thermometer", "cylinder", (-2.0, 0.45, 0.9), (0.02, 0.3, 0.02), [0.9, 0.3, 0.25, 1])]
tempc.update(BenchRefs(temp, engine_temp), colorChanges=[R(c, NS + "ColorChange") for c in temp["crosses"]],
             Splinter=[R(stirrer, "Animator")], TemperatureLabels=[R(t, "TextMesh") for t in temp_labels],
             AllSets=[{"smallSets": [[t, m, 0] for t, m in s]} for s in TEMP_SETS])
temp["clock"]["components"][0]["effectOfTempController"] = R(engine_temp, tempc["type"])

# ---- the panels the holders copy (templates, inactive) -----------------------------------------

GUIDE = "Note each flask's time with its bulb when its cross disappears, then show the readings and plot."

# Outside the tour the guidance line says what each step asks for (the tour cards' words), then how
# the readings are taken.
for engine, first, last in ((engine_na, 9, 14), (engine_hcl, 21, 25), (engine_temp, 32, 36)):
    engine["components"][0]["stepHints"] = [tour_cards.THIOSULPHATE[c][0] for c in range(first, last + 1)] + [GUIDE]

NOTED = [[0.92, 0.94, 0.97, 1], [0.65, 0.9, 0.65, 1]]  # a time's box before and after it is noted


def NotePanel(name):
    """The note-time panel: a bulb per flask A to E and the time it noted (it follows the stopwatch
    until noted)."""
    # Narrow enough to end before flask A, whose cross the student watches while noting its time.
    bulbs = [ui.at(ui.button("Bulb" + c, c, size=22), (10 + k * 82, -44), (76, 50), ui.TL)
             for k, c in enumerate(LETTERS)]
    times = [ui.at(ui.paint(ui.text("Time" + c, "00:00", size=20), NOTED[0]), (10 + k * 82, -100), (76, 36), ui.TL)
             for k, c in enumerate(LETTERS)]
    head = ui.at(ui.text(name + "Head", "Note the time of each flask", size=20), (0, -6), (404, 32), ui.T)
    panel = ui.panel(name, [head] + bulbs + times, active=False, where=((20, 290), (424, 150), ui.BL, ui.BL))
    ck.add(panel, "NoteTimeController", colors=NOTED, allbutons=[R(b, "Button") for b in bulbs],
           **{c: R(t, "Text") for c, t in zip(LETTERS, times)})
    bind_each(bulbs, panel, NS + "NoteTimeController", ["Note" + c for c in LETTERS])
    return panel, bulbs


def Table(name, kind, concentration):
    """A readings table: per flask its volume (or temperature), concentration, noted and expected time."""
    cols = (["Volume (ml)" if kind != "Temp" else "Temp (C)"] + (["Conc."] if concentration else []) +
            ["Your time", "Expected"])
    keys = ["Volume"] + (["Concen"] if concentration else []) + ["Usertime", "Orgin_time"]
    width = 110
    kids, cells = panels.grid(name, ["Flask"] + cols, LETTERS, keys, width)
    table = ui.panel(name, kids, active=False, where=((-20, -160), (20 + width * (len(keys) + 1), 230), ui.TR, ui.TR))
    return ck.add(table, {"Conc": "tableEnable", "Hcl": "TableEnableHcl", "Temp": "TableEnableTemp"}[kind],
                  **{key: [R(x, "Text") for x in cs] for key, cs in cells.items()})


def Guidance(name):
    # In the left column between the sub-experiment buttons and the pour and shake: lower it would
    # cover the cylinders the first steps name, at the top the blackboard's recipe, at the bottom the
    # tour's card.
    return ui.at(ui.paint(ui.text(name, GUIDE, size=20, active=False), ui.YELLOW), (20, -172), (440, 86), ui.TL)


def SubPanel(name, kind, concentration, active, guide=None):
    """One sub-experiment's controls: pour and shake (their triggers are the engine's steps), the
    read-outs, the note panel, the readings table and the guidance line."""
    pour = ui.at(ui.button("Pour", "Pour 5 ml acid", size=22), (0, 30), (220, 50))
    shake = ui.at(ui.button("Shake", "Shake flasks", size=22), (0, -30), (220, 50))
    for b in panels.locked(pour, shake):
        ck.add(b, "InteractiveObjectTrigger")
    actions = ui.group(name + "Actions", [pour, shake], ((20, -260), (240, 120), ui.TL, ui.TL))
    reading = ui.at(ui.button("ShowReading", "Show readings", size=22), (20, -400), (240, 50), ui.TL)
    plot = ui.at(ui.button("PlotGraph", "Plot graph", size=22), (20, -460), (240, 50), ui.TL)
    panels.locked(reading, plot)
    note, bulbs = NotePanel(name + "NoteTime")
    table = Table(name + "Table", kind, concentration)
    own = [] if guide else [Guidance(name + "Guidance")]
    panel = ui.fill(O(name, [], [actions, reading, plot, note, table] + own, active=active, ui=True))
    return {"panel": panel, "pour": pour, "shake": shake, "reading": reading, "plot": plot, "note": note,
            "bulbs": bulbs, "table": table, "guide": guide or own[0]}


def PanelRefs(p, kind, glow, **more):
    """A sub-experiment's UI controller: its controls, the graphs and the fast-forward glow."""
    return ck.comp(kind, Pour5MLHcl=R(p["pour"], "Button"), Shake=R(p["shake"], "Button"),
                   showreading=R(p["reading"], "Button"), plotgraph=R(p["plot"], "Button"),
                   noteTimeController=R(p["note"], NS + "NoteTimeController"), TableReading=R(p["table"]),
                   Guidence=R(p["guide"]), Bulbs=[R(b, "Button") for b in p["bulbs"]], Graphs=[R(graph_panel)],
                   FastforwardHighlet=R(glow), **more)


def Common(name):
    ff = ui.at(ui.button("FastForward", "Fast forward", size=22), (0, 30), (200, 50))
    return ui.group(name, [ff], ((270, -260), (200, 120), ui.TL, ui.TL)), ff


# The graph panel (one in the scene): the reference graph and the student's, side by side, each
# drawn in a colour light enough for the black flask letters over a line to read.
def Graph(name, title, kind, line_colour, x):
    container = kit.point_graph_area(inset=(-110, -100), offset=(30, 0), label_width=70)
    title = ui.at(ui.text(name + "Title", title, size=20), (0, -4), (420, 30), ui.T)
    return ck.add(ui.panel(name, [title, container], where=((x, 0), (430, 380), ui.C, ui.C)), kind, color=line_colour)


graph_panel = ui.at(O("GraphPanel", [], [
    Graph("ReferenceGraph", "1 / time", "Window_Graph", [0.35, 0.6, 0.95, 1], -222),
    Graph("ReadingsGraph", "Your readings", "Window", [1, 0.55, 0.1, 1], 222)], ui=True), (0, -20), (880, 400))
graph_panel["rect"]["scale"] = [0, 0, 0]  # shown by the plot buttons
canvas["children"].append(graph_panel)
fast_glow = panels.glow("FastForwardGlow", (270, -318), (200, 8))

# The sub-experiment buttons: below the app's Back and its margin, and above the guidance line under them.
conc_left, conc_right = [ui.at(ui.button(n, caption, size=22), (x, 0), (240, 40))
                         for n, caption, x in (("Left", "Thiosulphate", -125), ("Right", "Acid", 125))]
conc_tabs = ui.group("SubTabs", [conc_left, conc_right], ((20, -130), (500, 40), ui.TL, ui.TL))
common, ff_button = Common("Common")
conc_guide = Guidance("ConcGuidance")  # both sub-experiments end on the panel's guidance line
na = SubPanel("Na", "Conc", True, True, conc_guide)
hcl = SubPanel("Hcl", "Hcl", False, False, conc_guide)
CU, HU, TU = NS + "EffectofConcUIController", NS + "EffectofConcHCLUIController", NS + "EffectofTempUI"
hcl["panel"]["components"].append(PanelRefs(hcl, "EffectofConcHCLUIController", fast_glow))
conc_ui = PanelRefs(na, "EffectofConcUIController", fast_glow, Left=R(conc_left, "Button"),
                    Right=R(conc_right, "Button"), Tablereading1=R(hcl["table"]),
                    effectofConcHCLUIController=R(hcl["panel"], HU), Na=R(na["panel"]), Hcl=R(hcl["panel"]))
conc_panel = ui.fill(O("ConcPanel", [conc_ui], [conc_tabs, common, na["panel"], hcl["panel"], fast_glow, conc_guide],
                       active=False, ui=True))
temp_common, temp_ff = Common("TempCommon")
tp = SubPanel("TempControls", "Temp", False, True)
temp_glow = panels.glow("TempFastForwardGlow", (270, -318), (200, 8))
temp_ui = PanelRefs(tp, "EffectofTempUI", temp_glow)
temp_panel = ui.fill(O("TempPanel", [temp_ui], [tp["panel"], temp_common, temp_glow], active=False, ui=True))

# Under fast forward, beside the pour and shake buttons (clear of the graph panel): the stopwatch's
# time lapse.
for panel, ui_comp, ff in ((conc_panel, conc_ui, ff_button), (temp_panel, temp_ui, temp_ff)):
    row = kit.time_lapse((270, -340), panel, ui_comp["type"], width=170, stacked=True)
    ui_comp["TimeLapseMark"] = R(row[2])
    panel["children"] += row
    bind(ff, call(panel, ui_comp["type"], "Fastforward"))
# Each sub-experiment's buttons call its panel's controller.
for p, target, comp in ((na, conc_panel, CU), (hcl, hcl["panel"], HU), (tp, temp_panel, TU)):
    for b in (p["pour"], p["shake"]):
        bind(b, call(target, comp, "AddonclickinPourandShake"))
    bind(p["reading"], call(target, comp, "TableOn_Off", R(p["table"])))
    bind(p["plot"], call(target, comp, "PlotGraph"))
for b in (conc_left, conc_right):
    bind(b, call(conc_panel, CU, "SetState", R(b)))

# The iodine clock benches carry their own screen panels; the holders' panel copies are empty.
iodide_bench = iodine.bench("IodideIon", "IodideIon", "IodideIonClock", [graph_panel])
ki_bench = iodine.bench("PotassiumIodide", "PotassiumIodide", "PotassiumIodideClock", [graph_panel])
collision_bench = collision.bench("CollisionTheory")
converter_bench = converter.bench("CatalyticConverter")
slots = [O(n, ui=True) for n in ("IodideIonPanel", "PotassiumIodidePanel", "CollisionPanel", "ConverterPanel")]
canvas["children"] += [panel_holders[n] for n in ("1.3", "1.4", "1.5", "1.6")]
templates = O("Templates", [], [conc_bench, engine_temp, conc_panel, temp_panel, iodide_bench, ki_bench, *slots[:2],
                                collision_bench, converter_bench, *slots[2:]], active=False)

# ---- world: camera, poses, surroundings, holders -----------------------------------------------

POSES = viewpoints.around(((0, 1.45, -3.0), 17), ((3.3, 1.6, -1.6), 18), ((0, 4.3, -0.9), 76), yaw=62)
# No shelf on the wall: from the front view its edge ran along the top of the board, under the
# app's Back button, as a bar crossing it.
lab = O("ChemistryLab", [], [
    apparatus.prop("BackWall", "cube", (0, 2.2, 2.6), (9, 4.6, 0.1), [0.86, 0.88, 0.84, 1]),
    apparatus.prop("SideBench", "cube", (3.6, -0.5, 1.4), (1.6, 1.0, 1.2), [0.5, 0.52, 0.55, 1])])
target, poses, pose_group, environment, position_change = holders.world(NS, POSES, (0, 0.5, 0), lab, -1.0)
# The recipes of the iodine clock run to thirteen long lines. Their letters are as large as a student
# reads from the front view at 1366 x 768 (8 cm a line); the board reaches down behind the burettes,
# whose glass lets the lower lines show through, the recipe starts just under the tab bar and its
# lines stand close enough to end above the graph panel the plot buttons open.
world_canvas = apparatus.group("WorldCanvas", (0, 1.55, 2.5), [
    apparatus.prop("Blackboard", "cube", (0, -0.05, 0), (3.8, 2.0, 0.06), [0.12, 0.25, 0.18, 1]),
    labels.text3d("BackBoardText", "", (-1.78, 0.3, -0.06), 0.02, [1, 1, 1, 1], anchor="UpperLeft", lineSpacing=0.9)])

HOLDERS = [holders.holder(NS, name, template, ui_template, panel_holders[name], environment, position_change,
                          {k: POSES[k][0] for k in holders.VIEWS}, (0, 0.5, 0), active=name == "1.1", isphyciallab=True)
           for name, template, ui_template in (
               ("1.1", conc_bench, conc_panel), ("1.2", engine_temp, temp_panel), ("1.3", iodide_bench, slots[0]),
               ("1.4", ki_bench, slots[1]), ("1.5", collision_bench, slots[2]), ("1.6", converter_bench, slots[3]))]
experiments = holders.experiments(NS, TABS, HOLDERS, lambda e, tab: [call(e, NS + "TourTabLock", "KeepTabsLocked")])
# While the tour runs the cards alone free the next tab (see TourTabLock).
ck.add(experiments, "TourTabLock", tabs=[R(t, "Button") for t in TABS])

# ---- the frame's components and bindings -------------------------------------------------------

camera = frame.camera(poses, POSES["Front"], target)
ck.add(frame.zoom_slider, "HideTabsBySlider", toggleShowHideTabs_Btn=R(tabs_toggle, "Button"), shownCaption=TABS_SHOWN,
       hiddenCaption=TABS_HIDDEN)
canvas["components"].append({"type": "TabsManager", "tabsData": {"tabAnimator": R(tab_bar, "Animator")}})
frame.wire(canvas, poses, HOLDERS, TABS)

# ---- the guided tour: the instruction cards and what each card switches ------------------------

manager_obj = tour_cards.manager({"views": frame.view_buttons, "tabs": TABS, "tabs_toggle": tabs_toggle,
                                  "zoom_slider": frame.zoom_slider, "experiments": experiments,
                                  "displayer": frame.card})
# "Exit tour" leaves the tour the way its last card does (the lab starts afresh): a third press of
# "Guided tour" would remove the bench.
frame.start_tour(canvas, manager_obj, exits=[ck.call(manager_obj, "RevertInstruction", "StopInstruction"),
                                             call(manager_obj, "InstructionsManager", "OnClick_EndToShowInstruction")])

ui.legible_tints(canvas)
ui.legible_tints(templates)
table = apparatus.prop("Table", "cube", (0, -0.1, 0.1), (5.2, 0.2, 1.6), [0.62, 0.46, 0.3, 1])
scene = {"objects": [camera, canvas, manager_obj, experiments, environment, position_change,
                     pose_group, target, world_canvas, sun(), table, templates]}

write_json(out_path(__file__, "ChemicalKinetics.json"), scene, ensure_ascii=False)
