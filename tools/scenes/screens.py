"""A bench's own screen canvases: the panels, buttons and hints a bench lays over the lab's frame."""
from . import ui


def canvas(name, kids=(), sorting=None, active=True):
    """A screen canvas as `ui.canvas` makes it (drawn over the frame's by `sorting`), every control
    on it without tints of its own given the legible ones, so that a locked control's caption still
    reads."""
    return ui.legible_tints(ui.canvas(name, kids, sorting, active))
