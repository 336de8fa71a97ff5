/*
 * Turns a press on a dish into the salt under test: the dish moves beside the burner, and its
 * name, flame and inference go into SaltController, where later steps and the quiz's scoring read
 * them. FlameType's isLearnClicked picks the branch, and QuizManager's count tells whether the
 * burner step is still needed. Changes for a running tour come after both branches, so they
 * override the hints and locks set there.
 */
#include "experiments/chemistry/flame_test/Plate.h"

#include "engine/core/Transform.h"
#include "experiments/chemistry/flame_test/BunsenController.h"
#include "experiments/chemistry/flame_test/FlameType.h"
#include "experiments/chemistry/flame_test/Instructions.h"
#include "experiments/chemistry/flame_test/QuizManager.h"
#include "experiments/chemistry/flame_test/SaltController.h"
#include "experiments/chemistry/flame_test/UIManager.h"
#include "experiments/chemistry/flame_test/WireController.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace FlameTest {

void Plate::Start() {
    newPlatePosition = kBesideBurner;
    newLabelPosition = kLabelBesideBurner;
}

// Needs a plate that is not null; a plate without a label still moves. The label's offset is in
// the plate's own scaled units: x is 0.18 / 0.008 = 22.5.
void Plate::MoveBesideBurner(engine::GameObject* plate) {
    plate->transform()->localPosition = kBesideBurner;
    if (engine::GameObject* label = SaltController::LabelOf(plate))
        label->transform()->localPosition = kLabelBesideBurner;
}

// Uses SaltController without a check, so a caller must have made sure it exists, as OnMouseDown
// does. The salt's name is not set here; the caller writes it.
void Plate::MarkSelected() {
    SaltController* salts = SaltController::instance.get();
    salts->activePlate = engine::Ref<engine::GameObject>(gameObject());
    SetCollider(gameObject(), false, this);
    salts->flameObject = flame;
    salts->inferenceImage = saltInferenceText;
    kit::Show(salts->selectSaltImage, false);
    kit::Show(salts->turnOnBurnerImage, true);
    if (BunsenController::instance) BunsenController::instance->SetClickable(true);
}

void Plate::OnMouseDown() {
    SaltController* salts = SaltController::instance.get();
    FlameType* mode = FlameType::instance.get();
    if (!salts || !mode) {
        kit::ReportMissing(!salts ? "the bench's salt controller" : "the learn and quiz mode switch", this);
        return;
    }
    if (mode->isLearnClicked) {
        // The reset comes before the new selection is written, so it cannot wipe it.
        if (UIManager::instance) UIManager::instance->Reset();
        if (WireController::instance) kit::Show(WireController::instance->infoText, false);
        MoveBesideBurner(gameObject());
        salts->activeSalt = plateName;
        MarkSelected();
        if (salts->activeSalt == kSodiumSalt) {
            kit::ReportStep(kSodiumChosen);
            // The end of this method jumps to kSelectSalt at once; this delayed call then moves
            // the guidance on. The method is given by name as text, so renaming it means changing
            // the string too.
            Invoke("ResetContextualHelpSodiumSalt", 1);
        } else {
            kit::ReportStep(kOtherSaltChosen);
            Invoke("ResetContextualHelpPotassiumSalt", 1);
        }
    } else {
        salts->activeSalt = plateName;
        // The quiz needs the colour as well: CheckAnswer writes it behind the salt's name in the
        // score table.
        salts->flameColour = flameColor;
        MoveBesideBurner(gameObject());
        MarkSelected();
        // One dish per question: the others stay locked until QuizManager::ResetNext frees them
        // after the answer is scored.
        salts->SetPlatesClickable(false);
        // From the second question on the burner is still alight: straight to the wire.
        if (QuizManager::instance && QuizManager::instance->count > 0) {
            // MarkSelected has just asked for the burner and made it clickable. With count at 1 or
            // more both are taken back, and the wire can be pressed instead.
            kit::Show(salts->turnOnBurnerImage, false);
            if (BunsenController::instance) {
                BunsenController::instance->SetClickable(false);
                if (WireController::instance) SetCollider(WireController::instance->gameObject(), true, this);
            }
            kit::Show(salts->clickOnWireImage, true);
        }
    }
    if (Instructions::Running()) {
        Instructions::Card(&Instructions::selectSaltInstruction, false);
        Instructions::Card(&Instructions::selectSaltQuizInstruction, false);
        kit::Show(salts->turnOnBurnerImage, false);
        Instructions::Card(&Instructions::clickOnBurnerInstruction, true);
        // These indexes must match kTourSalt and kTourQuizSalt in Instructions.cpp, or the tour
        // would free a different dish from the one its cards mean.
        salts->OnlyPlateClickable(mode->isLearnClicked ? 1 : 9);
        // That is this plate, now under test: a second press would start the test over mid-way.
        SetCollider(gameObject(), false, this);
    }
    // In the quiz the guidance goes on to the burner (the wire once the burner burns from the first
    // question), not back to choosing a salt, which the student has just done.
    if (mode->isLearnClicked)
        kit::JumpToStep(kSelectSalt);
    else
        kit::JumpToStep(QuizManager::instance && QuizManager::instance->count > 0 ? kDipWire : kLightBurner);
}

void Plate::ResetContextualHelpSodiumSalt() { kit::JumpToStep(kLightBurner); }
// Runs for every salt other than sodium, whatever its name suggests.
void Plate::ResetContextualHelpPotassiumSalt() { kit::JumpToStep(kOtherSaltBurner); }

}  // namespace FlameTest
