"""This module's videos for the demo content: its explainer. The content build (tools/make-
bundles/make_demo_media.py) reads them here and writes them to the app's resources folder."""
from demo_media import FLAME, NERVE, caption, clock, box, along


def image_formation():
    """A candle before a convex lens: light from its tip runs through the lens and meets again
    beyond it, where the image forms upside down."""
    axis_y = 230
    things = [box(20, axis_y, 600, 2, "0x8a97a6"), box(316, 110, 8, 240, "0x9fd8ff"), box(312, 100, 16, 12, "0x9fd8ff"),
              box(312, 348, 16, 12, "0x9fd8ff"), box(120, 170, 16, 60, "0xf5f0e1"), box(122, 152, 12, 18, FLAME)]
    tip, image = (128, 160), (520, 300)
    for k, via in enumerate(((320, 160), (320, 230), (320, 300))):
        x, y = along([tip, via, image], 3.0, phase=0.4 * k)
        things.append(box(x, y, 10, 10, NERVE))
    # The image: an upside-down candle where the rays meet, once the first light has arrived.
    things += [box(512, 232, 16, 60, "0xf5f0e1@0.7", "gte(t,1.5)"), box(514, 292, 12, 18, "0xff8c1a@0.7", "gte(t,1.5)")]
    return things + [caption("A convex lens forms a real, upside-down image", 20, 22), clock(20)]


VIDEOS = {"image-formation": (9, image_formation())}
