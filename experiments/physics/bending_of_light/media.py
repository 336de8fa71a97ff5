"""This module's video for the demo content: the start panel's explainer of refraction. The content
build (tools/make-bundles/make_demo_media.py) reads it here and writes it to the app's resources
folder."""
from demo_media import caption, clock, box, along, dotted, note

# A glass slab seen from above and a beam crossing it: in at the top face at 41.6 degrees, bent to
# 26.3 degrees inside (n = 1.5), out of the bottom face parallel to itself and shifted sideways from
# the dotted line it would have followed without the slab.
SLAB_TOP, SLAB_BOTTOM = 150, 230
START, INTO, OUT_OF, END = (180, 60), (260, SLAB_TOP), (300, SLAB_BOTTOM), (398, 340)


def refraction():
    """The slab, the normal, the beam travelling in, through and out, and the straight-on path."""
    out = [box(110, SLAB_TOP, 420, SLAB_BOTTOM - SLAB_TOP, "0x9fd8ff@0.35"), note("glass", 470, 160, 18)]
    out += dotted([(260, 95), (260, 290)], "0x7cd67c", step=12, enable="gte(t,1)")  # the normal
    out += dotted([INTO, (429, 340)], "0xb0bec5@0.6", enable="gte(t,4)")  # without the slab
    path = [START, INTO, OUT_OF, END]
    out += dotted(path, "0xff5252@0.7", enable="gte(t,2)")
    out += [box(*along(path, 3.0, phase=0.5 * k), 8, 8, "0xff5252") for k in range(6)]
    out += [note("i", 236, 112, 20), note("r", 268, 176, 20), note("lateral shift", 420, 300, 16, "0xb0bec5")]
    return out + [caption("Refraction: light bends towards the normal in glass", 20, 22), clock()]


VIDEOS = {"bending-of-light": (8, refraction())}
