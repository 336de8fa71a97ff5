#!/usr/bin/env python3
"""Writes effects_of_electric_current.json, the electric-current lab: three tabs along the top,
"Electrical Circuit Basics" (the components and their symbols; a circuit designed by carrying the
cell and the bulb onto the board, wiring it and putting the plug in the key), "Heating Effects of
Current" (a tungsten bulb and an LED lit from one battery and touched; a room heater, an iron, a
fuse and a circuit breaker) and "Magnetic Effects of Current" (a compass beside a bar magnet and
beside a wire carrying current; an electromagnet lifting pins; an electric bell). The student
presses (or carries) the part each step asks for; the compass, the electromagnet and the bell have
panels of sliders and buttons. A match-the-pairs quiz opens from its button. The camera lesson and
the tour lead through all seven experiments.

Every builder is the scene library's; this file holds only the bench's data.
"""
import math

from scenes import apparatus, chembench, electric, geometry, kit, labframe, out_path, ui, write_json
from scenes import meshes as M, realsize, viewpoints
from scenes.animators import state
from scenes.core import O, R, bind, call, walk
from scenes.curves import colour, move, show, turn
from scenes.labels import DARK_INK, text3d
from scenes.presses import on, press
from scenes.symbols import (BATTERY_SYMBOL, BULB_SYMBOL, CELL_SYMBOL, KEY_SYMBOL, WIRE_SYMBOL, card,
                            layout_card)

NS = "effects_of_electric_current."
AT = (0, 0, 0.5)
WOOD, DARK, METAL, BRASS = apparatus.WOOD, apparatus.DARK, apparatus.METAL, apparatus.BRASS
COPPER, RED, BLACK, GLOW = electric.COPPER, electric.RED, electric.BLACK, electric.GLOW
GLASS_OFF = electric.GLASS_OFF
WHITE = [0.97, 0.97, 0.95, 1]
BOARD = [0.88, 0.82, 0.7, 1]
ARROW = [0.1, 0.45, 0.95, 1]


def real(name, mesh, label, color, pos, triggers, kids=(), states=None, rot=(0, 0, 0), **curves):
    """A part drawn by `mesh` made at its real size, with the clips of its states. The part stands
    in for a cube of the mesh's size (so its capsule is the one fitted round a cube, along the
    mesh's longest side); what it carries (`kids`, at their real size in the part's space) hangs
    under "<name>Parts", which undoes that scale, and the clips' paths to them go through it."""
    p = realsize.part(NS, name, triggers, mesh, label, pos, color, rot, kids, holder=True,
                      states=[state(*s) for s in (states or [(t, 1.2) for t in triggers])])
    for cs in curves.values():
        for c in cs:
            if c.get("path") and not c["path"].startswith(".."):
                c["path"] = name + "Parts/" + c["path"]
    return kit.clips(p, **curves)


def box(size, lift=True):
    return geometry.rounded_box(size, 0.004).moved((0, size[1] / 2 if lift else 0, 0))


def can(radius, height):
    return geometry.revolve([(0, 0), (radius, 0), (radius, height), (0, height)], 24).outward()


def tag(name, text, pos, size=0.009, active=True, light=False):
    return electric.label(name, text, pos, size, electric.LIGHT_INK if light else DARK_INK, active)


def cell_part(name, pos, triggers, volts="1.5 V", **curves):
    body = can(0.022, 0.09).moved((0, 0, 0), rot=lambda p: (p[1] - 0.045, p[0] + 0.022, p[2]))
    kids = [apparatus.prop(name + "Cap", "cylinder", (0.048, 0.022, 0), (0.014, 0.004, 0.014), BRASS, (0, 0, 90))]
    if volts:  # its voltage on a tag before it
        kids += [apparatus.block(name + "VoltsTag", (0, 0.002, -0.05), (0.06, 0.004, 0.03), WHITE),
                 text3d(name + "Volts", volts, (0, 0.0045, -0.05), 0.012, DARK_INK, rot=(90, 0, 0))]
    return real(name, body, "cell", RED, pos, triggers, kids, **curves)


def key_with_plug(name, pos, plug_name, trigger, extra_curves=(), in_at=0.6):
    """A plug key (its base, fixed) and its plug (the part): lying beside the key until its step
    puts it in the gap."""
    x, y, z = pos
    key = electric.key_base(name, pos)
    rest, home = (x + 0.1, y + 0.008, z - 0.06), (x, y + 0.062, z)
    plug = real(plug_name, can(0.009, 0.03).moved((0, -0.015, 0)), "plug", BLACK, rest, [trigger],
                kids=[apparatus.prop(plug_name + "Pin", "cylinder", (0, -0.025, 0), (0.01, 0.012, 0.01), BRASS)],
                rot=(0, 0, 90),
                **{trigger: [move("", (0, rest), (in_at * 0.6, (x, y + 0.12, z)), (in_at, home)),
                             turn("", (0, (0, 0, 90)), (in_at * 0.6, (0, 0, 0)))] + list(extra_curves)})
    return key, plug


def bulb_part(name, pos, triggers, **curves):
    glass = M.bulb(0.028, 0.012, 0.018)
    kids = [apparatus.prop(name + "Cap", "cylinder", (0, 0.03, 0), (0.03, 0.012, 0.03), BRASS),
            apparatus.prop(name + "Glass", M.asset(glass, "bulb"), (0, 0.04, 0), color=GLASS_OFF),
            apparatus.rod(name + "Filament", (-0.006, 0.07, 0), (0.006, 0.07, 0), 0.0015, DARK)]
    return real(name, can(0.03, 0.02), "bulb-holder", BLACK, pos, triggers, kids, **curves)


def wire(name, *points, active=True):
    return electric.wire(name, list(points), active=active)


def arrows(name, points, flipped=False):
    """Arrows along a straight run of wire showing which way the current flows."""
    (x0, y0, z0), (x1, y1, z1) = points
    heading = math.degrees(math.atan2(-(z1 - z0), x1 - x0)) + (180 if flipped else 0)
    return apparatus.group(name, (0, 0, 0), [apparatus.bar_arrow(
        "%sArrow%d" % (name, i), (x0 + (x1 - x0) * t, y0 + 0.02, z0 + (z1 - z0) * t), 0.05, ARROW, rot=(0, heading, 0))
        for i, t in enumerate((0.25, 0.5, 0.75))], active=False)


def bench(name, kids):
    return O(name, [], [apparatus.group("Set-up", AT, kids)], active=False)


# ---- electrical components and their symbols -------------------------------------------------------
def as_piece(p, place=-1):
    """A component (or a symbol's place) the board's taps reach: its collider always on."""
    p["components"] = [c for c in p["components"] if c["type"] not in (NS + "InteractiveObjectTrigger", "Animator")]
    p["components"].insert(0, {"type": NS + "BoardPiece", "place": place})
    for c in p["components"]:
        if c["type"] in ("CapsuleCollider", "BoxCollider"):
            c["enabled"] = True
    return p


# The symbols at the back of the board, in board order, and the component each one expects.
SYMBOL_ORDER = [("Bulb", BULB_SYMBOL), ("Cell", CELL_SYMBOL), ("Wire", WIRE_SYMBOL), ("Battery", BATTERY_SYMBOL),
                ("Key", KEY_SYMBOL)]
PIECES = ["Cell", "Battery", "Key", "Bulb", "Wire"]


