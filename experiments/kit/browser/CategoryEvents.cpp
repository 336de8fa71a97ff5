/*
 * Delivers named events through one static table keyed by channel and kind together, so a Category
 * event on "food" does not reach that channel's SubCategory list. Subscribing goes through
 * Unsubscribe, which also prunes entries whose object has gone. Raising walks a copy and checks
 * each entry before calling it.
 */
#include "experiments/kit/browser/CategoryEvents.h"

namespace kit {

std::map<std::pair<std::string, CategoryEvents::Kind>, std::vector<CategoryEvents::Subscriber>>&
CategoryEvents::Lists() {
    static std::map<std::pair<std::string, Kind>, std::vector<Subscriber>> lists;
    return lists;
}

void CategoryEvents::Subscribe(const std::string& channel, Kind kind, engine::Behaviour* who,
                               Handler handler) {
    if (!who) return;
    Unsubscribe(channel, kind, who);
    // Indexing creates the list on first use, whereas the other methods use find and so add no
    // empty lists for unknown channels.
    Lists()[{channel, kind}].push_back({engine::Ref<engine::Behaviour>(who), std::move(handler)});
}

void CategoryEvents::Unsubscribe(const std::string& channel, Kind kind, engine::Behaviour* who) {
    auto it = Lists().find({channel, kind});
    if (it == Lists().end()) return;
    std::erase_if(it->second, [who](const Subscriber& s) { return !s.who || s.who.get() == who; });
}

void CategoryEvents::Raise(const std::string& channel, Kind kind, const std::string& name) {
    auto it = Lists().find({channel, kind});
    if (it == Lists().end()) return;
    auto copy = it->second;  // a subscriber may subscribe or leave while it is told
    // A handler that unsubscribes another leaves it in this copy, so it still hears the current
    // event; one added meanwhile waits for the next.
    for (auto& s : copy)
        if (s.who && s.handler) s.handler(name);
}

int CategoryEvents::Subscribers(const std::string& channel, Kind kind) {
    auto it = Lists().find({channel, kind});
    int n = 0;
    // Entries of destroyed objects can linger until the next subscribe or unsubscribe on this
    // list, so living ones are counted instead of taking its size.
    if (it != Lists().end())
        for (auto& s : it->second) n += s.who ? 1 : 0;
    return n;
}

}  // namespace kit
