/*
 * Runs a balance question from filling the two dropdowns to tipping the beam. A dropdown's value
 * is the index into its list of objects, and an object's name picks its molar mass, so names,
 * lists and dropdown entries have to agree. OnClickGenerateQuestion locks the choice and starts
 * the carries, OnClickSubmit turns away empty fields, and BalanceScaleAnim then marks the masses
 * and poses the beam. The choice is read from the dropdowns again at each stage instead of being
 * stored.
 */
#include "experiments/chemistry/mole/DropDownHandler.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/mole/Answers.h"
#include "experiments/chemistry/mole/Fields.h"
#include "experiments/chemistry/mole/Instructions.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace Mole {

namespace {
using List = std::vector<engine::Ref<engine::GameObject>>;

// A missing dropdown reads as 0, the same as "Select", so callers treat it as nothing chosen.
int ValueOf(const engine::Ref<engine::Dropdown>& d) { return d ? d->value() : 0; }

// The entry of a list that its dropdown has chosen (1 to 3), or null.
engine::GameObject* Chosen(const List& list, const engine::Ref<engine::Dropdown>& d) {
    // The size check covers a list with fewer than four entries, for which a valid dropdown value
    // would still run past the end.
    int v = ValueOf(d);
    return v >= 1 && v <= 3 && v < static_cast<int>(list.size()) ? list[v].get() : nullptr;
}

// A pan's right-answer mark: the first child of the pan's first child.
engine::GameObject* Mark(const engine::Ref<engine::GameObject>& pan) {
    return kit::ChildIfAny(kit::ChildIfAny(pan.get(), 0), 0);
}

// Shows the chosen entry of a list and hides the others; the chosen one's name, or "".
std::string ShowChosen(const List& list, int value) {
    // Value 0 matches no index, so the entries are all hidden and the empty name tells dropDown
    // that this pan has no substance yet.
    std::string name;
    for (int i = 1; i <= 3 && i < static_cast<int>(list.size()); ++i) {
        kit::Show(list[i], i == value);
        if (i == value && list[i]) name = list[i]->name;
    }
    return name;
}

// A submit before a substance's carry onto its pan has ended (quick clicks on the tour's Next make
// one) would leave it in the air where the carry stopped: the carry is taken to its end first.
void EndCarry(engine::GameObject* go) {
    auto* a = go ? go->GetComponent<engine::Animator>() : nullptr;
    if (!a || !a->enabled()) return;
    a->Play(DropDownHandler::kCarryState, 0, 1);
    // The zero-length update applies the end pose at once, because BalanceScaleAnim switches this
    // animator off right after the call.
    a->Update(0);
}

void SetName(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->text = s;
}
}  // namespace

// Matches the object's exact name; whatever is neither Water nor Salt gets cobalt's 59, so a
// renamed object would silently change the expected mass.
float DropDownHandler::LeftMolarMass(const std::string& name) {
    return name == "Water" ? 18.f : name == "Salt" ? 58.5f : 59.f;
}

// Works like LeftMolarMass, with ethanol's 46 as the fallback.
float DropDownHandler::RightMolarMass(const std::string& name) {
    return name == "Iron" ? 56.f : name == "Sulphur" ? 32.f : 46.f;
}

void DropDownHandler::Start() { PopulateList(); }

// Old options are cleared first, so filling the lists twice does not double them. The order of the
// names must follow the object lists: value 1 is Salt on the left and Iron on the right.
void DropDownHandler::PopulateList() {
    if (dropDown1) {
        dropDown1->ClearOptions();
        dropDown1->AddOptions(firstListNames);
    }
    if (dropDown2) {
        dropDown2->ClearOptions();
        dropDown2->AddOptions(secondListNames);
    }
}

