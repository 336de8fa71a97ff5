#pragma once
// The string events of the event-driven browsers (a module's EventsManager): a category (a top
// button) and a sub-category (a bottom button) chosen, each carrying its name, told to the
// subscribers of the module's channel in the order they subscribed. A subscriber is held once and
// dropped with its object, so a topic of a left scene is never told.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace kit {

class CategoryEvents : public engine::Behaviour {
  public:
    std::string bus;

    enum class Kind { Category, SubCategory };
    using Handler = std::function<void(const std::string&)>;

    static void Subscribe(const std::string& channel, Kind kind, engine::Behaviour* who, Handler handler);
    static void Unsubscribe(const std::string& channel, Kind kind, engine::Behaviour* who);
    // OnTopBtnClicked / OnBottomBtnClicked: with no subscriber, nothing happens.
    static void Raise(const std::string& channel, Kind kind, const std::string& name);
    static int Subscribers(const std::string& channel, Kind kind);

    void OnTopBtnClicked(const std::string& name) { Raise(bus, Kind::Category, name); }
    void OnBottomBtnClicked(const std::string& name) { Raise(bus, Kind::SubCategory, name); }

  private:
    struct Subscriber {
        engine::Ref<engine::Behaviour> who;
        Handler handler;
    };
    static std::map<std::pair<std::string, Kind>, std::vector<Subscriber>>& Lists();
};

}  // namespace kit
