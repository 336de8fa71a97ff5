"""The part labels of a lab's models, which its labels button shows and hides (the kit's `Label`):
a label's words beside the model and a thin line from them to the part they name, held by a child
"<name>Shown" that the button shows and hides, the `Label` naming the words (and the part it keeps
beside, where it follows one); and words that stand on a board or in a speech bubble of their own."""
from . import geometry, labels, ui
from . import meshes as M
from .apparatus import group, prop, rod
from .core import O, R, bind, call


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


def plate_label(name, words, at, size, left=None, scale=None):
    """White words on a navy plate of their own, so that they read over any colour: centred at
    `at`, or starting there and running right where `left`, or ending there where `left` is
    False; `size` is their characterSize, the plate as wide as the words need. `scale`, where
    given, is the label's own (a label in a small part's space set back to the world's size)."""
    h = size * 48 / 10
    w = 0.56 * h * len(words) + 1.2 * h
    x = 0 if left is None else (w / 2 - 0.6 * h if left else -(w / 2 - 0.6 * h))
    plate = prop(name + "Plate", "cube", (x, 0, 0.004), (w, 1.5 * h, 0.002), NAME_PLATE)
    anchor = "MiddleCenter" if left is None else ("MiddleLeft" if left else "MiddleRight")
    text = labels.text3d(name, words, at, size, NAME_INK, font=48, anchor=anchor, kids=[plate])
    if scale is not None:
        text["transform"]["scale"] = [scale] * 3
    return text


def board(name, words, pos, height=0.3, color=NAME_PLATE, ink=NAME_INK, rot=None, active=True):
    """Words on a board of their own standing at `pos` facing the student (a habitat's name, a
    shop's sign): `height` a line's height, the board as wide and as tall as its lines need."""
    w = 0.6 * height * len(max(words.split("\n"), key=len)) + height
    h = 1.6 * height * len(words.split("\n"))
    plate = prop(name + "Board", "cube", (0, 0, 0), (w, h, 0.05), color)
    text = labels.text3d(name + "Words", words, (0, 0, -0.035), height / 4.8, ink, font=48)
    return group(name, pos, [plate, text], rot=rot or (0, 0, 0), active=active)


def speech_bubble(name, words, pos, width=2.6, active=True, pages=None):
    """A speech bubble over a figure's head: white, its words dark, its tail down to the head. With
    `pages`, its words are those pages, each a text of its own that is shown in turn. Gives the
    bubble and its texts."""
    rows = max(len(p.split("\n")) for p in (pages or [words]))
    h = 0.24 * rows + 0.25
    tail = M.asset(geometry.extruded([(-0.08, 0), (0.08, 0), (0, -0.3)], 0.04), "bubble-tail", like="cube")
    kids = [prop(name + "Board", "cube", (0, 0, 0), (width, h, 0.05), [1, 1, 1, 1]),
            prop(name + "Tail", tail, (0, -h / 2, 0), (1, 1, 1), [1, 1, 1, 1])]
    texts = [labels.text3d(name + ("Page%d" % (k + 1) if pages else "Words"), p, (0, 0, -0.035), 0.042,
                           [0.08, 0.08, 0.12, 1], font=48, active=not pages)
             for k, p in enumerate(pages or [words])]
    return group(name, pos, kids + texts, active=active), texts


def labels_manager(button, hidden=False):
    """The framework's "LabelsManager" that `button` toggles: it shows and hides every label, the
    button's caption saying which it will do; `hidden` makes it hide them as it starts."""
    c = {"type": "LabelsManager"}
    if hidden:
        c["hideInStart"] = True
    c["showHideText"] = R(button["children"][0], "Text")
    m = O("LabelsManager", [c])
    bind(button, call(m, "LabelsManager", "OnClick_ToggleShowHideLabels"))
    return m
