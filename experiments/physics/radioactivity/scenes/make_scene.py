#!/usr/bin/env python3
"""Writes Radioactivity.json, the bench of module Radioactivity: a radioactive source in an open lead
block, the particles' way to a detector screen through an electric field (two charged plates and their
power supply) or a magnetic field (the two poles of a magnet), the decay equation on a blackboard
behind, and the screen: the decay type, the field, the parent nucleus, the nucleus now shown, the
product's X and Y with OK, the periodic table that opens after a right answer, the decay button, the
decay chain's chart, the views, the zoom, the labels, the travel paths, reset, the guided tour with
its hints and the guidance with its steps. Laid out against 1920 x 1080 (the app's Back keeps the
top-left corner). This file holds only the bench's data.
"""
from scenes import apparatus, camera, guidance, labels, nuclear, out_path, screens, tour, ui, write_json
from scenes.animators import Anim, St, When
from scenes.apparatus import METAL, prop
from scenes.core import O, R, bind
from scenes.curves import curve, move
from scenes.emitters import particles
from scenes.namespace import Namespace
from scenes.presses import press
from scenes.nuclear import equation

NS = "Radioactivity."
own = Namespace(NS)
TITLE = "Radioactive decay in electric and magnetic fields"
PLAN = ("A radioactive source in a lead block shoots its particles through an electric or a magnetic field to a "
        "screen. Choose a nucleus, work out what it decays into, pick that in the periodic table and watch the "
        "alpha, beta and gamma rays bend - or not.")
STEPS = [("LookAtTheBench", "The source sits in the lead block; its rays fly between the plates to the screen."),
         ("AnswerThorium", "Uranium-238 gives off an alpha particle (4, 2). Type the product's X and Y, then OK."),
         ("RetryThorium", "Not right yet: press Reset answer and type X and Y again."),
         ("PickThorium", "Pick the product, thorium (Th), in the periodic table."),
         ("TravelPaths", "Press the travel-path button to see where the rays go."),
         ("StartDecay", "Press Start Decay and watch the alpha particle fly."),
         ("WatchAlpha", "The alpha particle (+2) bends away from the + plate, towards the - plate."),
         ("MagneticField", "Press Magnetic field, answer again and decay uranium there."),
         ("Carbon", "Now press Carbon-14: it gives off a beta particle (an electron)."),
         ("Cobalt", "Press Cobalt-60: beta and gamma. Gamma rays carry no charge and go straight on."),
         ("MultiStage", "Press Multi stage: uranium-238 decays step by step to lead-206."),
         ("Chain", "Fourteen decays, alpha and beta, lead from uranium-238 to lead-206."),
         ("AnswerLead", "Type X and Y of lead-206, the chain's end, then OK."),
         ("RetryLead", "Not right yet: press Reset answer and type X and Y again."),
         ("PickLead", "Pick lead (Pb) in the periodic table."),
         ("ChainPress", "Press Start Decay, then Continue for each step of the chain."),
         ("ChartBig", "Click the chain's chart to make it larger."),
         ("ChartSmall", "Click the chart again to make it small."),
         ("ChainOn", "Press Continue until lead-206 is reached."),
         ("ChainMagnetic", "Press Magnetic field: the chain starts again in the magnet.")]

# --- the bench --------------------------------------------------------------------------------------
BEAM = 0.2                     # the rays' height above the table
HOLE, FIELD0, FIELD1, SCREEN_X = -0.52, -0.4, 0.2, 0.44
ALPHA_C, BETA_C, GAMMA_C = [0.9, 0.2, 0.15, 1], [0.2, 0.45, 0.95, 1], [0.95, 0.85, 0.1, 1]
SAMPLES = {"Uranium": [0.55, 0.75, 0.25, 1], "Carbon": [0.25, 0.25, 0.27, 1], "Cobalt": [0.3, 0.45, 0.85, 1]}

table = apparatus.table(size=(2.2, 0.06, 1.3))
wall = prop("Wall", "cube", (0, 0.9, 0.68), (3.0, 2.0, 0.04), [0.86, 0.88, 0.9, 1])

lead = nuclear.lead_block("LeadBlock", -0.64)


def sample(name, color):
    """A source pellet on its little stand inside the lead block, glowing softly while it waits."""
    pellet = apparatus.barrel(name + "Pellet", (0, 0, 0), (0.035, 0.02, 0.035), color)
    glow = [curve("%sPellet" % name, "localScale", (0, (0.035, 0.02, 0.035)), (0.6, (0.042, 0.024, 0.042)),
                  (1.2, (0.035, 0.02, 0.035)))]
    anim = Anim(name + "Glow", [], [St("Glow", 1.2, curves=glow, loop=True)], [], "Glow")
    # The stand reaches down to the lead block's floor.
    stand = apparatus.barrel(name + "Stand", (0, -0.08, 0), (0.012, 0.06, 0.012), METAL)
    return O(name + "Sample", [anim], [pellet, stand], pos=(-0.64, BEAM, 0))


