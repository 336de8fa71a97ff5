#!/usr/bin/env python3
"""Writes ExtractionOfMetals.json, the extraction of metals bench: three tabs, one per reactivity
class. "Low Reactivity" refines gold and silver by electrolysis, roasts mercury's ore and condenses
the mercury, roasts copper's ore until it reduces itself, then refines the copper; "Moderate
Reactivity" roasts (or calcines) lead and zinc ores and reduces the oxide with coke, displaces
manganese from its oxide with aluminium, and refines each metal; "High Reactivity" melts sodium
chloride in a furnace and electrolyses it. A button column beside the bench chooses the metal (and
the ore); the message panel says what to do next, the burner's heat slider speeds the roasting, the
board shows each step's equation and the inference tray sums up each run. The camera lesson and the
tour lead through the benches.

Every builder is the scene library's (the set-ups are in benches.py); this file holds the bench's
data: the runs' steps, texts and equations.
"""
from scenes import apparatus, benchsteps, chembench, kit, labels, labframe, out_path, ui, viewpoints, write_json
from scenes.animators import When
from scenes.core import O, R, bind, call, find

import benches  # (the set-ups)

NS = "ExtractionOfMetals."
GOLD, SILVER, COPPER = [0.95, 0.76, 0.2, 1], [0.82, 0.83, 0.86, 1], [0.78, 0.42, 0.22, 1]
LEAD, ZINC, MANGANESE = [0.5, 0.52, 0.56, 1], [0.7, 0.72, 0.75, 1], [0.6, 0.6, 0.62, 1]
DULL = 0.7  # an impure anode is its metal's colour, duller
# A colourless salt solution drawn as water is, pale blue: drawn near-white and half clear, the
# silver, lead and zinc cells' beakers looked empty once the electrolyte was in.
SOLUTION = [0.55, 0.74, 0.95, 0.6]


def dull(c):
    return [c[0] * DULL, c[1] * DULL, c[2] * DULL, 1]


# ---- the equations (rich text: <sub>, <sup>, <br>; the arrow is U+2192) --------------------------
# The refining of a metal at the anode and the cathode, by the charge of its ions ({0} its symbol).
REFINING_1 = ("At Anode:  {0} (s) \u2192 {0}<sup>+</sup> (aq) + e<sup>-</sup>  <br> At Cathode:  {0}<sup>+</sup> "
              "(aq) +  e<sup>-</sup> \u2192  {0} (s)")
REFINING_2 = ("At Anode:  {0} (s) \u2192  {0}<sup>2+</sup> (aq) + 2e<sup>-</sup> \n At Cathode:  {0}<sup>2+</sup> "
              "(aq) +  2e<sup>-</sup> \u2192 {0} (s)")
AU_EQ, AG_EQ = (REFINING_1.format(m) for m in ("Au", "Ag"))
HG_ROAST = "2HgS (s) + 3O<sub>2</sub> (g) + Heat\u2192 2HgO (s) + 2SO<sub>2</sub> (g)"
HG_BOTH = HG_ROAST + " \n 2HgO (s) \u2192 2Hg (l) + O<sub>2</sub> (g)"
CU_EQ = ("2Cu<sub>2</sub>S + 3O<sub>2</sub> (g) + Heat\u2192 2Cu<sub>2</sub>O (s) + 2SO<sub>2</sub> (g) \n "
         "2Cu<sub>2</sub>O + Cu<sub>2</sub>S + Heat\u2192 6Cu (s) + SO<sub>2</sub> (g)")
CU_REFINE = ("At Anode: Cu (s)  \u2192 Cu<sup>2+</sup> (aq) + 2e<sup>-</sup>  \n At Cathode:  Cu<sup>2+</sup> (aq) + "
             "2e<sup>-</sup> \u2192 Cu (s)")
