#include "experiments/physics/laws_of_motion/LabFrame.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/laws_of_motion/CoinFlick.h"

namespace LawsOfMotion {

namespace {
bool Built(const std::string& experiment) {
    return std::find(kBuiltExperiments.begin(), kBuiltExperiments.end(), experiment) != kBuiltExperiments.end();
}
std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}
}  // namespace

std::vector<std::pair<std::string, std::vector<std::string>>> BuiltTabs() {
    std::vector<std::pair<std::string, std::vector<std::string>>> tabs;
    for (const auto& [tab, experiments] : kTabs) {
        std::vector<std::string> built;
        for (const auto& e : experiments)
            if (Built(e)) built.push_back(e);
        if (!built.empty()) tabs.emplace_back(tab, built);
    }
    return tabs;
}

std::string BuiltTabTree() {
    std::string json = R"({"levels": 2, "mainTabs": [)";
    bool firstTab = true;
    for (const auto& [tab, experiments] : BuiltTabs()) {
        json += (firstTab ? "" : ", ") + std::string(R"({"name": )") + Quoted(tab) + R"(, "subTabs": [)";
        firstTab = false;
        for (size_t i = 0; i < experiments.size(); ++i)
            json += (i ? ", " : "") + std::string(R"({"name": )") + Quoted(experiments[i]) + "}";
        json += "]}";
    }
    return json + "]}";
}

std::vector<std::string> TourSequence() {
    std::vector<std::string> order;
    for (const auto& [tab, experiments] : BuiltTabs()) order.insert(order.end(), experiments.begin(), experiments.end());
    return order;
}

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.tourSequence = TourSequence();
    // The tour's way to each experiment goes through its law's tab.
    for (const auto& [tab, experiments] : BuiltTabs())
        for (const auto& e : experiments) s.tourTabs[e] = {tab};
    s.hintSuffix[0] = " experiments.";
    s.hintSuffix[1] = " experiment.";
    s.idleSeconds = ObjectClick::kIdleSeconds;
    s.idleOutlineInTour = false;
    // The tour's bubble points at the part and keeps it free to click.
    s.bubbleAtPart = true;
    // The group's row would stand over the bench once an experiment is chosen.
    s.closeRowsOnChoice = s.closeRowsOnChoiceInTour = true;
    return s;
}

bool TourOn() { return kit::GuidedTour::IsOn(kModule); }

void WriteInference(const std::string& heading, const std::string& message, float delay) {
    InferencePanelSetText* panel = InferencePanelSetText::instance.get();
    if (!panel) {
        kit::ReportMissing("the inference panel (InferencePanelSetText)");
        return;
    }
    panel->ShowInference(heading, message, delay);
    panel->FirstClick = true;
}

void ShowTourStep(const std::vector<engine::Selectable*>& steps, int current) {
    for (size_t i = 0; i < steps.size(); ++i) {
        engine::Selectable* s = steps[i];
        if (!s) continue;
        const bool now = static_cast<int>(i) == current;
        s->interactable = now;
        kit::Show(kit::BelowIfAny(s->gameObject(), s->gameObject()->name + "Hint"), now);
    }
}

// ---- Controller ----------------------------------------------------------------------------------

std::string Controller::CheckActiveExperiment() {
    Controller* c = instance.get();
    if (!c) return "";
    std::string open;
    for (engine::Transform* child : c->transform()->children())
        if (child->gameObject()->activeInHierarchy()) open = child->gameObject()->name;
    return open;
}

void Controller::Update() {
    const std::string open = CheckActiveExperiment();
    // With none open (the bench as it opens, or the tour's still picture of the coin's apparatus)
    // the laboratory stands, not the scenery of the experiment closed last.
    const bool lab = open.empty() || open == kCardboardCoin;
    const bool road = open == kDrivingCar || open == kCarSeatBelt;
    const bool ground = road || open == kVelocityTimeGraph || open == kRecoilOfGun;
    const bool water = open == kBoatJump;
    kit::Show(PhysicsLab, lab);
    kit::Show(OutDoors, road);
    kit::Show(Ground, ground);
    kit::Show(BoatWater, water);
    kit::Show(SwitchCamera, lab);
    // The boat bench looks through a camera of its own: the main camera's zoom would change nothing
    // there, and its buttons would stand over the jetty.
    const bool zoom = lab || road;
    kit::Show(ZoomSliderGameObj, zoom);
    // The zoom buttons go with their slider: where the slider is off they would zoom nothing.
    if (UIManager* ui = UIManager::instance.get())
        for (engine::Button* b : {ui->cameraZoomInButton.get(), ui->cameraZoomOutButton.get()})
            if (b) kit::Show(b->gameObject(), zoom);
}

engine::GameObject* Controller::MainCameraObject() {
    if (!mainCamera_) mainCamera_ = kit::FindAny("Main Camera", this);
    return mainCamera_.get();
}

// ---- ExperimentObject ---------------------------------------------------------------------------

void ExperimentObject::OnReset() {
    if (Controller* c = Controller::instance.get()) kit::Show(c->MainCameraObject(), true);
}

ExperimentObject* ExperimentObject::Above(engine::GameObject* go) {
    for (engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (auto* e = t->gameObject()->GetComponent<ExperimentObject>()) return e;
    return nullptr;
}

void ExperimentObject::EndOfRun() {
    if (!TourOn()) StartCoroutine(ResetHintLater(run_));
}

engine::Routine ExperimentObject::ResetHintLater(int run) {
    co_await engine::WaitForSeconds(5);
    if (run != run_ || !resetButton) co_return;
    engine::GameObject* hint = kit::ChildIfAny(resetButton->gameObject(), 1);
    kit::Show(hint, true);
    // The card's OK takes the card down: with nothing on it the card stayed up, and the press only
    // lowered the inference tray, as any click does.
    if (engine::Button* ok = kit::TabbedLabUI::HintStartButton(hint)) {
        ok->onClick.RemoveAllListeners();
        ok->onClick.AddListener([hint] { kit::Show(hint, false); });
    }
}

// ---- InteractiveObjectTrigger --------------------------------------------------------------------

void InteractiveObjectTrigger::Interacted(int) {
    for (engine::Transform* t = transform(); t; t = t->parent())
        if (auto* click = t->gameObject()->GetComponent<ObjectClick>()) {
            click->CheckObject(gameObject());
            return;
        }
}

AudioMAnager* AudioMAnager::Find() {
    engine::GameObject* go = kit::FindAnyIfAny("AudioManager");
    return go ? go->GetComponent<AudioMAnager>() : nullptr;
}

}  // namespace LawsOfMotion
