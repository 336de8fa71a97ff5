#!/usr/bin/env python3
"""Writes PotentialDivider.json, the potential divider bench: six ready-made circuits of a battery and
resistors on a wooden board, chosen from a list. The student sets the battery (9, 12, 15 V) and the
resistors (0 to 51 ohm) on small edit panels, answers the circuit's question on the answer panel,
and checks it with the multimeter in the top view by pressing the measuring circle beside each
part. The frame: the four views, the information view, the guided tour through circuit 1 and the
guidance. This file holds only the bench's data."""
import functools

from scenes import apparatus, camera, guidance, induction, out_path, placed, screens, ui, write_json
from scenes.core import O, R, bind, bind_each, call, set_active

NS = "PotentialDivider."
TITLE = "Potential Divider"
PLAN = ("Potential divider: choose a circuit, set the battery and the resistors, answer the circuit's "
        "question, then check it with the multimeter.")
STEPS = [("CircuitShown", "Choose a circuit from the list on the left."),
         ("CircuitChosen", "Choose a circuit from the list on the left."),
         ("MeasureMode", "Press Measure to look at the circuit from above with the multimeter."),
         ("MeasureResistor", "Press the white circle beside a resistor to measure the voltage across it."),
         ("ReEnter", "Press Re-enter to go back to the bench with a fresh circuit."),
         ("PickBattery", "Click the battery to change its voltage."),
         ("OpenAnswer", "Press Answer to answer the circuit's question.")]

WOOD = apparatus.WOOD
BLACK, RED = [0.1, 0.1, 0.12, 1], [0.78, 0.1, 0.08, 1]
WIRE = [0.15, 0.25, 0.7, 1]
BEIGE = [0.86, 0.76, 0.55, 1]
BOARD_TOP = 0.03
WIRE_Y = BOARD_TOP + 0.012
# The bands of each colour code: brown-black-black (10), red-black-black (20), orange-white-black
# (39), green-brown-black (51), orange-black-black (30); the fourth band is gold.
BAND = {"black": [0.08, 0.08, 0.08, 1], "brown": [0.45, 0.25, 0.1, 1], "red": [0.85, 0.1, 0.1, 1],
        "orange": [1, 0.5, 0.05, 1], "green": [0.1, 0.6, 0.2, 1], "white": [0.97, 0.97, 0.97, 1],
        "gold": [0.85, 0.7, 0.2, 1]}
CODES = [("black", "black", "black"), ("brown", "black", "black"), ("red", "black", "black"),
         ("orange", "white", "black"), ("green", "brown", "black"), ("orange", "black", "black")]


def P(x, z, y=WIRE_Y):
    return (x, y, z)


def wire(name, points, smooth=True, active=True):
    return apparatus.tube(name, [P(x, z) for x, z in points], 0.006, WIRE, active, thin=True, smooth=smooth)


def lead(name, tag, pos, colour):
    return apparatus.prop(name, "sphere", pos, (0.022, 0.022, 0.022), colour, tag=tag)


def button(name, pos, calls):
    """A measuring circle beside a point: pressed in the top view, shown only there."""
    return apparatus.barrel(name, (pos[0], BOARD_TOP + 0.006, pos[1]), (0.07, 0.006, 0.07),
                            [1, 1, 1, 1], active=False,
                            comps=[{"type": "BoxCollider", "size": [1, 2, 1]},
                                   {"type": NS + "MeasureButton", "onClick": list(calls)}])


def probes(name, a, b):
    """The meter's red and black probes touching two points, shown while that point is measured."""
    top = 0.12
    return apparatus.group(name, (0, 0, 0), [
        apparatus.rod(name + "Red", P(a[0], a[1], WIRE_Y + 0.008), P(a[0] + 0.04, a[1] - 0.16, top), 0.009, RED,
                      mesh="capsule"),
        apparatus.rod(name + "Black", P(b[0], b[1], WIRE_Y + 0.008), P(b[0] - 0.04, b[1] - 0.16, top), 0.009, BLACK,
                      mesh="capsule")], active=False)


def name_card(name, caption, pos, above, value=None):
    """A part's name (and value) on a white card tilted towards the camera, readable from the front and
    from above, on a thin post down to the board `above` below the card's place."""
    # A resistor's card (name and value) in letters as large as the lab's buttons' on a laptop, at the
    # back of the board too: at 5/6 of this size its value was the smallest text on the screen.
    k = 1.2 if value else 1
    width = 0.17 * k if value else max(0.1, 0.028 * len(caption))
    high = 0.08 * k if value else 0.06
    kids = [apparatus.prop(name + "Card", "cube", (0, 0, 0.002), (width, high, 0.003), [1, 1, 1, 1]),
            induction.label3d(name + "Name", caption, (0, 0.017 * k if value else 0, -0.001), size=0.0095 * k)]
    if value:
        kids.append(induction.label3d(name + "Value", value, (0, -0.019 * k, -0.001), size=0.009 * k,
                                      color=[0.6, 0.1, 0.05, 1]))
    face = apparatus.group(name + "Face", (0, 0, 0), kids, rot=(60, 0, 0))
    low = high / 2 * 0.5
    post = apparatus.rod(name + "Post", (0, -above, 0.01), (0, -low, 0.01), 0.003, [0.55, 0.55, 0.58, 1])
    return apparatus.group(name, pos, [post, face])


