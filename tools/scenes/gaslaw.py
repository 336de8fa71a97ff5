"""The gas-law benches (the kit's gas-law family, `experiments/kit/gaslaw/`): the ideal gas chamber
and its panel, degrees of freedom, Boyle's law on a J-tube and a bicycle tyre, each a template a tab
holder copies when its tab opens, in the shape the family's classes read. `ns` is the module's
namespace with its dot ("TK417."); what one lab shows differently (captions, slider ranges, the
weathers' temperatures, the valves) is an argument, the gas-law lab's by default. Each panel builder
returns the panel and a dict of its controls (for a lab's tour cards and scenario)."""
from . import apparatus, kit, ui
from .core import O, R, bind, call
from .curves import colour, move, scale, turn

PANEL = ui.PANEL
GLASS = apparatus.GLASS
METAL = apparatus.METAL
# Darker than the glass over the scale board, so that a student sees where each column stands.
MERCURY = [0.42, 0.44, 0.5, 1]
H2 = [0.9, 0.3, 0.25, 1]


def Btn(name, caption, pos, size=(170, 50), anchor=ui.TL, text=20, calls=()):
    b = ui.at(ui.button(name, caption, size=text), pos, size, anchor)
    if calls:
        bind(b, *calls)
    return b


def Txt(name, caption, pos, size=(240, 36), anchor=ui.TL, text=20, align="MiddleLeft"):
    return ui.at(ui.text(name, caption, size=text, align=align), pos, size, anchor)


def Panel(name, kids, pos, size, anchor=ui.TL, active=True):
    return ui.at(O(name, [{"type": "Image", "color": PANEL}], kids, active=active, ui=True), pos, size, anchor)


def Animated(o, name, states):
    o["components"].append(kit.anim(name, states))
    return o


def Popup(name, caption, pos, size, states, anchor=ui.C, seconds=2.5):
    """A warning that shows while one of its states plays, then goes."""
    box = ui.fill(O(name + "Box", [{"type": "Image", "color": ui.YELLOW}],
                    [ui.fill(ui.text(name + "Text", caption, size=18), 6)], active=False, ui=True))
    shown = [kit.state(st, seconds, curves=[{"path": name + "Box", "property": "active",
                                             "keys": [[0, True], [seconds, False]]}]) for st in states]
    return ui.at(O(name, [kit.anim(name, shown)], [box], ui=True), pos, size, anchor)



# ---- the ideal gas: the chamber and its panel --------------------------------------------------

CHAMBER_W, CHAMBER_D, CHAMBER_H = 1.2, 0.7, 1.6
PLATE_BASE = 0.25  # the plate's rail: plate height 0 is the smallest volume


def Molecule(ns, leaves=True):
    """A hydrogen molecule the chamber copies; one that `leaves` goes out by the open door."""
    leaving = [{"type": ns + "Moleculespass"}] if leaves else []
    m = O("Hydrogen", [{"type": "Rigidbody", "useGravity": False, "drag": 0, "angularDrag": 0, "mass": 0.05},
                       {"type": "SphereCollider", "radius": 0.5}] + leaving + [{"type": ns + "Hydrogen"}],
          tag="Hydrogen", active=False)
    return apparatus.look(m, "sphere", (0, 0, 0), (0.07, 0.07, 0.07), H2)


def Wall(name, pos, size, visible=True, color=GLASS):
    w = apparatus.prop(name, "cube", pos, size, color) if visible else O(name, pos=pos)
    w["components"].append({"type": "BoxCollider", "size": [1, 1, 1] if visible else list(size)})
    return w


# The glass turns amber while the door stands open (the panel's `Transparent`), so a student sees
# why no states are recorded then.
OPEN_GLASS = [1, 0.72, 0.3, 0.45]


def SeeThrough(wall):
    wall["components"].append(kit.anim(wall["name"], [
        kit.state("hi", 0.4, curves=[colour("", (0, GLASS), (0.4, OPEN_GLASS))]),
        kit.state("hi 0", 0.1, curves=[colour("", (0, GLASS))])], idle=False, default="hi 0"))
    return wall


