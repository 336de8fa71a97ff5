#!/usr/bin/env python3
"""Writes PoultryFarming.json, the poultry farming game: a hen yard with its drinker, where the student
chooses a breed of fowl, its housing, its feed and its health care, one card a stage; each card's
scene appears in the yard (the hens, the cages, the coop or the shed, the feeders, the vet's table
or a sick hen) and proceeding scores it for health and productivity, the eggs collecting in the
nest boxes and trays as the farm grows. A drag turns the camera round the yard; the wheel zooms. This file holds only
the game's data. The content build runs it.
"""
from scenes import farm, livestock as L, out_path, write_json
from scenes.apparatus import group

NS = "PoultryFarming."
TITLE = "Poultry Farming"
PLAN = ("Poultry Farming: choose a breed of fowl, how to house it, what to feed it and its health care. "
        "Each choice is scored for the birds' health and the farm's eggs or meat; see your score board at the end.")
WELCOME = ("Keep fowl for eggs, meat or both. In each of four stages choose one card and watch the farm "
           "change, then press Proceed. Press Start to begin.")
STAGES = [("Breed", "Which breed of fowl will you keep?"),
          ("Housing", "Where will your birds live?"),
          ("Feed", "What will you feed them?"),
          ("Health care", "Will you vaccinate the flock?")]
# The cards by their index in the game's table: the words the game matches (the calcium card's
# ends with a blank), the stage.
CARDS = [("Cross Breed Fowl (Both)", 0), ("Leghorn (Eggs)", 0), ("Aseel (Meat)", 0),
         ("Cages", 1), ("Hen Coop", 1), ("Shelter/Coop + temperature controlled", 1),
         ("Protein + Fat (Meat)", 2), ("Calcium + Vitamins (Egg) ", 2), ("Fibrous (Oat Hull)", 2),
         ("steroid Feed (Meat)", 2), ("Grains (Both)", 2),
         ("Vaccination", 3), ("No Vaccination", 3)]
WALK = L.walk(STAGES, "on the farm", [("Leghorn hens: a breed kept for its eggs.", 1),
                                      ("A hen coop gives the hens a house and a run.", 4),
                                      ("Calcium and vitamins make strong egg shells.", 7),
                                      ("Vaccination keeps the flock from disease.", 11)],
              housed=", and the nest boxes fill with eggs")
CLOSING = "Your poultry farm is ready. Open the score board to see how your choices scored."

game = L.Game(NS, TITLE, WELCOME, STAGES, CARDS, WALK, CLOSING, closing_strip=True)


def flock(name, spots, color, scale=1.0):
    """Hens of one colour standing at `spots` (x, z, facing)."""
    return group(name, (0, 0, 0), [L.hen("%sHen%d" % (name, k), (x, 0, z), rot=(0, a, 0), color=color, scale=scale)
                                   for k, (x, z, a) in enumerate(spots)], active=False)


WHITE, SPECKLED, DARK = [0.96, 0.95, 0.92, 1], [0.55, 0.5, 0.42, 1], [0.25, 0.12, 0.08, 1]

MASH, GRIT, HULLS, PINK, MAIZE = ([0.6, 0.42, 0.25, 1], [0.9, 0.88, 0.8, 1], [0.85, 0.75, 0.5, 1],
                                  [0.9, 0.5, 0.6, 1], [0.98, 0.8, 0.15, 1])