MN_EQ = "3MnO<sub>2</sub> (s) + 4Al (s) \u2192 3Mn (l) + 2Al<sub>2</sub>O<sub>3</sub> (s) + Heat"
MN_REFINE = REFINING_2.format("Mn")
NA_EQ = ("At Anode:  2Cl<sup>-</sup> (aq) \u2192  Cl<sub>2</sub> (g) + 2e<sup>-</sup> \n At Cathode:  Na<sup>+</sup> "
         "(aq) +  e<sup>-</sup> \u2192 Na (molten)")


def refining_steps(salt, metal, eq):
    return [("Beaker", "Click the beaker to pour in the electrolyte, " + salt + " solution.", "Electrolyte: " + salt),
            ("Stand", "Click the stand to lower the impure " + metal + " anode and the pure " + metal +
             " cathode into the solution.", "Anode: impure " + metal + " <br> Cathode: pure " + metal),
            ("Plug", "Click the plug to switch the current on.", eq),
            ("Plug", "Click the plug to switch the current off.", eq)]


def roasting_steps(ore, ore_name, roast):
    return [("Jaar_Body", "Click the jar to put the " + ore_name + " into the dish.", ore),
            ("Ceramic_Dish", "Click the dish to put it on the tripod.", ore),
            ("Burner", "Click the burner to heat the ore in air.", roast),
            ("Stirrer", "Click the glass rod to stir the ore as it roasts.", roast),
            ("Burner", "Click the burner to turn it off.", roast)]


def calcining_steps(ore, ore_name, calcine):
    return [("Jaar_Body", "Click the jar to put the " + ore_name + " into the dish.", ore),
            ("Ceramic_Dish", "Click the dish to put it on the tripod.", ore),
            ("Lid", "Click the lid to cover the dish: the hole lets in only a little air.", ore),
            ("Burner", "Click the burner to heat the ore in a limited supply of air.", calcine),
            ("Burner", "Click the burner to turn it off.", calcine),
            ("Lid", "Click the lid to take it off the dish.", calcine)]


def reducing_steps(oxide, both):
    return [("Coke_Jar", "Click the coke jar to add carbon to the " + oxide + ".", both),
            ("Burner", "Click the burner to heat the " + oxide + " with the coke.", both),
            ("Burner", "Click the burner to turn it off.", both)]


def run(name, code, setup, steps, message, heading, inference, ore="", midway=None, refining="", tour_next="",
        observations=()):
    r = {"name": name, "code": code, "ore": ore, "setup": setup, "steps": [s[0] for s in steps],
         "instructions": [s[1] for s in steps], "formulae": [s[2] for s in steps], "message": message,
         "heading": heading, "inference": inference, "refining": refining, "tourNext": tour_next,
         "observations": [{"step": k, "text": t, "slider": sl} for k, t, sl in observations]}
    if midway:
        r.update(midwayStep=midway[0], midwayMessage=midway[1], midwayHeading=midway[2], midwayInference=midway[3])
    return r


def refining_run(name, code, setup, salt, metal, eq, message, heading, inference, tour_next=""):
    return run(name, code, setup, refining_steps(salt, metal, eq), message, heading, inference, tour_next=tour_next)


REFINED = "The remaining impurities are removed and purified {} is obtained further at cathode via electrolytic refining."

