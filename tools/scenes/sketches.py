"""Pictures drawn as shape lists (what `drawn_picture` and the bundle's vector pictures read:
"rect", "circle", "line", "poly" in the picture's unit square, y down): `face` (a person's head and
shoulders), `car_behind` (a car on the road behind, seen from the front) and `flip` (shapes upside
down about a height, the inverted image a mirror or lens forms)."""

import math

P_SKIN, P_HAIR, P_CLOTH, P_EYE = (0.93, 0.75, 0.6), (0.3, 0.2, 0.14), (0.85, 0.3, 0.4), (0.15, 0.12, 0.12)


def flip(shapes, cy):
    """The shapes upside down about height cy (an inverted image)."""
    out = []
    for sh in shapes:
        if sh[0] == "circle":
            out.append(("circle", sh[1], 2 * cy - sh[2], sh[3], sh[4]))
        elif sh[0] == "rect":
            _, x0, y0, x1, y1, c, col = sh
            out.append(("rect", x0, 2 * cy - y1, x1, 2 * cy - y0, c, col))
        else:
            out.append((sh[0], [(x, 2 * cy - y) for x, y in sh[1]]) + tuple(sh[2:]))
    return out


def face(cx, cy, k, light=1.0):
    """A person's head and shoulders, k times the plane mirror's size, centred at (cx, cy)."""
    def tint(c):
        return tuple(min(1.0, v * light) for v in c)
    return [("rect", cx - 0.32 * k, cy + 0.16 * k, cx + 0.32 * k, cy + 0.6 * k, 0.12 * k, tint(P_CLOTH)),
            ("circle", cx, cy - 0.04 * k, 0.24 * k, tint(P_HAIR)),
            ("circle", cx, cy, 0.2 * k, tint(P_SKIN)),
            ("circle", cx - 0.07 * k, cy - 0.03 * k, 0.025 * k, P_EYE),
            ("circle", cx + 0.07 * k, cy - 0.03 * k, 0.025 * k, P_EYE),
            ("line", [(cx - 0.07 * k, cy + 0.08 * k), (cx, cy + 0.11 * k), (cx + 0.07 * k, cy + 0.08 * k)], 0.02 * k,
             P_EYE)]


def car_behind(cx, cy, k):
    """A car on the road behind, k times the plane mirror's size."""
    return [("rect", cx - 0.3 * k, cy - 0.1 * k, cx + 0.3 * k, cy + 0.16 * k, 0.06 * k, (0.2, 0.4, 0.85)),
            ("rect", cx - 0.2 * k, cy - 0.26 * k, cx + 0.2 * k, cy - 0.08 * k, 0.06 * k, (0.25, 0.45, 0.9)),
            ("rect", cx - 0.16 * k, cy - 0.22 * k, cx + 0.16 * k, cy - 0.11 * k, 0.03 * k, (0.8, 0.9, 1.0))] + [
        # its lamps, then its wheels
        ("circle", cx + side * 0.22 * k, cy - 0.0 * k, 0.05 * k, (1.0, 0.95, 0.6)) for side in (-1, 1)] + [
        ("circle", cx + side * 0.2 * k, cy + 0.17 * k, 0.07 * k, (0.1, 0.1, 0.12)) for side in (-1, 1)]


# The heat-transfer quiz's four scenes, in the order of its questions (kit.HEAT_QUIZ_QUESTIONS): each
# shows the three things its sentences ask about, none of the answers.
FLAME, FLAME_CORE, METAL, IRON_GREY = (0.98, 0.55, 0.12), (1.0, 0.88, 0.3), (0.62, 0.64, 0.68), (0.35, 0.36, 0.4)
WATER, SAND, WOOD = (0.35, 0.6, 0.92), (0.93, 0.82, 0.55), (0.5, 0.3, 0.15)


def flame(cx, base, w, h):
    """A flame standing on `base`, w wide and h tall: orange round a yellow core."""
    return [("poly", [(cx - w / 2, base), (cx - w / 4, base - h * 0.6), (cx, base - h), (cx + w / 4, base - h * 0.55),
                      (cx + w / 2, base)], FLAME),
            ("poly", [(cx - w / 4, base), (cx, base - h * 0.6), (cx + w / 4, base)], FLAME_CORE)]


