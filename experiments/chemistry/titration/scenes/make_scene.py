#!/usr/bin/env python3
"""Writes Titration.json, the acid-base titration bench: three tabs, one per pair ("Strong Acid vs
Strong Base", "Weak Acid vs Strong Base", "Strong Acid vs Weak Base"). On each bench the student
makes up the base (sodium hydroxide pellets weighed and dissolved, or ammonia solution), fills the
burette, and titrates three flasks of acid, A, B and C: the acid measured in the cylinder and
poured into the flask on the magnetic stirrer, the indicator added, the burette opened and closed
again when the indicator changes; the pH meter reads the flask, the curve of pH against the base
run in is drawn, and emptying the flask sums it up. A speed slider runs a titration faster. The
camera lesson and the tour lead through the three benches.

Every builder is the scene library's; this file holds the bench's data.
"""
import functools

from scenes import apparatus, benchsteps, chembench, kit, labels, labframe, out_path, ui, viewpoints, write_json
from scenes import meshes as M
from scenes.core import O, R, call, component, find
from scenes.curves import held, move, pour, show, turn

NS = "Titration."
AT = (0, 0, 0.5)
GLASS, CLEAR = apparatus.GLASS, [0.88, 0.93, 1, 0.45]
PELLET = [0.97, 0.97, 0.95, 1]
FLASKS = [("A", "Beaker_A", "Burette_Start_Titration", "Reset_1", 10),
          ("B", "Beaker_B", "Burette_Start_Titration_2", "Reset_2", 15),
          ("C", "Beaker_C", "Burette_Start_Titration_3", "Reset_3", 20)]
STOP = "StopTitration"
part = functools.partial(chembench.part, NS)  # a part the student presses, of this lab


def let_go(p):
    """Each clip of the part's animator hands over, once played, to a state that drives nothing: a
    part pressed again and again (the acid bottle and the measuring cylinder, once a flask) would
    otherwise hold its last frame over what the other's clip shows (the acid left in the cylinder
    after it is poured into the flask)."""
    ctrl = next(c for c in p["components"] if c["type"] == "Animator")["runtimeAnimatorController"]
    layer = ctrl["layers"][0]
    played = [st["name"] for st in layer["states"] if st.get("curves")]
    layer["states"].append({"name": "Played", "length": 0.05, "loop": False})
    layer.setdefault("transitions", []).extend(
        {"from": st, "to": "Played", "hasExitTime": True, "exitTime": 1} for st in played)
    return p


def bottle(name, trigger, x, z, over, tilt, liquid, into, label):
    """A reagent bottle of `liquid`: a click lifts it over `into` and pours; what it pours shows there."""
    rest = (x, 0.07, z)
    p = part(name, [trigger], "cylinder", rest, (0.07, 0.07, 0.07), GLASS)
    apparatus.dress(p, "beaker", liquid=liquid, liquid_level=0.7)
    p["children"].append(labels.text3d(name + "Label", label, (0, 0, -0.55), 0.01, ui.INK))
    return let_go(kit.clips(p, **{trigger: pour(rest, over, tilt) + [show("../" + into, (0, False), (0.55, True))]}))


def name_label(name, text, pos):
    """An apparatus name the labels button shows and hides (tagged "Label"), on a white card square
    to the camera's sight from every view (upright only, it stood edge-on under the top view), the
    card glowing its own white so that no view's light shades it. It stands half-way to the eye, as
    large on the screen as at its place: from the side views the stand's rod, the burette's tip and
    the meter's cable crossed the flask's and the stirrer's cards."""
    card = labels.on_card(name, text, pos, 0.008, active=False, tag="Label",
                          comps=[{"type": NS + "CameraLookAt", "squareToView": True, "towardEye": 0.5}])
    back = card["children"][-1]
    back["components"][0]["material"]["colors"]["_EmissionColor"] = [1, 1, 1, 1]
    return card


