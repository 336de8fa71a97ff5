#!/usr/bin/env python3
"""Writes electricCkt.json, the circuit lab: a teacher's bench in a classroom with three setups chosen
by three buttons. The bulb and cell: a wire cutter strips four wires, which go to their places by
the bulb and the cell, and their ends are joined until the bulb glows. The working torch: two cells
and a bulb go into the holder, the switch, the cells turned to face the same way (the classroom
darkens), the holder slid into the clear body and the front part set on. Conductors and insulators:
seven everyday objects set in the gap of a bulb's circuit. With the guidance's steps, the guided
tour's cards, the parts' 3D labels and the camera's views, laid out against 1920 x 1080. This file
holds only the bench's data. The content build runs it.
"""
import math

from scenes import apparatus, camera, electric, everyday, geometry, guidance, out_path, tour, ui, write_json
from scenes import meshes as M, screens
from scenes.animators import After, Anim, St, When
from scenes.core import O, R, bind, call
from scenes.presses import on, press
from scenes.curves import move, show
from scenes.props import made
from scenes.electric import bulb_in_holder as bulb_on_holder, card_hint as hint3d, cell_lying, point_light

NS = "electricCkt."
TOP = 0.8  # the bench's top
PLAN = ("Electric circuits: join a bulb to a cell with wires and see it glow only in a closed circuit, "
        "build a working torch, and find which everyday objects let a current pass.")

RED, BLACK, GREEN, YELLOW = [0.85, 0.1, 0.1, 1], [0.12, 0.12, 0.14, 1], [0.1, 0.6, 0.2, 1], [0.95, 0.82, 0.1, 1]
SLEEVE = 1.45  # an insulation piece is this much thicker than its wire
WIRE_R = 0.003
ARROW = [1, 0.45, 0.05, 1]
DOT = [1, 0.78, 0.1, 1]


def sub(a, b):
    return tuple(a[i] - b[i] for i in range(3))


def add(a, b):
    return tuple(a[i] + b[i] for i in range(3))


# The bench's cards, bulbs and cells: the scene library's electric pieces.
def label3d(name, caption, target, at, active=True):
    return electric.card_label(NS, name, caption, target, at, active)




def tested(name, at):
    """One everyday object lying along x, its own mesh the part the student grips."""
    o = everyday.thing(name, name, at)
    o["components"] += [{"type": NS + "ObjectSelectionCI", "moveSeconds": 1.0},
                        apparatus.box_collider((1.3, 1.8 if name != "10_Coin" else 4, 1.3))]
    return o


def box_round(points, pad):
    """The box collider round points (in the object's frame), `pad` beyond them."""
    lo = [min(p[i] for p in points) - pad for i in range(3)]
    hi = [max(p[i] for p in points) + pad for i in range(3)]
    return apparatus.box_collider([hi[i] - lo[i] for i in range(3)], [(hi[i] + lo[i]) / 2 for i in range(3)])


# ---------------------------------------------------------------- the bulb and cell
BULB_AT, CELL_AT = (-0.12, 0, 0.06), (0.12, 0.02, 0.06)
BULB_L, BULB_R = (-0.155, 0.024, 0.06), (-0.085, 0.024, 0.06)
CELL_MINUS, CELL_PLUS = (0.072, 0.02, 0.06), (0.168, 0.02, 0.06)
END = {"Red": (-0.06, 0.004, -0.09), "Black": (-0.06, 0.004, -0.16), "Blue": (0.03, 0.004, -0.09),
       "Yellow": (0.03, 0.004, -0.16)}
PATHS = {
    "Red": [BULB_L, (-0.17, 0.006, 0.0), (-0.12, 0.004, -0.075), END["Red"]],
    "Black": [BULB_R, (-0.075, 0.006, 0.0), (-0.09, 0.004, -0.13), END["Black"]],
    "Blue": [CELL_MINUS, (0.05, 0.006, 0.02), (0.05, 0.004, -0.06), END["Blue"]],
    "Yellow": [CELL_PLUS, (0.19, 0.006, 0.0), (0.12, 0.004, -0.15), END["Yellow"]],
}
COLOURS = {"Red": RED, "Black": BLACK, "Blue": GREEN, "Yellow": YELLOW}
BUNCH = (-0.40, 0, -0.12)
CUTTER_AT = (0.24, 0, -0.16)  # where the wires lie, before they are put in place: their places moved by this
# The joins each wire's animation plays: (its bool, the end it meets, its arc's height, the event at its end).
JOINS = {
    "Red": [("RedToGreen", END["Blue"], 0.012, "RedToGreenConn"), ("RedToYellow", END["Yellow"], 0.022,
                                                                   "RedToYellowConn")],
    "Black": [("BlackToGreen", END["Blue"], 0.012, "BlackToGreenConn"),
              ("BlackToYellow", END["Yellow"], 0.012, "BlackToYellowConn")],
    "Blue": [("IsBlueToBatPositive", CELL_PLUS, 0.03, "GreenToBatPositive"),
             ("IsBlueToBatNegative", CELL_MINUS, 0.03, "GreenToBatNegative")],
    "Yellow": [("IsYToBatPositive", CELL_PLUS, 0.03, "YellowToBatPositive"),
               ("IsYToBatNegative", CELL_MINUS, 0.03, "YellowToBatNegative")],
}
JOIN_SECONDS = 0.8


