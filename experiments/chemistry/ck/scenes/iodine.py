"""The iodine clock benches of the kinetics lab, for make_scene.py: the iodide-ion bench (stock
flasks A to D made up with the measuring cylinder, then the timed mixtures E, F, G) and the
potassium-iodide bench (A to E, then F to I). Reagent bottles stand at the back, the measuring
cylinder front left, the stock flasks in a row, the magnetic stirrer under the burette, the
reaction flasks on the right and the stopwatch at the back right; each bench carries its own screen
panel (note time, time lapse, fast forward, readings table, graph, replay), so nothing of one copy
points into another.

The step list (`sequence`) is written from steps() below: per step index, the part that stands there."""
from scenes import apparatus, geometry, labels, panels, ui
from scenes.core import O, R, bind
from scenes.curves import carry, colour, move, pour, turn
from scenes.kit import anim, state, time_lapse
from scenes.namespace import Namespace

NS = "CK."
ck = Namespace(NS)
CLEAR = [0.85, 0.92, 1.0, 0.55]
BLUE_BLACK = [0.08, 0.1, 0.35, 0.95]
STIRRER = (0.75, 0.0, -0.35)
PLATE_TOP = 0.09
CYL = (-2.15, 0.0, -0.35)
GLASS, BOTTLE_GLASS = apparatus.GLASS, [0.75, 0.85, 0.9, 0.45]

BOTTLES = {
    "IodideIon": [("H2O2", "3% H2O2", [0.85, 0.95, 1, 0.8]), ("H2SO4", "H2SO4", [0.95, 0.9, 0.7, 0.8]),
                  ("Starch", "Starch", [0.95, 0.95, 0.92, 0.9]), ("Water", "Water", apparatus.WATER),
                  ("Na2S2O3", "Na2S2O3", [0.9, 0.95, 0.85, 0.8]), ("KI", "KI", [0.95, 0.92, 0.8, 0.8])],
    "PotassiumIodide": [("KI", "6% KI", [0.95, 0.92, 0.8, 0.8]), ("H2SO4", "H2SO4", [0.95, 0.9, 0.7, 0.8]),
                        ("Water", "Water", apparatus.WATER), ("Na2SO3", "Na2SO3", [0.9, 0.95, 0.85, 0.8]),
                        ("Starch", "Starch", [0.95, 0.95, 0.92, 0.9])],
}
STOCK = {"IodideIon": "ABCD", "PotassiumIodide": "ABCDE"}
REACTION = {"IodideIon": "EFG", "PotassiumIodide": "FGHI"}
# A stock flask's clips after A's, by the names the bench plays them by: onto the stirrer, back from
# it, and up over the burette to pour into it.
STOCK_CLIPS = {
    "IodideIon": {"B": ("FlaskBStrir", "FlaskBCoolBath", "flask_B_up"),
                  "C": ("FlaskCStirrer", "FlaskCBath", "flask_C_up"), "D": ("FlaskDStire", "FlaskDBath", "flask_D_up")},
    "PotassiumIodide": {"B": ("FlaskBStrir", "BackFlaskBStrir", "FlaskBUp2"),
                        "C": ("FlaskCStirrer", "BackFlaskCStirrer", "FlackCUp2"),
                        "D": ("FlaskDStire", "BackFlaskDStire", "FlaskDUP2"),
                        "E": ("flask_E", "flask_E 0", "flask_E_up")}}
# A reaction flask's clip off the stirrer.
REACTION_OFF = {"IodideIon": {f: "flask_%s 0" % f for f in "EFG"},
                "PotassiumIodide": {"F": "flask_tr", "G": "flask_tr1", "H": "flask_tr2", "I": "flask_tr3"}}
