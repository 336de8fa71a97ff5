/*
 * Drives two slider timelines whose gauges, buttons and light are worked out each frame from the
 * slider's value. In the sea timeline an event reaches SeaController, which sets the title, hands
 * SeaSlider a new stretch and runs the floor animation; SeaSlider calls back when the slider
 * stands at 1000. In the disaster timeline PlayerScript halts at each hundred and arms one button,
 * whose event carries the next stretch as text. Listener ids are kept by index, so the event order
 * in OnDestroy must match the order of registration.
 */
#include "experiments/chemistry/coal_petroleum/Timelines.h"

#include <cmath>
#include <cstdlib>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace coal_petroleum {

namespace {
// Sets all three angles at once, so callers repeat the fixed y angle (180 for the sea gauges, 0
// for the disaster ones) whenever they move a needle.
void Turn(const engine::Ref<engine::GameObject>& needle, engine::Vector3 euler) {
    if (needle) needle->transform()->SetLocalEulerAngles(euler);
}
// The slider's value after `counton` of a stretch from `from` to `to` lasting `length` seconds.
float Along(float from, float to, float counton, float length) {
    // From 200 to 400 over 5 s, a counton of 2.5 gives 300. A length of zero or less goes straight
    // to `to` and avoids the division.
    return from + (to - from) * (length > 0 ? counton / length : 1.f);
}
}  // namespace

// Upper bounds are inclusive: 200 still gives button 0 and 200.5 gives button 1. Each stage adds
// 32.4 and 27 degrees, which makes 162 and 135 at the fifth.
SeaRow SeaRowAt(float v) {
    if (v <= 200) return {32.4f, 27, 0};
    if (v <= 400) return {64.8f, 54, 1};
    if (v <= 600) return {97.2f, 81, 2};
    if (v <= 800) return {129.6f, 108, 3};
    return {162, 135, -1};
}

void SeaSlider::Awake() {
    Thin::Awake();
    Turn(compasstempneedle, {0, 180, 0});
    Turn(compasspress, {0, 180, 0});
    if (slider) slider->set_value(0);
    counton = 0;
    sliderstartpoint = 0;
    sliderfinishpoint = 200;
    pause = true;
}

// Zeroing counton makes the next Update start from `from`; the slider itself is not moved here.
void SeaSlider::Stage(float from, float to) {
    counton = 0;
    sliderstartpoint = from;
    sliderfinishpoint = to;
    pause = false;
}

void SeaSlider::Update() {
    if (!slider) return;
    if (!pause) {
        counton += engine::Time::deltaTime;
        if (counton <= time2move) slider->set_value(Along(sliderstartpoint, sliderfinishpoint, counton, time2move));
    }
    // The value is read back from the slider, so needles and buttons also follow a value set
    // elsewhere, even while paused.
    const float v = slider->value();
    const SeaRow row = SeaRowAt(v);
    Turn(compasstempneedle, {0, 180, row.temperature});
    Turn(compasspress, {0, 180, row.pressure});
    // At most one button is enabled: 650 gives row 3, so only index 3 matches, and -1 matches
    // none.
    for (std::size_t k = 0; k < seabuttons.size(); ++k)
        if (seabuttons[k]) seabuttons[k]->interactable = static_cast<int>(k) == row.button;
    if (v == 1000)
        if (auto* c = SeaController::instance.get()) c->finishedplayer();
}

void SeaController::Awake() {
    Thin::Awake();
    for (auto* o : {&Ground, &terrain})
        if (*o)
            if (auto* a = (*o)->GetComponent<engine::Animator>()) a->Play("New State", 0, 0);
    Title("Formation of Natural Gas");
    // Each row is an event, its title and the value its stage starts from; the end is 200 further,
    // so "tenEvent" runs from 400 to 600. The stretch from 0 to 200 has no event, as the first
    // press starts it.
    const std::pair<const char*, std::pair<const char*, float>> stages[] = {
        {"twentyEvent", {"Sinking of dead organisms", 200}},
        {"tenEvent", {"Burial of dead bodies under the sand and rocks", 400}},
        {"fiveEvent", {"Decay of Dead Bodies;", 600}},
        {"twoEvent", {"Continuous decomposition over millions of years", 800}}};
    int k = 0;
    for (const auto& [event, stage] : stages) {
        std::string said = stage.first;
        float from = stage.second;
        // The lambda holds its own copies of the title and start value, because `stages` is gone
        // once Awake returns.
        listeners_[k++] = EventManager::StartListening(
            event, [this, said, from](const std::any&) { PlayStage(said, from, from + 200); }, this);
    }
}

