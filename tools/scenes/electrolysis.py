"""The electrolysis benches' pieces (`kit/electrolysis`): the power supply with its meter, switch and
readout, the electrode holder that slides down its stand into the cell, the plate of salt, the
beaker of electrolyte, gas bubbles, ions, the electrodes' glows, names and stirrer, and the wires from
the supply's terminals. Every piece stands on the bench with its origin at its foot (y = 0 on the
table top). Also the benches' close view, their run controls, help windows and guided tour's screen."""
import math

from . import apparatus, camera, electric, emitters, geometry, guidance, tour as tours, ui
from .core import O, R, bind
from .labels import text3d

COPPER = [0.85, 0.47, 0.25, 1]
SILVER = [0.86, 0.87, 0.9, 1]
BRASS = [0.8, 0.66, 0.3, 1]
GRAPHITE = [0.2, 0.2, 0.22, 1]
ZINC = [0.66, 0.7, 0.74, 1]
CASE = [0.22, 0.3, 0.42, 1]
RED, BLACK = electric.RED, electric.BLACK
WATER = [0.84, 0.93, 1, 0.35]
WIRE_RED, WIRE_BLACK = [0.85, 0.12, 0.1, 1], [0.1, 0.1, 0.12, 1]


def bubbles(name, pos, color=(0.95, 0.97, 1, 0.8), rate=30, size=0.008, speed=0.08, life=1.2, radius=0.01,
            rising=False):
    """Gas bubbles rising from an electrode (stopped until the run plays them). An emitter sends its
    particles along its up axis: `rising` leaves it upright, so that they rise; without it the
    emitter is turned (-90, 0, 0) as it was first laid, which sends them out level."""
    return O(name, [emitters.particles(color, size, life, speed, rate, (8, radius), playOnAwake=False, loop=True,
                                       duration=1)], pos=pos, rot=(0, 0, 0) if rising else (-90, 0, 0))



def ions(name, centre, colors, spread=(0.06, 0.05, 0.04), count=10, size=0.012, active=False):
    """A particle view: a few coloured ions (spheres) spread round `centre`, hidden at the start."""
    kids = []
    for i in range(count):
        a = i * 2.39996
        x = centre[0] + spread[0] * math.cos(a) * ((i % 3 + 1) / 3)
        y = centre[1] + spread[1] * ((i * 37 % 10) / 10 - 0.5)
        z = centre[2] + spread[2] * math.sin(a) * ((i % 3 + 1) / 3)
        kids.append(apparatus.prop("%sIon%d" % (name, i), "sphere", (x, y, z), (size,) * 3, colors[i % len(colors)]))
    return apparatus.group(name, (0, 0, 0), kids, active=active)


def power_supply(name, pos, volts="10.0 v", printed=False):
    """The supply: its case, the meter on top (needle `<name>MeterNeedle`), the readout on the front
    (`<name>Readout`, hidden until switched on), the switch (`<name>Switch`) and the red (+) and black
    (-) terminals, and "DC power supply" on the front; `printed` shows those words only while the
    front is turned to the camera (`kit.PrintedOnFace`): seen from a side they stood out of the case's
    edge with the switch through their middle. Gives (group, parts)."""
    case = apparatus.block(name + "Case", (0, 0.08, 0), (0.26, 0.16, 0.18), CASE)
    case["components"].append({"type": "BoxCollider", "size": [1, 1, 1]})
    meter = electric.meter(name + "Meter", (0, 0.16, 0.02), caption="", radius=0.05)
    # The caption under a meter lies on the bench; on the supply's lid it has nothing to say.
    meter["children"] = [k for k in meter["children"] if not k["name"].endswith("Caption")]
    display = apparatus.block(name + "Display", (-0.05, 0.07, -0.0905), (0.1, 0.04, 0.004), [0.08, 0.12, 0.1, 1])
    readout = text3d(name + "Readout", volts, (-0.05, 0.07, -0.0935), 0.012, [0.35, 1, 0.45, 1], active=False)
    switch = apparatus.block(name + "Switch", (0.07, 0.07, -0.096), (0.05, 0.035, 0.012), [0.75, 0.1, 0.1, 1])
    plus = apparatus.prop(name + "Plus", "cylinder", (0.07, 0.175, -0.055), (0.02, 0.015, 0.02), RED)
    minus = apparatus.prop(name + "Minus", "cylinder", (-0.07, 0.175, -0.055), (0.02, 0.015, 0.02), BLACK)
    word = text3d(name + "Label", "DC power supply", (0.0, 0.135, -0.0905), 0.0045, [0.95, 0.95, 0.95, 1],
                  comps=[{"type": "kit.PrintedOnFace"}] if printed else ())
    g = apparatus.group(name, pos, [case, meter, display, readout, switch, plus, minus, word])
    needle = next(k for k in meter["children"] if k["name"] == name + "MeterNeedle")
    at = lambda p: tuple(pos[i] + p[i] for i in range(3))
    return g, {"case": case, "readout": readout, "switch": switch, "needle": needle,
               "plus": at((0.07, 0.19, -0.055)), "minus": at((-0.07, 0.19, -0.055))}


