#!/usr/bin/env python3
"""The demo content's videos and sounds, made from nothing but this file: the videos are animated
diagrams drawn by the ffmpeg tool's filters (boxes and captions moved by expressions of the time)
and encoded as H.264 at 640 x 360; the sounds are synthesised here (clicks, bubbling, a bell, a
train on its rails, a splash, a hammer on metal, wood cracking, a hydrogen pop, a car's engine,
brakes and crash, the shots of a machine gun, a tank and a rocket launcher) and written as WAV
files. Every run makes the same bytes.

They go to <content>/resources/, the app's own folder: the videos by the names the modules give
them (control and coordination's reflex, brain-quiz and plant videos, respiration's breathing, nutrition
in plants' water, light and pitcher-plant videos, human reproduction's cloning video, the modes of
reproduction's fission, pollination and planaria videos, the prism's refraction and dispersion
videos), the sounds under sounds/,
the screen font the labs load by name (a copy of the system's DejaVu Sans) and the pointer's
pictures under Textures/ (drawn by vector_pictures).

usage: tools/make-bundles/make_demo_media.py --content DIR
"""
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import wave

import vector_pictures

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
SIZE = (640, 360)
RATE = 25
SOUND_RATE = 22050

SKY = "0x1d2b3c"
SKIN = "0xe0ac85"
FLAME = "0xff8c1a"
FLAME_CORE = "0xffe066"
ICE = "0xbfe8ff"
NERVE = "0xffd24d"
GREEN = "0x4caf50"
SOIL = "0x7a5230"
WATER = "0x3d8bfd"


def caption(text, y=24, size=26, enable=None):
    text = text.replace("'", "\u2019").replace(":", "\\:")
    out = "drawtext=fontfile=%s:text='%s':fontcolor=white:fontsize=%d:x=(w-text_w)/2:y=%d" % (FONT, text, size, y)
    return out + (":enable='%s'" % enable if enable else "")


def note(text, x, y, size=16, colour="0xdfe6ee"):
    """A small still text with its top-left corner at x, y."""
    text = text.replace("'", "\u2019").replace(":", "\\:")
    return "drawtext=fontfile=%s:text='%s':fontcolor=%s:fontsize=%d:x=%d:y=%d" % (FONT, text, colour, size, x, y)


def clock():
    """The clip's own clock in the corner, so a still of it tells when it was taken."""
    return ("drawtext=fontfile=%s:text='%%{pts\\:hms}':fontcolor=0xc8d2dc:fontsize=18:x=w-text_w-12:y=h-30"
            % FONT)


def box(x, y, w, h, colour, enable=None):
    """A filled box of w x h pixels; x and y may be expressions of t (seconds), and `enable` says
    when it shows."""
    return ("box", str(x), str(y), int(w), int(h), colour, enable)


def moving(b):
    return "t" in b[1] or "t" in b[2]


def ramp(t0, t1):
    """0 before t0, 1 after t1, straight between: the shape of every movement here."""
    return "clip((t-%s)/%s,0,1)" % (t0, t1 - t0)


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
    x = "290"
    if times["reach"]:
        x = "60+230*%s" % ramp(*times["reach"])
    if "pull" in times:
        x += "-240*%s" % ramp(*times["pull"])
    # The arc, each part named: the sensory neuron from the fingertips into the spinal cord (its
    # message a yellow spot running in), the relay neuron flashing in the cord, the motor neuron out
    # to the arm's muscle (its message a red spot running out).
    cord = "0x9c6fd6"
    nerve = [box(20, 70, 80, 80, cord), box(100, 96, 356, 4, "0xc9b458"), box(452, 96, 4, 56, "0xc9b458"),
             box(100, 136, 250, 4, "0xc97a7a"), box(346, 136, 4, 34, "0xc97a7a"), note("Spinal cord", 12, 156),
             note("relay neuron", 14, 176, 14), note("Sensory neuron", 200, 74), note("Motor neuron", 150, 154)]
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
    return things + hand(x) + nerve + [caption("%s (%s)" % (words, what), 24, 22), clock()]


BRAIN_PARTS = [("Cerebrum", "thinking and memory", "0xe57373"), ("Cerebellum", "balance and posture", "0x64b5f6"),
               ("Medulla", "heartbeat and breathing", "0xffb74d"), ("Hypothalamus", "hunger and thirst", "0x81c784"),
               ("Pons", "breathing rhythm", "0xba68c8"), ("Spinal cord", "reflexes", "0xfff176")]


def brain_question(k):
    """A brain of boxes; one part lights up in turn and its work is named."""
    name, work, colour = BRAIN_PARTS[k]
    parts = [box(200, 90, 240, 130, "0x9e8f96"), box(380, 200, 90, 60, "0x8d8088"), box(300, 215, 60, 70, "0x7f7379"),
             box(318, 285, 24, 60, "0x7f7379")]
    where = [(200, 90, 240, 130), (380, 200, 90, 60), (300, 250, 60, 35), (300, 180, 60, 35), (300, 215, 60, 35),
             (318, 285, 24, 60)][k]
    glow = box(where[0], where[1], where[2], where[3], colour, "gt(mod(t,1),0.35)")
    return parts + [glow, caption("Which part controls %s?" % work, 20, 24),
                    caption("The %s" % name.lower(), 320, 22, "gte(t,2)"), clock()]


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
    return pot + stem + extra + [caption(words, 20, 22), clock()]