class Board:
    """One circuit template: its parts on a board, collected for the circuit's fields, and each
    measuring circle with the circuit's operation it calls."""

    def __init__(self, n):
        self.n = n
        self.kids = [apparatus.block("Board%d" % n, (0, BOARD_TOP / 2, 0), (1.45, BOARD_TOP, 0.9), WOOD)]
        self.fields = {}
        self.binds = []
        self.root = None

    def add(self, *objs):
        self.kids.extend(objs)

    def measures(self, method, clicks, fields):
        """A part's fields (name -> reference) and its measuring circles, each bound to `method`."""
        self.fields.update(fields)
        self.binds += [(click, method) for click in clicks]

    def battery(self, x, z0, z1):
        """The battery across (x, z0)-(x, z1), its plus end at z1: three models, one shown."""
        mid = (z0 + z1) / 2
        models, renderers = [], []
        for volts, size, colour in ((9, (0.09, 0.06, 0.16), [0.2, 0.25, 0.3, 1]),
                                    (12, (0.11, 0.075, 0.2), [0.15, 0.35, 0.2, 1]),
                                    (15, (0.13, 0.09, 0.22), [0.45, 0.18, 0.12, 1])):
            case = apparatus.block("Case%dV" % volts, (0, size[1] / 2, 0), size, colour)
            cap = apparatus.barrel("Plus%dV" % volts, (0, size[1] + 0.008, size[2] / 2 - 0.03), (0.03, 0.008, 0.03),
                                   RED)
            models.append(apparatus.group("Battery%dV" % volts, (0, 0, 0), [case, cap], active=volts == 9))
            renderers.append(case)
        label = induction.label3d("BatteryVolts", "9V", (0, 0, -0.001), size=0.011)
        tag = apparatus.group("BatteryTag", (0, 0.14, -0.02), [
            apparatus.prop("BatteryTagCard", "cube", (0, 0, 0.002), (0.11, 0.06, 0.003), [1, 1, 1, 1]), label],
            rot=(60, 0, 0))
        tag_post = apparatus.rod("BatteryTagPost", (0, 0.05, 0.0), (0, 0.125, -0.02), 0.003, [0.55, 0.55, 0.58, 1])
        leads = [lead("BatteryBlackLead", "BlackWire", (0, 0.07, -0.09), BLACK),
                 lead("BatteryRedLead", "RedWire", (0, 0.07, 0.09), RED)]
        click = button("BatteryClick", (x - 0.19, mid), [])
        b = apparatus.group("Battery", (x, BOARD_TOP, mid), models + [tag, tag_post] + leads, tag="Battery", comps=[
            {"type": "BoxCollider", "size": [0.14, 0.12, 0.24], "center": [0, 0.06, 0]}])
        b["components"].append({
            "type": NS + "Battery", "batteryUI": R(label, "TextMesh"),
            "batteryDefaultTexture": [list(c["components"][0]["material"]["colors"]["_Color"]) for c in renderers],
            "batteryDamagedTexture": [[0.12, 0.08, 0.06, 1]] * 3,
            "batteryMaterials": [R(c, "MeshRenderer") for c in renderers],
            "battery9v": R(models[0]), "battery12v": R(models[1]), "battery15v": R(models[2]),
            "batteryClickButton": R(click), "batteryCol": R(b, "BoxCollider")})
        handle = probes("mHandels_Batt", (x, z1 - 0.02), (x, z0 + 0.02))
        self.add(b, click, handle)
        self.measures("MoveWireToBattery", [click], {"battery": R(b, NS + "Battery"), "battryCImage": R(click),
                                                     "mHandels_Batt": R(handle)})
        return b

    def resistor(self, k, a, b, side=1):
        """Resistor k between board points a and b (along x or along z), with its name and value card,
        its measuring circle, the wire that takes its place at 0 ohm, and its probes."""
        (ax, az), (bx, bz) = a, b
        along_x = abs(bx - ax) >= abs(bz - az)
        cx, cz = (ax + bx) / 2, (az + bz) / 2
        length = 0.11
        rot = (0, 0, 90) if along_x else (90, 0, 0)
        body = apparatus.barrel("Resistor_Body", (0, 0, 0), (0.036, length / 2, 0.036), BEIGE, rot=rot)
        body["children"].extend(apparatus.barrel("Band%d" % i, (0, at / (length / 2), 0), (1.08, 0.09, 1.08),
                                                 BAND["gold"] if i == 3 else BAND[CODES[1][i]])
                                for i, at in enumerate((-0.03, -0.015, 0.0, 0.03)))
        body["components"].append({"type": "MeshOutline", "enabled": False})
        half = length / 2
        e1 = (cx - half, cz) if along_x else (cx, cz - half)
        e2 = (cx + half, cz) if along_x else (cx, cz + half)
        ends = [lead("R%dBlackLead" % k, "BlackWire", (e1[0] - cx, 0, e1[1] - cz), BLACK),
                lead("R%dRedLead" % k, "RedWire", (e2[0] - cx, 0, e2[1] - cz), RED)]
        legs = wire("R%dLegs" % k, [a, e1]), wire("R%dLegs2" % k, [e2, b])
        # The card on one side (`side`), the measuring circle on the other.
        card = name_card("R%dLabel" % k, "R%d" % k, (0.0, 0.08, 0.08 * side) if along_x else (0.12 * side, 0.08, 0.0),
                         WIRE_Y - BOARD_TOP + 0.08, "10\u03A9")
        value = card["children"][1]["children"][2]
        res = apparatus.group("Resistor%d" % k, (cx, WIRE_Y, cz), [body] + ends, tag="Resistor", comps=[
            {"type": "BoxCollider", "size": [0.13, 0.06, 0.06] if along_x else [0.06, 0.06, 0.13]}])
        # The wire that takes the resistor's place at 0 ohm, and the resistor's own legs.
        short = wire("R%dWire" % k, [a, b], active=False)
        out = apparatus.group("R%dOut" % k, (0, 0, 0), list(legs))
        label_holder = apparatus.group("R%dLabelHolder" % k, (cx, WIRE_Y, cz), [card])
        off = (0, -0.075 * side) if along_x else (-0.075 * side, 0)
        click = button("R%dClick" % k, (cx + off[0], cz + off[1]), [])
        res["components"].append({
            "type": NS + "Resistor", "resistorBody": R(body), "resistorClickButton": R(click), "wire": R(short),
            "resistorOut": R(out), "resistorUI": R(value, "TextMesh"), "resistorCol": R(res, "BoxCollider")})
        probe = probes("mHandels_Res%d" % k, e2, e1)
        self.add(res, short, out, label_holder, click, probe)
        self.measures("MoveWireToResistor%d" % k, [click], {"resistor%d" % k: R(res, NS + "Resistor"),
                                                            IMAGES[k - 1]: R(click), "mHandels_Res%d" % k: R(probe)})
        return res

    def current_point(self, field, a, b, k, method):
        """A current measuring point: the wire piece from a to b (taken out while the meter is in the
        branch), its measuring circle (the kth of the wires' images and probes, calling `method`) and
        the probes."""
        image, handle = WIRES[k], HANDLE_WIRES[k]
        piece = wire(field + "Wire", [a, b])
        (ax, az), (bx, bz) = a, b
        along_x = abs(bx - ax) >= abs(bz - az)
        cx, cz = (ax + bx) / 2, (az + bz) / 2
        off = (0, 0.07) if along_x else (0.07, 0)
        click = button(field + "Click", (cx + off[0], cz + off[1]), [])
        probe = probes(handle, a, b)
        cp = O(field, [{"type": NS + "CurrentPoint", "currentMeasureClickButton": R(click), "wire": R(piece)}],
               [piece], pos=(0, 0, 0))
        self.add(cp, click, probe)
        self.measures(method, [click], {field: R(cp, NS + "CurrentPoint"), image: R(click), handle: R(probe)})
        return cp

    def pair(self, field, a_click, b_click, images, handle, at, caption, card_at):
        """A parallel pair's combined resistor: its two measuring circles and the card naming the pair."""
        self.add(name_card(field + "Label", caption, P(card_at[0], card_at[1], WIRE_Y + 0.04), WIRE_Y + 0.04 - BOARD_TOP))
        sr = O(field, [{"type": NS + "SimplifiedResistor", "resistorClickButton1": R(a_click),
                        "resistorClickButton2": R(b_click)}], pos=P(*at))
        probe = probes(handle, (at[0] + 0.1, at[1]), (at[0] - 0.1, at[1]))
        self.add(sr, probe)
        self.measures("MoveWireToR" + field[1:], [a_click, b_click], {
            field: R(sr, NS + "SimplifiedResistor"), images[0]: R(a_click), images[1]: R(b_click), handle: R(probe)})
        return sr

    def hidden_handle(self, name):
        h = apparatus.group(name, (0, 0, 0), [], active=False)
        self.add(h)
        self.fields[name] = R(h)

    def finish(self):
        """The template's root, its circuit component, and each measuring circle bound to its operation."""
        comp = {"type": NS + "Circuit%d" % self.n}
        comp.update(self.fields)
        self.root = O("Circuit%d" % self.n, [comp], self.kids, active=False, pos=(0, 0, 0))
        for click, method in self.binds:
            for c in click["components"]:
                if c["type"] == NS + "MeasureButton":
                    c["onClick"] = [call(self.root, NS + "Circuit%d" % self.n, method)]
        return self.root


