"""The benches of the magnetic effect of a current, in the shape the magnet lab's controllers read
(the bench-local table top at y 0): `circuit_bench` (a straight conductor, a circular coil, a
solenoid, a toroid or the current-carrying rod through a cardboard sheet, on one circuit of battery
holder with four cells, plug key, ammeter, rheostat and bulb; the filings, compass stations, tapping
hand and right-hand rule of the field benches; the rod's stand, magnets and left-hand rule) and
`charged_particles_bench` (a board for the field region, its crosses or dots, the three particles
on their paths). `ns` is the module's `Namespace`: its classes are named with its prefix."""
import math

from . import apparatus, kit, motor, ui
from .core import O, R, refs
from .curves import move, show
from .magnets import POLE_S, horseshoe

COPPER = [0.85, 0.45, 0.2, 1]
WIRE = [0.75, 0.15, 0.1, 1]
CARD = [0.93, 0.9, 0.82, 1]
FILINGS = [0.3, 0.3, 0.32, 1]
SKIN = [0.93, 0.74, 0.6, 1]
FLOW = [1, 0.75, 0.1, 0.85]
METAL = apparatus.METAL
NEEDLE = [0.85, 0.1, 0.1, 1]
FIELD_BLUE = [0.15, 0.35, 0.9, 1]


def part(ns, name, trigger, look, clip, kids=(), next_action="", extra=()):
    """A part the student clicks, drawn by one mesh (apparatus.look's arguments), `clip` its click's curves."""
    p = kit.part(ns.ns, name, [trigger], [trigger], kids, extra=extra)
    p["components"][0]["nextaction"] = next_action
    return kit.clips(apparatus.look(p, *look), **{trigger: clip})


def move_between(start, end):
    """A clip's curves that move its part from `start` to `end`."""
    return [move("", (0, start), (1, end))]


# ---- the circuit benches (bench-local: the table top at y 0) ----

HEIGHT = 0.7          # the vertical wire
BOARD_Y = 0.3        # the cardboard sheet
STATION_R = 0.24      # the compass stations round the wire
COIL_R = 0.16         # the circular coil
TOROID_R = 0.2        # the toroid's ring
LEAD_END = (0.66, 0.01, -0.1)  # where the loose lead ends on the table, clear of the cardboard
# The circuit's leads, drawn only once the circuit's colour shows them.
LEADS = [("WireFront", (-0.75, 0.02, -0.35), (0.75, 0.02, -0.35)),
         ("WireRightBack", (0.75, 0.02, -0.35), (0.75, 0.02, 0)),
         ("WireUp", (0.75, 0.02, 0), (0.75, HEIGHT, 0)),
         ("WireTop", (0.75, HEIGHT, 0), (0, HEIGHT, 0)),
         ("WireLeftBack", (-0.75, 0.02, -0.35), (-0.75, 0.02, 0)),
         ("WireBase", (-0.75, 0.02, 0), (0, 0.02, 0))]
BENCH_NAMES = {"straight": "StraightConductorBench", "coil": "CircularCoilBench", "solenoid": "SolenoidBench",
               "toroid": "ToroidBench", "rod": "CurrentCarryingRodBench"}
CONTROLLERS = {"straight": "StraightConductorController", "coil": "CircularLoopController",
               "solenoid": "SolenoidController", "toroid": "ToroidController", "rod": "CurrentCarryingController"}


def straight_lead(name, a, b):
    """A straight lead from a to b along one axis, as a thin cylinder with its renderer off."""
    d = [b[i] - a[i] for i in range(3)]
    length = math.sqrt(sum(x * x for x in d))
    mid = [(a[i] + b[i]) / 2 for i in range(3)]
    rot = (0, 0, 0) if abs(d[1]) > 1e-6 else (0, 0, 90) if abs(d[2]) < 1e-6 else (90, 0, 0)
    o = apparatus.prop(name, "cylinder", mid, (0.012, length / 2, 0.012), WIRE, rot)
    next(c for c in o["components"] if c["type"] == "MeshRenderer")["enabled"] = False
    return o