// The index argument is ignored and both dropdowns are read, so a change of either one can be
// handled here.
void DropDownHandler::dropDown(int) {
    std::string left = ShowChosen(firstList, ValueOf(dropDown1));
    if (!left.empty()) {
        SetName(name1, left + " : ");
        Instructions::ShowCard(&Instructions::selectElement1Instruction, false);
        bool tour = Instructions::Running();
        Instructions::ShowCard(&Instructions::selectElement2Instruction, tour);
        if (tour && dropDown2) dropDown2->interactable = true;
    }
    std::string right = ShowChosen(secondList, ValueOf(dropDown2));
    if (!right.empty()) {
        SetName(name2, right + " : ");
        // With a left substance chosen, the lines above have just asked for this card, so one call
        // with both chosen passes straight on to the question card. A right substance chosen first
        // does not skip the left one's step.
        if (Instructions::Running() && Instructions::CardShown(&Instructions::selectElement2Instruction)) {
            Instructions::ShowCard(&Instructions::selectElement2Instruction, false);
            Instructions::ShowCard(&Instructions::generateQuestionInstruction, true);
            SetClickable(generateQuestion.get(), true);
        } else if (!Instructions::Running()) {
            Instructions::ShowCard(&Instructions::selectElement2Instruction, false);
            Instructions::ShowCard(&Instructions::generateQuestionInstruction, false);
        }
    }
    kit::ReportStep(kChooseSubstances);
}

void DropDownHandler::OnClickGenerateQuestion() {
    if (ValueOf(dropDown1) != 0 && ValueOf(dropDown2) != 0) {
        engine::Log::Info("Generating Question");
        kit::Show(generateQuestion, false);
        // Locked because submitting reads the dropdowns again: a later change would mark the
        // masses against other substances than the question's.
        if (dropDown1) dropDown1->interactable = false;
        if (dropDown2) dropDown2->interactable = false;
        kit::Show(question, true);
        kit::Show(image1, false);
        kit::Show(inputFieldImage, true);
        kit::Show(notes, true);
        Instructions::ShowCard(&Instructions::generateQuestionInstruction, false);
        Instructions::ShowCard(&Instructions::balNoticeBoardInstruction, Instructions::Running());
        engine::Log::Info("Value " + std::to_string(ValueOf(dropDown1)));
        for (engine::GameObject* chosen : {Chosen(firstList, dropDown1), Chosen(secondList, dropDown2)}) {
            // No state is named, so the animator is just switched on. A null entry from Chosen is
            // ignored by Animate.
            Animate(chosen, true);
            kit::Show(kit::ChildIfAny(chosen, 0), false);
        }
        kit::ReportStep(kGenerateQuestion);
    } else {
        // Refused with a pan still empty: the guidance stays on choosing (a report would skip it).
        engine::Log::Info("Please Select Element");
    }
}

void DropDownHandler::OnClickSubmit() {
    // A field that is not set counts as empty too, so nothing is submitted without all three.
    if (MarkEmpty({enteredMole.get(), inputField1.get(), inputField2.get()})) return;
    // Masses given from the question, without the formula, pass both steps: the answer's hint stays.
    if (kit::AtStep(kReadQuestion) || kit::AtStep(kBalanceFormula)) kit::ReportStep(kBalanceFormula);
    // Set before the coroutine starts, since its wrong-answer branch clears the flag without
    // waiting first and must have the last word.
    isClicked = true;
    StartCoroutine(BalanceScaleAnim());
    Instructions::ShowCard(&Instructions::balSubmitButtonInstruction, false);
    Instructions::ShowCard(&Instructions::balObserveInstruction, Instructions::Running());
}

