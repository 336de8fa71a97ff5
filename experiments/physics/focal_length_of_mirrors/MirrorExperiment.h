#pragma once
// The two experiments of the mirror bench and their stages: the scene's manager (the tab the next
// load opens, restart, pause), the switch between the concave and the convex experiment, each
// experiment's controller (its stage, the chosen object and its focal data), and the everyday
// objects a student picks first.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/focal_length_of_mirrors/LabFrame.h"
#include "experiments/physics/focal_length_of_mirrors/MirrorTypes.h"

namespace engine {
class Button;
}
namespace framework {
class InstructionsManager;
}

namespace FocalLengthOfMirrors {

class FindingRoughFocalLength;
class FindingRealFocalLength;
class RealLifeObjects;

inline constexpr char kConcaveOrConvexKey[] = "ConcaveOrConvex_Key";
// "1": the bench was started afresh for the guide, which opens as the lab loads again.
inline constexpr char kGuideOnLoadKey[] = "GuideOnLoad_Key";

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    engine::Ref<engine::Button> concaveTab_Button, convexTab_Button;
    engine::Ref<engine::GameObject> insetViewCont;
    // The instruction cards of each experiment.
    engine::Ref<framework::InstructionsManager> instructionManager_Concave, instructionManager_Convex;
    std::string concaveOrConvex_Key = kConcaveOrConvexKey;
    int lastTabValue = 0;

    void Start() override;
    static bool IsConcaveMirrorExpActive();
    static bool IsConvexMirrorExpActive();
    void SaveTabKeyValue(int tabIndex);
    void SetAsPerLastSelectedTab();
    void Button_RestartSimulation();
    void SetGamePausedState(bool trueGamePausedFalsePlaying);
    void ToggleInsetViewCont(bool isActive);
    void Button_StartInstruction();
    void Toggle_ConcaveOrConvex_Instruction(bool trueConcaveFalseConvex);
    // Moves the running experiment's cards on when the card shown is `card` (the card that asks for
    // what the student just did).
    static void AdvanceInstructionsAt(int card);
    // The running experiment's card now shown (-1 when its cards are not running).
    static int CurrentCard();

  private:
    // The card that fits the stage the running experiment has reached, or -1 when none does.
    static int CardForStage();
    void StartCards(int card);
};

// One experiment's stages. The concave and the convex controllers are this class under two names,
// each with its own instance.
class MirrorExpController : public Lab::Thin<MirrorExpController, engine::Behaviour, "MirrorExpController"> {
  public:
    MirrorExperimentType experimentType = MirrorExperimentType::ConcaveMirror;
    engine::Ref<engine::GameObject> realLifeObjects, opticalBenchSetup, findingRoughFocalLengthSetup,
        findingRealFocalLengthSetup, objectsOnTheTableParent, readingTableButton, UI_FindingRoughFocalLength,
        UI_FindingRealFocalLength;
    // The slider along the bench, shown with the needle stage's controls.
    engine::Ref<engine::GameObject> cameraPosSliderPanel;
    engine::Ref<engine::Component> mirrorText, hintText;
    // Where the chosen mirror's name stands over each place its mirror can be shown (on the table,
    // carried, on the bench): the name stands at the first one shown, and is hidden while none is.
    std::vector<engine::Ref<engine::Transform>> mirrorNameAnchors;
    // What the hint says in the rough and in the real stage.
    std::string roughHint, realHint, benchHint;
    engine::Ref<FindingRoughFocalLength> roughFocalLength;
    engine::Ref<FindingRealFocalLength> realFocalLength;
    engine::Ref<RealLifeObjects> currentSelectedObj;
    float currentFocalLength = 0, currentSelectedObjetFactor = 1;
    ExperimentState experimentState = ExperimentState::None;
    RealLifeObjectType selectedObjectType = RealLifeObjectType::Spoon;
    bool takenFront = false;
    // The guidance steps at which this experiment's object choice, rough stage and real stage start:
    // a tab chosen again takes the guidance back to where its experiment was left.
    std::vector<int> stageSteps;
    // The guidance step the student had reached when the other tab was chosen (-1: none yet): the
    // tab chosen again resumes there, not at its stage's first step.
    int reachedStep = -1;
    void NoteReachedStep();

