#!/usr/bin/env python3
"""Writes CattleFarming.json, the cattle farming game: a farmyard with its water trough and hay, where
the student chooses a breed of cow, its housing, its feed and its health care, one card a stage;
each card's scene appears in the yard (the cows, the fence or the sheds, the mangers of feed, the
vet's table or a sick cow) and proceeding scores it for health and productivity on the score board.
The camera orbits the yard and glides to four views, and the guided tour teaches them. This file
holds only the game's data. The content build runs it.
"""
from scenes import farm, livestock as L, out_path, write_json
from scenes.apparatus import barrel, block, group

NS = "CattleFarming."
TITLE = "Cattle Farming"
PLAN = ("Cattle Farming: choose a breed of cow, how to house it, what to feed it and its health care. "
        "Each choice is scored for the cows' health and the farm's milk; see your score board at the end.")
WELCOME = ("Keep a herd of dairy cows. In each of four stages choose one card and watch the farm change, "
           "then press Proceed. Press Start to begin.")
STAGES = [("Breed", "Which breed of cow will you keep?"),
          ("Housing", "Where will your cows live?"),
          ("Feed", "What will you feed them?"),
          ("Health care", "Will you vaccinate the herd?")]
# The cards by their index in the game's table: the words the game matches, the stage.
CARDS = [("Cross breed Cow", 0), ("Jersey cow", 0), ("Red sindhi cow", 0),
         ("Fence", 1), ("Basic stable", 1), ("Stable + temperature controlled", 1),
         ("Fermented Fodder", 2), ("Cotton seeds", 2), ("Concentrates", 2),
         ("Vaccination", 3), ("No Vaccination", 3)]
# The walk-through: the card it chooses at each stage, and what it says of it.
WALK = L.walk(STAGES, "on the farm", [("The Jersey cow: a breed that gives a lot of milk.", 1),
                                      ("A basic stable keeps the cows dry and shaded.", 4),
                                      ("Fermented fodder (silage) fills the manger.", 6),
                                      ("Vaccination keeps the herd from disease.", 9)])
CLOSING = "Your farm is ready. Open the score board to see how your choices scored."
OBJECTIVE = ("Guided tour: learn to look round the farm. Use the view buttons, zoom and orbit the camera, "
             "then play the game.")

game = L.Game(NS, TITLE, WELCOME, STAGES, CARDS, WALK, CLOSING)

# The farm, in metres: the paddock round the origin, the camera at its front (-z).
SILAGE, COTTON, PELLETS = [0.5, 0.55, 0.2, 1], [0.95, 0.93, 0.86, 1], [0.55, 0.38, 0.22, 1]


def manger(name, feed, x, z):
    """A manger on the paddock's right at (`x`, `z`), heaped over its rim with `feed`."""
    return L.manger(name, (x, 0, z), 1.6, True, feed, heaped=True)