def wire(colour):
    """One wire at its place: the object's origin at the middle of its path (its place), its mesh,
    the bare copper at both ends under the two insulation pieces, the dot on its free end with its
    marker, its joins. Gives (wire, pieces, their rest poses, dot, marker, ghost at its place)."""
    name = colour + "Wire"
    pts = PATHS[colour]
    mid = tuple(sum(p[i] for p in pts) / len(pts) for i in range(3))
    local = [sub(p, mid) for p in pts]
    kids = [made(name + "Mesh", geometry.sweep(local, WIRE_R, sides=10), "wire", color=COLOURS[colour])]
    pieces, rests = [], []
    # Piece 0 on the end at the bulb or the cell, piece 1 on the free end.
    for k, (tip, inner) in enumerate(((local[0], local[1]), (local[-1], local[-2]))):
        d = sub(inner, tip)
        n = math.sqrt(sum(c * c for c in d))
        back = add(tip, tuple(c / n * 0.016 for c in d))
        kids.append(apparatus.rod(name + "Bare%d" % k, tip, back, WIRE_R * 0.8, apparatus.COPPER))
        piece = apparatus.rod(name + "Insulation%d" % k, tip, back, WIRE_R * SLEEVE,
                              [c * 0.8 for c in COLOURS[colour][:3]] + [1])
        rest = O(name + "InsulationRest%d" % k)
        rest["transform"] = dict(piece["transform"])
        pieces.append(piece)
        rests.append(rest)
    end = local[-1]
    disc = apparatus.prop("Disc", "sphere", (0, 0, 0), (0.016, 0.016, 0.016), DOT)
    dot = O(name + "Dot", [{"type": NS + "WireEndDot", "image": R(disc)},
                           {"type": "SphereCollider", "radius": 0.013}], [disc], pos=add(end, (0, 0.012, 0)),
            active=False)
    marker = apparatus.prop(name + "Marker", "sphere", add(end, (0, 0.004, 0)), (0.03, 0.03, 0.03),
                            [1, 1, 1, 0.45], active=False)
    joins = []
    # Apart (the reset of the wires) every join's copper is hidden again.
    states, trans = [St("Idle", curves=[show(j[0], (0, False)) for j in JOINS[colour]], loop=True)], []
    for param, to, height, event in JOINS[colour]:
        a, b = end, sub(to, mid)
        arc = [a, ((a[0] + b[0]) / 2, max(a[1], b[1]) + height, (a[2] + b[2]) / 2), b]
        piece = made(param, geometry.sweep(arc, WIRE_R * 0.8, sides=8), "join", color=apparatus.COPPER, active=False)
        joins.append(piece)
        states.append(St(param, JOIN_SECONDS, events=[(JOIN_SECONDS, event)],
                         curves=[show(param, (0, False), (JOIN_SECONDS * 0.5, True))]))
        states.append(St(param + "Done", curves=[show(param, (0, True))], loop=True))
        trans += [When("Idle", param, param), After(param, param + "Done"),
                  When(param + "Done", "Idle", param, on=False), When(param, "Idle", param, on=False)]
    anim = Anim(colour + "Joins", [j[0] for j in JOINS[colour]], states, trans)
    ghost = made(name + "Place", geometry.sweep(local, WIRE_R * 1.2, sides=8), "wire-place",
                 pos=mid, color=COLOURS[colour][:3] + [0.22])
    start = add(mid, BUNCH)
    o = O(name, [{"type": NS + "BulbBatteryWireC"}, box_round(local, 0.006), anim],
          kids + pieces + rests + joins + [dot, marker], pos=start)
    return o, pieces, rests, dot, marker, ghost, mid