void SeaController::OnDestroy() {
    const char* events[] = {"twentyEvent", "tenEvent", "fiveEvent", "twoEvent"};
    for (int k = 0; k < 4; ++k) EventManager::StopListening(events[k], listeners_[k]);
}

void SeaController::Start() {
    kit::ShowAll(finishedshoego, false);
    Title("Oceans million of years ago");
}

void SeaController::Title(const std::string& text) {
    if (title) kit::SetText(title.get(), text);
}

void SeaController::Update() {
    // Only a press over a UI object counts; any other leaves doonce false, so a later press can
    // still start the timeline.
    if (doonce || !engine::Input::GetMouseButtonDown(0) || !kit::PointerGuard::IsPointerOverUIObject()) return;
    doonce = true;
    // Lifting the pause is enough here, since SeaSlider::Awake has already set the stretch to 0 to
    // 200.
    if (auto* s = SeaSlider::instance.get()) s->pause = false;
    RunFloor();
}

void SeaController::PlayStage(const std::string& said, float from, float to) {
    Title(said);
    if (auto* s = SeaSlider::instance.get()) s->Stage(from, to);
    RunFloor();
}

void SeaController::RunFloor() {
    // The sea floor and its terrain play on for a stretch of 2.4 s, then hold.
    for (auto [o, state] : {std::pair{&Ground, "Sea_Ground"}, std::pair{&terrain, "Sea_Terrain"}})
        if (*o)
            if (auto* a = (*o)->GetComponent<engine::Animator>()) {
                // StopAfter leaves the speed at 0, so without this line a later stage would stay
                // frozen.
                a->speed = 1;
                a->Play(state, 0);
            }
    StartCoroutine(StopAfter(2.4f));
}

engine::Routine SeaController::StopAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    for (auto* o : {&Ground, &terrain})
        if (*o)
            if (auto* a = (*o)->GetComponent<engine::Animator>()) a->speed = 0;
}

// SeaSlider::Update calls this on every frame the slider stands at 1000, so it must stay harmless
// to repeat.
void SeaController::finishedplayer() {
    Title("Liquified from of dead organic matter");
    kit::ShowAll(finishedshoego, true);
}

// ---- the disaster timeline --------------------------------------------------------------------------

namespace {
// The second column is the name ButtonNamed looks up, the third the event Start listens for; they
// differ for "Earthquake" and "Eqthquake", so keep both in step with those methods.
const DisasterStop kStops[] = {{100, "Earthquake", "Eqthquake"}, {200, "volcana", "volcana"},
                               {300, "Flooding", "flood"},       {400, "Earthquake", "Eqthquake"},
                               {500, "volcana", "volcana"},      {600, "Flooding", "flood"},
                               {700, "Earthquake", "Eqthquake"}, {800, "volcana", "volcana"},
                               {900, "Flooding", "flood"},       {1000, "", ""}};
}  // namespace

// A value just past a hundred, such as 100.3, is no stop, which lets a new stretch leave the
// hundred it starts from. The pointer is into a static table and needs no freeing.
const DisasterStop* DisasterStopNear(float v) {
    for (const DisasterStop& s : kStops)
        if (v >= s.value - 1 && v <= s.value) return &s;
    return nullptr;
}

// 392 gives 400 and 405 gives 0. Since the hundreds start at 100, 0 can only mean none.
int HundredNear(float v) {
    for (int h = 100; h <= 1000; h += 100)
        if (v >= h - 10 && v <= h) return h;
    return 0;
}

void PlayerScript::Start() {
    const std::pair<const char*, void (PlayerScript::*)(const std::string&)> events[] = {
        {"Eqthquake", &PlayerScript::earthquake}, {"volcana", &PlayerScript::volcano}, {"flood", &PlayerScript::flood}};
    int k = 0;
    for (const auto& entry : events) {
        auto handler = entry.second;
        listeners_[k++] = EventManager::StartListening(
            entry.first, [this, handler](const std::any& a) { (this->*handler)(kit::ArgText(a)); }, this);
    }
    listeners_[3] = EventManager::StartListening("finish", [this](const std::any&) { finished(); }, this);
    // The button goes through the event rather than calling finished(), so other listeners to
    // "finish" hear it too.
    if (Finished) Finished->onClick.AddListener([] { EventManager::TriggerEvent("finish", std::string("fini")); });
    Turn(compasstempneedle, {0, 0, 0});
    Turn(compasspress, {0, 0, 0});
}

