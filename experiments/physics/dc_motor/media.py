"""This module's videos for the demo content: its explainer. The content build (tools/make-
bundles/make_demo_media.py) reads them here and writes them to the app's resources folder."""
import math

from demo_media import caption, clock, box


def dc_motor():
    """A coil turning between two magnets while a current flows through it."""
    things = [box(120, 130, 90, 120, "0xe53935"), box(430, 130, 90, 120, "0x1e88e5"),
              caption("N", 175, 28).replace("x=(w-text_w)/2", "x=150"), caption("S", 175, 28).replace("x=(w-text_w)/2", "x=465")]
    for k in range(8):
        # The coil's wire, seen end on, going round between the poles.
        a = "(t*2.4+%.4f)" % (k * math.pi / 4)
        things.append(box("312+80*cos(%s)" % a, "182+50*sin(%s)" % a, 16, 16, "0xffb300" if k % 4 == 0 else "0xffe082"))
    things.append(box(316, 250, 8, 60, "0x9e9e9e"))
    return things + [caption("A motor: the coil turns between the magnets", 20, 22), clock(20)]


VIDEOS = {"dc-motor": (8, dc_motor())}