def bulb_and_cell():
    holder, glass, glow, light = bulb_on_holder("BulbHolder", BULB_AT)
    cell, signs = cell_lying("Cell", CELL_AT)
    clips = [apparatus.block("CellClip%d" % k, (x, 0.006, 0.06), (0.008, 0.012, 0.03), apparatus.BRASS)
             for k, x in ((1, 0.072), (2, 0.168))]
    wires = {c: wire(c) for c in ("Red", "Black", "Blue", "Yellow")}
    places = [O(c + "WireSet", pos=wires[c][6]) for c in wires]
    for p, c in zip(places, wires):
        wires[c][0]["components"][0].update(wireSetPos=R(p), wireObject=R(wires[c][0]))
    rests = [O(c + "WireRest", pos=add(wires[c][6], BUNCH)) for c in wires]
    infos = [hint3d(c + "WireInfo", "Drag the wire to its place", add(add(wires[c][6], BUNCH), (0, 0.05, 0)))
             for c in wires]
    for (c, w), info in zip(wires.items(), infos):
        w[0]["components"][0]["wireInfo"] = R(info)
    # The cut pieces fall on the bench in front of the wires.
    fallen = {c: [O(c + "InsulationFallen%d" % k, pos=(BUNCH[0] + 0.05 * i - 0.08 + 0.02 * k, 0.004,
                                                          -0.29 + 0.012 * k), rot=(0, 90 + 25 * i, 90))
                  for k in (0, 1)] for i, c in enumerate(wires)}
    plus, minus = [O("Battery%sDot" % sign, [{"type": NS + "WireEndDot"}, {"type": "SphereCollider", "radius": 0.013}],
                     [apparatus.prop("Disc", "sphere", (0, 0, 0), (0.016, 0.016, 0.016), DOT)],
                     pos=add(end, (dx, 0.01, 0)), active=False)
                   for sign, end, dx in (("Positive", CELL_PLUS, 0.01), ("Negative", CELL_MINUS, -0.01))]
    for d in (plus, minus):
        d["components"][0]["image"] = R(d["children"][0])
    # One arrow per kind of join, over the join, and the arrows of the closed circuit.
    spans = [(END["Red"], END["Blue"]), (END["Red"], END["Yellow"]), (END["Blue"], END["Black"]),
             (END["Yellow"], END["Black"]), (END["Blue"], CELL_PLUS), (CELL_MINUS, END["Blue"]),
             (END["Yellow"], CELL_PLUS), (CELL_MINUS, END["Yellow"])]
    arrows = [apparatus.bar_arrow("JoinArrow%d" % k, ((a[0] + b[0]) / 2, max(a[1], b[1]) + 0.03, (a[2] + b[2]) / 2),
                                  0.03, ARROW, rot=(0, math.degrees(math.atan2(-(b[2] - a[2]), b[0] - a[0])), 0),
                                  active=False)
              for k, (a, b) in enumerate(spans)]
    loop = apparatus.group("CircuitArrows", (0, 0, 0), [
        apparatus.bar_arrow("CellArrow", (0.12, 0.07, 0.06), 0.05, ARROW, rot=(0, 180, 0)),
        apparatus.bar_arrow("BulbArrow", (-0.12, 0.11, 0.06), 0.05, ARROW, rot=(0, 180, 0)),
        apparatus.bar_arrow("RedArrow", (-0.14, 0.03, -0.04), 0.04, ARROW, rot=(0, -60, 0)),
        apparatus.bar_arrow("BlackArrow", (-0.08, 0.03, -0.06), 0.04, ARROW, rot=(0, 100, 0))], active=False)
    cutter_rest = O("CutterRest", pos=CUTTER_AT)
    at_bunch = (BUNCH[0] + 0.16, 0.012, -0.2)
    cut = St("Cutting", 4.0, events=[(0.9, "RedInsulator"), (1.2, "BlackInsulator"), (1.5, "GreenInsulator"),
                                     (1.8, "YellowInsulator"), (2.0, "ChangeIndex"), (2.3, "RedInsulator"),
                                     (2.6, "BlackInsulator"), (2.9, "GreenInsulator"), (3.2, "YellowInsulator"),
                                     (3.9, "CutterMovementDone")],
             curves=[move("", (0, CUTTER_AT), (0.7, at_bunch), (1.8, add(at_bunch, (-0.06, 0, 0.04))),
                          (2.2, add(at_bunch, (0.06, 0, 0.1))), (3.3, add(at_bunch, (0.0, 0, 0.04))),
                          (3.9, CUTTER_AT))])
    cutter_anim = Anim("Cutter", ["IsCutterS"], [St("Idle"), cut], [When("Idle", "Cutting", "IsCutterS"),
                                                                     When("Cutting", "Idle", "IsCutterS", on=False)])
    cutter_panel = hint3d("CutterPanel", "Click the cutter to strip the wires", add(CUTTER_AT, (0.0, 0.07, 0)))
    cutter = apparatus.wire_cutter("WireCutter", CUTTER_AT, scale=1.2,
                                   comps=[{"type": NS + "WireCutterController", "insuRemoveSpeed": 0.6},
                                          apparatus.box_collider((0.26, 0.03, 0.09), (0.05, 0.012, 0))])
    cutter["components"].append(cutter_anim)
    c = cutter["components"][0]
    order = ("Red", "Black", "Blue", "Yellow")
    c.update(cutterPanel=R(cutter_panel), cutterAnim=R(cutter, "Animator"), cutterBoxCol=R(cutter, "BoxCollider"),
             wires=[R(wires[k][0]) for k in order], wiresResetPos=[R(r) for r in rests])
    keyed = list(zip(("red", "black", "green", "yellow"), order))  # the lab's names of the wires' colours
    for key, colour in keyed:
        c[key + "InsuObject"] = [R(p) for p in wires[colour][1]]
        c[key + "InsuResetPos"] = [R(p) for p in wires[colour][2]]
        c[key + "InsuChangePos"] = [R(p) for p in fallen[colour]]
    reset_wires = ui.button_at("ResetWiresButton", "Reset wires", ((470, 24), (220, 56), ui.BL, ui.BL),
                               color=ui.RESET_RED, active=False)
    bulb_inference = ui.notice("BulbCellInference", "<b>Inference</b>\nThe bulb glows only when the wires join it to "
                               "both ends of the cell: a closed circuit.", ((24, 75), (470, 170), ui.L, ui.L),
                               (30, 20), 24, align="MiddleLeft", active=False)
    bulb_labels = apparatus.group("BulbCellLabels", (0, 0, 0), [
        label3d("BulbLabel", "Bulb", glass, (-0.2, 0.13, 0.1)),
        label3d("CellLabel", "Cell", cell, (0.2, 0.1, 0.1)),
        label3d("CutterLabel", "Wire cutter", cutter, add(CUTTER_AT, (0.06, 0.09, 0.1))),
        label3d("WiresLabel", "Wires", wires["Red"][0], (-0.42, 0.09, -0.02))], active=False)
    kids = ([holder, cell] + signs + clips + [w[0] for w in wires.values()] + [w[5] for w in wires.values()] +
            places + rests + infos + [o for v in fallen.values() for o in v] + [plus, minus] + arrows +
            [loop, cutter, cutter_rest, cutter_panel, bulb_labels])
    group = apparatus.group("BulbAndCell", (0, TOP, 0), kids, comps=[{
        "type": NS + "BulbAndBattery", "batteryPositiveB": R(plus), "batteryNegativeB": R(minus),
        "resetWireB": R(reset_wires), "bulbGlassGlow": R(glow), "cktArrowP": R(loop),
        "cktArrows": [R(a) for a in arrows], "cutterObj": R(cutter), "cutterResetPos": R(cutter_rest),
        "bulbLight": R(light, "Light"),
        "blackWAnim": R(wires["Black"][0], "Animator"), "redWAnim": R(wires["Red"][0], "Animator"),
        "yellowAnim": R(wires["Yellow"][0], "Animator"), "blueAnim": R(wires["Blue"][0], "Animator"),
        **{key + "DotB": R(wires[c][3]) for key, c in keyed}, **{key + "Sphere": R(wires[c][4]) for key, c in keyed}}])
    for dot, method in ((wires["Red"][3], "RedDotClick"), (wires["Black"][3], "BlackDotClick"),
                        (wires["Blue"][3], "GreenDotClick"), (wires["Yellow"][3], "YellowDotClick"),
                        (plus, "BatteryPositiveClick"), (minus, "BatteryNegativeClick")):
        dot["components"][0]["onClick"] = [call(group, NS + "BulbAndBattery", method)]
    bind(reset_wires, call(group, NS + "BulbAndBattery", "ResetWires"))
    return group, reset_wires, bulb_inference, bulb_labels, cutter, wires, plus, minus


