// The case chooser and the run clock of the electrolysis bench.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/BenchClock.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/tour/HintChain.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/electrolysis/ElectroBench.h"
#include "experiments/kit/electrolysis/ElectroTour.h"
#include "experiments/kit/holders/Channel.h"

namespace kit {

namespace {

// Each piece gets its own copy of the material. ClockStep tints the key or spoon while it reads
// brassMat's colour as the start of the blend, so pieces sharing one material could shift that
// start and colour each other.
void GiveMaterial(const engine::Ref<engine::GameObject>& go, const std::shared_ptr<engine::Material>& m) {
    if (!go || !m) return;
    if (auto* r = go->GetComponent<engine::Renderer>()) r->set_material(std::make_shared<engine::Material>(*m));
}

}  // namespace

ElectroCases* ElectroParts::Cases(const std::string& bus) { return PerChannel<ElectroCases>::Of(bus); }
ElectroClock* ElectroParts::Clock(const std::string& bus) { return PerChannel<ElectroClock>::Of(bus); }

// 125 seconds gives "02 : 05". ShowClock cuts this text at fixed positions, which holds while the
// minutes have two digits, that is below 6000 seconds.
std::string ClockText(int seconds) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d : %02d", seconds / 60, seconds % 60);
    return buf;
}

// The flag is the button's new interactable state, so false locks it and true frees it.
void Lock(const engine::Ref<engine::Button>& b, bool interactable) {
    if (b) b->interactable = interactable;
}

// ---- the case chooser ----

void ElectroCases::Awake() { PerChannel<ElectroCases>::Publish(settings.bus, this); }

void ElectroCases::Start() {
    // The bench opens on the copper case; the guidance stays where it starts.
    Choose(ElectroCase::Copper);
}

// Before the first choice, and during a clear-down, there is no case to index; the static empty
// set keeps the returned reference valid then.
const ElectroCaseSteps& ElectroCases::Steps() const {
    static const ElectroCaseSteps none{};
    return current >= 0 ? settings.steps[current] : none;
}

// The order matters: ResetScene still needs the old case in `current` to move the guidance back,
// so `current` is cleared last. What is shown and hidden in between is the common starting state,
// and ShowCase changes only what its case needs different.
void ElectroCases::DisableButtonsClick() {
    // The running case is reset first, so that no case keeps running behind the next one.
    if (auto* clock = ElectroParts::Clock(settings.bus)) clock->ResetScene();
    for (auto& b : buttonsElectrolysis)
        if (b)
            if (auto* img = b->GetComponent<engine::Image>()) img->color = buttonUnClickColor;
    for (auto& e : softboardEquiations) Show(e, false);
    for (auto& g : electrolysisTypeObject) Show(g, false);
    auto* rod = ElectroParts::Rod(settings.bus);
    if (rod) Lock(rod->slidingRodButton, false);
    for (auto* o : {&plate, &rodCanvas, &slidingRodParent, &rodConnectStand}) Show(*o, true);
    for (auto* o : {&electroplatingContainer, &electrolysisContainer, &beakerObject, &waterBrineCanvas,
                    &graphiteCanvas, &leadBromidePowder, &brassKey, &brassSpoon, &stirrer})
        Show(*o, false);
    isElectroPlatingCotinerDown = isElectrolysisContainerDown = false;
    if (auto* bowl = ElectroParts::Bowl(settings.bus)) Show(bowl->collectGasButton, false);
    if (auto* alumina = ElectroParts::Alumina(settings.bus)) Show(alumina->aluminiumOxideBeaker, false);
    for (bool brine : {true, false})
        if (auto* cell = ElectroParts::Cell(settings.bus, brine)) Show(cell->buttonGroup, false);
    // The reading every case starts from; ShowCase raises it to 50 for alumina, and without this
    // line that would carry over to the next case.
    if (auto* supply = ElectroParts::Supply(settings.bus)) supply->SetVoltage(10);
    current = -1;
}

