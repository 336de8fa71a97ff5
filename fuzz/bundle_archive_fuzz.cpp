// Content bundle archives (zip with bundle.json): opened or refused, nothing written outside.
#include <filesystem>
#include <fstream>

#include "engine/net/ContentBundle.h"
#include "engine/storage/AppFolders.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EnsureWorld();
    auto path = std::filesystem::path(engine::AppFolders::CachePath()) / "fuzz.bundle";
    {
        // The stream has its own block so that it is flushed and closed before Open reads the
        // path; trunc drops what a longer earlier input left behind.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto r = engine::ContentBundle::Open(path.string());
    if (r.bundle) {
        // Opening alone is not enough here: each listed scene is read too, and the texts are
        // dropped.
        for (auto& scene : r.bundle->GetAllScenePaths()) (void)r.bundle->ReadText(scene);
        r.bundle->Unload(true);
    }
    return 0;
}
