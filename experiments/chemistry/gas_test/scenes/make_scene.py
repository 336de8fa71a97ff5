#!/usr/bin/env python3
"""Writes GasTest.json, the bench of module GasTest: a lab table with a retort stand whose clamp
holds the reaction tube, and for each test its own apparatus (the reagent tube in its rack, the test
papers in their stand, the gas rising from the reaction tube, the smell sign), the blackboard on
the wall on which each test's equations appear, the pop-up message that stands for a wait, the bench
clock, the six test tabs, reset, labels, pause, the view buttons and zoom, the do-again popup and the
guidance, laid out against 1920 x 1080. Each test is its own script of tasks (which apparatus, how
each task follows the one before, the calls it makes). This file holds only the bench's data. The content
build runs it.
"""
import functools

from scenes import apparatus, camera, labels, orbitcam, out_path, screens, taskbench, ui, write_json
from scenes.animators import state
from scenes.core import O, R, bind, bind_each, call, set_active
from scenes.curves import move
from scenes.emitters import particles
from scenes.kit import anim

NS = "GasTest."
TITLE = "Tests for gases"
PLAN = ("Tests for gases: pick a gas from the tabs at the top. Make the gas by clicking the apparatus in "
        "order, then hold the test papers in it and watch how they change. The blackboard explains each "
        "change with its equation.")

# ---- places on the bench (metres; the table's top at 0.8) -----------------------------------------
TOP = 0.8
STAND_AT = (-0.12, TOP, 0.08)
CLAMP_AT = 0.3
TUBE_R, TUBE_L = 0.02, 0.2
REACTION_AT = (STAND_AT[0] + 0.13, TOP + 0.16, STAND_AT[2])  # the clamped tube's bottom
MOUTH = (REACTION_AT[0], REACTION_AT[1] + TUBE_L + 2 * TUBE_R, REACTION_AT[2])
RACK_AT = (0.34, TOP, -0.06)
PAPERS_AT = (-0.42, TOP, -0.08)
GAS_HOLD = (MOUTH[0] + 0.002, MOUTH[1] + 0.03, MOUTH[2])  # a paper's foot held in the gas
BOARD_AT = (0.0, 1.32, 0.69)

ACID = [0.93, 0.95, 0.82, 0.7]
LITMUS_BLUE = [0.22, 0.42, 0.9, 1]
LITMUS_RED = [0.9, 0.22, 0.25, 1]
BLEACHED = [0.96, 0.96, 0.93, 1]
PAPER_WHITE = [0.97, 0.97, 0.95, 1]
BLUE_BLACK = [0.12, 0.1, 0.3, 1]


add = taskbench.offset
label = functools.partial(taskbench.label, NS, from_edge=True, glowing=True)  # a label over an apparatus, its line from its card's edge
MOVER = {"type": NS + "MoveInCurvePath"}  # what carries a tube or a paper along its animation's path


# ---- the apparatus builders, from this bench's data ------------------------------------------------
def highlight(step):
    return {"type": NS + "ContextualHighlightIndex", "toHideContextualOnClick": True, "contextualHighlightStep": step}


def reagent_tube(name, contents, fill, over_at, step):
    """A tube of reagent standing in the rack: a click carries it over the clamped tube, tips it and
    pours (its stream falling into the clamped tube, whose liquid rises), then takes it back."""
    length = 0.15
    mouth = length + 0.018
    # Tipped 110 degrees about z its mouth points down towards the clamped tube.
    tilt = (0, 0, 110)
    pour_origin = (over_at[0] + 0.94 * mouth, over_at[1] + 0.34 * mouth, over_at[2])
    rest = add(RACK_AT, (0, 0.012, 0))
    lifted = (rest[0], TOP + 0.55, rest[2])
    stream = taskbench.stream(ACID, mouth)
    marker = O(name + "PourPose", pos=pour_origin, rot=tilt)
    carry = state("TestTube", 1.8, curves=[move("", (0, rest), (0.7, lifted), (1.8, pour_origin))])
    tube = apparatus.test_tube(name, rest, length=length, radius=0.016, contents=contents, comps=[
        {"type": NS + "TestTube", "moveToStandPos": R(marker), "fillingLiqEffect": R(fill, NS + "FillingLiquidEffect"),
         "fallingParticle": R(stream, "ParticleSystem")},
        dict(MOVER), anim(name, [state("Empty", 0.1), carry], default="TestTube", idle=False, enabled=False),
        apparatus.box_collider((0.05, 0.2, 0.05), (0, 0.09, 0)), highlight(step)])
    tube["children"].append(stream)
    return tube, marker