def symbols_bench():
    board = apparatus.block("Board", (0, 0.005, 0.02), (1.2, 0.01, 0.46), BOARD)
    y = 0.01
    xs = [-0.44, -0.22, 0, 0.22, 0.44]
    front = -0.12
    cell = cell_part("Cell", (xs[0], y, front), ["Cell"], volts=None)
    battery = real("Battery", box((0.13, 0.06, 0.09)), "battery-box", BLACK, (xs[1], y, front), ["Battery"],
                   kids=[apparatus.prop("BatteryPlus", "cylinder", (-0.045, 0.065, -0.03), (0.014, 0.01, 0.014), RED),
                         apparatus.prop("BatteryMinus", "cylinder", (0.045, 0.065, -0.03), (0.014, 0.01, 0.014), DARK),
                         tag("BatteryVolts", "3 V", (0, 0.065, -0.02), light=True)])
    key = real("Key", box((0.14, 0.024, 0.08)), "key-base", WOOD, (xs[2], y, front), ["Key"],
               kids=[apparatus.block("KeyLeft", (-0.032, 0.036, 0), (0.05, 0.024, 0.05), BRASS),
                     apparatus.block("KeyRight", (0.032, 0.036, 0), (0.05, 0.024, 0.05), BRASS),
                     apparatus.prop("KeyPlug", "cylinder", (0.09, 0.01, -0.04), (0.018, 0.012, 0.018), BLACK)])
    bulb = bulb_part("Bulb", (xs[3], y, front), ["Bulb"])
    coil_pts = [(0.05 * math.cos(a / 6), 0.004 + 0.0015 * a, 0.05 * math.sin(a / 6)) for a in range(0, 38)]
    wire_coil = real("Wire", geometry.sweep(coil_pts, 0.003), "wire-coil", COPPER, (xs[4], y, front), ["Wire"])
    pieces = [as_piece(p) for p in (cell, battery, key, bulb, wire_coil)]
    names = [text3d(n + "Name", n, (x, 0.0125, front - 0.09), 0.012, DARK_INK, rot=(90, 0, 0)) for n, x in zip(PIECES, xs)]
    places = []
    for i, (x, (n, strokes)) in enumerate(zip(xs, SYMBOL_ORDER)):
        places.append(card("Symbol%d" % i, (x, y, 0.17), "", strokes, active=True))
        mark = apparatus.block("Place%dMark" % i, (x, y + 0.002, 0.06), (0.17, 0.004, 0.12), [1, 1, 1, 0.5])
        mark["components"].append({"type": "BoxCollider", "size": [1, 1, 1]})
        places += [as_piece(mark, i), apparatus.group("Place%d" % i, (x, y + 0.004, 0.06), [])]
    return bench("SymbolsBench", [board] + pieces + names + places)


# ---- designing an electric circuit ------------------------------------------------------------------
def design_bench():
    y = 0.012
    board = apparatus.block("CircuitBoard", (0, 0.006, 0.05), (0.8, 0.012, 0.4), BOARD)

    def place(name, pos, size, caption, left=False):
        """A part's outline on the board with its name in front, or at its left (`left`) where the
        part brings a tag of its own to its front."""
        w, d = size
        at = (-w / 2 - 0.035, 0.004, 0) if left else (0, 0.004, -d / 2 - 0.025)
        return apparatus.group(name, pos, [apparatus.block(name + side, at, size, DARK) for side, at, size in (
            ("Front", (0, 0.001, -d / 2), (w, 0.002, 0.006)), ("Back", (0, 0.001, d / 2), (w, 0.002, 0.006)),
            ("Left", (-w / 2, 0.001, 0), (0.006, 0.002, d)), ("Right", (w / 2, 0.001, 0), (0.006, 0.002, d)))] + [
            tag(name + "Caption", caption, at, 0.008)])

    cell_place, bulb_place = (-0.22, y, 0.12), (0.22, y, 0.12)
    cell = cell_part("Cell", (-0.3, y, -0.12), ["CellIn"], CellIn=[turn("", (0, (0, 0, 0)), (0.3, (0, 0, 0)))])
    bulb = bulb_part("Bulb", (0.32, y, -0.12), ["BulbIn"], BulbIn=[turn("", (0, (0, 0, 0)), (0.3, (0, 0, 0)))])
    for p, slot in ((cell, "CellPlace"), (bulb, "BulbPlace")):
        p["components"][0].update(type=NS + "draganddrop", slotName=slot)
    key_at = (0, y, 0.2)
    key, plug = key_with_plug("DesignKey", key_at, "Pin", "Pin",
                              extra_curves=[colour("../Bulb/BulbParts/BulbGlass", (0, tuple(GLASS_OFF)), (0.8, tuple(GLOW)))])
    wires = apparatus.group("Wires", (0, 0, 0), [
        wire("WireCellKey", (-0.17, y + 0.022, 0.12), (-0.12, y + 0.01, 0.2), (-0.06, y + 0.03, 0.2)),
        wire("WireKeyBulb", (0.06, y + 0.03, 0.2), (0.14, y + 0.01, 0.2), (0.22, y + 0.01, 0.16)),
        wire("WireBulbCell", (0.22, y + 0.01, 0.09), (0, y + 0.004, 0.0), (-0.27, y + 0.022, 0.12))], active=False)
    coil_pts = [(0.04 * math.cos(a / 6), 0.004 + 0.0012 * a, 0.04 * math.sin(a / 6)) for a in range(0, 38)]
    spool = real("Wires_Coil", geometry.sweep(coil_pts, 0.003), "wire-coil", COPPER, (0, y, -0.1), ["Connect"],
                 Connect=[show("../Wires", (0, False), (0.5, True))])
    return bench("DesignBench", [cell, bulb, spool, plug, board, place("CellPlace", cell_place, (0.14, 0.08), "Cell", left=True),
                                 place("BulbPlace", bulb_place, (0.09, 0.09), "Bulb"), key, wires, layout_board()])


# The layout board's symbols (named as the layout names them) and its three places round the loop:
# (x, z, upright on a side of the loop).
LAYOUT_SYMBOLS = [("battry", "Battery", BATTERY_SYMBOL), ("bulb", "Bulb", BULB_SYMBOL),
                  ("switch-off-button", "Switch", KEY_SYMBOL)]
LAYOUT_PLACES = [(0, 0.11, False), (0.22, 0, True), (0, -0.11, False)]


def flat_symbol(name, pos, strokes, upright=False, active=True, k=0.9):
    """A circuit symbol drawn flat on a board, along x (or along z when `upright` on a side)."""
    kids = [apparatus.rod("%s%d" % (name, i), (x0 * k, 0, y0 * k), (x1 * k, 0, y1 * k), 0.0018, DARK_INK)
            for i, (x0, y0, x1, y1) in enumerate(strokes)]
    return apparatus.group(name, pos, kids, rot=(0, 90 if upright else 0, 0), active=active)


