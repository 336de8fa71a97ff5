#!/usr/bin/env python3
"""Writes ChemicalEffectCurrent.json, the conduction tester. Two benches on one table: the solids'
circuit (a battery, a bulb in its holder, wires to two clips with a gap between them, six blocks in a
row before it and the result chart at the right), and the liquids' bench (eleven beakers in a row
behind a centre beaker with a tap, a tester of a cell, wires and two carbon electrodes on a bar over
the centre beaker, an LED, a bulb and a magnetic compass on the table, a dish of salt with its spoon,
the information table). The medium buttons, the view buttons, the zoom, reset, the guidance and the
guided tour are laid out against 1920 x 1080. This file holds only the bench's data.
"""
import functools
import math

from scenes import apparatus, camera, electric, geometry, guidance, lights, out_path, tour, tourhints, ui
from scenes import screens, viewpoints, write_json
from scenes import meshes as M
from scenes.apparatus import box_collider, kinematic
from scenes.animators import After, Anim, St, When
from scenes.core import O, R, bind, bind_each, call
from scenes.emitters import particles
from scenes.materials import material
from scenes.curves import move, show, turn
from scenes.labels import DARK_INK, text3d

NS = "ChemicalEffectCurrent."
TITLE = "Chemical effects of electric current"
PLAN = ("Which materials let electricity pass? Put each solid block into the circuit's gap and watch the bulb. "
        "Then pour each liquid into the centre beaker, lower the electrodes and read the LED, the bulb or the "
        "compass; stir salt into a liquid that does not conduct and see it start to conduct.")
STEPS = [("CopperBlock", "Click the copper block to put it in the circuit's gap."),
         ("SilverBlock", "The bulb glows: copper conducts. Now click the silver block."),
         ("PourVinegar", "Choose Liquids, then click the vinegar beaker to pour it into the centre beaker."),
         ("LowerElectrode", "Click the electrodes to lower them into the vinegar."),
         ("ChooseBulb", "Click the bulb to connect it to the electrodes."),
         ("DrainBeaker", "The bulb glows: vinegar conducts. Open the tap to drain the beaker."),
         ("FreeTesting", "Test any liquid you like: pour it, lower the electrodes, choose an indicator and drain "
                         "it after. Reset brings this guidance back.")]

GLASS = apparatus.GLASS_WALL
COPPER, SILVER, IRON = [0.85, 0.5, 0.25, 1], [0.86, 0.87, 0.9, 1], [0.42, 0.43, 0.46, 1]
GLASS_BLOCK, WOOD, RUBBER = [0.75, 0.9, 0.95, 0.55], [0.62, 0.43, 0.22, 1], [0.12, 0.12, 0.13, 1]
BLOCKS = [("Copper", COPPER, "CEffect_C", "CopperControllerCEffect", "Copper conducts electricity"),
          ("Silver", SILVER, "CEffect_S", "SilverControllerCEffect", "Silver conducts electricity best"),
          ("Iron", IRON, "CEffect_I", "IronControllerCEffect", "Iron conducts electricity"),
          ("Glass", GLASS_BLOCK, "CEffect_G", "GlassControllerCEffect", "Glass: does it conduct?"),
          ("Wood", WOOD, "CEffect_W", "WoodControllerCEffect", "Wood: does it conduct?"),
          ("Rubber", RUBBER, "CEffect_R", "RubberControllerCEffect", "Rubber: does it conduct?")]
RESULTS = {"Copper": "Bulb glows", "Silver": "Bulb glows brightest", "Iron": "Bulb glows dimly",
           "Glass": "Bulb stays dark", "Wood": "Bulb stays dark", "Rubber": "Bulb stays dark"}
# The liquids in the beakers' order: name on the card, the beaker's object name, tag, colour.
LIQUIDS = [("Lemon juice", "LemonJuice", "CEffect_LJuice", [0.98, 0.92, 0.45, 0.7]),
           ("Tap water", "TapWater", "CEffect_TWater", [0.55, 0.75, 0.95, 0.55]),
           ("Vegetable oil", "VegetableOil", "CEffect_Oil", [0.95, 0.8, 0.25, 0.75]),
           ("Milk", "Milk", "CEffect_Milk", [0.97, 0.97, 0.95, 0.95]),
           ("Vinegar", "Vineager", "CEffect_Vinegar", [0.92, 0.85, 0.7, 0.6]),
           ("Distilled water", "DistilledWater", "CEffect_DWater", [0.8, 0.9, 1, 0.45]),
           ("Salt solution", "SaltSolution", "CEffect_Nacl", [0.75, 0.88, 0.98, 0.55]),
           ("Sugar solution", "Sugar", "CEffect_Sugar", [0.95, 0.93, 0.85, 0.6]),
           ("Honey", "Honey", "CEffect_Honey", [0.85, 0.55, 0.1, 0.85]),
           ("Hydrochloric acid", "Acid", "CEffect_Acid", [0.85, 0.95, 0.85, 0.5]),
           ("Alcohol", "Alcohol", "CEffect_Alcohol", [0.9, 0.95, 1, 0.45])]
MATERIAL_FIELDS = ["lemonJuice", "tapWater", "vegetableOil", "milk", "vinegar", "distilledWater", "nacl", "sugar",
                   "honey", "acid", "alcohol"]
TOP_FIELDS = ["lemonJuiceTop", "tapWaterTop", "vegetableOilTop", "milkTop", "vinegarToP", "distilledWaterTOp",
              "naclTop", "sugarTop", "honeyTop", "acidTOp", "alcoholTOP"]
CLICK, UNCLICK = [0.1, 0.42, 0.18, 1], [0.18, 0.42, 0.8, 1]
DARK = [0.2, 0.21, 0.24, 1]
CARBON = [0.15, 0.15, 0.16, 1]
BOARD = [0.78, 0.64, 0.44, 1]
# A hover panel: one place at the bottom of the screen, one at a time.
hover = functools.partial(ui.notice, where=((0, 175), (820, 60), ui.B, ui.B), size=24, color=ui.YELLOW, active=False)


def marker(name, pos, rot=(0, 0, 0)):
    return O(name, pos=pos, rot=rot)