void ElectroCases::Choose(ElectroCase c) {
    DisableButtonsClick();
    ShowCase(static_cast<int>(c));
    // Indexed by the case's number, so the names must stay in the order of the ElectroCase values.
    static const char* const names[kElectroCases] = {"Case:Copper", "Case:Silver", "Case:LeadBromide",
                                                      "Case:Alumina", "Case:Brine", "Case:Water"};
    TourSaw(settings.bus, names[static_cast<int>(c)]);
}

// Expects the bench just cleared by DisableButtonsClick, since it mostly adds to that state. `k`
// must be a valid case number because it indexes the settings directly; the lists of scene objects
// may be shorter or have gaps, so those are checked.
void ElectroCases::ShowCase(int k) {
    current = k;
    const ElectroCaseText& t = settings.text[k];
    if (k < static_cast<int>(buttonsElectrolysis.size()) && buttonsElectrolysis[k])
        if (auto* img = buttonsElectrolysis[k]->GetComponent<engine::Image>()) img->color = buttonClickColor;
    if (k < static_cast<int>(softboardEquiations.size())) Show(softboardEquiations[k], true);
    if (k < static_cast<int>(electrolysisTypeObject.size())) Show(electrolysisTypeObject[k], true);
    SetText(eletrolysisTypeText.get(), t.title);
    // A case with no caption of its own leaves the text as it was, so the previous case's wording
    // stays until another case replaces it.
    if (!t.plateCaption.empty()) SetText(plateComponentName.get(), t.plateCaption);
    if (!t.cathodeLabel.empty()) SetText(cathodRodText.get(), t.cathodeLabel);
    if (!t.anodeLabel.empty()) SetText(anodeRodText.get(), t.anodeLabel);
    if (auto* p = ElectroParts::Plate(settings.bus))
        if (k < static_cast<int>(plateMaterials.size()) && plateMaterials[k])
            for (auto& powder : p->metalPowder) GiveMaterial(powder, plateMaterials[k]);

    auto* rod = ElectroParts::Rod(settings.bus);
    // The holder has two forms, and each call shows one and hides the other. The gas cells don't
    // call this, because they hide the holder's parent altogether.
    auto rodForm = [&](bool plating) {
        if (!rod) return;
        Show(rod->slidingRodElectroplating, plating);
        Show(rod->slidingRodElectrolysis, !plating);
    };
    const auto c = static_cast<ElectroCase>(k);
    switch (c) {
        case ElectroCase::Copper:
        case ElectroCase::Silver: {
            bool copper = c == ElectroCase::Copper;
            // The stirrer comes with the salt the plate tips (shown with the case, it stood in the
            // still water before there was anything to stir).
            Show(beakerObject, true);
            Show(copper ? brassKey : brassSpoon, true);
            // The brass key or spoon stands in the cathode's place here, so the rod is hidden. The
            // lead bromide case shows it again.
            Show(cathodeRod, false);
            rodForm(true);
            GiveMaterial(anodeRod, copper ? copperMatRod : silverMatRod);
            GiveMaterial(rodCutOff, copper ? copperMatRod : silverMatRod);
            GiveMaterial(copper ? brassKey : brassSpoon, brassMat);
            break;
        }
        case ElectroCase::LeadBromide:
            // A case's pieces wake with their apparatus the first time it is shown: each starts
            // from its reset, as a piece already awake does at the clear-down.
            if (auto* bowl = ElectroParts::Bowl(settings.bus)) bowl->LeadBromideReset();
            if (auto* burner = ElectroParts::Burner(settings.bus)) burner->PutOut();
            Show(plate, false);
            Show(leadBromidePowder, true);
            Show(cathodeRod, true);
            if (auto* bowl = ElectroParts::Bowl(settings.bus)) Show(bowl->collectGasButton, true);
            rodForm(true);
            for (auto* rodObject : {&anodeRod, &cathodeRod, &rodCutOff}) GiveMaterial(*rodObject, carbonRodMat);
            // No salt to stir here: the electrodes may go down at once.
            if (rod) Lock(rod->slidingRodButton, true);
            break;
        case ElectroCase::Alumina:
            if (auto* alumina = ElectroParts::Alumina(settings.bus)) alumina->ResetAluminium();
            Show(rodCanvas, false);
            Show(graphiteCanvas, true);
            if (auto* alumina = ElectroParts::Alumina(settings.bus)) Show(alumina->aluminiumOxideBeaker, true);
            // Must come after the clear-down, which sets the reading to 10.
            if (auto* supply = ElectroParts::Supply(settings.bus)) supply->SetVoltage(50);
            rodForm(false);
            break;
        case ElectroCase::Brine:
        case ElectroCase::Water: {
            auto* cell = ElectroParts::Cell(settings.bus, c == ElectroCase::Brine);
            Show(waterBrineCanvas, true);
            for (auto* o : {&slidingRodParent, &plate, &rodConnectStand, &rodCanvas}) Show(*o, false);
            // No electrodes to lower: the gas cell's own stand in the water.
            if (rod && rod->slidingRodButton) Show(rod->slidingRodButton->gameObject(), false);
            if (cell) {
                cell->ResetCell();
                // The gas tests are shown from the start but stay locked until ClockStep passes
                // the run's end mark and frees both.
                Lock(cell->anodeGasTestButton, false);
                Lock(cell->cathodeTestButton, false);
                Show(cell->buttonGroup, true);
            }
            break;
        }
    }
    const std::string& jump = settings.steps[k].jump;
    if (!jump.empty()) {
        // The first case opens the bench: its step is only jumped to once the guidance has begun.
        if (c != ElectroCase::Copper || GuidanceCounter() > 0) JumpToStep(jump);
        // Runs even when the jump above was held back, so the copper case chosen at opening is
        // noted too.
        SaveResumeStep(jump, false);
    }
}

