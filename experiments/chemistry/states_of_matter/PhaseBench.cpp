#include "experiments/chemistry/states_of_matter/PhaseBench.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "experiments/chemistry/states_of_matter/Magnifier.h"
#include "experiments/chemistry/states_of_matter/PhaseRuns.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace StatesOfMatter {

// ---- SelectBeakers ----

void SelectBeakers::Start() {
    // Only the ice container runs the section's tour.
    if (gameObject()->name == kIce)
        StartTourIfOn();
    else
        LogCameraPosition();
    // The burner goes on acting on the container picked before a reload: its bench is back on the
    // tripod, and the panels stand where their flags say, so what the student sees agrees with
    // what the lab remembers.
    if (gameObject()->name != Kept().current) return;
    if (auto* swap = GetComponent<EnableDisable>()) swap->CallEnableDisable();
    auto place = [&](const char* panel, bool shown, int side) {
        auto* go = Under(phaseChangeUIRoot.get(), panel, this);
        if (auto* rect = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr)
            rect->anchoredPosition.x = shown ? kPanelShownX[side] : kPanelHiddenX[side];
    };
    place("PhaseChange", Kept().isShown, 0);
    place("Temperature", Kept().isTemperaturePanelShown, 1);
    StartCoroutine(ReportKeptPick());
}

namespace {
// The step each container's pick reports.
const std::pair<const char*, const Lab::Step*> kPickSteps[] = {
    {kIce, &kIcePicked}, {kEthanol, &kEthanolPicked}, {kIodine, &kIodinePicked}, {kDryIce, &kDryIcePicked}};
}  // namespace

engine::Routine SelectBeakers::ReportKeptPick() {
    // The container kept across a reload is back on the tripod as if just picked: the hint goes on
    // from its pick (the burner for it), not back to the ice's. It waits a frame for the section's
    // opening, which sends the guidance to the section's first step.
    co_await engine::NextFrame();
    if (Kept().currentExperiment != SectionOf(kSectionRoots[1]) || InstructionModeOn()) co_return;
    for (const auto& [name, step] : kPickSteps)
        if (gameObject()->name == name) kit::ReportStep(*step);
}

void SelectBeakers::Paint(const std::shared_ptr<engine::Material>& m) {
    for (auto& r : beakers)
        if (r && m) r->set_sharedMaterial(m);
}

void SelectBeakers::OnMouseOver() {
    if (InstructionModeOn()) return;
    Paint(highlightMaterial);
    kit::Show(overheadCanvas, true);
}

void SelectBeakers::OnMouseExit() {
    Paint(originalMaterial);
    if (gameObject()->name == kIce) Paint(originalMaterial2);
    kit::Show(overheadCanvas, false);
}

void SelectBeakers::OnMouseDown() {
    Paint(originalMaterial);
    kit::Show(overheadCanvas, false);
    const std::string& name = gameObject()->name;
    Kept().current = name;
    if (name == kIce) {
        kit::ReportStep(kIcePicked);
        StartCoroutine(ResetExperiment(engine::Ref<engine::Behaviour>(iceScript.get())));
    } else if (name == kEthanol) {
        kit::ReportStep(kEthanolPicked);
        StartCoroutine(ResetExperiment(engine::Ref<engine::Behaviour>(ethanolScript.get())));
    } else if (name == kIodine) {
        kit::ReportStep(kIodinePicked);
        StartCoroutine(ResetExperiment(engine::Ref<engine::Behaviour>(iodineScript.get())));
    } else if (name == kDryIce) {
        kit::ReportStep(kDryIcePicked);
    }
    auto slide = [&](const char* panel, float x) { Slide(Under(phaseChangeUIRoot.get(), panel, this), 0, x, 0.75f, true); };
    // Both panels slide to where their tabs show them, so that the flags below, which say they are
    // shown, hold and the next press of a tab hides its panel.
    slide("PhaseChange", kPanelShownX[0]);
    slide("Temperature", kPanelShownX[1]);
    Kept().isShown = true;
    Kept().isTemperaturePanelShown = true;
    if (InstructionModeOn()) steps[1] = true;
}

engine::Routine SelectBeakers::ResetExperiment(engine::Ref<engine::Behaviour> experiment) {
    if (!experiment) co_return;
    experiment->StopAllCoroutines();
    engine::GameObject* go = experiment->gameObject();
    go->SetActive(false);
    co_await engine::WaitForSeconds(0.25f);
    if (experiment) experiment->gameObject()->SetActive(true);
}

void SelectBeakers::InstructionNextClick(int index) {
    SectionTour::InstructionNextClick(index);
    if (index == 1) {
        OnMouseDown();
        if (auto* c = GetComponent<engine::Collider>()) c->set_enabled(false);
    } else if (index == 2) {
        if (burnerScript) burnerScript->OnMouseDown();
    }
}

void SelectBeakers::Meshes(bool on) {
    for (auto& c : meshes)
        if (c) c->set_enabled(on);
}

