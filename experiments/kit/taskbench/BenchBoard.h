#pragma once
// What a task bench says in its 3D space: the bench clock in mm:ss (moved on by pop-up messages
// that stand for a wait), the blackboard whose equations appear one at a time as tasks run, labels
// that follow their apparatus with a leader line, and nameplates whose formulae are typed plainly
// ("H,2O", "Cu^2+") and shown with subscripts and superscripts.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/taskbench/TaskChain.h"

namespace engine {
class Text;
class LineRenderer;
class Camera;
}  // namespace engine

namespace kit {

// The bench clock: counts whole seconds of scaled time, shown as mm:ss.
class BenchTimer : public engine::Behaviour {
  public:
    float timeToDisplay = 0;
    bool runTimer = false;
    engine::Ref<engine::Text> timerText;
    engine::Coroutine runTimer_Coroutine;

    void Start() override;
    // Starts a clock routine (one already running is not stopped: two count twice as fast).
    void StartTimer();
    void PauseTimer();
    void ResumeTimer();
    void ResetAndRunTimer();
    void IncrementTimer(float minutesToIncrement);
    void StopRunTimer_Coroutine();
    engine::Routine RunTimer_Enum();
    // "{0:00}:{1:00}": minutes and seconds of `seconds`.
    static std::string Format(float seconds);

  private:
    void FindText();
};

// Marks an equation object on a blackboard.
class EquationUnit : public engine::Behaviour {};

// The blackboard: a task's ShowNextEquation writes the next of its equations (hierarchy order).
class EquationsDisplayer : public LabObject {
  public:
    std::vector<engine::Ref<EquationUnit>> equations;
    int counter = 0;

    void Start() override;
    void ShowNextEquation();
    void HideAllEquations();
    void ResetObjectToInitial() override;
    // Registered as "Invoke": completion for a delayed call or an animation event.
    void InvokeDone() { MakeTaskCompletedTrue(); }
};

// A message that stands for a wait: shown 5 s, then the bench clock jumps 10 minutes.
class PopUpMessage : public LabObject {
  public:
    std::string textMessage;
    engine::Ref<BenchTimer> timer;
    bool lookTowardsCamera = true;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::GameObject> firstChild;

    static constexpr float kShowFor = 5;
    static constexpr float kClockJumpMinutes = 10;

    void OnEnable() override;
    void Start() override;
    void ShowPopUpMessage(const std::string& messageToShow);
    void SetLabelTextMessage();
    void HideFirstChild();
    void IncrementTimer();
    void MakeTaskCompleted() { MakeTaskCompletedTrue(); }
    // A reset hides it at once; the clock jump and completion already scheduled still come.
    void ResetObjectToInitial() override { HideFirstChild(); }

  private:
    void GetInStart();
};

// A label naming an apparatus, following it (without turning with it) with a leader line to it.
// The line leaves the label's place, or, where `card` names the card its words stand on, the edge of
// that card the line crosses on its way to the target as the main camera sees it (so that it runs
// under none of the words, in any view).
class BenchLabel : public engine::Behaviour {
  public:
    std::string textValue;
    engine::Ref<engine::Transform> target;
    bool lookTowardsCamera = true;
    engine::Ref<engine::Text> labelText;
    engine::Ref<engine::GameObject> firstChild;
    engine::Ref<engine::GameObject> card;
    engine::Vector3 offset;
    bool offSetCalculated = false;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void SetLabelTextAndLineRend();
    void SetLineRendPositions();
    // Where the line starts: the label's place, or its card's edge toward the target.
    engine::Vector3 LineStart() const;
    // Measured once: target position minus label position.
    void CalculateOffset();
    void PersistOffsetWithTarget();
    void ToogleAppearDisappear(bool isActive);

  private:
    void GetInStart();
    engine::LineRenderer* Line() const;
};

// "H,2O" -> "H₂O", "Cu^2+" -> "Cu²+": a digit after '^' becomes a superscript, after ',' a
// subscript (2 to 9); the marker and a digit 0 or 1 after it disappear. A marker that ends the text
// or is followed by anything but a digit stays as it is.
std::string ConvertNameplate(const std::string& value);

class Nameplate : public engine::Behaviour {
  public:
    std::string value = "Some Value";
    std::string valueToSet;
    engine::Ref<engine::Text> nameplateText;
    void Start() override { SetNameplateValue(); }
    void SetNameplateValue();
};

class NameplatesParent : public engine::Behaviour {
  public:
    std::vector<engine::Ref<Nameplate>> nameplates;
    void OnEnable() override;
};

// Keeps its forward axis on the main camera.
class AlwaysLookAtCamera : public engine::Behaviour {
  public:
    void Update() override;
};

// The object's forward axis turned back along the main camera's view, its up the camera's up: a
// card so turned is drawn level and square wherever it stands in the view.
void FaceMainCamera(engine::Transform* t);

}  // namespace kit