def paper(name, x, colour, step, carry_state="LitmusPaper", rod=False, hold=GAS_HOLD):
    """A test paper standing in its clip: a click carries it into the gas over the clamped tube (its
    animation's end hands the task on); its colour changes there, then it goes back."""
    rest = add(PAPERS_AT, (x, 0.02, 0))
    strip = (apparatus.prop("Strip", "cylinder", (0, 0.06, 0), (0.006, 0.06, 0.006), colour) if rod else
             apparatus.prop("Strip", "cube", (0, 0.04, 0), (0.014, 0.08, 0.002), colour))
    lifted = (rest[0], TOP + 0.62, rest[2])
    carry = state(carry_state, 1.8, events=[(1.8, "CarryEnded")],
                  curves=[move("", (0, rest), (0.7, lifted), (1.8, hold))])
    return O(name, [{"type": NS + "LitmusPaper", "firstColor": colour, "meshToChangeColorTo": R(strip, "MeshRenderer")},
                    {"type": NS + "ColorChanger"}, dict(MOVER),
                    anim(name, [state("Empty", 0.1), carry], default=carry_state, idle=False, enabled=False),
                    apparatus.box_collider((0.04, 0.1, 0.03), (0, 0.04, 0)), highlight(step)],
             [strip], pos=rest)


def burner_under(step, at=None, height=0.12):
    """The burner under the clamped tube (or at `at`): a click lights it."""
    cone = apparatus.prop("FlameCone", "sphere", (0, 0.03, 0), (0.022, 0.06, 0.022), [0.35, 0.55, 1, 0.7])
    flame = O("Flame", [particles((1, 0.6, 0.2, 0.8), 0.012, 0.4, 0.12, playOnAwake=True, loop=True, duration=1)],
              [cone], pos=(0, height, 0), active=False)
    b = apparatus.burner("Burner", at or (REACTION_AT[0], TOP + 0.02, REACTION_AT[2]), height=height, comps=[
        {"type": NS + "BunsenBurner", "flame": R(flame)}, apparatus.box_collider((0.12, 0.14, 0.12), (0, 0.07, 0)),
        highlight(step)])
    b["children"].append(flame)
    return b


def gas(name, colour, at=MOUTH):
    """The gas rising from the clamped tube's mouth, shown while the test makes it."""
    cloud = apparatus.prop(name + "Cloud", "sphere", (0, 0.05, 0), (0.05, 0.1, 0.05), colour[:3] + [0.3])
    puffs = O(name + "Puffs", [particles(colour[:3] + [0.55], 0.025, 2.2, 0.04, 14, (14, 0.012), playOnAwake=True,
                                         loop=True, duration=2, gravityModifier=-0.01)], [cloud], active=False)
    return O(name, [{"type": NS + "SmokeEffect", "smokeParticles": R(puffs)}], [puffs], pos=at)


def task(performer, kind, *calls, after=2, name="", step=None):
    """A task of a test's script; a click task names the guidance `step` its card repeats."""
    t = taskbench.task(performer, kind, *calls, after=after, name=name)
    if step:
        t["_step"] = step
    return t


# ---- the shared bench: room, stand, board, clock, pop-up, smell sign --------------------------------
room = taskbench.room(BOARD_AT)
stand = apparatus.stand_and_clamp("ExperimentStand", STAND_AT, height=0.55, clamp_at=CLAMP_AT, reach=0.18,
                                  grip=TUBE_R)

clock = taskbench.clock(NS)
common = O("CommonForAllTests", [{"type": NS + "CommonForAllTests", "timer": R(clock, NS + "Timer")}])

# Turned to face the student, the pop-up's words stand on the card's near side (its +z): on its -z
# they were behind the card, which showed blank. It stands where the board's later equations come
# (only the first is up during the wait), not over the first of them.
popup_text = labels.text3d("MessageText", "", (0, 0, 0.004), size=0.006, color=labels.INK, font=40)
popup_card = apparatus.block("MessageCard", (0, 0, 0), (0.5, 0.08, 0.004), [1, 0.97, 0.8, 1])
popup_body = O("MessageBody", [], [popup_card, popup_text], active=False)
popup = O("PopUpMessage", [{"type": NS + "PopUpMessage", "timer": R(clock, NS + "Timer"),
                            "messageText": R(popup_text, "TextMesh"), "firstChild": R(popup_body)}],
          [popup_body], pos=(0.05, TOP + 0.52, -0.05), rot=(0, 180, 0))

