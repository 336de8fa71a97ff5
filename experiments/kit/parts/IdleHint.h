#pragma once
// Two helpers of the tabbed labs' screens: the free-mode hint bubble that comes after a quiet spell
// (whole seconds of scene time without a "Fire1" press; never in the tour), and the clamp that keeps
// an instruction bubble inside x 300..1000 on the screen, its words above the part it points at
// while they fit under the screen's top, else under it (alone, not in a bubble: below y 400). A module binds
// each under its own name; the hint takes the module's bus channel for the tour's state.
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
    // The fixed box: x 300..1000, y at most 400.
    static engine::Vector3 Clamped(engine::Vector3 p);
    // The height of a bubble's words placed at `placed` over a pointer at `pointerY` (half its height
    // `pointerHalf`): the words' box runs from `bottom` to `top` about that height. Above the part,
    // a tenth of the screen clear of its point, while they fit under the top of the screen, else
    // held there while they still clear it, else as far under it.
    static float Height(float pointerY, float pointerHalf, float placed, float bottom, float top,
                        float screenHeight);
};

}  // namespace kit
