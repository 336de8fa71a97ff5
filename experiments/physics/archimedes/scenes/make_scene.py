#!/usr/bin/env python3
"""Writes Archimedes.json, the buoyancy lab: two tabs along the top, "Concept" (a spring balance
hanging from a retort stand over a full overflow can, three objects to weigh in five liquids, the
overflow running into a beaker on a weighing scale) and "Playground" (a harbour basin with a crane
that lowers a cargo ship onto the water, three cargo containers on the quay and the questions that
free them). Each tab's bench is its experiment's template, copied in when the tab is chosen, with its
own screen panel. This file holds only the benches' data; every builder is the scene library's.
"""
from scenes import apparatus, chembench, geometry, labels, labframe, out_path, ui, write_json
from scenes import instruments, screens
from scenes.core import O, R, bind, call, find
from scenes.presses import on, press

NS = "Archimedes."
METAL, DARK = apparatus.METAL, apparatus.DARK
IRON = [0.36, 0.37, 0.4, 1]
GOLD = [0.95, 0.75, 0.2, 1]
WOOD_BOX = [0.66, 0.45, 0.24, 1]
CONCRETE = [0.62, 0.62, 0.6, 1]
# The five liquids in the order of the drop-down, and their colours by the liquid's material index
# (water, glycerin, groundnut oil, mercury, salt water).
LIQUIDS = ["Glycerin", "Water", "Groundnut Oil", "Salt Water", "Mercury"]
LIQUID_COLOURS = [[0.35, 0.6, 0.95, 0.55], [0.85, 0.88, 0.7, 0.6], [0.9, 0.7, 0.2, 0.7], [0.75, 0.77, 0.8, 0.95],
                  [0.45, 0.7, 0.8, 0.6]]
CN = NS + "ConceptController"
PC = NS + "PlaygroundController"


def cyl_up(name, pos, radius, color, height=1.0):
    """A cylinder standing on `pos` whose top is `height` above it, in a holder at `pos`: scaling the
    holder's y scales the cylinder from its foot (a liquid's level)."""
    return apparatus.group(name, pos, [apparatus.prop(name + "Mesh", "cylinder", (0, height / 2, 0),
                                                      (2 * radius, height / 2, 2 * radius), color)])


# ---------------------------------------------------------------- the concept bench
SURFACE = 0.2     # the overflow can's liquid, from the table
HOOK_TIP = 0.39   # the hook's tip at 0 g, from the table
POINTER_UP = 0.3  # the pointer stands this far above the hook's tip
BODY = (0.45, 0.74)
PER_GRAM = 0.0006


def pickable(name, mesh, pos, scale, color):
    o = O(name, [{"type": NS + "InteractionOnobjects"}, {"type": "CapsuleCollider"}])
    return apparatus.look(o, mesh, pos, scale, color)


