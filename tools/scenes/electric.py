"""Electric bench pieces a student recognises from the school lab: a dry cell, a battery of cells in
its box, a plug key, a torch bulb in its holder, a wire bent along points, a magnetic compass, a coil
wound on an iron nail, an electric bell. Each stands on the bench with its origin at its foot
(y = 0 on the table top); its parts keep names the benches' clips and scripts address ("<name>Glass"
of a bulb is the glass that glows, "<name>Needle" of a compass the needle that turns, "<name>Plug"
of a key the plug that goes in). With them the labs' cards: `card_label` (a part's name on a dark
card with its line to the part) and `card_hint` (dark words on a pale card over a part), a torch bulb
in its holder on a base with its terminals (`bulb_in_holder`), a cell lying on the bench with its
signs (`cell_lying`) and a lamp's `point_light`; a metre bridge's board (`metre_bridge`) and a plug-type
resistance box (`plug_box`)."""
import math

from . import apparatus, geometry, induction, kit, lights
from . import meshes as M
from .core import O, R
from .curves import move
from .labels import DARK_INK, ink, text3d

COPPER = [0.85, 0.5, 0.22, 1]
BRASS = apparatus.BRASS
ZINC = [0.72, 0.74, 0.78, 1]
RED = [0.8, 0.12, 0.1, 1]
BLACK = [0.12, 0.12, 0.14, 1]
WOOD = apparatus.WOOD
GLASS_OFF = [0.9, 0.93, 0.96, 0.55]
GLOW = [1.0, 0.92, 0.35, 1.0]
LAMP_GLOW = [1, 0.9, 0.35, 1]


LIGHT_INK = [0.98, 0.98, 0.96, 1]


def label(name, text, pos, size=0.01, ink=DARK_INK, active=True):
    """A name on the bench (in dark letters, or `ink` on a dark part), lying flat toward the student."""
    return text3d(name, text, pos, size, ink, rot=(60, 0, 0), active=active)


def cell(name, pos, volts="1.5 V", rot=(0, 0, 0)):
    """A dry cell lying along x: the zinc case under its printed jacket, the brass cap (+) at +x."""
    body = apparatus.barrel(name + "Body", (0, 0.032, 0), (0.064, 0.05, 0.064), RED, rot=(0, 0, 90))
    cap = apparatus.prop(name + "Cap", "cylinder", (0.056, 0.032, 0), (0.022, 0.008, 0.022), BRASS, (0, 0, 90))
    base = apparatus.prop(name + "Base", "cylinder", (-0.052, 0.032, 0), (0.06, 0.003, 0.06), ZINC, (0, 0, 90))
    return apparatus.group(name, pos, [body, cap, base, label(name + "Volts", volts, (0, 0.07, -0.02), 0.008, LIGHT_INK)],
                           rot=rot)


def battery(name, pos, volts="3 V", cells=2):
    """A battery: `cells` cells side by side in a black box, the red (+) and black (-) terminals on top."""
    width = 0.07 * cells
    kids = [apparatus.block(name + "Box", (0, 0.035, 0), (width + 0.02, 0.07, 0.13), BLACK)]
    for i in range(cells):
        kids.append(apparatus.prop("%sCell%d" % (name, i), "cylinder", (-width / 2 + 0.035 + 0.07 * i, 0.072, 0),
                                   (0.05, 0.004, 0.05), RED))
    kids += [apparatus.prop(name + "Plus", "cylinder", (-width / 2 - 0.002, 0.08, -0.045), (0.014, 0.012, 0.014), RED),
             apparatus.prop(name + "Minus", "cylinder", (width / 2 + 0.002, 0.08, -0.045), (0.014, 0.012, 0.014),
                            BLACK),
             label(name + "Volts", volts, (0, 0.085, -0.04), 0.01, LIGHT_INK)]
    return apparatus.group(name, pos, kids)


