#pragma once
// Budding in yeast: on the bench the student prepares a yeast culture in six clicks in a fixed
// order (water, sugar, yeast, stirrer, dropper, slab), each playing one step of the bench's
// animation with the next item outlined; five seconds after the stirring the clock shows an hour
// passing. Then the slide under the microscope, or the yeast-cell model with its slider over the
// stages of budding.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "experiments/biology/reproduction_in_plants/LabFrame.h"

namespace engine {
class Animator;
class MeshOutline;
class ParticleSystem;
class Renderer;
class Slider;
class Text;
}  // namespace engine

namespace ReproductionInPlants {

class Budding : public Lab::Thin<Budding, engine::Behaviour, "Budding"> {
  public:
    int insSeqNum = 0;
    engine::Ref<engine::Animator> anim;
    std::vector<engine::Ref<engine::GameObject>> sceneItems;
    std::vector<engine::Ref<engine::MeshOutline>> outlineItems;
    int animSeqNum = 1;
    std::vector<engine::Vector3> defPos, defRot;
    std::vector<engine::Ref<engine::Transform>> children;
    engine::Ref<engine::GameObject> microscopicView, labTitle;
    engine::Ref<engine::ParticleSystem> dropParticle;
    engine::Ref<engine::Renderer> waterRenderer;
    bool isTimerStart = false;
    // The zoom slider's value while the bench shows, and after its Reset: the bench's things are a
    // few centimetres across, too small to see and press at the lab's own zoom. 0: the lab's zoom.
    float benchZoom = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void HighlightCertainObject(int num);
    void HighlightAll(bool shouldHighlight);
    void EnableHighlightAfterAnim();
    void InsIncrement(int num);
    void DropperParticle();
    void ShowBtn();
    void ViewBtn();
    // The clock cycle's five seconds: the liquid shown, then the clock started (or, at the hour,
    // the next item outlined).
    void TimerPlay();
    void PositionReset();
    void ResetFunc();
    // The zoom slider at `benchZoom` (when set).
    void ZoomOnBench();

    // The tag each step expects, 1 to 6 ("water" ... "slab"); empty past them.
    static const char* TagFor(int step);

  private:
    std::vector<engine::Coroutine> timers_;
    engine::Routine TimerRoutine();
    void Colliders(bool on);
    void Step(int k);
    // The clock back at "00:00:00" with its cycle stopped: the bench starts again from the water.
    void ClockToZero();
};

class TimmerCoutDown : public Lab::Thin<TimmerCoutDown, engine::Behaviour, "TimmerCoutDown"> {
  public:
    engine::Ref<engine::Text> timerText;
    float _elapsedSeconds = 0;

    void LateUpdate() override;
    void ShowTime();
    // "00:00:10": the hours, minutes and seconds of a count of seconds, two digits each.
    static std::string Format(int seconds);
};

class Yeast : public Lab::Thin<Yeast, engine::Behaviour, "Yeast"> {
  public:
    engine::Ref<engine::Slider> buddingSlider;
    void OnEnable() override;
    void OnDisable() override;
    void ResetFunc();
};

}  // namespace ReproductionInPlants
