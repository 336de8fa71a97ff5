#!/usr/bin/env python3
"""Writes Electrolysis.json, the bench of module Electrolysis: a power supply, an electrode holder
over the cell, a plate of salt and a beaker of water on the bench; the lead bromide bowl on its
tripod over a burner, the alumina cell, and the gas-collecting cells of brine and acidified water
for their cases; the case lists, the clock, the controls and the guidance, laid out against
1920 x 1080 (the app's back button keeps the top-left corner).
"""
import functools

from scenes import apparatus, electrolysis as E, geometry, out_path, screens, ui, write_json
from scenes import meshes as M
from scenes.core import O, R, bind, bind_each, find
from scenes.emitters import particles
from scenes.namespace import Namespace

# The family's gas bubbles, upright so that they rise from the electrodes.
bubbles = functools.partial(E.bubbles, rising=True)
NS = "Electrolysis."
ns = Namespace(NS)
TITLE = "Electrolysis"
PLAN = ("Electroplating and electrolysis: choose a case from the lists on the left. Tip the salt into the water, "
        "lower the electrodes, switch the supply on and watch what forms at each electrode.")
DROP = 0.1  # how far the electrodes go down into the cell

CASES = ["Brass key with Copper", "Brass spoon with Silver", "Molten Lead Bromide", "Aluminium Oxide", "Brine",
         "Acidified Water"]
# What happens at each electrode, per case.
EQUATIONS = [
    "Anode: Cu → Cu<sup>2+</sup> + 2e<sup>-</sup>\nCathode (key): Cu<sup>2+</sup> + 2e<sup>-</sup> → Cu",
    "Anode: Ag → Ag<sup>+</sup> + e<sup>-</sup>\nCathode (spoon): Ag<sup>+</sup> + e<sup>-</sup> → Ag",
    "Anode: 2Br<sup>-</sup> → Br<sub>2</sub> + 2e<sup>-</sup>\nCathode: Pb<sup>2+</sup> + 2e<sup>-</sup> → Pb",
    "Anode: 2O<sup>2-</sup> → O<sub>2</sub> + 4e<sup>-</sup>\nCathode: Al<sup>3+</sup> + 3e<sup>-</sup> → Al",
    "Anode: 2Cl<sup>-</sup> → Cl<sub>2</sub> + 2e<sup>-</sup>\nCathode: 2H<sub>2</sub>O + 2e<sup>-</sup> → H<sub>2</sub> + 2OH<sup>-</sup>",
    "Anode: 2H<sub>2</sub>O → O<sub>2</sub> + 4H<sup>+</sup> + 4e<sup>-</sup>\nCathode: 2H<sup>+</sup> + 2e<sup>-</sup> → H<sub>2</sub>",
]
STEPS = [
    ("OpenPlating", "Open the Electroplating list on the left."),
    ("ZoomIn", "Zoom in on the bench with the wheel or the zoom slider."),
    ("CopperPlate", "Click the plate to tip the copper sulphate into the water."),
    ("CopperRodDown", "Press Lower electrodes to dip the copper rod and the key into the solution."),
    ("CopperPowerOn", "Click the power supply to switch the current on."),
    ("CopperRodUp", "Watch copper build up on the key. When the run is over, press Raise electrodes."),
    ("SilverNext", "Choose Brass spoon with Silver from the Electroplating list."),
    ("SilverPlate", "Click the plate to tip the silver salt into the water."),
    ("SilverRodDown", "Press Lower electrodes."),
    ("SilverPowerOn", "Click the power supply to switch it on."),
    ("SilverRodUp", "Watch silver coat the spoon. When the run is over, press Raise electrodes."),
    ("OpenForLeadBromide", "Open the Electrolysis list on the left."),
    ("LeadNext", "Choose Molten Lead Bromide."),
    ("LeadRodDown", "Press Lower electrodes to put the carbon rods into the lead bromide."),
    ("LeadPowerOn", "Click the power supply to switch it on."),
    ("LeadBurner", "Click the burner to melt the lead bromide: the solid does not conduct."),
    ("LeadGas", "The melt conducts: when brown bromine rises at the anode, press Collect gas."),
    ("LeadRodUp", "Molten lead collects at the cathode. When the run is over, press Raise electrodes."),
    ("OpenForAlumina", "Open the Electrolysis list again."),
    ("AluminaNext", "Choose Aluminium Oxide."),
    ("AluminaPlate", "Click the plate to add the alumina to the molten cryolite."),
    ("AluminaRodDown", "Press Lower electrodes to dip the graphite electrodes."),
    ("AluminaPowerOn", "Click the power supply to switch it on."),
    ("AluminaRodUp", "Aluminium collects at the bottom. When the run is over, press Raise electrodes."),
    ("OpenForBrine", "Open the Electrolysis list again."),
    ("BrineNext", "Choose Brine."),
    ("BrinePowerOn", "Click the power supply to switch it on."),
    ("BrineAnodeTest", "Gas collects in both tubes. When the run is over, press Test anode gas."),
    ("BrineCathodeTest", "Press Test cathode gas: bring a burning splint to the cathode tube."),
    ("OpenForWater", "Open the Electrolysis list again."),
    ("WaterNext", "Choose Acidified Water."),
    ("WaterPowerOn", "Click the power supply to switch it on."),
    ("WaterAnodeTest", "Twice as much gas collects at the cathode. When the run is over, press Test anode gas."),
    ("WaterCathodeTest", "Press Test cathode gas: bring a burning splint to the cathode tube."),
]

