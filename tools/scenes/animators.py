"""Animators driven by bool parameters (or one int that picks the state), in the shape the engine's
animator reads: states with their clip's length, events and curves, and transitions on a bool being
set or cleared."""
from .curves import scale


def Anim(name, bools, states, transitions, default="Idle", triggers=(), enabled=True):
    """An animator of bool parameters (and `triggers`, each cleared as a transition takes it);
    `states` are state records, `default` the first one played; switched off until the bench starts
    it unless `enabled`."""
    a = {"type": "Animator", "runtimeAnimatorController": {
        "name": name, "parameters": [{"name": b, "type": "Bool"} for b in bools] +
                                    [{"name": t, "type": "Trigger"} for t in triggers],
        "layers": [{"name": "Base Layer", "defaultState": default, "states": states,
                    "transitions": transitions}]}}
    if not enabled:
        a["enabled"] = False
    return a


def St(name, length=1, events=(), curves=(), loop=False):
    """A state: its clip's length (a state without curves lasts 1 s unless told), its events as
    (time, method name) pairs, its curves."""
    s = {"name": name, "length": length}
    if loop:
        s["loop"] = True
    if events:
        s["events"] = [{"time": t, "functionName": f} for t, f in events]
    if curves:
        s["curves"] = list(curves)
    return s


state = St


def When(src, dst, param, on=True):
    """A transition from `src` to `dst` when the bool `param` is set (or, with on=False, cleared)."""
    return {"from": src, "to": dst, "conditions": [{"mode": "If" if on else "IfNot", "parameter": param}]}


def After(src, dst, exit_time=1):
    """A transition from `src` to `dst` once `src` has played (`exit_time` of its length)."""
    return {"from": src, "to": dst, "hasExitTime": True, "exitTime": exit_time}


def Toggle(name, param, on_state, off_state="Idle", on_len=1, events=(), curves=(), back=(), off_len=1):
    """A bool that plays `on_state` while set and returns to `off_state` (`off_len` long, with curves
    `back`) when cleared."""
    return Anim(name, [param], [St(off_state, off_len, curves=back), St(on_state, on_len, events, curves)],
                [When(off_state, on_state, param), When(on_state, off_state, param, False)], off_state)


def Picked(name, param, states, default, first=(), start=None, enabled=True):
    """An animator whose int `param` picks the state it plays, from any state: `states` maps each value
    to its state record, `first` are states no value picks (a resting Idle), `start` the parameter's
    first value where it has one; one not `enabled` waits for the bench to switch it on."""
    a = Anim(name, [], list(first) + list(states.values()), [
        {"from": "AnyState", "to": s["name"], "conditions": [{"mode": "Equals", "parameter": param, "threshold": v}]}
        for v, s in states.items()], default)
    a["runtimeAnimatorController"]["parameters"] = [dict({"name": param, "type": "Int"},
                                                         **({} if start is None else {"defaultInt": start}))]
    if not enabled:
        a["enabled"] = False
    return a


def Pulse(name, state, grow):
    """An animator left off until the lab turns it on, which then swells its object to `grow` times
    its width and height and back each second (a screen control's beckoning blink)."""
    return {"type": "Animator", "enabled": False, "runtimeAnimatorController": {"name": name, "layers": [
        {"name": "Base Layer", "states": [St(state, 1, curves=[scale("", (0, (1, 1, 1)), (0.5, (grow, grow, 1)),
                                                                     (1, (1, 1, 1)))], loop=True)]}]}}
