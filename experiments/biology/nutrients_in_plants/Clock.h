#pragma once
// The bench clock of the two experiments' eight-hour wait: every frame while an experiment's flag
// is set it adds 57.03 s of shown time, up to eight hours (28800 s, reached in 506 frames), then
// starts that experiment's TimerWait on its own object, so the experiment's own stops leave it be.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/nutrients_in_plants/LabFrame.h"

namespace Nutrients_In_Plants {

// "08:00:00": the hours, minutes and whole seconds of `seconds`, each at least two digits.
std::string ClockText(float seconds);

class TimmerCoutDown : public Lab::Thin<TimmerCoutDown, engine::Behaviour, "TimmerCoutDown"> {
  public:
    static constexpr float kTick = 57.03f;
    engine::Ref<engine::Component> timerText;
    float _elapsedSeconds = 0;

    void Update() override;
    // One tick of the experiments whose screens are shown.
    void TimerClock();
    // Back to 0 and "00:00:00" (an experiment's reset).
    void Clear();

  private:
    static bool CO2Shown();
    static bool ChlorophyllShown();
};

}  // namespace Nutrients_In_Plants