def card(name, said, pos, width=0.11, char=0.0075, height=0.03):
    """A name printed on a white card leaning back on the table before what it names, its lower edge on
    the table (so that a second line of its name stays above the table), on a holder that turns about
    its upright to each view: facing the front only, from the side views a row's cards hid each
    other's words ("Vine", "Mil", "opp"); leaning back, it still reads from the top."""
    back = apparatus.prop(name + "Card", "cube", (0, 0, 0.002), (width, height, 0.003), [1, 1, 1, 1])
    # Turned to a side view, the card faces away from the light: it glows a little of itself, so that
    # it stays white there and does not read as a grey patch behind dark letters.
    back["components"][0]["material"]["colors"]["_EmissionColor"] = [0.55, 0.55, 0.53, 1]
    words = text3d(name + "Words", said, (0, height / 4, 0), char, DARK_INK, font=44, rot=(60, 0, 0), kids=[back])
    return O(name, [{"type": "kit.FaceCamera", "uprightAlongView": True}], [words], pos=(pos[0], 0, pos[2]))


# ---- the room ------------------------------------------------------------------------------------
room = apparatus.group("Room", (0, 0, 0), [
    apparatus.table("Table", 0.0, (2.6, 0.2, 1.6), [0.66, 0.52, 0.36, 1]),
    apparatus.prop("TableLegs", "cube", (0, -0.55, 0.1), (2.3, 0.9, 1.3), [0.45, 0.34, 0.24, 1]),
    apparatus.prop("Floor", "cube", (0, -1.02, 0), (8, 0.04, 8), [0.55, 0.55, 0.57, 1]),
    apparatus.prop("BackWall", "cube", (0, 0.5, 1.2), (8, 3.1, 0.05), [0.8, 0.86, 0.9, 1])])

# ---- the solid bench: battery, bulb, wires, clips and the gap ------------------------------------
GAP = (0.0, 0.035, -0.02)
GAP_Z = GAP[2]
board = apparatus.block("CircuitBoard", (0, 0.005, 0.1), (0.9, 0.01, 0.44), BOARD)
battery = electric.battery("Battery", (-0.28, 0.01, 0.2), "3 V")
holder = electric.bulb_holder("BulbHolder", (0.28, 0.01, 0.2))
bulb_mat = material(electric.GLASS_OFF, "BulbGlass")
bulb = electric.bulb("Bulb", (0.28, 0.062, 0.2))
bulb["children"][2]["components"][0]["material"] = bulb_mat
bulb_glow = O("BulbGlow", [lights.point(2, 0.5, [1, 0.9, 0.5, 1])],
              [apparatus.prop("BulbGlowBall", "sphere", (0, 0, 0), (0.05, 0.05, 0.05), [1, 0.93, 0.45, 0.95])],
              active=False, pos=(0, 0.075, 0))
halo_bulb = O("HaloBulb", [lights.point(0.8, 1, [1, 0.9, 0.6, 1])],
              [apparatus.prop("HaloBall", "sphere", (0, 0, 0), (0.11, 0.11, 0.11), [1, 0.9, 0.45, 0.28])],
              active=False, pos=(0, 0.075, 0))
bulb["children"] += [bulb_glow, halo_bulb]
clip_l = apparatus.block("ClipLeft", (-0.075, 0.02, GAP_Z), (0.035, 0.025, 0.03), DARK)
clip_r = apparatus.block("ClipRight", (0.075, 0.02, GAP_Z), (0.035, 0.025, 0.03), DARK)
wires = [electric.wire("WireToClipLeft", [(-0.34, 0.09, 0.155), (-0.3, 0.03, 0.08), (-0.09, 0.02, GAP_Z)]),
         electric.wire("WireToClipRight", [(0.09, 0.02, GAP_Z), (0.22, 0.02, 0.1), (0.26, 0.025, 0.18)]),
         electric.wire("WireBatteryToBulb", [(-0.22, 0.09, 0.155), (-0.1, 0.02, 0.3), (0.25, 0.02, 0.3),
                                             (0.3, 0.025, 0.22)], color=electric.RED)]
tester_gap = O("TesterGap", [box_collider((0.1, 0.06, 0.06), trigger=True)], pos=GAP)
set_pos = marker("ObjectSetPos", (0, 0.022, GAP_Z))
wood_set_pos = marker("WoodSetPos", (0, 0.024, GAP_Z))
block_size = (0.1, 0.04, 0.05)
block_mesh = M.asset(geometry.rounded_box(block_size, min(0.004, min(block_size) / 8), steps=3)
                     .in_frame((0, 0, 0), block_size), "block", "cube")
blocks, homes, panels = [], [], []
for i, (name, color, tag, comp, said) in enumerate(BLOCKS):
    home = (-0.45 + 0.18 * i, 0.022, -0.2)
    b = O(name + "Block", [box_collider((1, 1, 1)), kinematic(), {"type": NS + comp}], tag=tag)
    apparatus.look(b, block_mesh, home, block_size, color)
    blocks.append(b)
    homes.append(marker(name + "ResetPos", home))
    panels.append(hover(name + "Panel", "%s: click it to put it in the circuit" % said))
# The blocks' names on cards alike, as wide as the longest name and taller than a line, with half a line
# of card round the words (a letter of these is about half a line wide): on cards a line's width
# short and lower than a line, the names filled them to their edges.
NAME_CHAR = 0.0075
NAME_LINE = NAME_CHAR * 44 / 10
NAME_CARD = (0.5 * NAME_LINE * max(len(b[0]) for b in BLOCKS) + NAME_LINE, 1.6 * NAME_LINE)
block_cards = [card(name + "Name", name, (-0.45 + 0.18 * i, 0.004, -0.26), width=NAME_CARD[0], char=NAME_CHAR,
                    height=NAME_CARD[1]) for i, (name, *_r) in enumerate(BLOCKS)]
solid_object = apparatus.group("SolidObject", (0, 0, 0), [board, battery, holder, bulb, clip_l, clip_r, tester_gap,
                                                         set_pos, wood_set_pos] + wires + blocks + homes + block_cards,
                               active=False)

