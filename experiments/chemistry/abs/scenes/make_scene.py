#!/usr/bin/env python3
"""Writes ABS.json, the acids, bases and salts bench: three tabs along the top, "Natural indicator"
(turmeric paper; a China rose indicator boiled from petals), "Indicator test" (litmus, turmeric
paper and phenolphthalein on one solution, the observation table filling on the board) and
"Neutralisation" (an alkali neutralised by acid, followed with phenolphthalein and with methyl
orange). The student presses the part each step asks for; each press plays the part's clip and
the step's reaction on the other objects of the bench (the objects are named as the lab's reaction
tables name them). The camera lesson and the tour lead through all five.

Every builder is the scene library's; this file holds only the bench's data.
"""
from scenes import apparatus, benchsteps, chembench, kit, labels, labframe, out_path, ui, viewpoints
from scenes import write_json
from scenes.core import O, find, walk
from scenes.curves import colour, held, move, pour, scale, show, turn

NS = "ABS."
AT = (0, 0, 0.5)
GLASS, WATER, METAL, DARK, WOOD = apparatus.GLASS, apparatus.WATER, apparatus.METAL, apparatus.DARK, apparatus.WOOD
TURMERIC = [0.95, 0.72, 0.1, 1]
PASTE = [0.85, 0.55, 0.08, 1]
RED_BROWN = [0.7, 0.18, 0.08, 1]
PAPER = [0.97, 0.97, 0.95, 1]
SOAP = [0.85, 0.9, 0.95, 0.6]
LEMON = [0.98, 0.95, 0.6, 0.6]
ROSE = [0.85, 0.15, 0.35, 1]
ROSE_WATER = [0.75, 0.1, 0.35, 0.7]
MAGENTA = [0.8, 0.2, 0.6, 0.7]
LITMUS_RED, LITMUS_BLUE = [0.9, 0.3, 0.35, 1], [0.3, 0.45, 0.9, 1]
PINK = [1, 0.35, 0.75, 0.75]
YELLOW_LIQ = [1, 0.85, 0.15, 0.75]
RED_LIQ = [0.95, 0.2, 0.15, 0.75]
CLEAR = [0.85, 0.92, 1, 0.4]
WHITE = [0.97, 0.97, 0.97, 1]
# A bottle's cap lifted off and laid beside it, and put back.
CAP_OFF = [move("Cap", (0, (0, 1.15, 0)), (0.5, (0, 2, 0)), (1, (1.5, 0.2, 0)))]
CAP_ON = [move("Cap", (0, (1.5, 0.2, 0)), (0.5, (0, 2, 0)), (1, (0, 1.15, 0)))]


def part(name, triggers, mesh, pos, size, color, rot=(0, 0, 0), kids=(), states=None, filled=None, **curves):
    """A part the student presses, drawn by one mesh, with the clips of its states (one per trigger,
    or `states` (name, length) when it has more); a beaker `filled` (its liquid's colour and level) when told."""
    p = chembench.part(NS, name, triggers, mesh, pos, size, color, rot, kids,
                       states or [(t, 1.2) for t in triggers], **curves)
    return apparatus.dress(p, "beaker", liquid=filled[0], liquid_level=filled[1]) if filled else p


def actor(name, mesh, pos, size, color, states, rot=(0, 0, 0), kids=(), filled=None, **curves):
    """An object of the bench the reactions play states on (not pressed itself); a beaker `filled`
    (its liquid's colour and level) when told."""
    o = O(name, [kit.anim(name, states)], list(kids))
    apparatus.look(o, mesh, pos, size, color, rot)
    kit.clips(o, **curves)
    return apparatus.dress(o, "beaker", liquid=filled[0], liquid_level=filled[1]) if filled else o


def holder_of(name, pos, states, kids, **curves):
    """An object of the bench the reactions play states on that is only what it holds (a tube and
    its contents): its clips move and colour its children."""
    o = apparatus.group(name, pos, list(kids), comps=[kit.anim(name, states)])
    return kit.clips(o, **curves) if curves else o


def over_rim(name, said, size, y=1.5):
    """A vessel's name over its front rim (in its local frame, the rim at y 1; a capped bottle's name
    `y` higher, over its cap), turned to the camera: below the rim, its letters' plane facing the
    front, a side view looked at half of it through the vessel; above it and facing the camera, no
    view, all from higher up, sees it through its vessel."""
    return labels.text3d(name, said, (0, y, -0.56), size, labels.DARK_INK, comps=[{"type": "kit.FaceCamera"}])


def jar(name, at, width, solid, said, y, size):
    """A jar of a solid (`solid`: its name, height, width and colour), its name `y` over its foot
    (over its lid where it has one), turned to the camera: on the jar's face a side view read it
    edge-on."""
    stuff, height, across, colour_ = solid
    return apparatus.group(name, at, [
        apparatus.prop("JarGlass", "cylinder", (0, 0.05, 0), (width, 0.05, width), GLASS),
        apparatus.prop(stuff, "cylinder", (0, height, 0), (across, height, across), colour_),
        labels.text3d("JarLabel", said, (0, y, 0), size, labels.DARK_INK, comps=[{"type": "kit.FaceCamera"}])])


CAPPED = 1.75  # a capped bottle's name stands over its cap (the cap's top at 1.3)


def bottle(name, label, pos, liquid, size=(0.06, 0.07, 0.06)):
    """A reagent bottle with its name over it."""
    b = apparatus.prop(name, "cylinder", pos, size, GLASS)
    apparatus.dress(b, "beaker", liquid=liquid, liquid_level=0.6)
    b["children"].append(over_rim(name + "Label", label, 0.12))
    return b


