"""Toggles drawn as a tick box on a white row: the grey box at the row's left, the tick in it shown
while the toggle is on, the words beside the box. A quiz's answers keep one on at a time through a
ToggleGroup; a lab's switch calls its method each time the student ticks or clears it."""
from . import ui
from .core import O, R


def tick_box(name, caption, box=(8, 42), check=(10, 22), words=(28, 56), size=22, tick=ui.NAVY, group=None,
             calls=None):
    """A toggle `name`: its box "<name>Box" (`box`: its inset from the row's left and its side) with the
    tick "<name>Check" in it (`check` likewise within the box, drawn in `tick`), and its words
    "<name>Label" (`words`: their inset from the left and how much narrower than the row they are,
    `size` their letters). In `group` (an object with a ToggleGroup), or calling `calls` as it changes."""
    mark = ui.at(O(name + "Check", [{"type": "Image", "color": tick}], ui=True), (check[0], 0), (check[1],) * 2, ui.L)
    square = ui.at(O(name + "Box", [{"type": "Image", "color": ui.GREY}], [mark], ui=True), (box[0], 0), (box[1],) * 2,
                   ui.L)
    label = ui.rect(ui.text(name + "Label", caption, size=size, align="MiddleLeft"), (words[0], 0), (-words[1], 0),
                    (0, 0), (0.5, 0.5), (1, 1))
    toggle = {"type": "Toggle", "isOn": False, "graphic": R(mark, "Image")}
    if group is not None:
        toggle["group"] = R(group, "ToggleGroup")
    if calls is not None:
        toggle["onValueChanged"] = list(calls)
    return O(name, [{"type": "Image", "color": ui.WHITE}, toggle], [square, label], ui=True)
