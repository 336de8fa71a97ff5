#pragma once
// The event type of the named-event bus: listeners take one argument of any type.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace framework {

// A listener with an identity: copies of one listener are the same listener, and two listeners
// bound to the same operation of the same receiver are the same. A listener bound to a scene
// object is skipped once that object is destroyed, so a forgotten StopListening cannot reach a
// dead object.
class EventListener {
  public:
    EventListener() = default;
    // A free-standing action; its identity is this listener and its copies.
    EventListener(std::function<void(const std::any&)> fn);
    template <class T>
    static EventListener Bind(T* receiver, void (T::*fn)(const std::any&), const std::string& operation) {
        EventListener l;
        l.call_ = [receiver, fn](const std::any& a) { (receiver->*fn)(a); };
        l.receiver_ = engine::Ref<engine::Object>(receiver);
        l.bound_ = true;
        l.key_ = reinterpret_cast<std::uintptr_t>(receiver);
        l.operation_ = operation;
        return l;
    }

    bool SameAs(const EventListener& o) const { return key_ == o.key_ && operation_ == o.operation_; }
    // False when the listener is bound to an object that no longer exists.
    bool Alive() const { return !bound_ || receiver_.get() != nullptr; }
    void operator()(const std::any& a) const;
    explicit operator bool() const { return static_cast<bool>(call_); }

  private:
    std::function<void(const std::any&)> call_;
    engine::Ref<engine::Object> receiver_;
    bool bound_ = false;
    std::uintptr_t key_ = 0;
    std::string operation_;
};

class ThisEvent {
  public:
    void AddListener(const EventListener& l) { listeners_.push_back(l); }
    // Removes every addition of the listener.
    void RemoveListener(const EventListener& l);
    // Runs the listeners taken when the firing starts, in the order they were added.
    void Invoke(const std::any& argument);
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

  private:
    std::vector<EventListener> listeners_;
};

// The text of an event argument: a text as it is, a number in decimal, an object by its name.
std::string ArgumentText(const std::any& argument);

}  // namespace framework