# ---------------------------------------------------------------- the torch
TORCH_SCALE = 1.6
HOLDER_START, HOLDER_IN = (-0.30, 0.026, 0.05), (0.03, 0.026, 0.05)
CELL_PLACES, BULB_PLACE = ((0, 0, 0.04), (0, 0, 0.10)), (0, 0, 0.142)
CELL_RESTS, BULB_REST = ((0.15, -0.006, 0.0), (0.15, -0.006, 0.1)), (0.15, -0.016, 0.18)


def torch():
    """The torch's body, the holder with its loose parts (children of the holder, in its frame: the
    holder's z runs along the bench's x), the front part, the beam, and their pose objects."""
    tray = apparatus.block("HolderTray", (0, -0.0215, 0.075), (0.03, 0.003, 0.16), [0.6, 0.6, 0.62, 1])
    end_plate = apparatus.block("HolderEnd", (0, -0.006, 0.004), (0.03, 0.034, 0.004), [0.6, 0.6, 0.62, 1])
    spring = apparatus.barrel("HolderSpring", (0, 0, 0.008), (0.012, 0.002, 0.012), apparatus.METAL, rot=(90, 0, 0))
    reflector = made("Reflector", geometry.vessel([(0.006, 0.0), (0.022, 0.02)], 0.0015, lip=False),
                     "reflector", (0, 0, 0.146), [0.85, 0.86, 0.9, 1], (90, 0, 0))
    ring = apparatus.barrel("ReflectorRing", (0, 0, 0.166), (0.046, 0.002, 0.046), [0.95, 0.95, 0.98, 1],
                            rot=(90, 0, 0), active=False)
    socket = apparatus.barrel("BulbSocket", (0, 0, 0.138), (0.012, 0.004, 0.012), apparatus.BRASS, rot=(90, 0, 0))
    glow = apparatus.prop("TorchBulbGlow", "sphere", add(BULB_PLACE, (0, 0, 0.01)), (0.02, 0.02, 0.02),
                          [1, 0.92, 0.45, 0.9], active=False)
    light = point_light("TorchBulbLight", add(BULB_PLACE, (0, 0, 0.012)), intensity=3)
    switch = apparatus.block("TorchSwitch", (0.022, -0.004, 0.07), (0.01, 0.016, 0.022), [0.85, 0.12, 0.1, 1])
    switch["components"] += [{"type": NS + "TorchController"}, apparatus.box_collider((1.6, 1.6, 1.4))]
    switch_off = O("SwitchOffPos", pos=(0.022, -0.004, 0.07))
    switch_on = O("SwitchOnPos", pos=(0.022, -0.004, 0.082))

    def cell_part(name, rest, rot):
        info = hint3d(name + "Info", "Drag the cell into the holder", add(rest, (0.0, 0.05, 0)))
        info["transform"]["rotation"] = [0, -90, 0]
        body = apparatus.dry_cell(name, rest, radius=0.018, rot=rot,
                                  comps=[{"type": NS + "SetTorchObject"}, apparatus.box_collider((1.2, 1.1, 1.2))])
        return body, info

    one, one_info = cell_part("Battery_One", CELL_RESTS[0], (90, 0, 0))
    two, two_info = cell_part("Battery_Second", CELL_RESTS[1], (270, 0, 0))
    bulb_glass = made("TorchBulbGlass", M.bulb(0.009, 0.004, 0.008), "bulb", (0, 0, 0), apparatus.GLASS)
    bulb = apparatus.barrel("Bulb", BULB_REST, (0.009, 0.005, 0.009), apparatus.BRASS, rot=(90, 0, 0))
    bulb["children"] = [dict(bulb_glass, transform={"position": [0, 1, 0], "rotation": [0, 0, 0],
                                                   "scale": [1 / 0.009, 1 / 0.005, 1 / 0.009]})]
    bulb["components"] += [{"type": NS + "SetTorchObject"}, apparatus.box_collider((2.4, 6, 2.4), (0, 2, 0))]
    bulb_info = hint3d("BulbInfo", "Drag the bulb into its socket", add(BULB_REST, (0, 0.05, 0)))
    bulb_info["transform"]["rotation"] = [0, -90, 0]
    places = [O("Battery_OnePlace", pos=CELL_PLACES[0]), O("Battery_SecondPlace", pos=CELL_PLACES[1]),
              O("BulbPlace", pos=BULB_PLACE)]
    resets = [O("Battery_OneRest", pos=CELL_RESTS[0], rot=(90, 0, 0)),
              O("Battery_SecondRest", pos=CELL_RESTS[1], rot=(270, 0, 0)), O("BulbRest", pos=BULB_REST, rot=(90, 0, 0))]
    turns = [O("CellFacingBack", rot=(90, 0, 0)), O("CellFacingFront", rot=(270, 0, 0))]
    for part, place, info in zip((one, two, bulb), places, (one_info, two_info, bulb_info)):
        part["components"][-2].update(movingbject=R(part), mObjectSetPos=R(place), clickInfoPanel=R(info))
    holder = apparatus.group("TorchSetup", HOLDER_START, [tray, end_plate, spring, reflector, ring, socket, glow, light,
                                                          switch, switch_off, switch_on, one, two, bulb, one_info,
                                                          two_info, bulb_info] + places + resets + turns,
                             rot=(0, 90, 0))
    body = apparatus.torch_body("TorchBody", (0.225, 0.028, 0.05), length=0.205, rot=(0, 0, 90))
    lens = apparatus.barrel("TorchLens", (0, 0, 0), (0.05, 0.002, 0.05), [0.9, 0.95, 1, 0.5], rot=(0, 0, 90))
    head = apparatus.barrel("TorchFrontRing", (0.31, 0.03, 0.05), (0.06, 0.012, 0.06), [0.2, 0.35, 0.7, 1],
                            rot=(0, 0, 90))
    head["children"] = [dict(lens, transform={"position": [0, 0.9, 0], "rotation": [0, 0, 0], "scale": [0.95, 0.2, 0.95]})]
    front = apparatus.group("TorchFront", (0, 0, 0), [head])
    front["components"].append(Anim("TorchFront", ["TorchPartSet"], [
        St("Idle"), St("Setting", 0.8, curves=[move("TorchFrontRing", (0, (0.31, 0.03, 0.05)), (0.8, (0.236, 0.03, 0.05)))]),
        St("Set", curves=[move("TorchFrontRing", (0, (0.236, 0.03, 0.05)))], loop=True),
        St("Unsetting", 0.8, curves=[move("TorchFrontRing", (0, (0.236, 0.03, 0.05)), (0.8, (0.31, 0.03, 0.05)))])],
        [When("Idle", "Setting", "TorchPartSet"), After("Setting", "Set"),
         When("Set", "Unsetting", "TorchPartSet", on=False), After("Unsetting", "Idle")]))
    beam_mesh = geometry.revolve([(0.0, 0.0), (0.024, 0.0), (0.09, 0.36), (0.0, 0.36)], 24)
    beam = O("TorchBeam", [{"type": "Light", "lightType": "Spot", "color": [1, 0.95, 0.75, 1], "intensity": 4,
                            "range": 2.5, "spotAngle": 30}],
             [made("BeamCone", beam_mesh, "beam", (0, 0, 0), [1, 0.95, 0.6, 0.28])],
             pos=(0.245, 0.03, 0.05), rot=(0, 0, -90), active=False)
    poses = [O("HolderStart", pos=HOLDER_START, rot=(0, 90, 0)), O("HolderInBody", pos=HOLDER_IN, rot=(0, 90, 0))]
    switch_hint = hint3d("SwitchInfoPanel", "First set all the batteries and bulb", (-0.22, 0.1, 0.02))
    hint_poses = [O("SwitchHintStart", pos=(-0.22, 0.1, 0.02)), O("SwitchHintInBody", pos=(0.11, 0.1, 0.02))]
    tc = switch["components"][-2]
    tc.update(switchInfoPanel=R(switch_hint), battOneObject=R(one), battTwoObject=R(two), switchObject=R(switch),
              bulbObject=R(bulb), torchSetupObject=R(holder), reflectorOtherSide=R(ring), bulbGlowTorch=R(glow),
              batOriginalRot=R(turns[0]), batChangeRot=R(turns[1]), switchPos=R(switch_off),
              switchChangePos=R(switch_on), torchSetupChangePos=R(poses[1]), torchSetupOriginalPos=R(poses[0]),
              switchPanelChangePos=R(hint_poses[1]), switchPanelOriginalPos=R(hint_poses[0]),
              batOneResetPos=R(resets[0]), batTwoResetPos=R(resets[1]), bulbObjectResetPos=R(resets[2]),
              torchLight=R(light, "Light"), spotLight=R(beam), torchRefMat=R(reflector),
              torchPartAnim=R(front, "Animator"), objectMoveSpeed=0.5)
    torch_labels = apparatus.group("TorchLabels", (0, 0, 0), [
        label3d("TorchCellLabel", "Cells", one, (-0.36, 0.1, -0.16)),
        label3d("TorchBulbLabel", "Bulb", bulb, (-0.02, 0.1, -0.2)),
        label3d("TorchSwitchLabel", "Switch", switch, (-0.2, 0.12, -0.06)),
        label3d("TorchBodyLabel", "Torch body", body, (0.14, 0.11, 0.14)),
        label3d("TorchReflectorLabel", "Reflector", reflector, (-0.06, 0.14, 0.12))], active=False)
    # The torch is a hand's length: the bench shows it half as large again, so that its cells and bulb read.
    group = apparatus.group("Torch", (0, TOP, 0), [body, holder, front, beam, switch_hint, torch_labels] + poses +
                            hint_poses, active=False, scale=[TORCH_SCALE] * 3)
    return group, switch, torch_labels