def bench(name, base_from_pellets, base_label, acid_label, indicator_label, indicator_colour):
    """The titration bench of one pair: the burette on its stand over the flask on the magnetic
    stirrer, the pH meter, the acid bottle and measuring cylinder, the indicator and its pipette, and
    the beaker the base is made up in (from pellets weighed on the balance, or from a bottle)."""
    kids = []
    # The burette: its liquid falls as the base runs out; the tap opens and closes each flask's run.
    burette_glass = apparatus.shaped("BuretteGlass", M.burette(0.012, 0.5), "burette", (0, 0.25, 0),
                                     (0.024, 0.25, 0.024), apparatus.GLASS_WALL)
    burette_liquid = apparatus.group("BuretteLiquid", (0, 0.1, 0), [
        apparatus.prop("BuretteLiquidColumn", "cylinder", (0, 0.19, 0), (0.018, 0.19, 0.018), CLEAR)], active=False)
    burette = apparatus.group("Burette", (0, 0.3, 0), [burette_glass, burette_liquid])
    tap_triggers = [t for _, _, start, _, _ in FLASKS for t in (start, STOP)]
    tap = part("Burette_Start_Titration", tap_triggers, "cube", (0, 0.31, 0), (0.05, 0.008, 0.008), apparatus.DARK,
               kids=[apparatus.prop("Drip", "sphere", (0, -2.5, 0), (0.4, 1.2, 0.4), CLEAR, active=False)])
    curves = {start: [turn("", (0, (0, 0, 0)), (0.5, (0, 90, 0))), show("Drip", (0, True))]
              for _, _, start, _, _ in FLASKS}
    curves[STOP] = [turn("", (0, (0, 90, 0)), (0.5, (0, 0, 0))), show("Drip", (0, False))]
    kit.clips(tap, **curves)
    # The base seen running: a thin stream from the tap's tip into the flask, shown by the bench
    # while the base runs (not by the tap's clip: an emptied burette stops it, the tap still open).
    stream = apparatus.prop("BuretteStream", "cylinder", (0, 0.19, 0), (0.004, 0.11, 0.004), [0.55, 0.72, 1, 0.9],
                            active=False)
    kids += [stream]
    kids += [burette, tap, apparatus.stand_and_clamp("BuretteStand", (-0.25, 0, 0), height=0.85, clamp_at=0.6,
                                                     reach=0.3)]
    # The flask on the magnetic stirrer; its liquid takes the indicator's colour. The part's own
    # cylinder is its click target, scaled; the glass and the liquid stand in a body that undoes
    # that scale, so they keep their real size (in the part's space they were a thumbnail at the
    # stirrer's top). The liquid grows from the flask's floor: its height scaled by the bench from
    # the share of the flask filled, full to the shoulder at the flask's capacity.
    flask_size = (0.15, 0.09, 0.15)
    flask_glass = apparatus.shaped("FlaskGlass", M.conical_flask(0.07, 0.17, 0.02), "conical-flask", (0, 0.085, 0),
                                   (0.14, 0.085, 0.14), apparatus.GLASS_WALL)
    level = apparatus.shaped("FlaskLiquid", M.conical_flask_liquid(0.07, 0.17, 0.02, 0.12), "conical-flask-liquid",
                             (0, 0, 0), (1, 1, 1), [1, 1, 1, 0.5], active=False)
    liquid = apparatus.group("FlaskLiquidAt", (0, 0.002, 0), [level], active=True)
    body = apparatus.group("FlaskBody", (0, 0, 0), [flask_glass, liquid], scale=tuple(1 / c for c in flask_size))
    flask_at = (0, 0.06, 0)
    flask = part("Beaker_1_A", [f[3] for f in FLASKS], "cylinder", flask_at, flask_size, [1, 1, 1, 0], kids=[body])
    component(flask, "MeshRenderer")["enabled"] = False  # a glass cylinder's glints round the flask
    empty = {reset: [move("", (0, flask_at), (0.3, (0.25, 0.18, -0.05)), (0.7, (0.25, 0.18, -0.05)), (1, flask_at)),
                     turn("", (0, (0, 0, 0)), (0.35, (0, 0, -110)), (0.65, (0, 0, -110)), (1, (0, 0, 0)))]
             for _, _, _, reset, _ in FLASKS}
    kit.clips(flask, **empty)
    stirrer_box = apparatus.block("StirrerCase", (0, 0.03, 0), (0.2, 0.06, 0.18), [0.85, 0.86, 0.88, 1])
    bead = apparatus.prop("Magnetic_Bead", "capsule", (0, 0.068, 0), (0.012, 0.02, 0.012), [0.95, 0.95, 0.95, 1],
                          (0, 0, 90))
    knob = part("StartStirrer", ["StartStirrer"], "cylinder", (0.06, 0.03, -0.09), (0.03, 0.008, 0.03),
                [0.2, 0.4, 0.8, 1], (90, 0, 0),
                StartStirrer=[turn("", (0, (90, 0, 0)), (0.5, (90, 0, 90))),
                              turn("../Magnetic_Bead", (0, (0, 0, 90)), (0.25, (0, 90, 90)), (0.5, (0, 180, 90)),
                                   (0.75, (0, 270, 90)), (1, (0, 360, 90)))])
    kids += [stirrer_box, flask, bead, knob]
    # The pH meter and its probe in the flask.
    # Over the empty flask the meter reads nothing ("--"); the bench wakes its readout with the acid.
    reading = labels.text3d("Reading", "--", (0, 0.09, -0.051), 0.022, [0.2, 1, 0.4, 1])
    meter = apparatus.group("Ph_Meter", (0.3, 0, 0.12), [
        apparatus.block("MeterCase", (0, 0.07, 0), (0.16, 0.14, 0.1), [0.18, 0.2, 0.24, 1]),
        apparatus.prop("MeterScreen", "cube", (0, 0.09, -0.05), (0.12, 0.05, 0.002), [0.05, 0.08, 0.06, 1]), reading,
        labels.text3d("MeterCaption", "pH", (0, 0.035, -0.051), 0.012, ui.WHITE)],
        comps=[{"type": NS + "PHMeter", "value": R(reading, "TextMesh"), "enabled": False}])
    probe = apparatus.tube("Probe", [(0.3, 0.14, 0.12), (0.2, 0.27, 0.08), (0.01, 0.26, 0.0), (0.01, 0.17, 0.0),
                                    (0.035, 0.072, 0.0)], 0.004,
                           apparatus.DARK)
    kids += [meter, probe]
    # The acid: its bottle pours into the measuring cylinder, the cylinder into the flask.
    cyl_rest = (0.42, 0.1, -0.15)
    cylinder = part("Measuring_Cylinder", [f[1] for f in FLASKS], "cylinder", cyl_rest, (0.05, 0.1, 0.05), GLASS)
    apparatus.dress(cylinder, "measuring_cylinder", liquid=CLEAR, liquid_level=0.5)
    find(cylinder, "Measuring_CylinderLiquid")["active"] = False
    fills = {fill: pour(cyl_rest, (0.1, 0.33, -0.02), 110) + [show("Measuring_CylinderLiquid", (0, True), (0.7, False))]
             for _, fill, _, _, _ in FLASKS}
    let_go(kit.clips(cylinder, **fills))
    kids += [cylinder, bottle("Hydrochloric_Acid_Bottle", "Hydrochloric_Acid_Bottle", 0.58, -0.05, (0.5, 0.3, -0.15),
                              100, CLEAR, "Measuring_Cylinder/Measuring_CylinderLiquid", acid_label)]
    # The indicator: the pipette takes a few drops from its bottle into the flask.
    ind_bottle = apparatus.group("IndicatorBottle", (0.2, 0, -0.22), [
        apparatus.shaped("IndicatorGlass", M.beaker(0.03, 0.08, with_spout=False), "bottle", (0, 0.04, 0),
                         (0.06, 0.04, 0.06), [0.96, 0.9, 0.8, 0.6]),
        labels.text3d("IndicatorLabel", indicator_label, (0, 0.03, -0.035), 0.008, ui.INK)])
    pip_rest = (0.1, 0.006, -0.26)
    pipette = part("Pipette", ["Pipette_Phenolphthalein"], "cylinder", pip_rest, (0.008, 0.09, 0.008), GLASS,
                   (0, 0, 90), kids=[apparatus.prop("PipetteDrop", "sphere", (0, -1.05, 0), (1.2, 0.15, 1.2),
                                                    indicator_colour, active=False)],
                   Pipette_Phenolphthalein=[
                       move("", (0, pip_rest), (0.25, (0.2, 0.2, -0.22)), (0.5, (0.0, 0.3, -0.02)), (0.8, (0.0, 0.3, -0.02)),
                            (1, pip_rest)),
                       turn("", (0, (0, 0, 90)), (0.2, (0, 0, 0)), (0.85, (0, 0, 0)), (1, (0, 0, 90))),
                       show("PipetteDrop", (0, False), (0.55, True), (0.75, False))])
    kids += [ind_bottle, pipette]
    # The base, made up in a beaker and poured into the burette.
    beaker_rest = (-0.45, 0.07, 0.1)
    beaker2 = part("Beaker_2", ["Beaker_2"], "cylinder", beaker_rest, (0.1, 0.07, 0.1), GLASS,
                   kids=[apparatus.prop("Pellets", "sphere", (0, -0.8, 0), (0.6, 0.15, 0.6), PELLET, active=False)])
    apparatus.dress(beaker2, "beaker", liquid=CLEAR, liquid_level=0.6)
    # Each part's animator holds its clip's last frame: the pour that fills the beaker shows the
    # liquid's holder, the beaker's own pour into the burette hides the liquid inside it, so the
    # two never drive the same object.
    liquid = find(beaker2, "Beaker_2Liquid")
    beaker2["children"].remove(liquid)
    beaker2["children"].append(apparatus.group("Beaker_2Fill", (0, 0, 0), [liquid], active=False))
    kit.clips(beaker2, Beaker_2=pour(beaker_rest, (-0.06, 0.9, 0.02), -100) + [
        show("Beaker_2Fill/Beaker_2Liquid", (0, True), (0.7, False)),
        show("../Burette/BuretteLiquid", (0, False), (0.6, True))])
    kids.append(beaker2)
    if base_from_pellets:
        balance = apparatus.group("Weighing_Machine", (-0.45, 0, -0.15), [
            apparatus.block("BalanceCase", (0, 0.025, 0), (0.16, 0.05, 0.16), [0.9, 0.9, 0.92, 1]),
            apparatus.prop("BalancePan", "cylinder", (0, 0.053, 0.01), (0.12, 0.003, 0.12), apparatus.METAL),
            labels.text3d("BalanceZero", "0.00 g", (0, 0.03, -0.081), 0.008, ui.INK),
            apparatus.group("BalanceLoad", (0, 0, 0), [
                labels.text3d("BalanceReading", "0.40 g", (0, 0.03, -0.081), 0.008, ui.INK, active=False)]),
            labels.text3d("BalanceEmptied", "0.00 g", (0, 0.03, -0.081), 0.008, ui.INK, active=False)])
        bowl_rest = (-0.45, 0.062, -0.14)
        bowl = part("Bowl", ["Bowl_to_beaker"], "cylinder", bowl_rest, (0.08, 0.006, 0.08), GLASS,
                    kids=[apparatus.group("BowlLoad", (0, 0, 0), [
                        apparatus.prop("BowlPellets", "sphere", (0, 1.5, 0), (0.6, 2.5, 0.6), PELLET, active=False)])],
                    Bowl_to_beaker=pour(bowl_rest, (-0.38, 0.22, 0.1), 100) + [
                        show("BowlLoad", (0, True), (0.5, False)), show("../Beaker_2/Pellets", (0, False), (0.5, True)),
                        show("../Weighing_Machine/BalanceLoad", (0, True), (0.3, False)),
                        show("../Weighing_Machine/BalanceEmptied", (0, False), (0.3, True))])
        # In front of the balance, between it and the pellet jar: clear of the stand's base plate.
        spat_rest = (-0.38, 0.004, -0.27)
        spatula = part("Spatula", ["Spatula"], "cube", spat_rest, (0.01, 0.003, 0.14), apparatus.METAL, (0, 70, 0),
                       Spatula=[*held(spat_rest, (-0.42, 0.12, -0.14), (0.4, 0.7, 1)),
                                show("../Bowl/BowlLoad/BowlPellets", (0, False), (0.55, True)),
                                show("../Weighing_Machine/BalanceLoad/BalanceReading", (0, False), (0.6, True)),
                                show("../Weighing_Machine/BalanceZero", (0, True), (0.6, False))])
        pellets_jar = apparatus.group("NaOH_Pallets_Bottle", (-0.25, 0, -0.3), [
            apparatus.shaped("PelletJar", M.beaker(0.035, 0.07, with_spout=False), "jar", (0, 0.035, 0),
                             (0.07, 0.035, 0.07), apparatus.GLASS_WALL),
            apparatus.prop("JarPellets", "cylinder", (0, 0.02, 0), (0.06, 0.015, 0.06), PELLET)])
        wash_rest = (-0.58, 0.09, 0.15)
        wash = part("Conical_Flask", ["Conical_Flask"], "cylinder", wash_rest, (0.09, 0.09, 0.09), GLASS)
        apparatus.dress(wash, "beaker", liquid=CLEAR, liquid_level=0.6)
        kit.clips(wash, Conical_Flask=pour(wash_rest, (-0.5, 0.25, 0.1), -100) + [
            show("../Beaker_2/Beaker_2Fill", (0, False), (0.5, True)),
            show("../Beaker_2/Pellets", (0, True), (0.9, False))])
        kids += [balance, bowl, spatula, pellets_jar, wash]
    else:
        kids.append(bottle("Ammonia_Bottle", "Ammonia_Bottle", -0.58, 0.15, (-0.5, 0.24, 0.1), -100, CLEAR,
                           "Beaker_2/Beaker_2Fill", base_label))
    # The names of the apparatus, beside or over each, clear of the parts the student presses.
    kids += [name_label("BuretteName", "Burette", (0.09, 0.74, -0.15)),
             name_label("FlaskName", "Conical\nflask", (-0.16, 0.2, 0.05)),
             name_label("StirrerName", "Magnetic\nstirrer", (-0.14, 0.04, -0.13)),
             name_label("MeterName", "pH meter", (0.37, 0.21, -0.1)),
             name_label("CylinderName", "Measuring\ncylinder", (0.42, 0.04, -0.3)),
             name_label("BeakerName", "Beaker", (-0.45, 0.2, 0.1))]
    if base_from_pellets:
        kids.append(name_label("BalanceName", "Balance", (-0.62, 0.04, -0.2)))
    return apparatus.group(name, AT, kids)


