/*
 * Connects a topic to its channel's category and sub-category events while it is enabled, and
 * shows or hides its objects for the calls that carry no name. Events arrive at the overloads
 * taking a string, which are empty here and filled in by derived topics. Opening an example goes
 * through currentExample, so the previous one is left first.
 */
#include "experiments/kit/browser/EventTopic.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "experiments/kit/browser/BrowserExample.h"
#include "experiments/kit/browser/CategoryEvents.h"
#include "experiments/kit/common/Children.h"

namespace kit {

// The handlers capture a raw this; they are removed on disable, and the event list also skips a
// subscriber whose object has gone.
void EventTopic::OnTopicEnabled() {
    CategoryEvents::Subscribe(bus, CategoryEvents::Kind::Category, this,
                              [this](const std::string& n) { onEnter(n); });
    CategoryEvents::Subscribe(bus, CategoryEvents::Kind::SubCategory, this,
                              [this](const std::string& n) { enableExample(n); });
}

void EventTopic::OnTopicDisabled() {
    CategoryEvents::Unsubscribe(bus, CategoryEvents::Kind::Category, this);
    CategoryEvents::Unsubscribe(bus, CategoryEvents::Kind::SubCategory, this);
}

void EventTopic::ShowOwn(bool on) {
    Show(stateObjects, on);
    for (auto& o : otherObjs) Show(o, on);
}

// The match is exact, so letter case and spaces count, and an empty exampleNames matches nothing.
bool EventTopic::Lists(const std::string& exampleName) const {
    return std::find(exampleNames.begin(), exampleNames.end(), exampleName) != exampleNames.end();
}

void EventTopic::onEnter() {
    engine::Log::Info("onEnter : " + gameObject()->name);
    ShowOwn(true);
}

void EventTopic::onExit() {
    engine::Log::Info("onExit " + gameObject()->name);
    ShowOwn(false);
}

void EventTopic::enableExample(BrowserExample* example) {
    if (currentExample) {
        currentExample->OnExit();
        // The reset shows the topic's own objects again before the next example enters, so
        // whatever that example hides in OnEnter stays hidden.
        resetState(false);
    }
    if (!example) return;
    example->OnEnter();
    currentExample = example;
}

// The flag is ignored: a reset from the interface and one from an example change both show the
// topic's objects.
void EventTopic::resetState(bool) {
    engine::Log::Info("resetState " + gameObject()->name);
    ShowOwn(true);
}

}  // namespace kit
