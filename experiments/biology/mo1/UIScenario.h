#pragma once
// The waste-sorting scenario that opens the harmful-bacteria topic: four pieces of garbage (pizza,
// paper, water, lemon); each tap flies a piece into the next collection slot (the water shrinks
// where it is); 2 s after the fourth arrives the next button replaces the garbage, and it starts
// the topic's bench. The pieces start a hint animation 5 s after the panel opens.
#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/biology/mo1/LabFrame.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace MO1 {

class BHarmfulTopic;

class UIScenario : public Lab::Thin<UIScenario, engine::Behaviour, "UIScenario"> {
  public:
    engine::Ref<BHarmfulTopic> harmfulTopic;
    engine::Ref<engine::Image> spritePizza, spritePaper, spriteWater, spriteLemon;
    std::vector<engine::Ref<engine::Image>> collectedImgs;
    engine::Ref<engine::Animator> pizzaAnim, paperAnim, waterAnim, lemonAnim;
    engine::Ref<engine::GameObject> bottomPnl;
    engine::Ref<engine::GameObject> nextBtn;
    float timeToComplete = 0.5f;
    int totalSelected = 0;
    float highlightTimer = 0;
    engine::Vector3 initPizzpos, initPaperpos, initLemonpos;
    engine::Vector3 initWaterscale;

    void OnEnable() override;
    void ResetData();
    void OnSelectGarbage(int index);
    void OnNextBtn();
    engine::Routine HighlightTimer();
    engine::Routine WaitToShowBackBtn();
    // Pieces picked and not yet arrived.
    int InFlight() const { return static_cast<int>(flying_.size()); }

  private:
    engine::Coroutine highlightRoutine_;
    std::vector<int> flying_;  // a piece in flight is not picked again
    int reserved_ = 0;         // slots promised to pieces in flight
    // Where each piece sat in its panel when it was picked: put back by its anchored place, which
    // holds at every screen size (a screen point taken at one size is wrong at another).
    std::optional<engine::Vector2> home_[4];
    // Each piece's own colour as the scene gives it (white under a picture), given back on a reset.
    std::optional<engine::Color> colour_[4];
    void Arrived(int index);
    void FlyToSlot(engine::RectTransform* piece, engine::Image* slot, int index);
};

}  // namespace MO1
