#pragma once
// Two helpers of the tabbed labs' screens: the free-mode hint bubble that comes after a quiet spell
// (whole seconds of scene time without a "Fire1" press; never in the tour), and the clamp that keeps
// an instruction bubble inside x 300..1000 and below y 400 on the screen. A module binds each under
// its own name; the hint takes the module's bus channel for the tour's state.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"

namespace kit {

class ShowGuidedText : public engine::Behaviour {
  public:
    std::string bus;
    std::string guidedText;
    std::string currentText;
    bool cancelGuidedText = false;

    void Start() override;
    void Update() override;
    // A new hint after `delay` quiet seconds (a delay that is not a whole number never comes).
    void ShowGuidedTextWithDelay(float delay, const std::string& text);
    engine::Routine ShowGuidedTextOnInactivity(float seconds);

  private:
    void ShowHint();
    engine::Coroutine watch_;
};

class ClampLocationOfInstructions : public engine::Behaviour {
  public:
    void Update() override;
    static engine::Vector3 Clamped(engine::Vector3 p);
};

}  // namespace kit