def layout_board():
    """The circuit layout board, laid over the bench once the circuit is closed and Design pressed:
    the loop of wire with its three places, and the three symbol tiles before it."""
    h = 0.006
    kids = [apparatus.block("LayoutSheet", (0, 0.002, 0.0), (0.74, 0.004, 0.42), WHITE)]
    for i, (a, b) in enumerate([((-0.22, -0.11), (0.22, -0.11)), ((0.22, -0.11), (0.22, 0.11)),
                                ((0.22, 0.11), (-0.22, 0.11)), ((-0.22, 0.11), (-0.22, -0.11))]):
        kids.append(apparatus.rod("LayoutLoop%d" % i, (a[0], h, a[1]), (b[0], h, b[1]), 0.0018, DARK_INK))
    for i, (x, z, upright) in enumerate(LAYOUT_PLACES):
        size = (0.06, 0.004, 0.11) if upright else (0.11, 0.004, 0.06)
        mark = apparatus.block("LayoutSlot%dMark" % i, (x, h + 0.001, z), size, [1, 1, 1, 1])
        mark["components"].append({"type": "BoxCollider", "size": [1, 1, 1]})
        kids.append(as_piece(mark, i))
        kids += [flat_symbol("LayoutSlot%d_%s" % (i, n), (x, h + 0.004, z), strokes, upright, active=False)
                 for n, _, strokes in LAYOUT_SYMBOLS]
    for i, (n, caption, strokes) in enumerate(LAYOUT_SYMBOLS):
        x = -0.16 + 0.16 * i
        tile = apparatus.block("Tile_" + n, (x, 0.004, -0.25), (0.13, 0.008, 0.07), [0.93, 0.95, 1.0, 1])
        tile["components"] += [{"type": "BoxCollider", "size": [1, 1, 1]}, {"type": "MeshOutline", "enabled": False}]
        kids += [as_piece(tile), flat_symbol("Tile_%sSymbol" % n, (x, 0.0095, -0.245), strokes),
                 tag("Tile_%sName" % n, caption, (x, 0.004, -0.305), 0.009)]
    return apparatus.group("LayoutBoard", (0, 0.013, 0.05), kids, active=False)


# ---- heating effects on various items ---------------------------------------------------------------
def tray_bulb(name, glass, glass_color, home, caption):
    """A bulb lying ready on the tray: its brass cap and its glass (`<name>Glass`, which glows), a
    tap fitting it into the holder; its tray place is the marker `<name>Home`."""
    cap = apparatus.prop(name + "Cap", "cylinder", (0, 0.009, 0), (0.024, 0.009, 0.024), BRASS)
    g = apparatus.prop(name + "Glass", M.asset(glass, name.lower() + "-glass"), (0, 0.018, 0), (1, 1, 1), glass_color)
    part = O(name, [{"type": NS + "InteractiveObjectBulb"},
                    {"type": "CapsuleCollider", "radius": 0.03, "height": 0.11, "center": [0, 0.05, 0]},
                    {"type": "MeshOutline", "enabled": False}], [cap, g], pos=home)
    x, y, z = home
    return [part, apparatus.group(name + "Home", home, []), tag(name + "Name", caption, (x, 0.004, z - 0.085), 0.009)]


def heating_bench():
    y = 0.0
    supply = electric.battery("HeatSupply", (-0.38, y, 0.12), "9 V / 12 V", cells=4)
    key, plug = key_with_plug("HeatKey", (-0.14, y, 0.16), "Plug1", "Plug_Key")
    holder = electric.bulb_holder("BulbHolder", (0.08, y, 0.12))
    meter = electric.meter("Meter", (0.32, y, 0.14), "Power drawn")
    tray = apparatus.block("Tray", (0.12, 0.004, -0.17), (0.46, 0.008, 0.11), [0.3, 0.32, 0.36, 1])
    # Spread over the tray so that "LED" and "Tungsten bulb" under them do not run together.
    bulbs = (tray_bulb("CFL", electric.cfl_glass(), [0.96, 0.96, 0.93, 1], (-0.07, 0.008, -0.17), "CFL")
             + tray_bulb("LED", electric.led_glass(), GLASS_OFF, (0.1, 0.008, -0.17), "LED")
             + tray_bulb("Tungsten", M.bulb(0.026, 0.011, 0.016), GLASS_OFF, (0.3, 0.008, -0.17), "Tungsten bulb"))
    wy = 0.012
    wires = [wire("HeatWire1", (-0.34, 0.08, 0.075), (-0.26, 0.03, 0.12), (-0.18, wy + 0.03, 0.16)),
             wire("HeatWire2", (-0.1, wy + 0.03, 0.16), (-0.02, wy, 0.16), (0.06, 0.03, 0.12)),
             wire("HeatWire3", (0.1, 0.03, 0.12), (0.2, wy, 0.18), (0.3, 0.02, 0.16)),
             wire("HeatWire4", (0.34, 0.02, 0.16), (0.42, wy, 0.26), (-0.42, wy, 0.26), (-0.42, 0.08, 0.165))]
    current = arrows("CurrentArrows", [(-0.02, wy, 0.16), (0.2, wy, 0.18)])
    return bench("HeatingBench", [plug, supply, key, holder, meter, tray] + bulbs + wires + [current])


# ---- real-life examples -----------------------------------------------------------------------------
def tapped(name, mesh, label, color, pos, kids=(), rot=(0, 0, 0)):
    """A part of the real-life examples (a plug, the iron, an appliance): a tap tells the examples."""
    p = real(name, mesh, label, color, pos, ["Tap"], kids, rot=rot)
    p["components"] = [c for c in p["components"] if c["type"] not in (NS + "InteractiveObjectTrigger", "Animator")]
    p["components"].insert(0, {"type": NS + "RealLifePart"})
    return p


def plug_at(name, socket_at, rest):
    """A mains plug lying on the bench (`rest`) and the socket it goes into (`<name>In`)."""
    body = geometry.rounded_box((0.04, 0.03, 0.05), 0.006).moved((0, 0.015, 0))
    pins = [apparatus.rod("%sPin%d" % (name, i), (dx, 0.015, 0.025), (dx, 0.015, 0.045), 0.003, BRASS)
            for i, dx in enumerate((-0.01, 0.01))]
    sx, sy, sz = socket_at
    socket = apparatus.block(name + "Socket", (sx, sy + 0.03, sz + 0.03), (0.07, 0.07, 0.01), WHITE)
    return [tapped(name, body, "mains-plug", BLACK, rest, pins), socket,
            apparatus.group(name + "In", (sx, sy + 0.015, sz), [])]


# The names of the plugged appliances lie on the bench in front of their plugs (which rest 15 cm
# before each appliance), so that no plug lies over a name.
NAME_Z = -0.26


def heater_at(name, pos, rods_name):
    rods = apparatus.group(rods_name, (0, 0, 0), [
        apparatus.rod("%sRod%d" % (name, i), (-0.06, 0.05 + 0.035 * i, -0.042), (0.06, 0.05 + 0.035 * i, -0.042),
                      0.006, [0.55, 0.45, 0.4, 1]) for i in range(3)])
    return apparatus.group(name, pos, [apparatus.block(name + "Body", (0, 0.085, 0), (0.16, 0.17, 0.07),
                                                       [0.85, 0.85, 0.82, 1]), rods,
                                       tag(name + "Name", "Room heater", (0, 0.004, NAME_Z))])


