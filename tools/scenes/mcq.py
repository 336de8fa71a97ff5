"""The kit's multiple-choice quiz (`kit/quiz`: a lab's `QuizManager`, `QuizUI` and `OptionUI`) on
one panel over the bench: `panel`, a page per question with its four options, the moves between
them, and the result screen of a row of marks per question; or on a `board` of its own, its
information page first, one row of option buttons shared by the questions, the results and the right
answers' grid; or `hinted`, a hint for each question and a score."""
from . import ui
from .core import O, R, bind, bind_each, set_active

LETTERS = "ABCD"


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


def board(ns, key, heading, intro, questions, color=ui.BLUE):
    """The quiz `key` on a board of its own, its classes the module `ns`'s (a Namespace)
    `QuizManager` and `QuizUI`: the information page (`heading` " quiz", `intro`, Start) over the
    question pages of `questions` ((words, four options, the right one from 1)), each its words and
    its options' words, one shared row of option buttons A to D beside them, Previous, Next and
    Submit; the results (a mark per question) with Try again and Right answers; the right answers'
    grid (a box per question and option, the right one shown) with its Try again; `color` is the
    Start's, the Submit's and the right answers'. Trying again clears the picks first. Gives the
    quiz, its information page and its grid."""
    Btn, Label, Panel = ui.button_at, ui.text_at, ui.panel
    q = O(key + "Quiz", [], [], active=False, ui=True)
    ui.rect(q, (0, -30), (1200, 760), ui.C, ui.C)
    blocks = []
    for k, (ask, options, _) in enumerate(questions):
        kids = [Label("%sQ%dText" % (key, k + 1), "%d.  %s" % (k + 1, ask), ((0, -20), (1100, 60), ui.T, ui.T),
                      size=32)]
        # The option's button beside its words carries its letter.
        kids += [Label("%sQ%dOption%s" % (key, k + 1, LETTERS[j]), o,
                       ((0, -110 - 84 * j), (600, 60), ui.T, ui.T), size=28, align="MiddleLeft")
                 for j, o in enumerate(options)]
        blocks.append(ui.group("%sQuestion%d" % (key, k + 1), kids, active=k == 0))
    opts = [Btn("%sOption%s" % (key, L), L, ((-420, -110 - 84 * j), (120, 64), ui.T, ui.T), color=ui.LIGHT_FACE,
                size=28, ink=ui.INK) for j, L in enumerate(LETTERS)]
    prev_b = Btn(key + "Previous", "Previous", ((-200, 30), (220, 64), ui.B, ui.B), size=26, locked=ui.LOCKED_GREY)
    next_b = Btn(key + "Next", "Next", ((200, 30), (220, 64), ui.B, ui.B), size=26)
    submit = Btn(key + "Submit", "Submit", ((200, 30), (220, 64), ui.B, ui.B), size=26, color=color, active=False)
    question_panel = ui.group(key + "QuestionPanel", blocks + [prev_b, next_b, submit])
    option_panel = ui.group(key + "OptionPanel", opts)
    marks = [Panel("%sResult%d" % (key, k + 1), [Label("%sResult%dText" % (key, k + 1), "Q%d" % (k + 1),
                                                       ((0, 0), (90, 50), ui.C, ui.C), size=28)],
                   color=ui.WHITE, where=((-270 + 180 * k, -160), (130, 80), ui.T, ui.T)) for k in range(len(questions))]
    try_again = Btn(key + "TryAgain", "Try again", ((-180, 60), (260, 64), ui.B, ui.B), size=26)
    answers = Btn(key + "ShowAnswers", "Right answers", ((180, 60), (260, 64), ui.B, ui.B), size=26)
    results = Panel(key + "ResultPanel", [Label(key + "ResultTitle", "Green: right.  Red: wrong.  White: not answered.",
                                                ((0, -50), (1000, 60), ui.T, ui.T), size=28)] + marks,
                    active=False, where=((0, 0), (1100, 500), ui.C, ui.C))
    result_btns = ui.group(key + "ResultButtons", [try_again, answers], active=False)
    grid_heads = [Label("%sGridHead%s" % (key, L), L, ((-150 + 120 * j, -110), (80, 50), ui.T, ui.T), size=30)
                  for j, L in enumerate(LETTERS)]
    rows, columns = [], [[] for _ in LETTERS]
    for k, (_, _, a) in enumerate(questions):
        rows.append(Label("%sGridQ%d" % (key, k + 1), "Question %d" % (k + 1),
                          ((-390, -180 - 70 * k), (220, 50), ui.T, ui.T), size=28))
        for j in range(4):
            columns[j].append(Panel("%sGrid%d%s" % (key, k + 1, LETTERS[j]), [], color=color, active=False,
                                    where=((-150 + 120 * j, -180 - 70 * k), (50, 50), ui.T, ui.T)))
    grid_back = Btn(key + "GridTryAgain", "Try again", ((0, 40), (260, 64), ui.B, ui.B), size=26)
    grid = Panel(key + "CorrectAnswerPanel", [Label(key + "GridTitle", "The right answers",
                                                     ((0, -30), (800, 60), ui.T, ui.T), size=32)] + grid_heads + rows +
                 sum(columns, []) + [grid_back], active=False, where=((0, 0), (1100, 600), ui.C, ui.C))
    info = Panel(key + "Info", [Label(key + "InfoHeading", heading + " quiz", ((0, -40), (900, 60), ui.T, ui.T),
                                      size=40),
                                Label(key + "InfoText", intro, ((0, 0), (900, 160), ui.C, ui.C), size=28),
                                Btn(key + "Start", "Start", ((0, 50), (240, 70), ui.B, ui.B), size=28, color=color)],
                 where=((0, 0), (1200, 760), ui.C, ui.C))
    # The information page covers the whole quiz: smaller, the first question's words and Previous
    # and Next showed round it before Start.
    q["children"] = [question_panel, option_panel, results, result_btns, grid, info]
    q["components"] = [ns.comp("QuizManager", questions=[{"QuestionBlock": R(b), "answerID": a}
                                                         for b, (_, _, a) in zip(blocks, questions)]),
                       ns.comp("QuizUI", QuestionPanel=R(question_panel), infoPanel=R(info), OptionPanel=R(option_panel),
                               ResultPanel=R(results), ResultButtons=R(result_btns), CorrectAnswerPanel=R(grid),
                               submitButton=R(submit, "Button"), nextButton=R(next_b, "Button"),
                               prevButton=R(prev_b, "Button"), infoButton=R(info["children"][2], "Button"),
                               Options=[R(o, "Button") for o in opts], selectionColor=[0.98, 0.75, 0.2, 1],
                               unpickedColor=list(ui.LIGHT_FACE),
                               CorrectAnswer=[0.45, 0.85, 0.45, 1], WrongAnswer=[0.95, 0.45, 0.4, 1],
                               Results=[R(m, "Image") for m in marks],
                               CorrectAnswers=[{"AllAnswers": [R(c) for c in col]} for col in columns])]
    on = ns.on(q, "QuizUI")
    qm = ns.on(q, "QuizManager")
    bind(info["children"][2], on("InfoButtonClicked"))
    bind(prev_b, qm("ShowPrevQuestion"))
    bind(next_b, qm("ShowNextQuestion"))
    bind(submit, on("SubmitButtonClicked"))
    # Trying again clears the picks first.
    bind(try_again, qm("ResetAnswers"), on("TryAgain"))
    bind(grid_back, qm("ResetAnswers"), on("TryAgain"), set_active(grid, False))
    bind(answers, on("ShowCorrectAnswers"))
    return q, info, grid


