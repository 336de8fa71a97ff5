"""What the kinetics lab's bench sources share: clip states, animators, screen texts and places."""
from scenes import ui
from scenes.core import bind, call
from scenes.curves import with_curves


def state(name, length, curves=(), events=(), loop=False):
    """An animator state of `length` s with its curves and its events (time, method)."""
    s = {"name": name, "length": length, "events": [{"time": t, "functionName": f} for t, f in events]}
    if loop:
        s["loop"] = True
    return with_curves(s, *curves)


def animator(name, states, default="Idle", enabled=True, layers=()):
    """An animator whose default state (no curves) comes first."""
    a = {"type": "Animator", "runtimeAnimatorController": {"name": name, "layers": [
        {"name": "Base Layer", "defaultState": default, "states": [{"name": default}] + list(states)}] + list(layers)}}
    if not enabled:
        a["enabled"] = False
    return a


def Text(name, caption="", size=20, **kw):
    return ui.text(name, caption, size=size, **kw)


def placed(o, pos, size, anchor=ui.C, pivot=None):
    return ui.rect(o, pos, size, anchor, pivot or anchor)


def time_lapse(pos, target, comp, width=180, size=20, stacked=False):
    """The time-lapse buttons at `pos` (top left): "Time lapse", then "Real time" beside it (or
    under it, `stacked`), and the "x20" mark right of the first, shown while the stopwatch runs
    fast. The buttons call `comp`'s TimeLapse on `target`; the caller hands the mark to whatever
    shows it."""
    x, y = pos
    on = placed(ui.button("TimeLapseOn", "Time lapse", size=size), (x, y), (width, 48), ui.TL)
    off_at = (x, y - 58) if stacked else (x + width + 10, y)
    off = placed(ui.button("TimeLapseOff", "Real time", size=size), off_at, (width, 48), ui.TL)
    mark_x = x + width + 10 if stacked else x + 2 * width + 20
    mark = placed(ui.paint(Text("TimeLapseMark", "x20", size=size), ui.YELLOW), (mark_x, y), (70, 48), ui.TL)
    mark["active"] = False
    bind(on, call(target, comp, "TimeLapse", "Start"))
    bind(off, call(target, comp, "TimeLapse", "Stop"))
    return on, off, mark
