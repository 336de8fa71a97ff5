/*
 * Gives the shadow bench its look from one slider by two separate paths. Update scrubs the sun's
 * animation to the slider's position each frame, while the slider's change event calls SetSky,
 * which acts on the whole values 1 to 5 alone and turns them into rows 0 to 4 of the colour,
 * picture and light tables. Start must run first: it reads the activity from the grandparent's
 * name, and that kind decides between the day's looks and the night's lamps.
 */
#include "experiments/physics/light_and_shadows/SkySimulation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/number/NumberFormat.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace LightAndShadows {

SkyKind SkyKindOf(const std::string& activityName) {
    if (activityName == "Clear Day" || activityName == "Cloudy") return SkyKind::Day;
    if (activityName == "Night") return SkyKind::Night;
    return SkyKind::Other;
}

namespace {

// The row of the time-of-day table for a whole value 1..5, else -1.
int RowOf(float x) {
    // Comparing floats exactly works because whole numbers this small are exact: 3 gives row 2,
    // while 2.5 gives -1.
    for (int v = 1; v <= 5; ++v)
        if (x == static_cast<float>(v)) return v - 1;
    return -1;
}

constexpr float kSunIntensity[5] = {0.5f, 0.7f, 1.0f, 0.7f, 0.5f};

void Scrub(engine::Animator* a, engine::Slider* s, const std::string& state) {
    if (!a || !s || state.empty()) return;
    a->Play(state, -1, s->normalizedValue());
}

}  // namespace

void SliderControlledSim::Start() {
    if (!anim) anim = GetComponent<engine::Animator>();
    if (anim) anim->speed = 0;  // only the slider moves it
    engine::GameObject* parent = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
    engine::GameObject* grand =
        parent && parent->transform()->parent() ? parent->transform()->parent()->gameObject() : nullptr;
    activity_ = grand ? grand->name : std::string();
    kind_ = SkyKindOf(activity_);
    // A day starts from its 6 AM look; a night keeps its dark sky (the slider never gives it one).
    if (kind_ == SkyKind::Day) ApplyDay(0);
    if (ShadowPlane)
        if (auto m = ShadowPlane->material()) m->SetColor("_opacity_Color", ShadowOpacity);
    if (slider) {
        engine::Ref<SliderControlledSim> self(this);
        slider->onValueChanged.AddListener([self](float x) {
            if (self) self->SetSky(x);
        });
    }
}

void SliderControlledSim::ApplyDay(int row) {
    const engine::Color colours[5] = {SixAMColor, NineAMColor, TwelvePMColor, ThreePMColor, SixPMColor};
    const std::shared_ptr<engine::Texture2D> pictures[5] = {SixAM, NineAM, TwelvePM, ThreePM, SixPM};
    if (Sky) {
        // Row 4 takes the evening material, the others the day one. The sky gets a copy, so the
        // tints below aren't written into SkyDay or SkyEvening.
        if (std::shared_ptr<engine::Material> look = row == 4 ? SkyEvening : SkyDay)
            Sky->set_material(std::make_shared<engine::Material>(*look));
        if (auto m = Sky->material()) {
            m->SetColor("_Color", colours[row]);
            m->SetColor("_EmissionColor", colours[row]);
        }
    }
    if (ShadowPlane && pictures[row])
        if (auto m = ShadowPlane->material()) m->SetTexture("_Shadow_12", pictures[row]);
    if (Directional) {
        Directional->color = colours[row];
        // At row 2 with a delta of 0.2 the intensity is 1.2.
        Directional->intensity = LightIntensityDelta + kSunIntensity[row];
    }
}

void SliderControlledSim::SetSky(float x) {
    engine::Log::Info(kit::FormatGeneral(x));
    const int row = RowOf(x);
    if (row < 0) return;
    // Row 4 is the slider's last step. The flag is set before the event, so a student sliding back
    // and forth ends the turn once, whichever kind of activity this is.
    if (row == 4 && !toldTourEnd_ && kit::GuidedTour::IsOn(kModule)) {
        toldTourEnd_ = true;
        EventManager::TriggerEvent("instructionEnd", activity_);
    }
    if (kind_ == SkyKind::Day) {
        ApplyDay(row);
    } else if (kind_ == SkyKind::Night) {
        const std::shared_ptr<engine::Texture2D> pictures[5] = {SixAM, NineAM, TwelvePM, ThreePM, SixPM};
        if (ShadowPlane && pictures[row])
            if (auto m = ShadowPlane->material()) m->SetTexture("_Shadow_12", pictures[row]);
        // One more lamp on at each step up to the fourth; at the last the lamps are off.
        const engine::Ref<engine::GameObject> poles[4] = {Pole1, Pole2, Pole3, Pole4};
        // Each lamp is set from the row alone, so sliding back puts lamps out again: value 2 is
        // row 1 and lights the first two, value 5 is row 4 and lights none.
        for (int i = 0; i < 4; ++i)
            if (poles[i]) kit::Show(kit::Child(poles[i].get(), 0, this), row < 4 && i <= row);
        if (Panel) {
            kit::Show(kit::Child(Panel.get(), 1, this), row == 4);
            kit::Show(kit::Child(Panel.get(), 2, this), row == 4);
        }
    }
}

void SliderControlledSim::Update() { Scrub(anim.get(), slider.get(), animationClip); }

}  // namespace LightAndShadows
