"""The two quiz screens of the types-of-reactions lab, in the shape their classes read: the
balancing quiz's panel (`QuestionaireController`: thirteen element slots in four terms, the
coefficient controls, the element buttons, the atom table, the hint and feedback, the results rows)
and the match quiz's panel (`MatchController`: five reactions on the left, five types on the right,
paired by equal names), each on a canvas of its own inside the template the activity copies, laid
out against 1920 x 1080 below the tab bar and clear of the lab's own controls."""
from scenes import ui
from scenes.core import O, R, bind, call

PANEL_AT = ((420, -140), (1290, 740), ui.TL)  # below the tab bar, between the objective and the zoom
SLOT, COEF, PLUS, ARROW = 66, 56, 36, 50
ELEMENTS = ["H", "C", "N", "O", "F", "S"]
# The slots of each term, and the object between terms ("+" or the arrow).
TERMS = [(0, [0, 1, 2, 3]), (1, [4, 5, 6]), (2, [7, 8, 9]), (3, [10, 11, 12])]
SLOT_NAMES = {0: "Primary_A1", 4: "Primary_B1", 7: "Result1", 10: "Result2"}
GAPS = {0: ("LHSPlus", "+", PLUS), 1: ("Arrow", "\u2192", ARROW), 2: ("RHSPlus", "+", PLUS)}


def slot(i, x, y):
    """A slot: its symbol (child 0), its subscript (child 1), its marker (child 2, hidden)."""
    sym = ui.at(ui.text("Symbol", "", size=34), (-6, 0), (44, 50), ui.C)
    sub = ui.at(ui.text("Subscript", "", size=20), (-4, 6), (22, 24), ui.BR)
    marker = ui.at(ui.paint(O("Marker", active=False, ui=True), ui.ORANGE), (0, 2), (SLOT - 10, 6), ui.B)
    base = max(k for k in SLOT_NAMES if k <= i)  # a slot after a named one is named after it
    name = SLOT_NAMES.get(i) or "%s_%d" % (SLOT_NAMES[base], i - base)
    b = O(name, [{"type": "Image", "color": [0.93, 0.95, 1, 1]}, {"type": "Button"}],
          [sym, sub, marker], ui=True)
    return ui.at(b, (x, y), (SLOT - 6, 66), ui.TL)


def coefficient(k, x, y, panel_comp):
    """A term's coefficient control: up (child 0), its number (child 0 of child 1), down (child 2);
    hidden until the formula is accepted."""
    up = ui.at(ui.button("Up%d" % (k + 1), "+", size=22,
                         calls=[call(*panel_comp, "IncrementMoleculeAmount", k)]),
               (0, 0), (COEF - 4, 30), ui.T)
    number = ui.at(O("Amount", [], [ui.fill(ui.text("AmountText", "1", size=30))], ui=True), (0, 0), (COEF - 4, 40),
                   ui.C)
    down = ui.at(ui.button("Down%d" % (k + 1), "-", size=22,
                           calls=[call(*panel_comp, "DecreaseMoleculeAmount", k)]),
                 (0, 0), (COEF - 4, 30), ui.B)
    return ui.at(O("Coefficient%d" % (k + 1), [], [up, number, down], active=False, ui=True), (x, y + 32),
                 (COEF, 130), ui.TL)