IMAGES = ["resOneCImage", "resTwoCImage", "resThreeImage", "resFourCImage", "resFiveCImage", "resSixCImage"]
WIRES = ["wireCImage", "wireOneCImage", "wireTwoCImage", "wireThreeCImage", "wireFourCImage", "wireFiveCImage"]
HANDLE_WIRES = ["mHandels_Wire", "mHandels_Wire1", "mHandels_Wire2", "mHandels_Wire3", "mHandels_Wire4",
                "mHandels_Wire5"]
BX = -0.5  # the battery's line, with the rails at z = +-0.3
TOP, BOTTOM = 0.3, -0.3


def series(n, count):
    """Circuits 1 and 2: the resistors along the top rail, the current point on the bottom rail."""
    b = Board(n)
    b.battery(BX, -0.12, 0.12)
    xs = {2: [(-0.3, -0.02), (0.12, 0.4)], 3: [(-0.34, -0.14), (-0.06, 0.14), (0.22, 0.42)]}[count]
    for k, (x0, x1) in enumerate(xs, start=1):
        b.resistor(k, (x0, TOP), (x1, TOP))
    top = [(BX, 0.12), (BX, TOP), (xs[0][0], TOP)]
    b.add(wire("TopLeft", top))
    for k in range(count - 1):
        b.add(wire("Link%d" % k, [(xs[k][1], TOP), (xs[k + 1][0], TOP)]))
    b.add(wire("Right", [(xs[-1][1], TOP), (0.5, TOP), (0.5, BOTTOM), (0.1, BOTTOM)]))
    b.current_point("currentPoint1", (0.1, BOTTOM), (-0.1, BOTTOM), 0, "MoveWireToCurrentPoint")
    b.add(wire("BottomLeft", [(-0.1, BOTTOM), (BX, BOTTOM), (BX, -0.12)]))
    return b.finish()


