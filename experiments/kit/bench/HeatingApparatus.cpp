/*
 * Drives a heating bench through scene objects that are looked up by name on each call, so nothing
 * is cached and a bench without an object mostly skips that part. The burner's slider sets the
 * global game clock, and the mercury level read from the renderer feeds the temperature and both
 * limit checks. The routines take their bench settings by value, because they go on running after
 * the call that started them.
 */
#include "experiments/kit/bench/HeatingApparatus.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/labframe/Model.h"
#include "framework/helpers/ThermometerUtils.h"

namespace kit {

using engine::GameObject;

GameObject* BenchObject(const std::string& name) { return name.empty() ? nullptr : GameObject::Find(name); }

void BurnerSpeed::PhysicsStep(bool flameOn, GameObject* panel, const HeatingBench& bench) {
    if (flameOn) {
        Apply(panel, bench);
        // Remembers that the burner may have changed the clock. After a run at 3, the first step
        // with the flame off restores 1, and later steps leave the clock to others.
        applied_ = panel != nullptr;
        return;
    }
    // Returning here keeps applied_ set, so the clock is still restored on a later step that does
    // have a panel.
    if (!panel) return;
    panel->SetActive(false);
    if (applied_) engine::Time::timeScale = 1;
    applied_ = false;
}

void BurnerSpeed::Apply(GameObject* panel, const HeatingBench& bench) {
    if (!panel) return;
    panel->SetActive(true);
    auto* slider = panel->GetComponentInChildren<engine::Slider>(true);
    if (!slider) return;
    const int n = static_cast<int>(slider->value());  // toward zero
    engine::Time::timeScale = static_cast<float>(n);
    // The -1 marks a slider value outside 1 to 3: the clock still follows it, but the flame keeps
    // its size.
    const float size = n == 1 ? 0.3f : n == 2 ? 0.6f : n == 3 ? 1.0f : -1.f;
    if (size >= 0)
        if (auto* m = FirstMaterial(BenchObject(bench.flame))) m->SetFloat("_Flame_Size", size);
}

void ToggleConvectionArrows(engine::Button* button, const HeatingBench& bench) {
    GameObject* arrows = ChildPath(BenchObject(bench.convection), {0, 1});
    if (!arrows) return;
    // Read before the switch, because the label below names what the next press will do.
    const bool shown = arrows->activeInHierarchy();
    arrows->SetActive(!shown);
    if (button)
        if (auto* t = kit::FindTextComponent(button->gameObject()))
            kit::SetText(t, shown ? "Show Movement" : "Hide Movement");
}

void RecordPickAtViewCentre() {
    if (!engine::Input::GetButtonDown("Fire1")) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Ray centre = cam->ViewportPointToRay({0.5f, 0.5f, 0});
    engine::RaycastHit hit;
    // Without a hit the model keeps the previously picked name.
    if (engine::Physics::Raycast(engine::Ray(centre.origin, cam->transform()->forward()), hit) &&
        hit.collider)
        kit::Model::Instance().getterSetter = hit.collider->gameObject()->name;
}

float MercuryLevel(const HeatingBench& bench) {
    GameObject* line = BenchObject(bench.mercury);
    auto* r = line ? line->GetComponent<engine::Renderer>() : nullptr;
    if (!r) return 0.f;
    // The column's own value, which its animations drive, so the reading and the marks see the
    // same mercury; the shared material's until an animation has written one.
    if (r->propertyBlock().HasFloat("_tile")) return r->propertyBlock().GetFloat("_tile");
    auto m = r->sharedMaterial();
    return m ? m->GetFloat("_tile") : 0.f;
}

float MercuryTemperature(const HeatingBench& bench) {
    const bool laboratory = BenchObject(bench.laboratoryThermometer) != nullptr;
    return framework::ThermometerUtils::TemperatureForTile(MercuryLevel(bench), laboratory);
}

bool MercuryAtTop(const std::string& activityName, const HeatingBench& bench) {
    const float tile = MercuryLevel(bench);
    // The empty check stops an unnamed activity from matching a bench that has no clinical one. A
    // level of 1.3 is at the top for the clinical activity but not for others.
    const float top =
        !bench.clinicalActivity.empty() && activityName == bench.clinicalActivity ? 1.24f : 1.4f;
    if (tile < top) return false;
    engine::Log::Info("temperature is max, not enabling quiz, current temp: " + engine::ShortestFloat(tile));
    return true;
}

bool MercuryAtBottom(const HeatingBench& bench) {
    const float tile = MercuryLevel(bench);
    if (tile > 0.63f) return false;
    engine::Log::Info("temperature is less, not enabling quiz, current temp: " + engine::ShortestFloat(tile));
    return true;
}

engine::Routine AwaitMercuryRise(bool* laboratory, HeatingBench bench) {
    GameObject* t = BenchObject(bench.laboratoryThermometer);
    *laboratory = t != nullptr;
    if (!t) t = BenchObject(bench.clinicalThermometer);
    // Held as a Ref so that the waits end if the animator is destroyed. With no thermometer at all
    // they are skipped and the routine goes straight on to the log and the outline.
    engine::Ref<engine::Animator> a = AnimatorOf(t);
    // Plain loops: a waiting condition built inside the await trips the compiler.
    while (a && !PastEnd(a.get())) co_await engine::NextFrame();
    while (a && !PastEnd(a.get())) co_await engine::NextFrame();
    engine::Log::Info("Ending QUiz as mercury level is highest.");
    GameObject* knob = nullptr;
    // The first name in the list that is found in the scene wins.
    for (const std::string& name : bench.burnerKnobs)
        if (!knob) knob = BenchObject(name);
    SetOutline(knob, false);
}

engine::Routine OpenTemperatureQuiz(HeatingBench bench) {
    // Without a quiz window the routine ends at once, so whoever awaits it is not held up. Closing
    // is polled every 2 seconds and may therefore be noticed that much later.
    engine::Ref<GameObject> quiz = Child(BenchObject(bench.quizCanvas), 0);
    if (!quiz) co_return;
    quiz->SetActive(true);
    while (quiz && quiz->activeInHierarchy()) co_await engine::WaitForSeconds(2);
}

void ResetThermometerPanels(GameObject* burnerSpeedUI, const HeatingBench& bench) {
    if (burnerSpeedUI) {
        // The slider search includes inactive objects, so the value is reset even when the panel
        // is already hidden.
        if (auto* s = burnerSpeedUI->GetComponentInChildren<engine::Slider>(true)) s->set_value(1);
        burnerSpeedUI->SetActive(false);
    }
    Show(BenchObject(bench.thermometerPopup), false);
}

void PlayRestPose(GameObject* part) { PlayState(part, "Default"); }

}  // namespace kit
