"""What the kinetics lab's bench sources share: clip states, animators, screen texts and places."""
from scenes import ui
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
