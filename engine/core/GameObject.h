#pragma once
// A scene object: a name, a tag, a layer, an active flag, a transform and its components.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/Arg.h"

namespace engine {

class Scene;
class Transform;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class GameObject : public Object {
  public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    // Creates an empty object at the root of the active scene.
    static GameObject* Create(const std::string& name = "GameObject");
    // Creates one with a RectTransform (a screen element).
    static GameObject* CreateUI(const std::string& name = "GameObject");
    ~GameObject() override;

    std::string GetName() const override { return name; }
    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(const std::string& t) const { return tag == t; }

    Component* AddComponent(const std::string& typeName);
    template <class T>
    T* AddComponent() {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // By registered type name (base classes count).
    Component* GetComponent(const std::string& typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named method on every component that declares it.
    void SendMessage(const std::string& methodName, const Arg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void BroadcastMessage(const std::string& methodName, const Arg& arg = {},
                          SendMessageOptions options = SendMessageOptions::DontRequireReceiver);

    // Finds an active object by name or by a "Parent/Child" path.
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static GameObject* FindGameObjectWithTag(const std::string& tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  private:
    friend class World;
    friend class SceneBuilder;
    friend class Transform;
    GameObject() = default;
    void Attach(std::unique_ptr<Component> c);

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool everActivated_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