def concept_bench():
    carrier, spring, hook = instruments.spring_balance(HOOK_TIP, POINTER_UP, BODY, PER_GRAM, (0, 0, 0.4))
    stand = apparatus.stand_and_clamp("Stand", (-0.27, 0, 0.4), height=1.15, clamp_at=1.0, reach=0.32, grip=0.008)
    can = apparatus.beaker("OverflowCan", (0, 0, 0.4), height=0.25, radius=0.1, liquid=0)
    can_level = cyl_up("CanLevel", (0, 0.004, 0.4), 0.094, LIQUID_COLOURS[1], SURFACE - 0.004)
    spout = apparatus.rod("Spout", (0.095, 0.215, 0.4), (0.175, 0.2, 0.4), 0.008, [0.82, 0.92, 1, 0.6])
    stream = apparatus.rod("Stream", (0.182, 0.2, 0.4), (0.182, 0.07, 0.4), 0.004, [0.35, 0.6, 0.95, 0.8], active=False)
    scale_box = apparatus.block("WeighingScale", (0.25, 0.025, 0.4), (0.2, 0.05, 0.17), [0.9, 0.9, 0.92, 1])
    pan = apparatus.prop("ScalePan", "cylinder", (0.25, 0.053, 0.4), (0.15, 0.003, 0.15), METAL)
    display_back = apparatus.prop("ScaleWindow", "cube", (0.25, 0.026, 0.3148), (0.13, 0.038, 0.002), [0, 0, 0, 1])
    display = labels.text3d("ScaleDisplay", "100", (0.24, 0.026, 0.313), 0.0065, [0.9, 1, 0.9, 1], font=60)
    unit = labels.text3d("ScaleUnit", "g", (0.295, 0.026, 0.313), 0.004, [0.9, 1, 0.9, 1], font=60)
    collect = apparatus.beaker("CollectingBeaker", (0.25, 0.056, 0.4), height=0.13, radius=0.055, liquid=0)
    collect_level = cyl_up("CollectLevel", (0.25, 0.06, 0.4), 0.05, LIQUID_COLOURS[1])
    collect_level["transform"]["scale"] = [1, 0.006, 1]
    objects = [pickable("Iron-ball", "sphere", (-0.52, 0.04, 0.28), (0.08, 0.08, 0.08), IRON),
               pickable("Golden_Cube", "cube", (-0.4, 0.03, 0.28), (0.06, 0.06, 0.06), GOLD),
               pickable("Wooden_Box", "cube", (-0.27, 0.035, 0.28), (0.09, 0.07, 0.07), WOOD_BOX)]
    names = [labels.ink(o["name"] + "Name", cap, (o["transform"]["position"][0], 0.005, 0.21), 0.008,
                        rot=(90, 0, 0)) for o, cap in zip(objects, ["Iron", "Gold", "Wood"])]

    # The tab's screen: the liquids, the readings, the slider, the conclusions and the first hint.
    drop_caption = ui.text("LiquidCaption", LIQUIDS[0], 22)
    drop = O("LiquidDropdown", [{"type": "Image", "color": ui.LIGHT_FACE},
                                {"type": "Dropdown", "options": [{"text": n} for n in LIQUIDS],
                                 "captionText": R(drop_caption, "Text"), "onValueChanged": []}],
             [ui.fill(drop_caption)], ui=True)
    liquid_buttons = [ui.button("Liquid%d" % i, n, size=20) for i, n in enumerate(LIQUIDS)]
    liquids = ui.panel("LiquidPanel", [ui.text("ChooseLiquid", "Liquid in the can:", 24), drop] + liquid_buttons)
    ui.lay(liquids, dict({"ChooseLiquid": ui.top_strip(36, 8), "LiquidDropdown": ((0, -50), (300, 44), ui.T, ui.T)},
                         **{"Liquid%d" % i: ((0, -104 - 52 * i), (300, 46), ui.T, ui.T) for i in range(5)}))
    spring_text = ui.text("SpringReading", "Reading on the spring balance: 0", 24, align="MiddleLeft")
    scale_text = ui.text("ScaleReading", "Reading on the weighing scale : 100", 24, align="MiddleLeft")
    readings = ui.panel("Readings", [spring_text, scale_text])
    ui.lay(readings, {"SpringReading": ((16, -8), (-32, 40), ui.TL, ui.TL, ui.TR),
                      "ScaleReading": ((16, -52), (-32, 40), ui.TL, ui.TL, ui.TR)})
    slider = ui.slider("ImmersionSlider", 0, 5, 0, whole=True)
    steps = [ui.text("Step%d" % i, "%d%%" % (20 * i), 20) for i in range(6)]
    slider_panel = ui.panel("SliderPanel", [ui.text("SliderCaption", "Lower the object into the liquid, one step at a time",
                                                    22), slider] + steps, active=False)
    ui.lay(slider_panel, dict({"SliderCaption": ui.top_strip(34, 6), "ImmersionSlider": ((0, 44), (480, 30), ui.B, ui.B)},
                              **{"Step%d" % i: ((-240 + 96 * i, 8), (80, 30), ui.B, ui.B) for i in range(6)}))
    conclude = ui.button("ConclusionButton", "Conclusion", size=22)
    why = ui.button("FloatButton", "Why things float", size=22)
    conclusions = ui.group("Conclusions", [conclude, why], active=False)
    ui.lay(conclusions, {"ConclusionButton": ((0, 0), (240, 50), ui.TL, ui.TL),
                         "FloatButton": ((0, -60), (240, 50), ui.TL, ui.TL)})
    hint = ui.notice("ConceptHint", "Choose a liquid, then click an object on the bench to hang it on the spring "
                     "balance.", ((0, -96), (760, 56), ui.T, ui.T), size=22, active=False)
    # The tour's cards (card 1 is the iron ball's own bubble).
    card_texts = ["Choose the liquid the object will go into.", None,
                  "The spring balance shows the iron ball's weight in air: 100 g.",
                  "Drag the slider one step: a fifth of the ball goes into the liquid. Watch both readings.",
                  "The balance reads less: the liquid pushes the ball up. The liquid the ball pushed aside ran into "
                  "the beaker and the scale shows its weight: what the balance lost, the scale gained. That is "
                  "Archimedes' principle."]
    cards = []
    for i, t in enumerate(card_texts):
        if t is None:
            cards.append(None)
            continue
        words = ui.text_at("TourCard%dText" % i, t, ((0, -8), (-32, 200), ui.TL, ui.T, ui.TR), 22)
        kids = [words]
        if i in (2, 4):
            kids.append(ui.button_at("TourCard%dButton" % i, "Next" if i == 2 else "Finish",
                                     ((0, 10), (160, 46), ui.B, ui.B), locked=ui.LOCKED_GREY))
        cards.append(ui.panel("TourCard%d" % i, kids, ui.YELLOW, active=False,
                              where=((450, -270), (540, 280 if len(kids) > 1 else 220), ui.T, ui.T)))
    screen = screens.canvas("ConceptCanvas", [liquids, readings, slider_panel, conclusions, hint] +
                            [c for c in cards if c], sorting=0)
    ui.lay(screen, {"LiquidPanel": ((24, 60), (332, 380), ui.L, ui.L),
                    "Readings": ((-24, 200), (560, 96), ui.BR, ui.BR),
                    "SliderPanel": ((-24, 300), (560, 118), ui.BR, ui.BR),
                    "Conclusions": ((24, 110), (240, 110), ui.BL, ui.BL)})

    bench = O("ConceptBench", [], [stand, carrier, can, can_level, spout, stream, scale_box, pan, display_back, display,
                                    unit, collect, collect_level, *objects, *names, screen], active=False)
    slider["components"][0]["onValueChanged"] = [call(bench, CN, "slidermove")]
    drop["components"][1]["onValueChanged"] = [call(bench, CN, "HandleinputfromDropdown")]
    for i, b in enumerate(liquid_buttons):
        bind(b, call(drop, "Dropdown", "set_value", i), call(bench, NS + "Instructioncontroller1", "OnclickinDropdown",
                                                               R(cards[0])))
    bind(find(cards[2], "TourCard2Button"), call(bench, NS + "Instructioncontroller1", "NextCard"))
    bind(find(cards[4], "TourCard4Button"), call(bench, NS + "Instructioncontroller1", "rreset"))
    bench["components"].append({"type": NS + "Instructioncontroller1", "instructions": [R(c) if c else None for c in cards],
                                "slider": R(slider, "Slider"), "Dropdown": R(drop, "Dropdown"),
                                "liquidButtons": [R(b, "Button") for b in liquid_buttons]})
    press(on(bench, CN), (conclude, "Conclution"), (why, "Conclution1"))
    bench["components"].append({
        "type": CN, "slider": R(slider, "Slider"), "imagee": R(slider_panel), "Dropdown": R(drop, "Dropdown"),
        "Objects": [R(o) for o in objects], "Carrier": R(carrier), "Spring": R(spring), "PointHook": R(hook),
        "AllPoints": R(find(carrier, "AllPoints")), "weighingScaleDisplay": R(display, "TextMesh"),
        "Mainoutputtext": R(spring_text, "Text"), "Readingweighttext": R(scale_text, "Text"),
        "canLiquid": R(find(can_level, "CanLevelMesh"), "MeshRenderer"), "canLevel": R(can_level),
        "collectLiquid": R(find(collect_level, "CollectLevelMesh"), "MeshRenderer"), "collectLevel": R(collect_level),
        "stream": R(stream), "guidencetext": R(hint), "conclusions": R(conclusions), "liquidColors": LIQUID_COLOURS,
        "stretchPerGram": PER_GRAM, "springRestScale": BODY[1] - (HOOK_TIP + POINTER_UP), "collectPerCm3": 0.007,
        "collectStart": 0.006})
    return bench