def IdealBench(ns, valves=True, lid=False):
    """The chamber on its stand, the burner and nitrogen pan under it, the gauge; its valves let gas in
    when `valves` (else they are the chamber's fittings, not clickable, and the chamber starts with its
    batch of molecules). Its door ("door", clicked open and shut) is a sliding door at the front's lower
    left the molecules leave by, or with `lid` the chamber's hinged top, which lets nothing out.
    Returns the bench, the plate's mover and the glass walls (which the panel tints while the door
    stands open)."""
    molecule = Molecule(ns, leaves=not lid)
    # The chamber: glass walls the molecules bounce off; its front-left is the door.
    w, d, h = CHAMBER_W, CHAMBER_D, CHAMBER_H
    if lid:
        walls = [Wall("Floor", (0, -0.02, 0), (w, 0.04, d), color=METAL),
                 Wall("Back", (0, h / 2, d / 2), (w, h, 0.02)), Wall("Left", (-w / 2, h / 2, 0), (0.02, h, d)),
                 Wall("Right", (w / 2, h / 2, 0), (0.02, h, d)), Wall("Front", (0, h / 2, -d / 2), (w, h, 0.02))]
        glass = [SeeThrough(wl) for wl in walls if wl["name"] != "Floor"]
        # The lid turns up about its hinge on the back wall's top edge.
        pane = apparatus.prop("LidPane", "cube", (0, 0.02, -d / 2), (w + 0.02, 0.04, d + 0.02), METAL)
        door_states = [kit.state("Door", 1, curves=[turn("", (0, (0, 0, 0)), (1, (-70, 0, 0)))]),
                       kit.state("doorclose", 1, curves=[turn("", (0, (-70, 0, 0)), (1, (0, 0, 0)))])]
        door = apparatus.group("door", (0, h, d / 2), [pane], comps=[
            {"type": "BoxCollider", "size": [w + 0.02, 0.06, d + 0.02], "center": [0, 0.02, -d / 2]},
            kit.anim("door", door_states)])
        handle = apparatus.prop("LidHandle", "cube", (0, h + 0.06, -d / 2 + 0.05), (0.2, 0.04, 0.03), METAL)
        doorway = None
    else:
        walls = [Wall("Floor", (0, -0.02, 0), (w, 0.04, d), color=METAL),
                 Wall("Back", (0, h / 2, d / 2), (w, h, 0.02)), Wall("Left", (-w / 2, h / 2, 0), (0.02, h, d)),
                 Wall("Right", (w / 2, h / 2, 0), (0.02, h, d)), Wall("Top", (0, h, 0), (w, 0.04, d), color=METAL),
                 Wall("FrontUpper", (0, h / 2 + 0.21, -d / 2), (w, h - 0.42, 0.02)),
                 Wall("FrontRight", (w / 4, 0.21, -d / 2), (w / 2, 0.42, 0.02))]
        glass = [SeeThrough(wl) for wl in walls if wl["name"] in ("Back", "Left", "Right", "FrontUpper", "FrontRight")]
        # The door slides open to the left, in front of the chamber's lower left.
        shut, open_ = (-w / 4, 0.21, -d / 2 - 0.02), (-w / 4 - w / 2 - 0.06, 0.21, -d / 2 - 0.02)
        door_states = [kit.state("Door", 1, curves=[move("", (0, shut), (1, open_))]),
                       kit.state("doorclose", 1, curves=[move("", (0, open_), (1, shut))])]
        door = apparatus.look(O("door"), "cube", shut, (w / 2, 0.42, 0.02),
                              [0.55, 0.75, 0.9, 0.6])
        door["components"] += [{"type": "BoxCollider", "size": [1, 1, 1]}, kit.anim("door", door_states)]
        handle = apparatus.prop("DoorHandle", "cube", (-w / 2 + 0.04, 0.21, -d / 2 - 0.04), (0.03, 0.12, 0.03), METAL)
        doorway = O("DoorWay", [{"type": "BoxCollider", "size": [0.6, 0.42, 0.3], "isTrigger": True}], tag="Door",
                    pos=(-w / 4, 0.21, -d / 2 - 0.2), active=False)
    plate = apparatus.prop("PressurePlate", "cube", (0, 0, 0), (w - 0.04, 0.05, d - 0.04), [0.3, 0.32, 0.36, 1])
    plate["components"] += [{"type": "BoxCollider", "size": [1, 1, 1]}, {"type": ns + "PressureplateMove"}]
    rod = apparatus.prop("PlateRod", "cylinder", (0, 0.55, 0), (0.05, 0.55, 0.05), METAL)
    plate_group = apparatus.group("PlateMover", (0, 0.47, 0), [plate, rod])
    rail = apparatus.group("PlateRail", (0, PLATE_BASE, 0), [plate_group])
    spawn = [[-0.45 + 0.15 * (k % 7), 0.08 + 0.05 * (k // 7 % 3), -0.2 + 0.13 * (k // 21 + k % 3)] for k in range(30)]
    box = O("GasBox", [{"type": ns + "GameController", "location": spawn, "bouncy": {"bounciness": 1, "dynamicFriction": 0,
                                                                                     "staticFriction": 0}}])
    if not valves:
        box["components"][0]["hydrogenPrefab"] = R(molecule)
    knobs = []
    for k, name in enumerate(("Nob", "Nob (1)")):
        turns = [{"type": ns + "InteractiononNob", "hydrogen": R(molecule)}, {"type": "BoxCollider", "size": [1, 1, 1]}]
        knob = apparatus.look(O(name, turns if valves else []),
                              "cylinder", (w / 2 + 0.12, 0.2 + 0.3 * k, -0.25), (0.12, 0.04, 0.12), [0.8, 0.15, 0.12, 1],
                              (0, 0, 90))
        knob["components"].append(kit.anim(name, [kit.state("Nob", 0.6, curves=[turn("", (0, (0, 0, 90)), (0.6, (0, 180, 90)))])]))
        knobs.append(knob)
    pipes = [apparatus.rod("Pipe%d" % k, (w / 2, 0.2 + 0.3 * k, -0.25), (w / 2 + 0.1, 0.2 + 0.3 * k, -0.25), 0.02, METAL)
             for k in range(2)]
    # Under the chamber, on the stand: the burner, its flames along the front reaching up to the
    # chamber's floor (where a camera looking down sees them), or the liquid-nitrogen pan with its
    # vapour; the chamber stands over them on four legs.
    flames = [apparatus.prop("Flame%d" % k, "capsule", (-0.25 + 0.25 * k, 0.08, -0.19), (0.08, 0.05, 0.08),
                             [1, 0.55, 0.1, 0.9], active=False) for k in range(3)]
    burner = apparatus.group("Flamepan", (0, -0.12, -0.12), [
        apparatus.prop("BurnerBody", "cube", (0, 0, 0), (0.9, 0.06, 0.4), [0.2, 0.2, 0.22, 1])] + flames)
    vapour = [apparatus.prop("Vapour%d" % k, "sphere", (-0.3 + 0.3 * k, 0.06, -0.15), (0.14, 0.06, 0.14),
                             [0.85, 0.95, 1, 0.7], active=False) for k in range(3)]
    pan = apparatus.group("NitrogenPan", (0, -0.11, -0.12), [
        apparatus.prop("PanBody", "cube", (0, 0, 0), (1.0, 0.08, 0.5), [0.75, 0.8, 0.85, 1])] + vapour, active=False)
    legs = [apparatus.prop("ChamberLeg%d" % k, "cube", (sx * (w / 2 - 0.04), -0.07, sz * (d / 2 - 0.04)),
                           (0.05, 0.16, 0.05), METAL) for k, (sx, sz) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1)))]
    # The needle turns about its own x axis (the pressure's angle), which the quarter turn about y
    # lays along the dial's axis: it sweeps the face clockwise from the top.
    needle = apparatus.group("Needle", (0, 0, -0.03), [apparatus.prop("NeedleBar", "cube", (0, 0.08, 0), (0.01, 0.16, 0.015), [0.8, 0.1, 0.1, 1])],
                             rot=(0, 90, 0))
    # The pressure over the temperature with a gap between the lines (each 0.088 high): set 0.07
    # apart at 0.1 high they ran into each other.
    gauge_p = O("GaugePressure", [{"type": "TextMesh", "text": "1.00", "fontSize": 40, "characterSize": 0.022,
                                   "anchor": "MiddleCenter", "color": [0, 0, 0, 1]}], pos=(0, -0.06, -0.04))
    gauge_t = O("GaugeTemperature", [{"type": "TextMesh", "text": "300", "fontSize": 40, "characterSize": 0.022,
                                      "anchor": "MiddleCenter", "color": [0, 0, 0, 1]}], pos=(0, -0.165, -0.04))
    gauge = apparatus.group("Gauge", (w / 2 + 0.45, h - 0.35, -0.1), [
        apparatus.prop("GaugeFace", "cylinder", (0, 0, 0), (0.45, 0.02, 0.45), [0.97, 0.97, 0.95, 1], (90, 0, 0)),
        apparatus.prop("GaugeRim", "cylinder", (0, 0, 0.015), (0.5, 0.02, 0.5), METAL, (90, 0, 0)),
        needle, gauge_p, gauge_t, apparatus.rod("GaugePipe", (-0.2, -0.1, 0), (-0.45, -0.1, 0), 0.02, METAL)])
    chamber = apparatus.group("Chamber", (0, 0.05, 0), walls + [o for o in (door, handle, doorway, rail, box) if o] + knobs +
                              pipes)
    stand = apparatus.prop("Stand", "cube", (0, -0.2, 0), (1.4, 0.1, 0.9), [0.35, 0.37, 0.4, 1])
    apparatus_c = {"type": ns + "IdealGasBehaviourController", "Flames": [R(f) for f in flames], "Nitrogen": [R(v) for v in vapour],
                   "nobs": [R(k) for k in knobs], "Flamepan": R(burner), "NitrogenPan": R(pan), "door": R(door), "doorway": R(doorway) if doorway else None,
                   "pressureplate": R(plate_group), "needle": R(needle), "temptextvalue": R(gauge_t, "TextMesh"),
                   "pressuretextvalue": R(gauge_p, "TextMesh"), "flame": {"floats": {"_Brightness": 1.5}}}
    bench = apparatus.group("IdealGasBench", (0, 0, 0), [stand] + legs + [chamber, burner, pan, gauge, molecule],
                            comps=[apparatus_c], active=False)
    return bench, plate_group, glass


FACES = "sprites/GasLaws/"  # the play and pause faces the content draws


def Readout(name, caption, x):
    value = Txt(name, "-", (x + 70, -14), (120, 40), text=24, align="MiddleCenter")
    return [Txt(name + "Label", caption, (x, -14), (70, 40), text=24), value], value