def balancing_panel(ns):
    """The balancing quiz's template: its canvas and the panel with `QuestionaireController`."""
    panel = O("BalancingQuiz", [{"type": "Image", "color": [1, 1, 1, 0.97]}], ui=True)
    me = (panel, ns + "QuestionaireController")
    qs = O("QuestionsPanel", [], ui=True)
    kids = qs["children"] = []
    header = ui.at(ui.text("QuestionNumber", "Question 1 of 12", size=24, align="MiddleLeft"), (24, -14), (400, 40),
                   ui.TL)
    equation = ui.at(ui.text("Equation", "Nitrogen + Hydrogen -> Ammonia", size=30), (0, -62), (1200, 50), ui.T)
    kids += [header, equation]
    fields, controls, extra = {}, [], {}
    x, y = 40, -150
    for k, slots in TERMS:
        controls.append(coefficient(k, x, y, me))
        x += COEF
        for i in slots:
            fields[i] = slot(i, x, y)
            x += SLOT
        if k in GAPS:
            name, mark, w = GAPS[k]
            extra[name] = ui.at(ui.text(name, mark, size=36), (x, y - 8), (w, 50), ui.TL)
            x += w
    kids += [fields[i] for i in range(13)] + controls + list(extra.values())
    elements = [ui.at(O("Element_" + e, [{"type": "Image", "color": [0.1, 0.4, 0.36, 1]}, {"type": "Button"}],
                        [ui.fill(ui.text("Element_%sText" % e, e, size=30, color=ui.WHITE))], ui=True),
                      (370 + 96 * j, -300), (80, 60), ui.TL) for j, e in enumerate(ELEMENTS)]
    kids.append(ui.at(ui.text("ElementsCaption", "Elements:", size=24, align="MiddleRight"), (120, -300), (230, 60),
                      ui.TL))
    kids += elements
    actions = [("Check Formula", "Check formula", 200, "CheckFormula"), ("Reset", "Clear", 120, "ResetFields"),
               ("HintButton", "Hint", 120, "ShowHint"), ("ShowAnswer", "Show answer", 180, "ShowCorrectAnswer"),
               ("Submit", "Submit", 140, "SubmitAnswer"), ("Next", "Next", 120, "Next"),
               ("Finish", "Finish", 130, "Finish")]
    ax, buttons = 60, {}
    for name, caption, w, method in actions:
        buttons[name] = ui.at(ui.button(name, caption, size=24, calls=[call(*me, method)]),
                              (ax, -392), (w, 56), ui.TL)
        kids.append(buttons[name])
        ax += w + 14
    # The atom table: element, atoms on the left, atoms on the right.
    cols = {"ElementColumn": [], "LHSColumn": [], "RHSColumn": []}
    table_kids = [ui.at(ui.text(n + "Header", cap, size=22), (20 + 160 * c, -8), (150, 36), ui.TL)
                  for c, (n, cap) in enumerate([("Element", "Element"), ("Left", "Left side"), ("Right", "Right side")])]
    for r in range(3):
        for c, col in enumerate(cols):
            cols[col].append(ui.at(ui.text("%s%d" % (col, r + 1), "", size=26),
                                   (20 + 160 * c, -50 - 44 * r), (150, 40), ui.TL))
            table_kids.append(cols[col][-1])
    table = ui.at(ui.paint(O("BalancingTable", [], table_kids, active=False, ui=True), [0.93, 0.96, 0.93, 1]),
                  (120, -476), (520, 190), ui.TL)
    tick = ui.at(ui.paint(ui.text("TickMark", "Balanced: as many atoms of each element on both sides.", size=24,
                                  active=False), [0.8, 0.95, 0.8, 1]), (680, -476), (560, 50), ui.TL)
    feedback = ui.at(ui.paint(ui.text("CorrectAnswerPanel", "Not right yet: look at it again and try once more.",
                                      size=24, active=False), [1, 0.88, 0.85, 1]), (680, -540), (560, 50), ui.TL)
    hint = ui.at(ui.paint(O("HintPanel", [], [ui.at(ui.text("HintCaption", "The answer:", size=22), (10, 0),
                                                      (180, 70), ui.L),
                                              ui.at(ui.text("HintText", "", size=30), (190, 0), (360, 70), ui.L)],
                            active=False, ui=True), ui.YELLOW), (680, -606), (560, 80), ui.TL)
    kids += [table, tick, feedback, hint]
    ui.fill(qs)
    score = ui.at(ui.text("Score", "Your score: 0", size=24, align="MiddleRight"), (-24, -14), (300, 40), ui.TR)
    # The results: a row per question (its equation, formula, balance and total points).
    rows = []
    for q in range(12):
        cells = [ui.at(ui.text("Question%d" % (q + 1), "", size=20, align="MiddleLeft"), (0, 0), (640, 38), ui.L)]
        cells += [ui.at(ui.text("Points%d_%d" % (q + 1, c + 1), "0", size=20), (660 + 130 * c, 0),
                        (120, 38), ui.L) for c in range(3)]
        rows.append(ui.at(O("Row%d" % (q + 1), [{"type": ns + "TableRow"}], cells, ui=True), (0, -44 * q), (1060, 40),
                          ui.TL))
    content = ui.at(O("ResultRows", [], rows, ui=True), (60, -110), (1060, 540), ui.TL)
    heads = [ui.at(ui.text("ResultsHead%d" % i, cap, size=22), (60 + x_, -64), (w, 36), ui.TL)
             for i, (cap, x_, w) in enumerate([("Equation", 0, 640), ("Formula", 660, 120), ("Balance", 790, 120),
                                                ("Total", 920, 120)])]
    play = ui.at(ui.button("PlayAgain", "Play again", size=24), (-24, 20), (200, 56), ui.BR)
    results = ui.fill(O("ResultsPanel", [], [ui.at(ui.text("ResultsTitle", "Results", size=30), (60, -14), (400, 44),
                                                   ui.TL)] + heads + [content, play], active=False, ui=True))
    panel["children"] = [qs, score, results]
    ui.at(panel, *PANEL_AT)
    panel["components"].append({
        "type": ns + "QuestionaireController",
        "Fields": [R(fields[i]) for i in range(13)], "Elements": [R(e) for e in elements],
        "MoleculesAmount": [R(c) for c in controls], "LHSPlus": R(extra["LHSPlus"]), "RHSPlus": R(extra["RHSPlus"]),
        **{col: [R(t, "Text") for t in ts] for col, ts in cols.items()},
        "BalancingTable": R(table), "TickMark": R(tick), "questionsPanel": R(qs), "resultsPanel": R(results),
        "hintPanel": R(hint), "correctAnswerPanel": R(feedback), "ResultTableContentParent": R(content),
        "QuestionNumberText": R(header, "Text"), "EquationText": R(equation, "Text"), "ScoreText": R(score, "Text"),
        "CheckChemicalFormula": R(buttons["Check Formula"], "Button"), "ResetButton": R(buttons["Reset"], "Button"),
        "PlayAgain": R(play, "Button")})
    buttons["Check Formula"]["components"][1]["interactable"] = False
    canvas = ui.canvas("BalancingCanvas", [panel], sorting=0)  # under the lab's, whose rows open over it
    ui.legible_tints(canvas)
    return O("BalancingQuizBench", [], [canvas], active=False)


