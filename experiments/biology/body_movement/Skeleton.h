#pragma once
// The human-skeleton screen's joint movements: eight joints, each played on the skeleton model that
// carries it, and the pose reset of each model.
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/biology/body_movement/LabFrame.h"

namespace engine {
class AnimationClip;
}

namespace Body_Movement {

class HumanSkeletonAnimScript
    : public Lab::Thin<HumanSkeletonAnimScript, engine::Behaviour, "HumanSkeletonAnimScript"> {
  public:
    engine::Ref<engine::Animator> hs_anim1, hs_anim2;
    engine::Ref<engine::GameObject> hs_mesh1, hs_mesh2;
    std::shared_ptr<engine::AnimationClip> neck_clip, shoulder_clip, elbows_clip, wrist_clip, knee_clip,
        ankles_clip, lumbar_clip, pelvic_clip;

    void Start() override;
    void OnDisable() override;

    void NeckAnim();
    void ShoulderAnim();
    void ElbowAnim();
    void WristAnim();
    void KneeAnim();
    void AnklesAnim();
    void LumbarAnim();
    void PelvicAnim();
    void ResetSkeleton();

    // One routine a joint, started by its name.
    engine::Routine NeckCoroutine();
    engine::Routine ShoulderCoroutine();
    engine::Routine ElbowCoroutine();
    engine::Routine WristCoroutine();
    engine::Routine KneeCoroutine();
    engine::Routine AnklesCoroutine();
    engine::Routine LumbarCoroutine();
    engine::Routine PelvicCoroutine();

  private:
    void Begin(const char* routine);
    // The joint's model shown (the other hidden) and its state played from the start.
    engine::Animator* PlayOn(int model, const char* state);
    engine::Routine PlayTwice(int model, const char* state,
                              const std::shared_ptr<engine::AnimationClip>& clip);
};

// The pose of a model as the scene began: every part's world position and rotation, put back on
// demand.
class AnimationResetScript
    : public Lab::Thin<AnimationResetScript, engine::Behaviour, "AnimationResetScript"> {
  public:
    std::vector<engine::Vector3> defPos, defRot;

    void Start() override;
    void ResetAnimation();
};

// The parts of a model: the object and every active descendant, in hierarchy order.
std::vector<engine::Transform*> PartsOf(engine::GameObject* model);
// Records the parts' world poses; puts recorded poses back, part by part, as far as both lists go.
void RecordPose(engine::GameObject* model, std::vector<engine::Vector3>& pos,
                std::vector<engine::Vector3>& rot);
void RestorePose(engine::GameObject* model, const std::vector<engine::Vector3>& pos,
                 const std::vector<engine::Vector3>& rot);

}  // namespace Body_Movement
