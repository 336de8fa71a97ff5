/*
 * Switches the flame test between learning and quiz, and lays the bench out for each. A click sets
 * the two flags and button colours, then has UIManager reset and jumps to the salt-selection step;
 * the flags come first, so whatever the reset runs already sees the new mode. ResetLearn and
 * ResetQuiz share LayOut, which puts plates and labels back in place.
 */
#include "experiments/chemistry/flame_test/FlameType.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/chemistry/flame_test/BunsenController.h"
#include "experiments/chemistry/flame_test/CameraSwitchFlameTest.h"
#include "experiments/chemistry/flame_test/Instructions.h"
#include "experiments/chemistry/flame_test/QuizManager.h"
#include "experiments/chemistry/flame_test/SaltController.h"
#include "experiments/chemistry/flame_test/UIManager.h"
#include "experiments/chemistry/flame_test/WireController.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace FlameTest {

namespace {
void Tint(const engine::Ref<engine::Button>& b, engine::Color c) {
    if (!b) return;
    if (auto* image = b->gameObject()->GetComponent<engine::Image>()) image->color = c;
}

// A plate shown at its first place, its box collider on, its label shown or hidden.
void LayOut(SaltController* salts, size_t i, bool labelled, const engine::Object* asker) {
    engine::GameObject* plate = salts->plates[i].get();
    if (!plate) return;
    plate->SetActive(true);
    SetCollider(plate, true, asker);
    // Plates beyond the end of `positions` are still shown and made clickable, but stay where they
    // are. Labels follow the same rule with `LabelPositions`.
    if (i < salts->positions.size()) plate->transform()->localPosition = salts->positions[i];
    if (engine::GameObject* label = SaltController::LabelOf(plate)) {
        if (i < salts->LabelPositions.size()) label->transform()->localPosition = salts->LabelPositions[i];
        label->SetActive(labelled);
    }
}
}  // namespace

void FlameType::Start() {
    isLearnClicked = true;
    Colour(true);
}

void FlameType::Colour(bool learn) {
    Tint(learnButton, learn ? clickedColour : unclickedColour);
    Tint(quizButton, learn ? unclickedColour : clickedColour);
}

void FlameType::OnClickedLearn() {
    isLearnClicked = true;
    isQuizClicked = false;
    Colour(true);
    if (UIManager::instance) UIManager::instance->Reset();
    kit::JumpToStep(kSelectSalt);
}

void FlameType::OnClickedQuiz() {
    // The camera goes to the front before the reset. OnClickedLearn makes no such call itself,
    // though ResetLearn does.
    CameraSwitchFlameTest::Front();
    isLearnClicked = false;
    isQuizClicked = true;
    Colour(false);
    if (QuizManager::instance) kit::Show(QuizManager::instance->questionCount, true);
    if (UIManager::instance) UIManager::instance->Reset();
    kit::JumpToStep(kSelectSalt);
    // Happens only in the tour, while its quiz card is showing. LayOut switches on the collider of
    // each plate it lays out, so the limit to one plate has to come after the reset, or a layout
    // would undo it.
    if (Instructions::CardShown(&Instructions::quizModeInstruction)) {
        Instructions::Card(&Instructions::quizModeInstruction, false);
        Instructions::Card(&Instructions::selectSaltQuizInstruction, true);
        if (SaltController::instance) SaltController::instance->OnlyPlateClickable(9);
    }
}

// The camera turns to the front even when there is no SaltController; the rest is then skipped.
void FlameType::ResetLearn() {
    CameraSwitchFlameTest::Front();
    SaltController* salts = SaltController::instance.get();
    if (!salts) return;
    for (size_t i = 0; i < salts->plates.size(); ++i) {
        // Only the first kLearnPlates plates are laid out, with labels; the others are hidden
        // along with the second table.
        if (i < static_cast<size_t>(kLearnPlates))
            LayOut(salts, i, true, this);
        else
            kit::Show(salts->plates[i], false);
    }
    kit::Show(salts->table2, false);
    if (QuizManager* quiz = QuizManager::instance.get()) {
        kit::Show(quiz->questionCount, false);
        kit::Show(quiz->quizUI, false);
        kit::Show(quiz->scoreUI, false);
    }
    kit::Show(salts->turnOnBurnerImage, false);
    kit::Show(salts->clickOnWireImage, false);
    // The image stays off while the tour's own card asks for a salt, so the two prompts never show
    // together.
    kit::Show(salts->selectSaltImage, !Instructions::CardShown(&Instructions::selectSaltQuizInstruction));
}

void FlameType::ResetQuiz() {
    SaltController* salts = SaltController::instance.get();
    // Without a SaltController nothing at all is reset, the scores included.
    if (!salts) return;
    if (WireController* wire = WireController::instance.get()) {
        kit::Show(wire->infoText, false);
        kit::Show(wire->resetPopUp, false);
    }
    kit::Show(identifySaltText, true);
    kit::Show(salts->table, true);
    kit::Show(salts->table2, true);
    kit::Show(salts->selectSaltImage, true);
    kit::Show(salts->turnOnBurnerImage, false);
    kit::Show(salts->clickOnWireImage, false);
    // The quiz uses every plate and hides the labels, since they would give the answers away.
    for (size_t i = 0; i < salts->plates.size(); ++i) LayOut(salts, i, false, this);
    if (QuizManager::instance) QuizManager::instance->ResetScores();
}

}  // namespace FlameTest
