#!/usr/bin/env python3
"""The parts a topic browser's step awaits: what their clickable reports and points at, and the
animator a click plays, by the way each bench asks for them (played and put back, played with its
own further states, a part without a clip of its own)."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scenes import topicparts  # noqa: E402
from scenes.animators import St  # noqa: E402
from scenes.core import component  # noqa: E402
from scenes.namespace import Namespace  # noqa: E402

NS = Namespace("Lab.")


def layer(o):
    return component(o, "Animator")["runtimeAnimatorController"]["layers"][0]


def idle(o):
    return next(s for s in layer(o)["states"] if s["name"] == "Idle")


class AwaitedPart(unittest.TestCase):
    def test_the_clickable_reports_its_name_and_points_at_its_own_parts(self):
        # (what the bench asks, whether the part plays, has an animator, keeps an outline)
        cases = [(dict(state=St("Lift", 1.2, topicparts.done(1.2))), True, True, True),
                 (dict(), False, True, True),
                 (dict(state=St("Lift", 1.2), animator=False, animating=True), True, False, True),
                 (dict(state=St("Lift", 1.2), outline=False), True, True, False)]
        for asked, plays, animated, outlined in cases:
            with self.subTest(asked=sorted(asked)):
                o = topicparts.clickable(NS, "ClickableObject", "Forceps", "Peeler", **asked)
                c = o["components"][0]
                self.assertEqual((c["type"], c["objectName"], c["isAnimating"]),
                                 ("Lab.ClickableObject", "Peeler", plays))
                self.assertEqual(component(o, "BoxCollider")["size"], [0.1, 0.1, 0.1])
                self.assertEqual("objAnimator" in c, animated)
                self.assertEqual(component(o, "Animator") is not None, animated)
                self.assertEqual(component(o, "Lab.AnimationHandler") is not None, animated)
                self.assertEqual(c.get("outlineObj") == {"ref": o["id"], "component": "MeshOutline"}, outlined)

    def test_the_click_plays_its_state_and_clearing_it_goes_back(self):
        o = topicparts.clickable(NS, "ClickableObject", "Slide", "Slide", St("ToStage", 1.4), condition="isSet",
                                 pos=(0.1, 0, -0.2), rot=(0, 20, 0), back=True, idle=[{"path": "Clip"}])
        trans = [(t["from"], t["to"], t["conditions"][0]["mode"]) for t in layer(o)["transitions"]]
        self.assertEqual(trans, [("Idle", "ToStage", "If"), ("ToStage", "Idle", "IfNot")])
        self.assertEqual(o["transform"], {"position": [0.1, 0, -0.2], "rotation": [0, 20, 0]})
        # Back at rest: its place, its turn, then what the bench undoes itself.
        self.assertEqual([len(idle(o)["curves"]), idle(o)["curves"][-1]], [3, {"path": "Clip"}])
        unturned = topicparts.clickable(NS, "ClickableObject", "Jar", "Jar", St("Tip", 1), back=True)
        self.assertEqual(len(idle(unturned)["curves"]), 1)
        self.assertNotIn("rotation", unturned["transform"])
        stays = topicparts.clickable(NS, "ClickableObject", "Cell", "Cell", St("Zoom", 1))
        self.assertEqual(idle(stays), St("Idle"))

    def test_its_own_transitions_and_states_replace_the_plain_round_trip(self):
        there = {"from": "Idle", "to": "Pour", "conditions": []}
        o = topicparts.clickable(NS, "ClickableObjectNumber", "Beaker", "Beaker", St("Pour", 2),
                                 extra_states=[St("Stir", 1)], params=["isStir"], transitions=[there])
        self.assertEqual(layer(o)["transitions"], [there])
        self.assertEqual([s["name"] for s in layer(o)["states"]], ["Idle", "Pour", "Stir"])
        names = [p["name"] for p in component(o, "Animator")["runtimeAnimatorController"]["parameters"]]
        self.assertEqual(names, ["isClick", "isStir"])


if __name__ == "__main__":
    unittest.main()