smell = ui.notice("SmellSign", "", ((-30, 60), (420, 90), ui.RIGHT, ui.RIGHT), size=26, color=ui.YELLOW, active=False)
smell["components"].append({"type": NS + "SmellSignDisplayer"})

# ---- the tests -------------------------------------------------------------------------------------
OnClick, With, AfterPrev, AfterTime = (taskbench.ON_CLICK, taskbench.WITH_PREVIOUS, taskbench.AFTER_PREVIOUS,
                                      taskbench.AFTER_TIME)


FLASK_AT = (REACTION_AT[0], TOP, REACTION_AT[2])  # the tripod's foot, where the stand stood
TRIPOD_H, FLASK_R, FLASK_NECK = 0.22, 0.07, 0.09
FLASK_MOUTH = (FLASK_AT[0], TOP + TRIPOD_H + 2 * FLASK_R + FLASK_NECK, FLASK_AT[2])


def gas_test(key, made_from, maker, gas_colour, equations, smell_said, probes, result, vessel="tube",
             wait_said="The gas fills the tube (10 minutes later)"):
    """One test's apparatus and script. `made_from` is (label, colour) of what the clamped tube holds;
    `maker` is ("pour", label, colour) for a reagent poured onto it from the rack or ("heat",) for the
    burner under it; `probes` the papers (and rods) held in the gas in turn, each a dict: name, label,
    colours (first, second, third or None), its guidance step, its carry state, "fast" for the quick
    colour steps, "fumes" (a colour) for a rod whose test is the fumes it makes, "toast" for the
    blackboard's hint after it."""
    if vessel == "tube":
        # The tube the clamp holds, with what the gas is made from and the liquid that rises in it.
        column = apparatus.prop("ReactionTubeLiquid", "cylinder", (0, 0.03, 0),
                                (0.032, 0.03, 0.032), ACID)
        fill = O("ReactionTubeFill", [{"type": NS + "FillingLiquidEffect", "maxYScale": 1,
                                       "fillingSpeed": 0.5}], [column], pos=(0, TUBE_R, 0))
        tube = apparatus.test_tube("ReactionTube", REACTION_AT, length=TUBE_L, radius=TUBE_R,
                                   contents=made_from[1])
        tube["children"].append(fill)
        kids = [tube]
        # Its card stands nearer the student than the stand's post, by more than the card's half
        # width: seen from the left, a card level with the post stood behind it and lost its first letter.
        names = [label("ReactionLabel", made_from[0], tube, add(REACTION_AT, (0.22, -0.06, -0.12)))]
        mouth, hold = MOUTH, GAS_HOLD
    else:
        # A flask of water on a tripod and gauze, the burner under it (a click lights it).
        tripod = apparatus.tripod("Tripod", FLASK_AT, height=TRIPOD_H, radius=0.1)
        tube = apparatus.flask("Flask", add(FLASK_AT, (0, TRIPOD_H + 0.004, 0)), radius=FLASK_R,
                               neck=FLASK_NECK)
        kids = [tripod, tube]
        names = [label("ReactionLabel", made_from[0], tube, add(FLASK_AT, (0.25, 0.3, -0.04)))]
        mouth, hold = FLASK_MOUTH, add(FLASK_MOUTH, (0.002, 0.04, 0))
    smoke = gas(key, gas_colour, mouth)
    # The board's letters large enough for a student to read from the bench at 1366 x 768, its
    # lines a little right of the board's middle, where the longest has room between the side hint
    # (over the board's left end) and the board's right edge.
    eqs = taskbench.board(NS, key + "Board", equations, add(BOARD_AT, (0.07, 0, -0.025)), size=0.0116)
    over = O(key + "Over", [{"type": NS + "ExperimentOverNotifier"}])
    E, G, L = NS + "EquationsDisplayer", NS + "SmokeEffect", NS + "LitmusPaper"
    first_step = key + "Start" if key != "HCL" else "HclStart"
    if maker[0] == "pour":
        maker_obj, pose = reagent_tube("AcidTube", maker[2], fill, (MOUTH[0] + 0.02, MOUTH[1] + 0.03, MOUTH[2]),
                                       first_step)
        kids += [maker_obj, pose, taskbench.rack("AcidRack", RACK_AT, 0.16)]
        names.append(label("ReagentLabel", maker[1], maker_obj, add(RACK_AT, (0.0, 0.3, -0.02))))
        make = task(maker_obj, OnClick, call(maker_obj, NS + "TestTube", "MoveToStandFallLiquidAndComeBack"),
                    name="Pour", step=first_step)
        gas_after = 4
    else:
        maker_obj = burner_under(first_step) if vessel == "tube" else burner_under(first_step, FLASK_AT, 0.15)
        kids.append(maker_obj)
        names.append(label("BurnerLabel", "Bunsen burner", maker_obj, add(REACTION_AT, (-0.24, -0.1, -0.06))))
        make = task(maker_obj, OnClick, call(maker_obj, NS + "BunsenBurner", "TurnOnBurner"), name="Heat",
                    step=first_step)
        gas_after = 3
    tasks = [make,
             task(smoke, AfterTime, call(smoke, G, "ExhaustSmoke"), after=gas_after, name="The gas rises"),
             task(eqs, AfterTime, call(eqs, E, "ShowNextEquation"),
                  call(smell, NS + "SmellSignDisplayer", "ShowSmellText", smell_said), after=1, name="Its equation"),
             task(popup, With, call(popup, NS + "PopUpMessage", "ShowPopUpMessage",
                                    wait_said), name="A wait")]
    xs = [0.07 * i for i in range(len(probes))]
    extra = []
    for k, (x, pr) in enumerate(zip(xs, probes)):
        first, second, third = pr["colours"]
        p = paper(pr["name"], x, first, pr["step"], carry_state=pr.get("state", "LitmusPaper"),
                  rod=bool(pr.get("fumes")), hold=hold)
        p["components"][0].update(secondColor=second, thirdColor=third or second)
        kids.append(p)
        # Each paper's card but the last ends short of the next paper, and the last stands just right
        # of its own: so the upper card's line drops to its paper past the lower card's end, not
        # across its words. A lower card also stands nearer the student, by more than half its
        # width: seen from a side, where the papers line up, the upper card's line drops beside it.
        if k + 1 < len(xs):
            card_x = xs[k + 1] - 0.015 - taskbench.label_width(pr["label"]) / 2
            card_z = -0.04 - taskbench.label_width(pr["label"]) / 2
        else:
            card_x, card_z = x + 0.005, -0.02
        names.append(label(pr["name"] + "Label", pr["label"], p, add(PAPERS_AT, (card_x, 0.2 + 0.1 * k, card_z))))
        tasks.append(task(p, OnClick, call(p, L, "MoveToStand"), name=pr["label"] + " into the gas", step=pr["step"]))
        if pr.get("fumes"):
            fumes = gas(pr["name"] + "Fumes", pr["fumes"], hold)
            extra.append(fumes)
            tasks.append(task(fumes, AfterPrev, call(fumes, G, "ExhaustSmoke"), name="White fumes"))
            tasks.append(task(eqs, With, call(eqs, E, "ShowNextEquation"), name="The fumes' equation"))
            tasks.append(task(p, AfterTime, call(p, L, "MoveBackToOriginalPos"), after=3, name="Back"))
            continue
        fast = pr.get("fast")
        tasks.append(task(p, AfterPrev, call(p, L, "SetSecondColorChlorine" if fast else "SetSecondColor"),
                          name="Its colour"))
        if third:
            tasks.append(task(p, AfterTime, call(p, L, "SetThirdColorCHLORINE" if fast else "SetThirdColor"), after=2,
                              name="Its second colour"))
            tasks.append(task(eqs, With, call(eqs, E, "ShowNextEquation"), name="Its equation"))
        else:
            calls = [call(eqs, E, "ShowNextEquation")] + ([call(p, L, "ShowBlackboardToast")] if pr.get("toast") else [])
            tasks.append(task(eqs, AfterTime, *calls, after=2.5, name="Its equation"))
        tasks.append(task(p, AfterTime, call(p, L, "MoveBackToOriginalPos"), after=2, name="Back"))
    resets = [R(smoke, G)] + [R(f, G) for f in extra]
    resets.append(R(maker_obj, NS + ("TestTube" if maker[0] == "pour" else "BunsenBurner")))
    tasks.append(task(over, AfterPrev, call(over, NS + "ExperimentOverNotifier", "FinalizeExperiment"), name="The end"))
    over["components"][0]["labObjectsToReset"] = resets
    # The wooden block the papers stand in, a slot for each.
    stand_ = apparatus.block("PaperStand", add(PAPERS_AT, (sum(xs) / len(xs), 0.01, 0)),
                             (0.05 + max(xs) - min(xs), 0.02, 0.04), apparatus.WOOD)
    kids += [stand_, smoke, eqs, over] + extra + names
    return kids, tasks, result


