// The lead bromide bowl and its burner, the alumina cell, the gas-collecting cells and the hover
// captions of the electrolysis bench.
#include <algorithm>
#include <map>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/tour/HintChain.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/electrolysis/ElectroBench.h"
#include "experiments/kit/holders/Channel.h"

namespace kit {

namespace {

// Callers pass a field of Steps() unchecked: a case whose step is empty is dropped here and never
// reaches ReportStep.
void Report(const std::string& step) {
    if (!step.empty()) ReportStep(step);
}

void Play(const engine::Ref<engine::ParticleSystem>& ps, bool on) {
    if (!ps) return;
    if (on)
        ps->Play();
    else
        ps->Stop();
}

void PlayObject(const engine::Ref<engine::GameObject>& go, bool on) {
    if (!go) return;
    // Just a ParticleSystem on the object itself is driven. Visibility is not touched, so callers
    // pair this with Show.
    if (auto* ps = go->GetComponent<engine::ParticleSystem>()) {
        if (on)
            ps->Play();
        else
            ps->Stop();
    }
}

// Bowls and cells register by their own kind, so a bench without one simply has none.
template <class T>
void Publish(T* self, const std::string& bus) {
    // T is deduced from the `this` of the kit class whose Awake calls it, so a module's subclass
    // such as LeadBromideScript is still filed under MoltenBowl. The lookups below ask for that
    // same kit type; publishing under the subclass would make them miss.
    PerChannel<T>::Publish(bus, self);
}

}  // namespace

MoltenBowl* ElectroParts::Bowl(const std::string& bus) { return PerChannel<MoltenBowl>::Of(bus); }
BenchBurner* ElectroParts::Burner(const std::string& bus) { return PerChannel<BenchBurner>::Of(bus); }
AluminaCell* ElectroParts::Alumina(const std::string& bus) { return PerChannel<AluminaCell>::Of(bus); }

namespace {
// Brine and water cells share one class, so a channel keyed by class and bus could not hold both.
// This pair keeps them apart on the same bus.
struct CellPair {
    engine::Ref<GasCell> brine, water;
};
std::map<std::string, CellPair>& Cells() {
    // Built on the first call, so it exists whichever cell wakes first, and it is shared by all
    // buses.
    static std::map<std::string, CellPair> m;
    return m;
}
}  // namespace

GasCell* ElectroParts::Cell(const std::string& bus, bool brine) {
    // Uses find rather than operator[], so asking about a bus with no gas cells does not add an
    // empty pair to the map.
    auto it = Cells().find(bus);
    if (it == Cells().end()) return nullptr;
    return (brine ? it->second.brine : it->second.water).get();
}

// ---- lead bromide ----

void MoltenBowl::Awake() { Publish(this, settings.bus); }

void MoltenBowl::OnMouseEnter() {
    SetText(leadBromideInfoText.get(), isSolidToLiquidLB ? "Molten Lead Bromide (PbBr<sub>2</sub>)"
                                                         : "Solid Lead Bromide (PbBr<sub>2</sub>)");
    Show(leadBromideInfo, true);
}

void MoltenBowl::OnMouseExit() { Show(leadBromideInfo, false); }

void MoltenBowl::StartMelting() {
    // Neither a melt under way nor salt already molten may start again; restarting would send the
    // clock and the colour back to solid.
    if (melting || isSolidToLiquidLB) return;
    melting = true;
    t_ = 0;
}

void MoltenBowl::Update() {
    if (!melting) return;
    // The white solid darkens to the red-brown melt over the flame.
    t_ += engine::Time::deltaTime;
    // The fraction melted, capped at 1 so a long last frame cannot overshoot the molten colour.
    // With meltSeconds at 4, one second gives 0.25, a quarter of the way between the two colours.
    float k = std::min(1.f, t_ / meltSeconds);
    Tint(leadBromide.get(), engine::Color::Lerp(solidColor, moltenColor, k));
    if (k >= 1) SolidLeadToLiquidMolten();
}

void MoltenBowl::GasFlow(bool on) {
    Play(bromineGasPS, on);
    Play(buublePS, on);
}

void MoltenBowl::SolidLeadToLiquidMolten() {
    // The change of state runs once per melt. Setting the flag is what lets CollectBromineGas
    // work, and clearing `melting` stops Update from calling here again.
    if (isSolidToLiquidLB) return;
    melting = false;
    isSolidToLiquidLB = true;
    Tint(leadBromide.get(), moltenColor);
    auto* supply = ElectroParts::Supply(settings.bus);
    // A bench without a supply still melts its salt and gives off gas; just the electrodes and the
    // needle are left out.
    if (supply) {
        Show(supply->anodeObject, true);
        Show(supply->cathodeObject, true);
        supply->SetNeedle(-40);
        // Molten, the salt conducts: the current flows through it now.
        if (auto* burner = ElectroParts::Burner(settings.bus); burner && burner->isStartBurner)
            supply->ispowersupplyOn = true;
    }
    Play(whiteSmokePS, true);
    GasFlow(true);
    Show(atomicStructureLeadBromide, true);
    TourSaw(settings.bus, "Molten");
}

void MoltenBowl::CollectBromineGas() {
    // Gas can be gathered once per run, and not before the salt is molten. LeadBromideReset clears
    // both flags.
    if (!isSolidToLiquidLB || collected) return;
    collected = true;
    Show(collectGasButton, false);
    Show(testTube, true);
    Show(testTubeGas, true);
    Show(cork, true);
    Play(collectedGasPS, true);
    if (auto* cases = ElectroParts::Cases(settings.bus)) Report(cases->Steps().gas);
    TourSaw(settings.bus, "GasCollected");
}

// Clearing `melting` along with the molten flag also abandons a melt that is half done: Update
// stops at once, and the next StartMelting begins its clock from zero.
void MoltenBowl::LeadBromideReset() {
    isSolidToLiquidLB = false;
    melting = false;
    collected = false;
    Play(whiteSmokePS, false);
    Play(collectedGasPS, false);
    GasFlow(false);
    Show(atomicStructureLeadBromide, false);
    Show(leadDrop, false);
    Show(testTubeGas, false);
    Show(cork, false);
    Tint(leadBromide.get(), solidColor);
    if (collectGasButton)
        if (auto* b = collectGasButton->GetComponent<engine::Button>()) b->interactable = false;
}

// ---- the burner ----

void BenchBurner::Awake() { Publish(this, settings.bus); }

void BenchBurner::OnMouseEnter() {
    // The hint appears just while a press could light the burner: the supply has armed it and it
    // is not yet burning.
    if (!isBurnerOn && isStartBurner) Show(burnerInfo, true);
}

void BenchBurner::OnMouseExit() { Show(burnerInfo, false); }

void BenchBurner::OnMouseDown() {
    auto* bowl = ElectroParts::Bowl(settings.bus);
    auto* rod = ElectroParts::Rod(settings.bus);
    // isStartBurner is the permission to light, given by ElectroSupply::OnMouseDown in the lead
    // bromide case. The supply therefore comes first and the flame second, and a press on a lit
    // burner does nothing.
    if (!isStartBurner || isBurnerOn) return;
    // With cellsCopy set, the electrodes must also be down in the bowl. A bench with no rod counts
    // as not lowered, so the press is ignored.
    if (settings.cellsCopy && !(rod && rod->isRodInSolution)) return;
    isBurnerOn = true;
    Show(burnerInfo, false);
    Show(burnerFlamePS, true);
    PlayObject(burnerFlamePS, true);
    if (bowl) bowl->StartMelting();
    if (auto* cases = ElectroParts::Cases(settings.bus)) Report(cases->Steps().burner);
    TourSaw(settings.bus, "BurnerOn");
}

// Takes away the permission as well as the flame: the burner cannot be lit again until the supply
// has been pressed anew.
void BenchBurner::PutOut() {
    isBurnerOn = false;
    isStartBurner = false;
    PlayObject(burnerFlamePS, false);
    Show(burnerFlamePS, false);
}

// ---- the alumina cell ----

void AluminaCell::Awake() {
    Publish(this, settings.bus);
    // The scene's own height is the empty floor. It is taken here, before any run has deepened the
    // pool, because ResetAluminium returns to it.
    if (moltenAluminium) restScale = moltenScale = moltenAluminium->transform()->localScale.y;
}

void AluminaCell::OnMouseEnter() { Show(aluminiumOxideInfo, true); }
void AluminaCell::OnMouseExit() { Show(aluminiumOxideInfo, false); }

void AluminaCell::StartCollecting() {
    isMoltenCollect = true;
    // One growing routine is started per bubble object, and all of them add to the same
    // moltenScale. Two objects thus deepen the pool by 0.008 a second, so changing the list also
    // changes the pace.
    for (auto& b : particleBubble) {
        Show(b, true);
        PlayObject(b, true);
        StartCoroutine(CollectMoltenAluminium());
    }
    // With no bubble objects the loop above starts nothing, so one routine is started here to let
    // the pool grow all the same.
    if (particleBubble.empty()) StartCoroutine(CollectMoltenAluminium());
}

void AluminaCell::ShowBurn(float value) {
    // The value is kept because CollectMoltenAluminium adds its next step to it: whatever a caller
    // shows here is also where the burning goes on from.
    rodCutOffValue = value;
    for (auto& r : rodCutOff) SetMaterialFloat(r.get(), "_Cutoff", value);
}

engine::Routine AluminaCell::CollectMoltenAluminium() {
    while (isMoltenCollect) {
        co_await engine::WaitForSeconds(1);
        // The flag may have been cleared during the second's wait; leaving here keeps a stopped
        // run from deepening the pool once more.
        if (!isMoltenCollect) co_return;
        // The pool of aluminium at the bottom of the cell deepens.
        moltenScale += 0.004f;
        if (moltenAluminium) {
            auto s = moltenAluminium->transform()->localScale;
            moltenAluminium->transform()->localScale = {s.x, moltenScale, s.z};
        }
        // The rods burn away in steps of 0.025 until the value reaches 0.99. From 0 that takes
        // forty steps: 0.975 still passes the test and the next step ends at about 1.
        if (rodCutOffValue < 0.99f) ShowBurn(rodCutOffValue + 0.025f);
    }
}

void AluminaCell::ResetAluminium() {
    // Cleared first, so a routine still waiting finds it false when it wakes and leaves the
    // restored pool alone.
    isMoltenCollect = false;
    Tint(aluminiumOustside.get(), outsideColor);
    if (auto* supply = ElectroParts::Supply(settings.bus)) {
        Show(supply->cathode_Aluminium, false);
        Show(supply->anode_Aluminium, false);
    }
    Show(atomicStructure_Aluminium, false);
    // The pool starts from the cell's empty floor at every run.
    moltenScale = restScale;
    if (moltenAluminium) {
        auto s = moltenAluminium->transform()->localScale;
        moltenAluminium->transform()->localScale = {s.x, restScale, s.z};
    }
    for (auto& b : particleBubble) {
        PlayObject(b, false);
        Show(b, false);
    }
}

// ---- the gas-collecting cells ----

void GasCell::Awake() {
    // The first cell to wake creates the entry for its bus and the second fills the other half.
    // Until then the missing half stays empty.
    auto& pair = Cells()[settings.bus];
    (brine ? pair.brine : pair.water) = this;
    // The full height of both columns is needed by ShowLevels, which scales from it. If either
    // liquid is missing, homesKnown_ stays false and just the material's fill is driven.
    if (leftLiquid && rightLiquid) {
        leftHome_ = leftLiquid->transform()->localScale;
        rightHome_ = rightLiquid->transform()->localScale;
        homesKnown_ = true;
    }
    // The resting places must be noted in Awake: Start runs ResetCell, which already moves the
    // pieces to them.
    if (anodePiece) {
        anodeHome_ = anodePiece->transform()->position();
        anodeTurn_ = anodePiece->transform()->rotation();
    }
    if (cathodePiece) {
        cathodeHome_ = cathodePiece->transform()->position();
        cathodeTurn_ = cathodePiece->transform()->rotation();
    }
}

void GasCell::Hold(engine::GameObject* piece, engine::GameObject* at) {
    if (!piece || !at) return;
    piece->transform()->SetPosition(at->transform()->position());
    piece->transform()->SetRotation(at->transform()->rotation());
}

void GasCell::Start() { ResetCell(); }

// Both cells can stand on one bench, so a gas test is accepted just by the one whose case is
// chosen now. With no cases object the answer is no.
bool GasCell::Mine() const {
    auto* cases = ElectroParts::Cases(settings.bus);
    return cases && cases->Is(brine ? ElectroCase::Brine : ElectroCase::Water);
}

void GasCell::ShowLevels() {
    SetMaterialFloat(leftLiquid.get(), "_FillAmount", leftTubeValue);
    SetMaterialFloat(rightLiquid.get(), "_FillAmount", rightTubeValue);
    if (!homesKnown_) return;
    // The gas gathers at the closed top of each tube and pushes the liquid down: the column
    // left is the tube less the gas (0.1 is the empty tube's reading). The fastest tube (acidified
    // water's hydrogen, 0.26 over its run) fills to about four fifths, so that its gas stays twice
    // the oxygen's to the end (five times its reading ran it to its floor well before the end).
    auto column = [](float value) { return std::clamp(1.f - (value - 0.1f) * 3.f, 0.2f, 1.f); };
    // Scaled from the stored home height, not the present one, so repeated calls do not shrink the
    // column further. A reading of 0.2 leaves 0.7 of the height; 0.4 would leave 0.1 and is held
    // at 0.2.
    leftLiquid->transform()->localScale = {leftHome_.x, leftHome_.y * column(leftTubeValue), leftHome_.z};
    rightLiquid->transform()->localScale = {rightHome_.x, rightHome_.y * column(rightTubeValue), rightHome_.z};
}

void GasCell::OnMouseEnter() { Show(cellInfo, true); }
void GasCell::OnMouseExit() { Show(cellInfo, false); }

void GasCell::StartLevels() {
    for (auto& b : bubbles) Play(b, true);
    Show(atomicStructure, true);
    // The flag must be up before the routine starts, since its loop tests it first and would
    // otherwise end at once.
    isTubeLevel = true;
    StartCoroutine(LeftLiquidLevel());
}

engine::Routine GasCell::LeftLiquidLevel() {
    while (isTubeLevel) {
        co_await engine::WaitForSeconds(1);
        if (!isTubeLevel) co_return;
        // Despite its name the routine moves both tubes, once a second and each at its own rate,
        // so the ratio of the rates is the ratio of the gases gathered.
        leftTubeValue += leftRate;
        rightTubeValue += rightRate;
        ShowLevels();
    }
}

// The tube readings are left as they are, so the gas gathered so far stays in view after the
// current stops. ResetCell is what empties the tubes.
void GasCell::StopGas() {
    isTubeLevel = false;
    for (auto& b : bubbles) Play(b, false);
}

void GasCell::PerformeAnodeGasTest() {
    // A repeated press is refused, so the step is reported once per run; ResetCell allows the test
    // again.
    if (!Mine() || isAnodeTest) return;
    isAnodeTest = true;
    if (leftKnob) {
        auto s = leftKnob->transform()->localScale;
        leftKnob->transform()->localScale = {s.x, s.y, 0.25f};
    }
    // Brine: chlorine turns moist blue litmus red and then bleaches it. Acidified water: oxygen
    // relights a glowing splint.
    Hold(anodePiece.get(), anodeTestAt.get());
    if (brine)
        Tint(anodePiece.get(), {0.95f, 0.95f, 0.92f, 1});
    else
        Show(splintFlame, true);
    Show(anodeResult, true);
    if (auto* cases = ElectroParts::Cases(settings.bus)) Report(cases->Steps().anodeTest);
    TourSaw(settings.bus, "AnodeTest");
}

void GasCell::PerformeCathodeGasTest() {
    if (!Mine() || isCathodeTest) return;
    isCathodeTest = true;
    if (rightKnob) {
        auto s = rightKnob->transform()->localScale;
        rightKnob->transform()->localScale = {s.x, s.y, 0.25f};
    }
    // Hydrogen at the cathode burns with a pop at a burning cathodePiece.
    Hold(cathodePiece.get(), cathodeTestAt.get());
    if (auto* pop = gameObject()->GetComponent<engine::AudioSource>()) pop->Play();
    Show(cathodeResult, true);
    if (auto* cases = ElectroParts::Cases(settings.bus)) Report(cases->Steps().cathodeTest);
    TourSaw(settings.bus, "CathodeTest");
}

void GasCell::ResetCell() {
    // Gas is stopped before the readings go back to 0.1, and ShowLevels then draws both columns at
    // full height.
    StopGas();
    leftTubeValue = rightTubeValue = 0.1f;
    ShowLevels();
    Lock(anodeGasTestButton, false);
    Lock(cathodeTestButton, false);
    Show(atomicStructure, false);
    // Undoes the 0.25 that the two tests set on the knobs; x and y are kept as the scene has them.
    for (auto* knob : {&leftKnob, &rightKnob})
        if (*knob) {
            auto s = (*knob)->transform()->localScale;
            (*knob)->transform()->localScale = {s.x, s.y, 0.89f};
        }
    if (auto* supply = ElectroParts::Supply(settings.bus)) {
        Show(supply->cathode_WaterBrine, false);
        Show(supply->anode_WaterBrine, false);
    }
    isAnodeTest = isCathodeTest = false;
    // Gives the litmus back the blue that the anode test bleached. The water cell's splint was
    // never tinted, so its colour is left alone.
    if (brine) Tint(anodePiece.get(), {0.3f, 0.45f, 0.9f, 1});
    // The test pieces go back to the bench beside the cell.
    if (anodePiece) {
        anodePiece->transform()->SetPosition(anodeHome_);
        anodePiece->transform()->SetRotation(anodeTurn_);
    }
    if (cathodePiece) {
        cathodePiece->transform()->SetPosition(cathodeHome_);
        cathodePiece->transform()->SetRotation(cathodeTurn_);
    }
    Show(splintFlame, false);
    Show(anodeResult, false);
    Show(cathodeResult, false);
}

// ---- hover captions ----

void HoverCaption::OnMouseEnter() { Show(caption, true); }
void HoverCaption::OnMouseExit() { Show(caption, false); }

}  // namespace kit