def cell(ns, i, volts, parent):
    """Cell i of the holder: inside it at the start (12 V with all four); "Default" takes it out beside
    the holder, "Play" puts it back and sets its voltage."""
    inside = (-0.62 + 0.075 * i, 0.06, -0.35)
    outside = (-0.62 + 0.075 * i, 0.03, -0.55)
    name = "battery" if i == 1 else "Cell%d" % i
    o = O(name, [ns.comp("BatteryInteraction"), ns.comp("SetBatteryVolt", volt=volts, **parent),
                 {"type": "CapsuleCollider", "radius": 0.5, "height": 2, "enabled": False},
                 kit.anim(name, [kit.state("Play", 0.6, [(0.6, "setvolt12")]), kit.state("Default", 0.6)])])
    apparatus.look(o, "cylinder", inside, (0.03, 0.03, 0.03), [0.15, 0.15, 0.18, 1], (0, 0, 90))
    return kit.clips(o, Play=[move("", (0, outside), (0.6, inside))], Default=[move("", (0, inside), (0.6, outside))])


def label3d(ns, name, caption, pos):
    return O(name, [{"type": "TextMesh", "text": caption, "characterSize": 0.04, "anchor": "MiddleCenter",
                     "color": ui.INK}, ns.comp("CameraLookAt"), ns.comp("Label")], active=False, pos=pos, tag="Label")


