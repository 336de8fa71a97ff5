#pragma once
// Listeners added by code to a platform notification (deep links, quitting). A listener may add
// or remove listeners while it runs; those changes apply from the next notification on.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class CallbackList {
  public:
    using Callback = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id AddListener(Callback callback) {
        const Id id = ++lastId_;
        listeners_.emplace_back(id, std::move(callback));
        return id;
    }
    void RemoveListener(Id id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& [id, callback] : snapshot)
            if (callback) callback(args...);
    }

  private:
    std::vector<std::pair<Id, Callback>> listeners_;
    Id lastId_ = 0;
};

}  // namespace engine