# ---- the liquid bench -----------------------------------------------------------------------------
C_R, C_H = 0.075, 0.17            # the centre beaker
CENTER = (0.0, 0.0, 0.02)
B_R, B_H = 0.036, 0.09            # a liquid's beaker
ROW_Z = 0.34
TILT = -70
POUR_BEHIND = 0.055  # the pouring beaker's clearance behind the electrodes: its radius, the rod's and a gap
NAME_CHARS, NAME_ROWS = (0.011, 0.0098, 0.0093), 0.08  # the beakers' names' size, row by row from the back, and the rows' pitch


def beaker_of(k, label, obj, tag, color):
    # Six on the left of the centre beaker and five on its right, none hidden behind the tester.
    x = -0.95 + 0.125 * k if k < 6 else 0.4 + 0.125 * (k - 6)
    rest = (x, 0, ROW_Z)
    # Where its foot stands while it pours: its tipped spout over the centre beaker's mouth, behind
    # the electrodes' plane (in it, the tipped beaker closed round the left electrode).
    a = math.radians(TILT)
    sx, sy = B_R * math.cos(a) - B_H * math.sin(a), B_R * math.sin(a) + B_H * math.cos(a)
    over = (CENTER[0] - sx, C_H + 0.045 - sy, CENTER[2] + POUR_BEHIND)
    glass = apparatus.prop(obj + "Glass", M.asset(M.beaker(B_R, B_H), "beaker"), (0, 0, 0), (1, 1, 1), GLASS)
    liquid = apparatus.prop(obj + "Liquid", M.asset(M.beaker_liquid(B_R, B_H, B_H * 0.6), "beaker-liquid"),
                            (0, 0.002, 0), (1, 1, 1), color)
    # The falling stream: vertical while the beaker is tipped, from its spout into the centre beaker.
    a = math.radians(-TILT)
    down = (0.07 * math.sin(a), -0.07 * math.cos(a))
    stream = O("Stream", [box_collider((0.02, 0.14, 0.02)), kinematic()],
               [apparatus.prop(obj + "StreamLook", "cylinder", (0, 0, 0), (0.012, 0.07, 0.012), color)],
               active=False, tag=tag, pos=(B_R + down[0], B_H + down[1], 0), rot=(0, 0, -TILT))
    fluid = O(obj + "Drops", [particles(color, 0.008, 0.6, 0.05, 40, playOnAwake=False, loop=True, duration=1)],
              pos=(B_R, B_H, 0))
    L = 4.0
    t = [0, 0.3 * L, 0.45 * L, 0.75 * L, L]
    pour = St("Pour", L, events=[(t[2], "EnableFluid"), (t[2], "CenterBeakerWaterAdd"), (t[3], "DisableFluid"),
                                 (t[3], "ElectrodMoveStart")],
              curves=[move("", (t[0], rest), (t[1], over), (t[3], over), (t[4], rest)),
                      turn("", (t[0], (0, 0, 0)), (t[1], (0, 0, 0)), (t[2], (0, 0, TILT)), (t[3], (0, 0, TILT)),
                           (t[4], (0, 0, 0))),
                      show("Stream", (0, False), (t[2], True), (t[3], False))])
    # The pour plays to its end (the beaker back in its place) even when a reset clears its flag.
    anim = Anim(obj + "Pour", ["IsDrop"], [St("Idle"), pour], [When("Idle", "Pour", "IsDrop"), After("Pour", "Idle")])
    b = O(obj, [box_collider((2 * B_R + 0.01, B_H, 2 * B_R + 0.01), (0, B_H / 2, 0)), anim,
                {"type": NS + "BeakerMouseOver"}], [glass, liquid, stream, fluid], pos=rest)
    panel = hover(obj + "Panel", "%s: click the beaker to pour it into the centre beaker" % label)
    b["components"][2].update(beakerPanel=R(panel), beaker=R(b), fluid=R(fluid, "ParticleSystem"))
    # The names in three staggered rows, so that each has room for its whole name on one line in
    # letters a student reads from the front (larger in the rows further back, so that all read
    # alike), the card as wide as the name (a letter of the screen's font is about twice the text's
    # size wide on a card) and each row far enough out that its cards hide no letter of the row
    # behind. The right-hand names stand a little right of their beakers, clear of the electrode
    # stand's post.
    row = k % 3
    char, at = NAME_CHARS[row], x + (0.03 if k >= 6 else 0)
    name_card = card(obj + "Name", label, (at, 0.004, ROW_Z - 0.085 - NAME_ROWS * row),
                     width=char * (2.1 * len(label) + 1.5), char=char, height=char * 3.6)
    return b, panel, name_card, fluid


beakers, beaker_panels, beaker_cards, fluids = map(list, zip(*(beaker_of(k, *row) for k, row in enumerate(LIQUIDS))))

# The centre beaker: its liquid rises from under the table top (hidden there while empty) as a pour
# fills it; its mouth catches the pour, its inside the electrodes and the salt.
EMPTY_Y, FULL_Y = -0.16, 0.0
LEVEL = 0.12
center_liquid_mesh = M.asset(M.beaker_liquid(C_R, C_H, LEVEL), "beaker-liquid")
top_mesh = M.asset(geometry.revolve([(0, 0), (C_R - 0.005, 0), (C_R - 0.005, 0.002), (0, 0.002)], 32).outward(),
                   "liquid-top")
center_top = apparatus.prop("CenterTop", top_mesh, (0, LEVEL - 0.001, 0), (1, 1, 1), [0.5, 0.7, 0.95, 0.6])
surface = O("LiquidBody", [box_collider((2 * C_R - 0.02, LEVEL, 2 * C_R - 0.02), (0, LEVEL / 2, 0)), kinematic()],
            tag="CEffect_bLMTrigger")
center_water = apparatus.prop("CenterWater", center_liquid_mesh, (0, EMPTY_Y, 0), (1, 1, 1), [0.5, 0.7, 0.95, 0.6])
center_water["children"] += [center_top, surface]
c_add, c_remove = marker("CLiquidAdd", (CENTER[0], FULL_Y, CENTER[2])), marker("CLiquidRemove",
                                                                            (CENTER[0], EMPTY_Y, CENTER[2]))
