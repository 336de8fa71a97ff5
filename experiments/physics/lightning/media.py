"""This module's sound for the demo content: the thunder of a strike, a sharp crack followed by a
long low rumble that rolls and fades. The content build (tools/make-bundles/make_demo_media.py)
reads it here and writes it to the app's resources folder."""
import math
import random

from demo_media import SOUND_RATE, envelope


def thunder(seconds=3.0):
    """Noise smoothed to a low roar, swelling and dying in a few rolls, under a bright first crack."""
    rng = random.Random(7)
    out, low, lower = [], 0.0, 0.0
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        n = rng.uniform(-1, 1)
        low += (n - low) * 0.04       # the roar: noise with its highs taken off twice
        lower += (low - lower) * 0.06
        rolls = 0.55 + 0.45 * math.sin(2 * math.pi * 1.3 * t) * math.sin(2 * math.pi * 0.45 * t + 0.7)
        rumble = 6.0 * lower * rolls * envelope(t, 0.08, 1.1)
        crack = 0.8 * n * envelope(t, 0.0005, 0.05)
        out.append(max(-1.0, min(1.0, rumble + crack)))
    return out


SOUNDS = {"thunder": thunder()}