cards = [
    # Side by side as the camera sees them: a cow behind another is drawn on its back. The Jersey cow
    # stands between the lines of the cotton and pellet mangers: on the cotton one's line the side
    # views, looking down the paddock, drew its head on that manger's end.
    L.cow("CrossBreedCow", (-1.0, 0, -2.2), "cross", rot=(0, 80, 0), active=False),
    L.cow("JerseyCow", (1.5, 0, 0.85), "jersey", rot=(0, 95, 0), active=False),
    L.cow("RedSindhiCow", (-3.2, 0, 1.6), "sindhi", rot=(0, 45, 0), active=False),
    L.paddock("Fence", [(-4, -3.2), (4, -3.2), (4, 2.8), (-4, 2.8), (-4, -3.2)], active=False),
    L.shed("BasicStable", (0, 0, 6.0), size=(7.0, 3.0, 3.4), active=False,
           kids=[L.manger("StableManger", (0, 0.08, 0.9), length=5.0)]),
    L.shed("CooledStable", (8.6, 0, 4.5), size=(5.0, 3.0, 4.0), walls=True, color=(0.85, 0.82, 0.72, 1),
           active=False, kids=[L.wall_fan("CooledStableFan", (-1.5, 2.2, -2.08)),
                               L.thermometer_board("CooledStableThermometer", (1.6, 1.7, -2.08))]),
    # Each feed's manger long side on to the camera, heaped with its feed, its drum or sacks beside it;
    # the three one behind another, far enough apart that none hides the next (end on and behind the
    # drum, a manger read as a box), the two behind the Jersey cow far enough right that its head,
    # drawn on them, stands clear of their ends, and far enough to either side of the cow's line that
    # the side views, looking down the paddock, show the cow clearly apart from them, as it stands.
    group("FermentedFodder", (0, 0, 0), [manger("SilageManger", SILAGE, 4.0, -2.9),
                                         barrel("SilageDrum", (5.2, 0.45, -3.1), (0.6, 0.45, 0.6),
                                                [0.15, 0.35, 0.7, 1])], active=False),
    group("CottonSeeds", (0, 0, 0), [manger("CottonManger", COTTON, 4.4, -1.0),
                                     farm.sack("CottonSack", (5.5, 0, -1.0), COTTON)], active=False),
    group("Concentrates", (0, 0, 0), [manger("PelletManger", PELLETS, 5.8, 3.0),
                                      farm.sack("FeedSack", (7.0, 0, 2.7), (0.75, 0.62, 0.4, 1)),
                                      farm.sack("FeedSack2", (7.0, 0, 3.3), (0.75, 0.62, 0.4, 1))], active=False),
    group("Vet", (0, 0, 0), [L.table("VetTable", (-2.6, 0, -4.4), kids=L.vaccine_kit("Vaccine", 0.8)),
                             farm.farmer("Vet", (-3.6, 0, -4.2), turn=-60, hat=False)], active=False),
    L.cow("SickCow", (5.0, 0, -4.6), "sick", rot=(0, -90, 0), lying=True, active=False),
]
lands = [
    group("Yard", (0, 0, 0), [L.water_trough("WaterTrough", (6.1, 0, -1.0), 2.0, rot=(0, 90, 0)),
                              L.hay_bale("HayBale", (-6.5, 0, 3.5)), L.hay_bale("HayBale2", (-6.0, 0, 5.3))]),
    group("StrawBedding", (0, 0, 0), [block("Straw", (0, 0.02, -0.2), (7.6, 0.04, 5.6), [0.86, 0.74, 0.42, 1])],
          active=False),
    group("HayStore", (0, 0, 0), [L.hay_bale("StoreBale", (-5.2, 0, 7.0)), L.hay_bale("StoreBale2", (-5.2, 1.3, 7.0)),
                                  L.hay_bale("StoreBale3", (-4.6, 0, 8.8))], active=False),
    group("Milking", (0, 0, 0), [L.stool("MilkingStool", (0.7, 0, -1.25)), L.bucket("MilkPail", (1.2, 0, -1.0)),
                                 L.milk_can("MilkCan", (-3.3, 0, -2.6)), L.milk_can("MilkCan2", (-2.8, 0, -2.7))],
          active=False),
]
# The farm's barn behind the yard.
world = [farm.barn("Barn", (-11, 0, 11), turn=20)] + cards + lands
PLACES = {"Front": ((-1.2, 3.6, -10.5), (13, 0, 0)), "Proceed": ((-1.2, 4.3, -11.2), (16, 0, 0)),
          "Left": ((-15, 4.5, 0.5), (14, 90, 0)), "Right": ((14, 4.5, 0.5), (14, -90, 0)),
          "Top": ((-1.5, 17, -2.5), (80, 0, 0))}
# The game's view control turns the camera to these at a press: the front view's pitch.
game.fields = {"RotationY": -13}
scene = L.scene(game, PLAN, world, cards, lands, PLACES, target=(0, 1, 1), tour=OBJECTIVE,
                objective_below=True)
write_json(out_path(__file__, "CattleFarming.json"), scene)
