#!/usr/bin/env python3
"""Writes PhysicsLabScene.json, the laws of motion bench: the three laws as main tabs, each with its
experiments, one experiment open at a time under "Main".

"Cardboard & Coin" (first law, inertia of rest): a card lies beside a glass tumbler on the lab's
table with a coin beside it. The student clicks the card (it is laid over the tumbler's mouth), then
the coin (it is laid on the card), sets the flick's strength and presses Flick: a finger flicks the
card; a slow push carries the coin along, a quick flick leaves it to drop into the tumbler.

Every builder is the scene library's; this file holds only the bench's data.
"""
from scenes import apparatus, camera, geometry, kit, labframe, out_path, ui, write_json
from scenes import neighbourhood, roads
from scenes.animators import state
from scenes.core import O, R, bind, call
from scenes.curves import move, show

NS = "LawsOfMotion."
TABLE_TOP = 0.8
CARD = [0.76, 0.6, 0.4, 1]
COIN = [0.85, 0.68, 0.25, 1]
SKIN = [0.93, 0.75, 0.6, 1]
MARK = [1, 0.55, 0.1, 1]
SKY = [0.62, 0.78, 0.92, 1]  # behind the outdoor benches' own cameras

# ---- the cardboard and coin bench (its frame: the tumbler's foot at the origin) -----------------
RIM, GLASS_R, FOOT_R = 0.11, 0.04, 0.03
CARD_SIDE, CARD_T, COIN_R, COIN_T = 0.12, 0.003, 0.012, 0.003
CARD_START, COIN_START = (-0.17, CARD_T / 2, -0.02), (-0.07, COIN_T / 2, -0.11)
CARD_ON = (0, RIM + CARD_T / 2, 0)
COIN_ON = (0, RIM + CARD_T + COIN_T / 2, 0)


def marker(name, scale, active):
    """A small orange ball over a part, the next thing to click (kept its size under the part's scale)."""
    lift = 0.035
    return apparatus.prop(name, "sphere", (0, lift / scale[1], 0),
                          (0.012 / scale[0], 0.012 / scale[1], 0.012 / scale[2]), MARK, active=active)


tumbler = geometry.vessel([(0.0, 0.0), (FOOT_R, 0.0), (GLASS_R, RIM)], 0.003, lip=False)
glass = apparatus.group("Glass", (0, 0, 0), [
    apparatus.shaped("GlassBody", tumbler, "tumbler", (0, RIM / 2, 0), (2 * GLASS_R, RIM / 2, 2 * GLASS_R),
                     apparatus.GLASS_WALL),
    O("GlassDetector", [{"type": NS + "CheckStatusScene", "size": [0.1, 0.03, 0.1]}], pos=(0, RIM + CARD_T / 2, 0))],
    comps=[apparatus.kinematic()])
glass["components"][0]["mass"] = 20

card = kit.part(NS, "CardBoard", ["BoardClicked"],
                states=[state("BoardClicked", 1.5, curves=[move("", (0, CARD_START), (0.6, (CARD_START[0], 0.2,
                                                                                             CARD_START[2])),
                                                               (1.5, CARD_ON))])])
card_scale = (CARD_SIDE, CARD_T, CARD_SIDE)
apparatus.look(card, "cube", CARD_START, card_scale, CARD)
card["children"] = [marker("CardMarker", card_scale, True), O("TrackPoint")]
card["components"].append({"type": "Rigidbody", "isKinematic": True, "useGravity": False, "mass": 5})

coin = kit.part(NS, "Coin", ["CoinClicked"],
                states=[state("CoinClicked", 1.5, curves=[move("", (0, COIN_START), (0.6, (COIN_START[0], 0.22,
                                                                                          COIN_START[2])),
                                                              (1.5, COIN_ON))])])
coin_scale = (2 * COIN_R, COIN_T / 2, 2 * COIN_R)
apparatus.look(coin, "cylinder", COIN_START, coin_scale, COIN)
coin["children"] = [marker("CoinMarker", coin_scale, False)]
coin["components"].append({"type": "Rigidbody", "isKinematic": True, "useGravity": False, "mass": 5})

# The finger that flicks: it waits at the card's near edge and snaps forward on "Flicked".
FINGER_AT = (-CARD_SIDE / 2 - 0.075, RIM + 0.012, 0)
finger = apparatus.prop("Finger", apparatus.hand_in_capsule((0.05, 0.07, 0.05), curl=0.1), FINGER_AT,
                        (0.05, 0.07, 0.05), SKIN, (0, 0, -90), active=False)
finger["components"].append(kit.anim("Finger", [
    state("Flick", 0.6, curves=[move("", (0, FINGER_AT), (0.3, (FINGER_AT[0] + 0.03, FINGER_AT[1], 0)),
                                     (0.6, FINGER_AT))])],
    params=[{"name": "Flicked", "type": "Trigger"}],
    transitions=[{"from": "Idle", "to": "Flick", "conditions": [{"mode": "If", "parameter": "Flicked"}]},
                 {"from": "Flick", "to": "Idle", "hasExitTime": True, "exitTime": 1}]))

# The flick panel (a screen canvas of the bench): the strength, then Flick with its tour hint.
strength = ui.slider("FlickSlider", 0, 1, 0)
# The hint stands left of the button, clear of the strength's slider.
flick = ui.button("FlickButton", "Flick", size=26, kids=[ui.note(
    "FlickHint", "Drag the strength, then press Flick", ((-16, 0), (300, 70), ui.L, ui.RIGHT))])
flick_panel = ui.at(ui.paint(O("FlickPanel", [], [
    ui.rect(ui.text("FlickCaption", "Strength of the flick", size=24), *ui.top_strip(36, 8)),
    ui.at(ui.text("FlickSlow", "slow push", size=20, align="MiddleLeft"), (16, -48), (160, 28), ui.TL),
    ui.at(ui.text("FlickQuick", "quick flick", size=20, align="MiddleRight"), (-16, -48), (160, 28), ui.TR),
    ui.at(strength, (0, -92), (380, 28), ui.T),
    ui.at(flick, (0, 14), (180, 56), ui.B)], active=False, ui=True), ui.PANEL), (-40, 220), (440, 200), ui.BR)
