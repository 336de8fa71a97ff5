// The plate and beaker, the electrode rod and the power supply of the electrolysis bench.
#include <algorithm>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/electrolysis/ElectroTour.h"
#include "experiments/kit/tour/HintChain.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/electrolysis/ElectroBench.h"
#include "experiments/kit/holders/Channel.h"

namespace kit {

namespace {

// Lets callers hand over a step without checking it: an empty one is not reported. The helper is
// local to this source file, so a change here does not reach the one in ElectroCells.cpp.
void Report(const std::string& step) {
    if (!step.empty()) ReportStep(step);
}

// `any` tells whether a case is chosen. Without one the result is Copper, a stand-by that keeps
// the value valid as an index into settings.text, so a caller that must tell the two apart has to
// read `any`.
ElectroCase CaseOn(const std::string& bus, bool& any) {
    auto* cases = ElectroParts::Cases(bus);
    any = cases && cases->current >= 0;
    return any ? static_cast<ElectroCase>(cases->current) : ElectroCase::Copper;
}

}  // namespace

ElectroPlate* ElectroParts::Plate(const std::string& bus) { return PerChannel<ElectroPlate>::Of(bus); }
ElectroBeaker* ElectroParts::Beaker(const std::string& bus) { return PerChannel<ElectroBeaker>::Of(bus); }
ElectroRod* ElectroParts::Rod(const std::string& bus) { return PerChannel<ElectroRod>::Of(bus); }
ElectroSupply* ElectroParts::Supply(const std::string& bus) { return PerChannel<ElectroSupply>::Of(bus); }

void Tint(engine::GameObject* go, engine::Color c) {
    if (!go) return;
    // A piece drawn in several meshes (a key's bow, shaft and bit) takes the colour whole.
    for (auto* r : go->GetComponentsInChildren<engine::Renderer>(true))
        if (auto m = r->material()) m->set_color(c);
}

void SetMaterialFloat(engine::GameObject* go, const std::string& property, float value) {
    if (!go) return;
    // Unlike Tint, this reaches just the renderer on the object itself; meshes on its children
    // keep their value.
    if (auto* r = go->GetComponent<engine::Renderer>())
        if (auto m = r->material()) m->SetFloat(property, value);
}

// ---- the plate ----

void ElectroPlate::Awake() {
    PerChannel<ElectroPlate>::Publish(settings.bus, this);
    // Noted before the first tip, because both the slide in Update and the return in ResetPlate
    // are measured from this place.
    if (plateMetal) metalHome_ = plateMetal->transform()->localPosition;
}

void ElectroPlate::Start() { solutionTint = startTint; }

void ElectroPlate::OnMouseEnter() {
    if (!isMetalDropB) Show(handObjectname, true);
}

void ElectroPlate::OnMouseExit() { Show(handObjectname, false); }

void ElectroPlate::OnMouseDown() {
    // One tip per run: a second press on an empty plate changes nothing.
    if (isMetalDropB) return;
    isMetalDropB = true;
    Show(handObjectname, false);
    // Zero sets the slide going: Update treats a negative dropT_ as idle and counts up from here.
    dropT_ = 0;
    if (auto* cases = ElectroParts::Cases(settings.bus)) Report(cases->Steps().plate);
    TourSaw(settings.bus, "PlateTipped");
}

void ElectroPlate::Update() {
    if (dropT_ < 0 || !plateMetal) return;
    // The salt slides off the plate and falls into the beaker's water.
    dropT_ += engine::Time::deltaTime;
    float t = std::min(1.f, dropT_ / dropSeconds);
    // Worked out from the home place each frame, so rounding does not pile up. Halfway through, at
    // t = 0.5, the salt is 0.085 along x and 0.04 lower.
    engine::Vector3 into = metalHome_ + engine::Vector3(0.17f, -0.08f, 0) * t;
    plateMetal->transform()->localPosition = into;
    if (t >= 1) {
        // Back to idle before stirring starts, so the next frame does not finish the drop a second
        // time.
        dropT_ = -1;
        Show(plateMetal, false);
        StirrerAnimStart();
    }
}

void ElectroPlate::StirrerAnimStart() {
    isSolutionColorChange = true;
    // Each stirring dissolves the salt afresh: its count and colour start again.
    count = 0;
    solutionTint = startTint;
    auto* cases = ElectroParts::Cases(settings.bus);
    if (cases) {
        Show(cases->atomicStructureWater, false);
        Show(cases->stirrer, true);
    }
    Show(stirrerObject, true);
    bool any = false;
    ElectroCase c = CaseOn(settings.bus, any);
    if (auto* beaker = ElectroParts::Beaker(settings.bus)) {
        const std::string& caption = settings.text[static_cast<int>(c)].beakerCaption;
        // A case without a caption of its own leaves the beaker's present one standing, and so
        // does a bench where no case is chosen.
        if (any && !caption.empty()) beaker->SetCaption(caption);
    }
    StartCoroutine(BeakerSolutionColor());
}

engine::Routine ElectroPlate::BeakerSolutionColor() {
    auto* beaker = ElectroParts::Beaker(settings.bus);
    while (isSolutionColorChange) {
        // Counted before the wait, so count is the number of the second now running, and the test
        // below sees it when that second is over.
        count += 1;
        co_await engine::WaitForSeconds(1);
        if (!isSolutionColorChange) co_return;
        bool any = false;
        ElectroCase c = CaseOn(settings.bus, any);
        // The case is read afresh after the wait, not once at the start, so the colour follows the
        // choice as it stands now.
        if (settings.copperDarkens && any && c == ElectroCase::Copper) {
            // Copper sulphate turns the water blue as it dissolves.
            solutionTint.r = std::max(0.f, solutionTint.r - 0.12f);
            // Red falls twice as fast as green and blue is not touched, which is what turns the
            // water blue. From 1 and 1, five seconds leave red at 0.4 and green at 0.7. The alpha
            // grows to 0.8 at most, so the beaker stays see-through.
            solutionTint.g = std::max(0.f, solutionTint.g - 0.06f);
            solutionTint.a = std::min(0.8f, solutionTint.a + 0.06f);
            if (beaker) Tint(beaker->beakerObject.get(), solutionTint);
        }
        // With stirSeconds at 5, a count of 4 is not above 4 but 5 is, so stirring ends after the
        // fifth second.
        if (count > stirSeconds - 1) {
            isSolutionColorChange = false;
            Show(stirrerObject, false);
            // This is what frees the electrodes: PutBack leaves the button locked, so in a run
            // with a solution the rod waits for the salt to dissolve.
            if (auto* rod = ElectroParts::Rod(settings.bus)) Lock(rod->slidingRodButton, true);
            TourSaw(settings.bus, "SolutionReady");
        }
    }
}

void ElectroPlate::ResetPlate() {
    isMetalDropB = false;
    // Ends a stirring in progress: its routine finds the flag down after its wait and leaves
    // without unlocking the rod.
    isSolutionColorChange = false;
    dropT_ = -1;
    count = 0;
    solutionTint = startTint;
    if (plateMetal) {
        plateMetal->transform()->localPosition = metalHome_;
        Show(plateMetal, true);
    }
    Show(stirrerObject, false);
    if (auto* col = gameObject()->GetComponent<engine::Collider>()) col->set_enabled(true);
    if (auto* beaker = ElectroParts::Beaker(settings.bus)) Tint(beaker->beakerObject.get(), startTint);
}

// ---- the beaker ----

void ElectroBeaker::Awake() { PerChannel<ElectroBeaker>::Publish(settings.bus, this); }

void ElectroBeaker::OnMouseEnter() {
    // Close up, the beaker fills the view: its caption would only cover what the student came to see.
    auto* views = dynamic_cast<ElectroViews*>(ViewSwitch::Of(settings.bus));
    if (!(views && views->isBeakerCloseView)) Show(beakerInfoUI, true);
}
void ElectroBeaker::OnMouseExit() { Show(beakerInfoUI, false); }

void ElectroBeaker::OnMouseDown() {
    auto* supply = ElectroParts::Supply(settings.bus);
    auto* cases = ElectroParts::Cases(settings.bus);
    // The particles are shown on a press while current flows. With cellsCopy set, the press works
    // without current too.
    if (cases && (settings.cellsCopy || (supply && supply->ispowersupplyOn))) Show(cases->atomicStructures, true);
}

void ElectroBeaker::SetCaption(const std::string& caption) { SetText(beakerSolutionName.get(), caption); }

// ---- the electrode rod ----

void ElectroRod::Awake() {
    PerChannel<ElectroRod>::Publish(settings.bus, this);
    if (slidingRod) home_ = slidingRod->transform()->localPosition;
    riderHomes_.clear();
    // An empty rider still gets an entry, so that riders[i] and riderHomes_[i] go on meaning the
    // same object in Place.
    for (auto& r : riders) riderHomes_.push_back(r ? r->transform()->localPosition : engine::Vector3{});
}

// k runs from 0, raised, to 1, fully lowered. Places are computed from the stored homes, so
// Place(0) restores them exactly from any height. With drop at 0.4, k = 0.5 puts the rod 0.2 below
// its home, while the riders follow with their own riderDrop.
void ElectroRod::Place(float k) {
    if (slidingRod) slidingRod->transform()->localPosition = home_ + engine::Vector3(0, -drop * k, 0);
    for (size_t i = 0; i < riders.size() && i < riderHomes_.size(); ++i)
        if (riders[i]) riders[i]->transform()->localPosition = riderHomes_[i] + engine::Vector3(0, -riderDrop * k, 0);
}

void ElectroRod::ShowWires(bool on) {
    for (auto& w : wires) Show(w, on);
}

void ElectroRod::RodDown() {
    // Refuses a second press both on the way down and once the rod is in; either would start the
    // movement again from the top.
    if (lowering || isRodInSolution) return;
    if (slidingRodButton) Show(slidingRodButton->gameObject(), false);
    if (rodUpButton) {
        Show(rodUpButton->gameObject(), true);
        // The up button takes the place of the down button but stays locked, so the rod cannot be
        // raised through it until something else unlocks it.
        rodUpButton->interactable = false;
    }
    lowering = true;
    t_ = 0;
    if (auto* cases = ElectroParts::Cases(settings.bus)) Report(cases->Steps().rodDown);
    TourSaw(settings.bus, "RodDown");
}

void ElectroRod::Update() {
    if (!lowering || !slidingRod) return;
    t_ += engine::Time::deltaTime;
    // Capped at 1 so that a slow frame cannot push the electrodes below their lowest place.
    float k = std::min(1.f, t_ / lowerSeconds);
    Place(k);
    if (k >= 1) {
        lowering = false;
        WireAnimationEnable();
    }
}

void ElectroRod::WireAnimationEnable() {
    // Set when the rod has arrived, not when it was pressed down. The supply, the burner with
    // cellsCopy set and RodUP all wait for this flag.
    isRodInSolution = true;
    ShowWires(true);
}

void ElectroRod::RodUP() {
    // Raising counts just from the solution: a rod still on its way down, or already up, is left
    // alone.
    if (!isRodInSolution) return;
    if (rodUpButton) Show(rodUpButton->gameObject(), false);
    ShowWires(false);
    Place(0);
    auto* supply = ElectroParts::Supply(settings.bus);
    auto* cases = ElectroParts::Cases(settings.bus);
    if (supply) Show(supply->voltageValue, false);
    if (auto* clock = ElectroParts::Clock(settings.bus)) clock->ShowDone(false);
    if (!cases) return;
    bool any = false;
    ElectroCase c = CaseOn(settings.bus, any);
    if (settings.cellsCopy) {
        // The cells bench: the deposit is seen on the raised cathode, the anode's gas stops.
        Show(cases->atomicStructures, false);
        if (supply) Show(supply->greenishGas, false);
        // A deposit is shown just if the plate was tipped, since without its salt there was
        // nothing to plate from. The same test decides below whether the step is reported.
        if (auto* plate = ElectroParts::Plate(settings.bus); plate && plate->isMetalDropB) {
            Show(cases->addedRod, true);
            if (cases->addedRod && zincMat) Tint(cases->addedRod.get(), zincMat->color());
        }
        // Up again, the electrodes may be lowered once more only after a reset.
        isRodInSolution = false;
        if (auto* plate = ElectroParts::Plate(settings.bus); plate && plate->isMetalDropB)
            Report(cases->Steps().rodUp);
        TourSaw(settings.bus, "RodUp");
        return;
    }
    switch (c) {
        case ElectroCase::Copper:
            if (cases->brassKey && cases->copperMatRod) Tint(cases->brassKey.get(), cases->copperMatRod->color());
            Show(cases->atomicStructures, false);
            break;
        case ElectroCase::Silver:
            if (cases->brassSpoon && cases->silverMatRod) Tint(cases->brassSpoon.get(), cases->silverMatRod->color());
            Show(cases->atomicStructures, false);
            break;
        case ElectroCase::LeadBromide:
            // Lead bromide and alumina keep their particle pictures on their own vessels, so these
            // two hide that picture in place of the shared one.
            if (auto* bowl = ElectroParts::Bowl(settings.bus)) Show(bowl->atomicStructureLeadBromide, false);
            break;
        case ElectroCase::Alumina:
            if (auto* alumina = ElectroParts::Alumina(settings.bus)) Show(alumina->atomicStructure_Aluminium, false);
            break;
        default:
            break;
    }
    // Raised, the electrodes are out of the electrolyte: the supply no longer drives a current.
    isRodInSolution = false;
    if (any) Report(cases->Steps().rodUp);
    TourSaw(settings.bus, "RodUp");
}

// Puts the rod up at once from any state, even halfway down, and without reporting a step or
// telling the tour, as RodUP does.
void ElectroRod::PutBack() {
    lowering = false;
    isRodInSolution = false;
    Place(0);
    ShowWires(false);
    auto* cases = ElectroParts::Cases(settings.bus);
    // The gas cells need no lowering, so their down button stays hidden. The case is read here, so
    // a new choice has to be in place before this call for the button to match it.
    bool gasCell = cases && (cases->Is(ElectroCase::Brine) || cases->Is(ElectroCase::Water));
    if (slidingRodButton) {
        Show(slidingRodButton->gameObject(), !gasCell);
        slidingRodButton->interactable = false;
    }
    if (rodUpButton) {
        Show(rodUpButton->gameObject(), false);
        rodUpButton->interactable = false;
    }
}

// ---- the power supply ----

void ElectroSupply::Awake() {
    PerChannel<ElectroSupply>::Publish(settings.bus, this);
    // The cases object may not have published itself yet when this runs. anodeKnown_ then stays
    // false and ShowWear takes the measure later.
    if (auto* cases = ElectroParts::Cases(settings.bus); cases && cases->anodeRod) {
        anodeScale_ = cases->anodeRod->transform()->localScale;
        anodeKnown_ = true;
    }
}

void ElectroSupply::SetVoltage(float volts) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%.1f v", volts);
    if (voltageValue) {
        // The reading may sit on voltageValue itself or on a child. Its own text is tried first,
        // then the children in order until one accepts; 6 volts is written as "6.0 v".
        if (!SetText(voltageValue->GetComponent<engine::Text>(), buf))
            for (auto* child : voltageValue->transform()->children())
                if (SetText(child->gameObject()->GetComponent<engine::Text>(), buf)) break;
    }
}