# ---- the bench ----
table = apparatus.table(size=(2.4, 0.06, 1.2), color=(0.62, 0.5, 0.38, 1))
supply, sp = E.power_supply("PowerSupply", (-0.5, 0, 0.05), printed=True)
# The stand a little farther from the cell than the library's, and the long electrode names (below) a
# little nearer the middle, so that its post stands clear of the end of the cathode's name, which it
# crossed; its post ends just over the clamp, under the names, which seen from a side stood over its
# shaded side and lost their dark letters there.
holder, hp = E.holder("Holder", (0, 0, 0), reach=0.38, height=0.432)
plate, dish, salt = E.plate("Plate", (-0.26, 0, -0.14))
beaker, beaker_glass, beaker_liquid = E.cell_beaker("Beaker", (0, 0, 0), liquid=0.75)
stirrer = E.stirrer()
beaker["children"].append(stirrer)
ions_beaker = E.ions("BeakerIons", (0, 0.09, 0), [[0.2, 0.45, 0.95, 1], [0.95, 0.85, 0.2, 1]])
ions_water = E.ions("WaterMolecules", (0, 0.08, 0), [[0.9, 0.2, 0.2, 1], [0.95, 0.95, 0.95, 1]], count=8)
beaker["children"] += [ions_beaker, ions_water]
plating_bubbles = [bubbles("AnodeBubbles", (-0.045, 0.12, 0)), bubbles("CathodeBubbles", (0.045, 0.12, 0))]
beaker["children"] += plating_bubbles
rod_wires = E.rod_wires(sp, hp, DROP)
anode_fx, cathode_fx = E.glows("", 0.16)
beaker["children"] += [anode_fx, cathode_fx]

# Lead bromide: the bowl on a low tripod over a small burner, the test tube in its rack beside it.
flame = O("BurnerFlame", [particles((1, 0.6, 0.2, 0.9), 0.02, 0.4, 0.1, 40, playOnAwake=False, loop=True, duration=1)],
          active=False)

burner = apparatus.burner("Burner", (0, 0, 0), height=0.03, flame=flame)
burner_base = burner["children"][0]
burner_base["components"].append({"type": "BoxCollider", "size": [1, 1, 1]})
tripod = apparatus.tripod("Tripod", (0, 0, 0), height=0.09, radius=0.07)
bowl_mesh = geometry.revolve([(0, 0), (0.03, 0.002), (0.055, 0.025), (0.062, 0.04), (0.058, 0.04), (0.05, 0.028),
                              (0.028, 0.006), (0, 0.004)], 36).outward()
bowl = apparatus.shaped("Bowl", bowl_mesh, "dish", (0, 0.1 + 0.02, 0), (0.124, 0.02, 0.124), [0.96, 0.96, 0.93, 1],
                        "cube")
lead_bromide = apparatus.prop("LeadBromide", "cylinder", (0, 0.108, 0), (0.07, 0.004, 0.07), [0.95, 0.95, 0.9, 1])
lead_bromide["components"].append({"type": "BoxCollider", "size": [1, 2, 1]})
lead_drop = apparatus.prop("LeadDrop", "sphere", (0.045, 0.106, 0), (0.016, 0.006, 0.016), [0.55, 0.56, 0.6, 1],
                           active=False)
lead_ions = E.ions("LeadIons", (0, 0.12, 0), [[0.55, 0.55, 0.6, 1], [0.75, 0.25, 0.1, 1]], spread=(0.04, 0.01, 0.03),
                   count=8, size=0.008)
