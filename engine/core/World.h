#pragma once
// The running state of the engine: loaded scenes and their objects, the lifecycle of components,
// the routine scheduler, calls by name on timers, and deferred destruction.
// One world at a time; the player creates it and drives its frame.
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

// An engine service that takes part in the frame (physics, UI events, tweens, the network...).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual const char* Name() const = 0;
    virtual void FrameStart() {}          // input, pointer events, network polling
    virtual void FixedStep(float) {}      // after FixedUpdate: physics
    virtual void AfterUpdate() {}         // animation, tweens
    virtual void AfterLateUpdate() {}     // cameras, labels facing the camera
    virtual void FrameEnd() {}
    virtual void SceneUnloading(Scene&) {}
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    // Services made for every new world; each engine service registers a factory once.
    using SystemFactory = std::function<std::unique_ptr<EngineSystem>()>;
    static void RegisterSystemFactory(SystemFactory f);
    template <class T>
    T* GetSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    void AddSystem(std::unique_ptr<EngineSystem> s);

    // Scenes.
    Scene& ActiveScene();
    Scene& CreateScene(const std::string& name, const std::string& path = {}, int buildIndex = -1);
    Scene& PersistentScene() { return *persistent_; }  // objects kept across loads
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
    void SetActiveScene(Scene& s) { active_ = &s; }
    // Destroys every object of the scene now (with their OnDisable/OnDestroy) and forgets it.
    void UnloadScene(Scene& s);
    void UnloadAllScenes();
    void MoveToPersistent(GameObject* go);
    // Hands ownership of an object and its subtree to another scene.
    void MoveToScene(GameObject* go, Scene* to);
    // Re-evaluates active-in-hierarchy after a parent change.
    void RefreshActivity(GameObject* go);

    // Objects.
    GameObject* NewObject(const std::string& name, bool rect, Scene* scene = nullptr);
    // Runs Awake/OnEnable for a freshly built subtree whose root is now in its place.
    void Activate(GameObject* root);
    // While building (scene load, Instantiate) components get no hooks until Activate.
    void BeginBuild();
    void EndBuild();
    void RequestDestroy(Object* o, float delay = 0);
    void DestroyImmediate(Object* o);
    void ForEachObject(const std::function<void(GameObject*)>& f, bool includeInactive) const;

    // Component lifecycle (called by GameObject and Behaviour).
    void OnComponentAttached(Component* c);
    void SetBehaviourEnabled(Behaviour* b, bool on);
    void SetObjectActive(GameObject* go, bool active);

    // Routines.
    Coroutine StartRoutine(Behaviour* owner, Routine r, const std::string& methodName = {});
    std::shared_ptr<RoutineState> StartChild(RoutineState* parent, Routine r);
    void StopRoutine(const std::shared_ptr<RoutineState>& s);
    void StopRoutines(Behaviour* owner, const std::string* methodName = nullptr);
    int RoutineCount() const;

    // Calls by name on timers.
    void AddInvoke(Behaviour* target, const std::string& method, float delay, float repeat);
    void CancelInvokes(const Behaviour* target, const std::string* method);
    bool HasInvoke(const Behaviour* target, const std::string* method) const;

    // The frame, phase by phase (the player calls these in order).
    void RunFrameStart();
    void RunFixedStep(float dt);
    void RunUpdate();
    void RunInvokes();
    void RunRoutines();
    void RunLateUpdate();
    void RunEndOfFrame();
    void RunDestroys();
    void NotifyQuit();

    // A call made by the loop on behalf of one component: exceptions are caught and logged.
    static void Guard(const Object* where, const char* hook, const std::function<void()>& f);

    long long frameCount = 0;
    // Scene loads requested during a frame run at its end.
    std::function<void()> pendingSceneLoad;

private:
    void ActivateRecursive(GameObject* go);
    void DeactivateRecursive(GameObject* go);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void ResumeRoutine(const std::shared_ptr<RoutineState>& s);
    void FinishRoutine(const std::shared_ptr<RoutineState>& s);
    bool WaitSatisfied(const RoutineState& s) const;
    void CompactUpdateList();
    void RunPendingStarts();

    int building_ = 0;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    int nextSceneHandle_ = 1;

    std::vector<Behaviour*> updateList_;
    bool updateListDirty_ = false;
    std::vector<Ref<Behaviour>> pendingStart_;

    std::vector<std::shared_ptr<RoutineState>> routines_;

    struct InvokeTimer {
        Ref<Behaviour> target;
        std::string method;
        double at = 0;
        float repeat = -1;
        bool cancelled = false;
    };
    std::list<InvokeTimer> invokes_;

    struct PendingDestroy {
        Ref<Object> target;
        double at = 0;
    };
    std::vector<PendingDestroy> destroys_;
};

// The engine's global calls, as the system's code writes them.
void Destroy(Object* o, float delay = 0);
template <class T>
void Destroy(const Ref<T>& r, float delay = 0) {
    Destroy(static_cast<Object*>(r.get()), delay);
}
void DestroyImmediate(Object* o);
void DontDestroyOnLoad(GameObject* go);

}  // namespace engine