# ---------------------------------------------------------------- conductors and insulators
GAP = (0, 0.012, -0.06)
SPREAD = (-0.42, -0.31, -0.2, -0.03, 0.09, 0.21, 0.34)  # the objects' places along the bench's front
# The seven objects: name, what it is called, its shape, and whether it conducts.
TESTED = [("Matches_Box", "Matchbox", False), ("10_Coin", "Coin", True), ("Screwdriver", "Screwdriver", False),
          ("Key", "Key", True), ("Nail", "Nail", True), ("Eraser", "Eraser", False), ("Pencile", "Pencil", False)]


def tester():
    holder, glass, glow, light = bulb_on_holder("TesterBulb", (0.1, 0, 0.1))
    cell, signs = cell_lying("TesterCell", (-0.15, 0.02, 0.1))
    clip_l = apparatus.block("ClipLeft", (-0.04, 0.006, -0.06), (0.03, 0.012, 0.016), apparatus.METAL)
    clip_r = apparatus.block("ClipRight", (0.04, 0.006, -0.06), (0.03, 0.012, 0.016), apparatus.METAL)
    w1, w2, w3 = [made("TesterWire%d" % k, geometry.sweep(path, WIRE_R, sides=10), "wire", color=colour)
                  for k, (path, colour) in enumerate((
                      ([(-0.102, 0.02, 0.1), (-0.02, 0.03, 0.16), (0.065, 0.024, 0.1)], RED),
                      ([(0.135, 0.024, 0.1), (0.16, 0.004, 0.0), (0.055, 0.006, -0.06)], BLACK),
                      ([(-0.198, 0.02, 0.1), (-0.22, 0.004, 0.0), (-0.055, 0.006, -0.06)], GREEN)), 1)]
    arrows = [apparatus.bar_arrow("TesterArrow1", (-0.02, 0.07, 0.16), 0.05, ARROW, active=False),
              apparatus.bar_arrow("TesterArrow2", (0.17, 0.04, 0.0), 0.04, ARROW, rot=(0, 90, 0), active=False),
              apparatus.bar_arrow("TesterArrow3", (0.0, 0.04, -0.06), 0.04, ARROW, rot=(0, 180, 0), active=False)]
    gap = O("GapPlace", pos=GAP)
    objects, infos, rests, gaps = [], [], [], []
    for k, (name, called, _) in enumerate(TESTED):
        flat = name in ("10_Coin", "Key")
        at = (SPREAD[k], 0.003 if flat else 0.01, -0.2)
        o = tested(name, at)
        rest = O(name + "Rest", pos=at, rot=o["transform"]["rotation"])
        info = hint3d(name + "Info", "%s: drag it into the gap" % called, add(at, (0, 0.05, 0)))
        g = O(name + "InGap", pos=(GAP[0], GAP[1] + (-0.006 if flat else 0.0), GAP[2]), rot=o["transform"]["rotation"])
        o["components"][-2].update(infoPanel=R(info), restPos=R(rest), gapPos=R(g))
        objects.append(o)
        infos.append(info)
        rests.append(rest)
        gaps.append(g)
    result = ui.panel("TesterInference", [ui.text_at("TesterInferenceText", " ", ((0, 0), (-30, -20), (0, 0), ui.C,
                                                                                   (1, 1)), size=28)],
                      where=((24, 60), (470, 120), ui.L, ui.L), active=False)
    tester_labels = apparatus.group("TesterLabels", (0, 0, 0), [
        label3d("TesterCellLabel", "Cell", cell, (-0.2, 0.1, 0.16)),
        label3d("TesterBulbLabel", "Bulb", glass, (0.18, 0.14, 0.14)),
        label3d("ClipsLabel", "Crocodile clips", clip_r, (0.24, 0.07, -0.1)),
        label3d("GapLabel", "Gap", gap, (-0.08, 0.08, -0.1))], active=False)
    kids = [holder, cell, clip_l, clip_r, w1, w2, w3, gap] + signs + arrows + objects + infos + rests + gaps + [
        tester_labels]
    group = apparatus.group("ConductorsAndInsulators", (0, TOP, 0), kids, active=False, comps=[
        {"type": NS + "ConductorInsulatorC", "conInsInferenceText": R(result["children"][0], "Text"),
         "conInsCktArrows": [R(a) for a in arrows], "bulbGlowCI": R(glow), "bulbLightConIns": R(light, "Light"),
         "objectsList": [R(o, "BoxCollider") for o in objects],
         "objectAnim": [R(o, NS + "ObjectSelectionCI") for o in objects]}])
    for o, (_, _, conducts) in zip(objects, TESTED):
        o["components"][-2]["onReachedGap"] = [call(o, NS + "ObjectSelectionCI",
                                                    "BulbGlowEnableCI" if conducts else "BulbGlowDisableCI")]
    return group, result, tester_labels, objects


