#!/usr/bin/env python3
"""Writes Materials.json, the metals and non-metals bench. A first screen offers the physical and
the chemical properties. The physical group opens in a small workshop: hardness, the malleability
hammer with six sample blocks, the ductility furnace with five rods and two rollers, the heat bench's
five rods with their candle wax over one burner, and (in the laboratory) the circuit whose bulb lights
as brightly as the sample in its gap conducts. The chemical group opens in the laboratory with the
rusting of five nails in their test tubes, a day counter and three pages of board, then sodium on
water: the block, its knife, the filter paper, the cotton, the beaker and the hydrogen test; and the
displacement: five beakers, six spoons, the refills' jars and the stirrer. The view buttons,
the zoom, the time controls, the guidance and the guided tour are laid out against 1920 x 1080.
This file holds only the bench's data.
"""
import functools
import math

from scenes import apparatus, camera, geometry, guidance, labels, lights, out_path, screens, tourhints, ui
from scenes import viewpoints, write_json
from scenes import meshes as M
from scenes.animators import Anim, St, Toggle, When
from scenes.core import O, R, bind, bind_each, call, component, find
from scenes.emitters import particles
from scenes.materials import material
from scenes.curves import move, scale

NS = "Materials."
TITLE = "Metals and non-metals"
PLAN = ("Metals and non-metals: choose the physical or the chemical properties. See which samples a nail "
        "scratched, put each sample under the hammer, draw the rods, heat the wax on the rods, light the bulb through each sample, watch iron "
        "nails rust over ninety days, drop sodium into water and see which metal displaces which.")

GOLD, SILVER, IRON = [0.95, 0.76, 0.2, 1], [0.84, 0.85, 0.88, 1], [0.42, 0.43, 0.46, 1]
ALUMINIUM, WOOD, COAL = [0.7, 0.74, 0.78, 1], [0.62, 0.43, 0.22, 1], [0.13, 0.13, 0.14, 1]
WAX = [0.97, 0.95, 0.86, 1]
STEEL, DARK, RUST = [0.55, 0.56, 0.6, 1], [0.2, 0.2, 0.22, 1], [0.43, 0.2, 0.05, 1]
GREEN_ON, RED_OFF = [0.2, 0.7, 0.3, 1], [0.8, 0.2, 0.15, 1]
SAMPLES = [("Gold", GOLD, "GoldControllerScript"), ("Silver", SILVER, "SilverController"),
           ("Iron", IRON, "IronController"), ("Aluminium", ALUMINIUM, "AluminiumController"),
           ("Wood", WOOD, "WoodController"), ("Coal", COAL, "CoalController")]
COLOR, COMP = {n: c for n, c, _ in SAMPLES}, {n: k for n, _, k in SAMPLES}
CLICK, UNCLICK = [0.78, 0.96, 0.78, 1], [1, 1, 1, 1]


def clickable(name, comp, mesh, pos, size, color, rot=(0, 0, 0), extra=(), kids=(), tag=None):
    """A bench part the student clicks or hovers: its box collider fitted round its mesh ("block": a
    rounded block of `size`)."""
    o = O(name, [{"type": "BoxCollider"}, {"type": NS + comp}] + list(extra), list(kids), tag=tag)
    return apparatus.look(o, block_mesh(size) if mesh == "block" else mesh, pos, size, color, rot)


def block_mesh(size):
    return M.asset(geometry.rounded_box(tuple(size), min(0.006, min(size) / 8), steps=3)
                   .in_frame((0, 0, 0), size), "block", "cube")


def block(name, pos, size, color, rot=(0, 0, 0), active=True):
    """A rounded block of `size` that only makes up the picture (its edges at most 6 mm round)."""
    return apparatus.block(name, pos, size, color, rot, bevel=min(0.006, min(size) / 8), active=active)


def marker(name, pos, scl=(1, 1, 1), rot=None):
    return O(name, pos=pos, scale=scl, rot=rot)


def lower(name):
    """A field's name from a sample's: "Gold" -> "gold"."""
    return name[0].lower() + name[1:]


# A short text on a light card: a hover panel, a message, a tour hint.
note = functools.partial(ui.notice, inset=(20, 20), size=24, color=ui.YELLOW, active=False)
HOVER = ((0, 130), (760, 70), ui.B, ui.B)  # where every hover text appears, one at a time


# ---- the rooms --------------------------------------------------------------------------------
def room(name, floor, wall, top, active=False):
    side = [min(1.0, 1.8 * c) for c in wall[:3]] + [1]
    return apparatus.group(name, (0, 0, 0), [
        apparatus.prop(name + "Floor", "cube", (0, -0.9, 0), (8, 0.05, 8), floor),
        apparatus.prop(name + "Wall", "cube", (0, 0.6, 1.6), (8, 3.1, 0.05), wall),
        # The side walls close the room, so that the left and right views look at a wall, not out of it
        # (painted lighter: they stand side-on to the light).
        apparatus.prop(name + "WallLeft", "cube", (-4, 0.6, -1.2), (0.05, 3.1, 5.6), side),
        apparatus.prop(name + "WallRight", "cube", (4, 0.6, -1.2), (0.05, 3.1, 5.6), side),
        apparatus.prop(name + "Bench", "cube", (0, -0.45, 0.2), (2.6, 0.86, 1.2), [0.4, 0.32, 0.25, 1]),
        apparatus.prop(name + "Top", "cube", (0, -0.01, 0.2), (2.7, 0.02, 1.3), top)], active=active)


small_factory = room("SmallFactory", [0.35, 0.35, 0.36, 1], [0.6, 0.33, 0.25, 1], [0.55, 0.4, 0.26, 1])
chemistry_lab = room("ChemistryLab", [0.8, 0.82, 0.84, 1], [0.78, 0.87, 0.93, 1], [0.92, 0.93, 0.94, 1])

# A nail: its head, its shank and its point, 10 cm long. The rusted one is the same nail swollen and
# pitted by flakes of rust, blotched dark and orange.
NAIL_PROFILE = [(0, -0.05), (0.0015, -0.045), (0.004, -0.036), (0.004, 0.044), (0.009, 0.0455), (0.009, 0.05),
                (0, 0.05)]
NAIL_FRAME = (0.008, 0.05, 0.008)


def flaked(x, y, z):
    """A vertex of the nail pushed out by the rust: lumps along the shank and round it."""
    r = math.hypot(x, z)
    if r < 1e-6:
        return x, y, z
    a = math.atan2(z, x)
    lump = 1 + 0.22 * (0.5 + 0.5 * math.sin(7 * a + 190 * y)) * (0.5 + 0.5 * math.cos(3 * a - 260 * y))
    return x * lump, y, z * lump


def rust_blotches(mesh):
    shades = (0.5 + 0.5 * math.sin(230 * y + 5 * math.atan2(z, x + 1e-9)) for x, y, z in mesh.positions)
    mesh.colors = [(0.75 + 0.25 * k, 0.55 + 0.35 * k, 0.45 + 0.3 * k, 1) for k in shades]
    return mesh


NAIL = M.asset(geometry.revolve(NAIL_PROFILE, segments=24).in_frame((0, 0, 0), NAIL_FRAME), "nail", "cylinder")
RUSTED_NAIL = M.asset(rust_blotches(geometry.revolve(NAIL_PROFILE, segments=36, deform=flaked))
                      .in_frame((0, 0, 0), NAIL_FRAME), "rusted-nail", "cylinder")

def bench_label(name, said, pos, card=(0.05, 0.06), char=0.0085):
    """A name printed on a white card standing on the bench, facing the student."""
    return labels.ink(name, said, pos, char, kids=[
        apparatus.prop(name + "Card", "cube", (0, -0.006, 0.004), (card[0], card[1], 0.004), [1, 1, 1, 1])])


# ---- hardness: four samples a steel nail has been tried on, each named on its card; the nail scored
# the aluminium, the wood and the coal and left the iron unmarked ----------------------------------
HARD_Z = -0.25  # in front of the bench's middle: near the front view
HARD = [("Iron", IRON, (0.17, 0.06, 0.12), -0.28, None),
        ("Aluminium", ALUMINIUM, (0.17, 0.06, 0.12), -0.04, [0.5, 0.52, 0.56, 1]),
        ("Wood", WOOD, (0.17, 0.06, 0.12), 0.2, [0.86, 0.72, 0.52, 1]),
        ("Coal", COAL, (0.15, 0.07, 0.12), 0.44, [0.42, 0.42, 0.44, 1])]
hard_parts = []
for name, color, size, x, scratch in HARD:
    hard_parts.append(block("Hard" + name, (x, size[1] / 2, HARD_Z), size, color))
    if scratch:
        top = size[1] + 0.0016
        hard_parts += [apparatus.rod("Hard%sScratch%d" % (name, k), (x - 0.06, top, HARD_Z + dz - 0.014),
                                     (x + 0.05, top, HARD_Z + dz + 0.014), 0.0018, scratch)
                       for k, dz in enumerate((-0.03, 0.0, 0.03))]
    hard_parts.append(bench_label("Hard%sLabel" % name, name, (x, 0.034, HARD_Z - 0.1), (0.17, 0.05), 0.0075))
# The nail (a long one, 15 cm) lies across the bench in front of its card: behind it the card would hide it.
hard_parts.append(apparatus.prop("ScratchNail", NAIL, (-0.52, 0.0135, HARD_Z - 0.16), tuple(1.5 * v for v in NAIL_FRAME),
                                 STEEL, (0, 0, 90)))
hard_parts.append(bench_label("ScratchNailLabel", "Steel nail", (-0.52, 0.034, HARD_Z - 0.1), (0.17, 0.05), 0.0075))
hardness = apparatus.group("HardnessObject", (0, 0, 0), hard_parts, active=False)
HARDNESS_HINT = "The nail scratched the aluminium, the wood and the coal but not the iron: iron is the hardest."

# ---- malleability: the hammer over an anvil, six blocks on the bench ----------------------------
ANVIL_TOP = 0.12
HAMMER_REST = (0, 0.56, 0)
hammer_head = O("Hammer", [{"type": "BoxCollider"},
                           {"type": "Rigidbody", "useGravity": False, "isKinematic": True, "constraints": 122},
                           {"type": "AudioSource", "playOnAwake": False}])
apparatus.look(hammer_head, block_mesh((0.16, 0.1, 0.12)), HAMMER_REST, (0.16, 0.1, 0.12), STEEL)
hammer_head["children"] = [apparatus.rod("HammerShaft", (0, 0.05, 0), (0, 0.3, 0), 0.018, DARK)]
hammer_head["children"][0]["transform"]["scale"] = [0.036 / 0.16, 0.125 / 0.1, 0.036 / 0.12]
blocks, set_marks, reset_marks, m_panels = {}, {}, {}, {}
BLOCK = {"Wood": (0.1, 0.06, 0.08), "Coal": (0.09, 0.06, 0.08)}
for i, (name, color, comp) in enumerate(SAMPLES):
    size = BLOCK.get(name, (0.08, 0.05, 0.08))
    shelf = (-1.0 + 0.13 * i, size[1] / 2, -0.15)
    blocks[name] = clickable(name + "Block", comp, "block", shelf, size, color)
    reset_marks[name] = marker(name + "ResetPos", shelf, size)
    set_marks[name] = marker(name + "SetPos", (0, ANVIL_TOP + size[1] / 2, 0))
    m_panels[name] = note(name + "MPanel", "%s: click to put it under the hammer" % name, HOVER)


def pieces(name, color, at):
    return apparatus.group(name, at, [
        block(name + "1", (-0.04, -0.02, 0), (0.05, 0.02, 0.06), color, (0, 20, 8)),
        block(name + "2", (0.04, -0.02, 0.01), (0.04, 0.02, 0.05), color, (0, -30, -6)),
        block(name + "3", (0.0, -0.022, -0.05), (0.03, 0.015, 0.03), color)],
        active=False)


wood_fracture = pieces("WoodFracture", WOOD, (0, ANVIL_TOP + 0.03, 0))
coal_fracture = pieces("CoalFracture", COAL, (0, ANVIL_TOP + 0.03, 0))
# The switch box: its cap lit green while the hammer waits, red while it runs.
button_on = apparatus.prop("HammerOn", "cylinder", (0, 0.7, 0), (0.6, 0.2, 0.6), GREEN_ON)
button_off = apparatus.prop("HammerOff", "cylinder", (0, 0.7, 0), (0.6, 0.2, 0.6), RED_OFF, active=False)
start_control = clickable("StartControl", "StartHammerMovement", "block", (0.24, 0.02, -0.2), (0.08, 0.04, 0.08),
                          DARK, kids=[button_on, button_off])