def wire_point(a, b, t, sag=0.06):
    """The point a fraction `t` of the way along the wire from `a` to `b` (`wire`'s own line)."""
    p = [a[k] + (b[k] - a[k]) * t for k in range(3)]
    p[1] += sag * 4 * t * (1 - t) * 0.6
    return tuple(p)


def wire(name, a, b, color, sag=0.06, active=False):
    """A flexible wire from `a` to `b`, hanging a little between them."""
    return apparatus.tube(name, [wire_point(a, b, i / 8, sag) for i in range(9)], 0.0035, color, active=active)


def key(name, pos, color=BRASS):
    """A brass key hanging bow up: the bow (a ring), the shaft and its bit."""
    ring = [(0.014 * math.cos(a / 8 * math.pi), 0.014 * math.sin(a / 8 * math.pi), 0) for a in range(17)]
    kids = [apparatus.tube(name + "Bow", [(p[0], p[1] + 0.0, p[2]) for p in ring], 0.004, color),
            apparatus.rod(name + "Shaft", (0, -0.014, 0), (0, -0.075, 0), 0.004, color),
            apparatus.block(name + "Bit", (0.008, -0.066, 0), (0.014, 0.016, 0.004), color, bevel=0.001)]
    return apparatus.group(name, pos, kids)


def spoon(name, pos, color=BRASS):
    """A spoon hanging bowl down: its handle and the bowl."""
    kids = [apparatus.rod(name + "Handle", (0, 0.0, 0), (0, -0.06, 0), 0.0035, color),
            apparatus.prop(name + "Bowl", "sphere", (0, -0.078, 0), (0.026, 0.04, 0.008), color)]
    return apparatus.group(name, pos, kids)