# ---------------------------------------------------------------- the playground bench
Z = 6.0            # the basin's middle
WATER_TOP = -0.1   # the basin's water surface
BASIN = (2.6, 0.7, 1.3)
HOOK_AT = (0, 1.25, Z)
LOADS = [("L", "Container L", (0.24, 0.12, 0.17), [0.97, 0.5, 0.4, 1], -0.26),
         ("M", "Container M", (0.19, 0.1, 0.15), [0.5, 0.7, 0.97, 1], 0.0),
         ("S", "Container S", (0.14, 0.08, 0.12), [0.5, 0.85, 0.5, 1], 0.2)]


def question(name, number, text):
    """A question panel: its text (child 0), the caption (1), the unit (2), the answer field (3),
    Submit (4) and the hint that shows the answer once a wrong one was given (5)."""
    field = ui.field_at(name + "Answer", ((150, 20), (200, 50), ui.BL, ui.BL), color=ui.LIGHT_FACE)
    sub = ui.button_at(name + "Submit", "Submit", ((400, 20), (160, 50), ui.BL, ui.BL), locked=ui.LOCKED_GREY)
    show = ui.button_at(name + "ShowAnswer", "Show answer", ((580, 20), (200, 50), ui.BL, ui.BL), locked=ui.LOCKED_GREY)
    p = ui.panel(name, [ui.text_at(name + "Text", "%d. %s" % (number, text), ((0, -10), (-32, 84), ui.TL, ui.T, ui.TR), 22),
                        ui.text_at(name + "Caption", "Answer:", ((20, 20), (120, 50), ui.BL, ui.BL), 22),
                        ui.text_at(name + "Unit", "g", ((358, 20), (24, 50), ui.BL, ui.BL), 22), field, sub, show],
                 active=False)
    return p, field, sub, show