LOW_RUNS = [
    run("AU", "AU", "GoldCell", refining_steps("AuCl<sub>3</sub>", "gold", AU_EQ),
        "Click on the electrolyte solution in the beaker to start performing electrolytic refining of gold.",
        "Electrolytic refining of Gold (Au):",
        "The impurities are removed and purified gold is obtained via electrolytic refining.", tour_next="HG",
        observations=[(2, "Observe oxidation and reduction reactions at anode and cathode respectively. Observe "
                          "impurities being collected at the bottom of the beaker.", False)]),
    run("AG", "AG", "SilverCell", refining_steps("AgNO<sub>3</sub>", "silver", AG_EQ),
        "Click on the electrolyte solution in the beaker to start performing electrolytic refining of silver.",
        "Electrolytic refining of Silver (Ag):",
        "The impurities are removed and purified silver is obtained via electrolytic refining."),
    run("HG", "HG", "MercuryBench",
        roasting_steps("HgS (s): cinnabar", "cinnabar (mercury (II) sulphide ore)", HG_ROAST) + [
            ("Lid", "Click the lid to close the dish and lead its vapour into the condenser.", HG_ROAST),
            ("Burner", "Click the burner to heat the mercury (II) oxide in the closed dish.", HG_BOTH),
            ("Burner", "Click the burner to turn it off.", HG_BOTH)],
        "Heat mercuric (II) sulphide ore in the presence of air to convert it to mercuric (II) oxide.",
        "Mercuric (II) sulphide ore:",
        "Mercuric (II) oxide is obtained from its ore mercury (II) sulphide i.e., cinnabar. Kindly proceed further "
        "for thermal decomposition of mercury(II) oxide.",
        midway=(5, "Heat mercuric (II) oxide in a closed container to perform thermal decomposition to obtain mercury "
                   "metal.", "Mercuric (II) oxide",
                "Thermal decomposition of mercuric (II) oxide leads to the formation of mercury metal which is "
                "separated and condensed to obtain purified mercury metal."),
        tour_next="CU",
        observations=[(2, "Observe the colour of HgO thus formed after heating HgS ore in presence of air", True),
                      (6, "Observe vaporized Hg getting condensed and collected via the condenser and into the conical "
                          "flask", True)]),
    run("CU", "CU", "CopperBench", roasting_steps("Cu<sub>2</sub>S (s)", "copper (I) sulphide ore", CU_EQ),
        "Heat sulphide ore of copper i.e., copper (I) sulphide to form copper (I) oxide which self reduces to produce "
        "copper metal.", "Sulphide ore of Copper (Cu)",
        "Copper (I) oxide is obtained from heating copper (I) sulphide which reacts with copper (I) sulphide again to "
        "produce copper metal. Kindly proceed to electrolytic refining now.", refining="CUElectro",
        tour_next="CUElectro",
        observations=[(2, "Observe the colour of Cu<sub>2</sub>O thus formed after heating Cu<sub>2</sub>S in presence "
                          "of air.", True)]),
    refining_run("CUElectro", "CU", "CopperCell", "CuSO<sub>4</sub>", "copper", CU_REFINE,
                 "Click on the electrolyte solution in the beaker to start performing electrolytic refining of copper, "
                 "obtained after the self-reduction process.", "Electrolytic refining of Copper (Cu)",
                 "The remaining impurities are removed and purified copper is obtained further via electrolytic "
                 "refining."),
]


def ore_texts(metal, sym, sulphide, oxide, carbonate, carbonate_oxide, carbonate_ore):
    """The texts of the lead or zinc runs: for the sulphide ore (roasted in excess air) and for the
    carbonate ore (calcined in limited air) the opening message, heading and inference, then the
    mid-way message and inference of the oxide's reduction by carbon; the ores named as each names them."""
    texts = {}
    for ore, named, formed, heated, process, supply, given, air in (
            ("sulphide", sulphide, oxide, sulphide[0].upper() + sulphide[1:], "roasting", "an excess", "a sufficient",
             "excess"),
            ("carbonate", carbonate, carbonate_oxide, carbonate_ore, "calcination", "a limited", "a limited",
             "limited")):
        texts[ore] = (
            "Heat %s ore of %s i.e., %s in %s supply of oxygen to form %s." % (ore, metal, named, supply, formed),
            "%s ore of %s (%s)" % (ore.capitalize(), metal.capitalize(), sym),
            "%s ore is heated in the presence of %s supply of air to produce %s, this process of heating in presence "
            "of %s air is called %s. Kindly proceed further for carbon reduction."
            % (heated, given, oxide, air, process),
            "Click on the coke powder container to perform carbon reduction of %s formed after %s." % (oxide, process),
            "After %s, %s is further reduced by carbon to produce %s powder. Kindly proceed to electrolytic refining "
            "now." % (process, oxide, metal))
    return texts


