#include "experiments/physics/effects_of_electric_current/ExperimentObject.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Button.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"
#include "experiments/physics/effects_of_electric_current/Circuits.h"
#include "experiments/physics/effects_of_electric_current/Heating.h"
#include "experiments/physics/effects_of_electric_current/RealLife.h"
#include "experiments/physics/effects_of_electric_current/SymbolBoard.h"

namespace effects_of_electric_current {

namespace {
constexpr char kLedBubble[] = "Click here to select and fix the LED bulb into the bulb holder";

// The first bubble under the tour's instruction holder goes (a part's own click in the tour
// answers the bubble that points at it).
void ClearOpenBubble() {
    engine::GameObject* holder = engine::GameObject::Find("ExperimentInstructions");
    if (engine::GameObject* first = holder ? kit::ChildIfAny(holder, 0) : nullptr)
        engine::World::Current().RequestDestroy(first);
}

}  // namespace

engine::GameObject* BenchOf(const engine::Behaviour* controller) {
    auto* seq = controller ? controller->gameObject()->GetComponent<ExperimentObject>() : nullptr;
    return seq ? seq->childObject() : nullptr;
}

std::string ExperimentObject::InferenceFor(const std::string& eventName) const {
    for (size_t i = 0; i < inferenceEvents.size() && i < inferenceTexts.size(); ++i)
        if (inferenceEvents[i] == eventName) return inferenceTexts[i];
    return "";
}

void ExperimentObject::ApplyCameraSetup(const kit::CameraSetup& setup) {
    StepSequencer::ApplyCameraSetup(setup);
    if (auto* views = kit::ViewSwitch::Of(kModule)) views->FrontView();
    if (auto* cam = kit::OrbitCamera::Of(kModule)) cam->TourZoom(kFirstFieldOfView);
}

bool ExperimentObject::OnApparatusCreated() {
    observing_ = false;
    kit::Show(resett, false);
    const std::string& name = gameObject()->name;
    // The heating bench's bulbs answer taps at any time, but in the tour only the LED, once its
    // bubble points at it.
    if (auto* heat = gameObject()->GetComponent<HeatingEffectsonVariousItemsController>())
        for (const std::string& bulb : heat->bulbNames)
            if (engine::GameObject* go = kit::BelowIfAny(childObject(), bulb))
                if (auto* c = go->GetComponent<engine::CapsuleCollider>()) c->set_enabled(!TourOn());
    if (TourOn()) {
        if (name == "Electrical Components & Symbols")
            Guide("Pick a component, then the symbol it matches. Submit when every symbol has its component.");
        else if (name == "Compass" || name == "Electromagnet")
            Guide("Follow the bubbles; the panel at the bottom left works the circuit.");
        else
            Guide("Follow the bubbles to work the experiment.");
    }
    if (gameObject()->GetComponent<imageClick>()) StartCoroutine(pinon(run_));
    // The symbols board and the real-life examples are worked by their own controllers, not stepped.
    return !gameObject()->GetComponent<TouchReplace>() && !gameObject()->GetComponent<RealLifeExamplesController>();
}

void ExperimentObject::OnReset() {
    // Leaving or resetting an experiment puts its inference down.
    if (auto* panel = InferencePanelSetText::instance.get(); panel && panel->UP) {
        panel->UP = false;
        if (auto* a = panel->gameObject()->GetComponent<engine::Animator>()) a->SetBool("Up", false);
    }
    observing_ = false;
    kit::Show(resett, false);
    Guide("");
}

void ExperimentObject::Guide(const std::string& text) {
    if (!guidePanel) return;
    kit::Show(guidePanel, !text.empty() && TourOn());
    if (!text.empty()) kit::SetText(kit::FindTextComponent(guidePanel.get()), text);
}

void ExperimentObject::OnStepShown(kit::InteractiveObjectTrigger* part, int) {
    // A key's plug answers only once its circuit has been made ("Create circuit").
    const std::string& name = part->gameObject()->name;
    auto* compass = gameObject()->GetComponent<CardboardCompassController>();
    auto* magnet = gameObject()->GetComponent<ElectromagnetController>();
    if ((compass && name == kPlugEvent && !compass->created) || (magnet && name == kKeyEvent && !magnet->created))
        if (auto* c = part->gameObject()->GetComponent<engine::CapsuleCollider>()) c->set_enabled(false);
    // In the tour the bell's switch box is worked from the panel's key switch, not tapped.
    if (!TourOn() || name != kBoxEvent) return;
    if (auto* c = part->gameObject()->GetComponent<engine::CapsuleCollider>()) c->set_enabled(false);
    ClearOpenBubble();
}

void ExperimentObject::OnPartEvent(kit::InteractiveObjectTrigger*, const std::string& eventName) {
    if (auto* magnet = gameObject()->GetComponent<ElectromagnetController>()) magnet->PartPressed();
    if (TourOn()) return;  // the tour's observations come at the end of the experiment
    const std::string text = InferenceFor(eventName);
    if (!text.empty()) ShowInference(InferenceHeader, text, inferenceDelay);
}

engine::Routine ExperimentObject::OnStepDone(engine::Ref<kit::InteractiveObjectTrigger>, std::string eventName,
                                             bool*) {
    engine::GameObject* self = gameObject();
    // The circuits close once the step's clip has played (the plug is in).
    if (eventName == kPlugKeyEvent)
        if (auto* heat = self->GetComponent<HeatingEffectsonVariousItemsController>()) heat->KeyClosed();
    if (eventName == kPlugEvent)
        if (auto* compass = self->GetComponent<CardboardCompassController>()) compass->wirematon();
    if (eventName == kKeyEvent)
        if (auto* magnet = self->GetComponent<ElectromagnetController>()) magnet->Wirecurrentflowon();
    if (eventName == kBoxEvent)
        if (auto* bell = self->GetComponent<ElectricBellController>()) bell->CloseKey();
    if (eventName == kCoverEvent) TourPoint("CoverOff");
    if (eventName == kPinEvent)
        if (auto* layout = self->GetComponent<imageClick>()) layout->CircuitClosed();
    co_return;
}

void ExperimentObject::OnSequenceEnd() {
    // Outside the tour the reset is offered by the experiment's conclusion: its last step's
    // inference here, or its controller's.
    if (!TourOn()) {
        if (!interactionSequence.empty() && interactionSequence.back())
            for (const std::string& e : inferenceEvents)
                if (interactionSequence.back()->HasTrigger(e)) showresetimages();
        return;
    }
    engine::GameObject* self = gameObject();
    const std::string& name = self->name;
    if (self->GetComponent<HeatingEffectsonVariousItemsController>()) {
        // The LED is fitted by its bubble (or by a tap on it) and the observation follows.
        engine::GameObject* led = kit::BelowIfAny(childObject(), "LED");
        if (!led) return;
        if (auto* c = led->GetComponent<engine::CapsuleCollider>()) c->set_enabled(true);
        Guide("Now fit the LED bulb into the bulb holder.");
        engine::Button* button = nullptr;
        if (!OpenBubble(kLedBubble, led->transform()->position() + engine::Vector3{0, 0.06f, 0}, &button)) return;
        if (button) {
            engine::Ref<ExperimentObject> me(this);
            button->onClick.AddListener([me] {
                if (me) me->BulbTapped("LED");
            });
        }
        return;
    }
    if (name == "Compass") {
        Guide("Move the supply slider to 4 V and watch the compass needle under the wire.");
        return;
    }
    if (name == "Electromagnet") {
        Guide("Move the battery slider to 4 V.");
        return;
    }
    if (name == "Electric Bell") return;  // the key switch on the panel rings it
    Observe();
}

void ExperimentObject::BulbTapped(const std::string& bulb) {
    if (!TourOn() || bulb != "LED" || observing_) return;
    ClearOpenBubble();
    if (auto* heat = gameObject()->GetComponent<HeatingEffectsonVariousItemsController>()) {
        heat->Fit("LED");
        StartCoroutine(After(run_, heat->fitSeconds + 1, "observe"));
    }
}

void ExperimentObject::TourPoint(const std::string& point) {
    if (!TourOn() || observing_) return;
    const std::string& name = gameObject()->name;
    if (name == "Compass" && point == "4V") {
        Guide("");
        StartCoroutine(After(run_, 2, "observe"));
    } else if (name == "Electromagnet" && point == "4V") {
        Guide("Now move the height slider to Medium to bring the pins closer to the nail.");
    } else if (name == "Electromagnet" && point == "Medium") {
        Guide("");
        StartCoroutine(After(run_, 2, "observe"));
    } else if (name == "Electric Bell" && point == "KeyClosed") {
        Guide("");
        StartCoroutine(After(run_, 3, "observe"));
    } else if (name == "Electric Bell" && point == "CoverOff") {
        if (auto* bell = gameObject()->GetComponent<ElectricBellController>())
            if (bell->toggleButton) bell->toggleButton->interactable = true;
        Guide("Close the key: slide the key switch on the panel to closed.");
    } else if (name == "Electrical Components & Symbols" && point == "AllRight") {
        Guide("");
        StartCoroutine(After(run_, 1, "observe"));
    }
}

engine::Routine ExperimentObject::After(int run, float seconds, std::string point) {
    co_await engine::WaitForSeconds(seconds);
    if (run != run_ || !childObject()) co_return;
    if (point == "observe") Observe();
}

engine::Routine ExperimentObject::pinon(int run) {
    engine::Log::Info("pin outline on");
    engine::Ref<engine::GameObject> pin(kit::BelowIfAny(childObject(), kPinEvent));
    if (pin) kit::SetOutlineOrFirstChild(pin.get(), true);
    co_await engine::WaitForSeconds(pinOutlineSeconds);
    // Off at the end, whoever lit it meanwhile; a bench built anew has its own routine.
    if (run != run_ || !pin) co_return;
    kit::SetOutlineOrFirstChild(pin.get(), false);
}

void ExperimentObject::Observe() {
    if (!TourOn() || observing_) return;
    observing_ = true;
    Guide("");
    // A step's bubble still open would hold the hand-over back.
    if (engine::GameObject* holder = experimentInstructionUIParent.get())
        for (int i = holder->transform()->childCount() - 1; i >= 0; --i)
            engine::World::Current().RequestDestroy(holder->transform()->GetChild(i)->gameObject());
    StartCoroutine(Obvrese(run_, tourDelay));
}

engine::Routine ExperimentObject::Obvrese(int run, float delay) {
    ShowInference(InferenceHeader, tourMessage, delay);
    // At least one frame, then for as long as the student leaves the panel up.
    do {
        co_await engine::NextFrame();
    } while (InferencePanelSetText::instance && InferencePanelSetText::instance->UP);
    if (run != run_) co_return;
    const std::string& name = gameObject()->name;
    // The last two experiments hand on as a stepped experiment does, the first five through the
    // lab's own hand-over, which leads on from the guide's next panel.
    if (name == "Electromagnet" || name == "Electric Bell") {
        Lab::Bus::TriggerEvent("instructionEnd", name);
    } else {
        kit::Show(resett, true);
        Lab::Bus::TriggerEvent(kElectricalEvent, name);
    }
}

void ExperimentObject::showresetimages() { StartCoroutine(restimage(run_)); }

engine::Routine ExperimentObject::restimage(int run) {
    while (InferencePanelSetText::instance && InferencePanelSetText::instance->UP) co_await engine::NextFrame();
    co_await engine::WaitForSeconds(1);
    if (run != run_ || !resetButton) co_return;
    engine::GameObject* hint = kit::ChildIfAny(resetButton->gameObject(), 1);
    kit::Show(hint, true);
    if (engine::GameObject* holder = kit::ChildIfAny(kit::ChildIfAny(hint, 2), 1))
        if (auto* b = holder->GetComponent<engine::Button>()) {
            b->onClick.RemoveAllListeners();
            const std::string name = gameObject()->name;
            b->onClick.AddListener([name] { Lab::Bus::TriggerEvent("resetExperiment", name); });
        }
}

}  // namespace effects_of_electric_current
