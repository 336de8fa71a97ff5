#pragma once
// The topic browser (a module's UIStateBridge): a tree of topics walked with two bars of buttons.
// The top bar shows topic buttons; pressing one leaves the other topics, enters the pressed one and
// builds its sub-topic buttons inside the pressed button. The bottom bar shows one button per
// example of the current topic; pressing one hands the example to the current topic. The pressed
// buttons are marked red, the others black. Button copies are never destroyed: they move between
// the bars and the topics' parking holders. Each module's copy is a BrowserProfile; its guided-tour
// wiring of the buttons is a hook.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/browser/BrowserProfile.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace kit {

class BrowserExample;
class ButtonComponentBase;
class Topic;

class TopicBrowser : public engine::Behaviour {
  public:
    std::string bus;
    BrowserProfile profile;

    engine::Ref<engine::GameObject> topButtonTemplate;
    engine::Ref<engine::GameObject> bottomButtonTemplate;
    engine::Ref<engine::GameObject> showcaseTop;
    engine::Ref<engine::GameObject> showcaseBottom;
    engine::Ref<engine::GameObject> currentButton;
    std::vector<engine::Ref<Topic>> topButtons;
    std::vector<engine::Ref<BrowserExample>> bottomButtons;
    engine::Ref<engine::Text> infoPanelText;
    engine::Ref<Topic> currentTopic;
    engine::Ref<BrowserExample> currentExample;
    engine::Ref<Topic> HeadTopic;
    engine::Ref<engine::Image> transitionImg;
    engine::Ref<engine::Button> restartButton, resetButton;

    void Start() override;

    void changeToNextTopic(Topic* nextTopic);
    // As a topic change, without building buttons (the guided tour's start); the screen title goes
    // back to what the scene opened with, so a page left open does not name the chapter.
    void ResetForInfoScreen(Topic* chapter);
    void exitAllCurrentPossibleTopic(Topic* prev);
    void exitAllCurrentPossibleExamples(Topic* current);
    void replaceAllButtons(Topic* nextTopic);
    void generateTopButtons(engine::GameObject* parent);
    void generateBottomButtons();
    void setCurrentSelection(ButtonComponentBase* buttonComponent);
    void setCurrentExample(BrowserExample* example);
    void showTopSelection(engine::Button* button);
    void showBottomSelection(engine::Button* button);
    void clearTopShowcaseSelection();
    void clearBottomShowcaseSelection();
    void onResetButtonPress(bool isFromUIReset);
    // While the guided tour runs: presses the button as if the student had, or locks it.
    void OnClickEnableInstruction(engine::Button* button);
    void makeUnInterractive(engine::Button* button);
    void infoPanelSet(const std::string& info);
    // Shows the cover, fades it in after outDelay over outTime, then out after inDelay over inTime,
    // then hides it. A later call takes the cover over from a running one.
    void ShowTransitionScreen(float outTime, float outDelay, float inTime, float inDelay);
    // The two halves of it: the cover fades in after delayTime over totalTime and stays; and it fades
    // out after delayTime over totalTime, then hides.
    void DisplayTransitionScreen(float totalTime, float delayTime);
    void HideTransitionScreen(float totalTime, float delayTime);

    // The topic whose sub-topic buttons a topic button's holder receives (null for other objects).
    Topic* OwnerOf(engine::GameObject* buttonRoot) const;
    // The button at a child path under the top bar ({1, 1}: the second topic's button; {0, 0, 2, 1}:
    // the first topic's third sub-topic button; a negative step counts from the last child, {-3, 1}:
    // the third-last topic's button), or null, said once per path; and its lock.
    engine::Button* ButtonAt(const std::vector<int>& path);
    void SetInteractable(const std::vector<int>& path, bool on);
    // The example button at a position of the bottom bar, or null.
    engine::Button* ExampleButton(int index) const;

    static const engine::Color kMarked;
    static const engine::Color kUnmarked;

  protected:
    // The module's guided-tour wiring of a topic button just built, and of the bar once built.
    virtual void WireTopicButton(Topic* /*topic*/, ButtonComponentBase* /*component*/,
                                 engine::Button* /*button*/) {}
    virtual void AfterTopButtons() {}
    virtual void WireExampleButton(BrowserExample* /*example*/, engine::Button* /*button*/) {}
    virtual void AfterExampleButtons() {}
    // A topic is about to be entered by a press (before anything is left or built).
    virtual void OnTopicChosen(Topic* /*topic*/) {}
    // Gives a tour's "next" button the actions of a topic button or an example button just built; the
    // actions it was given for an earlier copy go, so a press never does a change twice.
    void MirrorTopicButton(engine::Button* next, ButtonComponentBase* component, Topic* topic,
                           engine::Button* button);
    void MirrorExampleButton(engine::Button* next, BrowserExample* example, engine::Button* button);
    // Fades an image's opacity: to 1 over outTime after outDelay, then to 0, then hides it.
    void Cover(engine::Image* image, float outTime, float outDelay, float inTime, float inDelay);

  private:
    // The screen title of the tree (its first topic's that has one) as the scene opened.
    struct OpeningTitle {
        engine::Ref<engine::Text> text;
        engine::Ref<engine::GameObject> panel;
        std::string said;
        bool shown = false;
    } openingTitle_;
    void KeepOpeningTitle();
    void RestoreOpeningTitle();
    std::map<const engine::GameObject*, engine::Ref<Topic>> owners_;
    std::vector<std::vector<int>> warnedPaths_;
    std::map<const engine::Button*, std::vector<int>> mirrored_;
    void Park(engine::GameObject* from, engine::GameObject* holder, bool markChildren);
};

// The first button on the object or below it, depth first; null when there is none.
engine::Button* FirstButtonIn(engine::GameObject* go);
// The object at a child path below `root` (a negative step counts from the last child), or null.
engine::GameObject* ChildAtPath(engine::GameObject* root, const std::vector<int>& path);
// The first text element below the object, depth first.
engine::Text* FirstTextIn(engine::GameObject* go);

}  // namespace kit