def dropper(name, trigger, rest, over, times, drop, drips, drop_colour=CLEAR, via=(),
            size=(0.012, 0.08, 0.012), label=None, extra=()):
    """A dropper lying on the bench: pressed, it stands upright (by `times`[0]) and is carried (by
    way of `via`) `over` the vessel (by `times`[1]), drips there (its `drop` showing from each even
    to each odd time of `drips`) until `times`[2], lies down again from `times`[3] and is back at
    rest by `times`[4]; `label` (its name, words and letters' size) names what it holds."""
    up, there, leave, down, end = times
    shows = [(t, k % 2 == 0) for k, t in enumerate(drips)]
    kids = [apparatus.prop(drop, "sphere", (0, -1.05, 0), (1.2, 0.15, 1.2), drop_colour,
                           active=False)]
    if label:
        # Its name in a space of the world's scale (the dropper's own is a thin rod's), turned to the
        # camera: lying in the dropper's front plane, from a side view it was seen edge-on and half its
        # letters were taken for hidden behind the bench.
        # Its letters as tall on the screen as the bench's other names (`label`[2], for how near the
        # camera the dropper lies: with one size for all, the droppers' names at the bench's front
        # stood half as tall again as the bottles' behind them), beside the dropper's middle, where
        # the tour's pointer stands, rather than under it.
        unscaled = O(label[0] + "Space", scale=tuple(round(1 / c, 4) for c in size))
        unscaled["children"] = [labels.text3d(label[0], label[1], (0.035, -0.075, 0), label[2], labels.DARK_INK,
                                              comps=[{"type": "kit.FaceCamera"}])]
        kids.append(unscaled)
    lying, upright = (0, 0, 90), (0, 0, 0)
    return part(name, [trigger], "cylinder", rest, size, GLASS, lying, kids=kids,
                states=[(trigger, end)], **{trigger: [
                    move("", (0, rest), *via, (there, over), (leave, over), (end, rest)),
                    turn("", (0, lying), (up, upright), (down, upright), (end, lying)),
                    show(drop, (0, False), *shows)] + list(extra)})


# The board's text low on the board, where the front view sees it under the tab bar.
BOARD_AT = (chembench.BOARD_TEXT_AT[0], 0.9, chembench.BOARD_TEXT_AT[2])


def bench(name, kids):
    return benchsteps.bench(name, [apparatus.group("Set-up", AT, kids)], BOARD_AT)


# ---- turmeric paper -----------------------------------------------------------------------------
# Turmeric powder from its jar into the china dish, a little water stirred in to a paste, the paste
# spread on a filter paper, the dried paper cut into strips, one strip dipped in soap solution
# (it turns red-brown: a base) and one in lemon juice (it stays yellow: an acid).
dish_at = (0, 0.02, 0)
dish = actor("China_Dish", "sphere", dish_at, (0.16, 0.04, 0.16), WHITE,
             [("China_Dish", 1.2), ("Powder_Paste", 1.5)],
             kids=[apparatus.prop("Powder", "sphere", (0, 0.35, 0), (0.5, 0.3, 0.5), TURMERIC, active=False)],
             China_Dish=[show("Powder", (0, False), (0.6, True)), scale("Powder", (0.6, (0.1, 0.1, 0.1)),
                                                                         (1.2, (0.5, 0.3, 0.5)))],
             Powder_Paste=[colour("Powder", (0, tuple(TURMERIC)), (1.5, tuple(PASTE))),
                           scale("Powder", (0, (0.5, 0.3, 0.5)), (1.5, (0.7, 0.2, 0.7)))])
turmeric_jar = jar("TurmericJar", (-0.3, 0, 0.05), 0.09, ("JarPowder", 0.03, 0.08, TURMERIC), "Turmeric", 0.13, 0.01)
rest = (-0.18, 0.004, -0.12)
spoon_powder = apparatus.prop("SpatulaPowder", "sphere", (0, 0.5, 0.35), (3, 1.5, 0.2), TURMERIC, active=False)
spatula = part("Spatula", ["Spatula_Powder"], "cube", rest, (0.02, 0.004, 0.16), METAL, (0, 20, 0),
               kids=[spoon_powder], states=[("Spatula_Powder", 1.5), ("Spatula", 1.8)],
               Spatula_Powder=[move("", (0, rest), (0.4, (-0.3, 0.14, 0.05)), (0.7, (-0.3, 0.08, 0.05)),
                                    (1.0, (0, 0.12, 0)), (1.5, rest)),
                               show("SpatulaPowder", (0, False), (0.7, True), (1.1, False))],
               Spatula=[move("", (0, rest), (0.3, (0, 0.06, 0)), (0.6, (0.02, 0.05, 0.02)), (0.9, (-0.02, 0.05, -0.02)),
                             (1.2, (0.25, 0.03, 0)), (1.5, (0.3, 0.03, 0)), (1.8, rest)),
                        show("SpatulaPowder", (0, False), (1.0, True), (1.5, False))])
beaker_rest = (0.35, 0.07, 0.1)
beaker = part("Beaker", ["Beaker"], "cylinder", beaker_rest, (0.1, 0.07, 0.1), GLASS, states=[("Beaker", 1.5)],
              Beaker=pour(beaker_rest, (0.08, 0.2, 0), 70, length=1.5), filled=(WATER, 0.6))
paper = actor("Filter_Paper", "cylinder", (0.3, 0.002, -0.1), (0.2, 0.002, 0.2), PAPER,
              [("Filter_Paper_Color", 1.8), ("Filter_Paper", 1.2)],
              Filter_Paper_Color=[colour("", (0, tuple(PAPER)), (1.2, tuple(PAPER)), (1.8, tuple(TURMERIC)))],
              Filter_Paper=[turn("", (0, (0, 0, 0)), (0.6, (0, 8, 0)), (1.2, (0, 0, 0)))])
# Back from the bench's right front corner, where the tour's nearer view put their handle under the
# labels button.
scissor_rest = (0.52, 0.006, -0.02)
scissors = part("Scissor", ["Scissor"], "cube", scissor_rest, (0.03, 0.006, 0.12), DARK, (0, 30, 0),
                # The second blade turns on a pivot that undoes the first blade's stretch: turned
                # inside the stretched blade itself it would be skewed, not a blade.
                kids=[apparatus.group("BladePivot", (0, 0, 0), [
                          apparatus.prop("BladeTwo", "cube", (0, 0, 0), (0.03, 0.006, 0.12), METAL, (0, 30, 0))],
                          scale=(1 / 0.03, 1 / 0.006, 1 / 0.12)),
                      apparatus.prop("Rings", "cylinder", (0, 0, -0.55), (1.6, 1, 0.3), [0.8, 0.1, 0.1, 1])],
                Scissor=[move("", (0, scissor_rest), (0.4, (0.3, 0.02, -0.22)), (0.8, (0.3, 0.02, 0.0)),
                              (1.2, scissor_rest)),
                         turn("BladePivot/BladeTwo", (0, (0, 30, 0)), (0.5, (0, 0, 0)), (0.6, (0, 30, 0)), (0.7, (0, 0, 0)),
                              (0.8, (0, 30, 0)))])
