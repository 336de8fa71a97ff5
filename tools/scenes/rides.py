"""The rides of the work, energy and power lab, drawn at the lab's scale: the lift's tower block
(`building_meshes`: 101 floors with their windows and numbers, the shaft, its rails and cable, the
motor room; `cabin_meshes`; `marker_meshes`, a floor's coloured line) and the water park's slides
(`slide_profile`, the points A to E of a slide; `slide_meshes`, its tower, pool and its rubber and
plastic surfaces; `tube_meshes`, the tube with its rider; `climb_meshes`, the ramp a motor pulls the
tube up; `plank`, a board from point to point)."""
import math

from . import apparatus, core


def sign(name, caption, pos, size, anchor="MiddleCenter", color=(0, 0, 0, 1)):
    """Words standing in the ride's space (a floor's number, a slide's point), `size` their characterSize."""
    return core.O(name, [{"type": "TextMesh", "text": caption, "characterSize": size, "anchor": anchor,
                          "color": list(color)}], pos=pos)


# The building: 101 floors of FLOOR_H units from BASE (a floor marker per floor, the cabin moved from
# marker to marker), seen from the lab camera's front view, (3, 160, 0) looking 12 degrees down. The
# shaft stands at x 60 of the building, where the lift's marker lines are put.
FLOOR_H, BASE, SHAFT_X = 3.5, -140.0, 60.0
BUILDING_AT = (-200, 0, 38)  # in the apparatus, which the lab puts at z 375
CONCRETE, GLASS_DARK, SHAFT, CABIN = (0.84, 0.82, 0.77, 1), (0.32, 0.47, 0.62, 1), (0.2, 0.22, 0.26, 1), \
    (0.96, 0.76, 0.18, 1)


def building_meshes():
    top = BASE + 100 * FLOOR_H
    mid = (BASE + top) / 2
    kids = [apparatus.prop("Ground", "cube", (SHAFT_X, BASE - 1, 500), (3000, 2, 1400), (0.55, 0.62, 0.5, 1)),
            apparatus.prop("Tower", "cube", (SHAFT_X, mid + 2, 16), (124, top - BASE + 8, 24), CONCRETE),
            apparatus.prop("Roof", "cube", (SHAFT_X, top + 6.5, 16), (130, 2, 28), (0.5, 0.5, 0.52, 1)),
            apparatus.prop("Shaft", "cube", (SHAFT_X, mid + 1.75, 3), (16, top - BASE + 3.5, 1), SHAFT),
            apparatus.prop("MotorRoom", "cube", (SHAFT_X, top + 11, 10), (22, 8, 14), (0.45, 0.47, 0.5, 1)),
            apparatus.prop("Cable", "cube", (SHAFT_X, mid + 4, 1.5), (0.6, top - BASE + 8, 0.4), apparatus.DARK)]
    for side, x in (("Left", -7.2), ("Right", 7.2)):
        kids.append(apparatus.prop("Rail" + side, "cube", (SHAFT_X + x, mid + 1.75, 2.2), (0.8, top - BASE + 3.5, 0.6),
                                   apparatus.METAL))
    for i in range(101):
        y = BASE + i * FLOOR_H + 1.9
        for side, x in (("L", -33), ("R", 33)):
            kids.append(apparatus.prop("Windows%s%d" % (side, i), "cube", (SHAFT_X + x, y, 3.8), (44, 1.7, 0.4),
                                       GLASS_DARK))
        if i % 10 == 0:
            kids.append(sign("FloorNumber%d" % i, str(i), (SHAFT_X - 65, BASE + i * FLOOR_H + 1.75, 3.2), 9,
                               "MiddleRight"))
    kids.append(sign("FloorCaption", "floor", (SHAFT_X - 65, top + 14, 3.2), 8, "MiddleRight"))
    return kids


def cabin_meshes():
    return [apparatus.prop("CabinBox", "cube", (0, 3.4, -0.5), (14, 6.8, 4), CABIN),
            apparatus.prop("CabinDoor", "cube", (0, 3.1, -2.6), (5, 5.6, 0.3), (0.55, 0.5, 0.4, 1))]


def marker_meshes(name, caption, colour):
    """A coloured line from the shaft across the tower's right half, named past its edge."""
    return [apparatus.prop(name + "Bar", "cube", (24, 0, 0), (84, 0.9, 0.5), colour),
            sign(name + "Caption", caption, (68, 0, 0), 8, "MiddleLeft")]