MISTY = [0.9, 0.92, 0.95]
WHITE_SALT = [0.95, 0.95, 0.93, 1]
GLASS_ROD = [0.85, 0.92, 1, 0.7]
WHITE_FUMES = [0.97, 0.97, 0.97]
# The tests in their tabs' order: each one's key and tab caption, then what gas_test makes it from
# (the clamped tube's contents, the gas's maker, its colour, the board, the smell, the probes, the result).
TESTS = [
    ("Chlorine", "Chlorine", ("KMnO₄", [0.42, 0.08, 0.45, 1]), ("pour", "Conc. HCl", ACID), [0.78, 0.86, 0.2],
     ["2KMnO,4 + 16HCl → 2KCl + 2MnCl,2 + 8H,2O + 5Cl,2↑",
      "Cl,2 + H,2O → HCl + HOCl  (HOCl bleaches)",
      "Cl,2 + 2KI → 2KCl + I,2  (I,2 + starch: blue-black)"],
     "A sharp, choking smell: keep your nose away.",
     [{"name": "BlueLitmus", "label": "Moist blue litmus", "colours": (LITMUS_BLUE, LITMUS_RED, BLEACHED),
       "step": "ChlorineLitmus", "fast": True},
      {"name": "StarchIodide", "label": "Starch-iodide paper", "colours": (PAPER_WHITE, BLUE_BLACK, None),
       "step": "ChlorineIodide", "state": "StarchIodidePaper", "toast": True}],
     "Chlorine is a greenish-yellow gas with a choking smell. It turns moist blue litmus red and then "
     "bleaches it, and turns starch-iodide paper blue-black."),
    ("HCL", "Hydrogen chloride", ("NaCl", WHITE_SALT), ("pour", "Conc. H₂SO₄", ACID), MISTY,
     ["NaCl + H,2SO,4 → NaHSO,4 + HCl↑", "HCl + H,2O → H,3O⁺ + Cl⁻  (an acid: blue litmus red)",
      "NH,3 + HCl → NH,4Cl  (dense white fumes)"],
     "A sharp, irritating smell; the gas fumes in moist air.",
     [{"name": "BlueLitmus", "label": "Moist blue litmus", "colours": (LITMUS_BLUE, LITMUS_RED, None),
       "step": "HclLitmus"},
      {"name": "AmmoniaRod", "label": "Rod dipped in ammonia", "colours": (GLASS_ROD, GLASS_ROD, None),
       "step": "HclRod", "fumes": WHITE_FUMES}],
     "Hydrogen chloride is colourless and fumes in moist air. It turns moist blue litmus red and gives dense "
     "white fumes of ammonium chloride with ammonia."),
    ("SulphurDioxide", "Sulphur dioxide", ("Na₂SO₃", WHITE_SALT), ("pour", "Dil. HCl", ACID), MISTY,
     ["Na,2SO,3 + 2HCl → 2NaCl + H,2O + SO,2↑", "Cr,2O,7²⁻ + 3SO,2 + 2H⁺ → 2Cr³⁺ + 3SO,4²⁻ + H,2O  (green)",
      "SO,2 + H,2O → H,2SO,3  (an acid: blue litmus red)"],
     "A choking smell of burning sulphur.",
     [{"name": "DichromatePaper", "label": "Acidified dichromate paper",
       "colours": ([0.95, 0.55, 0.1, 1], [0.25, 0.6, 0.3, 1], None), "step": "SulphurDioxideDichromate"},
      {"name": "BlueLitmus", "label": "Moist blue litmus", "colours": (LITMUS_BLUE, LITMUS_RED, None),
       "step": "SulphurDioxideLitmus"}],
     "Sulphur dioxide is colourless with a choking smell. It turns acidified potassium dichromate paper from "
     "orange to green and moist blue litmus red."),
    ("HydrogenSulphide", "Hydrogen sulphide", ("FeS", [0.22, 0.2, 0.17, 1]), ("pour", "Dil. HCl", ACID), MISTY,
     ["FeS + 2HCl → FeCl,2 + H,2S↑", "Pb(CH,3COO),2 + H,2S → PbS↓ + 2CH,3COOH  (black)",
      "H,2S in water is a weak acid: blue litmus turns faintly red"],
     "A smell of rotten eggs.",
     [{"name": "LeadAcetatePaper", "label": "Lead acetate paper",
       "colours": (PAPER_WHITE, [0.08, 0.08, 0.08, 1], None), "step": "HydrogenSulphideLead"},
      {"name": "BlueLitmus", "label": "Moist blue litmus", "colours": (LITMUS_BLUE, [0.7, 0.4, 0.65, 1], None),
       "step": "HydrogenSulphideLitmus"}],
     "Hydrogen sulphide is colourless and smells of rotten eggs. It turns lead acetate paper black (lead "
     "sulphide) and moist blue litmus faintly red."),
    ("Ammonia", "Ammonia", ("NH₄Cl + Ca(OH)₂", WHITE_SALT), ("heat",), MISTY,
     ["2NH,4Cl + Ca(OH),2 → CaCl,2 + 2H,2O + 2NH,3↑", "NH,3 + H,2O → NH,4⁺ + OH⁻  (an alkali: red litmus blue)",
      "NH,3 + HCl → NH,4Cl  (dense white fumes)"],
     "A sharp, pungent smell.",
     [{"name": "RedLitmus", "label": "Moist red litmus", "colours": (LITMUS_RED, LITMUS_BLUE, None),
       "step": "AmmoniaLitmus"},
      {"name": "HclRod", "label": "Rod dipped in conc. HCl", "colours": (GLASS_ROD, GLASS_ROD, None),
       "step": "AmmoniaRod", "fumes": WHITE_FUMES}],
     "Ammonia is colourless with a pungent smell. It turns moist red litmus blue and gives dense white fumes of "
     "ammonium chloride with hydrogen chloride."),
    ("WaterVapour", "Water vapour", ("Water", apparatus.WATER), ("heat",), [0.97, 0.97, 0.98],
     ["H,2O(l) → H,2O(g)  (water boils: steam)", "CoCl,2 (blue) + 6H,2O → CoCl,2·6H,2O (pink)",
      "CuSO,4 (white) + 5H,2O → CuSO,4·5H,2O (blue)"],
     "Steam has no smell; keep your hand away, it scalds.",
     [{"name": "CobaltChloridePaper", "label": "Cobalt chloride paper",
       "colours": ([0.25, 0.35, 0.85, 1], [0.95, 0.55, 0.7, 1], None), "step": "WaterVapourCobalt"},
      {"name": "CopperSulphatePaper", "label": "Anhydrous copper sulphate paper",
       "colours": (PAPER_WHITE, [0.2, 0.45, 0.95, 1], None), "step": "WaterVapourCopper"}],
     "Water vapour turns blue cobalt chloride paper pink and white anhydrous copper sulphate blue.",
     "flask", "The water boils (10 minutes later)"),
]