def parallel(n, xs, cp_fields, cp_methods):
    """Circuits 3 and 4: one branch per resistor between the rails, each with its current point; the
    battery's current point on the top rail."""
    b = Board(n)
    b.battery(BX, -0.12, 0.12)
    b.add(wire("BatteryUp", [(BX, 0.12), (BX, TOP), (-0.42, TOP)]))
    b.current_point("batteryCurrentPoint", (-0.42, TOP), (-0.26, TOP), 0, "MoveWireToBatteryCurrentPoint")
    # The rails turn down into the last branch as one wire bent square at its corners: two wires
    # meeting end to end at a corner left the end of one standing out of it.
    turn = 0.03
    b.add(wire("TopRail", [(-0.26, TOP), (xs[-1], TOP), (xs[-1], TOP - turn)], smooth=False))
    b.add(wire("BottomRail", [(BX, -0.12), (BX, BOTTOM), (xs[-1], BOTTOM), (xs[-1], BOTTOM + turn)], smooth=False))
    for k, x in enumerate(xs, start=1):
        last = k == len(xs)
        b.current_point(cp_fields[k - 1], (x, TOP - turn if last else TOP), (x, 0.12), k, cp_methods[k - 1])
        b.resistor(k, (x, 0.12), (x, -0.14))
        b.add(wire("Branch%dDown" % k, [(x, -0.14), (x, BOTTOM + turn if last else BOTTOM)]))
    return b.finish()


def circuit5():
    """The pair R1 | R2, the pair R3 | R4 and R5 in series: the pairs on two paths each along the top
    of the board, R5 down the right side."""
    b = Board(5)
    b.battery(BX, -0.12, 0.12)
    pairs = {1: (-0.38, -0.04), 3: (0.04, 0.38)}
    b.add(wire("BatteryUp", [(BX, 0.12), (BX, 0.15), (pairs[1][0], 0.15)]))
    for first, (x0, x1) in pairs.items():
        for k, z in ((first, 0.3), (first + 1, 0.02)):
            b.add(wire("Split%d" % k, [(x0, 0.15), (x0, z), (x0 + 0.03, z)]))
            b.current_point("resistor%dCurrentPoint" % k, (x0 + 0.03, z), (x0 + 0.13, z), k - 1,
                            "MoveWireToR%dCurrentPoint" % k)
            b.resistor(k, (x0 + 0.13, z), (x1, z))
            b.add(wire("Join%d" % k, [(x1, z), (x1, 0.15)]))
    b.add(wire("PairLink", [(pairs[1][1], 0.15), (pairs[3][0], 0.15)]))
    b.add(wire("ToR5", [(pairs[3][1], 0.15), (0.5, 0.15), (0.5, 0.1)]))
    b.current_point("resistor5CurrentPoint", (0.5, 0.1), (0.5, -0.02), 4, "MoveWireToR5CurrentPoint")
    b.resistor(5, (0.5, -0.02), (0.5, -0.28))
    b.add(wire("Return", [(0.5, -0.28), (0.5, BOTTOM), (BX, BOTTOM), (BX, -0.12)]))
    # The pairs' own circles: two beside each pair, on the rail between its paths.
    p12a, p12b = button("Pair12A", (-0.36, -0.13), []), button("Pair12B", (-0.06, -0.13), [])
    p34a, p34b = button("Pair34A", (0.06, -0.13), []), button("Pair34B", (0.3, -0.13), [])
    b.add(p12a, p12b, p34a, p34b)
    b.pair("resistor12", p12a, p12b, ("resSixCImage", "resSixCImage_1"), "mHandels_Res6_1", (-0.21, 0.15),
           "R1 | R2", (-0.21, -0.13))
    b.pair("resistor34", p34a, p34b, ("resSevenCImage", "resSevenCImage_1"), "mHandels_Res7_1", (0.21, 0.15),
           "R3 | R4", (0.18, -0.13))
    b.hidden_handle("mHandels_Res6")
    b.hidden_handle("mHandels_Res7")
    return b.finish()


def circuit6():
    """Three branches between the rails: R1 then the pair R2 | R3; R4 then R5; R6 alone."""
    b = Board(6)
    b.battery(BX, -0.12, 0.12)
    b.add(wire("BatteryUp", [(BX, 0.12), (BX, TOP), (-0.44, TOP)]))
    b.current_point("batteryCurrentPoint", (-0.44, TOP), (-0.32, TOP), 0, "MoveWireToBatteryCurrentPoint")
    b.add(wire("TopRail", [(-0.32, TOP), (0.52, TOP)]))
    b.add(wire("BottomRail", [(BX, -0.12), (BX, BOTTOM), (0.52, BOTTOM)]))
    # Branch 1 at x = -0.2: R1, then the pair R2 (left) and R3 (right).
    b.current_point("r1CurrentPoint", (-0.2, TOP), (-0.2, 0.22), 1, "MoveWireToR1CurrentPoint")
    b.resistor(1, (-0.2, 0.22), (-0.2, 0.08))
    b.add(wire("Split23", [(-0.2, 0.08), (-0.2, 0.05), (-0.36, 0.05), (-0.36, 0.03)]),
          wire("Split23b", [(-0.2, 0.05), (-0.04, 0.05), (-0.04, 0.03)]))
    b.current_point("r2CurrentPoint", (-0.36, 0.03), (-0.36, -0.05), 2, "MoveWireToR2CurrentPoint")
    b.current_point("r3CurrentPoint", (-0.04, 0.03), (-0.04, -0.05), 3, "MoveWireToR3CurrentPoint")
    b.resistor(2, (-0.36, -0.05), (-0.36, -0.2), side=-1)
    b.resistor(3, (-0.04, -0.05), (-0.04, -0.2))
    b.add(wire("Join23", [(-0.36, -0.2), (-0.36, -0.23), (-0.04, -0.23), (-0.04, -0.2)]),
          wire("Down23", [(-0.2, -0.23), (-0.2, BOTTOM)]))
    # Branch 2 at x = 0.22: R4 and R5.
    b.current_point("r4_5CurrentPoint", (0.22, TOP), (0.22, 0.22), 4, "MoveWireToR4_5CurrentPoint")
    b.resistor(4, (0.22, 0.22), (0.22, 0.04))
    b.resistor(5, (0.22, -0.02), (0.22, -0.2))
    b.add(wire("Link45", [(0.22, 0.04), (0.22, -0.02)]), wire("Down5", [(0.22, -0.2), (0.22, BOTTOM)]))
    # Branch 3 at x = 0.52: R6.
    b.current_point("r6CurrentPoint", (0.52, TOP), (0.52, 0.2), 5, "MoveWireToR6CurrentPoint")
    b.resistor(6, (0.52, 0.12), (0.52, -0.12))
    b.add(wire("Link6", [(0.52, 0.2), (0.52, 0.12)]), wire("Down6", [(0.52, -0.12), (0.52, BOTTOM)]))
    p23a, p23b = button("Pair23A", (-0.32, -0.27), []), button("Pair23B", (-0.08, -0.27), [])
    b.add(p23a, p23b)
    b.pair("resistor23", p23a, p23b, ("resSevenCImage", "resSevenCImage_1"), "mHandels_Res7_1", (-0.2, -0.23),
           "R2 | R3", (-0.2, -0.36))
    b.hidden_handle("mHandels_Res7")
    return b.finish()


