#include "experiments/chemistry/fire_and_flame/LabFrame.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"
#include "experiments/kit/tabtree/TabTree.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace FireAndFlame {

using engine::Button;
using engine::GameObject;
using engine::Log;

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.tourSequence = kExperiments;
    s.hintSuffix[0] = " experiments";
    s.hintSuffix[1] = " experiment";
    s.hintSuffix[2] = " experiment";
    for (const char* e : {"Fuel", "Oxygen", "Heat"}) s.tourTabs[e] = {"Fire"};
    for (const char* e : {"Building On Fire", "Electric Fire"}) s.tourTabs[e] = {"Fire", kControllingFire};
    for (const char* e : {"Appearance of substance", "Candle flame"}) s.tourTabs[e] = {"Flame"};
    // The fire-control scenes and the dark room have no step list: their own controllers run them.
    s.selfRunExperiments = {"Building On Fire", "Electric Fire", "Appearance of substance"};
    s.closeRowsOnChoice = true;
    s.closeRowsOnChoiceInTour = true;
    // The tour's bubble points at the awaited part, its text beside it, the part free to press.
    s.bubbleAtPart = true;
    s.hideBackButtonInBrowser = true;
    return s;
}

const char* BuiltInTabTree() {
    return R"({"levels": 3, "mainTabs": [
  {"name": "Fire", "subTabs": [{"name": "Fuel"}, {"name": "Oxygen"}, {"name": "Heat"},
    {"name": "Controlling fire", "subTabs": [{"name": "Building On Fire"}, {"name": "Electric Fire"}]}]},
  {"name": "Flame", "subTabs": [{"name": "Appearance of substance"}, {"name": "Candle flame"}]}]})";
}

std::string TabTreeText() {
    auto text = engine::Resources::LoadText(std::string(kTreeFolder) + kTreeName);
    if (!text) return BuiltInTabTree();
    Log::Info(std::string("Loading file ") + kTreeName);
    if (auto parsed = kit::TabTree::Parse(text->text, std::string(kTreeFolder) + kTreeName); !parsed) {
        Log::Error(parsed.error + " (the lab's own tree is used)");
        return BuiltInTabTree();
    }
    return text->text;
}

bool TourOn() { return kit::GuidedTour::IsOn(kModule); }

const char* SideName(Side side) {
    switch (side) {
        case Side::Green: return "green";
        case Side::Blue: return "blue";
        case Side::Gr1: return "gr1";
        case Side::Gr2: return "gr2";
        case Side::Red: return "red";
    }
    return "";
}

namespace {
// The colour a side is drawn in, so that it reads without its picture too (each dark enough for its
// white caption).
engine::Color Tint(Side side) {
    switch (side) {
        case Side::Green: return {0.1f, 0.45f, 0.18f, 1};
        case Side::Blue: return {0.15f, 0.3f, 0.7f, 1};
        case Side::Gr1: return {0.4f, 0.4f, 0.42f, 1};
        case Side::Gr2: return {0.26f, 0.26f, 0.28f, 1};
        case Side::Red: return {0.7f, 0.15f, 0.1f, 1};
    }
    return engine::Color::white();
}
}  // namespace

void Paint(engine::Image* indicator, Side side) {
    if (!indicator) return;
    if (UIManager* ui = UIManager::instance.get())
        if (auto sprite = ui->SpriteOf(side)) indicator->sprite = sprite;
    indicator->color = Tint(side);
}

std::string SideOf(const engine::Image* indicator) {
    if (!indicator) return "";
    for (Side s : {Side::Green, Side::Blue, Side::Gr1, Side::Gr2, Side::Red})
        if (indicator->color == Tint(s)) return SideName(s);
    return "";
}

float AddStep(float seconds, float step) {
    // The default rounding mode is to nearest with halves to even.
    return static_cast<float>(std::nearbyint((static_cast<double>(seconds) + step) * 100.0) / 100.0);
}

std::string Reading(float value) {
    return std::to_string(static_cast<int>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0));
}

// ---- the frame ----

void UIManager::Awake() {
    Thin::Awake();
    InteractiveObjectTrigger::picked.clear();
    labConfigJson = TabTreeText();
}