samples = {n: sample(n, c) for n, c in SAMPLES.items()}


def path(deflect, n=16):
    """The points of a ray from the slot to the screen: straight to the field, bending in it by
    `deflect` (up positive) at its end, then straight on at the slope it leaves with."""
    pts = [(HOLE, BEAM, 0)]
    span = FIELD1 - FIELD0
    for i in range(n + 1):
        u = i / n
        pts.append((FIELD0 + u * span, BEAM + deflect * u * u, 0))
    slope = 2 * deflect / span
    pts.append((SCREEN_X, BEAM + deflect + slope * (SCREEN_X - FIELD1), 0))
    return pts


# Up is positive. Electric: the + plate below pushes alpha up and pulls beta down. Magnetic: the field
# runs from the N pole behind to the S pole in front, towards the student, turning alpha down and beta
# up (F = qv x B: a positive charge going right in a field out of the page is pushed down).
BENDS = {("alpha", True): 0.025, ("beta", True): -0.07, ("gamma", True): 0,
         ("alpha", False): -0.03, ("beta", False): 0.08, ("gamma", False): 0}
PATH_COLOURS = {"alpha": ALPHA_C, "beta": BETA_C, "gamma": GAMMA_C}
GREEK = {"alpha": "\u03b1 (alpha)", "beta": "\u03b2 (beta)", "gamma": "\u03b3 (gamma)"}


def travel_path(kind, electric):
    pts = path(BENDS[(kind, electric)])
    name = "%sRay_%s" % (kind, "Electric" if electric else "Magnetic")
    # Its name where it leaves the field, over the ray's own line.
    alpha_up = BENDS[("alpha", electric)] > 0
    side = {"alpha": 1 if alpha_up else -1, "beta": -1 if alpha_up else 1, "gamma": -1 if alpha_up else 1}[kind]
    at = (FIELD1 + 0.11, BEAM + BENDS[(kind, electric)] * 1.6 + side * 0.03, -0.02)
    # The name on a white tag of its own, so it reads against the plates, the screen or the wall.
    tag = apparatus.block(name + "Tag", (at[0], at[1], at[2] + 0.004), (0.16, 0.034, 0.002), [0.98, 0.98, 0.96, 1])
    ink = [c * 0.35 for c in PATH_COLOURS[kind][:3]] + [1]
    return O(name, [], [apparatus.tube(name + "Line", pts, 0.003, PATH_COLOURS[kind], thin=True), tag,
                        labels.ink(name + "Name", GREEK[kind], at, 0.006, color=ink)], active=False)


paths = {(k, e): travel_path(k, e) for k in ("alpha", "beta", "gamma") for e in (True, False)}

# The electric set-up between the field's ends, wired to the power supply behind the lead block; the
# magnet for the magnetic one; the detector screen the rays end on.
PLATE_X, SUPPLY = (FIELD0 + FIELD1) / 2, (-0.66, 0, 0.34)
electric = nuclear.charged_plates(BEAM, FIELD0, FIELD1, SUPPLY)
magnetic = nuclear.field_magnet(BEAM, FIELD0, FIELD1, north_front=False)
screen = nuclear.detector_screen(SCREEN_X + 0.02)


def particle(name, kind, states, end_z=0.0):
    """A particle that rests in the slot (unseen) and flies its ray to the screen when one of its
    animation's bools is set, staying there until the bool is cleared."""
    if kind == "alpha":
        body = [prop(name + "P%d" % i, "sphere", p, (0.014, 0.014, 0.014), ALPHA_C if i % 2 else [0.6, 0.6, 0.65, 1])
                for i, p in enumerate(((0.006, 0.006, 0), (-0.006, 0.006, 0), (0.006, -0.006, 0), (-0.006, -0.006, 0)))]
    elif kind == "beta":
        body = [prop(name + "Ball", "sphere", (0, 0, 0), (0.014, 0.014, 0.014), BETA_C)]
    else:
        body = [prop(name + "Wave", "capsule", (0, 0, 0), (0.01, 0.03, 0.01), GAMMA_C, rot=(0, 0, 90))]
    flying = O("Body", [], body, active=False)
    sts, trans = [St("Idle", curves=[curve("Body", "active", (0, False)), move("Body", (0, (0, 0, 0)))])], []
    for bool_name, electric_field in states:
        pts = path(BENDS[(kind, electric_field)], 8)
        keys = [(2.0 * i / (len(pts) - 1), (x - HOLE, y - BEAM, end_z * i / (len(pts) - 1))) for i, (x, y, _) in
                enumerate(pts)]
        sts.append(St(bool_name, 2.0, curves=[curve("Body", "active", (0, True)), move("Body", *keys, smooth=False)]))
        trans += [When("Idle", bool_name, bool_name), When(bool_name, "Idle", bool_name, False)]
    return O(name, [Anim(name + "Flight", [b for b, _ in states], sts, trans)], [flying], pos=(HOLE, BEAM, 0))


