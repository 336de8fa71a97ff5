#!/usr/bin/env python3
"""Writes ChemicalEqAndReac.json, the types-of-reactions bench: two tabs along the top,
"Balancing Chemical Equations" (the balancing quiz, a tab of its own) and "Chemical Reactions" with
the match quiz ("Concept") and one bench per type of reaction: magnesium burning and its oxide in
water with litmus (combination), green ferrous sulphate heated to brown oxide and fumes
(decomposition), an iron nail in copper sulphate (displacement), barium chloride into sodium
sulphate (double displacement) and copper heated to its black oxide and reduced by hydrogen
(oxidation and reduction). The burner's heat slider appears while a burner burns; the inference
tray slides up after each bench's last step; the camera lesson and the tour lead through all.

Every builder is the scene library's; this file holds only the bench's data.
"""
import functools
import re

from scenes import apparatus, benchsteps, chembench, kit, labels, labframe, out_path, ui, viewpoints
from scenes import write_json
from scenes.core import O, R
from scenes.curves import colour, move, scale, show, turn

import quizzes  # (the two quiz screens' data)


NS = "ChemicalEqAndReac."
GLASS, WATER, METAL = apparatus.GLASS, apparatus.WATER, apparatus.METAL
BURNER_AT = (-0.25, 0, 0.5)
BURNER_TOP = 0.2
part = functools.partial(chembench.part, NS)  # a part the student presses, of this lab


def bubbles(name, at, size, color, every=(0.15, 0.35), burst=(0.08, (0.2, 0.01, 0.2))):
    """A gas emitter, switched off until a step's clip shows it: it copies its bubble (a sphere that
    grows, rises and is gone after 3.5 s) at random intervals; a "Burst" surface above ends them.
    `burst` is how far above the emitter that surface stands and its size, in the emitter's space."""
    # A bubble grows to twice its first size and no more: living out its 3.5 s at the normal clock
    # (the burner off), the hydrogen's grew from 1 cm to over 10. It meets the surface by its own
    # trigger, so the gas thins out a little above where it comes out instead of rising 0.7 m (over
    # the blackboard, up to the tab bar).
    bubble = O(name + "Bubble", [{"type": NS + "BubbleScript", "maxGrowth": 2},
                                 {"type": "SphereCollider", "radius": 0.5, "isTrigger": True},
                                 apparatus.kinematic()], active=False)
    apparatus.look(bubble, "sphere", (0, 0, 0), (size, size, size), color)
    height, extent = burst
    top = O("Burst", [apparatus.box_collider(extent)], pos=(0, height, 0))
    return O(name, [{"type": NS + "bubbleRelease", "bubble": R(bubble), "minRandomRange": every[0],
                     "maxRandomRange": every[1]}], [bubble, top], active=False, pos=at)


def burner(triggers=("onBunsen", "offBunsen")):
    """The burner: a click lights it (its flame grows, the heat slider appears), the next puts it out.
    The flame's size follows the bench's clock (FlameLevel)."""
    flame = apparatus.prop("Flame", "capsule", (0, 2.0, 0), (1.2, 1.0, 1.2), apparatus.FLAME, active=False)
    flame["components"][0]["material"]["floats"] = {"_Flame_Size": 0.5}
    flame["components"].append({"type": NS + "FlameLevel"})
    x, _, z = BURNER_AT
    b = part("Burner", triggers, "cylinder", (x, BURNER_TOP / 2, z), (0.05, BURNER_TOP / 2, 0.05), apparatus.BRASS,
             kids=[flame])
    apparatus.dress(b, "burner")
    small, full = (0.4, 0.3, 0.4), (1.2, 1.0, 1.2)
    curves = {"onBunsen": [show("Flame", (0, True)), scale("Flame", (0, small), (1, full))]}
    if "offBunsen" in triggers:
        curves["offBunsen"] = [scale("Flame", (0, full), (0.8, small)), show("Flame", (0, True), (1, False))]
    return kit.clips(b, **curves)


BIG_TUBE = (0.065, 0.13, 0.065)  # the tubes of the benches without a burner, standing on the bench


