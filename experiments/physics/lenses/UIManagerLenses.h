#pragma once
// The eight objectives of the image-formation bench: 1 the focal length of the convex lens from an
// object at infinity; 2 to 6 the object beyond 2F, at 2F, between 2F and F, at F and inside F of the
// convex lens; 7 and 8 an object at infinity and between 2F and F of a concave lens.
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/lenses/LabFrame.h"

namespace engine {
class Button;
class InputField;
class Slider;
}  // namespace engine

namespace Lenses {

class UIManagerLenses : public Lab::Thin<UIManagerLenses, engine::Behaviour, "UIManagerLenses"> {
  public:
    engine::Ref<engine::GameObject> infinityB, inputFieldFocalLenghtPanel, objectivePanel,
        rayDiagramButtonPanel, setObjectScreenConatainer, changeObjectivceB, focalPointText, imageAtInfinity,
        focalLengthRight, focalLengthWrong;
    engine::Ref<engine::Component> objectiveSentance;
    // What to do for the objective, outside the guided mode (whose cards say it there).
    engine::Ref<engine::Component> freeHint;
    engine::Ref<engine::Button> okfocalLengthB, setObjectButton, setScreenButton, convexLensB, concaveLensB,
        backButton, resetButton, showRayB, hideRayB;
    std::vector<engine::Ref<engine::Button>> objectiveButton;  // objectives 1 to 8
    std::vector<engine::Ref<engine::GameObject>> arrow3dObjects;
    // The F and 2F marks on the bench's scale: hidden while objective 1 asks for the focal length.
    engine::Ref<engine::GameObject> focalMarks;
    // The zones of the bench, in this order: at F, between F and 2F, at 2F, beyond 2F on the
    // screen's side; beyond 2F, at 2F, between 2F and F, at F, between F and the lens on the object's.
    std::vector<engine::Ref<engine::GameObject>> zones;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::InputField> inputField;
    engine::Color greyColor{0.32f, 0.36f, 0.45f, 1}, blackColor{0.1f, 0.12f, 0.18f, 1};
    bool isFirstCase = false, isSecoundCase = false, isThirdCase = false, isFourthCase = false,
         isFiveCase = false, isSixCase = false, isSevenCase = false, isLastCase = false;
    bool isScreenNotRequird = false, imageNotOnScreen = false, focalLengthIsRight = false;
    float screenMoveSpeedAtInfinity = 50, observeDelayCHelp = 8;

    void Start() override;
    void Update() override;

    // The active objective (1 to 8), 0 for none.
    int Objective() const;
    void ObjectiveOne();
    void ObjectiveTwo() { StartObjective(2); }
    void ObjectiveThree() { StartObjective(3); }
    void ObjectiveFour() { StartObjective(4); }
    void ObjectiveFive() { StartObjective(5); }
    void ObjectiveSix() { StartObjective(6); }
    void ObjectiveSeven() { StartObjective(7); }
    void ObjectiveEight() { StartObjective(8); }
    void ObjectiveUnderstand();  // the delayed observation report of the objective started last
    void ChangeObjective();
    void ConvexLensSwitch();
    void ObjectAtInfinity();
    void ReturnKeyEvent();
    void PressOk();
    void SliderValueChanged();
    void ShowRayDiagram();
    void HideRayDiagram();
    void ResetScene();
    void LaserOn() { SetLaser(true); }
    void LaserOFF() { SetLaser(false); }

    // From the bench: the object or the screen reached the objective's zone; the screen moved.
    void ObjectReachedItsZone();
    void ScreenReachedItsZone();
    void MoveScreenTo(float x);
    // The laser object let go after a drag: in the objective's zone it takes the objective's place.
    void ObjectDropped();
    // The objective's zone of the object, in cm before the lens; none for objectives without one.
    static std::optional<std::pair<float, float>> ObjectZone(int objective);
    // From the laser switch and the lens buttons: what they open or close on the panel.
    void LaserSwitched(bool on);
    void LensMade();

  private:
    void StartObjective(int k);
    void AllCasesFalse();
    void SetCase(int k);
    void Colour(int objective);
    void SetLaser(bool on);
    const Lab::Step* reportStart_ = nullptr;  // the guidance step the objective reports after its delay
};

}  // namespace Lenses
