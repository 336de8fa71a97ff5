"""The question panels a bench opens over its screen, each wired to the lab's own class (`ns` its
prefix): `numeric_quiz` (a number to type, with the given value, Submit, Show answer and the marks),
`ordering_question` (options to put in order, a dropdown per place), `readings_table` (a table the
lab fills row by row from its row template), and `dropdown` (a chooser showing its choice, with a
button per option), laid out by `pinned` rects; and the quizzes of four items, `match_quiz` (each
left item matched with its meaning on the right) and `choice_quiz` (one right answer of toggles)."""
from . import ui
from .core import O, R, bind, call, set_active

RIGHT_GREEN = [0.1, 0.45, 0.15, 1]


def pinned(rects):
    """Boxes placed by a corner: (pos, size, anchor) also pivots on that corner."""
    return {k: (v + (v[2],) if len(v) == 3 else v) for k, v in rects.items()}


def dropdown(name, options, caption_name, button_name):
    """A dropdown showing its choice in `caption_name`, its first option at the start, and a button
    per option ("<button_name><k>") that chooses it; gives the dropdown and the buttons."""
    caption = ui.text(caption_name, options[0], size=22, align="MiddleCenter")
    drop = O(name, [{"type": "Image", "color": ui.LIGHT_FACE},
                    {"type": "Dropdown", "options": [{"text": m} for m in options], "captionText": R(caption, "Text"),
                     "onValueChanged": []}], [ui.fill(caption)], ui=True)
    buttons = [ui.button(button_name + "%d" % i, m, size=20) for i, m in enumerate(options)]
    for i, b in enumerate(buttons):
        bind(b, call(drop, "Dropdown", "set_value", i))
    return drop, buttons


def numeric_quiz(ns, cls, name, question, prefix, done_state):
    """A numeric quiz (the lab's `cls`): the question, the given value, the answer field, Submit,
    Show answer, the marks and the revealed answer; closing it announces the process state
    `done_state` (the lab's `SetStateOnDeactivate`). Its parts are named `prefix` + `name` + role."""
    field_text = ui.fill(ui.text(prefix + name + "FieldText", "", 24, align="MiddleLeft"), 6)
    # The field wears the face of the labs' dropdowns: a white one vanishes on the white card.
    field = O(prefix + name + "Field", [{"type": "Image", "color": ui.LIGHT_FACE},
                                        {"type": "InputField", "textComponent": R(field_text, "Text"),
                                         "contentType": "DecimalNumber"}], [field_text], ui=True)
    sub = ui.text(prefix + name + "Given", "", 22)
    answer = ui.text(prefix + name + "Answer", "", 24, color=RIGHT_GREEN, active=False)
    right = ui.paint(ui.text(prefix + name + "Right", "\u2714 Right", 24, color=ui.WHITE, active=False),
                     [0.15, 0.6, 0.25, 1])
    wrong = ui.paint(ui.text(prefix + name + "Wrong", "\u2716 Try again", 24, color=ui.WHITE, active=False),
                     [0.8, 0.2, 0.15, 1])
    submit = ui.button(prefix + name + "Submit", "Submit", size=22)
    reveal = ui.button(prefix + name + "ShowAnswer", "Show answer", size=22)
    p = ui.paint(O(name, [], [ui.text(prefix + name + "Question", question, 24), sub, field, submit, reveal,
                              answer, right, wrong], active=False, ui=True), ui.PANEL)
    ui.lay(p, pinned({prefix + name + "Question": ((0, -14), (600, 70), ui.T),
                      prefix + name + "Given": ((0, -86), (600, 34), ui.T),
                      prefix + name + "Field": ((30, -134), (250, 50), ui.TL),
                      prefix + name + "Submit": ((300, -134), (130, 50), ui.TL),
                      prefix + name + "ShowAnswer": ((-30, -134), (170, 50), ui.TR),
                      prefix + name + "Answer": ((0, 20), (600, 36), ui.B),
                      prefix + name + "Right": ((0, 20), (260, 40), ui.B),
                      prefix + name + "Wrong": ((0, 20), (260, 40), ui.B)}))
    ui.at(p, (0, 60), (660, 260), ui.C)
    comp = {"type": ns + cls, "AnswerText": R(answer, "Text"), "SubText": R(sub, "Text"),
            "InputField": R(field, "InputField"), "SubmitButton": R(submit, "Button"),
            "ShowAnsButton": R(reveal, "Button"), "CorrectMark": R(right), "WrongMark": R(wrong)}
    p["components"] += [comp, {"type": ns + "SetStateOnDeactivate", "StateToSet": done_state}]
    bind(submit, call(p, ns + cls, "CheckCorrectAnswer"))
    bind(reveal, call(p, ns + cls, "ShowCorrectAnswer"))
    return p


