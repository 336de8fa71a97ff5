#pragma once
// The guided tour of a topic browser (a module's InstructionDataScript): the kit's tour (objective,
// left and front views, zoom, orbit) on a browser. Its start raises OnResetScene to the topics that
// subscribed, shows the chapter's information screen, and locks the scene's reset controls, the
// zoom slider and the topic buttons; the module then leads through its topics by their panels.
#include <functional>
#include <string>
#include <vector>

#include "experiments/kit/tour/GuidedTour.h"

namespace engine {
class Button;
}

namespace kit {

class Topic;
class TopicBrowser;

class BrowserTour : public GuidedTour {
  public:
    engine::Ref<TopicBrowser> uiBridge;
    engine::Ref<Topic> chapterTopic;

    static BrowserTour* Of(const std::string& channel);

    // OnResetScene: each subscriber is held once and dropped with its object.
    void SubscribeResetScene(engine::Behaviour* who, std::function<void()> call);
    void UnsubscribeResetScene(engine::Behaviour* who);
    void RaiseResetScene();
    int ResetSceneSubscribers() const;

    // Whether the scene shows every branch of the module (not one branch alone).
    virtual bool ShowsBothBranches() const { return true; }

    void Start() override;

  protected:
    void BeforeTourStarts() override;
    void AfterTourStarts() override;
    // The scene's reset controls the tour locks, and the topic buttons it locks.
    virtual std::vector<engine::Button*> SceneResetControls() const;
    virtual void LockTopicButtons() {}

  private:
    struct Subscriber {
        engine::Ref<engine::Behaviour> who;
        std::function<void()> call;
    };
    std::vector<Subscriber> resetScene_;
};

}  // namespace kit
