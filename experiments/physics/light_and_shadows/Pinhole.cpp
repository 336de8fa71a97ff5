#include "experiments/physics/light_and_shadows/Pinhole.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace LightAndShadows {

void SliderControlledAnimation::Start() {
    if (!anim) anim = GetComponent<engine::Animator>();
    if (anim) anim->speed = 0;  // only the slider moves it
}

void SliderControlledAnimation::Update() {
    if (anim && slider && !animationClip.empty()) anim->Play(animationClip, -1, slider->normalizedValue());
    if (endsTourTurn && !toldTourEnd_ && slider && slider->normalizedValue() >= 1 && kit::GuidedTour::IsOn(kModule)) {
        toldTourEnd_ = true;
        engine::Transform* up = transform()->parent();
        EventManager::TriggerEvent("instructionEnd", up ? up->gameObject()->name : std::string());
    }
}

namespace {
constexpr float kShortest = 0.05f;  // the bottle never stands closer than this to the hole
}

engine::Vector3 PinholeImage::ScaleFor(engine::Vector3 scaleAt, float startDistance, float distance) {
    const float k = std::max(startDistance, kShortest) / std::max(distance, kShortest);
    return scaleAt * k;
}

float PinholeImage::Distance() const {
    if (!source || !hole) return 0;
    engine::Vector3 d = source->transform()->position() - hole->transform()->position();
    d.y = 0;
    return d.magnitude();
}

void PinholeImage::Start() {
    startScale_ = transform()->localScale;
    startDistance_ = Distance();
}

void PinholeImage::Update() {
    if (!source || !hole) return;
    transform()->localScale = ScaleFor(startScale_, startDistance_, Distance());
}

}  // namespace LightAndShadows