# The two benches' classes, fields and words where they differ: (the iodide ion's, the potassium iodide's).
NAMES = {"cylinder": ("MeasuringCylinder1_2_1", "MeasuringCylinder1_2_2"), "pour_a": ("m_Cy", "m_Cy_2"),
         "filling": ("FillingofSoluctioinMeasuringCylinder", "FillingSoluctioninMasuringCylinder1_2_2"),
         "stirrer": ("InteractiononStrirrMachine", "InteractionStireMachine1_2_2"),
         "burette": ("BureteInsideLiquid", "BuretInsideLiquid2"), "mean": ("Avragetime", "Avrageno"),
         "cylinder_field": ("measuringCylinder1_2_1", "measuringCylinder1_2_2"),
         "table": ("TableReadingIodide", "TableReadingPotassium"), "again": ("AgainPlay", "AgainPlay1_2_2"),
         "burette_field": ("bureteInsideLiquid", "buretInsideLiquid2"),
         "holder": ("IodideIonController", "PossatisumController"),
         "ui": ("IodideIonUIController", "possatiumUIController"), "show_field": ("ShowRedaing", "Showreading"),
         "table_field": ("tableReadingIodide", "tableReadingPotassium"), "show_method": ("Tableonoff", "Tableonof"),
         "ui_field": ("iodideIonUIController", "possatiumUIController_"),
         "heading": ("Iodide ion clock", "Potassium iodide clock")}
STOCK_X0 = -1.6
REACTION_X0 = 1.3


# Per step index: the part pressed there (the stirrer stands at the steps its bead runs replace,
# the stopwatch at the note-time steps: it takes no press, the note-time button moves them on).
def steps(variant):
    if variant == "IodideIon":
        s = ["H2O2", "Cyl", "H2SO4", "Cyl", "Starch", "Cyl", "Water", "Cyl", "A", "Stir", "Stir", "Stir", "A"]
        for f in "BCD":
            s += ["Na2S2O3", "Cyl", "KI", "Cyl", "Water", "Cyl", f, "Stir", "Stir", "Stir", f]
        for r, f in zip("EFG", "BCD"):
            s += ["A", "Cyl", r, f, "Burette", "Clock", r]
        # The end of the run is armed (and reported) only with a step beyond the last press.
        return s + ["Clock"]
    s = ["KI", "Cyl", "H2SO4", "Cyl", "Water", "Cyl", "A", "Stir", "Stir", "Stir", "A"]
    for f in "BCDE":
        s += ["Na2SO3", "Cyl", "Starch", "Cyl", "Water", "Cyl", f, "Stir", "Stir", "Stir", f]
    # F: 55..64 (the first burette jumps from 59 to the note at 63); G, H, I: ten indices each.
    s += ["A", "Cyl", "F", "B", "Burette", "Stir", "Stir", "Stir", "Clock", "F"]
    for r, f in zip("GHI", "CDE"):
        s += ["A", "Cyl", r, f, "Stir", "Stir", "Burette", "Clock", "Stir", r]
    return s


def Trigger(name, event, engine, pos, capsule, states, extra=(), kids=()):
    """A part the student presses: its trigger, its capsule (off until its step is armed), its outline
    and the clips named after the events it carries."""
    r, h, cy = capsule
    comps = [ck.comp("InteractiveObjectTriggerExp_2", animationTrigger=event,
                     exp_object=R(engine, NS + "ExperimentObjectEx_2")),
             {"type": "CapsuleCollider", "radius": r, "height": h, "center": [0, cy, 0], "enabled": False},
             {"type": "MeshOutline", "enabled": False}, anim(name, states, default="Idle")] + list(extra)
    return apparatus.group(name, pos, list(kids), comps=comps)


def Liquid(name, pos, radius, height, colour_, empty, full, fill=None):
    """A liquid whose height shows its "_FillAmount" (the kinetics benches' `FillLevel`)."""
    o = apparatus.prop(name, "cylinder", pos, (radius, height, radius), colour_)
    o["components"][0]["material"]["floats"] = {"_FillAmount": empty if fill is None else fill}
    return ck.add(o, "FillLevel", empty=empty, full=full, height=height, bottom=pos[1] - height)


# One glass from the base up the cone to the neck, as the thiosulphate bench's flasks are; it is wide
# enough low down for the mixture's column to stay inside it.
FLASK_GLASS = geometry.vessel([(0, 0.005), (0.122, 0.005), (0.134, 0.018), (0.128, 0.1), (0.04, 0.215),
                               (0.03, 0.232), (0.03, 0.29)], 0.004, lip=True)


