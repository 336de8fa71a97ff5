"""The answer toggles of a lab's quiz: a white row with a grey box at its left, the navy tick in it
shown while the toggle is on, and the answer's words beside the box, in a ToggleGroup that keeps one
answer at a time."""
from .tickbox import tick_box


def answer(name, caption, group, comps=(), size=22):
    """An answer toggle `name` in `group` (an object with a ToggleGroup): the tick box's usual sizes,
    its box ("<name>Box", with the tick "<name>Check" in it) and its words ("<name>Label"); `comps`
    follow its Toggle."""
    toggle = tick_box(name, caption, size=size, group=group)
    toggle["components"] += list(comps)
    return toggle
