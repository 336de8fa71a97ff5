/*
 * Tints the water materials one colour channel at a time, so the choices add up instead of
 * replacing each other: red for oxygen, green for hardness, blue for the slider, alpha for
 * clarity. Each write reads the material's current colour first and keeps the other channels.
 */
#include "experiments/biology/fish_farming/SliderMat.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace FishFarming {

namespace {

// Any index other than 0, 1 or 2 selects alpha.
float& Channel(engine::Color& c, int k) { return k == 0 ? c.r : k == 1 ? c.g : k == 2 ? c.b : c.a; }

}  // namespace

void SliderMat::Start() {
    // Transparent's colour alone stands for the unmarked look of all the paired buttons, so it has
    // to be read before the first Mark repaints it.
    if (Transparent) buttonOrigin = Transparent->color;
    buttonChange = {0.2f, 0.2f, 0.2f, 1};
}

void SliderMat::Update() {
    for (const auto& mat : ExtensiveMat) ChangeAlpha(mat.get());
}

void SliderMat::ChangeAlpha(engine::Material* mat) {
    if (!mat || !Salinity) return;
    engine::Color c = mat->color();
    c.b = Salinity->value();
    mat->set_color(c);
}

void SliderMat::Mark(const engine::Ref<engine::Graphic>& chosen, const engine::Ref<engine::Graphic>& other) {
    if (chosen) chosen->color = buttonChange;
    if (other) other->color = buttonOrigin;
}

void SliderMat::SetChannel(int channel, float value) {
    for (const auto& mat : ExtensiveMat) {
        if (!mat) continue;
        engine::Color c = mat->color();
        Channel(c, channel) = value;
        mat->set_color(c);
    }
}

void SliderMat::Oxygen(float red) {
    SetChannel(0, red);
    // The copy shows only while the two greens differ: 0.5 and 0.3 become 0.5 and 0.5.
    // ButtonMatHard and ButtonMatSoft already write one green to both.
    if (ExtensiveMat.size() >= 2 && ExtensiveMat[0] && ExtensiveMat[1]) {
        engine::Color second = ExtensiveMat[1]->color();
        second.g = ExtensiveMat[0]->color().g;
        ExtensiveMat[1]->set_color(second);
    }
}

void SliderMat::ButtonMatTrans() {
    Mark(Transparent, Translucent);
    SetChannel(3, 0.4f);
}

void SliderMat::ButtonMatTranslucent() {
    Mark(Translucent, Transparent);
    SetChannel(3, 0.6f);
}

void SliderMat::ButtonMatHard() {
    Mark(Hard, Soft);
    SetChannel(1, 0.2f);
}

void SliderMat::ButtonMatSoft() {
    Mark(Soft, Hard);
    SetChannel(1, 0.7f);
}

void SliderMat::ButtonMatLow() {
    Mark(Low, High);
    Oxygen(0.2f);
}

void SliderMat::ButtonMatHight() {
    Mark(High, Low);
    Oxygen(0.8f);
}

void SliderMat::ButtonSelect() {
    if (Confirm) Confirm->color = buttonChange;
}

}  // namespace FishFarming