stop_control = clickable("StopControl", "StopHammerMovement", "block", (0.36, 0.02, -0.2), (0.08, 0.04, 0.08), RED_OFF)
hammer_start = marker("HammerStartPos", HAMMER_REST)
# Where the falling hammer turns back (on the sample) and where the rising one strikes again.
# Neither takes the student's clicks (the ray-ignoring layer): a click on the sample reaches the sample.
hammer_end = O("HammerEnd", [{"type": "BoxCollider", "size": [0.3, 0.1, 0.3]}], tag="hammerEnd",
               pos=(0, ANVIL_TOP + 0.01, 0), layer=2)
hit_object = O("HitObject", [{"type": "BoxCollider", "size": [0.3, 0.1, 0.3]}], tag="HitObject", pos=(0, 0.68, 0),
               layer=2)
frame = [block("Anvil", (0, ANVIL_TOP / 2, 0), (0.3, ANVIL_TOP, 0.2), DARK),
         apparatus.rod("PostLeft", (-0.22, 0, 0.05), (-0.22, 0.9, 0.05), 0.02, [0.25, 0.3, 0.45, 1]),
         apparatus.rod("PostRight", (0.22, 0, 0.05), (0.22, 0.9, 0.05), 0.02, [0.25, 0.3, 0.45, 1]),
         block("Beam", (0, 0.9, 0.05), (0.5, 0.06, 0.08), [0.25, 0.3, 0.45, 1]),
         apparatus.rod("Guide", (0, 0.86, 0.0), (0, 0.72, 0.0), 0.01, DARK)]
malleability = apparatus.group("MeleabilityObjects", (0, 0, 0), frame + [
    hammer_head, hammer_start, hammer_end, hit_object, wood_fracture, coal_fracture, start_control, stop_control]
    + list(blocks.values()) + list(reset_marks.values()) + list(set_marks.values()), active=False)
# Each blow rings on a metal; wood and coal crack at the blow that breaks them.
hammer_head["components"].append({"type": NS + "HammerController", "hammerObject": R(hammer_head),
                                  "hammerStartPos": R(hammer_start), "hammerRb": R(hammer_head, "Rigidbody"),
                                  "hammerHitClip": R(hammer_head, "AudioSource"),
                                  "metalAudio": {"asset": "sounds/anvil.wav"}, "breakAudio": {"asset": "sounds/crack.wav"}})

# ---- ductility: furnace, five rods drawn through two rollers ------------------------------------
ROD_NAMES = ["Gold", "Silver", "Iron", "Aluminium", "Wood"]
DRAW = {"Gold": "DGSet", "Silver": "DSSet", "Iron": "DISet", "Aluminium": "DASet", "Wood": "DWSet"}
rods, d_panels = {}, {}
for i, name in enumerate(ROD_NAMES):
    color, comp = COLOR[name], COMP[name]
    z = -0.12 + 0.06 * i
    rest, drawn = (-0.05, 0.2, z), (0.42, 0.2, z)
    thick, thin = (0.025, 0.14, 0.025), (0.012, 0.3, 0.012)
    # A metal is drawn out into a long thin wire; the wood rod only slides through and snaps.
    end_scale = thin if name != "Wood" else (0.025, 0.14, 0.025)
    anim = Toggle(name + "Draw", DRAW[name], "Drawing", on_len=3, off_len=0.2,
                  curves=[move("", (0, rest), (3, drawn)), scale("", (0, thick), (3, end_scale))],
                  back=[move("", (0, rest)), scale("", (0, thick))])
    rods[name] = clickable(name + "Rod", comp, "cylinder", rest, thick, color, rot=(0, 0, 90), extra=[anim])
    d_panels[name] = note(name + "DPanel", "%s rod: click to draw it into a wire" % name, HOVER)
furnace = clickable("Furnace", "Furnance", "block", (-0.3, 0.18, 0), (0.36, 0.36, 0.4), [0.45, 0.16, 0.1, 1])


# The two rollers the rods are drawn between, each a steel drum across the table.
up_roller, down_roller = [apparatus.group(name, (0.12, y, 0), [
    apparatus.prop(name + "Drum", "cylinder", (0, 0, 0), (0.07, 0.2, 0.07), STEEL, (90, 0, 0))])
    for name, y in (("UpRoller", 0.245), ("DownRoller", 0.155))]
rotator_switch = block("RollerSwitch", (0.12, 0.02, -0.22), (0.06, 0.04, 0.06), RED_OFF)
# The rods lie on a steel shelf that runs out of the furnace's mouth to just short of the rollers.
# Glowing coals on the furnace's floor, seen once the furnace is see-through.
COALS = [(-0.42, -0.12, 0.09), (-0.34, -0.02, 0.11), (-0.25, -0.11, 0.08), (-0.19, 0.02, 0.1), (-0.4, 0.09, 0.1),
         (-0.3, 0.12, 0.09), (-0.2, 0.12, 0.08), (-0.3, 0.05, 0.07)]
furnace_fire = apparatus.group("FurnaceFire", (0, 0, 0), [
    apparatus.prop("FurnaceCoal%d" % k, "sphere", (x, d * 0.25, z), (d, d * 0.5, d * 0.9),
                   [1, 0.35 + 0.15 * (k % 3), 0.06, 1]) for k, (x, z, d) in enumerate(COALS)])
feed_shelf = block("FeedShelf", (-0.17, 0.1815, 0), (0.46, 0.012, 0.34), STEEL)
ductility = apparatus.group("DuctilityObjects", (0, 0, 0), [
    furnace, furnace_fire, feed_shelf, up_roller, down_roller, rotator_switch,
    block("RollerStand", (0.12, 0.15, 0.2), (0.06, 0.3, 0.32), [0.25, 0.3, 0.45, 1]),
    block("DrawTable", (0.4, 0.09, 0), (0.5, 0.18, 0.34), [0.3, 0.3, 0.32, 1])]
    + list(rods.values()), active=False)

# ---- conduction of heat: five rods from one clamp over a burner, wax on each rod's far end -------
HEAT_ORDER = ["Silver", "Gold", "Aluminium", "Iron", "Wood"]
SET_BOOL = {"Gold": "GCHeatSet", "Silver": "SCHeatSet", "Iron": "ICHeatSet", "Aluminium": "ACHeatSet", "Wood": "WCHeatSet"}
DROP_BOOL = {"Gold": "GCHeatDrop", "Silver": "SCHeatDrop", "Iron": "ICHeatDrop", "Aluminium": "ACHeatDrop"}
# The scene opens the rods one after another: each candle set opens the next rod's.
OPENS_NEXT = {"Silver": "EnableGoldColliderHeat", "Gold": "EnableWoodCollider", "Wood": "EnableIronCollider",
              "Iron": "EnableAluminiumCollider"}
ROD_Y = 0.34
candles, heat_rods, h_panels = {}, [], {}
# The rods spread from the ring to the sides and the back, so that no wax hides the burner.
RING, REACH = (0, ROD_Y, 0.08), 0.26
for i, name in enumerate(HEAT_ORDER):
    color, comp = COLOR[name], COMP[name]
    x = -0.36 + 0.18 * i
    a = math.radians(180 - 45 * i)
    end = (REACH * math.cos(a), ROD_Y, RING[2] + REACH * math.sin(a))
    heat_rods.append(apparatus.rod(name + "HeatRod", RING, end, 0.008, color))
    tray = (x, 0.026, -0.24)
    on_rod = (end[0], ROD_Y - 0.028, end[2])
    bools = [SET_BOOL[name]] + ([DROP_BOOL[name]] if name in DROP_BOOL else [])
    states = [St("Idle", 0.2, curves=[move("", (0, tray))]),
              St("Set", 1, events=[(0.9, OPENS_NEXT[name])] if name in OPENS_NEXT else [],
                 curves=[move("", (0, tray), (0.5, (on_rod[0], ROD_Y + 0.1, on_rod[2] - 0.1)), (1, on_rod))])]
    trans = [When("Idle", "Set", SET_BOOL[name]), When("Set", "Idle", SET_BOOL[name], False)]
    if name in DROP_BOOL:
        states.append(St("Drop", 0.8, curves=[move("", (0, on_rod), (0.8, tray))]))
        trans += [When("Set", "Drop", DROP_BOOL[name]), When("Drop", "Idle", SET_BOOL[name], False)]
    candles[name] = clickable(name + "Candle", comp, "cylinder", tray, (0.04, 0.02, 0.04), WAX,
                              extra=[Anim(name + "Candle", bools, states, trans)])
    h_panels[name] = note(name + "CHeatPanel", "%s rod: click to set its wax" % name, HOVER)
flame = O("Flame", [particles([1, 0.78, 0.25, 0.9], 0.04, 0.4, 0.3, 40, (12, 0.02))], active=False)
knob = apparatus.prop("BurnerKnob", "cylinder", (0.05, 0.04, 0), (0.025, 0.01, 0.025), RED_OFF, (0, 0, 90))
burner = apparatus.burner("Burner", (0, 0, 0.08), height=0.22, flame=flame,
                          comps=[{"type": "BoxCollider", "size": [0.16, 0.12, 0.16], "center": [0, 0.06, 0]}])
burner["children"].append(knob)
clamp = [apparatus.prop("ClampRing", "cylinder", (0, ROD_Y, 0.08), (0.05, 0.012, 0.05), DARK),
         apparatus.rod("ClampRod", (0.2, ROD_Y, -0.1), (0.2, 0.016, -0.1), 0.01, DARK),
         apparatus.rod("ClampArm", (0.02, ROD_Y, 0.065), (0.2, ROD_Y, -0.1), 0.008, DARK),
         block("ClampBase", (0.2, 0.008, -0.1), (0.16, 0.016, 0.12), DARK)]
tray_plate = block("WaxTray", (0, 0.003, -0.24), (0.8, 0.006, 0.08), [0.75, 0.75, 0.78, 1])
heat = apparatus.group("ConductionHeatObject", (0, 0, 0), clamp + heat_rods + [tray_plate, burner]
                       + list(candles.values()), active=False)

# ---- conduction of electricity: cell, bulb, wires and the gap ----------------------------------
GAP = (0.0, 0.04, -0.05)
CE_TAG = {"Gold": "CEGoldTrigg", "Silver": "CESilverTrigg", "Aluminium": "CEAluminiumTrigg",
          "Iron": "CEIronTrigg", "Wood": "CEWoodTrigg"}
ce_samples, ce_homes, ce_panels = {}, {}, {}
for i, name in enumerate(["Gold", "Silver", "Iron", "Aluminium", "Wood"]):
    color, comp = COLOR[name], COMP[name]
    home = (-0.4 + 0.2 * i, 0.035, -0.3)
    body = O(name + "Trigg", [{"type": "BoxCollider", "size": [0.05, 0.03, 0.05]}, apparatus.kinematic()], tag=CE_TAG[name])
    ce_samples[name] = clickable(name + "CE", comp, "block", home, (0.1, 0.03, 0.04), color, kids=[body])
    ce_homes[name] = marker(name + "CEResetPos", home)
    ce_panels[name] = note(name + "CEPanel", "%s: click to put it in the circuit" % name, HOVER)
gap_mark = marker("ObjectCESetPos", GAP)
wood_gap_mark = marker("WoodCESetPos", (GAP[0], GAP[1] + 0.002, GAP[2]))
bulb_glow = O("BulbGlow", [lights.point(1, 1, [1, 0.9, 0.5, 1])],
              [apparatus.prop("GlowBall", "sphere", (0, 0, 0), (0.05, 0.05, 0.05), [1, 0.92, 0.5, 0.9])],
              active=False, pos=(0, 0.03, 0))
halo = O("BulbHalo", [lights.point(0.6, 0, [1, 0.9, 0.6, 1])], pos=(0, 0.05, 0))
bulb_mat = material([1, 1, 0.9, 0.6], emissionColor=[1, 0.85, 0.4, 1])
# The glow round the lit bulb, its width set by how brightly the sample lets it shine.
halo_glow = apparatus.prop("BulbHaloGlow", "sphere", (0, 0.045, 0), (0.075, 0.075, 0.075), [1, 0.9, 0.45, 0.3], active=False)
bulb = apparatus.group("Bulb", (0.35, 0.05, 0.15), [
    apparatus.shaped("BulbGlass", M.bulb(0.03, 0.012, 0.03), "bulb", (0, 0.04, 0), (0.06, 0.08, 0.06),
                     [1, 1, 0.9, 0.6], "sphere"),
    apparatus.prop("BulbHolder", "cylinder", (0, 0.0, 0), (0.04, 0.02, 0.04), DARK), bulb_glow, halo, halo_glow])
