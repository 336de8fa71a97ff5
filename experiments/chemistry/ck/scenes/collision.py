"""The collision theory bench of the kinetics lab, for make_scene.py: a large beaker in which red and
blue molecules meet and react (turning purple) at the pace of the case chosen, the reagent cylinder
that pours them in, the dropper that adds the catalyst, the burner and the ice bath of the
temperature cases; its screen panel chooses the case and the direction, runs the reaction and
shows each case's rate as a bar beside the control's."""
from scenes import apparatus, ui
from scenes.core import O, R, bind, call

import functools

from scenes.kit import anim, state
from scenes.curves import colour, move, scale, show, turn, with_curves

NS = "CK."
RED = (0.85, 0.15, 0.12, 1)
BLUE = (0.15, 0.35, 0.9, 1)
PURPLE = (0.55, 0.2, 0.7, 1)
BEAKER_R, BEAKER_H = 0.34, 0.6
# Reaction states: (name, seconds until every pair has met).
REACTIONS = [("Control", 3.0), ("CATALYST", 1.6), ("molecule", 2.0), ("Con_Dcrs", 5.5), ("S_Incr", 2.0),
             ("S_Dcrs", 5.5), ("T_Incr", 1.6), ("T_dcrs", 5.5)]
IDLES = ["idl_molecul_1", "idl_Con_Dcrs", "con_S_Inc", "con_S_dcrs"]
CASES = ["Control", "Catalyst", "Concentration", "Surface area", "Temperature"]
LINE_NAMES = ["Control", "Catalyst", "More concentrated", "Less concentrated", "Larger surface", "Smaller surface",
              "Hotter", "Colder"]
# Its animators rest in "New State", the state the bench plays to put them back.
new_state_animator = functools.partial(anim, default="New State", idle="New State")
LINE_RATES = [0.5, 0.9, 0.85, 0.25, 0.8, 0.25, 0.9, 0.25]


def molecules(name, pairs, y0):
    """`pairs` red and blue molecules spread over the beaker; each reaction state brings pair k
    together and turns both purple, the later pairs later."""
    kids, spots = [], []
    for k in range(pairs):
        a = 2 * 3.14159 * k / pairs
        import math
        r = 0.2
        red = (r * math.cos(a), y0 + 0.05 * (k % 3), r * math.sin(a))
        blue = (-0.6 * red[0], y0 + 0.12 + 0.04 * (k % 2), -0.6 * red[2] + 0.03)
        meet = ((red[0] + blue[0]) / 2, (red[1] + blue[1]) / 2, (red[2] + blue[2]) / 2)
        for kind, pos, col in (("Red", red, RED), ("Blue", blue, BLUE)):
            kids.append(apparatus.prop("%s%s%d" % (name, kind, k), "sphere", pos, (0.08, 0.08, 0.08), col))
        spots.append((red, blue, meet))
    states = []
    for st, t in REACTIONS:
        curves = []
        for k, (red, blue, meet) in enumerate(spots):
            at = t * (0.35 + 0.65 * (k + 1) / len(spots))
            for kind, pos, col in (("Red", red, RED), ("Blue", blue, BLUE)):
                p = "%s%s%d" % (name, kind, k)
                end = (meet[0] + (0.03 if kind == "Red" else -0.03), meet[1], meet[2])
                curves += [move(p, (0, pos), (at, end), (t, end)),
                           colour(p, (0, col), (at * 0.9, col), (at, PURPLE), (t, PURPLE))]
        states.append(state(st, t, curves=curves))
    for st in IDLES:
        curves = []
        for k, (red, blue, meet) in enumerate(spots):
            for kind, pos in (("Red", red), ("Blue", blue)):
                p = "%s%s%d" % (name, kind, k)
                up = (pos[0], pos[1] + 0.03, pos[2])
                curves.append(move(p, (0, pos), (1, up), (2, pos)))
        states.append(state(st, 2, curves=curves, loop=True))
    return apparatus.group(name, (0, 0, 0), kids, active=False, comps=[new_state_animator(name, states)])


