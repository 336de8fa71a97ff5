/*
 * Fits the kit's tabbed lab to this activity: the settings and tab tree it starts from, the title
 * text, and the hooks that pass bench steps and panel presses on to the experiments' controllers.
 * Those controllers are reached through their static instances behind a null test, so an
 * experiment without a live controller is simply passed over. ExperimentObject forwards
 * distillation steps and offers the reset hint, while InferencePanelSetText::Update turns one
 * lowering press into the next move of the formation, the distillation or the petroleum timeline.
 */
#include "experiments/chemistry/coal_petroleum/LabFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/coal_petroleum/Distillation.h"
#include "experiments/chemistry/coal_petroleum/Formation.h"
#include "experiments/chemistry/coal_petroleum/Petroleum.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/panels/InferencePanel.h"

namespace coal_petroleum {

using engine::GameObject;

bool TourOn() { return kit::GuidedTour::IsOn(kModule); }

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.tourSequence = kTourSequence;
    s.specialHints = {{"Coal", "Click here to understand Coal formation process"},
                      {kPetroleum, std::string("Click here to understand process of formation of ") + kPetroleum}};
    // The tour points at "Coal" first on its way to either coal experiment.
    s.tourTabs = {{kFormation, {"Coal"}}, {kDistillation, {"Coal"}}};
    // Both landscapes are listed because their own controllers drive them; the distillation is
    // left out, as its parts go through ExperimentObject's steps.
    s.selfRunExperiments = {kFormation, kPetroleum};
    s.closeRowsOnChoice = s.closeRowsOnChoiceInTour = true;  // the chosen bench is not left under its row
    s.objectiveGoesOnChoice = true;  // its "Choose a tab above to begin" stood over the bench's layers
    s.bubbleAtPart = true;
    s.hideBackButtonInBrowser = true;
    s.tourLocksExperimentTabs = true;  // the petroleum tab, on the bar itself, opened under the camera lesson
    return s;
}

// The names repeat kFormation, kDistillation and kPetroleum letter for letter. Renaming a tab here
// alone would part it from the constants that the settings and hints are keyed by.
const char* BuiltInTabTree() {
    return R"({"levels": 2, "mainTabs": [
        {"name": "Coal", "subTabs": [{"name": "Formation of Coal"}, {"name": "Destructive Distillation of Coal"}]},
        {"name": "Petroleum and Natural gas", "subTabs": []}]})";
}

namespace {
// The text is looked up again on each call, so no pointer is kept across a rebuilt UI. The path
// depends on child order: if a step of it is missing, this gives null, SetTitle does nothing and
// Title returns an empty string.
engine::Component* TitleText() {
    GameObject* ui = kit::FindAnyIfAny("UIManager");
    GameObject* holder = ui ? kit::ChildPath(ui, {0, 1, 3, 0, 0}) : nullptr;
    return holder ? kit::FindTextComponent(holder) : nullptr;
}
}  // namespace

void SetTitle(const std::string& text) {
    if (auto* t = TitleText()) kit::SetText(t, text);
}

std::string Title() {
    auto* t = TitleText();
    return t ? kit::GetText(t) : std::string();
}

// The base Start runs first, so the hints written here are the ones that stay. A tab is matched by
// its object's name, and its hint text sits under child 1 of its child 1.
void UIManager::Start() {
    kit::TabbedLabUI::Start();
    const std::pair<const char*, std::string> hints[] = {
        {kFormation, std::string("Click here to understand ") + kFormation + " process"},
        {kDistillation, std::string("Click here to start ") + kDistillation}};
    for (auto& b : experimentTabs)
        for (const auto& [name, hint] : hints)
            if (b && b->gameObject()->name == name)
                if (auto* t = kit::FindTextComponent(kit::ChildIfAny(kit::ChildIfAny(b->gameObject(), 1), 1)))
                    kit::SetText(t, hint);
}

// ---- the experiments' sequencer -----------------------------------------------------------------

void ExperimentObject::OnPartEvent(kit::InteractiveObjectTrigger* part, const std::string& eventName) {
    // The burner's click also brings up its flame slider.
    if (part && part->gameObject()->name == "Burner") EventManager::TriggerEvent("oohii", std::string());
}

