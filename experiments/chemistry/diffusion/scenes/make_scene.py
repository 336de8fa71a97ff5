#!/usr/bin/env python3
"""Writes Diffusion.json, the bench of module Diffusion: a classroom table with three activities
chosen by the mode buttons: diffusion in air (a glass container with its lid, a gas cylinder whose
gas is let in while its button is held, the air's molecules, three temperatures), the ammonium
chloride ring (a glass tube on two stands, the bottles of ammonia solution and hydrochloric acid
opened over its ends, the ring where their gases meet) and diffusion in liquid (a bag of dye dipped
into a beaker of cold water and one of hot water on a burner); the camera, the guided mode's hints
and the guidance, laid out against 1920 x 1080. This file holds only the bench's data. The content
build runs it.
"""
import functools
import math
import random

from scenes import apparatus, camera, emitters, geometry, guidance, labels, labframe, out_path, screens, tour, ui
from scenes import write_json
from scenes import meshes as M
from scenes.materials import material
from scenes.animators import After, When
from scenes.core import O, R, bind_each, call
from scenes.presses import on, press
from scenes.kit import animator
from scenes.curves import move, scale, turn

NS = "Diffusion."
GLASS = [0.8, 0.92, 0.98, 0.28]
AIR = [0.55, 0.75, 1, 1]
GAS = [0.3, 0.8, 0.35, 1]
AMMONIA, ACID = [0.35, 0.55, 0.95, 1], [0.95, 0.45, 0.3, 1]
rng = random.Random(7)  # the molecules' places: the same scene every build
bench_text = functools.partial(labels.text3d, color=ui.INK)  # words in the bench's space, in the lab's ink


def molecule(name, pos, colour, r=0.012, active=True, comps=()):
    """A molecule: a small ball with a body the movers push (no gravity, a little drag)."""
    o = apparatus.prop(name, "sphere", pos, (2 * r,) * 3, colour, active=active)
    o["components"] += [{"type": "Rigidbody", "useGravity": False, "drag": 6, "mass": 5},
                        {"type": "SphereCollider", "radius": 0.5}] + list(comps)
    return o


def particles(name, kids=(), loop=True, duration=2, size=None, colour=None, **place):
    """A particle system the bench starts (none plays on waking): its loop, length, and the size and
    colour of its particles where told."""
    return O(name, [emitters.particles(colour, size, playOnAwake=False, loop=loop, duration=duration)], list(kids),
             **place)


def wall(name, pos, size, colour=GLASS, collider=True):
    """A glass pane; its collider is thicker than the glass (outwards), so that a molecule moving
    fast in one physics step does not pass through it."""
    o = apparatus.block(name, pos, size, colour)
    if collider:
        thin = min(range(3), key=lambda i: size[i])
        box = [1, 1, 1]
        box[thin] = 0.05 / size[thin]
        centre = [0, 0, 0]
        centre[thin] = -(0.025 / size[thin]) * (1 if pos[thin] <= 0 else -1) if pos[thin] != 0 or thin == 1 else 0
        if thin == 1:
            centre[1] = -0.025 / size[1]
        o["components"].append({"type": "BoxCollider", "size": box, "center": centre})
    return o


# ---- diffusion in air -------------------------------------------------------------------------
BOX = (0.5, 0.32, 0.32)  # the glass container, standing on the table at the origin
W = 0.006
bx, by, bz = BOX
container_walls = O("GlassContainer", [], [
    wall("Base", (0, W / 2, 0), (bx, W, bz)),
    wall("WallFront", (0, by / 2, -bz / 2), (bx, by, W)), wall("WallBack", (0, by / 2, bz / 2), (bx, by, W)),
    wall("WallLeft", (-bx / 2, by / 2, 0), (W, by, bz)), wall("WallRight", (bx / 2, by / 2, 0), (W, by, bz))])
# The lid has a dark knob in its middle, so that a student sees it lifted off.
KNOB = (0.05, 0.008, 0.05)
KNOB_COLOUR = [0.2, 0.21, 0.24, 1]
closed = O("ClosedGlassContainer", [], [wall("Lid", (0, by + W / 2, 0), (bx + 0.02, W, bz + 0.02), collider=False),
                                        apparatus.barrel("LidKnob", (0, by + W + KNOB[1], 0), KNOB, KNOB_COLOUR)])
# Open, the lid leans against the container's back, its knob outwards.
LID_OPEN_AT, LID_LEAN = (0, by / 2 + 0.01, bz / 2 + 0.03), 80
lid_out = (0, math.cos(math.radians(LID_LEAN)), math.sin(math.radians(LID_LEAN)))  # the leaning lid's outer side
opened = O("OpenGlassContainer", [], [
    apparatus.block("LidOpen", LID_OPEN_AT, (bx + 0.02, W, bz + 0.02), GLASS, rot=(LID_LEAN, 0, 0)),
    apparatus.barrel("LidOpenKnob", tuple(a + n * (W / 2 + KNOB[1]) for a, n in zip(LID_OPEN_AT, lid_out)), KNOB,
                     KNOB_COLOUR, rot=(LID_LEAN, 0, 0))], active=False)
top_collider = O("TopCollider", [{"type": "BoxCollider", "size": [bx, 0.02, bz]}], pos=(0, by + 0.01, 0))
# What the student clicks to see the molecules: the whole container (a trigger, so that molecules
# pass through it).
container_click = O("GlassContainerCollider", [{"type": "BoxCollider", "isTrigger": True,
                                                 "size": [bx + 0.12, by + 0.12, bz + 0.12]}],
                    pos=(0, by / 2, 0), tag="Clickable")