PINK = [1, 0.3, 0.8, 0.9]
ORANGE = [1, 0.5, 0.1, 0.9]
sasb = benchsteps.bench("SASBBench", [bench("Set-up", True, "", "HCl 0.1 M", "Phenolphthalein", PINK)])
wasb = benchsteps.bench("WASBBench", [bench("Set-up", True, "", "CH<sub>3</sub>COOH 0.1 M", "Phenolphthalein", PINK)])
sawb = benchsteps.bench("SAWBBench", [bench("Set-up", False, "NH<sub>3</sub> 0.1 M", "HCl 0.1 M", "Methyl orange",
                                            ORANGE)])

# ---- the screen -------------------------------------------------------------------------------
speed_slider, speed_panel = labframe.speed_panel("TitrationSpeed", "Titration speed", 0, 3, 0, (-24, 110), ui.BR,
                                                 caption_name="SpeedCaption")

# The curve: the line graph's container with the templates of its labels and dashes.
# The line graph draws from its container's lower left corner, in from the panel's captions: the
# numbers under the x axis clear of the caption below them.
container = kit.point_graph_area(inset=(-100, -162), offset=(70, 72), label_width=70, pivot=(0, 0))
container["active"] = False  # hidden as the graph viewer hides it, until a titration shows its curve
words = [ui.at(ui.text("Graph" + n, said, 20, color=[0.1, 0.12, 0.18, 0]), at, (380, 30), anchor)
         for n, said, at, anchor in (("Title", "pH against the base run in", (0, -6), ui.T),
                                     ("XCaption", "base (mL)", (0, 6), ui.B), ("YCaption", "pH", (0, -36), ui.T))]
