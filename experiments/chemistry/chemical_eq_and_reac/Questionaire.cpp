/*
 * Runs the balancing quiz as two cooperating parts: a panel that handles one question, and an
 * activity that outlives the panels and keeps the question number, score and result rows. The
 * panel works in two stages split by isFormulaMatching_: first the slots are filled and checked
 * against Formula, then the coefficients are changed until the text equals Answer. Each award
 * travels to the activity as a TableRowData event, which adds it to the score. Next raises an
 * event that makes the activity rebuild the panel, and OnPanelCreated then writes the question,
 * the earlier rows and the score into the new one. Texts are compared exactly, so the question
 * lists must use the same spelling that FormulaText and BalancedText produce.
 */
#include "experiments/chemistry/chemical_eq_and_reac/Questionaire.h"

#include <algorithm>
#include <any>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace ChemicalEqAndReac {

using engine::GameObject;

namespace {

std::string TextOf(GameObject* go) { return go ? kit::GetText(kit::FindTextComponent(go)) : std::string(); }
void Write(GameObject* go, const std::string& text) {
    if (go) kit::SetText(kit::FindTextComponent(go), text);
}
void Interactable(GameObject* go, bool on) {
    if (auto* b = go ? go->GetComponent<engine::Button>() : nullptr) b->interactable = on;
}

// Null entries are skipped and the first match wins. The -1 for an unknown name doubles as "no
// slot selected" in SelectField.
int IndexNamed(const std::vector<engine::Ref<GameObject>>& list, const std::string& name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->name == name) return static_cast<int>(i);
    return -1;
}

// A score text as points; anything but a whole number counts 0.
int Points(const std::string& text) {
    int n = 0;
    // The end pointer is checked as well as the error code, because from_chars stops quietly at
    // the first character that is no digit: "5" gives 5, while "5a", an empty text and a number
    // too large for int all give 0.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() && end == text.data() + text.size() ? n : 0;
}

// Both forms are accepted because a string literal put into std::any is stored as const char*, not
// as std::string.
std::string ArgText(const std::any& a) {
    if (auto* s = std::any_cast<std::string>(&a)) return *s;
    if (auto* c = std::any_cast<const char*>(&a)) return *c;
    return {};
}

// The coefficient text of a control: child 0 of its child 1.
GameObject* CoefficientText(GameObject* control) { return kit::ChildPath(control, {1, 0}); }

}  // namespace

// A formula in the bench's TeX form, for a screen text's rich text: "_{2}" as a subscript, the
// arrow as the arrow.
std::string RichFormula(const std::string& tex) {
    // Traced on "N_{2}": "N" is copied, "_{" is found at index 1 and "}" at index 4, so
    // "<sub>2</sub>" is added and the scan goes on at index 5.
    std::string out;
    for (size_t i = 0; i < tex.size();) {
        if (tex.compare(i, 2, "_{") == 0) {
            size_t end = tex.find('}', i);
            // A subscript without its closing brace ends the conversion; what was converted before
            // it is still returned.
            if (end == std::string::npos) break;
            out += "<sub>" + tex.substr(i + 2, end - i - 2) + "</sub>";
            i = end + 1;
        } else if (tex.compare(i, 11, "\\rightarrow") == 0) {
            out += "\u2192";
            // 11 is the length of the arrow command, counting its backslash.
            i += 11;
        } else {
            out += tex[i++];
        }
    }
    return out;
}

void TableRow::Set(const TableRowData& d) {
    question = d.question;
    formulaScore = d.formulaScore;
    answerScore = d.answerScore;
    totalScore = d.totalScore;
    Show();
}

// The row shows what it holds whenever it is written, not only the first time it is shown.
void TableRow::Show() {
    Write(kit::ChildIfAny(gameObject(), 0), question);
    Write(kit::ChildIfAny(gameObject(), 1), formulaScore);
    Write(kit::ChildIfAny(gameObject(), 2), answerScore);
    Write(kit::ChildIfAny(gameObject(), 3), totalScore);
}

void QuestionaireController::Start() {
    isFormulaMatching_ = true;
    SetupFields();
    UpdateQuestion();
    // On the results screen QuestionNumber still points at the last question, so without this test
    // its row, already filled by WriteRows, would go back to zeros.
    if (Question != "Finish")
        if (TableRow* row = Row()) row->Set({Question, "0", "0", "0"});
    for (auto& e : Elements)
        if (auto* b = e ? e->GetComponent<engine::Button>() : nullptr) {
            std::string name = e->name;
            b->onClick.AddListener([name] { EventManager::TriggerEvent("selectElement", name); });
        }
    for (auto& f : Fields)
        if (auto* b = f ? f->GetComponent<engine::Button>() : nullptr) {
            std::string name = f->name;
            b->onClick.AddListener([name] { EventManager::TriggerEvent("selectField", name); });
        }
    // The subscriptions are made once per object; a second one would handle each click twice, and
    // a repeated element click raises the subscript.
    if (listening_) return;
    listening_ = true;
    EventManager::StartListening("selectField", [this](const std::any& a) { SelectField(ArgText(a)); }, this);
    EventManager::StartListening("selectElement", [this](const std::any& a) { SelectElement(ArgText(a)); }, this);
}

