"""This module's sounds for the demo content: its car's and its weapons' sounds. The content build
(tools/make-bundles/make_demo_media.py) reads them here and writes them to the app's resources
folder."""
import math
import random

from demo_media import SOUND_RATE, envelope, click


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


SOUNDS = vehicle_sounds()
