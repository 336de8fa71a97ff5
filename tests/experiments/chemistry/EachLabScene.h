#pragma once
// Each scene the content build made for the chemistry and biology labs, loaded headless and stepped
// once, handed to a check of what a student meets on all of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/testing/TestWorld.h"

namespace labscenes {

// Calls `check(world, path)` with each lab scene loaded; gives how many it loaded.
template <class Check>
int EachLabScene(Check check) {
    namespace fs = std::filesystem;
    int loaded = 0;
    for (const char* area : {"chemistry", "biology"}) {
        for (const auto& module : fs::directory_iterator(fs::path(QUILLET_CONTENT_DIR) / "experiments" / area)) {
            if (!fs::is_directory(module.path() / "scenes")) continue;
            for (const auto& scene : fs::directory_iterator(module.path() / "scenes")) {
                if (scene.path().extension() != ".json") continue;
                SCOPED_TRACE(scene.path().string());
                engine::testkit::TestWorld world;
                auto r = world.LoadSceneFile(scene.path().string());
                EXPECT_TRUE(r.ok) << r.error;
                if (!r.ok) continue;
                world.Step();
                ++loaded;
                check(world, scene.path().string());
            }
        }
    }
    return loaded;
}

}  // namespace labscenes
