"""The storm clouds of the lightning lab and their strokes: `Storm` (a lab's charge template and the
profile its charges move by, with `charge` (a charge's sign in its ice cube), `cloud` (a storm
cloud's puffs, the box its charges are made in, the fixed charges along its edges), `group` (a
setup's clouds, its lightning and the collider the student clicks) and `stream` (a leader or
streamer creeping from its root)), `bolt` (a branched stroke in its glow) and `zigzag` (a stroke's
jagged path). The lab's classes are named with its prefix `ns`."""
import math

from . import apparatus, skydive
from .core import O, R

STORM = [0.72, 0.75, 0.8, 0.95]
BOLT = [1, 1, 1, 1]
GLOW = [0.7, 0.78, 1, 0.6]  # a bolt's halo: blue, so the white stroke stands out of a pale sky
RED_CHARGE, BLUE_CHARGE, ICE = [0.92, 0.18, 0.15, 1], [0.15, 0.35, 0.95, 1], [0.85, 0.95, 1, 0.9]
SIGN = 0.45
CLOUD_SIZE = 26.0
POS_MAT = {"colors": {"_Color": RED_CHARGE, "_EmissionColor": [0.4, 0.05, 0.05, 1]}}
NEG_MAT = {"colors": {"_Color": BLUE_CHARGE, "_EmissionColor": [0.05, 0.1, 0.4, 1]}}


class Storm:
    """A lab's storm: made at once with its charge template and its charges' motion profile, which
    the lab puts in its scene."""

    def __init__(self, ns):
        self.ns = ns
        self.charge_template = self.charge("ChargeTemplate", (0, -20, 0), active=False)
        self.profile = O("ChargeMoveDataProfile", [{"type": ns + "ChargeMoveDataProfile"}])

    def charge(self, name, pos=(0, 0, 0), active=True, colour=RED_CHARGE):
        """A charge: its vibrating holder with the charge's sign (a coloured ball) and an ice cube."""
        sign = apparatus.prop("Sign", "sphere", (0, 0, 0), (SIGN, SIGN, SIGN), colour)
        ice = apparatus.prop("IceCube", "cube", (0, 0, 0), (SIGN * 1.1, SIGN * 1.1, SIGN * 1.1), ICE, rot=(20, 30, 10))
        holder = O("IceChargeParent", [], [sign, ice])
        c = O(name, [{"type": self.ns + "Charge"}], [holder], pos=pos, active=active)
        c["components"][0].update(iceChargeParent=R(holder), childMesh=R(sign, "MeshRenderer"),
                                  iceCube=R(ice, "MeshRenderer"))
        return c

    def cloud(self, name, pos, amount=400, texts=False, slider=False, potential=True, edges=True, seed=0):
        """A storm cloud: its puffs (outlined, fading, bobbing), the box its charges are made in, and a
        few fixed charges along its left and right edges."""
        c = skydive.cloud(name, pos, size=CLOUD_SIZE, seed=seed)
        puffs = c["children"][0]
        for comp in puffs["components"]:
            if comp["type"] == "MeshRenderer":
                # Matte: a see-through puff is otherwise drawn as glass, a shiny grey bean.
                comp["material"] = {"colors": {"_Color": list(STORM)}, "floats": {"_Glossiness": 0.0}}
        puffs["components"] += [{"type": self.ns + "Outline", "OutlineWidth": 0},
                                {"type": self.ns + "FadeMaterialsAlpha"},
                                {"type": self.ns + "CloudMeshVibrator", "amplitude": 0.01, "speed": 2}]
        box = O("CloudRangeCube", pos=(0, 0, -1))
        box["transform"]["scale"] = [16, 4.0, 5]
        kids = [box]
        cloud = {"type": self.ns + "Cloud", "chargesAmount": amount, "cloudMesh": R(puffs, "Transform"),
                 "cloudRangeCube": R(box, "Transform"),
                 "chargeProfile": R(self.profile, self.ns + "ChargeMoveDataProfile"),
                 "canStartPotentialProcess": potential, "isChargeSeparationSliderFillAllowed": slider,
                 "isSideInstructionAllowed": texts}
        if edges:
            pts = [(-9.5, 1.6), (-9.8, 0.5), (-9.5, -0.6), (-9.0, -1.7), (9.5, 1.6), (9.8, 0.5), (9.5, -0.6),
                   (9.0, -1.7), (-7.0, 2.6), (7.0, 2.6), (-7.0, -2.6), (7.0, -2.6)]
            edge_kids = [self.charge("EdgeCharge%d" % i, (x, y, -1)) for i, (x, y) in enumerate(pts)]
            holder = O("ChargesOnCloudEdges", [{"type": self.ns + "ChargesOnCloudEdges"}], edge_kids)
            kids.append(holder)
            cloud["chargesOnCloudEdges"] = R(holder, self.ns + "ChargesOnCloudEdges")
        c["children"] += kids
        c["components"].append(cloud)
        return c

    def group(self, name, clouds, strokes, slow, collider, streams=None):
        """A setup's cloud group: the clouds, its lightning and the collider the student clicks."""
        centre, size = collider
        light = O(name + "Lightning", [{"type": self.ns + "LighteningController",
                                        "lightningOjbects": [R(s) for s in strokes],
                                        "slowMotionLightningObjects": [R(s) for s in slow]}], strokes + slow)
        kids = clouds + [light] + ([streams] if streams else [])
        g = O(name, [{"type": "BoxCollider", "center": list(centre), "size": list(size)},
                     {"type": self.ns + "CloudsManager", "clouds": [R(c, self.ns + "Cloud") for c in clouds],
                      "lightningCont": R(light, self.ns + "LighteningController"),
                      "chargeTemplate": R(self.charge_template, self.ns + "Charge"),
                      "positiveChargeMaterial": POS_MAT, "negativeChargeMaterial": NEG_MAT}], kids, active=False)
        if streams:
            g["components"][1]["chargeStreamController"] = R(streams, self.ns + "ChargeStreamController")
        return g

    def stream(self, name, a, b, speed, colour):
        """A charge stream: a line from its root toward its end, its tip creeping along it."""
        start, end, tip = O("StreamStart", pos=a), O("StreamEnd", pos=b), O("StreamTip", pos=a)
        line = {"type": "LineRenderer", "useWorldSpace": False, "positions": [list(a), list(b)], "startWidth": 0.35,
                "endWidth": 0.2, "startColor": list(colour), "endColor": list(colour),
                "material": {"colors": {"_Color": list(colour), "_EmissionColor": list(colour)}}}
        o = O(name, [line, {"type": self.ns + "ChargeStream", "streamSpeed": speed},
                     {"type": self.ns + "ChargeStream_OnEditMode"}], [start, end, tip])
        o["components"][1].update(startPoint=R(start, "Transform"), endPoint=R(end, "Transform"),
                                  movingPoint=R(tip, "Transform"))
        o["components"][2].update(startPoint=R(start, "Transform"), endPoint=R(end, "Transform"))
        return o