ORE_TEXTS = {"PB": ore_texts("lead", "Pb", "lead (II) sulphide", "lead (II) oxide", "lead(II) carbonate",
                             "lead (II) oxide", "Lead (II) carbonate"),
             "ZN": ore_texts("zinc", "Zn", "zinc sulphide", "zinc oxide", "zinc (II) carbonate", "zinc (II) oxide",
                             "Zinc carbonate")}


def ore_runs(code, metal, sym, oxide_name, sulphide_ore, carbonate_ore, salt, tour=("", "", "", "")):
    """The four runs of lead or zinc: from the sulphide ore (roasting) and from the carbonate ore
    (calcination), each reduced with coke and then refined; `tour` gives each run's next run in the tour."""
    roast = "{0}S (s) + O<sub>2</sub> (g) + Heat\u2192 {0}O (s) + SO<sub>2</sub> (g)".format(sym)
    calcine = "{0}CO<sub>3</sub> (s) + Heat\u2192 {0}O (s) + CO<sub>2</sub> (g)".format(sym)
    reduce = "{0}O (s) + C (s) + Heat\u2192 {0} (s) + CO (g)".format(sym)
    both, calcine_both = roast + " <br> " + reduce, calcine + " \n " + reduce
    title = metal.capitalize()
    oxide = sym + "O"
    runs = []
    for ore, steps, midway_at, looks in (
            ("sulphide", roasting_steps(sym + "S (s)", sulphide_ore, roast) + reducing_steps(oxide_name, both), 5,
             [(2, "Observe the colour of " + oxide + " thus formed after heating " + sym + "S ore in presence of "
                  "air", True), (6, "Observe the colour of " + metal + " thus obtained after carbon reduction.", True)]),
            ("carbonate", calcining_steps(sym + "CO<sub>3</sub> (s)", carbonate_ore, calcine) +
             reducing_steps(oxide_name, calcine_both), 6,
             [(3, "Observe the colour and texture of " + oxide + " thus formed after heating " + sym +
                  "CO<sub>3</sub> ore in a limited supply of air", True),
              (7, "Observe the colour of " + metal + " thus obtained after carbon reduction.", True)])):
        message, heading, inference, later, later_inference = ORE_TEXTS[code][ore]
        suffix = "" if ore == "sulphide" else "Carbonate"
        runs.append(run(code + suffix, code, title + suffix + "Bench", steps, message, heading, inference, ore=ore,
                        midway=(midway_at, later, heading, later_inference), refining=code + "Electro" + suffix,
                        tour_next=tour[len(runs)], observations=looks))
    heading = "Electrolytic refining of " + title + " (" + sym + ")"
    for suffix, road in (("", "roasting and carbon reduction processes"),
                         ("Carbonate", "calcination and carbon reduction processes")):
        message = ("Click on the electrolyte solution in the beaker to start performing "
                   "electrolytic refining of %s, obtained after %s." % (metal, road))
        runs.append(refining_run(code + "Electro" + suffix, code, title + "Cell", salt, metal, REFINING_2.format(sym),
                                 message, heading, REFINED.format(metal),
                                 tour_next=tour[len(runs)]))
    return runs


