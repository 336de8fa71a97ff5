#!/usr/bin/env python3
"""Writes ElectroleticCells.json, the bench of module ElectroleticCells: the galvanic cell (a zinc
and a copper half-cell, the stand that lowers both electrodes, the salt bridge, the bulb wired
between them) and, behind the second scene button, the electrolytic cell (zinc chloride solution
between graphite electrodes, driven by a power supply), with the controls and the guidance, laid out
against 1920 x 1080 (the app's back button keeps the top-left corner).
"""
from scenes import apparatus, electric, electrolysis as E, lights, out_path, screens, ui, write_json
from scenes.core import O, R, bind_each, component, find
from scenes.namespace import Namespace

NS = "ElectroleticCells."
ns = Namespace(NS)
TITLE = "Galvanic and Electrolytic Cells"
PLAN = ("A galvanic cell makes a current from a reaction; an electrolytic cell uses a current to drive one. "
        "Join the half-cells with the salt bridge, lower the stand, and watch the bulb. Then compare the "
        "electrolytic cell.")
STEPS = [("StandDown", "Press Lower the stand to dip the zinc and copper into their solutions."),
         ("TubeIn", "Click the salt bridge (the glass U-tube) to join the two solutions."),
         ("StandUp", "Watch the bulb while the cell runs; when the run is over, press Raise the stand."),
         ("Compare", "Press Electrolytic Cell to compare a cell driven by a power supply."),
         ("PlateTip", "Click the plate to tip the zinc chloride into the water."),
         ("RodDown", "Press Lower electrodes."),
         ("PowerOn", "Click the power supply to switch it on."),
         ("RodUp", "Watch zinc coat the cathode and chlorine bubble at the anode. When the run is over, press Raise electrodes.")]
GALVANIC_EQ = ("Anode (zinc in ZnSO<sub>4</sub>, -): Zn → Zn<sup>2+</sup> + 2e<sup>-</sup>\n"
               "Cathode (copper in CuSO<sub>4</sub>, +): Cu<sup>2+</sup> + 2e<sup>-</sup> → Cu")
ELECTROLYTIC_EQ = ("Cathode (-): Zn<sup>2+</sup> + 2e<sup>-</sup> → Zn\n"
                   "Anode (+): 2Cl<sup>-</sup> → Cl<sub>2</sub> + 2e<sup>-</sup>")
ZINC_SOLUTION, COPPER_SOLUTION = [0.9, 0.94, 0.97, 0.35], [0.3, 0.5, 0.95, 0.55]
STAND_DROP = 0.1

table = apparatus.table(size=(2.4, 0.06, 1.2), color=(0.62, 0.5, 0.38, 1))

# ---- the galvanic cell ----
zinc_beaker, _, zinc_liquid = E.cell_beaker("ZincBeaker", (-0.16, 0, 0), radius=0.08, height=0.16, liquid=0.7,
                                            liquid_color=ZINC_SOLUTION)
copper_beaker, copper_glass, copper_liquid = E.cell_beaker("CopperBeaker", (0.16, 0, 0), radius=0.08, height=0.16,
                                                           liquid=0.7, liquid_color=COPPER_SOLUTION)
posts = [apparatus.rod("StandPost%d" % i, (x, 0, 0.05), (x, 0.5, 0.05), 0.008, [0.7, 0.72, 0.75, 1])
         for i, x in enumerate((-0.34, 0.34))]
feet = [apparatus.block("StandFoot%d" % i, (x, 0.01, 0.05), (0.1, 0.02, 0.12), [0.25, 0.25, 0.28, 1])
        for i, x in enumerate((-0.34, 0.34))]