def holder(name, pos, height=0.5, bar_y=0.42, gap=0.09, rod_len=0.2, reach=0.3):
    """The electrode holder: a stand beside the cell (`pos` is the cell's centre, the stand at +x
    `reach`) and the insulating bar that slides down it (`<name>Bar`, the moving part), the
    electrodes hanging from the bar `gap` apart (the clamp, `<name>Boss`, slides with it). Two forms hang from it: the plating form
    (`<name>Plating`: the anode rod and the cathode's hook) and the electrolysis form
    (`<name>Graphite`: two graphite rods). Gives (group, parts)."""
    sx = reach
    base = apparatus.block(name + "Base", (sx, 0.01, 0), (0.16, 0.02, 0.16), [0.25, 0.25, 0.28, 1])
    post = apparatus.rod(name + "Post", (sx, 0.02, 0), (sx, height, 0), 0.009, [0.7, 0.72, 0.75, 1])
    boss = apparatus.block(name + "Boss", (sx, bar_y, 0), (0.04, 0.04, 0.04), [0.25, 0.25, 0.28, 1])
    arm = apparatus.block(name + "Arm", ((sx - 0.02) / 2 - 0.1, bar_y, 0), (sx - 0.02 + 0.2, 0.02, 0.025),
                          [0.92, 0.92, 0.88, 1])
    ax, cx = -gap / 2, gap / 2
    top = bar_y - 0.01
    anode = apparatus.prop(name + "Anode", "cylinder", (ax, top - rod_len / 2, 0), (0.016, rod_len / 2, 0.016), COPPER)
    overlay = apparatus.prop(name + "AnodeWear", "cylinder", (ax, top - rod_len * 0.72, 0), (0.017, rod_len * 0.2, 0.017),
                             COPPER)
    hook = apparatus.rod(name + "Hook", (cx, top, 0), (cx, top - 0.1, 0), 0.002, [0.6, 0.6, 0.62, 1])
    cathode = apparatus.prop(name + "CathodeRod", "cylinder", (cx, top - rod_len / 2, 0), (0.016, rod_len / 2, 0.016),
                             GRAPHITE, active=False)
    the_key = key(name + "Key", (cx, top - 0.1 - 0.014, 0))
    the_spoon = spoon(name + "Spoon", (cx, top - 0.1, 0))
    the_spoon["active"] = False
    plating = apparatus.group(name + "Plating", (0, 0, 0), [anode, overlay, hook, cathode, the_key, the_spoon])
    g_anode = apparatus.prop(name + "GraphiteAnode", "cylinder", (ax, top - rod_len / 2, 0), (0.02, rod_len / 2, 0.02),
                             GRAPHITE)
    g_cathode = apparatus.prop(name + "GraphiteCathode", "cylinder", (cx, top - rod_len / 2, 0),
                               (0.02, rod_len / 2, 0.02), GRAPHITE)
    graphite = apparatus.group(name + "Graphite", (0, 0, 0), [g_anode, g_cathode], active=False)
    # The clamp slides down the post with the arm it holds: left at the top, the lowered arm hung in
    # the air beside the post.
    bar = apparatus.group(name + "Bar", (0, 0, 0), [boss, arm, plating, graphite])
    g = apparatus.group(name, pos, [base, post, bar])
    at = lambda p: tuple(pos[i] + p[i] for i in range(3))
    return g, {"bar": bar, "plating": plating, "graphite": graphite, "anode": anode, "overlay": overlay,
               "cathode": cathode, "key": the_key, "spoon": the_spoon, "g_anode": g_anode, "g_cathode": g_cathode,
               "anode_top": at((ax, bar_y + 0.01, 0)), "cathode_top": at((cx, bar_y + 0.01, 0))}


def plate(name, pos, powder=(0.3, 0.5, 0.95, 1)):
    """A watch glass of salt on the bench: the dish (`<name>Dish`, which takes the press) and the
    heap on it (`<name>Salt`). Gives (group, dish, salt)."""
    dish_mesh = geometry.revolve([(0, 0), (0.05, 0.004), (0.06, 0.012), (0.058, 0.013), (0.048, 0.006), (0, 0.003)],
                                 32).outward()
    dish = apparatus.shaped(name + "Dish", dish_mesh, "watch-glass", (0, 0.0065, 0), (0.12, 0.013, 0.12),
                            [0.9, 0.93, 0.96, 0.7], "cube")
    dish["components"].append({"type": "BoxCollider", "size": [1, 1, 1]})
    salt = apparatus.prop(name + "Salt", "sphere", (0, 0.013, 0), (0.06, 0.02, 0.06), powder)
    return apparatus.group(name, pos, [dish, salt]), dish, salt


def cell_beaker(name, pos, radius=0.1, height=0.22, liquid=0.6, liquid_color=WATER):
    """The beaker of electrolyte: its glass (which takes the hover and the press) and the liquid
    (`<name>Liquid`)."""
    b = apparatus.beaker(name, pos, height, radius, liquid, liquid_color)
    glass = b["children"][0]
    glass["components"].append({"type": "BoxCollider", "size": [1, 2, 1]})
    return b, glass, b["children"][1]


# The hints and hover captions stand low, right of the middle, over the cell's foot: under the title
# they covered the electrodes' names as soon as the student zoomed in. Clear of the plate on their
# left (a caption over it took the plate's press), the run-over notice under them and the results and
# equations on their right; two lines high for the longer words.
HINT_AT = ((90, 270), (440, 84), ui.B, ui.B)


def hint(name, said, active=False):
    """A caption the pointer brings up (or a bench's hint), on yellow low in the middle."""
    return ui.notice(name, said, HINT_AT, size=24, color=ui.YELLOW, active=active)


def bench_hints():
    """The hints of every electrolysis bench: the plate's and the supply's (which to click next) and
    the beaker's caption on hover, whose words the bench writes: (plate's, supply's, beaker's)."""
    return (hint("PlateHint", "Click the plate to tip the salt into the water"),
            hint("SupplyHint", "Click the power supply to switch it on"), hint("BeakerInfo", ""))