def IdealPanel(ns, glass, amount=(0, 240, 1), amount_free=False, over_pressure="Over 40 atm: the door opens!",
               knob_popup="Close the graph to let gas in.", top=100, banner=(20, -60), volume=25,
               graph_size=None, caption_at=(-10, 40)):
    """The ideal gas panel: P, V, T, the amount, volume and temperature sliders, hold constant, the
    drive, the plate and the graph. `amount` is the amount slider's (min, max, start), `volume` the volume
    slider's start (cubic feet); `graph_size` the graph's size when open (the panel's own unless told),
    `caption_at` where its horizontal axis's caption stands above its bottom's middle; a student moves it
    when `amount_free` (else the valves set it). The controls stand `top` pixels below the screen's top,
    the banner of what is held constant at `banner`."""
    IG = ns + "IdealGasUIController"
    p_row, p_val = Readout("PressureValue", "P", 16)
    v_row, v_val = Readout("VolumeValue", "V", 186)
    t_row, t_val = Readout("TemperatureValue", "T", 356)
    units = Txt("Units", "P in atm, V in litres, T in kelvin", (16, -56), (500, 30), text=18)
    n_slider = ui.at(ui.slider("AmountSlider", amount[0], amount[1], amount[2], whole=True, handle=amount_free), (150, -104), (360, 20))
    v_slider = ui.at(ui.slider("VolumeSlider", 5, 45, volume), (150, -144), (360, 20))
    t_slider = ui.at(ui.slider("TemperatureSlider", -210, 527, 27), (150, -184), (360, 20))
    for s in (n_slider, v_slider, t_slider):
        s["rect"]["anchorMin"] = s["rect"]["anchorMax"] = [0, 1]
        s["rect"]["pivot"] = [0, 0.5]
    # The amount's value beside its letter: P, V and T have their readouts above, n had none.
    n_val = Txt("AmountValue", "-", (40, -92), (100, 26), text=18)
    sliders = [Txt("AmountLabel", "n", (16, -92), (24, 26), text=18), n_val, n_slider,
               Txt("VolumeLabel", "V (cu ft)", (16, -132), (130, 26), text=18), v_slider,
               Txt("TemperatureLabel", "T (\u00b0C)", (16, -172), (130, 26), text=18), t_slider]
    modes, marks = [], []
    for k, (name, caption, method) in enumerate((("HoldPressure", "Pressure", "pressureclick"),
                                                 ("HoldVolume", "Volume", "volumeclick"),
                                                 ("HoldTemperature", "Temperature", "Tempatureclick"),
                                                 ("HoldNone", "None", "Noneclick"))):
        mark = ui.at(O(name + "Mark", [{"type": "Image", "color": ui.ORANGE}], active=k == 3, ui=True), (-8, 0), (14, 14),
                     ui.RIGHT, ui.RIGHT)
        b = Btn(name, caption, (16 + 128 * k, -250), (120, 46), text=18)
        b["children"].append(mark)
        modes.append(b)
        marks.append(mark)
    hold_title = Txt("HoldTitle", "Hold constant", (16, -212), (300, 30), text=18)
    # Behind the mode buttons: dimmed while there is no gas to hold.
    hold_row = ui.at(O("HoldRow", [{"type": "Image", "color": [0.86, 0.91, 0.98, 1], "raycastTarget": False}], ui=True),
                     (10, -244), (530, 58), ui.TL)
    drive = [Btn(n, c, (16 + 102 * k, -316), (96, 46), text=17) for k, (n, c) in enumerate(
        (("Heat", "Heat"), ("HeaterOff", "Off"), ("Cool", "Cool"), ("PauseDrive", "Pause"), ("AbsoluteZero", "0 K")))]
    # The pause button wears its face: two bars while the drive runs, a play arrow while it is paused.
    pause_face = ui.at(O("PauseFace", [{"type": "Image", "sprite": {"asset": FACES + "pause.png"}, "raycastTarget": False}],
                         ui=True), (0, 0), (40, 40))
    drive[3]["children"] = [pause_face]
    zero_mark = Txt("AtAbsoluteZero", "At absolute zero: the molecules stand still.", (16, -370), (520, 30), text=18)
    zero_mark["active"] = False
    plate_slider = ui.at(ui.slider("PlateSlider", 0, 1.167, 0.5), (150, -416), (240, 22))
    plate_slider["rect"]["anchorMin"] = plate_slider["rect"]["anchorMax"] = [0, 1]
    plate_slider["rect"]["pivot"] = [0, 0.5]
    plate_up = Btn("PlateUp", "Up", (400, -400), (64, 36), text=18)
    plate_down = Btn("PlateDown", "Down", (470, -400), (74, 36), text=18)
    plate_label = Txt("PlateLabel", "Plate", (16, -404), (120, 26), text=18)
    graph_button = Btn("GraphButton", "Graph", (16, -460), (150, 46), text=20)
    # Which way the last change went: the flat arrow turns right when the student raises T or V
    # (heat, the plate up) and left when they lower it; the upright one shows the pressure rising
    # or falling. Pictures of arrows, so that a half turn shows (a plain bar looked the same either way).
    arrows = [ui.at(O(name, [{"type": "Image", "sprite": {"asset": FACES + "arrowRight.png"}, "color": color,
                              "raycastTarget": False}], ui=True), at, (36, 36))
              for name, color, at in (("DownArrow", ui.BLUE, (196, -483)), ("UpArrow", ui.RED, (330, -483)))]
    for a in arrows:
        a["rect"]["anchorMin"] = a["rect"]["anchorMax"] = [0, 1]
    captions = [Txt("DownArrowCaption", "T or V", (218, -470), (90, 26), text=18),
                Txt("UpArrowCaption", "P", (352, -470), (40, 26), text=18)]
    # Shown from the first change: before it, an arrow would point a way nothing went.
    change = ui.fill(O("ChangeArrows", [], arrows + captions, active=False, ui=True))
    panel = Panel("IdealControls", p_row + v_row + t_row + [units, hold_title, hold_row] + sliders + modes + drive +
                  [zero_mark, plate_label, plate_slider, plate_up, plate_down, graph_button, change],
                  (20, -top), (560, 520))

    # The graph: closed at (0, 0), opened by the Graph button.
    container = kit.point_graph_area()
    x_cap = Txt("GraphXCaption", "", (10, -8), (200, 30), text=18)
    y_cap = Txt("GraphYCaption", "", caption_at, (200, 30), ui.B, text=18, align="MiddleCenter")
    kinds = []
    for k, caption in enumerate(("P-V", "P-T", "V-T", "V-n", "P-n")):
        b = Btn("Kind" + caption.replace("-", ""), caption, (-10, -50 - 56 * k), (100, 46), ui.TR, text=18)
        kinds.append(b)
    # Closed at size (0, 0): its mask keeps its contents from showing or taking clicks.
    graph = ui.at(O("IdealGraph", [{"type": "Image", "color": PANEL}, {"type": "RectMask2D"},
                                   {"type": ns + "Window_Graph", "color": [0.1, 0.2, 0.5, 1]}],
                    [x_cap, y_cap, container] + kinds, ui=True), (600, -160), (0, 0), ui.TL)
    graph["rect"]["pivot"] = [0, 1]
    kind_c = {"type": ns + "GraphSubButtonClick", "x": R(x_cap), "y": R(y_cap),
              "allbuttons": [R(b, "Image") for b in kinds], "color": [0.1, 0.3, 0.7, 1], "colorred": [0.62, 0.14, 0.14, 1]}
    graph["components"].append(kind_c)
    nob_popup = Popup("KnobPopup", knob_popup, (0, 260), (460, 44), ["nobpopup"])
    over = Popup("OverPressure", over_pressure, (0, 200), (460, 44), ["PressureMax"])
    vol_max = Popup("VolumeMax", "The plate is at the top: the chamber holds no more volume.", (0, 140), (560, 44),
                    ["VolumereachMax"])
    # The banner of the quantity held constant: its state shows it, "New State" takes it away.
    banners = []
    for k, (name, caption, shown) in enumerate((("PressureBanner", "Pressure held constant", "PressureConstant"),
                                                ("VolumeBanner", "Volume held constant", "VolumeConstant"),
                                                ("TemperatureBanner", "Temperature held constant", "TempConstant"),
                                                ("NoneBanner", "Nothing held constant", "NonConstant"))):
        box = ui.fill(O(name + "Box", [{"type": "Image", "color": [0.86, 0.91, 0.98, 1]}],
                        [ui.fill(ui.text(name + "Text", caption, size=20), 4)], active=k == 3, ui=True))
        states = [kit.state(shown, 0.5, curves=[{"path": name + "Box", "property": "active", "keys": [[0, True]]}]),
                  kit.state("New State", 0.1, curves=[{"path": name + "Box", "property": "active", "keys": [[0, False]]}])]
        banners.append(ui.at(O(name, [kit.anim(name, states, idle=False, default=shown if k == 3 else "New State")],
                               [box], ui=True), banner, (360, 36), ui.TL))
    root = ui.fill(O("IdealPanel", [], [panel, graph, nob_popup, over, vol_max] + banners, active=False, ui=True))
    allow = [modes[0], modes[1], modes[2], graph_button] + drive + [plate_up, plate_down, modes[3]]
    comp = {"type": IG, "allDisableWhenInstructionOn": [R(o) for o in allow],
            "alltoggles": [R(m, "Image") for m in marks], "n_slider": R(n_slider, "Slider"),
            "v_slider": R(v_slider, "Slider"), "t_slider": R(t_slider, "Slider"),
            "Volumesliderforcuboid": R(plate_slider, "Slider"), "Graph": R(graph), "window_graph": R(graph, ns + "Window_Graph"),
            "Downbutton": [R(b, "Button") for b in drive], "x": R(x_cap, "Text"), "y": R(y_cap, "Text"),
            "textMesh": [R(p_val, "Text"), R(v_val, "Text"), R(t_val, "Text")], "amountText": R(n_val, "Text"), "Down": R(arrows[0]), "UP": R(arrows[1]), "changeArrows": R(change),
            "PV": R(kinds[0], "Button"), "NobPopup": R(nob_popup, "Animator"), "PressureMax": R(over, "Animator"),
            "Vol_Max": R(vol_max, "Animator"), "PressureCon_Anim": R(banners[0], "Animator"),
            "VolumeCon_Anim": R(banners[1], "Animator"), "TempConc_Anim": R(banners[2], "Animator"),
            "NonCon_Anim": R(banners[3], "Animator"), "Transparent": [R(g) for g in glass],
            "playpause": R(pause_face, "Image"), "sprite": [{"asset": FACES + "pause.png"}, {"asset": FACES + "play.png"}]}
    if graph_size:
        comp["graphOpenSize"] = list(graph_size)
    root["components"].append(comp)
    root["components"].append({"type": ns + "HoldConstantE_D", "Backaround": [R(hold_row, "Image")],
                               "color": [0.86, 0.91, 0.98, 1]})
    for k, b in enumerate(kinds):
        bind(b, call(graph, ns + "GraphSubButtonClick", "Button_Click", R(b, "Image")), call(root, IG, "Setgraphtrue", k + 1))
    for s, m in ((n_slider, "nSlidermove"), (v_slider, "VolumeSlidermove"), (t_slider, "tempatureSlidermove")):
        s["components"][0]["onValueChanged"] = [call(root, IG, m, R(s, "Slider"))]
    for b, m in zip(modes, ("pressureclick", "volumeclick", "Tempatureclick", "Noneclick")):
        bind(b, call(root, IG, m))
    for b, (m, arg) in zip(drive, (("Temperatureon", "h"), ("TempetureOff", None), ("Temperatureon", "c"),
                                   ("Pause_play_temp", None), ("tempertaureZero", R(zero_mark)))):
        bind(b, call(root, IG, m, arg) if arg is not None else call(root, IG, m))
    bind(graph_button, call(root, IG, "GraphToogle"))
    plate_slider["components"].append({"type": ns + "OnmouseDrag", "buttons": [R(plate_up, "Button"), R(plate_down, "Button")]})
    OD = ns + "OnmouseDrag"
    plate_slider["components"][0]["onValueChanged"] = [call(plate_slider, OD, "ValueChange", R(plate_slider, "Slider"))]
    bind(plate_up, call(plate_slider, OD, "Increase", R(plate_slider, "Slider")))
    bind(plate_down, call(plate_slider, OD, "Decrease", R(plate_slider, "Slider")))
    n_slider["components"][0]["interactable"] = amount_free
    return root, {"modes": modes, "drive": drive, "graph": graph_button, "plate": (plate_up, plate_down), "kinds": kinds,
                  "plate_slider": plate_slider}