smoke = bubbles("WhiteSmoke", (0, 0.13, 0), color=(0.95, 0.95, 0.95, 0.5), rate=12, size=0.03, speed=0.06, life=2)
bromine = bubbles("BromineVapour", (-0.045, 0.12, 0), color=(0.65, 0.25, 0.1, 0.7), rate=20, size=0.02, speed=0.07)
melt_bubbles = bubbles("MeltBubbles", (-0.045, 0.11, 0), rate=20, size=0.005, speed=0.03, life=0.5)
rack = apparatus.block("TubeRack", (0.17, 0.02, -0.08), (0.06, 0.04, 0.06), apparatus.WOOD)
tube = apparatus.test_tube("GasTube", (0.17, 0.005, -0.08), length=0.12, radius=0.014)
tube_gas = apparatus.prop("GasTubeBromine", "cylinder", (0.17, 0.08, -0.08), (0.022, 0.05, 0.022),
                          [0.7, 0.3, 0.1, 0.6], active=False)
cork = apparatus.prop("GasTubeCork", "cylinder", (0.17, 0.14, -0.08), (0.03, 0.008, 0.03), [0.6, 0.42, 0.25, 1],
                      active=False)
collected = bubbles("CollectedBromine", (0.17, 0.06, -0.08), color=(0.7, 0.3, 0.1, 0.6), rate=8, size=0.01,
                      speed=0.02)
lead_case = apparatus.group("LeadBromideCase", (0, 0, 0), [burner, tripod, bowl, lead_bromide, lead_drop, lead_ions,
                                                           smoke, bromine, melt_bubbles, rack, tube, tube_gas, cork,
                                                           collected], active=False)

# Alumina: a steel cell of molten cryolite with the aluminium pool on its floor.
cell_outside = apparatus.shaped("AluminaCellWall", M.beaker(0.11, 0.17, with_spout=False), "steel-cell",
                                (0, 0.085, 0), (0.22, 0.085, 0.22), [0.35, 0.35, 0.38, 1])
cell_outside["components"].append({"type": "BoxCollider", "size": [1, 2, 1]})
cryolite = apparatus.shaped("Cryolite", M.beaker_liquid(0.11, 0.17, 0.13), "cryolite", (0, 0.07, 0),
                            (0.2, 0.065, 0.2), [1, 0.55, 0.15, 0.9])
# The pool deepens by the bench's steps of its holder's height scale (0.008 a second over the 30 s
# run): the holder stands on the cell's floor and its metal above it, so the pool grows up from the
# floor to about 4 cm, under the melt. A cylinder scaled so about its middle grew through the floor
# and out over the cell's rim.
POOL_FLOOR, POOL_HALF = 0.008, 0.082  # the cell's floor; the metal's half height in the holder's scale
pool = apparatus.group("AluminiumPool", (0, POOL_FLOOR, 0), [
    apparatus.prop("AluminiumPoolMetal", "cylinder", (0, POOL_HALF, 0), (1, POOL_HALF, 1), [0.8, 0.82, 0.86, 1])],
    scale=(0.19, 0.004, 0.19))
alumina_bubbles = [bubbles("AluminaBubbles%d" % i, (-0.045 + 0.09 * i, 0.1, 0), rate=15) for i in range(2)]
for b in alumina_bubbles:
    b["active"] = False
alumina_ions = E.ions("AluminaIons", (0, 0.09, 0), [[0.8, 0.82, 0.86, 1], [0.9, 0.2, 0.2, 1]], count=8)
alumina_anode_fx, alumina_cathode_fx = E.glows("Alumina", 0.135, (1, 0.45, 0.2, 0.8), (0.7, 0.8, 1, 0.8))
alumina_case = apparatus.group("AluminaCase", (0, 0, 0), [cell_outside, cryolite, pool] + alumina_bubbles +
                               [alumina_ions, alumina_anode_fx, alumina_cathode_fx], active=False)