def tube(name, pos, contents, rot=(0, 0, 0), level=0.5, kids=(), size=(0.045, 0.09, 0.045), triggers=()):
    """A test tube drawn by its glass, with what it holds as its first child ("<name>Liquid"); a part
    the student presses when it has `triggers`."""
    t = kit.part(NS, name, list(triggers), kids=list(kids), animator=bool(triggers))
    apparatus.look(t, "cylinder", pos, size, GLASS, rot)
    return apparatus.dress(t, "test_tube", liquid=contents, liquid_level=level)


# A 3D label the labels button shows and hides (tag "Label"), hidden as the bench opens.
label = functools.partial(labels.text3d, size=0.02, color=ui.INK, tag="Label", active=False)


def bench(name, kids):
    """A bench, hidden until its experiment opens it, with the soft board's text after its parts."""
    return O(name, [], list(kids) + [O("SoftBoard_Text", [{"type": "FormulaText", "text": "", "size": 5,
                                                            "color": ui.WHITE}], pos=(0, 0.95, 1.45),
                                        scale=(0.2, 0.2, 0.2))], active=False)


# ---- Combination: magnesium burns in air; its white oxide in water turns red litmus blue ----------
GREY_RIBBON, WHITE_ASH = [0.7, 0.72, 0.75, 1], [0.97, 0.97, 0.95, 1]
LITMUS_RED, LITMUS_BLUE = [0.85, 0.2, 0.25, 1], [0.2, 0.35, 0.85, 1]
ribbon_rest, ribbon_in_flame = (0.15, 0.01, 0.3), (-0.11, 0.36, 0.5)
strip = apparatus.prop("Ribbon", "cube", (0, 0, -0.62), (0.9, 0.6, 0.3), GREY_RIBBON)
glow = apparatus.prop("Glow", "sphere", (0, 0, -0.62), (2.5, 3, 0.5), [1, 1, 0.95, 1], active=False)
glass_rest, glass_over = (0.05, 0.01, 0.3), (0.3, 0.3, 0.5)
# The tongs hold the ribbon at their far end (0.136 m along -x from the tongs' middle): burnt, it is
# carried over the watch glass and its ash drops in, and the tongs go back to their rest.
ribbon_over_glass = (glass_rest[0] + 0.136, 0.07, glass_rest[2])
ribbon = part("Magnesium", ["ribbonToFlame"], "cube", ribbon_rest, (0.012, 0.008, 0.22), METAL, (0, 90, 0),
              kids=[strip, glow], states=[("ribbonToFlame", 2.2)],
              ribbonToFlame=[move("", (0, ribbon_rest), (0.4, ribbon_in_flame), (1.1, ribbon_in_flame),
                                  (1.6, ribbon_over_glass), (1.8, ribbon_over_glass), (2.2, ribbon_rest)),
                             show("Glow", (0, False), (0.45, True), (0.95, False)),
                             colour("Ribbon", (0, tuple(GREY_RIBBON)), (0.9, tuple(WHITE_ASH))),
                             show("Ribbon", (0, True), (1.7, False)),
                             show("../WatchGlass/Ash", (0, False), (1.7, True))])
watch_glass = part("WatchGlass", ["ashToTube"], "cylinder", glass_rest, (0.09, 0.006, 0.09), GLASS,
                   kids=[apparatus.prop("Ash", "sphere", (0, 1.5, 0), (0.5, 1.5, 0.5), WHITE_ASH, active=False)],
                   ashToTube=[move("", (0, glass_rest), (0.5, glass_over), (1, glass_rest)),
                              turn("", (0, (0, 0, 0)), (0.5, (0, 0, 60)), (1, (0, 0, 0))),
                              show("Ash", (0, True), (0.5, False)),
                              colour("../WaterTube/WaterTubeLiquid", (0, tuple(WATER)), (1, (0.92, 0.93, 0.95, 0.8)))])
strip_rest, strip_in = (0.5, 0.01, 0.3), (0.35, 0.2, 0.5)
litmus = part("RedLitmus", ["litmus_to_tube_red"], "cube", strip_rest, (0.015, 0.003, 0.08), LITMUS_RED,
              litmus_to_tube_red=[move("", (0, strip_rest), (0.5, strip_in)),
                                  turn("", (0, (0, 0, 0)), (0.5, (90, 0, 0))),
                                  colour("", (0, tuple(LITMUS_RED)), (0.6, tuple(LITMUS_RED)), (1, tuple(LITMUS_BLUE)))])
