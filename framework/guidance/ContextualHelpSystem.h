#pragma once
// The step-by-step guidance engine of an experiment scene. It flattens the scene's guidance tree
// into one numbered step list, keeps the current step number in `indexCounter`, and shows the
// current step: a screen outline, a 3D outline and a side hint. Experiments report finished steps
// by number; a report never moves the counter back. It also shows toasts, inferences and free
// guidance texts, and keeps a little state in Prefs so that guidance survives a scene reload.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "framework/guidance/GuidanceRecords.h"

namespace engine {
class Button;
class Camera;
class ColorFillEffect;
class Shadow;
}  // namespace engine

namespace framework {

class GamePlanWindow;
class GuidanceSideHintWindow;
class InferenceWindow;
class ToastMessage;

class ContextualHelpSystem : public engine::Behaviour {
  public:
    static inline engine::Ref<ContextualHelpSystem> instance;

    // Set on the scene.
    std::vector<MainTabs> mainTabs;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> instructionShowButton;
    engine::Ref<engine::Button> instructionHideButton;
    engine::Ref<engine::Button> resetButton;
    std::vector<engine::Ref<engine::Button>> casesButtons;
    engine::Color meshHighlightColor{1, 1, 0, 1};
    engine::Color uiHighlightColor{1, 1, 0, 1};
    bool isStartBySSOAuth = true;
    // A separate inference once per scene load (false), or one for each run of a bench: the next
    // call may start a new one once the last has shown or been withdrawn (true).
    bool separateInferenceEachRun = false;

    // Found when created.
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<GamePlanWindow> gamePlanWindow;
    engine::Ref<GuidanceSideHintWindow> sideHintWindow;
    engine::Ref<InferenceWindow> inferenceWindow;
    engine::Ref<ToastMessage> toastMessage;

    // Read by experiments.
    bool isShowContextualHelp = true;
    int indexCounter = 0;

    std::vector<HighlightingData*> highlightingData_List;
    std::vector<ShortenHighlightingData> highlightingDataDisplay_List;

    // The shown step's flags, loaded when its highlight is shown.
    float tempAutoGoToNextAfterSecs = 0;
    bool tempIsStopHereWithoutShowingInference = false;
    bool tempIsToShowInference = false;
    std::string tempInferenceString;
    float tempInferenceDelay = 5;
    bool tempDontStopContinueToNext = false;

    float tempAlpha = 0;
    engine::Ref<engine::Transform> currentSelectableHighlighting;
    engine::Ref<engine::Transform> currentTransformHighlighting;

    engine::Coroutine highlightObject_Single_Coroutine;
    engine::Coroutine autoGoToNextContextual_Coroutine;
    engine::Coroutine showToastMessage_Coroutine;
    engine::Coroutine inferenceCoroutine;

    // Reload memory.
    int lastButtonIndexClickToRestartFromWhereLeft = -1;
    int toStartFromAfterResetIndex = -1;
    int showOrNotGamPlanWindow_Int = 1;
    int showOrNotContextualHelpOnSceneReload_Int = 1;
    bool isSceneReload = false;
    std::string lastToStartAgainKey;
    std::string resetButtonIndex_Key;
    std::string isSceneReloadAfterResetPress_Key;
    std::string lastIndexCounterBeforeRestart_Key;
    std::string continueWhereLeftFromSceneRestart_Key;
    std::string showContextualOnSceneReload_Key;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // Steps.
    void StopIfShowingAndMoveToShowNext(int index_);
    void StopIfShowingAndMoveToShowNext_(int index_, int togo);
    void StopAndShowByTabButtons(int currentIndex_);
    void ShowFromIndex(int currentIndex_);
    void ResetAndRestartFromBegining();
    void ResetPreviousThings();
    void ResetPreviousUIHighligtings();
    void SetNumberedDetail();
    void SetHighlightObjectDetailContextualItemDetail(int index, engine::Transform* highlightUI,
                                                      engine::Transform* highlightObj);
    // Replaces the step list by `highlightingDataList_` (the records themselves) and shows step 0.
    // `owner` is the object that holds the records: when it goes, the list is dropped.
    void AddHighlightingDataListAndStart(std::vector<HighlightingData>& highlightingDataList_,
                                         engine::Object* owner = nullptr);
    void StartHighlightingGivenUI(engine::Transform* element, float width, bool isBlack);

    // Inferences, texts and toasts.
    void ShowInference();
    void ShowInference_Separately(const std::string& inferenceText_, float waitTime_);
    void HideInference_Separately();
    void ShowGuidanceText_Separately(const std::string& textToShow_, AppearHintWindowType appearType_);
    void ShowGuidanceText_Separately(const TovikGuidanceText& contextualData_);
    void HideGuidanceText_Separately();
    void ShowToastMessage(float showAfterSecs, const std::string& messageToShow_, float forDuration_,
                          std::function<void()> callBack_ = nullptr);
    engine::Routine ShowToastMessage_Enum(float showAfterSecs, std::string messageToShow_, float forDuration_,
                                          std::function<void()> callBack_ = nullptr);

    void ReorderToBringCanvasToFront();
    void ReorderToSendCanvasToBack();

    // Switching, game plan and reload memory.
    void OnSSOAuthValidated();
    void ToggleShowContextualHelp();
    void KillShowingContextualHelp();
    void ShowOrDontShowContextualAfterSceneReload(bool trueShowFalseDontShow_);
    void ResetToShowGamePlan();
    void SaveLastIndexIfSceneGointgToRestart();
    void SaveLastIndexIfSceneGointgToRestart(int indexCounterToSetBeforeRestart_);
    void OnClick_ResetButton_SaveStatusBeforeReset(int indexToStartFrom_, bool isSceneReload_);
    void OnClick_ResetButton_ResetCurrentTabExperiment();
    void SetIndexToBeRestartedFromHere(int index_);
    void Invoke_RestartScene();
    void Invoke_LastABitDelayed();

    // A guided tour leads: the guidance shows no card of its own (no step hint or highlight, no
    // separate guidance text, no game plan), so the student sees one card at a time, while the steps
    // the student does still move its counter and their inferences, which conclude what the tour
    // did, still show. Giving the lead back shows the step the student is at.
    void StandAsideForTour();
    void TakeBackFromTour();
    bool StandsAsideForTour() const { return standingAside_; }

    int StepCount() const { return static_cast<int>(highlightingData_List.size()); }
    // The position of the step of that name (its objectName): in the step list once it is made,
    // in the scene's tab tree before; -1 when there is none.
    int IndexOfStep(const std::string& stepName) const;

  private:
    engine::Routine HighlightStepRoutine();
    engine::Routine AutoGoToNextRoutine();
    engine::Routine SeparateInferenceRoutine(std::string text, float wait);
    void SetCanvasOrder(int order);
    void SetUpMeshOutline();
    void WireButtons();
    void StartGuidance();
    bool ListOwnerGone() const;

    // Inferences scheduled by finished steps, oldest first: the text of the step that finished, and
    // the count of steps shown by then.
    struct PendingInference {
        std::string text;
        long long stepsShown;
    };
    std::deque<PendingInference> pendingInferences_;
    long long stepsShown_ = 0;
    bool separateInferenceStarted_ = false;
    bool standingAside_ = false;
    bool listHasOwner_ = false;
    engine::Ref<engine::Object> listOwner_;
    engine::Ref<engine::ColorFillEffect> uiFillEffect_;
    engine::Ref<engine::Shadow> uiOutlineEffect_;
};

}  // namespace framework
