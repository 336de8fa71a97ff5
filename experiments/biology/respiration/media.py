"""This module's videos for the demo content: the lungs in action. The content build (tools/make-
bundles/make_demo_media.py) reads them here and writes them to the app's resources folder."""
from demo_media import caption, note, clock, box


def breathing(pace, period, smoker=False):
    """A chest seen from the front breathing at one pace: the two lungs swell apart and back, the
    diaphragm under them flattens down and domes up again, a breath each `period` seconds; a
    smoker's lungs are dark and move less."""
    lung = "0x6d5a4e" if smoker else "0xf08a9a"
    reach = 10 if smoker else 22
    swell = "(0.5-0.5*cos(2*PI*t/%s))" % period
    things = [box(150, 40, 340, 300, "0x3b4e63"), note("ribs", 160, 48, 14),
              box(308, 40, 24, 110, "0xd9c6a5"), note("windpipe", 338, 60, 14),
              box("180-%d*%s" % (reach, swell), 120, 120, 170, lung),
              box("340+%d*%s" % (reach, swell), 120, 120, 170, lung),
              box(170, "292+%d*%s" % (reach, swell), 300, 14, "0xc0504d"), note("diaphragm", 480, 290, 14)]
    words = "%s breathing: about %d breaths a minute" % (pace, round(60 / period))
    return things + [caption(words, 8, 22), clock()]


VIDEOS = {"BreathingSlow": (10, breathing("Slow", 5)), "BreathingMedium": (9, breathing("Medium", 3)),
          "BreathingFast": (6, breathing("Fast", 1.5)),
          "BreathingSmoker": (9, breathing("A smoker's", 3, smoker=True))}
