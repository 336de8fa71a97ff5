#pragma once
// The optical bench built stand by stand once the rough focal length is accepted: the lens stand,
// the lens on it, the object needle's stand, a reading row, the image needle's stand. Each stand
// click raises its bool on the bench's animator, whose clip carries the stand onto the bench; the
// clip's events make the next piece clickable. The needle stands light up where they belong.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/focal_length_lens/LabFrame.h"

namespace engine {
class Animator;
class Collider;
class Material;
class Renderer;
}  // namespace engine

namespace focalLengthLens {

// On the bench (with its animator): a press on a stand ("LensStandd", "NeedleStand",
// "NeedleStand_2", "ConcaveLens_Stand") sets that stand, once, in the bench's order.
class LensNeedleStandSet : public Lab::Thin<LensNeedleStandSet, engine::Behaviour, "LensNeedleStandSet"> {
  public:
    engine::Ref<engine::Animator> lensStandAnim;
    // The stands' colliders: [0] the object needle's stand, [1] the image needle's, [2] the lens
    // stand; the concave lens's stand beside the bench.
    std::vector<engine::Ref<engine::Collider>> needleStandCol;
    engine::Ref<engine::Collider> concaveStandCol;
    // The image needle's drag, usable once its stand is on the bench.
    engine::Ref<engine::Behaviour> imageNeedleDrag;
    bool imageNeedleOnBench = false;  // the image needle's stand has arrived on the bench

    void Update() override;
    // What a press on the named object does (nothing before the rough focal length is accepted,
    // nor on a stand that is not clickable yet or is set already).
    void NeedleSetInstruction(const std::string& name);
    // The clips' events.
    void NeedleColEnable();
    void NeedleSet();
    void NeedleChilColEnable();
    void ConcaveLensClickEnable();
    void NextButtonEnable();
    void SetupReset();
    // True once that stand was clicked onto the bench.
    bool IsSet(const char* param) const;

  private:
    bool Clickable(int stand) const;
};

// On a needle's stand: the stand lights up while it stands where it belongs on the bench (the
// object needle at u, the image needle at the image), and the image needle standing there is
// what the needle view calls in place.
class StandTriggerCheck : public Lab::Thin<StandTriggerCheck, engine::Behaviour, "StandTriggerCheck"> {
  public:
    engine::Ref<engine::Renderer> standRenderer;
    std::shared_ptr<engine::Material> standHighlightMat, standMat;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

  private:
    void Light(bool on);
};

}  // namespace focalLengthLens
