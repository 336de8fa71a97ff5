#include "fuzz/FuzzSupport.h"

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/player/Player.h"
#include "engine/storage/AppFolders.h"

namespace fuzz {

void EnsureWorld() {
    static std::unique_ptr<engine::Player> player;
    if (player) return;
    auto root = std::filesystem::temp_directory_path() / ("quillet-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    engine::AppFolders::SetRoot(root);
    engine::Log::SetEcho(false);
    player = std::make_unique<engine::Player>();
}

std::string AsText(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