def circuit_bench(ns, kind):
    """A circuit bench of `kind` (BENCH_NAMES): all but the straight conductor's light the bulb when the
    plug closes and take the cells' voltage as their "Parent"."""
    straight = kind == "straight"
    bench = O(BENCH_NAMES[kind], active=False, pos=(-0.79, -0.3, 0))
    parent = {"magnaticFieldCommon" if straight else "Parent": R(bench)}
    leads = [straight_lead(*lead) for lead in LEADS]
    empty_holder = [leads[i] for i in (1, 2, 3, 5)]
    # The lead not yet connected lies on the table from the circuit's corner to its copper end, beside
    # the cardboard (not across it): the click lifts the end up to the top of the conductor.
    placeholder = apparatus.rod("LooseWire", (0.75, 0.01, -0.35), LEAD_END, 0.008, [0.6, 0.6, 0.62, 1])
    # The circular coil's controller takes its wire as "WireShow"; the others' as "WireActive".
    # Its end goes up beside the cardboard first, then across to the conductor's top.
    end = (LEAD_END[0] - 0.06, 0.015, LEAD_END[2])  # the capsule lying, its radius 1.5 cm
    wire_part = part(ns, "Wire", "WireConnect", ("capsule", end, (0.03, 0.08, 0.03), COPPER, (0, 0, 90)),
                     [move("", (0, end), (0.5, (end[0], HEIGHT + 0.08, end[2])), (1, (0.04, HEIGHT, 0)))],
                     next_action="WireShow" if kind == "coil" else "WireActive")

    # The plug key: brass plate, and the plug the student pushes in; it closes the circuit 2 s later.
    plug = part(ns, "Plug", "PlugIn", ("cylinder", (-0.2, 0.16, -0.35), (0.025, 0.06, 0.025), apparatus.DARK),
                move_between((-0.2, 0.16, -0.35), (-0.2, 0.08, -0.35)),
                next_action="Plug" if straight else "closed", extra=[ns.comp("Ledon")] if straight else [])
    key_base = apparatus.prop("KeyBase", "cube", (-0.2, 0.02, -0.35), (0.16, 0.04, 0.1), apparatus.BRASS)

    # The ammeter: a box, its face and the needle that turns by the current (10 I - 47 degrees).
    needle_mesh = apparatus.prop("NeedleMesh", "cube", (0, 0.035, 0), (0.005, 0.07, 0.004), NEEDLE)
    ammeter_needle = O("Ammeterneedle", [], [needle_mesh], pos=(0.2, 0.1, -0.392), rot=(0, 0, -47))
    lead = apparatus.prop("AmmeterLead", "cylinder", (0.29, 0.05, -0.35), (0.006, 0.05, 0.006), WIRE, active=False)
    ammeter = part(ns, "Ammeter", "AmmeterConnect",
                   ("cube", (0.2, 0.09, -0.35), (0.2, 0.18, 0.08), [0.2, 0.22, 0.3, 1]),
                   [show("AmmeterLead", (0, False), (0.5, True))], [lead])
    # Its children keep their own shape: the lead sits beside the box, not scaled by it.
    lead["transform"] = {"position": [0.5, -0.2, 0], "scale": [0.03, 0.28, 0.075]}
    ammeter_face = apparatus.prop("AmmeterFace", "cylinder", (0.2, 0.1, -0.391), (0.13, 0.002, 0.13), ui.WHITE,
                                  (90, 0, 0))

    # The rheostat: a coil on a bar; the sliding contact moves along it with the slider (its local x).
    rheostat = part(ns, "Rheostat", "RheostatConnect",
                    ("cylinder", (0.45, 0.06, -0.6), (0.05, 0.32, 0.05), [0.62, 0.45, 0.25, 1], (0, 0, 90)),
                    [move("", (0, (0.45, 0.06, -0.6)), (0.5, (0.45, 0.09, -0.6)), (1, (0.45, 0.06, -0.6)))])
    contact = apparatus.prop("RheostatContact", "cube", (-0.2936, 0.12, 0), (0.03, 0.05, 0.06), apparatus.DARK)
    slide = O("RheostatSlide", [], [contact], pos=(0.45, 0, -0.6))

    bulb = apparatus.prop("Bulb", "sphere", (0.95, 0.12, -0.2), (0.08, 0.1, 0.08), [1, 0.95, 0.7, 0.9])
    if not straight:
        ns.add(bulb, "Ledon")
    bulb_base = apparatus.prop("BulbBase", "cylinder", (0.95, 0.03, -0.2), (0.05, 0.03, 0.05), apparatus.METAL)
    holder = O("BatteryHolder", [ns.comp("BatteryInteraction"), ns.comp("SetBatteryVolt", voltzero=0, **parent),
                                 {"type": "CapsuleCollider", "radius": 0.5, "height": 1},
                                 kit.anim("BatteryHolder", [kit.state("Play", 0.5), kit.state("Back", 0.5)])])
    apparatus.look(holder, "cube", (-0.51, 0.03, -0.35), (0.34, 0.06, 0.1), [0.25, 0.3, 0.45, 1])
    cells = [cell(ns, i, 3 * i, parent) for i in range(1, 5)]
    circuit = [wire_part, placeholder, plug, key_base, ammeter, ammeter_face, ammeter_needle, rheostat, slide, bulb,
               bulb_base, holder] + cells
    fields = dict(WiresMat=refs(leads), allwires=refs(leads), leftsidewire=refs(empty_holder),
                  leftsidewire3V=refs(leads), batterys=refs([holder] + cells), Ammeterneedle=R(ammeter_needle),
                  rod=R(contact), Led=R(bulb))
    if kind in ("solenoid", "toroid", "rod"):
        fields["LedOnScrptGameOb"] = R(bulb)
    if kind == "rod":
        parts, flow, rod_fields = rod_parts()
        bench["children"] = parts + circuit + leads
        bench["components"] = [ns.comp(CONTROLLERS[kind], **fields, **rod_fields, disablwwire=R(placeholder),
                                       currentonrod=R(flow)), ns.comp("ButtonController"), ns.comp("SetCurrentVoltage")]
        return bench

    # The filings (hidden until the cardboard gets them): rings round the wire that the tap settles.
    plane = apparatus.prop("IronFilings", "cylinder", (0, BOARD_Y + 0.009, 0), (0.31, 0.002, 0.31), CARD, active=False)
    plane["children"] = [apparatus.prop("FilingsRing%d" % i, "cylinder", (0, 0.1 * (i + 1), 0), (r / 0.31, 1, r / 0.31),
                                        FILINGS if i % 2 == 0 else CARD)
                         for i, r in enumerate((0.27, 0.21, 0.15, 0.09, 0.05))]
    card = part(ns, "Carboard", "CardBord", ("cube", (0, BOARD_Y, 0), (0.9, 0.015, 0.7), CARD),
                [show("../IronFilings", (0, False), (0.5, True))])
    legs = [apparatus.prop("BoardLeg%d" % i, "cylinder", (x, BOARD_Y / 2, z), (0.015, BOARD_Y / 2, 0.015), METAL)
            for i, (x, z) in enumerate(((-0.4, -0.3), (0.4, -0.3), (-0.4, 0.3), (0.4, 0.3)))]
    if straight:
        first = []
        conductor = apparatus.prop("StraightWire", "cylinder", (0, HEIGHT / 2, 0), (0.016, HEIGHT / 2, 0.016), COPPER)
        flow = apparatus.prop("CurrentCylinder", "cylinder", (0, HEIGHT / 2, 0), (0.03, HEIGHT / 2 - 0.02, 0.03), FLOW)
        fields["Carboard"] = R(card)
    else:
        first, conductor, flow, coil_fields = {"coil": coil_parts, "solenoid": solenoid_parts,
                                               "toroid": toroid_parts}[kind](ns)
        fields.update(coil_fields)

    # The compass on the board: its body, and its needle (child 1), which the field turns.
    compass_needle = apparatus.prop("CompassNeedle", "cube", (0, 0.012, 0), (0.012, 0.004, 0.1), NEEDLE)
    off_board = (-0.95, 0.02, 0.25)
    compass = O("Compass", [], [apparatus.prop("CompassBody", "cylinder", (0, 0, 0), (0.12, 0.01, 0.12), ui.WHITE),
                                compass_needle], pos=off_board)
    stations = [O("Station0", pos=off_board)]
    for k in range(1, 15 if kind == "toroid" else 9):
        # The toroid's: six outside the ring (no field there), eight round its tube, where the field is.
        if kind != "toroid":
            r, a = STATION_R, math.radians(90 - 45 * (k - 1))
        else:
            r, a = (0.33, math.radians(150 - 30 * (k - 1))) if k <= 6 else (TOROID_R, math.radians(90 - 45 * (k - 7)))
        stations.append(O("Station%d" % k, pos=(r * math.cos(a), BOARD_Y + 0.01, r * math.sin(a))))

    # The hand that taps the cardboard, and the right hand round the wire (thumb along the current).
    tap_hand = O("TapHand", [{"type": "CapsuleCollider", "radius": 0.5, "height": 2, "enabled": False},
                             kit.anim("TapHand", [kit.state("Take 001", 1), kit.state("Default", 0.2)])], active=False)
    up, down = (0.3, BOARD_Y + 0.2, -0.2), (0.3, BOARD_Y + 0.05, -0.2)
    apparatus.look(tap_hand, apparatus.hand_in_capsule((0.05, 0.09, 0.05)), up, (0.05, 0.09, 0.05), SKIN, (0, 0, 90))
    kit.clips(tap_hand, **{"Take 001": [move("", (0, up), (0.25, down), (0.5, up), (0.75, down), (1, up))]})
    hand_labels = [label3d(ns, "CurrentLabel", "Current I", (0.12, 0.25, 0)),
                   label3d(ns, "FieldLabel", "Field B", (0.16, 0, 0))]
    fist = apparatus.prop("Fist", "sphere", (0, 0, 0), (0.12, 0.1, 0.12), SKIN)
    thumb = apparatus.prop("Thumb", "capsule", (0.0, 0.1, -0.05), (0.025, 0.06, 0.025), SKIN)
    hand_rule = O("HandRule", [kit.anim("HandRule", [kit.state("Take 001", 1), kit.state("Default", 0.2)]),
                               ns.comp("handlabel", labels=refs(hand_labels))],
                  [fist, thumb] + hand_labels, active=False, pos=(0, 0.78, 0))

    probe = probe_compass(ns, bulb, kind == "toroid", bench) if kind in ("solenoid", "toroid") else []
    bench["children"] = first + [card, plane, conductor, flow] + circuit + [
        compass, O("CompassStations", [], stations), tap_hand, hand_rule] + legs + leads + probe
    fields.update(Diablewire=R(placeholder), Cyilender=R(flow), Plane=R(plane), Tap_hand=R(tap_hand),
                  HandRule=R(hand_rule), Compass=R(compass), Compassneedle=R(compass_needle))
    bench["components"] = [ns.comp(CONTROLLERS[kind], **fields),
                           ns.comp("CompassMovementScript", Compass=R(compass), position=refs(stations)),
                           ns.comp("ButtonController"),
                           ns.comp("MeasurementComponent", parent=R(bench)) if straight else
                           ns.comp("SetCurrentVoltage")]
    return bench