# The water park, seen from the lab camera's left view, (-51, -4, 44) looking along +x at the lab's
# zoom for the water park (a narrower view than the tour's): the slides stand across the
# view at x 88 (where the tube is put at each slide's top), U units a metre, running down towards -z
# (the view's right) from PARK_TOP_Z. Each slide stands on its own ground, its top where the tube is
# put; height 0 is the pool's water.
U, PARK_X, PARK_TOP_Z, TUBE_HALF = 1.3, 88.3, 94.0, 0.75
TUBE_TOPS = (-1.06, 2.798, 6.69)  # where the tube is put on each slide
SLIDE_POINTS = {
    0: ["20,0,0", "15,5,30", "10,5,30", "5,5,45", "0,5,45,6"],
    1: ["30,0,0", "20,10,30", "15,5,30", "5,10,45", "0,5,45,6"],
    2: ["40,0,0", "30,10,30", "20,10,30", "10,10,45", "0,10,45,12"],
}
CLIMBS = ((30, 20), (40, 30), (60, 40))  # the climb's slope and height for each choice
PLASTIC = {"asset": "physics/WaterParkPlastic"}
RUBBER = {"asset": "physics/WaterParkRubber"}
# The tube takes the friction of what it slides on; the water slows it down gently.
TUBE_SKIN = {"asset": "physics/WaterParkTube", "dynamicFriction": 0, "staticFriction": 0, "frictionCombine": "Maximum"}
POOL = {"asset": "physics/WaterParkPool", "dynamicFriction": 0.15, "staticFriction": 0.15}
WATER_BLUE, GRASS, TOWER, PLASTIC_BLUE, RUBBER_RED = (0.3, 0.6, 0.95, 0.7), (0.5, 0.7, 0.38, 1), \
    (0.9, 0.88, 0.84, 1), (0.15, 0.45, 0.9, 1), (0.75, 0.3, 0.2, 1)


def slide_profile(i):
    """The slide's points A to E as (z, y): each segment drops b metres at c degrees."""
    zero = TUBE_TOPS[i] - TUBE_HALF - int(SLIDE_POINTS[i][0].split(",")[0]) * U  # the water's height
    z, pts = PARK_TOP_Z, []
    for k, t in enumerate(SLIDE_POINTS[i]):
        a, b, c = [float(v) for v in t.split(",")[:3]]
        if k:
            z -= b * U / math.tan(math.radians(c))
        pts.append((z, zero + a * U))
    return pts, zero


def plank(name, a, b, thick, width, colour, material=None, x=PARK_X):
    """A board from (z, y) a to b, its upper face on the line, with a box collider when it carries."""
    (za, ya), (zb, yb) = a, b
    length = math.hypot(za - zb, ya - yb)
    theta = math.degrees(math.atan2(ya - yb, za - zb))  # the board's rise towards +z
    nz, ny = -math.sin(math.radians(theta)), math.cos(math.radians(theta))  # its upper face's normal
    centre = (x, (ya + yb) / 2 - ny * thick / 2, (za + zb) / 2 - nz * thick / 2)
    o = apparatus.prop(name, "cube", centre, (width, thick, length + 0.3), colour, rot=(-theta, 0, 0))
    if material is not None:
        o["components"].append({"type": "BoxCollider", "size": [1, 1, 1], "material": dict(material)})
    return o


