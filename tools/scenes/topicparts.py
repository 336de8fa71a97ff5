"""The parts a topic browser's step awaits (`kit/browser`): `clickable`, a part the student clicks
with its module's clickable class, its collider, its outline and the animator whose clip tells the
topic it has played (through the `AnimationHandler` relay), and `done`, the event that ends such a
clip."""
from .animators import Anim, St, When
from .core import O, R
from .curves import move, turn


def done(length):
    """The clip's event at `length` that tells the topic the part's animation is over."""
    return [(length, "OnAnimationComplete")]


def clickable(ns, kind, name, obj_name, state=None, condition="isClick", size=(0.1, 0.1, 0.1), center=(0, 0, 0),
              kids=(), pos=(0, 0, 0), rot=None, active=True, back=False, idle=(), extra_states=(), params=(),
              transitions=(), animating=None, animator=True, outline=True, **fields):
    """A part a step awaits, named `name`, its clickable `kind` of the module `ns` (a Namespace)
    reporting `obj_name`: the clickable, its box collider, its outline (referred to unless not
    `outline`) and, unless not `animator`, its animator with the relay. The bool `condition` plays
    `state` and, cleared, goes back to Idle (unless `transitions` are given); `extra_states` and the
    bools `params` are the animator's further states and parameters. Where `back`, the Idle state puts
    the part back at `pos` (and `rot`, when given) with the `idle` curves undoing the rest.
    `animating` is the clickable's isAnimating (whether it has a `state` unless told)."""
    curves = [move("", (0, pos))] + ([turn("", (0, rot))] if rot is not None else []) + list(idle) if back else []
    idle_state = St("Idle", 0.1, curves=curves) if back else St("Idle")
    states = [idle_state] + ([state] if state else []) + list(extra_states)
    trans = list(transitions) or ([When("Idle", state["name"], condition),
                                   When(state["name"], "Idle", condition, False)] if state else [])
    comps = [ns.comp(kind, objectName=obj_name, isAnimating=bool(state) if animating is None else animating,
                     condition=condition, **fields),
             {"type": "BoxCollider", "size": list(size), "center": list(center)},
             {"type": "MeshOutline", "enabled": False}]
    if animator:
        comps += [Anim(name, [condition] + list(params), states, trans), ns.comp("AnimationHandler")]
    o = O(name, comps, list(kids), pos=pos, rot=rot, active=active)
    c = o["components"][0]
    if animator:
        c["objAnimator"] = R(o, "Animator")
    if outline:
        c["outlineObj"] = R(o, "MeshOutline")
    return o
