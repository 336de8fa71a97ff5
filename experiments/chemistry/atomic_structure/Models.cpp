/*
 * Builds and moves the bonding lab's models. Atoms and rings hand the objects they make to
 * GameManager's lists through OnElectronPlaced and the lattice methods, and the hand-driven
 * hydrogen moves only while GameManager's flag is up. For copper, GridOfAtoms sets out the outer
 * atoms under parentAtoms and AddingElectrons then adds the free electrons under the same root.
 * ElectronsMovementScript eases its object towards a random point in local units, so a scaled
 * parent scales the drift with it.
 */
#include "experiments/chemistry/atomic_structure/Models.h"

#include <random>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "experiments/chemistry/atomic_structure/GameManager.h"
#include "experiments/kit/common/Children.h"

namespace AtomicStructure {

namespace {

// One generator with a fixed seed serves every drifting electron: they take successive numbers and
// so head for different points.
std::mt19937& Drift() {
    static std::mt19937 r(19);
    return r;
}

float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(Drift()); }

// Null is skipped, so a ChildIfAny result can be passed straight in.
void Keep(std::vector<engine::Ref<engine::GameObject>>& list, engine::GameObject* go) {
    if (go) list.emplace_back(go);
}

}  // namespace

void Paint(engine::GameObject* go, engine::Color c) {
    if (!go) return;
    if (auto* r = go->GetComponent<engine::Renderer>())
        if (auto m = r->material()) m->set_color(c);
}

// --- atoms -----------------------------------------------------------------------------------------

void AtomicStructureScript::Awake() {
    Thin::Awake();
    if (pipeObj) Paint(pipeObj.get(), pipecolor);
}

void AtomicStructureScript::Start() {
    // Painted again here so that a pipeObj or pipecolor set after Awake still takes effect.
    if (pipeObj) Paint(pipeObj.get(), pipecolor);
}

void AtomicStructureScript::OnFrame() {
    GameManager* gm = GameManager::instance.get();
    if (!gm || !gm->isMovingOrbits) return;
    // The lab's hand-driven bond: the first hydrogen walks to the oxygen along its own right axis.
    if (gameObject()->name == "H0" && transform()->position().x >= -1.1f)
        transform()->Translate(engine::Vector3::right() * 2.0f * engine::Time::deltaTime);
}

void OrbitManager::OnElectronPlaced(engine::GameObject* placed) {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    Keep(gm->atomicTexts, kit::ChildIfAny(placed, 0));
    engine::Transform* atomT = transform()->parent();
    if (!atomT || gameObject()->name != "orbit3[Disable]") return;
    const std::string& atomName = atomT->gameObject()->name;
    // Chlorine's outer electrons are all collected, while sodium's single Ref keeps the last one
    // placed. Both depend on the exact object names.
    if (atomName == "Cl1") Keep(gm->lastOrbitElectronsCL, placed);
    if (atomName == "Na0") gm->NALastOrbitObj = engine::Ref<engine::GameObject>(placed);
}

// --- the copper lattice ------------------------------------------------------------------------------

int LatticeAtomCount(int width, int height, int depth) {
    int n = 0;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            for (int z = 0; z < depth; ++z) {
                // A 3x3x3 block gives 27 - 1 = 26 and a 4x4x4 block 64 - 8 = 56; a side under 3
                // has no inside. GridOfAtoms repeats this test, so change both together.
                const bool inside = x > 0 && x < width - 1 && y > 0 && y < height - 1 && z > 0 && z < depth - 1;
                if (!inside) ++n;
            }
    return n;
}

void MetallicBondScript::GridOfAtoms() {
    GameManager* gm = GameManager::instance.get();
    if (!parentAtoms || !atom) {
        kit::ReportMissing(!parentAtoms ? "lattice root" : "lattice atom template", this);
        return;
    }
    engine::Transform* root = parentAtoms->transform();
    // Atoms are set at whole-number points of an unscaled root; the move and the shrink after the
    // loop then carry the block as one, turning a spacing of 1 into 0.3.
    root->localScale = engine::Vector3::one();
    kit::Show(AtomsText, true);
    kit::Show(kattleObj, false);
    for (int x = 0; x < Width; ++x)
        for (int y = 0; y < Height; ++y)
            for (int z = 0; z < Depth; ++z) {
                const bool inside = x > 0 && x < Width - 1 && y > 0 && y < Height - 1 && z > 0 && z < Depth - 1;
                if (inside) continue;
                engine::GameObject* a = engine::Instantiate(atom.get(), root);
                a->transform()->SetPosition(root->TransformPoint(
                    engine::Vector3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}));
                if (gm) Keep(gm->atomicObjs, a);
                Paint(a, colorAtoms);
                a->SetActive(true);
                a->transform()->localScale = engine::Vector3::one() * atomSize;
            }
    root->SetPosition(latticePosition);
    root->localScale = engine::Vector3::one() * latticeScale;
    // A newly built lattice may take its electrons again.
    electronsAdded_ = false;
}

void MetallicBondScript::AddingElectrons() {
    if (electronsAdded_) return;  // a second press must not pour in another cloud of electrons
    if (!electron || !parentAtoms) {
        kit::ReportMissing("free electron template", this);
        return;
    }
    // Set only after the templates are found, so a press that failed can be repeated.
    electronsAdded_ = true;
    GameManager* gm = GameManager::instance.get();
    for (int i = 0; i < freeElectrons; ++i) {
        engine::GameObject* e = engine::Instantiate(electron.get(), parentAtoms->transform());
        electronsObj = engine::Ref<engine::GameObject>(e);
        if (gm) {
            Keep(gm->atomicObjs, e);
            Keep(gm->atomicTexts, kit::ChildIfAny(e, 1));
        }
        e->transform()->localPosition = electronsStart;
        Paint(e, colorElectrons);
        e->SetActive(true);
    }
}

// The method is called by its name as text, so renaming ChangePos means changing this string too.
void ElectronsMovementScript::Start() { InvokeRepeating("ChangePos", 2.0f, 15.0f); }

void ElectronsMovementScript::ChangePos() {
    // The default block's atoms stand at 0, 1 and 2 on each axis. These ranges are fixed and do
    // not follow Width, Height or Depth.
    randX = Uniform(0.21f, 2.81f);
    randY = Uniform(0.0221f, 2.4f);
    randZ = Uniform(-0.7f, 1.75f);
    newPosition = {randX, randY, randZ};
}

void ElectronsMovementScript::Update() {
    // About a fifth of the remaining way per second, so some 95% is covered in 15 s. The clamp
    // keeps a very long frame from passing the target.
    const float k = engine::Mathf::Clamp(engine::Time::deltaTime * 0.2f, 0.0f, 1.0f);
    engine::Transform* t = transform();
    t->localPosition = t->localPosition + (newPosition - t->localPosition) * k;
    kit::FaceAwayFromCamera(t);
}

void ElectronScript::Update() { kit::FaceAwayFromCamera(transform()); }

}  // namespace AtomicStructure