MODERATE_RUNS = ore_runs("PB", "lead", "Pb", "lead (II) oxide", "galena (lead (II) sulphide ore)",
                         "lead (II) carbonate ore", "Pb(NO<sub>3</sub>)<sub>2</sub>",
                         tour=("PBElectro", "MN", "PBCarbonate", "")) + \
    ore_runs("ZN", "zinc", "Zn", "zinc oxide", "zinc blende (zinc sulphide ore)", "calamine (zinc carbonate ore)",
             "ZnSO<sub>4</sub>") + [
    run("MN", "MN", "ManganeseTray", [
        ("Jaar_Body", "Click the jar to put the manganese dioxide into the crucible.", "MnO<sub>2</sub> (s)"),
        ("Al_Jar", "Click the jar of aluminium powder to add it to the manganese dioxide.",
         "MnO<sub>2</sub> (s) + Al (s)"),
        ("Spatula", "Click the spatula to mix the powders.", "MnO<sub>2</sub> (s) + Al (s)"),
        ("Fuse", "Click the magnesium ribbon to set it in the mixture as a fuse.", MN_EQ),
        ("Splint", "Click the burning splint to light the fuse.", MN_EQ)],
        "Perform displacement reaction to displace manganese from its ore manganese (II) oxide.",
        "Displacement of Manganese (Mn)",
        "Manganese dioxide is reduced with aluminum which displaces manganese from its oxide ore to produce manganese "
        "metal. Kindly proceed to electrolytic refining now.", refining="MNElectro", tour_next="MNElectro",
        observations=[(4, "Observe the heat produced and manganese metal formed after the reaction.", False)]),
    refining_run("MNElectro", "MN", "ManganeseCell", "MnSO<sub>4</sub>", "manganese", MN_REFINE,
                 "Click on the electrolyte solution in the beaker to start performing electrolytic refining of "
                 "manganese, obtained after getting displaced by aluminum.", "Electrolytic refining of Manganese (Mn)",
                 REFINED.format("manganese")),
]

HIGH_RUNS = [
    run("NA", "NA", "SodiumCell", [
        ("Jaar_Body", "Click the jar to put the sodium chloride into the pot in the furnace.", "NaCl (s)"),
        ("Furnace_Switch", "Click the furnace's switch to melt the sodium chloride.", "NaCl (s) + Heat \u2192 NaCl (l)"),
        ("Stand", "Click the stand to lower the graphite anode and the iron cathode into the melt.",
         "NaCl (l) \u2192 Na<sup>+</sup> (l) + Cl<sup>-</sup> (l)"),
        ("BatterySwitch", "Click the battery's switch to pass the current.", NA_EQ),
        ("BatterySwitch", "Click the battery's switch to stop the current.", NA_EQ)],
        "Heat sodium chloride powder at a high temperature to bring it to its molten state followed by electrolysis "
        "to produce molten sodium metal.", "Extration of Na from molten salt",
        "Sodium metal is now extracted in molten form from its molten salt.",
        observations=[(3, "Observe the molten Sodium metal being separated into the beaker as liquid and the Chlorine "
                          "gas being evaporated from the reaction.", False)]),
]

# ---- the apparatus: one copy per experiment, its set-ups side by side in one place ---------------
LEAD_ORE, LEAD_OXIDE = [0.35, 0.36, 0.4, 1], [0.92, 0.8, 0.3, 1]
ZINC_ORE, ZINC_OXIDE = [0.45, 0.4, 0.3, 1], [0.96, 0.96, 0.92, 1]


def apparatus_copy(name, setups, clock_at=(0.85, 0, 0.62)):
    """The set-ups and the bench clock: a digital face on a small case, at the back right of the
    bench unless told."""
    # At 0.85 the clock stands clear of the ore jars at the right of the set-ups (at 0.6 it stood
    # behind them).
    face = labels.text3d("ClockFace", "00:00", (0, 0.06, -0.041), 0.02, [0.3, 1, 0.4, 1])
    clock = apparatus.group("BenchClock", clock_at, [
        apparatus.block("ClockCase", (0, 0.06, 0), (0.2, 0.12, 0.08), [0.12, 0.12, 0.14, 1]), face],
        comps=[{"type": NS + "ClockController"}])
    return benchsteps.bench(name, [clock] + setups)