center_glass = apparatus.prop("CenterGlass", M.asset(M.beaker(C_R, C_H, with_spout=False), "beaker"), (0, 0, 0),
                              (1, 1, 1), GLASS)
# The tap at the foot of the centre beaker, over the drain dish.
tap_knob = apparatus.group("TapKnob", (C_R + 0.035, 0.03, 0), [
    apparatus.prop("TapHandle", "cube", (0, 0.018, 0), (0.008, 0.03, 0.03), [0.75, 0.12, 0.1, 1])])
tap_body = apparatus.rod("TapPipe", (C_R - 0.005, 0.02, 0), (C_R + 0.05, 0.02, 0), 0.006, [0.7, 0.72, 0.75, 1])
tap_spout = apparatus.rod("TapSpout", (C_R + 0.05, 0.02, 0), (C_R + 0.05, 0.006, 0), 0.005, [0.7, 0.72, 0.75, 1])
dish = apparatus.prop("DrainDish", M.asset(M.beaker(0.03, 0.012, with_spout=False), "dish"), (C_R + 0.05, 0, -0.0),
                      (1, 1, 1), GLASS)
tap_closed = marker("TapClosed", (0, 0, 0), (0, 0, 0))
tap_open = marker("TapOpen", (0, 0, 0), (0, 90, 0))
# The mouth catches a pour only while one is under way (a pour switches it on, the liquid's arrival off).
mouth = box_collider((2 * C_R, 0.06, 2 * C_R), (0, C_H - 0.01, 0), trigger=True, active=False)
center = O("CenterBeaker", [mouth,
                            {"type": "SphereCollider", "radius": 0.06, "center": [0, 0.08, 0], "isTrigger": True}],
           [center_glass, center_water, tap_body, tap_spout, tap_knob, dish, tap_closed, tap_open], pos=CENTER)

# The tester: a cell and two carbon electrodes on a bar over the centre beaker, lowered into it.
BAR_Y = C_H + 0.22
DOWN = 0.19
ELECTRODE_X = 0.03
bar = apparatus.block("ElectrodeBar", (0, 0, 0), (0.34, 0.014, 0.05), [0.45, 0.32, 0.2, 1])
rods = [apparatus.rod("Electrode%s" % s, (x, -0.004, 0), (x, -0.19, 0), 0.006, CARBON)
        for s, x in (("Left", -ELECTRODE_X), ("Right", ELECTRODE_X))]
tester_cell = electric.cell("TesterCell", (-0.11, 0.007, 0.0))
tester_cell["children"].pop()  # its printed volts: too small to read on the cell up there
tester_wires = [electric.wire("TesterWireA", [(-0.17, 0.04, 0), (-0.13, 0.07, -0.01), (-ELECTRODE_X, 0.02, 0),
                                              (-ELECTRODE_X, 0.0, 0)], color=electric.RED, radius=0.0025),
                electric.wire("TesterWireB", [(-0.05, 0.04, 0), (0.0, 0.06, -0.015), (0.07, 0.03, 0)], radius=0.0025),
                electric.wire("TesterWireC", [(0.13, 0.03, 0), (0.1, 0.05, 0.015), (ELECTRODE_X, 0.02, 0),
                                              (ELECTRODE_X, 0.0, 0)], radius=0.0025)]
tips = O("ElectrodeTips", [box_collider((2 * ELECTRODE_X + 0.02, 0.05, 0.02), (0, 0, 0))], pos=(0, -0.165, 0),
         tag="CEffect_Electrode")
ckt_trigger = O("CircuitTrigger", [box_collider((2 * ELECTRODE_X + 0.02, 0.05, 0.02), (0, 0, 0), trigger=True)],
                pos=(0, -0.165, 0))
ckt_glow = apparatus.prop("CircuitGlow", "sphere", (0.1, 0.03, 0), (0.02, 0.02, 0.02), [1, 0.9, 0.3, 0.9],
                          active=False)
on_electrode = {k: marker(k + "SetPos", (0.1, 0.007, 0)) for k in ("LED", "Bulb", "Compass")}
electrode_anim = Anim("Electrode", ["isCktSet"], [
    St("Up", 1, curves=[move("", (0, (CENTER[0], BAR_Y, CENTER[2])))]),
    St("Down", 1.5, curves=[move("", (0, (CENTER[0], BAR_Y, CENTER[2])), (1.5, (CENTER[0], BAR_Y - DOWN, CENTER[2])))]),
    St("Raise", 1, curves=[move("", (0, (CENTER[0], BAR_Y - DOWN, CENTER[2])), (1, (CENTER[0], BAR_Y, CENTER[2])))])],
    [When("Up", "Down", "isCktSet"), When("Down", "Raise", "isCktSet", False), When("Raise", "Down", "isCktSet")],
    default="Up")
electrode = O("ElectrodeCircuit", [box_collider((0.34, 0.03, 0.06), (0, 0.0, 0)), kinematic(), electrode_anim,
                                   {"type": NS + "LiquidCkt"}],
              [bar, tester_cell, tips, ckt_trigger, ckt_glow] + rods + tester_wires + list(on_electrode.values()),
              pos=(CENTER[0], BAR_Y, CENTER[2]))
# Its stand: a post on the table holding the bar's end (the bar slides down it).
stand = apparatus.group("ElectrodeStand", (0.24, 0, CENTER[2]), [
    apparatus.block("StandBase", (0, 0.008, 0), (0.09, 0.016, 0.09), DARK),
    apparatus.rod("StandPost", (0, 0.016, 0), (0, BAR_Y + 0.03, 0), 0.008, [0.6, 0.62, 0.65, 1]),
    apparatus.block("StandArm", (-0.035, BAR_Y - DOWN - 0.012, 0), (0.07, 0.01, 0.02), DARK)])

# The indicators on the table, each with what shows while it is connected.
TABLE_X = -0.66
led_light = O("LEDLight", [lights.point(0, 0, [1, 0.25, 0.2, 1])])
led_glow_object = apparatus.prop("LEDGlowObject", "sphere", (0, 0.03, 0), (0.05, 0.05, 0.05), [1, 0.2, 0.15, 0.7],
                                 active=False)