in_box = O("AirMoleculesInContainer", [{"type": NS + "RandomizeForce", "speed": 10}],
           [molecule("AirIn%d" % i, (rng.uniform(-0.2, 0.2), rng.uniform(0.03, 0.28), rng.uniform(-0.12, 0.12)), AIR,
                     active=False) for i in range(18)])
in_room = O("AirMoleculesInRoom", [{"type": NS + "RandomizeForce", "speed": 10}],
            [molecule("AirOut%d" % i, (rng.choice([-1, 1]) * rng.uniform(0.35, 0.8), rng.uniform(0.05, 0.6),
                                       rng.uniform(-0.25, 0.35)), AIR, active=False) for i in range(24)])
# The gas cylinder beside the container, its pipe running into the container's left side.
CYL_X = -0.45
cylinder = O("GasCylinder", [], [
    apparatus.barrel("CylinderBody", (CYL_X, 0.21, 0), (0.14, 0.2, 0.14), [0.2, 0.45, 0.3, 1]),
    apparatus.shaped("CylinderShoulder", geometry.revolve([(0.0, 0.0), (0.07, 0.0), (0.05, 0.04), (0.018, 0.06),
                                                           (0.0, 0.06)], 32).outward().moved((CYL_X, 0.41, 0)),
                     "cylinder-shoulder",
                     (CYL_X, 0.44, 0), (0.14, 0.03, 0.14), [0.2, 0.45, 0.3, 1]),
    apparatus.barrel("CylinderValve", (CYL_X, 0.48, 0), (0.03, 0.02, 0.03), apparatus.BRASS),
    apparatus.rod("GasPipe", (CYL_X, 0.49, 0), (-bx / 2 - 0.01, 0.2, 0), 0.008, [0.6, 0.6, 0.62, 1])])
gas_jet = particles("GasJet", [particles("GasJet2", duration=1, size=0.01, colour=[0.7, 1, 0.7, 0.7])], duration=1,
                    size=0.015, colour=[0.5, 0.9, 0.55, 0.8], pos=(-bx / 2 + 0.02, 0.2, 0), rot=(0, 0, 0))
gas_holder = O("GasMolecules", [{"type": NS + "GasMolecularMovement", "speed": 10}], [],
               pos=(-bx / 2 + 0.01, 0.14, -0.08), rot=(0, 0, 0))
gas_template = molecule("GasMolecule", (0, 0, 0), GAS, active=False, comps=[{"type": NS + "MoveMeRandomely"}])
air_set = O("DiffusionInAir", [], [container_walls, closed, opened, top_collider, container_click, in_box, in_room,
                                   cylinder, gas_jet, gas_holder])

# ---- the ammonium chloride ring ---------------------------------------------------------------
TUBE_Y, TUBE_L, TUBE_R = 0.22, 0.8, 0.025
tube_mesh = geometry.revolve([(TUBE_R, -TUBE_L / 2), (TUBE_R, TUBE_L / 2), (TUBE_R - 0.003, TUBE_L / 2),
                              (TUBE_R - 0.003, -TUBE_L / 2)], 32)
tube = O("GlassPipe", [{"type": "MeshRenderer", "material": material(GLASS)},
                       {"type": "MeshFilter", "sharedMesh": {"asset": M.asset(tube_mesh, "glass-tube")}},
                       {"type": "BoxCollider", "isTrigger": True, "size": [2 * TUBE_R + 0.01, TUBE_L, 2 * TUBE_R + 0.01]}],
         pos=(0, TUBE_Y, 0), rot=(0, 0, 90), tag="Clickable")
# What the click finds is a trigger round the tube, so that the gases' molecules inside it are not
# thrown out of a solid box; they are held in by a duct just inside the glass, out of the click's way.
DUCT = 0.016  # half the duct's width inside
DUCT_WALL = 0.05  # thick, outwards, so that no push carries a molecule through it in one step
DUCT_END = TUBE_L / 2 - 0.04  # the plugs' inner faces
IGNORE_RAYCAST = 2
duct = O("TubeDuct", [], [O("DuctWall%d" % i, [{"type": "BoxCollider", "size": list(size)}], pos=p)
                         for i, (p, size) in enumerate([
                             ((0, TUBE_Y + DUCT + DUCT_WALL / 2, 0), (TUBE_L, DUCT_WALL, 2 * DUCT + 2 * DUCT_WALL)),
                             ((0, TUBE_Y - DUCT - DUCT_WALL / 2, 0), (TUBE_L, DUCT_WALL, 2 * DUCT + 2 * DUCT_WALL)),
                             ((0, TUBE_Y, DUCT + DUCT_WALL / 2), (TUBE_L, 2 * DUCT + 2 * DUCT_WALL, DUCT_WALL)),
                             ((0, TUBE_Y, -DUCT - DUCT_WALL / 2), (TUBE_L, 2 * DUCT + 2 * DUCT_WALL, DUCT_WALL)),
                             ((-DUCT_END - DUCT_WALL / 2, TUBE_Y, 0), (DUCT_WALL, 2 * DUCT, 2 * DUCT)),
                             ((DUCT_END + DUCT_WALL / 2, TUBE_Y, 0), (DUCT_WALL, 2 * DUCT, 2 * DUCT))])])
for w in duct["children"]:
    w["layer"] = IGNORE_RAYCAST
stands = [apparatus.stand_and_clamp("Stand%d" % i, (x, 0, 0.12), height=0.4, clamp_at=TUBE_Y, reach=0.12)
          for i, x in enumerate((-0.3, 0.3))]
plugs = [O(name, [{"type": "BoxCollider", "size": [1, 2, 1]}, {"type": NS + "OnMouseOverScript"}],
           [], ) for name in ("Cylinder_004", "Cylinder_004 (1)")]
