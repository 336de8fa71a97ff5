// The module's event script: how the bench reacts to each part's event, and the follow-ups of the
// dynamic steps.
#include <functional>
#include <map>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "experiments/chemistry/changes_around_us/AnswerProvider.h"
#include "experiments/chemistry/changes_around_us/ExperimentObject.h"
#include "experiments/chemistry/changes_around_us/Thermameter.h"
#include "experiments/chemistry/changes_around_us/ThermameterObject.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"

namespace ChangesAroundUs {

using engine::GameObject;
using engine::Log;

namespace {
GameObject* Named(const char* name) { return kit::FindActive(name); }
void Play(const char* name, const char* state) { kit::PlayState(Named(name), state); }
void ShowChild(const char* name, int i, bool on) { kit::Show(kit::Child(Named(name), i), on); }
void MeshOn(GameObject* go, bool on) {
    if (go)
        if (auto* r = go->GetComponent<engine::MeshRenderer>()) r->set_enabled(on);
}
std::string NameOf(GameObject* go) { return go ? go->name : std::string(); }
// An empty name stands for a part at the top of the scene, which has no parent.
std::string ParentName(kit::InteractiveObjectTrigger* p) {
    engine::Transform* t = p->transform()->parent();
    return t ? t->gameObject()->name : std::string();
}
// Packs the arguments into one message on the "StartThermameter" event; `start` is set in every
// message sent from here, so callers vary only the name, direction, delay, limits and speed.
void Thermo(const std::string& name, bool add, float delay, int tempMax, int tempMin, float speed) {
    ThermameterObject m;
    m.name = name;
    m.start = true;
    m.add = add;
    m.delay = delay;
    m.tempMax = tempMax;
    m.tempMin = tempMin;
    m.speed = speed;
    EventManager::TriggerEvent("StartThermameter", m);
}
void Clock() { EventManager::TriggerEvent("StartClock", std::string("Start")); }
void Lapse(bool start) { EventManager::TriggerEvent("TimeLapse", std::string(start ? "Start" : "Stop")); }
// Grows the list only when needed: with 3 entries and i = 5 it becomes 6 long, entries 3 and 4 are
// false and entry 5 is true. Entries already set are kept.
void SetReversable(std::vector<bool>& v, size_t i) {
    if (v.size() <= i) v.resize(i + 1, false);
    v[i] = true;
}
}  // namespace

namespace {
// What a reaction row does; its object is looked up when the event comes and acted on `after`
// seconds later (at once without a delay).
enum class Act { Play, Show, Hide, RenderersOn, RenderersOff, MeshOn, StartClock, TimeLapse };
// The one list of act names, shared by the check at wake-up and by React. A new act needs an entry
// here, a case in React and a mention in the error text of CheckReactions.
const std::map<std::string, Act>& Acts() {
    static const std::map<std::string, Act> acts = {{"play", Act::Play},
                                                    {"show", Act::Show},
                                                    {"hide", Act::Hide},
                                                    {"renderersOn", Act::RenderersOn},
                                                    {"renderersOff", Act::RenderersOff},
                                                    {"meshOn", Act::MeshOn},
                                                    {"startClock", Act::StartClock},
                                                    {"timeLapse", Act::TimeLapse}};
    return acts;
}
}  // namespace

// Only logs: a row with an unknown act stays in the list and React passes over it. The row's index
// is in the message so that it can be found in the scene.
void ExperimentObject::CheckReactions() const {
    for (size_t i = 0; i < reactions.size(); ++i)
        if (!Acts().count(reactions[i].act))
            Log::Error(gameObject()->name + ": reaction " + std::to_string(i) + " to \"" +
                       reactions[i].event + "\" does \"" + reactions[i].act +
                       "\", which is no act (play, show, hide, renderersOn, "
                       "renderersOff, meshOn, startClock, timeLapse)");
}

// The target is settled in two steps: an empty `object` means the part that sent the event,
// otherwise the named active object; a `child` of 0 or more then picks that child of it. A row
// with object "Beaker" and child 4 thus acts on the beaker's fifth child, and a negative child
// keeps the object itself.
void ExperimentObject::React(const Reaction& r, GameObject* self) {
    auto found = Acts().find(r.act);
    if (found == Acts().end()) return;  // reported when the experiment woke
    GameObject* target = r.object.empty() ? self : Named(r.object.c_str());
    if (r.child >= 0) target = kit::Child(target, r.child);
    const bool later = r.after > 0;
    switch (found->second) {
        case Act::Play:
            if (later)
                StartCoroutine(PlayAnimationAfterDelay(r.after, target, r.value));
            else
                kit::PlayState(target, r.value);
            break;
        case Act::Show:
            if (later)
                StartCoroutine(EnableGameObjectAfterDelay(r.after, target));
            else
                kit::Show(target, true);
            break;
        case Act::Hide:
            if (later)
                StartCoroutine(DisableGameObjectAfterDelay(r.after, target));
            else
                kit::Show(target, false);
            break;
        case Act::RenderersOn:
            // The renderer acts go through the coroutine even without a delay, since the work on
            // the object's renderers is done there.
            StartCoroutine(EnableRendererAfterDelay(r.after, target));
            break;
        case Act::RenderersOff:
            StartCoroutine(DisableRendererAfterDelay(r.after, target));
            break;
        case Act::MeshOn:
            MeshOn(target, true);
            break;
        case Act::StartClock:
            Clock();
            break;
        case Act::TimeLapse:
            // Any value other than "Start" stops the lapse, so the text in the row must match
            // exactly.
            if (later)
                StartCoroutine(r.value == "Start" ? StartTimeLapseAfterDelay(r.after)
                                                  : StopTimeLapseAfterDelay(r.after));
            else
                Lapse(r.value == "Start");
            break;
    }
}

// Runs every row that matches the event, in list order, and then at most one hook. Rows come
// first, so a hook finds the scene as the undelayed rows have left it.
void ExperimentObject::Reactions(kit::InteractiveObjectTrigger* part, const std::string& e) {
    for (const Reaction& r : reactions)
        if (r.event == e) React(r, part->gameObject());
    // What is more than the scene's rows: the thermometers, the reaction object, the quiz flags.
    using Hook = void (ExperimentObject::*)(kit::InteractiveObjectTrigger*);
    // Built once and shared by all benches; the entries are member pointers, so they are called on
    // the bench that received the event.
    static const std::map<std::string, Hook> hooks = {
        {"Splinter", &ExperimentObject::OnSplinter},
        {"Filter_Papar", &ExperimentObject::OnFilterPaper},
        {"Burner", &ExperimentObject::OnBurner},
        {"ThermamerterBack", &ExperimentObject::OnThermometerBack},
        {"BurnerSwitchON", &ExperimentObject::OnBurnerSwitchOn},
        {"Thermameter1", &ExperimentObject::OnFirstThermometerMoved},
        {"Thermo2Move", &ExperimentObject::OnSecondThermometerMoved},
        {"Thermo2_RE", &ExperimentObject::OnSecondThermometerBack}};
    if (auto h = hooks.find(e); h != hooks.end()) (this->*h->second)(part);
}

void ExperimentObject::OnSplinter(kit::InteractiveObjectTrigger*) { ObjReaction = Named("Beaker"); }

void ExperimentObject::OnFilterPaper(kit::InteractiveObjectTrigger*) {
    GameObject* paper = Named("Filter_Paper");
    // The paper may not be active in the scene. ObjReaction is then set to null below, and the
    // flag for the quiz is still raised.
    if (paper) {
        if (auto* a = paper->GetComponent<engine::Animator>()) a->set_enabled(true);
        MeshOn(paper, true);
    }
    ObjReaction = paper;
    // The sand is back out of the water: the question of the filtering comes at its last step.
    SetReversable(isReversable, 5);
}

// The lapse begun here is ended by FollowUp, whose "Burner" entry passes false to LapseThenStop
// for that reason. Both sides keep out of the tour: here by the test, there because OnStepDone
// leaves before the follow-up.
void ExperimentObject::OnBurner(kit::InteractiveObjectTrigger* part) {
    StartCoroutine(StartBoiling());
    if (!TourOn()) Lapse(true);
    engine::Transform* parent = part->transform()->parent();
    ObjReaction = parent ? parent->gameObject() : nullptr;
    Thermo(NameOf(Named("thermameter")), true, 1, 0, 0, 0.1f);
}

void ExperimentObject::OnThermometerBack(kit::InteractiveObjectTrigger*) {
    Thermo(NameOf(Named("thermameter")), false, 1, 25, 100, 0);
}

// The watch is started before the thermometers get their messages, but its first look comes five
// seconds later, so the order of these lines does not matter to it.
void ExperimentObject::OnBurnerSwitchOn(kit::InteractiveObjectTrigger*) {
    StartCoroutine(ShowBunsenBurnerOffMessage());
    Thermo("thermameter (1)", true, 1, 100, 0, 0.1f);
    Thermo("thermameter", true, 1, 25, 0, 0.5f);
}

void ExperimentObject::OnFirstThermometerMoved(kit::InteractiveObjectTrigger* part) {
    Thermo(ParentName(part), false, 6, 0, 0, 0);
}

void ExperimentObject::OnSecondThermometerMoved(kit::InteractiveObjectTrigger* part) {
    Thermo(ParentName(part), false, 3, 0, 0, 0);
}

// Raises entry 13, which makes the list at least 14 long. FollowUp leaves the quiz in place for
// this same event.
void ExperimentObject::OnSecondThermometerBack(kit::InteractiveObjectTrigger*) {
    SetReversable(isReversable, 13);
    Thermo(NameOf(Named("thermameter (1)")), false, 1, 25, 100, 0);
}

// Tells the caller through showQuiz whether the reversible quiz still comes. Events without an
// entry leave it true; an entry sets it to false before its routine is awaited. The pointer must
// stay valid over the waits, which holds as OnStepDone awaits this routine with the flag in its
// own frame.
engine::Routine ExperimentObject::FollowUp(std::string e, bool* showQuiz) {
    using Step = std::function<engine::Routine(ExperimentObject&)>;
    // The follow-ups of the dynamic steps; each but the acid's last step takes the quiz's place.
    static const std::map<std::string, Step> followUps = {
        {"BurnerSwitchON", [](ExperimentObject& o) { return o.MeltTheIce(); }},
        {"Burner", [](ExperimentObject& o) { return o.LapseThenStop(false, 10); }},
        {"Refrigerator01", [](ExperimentObject& o) { return o.LapseThenStop(true, 15); }},
        {"CloseOvenDoor", [](ExperimentObject& o) { return o.LapseThenStop(true, 10); }},
        {"Splinter", [](ExperimentObject& o) { return o.LetTheMudSettle(); }},
        {"Spring", [](ExperimentObject& o) { return o.WatchTheWeighing(); }},
    };
    // Leaves showQuiz true and only adds a second: with the second that OnStepDone waits, the quiz
    // comes two seconds after the step.
    if (e == "Thermo2_RE") {
        co_await engine::WaitForSeconds(1);
        co_return;
    }
    auto f = followUps.find(e);
    if (f == followUps.end()) co_return;
    *showQuiz = false;
    co_await f->second(*this);
}

// Counted from the start, child 2 of the container appears at 14.5 seconds, child 1 at 15, and the
// lapse stops at 16. The waits add up, so changing one moves everything after it.
engine::Routine ExperimentObject::MeltTheIce() {
    Clock();
    Lapse(true);
    co_await engine::WaitForSeconds(14.5f);
    ShowChild("Container", 2, true);
    co_await engine::WaitForSeconds(0.5f);
    ShowChild("Container", 1, true);
    co_await engine::WaitForSeconds(1);
    Lapse(false);
}

// Pass false when something else has already started the lapse; the stop is sent either way.
engine::Routine ExperimentObject::LapseThenStop(bool startLapse, float seconds) {
    if (startLapse) Lapse(true);
    co_await engine::WaitForSeconds(seconds);
    Lapse(false);
}

engine::Routine ExperimentObject::LetTheMudSettle() {
    // Stirred, the muddy water settles a while (in time lapse) before it is poured.
    Lapse(true);
    Play("Beaker", "Beaker_Water_Color");
    co_await engine::WaitForSeconds(10);
    Lapse(false);
}

engine::Routine ExperimentObject::WatchTheWeighing() {
    // Cleared before the watch starts, so a watch that finds the end at once is not undone.
    isExpOver = false;
    // Started on its own instead of awaited, so the step can finish while the watch runs on until
    // the weighing is over.
    StartCoroutine(HandleWeighingExperiment());
    co_return;
}

engine::Routine ExperimentObject::ShowBunsenBurnerOffMessage() {
    // Looks every five seconds and finds the thermometer anew each time, so one that is missing or
    // inactive just means another round. It goes on until the lower limit reaches 100: at 99 it
    // waits again, at 100 it stops.
    for (;;) {
        co_await engine::WaitForSeconds(5);
        GameObject* t = Named("thermameter (1)");
        auto* thermo = t ? t->GetComponent<Thermameter>() : nullptr;
        if (thermo && thermo->Temp_limit_Min >= 100) break;
    }
    MeshOn(Named("Bunsane_Plane Variant"), false);
    StartCoroutine(EnableGameObjectAfterDelay(1, kit::FindAny("ShowBurnerOffMessage", this)));
}

// Prepares both weights for picking, then polls AnswerProvider on the stand. That flag stays set
// once the expected answer has been "Irreversible", so a check about once a second cannot miss it.
engine::Routine ExperimentObject::HandleWeighingExperiment() {
    weightObjectLeft = Named("MainWeightLeft");
    weightObjectRight = Named("MainWeightRight");
    // Either weight may be absent; the other is still prepared.
    for (GameObject* w : {weightObjectLeft.get(), weightObjectRight.get()}) {
        if (!w) continue;
        kit::SetOutline(w, true);
        for (auto* cap : w->GetComponentsInChildren<engine::CapsuleCollider>(true)) {
            cap->set_enabled(true);
            // As triggers the capsules report contact without pushing other bodies.
            cap->isTrigger = true;
        }
        for (auto* child : w->GetComponentsInChildren<engine::Transform>(true))
            kit::SetOutline(child->gameObject(), true);
    }
    GameObject* stand = Named("Stand");
    // Looked up once before the loop. Without a stand or a provider on it, `over` stays false and
    // the end is not shown from here.
    engine::Ref<AnswerProvider> provider = stand ? stand->GetComponent<AnswerProvider>() : nullptr;
    for (;;) {
        // Acts one second after reading, on the value read.
        bool over = provider && provider->isExperimentOver;
        co_await engine::WaitForSeconds(1);
        if (over) {
            // Must be set before ShowEndOfRun starts, because that routine leaves without showing
            // anything while the flag is false.
            isExpOver = true;
            StartCoroutine(ShowEndOfRun());
            co_return;
        }
    }
}

}  // namespace ChangesAroundUs