flick_canvas = ui.canvas("CoinCanvas", [flick_panel], sorting=2)

coin_bench = O("CoinBench", [], [glass, card, coin, finger, flick_canvas], pos=(0, TABLE_TOP, 0), active=False)
coin_bench["components"] += [
    {"type": NS + "ObjectClick", "highlightInstrText": ["Click the cardboard to lay it over the tumbler.",
                                                       "Click the coin to place it on the cardboard."]},
    {"type": NS + "TabCoinFlick", "cCoinCanvas": R(flick_panel), "gCoin": R(coin), "gCardBoard": R(card),
     "Hand": R(finger)},
    {"type": NS + "AddForce", "mainParent": R(coin_bench), "nextButton": R(flick, "Button"),
     "rb": R(card, "Rigidbody"), "gFlickSlider": R(strength, "Slider"), "Hand": R(finger), "Glass": R(glass),
     "sideForce": 10}]
bind(flick, call(coin_bench, NS + "AddForce", "Addforce"))


# ---- driving a car (the road along x at z = 2; the car heads along -x) -------------------------
LANE, ROAD_FROM, ROAD_TO = 2.0, 30.0, -330.0
ASPHALT, GRASS, PAINT = [0.25, 0.26, 0.28, 1], [0.36, 0.58, 0.3, 1], [0.95, 0.95, 0.9, 1]
road_len = ROAD_FROM - ROAD_TO
road = apparatus.prop("Road", "cube", ((ROAD_FROM + ROAD_TO) / 2, -0.05, LANE), (road_len, 0.1, 8), ASPHALT,
                      comps=[apparatus.box_collider()])
dashes = [apparatus.prop("RoadLine%d" % i, "cube", (ROAD_FROM - 5 - 12 * i, 0.002, LANE + 2.2), (4, 0.004, 0.15), PAINT)
          for i in range(int(road_len / 12) - 1)]
trees = [apparatus.group("Tree%d" % i, (ROAD_FROM - 10 - 25 * i, 0, LANE + (9 if i % 2 else -8)), [
    apparatus.prop("Tree%dTrunk" % i, "cylinder", (0, 1.2, 0), (0.35, 1.2, 0.35), apparatus.WOOD),
    apparatus.prop("Tree%dCrown" % i, "sphere", (0, 3.2, 0), (2.6, 2.8, 2.6), [0.2, 0.45, 0.2, 1])]) for i in range(14)]
end_sign = apparatus.group("RoadEnd", (ROAD_TO + 25, 0, LANE - 5), [
    apparatus.prop("RoadEndPost", "cylinder", (0, 0.9, 0), (0.1, 0.9, 0.1), apparatus.METAL),
    apparatus.prop("RoadEndBoard", "cube", (0, 1.9, 0), (1.4, 0.5, 0.05), [0.85, 0.15, 0.12, 1])])
outdoors = O("OutDoors", [], [road, *dashes, *trees, end_sign], active=False)
ground = O("Ground", [], [apparatus.prop("Grass", "cube", ((ROAD_FROM + ROAD_TO) / 2, -0.11, LANE), (road_len + 60, 0.1, 80),
                                         GRASS, comps=[apparatus.box_collider()])], active=False)

CAR_START = (0, 0.05, LANE)
WHEEL_AT = [(-0.85, 0.5, 1.35), (0.85, 0.5, 1.35), (-0.85, 0.5, -1.35), (0.85, 0.5, -1.35)]  # FL FR RL RR
CM, CC = NS + "CanvasManager", NS + "CarController"
# The car's engine: its start, its drive (the app plays it higher the faster the car goes), its brakes
# and its crash into the wall.
CAR_SOUNDS = {"StartCar": "car_start", "AccelerateCar": "car_engine", "StopCar": "car_brake",
              "CarCollision": "car_crash"}


def sound(name):
    """A sound the demo content synthesises, by its name."""
    return {"asset": "sounds/%s.wav" % name}


def car_button(name, caption):
    """A button of the car's panels with the tour's hint right of it (child 1)."""
    hint = ui.note(name + "Hint", "Click here", ((12, 0), (160, 46), ui.RIGHT, ui.L))
    return ui.button(name, caption, [hint], size=24)


def car_panel(name, caption, buttons, active=False):
    """A panel of the car's buttons (name, caption) under its caption, at the left; gives it and the
    buttons by name."""
    bs = {n: car_button(n, c) for n, c in buttons}
    p = ui.at(ui.paint(O(name, [], [ui.rect(ui.text(name + "Caption", caption, size=24), *ui.top_strip(40, 8))] +
                         [ui.at(b, (0, -60 - 64 * i), (320, 54), ui.T) for i, b in enumerate(bs.values())],
                         active=active, ui=True), ui.PANEL), (30, 190), (400, 72 + 64 * len(bs)), ui.BL)
    return p, bs


