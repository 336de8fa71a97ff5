/*
 * Loads the scenes of an opened bundle through SceneManager in a running TestWorld and checks
 * which objects exist afterwards. SetUp opens the two-scene lab bundle and then loads an app scene
 * with one object, "Menu", so each test starts with something for a bundle scene to replace. The
 * bundle's scenes can be loaded while it is open; unloading it withdraws them, and the argument of
 * Unload decides whether objects already loaded go too.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/ContentBundle.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/bundle/BundleTestSupport.h"

namespace {
using engine::ContentBundle;
using engine::GameObject;
using engine::SceneManager;
using namespace bundletest;

class BundleScenesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(WriteZip(folder.File("lab.zip"), LabBundle()));
        auto opened = ContentBundle::Open(folder.File("lab.zip"));
        ASSERT_TRUE(opened) << opened.error;
        bundle = opened.bundle;
        ASSERT_TRUE(world.LoadSceneText(R"({"objects":[{"name":"Menu"}]})", "UI").ok);
    }
    void TearDown() override { ContentBundle::UnloadAllContentBundles(true); }

    engine::testkit::TestWorld world;
    // Declared after the world, so its constructor is the last of the two to set the application
    // root.
    TempRoot folder;
    std::shared_ptr<ContentBundle> bundle;
};

TEST_F(BundleScenesTest, ScenesLoadByPathAndByName) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("scenes/Optics.json").ok);
    EXPECT_NE(GameObject::Find("Prism"), nullptr);
    EXPECT_EQ(GameObject::Find("Menu"), nullptr) << "the bundle's scene replaced the app's";
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Optics");

    SceneManager::LoadScene("Lens Bench");  // by file name, at the end of the frame
    world.Step();
    EXPECT_NE(GameObject::Find("Lens"), nullptr);
    EXPECT_EQ(GameObject::Find("Prism"), nullptr);
}

TEST_F(BundleScenesTest, UnloadWithObjectsTakesTheScenesAndWhatTheyBroughtAway) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Optics").ok);
    ASSERT_TRUE(SceneManager::LoadSceneNow("Lens Bench", engine::LoadSceneMode::Additive).ok);
    // Prism no longer goes away with its scene, so Unload(true) has to find what the bundle
    // brought by other means than the loaded scenes.
    engine::DontDestroyOnLoad(GameObject::Find("Prism"));

    bundle->Unload(true);
    EXPECT_EQ(GameObject::Find("Prism"), nullptr);
    EXPECT_EQ(GameObject::Find("Lens"), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("Lens Bench"), nullptr);

    world.log().Clear();
    EXPECT_FALSE(SceneManager::LoadSceneNow("Optics").ok) << "its scenes are gone with it";
    EXPECT_TRUE(world.log().Contains("is not in the build list or a loaded bundle"));
}

TEST_F(BundleScenesTest, UnloadWithoutObjectsKeepsTheLoadedScene) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Optics").ok);
    bundle->Unload(false);
    EXPECT_NE(GameObject::Find("Prism"), nullptr);
    // The bundle's other scene can no longer be found, although the one loaded earlier lives on.
    EXPECT_FALSE(SceneManager::LoadSceneNow("Lens Bench").ok);
    EXPECT_NE(GameObject::Find("Prism"), nullptr) << "a failed load leaves the loaded scenes alone";
}

}  // namespace
