/*
 * Returns the bench to the start of the learn or quiz mode and handles the module's close control.
 * Reset works through the singletons in turn: mode, burner, wire, selection, camera, then the
 * plates' own texts and flames. It ends by moving the guided tour on to its quiz card if the reset
 * card was on show.
 */
#include "experiments/chemistry/flame_test/UIManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/flame_test/BunsenController.h"
#include "experiments/chemistry/flame_test/FlameType.h"
#include "experiments/chemistry/flame_test/Instructions.h"
#include "experiments/chemistry/flame_test/MouseMovement.h"
#include "experiments/chemistry/flame_test/Plate.h"
#include "experiments/chemistry/flame_test/SaltController.h"
#include "experiments/chemistry/flame_test/WireController.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/WayBack.h"

namespace FlameTest {

void UIManager::Awake() {
    Thin::Awake();
    if (backButton && engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer)
        backButton->gameObject()->SetActive(false);
}

void UIManager::CloseMe() {
    engine::Log::Info("this function use to close the application");
    kit::TakeTheWayBack(kModule);
}

void UIManager::Reset() {
    FlameType* mode = FlameType::instance.get();
    WireController* wire = WireController::instance.get();
    // Learn is tested first and any other state of an existing mode counts as quiz; with no
    // FlameType neither branch runs, but the bench is still put back.
    if (mode && mode->isLearnClicked) {
        mode->ResetLearn();
        if (wire) {
            kit::Show(wire->infoText, true);
            kit::Show(wire->resetPopUp, false);
        }
        kit::Show(mode->identifySaltText, false);
        if (Plate::instance) kit::Show(Plate::instance->saltInferenceText, false);
        // Delayed by 1, so the guidance jumps to the salt step after the rest of this reset has
        // run.
        Invoke("ResetContextualHelp", 1);
    } else if (mode) {
        mode->ResetQuiz();
    }
    if (BunsenController* burner = BunsenController::instance.get()) {
        burner->SetClickable(false);
        kit::Show(burner->flame, false);
        burner->transform()->localRotation = engine::Quaternion::Euler(0, 0, 0);
        if (burner->flame) burner->flame->transform()->localScale = BunsenController::kFlameScale;
    }
    if (wire) {
        wire->PutBack();
        // A flame test cut short must not wake after its wait, or it would jump the guidance to
        // kFlameSeen and bring up the result on a bench already reset.
        wire->StopAllCoroutines();
    }
    SaltController* salts = SaltController::instance.get();
    if (salts) salts->ClearSelection();
    MouseMovement::SetZoom(50);
    // The stopped routine never reaches its own hiding of the flame, and ClearSelection has
    // dropped the reference to it, so every plate is gone through instead of the selected one.
    if (salts)
        for (auto& p : salts->plates)
            if (Plate* plate = p ? p->GetComponent<Plate>() : nullptr) {
                kit::Show(plate->saltInferenceText, false);
                kit::Show(plate->flame, false);
            }
    // The flame routine puts this card up at the end of a guided test. Here it gives way to the
    // quiz card, with the quiz button as the way on and the learn button, reset and plates locked.
    if (Instructions::CardShown(&Instructions::resetInstruction)) {
        Instructions::Card(&Instructions::resetInstruction, false);
        Instructions::Card(&Instructions::quizModeInstruction, true);
        if (mode) {
            SetClickable(mode->quizButton.get(), true);
            SetClickable(mode->learnButton.get(), false);
        }
        SetClickable(Instructions::instance->reset.get(), false);
        if (salts) salts->SetPlatesClickable(false);
    }
}

void UIManager::ResetContextualHelp() { kit::JumpToStep(kSelectSalt); }

}  // namespace FlameTest