def gas_cell(prefix, liquid, anode_gas, anode_piece):
    """A gas-collecting cell: a beaker with two tubes standing closed end up over the electrodes, a
    tap on each; the test pieces lying on the bench beside it."""
    b, glass, _ = E.cell_beaker(prefix + "Cell", (0, 0, 0), radius=0.12, height=0.14, liquid=0.8, liquid_color=liquid)
    kids = [b]
    parts = {"glass": glass}
    for side, x in (("Left", -0.045), ("Right", 0.045)):
        # Closed end up, its mouth just off the beaker's floor.
        t = apparatus.test_tube(prefix + side + "Tube", (x, 0.306, 0), length=0.28, radius=0.02, tilt=180)
        column = apparatus.group(prefix + side + "Column", (x, 0.008, 0), [
            apparatus.prop(prefix + side + "ColumnLiquid", "cylinder", (0, 0.14, 0), (0.034, 0.14, 0.034), liquid)])
        tap_holder = O(prefix + side + "Tap", pos=(x, 0.31, 0))
        tap_holder["transform"]["scale"] = [0.03, 0.03, 0.03]
        knob = apparatus.prop(prefix + side + "Knob", "cube", (0, 0.2, 0), (0.7, 0.5, 0.89), [0.2, 0.2, 0.22, 1])
        tap_holder["children"].append(knob)
        electrode = apparatus.prop(prefix + side + "Electrode", "cylinder", (x, 0.035, 0), (0.012, 0.03, 0.012),
                                   E.GRAPHITE)
        gas = bubbles(prefix + side + "Bubbles", (x, 0.06, 0))
        kids += [t, column, tap_holder, electrode, gas]
        parts[side] = {"column": column, "knob": knob, "bubbles": gas}
    if anode_gas:
        green = bubbles(prefix + "Chlorine", (-0.045, 0.2, 0), color=(0.7, 0.85, 0.3, 0.5), rate=10, size=0.02)
        kids.append(green)
        parts["Left"]["bubbles2"] = green
    piece = anode_piece
    splint = apparatus.rod(prefix + "Splint", (0.2, 0.003, -0.02), (0.32, 0.003, -0.06), 0.003, apparatus.WOOD)
    flame_tip = apparatus.prop(prefix + "SplintFlame", "sphere", (0.0, 0.0, 0.0), (0.01, 0.016, 0.01),
                               [1, 0.6, 0.15, 0.9], active=False)
    if not anode_gas:
        piece["children"].append(flame_tip)
    anode_at = O(prefix + "AnodeTestAt", pos=(-0.1, 0.3, -0.03), rot=(0, 0, 60))
    cathode_at = O(prefix + "CathodeTestAt", pos=(0.11, 0.3, -0.03), rot=(0, 0, -60))
    ions_ = E.ions(prefix + "Ions", (0, 0.06, 0), [[0.9, 0.2, 0.2, 1], [0.3, 0.8, 0.3, 1], [0.95, 0.95, 0.95, 1]])
    anode_fx_, cathode_fx_ = E.glows(prefix, 0.075)
    kids += [piece, splint, anode_at, cathode_at, ions_, anode_fx_, cathode_fx_]
    cell_wires = [E.wire(prefix + "WireRed", sp["plus"], (-0.1, 0.12, -0.06), E.WIRE_RED),
                  E.wire(prefix + "WireBlack", sp["minus"], (0.1, 0.12, -0.1), E.WIRE_BLACK, sag=0.1)]
    kids += cell_wires
    parts.update(piece=piece, splint=splint, flame=flame_tip, anode_at=anode_at, cathode_at=cathode_at, ions=ions_,
                 anode_fx=anode_fx_, cathode_fx=cathode_fx_, wires=cell_wires)
    return apparatus.group(prefix + "Case", (0, 0, 0), kids, active=False), parts


litmus = apparatus.block("BrineLitmus", (0.22, 0.0015, -0.14), (0.06, 0.003, 0.015), [0.3, 0.45, 0.9, 1], bevel=0.001)
glowing = apparatus.group("WaterGlowingSplint", (0.22, 0.003, -0.14), [
    apparatus.rod("WaterGlowingSplintWood", (-0.06, 0, 0), (0.06, 0, 0), 0.003, apparatus.WOOD),
    apparatus.prop("WaterGlowingSplintEmber", "sphere", (0.062, 0, 0), (0.008, 0.008, 0.008), [0.9, 0.3, 0.1, 1])])
brine_case, bc = gas_cell("Brine", [0.86, 0.93, 0.98, 0.45], True, litmus)
water_case, wc = gas_cell("Water", [0.84, 0.93, 1, 0.35], False, glowing)
# The flame a glowing splint bursts into, at its tip.
wc["flame"]["transform"]["position"] = [0.066, 0, 0]

