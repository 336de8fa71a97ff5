#!/usr/bin/env python3
"""Writes Modes_Of_Reproduction.json: the modes of reproduction explorer. A laboratory table with the
tab bar over it (asexual and sexual reproduction, each with its row of ways), and one activity per way:
seeds soaked, potted, sprayed and grown over three days; new plants from a leaf, a potato and a
sweet potato; mould on bread in three scenes and its sporangium; a spirogyra filament and its
question; planaria under the microscope, cut and regrowing; and the videos of multiple fission,
pollination and double fertilisation with their quizzes. Every model is shaped from the scene
library's geometry; the screen is laid out against 1920 x 1080.
"""
import functools
import math

from scenes import apparatus, camera as views, drawn_picture, geometry as G, labels, out_path, tour, ui, write_json
from scenes import film, screens
from scenes.animators import Anim, St, Toggle, When
from scenes.core import O, R, bind, bind_each, component, find, refs, set_active
from scenes.curves import move, scale, show
from scenes.infopanels import titled
from scenes.namespace import Namespace
from scenes.props import ellipsoid, hidden, made, particles, unit_part

NS = "Modes_Of_Reproduction."
ns = Namespace(NS)
group = apparatus.group
TOP = 0.8  # the table's top
SOIL = [0.36, 0.24, 0.14, 1]
CLAY = [0.72, 0.38, 0.22, 1]
LEAF = [0.2, 0.55, 0.18, 1]
SHOOT = [0.42, 0.72, 0.25, 1]
ROOT = [0.93, 0.9, 0.78, 1]
WATER = apparatus.WATER
CARD = [1, 1, 1, 1]
VIDEO_SCREEN = [1, 1, 1, 1]  # a video's screen is white, so its picture shows in its own colours
LOCKED = [0.55, 0.55, 0.6, 1]


Btn = functools.partial(ui.button_at, locked=LOCKED)

# --- shapes ----------------------------------------------------------------------------------------

def pot_profile(h=0.11, r=0.065):
    return [(0.0, 0.0), (r * 0.72, 0.0), (r, h * 0.86), (r * 1.08, h * 0.88), (r * 1.08, h)]


def flower_pot(name, pos, tag=None, h=0.11, r=0.065):
    """A clay pot filled with soil; the pot is what the student clicks (`tag`)."""
    pot = unit_part(name, G.vessel(pot_profile(h, r), 0.006, lip=False), "flower-pot", pos, CLAY, tag)
    soil = made(name + "Soil", G.filling(pot_profile(h, r), 0.006, h * 0.8), "pot-soil", pos, SOIL)
    return pot, soil


def bowl(name, pos):
    profile = [(0.0, 0.0), (0.035, 0.0), (0.06, 0.025), (0.07, 0.045)]
    glass = made(name, G.vessel(profile, 0.004), "bowl", pos, apparatus.GLASS_WALL)
    water = made(name + "Water", G.filling(profile, 0.004, 0.034), "bowl-water", pos, WATER)
    return glass, water


def seeds(kind, n=7):
    """A little heap of seeds of one kind, as one mesh about its foot."""
    shape = {"Beans": (0.013, 0.008, 0.008), "Maize": (0.009, 0.006, 0.008), "Wheat": (0.008, 0.004, 0.004),
             "Gram": (0.007, 0.007, 0.007)}[kind]
    parts = []
    for k in range(n):
        a = 2.4 * k
        d = 0.004 + 0.0045 * math.sqrt(k)
        y = shape[1] + (0.006 if k < 2 else 0)
        parts.append(ellipsoid(shape, 10).moved(offset=(d * math.cos(a), y, d * math.sin(a))))
    return parts[0].merged(*parts[1:])


SEED_COLOURS = {"Beans": [0.55, 0.18, 0.12, 1], "Maize": [0.95, 0.78, 0.2, 1], "Wheat": [0.82, 0.64, 0.36, 1],
                "Gram": [0.68, 0.5, 0.26, 1]}


def saucer(name, pos):
    return made(name, G.revolve([(0, 0), (0.04, 0), (0.05, 0.008), (0.048, 0.01), (0, 0.004)], 32), "saucer", pos,
                [0.95, 0.95, 0.92, 1])


def stalk(name, base, height, color=SHOOT, radius=0.003, lean=0.0, active=True, leaves=2, leaf=0.025):
    """A shoot standing up from `base`: a stem with pairs of leaves near its top."""
    bx, by, bz = base
    pts = [(bx + lean * (k / 6) ** 2, by + height * k / 6, bz) for k in range(7)]
    kids = [apparatus.tube(name + "Stem", pts, radius, color)]
    for k in range(leaves):
        y = by + height * (0.55 + 0.4 * k / max(leaves - 1, 1))
        for side in (-1, 1):
            kids.append(made("%sLeaf%d%s" % (name, k, "L" if side < 0 else "R"),
                             ellipsoid((leaf, 0.002, leaf * 0.45)), "leaf",
                             (bx + side * leaf * 0.9 + lean * 0.5, y, bz), LEAF, (0, 0, side * 25)))
    return O(name, [], kids, active=active)


def roots(name, base, depth, active=True, n=4, color=ROOT):
    bx, by, bz = base
    kids = []
    for k in range(n):
        a = math.pi * 2 * k / n + 0.4
        pts = [(bx + 0.012 * math.cos(a) * t, by - depth * t, bz + 0.012 * math.sin(a) * t)
               for t in (0, 0.3, 0.6, 1.0)]
        kids.append(apparatus.tube("%sRoot%d" % (name, k), pts, 0.0015, color, thin=True))
    return O(name, [], kids, active=active)


CARD_AT = ((30, -140), (560, 300), ui.TL, ui.TL)       # beside the bench, under the title
STRIP_AT = ((0, 200), (1100, 120), ui.B, ui.B)        # under the seed bench's front row


def new_shoot(name, plant, radii, label, pos, height):
    """The young shoot a setup grows, hidden until it has grown: the student clicks it (its collider on)
    to see the plant it becomes, which stands over it."""
    shoot = hidden(unit_part(name, ellipsoid(radii), label, pos, SHOOT))
    shoot["components"][-1]["enabled"] = True
    shoot["children"].append(stalk(plant, (0, -0.5, 0), height, leaves=2, leaf=0.3))
    return shoot


def card(name, heading, body, buttons=(), where=CARD_AT, active=False):
    """An information card: its heading, its words and its buttons along its foot (or, on a strip,
    at its right)."""
    strip = where[1][1] < 200
    # The heading across the card's top, the words over the rest of it (above the buttons).
    return titled(name, heading, body, where, ((0, -8), (-40, 40), (0, 1), ui.T, (1, 1)),
                  ((0, -22 if strip else 10), (-40, -56 if strip else -150), (0, 0), ui.C, (1, 1)), 28,
                  kids=buttons, color=CARD, active=active)


title = functools.partial(ui.notice, where=((250, -20), (640, 60), ui.T, ui.T), size=32, color=ui.NAVY,
                          ink=ui.WHITE, active=False)
bench_label = functools.partial(labels.ink, size=0.005)


# --- camera, room, home bench ------------------------------------------------------------------------

FRONT = ((0, 1.2, -0.62), (28, 0, 0))
column, view_buttons, zoom, zoom_panel = views.view_column(button=Btn)
# The zoom's caption stands clear above the slider, whose handle rises over the track as it moves.
ui.paint(ui.rect(zoom_panel["children"][0], (-30, -358), (140, 30), ui.TR, ui.TR), ui.PANEL)
ui.rect(zoom_panel["children"][1], (-30, -400), (140, 30), ui.TR, ui.TR)
camera, cam_target, cam_poses, cam_switch = views.orbit(
    NS, (0, TOP + 0.08, 0.2),
    {"Front": FRONT, "Left": ((-1.0, 1.3, -0.45), (24, 58, 0)), "Right": ((1.0, 1.3, -0.45), (24, -58, 0)),
     "Top": ((0, 1.9, 0.05), (80, 0, 0))},
    view_buttons, O("NoCaption", [], [O("CameraViewCaption")]), zoom,
    # the orbit at the distance the camera stands from the target (its default pulled it in at a drag)
    mouse={"distance": round(math.dist(FRONT[0], (0, TOP + 0.08, 0.2)), 3)})
# The explorer's views carry no caption.
del cam_switch["components"][-1]["cameraText"]
room = apparatus.lab_room("Room", 0.2, (2.4, 1.1), (2.2, 0.9), wall_z=1.3)

home_pot, home_soil = flower_pot("HomePot", (-0.35, TOP, 0.35))
home = O("Lab", [], [home_pot, home_soil, stalk("HomePlant", (-0.35, TOP + 0.09, 0.35), 0.2, leaves=3, leaf=0.04),
                     made("HomePotato", ellipsoid((0.05, 0.035, 0.035)), "potato", (0.0, TOP + 0.035, 0.4),
                          [0.72, 0.55, 0.32, 1]),
                     made("HomeBread", G.rounded_box((0.11, 0.025, 0.1), 0.008), "bread", (0.33, TOP + 0.0125, 0.38),
                          [0.93, 0.8, 0.55, 1])])

# --- the tab bar -------------------------------------------------------------------------------------

ASEXUAL = [("VegetativeButton", "Vegetative propagation"), ("SporeButton", "Spore formation"),
           ("FragmentationButton", "Fragmentation"), ("RegenerationButton", "Regeneration"),
           ("MultipleFissionButton", "Multiple fission")]
SEXUAL = [("SeedButton", "Seed germination"), ("PollinationButton", "Pollination"),
          ("DoubleFertilisationButton", "Double fertilisation")]


def tab_column(tabs, x):
    return [Btn(n, c, ((x, -86 - k * 58), (320, 52), ui.TL, ui.TL), color=ui.NAVY, size=22)
            for k, (n, c) in enumerate(tabs)]


asexual_buttons, sexual_buttons = tab_column(ASEXUAL, 300), tab_column(SEXUAL, 632)
asexual_tab, sexual_tab = tabs = [Btn(n, c, ((x, -20), (320, 56), ui.TL, ui.TL), color=ui.NAVY)
                                  for n, c, x in (("AsexualTab", "Asexual reproduction", 300),
                                                  ("SexualTab", "Sexual reproduction", 632))]
# A main tab opens its own row of ways and closes the other's.
for tab, other, kids in zip(tabs, tabs[::-1], (asexual_buttons, sexual_buttons)):
    tab["components"].append(ns.comp("ChildScript", childButtons=refs(kids, "Button")))
    bind(tab, ns.call(tab, "ChildScript", "ToggleChildren", True),
         ns.call(other, "ChildScript", "ToggleChildren", False))