combination_bench = bench("CombinationBench", [
    burner(), ribbon, watch_glass, litmus, tube("WaterTube", (0.35, 0.1, 0.5), WATER),
    label("MagnesiumLabel", "Magnesium ribbon", (0.15, 0.1, 0.25)),
    label("LitmusLabel", "Red litmus", (0.5, 0.1, 0.25))])

# ---- Decomposition: green ferrous sulphate crystals turn white, then brown, with choking fumes -----
GREEN, BROWN = [0.45, 0.75, 0.45, 1], [0.55, 0.25, 0.1, 1]
tube_rest, tube_held = (0.35, 0.1, 0.35), (-0.25, 0.42, 0.5)
# In the tube's own space (0.09 m a unit along it, 0.045 across): the fumes end some 0.12 m over its
# mouth, the surface wide enough to meet them however the held tube leans.
fumes = bubbles("Fumes", (0, 1.2, 0), 0.018, [0.9, 0.9, 0.85, 0.7], burst=(1.2, (6, 0.1, 6)))
crystals = tube("FerrousSulphate", tube_rest, GREEN, level=0.35, kids=[fumes], triggers=["tubeToFlame"])
kit.clips(crystals, tubeToFlame=[move("", (0, tube_rest), (0.5, (0, 0.5, 0.45)), (1, tube_held)),
                                 turn("", (0, (0, 0, 0)), (1, (0, 0, -30)))])
heating = burner()
kit.clips(heating, onBunsen=[colour("../FerrousSulphate/FerrousSulphateLiquid", (0, tuple(GREEN)),
                                    (0.5, (0.95, 0.95, 0.9, 1)), (1, tuple(BROWN))),
                             show("../FerrousSulphate/Fumes", (0, False), (0.6, True))],
          offBunsen=[show("../FerrousSulphate/Fumes", (0, True), (0.2, False))])
decomposition_bench = bench("DecompositionBench", [
    crystals, heating,
    apparatus.stand_and_clamp("DecompositionStand", (-0.55, 0, 0.5), height=0.6, clamp_at=0.42, reach=0.3),
    label("CrystalsLabel", "Ferrous sulphate", (0.35, 0.32, 0.35))])

# ---- Displacement: an iron nail in blue copper sulphate turns brown; the solution turns green ------
BLUE_SOLUTION, GREEN_SOLUTION = [0.25, 0.5, 0.95, 0.8], [0.6, 0.85, 0.55, 0.8]
IRON, COPPER = [0.55, 0.56, 0.6, 1], [0.72, 0.38, 0.2, 1]
nail_rest, nail_in, nail_out = (-0.2, 0.01, 0.3), (-0.05, 0.16, 0.4), (-0.2, 0.01, 0.25)
nail = part("IronNail", ["nailIntoSolution", "nailOut"], "cylinder", nail_rest, (0.01, 0.08, 0.01), IRON,
            (0, 0, 90),
            nailIntoSolution=[move("", (0, nail_rest), (0.4, (-0.05, 0.4, 0.4)), (0.7, nail_in)),
                              turn("", (0, (0, 0, 90)), (0.4, (0, 0, 0))),
                              colour("", (0.7, tuple(IRON)), (1, tuple(COPPER))),
                              colour("../CopperSulphate/CopperSulphateLiquid", (0.7, tuple(BLUE_SOLUTION)),
                                     (1, tuple(GREEN_SOLUTION)))],
            nailOut=[move("", (0, nail_in), (0.5, (-0.05, 0.4, 0.4)), (1, nail_out)),
                     turn("", (0, (0, 0, 0)), (0.6, (0, 0, 0)), (1, (0, 0, 90)))])
displacement_bench = bench("DisplacementBench", [
    nail, tube("CopperSulphate", (-0.05, 0.14, 0.4), BLUE_SOLUTION, size=BIG_TUBE),
    tube("Reference", (0.15, 0.14, 0.4), BLUE_SOLUTION, size=BIG_TUBE),
    label("NailLabel", "Iron nail", (-0.2, 0.08, 0.3)), label("ReferenceLabel", "Copper sulphate", (0.15, 0.33, 0.4))])