led_glow = apparatus.group("LEDGlow", (0, 0, 0), [led_glow_object, led_light], active=False)
led_mat = material([0.95, 0.3, 0.25, 0.75], "LEDDome")
led = O("LED", [box_collider((0.05, 0.07, 0.05), (0, 0.035, 0)), {"type": NS + "LEDSelected"}], [
    apparatus.prop("LEDDome", M.asset(electric.led_glass(), "led"), (0, 0.012, 0), (1, 1, 1), [0.95, 0.3, 0.25, 0.75]),
    apparatus.rod("LEDLegA", (-0.004, 0, 0), (-0.004, 0.013, 0), 0.0012, [0.75, 0.75, 0.78, 1]),
    apparatus.rod("LEDLegB", (0.004, 0, 0), (0.004, 0.013, 0), 0.0012, [0.75, 0.75, 0.78, 1]),
    led_glow], pos=(TABLE_X, 0, -0.1))
led["children"][0]["components"][0]["material"] = led_mat
ind_bulb_light = O("BulbLight", [lights.point(0, 0, [1, 0.9, 0.5, 1])])
ind_bulb_glow_object = apparatus.prop("BulbGlowObject", "sphere", (0, 0.075, 0), (0.06, 0.06, 0.06),
                                      [1, 0.92, 0.45, 0.85], active=False)
ind_bulb_glow = apparatus.group("BulbGlowHolder", (0, 0, 0), [ind_bulb_glow_object, ind_bulb_light], active=False)
tester_bulb = electric.bulb("TesterBulbLook", (0, 0, 0))
ind_bulb = O("TesterBulb", [box_collider((0.06, 0.1, 0.06), (0, 0.05, 0)), {"type": NS + "BulbSelected"}],
             [tester_bulb, ind_bulb_glow], pos=(TABLE_X + 0.12, 0, -0.1))
compass_look = electric.compass("CompassLook", (0, 0, 0), radius=0.035)
needle = compass_look["children"][-1]
needle["active"] = False
still = electric.compass("StillLook", (0, 0, 0), radius=0.035)["children"][-1]
still["name"] = "CompassNeedleStill"
compass_look["children"].append(still)
wire_over = electric.wire("CompassWire", [(-0.05, 0.01, 0), (-0.04, 0.035, 0), (0.04, 0.035, 0), (0.05, 0.01, 0)],
                          radius=0.0025, active=False)
needle_p = apparatus.prop("CompassNorthMark", "cube", (0, 0.0215, 0.025), (0.004, 0.001, 0.012), [0.1, 0.5, 0.2, 1],
                          active=False)
compass_look["children"] += [wire_over, needle_p]
compass = O("MagneticCompass", [box_collider((0.09, 0.04, 0.09), (0, 0.02, 0)),
                                {"type": NS + "MagneticCompassSelected"}], [compass_look], pos=(TABLE_X + 0.24, 0, -0.1))
INDICATORS = [("LED", led, 0.09), ("Bulb", ind_bulb, 0.09), ("Compass", compass, 0.1)]
table_marks = {k: (marker(k + "ResetPos", o["transform"]["position"]), marker(k + "SetPosB", (-0.25, 0, -0.03)))
               for k, o, _ in INDICATORS}
indicator_cards = [card(k + "Name", k, (TABLE_X + 0.12 * i, 0.004, -0.17), width=w)
                   for i, (k, _, w) in enumerate(INDICATORS)]
object_table = O("IndicatorTable", [], [led, ind_bulb, compass] + [m for pair in table_marks.values() for m in pair])

# The salt: a dish of it and the spoon beside the centre beaker; the spoon tips its salt in.
SPOON_REST = (-0.12, 0.012, -0.17)
salt_plate = apparatus.group("SaltPlate", (-0.3, 0, -0.22), [
    apparatus.prop("SaltDish", M.asset(M.beaker(0.04, 0.014, with_spout=False), "dish"), (0, 0, 0), (1, 1, 1),
                   [0.95, 0.95, 0.97, 1]),
    apparatus.prop("SaltHeap", "sphere", (0, 0.008, 0), (0.05, 0.014, 0.05), [0.98, 0.98, 0.98, 1]),
    card("SaltName", "Salt", (0, 0.004, -0.06), width=0.07)], active=False)
salt_on_spoon = O("SaltOnSpoon", pos=(0.045, 0.01, 0), rot=(0, 0, 0), scale=(0.022, 0.012, 0.022))
salt = O("SaltGrains", [box_collider((1, 1, 1)), kinematic()], tag="CEffect_SpoonNaCl")
apparatus.look(salt, "sphere", (0.045, 0.01, 0), (0.022, 0.012, 0.022), [0.98, 0.98, 0.98, 1])
salt_in_beaker = marker("SaltInBeaker", (CENTER[0] - 0.02, 0.02, CENTER[2]))
# Its bowl over the beaker in front of the electrodes, so that the salt falls clear of them.
spoon_over = (CENTER[0] - 0.045, C_H + 0.06, CENTER[2] - 0.04)
spoon_anim = Anim("Spoon", ["IsSpoonTrig"], [
    St("Rest"),
    St("Tip", 2.5, events=[(1.4, "DropSalt")],
       curves=[move("", (0, SPOON_REST), (0.9, spoon_over), (1.8, spoon_over), (2.5, SPOON_REST)),
               turn("", (0, (0, 0, 0)), (0.9, (0, 0, 0)), (1.3, (-75, 0, 0)), (1.8, (-75, 0, 0)), (2.5, (0, 0, 0)))])],
    [When("Rest", "Tip", "IsSpoonTrig"), When("Tip", "Rest", "IsSpoonTrig", False)], default="Rest")
spoon = O("Spoon", [box_collider((0.13, 0.02, 0.04), (0.02, 0.005, 0)), spoon_anim,
                    {"type": NS + "SpoonPickUpAddDrop"}], [
    apparatus.rod("SpoonHandle", (-0.05, 0.004, 0), (0.025, 0.006, 0), 0.004, [0.75, 0.76, 0.8, 1]),
    apparatus.prop("SpoonBowl", "sphere", (0.045, 0.006, 0), (0.04, 0.01, 0.03), [0.75, 0.76, 0.8, 1]),
    salt, salt_on_spoon], pos=SPOON_REST, active=False)
