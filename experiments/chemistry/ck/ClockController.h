#pragma once
// The stopwatch of the thiosulphate bench: a 3D text counting "mm:ss" from StartClock, 20 times
// faster in time lapse, and the flasks' colour change: each flask of the experiments it watches
// clouds over once the stopwatch has reached that flask's reaction time.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"

namespace engine {
class Animator;
}

namespace CK {

class EffectofConcController;
class EffectofHclConcController;
class EffectOfTempController;
class ThiosulphateController;

// "mm:ss" of a count, rounded to whole seconds (a half to the even neighbour).
std::string StopwatchText(float seconds);
// Seconds of an "mm:ss" text; nothing for a text that is no time.
bool StopwatchSeconds(const std::string& text, float& seconds);

class ClockController : public engine::Behaviour {
  public:
    engine::Ref<engine::Component> timerText;
    engine::Coroutine clockCoroutine;
    float timer = 0;
    float speed = 20;
    bool Fast = false;
    engine::Ref<engine::GameObject> fastForward;
    engine::Ref<EffectofConcController> effectofConcController;
    engine::Ref<EffectofHclConcController> effectofHclConcController;
    engine::Ref<EffectOfTempController> effectOfTempController;

    void Start() override;
    void Update() override;

    void StartClock(const std::string& str);
    void TimeLapse(const std::string& str);
    // The text it shows.
    std::string Text() const;
    // Counting since the last StartClock.
    bool counting() const { return started_; }

  private:
    engine::Routine StartTimer();
    void ColourFlasks(ThiosulphateController* c);
    bool started_ = false;
    // The flasks already clouded in this count, per experiment (concentration, acid, temperature).
    std::vector<bool> clouded_ = std::vector<bool>(15, false);
};

class ColorChange : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> animator;
    std::string time;
    engine::Ref<ClockController> clockController;
    bool doonce = false;

    void Update() override;

  private:
    bool played_ = false;
};

}  // namespace CK