child_tabs = asexual_buttons + sexual_buttons
# A bench's way back opens its own tab's row again (the row it was chosen from), not both rows: the two
# rows stood open together over the home bench.
tab_bar = ui.group("TabBar", [asexual_tab, sexual_tab] + child_tabs)
welcome = ui.notice("Welcome", "Living things make more of their kind in many ways. Choose asexual or sexual "
                    "reproduction above, then one of its ways.", ((0, 30), (1100, 96), ui.B, ui.B), size=26)
TABS_AND_LAB = [tab_bar, welcome, home]


def back_and_reset(prefix, back_calls, reset_calls, reset_caption="Start again"):
    return [Btn(prefix + "Back", "Back to the tabs", ((30, 30), (260, 60), ui.BL, ui.BL), back_calls,
                color=ui.NAVY),
            Btn(prefix + "Reset", reset_caption, ((306, 30), (220, 60), ui.BL, ui.BL), reset_calls,
                color=ui.RESET_RED)]


def labels_button(name, targets, active=False):
    return Btn(name, "Labels", ((542, 30), (160, 60), ui.BL, ui.BL), [set_active(t, True) for t in targets],
               active=active)


screen_kids = []   # the activities' screens, under the canvas
world_kids = []    # the activities' benches

# --- seed germination -------------------------------------------------------------------------------

SEEDS = ["Beans", "Maize", "Wheat", "Gram"]
# Where each kind waits on its saucer, its bowl, and the pot it goes into (pot 1 takes the maize).
SAUCER_Z, BOWL_Z, POT_Z = -0.12, 0.08, 0.3
XS = [-0.33, -0.11, 0.11, 0.33]
POT_OF = {"Maize": 0, "Beans": 1, "Wheat": 2, "Gram": 3}

seed_kids, seed_bowls, seed_labels, seed_labels2, pots, pot_cards = [], [], [], [], [], []
heaps = {}
for x, kind in zip(XS, SEEDS):
    seed_kids.append(saucer(kind + "Saucer", (x, TOP, SAUCER_Z)))
    heaps[kind] = unit_part(kind, seeds(kind), kind.lower() + "-seeds", (x, TOP + 0.008, SAUCER_Z),
                            SEED_COLOURS[kind], tag=kind)
    glass, water = bowl(kind + "Bowl", (x, TOP, BOWL_Z))
    seed_bowls.append(glass)
    seed_kids += [heaps[kind], glass, water]
    seed_labels.append(bench_label(kind + "Label", kind, (x, TOP + 0.07, SAUCER_Z - 0.02)))
for p, kind in enumerate(sorted(POT_OF, key=POT_OF.get)):
    pot, soil = flower_pot("Pot%d" % (p + 1), (XS[p], TOP, POT_Z), tag=str(p + 1))
    # The soil is the pot's own, so that it turns see-through with the pot and the roots show in it.
    soil["transform"]["position"] = [0, 0, 0]
    pot["children"] = pot.get("children", []) + [soil]
    # The card of each pot opens from the label board in front of it, once the three days are over.
    # Wide enough for its words, which are sized to stay on it: the four captions stand apart.
    pot_cards.append(unit_part("Pot%dBoard" % (p + 1), G.rounded_box((0.16, 0.035, 0.008), 0.003),
                               "pot-board", (XS[p], TOP + 0.0175, POT_Z - 0.085),
                               [0.96, 0.94, 0.86, 1], tag="Pot%d" % (p + 1)))

    seed_labels2.append(hidden(labels.ink("Pot%dLabel" % (p + 1), "Pot %d: %s" % (p + 1, kind.lower()),
                                          (XS[p], TOP + 0.018, POT_Z - 0.09), 0.0055)))
    pots.append(pot)
    seed_kids += [pot, pot_cards[-1]]
seed_targets = list(heaps.values()) + pots
# The sprayer and the wall calendar come out at the pot stage.
sprayer_mesh = G.revolve([(0, 0), (0.025, 0), (0.027, 0.12), (0.012, 0.15), (0.012, 0.17), (0, 0.17)], 32).merged(
    G.rounded_box((0.05, 0.02, 0.02), 0.005).moved(offset=(0.015, 0.18, 0)))
sprayer = unit_part("Sprayer", sprayer_mesh, "sprayer", (0.52, TOP, POT_Z), [0.2, 0.55, 0.85, 1], tag="Sprayer",
                    active=False)
seed_targets.append(sprayer)
seed_targets += pot_cards
CAL_X = -0.5
calendar_board = made("CalendarBoard", G.rounded_box((0.16, 0.2, 0.015), 0.004), "calendar",
                      (CAL_X, TOP + 0.11, 0.5), [0.97, 0.97, 0.95, 1])
calendar = O("Calendar", [], [calendar_board, bench_label("CalendarTitle", "Calendar", (CAL_X, TOP + 0.18, 0.49)),
                              made("CalendarStand", G.rounded_box((0.12, 0.01, 0.06), 0.003), "stand",
                                   (CAL_X, TOP + 0.005, 0.52), apparatus.WOOD)], active=False)
seed_kids += [sprayer, calendar]
# The mist of each pot's spraying.
sprays = [particles("Spray%d" % (p + 1), (XS[p], TOP + 0.2, POT_Z), [0.75, 0.88, 1, 0.8], 0.01, 0.15, 0.5, 60,
                    active=False) for p in range(4)]
seed_kids += sprays
# Three days of growth: the maize's shoot and roots in pot 1, the wheat's roots in pot 3 (the pots
# turn see-through at the pot stage). The calendar's page shows the day with the maize's stage.
maize_plant, maize_root = [], []
for d in range(3):
    shoot = stalk("MaizeDay%d" % (d + 1), (XS[0], TOP + 0.088, POT_Z), 0.04 + 0.06 * d, leaves=1 + (d > 0),
                  leaf=0.015 + 0.01 * d)
    shoot["children"].append(labels.ink("CalendarDay%d" % (d + 1), "Day %d" % (d + 1), (CAL_X, TOP + 0.1, 0.49),
                                        0.008))
    maize_plant.append(hidden(shoot))
    maize_root.append(roots("MaizeRootDay%d" % (d + 1), (XS[0], TOP + 0.085, POT_Z), 0.02 + 0.02 * d, False))
wheat_root = [roots("WheatRootDay%d" % (d + 2), (XS[2], TOP + 0.085, POT_Z), 0.02 + 0.025 * d, False, 6)
              for d in range(2)]
seed_kids += maize_plant + maize_root + wheat_root + seed_labels + seed_labels2

# The bench's controller: each seed heap to its bowl, then into its pot, the sprayer over the pots.
def heap_at(kind, x, y, z):
    """The heap's own position when its foot stands at (x, y, z)."""
    sx, sy, sz = heaps[kind]["transform"]["position"]
    return (x, y + sy - (TOP + 0.008), z)


def to_bowl(kind, i):
    start = tuple(heaps[kind]["transform"]["position"])
    return move(kind, (0, start), (0.6, heap_at(kind, XS[i], TOP + 0.12, (SAUCER_Z + BOWL_Z) / 2)),
                (1.4, heap_at(kind, XS[i], TOP + 0.01, BOWL_Z)))


def to_pot(kind, i):
    p = POT_OF[kind]
    return move(kind, (0, heap_at(kind, XS[i], TOP + 0.01, BOWL_Z)),
                (0.7, heap_at(kind, (XS[i] + XS[p]) / 2, TOP + 0.16, (BOWL_Z + POT_Z) / 2)),
                (1.5, heap_at(kind, XS[p], TOP + 0.088, POT_Z)))


def spraying(name):
    """The sprayer lifted over each pot in turn, its mist on while it is over one. The keys place its
    foot; its object stands where its mesh's middle is, so each key is moved by that much (placed at
    the foot, the sprayer ended the clip sunk into the bench)."""
    foot = (0.52, TOP, POT_Z)
    x0 = tuple(sprayer["transform"]["position"])
    lift = tuple(x0[i] - foot[i] for i in range(3))

    def at(x, y, z):
        return (x + lift[0], y + lift[1], z + lift[2])

    keys, events = [(0, x0)], []
    for p in range(4):
        t = 1 + 2.5 * p
        keys += [(t, at(XS[p] + 0.04, TOP + 0.14, POT_Z - 0.05)), (t + 2, at(XS[p] + 0.04, TOP + 0.14, POT_Z - 0.05))]
        events += [(t + 0.1, "PlayWaterSpray%d" % (p + 1)), (t + 1.9, "OffWaterSpray%d" % (p + 1))]
    keys.append((12, x0))
    return St(name, 12, events, [move("Sprayer", *keys)])


# Each heap to its bowl in the bench's order, then into its pot in the pots' order.
BOWL_FLAGS = ["BeansToBowl", "MaizeToBowl", "WheatToBowl", "GramsToBowl"]
POTTED = ["Maize", "Beans", "Wheat", "Gram"]
seed_states = ([St("Idle")] + [St(f, 1.5, curves=[to_bowl(k, i)]) for i, (k, f) in enumerate(zip(SEEDS, BOWL_FLAGS))] +
               [St(k + "ToPot", 1.5, curves=[to_pot(k, SEEDS.index(k))]) for k in POTTED])
flags = BOWL_FLAGS + [k + "ToPot" for k in POTTED]
# The tour's preview: a shower over the bowls as the sprayer and calendar come out.
seed_states += [spraying("Sprayer"), spraying("Sprayer2"),
                St("ForInstructions", 2, [(0.1, "PlayWaterShower"), (1.5, "OffWaterShower")])]
flags += ["Sprayer", "Sprayer2"]
order = ["Idle"] + flags
seed_anim = Anim("SeedBench", flags + ["ForInstructions"], seed_states,
                 [When(a, b, b) for a, b in zip(order, order[1:])] +
                 [When("Idle", "ForInstructions", "ForInstructions"),
                  When("ForInstructions", "BeansToBowl", "BeansToBowl")])
shower = particles("Shower", (0, TOP + 0.25, BOWL_Z), [0.75, 0.88, 1, 0.8], 0.01, 0.2, 0.4, 80, active=False)
seed_kids.append(shower)
seed_poses = {"type": "kit.PoseRecorder"}
seed_bench = O("SeedBench", [seed_anim, seed_poses, ns.comp("WaterShower", water1=R(shower, "ParticleSystem"),
                                                              shower=R(shower))], seed_kids, active=False)

seed_title = title("SeedTitle", "Seed germination")
seed_labels_btn = labels_button("SeedLabelsButton", seed_labels)
bowl_info = card("BowlInfo", "Soaking the seeds", "The seeds take up water and swell. Soaked seeds germinate "
                 "sooner. Now click each pot to sow its seeds: the maize in pot 1 first.", where=STRIP_AT)
