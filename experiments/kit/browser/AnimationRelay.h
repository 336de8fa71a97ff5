#pragma once
// The browsers' animation-end relay (a module's AnimationHandler): a clip's end event calls
// OnAnimationComplete on the animated object, which tells whoever is subscribed on the module's
// channel. A subscriber is held once however often it subscribes, and is dropped when its object
// is destroyed, so a topic of a left scene is never called.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace kit {

class AnimationRelay : public engine::Behaviour {
  public:
    std::string bus;

    // Called by the clips' end events.
    void OnAnimationComplete();

    static void Subscribe(const std::string& channel, engine::Behaviour* who, std::function<void()> call);
    static void Unsubscribe(const std::string& channel, engine::Behaviour* who);
    static void Raise(const std::string& channel);
    static int SubscriberCount(const std::string& channel);

  private:
    struct Subscriber {
        engine::Ref<engine::Behaviour> who;
        std::function<void()> call;
    };
    static std::map<std::string, std::vector<Subscriber>>& Channels();
};

}  // namespace kit
