/*
 * Works out the pairwise force between magnet poles and applies it to their bodies on each physics
 * step. FixedUpdate snapshots the scene's poles into PoleAt records, TotalForceOn sums
 * GilbertForce over the others for one pole, and the result is pushed into that pole's body.
 * MagnetForceSetter overwrites, once a frame, the strengths those snapshots read.
 */
#include "experiments/kit/magnets/MagnetForces.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

namespace kit {

using engine::Vector3;

Vector3 GilbertForce(const PoleAt& a, const PoleAt& b, float permeability) {
    const Vector3 r = b.position - a.position;
    const float d = r.magnitude();
    if (d <= 0) return Vector3::zero();
    // With permeability 0.05, strengths 10 and 10 and d = 2, f is 5 / 25.13, about 0.2.
    const float f = permeability * a.strength * b.strength / (kFourPi * d);
    return r / d * (a.pole == b.pole ? -f : f);
}

Vector3 TotalForceOn(const std::vector<PoleAt>& poles, size_t i, float permeability, float maxForce) {
    const PoleAt& a = poles[i];
    Vector3 sum = Vector3::zero();
    for (size_t j = 0; j < poles.size(); ++j) {
        const PoleAt& b = poles[j];
        if (j == i || b.strength < kLeastActingStrength || b.parent == a.parent) continue;
        // The same pair at 0.2 is weighted by 100 here, giving about 20.
        sum += GilbertForce(a, b, permeability) * (a.strength * b.strength);
    }
    // Scaling the whole sum keeps its direction.
    if (sum.magnitude() > maxForce) sum = sum.normalized() * maxForce;
    return sum;
}

namespace {
PoleAt Read(MagnetPole* m) {
    engine::Transform* t = m->transform();
    return {t->position(), m->MagnetForce, m->MagneticPole, t->parent()};
}
}  // namespace

Vector3 MagnetWorld::CalculateGilbertForce(MagnetPole* magnet1, MagnetPole* magnet2) const {
    if (!magnet1 || !magnet2) return Vector3::zero();
    return GilbertForce(Read(magnet1), Read(magnet2), Permeability);
}

void MagnetWorld::FixedUpdate() {
    // Collected anew each step: poles come and go with their activities.
    std::vector<MagnetPole*> found;
    if (engine::Scene* scene = gameObject()->scene())
        for (engine::GameObject* root : scene->roots)
            if (root && root->activeSelf())
                for (MagnetPole* m : root->GetComponentsInChildren<MagnetPole>(false))
                    if (m->enabled()) found.push_back(m);
    std::vector<PoleAt> poles;
    poles.reserve(found.size());
    // Read before any force is applied; poles[i] stays the record of found[i], and poles without a
    // body are kept since they still act.
    for (MagnetPole* m : found) poles.push_back(Read(m));
    for (size_t i = 0; i < found.size(); ++i) {
        engine::Rigidbody* body = found[i]->RigidBody.get();
        if (!body) continue;
        body->AddForceAtPosition(TotalForceOn(poles, i, Permeability, MaxForce), poles[i].position);
    }
}

void MagnetForceSetter::Start() {
    // Poles added below later are not picked up.
    m_magnets.clear();
    for (MagnetPole* m : gameObject()->GetComponentsInChildren<MagnetPole>(true)) m_magnets.emplace_back(m);
}

void MagnetForceSetter::Update() {
    for (auto& m : m_magnets)
        if (m) m->MagnetForce = MagnetForce;
}

}  // namespace kit
