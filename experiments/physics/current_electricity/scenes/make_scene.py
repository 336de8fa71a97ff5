#!/usr/bin/env python3
"""Writes CurrentElectricity.json: the current electricity lab. Its tab ("1.1", the V-I curve of a
wire) is a holder that builds a fresh copy of its bench and panel when opened: the student places
the battery, the ammeter and the voltmeter on the stands A, B and C, fixes the placement, turns
terminals round, connects the wires and presses the plug key; then sets the wire, the supply and
the rheostat, records five readings, plots V against I and answers the resistance, resistivity and
resistance-per-length questions. The frame: pause and reset, the views and zoom, the camera lesson,
the guidance and the guided tour's cards. This file holds only the bench's data."""
import functools
import math

from scenes import apparatus, camera as camera_views, electric, gaslaw, guidance, holders, induction, kit, out_path, ui
from scenes import screens, write_json
from scenes import placed, tour
from scenes.core import O, R, call, component, find
from scenes.curves import colour, move, show

NS = "CurrentElectricity."
WOOD = apparatus.WOOD
BLACK, RED, COPPER = [0.12, 0.12, 0.14, 1], [0.75, 0.1, 0.08, 1], [0.85, 0.5, 0.22, 1]
DARK_RED = [0.55, 0, 0, 1]
BRASS, GREY = [0.8, 0.66, 0.25, 1], [0.35, 0.36, 0.4, 1]
WIRE = [0.2, 0.22, 0.7, 1]
MATERIALS = [("Copper", "#D8803A"), ("Gold", "#E8C04A"), ("Silver", "#D0D4DA"), ("Aluminium", "#B8BEC6"),
             ("Iron", "#6E6A66"), ("Tungsten", "#8C8F99")]


# The panels' controls, placed by their top left corners.
Btn, Txt, Panel, Field, Slider = placed.button, placed.words, placed.box, placed.field, placed.slider


Label3d = induction.label3d


# ---- the frame's controls ----------------------------------------------------------------------

# The electrical benches, then the gas-law activities the lab carries (the kit's gas-law family), one
# tab each, as wide as its caption; the bar keeps clear of the V-I bench's readouts at the top left
# and of Reset and Pause at the top right.
TAB_CAPTIONS = [("1.1", "V-I curve", 130), ("1.2", "Metre bridge", 150), ("1.3", "Ideal gas", 130),
                ("1.4", "Boyle's law", 140), ("1.5", "Degrees of freedom", 200), ("1.6", "Tyre pressure", 160)]
TAB_GAP = 8
TAB_BAR_W = sum(w for _, _, w in TAB_CAPTIONS) + TAB_GAP * (len(TAB_CAPTIONS) - 1)
TAB_LEFTS = [sum(w + TAB_GAP for _, _, w in TAB_CAPTIONS[:k]) for k in range(len(TAB_CAPTIONS))]
TABS = [ui.at(ui.button(n, caption, size=18), (left + w / 2 - TAB_BAR_W / 2, 0), (w, 56))
        for (n, caption, w), left in zip(TAB_CAPTIONS, TAB_LEFTS)]
tab_vi, tab_bridge = TABS[:2]
# The bar's left end at x = 610 of 1920, past the readouts (which end at 590).
tab_bar = ui.at(O("TabBar", [], TABS, ui=True), (610 + TAB_BAR_W / 2 - 960, -20), (TAB_BAR_W, 60), ui.T)

# The frame: no sound button; the lab's objective on the board the benches write their own on.
frame = holders.Frame(NS, "Objective: open the V-I curve tab.", objective_at=((20, 20), (640, 96)), sound=False,
                      objective_name="BackBoard", objective_align="MiddleLeft",
                      lesson_end="Well done. Open the V-I curve tab to begin.")
# The one-time controls hint low in the middle, right of the bridge's resistance box, left of the zoom row:
# every tab's panels and tables stand on the left, where the frame puts it.
ui.at(frame.controls_hint, (200, 20), (360, 120), ui.B)

panel_holders = {n: ui.fill(O("Panel" + n, active=False, ui=True)) for n, _, _ in TAB_CAPTIONS}

# ---- the V-I bench ------------------------------------------------------------------------------

STANDS = {"A": -0.42, "B": 0.0, "C": 0.42}
STAND_Z = 0.02
PIECE_Z = -0.28


def Stand(name, x):
    pad = apparatus.block(name + "Pad", (0, 0.006, 0), (0.2, 0.012, 0.16), [0.55, 0.58, 0.62, 1])
    letter = induction.tag3d(name + "Letter", name, (0, 0.05, 0.09), size=0.011, card=0.055)
    return O(name, [{"type": "BoxCollider", "size": [0.2, 0.03, 0.16], "center": [0, 0.015, 0]},
                    {"type": NS + "OnClickMove", "TAG": "END"}], [pad, letter], pos=(x, 0, STAND_Z))


def Terminal(name, sign, x, colour_, y=0.1, z=-0.05):
    """A terminal post with its sign on a white card above it (red + or black -)."""
    kids = [apparatus.prop(name + "Post", "cylinder", (0, 0, 0), (0.018, 0.012, 0.018), colour_)]
    if sign:
        # The card is wide for its letter, so that the whole of the letter's box lies on white.
        kids.append(apparatus.group(name + "Card", (0, 0.045, -0.01), [
            apparatus.prop(name + "CardBack", "cube", (0, 0, 0.003), (0.052, 0.052, 0.003), [1, 1, 1, 1]),
            Label3d(name + "Sign", sign, (0, 0, -0.001), size=0.009, color=DARK_RED if sign == "+" else BLACK)]))
    return apparatus.group(name, (x, y, z), kids)


def Piece(name, x, body, plus_right):
    """A piece on the bench: its body, its plus and minus terminals (the labels the terminal switch
    swaps), a sphere to press it by."""
    plus_x, minus_x = (0.06, -0.06) if plus_right else (-0.06, 0.06)
    plus = Terminal(name + "Plus", "+", plus_x, RED)
    minus = Terminal(name + "Minus", "-", minus_x, BLACK)
    plus["active"] = minus["active"] = False
    o = O(name, [{"type": "SphereCollider", "radius": 0.11, "center": [0, 0.07, 0]},
                 {"type": NS + "OnClickMove", "TAG": "START"}], body + [plus, minus], pos=(x, 0, PIECE_Z))
    return o, plus, minus


battery_body = [apparatus.block("BatteryCase", (0, 0.05, 0), (0.18, 0.1, 0.09), [0.15, 0.18, 0.22, 1]),
                induction.tag3d("BatteryVolts", "4 V", (0, 0.055, -0.052), size=0.014, card=0.075)]


def Meter(name, letter):
    # Zero on the left of the dial, the needle turning clockwise with the reading; the meter's letter on
    # a card of its own at the foot of the dial.
    m = induction.galvanometer(name + "Meter", (0, 0.12, 0), name + "Needle", letter=None, pivot=name + "Pivot")
    m["transform"]["scale"] = [0.6, 0.6, 0.6]
    base = apparatus.block(name + "Base", (0, 0.02, 0), (0.2, 0.04, 0.08), [0.25, 0.25, 0.28, 1])
    return [base, m, induction.tag3d(name + "Letter", letter, (0, 0.075, -0.03), size=0.012, card=0.065)]


# The pieces stand in the front row between the stands' places, so that every stand shows past them.
battery, battery_plus, battery_minus = Piece("BatteryHolder", -0.62, battery_body, True)
ammeter, ammeter_plus, ammeter_minus = Piece("AmmeterHolder", -0.2, Meter("Ammeter", "A"), False)
voltmeter, voltmeter_plus, voltmeter_minus = Piece("VoltmeterHolder", 0.2, Meter("Voltmeter", "V"), True)
ammeter_needle = find(ammeter, "AmmeterMeter/AmmeterPivot/AmmeterNeedle")
voltmeter_needle = find(voltmeter, "VoltmeterMeter/VoltmeterPivot/VoltmeterNeedle")


def Wire(name, points, active=False):
    return apparatus.tube(name, points, 0.006, WIRE, active=active)


# The resistance wire on its board at the back of the bench: the 100 cm wire straight, the 200 cm one
# doubled back; each takes its material's colour from its animator and its thickness from the diameter
# (its strands' cross-section).
def Strand(name, x0, x1, z):
    return apparatus.prop(name, "cylinder", ((x0 + x1) / 2, 0.045, z), (0.014, abs(x1 - x0) / 2, 0.014), COPPER,
                          rot=(0, 0, 90))