# World labels of the electrodes, over the holder; the long ones in front of the stand's clamp, which
# would hide their ends. Stacked, each reading leftwards to its electrode: side by side, seen from the
# right the stand's post stood over the cathode's, and from either side the two ran into each other.
# The anode's a little nearer the student as well: from above, the two lay one over the other.
STACK = dict(stack=0.03, stack_z=-0.05)
LOW_STACK = dict(STACK, stack=0.025)
rod_labels = E.electrode_labels("RodLabels", "Copper Rod (anode +)", "Brass Key (cathode -)", gap=0.05, y=0.45,
                                z=-0.1, **LOW_STACK)
graphite_labels = E.electrode_labels("GraphiteLabels", "Graphite anode (+)", "Graphite cathode (-)",
                                     ("GraphiteAnodeLabel", "GraphiteCathodeLabel"), gap=0.05, y=0.45, active=False,
                                     z=-0.1, **LOW_STACK)
cell_labels = E.electrode_labels("CellLabels", "Anode (+)", "Cathode (-)", ("CellAnodeLabel", "CellCathodeLabel"),
                                 gap=0.03, y=0.37, active=False, z=-0.1, **STACK)
# The plating cases have nothing of their own on the bench.
case_groups = [apparatus.group(n, (0, 0, 0), []) for n in ("CopperCase", "SilverCase")] + [
    lead_case, alumina_case, brine_case, water_case]
bench = O("Bench", [], [table, supply, holder, plate, beaker] + rod_wires + case_groups +
          [rod_labels, graphite_labels, cell_labels])

# ---- the screen ----
title_backing, title = E.title("CaseTitle")
plating_header = ui.button_at("ElectroplatingHeader", "Electroplating", ((30, -130), (330, 58), ui.TL, ui.TL),
                              color=ui.NAVY, size=26)
electrolysis_header = ui.button_at("ElectrolysisHeader", "Electrolysis", ((30, -340), (330, 58), ui.TL, ui.TL),
                                   color=ui.NAVY, size=26)
case_buttons = [ui.button(("Case%d" % k), CASES[k], color=ui.WHITE, size=22, ink=ui.INK) for k in range(6)]
plating_list = ui.group("ElectroplatingList", case_buttons[:2], ((30, -196), (330, 126), ui.TL, ui.TL), active=False)
electrolysis_list = ui.group("ElectrolysisList", case_buttons[2:], ((30, -406), (330, 252), ui.TL, ui.TL),
                             active=False)
ui.lay(plating_list, {"Case%d" % k: ((0, -k * 64), (330, 58), ui.T, ui.T) for k in range(2)})
ui.lay(electrolysis_list, {"Case%d" % k: ((0, -(k - 2) * 64), (330, 58), ui.T, ui.T) for k in range(2, 6)})

lower, raise_, plate_caption, plate_caption_panel = E.run_controls()
collect = ui.button_at("CollectGas", "Collect gas", ((-170, 40), (240, 64), ui.B, ui.B), active=False)
reset = ui.button_at("ResetButton", "Reset", ((420, 40), (180, 64), ui.B, ui.B), color=ui.RESET_RED)
clock = ui.notice("Clock", "00 : 00", ((160, 40), (260, 64), ui.B, ui.B), size=30, text_name="ClockText")
# Each gas cell's two test buttons, the brine's shown first.
brine_tests, water_tests = [ui.group(cell + "Tests", [
    ui.button_at(cell + "AnodeTest", "Test anode gas", ((0, 0), (260, 60), ui.TL, ui.TL), size=22),
    ui.button_at(cell + "CathodeTest", "Test cathode gas", ((280, 0), (260, 60), ui.TL, ui.TL), size=22)],
    ((0, 0), (540, 60), ui.TL, ui.TL), active=cell == "Brine") for cell in ("Brine", "Water")]
gas_tests = ui.group("GasTests", [brine_tests, water_tests], ((0, 120), (540, 60), ui.B, ui.B), active=False)
done = ui.notice("RunDone", "The run is over.", ((0, 200), (540, 60), ui.B, ui.B),
                 size=24, color=ui.YELLOW, active=False)
equations = [ui.text_at("Equation%d" % k, EQUATIONS[k], ((14, 0), (-28, 0), (0, 0), ui.C, (1, 1)),
                        align="MiddleLeft", active=k == 0) for k in range(6)]
