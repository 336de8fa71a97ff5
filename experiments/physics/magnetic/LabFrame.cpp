#include "experiments/physics/magnetic/LabFrame.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/bus/ThisEvent.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/labframe/Model.h"
#include "experiments/physics/magnetic/Bench.h"
#include "experiments/physics/magnetic/Controls.h"
#include "experiments/physics/magnetic/StraightConductor.h"

namespace Magnetic {

using engine::GameObject;

bool TourOn() { return kit::GuidedTour::IsOn(kModule); }

kit::LabFrameSettings LabSettings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.tourSequence = {kStraightConductor,  kCircularCoil,    kSolenoid, kToroid,
                      kCurrentCarryingRod, kChargedParticles};
    s.hintSuffix[0] = " experiments";
    s.hintSuffix[1] = " experiment";
    s.hintSuffix[2] = " experiment";
    s.selfRunExperiments = {kChargedParticles};
    s.idleSeconds = 1.5f;
    s.hideBackButtonInBrowser = true;
    s.closeRowsOnChoice = true;
    return s;
}

const char* BuiltInTabTree() {
    return R"({"levels": 2, "mainTabs": [
        {"name": "Magnetic Field", "subTabs": [{"name": "Straight Conductor"}, {"name": "Circular Coil"},
                                               {"name": "Solenoid"}, {"name": "Toroid"}]},
        {"name": "Magnetic Force", "subTabs": [{"name": "Current Carrying Rod"},
                                               {"name": "Motion of Charged Particles"}]}]})";
}

std::string TabOf(const std::string& e) {
    if (e == kStraightConductor || e == kCircularCoil || e == kSolenoid || e == kToroid)
        return "Magnetic Field";
    if (e == kCurrentCarryingRod || e == kChargedParticles) return "Magnetic Force";
    return {};
}

std::string IntroText(const std::string& e) {
    if (e == kStraightConductor)
        return "Connect the respective highlighted items to complete the circuit. Observe the pattern of "
               "iron "
               "filings to understand the magnetic field thus produced.\n\nPlay with voltage supply and "
               "resistance to observe the deflection in the ammeter and compass. Also, observe the change in "
               "iron filings pattern.";
    if (e == kCircularCoil)
        return "Connect the respective highlighted items to complete the circuit. Observe the pattern of "
               "iron "
               "filings to understand the magnetic field produced by a straight wire.\n\nPlay with voltage "
               "supply and resistance to observe the deflection in the ammeter and compass.\n Also, observe "
               "the "
               "change in the pattern of iron filings.";
    if (e == kSolenoid)
        return "Connect the respective highlighted items to complete the circuit. Observe the pattern of the "
               "magnetic field produced by a solenoid.\n\nPlay with voltage supply, resistance to observe "
               "the "
               "deflection in the ammeter and compass.Observe if it produces a pattern similar to a bar "
               "magnet.";
    if (e == kToroid)
        return "Connect the respective highlighted items to complete the circuit. Observe the pattern of the "
               "magnetic field produced by a toroid.\n\nPlay with voltage supply, resistance to observe the "
               "deflection in the ammeter and compass. ";
    if (e == kCurrentCarryingRod)
        return "Connect the respective highlighted items to complete the circuit. Observe the deflection of "
               "the "
               "rod, placed in an external magnetic field when the current is passed through it.\n\nPlay "
               "with "
               "voltage supply, resistance, magnet size, and magnet polarity to observe the change in the "
               "rod's "
               "deflection.";
    if (e == kChargedParticles)
        return "Launch charged particles such as proton and electron from outside and inside in a region "
               "having "
               "magnetic field. Observe their path. ";
    return {};
}

std::vector<int> ButtonSteps(const std::string& e) {
    if (e == kSolenoid || e == kToroid || e == kCurrentCarryingRod) return {2, 5};
    return {5};
}

bool RangeFor(int volts, CurrentRange* out) {
    switch (volts) {
        case 0:
        case 3:
        case 6:
        case 9:
        case 12:
            *out = {volts / 20.f, volts / 2.f};
            return true;
        default:
            return false;
    }
}

void InstructionDataScript::AfterTourStarts() { kit::Show(UIManager::StartHint(), false); }

// ---- UIManager ----

GameObject* UIManager::StartHint() { return UiPath({25}); }

