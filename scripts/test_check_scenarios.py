#!/usr/bin/env python3
"""The scenario check (check_scenarios.py) against a scratch tree holding a copy of the DC motor's
scenario: clean as it is, and failing with file:line on a shortcut planted without its reason, or on
a physics scenario that lost its free-mode or misuse walk."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CHECK = os.path.join(ROOT, "scripts", "check_scenarios.py")
SCENARIO = "experiments/physics/dc_motor/scenes/DCMotor.scenario"


class ScenarioCheck(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="scenarios-")
        self.copy = os.path.join(self.root, SCENARIO)
        os.makedirs(os.path.dirname(self.copy))
        shutil.copy(os.path.join(ROOT, SCENARIO), self.copy)
        self.pending = os.path.join(self.root, "pending.txt")
        open(self.pending, "w").close()

    def tearDown(self):
        shutil.rmtree(self.root)

    def run_check(self):
        r = subprocess.run([sys.executable, CHECK, "--root", self.root, "--pending", self.pending],
                           capture_output=True, text=True)
        return r.returncode, r.stdout + r.stderr

    def append(self, text):
        with open(self.copy, "a", encoding="utf-8") as f:
            f.write(text)

    def test_the_copy_is_clean(self):
        code, out = self.run_check()
        self.assertEqual(code, 0, out)

    def test_a_shortcut_without_its_reason_fails_with_its_line(self):
        lines = sum(1 for _ in open(self.copy, encoding="utf-8"))
        for planted in ("\ncall Battery DragBattery\n", "\nclick Canvas/TourPanel/batteryDragI/batteryDragIShowMe\n",
                        "\nlegible small-letters Canvas/Legend\n"):
            with self.subTest(planted=planted.strip()):
                shutil.copy(os.path.join(ROOT, SCENARIO), self.copy)
                self.append(planted)
                code, out = self.run_check()
                self.assertNotEqual(code, 0, out)
                self.assertIn("%s:%d:" % (SCENARIO, lines + 2), out)

    def test_a_reason_directly_above_is_listed_with_the_line(self):
        self.append("# The draw seeded (a student's draw is random).\ncall Battery SeedDraws 1\n")
        code, out = self.run_check()
        self.assertEqual(code, 0, out)
        self.assertIn("because The draw seeded", out)
        # A blank line between the reason and its line breaks the link.
        self.append("# A reason too far away.\n\ncall Battery SeedDraws 2\n")
        code, out = self.run_check()
        self.assertNotEqual(code, 0, out)

    def test_a_physics_scenario_without_its_free_or_misuse_walk_fails(self):
        for mark in ("# free:", "# misuse:"):
            with self.subTest(mark=mark):
                with open(os.path.join(ROOT, SCENARIO), encoding="utf-8") as f:
                    text = f.read()
                with open(self.copy, "w", encoding="utf-8") as f:
                    f.write(text.replace(mark, "# walk:"))
                code, out = self.run_check()
                self.assertNotEqual(code, 0, out)
                self.assertIn(mark, out)
                # Listed as pending it passes; listed once it has both, it fails.
                with open(self.pending, "w") as f:
                    f.write(SCENARIO + "\n")
                self.assertEqual(self.run_check()[0], 0)
                shutil.copy(os.path.join(ROOT, SCENARIO), self.copy)
                code, out = self.run_check()
                self.assertNotEqual(code, 0, out)
                self.assertIn("pending list", out)
                open(self.pending, "w").close()


if __name__ == "__main__":
    unittest.main()