// Works as a toggle: pressing again closes the list, and opening it closes the other one. The step
// and the tour event are sent on opening only, while the button colours are set on either press.
void ElectroCases::SelectElectroplating() {
    bool wasOpen = isElectroPlatingCotinerDown;
    isElectrolysisContainerDown = false;
    isElectroPlatingCotinerDown = !wasOpen;
    Show(electrolysisContainer, false);
    Show(electroplatingContainer, !wasOpen);
    if (!wasOpen && !settings.openPlatingStep.empty()) ReportStepAtGate(settings.openPlatingStep);
    if (!wasOpen) TourSaw(settings.bus, "OpenPlating");
    auto* clock = ElectroParts::Clock(settings.bus);
    // The colours come from the clock's fields, not from the fields of the same names in this
    // class; a scene without a clock leaves both buttons as they are.
    if (clock) {
        if (electroplatingButton) electroplatingButton->color = clock->buttonClickColor;
        if (electrolysisButton) electrolysisButton->color = clock->buttonUnClickColor;
    }
}

void ElectroCases::SelectElectrolysis() {
    bool wasOpen = isElectrolysisContainerDown;
    isElectroPlatingCotinerDown = false;
    isElectrolysisContainerDown = !wasOpen;
    Show(electroplatingContainer, false);
    Show(electrolysisContainer, !wasOpen);
    // Each opening of the list answers the list step the guidance is at, if it is at one: opening
    // the list twice, or out of turn, moves nothing on.
    if (!wasOpen) {
        // Several steps may ask for this list to be opened, so each is offered in turn and the
        // gate decides which one counts.
        for (const auto& step : settings.listSteps) ReportStepAtGate(step);
        TourSaw(settings.bus, "OpenElectrolysis");
    }
    auto* clock = ElectroParts::Clock(settings.bus);
    if (clock) {
        if (electrolysisButton) electrolysisButton->color = clock->buttonClickColor;
        if (electroplatingButton) electroplatingButton->color = clock->buttonUnClickColor;
    }
}

// ---- the run clock ----

void ElectroClock::Awake() { PerChannel<ElectroClock>::Publish(settings.bus, this); }

void ElectroClock::FixedUpdate() { ClockStep(); }

