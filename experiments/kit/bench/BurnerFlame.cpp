/*
 * Turns slider steps into a flame scale and brightness, both written through SetLook. Only
 * FlameOnLook activates the flame; moving the slider restyles it without showing it.
 */
#include "experiments/kit/bench/BurnerFlame.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bench/BenchParts.h"

namespace kit {

void BurnerFlame::SetLook(engine::Vector3 scale, float brightness) {
    if (!flame) return;
    flame->transform()->localScale = scale;
    if (auto* m = FirstMaterial(flame.get())) m->SetFloat("_Brightness", brightness);
}

void BurnerFlame::FlameOnLook() {
    if (!flame) return;
    flame->SetActive(true);
    SetLook(look.onScale, 2);
}

void BurnerFlame::flameSize() {
    engine::GameObject* holder = Child(flameSlider.get(), 0);
    auto* slider = holder ? holder->GetComponent<engine::Slider>() : nullptr;
    if (!slider) return;
    float v = slider->value();
    // The value is compared exactly: 1 picks sizes[1] and brightness[1], while 1.5 matches no step
    // and leaves the flame as it was.
    for (int i = 0; i < 3; ++i)
        if (v == static_cast<float>(i)) SetLook(look.sizes[i], look.brightness[i]);
}

}  // namespace kit