# ---------------------------------------------------------------- the screen, the room, the camera
bulb_cell, reset_wires, bulb_inference, bulb_labels, cutter, wires, plus_dot, minus_dot = bulb_and_cell()
torch_group, switch, torch_labels = torch()
tester_group, tester_result, tester_labels, tested_objects = tester()
tc = switch["components"][-2]

setup_buttons = [ui.tints(ui.button_at(n, caption, ((x, -20), (310, 56), ui.T, ui.T)))
                 for n, caption, x in (("BulbCellButton", "Bulb and cell", -340),
                                       ("WorkingTorchButton", "Working torch", -10),
                                       ("ConductorsButton", "Conductors and insulators", 330))]
reset = ui.button_at("ResetButton", "Reset", ((24, 24), (180, 56), ui.BL, ui.BL), color=ui.RESET_RED)
labels_button = ui.button_at("LabelsButton", "Hide Labels", ((224, 24), (226, 56), ui.BL, ui.BL))
torch_row = [ui.button_at(n, caption, ((x, 24), (w, 56), ui.B, ui.B), size=22, active=False)
             for n, caption, x, w in (("TurnCellOneButton", "Turn cell 1", -330, 170),
                                      ("TurnCellTwoButton", "Turn cell 2", -150, 170),
                                      ("AssembleButton", "Assemble Torch Setup", 80, 270),
                                      ("FrontPartButton", "Set front part", 320, 190))]
