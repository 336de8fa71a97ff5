#!/usr/bin/env python3
"""The lab camera's view switch named by its poses: each view's pose and button reach the switch,
and each button glides the camera to its own view (the front one by "FrontCamera"); the orbit camera
as most labs wire it: its zoom slider reaches the orbit controller and the pointer guard follows the
switch only where the lab asks for them."""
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


class Orbit(unittest.TestCase):
    PLACES = {v: ((i, 1, -2), (10, 0, 0)) for i, v in enumerate(camera.VIEWS)}

    def rig(self, **options):
        buttons = {v: ui.button(v + "Button", v) for v in camera.VIEWS}
        zoom = ui.slider("Zoom", 20, 80, 50)
        return camera.orbit("Lab.", (0, 1, 0), self.PLACES, buttons, None, zoom, **options) + (zoom,)

    def test_the_slider_and_the_guard_only_where_asked(self):
        for options, calls, guard in (({}, None, False),
                                      ({"on_zoom": "SliderZoom", "cursor": True}, "SliderZoom", True)):
            with self.subTest(options=options):
                cam, target, poses, switch, zoom = self.rig(**options)
                orbiter = component(cam, "Lab.MouseMovement")
                self.assertEqual(orbiter["target"]["ref"], target["id"])
                self.assertEqual(orbiter["cameraZoomInOutSlider"]["ref"], zoom["id"])
                heard = zoom["components"][0].get("onValueChanged")
                if calls is None:
                    self.assertFalse(heard)
                else:
                    self.assertEqual([(c["target"]["ref"], c["target"]["component"], c["method"]) for c in heard],
                                     [(cam["id"], "Lab.MouseMovement", calls)])
                kinds = [c["type"] for c in switch["components"]]
                self.assertEqual(kinds, ["Lab.CameraSwitch"] + (["Lab.MouseCursor"] if guard else []))
                self.assertNotIn("cameraText", switch["components"][0])


if __name__ == "__main__":
    unittest.main()
