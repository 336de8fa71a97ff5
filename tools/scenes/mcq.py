"""The kit's multiple-choice quiz (`kit/quiz`: a lab's `QuizManager`, `QuizUI` and `OptionUI`) on
one panel over the bench: `panel`, a page per question with its four options, the moves between
them, and the result screen of a row of marks per question."""
from . import ui
from .core import R, bind_each


def panel(ns, name, questions, where=((0, 40), (900, 620), ui.C, ui.C), button=ui.button_at,
          submit_color=ui.BLUE):
    """The quiz panel `name` placed by `where`, its classes the module `ns`'s (a Namespace)
    `QuizManager`, `QuizUI` and `OptionUI`: a page per question of `questions` ((words, its four
    options, the right one from 1)), its options A to D, the first page shown; Previous, Next and
    Submit (`submit_color`); a result screen with a row per question (the options' boxes with their
    right and wrong marks, hidden) and Try Again and Finish. `button` makes the buttons as
    ui.button_at does."""
    qpanels, rows = [], []
    for i, (q, options, _) in enumerate(questions, 1):
        n = "%sQ%d" % (name, i)
        opts = [button("%sOption%s" % (n, x), x + ". " + o, ((0, -80 - k * 66), (760, 56), ui.T, ui.T), size=22)
                for k, (x, o) in enumerate(zip("ABCD", options))]
        words = ui.text_at(n + "Text", q, ((0, -10), (780, 60), ui.T, ui.T), size=26)
        qpanels.append(ui.group("%sQuestion%d" % (name, i), [words] + opts, active=i == 1))
        n = "%sR%d" % (name, i)
        marks = {}
        for word, ink in (("Right", [0.1, 0.45, 0.1, 1]), ("Wrong", [0.7, 0.1, 0.1, 1])):
            marks[word] = [ui.text_at(n + word + x, word, ((0, -18), (80, 24), ui.B, ui.T), size=18, color=ink,
                                      active=False) for x in "ABCD"]
        boxes = [ui.panel(n + "Box" + x, [ui.fill(ui.text(n + "Box%sText" % x, x, size=22)), right, wrong], ui.WHITE,
                          where=((240 + k * 130, 0), (110, 40), ui.L, ui.L))
                 for k, (x, right, wrong) in enumerate(zip("ABCD", marks["Right"], marks["Wrong"]))]
        rows.append(ui.group("%sResult%d" % (name, i), [
            ui.text_at(n + "Label", "Question %d" % i, ((20, 0), (200, 40), ui.L, ui.L), size=22)] + boxes,
            ((0, -20 - (i - 1) * 86), (800, 76), ui.T, ui.T),
            comps=[ns.comp("OptionUI", panels=[R(b, "Image") for b in boxes],
                           correctIcons=[R(m) for m in marks["Right"]], incorrectIcons=[R(m) for m in marks["Wrong"]],
                           defaultColor=[0.92, 0.93, 0.96, 1], correctColor=[0.55, 0.85, 0.5, 1])]))
    question_panel = ui.group(name + "Questions", qpanels, ((0, 30), (0, -120), (0, 0), ui.C, (1, 1)))
    result_panel = ui.group(name + "Results", rows, ((0, 30), (0, -120), (0, 0), ui.C, (1, 1)), False)
    prev = button(name + "Previous", "Previous", ((30, 24), (170, 56), ui.BL, ui.BL))
    nxt = button(name + "Next", "Next", ((-30, 24), (170, 56), ui.BR, ui.BR))
    submit = button(name + "Submit", "Submit", ((-30, 24), (170, 56), ui.BR, ui.BR), color=submit_color, active=False)
    retry = button(name + "Retry", "Try Again", ((-110, 0), (190, 56), ui.C, ui.C))
    finish = button(name + "Finish", "Finish", ((110, 0), (190, 56), ui.C, ui.C))
    result_buttons = ui.group(name + "ResultButtons", [retry, finish], ((0, 24), (420, 56), ui.B, ui.B), False)
    title = ui.text_at(name + "Title", "Quiz", ((0, -14), (400, 40), ui.T, ui.T), size=30)
    quiz = ui.panel(name, [title, question_panel, result_panel, prev, nxt, submit, result_buttons], active=False,
                    where=where)
    quiz["components"] += [
        ns.comp("QuizManager", questions=[{"QuestionBlock": R(p), "answerID": a, "answerInput": 0}
                                          for p, (_, _, a) in zip(qpanels, questions)]),
        ns.comp("QuizUI", QuizManager=R(quiz, ns.ns + "QuizManager"), QuestionPanel=R(question_panel),
                ResultPanel=R(result_panel), ResultButtons=R(result_buttons), submitButton=R(submit, "Button"),
                nextButton=R(nxt, "Button"), prevButton=R(prev, "Button"),
                OptionsGrid=[R(g, ns.ns + "OptionUI") for g in rows])]
    for qp in qpanels:
        bind_each(qp["children"][1:], quiz, ns.ns + "QuizUI", ["Option" + x for x in "ABCD"])
    bind_each([prev, nxt, submit, retry, finish], quiz, ns.ns + "QuizUI",
              ("PrevClicked", "NextClicked", "SubmitButtonClicked", "Retry", "Finish"))
    return quiz