def key_base(name, pos):
    """A plug key without its plug: the wooden base and its two brass blocks with the gap between
    them where the plug goes (the plug is a part of the bench: `plug`)."""
    return apparatus.group(name, pos, [
        apparatus.block(name + "Base", (0, 0.012, 0), (0.14, 0.024, 0.08), WOOD),
        apparatus.block(name + "Left", (-0.032, 0.036, 0), (0.05, 0.024, 0.05), BRASS),
        apparatus.block(name + "Right", (0.032, 0.036, 0), (0.05, 0.024, 0.05), BRASS),
        # Its letter on a white tag before it, readable on any bench.
        apparatus.block(name + "Tag", (0, 0.002, -0.09), (0.036, 0.004, 0.032), [0.97, 0.97, 0.94, 1]),
        text3d(name + "Letter", "K", (0, 0.0045, -0.09), 0.014, DARK_INK, rot=(90, 0, 0))])


def bulb(name, pos, glass_size=0.032):
    """A torch bulb standing in its holder: the holder's base, the brass cap, the glass (`<name>Glass`,
    which a clip colours to glow) and the filament inside it."""
    glass = M.bulb(glass_size, glass_size * 0.42, glass_size * 0.6)
    return apparatus.group(name, pos, [
        apparatus.prop(name + "Holder", "cylinder", (0, 0.01, 0), (0.06, 0.01, 0.06), BLACK),
        apparatus.prop(name + "Cap", "cylinder", (0, 0.03, 0), (0.03, 0.012, 0.03), BRASS),
        apparatus.prop(name + "Glass", M.asset(glass, "bulb"), (0, 0.04, 0), (1, 1, 1), GLASS_OFF),
        apparatus.rod(name + "Filament", (-0.006, 0.07, 0), (0.006, 0.07, 0), 0.0015, [0.3, 0.3, 0.3, 1])])


def wire(name, points, color=COPPER, radius=0.004, active=True):
    """A connecting wire swept through `points` (a smooth bend at each)."""
    return apparatus.tube(name, points, radius, color, active=active)


def compass(name, pos, radius=0.05):
    """A magnetic compass lying on the bench: the case, the white dial, the N mark beyond it, the needle
    (`<name>Needle`, turned about y; red half toward its +z, the north end) on its pivot."""
    needle = apparatus.group(name + "Needle", (0, 0.022, 0), [
        apparatus.prop(name + "North", "cube", (0, 0, radius * 0.4), (0.01, 0.004, radius * 0.8), RED),
        apparatus.prop(name + "South", "cube", (0, 0, -radius * 0.4), (0.01, 0.004, radius * 0.8), ZINC),
        apparatus.prop(name + "Pivot", "cylinder", (0, 0.002, 0), (0.008, 0.004, 0.008), BRASS)])
    return apparatus.group(name, pos, [
        apparatus.prop(name + "Case", "cylinder", (0, 0.01, 0), (2 * radius + 0.01, 0.01, 2 * radius + 0.01), BRASS),
        apparatus.prop(name + "Dial", "cylinder", (0, 0.0205, 0), (2 * radius, 0.001, 2 * radius), [0.97, 0.97, 0.94, 1]),
        # The north mark on the bench beyond the case, clear of the needle's sweep.
        text3d(name + "N", "N", (0, 0.004, radius + 0.03), 0.012, DARK_INK, rot=(60, 0, 0)),
        needle])


def coil_on_nail(name, pos, length=0.16, turns=12, radius=0.016, block=True):
    """An iron nail lying along x with a copper coil wound round it (`<name>Coil`), its point
    (`<name>Tip`) at +x, and its two leads running down to the bench at the ends; on its wooden
    block unless `block` is off (a nail held in a clamp)."""
    nail = apparatus.group(name + "Nail", (0, radius + 0.004, 0), [
        apparatus.rod(name + "Shank", (-length / 2 - 0.03, 0, 0), (length / 2 + 0.02, 0, 0), 0.006, ZINC),
        apparatus.prop(name + "Head", "cylinder", (-length / 2 - 0.03, 0, 0), (0.03, 0.003, 0.03), ZINC, (0, 0, 90)),
        apparatus.prop(name + "Tip", "sphere", (length / 2 + 0.022, 0, 0), (0.01, 0.01, 0.01), ZINC)])
    pts = []
    steps = turns * 12
    for i in range(steps + 1):
        a = 2 * math.pi * i / 12
        pts.append((-length / 2 + length * i / steps, radius + 0.004 + math.sin(a) * radius * 0.6,
                    math.cos(a) * radius * 0.6))
    coil = apparatus.tube(name + "Coil", pts, 0.0025, COPPER)
    y0 = radius + 0.004
    leads = [wire(name + "LeadA", [(-length / 2, y0, radius * 0.6), (-length / 2 - 0.01, 0.004, 0.05)]),
             wire(name + "LeadB", [(length / 2, y0, radius * 0.6), (length / 2 + 0.01, 0.004, 0.05)])]
    stand = apparatus.block(name + "Block", (0, 0.002, 0), (length + 0.08, 0.004, 0.06), WOOD)
    return apparatus.group(name, pos, ([stand] if block else []) + [nail, coil] + leads)