graph = ui.at(O("GraphPanel", [{"type": "Image", "color": ui.PANEL, "enabled": False}, {"type": NS + "GraphViewer"}], [
    ui.fill(O("Graph", [{"type": "Image", "color": [1, 1, 1, 0]}, {"type": NS + "Graph", "color": [0.85, 0.2, 0.5, 1]}],
              [container] + words, ui=True))], ui=True), (24, 110), (460, 320), ui.BL)

# The curve takes no clicks: hidden, it lets presses through to what lies under it.
for path in ("Graph", "Graph/graphContainer"):
    find(graph, path)["components"][0]["raycastTarget"] = False
inference = chembench.inference(NS, (960, 170))

shell = labframe.Shell(NS, "Titrate an acid with a base: fill the burette, run the base into the acid until the "
                           "indicator changes, and read the volume, the pH and the curve.",
                       # Up under Back, tall enough for its lines above its Next (in 110 px
                       # they ran out of the panel and under the button).
                       ((24, -190), (360, 280), ui.TL), objective_lines=200, tab_width=1000,
                       extra=[speed_panel, graph, inference], labels=True,
                       rects=chembench.TALL_INFERENCE_RECTS,
                       # The last tab's hint reaches under the tour's banner; drawn first, the banner
                       # lets it lie whole over it.
                       banner_under_tabs=True)

