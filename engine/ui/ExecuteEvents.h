#pragma once
// Sends a pointer event to the components of an object that implement a handler interface.
// Only active and enabled components take part; a handler that throws is logged and the others
// still run.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class ExecuteEvents {
  public:
    template <class H>
    static std::vector<H*> Handlers(GameObject* go) {
        std::vector<H*> out;
        if (!go || !go->activeInHierarchy()) return out;
        for (auto& c : go->components()) {
            if (c->IsDestroyRequested()) continue;
            auto* h = dynamic_cast<H*>(c.get());
            if (!h) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
            out.push_back(h);
        }
        return out;
    }

    template <class H>
    static bool CanHandle(GameObject* go) {
        return !Handlers<H>(go).empty();
    }

    // Calls `fn` on each handler of `go`; true when there was one.
    template <class H>
    static bool Execute(GameObject* go, PointerEventData& data, void (H::*fn)(PointerEventData&),
                        const char* hook = "pointer handler") {
        auto handlers = Handlers<H>(go);
        Ref<GameObject> keep(go);
        for (H* h : handlers) {
            if (!keep) break;  // a handler destroyed the object
            World::Guard(dynamic_cast<Object*>(h), hook, [&] { (h->*fn)(data); });
        }
        return !handlers.empty();
    }

    // The first object from `go` up to the root that handles H, or null.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
            if (CanHandle<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Sends to the first object from `go` upwards that handles H; returns it, or null.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* go, PointerEventData& data,
                                        void (H::*fn)(PointerEventData&),
                                        const char* hook = "pointer handler") {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, data, fn, hook);
        return target;
    }
};

}  // namespace engine
