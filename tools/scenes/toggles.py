"""The answer toggles of a lab's quiz: a white row with a grey box at its left, the navy tick in it
shown while the toggle is on, and the answer's words beside the box, in a ToggleGroup that keeps one
answer at a time."""
from . import ui
from .core import O, R


def answer(name, caption, group, comps=(), size=22):
    """An answer toggle `name` in `group` (an object with a ToggleGroup): its box ("<name>Box", with
    the tick "<name>Check" in it) and its words ("<name>Label"); `comps` follow its Toggle."""
    check = ui.at(O(name + "Check", [{"type": "Image", "color": ui.NAVY}], ui=True), (10, 0), (22, 22), ui.L)
    box = ui.at(O(name + "Box", [{"type": "Image", "color": ui.GREY}], [check], ui=True), (8, 0), (42, 42), ui.L)
    words = ui.rect(ui.text(name + "Label", caption, size=size, align="MiddleLeft"), (28, 0), (-56, 0), (0, 0),
                    (0.5, 0.5), (1, 1))
    return O(name, [{"type": "Image", "color": ui.WHITE},
                    {"type": "Toggle", "isOn": False, "graphic": R(check, "Image"), "group": R(group, "ToggleGroup")}]
             + list(comps), [box, words], ui=True)