def bench(template_name):
    ctrl = O("CollisionBench", [{"type": NS + "Experiment1_3Controller"}])
    mol_a = molecules("MoleculesA", 6, 0.12)
    mol_b = molecules("MoleculesB", 4, 0.3)
    # The reagent cylinder beside the beaker: its level shows 5 or 10 ml ("anim"), the beaker's pour
    # clips tip it over the beaker.
    reagent_liquid = apparatus.prop("ReagentLiquid", "cylinder", (0, 0.1, 0), (0.1, 0.1, 0.1), (0.9, 0.5, 0.5, 0.7))
    reagent = apparatus.group("Reagent", (0.55, 0, -0.1), [
        apparatus.prop("ReagentGlass", "cylinder", (0, 0.2, 0), (0.12, 0.2, 0.12), apparatus.GLASS),
        apparatus.prop("ReagentFoot", "cylinder", (0, 0.01, 0), (0.2, 0.01, 0.2), apparatus.GLASS), reagent_liquid])
    reagent["components"].append(new_state_animator("Reagent", [
        state("5_idl", 0.3, curves=[scale("ReagentLiquid", (0, (0.1, 0.1, 0.1)), (0.3, (0.1, 0.1, 0.1)))]),
        state("10_idl", 0.3, curves=[scale("ReagentLiquid", (0, (0.1, 0.1, 0.1)), (0.3, (0.1, 0.19, 0.1)))])]))
    rest, over = (0.55, 0, -0.1), (0.28, 0.75, -0.1)
    tip = [move("Reagent", (0, rest), (0.4, over), (1.2, over), (1.6, rest)),
           turn("Reagent", (0, (0, 0, 0)), (0.4, (0, 0, 0)), (0.6, (0, 0, 110)), (1.2, (0, 0, 110)),
                (1.6, (0, 0, 0)))]
    pours = [state("5_pour", 1.6, curves=tip, events=[(0.7, "Pour5Molecules")]),
             state("10_pour", 1.6, curves=tip, events=[(0.7, "Pour10molecules")]),
             state("3_pour", 1.6, curves=tip, events=[(0.7, "Pour3Molecules")])]
    beaker = apparatus.group("Beaker", (0, 0, 0), [
        apparatus.prop("BeakerGlass", "cylinder", (0, BEAKER_H / 2, 0), (2 * BEAKER_R, BEAKER_H / 2, 2 * BEAKER_R),
                       apparatus.GLASS),
        apparatus.prop("BeakerLip", "cylinder", (0, BEAKER_H, 0), (2 * BEAKER_R + 0.03, 0.01, 2 * BEAKER_R + 0.03),
                       apparatus.GLASS),
        mol_a, mol_b, reagent],
        comps=[{"type": "BoxCollider", "center": [0, BEAKER_H / 2, 0], "size": [2 * BEAKER_R, BEAKER_H, 2 * BEAKER_R],
                "enabled": False},
               {"type": "MeshOutline", "enabled": False}, new_state_animator("Beaker", pours)])
    beaker_comp = {"type": NS + "InteractiononBeaker", "outline": R(beaker, "MeshOutline"),
                   "boxCollider": R(beaker, "BoxCollider"), "animator": R(beaker, "Animator"),
                   "experiment1_3Controller": R(ctrl, NS + "Experiment1_3Controller")}
    beaker["components"] += [beaker_comp, {"type": NS + "CheckanimAnimation", "Molecules": R(mol_a, "Animator"),
                                           "Moleculess": [R(mol_a), R(mol_b)],
                                           "experiment1_3Controller": R(ctrl, NS + "Experiment1_3Controller")}]
    # The dropper that adds the catalyst.
    dropper = apparatus.group("Dropper", (-0.1, 0.95, 0), [
        apparatus.prop("DropperTube", "cylinder", (0, 0, 0), (0.04, 0.14, 0.04), apparatus.GLASS),
        apparatus.prop("DropperBulb", "sphere", (0, 0.16, 0), (0.07, 0.09, 0.07), (0.2, 0.2, 0.22, 1))])
    dropper["components"].append(anim("Dropper", [state("pipette", 2.0, curves=[
        move("", (0, (-0.1, 0.95, 0)), (0.8, (-0.1, 0.72, 0)), (1.4, (-0.1, 0.72, 0)), (2.0, (-0.1, 0.95, 0)))])],
        default="Idle"))
    heat = apparatus.burner("Heater", (-0.75, 0, 0), flame=O("HeaterFlame"))
    heat["active"] = False
    ice = [apparatus.prop("Ice%d" % k, "cube", (0.45 * (1 if k % 2 else -1), 0.08, -0.25 + 0.17 * (k // 2)),
                          (0.08, 0.08, 0.08), (0.95, 0.98, 1, 0.9)) for k in range(8)]
    cool = apparatus.group("IceBath", (0, 0, 0), [apparatus.trough("IceTrough", (0, 0, 0), size=(1.1, 0.16, 0.8),
                                                                   water=0.6)] + ice, active=False)
    ctrl["children"] = [beaker, dropper, heat, cool]
    screen, refs = Screen(ctrl, beaker)
    c = ctrl["components"][0]
    c.update(Molecules=R(mol_a, "Animator"), anim=R(reagent, "Animator"), canvas=R(refs["canvas"], "Animator"),
             LINES=[R(l) for l in refs["lines"]], interactiononBeaker=R(beaker, NS + "InteractiononBeaker"),
             Moleculess=[R(mol_a), R(mol_b)], Heat=R(heat), Cool=R(cool), pipet=R(dropper, "Animator"))
    root = O(template_name, [], [ctrl, screen], active=False)
    return root


def Screen(ctrl, beaker):
    heading = ui.at(ui.text("Heading", "Collision theory", size=24), (20, -140), (380, 44), ui.TL)
    # The cases: the list shows the chosen one; the buttons under it choose.
    caption = ui.fill(ui.text("CaseCaption", "Control", size=20))
    case_list = ui.at(O("CaseList", [{"type": "Image", "color": ui.GREY}], [caption], ui=True), (20, -190), (300, 44),
                       ui.TL)
    buttons = []
    for k, name in enumerate(CASES):
        b = ui.at(ui.button("Case%d" % k, name, size=18), (20 + (k % 2) * 155, -244 - (k // 2) * 50), (150, 44), ui.TL)
        buttons.append(b)
    case_list["components"] += [{"type": "TMP_Dropdown", "options": [{"text": t} for t in CASES],
                                 "captionText": R(caption, "Text"), "interactable": False},
                                {"type": NS + "DropdownChoices", "buttons": [R(b, "Button") for b in buttons]}]
    inc = ui.at(ui.button("Increase", "Increase", size=20), (20, -400), (150, 48), ui.TL)
    dec = ui.at(ui.button("Decrease", "Decrease", size=20), (175, -400), (150, 48), ui.TL)
    for b in (inc, dec):
        b["active"] = False
    run = ui.at(ui.button("Run", "Run", size=22), (20, -460), (305, 52), ui.TL)
    run["components"][1]["interactable"] = False
    # The rates: one bar per case, the control's always kept once run.
    bars, kids = [], [ui.at(ui.text("RatesHead", "Rate of reaction", size=20), (0, -6), (380, 30), ui.T)]
    for k, (name, rate) in enumerate(zip(LINE_NAMES, LINE_RATES)):
        y = -44 - 30 * k
        kids.append(ui.at(ui.text("Name%d" % k, name, size=18, align="MiddleRight"), (10, y), (170, 28), ui.TL))
        bar = ui.at(O("Line%d" % k, [{"type": "Image", "color": ui.ORANGE if k else ui.GREY}], active=False, ui=True),
                     (190, y), (int(190 * rate), 20), ui.TL, (0, 0.5))
        bar["rect"]["pivot"] = [0, 0.5]
        bar["components"].append(new_state_animator("Line%d" % k, [
            state("cONTROL", 1.0, curves=[scale("", (0, (0, 1, 1)), (1.0, (1, 1, 1)))])]))
        bars.append(bar)
        kids.append(bar)
    rates = ui.at(O("Rates", [{"type": "Image", "color": ui.PANEL}], kids, ui=True), (-20, -160), (400, 300), ui.TR)
    times = [ui.at(ui.paint(ui.text("Took%s" % t, "The reaction took about %s s" % t, size=20), ui.YELLOW),
                    (0, 0), (380, 40)) for t in ("3", "5", "15")]
    for t in times:
        t["active"] = False
    took = ui.at(O("ReactionTime", [], times, ui=True), (-20, -480), (400, 44), ui.TR)
    took["components"].append(new_state_animator("ReactionTime", [
        state(t, 0.2, curves=[show("Took" + o, (0, o == t)) for o in ("3", "5", "15")]) for t in ("3", "5", "15")]))
    panel = ui.fill(O("CollisionPanel", [], [heading, case_list] + buttons + [inc, dec, run, rates, took], ui=True))
    U = NS + "Experiment1_3UIController"
    panel["components"].append({"type": U, "experiment1_3Controller": R(ctrl, NS + "Experiment1_3Controller"),
                                "tMP_Dropdown": R(case_list, "TMP_Dropdown"), "INC_DREC": [R(inc), R(dec)],
                                "Run": R(run, "Button"), "increment": R(inc, "Button"),
                                "decrement": R(dec, "Button")})
    case_list["components"][-2]["onValueChanged"] = [call(panel, U, "DropdownValueChanges")]
    for k, b in enumerate(buttons):
        bind(b, call(case_list, "TMP_Dropdown", "set_value", k))
    bind(inc, call(panel, U, "Increment_Decrement", "i"))
    bind(dec, call(panel, U, "Increment_Decrement", "d"))
    bind(run, call(panel, U, "RunExperiment"))
    beaker["components"][3]["experiment1_3UIController"] = R(panel, U)
    return ui.canvas("Screen", [panel], sorting=2), {"canvas": took, "lines": bars}
