"""The drawn pictures of the illness cases (shapes in a unit square, x to the right, y down, as the
scene library's drawn pictures read them): the doctor with each child, the three places the
children spent time in, and one small picture per thing the student judges clean or dirty."""
import math

SKY, GRASS, GROUND = (0.75, 0.88, 0.97), (0.45, 0.7, 0.32), (0.78, 0.7, 0.55)
WHITE, INK, SKIN, HAIR = (1, 1, 1), (0.12, 0.12, 0.16), (0.85, 0.65, 0.5), (0.15, 0.1, 0.07)
MURKY, BLUE, RED = (0.36, 0.42, 0.3), (0.25, 0.45, 0.8), (0.85, 0.2, 0.18)

FLY = (0.08, 0.08, 0.08)


def flies(cx, cy, n=5, spread=0.08):
    out = []
    for k in range(n):
        x, y = cx + spread * math.cos(k * 2.4), cy + 0.5 * spread * math.sin(k * 2.4)
        out += [("circle", x, y, 0.012, FLY), ("circle", x - 0.012, y - 0.01, 0.008, (0.8, 0.85, 0.95)),
                ("circle", x + 0.012, y - 0.01, 0.008, (0.8, 0.85, 0.95))]
    return out


def person(cx, foot, h, shirt, legs, long_hair=False, coat=None):
    """A standing person, feet at `foot`, `h` tall."""
    head = h * 0.13
    out = [("rect", cx - h * 0.09, foot - h * 0.48, cx - h * 0.01, foot, h * 0.02, legs),
           ("rect", cx + h * 0.01, foot - h * 0.48, cx + h * 0.09, foot, h * 0.02, legs),
           ("rect", cx - h * 0.14, foot - h * 0.82, cx + h * 0.14, foot - h * 0.44, h * 0.04, coat or shirt)]
    if coat:
        out.append(("rect", cx - h * 0.05, foot - h * 0.8, cx + h * 0.05, foot - h * 0.5, h * 0.01, shirt))
    if long_hair:
        out.append(("rect", cx - head * 0.95, foot - h * 0.92, cx + head * 0.95, foot - h * 0.72, head * 0.3, HAIR))
    out += [("circle", cx, foot - h * 0.9, head, SKIN),
            ("poly", [(cx - head, foot - h * 0.92), (cx - head * 0.7, foot - h * 0.99), (cx + head * 0.7, foot - h * 0.99),
                      (cx + head, foot - h * 0.92)], HAIR),
            ("circle", cx - head * 0.35, foot - h * 0.9, head * 0.1, INK),
            ("circle", cx + head * 0.35, foot - h * 0.9, head * 0.1, INK)]
    return out


def doctor_room(child_shirt, child_legs, girl=False):
    """The doctor in her white coat with her stethoscope, the child on a stool beside the desk."""
    out = [("rect", 0, 0, 1, 0.72, 0, (0.88, 0.93, 0.96)), ("rect", 0, 0.72, 1, 1, 0, (0.7, 0.62, 0.52)),
           ("rect", 0.06, 0.1, 0.3, 0.34, 0.01, (0.6, 0.8, 0.95)), ("line", [(0.18, 0.1), (0.18, 0.34)], 0.01, WHITE),
           ("rect", 0.62, 0.08, 0.9, 0.3, 0.01, WHITE), ("rect", 0.73, 0.12, 0.79, 0.26, 0, RED),
           ("rect", 0.69, 0.16, 0.83, 0.22, 0, RED)]
    out += person(0.3, 0.92, 0.62, (0.4, 0.6, 0.8), (0.2, 0.22, 0.3), long_hair=True, coat=(0.98, 0.98, 0.98))
    out += [("line", [(0.26, 0.5), (0.3, 0.6), (0.34, 0.5)], 0.012, INK), ("circle", 0.3, 0.61, 0.018, (0.6, 0.6, 0.65))]
    out += [("rect", 0.42, 0.6, 0.62, 0.64, 0.005, (0.55, 0.35, 0.2)), ("rect", 0.44, 0.64, 0.46, 0.92, 0, (0.45, 0.3, 0.18)),
            ("rect", 0.58, 0.64, 0.6, 0.92, 0, (0.45, 0.3, 0.18)), ("rect", 0.46, 0.55, 0.56, 0.6, 0.005, WHITE)]
    out += [("rect", 0.68, 0.72, 0.84, 0.75, 0.005, (0.35, 0.35, 0.4)), ("rect", 0.74, 0.75, 0.78, 0.92, 0, (0.35, 0.35, 0.4))]
    out += person(0.76, 0.78, 0.42, child_shirt, child_legs, long_hair=girl)
    return out


