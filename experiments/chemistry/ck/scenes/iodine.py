"""The iodine clock benches of the kinetics lab, for make_scene.py: the iodide-ion bench (stock
flasks A to D made up with the measuring cylinder, then the timed mixtures E, F, G) and the
potassium-iodide bench (A to E, then F to I). Reagent bottles stand at the back, the measuring
cylinder front left, the stock flasks in a row, the magnetic stirrer under the burette, the
reaction flasks on the right and the stopwatch at the back right; each bench carries its own screen
panel (note time, time lapse, fast forward, readings table, graph, replay), so nothing of one copy
points into another.

The step list (`sequence`) is written from STEPS below: per step index, the part that stands there."""
from scenes import apparatus, labels, panels, ui
from scenes.core import O, R, bind, call

from scenes.kit import anim, state, time_lapse
from scenes.curves import colour, move, turn

NS = "CK."
CLEAR = [0.85, 0.92, 1.0, 0.55]
BLUE_BLACK = [0.08, 0.1, 0.35, 0.95]
STIRRER = (0.75, 0.0, -0.35)
PLATE_TOP = 0.09
CYL = (-2.15, 0.0, -0.35)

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
    "IodideIon": {"B": ("FlaskBStrir", "FlaskBCoolBath", "flask_B_up"), "C": ("FlaskCStirrer", "FlaskCBath", "flask_C_up"),
                  "D": ("FlaskDStire", "FlaskDBath", "flask_D_up")},
    "PotassiumIodide": {"B": ("FlaskBStrir", "BackFlaskBStrir", "FlaskBUp2"),
                        "C": ("FlaskCStirrer", "BackFlaskCStirrer", "FlackCUp2"),
                        "D": ("FlaskDStire", "BackFlaskDStire", "FlaskDUP2"), "E": ("flask_E", "flask_E 0", "flask_E_up")}}
STOCK_X0 = -1.6
REACTION_X0 = 1.3


def stock_x(k):
    return STOCK_X0 + 0.42 * k


def reaction_x(k):
    return REACTION_X0 + 0.34 * k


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
    comps = [{"type": NS + "InteractiveObjectTriggerExp_2", "animationTrigger": event,
              "exp_object": R(engine, NS + "ExperimentObjectEx_2")},
             {"type": "CapsuleCollider", "radius": r, "height": h, "center": [0, cy, 0], "enabled": False},
             {"type": "MeshOutline", "enabled": False}, anim(name, states, default="Idle")] + list(extra)
    return apparatus.group(name, pos, list(kids), comps=comps)


def Liquid(name, pos, radius, height, colour_, empty, full, fill=None):
    """A liquid whose height shows its "_FillAmount" (the kinetics benches' `FillLevel`)."""
    o = apparatus.prop(name, "cylinder", pos, (radius, height, radius), colour_)
    o["components"][0]["material"]["floats"] = {"_FillAmount": empty if fill is None else fill}
    o["components"].append({"type": NS + "FillLevel", "empty": empty, "full": full, "height": height,
                            "bottom": pos[1] - height})
    return o


def FlaskLook(letter, liquid):
    """A conical flask: its body, shoulder and neck, its liquid and its letter card."""
    return [apparatus.prop("Body" + letter, "cylinder", (0, 0.07, 0), (0.26, 0.065, 0.26), apparatus.GLASS),
            apparatus.prop("Shoulder" + letter, "cylinder", (0, 0.16, 0), (0.16, 0.03, 0.16), apparatus.GLASS),
            apparatus.prop("Neck" + letter, "cylinder", (0, 0.24, 0), (0.06, 0.05, 0.06), apparatus.GLASS),
            liquid,
            apparatus.prop("Card" + letter, "cube", (0, 0.06, -0.14), (0.1, 0.08, 0.01), [1, 1, 1, 1]),
            labels.text3d("Letter" + letter, letter, (0, 0.06, -0.15), 0.035)]


def carry_to(a, b, length=1.0, lift=0.35):
    mid = ((a[0] + b[0]) / 2, max(a[1], b[1]) + lift, (a[2] + b[2]) / 2)
    return [move("", (0, tuple(a)), (length * 0.5, mid), (length, tuple(b)))]


