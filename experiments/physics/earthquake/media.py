"""This module's video and sound for the demo content: the explainer of the earth's layers and an
earthquake's waves, and the ground's rumble while a town shakes. The content build
(tools/make-bundles/make_demo_media.py) reads them here and writes them to the app's resources
folder."""
import math
import random

from demo_media import SOUND_RATE, box, caption, clock, envelope, note


def layers_and_waves():
    """The earth's layers, one ring after another from the inner core out, then the waves of an
    earthquake rising from its hypocentre under a town that shakes. Repeats each 16 s."""
    things = [box(0, 0, 640, 360, "0x0d1424")]
    for k, (r, col) in enumerate(((150, "0x8d3a20"), (110, "0xff8a1a"), (60, "0xffd740"))):
        things.append(box(170 - r, 190 - r, 2 * r, 2 * r, col, "between(mod(t,16),%d,8)" % k))
    things += [note("mantle, outer core, inner core", 328, 96, 20)]
    shake = "4*sin(t*40)*between(mod(t,16),11,14)"
    things += [box(0, 230, 640, 130, "0x6d4c41", "gte(mod(t,16),8)"),
               box("(220+%s)" % shake, 170, 40, 60, "0xb0bec5", "gte(mod(t,16),8)"),
               box("(300+%s)" % shake, 130, 50, 100, "0x90a4ae", "gte(mod(t,16),8)"),
               box("(380+%s)" % shake, 180, 40, 50, "0xb0bec5", "gte(mod(t,16),8)")]
    for k in range(3):  # wave fronts rising from the hypocentre
        things.append(box(220, "(330-30*mod(t+%d,3))" % k, 200, 4, "0x64b5f6", "gte(mod(t,16),9)"))
    things += [box(312, 322, 16, 16, "0xe53935", "gte(mod(t,16),8)"),
               caption("Inside the earth, and the waves of an earthquake", 20, 22), clock(20)]
    return things


def rumble(seconds=2.5):
    """The ground's roar: deep noise rolling on, looped while the town shakes."""
    rng = random.Random(3)
    out, low, lower = [], 0.0, 0.0
    n = int(seconds * SOUND_RATE)
    for i in range(n):
        t = i / SOUND_RATE
        low += (rng.uniform(-1, 1) - low) * 0.02
        lower += (low - lower) * 0.03
        swell = 0.7 + 0.3 * math.sin(2 * math.pi * 2.2 * t) * math.sin(2 * math.pi * 0.8 * t)
        edge = min(1.0, t / 0.05, (seconds - t) / 0.05)  # no click where the loop joins
        out.append(max(-1.0, min(1.0, 9.0 * lower * swell * edge)))
    return out


VIDEOS = {"earthquake": (16, layers_and_waves())}
SOUNDS = {"earthquake-rumble": rumble()}