SEED_CARDS = [("Maize", "A maize grain has one seed leaf. Its shoot pushes straight up and thin roots grow from "
               "its base."),
              ("Beans", "A bean has two seed leaves. They are lifted out of the soil as its stem grows."),
              ("Wheat", "A wheat grain sends out several fine roots first, then a thin green shoot."),
              ("Gram", "A gram seed keeps its two seed leaves under the soil while its shoot grows up.")]
infos = [card("PotInfo%d" % (p + 1), "Pot %d: %s" % (p + 1, k.lower()), said, where=STRIP_AT)
         for p, (k, said) in enumerate(SEED_CARDS)]
seed_hint = ui.notice("SeedHint", "Click the beans, maize, wheat and gram to soak them in water, then each pot "
                      "to sow them, then the sprayer to water the pots.", ((0, 100), (980, 84), ui.B, ui.B), size=24)
seed_screen = ui.group("SeedActivity", [seed_hint] + back_and_reset("Seed", [], []), active=False)
# The bench carries its own activity, so that the spraying's clip events reach it.
seed_bench["components"].append(ns.comp(
    "SeedDispersal", animator=R(seed_bench, "Animator"), scene=R(seed_bench),
    seeds=refs(seed_targets, "BoxCollider"), highlights=refs(seed_targets, "MeshOutline"),
    childTabs=refs(sexual_buttons), title=R(seed_title), labelsBtn=R(seed_labels_btn),
    labels=refs(seed_labels), labels2=refs(seed_labels2), bowlInfo=R(bowl_info),
    infos=refs(infos), pots=refs(pots), bowls=refs(seed_bowls, "MeshRenderer"),
    sprayer1=R(sprayer), calendar=R(calendar), sprayerAndCalender=[R(sprayer), R(calendar)],
    maizePlant=refs(maize_plant), maizeRoot=refs(maize_root),
    wheatRoot=refs(wheat_root), background=R(seed_bench), waterSpray=refs(sprays),
    spray=refs(sprays, "ParticleSystem"), poses=R(seed_bench, "kit.PoseRecorder")))
# The beans' collider is the first target's: on from the start, as the bench opens at the first step.
heaps["Beans"]["components"][-1]["enabled"] = True
seed_do = ns.on(seed_bench, "SeedDispersal")
bind(seed_screen["children"][1], seed_do("GoBack"), set_active(seed_screen, False), set_active(welcome, True),
     set_active(tab_bar, True), set_active(home, True))
bind(seed_screen["children"][2], seed_do("RestartSpeedDispersal"), set_active(seed_screen, True))
screen_kids += [seed_screen, seed_title, seed_labels_btn, bowl_info] + infos
world_kids += [seed_bench]

# --- vegetative propagation --------------------------------------------------------------------------

SETUP_AT = (0, TOP, 0.12)


def tray(name, at, size=(0.34, 0.035, 0.22)):
    """A shallow seed tray of moist soil standing on the bench at `at`."""
    x, y, z = at
    return [made(name, G.rounded_box(size, 0.006), "tray", (x, y + size[1] / 2, z), [0.25, 0.27, 0.3, 1]),
            made(name + "Soil", G.rounded_box((size[0] * 0.92, 0.006, size[2] * 0.92), 0.002), "tray-soil",
                 (x, y + size[1] + 0.002, z), SOIL)]


def growing(name, flag, paths, length):
    """Each path's scale from nothing to its own over `length` seconds, and back to nothing in Idle."""
    ups = [scale(p, (0, (0.02, 0.02, 0.02)), (length, (1, 1, 1))) for p in paths]
    downs = [scale(p, (0, (0.02, 0.02, 0.02))) for p in paths]
    return Toggle(name, flag, "Grow", on_len=length, curves=ups, back=downs)


# The leaf of a Bryophyllum on moist soil: little plants come from the notches of its edge.
lx, ly, lz = SETUP_AT
leaf_mesh = ellipsoid((0.11, 0.006, 0.05), 28)
bleaf = unit_part("BryophyllumLeaf", leaf_mesh, "bryophyllum-leaf", (lx, ly + 0.045, lz), [0.25, 0.5, 0.2, 1])
plantlets = []
for k in range(6):
    a = math.pi * (0.15 + 0.7 * (k % 3) / 2)
    side = 1 if k < 3 else -1
    px, pz = lx + 0.11 * math.cos(a) * (1 if k % 2 else -1) * 0.8, lz + side * 0.05 * math.sin(a)
    p = stalk("Plantlet%d" % k, (px, ly + 0.048, pz), 0.025, leaves=1, leaf=0.008)
    p["children"].append(roots("Plantlet%dRoots" % k, (px, ly + 0.049, pz), 0.006))
    plantlets.append(group("Plantlet%dHolder" % k, (0, 0, 0), [p]))
new_leaf = new_shoot("NewLeaf", "NewLeafPlant", (0.02, 0.018, 0.02), "new-plantlet", (lx + 0.07, ly + 0.065, lz), 0.6)
leaf_setup = hidden(O("LeafSetup", [growing("LeafSetup", "leaf", ["Plantlet%dHolder" % k for k in range(6)], 12),
                                    ns.comp("AnimationReset")],
                      tray("LeafTray", SETUP_AT) + [bleaf, new_leaf] + plantlets +
                      [hidden(bench_label("LeafSetupLabel", "Bryophyllum leaf on moist soil", (lx, ly + 0.09, lz + 0.12)))]))
# The grown model: the leaf with its young plants rooted along its edge.
leaf_model = [hidden(O("LeafModel", [], [made("LeafModelLeaf", ellipsoid((0.2, 0.01, 0.09), 28), "big-leaf",
                                                (0, TOP + 0.05, 0.15), [0.25, 0.5, 0.2, 1])] +
                       [stalk("LeafModelPlant%d" % k, (-0.15 + 0.1 * k, TOP + 0.055, 0.15 + (0.08 if k % 2 else -0.08)),
                              0.07, leaves=2, leaf=0.018) for k in range(4)] +
                       tray("LeafModelTray", (0, TOP, 0.15), (0.5, 0.04, 0.3)) +
                       [bench_label("LeafModelLabel", "New plants on the leaf's edge", (0, TOP + 0.2, 0.3))])),
              card("LeafModelCard", "A new plant from a leaf", "Buds in the notches of a Bryophyllum leaf grow "
                         "roots and shoots. Each becomes a new plant, the same as its parent.")]

# A potato (a stem tuber) with its eyes: shoots sprout from the eyes.
potato_mesh = ellipsoid((0.07, 0.045, 0.05), 24)
potato = unit_part("Potato", potato_mesh, "potato", (lx, ly + 0.083, lz), [0.72, 0.55, 0.32, 1])
eyes = [made("PotatoEye%d" % k, ellipsoid((0.006, 0.004, 0.006)), "eye",
             (lx - 0.04 + 0.027 * k, ly + 0.083 + 0.044 - 0.012 * abs(k - 1.5), lz + (0.015 if k % 2 else -0.015)),
             [0.35, 0.25, 0.15, 1]) for k in range(4)]
sprouts = [group("Sprout%dHolder" % k, (0, 0, 0),
                 [stalk("Sprout%d" % k, eyes[k]["transform"]["position"], 0.03, color=[0.55, 0.4, 0.55, 1], leaves=1,
                        leaf=0.007)]) for k in range(4)]
new_potato = new_shoot("NewPotato", "NewPotatoPlant", (0.02, 0.03, 0.02), "potato-shoot", (lx - 0.013, ly + 0.18, lz),
                       0.9)
stem_setup = hidden(O("StemSetup", [growing("StemSetup", "potato", ["Sprout%dHolder" % k for k in range(4)], 10),
                                    ns.comp("AnimationReset")],
                      tray("PotatoTray", SETUP_AT) + [potato] + eyes + sprouts + [new_potato] +
                      [hidden(bench_label("StemSetupLabel", "Potato with its eyes", (lx, ly + 0.13, lz + 0.12)))]))
# The cut-away models' names on the table before their soil: above the plant they stood past the
# window's top, behind the title.
MODEL_LABEL_AT = (0, TOP + 0.01, -0.06)
cutaway = made("StemModelSoil", G.rounded_box((0.5, 0.14, 0.24), 0.01), "soil-block", (0, TOP + 0.07, 0.15),
               [0.45, 0.31, 0.18, 1])
stem_model = [hidden(O("StemModel", [], [cutaway, stalk("StemModelPlant", (0, TOP + 0.14, 0.15), 0.22, leaves=3,
                                                           leaf=0.04)] +
                       [made("StemModelTuber%d" % k, ellipsoid((0.04, 0.026, 0.03)), "tuber",
                             (-0.12 + 0.12 * k, TOP + 0.05 + 0.02 * (k % 2), 0.02), [0.72, 0.55, 0.32, 1])
                        for k in range(3)] +
                       [bench_label("StemModelLabel", "New potatoes grow on the underground stem", MODEL_LABEL_AT)])),
              card("StemModelCard", "A new plant from a stem", "A potato is a swollen underground stem. Each eye is "
                         "a bud: planted, it grows a shoot and roots, and new potatoes form under the soil.")]

# A sweet potato (a root) held in a jar of water by toothpicks: roots grow into the water, shoots up.
jar_profile = [(0.0, 0.0), (0.05, 0.0), (0.052, 0.16)]
jar = made("Jar", G.vessel(jar_profile, 0.004), "jar", SETUP_AT, apparatus.GLASS_WALL)
jar_water = made("JarWater", G.filling(jar_profile, 0.004, 0.12), "jar-water", SETUP_AT, WATER)
sweet_mesh = ellipsoid((0.032, 0.075, 0.03), 24)
sweet = unit_part("SweetPotato", sweet_mesh, "sweet-potato", (lx, ly + 0.13, lz), [0.62, 0.25, 0.3, 1])
picks = [apparatus.rod("Toothpick%d" % k, (lx - 0.07, ly + 0.15, lz + d), (lx + 0.07, ly + 0.15, lz + d), 0.002,
                       [0.9, 0.8, 0.6, 1]) for k, d in enumerate((-0.01, 0.01))]
sweet_roots = group("SweetRootsHolder", (0, 0, 0), [roots("SweetRoots", (lx, ly + 0.06, lz), 0.045, n=6)])
sweet_shoots = group("SweetShootsHolder", (0, 0, 0), [stalk("SweetShoot", (lx, ly + 0.2, lz), 0.05, leaves=1,
                                                            leaf=0.012)])