bulb["children"][0]["components"][0]["material"] = bulb_mat
cell = apparatus.group("Cell", (-0.35, 0.05, 0.15), [
    apparatus.barrel("CellBody", (0, 0, 0), (0.07, 0.08, 0.07), [0.2, 0.3, 0.7, 1], rot=(0, 0, 90)),
    apparatus.prop("CellCap", "cylinder", (0.09, 0, 0), (0.03, 0.01, 0.03), STEEL, (0, 0, 90))])
WIRE = [0.8, 0.45, 0.15, 1]
wires = [apparatus.tube("WireA", [(-0.27, 0.05, 0.15), (-0.2, 0.02, 0.15), (-0.08, 0.02, -0.05)], 0.006, WIRE),
         apparatus.tube("WireB", [(0.08, 0.02, -0.05), (0.25, 0.02, 0.1), (0.33, 0.05, 0.15)], 0.006, WIRE),
         apparatus.tube("WireC", [(-0.43, 0.05, 0.15), (-0.45, 0.02, 0.3), (0.42, 0.02, 0.3), (0.37, 0.05, 0.15)],
                        0.006, WIRE)]
clips = [block("ClipA", (-0.075, 0.02, -0.05), (0.03, 0.02, 0.03), DARK),
         block("ClipB", (0.075, 0.02, -0.05), (0.03, 0.02, 0.03), DARK)]
gap = O("Gap", [{"type": "BoxCollider", "size": [0.08, 0.06, 0.06], "isTrigger": True}], pos=GAP)
board = block("CircuitBoard", (0, 0.005, 0), (1.1, 0.01, 0.8), [0.7, 0.55, 0.35, 1])
electricity = apparatus.group("CElectricityObject", (0, 0, 0), [board, cell, bulb, gap, gap_mark, wood_gap_mark]
                              + wires + clips + list(ce_samples.values()) + list(ce_homes.values()), active=False)
wire_renderers = [w["children"][0] for w in wires]

# ---- the rusting of nails: five tubes in a rack, the nails beside them --------------------------
# Each tube: what its hover panel says, its liquid, the bools that carry its nail in and out, and the
# nail's names on the bench and on the rack.
RUST_TUBES = [("WaterAndAir", "Water and air", [0.7, 0.85, 1, 0.45], "MNw&AToTestT", "MNw&AToPForm",
               "Water\nand air", "Water, air"),
              ("BoiledWaterOil", "Boiled water and oil", [0.95, 0.85, 0.4, 0.6], "MNB&oilToTestT", "MNB&oilToPForm",
               "Boiled water\nunder oil", "Boiled, oil"),
              ("Chloride", "Calcium chloride (dry air)", [0.95, 0.95, 0.95, 0.7], "MNAChlorideToTestT",
               "MNAChlorideToPForm", "Calcium\nchloride", "Dry air"),
              ("SaltMixture", "Salt water", [0.7, 0.85, 1, 0.45], "MNSaltMToTestT", "MNSaltMToPForm", "Salt\nwater",
               "Salt water"),
              ("Aluminium", "Aluminium nail in water and air", [0.7, 0.85, 1, 0.45], "MNAluminiumToTestT",
               "MNAluminiumToPForm", "Aluminium\nnail", "Aluminium")]
tubes, nails, tube_waters, tube_panels, zoom_poses, nail_labels, tube_labels = [], {}, {}, [], [], [], []
for i, (key, said, liquid, into, back, on_bench, on_rack) in enumerate(RUST_TUBES):
    x = -0.44 + 0.22 * i
    tube = apparatus.test_tube("Tube" + key, (x, 0.06, 0.05), length=0.2, radius=0.03)
    if key == "Chloride":
        # The calcium chloride at the bottom, a plug of cotton wool over it and the nail above, in dry air.
        water = apparatus.prop("Tube%sWater" % key, "cylinder", (0, 0.05, 0), (0.05, 0.03, 0.05), liquid)
        tube["children"].append(apparatus.prop("ChlorideCottonPlug", "sphere", (0, 0.09, 0), (0.05, 0.014, 0.05),
                                               [0.98, 0.98, 0.96, 1]))
    else:
        water = apparatus.prop("Tube%sWater" % key, "cylinder", (0, 0.09, 0), (0.05, 0.07, 0.05), liquid)
    water["components"][0]["material"]["colors"]["_TopColor"] = [0.43, 0.2, 0.01, 0]
    tube["children"].append(water)
    tube["components"] += [apparatus.box_collider((0.07, 0.26, 0.07), (0, 0.13, 0)), {"type": NS + "TestTube"}]
    tube_waters[key] = water
    tubes.append(tube)
    on_tray, in_tube = (x, 0.01, -0.22), (x, 0.21 if key == "Chloride" else 0.13, 0.05)
    # Each nail's name on a card behind it on the bench while it waits, and on the rack under its tube
    # once it is in.
    nail_labels.append(bench_label("Nail%sLabel" % key, on_bench, (x, 0.05, -0.12), (0.21, 0.085), 0.0065))
    tube_labels.append(bench_label("Tube%sLabel" % key, on_rack, (x, 0.036, -0.018), (0.21, 0.045), 0.0065))
    tube_labels[-1]["active"] = False
    nail_color = STEEL if key != "Aluminium" else ALUMINIUM
    nails[key] = apparatus.prop("Nail" + key, NAIL, on_tray, NAIL_FRAME, nail_color, (90, 0, 0))
    swap = {"WaterAndAir": ("NailIronWaterAir", "SetRustingNail"), "SaltMixture": ("NailSaltMixture", "SetRustionNail")}
    if key in swap:
        nails[key]["components"].append({"type": NS + swap[key][0]})
    nails[key]["components"].append(Anim("Nail" + key, [into, back], [
        St("Idle", 0.2, curves=[move("", (0, on_tray))]),
        St("ToTube", 2, curves=[move("", (0, on_tray), (1, (x, 0.35, -0.05)), (2, in_tube))]),
        St("Out", 1.5, events=[(1.4, swap[key][1])] if key in swap else [],
           curves=[move("", (0, in_tube), (1.5, on_tray))])],
        [When("Idle", "ToTube", into), When("ToTube", "Out", back), When("Out", "Idle", into, False),
         When("ToTube", "Idle", into, False)]))
    tube_panels.append(note("Tube%sPanel" % key, said, HOVER))
    # The close-up stands back and a little high: the rack's names then come between the zoom buttons
    # and the bench's controls, and the next tubes' names whole in the window (low and near, the
    # names stood large behind Reset, Pause and Fast).
    zoom_poses.append(marker("Tube%sZoomPos" % key, (x, 0.24, -0.58), rot=(-2.5, 0, 0)))
rack = block("TubeRack", (0, 0.03, 0.05), (1.1, 0.06, 0.12), WOOD)
TRAY = [0.6, 0.6, 0.62, 1]
nail_tray = clickable("IronNailTray", "IronNailController", "block", (-0.11, 0.005, -0.22), (0.72, 0.01, 0.1), TRAY)
alu_pad = clickable("AluminiumNailPad", "AluminiumNailController", "block", (0.44, 0.005, -0.22), (0.12, 0.01, 0.1),
                    TRAY)
CORK_AT = [(-0.44 + 0.22 * i, 0.015, -0.34) for i in range(5)]  # in front of the tubes, until they are corked
corks = apparatus.group("Corks", (0, 0, 0), [apparatus.prop("Cork%d" % i, "cylinder", at, (0.05, 0.02, 0.05),
                                                            [0.7, 0.5, 0.3, 1]) for i, at in enumerate(CORK_AT)])
corks["components"].append(Toggle(
    "Corks", "IsCorkSet", "Corked", off_len=0.2, back=[move("Cork%d" % i, (0, at)) for i, at in enumerate(CORK_AT)],
    curves=[move("Cork%d" % i, (0, at), (1, (at[0], 0.325, 0.05))) for i, at in enumerate(CORK_AT)]))
corks["components"][0]["enabled"] = False
# A spare tuft of the cotton wool that plugs the chloride tube, lying by the aluminium nail.
cotton_tuft = clickable("CottonWool", "CottonClick", "sphere", (0.64, 0.014, -0.22), (0.07, 0.028, 0.06),
                        [0.98, 0.98, 0.96, 1])
rusting = apparatus.group("ReactionWOxygen", (0, 0, 0), [rack, nail_tray, alu_pad, corks, cotton_tuft] + tubes
                          + list(nails.values()) + nail_labels + tube_labels + zoom_poses, active=False)

# ---- sodium and water: the block under kerosene, its tile, the knife, the filter paper, the cotton
# wool, the beaker of water, and the hydrogen test's tube and candle, in one row the student carries
# along (every carried part and its target at z = 0, the plane a carried part keeps) ----------------
SODIUM, KEROSENE = [0.78, 0.79, 0.76, 1], [0.96, 0.93, 0.75, 0.55]
COTTON, PAPER, TILE = [0.98, 0.98, 0.97, 1], [0.97, 0.97, 0.94, 1], [0.93, 0.93, 0.95, 1]
FLAME_ORANGE = [1, 0.62, 0.15, 0.9]
W_BEAKER_X, W_COTTON_X, W_PAPER_X, W_KNIFE_X, W_TILE_X, W_DISH_X, W_TEST_X = -0.72, -0.5, -0.32, -0.2, 0.05, 0.25, 0.42
W_WATER_TOP = 0.11
BLOCK_SIZE = (0.06, 0.035, 0.045)
# The trigger volumes take no clicks (the ray-ignoring layer): a press reaches what lies behind them.
IGNORE_RAY = 2


def zone(name, tag, pos, size):
    return O(name, [{"type": "BoxCollider", "size": list(size), "isTrigger": True}], tag=tag, pos=pos, layer=IGNORE_RAY)


def flame_of(name, at, size=0.03, active=True):
    """A small flame: a glowing tongue the window always draws, and its particles."""
    fl = O(name, [particles(FLAME_ORANGE, size, 0.35, 0.15, 30, (8, 0.004))],
           [apparatus.prop(name + "Tongue", "sphere", (0, size * 0.6, 0), (size * 0.45, size * 1.2, size * 0.45),
                           FLAME_ORANGE)], active=active, pos=at)
    return fl


w_beaker = apparatus.beaker("WaterBeaker", (W_BEAKER_X, 0, 0), height=0.2, radius=0.09, liquid=0.55)
water_zone = zone("BeakerWater", "BWater", (W_BEAKER_X, W_WATER_TOP - 0.04, 0), (0.15, 0.08, 0.15))
drop_zone = zone("DropZone", "DropTrigg", (W_BEAKER_X, 0.27, 0), (0.2, 0.16, 0.2))
cotton_plate = apparatus.group("CottonPlate", (W_COTTON_X, 0, 0), [
    apparatus.prop("CottonDish", "cylinder", (0, 0.004, 0), (0.12, 0.004, 0.12), [0.85, 0.92, 1, 0.6])])
cotton_start = marker("CottonStartPos", (0, 0.022, 0))
cotton_rest = ((0, 0.022, 0), (0.06, 0.03, 0.06))
cotton = O("Cotton", [{"type": "BoxCollider", "isTrigger": True}], tag="Cotton")
apparatus.look(cotton, M.asset(geometry.implicit(geometry.smooth_union([
    geometry.ellipsoid_field((0, 0, 0), (0.5, 0.45, 0.5)), geometry.ellipsoid_field((0.25, 0.12, 0.1), (0.3, 0.32, 0.3)),
    geometry.ellipsoid_field((-0.2, 0.1, -0.15), (0.3, 0.3, 0.3))], 0.15), reach=1.0, level=3, steps=18), "cotton", "sphere"),
    cotton_rest[0], cotton_rest[1], COTTON)
# Wrapped round the piece it swells into a ball about the piece (its scale then the piece's).
cotton["components"].append(Toggle(
    "CottonWrap", "CottonWrap", "Wrapped", on_len=0.5, off_len=0.2,
    back=[move("", (0, cotton_rest[0])), scale("", (0, cotton_rest[1]))],
    curves=[move("", (0, (0, 0, 0))), scale("", (0, (2.6, 1.5, 1.2)), (0.5, (2.4, 1.4, 1.1)))]))