// Question numbers start at 1 and child rows at 0, so question 1 uses child 0. The result is null
// when the row or its TableRow is absent, and callers test for that.
TableRow* QuestionaireController::Row() const {
    GameObject* row = kit::ChildIfAny(ResultTableContentParent.get(), QuestionNumber - 1);
    return row ? row->GetComponent<TableRow>() : nullptr;
}

// Fits the slots and controls to the current equation; a question without a layout leaves them as
// they are. Slots are both shown and hidden here, but plus signs and coefficient controls are only
// hidden, so a caller that needs the controls visible must show them first, as CheckFormula does.
void QuestionaireController::SetupFields() {
    std::optional<Layout> layout = LayoutFor(Question);
    if (!layout) return;
    for (int i = 0; i < static_cast<int>(Fields.size()); ++i)
        kit::Show(Fields[i].get(), std::count(layout->shown.begin(), layout->shown.end(), i) > 0);
    if (layout->hideLHSPlus) kit::Show(LHSPlus.get(), false);
    if (layout->hideRHSPlus) kit::Show(RHSPlus.get(), false);
    for (int c : layout->hiddenControls)
        if (c >= 0 && c < static_cast<int>(MoleculesAmount.size())) kit::Show(MoleculesAmount[c].get(), false);
}

void QuestionaireController::UpdateQuestion() {
    // "Finish" in place of a question is the mark for the results screen; OnPanelCreated writes it
    // before this runs from Start.
    if (Question == "Finish") {
        kit::Show(questionsPanel.get(), false);
        kit::Show(resultsPanel.get(), true);
        return;
    }
    // The header counts the questions there are.
    if (QuestionNumberText)
        kit::SetText(QuestionNumberText.get(),
                     "Question " + std::to_string(QuestionNumber) + " of " + std::to_string(QuestionCount));
    if (EquationText) kit::SetText(EquationText.get(), Question);
}

void QuestionaireController::ShowSlot(int i) {
    // The index must fit both the scene's list and the fixed slot array, since their sizes are set
    // independently.
    if (i < 0 || i >= static_cast<int>(Fields.size()) || i >= kSlots) return;
    Write(kit::ChildIfAny(Fields[i].get(), 0), slots_[i].symbol);
    Write(kit::ChildIfAny(Fields[i].get(), 1), slots_[i].subscript);
}

// Slots can be picked in the formula stage only. The markers are all hidden before one is shown,
// so at most one slot looks selected, and an unknown name leaves none.
void QuestionaireController::SelectField(const std::string& name) {
    if (!isFormulaMatching_) return;
    selected_ = IndexNamed(Fields, name);
    for (auto& f : Fields) kit::Show(kit::ChildIfAny(f.get(), 2), false);
    if (selected_ >= 0) kit::Show(kit::ChildIfAny(Fields[selected_].get(), 2), true);
}

void QuestionaireController::SelectElement(const std::string& name) {
    if (!isFormulaMatching_) return;
    int e = IndexNamed(Elements, name);
    // An element needs a chosen slot to go into; clicks before that are ignored and leave the
    // check button as it was.
    if (e < 0 || selected_ < 0 || selected_ >= kSlots) return;
    if (CheckChemicalFormula) CheckChemicalFormula->interactable = true;
    kit::Show(correctAnswerPanel.get(), false);
    PlaceElement(slots_[selected_], TextOf(kit::ChildIfAny(Elements[e].get(), 0)));
    ShowSlot(selected_);
}

// The check button is locked again along with the emptied slots; the next element placed by
// SelectElement unlocks it.
void QuestionaireController::ResetFields() {
    for (auto& f : Fields) kit::Show(kit::ChildIfAny(f.get(), 2), false);
    if (CheckChemicalFormula) CheckChemicalFormula->interactable = false;
    for (int i = 0; i < kSlots; ++i) {
        slots_[i] = {};
        ShowSlot(i);
    }
}

