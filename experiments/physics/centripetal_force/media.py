"""This module's videos for the demo content: its explainer. The content build (tools/make-
bundles/make_demo_media.py) reads them here and writes them to the app's resources folder."""
import math

from demo_media import caption, note, clock, box


def merry_go_round():
    """A merry-go-round seen from above: its disc (stacked bars) and its spokes' seats turn round
    the centre; the rider on one seat is pulled towards the centre by a red arrow (five dots along
    its radius) that turns with it. One turn each 4 s, so the film loops without a jump."""
    cx, cy, r = 320, 195, 130
    things = [box(0, 0, 640, 360, "0x5d8a3a")]
    for k in range(-12, 13):
        # The disc, as bars of a circle's widths, 10 px high.
        y = k * 10
        half = int(math.sqrt(max(0, r * r - y * y)))
        things.append(box(cx - half, cy + y - 5, 2 * half, 10, "0x8d6e63"))
    things.append(box(cx - 10, cy - 10, 20, 20, "0x455a64"))
    a = "(t*%.5f)" % (2 * math.pi / 4)
    for k in range(4):
        # The seats, at 100 px from the centre, a quarter turn apart.
        ak = "(%s+%.4f)" % (a, k * math.pi / 2)
        things.append(box("%d+100*cos(%s)-12" % (cx, ak), "%d+100*sin(%s)-12" % (cy, ak), 24, 24, "0xffb300"))
    for k in range(1, 6):
        # The centripetal force on the first seat's rider: dots from the rider towards the centre.
        d = 100 - 15 * k
        things.append(box("%d+%d*cos(%s)-4" % (cx, d, a), "%d+%d*sin(%s)-4" % (cy, d, a), 8, 8, "0xe53935"))
    things.append(box("%d+100*cos(%s)-8" % (cx, a), "%d+100*sin(%s)-8" % (cy, a), 16, 16, "0x1e88e5"))
    return things + [caption("A pull towards the centre keeps the rider going round", 20, 22),
                     note("red: the centripetal force", 20, 326, 20), clock(20)]


VIDEOS = {"merry-go-round": (8, merry_go_round())}