def food_court():
    out = [("rect", 0, 0, 1, 0.55, 0, (0.93, 0.9, 0.85)), ("rect", 0, 0.55, 1, 1, 0, (0.82, 0.8, 0.76)),
           ("rect", 0, 0.04, 1, 0.12, 0, (0.3, 0.3, 0.45)), ("rect", 0.38, 0.055, 0.62, 0.105, 0.01, (0.95, 0.8, 0.2))]
    # The covered food counter on the left, the open fruit cart in the middle.
    out += [("rect", 0.04, 0.3, 0.3, 0.6, 0.01, (0.85, 0.55, 0.25)), ("rect", 0.06, 0.22, 0.28, 0.3, 0.01, (0.75, 0.9, 0.98)),
            ("rect", 0.04, 0.16, 0.3, 0.2, 0, RED)]
    out += [("rect", 0.36, 0.42, 0.56, 0.62, 0.01, (0.6, 0.42, 0.25)), ("circle", 0.42, 0.4, 0.035, (0.98, 0.8, 0.25)),
            ("circle", 0.48, 0.39, 0.035, (0.95, 0.5, 0.2)), ("circle", 0.53, 0.41, 0.03, (0.98, 0.85, 0.3))]
    out += flies(0.47, 0.3, 5, 0.05)
    # Tables, the washed plates, the hand basin with soap.
    out += [("rect", 0.62, 0.5, 0.82, 0.53, 0.005, WHITE), ("rect", 0.71, 0.53, 0.73, 0.72, 0, (0.4, 0.4, 0.42)),
            ("rect", 0.86, 0.3, 0.98, 0.36, 0.01, WHITE), ("rect", 0.9, 0.36, 0.94, 0.5, 0, (0.6, 0.6, 0.62)),
            ("circle", 0.95, 0.28, 0.015, (0.6, 0.85, 0.6))]
    # The open dustbin overflowing and the open drum of water.
    out += [("poly", [(0.08, 0.72), (0.2, 0.72), (0.18, 0.92), (0.1, 0.92)], (0.2, 0.45, 0.3)),
            ("circle", 0.12, 0.7, 0.04, (0.4, 0.4, 0.42)), ("circle", 0.17, 0.69, 0.035, (0.6, 0.55, 0.2)),
            ("rect", 0.22, 0.88, 0.3, 0.92, 0.005, (0.85, 0.82, 0.72))]
    out += flies(0.14, 0.62, 5, 0.05)
    out += [("rect", 0.62, 0.7, 0.76, 0.94, 0.01, BLUE), ("rect", 0.63, 0.7, 0.75, 0.73, 0, MURKY)]
    return out


FOOD_COURT_MARKS = [(0.14, 0.78), (0.46, 0.46), (0.69, 0.8)]