alphas = [particle("Alpha%d" % k, "alpha", [("Alpha%dBool" % k, True), ("Alpha%dBool_Magnetic" % k, False)],
                   (k - 4.5) * 0.008) for k in range(1, 9)]
betas = [particle("BetaCarbon", "beta", [("BetaCarbonElectric", True), ("BetaCarbonMagnetic", False)])]
betas += [particle("Beta%d" % k, "beta", [("Beta%dBool" % k, True), ("Beta%dBool_Magnetic" % k, False)],
                   (k - 4.5) * 0.008) for k in range(2, 8)]
beta_cobalt = particle("BetaCobalt", "beta", [("Beta1Bool", True), ("Beta1Bool_Magnetic", False)], 0.02)
gamma = particle("Gamma", "gamma", [("GammaBool", True)])


def puff(name, color, at=(HOLE, BEAM, 0)):
    """The burst of a decay at the slot (or `at`)."""
    return O(name, [particles(color, 0.012, 0.5, 0.15, 40, playOnAwake=False, loop=False, duration=0.4)], pos=at)


puffs = {k: puff(k.capitalize() + "Burst", c) for k, c in PATH_COLOURS.items()}
gamma_flash = puff("GammaFlash", GAMMA_C, (SCREEN_X - 0.01, BEAM, 0))
gamma_line = apparatus.tube("GammaLineRay", [(HOLE, BEAM, 0), (SCREEN_X, BEAM, 0)], 0.004, GAMMA_C, active=False)

# The straight line a ray without charge would take, drawn during a single-stage decay, and the mark
# that slides along it to where an unbent beta would land.
points = [O("PathPoint%d" % i, pos=p) for i, p in enumerate(((HOLE, BEAM, 0), ((HOLE + SCREEN_X) / 2, BEAM, 0),
                                                             (SCREEN_X, BEAM, 0)), 1)]
straight = O("StraightLine", [{"type": "LineRenderer", "startWidth": 0.002, "endWidth": 0.002,
                               "startColor": [0.35, 0.35, 0.4, 1], "endColor": [0.35, 0.35, 0.4, 1],
                               "useWorldSpace": True, "positions": []}])
marker = O("StraightOnMarker", pos=(HOLE, BEAM, 0))

# The blackboard with the decay equation of the present choice. Numbers: mass number over atomic number
# at the left of each symbol.
HE, E = ("4", "2", "He", "Alpha"), ("0", "-1", "e", "Beta")
product = {}
eq_u = equation("UraniumEquation", ("238", "92", "U"), product.setdefault("thorium", {}), [HE])
eq_um = equation("UraniumChainEquation", ("238", "92", "U"), product.setdefault("lead", {}),
                 [("4", "2", "He", "Alphas", "8"), ("0", "-1", "e", "Betas", "6")])
eq_c = equation("CarbonEquation", ("14", "6", "C"), product.setdefault("nitrogen", {}), [E])
eq_co = equation("CobaltEquation", ("60", "27", "Co"), product.setdefault("nickel", {}), [E, "\u03b3"])
board_face = apparatus.block("BoardFace", (0, 0, 0.012), (1.1, 0.26, 0.02), [0.12, 0.28, 0.2, 1])
board_frame = apparatus.block("BoardFrame", (0, 0, 0.018), (1.14, 0.3, 0.016), [0.45, 0.3, 0.18, 1])
board_title = labels.ink("BoardTitle", "Decay equation", (0, 0.1, 0), 0.008, color=[0.9, 0.95, 0.7, 1])
eq_board = O("DecayEquation", [], [eq_u, eq_um, eq_c, eq_co], pos=(-0.05, 0, 0))
# Hung flat on the wall: the frame's back against the wall's face.
board = O("Blackboard", [], [board_face, board_frame, board_title, eq_board], pos=(0, 0.72, 0.634))

# The bench's labels (Show labels), each turned to the camera.
LABELS = [("LeadBlockLabel", "Lead block", (-0.6, 0.335, -0.12)),
          ("SourceLabel", "Radioactive source", (-0.5, 0.43, 0)),
          ("ScreenLabel", "Detector screen", (SCREEN_X + 0.02, 0.47, 0))]
label_objs = [labels.ink(n, t, p, 0.0075) for n, t, p in LABELS]
# The electric set-up's own labels, shown with its field.
# The power supply's name over the lead block's back, just left of its wire's rise, as the front view
# sees it: level with the supply it stood behind the block, only its "supply" in sight; further right
# the wire and the top plate cut it.
field_labels = [labels.ink("PowerSupplyName", "Power supply", (SUPPLY[0] - 0.14, 0.32, SUPPLY[2]), 0.0075),
                labels.ink("PlatesLabel", "Charged plates", (PLATE_X, BEAM + 0.2, 0), 0.0075)]
power_label = O("PowerSupplyLabel", [], field_labels)
labels_box = O("Labels", [], label_objs + [power_label], active=False)