# ---- Double displacement: barium chloride into sodium sulphate gives a white precipitate -----------
CLEAR = [0.85, 0.92, 1, 0.45]
CLOUDY = [0.96, 0.96, 0.96, 0.95]
bac_rest, bac_over = (0.15, 0.14, 0.4), (-0.09, 0.38, 0.4)
precipitate = apparatus.prop("Precipitate", "sphere", (0, -0.85, 0), (0.8, 0.2, 0.8), CLOUDY, active=False)
sodium = tube("SodiumSulphate", (-0.1, 0.14, 0.4), CLEAR, level=0.45, kids=[precipitate], size=BIG_TUBE,
              triggers=["shakeTube"])
kit.clips(sodium, shakeTube=[turn("", (0, (0, 0, 0)), (0.25, (0, 0, 12)), (0.5, (0, 0, -12)), (0.75, (0, 0, 8)),
                                  (1, (0, 0, 0))),
                             colour("SodiumSulphateLiquid", (0, tuple(CLOUDY)), (1, (0.92, 0.94, 0.98, 0.6))),
                             scale("Precipitate", (0, (0.8, 0.2, 0.8)), (1, (0.85, 0.4, 0.85)))])
barium = part("BariumChloride", ["pourBariumChloride"], "cylinder", bac_rest, BIG_TUBE, GLASS,
              pourBariumChloride=[move("", (0, bac_rest), (0.4, bac_over), (1, bac_rest)),
                                  turn("", (0, (0, 0, 0)), (0.4, (0, 0, 110)), (0.7, (0, 0, 110)), (1, (0, 0, 0))),
                                  colour("../SodiumSulphate/SodiumSulphateLiquid", (0.4, tuple(CLEAR)),
                                         (0.8, tuple(CLOUDY))),
                                  show("../SodiumSulphate/Precipitate", (0, False), (0.7, True))])
apparatus.dress(barium, "test_tube", liquid=CLEAR, liquid_level=0.45)
double_bench = bench("DoubleDisplacementBench", [
    barium, sodium, label("BariumLabel", "Barium chloride", (0.15, 0.33, 0.4)),
    label("SodiumLabel", "Sodium sulphate", (-0.1, 0.33, 0.4))])

# ---- Oxidation and reduction: copper heated in a dish turns black; hydrogen brings the brown back --
BLACK = [0.08, 0.08, 0.08, 1]
dish_rest, dish_on = (0.25, 0.02, 0.35), (-0.25, 0.32, 0.5)
powder = apparatus.prop("CopperPowder", "sphere", (0, 1.4, 0), (0.75, 2.2, 0.75), COPPER)
dish = part("ChinaDish", ["dishToTripod"], "cylinder", dish_rest, (0.1, 0.015, 0.1), [0.95, 0.95, 0.93, 1],
            kids=[powder], dishToTripod=[move("", (0, dish_rest), (0.5, (0, 0.45, 0.45)), (1, dish_on))])
oxidising = burner()
kit.clips(oxidising, onBunsen=[colour("../ChinaDish/CopperPowder", (0, tuple(COPPER)), (1, tuple(BLACK)))])
FLASK_AT = (0.3, 0.0, 0.55)
stream = bubbles("HydrogenStream", (-0.21, 0.37, 0.5), 0.01, [0.85, 0.92, 1, 0.7], every=(0.1, 0.2))
tap_rest = (0.3, 0.31, 0.55)
hydrogen = part("HydrogenTube", ["passHydrogen"], "cylinder", tap_rest, (0.03, 0.012, 0.03), [0.8, 0.2, 0.15, 1],
                (0, 0, 90),
                passHydrogen=[turn("", (0, (0, 0, 90)), (0.3, (0, 90, 90))),
                              show("../HydrogenStream", (0, False), (0.3, True)),
                              colour("../ChinaDish/CopperPowder", (0.3, tuple(BLACK)), (1, tuple(COPPER)))])
hydrogen_flask = apparatus.flask("HydrogenFlask", FLASK_AT, radius=0.08, neck=0.1, liquid_color=[0.8, 0.85, 0.9, 0.6])
delivery = apparatus.tube("DeliveryTube", [(0.3, 0.26, 0.55), (0.3, 0.4, 0.55), (-0.2, 0.4, 0.5), (-0.2, 0.36, 0.5)],
                          0.01, GLASS)