def ship():
    hull_mesh = geometry.rounded_box((0.9, 0.16, 0.3), 0.03)
    hull = apparatus.shaped("Hull", hull_mesh, "ship-hull", (0, 0, 0), (0.9, 0.16, 0.3), [0.25, 0.3, 0.45, 1], "cube")
    cabin = apparatus.block("Cabin", (0.36, 0.13, 0), (0.14, 0.1, 0.2), [0.95, 0.95, 0.92, 1])
    stripe = apparatus.prop("Waterline", "cube", (0, 0.055, 0), (0.905, 0.012, 0.305), [0.8, 0.2, 0.15, 1])
    slots = [O("Slot" + k, pos=(x, 0.08 + size[1] / 2, 0)) for k, _, size, _, x in LOADS]
    o = O("Ship", [apparatus.box_collider((0.9, 0.16, 0.3)),
                   {"type": "Rigidbody", "mass": 1, "drag": 0.5, "angularDrag": 0.5, "isKinematic": True},
                   {"type": NS + "FloatingObject", "density": 2.2, "dragInWater": 3, "angularDragInWater": 3}],
          [hull, stripe, cabin] + slots, pos=(0, -0.08, 0))
    return o, slots


def playground_bench():
    w, d, l = BASIN
    quay_top = 0.0
    # The basin's floor and the quays round it (solid), and the sea beyond.
    parts = [apparatus.prop(n, "cube", at, size, CONCRETE) for n, at, size in (
        ("BasinFloor", (0, -d - 0.05, Z), (w + 0.4, 0.1, l + 0.4)),
        ("QuayFront", (0, -d / 2, Z - l / 2 - 0.6), (w + 3, d, 1.0)),
        ("QuayBack", (0, -d / 2, Z + l / 2 + 0.6), (w + 3, d, 1.0)),
        ("QuayLeft", (-w / 2 - 0.75, -d / 2, Z), (1.5, d, l)), ("QuayRight", (w / 2 + 0.75, -d / 2, Z), (1.5, d, l)))]
    for p in parts:
        p["components"].append(apparatus.box_collider())
    parts.append(apparatus.prop("Sea", "plane", (0, -d - 0.2, Z + 8), (4, 1, 2), [0.2, 0.45, 0.6, 1]))
    water = apparatus.prop("BasinWater", "cube", (0, (WATER_TOP - d) / 2, Z), (w, WATER_TOP + d, l),
                           [0.55, 0.78, 0.95, 0.55], tag="Water Volume")
    # Its density is the lab's `deadWaterDensity`, given by Boat_Selection on its first frame.
    water["components"] += [apparatus.box_collider(trigger=True),
                            {"type": "WaterVolume", "surfaceHeight": (WATER_TOP + d) / 2}]
    # The crane behind the basin, its jib out over the water, the hook with the ship under it. The
    # crane turns on its tower and its trolley runs along the jib, so the hook reaches the containers
    # on the front quay and carries each one over to the deck.
    trolley = apparatus.prop("CraneTrolley", "cube", (0, 2.13, -1.1), (0.1, 0.05, 0.12), [0.3, 0.3, 0.35, 1])
    crane = apparatus.group("Crane", (0, quay_top, Z + l / 2 + 0.45), [
        apparatus.block("CraneBase", (0, 0.1, 0), (0.5, 0.2, 0.5), [0.95, 0.75, 0.1, 1]),
        apparatus.prop("CraneTower", "cube", (0, 1.2, 0), (0.14, 2.0, 0.14), [0.95, 0.75, 0.1, 1]),
        apparatus.prop("CraneJib", "cube", (0, 2.2, -1.2), (0.12, 0.1, 2.7), [0.95, 0.75, 0.1, 1]),
        apparatus.prop("CraneCab", "cube", (0.14, 1.9, 0.05), (0.16, 0.22, 0.22), [0.3, 0.3, 0.35, 1]),
        trolley])
    jib_end = Z + l / 2 + 0.45 - 1.1
    the_ship, slots = ship()
    hook = O("HookShip", [apparatus.box_collider((0.16, 0.14, 0.16)), {"type": NS + "InteractiononShip"}],
             [apparatus.prop("HookBlock", "cube", (0, 0, 0), (0.14, 0.12, 0.14), [0.2, 0.2, 0.22, 1]),
              apparatus.rod("Sling", (0, -0.06, 0), (0, -0.08 + 0.08 - 0.1, 0), 0.006, DARK), the_ship],
             pos=(0, HOOK_AT[1], jib_end))
    the_ship["transform"]["position"] = [0, -0.25, 0]
    cable = apparatus.rod("Cable", (0, HOOK_AT[1] + 0.06, jib_end), (0, 2.15, jib_end), 0.008, DARK)
    containers = []
    for i, (k, cap, size, color, x) in enumerate(LOADS):
        c = O("Container" + k, [apparatus.box_collider(active=False), {"type": NS + "interactionhookwire", "index": i}],
              [labels.ink("Label", k, (0, 0, -0.51), 0.14 * 0.12 / size[1], color=[0, 0, 0, 1])])
        apparatus.look(c, "cube", (-1.1 + 0.32 * i, quay_top + size[1] / 2, Z - l / 2 - 0.3), size, color)
        containers.append(c)
    bubble_ship = O("ShipBubbleAt", pos=(0, HOOK_AT[1], jib_end))
    bubble_cargo = O("CargoBubbleAt", pos=(-1.1, 0.15, Z - l / 2 - 0.3))

    # The tab's screen: the water buttons and the ship's readouts, the four questions, the hint.
    waters = [ui.button("FreshWater", "Fresh water", size=22), ui.button("SeaWater", "Sea water", size=22),
              ui.button("DeadSeaWater", "Dead sea water", size=22)]
    mass_text = ui.text("ShipMass", "Ship and cargo: 1000 g", 22, align="MiddleLeft")
    shown_text = ui.text("ShipDisplacement", "Water displaced: 1000 cm\u00b3", 22, align="MiddleLeft")
    water_panel = ui.panel("WaterPanel", [ui.text("WaterCaption", "Water in the basin:", 24), *waters, mass_text,
                                          shown_text])
    ui.lay(water_panel, dict({"WaterCaption": ui.top_strip(36, 8), "ShipMass": ((16, 60), (-32, 36), ui.BL, ui.BL, ui.BR),
                              "ShipDisplacement": ((16, 16), (-32, 36), ui.BL, ui.BL, ui.BR)},
                             **{b["name"]: ((0, -52 - 54 * i), (300, 46), ui.T, ui.T) for i, b in enumerate(waters)}))
    texts = ["The ship weighs 1000 g. How many grams of water does it push aside as it floats?",
             "Container L weighs 600 g. How many grams more water will the ship push aside with L on board?",
             "Container M weighs 400 g. How many grams more water will the ship push aside with M on board too?",
             "Container S weighs 300 g. How many grams more water will the ship push aside with S on board too?"]
    names = ["Q_one", "Q_two", "Q3", "Q4"]
    # Each submit's method, and "Hint" before it the method that shows the answer.
    submits = ["Questionsubmit", "Question2submit", "Question3submit", "Question4submit"]
    panels = [question(n, i + 1, t) for i, (n, t) in enumerate(zip(names, texts))]
    hint = ui.notice("PlaygroundHint", "Click the crane's hook to lower the ship onto the water.",
                     ((0, -96), (700, 56), ui.T, ui.T), size=22, active=False)
    screen = screens.canvas("PlaygroundCanvas", [water_panel] + [p for p, _, _, _ in panels] + [hint], sorting=0)
    ui.lay(screen, dict({"WaterPanel": ((24, 60), (332, 300), ui.L, ui.L)},
                        **{n: ((0, -160), (820, 170), ui.T, ui.T) for n in names}))

    bench = O("PlaygroundBench", [], parts + [water, crane, cable, hook] + containers +
              [bubble_ship, bubble_cargo, screen], active=False)
    for i, (p, field, sub, show) in enumerate(panels):
        bind(sub, call(bench, PC, submits[i], R(field)))
        bind(show, call(bench, PC, "Hint" + submits[i], R(field)))
    for b, dens, reset in zip(waters, (1, 1.05, 1.2), ("cleanWater", "seanWater", "deadWater")):
        bind(b, call(bench, PC, "Setdensityofliquid", dens), call(bench, PC, reset))
    bench["components"] += [
        {"type": PC, "ship": R(the_ship), "HookShip": R(hook), "HookkShip": R(bubble_ship),
         "transformContrainer": R(bubble_cargo), "containers": [R(c, "BoxCollider") for c in containers],
         "slots": [R(s) for s in slots], "buttons": [R(b, "Button") for b in waters],
         **{n: R(p[0]) for n, p in zip(names, panels)},
         "guidence": R(hint), "massText": R(mass_text, "Text"), "displacementText": R(shown_text, "Text"),
         "cable": R(cable), "crane": R(crane), "trolley": R(trolley), "lowerBy": HOOK_AT[1] - 0.25 - 0.08 - WATER_TOP + 0.02},
        {"type": NS + "Boat_Selection", "WaterP": R(water, "MeshRenderer"), "waterVolume": R(water, "WaterVolume"),
         "deadWaterDensity": 7.1},
        {"type": NS + "InstructionController2", "INSTRUCTION": []}]
    return bench


