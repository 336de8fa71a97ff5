"""The set-ups of the extraction benches, each a group under an apparatus copy, standing at the bench's
middle (0, 0, 0.5): an electrolytic refining cell (impure anode and pure cathode hung from a clamp
into the electrolyte, a battery and its plug), a heating bench (ore jar, porcelain dish, tripod,
burner, stirrer, and for the reductions a coke jar, for mercury a lid with its condenser and
receiver, for the carbonate ores a lid with a hole), the aluminium displacement tray for manganese and
the sodium chloride furnace with its electrodes and collector.

The parts' names are the names the runs' step lists give (make_scene.py); the slow changes (ore
roasting in the dish, the cathode growing) are animator states of the objects the bench's reactions
name."""
import functools
import math

from scenes import apparatus, chembench, geometry, kit
from scenes import meshes as M
from scenes.curves import colour, move, pour, scale, show, turn
from scenes.labels import text3d

NS = "ExtractionOfMetals."
AT = (0, 0, 0.5)
GLASS = apparatus.GLASS
# A solid glass rod: clearer glass would leave only its edges to see.
ROD_GLASS = [0.72, 0.86, 0.95, 0.8]
PORCELAIN = [0.95, 0.95, 0.92, 1]
WOOD = apparatus.WOOD
SMOKE = [0.82, 0.82, 0.8, 0.55]
COKE = [0.12, 0.12, 0.12, 1]
REACTION_SECONDS = 8
TRIPOD_HEIGHT = 0.3
part = functools.partial(chembench.part, NS)  # a part the student presses, of this lab


def with_animator(o, name, states):
    """Gives a prop an animator of its own (the target of a bench reaction): `states` are (name,
    length, curves) triples."""
    o["components"].append(kit.anim(name, [kit.state(n, length, curves=cs) for n, length, cs in states]))
    return o


def jar(name, trigger, x, z, over, tilt, powder, kids_path, full, extra=(), foot=None):
    """A wide-mouthed jar of powder standing at (x, z): a click lifts it `over` the vessel and tips
    it; the powder (`kids_path` below the set-up, at its `full` scale) appears in the vessel as it
    pours, a flattened ball growing up from `foot` (in its parent's frame) when given."""
    rest = (x, 0.06, z)
    p = kit.part(NS, name, [trigger])
    apparatus.look(p, "cylinder", rest, (0.08, 0.06, 0.08), GLASS)
    apparatus.dress(p, "beaker", liquid=powder, liquid_level=0.55)
    small = tuple(c * 0.2 for c in full)
    return kit.clips(p, **{trigger: pour(rest, over, tilt, length=1) +
                           [show("../" + kids_path, (0, False), (0.55, True)),
                            scale("../" + kids_path, (0.5, small), (0.8, tuple(full)))] + list(extra) +
                           ([] if foot is None else
                            [move("../" + kids_path, (0.5, lying_on(foot, small)), (0.8, lying_on(foot, full)))])})


def lying_on(foot, size):
    """Where a ball of `size` (a unit sphere scaled) lies on a floor at height `foot`."""
    return (0, foot + size[1] / 2, 0)


def smoke(name, color, at, size=0.05):
    """Puffs rising over a vessel from `at`; hidden until a reaction shows them."""
    puffs = [apparatus.prop("%sPuff%d" % (name, i), "sphere", (x * size, y * size, 0), (size,) * 3, color)
             for i, (x, y) in enumerate(((-0.4, 0), (0.35, 1.1), (-0.15, 2.2)))]
    return apparatus.group(name, at, puffs, active=False)


