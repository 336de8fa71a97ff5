/*
 * Gives topics their shared behaviour: switching between examples, and a title change that blinks
 * its panel through a coroutine. The coroutine's handle stays in titleFlash_ so that a later
 * change can cancel it.
 */
#include "experiments/kit/browser/Topic.h"

#include "engine/ui/Text.h"
#include "experiments/kit/browser/BrowserExample.h"
#include "experiments/kit/browser/TopicBrowser.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace kit {

bool Topic::Guided() const { return GuidedTour::IsOn(bus); }

void Topic::setTopicInfo() {
    if (bridge) bridge->infoPanelSet(topicInfo);
}

void Topic::enableExample(BrowserExample* example) { SwitchExample(example); }

void Topic::SwitchExample(BrowserExample* example) {
    if (BrowserExample* open = currentExample.get()) {
        open->OnExit();
        // The reset comes between the two examples, so it cannot undo what the new one sets up on
        // entering.
        resetState(false);
    }
    if (!example) return;
    example->OnEnter();
    currentExample = example;
}

void Topic::SetTitle(const std::string& title) {
    if (screenTitle) screenTitle->text = title;
    // Without this, two quick title changes would leave two flashes hiding and showing the same
    // panel.
    StopTitleFlash();
    titleFlash_ = StartCoroutine(WaitUITextReset());
}

void Topic::StopTitleFlash() {
    if (titleFlash_) StopCoroutine(titleFlash_);
    titleFlash_ = {};
}

engine::Routine Topic::WaitUITextReset() {
    co_await engine::WaitForSeconds(0.25f);
    if (titlePnl) titlePnl->SetActive(false);
    co_await engine::WaitForSeconds(0.25f);
    if (titlePnl) titlePnl->SetActive(true);
}

}  // namespace kit