void PlayerScript::OnDestroy() {
    const char* events[] = {"Eqthquake", "volcana", "flood", "finish"};
    for (int k = 0; k < 4; ++k) EventManager::StopListening(events[k], listeners_[k]);
}

// `arg` is the stretch text sent by the armed button, such as "100,200", and is kept in arr.
void PlayerScript::Disaster(const char* startEvent, const std::string& arg) {
    // A disaster already under way (a second press) starts nothing.
    if (doonce) return;
    EventManager::TriggerEvent(startEvent, std::string());
    arr = arg;
    doonce = true;
}
void PlayerScript::earthquake(const std::string& arg) { Disaster("EarthquakeStart", arg); }
void PlayerScript::volcano(const std::string& arg) { Disaster("VolcanoStart", arg); }
void PlayerScript::flood(const std::string& arg) { Disaster("FloodStart", arg); }

void PlayerScript::finished() {
    EventManager::TriggerEvent("Allanimation", std::string());
    Lock(true);
}

void PlayerScript::AfterEQAnimation(const std::string& arg) {
    if (Earthquake) Earthquake->interactable = false;
    TakeStretch(arg);
}

// Text without a comma changes nothing. "100,200" gives 100 and 200, and resetting counton starts
// the new stretch from its beginning.
void PlayerScript::TakeStretch(const std::string& arg) {
    const auto comma = arg.find(',');
    if (comma == std::string::npos) return;
    sliderstartpoint = static_cast<float>(std::atoi(arg.substr(0, comma).c_str()));
    sliderfinishpoint = static_cast<float>(std::atoi(arg.substr(comma + 1).c_str()));
    counton = 0;
}

engine::Button* PlayerScript::ButtonNamed(const std::string& name) const {
    if (name == "Earthquake") return Earthquake.get();
    if (name == "volcana") return volcana.get();
    if (name == "Flooding") return Flooding.get();
    return nullptr;
}

// Covers the three disaster buttons only; Finished keeps its state.
void PlayerScript::Lock(bool on) {
    for (auto* b : {&Earthquake, &volcana, &Flooding})
        if (*b) (*b)->interactable = !on;
}

void PlayerScript::Update() {
    if (!slider) return;
    float v = slider->value();
    // The last frame within time2move usually ends just short of the hundred, so this snaps it. At
    // the default 100 units in 5 s, the 10 unit window allows for a frame of half a second. At 300
    // both needles turn to -72.9.
    if (counton > time2move)
        if (int h = HundredNear(v)) {
            slider->set_value(static_cast<float>(h));
            Turn(compasstempneedle, {0, 0, -24.3f * h / 100.f});
            Turn(compasspress, {0, 0, -24.3f * h / 100.f});
        }
    if (!pause) {
        counton += engine::Time::deltaTime;
        if (counton <= time2move) slider->set_value(Along(sliderstartpoint, sliderfinishpoint, counton, time2move));
    }
    v = slider->value();
    const DisasterStop* stop = DisasterStopNear(v);
    if (stop) {
        slider->set_value(static_cast<float>(stop->value));
        if (light) light->Play("default", 0);
        sliderstill = true;
        if (stop->value == 1000) {
            if (!finishedclicked && okcontinue) Lock(true);
            return;
        }
        engine::Button* due = ButtonNamed(stop->button);
        if (!finishedclicked && okcontinue) {
            Lock(true);
            if (due) due->interactable = true;
        }
        if (due) {
            // This runs on every frame spent at a stop; without the removal, one press would fire
            // the event once for each frame waited.
            due->onClick.RemoveAllListeners();
            std::string event = stop->event;
            // At 300 this gives "300,400", the form TakeStretch reads.
            std::string next = std::to_string(stop->value) + "," + std::to_string(stop->value + 100);
            due->onClick.AddListener([event, next] { EventManager::TriggerEvent(event, next); });
        }
        return;
    }
    if (v > 0 && light) light->Play("DayLight", 0);
    sliderstill = false;
    // Between stops the disaster buttons stay locked until the next hundred arms one.
    if (!finishedclicked) Lock(true);
}

}  // namespace coal_petroleum