# The tour locks Reset until its experiment is done (its way out is "Exit tour"): locked, Reset
# shows the grey of the other locked controls, not a dark red that reads as pressed.
shell.reset["components"][0]["color"] = [1, 1, 1, 1]
ui.tints(shell.reset, normal=ui.RESET_RED, disabled=ui.LOCKED_GREY)

# ---- the lab --------------------------------------------------------------------------------
shell.templates([sasb, wasb, sawb])
TABS = {name: [] for name in ("Strong Acid vs Strong Base", "Weak Acid vs Strong Base", "Strong Acid vs Weak Base")}
manager = shell.manager(tabs=TABS, TitrationSpeedControlSlider=R(speed_slider, "Slider"))
speed_slider["components"][0]["onValueChanged"] = [call(manager, NS + "UIManager", "ControlTitrationSpeed")]

PREPARE_PELLETS = [
    ("Spatula", "Click the spatula to weigh 0.40 g of sodium hydroxide pellets onto the watch glass.",
     "0.40 g NaOH = 0.01 mol"),
    ("Bowl", "Click the watch glass to tip the pellets into the beaker.", "NaOH (s)"),
    ("Conical_Flask", "Click the flask of water to dissolve the pellets: 100 mL of 0.1 M sodium hydroxide.",
     "NaOH (aq): 0.1 M"),
    ("Beaker_2", "Click the beaker to fill the burette with the sodium hydroxide solution.", "Burette: 0.1 M NaOH")]
