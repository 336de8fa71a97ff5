#!/usr/bin/env python3
"""Writes PrecipitateReactions.json, the bench of module PrecipitateReactions: a lab table with a
test-tube stand on the left and a rack of tubes on the right, the blackboard on the wall on which a
salt's equations appear, the bench clock, the two tabs with their drop-down lists, reset, labels,
pause and the guidance, laid out against 1920 x 1080. Each salt is its own environment with its own
script of tasks (which apparatus, how each task follows the one before, the calls it makes). This
file holds only the bench's data. The content build runs it.
"""
import functools

from scenes import apparatus, camera, out_path, screens, taskbench, ui, write_json
from scenes.animators import state
from scenes.core import O, R, bind, bind_each, call
from scenes.curves import move, scale, show, turn
from scenes.kit import anim

NS = "PrecipitateReactions."
TITLE = "Precipitate reactions"
PLAN = ("Precipitate reactions: choose a salt from the tabs at the top. Put its solution in the stand, pour "
        "sodium hydroxide solution into it, shake it and watch the precipitate form; then add more and see "
        "whether it dissolves. An oxide's powder goes in by the spatula and is stirred with the alkali. "
        "The blackboard explains what you see.")

# ---- places on the bench (metres; the table's top at 0.8) -----------------------------------------
TOP = 0.8
STAND_AT = (-0.22, TOP, 0.06)
REACH = 0.18
TUBE_R, TUBE_L = 0.016, 0.15
MOUTH_UP = TUBE_L + 0.018  # a tube's mouth above its bottom
HOLD = (STAND_AT[0] + REACH - 0.05, TOP + 0.2, STAND_AT[2])  # a tube's bottom in the clamp
# The clamp's short jaws grip the tube at its neck, above all it holds, so that the student sees the
# precipitate form.
JAW = 0.03
CLAMP_AT = HOLD[1] - TOP + MOUTH_UP - 0.025
RACK_AT = (0.16, TOP, 0.1)
# How high the tube carried to the stand goes: its bottom over the clamp's jaws, its mouth under the
# tabs at the window's top (0.55 m up, it went out of the window there for a moment). The alkali's
# tube, nearer the view's edge, is lifted less on its way to pour, over the stand's tube from the
# side: lifted as high, it rose over the tabs' edge.
CARRY = TOP + 0.4
POUR_LIFT = TOP + 0.35
BOARD_AT = (0.0, 1.12, 0.69)
# The equations written high on the board, over the hint's panel at the screen's top left.
EQUATIONS_AT = (0, 0.07, -0.025)
SOLUTION = [0.9, 0.94, 0.97, 0.55]
ALKALI = [0.84, 0.9, 1.0, 0.6]
add = taskbench.offset
label = functools.partial(taskbench.label, NS)  # a label over an apparatus, its line down to it


def rest_at(dx):
    return add(RACK_AT, (dx, 0.012, 0))


def guide(**steps):
    return dict({"type": NS + "CallContextual"}, **steps)