def ResistanceWire(name, strands, active):
    kids = [Strand(name + "Strand%d" % k, *st) for k, st in enumerate(strands)]
    states = [kit.state(m, 0.1, curves=[colour(k["name"], (0, hex_), (0.1, hex_)) for k in kids])
              for m, hex_ in MATERIALS]
    return O(name, [kit.anim(name, states)], kids, active=active)


board = apparatus.block("WireBoard", (0, 0.015, 0), (0.7, 0.03, 0.12), WOOD)
wire100 = ResistanceWire("ResistanceWire100", [(-0.3, 0.3, 0)], True)
wire200 = ResistanceWire("ResistanceWire200", [(-0.3, 0.3, -0.025), (-0.3, 0.3, 0.025)], False)
wire_terms = [Terminal("WireLeft", "", -0.32, BRASS, 0.045, 0), Terminal("WireRight", "", 0.32, BRASS, 0.045, 0)]
resistance_wire = apparatus.group("ResistanceWireBoard", (-0.1, 0, 0.26), [board, wire100, wire200] + wire_terms)

# The rheostat: a coil on a tube between two posts, its sliding contact on the bar above.
rheostat_head = apparatus.group("ResistorHead", (0.208, 0.16, 0), [
    apparatus.block("HeadBlock", (0, 0, 0), (0.04, 0.04, 0.05), BLACK)])
rheostat = apparatus.group("Rheostat", (0.42, 0, 0.26), [
    apparatus.barrel("RheostatCoil", (0.1, 0.07, 0), (0.08, 0.15, 0.08), COPPER, rot=(0, 0, 90)),
    apparatus.block("RheostatLeftPost", (-0.01, 0.07, 0), (0.03, 0.14, 0.06), GREY),
    apparatus.block("RheostatRightPost", (0.21, 0.07, 0), (0.03, 0.14, 0.06), GREY),
    apparatus.rod("RheostatBar", (-0.01, 0.16, 0), (0.21, 0.16, 0), 0.006, GREY),
    rheostat_head])

# The plug key: its socket block, the brass plug the key's states push in; its grip takes the press.
KEY_POS = (0.66, 0, -0.12)
plug = apparatus.group("Plug", (0, 0.12, 0), [
    apparatus.prop("PlugHandle", "cylinder", (0, 0.03, 0), (0.02, 0.03, 0.02), BLACK),
    apparatus.prop("PlugPin", "cylinder", (0, -0.01, 0), (0.012, 0.02, 0.012), BRASS)])
key_grip = O("KeyGrip", [{"type": "CapsuleCollider", "radius": 0.06, "height": 0.2, "center": [0, 0.08, 0],
                          "enabled": False}], pos=(0, 0, 0))
key_states = [kit.state("plug key 1_R", 1, curves=[move("Plug", (0, (0, 0.12, 0)), (1, (0.03, 0.07, 0)))]),
              kit.state("plug kye 0", 1, curves=[move("Plug", (0, (0, 0.12, 0)), (1, (-0.03, 0.07, 0)))]),
              kit.state("plug kye_2", 0.5, curves=[move("Plug", (0, (0, 0.07, 0)), (0.5, (0, 0.12, 0)))])]
key = O("Key", [kit.anim("Key", key_states)], [
    key_grip, apparatus.block("KeyBase", (0, 0.02, 0), (0.14, 0.04, 0.08), [0.2, 0.15, 0.1, 1]),
    apparatus.block("KeySocketLeft", (-0.03, 0.05, 0), (0.05, 0.02, 0.06), BRASS),
    apparatus.block("KeySocketRight", (0.03, 0.05, 0), (0.05, 0.02, 0.06), BRASS), plug], pos=KEY_POS)

# The wires, drawn when the student connects them: the key, the stands C, B and A in turn, the board's
# left terminal; its right terminal, the rheostat and back to the key.
SX = STANDS
SY, SZ = 0.1, STAND_Z - 0.05
KX, KZ = KEY_POS[0], KEY_POS[2]
wires = [Wire("WireKeyToC", [(KX, 0.06, KZ), (0.58, 0.03, -0.05), (SX["C"] + 0.06, SY, SZ)]),
         Wire("WireCToB", [(SX["C"] - 0.06, SY, SZ), (0.2, 0.03, 0.0), (SX["B"] + 0.06, SY, SZ)]),
         Wire("WireBToA", [(SX["B"] - 0.06, SY, SZ), (-0.2, 0.03, 0.0), (SX["A"] + 0.06, SY, SZ)]),
         Wire("WireRheostatToKey", [(0.63, 0.07, 0.26), (0.74, 0.03, 0.1), (KX + 0.04, 0.05, KZ)])]
# The resistance wire's end pieces at its two terminals: which of each pair shows depends on its terminals.
end_wires = {n: Wire(n, pts) for n, pts in (
    ("ResistorWireL1", [(SX["A"] - 0.06, SY, SZ), (-0.55, 0.03, 0.14), (-0.42, 0.045, 0.26)]),
    ("ResistorWireL2", [(SX["A"] - 0.06, SY, SZ), (-0.46, 0.03, 0.16), (-0.42, 0.045, 0.26)]),
    ("ResistorWireR1", [(0.22, 0.045, 0.26), (0.3, 0.03, 0.3), (0.41, 0.07, 0.26)]),
    ("ResistorWireR2", [(0.22, 0.045, 0.26), (0.32, 0.03, 0.2), (0.41, 0.07, 0.26)]))}

stands = [Stand(n, x) for n, x in STANDS.items()]
pieces = [battery, ammeter, voltmeter]
key_wiring = [key] + wires + list(end_wires.values())
vi_bench = O("VIBench", [{"type": NS + "VI_Curve_Controller"}],
             stands + pieces + [resistance_wire, rheostat] + key_wiring, active=False)

# ---- the V-I panel ------------------------------------------------------------------------------

# The terminals of each piece, with the button that turns them round (shown once the placement is fixed).
def TerminalRow(name, caption, y, plus_right):
    plus = Txt(name + "PlusSign", "+", (230 if plus_right else 170, y), (40, 40), text=26, align="MiddleCenter")
    minus = Txt(name + "MinusSign", "-", (170 if plus_right else 230, y), (40, 40), text=26, align="MiddleCenter")
    swap = Btn(name + "Swap", "Turn round", (290, y), (170, 40), text=18)
    row = O(name + "Terminals", [], [Txt(name + "Caption", caption, (16, y), (150, 40), text=18), plus, minus, swap],
            ui=True, active=False)
    return ui.fill(row), plus, minus, swap


rows = {}
for k, (n, caption, right) in enumerate((("Battery", "Battery", True), ("Ammeter", "Ammeter", False),
                                         ("Voltmeter", "Voltmeter", True), ("Wire", "Resistance wire", False))):
    rows[n] = TerminalRow(n, caption, -50 - 46 * k, right)
# The set-up panel, low on the left where the bench leaves the screen free: what to do, then the
# terminals once the placement is fixed.
place_hint = Txt("PlaceHint", "Click a piece, then the stand (A, B or C) it goes on.", (16, -8), (480, 36), text=18)
terminal_panel = Panel("TerminalPanel", [place_hint] + [r[0] for r in rows.values()], (20, 130), (500, 240), ui.BL)
check_btn = Btn("FixPlacementButton", "Fix placement", (540, 190), (220, 50), ui.BL, active=False)
connect_btn = Btn("ConnectWiresButton", "Connect wires", (540, 130), (220, 50), ui.BL, active=False)
lets_go = Btn("LetsGo", "Take readings", (0, 14), (220, 50), ui.B)
# The check's messages, above the bench on the wall, where they cover none of the apparatus.
MESSAGE = [1, 0.96, 0.78, 1]
show_placement = Btn("ShowPlacement", "Try again", (0, 14), (220, 50), ui.B)
correct_panel, incorrect_panel = [ui.at(O(n + "Panel", [{"type": "Image", "color": MESSAGE}], [
    Txt(n + "Text", said, (0, -14), (460, 40), ui.T, align="MiddleCenter"), button], active=False,
    ui=True), (0, -100), (520, 140), ui.T) for n, said, button in (
    ("Correct", "The circuit is correct: the meters read.", lets_go),
    ("InCorrect", "The terminals are the wrong way round.", show_placement))]