    void Start() override;
    void LateUpdate() override;
    void Show_RealLifeObjects();
    // Brings the experiment back as it was left when its tab is chosen again: its objects, or the
    // shared bench (and, in the real stage, the needle view on its own image needle).
    void ShowAsLeft();
    void Show_FindingRoughFocalLengthSetup();
    void Show_FindingRealFocalLenghtSetup();
    void BringThemToTheFront();
    void ResetSetup();
    // Shows the needle's sideways-error slider (or hides it) and makes it move `stand`.
    void ToggleParallexErrorSlider(bool isActive, engine::GameObject* stand);
    static void BringTransformToFront(engine::Transform* t, float amountToBringFront);
    void SetCurrentObjectFocalData(const ObjectFocalLengthData& data);
    void SetMirrorTypeTextAndScale(RealLifeObjectType objectType);
    // The scale of the mirror an object carries and its caption, per experiment (none: "None").
    struct MirrorLook {
        const char* caption;
        float scale;  // 0: unchanged
    };
    static MirrorLook LookFor(MirrorExperimentType experiment, RealLifeObjectType object);
    bool IsActive() const { return gameObject()->activeInHierarchy(); }
};

class ConcaveMirExpController
    : public Lab::Thin<ConcaveMirExpController, MirrorExpController, "ConcaveMirExpController"> {
  public:
    void Awake() override {
        Thin::Awake();
        experimentType = MirrorExperimentType::ConcaveMirror;
    }
};

class ConvexMirExpController
    : public Lab::Thin<ConvexMirExpController, MirrorExpController, "ConvexMirExpController"> {
  public:
    void Awake() override {
        Thin::Awake();
        experimentType = MirrorExperimentType::ConvexMirror;
    }
};

// The running experiment's controller (none when neither is active).
MirrorExpController* ActiveExperiment();

class UseCaseExperimentController
    : public Lab::Thin<UseCaseExperimentController, engine::Behaviour, "UseCaseExperimentController"> {
  public:
    engine::Ref<ConcaveMirExpController> concaveMirror_Exp_Parent;
    engine::Ref<ConvexMirExpController> convexMirror_Exp_Parent;
    engine::Ref<engine::GameObject> concaveSpecificUIParent, convexSpecificUIParent, cameraNormalPos,
        cameraConvexPos;
    void Button_ConcaveMirror_Setup();
    void Button_ConvexMirror_Setup();
};

// An everyday object with a curved mirror. A press chooses it: its mirror's focal length is drawn
// from its data and, 1.5 s later, the rough stage opens with its caption and scale. Presses while a
// choice waits for its stage are ignored, so one choice draws one focal length.
class RealLifeObjects : public Lab::Thin<RealLifeObjects, engine::Behaviour, "RealLifeObjects"> {
  public:
    std::vector<ObjectFocalLengthData> focalData;
    RealLifeObjectType objectType = RealLifeObjectType::Spoon;
    // Per object position (six concave, three convex): the camera's height in the left and right
    // views and the parallax speed of the needle view.
    std::vector<float> mainCam_Y_pos_Left, mainCam_Y_pos_Right, parallexSpeeds_ParentPanningSpeed,
        Left_ParentPanningSpeed, Right_ParentPanningSpeed;
    engine::Ref<engine::GameObject> animatorChild;
    int seed = 0;  // 0: a different draw each run
    bool choicePending = false;
    void OnMouseDown() override;
    // The draws repeat from a seed (scenarios and tests).
    void SeedDraws(int value) { seed = value; }
    void OnMouseDownOnThisObject();
    void Activate_FindingFocalLengthSetup();
    void ResetObject();
};

}  // namespace FocalLengthOfMirrors
