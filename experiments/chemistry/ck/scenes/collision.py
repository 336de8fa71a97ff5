"""The collision theory bench of the kinetics lab, for make_scene.py: a large beaker in which red and
blue molecules meet and react (turning purple) at the pace of the case chosen, the reagent cylinder
that pours them in, the dropper that adds the catalyst, the burner and the ice bath of the
temperature cases; its screen panel chooses the case and the direction, runs the reaction and
shows each case's rate as a bar beside the control's."""
import functools
import math

from scenes import apparatus, labels, ui
from scenes.core import O, R, bind, call
from scenes.curves import colour, move, scale, show, turn
from scenes.kit import anim, state
from scenes.namespace import Namespace

NS = "CK."
ck = Namespace(NS)
RED = (0.85, 0.15, 0.12, 1)
BLUE = (0.15, 0.35, 0.9, 1)
PURPLE = (0.55, 0.2, 0.7, 1)
BEAKER_R, BEAKER_H = 0.34, 0.6
# Reaction states: (name, seconds until every pair has met).
REACTIONS = [("Control", 3.0), ("CATALYST", 1.6), ("molecule", 2.0), ("Con_Dcrs", 5.5), ("S_Incr", 2.0),
             ("S_Dcrs", 5.5), ("T_Incr", 1.6), ("T_dcrs", 5.5)]
IDLES = ["idl_molecul_1", "idl_Con_Dcrs", "con_S_Inc", "con_S_dcrs"]
CASES = ["Control", "Catalyst", "Concentration", "Surface area", "Temperature"]
# The rate bars: each case's name and its bar's length against the longest.
LINES = [("Control", 0.5), ("Catalyst", 0.9), ("More concentrated", 0.85), ("Less concentrated", 0.25),
         ("Larger surface", 0.8), ("Smaller surface", 0.25), ("Hotter", 0.9), ("Colder", 0.25)]
# The panel's reaction-time states and the time each says, in seconds: about as long as the
# reactions that show it take (the control 3 s; the catalyst, the larger surface and the hotter run
# under 2 s; the slower ones 5.5 s). Said as the states' names, the catalyst took longer than the
# control beside its longer rate bar.
TOOK = {"3": "3", "5": "2", "15": "5.5"}
# Its animators rest in "New State", the state the bench plays to put them back.
new_state_animator = functools.partial(anim, default="New State", idle="New State")


def molecules(name, pairs, y0):
    """`pairs` red and blue molecules spread over the beaker; each reaction state brings pair k
    together and turns both purple, the later pairs later."""
    kids, spots = [], []
    for k in range(pairs):
        a = 2 * 3.14159 * k / pairs
        red = (0.2 * math.cos(a), y0 + 0.05 * (k % 3), 0.2 * math.sin(a))
        blue = (-0.6 * red[0], y0 + 0.12 + 0.04 * (k % 2), -0.6 * red[2] + 0.03)
        meet = ((red[0] + blue[0]) / 2, (red[1] + blue[1]) / 2, (red[2] + blue[2]) / 2)
        # Each molecule: its name, where it starts, its colour, where it ends beside its partner.
        spots.append([("%sRed%d" % (name, k), red, RED, (meet[0] + 0.03, meet[1], meet[2])),
                      ("%sBlue%d" % (name, k), blue, BLUE, (meet[0] - 0.03, meet[1], meet[2]))])
        kids += [apparatus.prop(p, "sphere", pos, (0.08, 0.08, 0.08), col) for p, pos, col, _ in spots[-1]]
    states = []
    for st, t in REACTIONS:
        curves = []
        for k, pair in enumerate(spots):
            at = t * (0.35 + 0.65 * (k + 1) / len(spots))
            for p, pos, col, end in pair:
                curves += [move(p, (0, pos), (at, end), (t, end)),
                           colour(p, (0, col), (at * 0.9, col), (at, PURPLE), (t, PURPLE))]
        states.append(state(st, t, curves=curves))
    # Poured and waiting, the molecules are the reactants again: red and blue, whatever the last run
    # turned them.
    for st in IDLES:
        curves = [c for pair in spots for p, pos, col, _ in pair
                  for c in (move(p, (0, pos), (1, (pos[0], pos[1] + 0.03, pos[2])), (2, pos)),
                            colour(p, (0, col), (2, col)))]
        states.append(state(st, 2, curves=curves, loop=True))
    return apparatus.group(name, (0, 0, 0), kids, active=False, comps=[new_state_animator(name, states)])


