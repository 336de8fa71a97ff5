#pragma once
// What every fuzz target shares: a quiet headless world in a temporary data folder.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {
// Creates the world once per process; later calls return at once.
void EnsureWorld();
std::string AsText(const std::uint8_t* data, std::size_t size);
}  // namespace fuzz
