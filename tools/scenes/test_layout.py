#!/usr/bin/env python3
"""The screen checks of the scene library on screens made by hand. The overlap check (layout.check):
texts on each other on the screen of a bench a holder copies are reported where the copy lies, as
the bench shows when it opens, and so is a text lying partly on a picture; texts apart (their
words apart, however wide their boxes), one the bench hides until later, and texts wholly on a
picture drawn under them, are not.
The back-corner rule (layout.back_corner_problems):
a lab's control or text in the corner the app's Back button takes is reported, shown now or not,
once for a control with its caption, and so is a bar the lab fills with controls as it runs, a
panel a tab holder copies onto the screen, where its copy lies, and a screen canvas inside a bench,
where the bench's copy lies when a holder copies it; what lies clear of the corner, a label in the
room, and a canvas not laid out against 1920 x 1080, are not."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scenes import layout, ui  # noqa: E402
from scenes.core import O, R  # noqa: E402


def screen(*kids, scaled=True):
    canvas = ui.canvas("Canvas", list(kids))
    if not scaled:
        canvas["components"] = [c for c in canvas["components"] if c["type"] != "CanvasScaler"]
    return [canvas]


class Overlaps(unittest.TestCase):
    def test_the_screen_of_a_bench_a_holder_copies_is_judged_where_its_copy_lies(self):
        def scene(second_y, second_active=True, copied=True, picture=None, second_x=0, fit=False):
            first = ui.rect(ui.text("Material", "Steel", 24), (0, 0), (300, 40))
            second = ui.rect(ui.text("Reading", "0.40 mm", 24), (second_x, second_y), (300, 40))
            for t in (first, second):
                t["components"][0]["resizeTextForBestFit"] = fit
            second["active"] = second_active
            under = [ui.rect(O("Picture", [{"type": "Image", "color": [1, 1, 1, 1]}], ui=True), *picture)
                     ] if picture else []
            bench = O("Bench", [], [O("Stage", [], [ui.canvas("BenchCanvas", under + [first, second])])], active=False)
            if not copied:
                return screen() + [O("Room", [], [bench])]
            tab = O("1.1", [{"type": "Lab.ExperimentObject", "ExperimentTemplate": R(bench)}], active=False)
            return screen() + [O("Main", [], [tab]), O("Templates", [], [bench], active=False)]
        at = "Main/1.1/Bench(Clone)/Stage/BenchCanvas/"
        cases = (
            ("two texts on each other", {"second_y": 10},
             [at + "Material overlaps " + at + "Reading at %s" % s for s in ("1920x1080", "1280x720")]),
            ("the texts apart", {"second_y": 60}, []),
            ("the second text hidden as the bench opens", {"second_y": 10, "second_active": False}, []),
            ("the words beside each other, their boxes overlapping", {"second_y": 0, "second_x": 200}, []),
            ("the lines above each other, their boxes overlapping", {"second_y": 36}, []),
            ("the same, the words set to fit their boxes", {"second_y": 0, "second_x": 200, "fit": True}, []),
            ("the words meeting", {"second_y": 0, "second_x": 60},
             [at + "Material overlaps " + at + "Reading at %s" % s for s in ("1920x1080", "1280x720")]),
            ("the texts apart on a picture drawn under them", {"second_y": 60, "picture": ((0, 30), (320, 120))}, []),
            ("a text half off the picture under it", {"second_y": 60, "picture": ((0, 120), (320, 120))},
             [at + "Picture overlaps " + at + "Reading at %s" % s for s in ("1920x1080", "1280x720")]),
            ("on a bench the scene holds itself", {"second_y": 10, "copied": False},
             ["Room/Bench/Stage/BenchCanvas/Material overlaps Room/Bench/Stage/BenchCanvas/Reading at %s" % s
              for s in ("1920x1080", "1280x720")]),
        )
        for what, kw, expected in cases:
            with self.subTest(what):
                self.assertEqual(layout.check(scene(**kw)), expected)


class BackCorner(unittest.TestCase):
    def test_what_lies_in_the_corner(self):
        cases = [
            ("a button at the top left", lambda: ui.button_at("Tour", "Guided tour", ((24, -20), (240, 56), ui.TL, ui.TL)),
             ["Canvas/Tour"]),
            ("the same button, hidden until the tour", lambda: ui.button_at(
                "Tour", "Guided tour", ((24, -20), (240, 56), ui.TL, ui.TL), active=False), ["Canvas/Tour"]),
            ("a panel's title under the button", lambda: ui.rect(O("Panel", [], [ui.rect(ui.text(
                "PanelTitle", "Bench", 24), (0, -8), (280, 40), ui.T, ui.T)], ui=True), (30, -100), (300, 420),
                ui.TL, ui.TL), ["Canvas/Panel/PanelTitle"]),
            ("the panel moved below the corner", lambda: ui.rect(O("Panel", [], [ui.rect(ui.text(
                "PanelTitle", "Bench", 24), (0, -8), (280, 40), ui.T, ui.T)], ui=True), (30, -130), (300, 420),
                ui.TL, ui.TL), []),
            ("a button right of the corner", lambda: ui.button_at(
                "Tab", "Concave mirror", ((320, -20), (230, 60), ui.TL, ui.TL)), []),
            ("a button at the top right", lambda: ui.button_at(
                "Views", "Front", ((-30, -20), (160, 56), ui.TR, ui.TR)), []),
            ("an empty bar the lab fills with its topic buttons as it runs", lambda: ui.rect(O("TopBar", [
                {"type": "HorizontalLayoutGroup"}], ui=True), (24, -20), (700, 56), ui.TL, ui.TL), ["Canvas/TopBar"]),
            ("the bar below the corner", lambda: ui.rect(O("TopBar", [{"type": "HorizontalLayoutGroup"}], ui=True),
                                                         (24, -140), (700, 56), ui.TL, ui.TL), []),
        ]
        for what, make, expected in cases:
            with self.subTest(what):
                found = [p.split(" lies in the app's back corner")[0]
                         for p in layout.back_corner_problems(screen(make()))]
                self.assertEqual(found, expected)

    def test_a_panel_a_tab_holder_copies_onto_the_screen_is_judged_where_its_copy_lies(self):
        def scene(top):
            holder = ui.fill(O("Panel1.1", active=False, ui=True))
            panel = ui.fill(O("BenchPanel", [], [ui.button_at("Diagram", "Circuit diagram", (
                (20, -top), (240, 56), ui.TL, ui.TL))], active=False, ui=True))
            tab = O("1.1", [{"type": "Lab.ExperimentObject", "ExperimentUITemplate": R(panel),
                             "ExperimentUIDuplicate": R(holder)}])
            return screen(holder) + [tab, O("Templates", [], [panel], active=False)]
        for what, top, expected in (("its button under the Back", 20, ["Canvas/Panel1.1/BenchPanel(Clone)/Diagram"]),
                                    ("its button below the corner", 140, [])):
            with self.subTest(what):
                found = [p.split(" lies in the app's back corner")[0] for p in layout.back_corner_problems(scene(top))]
                self.assertEqual(found, expected)

    def test_the_screen_of_a_bench_a_holder_copies_is_judged_where_its_copy_lies(self):
        def scene(top=100, field="ExperimentTemplate", render=None, copied=True):
            panel = ui.rect(O("BenchPanel", [], [ui.rect(ui.text("BenchTitle", "Film balance", 28), (0, -10), (400, 40),
                                                         ui.T, ui.T)], ui=True), (24, -top), (420, 640), ui.TL, ui.TL)
            canvas = ui.canvas("BenchCanvas", [panel])
            if render:
                canvas["components"][0]["renderMode"] = render
            bench = O("Bench", [], [O("Stage", [], [canvas])], active=False)
            if not copied:  # a bench of the scene's own that the lab shows as it runs
                return screen() + [O("Room", [], [bench])]
            tab = O("1.1", [{"type": "Lab.ExperimentObject", field: R(bench)}], active=False)
            return screen() + [O("Main", [], [tab]), O("Templates", [], [bench], active=False)]
        cases = (
            ("a tab holder's bench with its panel's title under the Back", {},
             ["Main/1.1/Bench(Clone)/Stage/BenchCanvas/BenchPanel/BenchTitle"]),
            ("the panel moved below the corner", {"top": 130}, []),
            ("a step sequencer's bench", {"field": "ExperimentPrefab"},
             ["Main/1.1/Bench(Clone)/Stage/BenchCanvas/BenchPanel/BenchTitle"]),
            ("a bench the scene holds itself", {"copied": False}, ["Room/Bench/Stage/BenchCanvas/BenchPanel/BenchTitle"]),
            ("a label in the room, not on the screen", {"render": "WorldSpace"}, []),
        )
        for what, kw, expected in cases:
            with self.subTest(what):
                found = [p.split(" lies in the app's back corner")[0] for p in layout.back_corner_problems(scene(**kw))]
                self.assertEqual(found, expected)

    def test_a_screen_not_laid_out_against_1920_by_1080_is_not_judged(self):
        b = ui.button_at("Tour", "Guided tour", ((24, -20), (240, 56), ui.TL, ui.TL))
        self.assertEqual(layout.back_corner_problems(screen(b, scaled=False)), [])

    def test_the_corner_holds_the_back_button_the_app_places(self):
        x, y, w, h = layout.BACK_CORNER
        r = layout.BACK_BUTTON_RECT
        cx, cy = 960 + r["anchoredPosition"][0], 540 + r["anchoredPosition"][1]
        bw, bh = r["sizeDelta"]
        self.assertLessEqual(x, cx - bw / 2)
        self.assertLessEqual(cx + bw / 2, x + w)
        self.assertLessEqual(y, cy - bh / 2)
        self.assertLessEqual(cy + bh / 2, y + h)


if __name__ == "__main__":
    unittest.main()