APPLIANCES = [("ElectricIron", "Electric iron", (0.12, 0.05, 0.08), [0.2, 0.35, 0.7, 1]),
              ("Kettle", "Electric kettle", (0.09, 0.12, 0.09), [0.85, 0.85, 0.85, 1]),
              ("AirConditioner", "Air conditioner", (0.16, 0.07, 0.06), [0.95, 0.95, 0.95, 1]),
              ("MicrowaveOven", "Microwave oven", (0.14, 0.09, 0.09), [0.25, 0.25, 0.28, 1]),
              ("AirPurifier", "Air purifier", (0.07, 0.14, 0.07), [0.9, 0.92, 0.95, 1]),
              ("Refrigerator", "Refrigerator", (0.09, 0.18, 0.08), [0.8, 0.85, 0.9, 1])]


def appliance_look(n, size):
    """What makes each appliance on the breaker's line the thing its name says, on its body (`size`,
    standing on the bench, its front towards the student): the body's mesh and the parts it carries."""
    w, h, d = size
    front = -d / 2 - 0.002
    grey, glass = [0.55, 0.57, 0.6, 1], [0.12, 0.14, 0.18, 1]
    if n == "ElectricIron":  # the soleplate, the handle on two posts, the heat dial
        return box(size), [
            apparatus.block(n + "Soleplate", (0, 0.005, 0), (w + 0.01, 0.01, d + 0.006), METAL),
            apparatus.rod(n + "Handle", (-w / 3, h + 0.022, 0), (w / 3, h + 0.022, 0), 0.009, BLACK),
            apparatus.rod(n + "PostA", (-w / 3, h, 0), (-w / 3, h + 0.022, 0), 0.006, BLACK),
            apparatus.rod(n + "PostB", (w / 3, h, 0), (w / 3, h + 0.022, 0), 0.006, BLACK),
            apparatus.prop(n + "Dial", "cylinder", (0, h * 0.55, front), (0.02, 0.003, 0.02), WHITE, (90, 0, 0))]
    if n == "Kettle":  # a jug: round body, spout, handle and lid
        r = w / 2
        return can(r, h), [
            apparatus.rod(n + "Spout", (-r * 0.8, h * 0.45, 0), (-r - 0.028, h * 0.85, 0), 0.008, WHITE),
            apparatus.rod(n + "HandleTop", (r * 0.8, h * 0.85, 0), (r + 0.022, h * 0.85, 0), 0.006, BLACK),
            apparatus.rod(n + "HandleSide", (r + 0.022, h * 0.85, 0), (r + 0.022, h * 0.3, 0), 0.006, BLACK),
            apparatus.rod(n + "HandleLow", (r * 0.8, h * 0.3, 0), (r + 0.022, h * 0.3, 0), 0.006, BLACK),
            apparatus.prop(n + "Lid", "cylinder", (0, h + 0.003, 0), (r * 1.7, 0.003, r * 1.7), grey),
            apparatus.prop(n + "LidKnob", "cylinder", (0, h + 0.01, 0), (0.014, 0.006, 0.014), BLACK)]
    if n == "AirConditioner":  # the grille across its face and the air flap under it
        return box(size), [apparatus.block("%sGrille%d" % (n, i), (0, h * (0.45 + 0.14 * i), front),
                                           (w * 0.85, 0.004, 0.003), grey) for i in range(3)] + [
            apparatus.block(n + "Flap", (0, h * 0.18, front - 0.004), (w * 0.9, 0.012, 0.006), grey, rot=(25, 0, 0)),
            apparatus.block(n + "Display", (w * 0.32, h * 0.3, front), (0.02, 0.008, 0.002), [0.2, 0.6, 0.9, 1])]
    if n == "MicrowaveOven":  # the door's window, the panel of knobs beside it
        return box(size), [
            apparatus.block(n + "Window", (-w * 0.12, h * 0.5, front), (w * 0.58, h * 0.62, 0.003), glass),
            apparatus.block(n + "Panel", (w * 0.33, h * 0.5, front), (w * 0.24, h * 0.8, 0.003), grey),
            apparatus.prop(n + "KnobA", "cylinder", (w * 0.33, h * 0.66, front - 0.004), (0.016, 0.004, 0.016),
                           WHITE, (90, 0, 0)),
            apparatus.prop(n + "KnobB", "cylinder", (w * 0.33, h * 0.34, front - 0.004), (0.016, 0.004, 0.016),
                           WHITE, (90, 0, 0))]
    if n == "AirPurifier":  # slots of its air intake up the front, the round outlet on top
        return box(size), [apparatus.block("%sSlot%d" % (n, i), (0, h * (0.2 + 0.1 * i), front),
                                           (w * 0.7, 0.005, 0.003), grey) for i in range(6)] + [
            apparatus.prop(n + "Outlet", "cylinder", (0, h + 0.002, 0), (w * 0.7, 0.003, w * 0.7), grey)]
    if n == "Refrigerator":  # two doors, the freezer above, each with its handle
        return box(size), [
            apparatus.block(n + "DoorGap", (0, h * 0.68, front), (w * 0.98, 0.004, 0.003), grey),
            apparatus.rod(n + "HandleTop", (w * 0.36, h * 0.74, front - 0.006), (w * 0.36, h * 0.9, front - 0.006),
                          0.004, grey),
            apparatus.rod(n + "HandleLow", (w * 0.36, h * 0.4, front - 0.006), (w * 0.36, h * 0.62, front - 0.006),
                          0.004, grey)]
    return box(size), []