STEPS = [("PickTest", "Pick a gas to test from the tabs at the top."),
         ("ChlorineStart", "Click the tube of concentrated hydrochloric acid in the rack to pour it onto the "
                           "potassium permanganate in the clamped tube."),
         ("ChlorineLitmus", "Watch the gas rise. When the wait is over, click the moist blue litmus paper to hold it "
                            "in the gas."),
         ("ChlorineIodide", "Click the starch-iodide paper to hold it in the gas."),
         ("ChlorineResult", "Read the equations on the blackboard: the gas is chlorine."),
         ("HclStart", "Click the tube of concentrated sulphuric acid to pour it onto the common salt in the clamped "
                      "tube."),
         ("HclLitmus", "When the wait is over, click the moist blue litmus paper to hold it in the gas."),
         ("HclRod", "Click the glass rod dipped in ammonia solution to hold it at the mouth of the tube."),
         ("HclResult", "Read the equations on the blackboard: the gas is hydrogen chloride."),
         ("SulphurDioxideStart", "Click the tube of dilute hydrochloric acid to pour it onto the sodium sulphite."),
         ("SulphurDioxideDichromate", "When the wait is over, click the orange acidified potassium dichromate "
                                      "paper to hold it in the gas."),
         ("SulphurDioxideLitmus", "Click the moist blue litmus paper to hold it in the gas."),
         ("SulphurDioxideResult", "Read the equations on the blackboard: the gas is sulphur dioxide."),
         ("HydrogenSulphideStart", "Click the tube of dilute hydrochloric acid to pour it onto the iron sulphide."),
         ("HydrogenSulphideLead", "When the wait is over, click the lead acetate paper to hold it in the gas."),
         ("HydrogenSulphideLitmus", "Click the moist blue litmus paper to hold it in the gas."),
         ("HydrogenSulphideResult", "Read the equations on the blackboard: the gas is hydrogen sulphide."),
         ("AmmoniaStart", "Click the Bunsen burner to heat the ammonium chloride and slaked lime in the clamped tube."),
         ("AmmoniaLitmus", "When the wait is over, click the moist red litmus paper to hold it in the gas."),
         ("AmmoniaRod", "Click the glass rod dipped in concentrated hydrochloric acid to hold it at the mouth of "
                        "the tube."),
         ("AmmoniaResult", "Read the equations on the blackboard: the gas is ammonia."),
         ("WaterVapourStart", "Click the Bunsen burner to boil the water in the flask."),
         ("WaterVapourCobalt", "When the wait is over, click the blue cobalt chloride paper to hold it in the steam."),
         ("WaterVapourCopper", "Click the anhydrous copper sulphate paper to hold it in the steam."),
         ("WaterVapourResult", "Read the equations on the blackboard: the vapour is water.")]

