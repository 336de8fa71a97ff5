// The types-of-reactions module's classes, by the names its scene uses ("ChemicalEqAndReac.UIManager").
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "experiments/chemistry/chemical_eq_and_reac/LabFrame.h"
#include "experiments/chemistry/chemical_eq_and_reac/Match.h"
#include "experiments/chemistry/chemical_eq_and_reac/Questionaire.h"

using namespace ChemicalEqAndReac;

// The quoted strings are separate from the C++ members beside them. Renaming a member in code
// leaves its listed name as it was, and the scene goes by the string, so change a string only
// together with the scene data that uses it.
QUILLET_REGISTER(ChemicalEqAndReacModule) {
    // Registered by type alone, with no field or method named here. The ChemicalEqAndReac:: prefix
    // on four of them picks this namespace's class explicitly: the using directive above also
    // leaves global names visible, so an unqualified name found in both places would be ambiguous.
    kit::RegisterThin<Lab, EventManager, UIManager, Controller, ExperimentObject, ChemicalEqAndReac::InteractiveObjectTrigger,
                      ChemicalEqAndReac::ObserveTrigger, InferencePanelSetText, bubbleRelease, BubbleScript,
                      FlameLevel, InstructionDataScript, MouseMovement, CameraSwitch, MouseCursor,
                      ChemicalEqAndReac::ZoomManager, ChemicalEqAndReac::InstructionZoom>();

    // The scene supplies the template, the bubble holder and the step lists. The panel copy, the
    // step counter and the run counter are not listed, because OnActivate and Reset manage them at
    // run time. guidedSteps and instructionSequence belong together by index: entry 2 of one is
    // the text for entry 2 of the other.
    kit::ClassOf<Lab, ScreenQuiz>()
        .Field("ExperimentPrefab", &ScreenQuiz::ExperimentPrefab)
        .Field("experimentInstructionUIParent", &ScreenQuiz::experimentInstructionUIParent)
        .Field("instructionPrefab", &ScreenQuiz::instructionPrefab)
        .Field("guidedSteps", &ScreenQuiz::guidedSteps)
        .Field("instructionSequence", &ScreenQuiz::instructionSequence)
        .Method("Enable", &ScreenQuiz::Enable)
        .Method("Disable", &ScreenQuiz::Disable)
        .Method("Reset", &ScreenQuiz::Reset);
    using EQ = ExperimentObjectQuestionaire;
    // NextQuestion is the one method of this class offered by name here; the other entries are
    // data fields.
    kit::ClassOf<Lab, EQ>()
        .Field("questions", &EQ::questions)
        .Field("formulae", &EQ::formulae)
        .Field("answers", &EQ::answers)
        .Field("correctFormulaTexList", &EQ::correctFormulaTexList)
        .Field("correctAnswerTexList", &EQ::correctAnswerTexList)
        .Method("NextQuestion", &EQ::NextQuestion);
    // These two use the short form again, while the controllers around them spell out their
    // members.
    kit::RegisterThin<Lab, ExperimentObjectMatch, TableRow>();
    using QC = QuestionaireController;
    // CheckChemicalFormula, ResetButton and PlayAgain are registered as fields although they read
    // like actions. The callable names are those passed to Method, such as CheckFormula and
    // ResetFields, so a caller that goes by name must not mix the two groups.
    kit::ClassOf<Lab, QC>()
        .Field("QuestionNumber", &QC::QuestionNumber)
        .Field("Question", &QC::Question)
        .Field("Formula", &QC::Formula)
        .Field("Answer", &QC::Answer)
        .Field("CorrectFormulaTex", &QC::CorrectFormulaTex)
        .Field("CorrectAnswerTex", &QC::CorrectAnswerTex)
        .Field("Fields", &QC::Fields)
        .Field("Elements", &QC::Elements)
        .Field("MoleculesAmount", &QC::MoleculesAmount)
        .Field("LHSPlus", &QC::LHSPlus)
        .Field("RHSPlus", &QC::RHSPlus)
        .Field("ElementColumn", &QC::ElementColumn)
        .Field("LHSColumn", &QC::LHSColumn)
        .Field("RHSColumn", &QC::RHSColumn)
        .Field("BalancingTable", &QC::BalancingTable)
        .Field("TickMark", &QC::TickMark)
        .Field("questionsPanel", &QC::questionsPanel)
        .Field("resultsPanel", &QC::resultsPanel)
        .Field("hintPanel", &QC::hintPanel)
        .Field("correctAnswerPanel", &QC::correctAnswerPanel)
        .Field("ResultTableContentParent", &QC::ResultTableContentParent)
        .Field("QuestionNumberText", &QC::QuestionNumberText)
        .Field("EquationText", &QC::EquationText)
        .Field("ScoreText", &QC::ScoreText)
        .Field("CheckChemicalFormula", &QC::CheckChemicalFormula)
        .Field("ResetButton", &QC::ResetButton)
        .Field("PlayAgain", &QC::PlayAgain)
        .Method("SetupFields", &QC::SetupFields)
        .Method("UpdateQuestion", &QC::UpdateQuestion)
        .Method("ResetFields", &QC::ResetFields)
        .Method("CheckFormula", &QC::CheckFormula)
        .Method("IncrementMoleculeAmount", &QC::IncrementMoleculeAmount)
        .Method("DecreaseMoleculeAmount", &QC::DecreaseMoleculeAmount)
        .Method("UpdateFormula", &QC::UpdateFormula)
        .Method("SubmitAnswer", &QC::SubmitAnswer)
        .Method("ShowHint", &QC::ShowHint)
        .Method("ShowCorrectAnswer", &QC::ShowCorrectAnswer)
        .Method("Next", &QC::Next)
        .Method("Finish", &QC::Finish);
    using MC = MatchController;
    // submit is a field here and not an action; Retry is the only method this class lists.
    kit::ClassOf<Lab, MC>()
        .Field("LHSButtons", &MC::LHSButtons)
        .Field("RHSButtons", &MC::RHSButtons)
        .Field("TickMarks", &MC::TickMarks)
        .Field("submit", &MC::submit)
        .Field("WrongAnswerPanel", &MC::WrongAnswerPanel)
        .Method("Retry", &MC::Retry);
}