bar_y = 0.4
bar = apparatus.block("StandBar", (0, bar_y, 0.05), (0.72, 0.025, 0.025), [0.92, 0.92, 0.88, 1])
zinc_plate = apparatus.block("ZincPlate", (-0.16, bar_y - 0.11, 0.03), (0.04, 0.2, 0.005), E.ZINC, bevel=0.001)
zinc_wear = apparatus.block("ZincWear", (-0.16, bar_y - 0.17, 0.03), (0.042, 0.07, 0.006), E.ZINC, bevel=0.001)
copper_plate = apparatus.block("CopperPlate", (0.16, bar_y - 0.11, 0.03), (0.04, 0.2, 0.005), E.COPPER, bevel=0.001)
copper_deposit = apparatus.block("CopperDeposit", (0.16, bar_y - 0.17, 0.03), (0.043, 0.07, 0.007),
                                 [0.7, 0.35, 0.2, 1], bevel=0.001, active=False)
clips = [apparatus.block("Clip%d" % i, (x, bar_y - 0.01, 0.03), (0.03, 0.02, 0.02), [0.15, 0.15, 0.15, 1])
         for i, x in enumerate((-0.16, 0.16))]
stand = apparatus.group("Stand", (0, 0, 0), [bar, zinc_plate, zinc_wear, copper_plate, copper_deposit] + clips)
bulb = electric.bulb("Bulb", (0, 0, 0.22))
# The filament hangs on its two lead-in wires from the cap.
bulb["children"] += [apparatus.rod("BulbLead%d" % i, (x, 0.07, 0), (x * 0.6, 0.036, 0), 0.0008, [0.5, 0.5, 0.5, 1])
                     for i, x in enumerate((-0.006, 0.006))]
bulb_glass = find(bulb, "BulbGlass")
bulb_light = O("BulbLight", [lights.point(1.5, 0.6, [1, 0.9, 0.5, 1])], pos=(0, 0.12, 0.22), active=False)

WIRE_ENDS = [("Zinc", (-0.16, bar_y - STAND_DROP, 0.03), (-0.03, 0.02, 0.22), E.WIRE_BLACK),
             ("Copper", (0.16, bar_y - STAND_DROP, 0.03), (0.03, 0.02, 0.22), E.WIRE_RED)]
wire_a, wire_b = [E.wire("GalvanicWire" + metal, a, b, colour, sag=0.05, active=True)
                  for metal, a, b, colour in WIRE_ENDS]
wires = apparatus.group("GalvanicWires", (0, 0, 0), [wire_a, wire_b], active=False)
# The salt bridge, an inverted U-tube of potassium nitrate gel, stands on the bench in front of the
# cell until the student sets it into both beakers.
u_points = [(-0.13, 0.0, 0), (-0.13, 0.17, 0), (-0.11, 0.2, 0), (0.11, 0.2, 0), (0.13, 0.17, 0), (0.13, 0.0, 0)]
bridge = apparatus.tube("SaltTube", u_points, 0.011, [0.718, 0.718, 0.718, 0.51])
bridge["transform"] = {"position": [0, 0.004, -0.24], "rotation": [0, 0, 0]}
bridge_mesh = bridge["children"][0]
bridge_mesh["components"] += [{"type": "BoxCollider", "size": [0.3, 0.22, 0.04], "center": [0, 0.1, 0]},
                              ns.comp("SaltBridge")]
BRIDGE_IN = (0, 0.06, -0.02)
bridge_at = O("SaltTubeInPlace", pos=BRIDGE_IN)
# The bridge's ions cross in its crossbar, where the tube stands once set into the beakers: at the
# crossbar's own height (0.2) they ran through the air under the tube.
ions = [E.ions("BridgeIons", (0, BRIDGE_IN[1] + u_points[2][1], BRIDGE_IN[2]),
               [[0.6, 0.6, 0.95, 1], [0.9, 0.3, 0.3, 1]], spread=(0.1, 0.0, 0.0),
               count=8),
        # The electrons run along the wires, from the zinc down to the bulb and up to the copper (a
        # cloud of them in the air between the wires said nothing of the circuit).
        apparatus.group("Electrons", (0, 0, 0), [
            apparatus.prop("Electron%s%d" % (metal, i), "sphere",
                           E.wire_point(a, b, t, 0.05), (0.01,) * 3, [1, 0.9, 0.1, 1])
            for metal, a, b, _ in WIRE_ENDS for i, t in enumerate((0.25, 0.375, 0.625, 0.75))], active=False),
        E.ions("ZincIons", (-0.16, 0.07, 0), [[0.66, 0.7, 0.74, 1]], spread=(0.04, 0.04, 0.03), count=6),
        E.ions("CopperIons", (0.16, 0.07, 0), [[0.2, 0.4, 0.95, 1]], spread=(0.04, 0.04, 0.03), count=6)]