# A test's environment and tab are in the fields named for its key ("waterVapour_TestEnv", "hcl_Btn").
FIELDS = [key.lower() if key.isupper() else key[0].lower() + key[1:] for key, *_ in TESTS]
ENV_FIELDS, TAB_FIELDS = [f + "_TestEnv" for f in FIELDS], [f + "_Btn" for f in FIELDS]

environments, results = [], {}
for key, _, *test in TESTS:
    kids, tasks, result = gas_test(key, *test)
    env = taskbench.environment(NS, key, "GasesTestEnvironment", tasks, kids)
    environments.append(env)
    results[key] = (ui.rect(ui.text("DoAgainText" + key, result, size=24, active=False), *ui.top_strip(110, 8)),
                    tasks[-1])
# Instruction mode's cards: for each test its tab, a card for each click of its script (the task
# is admitted only at its card), a card to watch the end; then the closing card.
HINTS = dict(STEPS)
cards = []
LESSON = [("Press Left to see the bench from the left.", "LeftView"),
          ("Press Front to come back to the front of the bench.", "FrontView"),
          ("Turn the mouse wheel forward to zoom in (or press Next).", "Zoom"),
          ("Drag on the bench to turn round it (or press Next).", "Orbit")]


def card(said, wait, step="None", test="Chlorine", task_=0):
    cards.append({"name": "", "instrucionTextToShow": said, "waitTime": wait, "nextStep": step, "stepTest": test,
                  "stepTask": task_})
    return len(cards) - 1