for o, x in zip(plugs, (-TUBE_L / 2 + 0.02, TUBE_L / 2 - 0.02)):
    apparatus.look(o, "cylinder", (x, TUBE_Y, 0), (2 * TUBE_R - 0.008, 0.02, 2 * TUBE_R - 0.008),
                   [0.97, 0.97, 0.95, 1], rot=(0, 0, 90))


def side(name, end, colour, push):
    """One end's gas: its molecules in a row from the plug at `end` (-1 left, 1 right) along the duct,
    apart from one another and clear of its walls, each pushed at random by `push` once its plug is
    wet, until it reaches the ring."""
    spread = DUCT - 0.01
    return O(name, [], [molecule(name + "Molecule%d" % i, (end * (DUCT_END - 0.012 - 0.017 * i),
                                                           TUBE_Y + rng.uniform(-spread, spread),
                                                           rng.uniform(-spread, spread)), colour, r=0.007,
                                 comps=[{"type": "MovementController", "speed": push, "enabled": False}])
                         for i in range(8)])


# Ammonia's lighter molecules spread faster than the acid's: they meet nearer the acid's end, at the
# ring, in some 15 s.
left_side = side("LeftSideCotton", -1, AMMONIA, 22)
right_side = side("RightSideCotton", 1, ACID, 15)
for holder in (left_side, right_side):  # the gases show only in the tube's molecular view
    for m in holder["children"]:
        for c in m["components"]:
            if c["type"] == "MeshRenderer":
                c["enabled"] = False
RING_X = 0.1  # nearer the acid's end: ammonia's lighter molecules diffuse faster
trigger_gas = O("TriggerForGas", [{"type": "BoxCollider", "isTrigger": True, "size": [0.05, 0.06, 0.06],
                                   "enabled": False}], pos=(RING_X, TUBE_Y, 0), tag="Triggered")


def smoke(name, x, size, kids=()):
    return particles(name, kids, size=size, colour=[1, 1, 1, 0.7], pos=(x, TUBE_Y, 0), active=False)


ring_mesh = geometry.revolve([(TUBE_R - 0.004 + 0.003 * math.cos(a * math.pi / 8),
                               0.012 * math.sin(a * math.pi / 8)) for a in range(17)], 32)
ring_visual = O("RingOfAmmoniumChloride", [{"type": "MeshRenderer", "material": material([1, 1, 1, 0.9])},
                                           {"type": "MeshFilter", "sharedMesh": {"asset": M.asset(ring_mesh, "ring")}}],
                rot=(0, 0, 90))
smoke_left = smoke("SmokeInLeft", -0.25, 0.01)
smoke_right = smoke("SmokeInRight", 0.25, 0.01)
smoke_ring = smoke("SmokeRing", RING_X, 0.02, [ring_visual])
ring_label = bench_text("RingLabel", "A white ring of ammonium chloride", (RING_X, TUBE_Y + 0.07, 0), 0.006,
                        active=False)


def bottle(name, x, colour, label):
    """A reagent bottle with its stopper, standing in front of one end of the tube; its gas puff
    (child 0 of its gas) at its mouth."""
    profile = [(0.0, 0.0), (0.03, 0.0), (0.032, 0.005), (0.032, 0.08), (0.018, 0.1), (0.012, 0.11),
               (0.012, 0.125), (0.0, 0.125)]
    puff = particles(name + "Puff", loop=False, size=0.012, colour=[1, 1, 1, 0.8], active=False)
    gas = particles(name + "Gas", [puff], loop=False, pos=(0, 0.13, 0))
    stopper = apparatus.barrel(name + "Stopper", (0, 0.132, 0), (0.026, 0.008, 0.026), [0.85, 0.85, 0.8, 1])
    words = bench_text(name + "Label", label, (0, 0.18, 0), 0.005, active=False)
    b = O(name, [{"type": "MeshRenderer", "material": material(colour)},
                 {"type": "MeshFilter", "sharedMesh": {"asset": M.asset(geometry.revolve(profile, 32).outward(),
                                                                        "reagent-bottle")}},
                 # A trigger: tipped against the plug, the bottle does not shove the gas out of the tube.
                 {"type": "BoxCollider", "isTrigger": True, "size": [0.065, 0.14, 0.065], "center": [0, 0.07, 0]},
                 {"type": "MeshOutline", "enabled": False},
                 {"type": NS + "OnMouseOverScript"}], [gas, stopper, words], pos=(x, 0, -0.16), tag="Clickable")
    return b, gas, words


bottle1, bottle1_gas, bottle1_label = bottle("Bottle1", -0.42, [0.75, 0.85, 1, 0.75], "Ammonia solution")
bottle2, bottle2_gas, bottle2_label = bottle("Bottle2", 0.42, [1, 0.85, 0.75, 0.75], "Hydrochloric acid")


def pour_state(name, bottle_name, rest, over, tilt, opened_event, done_event):
    """A bottle lifted to the end of the tube, tipped against its cotton plug, set back."""
    return {"name": name, "length": 3, "events": [{"time": 1.0, "functionName": opened_event},
                                                   {"time": 3.0, "functionName": done_event}],
            "curves": [move(bottle_name, (0, rest), (0.8, over), (2.2, over), (3, rest)),
                       turn(bottle_name, (0, (0, 0, 0)), (0.8, (0, 0, tilt)), (2.2, (0, 0, tilt)), (3, (0, 0, 0)))]}