// Picks the distillation's reaction by event name and ends without waiting for it. The advance
// flag is left as the caller set it.
engine::Routine ExperimentObject::OnStepDone(engine::Ref<kit::InteractiveObjectTrigger>, std::string eventName,
                                             bool*) {
    if (auto* d = DistillationofcoalController::instance.get()) {
        if (eventName == "Conical_Flask") d->ontube_pipe();
        if (eventName == "on") d->playcloudone();
    }
    co_return;
}

// The search begins at `go` itself, so an object that carries the sequencer is its own experiment;
// passing the root without finding one gives null.
ExperimentObject* ExperimentOf(GameObject* go) {
    while (go && !go->GetComponent<ExperimentObject>()) {
        engine::Transform* up = go->transform()->parent();
        go = up ? up->gameObject() : nullptr;
    }
    return go ? go->GetComponent<ExperimentObject>() : nullptr;
}

void ShowResetImagesOf(GameObject* go) {
    if (ExperimentObject* e = ExperimentOf(go)) e->showresetimages();
}

void ExperimentObject::showresetimages() { StartCoroutine(ResetImagesWhenPanelDown()); }

engine::Routine ExperimentObject::ResetImagesWhenPanelDown() {
    while (InferencePanelSetText::instance && InferencePanelSetText::instance->UP) co_await engine::NextFrame();
    // The button and tour tests come after the waits, so a tour switched on in the meantime still
    // keeps the hint away.
    co_await engine::WaitForSeconds(1);
    if (!resetButton || TourOn()) co_return;
    GameObject* hint = kit::ChildIfAny(resetButton->gameObject(), 1);
    if (!hint) co_return;
    kit::Show(hint, true);
    // Copied by value into the click handler, which runs after this routine has ended.
    const std::string name = gameObject()->name;
    if (auto* t = kit::FindTextComponent(kit::ChildIfAny(hint, 1)))
        kit::SetText(t, name == kDistillation ? "Reset to perform the experiment again." : "Reset to play again.");
    if (GameObject* holder = kit::ChildIfAny(kit::ChildIfAny(hint, 2), 1))
        if (auto* b = holder->GetComponent<engine::Button>()) {
            // The hint can be offered repeatedly on the same button; without clearing, one click
            // would publish "resetExperiment" once for each earlier offer.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([name] { EventManager::TriggerEvent("resetExperiment", name); });
        }
}

// ---- the inference panel ----------------------------------------------------------------------------

void InferencePanelSetText::Update() {
    // Read before the base Update, which sees the same press and may start lowering the panel;
    // read afterwards, the lowering press could be missed.
    up1 = IsUp();
    InfoTextController* info = InfoTextController::instance.get();
    const bool infoShown = info && info->gameObject()->activeInHierarchy() && info->Showing();
    // A formation text on screen counts as well as a raised panel, so up1 may be false further
    // down; the petroleum branch tests it again for that reason.
    const bool lowering = engine::Input::GetMouseButtonDown(0) && (up1 || infoShown);
    kit::InferencePanel::Update();
    if (!lowering) return;
    if (info && info->gameObject()->activeInHierarchy()) info->Addcount();
    // The test is whether Popdown is set, not whether it is visible. When it is set, the gas test
    // below is skipped, so one press calls Inforeset at most once.
    if (Popdown && TourOn()) {
        kit::Show(Popdown, false);
        if (auto* d = DistillationofcoalController::instance.get()) d->Inforeset();
    } else if (up1 && TourOn()) {
        if (auto* d = DistillationofcoalController::instance.get())
            if (d->gameObject()->activeInHierarchy() && d->GasEscaping()) d->Inforeset();
    }
    if (auto* p = Petroleum_NaturalGas::instance.get())
        if (p->gameObject()->activeInHierarchy() && up1) {
            // The timeline goes on to the milestone the student chose (in the tour as well, where
            // the next milestone may have been pressed before the panel came up).
            p->Setmilestone(p->clickedmilestonestore);
            if (TourOn() && !doonce1) {
                if (auto* sea = infotextseacontroller::instance.get()) sea->lastone();
                doonce1 = true;
            }
        }
}

}  // namespace coal_petroleum
