/*
 * Drives a tree of topics through two bars of buttons, the top one for topics and the bottom one
 * for the current topic's examples. A press reaches changeToNextTopic, which leaves the old topics
 * and examples, enters the next one, parks the old buttons and then builds new ones or brings
 * parked ones back. currentTopic and currentButton carry the state between these steps, so the
 * order in which they are set matters. The remaining code marks the chosen button, keeps the
 * opening title for a later return, and fades a full cover image in and out.
 */
#include "experiments/kit/browser/TopicBrowser.h"

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/kit/browser/BrowserExample.h"
#include "experiments/kit/browser/ButtonComponentBase.h"
#include "experiments/kit/browser/Topic.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace kit {

using engine::GameObject;
using engine::Log;

const engine::Color TopicBrowser::kMarked{1, 0, 0, 1};
const engine::Color TopicBrowser::kUnmarked{0, 0, 0, 1};

namespace {

std::string NameOf(const engine::Component* c) {
    return c && c->gameObject() ? c->gameObject()->name : "(none)";
}

// Colours only an Image on the button's own object; a null button or one without an Image is
// passed over.
void Mark(engine::Button* b, engine::Color c) {
    if (!b) return;
    if (auto* image = b->gameObject()->GetComponent<engine::Image>()) image->color = c;
}

// Every active button at or below the object.
void ForEachActiveButton(GameObject* go, const std::function<void(engine::Button*)>& f) {
    // An inactive object ends the descent, so buttons below a hidden branch keep the colour they
    // had.
    if (!go || !go->activeSelf()) return;
    if (auto* b = go->GetComponent<engine::Button>()) f(b);
    for (engine::Transform* child : go->transform()->children()) ForEachActiveButton(child->gameObject(), f);
}

}  // namespace

engine::Button* FirstButtonIn(GameObject* go) {
    return go ? go->GetComponentInChildren<engine::Button>(true) : nullptr;
}

// Walks down one child index per path entry. A negative index counts from the end: with 3
// children, -1 gives child 2 and -4 gives null. An empty path returns the root itself, and a step
// out of range makes the whole result null.
GameObject* ChildAtPath(GameObject* root, const std::vector<int>& path) {
    GameObject* go = root;
    for (int i : path) {
        if (!go) return nullptr;
        int n = go->transform()->childCount();
        int at = i < 0 ? n + i : i;
        go = at >= 0 && at < n ? go->transform()->GetChild(at)->gameObject() : nullptr;
    }
    return go;
}