def ordering_question(ns, cls, name, prompt, options, sequence, places=4):
    """An ordering question (the lab's `cls`, `sequence` the right order): a dropdown per place with
    a button per option under it, the result, the revealed answer, Submit and Show answer."""
    kids, drops, rects = [ui.text(name + "Prompt", prompt, 24)], [], {name + "Prompt": ((0, -14), (760, 60), ui.T)}
    for i in range(places):
        cap = ui.text(name + "Pick%dText" % i, "-", size=20, align="MiddleCenter")
        d = O(name + "Pick%d" % i, [{"type": "Image", "color": ui.LIGHT_FACE},
                                    {"type": "Dropdown", "options": [{"text": o} for o in options],
                                     "captionText": R(cap, "Text"), "value": 0}], [ui.fill(cap)], ui=True)
        drops.append(d)
        kids.append(d)
        rects[d["name"]] = ((20 + 190 * i, -90), (170, 44), ui.TL)
        for j, o in enumerate(options):
            b = ui.button(name + "Pick%dOption%d" % (i, j), o, size=18)
            bind(b, call(d, "Dropdown", "set_value", j))
            kids.append(b)
            rects[b["name"]] = ((20 + 190 * i, -144 - 46 * j), (170, 40), ui.TL)
    result = ui.text(name + "Result", "", 24, active=False)
    answer = ui.text(name + "Answer", "", 22, color=RIGHT_GREEN, active=False)
    submit = ui.button(name + "Submit", "Submit", size=22)
    reveal = ui.button(name + "ShowAnswer", "Show answer", size=22)
    kids += [result, answer, submit, reveal]
    rects.update({name + "Result": ((0, 76), (600, 36), ui.B), name + "Answer": ((0, 76), (740, 36), ui.B),
                  name + "Submit": ((-100, 16), (160, 50), ui.B), name + "ShowAnswer": ((100, 16), (200, 50), ui.B)})
    p = ui.paint(O(name, [], kids, active=False, ui=True), ui.PANEL)
    ui.lay(p, pinned(rects))
    ui.at(p, (0, 0), (800, 196 + 46 * len(options) + 120), ui.C)
    p["components"].append({"type": ns + cls, "AnswerText": R(answer, "Text"), "ResultText": R(result, "Text"),
                            "DropDowns": [R(d, "Dropdown") for d in drops], "sequence": list(sequence),
                            "SubmitButton": R(submit, "Button"), "ShowAnsButton": R(reveal, "Button")})
    bind(submit, call(p, ns + cls, "CheckCorrectAnswer"))
    bind(reveal, call(p, ns + cls, "ShowCorrectAnswer"))
    return p


