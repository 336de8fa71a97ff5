"""This module's video and sounds for the demo content: the explainer of the bell jar and of the speed
of sound in air, water and iron; the electric bell ringing under the jar (its hammer striking the gong
about twenty times a second) and the metal ball striking the iron rod. The content
build (tools/make-bundles/make_demo_media.py) reads them here and writes them to the app's
resources folder."""
import math

from demo_media import SOUND_RATE, box, caption, clock, envelope, note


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


def jar_and_media():
    """The bell ringing under a jar while the air is pumped out (its air dots go one by one, its sound
    rings with them, and the last 2 s are silent), then the speed of sound in air, water and iron,
    a bar each sliding in to its length. Repeats each 16 s."""
    jar_x, jar_y, jar_w, jar_h = 220, 90, 200, 190
    things = [box(0, 0, 640, 360, "0x13202e"),
              box(jar_x - 20, jar_y + jar_h, jar_w + 40, 12, "0x607d8b", "lt(mod(t,16),8)")]
    glass = "0x9fc4d8"
    for x, y, w, h in ((jar_x, jar_y, 4, jar_h), (jar_x + jar_w - 4, jar_y, 4, jar_h), (jar_x, jar_y, jar_w, 4)):
        things.append(box(x, y, w, h, glass, "lt(mod(t,16),8)"))
    things += [box(jar_x + 80, jar_y + 120, 40, 70, "0xb08a3c", "lt(mod(t,16),8)"),  # the bell on its stand
               box(jar_x + 70, jar_y + 100, 60, 24, "0xe0b84a", "lt(mod(t,16),8)")]
    # Twelve specks of air, each gone at its own moment of the pumping (0.5 s apart from 1 s on).
    for k in range(12):
        x, y = jar_x + 20 + (k % 6) * 30, jar_y + 20 + (k // 6) * 40
        things.append(box(x, y, 6, 6, "0xdfe6ee", "lt(mod(t,16),%.1f)" % (1 + 0.5 * k)))
    # The bell's rings, shown while there is air to carry them.
    for k in range(3):
        things.append(box(jar_x + 60 - 14 * k, jar_y + 96 - 12 * k, 80 + 28 * k, 3, "0xffd54f",
                          "between(mod(t*4,4),%d,%d)*lt(mod(t,16),6)" % (k, k + 1)))
    things += [note("air pumped out", 450, 120, 20) + ":enable='between(mod(t,16),1,8)'",
               note("no air: no sound", 450, 160, 20, "0xffb74d") + ":enable='between(mod(t,16),6.5,8)'"]
    for k, (name, speed, colour) in enumerate((("air", 343, "0x90caf9"), ("water", 1480, "0x3d8bfd"),
                                               ("iron", 5120, "0xb0bec5"))):
        y = 110 + 70 * k
        length = int(speed / 5120 * 440)
        things += [note("%s  %d m/s" % (name, speed), 40, y - 28, 20) + ":enable='gte(mod(t,16),8)'",
                   box("(40-%d*(1-clip((mod(t,16)-8-%d)/1.5,0,1)))" % (length + 40, k), y, length, 22, colour,
                       "gte(mod(t,16),8)")]
    things += [caption("Sound needs a medium", 20, 26, "lt(mod(t,16),8)"),
               caption("The speed of sound in each medium", 20, 26, "gte(mod(t,16),8)"), clock(20)]
    return things


VIDEOS = {"bell-jar": (16, jar_and_media())}
SOUNDS = {"electric-bell-ringing": electric_bell(), "ball-on-iron-rod": ball_on_rod()}
