#pragma once
// The free-mode hint bubble: after `T` seconds without a click it shows the current experiment's
// hint (once per hint), by its first child's text and the "ComeIN" state of its animator.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/changes_around_us/LabFrame.h"

namespace ChangesAroundUs {

class ShowGuidedText : public Lab::Thin<ShowGuidedText, engine::Behaviour, "ShowGuidedText"> {
  public:
    std::string guidedText;
    std::string currentText;
    bool cancelGuidedText = false;

    void Start() override;
    void Update() override;
    void ShowGuidedTextWithDelay(float delay, const std::string& text);
    engine::Routine ShowGuidedTextOnInactivity(float seconds);

  private:
    void ShowHint();
    engine::Coroutine watch_;
};

// Keeps an instruction bubble within x 300..1000 and below y 400 on the screen.
class ClampLocationOfInstructions
    : public Lab::Thin<ClampLocationOfInstructions, engine::Behaviour, "ClampLocationOfInstructions"> {
  public:
    void Update() override;
};

}  // namespace ChangesAroundUs