def view_controls():
    """The view buttons down the top right, their caption and the zoom slider under them: (the
    screen elements, the buttons by view, the slider)."""
    column, buttons, zoom, zoom_panel = camera.view_column()
    caption = ui.text_at("CameraViewCaption", "Front View", ((-30, -360), (140, 34), ui.TR, ui.TR), size=20)
    ui.lay(zoom_panel, {"ZoomLabel": ((-30, -402), (140, 30), ui.TR, ui.TR),
                        "ZoomSlider": ((-30, -440), (140, 30), ui.TR, ui.TR)})
    # A backing under the zoom's caption: the bench behind it changes with the view.
    zoom_panel["children"].insert(0, ui.panel("ZoomBacking", [], ui.PANEL, True, ((-30, -398), (140, 38), ui.TR, ui.TR)))
    return [column, caption, zoom_panel], buttons, zoom


VIEWS = {"Front": ((-0.08, 0.44, -0.86), (17, 0, 0)), "Left": ((-0.9, 0.44, -0.05), (17, 90, 0)),
         "Right": ((0.9, 0.44, -0.05), (17, -90, 0)), "Top": ((-0.08, 1.1, -0.12), (80, 0, 0))}


def bench_camera(ns, screen, buttons, zoom):
    """The orbit camera round the cell at the front view, its view switch and pointer flag: (the
    scene objects)."""
    cam, target, poses, switch = camera.orbit(ns, (0, 0.18, 0), VIEWS, buttons, screen, zoom,
                                              comp="CameraSwitchElectrolysis")
    cam["components"].append({"type": ns + "MouseCursor"})
    return [cam, target, camera.sun()] + list(poses.values()) + [switch]


SWITCH_ON = {"name": "SwitchOn", "colors": {"_Color": [0.2, 0.8, 0.3, 1]}}
SWITCH_OFF = {"name": "SwitchOff", "colors": {"_Color": [0.75, 0.1, 0.1, 1]}}


def wire_pieces(ns, dish, salt, stirrer, hand_hint, glass, liquid, info, sp, supply_hint, cathode_fx, anode_fx,
                **supply_more):
    """The plate, beaker and supply components on their meshes: the plate (its salt, the stirrer, the
    hand hint), the beaker (its liquid and hover caption `info`, whose text is its child 0) and the
    supply (its hover hint, readout, switch, needle and electrode glows; `supply_more` its other
    fields)."""
    dish["components"].append(ns.comp("PlateController", handObjectname=R(hand_hint), plateMetal=R(salt),
                                      stirrerObject=R(stirrer), plateAnim=R(dish), metalPowder=[R(salt)]))
    glass["components"].append(ns.comp("BeakerController", beakerInfoUI=R(info), beakerObject=R(liquid),
                                       beakerObject3d=R(glass), beakerSolutionName=R(info["children"][0], "Text")))
    sp["case"]["components"].append(ns.comp(
        "PowerSupplyOnOff", powerSupplyUI=R(supply_hint), voltageValue=R(sp["readout"]),
        powerSupplyButton=R(sp["switch"]), animmatorNeedle=R(sp["needle"]), switchOnMat=SWITCH_ON,
        switchOffMat=SWITCH_OFF, cathodeObject=R(cathode_fx), anodeObject=R(anode_fx), **supply_more))


def close_view(ns, rig, pose, said="Close view", cell_pose=None, fov=0):
    """The bench's one close-view toggle (bottom right) and its pose marker `pose` ((position),
    (euler)): the view switch of `rig` glides there and back for the case shown. `cell_pose`, when
    given, is the gas-collecting cell's own pose (a marker "CellCloseViewPos" of its own), for a
    cell taller than the beaker. `fov`, when given, is the close views' field of view, the poses
    framed at it whatever the student's zoom (given back on leaving). Gives (the toggle, the marker),
    with the cell's marker after them when it has one."""
    toggle = ui.button_at("CloseViewButton", said, ((-30, 40), (240, 64), ui.BR, ui.BR), size=24)
    marker = O("CloseViewPos", pos=pose[0], rot=pose[1])
    cell = O("CellCloseViewPos", pos=cell_pose[0], rot=cell_pose[1]) if cell_pose else marker
    switch = rig[-1]
    comp = next(c for c in switch["components"] if c["type"].endswith("CameraSwitchElectrolysis"))
    for field in ("beakerZoomInOutButton", "bowlZoomInOutButton", "brinwWaterZoonInOutButton"):
        comp[field] = R(toggle)
    for field, at in (("beakerCloseView", marker), ("bowlCloseView", marker), ("brineCloseView", cell)):
        comp[field] = R(at)
    if fov:
        comp["closeFieldOfView"] = fov
    bind(toggle, ns.call(switch, "CameraSwitchElectrolysis", "CloseView"))
    return (toggle, marker, cell) if cell_pose else (toggle, marker)