def real_life_bench():
    y = 0.0
    board = apparatus.block("SocketBoard", (0, 0.005, 0.22), (1.2, 0.01, 0.06), WHITE)
    # Example 1: a room heater and an electric iron, each with its plug.
    iron_kids = [apparatus.block("IronCasing", (0, 0.04, 0), (0.14, 0.04, 0.07), [0.2, 0.35, 0.7, 1]),
                 apparatus.rod("IronHandle", (-0.05, 0.08, 0), (0.05, 0.08, 0), 0.012, BLACK),
                 apparatus.group("IronElement", (0, 0.024, 0), [
                     apparatus.rod("IronCoil%d" % i, (-0.05, 0, -0.02 + 0.01 * i), (0.05, 0, -0.02 + 0.01 * i),
                                   0.003, [0.55, 0.45, 0.4, 1]) for i in range(5)]),
                 tag("IronName", "Electric iron", (0, 0.004, NAME_Z))]
    plate = geometry.rounded_box((0.16, 0.02, 0.08), 0.01).moved((0, 0.01, 0))
    example1 = apparatus.group("Example1", (0, 0, 0), [
        heater_at("Heater1", (-0.3, y, 0.05), "Heater1Rods"),
        *plug_at("HeaterPlug", (-0.3, y, 0.2), (-0.3, y, -0.1)),
        tapped("Iron", plate, "iron-plate", METAL, (0.15, y, 0.05), iron_kids),
        *plug_at("IronPlug", (0.15, y, 0.2), (0.15, y, -0.1))])
    # Example 3: a room heater and an oven on one fuse.
    fuse = apparatus.group("Fuse", (0.0, y, 0.05), [
        apparatus.block("FuseCarrier", (0, 0.02, 0), (0.12, 0.04, 0.05), WHITE),
        apparatus.rod("FuseWire", (-0.05, 0.043, 0), (0.05, 0.043, 0), 0.0015, [0.6, 0.6, 0.6, 1]),
        apparatus.group("FuseMelted", (0, 0, 0), [
            apparatus.rod("FuseEndA", (-0.05, 0.043, 0), (-0.015, 0.043, 0), 0.0015, DARK),
            apparatus.rod("FuseEndB", (0.015, 0.043, 0), (0.05, 0.043, 0), 0.0015, DARK),
            tag("FuseMeltedText", "The fuse wire melted", (0, 0.004, -0.085), 0.008)], active=False),
        apparatus.block("FuseScrewA", (-0.052, 0.043, 0), (0.012, 0.008, 0.012), BRASS),
        apparatus.block("FuseScrewB", (0.052, 0.043, 0), (0.012, 0.008, 0.012), BRASS),
        tag("FuseName", "Fuse", (0, 0.004, -0.05))])
    oven = apparatus.group("Oven", (0.3, y, 0.05), [
        apparatus.block("OvenBody", (0, 0.06, 0), (0.18, 0.12, 0.12), [0.3, 0.3, 0.33, 1]),
        apparatus.block("OvenWindow", (-0.02, 0.06, -0.061), (0.11, 0.07, 0.004), [0.55, 0.45, 0.4, 1]),
        tag("OvenName", "Oven", (0, 0.004, NAME_Z))])
    example3 = apparatus.group("Example3", (0, 0, 0), [
        heater_at("Heater3", (-0.32, y, 0.05), "Heater3Rods"), fuse, oven,
        *plug_at("HeaterPlug3", (-0.32, y, 0.2), (-0.32, y, -0.1)),
        *plug_at("OvenPlug", (0.3, y, 0.2), (0.3, y, -0.1))], active=False)
    # Example 2: six appliances on one line behind a circuit breaker.
    kids = []
    for i, (n, caption, size, colour_) in enumerate(APPLIANCES):
        x = -0.45 + 0.16 * i
        on = text3d(n + "On", "ON", (0, size[1] + 0.025, -size[2] / 2), 0.011, DARK_INK, active=False)
        on["components"][0]["color"] = [0.1, 0.55, 0.15, 1]
        body, look = appliance_look(n, size)
        # Every other name a step nearer the student, so that long names side by side do not run together.
        kids += [tapped(n, body, n.lower(), colour_, (x, y, 0.05), [on] + look),
                 tag(n + "Name", caption, (x, 0.004, 0.05 - size[2] / 2 - 0.04 - 0.085 * (i % 2)), 0.007)]
    lever = apparatus.group("MCBLever", (0, 0.09, -0.03), [
        apparatus.block("MCBLeverBar", (0, 0.0, -0.012), (0.02, 0.012, 0.03), [0.15, 0.5, 0.2, 1])], rot=(-30, 0, 0))
    mcb = apparatus.group("MCB", (0.52, y, 0.05), [
        apparatus.block("MCBBody", (0, 0.045, 0), (0.07, 0.09, 0.06), WHITE), lever,
        # Over the breaker, as each appliance's "ON" stands over it, clear of the name at its foot.
        text3d("MCBOff", "Tripped: OFF", (0, 0.125, -0.03), 0.008, DARK_INK, active=False),
        tag("MCBName", "MCB", (0, 0.004, -0.06))])
    example2 = apparatus.group("Example2", (0, 0, 0), kids + [mcb], active=False)
    return bench("RealLifeBench", [board, example1, example2, example3])


# ---- the compass ------------------------------------------------------------------------------------
def compass_bench():
    y = 0.0
    dial = electric.compass("DialCompass", (-0.32, y, -0.05))
    centre, magnet_rest = (-0.32, y, -0.05), (-0.32, y, -0.25)
    # The magnet's path round the compass: ten stops a step apart, each one an event at which the
    # needle beside it turns (the magnet's "Needlemove"); it comes near first and leaves last.
    stops = [(round(centre[0] + 0.14 * math.sin(math.radians(36 * i)), 4), y,
              round(centre[2] - 0.14 * math.cos(math.radians(36 * i)), 4)) for i in range(10)]
    first, leg = 0.8, 1.2  # the needle (1 s a turn) settles before the magnet moves on
    stop_at = [round(first + leg * i, 2) for i in range(10)]
    leave = round(stop_at[-1] + leg, 2)
    path = [(0, magnet_rest)] + list(zip(stop_at, stops)) + [(leave, magnet_rest)]
    magnet = real("Magnet", box((0.16, 0.025, 0.035)), "bar-magnet", RED, magnet_rest, ["MagnetNear"],
                  kids=[apparatus.block("MagnetSouth", (0.04, 0.0125, 0), (0.08, 0.026, 0.036), [0.2, 0.3, 0.8, 1]),
                        text3d("MagnetN", "N", (-0.05, 0.0262, 0), 0.012, electric.LIGHT_INK, rot=(90, -90, 0)),
                        text3d("MagnetS", "S", (0.05, 0.0262, 0), 0.012, electric.LIGHT_INK, rot=(90, -90, 0))],
                  rot=(0, 90, 0), states=[("MagnetNear", leave + 0.2)], MagnetNear=[move("", *path)])
    events = [(first, "isEnter")] + [(t, "Needlemove%d" % (i + 1)) for i, t in enumerate(stop_at)] + [(leave, "isExit")]
    for c in magnet["components"]:
        if c["type"] == "Animator":
            for st_ in c["runtimeAnimatorController"]["layers"][0]["states"]:
                if st_["name"] == "MagnetNear":
                    st_["events"] = [{"time": t, "functionName": f} for t, f in events]
    magnet["components"].append({"type": NS + "Needlemove", "needleName": "DialCompassNeedle"})
    layout = layout_card("Layout", (0.18, y, 0.1), "Click Create circuit")
    wy = 0.06
    circuit_kids = [electric.battery("CompassBattery", (-0.05, y, 0.25), "2-6 V", cells=2)]
    # The key at the front corner, its "K" and its plug clear of the bulb at the back.
    key, plug = key_with_plug("CompassKey", (0.4, y, -0.02), "Plug", "Plug")
    circuit_kids += [key, electric.bulb("Bulb", (0.38, y, 0.22)),
                     apparatus.block("WirePostA", (-0.02, wy / 2, -0.02), (0.02, wy, 0.02), DARK),
                     apparatus.block("WirePostB", (0.3, wy / 2, -0.02), (0.02, wy, 0.02), DARK),
                     wire("OverWire", (-0.02, wy, -0.02), (0.3, wy, -0.02)),
                     wire("WireBack1", (-0.02, wy, -0.02), (-0.06, 0.04, 0.12), (-0.07, 0.08, 0.21)),
                     wire("WireBack2", (0.03, 0.08, 0.21), (0.2, 0.04, 0.23), (0.35, 0.02, 0.22)),
                     wire("WireBack3", (0.41, 0.02, 0.22), (0.47, 0.03, 0.1), (0.46, 0.045, -0.02)),
                     wire("WireBack4", (0.34, 0.045, -0.02), (0.3, wy, -0.02)),
                     electric.compass("WireCompass", (0.14, y, -0.02), radius=0.035),
                     arrows("CurrentArrows", [(-0.02, wy, -0.02), (0.3, wy, -0.02)]),
                     arrows("ReverseArrows", [(-0.02, wy, -0.02), (0.3, wy, -0.02)], flipped=True)]
    circuit = apparatus.group("Circuit", (0, 0, 0), circuit_kids, active=True)
    return bench("CompassBench", [magnet, plug, dial, layout, circuit])