redox_bench = bench("RedoxBench", [
    dish, oxidising, hydrogen, stream, hydrogen_flask, delivery,
    apparatus.tripod("Tripod", BURNER_AT, height=0.3, radius=0.12),
    label("DishLabel", "Copper powder", (0.25, 0.12, 0.35)), label("HydrogenLabel", "Hydrogen", (0.3, 0.05, 0.45))])

# ---- the screen -------------------------------------------------------------------------------
inference = chembench.inference(NS, passes_clicks=False)
shell = labframe.Shell(NS, "Balance equations, match reactions to their types, and see combination, decomposition, "
                           "displacement, double displacement and redox reactions happen.",
                       # Up under Back, tall enough for its lines above its Next (in 110 px
                       # they ran out of the panel and under the button).
                       ((24, -190), (360, 280), ui.TL), objective_lines=200, labels=True, burner=(0, 2, 0),
                       extra=[inference], zoom_panel=True, objective_comps=[{"type": NS + "InstructionZoom"}],
                       rects=kit.INFERENCE_RECTS)


# ---- the quizzes --------------------------------------------------------------------------------
balancing_panel = quizzes.balancing_panel(NS)
match_panel = quizzes.match_panel(NS)

# ---- the lab: bus, frame, experiments, camera, tour ----------------------------------------------
shell.templates([combination_bench, decomposition_bench, displacement_bench, double_bench, redox_bench,
                 balancing_panel, match_panel], observe=True)
# The row of experiment buttons opens over a quiz screen: its buttons are fully opaque, so that the
# quiz's texts do not show through them.
for c in shell.tab_prefab["components"]:
    for colour_ in c.get("colors", {}).values():
        if isinstance(colour_, list) and len(colour_) == 4:
            colour_[3] = 1
manager = shell.manager()


