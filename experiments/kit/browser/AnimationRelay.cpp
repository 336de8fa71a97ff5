/*
 * Keeps one program-wide table of callbacks keyed by channel string, in which the two instance
 * handlers look up their own bus. Subscribing and unsubscribing both prune entries whose object
 * has gone, while raising walks a copy and skips them. Injection shares the table under a derived
 * key: bus "cell" raises "cell" at a clip's end and "cell#inject" at its injection moment.
 */
#include "experiments/kit/browser/AnimationRelay.h"

#include <algorithm>

namespace kit {

std::map<std::string, std::vector<AnimationRelay::Subscriber>>& AnimationRelay::Channels() {
    static std::map<std::string, std::vector<Subscriber>> channels;
    return channels;
}

void AnimationRelay::OnAnimationComplete() { Raise(bus); }

void AnimationRelay::OnInject() { Raise(Injection(bus)); }

void AnimationRelay::Subscribe(const std::string& channel, engine::Behaviour* who,
                               std::function<void()> call) {
    if (!who) return;
    auto& list = Channels()[channel];
    // Erasing before appending means a repeated Subscribe replaces the earlier callback and moves
    // the subscriber to the end of the calling order.
    std::erase_if(list, [who](const Subscriber& s) { return !s.who || s.who.get() == who; });
    list.push_back({engine::Ref<engine::Behaviour>(who), std::move(call)});
}

void AnimationRelay::Unsubscribe(const std::string& channel, engine::Behaviour* who) {
    auto it = Channels().find(channel);
    if (it == Channels().end()) return;
    std::erase_if(it->second, [who](const Subscriber& s) { return !s.who || s.who.get() == who; });
}

void AnimationRelay::Raise(const std::string& channel) {
    auto it = Channels().find(channel);
    if (it == Channels().end()) return;
    auto copy = it->second;  // a subscriber may leave while it is told
    // Liveness is tested just before each call, so a subscriber whose object went during the raise
    // is passed over; one that merely unsubscribed is still in the copy and is called this once.
    for (auto& s : copy)
        if (s.who && s.call) s.call();
}

int AnimationRelay::SubscriberCount(const std::string& channel) {
    auto it = Channels().find(channel);
    if (it == Channels().end()) return 0;
    return static_cast<int>(
        std::count_if(it->second.begin(), it->second.end(), [](const Subscriber& s) { return bool(s.who); }));
}

}  // namespace kit
