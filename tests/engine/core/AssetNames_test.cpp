// An asset named by path in scene data takes the name of its file without the extension, as a path
// of the standard library spells it, for every shape of path a scene can give.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Asset.h"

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
