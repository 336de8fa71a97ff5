#pragma once
// A topic of the event-driven browsers (food preservation, conservation): while its object is
// enabled it hears the module's category events (a top button's name: entered by its own name,
// left by any other) and example events (a bottom button's name); the browser's calls that carry
// no name show or hide its own objects and `otherObjs`. Each module's topic says what entering,
// leaving and an example do.
#include <string>
#include <vector>

#include "experiments/kit/browser/Topic.h"

namespace kit {

class EventTopic : public Topic {
  public:
    std::vector<engine::Ref<engine::GameObject>> otherObjs;

    using Topic::enableExample;
    using Topic::onEnter;
    using Topic::onExit;
    // The category event (every category's name) and the example event (every example's name).
    virtual void onEnter(const std::string& /*eventName*/) {}
    virtual void onExit(const std::string& /*eventName*/) {}
    virtual void enableExample(const std::string& /*exampleName*/) {}

    void onEnter() override;
    void onExit() override;
    // The open example leaves (and the topic resets), the given one enters and becomes current.
    void enableExample(BrowserExample* example) override;
    void resetState(bool isFromUIReset) override;

  protected:
    void OnTopicEnabled() override;
    void OnTopicDisabled() override;
    // The topic's own objects and `otherObjs`, shown or hidden together.
    void ShowOwn(bool on);
    // Whether an example event names one of this topic's examples.
    bool Lists(const std::string& exampleName) const;
};

}  // namespace kit