def home_yard():
    out = [("rect", 0, 0, 1, 0.5, 0, SKY), ("rect", 0, 0.5, 1, 1, 0, GROUND),
           ("rect", 0.3, 0.18, 0.72, 0.55, 0, (0.93, 0.88, 0.78)), ("poly", [(0.26, 0.19), (0.51, 0.04), (0.76, 0.19)], (0.66, 0.24, 0.16)),
           ("rect", 0.56, 0.34, 0.64, 0.55, 0, (0.45, 0.28, 0.15)), ("rect", 0.36, 0.28, 0.48, 0.4, 0, (0.62, 0.82, 0.94))]
    out += [("line", [(0.36 + k * 0.02, 0.28), (0.36 + k * 0.02, 0.4)], 0.003, (0.3, 0.3, 0.3)) for k in range(7)]
    # The open tank with green water, the old tyres with rainwater, the open drain by the door.
    out += [("rect", 0.04, 0.45, 0.22, 0.7, 0.01, (0.15, 0.15, 0.16)), ("rect", 0.05, 0.45, 0.21, 0.49, 0, MURKY)]
    out += [("ring", 0.16, 0.86, 0.06, 0.03, (0.1, 0.1, 0.1)), ("circle", 0.16, 0.86, 0.035, MURKY),
            ("ring", 0.3, 0.88, 0.06, 0.03, (0.1, 0.1, 0.1)), ("circle", 0.3, 0.88, 0.035, MURKY)]
    out += [("rect", 0.5, 0.6, 0.96, 0.66, 0, (0.6, 0.6, 0.6)), ("rect", 0.51, 0.61, 0.95, 0.65, 0, MURKY)]
    out += flies(0.7, 0.56, 4, 0.04)
    # The swept front step and a pot of flowers.
    out += [("rect", 0.54, 0.55, 0.66, 0.58, 0, (0.85, 0.85, 0.85)), ("rect", 0.8, 0.44, 0.88, 0.54, 0.01, (0.7, 0.35, 0.2)),
            ("circle", 0.84, 0.41, 0.04, (0.9, 0.3, 0.5))]
    return out


HOME_YARD_MARKS = [(0.13, 0.57), (0.23, 0.87), (0.73, 0.63)]


def football_ground():
    out = [("rect", 0, 0, 1, 0.35, 0, SKY), ("rect", 0, 0.35, 1, 1, 0, GRASS),
           ("line", [(0.5, 0.35), (0.5, 1)], 0.008, WHITE), ("ring", 0.5, 0.68, 0.12, 0.008, WHITE),
           ("line", [(0.08, 0.2), (0.08, 0.42)], 0.012, WHITE), ("line", [(0.3, 0.2), (0.3, 0.42)], 0.012, WHITE),
           ("line", [(0.08, 0.2), (0.3, 0.2)], 0.012, WHITE)]
    out += person(0.62, 0.6, 0.22, (0.9, 0.3, 0.2), (0.2, 0.2, 0.5)) + person(0.72, 0.62, 0.22, (0.2, 0.4, 0.8), (0.2, 0.2, 0.3))
    out += [("circle", 0.67, 0.6, 0.015, WHITE)]
    # Puddles, cups and bottles thrown down, the uncleaned cooler; the covered bin and the tap.
    out += [("circle", 0.2, 0.8, 0.07, MURKY), ("circle", 0.3, 0.84, 0.05, MURKY)]
    out += [("rect", 0.42, 0.88, 0.47, 0.9, 0.005, (0.6, 0.85, 0.95)), ("rect", 0.52, 0.9, 0.54, 0.94, 0.003, WHITE),
            ("rect", 0.58, 0.86, 0.63, 0.88, 0.005, (0.6, 0.85, 0.95))]
    out += [("rect", 0.84, 0.45, 0.96, 0.62, 0.01, (0.85, 0.88, 0.9)), ("rect", 0.84, 0.62, 0.96, 0.78, 0, (0.5, 0.5, 0.55)),
            ("rect", 0.86, 0.6, 0.94, 0.63, 0, (0.3, 0.55, 0.25))]
    out += [("rect", 0.74, 0.8, 0.8, 0.92, 0.01, (0.2, 0.45, 0.3)), ("rect", 0.73, 0.78, 0.81, 0.8, 0.005, (0.15, 0.35, 0.22))]
    return out


FOOTBALL_MARKS = [(0.24, 0.81), (0.53, 0.89), (0.9, 0.6)]


# --- the things judged, one small picture each ----------------------------------------------------

def back(color=(0.95, 0.95, 0.92)):
    return [("rect", 0, 0, 1, 1, 0.06, color)]


def dustbin(open_):
    out = back() + [("poly", [(0.3, 0.35), (0.7, 0.35), (0.65, 0.9), (0.35, 0.9)], (0.2, 0.45, 0.3))]
    if open_:
        out += [("circle", 0.42, 0.32, 0.1, (0.4, 0.4, 0.42)), ("circle", 0.58, 0.3, 0.09, (0.6, 0.55, 0.2)),
                ("rect", 0.72, 0.82, 0.86, 0.88, 0.01, (0.8, 0.78, 0.7))] + flies(0.5, 0.16, 5, 0.12)
    else:
        out += [("rect", 0.26, 0.28, 0.74, 0.35, 0.02, (0.15, 0.35, 0.22)), ("rect", 0.45, 0.22, 0.55, 0.28, 0.01,
                                                                             (0.15, 0.35, 0.22))]
    return out


