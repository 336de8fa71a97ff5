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

// A strip shown stage by stage, `pace` seconds apart, after a first second with the strip hidden.
class StripCycle : public engine::Behaviour {
  public:
    float pace = 1.5f;
    // ResetImageState shows the strip after this many seconds (0: at once).
    float showDelay = 0;

    // Starts the show (over, when one runs: never two side by side).
    void Play();
    void ResetAutoplay() { ShowAll(false); }
    void ExitAutoplay();
    void ResetImageState();
    void ShowCycle3() { ShowAll(true); }

  protected:
    virtual std::vector<std::vector<engine::GameObject*>> Stages() const = 0;

  private:
    void ShowAll(bool on);
    engine::Routine LetsStart();
};

// The mother's strip: the mother and her week, then the two pictures of the child, to the baby.
class MotherCycle : public StripCycle {
  public:
    engine::Ref<engine::GameObject> ladyImage1, ladyImage2, ladyImage3, ladyImage4, ladyImage5;
    engine::Ref<engine::GameObject> childImage1, childImage2, childImage3, childImage4, childImage5, childImage6, childImage7, childImage8;
    engine::Ref<engine::GameObject> childImage1bg, childImage2bg, childImage3bg, childImage4bg, childImage5bg, childImage6bg, childImage7bg, childImage8bg;
    engine::Ref<engine::GameObject> baby, babyBg;
    engine::Ref<engine::GameObject> weeksText1, weeksText2, weeksText3, weeksText4, weeksText5;

  protected:
    std::vector<std::vector<engine::GameObject*>> Stages() const override;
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

// The bird strip: a bird and its background a stage, 2 s apart, to the grown chicken.
class BirdCycle : public StripCycle {
  public:
    engine::Ref<engine::GameObject> bird1, bird2, bird3, bird4, bird5;
    engine::Ref<engine::GameObject> bird1bg, bird2bg, bird3bg, bird4bg, bird5bg;
    engine::Ref<engine::GameObject> baby, babyBg;
    BirdCycle() { pace = 2; }

  protected:
    std::vector<std::vector<engine::GameObject*>> Stages() const override;
};

class AutoplayCycle2 : public Lab::Thin<AutoplayCycle2, BirdCycle, "AutoplayCycle2"> {
  public:
    void PlayCycle2() { Play(); }
};

}  // namespace Reproduction_Module