# --- camera poses (local values taken as the world's) ---------------------------------------------
POSES = {"Front": ((-0.08, 0.52, -1.25), (12, 0, 0)), "Left": ((-1.2, 0.8, -1.0), (20, 48, 0)),
         "Right": ((1.05, 0.8, -1.0), (20, -48, 0)), "Top": ((-0.08, 1.45, -0.05), (88, 0, 0))}
pose = camera.poses(POSES)
poses = O("CameraPoses", [], list(pose.values()))
target = O("CameraTarget", pos=(-0.08, 0.25, 0))

# --- the screen ------------------------------------------------------------------------------------
T, B, TL, TR, BL, BR, C = ui.T, ui.B, ui.TL, ui.TR, ui.BL, ui.BR, ui.C
ORANGE = [0.64, 0.27, 0.02, 1]
lab = O("RadioactivityLab")
tui = own.on(lab, "UIManagerRadioactivity")

title = ui.notice("TitleBar", TITLE, ((-10, -14), (780, 56), T, T), (10, 6), 30)


def choice_panel(name, caption, buttons):
    return ui.paint(O(name, [], [ui.text(name + "Title", caption, 22)] + buttons, ui=True), ui.PANEL)


def choices(size, *rows):
    """The navy buttons of a choice panel, from their (name, caption) rows."""
    return [ui.button(name, caption, size=size, color=ui.NAVY) for name, caption in rows]


single_b, multi_b = choices(22, ("SingleStageButton", "Single stage"), ("MultiStageButton", "Multi stage"))
type_panel = choice_panel("DecayTypePanel", "Decay", [single_b, multi_b])
electric_b, magnetic_b = choices(22, ("ElectricFieldButton", "Electric field"),
                                 ("MagneticFieldButton", "Magnetic field"))
field_panel = choice_panel("FieldPanel", "Field", [electric_b, magnetic_b])
uranium_b, carbon_b, cobalt_b, uranium_multi_b = choices(20, ("UraniumButton", "Uranium-238"),
                                                         ("CarbonButton", "Carbon-14"), ("CobaltButton", "Cobalt-60"),
                                                         ("UraniumChainButton", "Uranium-238 chain"))
uranium_multi_b["active"] = False
isotope_panel = choice_panel("IsotopePanel", "Parent nucleus", [uranium_b, carbon_b, cobalt_b, uranium_multi_b])

name_text = ui.text("ComponentName", "Uranium-238", 28)
mass_text = ui.text("AtomicMass", "238", 26)
number_text = ui.text("AtomicNumber", "92", 26)
nucleus_panel = ui.paint(O("NucleusPanel", [], [
    ui.text("NucleusTitle", "Nucleus now", 20), name_text, ui.text("MassCaption", "Mass number A", 20), mass_text,
    ui.text("NumberCaption", "Atomic number Z", 20), number_text], ui=True), ui.PANEL)

# The fields are tinted: white on the white answer panel, a student could not see where to type.
ENTRY = ui.LIGHT_FACE
x_field = ui.field_at("InputValueX", ui.FULL, content="IntegerNumber", color=ENTRY)
y_field = ui.field_at("InputValueY", ui.FULL, content="IntegerNumber", color=ENTRY)
ok_b = ui.button("OkButton", "OK", size=22)
ok_reset_b = ui.button("ResetAnswerButton", "Reset answer", size=22, color=[0.38, 0.4, 0.46, 1])
answer_panel = ui.paint(O("AnswerPanel", [], [
    ui.text("AnswerTitle", "The product: type X and Y", 22), ui.text("XCaption", "X (mass number)", 20), x_field,
    ui.text("YCaption", "Y (atomic number)", 20), y_field, ok_b, ok_reset_b], ui=True), ui.PANEL)

decay_b = ui.button("StartDecayButton", "Start Decay", size=26, color=[0.15, 0.5, 0.25, 1])
decay_message = ui.notice("DecayMessage", "Answer X and Y, then pick the product in the table",
                          ((380, 40), (420, 70), B, B), (16, 8), 22, ui.YELLOW, active=False)
ui.quiet(decay_message, decay_message["children"][0])

# The periodic table, opened by a right answer: every element in its place, the four products a
# student picks as buttons, and the large card of the element under the pointer in the table's gap.
SYMBOLS = ("H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga Ge As Se Br Kr "
           "Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe Cs Ba La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb "
           "Lu Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn Fr Ra Ac Th Pa U Np Pu Am Cm Bk Cf Es Fm Md No Lr Rf "
           "Db Sg Bh Hs Mt Ds Rg Cn Nh Fl Mc Lv Ts Og").split()
PICKS = {"Th": ("ThoriumClick", "ThouriumMouseHover", "thouriumLargePanel", "Thorium", 90),
         "N": ("NitrogenClick", "NitrogenMouseOver", "nitrogenLargePanel", "Nitrogen", 7),
         "Ni": ("NickelClick", "NickelMouseOver", "nickelLargePanel", "Nickel", 28),
         "Pb": ("LeadClick", "LeadMouseOver", "leadLargePanel", "Lead", 82)}


