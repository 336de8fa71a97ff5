#include "fuzz/FuzzSupport.h"

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/player/Player.h"
#include "engine/storage/AppFolders.h"

namespace fuzz {

namespace {
// The world and its data folder; the folder goes when the process ends normally (a crash leaves it,
// with whatever the input wrote, beside the crash's report).
struct World {
    std::filesystem::path root;
    std::unique_ptr<engine::Player> player;
    ~World() {
        player.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
};
}  // namespace

void EnsureWorld() {
    static World world;
    if (world.player) return;
    world.root = std::filesystem::temp_directory_path() / ("quillet-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(world.root);
    engine::AppFolders::SetRoot(world.root);
    engine::Log::SetEcho(false);
    world.player = std::make_unique<engine::Player>();
}

std::string AsText(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
