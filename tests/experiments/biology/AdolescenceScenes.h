#pragma once
// The four growing-up labs' scenes, which share the adolescence set's activities: a test that holds
// for all of them runs its checks on each, loaded and stepped once, under the scene's name.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/TestWorld.h"

namespace adolescence_test {

inline const char* const kScenes[] = {
    "gtkp_classification_activities/scenes/GTKPClassificationActivities.json",
    "adolescence_hormonal_changes/scenes/Adolescence_Hormonal_Changes.json",
    "adolescence_metamorphosis/scenes/Adolescence_Metamorphosis.json",
    "adolescence_physical_changes/scenes/Adolescence_Physical_changes.json",
};

// Calls `check(world)` with each scene loaded and stepped once (a fatal failure in it ends that scene
// only).
template <typename Check>
void OnEachScene(Check check) {
    for (const char* scene : kScenes) {
        SCOPED_TRACE(scene);
        engine::testkit::TestWorld world;
        auto r = world.LoadSceneFile(std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/" + scene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        check(world);
    }
}

}  // namespace adolescence_test