equation_panel = ui.panel("Equations", equations, where=((-30, 150), (620, 110), ui.BR, ui.BR))
results = {}
for prefix, anode_said, cathode_said in (
        ("Brine", "Chlorine at the anode: the moist blue litmus turns red, then white (bleached).",
         "Hydrogen at the cathode: the burning splint goes out with a pop."),
        ("Water", "Oxygen at the anode: the glowing splint bursts into flame.",
         "Hydrogen at the cathode: the burning splint goes out with a pop. Twice as much hydrogen as oxygen.")):
    results[prefix] = (ui.notice(prefix + "AnodeResult", anode_said, ((-30, 270), (620, 80), ui.BR, ui.BR),
                                 color=ui.YELLOW, active=False),
                       ui.notice(prefix + "CathodeResult", cathode_said, ((-30, 360), (620, 80), ui.BR, ui.BR),
                                 color=ui.YELLOW, active=False))


hand_hint, supply_hint, beaker_info = E.bench_hints()
burner_hint, lead_info, alumina_info, brine_info, water_info, litmus_info, splint_info = [
    E.hint(n, said) for n, said in (("BurnerHint", "Click the burner to light it"), ("LeadBromideInfo", ""),
        ("AluminaInfo", "Molten Cryolite + Al<sub>2</sub>O<sub>3</sub>"), ("BrineInfo", "Brine: sodium chloride solution"),
        ("WaterInfo", "Water with a little dilute sulphuric acid"), ("LitmusInfo", "Moist blue litmus paper"),
        ("SplintInfo", "A wooden splint"))]

# The guided tour's hints, in the order its chain shows them (the chain is the module's Tour.cpp).
TOUR = E.camera_hints("cameraZoomI", "cameraOrbitI") + [
    ("electroplatingClickI", "Open the Electroplating list on the left", None),
    ("brassWithCopperClickI", "Choose Brass key with Copper", ("Choose", "BrassWithCopperInstruction")),
    ("clickPlateI", "Click the plate to tip the copper sulphate into the water", None),
    ("slidingRodI", "Press Lower electrodes", None),
    ("clickPowerSupplyeI", "Click the power supply to switch the current on", None),
    ("beakerClickI", "Press Close view to look into the beaker", None),
    ("beakerZoomOutClickI", "Copper leaves the rod and builds up on the key. Press Bench view", None),
    ("observeBrassWithCopperI", "Watch the key turn copper-coloured", ("Finish", "ObserveBrassWithCopper")),
    ("slidingRodUpI", "The run is over. Press Raise electrodes", None),
    ("resetClickI", "Press Reset", None),
    ("electrolysisClickI", "Open the Electrolysis list on the left", None),
    ("leadBromideClickI", "Choose Molten Lead Bromide", None),
    ("burnerClickI", "Solid lead bromide does not conduct. Click the burner", None),
    ("observeSolidToLiquidCI", "The lead bromide melts, and now the current flows", ("Melt", "LeadBromideLiquidInstruction")),
    ("bowlCloseViewI", "Press Close view to look into the bowl", None),
    ("bowlZoomoutViewI", "Brown bromine rises at the anode. Press Bench view", None),
    ("collectGasI", "Press Collect gas", None),
    ("brineClickI", "Choose Brine", None),
    ("observeBrineI", "Gas collects in both tubes", ("Finish", "BrineInstruction")),
    ("anodeTestClickI", "Press Test anode gas", None),
    ("cathodeClickI", "Press Test cathode gas", None),
    ("instructionDoneI", "That is the tour: press Exit tour to work on your own", None),
]
ps_bench = O("BenchScripts")
tour_screen, tour_look = E.tour(ns, "InstructionDataScriptElectrolysis", ps_bench,
                                "In this tour you plate a brass key with copper, electrolyse molten lead bromide "
                                "and brine, one step at a time.", TOUR, below=("cathodeClickI",))

# The beaker's pose stands back far enough for the names over the lowered electrodes (nearer, they
# stood under the title and over the window's top). The gas cell's tubes and its electrode names stand
# taller than the beaker: its own pose, further back and higher, keeps "Cathode (-)" inside the window.
# Both are framed at the bench's first field of view, whatever the student zoomed to before (zoomed
# in, as the tour asks, the anode's name stood under the title); leaving gives the zoom back.
screen, rig, _, close_pose, cell_pose = E.screen(
    ns, [title_backing, title, plating_header, plating_list, electrolysis_header, electrolysis_list,
         plate_caption_panel, equation_panel, lower, raise_, collect, clock, reset, gas_tests, done, *results["Brine"],
         *results["Water"], hand_hint, supply_hint, burner_hint, beaker_info, lead_info, alumina_info, brine_info,
         water_info, litmus_info, splint_info], tour_screen, ((-0.05, 0.38, -0.7), (22, 0, 0)),
    cell_pose=((0, 0.45, -0.8), (22, 0, 0)), fov=60)