def screen(ns, kids, tour_screen, pose, **close):
    """The canvas of `kids`, the views, the tour and the close view: (canvas, camera rig, *close_view's)."""
    views, buttons, zoom = view_controls()
    canvas = ui.canvas("Canvas", list(kids) + views + list(tour_screen))
    rig = bench_camera(ns.ns, canvas, buttons, zoom)
    made = close_view(ns, rig, pose, **close)
    canvas["children"].append(made[0])
    ui.legible_tints(canvas)
    return (canvas, rig) + made


# The tour's hints stand at the bottom left, over the bench's foot and clear of its labels; a
# second hint shown with the first (the gas cells' two tests) stands under the title, over the
# cell's empty top.
TOUR_HINT, TOUR_HINT_BELOW = ((30, 215), (600, 110), ui.BL, ui.BL), ((0, -165), (800, 64), ui.T, ui.T)


def camera_hints(zoom, orbit):
    """The tour's camera-lesson hints (left, front, zoom, orbit) for `tour`, the last two by the lab's field names."""
    return [("camLeftClickI", "Click Left to look at the bench from the left", None),
            ("camFrontClickI", "Click Front to come back to the front", None),
            (zoom, "Zoom in with the mouse wheel (or this button)", ("Zoom", "CameraZoomInOut")),
            (orbit, "Drag on the bench to look round it", ("Done", "CameraOrbit"))]


def tour(ns, kind, holder, said, hints, below=(), leave="ExitInstructionMode", **fields):
    """The bench's guided tour: the tour button (bottom left) and its exit, the banner, the objective
    with its Next, one yellow hint per (name, words, (caption, method) or None) row of `hints`, named
    as the chain names them (those in `below` stand above the others: hints shown together), and the
    tour component `kind` on `holder` wired to them. Gives (the screen elements, the tour's
    post-processing volume)."""
    tour_b = ui.button_at("TourButton", "Guided tour", ((30, 40), (230, 64), ui.BL, ui.BL), size=24)
    exit_b = ui.button_at("ExitTourButton", "Exit tour", ((30, 40), (230, 64), ui.BL, ui.BL), size=24, active=False)
    banner = ui.banner("TourBanner", "Guided tour", ((-30, -30), (260, 56), ui.TR, ui.TR))
    next_b = ui.button_at("ObjectiveNext", "Next", ((0, 20), (160, 56), ui.B, ui.B), size=24)
    objective = ui.panel("Objective", [ui.text_at("ObjectiveText", said, ((0, 30), (740, 140), ui.C, ui.C), size=26),
                                       next_b], ui.PANEL, False, ((0, 600), (800, 260), ui.T, ui.T))
    made = []
    for name, words, button in hints:
        h = ui.notice(name, words, TOUR_HINT_BELOW if name in below else TOUR_HINT, size=24, color=ui.YELLOW,
                      active=False)
        if button:
            # The words over the top, the button that does the step for the student under them.
            ui.rect(h["children"][0], *ui.top_strip(58, 4))
            b = ui.button_at(name + "Button", button[0], ((0, 6), (180, 44), ui.B, ui.B), size=22)
            bind(b, ns.call(holder, kind, button[1]))
            h["children"].append(b)
        made.append(h)
    volume, look = tours.look("postProcessingObject")
    holder["components"].append(ns.comp(
        kind, instructionButton_=R(tour_b), exitInstructionButton=R(exit_b), instructionImage=R(banner),
        objective=R(objective), objectiveTransform=R(objective, "RectTransform"), objectiveY=-300,
        postProcessingObject=look["postProcessingObject"], instructionModeProfile=look["instructionModeProfile"],
        **fields))
    bind(tour_b, ns.call(holder, kind, "InstructionClick"))
    bind(exit_b, ns.call(holder, kind, leave))
    bind(next_b, ns.call(holder, kind, "ObjectiveClick"))
    return [tour_b, exit_b, banner, objective] + made, volume


