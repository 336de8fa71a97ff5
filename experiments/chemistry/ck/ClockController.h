#pragma once
// The stopwatch of the thiosulphate bench: a 3D text counting "mm:ss" from StartClock, 20 times
// faster in time lapse, and the flasks' colour change: each flask of the experiments it watches
// clouds over once the stopwatch has reached that flask's reaction time.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/ck/LabFrame.h"
#include "experiments/kit/stopwatch/ClockController.h"

namespace engine {
class Animator;
}

namespace CK {

class EffectofConcController;
class EffectofHclConcController;
class EffectOfTempController;
class ThiosulphateController;

// The bench's stopwatch: the kit's, started by the experiments' calls (each start from 00:00, the
// face to the nearest second); a start opens the note buttons, and each frame it clouds the flasks
// whose reaction time the face has reached.
class ClockController : public Lab::Thin<ClockController, kit::ClockController, "ClockController"> {
  public:
    engine::Ref<EffectofConcController> effectofConcController;
    engine::Ref<EffectofHclConcController> effectofHclConcController;
    engine::Ref<EffectOfTempController> effectOfTempController;

    ClockController();
    void Update() override;

  protected:
    void OnStarted() override;

  private:
    void ColourFlasks(ThiosulphateController* c);
    // The flasks already clouded in this count, per experiment (concentration, acid, temperature).
    std::vector<bool> clouded_ = std::vector<bool>(15, false);
};

class ColorChange : public Lab::Thin<ColorChange, engine::Behaviour, "ColorChange"> {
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