# ---- the bench's components ----
cases = ns.comp("ElectrolysisTypes",
                buttonsElectrolysis=[R(b, "Button") for b in case_buttons],
                buttonUnClickColor=list(ui.WHITE), buttonClickColor=[0.62, 0.82, 1, 1],
                softboardEquiations=[R(e) for e in equations], electrolysisTypeObject=[R(g) for g in case_groups],
                electroplatingContainer=R(plating_list), electrolysisContainer=R(electrolysis_list),
                electroplatingButton=R(plating_header, "Image"), electrolysisButton=R(electrolysis_header, "Image"),
                eletrolysisTypeText=R(title, "Text"), plateComponentName=R(plate_caption, "Text"),
                cathodRodText=R(rod_labels["children"][1], "TextMesh"),
                anodeRodText=R(rod_labels["children"][0], "TextMesh"),
                plateMaterials=[{"name": n, "colors": {"_Color": c}} for n, c in (
                    ("CopperSulphate", [0.25, 0.45, 0.95, 1]), ("SodiumArgentocyanide", [0.95, 0.95, 0.95, 1]),
                    ("LeadBromidePowder", [0.95, 0.95, 0.9, 1]), ("AluminiumOxide", [0.92, 0.92, 0.92, 1]),
                    ("CommonSalt", [1, 1, 1, 1]), ("SulphuricAcid", [0.95, 0.95, 0.95, 1]))],
                copperMatRod={"name": "Copper", "colors": {"_Color": E.COPPER}},
                silverMatRod={"name": "Silver", "colors": {"_Color": E.SILVER}},
                carbonRodMat={"name": "Carbon", "colors": {"_Color": E.GRAPHITE}},
                brassMat={"name": "Brass", "colors": {"_Color": E.BRASS}},
                brassKey=R(hp["key"]), brassSpoon=R(hp["spoon"]), anodeRod=R(hp["anode"]),
                cathodeRod=R(hp["cathode"]), rodCutOff=R(hp["overlay"]), atomicStructures=R(ions_beaker),
                atomicStructureWater=R(ions_water), stirrer=R(stirrer), beakerObject=R(beaker),
                slidingRodParent=R(holder), plate=R(plate), rodConnectStand=R(hp["bar"]),
                leadBromidePowder=R(lead_bromide), gassTestBParent=R(gas_tests), rodCanvas=R(rod_labels),
                graphiteCanvas=R(graphite_labels), waterBrineCanvas=R(cell_labels))
clock_c = ns.comp("BenchClock", resetButton=R(reset, "Button"), TimerValue=R(find(clock, "ClockText"), "Text"),
                  electroplatingDoneMssg=R(done), buttonUnClickColor=list(ui.NAVY),
                  buttonClickColor=[0.18, 0.42, 0.8, 1])
ps_bench["components"] += [cases, clock_c]
E.wire_pieces(ns, dish, salt, stirrer, hand_hint, beaker_glass, beaker_liquid, beaker_info, sp, supply_hint,
              cathode_fx, anode_fx, cathode_Aluminium=R(alumina_cathode_fx), anode_Aluminium=R(alumina_anode_fx),
              cathode_WaterBrine=R(bc["cathode_fx"]), anode_WaterBrine=R(bc["anode_fx"]),
              cellBubbles=[R(b, "ParticleSystem") for b in plating_bubbles])
ps_bench["components"].append(ns.comp(
    "SlidingRod", slidingRodButton=R(lower, "Button"), rodUpButton=R(raise_, "Button"),
    slidingRodElectroplating=R(hp["plating"]), slidingRodElectrolysis=R(hp["graphite"]), slidingRod=R(hp["bar"]),
    wires=[R(w) for w in rod_wires], drop=DROP,
    # The names go down with the electrodes: left over the raised bar, they stood high in the air over
    # the lowered one and, zoomed in, passed up under the title. A little less than the bar: the
    # lowered bar is seen more from above, and its top came up into the names' letters.
    riders=[R(rod_labels), R(graphite_labels)], riderDrop=DROP - 0.02))
