#pragma once
// The running state of the engine: loaded scenes and their objects, the lifecycle of components,
// the routine scheduler, calls by name on timers, and deferred destruction.
// One world at a time; the player creates it and drives its frame.
//
// An object destroyed while code of the scene runs (a hook, an event listener, a routine, a call
// by name, a physics or tween callback) is gone at once: its OnDisable and OnDestroy have run, it
// is out of its scene and its parent, and every handle to it reads null. Its memory is kept until
// the frame's deferred destroys, so a handler that destroys its own control, and the dispatch that
// called it, never run on freed memory. Outside any such code (a test between frames, the loop
// itself) memory is returned at once.
#include <exception>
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
    virtual void FrameStart() {}       // input, pointer events, network polling
    virtual void FixedStep(float) {}   // after FixedUpdate: physics
    virtual void AfterUpdate() {}      // animation, tweens
    virtual void AfterLateUpdate() {}  // cameras, labels facing the camera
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
    // `components` (besides the transform), when known, sizes the component list once.
    GameObject* NewObject(const std::string& name, bool rect, Scene* scene = nullptr,
                          std::size_t components = 0);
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

    // Marks code of the scene running for as long as it lives (see the note at the top).
    class Dispatch {
      public:
        Dispatch() { ++dispatching_; }
        ~Dispatch() { --dispatching_; }
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;
    };
    static bool Dispatching() { return dispatching_ > 0; }

    // A call made by the loop on behalf of one component: exceptions are caught and logged.
    // It is the caller meanwhile.
    template <class F>
    static void Guard(const Object* where, const char* hook, F&& f) {
        Dispatch running;
        const Object* outer = caller_;
        if (where) caller_ = where;
        try {
            f();
        } catch (...) {
            ReportThrow(where, hook, std::current_exception());
        }
        caller_ = outer;
    }
    // The object on whose behalf the loop calls now (the component whose hook, event, invoke or
    // routine runs), or null: who a look-up that finds nothing names as the one that asked.
    static const Object* Caller() { return caller_; }
    static void ReportThrow(const Object* where, const char* hook, std::exception_ptr error);

    // The hooks the loop calls on every enabled behaviour whose class has them.
    enum class Hook { FixedUpdate, Update, LateUpdate, Count };
    // Called by Behaviour's own (empty) hook: the behaviour's class has none, so the loop stops
    // calling it there, and on every later behaviour of that class.
    void HookAbsent(Behaviour* b, Hook hook);

    long long frameCount = 0;
    // Scene loads requested during a frame run at its end.
    std::function<void()> pendingSceneLoad;

  private:
    static inline thread_local const Object* caller_ = nullptr;
    static Behaviour* BehaviourOf(Component* c) {
        return c->isBehaviour_ ? static_cast<Behaviour*>(c) : nullptr;
    }
    void ActivateRecursive(GameObject* go);
    void DeactivateRecursive(GameObject* go);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    // Handles of a destroyed object (and of its components) read null from here on.
    static void Forget(GameObject* go);
    // Frees a destroyed object now, or keeps it until the frame's end while scene code runs.
    void Bury(std::unique_ptr<Object> o);
    void FreeBuried();
    void ResumeRoutine(const std::shared_ptr<RoutineState>& s);
    void FinishRoutine(const std::shared_ptr<RoutineState>& s);
    void RunPendingStarts();
    void Enqueue(RoutineState* s);
    void PurgeRoutines();

    // Behaviours in the order they were enabled, one list per hook (holding only the classes that
    // have it) and one of all of them; a disabled one leaves a hole until the frame's end.
    static constexpr int kAllEnabled = static_cast<int>(Hook::Count);
    struct HookList {
        std::vector<Behaviour*> items;
        bool holes = false;
    };
    void AddTo(int list, Behaviour* b);
    void RemoveFrom(int list, Behaviour* b);
    void CompactHookLists();
    template <class F>
    void CallHook(Hook hook, const char* name, F&& call);

    int building_ = 0;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    int nextSceneHandle_ = 1;

    HookList hookLists_[kAllEnabled + 1];
    std::vector<Ref<Behaviour>> pendingStart_;

    // Every routine that has not ended (and those that ended this frame), in start order; waiting
    // ones are also in a queue by what they wait for, visited through plain pointers. A queue
    // entry is current while its ticket matches its routine's.
    std::vector<std::shared_ptr<RoutineState>> routines_;
    struct Waiting {
        RoutineState* s;
        unsigned long long ticket;
        double until;  // timed waits: the moment it is due
    };
    std::vector<Waiting> nextFrame_, fixedStep_, endOfFrame_, conditions_;
    std::vector<Waiting> seconds_, realtime_;  // heaps, soonest first
    std::vector<Waiting> due_;                 // scratch for one pass
    unsigned long long nextOrder_ = 0;
    bool routinesEnded_ = false;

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

    static inline int dispatching_ = 0;
    // Destroyed while scene code ran: freed at the frame's end (objects before the scenes they
    // were in).
    std::vector<std::unique_ptr<Object>> buried_;
    std::vector<std::unique_ptr<Scene>> buriedScenes_;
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
