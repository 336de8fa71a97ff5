#!/usr/bin/env python3
"""Writes BeeKeeping.json, the bee keeping game: an apiary corner with its water dish, where the
student chooses a species of honey bee, its hive, the forage round it and the product to take, one
card a stage; each card's scene appears in the apiary (the bees on their nucleus box, the hives with
their frames, the flower beds with bees on the flowers, the honey jars or the wax, the bees drawn larger than life) and proceeding
scores it for productivity on the score board. The camera orbits the apiary and glides to four
views, and the guided tour teaches them. This file holds only the game's data. The content
build runs it.
"""
from scenes import farm, geometry, livestock as L, meshes, out_path, write_json
from scenes.apparatus import block, group, prop

NS = "BeeKeeping."
TITLE = "Bee Keeping"
PLAN = ("Bee Keeping: choose a species of honey bee, its hive, the flowers round it and what to take from it. "
        "Each choice is scored for the apiary's productivity; see your score board at the end.")
WELCOME = ("Keep honey bees. In each of four stages choose one card and watch the apiary change, then press "
           "Proceed. Press Start to begin.")
STAGES = [("Species", "Which honey bee will you keep?"),
          ("Hive", "Which hive will the colony live in?"),
          ("Forage", "What will the bees feed on?"),
          ("Product", "What will you take from the hive?")]
CARDS = [("Apis Mellifera", 0), ("Apis Florae", 0), ("Apis Cerana Indica", 0),
         ("Lagstorth Hives", 1), ("Warre Hive", 1), ("Natural Hive", 1),
         ("Garden with 2 types of flowers", 2), ("Garden with multiple types of flowers", 2),
         ("Honey", 3), ("Wax", 3)]
WALK = L.walk(STAGES, "in the apiary", [
    ("Apis mellifera, the western honey bee: a calm bee that stores much honey.", 0),
    ("Langstroth hives: boxes of movable frames the keeper can lift out.", 3),
    ("Many kinds of flowers feed the bees through the seasons.", 7),
    ("Honey: taken from the frames of capped comb.", 8)], health=False)
CLOSING = "Your apiary is ready. Open the score board to see how your choices scored."
OBJECTIVE = ("Guided tour: learn to look round the apiary. Use the view buttons, zoom and orbit the camera, "
             "then play the game.")

game = L.Game(NS, TITLE, WELCOME, STAGES, CARDS, WALK, CLOSING, health=False, closing_strip=True)


def colony(name, pos, bees, stripe):
    """A nucleus box with its bees (in their species' stripes) walking on the lid and the landing board."""
    kids = []
    for k, (x, z, a) in enumerate(bees):
        on_lid = k % 2 == 0
        y = 0.24 + 0.26 + 0.06 if on_lid else 0.275
        kids.append(L.bee("%sBee%d" % (name, k), (x, y, z if on_lid else -0.3 + 0.03 * (k % 3)), rot=(0, a, 0),
                          stripe=stripe))
    return L.hive(name, pos, boxes=1, color=L.HIVE_BLUE, kids=kids, active=False)


def garden(name, pos, colours, rows=3, cols=4):
    """A bed of flowers of the given colours, a bee on every third flower head."""
    kids = [block(name + "Soil", (0, 0.03, 0), (cols * 0.4 + 0.2, 0.06, rows * 0.4 + 0.2), [0.4, 0.28, 0.18, 1])]
    n = 0
    for r in range(rows):
        for c in range(cols):
            x, z = -cols * 0.2 + 0.2 + c * 0.4, -rows * 0.2 + 0.2 + r * 0.4
            colour = colours[n % len(colours)]
            h = 0.8 + 0.15 * ((n * 7) % 3)
            kids.append(L.flower("%sFlower%d" % (name, n), (x, 0.06, z), colour, petals=5 + n % 3, height=h))
            if n % 3 == 1:
                kids.append(L.bee("%sBee%d" % (name, n), (x, 0.06 + L.FLOWER_TOP * h + 0.01, z), rot=(0, 40 * n, 0)))
            n += 1
    return group(name, pos, kids, active=False)