def probe_compass(ns, bulb, toroid, bench):
    """The clickable compass of the solenoid and the toroid, beside the board until a click places it:
    at the solenoid's left end, or inside the toroid's ring (in front); its needle (child 1) then
    follows the field toward the target points; the clips' events say where it stands."""
    y = BOARD_Y + 0.01
    if toroid:
        rest, placed, outside, size = (0.55, 0.02, 0.35), (0, y + 0.045, -TOROID_R), (0.38, y, -0.1), 0.06
        targets = [O("FieldTarget", pos=(0.3, y + 0.045 + 0.008, -TOROID_R))]
        states = [kit.state("CompassIn", 1, [(0, "onuicompass"), (1, "SetinToroid")], move_between(rest, placed)),
                  kit.state("CompassOut", 1, [(0, "SetoutToroid"), (1, "offuicompass")], move_between(placed, rest)),
                  kit.state("Compass_Toroid_noRod", 1, [(0, "onuicompass")], move_between(rest, outside)),
                  kit.state("Compass_Toroid_noRod_Back", 1, [(1, "offuicompass")], move_between(outside, rest))]
        click = ns.comp("CompassInteractionScript", animationTrigger="CompassIn", animationTrigger2="CompassOut",
                        toggle1=True, Toroid=R(bench))
    else:
        rest, placed, size = (-0.55, 0.02, 0.35), (-0.42, y, 0), 0.1
        targets = [O("FieldTargetRight", pos=(0.7, y + 0.012, 0)), O("FieldTargetLeft", pos=(-0.7, y + 0.012, 0))]
        states = [kit.state("CompassPlace", 1, [(0, "setcompassonBoard"), (1, "leftmove")], move_between(rest, placed)),
                  kit.state("CompassRemove", 1, [(1, "setcompassoffBoard")], move_between(placed, rest))]
        click = ns.comp("CompassInteractionScript", animationTrigger="CompassPlace", animationTrigger2="CompassRemove",
                        toggle=True, parent=R(bench))
    needle = apparatus.prop("ProbeNeedle", "cube", (0, 0.012 * size / 0.1, 0), (0.012 * size / 0.1, 0.004, size),
                            NEEDLE)
    ns.add(needle, "CompassMoveToroid" if toroid else "CompassMove", ledon=R(bulb, ns.ns + "Ledon"), Parent=R(bench),
           target_h=R(targets[0]), **({} if toroid else {"target_h1": R(targets[1])}))
    comps = [click, {"type": "BoxCollider", "size": [2.4 * size, 0.05, 2.4 * size], "center": [0, 0.01, 0]},
             kit.anim("ProbeCompass", states)]
    if toroid:
        comps.append(ns.comp("SetCompassinToroid", CompassNeedle=R(needle), Parent=R(bench)))
    return [O("ProbeCompass", comps, [
        apparatus.prop("ProbeBody", "cylinder", (0, 0, 0), (1.2 * size, 0.01, 1.2 * size), [0.95, 0.93, 0.85, 1]),
        needle], pos=rest)] + targets


