#!/usr/bin/env python3
"""The lab camera's view switch named by its poses: each view's pose and button reach the switch,
and each button glides the camera to its own view (the front one by "FrontCamera")."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scenes import camera, ui  # noqa: E402
from scenes.core import O, component  # noqa: E402


class PoseSwitch(unittest.TestCase):
    def test_each_button_glides_to_its_own_view(self):
        poses = {v: O(v + "Pose") for v in camera.VIEWS}
        buttons = {v: ui.button(v + "Button", v) for v in camera.VIEWS}
        cam, caption = O("Main Camera"), ui.text("Caption", "Front View")
        holder = camera.pose_switch(O("Switch"), "Lab.Views", poses, buttons, cam, caption, 2, cam_field="camMain")
        c = component(holder, "Lab.Views")
        self.assertEqual(c["camMain"]["ref"], cam["id"])
        self.assertEqual(c["camRotationSpeed"], 2)
        self.assertEqual(c["camViewText"]["ref"], caption["id"])
        methods = {"Front": "FrontCamera", "Left": "LeftView", "Right": "RightView", "Top": "TopView"}
        for v in camera.VIEWS:
            with self.subTest(view=v):
                self.assertEqual(c["cam%sGO" % v]["ref"], poses[v]["id"])
                self.assertEqual(c[v.lower() + "Button"]["ref"], buttons[v]["id"])
                clicks = component(buttons[v], "Button")["onClick"]
                self.assertEqual([(k["target"]["ref"], k["target"]["component"], k["method"]) for k in clicks],
                                 [(holder["id"], "Lab.Views", methods[v])])


if __name__ == "__main__":
    unittest.main()