torch_inference = ui.notice("TorchInference", "<b>Inference</b>\nThe bulb lights only when both cells face the same "
                            "way, the positive end of one against the negative end of the next.",
                            ((24, -190), (470, 190), ui.L, ui.L), (30, 20), 24, align="MiddleLeft",
                            active=False)  # under the holder
tc.update(battOneRotB=R(torch_row[0]), battTwoRotB=R(torch_row[1]), torchSetupB=R(torch_row[2]),
          torchFrontB=R(torch_row[3]))
press(on(switch, NS + "TorchController"),
      *zip(torch_row, ("BatteryOneRot", "BatteryTwoRot", "MoveSetupToTorch", "TorchFrontPartSet")))

view_holder, view_buttons = camera.view_buttons(size=22)
ui.rect(view_holder, (-24, -180), (170, 290), ui.RIGHT, ui.RIGHT)
ui.lay(view_holder, {k.split("/", 1)[1]: r for k, r in camera.VIEW_RECTS.items() if "/" in k})
zoom = ui.rect(ui.slider("ZoomSlider", 20, 100, 60, whole=True), (-24, -410), (170, 30), ui.RIGHT, ui.RIGHT)
# On a card of its own: the room behind it goes dark while the torch shines.
zoom_caption = ui.notice("ZoomCaption", "Zoom", ((-24, -370), (170, 34), ui.RIGHT, ui.RIGHT), (0, 0),
                         text_name="ZoomLabel")

front = ((0, TOP + 0.46, -0.62), (36, 0, 0))
places = {"Front": front, "Left": ((-0.7, TOP + 0.42, -0.25), (32, 60, 0)),
          "Right": ((0.7, TOP + 0.42, -0.25), (32, -60, 0)), "Top": ((0, TOP + 0.78, -0.05), (88, 0, 0))}
cam, target, poses, view_switch = camera.orbit(NS, (0, TOP, -0.02), places, view_buttons, view_holder, zoom,
                                               mouse={"distance": 0.8, "minZoomV": 20, "maxZoomV": 100,
                                                      "ZoomMaxBound": 100,
                                                      "yMinLimit": 5, "yMaxLimit": 89})
camera.zoom_by(cam, NS, zoom, arg=0)

room, lamp_tubes = apparatus.classroom("Classroom", top=TOP)
sun = camera.sun(intensity=0.9)
ceiling_light = point_light("CeilingLight", (0, 2.9, 0.2), color=[1, 1, 0.95, 1], intensity=1.2, range_=8,
                            enabled=True)
probe = O("ReflectionProbe", [{"type": "ReflectionProbe", "intensity": 5.2}], pos=(0, 1.5, 0))
lighting = O("ClassroomLighting", [{"type": NS + "LightMapData", "refleProb": R(probe, "ReflectionProbe"),
                                    "roomLights": [R(sun, "Light"), R(ceiling_light, "Light")],
                                    "litLamps": [R(t) for t in lamp_tubes]}])
post = O("PostProcessing", [{"type": "PostProcessVolume"}])
reflection = O("ReflectionLight", [Anim("ReflectionLight", [], [St("Idle"), St("liightOn")], []),
                                   {"type": NS + "ReflectionLightOnOff"}])
reflection["components"][1].update(reflectionAnimation=R(reflection), postProcessing=R(post, "PostProcessVolume"))

# The guided tour: its button, its exit, and its cards, moved on by what each asks for.
tour_button = ui.button_at("TourButton", "Guided tour", ((-24, -20), (220, 56), ui.TR, ui.TR))
exit_tour = ui.button_at("ExitTourButton", "Exit tour", ((-24, -20), (220, 56), ui.TR, ui.TR), active=False)
# The card's words stop short of its Next, and the card short of the side hint at the right.
card = tour.displayer("TourCard", ((0, -96), (930, 120), ui.T, ui.T), ((-95, 0), (-220, -20), (0, 0), (0.5, 0.5), (1, 1)),
                      ((-14, 0), (150, 52), ui.RIGHT, ui.RIGHT), size=24)
place = tour.card_place(ui.T, (-465, -216), (465, -96), hand=False)
C = lambda text, **kw: tour.instruction(text, place, **kw)  # noqa: E731
torch_button, tester_button = setup_buttons[1], setup_buttons[2]
cards = [
    C("Press the wire cutter on the right of the bench: it strips the insulation off both ends of the four wires.",
      name="Cutter"),
    C("Drag the red wire to its place at the bulb's holder."),
    C("Drag the black wire to its place at the bulb's holder."),
    C("Drag the yellow wire to its place at the cell."),
    C("Drag the green wire to its place at the cell."),
    C("All four wires are in place. Press Next to join their bare ends.",
      nexts=[call(bulb_cell, NS + "BulbAndBattery", "CktCompleteInstruction")]),
    C("Press the dot on the red wire's end."),
    C("Press the yellow wire's end: the red wire joins it."),
    C("Press the black wire's end."),
    C("Press the green wire's end: the circuit is closed and the bulb glows."),
    C("The current flows from the cell through the wires and the bulb and back. Press Reset wires.",
      button=reset_wires),
    C("The circuit is open again and the bulb is dark. Now choose Working torch.", button=torch_button),
    C("Drag the first cell into the torch's holder."),
    C("Drag the second cell in behind it."),
    C("Drag the bulb into its socket at the front of the holder."),
    C("Press the torch's switch to switch it on."),
    C("The bulb stays dark: the cells face opposite ways. Press Turn cell 1.", button=torch_row[0]),
    C("Both cells face the same way: the bulb glows and the classroom darkens. Press Assemble Torch Setup."),
    C("Press Set front part to finish the torch."),
    C("The torch shines its beam. Now choose Conductors and insulators.", button=tester_button),
    C("Press Show Labels to see the names of the tester's parts.", button=labels_button),
    C("Press Hide Labels, then test the objects one by one.", button=labels_button),
    C("Drag the matchbox into the gap between the clips."),
    C("Now the coin."), C("Now the screwdriver."), C("Now the key."), C("Now the nail."), C("Now the eraser."),
    C("Now the pencil."),
    C("Metals let the current through: they are conductors. Wood, paper, plastic and rubber are insulators. "
      "Press Finish to leave the tour."),
]
cards_manager = tour.manager("InstructionsManager", card, tour_button, exit_tour, cards)