low_bench = apparatus_copy("LowReactivityBench", [
    benches.refining_cell("GoldCell", dull(GOLD), GOLD, [0.95, 0.9, 0.5, 0.55]),
    benches.refining_cell("SilverCell", dull(SILVER), SILVER, SOLUTION),
    benches.heating_bench("MercuryBench", [0.65, 0.12, 0.1, 1], [0.95, 0.4, 0.1, 1], [0.85, 0.85, 0.88, 1],
                          condenser=True, burners=2),
    benches.heating_bench("CopperBench", [0.2, 0.2, 0.22, 1], [0.6, 0.15, 0.1, 1], COPPER, self_reduce=True),
    benches.refining_cell("CopperCell", dull(COPPER), COPPER, [0.25, 0.5, 0.95, 0.6])])
moderate_bench = apparatus_copy("ModerateReactivityBench", [
    benches.heating_bench("LeadBench", LEAD_ORE, LEAD_OXIDE, LEAD, coke=True, burners=2),
    benches.heating_bench("LeadCarbonateBench", [0.95, 0.95, 0.93, 1], LEAD_OXIDE, LEAD, coke=True, burners=2,
                          holed_lid=True),
    benches.heating_bench("ZincBench", ZINC_ORE, ZINC_OXIDE, ZINC, coke=True, burners=2),
    benches.heating_bench("ZincCarbonateBench", [0.85, 0.8, 0.7, 1], ZINC_OXIDE, ZINC, coke=True, burners=2,
                          holed_lid=True),
    benches.thermite_tray("ManganeseTray"),
    benches.refining_cell("LeadCell", dull(LEAD), LEAD, SOLUTION),
    benches.refining_cell("ZincCell", dull(ZINC), ZINC, SOLUTION),
    benches.refining_cell("ManganeseCell", dull(MANGANESE), MANGANESE, [0.95, 0.6, 0.72, 0.6])])
# The sodium cell's battery stands in front of the back right corner: its clock stands back left,
# clear of the retort stand's foot (at -0.45 it hid the foot's end from the front; at -0.62 the foot of
# the stand set further out).
high_bench = apparatus_copy("HighReactivityBench", [benches.sodium_cell("SodiumCell")], clock_at=(-0.75, 0, 0.62))

# ---- the screen -------------------------------------------------------------------------------
title = ui.at(ui.text("ScreenTitle", "Extraction Of Metals", size=26), (24, -132), (260, 60), ui.TL)  # under the app's Back

# The message panel: its box (child 0) slides in when "IN" is set; the notch (child 1) brings it back.
message_text = ui.text("MessageText", "", size=22)
message_box = ui.paint(O("MessageBox", [], [ui.fill(message_text, 10)], active=False, ui=True), ui.YELLOW)
notch = ui.button("MessageNotch", "Show message", size=20)
states = [kit.state("Hidden", 0.3), kit.state("StartInstructionOut", 0.3)]
for s in states:
    s["curves"] = [{"path": "MessageBox", "property": "active", "keys": [[0, s["name"] != "Hidden"]]}]
moves = [When("Hidden", "StartInstructionOut", "IN"), When("StartInstructionOut", "Hidden", "IN", on=False)]
message = O("MessagePanel", [kit.anim("MessagePanel", states, [{"name": "IN", "type": "Bool"}], moves, "Hidden",
                                      idle=False),
                             {"type": NS + "StartInstructions", "MessageText": R(message_text, "Text"),
                              "NotchButton": R(notch, "Button")}], [message_box, notch], ui=True)

heat_slider, heat_panel = labframe.speed_panel("Heat", "Burner heat", 1, 4, 2, (272, 250), panel="HeatPanel")

faster = ui.button("FasterButton", "Faster", size=20)
observe_bubble = ui.paint(O("ObserveBubble", [], [ui.text("ObserveText", "", size=21), faster], active=False, ui=True),
                          ui.YELLOW)
slider_pointer = ui.paint(O("SliderPointer", [], [ui.fill(ui.text("SliderPointerText", "\u2190 Move the slider to "
                                                                                       "change the heat", size=20), 6)],
                            active=False, ui=True), ui.YELLOW)