// Example with noticedZoomDegrees at 3: the step comes up at a view of 60, the student first zooms
// out to 65, and the reference follows to 65, so the step counts at 62. Away from the step the
// reference is dropped to -1 and only a view below 50 counts; exactly 50 does not.
void ElectroClock::Update() {
    if (isZoomOrbitCHelp || settings.zoomStep.empty()) return;
    auto* cam = engine::Camera::main();
    if (!cam) return;
    const float fov = cam->fieldOfView;
    if (!AtStep(settings.zoomStep)) zoomStepFieldOfView_ = -1;
    else if (zoomStepFieldOfView_ < 0) zoomStepFieldOfView_ = fov;
    else zoomStepFieldOfView_ = std::max(zoomStepFieldOfView_, fov);  // zoomed out first: from there
    const bool noticed = zoomStepFieldOfView_ >= 0 && fov <= zoomStepFieldOfView_ - noticedZoomDegrees;
    if (fov >= 50 && !noticed) return;
    // Latches the report so that it goes out once; ResetScene clears it.
    isZoomOrbitCHelp = true;
    zoomStepFieldOfView_ = -1;
    ReportStep(settings.zoomStep);
}

void ElectroClock::ShowClock() {
    // The small addition guards the floor against float rounding. With a physics step of 0.02 s,
    // 50 steps make one second, but a product a hair under 1 would still show 0.
    int shown = static_cast<int>(std::floor(timerCount * engine::Time::fixedDeltaTime + 1e-4f));
    std::string text = ClockText(shown);
    minutes = text.substr(0, 2);
    // In "02 : 05" the seconds begin at index 5, after the two minute digits, a space, the colon
    // and another space.
    seconds = text.substr(5, 2);
    SetText(TimerValue.get(), text);
}

void ElectroClock::ShowDone(bool on) {
    finished = on;
    Show(electroplatingDoneMssg, on);
    if (on) TourSaw(settings.bus, "RunEnded");
}

// Ends a run's current and frees the raise control. For a gas cell the wires are hidden here as
// well, since that case has no electrodes to raise.
void ElectroClock::PowerOff(bool gasCell) {
    auto* supply = ElectroParts::Supply(settings.bus);
    if (supply) supply->SwitchOff();
    auto* rod = ElectroParts::Rod(settings.bus);
    if (gasCell && rod) rod->ShowWires(false);
    if (rod) Lock(rod->rodUpButton, true);
}