def bench(template_name):
    ctrl = O("CollisionBench", [ck.comp("Experiment1_3Controller")])
    controller = R(ctrl, NS + "Experiment1_3Controller")
    mol_a = molecules("MoleculesA", 6, 0.12)
    mol_b = molecules("MoleculesB", 4, 0.3)
    # The reagent cylinder beside the beaker: its level shows 5 or 10 ml ("anim"), the beaker's pour
    # clips tip it over the beaker.
    rest, over = (0.55, 0, -0.1), (0.28, 0.75, -0.1)
    reagent = apparatus.group("Reagent", rest, [
        apparatus.prop("ReagentGlass", "cylinder", (0, 0.2, 0), (0.12, 0.2, 0.12), apparatus.GLASS),
        apparatus.prop("ReagentFoot", "cylinder", (0, 0.01, 0), (0.2, 0.01, 0.2), apparatus.GLASS),
        apparatus.prop("ReagentLiquid", "cylinder", (0, 0.1, 0), (0.1, 0.1, 0.1), (0.9, 0.5, 0.5, 0.7))], comps=[
        new_state_animator("Reagent", [
            state("5_idl", 0.3, curves=[scale("ReagentLiquid", (0, (0.1, 0.1, 0.1)), (0.3, (0.1, 0.1, 0.1)))]),
            state("10_idl", 0.3, curves=[scale("ReagentLiquid", (0, (0.1, 0.1, 0.1)), (0.3, (0.1, 0.19, 0.1)))])])])
    tip = [move("Reagent", (0, rest), (0.4, over), (1.2, over), (1.6, rest)),
           turn("Reagent", (0, (0, 0, 0)), (0.4, (0, 0, 0)), (0.6, (0, 0, 110)), (1.2, (0, 0, 110)),
                (1.6, (0, 0, 0)))]
    pours = [state(n + "_pour", 1.6, curves=tip, events=[(0.7, event)])
             for n, event in (("5", "Pour5Molecules"), ("10", "Pour10molecules"), ("3", "Pour3Molecules"))]
    beaker = apparatus.group("Beaker", (0, 0, 0), [
        apparatus.prop("BeakerGlass", "cylinder", (0, BEAKER_H / 2, 0), (2 * BEAKER_R, BEAKER_H / 2, 2 * BEAKER_R),
                       apparatus.GLASS),
        apparatus.prop("BeakerLip", "cylinder", (0, BEAKER_H, 0), (2 * BEAKER_R + 0.03, 0.01, 2 * BEAKER_R + 0.03),
                       apparatus.GLASS),
        mol_a, mol_b, reagent],
        comps=[{"type": "BoxCollider", "center": [0, BEAKER_H / 2, 0], "size": [2 * BEAKER_R, BEAKER_H, 2 * BEAKER_R],
                "enabled": False},
               {"type": "MeshOutline", "enabled": False}, new_state_animator("Beaker", pours)])
    ck.add(beaker, "InteractiononBeaker", outline=R(beaker, "MeshOutline"), boxCollider=R(beaker, "BoxCollider"),
           animator=R(beaker, "Animator"), experiment1_3Controller=controller)
    ck.add(beaker, "CheckanimAnimation", Molecules=R(mol_a, "Animator"), Moleculess=[R(mol_a), R(mol_b)],
           experiment1_3Controller=controller)
    # The dropper that adds the catalyst: it stands in the catalyst's bottle left of the beaker, and
    # its clip lifts it out, over the beaker's mouth, squeezes it in and puts it back (it hung in the
    # air over the beaker before, held by nothing).
    # The bottle is wider than the reagent cylinder and near its height, and says "Catalyst" on its
    # front: at 1366 x 768 a thumb-sized bottle, unnamed, read as nothing a student could name.
    bottle_at = (-0.52, 0, 0.22)
    bottle = apparatus.group("CatalystBottle", bottle_at, [
        apparatus.prop("CatalystBottleGlass", "cylinder", (0, 0.14, 0), (0.22, 0.14, 0.22), apparatus.GLASS),
        apparatus.prop("CatalystLiquid", "cylinder", (0, 0.085, 0), (0.19, 0.08, 0.19), (0.35, 0.25, 0.1, 0.85)),
        apparatus.prop("CatalystBottleNeck", "cylinder", (0, 0.295, 0), (0.1, 0.015, 0.1), apparatus.GLASS),
        labels.on_card("CatalystBottleName", "Catalyst", (0, 0.16, -0.125), 0.012)])
    in_bottle = (bottle_at[0], 0.37, bottle_at[2])       # the tube's tip 5 cm down in the bottle
    out_of_bottle = (bottle_at[0], 0.75, bottle_at[2])   # lifted clear of the beaker's rim
    over, dropping = (-0.1, 0.95, 0), (-0.1, 0.72, 0)    # above the beaker's mouth, and in it
    dropper = apparatus.group("Dropper", in_bottle, [
        apparatus.prop("DropperTube", "cylinder", (0, 0, 0), (0.04, 0.14, 0.04), apparatus.GLASS),
        apparatus.prop("DropperBulb", "sphere", (0, 0.16, 0), (0.07, 0.09, 0.07), (0.2, 0.2, 0.22, 1))], comps=[
        anim("Dropper", [state("pipette", 2.0, curves=[
            move("", (0, in_bottle), (0.3, out_of_bottle), (0.6, over), (0.9, dropping), (1.3, dropping),
                 (1.5, over), (1.75, out_of_bottle), (2.0, in_bottle))])],
             default="Idle")])
    heat = apparatus.burner("Heater", (-0.75, 0, 0), flame=O("HeaterFlame"))
    heat["active"] = False
    ice = [apparatus.prop("Ice%d" % k, "cube", (0.45 * (1 if k % 2 else -1), 0.08, -0.25 + 0.17 * (k // 2)),
                          (0.08, 0.08, 0.08), (0.95, 0.98, 1, 0.9)) for k in range(8)]
    cool = apparatus.group("IceBath", (0, 0, 0), [apparatus.trough("IceTrough", (0, 0, 0), size=(1.1, 0.16, 0.8),
                                                                   water=0.6)] + ice, active=False)
    ctrl["children"] = [beaker, bottle, dropper, heat, cool]
    screen, took, bars = Screen(ctrl, beaker)
    ctrl["components"][0].update(
        Molecules=R(mol_a, "Animator"), anim=R(reagent, "Animator"), canvas=R(took, "Animator"),
        LINES=[R(bar) for bar in bars], interactiononBeaker=R(beaker, NS + "InteractiononBeaker"),
        Moleculess=[R(mol_a), R(mol_b)], Heat=R(heat), Cool=R(cool), pipet=R(dropper, "Animator"))
    return O(template_name, [], [ctrl, screen], active=False)


def Screen(ctrl, beaker):
    heading = ui.at(ui.text("Heading", "Collision theory", size=24), (20, -140), (380, 44), ui.TL)
    # The cases: the list shows the chosen one; the buttons under it choose.
    caption = ui.fill(ui.text("CaseCaption", "Control", size=20))
    case_list = ui.panel("CaseList", [caption], ui.GREY, where=((20, -190), (300, 44), ui.TL, ui.TL))
    buttons = [ui.at(ui.button("Case%d" % k, name, size=18), (20 + (k % 2) * 155, -244 - (k // 2) * 50), (150, 44),
                     ui.TL) for k, name in enumerate(CASES)]
    case_list["components"] += [{"type": "TMP_Dropdown", "options": [{"text": t} for t in CASES],
                                 "captionText": R(caption, "Text"), "interactable": False},
                                ck.comp("DropdownChoices", buttons=[R(b, "Button") for b in buttons])]
    inc = ui.at(ui.button("Increase", "Increase", size=20, active=False), (20, -400), (150, 48), ui.TL)
    dec = ui.at(ui.button("Decrease", "Decrease", size=20, active=False), (175, -400), (150, 48), ui.TL)
    run = ui.at(ui.button("Run", "Run", size=22), (20, -460), (305, 52), ui.TL)
    run["components"][1]["interactable"] = False
    # The rates: one bar per case, the control's always kept once run.
    # Each bar centred on its name's row (the names hang from their tops, 28 high).
    bars = [ui.at(ui.paint(O("Line%d" % k, active=False, ui=True), ui.ORANGE if k else ui.GREY), (190, -58 - 30 * k),
                  (int(190 * rate), 20), ui.TL, (0, 0.5)) for k, (_, rate) in enumerate(LINES)]
    for k, bar in enumerate(bars):
        bar["components"].append(new_state_animator("Line%d" % k, [
            state("cONTROL", 1.0, curves=[scale("", (0, (0, 1, 1)), (1.0, (1, 1, 1)))])]))
    kids = [ui.at(ui.text("RatesHead", "Rate of reaction", size=20), (0, -6), (380, 30), ui.T)]
    for k, ((name, _), bar) in enumerate(zip(LINES, bars)):
        kids += [ui.at(ui.text("Name%d" % k, name, size=18, align="MiddleRight"), (10, -44 - 30 * k), (170, 28), ui.TL),
                 bar]
    rates = ui.panel("Rates", kids, where=((-20, -160), (400, 300), ui.TR, ui.TR))
    times = [ui.at(ui.paint(ui.text("Took" + t, "The reaction took about %s s" % said, size=20, active=False),
                            ui.YELLOW), (0, 0), (380, 40)) for t, said in TOOK.items()]
    took = ui.at(O("ReactionTime", [new_state_animator("ReactionTime", [
        state(t, 0.2, curves=[show("Took" + o, (0, o == t)) for o in TOOK]) for t in TOOK])], times, ui=True),
        (-20, -480), (400, 44), ui.TR)
    panel = ui.fill(O("CollisionPanel", [], [heading, case_list] + buttons + [inc, dec, run, rates, took], ui=True))
    U = NS + "Experiment1_3UIController"
    ck.add(panel, "Experiment1_3UIController", experiment1_3Controller=R(ctrl, NS + "Experiment1_3Controller"),
           tMP_Dropdown=R(case_list, "TMP_Dropdown"), INC_DREC=[R(inc), R(dec)], Run=R(run, "Button"),
           increment=R(inc, "Button"), decrement=R(dec, "Button"))
    case_list["components"][-2]["onValueChanged"] = [call(panel, U, "DropdownValueChanges")]
    for k, b in enumerate(buttons):
        bind(b, call(case_list, "TMP_Dropdown", "set_value", k))
    bind(inc, call(panel, U, "Increment_Decrement", "i"))
    bind(dec, call(panel, U, "Increment_Decrement", "d"))
    bind(run, call(panel, U, "RunExperiment"))
    beaker["components"][3]["experiment1_3UIController"] = R(panel, U)
    return ui.canvas("Screen", [panel], sorting=2), took, bars