new_sweet = new_shoot("NewSweetPotato", "NewSweetPlant", (0.02, 0.03, 0.02), "sweet-shoot", (lx, ly + 0.28, lz), 0.9)
root_setup = hidden(O("RootSetup", [dict(growing("RootSetup", "sweetPotato", ["SweetRootsHolder", "SweetShootsHolder"],
                                                 11), enabled=False), ns.comp("AnimationReset")],
                      [jar, jar_water, sweet] + picks + [sweet_roots, sweet_shoots, new_sweet] +
                      [hidden(bench_label("RootSetupLabel", "Sweet potato in water", (lx, ly + 0.33, lz + 0.08)))]))
root_model = [hidden(O("RootModel", [], [made("RootModelSoil", G.rounded_box((0.5, 0.14, 0.24), 0.01), "soil-block",
                                              (0, TOP + 0.07, 0.15), [0.45, 0.31, 0.18, 1]),
                                         stalk("RootModelPlant", (0, TOP + 0.14, 0.15), 0.18, leaves=3, leaf=0.045)] +
                       [made("RootModelTuber%d" % k, ellipsoid((0.025, 0.05, 0.025)), "root-tuber",
                             (-0.08 + 0.08 * k, TOP + 0.065, 0.02), [0.62, 0.25, 0.3, 1], (0, 0, -30 + 30 * k))
                        for k in range(3)] +
                       [bench_label("RootModelLabel", "Sweet potatoes are swollen roots", MODEL_LABEL_AT)])),
              card("RootModelCard", "A new plant from a root", "A sweet potato is a swollen root. Its buds grow "
                         "shoots and it sends out roots: a whole new plant grows from the root.")]

veg_titles = [title("LeafTitle", "New plant from a leaf"), title("StemTitle", "New plant from a stem"),
              title("RootTitle", "New plant from a root")]
veg_labels_btn = labels_button("VegLabelsButton", [find(leaf_setup, "LeafSetupLabel"), find(stem_setup, "StemSetupLabel"),
                                                   find(root_setup, "RootSetupLabel")])
veg_choice = [Btn(n, c, ((-340 + 340 * k, 130), (320, 64), ui.B, ui.B), color=[0.15, 0.5, 0.25, 1])
              for k, (n, c) in enumerate((("LeafChoice", "From a leaf"), ("StemChoice", "From a stem (potato)"),
                                          ("RootChoice", "From a root (sweet potato)")))]
veg_hint = ui.notice("VegHint", "Choose a part of a plant below, then click it on the bench to let it grow. Click "
                     "the new shoot when it appears.", ((0, 210), (1100, 70), ui.B, ui.B), size=24)
veg_manager = O("VegetativePropagation")
veg_do = ns.on(veg_manager, "VegitativePropogation")
veg_screen = ui.group("VegetativeActivity", [veg_hint] + veg_choice + back_and_reset(
    "Veg", [veg_do("GoBack")], [veg_do("ResetVegetativePropogation")]), active=False)
veg_highlights = [bleaf, potato, sweet, new_leaf, new_potato, new_sweet]
for shoot in (new_leaf, new_potato, new_sweet):
    # The new shoot's plant pulses and is outlined whole while it waits for its click.
    plant = shoot["children"][-1]
    for leaf_ in plant["children"][1:]:
        leaf_["components"].append(ns.comp("Highlight", redCol=40, greenCol=150, blueCol=200,
                                           renderer=R(leaf_, "MeshRenderer")))
        leaf_["components"].append({"type": "MeshOutline", "enabled": False})
    shoot["components"].append(ns.comp("OutlineManager"))
veg_manager["components"].append(ns.comp(
    "VegitativePropogation", active=R(veg_screen), parentAndChildTabsAndLab=refs(TABS_AND_LAB),
    leafSetup=R(leaf_setup), stemSetup=R(stem_setup), rootSetup=R(root_setup), leaf=R(leaf_setup, "Animator"),
    stem=R(stem_setup, "Animator"), root=R(root_setup, "Animator"), bropleaf=R(bleaf, "BoxCollider"),
    potato=R(potato, "BoxCollider"), sweetPotato=R(sweet, "BoxCollider"), newLeaf=R(new_leaf),
    newPotato=R(new_potato), newSweetPotato=R(new_sweet), leafModel=refs(leaf_model),
    stemModel=refs(stem_model), rootModel=refs(root_model),
    resetAnimLeaf=R(leaf_setup, NS + "AnimationReset"), resetAnimPotato=R(stem_setup, NS + "AnimationReset"),
    resetAnimSweetPotato=R(root_setup, NS + "AnimationReset"), childTabs=refs(asexual_buttons),
    titles=refs(veg_titles), labelsBtn=R(veg_labels_btn),
    highlights=refs(veg_highlights, "MeshOutline")))
for b, m in zip(veg_choice, ("OnClickLeaf", "OnClickStem", "OnClickRoot")):
    bind(b, veg_do(m))
screen_kids += [veg_screen] + veg_titles + [veg_labels_btn, leaf_model[1], stem_model[1], root_model[1]]
world_kids += [leaf_setup, stem_setup, root_setup, leaf_model[0], stem_model[0], root_model[0], veg_manager]

# --- spore formation ---------------------------------------------------------------------------------

BREAD = [0.93, 0.8, 0.55, 1]
CRUMB = (0.96, 0.88, 0.68)


def mould_picture(asset, spots, seed):
    import random
    rnd = random.Random(seed)
    shapes = [("rect", 0, 0, 1, 1, 0.0, CRUMB)]
    for _ in range(spots):
        x, y, r = rnd.uniform(0.1, 0.9), rnd.uniform(0.1, 0.9), rnd.uniform(0.03, 0.08)
        shapes += [("circle", x, y, r, (0.92, 0.94, 0.9)), ("circle", x, y, r * 0.45, (0.2, 0.22, 0.2))]
    return {"asset": drawn_picture(asset, 128, 128, shapes)}


MOULDS = [mould_picture("textures/ModesOfReproduction/Mould%d.png" % (k + 1), n, k) for k, n in enumerate((4, 12, 26))]
plate_profile = [(0, 0), (0.08, 0), (0.11, 0.012), (0.105, 0.014), (0, 0.006)]


def bread_slice(name, at, mould=None, outline=False):
    x, y, z = at
    body = made(name, G.rounded_box((0.12, 0.024, 0.11), 0.008), "bread", (x, y + 0.012, z), BREAD)
    top = made(name + "Top", G.rounded_box((0.11, 0.003, 0.1), 0.001), "bread-top", (x, y + 0.0245, z),
               [1, 1, 1, 1])
    if mould:
        top["components"][0]["material"]["textures"] = {"_MainTex": mould}
    if outline:
        body["components"].append({"type": "MeshOutline", "enabled": False})
        body["components"].append({"type": "BoxCollider", "size": [0.12, 0.024, 0.11]})
    return body, top


def one_clip(name, state):
    """A bread scene's animator (off until its scene is shown): the one clip it plays."""
    return {"type": "Animator", "enabled": False, **Anim(name, [], [state], [], state["name"])}


# Scene 1: a slice of bread moistened with a dropper, then put away in a box.
s1_plate = made("Plate1", G.revolve(plate_profile, 36), "plate", (0, TOP, 0.12), [0.96, 0.96, 0.94, 1])
s1_bread, s1_top = bread_slice("Bread1", (0, TOP + 0.014, 0.12), outline=True)
s1_bread["children"].append(s1_top)
s1_top["transform"]["position"] = [0, 0.0125, 0]
s1_plate["children"].append(s1_bread)
s1_bread["transform"]["position"] = [0, 0.026, 0]
dropper = group("Dropper", (0.2, TOP, 0.12), [
    made("DropperBottle", G.revolve([(0, 0), (0.02, 0), (0.022, 0.06), (0.008, 0.075), (0, 0.075)], 24), "dropper",
         (0, 0, 0), [0.55, 0.75, 0.95, 0.8]),
    made("DropperBulb", ellipsoid((0.009, 0.014, 0.009)), "bulb", (0, 0.085, 0), [0.15, 0.15, 0.18, 1])])
drops = hidden(O("Drops", [], [made("Drop%d" % k, ellipsoid((0.004, 0.006, 0.004)), "drop", (0.03 * k - 0.03, 0, 0),
                                    WATER) for k in range(3)], pos=(0, TOP + 0.1, 0.12)))
box = group("DarkBox", (0, TOP, 0.45), [made("DarkBoxBody", G.vessel([(0, 0), (0.18, 0), (0.18, 0.1)], 0.01, False, 4)
                                              .moved(rot=lambda v: (v[0] * 0.7071 - v[2] * 0.7071, v[1],
                                                                    v[0] * 0.7071 + v[2] * 0.7071)), "box",
                                              (0, 0, 0), [0.3, 0.22, 0.15, 1])])
scene1_anim = one_clip("BreadScene1", St("Moisten", 11, curves=[
    move("Dropper", (0, (0.2, TOP, 0.12)), (1.5, (0.02, TOP + 0.11, 0.12)), (4, (0.02, TOP + 0.11, 0.12)),
         (5, (0.2, TOP, 0.12))),
    show("Drops", (0, False), (1.6, True), (4, False)),
    move("Drops", (1.6, (0, TOP + 0.1, 0.12)), (2.4, (0, TOP + 0.045, 0.12)), (2.5, (0, TOP + 0.1, 0.12)),
         (3.3, (0, TOP + 0.045, 0.12))),
    move("Plate1", (5, (0, TOP, 0.12)), (6.5, (0, TOP + 0.08, 0.3)), (8, (0, TOP + 0.012, 0.45)))]))
bread_scene1 = hidden(O("BreadScene1", [scene1_anim], [s1_plate, dropper, drops, box]))

# Scene 2: three days later, the box opened: mould on the bread, looked at through a hand lens.
s2_plate = made("Plate2", G.revolve(plate_profile, 36), "plate", (0, TOP, 0.12), [0.96, 0.96, 0.94, 1])
s2_bread, s2_top = bread_slice("Bread2", (0, TOP + 0.014, 0.12), MOULDS[0], outline=True)
lens = group("HandLens", (0.22, TOP, 0.1), [
    made("LensRim", G.revolve([(0.035, -0.004), (0.04, -0.004), (0.04, 0.004), (0.035, 0.004)], 36), "lens-rim",
         (0, 0.004, 0), [0.2, 0.2, 0.22, 1]),
    made("LensGlass", G.revolve([(0, -0.002), (0.036, -0.001), (0.036, 0.001), (0, 0.002)], 36), "lens-glass",
         (0, 0.004, 0), apparatus.GLASS),
    apparatus.rod("LensHandle", (0.04, 0.004, 0), (0.11, 0.004, 0), 0.007, apparatus.WOOD)])
scene2_anim = one_clip("BreadScene2", St("Look", 5.5, curves=[move("HandLens", (0, (0.22, TOP, 0.1)),
                                                                   (2, (0.03, TOP + 0.09, 0.12)),
                                                                   (5.5, (0.03, TOP + 0.09, 0.12)))]))
