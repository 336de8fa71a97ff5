/*
 * Drives the two conduction benches. On the heat bench five candle flags unlock the burner, and
 * Update then counts up and melts the wax rod by rod as the count passes each threshold. On the
 * electricity bench a sample's trigger tag picks a row of kGap, which sets the bulb's light, the
 * question mark to hide and whether the observation steps follow. Both benches find a sample's
 * objects through small tables indexed by Sample, and both resets put the time scale back to 1 and
 * clear the sample flags.
 */
#include "experiments/chemistry/materials/Conduction.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/chemistry/materials/Ductility.h"
#include "experiments/chemistry/materials/Frame.h"
#include "experiments/chemistry/materials/Tour.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace Materials {

using engine::GameObject;

namespace {
// An object that is missing or has no animator is passed over, so callers need no check of their
// own.
void SetAnimBool(GameObject* go, const char* name, bool on) {
    if (!go) return;
    if (auto* a = go->GetComponent<engine::Animator>()) a->SetBool(name, on);
}

// A null mesh leaves the present one in place instead of making the rod invisible.
void SetMesh(GameObject* go, const std::shared_ptr<engine::Mesh>& mesh) {
    if (!go || !mesh) return;
    if (auto* f = go->GetComponent<engine::MeshFilter>()) f->sharedMesh = mesh;
}
}  // namespace

// ---- ConductionOfHeat ----

GameObject* ConductionOfHeat::Rod(Sample s) const {
    // The rows must follow the numeric order of Sample. Coal has no row, so it is turned away
    // before the index is used. The other tables indexed by Sample rest on the same two rules.
    const engine::Ref<GameObject>* rows[] = {&goldObject, &silverobject, &ironObject, &aluminiumObject, &woodObject};
    return s == Sample::Coal ? nullptr : rows[static_cast<int>(s)]->get();
}

// Returns a reference so that callers can set the flag. Whatever is not one of the four metals
// lands on the wood flag, so coal must be ruled out beforehand.
bool& ConductionOfHeat::Flag(Sample s) {
    switch (s) {
        case Sample::Gold: return isCHeatGold;
        case Sample::Silver: return isCHeatSilver;
        case Sample::Iron: return isCHeatIron;
        case Sample::Aluminium: return isCHeatAluminium;
        default: return isCHeatWood;
    }
}

GameObject* ConductionOfHeat::Panel(Sample s) const {
    const engine::Ref<GameObject>* rows[] = {&goldCHeatPanel, &silverCHeatPanel, &ironCHeatPanel, &aluminiumCHeatPanel,
                                             &woodCHeatPanel};
    return s == Sample::Coal ? nullptr : rows[static_cast<int>(s)]->get();
}

const char* ConductionOfHeat::SetBool(Sample s) {
    const char* rows[] = {"GCHeatSet", "SCHeatSet", "ICHeatSet", "ACHeatSet", "WCHeatSet"};
    return s == Sample::Coal ? "" : rows[static_cast<int>(s)];
}

bool ConductionOfHeat::AllCandlesSet() const {
    return isCHeatSilver && isCHeatGold && isCHeatAluminium && isCHeatIron && isCHeatWood;
}

// Leaves only the silver rod open to the pointer, which makes silver the first one to be set.
void ConductionOfHeat::OpenFirstRod() {
    SetCollider(silverobject.get(), true);
    for (GameObject* r : {goldObject.get(), ironObject.get(), aluminiumObject.get(), woodObject.get()})
        SetCollider(r, false);
}

void ConductionOfHeat::Start() { OpenFirstRod(); }

// The hint to set the rods shows only while at least one candle is still to be set.
void ConductionOfHeat::OnMouseOver() { kit::Show(metalSetPanel, !AllCandlesSet()); }
void ConductionOfHeat::OnMouseExit() { kit::Show(metalSetPanel, false); }

void ConductionOfHeat::OnMouseDown() {
    // The burner does not react to a press until all five candles are set, wood included, although
    // wood never drops its wax.
    if (!AllCandlesSet()) return;
    isBurnerOn = true;
    SetMaterial(burnerButton.get(), burnerONMat);
    if (burnerGlowPS) {
        kit::Show(burnerGlowPS->gameObject(), true);  // the flame the particles rise from
        burnerGlowPS->Play();
    }
    if (InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On()) {
        kit::Show(tour->burnerOnI, false);
        kit::Show(tour->observeCHeatI, true);
    }
    kit::ReportStep(kLightBurner);
}