// Ends the formula stage if the slots spell Formula. A wrong formula shows the panel and changes
// neither score nor stage, so the student can go on editing and check again.
void QuestionaireController::CheckFormula() {
    selected_ = -1;
    for (auto& f : Fields) kit::Show(kit::ChildIfAny(f.get(), 2), false);
    if (Question == "Finish" || !isFormulaMatching_) return;
    auto [lhs, rhs] = FormulaText(slots_);
    if (lhs + rhs != Formula) {
        kit::Show(correctAnswerPanel.get(), true);
        return;
    }
    // This one flag closes the slot and element handlers and opens the coefficient handlers. It
    // also makes a second call return early, so the formula is awarded once.
    isFormulaMatching_ = false;
    score_.AwardFormula();
    // Taken after the award, so that the row and the event carry the new points.
    const TableRowData record = Record();
    if (TableRow* row = Row()) row->Set(record);
    EventManager::TriggerEvent("MatchFormula", record);
    for (auto& f : Fields) Interactable(f.get(), false);
    // The order matters: all controls are shown first, then SetupFields hides those the equation
    // does not use. The other way round, the unused ones would reappear.
    for (auto& c : MoleculesAmount) kit::Show(c.get(), true);
    SetupFields();
    if (CheckChemicalFormula) CheckChemicalFormula->gameObject()->SetActive(false);
    if (ResetButton) ResetButton->gameObject()->SetActive(false);
    kit::Show(correctAnswerPanel.get(), false);
    kit::Show(BalancingTable.get(), true);
    // The first table counts atoms with the starting coefficients, before any of them is changed.
    ShowTable(AtomTable(slots_, k_));
}

TableRowData QuestionaireController::Record() const {
    return {Question, std::to_string(score_.formula()), std::to_string(score_.answer()),
            std::to_string(score_.total())};
}

// The control is an index from 0 to kTerms - 1, and calls during the formula stage do nothing. The
// coefficient is changed even when the scene has no control object for it; just the text is
// skipped then.
void QuestionaireController::IncrementMoleculeAmount(int control) {
    if (isFormulaMatching_ || control < 0 || control >= kTerms) return;
    if (k_[control] < 1) return;
    ++k_[control];
    if (control < static_cast<int>(MoleculesAmount.size()))
        Write(CoefficientText(MoleculesAmount[control].get()), std::to_string(k_[control]));
    UpdateFormula();
}

void QuestionaireController::DecreaseMoleculeAmount(int control) {
    if (isFormulaMatching_ || control < 0 || control >= kTerms) return;
    // A coefficient does not go below 1: 2 drops to 1, and at 1 the call changes nothing.
    if (k_[control] < 2) return;
    --k_[control];
    if (control < static_cast<int>(MoleculesAmount.size()))
        Write(CoefficientText(MoleculesAmount[control].get()), std::to_string(k_[control]));
    UpdateFormula();
}

// Runs after each coefficient change. Feedback from an earlier submission is hidden, because it
// judged the old coefficients.
void QuestionaireController::UpdateFormula() {
    if (Question == "Finish") return;
    auto [lhs, rhs] = BalancedText(slots_, k_);
    engine::Log::Info(lhs + rhs);
    kit::Show(correctAnswerPanel.get(), false);
    kit::Show(TickMark.get(), false);
    // The balance is awarded the first time it is reached; coming back to it adds nothing.
    if (lhs + rhs == Answer && !score_.answerAwarded()) {
        // The award comes before Record, which reads the points out of score_. The balance is
        // therefore scored as soon as it is reached, without waiting for SubmitAnswer.
        score_.AwardAnswer();
        const TableRowData record = Record();
        if (TableRow* row = Row()) row->Set(record);
        EventManager::TriggerEvent("MatchAnswer", record);
    }
    // The atom counts are refreshed whether or not the answer was reached, so the student sees the
    // effect of each step.
    ShowTable(AtomTable(slots_, k_));
}

// Each column is checked separately, so columns of different lengths or with null entries are
// filled as far as they go.
void QuestionaireController::ShowTable(const std::vector<AtomRow>& rows) {
    for (size_t j = 0; j < rows.size(); ++j) {
        if (j < ElementColumn.size() && ElementColumn[j]) kit::SetText(ElementColumn[j].get(), rows[j].element);
        if (j < LHSColumn.size() && LHSColumn[j]) kit::SetText(LHSColumn[j].get(), std::to_string(rows[j].left));
        if (j < RHSColumn.size() && RHSColumn[j]) kit::SetText(RHSColumn[j].get(), std::to_string(rows[j].right));
    }
    // Rows the equation does not use stay empty.
    for (size_t j = rows.size(); j < ElementColumn.size(); ++j)
        for (auto* col : {&ElementColumn, &LHSColumn, &RHSColumn})
            if (j < col->size() && (*col)[j]) kit::SetText((*col)[j].get(), "");
}

