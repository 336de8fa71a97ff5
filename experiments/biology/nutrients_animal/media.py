"""This module's video for the demo content: the food's way through the digestive system. The content
build (tools/make-bundles/make_demo_media.py) reads it here and writes it to the app's resources folder."""
from demo_media import along, box, caption, clock, note

# The lab shows the clip 740 of the screen's 1920 pixels wide (at 1366 x 768 about 0.8 of its size),
# so its smallest words are drawn at 20 to read there.
WORDS = 20
SECONDS = 24

# The food's way, point to point, on the organs drawn below; each stage is the span of its points.
WAY = [("Mouth: teeth chew, saliva starts on starch", [(196, 40), (196, 70)]),
       ("Food pipe: its muscles squeeze the food down", [(196, 140)]),
       ("Stomach: gastric juice starts on proteins", [(236, 168), (246, 188)]),
       ("Small intestine: digested food enters the blood", [(182, 222), (282, 230), (182, 250), (282, 262)]),
       ("Large intestine: water is taken back", [(306, 276), (306, 206), (162, 206)])]


def journey():
    """A body's digestive system drawn from the front (mouth, food pipe, stomach, the coiled small
    intestine in the frame of the large one) and a mouthful of food going through it, each stage's
    words under it while the food is there."""
    skin, pink, stomach, small, large = "0xe0ac85", "0xe07a7a", "0xd9665c", "0xf0a08a", "0xb8735a"
    things = [box(120, 24, 230, 272, "0x2a3b50"),
              box(180, 30, 34, 18, skin), box(191, 48, 10, 100, pink),
              box(214, 150, 64, 42, stomach),
              box(150, 200, 170, 10, large), box(150, 200, 12, 92, large), box(308, 200, 12, 92, large),
              box(172, 216, 124, 8, small), box(172, 236, 124, 8, small), box(172, 256, 124, 8, small),
              box(172, 272, 124, 8, small),
              note("mouth", 360, 30, WORDS), note("food pipe", 360, 90, WORDS), note("stomach", 360, 160, WORDS),
              note("small intestine", 360, 236, WORDS), note("large intestine", 360, 200, WORDS)]
    points = [p for _, stage in WAY for p in stage]
    step = SECONDS / (len(points) - 1)
    x, y = along(points, SECONDS)
    things.append(box("%s-7" % x, "%s-7" % y, 14, 14, "0xffd24d"))
    start = 0.0
    for i, (words, stage) in enumerate(WAY):
        end = SECONDS if i == len(WAY) - 1 else start + len(stage) * step - (step if i == 0 else 0)
        things.append(caption(words, 302, WORDS, "between(t,%.2f,%.2f)" % (start, end)))
        start = end
    # Its title is the panel's, over the clip.
    return things + [clock(WORDS)]


VIDEOS = {"FoodJourney": (SECONDS, journey())}