engine::Routine DropDownHandler::BalanceScaleAnim() {
    std::optional<int> n = ReadWhole(TextOf(enteredMole.get()));
    std::optional<float> g1 = ReadDecimal(TextOf(inputField1.get())), g2 = ReadDecimal(TextOf(inputField2.get()));
    // Text that does not read as a whole number of moles and two decimal masses ends the run here,
    // before anything on the bench moves.
    if (!n || !g1 || !g2) co_return;
    engine::Log::Info("mole " + std::to_string(*n));
    if (engine::GameObject* left = Chosen(firstList, dropDown1); left && left->activeSelf()) {
        EndCarry(left);
        // The animator goes off so that it no longer drives the object, which then keeps its place
        // in the world while becoming the plate's child and so rides with the plate. This comes
        // before the marking, so wrong masses put the substance there as well.
        Animate(left, false);
        if (plate1) left->transform()->SetParent(plate1->transform(), true);
        atomic_mass = LeftMolarMass(left->name);
        // With 2 moles of Salt this is 2 * 58.5 = 117, the number that inputField1 has to hold.
        answer1 = static_cast<float>(*n) * atomic_mass;
    }
    if (engine::GameObject* right = Chosen(secondList, dropDown2); right && right->activeSelf()) {
        EndCarry(right);
        Animate(right, false);
        if (plate2) right->transform()->SetParent(plate2->transform(), true);
        atomic_mass = RightMolarMass(right->name);
        answer2 = static_cast<float>(*n) * atomic_mass;
    }
    answer = answer1 + answer2;
    bool leftRight = Approximately(*g1, answer1), rightRight = Approximately(*g2, answer2);
    if (leftRight && rightRight) {
        kit::Show(solution, false);
        kit::Show(notes, true);
        Tint(inputField1.get(), kGreen);
        Tint(inputField2.get(), kGreen);
        kit::Show(Mark(plate1), true);
        kit::Show(Mark(plate2), true);
        kit::ReportStep(kTypeMasses);
        co_await engine::WaitForSeconds(1);
        auto* a = balanceScale ? balanceScale->GetComponent<engine::Animator>() : nullptr;
        Animate(balanceScale.get(), true, kBalanceState);
        float length = a ? a->GetCurrentAnimatorStateInfo(0).length : 0;
        engine::Log::Info("balance " + Shortest(length));
        co_await engine::WaitForSeconds(length);
        // Switched off before the final pose is set by hand, or the animator could write over it.
        Animate(balanceScale.get(), false);
        engine::Vector3 beam{0, 0, 0}, p1{0, 0, 0}, p2{0, 0, 0};
        if (Approximately(answer1, answer2)) {
        } else if (answer1 > answer2) {
            // 1 mole of Salt against 1 of Iron gives 58.5 > 56: the beam turns to -5 degrees, the
            // left plate sinks to -0.041 and the right one rises to 0.09. Water's 18 against 56
            // takes the other branch. Equal masses keep the zeros, a level beam.
            beam = {-5, 0, 0}, p1 = {0, -0.041f, 0}, p2 = {0, 0.09f, 0};
        } else {
            beam = {5, 0, 0}, p1 = {0, 0.096f, 0}, p2 = {0, -0.056f, 0};
        }
        if (beamBalance) beamBalance->transform()->localRotation = engine::Quaternion::Euler(beam);
        if (plate1) plate1->transform()->localPosition = p1;
        if (plate2) plate2->transform()->localPosition = p2;
        co_await engine::WaitForSeconds(3);
    } else {
        isClicked = false;
        engine::Log::Info("Answers don't match");
        // Each field is judged by itself, so a right mass beside a wrong one is not turned red.
        if (!leftRight) Tint(inputField1.get(), kRed);
        if (!rightRight) Tint(inputField2.get(), kRed);
        kit::Show(Mark(plate1), false);
        kit::Show(Mark(plate2), false);
        kit::Show(notes, false);
        kit::Show(solution, true);
        const std::string moles = std::to_string(*n);
        // name1 and name2 already end in " : " from dropDown, so each mass follows its name
        // directly.
        if (solution_Text)
            solution_Text->text = moles + " mol  of " + (name1 ? name1->text : "") + Shortest(answer1) + " g \n" +
                                  moles + " mol  of " + (name2 ? name2->text : "") + Shortest(answer2) + " g ";
        co_await engine::WaitForSeconds(3);
    }
    // Reached after right and wrong masses alike. Running is asked again here because the tour may
    // have been closed during the waits.
    if (Instructions::Running()) {
        Instructions::ShowCard(&Instructions::balObserveInstruction, false);
        Instructions::ShowCard(&Instructions::balResetInstruction, true);
        Instructions::ResetButtonUsable(true);
    } else {
        Instructions::ShowCard(&Instructions::balResetInstruction, false);
    }
}

void DropDownHandler::ResetInputFields() {
    for (engine::InputField* f : {inputField1.get(), inputField2.get(), enteredMole.get()}) ClearField(f);
}

}  // namespace Mole