def turns(coils, shown):
    """The coil's three numbers of turns, `shown` the one drawn at the start."""
    for i, c in enumerate(coils):
        c["active"] = i == shown
    return O("Coil", [], coils)


def coil_parts(ns):
    """The circular coil upright through the cardboard (its three numbers of turns as one, two and three
    loops, the medium one shown), the current marker round it, and the coil waiting on the table."""
    def Ring(name, z, color=COPPER, thick=0.012):
        r = COIL_R
        return apparatus.loop(name, 18, color, thick, math.pi * r / 18 * 1.05,
                    lambda t: ((r * math.cos(t), BOARD_Y + r * math.sin(t), z), (0, 0, math.degrees(t))))
    coils = [O("CoilTurns%d" % i, [], [Ring("Loop%d_%d" % (i, j), 0.02 * (j - i / 2)) for j in range(i + 1)])
             for i in range(3)]
    coil = turns(coils, 1)
    coil["active"] = False
    flow = O("CurrentCylinder", [{"type": "MeshRenderer", "enabled": False, "material": {"colors": {"_Color": FLOW}}},
                                 {"type": "MeshFilter", "sharedMesh": {"asset": "sphere"}}],
             [Ring("FlowLoop", -0.04, FLOW, 0.02)], active=False, pos=(0, 0, 0), scale=(0.001, 0.001, 0.001))
    loose = part(ns, "LooseCoil", "CoilPlace",
                 ("cylinder", (-0.55, 0.02, 0.35), (0.2, 0.01, 0.2), [0.72, 0.5, 0.3, 1]),
                 move_between((-0.55, 0.02, 0.35), (-0.2, 0.25, 0.2)),
                 [apparatus.prop("LooseCoilMark", "sphere", (0, 1.5, 0), (0.3, 0.3, 0.3), [0.6, 0.6, 0.62, 1])],
                 "enablecoil")
    return [loose], coil, flow, dict(Coils=refs(coils), Coil=R(coil), DisableCoil=R(loose))