void ElectroSupply::SetNeedle(float z) {
    if (animmatorNeedle) animmatorNeedle->transform()->SetLocalEulerAngles({0, 0, z});
}

void ElectroSupply::ShowWear(float cutoff) {
    auto* cases = ElectroParts::Cases(settings.bus);
    if (!cases) return;
    SetMaterialFloat(cases->rodCutOff.get(), "_Cutoff", cutoff);
    // Has to come before the first thinning: a scale taken afterwards would make the thinned rod
    // the new full size.
    if (!anodeKnown_ && cases->anodeRod) {
        anodeScale_ = cases->anodeRod->transform()->localScale;
        anodeKnown_ = true;
    }
    // The anode thins as its metal goes into the solution.
    if (anodeKnown_ && cases->anodeRod) {
        // At a cutoff of 1 the rod is half as thick, at 0.5 three quarters. The length in y is
        // kept, and scaling from the stored size keeps repeated calls from thinning it twice.
        float k = 1 - 0.5f * std::clamp(cutoff, 0.f, 1.f);
        cases->anodeRod->transform()->localScale = {anodeScale_.x * k, anodeScale_.y, anodeScale_.z * k};
    }
}

void ElectroSupply::SwitchOff() {
    // Stops FixedUpdate from counting, and CopperErosion ends at its next check. count and
    // rodCuttOffUp keep their values here, so starting them afresh is left to the caller.
    ispowersupplyOn = false;
    // No current with the supply off: the needle left over read one after the run had ended.
    SetNeedle(kNeedleAtRest);
    Show(powerSupplyUI, false);
    for (auto* o : {&anodeObject, &cathodeObject, &anode_Aluminium, &cathode_Aluminium, &greenishGas}) Show(*o, false);
    for (auto& ps : cellBubbles)
        if (ps) ps->Stop();
    if (powerSupplyButton && switchOffMat) Tint(powerSupplyButton.get(), switchOffMat->color());
}

