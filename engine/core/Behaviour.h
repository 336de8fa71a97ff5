#pragma once
// A script component: the hooks the frame loop calls, timed routines and calls by method name.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/Arg.h"
#include "engine/routines/Routine.h"

namespace engine {

class Collider;
struct Collision;

class Behaviour : public Component {
  public:
    Behaviour() { isBehaviour_ = true; }
    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    bool isActiveAndEnabled() const override;

    // The frame loop calls these only on behaviours whose class overrides them: the base versions
    // tell the loop that the class has none (so an override must not call them).
    virtual void Start() {}
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnApplicationQuit() {}

    // Physics callbacks (the physics service calls them on the objects involved).
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    // Pointer presses on 3D objects (called when the pointer is not over the UI).
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseOver() {}

    // Routines run until they end, are stopped, or the object is deactivated or destroyed.
    Coroutine StartCoroutine(Routine routine);
    // Starts a routine method that the class declares by name.
    Coroutine StartCoroutine(const std::string& methodName, const Arg& arg = {});
    void StopCoroutine(const Coroutine& routine);
    void StopCoroutine(const std::string& methodName);
    void StopAllCoroutines();

    // Calls a declared method by name after a delay in game seconds.
    void Invoke(const std::string& methodName, float delay);
    void InvokeRepeating(const std::string& methodName, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const std::string& methodName);
    bool IsInvoking(const std::string& methodName) const;
    bool IsInvoking() const;

    // Calls a declared method of this component by name; false (with a diagnostic) when it has none.
    bool CallByName(const std::string& methodName, const Arg& arg = {});

  private:
    friend class World;
    std::vector<std::shared_ptr<RoutineState>> routines_;  // running, so stopping one owner is cheap
    bool enabled_ = true;
    bool started_ = false;
    int slots_[4] = {-1, -1, -1, -1};  // places in the world's hook lists
};

}  // namespace engine