observe = O("ObserveInstruction", [], [observe_bubble, slider_pointer], ui=True)


def chooser(name, buttons):
    """A column of buttons beside the bench, shown with its experiment: each one's child 1 is the
    tour's pointer at it."""
    kids = []
    for key, caption in buttons:
        b = ui.button(key, caption, size=22)
        b["children"].append(ui.at(ui.paint(O(key + "Pointer", [], [ui.fill(ui.text(key + "PointerText",
                                                                                     "\u2190 Click here", size=20), 4)],
                                              active=False, ui=True), ui.YELLOW), (12, 0), (170, 50), ui.RIGHT, ui.L))
        kids.append(b)
    return O(name, [], kids, active=False, ui=True)


low_panel = chooser("LowRuns", [("Au", "Gold"), ("Ag", "Silver"), ("Hg", "Mercury"), ("Cu", "Copper"),
                                ("CuElectro", "Refine copper")])
moderate_panel = chooser("ModerateRuns", [("Pb", "Lead"), ("Zn", "Zinc"), ("Mn", "Manganese"),
                                          ("sulphide", "Sulphide ore"), ("carbonate", "Carbonate ore"),
                                          ("Electro", "Refine")])
high_panel = chooser("HighRuns", [("ShowAnodeCathode", "Show Anode & Cathode")])
RUN_RECTS = {}
for panel in (low_panel, moderate_panel, high_panel):
    # Below the lab's objective panel, above the reset button's hints.
    RUN_RECTS[panel["name"]] = ((24, -484), (230, 58 * len(panel["children"])), ui.TL, ui.TL)
    for i, b in enumerate(panel["children"]):
        RUN_RECTS[panel["name"] + "/" + b["name"]] = ((0, -58 * i), (230, 50), ui.TL, ui.TL)

# The tray wide and tall enough for an inference's four lines (in 86 px the third ran over the
# card's edge).
inference = chembench.inference(NS, (960, 190))
# Its notch brings the run's inference back: a student reads what it brings, not a bare "^".
find(inference, "Notch/NotchText")["components"][0]["text"] = "Show inference"
shell = labframe.Shell(NS, "See how metals are got from their ores by their reactivity: refined by electrolysis, "
                           "roasted and reduced with carbon, displaced by aluminium, or won from their molten salt.",
                       # Under the title, down to the run buttons: tall enough for its six lines
                       # above its Next (in 110 px they ran under the button and out of the panel).
                       ((24, -200), (360, 280), ui.TL), objective_lines=200, head=[title],
                       extra=[heat_panel, low_panel, moderate_panel, high_panel, inference, message, observe],
                       rects=dict(kit.INFERENCE_RECTS, **RUN_RECTS, **{
    "InferencePanel/Message": ((0, 10), (-40, 120), ui.BL, ui.B, ui.BR),
    "InferencePanel/Notch": kit.notch_rect((160, 38)),
    "MessagePanel": ((0, -86), (960, 160), ui.T, ui.T),
    "MessagePanel/MessageBox": ((0, -44), (900, 110), ui.T, ui.T),
    "MessagePanel/MessageNotch": ((0, 0), (160, 38), ui.T, ui.T),
    "ObserveInstruction": ui.FULL,
    "ObserveInstruction/ObserveBubble": ((0, -260), (760, 120), ui.T, ui.T),
    "ObserveInstruction/ObserveBubble/ObserveText": ((0, -6), (-24, 60), ui.TL, ui.T, ui.TR),
    "ObserveInstruction/ObserveBubble/FasterButton": ((0, 8), (140, 40), ui.B, ui.B),
    "ObserveInstruction/SliderPointer": ((584, 276), (420, 60), ui.BL, ui.BL),
}))

