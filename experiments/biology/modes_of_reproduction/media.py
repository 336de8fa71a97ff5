"""This module's videos for the demo content: the videos its screens open (the plants module opens its
pollination too). The content build (tools/make-bundles/make_demo_media.py) reads them here and
writes them to the app's resources folder."""
import math

from demo_media import GREEN, SOIL, caption, note, clock, box, ramp, along


def dividing_cell(x, y, colour, times, until=99, nucleus="0x5b3f7a"):
    """A round cell (boxes), shown until `until`, whose nuclei double at each of `times` (1, 2, 4, 8
    of them)."""
    body = "lt(t,%s)" % until
    things = [box(x, y, 160, 120, colour, body), box(x + 20, y - 14, 120, 148, colour, body)]
    spots = [[(70, 50)], [(45, 50), (95, 50)], [(45, 30), (95, 30), (45, 75), (95, 75)],
             [(30, 25), (70, 25), (110, 25), (30, 75), (70, 75), (110, 75), (50, 50), (90, 50)]]
    edges = [0] + list(times) + [until]
    for k, group in enumerate(spots):
        when = "between(t,%s,%s)" % (edges[k], edges[k + 1])
        things += [box(x + dx, y + dy, 18, 18, nucleus, when) for dx, dy in group]
    return things


def burst(x, y, colour, at, n=8, reach=150):
    """Small cells leaving the place (x, y) in every direction from time `at`."""
    out = []
    for k in range(n):
        a = 2 * math.pi * k / n
        out.append(box("%d+%d*%s" % (x, int(reach * math.cos(a)), ramp(at, at + 1.5)),
                       "%d+%d*%s" % (y, int(reach * 0.7 * math.sin(a)), ramp(at, at + 1.5)), 34, 26, colour,
                       "gte(t,%s)" % at))
    return out


POND = "0x17324a"


AMOEBA = "0x9fb8d9"


DRY = "0xc9a66b"


def multiple_fission_intro():
    """A single cell's nucleus divides again and again, then the cell splits into many at once."""
    things = [box(0, 0, 640, 360, POND)] + dividing_cell(240, 130, "0xb39ddb", (1.5, 3, 4.5), 6)
    things += burst(300, 170, "0xb39ddb", 6)
    return things + [caption("Multiple fission: one cell divides into many at once", 20, 22), clock()]


def fission_with_food():
    """In water with food an amoeba feeds and splits into two."""
    things = [box(0, 0, 640, 360, POND)] + [box(60 + 70 * k, 280 - 30 * (k % 3), 10, 10, "0x8bc34a") for k in range(8)]
    things += [box("230-40*%s" % ramp(4, 6), 140, 110, 90, AMOEBA), box("320+40*%s" % ramp(4, 6), 140, 110, 90, AMOEBA, "gte(t,4)"),
               box("270-40*%s" % ramp(4, 6), 172, 22, 22, "0x5b3f7a"), box("350+40*%s" % ramp(4, 6), 172, 22, 22, "0x5b3f7a",
                                                                              "gte(t,4)")]
    return things + [caption("With water and food: the amoeba splits into two", 20, 22), clock()]


def fission_without_food():
    """The pond dries up: the amoeba rounds off inside a thick wall, a cyst."""
    things = [box(0, 0, 640, 360, POND), box(0, "-360+300*%s" % ramp(0.5, 4), 640, 360, DRY)]
    things += [box(260, 140, 120, 90, AMOEBA, "lt(t,4)"), box(268, 128, 104, 104, "0x6d4c41", "gte(t,4)"),
               box(278, 138, 84, 84, AMOEBA, "gte(t,4)"), box(308, 168, 22, 22, "0x5b3f7a")]
    return things + [caption("Without water and food: the amoeba makes a cyst", 20, 22), clock()]


def cyst_with_food():
    """Water comes back: inside its cyst the amoeba divides many times, and the cyst bursts."""
    things = [box(0, 0, 640, 360, POND), box(0, "-60-300*%s" % ramp(0, 2), 640, 360, DRY),
              box(228, 118, 184, 144, "0x6d4c41", "lt(t,5.5)")]
    things += dividing_cell(240, 130, AMOEBA, (1.5, 3, 4.2), 5.5) + burst(300, 170, AMOEBA, 5.5)
    return things + [caption("Water returns: the cyst bursts into many amoebae", 20, 22), clock()]


def cyst_without_food():
    """Still dry: the cyst waits, safe inside its wall."""
    things = [box(0, 0, 640, 360, DRY), box(268, 128, 104, 104, "0x6d4c41"), box(278, 138, 84, 84, AMOEBA),
              box(308, 168, 22, 22, "0x5b3f7a")]
    return things + [caption("Still no water: the cyst waits until the pond fills", 20, 22), clock()]