LABEL_INK = [0.05, 0.05, 0.1, 1]


def electrode_labels(name, anode, cathode, names=("AnodeLabel", "CathodeLabel"), gap=0.07, y=0.46, active=True,
                     z=-0.02, stack=0, stack_z=0):
    """The electrodes' names in the bench's space, `y` up and `gap` either side of the cell's middle:
    the anode's to its left, the cathode's to its right, each reading away from the middle; `z` (towards
    the student when negative) brings a long name out in front of the stand's clamp. Each name turns to
    the camera, so that only a part truly in front of it hides a letter (facing the front, seen from a
    side, its letters' plane ran back through the stand). With `stack` both names read leftwards to
    their electrode, the anode's `stack` above the cathode's: seen from a side, where the two meet,
    they stack, and the cathode's no longer runs out towards the stand's post; `stack_z` brings the
    anode's that much nearer the student as well, so that they stack seen from above too."""
    faces = [{"type": "kit.FaceCamera"}]
    cathode_anchor = "MiddleRight" if stack else "MiddleLeft"
    return apparatus.group(name, (0, 0, 0), [
        text3d(names[0], anode, (-gap, y + stack, z + stack_z), 0.0055, LABEL_INK, anchor="MiddleRight", comps=faces),
        text3d(names[1], cathode, (gap, y, z), 0.0055, LABEL_INK, anchor=cathode_anchor, comps=faces)],
        active=active)


def glows(prefix, y, anode=(1, 0.6, 0.2, 0.8), cathode=(0.5, 0.8, 1, 0.8)):
    """The glows at the anode's and the cathode's tips (`y` up the cell) that the supply shows while
    the current runs: [anode's, cathode's]."""
    return [apparatus.prop(prefix + side + "Effect", "sphere", (x, y, 0), (0.02, 0.01, 0.02), list(c), active=False)
            for side, x, c in (("Anode", -0.045, anode), ("Cathode", 0.045, cathode))]


def stirrer():
    """The glass rod that stirs the salt into the beaker's water, hidden until the plate tips."""
    return apparatus.rod("Stirrer", (0.05, 0.01, 0.03), (0.02, 0.26, 0.05), 0.004, [0.88, 0.93, 0.97, 0.6],
                         active=False)


def rod_wires(sp, hp, drop):
    """The red wire from the supply's + to the anode's top and the black from - to the cathode's, where
    they stand with the electrodes lowered `drop` into the cell."""
    down = lambda p: (p[0], p[1] - drop, p[2])
    return [wire("RodWireRed", sp["plus"], down(hp["anode_top"]), WIRE_RED),
            wire("RodWireBlack", sp["minus"], down(hp["cathode_top"]), WIRE_BLACK)]


def run_controls():
    """Lower electrodes at the bottom, Raise electrodes in its place (hidden until they are down), and
    the plate's caption on its panel at the bottom left: (lower, raise, caption, caption's panel)."""
    lower = ui.button_at("LowerElectrodes", "Lower electrodes", ((-450, 40), (260, 64), ui.B, ui.B), size=24)
    raise_ = ui.button_at("RaiseElectrodes", "Raise electrodes", ((-450, 40), (260, 64), ui.B, ui.B), size=24,
                          active=False)
    caption = ui.text_at("PlateCaption", "", ((0, 0), (-20, 0), (0, 0), ui.C, (1, 1)), size=24)
    return lower, raise_, caption, ui.panel("PlateCaptionPanel", [caption], where=((30, 150), (560, 56), ui.BL, ui.BL))


def help_windows(plan, title, steps, hint_width=460):
    """The guidance windows with the bench's plan, the hint under the view buttons (`hint_width` wide,
    from the screen's right) and one tab of `steps`."""
    return guidance.windows(plan, hint_rect=((-30, -500), (hint_width, 130), ui.TR, ui.TR),
                            tabs=[guidance.tab(title, steps)])


def title(name, said=""):
    """The bench's title at the top middle over a backing of its own (the close views bring the
    apparatus up behind it): (backing, title)."""
    where = ((0, -14), (900, 52), ui.T, ui.T)
    return ui.panel(name + "Backing", [], ui.PANEL, True, where), ui.text_at(name, said, where, size=36)
