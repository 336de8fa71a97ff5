"""This module's sounds for the demo content: the electric bell ringing under the jar (its hammer
striking the gong about twenty times a second) and the metal ball striking the iron rod. The content
build (tools/make-bundles/make_demo_media.py) reads them here and writes them to the app's
resources folder."""
import math

from demo_media import SOUND_RATE, envelope


def electric_bell(seconds=2.0):
    """A gong struck over and over by the hammer: each strike a few partials dying fast; it loops."""
    partials = [(880.0, 1.0, 0.09), (2210.0, 0.45, 0.05), (3520.0, 0.25, 0.03)]
    period = SOUND_RATE // 20
    out = []
    for i in range(int(seconds * SOUND_RATE)):
        t = (i % period) / SOUND_RATE
        out.append(0.5 * sum(a * envelope(t, 0.0004, d) * math.sin(2 * math.pi * f * i / SOUND_RATE)
                             for f, a, d in partials))
    return out


def ball_on_rod(seconds=0.8):
    """A steel ball striking an iron rod: a bright clang ringing on."""
    partials = [(1245.0, 1.0, 0.3), (3390.0, 0.5, 0.15), (6120.0, 0.3, 0.07)]
    return [0.55 * sum(a * envelope(i / SOUND_RATE, 0.0003, d) * math.sin(2 * math.pi * f * i / SOUND_RATE)
                       for f, a, d in partials) for i in range(int(seconds * SOUND_RATE))]


SOUNDS = {"electric-bell-ringing": electric_bell(), "ball-on-iron-rod": ball_on_rod()}
