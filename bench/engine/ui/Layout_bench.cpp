// Cost of the layout groups: a screen of 100 groups (rows and columns) of 20 children each.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

// Builds one canvas holding 100 groups, each with 20 empty children. It needs a live TestWorld,
// since the objects are created in the current world.
void BuildHundredGroups() {
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    for (int g = 0; g < 100; ++g) {
        engine::GameObject* group = engine::GameObject::CreateUI("Group");
        group->transform()->SetParent(canvas->transform(), false);
        // Even groups are rows and odd ones columns. The cast gives both branches of the
        // conditional a common pointer type, which two sibling classes lack.
        engine::HorizontalOrVerticalLayoutGroup* layout =
            g % 2 == 0 ? static_cast<engine::HorizontalOrVerticalLayoutGroup*>(
                             group->AddComponent<engine::HorizontalLayoutGroup>())
                       : group->AddComponent<engine::VerticalLayoutGroup>();
        layout->spacing = 4;
        layout->childAlignment = engine::TextAnchor::MiddleCenter;
        // True for groups 0, 4, 8 and so on: 25 groups, all of them rows.
        layout->childControlHeight = g % 4 == 0;
        for (int c = 0; c < 20; ++c)
            engine::GameObject::CreateUI("Child")->transform()->SetParent(group->transform(), false);
    }
}

void BM_LayoutPassWith100GroupsOf20(benchmark::State& state) {
    engine::testkit::TestWorld world;
    BuildHundredGroups();
    // Runs one whole frame first, so the timed passes work on a scene that has already been
    // stepped.
    world.Step();
    // Nothing changes between iterations, so this is the cost of a pass over a layout that is
    // already in place.
    for (auto _ : state) engine::HorizontalOrVerticalLayoutGroup::ApplyAll();
    state.counters["children"] = 2000;
}
BENCHMARK(BM_LayoutPassWith100GroupsOf20)->Unit(benchmark::kMicrosecond);

// A whole frame: the groups are laid out after LateUpdate and again before the pointer hit test.
void BM_FrameWith100LayoutGroupsOf20(benchmark::State& state) {
    engine::testkit::TestWorld world;
    BuildHundredGroups();
    world.Step();
    for (auto _ : state) world.Step(1.f / 60.f);
}
BENCHMARK(BM_FrameWith100LayoutGroupsOf20)->Unit(benchmark::kMicrosecond);

}  // namespace
