#!/usr/bin/env python3
"""The orbit camera of the zoom-slider benches: it stands at the front view, turns round its target,
and the slider's range and call reach its orbit controller; the front pose is the orbit's start only
where the lab asks."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scenes import camera, orbitcam  # noqa: E402
from scenes.core import component  # noqa: E402

NS = "Lab."
PLACES = {"Front": ((0, 1, -2), (20, 0, 0)), "Left": ((-2, 1, 0), (20, 90, 0)),
          "Right": ((2, 1, 0), (20, -90, 0)), "Top": ((0, 3, 0), (89, 0, 0))}


class OrbitCamera(unittest.TestCase):
    def test_the_slider_zooms_the_camera_that_orbits_the_target(self):
        for init_pose in (False, True):
            with self.subTest(init_pose=init_pose):
                _, _, zoom, _ = camera.view_column()
                cam, target, poses = orbitcam.orbit_camera(NS, (0, 0.5, 0), PLACES, zoom, (20, 70, 45),
                                                           init_pose=init_pose, yMinLimit=5)
                self.assertEqual(cam["transform"]["position"], list(PLACES["Front"][0]))
                self.assertEqual(sorted(poses), sorted(PLACES))
                orbit = component(cam, NS + "MouseMovement")
                self.assertEqual(orbit["target"], {"ref": target["id"], "component": "Transform"})
                self.assertEqual(orbit["yMinLimit"], 5)
                self.assertEqual(orbit.get("initTransform"), {"ref": poses["Front"]["id"]} if init_pose else None)
                slider = zoom["components"][-1]
                self.assertEqual((slider["minValue"], slider["maxValue"], slider["value"]), (20, 70, 45))
                [zooms] = slider["onValueChanged"]
                self.assertEqual((zooms["target"]["ref"], zooms["target"]["component"], zooms["method"]),
                                 (cam["id"], NS + "MouseMovement", "SliderValueCameraChanged"))


if __name__ == "__main__":
    unittest.main()