# ---- the electromagnet ------------------------------------------------------------------------------
def electromagnet_bench():
    y = 0.0
    layout = layout_card("Layout", (0.12, y, 0.05), "Click Create circuit")
    key, plug = key_with_plug("MagnetKey", (0.05, y, 0.25), "Key", "Key")
    stand = apparatus.stand_and_clamp("CoilStand", (-0.42, y, 0.05), height=0.5, clamp_at=0.3, reach=0.2)
    # The nail hangs point down from the clamp, the pins' stand under it.
    coil = electric.coil_on_nail("Electromagnet", (-0.29, 0.30, 0.05), length=0.12, turns=10, block=False)
    coil["transform"]["rotation"] = [0, 0, -90]
    # The pins' platform slides on the retort stand's rod under the nail. Its holder is turned over,
    # so that the height slider's higher settings take the pins further down, away from the nail:
    # the stronger the current, the further it reaches.
    platform = apparatus.group("Stand", (0, -0.572, 0), [
        apparatus.block("StandTop", (0, 0, 0), (0.12, 0.01, 0.1), [0.8, 0.8, 0.82, 1]),
        apparatus.block("StandArm", (-0.1, 0, 0), (0.09, 0.012, 0.02), METAL),
        apparatus.block("StandBoss", (-0.15, 0, 0), (0.03, 0.03, 0.03), DARK),
        apparatus.group("Pins", (0, 0.005, 0), [
            apparatus.prop("Pin%d" % i, "cylinder", (-0.04 + 0.02 * i, 0.004, 0.01 * (i % 2)), (0.004, 0.016, 0.004),
                           METAL, (0, 0, 90)) for i in range(5)])], rot=(0, 0, 180))
    lift = apparatus.group("StandHolder", (-0.27, -0.402, 0.05), [platform], rot=(0, 0, 180))
    circuit = apparatus.group("Circuit", (0, 0, 0), [
        electric.battery("MagnetBattery", (-0.1, y, 0.25), "2-6 V", cells=2), key,
        electric.bulb("Bulb", (0.3, y, 0.15)),
        wire("MWire1", (-0.13, 0.08, 0.21), (-0.2, 0.2, 0.1), (-0.27, 0.21, 0.1)),
        wire("MWire2", (-0.07, 0.08, 0.21), (-0.01, 0.045, 0.25)),
        wire("MWire3", (0.11, 0.045, 0.25), (0.25, 0.02, 0.2), (0.3, 0.02, 0.15)),
        wire("MWire4", (0.3, 0.02, 0.12), (0.0, 0.3, 0.05), (-0.26, 0.36, 0.06)),
        arrows("CurrentArrows", [(0.1, 0.03, 0.26), (0.25, 0.03, 0.2)]),
        arrows("ReverseArrows", [(0.1, 0.03, 0.26), (0.25, 0.03, 0.2)], flipped=True)])
    return bench("ElectromagnetBench", [plug, layout, stand, coil, lift, circuit])


# ---- the electric bell ------------------------------------------------------------------------------
def bell_bench():
    y = 0.0
    bell = electric.bell("Bell", (-0.1, y, 0.1))
    cover_on, cover_off = (-0.1, 0.02, 0.04), (-0.42, 0.0, -0.1)
    cover = real("Bell_Cover", box((0.22, 0.24, 0.16)), "bell-cover", [0.85, 0.2, 0.15, 0.7], cover_on, ["Bell_Cover"],
                 Bell_Cover=[move("", (0, cover_on), (0.5, (-0.1, 0.3, 0.0)), (1.2, cover_off))])
    switch = real("Box", box((0.08, 0.04, 0.08)), "bell-switch", WHITE, (0.3, y, -0.05), ["Box"],
                  kids=[apparatus.prop("BoxButton", "cylinder", (0, 0.045, 0), (0.03, 0.006, 0.03), RED),
                        tag("BoxName", "Switch", (0, 0.0, -0.06))],
                  Box=[move("BoxButton", (0, (0, 0.045, 0)), (0.3, (0, 0.038, 0)))])
    battery = electric.battery("BellBattery", (0.3, y, 0.22), "6 V", cells=4)
    wires = [wire("BellWire1", (0.26, 0.045, -0.05), (0.1, 0.02, 0.0), (-0.05, 0.022, 0.0)),
             wire("BellWire2", (0.34, 0.045, -0.05), (0.42, 0.03, 0.1), (0.42, 0.08, 0.175)),
             wire("BellWire3", (0.18, 0.08, 0.175), (0.05, 0.03, 0.15), (-0.05, 0.022, 0.06))]
    sound = O("BellSound", [{"type": "AudioSource", "playOnAwake": False, "clip": {"asset": "sounds/bell.wav"}}],
              pos=(-0.1, 0.2, 0.1))
    return bench("BellBench", [cover, switch, bell, battery, sound] + wires)


# ---- the screen and the frame ---------------------------------------------------------------------
inference = chembench.inference(NS, (1000, 170))


# The experiments' panels stand above the reset hint's card (over the reset button, up to 234), so
# that the card an experiment ends with is read whole beside them.
def panel_of(name, kids, height):
    return ui.panel(name, kids, active=False, where=((24, 250), (400, height), ui.BL, ui.BL))


def slider_row(name, caption, lo, hi, at):
    s = ui.slider(name, lo, hi, 0, whole=True)
    return s, [ui.text_at(name + "Caption", caption, ((0, at), (360, 30), ui.T, ui.T), size=20),
               ui.rect(s, (0, at - 40), (320, 24), ui.T, ui.T)]


compass_slider, compass_rows = slider_row("SupplySlider", "Supply:  2 V    4 V    6 V", 0, 2, -70)
compass_create = ui.button_at("CreateCircuit", "Create circuit", ((0, -14), (300, 46), ui.T, ui.T), size=22)
compass_reverse = ui.button_at("ReverseCurrent", "Reverse current", ((0, 14), (300, 46), ui.B, ui.B), size=22,
                               active=False)
compass_panel = panel_of("CompassPanel", [compass_create] + compass_rows + [compass_reverse], 210)

magnet_battery, battery_rows = slider_row("BatterySlider", "Battery:  2 V    4 V    6 V", 0, 2, -70)
magnet_height, height_rows = slider_row("HeightSlider", "Pins:  Low   Medium   High", 0, 2, -140)
magnet_create = ui.button_at("CreateCircuit", "Create circuit", ((0, -14), (300, 46), ui.T, ui.T), size=22)
magnet_reverse = ui.button_at("ReverseCurrent", "Reverse current", ((0, 14), (300, 46), ui.B, ui.B), size=22,
                              active=False)
magnet_panel = panel_of("ElectromagnetPanel", [magnet_create] + battery_rows + height_rows + [magnet_reverse], 280)

bell_switch, bell_rows = slider_row("KeySwitch", "Key:  open     closed", 0, 1, -14)
bell_open = ui.text_at("KeyOpen", "The key is open: the bell is silent", ((0, -100), (380, 30), ui.T, ui.T), size=20)
bell_closed = ui.text_at("KeyClosed", "The key is closed: the bell rings", ((0, -100), (380, 30), ui.T, ui.T), size=20,
                        active=False)
bell_strike = ui.button_at("StrikeButton", "Strike", ((-80, 14), (140, 46), ui.B, ui.B), size=22, active=False)
# The hammer's way back by hand is "Return": the app's own Back stands on every lab.
bell_back = ui.button_at("ReturnButton", "Return", ((80, 14), (140, 46), ui.B, ui.B), size=22, active=False)
bell_mute = ui.button_at("MuteButton", "Mute", ((0, -140), (160, 42), ui.T, ui.T), size=22)
bell_panel = panel_of("BellPanel", bell_rows + [bell_open, bell_closed, bell_mute, bell_strike, bell_back], 250)