def car_bench(root, start, rest, motion, kids=(), model_kids=(), panel_kids=(), view=((-3.5, 3.2, -8.5), (14, 22, 0))):
    """A car experiment's apparatus `root`: the car with its passenger on four wheels, its own camera
    behind it, its start pose, the stop zone at the road's end, and its panels (the start panel of
    the two sub-experiments `start`, their panels `rest` and `motion`: (name, caption, buttons)),
    "Choose again" and the speedometer; `view` is the camera's pose in the car's frame. Gives its
    objects by name."""
    model, tyres = roads.open_car("CarModel", SKIN, model_kids)
    wheels = [O(n, [{"type": "WheelCollider", "radius": 0.35, "suspensionDistance": 0.3, "mass": 20}], pos=p)
              for n, p in zip(("WheelFL", "WheelFR", "WheelRL", "WheelRR"), WHEEL_AT)]
    camera_ = camera.plain("CarCamera", *view, 55, SKY)
    car = O("Car", [{"type": "Rigidbody", "mass": 500, "drag": 0.05, "angularDrag": 0.5},
                    {"type": "BoxCollider", "size": [1.8, 0.9, 4.2], "center": [0, 0.85, 0]},
                    {"type": "AudioSource", "playOnAwake": False, "clip": sound("car_start")}],
            [model, *wheels, camera_], pos=CAR_START, rot=(0, 270, 0))
    start_pos = O("CarStartPos", pos=CAR_START, rot=(0, 270, 0))
    zone = O("StopZone", tag="Obstacle2", pos=(ROAD_TO + 40, 1, LANE))
    start_panel, choices = car_panel("StartPanel", "Choose what to try", start, active=True)
    rest_panel, rest_buttons = car_panel(*rest)
    motion_panel, motion_buttons = car_panel(*motion)
    back = car_button("ChooseAgainButton", "Choose again")
    speed_text = ui.text("SpeedText", "0 km/h", size=30)
    speedo = ui.at(ui.paint(O("Speedometer", [], [ui.fill(speed_text, 6)], ui=True), ui.PANEL), (30, 110), (220, 64),
                   ui.BL)
    main_panel = ui.fill(O("CarPanels", [], [start_panel, rest_panel, motion_panel,
                                             ui.at(back, (30, 530), (240, 50), ui.BL), speedo, *panel_kids], ui=True))
    bench = O(root, [], [car, start_pos, zone, *kids, ui.canvas("CarCanvas", [main_panel], sorting=2)], active=False)
    c = [choices[n] for n, _ in start]
    bench["components"].append({
        "type": CM, "mainParent": R(bench), "camera": R(camera_), "StartPanel": R(start_panel),
        "Experiment1": R(rest_panel), "Experiment2": R(motion_panel), "MainPanel": R(main_panel),
        "Experiment1Btn": R(c[0], "Button"), "Experiment2Btn": R(c[1], "Button"), "BackBtn": R(back, "Button"),
        "CarStartPos": R(start_pos)})
    car["components"].append({
        "type": CC, "ActiveManager": R(bench), "mainParent": R(bench),
        "wheelColliders": [R(w, "WheelCollider") for w in wheels], "tireMeshes": [R(t) for t in tyres],
        "axleInfos": [{"leftWheel": R(wheels[0], "WheelCollider"), "rightWheel": R(wheels[1], "WheelCollider"),
                       "motor": False},
                      {"leftWheel": R(wheels[2], "WheelCollider"), "rightWheel": R(wheels[3], "WheelCollider"),
                       "motor": True}],
        "maxMotorTorque": 2, "stopZone": R(zone), "stopZoneSize": [16, 6, 10], "Source": R(car, "AudioSource"),
        **{field: sound(clip) for field, clip in CAR_SOUNDS.items()}})
    speedo["components"].append({"type": NS + "SpeedoMeter", "target": R(car, "Rigidbody"), "maxSpeed": 120,
                                 "speedLabel": R(speed_text, "Text")})
    bind(c[0], call(bench, CM, "Experiment_1"))
    bind(c[1], call(bench, CM, "Experiment_2"), call(car, CC, "Experiment2"))
    bind(back, call(bench, CM, "Back"))
    out = dict(bench=bench, car=car, back=back, manager=bench["components"][-1], controller=car["components"][-1],
               choices=c)
    out["ChooseAgainButton"] = back
    out.update(rest_buttons)
    out.update(motion_buttons)
    return out


def wire(rig, fields, calls, tour):
    """The rig's handler fields (CarController field -> button name), its buttons' calls (button name
    -> CarController method) and the tour's steps (button names, the choices and "Choose again"
    among them)."""
    rig["controller"].update({f: R(rig[n], "Button") for f, n in fields.items()})
    for n, m in calls.items():
        bind(rig[n], call(rig["car"], CC, m))
    rig["manager"]["tourSteps"] = [R(rig[n] if n in rig else rig["choices"][int(n)], "Button") for n in tour]


driving = car_bench("DrivingBench", [("InertiaOfRestButton", "Inertia of rest"),
                                     ("InertiaOfMotionButton", "Inertia of motion")],
                    ("RestPanel", "The car at rest", [("SlowStartButton", "Slow start"),
                                                      ("SuddenStartButton", "Sudden start")]),
                    ("MotionPanel", "The car in motion", [("GradualAccelerationButton", "Gradual acceleration"),
                                                          ("SuddenAccelerationButton", "Sudden acceleration"),
                                                          ("GradualStopButton", "Gradual stop"),
                                                          ("SuddenStopButton", "Sudden stop")]))
driving["manager"].update(slowStartBtn=R(driving["SlowStartButton"], "Button"),
                          suddenStartBtn=R(driving["SuddenStartButton"], "Button"))
wire(driving, {"GradualAcclBtn": "GradualAccelerationButton", "SuddenAccelBtn": "SuddenAccelerationButton",
               "GradualStopBtn": "GradualStopButton", "SuddenStopBtn": "SuddenStopButton",
               "slowStartins": "SlowStartButton", "SuddenStartins": "SuddenStartButton",
               "GradualAccel": "GradualAccelerationButton", "SuddenAccel": "SuddenAccelerationButton",
               "gradualStopins": "GradualStopButton", "suddenStopins": "SuddenStopButton"},
     {"SlowStartButton": "SlowStart", "SuddenStartButton": "SuddenStart",
      "GradualAccelerationButton": "GradualAcceleration", "SuddenAccelerationButton": "SuddenAcceleration",
      "GradualStopButton": "GradualStop", "SuddenStopButton": "SuddenStop"},
     ["0", "SlowStartButton", "SuddenStartButton", "ChooseAgainButton", "1", "GradualAccelerationButton",
      "SuddenAccelerationButton", "GradualStopButton"])
driving_bench = driving["bench"]

# The seat-belt car: a belt across the passenger (shown while the switch is on), the airbag in front
# of him, the brick wall across the road (sub-experiment 2) and the belt's switch beside the panels.
WALL_X = -45
belt = apparatus.prop("SeatBelt", "cube", (0.3, 0.9, 0.4), (0.05, 0.5, 0.1), [0.12, 0.12, 0.14, 1], (28, 0, 0),
                      active=False)