def place_of(z):
    """(row, column) of element z in the usual table, both from 0; the two f rows are rows 8 and 9."""
    if z == 1:
        return 0, 0
    if z == 2:
        return 0, 17
    for start, row in ((3, 1), (11, 2)):
        if start <= z < start + 8:
            i = z - start
            return row, i if i < 2 else i + 10
    for start, row in ((19, 3), (37, 4)):
        if start <= z < start + 18:
            return row, z - start
    for start, row, f_row in ((55, 5, 8), (87, 6, 9)):
        if start <= z < start + 32:
            i = z - start
            if i < 2:
                return row, i
            if i < 17:
                return f_row, i + 1
            return row, i - 14
    raise ValueError(z)


TILE, GAP = 46, 12
tiles, tile_rects, hover_panels = [], {}, {}
table_obj = O("PeriodicTable", [{"type": "Image", "color": list(ui.PANEL)}], ui=True, active=False)
tbl = own.on(lab, "PeriodicTableComponentsClick")
for z, sym in enumerate(SYMBOLS, 1):
    row, col = place_of(z)
    tint = [0.8, 0.87, 0.96, 1] if row < 8 else [0.9, 0.84, 0.95, 1]
    name = "Tile" + sym
    if sym in PICKS:
        method, hover, field, full, _ = PICKS[sym]
        t = ui.button(name, sym, size=22, color=[0.98, 0.9, 0.6, 1], calls=[tbl(method)], ink=ui.INK)
        ui.tints(t, disabled=[0.9, 0.9, 0.9, 1])
    else:
        t = ui.paint(O(name, [], [ui.text(name + "Symbol", sym, 20)], ui=True), tint)
        ui.quiet(t["children"][0], t)
    y = 70 + row * TILE + (GAP if row >= 8 else 0)
    tile_rects["PeriodicTable/" + name] = ((26 + col * TILE, -y), (TILE - 4, TILE - 4), TL, TL)
    tiles.append(t)
for sym, (method, hover, field, full, z) in PICKS.items():
    card = ui.notice(full + "Card", "%s\n%s\natomic number %d" % (sym, full, z), ((118, -70), (460, 138), TL, TL),
                     (16, 8), 28, [0.98, 0.9, 0.6, 1], active=False)
    ui.quiet(card, card["children"][0])
    hover_panels[sym] = card
    # Its tile shows the card while the pointer is over it.
    next(t for t in tiles if t["name"] == "Tile" + sym)["components"].append(own.comp(hover, **{field: R(card)}))
table_obj["children"] = [ui.text("PeriodicTableTitle", "Pick the product in the periodic table", 26)] + tiles + \
    list(hover_panels.values())

# The decay chain's chart: the parent, then each nucleus as its step is done, with the ray it gave off.
CHAIN = [("Th-234", "\u03b1"), ("Pa-234", "\u03b2"), ("U-234", "\u03b2"), ("Th-230", "\u03b1"), ("Ra-226", "\u03b1"),
         ("Rn-222", "\u03b1"), ("Po-218", "\u03b1"), ("Pb-214", "\u03b1"), ("Bi-214", "\u03b2"), ("Po-214", "\u03b2"),
         ("Pb-210", "\u03b1"), ("Bi-210", "\u03b2"), ("Po-210", "\u03b2"), ("Pb-206", "\u03b1")]
chain_entries = [ui.text("ChainEntry%d" % k, n, 20, active=False) for k, (n, _) in enumerate(CHAIN, 1)]
chain_arrows = [ui.text("ChainArrow%d" % k, r + "\u2192", 20, color=[0.75, 0.1, 0.05, 1] if r == "\u03b1" else
                        [0.1, 0.3, 0.8, 1], active=False)
                for k, (_, r) in enumerate(CHAIN, 1)]
chart = ui.button("ChainChart", "", size=20, color=ui.PANEL, active=False)
chart["children"] = [ui.text("ChainTitle", "Decay chain of uranium-238", 20), ui.text("ChainParent", "U-238", 20)] + \
    chain_entries + chain_arrows
ui.quiet(*chart["children"])
# Locked in the tour the chart stays white, so its arrows read.
ui.tints(chart, disabled=[0.97, 0.97, 0.97, 1])

# The views, zoom, labels, travel paths and reset (right).
views = camera.Corner(-130, -410, 130, "%s View", (20, 80, 60), 22)
show_labels_b = ui.button("ShowLabelsButton", "Show labels", size=22)
hide_labels_b = ui.button("HideLabelsButton", "Hide labels", size=22, active=False)
label_buttons = ui.group("LabelButtons", [show_labels_b, hide_labels_b], ((-30, -500), (260, 56), TR, TR))
paths_b = ui.button("TravelPathButton", "", size=20)
reset_b = ui.button("ResetButton", "Reset", color=ui.RESET_RED)
touch_hint = tour.touch_hint()