# The match quiz: each reaction on the left with the type of reaction that bears its name.
MATCHES = [("Combination", "2Mg + O<sub>2</sub> \u2192 2MgO", "Combination: two substances make one"),
           ("Decomposition", "CaCO<sub>3</sub> \u2192 CaO + CO<sub>2</sub>", "Decomposition: one substance breaks down"),
           ("Displacement", "Fe + CuSO<sub>4</sub> \u2192 FeSO<sub>4</sub> + Cu",
            "Displacement: a more reactive metal takes another's place"),
           ("DoubleDisplacement", "Na<sub>2</sub>SO<sub>4</sub> + BaCl<sub>2</sub> \u2192 BaSO<sub>4</sub> + 2NaCl",
            "Double displacement: two compounds exchange ions"),
           ("Redox", "CuO + H<sub>2</sub> \u2192 Cu + H<sub>2</sub>O", "Oxidation and reduction: oxygen moves over")]
# The right column's order: shuffled, so that no item sits beside its match.
RIGHT_ORDER = [2, 4, 0, 1, 3]
MARKERS = [[0.9, 0.35, 0.3, 1], [0.95, 0.65, 0.1, 1], [0.3, 0.65, 0.3, 1], [0.25, 0.45, 0.9, 1], [0.6, 0.35, 0.8, 1]]


