"""This module's videos for the demo content: its explainer (the effects of current lab opens it too).
The content build (tools/make-bundles/make_demo_media.py) reads them here and writes them to the
app's resources folder."""
from demo_media import caption, clock, box, along


def electric_current():
    """Electrons drift along a wire from the cell's negative end round to its positive end."""
    wire = [box(100, 100, 440, 6, "0xb87333"), box(100, 260, 440, 6, "0xb87333"), box(100, 100, 6, 166, "0xb87333"),
            box(534, 100, 6, 166, "0xb87333"), box(290, 240, 60, 46, "0x546e7a"), box(300, 250, 14, 26, "0xef5350"),
            box(326, 250, 14, 26, "0x42a5f5"), box(300, 84, 40, 40, "0xfff176", "gte(t,1)")]
    path = [(290, 258), (100, 258), (100, 98), (537, 98), (537, 258), (350, 258)]
    electrons = [box(*along(path, 8.0, phase=0.8 * k), 8, 8, "0x90caf9") for k in range(10)]
    return wire + electrons + [caption("An electric current: electrons flowing round a circuit", 20, 22), clock(20)]


VIDEOS = {"electric-current": (8, electric_current())}
