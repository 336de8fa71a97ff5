"""This module's video and sounds for the demo content: the concept video (a struck drum's skin
vibrating, the air pushed into compressions that travel to an ear, then loudness as the height of
the wave and pitch as how close its crests stand), the six tuning-fork tones (three forks, each
struck softly and hard), the four park voices and the elephant's high call. The content build
(tools/make-bundles/make_demo_media.py) reads them here and writes them to the app's resources
folder."""
import math
import random

from demo_media import SOUND_RATE, box, caption, clock, note


def shown(text, x, y, enable, size=18):
    """A still word that shows only while `enable` holds."""
    return note(text, x, y, size) + ":enable='%s'" % enable

# ---- the concept video ----------------------------------------------------------------------------

DRUM = "0xb0413e"
SKIN_TONE = "0xf3e3c3"
AIR = "0x9fd8ff"
EAR = "0xe0ac85"


def wave_dots(x0, x1, y, amp, wavelength, speed, colour, enable, size=6, step=14):
    """A row of dots drawing a travelling sine from x0 to x1 (its crests `wavelength` apart)."""
    out = []
    for x in range(x0, x1, step):
        k = 2 * math.pi / wavelength
        yy = "%d+%d*sin(%.4f*%d-%.3f*t)" % (y, amp, k, x, k * speed)
        out.append(box(x, yy, size, size, colour, enable))
    return out


def concept():
    first, second, third = "lt(t,8)", "between(t,8,15)", "gte(t,15)"
    out = [
        # The drum on its stand and its skin moving in and out.
        box(40, 150, 70, 110, DRUM, first), box(60, 260, 30, 50, "0x5d4037", first),
        box("110+6*sin(t*40)", 155, 8, 100, SKIN_TONE, first),
    ]
    # Compressions: bands of crowded air moving right from the drum to the ear.
    for k in range(5):
        out.append(box("mod(120+t*90+%d,420)+120" % (k * 84), 150, 10, 110, AIR, first))
    out += [box(560, 170, 40, 70, EAR, first), box(575, 190, 12, 30, "0xc48b6a", first),
            caption("Sound is made when something vibrates", 20, 24, first),
            caption("The vibrating skin pushes the air; the push travels to the ear", 310, 18, first)]
    # Loudness: the same pitch, a small and a big wave.
    out += wave_dots(70, 590, 130, 18, 90, 90, "0x7cd67c", second)
    out += wave_dots(70, 590, 250, 55, 90, 90, "0xffb300", second)
    out += [caption("Loudness: a bigger vibration makes a taller wave", 20, 24, second),
            shown("soft", 14, 120, second), shown("loud", 14, 240, second)]
    # Pitch: the same height, crests far apart and close together.
    out += wave_dots(70, 590, 130, 35, 160, 120, "0x7cd67c", third)
    out += wave_dots(70, 590, 250, 35, 64, 60, "0x64b5f6", third, step=7)
    out += [caption("Pitch: more vibrations a second sound higher", 20, 22, third),
            shown("low", 14, 120, third), shown("high", 14, 240, third)]
    return out + [clock()]


VIDEOS = {"SoundConcept": (22, concept())}

# ---- the sounds -----------------------------------------------------------------------------------

# The forks' notes (Hz), small to large: a smaller fork vibrates faster and sounds higher.
FORK_PITCH = {"small": 512, "medium": 384, "large": 256}
STRIKE = {"soft": 0.28, "hard": 0.85}


def fork_tone(frequency, loudness, seconds=4.0):
    """A struck fork: a clean note with a faint octave at the strike, dying away."""
    out = []
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        ring = math.exp(-t / 1.6) * min(1.0, t / 0.004)
        ping = 0.25 * math.exp(-t / 0.05)
        out.append(loudness * ring * (math.sin(2 * math.pi * frequency * t) + ping * math.sin(4 * math.pi * frequency * t)))
    return out


# The park's voices (the voice's pitch, Hz): a man speaks lower than a woman, and each can speak
# low or high.
VOICE_PITCH = {"male-low": 105, "male-high": 210, "female-low": 190, "female-high": 380}
# Where the voice's tract lets its harmonics through (an open "aah").
FORMANTS = ((730, 90), (1090, 110), (2440, 170))


def voice(pitch, seconds=2.4):
    """An "aah" at `pitch`: its harmonics weighed by the vowel's formants, a slow vibrato, a rise
    and fall of the breath."""
    harmonics = []
    k = 1
    while k * pitch < 3500:
        f = k * pitch
        gain = sum(math.exp(-((f - c) / w) ** 2 / 2) for c, w in FORMANTS) + 0.3 / k
        harmonics.append((k, gain))
        k += 1
    top = sum(g for _, g in harmonics) or 1
    out = []
    phase = 0.0
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        f0 = pitch * (1 + 0.012 * math.sin(2 * math.pi * 5.5 * t))
        phase += 2 * math.pi * f0 / SOUND_RATE
        breath = min(1.0, t / 0.12) * min(1.0, (seconds - t) / 0.3)
        out.append(0.8 * breath * sum(g * math.sin(k * phase) for k, g in harmonics) / top)
    return out


def trumpet(rng, seconds=2.0):
    """An elephant's trumpet: a loud, rasping call sliding up and down."""
    out = []
    phase = 0.0
    for i in range(int(seconds * SOUND_RATE)):
        t = i / SOUND_RATE
        f = 480 + 260 * math.sin(math.pi * t / seconds) + 30 * math.sin(2 * math.pi * 23 * t)
        phase += 2 * math.pi * f / SOUND_RATE
        level = min(1.0, t / 0.08) * min(1.0, (seconds - t) / 0.4)
        rasp = sum(math.sin(k * phase) / k for k in range(1, 7))
        out.append(level * (0.55 * rasp + 0.08 * rng.uniform(-1, 1)))
    return out


SOUNDS = {"sound-fork-%s-%s" % (size, strike): fork_tone(FORK_PITCH[size], STRIKE[strike])
          for size in ("small", "medium", "large") for strike in ("soft", "hard")}
SOUNDS.update({"sound-voice-" + name: voice(pitch) for name, pitch in VOICE_PITCH.items()})
SOUNDS["sound-elephant-call"] = trumpet(random.Random(18))
