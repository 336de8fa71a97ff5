#!/usr/bin/env python3
"""The task bench's builders: a tube rack of any length stands whole (its posts at its two ends,
on its base and under its bar), and a script's task names its performer, or none for a task no
apparatus does."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scenes import taskbench  # noqa: E402
from scenes.core import O  # noqa: E402


def box(o):
    """An object's (position, scale) along x and y."""
    t = o["transform"]
    return t["position"], t["scale"]


class Rack(unittest.TestCase):
    def test_posts_stand_at_the_ends_between_base_and_bar(self):
        for width in (0.16, 0.2, 0.31):
            with self.subTest(width=width):
                rack = taskbench.rack("Rack", (0.3, 0.8, 0), width)
                parts = {k["name"]: box(k) for k in rack["children"]}
                (_, base_y, _), (base_w, base_h, _) = parts["RackBase"]
                (_, bar_y, _), (bar_w, bar_h, _) = parts["RackBar"]
                self.assertEqual((base_w, bar_w), (width, width))
                posts = [parts["RackPost0"], parts["RackPost1"]]
                for (x, y, _), (w, h, _) in posts:
                    # Flush with an end of the base: neither beyond it nor short of it.
                    self.assertAlmostEqual(abs(x) + w / 2, width / 2, places=4)
                    self.assertAlmostEqual(y - h / 2, base_y + base_h / 2, places=3)
                    self.assertAlmostEqual(y + h / 2, bar_y - bar_h / 2, places=3)
                self.assertAlmostEqual(posts[0][0][0], -posts[1][0][0], places=6)


class Task(unittest.TestCase):
    def test_a_task_names_its_performer_or_none(self):
        tube = O("Tube")
        for performer, expected in ((tube, {"ref": tube["id"], "component": "Transform"}), (None, None)):
            with self.subTest(performer=performer and performer["name"]):
                t = taskbench.task(performer, taskbench.AFTER_TIME, {"method": "Pour"}, after=3, name="Pour")
                self.assertEqual(t["taskPerformer"], expected)
                self.assertEqual((t["taskToBeDoneAs"], t["afterTimeAfterPrevTask"], t["actions"]),
                                 ("AfterTimeDurationAfterPrev", 3, [{"method": "Pour"}]))


if __name__ == "__main__":
    unittest.main()