void UIManager::Start() {
    kit::TabbedLabUI::Start();
    // Runs after the kit's own announcement step, which has closed every prompt first.
    EventManager::StartListening(
        "instructionStart", [this](const std::any& a) { UnlockTourGroup(TabOf(kit::ArgText(a))); }, this);
    EventManager::StartListening(
        "triggerExperiment",
        [this](const std::any& a) {
            MoveAnchors(kit::ArgText(a));
            kit::Show(benchDisplay.get(), false);
            // Outside the tour the objective has been read once a bench is chosen: it must not stay
            // over the bench and take the presses meant for its parts.
            if (!TourOn())
                if (kit::GuidedTour* tour = kit::GuidedTour::Of(kModule)) tour->ObejctiveNextClick();
        },
        this);
    EventManager::StartListening(
        "TabEvent", [](const std::any&) { kit::Show(StartHint(), false); }, this);
    if (resetstraightconductor && resetButton)
        resetstraightconductor->onClick.AddListener([this] {
            if (resetButton) resetButton->onClick.Invoke();
        });
}

void UIManager::CloseStartInfo() { kit::Show(UiPath({21}), false); }

void UIManager::Update() {
    // Labels no part governs follow the choice at once; the hand-rule labels follow it through
    // their hand (`handlabel`).
    for (GameObject* label : FindInActiveObjectsByTag("Label"))
        if (!label->transform()->parent() ||
            !label->transform()->parent()->gameObject()->GetComponent<handlabel>())
            label->SetActive(showlab);
}

void UIManager::ToggleLabels() { showlab = !showlab; }

namespace {
void Pose(GameObject* anchor, engine::Vector3 position, engine::Vector3 euler) {
    if (!anchor) return;
    anchor->transform()->localPosition = position;
    anchor->transform()->SetLocalEulerAngles(euler);
    anchor->transform()->localScale = {1, 1, 1};
}
}  // namespace

void UIManager::MoveAnchors(const std::string& e) {
    // The chosen experiment's bench is not left under an open row of buttons, in the tour too.
    HideOthers();
    if (e == kChargedParticles) {
        Pose(FrontPos.get(), {-0.7255121f, 0.1189554f, -0.8058071f}, {7.219f, -1.581f, 0});
        Pose(LeftPos.get(), {-2.358568f, 0.1278815f, 0.6277508f}, {4.813f, 93.47301f, 0});
        Pose(RightPos.get(), {0.9313908f, 0.1361089f, 0.5651594f}, {5.5f, -88.21201f, 0});
        if (!hee) hee = kit::FindAny("SimulationLab", this);
        kit::Show(hee.get(), false);
    } else if (e == kCurrentCarryingRod) {
        // Come from the charged particles, the rod's bench gets its table and side views back too.
        if (hee) BenchViewsBack();
        // The rod hangs along the line of sight of the lab's front view: its front view looks from the
        // front left, so that the rod, its leads and its swing between the poles all show.
        Pose(FrontPos.get(), {-1.552f, 0.544f, -1.318f}, {18, 30, 0});
        GlideToFront();
        rodView_ = true;
    } else if (hee || rodView_) {
        Pose(FrontPos.get(), {-0.79f, 0.4f, -1.87f}, {12, 0, 0});
        BenchViewsBack();
        if (rodView_) GlideToFront();
        rodView_ = false;
    }
    if (TourOn() || !resetstraightconductor) return;
    // The bench's own reset button restarts the experiment on show, as the bar's does.
    resetstraightconductor->onClick.RemoveAllListeners();
    resetstraightconductor->onClick.AddListener([e] { EventManager::TriggerEvent("resetExperiment", e); });
}

void UIManager::BenchViewsBack() {
    Pose(LeftPos.get(), {-4.276075f, 0.6160936f, 0.1172363f}, {15.745f, 75, 0});
    Pose(RightPos.get(), {1.811447f, 0.1766161f, -0.9484844f}, {3.532f, -57.193f, 0});
    if (hee) hee->SetActive(true);
}

void UIManager::GlideToFront() {
    // Straight to the pose, not through the front view button, which is a step of the tour.
    if (auto* views = CameraSwitch::instance.get()) views->MoveCameraTo(FrontPos.get(), 1, 1);
}

// ---- InteractiveObjectTrigger ----