def readings_table(ns, name, table_class, row_class, columns, at, width=1200):
    """The table of readings (the lab's `table_class`) at `at`: its heading row of `columns`, the rows
    it builds from its row template (the lab's `row_class`, kept outside the table, since the table
    clears its children when hidden) and Close. Gives the table and the template."""
    cell = O(name + "Cell", [{"type": "LayoutElement", "preferredWidth": width / len(columns)}],
             [ui.fill(ui.text(name + "CellText", "-", 18))], active=False, ui=True)
    template = O(name + "Row", [{"type": "Image", "color": [0.5, 0.5, 1, 0.5]},
                                {"type": "HorizontalLayoutGroup", "childControlWidth": True},
                                {"type": "LayoutElement", "preferredHeight": 40},
                                {"type": ns + row_class, "dataText": R(cell)}], [cell], active=False, ui=True)
    heading = O(name + "Heading", [{"type": "HorizontalLayoutGroup", "childControlWidth": True}],
                [ui.text(name + "Head%d" % i, c, 18, color=ui.INK) for i, c in enumerate(columns)], ui=True)
    rows = O(name + "Rows", [{"type": "VerticalLayoutGroup", "spacing": 4, "childControlWidth": True},
                             {"type": ns + table_class, "TableEntry": R(template)}], ui=True)
    close = ui.button(name + "Close", "Close", size=22)
    p = ui.paint(O(name, [], [heading, rows, close], active=False, ui=True), ui.PANEL)
    ui.lay(p, pinned({name + "Heading": ((0, -10), (width, 60), ui.T), name + "Rows": ((0, -76), (width, 420), ui.T),
                      name + "Close": ((0, 14), (160, 50), ui.B)}))
    ui.at(p, at, (width + 40, 580), ui.C)
    bind(close, set_active(p, False))
    return p, template


MATCH_COLOURS = [[0.72, 0.28, 0.1, 1], [0.1, 0.42, 0.72, 1], [0.48, 0.24, 0.62, 1], [0.12, 0.48, 0.25, 1]]
UNPAIRED = [0.4, 0.42, 0.48, 1]


def match_quiz(ns, name, title, pairs, right_order, next_quiz=None):
    """The match quiz (the lab's `MatchController`): left items A..D in their colours, right items
    (what each is, `pairs` of name, caption and meaning) in `right_order`, a tick beside each right
    item, submit, show answer and the verdict; `next_quiz` the one its last answer opens."""
    lefts = [ui.button_at(n, cap, ((-330, -110 - 74 * i), (300, 60), ui.T, ui.T), color=MATCH_COLOURS[i], size=22)
             for i, (n, cap, _) in enumerate(pairs)]
    rights, ticks = [], []
    for i, k in enumerate(right_order):
        n, _, said = pairs[k]
        rights.append(ui.button_at(n, said, ((120, -110 - 74 * i), (520, 60), ui.T, ui.T), color=UNPAIRED, size=22))
        tick = ui.text_at(n + "Tick", "Right", ((420, -110 - 74 * i), (100, 60), ui.T, ui.T), size=22,
                          color=[0.1, 0.45, 0.18, 1])
        tick["components"][0]["enabled"] = False
        ticks.append(tick)
    submit = ui.button_at("Submit", "Submit", ((-120, 24), (200, 56), ui.B, ui.B), size=22)
    answer = ui.button_at("ShowAnswer", "Show answer", ((120, 24), (220, 56), ui.B, ui.B), size=22)
    verdict = ui.text_at("Verdict", "", ((0, 96), (800, 40), ui.B, ui.B), size=24)
    quiz = ui.panel(name, [ui.text_at(name + "Title", title, ((0, -24), (1000, 50), ui.T, ui.T), size=28),
                           ui.group("Lefts", lefts), ui.group("Rights", rights), *ticks, verdict, submit, answer],
                    active=False,
                    where=((0, -30), (1100, 560), ui.C, ui.C))
    comp = {"type": ns + "MatchController", "LHSButtons": [R(b, "Button") for b in lefts],
            "RHSButtons": [R(b, "Button") for b in rights], "TickMarks": [R(t, "Text") for t in ticks],
            "submit": R(submit, "Button"), "WrongAnswerPanel": R(verdict), "defaultColor": UNPAIRED}
    if next_quiz is not None:
        comp["nextQuiz"] = R(next_quiz)
    quiz["components"].append(comp)
    bind(answer, call(quiz, ns + "MatchController", "ShowAnswer"))
    return quiz


