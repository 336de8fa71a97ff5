"""The experiments of a tabbed chemistry lab whose steps each have three texts: the step bubble's,
the side hint's (shown at the top right) and the soft board's formula; the inference tray shows the
experiment's heading and text at its end, and the contextual inference sums it up."""
from .core import R


def experiment(shell, inference, name, bench, sequence, steps, heading, text, contextual, **fields):
    """An experiment of `shell` (a labframe.Shell) on `bench`, its parts awaited in `sequence`, `steps`
    a (bubble, hint, formula) per step; `inference` the tray (the module's InferencePanelSetText) that
    shows `heading` in bold over `text`; `fields` the rest of its settings."""
    return shell.experiment(
        name, bench, sequence, [s[0] for s in steps],
        guidanceTextContextual=[{"guidanceTextValue": s[1], "appearType": "TopRight"} for s in steps],
        softBoardFormulae=[s[2] for s in steps], InferencePanel=R(inference, shell.ns + "InferencePanelSetText"),
        InferenceHeader="<b>" + heading + "</b>", InferenceText=text, inference_Text=contextual, **fields)
