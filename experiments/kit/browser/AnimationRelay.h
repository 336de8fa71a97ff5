#pragma once
// The browsers' animation-end relay (a module's AnimationHandler): a clip's end event calls
// OnAnimationComplete on the animated object, which tells whoever is subscribed on the module's
// channel; a clip's injection moment calls OnInject, told on the channel's injection list. A subscriber is
// held once however often it subscribes, and is dropped when its object is destroyed, so a topic of a left
// scene is never called.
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
    void OnInject();

    static void Subscribe(const std::string& channel, engine::Behaviour* who, std::function<void()> call);
    static void Unsubscribe(const std::string& channel, engine::Behaviour* who);
    static void Raise(const std::string& channel);
    static int SubscriberCount(const std::string& channel);
    // The injection moment's list of a module's channel, kept apart from the animation ends'.
    static std::string Injection(const std::string& channel) { return channel + "#inject"; }

  private:
    struct Subscriber {
        engine::Ref<engine::Behaviour> who;
        std::function<void()> call;
    };
    static std::map<std::string, std::vector<Subscriber>>& Channels();
};

}  // namespace kit