void InteractiveObjectTrigger::Interacted(int) {
    if (toggle <= 1) EventManager::TriggerEvent("controller", nextaction);
}

bool InteractiveObjectTrigger::ReportsTourEnd() const {
    // A bench's parts lie under their experiment; the screen's bench controls (the current's arrows,
    // the tap) do not, and answer for the experiment whose sequence they end.
    GameObject* activity = nullptr;
    if (auto* e = GetComponentInParent<ExperimentObject>())
        activity = e->gameObject();
    else if (auto* c = Controller::instance.get())
        if (auto it = c->dictionary.find(experiment); it != c->dictionary.end()) activity = it->second.get();
    // An experiment with guided steps ends when they do.
    return !GuidedStepsOf(activity);
}

// ---- ExperimentObject ----

void ExperimentObject::Awake() {
    Thin::Awake();
    if (TourOn())
        if (auto* sw = CameraSwitch::instance.get())
            if (GameObject* cam = sw->mainCam.get()) {
                cam->transform()->localPosition = {-0.79f, 0.4f, -1.87f};
                cam->transform()->SetLocalEulerAngles({12, 0, 0});
            }
}

void ExperimentObject::startinfo() {
    GameObject* holder = kit::ChildPath(StartInfotext.get(), {0, 0});
    engine::Component* text = kit::FindTextComponent(holder);
    if (!text) return;
    std::string intro = IntroText(gameObject()->name);
    if (intro.empty()) return;
    if (gameObject()->name == kChargedParticles)
        if (auto* t = dynamic_cast<engine::Text*>(text)) t->alignment = engine::TextAnchor::MiddleCenter;
    kit::SetText(text, intro);
}

bool ExperimentObject::OnApparatusCreated() {
    instance = this;  // the experiment on screen, whose reset prompt the benches offer
    startinfo();
    kit::Show(StartInfotext.get(), true);
    for (auto& h : hiddenButton) {
        if (!h) continue;
        h->SetActive(false);
        if (auto* b = h->GetComponent<engine::Button>()) b->interactable = true;
    }
    // The parts outside the bench come first; the scene's step indexes count them.
    std::vector<engine::Ref<kit::InteractiveObjectTrigger>> all(ButtonObjects.begin(), ButtonObjects.end());
    all.insert(all.end(), refObjects.begin(), refObjects.end());
    refObjects = all;
    interactionSequence.clear();
    for (int index : sequence)
        if (index >= 0 && index < static_cast<int>(refObjects.size()))
            interactionSequence.push_back(refObjects[index]);
    return true;
}

engine::Routine ExperimentObject::OnStepDone(engine::Ref<kit::InteractiveObjectTrigger> part, std::string,
                                             bool* advance) {
    *advance = false;
    Advance();
    auto steps = ButtonSteps(gameObject()->name);
    if (part && std::find(steps.begin(), steps.end(), currentObjectIndex_) != steps.end())
        EventManager::TriggerEvent("button", part->gameObject()->name);
    co_return;
}

void ExperimentObject::Enable() {
    kit::StepSequencer::Enable();
    // An experiment whose bench this lab does not have yet passes the demonstration on, instead of
    // leaving it waiting for an end that never comes.
    if (!ExperimentPrefab && TourOn()) StartCoroutine(EndTourAtOnce());
}

engine::Routine ExperimentObject::EndTourAtOnce() {
    co_await engine::WaitForSeconds(1);
    EventManager::TriggerEvent("instructionEnd", std::string(gameObject()->name));
}

void ExperimentObject::OnSequenceEnd() {
    // In the demonstration an experiment with guided steps goes on to them, and their end offers the
    // next experiment; offered at the sequence's end, it came in the middle of the hints.
    if (TourOn() && GuidedStepsOf(gameObject())) return;
    kit::StepSequencer::OnSequenceEnd();
}

void ExperimentObject::Disable() {
    clicked = false;
    kit::StepSequencer::Disable();
}

void ExperimentObject::OnReset() {
    observeoff();
    for (auto& h : hiddenButton) {
        if (!h) continue;
        if (h->name == "Resistance")
            if (auto* s = SliderAt(h.get(), {0, 0})) s->set_value(s->minValue);
        h->SetActive(false);
    }
}

