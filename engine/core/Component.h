#pragma once
// A component is attached to one GameObject and lives and dies with it.
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
  public:
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    std::string GetName() const override;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Engine-side hooks, called for every component (behaviours add the script hooks).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // True when this component takes part in the frame: object active and (for behaviours) enabled.
    virtual bool isActiveAndEnabled() const;

  private:
    friend class GameObject;
    friend class World;
    friend class SceneBuilder;
    friend class Behaviour;
    GameObject* gameObject_ = nullptr;
    bool isBehaviour_ = false;  // set by Behaviour: the loop asks this of every component it visits
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable has run without a matching OnDisable
};

}  // namespace engine