def pour_into(rest, over, length=1.6, tilt=-95):
    t = [length * k for k in (0, 0.3, 0.45, 0.75, 1)]
    return [move("", (t[0], tuple(rest)), (t[1], tuple(over)), (t[3], tuple(over)), (t[4], tuple(rest))),
            turn("", (t[0], (0, 0, 0)), (t[1], (0, 0, 0)), (t[2], (0, 0, tilt)), (t[3], (0, 0, tilt)),
                 (t[4], (0, 0, 0)))]


def bench(variant, template_name, engine_name):
    stock, reaction = STOCK[variant], REACTION[variant]
    engine = O(engine_name, [{"type": NS + "ExperimentObjectEx_2", "variant": variant}])
    eng = R(engine, NS + "ExperimentObjectEx_2")
    kids = []

    # The measuring cylinder: it pours into the flask of each step and is emptied after.
    cyl_liquid = Liquid("CylinderLiquid", (0, 0.2, 0), 0.07, 0.18, CLEAR, 0.56, 0.21)
    cyl_states, stock_pos = [], {}
    for k, f in enumerate(stock):
        stock_pos[f] = (stock_x(k), 0, -0.05)
    for k, f in enumerate(reaction):
        stock_pos[f] = (reaction_x(k), 0, -0.05)
    pours = {"Measuring_cylinder": "A"}
    for f in stock[1:] + reaction:
        pours[f] = f
    for event, f in pours.items():
        p = stock_pos[f]
        cyl_states.append(state(event, 1.0, curves=pour_into(CYL, (p[0] - 0.16, 0.42, p[2]), 1.0),
                                events=[(0.35, "AddSolutioninFlask"), (0.6, "MeasuringCylinder2Zero")]))
    cylinder_kind = "MeasuringCylinder1_2_1" if variant == "IodideIon" else "MeasuringCylinder1_2_2"
    cyl = Trigger("MeasuringCylinder", "Measuring_cylinder", engine, CYL, (0.08, 0.46, 0.22), cyl_states,
                  extra=[{"type": NS + cylinder_kind, "Liquid_": R(cyl_liquid, "MeshRenderer"),
                          "experimentObjectEx_2": eng}],
                  kids=[apparatus.prop("CylinderGlass", "cylinder", (0, 0.22, 0), (0.09, 0.2, 0.09), apparatus.GLASS),
                        apparatus.prop("CylinderFoot", "cylinder", (0, 0.01, 0), (0.17, 0.01, 0.17), apparatus.GLASS),
                        cyl_liquid] +
                  [apparatus.prop("CylinderMark%d" % i, "cube", (0, 0.1 + 0.07 * i, -0.046), (0.04, 0.004, 0.004),
                                  apparatus.DARK) for i in range(5)])
    filling_kind = ("FillingofSoluctioinMeasuringCylinder" if variant == "IodideIon"
                    else "FillingSoluctioninMasuringCylinder1_2_2")
    filling = {"type": NS + filling_kind, "experimentObjectEx_2": eng,
               "measuringCylinder1_2_1": R(cyl, NS + cylinder_kind)}
    kids.append(cyl)

    # The reagent bottles: each pours its solution into the cylinder.
    for k, (key, caption, col) in enumerate(BOTTLES[variant]):
        rest = (-2.2 + 0.38 * k, 0, 0.5)
        body_liquid = apparatus.prop(key + "Solution", "cylinder", (0, 0.11, 0), (0.11, 0.1, 0.11), col)
        label = labels.text3d(key + "Label", caption, (0, 0.13, -0.075), 0.016)
        kids.append(Trigger(key + "Bottle", key, engine, rest, (0.08, 0.34, 0.16),
                            [state(key, 1.0, curves=pour_into(rest, (CYL[0] - 0.2, 0.62, CYL[2]), 1.0, -105),
                                   events=[(0.4, "pourInMeasuringCylinder")])],
                            extra=[dict(filling)],
                            kids=[apparatus.prop(key + "Glass", "cylinder", (0, 0.12, 0), (0.13, 0.12, 0.13),
                                                 [0.75, 0.85, 0.9, 0.45]),
                                  apparatus.prop(key + "Neck", "cylinder", (0, 0.28, 0), (0.05, 0.04, 0.05),
                                                 [0.75, 0.85, 0.9, 0.45]),
                                  apparatus.prop(key + "Cap", "cylinder", (0, 0.33, 0), (0.055, 0.015, 0.055),
                                                 apparatus.DARK),
                                  body_liquid,
                                  apparatus.prop(key + "Tag", "cube", (0, 0.13, -0.068), (0.2, 0.07, 0.004),
                                                 [1, 1, 1, 1]), label]))

    # The magnetic stirrer with its bead, the burette over it, the cool bath behind.
    bead = apparatus.prop("MagneticBead", "capsule", (0, 0.55, 0), (0.018, 0.035, 0.018), [1, 1, 1, 1], (0, 0, 90))
    bead_up, bead_down = (0, 0.55, 0), (0, PLATE_TOP + 0.02, 0)
    bead["components"].append(anim("MagneticBead", [
        state("Magnetic_Bead", 0.5, curves=[move("", (0, bead_up), (0.5, bead_down))]),
        state("rotation", 1.0, curves=[move("", (0, bead_down), (1.0, bead_down)),
                                turn("", (0, (0, 0, 90)), (0.33, (0, 240, 90)), (0.67, (0, 480, 90)),
                                     (1.0, (0, 720, 90)))]),
        state("ReverceMagnetic_Bead", 0.5, curves=[move("", (0, bead_down), (0.5, bead_up))])], default="Idle"))
    stirrer_kind = "InteractiononStrirrMachine" if variant == "IodideIon" else "InteractionStireMachine1_2_2"
    stirrer = apparatus.group("MagneticStirrer", STIRRER, [
        apparatus.prop("StirrerCase", "cube", (0, 0.04, 0), (0.36, 0.08, 0.32), [0.85, 0.86, 0.88, 1]),
        apparatus.prop("StirrerPlate", "cylinder", (0, PLATE_TOP - 0.004, 0), (0.26, 0.006, 0.26), apparatus.METAL),
        apparatus.prop("StirrerKnob", "cylinder", (0.1, 0.04, -0.165), (0.05, 0.01, 0.05), apparatus.DARK,
                       (90, 0, 0)), bead],
        comps=[{"type": NS + "InteractiveObjectTriggerExp_2", "animationTrigger": "Stirrer", "exp_object": eng},
               {"type": "CapsuleCollider", "radius": 0.18, "height": 0.36, "center": [0, 0.05, 0],
                "direction": 0, "enabled": False},
               {"type": NS + stirrer_kind, "Bead": R(bead, "Animator"), "experimentObjectEx_2": eng}])
    kids.append(stirrer)
    on_plate = (STIRRER[0], PLATE_TOP, STIRRER[2])
    bead_ref = R(bead, "Animator")

    bath_slot = {}
    if variant == "IodideIon":
        bath = apparatus.trough("CoolBath", (0.55, 0, 0.5), size=(0.95, 0.14, 0.34), water=0.7)
        kids.append(bath)
        for k, f in enumerate("BCD"):
            bath_slot[f] = (0.25 + 0.3 * k, 0.02, 0.5)

    # The burette on its stand over the stirrer.
    bx = STIRRER[0]
    burette_liquid = Liquid("BuretteLiquid", (0, 0.55, 0), 0.025, 0.3, CLEAR, 0.4, -0.09)
    tap = apparatus.prop("BuretteTap", "cube", (0, 0.2, 0), (0.06, 0.025, 0.025), apparatus.DARK)
    burette_kind = "BureteInsideLiquid" if variant == "IodideIon" else "BuretInsideLiquid2"
    burette_comp = {"type": NS + burette_kind, "BuretLiquid": R(burette_liquid, "MeshRenderer"),
                    "experimentObjectEx_2": eng}
    burette = Trigger("Burette", "Burette", engine, (bx, 0.38, STIRRER[2]), (0.05, 0.8, 0.55),
                      [state("Burette", 3.0, curves=[turn(tap["name"], (0, (0, 0, 0)), (0.3, (0, 90, 0)), (2.7, (0, 90, 0)),
                                                   (3, (0, 0, 0)))], events=[(0.1, "PourDown")])],
                      extra=[burette_comp],
                      kids=[apparatus.prop("BuretteTube", "cylinder", (0, 0.55, 0), (0.035, 0.33, 0.035),
                                           apparatus.GLASS), tap,
                            apparatus.prop("BuretteTip", "cylinder", (0, 0.15, 0), (0.012, 0.04, 0.012),
                                           apparatus.GLASS), burette_liquid])
    kids += [burette,
             apparatus.prop("StandBase", "cube", (bx + 0.32, 0.01, STIRRER[2] + 0.1), (0.3, 0.02, 0.4), apparatus.DARK),
             apparatus.prop("StandRod", "cylinder", (bx + 0.4, 0.62, STIRRER[2] + 0.1), (0.03, 0.62, 0.03),
                            apparatus.METAL),
             apparatus.prop("StandClamp", "cube", (bx + 0.2, 1.0, STIRRER[2]), (0.4, 0.03, 0.03), apparatus.METAL)]

    # The stopwatch (its trigger stands at the note-time steps and takes no press).
    face = labels.text3d("ClockFace", "00:00", (0, 0.14, -0.06), 0.03, [0.75, 1, 0.8, 1], font=60)
    clock = apparatus.group("Stopwatch", (2.05, 0, 0.5), [
        apparatus.prop("ClockCase", "cube", (0, 0.14, 0), (0.5, 0.26, 0.1), [0, 0, 0, 1]),
        apparatus.prop("ClockButton", "cylinder", (0, 0.3, 0), (0.05, 0.025, 0.05), apparatus.METAL), face],
        comps=[{"type": NS + "ClockController1_2_1", "timerText": R(face, "TextMesh")},
               {"type": NS + "InteractiveObjectTriggerExp_2", "animationTrigger": "Stopwatch", "exp_object": eng}])
    clock_ref = R(clock, NS + "ClockController1_2_1")
    kids.append(clock)
    burette_comp["clockController1_2_1"] = clock_ref
    engine["components"][0].update(clockController1_2_1=clock_ref, BeadA=bead_ref, BeadB=bead_ref, BeadC=bead_ref,
                                   BeadD=bead_ref, BeadE=bead_ref, BeadNorm=bead_ref)

    # The stock flasks.
    flasks, flask_anims = {}, []
    to_plate = lambda f: carry_to(stock_pos[f], on_plate)
    back_from_plate = lambda f, to=None: carry_to(on_plate, to or stock_pos[f])
    over_burette = (bx - 0.2, 1.35, STIRRER[2])
    relay = {"type": NS + "PourIntoBurette", "burette": R(burette, NS + burette_kind)}
    for k, f in enumerate(stock):
        liquid = Liquid("Liquid" + f, (0, 0.012, 0), 0.22, 0.06, CLEAR, 0.5, 0.41)
        cyl["components"][4]["Flask%sLiquid" % f] = R(liquid, "MeshRenderer")
        rest = stock_pos[f]
        sts = []
        extra = []
        if f == "A":
            sts += [state("FlaskAinStir", 1.0, curves=to_plate("A")), state("flask_A", 1.0, curves=back_from_plate("A")),
                    state("m_Cy" if variant == "IodideIon" else "m_Cy_2", 1.0,
                          curves=pour_into(rest, (CYL[0] - 0.2, 0.6, CYL[2]), 1.0, -100),
                          events=[(0.4, "pourInMeasuringCylinder")])]
            extra.append(dict(filling))
        else:
            stir, back, up = STOCK_CLIPS[variant][f]
            home = bath_slot.get(f, rest)  # on the iodide bench a stirred flask waits in the cool bath
            sts += [state(stir, 1.0, curves=to_plate(f)), state(back, 1.0, curves=back_from_plate(f, home)),
                    state(up, 1.4, curves=pour_into(home, over_burette, 1.4, -110), events=[(0.6, "Riseup")])]
            if variant == "PotassiumIodide":
                sts.append(state("New State", 0.1, curves=[move("", (0, rest), (0.1, rest))]))
            extra.append(dict(relay))
        t = Trigger("Flask" + f, "Flask" + f, engine, rest, (0.14, 0.34, 0.13), sts, extra=extra,
                    kids=FlaskLook(f, liquid))
        flasks[f] = t
        flask_anims.append(R(t, "Animator"))
        kids.append(t)

    # The reaction flasks: filled from the cylinder and the burette, they turn blue-black at their
    # times (the colour change on the second layer).
    colour_changes = []
    for k, f in enumerate(reaction):
        liquid = Liquid("Liquid" + f, (0, 0.012, 0), 0.22, 0.06, CLEAR, 0.5, 0.44)
        cyl["components"][4]["Flask%sLiquid" % f] = R(liquid, "MeshRenderer")
        rest = stock_pos[f]
        on, off = ("flask_" + f, "flask_%s 0" % f) if variant == "IodideIon" else \
            ("flask_" + f, {"F": "flask_tr", "G": "flask_tr1", "H": "flask_tr2", "I": "flask_tr3"}[f])
        layer = {"name": "Colour", "defaultState": "default", "states": [
            state("default", 0.1, curves=[colour(liquid["name"], (0, tuple(CLEAR)), (0.1, tuple(CLEAR)))]),
            # It holds the blue-black until the replay puts the flask back to "default".
            state("color_Change", 600, curves=[colour(liquid["name"], (0, tuple(CLEAR)), (1.0, tuple(BLUE_BLACK)),
                                               (600, tuple(BLUE_BLACK)))])]}
        t = Trigger("Flask" + f, "Flask" + f, engine, rest, (0.14, 0.34, 0.13),
                    [state(on, 1.0, curves=to_plate(f)), state(off, 1.0, curves=back_from_plate(f)),
                     state("New State", 0.1, curves=[move("", (0, rest), (0.1, rest))])],
                    kids=FlaskLook(f, liquid))
        t["components"][3]["runtimeAnimatorController"]["layers"].append(layer)
        t["components"].append({"type": NS + "ColorChange1_2_1", "animator": R(t, "Animator"),
                                "clockController": clock_ref})
        colour_changes.append(R(t, NS + "ColorChange1_2_1"))
        flasks[f] = t
        flask_anims.append(R(t, "Animator"))
        kids.append(t)
    burette_comp["colorChange1_2_1"] = colour_changes
    burette_comp["measuringCylinder1_2_1" if variant == "IodideIon" else "measuringCylinder1_2_2"] = \
        R(cyl, NS + cylinder_kind)

    # The step list: positions of the parts in the engine's hierarchy order.
    order = [c for c in kids if any(x["type"] == NS + "InteractiveObjectTriggerExp_2" for x in c["components"])]
    key_of = {"Cyl": cyl, "Stir": stirrer, "Burette": burette, "Clock": clock}
    for key, _, _ in BOTTLES[variant]:
        key_of[key] = next(c for c in kids if c["name"] == key + "Bottle")
    key_of.update(flasks)
    position = {id(c): k for k, c in enumerate(order)}
    engine["components"][0]["sequence"] = [position[id(key_of[s])] for s in steps(variant)]

    screen, panel_refs = Screen(variant, engine, clock, burette, burette_kind, flask_anims)
    engine["components"][0]["display"] = R(panel_refs["replay"])
    clock["components"][0]["noteTime1_2_1"] = panel_refs["note"]
    engine["children"] = kids
    root = O(template_name, [], [engine, screen], active=False)
    return root, engine, panel_refs