templates = [series(1, 2), series(2, 3),
             parallel(3, [0.0, 0.4], ["resistor1CurrentPoint", "resistor2CurrentPoint"],
                      ["MoveWireToResistor1CurrentPoint", "MoveWireToResistor2CurrentPoint"]),
             parallel(4, [-0.1, 0.15, 0.4], ["resistor1CurrentPoint", "resistor2CurrentPoint", "resistor3CurrentPoint"],
                      ["MoveWireToR1CurrentPoint", "MoveWireToR2CurrentPoint", "MoveWireToR3CurrentPoint"]),
             circuit5(), circuit6()]
template_holder = apparatus.group("CircuitTemplates", (0, 0, 0), templates)
circuit_place = apparatus.group("CircuitPlace", (0, 0, 0), [])
bench = O("Bench", [], [apparatus.table(), circuit_place, template_holder])

# ---- the camera and its poses ----------------------------------------------------------------------

POSES = {"Front": ((0, 0.95, -1.25), (36, 0, 0)), "Top": ((0, 1.5, 0.0), (90, 0, 0)),
         "Left": ((-1.25, 0.95, -0.2), (34, 80, 0)), "Right": ((1.25, 0.95, -0.2), (34, -80, 0))}
view_markers = camera.poses(POSES)
# Over the board a little to its right, so the right-hand panels leave every measuring circle free.
top_pose = O("TopCameraPosition", pos=(0.15, 1.5, -0.12), rot=(90, 0, 0))
info_pose = O("InfoCameraPosition", pos=(-0.35, 0.55, -0.75), rot=(32, 18, 0))
original_pose = O("OriginalCameraPosition", pos=POSES["Front"][0], rot=POSES["Front"][1])
side_pose = O("CircuitSideCamera", pos=(0.6, 1.5, -0.12), rot=(90, 0, 0))
poses_holder = apparatus.group("CameraPoses", (0, 0, 0), list(view_markers.values()) + [top_pose, info_pose,
                                                                                        original_pose, side_pose])


# The screen's controls, placed by their top left corners unless told, their words 22 high.
Btn, Txt, Box = functools.partial(placed.button, text=22), functools.partial(placed.words, text=22), placed.box


# ---- the circuit list ---------------------------------------------------------------------------------

CIRCUIT_NAMES = ["Circuit 1: two in series", "Circuit 2: three in series", "Circuit 3: two in parallel",
                 "Circuit 4: three in parallel", "Circuit 5: pairs in series", "Circuit 6: three branches"]
circuit_buttons = [ui.tints(Btn("Circuit%dButton" % (k + 1), name, (10, -10 - 96 * k), (280, 84), text=20))
                   for k, name in enumerate(CIRCUIT_NAMES)]
list_content = ui.at(O("CircuitListContent", [], circuit_buttons, ui=True), (0, 0), (300, 20 + 96 * 6), ui.TL)
list_view = ui.at(O("CircuitList", [{"type": "Image", "color": [0.9, 0.93, 0.97, 0.95]}, {"type": "RectMask2D"}],
                    [list_content], ui=True), (20, -185), (300, 400), ui.TL)
list_view["components"].append({"type": "ScrollRect", "content": R(list_content, "RectTransform"),
                                 "horizontal": False, "vertical": True, "movementType": "Clamped", "inertia": False,
                                 # a row a notch of the wheel (at 1 a notch moved it a unit)
                                 "scrollSensitivity": 96})
list_title = ui.paint(Txt("CircuitListTitle", "Choose a circuit", (20, -140), (300, 40), align="MiddleCenter"), ui.PANEL)

# ---- the bench controls -------------------------------------------------------------------------------

title = ui.paint(Txt("Title", TITLE, (0, -20), (520, 56), ui.T, text=34, align="MiddleCenter"), ui.PANEL)
info_button, validation_button, measurement_button, reenter_button = (
    ui.tints(Btn(n, c, (x, 20), (w, 60), ui.BL)) for n, c, x, w in (
        ("InfoButton", "Info view", 20, 180), ("AnswerButton", "Answer", 210, 150),
        ("MeasureButton", "Measure", 370, 150), ("ReEnterButton", "Re-enter", 530, 150)))