def bolt(name, points, width=0.45, colour=BOLT, branches=(), active=False, glow=GLOW):
    """A branched lightning stroke: a jagged white line through `points` in a wide blue glow, and
    thinner lines branching off it, each in its own glow (lines are drawn unlit: the stroke is its
    own light)."""
    def line(line_name, pts, w, col):
        # The vertex colour is the line's; a material tint of the same colour squared its alpha and
        # left the glow unseen.
        return O(line_name, [{"type": "LineRenderer", "useWorldSpace": True, "positions": [list(p) for p in pts],
                              "startWidth": w, "endWidth": w * 0.7, "startColor": list(col), "endColor": list(col),
                              "material": {"colors": {"_Color": [1, 1, 1, 1]}}}])
    halo = [glow[0], glow[1], glow[2], glow[3]]
    kids = [line(name + "Glow", points, width * 2.6, halo)]
    for i, (start, pts) in enumerate(branches):
        kids.append(line("%sBranchGlow%d" % (name, i), [points[start]] + pts, width * 1.4, halo))
    kids.append(line(name + "Core", points, width * 1.3, colour))
    for i, (start, pts) in enumerate(branches):
        kids.append(line("%sBranch%d" % (name, i), [points[start]] + pts, width * 0.5, colour))
    return O(name, [], kids, active=active)


def zigzag(a, b, n, amp, seed):
    """Points from a to b in n legs, each corner pushed sideways by up to `amp`."""
    out = [a]
    for k in range(1, n):
        t = k / n
        side = amp * math.sin(seed * 7.3 + k * 2.1) * (1 if k % 2 else -1)
        out.append((a[0] + (b[0] - a[0]) * t + side, a[1] + (b[1] - a[1]) * t + side * 0.3, a[2] + (b[2] - a[2]) * t))
    out.append(b)
    return out