# ---- degrees of freedom ------------------------------------------------------------------------



def Atom(name, pos, color, r=0.18):
    return apparatus.prop(name, "sphere", pos, (r, r, r), color)


def Model(name, atoms, states):
    g = apparatus.group(name, (0, 0.9, 0), atoms, active=False)
    g["components"].append(kit.anim(name, [kit.state("Atom", 0.2)] + states))
    return g


def DofBench(ns, ground=-0.25):
    """The molecules and their X, Y and Z axes before a board; the axes stand on a pole and foot down
    to what is under them at height `ground` (the gas-law lab's table top by default)."""
    o_c, c_c = [0.85, 0.2, 0.2, 1], [0.25, 0.25, 0.28, 1]
    bounce = lambda axis: kit.state(axis, 1.2, curves=[move("", (0, (0, 0.9, 0)), (0.6, tuple(
        {"X": (0.4, 0.9, 0), "Y": (0, 1.3, 0), "Z": (0, 0.9, 0.4)}[axis])), (1.2, (0, 0.9, 0)))])
    spin = lambda axis: kit.state(axis, 1.2, curves=[turn("", (0, (0, 0, 0)), (1.2, tuple(
        {"X": (360, 0, 0), "Y": (0, 360, 0), "Z": (0, 0, 360)}[axis])))])
    moves = [bounce(a) for a in "XYZ"]
    spins = [spin(a) for a in "XYZ"]
    mono = Model("Monoatomic_Trans", [Atom("MonoAtom", (0, 0, 0), [0.3, 0.6, 0.9, 1], 0.25)], moves)
    dia_t = Model("Diatomic_Trans", [Atom("DiaA", (-0.16, 0, 0), o_c), Atom("DiaB", (0.16, 0, 0), o_c),
                                     apparatus.prop("DiaBond", "cylinder", (0, 0, 0), (0.05, 0.16, 0.05), [0.9, 0.9, 0.9, 1], (0, 0, 90))], moves)
    dia_r = Model("Diatomic_Roto", [Atom("DiaRA", (-0.16, 0, 0), o_c), Atom("DiaRB", (0.16, 0, 0), o_c),
                                    apparatus.prop("DiaRBond", "cylinder", (0, 0, 0), (0.05, 0.16, 0.05), [0.9, 0.9, 0.9, 1], (0, 0, 90))], spins)
    tri = lambda name, states: Model(name, [Atom(name + "C", (0, 0, 0), c_c), Atom(name + "O1", (-0.3, 0, 0), o_c),
                                            Atom(name + "O2", (0.3, 0, 0), o_c)], states)
    tri_t, tri_r = tri("Triatomic_trans", moves), tri("Triatomic_Roto", spins)
    tri_v = tri("Triatomic_vib", [kit.state("Vib", 1, curves=[scale("", (0, (1, 1, 1)), (0.5, (1.3, 1, 1)), (1, (1, 1, 1)))])])
    models = [mono, dia_t, dia_r, tri_t, tri_r, tri_v]
    lines, rods = [], []
    for axis, (a, b, c) in {"X": ((-0.9, 0.9, 0), (0.9, 0.9, 0), [0.85, 0.2, 0.2, 1]),
                            "Y": ((0, 0.2, 0), (0, 1.6, 0), [0.2, 0.7, 0.25, 1]),
                            "Z": ((0, 0.9, 0.9), (0, 0.9, -0.9), [0.2, 0.35, 0.85, 1])}.items():
        rods.append(apparatus.rod(axis + "Line", a, b, 0.02, c))
        # The axis is clicked by its head at the line's end, with its letter beside it.
        head = apparatus.look(O(axis, [{"type": "BoxCollider", "size": [1.6, 1.6, 1.6]}, {"type": "MeshOutline", "enabled": False},
                                       {"type": ns + "Interaction_on_axis", "atoms": []}]), "sphere", b, (0.12, 0.12, 0.12), c)
        rods.append(O(axis + "Letter", [{"type": "TextMesh", "text": axis, "fontSize": 60, "characterSize": 0.03,
                                         "anchor": "MiddleCenter", "color": [0, 0, 0, 1]}],
                      pos=(b[0] + 0.2, b[1] + 0.22, b[2])))
        lines.append(head)
    board = apparatus.prop("AxisBoard", "cube", (0, 0.9, 1.2), (2.4, 1.8, 0.05), [0.95, 0.95, 0.92, 1])
    # The pole reaches up to just under the molecule, which the axes meet round.
    stand = [apparatus.rod("AxisPole", (0, ground + 0.03, 0), (0, 0.74, 0), 0.015, METAL),
             apparatus.prop("AxisFoot", "cylinder", (0, ground + 0.015, 0), (0.3, 0.015, 0.3), METAL)]
    ctrl = {"type": ns + "DegreeOfFreedomController", "Monoatomic_Trans": R(mono), "Diatomic_Trans": R(dia_t),
            "Diatomic_Roto": R(dia_r), "Triatomic_trans": R(tri_t), "Triatomic_Roto": R(tri_r), "Triatomic_vib": R(tri_v),
            "Lines": [R(l, ns + "Interaction_on_axis") for l in lines], "Atom": [R(m, "Animator") for m in models],
            "xyzlines": [R(l) for l in lines], "Otherlines_expectxyz": [R(r) for r in rods if not r["name"].endswith("Letter")], "alllines": [R(l) for l in lines]}
    for l in lines:
        comp = next(c for c in l["components"] if c["type"] == ns + "Interaction_on_axis")
        comp["atoms"] = [R(m["children"][0]) for m in models]
    return apparatus.group("DofBench", (0, 0, 0), models + rods + lines + stand + [board], comps=[ctrl], active=False)