# The tour: its button, exit, banner, objective and hints.
g = own.on(lab, "InstructionDataScriptRadioactivity")
HINT_AT = ((0, 250), (860, 64), B, B)
# Between the title and the blackboard: the equation under it is what the student works X and Y out from.
PICK_AT = ((0, -80), (700, 56), T, T)
HINTS = [("cameraLeftClickI", "LeftHint", "Press Left View to see the bench from the left"),
         ("cameraFrontClickI", "FrontHint", "Press Front View"),
         ("cameraZoomInOutI", "ZoomHint", "Zoom in with the mouse wheel"),
         ("cameraOrbitI", "OrbitHint", "Drag on the bench to look round it"),
         ("showLabels", "ShowLabelsHint", "Press Show labels to name the parts"),
         ("hideLabels", "HideLabelsHint", "Press Hide labels"),
         ("selectcarbonI", "CarbonHint", "Press Carbon-14"),
         ("showAlphGammaAndBetaPathI", "PathsOnHint", "Press Enable ... travel path to see where the rays go"),
         ("hideAlphaBetaGammaPathI", "PathsOffHint", "Press the travel-path button again to hide the paths"),
         ("typeAtomicMassXAndAtomicWightYI", "AnswerHint", "Type the product's X and Y, then press OK"),
         ("resetEnterValueI", "RetryHint", "Not right: press Reset answer and try again"),
         ("clickNitrogenInPeriodicTableI", "NitrogenHint", "After a right answer, pick nitrogen (N) in the table"),
         ("clickLeadInPeriodicTableI", "LeadHint", "After a right answer, pick lead (Pb) in the table"),
         ("startDecayI", "DecayHint", "Press Start Decay (Continue along the chain) and watch the rays"),
         ("clickMagneticFieldI", "MagneticHint", "Press Magnetic field"),
         ("multiStageDecayClickI", "MultiHint", "Press Multi stage"),
         ("clickGraphI", "ChartHint", "Click the decay chain chart to enlarge it"),
         ("instructionDoneMI", "TourDone", "Well done! Leave the tour to try it on your own."),
         ("clickOkI", "OkHint", "Press OK"),
         ("unClickGraph", "ChartBackHint", "Click the chart again")]
guide = tour.FirstVisit(
    g, "Objective: watch alpha, beta and gamma rays from radioactive nuclei bend in electric and magnetic fields, "
       "and follow uranium-238 down to lead-206", "ObjectiveNextClick", HINTS, HINT_AT, "InstructionClick",
    "ExitInstruction", buttons=(("cameraZoomInOutI", "ZoomForMe", "Zoom for me", "CameraZoomInOutInstruction"),
                                ("cameraOrbitI", "TurnForMe", "Turn for me", "CameraOrbitInstruction")))
for f in ("clickNitrogenInPeriodicTableI", "clickLeadInPeriodicTableI"):
    guide.rects[guide.hint_of[f]["name"]] = PICK_AT

canvas = screens.canvas("Canvas", [title, type_panel, field_panel, isotope_panel, nucleus_panel, answer_panel, decay_b,
                                   decay_message, chart] + views.buttons +
                        [views.caption, views.zoom, views.zoom_in, views.zoom_out, label_buttons,
                         paths_b, reset_b, table_obj] + guide.pieces() + [touch_hint], sorting=1)
LEFT_W = 400


def panel_rects(name, top, height, buttons, width=LEFT_W):
    rects = {name: ((30, -top), (width, height), TL, TL), name + "/" + name + "Title": ((0, -6), (width - 20, 30), T, T)}
    w = (width - 20 - 10 * (len(buttons) - 1)) / len(buttons)
    for i, b in enumerate(buttons):
        rects[name + "/" + b] = ((10 + i * (w + 10), 14), (w, 60), BL, BL)
    return rects