engine::Text* FirstTextIn(GameObject* go) {
    return go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void TopicBrowser::Start() {
    if (!profile.startsTree) return;
    // Must come before the first topic is entered, since entering may already rewrite the title.
    KeepOpeningTitle();
    // The bar itself acts as the pressed button for the first topic, so it needs a
    // ButtonComponentBase with a child holder just as a topic button does.
    currentButton = showcaseTop;
    topButtons.clear();
    bottomButtons.clear();
    if (!currentTopic) {
        Log::Warning("TopicBrowser " + NameOf(this) +
                     ": no start topic is set, so no topic buttons are built");
        return;
    }
    changeToNextTopic(currentTopic.get());
}

// Finds the topic whose sub-topic buttons belong under this button. The entries come from
// generateTopButtons; a button it never recorded gives null.
Topic* TopicBrowser::OwnerOf(GameObject* buttonRoot) const {
    auto it = owners_.find(buttonRoot);
    return it == owners_.end() ? nullptr : it->second.get();
}

// Looks up a button by its child path under the top bar. A missing one is logged once per path, so
// repeated calls do not flood the log; the path {0, 2} is reported as "0/2".
engine::Button* TopicBrowser::ButtonAt(const std::vector<int>& path) {
    GameObject* go = ChildAtPath(showcaseTop.get(), path);
    auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
    if (!b && std::find(warnedPaths_.begin(), warnedPaths_.end(), path) == warnedPaths_.end()) {
        warnedPaths_.push_back(path);
        std::string text;
        for (int i : path) text += (text.empty() ? "" : "/") + std::to_string(i);
        Log::Warning("TopicBrowser " + NameOf(this) + ": no button at " + text + " under the top bar");
    }
    return b;
}

void TopicBrowser::SetInteractable(const std::vector<int>& path, bool on) {
    if (auto* b = ButtonAt(path)) b->interactable = on;
}

// The index is the position among the buttons now in the bottom bar; parked buttons do not count.
// Null when the bar is missing or the index is out of range.
engine::Button* TopicBrowser::ExampleButton(int index) const {
    GameObject* bar = showcaseBottom.get();
    if (!bar || index < 0 || index >= bar->transform()->childCount()) return nullptr;
    return bar->transform()->GetChild(index)->gameObject()->GetComponent<engine::Button>();
}

// The whole change of topic. Leaving comes before entering, because the leaving pass also covers
// topics that are not open and may include the next one; the other way round it would close what
// was just entered.
void TopicBrowser::changeToNextTopic(Topic* nextTopic) {
    if (!nextTopic) {
        Log::Warning("TopicBrowser " + NameOf(this) + ": changeToNextTopic was asked for no topic");
        return;
    }
    // Runs while currentTopic is still the topic being left.
    OnTopicChosen(nextTopic);
    if (profile.examplesLeftFirst) {
        exitAllCurrentPossibleExamples(currentTopic.get());
        exitAllCurrentPossibleTopic(nextTopic->prevTopic.get());
    } else {
        exitAllCurrentPossibleTopic(nextTopic->prevTopic.get());
        exitAllCurrentPossibleExamples(currentTopic.get());
    }
    nextTopic->onEnter();
    // Has to run before currentTopic changes: it parks the example buttons, and top buttons
    // without a known owner, in the holders of the topic being left.
    replaceAllButtons(nextTopic);
    GameObject* parent = currentButton.get();
    // The two generate calls below read currentTopic to find the parked buttons, so it is set
    // first.
    currentTopic = nextTopic;
    generateTopButtons(parent);
    generateBottomButtons();
}

// Remembers the title as the scene starts with it: the text, its panel and whether the panel was
// shown. The source is the first topic with a screenTitle, searched depth first from HeadTopic, or
// from currentTopic where there is no head. If none has one, openingTitle_ stays empty and
// restoring writes nothing.
void TopicBrowser::KeepOpeningTitle() {
    // The lambda captures itself by reference to recurse, which is why it is a std::function and
    // not auto.
    std::function<Topic*(Topic*)> titled = [&titled](Topic* t) -> Topic* {
        if (!t) return nullptr;
        if (t->screenTitle) return t;
        for (auto& sub : t->subTopics)
            if (Topic* found = titled(sub.get())) return found;
        return nullptr;
    };
    Topic* t = titled(HeadTopic ? HeadTopic.get() : currentTopic.get());
    if (!t) return;
    openingTitle_ = {t->screenTitle, t->titlePnl, t->screenTitle->text, t->titlePnl && t->titlePnl->activeSelf()};
}

// Puts back what KeepOpeningTitle stored. Flashes are stopped through the tree first, because one
// still running would hide the panel and show it again after its visibility was restored. The
// recursion relies on subTopics holding no cycle.
void TopicBrowser::RestoreOpeningTitle() {
    std::function<void(Topic*)> still = [&still](Topic* t) {
        if (!t) return;
        t->StopTitleFlash();
        for (auto& sub : t->subTopics) still(sub.get());
    };
    still(HeadTopic.get());
    if (openingTitle_.text) openingTitle_.text->text = openingTitle_.said;
    if (openingTitle_.panel) openingTitle_.panel->SetActive(openingTitle_.shown);
}

// Enters a chapter as changeToNextTopic does, but calls neither generate method: the old buttons
// are parked and no new ones are put up here.
void TopicBrowser::ResetForInfoScreen(Topic* chapter) {
    if (!chapter) return;
    exitAllCurrentPossibleTopic(chapter->prevTopic.get());
    exitAllCurrentPossibleExamples(currentTopic.get());
    // Before the chapter enters: a chapter that names itself in the title keeps its own words.
    RestoreOpeningTitle();
    chapter->onEnter();
    replaceAllButtons(chapter);
    currentTopic = chapter;
}

// Leaves the first two levels below HeadTopic, open or not, and then prev. A topic may therefore
// be told to leave without having been entered, or twice in one pass: with prev = A, whose
// sub-topics are A1 and A2, the calls go to A, A1, A2 and A again. onExit and resetState have to
// tolerate that. A null prev is logged, but the tree is still left.
void TopicBrowser::exitAllCurrentPossibleTopic(Topic* prev) {
    auto leave = [this](Topic* t) {
        if (!t) return;
        // The reset runs before onExit, so it still finds the topic as it was while entered.
        if (profile.leavingResetsAndLogs) t->resetState(false);
        t->onExit();
    };
    if (!prev)
        Log::Warning("TopicBrowser " + NameOf(this) + ": the topic entered has no previous topic to leave");
    if (profile.leavingResetsAndLogs) Log::Info(NameOf(prev));
    if (HeadTopic) {
        for (auto& first : HeadTopic->subTopics) {
            if (!first) continue;
            if (profile.leavingResetsAndLogs)
                Log::Info(NameOf(prev) + " calls " + NameOf(HeadTopic.get()) + " and calls its onExit.");
            leave(first.get());
            for (auto& second : first->subTopics) leave(second.get());
        }
    }
    leave(prev);
}

// Each example of the topic is told to leave, whether or not it was open, so OnExit must bear
// being called on a closed one.
void TopicBrowser::exitAllCurrentPossibleExamples(Topic* current) {
    if (current) {
        for (auto& e : current->examples) {
            if (!e) continue;
            if (profile.leavingResetsAndLogs) e->resetState();
            e->OnExit();
        }
    }
    // currentExample may belong to a topic other than the one passed in, so the loop above might
    // miss it; if it is in that list, it leaves twice.
    if (profile.exampleButtonLeavesExamples && currentExample) currentExample->OnExit();
}

// Moves the children of one object under another, keeping their order. It serves both ways: from a
// bar into a topic's holder, and from the holder back into the bar. Without a holder it logs and
// leaves the children where they are.
void TopicBrowser::Park(GameObject* from, GameObject* holder, bool markChildren) {
    if (!from) return;
    int n = from->transform()->childCount();
    for (int i = 0; i < n; ++i) {
        // Index 0 each time: reparenting takes the child out of the list and the next one slides
        // into its place. Three children are taken as 0, 0, 0; using i would skip the second. The
        // count n is read beforehand because childCount shrinks in the loop.
        engine::Transform* first = from->transform()->GetChild(0);
        if (!first) break;
        if (markChildren) Mark(FirstButtonIn(first->gameObject()), kUnmarked);
        if (!holder) {
            Log::Warning("TopicBrowser " + NameOf(this) + ": a topic has no parking holder; '" +
                         first->gameObject()->name + "' stays where it is");
            return;
        }
        first->SetParent(holder->transform(), false);
    }
}

// Takes over the next topic's lists and clears the bars for them. currentTopic must still be the
// topic being left.
void TopicBrowser::replaceAllButtons(Topic* nextTopic) {
    topButtons = nextTopic->subTopics;
    bottomButtons = nextTopic->examples;
    Topic* leaving = currentTopic.get();
    // The open rows fold up when the next topic brings its own row or sits directly below
    // HeadTopic. A deeper topic without sub-topics leaves the row standing, so its siblings stay
    // in reach. With Head > A > A1, entering A1 keeps A's row, while entering a first-level B
    // folds it.
    bool collapse = !nextTopic->subTopics.empty() || nextTopic->prevTopic.get() == HeadTopic.get();
    if (collapse && showcaseTop) {
        engine::Transform* bar = showcaseTop->transform();
        for (int i = 0; i < bar->childCount(); ++i) {
            GameObject* c = bar->GetChild(i)->gameObject();
            if (auto* bc = c->GetComponent<ButtonComponentBase>(); bc && bc->childHolder) {
                // Each topic's sub-topic buttons wait in that topic's own holder, so that entering it
                // again brings the same buttons back.
                Topic* owner = profile.reusesTopButtons ? OwnerOf(c) : nullptr;
                // Used when buttons are not reused, or when no owner was recorded for this button.
                if (!owner) owner = leaving;
                Park(bc->childHolder.get(), owner ? owner->generatedTopButton.get() : nullptr, false);
            }
            Mark(FirstButtonIn(c), kUnmarked);
        }
    }
    // The example bar is emptied on each topic change, folded or not, and its marks are cleared so
    // that a button brought back later does not look chosen.
    if (showcaseBottom)
        Park(showcaseBottom.get(), leaving ? leaving->generatedBottomButton.get() : nullptr, true);
}

// Fills the pressed button's child holder with the current topic's sub-topic buttons. A topic
// without sub-topics returns at once and the bar stays as it is.
void TopicBrowser::generateTopButtons(GameObject* parent) {
    if (topButtons.empty() || !currentButton || !parent) return;
    auto* parentComponent = parent->GetComponent<ButtonComponentBase>();
    GameObject* holder = parentComponent ? parentComponent->childHolder.get() : nullptr;
    if (!holder) {
        Log::Warning("TopicBrowser " + NameOf(this) + ": '" + parent->name +
                     "' has no ButtonComponentBase with a child holder for its topic buttons");
        return;
    }
    // currentTopic is already the topic being entered here. replaceAllButtons reads this entry
    // later to park the row with its own topic, which need not be the one left at that moment.
    owners_[parent] = currentTopic;
    GameObject* parked = currentTopic ? currentTopic->generatedTopButton.get() : nullptr;
    int parkedCount = parked ? parked->transform()->childCount() : 0;
    // Parked buttons still carry their captions and listeners, so they are moved back and not
    // wired again; a second wiring would make one press act twice.
    if (profile.reusesTopButtons && parkedCount >= 1) {
        Park(parked, holder, false);
        AfterTopButtons();
        return;
    }
    if (profile.logsTopButtonCount) Log::Info("genButtonCount " + std::to_string(parkedCount));
    if (!topButtonTemplate) {
        Log::Warning("TopicBrowser " + NameOf(this) + ": no topButtonTemplate to build topic buttons from");
        return;
    }
    for (auto& ref : topButtons) {
        Topic* topic = ref.get();
        if (!topic) continue;
        // The template is active only while it is copied, so the copy starts out active and the
        // template itself stays hidden.
        topButtonTemplate->SetActive(true);
        GameObject* copy = engine::Instantiate(topButtonTemplate.get(), holder->transform(), false);
        topButtonTemplate->SetActive(false);
        auto* component = copy->GetComponentInChildren<ButtonComponentBase>(true);
        engine::Button* button = component ? component->button.get() : nullptr;
        if (!button) {
            Log::Warning("TopicBrowser " + NameOf(this) + ": the topic button template has no button");
            continue;
        }
        owners_[copy] = topic;
        copy->name = topic->topicName;  // the copy reads as its topic in the tree, as its button does
        if (auto* caption = FirstTextIn(button->gameObject())) caption->text = topic->topicName;
        button->gameObject()->name = topic->topicName;
        engine::Ref<ButtonComponentBase> c(component);
        engine::Ref<engine::Button> b(button);
        engine::Ref<Topic> t(topic);
        // The three listeners rely on running in the order they are added. The selection comes
        // first because changeToNextTopic takes currentButton as the parent of the new row; the
        // mark comes last because changing topic can clear the marks in the top bar.
        button->onClick.AddListener([this, c] { setCurrentSelection(c.get()); });
        button->onClick.AddListener([this, t] { changeToNextTopic(t.get()); });
        button->onClick.AddListener([this, b] { showTopSelection(b.get()); });
        WireTopicButton(topic, component, button);
    }
    AfterTopButtons();
}

// Fills the bottom bar for the current topic, from its parked buttons where they may be reused,
// otherwise with one new copy per example.
void TopicBrowser::generateBottomButtons() {
    if (bottomButtons.empty() || !showcaseBottom) return;
    GameObject* parked = currentTopic ? currentTopic->generatedBottomButton.get() : nullptr;
    if (profile.reusesExampleButtons && parked && parked->transform()->childCount() >= 1) {
        Park(parked, showcaseBottom.get(), false);
        return;
    }
    if (!bottomButtonTemplate) {
        Log::Warning("TopicBrowser " + NameOf(this) +
                     ": no bottomButtonTemplate to build example buttons from");
        return;
    }
    for (auto& ref : bottomButtons) {
        BrowserExample* example = ref.get();
        if (!example) continue;
        bottomButtonTemplate->SetActive(true);
        GameObject* copy =
            engine::Instantiate(bottomButtonTemplate.get(), showcaseBottom->transform(), false);
        bottomButtonTemplate->SetActive(false);
        auto* button = copy->GetComponent<engine::Button>();
        if (!button) {
            Log::Warning("TopicBrowser " + NameOf(this) +
                         ": the example button template has no button on its root");
            continue;
        }
        Mark(button, kUnmarked);
        if (auto* caption = FirstTextIn(copy)) caption->text = example->exampleName;
        copy->name = example->exampleName;
        engine::Ref<BrowserExample> e(example);
        engine::Ref<engine::Button> b(button);
        // The topic current at the press receives the example, not the one at the build.
        if (profile.exampleButtonLeavesExamples) {
            // The examples leave before setCurrentExample replaces the old value, so the one that
            // was open still gets its OnExit; only then does the topic enable the new one.
            button->onClick.AddListener([this, b] { showBottomSelection(b.get()); });
            button->onClick.AddListener([this] { exitAllCurrentPossibleExamples(currentTopic.get()); });
            button->onClick.AddListener([this, e] { setCurrentExample(e.get()); });
            button->onClick.AddListener([this, e] {
                if (currentTopic) currentTopic->enableExample(e.get());
            });
        } else {
            button->onClick.AddListener([this, e] {
                if (currentTopic) currentTopic->enableExample(e.get());
            });
            button->onClick.AddListener([this, b] { showBottomSelection(b.get()); });
        }
        WireExampleButton(example, button);
    }
    AfterExampleButtons();
}

// Makes another button do what a topic button in the bar does. The mark goes to the bar's button,
// not to the one pressed.
void TopicBrowser::MirrorTopicButton(engine::Button* next, ButtonComponentBase* component, Topic* topic,
                                     engine::Button* button) {
    if (!next) return;
    // Drops what an earlier mirroring added, or one press would enter both the old topic and the
    // new one. Only the ids kept in mirrored_ are removed, so other listeners on the button stay.
    // On first use the list is empty.
    for (int id : mirrored_[next]) next->onClick.RemoveListener(id);
    engine::Ref<ButtonComponentBase> c(component);
    engine::Ref<Topic> t(topic);
    engine::Ref<engine::Button> b(button);
    mirrored_[next] = {
        next->onClick.AddListener([this, c] { setCurrentSelection(c.get()); }),
        next->onClick.AddListener([this, t] { changeToNextTopic(t.get()); }),
        next->onClick.AddListener([this, b] { showTopSelection(b.get()); }),
    };
}

// Shares mirrored_ with MirrorTopicButton, so pointing a button at an example also ends its link
// to a topic, and the other way round.
void TopicBrowser::MirrorExampleButton(engine::Button* next, BrowserExample* example,
                                       engine::Button* button) {
    if (!next) return;
    for (int id : mirrored_[next]) next->onClick.RemoveListener(id);
    engine::Ref<BrowserExample> e(example);
    engine::Ref<engine::Button> b(button);
    mirrored_[next] = {
        next->onClick.AddListener([this, e] {
            if (currentTopic) currentTopic->enableExample(e.get());
        }),
        next->onClick.AddListener([this, b] { showBottomSelection(b.get()); }),
    };
}

// A null component keeps the earlier selection.
void TopicBrowser::setCurrentSelection(ButtonComponentBase* buttonComponent) {
    if (buttonComponent) currentButton = buttonComponent->gameObject();
}

void TopicBrowser::setCurrentExample(BrowserExample* example) { currentExample = example; }

// Choosing a topic also clears the example marks, while choosing an example leaves the topic's
// mark standing.
void TopicBrowser::showTopSelection(engine::Button* button) {
    clearTopShowcaseSelection();
    clearBottomShowcaseSelection();
    Mark(button, kMarked);
}

void TopicBrowser::showBottomSelection(engine::Button* button) {
    clearBottomShowcaseSelection();
    Mark(button, kMarked);
}

void TopicBrowser::clearTopShowcaseSelection() {
    ForEachActiveButton(showcaseTop.get(), [](engine::Button* b) { Mark(b, kUnmarked); });
}

void TopicBrowser::clearBottomShowcaseSelection() {
    ForEachActiveButton(showcaseBottom.get(), [](engine::Button* b) { Mark(b, kUnmarked); });
}

void TopicBrowser::onResetButtonPress(bool isFromUIReset) {
    if (!currentTopic) {
        Log::Warning("TopicBrowser " + NameOf(this) + ": reset pressed with no current topic");
        return;
    }
    currentTopic->resetState(isFromUIReset);
}

// Presses the button on the student's behalf, but only while the guided tour runs.
void TopicBrowser::OnClickEnableInstruction(engine::Button* button) {
    if (button && GuidedTour::IsOn(bus)) button->onClick.Invoke();
}

void TopicBrowser::makeUnInterractive(engine::Button* button) {
    if (button && GuidedTour::IsOn(bus)) button->interactable = false;
}

void TopicBrowser::infoPanelSet(const std::string& info) {
    if (profile.writesInfoPanel && infoPanelText) infoPanelText->text = info;
}

void TopicBrowser::ShowTransitionScreen(float outTime, float outDelay, float inTime, float inDelay) {
    Cover(transitionImg.get(), outTime, outDelay, inTime, inDelay);
}

// Darkens the cover and leaves it up; it stays active until another call clears it.
void TopicBrowser::DisplayTransitionScreen(float totalTime, float delayTime) {
    engine::Image* image = transitionImg.get();
    if (!image) return;
    engine::DOKill(image);
    image->gameObject()->SetActive(true);
    engine::DOFade(image, 1, totalTime).SetDelay(delayTime);
}

void TopicBrowser::HideTransitionScreen(float totalTime, float delayTime) {
    engine::Image* image = transitionImg.get();
    if (!image) return;
    // Ends a fade still running on the image, so that two fades do not pull its alpha in opposite
    // directions.
    engine::DOKill(image);
    engine::Ref<engine::Image> img(image);
    // Switched off only once fully clear; switching it off earlier would cut the fade short.
    engine::DOFade(image, 0, totalTime).SetDelay(delayTime).OnComplete([img] {
        if (img) img->gameObject()->SetActive(false);
    });
}

// Darkens the image, waits, clears it and switches it off. "Out" is the way to dark and "in" the
// way back to clear.
void TopicBrowser::Cover(engine::Image* image, float outTime, float outDelay, float inTime, float inDelay) {
    if (!image) return;
    engine::DOKill(image);
    image->gameObject()->SetActive(true);
    // In sevenths, the wait doubles and the clearing takes a seventh of its time. With outTime
    // 0.2, outDelay 0, inTime 0.7 and inDelay 0.1, the cover is gone after 0.2 + 0.2 + 0.1 = 0.5
    // s, against 0.2 + 0.1 + 0.7 = 1 s otherwise.
    float secondDelay = profile.splashInSevenths ? 2 * inDelay : inDelay;
    float secondTime = profile.splashInSevenths ? inTime / 7 : inTime;
    engine::Ref<engine::Image> img(image);
    engine::DOFade(image, 1, outTime).SetDelay(outDelay).OnComplete([img, secondDelay, secondTime] {
        if (!img) return;
        // Started from the first fade's completion, so its delay counts from full dark and not
        // from the call.
        engine::DOFade(img.get(), 0, secondTime).SetDelay(secondDelay).OnComplete([img] {
            if (img) img->gameObject()->SetActive(false);
        });
    });
}

}  // namespace kit
