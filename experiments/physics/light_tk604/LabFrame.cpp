#include "experiments/physics/light_tk604/LabFrame.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/light_tk604/Periscope.h"
#include "experiments/physics/light_tk604/Prism.h"
#include "experiments/physics/light_tk604/Reflection.h"
#include "engine/ui/Button.h"

namespace Light_TK604 {

const std::vector<LightTab>& Tabs() {
    static const std::vector<LightTab> tabs = {
        {"Path of Light", {kBendingTunnel, kPeriscope}},
        {"Reflection", {kLawsOfReflection, kRegularIrregular}},
        {kPrism, {}},
        {kMirrorsLenses, {}},
    };
    return tabs;
}

std::string TabTreeText() {
    std::string s = R"({"levels": 2, "mainTabs": [)";
    bool firstTab = true;
    for (const auto& tab : Tabs()) {
        s += std::string(firstTab ? "" : ", ") + R"({"name": ")" + tab.name + R"(", "subTabs": [)";
        bool first = true;
        for (const auto& e : tab.experiments) {
            s += std::string(first ? "" : ", ") + R"({"name": ")" + e + R"("})";
            first = false;
        }
        s += "]}";
        firstTab = false;
    }
    return s + "]}";
}

std::vector<std::string> TourSequence() {
    std::vector<std::string> order;
    for (const auto& tab : Tabs()) {
        if (tab.experiments.empty()) order.push_back(tab.name);
        for (const auto& e : tab.experiments) order.push_back(e);
    }
    return order;
}

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.tourSequence = TourSequence();
    s.selfRunExperiments = {s.tourSequence.begin(), s.tourSequence.end()};
    s.selfRunExperiments.erase(kPrism);      // its second prism is a step of the bench
    s.selfRunExperiments.erase(kPeriscope);  // its hatch and eyepiece are steps of the bench
    s.selfRunTourEndSeconds = 1;
    s.bubbleAtPart = true;  // the tour's bubble points at the second prism and leaves it free to press        // in the tour an activity's end leads on to the next
    // A tab on the bar itself (Prism, Mirrors & Lenses) is not left under the row a tab before it opened.
    s.closeRowsOnChoice = s.closeRowsOnChoiceInTour = true;
    s.tourLocksExperimentTabs = true;
    s.hintSuffix[1] = " experiment";  // the second level holds experiments, not groups
    s.specialHints[kPrism] = "Click here to start the Prism experiment.";
    s.specialHints[kMirrorsLenses] = "Click here to start the mirrors and lenses mission.";
    // The tour's way to an experiment in a row: its tab's hint first.
    for (const auto& tab : Tabs())
        for (const auto& e : tab.experiments) s.tourTabs[e] = {tab.name};
    return s;
}

bool TourOn() { return kit::GuidedTour::IsOn(kModule); }

InstructionDataScript::InstructionDataScript() { firstExperimentAfterOrbit = TourSequence().front(); }

namespace {
engine::Component* ObjectiveText(engine::GameObject* panel) {
    return panel ? kit::FindTextComponent(kit::Child(panel, 0)) : nullptr;
}
}  // namespace

void InstructionDataScript::Awake() {
    if (auto* text = ObjectiveText(objectivePanel.get())) labObjective_ = kit::GetText(text);
    Thin::Awake();
}

void InstructionDataScript::BeforeTourStarts() {
    if (auto* text = ObjectiveText(objectivePanel.get()); text && !labObjective_.empty())
        kit::SetText(text, labObjective_);
}

void InstructionDataScript::AfterTourStarts() {
    if (auto* views = CameraSwitch::instance.get()) views->FrontView();  // the lesson's own front view
}

void ExperimentObject::OnSequenceEnd() {
    if (auto* panel = InferencePanelSetText::instance.get()) {
        panel->FirstClick = true;
        panel->ShowInference(kit::GetText(panel->HeadingText.get()), kit::GetText(panel->MessageText.get()), 1);
    }
    kit::StepSequencer::OnSequenceEnd();
}

engine::GameObject* ExperimentObject::ChainBubble(const std::string& text, engine::GameObject* anchor,
                                                  std::function<void()> next) {
    EventManager::TriggerEvent("instructionNext", std::string("WorldSpaceInstruction(Clone)"));
    if (!anchor) return nullptr;
    engine::Button* button = nullptr;
    engine::GameObject* bubble = OpenBubble(text, anchor->transform()->position(), &button);
    if (bubble && button) {
        const std::string name = bubble->name;
        // The bubble closes before the next one opens: closed after, by its name (which every
        // bubble bears), it took the new bubble with it.
        button->onClick.AddListener([next, name] {
            EventManager::TriggerEvent("instructionNext", name);
            if (next) next();
        });
    }
    return bubble;
}