def DofPanel(ns, top=100):
    DP = ns + "DegreeofFreedom_UI_Controller"
    right = [Btn(n, c, (16, -60 - 56 * k), (200, 46), text=18) for k, (n, c) in enumerate(
        (("Monoatomic", "Monoatomic"), ("Diatomic", "Diatomic"), ("Triatomic", "Triatomic")))]
    left = [Btn(n, c, (236, -60 - 56 * k), (200, 46), text=18) for k, (n, c) in enumerate(
        (("Translational", "Translational"), ("Rotational", "Rotational"), ("Vibrational", "Vibrational")))]
    frames = lambda prefix, rows, x: [ui.at(O("%s%d" % (prefix, k), [{"type": "Image", "color": ui.ORANGE}], active=False, ui=True),
                                            (x, -60 - 56 * row), (8, 46), ui.TL) for k, row in enumerate(rows)]
    right_frames = frames("MoleculeFrame", (0, 1, 2), 6)
    # Beside the motion each highlight marks: the three molecules' translation, the diatomic and the
    # triatomic rotation, the vibration.
    left_frames = frames("MotionFrame", (0, 0, 0, 1, 1, 2), 226)
    title_r = Txt("MoleculeTitle", "Molecule", (16, -16), (200, 34), text=20)
    title_l = Txt("MotionTitle", "Motion", (236, -16), (200, 34), text=20)
    counts, submits, hintbuttons = {}, [], []
    rows = []
    for k, (mol, kinds) in enumerate((("Mono", ["Trans"]), ("Dia", ["Trans", "Rot"]), ("Tri", ["Trans", "Rot", "Vib"]))):
        y = -250 - 64 * k
        rows.append(Txt(mol + "Row", {"Mono": "Mono", "Dia": "Dia", "Tri": "Tri"}[mol], (16, y), (60, 40), text=18))
        texts = []
        for j, kind in enumerate(kinds):
            rows.append(Txt(mol + kind + "Label", kind, (80 + 100 * j, y + 10), (56, 24), text=18))
            t = Txt(mol + kind + "Count", "0", (136 + 100 * j, y), (36, 40), text=20, align="MiddleCenter")
            rows.append(t)
            texts.append(R(t, "Text"))
        counts[mol] = texts
        s = Btn(mol + "Submit", "Submit", (386, y), (90, 40), text=18)
        h = Btn(mol + "Hint", "Hint", (482, y), (60, 40), text=18)
        h["active"] = False
        submits.append(s)
        hintbuttons.append(h)
    verdicts = [ui.at(O("Verdict%d" % k, [{"type": "Image", "color": ui.GREY}], active=False, ui=True),
                      (236 + 40 * k, -450), (30, 30), ui.TL) for k in range(3)]
    hint_pics = [Txt("HintPicture%d" % k, t, (16, -490), (520, 30), text=17) for k, t in enumerate((
        "Count X, Y and Z: a single atom moves along each axis.",
        "A diatomic molecule moves along X, Y and Z.",
        "It turns about Y and Z only: turning about its own axis X does not count.",
        "A triatomic molecule moves along X, Y and Z.",
        "It turns about Y and Z, like the diatomic one."))]
    for h in hint_pics:
        h["active"] = False
    markers = [ui.at(O("TourMarker%d" % k, [{"type": "Image", "color": ui.ORANGE}], active=False, ui=True),
                     (222, -60 - 56 * k), (8, 46), ui.TL) for k in range(3)]
    panel = Panel("DofControls", [title_r, title_l] + right + left + right_frames + left_frames + rows + submits +
                  hintbuttons + verdicts + hint_pics + markers, (20, -top), (560, 540))
    root = ui.fill(O("DofPanel", [], [panel], active=False, ui=True))
    buttons = right + left + hintbuttons + submits
    root["components"].append({
        "type": DP, "alldefaulrbutton": [R(b, "Button") for b in buttons], "Mono": counts["Mono"], "Dia": counts["Dia"],
        "Tri": counts["Tri"], "tickimageofall": [R(v, "Image") for v in verdicts], "hintbutton": [R(h) for h in hintbuttons],
        "Rightside_highlet": [R(f) for f in right_frames], "Leftside_highlet": [R(f) for f in left_frames],
        "Hintleftimage": [R(h) for h in hint_pics], "markers": [R(m) for m in markers],
        "Submit": [R(s, "Button") for s in submits]})
    for k, b in enumerate(right):
        bind(b, call(root, DP, "RightSideClickButton", k + 1))
    for k, b in enumerate(left):
        bind(b, call(root, DP, "LeftSideButtonClick", k + 1))
    for b in submits:
        bind(b, call(root, DP, "SubmitPress"))
    for b in hintbuttons:
        bind(b, call(root, DP, "HintPress"))
    return root, {"right": right, "left": left, "submits": submits}


# ---- Boyle's law: the J-tube and its panel -----------------------------------------------------

TUBE_R = 0.05
OPEN_REST = 0.195  # the open limb's height at Δh 0 (BoylesLawApparatus::kOpenLimbRest)


def Column(name, x):
    """A mercury column standing in its limb: its scale's y is its level (0 to 1 of the limb)."""
    liquid = apparatus.prop(name + "Mercury", "cylinder", (0, 0.5, 0), (TUBE_R * 1.5, 0.5, TUBE_R * 1.5), MERCURY)
    col = apparatus.group(name, (x, 0.1, 0), [liquid])
    col["transform"]["scale"] = [1, 0, 1]
    return col


