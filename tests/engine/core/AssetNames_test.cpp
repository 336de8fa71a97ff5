// An asset named by path in scene data takes the name of its file without the extension, as a path
// of the standard library spells it, for every shape of path a scene can give.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/AssetHeld.h"

TEST(AssetNames, AnAssetIsNamedAsItsPathsStem) {
    const char* paths[] = {"textures/bulb.png", "meshes/cube.block-fa85f7f0d3.glb", "bulb", "a//b.c",
                           ".hidden",           "sounds/.hidden",                   "foo.",  "..x",
                           "dir/",              "a/..",                             "a/.",   "/abs/x.json",
                           "",                  "a.b/c"};
    for (const char* p : paths) {
        engine::Assets::ClearCache();
        const auto a = engine::Assets::Load<engine::TextAsset>(p);
        ASSERT_NE(a, nullptr) << p;
        EXPECT_EQ(a->name, std::filesystem::path(p).stem().string()) << "'" << p << "'";
        EXPECT_EQ(a->path, p);
    }
}

// The asset cache asked by a path's text: it gives what Load gave while that is held, and nothing
// for a path never loaded, for another type under the same path, or once the asset was let go.
TEST(AssetNames, AHeldAssetIsFoundByItsPathsText) {
    engine::Assets::ClearCache();
    const std::string path = "texts/held-by-a-long-path-past-a-short-text.txt";
    EXPECT_EQ(engine::HeldAsset(typeid(engine::TextAsset), path), nullptr);
    auto loaded = engine::Assets::Load<engine::TextAsset>(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(engine::HeldAsset(typeid(engine::TextAsset), std::string_view(path)), loaded);
    EXPECT_EQ(engine::LoadAsset<engine::TextAsset>(path), loaded);
    EXPECT_EQ(engine::HeldAsset(typeid(engine::Asset), path), nullptr);
    EXPECT_EQ(engine::HeldAsset(typeid(engine::TextAsset), std::string_view(path).substr(1)), nullptr);
    loaded.reset();
    EXPECT_EQ(engine::HeldAsset(typeid(engine::TextAsset), path), nullptr);
    auto again = engine::LoadAsset<engine::TextAsset>(path);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->path, path);
    EXPECT_EQ(again->name, "held-by-a-long-path-past-a-short-text");
}