def bell(name, pos):
    """An electric bell on its board: the gong on its post, the electromagnet's two coils, the soft
    iron armature on its spring with the hammer at its tip (`<name>Hammer`, the part a clip swings
    about its foot), the contact screw."""
    gong = geometry.revolve([(0.0, 0.0), (0.06, 0.0), (0.055, 0.02), (0.035, 0.04), (0.0, 0.045)], 32).outward()
    hammer = apparatus.group(name + "Hammer", (-0.01, 0.02, -0.02), [
        apparatus.block(name + "Armature", (0, 0.07, 0), (0.02, 0.14, 0.008), ZINC),
        apparatus.rod(name + "Arm", (0, 0.14, 0), (0, 0.2, 0), 0.003, ZINC),
        apparatus.prop(name + "Knob", "sphere", (0, 0.205, 0), (0.018, 0.018, 0.018), BRASS)])
    return apparatus.group(name, pos, [
        apparatus.block(name + "Board", (0, 0.01, 0.02), (0.24, 0.02, 0.3), WOOD),
        apparatus.block(name + "Post", (0, 0.12, 0.12), (0.014, 0.2, 0.014), ZINC),
        apparatus.prop(name + "Gong", M.asset(gong, "gong"), (0, 0.2, 0.1), (1, 1, 1), BRASS, (-90, 0, 0)),
        apparatus.barrel(name + "CoilLeft", (-0.035, 0.08, -0.04), (0.03, 0.06, 0.03), COPPER),
        apparatus.barrel(name + "CoilRight", (0.035, 0.08, -0.04), (0.03, 0.06, 0.03), COPPER),
        apparatus.block(name + "Yoke", (0, 0.025, -0.04), (0.1, 0.01, 0.03), ZINC),
        apparatus.block(name + "Contact", (0.05, 0.1, -0.01), (0.01, 0.02, 0.01), BRASS),
        hammer])


def meter(name, pos, caption="Power", arc=300, ticks=11, radius=0.06, rot=(0, 0, 0)):
    """A round meter standing on its foot, its face toward the student (-z): the case, the white dial
    with `ticks` marks over `arc` degrees clockwise from the top, the caption on the bench before it and the
    needle (`<name>Needle`, turned about its z, clockwise negative, 0 pointing up) on its pivot."""
    face_y = radius + 0.03
    kids = [apparatus.block(name + "Foot", (0, 0.006, 0.01), (radius * 1.6, 0.012, 0.06), BLACK),
            # A cylinder primitive is two units long: the case 12 mm deep behind the dial's face.
            apparatus.prop(name + "Case", "cylinder", (0, face_y, 0.008), (2 * radius + 0.016, 0.006, 2 * radius + 0.016),
                           BLACK, (90, 0, 0)),
            apparatus.prop(name + "Dial", "cylinder", (0, face_y, 0.0), (2 * radius, 0.001, 2 * radius),
                           [0.97, 0.97, 0.94, 1], (90, 0, 0))]
    for i in range(ticks):
        a = math.radians(-arc * i / (ticks - 1))
        x0, y0 = -math.sin(a) * radius * 0.78, math.cos(a) * radius * 0.78
        x1, y1 = -math.sin(a) * radius * 0.92, math.cos(a) * radius * 0.92
        kids.append(apparatus.rod("%sTick%d" % (name, i), (x0, face_y + y0, -0.003), (x1, face_y + y1, -0.003), 0.0012,
                                  DARK_INK))
    needle = apparatus.group(name + "Needle", (0, face_y, -0.007), [
        apparatus.rod(name + "NeedleBar", (0, -radius * 0.12, 0), (0, radius * 0.8, 0), 0.0018, RED),
        apparatus.prop(name + "Pivot", "cylinder", (0, 0, 0.002), (0.01, 0.002, 0.01), BLACK, (90, 0, 0))])
    kids += [needle, label(name + "Caption", caption, (0, 0.004, -0.1), 0.008)]
    return apparatus.group(name, pos, kids, rot=rot)