strips = O("Litums_Paper (1)", [], [
    apparatus.prop("Strip%d" % (i + 1), "cube", (0.24 + 0.06 * i, 0.002, -0.1), (0.04, 0.002, 0.16), TURMERIC,
                   active=False) for i in range(3)])


def dipping(name, label, at, liquid, strip, rest, laid, turns=None):
    """A beaker of `liquid` standing `at`, its name over its rim: pressed, it has turmeric paper strip
    `strip` lifted from `rest` and dipped in it (turning `turns` where it does), then laid at `laid`."""
    path, (x, _, z) = "../Litums_Paper (1)/" + strip, at
    curves = [move(path, (0, rest), (0.6, (x, 0.32, 0.02)), (1.0, (x, 0.12, z)), (1.9, (x, 0.12, z)), (2.5, laid)),
              turn(path, (0, (0, 0, 0)), (0.6, (90, 0, 0)), (1.9, (90, 0, 0)), (2.5, (0, 0, 0)))]
    if turns:
        curves.append(colour(path, (1.1, tuple(TURMERIC)), (1.9, tuple(turns))))
    return part(name, [name], "cylinder", at, (0.1, 0.07, 0.1), GLASS, states=[(name, 2.5)],
                kids=[over_rim(label[0], label[1], 0.14)], filled=(liquid, 0.7), **{name: curves})


soap = dipping("Soap_Solution", ("SoapLabel", "Soap solution"), (-0.45, 0.07, 0.25), SOAP, "Strip1",
               (0.24, 0.002, -0.1), (0.0, 0.002, -0.25), RED_BROWN)
lemon = dipping("Lemon_Juice", ("LemonLabel", "Lemon juice"), (-0.2, 0.07, 0.3), LEMON, "Strip2",
                (0.3, 0.002, -0.1), (0.08, 0.002, -0.25))
# Parts in the order the bench holds them: the sequence below names them by these places.
turmeric = bench("TurmericBench", [spatula, beaker, scissors, soap, lemon, dish, turmeric_jar, paper, strips])


# ---- China rose solution -----------------------------------------------------------------------
# Water from a beaker into the pot on the tripod (the bench clock starts), the burner lit (the water
# boils; the clock runs in time lapse while it does), rose petals tipped in (the water turns rose),
# stirred with a splinter (it deepens to magenta), the burner off, the solution strained into a
# beaker: the China rose indicator.
tripod = apparatus.tripod("Tripod", (0, 0, 0.05), height=0.22, radius=0.11)
pot_rest, pot_on = (-0.35, 0.05, -0.05), (0, 0.27, 0.05)
# The water and the petals are seen at the brim, where a student looking into the pot sees them.
petals = apparatus.prop("Petals", "sphere", (0, 1.08, 0), (0.7, 0.12, 0.7), ROSE, active=False)
water = apparatus.prop("PotWater", "cylinder", (0, 1.0, 0), (0.92, 0.04, 0.92), WATER, active=False)
# The bubbles rise through the water's surface and burst above it, over and over while the water
# boils (their own looping clip, so they go on under the petals and the stirring until the burner is
# off); the pot's metal hides whatever is below the brim.
BUBBLES, BUBBLE_LOOP = [((-0.45, 0.1), 0.0), ((0.1, -0.35), 0.3), ((0.4, 0.25), 0.55), ((-0.1, 0.4), 0.8)], 1.4


def bubble_rise(i, x, z, start):
    low, high = (x, 0.92, z), (x, 1.3, z)
    keys = ([(0, low)] if start else []) + [(start, low), (start + 0.4, high), (start + 0.41, low), (BUBBLE_LOOP, low)]
    return move("Bubble%d" % i, *keys, smooth=False)


bubbles = kit.clips(O("Bubbles", [kit.anim("Bubbles", [kit.state("Rise", BUBBLE_LOOP, loop=True)], default="Rise")],
                      [apparatus.prop("Bubble%d" % i, "sphere", (x, 0.92, z), (0.16, 0.5, 0.16), [1, 1, 1, 0.85])
                       for i, ((x, z), _) in enumerate(BUBBLES)], active=False),
                    Rise=[bubble_rise(i, x, z, t) for i, ((x, z), t) in enumerate(BUBBLES)])
pot = part("Pot", ["Pot"], "cylinder", pot_rest, (0.16, 0.05, 0.16), METAL,
           kids=[petals, water, bubbles],
           states=[("Pot", 1.5), ("Boilling", 3), ("Stop_Boilling", 1), ("PotWaterRoseColor", 2),
                   ("PotWaterColorChange", 3), ("Pot_Return", 2)],
           # The pot's own clips show its water (as the beaker pours it in) and take it away (as it is
           # strained off): shown from the beaker's clip, which holds its last frame, the water stayed in
           # the pot after it had been poured into the beaker.
           Pot=[move("", (0, pot_rest), (0.7, (-0.2, 0.4, 0)), (1.5, pot_on)), show("PotWater", (0, False), (1.4, True))],
           Boilling=[show("Bubbles", (0, True))],
           Stop_Boilling=[show("Bubbles", (0, True), (0.5, False))],
           PotWaterRoseColor=[colour("PotWater", (0, tuple(WATER)), (2, tuple(ROSE_WATER))),
                              colour("Petals", (0, tuple(ROSE)), (2, (0.7, 0.55, 0.55, 1)))],
           PotWaterColorChange=[colour("PotWater", (0, tuple(ROSE_WATER)), (3, tuple(MAGENTA))),
                                colour("Petals", (0, (0.7, 0.55, 0.55, 1)), (3, (0.75, 0.75, 0.7, 1)))],
           Pot_Return=held(pot_on, (0.3, 0.42, 0.0), (0.6, 1.6, 2), (0, 0, -60))
           + [show("PotWater", (0, True), (1.4, False)), show("Petals", (0, True), (1.4, False))])