// Gives feedback and no points. The panel depends on the exact text of Answer, while the tick
// depends on the atom counts of both sides.
void QuestionaireController::SubmitAnswer() {
    for (auto& f : Fields) kit::Show(kit::ChildIfAny(f.get(), 2), false);
    if (isFormulaMatching_ || Question == "Finish") return;
    auto [lhs, rhs] = BalancedText(slots_, k_);
    const bool right = lhs + rhs == Answer;
    kit::Show(correctAnswerPanel.get(), !right);
    kit::Show(TickMark.get(), Balanced(AtomTable(slots_, k_)));
}

void QuestionaireController::ToggleHint(bool background) {
    if (!hintPanel) return;
    const bool open = !hintPanel->activeSelf();
    hintPanel->SetActive(open);
    if (auto* img = hintPanel->GetComponent<engine::Image>()) img->set_enabled(background);
    score_.HintUsed();
    // The stage picks the text: the formula while slots are being filled, the balanced equation
    // afterwards.
    Write(kit::ChildIfAny(hintPanel.get(), 1), RichFormula(isFormulaMatching_ ? CorrectFormulaTex : CorrectAnswerTex));
}

void QuestionaireController::ShowHint() { ToggleHint(true); }
void QuestionaireController::ShowCorrectAnswer() { ToggleHint(false); }

void QuestionaireController::Next() {
    for (auto& f : Fields) kit::Show(kit::ChildIfAny(f.get(), 2), false);
    auto [lhs, rhs] = BalancedText(slots_, k_);
    engine::Log::Info(lhs + rhs);
    // The event comes last because the activity answers it with Rebuild, which replaces this
    // panel. The question need not be solved; a part not awarded stays at "0" in its row.
    EventManager::TriggerEvent("NextQuestion", std::string());
}

void QuestionaireController::Finish() {
    Question = "Finish";
    kit::Show(questionsPanel.get(), false);
    kit::Show(resultsPanel.get(), true);
}

// ---- the activity ----------------------------------------------------------------------------

void ExperimentObjectQuestionaire::Awake() {
    Thin::Awake();
    // A list left out of the scene takes the quiz's own equations; lists of different lengths are
    // cut to the shortest, so that no question lacks its answer.
    if (questions.empty()) {
        // The five lists are filled together, so one index addresses the same question in all of
        // them.
        for (const Question& q : Questions()) {
            questions.push_back(q.words);
            formulae.push_back(q.formula);
            answers.push_back(q.answer);
            correctFormulaTexList.push_back(q.formulaTex);
            correctAnswerTexList.push_back(q.answerTex);
        }
    }
    // WriteQuestion checks its index against questions alone, so equal lengths are what keep its
    // reads of the other four lists in range. With lengths 12, 12, 11, 12 and 12, the first 11
    // questions remain.
    size_t n = std::min({questions.size(), formulae.size(), answers.size(), correctFormulaTexList.size(),
                         correctAnswerTexList.size()});
    if (n != questions.size())
        engine::Log::Warning("ExperimentObjectQuestionaire: the quiz's lists differ in length; " + std::to_string(n) +
                             " questions kept");
    for (auto* l : {&questions, &formulae, &answers, &correctFormulaTexList, &correctAnswerTexList}) l->resize(n);
}

void ExperimentObjectQuestionaire::Start() {
    // These three events come from the panel. Listening here rather than on the panel lets the
    // score and rows carry over from one question to the next; a payload of another type is
    // ignored.
    EventManager::StartListening("NextQuestion", [this](const std::any&) { NextQuestion(); }, this);
    EventManager::StartListening(
        "MatchFormula",
        [this](const std::any& a) {
            if (auto* r = std::any_cast<TableRowData>(&a)) MatchFormula(*r);
        },
        this);
    EventManager::StartListening(
        "MatchAnswer",
        [this](const std::any& a) {
            if (auto* r = std::any_cast<TableRowData>(&a)) MatchAnswer(*r);
        },
        this);
}

// The quiz state is cleared before the base class runs, so a panel created from then on is filled
// with question 1, zero rows and a score of 0.
void ExperimentObjectQuestionaire::Enable() {
    currentQuestionNumber = 1;
    resultRows.clear();
    score = 0;
    finishing_ = false;
    ScreenQuiz::Enable();
}

// The panel is looked up on each call and not stored, since Rebuild replaces it and a kept pointer
// would go stale.
QuestionaireController* ExperimentObjectQuestionaire::panel() const {
    return childObject() ? childObject()->GetComponentInChildren<QuestionaireController>(true) : nullptr;
}

