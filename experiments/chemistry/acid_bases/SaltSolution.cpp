/*
 * Tints the water while the parent's shaker is dispensing and records when the salt has had its
 * effect. Update polls the shaker each frame and calls ParticleTriggered, which turns the time
 * since OnEnable into a colour, then writes the status text and raises the manager's
 * isParticleShow flag.
 */
#include "experiments/chemistry/acid_bases/SaltSolution.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "experiments/chemistry/acid_bases/SaltShaker.h"
#include "experiments/chemistry/acid_bases/SolubilityManager.h"
#include "experiments/kit/common/TextField.h"

namespace AcidBases {

namespace {
engine::Color Lerp(engine::Color a, engine::Color b, float t) {
    t = engine::Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void SaltSolution::Start() {
    if (mat)
        if (auto m = mat->material()) m->set_color(initialColor);
}

void SaltSolution::OnEnable() { startTime = engine::Time::time; }

void SaltSolution::Update() {
    // The grains reach the water only while the shaker pours over the beaker.
    auto* parent = transform()->parent();
    auto* shaker = parent ? parent->gameObject()->GetComponent<ShakerBase>() : nullptr;
    if (shaker && shaker->dispensing) ParticleTriggered();
}

void SaltSolution::ParticleTriggered() {
    auto* parent = transform()->parent();
    if (!parent) return;
    // At speed 1 the blend is half done after 0.5 s and complete after 1 s. OnEnable resets
    // startTime, so enabling the object again restarts the blend.
    const float t = engine::Mathf::Clamp01((engine::Time::time - startTime) * speed);
    const engine::Color c = Lerp(initialColor, finalColor, t);
    if (mat)
        if (auto m = mat->material()) m->set_color(c);
    auto* manager = SolubilityManager::instance.get();
    engine::GameObject* shaker = parent->gameObject();
    // Clamp01 tops out at exactly 1, so a soluble salt reports only with the blend complete; an
    // insoluble one has no such wait.
    if (shaker->GetComponent<SaltShaker>() && t >= 1) {
        if (manager) manager->isParticleShow = true;
        kit::SetText(T.get(), "Saturated");
    } else if (shaker->GetComponent<SaltShakerInsoluable>()) {
        if (manager) manager->isParticleShow = true;
        kit::SetText(T.get(), "Insoluble");
    }
}

}  // namespace AcidBases