def FlaskLook(letter, liquid):
    """A conical flask: its glass, its liquid and its letter card."""
    return [apparatus.shaped("Body" + letter, FLASK_GLASS, "iodine-flask", (0, 0.148, 0), (0.268, 0.143, 0.268),
                             GLASS),
            liquid,
            # The card stands in front of the cone's foot (and of the cool bath's front wall while the
            # flask waits in the bath) and is wider than its letter: the letter reads against white,
            # not through glass or water.
            apparatus.prop("Card" + letter, "cube", (0, 0.065, -0.19), (0.13, 0.1, 0.01), [1, 1, 1, 1]),
            labels.text3d("Letter" + letter, letter, (0, 0.06, -0.2), 0.035)]


def carry_to(a, b):
    """A flask carried from `a` to `b`, lifted 35 cm over the higher of the two half-way."""
    return carry(a, b, ((a[0] + b[0]) / 2, max(a[1], b[1]) + 0.35, (a[2] + b[2]) / 2), 1.0)


def bench(variant, template_name, engine_name, graphs=()):
    stock, reaction = STOCK[variant], REACTION[variant]
    iodide = variant == "IodideIon"
    kind = {key: pair[0 if iodide else 1] for key, pair in NAMES.items()}
    engine = O(engine_name, [ck.comp("ExperimentObjectEx_2", variant=variant)])
    eng = R(engine, NS + "ExperimentObjectEx_2")
    at = {f: (STOCK_X0 + 0.42 * k, 0, -0.05) for k, f in enumerate(stock)}
    at.update({f: (REACTION_X0 + 0.34 * k, 0, -0.05) for k, f in enumerate(reaction)})

    # The measuring cylinder: it pours into the flask of each step and is emptied after.
    cyl_liquid = Liquid("CylinderLiquid", (0, 0.2, 0), 0.07, 0.18, CLEAR, 0.56, 0.21)
    pours = [("Measuring_cylinder", "A")] + [(f, f) for f in stock[1:] + reaction]
    cyl_states = [state(event, 1.0, curves=pour(CYL, (at[f][0] - 0.16, 0.42, at[f][2]), -95, length=1.0),
                        events=[(0.35, "AddSolutioninFlask"), (0.6, "MeasuringCylinder2Zero")]) for event, f in pours]
    cyl = Trigger("MeasuringCylinder", "Measuring_cylinder", engine, CYL, (0.08, 0.46, 0.22), cyl_states,
                  extra=[ck.comp(kind["cylinder"], Liquid_=R(cyl_liquid, "MeshRenderer"), experimentObjectEx_2=eng)],
                  kids=[apparatus.prop("CylinderGlass", "cylinder", (0, 0.22, 0), (0.09, 0.2, 0.09), GLASS),
                        apparatus.prop("CylinderFoot", "cylinder", (0, 0.01, 0), (0.17, 0.01, 0.17), GLASS),
                        cyl_liquid] +
                  [apparatus.prop("CylinderMark%d" % i, "cube", (0, 0.1 + 0.07 * i, -0.046), (0.04, 0.004, 0.004),
                                  apparatus.DARK) for i in range(5)])
    cylinder = cyl["components"][4]
    filling = ck.comp(kind["filling"], experimentObjectEx_2=eng, measuringCylinder1_2_1=R(cyl, cylinder["type"]))
    kids = [cyl]

    # The reagent bottles: each pours its solution into the cylinder from its right, the bench's
    # side (from its left a bottle tipped at the window's edge, half out of sight).
    for k, (key, caption, col) in enumerate(BOTTLES[variant]):
        rest = (-2.2 + 0.38 * k, 0, 0.5)
        kids.append(Trigger(key + "Bottle", key, engine, rest, (0.08, 0.34, 0.16),
                            [state(key, 1.0, curves=pour(rest, (CYL[0] + 0.2, 0.62, CYL[2]), 105, length=1.0),
                                   events=[(0.4, "pourInMeasuringCylinder")])], extra=[dict(filling)], kids=[
            apparatus.prop(key + "Glass", "cylinder", (0, 0.12, 0), (0.13, 0.12, 0.13), BOTTLE_GLASS),
            apparatus.prop(key + "Neck", "cylinder", (0, 0.28, 0), (0.05, 0.04, 0.05), BOTTLE_GLASS),
            apparatus.prop(key + "Cap", "cylinder", (0, 0.33, 0), (0.055, 0.015, 0.055), apparatus.DARK),
            apparatus.prop(key + "Solution", "cylinder", (0, 0.11, 0), (0.11, 0.1, 0.11), col),
            apparatus.prop(key + "Tag", "cube", (0, 0.13, -0.068), (0.2, 0.07, 0.004), [1, 1, 1, 1]),
            labels.text3d(key + "Label", caption, (0, 0.13, -0.075), 0.016)]))

    # The magnetic stirrer with its bead, the burette over it, the cool bath behind.
    bead_up, bead_down = (0, 0.55, 0), (0, PLATE_TOP + 0.02, 0)
    spin = turn("", (0, (0, 0, 90)), (0.33, (0, 240, 90)), (0.67, (0, 480, 90)), (1.0, (0, 720, 90)))
    bead = apparatus.prop("MagneticBead", "capsule", bead_up, (0.018, 0.035, 0.018), [1, 1, 1, 1], (0, 0, 90))
    bead["components"].append(anim("MagneticBead", [
        state("Magnetic_Bead", 0.5, curves=[move("", (0, bead_up), (0.5, bead_down))]),
        state("rotation", 1.0, curves=[move("", (0, bead_down), (1.0, bead_down)), spin]),
        state("ReverceMagnetic_Bead", 0.5, curves=[move("", (0, bead_down), (0.5, bead_up))])], default="Idle"))
    bead_ref = R(bead, "Animator")
    stirrer = apparatus.group("MagneticStirrer", STIRRER, [
        apparatus.prop("StirrerCase", "cube", (0, 0.04, 0), (0.36, 0.08, 0.32), [0.85, 0.86, 0.88, 1]),
        apparatus.prop("StirrerPlate", "cylinder", (0, PLATE_TOP - 0.004, 0), (0.26, 0.006, 0.26), apparatus.METAL),
        apparatus.prop("StirrerKnob", "cylinder", (0.1, 0.04, -0.165), (0.05, 0.01, 0.05), apparatus.DARK,
                       (90, 0, 0)), bead],
        comps=[ck.comp("InteractiveObjectTriggerExp_2", animationTrigger="Stirrer", exp_object=eng),
               {"type": "CapsuleCollider", "radius": 0.18, "height": 0.36, "center": [0, 0.05, 0],
                "direction": 0, "enabled": False},
               ck.comp(kind["stirrer"], Bead=bead_ref, experimentObjectEx_2=eng)])
    kids.append(stirrer)
    on_plate = (STIRRER[0], PLATE_TOP, STIRRER[2])
    # On the iodide bench a stirred stock flask waits in the cool bath.
    # (D's letter stands clear of the neck of the flask on the stirrer in front of it.)
    bath_slot = {f: (0.22 + 0.29 * k, 0.02, 0.5) for k, f in enumerate("BCD")} if iodide else {}
    if iodide:
        kids.append(apparatus.trough("CoolBath", (0.55, 0, 0.5), size=(0.95, 0.14, 0.34), water=0.7))

    # The burette on its stand over the stirrer.
    bx, bz = STIRRER[0], STIRRER[2]
    burette_liquid = Liquid("BuretteLiquid", (0, 0.55, 0), 0.025, 0.3, CLEAR, 0.4, -0.09)
    tap = apparatus.prop("BuretteTap", "cube", (0, 0.2, 0), (0.06, 0.025, 0.025), apparatus.DARK)
    burette_comp = ck.comp(kind["burette"], BuretLiquid=R(burette_liquid, "MeshRenderer"), experimentObjectEx_2=eng)
    opening = turn(tap["name"], (0, (0, 0, 0)), (0.3, (0, 90, 0)), (2.7, (0, 90, 0)), (3, (0, 0, 0)))
    burette = Trigger("Burette", "Burette", engine, (bx, 0.38, bz), (0.05, 0.8, 0.55),
                      [state("Burette", 3.0, curves=[opening], events=[(0.1, "PourDown")])], extra=[burette_comp],
                      kids=[apparatus.prop("BuretteTube", "cylinder", (0, 0.55, 0), (0.035, 0.33, 0.035), GLASS), tap,
                            apparatus.prop("BuretteTip", "cylinder", (0, 0.15, 0), (0.012, 0.04, 0.012), GLASS),
                            burette_liquid])
    kids += [burette,
             apparatus.prop("StandBase", "cube", (bx + 0.32, 0.01, bz + 0.1), (0.3, 0.02, 0.4), apparatus.DARK),
             apparatus.prop("StandRod", "cylinder", (bx + 0.4, 0.62, bz + 0.1), (0.03, 0.62, 0.03), apparatus.METAL),
             apparatus.prop("StandClamp", "cube", (bx + 0.2, 1.0, bz), (0.4, 0.03, 0.03), apparatus.METAL)]

    # The stopwatch (its trigger stands at the note-time steps and takes no press).
    face = labels.text3d("ClockFace", "00:00", (0, 0.14, -0.06), 0.03, [0.75, 1, 0.8, 1], font=60)
    clock = apparatus.group("Stopwatch", (2.05, 0, 0.5), [
        apparatus.prop("ClockCase", "cube", (0, 0.14, 0), (0.5, 0.26, 0.1), [0, 0, 0, 1]),
        apparatus.prop("ClockButton", "cylinder", (0, 0.3, 0), (0.05, 0.025, 0.05), apparatus.METAL), face],
        comps=[ck.comp("ClockController1_2_1", timerText=R(face, "TextMesh")),
               ck.comp("InteractiveObjectTriggerExp_2", animationTrigger="Stopwatch", exp_object=eng)])
    clock_ref = R(clock, NS + "ClockController1_2_1")
    kids.append(clock)
    burette_comp["clockController1_2_1"] = clock_ref
    engine["components"][0].update(clockController1_2_1=clock_ref, BeadA=bead_ref, BeadB=bead_ref, BeadC=bead_ref,
                                   BeadD=bead_ref, BeadE=bead_ref, BeadNorm=bead_ref)

    # The stock flasks, then the reaction flasks: filled from the cylinder and the burette, these turn
    # blue-black at their times (the colour change on the second layer).
    flasks, flask_anims, colour_changes = {}, [], []
    over_burette = (bx - 0.2, 1.35, bz)
    for f in stock + reaction:
        liquid = Liquid("Liquid" + f, (0, 0.012, 0), 0.22, 0.06, CLEAR, 0.5, 0.41 if f in stock else 0.44)
        cylinder["Flask%sLiquid" % f] = R(liquid, "MeshRenderer")
        rest = at[f]
        if f == "A":
            sts = [state("FlaskAinStir", 1.0, curves=carry_to(rest, on_plate)),
                   state("flask_A", 1.0, curves=carry_to(on_plate, rest)),
                   state(kind["pour_a"], 1.0, curves=pour(rest, (CYL[0] + 0.2, 0.6, CYL[2]), 100, length=1.0),
                         events=[(0.4, "pourInMeasuringCylinder")])]
            extra = [dict(filling)]
        elif f in stock:
            stir, back, up = STOCK_CLIPS[variant][f]
            home = bath_slot.get(f, rest)
            sts = [state(stir, 1.0, curves=carry_to(rest, on_plate)), state(back, 1.0, curves=carry_to(on_plate, home)),
                   state(up, 1.4, curves=pour(home, over_burette, -110, length=1.4), events=[(0.6, "Riseup")])]
            if not iodide:
                sts.append(state("New State", 0.1, curves=[move("", (0, rest), (0.1, rest))]))
            extra = [ck.comp("PourIntoBurette", burette=R(burette, burette_comp["type"]))]
        else:
            sts = [state("flask_" + f, 1.0, curves=carry_to(rest, on_plate)),
                   state(REACTION_OFF[variant][f], 1.0, curves=carry_to(on_plate, rest)),
                   state("New State", 0.1, curves=[move("", (0, rest), (0.1, rest))])]
            extra = []
        t = Trigger("Flask" + f, "Flask" + f, engine, rest, (0.14, 0.34, 0.13), sts, extra=extra,
                    kids=FlaskLook(f, liquid))
        if f in reaction:
            t["components"][3]["runtimeAnimatorController"]["layers"].append({
                "name": "Colour", "defaultState": "default", "states": [
                    state("default", 0.1, curves=[colour(liquid["name"], (0, tuple(CLEAR)), (0.1, tuple(CLEAR)))]),
                    # It holds the blue-black until the replay puts the flask back to "default".
                    state("color_Change", 600, curves=[colour(liquid["name"], (0, tuple(CLEAR)),
                                                              (1.0, tuple(BLUE_BLACK)), (600, tuple(BLUE_BLACK)))])]})
            ck.add(t, "ColorChange1_2_1", animator=R(t, "Animator"), clockController=clock_ref)
            colour_changes.append(R(t, NS + "ColorChange1_2_1"))
        flasks[f] = t
        flask_anims.append(R(t, "Animator"))
        kids.append(t)
    burette_comp["colorChange1_2_1"] = colour_changes
    burette_comp[kind["cylinder_field"]] = R(cyl, cylinder["type"])

    # The step list: positions of the parts in the engine's hierarchy order.
    order = [c for c in kids if any(x["type"] == NS + "InteractiveObjectTriggerExp_2" for x in c["components"])]
    key_of = {"Cyl": cyl, "Stir": stirrer, "Burette": burette, "Clock": clock}
    for key, _, _ in BOTTLES[variant]:
        key_of[key] = next(c for c in kids if c["name"] == key + "Bottle")
    key_of.update(flasks)
    position = {id(c): k for k, c in enumerate(order)}
    engine["components"][0]["sequence"] = [position[id(key_of[s])] for s in steps(variant)]

    screen, replay, note = Screen(variant, kind, engine, clock, burette, burette_comp["type"], flask_anims, graphs)
    engine["components"][0]["display"] = R(replay)
    clock["components"][0]["noteTime1_2_1"] = note
    engine["children"] = kids
    return O(template_name, [], [engine, screen], active=False)


