"""This module's sound for the demo content: the outboard motor's chug as the boats set off. The
content build (tools/make-bundles/make_demo_media.py) reads it here and writes it to the app's
resources folder."""
import math
import random

from demo_media import SOUND_RATE


def outboard(seconds=1.6):
    """A small motor starting: a low, buzzing pulse at about 18 firings a second, over a little
    water noise, fading in and out."""
    rng = random.Random(5)
    out, splash = [], 0.0
    n = int(seconds * SOUND_RATE)
    for i in range(n):
        t = i / SOUND_RATE
        firing = 0.5 + 0.5 * math.cos(2 * math.pi * 18 * t)
        buzz = math.sin(2 * math.pi * 72 * t) + 0.4 * math.sin(2 * math.pi * 144 * t)
        splash += (rng.uniform(-1, 1) - splash) * 0.05
        edge = min(1.0, t / 0.08, (seconds - t) / 0.3)
        out.append(max(-1.0, min(1.0, (0.35 * buzz * firing ** 3 + 0.25 * splash) * edge)))
    return out


SOUNDS = {"outboard-motor": outboard()}