def bulb_holder(name, pos):
    """A bulb holder on its little wooden base: the black holder with its brass ring; a bulb stands in
    it with its foot at `<name>Socket` (the holder's top)."""
    return apparatus.group(name, pos, [
        apparatus.block(name + "Base", (0, 0.006, 0), (0.09, 0.012, 0.09), WOOD),
        apparatus.prop(name + "Body", "cylinder", (0, 0.03, 0), (0.045, 0.018, 0.045), BLACK),
        apparatus.prop(name + "Ring", "cylinder", (0, 0.05, 0), (0.036, 0.003, 0.036), BRASS),
        apparatus.group(name + "Socket", (0, 0.052, 0), [])])


def cfl_glass():
    """A compact fluorescent lamp's tube: a white spiral over its base (foot at y = 0)."""
    pts = [(0.014 * math.cos(a / 5), 0.02 + 0.0016 * a, 0.014 * math.sin(a / 5)) for a in range(0, 44)]
    return geometry.sweep(pts, 0.0045)


def led_glass():
    """An LED bulb's dome over its white neck (foot at y = 0)."""
    return geometry.revolve([(0.0, 0.0), (0.011, 0.0), (0.013, 0.018), (0.02, 0.026), (0.022, 0.04),
                             (0.016, 0.056), (0.0, 0.06)], 32).outward()


def card_label(ns, name, caption, target, at, active=True):
    """A part's label (the lab's `Label`, which keeps its line on `target`): its caption on a dark
    card at `at`, joined to the part by a line."""
    # Pale letters on a dark card: they read in the lit room and in the dark one while the torch shines.
    card = apparatus.prop(name + "Card", "cube", (0, 0, 0.001), (0.0115 * len(caption) + 0.03, 0.05, 0.002),
                          [0.08, 0.12, 0.26, 0.95])
    words = ink(name + "Text", caption, (0, 0, 0), size=0.0055, color=[1, 1, 1, 1])
    # The card stands over the label's point, where its line to the part begins, so the line never
    # crosses the words.
    body = O(name + "Body", [], [card, words], pos=(0, 0.027, 0))
    return O(name, [{"type": ns + "Label", "textValue": caption, "target": R(target, "Transform")},
                    {"type": "LineRenderer", "startWidth": 0.0015, "endWidth": 0.0015,
                     "startColor": [0.1, 0.1, 0.1, 1], "endColor": [0.1, 0.1, 0.1, 1], "useWorldSpace": True}],
             [body], pos=at, active=active)


def card_hint(name, caption, at, active=False):
    """A hover hint over a part: dark words on a pale card."""
    card = apparatus.prop(name + "Card", "cube", (0, 0, 0.001), (0.0105 * len(caption) + 0.02, 0.03, 0.002),
                          [1, 0.98, 0.85, 0.95])
    return O(name, [], [card, ink(name + "Text", caption, (0, 0, 0), size=0.005)], pos=at, active=active)


def point_light(name, at, color=LAMP_GLOW, intensity=2.0, range_=0.6, enabled=False):
    """A lamp's light shining all round `at`, off unless told."""
    return O(name, [dict(lights.point(intensity, range_, color), enabled=enabled)], pos=at)


def bulb_in_holder(name, at):
    """A torch bulb in its holder on a small base with its two screw terminals. Gives (holder, glass,
    glow, light)."""
    base = apparatus.block(name + "Base", (0, 0.01, 0), (0.09, 0.02, 0.06), [0.2, 0.2, 0.22, 1])
    socket = apparatus.barrel(name + "Socket", (0, 0.028, 0), (0.026, 0.008, 0.026), apparatus.BRASS)
    glass = apparatus.prop(name + "Glass", M.asset(M.bulb(0.017, 0.007, 0.012), "bulb"), (0, 0.036, 0), (1, 1, 1),
                           apparatus.GLASS)
    filament = apparatus.rod(name + "Filament", (-0.005, 0.056, 0), (0.005, 0.056, 0), 0.0012, [0.3, 0.25, 0.2, 1])
    # The filament hangs between its two lead-in wires, which stand in the socket.
    leads = [apparatus.rod(name + "Lead%d" % k, (x, 0.03, 0), (x, 0.056, 0), 0.0006, [0.55, 0.5, 0.45, 1])
             for k, x in ((1, -0.005), (2, 0.005))]
    glow = apparatus.prop(name + "Glow", "sphere", (0, 0.058, 0), (0.036, 0.036, 0.036), [1, 0.92, 0.45, 0.85],
                          active=False)
    light = point_light(name + "Light", (0, 0.06, 0))
    terms = [apparatus.barrel(name + "Terminal%d" % k, (x, 0.024, 0), (0.01, 0.004, 0.01), apparatus.BRASS)
             for k, x in ((1, -0.035), (2, 0.035))]
    holder = apparatus.group(name, at, [base, socket, glass, filament, glow, light] + leads + terms)
    return holder, glass, glow, light