# Each bottle pours while its bool is set and is put back when it is cleared.
POURS = [("Bottle1", (-0.42, 0, -0.16), (-0.52, TUBE_Y - 0.09, 0), -60),
         ("Bottle2", (0.42, 0, -0.16), (0.52, TUBE_Y - 0.09, 0), 60)]
selected = [b[0].lower() + b[1:] + "Selected" for b, *_ in POURS]
bottles = O("Bottles", [
    animator("Bottles", [{"name": "Idle", "length": 1}] + [
        pour_state(b + "Pour", b, rest, over, tilt, b + "Opened", b + "Event")
        for b, rest, over, tilt in POURS],
        [When("Idle", b + "Pour", s) for (b, *_), s in zip(POURS, selected)]
        + [When(b + "Pour", "Idle", s, False) for (b, *_), s in zip(POURS, selected)],
        bools=selected),
    {"type": NS + "AnimationEventReceiver"}], [bottle1, bottle2])
ammonia_set = O("AmmoniumChlorideExperiment", [], [tube, duct, *stands, *plugs, left_side, right_side, trigger_gas,
                                                   smoke_left, smoke_right, smoke_ring, ring_label, bottles],
                active=False)

# ---- diffusion in liquid ----------------------------------------------------------------------
BEAKER_H, BEAKER_R = 0.16, 0.07
LIQUID = 0.6
STRING = 0.075  # the bag's string, from the bag to the stand's arm


def water_beaker(name, x, on_burner):
    """A beaker of water (the click target, named as the bench reads it), the dye's tint in its water,
    the bag of dye above it and its dip animation; the hot one stands on a tripod over a burner."""
    foot = 0.18 if on_burner else 0.0
    b = apparatus.beaker(name, (x, foot, 0), height=BEAKER_H, radius=BEAKER_R, liquid=LIQUID)
    b["components"] += [{"type": "BoxCollider", "size": [2 * BEAKER_R, BEAKER_H, 2 * BEAKER_R],
                         "center": [0, BEAKER_H / 2, 0]}]
    b["tag"] = "Clickable"
    h = BEAKER_H * LIQUID
    dye = apparatus.shaped(name + "Dye", M.beaker_liquid(BEAKER_R, BEAKER_H, h - 0.002), "beaker-liquid",
                           (0, h / 2 + 0.006, 0), (2 * BEAKER_R - 0.022, h / 2, 2 * BEAKER_R - 0.022),
                           [0.26, 0.05, 0.05, 0])
    dye["components"][0]["material"]["colors"]["_Tint"] = [0.26, 0.05, 0.05, 0]
    fizz = particles(name + "Spread", size=0.008, colour=[0.5, 0.1, 0.4, 0.8], pos=(0, h - 0.02, 0), active=False)
    b["children"] += [dye, fizz]
    bag_rest = (x, foot + BEAKER_H + 0.12, 0)
    bag_in = (x, foot + h - 0.02, 0)
    stretch = (STRING + bag_rest[1] - bag_in[1]) / STRING
    trigger = "DipIn" + ("HotWater" if on_burner else "ColdWater")
    done = "DippingOutFrom" + ("HotWater" if on_burner else "ColdWater")
    bag = O(name + "Bag", [
        animator(name + "Bag", [{"name": "Idle", "length": 1}, {
            "name": "Dip", "length": 2, "events": [{"time": 2.0, "functionName": done}],
            "curves": [move("", (0, bag_rest), (0.6, bag_in), (1.4, bag_in), (2, bag_rest)),
                       scale(name + "BagStringHold", (0, (1, 1, 1)), (0.6, (1, stretch, 1)),
                             (1.4, (1, stretch, 1)), (2, (1, 1, 1)))]}],
            [When("Idle", "Dip", trigger), After("Dip", "Idle")], triggers=[trigger]),
        {"type": NS + "AnimationEventReceiver"}],
        [apparatus.block(name + "BagCloth", (0, 0, 0), (0.04, 0.05, 0.02), [0.55, 0.2, 0.45, 1]),
         # The string runs up from the bag to the stand's arm: it pays out (stretches up from the bag)
         # as the bag goes down, so that it always reaches the arm.
         O(name + "BagStringHold", [], [apparatus.rod(name + "BagString", (0, 0, 0), (0, STRING, 0), 0.0015,
                                                      [0.9, 0.9, 0.85, 1])], pos=(0, 0.025, 0))],
        pos=bag_rest)
    # The bag hangs from a clamp on its own stand behind the beaker.
    top = bag_rest[1] + 0.025 + STRING
    stand = O(name + "BagStand", [], [
        apparatus.block(name + "BagStandBase", (x, 0.01, 0.17), (0.12, 0.02, 0.1), [0.25, 0.26, 0.3, 1]),
        apparatus.rod(name + "BagStandRod", (x, 0.02, 0.17), (x, top + 0.01, 0.17), 0.008, [0.62, 0.64, 0.68, 1]),
        apparatus.rod(name + "BagStandArm", (x, top, 0.17), (x, top, 0), 0.006, [0.62, 0.64, 0.68, 1])])
    kids = [b, bag, stand]
    if on_burner:
        # The burner is lit (it keeps the water hot): its flame stands from the barrel's top up to the
        # gauze, 9 cm of it, and the tripod is turned so that its one front leg stands to the right of
        # the flame as the student sees it (a small flame 6 cm under the gauze was half behind it).
        flame = O(name + "BurnerFlame")
        burner = apparatus.burner(name + "Burner", (x, 0, 0), height=0.095, flame=flame)
        flame["transform"].update(position=[0, 0.14, 0], scale=[0.055, 0.045, 0.055])
        tripod = apparatus.tripod(name + "Tripod", (x, 0, 0), height=0.18, radius=0.09)
        tripod["transform"]["rotation"] = [0, 180, 0]
        kids += [tripod, burner]
    kids.append(bench_text(name + "Label", "Hot water" if on_burner else "Cold water", (x, 0.012, -0.13), 0.006))
    return b, bag, dye, fizz, kids