def BoyleBench(ns, joined=False, travel=4):
    """The J-tube on its base, its gauge and the beaker of mercury. `joined` draws the J-tube as one
    tube whatever the open limb's height: the bend's foot above the base (not sunk into it), the open
    limb's glass reaching down into the bend's end at the top of its travel (`travel` cm up), its
    mercury with it once poured."""
    left_col, right_col = Column("LeftColumn", -0.25), Column("RightColumn", 0)
    # The pour brings both columns up over the pour's seconds; the closed limb's end lets the gauge read.
    pour = lambda name, level: kit.state(name, 10, curves=[scale("", (0, (1, 0, 1)), (10, (1, level, 1)))])
    left_col["components"] += [kit.anim("LeftColumn", [pour("left_liquid", 0.84), pour("Left_liq_1cm", 0.84)]),
                               {"type": ns + "Linerenderdeltahleftside"}]
    for s in left_col["components"][0]["runtimeAnimatorController"]["layers"][0]["states"][1:]:
        s["events"] = [{"time": 10, "functionName": "FinishedFill"}]
    # The open limb stands OPEN_REST above the closed one: its column pours that much shorter, so the
    # two levels meet at Δh 0.
    right_col["components"].append(kit.anim("RightColumn", [pour("Right_liquid", 0.84 - OPEN_REST),
                                                             pour("Right_liq_1cm", 0.84 - OPEN_REST)]))
    closed = apparatus.group("ClosedLimb", (0, 0, 0), [
        apparatus.prop("ClosedGlass", "cylinder", (-0.25, 0.8, 0), (TUBE_R * 2, 0.7, TUBE_R * 2), GLASS),
        apparatus.prop("ClosedCap", "sphere", (-0.25, 1.5, 0), (TUBE_R * 2, TUBE_R * 2, TUBE_R * 2), GLASS),
        apparatus.prop("AirLabel", "cube", (-0.42, 1.2, 0), (0.18, 0.02, 0.01), [0.3, 0.3, 0.3, 1]),
        left_col])
    # The open limb moves 0.05 a centimetre, `travel` cm either way.
    reach = 0.05 * travel if joined else 0
    open_limb = apparatus.group("OpenLimb", (0.25, OPEN_REST, 0), [
        apparatus.prop("OpenGlass", "cylinder", (0, 0.75 - reach / 2, 0), (TUBE_R * 2, 0.75 + reach / 2, TUBE_R * 2), GLASS),
        right_col])
    # Joined, the mercury fills the glass below the open column down to the bend once poured.
    foot = []
    if joined:
        foot = [apparatus.prop("RightColumnFoot", "cylinder", (0, (0.1 - reach) / 2, 0),
                               (TUBE_R * 1.5, (0.1 + reach) / 2, TUBE_R * 1.5), MERCURY)]
        foot[0]["components"][0]["enabled"] = False
        open_limb["children"] += foot
    if joined:
        bend_path = [(-0.25, 0.14, 0), (-0.25, 0.09, 0), (0, TUBE_R + 0.01, 0), (0.25, 0.09, 0), (0.25, 0.2, 0)]
    else:
        bend_path = [(-0.25, 0.12, 0), (-0.25, 0.02, 0), (0, -0.05, 0), (0.25, 0.02, 0), (0.25, 0.2, 0)]
    bend = apparatus.tube("Bend", bend_path, TUBE_R, GLASS)
    # The mercury in the bend, drawn once the pour begins (the beaker's pour shows its renderer).
    bend_mercury = apparatus.tube("BendMercury", bend_path, TUBE_R * 0.75, MERCURY)
    bend_mercury["children"][0]["components"][0]["enabled"] = False
    scale_board = apparatus.prop("Scale", "cube", (0, 0.9, 0.12), (0.9, 1.8, 0.02), [0.96, 0.94, 0.86, 1])
    # Turned about its own x axis, laid along the dial's axis by the quarter turn about y (as the
    # ideal gas gauge's).
    needle = apparatus.group("BoyleNeedle", (0, 0, -0.03), [apparatus.prop("BoyleNeedleBar", "cube", (0, 0.08, 0), (0.01, 0.16, 0.015), [0.8, 0.1, 0.1, 1])],
                             rot=(0, 90, 0))
    gauge_text = O("BoylePressureText", [{"type": "TextMesh", "text": "", "fontSize": 40, "characterSize": 0.022,
                                          "anchor": "MiddleCenter", "color": [0, 0, 0, 1]}], pos=(0, -0.12, -0.04))
    gauge = apparatus.group("BoyleGauge", (-0.7, 1.45, 0), [
        apparatus.prop("BoyleGaugeFace", "cylinder", (0, 0, 0), (0.4, 0.02, 0.4), [0.97, 0.97, 0.95, 1], (90, 0, 0)),
        needle, gauge_text])
    beaker = apparatus.beaker("MercuryBeaker", (0.75, 0, -0.1), height=0.28, radius=0.12, liquid=0.6, liquid_color=MERCURY,
                              comps=[{"type": ns + "Interactiononbeaker",
                                      "skinrender": [R(bend_mercury["children"][0], "MeshRenderer")] + [R(f, "MeshRenderer") for f in foot]},
                                     {"type": "BoxCollider", "size": [0.3, 0.35, 0.3], "enabled": False}])
    tip = [curves for curves in [turn("", (0, (0, 0, 0)), (1, (0, 0, 70)), (2.5, (0, 0, 70)), (3.5, (0, 0, 0)))]]
    # The mercury left in the beaker goes down while it pours (the beaker stood as full after the pour as
    # before): its level down to a third of what it was, the liquid's middle with it.
    liquid = beaker["children"][1]
    full_at, full_scale = liquid["transform"]["position"], liquid["transform"]["scale"]
    left = 1 / 3
    low_at = [full_at[0], (full_at[1] - 0.005) * left + 0.005, full_at[2]]
    low_scale = [full_scale[0], full_scale[1] * left, full_scale[2]]
    tip += [scale(liquid["name"], (0, tuple(full_scale)), (1.2, tuple(full_scale)), (2.5, tuple(low_scale))),
            move(liquid["name"], (0, tuple(full_at)), (1.2, tuple(full_at)), (2.5, tuple(low_at)))]
    beaker["components"].append(kit.anim("MercuryBeaker", [kit.state("Beaker", 3.5, events=[(1.2, "aniamtionAdd_event")],
                                                                     curves=tip)]))
    outline = {"type": "MeshOutline", "enabled": False}
    beaker["children"][0]["components"].append(outline)
    beaker["components"][0]["outline"] = R(beaker["children"][0], "MeshOutline")
    stand = apparatus.prop("BoyleBase", "cube", (0, -0.05, 0), (1.9, 0.1, 0.6), [0.45, 0.33, 0.22, 1])
    apparatus_c = {"type": ns + "BoyleslawController", "left_liq": R(left_col), "right_liq": R(right_col),
                   "needle": R(needle), "right_tube": R(open_limb), "Beaker": R(beaker),
                   "pressuretext": R(gauge_text, "TextMesh")}
    # The gauge stands on a stem from the base, behind its face.
    stem = apparatus.rod("BoyleGaugeStem", (-0.7, 0.0, 0.04), (-0.7, 1.45, 0.04), 0.02, METAL)
    return apparatus.group("BoyleBench", (0, 0, 0), [stand, scale_board, closed, open_limb, bend, bend_mercury, gauge, stem, beaker],
                           comps=[apparatus_c], active=False)


