"""This module's videos for the demo content: the brain and reflex lessons and the plant movements. The
content build (tools/make-bundles/make_demo_media.py) reads them here and writes them to the app's
resources folder."""
from demo_media import (SKIN, FLAME, FLAME_CORE, ICE, NERVE, GREEN, SOIL, WATER, caption, note, clock, box,
                        ramp)

# The smallest words each lab screen lets a clip draw to read at 1366 x 768: the reflex and plant
# clips fill a 960 x 480 screen (a little flattened), the quiz's brain a 420-wide one, whose words are
# therefore few and large (the quiz's panel asks the question in its own words).
WORDS = 16
QUIZ_WORDS = 32


def hand(x, y="170"):
    return [box(x, y, 170, 56, SKIN), box("%s+150" % x, "%s-18" % y, 26, 24, SKIN)]


def flame():
    # Flickers: its height follows a fast sine of the time.
    return [box(446, 250, 90, 40, "0x505a64"), box(470, 230, 42, 20, "0x6c7884"),
            box(474, 170, 34, 60, FLAME, "lt(mod(t,0.24),0.12)"), box(476, 160, 30, 70, FLAME, "gte(mod(t,0.24),0.12)"),
            box(482, 196, 18, 34, FLAME_CORE)]


def ice():
    return [box(462, 200, 76, 76, ICE), box(470, 208, 30, 18, "white")]


# When things happen in the reflex videos (seconds): the full video's captions change at 8.3 s (the
# relay neuron) and 10 s (the motor neuron), and its parts show one stage each.
REFLEX_TIMES = {
    "1": {"length": 4, "reach": (0, 2), "sensory": (2.2, 4)},
    "2": {"length": 3, "reach": None, "relay": (0.3, 3)},
    "3": {"length": 4, "reach": None, "motor": (0.2, 1.6), "pull": (1.6, 2.2)},
    "Full": {"length": 14, "reach": (0, 3), "sensory": (3.5, 8.2), "relay": (8.3, 10), "motor": (10, 11.4),
             "pull": (11.4, 12)},
}


def reflex(stimulus, part):
    """The hand meets the stimulus and the message runs up the sensory neuron (1), the relay neuron
    in the spinal cord passes it on (2), the motor neuron carries it back and the hand is pulled
    away (3); the full video runs all three."""
    times = REFLEX_TIMES[part]
    things = flame() if stimulus == "burner" else ice()
    # The hand reaches from x = 150 to the stimulus at 290 and is pulled back to 150: it never
    # crosses the cord's names, left of it below the cord.
    x = "290"
    if times["reach"]:
        x = "150+140*%s" % ramp(*times["reach"])
    if "pull" in times:
        x += "-140*%s" % ramp(*times["pull"])
    # The arc, each part named: the sensory neuron from the fingertips into the spinal cord (its
    # message a yellow spot running in), the relay neuron flashing in the cord, the motor neuron out
    # to the arm's muscle (its message a red spot running out). The two neurons' ends go with the
    # hand: each is a fixed piece from the cord and a piece that slides under the cord as the hand
    # comes back, so neither is left hanging in the air.
    cord, sensory, motor = "0x9c6fd6", "0xc9b458", "0xc97a7a"
    nerve = [box("(%s)+26" % x, 96, 140, 4, sensory), box("(%s)+162" % x, 96, 4, 56, sensory),
             box("(%s)-80" % x, 136, 140, 4, motor), box("(%s)+56" % x, 136, 4, 34, motor),
             box(20, 70, 80, 80, cord), box(100, 96, 216, 4, sensory), box(100, 136, 110, 4, motor),
             note("Spinal cord", 12, 156, WORDS), note("relay neuron", 14, 180, WORDS),
             note("Sensory neuron", 200, 74, WORDS), note("Motor neuron", 150, 110, WORDS)]
    if "sensory" in times:
        a, b = times["sensory"]
        nerve.append(box("442-362*%s" % ramp(a, b), 86, 24, 24, NERVE, "between(t,%s,%s)" % (a, b)))
    if "relay" in times:
        a, b = times["relay"]
        nerve.append(box(30, 80, 60, 60, "0xe1c4ff", "between(t,%s,%s)*gt(mod(t,0.5),0.2)" % (a, b)))
    if "motor" in times:
        a, b = times["motor"]
        nerve.append(box("80+260*%s" % ramp(a, b), 126, 24, 24, "0xff5c5c", "between(t,%s,%s)" % (a, b)))
    words = {"1": "The hand touches it: a sensory neuron fires", "2": "A relay neuron in the spinal cord",
             "3": "A motor neuron: the hand is pulled away", "Full": "A reflex action"}[part]
    what = "a flame" if stimulus == "burner" else "ice"
    return things + hand(x) + nerve + [caption("%s (%s)" % (words, what), 24, 22), clock(WORDS)]