lead_bromide["components"].append(ns.comp(
    "LeadBromideScript", leadBromide=R(lead_bromide), bowl=R(bowl), leadDrop=R(lead_drop),
    atomicStructureLeadBromide=R(lead_ions), leadBromideInfo=R(lead_info),
    leadBromideInfoText=R(lead_info["children"][0], "Text"), collectGasButton=R(collect), testTube=R(tube),
    testTubeGas=R(tube_gas), cork=R(cork), whiteSmokePS=R(smoke, "ParticleSystem"),
    bromineGasPS=R(bromine, "ParticleSystem"), buublePS=R(melt_bubbles, "ParticleSystem"),
    collectedGasPS=R(collected, "ParticleSystem")))
burner_base["components"].append(ns.comp("BurnerOnOff", burnerInfo=R(burner_hint), burnerButton=R(burner_base),
                                         burnerFlamePS=R(flame)))
cell_outside["components"].append(ns.comp(
    "AluminiumOxideScript", aluminiumOxideInfo=R(alumina_info), aluminiumOxideBeaker=R(alumina_case),
    atomicStructure_Aluminium=R(alumina_ions), moltenAluminium=R(pool), aluminiumOustside=R(cell_outside),
    aluminiumOxideInfoText=R(alumina_info["children"][0], "Text"), particleBubble=[R(b) for b in alumina_bubbles],
    rodCutOff=[R(hp["g_anode"])]))
for parts, brine, info, tests, (anode_res, cathode_res), rates in (
        (bc, True, brine_info, brine_tests, results["Brine"], (0.005, 0.005)),
        (wc, False, water_info, water_tests, results["Water"], (0.005, 0.01))):
    anode_b, cathode_b = tests["children"]
    comp = ns.comp("GasCell", brine=brine, cellInfo=R(info), buttonGroup=R(tests), atomicStructure=R(parts["ions"]),
                   leftLiquid=R(parts["Left"]["column"]), rightLiquid=R(parts["Right"]["column"]),
                   leftKnob=R(parts["Left"]["knob"]), rightKnob=R(parts["Right"]["knob"]),
                   anodePiece=R(parts["piece"]), cathodePiece=R(parts["splint"]), anodeResult=R(anode_res),
                   cathodeResult=R(cathode_res), anodeTestAt=R(parts["anode_at"]),
                   cathodeTestAt=R(parts["cathode_at"]), anodeGasTestButton=R(anode_b, "Button"),
                   cathodeTestButton=R(cathode_b, "Button"),
                   bubbles=[R(parts[s]["bubbles"], "ParticleSystem") for s in ("Left", "Right")] +
                   ([R(parts["Left"]["bubbles2"], "ParticleSystem")] if "bubbles2" in parts["Left"] else []),
                   leftRate=rates[0], rightRate=rates[1])
    if not brine:
        comp["splintFlame"] = R(parts["flame"])
    parts["glass"]["components"].append(comp)
    parts["glass"]["components"].append({"type": "AudioSource", "clip": {"asset": "sounds/pop.wav"},
                                         "playOnAwake": False})
    bind_each([anode_b, cathode_b], parts["glass"], NS + "GasCell", ["PerformeAnodeGasTest", "PerformeCathodeGasTest"])
# The supply's electrode glow of the acidified-water cell is its own; the brine's is the supply's field.
wc["anode_fx"]["active"] = wc["cathode_fx"]["active"] = False
for piece, info in ((litmus, litmus_info), (bc["splint"], splint_info)):
    piece["components"] += [{"type": "BoxCollider", "size": [1, 1, 1]}, ns.comp("HoverCaption", caption=R(info))]

bind_each(case_buttons + [plating_header, electrolysis_header], ps_bench, ns.ns + "ElectrolysisTypes",
          ["BrassWithCopperFun", "BrassWithSilver", "LeadBromide", "AluminiumOxide", "BrineTest", "Water",
           "SelectElectroplating", "SelectElectrolysis"])
bind_each([lower, raise_], ps_bench, ns.ns + "SlidingRod", ["RodDown", "RodUP"])
bind(collect, ns.call(lead_bromide, "LeadBromideScript", "CollectBromineGas"))
bind(reset, ns.call(ps_bench, "BenchClock", "ResetScene"))

# The hint stops short of the holder's post: at the kit's width it stood over it.
help_canvas = E.help_windows(PLAN, TITLE, STEPS, hint_width=380)

scene = {"objects": rig + [close_pose, cell_pose, tour_look, bench, ps_bench, screen, help_canvas, screens.event_system()]}
write_json(out_path(__file__, "Electrolysis.json"), scene)
