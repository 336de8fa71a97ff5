"""This module's videos for the demo content: its explainer. The content build (tools/make-
bundles/make_demo_media.py) reads them here and writes them to the app's resources folder."""
from demo_media import caption, note, clock, box, ramp


def two_cars_collide():
    """Two cars on a road, seen from the side: car 1 (red) drives into car 2 (blue), standing still;
    in the elastic collision car 1 stops and car 2 goes on at car 1's speed, the momentum handed on
    whole. The run starts again each 8 s."""
    things = [box(0, 250, 640, 110, "0x4d5157"), box(0, 248, 640, 4, "0xf2f2ea")]
    for k in range(8):
        things.append(box(20 + 80 * k, 300, 40, 5, "0xf2f2ea"))

    def car(x, colour):
        return [box(x, 200, 110, 34, colour), box("%s+22" % x, 176, 60, 26, colour),
                box("%s+14" % x, 226, 24, 24, "0x202020"), box("%s+72" % x, 226, 24, 24, "0x202020")]
    # Car 1 meets car 2 at 3 s (its front at car 2's back), car 2 then drives off as fast.
    things += car("(40+250*%s)" % ramp(0, 3), "0xe53935") + car("(400+250*%s)" % ramp(3, 6), "0x1e88e5")
    return things + [caption("Before: car 1 moves, car 2 stands still", 20, 22, "lt(t,3)"),
                     caption("After: car 2 moves on with car 1's momentum", 20, 22, "gte(t,3)"),
                     note("momentum = mass x velocity: the total stays the same", 20, 262, 20), clock(20)]


VIDEOS = {"two-cars-collide": (8, two_cars_collide())}