bread_scene2 = hidden(O("BreadScene2", [scene2_anim, ns.comp("AnimationReset")],
                        [s2_plate, s2_bread, s2_top, lens,
                         bench_label("BreadScene2Label", "Three days later", (0, TOP + 0.12, 0.2))]))

# Scene 3: a fresh slice sprayed with water carrying spores: the mould spreads over it.
s3_plate = made("Plate3", G.revolve(plate_profile, 36), "plate", (0, TOP, 0.12), [0.96, 0.96, 0.94, 1])
s3_bread, s3_top = bread_slice("Bread3", (0, TOP + 0.014, 0.12), MOULDS[0])
bottle = unit_part("SprayBottle", sprayer_mesh, "spray-bottle", (0.22, TOP, 0.12), [0.3, 0.7, 0.4, 1])
bottle["components"][-1]["enabled"] = True
mist3 = particles("SporeMist", (0.1, TOP + 0.15, 0.12), [0.4, 0.42, 0.4, 0.8], 0.008, 0.2, 0.5, 50)
scene3_anim = one_clip("BreadScene3", St("Spray", 12, events=[(8, "ChangeTexture2")], curves=[
    move("SprayBottle", (0, bottle["transform"]["position"]), (1.5, (0.14, TOP + 0.1, 0.12)),
         (6, (0.14, TOP + 0.1, 0.12)), (7.5, bottle["transform"]["position"])),
    show("SporeMist", (0, False), (1.6, True), (6, False))]))
bread_scene3 = hidden(O("BreadScene3", [scene3_anim, ns.comp("AnimationReset"), ns.comp("MouldEvents")],
                        [s3_plate, s3_bread, s3_top, bottle, hidden(mist3),
                         bench_label("BreadScene3Label", "Spray bottle of water with mould spores", (0.22, TOP + 0.23, 0.12))]))
# The sporangium model: threads (hyphae) over the bread, upright stalks with round spore cases.
hyphae = [apparatus.tube("Hypha%d" % k, [(-0.2 + 0.13 * k, TOP + 0.04, 0.1), (-0.14 + 0.13 * k, TOP + 0.05, 0.16),
                                         (-0.08 + 0.13 * k, TOP + 0.04, 0.2)], 0.004, [0.95, 0.95, 0.9, 1])
          for k in range(4)]
stalks = []
for k in range(5):
    x = -0.2 + 0.1 * k
    h = 0.16 + 0.03 * (k % 2)
    stalks += [apparatus.rod("SporangiumStalk%d" % k, (x, TOP + 0.04, 0.15), (x, TOP + h, 0.15), 0.004,
                             [0.95, 0.95, 0.9, 1]),
               made("Sporangium%d" % k, ellipsoid((0.022, 0.022, 0.022)), "sporangium", (x, TOP + h + 0.018, 0.15),
                    [0.15, 0.15, 0.18, 1])]
sporangium_labels = hidden(O("SporangiumLabels", [], [
    bench_label("SporangiumLabel", "Sporangium (spore case)", (-0.1, TOP + 0.26, 0.15)),
    bench_label("HyphaeLabel", "Hyphae (threads)", (0.25, TOP + 0.06, 0.1))]))
sporangium_model = hidden(O("SporangiumModel", [], [made("MouldBase", G.rounded_box((0.55, 0.04, 0.3), 0.01),
                                                         "mould-base", (0, TOP + 0.02, 0.15), BREAD)] + hyphae + stalks +
                            [sporangium_labels]))
spore_titles = [title("SporeTitle1", "Spore formation: moist bread"), title("SporeTitle2", "Spore formation: mould"),
                title("SporeTitle3", "Spore formation: spores spread")]
sporangium_title = title("SporangiumTitle", "Bread mould (Rhizopus) up close")
spore_labels_btn = labels_button("SporeLabelsButton", [sporangium_labels])
spore_hint = ui.notice("SporeHint", "Click the bread, or the spray bottle, to see what happens.",
                       ((0, 140), (900, 70), ui.B, ui.B), size=24)
spore_manager = O("SporeFormation")
spore_do = ns.on(spore_manager, "SporeFormation")
spore_screen = ui.group("SporeActivity", [spore_hint] + back_and_reset(
    "Spore", [spore_do("GoBack")], [spore_do("ResetSporeFormation")]), active=False)
SPORE_CARDS = [("Moist bread", "A slice of bread is moistened and kept in a warm, dark place for two or three days.",
                "SporeNext1", "Next", "OnNext"),
               ("Mould grows", "White cottony threads cover the bread: the mould Rhizopus. The small black dots are "
                "its spore cases.", "SporeNext2", "Next", "OnNext2"),
               ("Spores spread", "Spores are light and are carried by air and water. On moist food each grows into "
                "new mould.", "SporeZoom", "Zoom in", "OnClickZoomIn")]
spore_cards = [card("SporeInfo%d" % (k + 1), heading, said,
                    [Btn(b, c, ((0, 20), (200, 56), ui.B, ui.B), [spore_do(m)])])
               for k, (heading, said, b, c, m) in enumerate(SPORE_CARDS)]
bread_scene3["components"][-1]["spores"] = R(spore_manager, NS + "SporeFormation")
spore_manager["components"].append(ns.comp(
    "SporeFormation", active=R(spore_screen), parentAndChildTabsAndLab=refs(TABS_AND_LAB),
    breadScene1=R(bread_scene1), breadScene2=R(bread_scene2), breadScene3=R(bread_scene3),
    animator1=R(bread_scene1, "Animator"), animator2=R(bread_scene2, "Animator"), animator3=R(bread_scene3, "Animator"),
    infoPanel1=R(spore_cards[0]), infoPanel2=R(spore_cards[1]), infoPanel3=R(spore_cards[2]),
    sceneTitle=refs(spore_titles), bread1=R(s1_bread, "MeshOutline"), bread2=R(s2_bread, "MeshOutline"),
    sprayBottle=R(bottle, "MeshOutline"), mold1rend=R(s2_top, "MeshRenderer"), mold2rend=R(s3_top, "MeshRenderer"),
    mold1=MOULDS[0], mold2=MOULDS[1], mold3=MOULDS[2], scene2=R(bread_scene2, NS + "AnimationReset"),
    scene3=R(bread_scene3, NS + "AnimationReset"), sporangiumModel=R(sporangium_model),
    sporangiumTitle=R(sporangium_title), labelsBtn=R(spore_labels_btn), breadPos=R(s1_plate), platePos=R(dropper)))
screen_kids += [spore_screen] + spore_titles + [sporangium_title, spore_labels_btn] + spore_cards
world_kids += [bread_scene1, bread_scene2, bread_scene3, sporangium_model, spore_manager]

# --- fragmentation -----------------------------------------------------------------------------------

stand = made("ModelStand", G.rounded_box((0.6, 0.03, 0.2), 0.008), "stand", (0, TOP + 0.015, 0.15), apparatus.WOOD)
cells = []
for k in range(7):
    x = -0.24 + 0.08 * k
    cell_mesh = G.revolve([(0, -0.04), (0.02, -0.039), (0.022, -0.03), (0.022, 0.03), (0.02, 0.039), (0, 0.04)], 24)
    cells.append(made("SpirogyraCell%d" % k, cell_mesh.moved(rot=lambda v: (v[1], -v[0], v[2])), "spirogyra-cell",
                      (x, TOP + 0.09, 0.15), [0.55, 0.85, 0.55, 0.55]))
    helix = [(x - 0.035 + 0.07 * t / 16, TOP + 0.09 + 0.015 * math.cos(t * 0.9), 0.15 + 0.015 * math.sin(t * 0.9))
             for t in range(17)]
    cells.append(apparatus.tube("Chloroplast%d" % k, helix, 0.003, [0.1, 0.5, 0.12, 1]))
props_ = [apparatus.rod("FilamentPost%d" % k, (x, TOP + 0.03, 0.15), (x, TOP + 0.068, 0.15), 0.006, apparatus.METAL)
          for k, x in enumerate((-0.2, 0.2))]
filament_hit = {"type": "BoxCollider", "size": [0.58, 0.05, 0.05], "center": [0, TOP + 0.09, 0.15]}
spirogyra = hidden(O("SpirogyraModel", [filament_hit], [stand] + props_ + cells +
                     [bench_label("SpirogyraLabel", "A filament of spirogyra (much enlarged)", (0, TOP + 0.15, 0.18))]))
frag_title = title("SpirogyraTitle", "Fragmentation in spirogyra")
frag = O("Fragmentation")
frag_do = ns.on(frag, "Fragmentation")
FRAG_OPTIONS = ["Only one of the pieces lives on", "All the pieces die", "Each piece grows into a new filament",
                "It is a way of asexual reproduction", "The pieces join up again"]
frag_options = [Btn("FragOption%d" % (k + 1), s, ((0, -120 - 62 * k), (760, 54), ui.T, ui.T),
                    [frag_do("Option%d" % (k + 1))], color=ui.WHITE, size=22, ink=ui.INK)
                for k, s in enumerate(FRAG_OPTIONS)]
frag_submit = Btn("FragSubmit", "Submit", ((-120, 24), (200, 56), ui.B, ui.B), [frag_do("OnSubmit")], active=False)
frag_explain = Btn("FragExplain", "Explain", ((120, 24), (200, 56), ui.B, ui.B), [frag_do("OnClickShowExplanation")],
                   active=False)
frag_panel = ui.panel("FragQuestion", [ui.text_at("FragQuestionText", "A filament of spirogyra breaks into pieces. "
                                                  "What is true? Mark every right answer.",
                                                  ((0, -20), (760, 80), ui.T, ui.T), 26)] +
                      frag_options + [frag_submit, frag_explain], CARD, False, ((40, -40), (840, 540), ui.L, ui.L))
PAGES = ["Spirogyra is a green alga made of a row of cells, one filament.",
         "When the filament is mature it breaks into two or more pieces, the fragments.",
         "Each fragment has whole, living cells that go on dividing.",
         "So each fragment grows into a new filament, the same as the first.",
         "Making new living things from pieces is fragmentation: asexual reproduction with one parent."]
frag_pages = []
for k, said in enumerate(PAGES):
    kids = [ui.text_at("ExplanationText%d" % (k + 1), "%d. %s" % (k + 1, said), ((0, 30), (720, 180), ui.C, ui.C), 26),
            Btn("ExplanationPrevious%d" % (k + 1), "Previous", ((-130, 20), (220, 56), ui.B, ui.B),
                [frag_do("PreviousPanel")]),
            Btn("ExplanationNext%d" % (k + 1), "Next", ((130, 20), (220, 56), ui.B, ui.B), [frag_do("NextPanel")],
                active=k < len(PAGES) - 1)]
    frag_pages.append(ui.panel("Explanation%d" % (k + 1), kids, CARD, False, ((40, -40), (840, 360), ui.L, ui.L)))
