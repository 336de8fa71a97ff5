"""This module's video and sound for the demo content: the explainer of the earth's layers and an
earthquake's waves, and the ground's rumble while a town shakes. The content build
(tools/make-bundles/make_demo_media.py) reads them here and writes them to the app's resources
folder."""
import math
import random

from demo_media import SOUND_RATE, box, caption, clock, envelope, note


def disc(cx, cy, r, colour, enable, bar=2):
    """A filled round disc of radius r about (cx, cy), as rows of boxes `bar` px high, each as wide
    as the circle is at its height."""
    rows = []
    for y in range(-r, r, bar):
        mid = y + bar / 2
        half = int(round(math.sqrt(max(0.0, r * r - mid * mid))))
        if half > 0:
            rows.append(box(cx - half, cy + y, 2 * half, bar, colour, enable))
    return rows


# The earth's layers from the outside in: name, outer radius in px, colour.
LAYERS = (("crust", 140, "0x6d4c41"), ("mantle", 132, "0x8d3a20"), ("outer core", 92, "0xff8a1a"),
          ("inner core", 50, "0xffd740"))


def layers_and_waves():
    """The earth's layers, round, one after another from the inner core out, each named at the
    right by a line from its band, then the waves of an earthquake rising from its hypocentre under
    a town that shakes. Repeats each 16 s."""
    cx, cy = 170, 204
    things = [box(0, 0, 640, 360, "0x0d1424")]
    # Drawn outermost first so each inner layer lies on the one round it, but shown from the inside
    # out: the inner core at 0 s, the crust last.
    inner = [r for _, r, _ in LAYERS[1:]] + [0]
    for k, ((name, r, colour), r_in) in enumerate(zip(LAYERS, inner)):
        shown = "between(mod(t,16),%d,8)" % (len(LAYERS) - 1 - k)
        things += disc(cx, cy, r, colour, shown)
    for k, ((name, r, colour), r_in) in enumerate(zip(LAYERS, inner)):
        shown = "between(mod(t,16),%d,8)" % (len(LAYERS) - 1 - k)
        row = cy - (r + r_in) // 2  # the middle of the layer's band, straight above the centre
        things.append(box(cx, row - 1, 340 - cx, 2, "0xdfe6ee", shown))
        things.append(note(name, 348, row - 10, 20) + ":enable='%s'" % shown)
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