_, cold_bag, cold_dye, cold_fizz, cold_kids = water_beaker("ColdWater", -0.22, False)
_, hot_bag, hot_dye, hot_fizz, hot_kids = water_beaker("HotWater", 0.22, True)
# The bag holds the dye: a dip lowers it into the water and lifts it out; the stand holds its string.
liquid_set = O("DiffusionInLiquid", [], cold_kids + hot_kids, active=False)

# ---- the room ---------------------------------------------------------------------------------
room_walls = [apparatus.prop("Floor", "cube", (0, -0.8, 0), (6, 0.05, 6), [0.7, 0.68, 0.64, 1]),
              apparatus.prop("BackWall", "cube", (0, 0.6, 1.2), (6, 2.8, 0.05), [0.88, 0.9, 0.86, 1])]
for w in room_walls:
    w["components"].append({"type": "BoxCollider", "size": [1, 1, 1]})
table = apparatus.table("Table", size=(1.8, 0.06, 0.9))
table["components"] = table.get("components", []) + [{"type": "BoxCollider", "size": [1, 1, 1]}]
legs = [apparatus.prop("TableLeg", "cube", (lx, -0.43, lz), (0.05, 0.74, 0.05), [0.5, 0.38, 0.26, 1])
        for lx in (-0.85, 0.85) for lz in (-0.4, 0.4)]
# The room's walls that keep the air's molecules near the bench.
room_box = O("ColliderRoom", [], [O("RoomSide%d" % i, [{"type": "BoxCollider", "size": list(s)}], pos=p)
                                  for i, (p, s) in enumerate([((-0.95, 0.4, -0.4), (0.05, 0.8, 1.8)),
                                                              ((0.95, 0.4, -0.4), (0.05, 0.8, 1.8)),
                                                              ((0, 0.82, -0.4), (1.9, 0.05, 1.8)),
                                                              ((0, 0.4, -1.3), (1.9, 0.8, 0.05)),
                                                              ((0, 0.4, 0.5), (1.9, 0.8, 0.05))])])
class_room = [O("ClassRoomCollider", [{"type": "BoxCollider", "size": [6, 0.05, 6]}], pos=(0, 1.6, 0))]

# ---- the screen -------------------------------------------------------------------------------
MODES = [("AirButton", "Diffusion in air"), ("AmmoniaButton", "Ammonium chloride"),
         ("LiquidButton", "Diffusion in liquid")]


def mode_button(name, caption):
    marker = ui.at(O(name + "Marker", [{"type": "Image", "color": ui.ORANGE}], ui=True, active=False), (0, 0),
                   (260, 6), ui.B)
    return ui.button(name, caption, kids=[marker], color=ui.WHITE, ink=ui.INK)


modes = [mode_button(n, c) for n, c in MODES]
mode_bar = ui.at(O("ModeBar", [], modes, ui=True), (0, -20), (3 * 290, 60), ui.T)
for i, b in enumerate(modes):
    ui.at(b, (i * 290, 0), (280, 60), ui.L)

play_icon = ui.fill(ui.text("PlayFace", "Play", color=ui.WHITE, active=False))
pause_icon = ui.fill(ui.text("PauseFace", "Pause", color=ui.WHITE))
play_pause = ui.at(O("PlayPauseButton", [{"type": "Image", "color": ui.BLUE}, {"type": "Button"}],
                     [pause_icon, play_icon], ui=True), (30, 30), (170, 60), ui.BL)
reset = ui.at(ui.button("ResetButton", "Reset", color=ui.RESET_RED), (220, 30), (170, 60), ui.BL)
back = ui.at(ui.button("BackButton", "Back", active=False), (410, 30), (170, 60), ui.BL)
zoom_box, zoom_slider, zoom_in, zoom_out = labframe.zoom(20, 70, 60)
zoom_box["active"] = False  # the camera shows it as the bench opens

# The air activity's controls: the gas button held down, the lid, the three temperatures, the timer.
gas_button = ui.button("GasButton", "Hold to release gas", size=22)
gas_button["components"].append({"type": "OnImageOnPointerDownUp"})
lid_button = ui.button("LidButton", "Open or close the lid", size=22)
temps = [ui.button("Temp%d" % t, "%d \u00b0C" % t, color=ui.WHITE, ink=ui.INK) for t in (50, 15, 1)]
air_timer = ui.text("AirTimer", "0.00", size=26)
air_reset = ui.button("ResetAirButton", "Start again", color=ui.RESET_RED, active=False)
air_ui = ui.at(ui.paint(O("AirControls", [], [
    ui.at(ui.text("AirHeading", "Diffusion in air", size=26), (0, -10), (360, 40), ui.T),
    ui.at(gas_button, (0, -60), (320, 56), ui.T), ui.at(lid_button, (0, -126), (320, 56), ui.T),
    ui.at(ui.text("TempHeading", "Temperature", size=22), (0, -192), (320, 34), ui.T),
    *[ui.at(t, (20 + i * 110, -232), (100, 50), ui.TL) for i, t in enumerate(temps)],
    ui.at(ui.text("TimerCaption", "Time (s)", size=22), (20, -296), (150, 40), ui.TL),
    ui.at(air_timer, (-20, -296), (150, 40), ui.TR), ui.at(air_reset, (0, -350), (320, 56), ui.T)], ui=True),
    ui.PANEL), (30, -150), (360, 420), ui.TL)