frag_hint = ui.notice("FragHint", "Click the filament to answer a question about it.", ((0, 140), (800, 70), ui.B, ui.B),
                      size=24)
frag_screen = ui.group("FragmentationActivity", [frag_hint] + back_and_reset("Frag", [frag_do("GoBack")],
                                                                              [frag_do("RestartFragmentation")]),
                       active=False)
frag["components"].append(ns.comp(
    "Fragmentation", active=R(frag_screen), parentAndChildTabsAndLab=refs(TABS_AND_LAB),
    spyrogiraModel=R(spirogyra), spyrogiratitle=R(frag_title), panel=R(frag_panel), options=refs(frag_options),
    submitBtn=R(frag_submit), showExplanation=R(frag_explain), explanationPanel=refs(frag_pages)))
screen_kids += [frag_screen, frag_title, frag_panel] + frag_pages
world_kids += [spirogyra, frag]

# --- regeneration ------------------------------------------------------------------------------------

PLANARIA = [0.45, 0.35, 0.3, 1]
GROWN = [0.72, 0.62, 0.55, 1]


def planaria_mesh(u0=0.0, u1=1.0, length=0.42):
    """The flatworm's body from u0 (head) to u1 (tail) of its length, along x: one flat smooth body,
    the head's two ear-like points on a piece that holds the head."""
    half = (u1 - u0) * length / 2
    mid = -((u0 + u1) / 2 - 0.5) * length
    body = ellipsoid((half, 0.01, 0.055 * min(1.0, 0.5 + (u1 - u0))), 24).moved(offset=(mid, 0, 0))
    if u0 < 0.05:
        ears = [ellipsoid((0.02, 0.007, 0.014), 12).moved(offset=(length / 2 - 0.04, 0, side * 0.045))
                for side in (-1, 1)]
        body = body.merged(*ears)
    return body


def planaria(name, pos):
    """A whole planaria with its two eyespots."""
    o = made(name, planaria_mesh(), "planaria", pos, PLANARIA)
    for side in (-1, 1):
        o["children"].append(made(name + "Eye" + ("L" if side < 0 else "R"), ellipsoid((0.004, 0.003, 0.004)),
                                  "eyespot", (0.17, 0.009, side * 0.016), [0.05, 0.05, 0.05, 1]))
    return o


# The microscope with the planaria's slide beside it; the slide goes onto the stage. The bench's
# camera stands little higher than a full-sized microscope's eyepiece and looks down on it, so the
# microscope is a smaller one, nearer the camera, its eyepiece well inside the window's top.
SCOPE_AT, SCOPE_SCALE = (0.05, TOP, 0.4), 0.62
scope = apparatus.microscope("Microscope", SCOPE_AT, comps=[{"type": "BoxCollider", "size": [0.22, 0.5, 0.3],
                                                             "center": [0, 0.25, 0.04]}])
scope["transform"]["scale"] = [SCOPE_SCALE] * 3
slide_at = (-0.2, TOP, 0.3)
stage_at = (SCOPE_AT[0], TOP + 0.22 * SCOPE_SCALE + 0.004, SCOPE_AT[2] - 0.02 * SCOPE_SCALE)
scope_slide = apparatus.slide("PlanariaSlide", slide_at, comps=[{"type": "BoxCollider", "size": [0.08, 0.02, 0.03]}])
slide_anim = Toggle("MicroscopeSetup", "isSlide", "SlideIn", on_len=1.6, back=[move("PlanariaSlide", (0, slide_at))],
                    curves=[move("PlanariaSlide", (0, slide_at), (0.8, (-0.08, TOP + 0.22, 0.36)), (1.6, stage_at))])
scope_label = bench_label("MicroscopeLabel", "Planaria on a slide: click it", (-0.2, TOP + 0.06, 0.3),
                          active=False)
micro_setup = hidden(O("MicroscopeSetup", [slide_anim], [scope, scope_slide]))
regen = O("Regeneration")
regen_do = ns.on(regen, "Regenaration")
eye_clip = ui.rect(O("EyepieceVideo", [{"type": "RawImage", "color": VIDEO_SCREEN},
                                        {"type": "VideoPlayer", "source": "Url", "playOnAwake": False, "isLooping": True},
                                        ns.comp("VideoScript", videoName="PlanariaGliding")], ui=True),
                   (0, -96), (320, 180), ui.T, ui.T)
eye_view = ui.panel("EyepieceView", [
    ui.text_at("EyepieceText", "Through the eyepiece: a planaria, a small flatworm that lives in ponds.",
               ((0, -20), (560, 70), ui.T, ui.T), 24), eye_clip,
    Btn("LookCloser", "Look closer", ((0, 24), (260, 60), ui.B, ui.B), [regen_do("OnClickEye")])],
    CARD, False, ((-40, -120), (620, 420), ui.RIGHT, ui.RIGHT))
regen_hint = ui.notice("RegenHint", "Click the slide to put it under the microscope.",
                       ((0, 140), (800, 70), ui.B, ui.B), size=24)
# The dish's lights shine softly straight down over it: low, slanted and bright, they drew two yellow
# ovals, larger than the dish, across the table.
spots = [O("Spotlight%d" % k, [{"type": "Light", "lightType": "Spot", "intensity": 0.35, "spotAngle": 70,
                                "color": [1, 0.98, 0.92, 1]}], pos=(x, TOP + 1.0, 0.15), rot=(90, 0, 0), active=False)
         for k, x in enumerate((-0.3, 0.3))]
planaria_title = title("PlanariaTitle", "Regeneration in planaria")
main_planaria = hidden(O("PlanariaModel", [], [made("PlanariaDish", G.revolve(plate_profile, 36).moved(scale=(2.2, 1, 1.3)),
                                                    "dish", (0, TOP, 0.15), [0.9, 0.95, 1, 0.9]),
                                               planaria("MainPlanaria", (0, TOP + 0.022, 0.15))]))
# Four ways of cutting it: each view holds its pieces at five stages of regrowing, one shown at a time.
CUTS = [("Across in two", [(0, 0.5), (0.5, 1)]),
        ("Into three", [(0, 0.33), (0.33, 0.66), (0.66, 1)]),
        ("Head split in two", None),
        ("Into four", [(0, 0.25), (0.25, 0.5), (0.5, 0.75), (0.75, 1)])]
STAGE_WORDS = ["Just cut: the pieces lie apart.", "The cut edges heal over.", "New tissue begins to grow.",
               "The missing parts take shape.", "Each piece is a whole new planaria."]
cut_btns, cut_models, cut_sliders = [], [], []
for c, (caption, pieces) in enumerate(CUTS):
    stages = []
    for st in range(5):
        f = st / 4
        kids = []
        if pieces is None:
            # The head split lengthwise: each half regrows its other half, so it ends with two heads.
            for side in (-1, 1):
                half = made("Cut%dStage%dHalf%s" % (c + 1, st, "L" if side < 0 else "R"),
                            planaria_mesh(0, 0.45).moved(scale=(1, 1, 0.5 + 0.5 * f)), "planaria-head",
                            (0.18 - 0.05 * f, TOP + 0.022, 0.15 + side * (0.04 + 0.03 * f)), PLANARIA,
                            (0, side * 12 * (1 - f), 0))
                kids.append(half)
            kids.append(made("Cut%dStage%dBody" % (c + 1, st), planaria_mesh(0.45, 1), "planaria", (0, TOP + 0.022, 0.15),
                             PLANARIA))
        else:
            for p, (u0, u1) in enumerate(pieces):
                x = (0.5 - (u0 + u1) / 2) * 0.42 * 1.5
                kids.append(made("Cut%dStage%dPiece%d" % (c + 1, st, p), planaria_mesh(u0, u1), "planaria",
                                 (x, TOP + 0.022, 0.15), PLANARIA))
                grown = max(f * (1 - (u1 - u0)), 0.02)
                if st > 0:
                    kids.append(made("Cut%dStage%dGrowth%d" % (c + 1, st, p),
                                     ellipsoid((0.21 * grown, 0.009, 0.04)), "regrowth",
                                     (x + (0.02 if u0 > 0 else -0.02) * (1 if u0 > 0 else -1), TOP + 0.022, 0.15),
                                     GROWN))
        stages.append(O("Cut%dStage%d" % (c + 1, st), [], kids, active=st == 0))
    cut_models.append(hidden(O("CutModel%d" % (c + 1), [], [made("CutDish%d" % (c + 1), G.revolve(plate_profile, 36)
                                                                  .moved(scale=(3.4, 1, 1.6)), "dish",
                                                                  (0, TOP, 0.15), [0.9, 0.95, 1, 0.9])] + stages)))
    words = [hidden(ui.text_at("Cut%dWords%d" % (c + 1, st), w, ((0, -20), (560, 70), ui.T, ui.T), 24))
             for st, w in enumerate(STAGE_WORDS)]
    words[0]["active"] = True
    bar = ui.rect(ui.slider("Cut%dSlider" % (c + 1), 0, 4, 0, whole=True), (0, 0), (360, 30), ui.C, ui.C)
    down = Btn("Cut%dDown" % (c + 1), "-", ((-230, 0), (60, 56), ui.C, ui.C))
    up = Btn("Cut%dUp" % (c + 1), "+", ((230, 0), (60, 56), ui.C, ui.C))
    panel = ui.panel("Cut%dPanel" % (c + 1), words + [bar, down, up, ui.text_at(
        "Cut%dCaption" % (c + 1), "Drag the slider to watch the pieces regrow.", ((0, 14), (560, 40), ui.B, ui.B), 22)],
        CARD, False, ((0, 110), (640, 200), ui.B, ui.B))
    ns.add(panel, "SliderScriptForPlanaria", mainSlider1=R(bar, "Slider"), panels1=refs(stages),
           discriptions1=refs(words))
    bind_each((down, up), panel, NS + "SliderScriptForPlanaria", ("valueDecreace1", "valueIncreace1"))
    cut_sliders.append(panel)
    cut_btns.append(Btn("CutButton%d" % (c + 1), caption, ((-450 + 300 * c, 110), (280, 60), ui.B, ui.B),
                        [regen_do("ClickCut%d" % (c + 1))], active=False))
regen_screen = ui.group("RegenerationActivity", [regen_hint] +
                        back_and_reset("Regen", [regen_do("GoBack")], [regen_do("ResetToPlanaria")], "Cut again"),
                        active=False)