def solenoid_parts(ns):
    """The solenoid lying on the board along x (its three numbers of turns as 6, 9 and 12 loops, the
    high one shown), the current marker along it, the soft-iron cylinder beside it and the field arrows
    (hidden until the current flows)."""
    r = 0.09
    axis = BOARD_Y + 0.01 + r

    def Loops(name, n):
        loops = []
        for j in range(n):
            x = -0.25 + 0.5 * j / max(1, n - 1)
            loops.append(apparatus.loop("%s_%d" % (name, j), 14, COPPER, 0.01,
                                        math.pi * r / 14 * 1.05,
                              lambda a: ((x, axis + r * math.sin(a), r * math.cos(a)), (math.degrees(a), 0, 0))))
        return O(name, [], loops)

    coils = [Loops("Copper_Spring_S", 6), Loops("Copper_Spring_M", 9), Loops("Copper_Spring_L", 12)]
    coil = turns(coils, 2)
    flow = O("CurrentCylinder", [], [apparatus.prop("FlowRod", "cylinder", (0, axis, 0), (0.02, 0.27, 0.02), FLOW,
                                                    (0, 0, 90))], active=False)
    iron = O("Metallic_Cylinder", [kit.anim("Metallic_Cylinder", [kit.state("metallic_cylinder", 1),
                                                                   kit.state("reset", 1)])])
    apparatus.look(iron, "cylinder", (0.6, axis, 0), (0.05, 0.2, 0.05), apparatus.METAL, (0, 0, 90))
    kit.clips(iron, metallic_cylinder=move_between((0.6, axis, 0), (0, axis, 0)),
              reset=move_between((0, axis, 0), (0.6, axis, 0)))
    arrows = [O("FieldArrow%d" % i, [], [
        apparatus.prop("FieldArrow%dShaft" % i, "cylinder", (0, BOARD_Y + 0.01 + y, z), (0.008, 0.3, 0.008),
                       FIELD_BLUE, (0, 0, 90)),
        apparatus.prop("FieldArrow%dTip" % i, "capsule", (0.32, BOARD_Y + 0.01 + y, z), (0.02, 0.03, 0.02),
                       FIELD_BLUE, (0, 0, 90))], active=False)
        for i, (y, z) in enumerate(((r, 0), (2.4 * r, 0), (-0.2 * r, 0.22), (-0.2 * r, -0.22)))]
    return [iron] + arrows, coil, flow, dict(Coils=refs(coils), Coil=R(coil), M_F_Arrow=refs(arrows),
                                             Metallic_Cylinder=R(iron))


def toroid_parts(ns):
    """The toroid lying on the board round the wire's place (its three numbers of turns as 12, 18 and
    24 loops round the ring, the high one shown), the current marker, the metallic ring with its place
    on the table, and the field arrow along the ring."""
    tube = 0.05
    y = BOARD_Y + 0.01 + tube

    def Loops(name, n):
        loops = []
        for j in range(n):
            t = 2 * math.pi * j / n
            cx, cz = TOROID_R * math.cos(t), TOROID_R * math.sin(t)
            loops.append(apparatus.loop("%s_%d" % (name, j), 10, COPPER, 0.006,
                                        math.pi * tube / 10 * 1.1, lambda a: (
                (cx + tube * math.cos(a) * math.cos(t), y + tube * math.sin(a), cz + tube * math.cos(a) * math.sin(t)),
                (0, -math.degrees(t), math.degrees(a)))))
        return O(name, [], loops)

    coils = [Loops("copper_ring_coil_S", 12), Loops("copper_ring_coil_M", 18), Loops("copper_ring_coil_L", 24)]
    coil = turns(coils, 2)
    flow = O("CurrentCylinder", [], [apparatus.prop("FlowRing", "cylinder", (0, y, 0),
                                                    (2 * TOROID_R + 0.02, 0.004, 2 * TOROID_R + 0.02), FLOW)],
             active=False)
    ring = apparatus.prop("Metalic_Ring", "cylinder", (0, y, 0), (2 * TOROID_R, 0.02, 2 * TOROID_R), apparatus.METAL,
                          active=False)
    place = apparatus.prop("MetalicRingPlace", "cylinder", (-0.55, 0.02, 0.35), (0.2, 0.02, 0.2), apparatus.METAL)
    top = BOARD_Y + 0.01 + 2.4 * tube
    arrow = O("FieldArrow", [], [
        apparatus.prop("FieldArrowShaft", "cube", (0, top, -TOROID_R), (0.3, 0.012, 0.012), FIELD_BLUE),
        apparatus.prop("FieldArrowTip", "capsule", (0.17, top, -TOROID_R), (0.02, 0.03, 0.02), FIELD_BLUE, (0, 0, 90))],
        active=False)
    return [ring, place, arrow], coil, flow, dict(Coils=refs(coils), Coil=R(coil), M_F_Arrow=[R(arrow)],
                                                  Metalic_Ring=R(ring), disablemetalicring=R(place))


# ---- the current-carrying rod's bench ----