def choice_quiz(ns, name, question, options, right, next_quiz=None):
    """The one-answer quiz (the lab's `MultiSelectQuiz`, `right` its right option): the options as
    toggles of one group (each named by its answer; its tick child 2 and cross child 3 hidden),
    submit, show answer, the announcement and the tour's hint."""
    # The options under the question and clear of the verdict announced above Submit.
    group = ui.group(name + "Options", [], ((0, 0), (700, 320), ui.C, ui.C),
                     comps=[{"type": "ToggleGroup", "allowSwitchOff": True}])
    quiz = ui.panel(name, [], active=False, where=((0, -30), (1000, 560), ui.C, ui.C))
    toggles = []
    for i, option in enumerate(options):
        mark = ui.rect(O(option + "Check", [{"type": "Image", "color": list(ui.BLUE)}], ui=True), (0, 0), (24, 24))
        box = ui.rect(ui.paint(O(option + "Box", [], [mark], ui=True), ui.GREY), (24, 0), (40, 40), ui.L)
        label = ui.text_at(option + "Label", option, ((80, 0), (420, 50), ui.L, ui.L), size=24, align="MiddleLeft")
        tick = ui.rect(ui.paint(O(option + "Right", [], [ui.fill(ui.text(option + "RightText", "Right", size=20,
                                                                        color=ui.WHITE))], active=False, ui=True),
                                [0.1, 0.5, 0.2, 1]), (-10, 0), (110, 44), ui.RIGHT, ui.RIGHT)
        cross = ui.rect(ui.paint(O(option + "Wrong", [], [ui.fill(ui.text(option + "WrongText", "Wrong", size=20,
                                                                         color=ui.WHITE))], active=False, ui=True),
                                 [0.7, 0.15, 0.1, 1]), (-10, 0), (110, 44), ui.RIGHT, ui.RIGHT)
        t = ui.rect(O(option, [{"type": "Image", "color": [0.93, 0.95, 1, 1]},
                               {"type": "Toggle", "isOn": False, "graphic": R(mark, "Image"),
                                "group": R(group, "ToggleGroup"),
                                "onValueChanged": [call(quiz, ns + "MultiSelectQuiz", "Toggle")]}],
                      [box, label, tick, cross], ui=True), (0, -10 - 74 * i), (700, 60), ui.T, ui.T)
        toggles.append(t)
    group["children"] = toggles
    submit = ui.button_at("Submit", "Submit", ((-120, 24), (200, 56), ui.B, ui.B), size=22)
    submit["components"][1]["interactable"] = False
    answer = ui.button_at("ShowAnswer", "Show answer", ((120, 24), (220, 56), ui.B, ui.B), size=22)
    said = ui.text_at("Announcement", "", ((0, 96), (800, 40), ui.B, ui.B), size=24)
    hint = ui.notice("QuizTourHint", "The tour moves on by itself in a few seconds.", ((0, 150), (620, 50), ui.B, ui.B),
                     color=ui.YELLOW, active=False)
    quiz["children"] = [ui.text_at(name + "Question", question, ((0, -24), (900, 50), ui.T, ui.T), size=28), group,
                        said, submit, answer, hint]
    comp = {"type": ns + "MultiSelectQuiz", "selectables": R(group, "ToggleGroup"),
            "correctAnswer": R(toggles[options.index(right)]), "announcement": R(said, "Text"),
            "submitButton": R(submit, "Button"), "Instruction": R(hint)}
    if next_quiz is not None:
        comp["nextQuiz"] = R(next_quiz)
    quiz["components"].append(comp)
    bind(submit, call(quiz, ns + "MultiSelectQuiz", "SubmitAnswer"))
    bind(answer, call(quiz, ns + "MultiSelectQuiz", "ShowAnswer"))
    return quiz
