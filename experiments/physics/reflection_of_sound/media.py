"""This module's sounds for the demo content: a shout for the echo and the hall, and the sonar's ping.
The content build (tools/make-bundles/make_demo_media.py) reads them here and writes them to the app's
resources folder."""
import math

from demo_media import SOUND_RATE, envelope


def shout(seconds=0.7):
    # A short "Hey!": a voice's harmonics over a pitch that rises and falls, shaped by two vowel
    # resonances, loud at once and fading; short, so the echo from 100 m (0.59 s) is heard apart.
    out, phase = [], 0.0
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        f0 = 240 + 60 * math.sin(math.pi * min(t / 0.45, 1))
        phase += 2 * math.pi * f0 / SOUND_RATE
        voice = 0.0
        for h in range(1, 14):
            f = h * f0
            # The vowel's two resonances, near 700 Hz and 1200 Hz.
            gain = math.exp(-((f - 700) / 260) ** 2) + 0.6 * math.exp(-((f - 1200) / 300) ** 2) + 0.05
            voice += gain * math.sin(h * phase) / h ** 0.5
        out.append(0.32 * voice * envelope(t, 0.02, 0.22) * (1 if t < 0.55 else max(0.0, 1 - (t - 0.55) / 0.15)))
    return out


def ping(seconds=1.5):
    # The sonar's ping: a clear high tone that dies away, then quiet until the next one (it loops).
    out = []
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        out.append(0.6 * envelope(t, 0.004, 0.12) * math.sin(2 * math.pi * 1800 * t)
                   + 0.15 * envelope(t, 0.004, 0.3) * math.sin(2 * math.pi * 900 * t))
    return out


SOUNDS = {"echo_shout": shout(), "sonar_ping": ping()}