amo_label = ui.text("AmmoniaGasLabel", "Ammonia gas (NH\u2083) diffuses from the left", active=False)
acid_label = ui.text("AcidGasLabel", "Hydrogen chloride gas (HCl) diffuses from the right", active=False)
amo_reset = ui.button("ResetAmmoniaButton", "Start again", color=ui.RESET_RED, active=False)
ammonia_ui = ui.at(ui.paint(O("AmmoniaControls", [], [
    ui.at(ui.text("AmmoniaHeading", "Ammonium chloride ring", size=26), (0, -10), (360, 40), ui.T),
    ui.at(ui.text("AmmoniaSteps", "Click each bottle, then the tube to see its molecules.", size=22), (0, -56),
          (330, 90), ui.T),
    ui.at(amo_reset, (0, -160), (320, 56), ui.T)], ui=True, active=False), ui.PANEL), (30, -150), (360, 240), ui.TL)
gas_labels = ui.at(ui.paint(O("GasLabels", [], [ui.fill(amo_label, 6), ui.fill(acid_label, 6)],
                              ui=True), [1, 1, 1, 0]), (0, -160), (720, 50), ui.T)

cold_dips = ui.text("ColdDips", "Dips : 0")
hot_dips = ui.text("HotDips", "Dips : 0")
liquid_timer = ui.text("LiquidTimer", "0.00", size=26)
liquid_reset = ui.button("ResetLiquidButton", "Start again", color=ui.RESET_RED, active=False)
liquid_ui = ui.at(ui.paint(O("LiquidControls", [], [
    ui.at(ui.text("LiquidHeading", "Diffusion in liquid", size=26), (0, -10), (360, 40), ui.T),
    ui.at(ui.text("ColdCaption", "Cold water", size=22), (20, -60), (150, 36), ui.TL), ui.at(cold_dips, (-20, -60),
                                                                                             (150, 36), ui.TR),
    ui.at(ui.text("HotCaption", "Hot water", size=22), (20, -102), (150, 36), ui.TL), ui.at(hot_dips, (-20, -102),
                                                                                           (150, 36), ui.TR),
    ui.at(ui.text("LiquidTimerCaption", "Time (s)", size=22), (20, -144), (150, 36), ui.TL),
    ui.at(liquid_timer, (-20, -144), (150, 36), ui.TR), ui.at(liquid_reset, (0, -196), (320, 56), ui.T)], ui=True,
    active=False), ui.PANEL), (30, -150), (360, 270), ui.TL)

# The guided mode: its button, its exit, its banner, the objective and one hint for each step.
guide_btn, exit_guide, banner = tour.buttons(start="Guided mode", leave="Exit guided mode")
objective, objective_next = tour.objective("Objective: see how particles of a gas spread through air and how a "
                                           "dye spreads through water, faster when it is warmer.",
                                           ((0, 60), (760, 220), ui.C), lines=120, size=24,
                                           active=False)
# The guided mode slides the objective down from above the screen to its middle (to (0, -1250));
# outside it the objective stays hidden.
ui.rect(objective, (0, 0), (760, 220), ui.T, (0.5, -600 / 220))
lesson = tour.lesson(color=ui.YELLOW)
HINTS = [
    # The air bench's cards stand above the container, clear of its open top where the gas comes out.
    ("onBoxI", "Click the glass container to see the air's molecules.", None, ((0, 370), (560, 60), ui.C)),
    # The air panel's hints stand right of the panel, each by the control it names (centred on the
    # panel's edge, they lay over the gas button, the lid button and the temperatures they asked for).
    ("pressGassRealeseI", "Hold the gas button to let gas into the container.", "Release gas",
     ((410, -190), (420, 110), ui.TL, ui.TL)),
    ("openCintainerI", "Open the lid of the container.", None, ((410, -270), (420, 60), ui.TL, ui.TL)),
    ("observeGassMoleculeI", "Watch the gas spread out of the open container.", "OK",
     ((0, 370), (560, 110), ui.C)),
    # Just above the pause button, by their bottom left corners (centred there, half lay off the screen).
    ("pauseGameI", "Pause the bench.", None, ((30, 100), (300, 56), ui.BL, ui.BL)),
    ("playGameI", "Press Play to go on.", None, ((30, 100), (300, 56), ui.BL, ui.BL)),
    ("changeTempI", "Choose 50 \u00b0C: the molecules move faster.", None, ((410, -372), (420, 60), ui.TL, ui.TL)),
    ("observeTempChangeI", "The warmer the air, the faster its molecules move.", "OK", ((0, 370), (560, 110), ui.C)),
    ("ammoniaClickI", "Now choose Ammonium chloride.", None, ((0, -90), (420, 56), ui.T)),
    ("bottleOneI", "Click the ammonia bottle on the left.", "Open", ((-300, -60), (380, 110), ui.C)),
    ("bottleTwoI", "Click the hydrochloric acid bottle on the right.", "Open", ((300, -60), (380, 110), ui.C)),
    ("tubeClickI", "Click the tube to see the gases' molecules meet.", None, ((0, 330), (560, 60), ui.C)),
    ("observeAmmoniumI", "The ring forms nearer the acid: ammonia diffuses faster.", "OK",
     ((0, 330), (600, 110), ui.C)),
    ("diffusionLiquidI", "Now choose Diffusion in liquid.", None, ((290, -90), (420, 56), ui.T)),
    # The liquid bench's cards stand under the beakers' names, clear of the bags and the stands.
    ("dipBeakerOneI", "Click the cold water to dip the bag of dye in it (twice).", None, ((-260, -400), (460, 60),
                                                                                       ui.C)),
    ("dipBeakerTwoI", "Click the hot water to dip the bag in it (twice).", None, ((260, -400), (460, 60), ui.C)),
    ("observeDiffusionLiquidI", "The dye spreads faster in hot water.", "OK", ((0, -400), (560, 110), ui.C)),
    ("instructionDoneI", "Well done: you have seen diffusion in air and in water.", None,
     ((0, -400), (640, 60), ui.C)),
    ("resetSceneI", "Press Exit guided mode to try it yourself.", None, ((0, -470), (560, 60), ui.C)),
]
HINT_BUTTONS = {"pressGassRealeseI": "CylinderGassPressedInstr", "observeGassMoleculeI": "ObserveAirMolecules",
                "observeTempChangeI": "ObserveMoluculesAtTempChange", "bottleOneI": "BottleOneClicked",
                "bottleTwoI": "BottleTwoClicked", "observeAmmoniumI": "ObserveAmmonium",
                "observeDiffusionLiquidI": "CompareDipping"}