reenter_button["components"][1]["interactable"] = False

diagram_holder = Box("CircuitDiagram", [ui.fill(ui.text("DiagramPlaceholder", "Choose a circuit: its diagram shows here.",
                                                       size=22), 12)], (-20, -96), (560, 150), ui.TR)
formula_holder = Box("CircuitFormula", [ui.fill(ui.text("FormulaPlaceholder", "... and its formula here.", size=22),
                                                12)], (-20, -256), (560, 110), ui.TR)

DIAGRAMS = ["R1 and R2 in series across the battery.",
            "R1, R2 and R3 in series across the battery.",
            "R1 and R2 in parallel across the battery.",
            "R1, R2 and R3 in parallel across the battery.",
            "The pair R1 | R2, the pair R3 | R4 and R5 in series.",
            "Three branches in parallel: R1 with R2 | R3; R4 with R5; R6."]
FORMULAS = ["V<sub>2</sub> = R<sub>2</sub> / (R<sub>1</sub> + R<sub>2</sub>) \u00d7 V",
            "V<sub>3</sub> = R<sub>3</sub> / (R<sub>1</sub> + R<sub>2</sub> + R<sub>3</sub>) \u00d7 V",
            "I<sub>2</sub> = V / R<sub>2</sub>",
            "I<sub>3</sub> = V / R<sub>3</sub>",
            "V<sub>5</sub> = R<sub>5</sub> \u00d7 V / (R<sub>12</sub> + R<sub>34</sub> + R<sub>5</sub>)",
            "I<sub>6</sub> = V / R<sub>6</sub>"]
diagram_cards = [ui.fill(O("Diagram%d" % (k + 1), [{"type": "Image", "color": [1, 1, 1, 1]}], [
    ui.rect(ui.text("DiagramTitle%d" % (k + 1), CIRCUIT_NAMES[k], size=26), (0, -10), (-24, 44), (0, 1), (0.5, 1),
            (1, 1)),
    ui.rect(ui.text("DiagramText%d" % (k + 1), d, size=22), (0, 14), (-24, 70), (0, 0), (0.5, 0), (1, 0))],
    active=False, ui=True), 0) for k, d in enumerate(DIAGRAMS)]
formula_cards = [ui.fill(O("Formula%d" % (k + 1), [{"type": "Image", "color": [1, 1, 1, 1]}], [
    ui.fill(ui.text("FormulaText%d" % (k + 1), "Formula: " + f, size=26), 10)], active=False, ui=True), 0)
    for k, f in enumerate(FORMULAS)]
# The cards' templates wait, hidden, where their copies show.
card_holder = ui.whole("CardTemplates", [
    ui.at(O("DiagramTemplates", [], diagram_cards, ui=True), (-20, -96), (560, 150), ui.TR),
    ui.at(O("FormulaTemplates", [], formula_cards, ui=True), (-20, -256), (560, 110), ui.TR)], active=False)


def EditPanel(name, heading, lo, hi, ticks, start):
    # The slider starts where a fresh part stands (9 V, 10 ohm), so opening a panel on one changes nothing.
    slider = ui.at(ui.slider(name + "Slider", lo, hi, start, whole=True), (0, 10), (380, 30), ui.C)
    marks = [Txt(name + "Tick%d" % i, t, (-190 + 380 * i / (len(ticks) - 1), -34), (70, 30), ui.C, text=20,
                 align="MiddleCenter") for i, t in enumerate(ticks)]
    close = Btn(name + "Close", "Close", (0, 12), (140, 50), ui.B)
    panel = Box(name, [Txt(name + "Heading", heading, (0, -10), (420, 40), ui.T, align="MiddleCenter"), slider,
                       close] + marks, (-20, -50), (460, 230), ui.RIGHT, active=False)
    return panel, slider, close


battery_panel, battery_slider, battery_close = EditPanel("BatteryPanel", "Battery voltage", 0, 2, ["9V", "12V", "15V"], 0)
resistor_panel, resistor_slider, resistor_close = EditPanel("ResistorPanel", "Resistance (0 is a wire)", 0, 5,
                                                            ["0", "10", "20", "30", "39", "51"], 1)

answer_title = Txt("AnswerQuestion", "", (0, -16), (520, 50), ui.T, text=30, align="MiddleCenter")
answer_shown = ui.fill(ui.text("AnswerFieldText", "", 26), 6)
answer_hint = ui.fill(ui.text("AnswerFieldPlaceholder", "type your answer", 20, color=[0.4, 0.4, 0.45, 1]), 6)
answer_field = ui.at(O("AnswerField", [{"type": "Image", "color": [1, 1, 1, 1]},
                                       {"type": "InputField", "textComponent": R(answer_shown, "Text"),
                                        "placeholder": R(answer_hint, "Text")}],
                       [answer_hint, answer_shown], ui=True), (0, 0), (260, 56), ui.C)
submit = Btn("SubmitAnswer", "Submit", (0, 20), (180, 56), ui.B)
# Above the board in the front view, where the student answers: the resistors and their values stay in sight.
answer_panel = Box("AnswerPanel", [answer_title, answer_field, submit], (0, 322), (560, 240), ui.C, active=False,
                   color=[0.93, 0.95, 0.99, 0.98])

verdict_text = ui.fill(ui.text("VerdictText", "", 26), 8)
verdict = Box("Verdict", [verdict_text], (-20, -376), (560, 60), ui.TR, active=False, color=ui.YELLOW)
failed = Box("ShortCircuit", [ui.fill(ui.text("ShortCircuitText", "Short circuit! The battery is damaged.", 26), 8)],
             (0, 330), (640, 60), ui.B, active=False, color=[1, 0.85, 0.82, 0.98])