regen_labels_btn = labels_button("RegenLabelsButton", [scope_label])
regen["components"].append(ns.comp(
    "Regenaration", active=R(regen_screen), parentAndChildTabsAndLab=refs(TABS_AND_LAB),
    microScopeSetup=R(micro_setup), animator=R(micro_setup, "Animator"), label=R(scope_label),
    labelsBtn=R(regen_labels_btn), eye=R(eye_view), eyeBudding=R(regen_hint), spotlight=refs(spots),
    planariaTitle=R(planaria_title), mainPlanariaModel=R(main_planaria), cutBtns=refs(cut_btns, "Button"),
    cutModels=refs(cut_models), sliders=refs(cut_sliders), restCutModels=[],
    mouseMovement=R(camera, NS + "MouseMovement")))
component(find(eye_view, "LookCloser"), "Button")["onClick"].append(set_active(micro_setup, False))
screen_kids += [regen_screen, regen_labels_btn, eye_view, planaria_title] + cut_btns + cut_sliders
world_kids += [micro_setup, scope_label, main_planaria] + spots + cut_models + [regen]

# --- videos: multiple fission, pollination, double fertilisation -------------------------------------

VIDEO_AT = ((0, 60), (1120, 630), ui.C, ui.C)


def video(name, kind, clip, where=VIDEO_AT, kids=(), **fields):
    """A video panel (hidden) playing `clip`: the player on its raw image and the notice it writes
    when the clip is missing (child 0), then `kids`."""
    missing = ui.text_at(name + "Missing", "", ((0, 0), (-20, -20), (0, 0), ui.C, (1, 1)), 22)
    return film.screen(NS, name, clip, where, missing, False, kids, kind=kind, **fields)


caption = functools.partial(ui.notice, where=((0, 150), (1120, 70), ui.B, ui.B), size=24)

# Multiple fission: the introduction, then the pond with water and food or without.
mf = O("MultipleFission")
mf_do = ns.on(mf, "MultipleFission")
MF_VIDEOS = ["MultipleFissionIntro", "FissionWithWaterAndFood", "FissionWithoutWaterAndFood", "CystWithWaterAndFood",
             "CystWithoutWaterAndFood"]
mf_panels = [video("FissionVideo%d" % k, "videoScript1", clip) for k, clip in enumerate(MF_VIDEOS)]
MF_CHOICES = [("WaterAndFoodButton", "With water and food", "OnClickWaterAndFood"),
              ("NoWaterAndFoodButton", "Without water and food", "OnClickNoWaterAndFood"),
              ("WaterComesBackButton", "Water and food come back", "OnClickWAF"),
              ("StillDryButton", "Still no water and food", "OnClickNWAF")]
mf_buttons = [Btn(n, c, ((-190 + 380 * (k % 2), 40), (360, 60), ui.B, ui.B), [mf_do(m)], active=False,
                  color=[0.15, 0.5, 0.25, 1]) for k, (n, c, m) in enumerate(MF_CHOICES)]
mf_title = title("FissionTitle", "Multiple fission")
mf_screen = ui.group("MultipleFissionActivity", back_and_reset(
    "Fission", [mf_do("GoBack")], [mf_do("ResetMultipleFission"), set_active(mf_buttons[0], True),
                                    set_active(mf_buttons[1], True)]), active=False)
mf["components"].append(ns.comp(
    "MultipleFission", active=R(mf_screen), parentAndChildTabs=[R(tab_bar), R(welcome)], title=R(mf_title),
    videoPlayers=refs(mf_panels), optionBtns=refs(mf_buttons, "Button")))
screen_kids += [mf_screen, mf_title] + mf_panels + mf_buttons
world_kids.append(mf)

# Pollination: its video with two captions, the six-option question, then the matching question.
pollination = O("Pollination")
poll_do = ns.on(pollination, "Pollination")
manager = O("UIManager")
poll_pause = Btn("PollinationPause", "Pause", ((-120, 40), (200, 56), ui.B, ui.B), [ns.call(manager, "UIManager", "PauseVideo")])
poll_play = Btn("PollinationPlay", "Play", ((120, 40), (200, 56), ui.B, ui.B), [ns.call(manager, "UIManager", "PlayVideo")])
poll_text1 = caption("PollinationCaption1", "Pollination: pollen is carried from the anther to the stigma.")
poll_text2 = caption("PollinationCaption2", "Bees, birds, wind and water all carry pollen between flowers.",
                     active=False)
poll_video = video("PollinationVideo", "videoScript2", "Pollination", kids=[poll_text1, poll_text2],
                   pollination=R(pollination, NS + "Pollination"), pauseBtn=R(poll_pause), playBtn=R(poll_play))
POLL_OPTIONS = ["Pollen moves from an anther to a stigma", "Pollination happens inside the ovary",
                "Insects can carry pollen", "Wind can carry pollen",
                "Self-pollination stays within one flower or plant", "Cross-pollination joins two plants of a kind"]
poll_options = [Btn("PollOption%d" % (k + 1), s, ((0, -120 - 62 * k), (860, 54), ui.T, ui.T),
                    [poll_do("Option%d" % (k + 1))], color=ui.WHITE, size=22, ink=ui.INK)
                for k, s in enumerate(POLL_OPTIONS)]
poll_submit = Btn("PollSubmit", "Submit", ((0, 24), (200, 56), ui.B, ui.B), [poll_do("OnSubmit")], active=False)
poll_panel = ui.panel("PollinationQuestion", [ui.text_at(
    "PollQuestionText", "Which of these are true of pollination? Mark every right answer.",
    ((0, -20), (860, 80), ui.T, ui.T), 26)] + poll_options + [poll_submit], CARD, False,
    ((0, 40), (940, 600), ui.C, ui.C))
# The matching question: two pairs of boxes, each box matched by an arrow to an option of its pair.
match = O("PollinationMatching")
match_do = ns.on(match, "PollinationQuiz")
BOXES = [("Self-pollination", "OnClickFirstButton"), ("Cross-pollination", "OnClickSecondButton"),
         ("Flowers pollinated by insects", "OnClickThirdButton"), ("Flowers pollinated by wind", "OnClickFourthButton")]
OPTS = ["Pollen from another plant", "Pollen from the same flower", "Bright petals and nectar",
        "Light, dry pollen in plenty"]


def row_y(k):
    """The height of box or option k: two rows a pair, the lower pair under the upper."""
    return 150 - 95 * k - (40 if k > 1 else 0)


boxes = [Btn("MatchBox%d" % (k + 1), said, ((-300, row_y(k)), (330, 70), ui.C, ui.C), [match_do(m)],
             color=[0.15, 0.5, 0.25, 1], size=22) for k, (said, m) in enumerate(BOXES)]
opts = [Btn("MatchOption%d" % (k + 1), said, ((300, row_y(k)), (330, 70), ui.C, ui.C), color=ui.NAVY, size=22)
        for k, said in enumerate(OPTS)]


def arrow_sprite(kind):
    """An arrow across the gap between a box and an option: straight, or down or up a row."""
    y0, y1 = {"straight": (0.5, 0.5), "down": (0.2, 0.8), "up": (0.8, 0.2)}[kind]
    asset = "sprites/ModesOfReproduction/Arrow_%s.png" % kind
    tip = (0.96, y1)
    back = (0.88, y1 + (y0 - y1) * 0.1)
    return {"asset": drawn_picture(asset, 256, 128, [
        ("line", [(0.04, y0), (0.9, y1 + (y0 - y1) * 0.04)], 0.05, (1, 1, 1)),
        ("poly", [tip, (back[0] - 0.02, back[1] - 0.16), (back[0] - 0.02, back[1] + 0.16)], (1, 1, 1))])}


ARROWS = {"straight": arrow_sprite("straight"), "down": arrow_sprite("down"), "up": arrow_sprite("up")}


def arrows(prefix, pair, color, active=False):
    """The four arrows of a pair, in the quiz's order: box 1 to option 0, box 1 to option 1, box 2 to
    option 0, box 2 to option 1."""
    top, bottom = row_y(2 * pair), row_y(2 * pair + 1)
    out = []
    for k, (kind, y0, y1) in enumerate((("straight", top, top), ("down", top, bottom), ("up", bottom, top),
                                        ("straight", bottom, bottom))):
        h = abs(y1 - y0) + 40
        out.append(ui.rect(O("%s%d" % (prefix, k), [{"type": "Image", "color": list(color), "raycastTarget": False,
                                                      "sprite": ARROWS[kind]}], ui=True, active=active),
                           (0, (y0 + y1) / 2), (250, h), ui.C, ui.C))
    return out


BLUE_ARROW, RED_ARROW, GREEN_ARROW = [0.18, 0.42, 0.8, 1], [1, 81 / 255, 67 / 255, 1], [140 / 255, 1, 134 / 255, 1]
arrows_top, arrows_bottom = arrows("ArrowTop", 0, BLUE_ARROW), arrows("ArrowBottom", 1, BLUE_ARROW)
red_top, green_top = arrows("RedArrowTop", 0, RED_ARROW), arrows("GreenArrowTop", 0, GREEN_ARROW)
red_bottom, green_bottom = arrows("RedArrowBottom", 1, RED_ARROW), arrows("GreenArrowBottom", 1, GREEN_ARROW)
match_submit = Btn("MatchSubmit", "Submit", ((0, 24), (200, 56), ui.B, ui.B), [match_do("OnSubmit")])
match_panel = ui.panel("MatchingQuestion", [ui.text_at(
    "MatchQuestionText", "Click a box on the left, then the option it goes with.", ((0, -20), (900, 60), ui.T, ui.T),
    26)] + boxes + opts + arrows_top + arrows_bottom + red_top + green_top + red_bottom + green_bottom + [match_submit],
    CARD, False, ((0, 40), (1000, 640), ui.C, ui.C))
# The reset opens the video as its tab does, with its Pause and Play (the video's end hid Play).
poll_screen = ui.group("PollinationActivity", back_and_reset("Poll", [poll_do("GoBack")],
                                                          [poll_do("ResetPollination"), set_active(poll_play, True)]),
                       active=False)
match["components"].append(ns.comp(
    "PollinationQuiz", panel=R(match_panel), active=R(poll_screen), submitBtn=R(match_submit),
    topOptions=refs(opts[:2], "Button"), bottomOptions=refs(opts[2:], "Button"),
    topOpt=refs(opts[:2]), arrowsTop=refs(arrows_top), arrowsBottom=refs(arrows_bottom),
    redArrows=refs(red_top), greenArrows=refs(green_top), redArrows2=refs(red_bottom),
    greenArrows2=refs(green_bottom)))
bind(poll_screen["children"][0], match_do("GoBack"), poll_do("GoBack"), set_active(poll_pause, False),
     set_active(poll_play, False))
