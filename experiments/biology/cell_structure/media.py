"""This module's videos for the demo content: the organisms its number bench opens. The content build
(tools/make-bundles/make_demo_media.py) reads them here and writes them to the app's resources
folder."""
from demo_media import caption, note, clock, box

# The lab shows these clips 640 of the screen's 1920 pixels wide (at 1366 x 768 about 0.7 of their
# size), so their smallest words are drawn at 20 to read there.
WORDS = 20


def amoeba():
    """An amoeba crawls across a drop of pond water: its body flows into a pseudopod on one side and
    then the other, and it follows; the nucleus rides along. Every movement repeats each 8 s."""
    body = "0x9fb8d9"
    things = [box(0, 0, 640, 360, "0x20303c"), note("pond water, magnified 400 times", 20, 326, WORDS)]
    x = "(120+mod(t,8)*40)"
    things += [box(x, 150, 150, 90, body), box("%s+30" % x, 130, 90, 130, body),
               box("%s+140" % x, "180-40*abs(sin(t*0.8))", "60", 34, body),
               box("%s-40" % x, "190+30*abs(cos(t*0.8))", "50", 30, body),
               box("%s+60" % x, 175, 34, 34, "0x5b3f7a"), box("%s+20" % x, 160, 18, 18, "0xe3f2fd"),
               box("%s+100" % x, 205, 16, 14, "0x8d6e63")]
    return things + [caption("An amoeba moves by pushing out pseudopodia", 20, WORDS + 2), clock(WORDS)]


def paramecium():
    """A paramecium glides through hay water, its cilia beating along its edge (shown and hidden in
    turn); it turns back at the far side. Every movement repeats each 8 s."""
    things = [box(0, 0, 640, 360, "0x22352a"), note("hay water, magnified 400 times", 20, 326, WORDS)]
    x = "(80+300*(1-abs(mod(t,8)/4-1)))"
    things += [box(x, 160, 220, 60, "0x8fce8f"), box("%s+20" % x, 150, 180, 80, "0x8fce8f"),
               box("%s+90" % x, 172, 44, 30, "0x5b3f7a"), box("%s+40" % x, 196, 30, 12, "0x4f8a4f")]
    for k in range(10):
        cx = "%s+%d" % (x, 20 + 18 * k)
        things += [box(cx, 140, 4, 10, "0xcfe8cf", "lt(mod(t+%.2f,0.3),0.15)" % (0.03 * k)),
                   box(cx, 230, 4, 10, "0xcfe8cf", "gte(mod(t+%.2f,0.3),0.15)" % (0.03 * k))]
    return things + [caption("A paramecium swims by beating its cilia", 20, WORDS + 2), clock(WORDS)]


VIDEOS = {"AmoebaVideo": (8, amoeba()), "ParameciumVideo": (8, paramecium())}
