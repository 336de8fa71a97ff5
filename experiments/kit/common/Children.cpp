/*
 * Finds scene objects by child index, by index path or by name, and switches them on and off. The
 * reporting look-ups are built on silent ones: on a miss they word what was sought and pass it to
 * ReportMissing, which adds the asker through Describe and logs a warning. What has been told
 * stays in a static map across scene loads, so each entry also holds the SceneLoadMarker it was
 * last logged under.
 */
#include "experiments/kit/common/Children.h"

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"

namespace kit {

using engine::GameObject;

namespace {

std::string PathOf(const GameObject* go) { return go ? go->transform()->GetPath() : std::string("?"); }

// Joins the indices for a message: {0, 5, 2} gives "0/5/2". The text is empty only before the
// first index, so no slash leads.
std::string PathText(std::initializer_list<int> path) {
    std::string s;
    for (int i : path) s += (s.empty() ? "" : "/") + std::to_string(i);
    return s;
}

GameObject* Find(const std::string& name, bool includeInactive) {
    if (name.empty()) return nullptr;
    if (!includeInactive) return GameObject::Find(name);
    GameObject* found = nullptr;
    if (auto* w = engine::World::CurrentOrNull())
        w->ForEachObject(
            [&](GameObject* go) {
                // The walk goes on after a match, so the `!found` test is what keeps the first
                // one.
                if (!found && go->name == name) found = go;
            },
            true);
    return found;
}

}  // namespace

// Objects are tried first, then components; anything else gets its registered class name alone, or
// "a component" when the registry has no type for it.
std::string Describe(const engine::Object* o) {
    if (!o) return "code outside any component's hook";
    if (auto* go = dynamic_cast<const GameObject*>(o)) return "'" + PathOf(go) + "'";
    const auto* type = engine::TypeRegistry::Get().TypeOf(o);
    std::string cls = type ? type->name : std::string("a component");
    if (auto* c = dynamic_cast<const engine::Component*>(o))
        return cls + " on '" + PathOf(c->gameObject()) + "'";
    return cls;
}

GameObject* SceneLoadMarker() {
    auto* w = engine::World::CurrentOrNull();
    if (!w) return nullptr;
    // The persistent scene and scenes without objects are passed over, so the marker comes from
    // the first loaded scene that holds something.
    for (const auto& scene : w->Scenes())
        if (scene.get() != &w->PersistentScene() && !scene->objects.empty())
            return scene->objects.front().get();
    return nullptr;
}

void ReportMissing(const std::string& what, const engine::Object* asker) {
    // Once per asker and look-up in a scene load: the active scene's first object stands for the load.
    static std::map<std::string, engine::Ref<GameObject>> told;
    std::string who = Describe(asker ? asker : engine::World::Caller());
    GameObject* load = SceneLoadMarker();
    auto [it, fresh] = told.try_emplace(who + "\n" + what, load);
    // An entry silences a repeat only under the marker it was stored with. After another load the
    // marker differs and the line is logged again; with no marker at all, each miss is logged.
    if (!fresh && load && it->second.get() == load) return;
    it->second = load;
    engine::Log::Warning(what + ", asked by " + who);
}

// Valid indices run from 0 to childCount - 1: with three children, index 3 already gives null.
GameObject* ChildIfAny(GameObject* go, int index) {
    if (!go || index < 0 || index >= go->transform()->childCount()) return nullptr;
    return go->transform()->GetChild(index)->gameObject();
}

GameObject* BelowIfAny(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name == name) return root;
    for (engine::Transform* c : root->transform()->children())
        if (GameObject* found = BelowIfAny(c->gameObject(), name)) return found;
    return nullptr;
}

GameObject* Child(GameObject* go, int index, const engine::Object* asker) {
    GameObject* c = ChildIfAny(go, index);
    if (!c && go)
        ReportMissing("no child " + std::to_string(index) + " under '" + PathOf(go) + "' (it has " +
                          std::to_string(go->transform()->childCount()) + ")",
                      asker);
    return c;
}

GameObject* ChildPath(GameObject* go, std::initializer_list<int> path, const engine::Object* asker) {
    // An empty path returns `go` itself.
    GameObject* at = go;
    for (int i : path) {
        GameObject* next = ChildIfAny(at, i);
        if (!next) {
            // `at` can be null only when `go` was, since each later value has passed the check
            // below. For {0, 5} where child 0 has four children, the message names child 0 as
            // lacking child 5 "(it has 4)".
            if (at)
                ReportMissing("no child path " + PathText(path) + " under '" + PathOf(go) + "': '" +
                                  PathOf(at) + "' has no child " + std::to_string(i) + " (it has " +
                                  std::to_string(at->transform()->childCount()) + ")",
                              asker);
            return nullptr;
        }
        at = next;
    }
    return at;
}

GameObject* FindActive(const std::string& name, const engine::Object* asker) {
    GameObject* go = Find(name, false);
    // An empty name gives null without a warning: no object was asked for.
    if (!go && !name.empty()) ReportMissing("no active object '" + name + "' in the scene", asker);
    return go;
}

GameObject* FindAnyIfAny(const std::string& name) { return Find(name, true); }

GameObject* FindAny(const std::string& name, const engine::Object* asker) {
    GameObject* go = Find(name, true);
    if (!go && !name.empty()) ReportMissing("no object '" + name + "' in the scene", asker);
    return go;
}

void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void Show(const engine::Ref<GameObject>& go, bool on) { Show(go.get(), on); }

void ShowAll(const std::vector<engine::Ref<GameObject>>& objects, bool on) {
    for (const auto& go : objects) Show(go, on);
}

bool Shown(const engine::Ref<GameObject>& go) { return go && go->activeSelf(); }

}  // namespace kit
