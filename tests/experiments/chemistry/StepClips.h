#pragma once
// The chemistry benches' clips as a student sees them play: each part's states are listed in the
// order its steps play them, and a state's curves start where the part was left, so nothing on the
// bench jumps between one step and the next. Each module's test runs it on its own scene.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/CurveSampler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

namespace chemistrytests {

using engine::AnimationCurve;
using engine::GameObject;

inline std::string DescribeCurve(const GameObject* go, const std::string& state, const AnimationCurve& c) {
    return go->transform()->GetPath() + " " + state + ": " + (c.path.empty() ? "" : c.path + " ") +
           c.property;
}

// Each state of each part starts where the state before it (or the scene) left the part; at least
// `partsWithCurves` parts move.
inline void ExpectStepClipsContinue(const char* scene, int partsWithCurves) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneFile(std::string(QUILLET_CONTENT_DIR) + "/" + scene);
    ASSERT_TRUE(r.ok) << r.error;
    std::vector<engine::Animator*> animators;
    engine::World::Current().ForEachObject(
        [&](GameObject* go) {
            for (auto* a : go->GetComponents<engine::Animator>()) animators.push_back(a);
        },
        true);
    int withCurves = 0;
    for (engine::Animator* a : animators) {
        if (!a->runtimeAnimatorController) continue;
        bool any = false;
        a->runtimeAnimatorController->Prepare();  // the clips of parts not shown yet too
        for (auto& layer : a->runtimeAnimatorController->layers) {
            // The values the part was left with, by curve: the scene's, then each state's last.
            std::vector<std::pair<const AnimationCurve*, std::vector<float>>> left;
            auto leftOf = [&](const AnimationCurve& c) -> std::vector<float>* {
                for (auto& [k, v] : left)
                    if (k->SameValue(c) && k->dims() == c.dims()) return &v;
                return nullptr;
            };
            for (auto& state : layer.states) {
                if (!state.motion) continue;
                const engine::AnimationClip& clip = *state.motion;
                for (const AnimationCurve& c : clip.curves) {
                    any = true;
                    std::vector<float> start(c.dims()), end(c.dims());
                    c.Evaluate(0, start.data());
                    c.Evaluate(engine::detail::CurveTime(clip, clip.length), end.data());
                    // Showing and hiding is a step's own doing, not a jump.
                    if (c.target != AnimationCurve::Target::Active) {
                        std::vector<float>* before = leftOf(c);
                        std::vector<float> scene(c.dims());
                        if (!before && engine::detail::ReadCurveValue(a->gameObject(), c, scene.data()))
                            before = &scene;
                        ASSERT_NE(before, nullptr)
                            << DescribeCurve(a->gameObject(), state.name, c) << " drives nothing";
                        for (int d = 0; d < c.dims(); ++d)
                            EXPECT_NEAR(start[d], (*before)[d], 2e-3f)
                                << DescribeCurve(a->gameObject(), state.name, c)
                                << " starts elsewhere (value " << d << ")";
                    }
                    if (auto* v = leftOf(c))
                        *v = end;
                    else
                        left.push_back({&c, end});
                }
            }
        }
        if (any) ++withCurves;
    }
    EXPECT_GE(withCurves, partsWithCurves) << "the bench's steps are shown moving";
}

}  // namespace chemistrytests