def along(points, period, phase=0.0):
    """x and y expressions moving a box through `points` (straight between them) once every
    `period` seconds, starting `phase` seconds late."""
    p = "mod(t+%s,%s)/%s" % (period - phase, period, period)
    n = len(points) - 1

    def coord(i):
        expr = str(points[-1][i])
        for k in range(n - 1, -1, -1):
            a, b = points[k][i], points[k + 1][i]
            expr = "if(lt(%s,%s),%s+(%s)*(%s-%s)*%s,%s)" % (p, (k + 1) / n, a, b - a, p, k / n, n, expr)
        return expr
    return coord(0), coord(1)


def image_formation():
    """A candle before a convex lens: light from its tip runs through the lens and meets again
    beyond it, where the image forms upside down."""
    axis_y = 230
    things = [box(20, axis_y, 600, 2, "0x8a97a6"), box(316, 110, 8, 240, "0x9fd8ff"), box(312, 100, 16, 12, "0x9fd8ff"),
              box(312, 348, 16, 12, "0x9fd8ff"), box(120, 170, 16, 60, "0xf5f0e1"), box(122, 152, 12, 18, FLAME)]
    tip, image = (128, 160), (520, 300)
    for k, via in enumerate(((320, 160), (320, 230), (320, 300))):
        x, y = along([tip, via, image], 3.0, phase=0.4 * k)
        things.append(box(x, y, 10, 10, NERVE))
    # The image: an upside-down candle where the rays meet, once the first light has arrived.
    things += [box(512, 232, 16, 60, "0xf5f0e1@0.7", "gte(t,1.5)"), box(514, 292, 12, 18, "0xff8c1a@0.7", "gte(t,1.5)")]
    return things + [caption("A convex lens forms a real, upside-down image", 20, 22), clock()]


def electric_current():
    """Electrons drift along a wire from the cell's negative end round to its positive end."""
    wire = [box(100, 100, 440, 6, "0xb87333"), box(100, 260, 440, 6, "0xb87333"), box(100, 100, 6, 166, "0xb87333"),
            box(534, 100, 6, 166, "0xb87333"), box(290, 240, 60, 46, "0x546e7a"), box(300, 250, 14, 26, "0xef5350"),
            box(326, 250, 14, 26, "0x42a5f5"), box(300, 84, 40, 40, "0xfff176", "gte(t,1)")]
    path = [(290, 258), (100, 258), (100, 98), (537, 98), (537, 258), (350, 258)]
    electrons = [box(*along(path, 8.0, phase=0.8 * k), 8, 8, "0x90caf9") for k in range(10)]
    return wire + electrons + [caption("An electric current: electrons flowing round a circuit", 20, 22), clock()]


def dc_motor():
    """A coil turning between two magnets while a current flows through it."""
    things = [box(120, 130, 90, 120, "0xe53935"), box(430, 130, 90, 120, "0x1e88e5"),
              caption("N", 175, 28).replace("x=(w-text_w)/2", "x=150"), caption("S", 175, 28).replace("x=(w-text_w)/2", "x=465")]
    for k in range(8):
        # The coil's wire, seen end on, going round between the poles.
        a = "(t*2.4+%.4f)" % (k * math.pi / 4)
        things.append(box("312+80*cos(%s)" % a, "182+50*sin(%s)" % a, 16, 16, "0xffb300" if k % 4 == 0 else "0xffe082"))
    things.append(box(316, 250, 8, 60, "0x9e9e9e"))
    return things + [caption("A motor: the coil turns between the magnets", 20, 22), clock()]


def merry_go_round():
    """A merry-go-round seen from above: its disc (stacked bars) and its spokes' seats turn round
    the centre; the rider on one seat is pulled towards the centre by a red arrow (five dots along
    its radius) that turns with it. One turn each 4 s, so the film loops without a jump."""
    cx, cy, r = 320, 195, 130
    things = [box(0, 0, 640, 360, "0x5d8a3a")]
    for k in range(-12, 13):
        # The disc, as bars of a circle's widths, 10 px high.
        y = k * 10
        half = int(math.sqrt(max(0, r * r - y * y)))
        things.append(box(cx - half, cy + y - 5, 2 * half, 10, "0x8d6e63"))
    things.append(box(cx - 10, cy - 10, 20, 20, "0x455a64"))
    a = "(t*%.5f)" % (2 * math.pi / 4)
    for k in range(4):
        # The seats, at 100 px from the centre, a quarter turn apart.
        ak = "(%s+%.4f)" % (a, k * math.pi / 2)
        things.append(box("%d+100*cos(%s)-12" % (cx, ak), "%d+100*sin(%s)-12" % (cy, ak), 24, 24, "0xffb300"))
    for k in range(1, 6):
        # The centripetal force on the first seat's rider: dots from the rider towards the centre.
        d = 100 - 15 * k
        things.append(box("%d+%d*cos(%s)-4" % (cx, d, a), "%d+%d*sin(%s)-4" % (cy, d, a), 8, 8, "0xe53935"))
    things.append(box("%d+100*cos(%s)-8" % (cx, a), "%d+100*sin(%s)-8" % (cy, a), 16, 16, "0x1e88e5"))
    return things + [caption("A pull towards the centre keeps the rider going round", 20, 22),
                     note("red: the centripetal force", 20, 330), clock()]


