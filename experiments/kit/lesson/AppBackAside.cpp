/*
 * Acts only when the view's state flips, finding the app's Back when first needed and keeping it
 * for later flips.
 */
#include "experiments/kit/lesson/AppBackAside.h"

#include "experiments/kit/common/WayBack.h"

namespace kit {

void AppBackAside::Follow(bool viewOpen) {
    if (viewOpen == aside_) return;
    aside_ = viewOpen;
    if (!back_)
        if (engine::Component* back = FindAppBack(true)) back_ = back->gameObject();
    if (back_) back_->SetActive(!viewOpen);
}

}  // namespace kit