def hand(cx, cy, k):
    """An open hand, palm and four fingers up, k its width."""
    return [("rect", cx - k / 2, cy - k * 0.1, cx + k / 2, cy + k * 0.6, k * 0.2, P_SKIN)] + [
        ("rect", cx - k / 2 + i * k / 4 + k * 0.02, cy - k * 0.55, cx - k / 2 + (i + 1) * k / 4 - k * 0.02, cy,
         k * 0.1, P_SKIN) for i in range(4)]


def pan_on_stove():
    stove = [("rect", 0.05, 0.8, 0.95, 0.98, 0.02, (0.3, 0.3, 0.34)), ("rect", 0.3, 0.74, 0.7, 0.8, 0.01, IRON_GREY)]
    pan = [("rect", 0.25, 0.42, 0.75, 0.68, 0.04, METAL), ("rect", 0.28, 0.47, 0.72, 0.65, 0.03, WATER),
           ("rect", 0.73, 0.44, 0.97, 0.49, 0.02, (0.15, 0.15, 0.17))]
    return stove + flame(0.4, 0.74, 0.1, 0.07) + flame(0.5, 0.74, 0.1, 0.07) + flame(0.6, 0.74, 0.1, 0.07) + pan \
        + hand(0.12, 0.6, 0.14)


def sun_and_shore():
    sun = [("line", [(0.27 + 0.17 * dx, 0.24 + 0.17 * dy), (0.27 + 0.24 * dx, 0.24 + 0.24 * dy)], 0.025, (1.0, 0.8, 0.2))
           for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))]
    sun.append(("circle", 0.27, 0.24, 0.12, (1.0, 0.85, 0.2)))
    sea = [("poly", [(0.0, 0.55), (0.55, 0.55), (0.35, 1.0), (0.0, 1.0)], WATER),
           ("line", [(0.05, 0.65), (0.12, 0.62), (0.19, 0.65), (0.26, 0.62)], 0.012, (0.9, 0.95, 1.0))]
    sand = [("poly", [(0.55, 0.55), (1.0, 0.55), (1.0, 1.0), (0.35, 1.0)], SAND)]
    feet = [("rect", 0.62, 0.78, 0.7, 0.95, 0.04, P_SKIN), ("rect", 0.74, 0.78, 0.82, 0.95, 0.04, P_SKIN)]
    return sun + sea + sand + feet


def heater_in_room():
    room = [("rect", 0.0, 0.78, 1.0, 1.0, 0.0, (0.6, 0.45, 0.3)),
            ("rect", 0.62, 0.12, 0.9, 0.42, 0.01, (0.95, 0.95, 0.95)), ("rect", 0.64, 0.14, 0.88, 0.4, 0.0, (0.7, 0.85, 1.0))]
    heater = [("rect", 0.08, 0.5, 0.42, 0.8, 0.03, (0.85, 0.25, 0.15))] + [
        ("rect", 0.11 + 0.065 * i, 0.53, 0.15 + 0.065 * i, 0.77, 0.015, (1.0, 0.5, 0.25)) for i in range(5)]
    return room + heater + face(0.72, 0.62, 0.42)


def campfire():
    ground = [("rect", 0.0, 0.8, 1.0, 1.0, 0.0, (0.22, 0.3, 0.18))]
    smoke = [("circle", 0.45 + 0.05 * i, 0.34 - 0.1 * i, 0.05 + 0.015 * i, (0.6, 0.6, 0.64)) for i in range(3)]
    logs = [("line", [(0.3, 0.86), (0.66, 0.74)], 0.06, WOOD), ("line", [(0.34, 0.74), (0.7, 0.86)], 0.06, WOOD)]
    rod = [("line", [(0.52, 0.72), (0.95, 0.56)], 0.025, IRON_GREY)]
    return ground + smoke + flame(0.5, 0.82, 0.3, 0.4) + logs + rod + hand(0.13, 0.62, 0.14)