std::shared_ptr<engine::Sprite> UIManager::SpriteOf(Side side) const {
    switch (side) {
        case Side::Green: return green;
        case Side::Blue: return blue;
        case Side::Gr1: return gr1;
        case Side::Gr2: return gr2;
        case Side::Red: return red;
    }
    return nullptr;
}

void UIManager::Start() {
    kit::TabbedLabUI::Start();
    // A second-level tab with experiments of its own also closes the running experiment.
    subExperimentTabs.clear();
    kit::TabTree::ForEach(tabData, [&](const std::string& name, int level, bool hasChildren) {
        if (level == 2 && hasChildren)
            if (Button* b = TabButton(name)) subExperimentTabs.push_back(b);
    });
    for (auto& b : subExperimentTabs) {
        std::string n = b->gameObject()->name;
        b->onClick.AddListener([this, n] { Fire("triggerExperiment", n); });
    }
    // Every tab and experiment button also takes the side hint away.
    auto hideHint = [] {
        if (auto* help = framework::ContextualHelpSystem::instance.get()) help->HideGuidanceText_Separately();
    };
    for (auto* list : {&tabularButtons, &experimentTabs})
        for (auto& b : *list)
            if (b) b->onClick.AddListener(hideHint);
    // The rows open only when their tab is chosen.
    HideOthers();
    kit::ModuleEventBus::StartListening(
        settings.bus, "triggerExperiment", [this](const std::any& a) { Chosen(kit::ArgText(a)); }, this);
}

void UIManager::Chosen(const std::string& name) {
    const bool fireScene = name == "Building On Fire" || name == "Electric Fire";
    for (auto& e : uIelements)
        if (e) e->SetActive(!fireScene);
    if (auto* tour = InstructionDataScript::instance.get()) {
        if (name == "Building On Fire") tour->FireScene = "building";
        if (name == "Electric Fire") tour->FireScene = "electric";
    }
    InteractiveObjectTrigger::picked.clear();
    // The last experiment's inference would stand over the next bench, however it was chosen.
    if (auto* help = framework::ContextualHelpSystem::instance.get()) help->HideInference_Separately();
    // The tab of the fire-control experiments also closes the running experiment; its row (which
    // choosing closes) stays open, for the student to choose one of them.
    if (name == kControllingFire) ShowTabs(std::any(name));
}

void UIManager::OnTabShown(const std::string& tab) {
    // Outside the tour a tab's row of experiments is all open to the student.
    if (TourOn()) return;
    if (Button* b = TabButton(tab))
        if (GameObject* row = RowOf(b))
            for (int i = 0; i < static_cast<int>(row->transform()->childCount()); ++i)
                if (auto* eb = row->transform()->GetChild(i)->gameObject()->GetComponent<Button>())
                    eb->interactable = true;
}

// ---- the experiments ----

namespace {

// Whether the pointer is on what the student sees of the part: within the screen box its drawn
// boxes' corners span, in front of the camera.
bool UnderPointer(kit::InteractiveObjectTrigger* part, const engine::Camera& cam, engine::Vector3 pointer) {
    for (auto* r : part->gameObject()->GetComponentsInChildren<engine::Renderer>()) {
        if (!r->enabled()) continue;
        const engine::Bounds box = r->bounds();
        const engine::Vector3 lo = box.min(), hi = box.max();
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        bool seen = true;
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vector3 s = cam.WorldToScreenPoint(
                {corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z});
            seen = seen && s.z > 0;
            left = std::min(left, s.x), right = std::max(right, s.x);
            bottom = std::min(bottom, s.y), top = std::max(top, s.y);
        }
        if (seen && pointer.x >= left && pointer.x <= right && pointer.y >= bottom && pointer.y <= top)
            return true;
    }
    return false;
}

}  // namespace