def two_cars_collide():
    """Two cars on a road, seen from the side: car 1 (red) drives into car 2 (blue), standing still;
    in the elastic collision car 1 stops and car 2 goes on at car 1's speed, the momentum handed on
    whole. The run starts again each 8 s."""
    things = [box(0, 250, 640, 110, "0x4d5157"), box(0, 248, 640, 4, "0xf2f2ea")]
    for k in range(8):
        things.append(box(20 + 80 * k, 300, 40, 5, "0xf2f2ea"))

    def car(x, colour):
        return [box(x, 200, 110, 34, colour), box("%s+22" % x, 176, 60, 26, colour),
                box("%s+14" % x, 226, 24, 24, "0x202020"), box("%s+72" % x, 226, 24, 24, "0x202020")]
    # Car 1 meets car 2 at 3 s (its front at car 2's back), car 2 then drives off as fast.
    things += car("(40+250*%s)" % ramp(0, 3), "0xe53935") + car("(400+250*%s)" % ramp(3, 6), "0x1e88e5")
    return things + [caption("Before: car 1 moves, car 2 stands still", 20, 22, "lt(t,3)"),
                     caption("After: car 2 moves on with car 1's momentum", 20, 22, "gte(t,3)"),
                     note("momentum = mass x velocity: the total stays the same", 20, 330), clock()]


def birds_migrating():
    """Arctic terns in a V fly over the sea from the north of the picture to the south and round
    again; their wings beat (up and down in turn). Every movement repeats each 6 s, so the film
    loops without a jump."""
    things = [box(0, 250, 640, 110, "0x1e5f8c"), box(0, 60, 110, 190, "0xe8f1f8"), box(530, 200, 110, 50, "0xe8f1f8"),
              note("Arctic", 20, 70, colour="0x37474f"), note("Antarctic", 540, 210, colour="0x37474f")]
    for k in range(7):
        dx, dy = 36 * abs(k - 3), 22 * (k - 3)
        x, y = along([(40 - dx, 90 + dy), (600 - dx, 250 + dy)], 6.0)
        things += [box(x, y, 18, 8, "0xfafafa"), box(x, y, 6, 14, "0xcfd8dc", "lt(mod(t+%.2f,0.5),0.25)" % (0.07 * k))]
    return things + [caption("Migration: Arctic terns fly from pole to pole each year", 20, 22), clock()]


def wildebeest_migrating():
    """A herd of wildebeest walks across the grass plain, following the rains (a grey cloud moving
    the same way); every movement repeats each 6 s."""
    things = [box(0, 200, 640, 160, "0xb7a553"), box(0, 190, 640, 14, "0x8d9a4b"),
              box("mod(t*800/6,800)-160", 70, 160, 50, "0x90a4ae")]
    for k in range(9):
        y = 230 + 32 * (k % 3)
        x = "(mod(t*760/6+%d,760)-60)" % (84 * k + 23 * (k % 3))
        things += [box(x, y, 44, 20, "0x4e3b2c"), box("%s+40" % x, y - 10, 14, 14, "0x3e2f23"),
                   box("%s+4" % x, y + 20, 6, 12, "0x3e2f23", "lt(mod(t+%.2f,0.4),0.2)" % (0.05 * k)),
                   box("%s+34" % x, y + 20, 6, 12, "0x3e2f23", "gte(mod(t+%.2f,0.4),0.2)" % (0.05 * k))]
    return things + [caption("Migration: wildebeest follow the rains across the plains", 20, 22), clock()]


def amoeba():
    """An amoeba crawls across a drop of pond water: its body flows into a pseudopod on one side and
    then the other, and it follows; the nucleus rides along. Every movement repeats each 8 s."""
    body = "0x9fb8d9"
    things = [box(0, 0, 640, 360, "0x20303c"), note("pond water, magnified 400 times", 20, 330)]
    x = "(120+mod(t,8)*40)"
    things += [box(x, 150, 150, 90, body), box("%s+30" % x, 130, 90, 130, body),
               box("%s+140" % x, "180-40*abs(sin(t*0.8))", "60", 34, body),
               box("%s-40" % x, "190+30*abs(cos(t*0.8))", "50", 30, body),
               box("%s+60" % x, 175, 34, 34, "0x5b3f7a"), box("%s+20" % x, 160, 18, 18, "0xe3f2fd"),
               box("%s+100" % x, 205, 16, 14, "0x8d6e63")]
    return things + [caption("An amoeba moves by pushing out pseudopodia", 20, 22), clock()]


def paramecium():
    """A paramecium glides through hay water, its cilia beating along its edge (shown and hidden in
    turn); it turns back at the far side. Every movement repeats each 8 s."""
    things = [box(0, 0, 640, 360, "0x22352a"), note("hay water, magnified 400 times", 20, 330)]
    x = "(80+300*(1-abs(mod(t,8)/4-1)))"
    things += [box(x, 160, 220, 60, "0x8fce8f"), box("%s+20" % x, 150, 180, 80, "0x8fce8f"),
               box("%s+90" % x, 172, 44, 30, "0x5b3f7a"), box("%s+40" % x, 196, 30, 12, "0x4f8a4f")]
    for k in range(10):
        cx = "%s+%d" % (x, 20 + 18 * k)
        things += [box(cx, 140, 4, 10, "0xcfe8cf", "lt(mod(t+%.2f,0.3),0.15)" % (0.03 * k)),
                   box(cx, 230, 4, 10, "0xcfe8cf", "gte(mod(t+%.2f,0.3),0.15)" % (0.03 * k))]
    return things + [caption("A paramecium swims by beating its cilia", 20, 22), clock()]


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


