"""The chemistry bench as the tabbed chemistry labs build it (the kit's bench family): a part drawn by
one mesh with its clips, the soft board the sequencer writes each step's equation on and the green
board behind it, the room (table, wall, board), the inference tray whose texts alone show, and the
help windows' hint beside the tour's buttons."""
from .core import O
from . import apparatus, guidance, kit, ui
from .core import find

# Where the step's equation is written: on the green board behind the bench.
BOARD_TEXT_AT = (0, 0.95, 1.43)


def part(ns, name, triggers, mesh, pos, size, color, rot=(0, 0, 0), kids=(), states=(), **curves):
    """A part the student presses (kit.part: each press the next of `triggers`) drawn by one mesh
    (`mesh` at `pos`, `size`, `color`, `rot`), with `kids` under it and the clips of its states
    (`states` besides the triggers', when given) from `curves`."""
    p = kit.part(ns, name, list(triggers), states=states, kids=list(kids))
    apparatus.look(p, mesh, pos, size, color, rot)
    return kit.clips(p, **curves) if curves else p


def board_text():
    """The soft board's text ("SoftBoard_Text"), in white on the green board, rich text for the
    formulas' subscripts."""
    return O("SoftBoard_Text", [{"type": "TextMesh", "text": "", "characterSize": 0.016, "fontSize": 40,
                                 "anchor": "MiddleCenter", "color": ui.WHITE, "richText": True}], pos=BOARD_TEXT_AT)


def room():
    """The bench's table, the wall behind it and the green board on the wall."""
    return [apparatus.table("Table", top=0, size=(2.4, 0.2, 1.4)),
            apparatus.prop("Wall", "cube", (0, 1.2, 1.6), (4, 2.6, 0.1), [0.86, 0.88, 0.84, 1]),
            apparatus.prop("SoftBoard", "cube", (0, 0.95, 1.5), (1.8, 0.4, 0.04), [0.15, 0.3, 0.22, 1])]


def inference(ns, size=(900, 150), passes_clicks=True):
    """The inference tray (kit.inference_panel) at the bottom, clear itself: only its heading and
    message show, each on a card, and only while it is up; a tray that `passes_clicks` lets presses
    through to the bench."""
    tray = ui.at(kit.inference_panel(ns), (0, 16), size, ui.B)
    tray["components"][0]["color"] = [1, 1, 1, 0]
    if passes_clicks:
        tray["components"][0]["raycastTarget"] = False
    for path in ("Heading", "Message"):
        ui.paint(find(tray, path), ui.PANEL)
    for s in tray["components"][1]["runtimeAnimatorController"]["layers"][0]["states"]:
        up = s["name"] == "inferencePanelUp"
        s["curves"] = [{"path": p, "property": "active", "keys": [[0, up]]} for p in ("Heading", "Message")]
    return tray


def help_windows(said, **fields):
    """The help windows (guidance.windows) with their hint below the tour's buttons and left of the
    view buttons, so that it covers neither."""
    return guidance.windows(said, hint_rect=((-240, -120), (420, 110), ui.TR, ui.TR), **fields)


# The Shell's rects for an inference tray 170 high (chembench.inference's `size`): its message fills
# the tray below the heading.
TALL_INFERENCE_RECTS = dict(kit.INFERENCE_RECTS,
                            **{"InferencePanel/Message": ((0, 10), (-40, 106), ui.BL, ui.B, ui.BR)})