def Screen(variant, engine, clock, burette, burette_kind, flask_anims):
    """The bench's own screen panel: note time with its readout, time lapse, fast forward, show
    readings, plot graph, the readings table and the replay panel."""
    iodide = variant == "IodideIon"
    eng = R(engine, NS + "ExperimentObjectEx_2")
    rows = REACTION[variant]
    # The note-time button: its caption (first child) shows 00:00 until a reading is noted.
    note_tag = ui.rect(ui.text("NoteTimeTag", "00:00", size=20, color=ui.WHITE), (-8, 0), (80, 40), ui.RIGHT, ui.RIGHT)
    note_caption = ui.rect(ui.text("NoteTimeCaption", "Note time", size=22, color=ui.WHITE), (12, 0), (140, 40),
                           ui.L, ui.L)
    note_button = ui.at(O("NoteTime", [{"type": "Image", "color": ui.BLUE}, {"type": "Button", "onClick": []}],
                           [note_tag, note_caption], ui=True), (20, -200), (240, 54), ui.TL)
    note_glow = panels.glow("NoteTimeGlow", (20, -258), (240, 8))
    readout = ui.at(ui.paint(ui.text("Readout", "00:00", size=24), [0.92, 0.94, 0.97, 1]), (270, -200), (120, 54), ui.TL)
    lapse_on, lapse_off, lapse_mark = time_lapse((20, -280), clock, NS + "ClockController1_2_1")
    ff = ui.at(ui.button("FastForward", "Fast forward", size=20), (20, -340), (180, 48), ui.TL)
    ff_glow = panels.glow("FastForwardGlow", (20, -392), (180, 6))
    show = ui.at(ui.button("ShowReading", "Show readings", size=20), (20, -410), (240, 48), ui.TL)
    plot = ui.at(ui.button("PlotGraph", "Plot graph", size=20), (20, -470), (240, 48), ui.TL)
    panels.locked(show, plot)
    show_glow = panels.glow("ShowReadingGlow", (264, -410), (8, 48))
    plot_glow = panels.glow("PlotGraphGlow", (264, -470), (8, 48))

    # The readings table: per flask the first and the second reading and their mean.
    w = 130
    kids, cells = panels.grid("", ["Flask", "1st reading", "2nd reading", "Mean"], rows, ("First", "Second", "Mean"), w,
                              caption="-")
    table_kind = "TableReadingIodide" if iodide else "TableReadingPotassium"
    table = ui.at(O("ReadingsTable", [{"type": "Image", "color": ui.PANEL}], kids, active=False, ui=True),
                   (-20, -160), (20 + 4 * w, 60 + 34 * len(rows)), ui.TR)
    table_comp = {"type": NS + table_kind, "Firstreading": [R(c, "Text") for c in cells["First"]],
                  "SecondReading": [R(c, "Text") for c in cells["Second"]],
                  ("Avragetime" if iodide else "Avrageno"): [R(c, "Text") for c in cells["Mean"]]}
    table["components"].append(table_comp)

    # The replay panel, shown after the last reading of the first run.
    again = ui.at(ui.button("AgainButton", "Repeat for the 2nd reading", size=20), (0, 16), (360, 50), ui.B)
    replay_text = ui.rect(ui.text("ReplayText", "Repeat the timed mixtures to take the second reading.", size=20),
                          (0, -10), (-30, 60), ui.TL, ui.T, ui.TR)
    replay = ui.at(O("ReplayPanel", [{"type": "Image", "color": ui.YELLOW}], [replay_text, again], active=False,
                      ui=True), (-20, -380), (460, 150), ui.TR)
    again_kind = "AgainPlay" if iodide else "AgainPlay1_2_2"
    replay["components"].append({"type": NS + again_kind, "experimentObjectEx_2": eng, "flasks": flask_anims,
                                 ("bureteInsideLiquid" if iodide else "buretInsideLiquid2"):
                                     R(burette, NS + burette_kind)})
    bind(again, call(replay, NS + again_kind, "Again"))

    heading = ui.at(ui.text("Heading", "Iodide ion clock" if iodide else "Potassium iodide clock", size=24),
                     (20, -140), (380, 44), ui.TL)
    panel = ui.fill(O("IodinePanel", [], [heading, note_button, note_glow, readout, lapse_on, lapse_off, lapse_mark,
                                          ff, ff_glow, show, show_glow, plot, plot_glow, table, replay], ui=True))
    holder_kind = "IodideIonController" if iodide else "PossatisumController"
    note = {"type": NS + "NoteTime1_2_1", "clockController1_2_1": R(clock, NS + "ClockController1_2_1"),
            "experimentObjectEx_2": eng, "colors": [ui.BLUE, [0.1, 0.42, 0.2, 1]],
            "noteTimeButton": R(note_button, "Image"), "readoutText": R(readout, "Text"),
            "Buttonhighlt": R(note_glow)}
    panel["components"] += [note, {"type": NS + holder_kind, "noteTime1_2_1": R(panel, NS + "NoteTime1_2_1")}]
    ui_kind = "IodideIonUIController" if iodide else "possatiumUIController"
    ui_comp = {"type": NS + ui_kind, "PlotGraphButton": R(plot, "Button"),
               ("ShowRedaing" if iodide else "Showreading"): R(show, "Button"),
               ("tableReadingIodide" if iodide else "tableReadingPotassium"): R(table, NS + table_kind),
               "plotgraphHiglet": R(plot_glow), "takereadingHighlet": R(show_glow), "TableReading": R(table),
               "FastforwardHighlet": R(ff_glow)}
    panel["components"].append(ui_comp)
    table_comp["iodideIonUIController" if iodide else "possatiumUIController_"] = R(panel, NS + ui_kind)
    bind(note_button, call(panel, NS + "NoteTime1_2_1", "NoteTime"))
    clock["components"][0]["fastForward"] = R(lapse_mark)
    bind(ff, call(panel, NS + ui_kind, "Fastforward"))
    bind(show, call(panel, NS + ui_kind, "Tableonoff" if iodide else "Tableonof", R(table)))
    bind(plot, call(panel, NS + ui_kind, "PlotGraph"))
    screen = ui.canvas("Screen", [panel], sorting=2)
    return screen, {"replay": replay, "note": R(panel, NS + "NoteTime1_2_1"), "panel": panel, "ui": ui_comp,
                    "ui_kind": ui_kind}
