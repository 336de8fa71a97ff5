#pragma once
// Switches a heated part's bubble emitters on and off from its heating clips: the clips' events
// call BubblesOn when the heating takes hold and BubblesOff when the part cools, so that bubbles
// rise only while the burner heats. It sits on the object whose animator plays those clips.
#include <vector>

#include "engine/core/Behaviour.h"
#include "experiments/chemistry/effects_of_heating/LabFrame.h"
#include "experiments/chemistry/effects_of_heating/bubbleRelease.h"

namespace EffectsofHeating {

class BubbleSwitch : public Lab::Thin<BubbleSwitch, engine::Behaviour, "BubbleSwitch"> {
  public:
    std::vector<engine::Ref<bubbleRelease>> emitters;

    // Animation-event hooks.
    void BubblesOn();
    void BubblesOff();
};

}  // namespace EffectsofHeating
