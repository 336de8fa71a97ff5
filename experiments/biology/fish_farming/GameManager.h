#pragma once
// The fish farming game: the kit's farming game on the fish profile, with the water readings. The pH
// and salinity sliders are read every frame into their readouts and water scores (5 inside the best
// band, 3 outside), and the oxygen stage's scoring adds the water bonus to the totals: health 10,
// productivity the two water scores.
#include <string>

#include "engine/core/Component.h"
#include "experiments/biology/fish_farming/LabFrame.h"
#include "experiments/kit/farming/FarmGame.h"

namespace engine {
class Slider;
}

namespace FishFarming {

class GameManager : public Lab::Thin<GameManager, kit::FarmGame, "GameManager"> {
  public:
    GameManager() { profile = kit::FarmProfile::Fish(); }

    engine::Ref<engine::Slider> Salinity, PhLevel;
    // Two readouts of each value (the panel's and the meter's) and the two water scores.
    engine::Ref<engine::Component> PhText, SalanityText, PhValue, SalanityValue, PhScore, SalanityScore;
    int a = 0;         // the bonus flag the last scored card left
    int s = 0, p = 0;  // the salinity and pH scores, computed from the first frame on
    std::string CaseName;

    void Update() override;
    // The readouts and scores of the sliders as they stand.
    void ReadWater();

  protected:
    void AfterChoice(const kit::FarmCard& card) override;
    Bonus ScoringBonus(const kit::FarmCard& card) override;
};

}  // namespace FishFarming