SCREEN = {"TitleBar": ((-10, -14), (780, 56), T, T)}
SCREEN.update(panel_rects("DecayTypePanel", 140, 120, ["SingleStageButton", "MultiStageButton"]))
SCREEN.update(panel_rects("FieldPanel", 270, 120, ["ElectricFieldButton", "MagneticFieldButton"]))
SCREEN.update(panel_rects("IsotopePanel", 400, 120, ["UraniumButton", "CarbonButton", "CobaltButton"]))
SCREEN["IsotopePanel/UraniumChainButton"] = ((10, 14), (LEFT_W - 20, 60), BL, BL)
SCREEN.update({
    "NucleusPanel": ((30, -530), (LEFT_W, 150), TL, TL),
    "NucleusPanel/NucleusTitle": ((0, -6), (380, 28), T, T),
    "NucleusPanel/ComponentName": ((0, -32), (380, 36), T, T),
    "NucleusPanel/MassCaption": ((16, 48), (240, 30), BL, BL),
    "NucleusPanel/AtomicMass": ((-16, 48), (120, 34), BR, BR),
    "NucleusPanel/NumberCaption": ((16, 10), (240, 30), BL, BL),
    "NucleusPanel/AtomicNumber": ((-16, 10), (120, 34), BR, BR),
    "AnswerPanel": ((30, 30), (LEFT_W, 300), BL, BL),
    "AnswerPanel/AnswerTitle": ((0, -8), (380, 32), T, T),
    "AnswerPanel/XCaption": ((16, -56), (210, 56), TL, TL),
    "AnswerPanel/InputValueX": ((-16, -56), (140, 56), TR, TR),
    "AnswerPanel/YCaption": ((16, -124), (210, 56), TL, TL),
    "AnswerPanel/InputValueY": ((-16, -124), (140, 56), TR, TR),
    "AnswerPanel/OkButton": ((16, 20), (150, 64), BL, BL),
    "AnswerPanel/ResetAnswerButton": ((-16, 20), (200, 64), BR, BR),
    "StartDecayButton": ((0, 40), (320, 70), B, B),
    "ChainChart": ((0, 125), (880, 110), B, B),
    "ChainChart/ChainTitle": ((0, -4), (860, 28), T, T),
    "ChainChart/ChainParent": ((40, -36), (76, 30), TL, TL),
    **dict.fromkeys(("LabelButtons/ShowLabelsButton", "LabelButtons/HideLabelsButton"), ui.FULL),
    "TravelPathButton": ((-30, -570), (300, 90), TR, TR),
    "ResetButton": ((-30, 36), (180, 64), BR, BR),
    **dict.fromkeys(("TourButton", "ExitTourButton"), ((-30, -30), (260, 64), TR, TR)),
    "ObjectivePanel": ((0, 0), (860, 220), T, (0.5, -4.05)),
    # Below the blackboard's equation, above the chain's chart, both f rows inside it.
    "PeriodicTable": ((0, -24), (900, 552), C, C),
    "PeriodicTable/PeriodicTableTitle": ((0, -12), (900, 40), T, T),
    "MobileControlMessage": ((0, 330), (640, 60), B, B),
})
# Two rows of cells: the parent and seven steps, then seven more, each its ray's arrow and the nucleus.
for k in range(1, 15):
    row, col = (0, k) if k <= 7 else (1, k - 8)
    x, y = 8 + col * 108, -36 - row * 36
    SCREEN["ChainChart/ChainArrow%d" % k] = ((x, y), (32, 30), TL, TL)
    SCREEN["ChainChart/ChainEntry%d" % k] = ((x + 32, y), (76, 30), TL, TL)
SCREEN.update(views.rects)
for sym, card in hover_panels.items():
    SCREEN["PeriodicTable/" + card["name"] + "/" + card["name"] + "Text"] = ((0, 0), (-32, -16), (0, 0), C, (1, 1))
SCREEN.update(tile_rects)
SCREEN.update(guide.rects)
ui.lay(canvas, SCREEN)

# --- the components --------------------------------------------------------------------------------
post, post_fields = tour.look()
cam = camera.main(pos=POSES["Front"][0], rot=POSES["Front"][1])
views.mouse(NS, cam, touch_hint, target=R(target, "Transform"), distance=1.35, yMinLimit=0,
            yMaxLimit=85,
            minZoomV=20, maxZoomV=80, ZoomMaxBound=100)
for o in label_objs + field_labels:
    o["components"].append(own.comp("BillboardScript", mainCam=R(cam, "Camera")))

NUMBERS = {"u": (238, 92), "th": (234, 90), "c": (14, 6), "n": (14, 7), "co": (60, 27), "ni": (60, 28),
           "pb": (206, 82), "pa": (234, 91), "u1": (234, 92), "th1": (230, 90), "ra": (226, 88), "rn": (222, 86),
           "po": (218, 84), "pb1": (214, 82), "bi": (214, 83), "po1": (214, 84), "pb2": (210, 82), "bi1": (210, 83),
           "po2": (210, 84)}
isotope_numbers = {k + field: n for k, (a, z) in NUMBERS.items()
                   for field, n in (("AtomicMass", a), ("AtomicNumber", z))}
BUTTON_COLOUR, CLICK_COLOUR = list(ui.NAVY), ORANGE


PRODUCTS = ("thorium", "lead", "nitrogen", "nickel")  # each equation's product, in the fields' order