def food(covered):
    out = back() + [("rect", 0.1, 0.6, 0.9, 0.9, 0.02, (0.85, 0.55, 0.25)), ("circle", 0.3, 0.55, 0.1, (0.98, 0.8, 0.25)),
                    ("circle", 0.5, 0.53, 0.1, (0.95, 0.45, 0.2)), ("circle", 0.7, 0.55, 0.1, (0.98, 0.85, 0.3))]
    if covered:
        out += [("rect", 0.14, 0.35, 0.86, 0.62, 0.04, (0.7, 0.88, 0.98, 0.6))]
    else:
        out += [("poly", [(0.45, 0.52), (0.55, 0.52), (0.5, 0.62)], WHITE)] + flies(0.5, 0.3, 5, 0.12)
    return out


def water_drum(open_):
    out = back() + [("rect", 0.28, 0.3, 0.72, 0.9, 0.04, BLUE)]
    if open_:
        out += [("rect", 0.3, 0.3, 0.7, 0.36, 0.02, MURKY)] + flies(0.5, 0.2, 4, 0.1)
    else:
        out += [("rect", 0.24, 0.24, 0.76, 0.32, 0.02, (0.15, 0.2, 0.5))]
    return out


def plates():
    return back() + [("rect", 0.15, 0.75, 0.85, 0.8, 0.01, (0.5, 0.5, 0.55))] + \
        [("circle", 0.25 + k * 0.17, 0.55, 0.14, WHITE) for k in range(4)] + \
        [("ring", 0.25 + k * 0.17, 0.55, 0.1, 0.015, (0.7, 0.8, 0.9)) for k in range(4)]


def basin():
    return back() + [("rect", 0.2, 0.45, 0.8, 0.6, 0.05, WHITE), ("rect", 0.45, 0.6, 0.55, 0.9, 0, (0.6, 0.6, 0.62)),
                     ("rect", 0.47, 0.3, 0.53, 0.45, 0.01, (0.6, 0.6, 0.65)), ("rect", 0.66, 0.36, 0.78, 0.45, 0.02,
                                                                               (0.6, 0.85, 0.6))]


def tank(open_):
    out = back(SKY + (1,)) + [("rect", 0.2, 0.3, 0.8, 0.9, 0.04, (0.15, 0.15, 0.16))]
    if open_:
        out += [("rect", 0.22, 0.3, 0.78, 0.38, 0.02, MURKY), ("circle", 0.4, 0.34, 0.02, (0.2, 0.3, 0.15)),
                ("circle", 0.6, 0.33, 0.02, (0.2, 0.3, 0.15))]
    return out


def tyres():
    return back(GROUND) + [("ring", 0.33, 0.6, 0.17, 0.09, (0.1, 0.1, 0.1)), ("circle", 0.33, 0.6, 0.1, MURKY),
                           ("ring", 0.67, 0.65, 0.17, 0.09, (0.1, 0.1, 0.1)), ("circle", 0.67, 0.65, 0.1, MURKY)]


def shelf():
    return back() + [("rect", 0.1, 0.4, 0.9, 0.45, 0, (0.6, 0.42, 0.25)), ("rect", 0.1, 0.75, 0.9, 0.8, 0, (0.6, 0.42, 0.25))] + \
        [("rect", 0.15 + k * 0.2, 0.22, 0.3 + k * 0.2, 0.4, 0.02, c)
         for k, c in enumerate([(0.9, 0.8, 0.3), (0.3, 0.6, 0.8), (0.85, 0.4, 0.3), (0.5, 0.7, 0.4)])] + \
        [("circle", 0.3 + k * 0.2, 0.67, 0.07, (0.95, 0.95, 0.95)) for k in range(3)]


def net_window():
    return back((0.93, 0.88, 0.78)) + [("rect", 0.2, 0.15, 0.8, 0.85, 0.01, (0.62, 0.82, 0.94))] + \
        [("line", [(0.2 + k * 0.06, 0.15), (0.2 + k * 0.06, 0.85)], 0.006, (0.3, 0.3, 0.3)) for k in range(11)] + \
        [("line", [(0.2, 0.15 + k * 0.07), (0.8, 0.15 + k * 0.07)], 0.006, (0.3, 0.3, 0.3)) for k in range(11)]