hints, hint_rects = tour.bench_hints(HINTS)

touch_hint = tour.touch_hint()

canvas = ui.canvas("Canvas", [mode_bar, air_ui, ammonia_ui, liquid_ui, gas_labels, play_pause, reset, back, zoom_box,
                              zoom_in, zoom_out, objective, *lesson.values(), *hints.values(), guide_btn, exit_guide,
                              ui.paint(banner, ui.YELLOW), touch_hint], sorting=1)
rects = dict(tour.BUTTON_RECTS, **tour.LESSON_RECTS, **labframe.ZOOM_RECTS, **hint_rects)
rects.update({"TourButton": ((-24, -20), (240, 56), ui.TR, ui.TR), "ExitTourButton": ((-24, -20), (260, 56), ui.TR,
                                                                                       ui.TR)})
ui.lay(canvas, rects)
ui.legible_tints(canvas)

# ---- the scene's components -------------------------------------------------------------------
sun = camera.sun()
targets = {"Air": O("TargetAir", pos=(0, 0.16, 0)), "Ammonia": O("TargetAmmonia", pos=(0, TUBE_Y, 0)),
           "Liquid": O("TargetLiquid", pos=(0, 0.15, 0))}
poses = {"Air": O("CamFrontAir", pos=(0, 0.62, -1.05), rot=(22, 0, 0)),
         "Ammonia": O("CamFrontAmmonia", pos=(0, 0.5, -0.95), rot=(16, 0, 0)),
         "Liquid": O("CamFrontLiquid", pos=(0, 0.5, -0.8), rot=(18, 0, 0))}
main_cam = camera.main(poses["Air"]["transform"]["position"], poses["Air"]["transform"]["rotation"], comps=[
    {"type": NS + "MouseMovement", "target": R(targets["Air"]), "cameraZoomInOutSlider": R(zoom_slider, "Slider"),
     "cameraZoomInButton": R(zoom_in, "Button"), "cameraZoomOutButton": R(zoom_out, "Button"),
     "mobileControlMessage": R(touch_hint), "targetDiffusionInAir": R(targets["Air"], "Transform"),
     "targetAmmoniumChlorideExperiment": R(targets["Ammonia"], "Transform"),
     "targetDiffusionInLiquid": R(targets["Liquid"], "Transform"), "camFrontDiffusion": R(poses["Air"]),
     "camFrontPosAmmon": R(poses["Ammonia"]), "camFrontPosLiquid": R(poses["Liquid"]),
     "camFrontPos": R(poses["Air"]), "cameraSliderContainer": R(zoom_box)}], outline=True)
camera.zoom_by(main_cam, NS, zoom_slider, zoom_in, zoom_out, 0)

app = O("AppManager", [{"type": NS + "AppManager",
                        "worldCanvasForBottle1": R(bottle1_label), "worldCanvasForBottle2": R(bottle2_label),
                        "worldCanvasForRing": R(ring_label), "ammoniumChlorideAnimator": R(bottles, "Animator"),
                        "animationColdWater": R(cold_bag, "Animator"), "animationHotWater": R(hot_bag, "Animator"),
                        "bottle1Gas": R(bottle1_gas, "ParticleSystem"), "bottle2Gas": R(bottle2_gas, "ParticleSystem"),
                        "bottleColOne": R(bottle1, "BoxCollider"), "bottleColTwo": R(bottle2, "BoxCollider"),
                        "smokeInLeft": R(smoke_left, "ParticleSystem"), "smokeInRight": R(smoke_right, "ParticleSystem"),
                        "smokeRing": R(smoke_ring, "ParticleSystem"), "triggerForGas": R(trigger_gas),
                        "leftSideCottonGO": R(left_side), "rightSideCottonGO": R(right_side),
                        "activeEnvironment": "DiffusionInAir", "gasParticleSystem": R(gas_jet, "ParticleSystem"),
                        "m_moleculeToInstantiate": R(gas_template), "airMoleculeParent": R(in_room),
                        "airMoleculesInContainerParent": R(in_box), "gasMoleculesParent": R(gas_holder),
                        "openGlassContainer": R(opened), "closedGlassContainer": R(closed),
                        "airMoleculeObjects": R(air_set), "liquidMoleculeObjects": R(liquid_set),
                        "ammoniumChlorideObjects": R(ammonia_set), "topCollider": R(top_collider, "BoxCollider"),
                        "coldWaterParticleSystem": R(cold_fizz, "ParticleSystem"),
                        "hotWaterParticleSystem": R(hot_fizz, "ParticleSystem"),
                        "coldWaterMat": R(cold_dye, "MeshRenderer"), "hotWaterMat": R(hot_dye, "MeshRenderer")}])