PREPARE_AMMONIA = [
    ("Ammonia_Bottle", "Click the bottle to pour 0.1 M ammonia solution into the beaker.", "NH<sub>3</sub> (aq): 0.1 M"),
    ("Beaker_2", "Click the beaker to fill the burette with the ammonia solution.", "Burette: 0.1 M NH<sub>3</sub>")]


def flask_steps(acid, indicator, equation):
    steps = []
    for i, (label, fill, start, _, ml) in enumerate(FLASKS):
        steps += [("Hydrochloric_Acid_Bottle", "Click the acid bottle to pour %d mL of %s into the measuring cylinder."
                   % (ml, acid), "Flask %s: %d mL of %s" % (label, ml, acid)),
                  ("Measuring_Cylinder", "Click the measuring cylinder to pour the acid into flask %s." % label,
                   "Flask %s: %d mL of %s" % (label, ml, acid)),
                  ("Pipette", "Click the pipette to add a few drops of %s." % indicator, "Indicator: " + indicator)]
        if i == 0:
            steps.append(("StartStirrer", "Click the stirrer's knob to stir the flask.", "Indicator: " + indicator))
        steps += [("Burette_Start_Titration", "Click the burette's tap to let the base run into the flask.", equation),
                  ("Burette_Start_Titration", "Click the tap to close it when the indicator changes colour.", equation),
                  ("Beaker_1_A", "Click the flask to empty it%s." % (" for the next flask" if i < 2 else ""), equation)]
    return steps