spoon_origin = marker("SpoonOriginalPos", SPOON_REST)
# The glass stirrer stands in the centre beaker and stirs while the salt goes in.
stir_at = (CENTER[0] - 0.04, 0.0, CENTER[2] - 0.02)
stirrer_anim = Anim("Stirrer", ["StirrerSet"], [
    St("Still", 1, curves=[turn("", (0, (0, 0, 12)))]),
    St("Stir", 2, loop=True, curves=[turn("", (0, (0, 0, 12)), (0.5, (12, 0, 0)), (1, (0, 0, -12)), (1.5, (-12, 0, 0)),
                                          (2, (0, 0, 12)))])],
    [When("Still", "Stir", "StirrerSet"), When("Stir", "Still", "StirrerSet", False)], default="Still")
stirrer = O("Stirrer", [stirrer_anim], [apparatus.rod("StirrerRod", (0, 0.004, 0), (0, C_H + 0.05, 0), 0.003,
                                                      [0.85, 0.93, 1, 0.5])], pos=stir_at)

liquid_object = apparatus.group("LiquidObject", (0, 0, 0), [center, c_add, c_remove, electrode, stand, object_table,
                                                           salt_plate, spoon, spoon_origin, salt_in_beaker, stirrer]
                                + beakers + beaker_cards + indicator_cards, active=False)

# ---- the screen ----------------------------------------------------------------------------------
solid_b = ui.button_at("SolidButton", "Solids", ((-130, -20), (230, 60), ui.T, ui.T), color=CLICK)
liquid_b = ui.button_at("LiquidButton", "Liquids", ((130, -20), (230, 60), ui.T, ui.T), color=UNCLICK)
caption = ui.notice("BeakerCaption", " ", ((0, -100), (520, 56), ui.T, ui.T), size=30, color=ui.PANEL)
reset_b = ui.button_at("ResetButton", "Reset", ((30, 30), (170, 60), ui.BL, ui.BL), color=ui.RESET_RED)
tour_b = ui.button_at("TourButton", "Guided tour", ((220, 30), (230, 60), ui.BL, ui.BL))
exit_b = ui.button_at("ExitTourButton", "Exit tour", ((220, 30), (230, 60), ui.BL, ui.BL), active=False)
info_b = ui.button_at("InfoButton", "Information", ((470, 30), (230, 60), ui.BL, ui.BL))
tap_b = ui.button_at("TapButton", "Open the tap", ((0, 30), (260, 60), ui.B, ui.B))
drain_msg = ui.notice("DrainMessage", "Open the tap to drain the centre beaker before the next liquid",
                      ((0, 100), (820, 56), ui.B, ui.B), size=24, color=ui.YELLOW, active=False)
# What only the liquid bench shows: its caption, the information button, the tap and its message.
liquid_controls = ui.whole("LiquidControls", [caption, info_b, tap_b, drain_msg], active=False)
zoom_slider = ui.rect(ui.slider("ZoomSlider", 20, 100, 60, whole=True), (-110, 45), (300, 30), ui.BR, ui.BR)
zoom_in = ui.button_at("ZoomIn", "+", ((-30, 30), (64, 60), ui.BR, ui.BR))
zoom_out = ui.button_at("ZoomOut", "-", ((-430, 30), (64, 60), ui.BR, ui.BR))
zoom_label = ui.text_at("ZoomLabel", "Zoom", ((-185, 75), (120, 30), ui.BR, ui.BR), size=22)
view_holder, view_buttons = camera.view_buttons(size=22)
ui.lay(view_holder, {k.split("/", 1)[1]: v for k, v in camera.VIEW_RECTS.items() if "/" in k})
ui.rect(view_holder, (24, 60), (170, 290), ui.L, ui.L)

# The solids' chart: each block's row, "not tested yet" (with its Test button) until the block has
# been in the gap, then its result.
rows = []
testing, results = [], []
for i, (name, *_r) in enumerate(BLOCKS):
    y = -70 - 62 * i
    rows.append(ui.text_at("Chart%sName" % name, name, ((20, y), (130, 50), ui.TL, ui.TL), size=24, align="MiddleLeft"))
    t = ui.button_at("Chart%sTest" % name, "Test it", ((160, y), (230, 50), ui.TL, ui.TL), size=22)
    r = ui.notice("Chart%sResult" % name, RESULTS[name], ((160, y), (230, 50), ui.TL, ui.TL), size=22,
                  color=[0.85, 0.95, 0.85, 1] if name in ("Copper", "Silver", "Iron") else [0.93, 0.93, 0.93, 1],
                  active=False)
    testing.append(t)
    results.append(r)
chart = ui.panel("ComparePanel", [ui.text_at("ChartHeading", "In the circuit", ((0, -12), (380, 44), ui.T, ui.T),
                                             size=28)] + rows + testing + results,
                 ui.PANEL, True, ((1200, -40), (410, 470), ui.RIGHT, ui.RIGHT))

# The information table of the liquids.
INFO = ("Conduct well (the bulb and the LED light, the compass needle turns): lemon juice, tap water, milk, "
        "vinegar, salt solution, hydrochloric acid.\n\nConduct weakly (only the LED glows): vegetable oil, sugar "
        "solution, honey, alcohol.\n\nDo not conduct: distilled water. Stir salt into it and it conducts.")
info_close = ui.button_at("InfoClose", "Close", ((0, 24), (180, 56), ui.B, ui.B))
info_table = ui.panel("InfoTable", [ui.text_at("InfoHeading", "Which liquids conduct electricity?",
                                               ((0, -20), (900, 50), ui.T, ui.T), size=30),
                                    ui.text_at("InfoText", INFO, ((0, 10), (880, 360), ui.C, ui.C), size=24,
                                               align="MiddleLeft"), info_close],
                      ui.PANEL, False, ((0, 0), (960, 560), ui.C, ui.C))

# The electrode's and the indicators' hover panels, the spoon's.
ckt_info = hover("ElectrodeInfo", "The electrodes: click them to lower them into the liquid")
ckt_warning = ui.notice("ElectrodeWarning", "Pour a liquid into the centre beaker first",
                        ((0, 245), (700, 56), ui.B, ui.B), size=24, color=[1, 0.85, 0.8, 0.97], active=False)
