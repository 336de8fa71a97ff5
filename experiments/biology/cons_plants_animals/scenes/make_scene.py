#!/usr/bin/env python3
"""Writes the conservation browser's two scenes.

- ConsPlantsAnimals1.json, "Definition & Causes": a forest landscape seen from above. Forestation
  first; 5 s later deforestation, with eight causes marked by pins (a road, a city, a power
  station, a farm, a factory, a nuclear plant, a water works, a forest fire), each flying the camera
  to its place and building it there while the trees fall; once all eight have been seen,
  reforestation, with four pins where saplings grow. The category button at the top left, the title
  at the top, the views and zoom on the right, reset and the labels at the bottom left.
- ConsPlantsAnimals2.json, "Consequences", "Remedies" and "Migration": a globe with pins for
  fourteen places that show what losing forests does, for the sanctuaries, parks, plants and
  animals that remedy it, and for a bird's and an animal's migration; each pin opens its panel.

Each scene has a button to the other (the bundle holds both).
"""
import math

from scenes import apparatus, browser, camera as camera_views, labels, out_path, screens, ui, write_json
from scenes.sceneswitch import opens_scene
from scenes.film import screen as film_screen
from scenes.animators import Anim, St, When
from scenes.core import O, R, bind, call, find, ids_after, set_active
from scenes.infopanels import titled
from scenes.namespace import Namespace
from scenes.curves import scale, show

NS = "ConsPlantsAnimals."
BRIDGE_T = NS + "ConservationUIStateBridge"
GRASS = [0.35, 0.6, 0.28, 1]
SOIL = [0.5, 0.36, 0.22, 1]
TRUNK = [0.42, 0.28, 0.16, 1]
LEAF = [0.15, 0.5, 0.2, 1]
YOUNG = [0.45, 0.75, 0.3, 1]
CONCRETE = [0.7, 0.7, 0.72, 1]
ROAD = [0.25, 0.25, 0.27, 1]
FIRE = [1, 0.45, 0.1, 1]
WATER = [0.25, 0.5, 0.85, 1]
PIN = [0.9, 0.15, 0.15, 1]
DAY_SKY = {"name": "ForestSky", "colors": {"_Color": [0.55, 0.75, 0.95, 1]}}
# The migration films, in the app's own folder (made with the demo media).
BIRDS_FILM, ANIMALS_FILM = "BirdsMigration", "WildebeestMigration"
SPACE_SKY = {"name": "GlobeSky", "colors": {"_Color": [0.05, 0.07, 0.14, 1]}}


comp = Namespace(NS).comp


def label(name, text, pos, size=0.05, active=True):
    """A label in the world on a white card, so that it reads on grass, soil or sky."""
    return labels.on_card(name, text, pos, size, active=active, depth=0.005)


def tree(name, pos, height=1.0, color=LEAF):
    x, y, z = pos
    return O(name, [], [apparatus.prop(name + "Trunk", "cylinder", (0, height * 0.3, 0), (0.12, height * 0.3, 0.12), TRUNK),
                        apparatus.prop(name + "Crown", "sphere", (0, height * 0.8, 0), (0.6 * height, 0.7 * height,
                                                                                        0.6 * height), color)], pos=pos)


def pin(name, pos, calls, color=PIN, size=0.35, active=False):
    """A hotspot: its pin stands at `pos`; the button the student presses is its first child's first
    child (a ball on a stick, with its collider). Hidden unless `active`."""
    ball = apparatus.prop(name + "Button", "sphere", (0, size * 2.2, 0), (size, size, size), color)
    ball["components"] += [{"type": "SphereCollider", "radius": 0.5}, {"type": "Button", "onClick": list(calls)},
                           comp("HotspotButton")]
    stick = apparatus.rod(name + "Stick", (0, 0, 0), (0, size * 2, 0), size * 0.08, [0.95, 0.95, 0.95, 1])
    icon = O(name + "Icon", [], [ball, stick])
    return O(name, [], [icon], pos=pos, active=active)


def grows(name, length=2.5, events=()):
    """The place's clip: its model rises out of the ground ("isTrigger"), and sinks back when put back."""
    return Anim(name, ["isTrigger"], [St("Idle", 0.1, curves=[show("Model", (0, False)),
                                                              scale("Model", (0, (1, 0.01, 1)))]),
                                      St("Build", length, list(events), [show("Model", (0, True)),
                                                                         scale("Model", (0, (1, 0.01, 1)),
                                                                               (length, (1, 1, 1)))])],
                [When("Idle", "Build", "isTrigger"), When("Build", "Idle", "isTrigger", False)])


def place(name, pos, kids):
    model = O("Model", [], kids, active=False)
    return O(name, [grows(name)], [model], pos=pos)


# ----- the forest -----------------------------------------------------------------------------------

CAUSES = [  # name, place, caption, model
    ("Road", (-4, 0, -2), "Roads"), ("City", (-1.5, 0, 3), "Cities"), ("EnergyProd", (2, 0, 3.5), "Power stations"),
    ("Farm", (4.5, 0, 0.5), "Farms"), ("Industrial", (3, 0, -3), "Factories"), ("Nuclear", (-4.5, 0, 2.5), "Nuclear plants"),
    ("WaterTreat", (0.5, 0, -3.5), "Water works"), ("ForestFire", (0, 0, 0.5), "Forest fires")]