cotton_plate["children"] += [cotton, cotton_start]
filter_paper = O("FilterPaper", [{"type": "BoxCollider", "isTrigger": True}], tag="FilterPaper")
apparatus.look(filter_paper, "cylinder", (W_PAPER_X, 0.001, 0), (0.13, 0.001, 0.13), PAPER)
filter_paper["components"][0].update(size=[1, 20, 1], center=[0, 9, 0])  # the paper's air just above it too
tile = block("WhiteTile", (W_TILE_X, 0.005, 0), (0.16, 0.01, 0.12), TILE)
dish = apparatus.beaker("KeroseneDish", (W_DISH_X, 0, 0), height=0.06, radius=0.07, liquid=0.75, liquid_color=KEROSENE)
sodium_set = marker("SodiumSetPos", (W_TILE_X, 0.01 + BLOCK_SIZE[1] / 2, 0))
sodium_home = marker("SodiumOriginalPos", (W_DISH_X, 0.006 + BLOCK_SIZE[1] / 2, 0))
# The piece the knife cuts off lies inside the block's end until then; cut, it stands apart.
piece = O("SodiumPiece", [{"type": "BoxCollider", "enabled": False}, {"type": "SphereCollider", "radius": 0.3},
                          apparatus.kinematic(), {"type": NS + "SodiumPieceController", "enabled": False}])
apparatus.look(piece, block_mesh((0.018, 0.035, 0.045)), (0.33, 0, 0), (0.3, 1, 1), SODIUM)
piece_home, piece_cut = marker("SodiumPieceHomePos", (0.33, 0, 0)), marker("SodiumCutPos", (0.75, 0, 0))
sodium = clickable("SodiumBlock", "ReactionWithWater", "block", sodium_home["transform"]["position"],
                   BLOCK_SIZE, SODIUM, kids=[piece, piece_home, piece_cut], tag="Sodium")
KNIFE_FLAT, KNIFE_CUT = (0, 0, 0), (90, 0, 0)
knife = O("Knife", [apparatus.box_collider((0.15, 0.02, 0.03), (0.02, 0, 0), trigger=True), apparatus.kinematic()],
          [block("KnifeBlade", (0.045, 0, 0), (0.09, 0.003, 0.022), STEEL),
           block("KnifeHandle", (-0.027, 0, 0), (0.055, 0.014, 0.018), DARK)],
          pos=(W_KNIFE_X, 0.007, 0))
# The burning piece on the water: a ball of molten sodium darting about in its flame, used up in ten seconds.
burning = O("BurningSodium", [], [O("BurningBall", [], [
    apparatus.prop("MoltenBall", "sphere", (0, 0.006, 0), (0.016, 0.014, 0.016), [1, 0.95, 0.8, 1]),
    flame_of("SodiumFlame", (0, 0.012, 0), 0.035)])], active=False, pos=(W_BEAKER_X, W_WATER_TOP, 0))
burning["components"].append(Toggle(
    "BurningSodium", "isCottonSet", "Burning", on_len=10, off_len=0.2,
    back=[move("BurningBall", (0, (0, 0, 0))), scale("BurningBall", (0, (1, 1, 1)))], curves=[
        move("BurningBall", (0, (0, 0, 0)), (2, (0.03, 0, 0.02)), (4, (-0.02, 0, 0.035)), (6, (-0.035, 0, -0.02)),
             (8, (0.02, 0, -0.03)), (10, (0, 0, 0))),
        scale("BurningBall", (0, (1, 1, 1)), (8, (0.75, 0.75, 0.75)), (10, (0, 0, 0)))]))
# The hydrogen test: a tube held mouth down over the water collects the gas, then is carried to the
# candle, whose flame goes out with a pop.
candle = apparatus.group("Candle", (W_TEST_X + 0.1, 0, 0), [
    apparatus.prop("CandleWax", "cylinder", (0, 0.04, 0), (0.03, 0.04, 0.03), WAX),
    apparatus.prop("CandleWick", "cylinder", (0, 0.085, 0), (0.003, 0.006, 0.003), DARK)])
candle_flame = flame_of("CandleFlame", (0, 0.09, 0), 0.025)
candle["children"].append(candle_flame)
# The tube hangs mouth down from its round end (its place, in the stand's clamp), 18.5 cm long. After the
# pop it rises off the candle and comes down into the clamp again, where a student would put it back.
TUBE_REST, TUBE_OVER_WATER, TUBE_OVER_CANDLE = (W_TEST_X, 0.33, 0), (W_BEAKER_X, 0.355, 0), (W_TEST_X + 0.1, 0.315, 0)
TUBE_OFF_CANDLE, TUBE_OVER_STAND = (W_TEST_X + 0.1, 0.48, 0), (W_TEST_X, 0.48, 0)
gas = apparatus.prop("HydrogenGas", "cylinder", (0, 0.06, 0), (0.045, 0.06, 0.045), [0.92, 0.95, 1, 0.45], active=False)
h2_tube = apparatus.test_tube("GasTestTube", TUBE_REST, length=0.16, radius=0.025)
h2_tube["transform"]["rotation"] = [180, 0, 0]
h2_tube["children"].append(gas)
h2_tube["components"] += [{"type": "AudioSource", "playOnAwake": False, "clip": {"asset": "sounds/pop.wav"}}]
h2_tube["components"].append(Toggle(
    "GasTest", "H2Test", "Test", on_len=5, off_len=0.2, events=[(1.5, "HGasCollect"), (3.2, "CandleFlame")],
    back=[move("", (0, TUBE_REST))], curves=[
        move("", (0, TUBE_REST), (0.6, ((W_TEST_X + W_BEAKER_X) / 2, 0.48, 0)), (1.2, TUBE_OVER_WATER),
             (1.8, TUBE_OVER_WATER), (2.4, ((W_TEST_X + W_BEAKER_X) / 2, 0.48, 0)), (3.0, TUBE_OVER_CANDLE),
             (3.6, TUBE_OVER_CANDLE), (4.0, TUBE_OFF_CANDLE), (4.4, TUBE_OVER_STAND), (5, TUBE_REST))]))
tube_stand = apparatus.stand_and_clamp("TubeStand", (W_TEST_X - 0.05, 0, 0), height=0.36, clamp_at=0.27, reach=0.1)
h2_tube["components"].append({"type": NS + "H2TestController", "candleFlame": R(candle_flame), "h_TwoGass": R(gas),
                              "popSound": R(h2_tube, "AudioSource")})
# A floor the bench gives a dropped piece, so that a piece let fall off the beaker rests to be taken again.
bench_stop = O("WaterBenchTop", [{"type": "BoxCollider", "size": [2.6, 0.02, 1.2]}], pos=(0, -0.01, 0.2), layer=IGNORE_RAY)
# What each thing on the sodium bench is, on low cards well in front of it (they hide none of it).
W_LABELS = [("Water", "Water", W_BEAKER_X), ("Cotton", "Cotton wool", W_COTTON_X), ("Paper", "Filter paper", W_PAPER_X + 0.03),
            ("Tile", "Tile", W_TILE_X), ("Kerosene", "Kerosene", W_DISH_X), ("Candle", "Candle", W_TEST_X + 0.1)]
w_labels = [bench_label("Label" + key, said, (x, 0.028, -0.2), (0.02 + 0.0165 * len(said), 0.045), 0.006)
            for key, said, x in W_LABELS]
water_bench = apparatus.group("ReactionWWater", (0, 0, 0), [
    w_beaker, water_zone, drop_zone, cotton_plate, filter_paper, tile, dish, sodium, sodium_set, sodium_home, knife,
    burning, candle, h2_tube, tube_stand, bench_stop] + w_labels, active=False)
knife["components"].append({"type": NS + "KnifePickUpAndCut", "sodiumPiece": R(piece), "sodiumCutPos": R(piece_cut),
                            "sodiumOriginalPos": R(piece_home), "knifeObject": R(knife), "knifeRot": list(KNIFE_CUT),
                            "knifeRotOriginal": list(KNIFE_FLAT), "tiltFromX": -0.11, "zConstraint": 0,
                            "Xmin": -0.9, "Xmax": 0.7, "Ymin": 0.007, "Ymax": 0.5, "Zmin": -0.3, "Zmax": 0.3})
piece["components"][3].update({"cotton": R(cotton), "cottonPlate": R(cotton_plate), "cottonStartPos": R(cotton_start),
                               "cottonAnimated": R(burning), "cottonWrapAnim": R(cotton, "Animator"), "zConstraint": 0,
                               "Xmin": -0.9, "Xmax": 0.7, "Ymin": 0.02, "Ymax": 0.5,
                               "dropFromX": W_BEAKER_X + 0.1, "dropFloor": 0.05, "restFloor": 0.02})

# ---- displacement: five beakers of water, A to E, in a row, the six spoons lying between them, the
# refills in their jars behind, and the stirrer on its rest (every carried spoon and every beaker at
# z = 0.05, the plane a carried spoon keeps) ------------------------------------------------------
D_Z = 0.05
D_BEAKERS = [("A", -0.9), ("B", -0.41), ("C", 0.03), ("D", 0.5), ("E", 0.95)]
CLEAR_WATER = [0.82, 0.9, 1, 0.3]
D_TIP_Y = 0.3
# The spoons, each at rest between two beakers: what it holds (its tag), how it looks.
D_SPOONS = [("CopperSulphate", "Copper sulphate", -0.65, [0.1, 0.35, 0.9, 1]),
            ("ZincGranule", "Zinc granules", -1.08, [0.62, 0.64, 0.67, 1]),
            ("IronNail", "Iron nails", -0.19, STEEL),
            ("ZincSulphate", "Zinc sulphate", 0.27, [0.97, 0.97, 0.97, 1]),
            ("CopperTurnings", "Copper turnings", 0.73, [0.8, 0.42, 0.18, 1]),
            ("IronSulphate", "Iron sulphate", 1.12, [0.62, 0.85, 0.6, 1])]
COPPER = [0.55, 0.25, 0.1, 1]


def crystals(name):
    """A little heap of a salt's crystals, or lumps of a metal."""
    mesh = geometry.implicit(geometry.smooth_union([
        geometry.ellipsoid_field((0, -0.1, 0), (0.55, 0.35, 0.5)), geometry.ellipsoid_field((0.25, 0.1, 0.1), (0.3, 0.3, 0.28)),
        geometry.ellipsoid_field((-0.2, 0.05, -0.15), (0.3, 0.32, 0.3))], 0.12), reach=1.0, level=3, steps=16)
    return M.asset(mesh, name, "sphere")


REAGENT_LOOK = {"CopperSulphate": (crystals("copper-sulphate"), (0.024, 0.012, 0.02)),
                "ZincGranule": (crystals("zinc-granules"), (0.022, 0.012, 0.018)),
                "IronNail": (NAIL, (0.005, 0.025, 0.005)),
                "ZincSulphate": ("sphere", (0.012, 0.006, 0.012)),
                "CopperTurnings": (crystals("copper-turnings"), (0.024, 0.008, 0.018)),
                "IronSulphate": ("sphere", (0.016, 0.007, 0.016))}


def reagent(name, tag, color, active=True):
    mesh, size = REAGENT_LOOK[tag]
    o = O(name, [{"type": "BoxCollider"}, apparatus.kinematic()], tag=tag, layer=IGNORE_RAY, active=active)
    rot = (0, 0, 90) if tag == "IronNail" else (0, 0, 0)
    return apparatus.look(o, mesh, (0, 0.006, 0), size, color, rot)


def rot_of(o):
    return o["transform"].get("rotation", [0, 0, 0])