# The electrodes' names turn to the camera and stand in front of the stand's rods, the zinc's above
# the copper's: from a side, where one electrode is behind the other, they stack, none of their
# letters behind a rod.
galvanic_labels = E.electrode_labels("GalvanicLabels", "Zinc (anode -)", "Copper (cathode +)",
                                     names=("ZincLabel", "CopperLabel"), gap=0.16, y=0.43, z=-0.19, stack=0.06)
galvanic = apparatus.group("GalvanicCell", (0, 0, 0), [zinc_beaker, copper_beaker] + posts + feet +
                           [stand, bulb, bulb_light, wires, bridge, bridge_at] + ions)
copper_glass["components"] += [ns.comp("MouseOver")]

# ---- the electrolytic cell: the kit's bench in its cells form ----
supply, sp = E.power_supply("PowerSupply", (-0.5, 0, 0.05), volts="6.0 v")
holder, hp = E.holder("Holder", (0, 0, 0))
# Graphite on both sides: the cathode takes the zinc, chlorine leaves the anode.
hp["plating"]["children"] = [k for k in hp["plating"]["children"] if k is not hp["key"] and k is not hp["spoon"]
                             and k is not hp["overlay"] and k is not find(hp["plating"], "HolderHook")]
for k in (hp["anode"], hp["cathode"]):
    k["components"][0]["material"]["colors"]["_Color"] = list(E.GRAPHITE)
hp["cathode"]["active"] = True
deposit = apparatus.prop("ZincDeposit", "cylinder", (0.045, 0.41 - 0.2 * 0.72, 0), (0.019, 0.05, 0.019), E.ZINC,
                         active=False)
hp["plating"]["children"].append(deposit)
plate, dish, salt = E.plate("Plate", (-0.26, 0, -0.14), powder=(0.95, 0.95, 0.95, 1))
beaker, beaker_glass, beaker_liquid = E.cell_beaker("Beaker", (0, 0, 0), liquid=0.75)
stirrer = E.stirrer()
beaker_ions = E.ions("BeakerIons", (0, 0.09, 0), [[0.66, 0.7, 0.74, 1], [0.4, 0.85, 0.3, 1]])
# Upright, from low on the anode, so that the gas rises through the solution; the supply only shows
# it, so it bubbles as it shows.
chlorine = E.bubbles("Chlorine", (-0.045, 0.08, 0), color=(0.7, 0.85, 0.3, 0.6), rate=20, size=0.012, rising=True)
chlorine["active"] = False
chlorine["components"][0]["main"]["playOnAwake"] = True
anode_fx, cathode_fx = E.glows("", 0.16)
beaker["children"] += [stirrer, beaker_ions, chlorine, anode_fx, cathode_fx]
rod_wires = E.rod_wires(sp, hp, 0.1)
electrolytic_labels = E.electrode_labels("ElectrolyticLabels", "Graphite anode (+)", "Graphite cathode (-)", active=False,
                                         stack=0.07)
electrolytic = apparatus.group("ElectrolyticCell", (0, 0, 0), [supply, holder, plate, beaker] + rod_wires,
                               active=False)
bench = O("Bench", [], [table, galvanic, electrolytic, galvanic_labels, electrolytic_labels])

