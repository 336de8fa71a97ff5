#pragma once
// A node of a topic browser's tree: its button caption, its scene content, its sub-topics and
// examples, and where the browser parks their buttons when they leave the bars. The browser enters
// and leaves topics, resets them and hands them the examples chosen in the bottom bar; each
// module's topics say what entering, leaving and resetting do.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"

namespace engine {
class Text;
}

namespace kit {

class BrowserExample;
class TopicBrowser;

class Topic : public engine::Behaviour {
  public:
    std::string bus;  // the module's channel: its guided tour and camera
    std::string topicName;
    std::string topicTag;
    engine::Ref<engine::GameObject> stateObjects;
    engine::Ref<engine::GameObject> mainCameraTrans;
    engine::Ref<TopicBrowser> bridge;
    std::vector<engine::Ref<Topic>> subTopics;
    std::vector<engine::Ref<BrowserExample>> examples;
    std::vector<std::string> exampleNames;
    engine::Ref<engine::GameObject> generatedTopButton;
    engine::Ref<engine::GameObject> generatedBottomButton;
    engine::Ref<Topic> prevTopic;
    engine::Ref<BrowserExample> currentExample;
    engine::Ref<engine::GameObject> titlePnl;
    engine::Ref<engine::Text> screenTitle;
    bool isOnEnter = false;
    std::string topicInfo = "DEBUG : Please fill it in the inspector... ";

    virtual void onEnter() {}
    virtual void enableExample(BrowserExample* example);
    virtual void onExit() {}
    virtual void resetState(bool /*isFromUIReset*/) {}
    // Passes topicInfo to the browser's information panel.
    virtual void setTopicInfo();

    void OnEnable() override { OnTopicEnabled(); }
    void OnDisable() override { OnTopicDisabled(); }

    // Whether the module's guided tour runs.
    bool Guided() const;
    // Writes " name " into the screen title and flashes the title panel.
    void SetTitle(const std::string& title);
    // The title flash: 0.25 s after a title change the panel hides for 0.25 s.
    engine::Routine WaitUITextReset();
    // Cancels a title flash still running (it would show the panel again).
    void StopTitleFlash();

  protected:
    virtual void OnTopicEnabled() {}
    virtual void OnTopicDisabled() {}
    // The shared example switch: the open example leaves, the topic resets, the new one enters.
    void SwitchExample(BrowserExample* example);

  private:
    engine::Coroutine titleFlash_;
};

}  // namespace kit