# Each bench: its activity name, bench, step order, the tour bubble, side hint and board formula of
# each step, the inference tray's heading and text, and the contextual inference.
EXPERIMENTS = [
    # The burner is put out once the magnesium has burnt: nothing after needs its flame.
    ("Combination Reaction", combination_bench, [0, 1, 0, 2, 3], [
        ("Click the burner to light it.", "Light the burner", "2Mg + O_{2}"),
        ("Click the magnesium ribbon to hold it in the flame.", "Hold the magnesium in the flame",
         "2Mg + O_{2} \\rightarrow 2MgO"),
        ("Click the burner to turn it off.", "Turn the burner off", "2MgO"),
        ("Click the watch glass to tip the ash into the water.", "Tip the ash into the water",
         "MgO + H_{2}O \\rightarrow Mg(OH)_{2}"),
        ("Click the red litmus to dip it in the solution.", "Dip the red litmus in the solution",
         "Mg(OH)_{2}: red litmus turns blue")],
     "Combination reaction",
     "2Mg + O_{2} \\rightarrow 2MgO: magnesium and oxygen combine into one product, magnesium oxide.",
     "Magnesium burns with a dazzling white flame and combines with oxygen into white magnesium oxide. "
     "Two substances make one: a combination reaction."),
    ("Decomposition Reaction", decomposition_bench, [0, 1, 1], [
        ("Click the ferrous sulphate to hold it over the burner.", "Hold the crystals over the burner",
         "FeSO_{4}\\cdot 7H_{2}O"),
        ("Click the burner to heat the crystals.", "Heat the crystals",
         "2FeSO_{4} \\rightarrow Fe_{2}O_{3} + SO_{2} + SO_{3}"),
        ("Click the burner to turn it off.", "Turn the burner off", "Fe_{2}O_{3}")],
     "Decomposition reaction",
     "2FeSO_{4} \\rightarrow Fe_{2}O_{3} + SO_{2} + SO_{3}: one substance breaks down into several.",
     "Green ferrous sulphate crystals lose their water, then break down into brown ferric oxide, sulphur "
     "dioxide and sulphur trioxide: a decomposition reaction."),
    ("Displacement Reaction", displacement_bench, [0, 0], [
        ("Click the iron nail to put it in the copper sulphate solution.", "Put the nail in the solution",
         "Fe + CuSO_{4} \\rightarrow FeSO_{4} + Cu"),
        ("Click the iron nail to take it out.", "Take the nail out", "FeSO_{4}: green; Cu: brown")],
     "Displacement reaction",
     "Fe + CuSO_{4} \\rightarrow FeSO_{4} + Cu: the more reactive iron takes copper's place.",
     "Iron is more reactive than copper and displaces it from copper sulphate: the blue solution turns pale "
     "green and the nail is coated brown with copper."),
    ("Double Displacement Reaction", double_bench, [0, 1], [
        ("Click the barium chloride to pour it into the sodium sulphate.", "Pour the barium chloride",
         "Na_{2}SO_{4} + BaCl_{2} \\rightarrow BaSO_{4} + 2NaCl"),
        ("Click the sodium sulphate tube to shake it.", "Shake the tube", "BaSO_{4}: white precipitate")],
     "Double displacement reaction",
     "Na_{2}SO_{4} + BaCl_{2} \\rightarrow BaSO_{4} + 2NaCl: the two compounds exchange their ions.",
     "Sodium sulphate and barium chloride exchange ions: insoluble white barium sulphate settles as a "
     "precipitate and sodium chloride stays dissolved, a double displacement reaction."),
    ("Oxidation and Reduction", redox_bench, [0, 1, 2, 1], [
        ("Click the china dish to put it on the tripod.", "Put the dish on the tripod", "2Cu"),
        ("Click the burner to heat the copper.", "Heat the copper", "2Cu + O_{2} \\rightarrow 2CuO"),
        ("Click the hydrogen tap to pass hydrogen over the hot oxide.", "Pass hydrogen over the oxide",
         "CuO + H_{2} \\rightarrow Cu + H_{2}O"),
        ("Click the burner to turn it off.", "Turn the burner off", "Cu")],
     "Oxidation and reduction",
     "CuO + H_{2} \\rightarrow Cu + H_{2}O: copper oxide is reduced, hydrogen is oxidised.",
     "Heated copper gains oxygen and turns into black copper oxide: it is oxidised. Hydrogen takes the "
     "oxygen back: the oxide is reduced to brown copper and the hydrogen is oxidised to water."),
]
SUBSCRIPTS = str.maketrans("0123456789", "\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089")


def readable(formula):
    """A board's formula markup ("O_{2} \\rightarrow") in the characters a screen's text draws
    ("O\u2082 \u2192"): the inference tray is plain text, where the markup showed as it is written."""
    out = re.sub(r"_\{(\d+)\}", lambda m: m.group(1).translate(SUBSCRIPTS), formula)
    return out.replace("\\rightarrow", "\u2192").replace("\\cdot ", "\u00b7")


experiments = [benchsteps.experiment(shell, inference, name, bench, seq, steps, heading, readable(text), contextual,
                                      observeInstructionPrefab=R(shell.observe))
               for name, bench, seq, steps, heading, text, contextual in EXPERIMENTS]
balancing = quizzes.activity(NS, "balancing", balancing_panel, shell.instructions, shell.bubble)
match = quizzes.activity(NS, "match", match_panel, shell.instructions, shell.bubble)
controller = labframe.controller(NS, manager, [balancing, match] + experiments)

# The contextual inference comes while the inference tray is up at the bottom: it stands on the wall
# between the board and the bench, over neither, and right of where the row of seven experiments
# opens under its tab (it lay over the row's last buttons). Each bench the student finishes brings its own.
help_canvas = chembench.help_windows(
    "Types of chemical reactions: open Chemical Reactions in the bar above and choose a bench. Press the part "
    "each step asks for, read the equation on the board, and see the inference at the end.",
    extra={"separateInferenceEachRun": True}, inference_at=(370, 560), inference_size=(700, 160))
views = viewpoints.around(((0, 0.8, -1.0), 16), ((1.3, 0.75, 0.5), 22), ((0, 1.8, 0.5), 88))
scene = shell.scene(controller, (0, 0.25, 0.5), views, room=chembench.room(), extra=[help_canvas])
write_json(out_path(__file__, "ChemicalEqAndReac.json"), scene, ensure_ascii=False)
