#pragma once
// The balancing quiz: the panel (`QuestionaireController`) and the activity that asks its
// questions one panel at a time (`ExperimentObjectQuestionaire`), with the results rows
// (`TableRow`) and the score record they pass on the bus (`TableRowData`).
//
// On the panel the student picks a slot, then element buttons (the same element again raises its
// subscript), checks the formula, then raises and lowers the coefficients while the table counts
// each side's atoms, and submits. Each question gives 5 for the formula and 5 for the balance, 0 for
// a part during which the hint or the answer was opened; each part is awarded once.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/chemical_eq_and_reac/Balancing.h"
#include "experiments/chemistry/chemical_eq_and_reac/LabFrame.h"
#include "experiments/chemistry/chemical_eq_and_reac/ScreenQuiz.h"

namespace ChemicalEqAndReac {

struct TableRowData {
    std::string question, formulaScore = "0", answerScore = "0", totalScore = "0";
};

// A results row: the question's three scores in its children 1 to 3.
class TableRow : public Lab::Thin<TableRow, engine::Behaviour, "TableRow"> {
  public:
    std::string question, formulaScore = "0", answerScore = "0", totalScore = "0";
    void OnEnable() override { Show(); }
    void Set(const TableRowData& d);
    void Show();
};

class QuestionaireController : public Lab::Thin<QuestionaireController, engine::Behaviour, "QuestionaireController"> {
  public:
    // The question (the activity writes it before the panel's first frame).
    int QuestionNumber = 1;
    int QuestionCount = 12;
    std::string Question = "Nitrogen + Hydrogen -> Ammonia";
    std::string Formula, Answer, CorrectFormulaTex, CorrectAnswerTex;

    // The panel's objects.
    std::vector<engine::Ref<engine::GameObject>> Fields;    // 13 slots: symbol (0), subscript (1), marker (2)
    std::vector<engine::Ref<engine::GameObject>> Elements;  // element buttons, symbol at child 0
    std::vector<engine::Ref<engine::GameObject>> MoleculesAmount;  // 4 coefficient controls
    engine::Ref<engine::GameObject> LHSPlus, RHSPlus;
    std::vector<engine::Ref<engine::Component>> ElementColumn, LHSColumn, RHSColumn;
    engine::Ref<engine::GameObject> BalancingTable, TickMark, questionsPanel, resultsPanel, hintPanel,
        correctAnswerPanel, ResultTableContentParent;
    engine::Ref<engine::Component> QuestionNumberText, EquationText, ScoreText;
    engine::Ref<engine::Button> CheckChemicalFormula, ResetButton, PlayAgain;

    void Start() override;

    void SetupFields();
    void UpdateQuestion();
    void SelectField(const std::string& name);
    void SelectElement(const std::string& name);
    void ResetFields();
    void CheckFormula();
    void IncrementMoleculeAmount(int control);
    void DecreaseMoleculeAmount(int control);
    void UpdateFormula();
    void SubmitAnswer();
    void ShowHint();
    void ShowCorrectAnswer();
    void Next();
    void Finish();

    // The panel's state, for what a student would read.
    const Slots& slots() const { return slots_; }
    const Coefficients& coefficients() const { return k_; }
    const QuestionScore& questionScore() const { return score_; }
    bool formulaStage() const { return isFormulaMatching_; }
    int selectedField() const { return selected_; }

  private:
    void ShowSlot(int i);
    void ShowTable(const std::vector<AtomRow>& rows);
    void ToggleHint(bool background);
    TableRowData Record() const;
    TableRow* Row() const;
    Slots slots_;
    Coefficients k_{1, 1, 1, 1};
    QuestionScore score_;
    bool isFormulaMatching_ = true;
    int selected_ = -1;
    bool listening_ = false;
};

class ExperimentObjectQuestionaire
    : public Lab::Thin<ExperimentObjectQuestionaire, ScreenQuiz, "ExperimentObjectQuestionaire"> {
  public:
    // One entry per question; empty lists take the quiz's twelve equations.
    std::vector<std::string> questions, formulae, answers, correctFormulaTexList, correctAnswerTexList;
    int currentQuestionNumber = 1;
    int score = 0;
    std::vector<TableRowData> resultRows;

    void Awake() override;
    void Start() override;
    void Enable() override;

    void NextQuestion();
    void MatchFormula(const TableRowData& record);
    void MatchAnswer(const TableRowData& record);

    QuestionaireController* panel() const;
    int QuestionCount() const { return static_cast<int>(questions.size()); }

  protected:
    void OnPanelCreated() override;

  private:
    void WriteQuestion(QuestionaireController* p, int number) const;
    void WriteRows(QuestionaireController* p) const;
    void WriteScore() const;
    bool finishing_ = false;
};

}  // namespace ChemicalEqAndReac
