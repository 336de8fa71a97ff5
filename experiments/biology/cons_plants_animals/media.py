"""This module's videos for the demo content: the migration films its globe scene opens. The content
build (tools/make-bundles/make_demo_media.py) reads them here and writes them to the app's resources
folder."""
from demo_media import caption, note, clock, box, along

# The migration panels show these clips 480 of the screen's 1920 pixels wide (a 1366 x 768 window
# draws them at about half their size), so their words are drawn at 28 to read there: few of them,
# the panel's own text says the rest.
WORDS = 28


def birds_migrating():
    """Arctic terns in a V fly over the sea from the north of the picture to the south and round
    again; their wings beat (up and down in turn). Every movement repeats each 6 s, so the film
    loops without a jump."""
    things = [box(0, 250, 640, 110, "0x1e5f8c"), box(0, 60, 110, 190, "0xe8f1f8"), box(480, 200, 160, 50, "0xe8f1f8"),
              note("Arctic", 8, 70, WORDS, "0x37474f"), note("Antarctic", 490, 208, WORDS, "0x37474f")]
    for k in range(7):
        dx, dy = 36 * abs(k - 3), 22 * (k - 3)
        x, y = along([(40 - dx, 90 + dy), (600 - dx, 250 + dy)], 6.0)
        things += [box(x, y, 18, 8, "0xfafafa"), box(x, y, 6, 14, "0xcfd8dc", "lt(mod(t+%.2f,0.5),0.25)" % (0.07 * k))]
    return things + [caption("From pole to pole each year", 16, WORDS + 2), clock(WORDS)]


def wildebeest_migrating():
    """A herd of wildebeest walks across the grass plain, following the rains (a grey cloud moving
    the same way); every movement repeats each 6 s."""
    things = [box(0, 200, 640, 160, "0xb7a553"), box(0, 190, 640, 14, "0x8d9a4b"),
              box("mod(t*800/6,800)-160", 70, 160, 50, "0x90a4ae")]
    for k in range(9):
        y = 230 + 32 * (k % 3)
        x = "(mod(t*760/6+%d,760)-60)" % (84 * k + 23 * (k % 3))
        things += [box(x, y, 44, 20, "0x4e3b2c"), box("%s+40" % x, y - 10, 14, 14, "0x3e2f23"),
                   box("%s+4" % x, y + 20, 6, 12, "0x3e2f23", "lt(mod(t+%.2f,0.4),0.2)" % (0.05 * k)),
                   box("%s+34" % x, y + 20, 6, 12, "0x3e2f23", "gte(mod(t+%.2f,0.4),0.2)" % (0.05 * k))]
    return things + [caption("Following the rains", 16, WORDS + 2), clock(WORDS)]


VIDEOS = {"BirdsMigration": (6, birds_migrating()), "WildebeestMigration": (6, wildebeest_migrating())}