decay_b["components"].append(own.comp("StartDecayMessage", messaegePaneL=R(decay_message)))
lab["components"] = [
    own.comp("UIManagerRadioactivity", labelsContainer=R(labels_box), powerSupplyLabel=R(power_label),
             buttonContainer=R(label_buttons), showLabelButton=R(show_labels_b), hideLabelButton=R(hide_labels_b),
             resetButton=R(reset_b, "Button"), showTravelPath=R(paths_b, "Button"), buttonColor=BUTTON_COLOUR,
             buttonClickColor=CLICK_COLOUR, multiStageGraph_OriginalScale=[1, 1, 1],
             multiStagegraph_ChangedScale=[1.2, 1.2, 1]),
    own.comp("IsotopeAtomicMassAndnumberData", **isotope_numbers),
    own.comp("RadioactiveComponentSelection", uraniumButton=R(uranium_b), uraniumButtonMult=R(uranium_multi_b),
             carbonButton=R(carbon_b), cobaltButton=R(cobalt_b), decayEquestion=R(eq_board),
             uraniumEquestion=R(eq_u), uraniumEquestion_Multi=R(eq_um), carbonEquestion=R(eq_c),
             cobaltEquestion=R(eq_co),
             **{p + xy: R(product[p][part], "TextMesh") for p in PRODUCTS
                for xy, part in (("X", "mass"), ("Y", "number"))},
             **{p + "Component": R(product[p]["symbol"], "TextMesh") for p in PRODUCTS},
             inputValueX=R(x_field, "InputField"), inputValueY=R(y_field, "InputField"), okButton=R(ok_b, "Button"),
             okResetButton=R(ok_reset_b, "Button"), periodicTable=R(table_obj), atomicMass=R(mass_text, "Text"),
             atomicNumber=R(number_text, "Text"), componentName=R(name_text, "Text"),
             **{n.lower() + "Component": R(o) for n, o in samples.items()}, inputFieldColor=ENTRY,
             rightAnsColor=[0.62, 0.9, 0.62, 1],
             wrongAnsColor=[1, 0.62, 0.55, 1]),
    own.comp("PeriodicTableComponentsClick"),
    own.comp("Decay", startDecayButton=R(decay_b), alpha=[R(a) for a in alphas], beta=[R(b) for b in betas],
             components=[R(e) for e in chain_entries], arrows=[R(a) for a in chain_arrows], gamma=R(gamma),
             betaCobalt=R(beta_cobalt), **{n.lower() + "Anim": R(o, "Animator") for n, o in samples.items()},
             alphaDecay=R(puffs["alpha"], "ParticleSystem"), betaDecay=R(puffs["beta"], "ParticleSystem"),
             gamaDecay=R(puffs["gamma"], "ParticleSystem"),
             **{"%sRay_%s" % (k, "Electric" if e else "Magnetic"): R(o) for (k, e), o in paths.items()}),
    own.comp("DecayTypes", singleStageButton=R(single_b), multiStageButton=R(multi_b), multiStageGraph=R(chart)),
    own.comp("TypesFields", electricCkt=R(electric), magneticCkt=R(magnetic), electricFieldB=R(electric_b),
             magneticFieldB=R(magnetic_b)),
    own.comp("ComponentMovePathDraw", point1=R(points[0]), point2=R(points[1]), point3=R(points[2]),
             alphaObject=R(alphas[0]), betaObject=R(marker), alphaStartPos=[HOLE, BEAM, 0],
             betaStartPos=[HOLE, BEAM, 0], lrAlpha=R(straight, "LineRenderer"), vertexCount=12,
             componentMoveSpeed=0.3, gammaParticle=R(gamma_flash, "ParticleSystem"), gammaLineRay=R(gamma_line)),
    views.switch(NS + "CameraSwitchRadioactivity", lab, pose, cam, camMoveSpeed=2),
    own.comp("InstructionDataScriptRadioactivity", **guide.fields(
        leave="exitInstructionPanel", **{k: v for k, v in post_fields.items() if k != "normalProfile"})),
]
press(own.on(lab, "RadioactiveComponentSelection"), (carbon_b, "CarbonSelected"),
      (cobalt_b, "CobaltSelected"), (uranium_b, "UraniumSelectedSingle"),
      (uranium_multi_b, "UraniumSelectedMulti"), (ok_b, "CheckAnswer"), (ok_reset_b, "OkReset"))
press(own.on(lab, "DecayTypes"), (single_b, "SingleStageDecay"), (multi_b, "MultiStageDecay"))
press(own.on(lab, "TypesFields"), (electric_b, "ElectrciFieldSelected"),
      (magnetic_b, "MagneticFieldSelected"))
bind(decay_b, own.call(lab, "Decay", "StartDecay"))
press(tui, (chart, "GraphEnlarge"), (paths_b, "RaysToggle"), (show_labels_b, "ShowLabels"),
      (hide_labels_b, "HideLabels"), (reset_b, "ResetScene"))

# The side hint stands between the title and the blackboard: lower down it hid the periodic table's
# f rows, thorium's tile among them, and the plates' signs.
help_canvas = guidance.one_tab(PLAN, TITLE, STEPS, hint_rect=((0, -76), (900, 70), T, T))

scene = {"objects": [cam, camera.sun(pos=(0, 3, -1), rot=(45, -20, 0)), table, wall, lead, electric, magnetic,
                     screen, board, labels_box, target, poses, gamma_line, straight, marker, gamma_flash] +
         list(samples.values()) + list(paths.values()) + alphas + betas + [beta_cobalt, gamma] +
         list(puffs.values()) + points + [lab, post, canvas, help_canvas,
                                          screens.event_system()]}
write_json(out_path(__file__, "Radioactivity.json"), scene)