cards = [
    flock("CrossBreed", [(-0.9, -0.6, 30), (-0.5, -0.2, -20), (-0.2, -0.8, 60)], SPECKLED),
    flock("Leghorn", [(0.2, -0.4, -40), (0.55, -0.9, 10), (0.8, -0.3, -70)], WHITE),
    flock("Aseel", [(1.3, -0.7, -30), (1.6, -0.2, 20)], DARK, scale=1.25),
    L.cage_rack("Cages", (-1.6, 0, 1.6), active=False),
    L.coop("HenCoop", (0.1, 0, 1.8), active=False),
    L.shed("CooledShelter", (2.9, 0, 2.2), size=(2.6, 1.9, 1.8), walls=True, color=(0.85, 0.82, 0.72, 1),
           active=False, kids=[L.wall_fan("ShelterFan", (0.8, 1.3, -0.98)),
                               L.thermometer_board("ShelterThermometer", (-0.8, 1.2, -0.98)),
                               L.heat_lamp("ShelterLamp", (0.0, 0.08, 0.3))]),
    L.feeder("ProteinFeeder", (-1.3, 0, -1.5), MASH, active=False),
    # Its bottle in the gap before the trough: at the trough's end it stood inside the oat hulls' one.
    L.feeder("CalciumFeeder", (0.0, 0, -1.5), GRIT, active=False,
             kids=[L.bottle("VitaminBottle", (0.5, 0, -0.24), [0.95, 0.6, 0.15, 1])]),
    L.feeder("OatHullFeeder", (1.3, 0, -1.5), HULLS, active=False),
    L.feeder("SteroidFeeder", (-1.3, 0, -2.2), PINK, active=False,
             kids=[L.bottle("SteroidBottle", (-0.75, 0, 0), [0.7, 0.2, 0.3, 1], (0.98, 0.85, 0.2, 1))]),
    # The maize's sack open in front of its trough: a closed yellow sack read as a giant egg, and
    # beside the trough it hid the vitamin bottle behind.
    L.feeder("GrainFeeder", (0.0, 0, -2.2), MAIZE, active=False, kids=[farm.open_sack("GrainSack", (0.4, 0, -0.45), MAIZE)]),
    group("Vet", (0, 0, 0), [L.table("VetTable", (2.0, 0, -2.2), size=(0.9, 0.7, 0.5),
                                     kids=L.vaccine_kit("Vaccine", 0.7)),
                             # Behind his table, facing the yard's front: beside it he stood half out of the view.
                             farm.farmer("Vet", (2.45, 0, -1.5), turn=-20, hat=False)], active=False),
    # The sick hen sits hunched: squashed to her feet.
    group("SickHen", (0, 0, 0), [L.hen("SickHenBird", (-2.2, 0, -0.8), rot=(0, 70, 0), color=[0.75, 0.7, 0.62, 1],
                                       hunch=0.7)], active=False),
]
yard = [L.drinker("Drinker", (-0.4, 0, 0.4)), L.egg_basket("FirstEggs", (-2.3, 0, 0.2), eggs=2)]
lands = [
    group("Yard", (0, 0, 0), yard),
    group("NestBoxes", (0, 0, 0), [L.nest_boxes("Nests", (-3.0, 0, 1.2))], active=False),
    group("EggTrays", (0, 0, 0), [L.table("EggTable", (3.0, 0, -0.6), size=(0.9, 0.75, 0.5),
                                          kids=[L.egg_tray("EggTray", (-0.2, 0.75, 0)),
                                                L.egg_tray("EggTray2", (0.2, 0.75, 0), filled=20)])], active=False),
    group("EggHarvest", (0, 0, 0), [L.drinker("Drinker2", (-0.4, 0, 0.4)), L.egg_basket("Basket", (-2.3, 0, 0.2)),
                                    L.egg_basket("Basket2", (-2.0, 0, -0.3)),
                                    L.table("CrateTable", (3.0, 0, -0.6), size=(0.9, 0.75, 0.5),
                                            kids=[L.egg_tray("Crate%d" % k, (-0.2 + 0.4 * (k % 2), 0.75,
                                                                             -0.12 + 0.24 * (k // 2)), rows=4)
                                                  for k in range(4)])], active=False),
]
world = cards + lands
PLACES = {"Front": ((-0.9, 2.4, -6.2), (18, 0, 0)), "Proceed": ((-0.9, 2.4, -6.2), (18, 0, 0))}
scene = L.scene(game, PLAN, world, cards, lands, PLACES, target=(0.3, 0.4, 0.3))
# The scene's field of view: the game never sets it in this farm.
scene["objects"][0]["components"][0]["fieldOfView"] = 55
write_json(out_path(__file__, "PoultryFarming.json"), scene)