namespace {
// Reference pixels (1920 x 1080) to the screen's.
float ScreenScale() { return std::min(engine::Screen::width() / 1920.f, engine::Screen::height() / 1080.f); }
// A point of the screen, kept so that a box of that size (in reference pixels, from the point up and
// right) stays clear of the lab's bars: the tab and tour bar along the top, the camera column at the
// right edge.
engine::Vector3 OnScreen(engine::Vector3 p, float w, float h) {
    float scale = ScreenScale();
    p.x = std::clamp(p.x, 24 * scale, std::max(24 * scale, engine::Screen::width() - (w + 230) * scale));
    // High enough that the button hanging below the text box (46 px) clears the reset row along
    // the bottom edge (30 px up, 60 px high): lower, it covered Reset or left the screen.
    const float lowest = 150 * scale;
    p.y = std::clamp(p.y, lowest, std::max(lowest, engine::Screen::height() - (h + 140) * scale));
    return p;
}
}  // namespace

void ExperimentObject::PlaceBubble(GameObject* bubble, engine::Button* button,
                                   kit::InteractiveObjectTrigger* part) {
    if (!bubble || !part) return;
    const std::string& name = part->gameObject()->name;
    const float s = ScreenScale();
    engine::Vector3 text;
    if (name == "Tap" || name == "ShowArrow") {
        GameObject* tap = TapButton();
        engine::Vector3 a = tap ? tap->transform()->position() : engine::Vector3();
        if (name == "Tap") {
            kit::Show(ObserveInstruction.get(), true);
            if (button)
                button->onClick.AddListener([] {
                    if (auto* t = TapScript::instance.get()) t->tap();
                });
        } else {
            if (Shown(ObserveInstruction.get())) StartCoroutine(HideObserveLater());
            // The current button is hidden in the tour, so its part hears no "interact": the bubble
            // answers the step itself.
            engine::Ref<kit::InteractiveObjectTrigger> self(part);
            if (button)
                button->onClick.AddListener([self] {
                    if (auto* c = CurrentFlow::instance.get()) c->showarrow();
                    if (self && !self->isActiveAndEnabled()) self->InteractNamed(self->gameObject()->name);
                });
        }
        // Below the tap control, in the column the bench controls leave free in the tour (above it
        // lies the tab bar).
        text = {a.x - 150 * s, a.y - 200 * s, a.z};
    } else {
        engine::Vector3 h = kit::ScreenPoint(part->transform()->position());
        if (GameObject* hand = kit::Child(bubble, 0)) hand->transform()->SetPosition(h);
        text = {h.x + 100 * s, h.y + 100 * s, h.z};
    }
    // The button box hangs from the text box's lower edge, 100 px in, wherever the text box is kept.
    engine::Vector3 t = OnScreen(text, 460, 100);
    if (GameObject* panel = kit::Child(bubble, 1)) panel->transform()->SetPosition(t);
    if (GameObject* b = kit::Child(bubble, 2)) b->transform()->SetPosition({t.x + 100 * s, t.y - 4 * s, t.z});
}

engine::Routine ExperimentObject::HideObserveLater() {
    co_await engine::WaitForSeconds(3);
    observeoff();
}

void ExperimentObject::observeoff() { kit::Show(ObserveInstruction.get(), false); }

void ExperimentObject::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        if (auto* cam = engine::Camera::main()) {
            engine::Ray ray = cam->ScreenPointToRay(
                engine::Vector3(engine::Screen::width() / 2.f, engine::Screen::height() / 2.f, 0));
            engine::RaycastHit hit;
            if (engine::Physics::Raycast(ray, hit))
                kit::Model::Instance().getterSetter = hit.collider->gameObject()->name;
        }
        if (kit::PointerFlag::IsPointerOverUIObject()) {
            kit::Show(UIManager::StartHint(), false);
            clicked = true;
        }
    }
}

// ---- camera ----

kit::CameraProfile CameraProfile() { return {}; }

// ---- MeasurementComponent ----

void MeasurementComponent::Start() { currentVoltageValue = 12; }

void MeasurementComponent::Update() {
    CurrentRange r{};
    if (!RangeFor(currentVoltageValue, &r) || !parent) return;
    if (auto* bench = parent->GetComponent<CircuitBench>()) {
        bench->min = r.min;
        bench->max = r.max;
    }
}

}  // namespace Magnetic