def Screen(variant, kind, engine, clock, burette, burette_kind, flask_anims, graphs=()):
    """The bench's own screen panel: note time with its readout, time lapse, fast forward, show
    readings, plot graph, the readings table and the replay panel."""
    eng = R(engine, NS + "ExperimentObjectEx_2")
    rows = REACTION[variant]
    # The note-time button: its tag (first child) shows 00:00 until a reading is noted, then that reading.
    note_tag = ui.rect(ui.text("NoteTimeTag", "00:00", size=20, color=ui.WHITE), (-8, 0), (80, 40), ui.RIGHT, ui.RIGHT)
    note_caption = ui.rect(ui.text("NoteTimeCaption", "Note time", size=22, color=ui.WHITE), (12, 0), (140, 40),
                           ui.L, ui.L)
    note_button = ui.at(O("NoteTime", [{"type": "Image", "color": ui.BLUE}, {"type": "Button", "onClick": []}],
                          [note_tag, note_caption], ui=True), (20, -200), (240, 54), ui.TL)
    note_glow = panels.glow("NoteTimeGlow", (20, -258), (240, 8))
    readout = ui.at(ui.paint(ui.text("Readout", "00:00", size=24), [0.92, 0.94, 0.97, 1]), (270, -200), (120, 54),
                    ui.TL)
    lapse = time_lapse((20, -280), clock, NS + "ClockController1_2_1")
    ff = ui.at(ui.button("FastForward", "Fast forward", size=20), (20, -340), (180, 48), ui.TL)
    ff_glow = panels.glow("FastForwardGlow", (20, -392), (180, 6))
    (show, show_glow), (plot, plot_glow) = [
        (ui.at(ui.button(n, caption, size=20), (20, y), (240, 48), ui.TL), panels.glow(n + "Glow", (264, y), (8, 48)))
        for n, caption, y in (("ShowReading", "Show readings", -410), ("PlotGraph", "Plot graph", -470))]
    panels.locked(show, plot)

    # The readings table: per flask the first and the second reading and their mean.
    w = 130
    kids, cells = panels.grid("", ["Flask", "1st reading", "2nd reading", "Mean"], rows, ("First", "Second", "Mean"), w,
                              caption="-")
    table = ui.panel("ReadingsTable", kids, active=False,
                     where=((-20, -160), (20 + 4 * w, 60 + 34 * len(rows)), ui.TR, ui.TR))
    table_comp = ck.comp(kind["table"], Firstreading=[R(c, "Text") for c in cells["First"]],
                         SecondReading=[R(c, "Text") for c in cells["Second"]],
                         **{kind["mean"]: [R(c, "Text") for c in cells["Mean"]]})
    table["components"].append(table_comp)

    # The replay panel, shown after the last reading of the first run.
    again = ui.at(ui.button("AgainButton", "Repeat for the 2nd reading", size=20), (0, 16), (360, 50), ui.B)
    replay_text = ui.text_at("ReplayText", "Repeat the timed mixtures to take the second reading.",
                             ui.top_strip(60, 10, 15), size=20)
    replay = ui.panel("ReplayPanel", [replay_text, again], ui.YELLOW, False, ((-20, -380), (460, 150), ui.TR, ui.TR))
    ck.add(replay, kind["again"], experimentObjectEx_2=eng, flasks=flask_anims,
           **{kind["burette_field"]: R(burette, burette_kind)})
    bind(again, ck.call(replay, kind["again"], "Again"))

    heading = ui.at(ui.text("Heading", kind["heading"], size=24), (20, -140), (380, 44), ui.TL)
    panel = ui.fill(O("IodinePanel", [], [heading, note_button, note_glow, readout, *lapse, ff, ff_glow, show,
                                          show_glow, plot, plot_glow, table, replay], ui=True))
    note = R(panel, NS + "NoteTime1_2_1")
    ck.add(panel, "NoteTime1_2_1", clockController1_2_1=R(clock, NS + "ClockController1_2_1"), experimentObjectEx_2=eng,
           colors=[ui.BLUE, [0.1, 0.42, 0.2, 1]], noteTimeButton=R(note_button, "Image"),
           readoutText=R(readout, "Text"), Buttonhighlt=R(note_glow))
    ck.add(panel, kind["holder"], noteTime1_2_1=note)
    # The plot button shows the scene's graph panel (`graphs`) as the thiosulphate benches' do.
    ck.add(panel, kind["ui"], PlotGraphButton=R(plot, "Button"), plotgraphHiglet=R(plot_glow), Graphs=[R(g) for g in graphs],
           takereadingHighlet=R(show_glow), TableReading=R(table), FastforwardHighlet=R(ff_glow),
           **{kind["show_field"]: R(show, "Button"), kind["table_field"]: R(table, table_comp["type"])})
    table_comp[kind["ui_field"]] = R(panel, NS + kind["ui"])
    # The press writes the reading into the button's tag before it moves the steps on (the tag takes a
    # reading only at a note-time step), so the button keeps the time the student noted.
    bind(note_button, ck.call(panel, "NoteTime1_2_1", "Timetake", R(note_tag, "Text")),
         ck.call(panel, "NoteTime1_2_1", "NoteTime"))
    clock["components"][0]["fastForward"] = R(lapse[2])
    bind(ff, ck.call(panel, kind["ui"], "Fastforward"))
    bind(show, ck.call(panel, kind["ui"], kind["show_method"], R(table)))
    bind(plot, ck.call(panel, kind["ui"], "PlotGraph"))
    return ui.canvas("Screen", [panel], sorting=2), replay, note