void ConductionOfHeat::Update() {
    // The wax drops in the order heat travels along the rods: silver, gold, aluminium, iron.
    struct Drop {
        float at;
        engine::Ref<GameObject> ConductionOfHeat::*rod;
        const char* drop;
    };
    // The last row also ends the burn: Update recognises it by its threshold of 14, so a change to
    // that number has to be made in both places.
    static const Drop drops[] = {{8, &ConductionOfHeat::silverobject, "SCHeatDrop"},
                                 {10, &ConductionOfHeat::goldObject, "GCHeatDrop"},
                                 {12, &ConductionOfHeat::aluminiumObject, "ACHeatDrop"},
                                 {14, &ConductionOfHeat::ironObject, "ICHeatDrop"}};
    if (isBurnerOn) {
        // Counts Update calls weighted by the time scale, not seconds. At scale 1 a unit takes 150
        // calls, so silver drops after about 1200 calls and iron after about 2100; at scale 2 it
        // takes half as many, and at 0 the count stands still.
        dropCount += engine::Time::timeScale / 150.f;
        for (const Drop& d : drops) {
            // No break here: rods already past their threshold are set again on each pass, which
            // only repeats the same bool and mesh.
            if (dropCount < d.at) continue;
            if (d.at == 14) {
                // With the burner off the block is skipped from the next Update on, so the count
                // stops here; the iron rod still melts in this pass.
                isBurnerOn = false;
                SetMaterial(burnerButton.get(), burnerOFFMat);
                if (burnerGlowPS) {
                    burnerGlowPS->Stop();
                    kit::Show(burnerGlowPS->gameObject(), false);
                }
            }
            SetAnimBool((this->*d.rod).get(), d.drop, true);
            SetMesh((this->*d.rod).get(), meltedCandle);
        }
    }
    UIManagerMaterials* ui = UIManagerMaterials::instance.get();
    // The mark is kept on the UI manager, so while it stays set the step is not reported again,
    // even after this bench has been reset.
    if (AllCandlesSet() && ui && !ui->allNailCHelp) {
        ui->allNailCHelp = true;
        kit::ReportStep(kAllCandles);
    }
}

// Undoes the whole experiment: the time scale and count, the rod order, the wax meshes, the flags
// with their animator bools, and the flame. The count must return to 0, or the next lighting would
// melt the rods at once.
void ConductionOfHeat::ResetCHeat() {
    engine::Time::timeScale = 1;
    dropCount = 0;
    OpenFirstRod();
    // Wood is left out here and in the drop bools below, because Update never melts its candle.
    for (GameObject* r : {silverobject.get(), goldObject.get(), aluminiumObject.get(), ironObject.get()})
        SetMesh(r, candleBlock);
    for (Sample s : {Sample::Gold, Sample::Silver, Sample::Iron, Sample::Aluminium, Sample::Wood}) {
        Flag(s) = false;
        SetAnimBool(Rod(s), SetBool(s), false);
    }
    for (auto [rod, drop] : {std::pair{silverobject.get(), "SCHeatDrop"}, std::pair{goldObject.get(), "GCHeatDrop"},
                             std::pair{aluminiumObject.get(), "ACHeatDrop"}, std::pair{ironObject.get(), "ICHeatDrop"}})
        SetAnimBool(rod, drop, false);
    isBurnerOn = false;
    SetMaterial(burnerButton.get(), burnerOFFMat);
    if (burnerGlowPS) {
        burnerGlowPS->Stop();
        kit::Show(burnerGlowPS->gameObject(), false);
    }
}

// ---- ConductionOfElectricity ----

namespace {
// What each sample's trigger body does to the bulb when it reaches the gap.
struct GapRow {
    const char* tag;
    float range, intensity;
    bool lit;
    int questionMark;
};
// questionMark follows the order of cElectricityQMark (gold, silver, aluminium, iron, wood), which
// is not the order of the Sample tables, so the two must not be mixed.
const GapRow kGap[] = {{"CEGoldTrigg", 1, 1, true, 0},
                       {"CESilverTrigg", 1.5f, 5, true, 1},
                       {"CEAluminiumTrigg", 1.25f, 3, true, 2},
                       {"CEIronTrigg", 0.8f, 0.25f, true, 3},
                       {"CEWoodTrigg", 0, 0, false, 4}};

// Null for a tag outside the table, which is how both trigger handlers ignore colliders that are
// not samples.
const GapRow* RowOf(GameObject* go) {
    if (!go) return nullptr;
    for (const GapRow& r : kGap)
        if (go->CompareTag(r.tag)) return &r;
    return nullptr;
}

engine::Routine ObserveBulb() {
    co_await engine::WaitForSeconds(8);
    // If the guidance has moved on during the wait, the routine ends here and the comparison is
    // not reported either.
    if (!kit::AtStep(kObserveBulb)) co_return;
    kit::ReportStep(kObserveBulb);
    co_await engine::WaitForSeconds(8);
    kit::ReportStepAtGate(kCompareBulbs);
}
}  // namespace