# The refills' jars are their substances' parents.
d_spoons, d_holders, d_one, d_one_pos, d_two, d_two_pos, d_jars, d_spoon_panels = [], [], [], [], [], [], [], []
for i, (tag, said, x, color) in enumerate(D_SPOONS):
    holder = O("Spoon%dHolder" % i, pos=(0, 0.006, 0))
    one = reagent("Spoon%d%s" % (i, tag), tag, color)
    one_pos = marker("Spoon%dRest" % i, one["transform"]["position"], one["transform"]["scale"],
                     rot_of(one))
    holder["children"] += [one, one_pos]
    spoon = O("Spoon%d" % i, [{"type": "BoxCollider", "size": [0.2, 0.03, 0.05], "center": [0.07, 0.005, 0],
                               "enabled": i == 0}],
              [apparatus.prop("Spoon%dBowl" % i, "sphere", (0, 0.004, 0), (0.045, 0.012, 0.035), STEEL),
               apparatus.rod("Spoon%dHandle" % i, (0.02, 0.006, 0), (0.17, 0.012, 0), 0.005, STEEL), holder],
              pos=(x, 0.008, D_Z))
    panel = note("Spoon%dPanel" % i, "%s: drag the spoon over the beaker" % said, HOVER)
    d_spoon_panels.append(panel)
    spoon["components"].append({"type": NS + "SpoonPickUpAddDrop", "zConstraint": D_Z, "Xmin": -1.3, "Xmax": 1.3,
                                "Ymin": 0.008, "Ymax": 0.6, "spoonRot": [0, 0, -75], "spoonOriginalRot": [0, 0, 0],
                                "spoonDragPanel": R(panel), "tipBelowY": D_TIP_Y})
    d_spoons.append(spoon)
    d_holders.append(holder)
    d_one.append(one)
    d_one_pos.append(one_pos)
    if i < 5:
        # The refill waits in its jar behind the spoon until the next beaker needs it.
        jar = apparatus.group("Jar%d" % i, (x, 0, 0.32), [
            apparatus.shaped("Jar%dGlass" % i, M.beaker(0.035, 0.07, with_spout=False), "jar", (0, 0.035, 0), (0.07, 0.035, 0.07), [0.82, 0.92, 1, 0.25])])
        two = reagent("Jar%d%s" % (i, tag), tag, color)
        lying = (0, 0, 90) if tag in ("IronNail", "CopperTurnings") else rot_of(two)
        two_pos = marker("Jar%dRest" % i, two["transform"]["position"], two["transform"]["scale"],
                         lying)
        jar["children"] += [two, two_pos]
        d_jars.append(jar)
        d_two.append(two)
        d_two_pos.append(two_pos)

d_beakers, d_waters, d_outlines, d_triggers, d_coppers, d_labels = [], [], [], [], {}, []
for k, (letter, x) in enumerate(D_BEAKERS):
    b = apparatus.beaker("Beaker" + letter, (x, 0, D_Z), height=0.16, radius=0.065, liquid=0.55,
                         liquid_color=CLEAR_WATER)
    d_waters.append(b["children"][1])
    if letter in "AB":
        deposit = apparatus.prop("Beaker%sCopper" % letter, "cylinder", (0, 0.006, 0), (0, 0, 0), COPPER)
        full = marker("Beaker%sCopperFull" % letter, (0, 0.006, 0), (0.1, 0.004, 0.1))
        b["children"] += [deposit, full]
        d_coppers[letter] = (deposit, full)
    d_beakers.append(b)
    d_outlines.append(apparatus.prop("Beaker%sMark" % letter, "cylinder", (x, 0.0015, D_Z), (0.17, 0.0015, 0.17),
                                     [1, 0.85, 0.2, 1], active=False))
    trig = O("Beaker%sTrigger" % letter, [{"type": "BoxCollider", "size": [0.14, 0.32, 0.14], "isTrigger": True},
                                          {"type": NS + "Beaker%sController" % letter}], pos=(x, 0.2, D_Z), layer=IGNORE_RAY)
    if letter in d_coppers:
        trig["components"][1].update(bottomCopper=R(d_coppers[letter][0]), bottomCopperScale=R(d_coppers[letter][1]))
    d_triggers.append(trig)
    # Letters large enough to read on the far beakers from either side (D and E from the left were
    # 10 to 12 px high at 1366 x 768).
    d_labels.append(bench_label("Beaker%sLabel" % letter, letter, (x, 0.036, D_Z - 0.09), char=0.011))

# The stirrer: a glass rod that rests behind the beakers and stirs the one whose bool is set.
STIR_REST = (-1.22, 0.012, 0.3)
stir_states = [St("Idle", 0.2, curves=[move("", (0, STIR_REST))])]
stir_trans = []
for k, (letter, x) in enumerate(D_BEAKERS):
    ring = [(x + 0.025 * math.cos(a), 0.12, D_Z + 0.025 * math.sin(a)) for a in (0, 1.57, 3.14, 4.71, 6.28)]
    stir_states.append(St("Stir" + letter, 1, loop=True, curves=[move("", *[(t * 0.25, p) for t, p in enumerate(ring)])]))
    stir_trans += [{"from": "Idle", "to": "Stir" + letter,
                    "conditions": [{"mode": "If", "parameter": "SetStirrer" + letter},
                                   {"mode": "IfNot", "parameter": "BackStirrer" + letter}]},
                   When("Stir" + letter, "Idle", "BackStirrer" + letter),
                   When("Stir" + letter, "Idle", "SetStirrer" + letter, False)]
stirrer = apparatus.group("Stirrer", STIR_REST, [
    apparatus.rod("StirrerRod", (0, 0, 0), (0, 0.2, -0.02), 0.004, [0.85, 0.93, 1, 0.6])])
stirrer["components"].append(Anim("Stirrer", ["SetStirrer" + l for l, _ in D_BEAKERS] + ["BackStirrer" + l for l, _ in D_BEAKERS],
                                  stir_states, stir_trans))
stirrer["children"][0]["transform"]["rotation"] = [0, 0, 0]
# Between stirs the rod stands in a wooden cup, not on end on the bench.
stir_stand = apparatus.prop("StirrerRest", "cylinder", (-1.22, 0.035, 0.3), (0.035, 0.035, 0.035), WOOD)
d_bench_stop = O("DisplacementBenchTop", [{"type": "BoxCollider", "size": [2.8, 0.02, 1.2]}], pos=(0, -0.01, 0.2),
                 layer=IGNORE_RAY)
spoon_home_one = marker("SpoonHomeOne", d_spoons[0]["transform"]["position"])
spoon_home_two = marker("SpoonHomeTwo", d_spoons[1]["transform"]["position"])
displacement = apparatus.group("DispalcementReaction", (0, 0, 0), d_beakers + d_outlines + d_triggers + d_labels
                               + d_spoons + d_jars + [stirrer, stir_stand, d_bench_stop, spoon_home_one,
                                                      spoon_home_two], active=False)

# ---- the screen ---------------------------------------------------------------------------------
PHYSICAL = ["Hardness", "Malleability", "Ductility", "Heat conduction", "Electric conduction"]
PHYSICAL_CALLS = ["HardnessSelection", "MeleabilitySelction", "DuctilitySelection", "ConductionHeatSelection",
                  "ConductionOfElectricitySelection"]
CHEMICAL = ["Rusting of iron", "Sodium and water", "Displacement"]
CHEMICAL_CALLS = ["ReactionWithOxygen", "ReactionWithWaterFun", "DisplacementReaction"]
selector = O("MetalPropertiesTypes")


def bar(name, prefix, captions, calls, x, y, width):
    """A group's bar of white buttons along the top from `x`, dark captions, each choosing its property."""
    buttons = [ui.button_at("%s%d" % (prefix, i), said, ((x + (width + 20) * i, y), (width, 56), ui.T, ui.T), size=22,
                            color=ui.WHITE, ink=ui.INK) for i, said in enumerate(captions)]
    bind_each(buttons, selector, NS + "MetalPropertiesTypes", calls)
    return ui.whole(name, buttons, active=False), buttons


physical_bar, phys_buttons = bar("PhysicalBar", "Physical", PHYSICAL, PHYSICAL_CALLS, -520, -20, 240)
chemical_bar, chem_buttons = bar("ChemicalBar", "Chemical", CHEMICAL, CHEMICAL_CALLS, -280, -30, 260)

ui_manager = O("UIManagerMaterials")
UIM = NS + "UIManagerMaterials"
reset_b = ui.button_at("ResetButton", "Reset", ((100, 30), (160, 56), ui.BL, ui.BL), color=ui.RESET_RED)
pause_img = ui.fill(ui.text("PauseImg", "Pause", color=ui.WHITE))
play_img = ui.fill(ui.text("PlayImg", "Play", color=ui.WHITE, active=False))
play_pause = ui.rect(O("PlayPauseButton", [{"type": "Image", "color": list(ui.BLUE)}, {"type": "Button"}],
                       [pause_img, play_img], ui=True), (280, 30), (160, 56), ui.BL, ui.BL)
fast_b = ui.button_at("FastForwardButton", "Fast x3", ((460, 30), (160, 56), ui.BL, ui.BL))
controls = ui.whole("GameControls", [reset_b, play_pause, fast_b])
bind_each([reset_b, play_pause, fast_b], ui_manager, UIM, ["Reset", "PlayPause", "FastDorwardGame"])
back_first = ui.button_at("PropertiesButton", "Properties", ((-20, -20), (200, 56), ui.TR, ui.TR))
bind(back_first, call(ui_manager, UIM, "BackToMaterialsScreen"))

zoom_slider = ui.rect(ui.slider("ZoomSlider", 5, 125, 60), (-260, 45), (300, 30), ui.BR, ui.BR)
zoom_in = ui.button_at("ZoomIn", "+", ((-60, 30), (70, 56), ui.BR, ui.BR))
zoom_out = ui.button_at("ZoomOut", "-", ((-590, 30), (70, 56), ui.BR, ui.BR))
view_holder, view_buttons = camera.view_buttons(size=22)
ui.lay(view_holder, {k.split("/", 1)[1]: v for k, v in camera.VIEW_RECTS.items() if "/" in k})
ui.rect(view_holder, (24, 100), (170, 290), ui.L, ui.L)
ductility_zoom = ui.button_at("DuctilityZoom", "Zoom in", ((-20, -300), (200, 56), ui.TR, ui.TR))
rollers_on = ui.button_at("RollersOn", "Rollers on", ((-20, -370), (200, 56), ui.TR, ui.TR), color=[0.15, 0.5, 0.25, 1])
rollers_off = ui.button_at("RollersOff", "Rollers off", ((-20, -440), (200, 56), ui.TR, ui.TR), color=ui.RESET_RED)
ductility_controls = ui.whole("DuctilityControls", [ductility_zoom, rollers_on, rollers_off], active=False)

# The compare panels: each sample's result under a question mark the test uncovers.
MALLEABLE = {"Gold": "flattens: malleable", "Silver": "flattens: malleable", "Iron": "flattens: malleable",
             "Aluminium": "flattens: malleable", "Wood": "breaks: not malleable", "Coal": "breaks: not malleable"}


def compare(name, heading, rows, x_out):
    kids = [ui.rect(ui.text(name + "Heading", heading, size=26), (0, -10), (420, 40), ui.T, ui.T)]
    covers = []
    for i, (sample, result) in enumerate(rows):
        y = -60 - 56 * i
        kids.append(ui.rect(ui.text("%s%sResult" % (name, sample), "%s %s" % (sample, result), size=22,
                                    align="MiddleLeft"), (20, y), (400, 48), ui.TL, ui.TL))
        cover = ui.rect(O("%s%sQuestion" % (name, sample), [{"type": "Image", "color": list(UNCLICK)}, {"type": "Button"}],
                          [ui.fill(ui.text("%s%sQ" % (name, sample), "%s: ?" % sample, size=22))], ui=True),
                        (210, y), (380, 48), ui.TL, ui.T)
        covers.append(cover)
        kids.append(cover)
    height = 80 + 56 * len(rows)
    return ui.panel(name, kids, [0.9, 0.93, 0.97, 0.97], True, ((x_out, 0), (440, height), ui.RIGHT, ui.C)), covers


compare_m, m_questions = compare("CompareMalleability", "Under the hammer", [(n, MALLEABLE[n]) for n, _, _ in SAMPLES], 500)
BRIGHT = {"Gold": "bulb lights", "Silver": "bulb lights brightest", "Aluminium": "bulb lights bright",
          "Iron": "bulb lights dimly", "Wood": "bulb stays dark"}
compare_e, e_questions = compare("ElectricityCompare", "In the circuit",
                                 [(n, BRIGHT[n]) for n in ["Gold", "Silver", "Aluminium", "Iron", "Wood"]], 500)

hammer_msgs = [note("HammerHover", "Click to start the hammer", HOVER), note("HammerChoose", "Choose a sample first", HOVER),
               note("HammerStopHover", "Click to stop the hammer", HOVER)]
furnace_panel = note("FurnacePanel", "The furnace: click to see inside", HOVER)
metal_set_panel = note("MetalSetPanel", "Set the wax on all five rods first", HOVER)
heat_hints = {n: note(n + "InstImg", "Set the wax on the %s rod" % n.lower(), ((0, 210), (560, 60), ui.B, ui.B))
              for n in HEAT_ORDER}

# The rusting board: the concept, then the inference in three pages.
day_count = ui.text_at("DayCount", "0 Days", ((0, -90), (300, 50), ui.T, ui.T), size=32)
set_nails = ui.button_at("SetNailsButton", "Set nails and cork", ((20, 120), (300, 60), ui.BL, ui.BL))
concept = ui.fill(ui.text("Concept", "Iron rusts when both air (oxygen) and water touch it. Salt makes it rust "
                          "faster. Which nails will rust?", size=22, align="UpperLeft"), 16)