beaker1_rest = (-0.45, 0.07, 0.25)
beaker1 = actor("Beaker 1", "cylinder", beaker1_rest, (0.1, 0.07, 0.1), GLASS, [("Beaker", 2)], filled=(WATER, 0.7),
                Beaker=pour(beaker1_rest, (-0.1, 0.45, 0.05), -80, length=2)
                + [show("Beaker 1Liquid", (0, True), (1.5, False))])
# The burner stands low enough under the tripod for its flame to be seen between its mouth and the
# gauze.
FLAME_LIT, FLAME_LOW = (1.4, 0.7, 1.4), (0.5, 0.25, 0.5)
flame = apparatus.prop("Flame", "capsule", (0, 1.7, 0), FLAME_LIT, apparatus.FLAME, active=False)
burner = part("Burner", ["Burner", "Burner_Off"], "cylinder", (0, 0.065, 0.05), (0.05, 0.065, 0.05),
              apparatus.BRASS, kids=[flame], states=[("Burner", 1), ("Burner_Off", 1)],
              Burner=[show("Flame", (0, True)), scale("Flame", (0, FLAME_LOW), (1, FLAME_LIT))],
              Burner_Off=[scale("Flame", (0, FLAME_LIT), (0.8, FLAME_LOW)), show("Flame", (0, True), (1, False))])
apparatus.dress(burner, "burner")
# The sign: red words on a white card lying on the table in front of the burner, large enough to be
# read from the front view (as the bench's other names are).
sign = O("Canvas1.2", [], [apparatus.group("BurnerOnSign", (-0.2, 0, -0.12), [
    apparatus.prop("SignCard", "cube", (0, 0.002, 0), (0.19, 0.004, 0.06), WHITE),
    labels.text3d("SignText", "Burner on", (0, 0.0045, 0), 0.015, [0.75, 0.08, 0.02, 1], rot=(90, 0, 0))],
    active=False)], pos=(0, 0, 0.05))
dish_rest = (0.3, 0.02, -0.15)
dish = part("Dish", ["Dish"], "sphere", dish_rest, (0.14, 0.03, 0.14), WHITE, states=[("Dish", 1.5)],
            kids=[apparatus.prop("DishPetals", "sphere", (0, 0.5, 0), (0.7, 0.6, 0.7), ROSE)],
            Dish=pour(dish_rest, (0.08, 0.45, 0.0), 80, length=1.5) + [show("DishPetals", (0, True), (0.8, False))])
splinter_rest = (0.45, 0.005, -0.2)
splinter = part("Splinter", ["Splinter"], "cylinder", splinter_rest, (0.008, 0.12, 0.008), WOOD, (0, 0, 90),
                states=[("Splinter", 2)],
                Splinter=[move("", (0, splinter_rest), (0.5, (0.02, 0.45, 0.05)), (0.8, (0.04, 0.42, 0.07)),
                               (1.1, (0.0, 0.42, 0.03)), (1.4, (-0.03, 0.42, 0.06)), (2, splinter_rest)),
                          turn("", (0, (0, 0, 90)), (0.5, (0, 0, 10)), (1.5, (0, 0, 10)), (2, (0, 0, 90)))])
strainer_rest = (0.6, 0.01, 0.2)
strainer = part("Strainer", ["Strainer"], "sphere", strainer_rest, (0.1, 0.03, 0.1), [0.7, 0.7, 0.72, 1],
                states=[("Strainer", 2)],
                # A quarter turn lays the handle along the flat strainer's x: its own x then runs up
                # the strainer's thin y, widened to stay as thick as it is across.
                kids=[apparatus.prop("Handle", "cylinder", (0.9, 0.2, 0), (0.33, 0.8, 0.1), DARK, (0, 0, 90))],
                # It comes to rest on the beaker's rim (it stayed 5 cm over it, in the air, once strained).
                Strainer=[move("", (0, strainer_rest), (0.8, (0.48, 0.165, 0.1)), (2, (0.48, 0.165, 0.1)))])
beaker_at = (0.48, 0.07, 0.1)
beaker = actor("Beaker", "cylinder", beaker_at, (0.1, 0.07, 0.1), GLASS, [("Bekar_Liquid", 2)], filled=(MAGENTA, 0.5),
               Bekar_Liquid=[show("BeakerLiquid", (0, False), (0.8, True)),
                             scale("BeakerLiquid", (0.8, (0.9, 0.05, 0.9)), (2, (0.9, 0.5, 0.9)))])
find(beaker, "BeakerLiquid")["active"] = False
# The clock turns about its upright to face each view straight on (kit.FaceCamera along the view):
# facing the front only, the side views saw its face edge-on and its letters faint. It stands at the
# bench's right back, where no view has the tripod, the pot or a beaker before it, half as large again
# so that it reads from there: at its left front the reset prompt came over its caption, and from the
# right the pot on the tripod stood before it.
clock = O("Clock", [{"type": NS + "ClockController"}, {"type": "kit.FaceCamera", "uprightAlongView": True}], [
    labels.text3d("ClockFace", "00:00", (0, 0.068, -0.026), 0.012, [0.2, 1, 0.4, 1]),
    apparatus.block("ClockCase", (0, 0.05, 0), (0.14, 0.1, 0.05), DARK),
    labels.text3d("ClockCaption", "Clock", (0, 0.03, -0.026), 0.011, ui.WHITE)], pos=(0.35, 0, 0.5))
clock["transform"]["scale"] = [1.5, 1.5, 1.5]
rose = bench("RoseBench", [pot, burner, dish, splinter, strainer, beaker1, tripod, sign, beaker, clock])


# ---- indicator test ------------------------------------------------------------------------------
# A solution poured into the beaker, then red litmus (turns blue), blue litmus (stays blue) and
# turmeric paper (turns red) dipped in it, then phenolphthalein dropped in (the solution turns
# pink): it is a base. The observation table on the board fills row by row.
def paper_strip(name, trigger, x, colour_from, colour_to):
    rest = (x, 0.002, -0.2)
    dip = (0.0, 0.12, 0.05)
    # Dipped, the strip is laid on the white tile (on its top, not inside it).
    keys = [move("", (0, rest), (0.6, (0, 0.3, 0.02)), (1.0, dip), (2.0, dip), (2.6, (x, 0.006, -0.28))),
            turn("", (0, (0, 0, 0)), (0.6, (90, 0, 0)), (2.0, (90, 0, 0)), (2.6, (0, 0, 0)))]
    if colour_from != colour_to:
        keys.append(colour("", (1.1, tuple(colour_from)), (2.0, tuple(colour_to))))
    return part(name, [trigger], "cube", rest, (0.03, 0.002, 0.14), colour_from, states=[(trigger, 2.6)],
                **{trigger: keys})