REMEDIES = [("Industrial", (3, 0, -3)), ("Farm", (4.5, 0, 0.5)), ("WaterTreat", (0.5, 0, -3.5)), ("ForestFire", (0, 0, 0.5))]


def cause_model(name):
    if name == "Road":
        return [apparatus.prop("Asphalt", "cube", (0, 0.02, 0), (0.8, 0.04, 3.0), ROAD),
                apparatus.prop("Lines", "cube", (0, 0.05, 0), (0.06, 0.01, 2.8), [1, 1, 0.8, 1])]
    if name == "City":
        return [apparatus.prop("Block%d" % i, "cube", (-0.6 + 0.6 * (i % 3), 0.4 + 0.25 * (i % 2), -0.3 + 0.6 * (i // 3)),
                               (0.45, 0.8 + 0.5 * (i % 2), 0.45), CONCRETE) for i in range(6)]
    if name == "EnergyProd":
        return [apparatus.prop("Hall", "cube", (0, 0.35, 0), (1.2, 0.7, 0.7), [0.6, 0.55, 0.5, 1]),
                apparatus.prop("Stack", "cylinder", (0.4, 1.1, 0), (0.2, 0.8, 0.2), [0.5, 0.5, 0.5, 1])]
    if name == "Farm":
        return [apparatus.prop("Field", "cube", (0, 0.02, 0), (1.8, 0.04, 1.4), [0.75, 0.65, 0.3, 1]),
                apparatus.prop("Barn", "cube", (0.6, 0.3, 0.5), (0.5, 0.6, 0.4), [0.7, 0.2, 0.15, 1])]
    if name == "Industrial":
        return [apparatus.prop("Factory", "cube", (0, 0.4, 0), (1.4, 0.8, 0.8), [0.55, 0.55, 0.6, 1]),
                apparatus.prop("Chimney1", "cylinder", (-0.4, 1.2, 0), (0.15, 0.6, 0.15), [0.4, 0.35, 0.35, 1]),
                apparatus.prop("Chimney2", "cylinder", (0.3, 1.2, 0), (0.15, 0.6, 0.15), [0.4, 0.35, 0.35, 1])]
    if name == "Nuclear":
        return [apparatus.prop("Tower", "cylinder", (0, 0.7, 0), (0.9, 0.7, 0.9), [0.85, 0.85, 0.82, 1]),
                apparatus.prop("Dome", "sphere", (0.9, 0.3, 0), (0.6, 0.6, 0.6), [0.8, 0.8, 0.85, 1])]
    if name == "WaterTreat":
        return [apparatus.prop("Tank%d" % i, "cylinder", (-0.5 + 1.0 * i, 0.15, 0), (0.8, 0.15, 0.8), CONCRETE)
                for i in range(2)] + [apparatus.prop("Water%d" % i, "cylinder", (-0.5 + 1.0 * i, 0.31, 0), (0.7, 0.01, 0.7),
                                                     WATER) for i in range(2)]
    return [apparatus.prop("Flame%d" % i, "capsule", (-0.5 + 0.5 * i, 0.4, 0.2 * (i % 2)), (0.3, 0.4, 0.3), FIRE)
            for i in range(3)] + [apparatus.prop("Ash", "cylinder", (0, 0.01, 0), (1.6, 0.01, 1.2), [0.2, 0.2, 0.2, 1])]


def definition_scene():
    ids_after(0)
    bridge = O("UIStateBridge", [])
    topic = O("DefinationCausesTopic", [])
    target = O("ForestCentre", pos=(0, 0, 0))
    cam = camera_views.main(pos=(0, 7, -9), rot=(35, 0, 0), fov=60, outline=False, clear="SolidColor",
                            background=DAY_SKY["colors"]["_Color"])
    ground = apparatus.prop("Ground", "cube", (0, -0.05, 0), (14, 0.1, 11), GRASS)
    trees, stumps, saplings = [], [], []
    for i in range(36):
        x, z = -5.5 + (i % 9) * 1.35, -4 + (i // 9) * 2.4 + 0.5 * ((i * 7) % 3 - 1)
        trees.append(tree("Tree%d" % i, (x, 0, z), 0.9 + 0.25 * ((i * 5) % 3)))
        stumps.append(apparatus.prop("Stump%d" % i, "cylinder", (x, 0.08, z), (0.14, 0.08, 0.14), TRUNK))
        saplings.append(tree("Sapling%d" % i, (x + 0.3, 0, z + 0.2), 0.5, YOUNG))
    places, poses, pins, labels_d = {}, {}, [], []
    for i, (n, p, caption) in enumerate(CAUSES):
        places[n] = place(n + "Place", p, cause_model(n))
        poses[n] = O(n + "Location", pos=(p[0] * 0.7, 4.6, p[2] - 6.2), rot=(35, 0, 0))
        pins.append(pin("Defore%sHS" % n, (p[0] + 0.9, 0, p[2] - 0.9),
                        [call(topic, NS + "DefinationCausesTopic", "OnDeforeHSClick", i + 1)]))
        labels_d.append(label(n + "Label", caption, (p[0], 0.7, p[2] - 1.3), 0.056))
    refore_places, refore_poses, refore_pins, labels_r = {}, {}, [], []
    for i, (n, p) in enumerate(REMEDIES):
        grove = [tree("Grove%s%d" % (n, k), (-0.6 + 0.6 * (k % 3), 0, -0.3 + 0.6 * (k // 3)), 0.7, YOUNG) for k in range(6)]
        refore_places[n] = place("Refore%sPlace" % n, (p[0], 0, p[2] - 1.6), grove)
        refore_poses[n] = O("Re%sLocation" % n, pos=(p[0] * 0.7, 4.6, p[2] - 7.2), rot=(35, 0, 0))
        refore_pins.append(pin("Refore%sHS" % n, (p[0] - 0.9, 0, p[2] - 1.8),
                               [call(topic, NS + "DefinationCausesTopic", "OnReforeHSClick", i + 1)], color=[0.2, 0.7, 0.3, 1]))
        # Over its grove: a metre in front of it, the front groves' names stood off the ground at the
        # window's bottom, one under the other scene's button, one cut at the edge.
        labels_r.append(label("Refore%sLabel" % n, "Plant trees", (p[0], 1.25, p[2] - 1.6), 0.05))
    # The city and the nuclear plant have no reforestation pin: their clips are only put back.
    extra = {n: place("Refore%sPlace" % n, (p[0], 0, p[2] - 1.5), [tree("Grove%s" % n, (0, 0, 0), 0.6, YOUNG)])
             for n, p, _ in CAUSES if n in ("City", "Nuclear")}
    # Each phase's landscape carries its labels: the causes with the cut forest, the new groves with
    # the young one.
    forest = O("Forest", [], trees)
    cut = O("CutForest", [], stumps + [apparatus.prop("BareSoil", "cube", (0, 0.0, 0), (12, 0.02, 9), SOIL)] + labels_d,
            active=False)
    young = O("YoungForest", [], saplings + labels_r, active=False)
    forest_pins = [pin("ForestationHS", (-1, 0, -1), [], color=[0.2, 0.6, 0.2, 1])]
    # The forest's own name, small and low in a clearing by the forestation pin: high over the middle
    # it stood in front of the city in the city's close view.
    all_labels = [label("ForestLabel", "Forest", (-2.2, 0.9, -1.3), 0.06)]
    landscape = O("Landscape", [], [ground, forest, cut, young] + list(places.values()) + list(refore_places.values()) +
                  list(extra.values()) + pins + refore_pins + forest_pins + all_labels)
    default = O("DefaultLocation", pos=(0, 7, -9), rot=(35, 0, 0))

    # The screen.
    # Right of the app's Back, which takes the top left corner (tools/scenes/layout.py BACK_CORNER).
    # The button reads as a student spells it; the category's event keeps the scripts' own name.
    definition_btn = browser.light_button("DefinitionButton", "Definition & Causes", ((320, -20), (340, 56), ui.TL, ui.TL))
    subs = [browser.light_button(n, c, ((-330 + 330 * i, 40), (300, 56), ui.B, ui.B), active=False)
            for i, (n, c) in enumerate((("ForestationButton", "Forestation"),
                                        ("DeforestationButton", "Deforestation"),
                                        ("ReforestationAreaButton", "Reforestation Area")))]
    title_panel, title_text = browser.title(" Forestation ", width=520)
    switch = ui.button_at("OtherSceneButton", "Consequences, remedies, migration",
                          ((-24, 40), (460, 56), ui.BR, ui.BR))
    opens_scene(switch, NS, "ConsPlantsAnimals2")
    fields = dict(definationBtn=R(definition_btn, "Button"), forestationBtn=R(subs[0], "Button"),
                  deforestationBtn=R(subs[1], "Button"), reforestationAreaBtn=R(subs[2], "Button"),
                  definationTopic=R(topic, NS + "DefinationCausesTopic"), definition_Causes_Split=True,
                  allLbls=[R(l) for l in all_labels], deforeLbls=[R(l) for l in labels_d],
                  reforeLbls=[R(l) for l in labels_r])
    bind(definition_btn, call(bridge, BRIDGE_T, "TriggerTopBtnEvent", "Defination & Causes"))
    for s, n in zip(subs, ("Forestation", "Deforestation", "Reforestation Area")):
        bind(s, call(bridge, BRIDGE_T, "TriggerBottomBtnEvent", n))
    hints = {k: hint(k, w, top=True) for k, w in DEFINITION_HINTS.items()}

    topic["components"].append(comp(
        "DefinationCausesTopic", topicName="Defination & Causes", stateObjects=R(landscape),
        uiConnect=R(bridge, BRIDGE_T), bridge=R(bridge, BRIDGE_T), exampleNames=["Forestation", "Deforestation",
                                                                                  "Reforestation Area"],
        titlePnl=R(title_panel), screenTitle=R(title_text, "Text"), M_skyBox=DAY_SKY,
        forestationHotspots=[R(p) for p in forest_pins], deforeHotspots=[R(p) for p in pins],
        reforeHotspots=[R(p) for p in refore_pins], _camTarget=R(target), forestrationObj=R(forest),
        deforeTressList=[R(cut)], reforeObjList=[R(young)], defaultLocation=R(default),
        **{"defore%sController" % n: R(places[n], "Animator") for n, _, _ in CAUSES},
        **{("waterTreatment" if n == "WaterTreat" else n[0].lower() + n[1:]) + "Location": R(poses[n])
           for n, _, _ in CAUSES},
        **{"refore%sController" % n: R(refore_places[n], "Animator") for n, _ in REMEDIES},
        reforeCityController=R(extra["City"], "Animator"), reforeNuclearController=R(extra["Nuclear"], "Animator"),
        **{"re%sLocation" % n: R(refore_poses[n]) for n, _ in REMEDIES}))
    others = assemble(bridge, cam, target, [definition_btn] + subs + [title_panel, switch], hints, fields,
                      {"Front": ((0, 7, -9), (35, 0, 0)), "Left": ((-9, 6, 0), (35, 90, 0)),
                       "Right": ((9, 6, 0), (35, -90, 0)), "Top": ((0, 12, -0.5), (85, 0, 0))}, group=1)
    scene = {"objects": others + [topic, landscape, default, target] + list(poses.values()) +
             list(refore_poses.values())}
    write_json(out_path(__file__, "ConsPlantsAnimals1.json"), scene)


# ----- the globe ------------------------------------------------------------------------------------

GLOBE = (0, 0, 0)
RADIUS = 2.5
FACING = 40  # the longitude that faces the camera


def on_globe(lat, lon):
    """A point on the globe's surface; the longitudes are drawn together round the one that faces
    the camera, so that every place lies on the side the student sees first."""
    lon = FACING + (lon - FACING) * 0.55
    a, b = math.radians(lat), math.radians(lon - FACING)
    return (GLOBE[0] + RADIUS * math.cos(a) * math.sin(b), GLOBE[1] + RADIUS * math.sin(a),
            GLOBE[2] - RADIUS * math.cos(a) * math.cos(b))


def globe_pin(name, lat, lon, calls, color):
    """A pin on the globe, standing out of the surface along its normal."""
    p = on_globe(lat, lon)
    o = pin(name, p, calls, color, size=0.12, active=True)
    d = [(p[k] - GLOBE[k]) / RADIUS for k in range(3)]
    # Up turned onto the normal: tipped about x by its angle from up, then turned about y.
    o["transform"]["rotation"] = [math.degrees(math.acos(max(-1.0, min(1.0, d[1])))),
                                  math.degrees(math.atan2(d[0], d[2])), 0]
    return o


PLACES = [  # the fourteen consequences: panel field, lat, lon, title, words
    ("indiaSoilPnl", 22, 78, "Soil erosion, India", "Without roots to hold it, rain washes the topsoil of cleared hills away."),
    ("madaSoilPnl", -19, 47, "Soil erosion, Madagascar", "Red soil from cleared forests turns the island's rivers red."),
    ("indoSoilPnl", -2, 114, "Soil erosion, Indonesia", "Cleared slopes slide in the monsoon and bury fields."),
    ("sudanDroughtPnl", 15, 30, "Drought, Sudan", "Fewer trees give less rain: the desert spreads south."),
    ("morrocoDrouPnl", 32, -6, "Drought, Morocco", "Dry years come more often where the cedar forests went."),
    ("greenLandPnl", 72, -40, "Melting ice, Greenland", "A warmer world melts the ice sheet: the seas rise."),
    ("northPolePnl", 86, 0, "Melting ice, the North Pole", "The summer sea ice shrinks year by year."),
    ("amazonRainPnl", -3, -60, "Less rain, the Amazon", "The forest makes its own rain; cleared, it dries out."),
    ("ghaziAirPnl", 28.7, 77.4, "Polluted air, Ghaziabad", "With no trees to clean it, dust and smoke fill the air."),
    ("dhakaAirPnl", 23.8, 90.4, "Polluted air, Dhaka", "Traffic and brick kilns make the air hard to breathe."),
    ("westJavaPnl", -7, 107, "Floods, West Java", "Bare hills send the rain down at once: the towns below flood."),
    ("yellowRiverPnl", 35, 110, "Silt, the Yellow River", "Soil from bare land makes the river yellow and lifts its bed."),
    ("japanFloodPnl", 36, 138, "Floods, Japan", "Heavy rain runs off cleared slopes into the valleys."),
    ("vietnamFloodPnl", 16, 107, "Floods, Vietnam", "Without the mangroves, storms flood the coast."),
]
SANCTUARIES = [("serengetiPnl", -2.3, 34.8, "Serengeti", "Lions, wildebeest and zebra are safe from hunters here."),
               ("maraePnl", -1.5, 35.1, "Maasai Mara", "A reserve where the great migration crosses the river.")]
PARKS = [("manuNationalParkPnl", -12, -71.5, "Manu National Park", "A park in Peru from the Andes to the rain forest."),
         ("sianKaanPnl", 19.5, -87.8, "Sian Ka'an", "A biosphere reserve of forests, marshes and reef in Mexico."),
         ("pachmarhiPnl", 22.5, 78.4, "Pachmarhi", "A biosphere reserve of sal and teak forests in India.")]
FLORA = [("adenocarpusPnl", 28.3, -16.5, "Adenocarpus", "A flowering shrub found only on the Canary Islands."),
         ("cattailPnl", 45, -93, "Cattail", "A marsh plant whose roots clean the water."),
         ("wildMangoPnl", 5, 10, "Wild mango", "A forest tree whose fruit feeds elephants and people.")]
FAUNA = [("crossbillPnl", 57, -4, "Crossbill", "A bird whose crossed beak opens pine cones."),
         ("lemmingPnl", 68, 20, "Lemming", "A small rodent of the tundra, food for owls and foxes."),
         ("toadPnl", 10, -84, "Golden toad", "A toad of the cloud forest, not seen since 1989."),
         ("koalaPnl", -27, 153, "Koala", "It eats only eucalyptus leaves, and loses its home with the forest."),
         ("emuPnl", -25, 134, "Emu", "A large bird that cannot fly, spreading seeds across Australia."),
         ("kangarooPnl", -30, 145, "Kangaroo", "Protected in national parks across Australia."),
         ("squirrelPnl", 50, 10, "Red squirrel", "It needs old woods of pine and hazel.")]


def film(name, video):
    """A film's screen in an information panel (under its words), playing `video` round while the
    panel is open: the player on its raw image (white, so the picture shows in its own colours),
    the notice it writes when the file is missing (child 0)."""
    missing = ui.text_at(name + "Missing", "", ((0, 0), (440, 200), ui.C, ui.C), 26)
    # It comes and goes with its panel: hiding itself would keep it hidden.
    return film_screen(NS, name, video, ((0, -200), (480, 270), ui.T, ui.T), missing, shows_itself=False)


# A panel with a film: taller, its words in two lines over the film, the whole under its frame's
# words (`FILM_FRAME`), so that neither the film nor the frame's words stand outside or under it.
FILM_PANEL = dict(where=((44, -110), (640, 620), ui.L, ui.L), words_at=((0, -80), (600, 110), ui.T, ui.T))
FILM_FRAME = ((24, -30), (680, 800), ui.L, ui.L)


def info_panel(name, heading, words, close_calls, active=False, kids=(), where=((44, -40), (640, 380), ui.L, ui.L),
               words_at=((0, -80), (600, 200), ui.T, ui.T)):
    """An information panel at the left of the screen (`where`, low enough in its frame to leave the
    frame's words clear): its heading, its words (`words_at`), its close button (which hides the
    panel, then makes the calls given), then `kids`."""
    close = ui.button_at(name + "Close", "Close", ((0, 20), (180, 56), ui.B, ui.B))
    p = titled(name, heading, words, where, ((0, -20), (600, 50), ui.T, ui.T), words_at, 32, 26, text="Words",
               align="MiddleCenter", kids=[close, *kids], active=active)

    bind(close, set_active(p, False), *close_calls)
    return p


def globe_scene():
    ids_after(0)
    globe_pose = O("GlobeInitLocation", pos=(0, 0.8, -7.5), rot=(6, 0, 0))
    bridge = O("UIStateBridge", [])
    cons_t, rem_t, mig_t = O("ConsequencesTopic", []), O("RemediesTopic", []), O("MigrationTopic", [])
    target = O("GlobeCentre", pos=GLOBE)
    cam = camera_views.main(pos=(0, 0.8, -7.5), rot=(6, 0, 0), fov=60, outline=False, clear="SolidColor",
                            background=SPACE_SKY["colors"]["_Color"])
    # A light the camera carries lights the face it looks at, from whichever side a view or a turn
    # shows the globe: the sun alone, from the front, left the left side of the globe dark.
    cam["children"].append(O("FaceLight", [{"type": "Light", "lightType": "Directional", "intensity": 0.55,
                                            "color": [1, 1, 1, 1]}]))
    sea = apparatus.prop("Sea", "sphere", GLOBE, (RADIUS * 2,) * 3, [0.15, 0.4, 0.8, 1])
    land = []
    for i, (lat, lon, w, h) in enumerate(((10, 20, 1.4, 1.8), (45, 60, 2.2, 1.0), (-25, 135, 0.9, 0.6), (-10, -60, 1.0, 1.2),
                                          (45, -100, 1.2, 0.9), (72, -40, 0.6, 0.4), (25, 90, 1.0, 0.6))):
        p = on_globe(lat, lon)
        land.append(apparatus.prop("Land%d" % i, "sphere", tuple(GLOBE[k] + (p[k] - GLOBE[k]) * 0.93 for k in range(3)),
                                   (w, h, 0.6), [0.3, 0.6, 0.3, 1]))
    ice = apparatus.prop("Ice", "sphere", (GLOBE[0], GLOBE[1] + RADIUS * 0.93, GLOBE[2]), (1.2, 0.3, 1.2), [0.95, 0.97, 1, 1])
    globe = O("Globe", [], [sea, ice] + land)
    forest = O("ForestLandscape", [], [apparatus.prop("ForestGround", "cube", (0, -3, 0), (4, 0.1, 4), GRASS)],
               active=False)

    # Consequences.
    frame_c = info_frame("ConsequencesFrame", "Consequences of losing forests")
    c_panels, c_pins = {}, []
    for i, (field, lat, lon, heading, words) in enumerate(PLACES):
        c_panels[field] = info_panel(field, heading, words,
                                     [set_active(frame_c, False), call(cons_t, NS + "ConsequencesTopic",
                                                                       "OnConsequenceCloseBtn")])
        c_pins.append(globe_pin("Consequence%dHS" % (i + 1), lat, lon,
                                [call(cons_t, NS + "ConsequencesTopic", "OnHSClick", i + 1)], PIN))
    c_group = O("ConsequenceHotspots", [], c_pins, active=False)  # shown with its topic, as the others

    # Remedies.
    rem_intro = ui.text_at("RemediesText", "Remedies: protect the forests and what lives in them. Press a pin.",
                           ((0, -70), (600, 90), ui.T, ui.T), 26, ui.WHITE)
    sanctuary_frame = info_frame("SanctuaryFrame", "Sanctuaries", [rem_intro])
    bio_frame = info_frame("BioSphereFrame", "Parks, biospheres, plants and animals")
    groups, r_panels = {}, {}
    for key, rows, frame, close_index, colour, hs in (
            ("sanctuaryHSObj", SANCTUARIES, sanctuary_frame, 1, [0.95, 0.6, 0.1, 1], "OnSanctuaryHSClick"),
            ("nationalParkHSObj", PARKS, bio_frame, 2, [0.2, 0.7, 0.3, 1], "OnNationalParkHSClick"),
            ("floraHSObj", FLORA, bio_frame, 3, [0.8, 0.3, 0.8, 1], "OnFloraHSClick"),
            ("faunaHSObj", FAUNA, bio_frame, 4, [0.95, 0.85, 0.2, 1], "OnFaunaHSClick")):
        pins_g = []
        for i, (field, lat, lon, heading, words) in enumerate(rows):
            r_panels[field] = info_panel(field, heading, words,
                                         [set_active(frame, False), call(rem_t, NS + "RemediesTopic",
                                                                         "OnSanctuaryCloseBtn", close_index)])
            pins_g.append(globe_pin("%s%dHS" % (key[:-5], i + 1), lat, lon, [call(rem_t, NS + "RemediesTopic", hs, i + 1)],
                                    colour))
        groups[key] = O(key[:-5] + "Hotspots", [], pins_g, active=False)

    # Migration.
    mig_text = ui.text_at("MigrationText", "Animals travel with the seasons: press the bird or the animal pin.",
                          ((0, -70), (600, 90), ui.T, ui.T), 26, ui.WHITE)
    mig_frame = info_frame("MigrationFrame", "Migration", [mig_text], FILM_FRAME)
    bird_film, animal_film = film("birdFilm", BIRDS_FILM), film("animalFilm", ANIMALS_FILM)
    bird, animal = (info_panel(name, heading, words, [set_active(mig_frame, False), call(
        mig_t, NS + "MigrationTopic", "OnMigrationCloseBtn", k)], kids=[shown], **FILM_PANEL)
        for name, heading, words, k, shown in (
        ("birdPnl", "Arctic tern", "It flies from the Arctic to the Antarctic and back each year: it needs wetlands "
         "all along the way.", 2, bird_film),
        ("animalPnl", "Wildebeest", "A million wildebeest follow the rains between the Serengeti and the Maasai Mara: "
         "cut the land and the road is closed.", 1, animal_film)))
    # The scene's record of its two films, and the migration frame's title for them (data only).
    mig_t["components"].append(comp("VideoPlayerControl", birds_URL=BIRDS_FILM, wildbees_URL=ANIMALS_FILM,
                                    birdsVideoPlayer=R(bird_film, "VideoPlayer"),
                                    wildbeesVideoPlayer=R(animal_film, "VideoPlayer")))
    mig_frame["components"].append(comp("PlayVideo", title="Migration",
                                        videoControl=R(mig_t, NS + "VideoPlayerControl")))
    m_pins = [globe_pin("BirdHS", 60, -20, [call(mig_t, NS + "MigrationTopic", "OnMigrationHSClick", 1)], [0.2, 0.8, 0.9, 1]),
              globe_pin("AnimalHS", -3, 35, [call(mig_t, NS + "MigrationTopic", "OnMigrationHSClick", 2)], [0.6, 0.4, 0.2, 1])]
    # The introduction asks for "the bird or the animal pin": each pin carries its animal's name, on
    # a card beside its ball (right of it on the screen) that keeps facing the camera however the
    # globe is turned, a little towards the camera so that the globe's curve does not swallow it.
    m_names = []
    for p, name in zip(m_pins, ("Arctic tern", "Wildebeest")):
        size = 0.035
        half_width = (3 * len(name) + 8) * size / 2  # the card's, as the scene library sizes it
        card = label(p["name"] + "Name", name, (half_width + 0.12, 0, -0.2), size)
        holder = O(p["name"] + "NameHolder", [], [card], pos=(0, 0.12 * 2.2, 0))
        p["children"].append(holder)
        m_names.append(holder)
    m_group = O("MigrationHotspots", [{"type": NS + "LabelsLookAtCamera", "target": R(cam, "Transform"),
                                       "alongView": True, "rotSpeed": 30,
                                       "allLbls": [R(h, "Transform") for h in m_names]}], m_pins, active=False)

    # The screen.
    cat_buttons = [browser.light_button(n, c, ((320 + 300 * i, -20), (280, 56), ui.TL, ui.TL)) for i, (n, c) in
                   enumerate((("ConsequencesButton", "Consequences"), ("RemediesButton", "Remedies"),
                              ("MigrationButton", "Migration")))]
    title_panel, title_text = browser.title("", (0, -90), 520)
    switch = ui.button_at("OtherSceneButton", "Definition and causes", ((-24, 40), (340, 56), ui.BR, ui.BR))
    opens_scene(switch, NS, "ConsPlantsAnimals1")
    for b, n in zip(cat_buttons, ("Consequences", "Remedies", "Migration")):
        bind(b, call(bridge, BRIDGE_T, "TriggerTopBtnEvent", n))
    hints = {k: hint(k, w) for k, w in GLOBE_HINTS.items()}
    common = dict(uiConnect=R(bridge, BRIDGE_T), bridge=R(bridge, BRIDGE_T), titlePnl=R(title_panel),
                  screenTitle=R(title_text, "Text"), M_skyBox=SPACE_SKY, forestObj=R(forest), globeObj=R(globe),
                  _camTarget=R(target), _camInitLocation=R(globe_pose))
    cons_t["components"].append(comp("ConsequencesTopic", topicName="Consequences", stateObjects=R(c_group),
                                     exampleNames=["Forestation", "Deforestation", "Reforestation Area"],
                                     consequencesPnls=R(frame_c), **{k: R(v) for k, v in c_panels.items()}, **common))
    rem_t["components"].append(comp("RemediesTopic", topicName="Remedies",
                                    exampleNames=["Sanctuary", "Biosphere", "Reforestation", "NationalPark", "Flora",
                                                  "Fauna"],
                                    sanctuaryPnl=R(sanctuary_frame), remediesText=R(rem_intro), bioSpherePnl=R(bio_frame),
                                    **{k: R(v) for k, v in groups.items()}, **{k: R(v) for k, v in r_panels.items()},
                                    **common))
    mig_t["components"].append(comp("MigrationTopic", topicName="Migration", migrationHSObj=R(m_group),
                                    migrationPnl=R(mig_frame), migrationText=R(mig_text), birdPnl=R(bird),
                                    animalPnl=R(animal), exampleNames=["Sanctuary", "Biosphere", "Reforestation",
                                                                       "NationalPark", "Flora", "Fauna"], **common))
    fields = dict(consequencesBtn=R(cat_buttons[0], "Button"), remediesBtn=R(cat_buttons[1], "Button"),
                  migrationBtn=R(cat_buttons[2], "Button"), consequencesTopic=R(cons_t, NS + "ConsequencesTopic"),
                  remediesTopic=R(rem_t, NS + "RemediesTopic"), migrationTopic=R(mig_t, NS + "MigrationTopic"),
                  definition_Causes_Split=False, allLbls=[], deforeLbls=[], reforeLbls=[])
    screen = cat_buttons + [title_panel, switch, frame_c, sanctuary_frame, bio_frame, mig_frame] + \
        list(c_panels.values()) + list(r_panels.values()) + [bird, animal]
    others = assemble(bridge, cam, target, screen, hints, fields,
                      {"Front": ((0, 0.8, -7.5), (6, 0, 0)), "Left": ((-7.5, 0.8, 0), (6, 90, 0)),
                       "Right": ((7.5, 0.8, 0), (6, -90, 0)), "Top": ((0, 7.5, -0.5), (85, 0, 0))}, group=2,
                      sun=camera_views.sun(intensity=0.6))
    # Under the main camera a camera that draws nothing clears the screen in the sky's colour; while an
    # information frame is open the main camera draws only right of the frames (see ViewBesideFrames).
    frames = [frame_c, sanctuary_frame, bio_frame, mig_frame]
    edge = max(f["rect"]["anchoredPosition"][0] + f["rect"]["sizeDelta"][0] for f in frames)
    backdrop = O("Backdrop", [{"type": "Camera", "depth": -1, "cullingMask": 0, "clearFlags": "SolidColor",
                               "backgroundColor": SPACE_SKY["colors"]["_Color"]},
                              comp("ViewBesideFrames", frames=[R(f) for f in frames], frameEdge=round(edge / 1920, 3))])
    scene = {"objects": others + [cons_t, rem_t, mig_t, globe, forest, c_group, m_group, globe_pose,
                                  target, backdrop] + list(groups.values())}
    write_json(out_path(__file__, "ConsPlantsAnimals2.json"), scene)


def info_frame(name, heading, kids=(), where=((24, 40), (680, 560), ui.L, ui.L)):
    """The frame behind a group's information panels (its heading at the top, the panel over it),
    placed by `where`."""
    return ui.rect(ui.paint(O(name, [], [ui.text_at(name + "Heading", heading, ((0, -16), (640, 44), ui.T, ui.T), 28, ui.WHITE)] +
                              list(kids), active=False, ui=True), [0.12, 0.16, 0.26, 0.92]), *where)


# ----- what both scenes share -----------------------------------------------------------------------

def hint(name, words, top=False):
    """A tour hint: under the title over the forest (the pins stand low), over the bottom edge by the
    globe (its pins stand high)."""
    return browser.hint(name, words, browser.UNDER_TITLE if top else ((0, 120), (1000, 64), ui.B, ui.B))


DEFINITION_HINTS = {
    "definitionClickI": "Press Definition & Causes.",
    "roadIconClickI": "Press the red pin by the road to see what it does to the forest.",
    "fireIconClickI": "Now press the red pin of the forest fire.",
    "resetIconClickI": "Press Reset to grow the forest again.",
    "congratsMsg": "Well done! Every cause you saw takes a forest away.",
}
GLOBE_HINTS = {
    "consequencesClickI": "Press Consequences.",
    "consequencesHSClickI": "Press the pin at Ghaziabad, in northern India.",
    "gaziAirCancelClickI": "Read the panel, then close it.",
    "remediesClickI": "Now press Remedies.",
    "sanctuaryHSClickI": "Press the orange pin of the Serengeti.",
    "sanctuaryCancelClickI": "Read the panel, then close it.",
    "nationalHSClickI": "Press the green pin of Pachmarhi, in India.",
    "nationalCancelClickI": "Read the panel, then close it.",
    "floraHSClickI": "Press the purple pin of the wild mango, in Africa.",
    "floraCancelClickI": "Read the panel, then close it.",
    "faunaHSClickI": "Press the yellow pin of the golden toad, in Central America.",
    "faunaCancelClickI": "Read the panel, then close it.",
    "migrationClickI": "Now press Migration.",
    "animalHSClickI": "Press the brown pin of the wildebeest, in Africa.",
    "animalCancelClickI": "Read the panel, then close it.",
    "birdHSClickI": "Now press the blue pin of the Arctic tern.",
    "birdCancelClickI": "Read the panel, then close it.",
    "congratsMsg": "Well done! You have seen what losing forests does, and how we protect them.",
}


# The globe's close views, the second set of the globe's view buttons.
GLOBE_CLOSE_VIEWS = {"Front": ((0, 0.5, -4.5), (6, 0, 0)), "Left": ((-4.5, 0.5, 0), (6, 90, 0)),
                     "Right": ((4.5, 0.5, 0), (6, -90, 0)), "Top": ((0, 4.6, -0.3), (85, 0, 0))}


def assemble(bridge, cam, target, screen, hints, fields, views, group, sun=None):
    """The bridge, the camera with its views and orbit, the tour, the reset and labels buttons, the
    canvas, the sun (the bench's usual unless given): what both scenes have. `group` is the
    view-button group the scene's topics show."""
    views_holder = O("CameraSwitch", [])
    chrome = browser.Chrome(NS, "ConservationUIStateBridge", "In this tour you will learn to move the camera, then "
                            "see how forests are lost and what that does to the Earth, and how we protect plants "
                            "and animals.", zoom_holder="ZoomControl", zoom_caption="Zoom")
    # The globe's topics show a second set of view buttons, to the globe's close views; the forest
    # has none.
    poses2, second = {}, {}
    if group == 2:
        other_box, other_buttons = camera_views.view_buttons(name="GlobeViewButtons")
        poses2 = camera_views.poses(GLOBE_CLOSE_VIEWS, name="Cam%sPos2")
        for v, b in other_buttons.items():
            bind(b, call(views_holder, NS + "CameraSwitch", v + "View2"))
        other_box["active"] = False
        # The second set's caption names the close view it shows, as the first set's names its own.
        second["cameraText2"] = R(find(other_box, "CameraViewCaption"), "Text")
    else:
        other_box = ui.rect(O("OtherViewButtons", [], ui=True), (-24, 170), (170, 10), ui.RIGHT, ui.RIGHT)
    bridge["components"].append(comp("ConservationUIStateBridge", **chrome.bridge(
        camViewBtns1=R(chrome.views), camViewBtns2=R(other_box), uiElementsToHide=[R(chrome.views), R(chrome.zoom_box)],
        **fields)))
    poses = camera_views.poses(views)
    second.update({"cam%sPos2" % v: R(o) for v, o in poses2.items()})
    chrome.wire(bridge, views_holder, poses, cam, target, view_caption=True, **second)
    script = chrome.script(O("InstructionDataScript"), hints, uiBridge=R(bridge, BRIDGE_T))
    rects = {}
    if group == 2:
        rects = {k.replace("CamViewButtons", "GlobeViewButtons"): v for k, v in camera_views.VIEW_RECTS.items()}
    canvas = chrome.canvas(screen, views=[other_box], on_top=hints.values(), rects=rects)
    buses = [O("EventManager", [comp("EventManager")]), O("EventsManager", [comp("EventsManager")])]
    return buses + [canvas, cam, sun or camera_views.sun(), bridge, views_holder, script,
            screens.event_system()] + list(poses.values()) + \
        list(poses2.values())


def main():
    definition_scene()
    globe_scene()


if __name__ == "__main__":
    main()