void ElectroSupply::OnMouseEnter() {
    auto* rod = ElectroParts::Rod(settings.bus);
    if (!ispowersupplyOn && rod && rod->isRodInSolution) Show(powerSupplyUI, true);
}

void ElectroSupply::OnMouseExit() { Show(powerSupplyUI, false); }

void ElectroSupply::OnMouseDown() {
    auto* rod = ElectroParts::Rod(settings.bus);
    auto* cases = ElectroParts::Cases(settings.bus);
    // A negative current means that no case is chosen. It must be turned away before the cast
    // below makes a case of it.
    if (!cases || cases->current < 0) return;
    const auto c = static_cast<ElectroCase>(cases->current);
    const bool gasCell = c == ElectroCase::Brine || c == ElectroCase::Water;
    const bool rodIn = rod && rod->isRodInSolution;
    // A gas cell has its electrodes built in, so the rod matters just for the other cases.
    if (!gasCell && !rodIn) return;
    // A run that has ended stays ended until the next reset or choice.
    if (auto* clock = ElectroParts::Clock(settings.bus); clock && clock->finished) return;
    if (ispowersupplyOn) return;
    auto switchOn = [&] {
        Show(voltageValue, true);
        Show(powerSupplyUI, false);
        if (powerSupplyButton && switchOnMat) Tint(powerSupplyButton.get(), switchOnMat->color());
    };
    if (settings.cellsCopy) {
        switchOn();
        ispowersupplyOn = true;
        SetNeedle(-40);
        StartCoroutine(CopperErosion());
        if (auto* beaker = ElectroParts::Beaker(settings.bus)) Show(beaker->beakerZoomInOutButton, true);
        Report(cases->Steps().powerOn);
        TourSaw(settings.bus, "PowerOn");
        return;
    }
    if (c == ElectroCase::LeadBromide) {
        auto* burner = ElectroParts::Burner(settings.bus);
        // While the salt is solid ispowersupplyOn is still false, so the test above cannot catch a
        // second press; the burner's flag does.
        if (burner && burner->isStartBurner) return;  // already switched on
        switchOn();
        if (burner) burner->isStartBurner = true;
        // Solid salt does not conduct, so pressing the supply usually just arms the burner, and
        // MoltenBowl turns the current on when the melt is done. If the salt is molten already,
        // the current starts here.
        if (auto* bowl = ElectroParts::Bowl(settings.bus); bowl && bowl->isSolidToLiquidLB) ispowersupplyOn = true;
        Report(cases->Steps().powerOn);
        TourSaw(settings.bus, "PowerOn");
        return;
    }
    switchOn();
    ispowersupplyOn = true;
    SetNeedle(-40);
    // Elsewhere the wires appear when the rod arrives in the solution; a gas cell has no such
    // moment, so they are shown with the current.
    if (gasCell && rod) rod->ShowWires(true);
    Report(cases->Steps().powerOn);
        TourSaw(settings.bus, "PowerOn");
}