ROWS = ["Red litmus paper: turns blue", "Blue litmus paper: stays blue", "Turmeric paper: turns red",
        "Phenolphthalein: turns pink. The solution is a base."]


bottle_rest = (-0.3, 0.07, 0.15)
naoh = part("Solution_Bottle", ["liquid"], "cylinder", bottle_rest, (0.07, 0.07, 0.07), GLASS,
            states=[("liquid", 2)],
            kids=[over_rim("SolutionLabel", "NaOH solution", 0.12)],
            liquid=pour(bottle_rest, (-0.08, 0.25, 0.05), -90, length=2)
            + [show("../Liquid", (0, False), (1.0, True)), scale("../Liquid", (1.0, (0.14, 0.01, 0.14)),
                                                                (1.8, (0.14, 0.05, 0.14)))], filled=(CLEAR, 0.7))
beaker = apparatus.prop("TestBeaker", "cylinder", (0, 0.08, 0.05), (0.16, 0.08, 0.16), GLASS)
apparatus.dress(beaker, "beaker", liquid=None)
liquid = actor("Liquid", "cylinder", (0, 0.05, 0.05), (0.14, 0.05, 0.14), CLEAR, [("Color_Change", 3)],
               Color_Change=[colour("", (0, tuple(CLEAR)), (3, tuple(PINK)))])
liquid["active"] = False
red = paper_strip("Red_Litums_Paper", "Red_Litums_Paper", 0.2, LITMUS_RED, LITMUS_BLUE)
blue = paper_strip("blue_Litums_Paper", "Blue_Litmus_paper", 0.27, LITMUS_BLUE, LITMUS_BLUE)
yellow = paper_strip("Yellow_paper", "Yellow_paper", 0.34, TURMERIC, RED_BROWN)
pip_rest = (0.5, 0.008, 0.1)
pipette = dropper("Pipette", "Pipette_ind", pip_rest, (0.0, 0.3, 0.05), (0.4, 0.8, 1.5, 1.6, 2),
                  "Drop", (1.0, 1.3), [1, 1, 1, 0.7], via=[(0.5, (0.45, 0.2, 0.25))],
                  size=(0.014, 0.09, 0.014))
ind = bottle("PhenolphthaleinBottle", "Phenolphthalein", (0.45, 0.07, 0.25), CLEAR, size=(0.06, 0.07, 0.06))
tile = apparatus.prop("WhiteTile", "cube", (0.27, 0.002, -0.28), (0.3, 0.004, 0.1), WHITE)
b = bench("IndicatorBench", [naoh, red, blue, yellow, pipette, beaker, liquid, ind, tile])
rows = O("Rows", [], [labels.text3d("Row%d" % i, said, (0, 0.015 - 0.05 * i, 0), 0.011,
                                    ui.WHITE, active=False) for i, said in enumerate(ROWS)])
heading = labels.text3d("TableHeading", "<b>Observation table</b>", (0, 0.07, 0), 0.011,
                        [1, 0.9, 0.4, 1], richText=True)
b["children"].append(O("ObservationTable", [], [rows, heading],
                       pos=(BOARD_AT[0], BOARD_AT[1] + 0.03, BOARD_AT[2]), active=False))
indicator = b


# ---- neutralisation with phenolphthalein ----------------------------------------------------------
# The test tube of sodium hydroxide solution set in its stand (the spare tube put away), the
# phenolphthalein bottle opened, drops of it added (the solution turns pink; the pipette goes back
# and the bottle is closed), dilute hydrochloric acid added drop by drop (the pink goes: the base
# is neutralised), then a drop of alkali again (pink comes back).
def tube_with_liquid(name, liquid_color, kids=()):
    """A test tube group whose liquid ("TubeLiquid") and whatever `kids` the reactions show sit in it."""
    glass = apparatus.prop(name + "Glass", "cylinder", (0, 0.08, 0), (0.03, 0.08, 0.03), GLASS)
    apparatus.dress(glass, "test_tube", liquid=None)
    liq = apparatus.prop("TubeLiquid", "cylinder", (0, 0.045, 0), (0.024, 0.04, 0.024), liquid_color)
    return [glass, liq] + list(kids)


tube_rest, in_stand = (-0.3, 0.0, -0.1), (0, 0.025, 0.05)
# The tube's own animator holds its liquid's colour, so each change of colour is one of its states
# (a dropper's clip colouring it would be overridden by the state the tube stands in).
tube = holder_of("Test_Tube", tube_rest, [("Color_Disolve", 2.5), ("Neutralised", 2.4), ("Pink_Again", 1.9)],
                 tube_with_liquid("Tube", CLEAR),
                 Color_Disolve=[colour("TubeLiquid", (0, tuple(CLEAR)), (2.5, tuple(PINK)))],
                 Neutralised=[colour("TubeLiquid", (0.9, tuple(PINK)), (2.4, tuple(CLEAR)))],
                 Pink_Again=[colour("TubeLiquid", (0.9, tuple(CLEAR)), (1.9, tuple(PINK)))])
holder = part("Test_Tube_Holder", ["Test_Tube_Holder_InitialPlacement"], "cube", (0, 0.02, 0.05),
              (0.16, 0.04, 0.06), WOOD, states=[("Test_Tube_Holder_InitialPlacement", 1.5), ("TestTube_rotation", 2.5)],
              Test_Tube_Holder_InitialPlacement=[move("../Test_Tube", (0, tube_rest), (0.7, (-0.15, 0.25, 0)),
                                                      (1.5, in_stand))],
              TestTube_rotation=[turn("../Test_Tube", (0, (0, 0, 0)), (0.5, (0, 0, 12)), (1, (0, 0, -12)),
                                      (1.5, (0, 0, 12)), (2, (0, 0, -12)), (2.5, (0, 0, 0)))])
