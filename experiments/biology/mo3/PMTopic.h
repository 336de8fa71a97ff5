#pragma once
// The preservation-methods topic: five kitchen examples, each a fixed run of clicks. A click on the
// awaited object plays its clip; the clip's end moves the run on; 3 s into a step its objects are
// outlined. Sugar and pasteurization each hold a stopwatch that runs down while the food cooks and
// cools, and moves the run on at its last frame. In the guided tour each step shows its hint and
// the end of an example unlocks the next example's button.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/TextureCodec.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routines/Routine.h"
#include "experiments/biology/mo3/LabFrame.h"
#include "experiments/kit/browser/EventTopic.h"

namespace MO3 {

class KitchenClickable;
class MO3UIStateBridge;

// The five examples, in the order the topic tests them.
enum class Preservation { ChemicalMethod = 0, CommonSalt, Sugar, OilVinegar, Pasteurization };

class PMTopic : public Lab::Thin<PMTopic, kit::EventTopic, "PMTopic"> {
  public:
    using Steps = std::vector<kit::StepRecord>;
    using Clickables = std::vector<engine::Ref<KitchenClickable>>;

    engine::Ref<MO3UIStateBridge> uiConnect;
    engine::Ref<Example> exampleCM, exampleCS, exampleSu, exampleOV, examplePa;
    engine::Ref<engine::GameObject> saltParticle;
    int cheMethodSequenceNo = -1;
    Steps cmSequences;
    Clickables cheMethodClickables;
    int commonSaltSequenceNo = -1;
    Steps commonSaltSequences;
    Clickables commonSaltClickables;
    engine::Ref<engine::Animator> commonSaltController, kitchenController;
    int sugarSequenceNo = -1;
    Steps sugarSequences;
    Clickables sugarClickables;
    engine::Ref<engine::GameObject> sugarParticle, jamParticle;
    engine::Ref<engine::MeshRenderer> stopWatchMesh;
    std::vector<std::shared_ptr<engine::Texture2D>> countDownTextures;
    engine::Ref<engine::Transform> stopWatchHand;  // turned frame by frame, so the clock visibly runs
    int oilVinegarSequenceNo = -1;
    Steps oilVinegarSequences;
    Clickables oilVinegarClickables;
    engine::Ref<engine::GameObject> oilPouringParticle, vinegarPouringParticle;
    int pasteurizationSequenceNo = -1;
    Steps pasteurizationSequences;
    Clickables pasteurizationClickables;
    engine::Ref<engine::Animator> pasteurizationController;
    engine::Ref<engine::GameObject> beakerPouringParticle, potPouringParticle;
    engine::Ref<engine::Animator> potLiquidController;
    engine::Ref<engine::MeshRenderer> paStopWatchMesh;
    std::vector<std::shared_ptr<engine::Texture2D>> paCountDownTextures;
    engine::Ref<engine::Transform> paStopWatchHand;

    float highLightTimer = 0;
    bool isHighlighting = false;
    std::string selectedObjName;
    float sugarTimerWait = 0.033f, paTimerWait = 0.016f;
    int counter = 0;

    using kit::EventTopic::enableExample;
    using kit::EventTopic::onEnter;
    using kit::EventTopic::onExit;
    void onEnter(const std::string& eventName) override;
    void onExit(const std::string& eventName) override;
    void enableExample(const std::string& exampleName) override;
    void resetState(bool isFromUIReset) override;

    bool isCurrentObjectSelectedCheMethod(const std::string& objName);
    bool isCurrentObjectSelectedCommonSalt(const std::string& objName);
    bool isCurrentObjectSelectedSugar(const std::string& objName);
    bool isCurrentObjectSelectedOilVinegar(const std::string& objName);
    bool isCurrentObjectSelectedPasteurization(const std::string& objName);
    bool isCurrentObjectSelected(Preservation which, const std::string& objName);

    void OnAnimationCompleted();
    void ResetOutlineObjs();
    void OnSugarBowl();
    void OnJamPour();
    void OnOilPour();
    void OnVinegarPour();
    void OnBeakerPour();
    void OnPotPour();

    // The open example (none before the first choice) and a run's step list and counter.
    bool HasCurrent() const { return hasCurrent_; }
    Preservation Current() const { return current_; }
    Steps& StepsOf(Preservation which);
    int& StepOf(Preservation which);
    Clickables& ClickablesOf(Preservation which);
    Example* ExampleOf(Preservation which) const;
    // A stopwatch runs now (between the step before it and its last frame).
    bool CountingDown() const { return static_cast<bool>(countDown_); }

  protected:
    void OnTopicDisabled() override;

  private:
    engine::Routine HighLightTimer();
    engine::Routine CountDownTimer(Preservation which);
    void RestartHighlight();
    void StopHighlight();
    void Outlines(Preservation which, bool on);
    void SubscribePours(Preservation which, bool on);
    void HideParticles(Preservation which);
    void ResetClickables(Preservation which);
    void StepDone(Preservation which);
    void TourStep(Preservation which, int newStep);
    void ShowFrame(Preservation which, int frame);

    engine::Coroutine highlightCoroutine_, countDown_;
    Preservation current_ = Preservation::ChemicalMethod;
    bool hasCurrent_ = false;
    // The step whose click was taken: further clicks wait for its clip (or its stopwatch) to end,
    // and only that end moves the run on.
    int taken_ = -1;
};

}  // namespace MO3