def glass_prism(cx=320, base=300, height=170, half=98):
    """A glass prism standing on its base, drawn as a stack of thin boxes narrowing to its apex."""
    rows = 34
    out = []
    for k in range(rows):
        y = base - (k + 1) * height / rows
        w = 2 * half * (1 - (k + 0.5) / rows)
        out.append(box(int(cx - w / 2), int(y), max(2, int(w)), int(height / rows) + 1, "0x9fd8ff@0.35"))
    return out


def dotted(points, colour, step=9, enable=None):
    """A still path of small dots through `points`."""
    out = []
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        n = max(1, int(math.hypot(bx - ax, by - ay) / step))
        out += [box(int(ax + (bx - ax) * k / n) - 2, int(ay + (by - ay) * k / n) - 2, 5, 5, colour, enable)
                for k in range(n)]
    return out


# Where the beam of the concept videos runs: from the torch, into the prism's first face, across it,
# out of the second face (the prism's apex at the top middle).
BEAM_IN, BEAM_FACE1, BEAM_FACE2 = (60, 250), (262, 210), (378, 212)


def refraction_concept():
    """A torch's beam meets a glass prism, bends towards the normal as it enters and away from it as it
    leaves: the three straight pieces of its path drawn as it travels."""
    out = [box(30, 238, 40, 24, "0x546e7a")] + glass_prism()
    path = [BEAM_IN, BEAM_FACE1, BEAM_FACE2, (600, 300)]
    out += dotted(path, "0xffe066@0.7", enable="gte(t,1.5)")
    out += [box(*along(path, 3.0, phase=0.5 * k), 9, 9, "0xffe066") for k in range(6)]
    out += dotted([(232, 160), (292, 262)], "0x7cd67c", step=12, enable="gte(t,3)")  # the first face's normal
    return out + [caption("Refraction: light bends as it enters and leaves the glass", 20, 22), clock()]


SPECTRUM = ["0x8f00ff", "0x4b0082", "0x0059ff", "0x00d91a", "0xffeb00", "0xff8000", "0xff0000"]


def dispersion_concept():
    """White light enters the prism and leaves it as seven colours fanning out, violet bent most."""
    out = [box(30, 238, 40, 24, "0x546e7a")] + glass_prism()
    white = [BEAM_IN, BEAM_FACE1]
    out += dotted(white, "0xffffff@0.8")
    out += [box(*along(white, 1.5, phase=0.3 * k), 9, 9, "0xffffff") for k in range(4)]
    for k, colour in enumerate(SPECTRUM):
        inside = (BEAM_FACE2[0], BEAM_FACE2[1] + 8 - 2 * k)
        end = (610, 330 - 14 * k)
        out += dotted([BEAM_FACE1, inside, end], colour, enable="gte(t,%.1f)" % (1.0 + 0.2 * k))
    return out + [caption("Dispersion: the prism splits white light into seven colours", 20, 22), clock()]


# The prism module's concept videos, by the names its bench opens.
PRISM_VIDEOS = {"RefractionVideo": (8, refraction_concept()), "DispersionVideo": (8, dispersion_concept())}


# The nutrition-in-plants module's videos, by the names its screens give them.
PLANT_NUTRITION_VIDEOS = {"PlantWater": (9, plant_water()), "PlantLight": (12, plant_light()),
                          "PitcherPlant": (12, pitcher_plant())}


# The cell chapter's organisms, by the names its number bench gives them.
ORGANISM_VIDEOS = {"AmoebaVideo": (8, amoeba()), "ParameciumVideo": (8, paramecium())}

# The conservation module's migration films, by the names its globe scene gives them.
MIGRATION_VIDEOS = {"BirdsMigration": (6, birds_migrating()), "WildebeestMigration": (6, wildebeest_migrating())}

# The lessons' explainer videos, by the names their scenes give them.
LESSON_VIDEOS = {"image-formation": (9, image_formation()), "electric-current": (8, electric_current()),
                 "dc-motor": (8, dc_motor()), "merry-go-round": (8, merry_go_round()),
                 "two-cars-collide": (8, two_cars_collide())}

def breathing(pace, period, smoker=False):
    """A chest seen from the front breathing at one pace: the two lungs swell apart and back, the
    diaphragm under them flattens down and domes up again, a breath each `period` seconds; a
    smoker's lungs are dark and move less."""
    lung = "0x6d5a4e" if smoker else "0xf08a9a"
    reach = 10 if smoker else 22
    swell = "(0.5-0.5*cos(2*PI*t/%s))" % period
    things = [box(150, 40, 340, 300, "0x3b4e63"), note("ribs", 160, 48, 14),
              box(308, 40, 24, 110, "0xd9c6a5"), note("windpipe", 338, 60, 14),
              box("180-%d*%s" % (reach, swell), 120, 120, 170, lung),
              box("340+%d*%s" % (reach, swell), 120, 120, 170, lung),
              box(170, "292+%d*%s" % (reach, swell), 300, 14, "0xc0504d"), note("diaphragm", 480, 290, 14)]
    words = "%s breathing: about %d breaths a minute" % (pace, round(60 / period))
    return things + [caption(words, 8, 22), clock()]