EXPERIMENTS = [
    ("Strong Acid vs Strong Base", sasb, False, False, "hydrochloric acid", "sodium hydroxide", False,
     PREPARE_PELLETS + flask_steps("hydrochloric acid", "phenolphthalein",
                                   "HCl (aq) + NaOH (aq) \u2192 NaCl (aq) + H<sub>2</sub>O (l)"),
     "At the end point the acid and the base have neutralised each other: the pH jumps from about 3 to about 11 "
     "and phenolphthalein turns pink.", "HCl + NaOH \u2192 NaCl + H<sub>2</sub>O: the end point is at pH 7."),
    ("Weak Acid vs Strong Base", wasb, True, False, "ethanoic acid", "sodium hydroxide", False,
     PREPARE_PELLETS + flask_steps("ethanoic acid", "phenolphthalein",
                                   "CH<sub>3</sub>COOH (aq) + NaOH (aq) \u2192 CH<sub>3</sub>COONa (aq) + H<sub>2</sub>O (l)"),
     "The weak acid buffers the pH before the end point; the salt makes the end point alkaline (about pH 8.7), "
     "where phenolphthalein turns pink.",
     "CH<sub>3</sub>COOH + NaOH \u2192 CH<sub>3</sub>COONa + H<sub>2</sub>O: the end point is above pH 7."),
    ("Strong Acid vs Weak Base", sawb, False, True, "hydrochloric acid", "ammonia", True,
     PREPARE_AMMONIA + flask_steps("hydrochloric acid", "methyl orange",
                                   "HCl (aq) + NH<sub>3</sub> (aq) \u2192 NH<sub>4</sub>Cl (aq)"),
     "The ammonium salt makes the end point acidic (about pH 5.3): methyl orange turns from red to yellow.",
     "HCl + NH<sub>3</sub> \u2192 NH<sub>4</sub>Cl: the end point is below pH 7."),
]
experiments = [shell.experiment(
    name, copy_, [], [s[1] for s in steps], softBoardFormulae=[s[2] for s in steps],
    InferencePanel=R(inference, NS + "InferencePanelSetText"), InferenceHeader="<b>" + name + "</b>",
    InferenceText=heading_text, weakAcid=weak_acid, weakBase=weak_base, acidName=acid, baseName=base,
    methylOrange=methyl, graph=R(graph, NS + "GraphViewer"), curve=R(find(graph, "Graph"), NS + "Graph"),
    flasks=[{"label": l, "fill": f, "start": s, "reset": r, "acidMl": ml} for l, f, s, r, ml in FLASKS],
    stepParts=[s[0] for s in steps])
    for name, copy_, weak_acid, weak_base, acid, base, methyl, steps, heading_text, end_board in EXPERIMENTS]
controller = labframe.controller(NS, manager, experiments)

help_canvas = chembench.help_windows(
    "Titration: choose an acid and a base in the bar above. Press the part each step asks for; open the burette, "
    "close it when the indicator changes, and read the pH meter and the curve.")
views = viewpoints.around(((0, 0.85, -1.0), 16), ((1.3, 0.8, 0.5), 22), ((0, 1.9, 0.5), 88))
# A drag begun on a screen control (the speed slider) moves the control, not the camera.
scene = shell.scene(controller, (0, 0.3, 0.5), views, room=chembench.room(), extra=[help_canvas],
                    orbit={"ignoreDragsFromScreenControls": True})
write_json(out_path(__file__, "Titration.json"), scene, ensure_ascii=False)