def cell_lying(name, at, comps=()):
    """A cell lying on the bench along x, its positive end to +x, on its two brass clips."""
    cell = apparatus.dry_cell(name, at, length=0.08, radius=0.02, rot=(0, 0, -90), comps=comps)
    # The signs stand on the bench in front of the cell's two ends, dark on the bench's wood.
    sign = [ink(name + "Plus", "+", (at[0] + 0.04, at[1] - 0.008, at[2] - 0.045), size=0.009),
            ink(name + "Minus", "\u2212", (at[0] - 0.04, at[1] - 0.008, at[2] - 0.045), size=0.009)]
    return cell, sign


def metre_bridge(wire_z, brass=BRASS):
    """A metre bridge's board: its metre of wire at `wire_z` over the scale with a tick every 10 cm,
    and the three strips of `brass` that make its two gaps. Gives its parts."""
    ticks = [apparatus.prop("Tick%d" % k, "cube", (-0.5 + 0.1 * k, 0.032, -0.075),
                            (0.003, 0.002, 0.02 if k % 5 else 0.03), BLACK) for k in range(11)]
    wire = apparatus.prop("BridgeWire", "cylinder", (0, 0.04, wire_z), (0.006, 0.5, 0.006), COPPER, rot=(0, 0, 90))
    strips = [apparatus.block("StripLeft", (-0.45, 0.035, 0.08), (0.12, 0.01, 0.2), brass),
              apparatus.block("StripMiddle", (0, 0.035, 0.14), (0.16, 0.01, 0.08), brass),
              apparatus.block("StripRight", (0.45, 0.035, 0.08), (0.12, 0.01, 0.2), brass)]
    board = apparatus.block("BridgeBoard", (0, 0.015, 0.05), (1.2, 0.03, 0.34), WOOD)
    scale = apparatus.block("MetreScale", (0, 0.031, -0.075), (1.02, 0.002, 0.05), [0.95, 0.93, 0.85, 1])
    return [board, scale, wire] + ticks + strips


def plug_box(name, plugs, pos, total="BoxTotal"):
    """A plug-type resistance box at `pos`: its case, a plug for each of `plugs` (name, ohms) with its
    states, pulled up out of the box ("<plug>Out") and pushed back in ("<plug>In"), and the box's total
    on a white tag (`total`, its words "<total>Text"). Gives the box and the tag."""
    xs = [-0.075 + 0.05 * k for k in range(len(plugs))]
    box_plugs = [apparatus.group(n, (x, 0.07, 0), [
        apparatus.prop(n + "Head", "cylinder", (0, 0.02, 0), (0.018, 0.02, 0.018), BLACK)])
        for (n, _), x in zip(plugs, xs)]
    tag = induction.tag3d(total, "0", (0, 0.035, -0.056), size=0.009, card=0.065, role="Text")
    states = []
    for (n, _), x in zip(plugs, xs):
        states += [kit.state(n + "Out", 0.3, curves=[move(n, (0, (x, 0.07, 0)), (0.3, (x, 0.13, 0)))]),
                   kit.state(n + "In", 0.3, curves=[move(n, (0, (x, 0.13, 0)), (0.3, (x, 0.07, 0)))])]
    box = O(name, [kit.anim(name, states)], [
        apparatus.block("BoxCase", (0, 0.035, 0), (0.22, 0.07, 0.1), [0.2, 0.15, 0.1, 1])] + box_plugs + [tag], pos=pos)
    return box, tag