spare = holder_of("Test_Tube (1)", (-0.45, 0, -0.05), [("Disable_testtube", 1)], tube_with_liquid("Spare", CLEAR),
                  Disable_testtube=[move("", (0, (-0.45, 0, -0.05)), (0.8, (-0.6, 0, 0.3))), show("", (1, False))])
bottle_at = (0.3, 0.07, 0.2)
cap = apparatus.prop("Cap", "cylinder", (0, 1.15, 0), (0.55, 0.15, 0.55), [0.2, 0.2, 0.22, 1])
ph_bottle = part("Phenolphthalein_Bottel", ["Phenolphthalein_Bottel_Cap_Open"], "cylinder", bottle_at,
                 (0.06, 0.07, 0.06), GLASS, kids=[cap, over_rim("PhLabel", "Phenolphthalein", 0.12, CAPPED)],
                 states=[("Phenolphthalein_Bottel_Cap_Open", 1), ("Phenolphthalein_Bottel_CapClose", 1)],
                 Phenolphthalein_Bottel_Cap_Open=CAP_OFF, Phenolphthalein_Bottel_CapClose=CAP_ON,
                 filled=(CLEAR, 0.6))
pip_rest = (0.5, 0.008, 0.0)
over_tube = (0.0, 0.3, 0.05)
pipette = part("Pipette", ["Pipette_3_1_phenolp"], "cylinder", pip_rest, (0.012, 0.08, 0.012), GLASS, (0, 0, 90),
               states=[("Pipette_3_1_phenolp", 2), ("Pipette_3_1_sodium", 1)],
               kids=[apparatus.prop("Drop", "sphere", (0, -1.05, 0), (1.2, 0.15, 1.2), [1, 1, 1, 0.7], active=False)],
               Pipette_3_1_phenolp=[move("", (0, pip_rest), (0.5, (0.3, 0.25, 0.2)), (1.0, over_tube),
                                         (2, over_tube)),
                                    turn("", (0, (0, 0, 90)), (0.4, (0, 0, 0))),
                                    show("Drop", (0, False), (1.2, True), (1.5, False))],
               Pipette_3_1_sodium=[move("", (0, over_tube), (1, pip_rest)), turn("", (0, (0, 0, 0)), (1, (0, 0, 90)))])
acid_rest = (-0.3, 0.008, -0.2)
acid = dropper("Acid_Dropper", "HCl_Drops", acid_rest, over_tube, (0.5, 0.6, 2.4, 2.5, 3),
               "AcidDrop", (0.8, 1.0, 1.4, 1.6), label=("AcidLabel", "dil. HCl", 0.0075))
# The base's dropper lies at the bench's right front, the acid's at its left: side by side at the
# left front, from the right the two lined up one behind the other and their names stood close
# together (and in the middle the panel's toggle stood over it).
alkali = dropper("Alkali_Dropper", "NaOH_Drop", (0.25, 0.008, -0.16), over_tube,
                 (0.5, 0.6, 1.9, 2.0, 2.5), "AlkaliDrop", (0.8, 1.0),
                 label=("AlkaliLabel", "NaOH", 0.0068))
phenolphthalein = bench("PhenolphthaleinBench", [holder, ph_bottle, pipette, acid, alkali, tube, spare])


# ---- neutralisation with methyl orange ------------------------------------------------------------
# The test tube set in its stand and the pellet bottle opened, sodium hydroxide pellets taken in by
# spatula, water added (they dissolve; the tube is shaken), methyl orange dropped in (yellow in the
# base; the bottle's cap goes back once it has been opened), dilute acid dropped in (orange where
# it falls), stirred (red: the acid has neutralised the base and is in excess).
tube_kids = tube_with_liquid("Tube", CLEAR, [
    apparatus.prop("Pellets", "sphere", (0, 0.012, 0), (0.02, 0.012, 0.02), WHITE, active=False)])
contents = holder_of("Test_Tube", (0, 0, 0),
                     [("Spatula_Crystel1", 1), ("Test_Tube_Liquid", 2), ("YellowColorLiquid1", 2),
                      ("Color_dissolve_re", 2), ("RedDissolve", 1.5), ("FinalLiquidSolution", 1.5)], tube_kids,
                 Spatula_Crystel1=[show("Pellets", (0, False), (0.8, True)), show("TubeLiquid", (0, False))],
                 Test_Tube_Liquid=[show("TubeLiquid", (0, False), (0.6, True)),
                                   scale("TubeLiquid", (0.6, (0.024, 0.01, 0.024)), (2, (0.024, 0.04, 0.024))),
                                   show("Pellets", (0, True), (1.8, False))],
                 YellowColorLiquid1=[colour("TubeLiquid", (0, tuple(CLEAR)), (2, tuple(YELLOW_LIQ)))],
                 Color_dissolve_re=[colour("TubeLiquid", (0, tuple(YELLOW_LIQ)), (2, (1, 0.55, 0.15, 0.75)))],
                 # Red before the stand has stopped shaking, when the last clip takes the tube over.
                 RedDissolve=[colour("TubeLiquid", (0, (1, 0.55, 0.15, 0.75)), (1.5, tuple(RED_LIQ)))],
                 FinalLiquidSolution=[scale("TubeLiquid", (0, (0.024, 0.04, 0.024)), (1.5, (0.024, 0.045, 0.024)))])
tube1_rest = (-0.4, 0.0, -0.1)
tube1 = holder_of("Test_Tube_1", tube1_rest, [("Test_tube_1", 1.5)], [contents],
                  Test_tube_1=[move("", (0, tube1_rest), (0.7, (-0.2, 0.3, 0)), (1.5, (0, 0.025, 0.05)))])
shake = [turn("../Test_Tube_1", (0, (0, 0, 0)), (0.4, (0, 0, 12)), (0.8, (0, 0, -12)), (1.2, (0, 0, 12)),
              (1.6, (0, 0, 0)))]
holder = part("Test_Tube_Holder", ["Test_Tube_Holder_3_2"], "cube", (0, 0.02, 0.05), (0.16, 0.04, 0.06), WOOD,
              states=[("Test_Tube_Holder_3_2", 1.5), ("Test_Tube_Holder_Stair", 1.6), ("Test_Tube_Holder_Stair_2", 1.6),
                      ("Test_Tube_Holder_Stair_Final", 1.6)],
              Test_Tube_Holder_3_2=[scale("", (0, (0.16, 0.04, 0.06)), (1.5, (0.16, 0.04, 0.06)))],
              Test_Tube_Holder_Stair=shake, Test_Tube_Holder_Stair_2=shake, Test_Tube_Holder_Stair_Final=shake)
