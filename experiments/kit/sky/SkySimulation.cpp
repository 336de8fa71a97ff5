/*
 * Turns a slider's position into an animation pose and, for the sky bench, into the look of one of
 * five hours. Update scrubs the pose each frame, while the look changes only when SetSky receives
 * a whole step and passes its row, 0 to 4, to Apply. Start must settle the bench's kind before the
 * first Apply, since the kind selects what is changed. Both components can report the end of the
 * tour's turn, once in their lifetime.
 */
#include "experiments/kit/sky/SkySimulation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/number/NumberFormat.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace kit {

SkyKind SkyKindOf(const std::string& benchName) {
    if (benchName == "Clear Day" || benchName == "Cloudy") return SkyKind::Day;
    if (benchName == "Night") return SkyKind::Night;
    return SkyKind::Other;
}

namespace {

// Indexed by row, with the peak at row 2, which is noon; LightIntensityDelta is added on top.
constexpr float kSunIntensity[5] = {0.5f, 0.7f, 1.0f, 0.7f, 0.5f};

std::string NameOf(engine::Transform* t) { return t ? t->gameObject()->name : std::string(); }

// The animator's speed is 0, so playing the state from the slider's normalized position holds that
// pose.
void Scrub(engine::Animator* a, engine::Slider* s, const std::string& state) {
    if (a && s && !state.empty()) a->Play(state, -1, s->normalizedValue());
}

}  // namespace

// The comparison is exact: 2 gives 9 and 5 gives 18, but 2.5 gives -1.
int SliderControlledSim::HourOf(float x) {
    for (int i = 1; i <= 5; ++i)
        if (x == static_cast<float>(i)) return 3 + 3 * i;
    return -1;
}

void SliderControlledSim::Start() {
    if (!anim) anim = GetComponent<engine::Animator>();
    if (anim) anim->speed = 0;  // only the slider moves it
    engine::Transform* parent = transform()->parent();
    // With no grandparent the name is empty, the kind becomes Other and Apply changes nothing.
    bench_ = NameOf(parent ? parent->parent() : nullptr);
    kind_ = SkyKindOf(bench_);
    // The bench opens on its first step's look: a day at 6 AM, a night with its first lamp on and
    // its own dark sky.
    Apply(0);
    if (ShadowPlane)
        if (auto m = ShadowPlane->material()) m->SetColor("_opacity_Color", ShadowOpacity);
    if (slider) {
        engine::Ref<SliderControlledSim> self(this);
        slider->onValueChanged.AddListener([self](float x) {
            if (self) self->SetSky(x);
        });
    }
}

void SliderControlledSim::Update() { Scrub(anim.get(), slider.get(), animationClip); }

void SliderControlledSim::SetSky(float x) {
    engine::Log::Info(FormatGeneral(x));
    const int hour = HourOf(x);
    if (hour < 0) return;
    // Hour 15 gives row 3.
    const int row = (hour - 6) / 3;
    Apply(row);
    if (row == 4 && endsTourTurn && !toldTourEnd_ && GuidedTour::IsOn(bus)) {
        toldTourEnd_ = true;
        ModuleEventBus::TriggerEvent(bus, "instructionEnd", bench_);
    }
}

void SliderControlledSim::Apply(int row) {
    const std::shared_ptr<engine::Texture2D> pictures[5] = {SixAM, NineAM, TwelvePM, ThreePM, SixPM};
    // An hour without a picture keeps the one shown before.
    if (kind_ != SkyKind::Other && ShadowPlane && pictures[row])
        if (auto m = ShadowPlane->material()) m->SetTexture("_Shadow_12", pictures[row]);
    if (kind_ == SkyKind::Day) {
        const engine::Color colours[5] = {SixAMColor, NineAMColor, TwelvePMColor, ThreePMColor, SixPMColor};
        if (Sky) {
            auto mats = Sky->materials();
            if (skyMaterialSlot >= 0 && skyMaterialSlot < static_cast<int>(mats.size())) {
                // The material is copied so that tinting it below does not recolour the shared
                // SkyDay or SkyEvening. If the look is not set, the material already in the slot
                // is tinted instead.
                if (std::shared_ptr<engine::Material> look = row == 4 ? SkyEvening : SkyDay)
                    mats[skyMaterialSlot] = std::make_shared<engine::Material>(*look);
                if (auto& m = mats[skyMaterialSlot]) {
                    m->SetColor("_Color", colours[row]);
                    m->SetColor("_EmissionColor", colours[row]);
                }
                Sky->set_materials(mats);
            }
        }
        if (Directional) {
            Directional->color = colours[row];
            Directional->intensity = LightIntensityDelta + kSunIntensity[row];
        }
    } else if (kind_ == SkyKind::Night) {
        // One more lamp at each step up to the fourth; at the last every lamp is off.
        const engine::Ref<engine::GameObject> poles[4] = {Pole1, Pole2, Pole3, Pole4};
        // Row 2 lights the first three lamps, row 3 all four.
        for (int i = 0; i < 4; ++i)
            if (poles[i]) Show(Child(poles[i].get(), 0, this), row < 4 && i <= row);
        if (Panel) {
            Show(Child(Panel.get(), 1, this), row == 4);
            Show(Child(Panel.get(), 2, this), row == 4);
        }
    }
}

void SliderControlledAnimation::Start() {
    if (!anim) anim = GetComponent<engine::Animator>();
    if (anim) anim->speed = 0;  // only the slider moves it
}

void SliderControlledAnimation::Update() {
    Scrub(anim.get(), slider.get(), animationClip);
    // Tested each frame, so a tour switched on while the slider already stands at its end is still
    // told. The name sent is the direct parent's, not the grandparent's as in the sky bench.
    if (endsTourTurn && !toldTourEnd_ && slider && slider->normalizedValue() >= 1 && GuidedTour::IsOn(bus)) {
        toldTourEnd_ = true;
        ModuleEventBus::TriggerEvent(bus, "instructionEnd", NameOf(transform()->parent()));
    }
}

}  // namespace kit