# The readings stage: buttons down the left, readouts, and the panels they open (at PANEL_AT), all
# below the app's Back (layout.BACK_CORNER).
STAGE_TOP = -146
PANEL_AT = (260, STAGE_TOP - 124)
# The reading table stands lower, on the bench's empty front above the objective, so that the meters the
# student reads into it stay in sight.
TABLE_AT = (260, STAGE_TOP - 424)
LEFT = [("CirCutDiagramBtn", "Circuit diagram"), ("VoltageBtn", "Voltage"), ("TempratureBtn", "Temperature"),
        ("ResistanceWireBtn", "Resistance wire"), ("RehostatButton", "Rheostat"), ("TakeReadingBtn", "Take reading"),
        ("CalculateBtn", "Calculate"), ("PlotGraphBtn", "Plot graph")]
left = {n: Btn(n, c, (16, STAGE_TOP - 58 * k), (220, 50), text=20) for k, (n, c) in enumerate(LEFT)}
readouts = {n: Txt(n, "", (260, STAGE_TOP - 40 * k), (330, 36), text=20) for k, n in enumerate(("ResVal", "CurrentVal",
                                                                                           "VoltageVal"))}


def Readout(name, s, pos, size, shown_as=None):
    """The value a slider shows beside it while the student holds it."""
    readout = Txt(name + "Readout", "", pos, size, text=20)
    readout["components"].append({"type": NS + "OnpointerDownShowValues", "Slider": R(s, "Slider"),
                                  "Value": R(readout, "Text"), "SliderName": shown_as or name})
    return readout


def SliderPanel(name, caption, lo, hi, value, whole=True, unit=""):
    s = Slider(name + "Slider", lo, hi, value, (16, -56), whole=whole)
    readout = Readout(name, s, (350, -50), (110, 36))
    unit_text = Txt(name + "Unit", unit, (460, -50), (50, 36), text=20)
    return Panel(name + "Holder", [Txt(name + "Caption", caption, (16, -10), (460, 36), text=20), s, readout,
                                  unit_text],
                 PANEL_AT, (520, 110), active=False), s, readout


voltage_holder, voltage_slider, _ = SliderPanel("Voltage", "Supply: 4 V a step", 1, 3, 1, unit="V")
temperature_holder = Panel("TempratureHolder", [Txt("TemperatureText", "Room temperature: 25 \u00b0C; the wire's "
                                                    "resistance is taken at it.", (16, -10), (480, 70), text=18)],
                           PANEL_AT, (520, 100), active=False)
rheostat_holder, rheostat_slider, _ = SliderPanel("Rehostat", "Rheostat", 0, 5, 0, unit="ohm")

# The resistance wire: its material, length and diameter.
material_text = Txt("Materialtext", "Copper", (250, -16), (200, 36), text=20)
wire_buttons = [Btn(n + "Btn", n, (16, -16 - 50 * k), (220, 44), text=18)
                for k, n in enumerate(("Material", "Length", "Diameter"))]
length_text = Txt("LengthText", "", (250, -66), (200, 36), text=20)
diameter_text = Txt("DiameterText", "", (250, -116), (200, 36), text=20)


