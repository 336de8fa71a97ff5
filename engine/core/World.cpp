/*
 * Drives the life of objects and their components: scenes own the objects, enabling a component
 * wakes it and puts its behaviour on one list per frame hook, and the Run methods walk those
 * lists, resume waiting routines and make timed calls. Hooks may change almost anything while a
 * pass runs, so the passes work on swapped-out batches, fixed counts or handles, and removal
 * mostly leaves a hole or a flag to be cleared later. Wait queues hold raw pointers to routine
 * states that routines_ keeps alive, with a ticket that tells a stale entry from a current one.
 * RunDestroys does the deferred cleaning: it destroys what is due, closes the holes, purges ended
 * routines and frees buried objects.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {
World* current = nullptr;
// Built on first use, so a factory registered during static initialisation finds a constructed
// vector whatever order the source files are initialised in.
std::vector<World::SystemFactory>& Factories() {
    static std::vector<World::SystemFactory> f;
    return f;
}
}  // namespace

World::World() {
    RunRegistrations();
    current = this;
    // Held apart from scenes_, so UnloadAllScenes passes it by and the destructor has to unload it
    // by name.
    persistent_ = std::make_unique<Scene>();
    persistent_->name = "DontDestroyOnLoad";
    persistent_->handle = nextSceneHandle_++;
    // A factory may return null to add no system. One registered after this loop has run is not
    // picked up by this world.
    for (auto& f : Factories())
        if (auto s = f()) systems_.push_back(std::move(s));
}

World::~World() {
    FreeBuried();
    UnloadAllScenes();
    UnloadScene(*persistent_);
    FreeBuried();  // what the scenes' OnDestroy hooks destroyed
    // Systems go after the scenes because UnloadScene still calls SceneUnloading on them.
    // `current` is cleared later still, so an OnDestroy that calls Destroy reaches this world.
    systems_.clear();
    // A world built later has replaced `current`, and that one must stay in place when the older
    // world goes.
    if (current == this) current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("no engine world: create a Player first");
    return *current;
}
World* World::CurrentOrNull() { return current; }

void World::RegisterSystemFactory(SystemFactory f) { Factories().push_back(std::move(f)); }
void World::AddSystem(std::unique_ptr<EngineSystem> s) { systems_.push_back(std::move(s)); }

void World::ReportThrow(const Object* where, const char* hook, std::exception_ptr error) {
    // Rethrowing is how a stored exception gets its type back, so that one with a message can be
    // told from one without. A null `where` is logged as '?'.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string(hook) + " of '" + (where ? where->GetName() : std::string("?")) +
                   "' threw: " + e.what());
    } catch (...) {
        Log::Error(std::string(hook) + " of '" + (where ? where->GetName() : std::string("?")) +
                   "' threw an unknown error");
    }
}

// ---- hook lists ----

namespace {
// The hooks each class was found not to have, by class: a class's later behaviours are never
// put on those lists.
std::unordered_map<std::type_index, unsigned>& AbsentHooks() {
    static std::unordered_map<std::type_index, unsigned> m;
    return m;
}
// The bit number is the hook's list index: hook 2 gives binary 100, which EnableComponent tests as
// 1u << k with k = 2.
unsigned Bit(World::Hook h) { return 1u << static_cast<unsigned>(h); }
// A scene enables its behaviours class after class: remember the last class asked about, since
// hashing a class's name for each of ten thousand behaviours shows in a load.
unsigned AbsentHooksOf(const std::type_info& type) {
    static const std::type_info* lastType = nullptr;
    // A pointer into the map rather than a copy of the bits, so a hook that HookAbsent marks later
    // is seen without another lookup.
    static const unsigned* lastBits = nullptr;
    // Compares addresses only. Should one class have two type_info objects, the cost is an extra
    // lookup, since the map itself compares the types.
    if (lastType != &type) {
        lastBits = &AbsentHooks()[std::type_index(type)];  // entries stay put as the map grows
        lastType = &type;
    }
    return *lastBits;
}
}  // namespace

// The behaviour must not be on this list yet: a second entry would overwrite the slot number and
// the first could no longer be removed. EnableComponent ensures this through enabledCalled_.
void World::AddTo(int list, Behaviour* b) {
    auto& l = hookLists_[list];
    b->slots_[list] = static_cast<int>(l.items.size());
    l.items.push_back(b);
}

// Leaves a null in place of the entry, so a pass in progress and the other behaviours' slots stay
// valid. From [A, B, C], removing B gives [A, null, C]. A slot of -1 means not listed, which makes
// a second removal harmless.
void World::RemoveFrom(int list, Behaviour* b) {
    int& slot = b->slots_[list];
    if (slot < 0) return;
    hookLists_[list].items[static_cast<size_t>(slot)] = nullptr;
    hookLists_[list].holes = true;
    slot = -1;
}

// Marks the object's real class, so a derived class has its own entry. Only this behaviour leaves
// the list now; others of its class already listed stay until they are reported or disabled
// themselves.
void World::HookAbsent(Behaviour* b, Hook hook) {
    AbsentHooks()[std::type_index(typeid(*b))] |= Bit(hook);
    RemoveFrom(static_cast<int>(hook), b);
}

// Closes the holes and renumbers the slots: [A, null, C] becomes [A, C] and C's slot goes from 2
// to 1. It must not run during a CallHook pass, whose index would then skip entries.
void World::CompactHookLists() {
    for (int k = 0; k <= kAllEnabled; ++k) {
        auto& l = hookLists_[k];
        if (!l.holes) continue;
        size_t w = 0;
        for (Behaviour* b : l.items) {
            if (!b) continue;
            b->slots_[k] = static_cast<int>(w);
            l.items[w++] = b;
        }
        l.items.resize(w);
        l.holes = false;
    }
}

template <class F>
void World::CallHook(Hook hook, const char* name, F&& call) {
    auto& items = hookLists_[static_cast<int>(hook)].items;
    // Behaviours enabled during the pass wait for the next one.
    size_t n = items.size();
    // Walks by index and reads each entry afresh, because a hook may grow the vector or null an
    // entry further on. A behaviour whose Start has not run yet is passed over.
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = items[i]; b && b->started_) Guard(b, name, [&] { call(b); });
}

// ---- scenes ----

Scene& World::ActiveScene() {
    if (!active_) active_ = &CreateScene("Untitled");
    return *active_;
}

Scene& World::CreateScene(const std::string& name, const std::string& path, int buildIndex) {
    auto s = std::make_unique<Scene>();
    s->name = name;
    s->path = path;
    s->buildIndex = buildIndex;
    s->handle = nextSceneHandle_++;
    scenes_.push_back(std::move(s));
    // A new scene takes over as the active one only when there is none. The returned reference
    // survives later growth of scenes_, which holds pointers to the scenes.
    if (!active_) active_ = scenes_.back().get();
    return *scenes_.back();
}

void World::UnloadScene(Scene& s) {
    // Systems hear of it first, while the scene's objects are still whole and active.
    for (auto& sys : systems_) sys->SceneUnloading(s);
    // OnDisable for everything active, then OnDestroy for everything that woke.
    std::vector<GameObject*> roots = s.roots;
    for (GameObject* r : roots)
        if (r->activeInHierarchy_ && !r->IsDestroyed()) DeactivateRecursive(r);
    // Through handles: an OnDestroy may destroy other objects of the scene, which leave it at once.
    std::vector<Ref<Component>> all;
    for (auto& go : s.objects)
        for (auto& c : go->components_) all.emplace_back(c.get());
    for (auto& r : all) {
        Component* c = r.get();
        if (!c) continue;
        if (auto* b = BehaviourOf(c)) {
            StopRoutines(b);
            CancelInvokes(b, nullptr);
        }
        if (c->awoken_) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
    }
    s.roots.clear();
    // Handles are cleared for the whole scene before the first object is freed, so none of them
    // leads to an object already gone.
    for (auto& go : s.objects) Forget(go.get());
    // Freeing in reverse creation order keeps children going before parents.
    while (!s.objects.empty()) {
        Bury(std::move(s.objects.back()));
        s.objects.pop_back();
    }
    s.isLoaded = false;
    // The persistent scene is emptied but stays in existence; it is not in scenes_, so there is
    // nothing to erase.
    if (&s == persistent_.get()) return;
    if (active_ == &s) active_ = nullptr;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == &s; });
    if (it != scenes_.end()) {
        // While hooks are running, code further up the stack may still hold this scene, so it is
        // kept until FreeBuried.
        if (Dispatching()) buriedScenes_.push_back(std::move(*it));
        scenes_.erase(it);
    }
    // Falls back to the oldest scene left. With none left, the next ActiveScene call creates one.
    if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
}

// Ends because UnloadScene takes its scene out of scenes_. A scene created by an OnDestroy on the
// way is unloaded in turn.
void World::UnloadAllScenes() {
    while (!scenes_.empty()) UnloadScene(*scenes_.back());
}

// Moves the object and all its descendants, ownership included, and takes it off the old scene's
// roots. Adding it to the new scene's roots is left to the caller, as MoveToPersistent does.
void World::MoveToScene(GameObject* go, Scene* to) {
    Scene* from = go->scene_;
    if (from == to || !to) return;
    std::vector<GameObject*> subtree;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        subtree.push_back(g);
        for (Transform* c : g->transform_->children_) collect(c->gameObject());
    };
    collect(go);
    std::unordered_set<GameObject*> set(subtree.begin(), subtree.end());
    if (from) {
        std::erase(from->roots, go);
        // Stable, so both scenes keep creation order, on which the reverse freeing in UnloadScene
        // relies. Moving B and D out of [A, B, C, D] gives [A, C, B, D] with `part` at B.
        auto part = std::stable_partition(from->objects.begin(), from->objects.end(),
                                          [&](auto& p) { return !set.count(p.get()); });
        for (auto it = part; it != from->objects.end(); ++it) to->objects.push_back(std::move(*it));
        from->objects.erase(part, from->objects.end());
    }
    for (GameObject* g : subtree) g->scene_ = to;
}

void World::MoveToPersistent(GameObject* go) {
    // The whole tree moves with its root, so that a child does not end up in a different scene
    // from its parent. A repeated call changes nothing: MoveToScene returns early and the root is
    // already listed.
    Transform* root = go->transform()->root();
    MoveToScene(root->gameObject(), persistent_.get());
    if (std::find(persistent_->roots.begin(), persistent_->roots.end(), root->gameObject()) ==
        persistent_->roots.end())
        persistent_->roots.push_back(root->gameObject());
}

void World::ForEachObject(const std::function<void(GameObject*)>& f, bool includeInactive) const {
    auto visit = [&](Scene& s) {
        // The size is read again on each turn, so objects that the callback adds to this scene are
        // visited too.
        for (size_t i = 0; i < s.objects.size(); ++i) {
            GameObject* go = s.objects[i].get();
            if (includeInactive || go->activeInHierarchy_) f(go);
        }
    };
    for (size_t i = 0; i < scenes_.size(); ++i) visit(*scenes_[i]);
    visit(*persistent_);
}

// ---- objects and components ----

GameObject* World::NewObject(const std::string& name, bool rect, Scene* scene, std::size_t components) {
    Scene& s = scene ? *scene : ActiveScene();
    auto go = std::unique_ptr<GameObject>(new GameObject());
    GameObject* raw = go.get();
    raw->name = name;
    raw->scene_ = &s;
    std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    // The Transform is the first component and is marked as woken here, so EnableComponent does
    // not call its Awake.
    raw->transform_ = t.get();
    t->gameObject_ = raw;
    t->awoken_ = true;
    raw->components_.reserve(1 + components);
    raw->components_.push_back(std::move(t));
    s.objects.push_back(std::move(go));
    // A new object starts as a root. It is linked either here or in a parent's children, and
    // DestroyNow unlinks it from one or the other.
    s.roots.push_back(raw);
    // During a build the object stays inactive, so its components do not wake before the tree is
    // complete; Activate wakes them later. Outside a build it is active at once, and each
    // component wakes as it is attached.
    if (building_ == 0) {
        raw->activeInHierarchy_ = true;
        raw->everActivated_ = true;
    }
    return raw;
}

void World::OnComponentAttached(Component* c) {
    if (building_ > 0) return;
    GameObject* go = c->gameObject();
    if (go->activeInHierarchy_) EnableComponent(c);
}

// A counter, so builds can nest: the inner EndBuild leaves the outer build in force. EndBuild
// activates nothing by itself; that takes a call to Activate.
void World::BeginBuild() { ++building_; }
void World::EndBuild() { --building_; }

void World::Activate(GameObject* root) {
    Transform* p = root->transform_->parent_;
    bool parentActive = p ? p->gameObject()->activeInHierarchy_ : true;
    if (root->activeSelf_ && parentActive) ActivateRecursive(root);
}

void World::ActivateRecursive(GameObject* go) {
    if (go->IsDestroyed()) return;
    go->activeInHierarchy_ = true;
    go->everActivated_ = true;
    // An Awake may attach more components, so the size is read on each turn. One that was enabled
    // on attachment is met again here, and enabledCalled_ keeps it from being enabled twice.
    for (size_t i = 0; i < go->components_.size(); ++i) {
        if (!go->activeInHierarchy_) return;  // a hook turned it off again
        EnableComponent(go->components_[i].get());
    }
    // A copy, since hooks may reparent children during the walk. The check on the child's own
    // state below skips one that an earlier hook has already activated.
    auto kids = go->transform_->children_;
    for (Transform* c : kids) {
        GameObject* child = c->gameObject();
        if (child->activeSelf_ && go->activeInHierarchy_ && !child->activeInHierarchy_)
            ActivateRecursive(child);
    }
}

void World::DeactivateRecursive(GameObject* go) {
    // Cleared before the hooks run, so an OnDisable sees the object as inactive and
    // EnableComponent refuses to enable its parts again.
    go->activeInHierarchy_ = false;
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        DisableComponent(c);
        // Routines end when the object is deactivated, even those of a disabled behaviour.
        // Disabling only the behaviour leaves them running, and timed calls survive both until the
        // component is destroyed.
        if (auto* b = BehaviourOf(c)) StopRoutines(b);
    }
    auto kids = go->transform_->children_;
    for (Transform* c : kids)
        if (c->gameObject()->activeInHierarchy_) DeactivateRecursive(c->gameObject());
}

void World::EnableComponent(Component* c) {
    // Awake runs once, on the first activation, even for a behaviour that is disabled. The flag is
    // set before the call so that a nested enable does not repeat it.
    if (!c->awoken_) {
        c->awoken_ = true;
        Guard(c, "Awake", [&] { c->Awake(); });
    }
    auto* b = BehaviourOf(c);
    if (b && !b->enabled_) return;
    // Checked after Awake, which may have turned the object off or already enabled the component.
    if (c->enabledCalled_ || !c->gameObject()->activeInHierarchy_) return;
    c->enabledCalled_ = true;
    if (b) {
        // Listed before OnEnable is called, so a behaviour that disables itself there finds its
        // slots and is taken off again.
        AddTo(kAllEnabled, b);
        unsigned absent = AbsentHooksOf(typeid(*b));
        for (int k = 0; k < kAllEnabled; ++k)
            if (!(absent & (1u << k))) AddTo(k, b);
        // Queued again on each enable until Start has run, so a behaviour can be in the queue
        // twice; RunPendingStarts skips the second entry.
        if (!b->started_) pendingStart_.emplace_back(b);
    }
    Guard(c, "OnEnable", [&] { c->OnEnable(); });
}

void World::DisableComponent(Component* c) {
    // Pairs each OnDisable with an earlier OnEnable. A component that was not enabled, or is
    // already being disabled, returns here.
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    if (auto* b = BehaviourOf(c))
        for (int k = 0; k <= kAllEnabled; ++k) RemoveFrom(k, b);
    Guard(c, "OnDisable", [&] { c->OnDisable(); });
}

void World::SetBehaviourEnabled(Behaviour* b, bool on) {
    if (b->enabled_ == on) return;
    b->enabled_ = on;
    // On an inactive object or during a build only the flag changes; EnableComponent reads it when
    // the object is activated.
    if (!b->gameObject() || !b->gameObject()->activeInHierarchy_ || building_ > 0) return;
    if (on)
        EnableComponent(b);
    else
        DisableComponent(b);
}

void World::SetObjectActive(GameObject* go, bool active) {
    if (go->activeSelf_ == active) return;
    go->activeSelf_ = active;
    if (building_ > 0) return;
    RefreshActivity(go);
}

void World::RefreshActivity(GameObject* go) {
    if (building_ > 0) return;
    Transform* p = go->transform_->parent_;
    // An object is active when its own switch is on and its parent is active. Switching on a child
    // of an inactive parent gives false, which equals its present state, so no hook runs.
    bool should = go->activeSelf_ && (p ? p->gameObject()->activeInHierarchy_ : true);
    if (should == go->activeInHierarchy_) return;
    if (should)
        ActivateRecursive(go);
    else
        DeactivateRecursive(go);
}

void World::RequestDestroy(Object* o, float delay) {
    if (!o) return;
    if (dynamic_cast<Transform*>(o)) {
        Log::Warning("a Transform cannot be destroyed on its own; destroy its GameObject");
        return;
    }
    // Without a delay the object is marked at once, though it lives until RunDestroys. With a
    // delay of 2 at time 10 it stays unmarked until the first RunDestroys at time 12 or later.
    if (delay <= 0) o->destroyRequested_ = true;
    destroys_.push_back({Ref<Object>(o), Time::timeAsDouble + std::max(0.f, delay)});
}

void World::DestroyImmediate(Object* o) {
    if (!o) return;
    if (auto* go = dynamic_cast<GameObject*>(o))
        DestroyNow(go);
    else if (auto* c = dynamic_cast<Component*>(o))
        DestroyComponentNow(c);
}

void World::DestroyComponentNow(Component* c) {
    if (dynamic_cast<Transform*>(c) || c->IsDestroyed()) return;
    GameObject* go = c->gameObject();
    DisableComponent(c);
    if (auto* b = BehaviourOf(c)) {
        StopRoutines(b);
        CancelInvokes(b, nullptr);
    }
    if (c->awoken_) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
    if (c->IsDestroyed()) return;  // its object went with it
    // Handles read null from here on, before the component leaves its object's list.
    c->life_->object = nullptr;
    auto& list = go->components_;
    // Looked up only after the hooks have run, since they may have added or removed components and
    // shifted the list.
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (it == list.end()) return;
    std::unique_ptr<Object> gone = std::move(*it);
    list.erase(it);
    Bury(std::move(gone));
}

void World::DestroyNow(GameObject* go) {
    if (go->IsDestroyed()) return;
    if (go->activeInHierarchy_) DeactivateRecursive(go);
    if (go->IsDestroyed()) return;  // an OnDisable destroyed it
    // Collected after the deactivation above, because an OnDisable may have changed the tree.
    std::vector<GameObject*> subtree;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        for (Transform* c : g->transform_->children_) collect(c->gameObject());
        subtree.push_back(g);  // children before their parent
    };
    collect(go);
    for (GameObject* g : subtree) {
        if (g->IsDestroyed()) continue;  // an OnDestroy destroyed it already
        g->destroyRequested_ = true;
        // A copy: an OnDestroy may destroy a sibling component, which leaves the list at once.
        std::vector<Component*> components;
        for (auto& c : g->components_) components.push_back(c.get());
        for (Component* c : components) {
            if (c->IsDestroyed()) continue;
            c->destroyRequested_ = true;
            if (auto* b = BehaviourOf(c)) {
                StopRoutines(b);
                CancelInvokes(b, nullptr);
            }
            if (c->awoken_) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    Transform* t = go->transform_;
    Scene* s = go->scene_;
    // Only the top object is unlinked; the links below it go with the subtree.
    if (t->parent_)
        std::erase(t->parent_->children_, t);
    else if (s)
        std::erase(s->roots, go);
    t->parent_ = nullptr;
    // Handles are cleared after the last OnDestroy, so those hooks can still reach the rest of the
    // tree through them.
    for (GameObject* g : subtree) Forget(g);
    if (!s) return;
    std::unordered_set<GameObject*> set(subtree.begin(), subtree.end());
    std::vector<std::unique_ptr<GameObject>> gone;
    // One pass splits the list and keeps creation order on both sides: with B and D going, [A, B,
    // C, D] leaves [A, C] and `kept` is 2. An entry moved onto itself is unchanged.
    size_t kept = 0;
    for (auto& p : s->objects) {
        if (set.count(p.get()))
            gone.push_back(std::move(p));
        else
            s->objects[kept++] = std::move(p);
    }
    s->objects.resize(kept);
    for (auto& g : gone) Bury(std::move(g));
}

void World::Forget(GameObject* go) {
    go->life_->object = nullptr;
    for (auto& c : go->components_) c->life_->object = nullptr;
}

// While a hook or routine runs, the object may have a method on the call stack, so it is kept.
// Otherwise it is freed as `o` goes out of scope.
void World::Bury(std::unique_ptr<Object> o) {
    if (o && Dispatching()) buried_.push_back(std::move(o));
}

void World::FreeBuried() {
    std::vector<std::unique_ptr<Object>> objects;
    // Swapped out first, so a destructor that buries something more adds to buried_ and not to the
    // vector being emptied.
    objects.swap(buried_);
    while (!objects.empty()) objects.pop_back();
    buriedScenes_.clear();
}

// ---- routines ----

Coroutine World::StartRoutine(Behaviour* owner, Routine r, const std::string& methodName) {
    if (!r) return {};
    // The object must be active, but the behaviour itself may be disabled. A routine that is
    // refused gives an empty Coroutine.
    if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy_) {
        Log::Warning("routine not started: '" + (owner ? owner->GetName() : std::string("?")) +
                     "' is inactive");
        return {};
    }
    auto s = std::make_shared<RoutineState>();
    s->handle = r.Release();
    s->owner = owner;
    s->methodName = methodName;
    s->self = s;
    s->order = nextOrder_++;
    s->handle.promise().state = s.get();
    routines_.push_back(s);
    owner->routines_.push_back(s);
    // Runs the routine up to its first wait before returning, so the Coroutine handed back may
    // already have ended.
    ResumeRoutine(s);
    return Coroutine(s);
}

std::shared_ptr<RoutineState> World::StartChild(RoutineState* parent, Routine r) {
    auto s = std::make_shared<RoutineState>();
    s->handle = r.Release();
    s->owner = parent->owner;
    s->self = s;
    s->parent = parent->self;
    s->order = nextOrder_++;
    s->handle.promise().state = s.get();
    // Set before the child first runs, since it may end in that run and FinishRoutine looks for it
    // here. The child refers back to its parent weakly, which avoids a cycle.
    parent->child = s;
    routines_.push_back(s);
    if (s->owner) s->owner->routines_.push_back(s);
    ResumeRoutine(s);
    return s;
}

void World::ResumeRoutine(const std::shared_ptr<RoutineState>& s) {
    if (s->done || !s->handle) return;
    Dispatch running;
    s->running = true;
    s->wait = WaitKind::None;
    // Makes queue entries from earlier waits stale. An entry queued with ticket 3 is dropped once
    // the ticket is 4, so no queue has to be searched.
    ++s->ticket;
    // Saved and put back because a routine can start or resume another one inside its own run.
    const Object* outer = caller_;
    if (s->owner) caller_ = s->owner;
    s->handle.resume();
    caller_ = outer;
    s->running = false;
    // A routine stopped during its own run was only flagged, as its frame cannot be destroyed
    // while it executes. It is finished here, once it has suspended.
    if (s->handle.done() || s->stopped)
        FinishRoutine(s);
    else
        Enqueue(s.get());
}

void World::Enqueue(RoutineState* s) {
    // The standard heap puts the largest element in front; comparing the other way round puts the
    // soonest there. Times 5, 2 and 9 give 2.
    auto later = [](const Waiting& a, const Waiting& b) { return a.until > b.until; };
    Waiting w{s, s->ticket, s->until};
    switch (s->wait) {
        case WaitKind::NextFrame:
            nextFrame_.push_back(w);
            break;
        case WaitKind::FixedUpdate:
            fixedStep_.push_back(w);
            break;
        case WaitKind::EndOfFrame:
            endOfFrame_.push_back(w);
            break;
        case WaitKind::Until:
        case WaitKind::While:
            conditions_.push_back(w);
            break;
        case WaitKind::Seconds:
            seconds_.push_back(w);
            std::push_heap(seconds_.begin(), seconds_.end(), later);
            break;
        case WaitKind::Realtime:
            realtime_.push_back(w);
            std::push_heap(realtime_.begin(), realtime_.end(), later);
            break;
        default:
            break;  // another routine: its end resumes this one
    }
}

void World::FinishRoutine(const std::shared_ptr<RoutineState>& s) {
    if (s->done) return;
    // Set first, so that a nested call during the clean-up below returns at once.
    s->done = true;
    routinesEnded_ = true;
    if (s->owner) std::erase(s->owner->routines_, s);
    // Read before the handle is destroyed. A routine that threw has also reached its end, so it
    // counts as natural and its parent goes on.
    bool natural = s->handle && s->handle.done() && !s->stopped;
    if (s->handle) {
        if (auto err = s->handle.promise().error) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& e) {
                Log::Error("routine of '" + (s->owner ? s->owner->GetName() : std::string("?")) +
                           "' threw: " + e.what());
            } catch (...) {
                Log::Error("routine of '" + (s->owner ? s->owner->GetName() : std::string("?")) + "' threw");
            }
        }
        s->handle.destroy();
        s->handle = {};
    }
    if (s->child) {
        auto c = s->child;
        // A child the routine owns is stopped with it; one it merely waited for runs on.
        bool owned = s->ownsChild;
        s->child.reset();
        if (owned) StopRoutine(c);
    }
    if (natural) {
        // Wakes the parent only if it still waits for this very child; a stopped child does not
        // wake it. A parent that is running started the child just now and must not be resumed
        // from inside its own run.
        if (auto p = s->parent.lock(); p && !p->done && p->wait == WaitKind::Routine && p->child == s) {
            p->child.reset();
            if (!p->running) ResumeRoutine(p);
        }
    }
}

void World::StopRoutine(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done) return;
    s->stopped = true;
    if (s->child && s->ownsChild) StopRoutine(s->child);
    if (!s->running) FinishRoutine(s);
}

void World::StopRoutines(Behaviour* owner, const std::string* methodName) {
    if (!owner || owner->routines_.empty()) return;
    auto list = owner->routines_;  // stopping edits the owner's list
    // Stopping one routine may also finish an owned child further on in the list, hence the test
    // of `done`. A null name matches all of them.
    for (auto& s : list)
        if (!s->done && (!methodName || s->methodName == *methodName)) StopRoutine(s);
}

int World::RoutineCount() const {
    int n = 0;
    for (auto& s : routines_)
        if (!s->done) ++n;
    return n;
}

// ---- calls by name ----

void World::AddInvoke(Behaviour* target, const std::string& method, float delay, float repeat) {
    // A negative delay counts as zero. A negative repeat means a single call, while zero repeats
    // on each RunInvokes.
    invokes_.push_back(
        {Ref<Behaviour>(target), method, Time::timeAsDouble + std::max(0.f, delay), repeat, false});
}

void World::CancelInvokes(const Behaviour* target, const std::string* method) {
    // Only flags the entries, because RunInvokes may be in the middle of the list when a method
    // cancels calls.
    for (auto& i : invokes_)
        if (i.target.get() == target && (!method || i.method == *method)) i.cancelled = true;
}

bool World::HasInvoke(const Behaviour* target, const std::string* method) const {
    for (auto& i : invokes_)
        if (!i.cancelled && i.target.get() == target && (!method || i.method == *method)) return true;
    return false;
}

// ---- the frame ----

void World::RunFrameStart() {
    // Raised before anything else in the frame, so waits begun in the previous frame have a
    // smaller waitFrame and may wake.
    ++frameCount;
    for (auto& s : systems_) Guard(nullptr, s->Name(), [&] { s->FrameStart(); });
}

void World::RunFixedStep(float dt) {
    ++Time::fixedStepCount;
    // Started here as well as in RunUpdate, because CallHook passes over a behaviour that has not
    // started and it would miss this step.
    RunPendingStarts();
    CallHook(Hook::FixedUpdate, "FixedUpdate", [](Behaviour* b) { b->FixedUpdate(); });
    for (auto& s : systems_) Guard(nullptr, s->Name(), [&] { s->FixedStep(dt); });
    if (fixedStep_.empty()) return;
    std::vector<Waiting> batch;
    // Swapped out, so a routine that waits for another fixed step goes into the emptied queue and
    // not into this batch.
    batch.swap(fixedStep_);
    std::sort(batch.begin(), batch.end(),
              [](const Waiting& a, const Waiting& b) { return a.s->order < b.s->order; });
    for (const Waiting& w : batch) {
        RoutineState* s = w.s;
        // A routine resumed earlier in the batch may have stopped or resumed this one.
        if (s->done || s->ticket != w.ticket) continue;
        if (Time::fixedStepCount > s->waitFixedStep)
            ResumeRoutine(s->self.lock());
        else
            fixedStep_.push_back(w);  // began waiting in this very step
    }
}

void World::RunUpdate() {
    RunPendingStarts();
    CallHook(Hook::Update, "Update", [](Behaviour* b) { b->Update(); });
}

void World::RunPendingStarts() {
    if (pendingStart_.empty()) return;
    std::vector<Ref<Behaviour>> starts;
    // A behaviour enabled by one of these Starts goes into the fresh queue and waits for the next
    // call.
    starts.swap(pendingStart_);
    for (auto& r : starts) {
        Behaviour* b = r.get();
        if (!b || b->started_) continue;
        if (!b->isActiveAndEnabled()) continue;  // starts when it is next enabled
        b->started_ = true;
        Guard(b, "Start", [&] { b->Start(); });
    }
}

void World::RunInvokes() {
    double now = Time::timeAsDouble;
    // Calls added while running wait for the next frame.
    size_t n = invokes_.size();
    // This iterator is held while methods may add calls, so invokes_ has to be a container whose
    // iterators survive push_back.
    auto it = invokes_.begin();
    for (size_t k = 0; k < n && it != invokes_.end(); ++k) {
        auto& inv = *it;
        if (inv.cancelled || !inv.target) {
            it = invokes_.erase(it);
            continue;
        }
        if (inv.at <= now) {
            Behaviour* b = inv.target.get();
            std::string method = inv.method;
            // Settled before the call, so the method can cancel its own repeat. The next time
            // counts from the due time, not from now: due at 1.0 with a repeat of 0.5 and run at
            // 1.02, it is next due at 1.5. A late entry makes one call per pass.
            if (inv.repeat >= 0)
                inv.at += std::max(inv.repeat, 1e-6f);
            else
                inv.cancelled = true;
            Guard(b, method.c_str(), [&] { CallMethod(b, method, Arg()); });
        }
        ++it;
    }
    std::erase_if(invokes_, [](auto& i) { return i.cancelled || !i.target; });
}

void World::RunRoutines() {
    // What may wake this frame: every next-frame wait, the timed waits that are due and every
    // condition; a wait that began this frame holds until the next. They resume in start order.
    const long long frame = frameCount;
    auto later = [](const Waiting& a, const Waiting& b) { return a.until > b.until; };
    due_.clear();
    std::vector<Waiting> hold;
    auto takeDue = [&](std::vector<Waiting>& heap, double now) {
        while (!heap.empty() && heap.front().until <= now) {
            std::pop_heap(heap.begin(), heap.end(), later);
            Waiting w = heap.back();
            heap.pop_back();
            if (w.s->done || w.s->ticket != w.ticket) continue;
            (w.s->waitFrame < frame ? due_ : hold).push_back(w);
        }
        // Put back only after the loop; inside it, a held entry that is due would be popped again
        // without end.
        for (const Waiting& w : hold) {
            heap.push_back(w);
            std::push_heap(heap.begin(), heap.end(), later);
        }
        hold.clear();
    };
    takeDue(seconds_, Time::timeAsDouble);
    takeDue(realtime_, Time::realtimeAsDouble);
    for (const Waiting& w : nextFrame_)
        if (!w.s->done && w.s->ticket == w.ticket) (w.s->waitFrame < frame ? due_ : hold).push_back(w);
    nextFrame_.swap(hold);
    hold.clear();
    for (const Waiting& w : conditions_)
        if (!w.s->done && w.s->ticket == w.ticket) due_.push_back(w);
    conditions_.clear();
    auto byOrder = [](const Waiting& a, const Waiting& b) { return a.s->order < b.s->order; };
    // The queues are often in start order already, and the check is cheaper than a sort.
    if (!std::is_sorted(due_.begin(), due_.end(), byOrder)) std::sort(due_.begin(), due_.end(), byOrder);

    std::vector<Waiting> batch;
    batch.swap(due_);
    for (const Waiting& w : batch) {
        RoutineState* s = w.s;
        // A routine or condition earlier in the batch may have ended this one or moved it on to
        // another wait.
        if (s->done || s->running || s->ticket != w.ticket) continue;
        bool wake = true;
        if (s->wait == WaitKind::Until || s->wait == WaitKind::While) {
            // The condition is asked every frame, the one its wait began in too.
            bool held = s->wait == WaitKind::While;
            // `held` starts as the answer that keeps waiting, so a condition that gives no answer
            // does not wake the routine.
            Guard(s->owner, s->wait == WaitKind::Until ? "WaitUntil" : "WaitWhile",
                  [&] { held = s->condition(); });
            // A condition already true in the frame its wait began in does not wake it yet: begun
            // in frame 5, it can resume in frame 6 at the earliest, if it is still true then.
            wake = s->waitFrame < frame && (s->wait == WaitKind::Until ? held : !held);
            if (!wake && !s->done && s->ticket == w.ticket) conditions_.push_back(w);
        }
        if (wake) ResumeRoutine(s->self.lock());
    }
    batch.clear();
    due_.swap(batch);  // keeps the scratch's capacity
    for (auto& s : systems_) Guard(nullptr, s->Name(), [&] { s->AfterUpdate(); });
}

void World::RunLateUpdate() {
    CallHook(Hook::LateUpdate, "LateUpdate", [](Behaviour* b) { b->LateUpdate(); });
    for (auto& s : systems_) Guard(nullptr, s->Name(), [&] { s->AfterLateUpdate(); });
}

void World::RunEndOfFrame() {
    if (endOfFrame_.empty()) return;
    std::vector<Waiting> batch;
    // A routine that waits for the end of the frame again lands in the emptied queue and resumes
    // on the next call. Unlike RunRoutines there is no frame check, so a wait begun earlier in
    // this frame wakes now.
    batch.swap(endOfFrame_);
    std::sort(batch.begin(), batch.end(),
              [](const Waiting& a, const Waiting& b) { return a.s->order < b.s->order; });
    for (const Waiting& w : batch)
        if (!w.s->done && w.s->ticket == w.ticket) ResumeRoutine(w.s->self.lock());
}

void World::RunDestroys() {
    double now = Time::timeAsDouble;
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& d : destroys_) {
        if (!d.target) continue;
        (d.at <= now ? due : later).push_back(d);
    }
    // Stored before anything is destroyed, so requests made by the OnDestroy hooks below join this
    // list and wait for the next call.
    destroys_ = std::move(later);
    for (auto& d : due) {
        Object* o = d.target.get();
        // An earlier entry may have taken this one with it, as when a parent and its child are
        // both due.
        if (!o) continue;
        o->destroyRequested_ = true;
        DestroyImmediate(o);
    }
    for (auto& s : systems_) Guard(nullptr, s->Name(), [&] { s->FrameEnd(); });
    CompactHookLists();
    PurgeRoutines();
    if (!Dispatching()) FreeBuried();
}

void World::PurgeRoutines() {
    if (!routinesEnded_) return;
    routinesEnded_ = false;
    // Queue entries point at routines that only the list below keeps alive: drop them first.
    auto gone = [](const Waiting& w) { return w.s->done || w.s->ticket != w.ticket; };
    for (auto* q : {&nextFrame_, &fixedStep_, &endOfFrame_, &conditions_}) std::erase_if(*q, gone);
    auto later = [](const Waiting& a, const Waiting& b) { return a.until > b.until; };
    for (auto* h : {&seconds_, &realtime_}) {
        // Erasing from the middle breaks the heap order, so the heap is rebuilt when something was
        // removed.
        if (std::erase_if(*h, gone) > 0) std::make_heap(h->begin(), h->end(), later);
    }
    std::erase_if(routines_, [](auto& s) { return s->done; });
}

void World::NotifyQuit() {
    // Uses the list of enabled behaviours and not CallHook, so those whose Start has not run yet
    // are told too.
    auto& all = hookLists_[kAllEnabled].items;
    size_t n = all.size();
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = all[i]) Guard(b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
}

void Destroy(Object* o, float delay) {
    // Without a world the request is dropped, where World::Current would throw.
    if (World* w = World::CurrentOrNull()) w->RequestDestroy(o, delay);
}
void DestroyImmediate(Object* o) {
    if (World* w = World::CurrentOrNull()) w->DestroyImmediate(o);
}
void DontDestroyOnLoad(GameObject* go) {
    if (World* w = World::CurrentOrNull(); w && go) w->MoveToPersistent(go);
}

}  // namespace engine
