#pragma once
// Events with listeners bound in the scene (target, method, static argument) and listeners added
// by code. Removing the code listeners keeps the scene's; listeners of destroyed targets are skipped,
// the others run even when an earlier one destroyed the event's own object.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/reflect/CodecFwd.h"

namespace engine {

// One listener written in scene data.
struct PersistentCall {
    Ref<Object> target;
    std::string method;
    Arg argument;
    bool hasArgument = false;
    // A method of several parameters: one static argument each ("arguments" in scene data).
    std::vector<Arg> arguments;
};

namespace detail {
template <class A>
Arg ToArg(const A& a) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool> || std::is_same_v<D, int> || std::is_same_v<D, float> ||
                  std::is_same_v<D, std::string>)
        return Arg(a);
    else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>)
        return Arg(static_cast<int>(a));
    else if constexpr (std::is_floating_point_v<D>)
        return Arg(static_cast<float>(a));
    else if constexpr (std::is_pointer_v<D>)
        return Arg(static_cast<Object*>(a));
    else
        return Arg(static_cast<Object*>(a.get()));
}
// Scene listeners: a static argument if written, else the event's own first argument, if any.
void InvokePersistent(const std::vector<PersistentCall>& calls, const Arg* dynamicArg);
}  // namespace detail

template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener l) {
        int id = nextId_++;
        listeners_.emplace_back(id, std::move(l));
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](auto& p) { return p.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int GetPersistentEventCount() const { return static_cast<int>(persistent.size()); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) {
        // A listener may destroy the object that holds this event: it is freed after the frame.
        World::Dispatch running;
        if constexpr (sizeof...(Args) == 0) {
            detail::InvokePersistent(persistent, nullptr);
        } else {
            Arg first = detail::ToArg(std::get<0>(std::forward_as_tuple(args...)));
            detail::InvokePersistent(persistent, &first);
        }
        // Copy: a listener may add or remove listeners.
        auto copy = listeners_;
        for (auto& entry : copy) {
            auto& listener = entry.second;
            World::Guard(nullptr, "event listener", [&] { listener(args...); });
        }
    }

    std::vector<PersistentCall> persistent;

  private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

template <class... Args>
struct HasOwnCodec<Event<Args...>> : std::true_type {};

// From a tree or from a parsed scene file (Json or ParsedValue).
template <class J>
bool ReadPersistentCalls(const J& j, std::vector<PersistentCall>& out, ReadContext& ctx);
Json WritePersistentCalls(const std::vector<PersistentCall>& calls, WriteContext& ctx);
bool CopyPersistentCalls(const std::vector<PersistentCall>& from, std::vector<PersistentCall>& to,
                         CopyContext& ctx);

// In scene data an event is a list of {"target": {"ref": 3, "component": "X"}, "method": "M", "argument": 5};
// a method of several parameters takes "arguments": [true, 2, "three"] instead.
template <class... Args>
struct Codec<Event<Args...>> {
    template <class J>
    static bool Read(const J& j, Event<Args...>& e, ReadContext& ctx) {
        return ReadPersistentCalls(j, e.persistent, ctx);
    }
    // Deduced, so that the JSON type need be complete only where an event is written.
    static auto Write(const Event<Args...>& e, WriteContext& ctx) {
        return WritePersistentCalls(e.persistent, ctx);
    }
    // A copy keeps the scene's listeners only, as written scene data would.
    static bool Copy(const Event<Args...>& from, Event<Args...>& to, CopyContext& ctx) {
        return CopyPersistentCalls(from.persistent, to.persistent, ctx);
    }
};

}  // namespace engine