# Each colony's bees in its own colours.
cards = [colony("MelliferaColony", (-1.3, 0, -0.6), [(-0.1, 0.0, 20), (0.05, 0, 0), (0.12, 0.1, 130), (0, 0, 0)],
                [0.92, 0.62, 0.12, 1]),
         colony("FloreaColony", (0.0, 0, -0.6), [(-0.12, 0.05, 70), (0.1, 0, 0), (0.1, -0.08, 200)],
                [0.95, 0.45, 0.1, 1]),
         colony("CeranaColony", (1.3, 0, -0.6), [(0.0, -0.05, 160), (-0.05, 0, 0), (-0.14, 0.1, 300), (0.1, 0, 0)],
                [0.55, 0.5, 0.35, 1]),
    group("LangstrothHives", (0, 0, 0), [L.hive("Langstroth", (-1.5, 0, 1.4), boxes=3),
                                         L.hive("Langstroth2", (-0.7, 0, 1.4)),
                                         L.frame("LangstrothFrame", (-1.1, 0, 0.75), rot=(0, 10, 0))], active=False),
    group("WarreHive", (0, 0, 0), [L.hive("Warre", (0.5, 0, 1.5), boxes=4, color=[0.85, 0.72, 0.5, 1])], active=False),
    L.skep("NaturalHive", (1.6, 0, 1.4), active=False),
    garden("TwoFlowerGarden", (-2.8, 0, 0.4), [[1, 0.85, 0.1, 1], [0.97, 0.97, 0.97, 1]]),
    garden("ManyFlowerGarden", (2.9, 0, 0.4), [[0.9, 0.2, 0.3, 1], [1, 0.85, 0.1, 1], [0.6, 0.3, 0.85, 1],
                                               [0.97, 0.97, 0.97, 1], [1, 0.5, 0.15, 1]]),
    L.table("HoneyTable", (-2.3, 0, -2.2), size=(1.0, 0.75, 0.5), active=False,
            kids=[L.honey_jar("Jar%d" % k, (-0.35 + 0.175 * k, 0.75, 0)) for k in range(5)]),
    L.table("WaxTable", (2.2, 0, -2.2), size=(1.0, 0.75, 0.5), active=False,
            kids=[L.wax_block("Wax", (-0.25, 0.75, 0)), L.wax_block("Wax2", (0.0, 0.75, 0.05), rot=(0, 15, 0)),
                  L.candle("Candle", (0.3, 0.75, 0))]),
]

SUIT = [0.94, 0.94, 0.9, 1]
GLOVES = [0.86, 0.74, 0.48, 1]
VEIL = [0.1, 0.1, 0.1, 1]


def bee_keeper(name, pos, turn=0):
    """The keeper a student knows by his dress: a white bee suit, leather gloves and a white hat whose
    black veil hangs from its brim round his head to the collar."""
    keeper = farm.farmer(name, pos, turn=turn, hat=False, dress=(SUIT, SUIT, GLOVES))
    figure = keeper["children"][0]["children"][0]
    hat = geometry.revolve([(0, 1.83), (0.1, 1.83), (0.11, 1.77), (0.25, 1.77), (0.25, 1.76), (0, 1.76)], 32).outward()
    veil = geometry.revolve([(0.245, 1.765), (0.2, 1.62), (0.16, 1.5), (0.15, 1.44)], 32).outward()
    figure["children"] += [prop(name + "Hat", meshes.asset(hat, "keeper-hat"), (0, 0, 0), (1, 1, 1), SUIT),
                           prop(name + "Veil", meshes.asset(veil, "keeper-veil"), (0, 0, 0), (1, 1, 1), VEIL)]
    return keeper


lands = [
    group("Apiary", (0, 0, 0), [L.water_trough("BeeWater", (3.7, 0, 2.3), 0.8), L.flower("WildFlower", (-3.0, 0, -1.6),
                                                                                            [0.95, 0.95, 0.95, 1]),
                                L.flower("WildFlower2", (-3.3, 0, -1.3), [1, 0.85, 0.1, 1], height=0.8)]),
    group("FrameRack", (0, 0, 0), [L.table("FrameTable", (0.0, 0, 2.9), size=(1.4, 0.6, 0.5),
                                           kids=[L.frame("SpareFrame%d" % k, (-0.45 + 0.3 * k, 0.6, 0)) for k in
                                                 range(4)])], active=False),
    group("Hedge", (0, 0, 0), [L.flower("HedgeFlower%d" % k, (-3.5 + 0.5 * k, 0, 3.6), c, height=1.4)
                               for k, c in enumerate([[0.9, 0.2, 0.3, 1], [1, 0.85, 0.1, 1]] * 7)], active=False),
    # The keeper stands at the apiary's back left, beside the closing panel and out of the left view's
    # foreground: by the pail, in front, the camera saw him cut by the screen's edge under the view
    # buttons; at the back in the middle he stood behind the panel.
    group("Harvest", (0, 0, 0), [L.bucket("HoneyPail", (0.0, 0, -2.6), milk=False, fill=(0.9, 0.55, 0.1, 1)),
                                 bee_keeper("BeeKeeper", (-6.0, 0, 2.6), turn=30),
                                 L.frame("CappedFrame", (0.0, 0, -3.1), comb=(0.85, 0.6, 0.15, 1))], active=False),
]
world = cards + lands
PLACES = {"Front": ((-0.6, 2.2, -5.2), (18, 0, 0)), "Proceed": ((-0.6, 2.5, -5.6), (20, 0, 0)),
          "Left": ((-7.0, 2.4, 0.2), (15, 90, 0)), "Right": ((6.5, 2.4, 0.2), (15, -90, 0)),
          "Top": ((-0.8, 8.5, -1.5), (78, 0, 0))}
game.fields = {"RotationY": -18}
scene = L.scene(game, PLAN, world, cards, lands, PLACES, target=(0, 0.5, 0.3), tour=OBJECTIVE,
                objective_below=True)
write_json(out_path(__file__, "BeeKeeping.json"), scene)