# ---- the multimeter ----------------------------------------------------------------------------------

display_text = ui.fill(ui.text("MeterDisplay", "", 34), 8)
display_on = ui.fill(O("MeterOn", [{"type": "Image", "color": [0.75, 0.95, 0.75, 1]}], ui=True), 0)
display = ui.at(O("MeterScreen", [{"type": "Image", "color": [0.55, 0.6, 0.55, 1]}], [display_on, display_text],
                  ui=True), (0, -14), (300, 64), ui.T)
knob = ui.at(O("MeterKnob", [{"type": "Image", "color": [1, 1, 1, 1],
                               "sprite": {"asset": "textures/PotentialDivider/dial.png"}}], ui=True), (-120, -30),
             (120, 120), ui.C)
# The dial's positions as a two-by-two block right of the knob.
meter_buttons = [Btn("Meter" + n, c, (60 + 100 * (i % 2), -8 - 62 * (i // 2)), (90, 52), ui.C)
                 for i, (n, c) in enumerate((("Voltage", "V"), ("Current", "A"), ("Resistance", "\u03A9"),
                                             ("Off", "Off")))]
meter_caption = Txt("MeterName", "Multimeter", (0, 8), (300, 34), ui.B, align="MiddleCenter", color=[1, 1, 1, 1])
multimeter = ui.at(O("Multimeter", [{"type": "Image", "color": [0.2, 0.22, 0.26, 1]}],
                     [display, knob, meter_caption] + meter_buttons, ui=True), (0, -1000), (520, 300), ui.B)
meter_comp = {"type": NS + "Multimeter", "multimeterButton": R(knob, "RectTransform"),
              "multimeterDisplay": R(display_text, "Text"), "multiONPanel": R(display_on),
              "measureButtonOriginal": [1, 1, 1, 1], "measureButtonChage": [1, 0.55, 0.1, 1]}
multimeter["components"].append(meter_comp)
bind_each(meter_buttons, multimeter, NS + "Multimeter",
          ("RotateToVoltage", "RotateToCurrent", "RotateToResistance", "RotateToOriginal"))

# ---- views ---------------------------------------------------------------------------------------------

VIEW_ORDER = ("Front", "Top", "Left", "Right")
view_buttons = {v: ui.tints(Btn(v + "ViewButton", v, (-20 - 130 * (3 - i), 20), (120, 56), ui.BR))
                for i, v in enumerate(VIEW_ORDER)}
view_caption = ui.paint(Txt("CameraViewCaption", "Front View", (-20, 84), (510, 40), ui.BR, align="MiddleCenter"),
                        ui.PANEL)

# ---- the guided tour -----------------------------------------------------------------------------------

tour_button = Btn("TourButton", "Guided tour", (-20, -20), (220, 60), ui.TR)
exit_tour = Btn("ExitTourButton", "Exit tour", (-20, -20), (220, 60), ui.TR, active=False)
banner = ui.paint(Txt("TourBanner", "Guided tour", (330, -24), (250, 48), ui.TL, align="MiddleCenter"), ui.YELLOW)
instruction_image = ui.whole("InstructionImage", [banner], active=False)
objective_next = Btn("ObjectiveNext", "Next", (0, 18), (160, 56), ui.B)
objective = Box("ObjectivePanel", [
    ui.rect(ui.text("ObjectiveText", "Objective: find the voltage across R2 of circuit 1, then check it with the "
                    "multimeter.", size=26), (0, -20), (-40, 120), ui.TL, ui.T, ui.TR), objective_next],
    (0, 1250), (700, 230), ui.C, active=False)


def Hint(name, caption, with_button=None):
    kids = [ui.rect(ui.text(name + "Text", caption, size=24), (0, -8), (-24, 70), ui.TL, ui.T, ui.TR)]
    if with_button:
        kids.append(Btn(name + "ShowMe", with_button, (0, 10), (190, 50), ui.B))
    return Box(name, kids, (20, 230), (540, 150 if with_button else 100), ui.BL, active=False, color=ui.YELLOW)


# Each hint: its field, its words and, for a step its Show me takes for the student, the tour's method.
HINTS = [("scrollCktI", "Scroll the list of circuits up to see them all.", None),
         ("clickCktOneI", "Now choose Circuit 1.", None),
         ("cameraLeftClickI", "Press the Left view button.", None),
         ("cameraFrontClickI", "Press the Front view button to look at the bench.", None),
         ("clickInfoI", "Press Info view for a close look at the circuit.", None),
         ("resistorClickI", "Click a resistor on the bench to change its value.", "ResistorClick"),
         ("resistorValueChangeI", "Move the slider to 30 ohm.", "ResisterValueChange"),
         ("resistorCloesValueI", "Close the resistor panel.", None),
         ("resistorValueMeasureI", "Press the white circle beside R1 to measure the voltage across it.", None),
         ("multimeterClickI", "Turn the meter to resistance: press the \u03A9 button.", None),
         ("batteryclickI", "Click the battery to change its voltage.", "BatteryClickInstruction"),
         ("batteryValueChangeI", "Move the slider to 12 V.", "BatteryValueChangeInstruction"),
         ("batteryValueCloseI", "Close the battery panel.", None),
         ("quizI", "Press Answer to see the circuit's question.", None),
         ("enterValueI", "Type your answer for V2 and press Submit.", None),
         ("resitorValueCheckOneI", "Measure across R1.", None),
         ("resistorValueTwoI", "Measure across R2.", None),
         ("currentValueCheckI", "Press the white circle on the bottom wire to measure the current.", None),
         ("instructionDoneMI", "Well done! Press Exit tour to work on your own.", None)]
hints = {n: Hint(n, c, "Show me" if m else None) for n, c, m in HINTS}

# ---- the frame's objects -------------------------------------------------------------------------------

touch_ok = Btn("TouchHintOK", "OK", (0, 10), (100, 44), ui.B)
touch_hint = Box("TouchHint", [ui.rect(ui.text("TouchHintText", "Measure view: drag with the right button to "
                                                "move, turn the wheel to zoom.", size=20), (0, -8), (-20, 80), ui.TL,
                                       ui.T, ui.TR), touch_ok], (-20, 140), (500, 130), ui.BR, active=False,
                 color=ui.YELLOW)
bind(touch_ok, set_active(touch_hint, False))

screen = ui.canvas("Canvas", [title, list_title, list_view, diagram_holder, formula_holder, info_button,
                              validation_button, measurement_button, reenter_button, battery_panel, resistor_panel,
                              answer_panel, verdict, failed, multimeter, view_caption] + list(view_buttons.values())
                   + [tour_button, exit_tour, instruction_image, objective] + list(hints.values())
                   + [touch_hint, card_holder])

frame = O("Frame", [{"type": "PostProcessVolume"}])
ui_manager = {
    "type": NS + "UIManager", "batteryUI": R(battery_panel), "resistorUI": R(resistor_panel),
    "batterySlider": R(battery_slider, "Slider"), "resistorSlider": R(resistor_slider, "Slider"),
    "validationPanel": R(answer_panel), "validationPanelTitle": R(answer_title, "Text"),
    "validationPanelInputField": R(answer_field, "InputField"), "allowReEnterButton": R(reenter_button, "Button"),
    "circuitFinalMessage": R(verdict_text, "Text"), "circuitFailedMessage": R(failed),
    "validationButton": R(validation_button, "Button"), "measurementButton": R(measurement_button, "Button"),
    "infoButton": R(info_button, "Button"), "multimeter": R(multimeter, "RectTransform"),
    "circuitPlace": R(circuit_place, "Transform")}
app_manager = {
    "type": NS + "AppManager", "templatePrefabs": [R(t) for t in templates],
    "circuitImages": [R(c) for c in diagram_cards], "templateFormulas": [R(c) for c in formula_cards],
    "circuitSourceImage": R(diagram_holder), "formulaSourceImage": R(formula_holder),
    "resistorColorCode": [{"bands": [BAND[c] for c in code] + [BAND["gold"]]} for code in CODES]}
views = {"type": NS + "CameraSwitch", "frontCamGO": R(view_markers["Front"]), "topCamGO": R(view_markers["Top"]),
         "leftCameGO": R(view_markers["Left"]), "rightCameGO": R(view_markers["Right"]), "camRotationSpeed": 1,
         "CamView": R(view_caption, "Text"), **{v.lower() + "Button": R(b, "Button") for v, b in view_buttons.items()}}
tour = {"type": NS + "InstructionDataScriptPotentialDivider", "objectivePanel": R(objective),
        "objectiveTransform": R(objective, "RectTransform"), "objectiveTarget": [0, 40],
        "instructionImage": R(instruction_image), "instructionButton": R(tour_button), "exitInstruction": R(exit_tour),
        "cktButtons": [R(b, "Button") for b in circuit_buttons], "startingImageCkt": R(list_content, "RectTransform"),
        "postProcessVolume": R(frame, "PostProcessVolume"), **{n: R(h) for n, h in hints.items()}}
frame["components"] += [ui_manager, app_manager, views, tour, {"type": NS + "MouseCursor"}]

main_camera = camera.main(pos=POSES["Front"][0], rot=POSES["Front"][1], outline=True, comps=[
    {"type": NS + "CameraMovement", "topCameraPosition": R(top_pose, "Transform"),
     "infoCameraPosition": R(info_pose, "Transform"), "originalCameraPosition": R(original_pose, "Transform"),
     "circuitSideCamera": R(side_pose, "Transform")},
    {"type": NS + "MouseMovement", "mobileControlMessage": R(touch_hint)}])
views["mainCam"] = R(main_camera)

for k, b in enumerate(circuit_buttons):
    bind(b, call(frame, NS + "UIManager", "LoadCircuitModel", k))
GUIDE = "InstructionDataScriptPotentialDivider"
BINDS = [(info_button, "UIManager", "ShowInformation"),
         (validation_button, "UIManager", "CheckValidation"),
         (measurement_button, "UIManager", "MeasurementMode"),
         (reenter_button, "UIManager", "AllowReEnterValue"),
         (submit, "UIManager", "SubmitButtonPressed"), (battery_close, "UIManager", "CloseUI"),
         (resistor_close, "UIManager", "CloseUI"), (tour_button, GUIDE, "InstructionClick"),
         (exit_tour, GUIDE, "ExitInstructinoMode"), (objective_next, GUIDE, "ObjectiveNextClick")]
BINDS += [(view_buttons[v], "CameraSwitch", "Camera%sView" % v) for v in VIEW_ORDER]
# The hints' Show me buttons do their step for the student.
BINDS += [(hints[h]["children"][1], GUIDE, m) for h, _, m in HINTS if m]
for b, comp, method in BINDS:
    bind(b, call(frame, NS + comp, method))

help_canvas = guidance.one_tab(PLAN, TITLE, STEPS, hint_rect=((20, 100), (600, 110), ui.BL, ui.BL))

scene = {"objects": [main_camera, camera.sun(), bench, poses_holder, frame, screen, help_canvas,
                     screens.event_system()]}
write_json(out_path(__file__, "PotentialDivider.json"), scene)