def heating_bench(name, ore, oxide, metal, coke=False, condenser=False, holed_lid=False, burners=1,
                  self_reduce=False):
    """The ore heated in a porcelain dish on a tripod over the burner: the dish's contents (child 0)
    turn from ore to oxide as they roast ("Reaction"), and from oxide to metal with coke or under
    the condenser's lid ("Reaction2"); the smoke (child 1) rises while they roast."""
    # The dish's foot (0.015 below its middle) stands on the tripod's gauze, whose top is 0.01 over
    # the ring; the lid (0.006 half thick) rests on the dish's rim, 0.018 over its middle.
    gauze_top = TRIPOD_HEIGHT + 0.01
    dish_rest, dish_on = (0.26, 0.015, -0.12), (0, gauze_top + 0.015, 0)
    lid_on = (0, dish_on[1] + 0.018 + 0.006, 0)
    # The contents lie on the dish's inner floor, 4 mm over its foot: in the dish's frame (its half
    # size, 0.015 high) at -11/15; the coke lies on them.
    floor = (-0.015 + 0.004) / 0.015
    full, coke_full, burnt = (0.75, 0.9, 0.75), (0.55, 0.45, 0.55), (0.45, 0.35, 0.45)
    contents = apparatus.prop("Contents", "sphere", lying_on(floor, full), full, ore, active=False)
    # Copper's oxide reduces itself as it is made: the ore goes through the oxide's colour to the metal's.
    turns = [(REACTION_SECONDS * 0.45, tuple(oxide)), (REACTION_SECONDS * 0.9, tuple(metal))] if self_reduce else \
        [(REACTION_SECONDS * 0.8, tuple(oxide))]
    roast = [colour("", (0, tuple(ore)), *turns),
             show("../../Smoke", (0, True), (REACTION_SECONDS - 0.5, False))]
    reduce = [colour("", (0, tuple(oxide)), (REACTION_SECONDS * 0.8, tuple(metal)))]
    if coke:
        reduce.append(show("../Coke", (0, True), (REACTION_SECONDS * 0.7, False)))
    if condenser:
        reduce += [show("../../Condenser/Vapour", (0, False), (1, True), (REACTION_SECONDS - 0.5, False)),
                   show("../../Condenser/Receiver/Mercury", (0, False), (2, True)),
                   scale("../../Condenser/Receiver/Mercury", (2, (0.05, 0.002, 0.05)), (REACTION_SECONDS, (0.1, 0.01, 0.1))),
                   scale("", (0, full), (REACTION_SECONDS, burnt)),
                   move("", (0, lying_on(floor, full)), (REACTION_SECONDS, lying_on(floor, burnt)))]
    with_animator(contents, "Contents", [("Reaction", REACTION_SECONDS, roast), ("Reaction2", REACTION_SECONDS, reduce)])
    kids = [contents]
    if coke:
        kids.append(apparatus.prop("Coke", "sphere", lying_on(floor + full[1], coke_full), coke_full, COKE,
                                   active=False))
    # The porcelain evaporating dish: a shallow round bowl with a lip.
    bowl = geometry.vessel([(0.0, 0.0), (0.03, 0.0), (0.055, 0.012), (0.065, 0.03)], 0.004)
    dish = kit.part(NS, "Ceramic_Dish", ["CeramicDishToStand"], kids=kids)
    scl = (0.13, 0.015, 0.13)
    apparatus.look(dish, M.asset(bowl.in_frame((0, 0.015, 0), scl), "dish", "cylinder"), dish_rest,
                   scl, PORCELAIN)
    kit.clips(dish, CeramicDishToStand=[move("", (0, dish_rest), (0.5, (0.15, 0.45, -0.06)),
                                             (1, dish_on))])
    # The burner under the tripod: its flame is child 0, lit and put out by the bench.
    flame = apparatus.prop("Flame", "capsule", (0, 1.45, 0), (1.8, 0.55, 1.8), apparatus.FLAME,
                           active=False)
    second = ["Burner2", "BurnerOff2"] if burners > 1 else []
    burner = kit.part(NS, "Burner", ["Burner", "BurnerOff"] + second, kids=[flame])
    apparatus.look(burner, "cylinder", (0, 0.11, 0), (0.045, 0.11, 0.045), apparatus.BRASS)
    apparatus.dress(burner, "burner")
    parts = [apparatus.tripod("Tripod", (0, 0, 0), height=TRIPOD_HEIGHT, radius=0.1), burner, dish,
             jar("Jaar_Body", "Jaar_Body", 0.46, -0.1, (0.36, 0.2, -0.12), 100, ore, "Ceramic_Dish/Contents",
                 full, foot=floor),
             smoke("Smoke", SMOKE, (0, 0.37, 0))]
    # The glass rod (0.24 long, 14 mm thick, so that it reads as a rod from the student's seat, not a
    # sliver) is lifted clear of the tripod at its left, brought over the dish and lowered into it;
    # leaning 10 degrees about the dish's axis its end circles 21 mm from the middle, inside the flat
    # of the floor (29 mm), 1 mm over it (the dish's wall is 4 mm), and it leaves the same way.
    rod_r = 0.007
    rod_rest, rod_half, lean = (-0.28, rod_r, -0.16), 0.12, 10  # lying on the bench
    in_dish = (0, dish_on[1] - 0.015 + 0.004 + rod_r + 0.001 + rod_half * math.cos(math.radians(lean)), 0)
    over_dish, aside = (0, in_dish[1] + 0.055, 0), (-0.2, in_dish[1] + 0.115, -0.08)
    parts.append(part("Stirrer", ["Stirrer"], "cylinder", rod_rest, (2 * rod_r, rod_half, 2 * rod_r), ROD_GLASS,
                      (0, 0, 90),
                      Stirrer=[move("", (0, rod_rest), (0.12, aside), (0.22, over_dish), (0.3, in_dish),
                                    (0.8, in_dish), (0.88, over_dish), (0.95, aside), (1, rod_rest)),
                               turn("", (0, (0, 0, 90)), (0.12, (0, 0, lean)), (0.3, (0, 0, lean)),
                                    (0.45, (0, 120, lean)), (0.6, (0, 240, lean)), (0.8, (0, 360, lean)),
                                    (0.95, (0, 360, lean)), (1, (0, 360, 90)))]))
    if coke:
        parts.append(jar("Coke_Jar", "Small_Bowl", -0.46, -0.1, (-0.11, 0.5, 0), -100, COKE, "Ceramic_Dish/Coke",
                         coke_full, foot=floor + full[1]))
    if holed_lid or condenser:
        lid_rest = (-0.4, 0.006, 0.2)
        triggers = ["LidToDish"] + (["RemoveLid"] if holed_lid else [])
        kids = [apparatus.prop("Hole", "cylinder", (0, 0.6, 0), (0.25, 0.5, 0.25), [0.15, 0.15, 0.15, 1])] if holed_lid else []
        curves = {"LidToDish": [move("", (0, lid_rest), (0.5, (0.2, 0.5, 0.1)), (1, lid_on))]}
        if condenser:
            curves["LidToDish"].append(show("../Condenser", (0, False), (0.9, True)))
        if holed_lid:
            curves["RemoveLid"] = [move("", (0, lid_on), (0.5, (0.2, 0.5, 0.1)), (1, lid_rest))]
        parts.append(part("Lid", triggers, "cylinder", lid_rest, (0.15, 0.006, 0.15), PORCELAIN, kids=kids, **curves))
    if condenser:
        # The lid's delivery tube rises from the dish and runs down through the condenser into the
        # receiving flask, which a clamp holds; vapour shows in the tube while the oxide decomposes.
        path = [(0, lid_on[1] + 0.006, 0), (0, 0.5, 0), (0.12, 0.56, 0.05), (0.4, 0.38, 0.15), (0.46, 0.2, 0.15)]
        jacket = apparatus.rod("Jacket", (0.16, 0.54, 0.065), (0.36, 0.41, 0.135), 0.025, [0.8, 0.9, 1, 0.3])
        receiver = apparatus.group("Receiver", (0.46, 0, 0.15), [
            apparatus.shaped("ReceiverGlass", M.conical_flask(0.07, 0.17, 0.018), "conical-flask", (0, 0.085, 0),
                             (0.14, 0.085, 0.14), apparatus.GLASS_WALL),
            apparatus.prop("Mercury", "cylinder", (0, 0.012, 0), (0.1, 0.01, 0.1), [0.78, 0.8, 0.84, 1], active=False)])
        vapour = apparatus.tube("Vapour", path[1:], 0.009, [0.75, 0.75, 0.78, 0.7], active=False)
        cond = apparatus.group("Condenser", (0, 0, 0), [apparatus.tube("DeliveryTube", path, 0.011, GLASS), jacket,
                                                        vapour, receiver,
                                                        apparatus.stand_and_clamp("CondenserStand", (0.11, 0, 0.1),
                                                                                  height=0.6, clamp_at=0.475, reach=0.2)],
                               active=False)
        parts.append(cond)
    return apparatus.group(name, AT, parts)


