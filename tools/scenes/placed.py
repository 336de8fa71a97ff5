"""Screen elements placed by one of their corners (or edges' middles; the top left unless told), for
a panel laid out control by control, each at its `pos` and `size` from the same point of its parent:
`button`, `words`, `box`, `field` (a typed answer with its grey prompt) and `slider`. A lab whose
captions are another size binds its own with `functools.partial(placed.button, text=22)`."""
from . import ui
from .core import O, R


def button(name, caption, pos, size, anchor=ui.TL, text=20, active=True, color=ui.BLUE):
    """A button of `color` with its white caption `text` high."""
    b = ui.at(ui.button(name, caption, size=text, color=color), pos, size, anchor)
    b["active"] = active
    return b


def words(name, caption, pos, size, anchor=ui.TL, text=20, align="MiddleLeft", color=ui.INK):
    """A line (or lines) of words, `text` high, `align`ed in its box."""
    return ui.at(ui.text(name, caption, size=text, align=align, color=color), pos, size, anchor)


def box(name, kids, pos, size, anchor=ui.TL, active=True, color=ui.PANEL):
    """A box of one colour holding `kids`."""
    return ui.at(O(name, [{"type": "Image", "color": color}], kids, active=active, ui=True), pos, size, anchor)


def field(name, pos, size=(130, 40), anchor=ui.TL, interactable=True, placeholder="", text=20):
    """A white field the student types in: what is typed ("<name>Text") over its grey prompt
    ("<name>Placeholder"), both 4 in from its edges."""
    shown = ui.fill(ui.text(name + "Text", "", text), 4)
    hint = ui.fill(ui.text(name + "Placeholder", placeholder, 16, color=[0.45, 0.45, 0.5, 1]), 4)
    return ui.at(O(name, [{"type": "Image", "color": [1, 1, 1, 1]},
                          {"type": "InputField", "textComponent": R(shown, "Text"), "placeholder": R(hint, "Text"),
                           "interactable": interactable}], [hint, shown], ui=True), pos, size, anchor)


def slider(name, lo, hi, value, pos, size=(320, 26), anchor=ui.TL, whole=True):
    """The window's slider from `lo` to `hi` at `value`, in whole steps unless told."""
    return ui.at(ui.slider(name, lo, hi, value, whole=whole), pos, size, anchor)
