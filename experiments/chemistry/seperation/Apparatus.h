#pragma once
// The bench's moving glassware: a liquid column whose level is a fill amount (1 empty, smaller
// fuller, as the bench's liquids are read), and a part that rises and falls while shown (the
// bubbles, the drops, the vapour).
#include "engine/core/GameObject.h"
#include "experiments/chemistry/seperation/LabFrame.h"

namespace Seperation {

class LiquidLevel : public Lab::Thin<LiquidLevel, engine::Behaviour, "LiquidLevel"> {
  public:
    // The fill amounts at which the column is empty and full, and the column's local bottom and
    // full top (its mesh is `meshHeight` tall at scale 1: 2 for a cylinder).
    float emptyAt = 1, fullAt = 0;
    float bottom = 0, top = 0.1f;
    float meshHeight = 2;
    float fillAmount = 1;

    void Awake() override;
    void SetFill(float f);
    // The share of the column shown, 0..1.
    float Shown() const;
};

// Sets the fill amount of a liquid column (nothing for a missing one).
void SetFill(engine::GameObject* liquid, float f);
float FillOf(const engine::GameObject* liquid);

// A part that bobs: its children rise by `rise` over `period` seconds and start again, each a
// share of the period behind the last (drops falling, bubbles rising, vapour drifting).
class Bob : public Lab::Thin<Bob, engine::Behaviour, "Bob"> {
  public:
    float rise = 0.05f, period = 1;
    void Awake() override;
    void Update() override;

  private:
    std::vector<engine::Vector3> rest_;
    float t_ = 0;
};

}  // namespace Seperation