def salt_tube(name, rest, contents, ppt_colour, steps, appear=True, dissolve=False, settle=0.0):
    """The tube of the salt's solution: a click carries it to the stand; the alkali poured in rises
    in it; a shake forms its precipitate (and, for a salt whose precipitate dissolves in excess,
    the second shake dissolves it). An empty tube (no `contents`: an oxide's) takes the alkali from
    its bottom, and its powder is a low heap with no cloud: there is no liquid for it to cloud."""
    lifted, over = (rest[0], CARRY, rest[2]), (HOLD[0], CARRY, HOLD[2])
    added = apparatus.prop("Column", "cylinder", (0, 0.025, 0), (0.028, 0.025, 0.028), ALKALI)
    # On the solution's surface (the test tube's contents fill to 1.8 radii: 1.7 cm higher, the
    # alkali stood over a gap of air), or low in the round bottom of an empty tube, where the
    # column's edge is still inside the glass. It is hidden until the alkali comes: flattened, it
    # was a disc floating in the empty tube.
    liquid = O("Liquid", [], [added], pos=(0, 1.8 * TUBE_R if contents else 0.009, 0), scale=(1, 0.001, 1),
               active=False)
    if contents:
        body = [apparatus.prop("Solid", "sphere", (0, 0.012, 0), (0.028, 0.024, 0.028), ppt_colour),
                apparatus.prop("Cloud", "cylinder", (0, 0.035, 0), (0.029, 0.03, 0.029), ppt_colour[:3] + [0.55])]
    else:
        body = [apparatus.prop("Solid", "sphere", (0, 0.007, 0), (0.026, 0.012, 0.026), ppt_colour)]
    ppt = O("Precipitate", [{"type": NS + "Precipitate"},
                            anim("Precipitate", [state("Empty", 0.1),
                                                 state("Precipitate_Appear", 3 + settle, curves=[
                                                     scale("", (0, (1, 0.001, 1)), (settle + 0.01, (1, 0.001, 1)),
                                                           (3 + settle, (1, 1, 1)))]),
                                                 # Dissolved to nothing: flattened only, it stayed a
                                                 # coloured disc at the tube's bottom.
                                                 state("Precipitate_Disappear", 3, curves=[
                                                     scale("", (0, (1, 1, 1)), (3, (0.001, 0.001, 0.001)))])],
                                 default="Empty", idle=False)],
            body, pos=(0, TUBE_R - 0.008, 0), scale=(1, 0.001, 1))
    empty, full = (1, 0.001, 1), (1, 1, 1)
    states = [state("Empty", 0.1, curves=[scale("Liquid", (0, empty), (0.1, empty)), show("Liquid", (0, False))]),
              state("TestTube_1_To_LeftStand", 2, curves=[
                  move("", (0, rest), (0.7, lifted), (1.3, over), (2, HOLD)),
                  scale("Liquid", (0, empty), (2, empty)), show("Liquid", (0, False))]),
              state("Tube_1_FillLiquid", 2, curves=[move("", (0, HOLD), (2, HOLD)),
                                                    scale("Liquid", (0, empty), (2, full)), show("Liquid", (0, True))]),
              state("Tube_1_Shaking", 1.6, curves=[
                  move("", (0, HOLD), (1.6, HOLD)),
                  turn("", (0, (0, 0, 0)), (0.2, (0, 0, 12)), (0.4, (0, 0, -12)), (0.6, (0, 0, 12)), (0.8, (0, 0, -12)),
                       (1.0, (0, 0, 12)), (1.2, (0, 0, -12)), (1.6, (0, 0, 0))),
                  scale("Liquid", (0, full), (1.6, full)), show("Liquid", (0, True))]),
              state("TestTube_1_LeftStand_To_LeftReck", 2, curves=[
                  move("", (0, HOLD), (0.7, over), (1.3, lifted), (2, rest)), scale("Liquid", (0, full), (2, full)),
                  show("Liquid", (0, True))])]
    tube = apparatus.test_tube(name, rest, length=TUBE_L, radius=TUBE_R, contents=contents, comps=[
        {"type": NS + "TestTube_1", "precipitate": R(ppt, NS + "Precipitate"),
         "appearPrecipitate_OnFirstTimeShake": appear, "disAppearPrecipitate_OnSecondTimeShake": dissolve},
        anim(name, states, default="Empty", idle=False), apparatus.box_collider((0.05, 0.2, 0.05), (0, 0.09, 0)),
        guide(**steps)])
    grains = apparatus.prop("FallingPowder", "cylinder", (0, MOUTH_UP + 0.02, 0), (0.006, MOUTH_UP / 2 + 0.02, 0.006),
                            ppt_colour, active=False)
    tube["components"][0]["fallingPowder"] = R(grains)
    tube["children"] += [liquid, ppt, grains]
    return tube


