"""This module's videos for the demo content: the lungs in action. The content build (tools/make-
bundles/make_demo_media.py) reads them here and writes them to the app's resources folder."""
from demo_media import caption, note, clock, box

# The lab shows these clips at 480 of the screen's 1920 pixels (a 1366 x 768 window draws them at
# about half their size), so their words are drawn twice the usual size to read there.
WORDS = 28


def breathing(pace, period, smoker=False):
    """A chest seen from the front breathing at one pace: the two lungs swell apart and back, the
    diaphragm under them flattens down and domes up again, a breath each `period` seconds; a
    smoker's lungs are dark and move less. The chest keeps to the left, its words clear of the
    clock in the corner."""
    lung = "0x6d5a4e" if smoker else "0xf08a9a"
    reach = 10 if smoker else 22
    swell = "(0.5-0.5*cos(2*PI*t/%s))" % period
    things = [box(90, 46, 310, 290, "0x3b4e63"), note("ribs", 100, 52, WORDS),
              box(233, 46, 24, 104, "0xd9c6a5"), note("windpipe", 262, 60, WORDS),
              box("114-%d*%s" % (reach, swell), 120, 110, 170, lung),
              box("266+%d*%s" % (reach, swell), 120, 110, 170, lung),
              box(110, "292+%d*%s" % (reach, swell), 270, 14, "0xc0504d"), note("diaphragm", 410, 284, WORDS)]
    words = "%s: about %d breaths a minute" % (pace, round(60 / period))
    return things + [caption(words, 6, WORDS + 2), clock(WORDS)]


VIDEOS = {"BreathingSlow": (10, breathing("Slow", 5)), "BreathingMedium": (9, breathing("Medium", 3)),
          "BreathingFast": (6, breathing("Fast", 1.5)),
          "BreathingSmoker": (9, breathing("A smoker", 3, smoker=True))}
