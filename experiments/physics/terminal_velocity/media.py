"""This module's sounds for the demo content: the sky dive's sounds. The content build (tools/make-
bundles/make_demo_media.py) reads them here and writes them to the app's resources folder."""
import math
import random

from demo_media import SOUND_RATE, envelope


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


def sky_dive_sounds():
    rng = random.Random(11)
    return {"wind": wind(rng), "aircraft": aircraft(rng), "canopy": canopy(rng), "landing": landing(rng)}


SOUNDS = sky_dive_sounds()
