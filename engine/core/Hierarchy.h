#pragma once
// A count of the changes to the object tree's parents, so that a service that keeps what it
// worked out from the tree (which body a collider moves with) knows when to work it out again.
#include <cstdint>

namespace engine {

std::uint64_t HierarchyVersion();
void HierarchyChanged();

}  // namespace engine
