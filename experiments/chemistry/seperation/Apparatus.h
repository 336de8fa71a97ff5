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

// A part the student either clicks or carries: pressed and let go where it was pressed it is a
// click; dragged, it follows the pointer in the upright plane it stands in and, let go, it is
// "dropped" where it is (its owner then judges the place, and puts it back when it is not the one).
class Carry {
  public:
    // The press on the part; its world position then is where a drop that misses sends it back.
    void Press(engine::Transform* part);
    // A frame of the held button: true once the pointer has moved far enough to be a drag.
    bool Drag(engine::Transform* part);
    // The release: true for a click, false for the end of a drag.
    bool Release();
    bool Held() const { return held_; }
    engine::Vector3 start() const { return start_; }

  private:
    bool held_ = false, dragging_ = false;
    engine::Vector3 pressAt_, start_, grabOffset_;
};

// The distance across the student's view (x and y, not depth) between two world points.
float AcrossView(engine::Vector3 a, engine::Vector3 b);

}  // namespace Seperation