def pouring_tube(name, rest, contents, fills, steps):
    """The tube of alkali: a click carries it over the tube in the stand, tips it so its stream falls
    in (the liquid rising there) and takes it back to the rack."""
    lifted = (rest[0], POUR_LIFT, rest[2])
    over = add(HOLD, (0.012, MOUTH_UP + 0.03, 0))
    tilt = (0, 0, 110)  # its mouth down towards the stand's tube
    pour_at = (over[0] + 0.94 * MOUTH_UP, over[1] + 0.34 * MOUTH_UP, over[2])
    # Its mouth pours from about 0.2 m over the clamped tube's bottom: the drops end there, not on
    # the bench under the tube.
    stream = taskbench.stream(ALKALI, MOUTH_UP, life=0.3)
    pour = state("TestTube_3_ToFill_LeftStand_TestTube_AndBackToStand", 6,
                 events=[(1.8, "Activate_FallingLiquid"), (1.9, "Show_Filling_Tube_1"), (3.9, "Deactivate_FallingLiquid")],
                 curves=[move("", (0, rest), (0.8, lifted), (1.8, pour_at), (4, pour_at), (5, lifted), (6, rest)),
                         turn("", (0, (0, 0, 0)), (0.8, (0, 0, 0)), (1.8, tilt), (4, tilt), (5, (0, 0, 0)), (6, (0, 0, 0)))])
    tube = apparatus.test_tube(name, rest, length=TUBE_L, radius=TUBE_R, contents=contents, comps=[
        {"type": NS + "TestTube_3", "tube_1": R(fills, NS + "TestTube_1"), "fallingLiquid": R(stream)},
        anim(name, [state("Empty", 0.1), pour], default="Empty", idle=False),
        apparatus.box_collider((0.05, 0.2, 0.05), (0, 0.09, 0)), guide(**steps)])
    tube["children"].append(stream)
    return tube


def spatula(name, rest, plate_at, fills, powder_colour, steps):
    """The spatula on the bench: a click takes it to the plate of powder, scoops, carries it over
    the tube in the stand, tips the powder in and lays it back."""
    mouth = add(HOLD, (0.0, MOUTH_UP + 0.02, 0))
    scoop_at = add(plate_at, (0, 0.02, 0))
    heap = apparatus.prop("Powder", "sphere", (0, 0.006, 0.06), (0.016, 0.008, 0.03), powder_colour, active=False)
    blade = apparatus.block("Blade", (0, 0.002, 0.06), (0.022, 0.003, 0.05), apparatus.METAL)
    handle = apparatus.block("Handle", (0, 0.002, -0.04), (0.012, 0.006, 0.15), apparatus.WOOD)
    over = add(mouth, (0, 0.01, -0.06))
    drop = state("Spatula_ToPlate_ToLeftStandTube_ToBack", 3.6,
                 events=[(1.0, "Activate_Powder"), (2.2, "Show_Tube_1_FallingPowder"), (2.4, "Deactivate_Powder")],
                 curves=[move("", (0, rest), (0.5, add(rest, (0, 0.15, 0))), (0.9, add(scoop_at, (0, 0, -0.06))),
                              (1.1, add(scoop_at, (0, 0.004, -0.06))), (1.8, over), (2.5, over),
                              (3.1, add(rest, (0, 0.15, 0))), (3.6, rest)),
                         turn("", (0, (0, 0, 0)), (1.8, (0, 0, 0)), (2.1, (35, 0, 0)), (2.5, (35, 0, 0)),
                              (2.8, (0, 0, 0)), (3.6, (0, 0, 0)))])
    return O(name, [{"type": NS + "Spatula", "powder": R(heap), "tube_1": R(fills, NS + "TestTube_1")},
                    anim(name, [state("Empty", 0.1), drop], default="Empty", idle=False),
                    apparatus.box_collider((0.06, 0.04, 0.24), (0, 0.01, 0.01)), guide(**steps)],
             [blade, handle, heap], pos=rest)


def stirring_rod(name, rest, steps):
    """The glass rod lying on the bench: a click dips it into the tube in the stand, stirs, lays it back."""
    rod = apparatus.prop("Glass", "cylinder", (0, 0, 0), (0.008, 0.11, 0.008), [0.8, 0.92, 0.96, 0.7])
    lying = (0, 0, 90)
    above = add(HOLD, (0, MOUTH_UP + 0.14, 0))
    dipped = add(HOLD, (0, 0.12, 0))
    stir = state(StirringRodState, 4.6, curves=[
        move("", (0, rest), (0.5, add(rest, (0, 0.2, 0))), (1.2, above), (1.6, dipped),
             (1.9, add(dipped, (0.006, 0, 0.006))), (2.2, add(dipped, (-0.006, 0, 0.006))),
             (2.5, add(dipped, (-0.006, 0, -0.006))), (2.8, add(dipped, (0.006, 0, -0.006))), (3.1, dipped),
             (3.5, above), (4.1, add(rest, (0, 0.2, 0))), (4.6, rest)),
        turn("", (0, lying), (0.5, lying), (1.2, (0, 0, 0)), (3.5, (0, 0, 0)), (4.1, lying), (4.6, lying))])
    return O(name, [{"type": NS + "StirringRod"}, anim(name, [state("Empty", 0.1), stir], default="Empty", idle=False),
                    apparatus.box_collider((0.04, 0.24, 0.04), (0, 0, 0)), guide(**steps)], [rod], pos=rest, rot=lying)