jar_at = (-0.3, 0, 0.25)
jar_cap = actor("NaOH_Pallets_Bottle_Cap", "cylinder", (-0.3, 0.105, 0.25), (0.07, 0.012, 0.07), [0.9, 0.9, 0.9, 1],
                [("NaOH_Pallets_Bottle_Cap", 1)],
                NaOH_Pallets_Bottle_Cap=[move("", (0, (-0.3, 0.105, 0.25)), (0.5, (-0.3, 0.15, 0.25)),
                                              (1, (-0.42, 0.006, 0.25)))])
pellet_jar = jar("NaOH_Pallets_Bottle", jar_at, 0.07, ("JarPellets", 0.02, 0.06, WHITE), "NaOH pellets", 0.16, 0.011)
spat_rest = (-0.15, 0.004, -0.2)
spatula = part("Spatula", ["Spatula", "Spatula_final"], "cube", spat_rest, (0.015, 0.003, 0.15), METAL, (0, 20, 0),
               kids=[apparatus.prop("SpatulaPellets", "sphere", (0, 1, 0.4), (1.5, 2, 0.15), WHITE, active=False)],
               states=[("Spatula", 1.5), ("Spatula_final", 2)],
               Spatula=[move("", (0, spat_rest), (0.5, (-0.3, 0.12, 0.25)), (1.0, (0, 0.3, 0.05)), (1.5, spat_rest)),
                        show("SpatulaPellets", (0, False), (0.5, True), (1.0, False))],
               Spatula_final=[move("", (0, spat_rest), (0.5, (0, 0.3, 0.05)), (0.8, (0.01, 0.25, 0.05)),
                                   (1.1, (-0.01, 0.25, 0.05)), (1.4, (0.01, 0.25, 0.05)), (2, spat_rest)),
                              turn("", (0, (0, 20, 0)), (0.5, (90, 0, 0)), (1.5, (90, 0, 0)), (2, (0, 20, 0)))])
beaker_rest = (0.3, 0.07, 0.25)
beaker = part("Beaker_2", ["Beaker_2"], "cylinder", beaker_rest, (0.1, 0.07, 0.1), GLASS, states=[("Beaker_2", 1.5)],
              Beaker_2=pour(beaker_rest, (0.08, 0.3, 0.05), 80, length=1.5), filled=(WATER, 0.6))
over_tube = (0.0, 0.3, 0.05)
mo_rest, hcl_rest = (0.45, 0.008, 0.0), (0.45, 0.008, -0.1)
methyl_pip = dropper("Methyl_Pipette", "Pipette_use_Methyl_Orange", mo_rest, over_tube,
                     (0.5, 1.1, 2, 2.1, 2.5), "MoDrop", (1.3, 1.6), [1, 0.6, 0.1, 0.8],
                     via=[(0.6, (0.55, 0.25, 0.25))])
mo_bottle = actor("Methyl_Orange_Bottel", "cylinder", (0.55, 0.07, 0.25), (0.06, 0.07, 0.06), GLASS,
                  [("Methyl_Orange_Bottel_Cap", 1), ("Methyl_Orange_Bottel_Cap_Return", 1)],
                  kids=[apparatus.prop("Cap", "cylinder", (0, 1.15, 0), (0.55, 0.15, 0.55), [0.9, 0.4, 0.1, 1]),
                        over_rim("MoLabel", "Methyl orange", 0.15, CAPPED)],
                  Methyl_Orange_Bottel_Cap=CAP_OFF, Methyl_Orange_Bottel_Cap_Return=CAP_ON,
                  filled=([1, 0.55, 0.1, 0.7], 0.6))
hcl_pip = dropper("Acid_Pipette", "Pipette_3_2", hcl_rest, over_tube, (0.5, 0.6, 2, 2.1, 2.5),
                  "AcidDrop", (0.8, 1.0, 1.3, 1.5), label=("AcidLabel", "dil. HCl", 0.0085))
methyl = bench("MethylBench", [holder, spatula, beaker, methyl_pip, hcl_pip, tube1, pellet_jar, jar_cap, mo_bottle])


# ---- the screen and the frame ---------------------------------------------------------------------
inference = chembench.inference(NS, (960, 170))
shell = labframe.Shell(NS, "Find out which substances are acids and which are bases, with natural indicators "
                           "(turmeric, China rose), litmus and phenolphthalein, and see an acid neutralise a base.",
                       ((24, -200), (360, 280), ui.TL), objective_lines=200, tab_width=1100, title="Acid, Base & Salt -  Basics",
                       extra=[inference], zoom_panel=True, labels=True,
                       rects=chembench.TALL_INFERENCE_RECTS)
# The names on the bottles, jars and droppers are the lab's labels: the labels button hides and
# shows them.
for bench_ in (turmeric, rose, indicator, phenolphthalein, methyl):
    for o, _ in walk(bench_):
        if o["name"].endswith("Label") and any(c["type"] == "TextMesh" for c in o["components"]):
            o["tag"] = "Label"
shell.templates([turmeric, rose, indicator, phenolphthalein, methyl])
manager = shell.manager()  # the lab carries its tab tree in code