symbols_submit = ui.button_at("Submit", "Submit", ((0, 14), (300, 46), ui.B, ui.B), size=22)
symbols_hint = ui.text_at("SymbolsHint", "Tap a component, then the place in front of its symbol.",
                          ((0, -12), (380, 60), ui.T, ui.T), size=20)
symbols_panel = panel_of("SymbolsPanel", [symbols_hint, symbols_submit], 140)

heat_caption = ui.text_at("SupplyCaption", "Voltage Supply\n<Low>", ((0, -12), (380, 60), ui.T, ui.T), size=22)
# The caption's "<Low>" and "<High>" are words the student reads, not markup.
next(c for c in heat_caption["components"] if c["type"] == "Text")["richText"] = False
heat_toggle = ui.button_at("SupplySwitch", "Change the supply", ((0, 14), (300, 46), ui.B, ui.B), size=22)
heat_hint = ui.text_at("BulbHint", "Tap a bulb to fit it into the holder.", ((0, -76), (380, 30), ui.T, ui.T),
                       size=20)
heat_panel = panel_of("HeatPanel", [heat_caption, heat_hint, heat_toggle], 170)

real_buttons = [ui.button_at(n, cap, ((0, -14 - 56 * i), (300, 46), ui.T, ui.T), size=22)
                for i, (n, cap) in enumerate([("HeaterAndIron", "Heater and iron"), ("FuseExample", "Fuse"),
                                              ("BreakerExample", "Circuit breaker")])]
real_panel = panel_of("RealLifePanel", real_buttons, 190)

# Narrow enough to end before the inference, which rises at the bottom's middle beside it.
design_button = ui.button_at("DesignButton", "Design a circuit", ((214, 35), (240, 50), ui.BL, ui.BL), size=22,
                             active=False)
layout_submit = ui.button_at("Submit", "Submit", ((-80, 14), (150, 46), ui.B, ui.B), size=22)
layout_next = ui.button_at("Next", "Next", ((80, 14), (150, 46), ui.B, ui.B), size=22, active=False)
layout_hint = ui.text_at("LayoutHint", "Tap a symbol, then a place on the loop. Use each symbol once.",
                         ((0, -12), (380, 60), ui.T, ui.T), size=20)
layout_panel = ui.panel("LayoutPanel", [layout_hint, layout_submit, layout_next], active=False,
                        where=((24, 250), (400, 140), ui.BL, ui.BL))

# The tour's guide (what to do next) and the panel that leads on once an observation is read.
guide_panel = ui.panel("GuidePanel", [ui.fill(ui.text("GuideText", "", size=22), 10)], ui.YELLOW,
                       active=False, where=((-24, 210), (460, 100), ui.BR, ui.BR))
tour_next_button = ui.button_at("TourNextButton", "Next experiment", ((0, 14), (300, 46), ui.B, ui.B), size=22)
tour_next = ui.panel("TourNext", [
    ui.text_at("TourNextText", "Well done! Go on to the next experiment.", ((0, -12), (440, 36), ui.T, ui.T), size=22),
    tour_next_button], active=False, where=((-24, 210), (460, 120), ui.BR, ui.BR))

# The match quiz: five components and what each does.
PAIRS = [("Cell", "Cell", "A source of electric energy"), ("Key", "Key", "Opens and closes a circuit"),
         ("Bulb", "Bulb", "Glows when current flows through it"),
         ("Fuse", "Fuse", "Melts when too much current flows"),
         ("Electromagnet", "Electromagnet", "A magnet made by current in a coil")]
RIGHT_ORDER = [2, 4, 0, 3, 1]


# Each left button's mark has a colour of its own, which its pair's right mark takes.
MARKS = [[0.95, 0.75, 0.1, 1], [0.2, 0.6, 0.95, 1], [0.85, 0.3, 0.75, 1], [0.25, 0.75, 0.35, 1], [0.95, 0.45, 0.15, 1]]


def quiz_button(name, caption, x, row, width, mark_color=(0.6, 0.6, 0.6, 1)):
    mark = ui.at(O(name + "Mark", [{"type": "Image", "color": list(mark_color)}], ui=True, active=False), (4, 0),
                 (14, 40), ui.L)
    b = ui.button(name, caption, kids=[mark], size=20)
    return ui.rect(b, (x, -90 - 62 * row), (width, 52), ui.T, ui.T)


lefts = [quiz_button(n, cap, -300, i, 260, MARKS[i]) for i, (n, cap, _) in enumerate(PAIRS)]
rights = [quiz_button(PAIRS[k][0], PAIRS[k][2], 150, i, 500) for i, k in enumerate(RIGHT_ORDER)]
quiz_submit = ui.button_at("Submit", "Submit", ((-160, 20), (180, 50), ui.B, ui.B), size=22)
quiz_retry = ui.button_at("Retry", "Retry", ((40, 20), (180, 50), ui.B, ui.B), size=22, active=False)
quiz_close = ui.button_at("CloseQuiz", "Close", ((240, 20), (160, 50), ui.B, ui.B), size=22)
quiz_result = ui.text_at("QuizResult", "", ((0, 80), (700, 36), ui.B, ui.B), size=24, active=False)
quiz = ui.panel("MatchQuiz", [
    ui.text_at("QuizTitle", "Match each component with what it does", ((0, -20), (900, 44), ui.T, ui.T), size=26),
    ui.group("Lefts", lefts), ui.group("Rights", rights), quiz_result, quiz_submit, quiz_retry, quiz_close],
    active=False, where=((0, -40), (1060, 560), ui.C, ui.C))
quiz["components"].append({"type": NS + "MatchController", "LHSButtons": [R(b, "Button") for b in lefts],
                           "RHSButtons": [R(b, "Button") for b in rights], "submit": R(quiz_submit, "Button"),
                           "retry": R(quiz_retry, "Button"), "result": R(quiz_result)})
press(on(quiz, NS + "MatchController"), (quiz_submit, "Submit"), (quiz_retry, "Retry"))
bind(quiz_close, call(quiz, None, "SetActive", False))
quiz_open = ui.button_at("QuizButton", "Quiz", ((-30, 130), (150, 56), ui.BR, ui.BR), size=22)
bind(quiz_open, call(quiz, None, "SetActive", True))

shell = labframe.Shell(NS, "See what an electric current does: build circuits from their components, feel the "
                           "heat a current makes, and watch a current turn a compass, make a magnet and ring a bell.",
                       ((24, -200), (360, 280), ui.TL), objective_lines=200, tab_width=1150,
                       title="Effects of Electric Current",
                       extra=[inference, symbols_panel, design_button, layout_panel, heat_panel, real_panel, compass_panel, magnet_panel, bell_panel, guide_panel,
                              tour_next, quiz_open, quiz],
                       # The notch right of the tray's foot: left of it "Design a circuit" covered it.
                       rects=dict(chembench.TALL_INFERENCE_RECTS, **{"InferencePanel/Notch": kit.notch_rect(right=True)}))
benches = [symbols_bench(), design_bench(), heating_bench(), real_life_bench(), compass_bench(),
           electromagnet_bench(), bell_bench()]