void ExperimentObject::Update() {
    if (!engine::Input::GetMouseButtonDown(0) || TourOn() || !childObject_) return;
    kit::InteractiveObjectTrigger* awaited = AwaitedPart();
    engine::Camera* cam = engine::Camera::main();
    if (!awaited || !cam || kit::PointerGuard::IsPointerOverUIObject()) return;
    const engine::Vector3 pointer = engine::Input::mousePosition;
    if (UnderPointer(awaited, *cam, pointer)) return;  // its own click
    for (auto* part : childObject_->GetComponentsInChildren<kit::InteractiveObjectTrigger>())
        if (part != awaited && UnderPointer(part, *cam, pointer)) return OnIdle(awaited, currentObjectIndex_);
}

void ExperimentObject::OnIdle(kit::InteractiveObjectTrigger* part, int index) {
    StepSequencer::OnIdle(part, index);
    if (auto* help = framework::ContextualHelpSystem::instance.get())
        if (index >= 0 && index < static_cast<int>(guidanceTextContextual.size()))
            help->ShowGuidanceText_Separately(guidanceTextContextual[index]);
}

void ExperimentObject::OnStepAnswered(kit::InteractiveObjectTrigger*, int index) {
    auto* help = framework::ContextualHelpSystem::instance.get();
    if (!help) return;
    help->HideGuidanceText_Separately();
    if (!inferenceText.empty() && index + 1 == static_cast<int>(guidanceTextContextual.size()))
        help->ShowInference_Separately(inferenceText, inferenceWaitTime);
}

// The view buttons' column takes the window's right side from the top down past the bench's middle:
// the small jar's bubble, on its right, covered the "Front View" caption at 1920 x 1080. Such a bubble
// goes below its pointer, or else to its left, as far from the pointer as it stood, wherever it stands
// inside the window clear of the view buttons, the zoom and the narration card.
void ExperimentObject::PlaceBubble(GameObject* bubble, engine::Button*, kit::InteractiveObjectTrigger*) {
    GameObject* pointer = kit::ChildIfAny(bubble, 0);
    GameObject* panel = kit::ChildIfAny(bubble, 1);
    UIManager* ui = UIManager::instance.get();
    if (!pointer || !panel || !ui) return;
    GameObject* actions = kit::ChildIfAny(bubble, 2);
    auto drawn = [](GameObject* go) { return engine::RectTransformUtility::ScreenRect(go->transform()); };
    std::vector<engine::Rect> taken;
    for (GameObject* holder : {ui->CamViewButtons.get(), ui->CamSliderContainer.get()})
        if (holder && holder->activeInHierarchy())
            for (engine::Transform* view : holder->transform()->children())
                if (view->gameObject()->activeInHierarchy()) taken.push_back(drawn(view->gameObject()));
    if (auto* tour = InstructionDataScript::instance.get();
        tour && tour->narrationCard && tour->narrationCard->activeInHierarchy())
        taken.push_back(drawn(tour->narrationCard.get()));
    const engine::Rect text = drawn(panel), buttons = actions ? drawn(actions) : text;
    const float w = static_cast<float>(engine::Screen::width());
    auto clear = [&](float dx, float dy) {
        for (engine::Rect r : {text, buttons}) {
            r.x += dx, r.y += dy;
            if (r.x < 0 || r.y < 0 || r.x + r.width > w ||
                r.y + r.height > static_cast<float>(engine::Screen::height()))
                return false;
            for (const engine::Rect& t : taken)
                if (t.Overlaps(r)) return false;
        }
        return true;
    };
    if (clear(0, 0)) return;
    const engine::Vector3 at = pointer->transform()->position();
    const float bottom = std::min(text.y, buttons.y),
                top = std::max(text.y + text.height, buttons.y + buttons.height);
    const float below = (at.y - std::max(bottom - at.y, 20.f) - (top - bottom)) - bottom,
                left = (at.x - (text.x - at.x) - text.width) - text.x;
    for (auto [dx, dy] : {std::pair{0.f, below}, std::pair{left, 0.f}, std::pair{left, below}})
        if (clear(dx, dy)) {
            for (GameObject* go : {panel, actions})
                if (go) {
                    const engine::Vector3 p = go->transform()->position();
                    go->transform()->SetPosition({p.x + dx, p.y + dy, p.z});
                }
            return;
        }
}

void InteractiveObjectTrigger::Interacted(int) { picked = gameObject()->name; }

}  // namespace FireAndFlame