for said, step in LESSON:
    card(said, 0.1, step)
for (key, caption, *_), env in zip(TESTS, environments):
    card("%s: press Next to set up this test (or press its tab)." % caption, 0.1, "Tab", key)
    script = env["components"][1]["tasks"]
    for i, t in enumerate(script):
        step = t.pop("_step", None)
        if step:
            t["taskInstructionIndex"] = card(HINTS[step] + " (Next does it for you.)", 2, "Task", key, i)
    card("Watch the papers change and read the board. Then press Next.", 3)
card("Well done: you have tested six gases. Press Next to leave the guided tour.", 1, "Reload")

# The last task of each test shows its own words on the do-again popup.
for key, (words, last) in results.items():
    last["actions"] = [set_active(w, k == key) for k, (w, _) in results.items()] + last["actions"]
tests = O("Tests", [dict({"type": NS + "TestsSetupEnvironments", "commonForAllTests": R(common, NS + "CommonForAllTests")},
                         **{f: R(e, NS + "GasesTestEnvironment") for f, e in zip(ENV_FIELDS, environments) if e})],
          [e for e in environments if e])

# ---- the screen --------------------------------------------------------------------------------------
card_text = ui.rect(ui.text("CardText", "", size=24), (0, -12), (-30, 150), ui.TL, ui.T, ui.TR)
# The card's place in the tour ("Card 6") and the seconds it has been up ("12 s").
card_number = ui.text_at("CardNumber", "", ((14, 12), (160, 36), ui.BL, ui.BL), size=22, align="MiddleLeft")
card_seconds = ui.text_at("CardSeconds", "0 s", ((-14, 12), (140, 36), ui.BR, ui.BR), size=22, align="MiddleRight")
card_next = ui.button_at("NextButton", "Next", ((0, 12), (160, 50), ui.B, ui.B), active=False)
card_view = ui.at(ui.paint(O("InstructionCard", [{"type": NS + "InstructionDisplayer"}],
                             [card_text, card_number, card_seconds, card_next], ui=True, active=False), ui.YELLOW),
                  (24, -410), (560, 250), ui.TL)
