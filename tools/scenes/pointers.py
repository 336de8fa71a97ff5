"""The part labels of a lab's models, which its labels button shows and hides (the kit's `Label`):
a label's words beside the model and a thin line from them to the part they name, held by a child
"<name>Shown" that the button shows and hides, the `Label` naming the words (and the part it keeps
beside, where it follows one)."""
from . import labels, ui
from .apparatus import prop, rod
from .core import O, R


def pointer(name, words, at, to, size, line, right=None, gap=0.02, font=40, target=None,
            offset=None, shown=True, color=ui.INK):
    """A part label at `at` with a line `line` thick to the point `to`. Its words (`size` their
    characterSize, `font` their font size) start `gap` right of `at` where `right`, end `gap` left
    of it where `right` is False, and stand `gap` above it where `right` is None. Its `Label` keeps
    it beside `target` (at `offset` from it, where given); `shown` is whether the words and line
    show as the scene starts."""
    stem = rod(name + "Line", (0, 0, 0), tuple(to[i] - at[i] for i in range(3)), line, color)
    if right is None:
        text = labels.text3d(name + "Text", words, (0, gap, 0), size, color, font=font)
    else:
        text = labels.text3d(name + "Text", words, (gap if right else -gap, 0, 0), size, color,
                             font=font, anchor="MiddleLeft" if right else "MiddleRight")
    label = {"type": "Label", "labelText": words}
    if target is not None:
        label["target"] = R(target)
    label["lookTowardsCamera"] = False
    if offset is not None:
        label["offset"] = list(offset)
    return O(name, [label], [O(name + "Shown", [], [text, stem], active=shown)], pos=at)


NAME_INK, NAME_PLATE = [1, 1, 1, 1], [0.13, 0.19, 0.3, 1]


def plate_label(name, words, at, size, left=None):
    """White words on a navy plate of their own, so that they read over any colour: centred at
    `at`, or starting there and running right where `left`, or ending there where `left` is
    False; `size` is their characterSize, the plate as wide as the words need."""
    h = size * 48 / 10
    w = 0.56 * h * len(words) + 1.2 * h
    x = 0 if left is None else (w / 2 - 0.6 * h if left else -(w / 2 - 0.6 * h))
    plate = prop(name + "Plate", "cube", (x, 0, 0.004), (w, 1.5 * h, 0.002), NAME_PLATE)
    anchor = "MiddleCenter" if left is None else ("MiddleLeft" if left else "MiddleRight")
    return labels.text3d(name, words, at, size, NAME_INK, font=48, anchor=anchor, kids=[plate])
