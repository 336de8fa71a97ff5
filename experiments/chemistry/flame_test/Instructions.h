#pragma once
// The guided tour: a chain of cards that teaches the camera's views, zoom and orbit, then walks one
// learn-mode flame test with the calcium salt and one quiz question. Each card's Next does its step;
// the same step done on the bench moves the cards on too.
#include "engine/core/GameObject.h"
#include "experiments/chemistry/flame_test/LabFrame.h"

namespace engine {
class Button;
}

namespace FlameTest {

class MouseMovement;
class UIManager;

class Instructions : public Lab::Thin<Instructions, engine::Behaviour, "Instructions"> {
  public:
    engine::Ref<engine::GameObject> calciumSalt, calciumFlame, calciumSaltInference;
    engine::Ref<MouseMovement> mouseMovement;
    engine::Ref<UIManager> uIManager;
    engine::Ref<engine::GameObject> instructions;  // the control that starts the tour
    engine::Ref<engine::GameObject> orbitI, zoomI;
    engine::Ref<engine::GameObject> objective;
    engine::Ref<engine::GameObject> exitInstructions;
    engine::Ref<engine::GameObject> cameraViewLeftInstruction, cameraViewFrontInstruction;
    engine::Ref<engine::GameObject> selectSaltInstruction, clickOnBurnerInstruction, clickonWireInstruction,
        clickOnImageInstruction, observeInstruction, resetInstruction;
    engine::Ref<engine::GameObject> reset;  // the bench's reset button
    engine::Ref<engine::GameObject> quizModeInstruction, selectSaltQuizInstruction, questionNextInstruction,
        congratsInstruction;
    engine::Ref<engine::GameObject> postProcessing;
    bool isInstructionClicked = false;

    // The tour's steps, in its order; each card's Next is bound to one.
    void onClickInstruction();
    void onClickObjectiveNext();
    void onClickCameraLeftNext();
    void onClickCameraFrontNext();
    void onClickZoomNext();
    void onOrbitNext();
    void onClickSelectSaltNext();
    void onClickBunsenBurnerNext();
    void onClickWireNext();
    void onClickImageInstructionNext();
    void onClickObserveNext();
    void onResetNext();
    void onClickQuizNext();
    void onClickSelectQuizSaltNext();
    void onClickIdentifySaltInstructionNext();
    void onClickExitInstruction();
    void ExitInstructionMode();

    // The tour is running: the bench tests whether its exit control shows.
    static bool Running();
    // A card of the running tour shown or hidden (nothing without a tour in the scene).
    static void Card(engine::Ref<engine::GameObject> Instructions::*card, bool on);
    static bool CardShown(engine::Ref<engine::GameObject> Instructions::*card);

  private:
    // The four view buttons, the zoom slider and its buttons usable or not.
    void CameraControls(bool on);
    void Objective(bool on);
};

// A button's object made clickable or not (its Button's interactable).
void SetClickable(engine::GameObject* go, bool on);
void SetClickable(engine::Button* b, bool on);

}  // namespace FlameTest