def slide_meshes(i):
    """Child 0 the tower, its posts, the ground and the pool; children 1 and 2 the slide's surface
    (rubber and plastic), which the tube slides down."""
    pts, zero = slide_profile(i)
    ground = zero - 1.6
    top_z, top_y = pts[0]
    end_z = pts[-1][0]
    base = [apparatus.prop("Slide%dGround" % i, "cube", (PARK_X, ground - 60, 40), (160, 120, 400), GRASS),
            apparatus.prop("Slide%dTower" % i, "cube", (PARK_X + 2, (ground + top_y) / 2, top_z + 6),
                           (12, top_y - ground, 10), TOWER),
            apparatus.prop("Slide%dPlatform" % i, "cube", (PARK_X, top_y - 0.4, top_z + 5), (9, 0.8, 12),
                           (0.6, 0.6, 0.62, 1)),
            apparatus.prop("Slide%dRailing" % i, "cube", (PARK_X - 4.3, top_y + 2, top_z + 5), (0.3, 0.3, 12),
                           apparatus.METAL),
            sign("Slide%dHeight" % i, "%d m high" % round((top_y - zero) / U), (PARK_X - 8, top_y + 7,
                                                                              top_z + 9), 2.2),
            # The pool, its water (tagged for the tube) and the floor that holds the tube at the surface.
            apparatus.prop("Slide%dPoolWall" % i, "cube", (PARK_X, ground + 1.2, end_z - 60), (12, 2.4, 1), TOWER),
            apparatus.prop("Slide%dPoolBottom" % i, "cube", (PARK_X, ground + 0.1, end_z - 27), (12, 0.2, 66),
                           (0.75, 0.85, 0.9, 1))]
    water = apparatus.prop("Slide%dWater" % i, "cube", (PARK_X, zero - 0.8, end_z - 27), (11, 1.6, 66), WATER_BLUE)
    water["tag"] = "Water Volume"
    water["components"].append({"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": True})
    floor = core.O("Slide%dPoolFloor" % i, [{"type": "BoxCollider", "size": [12, 1, 66], "material": dict(POOL)}],
                   pos=(PARK_X, zero - 1.0, end_z - 27))
    stop = core.O("Slide%dPoolEnd" % i, [{"type": "BoxCollider", "size": [12, 8, 1]}],
                  pos=(PARK_X, zero + 2, end_z - 60))
    base += [water, floor, stop]
    base += [apparatus.prop("Slide%dPost%d" % (i, k), "cube", (PARK_X + 1, (ground + y) / 2, z), (0.8, y - ground, 0.8),
                            apparatus.METAL) for k, (z, y) in enumerate(pts[1:-1], 1)]
    surfaces = []
    for name, colour, material in (("Rubber", RUBBER_RED, RUBBER), ("Plastic", PLASTIC_BLUE, PLASTIC)):
        boards = [plank("Slide%d%s%d" % (i, name, k), pts[k], pts[k + 1], 0.8, 7, colour, material)
                  for k in range(len(pts) - 1)]
        # Behind A, a short board the tube waits on; past E, a lip into the pool.
        back = (pts[0][0] + 4, pts[0][1] + 4 * math.tan(math.radians(30)))
        boards.insert(0, plank("Slide%d%sTop" % (i, name), back, pts[0], 0.8, 7, colour, material))
        for side, dx in (("Near", -3.7), ("Far", 3.7)):
            boards += [plank("Slide%d%s%sSide%d" % (i, name, side, k), (pts[k][0], pts[k][1] + 1.0),
                             (pts[k + 1][0], pts[k + 1][1] + 1.0), 1.2, 0.4, colour, None, PARK_X + dx)
                       for k in range(len(pts) - 1)]
        # The points A to E go with the slide's surface (the climb has none).
        boards += [sign("Slide%d%sPoint%s" % (i, name, "ABCDE"[k]), "ABCDE"[k], (PARK_X - 6, y + 7, z - 1.5), 2.4)
                   for k, (z, y) in enumerate(pts)]
        surfaces.append(boards)
    return base, surfaces


def tube_meshes(prefix=""):
    return [apparatus.prop(prefix + "TubeRing", "cylinder", (0, -0.1, 0), (4.2, 0.35, 4.2), (1, 0.55, 0.1, 1)),
            apparatus.prop(prefix + "RiderBody", "capsule", (0, 1.3, 0), (1.4, 1.3, 1.4), (0.9, 0.25, 0.3, 1)),
            apparatus.prop(prefix + "RiderHead", "sphere", (0, 3.0, 0), (1.2, 1.2, 1.2), (0.95, 0.78, 0.62, 1))]


def climb_meshes(i):
    """Climb choice i: the ramp up the tower of slide i at its slope, the motor at the top and the
    loaded tube the motor pulls up (moved along the ramp with the climb)."""
    angle, height = CLIMBS[i]
    pts, zero = slide_profile(i)
    top = pts[0]
    foot = (top[0] - height * U / math.tan(math.radians(angle)), zero)
    kids = [plank("Climb%dRamp" % i, top, foot, 0.8, 7, (0.55, 0.55, 0.6, 1)),
            apparatus.prop("Climb%dMotor" % i, "cube", (PARK_X, top[1] + 1.6, top[0] + 2.5), (5, 3.2, 3),
                           (0.3, 0.32, 0.36, 1)),
            sign("Climb%dMotorCaption" % i, "motor", (PARK_X - 4, top[1] + 5.2, top[0] + 2.5), 2.0),
            sign("Climb%dAngle" % i, "slope %d°" % angle, (PARK_X - 10, (top[1] + foot[1]) / 2 + 7,
                                                            (top[0] + foot[0]) / 2 - 4), 2.2)]
    theta = math.degrees(math.atan2(top[1] - foot[1], top[0] - foot[0]))
    lift = (TUBE_HALF + 0.1)
    nz, ny = -math.sin(math.radians(theta)), math.cos(math.radians(theta))
    at_foot = [PARK_X, foot[1] + ny * lift, foot[0] + nz * lift + 3]
    at_top = [PARK_X, top[1] + ny * lift, top[0] + nz * lift - 3]
    climber = core.O("Climb%dTube" % i, [], tube_meshes("Climb%d" % i), pos=at_foot, rot=(-theta, 0, 0))
    return kids, climber, at_foot, at_top