bool ExperimentObject::OnApparatusCreated() { return ActiveExperiment_ != "PRISM" && ActiveExperiment_ != "PERISCOPE"; }

void ExperimentObject::OnPartEvent(kit::InteractiveObjectTrigger* part, const std::string& eventName) {
    if (!childObject()) return;
    if (ActiveExperiment_ == "PRISM" && eventName == "Prisum")
        if (auto* prism = childObject()->GetComponentInChildren<PrismController>())
            prism->StartCoroutine(prism->ToggleLight());
    if (ActiveExperiment_ == "PERISCOPE")
        if (auto* periscope = childObject()->GetComponentInChildren<Periscopecontroller>()) {
            if (eventName == "Pipe_Up") periscope->StartCoroutine(periscope->SetImageActive());
        }
}

engine::Routine ExperimentObject::OnStepDone(engine::Ref<kit::InteractiveObjectTrigger>, std::string eventName,
                                             bool* advance) {
    if (ActiveExperiment_ != "PERISCOPE" || !childObject()) co_return;
    auto* periscope = childObject()->GetComponentInChildren<Periscopecontroller>();
    // The hatch has slid open: the cabin shows (the hatch's animation has to play out first, since
    // the submarine goes out of sight with it).
    if (eventName == "RoomActivate" && periscope) periscope->RoomActivate();
    if (eventName == "Pipe_Up") {
        *advance = false;
        SetCurrentObjectIndex(StepCount());
    }
}

namespace {
constexpr char kLessonViews[] = "the camera lesson";
}  // namespace

CameraSwitch::CameraSwitch() {
    // Round the tunnel (along z from -0.8 to 0.4 at 0.2 over the table): from the front at the left,
    // along its sides and from above, each far enough back to see it whole with its stands.
    poses[kLessonViews] = {
        {kit::CameraView::Front, {{-0.75f, 0.6f, -1.35f}, {16, 37, 0}}},
        {kit::CameraView::Left, {{-1.25f, 0.5f, -0.2f}, {14, 90, 0}}},
        {kit::CameraView::Right, {{1.25f, 0.5f, -0.2f}, {14, -90, 0}}},
        {kit::CameraView::Top, {{0, 1.5f, -0.2f}, {89, 0, 0}}},
    };
}

std::string CameraSwitch::ActiveActivity() const {
    if (!TourOn()) return {};
    if (auto* main = Controller::instance.get())
        for (engine::Transform* child : main->transform()->children())
            if (child->gameObject()->activeSelf()) return {};
    return kLessonViews;
}

void CameraSwitch::ApplyRig(kit::CameraView view) {
    topviewSelected = view == kit::CameraView::Top;
    // In the tour the top view leads on to the laws-of-reflection bench's turning lesson.
    if (topviewSelected && TourOn())
        if (auto* bench = ReflectionController::instance.get(); bench && bench->isActiveAndEnabled())
            bench->StartCoroutine(bench->CreateTargetInstruction());
    kit::ViewSwitch::ApplyRig(view);
}

void OpenActivity(const std::string& objective, const std::string& heading, const std::string& inference) {
    if (auto* cam = MouseMovement::instance.get()) cam->set_enabled(true);  // an activity may have held it
    if (auto* views = CameraSwitch::instance.get()) views->FrontView();
    // The objective panel is the tour's own while the tour runs (its Next is a tour step): the tour's
    // hints lead the student instead.
    if (auto* tour = InstructionDataScript::instance.get(); tour && tour->objectivePanel && !TourOn()) {
        engine::GameObject* panel = tour->objectivePanel.get();
        if (auto* text = ObjectiveText(panel)) kit::SetText(text, objective);
        panel->SetActive(true);
    }
    if (auto* panel = InferencePanelSetText::instance.get()) {
        panel->SetTexts(heading, inference);
        panel->FirstClick = false;
    }
}

void HoldCamera(engine::Vector3 position, engine::Vector3 euler) {
    if (auto* cam = MouseMovement::instance.get()) {
        cam->set_enabled(false);
        engine::DOKill(cam->transform());
        cam->transform()->SetPosition(position);
        cam->transform()->SetEulerAngles(euler);
    }
}

}  // namespace Light_TK604