StirringRodState = "StirringRod_To_LeftStand_TestTube_Then_Back"

OnClick, AfterPrev, AfterTime = taskbench.ON_CLICK, taskbench.AFTER_PREVIOUS, taskbench.AFTER_TIME
task = taskbench.task
T1, T3, E, S, SR = (NS + c for c in ("TestTube_1", "TestTube_3", "EquationsDisplayer", "Spatula", "StirringRod"))


def tube_labels(name, said, tube, alkali):
    """The names of the tube the test is made in and of the alkali's tube. Each line leaves its
    card's edge toward its tube, wherever the tube is carried, and runs to it under no letters (from
    the card's foot, a tube lifted over the card drew its line up across the words); the tube's name
    stands higher than the tube in the stand (level with it, the line ran along under its own
    words), the alkali's right of and above it, clear of the tube's name and line (their cards, each
    turned to the camera, met at a corner)."""
    return [label(name, said, tube, add(RACK_AT, (-0.04, 0.22, -0.03)), lift=LABEL_LIFT, from_edge=True),
            label("AlkaliLabel", "Sodium hydroxide solution", alkali, add(RACK_AT, (0.24, 0.3, -0.03)),
                  lift=LABEL_LIFT, from_edge=True)]


LABEL_LIFT = 0.017  # a card's half height, and a little


def salt_test(key, salt_label, solution, ppt_colour, equations, dissolve=False):
    """One salt's environment: its tube and the alkali's in the rack, its board and its script."""
    tube = salt_tube("SaltTube", rest_at(-0.05), solution, ppt_colour, dissolve=dissolve, steps={
        "onPutToStand_Tube_1": "PutTube", "onFirstShake_Tube_1": "ShakeTube", "onSecondShake_Tube_1": "ShakeAgain"})
    alkali = pouring_tube("AlkaliTube", rest_at(0.05), ALKALI, tube, steps={
        "onFirstTimeFill_Tube_3": "FillTube", "onSecondTimeFill_Tube_3": "FillAgain"})
    eqs = taskbench.board(NS, "Board", equations, add(BOARD_AT, EQUATIONS_AT))
    tasks = [task(tube, OnClick, call(tube, T1, "MoveTestTube_ToLeftStand"), name="Into the stand"),
             task(alkali, OnClick, call(alkali, T3, "TestTube_Fill_Tube_1_AndThenBack"), name="Pour the alkali"),
             task(tube, OnClick, call(tube, T1, "Play_TestTubeShakingThenBackToStand"), name="Shake"),
             task(eqs, AfterTime, call(eqs, E, "ShowNextEquation"), name="The precipitate's equation"),
             task(alkali, OnClick, call(alkali, T3, "TestTube_Fill_Tube_1_AndThenBack"), name="Alkali in excess"),
             task(tube, OnClick, call(tube, T1, "Play_TestTubeShakingThenBackToStand"), name="Shake again"),
             task(eqs, AfterTime, call(eqs, E, "ShowNextEquation"), name="In excess")]
    names = tube_labels("SaltLabel", salt_label, tube, alkali)
    env = taskbench.environment(NS, key, "TestEnvironment", tasks, [tube, alkali, eqs] + names)
    return env, names


