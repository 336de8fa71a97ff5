/*
 * Turns the scene's magnets into pushes and pulls on rigid bodies. Each physics step takes a
 * snapshot of every active magnet, sums what the others exert on it and applies the capped total
 * at its position. The setter feeds this by writing one strength into a group of magnets each
 * frame, which the next snapshot picks up.
 */
#include "experiments/physics/forces/Magnet.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

namespace forces {

using engine::Vector3;

Vector3 GilbertForce(const PoleAt& a, const PoleAt& b, float permeability) {
    const Vector3 r = b.position - a.position;
    const float d = r.magnitude();
    // Coinciding poles have no direction between them, and r / d would divide by zero.
    if (d <= 0) return Vector3::zero();
    const float f = permeability * a.strength * b.strength / (kFourPi * d);
    // r points from a to b, so a positive factor pulls a towards b and like poles negate it.
    return r / d * (a.pole == b.pole ? -f : f);
}

Vector3 TotalForceOn(const std::vector<PoleAt>& magnets, size_t i, float permeability, float maxForce) {
    const PoleAt& a = magnets[i];
    Vector3 sum = Vector3::zero();
    for (size_t j = 0; j < magnets.size(); ++j) {
        const PoleAt& b = magnets[j];
        // Only the source's strength is tested: with strengths 10 and 4, the weak one still feels
        // the strong one but not the reverse. Magnets under one parent ignore each other, as do
        // two with no parent.
        if (j == i || b.strength < 5 || b.parent == a.parent) continue;
        sum += GilbertForce(a, b, permeability) * (a.strength * b.strength);
    }
    // The cap limits the sum, not each pair, and keeps its direction.
    if (sum.magnitude() > maxForce) sum = sum.normalized() * maxForce;
    return sum;
}

namespace {
PoleAt Read(Magnet* m) {
    engine::Transform* t = m->transform();
    return {t->position(), m->MagnetForce, m->MagneticPole, t->parent()};
}
}  // namespace

Vector3 MagnetWorld::CalculateGilbertForce(Magnet* magnet1, Magnet* magnet2) const {
    if (!magnet1 || !magnet2) return Vector3::zero();
    return GilbertForce(Read(magnet1), Read(magnet2), Permeability);
}

void MagnetWorld::FixedUpdate() {
    // Collected anew each step: the small objects of the horseshoe's set come and go.
    std::vector<Magnet*> found;
    if (engine::Scene* scene = gameObject()->scene())
        for (engine::GameObject* root : scene->roots)
            if (root && root->activeSelf())
                for (Magnet* m : root->GetComponentsInChildren<Magnet>(false)) found.push_back(m);
    std::vector<PoleAt> poles;
    poles.reserve(found.size());
    for (Magnet* m : found) poles.push_back(Read(m));
    for (size_t i = 0; i < found.size(); ++i) {
        // A magnet without a body stays in poles, so it still acts on the others.
        engine::Rigidbody* body = found[i]->RigidBody.get();
        if (!body) continue;
        body->AddForceAtPosition(TotalForceOn(poles, i, Permeability, MaxForce), poles[i].position);
    }
}

void MagnetForceSetter::Start() {
    m_magnets.clear();
    // Inactive children are included, since the list is built only here.
    for (Magnet* m : gameObject()->GetComponentsInChildren<Magnet>(true)) m_magnets.emplace_back(m);
}

void MagnetForceSetter::Update() {
    for (auto& m : m_magnets)
        if (m) m->MagnetForce = MagnetForce;
}

}  // namespace forces