// Runs once per physics step and ends a run by itself at its mark. The marks are counts of steps,
// not seconds. Each case returns before tick() while its own condition to run is not met, so the
// clock stands still rather than resetting.
void ElectroClock::ClockStep() {
    auto* cases = ElectroParts::Cases(settings.bus);
    auto* supply = ElectroParts::Supply(settings.bus);
    if (!cases || cases->current < 0) return;
    const bool on = supply && supply->ispowersupplyOn;
    const ElectroMarks& m = settings.marks;
    const auto c = static_cast<ElectroCase>(cases->current);
    auto tick = [&] {
        timerCount += 1;
        ShowClock();
    };
    // Strictly past the mark: an end mark of 500 ends the run on step 501. The cells bench below
    // compares with >= and ends on step 500 for the same mark.
    auto ended = [&](float mark) { return timerCount > mark; };

    if (settings.cellsCopy) {
        // The cells bench: one rod run, ended at one mark.
        if (!on) return;
        tick();
        // The cathode greys over as the metal is deposited on it.
        auto* rod = ElectroParts::Rod(settings.bus);
        // At half of oneEnd the colour is midway between brass and zinc, and it reaches the full
        // zinc colour on the step that ends the run.
        if (cases->brassKey && cases->brassMat && rod && rod->zincMat)
            Tint(cases->brassKey.get(),
                 engine::Color::Lerp(cases->brassMat->color(), rod->zincMat->color(), timerCount / m.oneEnd));
        if (timerCount >= m.oneEnd) {
            ShowDone(true);
            PowerOff(false);
        }
        return;
    }
    switch (c) {
        case ElectroCase::Copper:
        case ElectroCase::Silver: {
            if (!on) return;
            tick();
            float end = c == ElectroCase::Copper ? m.copperEnd : m.silverEnd;
            // The key (or spoon) takes the anode's metal as the run goes on.
            engine::GameObject* piece = (c == ElectroCase::Copper ? cases->brassKey : cases->brassSpoon).get();
            auto& metal = c == ElectroCase::Copper ? cases->copperMatRod : cases->silverMatRod;
            if (piece && metal && cases->brassMat)
                Tint(piece, engine::Color::Lerp(cases->brassMat->color(), metal->color(), timerCount / end));
            // Equality works on this float because it starts at 0 and grows by exactly 1, so a
            // whole-number mark is met on one step. A fractional mark would never match. `supply`
            // needs no null test here, as `on` is only true when there is one.
            if (timerCount == m.erosion) supply->StartCoroutine(supply->CopperErosion());
            if (ended(end)) {
                ShowDone(true);
                // Switching off also stops the count: the next step finds `on` false and returns,
                // so the end is not announced again and the readout keeps the final time.
                PowerOff(false);
            }
            break;
        }
        case ElectroCase::LeadBromide: {
            auto* bowl = ElectroParts::Bowl(settings.bus);
            // This run goes by the molten state of the bowl, not by the switch, so `supply` may be
            // null in this case and is tested before use.
            if (!bowl || !bowl->isSolidToLiquidLB) return;
            tick();
            if (timerCount == m.gasOn) {
                bowl->GasFlow(true);
                Show(bowl->leadDrop, true);
                // The control is offered again only if no gas has been collected in this run;
                // otherwise it is hidden.
                Show(bowl->collectGasButton, !bowl->collected);
                if (bowl->collectGasButton)
                    if (auto* b = bowl->collectGasButton->GetComponent<engine::Button>()) b->interactable = true;
                TourSaw(settings.bus, "GasOn");
            }
            if (timerCount == m.gasOff) {
                bowl->GasFlow(false);
                if (bowl->collectGasButton)
                    if (auto* b = bowl->collectGasButton->GetComponent<engine::Button>()) b->interactable = false;
                TourSaw(settings.bus, "GasOff");
            }
            if (ended(m.leadEnd)) {
                // Clearing this is what ends the lead bromide run; with it still set, every later
                // step would tick and announce the end again.
                bowl->isSolidToLiquidLB = false;
                ShowDone(true);
                PowerOff(false);
                if (supply) Show(supply->voltageValue, true);
                if (bowl->whiteSmokePS) bowl->whiteSmokePS->Stop();
                if (auto* burner = ElectroParts::Burner(settings.bus)) burner->PutOut();
            }
            break;
        }
        case ElectroCase::Alumina: {
            auto* cell = ElectroParts::Alumina(settings.bus);
            if (!on || !cell) return;
            tick();
            if (timerCount == m.aluminaView) Show(cell->atomicStructure_Aluminium, true);
            if (timerCount == m.aluminaBubbles) cell->StartCollecting();
            if (ended(m.aluminaEnd)) {
                cell->isMoltenCollect = false;
                ShowDone(true);
                PowerOff(false);
                Show(supply->anode_Aluminium, false);
                Show(supply->cathode_Aluminium, false);
                // Only the particle systems are stopped here; the bubble objects themselves are
                // hidden later by DelayCuttOff, after a reset.
                for (auto& b : cell->particleBubble)
                    if (b)
                        if (auto* ps = b->GetComponent<engine::ParticleSystem>()) ps->Stop();
            }
            break;
        }
        case ElectroCase::Brine:
        case ElectroCase::Water: {
            // Brine and water share this branch. The flag picks the cell, and further down the
            // case picks the end mark.
            auto* cell = ElectroParts::Cell(settings.bus, c == ElectroCase::Brine);
            if (!on || !cell) return;
            tick();
            if (timerCount == m.cellGas) cell->StartLevels();
            if (ended(c == ElectroCase::Brine ? m.brineEnd : m.waterEnd)) {
                cell->StopGas();
                Show(cases->gassTestBParent, true);
                Show(cell->buttonGroup, true);
                Lock(cell->anodeGasTestButton, true);
                Lock(cell->cathodeTestButton, true);
                ShowDone(true);
                // True because the electrodes of a gas cell stand in the water, so the wires are
                // taken away here instead of by raising the rod.
                PowerOff(true);
                Show(supply->anode_WaterBrine, false);
                Show(supply->cathode_WaterBrine, false);
            }
            break;
        }
    }
}