def oxide_test(key, powder_colour, equations):
    """One oxide's environment: an empty tube in the rack, the alkali's tube, the spatula by the
    plate of the oxide's powder, the glass rod, the board and the script: the powder into the
    tube in the stand, the alkali poured on it, stirred, the powder dissolving."""
    tube = salt_tube("OxideTube", rest_at(-0.05), None, powder_colour, appear=False, settle=0.9,
                     steps={"onPutToStand_Tube_1": "PutOxideTube"})
    alkali = pouring_tube("AlkaliTube", rest_at(0.05), ALKALI, tube, steps={"onFirstTimeFill_Tube_3": "PourOnOxide"})
    plate_at = (0.02, TOP, -0.04)
    spoon = spatula("Spatula", add(plate_at, (0.12, 0.004, 0.01)), plate_at, tube, powder_colour,
                    steps={"onFirstTubeDropping_Spatula": "AddPowder"})
    glass_rod = stirring_rod("StirringRod", (-0.17, TOP + 0.004, -0.07), steps={"onFirstTimeStirr": "StirOxide"})
    eqs = taskbench.board(NS, "Board", equations, add(BOARD_AT, EQUATIONS_AT))
    ppt = next(c for c in tube["children"] if c["name"] == "Precipitate")
    tasks = [task(tube, OnClick, call(tube, T1, "MoveTestTube_ToLeftStand"), name="Into the stand"),
             task(spoon, OnClick, call(spoon, S, "Spatula_ToPlate_ToLeftStandTube_ToBack"), name="The powder in"),
             task(ppt, AfterPrev, call(tube, T1, "StartMakingPrecipitate"), name="The powder settles"),
             task(alkali, OnClick, call(alkali, T3, "TestTube_Fill_Tube_1_AndThenBack"), name="Pour the alkali"),
             task(glass_rod, OnClick, call(glass_rod, SR, "StirringRod_ToLeftStandTube_ToBack"), name="Stir"),
             task(ppt, AfterPrev, call(tube, T1, "DissappearMadePrecipitate"), name="The powder dissolves"),
             task(eqs, AfterTime, call(eqs, E, "ShowNextEquation"), name="The oxide's equation")]
    # The tube is empty until the spatula brings the powder, so its card names the tube: named for the
    # oxide, it told the student the oxide was already in the empty tube, the powder lying on the glass.
    names = tube_labels("OxideLabel", "Test tube", tube, alkali) + [
             label("SpatulaLabel", "Spatula", spoon, add(plate_at, (0.1, 0.1, -0.08))),
             label("RodLabel", "Glass rod", glass_rod, (-0.17, TOP + 0.06, -0.07))]
    # The watch glass with the oxide's powder heaped on it.
    plate = apparatus.group("Plate", plate_at, [
        apparatus.prop("Glass", "cylinder", (0, 0.004, 0), (0.11, 0.004, 0.11),
                       [0.85, 0.93, 0.97, 0.55]),
        apparatus.prop("Heap", "sphere", (0, 0.012, 0), (0.06, 0.022, 0.06), powder_colour)])
    env = taskbench.environment(NS, key, "TestEnvironment", tasks,
                                [tube, alkali, plate, spoon, glass_rod, eqs] + names)
    return env, names


WHITE_PPT = [0.97, 0.97, 0.95, 1]
GREEN_SOLUTION = [0.78, 0.92, 0.76, 0.6]
YELLOW_SOLUTION = [0.93, 0.78, 0.35, 0.65]
BLUE_SOLUTION = [0.45, 0.7, 0.98, 0.65]
# (key, controller field, caption, label, solution, precipitate, board, dissolves in excess), in the
# order of the salt tab's list.
SALTS = [
    ("MagnesiumSulphate", "magnesiumSulphate_TestEnv", "Magnesium Sulphate", "Magnesium sulphate solution", SOLUTION,
     WHITE_PPT, ["MgSO,4 + 2NaOH → Mg(OH),2↓ + Na,2SO,4  (a white precipitate)",
                 "Mg(OH),2 does not dissolve in excess NaOH"], False),
    ("CalciumNitrate", "calciumNitrate_TestEnv", "Calcium Nitrate", "Calcium nitrate solution", SOLUTION, WHITE_PPT,
     ["Ca(NO,3),2 + 2NaOH → Ca(OH),2↓ + 2NaNO,3  (a white precipitate)",
      "Ca(OH),2 does not dissolve in excess NaOH"], False),
    ("FerrousSulphate", "ferrusSulphate_TestEnv", "Ferrous Sulphate", "Ferrous sulphate solution", GREEN_SOLUTION,
     [0.4, 0.52, 0.33, 1], ["FeSO,4 + 2NaOH → Fe(OH),2↓ + Na,2SO,4  (a dirty green precipitate)",
                            "Fe(OH),2 does not dissolve in excess NaOH"], False),
    ("FerricChloride", "ferricChloride_TestEnv", "Ferric Chloride", "Ferric chloride solution", YELLOW_SOLUTION,
     [0.55, 0.24, 0.1, 1], ["FeCl,3 + 3NaOH → Fe(OH),3↓ + 3NaCl  (a reddish-brown precipitate)",
                            "Fe(OH),3 does not dissolve in excess NaOH"], False),
    ("CopperSulphate", "copperSulphate_TestEnv", "Copper Sulphate", "Copper sulphate solution", BLUE_SOLUTION,
     [0.35, 0.62, 0.95, 1], ["CuSO,4 + 2NaOH → Cu(OH),2↓ + Na,2SO,4  (a pale blue precipitate)",
                             "Cu(OH),2 does not dissolve in excess NaOH"], False),
    ("LeadNitrate", "leadNitrate_TestEnv", "Lead Nitrate", "Lead nitrate solution", SOLUTION, WHITE_PPT,
     ["Pb(NO,3),2 + 2NaOH → Pb(OH),2↓ + 2NaNO,3  (a white precipitate)",
      "Pb(OH),2 + 2NaOH → Na,2PbO,2 + 2H,2O  (it dissolves in excess)"], True),
    ("ZincSulphate", "zincSulphate_TestEnv", "Zinc Sulphate", "Zinc sulphate solution", SOLUTION, WHITE_PPT,
     ["ZnSO,4 + 2NaOH → Zn(OH),2↓ + Na,2SO,4  (a white precipitate)",
      "Zn(OH),2 + 2NaOH → Na,2ZnO,2 + 2H,2O  (it dissolves in excess)"], True),
]

