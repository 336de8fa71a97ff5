#pragma once
// One published object of a kind per module channel: the tab-holder labs' classes find each other
// by their module's channel, never by a module's class name.
#include <map>
#include <string>

#include "engine/core/Object.h"

namespace kit {

template <class T>
class PerChannel {
  public:
    static T* Of(const std::string& channel) {
        auto it = Map().find(channel);
        return it == Map().end() ? nullptr : it->second.get();
    }
    static void Publish(const std::string& channel, T* object) { Map()[channel] = object; }

  private:
    static std::map<std::string, engine::Ref<T>>& Map() {
        static std::map<std::string, engine::Ref<T>> m;
        return m;
    }
};

}  // namespace kit