ROD_Y = 0.3           # the rod's height, between the magnet's poles
HAND_A = (-85.315, -333.118, -213.87)     # the hand-rule model's pose with the poles as they start
HAND_AT = (0.55, 0.5, -0.3)               # where that pose puts the hand on the bench
HAND_LOCAL = (-1.838, -0.092, 1.171)      # the pose's place, from the hand's anchor


def hand_rule_model():
    """The left hand of the rule, mirrored as the pose draws it: the first finger along the field
    (down, north pole above), the second along the current in the rod (toward the student), the
    thumb along the rod's push; each finger in its quantity's colour."""
    r = apparatus.euler_matrix(HAND_A)
    fingers, kids = {}, []
    for name, world, color in (("ThumbForce", (1, 0, 0), [0.1, 0.62, 0.25, 1]),
                               ("FirstFingerField", (0, -1, 0), POLE_S),
                               ("SecondFingerCurrent", (0, 0, -1), FLOW)):
        # The hand's own direction for a bench direction: through the pose's rotation, then the mirror.
        local = [sum(r[k][i] * world[k] for k in range(3)) for i in range(3)]
        local[0] = -local[0]
        fingers[name] = local
        # Each quantity's colour lies along the outer half of its finger and runs on past the tip.
        kids.append(apparatus.prop(name, "capsule", tuple(0.085 * c for c in local), (0.016, 0.075, 0.016), color,
                                   apparatus.along(local)))
    # The skin hand of the motor rule (first finger x, thumb y, second finger -z), turned so that its
    # fingers lie along the three colours: a palm sphere with three capsules read as no hand at all.
    b, f, i = fingers["FirstFingerField"], fingers["ThumbForce"], fingers["SecondFingerCurrent"]

    def pose(v):
        return tuple(b[n] * v[0] + f[n] * v[1] - i[n] * v[2] for n in range(3))
    palm = motor.rule_hand(1.1).moved(rot=pose)
    kids.insert(0, apparatus.prop("Palm", apparatus.M.asset(palm, "left-hand rule"), (0, 0, 0), (1, 1, 1), SKIN))
    hand = O("HandRule", [kit.anim("HandRule", [kit.state("Default", 0.2), kit.state("Take 001", 1),
                                                kit.state("Take 001 0", 1)])], kids, active=False,
             pos=HAND_LOCAL, rot=HAND_A, scale=(-1.2, 1.2, 1.2))
    anchor = O("HandRuleAnchor", [], [hand], pos=tuple(HAND_AT[i] - HAND_LOCAL[i] for i in range(3)))
    return anchor, hand


def rod_parts():
    """The stand with its top bar at the wire's height, the rod on two leads from it (the assembly
    that swings about the bar), the current arrow on the rod, and the two magnets on their block."""
    # The stand stands behind and to the left, clear of the rod's swing and of the student's view.
    stand = [apparatus.prop("StandPost", "cylinder", (-0.3, HEIGHT / 2, 0.3), (0.02, HEIGHT / 2, 0.02), METAL),
             apparatus.prop("StandArm", "cylinder", (-0.15, HEIGHT, 0.3), (0.02, 0.15, 0.02), METAL, (0, 0, 90)),
             apparatus.prop("StandBar", "cylinder", (0, HEIGHT, 0), (0.02, 0.3, 0.02), METAL, (90, 0, 0)),
             apparatus.prop("StandBase", "cube", (-0.3, 0.01, 0.3), (0.2, 0.02, 0.2), apparatus.DARK),
             apparatus.prop("MagnetBlock", "cube", (0.03, (ROD_Y - 0.13) / 2, 0), (0.3, ROD_Y - 0.13, 0.2),
                            [0.72, 0.6, 0.45, 1])]
    drop = HEIGHT - ROD_Y
    arrow_head = apparatus.prop("RodArrowHead", "cube", (0, -drop, -0.31), (0.05, 0.05, 0.05), FLOW, (0, 45, 0))
    flow = O("CurrentOnRod", [], [
        apparatus.prop("RodFlow", "cylinder", (0, -drop, 0), (0.035, 0.27, 0.035), FLOW, (90, 0, 0)), arrow_head],
        active=False)
    rod_mesh = apparatus.prop("Rod", "cylinder", (0, -drop, 0), (0.022, 0.26, 0.022), COPPER, (90, 0, 0))
    leads = [apparatus.prop("RodLead%d" % i, "cylinder", (0, -drop / 2, z), (0.005, drop / 2, 0.005), WIRE)
             for i, z in enumerate((-0.2, 0.2))]
    assembly = O("RodToMove", [], leads + [rod_mesh, flow], pos=(0, HEIGHT, 0))
    magnets = [horseshoe("Magnet_S", 0.075, 0.04, 0.16, 0.34),
               horseshoe("Magnet_L", 0.075, 0.055, 0.28, 0.38, active=False)]
    magnet = O("MagnetAssembly", [], magnets, pos=(0, ROD_Y, 0))
    hand_anchor, hand = hand_rule_model()
    return stand + [assembly, magnet, hand_anchor], flow, dict(rodtoMove=R(assembly), magnets=refs(magnets),
                                                              magnetGameOB=R(magnet), HandRule=R(hand))