def hinted(ns, name, kind, questions, submit_color=ui.BLUE, **fields):
    """The quiz `name` with a hint per question, its classes the module `ns`'s (a Namespace)
    `QuizManager`, `ToggleGameObject`, `ButtonGroup` and `kind` (its `QuizUI`, `fields` its own):
    a page per question of `questions` ((words, four options, the right one from 1, the hint)),
    "Question k of n" over its options A to D (one tinted group a page) and its hint's card in place of
    the words; Previous (locked on the first), Hint, Next, Last question and Submit (`submit_color`);
    the result page (a mark per question, the score) with Try again, Right answers and Finish; the
    right answers a line a question with their own Try again and Finish. The hint is counted for the
    question shown, and a hidden page's card is put back as it shows again. Gives the quiz."""
    Btn, Label, Panel = ui.button_at, ui.text_at, ui.panel
    quiz = O(name, [], [], ui=True)
    ui.rect(quiz, (-150, 10), (1100, 660), ui.C, ui.C)
    blocks = []
    for q, (words, options, _, hint) in enumerate(questions):
        asked = "Question %d of %d: %s" % (q + 1, len(questions), words)
        ask = ui.notice("Question%dAsk" % (q + 1), asked, ((0, -10), (1040, 90), ui.T, ui.T), size=28)
        # The hint's card takes the question's place, so it says the question again above the hint: with
        # the hint alone the student no longer saw what was asked.
        hint_card = ui.notice("Question%dHint" % (q + 1), asked + "\nHint: " + hint,
                              ((0, -10), (1040, 90), ui.T, ui.T), size=24, color=ui.YELLOW, active=False)
        opts = [Btn("Question%dOption%s" % (q + 1, LETTERS[k]), "%s   %s" % (LETTERS[k], o),
                    ((0, -130 - 86 * k), (760, 70), ui.T, ui.T), color=ui.LIGHT_FACE, size=26, ink=ui.INK)
                for k, o in enumerate(options)]
        block = O("Question%d" % (q + 1), [
            ns.comp("ToggleGameObject", originalImage=R(ask), hintImage=R(hint_card)),
            ns.comp("ButtonGroup", OptionButtons=[R(o, "Button") for o in opts], SelectColor=[0.98, 0.75, 0.2, 1])],
            [ask, hint_card] + opts, active=q == 0, ui=True)
        ui.rect(block, (0, 0), (0, 0), (0, 0), ui.C, (1, 1))
        for k, o in enumerate(opts):
            bind(o, ns.call(quiz, kind, "Option" + LETTERS[k]))
        blocks.append(block)
    # Locked on the first question: it darkens, its caption still readable.
    prev_b = Btn("PrevButton", "Previous", ((-420, 30), (200, 64), ui.B, ui.B), size=26, locked=ui.LOCKED_GREY)
    hint_b = Btn("HintButton", "Hint", ((-190, 30), (200, 64), ui.B, ui.B), size=26, color=[0.62, 0.3, 0.02, 1])
    next_b = Btn("NextButton", "Next", ((40, 30), (200, 64), ui.B, ui.B), size=26)
    last_b = Btn("LastButton", "Last question", ((290, 30), (260, 64), ui.B, ui.B), size=26)
    submit_b = Btn("SubmitButton", "Submit", ((40, 30), (200, 64), ui.B, ui.B), size=26, color=submit_color,
                   active=False)
    question_panel = Panel("QuestionPanel", blocks + [prev_b, hint_b, next_b, last_b, submit_b],
                           where=((0, 0), (0, 0), (0, 0), ui.C, (1, 1)))
    marks = [Panel("Result%d" % (q + 1), [Label("Result%dText" % (q + 1), "Q%d" % (q + 1),
                                                ((0, 0), (80, 40), ui.C, ui.C), size=26)],
                   color=ui.WHITE, where=((-300 + 150 * q, -150), (110, 70), ui.T, ui.T))
             for q in range(len(questions))]
    score = Label("ScoreText", "0", ((120, -280), (200, 70), ui.T, ui.T), size=44)
    score_words = Label("ScoreLabel", "Your score:", ((-100, -280), (260, 70), ui.T, ui.T), size=32)
    try_again = Btn("TryAgainButton", "Try again", ((-270, 60), (240, 64), ui.B, ui.B), size=26)
    show_answers = Btn("ShowAnswersButton", "Right answers", ((0, 60), (260, 64), ui.B, ui.B), size=26)
    finish = Btn("FinishButton", "Finish", ((270, 60), (240, 64), ui.B, ui.B), size=26, color=submit_color)
    result_panel = Panel("ResultPanel", [Label("ResultTitle", "Your answers: green right, red wrong, grey skipped",
                                               ((0, -40), (1000, 50), ui.T, ui.T), size=28)] + marks +
                         [score_words, score, try_again, show_answers, finish],
                         active=False, where=((0, 0), (0, 0), (0, 0), ui.C, (1, 1)))
    # The right answers, one line a question; its own way to try again or finish.
    answer_lines = [Label("Answer%d" % (q + 1), "%d.  %s  %s %s" % (q + 1, words, LETTERS[a - 1], options[a - 1]),
                          ((40, -110 - 70 * q), (1000, 60), ui.TL, (0, 1)), size=24, align="MiddleLeft")
                    for q, (words, options, a, _) in enumerate(questions)]
    answers_again = Btn("AnswersTryAgainButton", "Try again", ((-150, 60), (240, 64), ui.B, ui.B), size=26)
    answers_finish = Btn("AnswersFinishButton", "Finish", ((150, 60), (240, 64), ui.B, ui.B), size=26,
                         color=submit_color)
    answer_panel = Panel("CorrectAnswerPanel", [Label("CorrectAnswerTitle", "The right answers",
                                                      ((0, -40), (1000, 50), ui.T, ui.T), size=30)] + answer_lines +
                         [answers_again, answers_finish], active=False, where=((0, 0), (0, 0), (0, 0), ui.C, (1, 1)))
    quiz["children"] = [question_panel, result_panel, answer_panel]
    quiz_comps = [ns.comp("QuizManager", questions=[{"QuestionBlock": R(b), "answerID": a}
                                                    for b, (_, _, a, _) in zip(blocks, questions)]),
                  ns.comp(kind, QuestionPanel=R(question_panel), ResultPanel=R(result_panel),
                          CorrectAnswerPanel=R(answer_panel), **fields,
                          submitButton=R(submit_b, "Button"), nextButton=R(next_b, "Button"),
                          prevButton=R(prev_b, "Button"), Results=[R(m, "Image") for m in marks],
                          resultText=R(score, "Text"), SkippedAnswer=[0.7, 0.7, 0.72, 1],
                          CorrectAnswer=[0.45, 0.85, 0.45, 1], WrongAnswer=[0.95, 0.45, 0.4, 1],
                          OptionsGrid=[R(b, ns.ns + "ButtonGroup") for b in blocks])]
    quiz["components"] = quiz_comps
    quiz_call = ns.on(quiz, kind)
    bind_each([prev_b, next_b, last_b, submit_b, try_again, finish, show_answers, answers_again, answers_finish], quiz,
              ns.ns + kind, ("PrevClicked", "NextClicked", "ShowLastClicked", "SubmitButtonClicked",
                             "TryAgainButtonClicked", "FinishButtonClicked", "ShowCorrectAnswers",
                             "TryAgainButtonClicked", "FinishButtonClicked"))
    # The hint: counted for the question shown, and its card in place of the question's words (a hidden
    # question's card is put back as it shows again).
    bind(hint_b, quiz_call("UseHint"), *[ns.call(b, "ToggleGameObject", "Toggle") for b in blocks])
    return quiz
