#pragma once
// One named event of a module's bus: listeners take one argument of any type and run in the
// order they were added. A listener tied to an object is skipped once that object is gone.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace kit {

using BusAction = std::function<void(const std::any&)>;

class ThisEvent {
  public:
    // Returns an id for RemoveListener.
    int AddListener(BusAction action, engine::Object* owner = nullptr);
    void RemoveListener(int id);
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }
    // Runs every listener over a snapshot: listeners added meanwhile wait for the next call.
    void Invoke(const std::any& argument);

  private:
    struct Entry {
        int id;
        BusAction action;
        bool owned;
        engine::Ref<engine::Object> owner;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

// The text of a bus argument: a text as is, a number in the default number format, an object by
// its name; anything else is the empty text.
std::string ArgText(const std::any& argument);

}  // namespace kit
