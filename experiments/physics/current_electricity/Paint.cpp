#include "experiments/physics/current_electricity/Paint.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace CurrentElectricity {

void PaintAnswerButton(engine::Button* button, engine::Color c) {
    if (!button) return;
    if (auto* img = button->image()) img->color = c;
    // The caption that stands out more against the colour (by relative luminance): white on blue,
    // black on green and on pure red, where white would be too faint to read.
    auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    const float L = 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    const float onWhite = 1.05f / (L + 0.05f), onBlack = (L + 0.05f) / 0.05f;
    engine::Color caption = onWhite >= onBlack ? engine::Color::white() : engine::Color::black();
    if (engine::GameObject* label = kit::ChildIfAny(button->gameObject(), 0))
        if (auto* g = dynamic_cast<engine::Graphic*>(kit::FindTextComponent(label))) g->color = caption;
}

}  // namespace CurrentElectricity