led_panel = hover("LEDPanel", "The LED: click it to connect it to the electrodes")
bulb_panel = hover("BulbPanel", "The bulb: click it to connect it to the electrodes")
compass_panel = hover("CompassPanel", "The magnetic compass: click it to put it under the tester's wire")
spoon_panel = hover("SpoonPanel", "Click the spoon to stir salt into the liquid")

# The guided tour's screen: the banner, the objective and one hint at a time.
banner = ui.banner("TourBanner", "Guided tour", ((-30, -20), (260, 56), ui.TR, ui.TR))
objective_next = ui.button_at("ObjectiveNext", "Next", ((0, 20), (160, 56), ui.B, ui.B))
objective = ui.panel("Objective", [ui.text_at("ObjectiveText", "In this tour you test which solids and which liquids "
                                              "let electricity pass, one control at a time.",
                                              ((0, 30), (740, 140), ui.C, ui.C), size=26), objective_next],
                     ui.PANEL, False, ((0, 700), (800, 260), ui.T, ui.T))
HINT = ((0, -175), (960, 64), ui.T, ui.T)
HINTS = {
    "camZoomInOutI": ("Zoom in with the mouse wheel (or this button)", ("Zoom", "CameraZoomInOut")),
    "camOrbitI": ("Drag on the bench to look round it", ("Done", "CameraOrbit")),
    "copperClickI": ("Click the copper block to put it in the circuit", None),
    "observeBulbBI": ("Watch the bulb: is it lit, and how brightly?", ("Next", "ObserveBulbBrightness")),
    "silverClickI": ("Now click the silver block", None),
    "ironClickI": ("Now click the iron block", None),
    "glassClickI": ("Now click the glass block", None),
    "woodClicKI": ("Now click the wood block", None),
    "rubberClickI": ("Now click the rubber block", None),
    "observeChartI": ("The chart shows which solids conduct: the metals", ("Next", "ObserChart")),
    "resetClickI": ("Click Reset", None),
    "liquidClickI": ("Click Liquids", None),
    "lemonJuiceI": ("Click the lemon juice beaker to pour it", None),
    "ledClickI": ("Click the LED to connect it to the electrodes", None),
    "electrodeI": ("Click the electrodes to lower them into the liquid", None),
    "drainClickI": ("The LED glows: lemon juice conducts. Click Open the tap", None),
    "oilBeakerI": ("Now click the vegetable oil beaker", None),
    "bulbSelectedI": ("Click the bulb to connect it instead", None),
    "spoonClickI": ("The bulb stays dark. Click the spoon to stir in salt", ("Add salt", "SetSpoonInBeaker")),
    "observeEffectI": ("The salt dissolves and the bulb lights up", ("Next", "ObserveEffect")),
    "mCompassSelectedI": ("Click the compass to put it under the wire", None),
    "obserMCompassEI": ("The needle turns: a current flows", ("Next", "ObserveCompassEffect")),
    "infoClickI": ("Click Information", None),
    "infoExitI": ("Read the table, then close it", None),
    "instructionDoneI": ("That is the tour: exit it to test on your own", None),
    "camLeftClickI": ("Click Left", None),
    "camFrontClickI": ("Click Front", None),
}
TOUR = NS + "InstructionDataScriptCurrentEffects"
tour_obj = O("InstructionDataScriptCurrentEffects")
# A hint's button sits inside it at its right end: below it, the button would lie over the tester on
# the bench, and the press that shows the hint would end on it.
hints = {name: tourhints.hint(name, said, HINT, button, (tour_obj, TOUR), size=26, inset=(250 if button else 20, 10),
                              shift=(-115, 0), button_at=((-10, 0), (200, 52), ui.RIGHT, ui.RIGHT), button_size=22)
         for name, (said, button) in HINTS.items()}

screen = ui.canvas("Canvas", [
    solid_b, liquid_b, chart, view_holder, zoom_label, zoom_slider, zoom_in, zoom_out, reset_b, tour_b, exit_b,
    liquid_controls] + panels + beaker_panels + [ckt_info, ckt_warning, led_panel, bulb_panel, compass_panel,
                                                          spoon_panel, info_table, banner, objective]
    + list(hints.values()))
ui.legible_tints(screen)

# ---- the camera ------------------------------------------------------------------------------------
PLACES = viewpoints.around(((0, 0.66, -1.0), 28), ((1.05, 0.62, -0.35), 26), ((0, 1.45, 0.02), 88), yaw=62)
target = O("Target", pos=(0, 0.08, 0.05))
poses = camera.poses(PLACES)
orbiter = {"type": NS + "MouseMovement", "target": R(target), "distance": 1.2,
           "cameraZoomInOutSlider_Solid": R(zoom_slider, "Slider"), "cameraZoomIn": R(zoom_in, "Button"),
           "cameraZoomOut": R(zoom_out, "Button"), "minZoomV": 20, "maxZoomV": 100}
main_cam = camera.main(*PLACES["Front"], comps=[orbiter, {"type": NS + "MouseCursor"}])
camera.zoom_by(main_cam, NS, zoom_slider, zoom_in, zoom_out, 0, ("ZoomInButton", "CameraZoomOut"))
views = camera.switch(O("CameraSwitchChemicalEffect"), NS, poses, view_buttons, main_cam,
                      caption=view_holder["children"][-1], comp="CameraSwitchChemicalEffect")

# ---- the components on their objects --------------------------------------------------------------
ui_manager = O("UIManagerChemicalEffectCurrent", [{"type": NS + "UIManagerChemicalEffectCurrent",
                                                   "resetButton": R(reset_b, "Button"),
                                                   "bulbMat": bulb_mat, "ledMat": led_mat,
                                                   "clickColor": CLICK, "unClickColor": UNCLICK}])
