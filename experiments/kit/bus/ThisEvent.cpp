/*
 * Stores one event's listeners in order, calls them, and turns an argument into text; entries
 * whose owner is gone still count until the next Invoke drops them.
 */
#include "experiments/kit/bus/ThisEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/core/World.h"

namespace kit {

int ThisEvent::AddListener(BusAction action, engine::Object* owner) {
    int id = nextId_++;
    listeners_.push_back(Entry{id, std::move(action), owner != nullptr, engine::Ref<engine::Object>(owner)});
    return id;
}

void ThisEvent::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void ThisEvent::Invoke(const std::any& argument) {
    auto snapshot = listeners_;
    for (auto& e : snapshot) {
        // The reference is null both without an owner and after its loss; the owned flag tells the
        // two apart.
        if (e.owned && !e.owner) continue;
        engine::World::Guard(e.owned ? e.owner.get() : nullptr, "bus listener", [&] { e.action(argument); });
    }
    std::erase_if(listeners_, [](const Entry& e) { return e.owned && !e.owner; });
}

// any_cast matches the exact stored type: an int 5 gives "5", a double gives the empty text, and a
// GameObject pointer needs its own branch beside Object.
std::string ArgText(const std::any& a) {
    if (!a.has_value()) return {};
    if (auto* s = std::any_cast<std::string>(&a)) return *s;
    if (auto* c = std::any_cast<const char*>(&a)) return *c ? *c : "";
    if (auto* i = std::any_cast<int>(&a)) return std::to_string(*i);
    if (auto* f = std::any_cast<float>(&a)) return engine::ShortestFloat(*f);
    if (auto* o = std::any_cast<engine::Object*>(&a)) return *o ? (*o)->GetName() : "";
    if (auto* g = std::any_cast<engine::GameObject*>(&a)) return *g ? (*g)->name : "";
    return {};
}

}  // namespace kit