airbag = apparatus.prop("Airbag", "sphere", (0.58, 1.0, 0.4), (0.3, 0.36, 0.44), [0.96, 0.96, 0.94, 1], active=False)
wall = apparatus.block("Wall", (WALL_X, 0.9, LANE), (0.6, 1.8, 7), [0.66, 0.33, 0.24, 1],
                       active=False, tag="Obstacle", comps=[apparatus.box_collider()])
tick = ui.at(O("SeatBeltTick", [{"type": "Image", "color": [0.16, 0.36, 0.85, 1]}], ui=True), (8, 0), (30, 30), ui.L)
toggle = ui.at(ui.paint(O("SeatBeltToggle", [{"type": "Toggle", "isOn": True, "graphic": R(tick, "Image")}], [
    ui.at(ui.paint(O("SeatBeltBox", ui=True), ui.WHITE), (4, 0), (38, 38), ui.L), tick,
    ui.at(ui.text("SeatBeltCaption", "Seat belt fastened", size=24, align="MiddleLeft"), (52, 0), (250, 40), ui.L)],
    ui=True), ui.PANEL), (290, 530), (310, 50), ui.BL)
seat = car_bench("Car_SeatBelt", [("ConstantSpeedButton", "At a constant speed"),
                                  ("TowardsWallButton", "Speeding to a wall")],
                 ("SpeedPanel", "Constant speed, 40 km/h", [("StartButton", "Start"), ("StopButton", "Stop")]),
                 ("WallPanel", "Speeding to a wall", [("AccelerateButton", "Accelerate"),
                                                      ("SuddenStopButton", "Sudden stop")]),
                 kids=[wall], model_kids=[belt, airbag], panel_kids=[toggle],
                 # From the passenger's side, where the belt and the airbag are seen.
                 view=((-6.2, 1.9, 1.0), (10, 90, 0)))
seat["manager"]["obstacle"] = R(wall)
accelerate_text = seat["AccelerateButton"]["children"][0]
wire(seat, {"StartBtn": "StartButton", "StopBtn": "StopButton", "GradualAcclBtn": "AccelerateButton",
            "SuddenStopBtn": "SuddenStopButton"},
     {"StartButton": "StartCarFun", "StopButton": "GradualStop", "AccelerateButton": "GradualAcceleration",
      "SuddenStopButton": "SuddenStop2"},
     ["0", "StartButton", "StopButton", "ChooseAgainButton", "1", "AccelerateButton", "SuddenStopButton"])
seat["controller"].update(AccelerateBtnText=R(accelerate_text, "Text"), SeatBeltToggle=R(toggle, "Toggle"),
                          SeatBelt=R(belt), Airbag=R(airbag))


# ---- the velocity-time graph: a car on a road that scrolls past it ----------------------------------
GC = NS + "GraphController"
WRAP = 48  # the road's pattern repeats every so many metres
graph_car = apparatus.car("GraphCar", (0, 0, 0), color=[0.15, 0.35, 0.75, 1], rot=(0, 180, 0))
graph_wheels = [k for k in graph_car["children"] if k["name"].startswith("GraphCarWheel")]
for w in graph_wheels:
    w["components"].append({"type": NS + "WheelRotate", "enabled": False})
