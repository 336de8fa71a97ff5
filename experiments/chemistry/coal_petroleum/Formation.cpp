/*
 * Plays coal formation as repeated season cycles, with a disaster carrying the story from one
 * cycle to the next. FOC_Controller::Update turns the season animation's progress into a timeline
 * value and writes it to the slider; SliderController reads that value back to decide which
 * disaster is due and opens its button. A press travels as "DisasterEvent" to FOC_Controller,
 * which hides the season object and starts a DisasterEvent coroutine; that coroutine ends with
 * "Desatertrigger", which shows the seasons again and raises count. A milestone click makes the
 * cycles run on unattended until count reaches it. With the tour on, InfoTextController's numbered
 * texts release the story and the Finished button at set steps.
 */
#include "experiments/chemistry/coal_petroleum/Formation.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"

namespace coal_petroleum {

using engine::GameObject;

// Shown by ConclutionMe at the end of the story, and also preset in the inference panel by
// FOC_Controller::Start and the tour's text 7.
const char* const kCoalConclusion =
    "1.Start with Dense Forest Lands as a source \n2.Formation of various layers near surface of earth:\n\ta) "
    "Burial of forest lands > Turning into dead vegetation\n\tb) Deposition of Soil\n\tc) Thickening of Soil sheet "
    "due to further natural calamities\n\td) Transformation of dead plants to coal due to high temperature and "
    "pressure\n3.Transformation from Peat to Lignite\n4.Transformation from Lignite to Coal\n5.Carbonisation";

namespace {
// The rotation of disasters, window by window.
const char* const kDue[9] = {"Earthquake", "Volcano", "Flood", "Earthquake", "Volcano",
                             "Flood",      "Earthquake", "Volcano", "Flood"};
// The button position of each disaster among the found buttons.
int PositionOf(const std::string& disaster) {
    // These numbers are indexes into slider_Milestone_Buttons, so they must agree with the order
    // that Rank sorts into; "Finished" holds position 0 and is not a disaster, hence -1 here.
    if (disaster == "Flood") return 1;
    if (disaster == "Volcano") return 2;
    if (disaster == "Earthquake") return 3;
    return -1;
}
// The found buttons in the order the controller reads them, whatever order the scene gives.
int Rank(const std::string& name) {
    // Names that are neither Finished nor a disaster get 4, which sorts them behind positions 0 to
    // 3 that the controller addresses.
    if (name == "Finished") return 0;
    int p = PositionOf(name);
    return p < 0 ? 4 : p;
}
using kit::ArgText;
}  // namespace

// Gives the number, 1 to 9, of the disaster window that holds timeline value v, or 0 between
// windows. Window k lies around 20 * k, where a season cycle ends: 39 and 41 fall in window 2, 45
// in none. The first window includes its lower edge, so 18 gives 1, while the later ones exclude
// theirs, so 38 gives 0.
int WindowOf(float v) {
    if (v >= 18 && v <= 21) return 1;
    for (int k = 2; k <= 9; ++k)
        if (v > 20 * k - 2 && v <= 20 * k + 1) return k;
    return 0;
}

// Windows count from 1 and the table from 0: a value of 60 is window 3, entry 2, "Flood". Outside
// the windows the result is an empty string, which OnClickedDisasterEvent ignores.
std::string DueDisaster(float v) {
    int w = WindowOf(v);
    return w ? kDue[w - 1] : "";
}

// Matches only the whole counts 0 to 9, each turning the needle a further 24.3 degrees: 0 gives
// -24.3 and 9 gives -243. For another count it returns false and leaves degrees untouched, so the
// caller must check the result first.
bool NeedleAngle(float count, float& degrees) {
    for (int k = 0; k <= 9; ++k)
        if (count == static_cast<float>(k)) {
            degrees = -24.3f * static_cast<float>(k + 1);
            return true;
        }
    return false;
}

// ---- buttons ----------------------------------------------------------------------------------

void DisasterButton::Start() {
    if (!ButtonOnclick) ButtonOnclick = gameObject()->GetComponent<engine::Button>();
    // The object's name is the message itself, so it has to be one of the names
    // OnClickedDisasterEvent compares with. The listener holds its own copy of the string and does
    // not need this component later.
    std::string name = gameObject()->name;
    if (ButtonOnclick) ButtonOnclick->onClick.AddListener([name] { EventManager::TriggerEvent("DisasterEvent", name); });
    // The optional second button sends Buttonname instead of the object's name.
    if (next) {
        std::string as = Buttonname;
        next->onClick.AddListener([as] { EventManager::TriggerEvent("DisasterEvent", as); });
    }
}

void Slider_milestone_button::Start() {
    if (!milstonebutton) milstonebutton = gameObject()->GetComponent<engine::Button>();
    // The name must be a key of milestones_Data, "0" to "9"; onMilestoneClicked drops the rest.
    std::string name = gameObject()->name;
    if (milstonebutton) milstonebutton->onClick.AddListener([name] { EventManager::TriggerEvent(kEvent, name); });
}
void Slider_milestone_button::enable() {
    if (milstonebutton) milstonebutton->interactable = true;
}
void Slider_milestone_button::disable() {
    if (milstonebutton) milstonebutton->interactable = false;
}

// ---- slider controller --------------------------------------------------------------------------

void SliderController::Start() {
    slider_Milestone_Buttons.clear();
    // Gathers the disaster buttons from the whole world rather than from a list set in the scene,
    // so their order is arbitrary until the sort below.
    engine::World::Current().ForEachObject(
        [this](GameObject* go) {
            if (auto* b = go->GetComponent<DisasterButton>()) slider_Milestone_Buttons.emplace_back(b);
        },
        true);
    // From here on a position means a disaster: 0 Finished, 1 Flood, 2 Volcano, 3 Earthquake. That
    // holds when each of these names occurs exactly once among the buttons found.
    std::stable_sort(slider_Milestone_Buttons.begin(), slider_Milestone_Buttons.end(),
                     [](const auto& x, const auto& y) { return Rank(x->gameObject()->name) < Rank(y->gameObject()->name); });
    for (auto& b : slider_Milestone_Buttons)
        if (b->ButtonOnclick || b->gameObject()->GetComponent<engine::Button>()) {
            // Filled in here because ButtonAt reads ButtonOnclick, and the button's own Start may
            // not have run yet. The colour is stored before the first Paint, so that Paint can
            // return to it later.
            engine::Button* button = b->gameObject()->GetComponent<engine::Button>();
            b->ButtonOnclick = button;
            if (button && button->targetGraphic) normal_[button] = button->targetGraphic->color;
        }
    if (!slider) kit::ReportMissing("the timeline slider", this);
    milestones_Data.clear();
    // Key k stands for the timeline value at the end of cycle k: "0" is 20 and "9" is 200.
    for (int k = 0; k <= 9; ++k) milestones_Data[std::to_string(k)] = 20 * (k + 1);
    listener_ = EventManager::StartListening(
        Slider_milestone_button::kEvent, [this](const std::any& a) { onMilestoneClicked(ArgText(a)); }, this);
    for (auto* n : {&compasstempneedle, &compasspress})
        if (*n) (*n)->transform()->SetLocalEulerAngles({0, 0, 0});
    // Every disaster button starts locked; the due one opens at its window.
    for (int p = 0; p < 4; ++p)
        if (engine::Button* b = ButtonAt(p)) {
            // Finished is open from the beginning only without the tour; in the tour, text 6 opens
            // it.
            b->interactable = p == 0 && !TourOn();
            Paint(p, false);
        }
}

void SliderController::OnDestroy() { EventManager::StopListening(Slider_milestone_button::kEvent, listener_); }

// Returns null for a position out of range or an entry without a button, so callers can loop over
// fixed positions whatever the scene holds.
engine::Button* SliderController::ButtonAt(int position) const {
    if (position < 0 || position >= static_cast<int>(slider_Milestone_Buttons.size())) return nullptr;
    const auto& b = slider_Milestone_Buttons[position];
    return b ? b->ButtonOnclick.get() : nullptr;
}

// Not red means the colour remembered in Start; a button with no remembered colour keeps the one
// it has.
void SliderController::Paint(int position, bool red) {
    engine::Button* b = ButtonAt(position);
    if (!b || !b->targetGraphic) return;
    auto it = normal_.find(b);
    b->targetGraphic->color = red ? dueColour : (it != normal_.end() ? it->second : b->targetGraphic->color);
}

void SliderController::Update() {
    FOC_Controller* foc = FOC_Controller::instance.get();
    // Once Finished has been pressed the story runs by itself, so all four positions are locked
    // again each frame, Finished included, which ButtonsInteractive leaves alone.
    if (foc && foc->finishedclick)
        for (int p = 0; p < 4; ++p)
            if (engine::Button* b = ButtonAt(p)) b->interactable = false;
    ButtonsInteractive();
    Compassmove();
}

void SliderController::onMilestoneClicked(const std::string& name) {
    auto it = milestones_Data.find(name);
    if (it == milestones_Data.end()) return;
    engine::Log::Info(std::to_string(it->second));
    // Passes the click on to FOC_Controller under a second event name, after unknown names have
    // been filtered out.
    EventManager::TriggerEvent("Onmilestoneclicked", name);
}

void SliderController::Seek(float destination) {
    if (slider) slider->set_value(destination);
}

// Without a slider the value counts as 0, which lies in no window, so nothing is due.
std::string SliderController::Checkcurrenteventshoulddone() const {
    return DueDisaster(slider ? slider->value() : 0);
}

void SliderController::removered() {
    for (int p = 1; p <= 3; ++p) Paint(p, false);
}

// Sets the disaster buttons from the slider's position. Inside a window a free run opens the due
// button, while a milestone or Finished run locks them and marks the due one red instead, because
// there the disaster starts by itself. Outside the windows the red marks are taken back.
void SliderController::ButtonsInteractive() {
    if (!slider) return;
    float v = slider->value();
    int w = WindowOf(v);
    FOC_Controller* foc = FOC_Controller::instance.get();
    float count = foc ? foc->count : 0;
    if (w) {
        int due = PositionOf(kDue[w - 1]);
        if (!finishedbuttonclicked && !milestoneclicked) {
            // The flag makes the opening happen once per window and not on every frame.
            if (doonce[w - 1]) return;
            doonce[w - 1] = true;
            removered();
            for (int p = 1; p <= 3; ++p)
                if (engine::Button* b = ButtonAt(p)) b->interactable = p == due;
        } else {
            // Once the milestone run is over the window opens its button again (pressed at a
            // milestone already reached, the story would otherwise stand still with it locked).
            doonce[w - 1] = false;
            for (int p = 0; p < 4; ++p)
                if (engine::Button* b = ButtonAt(p))
                    if (b->gameObject()->name != "Finished") b->interactable = false;
            for (int p = 1; p <= 3; ++p) Paint(p, p == due);
        }
        return;
    }
    auto lockAll = [this] {
        removered();
        for (int p = 1; p <= 3; ++p)
            if (engine::Button* b = ButtonAt(p)) b->interactable = false;
    };
    // The doonce9 and doonce10 flags each let their lock run once instead of on every frame; the
    // second serves the last cycle, when count is 9.
    if (count != 9) {
        if (finishedbuttonclicked || milestoneclicked) removered();
        if (!doonce9) {
            doonce9 = true;
            lockAll();
        }
    } else if (!doonce10) {
        doonce10 = true;
        lockAll();
    }
}

void SliderController::Compassmove() {
    FOC_Controller* foc = FOC_Controller::instance.get();
    float deg = 0;
    // A count without an angle leaves both needles where they were.
    if (!foc || !NeedleAngle(foc->count, deg)) return;
    for (auto* n : {&compasstempneedle, &compasspress})
        if (*n) (*n)->transform()->SetLocalEulerAngles({0, 0, deg});
}

// ---- the season cycle ---------------------------------------------------------------------------

engine::Animator* FOC_Controller::Season() const {
    return SeassonChange ? SeassonChange->GetComponent<engine::Animator>() : nullptr;
}
engine::Animator* FOC_Controller::GroundAnim() const {
    return Ground ? Ground->GetComponent<engine::Animator>() : nullptr;
}
engine::Animator* FOC_Controller::TerrainAnim() const {
    return Terrain ? Terrain->GetComponent<engine::Animator>() : nullptr;
}

void FOC_Controller::Awake() { Thin::Awake(); }

void FOC_Controller::OnEnable() { kit::Show(panel, true); }
void FOC_Controller::OnDisable() { kit::Show(panel, false); }

void FOC_Controller::OnDestroy() {
    EventManager::StopListening("Onmilestoneclicked", listeners_[0]);
    EventManager::StopListening("Desatertrigger", listeners_[1]);
    EventManager::StopListening("DisasterEvent", listeners_[2]);
}

void FOC_Controller::Start() {
    // The three ids are kept in this order because OnDestroy stops the listeners by the same
    // indexes.
    listeners_[0] = EventManager::StartListening(
        "Onmilestoneclicked", [this](const std::any& a) { OnClickedMilestone(ArgText(a)); }, this);
    listeners_[1] = EventManager::StartListening("Desatertrigger", [this](const std::any&) { OnDisasterListener(); },
                                                 this);
    listeners_[2] = EventManager::StartListening(
        "DisasterEvent", [this](const std::any& a) { OnClickedDisasterEvent(ArgText(a)); }, this);
    SetTitle(kSeasonTitle);
    // A fresh copy opens every milestone again.
    for (auto& m : milestones)
        if (m) m->interactable = true;
    if (Finished) Finished->interactable = !TourOn();
    if (!TourOn()) {
        OtherStart();
    } else if (auto* s = Season()) {
        // Held on the first frame of the story until the tour lets it run.
        s->Play("Season_Change", 0, 0);
        s->speed = 0;
    }
    if (auto* panelText = InferencePanelSetText::instance.get()) {
        panelText->FirstClick = true;
        panelText->SetTexts("", kCoalConclusion);
    }
}

// Restarts season, terrain and ground together from their first frame and lifts the pause. Start
// calls it through OtherStart when there is no tour; in the tour Info(1) does.
void FOC_Controller::StartLandscape() {
    pause = false;
    if (auto* s = Season()) {
        s->Play("Season_Change", 0, 0);
        s->speed = seasonSpeed;
    }
    if (auto* t = TerrainAnim()) {
        t->Play("Up", 0, 0);
        t->speed = 1;
    }
    if (auto* g = GroundAnim()) {
        g->Play("Ground", 0, 0);
        g->speed = 1;
    }
}

void FOC_Controller::OtherStart() { StartLandscape(); }

void FOC_Controller::Sesssonchangespeed(float speed) {
    // Stored as well as applied, because Sessonprogess sets the speed from seasonSpeed at each new
    // cycle and would otherwise fall back to the old pace.
    seasonSpeed = speed;
    if (auto* s = Season()) s->speed = speed;
}

// Drives the timeline while a cycle plays and decides at its end what comes next. It does nothing
// while a disaster runs, since the season object is inactive then.
void FOC_Controller::Update() {
    if (pause || !SeassonChange || !SeassonChange->activeInHierarchy()) return;
    engine::Animator* s = Season();
    if (!s) return;
    engine::AnimatorStateInfo info = s->GetCurrentAnimatorStateInfo(0);
    auto clips = s->GetCurrentAnimatorClipInfo(0);
    // Prefers the length of the clip itself and falls back on the state's length when no clip is
    // reported.
    float length = !clips.empty() && clips[0].clip ? clips[0].clip->length : info.length;
    if (info.normalizedTime < 1) {
        // Each finished cycle is worth 20 on the timeline. With a 20 second clip, halfway through
        // the cycle at count 2, a is 0.5 * 20 + 40 = 50.
        a = info.normalizedTime * length + count * 20;
        if (sliderController) sliderController->Seek(a);
        for (auto [anim, state] : {std::pair{TerrainAnim(), "Up"}, std::pair{GroundAnim(), "Ground"}})
            if (anim) {
                // Terrain and ground are not played but set to the matching frame, with speed 0 so
                // that they don't run on by themselves. At a = 50 they stand at 50 / 200, a
                // quarter of their animation; the cap at 1 keeps them on the last frame.
                anim->Play(state, 0, std::min(a / 200.f, 1.f));
                anim->speed = 0;
            }
        return;
    }
    if (auto* g = GroundAnim()) g->speed = 0;
    if (auto* t = TerrainAnim()) t->speed = 0;
    // Reached on every frame after the cycle has ended. A fresh milestone click uses up one such
    // frame here before the comparisons below are made.
    if (Pauseatmilestone) {
        Pauseatmilestone = false;
    } else if (Clickedmilestone > count) {
        // The target is still ahead, so the due disaster is started as if its button had been
        // pressed. The slider has stopped near the cycle's end: at count 0 that is about 20,
        // window 1, "Earthquake".
        std::string due = Checkeventshouloccur();
        engine::Log::Info(due);
        OnClickedDisasterEvent(due);
    } else if (Clickedmilestone == count) {
        SeassonChange->SetActive(true);
        Pauseatmilestone = false;
        // The target is reached. Clearing the flag hands control back, and ButtonsInteractive then
        // opens the due button. After a click on "3" at count 0, the disasters of counts 0, 1 and
        // 2 start by themselves and the story waits at the end of cycle 3.
        if (sliderController) sliderController->milestoneclicked = false;
    } else {
        Pauseatmilestone = false;
    }
}

std::string FOC_Controller::Checkeventshouloccur() const {
    return sliderController ? sliderController->Checkcurrenteventshoulddone() : std::string();
}

// Takes both button presses and the names that Update supplies during a milestone run.
void FOC_Controller::OnClickedDisasterEvent(const std::string& name) {
    if (name == "Finished") {
        for (auto& m : milestones)
            if (m) m->interactable = false;
        if (sliderController) sliderController->finishedbuttonclicked = true;
        Sesssonchangespeed(finishedSeasonSpeed);
        finishedclick = true;
        // Finishing is a milestone run to 9 at the faster speed, so it shares the path used for
        // milestone clicks.
        OnClickedMilestone("9");
        return;
    }
    DisasterEvent* d = DisasterEvent::instance.get();
    if (name != "Earthquake" && name != "Volcano" && name != "Flood") {
        // Nothing is due here: the seasons go on rather than stand still with the forest hidden.
        return;
    }
    // A disaster button pressed while one plays (or by a second click) starts nothing more.
    if (!SeassonChange || !SeassonChange->activeSelf() || !d) return;
    // The inactive season object also serves as the mark that a disaster is running: it halts
    // Update and makes the check above turn further presses away, until OnDisasterListener
    // activates it again.
    SeassonChange->SetActive(false);
    if (name == "Earthquake") d->Earthquake(disasterLength);
    if (name == "Volcano") d->Volcanoo(disasterLength);
    if (name == "Flood") d->Flood(disasterLength);
}

void FOC_Controller::OnClickedMilestone(const std::string& name) {
    char* end = nullptr;
    float v = std::strtof(name.c_str(), &end);
    // No number could be read from the name, so the click is ignored.
    if (end == name.c_str()) return;
    // A milestone already passed means "wait here": the due button opens at the cycle's end.
    Clickedmilestone = std::max(v, count);
    Pauseatmilestone = true;
    if (sliderController) sliderController->milestoneclicked = true;
    // 9 is the last milestone and nothing lies beyond it, so the milestone buttons and Finished
    // are locked.
    if (v == 9) {
        if (Finished) Finished->interactable = false;
        for (auto& m : milestones)
            if (m) m->interactable = false;
    }
}

void FOC_Controller::OnDisasterListener() {
    if (SeassonChange) SeassonChange->SetActive(true);
    // While the tour holds the story, count stays as it is; Setpausefalse makes the step later.
    if (!pause) Sessonprogess();
}

// Moves on to the next cycle: count goes up by one and the season animation starts again from its
// first frame, so the timeline value continues where the last cycle ended.
void FOC_Controller::Sessonprogess() {
    pause = false;
    SetTitle(kSeasonTitle);
    count += 1;
    if (auto* s = Season()) {
        s->Play("Season_Change", 0, 0);
        s->speed = seasonSpeed;
    }
    if (auto* g = GroundAnim()) g->speed = 1;
    if (auto* t = TerrainAnim()) t->speed = 1;
}

void FOC_Controller::FixedUpdate() {
    // ok makes this happen once, though count stays at 9. In the tour the conclusion is not
    // started from here.
    if (count == 9 && !ok) {
        SetTitle("Carbonisation");
        if (!TourOn()) StartCoroutine(Conclude());
        ok = true;
    }
    // After Finished a pause is lifted at every fixed step, so the run to the end can't be held
    // up.
    if (finishedclick) pause = false;
}

engine::Routine FOC_Controller::Conclude() {
    co_await engine::WaitForSeconds(2);
    ConclutionMe();
}

void FOC_Controller::ConclutionMe() {
    SetTitle("Coal");
    if (auto* p = InferencePanelSetText::instance.get()) {
        p->ShowInference("", kCoalConclusion, 0.1f);
        p->FirstClick = true;
    }
    ShowResetImagesOf(gameObject());
}

void FOC_Controller::Setpausetrue() {
    if (TourOn()) pause = true;
}
void FOC_Controller::Setpausefalse() {
    if (!TourOn()) return;
    pause = false;
    Sessonprogess();
}

// ---- disasters ----------------------------------------------------------------------------------

engine::Material* DisasterEvent::CrackMaterial() const {
    // Returns null when the ground or its renderer is absent; Crack then reads 0 and SetCrack
    // skips the material.
    if (!Flood_Earthquake) return nullptr;
    auto* r = Flood_Earthquake->GetComponentInChildren<engine::Renderer>(true);
    return r ? r->material().get() : nullptr;
}

float DisasterEvent::Crack() const {
    engine::Material* m = CrackMaterial();
    return m ? m->GetFloat("_Crack") : 0;
}

void DisasterEvent::SetCrack(float v) {
    if (engine::Material* m = CrackMaterial()) m->SetFloat("_Crack", v);
    // The crack the student sees opens with the value (fully open at 1.3).
    if (crackMark) {
        // A value of 0.65 gives f = 0.5, half the full width. The scale never drops to zero, and
        // the mark is hidden once f is 0.01 or less.
        float f = std::clamp(v / 1.3f, 0.f, 1.f);
        engine::Vector3 s = crackMark->transform()->localScale;
        crackMark->transform()->localScale = {std::max(f, 0.001f), s.y, s.z};
        crackMark->SetActive(f > 0.01f);
    }
}

// Writes the material's own value back so that the visible mark agrees with it from the start.
void DisasterEvent::Start() { SetCrack(Crack()); }

// The three disasters share the member count as their clock, so only one may run at a time;
// FOC_Controller keeps to that by refusing a press while the season object is inactive.
void DisasterEvent::Earthquake(float a) { StartCoroutine(Showcrack(a)); }
void DisasterEvent::Volcanoo(float a) { StartCoroutine(volcano(a)); }
void DisasterEvent::Flood(float a) { StartCoroutine(Waterlevelrise(a)); }

void DisasterEvent::FellForest(bool on) {
    // The standing forest (child 2 of the ground) gives way to the felled one, and back.
    kit::Show(kit::ChildIfAny(Flood_Earthquake.get(), 2), !on);
    // An earlier copy is removed before a new one is made, so at most one felled forest exists.
    if (felled_) engine::Destroy(felled_.get());
    felled_.reset();
    if (on && Treedestroyprefab && Treeparent) {
        felled_ = engine::Instantiate(Treedestroyprefab.get(), Treeparent->transform());
        felled_->transform()->localPosition = {0, 0, 0};
        felled_->SetActive(true);
    }
}

// Uses the shared count as its timer and leaves it above seconds, which is why the coroutines set
// count to 0 again before their own timed loops.
engine::Routine DisasterEvent::Wait(float seconds) {
    count = 0;
    while (count <= seconds) {
        co_await engine::NextFrame();
        count += engine::Time::deltaTime;
    }
}

engine::Routine DisasterEvent::Showcrack(float a) {
    // Four equal parts: stillness, the crack opening, dust over the felled forest, and the soil
    // settling. With a = 8 each takes about 2 seconds.
    const float each = a * 0.25f;
    SetTitle("Earthquake");
    kit::Show(Flood_Earthquake, true);
    co_await Wait(each);
    count = 0;
    const float from = Crack();
    while (count <= each) {
        count += engine::Time::deltaTime;
        // Opens in a straight line from the present value to 1.3: starting at 0.1, it stands at
        // 0.7 halfway through. The cap keeps the last frame from overshooting.
        SetCrack(from + (1.3f - from) * std::min(count / each, 1.f));
        co_await engine::NextFrame();
    }
    FellForest(true);
    count = 0;
    while (count <= each) {
        count += engine::Time::deltaTime;
        // The test for an empty list also protects the remainder below from a division by zero.
        // The three picks are independent, so one emitter may be drawn twice in a frame.
        if (!dustparticle.empty())
            for (int k = 0; k < 3; ++k)
                if (auto& p = dustparticle[static_cast<std::size_t>(std::rand()) % dustparticle.size()]) p->Play();
        co_await engine::NextFrame();
    }
    SetTitle("Deposition of Soil over the older ones");
    co_await Wait(each);
    FellForest(false);
    reset4eqrthquak();
    EventManager::TriggerEvent("Desatertrigger", std::string());
    // Comes last because it stops this coroutine as well; the scene is reset and the end announced
    // before it.
    StopAllCoroutines();
}

void DisasterEvent::reset4eqrthquak() {
    SetCrack(0);
    kit::Show(kit::ChildIfAny(Flood_Earthquake.get(), 2), true);
    kit::Show(Flood_Earthquake, false);
    for (auto& p : dustparticle)
        if (p) p->Stop();
}

engine::Routine DisasterEvent::volcano(float a) {
    // The fixed steps take five parts, and each mountain particle system adds half a part. With
    // two of them the whole lasts about a: for a = 12, five steps of 2 seconds and two of 1.
    const float each = a / 6;
    SetTitle("Volcanic Eruption");
    kit::Show(Volcano, true);
    kit::Show(kit::ChildIfAny(Volcano.get(), 1), false);
    engine::Animator* anim = Volcano ? Volcano->GetComponent<engine::Animator>() : nullptr;
    co_await Wait(each);
    for (auto& p : moutainparticles) {
        if (p) p->Play();
        co_await Wait(each * 0.5f);
    }
    count = 0;
    while (count <= each) {
        count += engine::Time::deltaTime;
        // The animation is placed by elapsed time rather than left to run, so it fills exactly
        // this part whatever its own length.
        if (anim) anim->Play("Lava", 1, std::min(count / each, 1.f));
        co_await engine::NextFrame();
    }
    for (auto& p : volcanootherparticles)
        if (p) p->Play();
    SetTitle("Burial of forest lands > Turning into dead vegetation");
    count = 0;
    while (count <= each) {
        count += engine::Time::deltaTime;
        if (anim) anim->Play("Burn", -1, std::min(count / each, 1.f));
        co_await engine::NextFrame();
    }
    for (auto& p : volcanootherparticles)
        if (p) p->Play();
    co_await Wait(each);
    for (auto& p : volcanootherparticles)
        if (p) p->Stop();
    co_await Wait(each);
    resetvolcano();
    kit::Show(Volcano, false);
    EventManager::TriggerEvent("Desatertrigger", std::string());
    StopAllCoroutines();
}

void DisasterEvent::resetvolcano() {
    for (auto& p : moutainparticles)
        if (p) p->Stop();
    kit::Show(kit::ChildIfAny(Volcano.get(), 1), true);
    for (auto& p : volcanootherparticles)
        if (p) p->Stop();
    if (Volcano)
        if (auto* anim = Volcano->GetComponent<engine::Animator>()) {
            // Puts both layers back to their beginning, so that the next eruption doesn't open
            // with the lava already out.
            anim->Play("New State", 0, 0);
            anim->Play("Lava", 1, 0);
        }
}

engine::Routine DisasterEvent::Waterlevelrise(float a) {
    // Six equal parts: a wait, the rise, a wait, the fall, and two more waits.
    const float each = a / 6;
    SetTitle("Flooding");
    kit::Show(Flood_Earthquake, true);
    if (Floodwater) PreviousFloodwaterpos = Floodwater->transform()->position();
    co_await Wait(each);
    auto blend = [this](float towards) {
        if (!Floodwater) return;
        engine::Vector3& p = Floodwater->transform()->localPosition;
        // Moves the water by a share of the remaining gap on each frame, and the share grows with
        // count: a quarter at 1 second, the whole from 4 seconds on. With y at 0 and a target of
        // 2, a frame at count 1 brings it to 0.5. The reference changes the transform's position
        // in place.
        p.y = p.y + (towards - p.y) * std::min(count * 0.25f, 1.f);
    };
    count = 0;
    while (count <= each) {
        count += engine::Time::deltaTime;
        blend(floodHigh);
        co_await engine::NextFrame();
    }
    FellForest(true);
    co_await Wait(each);
    count = 0;
    while (count <= each) {
        count += engine::Time::deltaTime;
        blend(floodLow);
        co_await engine::NextFrame();
    }
    SetTitle("Multiple layers of Earth forming gradually over older layers");
    co_await Wait(each);
    // Only the felled trees go here; the standing forest stays hidden until reset4flood, after the
    // last wait.
    if (felled_) engine::Destroy(felled_.get());
    felled_.reset();
    co_await Wait(each);
    reset4flood();
    kit::Show(Flood_Earthquake, false);
    EventManager::TriggerEvent("Desatertrigger", std::string());
    StopAllCoroutines();
}

// Leaves the ground object visible, unlike reset4eqrthquak, so the coroutine hides it itself.
void DisasterEvent::reset4flood() {
    SetCrack(0);
    kit::Show(kit::ChildIfAny(Flood_Earthquake.get(), 2), true);
    for (auto& p : dustparticle)
        if (p) p->Stop();
}

// ---- the tour's info texts ------------------------------------------------------------------------

void InfoTextController::Start() {
    for (auto& t : Sequence) kit::Show(t, false);
    if (TourOn()) StartCoroutine(Info(Count));
}

void InfoTextController::OnDisable() {
    for (auto& t : Sequence) kit::Show(t, false);
}

bool InfoTextController::Showing() const {
    for (auto& t : Sequence)
        if (kit::Shown(t)) return true;
    return false;
}

void InfoTextController::Addcount() {
    if (!TourOn()) return;
    // Count is the number of the text to show next; Start begins with its initial value.
    Count += 1;
    nextInfotext(Count);
}

void InfoTextController::nextInfotext(int a) {
    // Numbers below 9 have a text step; reaching 9 ends the tour, stops texts still waiting and
    // announces "instructionEnd".
    if (a < 9) {
        for (auto& t : Sequence) kit::Show(t, false);
        StartCoroutine(Info(a));
        return;
    }
    StopAllCoroutines();
    for (auto& t : Sequence) kit::Show(t, false);
    EventManager::TriggerEvent("instructionEnd", std::string(kFormation));
    for (auto& t : Sequence) kit::Show(t, false);
}

engine::Routine InfoTextController::Info(int a) {
    // The actions below wait for this delay too: the landscape, for instance, starts 4.5 seconds
    // after the press that asked for text 1.
    co_await engine::WaitForSeconds(a == 0 || a == 7 || a == 8 ? 1.f : 4.5f);
    // The story runs from the student's first press on (the first text is the forest's).
    if (a == 1)
        if (auto* foc = FOC_Controller::instance.get()) foc->OtherStart();
    // Position 0 is the Finished button, which SliderController::Start left locked for the tour.
    if (a == 6)
        if (auto* sc = SliderController::instance.get())
            if (engine::Button* b = sc->ButtonAt(0)) b->interactable = true;
    // The range check lets a step run its actions even when the scene supplies fewer texts.
    if (a >= 0 && a < static_cast<int>(Sequence.size())) kit::Show(Sequence[static_cast<std::size_t>(a)], true);
    if (a == 7)
        if (auto* p = InferencePanelSetText::instance.get()) {
            p->SetTexts("", kCoalConclusion);
            p->FirstClick = true;
        }
}

}  // namespace coal_petroleum