def BoylePanel(ns, typed_range="whole cm, -4 to 4", top=100, table_at=(600, -460), graph_width=720,
               arrows_at=(-560, -420), graph_at=(600, -100), graph_height=520):
    """The J-tube's panel, its reading table (its top-left corner at `table_at`) and graph
    (`graph_width` by `graph_height`, its top-left corner at `graph_at`), and the arrows beside the
    tube (their top-right corner at `arrows_at`)."""
    BP = ns + "Boyleslaw_UIController"
    r05 = Btn("Radius05", "r = 0.5 cm", (16, -60), (170, 46), text=18)
    r10 = Btn("Radius10", "r = 1 cm", (196, -60), (170, 46), text=18)
    radius = ui.at(ui.slider("RadiusSlider", 0.5, 1, 0.5), (380, -83), (160, 20))
    radius["rect"]["anchorMin"] = radius["rect"]["anchorMax"] = [0, 1]
    radius["rect"]["pivot"] = [0, 0.5]
    title = Txt("BoyleTitle", "Tube radius", (16, -16), (300, 34), text=20)
    dh_label = Txt("DeltahLabel", "\u0394h (cm)", (16, -126), (120, 36), text=20)
    dh_value = Txt("DeltahValue", "0", (136, -126), (80, 36), text=22)
    reading = Btn("TakeReading", "Take reading", (16, -180), (200, 46), text=18)
    count = Txt("ReadingCount", "", (226, -180), (300, 46), text=18)
    field_text = ui.fill(ui.text("TypedDeltahText", "", 20), 4)
    placeholder = ui.fill(ui.text("TypedDeltahPlaceholder", "\u0394h = 0", 18, color=[0.45, 0.45, 0.5, 1]), 4)
    field = ui.at(O("TypedDeltah", [{"type": "Image", "color": [1, 1, 1, 1]},
                                     {"type": "InputField", "textComponent": R(field_text, "Text"),
                                      "placeholder": R(placeholder, "Text")}], [placeholder, field_text], ui=True),
                  (16, -240), (150, 44), ui.TL)
    submit = Btn("SubmitDeltah", "Set \u0394h", (176, -240), (130, 44), text=18)
    typed_hint = Txt("TypedHint", typed_range, (316, -240), (230, 44), text=18)
    for o in (field, submit, typed_hint):
        o["active"] = False
    show_table = Btn("ShowTable", "Table", (16, -300), (130, 46), text=18)
    plot = Btn("PlotGraph", "Show graph", (156, -300), (170, 46), text=18)
    empty = Popup("EmptyDeltah", "Type a value first.", (336, -300), (200, 46), ["Aniamtionpopup"], ui.TL)
    panel = Panel("BoyleControls", [title, r05, r10, radius, dh_label, dh_value, reading, count, field, submit, typed_hint,
                                    show_table, plot, empty], (20, -top), (560, 360))
    # The reading table: headings and the rows the table builds.
    cell = ui.at(ui.text("Cell", "", size=17, align="MiddleCenter"), (0, 0), (100, 40))
    cell["active"] = False
    row_tpl = O("RowTemplate", [{"type": "Image", "color": [0.5, 0.5, 1, 0.5]},
                                {"type": "HorizontalLayoutGroup", "childForceExpandWidth": False},
                                {"type": ns + "TableEntry", "dataText": R(cell), "cellScale": 0.55}], [cell], active=False, ui=True, size=(700, 40))
    heads = ["No.", "Atm", "\u0394h", "P (cm Hg)", "V (cm\u00b3)", "P x V", "1/V"]
    head_row = ui.at(O("Headings", [{"type": "HorizontalLayoutGroup", "childForceExpandWidth": False}],
                       [ui.at(ui.text("Head%d" % k, h, size=17), (0, 0), (w * 0.55, 34)) for k, (h, w) in
                        enumerate(zip(heads, (125.6656, 165.8, 251.808, 284.3941, 144, 144, 168.125)))], ui=True),
                     (10, -10), (700, 34), ui.TL)
    head_row["rect"]["pivot"] = [0, 1]
    content = ui.at(O("Content", [{"type": "VerticalLayoutGroup", "childForceExpandHeight": False},
                                  {"type": ns + "TableOfReadings", "TableEntry": R(row_tpl, ns + "TableEntry")}], [],
                      ui=True), (10, -50), (700, 300), ui.TL)
    content["rect"]["pivot"] = [0, 1]
    table = ui.at(O("ReadingTable", [{"type": "Image", "color": PANEL}], [head_row, content, row_tpl], active=False, ui=True),
                  table_at, (720, 360), ui.TL)
    table["rect"]["pivot"] = [0, 1]
    # The graph.
    container = kit.point_graph_area()
    # The x caption below the ticks' numbers, not on them.
    gx = Txt("BoyleGraphX", "", (0, 8), (260, 30), ui.B, text=18, align="MiddleCenter")
    gy = Txt("BoyleGraphY", "", (10, -8), (260, 30), text=18)
    pv = Btn("GraphPV", "P-V", (-10, -50), (110, 46), ui.TR, text=18)
    p1v = Btn("GraphP1V", "P-1/V", (-10, -106), (110, 46), ui.TR, text=18)
    graph = ui.at(O("BoyleGraph", [{"type": "Image", "color": PANEL}, {"type": ns + "Window_Graph", "color": [0.1, 0.2, 0.5, 1]}],
                    [gx, gy, container, pv, p1v], active=False, ui=True), graph_at, (graph_width, graph_height), ui.TL)
    graph["rect"]["pivot"] = [0, 1]
    kinds = {"type": ns + "GraphSubButtonClick", "allbuttons": [R(pv, "Image"), R(p1v, "Image")],
             "color": [0.1, 0.3, 0.7, 1], "colorred": [0.62, 0.14, 0.14, 1]}
    graph["components"].append(kinds)
    warn = Popup("ReadingWhileGraph", "Hide the graph to see the new reading.", (0, 300), (480, 44), ["Aniamtionpopup"])
    root = ui.fill(O("BoylePanel", [], [panel, table, graph, warn], active=False, ui=True))
    controls = [r05, r10, reading, show_table, submit]
    root["components"].append({
        "type": BP, "alldefaultl": [R(c) for c in controls], "WidthofCylinderSlider": R(radius, "Slider"),
        "userDeltah": R(field, "InputField"), "deltahtextvalue": R(dh_value, "Text"), "takeradingcount": R(count, "Text"),
        "placeholder": R(placeholder, "Text"), "x": R(gx, "Text"), "y": R(gy, "Text"), "plotLabel": R(plot["children"][0], "Text"),
        "inputdeltah": [R(field), R(submit), R(typed_hint)], "plotgraph_button": R(plot, "Button"),
        "TableReading": R(reading, "Button"), "pv_button": R(pv, "Button"),
        "Table": R(table), "Graph": R(graph), "GraphBacki": R(graph["children"][2]), "TakereadingPopup": R(warn),
        "popup": R(empty, "Animator"), "text_y": "1/V (1/cm\u00b3)", "window_graph": R(graph, ns + "Window_Graph")})
    radius["components"][0]["onValueChanged"] = [call(root, BP, "WidthofcylinderMove", R(radius, "Slider"))]
    bind(r05, call(root, BP, "tooglrradiusClick", 0), call(radius, "Slider", "set_value", 0.5))
    bind(r10, call(root, BP, "tooglrradiusClick", 1), call(radius, "Slider", "set_value", 1.0))
    bind(reading, call(root, BP, "Takereading"))
    bind(submit, call(root, BP, "user_deltaSubmit"))
    bind(show_table, call(root, BP, "ShowTable"))
    bind(plot, call(root, BP, "plotgraph"))
    bind(pv, call(graph, ns + "GraphSubButtonClick", "Button_Click", R(pv, "Image")), call(root, BP, "PN_graph"))
    bind(p1v, call(graph, ns + "GraphSubButtonClick", "Button_Click", R(p1v, "Image")), call(root, BP, "P_onebyV_graph"))
    plot["components"][1]["interactable"] = False
    reading["components"][1]["interactable"] = False
    root["children"].append(BoyleArrows(ns, arrows_at))
    return root, {"radius05": r05, "radius10": r10, "reading": reading, "submit": submit, "plot": plot}



def BoyleArrows(ns, at=(-560, -420)):
    """The arrows beside the J-tube, on the bench's own world canvas."""
    up = ui.at(ui.button("Up", "\u25b2 Raise", size=18), (0, 34), (150, 50))
    down = ui.at(ui.button("Down", "\u25bc Lower", size=18), (0, -34), (150, 50))
    panel = ui.at(O("ArrowPanel", [{"type": "Image", "color": PANEL}], [up, down], active=False, ui=True), at, (170, 130), ui.TR)
    arrows = ui.fill(O("BoyleArrows", [], [panel], ui=True))
    arrows["components"].append({"type": ns + "BoylesLaw_World_UI_Controller", "up": R(up, "Button"),
                                 "down": R(down, "Button"), "panel": R(panel)})
    bind(up, call(arrows, ns + "BoylesLaw_World_UI_Controller", "deltsh_Increment"))
    bind(down, call(arrows, ns + "BoylesLaw_World_UI_Controller", "deltsh_Decrement"))
    return arrows


# ---- the tyre ----------------------------------------------------------------------------------

RIDES = {"Bike_1": 22, "Bike_2": 22, "Bike_3": 22, "Bike_Cr": 22}
# The tyres' height (of 0.7) at the end of a ride that changes them, and when they change (seconds).
SAGS = {"Bike_2": (0.64, (4, 16)), "Bike_3": (0.52, (4, 16)), "Bike_Cr": (0.44, (18.4, 18.6))}


def Wheel(name, x):
    return apparatus.group(name, (x, 0.35, 0), [
        apparatus.prop(name + "Tyre", "cylinder", (0, 0, 0), (0.7, 0.05, 0.7), [0.08, 0.08, 0.08, 1], (90, 0, 0)),
        apparatus.prop(name + "Hub", "cylinder", (0, 0, 0), (0.1, 0.07, 0.1), METAL, (90, 0, 0))])