void ElectroSupply::FixedUpdate() {
    if (!ispowersupplyOn) return;
    const ElectroMarks& m = settings.marks;
    // Counting stops ten ticks past the later mark, as nothing is left to trigger: marks at 100
    // and 150 end it at 160. With cellsCopy set, the huge cap lets it run on.
    float cap = settings.cellsCopy ? 1e9f : std::max(m.cathodeEffect, m.anodeEffect) + 10;
    if (count >= cap) return;
    count += 1;
    // Tested for equality, so an effect fires on one tick and is not repeated while the count
    // moves on. Equal marks fire both on the same tick, cathode first.
    if (count == m.cathodeEffect) EnableCathode();
    if (count == m.anodeEffect) EnableAnode();
}

void ElectroSupply::EnableCathode() {
    auto* cases = ElectroParts::Cases(settings.bus);
    if (!cases) return;
    // With no case chosen, current is negative; it is raised to 0 so that the cast gives a real
    // case.
    const auto c = static_cast<ElectroCase>(std::max(0, cases->current));
    bool alumina = c == ElectroCase::Alumina, cell = c == ElectroCase::Brine || c == ElectroCase::Water;
    // With cellsCopy set there is one pair of electrodes, so the case is disregarded and the plain
    // object is shown.
    if (settings.cellsCopy) alumina = cell = false;
    Show(cathodeObject, !alumina && !cell);
    Show(cathode_Aluminium, alumina);
    Show(cathode_WaterBrine, cell);
}