# The respiration module's lungs in action, by the names its scene gives them.
BREATHING_VIDEOS = {"BreathingSlow": (10, breathing("Slow", 5)), "BreathingMedium": (9, breathing("Medium", 3)),
                    "BreathingFast": (6, breathing("Fast", 1.5)),
                    "BreathingSmoker": (9, breathing("A smoker's", 3, smoker=True))}

def cloning():
    """How a lamb is cloned: a body cell of the white goat and an egg of the black goat; the egg's
    own nucleus is taken out, the white goat's cell joins it, the egg divides into an embryo, and the
    embryo grows into a white lamb."""
    white, black, egg, nucleus = "0xf2efe6", "0x2b2626", "0xf6d8b8", "0x6a4c93"
    things = [box(40, 120, 150, 80, white), box(170, 96, 40, 40, white), box(60, 200, 14, 40, white),
              box(150, 200, 14, 40, white), note("white goat: a body cell", 30, 262),
              box(450, 120, 150, 80, black), box(430, 96, 40, 40, black), box(470, 200, 14, 40, black),
              box(560, 200, 14, 40, black), note("black goat: an egg", 450, 262)]
    # The white goat's cell travels to the middle; the black goat's egg does too.
    things += [box("140+150*%s" % ramp(1, 3), 150, 30, 30, "0xe6c9a8", "lt(t,7)"),
               box("146+150*%s" % ramp(1, 3), 158, 14, 14, nucleus, "lt(t,7)"),
               box("470-170*%s" % ramp(1, 3), 140, 50, 50, egg, "lt(t,7)"),
               box("488-170*%s" % ramp(1, 3), "158-120*%s" % ramp(4, 5.5), 14, 14, nucleus, "lt(t,6)")]
    things.append(note("the egg's own nucleus taken out", 360, 60))
    things.append(box(270, 130, 100, 80, egg, "between(t,7,9)"))
    things.append(box(312, 160, 16, 16, nucleus, "between(t,7,9)"))
    for k in range(4):
        things.append(box(272 + 48 * (k % 2), 132 + 38 * (k // 2), 44, 36, egg, "between(t,9,11)"))
    things += [box(250, 140, 130, 60, white, "gte(t,11)"), box(360, 118, 34, 30, white, "gte(t,11)"),
               box(262, 200, 10, 30, white, "gte(t,11)"), box(350, 200, 10, 30, white, "gte(t,11)")]
    return things + [caption("Cloning: a lamb with the genes of the white goat alone", 12, 22), clock()]


# The human reproduction module's videos, by the names its scenes give them.
REPRODUCTION_VIDEOS = {"Cloning": (13, cloning())}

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


def planaria_gliding():
    """A planaria glides across the bottom of a dish of pond water."""
    x = "(mod(t*60,760)-120)"
    things = [box(0, 0, 640, 360, POND), box(x, 180, 120, 30, "0x8d6e63"), box("%s+110" % x, 174, 24, 42, "0x8d6e63"),
              box("%s+116" % x, 184, 5, 5, "0x111111"), box("%s+116" % x, 198, 5, 5, "0x111111")]
    return things + [caption("A planaria, a flatworm, glides along", 20, 22), clock()]


# The modes of reproduction module's videos, by the names its screens give them.
MODES_VIDEOS = {"MultipleFissionIntro": (8, multiple_fission_intro()),
                "FissionWithWaterAndFood": (8, fission_with_food()),
                "FissionWithoutWaterAndFood": (8, fission_without_food()),
                "CystWithWaterAndFood": (8, cyst_with_food()), "CystWithoutWaterAndFood": (6, cyst_without_food()),
                "Pollination": (12, pollination()), "DoubleFertilisation": (24, double_fertilisation()),
                "PlanariaGliding": (6, planaria_gliding())}

# Each video: its file name (as the modules name it), its length in seconds and its drawing.
VIDEOS = {}
for stimulus, label in (("ice", "Ice"), ("burner", "Burner")):
    for part in ("1", "2", "3", "Full"):
        VIDEOS["Reflex_%s_%s" % (label, part)] = (REFLEX_TIMES[part]["length"], reflex(stimulus, part))
for k in range(6):
    VIDEOS["BrainQuestion%d" % (k + 1)] = (4, brain_question(k))
for kind in ("Phototropism", "Geotropism", "Hydrotropism", "Chemotropism", "Thigmonasty"):
    VIDEOS[kind] = (4, plant(kind))
VIDEOS.update(LESSON_VIDEOS)
VIDEOS.update(MIGRATION_VIDEOS)
VIDEOS.update(ORGANISM_VIDEOS)
VIDEOS.update(BREATHING_VIDEOS)
VIDEOS.update(PLANT_NUTRITION_VIDEOS)
VIDEOS.update(REPRODUCTION_VIDEOS)
VIDEOS.update(MODES_VIDEOS)
VIDEOS.update(PRISM_VIDEOS)


def make_video(path, seconds, drawing):
    """Encodes one video: its filters over a plain background, one thread so the bytes are the same
    every run."""
    w, h = SIZE
    # Still boxes and texts are drawn onto the picture; a moving box is a plain picture of its own
    # laid over it at a place that the overlay works out anew for each frame.
    chain = ["color=c=%s:s=%dx%d:r=%d:d=%s" % (SKY, w, h, RATE, seconds)]
    graph, label, n = [], None, 0
    for item in drawing:
        if isinstance(item, tuple) and moving(item):
            _, x, y, bw, bh, colour, enable = item
            graph.append(",".join(chain) + "[v%d]" % n)
            graph.append("color=c=%s:s=%dx%d:r=%d:d=%s[b%d]" % (colour, bw, bh, RATE, seconds, n))
            chain = ["[v%d][b%d]overlay=x='%s':y='%s'%s" % (n, n, x, y, ":enable='%s'" % enable if enable else "")]
            n += 1
        elif isinstance(item, tuple):
            _, x, y, bw, bh, colour, enable = item
            chain.append("drawbox=x=%s:y=%s:w=%d:h=%d:color=%s:t=fill%s" % (
                x, y, bw, bh, colour, ":enable='%s'" % enable if enable else ""))
        else:
            chain.append(item)
    chain.append("format=yuv420p")
    graph.append(",".join(chain))
    part = path + ".part.mp4"
    cmd = ["ffmpeg", "-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i", ";".join(graph), "-c:v", "libx264", "-preset",
           "medium", "-crf", "30", "-threads", "1", "-x264-params", "threads=1", "-g", str(RATE), "-movflags",
           "+faststart", "-fflags", "+bitexact", "-flags:v", "+bitexact", "-map_metadata", "-1", part]
    run = subprocess.run(cmd, capture_output=True, text=True)
    if run.returncode != 0:
        raise SystemExit("ffmpeg failed for %s:\n%s" % (os.path.basename(path), run.stderr))
    os.replace(part, path)


# --- sounds ---------------------------------------------------------------------------------------

def envelope(t, attack, decay):
    return min(1.0, t / attack) * math.exp(-t / decay) if attack > 0 else math.exp(-t / decay)


def click(rng, n=SOUND_RATE // 5):
    return [envelope(i / SOUND_RATE, 0.0005, 0.008) * rng.uniform(-1, 1) * 0.9 for i in range(n)]


def bell(seconds=2.5):
    # A struck bell: a few inharmonic partials, each dying away at its own rate.
    partials = [(523.25, 1.0, 1.2), (1046.5, 0.5, 0.8), (1381.0, 0.35, 0.5), (1880.0, 0.2, 0.35), (2570, 0.12, 0.2)]
    out = []
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        out.append(0.45 * sum(a * math.exp(-t / d) * math.sin(2 * math.pi * f * t) for f, a, d in partials))
    return out


def bubbling(rng, seconds=3.0):
    # Bubbles: short rising chirps at random moments.
    out = [0.0] * int(seconds * SOUND_RATE)
    t = 0.0
    while t < seconds - 0.1:
        start = int(t * SOUND_RATE)
        f0 = rng.uniform(300, 900)
        for i in range(int(0.06 * SOUND_RATE)):
            tt = i / SOUND_RATE
            if start + i < len(out):
                out[start + i] += 0.5 * math.exp(-tt / 0.02) * math.sin(2 * math.pi * (f0 + 4000 * tt) * tt)
        t += rng.uniform(0.04, 0.22)
    return out


def train(rng, seconds=4.0):
    # Wheels over the rail joints: pairs of clicks on a rumble.
    out = []
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        out.append(0.12 * math.sin(2 * math.pi * 55 * t) + 0.05 * rng.uniform(-1, 1))
    for beat in range(int(seconds / 0.5)):
        for off in (0.0, 0.12):
            start = int((beat * 0.5 + off) * SOUND_RATE)
            for k, v in enumerate(click(rng, SOUND_RATE // 20)):
                if start + k < len(out):
                    out[start + k] += 0.6 * v
    return out


def engine_note(rng, t, firing):
    # A petrol engine at `firing` explosions a second: the firing note and its harmonics on a rumble.
    ph = 2 * math.pi * firing * t
    return 0.32 * math.sin(ph) + 0.18 * math.sin(2 * ph + 0.4) + 0.1 * math.sin(3 * ph + 1.1) + 0.06 * rng.uniform(-1, 1)


def car_start(rng, seconds=1.6):
    # The starter motor whirring, the engine catching and revving up to its idle.
    out = []
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        if t < 0.55:
            whirr = 0.25 * math.sin(2 * math.pi * (180 + 40 * math.sin(2 * math.pi * 9 * t)) * t)
            out.append(whirr * min(1.0, t / 0.05) + 0.03 * rng.uniform(-1, 1))
        else:
            u = t - 0.55
            rev = 38 + 30 * math.exp(-((u - 0.25) / 0.18) ** 2)
            out.append(min(1.0, u / 0.05) * engine_note(rng, t, rev) * (0.7 if u > 0.8 else 1.0))
    return out


def car_engine(rng, seconds=1.0):
    # The engine driving, one second of its drone (played again and again, higher as the car speeds).
    return [engine_note(rng, i / SOUND_RATE, 48) for i in range(int(seconds * SOUND_RATE))]


def car_brake(rng, seconds=1.2):
    # Tyres skidding: a wavering squeal over the hiss of rubber on the road, dying away.
    out = []
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        f = 1650 + 60 * math.sin(2 * math.pi * 7 * t)
        fade = min(1.0, t / 0.04) * (1 - t / seconds)
        out.append(fade * (0.3 * math.sin(2 * math.pi * f * t) + 0.12 * math.sin(4 * math.pi * f * t)
                           + 0.12 * rng.uniform(-1, 1)))
    return out


def car_crash(rng, seconds=1.1):
    # A car driven into a brick wall: a heavy bang, the body crumpling, bits of brick falling after.
    out = []
    low = 0.0
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        low += 0.3 * (rng.uniform(-1, 1) - low)
        bang = math.exp(-t / 0.09) * math.sin(2 * math.pi * (55 - 20 * t) * t)
        out.append(0.6 * bang + 0.5 * envelope(t, 0.002, 0.2) * low * 2.5)
    for hit in (0.35, 0.5, 0.62, 0.8):
        start = int(hit * SOUND_RATE)
        for k, v in enumerate(click(rng, SOUND_RATE // 25)):
            if start + k < len(out):
                out[start + k] += 0.35 * v
    return out


def gunshot(rng, t, decay=0.05, pitch=140):
    # One shot: a crack of noise with a short low thump under it.
    return envelope(t, 0.0003, decay) * rng.uniform(-1, 1) * 0.8 + 0.4 * math.exp(-t / (decay * 1.5)) * math.sin(
        2 * math.pi * pitch * t)


def machine_gun(rng, seconds=0.9):
    # A short burst of five rounds.
    out = [0.0] * int(seconds * SOUND_RATE)
    for n in range(5):
        start = int(n * 0.12 * SOUND_RATE)
        for k in range(int(0.12 * SOUND_RATE)):
            if start + k < len(out):
                out[start + k] += gunshot(rng, k / SOUND_RATE, 0.02, 180)
    return out


def tank_gun(rng, seconds=1.8):
    # The tank's cannon: a deep boom rolling away.
    out = []
    low = 0.0
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        low += 0.08 * (rng.uniform(-1, 1) - low)
        out.append(0.55 * math.exp(-t / 0.25) * math.sin(2 * math.pi * (48 - 10 * t) * t) + envelope(t, 0.001, 0.4)
                   * low * 4 + 0.4 * envelope(t, 0.0003, 0.015) * rng.uniform(-1, 1))
    return out


def rocket(rng, seconds=1.5):
    # A rocket launched: the bang of its motor lighting, then its hiss rushing away.
    out = []
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        hiss = 0.35 * min(1.0, t / 0.05) * math.exp(-t / 0.6) * rng.uniform(-1, 1)
        out.append(gunshot(rng, t, 0.08, 90) * 0.8 + hiss)
    return out


def vehicle_sounds():
    # The laws of motion bench: its car and its weapons.
    rng = random.Random(11)
    made = {"car_start": car_start(rng), "car_engine": car_engine(rng), "car_brake": car_brake(rng),
            "car_crash": car_crash(rng), "machine_gun": machine_gun(rng), "tank_gun": tank_gun(rng),
            "rocket": rocket(rng)}
    # Each at most 0.9 loud, so that no shot is clipped (its peak found once, not once a sample).
    def scaled(w):
        gain = min(1.0, 0.9 / max(abs(x) for x in w))
        return [v * gain for v in w]
    return {n: scaled(w) for n, w in made.items()}


def splash(rng, seconds=1.2):
    out = []
    low = 0.0
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        low += 0.25 * (rng.uniform(-1, 1) - low)  # noise, softened
        out.append(0.8 * envelope(t, 0.01, 0.25) * low * 3)
    return out


def clink(rng, seconds=0.6):
    # An ice cube dropped into a glass beaker: a few bright, quickly damped knocks of glass.
    out = [0.0] * int(seconds * SOUND_RATE)
    for hit, level in ((0.0, 1.0), (0.09, 0.45), (0.16, 0.2)):
        start = int(hit * SOUND_RATE)
        partials = [(rng.uniform(2900, 3300), 1.0), (rng.uniform(4700, 5200), 0.5), (rng.uniform(7100, 7600), 0.25)]
        for i in range(int(0.25 * SOUND_RATE)):
            t = i / SOUND_RATE
            if start + i < len(out):
                out[start + i] += 0.4 * level * math.exp(-t / 0.035) * sum(
                    a * math.sin(2 * math.pi * f * t) for f, a in partials)
    return out


def anvil(rng, seconds=0.7):
    # A hammer striking a metal block on an anvil: a hard knock, then the steel ringing high and dying fast.
    partials = [(rng.uniform(1850, 1950), 1.0, 0.16), (rng.uniform(3050, 3200), 0.6, 0.1),
                (rng.uniform(4700, 4900), 0.35, 0.06), (rng.uniform(720, 760), 0.4, 0.22)]
    out = []
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        knock = envelope(t, 0.0003, 0.004) * rng.uniform(-1, 1)
        out.append(0.35 * sum(a * math.exp(-t / d) * math.sin(2 * math.pi * f * t) for f, a, d in partials) + 0.6 * knock)
    return out


def crack(rng, seconds=0.5):
    # Wood or coal split by the blow: a dull thud under a few sharp snaps of noise.
    out = [0.0] * int(seconds * SOUND_RATE)
    for i in range(len(out)):
        t = i / SOUND_RATE
        out[i] = 0.5 * math.exp(-t / 0.05) * math.sin(2 * math.pi * 90 * t)
    for hit, level in ((0.0, 1.0), (0.03, 0.6), (0.07, 0.4), (0.12, 0.25)):
        start = int(hit * SOUND_RATE)
        for k in range(int(0.05 * SOUND_RATE)):
            if start + k < len(out):
                out[start + k] += 0.55 * level * envelope(k / SOUND_RATE, 0.0002, 0.006) * rng.uniform(-1, 1)
    return out


def pop(rng, seconds=0.4):
    # Hydrogen burning at a flame's touch: one short pop, a low burst with a crack of noise on top.
    out = []
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        body = math.exp(-t / 0.03) * math.sin(2 * math.pi * (160 - 200 * t) * t)
        out.append(0.8 * body + 0.5 * envelope(t, 0.0005, 0.01) * rng.uniform(-1, 1))
    return out


def crash(rng, seconds=0.9):
    # Two cars colliding: a low thump of the bodies, a burst of crumpling noise, sheet metal ringing.
    partials = [(rng.uniform(420, 460), 0.5, 0.25), (rng.uniform(1150, 1250), 0.35, 0.15), (rng.uniform(2300, 2500), 0.2, 0.08)]
    out = []
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        thump = math.exp(-t / 0.06) * math.sin(2 * math.pi * (70 - 30 * t) * t)
        crumple = envelope(t, 0.001, 0.12) * rng.uniform(-1, 1)
        ring = sum(a * math.exp(-t / d) * math.sin(2 * math.pi * f * t) for f, a, d in partials)
        out.append(0.55 * thump + 0.45 * crumple + 0.25 * ring)
    return out


def wind(rng, seconds=4.0):
    # Air rushing past a falling sky-diver: noise, softened, its loudness rising and falling slowly;
    # the loop's ends meet.
    out, low = [], 0.0
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        low += 0.08 * (rng.uniform(-1, 1) - low)
        out.append(0.9 * low * (0.7 + 0.3 * math.sin(2 * math.pi * t / seconds)))
    return out


def aircraft(rng, seconds=3.0):
    # A propeller aircraft's drone: the engines' low hum with the blades' beat.
    out = []
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        out.append(0.25 * math.sin(2 * math.pi * 80 * t) * (0.75 + 0.25 * math.sin(2 * math.pi * 20 * t))
                   + 0.08 * math.sin(2 * math.pi * 160 * t) + 0.03 * rng.uniform(-1, 1))
    return out


def canopy(rng, seconds=1.0):
    # A parachute canopy snapping open: a rising rush of cloth and air ending in a thump.
    out, low = [], 0.0
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        low += 0.3 * (rng.uniform(-1, 1) - low)
        rush = low * min(1.0, t / 0.6) * (1 if t < 0.7 else math.exp(-(t - 0.7) / 0.08))
        thump = (0.7 * math.exp(-(t - 0.7) / 0.06) * math.sin(2 * math.pi * 70 * (t - 0.7))) if t >= 0.7 else 0
        out.append(0.8 * rush + thump)
    return out


def landing(rng, seconds=0.6):
    # Boots meeting the grass: a soft thud and a brush of the canopy settling.
    out = []
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        out.append(0.8 * math.exp(-t / 0.07) * math.sin(2 * math.pi * 55 * t) + 0.15 * envelope(t, 0.05, 0.2) *
                   rng.uniform(-1, 1))
    return out


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    part = path + ".part"
    with wave.open(part, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SOUND_RATE)
        w.writeframes(frames)
    os.replace(part, path)


def sounds():
    rng = random.Random(7)  # the same sounds every run
    return {"click": click(rng), "bell": bell(), "bubbling": bubbling(rng), "train": train(rng),
            "splash": splash(rng), "clink": clink(rng), "anvil": anvil(rng), "crack": crack(rng), "pop": pop(rng),
            "crash": crash(rng)}


def sky_dive_sounds():
    rng = random.Random(11)
    return {"wind": wind(rng), "aircraft": aircraft(rng), "canopy": canopy(rng), "landing": landing(rng)}


# The screen font a lab loads from the app's resources by name (the sorting lab gives it to every
# screen text): the system's DejaVu Sans, the face the window draws its texts in.
SCREEN_FONTS = {"Fonts & Materials/Fonts/OpenSans-Regular SDF 1.ttf": FONT}


def copy_fonts(folder):
    for name, source in SCREEN_FONTS.items():
        if not os.path.isfile(source):
            print("make_demo_media: no %s on this system; the font resource '%s' is left out" % (source, name),
                  file=sys.stderr)
            continue
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        part = path + ".part"
        shutil.copyfile(source, part)
        os.replace(part, path)


def build_media(content):
    folder = os.path.join(content, "resources")
    os.makedirs(os.path.join(folder, "sounds"), exist_ok=True)
    for name, (seconds, drawing) in VIDEOS.items():
        make_video(os.path.join(folder, name + ".mp4"), seconds, drawing)
    for name, samples in {**sounds(), **sky_dive_sounds(), **vehicle_sounds()}.items():
        write_wav(os.path.join(folder, "sounds", name + ".wav"), samples)
    copy_fonts(folder)
    for name, picture in vector_pictures.CURSORS.items():
        path = os.path.join(folder, *name.split("/"))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path + ".part", "wb") as f:
            f.write(picture())
        os.replace(path + ".part", path)


def main(argv):
    if argv[:1] != ["--content"] or len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    build_media(os.path.abspath(argv[1]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