void ExperimentObjectQuestionaire::WriteQuestion(QuestionaireController* p, int number) const {
    // Number 1 reads index 0. A number outside the lists leaves the panel's fields untouched.
    const int i = number - 1;
    if (i < 0 || i >= QuestionCount()) return;
    p->QuestionNumber = number;
    p->QuestionCount = QuestionCount();
    p->Question = questions[i];
    p->Formula = formulae[i];
    p->Answer = answers[i];
    p->CorrectFormulaTex = correctFormulaTexList[i];
    p->CorrectAnswerTex = correctAnswerTexList[i];
}

void ExperimentObjectQuestionaire::WriteRows(QuestionaireController* p) const {
    GameObject* rows = p->ResultTableContentParent.get();
    // A new panel knows nothing of earlier questions, so its rows are first set to zeros and then
    // overwritten from resultRows. Questions skipped or not reached keep their zeros.
    for (int a = 0; a < QuestionCount(); ++a)
        if (GameObject* r = kit::ChildIfAny(rows, a))
            if (auto* row = r->GetComponent<TableRow>()) row->Set({questions[a], "0", "0", "0"});
    for (const TableRowData& rec : resultRows) {
        // Records are matched to rows by the question's words, so those must be unique: with a
        // repeated text, the first row would receive the scores of both.
        auto at = std::find(questions.begin(), questions.end(), rec.question);
        if (at == questions.end()) continue;
        if (GameObject* r = kit::ChildIfAny(rows, static_cast<int>(at - questions.begin())))
            if (auto* row = r->GetComponent<TableRow>()) row->Set(rec);
    }
}

void ExperimentObjectQuestionaire::WriteScore() const {
    if (QuestionaireController* p = panel())
        if (p->ScoreText) kit::SetText(p->ScoreText.get(), "Your score: " + std::to_string(score));
}

// Fills a fresh panel before its Start reads the fields. WriteQuestion comes before the "Finish"
// mark, because it would otherwise overwrite the mark with the last question.
void ExperimentObjectQuestionaire::OnPanelCreated() {
    QuestionaireController* p = panel();
    if (!p) {
        kit::ReportMissing("a QuestionaireController in its panel", this);
        return;
    }
    WriteQuestion(p, currentQuestionNumber);
    WriteRows(p);
    if (finishing_) {
        p->Question = "Finish";
        WriteScore();
    }
    std::string name = gameObject()->name;
    if (p->PlayAgain) {
        // Earlier listeners are removed, so one click raises one reset event.
        p->PlayAgain->onClick.RemoveAllListeners();
        p->PlayAgain->onClick.AddListener([name] { EventManager::TriggerEvent("resetExperiment", name); });
    }
    WriteScore();
}

void ExperimentObjectQuestionaire::NextQuestion() {
    // An activity that is not running must not react, since the event reaches it over the shared
    // bus.
    if (!isActiveAndEnabled()) return;
    // With 12 questions, a call at 11 moves on to 12, and a call at 12 leaves the number alone and
    // asks for the results.
    if (currentQuestionNumber < QuestionCount()) {
        ++currentQuestionNumber;
        finishing_ = false;
    } else {
        // After the last question the new panel shows the results, and the quiz starts over at 1.
        finishing_ = true;
    }
    Rebuild();
    // The reset waits until after Rebuild, because OnPanelCreated reads both values to set up the
    // results screen.
    if (finishing_) {
        currentQuestionNumber = 1;
        finishing_ = false;
    }
}

// Adds the formula points and opens the question's record; MatchAnswer later completes that same
// record.
void ExperimentObjectQuestionaire::MatchFormula(const TableRowData& record) {
    score += Points(record.formulaScore);
    resultRows.push_back(record);
    WriteScore();
}

void ExperimentObjectQuestionaire::MatchAnswer(const TableRowData& record) {
    // Just the answer's points are added, as the formula's were counted in MatchFormula. Adding
    // totalScore would count them twice: 5 for each part must give 10, not 15.
    score += Points(record.answerScore);
    // The search runs from the back, so the latest record of the question is the one updated.
    auto it = std::find_if(resultRows.rbegin(), resultRows.rend(),
                           [&](const TableRowData& r) { return r.question == record.question; });
    if (it != resultRows.rend()) {
        it->answerScore = record.answerScore;
        it->totalScore = record.totalScore;
    } else {
        // Without an earlier formula record, the whole record is stored, so the row still appears
        // on later panels.
        resultRows.push_back(record);
    }
    WriteScore();
}

}  // namespace ChemicalEqAndReac