YELLOW_POWDER = [0.95, 0.78, 0.25, 1]
# (key, controller field, caption, powder, board), in the order of the oxide tab's list.
OXIDES = [
    ("ZincOxide", "zincOxide_TestEnv", "Zinc Oxide", WHITE_PPT,
     ["ZnO + 2NaOH → Na,2ZnO,2 + H,2O  (it dissolves: zinc oxide is amphoteric)"]),
    ("AluminumOxide", "aluminumOxide_TestEnv", "Aluminum Oxide", WHITE_PPT,
     ["Al,2O,3 + 2NaOH → 2NaAlO,2 + H,2O  (it dissolves: amphoteric)"]),
    ("LeadOxide", "leadOxide_TestEnv", "Lead Oxide", YELLOW_POWDER,
     ["PbO + 2NaOH → Na,2PbO,2 + H,2O  (it dissolves: lead oxide is amphoteric)"]),
]

STEPS = [("ChooseSalt", "Choose a salt or an oxide from the tabs at the top."),
         ("PutTube", "Click the tube of the salt's solution in the rack to put it in the stand."),
         ("FillTube", "Click the tube of sodium hydroxide solution to pour a little into it."),
         ("ShakeTube", "Click the tube in the stand to shake it, and watch."),
         # This hint comes with the shake; the blackboard has the equation only once the precipitate has formed.
         ("FillAgain", "Watch the precipitate form and its equation come on the blackboard, then click the sodium "
                       "hydroxide tube again to add more."),
         ("ShakeAgain", "Click the tube in the stand to shake it again: does the precipitate dissolve?"),
         ("ReadBoard", "Read the blackboard: it explains what you saw."),
         ("PutOxideTube", "Click the empty tube in the rack to put it in the stand."),
         ("AddPowder", "Click the spatula to put a little of the oxide's powder into the tube."),
         ("PourOnOxide", "Click the tube of sodium hydroxide solution to pour some onto the powder."),
         ("StirOxide", "Click the glass rod to stir, and watch the powder."),
         # This hint comes with the stirring; the blackboard has the equation once the powder has gone.
         ("ReadOxideBoard", "Watch the powder dissolve in the alkali, then read its equation on the blackboard.")]

# ---- the shared bench ------------------------------------------------------------------------------
room, board_slab, board_frame = taskbench.room(BOARD_AT)
stand = apparatus.stand_and_clamp("TubeStand", STAND_AT, height=0.42, clamp_at=CLAMP_AT, reach=REACH, grip=TUBE_R,
                                 jaw=JAW)
common = O("CommonEnvironment", [], [board_slab, board_frame, stand, taskbench.rack("Rack", RACK_AT, 0.2)])