pages = [ui.fill(ui.text("Bullets%d" % i, said, size=22, align="UpperLeft", active=(i == 0)), 16) for i, said in enumerate([
    "1. The nail in water and air rusted: rust needs both.",
    "2. The nail in boiled water under oil and the nail with calcium chloride stayed bright: no air, or no water.",
    "3. The nail in salt water rusted most. The aluminium nail did not rust: aluminium does not form rust."])]
inference = O("InferenceC", [], pages, active=False, ui=True)
ui.fill(inference)
prev_b = ui.button_at("PreviousPage", "Previous", ((-90, 16), (150, 48), ui.B, ui.B), active=False)
next_b = ui.button_at("NextPage", "Next", ((90, 16), (150, 48), ui.B, ui.B))
corrosion_board = ui.panel("CorrosionBoard", [ui.rect(O("BoardText", [], [concept, inference], ui=True),
                                                      (0, 30), (-20, -80), (0, 0), ui.C, (1, 1)), prev_b, next_b],
                           [0.9, 0.93, 0.97, 0.97], False, ((-20, 20), (520, 330), ui.RIGHT, ui.RIGHT))
tube_zoom_buttons = [ui.button_at("ZoomTube%d" % i, "Zoom in", ((-430 + 215 * i, 220), (190, 50), ui.B, ui.B), size=20)
                     for i in range(5)]
rusting_screen = ui.whole("RustingControls", [day_count, set_nails] + tube_zoom_buttons, active=False)

# The sodium's board: what happens, then the inference; and the hydrogen test, open while the piece burns.
gas_test_b = ui.button_at("HydrogenTest", "Hydrogen test", ((20, 120), (300, 60), ui.BL, ui.BL))
component(gas_test_b, "Button")["interactable"] = False  # open only while a piece burns
water_screen = ui.whole("WaterControls", [gas_test_b], active=False)
water_pages = [ui.fill(ui.text("WaterBullets%d" % i, said, size=22, align="UpperLeft", active=(i == 0)), 16)
               for i, said in enumerate([
                   "1. Sodium is kept under kerosene: it reacts with the air and with water. A small piece on water "
                   "melts into a ball, darts about and burns with a yellow flame.",
                   "2. Sodium + water gives sodium hydroxide and hydrogen (2Na + 2H2O -> 2NaOH + H2). The gas burns "
                   "at a flame with a pop: it is hydrogen. Sodium is a very reactive metal."])]
water_next = ui.button_at("WaterNextPage", "Next", ((-90, 16), (150, 48), ui.B, ui.B))
water_inference = ui.button_at("WaterInference", "Inference", ((90, 16), (150, 48), ui.B, ui.B))
water_board = ui.panel("WaterBoard", [ui.rect(O("WaterBoardText", [], water_pages, ui=True), (0, 30), (-20, -80), (0, 0),
                                              ui.C, (1, 1)), water_next, water_inference],
                       [0.9, 0.93, 0.97, 0.97], False, ((-20, 20), (460, 270), ui.RIGHT, ui.RIGHT))
water_board["components"].append({"type": NS + "EnableInference"})
bind(water_inference, call(water_board, NS + "EnableInference", "EnableI"))

# The displacement's screen: the step panel with the next button, the two boards and their buttons,
# the inference panel that rises from the bottom, and the strip that says the zinc sulphate dissolved
# (its pivot a tenth of its height below it: at rest it lies wholly above the screen, and down its
# text sits in its lower part, inside the window).
d_steps = ui.text_at("DStepsText", "", ((20, -14), (600, 40), ui.TL, ui.TL), size=24, align="MiddleLeft")
d_reagents = ui.text_at("DStepTextSec", "", ((20, -60), (600, 40), ui.TL, ui.TL), size=21, align="MiddleLeft")
d_equation = ui.text_at("DEquationText", "", ((20, -104), (600, 56), ui.TL, ui.TL), size=20, align="MiddleLeft")
# The step panel stands at the top left, under the Back corner and over the view buttons, where each
# view shows wall: at the foot it lay over beaker A and its spoons seen from the left.
d_step_panel = ui.panel("DStepPanel", [d_steps, d_reagents, d_equation], [0.9, 0.93, 0.97, 0.97], True,
                        ((20, -114), (640, 170), ui.TL, ui.TL))
d_next = ui.button_at("NextBeaker", "Next beaker", ((20, 200), (220, 56), ui.BL, ui.BL))
d_series_b = ui.button_at("ReactivitySeriesButton", "Reactivity series", ((20, 266), (240, 56), ui.BL, ui.BL))
d_inference_b = ui.button_at("DInferenceButton", "Inference", ((20, 332), (240, 56), ui.BL, ui.BL))
SERIES = ["Potassium K", "Sodium Na", "Calcium Ca", "Magnesium Mg", "Aluminium Al", "Zinc Zn", "Iron Fe", "Lead Pb",
          "Copper Cu", "Silver Ag", "Gold Au"]
d_series = ui.panel("ReactivitySeries", [ui.text_at("SeriesHeading", "Reactivity series: most reactive first",
                                                    ((0, -12), (420, 40), ui.T, ui.T), size=22)] +
                    [ui.text_at("Series%d" % i, said, ((30, -58 - 36 * i), (360, 34), ui.TL, ui.TL), size=21,
                                align="MiddleLeft") for i, said in enumerate(SERIES)] +
                    [ui.button_at("CloseSeries", "Close", ((0, 12), (150, 48), ui.B, ui.B))],
                    [0.9, 0.93, 0.97, 0.97], False, ((-20, -290), (440, 540), ui.TR, ui.TR))
d_inference = ui.panel("DInferenceBoard", [ui.rect(ui.text(
    "DInferenceText", "A more reactive metal displaces a less reactive metal from its salt solution. Zinc and iron "
    "are above copper in the series: they displace copper from copper sulphate. Copper is below zinc and iron: it "
    "displaces neither, and iron cannot displace zinc.", size=22, align="UpperLeft"), (0, 30), (-32, -90), (0, 0),
    ui.C, (1, 1)), ui.button_at("CloseDInference", "Close", ((0, 12), (150, 48), ui.B, ui.B))],
    [0.9, 0.93, 0.97, 0.97], False, ((-20, -290), (440, 380), ui.TR, ui.TR))
# A beaker's inference slides up from under the screen's foot (the tweens put its anchor 0 away, 120
# down and 425 up). It rises between the step panel and the zoom, clear of beaker A seen from the
# left and of beaker E seen from the right, and its top stays under the beakers seen from the front:
# so it is anchored 65 below the foot (its top 360 up, 55 down with its heading in sight, and wholly
# under the edge away), its middle where those two beakers leave room.
INFO_W, INFO_H, INFO_TOP = 400, 340, 360
INFO_ANCHOR = (976 / 1920, (INFO_TOP - 425) / 1080)
d_label = ui.text_at("BeakerLable", "", ((16, -6), (250, 40), ui.TL, ui.TL), size=22, align="MiddleLeft")
d_info_text = ui.rect(ui.text("ReactionInfoText", "", size=21, align="UpperLeft"), (0, -56), (-32, INFO_H - 66),
                      (0, 1), (0.5, 1), (1, 1))
d_hide = ui.button_at("InfoHide", "Hide", ((-12, -6), (100, 40), ui.TR, ui.TR))
d_show = ui.button_at("InfoShow", "Show", ((-12, -6), (100, 40), ui.TR, ui.TR))
d_info = ui.panel("ReactionInfo", [d_label, d_info_text, d_hide, d_show], [1, 0.97, 0.85, 0.98], True,
                  ((0, 0), (INFO_W, INFO_H), INFO_ANCHOR, ui.T))
# The notice of beaker C's dissolved salt comes down from above the window's top (at 2.5 it is just
# out of sight) by 22.5 and stays until the reset: as high as that, it shows whole, and it names its
# beaker, so that over D and E it still says something true (it said "Zinc sulphate dissolved: add
# the copper turnings" cut at the top, over the iron sulphate of D).
DELAY_H = 22.5
d_delay = ui.panel("SubstanceDelay", [ui.rect(ui.text("SubstanceDelayText",
                                                      "Beaker C's zinc sulphate has dissolved: its copper turnings can go in",
                                                      size=18), (0, 1), (-10, 20), (0, 0), (0.5, 0), (1, 0))],
                  ui.YELLOW, True, ((0, -2.5), (720, DELAY_H), ui.T, (0.5, -2.5 / DELAY_H)))
disp_screen = ui.whole("DisplacementControls", [d_step_panel, d_next, d_series_b, d_inference_b, d_series, d_inference,
                                                d_info, d_delay], active=False)

# The first screen: the two groups and the tour's button, on an opaque box (through a see-through one
# the sample blocks behind it showed).
tour_obj = O("InstructionDataScriptMaterials")
TOUR = NS + "InstructionDataScriptMaterials"
physical_b = ui.button_at("PhysicalButton", "Physical properties", ((-260, -40), (440, 90), ui.C, ui.C), size=30)
chemical_b = ui.button_at("ChemicalButton", "Chemical properties", ((260, -40), (440, 90), ui.C, ui.C), size=30)
bind_each([physical_b, chemical_b], selector, NS + "MetalPropertiesTypes",
          ["PhysicalPropertySelected", "ChemicalPropertySelected"])
tour_b = ui.button_at("GuidedTourButton", "Guided tour", ((0, -200), (300, 64), ui.C, ui.C), color=[0.5, 0.3, 0.7, 1])
bind(tour_b, call(tour_obj, TOUR, "InstructionClick"))
first_screen = ui.panel("MaterialFScreen", [
    ui.text_at("FirstTitle", TITLE, ((0, 120), (900, 70), ui.C, ui.C), size=48),
    ui.text_at("FirstSub", "Choose the properties to test", ((0, 50), (900, 44), ui.C, ui.C), size=28),
    physical_b, chemical_b, tour_b], [1, 1, 1, 1], True, ((0, -20), (1100, 560), ui.C, ui.C))

# The tour: its banner, its exit, the objective and one hint at a time.
# The exit waits in the bottom right corner over the zoom, clear of every bench's panels (at the bottom
# centre it lay over the displacement's inference panel).
exit_b = ui.button_at("ExitTour", "Exit tour", ((-20, 110), (200, 56), ui.BR, ui.BR), color=ui.RESET_RED, active=False)
bind(exit_b, call(tour_obj, TOUR, "ExitInstructionMode"))
banner = ui.paint(ui.text_at("TourBanner", "Guided tour", ((0, -90), (400, 44), ui.T, ui.T), size=28, active=False),
                  ui.PANEL)
# The objective stands in the first screen's foot, under its two groups (the tour hides the Guided
# tour button there): at the top it lay over the screen's title and its "Choose the properties".
objective_next = ui.button_at("ObjectiveNext", "Next", ((0, 20), (160, 52), ui.B, ui.B))
bind(objective_next, call(tour_obj, TOUR, "ObjectiveNextClick"))
objective = ui.panel("Objective", [ui.rect(ui.text("ObjectiveText", "In this tour you test the properties of metals "
                                                   "and non-metals, one control at a time.", size=26),
                                           (0, 30), (-40, -100), (0, 0), ui.C, (1, 1)), objective_next],
                     ui.PANEL, False, ((0, -205), (800, 170), ui.C, ui.C))


def hint(name, said, where, button=None):
    """A tour hint: its text, and for an observation the tour performs, its button under it."""
    return tourhints.hint(name, said, where, button, (tour_obj, TOUR), inset=(0, 0),
                          button_at=((0, -70), (220, 52), ui.B, ui.T), button_size=22)


