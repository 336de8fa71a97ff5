/*
 * Gives listeners their identity, fires them for an event and turns event arguments into text.
 * Free-standing actions take a fresh token as key, while bound ones use the receiver's address.
 */
#include "framework/events/ThisEvent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/World.h"

namespace framework {

namespace {
// Starts at 1 because 0 is the key of a default-made listener.
std::uintptr_t NextToken() {
    static std::uintptr_t next = 1;
    return next++;
}
}  // namespace

EventListener::EventListener(std::function<void(const std::any&)> fn) : call_(std::move(fn)) {
    key_ = NextToken();
    operation_ = "action";
}

void EventListener::operator()(const std::any& a) const {
    if (call_ && Alive()) call_(a);
}

void ThisEvent::RemoveListener(const EventListener& l) {
    std::erase_if(listeners_, [&](const EventListener& e) { return e.SameAs(l); });
}

void ThisEvent::Invoke(const std::any& argument) {
    std::erase_if(listeners_, [](const EventListener& e) { return !e.Alive(); });
    // Listeners may add or remove others while running; iterating a copy keeps the loop valid. One
    // added now first runs at the next firing.
    auto snapshot = listeners_;
    for (auto& l : snapshot) engine::World::Guard(nullptr, "event bus listener", [&] { l(argument); });
}

std::string ArgumentText(const std::any& a) {
    if (!a.has_value()) return {};
    if (auto* s = std::any_cast<std::string>(&a)) return *s;
    if (auto* c = std::any_cast<const char*>(&a)) return *c ? std::string(*c) : std::string();
    if (auto* i = std::any_cast<int>(&a)) return std::to_string(*i);
    if (auto* f = std::any_cast<float>(&a)) return engine::ShortestFloat(*f);
    // Narrowed to float first, so digits beyond float precision are lost.
    if (auto* d = std::any_cast<double>(&a)) return engine::ShortestFloat(static_cast<float>(*d));
    if (auto* b = std::any_cast<bool>(&a)) return *b ? "True" : "False";
    if (auto* o = std::any_cast<engine::Object*>(&a)) return *o ? (*o)->GetName() : std::string();
    // any_cast matches exact types: a long, or a pointer to a derived object type, ends here as
    // empty text.
    return {};
}

}  // namespace framework
