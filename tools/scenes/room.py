"""Rooms a bench stands in: a wall with a doorway, its frame and skirting, the floor either side,
and a hinged door with its hinges and a round knob. Metres; the wall's front face is at z = 0 and
faces -z (where the student stands); +z is the room behind it.
"""
from . import apparatus
from .core import O

WALL = [0.9, 0.87, 0.8, 1]
FRAME = [0.96, 0.95, 0.92, 1]
FLOOR = [0.62, 0.56, 0.5, 1]
BACK_ROOM = [0.7, 0.8, 0.88, 1]
DOOR_WOOD = [0.6, 0.38, 0.2, 1]
BRASS = apparatus.BRASS


def doorway_wall(name, width, height, wall=(8.0, 3.0, 0.2), back=4.0):
    """The wall round a doorway `width` x `height` centred at x = 0: the pieces left, right and over
    the opening, the frame's casing on its front face, skirting boards, the floor in front and the
    room behind (its floor and far wall) so that an open door shows where it leads."""
    w, h, t = wall
    side = (w - width) / 2
    casing, proud = 0.08, 0.02
    parts = [apparatus.block("WallLeft", (-(width + side) / 2, h / 2, t / 2), (side, h, t), WALL),
             apparatus.block("WallRight", ((width + side) / 2, h / 2, t / 2), (side, h, t), WALL),
             apparatus.block("WallOver", (0, (h + height) / 2, t / 2), (width, h - height, t), WALL),
             # The frame: two jambs lining the opening and the head over it, then the casing round it.
             apparatus.block("JambLeft", (-width / 2 - 0.01, height / 2, t / 2), (0.02, height, t), FRAME),
             apparatus.block("JambRight", (width / 2 + 0.01, height / 2, t / 2), (0.02, height, t), FRAME),
             apparatus.block("Head", (0, height + 0.01, t / 2), (width + 0.04, 0.02, t), FRAME),
             apparatus.block("CasingLeft", (-width / 2 - casing / 2, (height + casing) / 2, -proud / 2),
                             (casing, height + casing, proud), FRAME),
             apparatus.block("CasingRight", (width / 2 + casing / 2, (height + casing) / 2, -proud / 2),
                             (casing, height + casing, proud), FRAME),
             apparatus.block("CasingHead", (0, height + casing / 2, -proud / 2), (width + 2 * casing, casing, proud),
                             FRAME),
             apparatus.block("SkirtingLeft", (-(width / 2 + casing + (side - casing) / 2), 0.06, -0.01),
                             (side - casing, 0.12, 0.02), FRAME),
             apparatus.block("SkirtingRight", (width / 2 + casing + (side - casing) / 2, 0.06, -0.01),
                             (side - casing, 0.12, 0.02), FRAME),
             apparatus.block("Floor", (0, -0.025, -back / 2), (w, 0.05, back), FLOOR),
             apparatus.block("Threshold", (0, 0.005, t / 2), (width, 0.01, t), FRAME),
             apparatus.block("BackRoomFloor", (0, -0.025, t + back / 2), (w, 0.05, back), [0.55, 0.5, 0.46, 1]),
             apparatus.block("BackRoomWall", (0, h / 2, t + back), (w, h, 0.1), BACK_ROOM)]
    return apparatus.group(name, (0, 0, 0), parts)


def hinges(name, edge_x, z, heights, leaf_thick):
    """The knuckles of the hinges down the door's hinge edge, standing at `edge_x`."""
    kids = []
    for i, y in enumerate(heights):
        kids.append(apparatus.barrel("%sKnuckle%d" % (name, i), (edge_x, y, z), (0.026, 0.06, 0.026), BRASS))
        kids.append(apparatus.block("%sLeaf%d" % (name, i), (edge_x + 0.02, y, z - leaf_thick / 2 - 0.002),
                                    (0.04, 0.11, 0.004), BRASS))
    return kids


def knob_handle(name, pos, comps=(), kids=()):
    """A round door knob on its rose, standing out of the door's front face (-z) at `pos`; its
    object's box takes the student's clicks and swipes."""
    parts = [apparatus.barrel(name + "Rose", (0, 0, -0.004), (0.07, 0.004, 0.07), BRASS, rot=(90, 0, 0)),
             apparatus.rod(name + "Neck", (0, 0, -0.006), (0, 0, -0.045), 0.011, BRASS),
             apparatus.prop(name + "Knob", "sphere", (0, 0, -0.062), (0.062, 0.062, 0.05), BRASS)]
    box = {"type": "BoxCollider", "size": [0.1, 0.1, 0.1], "center": [0, 0, -0.04]}
    return O(name, [box] + list(comps), parts + list(kids), pos=pos)
