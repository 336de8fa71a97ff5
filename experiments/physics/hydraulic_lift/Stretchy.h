#pragma once
// Parts kept stretched between two points (a hose from the pump to the gauge, a rod of the
// handle), the billboard that faces the camera, and the one-step swap of neighbouring elements
// those parts use on their pairs.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "experiments/physics/hydraulic_lift/LabFrame.h"

namespace HydraulicLift {

// Exchanges elements i and i + 1 when both exist; otherwise nothing.
template <class T>
void Swap(std::vector<T>& a, int i) {
    if (i < 0 || static_cast<std::size_t>(i) + 1 >= a.size()) return;
    std::swap(a[static_cast<std::size_t>(i)], a[static_cast<std::size_t>(i) + 1]);
}

// A part stretched along its local z between two target points, less a margin at each end.
class Stretchy : public Lab::Thin<Stretchy, engine::Behaviour, "Stretchy"> {
  public:
    engine::Ref<engine::Transform> T;
    float scaleFactor = 1;
    engine::Vector3 stretchAxis = engine::Vector3::forward();
    std::vector<engine::Vector3> targetPoint{2}, oldTargetPoint{2};
    std::vector<float> targetMargin{0, 0};

    void Awake() override;
    void Start() override;
    void Update() override;
    // The part's two ends in the world: 0 at the minus end of its axis, 1 at the plus end.
    std::vector<engine::Vector3> endPoints() const;
    virtual void TetherEndToWorldPoint(int end, engine::Vector3 point);
    void SwapTargetPoints();
    virtual void SwapTargets();
    void InitTargetPoints();

  protected:
    void StretchyStart();
    void StretchyUpdate();
    static bool IsEnd(int end) { return end == 0 || end == 1; }
    void Pairs();  // both pairs of points have their two elements
};

// A stretched part whose ends follow two transforms.
class StretchyTethered : public Lab::Thin<StretchyTethered, Stretchy, "StretchyTethered"> {
  public:
    std::vector<engine::Ref<engine::Transform>> targetObj{2};
    std::vector<engine::Vector3> targetWorldOffset{2}, targetLocalOffset{2};

    void Awake() override;
    void Start() override;
    void Update() override;
    void RefreshTargetOffsets();
    void RefreshTargetOffset(int end);
    void TetherEndToTransform(int end, engine::Transform* target);
    void TetherEndToTransformWithOffset(int end, engine::Transform* target, engine::Vector3 offset);
    // -1 frees both ends.
    void Untether(int end);
    void TetherEndToWorldPoint(int end, engine::Vector3 point) override;
    void SwapTargetObjects();
    void SwapTargets() override;

  private:
    void Offsets(const std::vector<engine::Vector3>& ends);
    void TetheredPairs();
};

// Turns its object to face the way the camera looks, upright as the camera is.
class BillBoardScript : public Lab::Thin<BillBoardScript, engine::Behaviour, "BillBoardScript"> {
  public:
    engine::Ref<engine::Transform> cameraMain;
    engine::Vector3 offset;
    void Update() override;
};

}  // namespace HydraulicLift
