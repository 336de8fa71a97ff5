// Every module scene's objects, copied as Instantiate copies them (field by field through the type
// registry), come out as writing them as scene data and building them again gives them: the same
// fields, the same references into the copy and out of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/testing/TestWorld.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> ModuleScenes() {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(fs::path(QUILLET_CONTENT_DIR) / "experiments", ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".json" && it->path().parent_path().filename() == "scenes")
            out.push_back(it->path().string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(CloneByRegistry, EveryModuleSceneCopiesAsWritingAndReadingBackWould) {
    const auto scenes = ModuleScenes();
    ASSERT_FALSE(scenes.empty());
    for (const std::string& path : scenes) {
        SCOPED_TRACE(path);
        engine::testkit::TestWorld world;
        auto r = world.LoadSceneFile(path);
        ASSERT_TRUE(r.ok) << r.error;
        engine::Scene& scene = engine::World::Current().ActiveScene();
        // The roots as loaded (copies join the scene's roots).
        std::vector<engine::GameObject*> roots(scene.roots.begin(), scene.roots.end());
        for (engine::GameObject* root : roots) {
            SCOPED_TRACE(root->name);
            auto built = engine::SceneBuilder::Build(scene, engine::SceneBuilder::Write(root), "written");
            auto copied = engine::SceneBuilder::Copy(scene, {root}, {nullptr}, "copied");
            ASSERT_TRUE(built.ok) << built.error;
            ASSERT_TRUE(copied.ok) << copied.error;
            ASSERT_EQ(copied.roots.size(), 1u);
            EXPECT_EQ(engine::SceneBuilder::Write(copied.roots[0]).dump(1),
                      engine::SceneBuilder::Write(built.roots[0]).dump(1));
            engine::SceneBuilder::Discard(built.roots);
            engine::SceneBuilder::Discard(copied.roots);
        }
    }
}

}  // namespace