# The brain's parts as the quiz's clips draw them (x, y, w, h) and the colour each lights up in.
BRAIN_PARTS = [((200, 90, 240, 130), "0xe57373"), ((380, 200, 90, 60), "0x64b5f6"), ((300, 250, 60, 35), "0xffb74d"),
               ((300, 180, 60, 35), "0x81c784"), ((300, 215, 60, 35), "0xba68c8"), ((318, 285, 24, 60), "0xfff176")]


def brain_question(k):
    """A brain of boxes whose parts light up one after another, under the question's number: the
    quiz's panel asks the question, and the clip names no part, so it gives no answer away."""
    parts = [box(200, 90, 240, 130, "0x9e8f96"), box(380, 200, 90, 60, "0x8d8088"), box(300, 215, 60, 70, "0x7f7379"),
             box(318, 285, 24, 60, "0x7f7379")]
    glows = [box(x, y, w, h, colour, "between(mod(t,3),%.1f,%.1f)" % (0.5 * i, 0.5 * i + 0.45))
             for i, ((x, y, w, h), colour) in enumerate(BRAIN_PARTS)]
    return parts + glows + [caption("Question %d of 6" % (k + 1), 24, QUIZ_WORDS), clock(QUIZ_WORDS)]


def plant(kind):
    """A seedling in a pot, turning or growing towards (or away from) what it senses."""
    pot = [box(250, 270, 140, 70, "0xb5651d"), box(240, 262, 160, 14, "0xa0561a")]
    bend = ramp(0.3, 3.5)
    stem, extra, words = [], [], ""
    if kind == "Phototropism":
        extra = [box(560, 40, 60, 60, "0xffeb3b"), box(545, 25, 90, 90, "0xfff59d@0.25")]
        stem = [box("313+%d*%s" % (6 * i * i // 4, bend), 262 - 28 * (i + 1), 14, 30, GREEN) for i in range(7)]
        stem.append(box("313+%d*%s-10" % (6 * 49 // 4, bend), 262 - 28 * 7 - 14, 34, 18, "0x66bb6a"))
        words = "Phototropism: the shoot grows towards the light"
    elif kind == "Geotropism":
        stem = [box(313, 262 - 28 * (i + 1), 14, 30, GREEN) for i in range(5)]
        extra = [box(258, 276, 124, 60, SOIL)] + [box(316, "276+%d*%s" % (8 * (i + 1), bend), 8, 10, "0xf5e6c8")
                                                    for i in range(7)]
        words = "Geotropism: the root grows down, with gravity"
    elif kind == "Hydrotropism":
        stem = [box(313, 262 - 28 * (i + 1), 14, 30, GREEN) for i in range(5)]
        extra = [box(258, 276, 124, 60, SOIL), box(350, 300, 26, 30, WATER)] + [
            box("316+%d*%s" % (5 * i, bend), "276+%d*%s" % (6 * (i + 1), bend), 8, 10, "0xf5e6c8") for i in range(7)]
        words = "Hydrotropism: the root grows towards water"
    elif kind == "Chemotropism":
        pot = []
        # The tube grows down the style a piece at a time.
        extra = [box(270, 60, 100, 240, "0xf48fb1"), box(300, 250, 40, 40, "0xfff9c4"), box(306, 60, 28, 18, "0xffee58")]
        extra += [box(312, 78 + 17 * i, 16, 17, "0xfffde7", "gte(t,%.2f)" % (0.3 + 0.3 * i)) for i in range(10)]
        words = "Chemotropism: the pollen tube grows to the ovule"
    elif kind == "Thigmonasty":
        stem = [box(313, 262 - 28 * (i + 1), 14, 30, GREEN) for i in range(5)]
        for i in range(4):
            y = 262 - 28 * (i + 1) - 4
            extra += [box(327, y, 60, 12, "0x81c784", "lt(t,1.8)"), box(253, y, 60, 12, "0x81c784", "lt(t,1.8)"),
                      box(327, y - 8, 10, 20, "0x81c784", "gte(t,1.8)"), box(303, y - 8, 10, 20, "0x81c784", "gte(t,1.8)")]
        extra.append(box("150+150*%s" % ramp(0.5, 1.5), 120, 40, 20, SKIN, "lt(t,2.4)"))
        words = "Thigmonasty: the leaves fold when touched"
    return pot + stem + extra + [caption(words, 20, 22), clock(WORDS)]


VIDEOS = {}
for stimulus, label in (("ice", "Ice"), ("burner", "Burner")):
    for part in ("1", "2", "3", "Full"):
        VIDEOS["Reflex_%s_%s" % (label, part)] = (REFLEX_TIMES[part]["length"], reflex(stimulus, part))
for k in range(6):
    VIDEOS["BrainQuestion%d" % (k + 1)] = (4, brain_question(k))
for kind in ("Phototropism", "Geotropism", "Hydrotropism", "Chemotropism", "Thigmonasty"):
    VIDEOS[kind] = (4, plant(kind))
