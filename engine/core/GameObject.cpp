/*
 * Creates scene objects, attaches their components, and finds or messages them. Creation and the
 * searches go through the current World, while attaching and SetActive also work without one.
 * Component and method names given as text are resolved through the TypeRegistry, so a type it
 * does not know can be neither added nor found by name.
 */
#include "engine/core/GameObject.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

GameObject* GameObject::Create(const std::string& name) { return World::Current().NewObject(name, false); }
GameObject* GameObject::CreateUI(const std::string& name) { return World::Current().NewObject(name, true); }

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    // Without a world just the object's own flag is stored, and activeInHierarchy() stays as it
    // was.
    if (World* w = World::CurrentOrNull())
        w->SetObjectActive(this, active);
    else
        activeSelf_ = active;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner is set and the component stored before the world is told, so code run by that call
    // can already reach the GameObject.
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    if (World* w = World::CurrentOrNull()) w->OnComponentAttached(raw);
}

Component* GameObject::AddComponent(const std::string& typeName) {
    const TypeInfo* t = TypeRegistry::Get().Find(typeName);
    if (!t || !t->create) {
        Log::Warning("cannot add component '" + typeName + "': no such component type");
        return nullptr;
    }
    auto c = t->create();
    // Taken before the move, which leaves c null.
    Component* raw = c.get();
    Attach(std::move(c));
    return raw;
}

Component* GameObject::GetComponent(const std::string& typeName) const {
    const TypeInfo* want = TypeRegistry::Get().Find(typeName);
    if (!want) return nullptr;
    for (auto& c : components_) {
        if (c->IsDestroyRequested()) continue;
        const TypeInfo* t = TypeRegistry::Get().TypeOf(c.get());
        // IsA lets a base class's name match a derived component; the first match in attach order
        // wins.
        if (t && t->IsA(want)) return c.get();
    }
    return nullptr;
}

void GameObject::SendMessage(const std::string& methodName, const Arg& arg, SendMessageOptions options) {
    bool any = false;
    // Copy: a receiver may add components.
    std::vector<Component*> list;
    for (auto& c : components_) list.push_back(c.get());
    for (Component* c : list) {
        if (c->IsDestroyed()) continue;  // an earlier receiver destroyed it (or this object)
        const TypeInfo* t = TypeRegistry::Get().TypeOf(c);
        if (t && t->FindMethod(methodName)) {
            World::Guard(c, methodName.c_str(), [&] { CallMethod(c, methodName, arg); });
            any = true;
        }
    }
    if (!any && options == SendMessageOptions::RequireReceiver)
        Log::Warning("SendMessage " + methodName + " has no receiver on '" + name + "'");
}

void GameObject::BroadcastMessage(const std::string& methodName, const Arg& arg, SendMessageOptions options) {
    SendMessage(methodName, arg, SendMessageOptions::DontRequireReceiver);
    // Handles rather than pointers: a receiver may destroy one of the children still to come,
    // whose handle then reads as null and is skipped. The copy also keeps the loop apart from
    // changes to the child list.
    std::vector<Ref<Transform>> kids(transform_->children().begin(), transform_->children().end());
    for (auto& t : kids)
        if (t) t->gameObject()->BroadcastMessage(methodName, arg, options);
}

namespace {
std::vector<std::string> SplitPath(const std::string& p) {
    std::vector<std::string> parts;
    std::stringstream ss(p);
    std::string s;
    // Empty pieces are dropped, so "/A//B/" gives A and B. The leading slash is lost here, which
    // is why Find notes it separately.
    while (std::getline(ss, s, '/'))
        if (!s.empty()) parts.push_back(s);
    return parts;
}
}  // namespace

GameObject* GameObject::Find(const std::string& nameOrPath) {
    World& w = World::Current();
    bool rooted = !nameOrPath.empty() && nameOrPath[0] == '/';
    auto parts = SplitPath(nameOrPath);
    if (parts.empty()) return nullptr;
    GameObject* found = nullptr;
    w.ForEachObject(
        [&](GameObject* go) {
            // Returning does not end the walk, so once a match is found the later visits do
            // nothing.
            if (found || go->IsDestroyRequested() || !go->activeInHierarchy()) return;
            // Match the path from the end upwards.
            Transform* t = go->transform();
            for (int i = static_cast<int>(parts.size()) - 1; i >= 0; --i) {
                if (!t || t->gameObject()->name != parts[i]) return;
                t = t->parent();
            }
            // Here t is the parent of the topmost matched object. For "/A/B" it must be null, so A
            // has to be a root, while "A/B" accepts an A at any depth.
            if (parts.size() > 1 || rooted) {
                if (rooted && t) return;
            }
            found = go;
        },
        false);
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& t) {
    GameObject* found = nullptr;
    World::Current().ForEachObject(
        [&](GameObject* go) {
            // The first match in the world's visiting order is kept.
            if (!found && go->tag == t && go->activeInHierarchy() && !go->IsDestroyRequested()) found = go;
        },
        false);
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& t) {
    std::vector<GameObject*> out;
    World::Current().ForEachObject(
        [&](GameObject* go) {
            if (go->tag == t && go->activeInHierarchy() && !go->IsDestroyRequested()) out.push_back(go);
        },
        false);
    return out;
}

}  // namespace engine
