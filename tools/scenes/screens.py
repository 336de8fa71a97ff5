"""A bench's own screen canvases: the panels, buttons and hints a bench lays over the lab's frame."""
from . import ui


def canvas(name, kids=(), sorting=None, active=True):
    """A screen canvas as `ui.canvas` makes it (drawn over the frame's by `sorting`), every control
    on it without tints of its own given the legible ones, so that a locked control's caption still
    reads."""
    return ui.legible_tints(ui.canvas(name, kids, sorting, active))


def reading_bar(name, lo, hi, color=ui.BLUE, whole=False, **kw):
    """A bar the student reads and cannot set (a force's, a charge's, an energy's): a slider from `lo`
    to `hi` without its handle, filled in `color` up to the value the lab gives it, locked."""
    bar = ui.slider(name, lo, hi, 0, whole=whole, handle=False, color=color, **kw)
    bar["components"][0]["interactable"] = False
    return bar