HEAT_QUIZ_SKETCHES = [(pan_on_stove, ((0.95, 0.93, 0.88), (0.88, 0.86, 0.8))),
                      (sun_and_shore, ((0.55, 0.78, 1.0), (0.85, 0.93, 1.0))),
                      (heater_in_room, ((0.85, 0.88, 0.95), (0.78, 0.8, 0.88))),
                      (campfire, ((0.08, 0.1, 0.25), (0.2, 0.22, 0.4)))]


# The answer pictures of the quiz's first two scenes: the same scene with each way heat travels marked
# in its own colour and its own mark (a straight arrow through the solid, a loop of arrows in the
# fluid, wavy rays across the gap), as the page's key names them.
HEAT_WAY_COLOURS = {"Conduction": (0.85, 0.1, 0.08), "Convection": (0.05, 0.55, 0.15), "Radiation": (0.75, 0.1, 0.75)}


def arrow(points, w, colour):
    """A path of arrow shaft through `points`, its head at the last one."""
    (ax, ay), (bx, by) = points[-2], points[-1]
    length = math.hypot(bx - ax, by - ay) or 1.0
    ux, uy = (bx - ax) / length, (by - ay) / length
    h = w * 3.2
    base = (bx - ux * h, by - uy * h)
    return [("line", points[:-1] + [base], w, colour),
            ("poly", [(bx, by), (base[0] - uy * h * 0.6, base[1] + ux * h * 0.6),
                      (base[0] + uy * h * 0.6, base[1] - ux * h * 0.6)], colour)]


def wavy_ray(a, b, w, colour, waves=3, amp=0.018):
    """A wavy ray from a to b, ending in a head."""
    (ax, ay), (bx, by) = a, b
    length = math.hypot(bx - ax, by - ay) or 1.0
    nx, ny = -(by - ay) / length, (bx - ax) / length
    steps = waves * 8
    pts = [(ax + (bx - ax) * t + nx * amp * math.sin(t * waves * 2 * math.pi),
            ay + (by - ay) * t + ny * amp * math.sin(t * waves * 2 * math.pi))
           for t in (i / steps for i in range(steps + 1))]
    return arrow(pts, w, colour)


def loop_of_arrows(cx, cy, rx, ry, w, colour):
    """Two arrows chasing round an oval: up the middle, over and down the sides (a convection current)."""
    def arc(d0, d1):
        return [(cx + rx * math.cos(math.radians(d)), cy + ry * math.sin(math.radians(d)))
                for d in range(d0, d1 + 1, 10)]
    return arrow(arc(10, 160), w, colour) + arrow(arc(190, 340), w, colour)


def pan_on_stove_answered():
    c = HEAT_WAY_COLOURS
    return pan_on_stove() + arrow([(0.66, 0.465), (0.97, 0.465)], 0.018, c["Conduction"]) \
        + loop_of_arrows(0.5, 0.56, 0.16, 0.06, 0.014, c["Convection"]) \
        + wavy_ray((0.32, 0.7), (0.19, 0.58), 0.012, c["Radiation"], waves=2) \
        + wavy_ray((0.3, 0.76), (0.2, 0.72), 0.012, c["Radiation"], waves=2)


def sun_and_shore_answered():
    c = HEAT_WAY_COLOURS
    return sun_and_shore() + wavy_ray((0.42, 0.36), (0.7, 0.66), 0.014, c["Radiation"]) \
        + wavy_ray((0.5, 0.28), (0.88, 0.62), 0.014, c["Radiation"]) \
        + arrow([(0.66, 0.99), (0.66, 0.8)], 0.016, c["Conduction"]) \
        + arrow([(0.78, 0.99), (0.78, 0.8)], 0.016, c["Conduction"]) \
        + arrow([(0.08, 0.5), (0.3, 0.47), (0.55, 0.5)], 0.016, c["Convection"])


HEAT_QUIZ_ANSWER_SKETCHES = [(pan_on_stove_answered, HEAT_QUIZ_SKETCHES[0][1]),
                             (sun_and_shore_answered, HEAT_QUIZ_SKETCHES[1][1])]