card_view["components"][-1].update(textChild=R(card_text, "Text"), nextBtn=R(card_next, "Button"),
                                   instNumAndWaitTime_Text=R(card_number, "Text"), timerText=R(card_seconds, "Text"))
tour_btn = ui.button_at("GuidedTourButton", "Guided tour", ((24, -340), (240, 56), ui.TL, ui.TL), color=ui.NAVY)
exit_btn = ui.button_at("ExitTourButton", "Exit tour", ((24, -340), (240, 56), ui.TL, ui.TL), color=ui.NAVY,
                        active=False)
MI = NS + "MasterInstructionManager"
tests["components"].append({"type": MI, "instrDisplayer": R(card_view, NS + "InstructionDisplayer"),
                            "allTasksManagers": [R(e, NS + "TasksManager") for e in environments],
                            "allInstructions": cards})
bind(tour_btn, call(tests, MI, "StartInstructionMode"), set_active(tour_btn, False), set_active(exit_btn, True))
bind(exit_btn, call(tests, MI, "ExitInstructionMode"))

TAB_W, TAB_GAP = 230, 8
tabs = [ui.button_at(key + "Tab", caption, ((300 + k * (TAB_W + TAB_GAP), -20), (TAB_W, 56), ui.TL, ui.TL), size=22,
                     color=ui.NAVY) for k, (key, caption, *_) in enumerate(TESTS)]
reset_btn, labels_btn, pause_btn = taskbench.corner_buttons()
again_btn = ui.button_at("DoAgainButton", "Do the test again", ((0, 18), (320, 56), ui.B, ui.B))
do_again = ui.at(ui.paint(O("DoAgainPopup", [], [w for w, _ in results.values()] + [again_btn], ui=True,
                            active=False), ui.PANEL),
                 (-30, -150), (560, 220), ui.RIGHT, ui.RIGHT)
# The zoom's caption stands on a card of its own, so it reads over the room's pale wall from the right.
column, views, zoom_slider, zoom_panel = camera.view_column()

screen = screens.canvas("Canvas", [*tabs, clock, column, zoom_panel, smell, do_again, reset_btn, labels_btn, pause_btn,
                                   card_view, tour_btn, exit_btn],
                        sorting=1)
for b in tabs:
    b["components"][-1]["colors"]["disabledColor"] = ui.DISABLED

# ---- the camera, the views, the screen's manager -------------------------------------------------------
POSES = {"Front": ((0.0, 1.6, -1.25), (20, 0, 0)), "Left": ((-1.2, 1.3, 0.05), (20, 90, 0)),
         "Right": ((1.2, 1.3, 0.05), (20, -90, 0)), "Top": ((0.0, 2.4, 0.05), (88, 0, 0))}
main_cam, target, poses = orbitcam.orbit_camera(NS, (0.0, TOP + 0.25, 0.05), POSES, zoom_slider, (25, 80, 50),
                                                before=[{"type": NS + "CameraZoom"}, {"type": NS + "CameraOrbit"}],
                                                distance=1.45, yMinLimit=10, yMaxLimit=85)
switch = camera.switch(O("CameraSwitch"), NS, poses, views, main_cam)

TS, U = NS + "TestSelectionTabs", NS + "UIManager"
tab_bar = O("TestSelectionTabs", [dict({"type": TS, "experimentStand": R(stand), "selectedColor": [0.06, 0.38, 0.14, 1],
                                        "normalColor": list(ui.NAVY)},
                                       **{f: R(b, "Button") for f, b in zip(TAB_FIELDS, tabs)})])
manager = O("UIManager", [{"type": U, "playPause_Btn": R(pause_btn, "Button"), "resetToDoAgainPopup": R(do_again),
                           "instructionShowButton": R(tour_btn, "Button")}])
reset_btn["components"].append({"type": NS + "ResetContextualByResetButton"})
bind_each([reset_btn, again_btn, labels_btn, pause_btn], manager, U,
          ["ResetCurrentTestEnvironment", "ResetCurrentTestEnvironment", "ToggleLables",
           "PauseResume"])

help_canvas = taskbench.help_windows(PLAN, TITLE, STEPS)

scene = {"objects": [main_cam, target, *poses.values(), camera.sun(), *room, stand, tests,
                     popup, common, tab_bar, manager, switch, screen, help_canvas, screens.event_system()]}
write_json(out_path(__file__, "GasTest.json"), scene)