GameObject* ConductionOfElectricity::Sample_(Sample s) const {
    const engine::Ref<GameObject>* rows[] = {&goldCE, &silverCE, &ironCE, &aluminiumCE, &woodCE};
    return s == Sample::Coal ? nullptr : rows[static_cast<int>(s)]->get();
}
GameObject* ConductionOfElectricity::ResetPos(Sample s) const {
    const engine::Ref<GameObject>* rows[] = {&goldCEResetPoS, &silverCEResetPoS, &ironCEResetPoS, &aluminiumCEResetPoS,
                                             &woodCEResetPoS};
    return s == Sample::Coal ? nullptr : rows[static_cast<int>(s)]->get();
}
GameObject* ConductionOfElectricity::GapPos(Sample s) const {
    // Wood has a place of its own in the gap; all other samples share one.
    return s == Sample::Wood ? woodCESetPoS.get() : objectCESetPos.get();
}
GameObject* ConductionOfElectricity::Panel(Sample s) const {
    const engine::Ref<GameObject>* rows[] = {&golCEPanel, &silverCEPanel, &ironCEPanel, &aluminiumCEPanel, &woodCEPanel};
    return s == Sample::Coal ? nullptr : rows[static_cast<int>(s)]->get();
}
bool& ConductionOfElectricity::Flag(Sample s) {
    switch (s) {
        case Sample::Gold: return isCEGold;
        case Sample::Silver: return isCESilver;
        case Sample::Iron: return isCEIron;
        case Sample::Aluminium: return isCEAluminium;
        default: return isCEWood;
    }
}
std::shared_ptr<engine::Material> ConductionOfElectricity::Wire(Sample s) const {
    const std::shared_ptr<engine::Material>* rows[] = {&wireGoldMat, &wireSilverMat, &wireIronMat, &wirealuminiumMat,
                                                       &wireWoodMat};
    // Coal falls back to the plain wire material, the same one the reset gives the circuit.
    return s == Sample::Coal ? wireMat : *rows[static_cast<int>(s)];
}

void ConductionOfElectricity::WireWith(const std::shared_ptr<engine::Material>& m) {
    for (auto& w : cktWires) SetMaterial(w.get(), m);
}

void ConductionOfElectricity::Start() {
    UIManagerMaterials* ui = UIManagerMaterials::instance.get();
    for (auto& q : cElectricityQMark) Tint(q.get(), ui ? ui->unclickColor : engine::Color::white());
}

// Light range, intensity, halo size and the material's emission are set together so that they
// agree for one sample. Each part is optional and is skipped when the scene has not assigned it.
void ConductionOfElectricity::Glow(bool lit, float range, float intensity) {
    if (bulbHaloLight) bulbHaloLight->range = range;
    if (bulbGlowLight)
        if (auto* l = bulbGlowLight->GetComponent<engine::Light>()) l->intensity = intensity;
    kit::Show(bulbGlowLight, lit);
    if (bulbHaloGlow) {
        // The width grows with the intensity: silver at 5 gives 0.19, iron at 0.25 about 0.071.
        bulbHaloGlow->transform()->localScale = engine::Vector3::one() * HaloWidth(intensity);
        kit::Show(bulbHaloGlow, lit);
    }
    if (bulbGlowMat) lit ? bulbGlowMat->EnableKeyword("_EMISSION") : bulbGlowMat->DisableKeyword("_EMISSION");
}

void ConductionOfElectricity::OnTriggerEnter(engine::Collider* other) {
    const GapRow* row = RowOf(other ? other->gameObject() : nullptr);
    if (!row) return;
    Glow(row->lit, row->range, row->intensity);
    if (row->questionMark < static_cast<int>(cElectricityQMark.size())) kit::Show(cElectricityQMark[row->questionMark], false);
    if (InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On()) {
        // Only gold and wood have a comparison picture in the tour; the other samples give -1 and
        // show none. Wood uses index 4, so the list needs five entries for it to appear.
        int shown = row->questionMark == 0 ? 0 : row->questionMark == 4 ? 4 : -1;
        if (shown >= 0 && shown < static_cast<int>(tour->cECompareImg.size())) kit::Show(tour->cECompareImg[shown], true);
    }
    // Wood leaves the bulb dark, so there is nothing to observe and no step to report.
    if (row->lit) StartCoroutine(ObserveBulb());
}

void ConductionOfElectricity::OnTriggerExit(engine::Collider* other) {
    if (!RowOf(other ? other->gameObject() : nullptr)) return;
    kit::Show(bulbGlowLight, false);
    if (bulbGlowMat) bulbGlowMat->DisableKeyword("_EMISSION");
}

void ConductionOfElectricity::ResetCElectricity() {
    engine::Time::timeScale = 1;
    StopAllCoroutines();  // a sample put back no longer asks to watch the bulb
    for (Sample s : {Sample::Gold, Sample::Silver, Sample::Iron, Sample::Aluminium, Sample::Wood}) {
        GameObject* piece = Sample_(s);
        GameObject* home = ResetPos(s);
        // The flag tells whether the sample was put in the circuit, so it has to be read before
        // the next line clears it. Samples that were not used do not move.
        if (Flag(s) && piece && home) engine::DOMove(piece->transform(), home->transform()->position(), 1);
        Flag(s) = false;
    }
    WireWith(wireMat);
    UIManagerMaterials* ui = UIManagerMaterials::instance.get();
    for (auto& q : cElectricityQMark) Tint(q.get(), ui ? ui->unclickColor : engine::Color::white());
}

}  // namespace Materials