# Each experiment: its name, key, bench, step order, and per step (bubble, side hint, board
# formula); the inference tray's heading and text; the contextual inference.
EXPERIMENTS = [
    ("Turmeric paper", "TURMERIC", turmeric, ["Spatula", "Beaker", "Scissor", "Soap_Solution", "Lemon_Juice"], [
        ("Click the spatula to take turmeric powder into the china dish.", "Take turmeric powder",
         "Turmeric powder"),
        ("Click the beaker to add a little water and make a paste.", "Add water to the powder",
         "Turmeric + water = turmeric paste"),
        ("Click the scissors to cut the dried turmeric paper into strips.", "Cut the paper into strips",
         "Turmeric paper strips"),
        ("Click the soap solution to dip a strip in it.", "Dip a strip in soap solution",
         "Soap solution (a base): turmeric turns red"),
        ("Click the lemon juice to dip a strip in it.", "Dip a strip in lemon juice",
         "Lemon juice (an acid): turmeric stays yellow")],
     "Turmeric paper",
     "Turmeric turns red-brown in a base (soap solution) and stays yellow in an acid (lemon juice): turmeric "
     "is a natural indicator of bases.",
     "Turmeric is a natural indicator: it turns red in a base and stays yellow in an acid."),
    ("China rose solution", "ROSE", rose, ["Pot", "Burner", "Dish", "Splinter", "Burner", "Strainer"], [
        ("Click the pot to put it on the tripod and pour water into it.", "Pour water into the pot", "Water in the pot"),
        ("Click the burner to light it and boil the water.", "Light the burner", "Boiling water"),
        ("Click the dish to tip the China rose petals into the pot.", "Add the petals",
         "Petals in hot water: the colour comes out"),
        ("Click the splinter to stir the petals.", "Stir the petals", "The water turns magenta"),
        ("Click the burner to turn it off.", "Turn the burner off", "Let the solution cool"),
        ("Click the strainer to strain the solution into the beaker.", "Strain the solution",
         "China rose indicator")],
     "China rose indicator",
     "Boiled China rose petals give a magenta solution: it turns dark pink (magenta) in an acid and green in a "
     "base, so it is a natural indicator.",
     "China rose solution is a natural indicator: magenta in an acid, green in a base."),
    ("Indicator test", "Indicator", indicator,
     ["Solution_Bottle", "Red_Litums_Paper", "blue_Litums_Paper", "Yellow_paper", "Pipette"], [
        ("Click the bottle to pour the solution into the beaker.", "Pour the solution", "The solution to test"),
        ("Click the red litmus paper to dip it in the solution.", "Dip the red litmus", "Red litmus in the solution"),
        ("Click the blue litmus paper to dip it in the solution.", "Dip the blue litmus", "Blue litmus in the solution"),
        ("Click the turmeric paper to dip it in the solution.", "Dip the turmeric paper",
         "Turmeric paper in the solution"),
        ("Click the pipette to add phenolphthalein to the solution.", "Add phenolphthalein",
         "Phenolphthalein in the solution")],
     "Indicator test",
     "Red litmus turns blue, blue litmus stays blue, turmeric turns red and phenolphthalein turns pink: the "
     "solution is a base.",
     "Every indicator shows the same: the solution is a base."),
    ("Using Phenolphthalein Indicator", "UPI", phenolphthalein,
     ["Test_Tube_Holder", "Phenolphthalein_Bottel", "Pipette", "Acid_Dropper", "Alkali_Dropper"], [
        ("Click the stand to set the test tube of sodium hydroxide solution in it.", "Set up the test tube",
         "NaOH (aq)"),
        ("Click the phenolphthalein bottle to open it.", "Open the phenolphthalein", "Phenolphthalein"),
        ("Click the pipette to add phenolphthalein to the tube.", "Add phenolphthalein",
         "NaOH + phenolphthalein: pink"),
        ("Click the dropper to add dilute hydrochloric acid drop by drop.", "Add the acid",
         "NaOH + HCl \u2192 NaCl + H<sub>2</sub>O"),
        ("Click the other dropper to add a drop of sodium hydroxide again.", "Add a drop of alkali",
         "A drop more of NaOH: pink again")],
     "Neutralisation",
     "Phenolphthalein is pink in the base; the acid neutralises the base to salt and water and the pink goes. A "
     "drop of base more and the solution is basic, and pink, again.",
     "An acid neutralises a base: acid + base \u2192 salt + water."),
    ("Using Methyl Orange", "Methyl", methyl,
     ["Test_Tube_Holder", "Spatula", "Beaker_2", "Methyl_Pipette", "Acid_Pipette", "Spatula"], [
        ("Click the stand to set the test tube in it and open the pellet bottle.", "Set up the test tube",
         "NaOH pellets"),
        ("Click the spatula to put a few sodium hydroxide pellets in the tube.", "Put the pellets in",
         "NaOH (s)"),
        ("Click the beaker to add water and dissolve the pellets.", "Add water", "NaOH (aq)"),
        ("Click the pipette to add methyl orange.", "Add methyl orange", "NaOH + methyl orange: yellow"),
        ("Click the other pipette to add dilute hydrochloric acid.", "Add the acid",
         "NaOH + HCl \u2192 NaCl + H<sub>2</sub>O"),
        ("Click the spatula to stir the solution.", "Stir the solution", "Excess acid: methyl orange turns red")],
     "Neutralisation",
     "Methyl orange is yellow in the base; the acid neutralises it to salt and water, and once the acid is in "
     "excess methyl orange turns red.",
     "An acid neutralises a base: methyl orange yellow in the base, red once the acid is in excess."),
]
experiments = [benchsteps.experiment(shell, inference, name, bench_, labframe.step_order(NS, bench_, seq), steps,
                                      heading, text, contextual, ActiveExperiment=key)
               for name, key, bench_, seq, steps, heading, text, contextual in EXPERIMENTS]
controller = labframe.controller(NS, manager, experiments)

# The contextual inference comes while the inference tray is up at the bottom: it stands on the wall
# between the board and the bench, over neither. Each bench the student finishes brings its own.
help_canvas = chembench.help_windows(
    "Acids, bases and salts: choose a tab in the bar above, then an experiment. Press the part each step asks "
    "for, watch the colours change and read the board.", extra={"separateInferenceEachRun": True},
    inference_at=(0, 560))
# The side views stand back from the bench's ends far enough that the droppers lying there keep their
# names in the window: from 0.9 the dilute acid's lay across the screen's foot, cut there.
views = viewpoints.around(((0, 0.6, -0.6), 12), ((1.1, 0.55, 0.5), 22), ((0, 1.3, 0.5), 88))
# The table reaches back under the bench's back row (its beakers, bottles and jar stood in the air past
# its far edge): 1.9 deep, its front edge where it was.
room = chembench.room()
table = next(o for o in room if o["name"] == "Table")
table["transform"]["position"][2] = 0.25
table["transform"]["scale"][2] = 1.9
scene = shell.scene(controller, (0, 0.15, 0.5), views, room=room, extra=[help_canvas])
write_json(out_path(__file__, "ABS.json"), scene, ensure_ascii=False)
