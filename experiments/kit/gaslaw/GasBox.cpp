/*
 * Lets molecules into the chamber in batches and drives them by the panel's pressure. Every frame
 * Update turns the pressure into a target speed, drops molecules that no longer exist, brings the
 * others to that speed, and then either pins them or pushes them at random. The hydrogens list
 * records who is inside: Spawnmolecules adds to it, Left takes from it, and both copy its size
 * into n. Random numbers come from the box's own state, so the same seed and order of calls repeat
 * them.
 */
#include "experiments/kit/gaslaw/GasBox.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/gaslaw/GasLawProfile.h"
#include "experiments/kit/gaslaw/IdealGasPanel.h"

namespace kit::gaslaw {

using engine::Rigidbody;
using engine::Vector3;

void GasBox::Awake() {
    Publish(bus, this);
    state_ = seed ? seed : 1;
}

void GasBox::Start() {
    if (hydrogenPrefab) Spawnmolecules(hydrogenPrefab.get());
}

float GasBox::Random(float lo, float hi) {
    state_ = state_ * 1664525u + 1013904223u;
    // Dividing by 2^24 turns the shifted state into a fraction: 2^23 gives 0.5, so Random(-5, 5)
    // returns 0.
    return lo + (hi - lo) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

int GasBox::RandomWhole(int lo, int hiExclusive) {
    // The upper bound is left out: RandomWhole(-5, 5) gives -5 to 4. The min catches a draw that
    // rounds up to the full width of 10, which would otherwise give 5.
    return std::min(hiExclusive - 1, lo + static_cast<int>(Random(0, static_cast<float>(hiExclusive - lo))));
}

int GasBox::Spawnmolecules(engine::GameObject* molecule) {
    if (!molecule) return n;
    if (location.empty()) {
        engine::Log::Warning(gameObject()->name + ": no spawn points for the molecules");
        return n;
    }
    // A batch enters whole or not at all, and a refusal returns the old n.
    if (static_cast<int>(hydrogens.size()) + kBatch > maxMolecules) {
        engine::Log::Warning(gameObject()->name + ": the chamber holds " + std::to_string(hydrogens.size()) +
                             " molecules already; no more are let in");
        return n;
    }
    // Fewer spawn points than a batch: the batch reuses them in turn.
    engine::Transform* parent = transform()->parent();
    for (int i = 0; i < kBatch; ++i) {
        engine::GameObject* h = engine::Instantiate(molecule, parent);
        h->SetActive(true);
        h->transform()->localPosition = location[i % location.size()];
        h->transform()->localRotation = engine::Quaternion::identity();
        if (auto* rb = h->GetComponent<Rigidbody>()) {
            rb->SetVelocity(Vector3::zero());
            rb->AddForce(static_cast<float>(RandomWhole(-5, 5)), static_cast<float>(RandomWhole(-5, 5)),
                         static_cast<float>(RandomWhole(-5, 5)));
        }
        hydrogens.emplace_back(h);
    }
    n = static_cast<int>(hydrogens.size());
    StartCoroutine(addmaterial());
    return n;
}

engine::Routine GasBox::addmaterial() {
    co_await engine::WaitForSeconds(1);
    // Covers the whole list, not just the new batch; the null test matters because a molecule may
    // have gone during the wait.
    for (auto& h : hydrogens)
        if (h)
            if (auto* c = h->GetComponent<engine::SphereCollider>()) c->material = bouncy;
}

void GasBox::RidgidbodyFreeze() {
    for (auto& h : hydrogens)
        if (h)
            if (auto* rb = h->GetComponent<Rigidbody>()) {
                rb->SetVelocity(Vector3::zero());
                rb->constraints = engine::RigidbodyConstraints::FreezePosition;
            }
}

void GasBox::RidgidbodyUn_Freeze() {
    for (auto& h : hydrogens)
        if (h)
            if (auto* rb = h->GetComponent<Rigidbody>()) rb->constraints = engine::RigidbodyConstraints::None;
}

void GasBox::movingwhilesliding() {
    // While this is set, Update skips matching the speeds but still pins or pushes the molecules.
    stopiteration = true;
    for (auto& h : hydrogens)
        if (h)
            if (auto* rb = h->GetComponent<Rigidbody>()) rb->SetVelocity(Vector3::zero());
}

void GasBox::Left(engine::GameObject* molecule, float destroyAfter) {
    auto it = std::find_if(hydrogens.begin(), hydrogens.end(), [&](auto& h) { return h.get() == molecule; });
    if (it == hydrogens.end()) return;
    // Taken off the list before it is destroyed, so it is no longer counted or driven during the
    // delay. A second call for the same molecule finds nothing and returns.
    hydrogens.erase(it);
    engine::Destroy(molecule, destroyAfter);
    n = static_cast<int>(hydrogens.size());
    if (IdealGasPanel* panel = IdealGasPanel::Of(bus); panel && panel->n_slider)
        panel->n_slider->set_value(static_cast<float>(n));
}

void GasBox::Update() {
    IdealGasPanel* panel = IdealGasPanel::Of(bus);
    float p = panel ? panel->pressure : 0;
    speed = Calculatespeed(p);
    // Must come before the loops below, which use each entry without a null test.
    hydrogens.erase(std::remove_if(hydrogens.begin(), hydrogens.end(), [](auto& h) { return !h; }),
                    hydrogens.end());
    if (!stopiteration && !hydrogens.empty())
        for (auto& h : hydrogens) {
            auto* rb = h->GetComponent<Rigidbody>();
            if (!rb) continue;
            Vector3 v = rb->velocity();
            if (v.magnitude() > speed) {
                // At speed 5, (6, 8, 3) is cut to (3, 4, 0). A velocity of (3, 0, 6) is also too
                // fast, but its xy part is not: it becomes (3, 0, 0) and the next test raises it
                // to (5, 0, 0).
                engine::Vector2 xy{v.x, v.y};
                if (xy.magnitude() > speed && xy.magnitude() > 0) xy = xy * (speed / xy.magnitude());
                v = {xy.x, xy.y, 0};
                rb->SetVelocity(v);
            }
            // A molecule at rest has no direction to scale and would divide by zero, so it waits
            // for the random push below.
            if (v.magnitude() < speed && v.magnitude() > 0) rb->SetVelocity(v * (speed / v.magnitude()));
        }
    // A missing panel leaves p at 0 and so pins the molecules too.
    bool freeze = p <= 0 || p < ProfileOf(bus).moleculesStillBelow;
    for (auto& h : hydrogens) {
        auto* rb = h->GetComponent<Rigidbody>();
        if (!rb) continue;
        if (freeze) {
            rb->SetVelocity(Vector3::zero());
            rb->constraints = engine::RigidbodyConstraints::FreezePosition;
        } else {
            rb->constraints = engine::RigidbodyConstraints::None;
            rb->AddForce(Random(-speed, speed), Random(-speed, speed), Random(-speed, speed));
        }
    }
    frozen_ = freeze;
}

}  // namespace kit::gaslaw