A = NS + "AppManager"
bind_each([air_reset, liquid_reset, amo_reset], app, A,
          ["ResetDiffusionInAir", "ResetDiffusionInLiquid", "ResetAmmoniumExperiment"])

U = NS + "UIManager"
ui_holder = O("UIManager", [{"type": U, "timerTextComponent": R(air_timer, "Text"),
                            "timerInLiquidTextComponent": R(liquid_timer, "Text"),
                            "dipTextInColdWater": R(cold_dips, "Text"), "dipTextInHotWater": R(hot_dips, "Text"),
                            "amoChloLabel": R(amo_label), "hydroAcidLabel": R(acid_label),
                            "resetDiffInAirButton": R(air_reset), "resetDiffInLiquidButton": R(liquid_reset),
                            "resetAmmnoniumExpButton": R(amo_reset),
                            "tempButtons": [R(t, "Image") for t in temps],
                            "tempratureButtonsList": [R(t, "Button") for t in temps],
                            "containerOpenButton": R(lid_button, "Button"), "gasRealeseButton": R(gas_button, "Button"),
                            "playPauseButton": R(play_pause, "Button"), "resetButton": R(reset, "Button"),
                            "backButton": R(back), "modeSelectionList": [R(b, "Button") for b in modes],
                            "colliderRoom": R(room_box), "playSprite": R(play_icon), "pauseSprite": R(pause_icon),
                            "diffusionInAirUI": R(air_ui), "ammoniumDiffusionUI": R(ammonia_ui),
                            "diffusionLiquidUI": R(liquid_ui), "temp": 15, "observeDelayCHelp": 5,
                            "clickColor": [0.82, 0.9, 1, 1], "unClickColor": [1, 1, 1, 1]}])
bind_each(modes, ui_holder, U, ["AirDiffusion", "AmmoniumChlorideExperiment", "LiquidDiffusion"])
bind_each(temps, ui_holder, U, ["SetTempratureTo50", "SetTempratureTo15", "SetTempratureTo1"])
gas_button["components"][-1]["onPointerDownEvent"] = [call(ui_holder, U, "GasButtonPressed")]
gas_button["components"][-1]["onPointerUpEvent"] = [call(ui_holder, U, "GasButtonReleased")]
bind_each([lid_button, play_pause, reset], ui_holder, U, ["OpenContainer", "PlayPause", "Reset"])

selection = O("SelectionManager", [{"type": NS + "SelectionManager", "glassPipeCol": R(tube, "BoxCollider")}])

guide = O("InstructionDataDiffusion")
T = NS + "InstructionDataDiffusion"
post = O("PostProcessing", [{"type": "PostProcessVolume"}])
tour.script(guide, NS, guide_btn, exit_guide, banner, objective, lesson, nexts=[objective_next],
            kind="InstructionDataDiffusion",
            methods={"leave": "LeaveGuidedMode", "next": "ObjectiveClick", "camOrbitClickI": "CameraOrbit"},
            **{f: R(h) for f, h in hints.items()}, classRoomColliders=[R(c) for c in class_room],
            glassContainerCollider=R(container_click), postProcessHolder=R(post),
            instructionModeProfile={"name": "Guided"}, objectivePanleTransform=R(objective, "RectTransform"))
press(on(guide, T), *[(hints[field]["children"][1], method) for field, method in HINT_BUTTONS.items()])

help_canvas = guidance.windows(
    "Diffusion: choose an activity with the buttons at the top. In air, click the container to see its molecules, "
    "hold the gas button and open the lid; then watch a white ring form where two gases meet in a tube, and a dye "
    "spread through cold and hot water.",
    hint_rect=((-24, -150), (460, 110), ui.TR, ui.TR),
    tabs=[guidance.tab("Diffusion", [
        guidance.step("ClickContainer", "Click the glass container to see the air's molecules."),
        guidance.step("ReleaseGas", "Hold the gas button, then let it go."),
        guidance.step("OpenContainer", "Open the lid of the container."),
        guidance.step("WatchGasSpread", "Watch the gas's molecules spread through the room."),
        # The temperature buttons are what the bench offers next; Reset is only a way to start over.
        guidance.step("ResetAirBench", "Now choose a temperature on the left (50, 15 or 1 °C); Reset starts again."),
        guidance.step("ChangeTemperature", "Choose a temperature and watch how fast the molecules move."),
        guidance.step("ChooseAmmonia", "Choose Ammonium chloride at the top."),
        guidance.step("OpenBottleOne", "Click the ammonia bottle to wet the left cotton plug."),
        guidance.step("OpenBottleTwo", "Click the acid bottle to wet the right cotton plug."),
        guidance.step("RingForms", "A white ring forms where the gases meet."),
        guidance.step("WatchRing", "Click the tube to see the molecules."),
        guidance.step("ChooseLiquid", "Choose Diffusion in liquid at the top."),
        guidance.step("DipCold", "Click the cold water to dip the bag of dye."),
        guidance.step("WatchColdWater", "Watch the dye spread slowly through the cold water."),
        guidance.step("DipHot", "Click the hot water: the dye spreads faster there.")])])

scene = {"objects": [main_cam, *targets.values(), *poses.values(), sun, table, *legs, *room_walls, room_box,
                     *class_room, air_set, ammonia_set, liquid_set, gas_template, app, ui_holder, selection, guide,
                     post, O("MouseCursor", [{"type": NS + "MouseCursor"}]), canvas, help_canvas,
                     screens.event_system()]}
write_json(out_path(__file__, "Diffusion.json"), scene, ensure_ascii=False)
