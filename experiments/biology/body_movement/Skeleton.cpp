/*
 * Plays the joint movements on two skeleton models and puts a model back into the pose it held at
 * its start. A movement method goes through Begin to a named coroutine, which plays one animator
 * state, in most cases twice. ResetSkeleton stops that coroutine and hands over to the
 * AnimationResetScript on the active model, which restores its parts one by one. Start must have
 * run in both scripts first: one fetches the models, the other records the pose.
 */
#include "experiments/biology/body_movement/Skeleton.h"

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "experiments/biology/body_movement/Screens.h"
#include "experiments/kit/common/Children.h"

namespace Body_Movement {

// Depth-first list with the model first, then its active children; an inactive child is left out
// with its whole subtree. Parents come before their children, which RestorePose relies on. A null
// model gives an empty list.
std::vector<engine::Transform*> PartsOf(engine::GameObject* model) {
    std::vector<engine::Transform*> out;
    if (!model) return out;
    auto walk = [&](auto& self, engine::Transform* t) -> void {
        out.push_back(t);
        for (int i = 0; i < t->childCount(); ++i) {
            engine::Transform* c = t->GetChild(i);
            if (c->gameObject()->activeSelf()) self(self, c);
        }
    };
    walk(walk, model->transform());
    return out;
}

// Both lists are filled in PartsOf order, so entry i of one belongs with entry i of the other and
// with part i at restore time.
void RecordPose(engine::GameObject* model, std::vector<engine::Vector3>& pos,
                std::vector<engine::Vector3>& rot) {
    pos.clear();
    rot.clear();
    for (auto* t : PartsOf(model)) {
        pos.push_back(t->position());
        rot.push_back(t->eulerAngles());
    }
}

void RestorePose(engine::GameObject* model, const std::vector<engine::Vector3>& pos,
                 const std::vector<engine::Vector3>& rot) {
    auto parts = PartsOf(model);
    // A model whose parts changed since the record gets back the parts both lists hold, in order.
    size_t n = std::min({parts.size(), pos.size(), rot.size()});
    for (size_t i = 0; i < n; ++i) {
        // These are world values: moving a parent carries its children along, so they are written
        // after it and land where they were recorded.
        parts[i]->SetPosition(pos[i]);
        parts[i]->SetRotation(engine::Quaternion::Euler(rot[i]));
    }
}

// --- the joint movements ------------------------------------------------------------------------

void HumanSkeletonAnimScript::Start() {
    ButtonsScript* b = ButtonsScript::instance.get();
    if (!b) {
        kit::ReportMissing("ButtonsScript instance", this);
        return;
    }
    hs_mesh1 = b->hs_skeletonMesh1;
    hs_mesh2 = b->hs_skeletonMesh2;
    hs_anim1 = hs_mesh1 ? hs_mesh1->GetComponent<engine::Animator>() : nullptr;
    hs_anim2 = hs_mesh2 ? hs_mesh2->GetComponent<engine::Animator>() : nullptr;
    // A model shown again starts from its default state.
    for (auto* a : {hs_anim1.get(), hs_anim2.get()})
        if (a) a->keepAnimatorStateOnDisable = false;
}

void HumanSkeletonAnimScript::OnDisable() { StopAllCoroutines(); }

// Model 1 or 2 is shown before its state is played. Start time 0 restarts a state that has already
// run, which PlayTwice needs for its second pass.
engine::Animator* HumanSkeletonAnimScript::PlayOn(int model, const char* state) {
    kit::Show(hs_mesh1, model == 1);
    kit::Show(hs_mesh2, model == 2);
    engine::Animator* a = (model == 1 ? hs_anim1 : hs_anim2).get();
    if (a) a->Play(state, -1, 0);
    return a;
}

namespace {
float LengthOf(const std::shared_ptr<engine::AnimationClip>& c) { return c ? c->GetLength() : 0.f; }
}  // namespace

// For a clip of 2 seconds the state starts at 0 and again at 2; a missing clip gives a wait of 0.
// The coroutine keeps the state name as a pointer, so it must outlive the wait, as the string
// literals passed below do.
engine::Routine HumanSkeletonAnimScript::PlayTwice(int model, const char* state,
                                                   const std::shared_ptr<engine::AnimationClip>& clip) {
    PlayOn(model, state);
    co_await engine::WaitForSeconds(LengthOf(clip));
    PlayOn(model, state);
}

void HumanSkeletonAnimScript::Begin(const char* routine) {
    // A previous joint's pending second play would otherwise cut into the new movement.
    StopAllCoroutines();
    StartCoroutine(routine);
}

void HumanSkeletonAnimScript::NeckAnim() { Begin("NeckCoroutine"); }
void HumanSkeletonAnimScript::ShoulderAnim() { Begin("ShoulderCoroutine"); }
void HumanSkeletonAnimScript::ElbowAnim() { Begin("ElbowCoroutine"); }
void HumanSkeletonAnimScript::WristAnim() { Begin("WristCoroutine"); }
void HumanSkeletonAnimScript::KneeAnim() { Begin("KneeCoroutine"); }
void HumanSkeletonAnimScript::AnklesAnim() { Begin("AnklesCoroutine"); }
void HumanSkeletonAnimScript::LumbarAnim() { Begin("LumbarCoroutine"); }
void HumanSkeletonAnimScript::PelvicAnim() { Begin("PelvicCoroutine"); }

engine::Routine HumanSkeletonAnimScript::NeckCoroutine() {
    // The neck's routine stops itself before it waits, so the neck moves once where every other
    // joint moves twice.
    PlayOn(1, "Neck_anim");
    co_return;
}
engine::Routine HumanSkeletonAnimScript::ShoulderCoroutine() {
    return PlayTwice(1, "Shoulder_anim", shoulder_clip);
}
engine::Routine HumanSkeletonAnimScript::ElbowCoroutine() { return PlayTwice(1, "Elbow_anim", elbows_clip); }
engine::Routine HumanSkeletonAnimScript::WristCoroutine() { return PlayTwice(1, "Wrist_anim", wrist_clip); }
engine::Routine HumanSkeletonAnimScript::KneeCoroutine() { return PlayTwice(1, "Knee_anim", knee_clip); }
engine::Routine HumanSkeletonAnimScript::AnklesCoroutine() {
    return PlayTwice(1, "Ankle_Up-Down", ankles_clip);
}
engine::Routine HumanSkeletonAnimScript::LumbarCoroutine() {
    return PlayTwice(2, "Lumbar_Anim", lumbar_clip);
}
engine::Routine HumanSkeletonAnimScript::PelvicCoroutine() {
    return PlayTwice(2, "Pelvic_anim", pelvic_clip);
}

void HumanSkeletonAnimScript::ResetSkeleton() {
    StopAllCoroutines();
    if (!hs_mesh1 && !hs_mesh2) {
        engine::Log::Info("null");
        return;
    }
    bool one = hs_mesh1 && hs_mesh1->activeSelf(), two = hs_mesh2 && hs_mesh2->activeSelf();
    // Exactly one model must be active; with both or neither nothing is reset.
    engine::Animator* a = one && !two ? hs_anim1.get() : two && !one ? hs_anim2.get() : nullptr;
    if (!a) return;
    if (auto* reset = a->gameObject()->GetComponent<AnimationResetScript>()) reset->ResetAnimation();
}

// --- the pose reset -----------------------------------------------------------------------------

void AnimationResetScript::Start() {
    // The pose at this moment becomes the default, so it has to be taken before a movement changes
    // it.
    RecordPose(gameObject(), defPos, defRot);
    engine::Log::Info("LEN-------------------------->" + std::to_string(defPos.size()));
}

void AnimationResetScript::ResetAnimation() {
    engine::Log::Info("Called");
    if (defPos.empty()) {
        engine::Log::Info("ITS NULL");
        return;
    }
    engine::Log::Info("ResetAnimationCalled");
    RestorePose(gameObject(), defPos, defRot);
}

}  // namespace Body_Movement