// Runs for the reset control and, through DisableButtonsClick, before every choice of case. It
// therefore resets the pieces of all cases, not just the current one, and tests each for null
// because a scene may lack some of them.
void ElectroClock::ResetScene() {
    BenchClock::Run();
    auto* cases = ElectroParts::Cases(settings.bus);
    auto* supply = ElectroParts::Supply(settings.bus);
    auto* rod = ElectroParts::Rod(settings.bus);
    if (supply) supply->count = 0;
    if (auto* plate = ElectroParts::Plate(settings.bus)) plate->ResetPlate();
    if (auto* beaker = ElectroParts::Beaker(settings.bus)) beaker->SetCaption(settings.restingCaption);
    if (rod) rod->PutBack();
    // Zeroed before ShowClock so that the readout goes back to "00 : 00".
    timerCount = 0;
    ShowClock();
    if (supply) supply->SwitchOff();
    if (supply) Show(supply->voltageValue, false);
    if (cases) {
        Show(cases->atomicStructures, false);
        Show(cases->gassTestBParent, false);
    }
    ShowDone(false);
    isZoomOrbitCHelp = false;
    if (supply) {
        supply->rodCuttOffUp = 0;
        supply->ShowWear(0);
    }
    if (auto* bowl = ElectroParts::Bowl(settings.bus)) bowl->LeadBromideReset();
    if (auto* burner = ElectroParts::Burner(settings.bus)) burner->PutOut();
    if (auto* alumina = ElectroParts::Alumina(settings.bus)) alumina->ResetAluminium();
    for (bool brine : {true, false})
        if (auto* cell = ElectroParts::Cell(settings.bus, brine)) cell->ResetCell();
    if (cases) {
        // The plated piece goes back to bare brass, the deposit of the cells bench with it.
        for (auto* piece : {&cases->brassKey, &cases->brassSpoon, &cases->addedRod})
            if (*piece && cases->brassMat) Tint(piece->get(), cases->brassMat->color());
        Show(cases->addedRod, false);
    }
    // The guidance goes back to the case's first bench step with the bench: left where it was, a
    // reset mid-run kept the run's "press Raise electrodes" over electrodes already raised.
    if (cases && cases->current >= 0 && !ElectroTour::On(settings.bus)) {
        const std::string& jump = settings.steps[cases->current].jump;
        // Moves the guidance only backwards: a reset made before the case's first step is reached
        // leaves it where it is. When the reset comes from a new choice, this still uses the old
        // case, and ShowCase then jumps to the new one.
        if (!jump.empty() && GuidanceCounter() > StepIndex(jump)) JumpToStep(jump);
    }
    // Called by its name, so renaming the method means changing this string too. A choice of case
    // starts the same two-second delay, as it resets the bench first.
    Invoke("DelayCuttOff", 2);
    TourSaw(settings.bus, "Reset");
}

void ElectroClock::DelayCuttOff() {
    // Two seconds after a reset: the anode shows whole again, for whichever case is chosen now.
    if (auto* supply = ElectroParts::Supply(settings.bus)) {
        // A run started within the two seconds has wear of its own to show, so everything is left
        // alone, the alumina part below included; carrying on would draw the new run's anode whole
        // again.
        if (supply->ispowersupplyOn) return;
        supply->rodCuttOffUp = 0;
        supply->ShowWear(0);
    }
    if (auto* alumina = ElectroParts::Alumina(settings.bus)) {
        alumina->ShowBurn(0);
        for (auto& b : alumina->particleBubble) Show(b, false);
    }
}

}  // namespace kit