screen = screens.canvas("Canvas", setup_buttons + [reset, labels_button, reset_wires] + torch_row + [
         bulb_inference, torch_inference, tester_result, view_holder, zoom, zoom_caption, tour_button, exit_tour, card])

frame = O("UIManager", [{"type": NS + "UIManangerElectricCkt", "instMananger": R(cards_manager, "InstructionsManager"),
                         "instructionButton": R(tour_button, "Button"), "resetB": R(reset, "Button"),
                         "labelTextB": R(labels_button, "Button"),
                         "labelTitleText": R(labels_button["children"][0], "Text"),
                         "bulbBattLabels": R(bulb_labels), "torchLabels": R(torch_labels),
                         "conInsLabels": R(tester_labels), "showHideLableB": R(labels_button, "Button"),
                         "isLabelShow": True, "observeDelayCHelp": 8}])
selector = O("SetupSelector", [{"type": NS + "SelectElectricCktTypes", "bulbCellB": R(setup_buttons[0]),
                                "workingTorchB": R(setup_buttons[1]), "conductorInsulatorB": R(setup_buttons[2]),
                                "bulbCellObject": R(bulb_cell), "torchObject": R(torch_group),
                                "conductorInsulatorObject": R(tester_group),
                                "inferences": [R(bulb_inference), R(torch_inference), R(tester_result)],
                                "clickColor": [0.72, 0.3, 0.02, 1], "unClickColor": ui.BLUE}])
for b, method in zip(setup_buttons, ("BulbCellSelected", "TorchSlected", "ConductorInsuSelected")):
    bind(b, call(selector, NS + "SelectElectricCktTypes", method))
# The tour starts on the bulb and cell, with what it does not ask for locked; leaving it opens the lab afresh.
bind(tour_button, call(cards_manager, "InstructionsManager", "OnClick_StartToShowInstruction"),
     call(cards_manager, "InstructionsManager", "ShowNextInstruction"),
     call(selector, NS + "SelectElectricCktTypes", "BulbCellSelected"))
press(on(frame, NS + "UIManangerElectricCkt"), (exit_tour, "EndTour"), (reset, "ResetScene"),
      (labels_button, "ShowHideLabels"))

STEPS = [
    ("CutInsulation", "Press the wire cutter to strip both ends of the four wires."),
    ("PlaceRedWire", "Drag the red wire to its place at the bulb's holder (or click it)."),
    ("PlaceBlackWire", "Drag the black wire to its place at the bulb's holder."),
    ("PlaceYellowWire", "Drag the yellow wire to its place at the cell."),
    ("PlaceGreenWire", "Drag the green wire to its place at the cell."),
    ("JoinRedEnd", "Join the wires' ends: press a dot, then the dot it joins, or drag one dot onto the other. "
                   "Start with the red wire's end."),
    ("JoinYellowEnd", "Press the yellow wire's end to join the red wire to it."),
    ("JoinBlackEnd", "Press the black wire's end."),
    ("JoinGreenEnd", "Press the green wire's end to close the circuit."),
    ("ObserveBulb", "Observe: the bulb glows, for the current flows round the closed circuit."),
    ("BulbInference", "A bulb glows only in a closed circuit: with Reset wires the circuit opens and it goes out."),
    ("ChooseTorch", "Choose Working torch to build a torch."),
    ("SetFirstCell", "Drag the first cell into the torch's holder."),
    ("SetSecondCell", "Drag the second cell into the holder behind the first."),
    ("SetTorchBulb", "Drag the bulb into its socket at the front of the holder."),
    ("SwitchTorchOn", "Press the switch on the holder to switch the torch on."),
    ("TurnCell", "The bulb is dark: turn a cell with Turn cell 1 or Turn cell 2 until both face the same way."),
    ("ObserveTorch", "Observe: the bulb glows and the classroom goes dark."),
    ("TorchInference", "The cells of a torch must face the same way, + to \u2212, for the current to flow."),
    ("AssembleTorch", "Press Assemble Torch Setup to slide the holder into the torch's body."),
    ("SetFrontPart", "Press Set front part: the reflector turns the glow into a beam."),
    ("ChooseConductors", "Choose Conductors and insulators to test everyday objects."),
    ("TestMatchbox", "Drag the matchbox into the gap between the crocodile clips."),
    ("ObserveMatchbox", "The bulb stays dark: the matchbox does not let the current pass."),
    ("TestCoin", "Now drag the coin into the gap."),
    ("TestOthers", "Test the screwdriver, the key, the nail, the eraser and the pencil: which light the bulb?"),
]
help_canvas = guidance.one_tab(PLAN, "Electric circuits", STEPS)

scene = {"objects": [cam, target] + list(poses.values()) + [view_switch, sun, ceiling_light, probe, lighting, post,
                                                            reflection, room, bulb_cell, torch_group, tester_group,
                                                            screen, frame, selector, cards_manager, help_canvas,
                                                            screens.event_system()]}
write_json(out_path(__file__, "electricCkt.json"), scene)
