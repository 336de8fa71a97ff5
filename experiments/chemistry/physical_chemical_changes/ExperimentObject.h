#pragma once
// The step sequencer of one experiment activity. Enabling it makes a fresh copy of the apparatus,
// orders its parts by `sequence` and awaits one part at a time (only that part's collider is on;
// its outline lights after 5 s idle; in the tour a bubble points at it). A part's event plays its
// animation, runs this module's reactions (ExperimentEvents.cpp) and, once the animation has run
// past its end twice in a row, awaits the next part. After the last step the reset hint (free
// mode) or the tour's next prompt shows. Disable drops the copy and every pending routine.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/bench_common/HeatingApparatus.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/kit/labframe/ActivityInterface.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace PhysicalAndChemicalChanges {

class InteractiveObjectTrigger;

class ExperimentObject : public engine::Behaviour, public kit::ActivityInterface {
  public:
    // The experiment object created last, and from its activation on the running one.
    static inline engine::Ref<ExperimentObject> instance;

    engine::Ref<engine::GameObject> ExperimentPrefab;
    engine::Ref<engine::GameObject> BurnerSpeedUI;
    std::vector<engine::Ref<InteractiveObjectTrigger>> refObjects;
    std::vector<int> sequence;
    engine::Ref<engine::Component> softBoardText;
    std::vector<std::string> softBoardFormulae;
    engine::Ref<engine::GameObject> experimentInstructionUIParent;
    engine::Ref<engine::GameObject> instructionPrefab;
    engine::Ref<engine::GameObject> observeInstructionPrefab;
    engine::Ref<engine::Button> resetButton;
    engine::Ref<InferencePanelSetText> InferencePanel;
    std::string InferenceHeader, InferenceText;
    engine::Ref<engine::GameObject> graph;
    engine::Ref<engine::Image> graphLineHolder;
    engine::Ref<engine::Component> graphTitleText;
    std::shared_ptr<engine::Sprite> graphLine;
    std::string graphTitle;
    engine::Ref<engine::Button> ShowHideConvectionButton;
    std::vector<engine::Ref<InteractiveObjectTrigger>> interactionSequence;
    std::vector<std::string> instructionSequence;
    std::vector<std::string> observeInstructionSequence;
    int currentObjectIndex = 0;
    engine::Ref<engine::GameObject> childObject;
    bool isFlameOn = false;
    engine::Coroutine blinkingCoroutine;
    std::vector<bool> isDynamicSwitch;
    engine::Ref<engine::GameObject> backGroundimage;
    std::vector<engine::Ref<engine::GameObject>> InstionGuidtext;
    engine::Ref<engine::GameObject> target;
    std::vector<InstructionInstance> instructionInstances;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    void Enable() override;
    void Disable() override;
    void Reset() override;

    void OnActivate();
    void InitSequence();
    engine::Routine TryInitAgain();
    engine::Routine BlinkWhenIdle(engine::Ref<engine::GameObject> g, float waitTimeSeconds);
    void StopBlinking(engine::GameObject* g);
    void TriggerEvent(const std::string& eventName);
    engine::Routine SwitchToNext(engine::Ref<engine::GameObject> g, std::string eventName);
    void NextCurrentobjecyindex();
    engine::Routine ShowResetInstruction();

    void UpdateSoftboard(const std::string& ev);
    void UpdateSoftBoardText(const std::string& s);
    engine::Routine UpdateSoftBoardText(std::string s, float delayInSeconds);
    engine::Routine DisableGameObject(engine::Ref<engine::GameObject> g, float time);
    engine::Routine enableGameObjectAfterDelay(float timeInSeconds, engine::Ref<engine::GameObject> obj);

    // Guided bubbles of the experiments with their own controllers.
    void Wood(const std::string& text, engine::GameObject* target);
    void Rust(const std::string& text, engine::GameObject* target);

    // The module's event script.
    void backon();
    void showresetimages();
    engine::Routine restimage();
    void Tab2BeakerupOnburner();
    void Tab2burnerOn();
    void Tab2TeaBag();
    void Tab2BeakerDown();
    void Tab2Nitrogengas();
    engine::Routine startclock();
    engine::Routine startclock1();
    engine::Routine waterleveldownBawl();
    // The heating bench: thermometer, burner, convection arrows, titration.
    float GetCurrentTemp() const;
    bool IsThermometerMax() const;
    bool IsThermometerLess() const;
    void ChangeBurnerSpeed();
    void ShowHideConvectionsArrows();
    engine::Routine EnableQuizAfterAnimationComplete();
    engine::Routine EnableThermometerQuiz();
    void ResetThermometerUI();
    void ResetTitration();

    int StepCount() const { return static_cast<int>(interactionSequence.size()); }
    // The running experiment object (the one showing an apparatus), else the last created one.
    static ExperimentObject* Current();

  private:
    bench::BurnerSpeed burnerSpeed_;
    void RunFirstTable(const std::string& e);
    void RunSecondTable(const std::string& e);
    // Plays a state on the parts whose first name is `partName`.
    void PlayOnParts(const std::string& partName, const std::string& state);
    engine::Routine AfterAnimation(std::string e, bool* advance);
    engine::GameObject* OpenBubble(const std::string& text, engine::Vector3 anchor, engine::Button** button);
    void IceBubble(const std::string& text, int marker, const char* next, float nextDelay, const char* part,
                   int partIndex, const char* tab2Call);
    void ThermometerRise(const std::string& thermometer, float mark, const std::string& state);
};

}  // namespace PhysicalAndChemicalChanges
