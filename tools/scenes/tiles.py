"""Painted screen tiles: a box of one colour whose words fill it (a fire-triangle side, a tick, a
message, a prompt, a result), the shape a lab's code recolours, rewrites and shows or hides as a
whole. Place a tile with ui.at or ui.rect, or lay it out with its parent."""
from . import ui
from .core import O


def tile(name, said, color, size=22, ink=ui.INK, words=None, inset=0, align="MiddleCenter", active=True):
    """A tile `name` of `color` with its words (child 0, "<name>Text" unless `words` names it) over the
    whole of it, `inset` in from its edges."""
    text = ui.fill(ui.text(words or name + "Text", said, size=size, color=ink, align=align), inset)
    return ui.paint(O(name, [], [text], active=active, ui=True), color)