def electrodes(anode_color, cathode_color, up, down, rod_x=-0.26, length=0.24, gap=0.07):
    """The electrode holder: a boss on the retort rod with its arm and bar, the anode and cathode
    hanging from the bar; "StandUpToDown" slides it from `up` down the rod to `down`, so the
    electrodes dip in. The bar is over the vessel at the bench's middle."""
    reach = -rod_x
    kids = [apparatus.prop("Arm", "cube", (reach / 2, 0, 0), (reach, 0.014, 0.014), apparatus.METAL),
            apparatus.prop("Bar", "cube", (reach, -0.01, 0), (0.24, 0.02, 0.03), WOOD),
            apparatus.prop("Anode", "cube", (reach - gap, -0.02 - length / 2, 0), (0.035, length, 0.06), anode_color),
            apparatus.prop("Cathode", "cube", (reach + gap, -0.02 - length / 2, 0), (0.008, length, 0.06),
                           cathode_color)]
    stand = kit.part(NS, "Stand", ["StandUpToDown"], kids=kids)
    boss = geometry.rounded_box((0.05, 0.05, 0.05), 0.008)
    apparatus.look(stand, M.asset(boss.in_frame((0, 0, 0), (1, 1, 1)), "boss", "cube"), (rod_x, up, 0), (1, 1, 1),
                   apparatus.DARK)
    kit.clips(stand, StandUpToDown=[move("", (0, (rod_x, up, 0)), (1, (rod_x, down, 0)))])
    rod = apparatus.group("StandRod", (rod_x, 0, 0), [
        apparatus.block("StandFoot", (0.05, 0.01, 0), (0.22, 0.02, 0.16), apparatus.DARK),
        apparatus.prop("StandPole", "cylinder", (0, 0.33, 0), (0.02, 0.33, 0.02), apparatus.METAL)])
    return stand, rod