def TyreBench(ns):
    frame = [apparatus.rod("FrameTop", (-0.45, 0.8, 0), (0.35, 0.8, 0), 0.025, [0.1, 0.35, 0.75, 1]),
             apparatus.rod("FrameDown", (0.35, 0.8, 0), (0, 0.35, 0), 0.025, [0.1, 0.35, 0.75, 1]),
             apparatus.rod("FrameSeat", (-0.45, 0.8, 0), (0, 0.35, 0), 0.025, [0.1, 0.35, 0.75, 1]),
             apparatus.rod("FrameBack", (-0.45, 0.8, 0), (-0.6, 0.35, 0), 0.025, [0.1, 0.35, 0.75, 1]),
             apparatus.rod("FrameFork", (0.35, 0.8, 0), (0.6, 0.35, 0), 0.025, [0.1, 0.35, 0.75, 1]),
             apparatus.prop("Saddle", "cube", (-0.45, 0.86, 0), (0.2, 0.04, 0.08), [0.1, 0.1, 0.1, 1]),
             apparatus.rod("Handlebar", (0.35, 0.8, 0), (0.35, 0.95, 0), 0.02, METAL)]
    def ride(name, end):
        curves = [move("", (0, (-1.5, 0, 0)), (RIDES[name], (end, 0, 0)))]
        # The tyres' height on the road as the ride shows its outcome: a soft tyre sags and a flat one
        # more, slowly on the way; a burst one collapses at once when the ride ends (its bottom stays
        # on the road).
        if name in SAGS:
            height, (start, done) = SAGS[name]
            for wheel in ("BackWheel", "FrontWheel"):
                tyre = "%s/%sTyre" % (wheel, wheel)
                curves += [scale(tyre, (0, (0.7, 0.05, 0.7)), (start, (0.7, 0.05, 0.7)), (done, (0.7, 0.05, height))),
                           move(tyre, (0, (0, 0, 0)), (start, (0, 0, 0)), (done, (0, -(0.7 - height) / 2, 0)))]
        return kit.state(name, RIDES[name], events=[(3, "freezerotationofcamera_Gaslaw")], curves=curves)
    bike = apparatus.group("Bicycle", (-1.5, 0, 0), [Wheel("BackWheel", -0.6), Wheel("FrontWheel", 0.6)] + frame,
                           comps=[{"type": ns + "animationTriggerMethods"}])
    bike["components"].append(kit.anim("Bicycle", [ride("Bike_1", 1.5), ride("Bike_2", 1.0), ride("Bike_3", 0.4),
                                                   ride("Bike_Cr", 0.8)]))
    pump = apparatus.look(O("AirPump", [{"type": ns + "interaction_pump", "STATE": "Pump"},
                                        {"type": "BoxCollider", "size": [1, 1, 1], "enabled": False},
                                        {"type": "MeshOutline", "enabled": False}]),
                          "cylinder", (0.9, 0.35, -0.4), (0.1, 0.35, 0.1), [0.85, 0.2, 0.15, 1])
    pump["components"].append(kit.anim("AirPump", [kit.state("Pump", 6, curves=[scale("", (0, (0.1, 0.35, 0.1)), (1, (0.1, 0.25, 0.1)),
                                                                                    (2, (0.1, 0.35, 0.1)), (3, (0.1, 0.25, 0.1)),
                                                                                    (6, (0.1, 0.35, 0.1)))])]))
    psi = O("PumpGauge", [{"type": "TextMesh", "text": "", "fontSize": 40, "characterSize": 0.03, "anchor": "MiddleCenter",
                           "color": [0, 0, 0, 1]}], pos=(0.9, 0.85, -0.4))
    pump["components"][0]["text"] = R(psi, "TextMesh")
    hose = apparatus.tube("Hose", [(0.9, 0.1, -0.4), (0.75, 0.05, -0.2), (0.6, 0.35, -0.05)], 0.015, [0.1, 0.1, 0.1, 1])
    garage = apparatus.group("Garage", (0, 0, 0), [
        apparatus.prop("GarageFloor", "cube", (0, -0.02, 0), (4, 0.04, 2), [0.55, 0.55, 0.55, 1]),
        apparatus.prop("GarageWall", "cube", (0, 1.2, 1), (4, 2.4, 0.05), [0.8, 0.75, 0.65, 1]), pump, hose, psi])
    road = apparatus.group("Road", (0, 0, 0), [
        apparatus.prop("RoadSurface", "cube", (0, -0.02, 0), (6, 0.04, 1.2), [0.3, 0.3, 0.32, 1]),
        apparatus.prop("Verge", "cube", (0, -0.03, 1.5), (6, 0.04, 1.8), [0.35, 0.6, 0.3, 1])], active=False)
    ctrl = {"type": ns + "GasLawController", "bike": R(bike, "Animator"), "Airpump": R(pump), "g_O": [R(garage), R(road)],
            "ground_mat": {"floats": {}}, "road_mat": {"floats": {}}}
    return apparatus.group("TyreBench", (0, 0, 0), [garage, road, bike], comps=[ctrl], active=False)


def TyrePanel(ns, weathers=(-10, 45, 27, 16), filling=(0, 40, 4), set_button=True, top=100,
              lesson="A tyre is warmer on the road than the air around it."):
    """The garage's panel (filling temperature, Set, the weathers) and the road's read-outs. `weathers`
    are the four rides' temperatures (winter, summer, rainy, breezy, in degrees Celsius), `filling` the
    filling slider's (min, max, start); `set_button` gives the garage its Set button; `lesson` is what
    the popup at the end of a ride says."""
    GP = ns + "GasLaw_UI_Controller"
    title = Txt("TyreTitle", "Fill the tyre in the garage", (16, -16), (520, 34), text=20)
    t_label = Txt("FillingLabel", "Filling temperature", (16, -60), (220, 36), text=18)
    t_value = Txt("FillingValue", "%g <sup>o</sup>C" % filling[2], (240, -60), (120, 36), text=20)
    t_slider = ui.at(ui.slider("FillingTemperature", filling[0], filling[1], filling[2], whole=True), (16, -110), (360, 22))
    for s in (t_slider,):
        s["rect"]["anchorMin"] = s["rect"]["anchorMax"] = [0, 1]
        s["rect"]["pivot"] = [0, 0.5]
    set_temp = Btn("SetTemperature", "Set", (396, -96), (120, 44), text=18)
    weather_buttons = [Btn(n, c, (16 + 132 * k, -170), (124, 46), text=18) for k, (n, c) in enumerate(
        (("Winter", "Winter"), ("Summer", "Summer"), ("Rainy", "Rainy"), ("Breezy", "Breezy")))]
    tvp = [Txt("FillT", "", (16, -226), (170, 34), text=18), Txt("FillV", "", (196, -226), (120, 34), text=18),
           Txt("FillP", "", (326, -226), (200, 34), text=18)]
    # Without a Set button the pump is freed as the filling temperature moves.
    sets = [set_temp] if set_button else []
    garage = Panel("GaragePanel", [title, t_label, t_value, t_slider] + sets + weather_buttons + tvp, (20, -top), (560, 270))
    road_temp = Txt("RoadTemperature", "", (16, -16), (520, 34), text=20)
    pvt = [Txt("RoadP", "", (16, -60), (520, 34), text=20), Txt("RoadV", "", (16, -100), (520, 34), text=20),
           Txt("RoadT", "", (16, -140), (520, 34), text=20)]
    body = ui.at(ui.text("Outcome", "", size=17, align="UpperLeft"), (16, -180), (528, 150), ui.TL)
    body["rect"]["pivot"] = [0, 1]
    speed = Btn("SpeedUp", "Speed up", (16, -340), (150, 44), text=18)
    clock = ui.at(ui.slider("RideClock", 0, 22, 0, handle=False), (180, -362), (340, 16))
    clock["rect"]["anchorMin"] = clock["rect"]["anchorMax"] = [0, 1]
    clock["rect"]["pivot"] = [0, 0.5]
    clock["components"][0]["interactable"] = False
    road_image = Txt("RoadDone", "The ride is over.", (16, -390), (300, 30), text=18)
    road_image["active"] = False
    road_panel = Panel("RoadPanel", [road_temp] + pvt + [body, speed, clock, road_image], (20, -top - 280), (560, 430), active=False)
    popup = Popup("RidePopup", lesson, (0, 320), (560, 44),
                  ["GaslawPopup"], seconds=4)
    # A press on any control answers the popup with its second state, which takes it away at once.
    popup["components"][0]["runtimeAnimatorController"]["layers"][0]["states"].append(
        kit.state("GaslawPopup1", 0.1, curves=[{"path": "RidePopupBox", "property": "active", "keys": [[0, False]]}]))
    root = ui.fill(O("TyrePanel", [], [garage, road_panel, popup], active=False, ui=True))
    defaults = sets + [weather_buttons[0], weather_buttons[1], weather_buttons[2], speed]
    root["components"].append({
        "type": GP, "alldefaultl": [R(d) for d in defaults], "TempGarage": R(t_slider, "Slider"), "tempvalue": R(t_value, "Text"),
        "road_temp": R(road_temp, "Text"), "BodyText": R(body, "Text"), "allbutton": [R(w, "Button") for w in weather_buttons],
        "OffUI": [R(garage)], "temp_road": R(road_panel), "RoadImage": R(road_image), "time_": R(clock, "Slider"),
        "popup": R(popup, "Animator"), "pvt": [R(t, "Text") for t in pvt], "tvp": [R(t, "Text") for t in tvp]})
    t_slider["components"][0]["onValueChanged"] = [call(root, GP, "Temp_slidermove", R(t_slider, "Slider"))]
    if set_button:
        bind(set_temp, call(root, GP, "SetTemp"))
    for w, t in zip(weather_buttons, weathers):
        bind(w, call(root, GP, "SeassionChange", float(t)))
    bind(speed, call(root, GP, "SpeedupAnim"))
    return root, {"weathers": weather_buttons, "set": set_temp if set_button else None, "slider": t_slider, "speed": speed}