strip = [apparatus.prop("GraphRoad", "cube", (0, -0.05, 0), (WRAP * 4, 0.1, 6), ASPHALT)]
strip += [apparatus.prop("GraphRoadLine%d" % i, "cube", (-WRAP * 2 + 6 * i, 0.002, 0), (3, 0.004, 0.15), PAINT)
          for i in range(WRAP * 4 // 6)]
strip += [apparatus.group("GraphTree%d" % i, (-WRAP * 2 + 12 * i, 0, 7), [
    apparatus.prop("GraphTree%dTrunk" % i, "cylinder", (0, 1.2, 0), (0.35, 1.2, 0.35), apparatus.WOOD),
    apparatus.prop("GraphTree%dCrown" % i, "sphere", (0, 3.2, 0), (2.6, 2.8, 2.6), [0.2, 0.45, 0.2, 1])])
    for i in range(WRAP * 4 // 12)]
background = O("GraphBackground", [], strip)
bg_start = O("GraphBackgroundStart")
graph_camera = camera.plain("GraphCamera", (0.6, 1.8, -8.5), (6, 0, 0), 50, SKY)


def graph_slider(name, caption, lo, hi, value):
    """A slider of whole values with its caption, its value and the tour's hint under it."""
    s = ui.slider(name, lo, hi, value, whole=True)
    s["children"].append(ui.note(name + "Hint", "Drag to set it",
                                 ((0, -6), (200, 36), ui.B, (0.5, 1)), 20))
    value_text = ui.text(name + "Value", "", size=24, align="MiddleRight")
    row = O(name + "Row", [], [ui.at(ui.text(name + "Caption", caption, size=24, align="MiddleLeft"), (12, -6),
                                     (250, 34), ui.TL), ui.at(value_text, (-12, -6), (120, 34), ui.TR),
                               ui.at(s, (0, 14), (330, 28), ui.B)], ui=True)
    return row, s, value_text


rows = [graph_slider("InitialVelocity", "Initial velocity", 0, 20, 4), graph_slider("FinalVelocity", "Final velocity",
                                                                                   0, 20, 10),
        graph_slider("TimeTaken", "Time", 1, 10, 6)]
plot = ui.button("PlotButton", "Plot", size=26, kids=[
    ui.note("PlotButtonHint", "Click here", ((12, 0), (160, 46), ui.RIGHT, ui.L))])
GRAPH_FOOT = 220  # the graph's panels stand clear above the inference tray (its top 212 over the foot)
inputs = ui.at(ui.paint(O("GraphInputs", [], [ui.at(r, (0, -10 - 96 * i), (380, 90), ui.T)
                                              for i, (r, _, _) in enumerate(rows)] +
                          [ui.at(plot, (0, 14), (200, 54), ui.B)], ui=True), ui.PANEL), (30, GRAPH_FOOT), (400, 380), ui.BL)
# The graph places its labels and dashes from its container's lower left corner.
container = kit.point_graph_area((-100, -120), (20, 16), 70, centred=True)
graph_words = [ui.at(ui.text("Graph" + n, said, 22), at, (440, 32), anchor)
               for n, said, at, anchor in (("Title", "Velocity (m/s) against time (s)", (0, -8), ui.T),
                                           ("XCaption", "time (s)", (0, 8), ui.B))]
graph_panel = ui.at(ui.paint(O("GraphPanel", [], [ui.fill(O("LineGraph", [{"type": NS + "LineGraphManager",
                                                                             "color": [0.85, 0.3, 0.15, 1]}],
                                                             [container] + graph_words, ui=True))], active=False,
                               ui=True), ui.PANEL), (-30, GRAPH_FOOT), (560, 380), ui.BR)
graph_main = ui.fill(O("GraphPanels", [], [inputs, graph_panel], ui=True))
graph_bench = O("VelocityTimeGraph", [], [graph_car, background, bg_start, graph_camera,
                                          ui.canvas("GraphCanvas", [graph_main], sorting=2)], active=False)
graph_bench["components"].append({
    "type": GC, "InitialVel": R(rows[0][1], "Slider"), "FinalVel": R(rows[1][1], "Slider"),
    "TimeSlider": R(rows[2][1], "Slider"), "ValueInitial": R(rows[0][2], "Text"), "ValueFinal": R(rows[1][2], "Text"),
    "TimeText": R(rows[2][2], "Text"), "BackGround": R(background), "BGTransform": R(bg_start),
    "GraphObject": R(graph_panel), "MainPanel": R(graph_main), "camera": R(graph_camera), "mainParent": R(graph_bench),
    "wheels": [R(w, NS + "WheelRotate") for w in graph_wheels], "PlotButton": R(plot, "Button"), "wrapLength": WRAP})
for _, sl, _ in rows:
    sl["components"][0]["onValueChanged"] = [call(graph_bench, GC, "Clicknext")]
bind(plot, call(graph_bench, GC, "PlotGraph"))


# ---- recoil of guns: a machine gun on its bench, a rocket launcher on its stand, a tank ------------
RC = NS + "Recoil"
OLIVE, GUNMETAL = [0.36, 0.4, 0.24, 1], [0.22, 0.23, 0.25, 1]
FLASH = [1, 0.75, 0.2, 1]


def fire_states(kick, flash, rear=None):
    """A weapon's firing: it kicks back `kick` metres and returns, its flash showing at the shot;
    with `rear`, a second firing ("FireRear") that kicks back `rear[0]` with the flash `rear[1]`."""
    def fire(name, back, lit):
        return state(name, 0.7, curves=[move("", (0, (0, 0, 0)), (0.08, (-back, 0, 0)), (0.7, (0, 0, 0))),
                                        show(lit, (0, True), (0.12, False))])
    states = [fire("Fire", kick, flash)] + ([fire("FireRear", rear[0], rear[1])] if rear else [])
    return kit.anim("Weapon", states)


# The machine gun at its size (about 1.7 m from grips to muzzle), on a tripod on an ammunition crate.
GUN_Y = 1.0  # its bore's height
rifle = apparatus.group("Rifle", (0, 0, 0), [
    apparatus.block("RifleBody", (-0.15, GUN_Y, 0), (0.6, 0.17, 0.14), GUNMETAL),
    apparatus.rod("RifleJacket", (0.15, GUN_Y, 0), (0.85, GUN_Y, 0), 0.05, [0.3, 0.31, 0.33, 1]),
    apparatus.rod("RifleBarrel", (0.85, GUN_Y, 0), (1.1, GUN_Y, 0), 0.02, GUNMETAL),
    apparatus.rod("RifleMuzzle", (1.06, GUN_Y, 0), (1.12, GUN_Y, 0), 0.032, GUNMETAL),
    apparatus.block("RifleSight", (-0.02, GUN_Y + 0.11, 0), (0.04, 0.06, 0.03), GUNMETAL),
    apparatus.block("RifleStock", (-0.6, GUN_Y - 0.02, 0), (0.32, 0.12, 0.08), apparatus.WOOD),
    apparatus.block("RifleGrip", (-0.36, GUN_Y - 0.13, 0), (0.06, 0.16, 0.06), apparatus.WOOD),
    apparatus.block("RifleMagazine", (-0.1, GUN_Y - 0.05, -0.17), (0.2, 0.18, 0.12), OLIVE),
    apparatus.rod("RifleBelt", (-0.1, GUN_Y + 0.02, -0.11), (-0.1, GUN_Y + 0.02, -0.05), 0.025,
                  [0.75, 0.6, 0.25, 1]),
    apparatus.prop("RifleFlash", "sphere", (1.2, GUN_Y, 0), (0.16, 0.16, 0.16), FLASH, active=False)],
    comps=[fire_states(0.08, "RifleFlash"), {"type": "AudioSource", "playOnAwake": False, "clip": sound("machine_gun")}])
CRATE_TOP = 0.62
tripod_head = (-0.1, GUN_Y - 0.1, 0)
tripod = [apparatus.rod("RifleMountPost", (-0.1, GUN_Y - 0.08, 0), tripod_head, 0.03, GUNMETAL)] + [
    apparatus.rod("RifleMountLeg%d" % i, tripod_head, (x, CRATE_TOP, z), 0.018, GUNMETAL)
    for i, (x, z) in enumerate(((0.25, 0), (-0.35, -0.25), (-0.35, 0.25)))]
rifle_set = apparatus.group("RifleSet", (0.9, 0, 0), [
    apparatus.block("RifleBench", (-0.05, CRATE_TOP / 2, 0), (0.9, CRATE_TOP, 0.7), apparatus.WOOD),
    apparatus.block("RifleBenchLid", (-0.05, CRATE_TOP - 0.02, 0), (0.94, 0.04, 0.74), [0.5, 0.36, 0.2, 1]),
    *tripod, rifle])
launcher = apparatus.group("Launcher", (0, 0, 0), [
    apparatus.rod("LauncherTube", (-0.7, 1.0, 0), (0.6, 1.0, 0), 0.07, OLIVE),
    apparatus.prop("LauncherRocket", "sphere", (0.66, 1.0, 0), (0.16, 0.14, 0.14), [0.5, 0.52, 0.3, 1]),
    apparatus.block("LauncherGrip", (-0.1, 0.88, 0), (0.08, 0.18, 0.06), GUNMETAL),
    apparatus.prop("LauncherFlash", "sphere", (0.8, 1.0, 0), (0.22, 0.22, 0.22), FLASH, active=False),
    apparatus.prop("LauncherRearBlast", "sphere", (-0.95, 1.0, 0), (0.5, 0.35, 0.35), FLASH, active=False)],
    comps=[fire_states(0.12, "LauncherFlash", rear=(0.025, "LauncherRearBlast"))])
launcher_set = apparatus.group("LauncherSet", (0.9, 0, 0), [apparatus.tripod("LauncherStand", (-0.1, 0, 0), 0.93, 0.3,
                                                                            gauze=False), launcher], active=False)
tank = apparatus.group("Tank", (-0.4, 0, 0), [
    apparatus.block("TankTrackNear", (0, 0.28, -0.95), (3.4, 0.56, 0.36), GUNMETAL),
    apparatus.block("TankTrackFar", (0, 0.28, 0.95), (3.4, 0.56, 0.36), GUNMETAL),
    apparatus.block("TankHull", (0, 0.7, 0), (3.2, 0.5, 1.6), OLIVE),
    apparatus.block("TankTurret", (0.1, 1.15, 0), (1.4, 0.42, 1.2), OLIVE),
    apparatus.rod("TankBarrel", (0.8, 1.18, 0), (2.7, 1.18, 0), 0.07, OLIVE),
    apparatus.prop("TankFlash", "sphere", (2.85, 1.18, 0), (0.35, 0.35, 0.35), FLASH, active=False)],
    comps=[fire_states(0.3, "TankFlash")])
# The tank at a smaller scale, so that it stands whole in the view beside the panel.
tank_set = apparatus.group("TankSet", (1.0, 0, 0.8), [tank], active=False, scale=(0.55, 0.55, 0.55))
shown = {"RifleIdle": "RifleSet", "LauncherIdle": "LauncherSet", "TankIdL": "TankSet"}
switch_states = [state(st, 0.5, curves=[show(o, (0, o == own)) for o in shown.values()]) for st, own in shown.items()]
triggers = {"RifleIdle": "ToRifle", "LauncherIdle": "ToLauncher", "TankIdL": "ToTank"}
switch_moves = [{"from": a, "to": b, "conditions": [{"mode": "If", "parameter": triggers[b]}]}
                for a in shown for b in shown if a != b]
recoil_camera = camera.plain("RecoilCamera", (0.6, 1.5, -3.6), (8, 0, 0), 50, SKY)
weapon_buttons = {n: car_button(n, c) for n, c in (("MachineGunButton", "Machine gun"),
                                                   ("RocketLauncherButton", "Rocket launcher"),
                                                   ("TankButton", "Tank"), ("FireButton", "Fire"),
                                                   ("RearBlastButton", "Fire with rear blast"))}
recoil_panel = ui.at(ui.paint(O("RecoilPanel", [], [
    ui.rect(ui.text("RecoilPanelCaption", "Choose a weapon, then fire", size=24), *ui.top_strip(40, 8))] +
    [ui.at(b, (0, -60 - 64 * i), (320, 54), ui.T) for i, b in enumerate(weapon_buttons.values())], ui=True),
    ui.PANEL), (30, 150), (400, 392), ui.BL)
recoil_bench = O("RecoilGun", [kit.anim("WeaponSwitch", switch_states, [{"name": t, "type": "Trigger"}
                                                                          for t in triggers.values()],
                                        switch_moves, "RifleIdle", idle=False),
                                {"type": "AudioSource", "playOnAwake": False}],
                 [rifle_set, launcher_set, tank_set, recoil_camera,
                  ui.canvas("RecoilCanvas", [ui.fill(O("RecoilPanels", [], [recoil_panel], ui=True))], sorting=2)],
                 active=False)
recoil_bench["components"].append({
    "type": RC, "rifle": R(rifle), "Tank": R(tank), "Launcher": R(launcher), "MainPanel": R(recoil_panel),
    "mainParent": R(recoil_bench), "rifleBtn": R(weapon_buttons["MachineGunButton"], "Button"),
    "LauncherBtn": R(weapon_buttons["RocketLauncherButton"], "Button"),
    "TankBtn": R(weapon_buttons["TankButton"], "Button"), "fireBtn": R(weapon_buttons["FireButton"], "Button"),
    "Fire2Btn": R(weapon_buttons["RearBlastButton"], "Button"), "rifleFire": R(rifle, "AudioSource"),
    "FireSound": R(recoil_bench, "AudioSource"), "TankFire": sound("tank_gun"), "LauncherFire": sound("rocket")})
for n, m in (("MachineGunButton", "Rifle"), ("RocketLauncherButton", "Launcher"), ("TankButton", "Tanker"),
             ("FireButton", "Fire"), ("RearBlastButton", "FireRPG2")):
    bind(weapon_buttons[n], call(recoil_bench, RC, m))


# ---- jumping from a boat: a boat on a lake beside a wooden jetty ------------------------------------
JM = NS + "JumpManager"
PLANK = [0.6, 0.42, 0.25, 1]
lake_bed = apparatus.prop("LakeBed", "cube", (0, -1.3, 0), (80, 0.2, 80), [0.35, 0.3, 0.22, 1])
water = apparatus.prop("Water", "cube", (0, -0.6, 0), (80, 1.2, 80), [0.25, 0.5, 0.75, 1])
boat_water = O("BoatWater", [], [lake_bed, water], active=False)
HULL_PAINT, BOARDS, OAR = [0.55, 0.32, 0.18, 1], [0.72, 0.55, 0.34, 1], [0.8, 0.66, 0.42, 1]


def oar(name, side):
    """An oar in its rowlock on the gunwale at `side` (-1 near, 1 far), its handle over the boat and its
    blade resting on the water, aft of the rowlock."""
    lock = (-0.15, 0.42, 0.5 * side)
    handle, blade = (0.1, 0.46, 0.2 * side), (-0.75, 0.02, 1.35 * side)
    loom = apparatus.rod(name + "Loom", handle, blade, 0.022, OAR)
    paddle = apparatus.rod(name + "Blade", tuple(blade[i] + (blade[i] - lock[i]) * 0.05 for i in range(3)),
                           tuple(blade[i] + (blade[i] - lock[i]) * 0.35 for i in range(3)), 0.07, OAR)
    paddle["transform"]["scale"][2] = 0.02  # flat
    return [loom, paddle, apparatus.barrel(name + "Rowlock", lock, (0.05, 0.05, 0.05), GUNMETAL)]


# A wooden rowing boat, its bow to the jetty: bottom boards, flared sides closing to a stem at the bow,
# a square transom, two thwarts (the man stands on the fore one to jump) and its oars in their rowlocks.
# The whole hull is the part the boat's size slider stretches along its length.
hull = apparatus.group("BoatHull", (0, 0, 0), [
    apparatus.block("BoatBottom", (-0.15, -0.02, 0), (1.9, 0.08, 0.9), HULL_PAINT),
    apparatus.block("BoatBowBottom", (0.8, -0.02, 0), (0.64, 0.08, 0.64), HULL_PAINT, rot=(0, 45, 0)),
    apparatus.block("BoatFloor", (-0.15, 0.03, 0), (1.8, 0.02, 0.8), BOARDS),
    apparatus.block("BoatSideNear", (-0.15, 0.2, -0.48), (1.9, 0.44, 0.05), HULL_PAINT, rot=(-12, 0, 0)),
    apparatus.block("BoatSideFar", (-0.15, 0.2, 0.48), (1.9, 0.44, 0.05), HULL_PAINT, rot=(12, 0, 0)),
    apparatus.block("BoatBowNear", (1.07, 0.2, -0.25), (0.74, 0.44, 0.05), HULL_PAINT, rot=(-12, -42, 0)),
    apparatus.block("BoatBowFar", (1.07, 0.2, 0.25), (0.74, 0.44, 0.05), HULL_PAINT, rot=(12, 42, 0)),
    apparatus.block("BoatTransom", (-1.1, 0.2, 0), (0.05, 0.44, 1.06), HULL_PAINT),
    apparatus.block("BoatThwart", (0.4, 0.36, 0), (0.32, 0.06, 1.0), PLANK),
    apparatus.block("BoatSeat", (-0.6, 0.3, 0), (0.3, 0.06, 0.98), PLANK)] + oar("OarNear", -1) + oar("OarFar", 1))
# The man stands on the fore thwart, turned toward the jetty he jumps to.
man = neighbourhood.person("Man", (0.4, 0.39, 0), [0.85, 0.35, 0.2, 1], [0.2, 0.25, 0.45, 1], scale=0.9,
                           rot=(0, -60, 0))
stand_at = O("ManStand", pos=(0.4, 0.39, 0))
boat_body = apparatus.group("Boat", (0, 0, 0), [hull, stand_at, man])
JETTY_X = 2.4
deck = apparatus.block("JettyDeck", (JETTY_X + 1.6, 0.55, 0), (3.2, 0.14, 2.4), PLANK)
posts = [apparatus.rod("JettyPost%d" % i, (x, -1.2, z), (x, 0.48, z), 0.08, apparatus.WOOD)
         for i, (x, z) in enumerate(((JETTY_X + 0.2, 1.0), (JETTY_X + 0.2, -1.0), (JETTY_X + 3.0, 1.0),
                                     (JETTY_X + 3.0, -1.0)))]
chain = apparatus.rod("Chain", (1.3, 0.35, 0.3), (JETTY_X + 0.2, 0.45, 0.9), 0.025, [0.45, 0.45, 0.48, 1], active=False)
landing = O("LandingMark", pos=(JETTY_X + 1.0, 0.62, 0))
jump_top = O("JumpTop", pos=(JETTY_X - 0.4, 2.2, 0))
# Looking down enough that the boat, wherever the push leaves it, rides above the reset card that
# comes after the run (right of the jump panel, over the inference): at 10 degrees the card covered
# the hull and its oar.
boat_camera = camera.plain("BoatCamera", (-0.8, 2.6, -9), (14, 0, 0), 50, SKY)
man_row = graph_slider("ManSize", "Man's size", 0.8, 1.4, 1)
boat_row = graph_slider("BoatSize", "Boat's size", 0.8, 1.6, 1)
for row in (man_row, boat_row):
    row[1]["components"][0]["wholeNumbers"] = False
chain_tick = ui.at(O("ChainTick", [{"type": "Image", "color": [0.16, 0.36, 0.85, 1]}], ui=True), (8, 0), (30, 30), ui.L)
chain_toggle = O("ChainToggle", [{"type": "Toggle", "isOn": False, "graphic": R(chain_tick, "Image")}], [
    ui.at(ui.paint(O("ChainBox", ui=True), [0.8, 0.82, 0.86, 1]), (4, 0), (38, 38), ui.L), chain_tick,
    ui.at(ui.text("ChainCaption", "Tie the boat with a chain", size=24, align="MiddleLeft"), (52, 0), (300, 40), ui.L)],
    ui=True)
jump_btn = car_button("JumpButton", "Jump")
jump_panel = ui.at(ui.paint(O("JumpPanel", [], [
    ui.at(man_row[0], (0, -10), (380, 90), ui.T), ui.at(boat_row[0], (0, -106), (380, 90), ui.T),
    ui.at(chain_toggle, (10, -206), (360, 44), ui.TL), ui.at(jump_btn, (0, 14), (200, 54), ui.B)], ui=True), ui.PANEL),
    (30, 150), (400, 340), ui.BL)
boat_bench = O("BoatJump", [], [boat_body, deck, *posts, chain, landing, jump_top, boat_camera,
                                ui.canvas("BoatCanvas", [ui.fill(O("BoatPanels", [], [jump_panel], ui=True))],
                                          sorting=2)], active=False)
boat_bench["components"].append({
    "type": JM, "Puppet": R(man), "Target": R(stand_at), "jumpFinalPos": R(landing), "Boat": R(hull),
    "BoatBody": R(boat_body), "Rope": R(chain), "RopeToggle": R(chain_toggle, "Toggle"),
    "SliderPuppet": R(man_row[1], "Slider"), "SliderBoat": R(boat_row[1], "Slider"),
    "JumpButton": R(jump_btn, "Button"), "point1": R(jump_top), "MainPanel": R(jump_panel), "camera": R(boat_camera),
    "mainParent": R(boat_bench), "boatMass": 80,
    # Water drag enough that the lightest boat under the heaviest man drifts back into the panel's
    # side of the view but not behind the panel.
    "waterDrag": 1.2, "ValuePuppet": R(man_row[2], "Text"), "ValueBoat": R(boat_row[2], "Text")})
man_row[1]["components"][0]["onValueChanged"] = [call(boat_bench, JM, "OnValueChangePuppet")]
boat_row[1]["components"][0]["onValueChanged"] = [call(boat_bench, JM, "OnValueChangeBoat")]
bind(jump_btn, call(boat_bench, JM, "Jump1"))


# ---- the screen: the message box of the idle hints and the inference panel ----------------------
# The tray's notch at the screen's foot, under the tray, in each of the six views: on its own it
# brings the last inference back from the foot of the screen, not from over the bench (the water,
# the road); the tray and its heading stand above it.
INFERENCE_RECTS = {"InferencePanel/HeadingPlate": ((0, 202), (460, 44), ui.B, ui.B),
                   "InferencePanel/Notch": ((0, 0), (80, 30), ui.B, ui.B),
                   "InferencePanel/Tray": ((0, 36), (-40, 160), ui.BL, ui.B, ui.BR),
                   # The tour's next-experiment card and the reset card after a run right of the
                   # experiments' panels on the left (which stand over this canvas on their own: above
                   # the Reset button the jump panel hid the reset card's words) and above the
                   # inference tray and its heading.
                   "ResetButton/NextExperimentHint": ((250, 184), (420, 130), ui.TR, ui.BL),
                   "ResetButton/ResetHint": ((250, 184), (420, 130), ui.TR, ui.BL)}
message_box = ui.at(ui.paint(O("CustomMessageBox", [], [ui.fill(ui.text("CustomMessageText", "", size=24), 12)],
                               ui=True), ui.YELLOW), (496, -495.1), (460, 100), ui.TR)
# The title on a plate of its own: the road's trees and grass pass behind it.
title_plate = ui.at(ui.paint(O("TitlePlate", [], [ui.fill(ui.text("ScreenTitle", "Laws of Motion", size=30), 4)],
                               ui=True), ui.PANEL), (24, -132), (260, 56), ui.TL)
# The sound button, left of Pause: the bench opens quiet; its picture shows what a press does.
SOUND_ON, SOUND_OFF = {"asset": "sprites/LawsOfMotion/soundOn.png"}, {"asset": "sprites/LawsOfMotion/soundOff.png"}
sound_button = ui.at(O("SoundButton", [{"type": "Image", "sprite": SOUND_ON, "color": [1, 1, 1, 1]}, {"type": "Button"}],
                       ui=True), (-414, -20), (56, 56), ui.TR)
audio_manager = O("AudioManager", [{"type": NS + "AudioMAnager", "AudioButton": R(sound_button, "Button"),
                                    "SoundOn": SOUND_ON, "SoundOff": SOUND_OFF}])
# The inference panel: its heading and message show only while it is up; the notch stays to bring
# the last inference back. The shell lays it out.
inference = kit.inference_tray(NS, lay=False, clicks_through=False)
shell = labframe.Shell(NS, "Newton's laws of motion: choose a law, then one of its experiments, and watch how bodies "
                           "keep their state of rest or motion.", ((120, -110), (560, 180), ui.T), tab_width=760,
                       head=[title_plate, sound_button], extra=[message_box],
                       after_objective=[inference], rects=INFERENCE_RECTS)
shell.templates([coin_bench, driving_bench, seat["bench"], graph_bench, recoil_bench, boat_bench])
manager = shell.manager(customMessageBox=R(message_box))
coin_exp = shell.experiment("Cardboard & Coin", coin_bench, [0, 1],
                            ["Click the cardboard to lay it over the tumbler.",
                             "Click the coin to place it on the cardboard."])
# Its side walls close the room round the table: the left and right views look out on them, not the sky.
lab = apparatus.lab_room("PhysicsLab", 0, (2.4, 1.2), (2.2, 1.0), wall_z=1.2, side_x=2.4, side_depth=6.0)
free_exps = [shell.experiment(t, b, [], []) for t, b in (
    ("Driving a car", driving_bench), ("Car & Seat-Belt", seat["bench"]), ("Velocity time graph", graph_bench),
    ("Recoil of gun", recoil_bench), ("Jumping of man from a boat", boat_bench))]
controller = labframe.controller(NS, manager, [coin_exp, *free_exps], name="Main", PhysicsLab=R(lab),
                                 OutDoors=R(outdoors), Ground=R(ground), BoatWater=R(boat_water),
                                 SwitchCamera=R(shell.views), ZoomSliderGameObj=R(shell.zoom_box))
scene = shell.scene(controller, (0, TABLE_TOP + 0.07, 0), {
    "Front": ((0, TABLE_TOP + 0.3, -0.62), (22, 0, 0)), "Left": ((-0.62, TABLE_TOP + 0.3, 0), (22, 90, 0)),
    "Right": ((0.62, TABLE_TOP + 0.3, 0), (22, -90, 0)), "Top": ((0, TABLE_TOP + 0.75, 0), (88, 0, 0))},
    room=[lab, outdoors, ground, boat_water], extra=[audio_manager])
write_json(out_path(__file__, "PhysicsLabScene.json"), scene)