def battery_and_plug(at=(0.36, 0, 0.02), wire_to=((-0.07, 0.34, 0), (0.07, 0.34, 0))):
    """A battery on the bench; its plug lies beside it until "PlugIn" pushes it home, when the leads
    to the electrodes show; "PlugOut" draws it back."""
    x, _, z = at
    box = apparatus.group("Battery", at, [
        apparatus.block("BatteryCase", (0, 0.06, 0), (0.14, 0.12, 0.1), [0.15, 0.2, 0.3, 1]),
        apparatus.prop("BatteryPlus", "cylinder", (-0.03, 0.125, 0), (0.02, 0.008, 0.02), [0.8, 0.15, 0.1, 1]),
        apparatus.prop("BatteryMinus", "cylinder", (0.03, 0.125, 0), (0.02, 0.008, 0.02), apparatus.DARK)])
    plug_rest, plug_in = (x + 0.13, 0.012, z - 0.1), (x, 0.14, z)
    leads = apparatus.group("Leads", (0, 0, 0), [
        apparatus.tube("LeadRed", [(x - 0.03, 0.14, z), (x - 0.05, 0.45, z - 0.02), wire_to[0][:1] + (0.45, 0),
                                   wire_to[0]], 0.004, [0.8, 0.15, 0.1, 1]),
        apparatus.tube("LeadBlack", [(x + 0.03, 0.14, z), (x, 0.5, z - 0.02), wire_to[1][:1] + (0.45, 0),
                                     wire_to[1]], 0.004, apparatus.DARK)], active=False)
    plug = part("Plug", ["PlugIn", "PlugOut"], "cylinder", plug_rest, (0.03, 0.015, 0.03), apparatus.DARK, (90, 0, 0),
                PlugIn=[move("", (0, plug_rest), (0.6, plug_in)), turn("", (0, (90, 0, 0)), (0.6, (0, 0, 0))),
                        show("../Leads", (0, False), (0.6, True))],
                PlugOut=[move("", (0, plug_in), (0.6, plug_rest)), turn("", (0, (0, 0, 0)), (0.6, (90, 0, 0))),
                         show("../Leads", (0, True), (0.1, False))])
    return [box, plug, leads]