# ---------------------------------------------------------------- the frame
inference = chembench.inference(NS, (1000, 170))
shell = labframe.Shell(
    NS, "Archimedes' principle: an object in a liquid is pushed up by a force equal to the weight of the liquid it "
    "pushes aside. Weigh three objects in five liquids on a spring balance, then load a cargo ship and see how "
    "much water it pushes aside.", ((0, 40), (880, 200), ui.C), objective_lines=110, tab_width=640,
    extra=[inference],
    # The notch right of the tray's foot, at the screen's bottom: over the tray's middle it stood on
    # the beaker's base.
    rects=dict(chembench.TALL_INFERENCE_RECTS, **{"InferencePanel/Notch": ((8, 0), (80, 30), ui.BR, ui.BL)}))
concept, playground = concept_bench(), playground_bench()
# The tab's prompt under its own tab, a gap below the bar: the frame's card, from the tab's right
# corner, lay against the bar and under the next tab.
ui.lay(shell.templates([concept, playground]), {"TabPrefab/TabHint": ((0, -20), (380, 130), ui.BL, (0, 1))})
manager = shell.manager()
experiments = [shell.experiment("Concept", concept, [], []), shell.experiment("Playground", playground, [], [])]
# The laboratory room, hidden while the harbour's experiment runs out of doors.
# Spare glassware at the back of the bench (the tour's orbit step is dragged on the flask).
shelf = apparatus.group("SpareGlassware", (-0.75, 0, 0.55), [
    apparatus.beaker("SpareBeaker", (-0.12, 0, 0), height=0.16, radius=0.06, liquid=0),
    apparatus.flask("SpareFlask", (0.1, 0, 0), radius=0.07, neck=0.08)])
room = apparatus.group("SimulationLab", (0, 0, 0), chembench.room() + [shelf])
controller = labframe.controller(NS, manager, experiments, Simulationlab=R(room))
scene = shell.scene(controller, (0, 0.5, 0.4), {
    "Front": ((0, 0.5, -0.62), (9, 0, 0)), "Left": ((-1.75, 0.62, 0.3), (16, 90, 0)),
    "Right": ((1.15, 0.5, 0.35), (6, -90, 0)), "Top": ((0, 1.7, 0.35), (88, 0, 0))},
    room=[room])
write_json(out_path(__file__, "Archimedes.json"), scene, ensure_ascii=False)