def match_panel(ns):
    panel = O("MatchQuiz", [{"type": "Image", "color": [1, 1, 1, 0.97]}], ui=True)
    title = ui.at(ui.text("MatchTitle", "Match each reaction with its type: click a reaction, then its type.",
                          size=26), (0, -16), (1200, 44), ui.T)
    lefts, rights, ticks = [], [], []
    for i, (name, reaction, _) in enumerate(MATCHES):
        marker = ui.at(ui.paint(O("Marker", active=False, ui=True), MARKERS[i]), (6, 0), (20, 56), ui.L)
        b = O(name, [{"type": "Image", "color": [0.93, 0.95, 1, 1]}, {"type": "Button"}],
              [ui.at(ui.text(name + "Reaction", reaction, size=24), (16, 0), (500, 60), ui.C), marker], ui=True)
        lefts.append(ui.at(b, (80, -90 - 104 * i), (560, 80), ui.TL))
        tick = O("Tick%d" % (i + 1), [{"type": "Image", "color": [0.2, 0.7, 0.3, 1],
                                       "enabled": False}], ui=True)
        ticks.append(ui.at(tick, (24, -104 - 104 * i), (40, 40), ui.TL))
    for slot, i in enumerate(RIGHT_ORDER):
        name, _, kind = MATCHES[i]
        mark = ui.at(ui.paint(O("PairMark", active=False, ui=True), ui.GREY), (-6, 0), (20, 56), ui.RIGHT)
        b = O(name, [{"type": "Image", "color": [0.93, 0.95, 1, 1]}, {"type": "Button"}],
              [ui.at(ui.text(name + "Type", kind, size=22), (-14, 0), (510, 60), ui.C), ui.fill(O("Spacer", ui=True)),
               mark], ui=True)
        rights.append(ui.at(b, (-60, -90 - 104 * slot), (560, 80), ui.TR))
    submit = ui.at(ui.button("SubmitMatch", "Submit", size=24), (-260, 20), (180, 56), ui.B)
    retry = ui.at(ui.button("Retry", "Try again", size=24), (-60, 20), (180, 56), ui.B)
    wrong = ui.at(ui.paint(ui.text("WrongAnswerPanel", "Some pairs are not right: try again.", size=24,
                                   active=False), [1, 0.88, 0.85, 1]), (260, 20), (480, 56), ui.B)
    reactions = ui.fill(O("Reactions", [], lefts + ticks, ui=True))
    types = ui.fill(O("Types", [], rights, ui=True))
    panel["children"] = [title, reactions, types, submit, retry, wrong]
    ui.at(panel, *PANEL_AT)
    panel["components"].append({"type": ns + "MatchController", "LHSButtons": [R(b, "Button") for b in lefts],
                                "RHSButtons": [R(b, "Button") for b in rights],
                                "TickMarks": [R(t, "Image") for t in ticks], "submit": R(submit, "Button"),
                                "WrongAnswerPanel": R(wrong)})
    bind(retry, call(panel, ns + "MatchController", "Retry"))
    canvas = ui.canvas("MatchCanvas", [panel], sorting=0)
    ui.legible_tints(canvas)
    return O("MatchQuizBench", [], [canvas], active=False)


# The tour's walk through each quiz: the control the bubble points at and its text.
BALANCING_TOUR = (
    [("QuestionsPanel/Primary_A1", "Click the first box of nitrogen.")] +
    [("QuestionsPanel/Element_N", "Click N: once for N, twice for N\u2082.")] * 2 +
    [("QuestionsPanel/Primary_B1", "Now the first box of hydrogen."),
     ("QuestionsPanel/Element_H", "Click H twice for H\u2082."), ("QuestionsPanel/Element_H", "Once more: H\u2082."),
     ("QuestionsPanel/Result1", "Ammonia, NH\u2083: its first box."), ("QuestionsPanel/Element_N", "Click N."),
     ("QuestionsPanel/Result1_1", "Its second box."), ("QuestionsPanel/Element_H", "Click H three times."),
     ("QuestionsPanel/Element_H", "Twice..."), ("QuestionsPanel/Element_H", "... three times: NH\u2083."),
     ("QuestionsPanel/Check Formula", "Check the formula."),
     ("QuestionsPanel/Coefficient2/Up2", "Balance it: raise the hydrogen to 2..."),
     ("QuestionsPanel/Coefficient2/Up2", "... and to 3."),
     ("QuestionsPanel/Coefficient3/Up3", "And the ammonia to 2: the table now balances."),
     ("QuestionsPanel/Submit", "Submit the balanced equation."),
     ("QuestionsPanel/Finish", "Finish to see your results.")])
MATCH_TOUR = [("Reactions/" + MATCHES[0][0], "Click a reaction: magnesium burning."),
              ("Types/" + MATCHES[0][0], "Then its type: two substances make one.")]
# Each quiz's activity: its name, its class, where its walk's controls lie and the walk.
ACTIVITIES = {"balancing": ("Balancing Chemical Equations", "ExperimentObjectQuestionaire",
                            "BalancingCanvas/BalancingQuiz/", BALANCING_TOUR),
              "match": ("Concept", "ExperimentObjectMatch", "MatchCanvas/MatchQuiz/", MATCH_TOUR)}


def activity(ns, quiz, panel, instructions, bubble):
    """The activity of a quiz ("balancing" or "match") on its template `panel`, its tour bubble
    pointing at each control of its walk in turn."""
    name, kind, at, walk = ACTIVITIES[quiz]
    return O(name, [{
        "type": ns + kind, "ExperimentPrefab": R(panel), "experimentInstructionUIParent": R(instructions),
        "instructionPrefab": R(bubble), "guidedSteps": [at + p for p, _ in walk],
        "instructionSequence": [t for _, t in walk]}], active=False)