def refining_cell(name, impure, pure, electrolyte):
    """Electrolytic refining: the beaker is filled with the metal's salt solution, the impure anode and
    pure cathode lowered into it, and with the current on the cathode thickens as the anode wears
    away and the impurities settle under it as anode mud ("Refine" of "Deposit")."""
    beaker = kit.part(NS, "Beaker", ["Beaker"])
    apparatus.look(beaker, "cylinder", (0, 0.16, 0), (0.3, 0.16, 0.3), GLASS)
    apparatus.dress(beaker, "beaker", liquid=electrolyte, liquid_level=0.6)
    beaker["children"][-1]["active"] = False
    kit.clips(beaker, Beaker=[show("BeakerLiquid", (0, False), (0.1, True)),
                              scale("BeakerLiquid", (0.1, (0.9, 0.05, 0.9)), (1, (0.9, 0.6, 0.9))),
                              move("BeakerLiquid", (0.1, (0, -0.95, 0)), (1, (0, -0.4, 0)))])
    # Lowered, the bar rests just above the rim: the electrodes reach into the solution.
    stand_part, rod = electrodes(impure, pure, up=0.54, down=0.36)
    mud = apparatus.prop("Deposit", "cylinder", (-0.07, 0.01, 0), (0.02, 0.002, 0.02),
                         [0.35, 0.3, 0.22, 1])
    with_animator(mud, "Deposit", [("Refine", REACTION_SECONDS, [
        scale("", (0, (0.02, 0.002, 0.02)), (REACTION_SECONDS, (0.1, 0.008, 0.1))),
        scale("../Stand/Anode", (0, (0.035, 0.24, 0.06)), (REACTION_SECONDS, (0.018, 0.22, 0.05))),
        scale("../Stand/Cathode", (0, (0.008, 0.24, 0.06)), (REACTION_SECONDS, (0.03, 0.24, 0.065)))])])
    kids = [beaker, stand_part, rod, mud] + battery_and_plug(wire_to=((-0.07, 0.36, 0), (0.07, 0.36, 0)))
    return apparatus.group(name, AT, kids)


def thermite_tray(name):
    """Manganese displaced by aluminium: manganese dioxide and aluminium powder poured into a clay
    crucible on a tray of sand, mixed, a magnesium fuse set in it and lit; the mixture flares white,
    glows and leaves a bead of manganese ("Thermite" of the crucible's contents)."""
    sand = apparatus.block("SandTray", (0, 0.03, 0), (0.4, 0.06, 0.3), [0.85, 0.75, 0.5, 1])
    crucible_mesh = geometry.vessel([(0.0, 0.0), (0.035, 0.0), (0.05, 0.09), (0.055, 0.1)], 0.006)
    contents = apparatus.prop("Contents", "sphere", (0, 0.03, 0), (0.08, 0.05, 0.08), [0.12, 0.1, 0.1, 1], active=False)
    glow = apparatus.prop("Glow", "sphere", (0, 0.06, 0), (0.14, 0.1, 0.14), [1, 0.95, 0.7, 0.75], active=False)
    with_animator(contents, "Contents", [("Thermite", REACTION_SECONDS, [
        show("../Glow", (0, False), (0.3, True), (REACTION_SECONDS * 0.6, False)),
        colour("", (0, (0.45, 0.42, 0.4, 1)), (1, (1, 0.85, 0.4, 1)), (REACTION_SECONDS * 0.6, (0.95, 0.45, 0.15, 1)),
               (REACTION_SECONDS, (0.62, 0.6, 0.6, 1))),
        show("../../Fuse", (0, True), (1, False))])])
    crucible = apparatus.group("Crucible", (0, 0.06, 0), [
        apparatus.shaped("CrucibleClay", crucible_mesh, "crucible", (0, 0.05, 0), (0.11, 0.05, 0.11),
                         [0.7, 0.45, 0.35, 1]), apparatus.group("Fill", (0, 0.02, 0), [contents, glow])])
    full = (0.08, 0.05, 0.08)
    mno2 = jar("Jaar_Body", "Jaar_Body", 0.42, -0.08, (0.1, 0.3, 0), 100, [0.12, 0.1, 0.1, 1],
               "Crucible/Fill/Contents", full)
    al = jar("Al_Jar", "Small_Bowl", -0.42, -0.08, (-0.1, 0.3, 0), -100, [0.8, 0.8, 0.82, 1],
             "Crucible/Fill/Contents", full, extra=[colour("../Crucible/Fill/Contents", (0.5, (0.12, 0.1, 0.1, 1)),
                                                     (0.9, (0.45, 0.42, 0.4, 1)))])
    spat_rest = (0.22, 0.065, -0.14)
    spatula = part("Spatula", ["Spatula"], "cube", spat_rest, (0.012, 0.004, 0.16), apparatus.METAL, (0, 90, 0),
                   Spatula=[move("", (0, spat_rest), (0.3, (0.02, 0.2, 0)), (0.8, (0.02, 0.2, 0)), (1, spat_rest)),
                            turn("", (0, (0, 90, 0)), (0.3, (60, 90, 0)), (0.45, (60, 200, 0)), (0.6, (60, 320, 0)),
                                 (0.8, (60, 90, 0)), (1, (0, 90, 0)))])
    fuse_rest, fuse_in = (-0.15, 0.063, -0.12), (0, 0.17, 0)
    fuse = part("Fuse", ["Fuse"], "cube", fuse_rest, (0.006, 0.1, 0.012), [0.75, 0.76, 0.8, 1], (0, 0, 90),
                Fuse=[move("", (0, fuse_rest), (1, fuse_in)), turn("", (0, (0, 0, 90)), (1, (0, 0, 0)))])
    splint_rest = (0.2, 0.065, 0.12)
    flame = apparatus.prop("SplintFlame", "sphere", (0, 1.1, 0), (2.5, 0.2, 2.5), apparatus.FLAME, active=False)
    splint = part("Splint", ["Ignite"], "cube", splint_rest, (0.008, 0.12, 0.008), WOOD, (0, 0, 90), kids=[flame],
                  Ignite=[move("", (0, splint_rest), (0.6, (0.03, 0.36, 0)), (1, splint_rest)),
                          show("SplintFlame", (0, True), (0.95, False)),
                          turn("", (0, (0, 0, 90)), (0.6, (0, 0, 20)), (1, (0, 0, 90)))])
    return apparatus.group(name, AT, [sand, crucible, mno2, al, spatula, fuse, splint])


