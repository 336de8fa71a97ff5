"""This module's videos for the demo content: the videos its screens open. The content build
(tools/make-bundles/make_demo_media.py) reads them here and writes them to the app's resources
folder."""
from demo_media import GREEN, SOIL, WATER, caption, note, clock, box, ramp


def potted_plant(x=270):
    """A plant in a pot: the pot, its stem and two pairs of leaves."""
    return [box(x, 270, 100, 70, "0xb5651d"), box(x - 10, 262, 120, 14, "0xa0561a"), box(x + 44, 140, 12, 124, GREEN),
            box(x - 30, 170, 74, 18, "0x66bb6a"), box(x + 56, 150, 74, 18, "0x66bb6a"),
            box(x - 20, 210, 64, 16, "0x4caf50"), box(x + 56, 196, 64, 16, "0x4caf50")]


def plant_water():
    """Water poured on the soil goes into the roots and up the stem to the leaves (blue drops rising
    along the stem, repeating each 3 s)."""
    things = [box(0, 300, 640, 60, SOIL)] + potted_plant()
    things += [box(440, 120, 90, 50, "0x90a4ae"), box(400, 130, 44, 10, "0x90a4ae")]  # the watering can
    things += [box(392, "140+mod(t*60+%d,120)" % (30 * k), 6, 10, WATER) for k in range(4)]
    things += [box(316, "262-mod(t*40+%d,120)" % (40 * k), 8, 12, WATER) for k in range(3)]
    return things + [caption("Water rises from the roots up the stem", 20, 22), clock()]


def plant_light():
    """Sunlight on a leaf: the sun's rays reach it, carbon dioxide goes in and oxygen comes out."""
    things = [box(0, 300, 640, 60, SOIL), box(520, 40, 70, 70, "0xffeb3b"), box(505, 25, 100, 100, "0xfff59d@0.25")]
    things += potted_plant(200)
    things += [box("500-mod(t*90+%d,240)" % (80 * k), "100+mod(t*45+%d,120)" % (40 * k), 14, 6, "0xfff176")
               for k in range(3)]
    things += [box("120+mod(t*30,60)", 120, 12, 12, "0xb0bec5"), box("330-mod(t*30,60)", 100, 12, 12, "0x80deea"),
               note("carbon dioxide in", 60, 96), note("oxygen out", 330, 76)]
    return things + [caption("Leaves use sunlight to make their food", 20, 22), clock()]


def pitcher_plant():
    """The pitcher plant: a fly lands on the pitcher's rim, slips down inside and is digested."""
    things = [box(0, 300, 640, 60, SOIL), box(300, 150, 16, 150, GREEN), box(250, 150, 120, 140, "0x7cb342"),
              box(264, 160, 92, 120, "0x33691e"), box(240, 130, 140, 24, "0xc62828"), box(330, 108, 80, 22, "0x8bc34a")]
    things += [box("100+200*%s" % ramp(0, 3), "60+70*%s+110*%s" % (ramp(0, 3), ramp(4, 6)), 16, 10, "0x212121",
                   "lt(t,9)")]
    things += [box(270, 250, 80, 24, "0xd4e157@0.6", "gte(t,6)")]
    return things + [caption("The pitcher plant traps and digests insects", 20, 22), clock()]


VIDEOS = {"PlantWater": (9, plant_water()), "PlantLight": (12, plant_light()),
          "PitcherPlant": (12, pitcher_plant())}
