#include "experiments/physics/current_electricity/Paint.h"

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
    float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    engine::Color caption = luma < 0.5f ? engine::Color::white() : engine::Color::black();
    if (engine::GameObject* label = kit::ChildIfAny(button->gameObject(), 0))
        if (auto* g = dynamic_cast<engine::Graphic*>(kit::FindTextComponent(label))) g->color = caption;
}

}  // namespace CurrentElectricity
