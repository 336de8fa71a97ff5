#!/usr/bin/env python3
"""The bench builders, on benches and screens made here: a first-visit lab's views and zoom
(each view button glides to its own pose, the zoom's controls reach the orbit controller by the
fields the lab names), a card-tour lab's tour (its cards named and in order, Guided tour's calls
around the tour's start, the objective's Next first showing the first card), a side panel's
readings (a label a line, a value only where asked, each line under the last, named as the lab
names them), a road's pieces (each lying from its point to the next, pitched up a climb, the dashed
line on every other piece, and where along the road it has run so long) and a mirror's ray diagram
(the image where the mirror formula puts it, in the words the bench shows, and its rays through
it)."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scenes import camera, cardtour, rays, roads, sidepanel, ui  # noqa: E402
from scenes.core import O, call, component  # noqa: E402

NS = "Lab."
PLACES = {"Front": ((0, 1, -2), (20, 0, 0)), "Left": ((-2, 1, 0), (20, 90, 0)),
          "Right": ((2, 1, 0), (20, -90, 0)), "Top": ((0, 3, 0), (89, 0, 0))}


def clicks(button):
    return [(k["target"]["ref"], k["target"].get("component"), k["method"])
            for k in component(button, "Button")["onClick"]]


class FirstVisitViews(unittest.TestCase):
    def test_each_view_button_glides_to_its_own_pose(self):
        views, holder, cam = camera.Corner(-130, -410, 130), O("Lab"), camera.main()
        poses = camera.poses(PLACES)
        switch = views.switch(NS + "Switch", holder, poses, cam, camMoveSpeed=2)
        for v, b in zip(camera.VIEWS, views.buttons):
            with self.subTest(view=v):
                self.assertEqual(b["name"], v + "ViewButton")
                self.assertEqual(switch[v.lower() + "CamGO"]["ref"], poses[v]["id"])
                self.assertEqual(switch[v.lower() + "Button"]["ref"], b["id"])
                self.assertEqual(clicks(b), [(holder["id"], NS + "Switch", v + "CameraView")])
        self.assertEqual(switch["camMoveSpeed"], 2)
        # The buttons go down the right edge from where they start, one under the other.
        ys = [views.rects[b["name"]][0][1] for b in views.buttons]
        self.assertEqual(ys, [-130, -194, -258, -322])

    def test_the_zoom_reaches_the_orbit_controller_by_the_labs_fields(self):
        views, cam, touch = camera.Corner(-230, -190, 260), camera.main(), O("TouchHint", ui=True)
        views.mouse(NS, cam, touch, ("camZoomInButton", "camZoomOutButton"), distance=1.2)
        mouse = component(cam, NS + "MouseMovement")
        self.assertEqual(mouse["camZoomInButton"]["ref"], views.zoom_in["id"])
        self.assertEqual(mouse["camZoomOutButton"]["ref"], views.zoom_out["id"])
        self.assertEqual(mouse["cameraZoomInOutSlider"]["ref"], views.zoom["id"])
        self.assertEqual(mouse["mobileControlMessage"]["ref"], touch["id"])
        self.assertEqual(mouse["distance"], 1.2)
        for button, method in ((views.zoom_in, "CameraZoomIn"), (views.zoom_out, "CameraZoomOut")):
            self.assertEqual(clicks(button), [(cam["id"], NS + "MouseMovement", method)])
        slid = component(views.zoom, "Slider")["onValueChanged"]
        self.assertEqual([c["method"] for c in slid], ["SliderValueCameraChanged"])

    def test_the_zoom_slider_and_buttons_call_the_orbit_controller(self):
        cases = [  # arguments after the slider, the buttons' methods, the slider's argument
            ((), None, None),
            ((True, 0), ("CameraZoomIn", "CameraZoomOut"), 0),
            ((True, 0, ("ZoomInButton", "CameraZoomOut")), ("ZoomInButton", "CameraZoomOut"), 0)]
        for more, methods, arg in cases:
            with self.subTest(more=more):
                cam, slider = camera.main(), ui.slider("ZoomSlider", 20, 80, 50)
                zoom_in, zoom_out = ui.button("ZoomIn", "+"), ui.button("ZoomOut", "-")
                buttons = (zoom_in, zoom_out) if more else ()
                camera.zoom_by(cam, NS, slider, *buttons, *more[1:])
                self.assertEqual(component(slider, "Slider")["onValueChanged"],
                                 [call(cam, NS + "MouseMovement", "SliderValueCameraChanged", arg)])
                for button, method in zip((zoom_in, zoom_out), methods or (None, None)):
                    calls = [(cam["id"], NS + "MouseMovement", method)] if method else []
                    self.assertEqual(clicks(button), calls)


class CardTour(unittest.TestCase):
    def test_the_cards_and_the_calls_round_the_tours_start(self):
        frame = cardtour.Frame("See the bench.", -100, 300, ("Zoom in.", "Look round."))
        lab = O("Lab")
        first, then, after = (call(lab, "UI", m) for m in ("Reset", "Shown", "Done"))
        manager = frame.tour([("LeftView", "Press Left.", frame.views["Left"]),
                              ("Load", "Drag the slider.", None, (then,)),
                              ("End", "That is all.", None)],
                             on_start=[first], after_start=[after], on_objective=[then])
        cards = component(manager, "InstructionsManager")["allInstructions"]
        self.assertEqual([c["name"] for c in cards], ["LeftView", "Load", "End"])
        self.assertEqual(cards[0]["goToNextInstruction_Button"]["ref"], frame.views["Left"]["id"])
        self.assertEqual(cards[1]["onClickNextBtn_Events"], [then])
        self.assertNotIn("onClickNextBtn_Events", cards[2])
        self.assertEqual([m for _, _, m in clicks(frame.start)],
                         ["Reset", "OnClick_StartToShowInstruction", "Done"])
        objective_next = next(k for k in frame.objective["children"]
                              if k["name"] == "ObjectiveNext")
        self.assertEqual([m for _, _, m in clicks(objective_next)],
                         ["OnClick_ShowNextInst_FromObjectivePanel", "Shown"])
        self.assertEqual([m for _, _, m in clicks(frame.leave)], ["OnClick_EndToShowInstruction"])


class SidePanelReadings(unittest.TestCase):
    def test_a_label_a_line_and_values_only_where_asked(self):
        labels, values, rects = sidepanel.readings(
            [("Mass", "Mass"), ("Wing", "Wing area"), ("Note", "Read the dial")], -96, 36, 220, 160,
            values=("Mass", "Wing"), names=("InfoLabel%s", "Info%s"))
        self.assertEqual([o["name"] for o in labels], ["InfoLabelMass", "InfoLabelWing",
                                                       "InfoLabelNote"])
        self.assertEqual(sorted(values), ["Mass", "Wing"])
        self.assertEqual(values["Wing"]["name"], "InfoWing")
        self.assertNotIn("InfoNote", rects)
        self.assertEqual([rects["InfoLabel" + n][0] for n in ("Mass", "Wing", "Note")],
                         [(20, -96), (20, -132), (20, -168)])
        # A value stands on its label's line, at the right.
        self.assertEqual(rects["InfoWing"][0], (-20, -132))


class RoadPieces(unittest.TestCase):
    def test_a_piece_lies_from_its_point_to_the_next(self):
        piece = roads.slab("Piece", (0, 0, 0), (0, 3, 4), 8, 0.02, roads.ASPHALT, thick=0.1)
        t = piece["transform"]
        self.assertAlmostEqual(t["scale"][2], 5.05)  # as long as the stretch, a little over
        self.assertAlmostEqual(t["rotation"][0], -36.8699, places=3)  # nose up the climb
        self.assertAlmostEqual(t["rotation"][1], 0)
        self.assertAlmostEqual(t["position"][1], 1.5 + 0.02 - 0.05)  # its top where it is asked

    def test_the_line_is_dashed_and_the_length_is_measured_along_the_road(self):
        pts = [(0, 0, 2.0 * k) for k in range(7)]
        kids = [k["name"] for k in roads.road("R", pts)["children"]]
        self.assertEqual([n for n in kids if "Line" in n], ["RLine0", "RLine2", "RLine4"])
        self.assertEqual(len([n for n in kids if "Piece" in n]), 6)
        hill = [(0, 0, 0), (0, 3, 4), (0, 3, 10)]
        self.assertAlmostEqual(roads.z_at_length(hill, 2.5), 2.0)
        self.assertAlmostEqual(roads.z_at_length(hill, 8), 7.0)
        self.assertEqual(roads.z_at_length(hill, 99), 10)


class MirrorRays(unittest.TestCase):
    CASES = [  # focal length, object distance, image distance, magnification, words
        (0.2, 0.4, 0.4, -1.0, "Real, inverted, same size (v = 40 cm)"),
        (0.2, 0.1, -0.2, 2.0, "Virtual, erect, magnified (v = -20 cm)"),
        (-0.2, 0.2, -0.1, 0.5, "Virtual, erect, diminished (v = -10 cm)"),
        (None, 0.3, -0.3, 1.0, "Virtual, erect, same size (v = -30 cm)"),
        (0.2, 0.2, None, None, "At F: the rays leave parallel - no image")]

    def test_the_image_stands_where_the_mirror_formula_puts_it(self):
        for f, u, v, m, words in self.CASES:
            with self.subTest(f=f, u=u):
                got_v, got_m = rays.image_of(f, u)
                if v is None:
                    self.assertIsNone(got_v)
                else:
                    self.assertAlmostEqual(got_v, v)
                    self.assertAlmostEqual(got_m, m)
                self.assertEqual(rays.describe(f, u), words)

    def test_the_reflected_rays_pass_through_a_real_image(self):
        f, u, h = 0.2, 0.3, 0.06
        v, m = rays.image_of(f, u)
        for ray in rays.mirror_rays(f, u, 0.0, h, 0.0, -0.75):
            pts, back = ray
            (x0, y0, _), (x1, y1, _), (x2, y2, _) = pts
            self.assertAlmostEqual((x0, y0), (-u, h))  # from the tip
            self.assertAlmostEqual(x1, 0)  # to the mirror
            # On to the image, the line from the mirror through (-v, m h).
            cross = (x2 - x1) * (m * h - y1) - (y2 - y1) * (-v - x1)
            self.assertAlmostEqual(cross, 0, places=6)
            self.assertIsNone(back)
        # A plane mirror has no ray through its focus.
        self.assertIsNone(rays.mirror_rays(None, u, 0.0, h, 0.0, -0.75)[2])


if __name__ == "__main__":
    unittest.main()
