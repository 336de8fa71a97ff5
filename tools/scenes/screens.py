"""A bench's own screen pieces: the canvases of the panels, buttons and hints a bench lays over the
lab's frame, the bars a student reads on them, the event system that hands them the pointer."""
from . import ui
from .core import O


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


def event_system():
    """The scene's EventSystem with its standalone input module: what hands the pointer's presses and
    drags to the screen canvases' controls."""
    return O("EventSystem", [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}])
