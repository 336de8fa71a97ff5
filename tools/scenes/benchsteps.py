"""The experiments of a tabbed chemistry lab whose steps each have three texts: the step bubble's,
the side hint's (shown at the top right) and the soft board's formula; the inference tray shows the
experiment's heading and text at its end, and the contextual inference sums it up."""
from . import chembench
from .core import O, R


def bench(name, kids, board_at=None):
    """A bench of the lab, hidden until its experiment opens it: the soft board's text (at
    `board_at` where the lab's board hangs lower) and what stands on the bench (`kids`: its set-ups,
    its clock)."""
    board = chembench.board_text()
    if board_at is not None:
        board["transform"]["position"] = list(board_at)
    return O(name, [], [board] + list(kids), active=False)



def experiment(shell, inference, name, bench, sequence, steps, heading, text, contextual, **fields):
    """An experiment of `shell` (a labframe.Shell) on `bench`, its parts awaited in `sequence`, `steps`
    a (bubble, hint, formula) per step; `inference` the tray (the module's InferencePanelSetText) that
    shows `heading` in bold over `text`; `fields` the rest of its settings."""
    return shell.experiment(
        name, bench, sequence, [s[0] for s in steps],
        guidanceTextContextual=[{"guidanceTextValue": s[1], "appearType": "TopRight"} for s in steps],
        softBoardFormulae=[s[2] for s in steps], InferencePanel=R(inference, shell.ns + "InferencePanelSetText"),
        InferenceHeader="<b>" + heading + "</b>", InferenceText=text, inference_Text=contextual, **fields)