# ---- the screen ----
title_backing, title = E.title("Title", "Galvanic Cells")
# Locked (in the tour) a button keeps its grey, a shade darker, so its caption still reads.
scene_buttons = [ui.button_at(n, caption, ((30, y), (300, 60), ui.TL, ui.TL),
                              color=[0x98 / 255, 0x98 / 255, 0x98 / 255, 1],
                              locked=[0.93, 0.93, 0.93, 1])
                 for n, caption, y in (("GalvanicButton", "Galvanic Cell", -130),
                                       ("ElectrolyticButton", "Electrolytic Cell", -200))]
pull = ui.button_at("PullItDown", "Lower the stand", ((-300, 40), (280, 64), ui.B, ui.B))
# The end-of-run notices stand between the bench's left column (the plate's caption, the tour's card)
# and the equations on the right, over none of them.
DONE_AT = ((-15, 170), (600, 84), ui.B, ui.B)
galvanic_done = ui.notice("GalvanicDone", "The cell has run: zinc wore away and copper was deposited.", DONE_AT,
                          size=24, color=ui.YELLOW, active=False)
galvanic_controls = ui.group("GalvanicControls", [pull])
lower, raise_, plate_caption, plate_panel = E.run_controls()
clock = ui.notice("Clock", "00 : 00", ((-150, 40), (260, 64), ui.B, ui.B), size=30, text_name="ClockText")
# A notice says what the run did; the tour's card beside it (and the guidance) what to press next.
electrolytic_done = ui.notice("ElectrolyticDone", "The run is over: zinc has coated the cathode.", DONE_AT, size=24,
                              color=ui.YELLOW, active=False)
electrolytic_controls = ui.group("ElectrolyticControls", [lower, raise_, clock, plate_panel], active=False)
pause = ui.button_at("PauseButton", "Pause", ((180, 40), (180, 64), ui.B, ui.B))
reset = ui.button_at("ResetButton", "Reset", ((400, 40), (180, 64), ui.B, ui.B), color=ui.RESET_RED)
galvanic_eq, electrolytic_eq = [
    ui.panel(name, [ui.text_at(name + "Text", said, ((14, 0), (-28, 0), (0, 0), ui.C, (1, 1)),
                               align="MiddleLeft")], where=((-30, 150), (620, 110), ui.BR, ui.BR), active=active)
    for name, said, active in (("GalvanicEquation", GALVANIC_EQ, True), ("ElectrolyticEquation", ELECTROLYTIC_EQ, False))]


hand_hint, supply_hint, beaker_info = E.bench_hints()
# The guided tour's hints, in the order its chain shows them (the chain is the module's Tour.cpp).
TOUR = E.camera_hints("camZoomInOutI", "camOrbitI") + [
    ("clickGlassPipeI", "Click the salt bridge (the glass U-tube) to join the two solutions", None),
    ("clickDownArrowI", "Press Lower the stand to dip the zinc and the copper", None),
    ("observeGalvanicI", "The bulb lights: the cell makes its own current", ("Finish", "observeGalvenic")),
    ("clickUpArrowI", "Press Raise the stand to lift the electrodes out", None),
    ("electroleticCellI", "Now choose Electrolytic Cell", None),
    ("plateClickI", "Click the plate to tip the zinc chloride into the water", None),
    ("downArrowI", "Press Lower electrodes", None),
    ("powerSupplyI", "Click the power supply to drive the current", None),
    ("beakerCloseViewI", "Press Close view to look into the beaker", None),
    ("beakerFrontViewI", "Zinc coats the cathode; chlorine rises at the anode. Press Bench view", None),
    ("observeElectroleticI", "Let the run go on", ("Finish", "ObserveElectrolyticInst")),
    ("upArrowI", "Press Raise electrodes to lift them out of the cell", None),
    ("instructionDoneMI", "That is the tour: press Exit tour to work on your own", None),
]
scripts = O("BenchScripts")
tour_screen, tour_look = E.tour(ns, "InstructionDataScriptElectroletic", scripts,
                                "In this tour a zinc and copper cell makes its own current, then a supply drives "
                                "zinc chloride apart, one step at a time.", TOUR, leave="ResetScene")