shell.templates(benches)
manager = shell.manager(nextButton=R(tour_next_button, "Button"))  # the lab carries its tab tree in code


HEAT_TEXT = ("For producing a given intensity of light, LED bulbs consume less electricity as compared to incandescent "
             "bulbs (tungsten bulb), fluorescent tubes, or CFL tubes. Thus, LED bulbs are much more electricity "
             "efficient and hence preferred in general.")
MCB_TEXT = ("A miniature circuit breaker (MCB) trips if it is attempting to draw more power than intended to carry. "
            "The purpose is to prevent any damage to the appliances.")
DESIGN_TEXT = "With the key closed the circuit is complete: current flows and the bulb glows."
SYMBOLS_TEXT = "Each electrical component has a symbol: a circuit diagram draws a circuit with them."
COMPASS_TEXT = ("When electric current passes through a wire, it behaves like a magnet.\n This is the magnetic effect "
                "of the electric current.")
MAGNET_TEXT = ("The iron screw behaves like a magnet when electric current flows through it in the shape of a coil. "
               "When the electric current is switched off, the coil generally loses its magnetism. Such coils are "
               "called electromagnets.")
BELL_TEXT = "An electric bell works on the principle of electromagnet"
# Each experiment: its bench, its steps (part, bubble text), its inference heading, the inferences
# its steps raise outside the tour, and the tour's observation at its end (message, delay).
EXPERIMENTS = [
    ("Electrical Components & Symbols", benches[0], [], "Electrical Components & Symbols", [], (SYMBOLS_TEXT, 0.1)),
    ("Designing an Electric Circuit", benches[1], [
        ("Cell", "Drag the cell onto its place on the board."), ("Bulb", "Drag the bulb onto its place."),
        ("Wires_Coil", "Click the wire to connect the cell, the key and the bulb."),
        ("Pin", "Click here to close the electric circuit")],
     "Designing an Electric Circuit", [("Pin", DESIGN_TEXT)], (DESIGN_TEXT, 0.1)),
    ("Heating Effects on Various Items", benches[2], [("Plug1", "Click here to close the circuit")],
     "Heating Effects on Various Items", [], (HEAT_TEXT, 0)),
    ("Real-Life Examples", benches[3], [], "Real-Life Examples", [], (MCB_TEXT, 0.1)),
    ("Compass", benches[4], [
        ("Magnet", "Click here to observe the compass needle when bar magnet is moved around it."),
        ("Plug", "Click here to close the electric circuit")], "Compass", [], (COMPASS_TEXT, 0.1)),
    ("Electromagnet", benches[5], [("Key", "Click here to close the electric circuit")],
     "Electromagnet", [], (MAGNET_TEXT, 0.1)),
    ("Electric Bell", benches[6], [
        ("Bell_Cover", "Click here to see a close-up view of the circuit of the electric bell"),
        ("Box", "Click the switch to close the circuit.")],
     "Electric Bell", [], (BELL_TEXT, 0.1)),
]
experiments = [shell.experiment(
    name, bench_, labframe.step_order(NS, bench_, [s[0] for s in steps], ("InteractiveObjectTrigger", "draganddrop")),
    [s[1] for s in steps], InferenceHeader=heading, inferenceEvents=[e for e, _ in infer],
    inferenceTexts=[t for _, t in infer], tourMessage=message, tourDelay=delay, guidePanel=R(guide_panel),
    resett=R(tour_next)) for name, bench_, steps, heading, infer, (message, delay) in EXPERIMENTS]


def wire_panel(experiment, comp, fields, buttons, sliders):
    experiment["components"].append(dict({"type": NS + comp}, **fields))
    press(on(experiment, NS + comp), *buttons)
    for s, method in sliders:
        s["components"][0]["onValueChanged"] = [call(experiment, NS + comp, method)]


symbols_x, design_x, heat_x, real_x = experiments[0], experiments[1], experiments[2], experiments[3]
wire_panel(design_x, "imageClick",
           {"symbols": [n for n, _, _ in LAYOUT_SYMBOLS], "places": ["LayoutSlot%d" % i for i in range(len(LAYOUT_PLACES))],
            "designButton": R(design_button, "Button"), "SubmitButton": R(layout_submit, "Button"),
            "NextButton": R(layout_next, "Button"), "panel": R(layout_panel)},
           [(design_button, "onGameObjects"), (layout_submit, "submit"), (layout_next, "pressnext")], [])
wire_panel(real_x, "RealLifeExamplesController",
           {"realLifeButttons": [R(b, "Button") for b in real_buttons], "panel": R(real_panel),
            "appliances": [a[0] for a in APPLIANCES]},
           list(zip(real_buttons, ["Reallifeexamples1", "Reallifeexamples3", "Reallifeexamples2"])), [])
wire_panel(symbols_x, "TouchReplace",
           {"pieces": PIECES, "places": ["Place%d" % i for i in range(5)], "rightimage": [n for n, _ in SYMBOL_ORDER],
            "SubmitButton": R(symbols_submit, "Button"), "panel": R(symbols_panel)}, [(symbols_submit, "submit")], [])
wire_panel(heat_x, "HeatingEffectsonVariousItemsController",
           {"toggle": R(heat_toggle), "textChange": R(heat_caption), "panel": R(heat_panel)},
           [(heat_toggle, "voltageSliderm")], [])
compass_x, magnet_x, bell_x = experiments[4], experiments[5], experiments[6]
wire_panel(compass_x, "CardboardCompassController",
           {"showCircuitSlider": R(compass_slider, "Slider"), "createCircuit": R(compass_create),
            "ReversCircuit": R(compass_reverse), "panel": R(compass_panel)},
           [(compass_create, "createCircuitClik"), (compass_reverse, "Revers")], [(compass_slider, "ShowCircuitObject")])
wire_panel(magnet_x, "ElectromagnetController",
           {"BatterySlider": R(magnet_battery, "Slider"), "NeedleSlider": R(magnet_height, "Slider"),
            "createCircuit": R(magnet_create), "ReversCircuit": R(magnet_reverse), "panel": R(magnet_panel)},
           [(magnet_create, "Createcircutr"), (magnet_reverse, "WirecurrentRevers")],
           [(magnet_battery, "Voltageslidervlauehange"), (magnet_height, "NeedleSliderM")])
wire_panel(bell_x, "ElectricBellController",
           {"toggleButton": R(bell_switch, "Slider"), "next": R(bell_strike), "pre": R(bell_back),
            "text1": R(bell_open), "text2": R(bell_closed), "panel": R(bell_panel), "buttonOn": R(bell_mute, "Button")},
           [(bell_strike, "okkk"), (bell_back, "Buttonnclick"), (bell_mute, "voltageSliderm")], [(bell_switch, "toggle")])
controller = labframe.controller(NS, manager, experiments)

for bench_ in benches:
    for o, _ in walk(bench_):
        if any(c["type"] == "TextMesh" for c in o["components"]) and o["name"] not in ("SoftBoard_Text",):
            o.setdefault("tag", "Label")

views = viewpoints.around(((0, 0.62, -0.45), 30), ((0.9, 0.5, 0.5), 22), ((0, 1.2, 0.5), 88))
scene = shell.scene(controller, (0, 0.1, 0.5), views, room=chembench.room())
write_json(out_path(__file__, "effects_of_electric_current.json"), scene, ensure_ascii=False)