def drain():
    return back(GROUND) + [("rect", 0.05, 0.45, 0.95, 0.75, 0, (0.6, 0.6, 0.6)), ("rect", 0.08, 0.5, 0.92, 0.7, 0, MURKY)] + \
        flies(0.5, 0.32, 5, 0.14)


def swept_floor():
    return back((0.85, 0.82, 0.75)) + [("line", [(0.3, 0.2), (0.55, 0.7)], 0.03, (0.55, 0.35, 0.2)),
                                       ("poly", [(0.5, 0.68), (0.66, 0.62), (0.72, 0.85), (0.5, 0.9)], (0.85, 0.7, 0.3))]


def puddles():
    return back(GRASS) + [("circle", 0.35, 0.55, 0.2, MURKY), ("circle", 0.68, 0.68, 0.14, MURKY),
                          ("circle", 0.3, 0.5, 0.04, (0.55, 0.6, 0.5))]


def cups():
    return back(GRASS) + [("rect", 0.15, 0.6, 0.45, 0.7, 0.03, (0.6, 0.85, 0.95)), ("rect", 0.15, 0.6, 0.2, 0.7, 0, BLUE),
                          ("poly", [(0.55, 0.5), (0.75, 0.5), (0.72, 0.75), (0.58, 0.75)], WHITE),
                          ("rect", 0.4, 0.78, 0.7, 0.86, 0.03, (0.6, 0.85, 0.95))]


def dirty_cooler():
    return back() + [("rect", 0.3, 0.1, 0.7, 0.55, 0.05, (0.85, 0.88, 0.9)), ("rect", 0.25, 0.55, 0.75, 0.92, 0, (0.5, 0.5, 0.55)),
                     ("rect", 0.35, 0.5, 0.65, 0.58, 0.01, (0.3, 0.55, 0.25)), ("circle", 0.42, 0.53, 0.03, (0.2, 0.4, 0.15)),
                     ("circle", 0.58, 0.54, 0.025, (0.2, 0.4, 0.15))]


def mown_grass():
    return back(GRASS) + [("line", [(0.05, 0.3 + k * 0.15), (0.95, 0.3 + k * 0.15)], 0.05, (0.55, 0.8, 0.4))
                          for k in range(4)]


def covered_bin():
    return dustbin(False)


def tap():
    return back() + [("rect", 0.15, 0.2, 0.3, 0.8, 0, (0.7, 0.7, 0.72)), ("rect", 0.3, 0.3, 0.6, 0.38, 0.02, (0.6, 0.6, 0.65)),
                     ("rect", 0.55, 0.38, 0.62, 0.48, 0.01, (0.6, 0.6, 0.65)), ("line", [(0.585, 0.5), (0.585, 0.78)], 0.03,
                                                                                (0.55, 0.75, 0.95)),
                     ("rect", 0.45, 0.78, 0.75, 0.88, 0.02, (0.85, 0.85, 0.88))]


def report_sheet():
    """A clipboard with the doctor's notes and a thermometer beside it."""
    out = [("rect", 0, 0, 1, 1, 0.04, (0.85, 0.8, 0.7)), ("rect", 0.1, 0.08, 0.9, 0.95, 0.03, (0.55, 0.38, 0.22)),
           ("rect", 0.15, 0.14, 0.85, 0.92, 0.01, WHITE), ("rect", 0.38, 0.05, 0.62, 0.14, 0.02, (0.6, 0.6, 0.62))]
    out += [("line", [(0.22, 0.26 + k * 0.09), (0.78 - (k % 3) * 0.1, 0.26 + k * 0.09)], 0.015, (0.4, 0.45, 0.6))
            for k in range(7)]
    out += [("line", [(0.74, 0.3), (0.74, 0.7)], 0.04, (0.85, 0.85, 0.9)), ("line", [(0.74, 0.45), (0.74, 0.7)], 0.018, RED),
            ("circle", 0.74, 0.72, 0.035, RED)]
    return out
