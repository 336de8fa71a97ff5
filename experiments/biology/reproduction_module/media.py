"""This module's videos for the demo content: the stories' videos. The content build (tools/make-
bundles/make_demo_media.py) reads them here and writes them to the app's resources folder."""
from demo_media import caption, note, clock, box, ramp

# The stories show these clips 640 of the screen's 1920 pixels wide (at 1366 x 768 about 0.7 of
# their size), so their smallest words are drawn at 20 to read there.
WORDS = 20


def cloning():
    """How a lamb is cloned: a body cell of the white sheep and an egg of the black-faced sheep; the
    egg's own nucleus is taken out, the white sheep's cell joins it, the egg divides into an embryo,
    and the embryo grows into a white lamb."""
    white, wool, black, egg, nucleus = "0xf2efe6", "0xb8b3a8", "0x2b2626", "0xf6d8b8", "0x6a4c93"
    things = [box(40, 120, 150, 80, white), box(170, 96, 40, 40, white), box(60, 200, 14, 40, white),
              box(150, 200, 14, 40, white), note("white sheep: a body cell", 20, 262, WORDS),
              box(450, 120, 150, 80, wool), box(430, 96, 40, 40, black), box(470, 200, 14, 40, black),
              box(560, 200, 14, 40, black), note("black-faced sheep: an egg", 360, 262, WORDS)]
    # Timed with the story's three messages over it (8 s, 12 s, then the last to the end): the white
    # sheep's cell and the black-faced sheep's egg come to the middle; the egg's own nucleus is taken
    # out and the white sheep's put in; the egg divides into an embryo, and the lamb.
    things += [box("140+100*%s" % ramp(1, 4), 150, 30, 30, "0xe6c9a8", "lt(t,15)"),
               box("146+100*%s+70*%s" % (ramp(1, 4), ramp(13, 15)), 158, 14, 14, nucleus, "lt(t,15)"),
               box("470-170*%s" % ramp(1, 4), 140, 50, 50, egg, "lt(t,15)"),
               box("488-170*%s" % ramp(1, 4), "158-120*%s" % ramp(9, 11), 14, 14, nucleus, "lt(t,11)")]
    things.append(note("its own nucleus taken out", 340, 60, WORDS))
    things.append(box(270, 130, 100, 80, egg, "between(t,15,20)"))
    things.append(box(312, 160, 16, 16, nucleus, "between(t,15,20)"))
    for k in range(4):
        things.append(box(272 + 48 * (k % 2), 132 + 38 * (k // 2), 44, 36, egg, "between(t,20,23)"))
    things += [box(250, 140, 130, 60, white, "gte(t,23)"), box(360, 118, 34, 30, white, "gte(t,23)"),
               box(262, 200, 10, 30, white, "gte(t,23)"), box(350, 200, 10, 30, white, "gte(t,23)")]
    return things + [caption("Cloning: a lamb with the genes of the white sheep alone", 12, WORDS + 2), clock(WORDS)]


def in_vitro():
    """In vitro fertilisation: eggs taken from the mother into a dish, sperm added, an egg
    fertilised and dividing in the dish, the embryo put back into the mother's womb."""
    dish, egg, sperm, womb = "0xcfe8f5", "0xf6d8b8", "0x9fb8d9", "0xe8a0a8"
    things = [box(200, 200, 240, 40, dish), note("the dish", 280, 250, WORDS)]
    # The egg's note goes with it, as it divides.
    things += [box("60+200*%s" % ramp(1, 4), 170, 40, 40, egg, "lt(t,14)"),
               note("an egg from the mother", 30, 130, WORDS) + ":enable='lt(t,14)'"]
    for k in range(4):
        things.append(box("600-260*%s" % ramp(5 + 0.4 * k, 8 + 0.4 * k), 150 + 12 * k, 14, 6, sperm, "lt(t,10)"))
    things.append(box(280, 170, 40, 40, "0xf0c090", "between(t,10,14)"))
    for k in range(4):
        things.append(box(282 + 20 * (k % 2), 172 + 18 * (k // 2), 18, 16, egg, "between(t,14,19)"))
    things += [box(420, 60, 160, 120, womb, "gte(t,19)"), note("the mother's womb", 420, 190, WORDS) + ":enable='gte(t,19)'",
               box("300+160*%s" % ramp(19, 22), "180-70*%s" % ramp(19, 22), 24, 24, egg, "gte(t,19)")]
    return things + [caption("In vitro fertilisation: the egg is fertilised in a dish", 12, WORDS + 2), clock(WORDS)]


VIDEOS = {"Cloning": (27, cloning()), "InVitro": (24, in_vitro())}
