/*
 * Opens and closes the inference window and swaps its two buttons, so that one is offered at a
 * time. The texts are set apart from opening, and closing leaves them in place, which lets the
 * show button bring back the last inference. `trueAppearedFalseDisappeared` makes a repeated open
 * or close do nothing.
 */
#include "framework/guidance/InferenceWindow.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace framework {

void InferenceWindow::Start() {
    engine::Ref<InferenceWindow> self(this);
    if (auto* b = showBtn.get())
        b->onClick.AddListener([self] {
            if (auto* w = self.get()) w->AppearInferenceWindow();
        });
    if (auto* b = hideBtn.get())
        b->onClick.AddListener([self] {
            if (auto* w = self.get()) w->DisappearInferenceWindow();
        });
}

// Does not open the window; if it is already open, the new texts replace the old ones in place.
void InferenceWindow::SetInferenceWindowTexts(const std::string& heading, const std::string& message) {
    if (auto* t = headingText.get()) t->text = heading;
    if (auto* t = bodyText.get()) t->text = message;
}

void InferenceWindow::AppearInferenceWindow() {
    if (trueAppearedFalseDisappeared) return;
    ActivateIfInactive();
    PlayAnimation(appearClip);
    if (auto* b = showBtn.get()) b->gameObject()->SetActive(false);
    if (auto* b = hideBtn.get()) b->gameObject()->SetActive(true);
    trueAppearedFalseDisappeared = true;
}

void InferenceWindow::DisappearInferenceWindow() {
    if (!trueAppearedFalseDisappeared) return;
    PlayAnimation(disappearClip);
    if (auto* b = showBtn.get()) b->gameObject()->SetActive(true);
    if (auto* b = hideBtn.get()) b->gameObject()->SetActive(false);
    trueAppearedFalseDisappeared = false;
}

// Leaves the open flag as it is; after a normal close, the next AppearInferenceWindow activates
// the object again.
void InferenceWindow::DeavtivateAfterTime() { gameObject()->SetActive(false); }

}  // namespace framework
