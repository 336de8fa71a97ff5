/*
 * Runs the question panels that follow the crane lifts, and sets the pace of the testing machine.
 * A numeric quiz copies its answer from the bench's static readings when its panel is shown, while
 * an ordering question compares dropdown choices with a fixed sequence. In both, a wrong answer
 * leads to Retry, which keeps the panel open, and a right or revealed one to EndQuiz, which
 * restores the controls and hides it. ElongationHandler works by polling: each frame it reads the
 * process state, opens its question once the bench is idle, and adjusts the global time scale.
 */
#include "experiments/physics/elasticity/Quizzes.h"

#include <map>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/labframe/ControlUIObject.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "experiments/physics/elasticity/CraneBenches.h"

namespace Elasticity {

namespace {
void ShowText(const engine::Ref<engine::Component>& c, bool on) {
    if (c) kit::Show(c->gameObject(), on);
}
}  // namespace

// ---- numeric crane quizzes ---------------------------------------------------------------------

void CraneQuiz::OnEnable() {
    // The answer is a snapshot of the last lift, so the reading must be taken before the panel is
    // shown. The object's name picks the question: Case1Quiz gives the modulus and asks for the
    // extension, Case2Quiz the reverse. Under another name CorrectAnswer keeps its earlier value.
    const CraneReadings& r = Readings();
    const std::string& name = gameObject()->name;
    if (name == "Case1Quiz") {
        CorrectAnswer = r.DeltaL;
        kit::SetText(SubText.get(), GivenModulus(r));
    } else if (name == "Case2Quiz") {
        CorrectAnswer = Modulus(r);
        kit::SetText(SubText.get(), GivenExtension(r));
    }
    kit::SetText(AnswerText.get(), CellText(CorrectAnswer));
}

void CraneQuiz::Update() {
    // A missing input field counts as empty and keeps the button locked.
    if (SubmitButton) SubmitButton->interactable = InputField && !InputField->text().empty();
}

void CraneQuiz::SetInputs(bool on) {
    if (SubmitButton) SubmitButton->interactable = on;
    if (ShowAnsButton) ShowAnsButton->interactable = on;
    if (InputField) InputField->interactable = on;
}

void CraneQuiz::CheckCorrectAnswer() {
    auto right = AnswerMatches(InputField ? InputField->text() : std::string(), CorrectAnswer);
    if (!right) return;  // not a number: the panel stays as it is
    kit::Show(*right ? CorrectMark.get() : WrongMark.get(), true);
    // Both routines wait two seconds before they unlock the inputs, so the lock on the next line
    // holds first even though the routine is started before it.
    StartCoroutine(*right ? EndQuiz() : Retry());
    SetInputs(false);
}

// Revealing the answer ends the quiz as a right answer does; there is no further try.
void CraneQuiz::ShowCorrectAnswer() {
    ShowText(AnswerText, true);
    if (SubmitButton) SubmitButton->interactable = false;
    StartCoroutine(EndQuiz());
}

engine::Routine CraneQuiz::Retry() {
    co_await engine::WaitForSeconds(2);
    kit::Show(WrongMark.get(), false);
    SetInputs(true);
    // With the field empty again, Update locks the submit button until something is typed.
    if (InputField) InputField->set_text("");
}

engine::Routine CraneQuiz::EndQuiz() {
    co_await engine::WaitForSeconds(2);
    // Everything is put back before the panel is hidden, so the next opening starts with no marks,
    // no answer showing and an empty field.
    ShowText(AnswerText, false);
    SetInputs(true);
    kit::Show(CorrectMark.get(), false);
    kit::Show(WrongMark.get(), false);
    if (InputField) InputField->set_text("");
    gameObject()->SetActive(false);
}

const CraneReadings& CraneQuizController::Readings() const { return TensileStress::readings; }
std::string CraneQuizController::GivenModulus(const CraneReadings& r) const {
    // The power of ten is only in the text. A stored 200 stands for 200 x 10^9, and Modulus builds
    // the expected answer from the plain 200.
    return "(young's modulus = " + engine::ToString(r.YoungsModulus) + " x 10<sup>9</sup>)";
}
std::string CraneQuizController::GivenExtension(const CraneReadings& r) const {
    return "(\u0394L = " + CellText(r.DeltaL) + " x 10<sup>-11</sup>)";
}
Cell CraneQuizController::Modulus(const CraneReadings& r) const { return CellOf(r.YoungsModulus); }

const CraneReadings& CraneQuizControllerShearing::Readings() const { return ShearingStress::readings; }
std::string CraneQuizControllerShearing::GivenModulus(const CraneReadings& r) const {
    return "(Shearing modulus = " + engine::ToString(r.ShearModulus) + ")";
}
std::string CraneQuizControllerShearing::GivenExtension(const CraneReadings& r) const {
    // The shearing bench keeps its displacement in the same DeltaL field; only the label differs,
    // and no power of ten is shown.
    return "(\u0394x = " + CellText(r.DeltaL) + ")";
}
Cell CraneQuizControllerShearing::Modulus(const CraneReadings& r) const { return CellOf(r.ShearModulus); }

// ---- ordering questions ---------------------------------------------------------------------------

void OrderingQuestion::SetInputs(bool on) {
    if (SubmitButton) SubmitButton->interactable = on;
    if (ShowAnsButton) ShowAnsButton->interactable = on;
    for (auto& d : DropDowns)
        if (d) d->interactable = on;
}

void OrderingQuestion::CheckCorrectAnswer() {
    correctAnswers = 0;
    for (auto& d : DropDowns)
        if (d) d->interactable = false;
    for (size_t i = 0; i < DropDowns.size() && i < sequence.size(); ++i)
        if (DropDowns[i] && DropDowns[i]->value() == sequence[i]) ++correctAnswers;
    // Exactly four matches are required, so the dropdowns and the sequence must both have four
    // entries; with three, no answer could be right. For the sequence 1, 3, 0, 2, the choices 1,
    // 3, 2, 0 give two matches and count as incorrect.
    const bool right = correctAnswers == 4;
    kit::SetText(ResultText.get(), right ? "Correct!" : "Incorrect, please try again");
    ShowText(ResultText, true);
    StartCoroutine(right ? EndQuiz() : Retry());
    if (ShowAnsButton) ShowAnsButton->interactable = false;
}

// Each sequence entry is an option index into the dropdown at the same position. With options A,
// B, C, D everywhere, the sequence 2, 0, 3, 1 gives "C>A>D>B" followed by OrderTail(). An entry
// without a name still keeps its separator, as in "C>>D>B".
std::string OrderingQuestion::RightOrder() const {
    std::string out;
    for (size_t i = 0; i < 4 && i < DropDowns.size() && i < sequence.size(); ++i) {
        if (i) out += ">";
        const engine::Dropdown* d = DropDowns[i].get();
        // An entry naming no option (or a missing dropdown) gives an empty name, not a crash.
        if (d && sequence[i] >= 0 && sequence[i] < static_cast<int>(d->options.size()))
            out += d->options[sequence[i]].text;
    }
    return out + OrderTail();
}

void OrderingQuestion::ShowCorrectAnswer() {
    kit::SetText(AnswerText.get(), RightOrder());
    ShowText(AnswerText, true);
    if (SubmitButton) SubmitButton->interactable = false;
    StartCoroutine(EndQuiz());
}

engine::Routine OrderingQuestion::Retry() {
    co_await engine::WaitForSeconds(2);
    ShowText(ResultText, false);
    // The dropdowns keep their values, so the student corrects the last order instead of starting
    // again.
    SetInputs(true);
}

engine::Routine OrderingQuestion::EndQuiz() {
    co_await engine::WaitForSeconds(EndSeconds());
    ShowText(AnswerText, false);
    SetInputs(true);
    ShowText(ResultText, false);
    gameObject()->SetActive(false);
}

// ---- the testing machine's pace ---------------------------------------------------------------

void ElongationHandler::Start() {
    // True means the question is still to be opened; Update sets it to false once it has shown it.
    shownQuiz = true;
    if (kit::GuidedTour::IsOn(kModule) && FirstInstruction) FirstInstruction->SetActive(true);
}

void ElongationHandler::Update() {
    const PSTATE now = ExperimentObject::pState;
    if (shownQuiz) {
        bool done = true;
        for (auto& s : specimen)
            if ((s && s->activeSelf()) || now != PSTATE::NULL_) {
                enableQuiz = false;
                done = false;
                break;
            }
        // An empty list passes the loop with nothing checked, so it must not raise enableQuiz.
        if (done && !specimen.empty()) enableQuiz = true;
        // The question opens once: shown again every frame it could never be closed.
        if (done && enableQuiz && firstQuiz) {
            firstQuiz->SetActive(true);
            shownQuiz = false;
        }
    }
    if (now == PSTATE::NULL_) engine::Time::timeScale = 1;
    if (now == PSTATE::ElongationEnd || now == PSTATE::CompressionEnd) {
        engine::Time::timeScale = 1;
        if (fastForward) fastForward->interactable = false;
    }
    if (now == PSTATE::ElongationStart || now == PSTATE::StartCompression) {
        // At 0.2, three seconds of scene time take fifteen real seconds, which gives time to watch
        // the test.
        engine::Time::timeScale = 0.2f;
        if (fastForward) fastForward->interactable = true;
    }
}

// The time scale is global and outlives this handler; without the reset, removing the bench during
// a test would leave the whole program slowed.
void ElongationHandler::OnDestroy() { engine::Time::timeScale = 1; }
void ElongationHandler::NormalSpeed() { engine::Time::timeScale = 1; }
void ElongationHandler::SlowSpeed() { engine::Time::timeScale = 0.2f; }
// The explicit std::string matters: the bare character array would travel as a const char*, which
// an any_cast to std::string does not match.
void ElongationHandler::EndExperimentInstruction() { EventManager::TriggerEvent("instructionEnd", std::string(kCompression)); }
void ElongationHandler::EndExperimentInstructionE() { EventManager::TriggerEvent("instructionEnd", std::string(kElongation)); }

}  // namespace Elasticity