engine::Routine SelectBeakers::Tour() {
    Meshes(false);
    Opening();
    co_await engine::WaitUntil([this] { return Step(0); });
    Next("1. Objective", "2. Click on container");
    while (!Step(1)) {
        if (!meshes.empty() && meshes[0]) meshes[0]->set_enabled(true);
        co_await engine::NextFrame();
    }
    Next("2. Click on container", "3. Burner");
    while (!Step(2)) {
        if (Kept().burnerStarted) steps[2] = true;
        co_await engine::NextFrame();
    }
    Next("3. Burner", "4. Hover Mouse");
    while (!Step(3)) {
        if (Kept().mouseHover) steps[3] = true;
        co_await engine::NextFrame();
    }
    Kept().burnerStarted = false;
    Kept().mouseHover = false;
    Next("4. Hover Mouse", "5. Tablet");
    co_await engine::WaitUntil([this] { return Step(4); });
    Next("5. Tablet", "6. Settings");
    while (!Step(5)) {
        Meshes(true);
        co_await engine::NextFrame();
    }
    Meshes(false);
    co_await Closing();
    Kept().burnerStarted = false;
}

// ---- OnBurnerClick ----

bool OnBurnerClick::Lit() const { return fireEffect && fireEffect->activeSelf(); }

void OnBurnerClick::OnMouseOver() { PointerPicture(handCursor); }
void OnBurnerClick::OnMouseExit() { PointerPicture(nullptr); }
void OnBurnerClick::OnDisable() { DisableBurner(); }
void OnBurnerClick::DisableBurner() { kit::Show(fireEffect, false); }

void OnBurnerClick::OnMouseDown() {
    const std::string& current = Kept().current;
    if (Lit()) {
        kit::Show(fireEffect, false);
        if (current == kIce && mainExperimentScript) {
            mainExperimentScript->StopCoroutine("IceMeltingVapour");
            mainExperimentScript->StartCoroutine("StopBurner");
        } else if (current == kEthanol && ethanolExperimentScript) {
            ethanolExperimentScript->StopCoroutine("EthanolHeat");
            ethanolExperimentScript->StopCoroutine("WaterHeat");
            ethanolExperimentScript->StartCoroutine("StopBurnerForEthanol");
            ethanolExperimentScript->StartCoroutine("StopBurnerForWater");
        } else if (current == kIodine && iodineExperimentScript) {
            // The heating's vapour and its beaker of ice belong under a lit burner: put out, they come
            // no more (they came back over the unlit burner, the hint asking for the ice), and the
            // hint goes back to lighting it. The crystals' slow sublimation runs on.
            iodineExperimentScript->StopCoroutine("HeatIodineCrystals");
            iodineExperimentScript->StartCoroutine("IodineBurnerSwitchOff");
            const int at = kit::GuidanceCounter();
            if (at > kit::StepIndex(kIodineHeated) && at <= kit::StepIndex(kIceBeakerBrought))
                kit::JumpToStep(kIodineHeated);
        }
        return;
    }
    kit::Show(fireEffect, true);
    if (current == kIce && mainExperimentScript) {
        mainExperimentScript->StopCoroutine("StopBurner");
        mainExperimentScript->StartCoroutine("IceMeltingVapour");
        kit::ReportStep(kIceHeated);
    } else if (current == kEthanol && ethanolExperimentScript) {
        ethanolExperimentScript->StopCoroutine("StopBurnerForEthanol");
        ethanolExperimentScript->StopCoroutine("StopBurnerForWater");
        ethanolExperimentScript->StartCoroutine("EthanolHeat");
        ethanolExperimentScript->StartCoroutine("WaterHeat");
        kit::ReportStep(kEthanolHeated);
    } else if (current == kIodine && iodineExperimentScript) {
        engine::Debug::Log("Conducting experiment Iodine");
        // Putting the burner out leaves the heating running; lighting it again starts the heating
        // afresh rather than a second copy beside the first (which shrank the crystals twice over),
        // and ends the putting out (which would take the vapour away under a lit burner).
        for (const char* running : {"HeatIodineCrystals", "iodineCrystalsSublimation", "IodineBurnerSwitchOff"})
            iodineExperimentScript->StopCoroutine(running);
        iodineExperimentScript->StartCoroutine("HeatIodineCrystals");
        kit::ReportStep(kIodineHeated);
    }
    if (Kept().phaseTour) Kept().burnerStarted = true;
}

// ---- the coolants ----

void WaterCoolant::OnMouseDown() {
    const std::string& name = gameObject()->name;
    if (name == "CoolantBeaker") {
        kit::Show(coolantBeakerInPosition, true);
        if (coolWaterScript) coolWaterScript->StartCoroutine("CoolWater");
        gameObject()->SetActive(false);
        kit::ReportStep(kCoolantBrought);
    } else if (name == "CoolantInPosition") {
        if (auto* a = GetComponent<engine::Animator>()) a->Play("watercoolanttilt");
    }
}

void IodineCoolant::OnMouseDown() {
    const std::string& name = gameObject()->name;
    if (name == "IceBeaker") {
        if (iodineExperimentScript) iodineExperimentScript->StartCoroutine("CoolIodineVapours");
        gameObject()->SetActive(false);
        kit::ReportStep(kIceBeakerBrought);
    } else if (name == "IceBeakerInPosition") {
        if (auto* a = GetComponent<engine::Animator>()) a->Play("IodineCrystalsTilt");
        kit::ReportStep(kIceBeakerTilted);
    }
}

}  // namespace StatesOfMatter