# Where a hint shows: over the front of the bench (MID), lower where the bench's parts reach down to
# it (LOW: the hammer's samples and switches, the furnace's switch, the circuit's samples), or above
# the bench where its parts fill the bottom (HIGH: the heat bench's wax tray, the rusting's close-up
# buttons).
MID = ((0, 320), (640, 64), ui.B, ui.B)
LOW = ((0, 250), (640, 64), ui.B, ui.B)
HIGH = ((0, -130), (700, 64), ui.T, ui.T)
HINTS = {
    "physicalPropI": ("Click Physical properties", ((-260, -140), (440, 56), ui.C, ui.C)),
    "chemicalPropI": ("Or Chemical properties", ((260, -140), (440, 56), ui.C, ui.C)),
    "camLeftI": ("Look from the left: click Left", ((230, 40), (420, 56), ui.L, ui.L)),
    "camFrontI": ("Now back to the front: click Front", ((230, 160), (460, 56), ui.L, ui.L)),
    "camZoomI": ("Zoom in with the wheel (or this button)", HIGH, ("Zoom", "CameraZoomInOut")),
    "camOrbitI": ("Drag on the bench to look round it", HIGH, ("Done", "CameraOrbit")),
    "goldClickI": ("Click the gold block", LOW),
    "startHammerI": ("Click the green switch to start the hammer", LOW),
    "observeMalleabilityI": ("Watch the gold flatten under each blow", LOW, ("Seen it", "ObserveMalleability")),
    "coalClickI": ("Now click the coal", LOW),
    "compareMelleavbilityI": ("Coal breaks: it is not malleable. Compare the results", LOW, ("Next", "CompareMalleability")),
    "ductilityClickI": ("Click Ductility", ((0, -90), (400, 56), ui.T, ui.T)),
    "furnanceClickI": ("Click the furnace to see inside", LOW),
    "goldRodI": ("Click the gold rod", LOW),
    "fasetForwardI": ("Click Fast x3", ((460, 100), (360, 56), ui.BL, ui.BL)),
    "observeDuctilityI": ("The gold is drawn into a thin wire: ductile", LOW, ("Next", "ObserveDuctility")),
    "cHeatI": ("Click Heat conduction", ((0, -90), (420, 56), ui.T, ui.T)),
    "setallCandlesI": ("Set the wax on each rod, or set them all", HIGH, ("Set all", "SetAllCandles")),
    "burnerOnI": ("Click the burner to light it", HIGH),
    "observeCHeatI": ("The wax drops first from silver: it conducts heat best", HIGH, ("Next", "ObserveConductionOfHeat")),
    "cElectricityI": ("Click Electric conduction", ((0, -90), (420, 56), ui.T, ui.T)),
    "goldBlockI": ("Put the gold sample in the circuit", LOW),
    "woodBlockI": ("Now put the wood in the circuit", LOW),
    "observeCElectricityI": ("Metals conduct electricity, wood does not", LOW, ("Next", "ObserveCElectricity")),
    "instructionDoneMI": ("That is the tour: exit it to test on your own", MID),
    "setNailANdCorkI": ("Click Set nails and cork", ((20, 190), (400, 56), ui.BL, ui.BL)),
    "observeRWithoxyI": ("Watch the days pass and the water turn brown", HIGH, ("Ninety days", "ObserveReactionWithOxygen")),
    "zoomTestTubeOneI": ("Zoom into the first tube", ((-430, 280), (300, 56), ui.B, ui.B)),
    "zoomOutTestTubeOneI": ("Zoom out again", ((-430, 280), (300, 56), ui.B, ui.B)),
    "reactionWithWaterI": ("Click Sodium and water", ((0, -100), (420, 56), ui.T, ui.T)),
    "displacementRI": ("Click Displacement", ((280, -100), (420, 56), ui.T, ui.T)),
    # The spoons' cards wait for the student's drag: a button placing the spoon did the step for them.
    "spoonCopperI": ("Drag the copper sulphate spoon over beaker A", MID),
    "spoonGranuleI": ("Blue copper sulphate: now drag the zinc spoon over beaker A", MID),
    # Above the bench: the inference panel rises under it meanwhile.
    "observeEffectI": ("The blue fades and copper settles: zinc is more reactive", HIGH,
                       ("Next", "ObserveDisplacement")),
    "clickNextI": ("Click Next beaker", ((260, 200), (300, 56), ui.BL, ui.BL)),
    "sodiumClickI": ("Click the sodium block to put it on the tile", MID),
    # The carrying cards wait for the student's drags (their buttons placed the knife and the piece,
    # and Drop it passed over the cotton wool).
    "knifClickI": ("Drag the knife onto the sodium to cut a small piece", MID),
    "sodiumDragI": ("Drag the piece onto the filter paper to dry it", MID),
    "cottonDragI": ("Wrap it in the cotton, then drop it into the water", MID),
    "h2GassTestI": ("It burns on the water: click Hydrogen test", MID),
    "observeRWithWaterI": ("Watch the candle: the gas burns with a pop", MID),
}
hints = {k: hint(k, *v) for k, v in HINTS.items()}
# At the end of each compare panel's row, the tour marks the results it has shown ("seen"): on the
# panel, so that they slide away with it when the bench is left.
compare_m_img = [hint("CompareM%d" % i, "seen", ((-10, -64 - 56 * i), (70, 40), ui.TR, ui.TR)) for i in range(len(SAMPLES))]
compare_e_img = [hint("CompareE%d" % i, "seen", ((-10, -64 - 56 * i), (70, 40), ui.TR, ui.TR)) for i in range(5)]
for h in compare_m_img + compare_e_img:
    h["children"][0]["components"][0]["fontSize"] = 20
compare_m["children"] += compare_m_img
compare_e["children"] += compare_e_img

activity_screen = ui.whole("ActivityScreen", [physical_bar, chemical_bar, controls, back_first, zoom_slider, zoom_in,
                                              zoom_out, view_holder, ductility_controls, rusting_screen, water_screen,
                                              compare_m, compare_e, corrosion_board, water_board, disp_screen],
                           active=False)
panels = (list(m_panels.values()) + list(d_panels.values()) + list(h_panels.values()) + list(ce_panels.values())
          + tube_panels + hammer_msgs + [furnace_panel, metal_set_panel] + list(heat_hints.values()))
screen = ui.canvas("Canvas", [first_screen, activity_screen] + panels + [exit_b, banner, objective]
                   + list(hints.values()))
ui.legible_tints(screen)

# ---- the camera ---------------------------------------------------------------------------------
FRONT = ((0, 0.68, -1.3), (22, 0, 0))
PLACES = viewpoints.around((FRONT[0], FRONT[1][0]), ((1.5, 0.8, -0.5), 24), ((0, 1.9, -0.15), 85), yaw=70)
target = O("Target", pos=(0, 0.2, 0))
poses = camera.poses(PLACES)
heat_front = marker("CamFrontPosCHeat", (0, 0.72, -1.0), rot=(28, 0, 0))
beakers_front = marker("CamFrontPosBeakers", (0.2, 0.62, -1.25), rot=(24, 0, 0))
# The first screen stands where the front view does and the camera starts there: the orbit keeps
# the camera's first distance from the bench (from farther back every bench turned to was seen from
# the far end of the room), and a group chosen opens on its bench without a glide.
first_pose = marker("FirstScreenPos", FRONT[0], rot=FRONT[1])
orbiter = {"type": NS + "MouseMovement", "target": R(target), "cameraZoomInOutSlider": R(zoom_slider, "Slider"),
           "cameraZoomIn": R(zoom_in, "Button"), "cameraZoomOut": R(zoom_out, "Button")}
main_cam = camera.main(*PLACES["Front"], outline=False, comps=[orbiter])
bind_each([zoom_in, zoom_out], main_cam, NS + "MouseMovement", ["CameraZoomIn", "CameraZoomOut"])
zoom_slider["components"][0]["onValueChanged"] = [call(main_cam, NS + "MouseMovement", "SliderValueCameraChanged", 0)]
# The caption under the view buttons names the view the camera glides to (left alone it said "Front
# View" from every side).
views = camera.switch(O("CameraSwitch"), NS, poses, view_buttons, main_cam, comp="CameraSwitchMaterials",
                      caption=find(view_holder, "CameraViewCaption"),
                      camFrontposCHeat=R(heat_front), firstScreenPos=R(first_pose),
                      camFrontposBeakers=R(beakers_front),
                      testTubeZoompos=[R(p) for p in zoom_poses],
                      testTubeZoomButton=[R(b) for b in tube_zoom_buttons], zoomInOutButton=R(ductility_zoom, "Button"))
CS = NS + "CameraSwitchMaterials"
bind(ductility_zoom, call(views, CS, "DuctilityCloseView"))
for i, (b, m) in enumerate(zip(tube_zoom_buttons, ["One", "Two", "Three", "Four", "Five"])):
    bind(b, call(views, CS, "TestTube%sZoomInOut" % m))

# The first screen's world: the samples laid out on a show table behind the screen.
showcase = apparatus.group("FScreenWorld", (0, 0, 1.2), [
    block("ShowTable", (0, 0.03, 0), (2.2, 0.06, 0.6), [0.5, 0.38, 0.26, 1]),
    apparatus.prop("ShowFloor", "cube", (0, -0.02, 0), (8, 0.04, 8), [0.35, 0.35, 0.36, 1])] + [
    block("Show" + n, (-0.9 + 0.36 * i, 0.12, 0), (0.2, 0.12, 0.2), c)
    for i, (n, c, _) in enumerate(SAMPLES)])

# ---- the components on their objects ------------------------------------------------------------
selector["components"].append({
    "type": NS + "MetalPropertiesTypes",
    "physicalTypeButtons": [R(b) for b in phys_buttons], "chemicalTypeButtons": [R(b) for b in chem_buttons],
    "physicalButton": R(physical_b, "Button"), "chemicalButton": R(chemical_b, "Button"),
    "materialFScreen": R(first_screen), "fScreenWorldCanvas": R(showcase), "uiCanvas": R(activity_screen),
    "physicalButtonC": R(physical_bar), "chemicaButtonC": R(chemical_bar),
    "smallFactory": R(small_factory), "chemistryLab": R(chemistry_lab),
    "hardnessObject": R(hardness), "hardnessHint": HARDNESS_HINT, "meleabilityObjects": R(malleability), "ductilityObjects": R(ductility),
    "conductionHeatObject": R(heat), "cElectricityObject": R(electricity), "reactionWOxygen": R(rusting),
    "corrosionBoardPanel": R(corrosion_board),
    "compareMalleability": R(compare_m, "RectTransform"), "electricityCompare": R(compare_e, "RectTransform"),
    "ductilityControls": R(ductility_controls), "rustingControls": R(rusting_screen),
    "reactionWWater": R(water_bench), "reactionWaterBoardPanel": R(water_board), "waterControls": R(water_screen),
    "dispalcementReaction": R(displacement), "reactiveSeriesC": R(disp_screen)})
ui_manager["components"].append({
    "type": UIM, "resetB": R(reset_b, "Button"), "fastForwardB": R(fast_b, "Button"),
    "backFirstScreen": R(back_first, "Button"), "playPauseButton": R(play_pause), "playImg": R(play_img),
    "pauseImg": R(pause_img), "gameControllerC": R(controls), "clickColor": CLICK, "unclickColor": UNCLICK,
    "observeDelayCHelp": 3})
mc = {"type": NS + "MalleabilityController", "hammerSpeed": 5,
      "woodFracture": R(wood_fracture), "coalFracture": R(coal_fracture),
      "hControllerButton_ON": R(button_on), "hControllerButton_OFF": R(button_off),
      "hammerBHoverPanel": R(hammer_msgs[0]), "hammerCMssg": R(hammer_msgs[1]),
      "hammerMovementStopPanel": R(hammer_msgs[2]), "metalQuetionImages": [R(q) for q in m_questions]}
for name, _, _ in SAMPLES:
    low = lower(name)
    mc[low + "Block"] = R(blocks[name])
    mc[low + "SetPos"] = R(set_marks[name])
    mc[low + "ResetPos"] = R(reset_marks[name])
    mc[low + ("Mpanel" if name == "Wood" else "MPanel")] = R(m_panels[name])
malleability["components"].append(mc)
dc = {"type": NS + "DuctilityController"}
for name in ROD_NAMES:
    low = lower(name)
    dc[low + "Rod"] = R(rods[name])
    dc[low + ("Dpanel" if name == "Aluminium" else "DPanel")] = R(d_panels[name])
ductility["components"].append(dc)
furnace["components"][1].update(furnanceObject=R(furnace), furnancePanel=R(furnace_panel),
                                furnanceMat=material([0.45, 0.16, 0.1, 1]), furnaceTranMat=material([0.9, 0.5, 0.3, 0.25]))
ductility["components"].append({"type": NS + "DuctilityRotatorOnOff", "rotatorButton": R(rotator_switch),
                                "upRotator": R(up_roller), "downRotator": R(down_roller),
                                "buttonOn": material(GREEN_ON), "buttonOff": material(RED_OFF), "rotatorSpeed": 120})
bind_each([rollers_on, rollers_off], ductility, NS + "DuctilityRotatorOnOff",
          ["RotatorOn", "RotatorOff"])
