// Scene files from content bundles: any text must either load or be refused, never crash.
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EnsureWorld();
    auto r = engine::SceneManager::LoadSceneFromText(fuzz::AsText(data, size), "fuzz.json");
    if (r.ok) engine::World::Current().UnloadAllScenes();
    return 0;
}
