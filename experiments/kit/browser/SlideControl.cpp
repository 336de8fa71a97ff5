/*
 * Listeners are kept one per owner, and entries whose owner is gone are dropped whenever the list
 * is changed or raised.
 */
#include "experiments/kit/browser/SlideControl.h"

namespace kit {

void SlideControl::AddSliderSet(engine::Behaviour* who, std::function<void()> handler) {
    if (!who) return;
    RemoveSliderSet(who);
    sliderSet_.push_back({engine::Ref<engine::Behaviour>(who), std::move(handler)});
}

void SlideControl::RemoveSliderSet(engine::Behaviour* who) {
    std::erase_if(sliderSet_, [who](const Handler& h) { return !h.who || h.who.get() == who; });
}

void SlideControl::OnMouseDown() {
    if (sliderIsSet_) return;
    std::erase_if(sliderSet_, [](const Handler& h) { return !h.who; });
    if (sliderSet_.empty()) return;
    // Handlers may add or remove listeners, which would upset a loop over the list itself.
    auto copy = sliderSet_;
    for (auto& h : copy)
        if (h.who && h.call) h.call();
    sliderIsSet_ = true;
}

}  // namespace kit
