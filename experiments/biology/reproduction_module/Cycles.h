#pragma once
// The autoplay cycles of the fertilisation boards: each hides its strip, waits a second, then shows
// it a stage at a time (the mother's strip in ten stages, 1.5 s apart; the bird strip in six, 2 s
// apart). Exit stops a cycle and hides its strip; ResetImageState shows the whole strip again, the
// in vitro board's after 2.18 s.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/reproduction_module/LabFrame.h"

namespace Reproduction_Module {

// The mother's strip shown stage by stage.
class MotherCycle : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> ladyImage1, ladyImage2, ladyImage3, ladyImage4, ladyImage5;
    engine::Ref<engine::GameObject> childImage1, childImage2, childImage3, childImage4, childImage5, childImage6, childImage7, childImage8;
    engine::Ref<engine::GameObject> childImage1bg, childImage2bg, childImage3bg, childImage4bg, childImage5bg, childImage6bg, childImage7bg, childImage8bg;
    engine::Ref<engine::GameObject> baby, babyBg;
    engine::Ref<engine::GameObject> weeksText1, weeksText2, weeksText3, weeksText4, weeksText5;
    // ResetImageState shows the strip after this many seconds (0: at once).
    float showDelay = 0;

    void Play();
    void ResetAutoplay();
    void ExitAutoplay();
    void ResetImageState();
    void ShowCycle3() { ShowAll(true); }

  private:
    std::vector<std::vector<engine::GameObject*>> Stages() const;
    void ShowAll(bool on);
    engine::Routine LetsStart();
};

class AutoplayCycle1 : public Lab::Thin<AutoplayCycle1, MotherCycle, "AutoplayCycle1"> {
  public:
    void PlayCycle1() { Play(); }
};
class AutoplayCycle3 : public Lab::Thin<AutoplayCycle3, MotherCycle, "AutoplayCycle3"> {
  public:
    AutoplayCycle3() { showDelay = 2.18f; }
    void PlayCycle3() { Play(); }
};

// The bird strip shown stage by stage.
class AutoplayCycle2 : public Lab::Thin<AutoplayCycle2, engine::Behaviour, "AutoplayCycle2"> {
  public:
    engine::Ref<engine::GameObject> bird1, bird2, bird3, bird4, bird5;
    engine::Ref<engine::GameObject> bird1bg, bird2bg, bird3bg, bird4bg, bird5bg;
    engine::Ref<engine::GameObject> baby, babyBg;

    void PlayCycle2();
    void ResetAutoplay();
    void ExitAutoplay();
    void ResetImageState();

  private:
    std::vector<std::vector<engine::GameObject*>> Stages() const;
    engine::Routine LetsStart2();
};

}  // namespace Reproduction_Module
