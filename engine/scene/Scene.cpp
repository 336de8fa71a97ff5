/*
 * Hands out a copy of the root list, unaffected by later scene changes.
 */
#include "engine/scene/Scene.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const { return roots; }

}  // namespace engine