def MaterialButton(k, name):
    mark = ui.at(O(name + "Mark", [{"type": "Image", "color": ui.ORANGE}], ui=True, active=name == "Copper"),
                 (-6, 0), (14, 14), ui.RIGHT, ui.RIGHT)
    b = ui.at(ui.button(name, name, size=18), (16 + 160 * (k % 3), -16 - 52 * (k // 3)), (150, 44), ui.TL)
    b["children"].append(mark)
    return b


materials = [MaterialButton(k, m) for k, (m, _) in enumerate(MATERIALS)]
material_panel = Panel("WireMaterialPanel", materials, (16, -170), (500, 130), active=False)
length_slider = Slider("LengthSlider", 1, 2, 1, (16, -16))
length_holder = Panel("WirelengthHolder", [length_slider], (16, -170), (500, 60), active=False)
diameter_slider = Slider("DiameterSlider", 1, 4, 2, (16, -16))
diameter_holder = Panel("WireDiameterHolder", [diameter_slider], (16, -170), (500, 60), active=False)
wire_panel = Panel("ResistanceWirePanel", wire_buttons + [material_text, length_text, diameter_text, material_panel,
                                                          length_holder, diameter_holder],
                   PANEL_AT, (540, 320), active=False)

# The reading table: five rows of current and potential difference, each with Submit and a hint.
table_rows, X, Y, submits, hint_buttons = [], [], [], [], []
for r in range(5):
    y = -56 - 52 * r
    x_field = Field("I%d" % r, (16, y), interactable=r == 0, placeholder="I (A)")
    y_field = Field("V%d" % r, (156, y), interactable=r == 0, placeholder="V (V)")
    sub = Btn("Submit%d" % r, "Record", (296, y), (120, 40), text=18, active=r == 0)
    hint_b = Btn("Hint%d" % r, "Hint", (426, y), (90, 40), text=18, active=False)
    X.append(x_field), Y.append(y_field), submits.append(sub), hint_buttons.append(hint_b)
    table_rows += [x_field, y_field, sub, hint_b]
submit_table = Btn("SubmitReadingButton", "Check table", (16, -326), (200, 46), text=18, active=False)
clear_table = Btn("ClearReading", "Clear", (226, -326), (120, 46), text=18)
reading_panel = Panel("ReadingPanel", [Txt("ReadingTitle", "Current I (A)   and   potential difference V (V)",
                                           (16, -10), (500, 36), text=18)] + table_rows + [submit_table, clear_table],
                      TABLE_AT, (540, 390), active=False)

# The question menu and the three answer panels.
questions = [("SlopeBtn", "Resistance (slope)"), ("ResistivityBtn", "Resistivity"),
             ("ResistancePerUnitLengthBtn", "Resistance per length")]
q_buttons = {n: Btn(n, c, (16, -16 - 56 * k), (300, 46), text=18) for k, (n, c) in enumerate(questions)}
calculate_panel = Panel("CalculatePanel", list(q_buttons.values()), PANEL_AT, (340, 190), active=False)


def AnswerRow(name, y):
    """A typed answer, its Submit and its Show answer (shown once an answer is wrong), in a row at `y`."""
    answer = Field(name + "Answer", (16, y), (200, 44))
    submit = ui.paint(Btn(name + "Submit", "Submit", (226, y), (130, 44), text=18), [0.16, 0.36, 0.85, 1])
    show = Btn(name + "ShowAnswer", "Show answer", (366, y), (150, 44), text=18, active=False)
    return answer, submit, show


def AnswerPanel(name, question, cls, at=PANEL_AT, height=190, y=-70, words=((16, -10), (500, 50)), prefix=None,
                extra=(), **fields):
    """A question on its panel: its words, the answer row, what else it needs (`extra`) and Close, with
    the lab's `cls` (and its `fields`) wired to them; the controls' names begin with `prefix`."""
    prefix = prefix or name
    answer, submit, show = AnswerRow(prefix, y)
    close = Btn(prefix + "Close", "Close", (-10, 10), (100, 40), ui.BR, text=18)
    p = Panel(name, [Txt(prefix + "Question", question, *words, text=18), answer, submit, show, *extra, close], at,
              (540, height), active=False)
    p["components"].append({"type": NS + cls, "SubmitButton": R(submit, "Button"), "ShowAnswer": R(show, "Button"),
                            "Close": R(close, "Button"), "Answer": R(answer, "InputField"), **fields})
    return p


resistance_panel, resistivity_panel, per_length_panel = (AnswerPanel(n, q, "QuestionResistance1") for n, q in (
    ("PanelResistance", "The wire's resistance from the slope of V against I (ohm):"),
    ("PanelResistivity", "The wire's resistivity, in units of 10^-8 ohm m:"),
    ("PanelResistancePerUnitLength", "The wire's resistance per metre (ohm/m):")))

# The circuit diagram: the pieces in their loop, as boxes on a line.
LOOP = [("Top", (0, -30), (400, 3), ui.T), ("Bottom", (0, 30), (400, 3), ui.B),
        ("Left", (50, 0), (3, 140), ui.L), ("Right", (-50, 0), (3, 140), ui.RIGHT)]
diagram_parts = [ui.at(O("DiagramLoop", [{"type": "Image", "color": [0, 0, 0, 0]}], [
    ui.at(O("Loop" + side, [{"type": "Image", "color": ui.INK}], ui=True), pos, size, anchor)
    for side, pos, size, anchor in LOOP], ui=True), (0, -40), (500, 200), ui.T)]
for k, (n, caption, x, y) in enumerate((("DiagramBattery", "Battery", -120, 70), ("DiagramKey", "Key", 120, 70),
                                        ("DiagramAmmeter", "A", -120, -70), ("DiagramWire", "Wire  (V across)", 60, -70))):
    diagram_parts.append(ui.at(O(n, [{"type": "Image", "color": ui.LIGHT_FACE}],
                                 [ui.fill(ui.text(n + "Text", caption, size=18))], ui=True), (x, y - 40), (150, 40), ui.C))
diagram_image = ui.at(O("DiagramImage", [{"type": "Image", "color": [0, 0, 0, 0]}], ui=True), (0, 0), (10, 10), ui.BL)
diagram_panel = Panel("DiagramPanel", diagram_parts + [diagram_image], PANEL_AT, (540, 300), active=False)

# The graph window.
container = kit.point_graph_area(inset=(-130, -110))
graph = Panel("Graph", [Txt("GraphTitle", "V (V) against I (A)", (16, -8), (400, 30), text=18), container],
              PANEL_AT, (560, 400), active=False)
graph["components"].append({"type": NS + "Window_Graph", "color": [0.1, 0.2, 0.5, 1]})

readings_stage = [panel for panel in left.values()] + list(readouts.values()) + [
    voltage_holder, temperature_holder, rheostat_holder, wire_panel, reading_panel, calculate_panel,
    resistance_panel, resistivity_panel, per_length_panel, diagram_panel, graph]
main_panel = ui.fill(O("MainPanel", [], readings_stage, ui=True, active=False))
vi_panel = ui.fill(O("VIPanel", [], [terminal_panel, check_btn, connect_btn, main_panel, correct_panel,
                                     incorrect_panel], ui=True, active=False))

all_panels = [voltage_holder, temperature_holder, rheostat_holder, wire_panel, reading_panel, calculate_panel,
              diagram_panel, graph, resistance_panel, resistivity_panel, per_length_panel]
vi_panel["components"].append({
    "type": NS + "VI_CurveUI",
    **{n: R(left[n], "Button") for n in left},
    **{b["name"]: R(b, "Button") for b in wire_buttons},
    "SubmitReadingButton": R(submit_table, "Button"),
    "Materialtext": R(material_text, "Text"), "LengthText": R(length_text, "Text"),
    "DiameterText": R(diameter_text, "Text"),
    **{n: R(readouts[n], "Text") for n in readouts},
    "VoltageSliderHolder": R(voltage_holder), "TempratureSliderHolder": R(temperature_holder),
    "ResistanceWirePanel": R(wire_panel), "WirelengthHolder": R(length_holder), "WireDiameterHolder": R(diameter_holder),
    "WireMaterialPanel": R(material_panel), "ResistancePerUnitLengthPanel": R(per_length_panel),
    "AllPanels": [R(p) for p in all_panels], "MaterialsBtn": [R(b, "Button") for b in materials],
    "LengthSlider": R(length_slider, "Slider"), "DiameterSlider": R(diameter_slider, "Slider"),
    "RehostatSlider": R(rheostat_slider, "Slider"), "VoltageSlider": R(voltage_slider, "Slider"),
    "ReadingPanel": R(reading_panel), "CalculatePanel": R(calculate_panel), "DiagramPanel": R(diagram_panel),
    "Graph": R(graph), "ResistancePanel": R(resistance_panel), "ResistivityPanel": R(resistivity_panel),
    "RehostatSliderPanel": R(rheostat_holder),
    **{n: R(q_buttons[n], "Button") for n in q_buttons},
    "clearReading": R(clear_table, "Button"), "GraphObj": R(graph, NS + "Window_Graph"),
    "X": [R(f, "InputField") for f in X], "Y": [R(f, "InputField") for f in Y],
    "Hints": [R(b, "Button") for b in hint_buttons], "Submits": [R(b, "Button") for b in submits],
    "ResistanceWire100": R(wire100), "ResistanceWire200": R(wire200), "ResistorHead": R(rheostat_head)})

# ---- the wiring of the bench's pieces -----------------------------------------------------------

terminal_switches = {}
for n, plus3d, minus3d in (("Battery", battery_plus, battery_minus), ("Ammeter", ammeter_plus, ammeter_minus),
                           ("Voltmeter", voltmeter_plus, voltmeter_minus), ("Wire", None, None)):
    row, plus, minus, swap = rows[n]
    c = {"type": NS + "SwitchTerminals", "Switch": R(swap, "Button"), "isPlusRight": n in ("Battery", "Voltmeter"),
         "Plus_btn": R(plus, "Transform"), "Minus_btn": R(minus, "Transform")}
    if plus3d:
        c.update({"Plus": R(plus3d, "Transform"), "Minus": R(minus3d, "Transform")})
    row["components"].append(c)
    terminal_switches[n] = row

key_grip["components"].append({
    "type": NS + "InsetKeyCheckCircut", "Key": R(key), "Ammeter": R(ammeter), "Voltmeter": R(voltmeter),
    "Battery": R(battery), "AmmeterCanvas": R(terminal_switches["Ammeter"]),
    "VoltmeterCanvas": R(terminal_switches["Voltmeter"]), "BatteryCanvas": R(terminal_switches["Battery"]),
    "WireCanvas": R(terminal_switches["Wire"]), "SetUpPanel": R(terminal_panel), "CorrectPanel": R(correct_panel), "InCorrectPanel": R(incorrect_panel), "DiagramImage": R(diagram_image, "Image"),
    "Needle": [R(ammeter_needle), R(voltmeter_needle)]})
for needle, device in ((ammeter_needle, "Current"), (voltmeter_needle, "Voltage")):
    needle["components"].append({"type": NS + "NeedleDeflection", "enabled": False, "Needle": R(needle, "Transform"),
                                 "DeviceOutput": device})

terminals_shown = [battery_plus, battery_minus, ammeter_plus, ammeter_minus, voltmeter_plus, voltmeter_minus] + \
    [r[0] for r in rows.values()]
vi_bench["components"].append({
    "type": NS + "PlacementController", "CorrectPlacementOrder": [R(stands[2]), R(stands[0]), R(stands[1])],
    "CorrectObjectOrder": [R(p) for p in pieces], "CorrectPanel": R(correct_panel), "IncorrectPanel": R(incorrect_panel),
    "MainPanel": R(main_panel), "LetsGo": R(lets_go, "Button"), "ShowPlacement": R(show_placement, "Button"),
    "checkBtn": R(check_btn, "Button"), "ConnectWireBtn": R(connect_btn, "Button"),
    "Terminals": [R(t) for t in terminals_shown], "wires": [R(w) for w in wires + list(end_wires.values())],
    **{n: R(w) for n, w in end_wires.items()}, "ResistorTerminalCanvas": R(terminal_switches["Wire"]),
    "Key": R(key), "SetUpPanel": R(terminal_panel), "SetUpHeading": R(place_hint, "Text")})

# ---- the metre bridge ---------------------------------------------------------------------------

# A label on a white card wide enough for the whole of its letters' box.
Tag = functools.partial(induction.tag3d, role="Text")


WIRE_Z = -0.03
bridge = electric.metre_bridge(WIRE_Z, BRASS)
PLUGS = [("PlugOne", 1), ("PlugTwo", 2), ("PlugThree", 2), ("PlugFive", 5)]
resistance_box, box_total = electric.plug_box("ResistanceBox", PLUGS, (-0.22, 0.04, 0.16))
# The coil X in its gap, and the same coil two or three times over, joined end to end (series) or
# side by side between two brass bars (parallel).
single_coil = apparatus.barrel("Coil", (0, 0.04, 0), (0.06, 0.16, 0.06), COPPER, rot=(0, 0, 90))
series_sets = [apparatus.group("SeriesWires%d" % n, (0, 0, 0), [
    apparatus.barrel("SeriesCoil%d_%d" % (n, k), (-0.16 + 0.32 * (k + 0.5) / n, 0.04, 0), (0.06, 0.15 / n, 0.06), COPPER,
                     rot=(0, 0, 90)) for k in range(n)], active=False) for n in (2, 3)]
parallel_pieces = [apparatus.group("ParallelWire%d" % k, (0, 0, 0), [
    apparatus.barrel("ParallelCoil%d" % k, (0, 0.04, 0.07 * k), (0.05, 0.14, 0.05), COPPER, rot=(0, 0, 90)),
    apparatus.block("ParallelBarL%d" % k, (-0.15, 0.02, 0.035 * k), (0.012, 0.04, 0.07 * k + 0.02), BRASS),
    apparatus.block("ParallelBarR%d" % k, (0.15, 0.02, 0.035 * k), (0.012, 0.04, 0.07 * k + 0.02), BRASS)],
    active=False) for k in (1, 2)]
coil = apparatus.group("UnknownWire", (0.22, 0.04, 0.16), [
    single_coil, *series_sets, *parallel_pieces, Tag("CoilTag", "X", (0, 0.04, -0.05), size=0.009, card=0.06)])
galvanometer = induction.galvanometer("Galvanometer", (0, 0.14, 0.3), "GalvanometerNeedle")
galvo_needle = [k for k in galvanometer["children"] if k["name"] == "GalvanometerNeedle"][0]
galvo_needle["components"].append({"type": NS + "NeedleDeflection", "Needle": R(galvo_needle, "Transform"),
                                   "DeviceOutput": "Galvanometer", "StartLocalRotation": 90,
                                   "EndLocalRotatoion": -60})
galvo_reading = Tag("GalvanometerReading", "0.000", (0, 0.3, 0.27), size=0.009, card=0.12)
galvo_reading["components"].append({"type": NS + "OnpointerDownShowValues", "NeedleValues": R(galvanometer),
                                    "NeedleValue": R(galvo_reading["children"][1], "TextMesh")})
jockey_grip = O("JockeyGrip", [{"type": "CapsuleCollider", "radius": 0.04, "height": 0.2, "center": [0, 0.1, 0],
                                "enabled": False}, {"type": NS + "EnableObjects", "tag": "JOCKEY"}])
jockey_rest = O("Jockey", [], [jockey_grip,
                               apparatus.prop("JockeyHandle", "cylinder", (0, 0.08, 0), (0.025, 0.06, 0.025), BLACK),
                               apparatus.prop("JockeyTip", "cylinder", (0, 0.015, 0), (0.008, 0.015, 0.008), BRASS)],
                pos=(0.66, 0, -0.12))
jockey_on = O("Jockey1", [], [apparatus.prop("Jockey1Handle", "cylinder", (0, 0.09, 0), (0.025, 0.05, 0.025), BLACK),
                              apparatus.prop("Jockey1Tip", "cylinder", (0, 0.025, 0), (0.006, 0.025, 0.006), BRASS),
                              O("Jockey1LeadEnd", pos=(0, 0.14, 0))],
              pos=(0, 0.02, WIRE_Z), active=False)
bridge_plug = apparatus.group("BridgePlug", (0, 0.12, 0), [
    apparatus.prop("BridgePlugHandle", "cylinder", (0, 0.03, 0), (0.02, 0.03, 0.02), BLACK)])
bridge_key = O("BridgeKey", [kit.anim("BridgeKey", [kit.state("plug_key", 1, curves=[
    move("BridgePlug", (0, (0, 0.12, 0)), (1, (0, 0.07, 0)))]), kit.state("Default", 0.3, curves=[
    move("BridgePlug", (0, (0, 0.12, 0)))])])], [
    O("BridgeKeyGrip", [{"type": "CapsuleCollider", "radius": 0.06, "height": 0.2, "center": [0, 0.08, 0]},
                        {"type": NS + "EnableObjects", "tag": "KEY"}]),
    apparatus.block("BridgeKeyBase", (0, 0.02, 0), (0.14, 0.04, 0.08), [0.2, 0.15, 0.1, 1]),
    apparatus.block("BridgeKeySocket", (0, 0.05, 0), (0.08, 0.02, 0.06), BRASS), bridge_plug], pos=(-0.66, 0, -0.12))
bridge_key["children"][0]["components"][1]["Object"] = R(bridge_key)
bridge_battery = apparatus.group("BridgeBattery", (-0.66, 0, 0.22), [
    apparatus.block("BridgeBatteryCase", (0, 0.05, 0), (0.16, 0.1, 0.09), [0.15, 0.18, 0.22, 1])])
bridge_wires = [Wire("BridgeWireBattery", [(-0.66, 0.1, 0.22), (-0.66, 0.06, 0.05), (-0.66, 0.06, -0.12)], True),
                Wire("BridgeWireKey", [(-0.62, 0.06, -0.12), (-0.55, 0.05, -0.05), (-0.5, 0.045, WIRE_Z)], True),
                Wire("BridgeWireRight", [(0.5, 0.045, WIRE_Z), (0.6, 0.05, 0.1), (-0.6, 0.03, 0.35), (-0.66, 0.1, 0.22)],
                     True),
                Wire("BridgeWireGalvanometer", [(0, 0.04, 0.14), (0, 0.1, 0.27)], True),
                Wire("BridgeWireJockey", [(0.09, 0.12, 0.3), (0.5, 0.05, 0.2), (0.66, 0.1, -0.12)], True)]
# The galvanometer's lead to the jockey on the wire, laid afresh each frame wherever the jockey stands.
galvo_lead_end = O("GalvanometerLeadEnd", pos=(0.09, 0.12, 0.3))
jockey_lead = O("BridgeWireJockeyOnWire", [], [apparatus.prop("JockeyLead%d" % k, "cylinder", (0, 0, 0), (0.012, 0.1, 0.012),
                                                             WIRE, active=False) for k in (1, 2)])
jockey_lead["components"].append({"type": NS + "JockeyLead", "restLead": R(bridge_wires[-1]), "jockeyOnWire": R(jockey_on),
                                  "from": R(galvo_lead_end, "Transform"),
                                  "to": R(jockey_on["children"][-1], "Transform"),
                                  "segments": [R(c, "Transform") for c in jockey_lead["children"]]})
bridge_wires.append(jockey_lead)
bridge_bench = O("BridgeBench", [{"type": NS + "MeterBridge_Controller", "Jockey": R(jockey_rest), "Jockey1": R(jockey_on),
                                  "ResistanceText": R(box_total["children"][1], "TextMesh"), "seed": 7}],
                 bridge + [resistance_box, coil, galvanometer, galvo_reading, jockey_rest, jockey_on, bridge_key, bridge_battery,
                           galvo_lead_end] + bridge_wires, active=False)

# The resistivity experiment at the front of the table: a piece of the coil's wire stretched between
# two terminals, the screw gauge beside it, and the wire's length on its card.
SAMPLE_Y = 0.045
SAMPLE_LIFT = 0.003  # the anvil lifts the wire a touch as the gauge closes, the wire staying on its posts
sample_wire = O("ResistivityWire", [kit.anim("ResistivityWire", [
    kit.state("rodup", 1, curves=[move("SampleWire", (0, (0, SAMPLE_Y, 0)), (1, (0, SAMPLE_Y + SAMPLE_LIFT, 0)))]),
    kit.state("Default", 0.3, curves=[move("SampleWire", (0, (0, SAMPLE_Y, 0)))])])], [
    apparatus.block("SampleBoard", (0, 0.01, 0), (0.42, 0.02, 0.08), WOOD),
    apparatus.prop("SamplePostL", "cylinder", (-0.19, 0.035, 0), (0.014, 0.015, 0.014), BRASS),
    apparatus.prop("SamplePostR", "cylinder", (0.19, 0.035, 0), (0.014, 0.015, 0.014), BRASS),
    apparatus.prop("SampleWire", "cylinder", (0, SAMPLE_Y, 0), (0.003, 0.19, 0.003), GREY, rot=(0, 0, 90))])
# The screw gauge as a student knows it: a C-shaped frame whose anvil, under the wire, and spindle,
# over it, close on the wire, the sleeve and thimble standing above; turned so that its frame is seen
# from the front. It rests on the table right of the board and lifts over the board's end to the wire.
gauge_rest, gauge_lift, gauge_on = (0.32, -0.02, 0), (0.32, 0.005, 0), (0.02, SAMPLE_LIFT, 0)
gauge_reading = Tag("GaugeReading", "0.25 mm", (-0.05, 0.21, -0.02), size=0.009, card=(0.17, 0.04))
gauge_reading["active"] = False
FRAME, STEEL = [0.25, 0.3, 0.45, 1], [0.85, 0.86, 0.9, 1]
gauge = O("ScrewGauge", [
    {"type": "CapsuleCollider", "radius": 0.06, "height": 0.18, "center": [0, 0.09, 0.02]},
    kit.anim("ScrewGauge", [
        kit.state("Screw_Gauge_Pos", 1.5, curves=[move("", (0, gauge_rest), (0.4, gauge_lift), (1.5, gauge_on)),
                                                  show("GaugeReading", (0, False), (1.4, True))]),
        kit.state("Default", 0.3, curves=[move("", (0, gauge_rest)), show("GaugeReading", (0, False))])])], [
    apparatus.group("GaugeBody", (0, 0, 0), [
        apparatus.block("GaugeFrameLower", (0, 0.026, 0.031), (0.014, 0.012, 0.076), FRAME),
        apparatus.block("GaugeFrameBack", (0, 0.056, 0.062), (0.014, 0.072, 0.014), FRAME),
        apparatus.block("GaugeFrameUpper", (0, 0.086, 0.031), (0.014, 0.012, 0.076), FRAME),
        apparatus.rod("GaugeAnvil", (0, 0.032, 0), (0, 0.0435, 0), 0.005, STEEL),
        apparatus.rod("GaugeSpindle", (0, 0.0465, 0), (0, 0.092, 0), 0.005, STEEL),
        apparatus.rod("GaugeSleeve", (0, 0.092, 0), (0, 0.13, 0), 0.008, [0.78, 0.78, 0.8, 1]),
        apparatus.rod("GaugeThimble", (0, 0.12, 0), (0, 0.165, 0), 0.012, BRASS),
        apparatus.rod("GaugeRatchet", (0, 0.165, 0), (0, 0.182, 0), 0.006, GREY)], rot=(0, -50, 0)),
    gauge_reading], pos=gauge_rest)
length_card = Tag("WireLengthCard", "", (-0.09, 0.025, -0.07), size=0.008, card=(0.42, 0.045))
resistivity_exp = apparatus.group("ResistivityExp", (0.25, 0, -0.33), [sample_wire, gauge, length_card],
                                  active=False)
bridge_bench["children"].append(resistivity_exp)
bridge_bench["components"][0]["LengthText"] = R(length_card["children"][1], "TextMesh")

# Its panel: the buttons, the box's plugs, the jockey's slider, the diagram and the question.
b_left = {n: Btn(n, c, (16, -140 - 58 * k), (240, 50), text=20)
          for k, (n, c) in enumerate((("ShowCircutDiagran", "Circuit diagram"), ("JockeyPosition", "Jockey position"),
                                      ("VoltageSupply", "Supply"), ("SeriesButton", "Series wires"),
                                      ("ParallelButton", "Parallel wires"), ("BridgeCalculate", "Calculate"),
                                      ("ShiftComponents", "Swap the gaps"), ("ResistivityButton", "Resistivity")))}
plug_buttons = []
for k, (n, v) in enumerate(PLUGS):
    b = ui.paint(Btn(n + "Button", "%d ohm" % v, (16 + 120 * k, -56), (110, 44), text=18), [0, 0, 0, 1])
    b["components"].append({"type": NS + "RBoxAnimationController", "OutAnim": n + "Out", "InAnim": n + "In",
                            "RBox": R(resistance_box, "Animator"), "Value": v,
                            "ResultResistance": R(box_total["children"][1], "TextMesh")})
    plug_buttons.append(b)
# At the left, above the objective and the controls hint: low in the middle it covered the tour's card.
box_panel = Panel("ResistanceBoxPanel", [Txt("BoxTitle", "Resistance box: pull a plug to add its ohms", (16, -8),
                                             (480, 36), text=18)] + plug_buttons, (20, 290), (520, 120), ui.BL)
jockey_slider = ui.at(ui.slider("JockeySlider", 0, 100, 50, whole=True), (16, -56), (400, 26), ui.TL)
jockey_readout = Readout("Jockey", jockey_slider, (426, -50), (70, 36))
position_panel = Panel("PositionSlider", [Txt("PositionCaption", "Jockey's place l on the wire (cm)", (16, -10), (480, 36),
                                              text=20), jockey_slider, jockey_readout], (280, -140), (540, 110),
                       active=False)
bridge_diagram = Panel("CircutImage", [Txt("BridgeDiagramText", "Balance (galvanometer at 0) at l cm from the left:\n"
                                           "box left, wire right:  X = R (100 - l) / l\n"
                                           "wire left, box right:  X = R l / (100 - l)", (16, -10),
                                           (500, 100), text=18)], (280, -140), (540, 130), active=False)
supply_slider = ui.at(ui.slider("SupplySlider", 1, 6, 2, whole=True), (16, -56), (400, 26), ui.TL)
supply_readout = Readout("Supply", supply_slider, (426, -50), (90, 36))
supply_panel = Panel("SupplyPanel", [Txt("SupplyCaption", "The cell's supply (V): the balance stays where it is",
                                         (16, -10), (510, 36), text=18), supply_slider, supply_readout],
                     (280, -140), (540, 110), active=False)


def Choice(name, caption, y):
    """A toggle: its box, its tick (child 0), its caption."""
    tick = ui.at(O(name + "Tick", [{"type": "Image", "color": [0.16, 0.36, 0.85, 1]}], ui=True, active=False),
                 (6, -6), (24, 24), ui.TL)
    box = O(name, [{"type": "Image", "color": [1, 1, 1, 1]}, {"type": "Toggle", "isOn": False, "graphic": R(tick, "Image")}],
            [tick, Txt(name + "Caption", caption, (46, 0), (420, 36), text=18)], ui=True)
    return ui.at(box, (16, y), (36, 36), ui.TL)


series_choices = [Choice("SeriesTwo", "Two wires X in series", -50), Choice("SeriesThree", "Three wires X in series", -96)]
parallel_choices = [Choice("ParallelTwo", "Two wires X in parallel", -50),
                    Choice("ParallelThree", "Three wires X in parallel", -96)]
series_panel = Panel("SeriesPanel", [Txt("SeriesCaption", "Join equal wires in series in the gap:", (16, -8), (500, 36),
                                         text=18)] + series_choices, (280, -140), (540, 150), active=False)
parallel_panel = Panel("ParallelPanel", [Txt("ParallelCaption", "Join equal wires in parallel in the gap:", (16, -8),
                                             (500, 36), text=18)] + parallel_choices, (280, -140), (540, 150), active=False)
coil["components"].append({"type": NS + "AddWireinCiircut", "Series": R(b_left["SeriesButton"], "Button"),
                           "Parallel": R(b_left["ParallelButton"], "Button"),
                           "AllToggleS": [R(t, "Toggle") for t in series_choices],
                           "AllToggleP": [R(t, "Toggle") for t in parallel_choices],
                           "ResistanceWire": R(single_coil), "WiresComb": [R(g) for g in series_sets],
                           "WireCombP": [R(g) for g in parallel_pieces]})


def CombinationPanel(name, series):
    """The combination's two questions: the gap's equivalent resistance, then each wire's."""
    kind = "series" if series else "parallel"
    rows, comps = [], []
    for k, (row, question, individual) in enumerate(((name + "Equivalent", "The gap's equivalent resistance (ohm):", False),
                                                     (name + "Individual", "Each wire's resistance (ohm):", True))):
        answer, submit, show = AnswerRow(row, -44)
        r = ui.at(O(row, [], [Txt(row + "Question", question, (16, -4), (500, 36), text=18), answer, submit, show],
                    ui=True), (0, -40 - 96 * k), (540, 96), ui.TL)
        comp = {"type": NS + "QuestionSeriesParallel", "SubmitButton": R(submit, "Button"),
                "ShowAnswer": R(show, "Button"), "Answer": R(answer, "InputField"), "Series": series,
                "individual": individual}
        if individual:
            r["components"].append(comp)
        else:
            comps.append(comp)
        rows.append(r)
    close = Btn(name + "Close", "Close", (-10, 10), (100, 40), ui.BR, text=18)
    comps[0]["Close"] = R(close, "Button")
    p = Panel(name, [Txt(name + "Title", "Equal wires in %s at the balance:" % kind, (16, -6), (500, 34), text=18)] +
              rows + [close], (280, -140), (540, 290), active=False)
    p["components"] += comps
    return p


series_question = CombinationPanel("SeriesResistancePanel", True)
parallel_question = CombinationPanel("ParallelResistancePanel", False)
bridge_question = AnswerPanel("BridgeResistancePanel", "The wire's resistance X at the balance (ohm):",
                              "QuestionResistance", (280, -140), prefix="Bridge")
calc_resistivity = Btn("CalculateResistivity", "Resistivity question", (16, -140), (240, 50), text=18)
calc_resistivity["components"][1]["interactable"] = False
back_to_bridge = Btn("BackToBridge", "Back to the bridge", (16, -198), (240, 50), text=18)
resistivity_buttons = ui.fill(O("ResistivityPanel", [], [calc_resistivity, back_to_bridge], ui=True, active=False))
gauge["components"].append({"type": NS + "ScrewGagueAnimator", "Wire": R(sample_wire), "ScrewGague": R(gauge),
                            "Calculate": R(calc_resistivity, "Button")})
MATERIAL_NAMES = [m for m, _ in MATERIALS]
material_buttons = [ui.paint(Btn(m, m, (16 + 170 * (k % 3), -40 - 50 * (k // 3)), (160, 42), text=18),
                             [0.16, 0.36, 0.85, 1]) for k, m in enumerate(MATERIAL_NAMES)]
material_panel = ui.at(O("MaterialSelectPanel", [], [Txt("MaterialCaption", "Which metal is the wire made of?",
                                                         (16, -4), (500, 34), text=18)] + material_buttons,
                         ui=True, active=False), (0, -130), (540, 150), ui.TL)
rho_question = AnswerPanel(
    "ResistivityQuestionPanel", "The wire's resistivity R pi d^2 / (4 L), in 10^-8 ohm m\n(R from the bridge, d from "
    "the screw gauge, L on the card):", "ResistivityPanelController", (280, -140), 340, -80, ((16, -8), (510, 66)),
    "Resistivity", [material_panel], MaterialSelectPanel=R(material_panel),
    ListofMaterials=[R(b, "Button") for b in material_buttons])
sub_panels = [bridge_diagram, position_panel, supply_panel, series_panel, parallel_panel, bridge_question,
              series_question, parallel_question]
# The panel's fields of its buttons down the left, by the fields' names.
BRIDGE_BUTTONS = {"ShowCircutDiagran": "ShowCircutDiagran", "JockeyPosition": "JockeyPosition",
                  "VoltageSupply": "VoltageSupply", "series": "SeriesButton", "parallel": "ParallelButton",
                  "Calculate": "BridgeCalculate", "ShiftComponents": "ShiftComponents"}
bridge_panel = ui.fill(O("BridgePanel", [{"type": NS + "MeterBridgeUI",
                                          **{f: R(b_left[n], "Button") for f, n in BRIDGE_BUTTONS.items()},
                                          "CircutImage": R(bridge_diagram), "PositionSlider": R(position_panel),
                                          "VoltageSlider": R(supply_panel), "SeriesPanel": R(series_panel),
                                          "ParallelPanel": R(parallel_panel), "ResistancePanel": R(bridge_question),
                                          "SeriesResistancePanel": R(series_question),
                                          "ParallelResistancePanel": R(parallel_question),
                                          "SeriesParallelController": R(coil, NS + "AddWireinCiircut"),
                                          "AllsubObjects": [R(p) for p in sub_panels],
                                          "Resistivity": R(b_left["ResistivityButton"], "Button"),
                                          "Back": R(back_to_bridge, "Button"),
                                          "CalculateResistivity": R(calc_resistivity, "Button"),
                                          "ResistivityExp": R(resistivity_exp), "ResistivityPanel": R(resistivity_buttons),
                                          "ResistivityQuestionPanel": R(rho_question),
                                          "MainButtons": [R(b) for b in b_left.values()]}],
                         list(b_left.values()) + [box_panel] + sub_panels + [resistivity_buttons, rho_question],
                         ui=True, active=False))
bridge_bench["components"][0].update({"jockeyPosition": R(b_left["JockeyPosition"], "Button"),
                                      "JockeySlider": R(jockey_slider, "Slider"),
                                      "SwitchR_X": R(b_left["ShiftComponents"], "Button"),
                                      "VoltageChange": R(b_left["VoltageSupply"], "Button"),
                                      "VoltageSlider": R(supply_slider, "Slider"),
                                      "ResistanceBox": R(resistance_box), "UnknownWire": R(coil),
                                      "BridgeKey": R(bridge_key), "Wirecount": R(coil, NS + "AddWireinCiircut"),
                                      "wires": [R(w) for w in bridge_wires]})

# ---- the world: camera, poses, surroundings, holders --------------------------------------------

POSES = {"Front": ((0, 0.85, -1.45), (30, 0, 0)), "Left": ((-1.3, 0.8, -0.6), (28, 60, 0)),
         "Right": ((1.3, 0.8, -0.6), (28, -60, 0)), "Top": ((0, 1.7, -0.15), (82, 0, 0))}
lab_room = [apparatus.prop("BackWall", "cube", (0, 1.4, 1.6), (8, 3.4, 0.1), [0.86, 0.88, 0.84, 1]),
            apparatus.prop("Shelf", "cube", (-1.8, 1.2, 1.5), (1.6, 0.05, 0.25), WOOD)]
# The shelf rests on two brackets screwed to the wall.
lab_room += [apparatus.prop("ShelfBracket%d" % k, "cube", (x, 1.1, 1.5), (0.04, 0.15, 0.1), [0.3, 0.3, 0.32, 1])
             for k, x in enumerate((-2.4, -1.2))]
target, poses, pose_group, environment, position_change = holders.world(NS, POSES, (0, 0.05, 0),
                                                                        O("PhysicsLab", [], lab_room), -0.8)
# The two electrical benches' holders, each with the tour's hook of its own tab.
vi_holder, bridge_holder = [
    holders.holder(NS, name, bench, panel, panel_holders[name], environment, position_change,
                   {k: POSES[k][0] for k in holders.VIEWS}, (0, 0.05, 0), active=False, isphyciallab=True)
    for name, bench, panel in (("1.1", vi_bench, vi_panel), ("1.2", bridge_bench, bridge_panel))]
for h, hook in ((vi_holder, "Tab_Instruction"), (bridge_holder, "Tab2_Instriction")):
    h["components"].append({"type": NS + hook, "Resetbutton": R(frame.reset, "Button")})

# ---- the gas-law activities: the scene library's gas-law benches with this lab's data ------------

# Each bench is raised until its base stands on this lab's table (the chamber's stand, the J-tube's
# board; the garage's floor just over the table top).
LIFTS = {"IdealGasBench": 0.25, "BoyleBench": 0.1, "TyreBench": 0.01}
ideal_bench, _, ideal_glass = gaslaw.IdealBench(NS, valves=False, lid=True)
ideal_panel, _ = gaslaw.IdealPanel(NS, ideal_glass, amount=(1, 50, 20), amount_free=True, volume=10,
                                   over_pressure="Over 20 atm: the lid blows open!", top=140,
                                   banner=(600, -104), caption_at=(-10, 13))
# Its level difference goes to 12 cm either way (the gas-law lab's 4).
DELTAH_LIMIT = 12
# One J-tube: the bend's foot sunk into the base showed two stubs, and the open limb raised stood
# above its stub in the air.
boyle_bench = gaslaw.BoyleBench(NS, joined=True, travel=DELTAH_LIMIT)
# The reading table below the panel, clear of the J-tube a student reads the levels on; the graph
# there too (over the table, as it is in the gas-law lab), short enough to leave the objective clear:
# in the middle it covered the gauge's face.
# The Raise and Lower arrows right of the tube, clear of both limbs: over the tube they hid the top
# of the closed limb's mercury.
boyle_panel, _ = gaslaw.BoylePanel(NS, typed_range="whole cm, -12 to 12", top=140, table_at=(20, -520),
                                   graph_width=560, graph_at=(20, -520), graph_height=420,
                                   arrows_at=(-150, -420))
# The molecules' axes stand in front of the table, on a stand from the floor.
dof_bench = gaslaw.DofBench(NS, ground=-0.8)
dof_panel, _ = gaslaw.DofPanel(NS, top=140)
tyre_bench = gaslaw.TyreBench(NS)
# Its rides follow P = P0 T / T0 alone (no warming on the road), and the popup says so.
tyre_panel, _ = gaslaw.TyrePanel(NS, weathers=(4, 45, 27, 16), filling=(0, 40, 4), set_button=False, top=140,
                                 lesson="At one volume, the warmer the air in the tyre, the higher its pressure.")
for bench in (ideal_bench, boyle_bench, tyre_bench):
    bench["transform"]["position"][1] += LIFTS[bench["name"]]
# Each gas-law bench's objective on the board, with what to do first (these tabs have no guidance
# steps of their own).
OBJECTIVES = {
    "IdealGasBench": "Objective:\nTo see how P, V, n and T of a gas follow PV = nRT.\n"
                     "Set n, V and T, hold one constant, heat or cool, plot a graph.",
    "BoyleBench": "Objective:\nTo verify Boyle's law: at a fixed temperature P x V stays the same.\n"
                  "Click the beaker to pour, then raise or lower the open limb.",
    "DofBench": "Objective:\nTo count the degrees of freedom of a molecule.\n"
                "Choose a molecule and a motion, then click each axis it moves along.",
    "TyreBench": "Objective:\nTo see how a tyre's pressure follows its temperature.\n"
                 "Set the filling temperature, click the pump, then choose a weather.",
}
for bench in (ideal_bench, boyle_bench, dof_bench, tyre_bench):
    bench.setdefault("components", []).append({"type": NS + "GasLawTab", "objective": OBJECTIVES[bench["name"]]})
# The axis board stands on the table's back half, the molecules and their axes in front of it.
dof_bench["transform"]["position"] = [0, 0, -0.9]
component(boyle_panel, NS + "Boyleslaw_UIController")["deltahLimit"] = DELTAH_LIMIT


def Around(target, distance, pitch, yaw, shift=0.0):
    """A view place `distance` from the target, at the pitch and yaw of this lab's camera poses,
    moved `shift` sideways so that the bench stands clear of the panel on the left."""
    p, y = math.radians(pitch), math.radians(yaw)
    forward = (math.sin(y) * math.cos(p), -math.sin(p), math.cos(y) * math.cos(p))
    right = (math.cos(y), 0, -math.sin(y))
    return tuple(round(t - distance * f + shift * r, 3) for t, f, r in zip(target, forward, right))


ANGLES = {"Front": (30, 0), "Left": (28, 60), "Right": (28, -60), "Top": (82, 0)}


def GasHolder(name, bench, panel, target, distance, shift, **fields):
    places = {v: Around(target, distance, *ANGLES[v], shift=shift if v == "Front" else 0) for v in holders.VIEWS}
    return holders.holder(NS, name, bench, panel, panel_holders[name], environment, position_change, places, target,
                          active=False, **fields)


ideal_holder = GasHolder("1.3", ideal_bench, ideal_panel, (0, 1.0, 0), 3.6, -1.0, isphyciallab=True)
boyle_holder = GasHolder("1.4", boyle_bench, boyle_panel, (0, 1.0, 0), 3.2, -1.0, isphyciallab=True)
dof_holder = GasHolder("1.5", dof_bench, dof_panel, (0, 0.9, -0.9), 3.4, -1.0, isphyciallab=True)
tyre_holder = GasHolder("1.6", tyre_bench, tyre_panel, (0, 0.6, 0), 4.0, -1.2, issky=True, isphyciallab=False)
HOLDERS = [vi_holder, bridge_holder, ideal_holder, boyle_holder, dof_holder, tyre_holder]
experiments = holders.experiments(NS, TABS, HOLDERS)
# The V-I chain's steps the tour's cards take on the student's behalf.
TI = NS + "Tab_Instruction"

camera = frame.camera(poses, POSES["Front"], target)
light = camera_views.sun()
table = apparatus.table(top=0.0, size=(2.0, 0.06, 1.0))

# ---- the guidance: the V-I bench's steps, by name ----------------------------------------------

STEPS = [
    # Before any tab the table is empty: the first hint asks for the bench, not for its battery.
    ("OpenVICurve", "Open the V-I curve tab at the top."),
    ("PlaceBattery", "Click the battery, then a stand to put it on."),
    ("PlaceAmmeter", "Put the ammeter on a stand."),
    ("PlaceVoltmeter", "Put the voltmeter on the last stand."),
    ("FixPlacement", "Press Fix placement."),
    ("SwapTerminals", "Turn round any terminals that face the wrong way."),
    ("StartReadings", "Connect the wires, click the plug key, then Take readings."),
    ("TablePassed", "Record five readings of I and V and press Check table."),
    ("PlotGraph", "Press Plot graph to see V against I."),
    ("AnswerQuestion", "Press Calculate and answer a question."),
    ("BridgeKey", "On the metre bridge: pull a plug of the box, then click the plug key."),
    ("BridgeJockey", "Click the jockey to put it on the wire, then move it until the galvanometer reads 0."),
]
help_canvas = guidance.one_tab("Current electricity: the V-I curve and the resistivity of a wire.", "V-I curve",
                              STEPS, hint_rect=((-20, -160), (420, 110), ui.TR, ui.TR))

# ---- the guided tour's cards -------------------------------------------------------------------

# Right of the V-I set-up panel, which ends 20 units short of the centred card's left edge.
PLACE = tour.card_place((0.5, 0), (-430, 140), (450, 236), hand=False)
manager_obj = O("InstructionsManager", [], [])
# After the camera's cards: (name, text, the control that moves it on, the calls its Next makes)
CARDS = [
    ("OpenBench", "Press V-I curve to set up the bench.", tab_vi, ()),
    ("SetOut", "The tour places the battery and meters and wires them for you. Press Next.", None,
     ("SetAllEquipments", "FixPlacements", "Connectwires")),
    ("PlugKey", "Click the plug key at the front right of the bench to close the circuit.", None, ()),
    ("Diagram", "Press Circuit diagram: the pieces of the circuit in their loop.", None, ()),
    ("Voltage", "Press Voltage: its slider sets the supply.", None, ()),
    ("Temperature", "Press Temperature: the wire is at room temperature.", None, ()),
    ("Wire", "Press Resistance wire: its material, length and diameter.", None, ()),
    ("Rheostat", "Press Rheostat: it limits the current.", None, ()),
    ("TakeReading", "Press Take reading: the table of I and V.", None, ()),
    ("Calculate", "Press Calculate: the questions on the wire.", None, ()),
    ("OpenBridge", "Now press Metre bridge to set up the bridge.", tab_bridge, ()),
    ("BridgeKey", "Click the plug key at the front left of the bridge to close its circuit.", None, ()),
    ("BridgeDiagram", "Press Circuit diagram: the two gaps and where the bridge balances.", None, ()),
    ("BridgeSupply", "Press Supply: its slider sets the cell's voltage.", None, ()),
    ("BridgeJockey", "Click the jockey at the front right to put it on the wire.", None, ()),
    ("BridgeSlider", "Press Jockey position: slide the jockey until the galvanometer reads 0.", None, ()),
    ("BridgeCalculate", "Press Calculate: the wire's resistance from the balance.", None, ()),
    ("BridgeSwap", "Press Swap the gaps: the box and the wire change places.", None, ()),
    ("BridgeSeries", "Press Series wires: equal wires joined end to end.", None, ()),
    ("BridgeParallel", "Press Parallel wires: equal wires side by side.", None, ()),
    ("TourEnd", "That was the tour. Press Exit tour and try the bench yourself.", None, ()),
]
# The tour starts on a cleared table: the bench is set up first, so that the camera's cards turn
# round it.
camera_cards = tour.camera_cards(NS, manager_obj, PLACE, "the V-I bench", frame.view_buttons, "the V-I bench")
shown = [(tour.instruction(t, PLACE, name=n, button=b, nexts=[call(vi_holder, TI, m) for m in nexts]), b, None)
         for n, t, b, nexts in CARDS]
tour.reverting(NS, manager_obj, frame.card, camera_cards[:1] + shown[:1] + camera_cards[1:] + shown[1:])
im = R(manager_obj, "InstructionsManager")
vi_holder["components"][-1]["instructionsManager"] = im
bridge_holder["components"][-1]["instructionsManager"] = im

# ---- the frame's components and bindings --------------------------------------------------------

canvas = frame.canvas([tab_bar], panel_holders.values())
frame.wire(canvas, poses, HOLDERS, TABS)
frame.start_tour(canvas, manager_obj)
# The tour starts in the laboratory whatever tab was open: from the tyre's road its first cards
# stood under the open sky, round an empty table.
ENV = NS + "EnvironmentChangeController"
component(frame.tour_button, "Button")["onClick"] += [call(environment, ENV, "Disableall_enviroment"),
                                                  call(environment, ENV, "EnablePhysicLab")]

templates = O("Templates", [], [vi_bench, vi_panel, bridge_bench, bridge_panel, ideal_bench, ideal_panel, boyle_bench,
                                boyle_panel, dof_bench, dof_panel, tyre_bench, tyre_panel], active=False)
ui.legible_tints(templates)
scene = {"objects": [camera, canvas, help_canvas, manager_obj, experiments, environment, position_change, pose_group,
                     target, light, table, templates,
                     screens.event_system()]}
write_json(out_path(__file__, "CurrentElectricity.json"), scene, ensure_ascii=False)