pollination["components"].append(ns.comp(
    "Pollination", active=R(poll_screen), parentAndChildTabsAndLab=refs(TABS_AND_LAB), panel=R(poll_panel),
    options=refs(poll_options), submitBtn=R(poll_submit), videoPlayer=R(poll_video), pauseBtn=R(poll_pause),
    text1=R(poll_text1), text2=R(poll_text2), quiz=R(match, NS + "PollinationQuiz"),
    quiz2=R(match, NS + "PollinationQuiz")))
screen_kids += [poll_screen, poll_video, poll_pause, poll_play, poll_panel, match_panel]
world_kids += [pollination, match]

# Double fertilisation: its video with two captions, then picture questions answered by two buttons.
df_pause = Btn("FertilisationPause", "Pause", ((-120, 40), (200, 56), ui.B, ui.B), [ns.call(manager, "UIManager", "PauseVideo")])
df_play = Btn("FertilisationPlay", "Play", ((120, 40), (200, 56), ui.B, ui.B), [ns.call(manager, "UIManager", "PlayVideo")])
df_text1 = caption("FertilisationCaption1", "A pollen tube grows down to the ovule with two male gametes.")
df_text2 = caption("FertilisationCaption2", "One gamete joins the egg, the other the two polar nuclei.",
                   active=False)
DF_QUESTIONS = [("A male gamete fuses with the egg and makes the zygote.", 1),
                ("Two fusions happen in one embryo sac: with the egg and with the polar nuclei.", 2),
                ("In animals a sperm fuses with an egg.", 1),
                ("A male gamete fuses with the two polar nuclei and the endosperm forms.", 2),
                ("It happens only in flowering plants.", 2)]
df_pages = [hidden(ui.text_at("FertilisationQuestion%d" % (k + 1), "%d. %s" % (k + 1, q),
                              ((0, -40), (820, 120), ui.T, ui.T), 28)) for k, (q, _) in enumerate(DF_QUESTIONS)]
# The answers' faces, unchosen and chosen, both dark under their white letters (the quiz's own white
# for an unchosen answer left the two buttons blank on the white board).
DF_ANSWER, DF_CHOSEN = [0.15, 0.5, 0.25, 1], [0.1, 0.3, 0.7, 1]
df_answer_a = Btn("FertilisationAnswer", "Fertilisation", ((-200, 60), (340, 64), ui.C, ui.C), color=DF_ANSWER)
df_answer_b = Btn("DoubleFertilisationAnswer", "Double fertilisation", ((200, 60), (340, 64), ui.C, ui.C),
                  color=DF_ANSWER)
df_prev, df_next, df_submit = [Btn("Fertilisation" + w, w, ((x, 30), (200, 56), ui.B, ui.B), active=w != "Submit")
                               for w, x in (("Previous", -240), ("Next", 0), ("Submit", 240))]
df_results = [ui.rect(O("FertilisationResult%d" % (k + 1), [{"type": "Image", "color": [1, 1, 1, 1]}],
                        [ui.text_at("FertilisationResult%dText" % (k + 1), str(k + 1), ((0, 0), (60, 60), ui.C, ui.C),
                                    26)], ui=True), (-200 + 100 * k, -30), (70, 70), ui.C, ui.C)
              for k in range(len(DF_QUESTIONS))]
df_result_panel = ui.panel("FertilisationResults", [ui.text_at(
    "FertilisationResultsText", "Green: right. Red: wrong. Each number is a question.", ((0, -30), (760, 60), ui.T,
                                                                                         ui.T), 24)] + df_results,
    CARD, False, ((0, 40), (860, 300), ui.C, ui.C))
df_pages_holder = ui.group("FertilisationPages", df_pages)
df_options = ui.group("FertilisationOptions", [df_answer_a, df_answer_b])
df_quiz = ui.panel("FertilisationQuiz", [df_pages_holder, df_options, df_prev, df_next, df_submit],
                   CARD, False, ((0, 40), (940, 460), ui.C, ui.C))
df_screen = ui.group("FertilisationActivity", [], active=False)
df_quiz["components"] += [
    ns.comp("DoubleFerilisation", questions=[{"QuestionBlock": R(p), "answerID": a, "answerInput": 0}
                                             for p, (_, a) in zip(df_pages, DF_QUESTIONS)],
            advanceSeconds=0.5, active=R(df_screen), pauseBtn=R(df_pause),
            parentAndChildTabsAndLab=refs(TABS_AND_LAB)),
    ns.comp("DoubleFertilizationQuizUI", QuestionPanel=R(df_pages_holder), ResultPanel=R(df_result_panel),
            submitButton=R(df_submit, "Button"), nextButton=R(df_next, "Button"), prevButton=R(df_prev, "Button"),
            fertilisationBtn=R(df_answer_a, "Button"), doubleFertBtn=R(df_answer_b, "Button"),
            selectionColor=DF_CHOSEN, unpickedColor=DF_ANSWER, CorrectAnswer=GREEN_ARROW, WrongAnswer=RED_ARROW,
            Results=refs(df_results, "Image"), OptionPanel=R(df_options),
            text1=R(df_text1), text2=R(df_text2), parentAndChildTabsAndLab=refs(TABS_AND_LAB))]
df_ui = ns.on(df_quiz, "DoubleFertilizationQuizUI")
df_q = ns.on(df_quiz, "DoubleFerilisation")
bind_each((df_prev, df_next, df_submit), df_quiz, NS + "DoubleFertilizationQuizUI",
          ("PrevClicked", "NextClicked", "SubmitButtonClicked"))
df_video = video("FertilisationVideo", "videoScript3", "DoubleFertilisation", kids=[df_text1, df_text2],
                 doubleFertilization=R(df_quiz, NS + "DoubleFertilizationQuizUI"), pauseBtn=R(df_pause),
                 playBtn=R(df_play))
df_quiz["components"][-1]["videoPlayer"] = R(df_video)
df_quiz["components"][-2]["quizUI"] = R(df_quiz, NS + "DoubleFertilizationQuizUI")
df_screen["children"] += back_and_reset("Fertilisation", [df_q("GoBack"), set_active(df_pause, False),
                                                          set_active(df_play, False)],
                                         [df_q("ResetDoubleFertilization"), set_active(df_play, True)])
screen_kids += [df_screen, df_video, df_pause, df_play, df_quiz, df_result_panel]

# --- the tab buttons open their activities -------------------------------------------------------------

# The tab bar, its welcome and the home bench make way for a bench of their own.
AWAY = [set_active(welcome, False), set_active(tab_bar, False), set_active(home, False)]
OPENS = {"VegetativeButton": [set_active(veg_screen, True)] + AWAY,
         "SporeButton": [set_active(spore_screen, True), spore_do("Scene1")],
         "FragmentationButton": [set_active(frag_screen, True), frag_do("OnClickFragmentation")],
         "RegenerationButton": [set_active(regen_screen, True), regen_do("OnClickRegeneration"),
                                set_active(tab_bar, False), set_active(welcome, False), set_active(home, False)],
         "MultipleFissionButton": [set_active(mf_screen, True), mf_do("ShowMultipleFission"),
                                   set_active(mf_buttons[0], True), set_active(mf_buttons[1], True)],
         "SeedButton": [set_active(seed_screen, True), seed_do("SceneOn")] + AWAY,
         "PollinationButton": [set_active(poll_screen, True), poll_do("SetActivePanel"), set_active(poll_pause, True),
                               set_active(poll_play, True)],
         "DoubleFertilisationButton": [set_active(df_screen, True), df_ui("DoubleFertilization"),
                                       set_active(df_pause, True), set_active(df_play, True)]}
for b in child_tabs:
    bind(b, *OPENS[b["name"]])
for b in (poll_pause, poll_play, df_pause, df_play):
    b["active"] = False

# --- the frame: tab relay, camera, tour lock ---------------------------------------------------------

ns.add(manager, "UIManager", **dict(tabularButtons=refs([asexual_tab, sexual_tab] + child_tabs, "Button"),
                                     videoScript2=R(poll_video, NS + "videoScript2"),
                                     videoScript3=R(df_video, NS + "videoScript3")))
# The guided tour: the camera lesson on the home bench, then the seed bench with its sprayer and
# calendar shown ahead. The tab bar is locked for the tour, which lasts until the scene reloads.
tour_ = tour.Sliding("The guided tour: first learn to move the camera round the table, then sow and grow "
                     "seeds.")
hints = tour.lesson()
cube_button = Btn("TourSeedsButton", "Show me the seed bench", ((0, -70), (320, 56), ui.T, ui.T))
hints["cubeClickI"] = hidden(ui.rect(O("cubeClickI", [{"type": "Image", "color": list(ui.PANEL)}], [
    ui.text_at("cubeText", "Well done. Now try the seed bench.", ((0, -10), (560, 50), ui.T, ui.T), 24), cube_button],
    ui=True), (0, 200), (600, 150), ui.C, ui.C))
volume, look_fields = tour.look("postProcessingObject")[:2]
lock = ns.comp("InstructionScript", objects=[], setBtnDisactive=[R(asexual_tab, "Button"), R(sexual_tab, "Button")],
               sliders=[])
tour_holder = tour_.script(O("GuidedTour", [lock]), NS, hints, **look_fields)
# The lock goes on with the tour, before the tour's own entry.
component(tour_.button, "Button")["onClick"][:0] = [
    ns.call(tour_holder, "InstructionScript", "OnClickStartInstructions"),
    ns.call(asexual_tab, "ChildScript", "ToggleChildren", False), ns.call(sexual_tab, "ChildScript", "ToggleChildren", False)]
bind(cube_button, set_active(hints["cubeClickI"], False), set_active(seed_screen, True), seed_do("SceneOn"),
     *AWAY, seed_do("ForInstructions"))

tour_rects = dict(tour.LESSON_RECTS, **{"TourButton": tour.BUTTON_RECTS["TourButton"],
                                        "ExitTourButton": tour.BUTTON_RECTS["ExitTourButton"],
                                        "TourScreen/TourBanner": ((250, -86), (640, 40), ui.T, ui.T)})
tour_rects.pop("cubeClickI")
canvas = ui.canvas("UICanvas", [tab_bar, welcome, column, zoom_panel] + screen_kids +
                   [tour_.button, tour_.leave, tour_.screen] + list(hints.values()))
ui.lay(canvas, tour_rects)
ui.legible_tints(canvas)
scene = {"objects": [camera, cam_target, O("CameraPoses", [], list(cam_poses.values())), cam_switch,
                     views.sun(), room, home, canvas, manager, O("Benches", [], world_kids)] +
         [volume, tour_holder, O("EventManager", [{"type": "EventManager"}]), O("Pointer", [ns.comp("MouseCursor")]),
          screens.event_system()]}
write_json(out_path(__file__, "Modes_Of_Reproduction.json"), scene)