UIM = NS + "UIManagerChemicalEffectCurrent"
bind(reset_b, call(ui_manager, UIM, "RestScene"), call(ui_manager, UIM, "ResetByResetButton"))
selector = O("SelectMedium", [{"type": NS + "SelectMedium", "solidButton": R(solid_b), "liquidButton": R(liquid_b),
                               "comparePanel": R(chart, "RectTransform"), "infoButton": R(liquid_controls),
                               "solidObject": R(solid_object), "liquidObject": R(liquid_object)}])
bind_each([solid_b, liquid_b], selector, NS + "SelectMedium", ["SolidObjectSelected", "LiquidObjectSelected"])
tester_gap["components"].append({
    "type": NS + "ConductionOfElectricityC", "objectBlocks": [R(b) for b in blocks],
    "objectResetPos": [R(h) for h in homes], "objectSetPos": R(set_pos), "woodSetPos": R(wood_set_pos),
    "blockMoveSpeed": 1, "haloBulb": R(halo_bulb), "bulbGlow": R(bulb_glow),
    "testing": [R(t) for t in testing], "bulbGlowImages": [R(r) for r in results],
    **{n.lower() + "Panel": R(p) for (n, *_r), p in zip(BLOCKS, panels)}})
for b, t, (name, color, tag, comp, said) in zip(blocks, testing, BLOCKS):
    bind(t, call(b, NS + comp, "PutInTester"))

center_comp = {
    "type": NS + "LiquidConductionOfElectricity", "centerBeakerWater": R(center_water), "centerBTopWater": R(center_top),
    "cLiquidAdd": R(c_add), "cLiquidRemove": R(c_remove), "centerBCol": R(center, "BoxCollider"),
    "clearFluid": material([1, 1, 1, 0.3], "ClearFluid", floats={"_Cloudiness": 0}),
    "tapKnob": R(tap_knob), "tapOriginalRot": R(tap_closed), "tapChangeRot": R(tap_open),
    "tapOpenB": R(tap_b, "Button"), "drainMssge": [R(drain_msg)],
    "beakersCol": [R(b, "BoxCollider") for b in beakers], "beakerAnim": [R(b, "Animator") for b in beakers],
    "fluids": [R(f, "ParticleSystem") for f in fluids], "saltPlate": R(salt_plate), "spoon": R(spoon),
    "stirrerAnim": R(stirrer, "Animator"), "ledLight": R(led_light, "Light"), "bulbLight": R(ind_bulb_light, "Light"),
    "ledGlowObject": R(led_glow_object), "bulbGlowObject": R(ind_bulb_glow_object), "ledGlow": R(led_glow),
    "bulbGlow": R(ind_bulb_glow), "mCompassNeedle": R(wire_over), "mCompassNeedleP": R(needle_p),
    "cktGlow": R(ckt_glow), "beakerSolText": R(caption["children"][0], "Text"), "infoTable": R(info_table),
    "infoB": R(info_b), "needleRotSpeed": 15}
for (label, obj, tag, color), body, top in zip(LIQUIDS, MATERIAL_FIELDS, TOP_FIELDS):
    center_comp[body] = material(color, "Liquid" + obj)
    center_comp[top] = material([min(1, c * 1.1) for c in color[:3]] + [color[3]], "Top" + obj)
# The arrow that points at the spoon once the electrodes are in.
spoon_arrow = apparatus.group("SpoonArrow", (SPOON_REST[0] + 0.045, 0.06, SPOON_REST[2]), [
    apparatus.prop("SpoonArrowShaft", "cylinder", (0, 0.025, 0), (0.008, 0.02, 0.008), [1, 0.55, 0.1, 1]),
    apparatus.prop("SpoonArrowHead", "cube", (0, 0.003, 0), (0.018, 0.018, 0.018), [1, 0.55, 0.1, 1],
                   rot=(45, 0, 45))], active=False)
liquid_object["children"].append(spoon_arrow)
center_comp["spoonArrowAnim"] = R(spoon_arrow)
center["components"].append(center_comp)
bind_each([tap_b, info_b, info_close], center, NS + "LiquidConductionOfElectricity",
          ["CenterWaterRemove", "InfoClick", "InfoClick"])
spoon["components"][2].update(naClSubstance=R(salt), naClBeakerPos=R(salt_in_beaker), naclPlatePos=R(salt_on_spoon),
                              spoonAnim=R(spoon, "Animator"), spoonDragPanel=R(spoon_panel))
electrode["components"][3].update(cktElectrorode=R(electrode), cktInfo=R(ckt_info), cktWarningMssge=R(ckt_warning),
                                  objectTable=R(object_table))
# Each indicator: itself, its places on the electrode and on the table, and its hover panel.
for o, key, field, reset, panel in ((led, "LED", "led", "ledResetpos", led_panel),
                                    (ind_bulb, "Bulb", "bulb", "bulbResetPos", bulb_panel),
                                    (compass, "Compass", "mCompass", "mCompassResetPos", compass_panel)):
    o["components"][1].update({field: R(o), field + "SetPos": R(on_electrode[key]),
                               field + "SetPosB": R(table_marks[key][1]), reset: R(table_marks[key][0]),
                               "infoPanel": R(panel)})
compass["components"][1].update(compassNeedle=R(needle), compassNeedleS=R(still))

post_fx, look_fields = tour.look("postProcessing")
tour_comp = {"type": TOUR, "postProcessing": look_fields["postProcessing"],
             "instructionModeProfile": look_fields["instructionModeProfile"], "instructionB": R(tour_b), "exitInstruction": R(exit_b), "instructionImage": R(banner),
             "objectiveP": R(objective), "objectivePanel": R(objective, "RectTransform"), "objectiveY": -250,
             "spoonOriginalPos": R(spoon_origin), **{name: R(h) for name, h in hints.items()}}
tour_obj["components"].append(tour_comp)
bind_each([tour_b, exit_b, objective_next], tour_obj, TOUR,
          ["InstructionClick", "ExtiInstructionMode", "ObjectiveNextClick"])

help_canvas = guidance.one_tab(PLAN, TITLE, STEPS)

scene = {"objects": [main_cam, camera.sun(), post_fx, target, room, solid_object, liquid_object, ui_manager, selector, views,
                     tour_obj] + list(poses.values()) + [screen, help_canvas, screens.event_system()]}
write_json(out_path(__file__, "ChemicalEffectCurrent.json"), scene)
