/*
 * Runs the guided tour as a chain of button handlers, which swap one card for another and do the
 * matching step on the bench through the other controllers' instances. The bench learns of the
 * tour through Running(), which Plate and QuizManager test to move the cards on and lock dishes
 * themselves. Controls are locked at the start and freed step by step, so the order of the steps
 * matters, and the exit handler has to lift whatever locks are left. The controllers' instances
 * are tested before use, so a scene that lacks one skips that part of a step.
 */
#include "experiments/chemistry/flame_test/Instructions.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/flame_test/BunsenController.h"
#include "experiments/chemistry/flame_test/CameraSwitchFlameTest.h"
#include "experiments/chemistry/flame_test/FlameType.h"
#include "experiments/chemistry/flame_test/MouseMovement.h"
#include "experiments/chemistry/flame_test/Plate.h"
#include "experiments/chemistry/flame_test/QuizManager.h"
#include "experiments/chemistry/flame_test/SaltController.h"
#include "experiments/chemistry/flame_test/UIManager.h"
#include "experiments/chemistry/flame_test/WireController.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/tour/GuidanceHandOver.h"

namespace FlameTest {

void SetClickable(engine::Button* b, bool on) {
    if (b) b->interactable = on;
}

// When no Button is found on the object, null goes to the overload above, which ignores it.
void SetClickable(engine::GameObject* go, bool on) {
    if (go) SetClickable(go->GetComponent<engine::Button>(), on);
}

// The visibility of the exit control is the tour's state: onClickInstruction turns it on and
// onClickExitInstruction turns it off. Hiding that control for another reason would end the tour
// for the bench too.
bool Instructions::Running() { return instance && kit::Shown(instance->exitInstructions); }

// The card is named by a pointer to member, so a caller needs no Instructions object of its own;
// it is resolved only after `instance` is known to exist.
void Instructions::Card(engine::Ref<engine::GameObject> Instructions::*card, bool on) {
    if (instance) kit::Show(instance.get()->*card, on);
}

bool Instructions::CardShown(engine::Ref<engine::GameObject> Instructions::*card) {
    return instance && kit::Shown(instance.get()->*card);
}

namespace {
// The tour's one salt in learn mode and its one salt in the quiz.
constexpr int kTourSalt = 1, kTourQuizSalt = 9;

SaltController* Salts() { return SaltController::instance.get(); }
}  // namespace

void Instructions::CameraControls(bool on) {
    if (CameraSwitchFlameTest* views = CameraSwitchFlameTest::instance.get())
        for (auto* b : {views->frontButton.get(), views->leftButton.get(), views->rightButton.get(),
                        views->topButton.get()})
            SetClickable(b, on);
    if (MouseMovement* camera = mouseMovement.get()) {
        if (camera->cameraZoomInOutSlider) camera->cameraZoomInOutSlider->interactable = on;
        SetClickable(camera->cameraZoomInButton.get(), on);
        SetClickable(camera->cameraZoomOutButton.get(), on);
    }
}

// Without an Animator the objective is still shown or hidden, just not animated.
void Instructions::Objective(bool on) {
    kit::Show(objective, on);
    auto* a = objective ? objective->GetComponent<engine::Animator>() : nullptr;
    if (!a) return;
    a->set_enabled(on);
    a->Play("Objective", 0, 0);
}

void Instructions::onClickInstruction() {
    kit::Show(postProcessing, true);
    isInstructionClicked = true;
    kit::Show(instructions, false);
    // From here on Running() is true, so the mode switch below already happens inside the tour.
    kit::Show(exitInstructions, true);
    Objective(true);
    CameraControls(false);
    if (mouseMovement) mouseMovement->set_enabled(false);
    if (SaltController* salts = Salts()) kit::Show(salts->selectSaltImage, true);
    FlameType* mode = FlameType::instance.get();
    if (mode) {
        SetClickable(mode->quizButton.get(), false);
        // The tour is in learn mode already: Learn again would reset the bench under its cards.
        SetClickable(mode->learnButton.get(), false);
    }
    SetClickable(reset.get(), false);
    if (mode) mode->OnClickedLearn();
    // Locked after the mode switch, so that whatever the switch does to the dishes, none can be
    // pressed until onOrbitNext frees the tour's one.
    if (SaltController* salts = Salts()) salts->SetPlatesClickable(false);
    // The cards guide the tour: the guidance stands aside (its game plan left open lay over the
    // objective, its hint asked for a dish), and the dish's hint comes with the card that asks for it.
    kit::TourTakesTheLead();
    // The hint was switched on further up; this last call leaves it hidden until onOrbitNext shows
    // it with the card that asks for a salt.
    if (SaltController* salts = Salts()) kit::Show(salts->selectSaltImage, false);
}

// CameraControls(false) locked the four view buttons at the start, so freeing the left one leaves
// it as the single view that can be chosen while its card is up.
void Instructions::onClickObjectiveNext() {
    Objective(false);
    kit::Show(objective, false);
    kit::Show(cameraViewLeftInstruction, true);
    if (CameraSwitchFlameTest::instance)
        SetClickable(CameraSwitchFlameTest::instance->leftButton.get(), true);
}

void Instructions::onClickCameraLeftNext() {
    CameraSwitchFlameTest* views = CameraSwitchFlameTest::instance.get();
    if (views) views->LeftCameraView();
    kit::Show(cameraViewLeftInstruction, false);
    kit::Show(cameraViewFrontInstruction, true);
    // The lock moves on with the cards: left is done, front is next.
    if (views) {
        SetClickable(views->leftButton.get(), false);
        SetClickable(views->frontButton.get(), true);
    }
}

void Instructions::onClickCameraFrontNext() {
    CameraSwitchFlameTest* views = CameraSwitchFlameTest::instance.get();
    if (views) views->FrontCameraView();
    kit::Show(cameraViewFrontInstruction, false);
    if (views) SetClickable(views->frontButton.get(), false);
    kit::Show(zoomI, true);
    // The camera behaviour has been off since the tour began; the zoom and orbit cards need it
    // running, and onOrbitNext turns it off again.
    if (mouseMovement) mouseMovement->set_enabled(true);
}

void Instructions::onClickZoomNext() {
    kit::Show(zoomI, false);
    // A field of view of 40 is narrower than the 50 that onOrbitNext sets, so the bench looks
    // closer in between.
    MouseMovement::SetZoom(40);
    kit::Show(orbitI, true);
}

// Reached from the card's Next and from MouseMovement::OrbitReleased. Hiding the card first
// matters for the second route: it tests whether the card shows, so another finger release does
// not run the step twice.
void Instructions::onOrbitNext() {
    kit::Show(orbitI, false);
    if (mouseMovement) mouseMovement->set_enabled(false);
    CameraSwitchFlameTest::Front();
    MouseMovement::SetZoom(50);
    kit::Show(selectSaltInstruction, true);
    SaltController* salts = Salts();
    if (!salts) return;
    kit::Show(salts->selectSaltImage, true);
    salts->OnlyPlateClickable(kTourSalt);
    // The index is checked before the list is read: with a single plate 1 > 1 is false, and an
    // empty reference is tested instead of a missing second entry.
    engine::Log::Info(std::string("the tour's salt can be pressed: ") +
                      (kit::Shown(salts->plates.size() > kTourSalt ? salts->plates[kTourSalt]
                                                                   : engine::Ref<engine::GameObject>())
                           ? "true"
                           : "false"));
}

// Does for the calcium dish what a learn-mode press does in Plate, but from the tour's own
// references, so no guidance step is reported and the bench is not reset. The cards change before
// the check, so the tour moves on even when the salt or its controller is missing.
void Instructions::onClickSelectSaltNext() {
    kit::Show(selectSaltInstruction, false);
    kit::Show(clickOnBurnerInstruction, true);
    if (WireController::instance) kit::Show(WireController::instance->infoText, false);
    SaltController* salts = Salts();
    if (!salts || !calciumSalt) {
        kit::ReportMissing(!salts ? "the bench's salt controller" : "the tour's calcium salt (calciumSalt)",
                           this);
        return;
    }
    // These four fields describe the salt under test, and have to be set together: a stale one
    // would pair this dish with another salt's flame or inference.
    salts->activeSalt = "Calcium Plate";
    salts->activePlate = calciumSalt;
    salts->flameObject = calciumFlame;
    salts->inferenceImage = calciumSaltInference;
    // The dish under test must not take a second press, which would start its selection again.
    SetCollider(calciumSalt.get(), false, this);
    Plate::MoveBesideBurner(calciumSalt.get());
    kit::Show(salts->selectSaltImage, false);
    if (BunsenController::instance) BunsenController::instance->SetClickable(true);
}

void Instructions::onClickBunsenBurnerNext() {
    kit::Show(clickOnBurnerInstruction, false);
    // Next calls the same handler as a press on the burner, so both routes do the same work. This
    // step shows no following card itself.
    if (BunsenController::instance) BunsenController::instance->OnMouseDown();
}

void Instructions::onClickWireNext() {
    kit::Show(clickonWireInstruction, false);
    if (WireController::instance) WireController::instance->OnMouseDown();
}

void Instructions::onClickImageInstructionNext() {
    kit::Show(clickOnImageInstruction, false);
    kit::Show(observeInstruction, true);
    if (WireController::instance) WireController::instance->OnClickHere();
}

void Instructions::onClickObserveNext() { kit::Show(observeInstruction, false); }

// Quiz becomes the one mode button that can be pressed, as the next card asks for it. Learn stays
// locked, because it would take the student back out of the tour's order.
void Instructions::onResetNext() {
    kit::Show(resetInstruction, false);
    SetClickable(reset.get(), false);
    kit::Show(quizModeInstruction, true);
    if (FlameType* mode = FlameType::instance.get()) {
        SetClickable(mode->quizButton.get(), true);
        SetClickable(mode->learnButton.get(), false);
    }
    if (UIManager::instance) UIManager::instance->Reset();
}

void Instructions::onClickQuizNext() {
    kit::Show(quizModeInstruction, false);
    kit::Show(selectSaltQuizInstruction, true);
    if (FlameType::instance) FlameType::instance->OnClickedQuiz();
    if (SaltController* salts = Salts()) {
        kit::Show(salts->selectSaltImage, false);
        // Set after the switch to quiz mode, so this restriction is the last word on the dishes.
        // Index 9 is the tenth plate, beyond the five that learn mode shows, so it can be chosen
        // only once the quiz bench is out.
        salts->OnlyPlateClickable(kTourQuizSalt);
    }
}

void Instructions::onClickSelectQuizSaltNext() {
    kit::Show(selectSaltQuizInstruction, false);
    kit::Show(clickOnBurnerInstruction, true);
    if (SaltController* salts = Salts()) {
        kit::Show(salts->selectSaltImage, false);
        kit::Show(salts->turnOnBurnerImage, false);
    }
    // The plate created last is the tour's quiz salt, the only one pressable by now.
    if (Plate::instance) {
        Plate::instance->OnMouseDown();
        // OnMouseDown calls OnlyPlateClickable for this very dish while the tour runs, so its
        // collider has to go off after the press, not before.
        SetCollider(Plate::instance->gameObject(), false, this);
    }
}

void Instructions::onClickIdentifySaltInstructionNext() {
    kit::Show(questionNextInstruction, false);
    kit::Show(congratsInstruction, true);
    if (QuizManager* quiz = QuizManager::instance.get()) {
        kit::Show(quiz->quizUI, false);
        // With an answer ticked this scores it and runs ResetNext, which shows the congratulation
        // card too, so the panel's own Next ends at the same card.
        quiz->OnClickNext();
    }
}

void Instructions::onClickExitInstruction() {
    kit::Show(postProcessing, false);
    isInstructionClicked = false;
    kit::Show(instructions, true);
    // Running() turns false here, before the bench is put back, so the calls below run as on the
    // ordinary bench.
    kit::Show(exitInstructions, false);
    Objective(false);
    kit::Show(objective, false);
    CameraControls(true);
    FlameType* mode = FlameType::instance.get();
    if (mode) {
        SetClickable(mode->quizButton.get(), true);
        SetClickable(mode->learnButton.get(), true);
    }
    SetClickable(reset.get(), true);
    if (MouseMovement* camera = mouseMovement.get()) {
        camera->set_enabled(true);
        camera->isScrolling = false;
        camera->isMouseOrbit = false;
    }
    SaltController* salts = Salts();
    if (salts) kit::Show(salts->selectSaltImage, true);
    // The tour can be left at any step, so every step card is hidden without asking which one is
    // up. A new card has to be added to this list, or it would stay on screen after the exit.
    for (auto* card :
         {&cameraViewLeftInstruction, &cameraViewFrontInstruction, &selectSaltInstruction,
          &clickOnBurnerInstruction, &clickonWireInstruction, &clickOnImageInstruction, &observeInstruction,
          &resetInstruction, &quizModeInstruction, &selectSaltQuizInstruction, &questionNextInstruction,
          &congratsInstruction, &zoomI, &orbitI})
        kit::Show(*card, false);
    if (salts) salts->ClearSelection();
    if (Plate::instance) kit::Show(Plate::instance->flame, false);
    // Learn mode is entered last, after the selection is cleared, so an exit from the quiz part
    // also ends on the learn bench.
    if (mode) mode->OnClickedLearn();
}

// Reloads the whole scene instead of undoing the tour piece by piece as onClickExitInstruction
// does, so scores and selections held in the scene start afresh.
void Instructions::ExitInstructionMode() { engine::SceneManager::ReloadActiveScene(); }

}  // namespace FlameTest