def flower(x):
    """A flower from the side: its stem, leaf, petals, stamens with their anthers and the pistil."""
    return [box(x + 56, 178, 8, 162, GREEN), box(x + 64, 260, 50, 14, "0x66bb6a"),
            box(x, 140, 120, 40, "0xf48fb1"), box(x + 12, 118, 96, 30, "0xf06292"),
            box(x + 20, 92, 6, 40, "0xffe082"), box(x + 94, 92, 6, 40, "0xffe082"),
            box(x + 14, 84, 18, 12, "0xffb300"), box(x + 88, 84, 18, 12, "0xffb300"),
            box(x + 56, 80, 8, 52, "0x7cb342"), box(x + 50, 72, 20, 10, "0x558b2f")]


def pollination():
    """A bee visits one flower, is dusted with pollen at its anthers and carries it to the stigma of a
    second flower."""
    things = [box(0, 300, 640, 60, SOIL)] + flower(90) + flower(430)
    bx, by = along([(40, 40), (100, 62), (100, 62), (300, 20), (480, 50), (480, 50)], 10)
    things += [box(bx, by, 34, 20, "0xffc107"), box("%s+10" % bx, by, 6, 20, "0x212121"),
               box("%s+22" % bx, by, 6, 20, "0x212121"),
               box("%s+6" % bx, "%s+20" % by, 14, 6, "0xffb300", "gte(mod(t,10),3)*lt(mod(t,10),8.5)")]
    things += [box(482, 70, 8, 6, "0xffb300", "gte(mod(t,10),8.5)")]
    return things + [note("anther", 30, 60), note("stigma", 520, 52), clock()]


def double_fertilisation():
    """The pistil in section: a pollen grain on the stigma grows its tube down the style into the
    ovule; two male gametes travel down it; one joins the egg (the zygote), the other the two polar
    nuclei (the endosperm's first cell)."""
    things = [box(250, 40, 140, 20, "0x558b2f"), box(300, 60, 40, 150, "0x9ccc65"), box(200, 210, 240, 130, "0x9ccc65"),
              box(250, 225, 140, 100, "0xdcedc8"), box(300, 30, 24, 16, "0xffb300")]
    for k in range(8):
        things.append(box(314, 46 + 22 * k, 10, 24, "0xff8a65", "gte(t,%.1f)" % (1 + 0.8 * k)))
    things += [box(300, 280, 24, 24, "0xec407a", "lt(t,15)"), box(300, 280, 24, 24, "0x8e24aa", "gte(t,15)"),
               box(296, 240, 14, 14, "0xffee58", "lt(t,17)"), box(326, 240, 14, 14, "0xffee58", "lt(t,17)"),
               box(308, 238, 24, 18, "0xfbc02d", "gte(t,17)")]
    things += [box(314, "50+230*%s" % ramp(8, 14), 10, 10, "0x3949ab", "between(t,8,15)"),
               box(314, "50+188*%s" % ramp(9, 16), 10, 10, "0x1e88e5", "between(t,9,17)")]
    ink = "0x1b2a1b"
    things += [note("stigma", 400, 34), note("style", 350, 120), note("egg", 332, 284, colour=ink),
               note("polar nuclei", 346, 238, colour=ink), note("ovule", 450, 300)]
    return things + [caption("Double fertilisation in a flowering plant", 8, 22), clock()]


def planaria_gliding(words=40):
    """A planaria glides across the bottom of a dish of pond water. The microscope's eyepiece shows it
    320 of the screen's 1920 pixels wide (at 1366 x 768 about a third of its size), so its few words
    are drawn at `words` to read there."""
    x = "(mod(t*60,760)-120)"
    things = [box(0, 0, 640, 360, POND), box(x, 180, 120, 30, "0x8d6e63"), box("%s+110" % x, 174, 24, 42, "0x8d6e63"),
              box("%s+116" % x, 184, 5, 5, "0x111111"), box("%s+116" % x, 198, 5, 5, "0x111111")]
    return things + [caption("A planaria glides", 16, words), clock(words)]


VIDEOS = {"MultipleFissionIntro": (8, multiple_fission_intro()),
          "FissionWithWaterAndFood": (8, fission_with_food()),
          "FissionWithoutWaterAndFood": (8, fission_without_food()),
          "CystWithWaterAndFood": (8, cyst_with_food()), "CystWithoutWaterAndFood": (6, cyst_without_food()),
          "Pollination": (12, pollination()), "DoubleFertilisation": (24, double_fertilisation()),
          "PlanariaGliding": (6, planaria_gliding())}