# ---- the lab: bus, frame, experiments, camera, tour ----------------------------------------------
shell.templates([low_bench, moderate_bench, high_bench])
# A tab's prompt opens below the Message notch (at the screen's top centre, it covered the end of the
# first tab's prompt) and a little shorter, so that it ends above the tour's cards under it.
ui.lay(shell.tab_prefab, {"TabHint": ((-20, -50), (380, 120), ui.BR, (0, 1))})
manager = shell.manager()

BENCH = {"burnerOn": ["Burner", "Burner2"], "burnerOff": ["BurnerOff", "BurnerOff2"], "boardDelayed": ["PlugIn"],
         "slider": R(heat_slider, "Slider"), "ObserveInstruction": R(observe),
         "InferencePanel": R(inference, NS + "InferencePanelSetText"),
         "reactions": [{"event": "Burner", "target": "Contents", "state": "Reaction", "heated": True, "timeLapse": True},
                       {"event": "Burner2", "target": "Contents", "state": "Reaction2", "heated": True,
                        "timeLapse": True},
                       {"event": "PlugIn", "target": "Deposit", "state": "Refine", "timeLapse": True},
                       {"event": "Ignite", "target": "Contents", "state": "Thermite", "timeLapse": True},
                       {"event": "FurnaceOn", "target": "Salt", "state": "Melt", "timeLapse": True},
                       {"event": "BatteryOn", "target": "Salt", "state": "Electrolysis", "timeLapse": True}]}


def metals(panel, codes):
    return [{"code": c, "button": R(find(panel, k), "Button")} for k, c in codes]


EXPERIMENTS = [
    ("Low Reactivity", low_bench, "AU", True, LOW_RUNS, low_panel,
     metals(low_panel, [("Au", "AU"), ("Ag", "AG"), ("Hg", "HG"), ("Cu", "CU")]),
     {"refine": R(find(low_panel, "CuElectro"), "Button")}, ["Beaker", "CeramicDishToStand"]),
    ("Moderate Reactivity", moderate_bench, "PB", True, MODERATE_RUNS, moderate_panel,
     metals(moderate_panel, [("Pb", "PB"), ("Zn", "ZN"), ("Mn", "MN")]),
     {"refine": R(find(moderate_panel, "Electro"), "Button"), "sulphide": R(find(moderate_panel, "sulphide"), "Button"),
      "carbonate": R(find(moderate_panel, "carbonate"), "Button")}, ["Beaker", "CeramicDishToStand", "Fuse"]),
    ("High Reactivity", high_bench, "NA", True, HIGH_RUNS, high_panel, [], {}, ["Jaar_Body"]),
]
experiments = []
for name, bench, first, sulphide, runs, panel, choices, buttons, clock_starts in EXPERIMENTS:
    e = shell.experiment(name, bench, [], [], ActiveExperiment=first, isSulphide=sulphide, tourExperiment=first,
                         clockStarts=clock_starts, **BENCH)
    e["components"].append(dict({"type": NS + "MetalRuns", "runs": runs, "metals": choices, "panel": R(panel)},
                                **buttons))
    experiments.append(e)
experiments[2]["components"].append({"type": NS + "ElectrodeView", "walls": ["FurnaceBody", "PotWall"],
                                     "labels": "ElectrodeLabels",
                                     "ShowAnodeCathode": R(find(high_panel, "ShowAnodeCathode"), "Button")})
controller = labframe.controller(NS, manager, experiments)
bind(faster, *[call(e, NS + "ExperimentObject", "ObserveSpeedIncrease") for e in experiments])

help_canvas = chembench.help_windows(
    "Extraction of metals: choose a reactivity class in the bar above and a metal beside the bench. Press the part "
    "each step asks for, read the equation on the board, and see the inference at the end.")
scene = shell.scene(controller, (0, 0.25, 0.5),
                    viewpoints.around(((0, 0.8, -1.0), 16), ((1.3, 0.75, 0.5), 22), ((0, 1.8, 0.5), 88)),
                    room=chembench.room(), extra=[help_canvas])
write_json(out_path(__file__, "ExtractionOfMetals.json"), scene, ensure_ascii=False)
