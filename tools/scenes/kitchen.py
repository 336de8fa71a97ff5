"""A kitchen's things, as a food lab's bench shows them: the parts of a glass `jar`, a `bottle` and a
`bowl` of food (each standing on y = 0 of its holder), a `cupboard` with two doors hinged at its
sides, and a `stopwatch` standing on the counter, its hand turned by the count-down."""
from . import apparatus
from .core import O

GLASS = [0.8, 0.9, 0.95, 0.45]
STEEL = [0.75, 0.77, 0.8, 1]
WOOD = [0.62, 0.45, 0.3, 1]
DARK = [0.12, 0.12, 0.14, 1]


def jar(name, color, fill=0.6, height=0.14, radius=0.045, lid=True, lid_at=None):
    """A glass jar's parts: the glass, what fills it to `fill` of its height (nothing yet where `fill` is
    None), its red lid unless not `lid` (on the jar, or off it at `lid_at`)."""
    kids = [apparatus.prop(name + "Glass", "cylinder", (0, height / 2, 0), (radius * 2, height / 2, radius * 2), GLASS)]
    if fill is not None:
        kids.append(apparatus.prop(name + "Fill", "cylinder", (0, height * fill / 2, 0),
                                   (radius * 1.8, height * fill / 2, radius * 1.8), color))
    if lid:
        kids.append(apparatus.prop(name + "Lid", "cylinder", lid_at or (0, height + 0.01, 0),
                                   (radius * 2.1, 0.01, radius * 2.1), [0.8, 0.15, 0.1, 1]))
    return kids


def bottle(name, color, height=0.22, radius=0.035, cap=(0.2, 0.3, 0.7, 1)):
    """A bottle's parts: its body and neck in `color`, its cap."""
    return [apparatus.prop(name + "Body", "cylinder", (0, height * 0.35, 0), (radius * 2, height * 0.35, radius * 2), color),
            apparatus.prop(name + "Neck", "cylinder", (0, height * 0.8, 0), (radius * 0.8, height * 0.12, radius * 0.8), color),
            apparatus.prop(name + "Cap", "cylinder", (0, height * 0.95, 0), (radius * 0.9, 0.015, radius * 0.9), list(cap))]


def bowl(name, color, radius=0.07):
    """A bowl's parts: the white dish and the heap of food in it."""
    return [apparatus.prop(name + "Dish", "cylinder", (0, 0.025, 0), (radius * 2, 0.025, radius * 2), [0.92, 0.92, 0.95, 1]),
            apparatus.prop(name + "Food", "sphere", (0, 0.045, 0), (radius * 1.6, 0.03, radius * 1.6), color)]


def cupboard(name, pos, size, shelf_y):
    """A cupboard with two doors hinged at its sides (door 1 left, door 2 right)."""
    w, h, d = size
    back = apparatus.prop(name + "Back", "cube", (0, h / 2, d / 2), (w, h, 0.02), WOOD)
    sides = [apparatus.prop(name + "Side%d" % i, "cube", (x, h / 2, 0), (0.02, h, d), WOOD)
             for i, x in enumerate((-w / 2, w / 2))]
    shelves = [apparatus.prop(name + "Shelf%d" % i, "cube", (0, y, 0), (w, 0.02, d), WOOD)
               for i, y in enumerate((0, shelf_y, h))]
    d1 = O(name + "Door1", [], [apparatus.prop(name + "Door1Panel", "cube", (w / 4, h / 2, 0), (w / 2, h, 0.02),
                                               [0.7, 0.52, 0.35, 1]),
                                apparatus.prop(name + "Door1Knob", "sphere", (w / 2 - 0.04, h / 2, -0.02),
                                               (0.03, 0.03, 0.03), STEEL)], pos=(-w / 2, 0, -d / 2))
    d2 = O(name + "Door2", [], [apparatus.prop(name + "Door2Panel", "cube", (-w / 4, h / 2, 0), (w / 2, h, 0.02),
                                               [0.7, 0.52, 0.35, 1]),
                                apparatus.prop(name + "Door2Knob", "sphere", (-w / 2 + 0.04, h / 2, -0.02),
                                               (0.03, 0.03, 0.03), STEEL)], pos=(w / 2, 0, -d / 2))
    return O(name, [], [back] + sides + shelves + [d1, d2], pos=pos), d1, d2


def stopwatch(name, pos):
    """A stopwatch standing on the counter: a round face with a hand the count-down turns."""
    case = apparatus.prop(name + "Case", "cylinder", (0, 0.07, 0), (0.12, 0.012, 0.12), [0.15, 0.45, 0.3, 1], (90, 0, 0))
    face = apparatus.prop(name + "Face", "cylinder", (0, 0.07, -0.013), (0.1, 0.002, 0.1), [1, 1, 1, 1], (90, 0, 0))
    knob = apparatus.prop(name + "Knob", "cylinder", (0, 0.138, 0), (0.02, 0.01, 0.02), STEEL)
    hand = O(name + "Hand", [], [apparatus.prop(name + "HandBar", "cube", (0, 0.02, 0), (0.004, 0.04, 0.002),
                                                [0.8, 0.1, 0.1, 1])], pos=(0, 0.07, -0.016))
    stand = apparatus.prop(name + "Stand", "cube", (0, 0.01, 0.01), (0.08, 0.02, 0.05), DARK)
    return O(name, [], [case, face, knob, hand, stand], pos=pos), face, hand