// Picks the electrode object as EnableCathode does, and also starts what is seen in the solution.
// For a plating case the particles and bubbles therefore wait for the anode's mark, not the
// cathode's.
void ElectroSupply::EnableAnode() {
    auto* cases = ElectroParts::Cases(settings.bus);
    if (!cases) return;
    const auto c = static_cast<ElectroCase>(std::max(0, cases->current));
    bool alumina = c == ElectroCase::Alumina, cell = c == ElectroCase::Brine || c == ElectroCase::Water;
    if (settings.cellsCopy) alumina = cell = false;
    Show(anodeObject, !alumina && !cell);
    Show(anode_Aluminium, alumina);
    Show(anode_WaterBrine, cell);
    if (settings.cellsCopy || c == ElectroCase::Copper || c == ElectroCase::Silver) {
        Show(cases->atomicStructures, true);
        for (auto& ps : cellBubbles)
            if (ps) ps->Play();
    }
    if (settings.cellsCopy) Show(greenishGas, true);
    // The cell's outer wall turns see-through so that the inside can be watched; ResetAluminium
    // gives it back its colour.
    if (alumina)
        if (auto* cellA = ElectroParts::Alumina(settings.bus)) Tint(cellA->aluminiumOustside.get(), cellA->outsideSeeThrough);
}

engine::Routine ElectroSupply::CopperErosion() {
    while (ispowersupplyOn) {
        co_await engine::WaitForSeconds(2);
        // The supply may have been switched off during the two seconds; leaving here spares the
        // anode a last step of wear.
        if (!ispowersupplyOn) co_return;
        auto* cases = ElectroParts::Cases(settings.bus);
        if (!cases) co_return;
        bool plating = settings.cellsCopy || cases->Is(ElectroCase::Copper) || cases->Is(ElectroCase::Silver);
        // From 0, steps of 0.08 reach 0.88, which still passes, and stop at 0.96: twelve steps,
        // about 24 seconds, with the rod then at 0.52 of its thickness. Past 0.9 the routine keeps
        // waiting but wears nothing more.
        if (plating && rodCuttOffUp < 0.9f) {
            rodCuttOffUp += 0.08f;
            ShowWear(rodCuttOffUp);
        }
    }
}

}  // namespace kit