envs, all_labels = [], []
for key, field, caption, *test in SALTS + OXIDES:
    env, names = (salt_test if len(test) > 2 else oxide_test)(key, *test)  # an oxide's row: its powder, its board
    envs.append((key, field, caption, env))
    all_labels += names
controller = O("Salts", [dict({"type": NS + "TestsEnvironmentController", "commonEnvironment": R(common)},
                              **{f: R(e, NS + "TestEnvironment") for _, f, _, e in envs})],
               [e for *_, e in envs])

clock = taskbench.clock(NS)
game = O("GameManager", [{"type": NS + "GameManager", "timer": R(clock, NS + "Timer")}])

# ---- the screen: the salt tab and its list, reset, labels -----------------------------------------
TAB_AT, TAB_SIZE = (360, -20), (380, 56)
# Over the guidance's canvas, which the app brings to the front (5) once its sign-on has gone.
LIST_SORTING = 6
TAB2_AT = (TAB_AT[0] + TAB_SIZE[0] + 16, TAB_AT[1])
D = NS + "TabsDropdown"


def salt_tab(name, said, at, listed):
    """One tab: its button, its caption naming the chosen entry, its drop-down list."""
    btn = ui.button_at(name, said + " ▾", (at, TAB_SIZE, ui.TL, ui.TL), size=24, color=ui.NAVY)
    current = ui.button_at(name + "Current", "", (at, TAB_SIZE, ui.TL, ui.TL), size=24, color=ui.NAVY, active=False)
    rows = [(key, ui.button_at(key + "Item", caption, ((0, -k * 60), (TAB_SIZE[0], 56), ui.T, ui.T), size=24))
            for k, (key, caption) in enumerate(listed)]
    drop = ui.at(O(name.replace("Tab", "List"), [], [b for _, b in rows], ui=True, active=False),
                 (at[0], at[1] - 62), (TAB_SIZE[0], 60 * len(rows)), ui.TL)
    # The open list falls over the hint's panel (the guidance's canvas, above this one): it is drawn
    # over it, or two of its salts are hidden under the hint.
    return btn, current, ui.on_top(drop, LIST_SORTING), rows


(tab_btn, caption, dropdown, items), (tab2_btn, caption2, dropdown2, items2) = [
    salt_tab(name, said, at, [(key, entry) for key, _, entry, _ in listed]) for name, said, at, listed in (
        ("SaltTab", "Salts", TAB_AT, envs[:len(SALTS)]), ("OxideTab", "Oxides", TAB2_AT, envs[len(SALTS):]))]
reset_btn, labels_btn, pause_btn = taskbench.corner_buttons()
screen = screens.canvas("Canvas", [tab_btn, caption, tab2_btn, caption2, dropdown, dropdown2, clock, reset_btn,
                                   labels_btn, pause_btn], sorting=1)

tabs = O("TabsDropdown", [{"type": D, "firstTabCurrent": R(caption), "firtTabDropdown": R(dropdown),
                           "secondTabCurrent": R(caption2), "secondTabDropdown": R(dropdown2),
                           "firstTabButton": R(tab_btn), "secondTabButton": R(tab2_btn)}])
for which, (btn, current) in ((1, (tab_btn, caption)), (2, (tab2_btn, caption2))):
    bind(btn, call(tabs, D, "ShowHideDropDown", which))
    bind(current, call(tabs, D, "ShowHideDropDown", which))
for key, b in items + items2:
    bind(b, call(tabs, D, "Tab_" + key))
U = NS + "UIManager"
pause_caption = next(c for c in pause_btn["children"] if c["name"] == "PauseButtonText")
manager = O("UIManager", [{"type": U, "allLables": [R(n) for n in all_labels],
                           "pauseCaption": R(pause_caption, "Text")}])
bind_each([labels_btn, pause_btn], manager, U, ["Button_ToggleLabel", "PlayPauseGame"])
bind(reset_btn, call(controller, NS + "TestsEnvironmentController", "Reset_CurrentTestEnvironment"))

help_canvas = taskbench.help_windows(PLAN, TITLE, STEPS)

scene = {"objects": [camera.main((0.0, 1.36, -0.72), (20, 0, 0), fov=50, outline=False), camera.sun(), room, common,
                     controller, game, tabs, manager, screen, help_canvas, screens.event_system()]}
write_json(out_path(__file__, "PrecipitateReactions.json"), scene)
