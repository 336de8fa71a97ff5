// The guided tour's narration: after the camera lesson the frame leads through the seven
// experiments (each tab's hint, each experiment's hint, a bubble at each awaited part); the card
// names what comes next, by what it is, and its Next does that for the student.
#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/fire_and_flame/FireControl.h"
#include "experiments/chemistry/fire_and_flame/FlameActivities.h"
#include "experiments/chemistry/fire_and_flame/LabFrame.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"

namespace FireAndFlame {

using engine::Button;
using engine::GameObject;

namespace {

// Null counts as not showing, so the result of a child lookup can be passed straight in. An object
// that is on under a parent that is off does not count either.
bool Up(GameObject* go) { return go && go->activeInHierarchy(); }

// The part's step is on and not yet answered (its press is still to come).
bool Awaiting(kit::InteractiveObjectTrigger* part) {
    // The enabled capsule collider is the sign that a part may be pressed. A part without one is
    // never taken as awaited.
    auto* c = part->gameObject()->GetComponent<engine::CapsuleCollider>();
    return c && c->enabled();
}

// The running experiment's object under the controller, when it is showing.
GameObject* Running(const std::string& experiment) {
    // Uses `find`, as indexing the dictionary with an unknown name would add an empty entry. No
    // controller, an unknown name and a hidden object all give null.
    Controller* c = Controller::instance.get();
    if (!c) return nullptr;
    auto it = c->dictionary.find(experiment);
    return it != c->dictionary.end() && Up(it->second.get()) ? it->second.get() : nullptr;
}

// Passes null through, so callers can chain it on Running without a check of their own.
template <class T>
T* In(GameObject* go) {
    return go ? go->GetComponentInChildren<T>() : nullptr;
}

// The drag a fire scene waits for once its agent is chosen.
std::string DragOf(const FireScene& scene, bool electric) {
    // The extinguisher has the same name in both scenes, while the water part is "moving_part" in
    // the building scene and "Water nozel" in the electric one. Update lists these same three
    // strings to turn Next off, so they must change together.
    if (scene.agent() == "co2") return "Fire Extinguisher";
    return electric ? "Water nozel" : "moving_part";
}

}  // namespace

InstructionDataScript::InstructionDataScript() { firstExperimentAfterOrbit = kExperiments.front(); }

// The card starts hidden and stays so until Update finds a narration for the awaited step.
void InstructionDataScript::Start() {
    kit::GuidedTour::Start();
    if (narrationCard) narrationCard->SetActive(false);
    if (nextButton) nextButton->onClick.AddListener([this] { showNextHelp(); });
}

// Until this flag is set AwaitedStep returns "", which keeps the card hidden and Next off
// throughout the camera lesson.
void InstructionDataScript::AfterOrbitLesson() { lessonDone_ = true; }

// The first match wins, so the order is the rule: closing message, reset hint, tab hints,
// experiment hint, and only then the running experiment's own steps. A hint still showing
// therefore hides any step behind it. Tabs are tried from the last in the list to the first.
std::string InstructionDataScript::AwaitedStep() const {
    if (!isInstructionClick || !lessonDone_) return "";
    UIManager* ui = UIManager::instance.get();
    if (!ui) return "";
    if (Up(ui->congratulationsMessage.get())) return "Congratulations";
    // The hint is child 0 of the reset button but child 1 of a tab or experiment button.
    // showNextHelp uses the same indices to find what to press.
    if (ui->resetButton && Up(kit::ChildIfAny(ui->resetButton->gameObject(), 0))) return "Next experiment";
    const std::string& e = ui->experiment;
    if (auto it = ui->settings.tourTabs.find(e); it != ui->settings.tourTabs.end())
        for (auto t = it->second.rbegin(); t != it->second.rend(); ++t)
            if (Button* b = ui->TabButton(*t); b && Up(kit::ChildIfAny(b->gameObject(), 1))) return *t;
    if (Button* b = ui->ExperimentButton(e); b && Up(kit::ChildIfAny(b->gameObject(), 1))) return e;
    GameObject* running = Running(e);
    if (!running) return "";
    if (auto* x = running->GetComponent<ExperimentObject>())
        if (auto* part = x->AwaitedPart(); part && Awaiting(part)) return part->gameObject()->name;
    // With no agent chosen the step is a button, water for the building and CO2 for the electric
    // fire; once one is chosen, it is that agent's drag.
    if (auto* b = In<BuildingInteractivity>(running))
        return b->agent().empty() ? "ButtonWater" : DragOf(*b, false);
    if (auto* el = In<ElectricInteractivity>(running))
        return el->agent().empty() ? "ButtonCO2" : DragOf(*el, true);
    if (In<SwitchAppearanceInteractivity>(running)) return "Switch 1";
    // Nothing is left to press: "Candle flame" gives "Watch Candle flame", and Update turns Next
    // off by that prefix.
    return "Watch " + e;
}

std::string InstructionDataScript::NarrationFor(const std::string& step) const {
    for (const Narration& n : narrations)
        if (n.step == step) return n.text;
    return "";
}

// The step is worked out afresh on each update and not stored, so the card follows clicks the
// student makes without Next. A step with no narration hides the card.
void InstructionDataScript::Update() {
    const std::string step = AwaitedStep();
    const std::string text = NarrationFor(step);
    if (narrationCard) {
        narrationCard->SetActive(!text.empty());
        if (!text.empty())
            if (auto* t = kit::FindTextComponent(narrationCard.get())) kit::SetText(t, text);
    }
    // A drag is the student's own to make; what is only watched needs no Next.
    if (nextButton) {
        const bool drag = step == "moving_part" || step == "Fire Extinguisher" || step == "Water nozel";
        // `rfind` with position 0 matches only at the start: "Watch Heat" gives 0 and turns Next
        // off, while "Heat" gives npos and leaves it on.
        nextButton->interactable = !step.empty() && !drag && step.rfind("Watch ", 0) != 0;
    }
}

void InstructionDataScript::showNextHelp() {
    const std::string step = AwaitedStep();
    UIManager* ui = UIManager::instance.get();
    if (step.empty() || !ui) return;
    auto press = [](Button* b) {
        if (b) b->onClick.Invoke();
    };
    if (step == "Congratulations") {
        if (GameObject* holder = kit::ChildPath(ui->congratulationsMessage.get(), {1, 1}))
            press(holder->GetComponent<Button>());
        return;
    }
    if (step == "Next experiment") {
        press(kit::TabbedLabUI::HintStartButton(kit::Child(ui->resetButton->gameObject(), 0)));
        return;
    }
    // The step is only a name, so it is tried as a tab, then as an experiment. What gets pressed
    // is the start button inside the hint, not the tab itself.
    Button* pointed = ui->TabButton(step);
    if (!pointed) pointed = ui->ExperimentButton(step);
    if (pointed) {
        press(kit::TabbedLabUI::HintStartButton(kit::Child(pointed->gameObject(), 1)));
        return;
    }
    GameObject* running = Running(ui->experiment);
    // The same tests as in AwaitedStep, plus the name, so that a part is worked only if it is the
    // very step the card announces.
    if (auto* x = running ? running->GetComponent<ExperimentObject>() : nullptr)
        if (auto* part = x->AwaitedPart(); part && Awaiting(part) && part->gameObject()->name == step) {
            part->InteractNamed(step);
            return;
        }
    if (auto* b = In<BuildingInteractivity>(running); b && step == "ButtonWater") press(b->btnWater.get());
    if (auto* el = In<ElectricInteractivity>(running); el && step == "ButtonCO2") press(el->btnCO2.get());
    if (auto* s = In<SwitchAppearanceInteractivity>(running); s && step == "Switch 1") s->StartSwitch();
}

}  // namespace FireAndFlame
