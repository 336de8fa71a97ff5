#pragma once
// A loaded scene: its objects, in creation order, and its root objects in sibling order.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
  public:
    std::string name;
    std::string path;
    int buildIndex = -1;
    int handle = 0;
    bool isLoaded = true;

    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots.size()); }
    bool IsValid() const { return isLoaded; }

    // Owned objects (every object of the scene) and the root order.
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<GameObject*> roots;
};

}  // namespace engine