# ---- the motion of charged particles' bench: a board for the field region, the three particles ----

def paths(name, bend):
    """A particle's path states: from outside the field (launch 1) and from inside it (launch 2),
    bending up or ("_Min") down by `bend`; "Default" puts it back at the board's left edge."""
    z = -0.04
    rest = (-0.75, 0, z)
    out = lambda d: [move("", (0, rest), (0.3, (-0.45, 0, z)), (0.65, (-0.12, d * 0.12, z)), (1, (0.05, d * 0.3, z)))]
    inside = lambda d: [move("", (0, (-0.1, 0, z)), (0.5, (0.12, d * 0.1, z)), (1, (0.22, d * 0.26, z)))]
    states = {"Default": [move("", (0, rest))]}
    if bend:
        states.update({name: out(1), name + "_Min": out(-1), name + "_2": inside(1), name + "_2_Min": inside(-1)})
    else:
        states.update({name: [move("", (0, rest), (1, (0.75, 0, z)))],
                       name + "_2": [move("", (0, (-0.1, 0, z)), (1, (0.75, 0, z)))]})
    return states


def particle(name, color, size, bend=True):
    states = paths(name, bend)
    o = O(name, [kit.anim(name, [kit.state(n, 2 if n != "Default" else 0.2) for n in states], idle=False)])
    apparatus.look(o, "sphere", (-0.75, 0, -0.04), (size, size, size), color)
    return kit.clips(o, **states)


GIZMO_Y, MARK = 0.4, [0.25, 0.3, 0.5, 1]


def field_marks(name, said, into, active=True):
    """The field drawn over the board's face as the convention has it: crosses where it goes into the
    board, dots where it comes out. They ride with the caption that names the side (its place, not the
    board's), so the flip's caption change shows the right marks."""
    marks = []
    for i in range(15):
        x, y = -0.4 + 0.2 * (i % 5), -0.2 + 0.2 * (i // 5) + 0.0094 - GIZMO_Y
        if into:
            marks.append(apparatus.group("FieldCross%d" % i, (x, y, -0.012), [
                apparatus.prop("Stroke%d" % k, "cube", (0, 0, 0), (0.04, 0.007, 0.004), MARK, rot=(0, 0, a))
                for k, a in enumerate((45, -45))]))
        else:
            marks.append(apparatus.prop("FieldDot%d" % i, "sphere", (x, y, -0.012), (0.025, 0.025, 0.005), MARK))
    return O(name, [{"type": "TextMesh", "text": said, "characterSize": 0.035, "anchor": "MiddleCenter",
                     "color": ui.INK}], marks, active=active, pos=(0, GIZMO_Y, 0))


def charged_particles_bench(ns, pos=(-0.79, 0.1, 0)):
    """The motion of charged particles' bench: the board for the field region, the field's marks on
    its front and back, the electron, proton and neutron on their paths, and the controller that
    launches them."""
    particles = [particle("Electron", [0.2, 0.45, 1, 1], 0.05), particle("Proton", [0.9, 0.2, 0.15, 1], 0.07),
                 particle("Neutron", [0.6, 0.6, 0.62, 1], 0.07, bend=False)]
    board = O("Board", [], [apparatus.prop("BoardFace", "cube", (0, 0, 0), (1.0, 0.62, 0.01), [0.75, 0.82, 0.95, 1])],
              pos=(0, 0.0094, 0))
    gizmo_front = field_marks("GizmoFront", "Field into the board", True)
    gizmo_back = field_marks("GizmoBack", "Field out of the board", False, active=False)
    return O("ChargedParticlesBench", [ns.comp(
        "MotionChardeController", **{p["name"]: R(p) for p in particles}, Board=R(board), GizmoFront=R(gizmo_front),
        GizmoBack=R(gizmo_back))], [board, gizmo_front, gizmo_back] + particles, active=False, pos=pos)
