"""The task bench's shared scene parts (the kit's taskbench family): the blackboard whose lines its
`EquationsDisplayer` shows one at a time, and a label with its leader line down to the apparatus it
names, toggled by the bench's labels button (hidden in the file, shown by the bench at start); the
tasks of a test's script, the room with the blackboard on its wall, the tube rack, a tipped tube's
stream, the bench clock, the corner buttons and the help windows the task benches share."""
from . import apparatus, emitters, guidance, labels, ui
from .core import O, R


def board(ns, name, equations, at, size=0.0085):
    """A test's equations on the blackboard at `at`, one line each, shown one at a time, in letters of
    `size` (the TextMesh's characterSize)."""
    lines = [labels.text3d("Equation%d" % i, "", (0, 0.14 - i * 0.075, 0), size=size, color=ui.WHITE, font=40,
                           rot=(0, 180, 0), comps=[{"type": ns + "EquationUnit"}, {"type": ns + "Nameplate", "value": e}])
             for i, e in enumerate(equations)]
    return O(name, [{"type": ns + "EquationsDisplayer"}], lines, pos=at)


def label_width(said):
    """How wide a label's card is for its words: a letter of these is about 0.0135 wide on average
    (0.012 let a long name run past its card's ends), with a margin of 0.012 each side."""
    return 0.0135 * len(said) + 0.024


def label(ns, name, said, target, at, lift=0.0, from_edge=False, glowing=False):
    """A label over an apparatus, with its leader line down to it. The line leaves the label's place
    `at`; `lift` raises the card and its words over that place (by half the card's height, 0.015, the
    line leaves the card's foot and runs under no letter of it). `from_edge` keeps the card at `at`
    and starts the line at the card's edge toward the apparatus, wherever the camera looks from.
    `glowing` lights the card evenly from within: turned to a camera at the bench's side, with the
    room's light behind it, a plain white card showed dark grey under its dark words."""
    body = labels.ink(name + "Text", said, (0, 0, 0), size=0.006)
    card = apparatus.block(name + "Card", (0, 0, 0.002), (label_width(said), 0.03, 0.002), [1, 1, 1, 1])
    if glowing:
        card["components"][0]["material"]["colors"]["_EmissionColor"] = [0.9, 0.9, 0.9, 1]
    holder = O(name + "Body", [], [body, card], pos=(0, lift, 0) if lift else None)
    said_by = {"type": ns + "Label", "textValue": said, "target": R(target, "Transform")}
    if from_edge:
        said_by["card"] = R(card)
    return O(name, [said_by,
                    {"type": "LineRenderer", "startWidth": 0.002, "endWidth": 0.002, "startColor": [0.1, 0.1, 0.1, 1],
                     "endColor": [0.1, 0.1, 0.1, 1], "useWorldSpace": True}], [holder], pos=at, active=False)


# How a task of a script follows the one before it.
ON_CLICK, WITH_PREVIOUS = "OnClick", "WithPreviousTask"
AFTER_PREVIOUS, AFTER_TIME = "AfterPreviousTask", "AfterTimeDurationAfterPrev"


def offset(at, by):
    """`at` moved by `by`, to a tenth of a millimetre (so sums of places print as they are meant)."""
    return tuple(round(x + y, 4) for x, y in zip(at, by))


def task(performer, kind, *calls, after=2, name=""):
    """A task of a script (the bench's `TasksManager`): the apparatus that does it (or none), how it
    follows the task before (`kind`, `after` seconds for a timed one) and the calls it makes."""
    return {"name": name, "taskPerformer": R(performer, "Transform") if performer else None, "taskToBeDoneAs": kind,
            "afterTimeAfterPrevTask": after, "actions": list(calls)}


def room(board_at):
    """The room with its table, and the blackboard in its wooden frame on the wall at `board_at`."""
    return [apparatus.lab_room("Room", 0.15, (2.0, 1.1), (1.8, 1.0), wall_z=0.75),
            apparatus.block("Blackboard", board_at, (1.35, 0.5, 0.03), [0.12, 0.26, 0.18, 1]),
            apparatus.block("BlackboardFrame", offset(board_at, (0, 0, 0.012)), (1.4, 0.55, 0.02), apparatus.WOOD)]


def rack(name, at, width):
    """A wooden test-tube rack `width` long: its base, the bar the tubes lean on and its two posts."""
    end = round(width / 2 - 0.006, 4)  # a post's middle: its outer face flush with the rack's end
    return apparatus.group(name, at, [
        apparatus.block(name + "Base", (0, 0.006, 0), (width, 0.012, 0.07), apparatus.WOOD),
        apparatus.block(name + "Bar", (0, 0.08, 0), (width, 0.012, 0.07), apparatus.WOOD)] + [
        apparatus.block(name + "Post%d" % i, (x, 0.043, 0), (0.012, 0.062, 0.06), apparatus.WOOD)
        for i, x in enumerate((-end, end))])


def stream(colour, mouth, life=0.45):
    """The stream a tipped tube pours from its mouth (`mouth` up it), off until the pour shows it; its
    drops live `life` seconds, which sets how far they fall (0.45: about 0.38 m)."""
    return O("Stream", [emitters.particles(colour[:3] + [0.9], 0.006, life, 0.08, 60, (4, 0.004), playOnAwake=False,
                                           loop=True, duration=1, gravityModifier=0.35)],
             pos=(0, mouth, 0), active=False)



def clock(ns):
    """The bench clock's panel under the Back corner: its caption and the time its `Timer` writes."""
    time = ui.text_at("ClockText", "00:00", ((150, 0), (120, 50), ui.L, ui.L), size=30)
    panel = ui.paint(O("BenchClock", [{"type": ns + "Timer", "timerText": R(time, "Text")}], [
        ui.text_at("ClockLabel", "Clock", ((16, 0), (120, 50), ui.L, ui.L), size=26, align="MiddleLeft"), time],
        ui=True), ui.PANEL)
    return ui.at(panel, (24, -140), (300, 56), ui.TL)


def corner_buttons():
    """Reset, Labels and Pause along the bottom right."""
    return (ui.button_at("ResetButton", "Reset", ((-24, 40), (200, 60), ui.BR, ui.BR), color=ui.RESET_RED),
            ui.button_at("LabelsButton", "Labels", ((-244, 40), (200, 60), ui.BR, ui.BR)),
            ui.button_at("PauseButton", "Pause", ((-464, 40), (200, 60), ui.BR, ui.BR)))


def help_windows(plan, title, steps):
    """The guidance windows with the bench's plan, the hint under the clock and one tab of `steps`."""
    return guidance.windows(plan, hint_rect=((24, -210), (600, 110), ui.TL, ui.TL), tabs=[guidance.tab(title, steps)])


def environment(ns, key, kind, tasks, kids):
    """A test's environment ("<key>Test"): its class (`kind`), its script of `tasks` and its apparatus."""
    return O(key + "Test", [{"type": ns + kind}, {"type": ns + "TasksManager", "tasks": tasks}], kids)