ch = {"type": NS + "ConductionOfHeat", "candleBlock": {"asset": "cylinder"}, "meltedCandle": {"asset": "sphere"},
      "metalSetPanel": R(metal_set_panel), "burnerButton": R(knob), "burnerONMat": material(GREEN_ON),
      "burnerOFFMat": material(RED_OFF), "burnerGlowPS": R(flame, "ParticleSystem")}
HEAT_FIELD = {"Silver": "silverobject", "Gold": "goldObject", "Aluminium": "aluminiumObject", "Iron": "ironObject",
              "Wood": "woodObject"}
for name in HEAT_ORDER:
    low = lower(name)
    ch[HEAT_FIELD[name]] = R(candles[name])
    ch[low + "CHeatPanel"] = R(h_panels[name])
    ch[low + "InstImg"] = R(heat_hints[name])
burner["components"].append(ch)
ce = {"type": NS + "ConductionOfElectricity", "bulbGlowLight": R(bulb_glow), "bulbHaloLight": R(halo, "Light"),
      "bulbHaloGlow": R(halo_glow),
      "bulbGlowMat": bulb_mat, "objectCESetPos": R(gap_mark), "woodCESetPoS": R(wood_gap_mark),
      "cktWires": [R(w) for w in wire_renderers], "wireMat": material(WIRE), "wireGoldMat": material(GOLD),
      "wireSilverMat": material(SILVER), "wirealuminiumMat": material(ALUMINIUM), "wireIronMat": material(IRON),
      "wireWoodMat": material(WOOD), "cElectricityQMark": [R(q) for q in e_questions]}
for name in ["Gold", "Silver", "Iron", "Aluminium", "Wood"]:
    low = lower(name)
    ce[low + "CE"] = R(ce_samples[name])
    ce[low + "CEResetPoS"] = R(ce_homes[name])
    ce[("golCEPanel" if name == "Gold" else low + "CEPanel")] = R(ce_panels[name])
gap["components"].append(ce)
rc = {"type": NS + "RustingController", "setNailButton": R(set_nails), "dayCountText": R(day_count, "Text"),
      "concept_": R(concept), "inferenceC": R(inference), "bulletsOne": R(pages[0]), "bulletsTwo": R(pages[1]),
      "bulletsThree": R(pages[2]), "nextButton": R(next_b), "previousButton": R(prev_b),
      "ironNailTray": R(nail_tray), "aluminiumNail": R(alu_pad), "corkAnim": R(corks, "Animator"),
      "setNailColor": [0.43, 0.2, 0.01, 0], "setNailColorSalt": [0.43, 0.2, 0.01, 0],
      "testTubeWater": R(tube_waters["WaterAndAir"], "MeshRenderer"),
      "testTubeSaltW": R(tube_waters["SaltMixture"], "MeshRenderer"),
      "nailWaterAir": R(nails["WaterAndAir"]), "nailSalt": R(nails["SaltMixture"]),
      "nailMat": material(STEEL), "nailWaterAirWithRustMat": material(RUST), "nailSaltWithRustMat": material(RUST),
      "nailWaterAirMeshO": {"asset": NAIL}, "nailSaltMeshO": {"asset": NAIL},
      "nailWaterAirMeshC": {"asset": RUSTED_NAIL}, "nailSatMeshC": {"asset": RUSTED_NAIL}}
rusting["components"].append(rc)
bind_each([set_nails, next_b, prev_b], rusting, NS + "RustingController",
          ["SetNails", "BulletsNext", "PreviousClick"])
nail_panel = note("IronNailPanel", "Four iron nails, one for each tube", HOVER)
alu_panel = note("AluminiumNailPanel", "An aluminium nail", HOVER)
cotton_panel = note("CottonPanel", "Cotton wool: it holds the nail above the calcium chloride", HOVER, size=22)
screen["children"] += [nail_panel, alu_panel, cotton_panel]
cotton_tuft["components"][1]["cottonPanel"] = R(cotton_panel)
alu_pad["components"][1].update(textMesh=R(nail_labels[4]), textMesh_one=R(tube_labels[4]))
nail_tray["components"][1].update(textMesh=[R(nl) for nl in nail_labels[:4]],
                                  textMesh_one=[R(tl) for tl in tube_labels[:4]],
                                  ironNailPanel=R(nail_panel), iron_waterAir=R(nails["WaterAndAir"], "Animator"),
                                  iron_boildWaterAir=R(nails["BoiledWaterOil"], "Animator"),
                                  iron_Chloride=R(nails["Chloride"], "Animator"),
                                  iron_saltMixture=R(nails["SaltMixture"], "Animator"))
alu_pad["components"][1].update(nailPanel=R(alu_panel), aluminium_nail=R(nails["Aluminium"], "Animator"))
for tube, panel in zip(tubes, tube_panels):
    tube["components"][-1]["testTubePanel"] = R(panel)

sodium_panel = note("SodiumPanel", "Sodium under kerosene: click to put it on the tile", HOVER)
screen["children"].append(sodium_panel)
sodium["components"][1].update({
    "sodiumPanel": R(sodium_panel), "sodiumObject": R(sodium), "sodiumSetPos": R(sodium_set),
    "sodiumOriginalPos": R(sodium_home), "filterPaper": R(filter_paper), "testTubeAnim": R(h2_tube, "Animator"),
    "gasTestButton": R(gas_test_b), "bulletOne": R(water_pages[0]), "bulletTwo": R(water_pages[1]),
    "nextButtonBullets": R(water_next)})
bind_each([gas_test_b, water_next], sodium, NS + "ReactionWithWater", ["GasTest", "NextBullets"])

screen["children"] += d_spoon_panels
DCN = NS + "DisplacementController"
displacement["components"].append({
    "type": DCN, "nextButton": R(d_next, "Button"), "stepsText": R(d_steps, "Text"), "stepTextSec": R(d_reagents, "Text"),
    "equetionsText": R(d_equation, "Text"), "reactionInfo": R(d_info, "RectTransform"),
    "beakerLable": R(d_label, "Text"), "reactionInfoText": R(d_info_text, "Text"), "topArrowButton": R(d_hide),
    "downArrowButton": R(d_show), "reactiveSeries": R(d_series), "reactiveSeriesButton": R(d_series_b),
    "inferenceInfo": R(d_inference), "inferenceButton": R(d_inference_b),
    "substanceDelay": R(d_delay, "RectTransform"), "stirrerAnim": R(stirrer, "Animator"),
    "beakerWater": [R(w, "MeshRenderer") for w in d_waters], "beakerOutline": [R(o) for o in d_outlines],
    "differentSpoons": [R(o) for o in d_spoons], "spoonObject": [R(o) for o in d_holders],
    "substanceOne": [R(o) for o in d_one], "substanceOnePos": [R(o) for o in d_one_pos],
    "substanceTwo": [R(o) for o in d_two], "substanceTwoPos": [R(o) for o in d_two_pos],
    "substanceTwoParent": [R(o) for o in d_jars]})
bind(d_next, call(displacement, DCN, "StepsClick"))
for b in (d_series_b, d_series["children"][-1]):
    bind(b, call(displacement, DCN, "ReactiveSeriesEnable"))
for b in (d_inference_b, d_inference["children"][-1]):
    bind(b, call(displacement, DCN, "InferenceEnable"))
bind_each([d_hide, d_show], displacement, DCN, ["DownArrowClick", "TopArrowClick"])

tour_obj["components"].append(dict(
    {"type": TOUR, "instructionB": R(tour_b), "instructionImg": R(banner), "exitIMode": R(exit_b),
     "objective": R(objective), "instructionDoneMI": R(hints["instructionDoneMI"]),
     "compareMImag": [R(h) for h in compare_m_img], "cECompareImg": [R(h) for h in compare_e_img],
     "spoonstartInstPos_one": R(spoon_home_one), "spoonStartInstPos_two": R(spoon_home_two)},
    **{k: R(v) for k, v in hints.items() if k != "instructionDoneMI"}))

# ---- the guidance -------------------------------------------------------------------------------
PHYSICAL_STEPS = [
    ("ChoosePhysical", "Choose Physical properties"),
    ("ChooseBlock", "Click a sample block to put it under the hammer"),
    ("StartHammer", "Click the green switch to start the hammer"),
    ("ChooseCoal", "Try another sample: the coal or the wood"),
    ("StartAgain", "Start the hammer again, compare the results, then choose Ductility"),
    ("ChooseRod", "Click a rod to draw it through the rollers"),
    ("ClickFurnace", "Click the furnace to see the rods inside"),
    ("ObserveFurnace", "The metal rods glow and soften in the furnace"),
    ("AnotherRod", "Draw another rod through the rollers"),
    ("ChooseHeat", "Wood snaps, metals draw into wires. Now choose Heat conduction"),
    ("SetCandle", "Click the silver rod's wax to set it on the rod"),
    ("AllCandles", "Set the wax on the other rods, one after another"),
    ("TiltCamera", "Drag down on the bench to look at the rods from above"),
    ("LightBurner", "Click the burner to light it"),
    ("WatchWax", "Watch the order in which the wax drops: silver first, wood never"),
    ("PutSample", "Put a sample in the circuit's gap"),
    ("ObserveBulb", "See how brightly the bulb glows"),
    ("CompareBulbs", "Try the other samples and compare the bulb"),
    ("BackFromPhysical", "Click Properties, then choose the chemical properties"),
]
CHEMICAL_STEPS = [
    ("ChooseChemical", "Choose Chemical properties"),
    ("ObserveChemical", "Five nails stand beside five test tubes"),
    ("HoverTube", "Point at a test tube to see what it holds"),
    ("SetNails", "Click Set nails and cork"),
    ("ObserveNails", "Fast forward to see ninety days pass"),
    ("ZoomTube", "Zoom into a test tube"),
    ("ZoomAnotherTube", "Compare it with another tube"),
    ("NinetyDays", "Ninety days: which nails rusted?"),
    ("ReadInference", "Read the inference on the board"),
    ("ReadBoard", "Turn the board's pages"),
    ("TurnPage", "Turn to the board's next page"),
    ("DoneRusting", "Now choose Sodium and water on the bar"),
    ("SodiumInKerosene", "Sodium is kept under kerosene: it reacts with air and water"),
    ("ClickSodium", "Click the sodium block to put it on the tile"),
    ("CutSodium", "Drag the knife onto the sodium to cut a small piece"),
    ("PressPiece", "Press the small piece and drag it"),
    ("DryPiece", "Dry it on the filter paper"),
    ("WrapCotton", "Wrap it in the cotton wool"),
    ("DropInWater", "Drop it into the beaker of water"),
    ("GasTest", "While it burns, click Hydrogen test"),
    # Also shown when the burning ends with no test done: it says what is true either way, not that a
    # pop was heard.
    ("ObserveHydrogen", "The gas is hydrogen: at a flame it burns with a pop"),
    ("DoneWater", "Read the board, then choose Displacement on the bar"),
    ("ChooseDisplacement", "Open the reactivity series board"),
    ("OpenSeries", "Open the reactivity series board"),
    ("OpenInference", "Now open the inference board"),
    ("CloseInference", "Read it, then close the inference board"),
    ("ObserveSeries", "A more reactive metal pushes a less reactive one out of its salt"),
    ("AddCopperSulphate", "Drag the copper sulphate spoon over beaker A"),
    ("AddZinc", "When the water is blue, drag the zinc spoon over beaker A"),
    ("WatchBeakerA", "Watch the blue fade and copper settle at the bottom"),
    ("NextBeaker", "Click Next beaker for beaker B"),
    ("WatchBeakerB", "Add copper sulphate, then the iron nail, to beaker B"),
    ("BackFromChemical", "Choose a group of properties"),
]
# The plan stands over the title and the property buttons, clear of the Guided tour button below them:
# a student may start the tour with the plan still up (the tour takes it down).
help_canvas = guidance.windows(PLAN, tabs=[guidance.tab("Physical properties", PHYSICAL_STEPS),
                                           guidance.tab("Chemical properties", CHEMICAL_STEPS)],
                               plan_rect=((0, 95), (1160, 470)))

world = apparatus.group("Bench", (0, 0, 0), [small_factory, chemistry_lab, hardness, malleability, ductility, heat,
                                            electricity, rusting, water_bench, displacement, showcase, target,
                                            heat_front,
                                            beakers_front, first_pose]
                        + list(poses.values()))
scene = {"objects": [main_cam, camera.sun(), world, selector, ui_manager, views, tour_obj, screen, help_canvas,
                     O("MouseCursor", [{"type": NS + "MouseCursor"}]), screens.event_system()]}
write_json(out_path(__file__, "Materials.json"), scene)