screen, rig, close_toggle, close_pose = E.screen(
    ns, [title_backing, title, *scene_buttons, galvanic_controls, electrolytic_controls, pause, reset, galvanic_eq,
         electrolytic_eq, galvanic_done, electrolytic_done, hand_hint, supply_hint, beaker_info], tour_screen,
    ((0, 0.3, -0.36), (24, 0, 0)))
# The close view opens with the run: the supply shows it once switched on.
close_toggle["active"] = False

# ---- components ----
scripts["components"] += [
    ns.comp("UIManagerELC", sceneButtons=[R(b, "Button") for b in scene_buttons], pullItDownButton=R(pull, "Button"),
            playPauseButtonn=R(pause, "Button"), resetButton=R(reset, "Button"),
            titleText=R(title, "Text"), playPauseText=R(pause["children"][0], "Text"),
            pullItDownText=R(pull["children"][0], "Text"), galvenicCell=R(galvanic), electroleticCell=R(electrolytic),
            worldCanvasGalvenicCell=R(galvanic_labels), worldCanvasElectroleticCell=R(electrolytic_labels),
            galvanicEq=R(galvanic_eq), electrolyticEq=R(electrolytic_eq), galvanicControls=R(galvanic_controls),
            electrolyticControls=R(electrolytic_controls), electroplatingDoneMssg=R(galvanic_done), stand=R(stand),
            saltTube=R(bridge), tubeAt=R(bridge_at), wires=R(wires), standDrop=STAND_DROP),
    ns.comp("AppManagerELC", copperSolution=R(copper_liquid), zincSolution=R(zinc_liquid), bulbGlass=R(bulb_glass),
            bulb_light=R(bulb_light), saltTube=R(bridge_mesh), anode_cutoff=R(zinc_wear),
            cathode_cutoff=R(copper_deposit), moleculeView=[R(i) for i in ions]),
    # The title is the view's: the electrolytic half names its case on the plate caption only.
    ns.comp("ElectrolysisTypes", plateComponentName=R(plate_caption, "Text"),
            brassMat={"name": "Graphite", "colors": {"_Color": E.GRAPHITE}}, brassKey=R(hp["cathode"]),
            anodeRod=R(hp["anode"]), atomicStructures=R(beaker_ions), stirrer=R(stirrer), beakerObject=R(beaker),
            slidingRodParent=R(holder), plate=R(plate), rodConnectStand=R(hp["bar"]), addedRod=R(deposit)),
    ns.comp("BenchClock", resetButton=R(reset, "Button"), TimerValue=R(find(clock, "ClockText"), "Text"),
            electroplatingDoneMssg=R(electrolytic_done)),
    ns.comp("SlidingRod", slidingRodButton=R(lower, "Button"), rodUpButton=R(raise_, "Button"),
            slidingRodElectroplating=R(hp["plating"]), slidingRodElectrolysis=R(hp["graphite"]),
            slidingRod=R(hp["bar"]), wires=[R(w) for w in rod_wires], drop=0.1,
            zincMat={"name": "Zinc", "colors": {"_Color": E.ZINC}})]
E.wire_pieces(ns, dish, salt, stirrer, hand_hint, beaker_glass, beaker_liquid, beaker_info, sp, supply_hint,
              cathode_fx, anode_fx, greenishGas=R(chlorine))
component(beaker_glass, NS + "BeakerController")["beakerZoomInOutButton"] = R(close_toggle)

bind_each(scene_buttons + [pull, pause, reset], scripts, ns.ns + "UIManagerELC",
          ["ShowGalvenicCell", "ShowElectroleticCell", "ToggleStand", "PlayPause", "Reset"])
bind_each([lower, raise_], scripts, ns.ns + "SlidingRod", ["RodDown", "RodUP"])

help_canvas = E.help_windows(PLAN, TITLE, STEPS)
scene = {"objects": rig + [close_pose, tour_look, bench, scripts, screen, help_canvas, screens.event_system()]}
write_json(out_path(__file__, "ElectroleticCells.json"), scene)
