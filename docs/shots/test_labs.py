#!/usr/bin/env python3
"""labs.py's places in a walk, on a scratch walk: an anchor stays on its line when the walk gains
lines before it, a walk edited under it fails naming the anchor, and the place labs.py --anchor gives
for each line of a real walk leads back to that line."""
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
spec = importlib.util.spec_from_file_location("labs", os.path.join(HERE, "labs.py"))
labs = importlib.util.module_from_spec(spec)
spec.loader.exec_module(labs)

WALK = """# reached by: click Canvas/Open
wait 0.5
expect Pick a flask
legible
click Canvas/Flask
wait 0.3
legible
click Canvas/Next
wait 0.3
legible
"""


class Places(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="shots-")
        self.walk = os.path.join(self.dir, "Lab.scenario")
        self.write(WALK)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def write(self, text):
        with open(self.walk, "w") as f:
            f.write(text)

    def list_file(self, *entries):
        path = os.path.join(self.dir, "labs.txt")
        with open(path, "w") as f:
            f.write("# a comment\n\n" + "".join(e + "\n" for e in entries))
        return path

    def test_entries_read_as_start_or_anchor_texts(self):
        path = self.list_file("a/W.scenario shot.png start",
                              "a/W.scenario shot-two.png before click Canvas/Flask | legible",
                              "a/W.scenario shot-three.png before drag \"A B/C\" 10 0")
        self.assertEqual(labs.read_list(path), [
            ("a/W.scenario", "shot.png", None),
            ("a/W.scenario", "shot-two.png", ["click Canvas/Flask", "legible"]),
            ("a/W.scenario", "shot-three.png", ["drag \"A B/C\" 10 0"]),
        ])
        for bad in ("a/W.scenario shot.png 4", "a/W.scenario shot.png @12", "a/W.scenario shot.png before",
                    "a/W.scenario shot.png before click X |  | legible"):
            with self.assertRaises(labs.ListError, msg=bad):
                labs.read_list(self.list_file(bad))

    def test_the_walk_before_the_place_without_its_legible_lines(self):
        cases = [
            (None, ["click Canvas/Open", "wait 0.5"]),
            (["click Canvas/Flask"], ["click Canvas/Open", "wait 0.5", "# reached by: click Canvas/Open",
                                      "wait 0.5", "expect Pick a flask"]),
            (["click Canvas/Next", "legible"], ["click Canvas/Open", "wait 0.5", "# reached by: click Canvas/Open",
                                                "wait 0.5", "expect Pick a flask", "click Canvas/Flask",
                                                "wait 0.3", "click Canvas/Next", "wait 0.3"]),
        ]
        for place, lines in cases:
            self.assertEqual(labs.walk_until(self.walk, labs.resolve(self.walk, place)), lines, place)

    def test_an_anchor_stays_on_its_line_when_the_walk_gains_lines(self):
        place = ["click Canvas/Next", "legible"]
        self.assertEqual(labs.resolve(self.walk, place), 9)
        self.write(WALK.replace("wait 0.5\n", "wait 0.5\nclick Canvas/Lid\nwait 0.3\nlegible\n"))
        self.assertEqual(labs.resolve(self.walk, place), 12)
        self.assertEqual(labs.walk_until(self.walk, 12)[-2:], ["click Canvas/Next", "wait 0.3"])

    def test_a_walk_edited_under_its_anchor_fails_naming_it(self):
        cases = [
            ("the line gone", WALK.replace("click Canvas/Next\n", "click Canvas/Forward\n"),
             ["click Canvas/Next", "legible"], "no line 'click Canvas/Next'"),
            ("a later part gone", WALK,
             ["click Canvas/Next", "expect Done"], "no line 'expect Done' after line 8"),
            ("the first part twice", WALK + "click Canvas/Flask\n",
             ["click Canvas/Flask", "legible"], "'click Canvas/Flask' (the shot's anchor) 2 times, at lines 5, 11"),
        ]
        for name, text, place, message in cases:
            self.write(text)
            with self.assertRaises(labs.ListError, msg=name) as caught:
                labs.resolve(self.walk, place)
            self.assertIn(message, str(caught.exception), name)

    def test_the_check_names_every_broken_entry(self):
        rel = os.path.relpath(self.walk, labs.ROOT)
        path = self.list_file(rel + " good.png before click Canvas/Next | legible",
                              rel + " gone.png before click Canvas/Gone",
                              "no/such/Walk.scenario lost.png start")
        run = subprocess.run([sys.executable, os.path.join(HERE, "labs.py"), "--check", "--list", path],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertIn("no line 'click Canvas/Gone'", run.stderr)
        self.assertIn("(for gone.png)", run.stderr)
        self.assertIn("no/such/Walk.scenario: no such walk", run.stderr)
        self.assertNotIn("good.png", run.stderr)

    def test_a_shots_scenario_is_the_road_into_the_lab_then_its_walk_to_the_place(self):
        walk = "experiments/physics/friction/scenes/Friction.scenario"
        entry = next(e for e in labs.read_list() if e[0] == walk and e[2])
        target, scenario = labs.scenario_for(*entry, into="/tmp/look")
        self.assertEqual(target, "/tmp/look/friction-" + entry[1])
        road = labs.road_into(os.path.join(ROOT, "experiments/physics/friction/module.json"))
        self.assertIn("click \"PhysicsScreen/UICanvas/ViewContent/ScrollView/Viewport/Content/", road)
        self.assertNotIn("{title}", road)
        self.assertTrue(scenario.startswith(road))
        lines = labs.walk_lines(os.path.join(ROOT, walk))
        walked = labs.walk_until(os.path.join(ROOT, walk), labs.resolve(os.path.join(ROOT, walk), entry[2]))
        self.assertEqual(scenario[len(road):], "\n".join(walked) + "\nwait 0.2\nshot %s\n" % target)
        self.assertTrue(walked and walked[-1] in lines)

    def test_the_place_given_for_each_line_of_a_walk_leads_back_to_it(self):
        walks = sorted({walk for walk, _, _ in labs.read_list()})
        for walk in walks:
            lines = labs.walk_lines(os.path.join(ROOT, walk))
            for i, line in enumerate(lines):
                if not line.strip() or line.strip().startswith("#"):
                    continue
                place = labs.anchor_for(lines, i)
                self.assertEqual(labs.resolve(os.path.join(ROOT, walk), place, lines), i, (walk, i + 1, place))


if __name__ == "__main__":
    unittest.main()