def sodium_cell(name):
    """Sodium from molten sodium chloride: the salt poured into the pot in the furnace, melted
    ("Melt"), the graphite anode and iron cathode lowered into the melt, and the battery switched
    on: chlorine bubbles off at the anode, molten sodium runs into the collector ("Electrolysis")."""
    furnace = apparatus.group("Furnace", (0, 0, 0), [
        apparatus.block("FurnaceBody", (0, 0.1, 0), (0.34, 0.2, 0.3), [0.55, 0.22, 0.15, 1])])
    pot_mesh = geometry.vessel([(0.0, 0.0), (0.08, 0.0), (0.085, 0.2), (0.09, 0.22)], 0.008)
    salt = apparatus.prop("Salt", "cylinder", (0, 0.11, 0), (0.15, 0.06, 0.15), [0.97, 0.97, 0.97, 1], active=False)
    gas = smoke("ChlorineGas", [0.7, 0.85, 0.4, 0.6], (-0.04, 0.3, 0), size=0.035)
    with_animator(salt, "Salt", [
        ("Melt", 6, [colour("", (0, (0.97, 0.97, 0.97, 1)), (5, (1, 0.6, 0.2, 0.9)))]),
        ("Electrolysis", REACTION_SECONDS, [
            show("../../ChlorineGas", (0, False), (0.5, True), (REACTION_SECONDS - 0.3, False)),
            show("../../Collector/Sodium", (0, False), (1.5, True)),
            scale("../../Collector/Sodium", (1.5, (0.08, 0.004, 0.08)), (REACTION_SECONDS, (0.08, 0.035, 0.08))),
            move("../../Collector/Sodium", (1.5, (0, 0.008, 0)), (REACTION_SECONDS, (0, 0.04, 0)))])])
    pot = apparatus.group("Ceramic_Pot", (0, 0.02, 0), [
        apparatus.shaped("PotWall", pot_mesh, "pot", (0, 0.11, 0), (0.18, 0.11, 0.18), [0.8, 0.78, 0.72, 1]), salt])
    # The furnace's switch and lamp sit on a control box standing on the bench before it, not on its
    # wall: in the electrode view the walls are undrawn and they would hang in the air.
    control = apparatus.block("FurnaceControl", (0, 0.04, -0.195), (0.24, 0.08, 0.09), [0.3, 0.3, 0.32, 1])
    led1 = apparatus.prop("Led_1", "sphere", (-0.06, 0.04, -0.242), (0.025, 0.025, 0.01), [0.3, 0.05, 0.05, 1])
    led2 = apparatus.prop("Led_2", "sphere", (0.41, 0.125, 0.05), (0.025, 0.01, 0.025), [0.3, 0.05, 0.05, 1])
    switch = part("Furnace_Switch", ["FurnaceOn"], "cube", (0.06, 0.04, -0.245), (0.05, 0.05, 0.012),
                  [0.2, 0.6, 0.25, 1],
                  FurnaceOn=[move("", (0, (0.06, 0.04, -0.245)), (0.3, (0.06, 0.04, -0.24))),
                             colour("../Led_1", (0, (0.3, 0.05, 0.05, 1)), (0.3, (1, 0.2, 0.15, 1)))])
    jar_ = jar("Jaar_Body", "Jaar_Body", 0.46, -0.15, (0.12, 0.36, 0), 100, [0.97, 0.97, 0.97, 1],
               "Ceramic_Pot/Salt", (0.15, 0.06, 0.15))
    # The stand's pole further out than the other cells', so that the anode's name beside it in the
    # electrode view reads clear of the pole.
    stand, rod = electrodes([0.2, 0.2, 0.22, 1], [0.55, 0.56, 0.6, 1], up=0.52, down=0.34, rod_x=-0.41, length=0.2,
                            gap=0.04)
    collector = apparatus.group("Collector", (0.3, 0, -0.2), [
        apparatus.shaped("Beaker1Glass", M.beaker(0.05, 0.1), "beaker", (0, 0.05, 0), (0.1, 0.05, 0.1),
                         apparatus.GLASS_WALL),
        apparatus.prop("Sodium", "cylinder", (0, 0.01, 0), (0.08, 0.05, 0.08), [0.85, 0.86, 0.9, 1], active=False)])
    spout = apparatus.tube("Spout", [(0.07, 0.24, -0.02), (0.2, 0.2, -0.12), (0.3, 0.11, -0.2)], 0.008,
                           [0.8, 0.78, 0.72, 1])
    battery = apparatus.group("Battery", (0.45, 0, 0.05), [
        apparatus.block("BatteryCase", (0, 0.06, 0), (0.14, 0.12, 0.1), [0.15, 0.2, 0.3, 1])])
    knob_at = (0.48, 0.13, 0.05)
    knob = part("BatterySwitch", ["BatteryOn", "BatteryOff"], "cylinder", knob_at, (0.03, 0.01, 0.03),
                [0.85, 0.2, 0.15, 1],
                BatteryOn=[turn("", (0, (0, 0, 0)), (0.4, (0, 90, 0))), show("../Leads", (0, False), (0.2, True)),
                           colour("../Led_2", (0, (0.3, 0.05, 0.05, 1)), (0.3, (1, 0.2, 0.15, 1)))],
                BatteryOff=[turn("", (0, (0, 90, 0)), (0.4, (0, 0, 0))),
                            colour("../Led_2", (0, (1, 0.2, 0.15, 1)), (0.3, (0.3, 0.05, 0.05, 1)))])
    leads = apparatus.group("Leads", (0, 0, 0), [
        apparatus.tube("LeadRed", [(0.42, 0.12, 0.08), (0.3, 0.5, 0.02), (-0.04, 0.42, 0), (-0.04, 0.34, 0)], 0.004,
                       [0.8, 0.15, 0.1, 1]),
        apparatus.tube("LeadBlack", [(0.5, 0.12, 0.08), (0.35, 0.55, 0.02), (0.04, 0.42, 0), (0.04, 0.34, 0)], 0.004,
                       apparatus.DARK)], active=False)
    # The electrodes' labels, shown in the electrode view (the furnace and pot walls undrawn).
    labels = apparatus.group("ElectrodeLabels", (0, 0, 0), [
        text3d("AnodeLabel", "Anode (+): chlorine", (-0.06, 0.3, -0.12), 0.008, apparatus.DARK,
               anchor="MiddleRight"),
        text3d("CathodeLabel", "Cathode (−): sodium", (0.06, 0.3, -0.12), 0.008, apparatus.DARK, anchor="MiddleLeft")],
        active=False)
    return apparatus.group(name, AT, [furnace, control, pot, led1, led2, switch, jar_, stand, rod, collector, spout, battery,
                                      knob, leads, gas, labels])
