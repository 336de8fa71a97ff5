/*
 * Adds a reset broadcast and a set of locked controls to the guided tour. Before the tour starts,
 * subscribed topics are told to reset and the chapter's information screen is prepared; after it
 * starts, the reset buttons, zoom slider and topic buttons are locked. Start also listens for
 * category events on the same bus to take down a leftover hint. Reset subscribers belong to this
 * tour object, unlike the category lists, which are shared by channel.
 */
#include "experiments/kit/browser/BrowserTour.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/browser/BrowserBridge.h"
#include "experiments/kit/browser/CategoryEvents.h"
#include "experiments/kit/browser/Topic.h"
#include "experiments/kit/camera/OrbitCamera.h"

namespace kit {

BrowserTour* BrowserTour::Of(const std::string& channel) {
    // Gives null both when the channel has no tour and when its tour is of another class, so
    // callers must check.
    return dynamic_cast<BrowserTour*>(GuidedTour::Of(channel));
}

void BrowserTour::SubscribeResetScene(engine::Behaviour* who, std::function<void()> call) {
    if (!who) return;
    // Dropping the old entry first keeps one callback for each subscriber, and a renewed
    // subscription goes to the end of the order.
    UnsubscribeResetScene(who);
    resetScene_.push_back({engine::Ref<engine::Behaviour>(who), std::move(call)});
}

void BrowserTour::UnsubscribeResetScene(engine::Behaviour* who) {
    std::erase_if(resetScene_, [who](const Subscriber& s) { return !s.who || s.who.get() == who; });
}

void BrowserTour::RaiseResetScene() {
    // A callback may subscribe or unsubscribe, which would invalidate iterators into the live
    // vector; the copy keeps the loop valid.
    auto copy = resetScene_;
    for (auto& s : copy)
        if (s.who && s.call) s.call();
}

int BrowserTour::ResetSceneSubscribers() const {
    int n = 0;
    for (auto& s : resetScene_) n += s.who ? 1 : 0;
    return n;
}

void BrowserTour::Start() {
    GuidedTour::Start();
    // A browser opens no experiment: its first chosen category is what takes the camera lesson's
    // last hint down, which would otherwise stand over the topic for the rest of the tour.
    CategoryEvents::Subscribe(bus, CategoryEvents::Kind::Category, this,
                              [self = engine::Ref<BrowserTour>(this)](const std::string&) {
                                  // The subscription is not removed here, so later categories run
                                  // this too; hiding the hint again changes nothing.
                                  if (self && self->cubeClickI) self->cubeClickI->SetActive(false);
                              });
}

void BrowserTour::BeforeTourStarts() {
    // Topics reset before the bridge prepares the information screen, so that their resets do not
    // run over it.
    RaiseResetScene();
    if (uiBridge && chapterTopic) uiBridge->ResetForInfoScreen(chapterTopic.get());
}

std::vector<engine::Button*> BrowserTour::SceneResetControls() const {
    // A BrowserBridge supplies its own pair of buttons, and another browser its restart and reset
    // buttons. Entries may be null, which is why the caller tests each one.
    if (auto* bridge = dynamic_cast<BrowserBridge*>(uiBridge.get()))
        return {bridge->scenebackBtn.get(), bridge->resetBtn.get()};
    if (uiBridge) return {uiBridge->restartButton.get(), uiBridge->resetButton.get()};
    return {};
}

void BrowserTour::AfterTourStarts() {
    for (engine::Button* b : SceneResetControls())
        if (b) b->interactable = false;
    if (auto* cam = OrbitCamera::Of(bus); cam && cam->cameraZoomInOutSlider)
        cam->cameraZoomInOutSlider->interactable = false;
    LockTopicButtons();
}

}  // namespace kit
