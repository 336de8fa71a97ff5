"""The task bench's shared scene parts (the kit's taskbench family): the blackboard whose lines its
`EquationsDisplayer` shows one at a time, and a label with its leader line down to the apparatus it
names, toggled by the bench's labels button (hidden in the file, shown by the bench at start)."""
from . import apparatus, labels, ui
from .core import O, R


def board(ns, name, equations, at):
    """A test's equations on the blackboard at `at`, one line each, shown one at a time."""
    lines = [labels.text3d("Equation%d" % i, "", (0, 0.14 - i * 0.075, 0), size=0.0085, color=ui.WHITE, font=40,
                           rot=(0, 180, 0), comps=[{"type": ns + "EquationUnit"}, {"type": ns + "Nameplate", "value": e}])
             for i, e in enumerate(equations)]
    return O(name, [{"type": ns + "EquationsDisplayer"}], lines, pos=at)


def label(ns, name, said, target, at):
    """A label over an apparatus, with its leader line down to it."""
    body = labels.ink(name + "Text", said, (0, 0, 0), size=0.006)
    card = apparatus.block(name + "Card", (0, 0, 0.002), (0.012 * len(said) + 0.02, 0.03, 0.002), [1, 1, 1, 1])
    holder = O(name + "Body", [], [body, card])
    return O(name, [{"type": ns + "Label", "textValue": said, "target": R(target, "Transform")},
                    {"type": "LineRenderer", "startWidth": 0.002, "endWidth": 0.002, "startColor": [0.1, 0.1, 0.1, 1],
                     "endColor": [0.1, 0.1, 0.1, 1], "useWorldSpace": True}], [holder], pos=at, active=False)
