/*
 * Runs an iodine experiment as a chain of steps whose order, events and liquid levels come from an
 * IodineProfile. A press on a part reaches TriggerEvent, which plays the matching animations and
 * starts SwitchToNext; that waits for them, moves `currentObjectIndex` and calls InitSequence to
 * arm the next part. The bench pieces share that index: burette, cylinder, stirrer and note button
 * each look it up in the profile and do nothing at a step that is not theirs. A pour sets the
 * flask's colour-change time before the stopwatch starts, and noting the time moves the index on.
 */
#include "experiments/chemistry/ck/IodineClock.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "experiments/chemistry/ck/ClockController.h"
#include "experiments/chemistry/ck/Exp_Object.h"
#include "experiments/chemistry/ck/LabFrame.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/stopwatch/ClockText.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/instructions/InstructionsManager.h"

namespace CK {

using engine::GameObject;
using engine::Log;

float LevelOf(engine::Renderer* r) {
    auto m = r ? r->material() : nullptr;
    return m ? m->GetFloat("_FillAmount") : 0.f;
}

// The value runs against the liquid: the burette rises to -0.09 and empties to 0.4, and a flask is
// reset to 0.5 and filled to 0.465. A missing renderer or material is ignored.
void SetLevel(engine::Renderer* r, float v) {
    if (auto m = r ? r->material() : nullptr) m->SetFloat("_FillAmount", v);
}

namespace {

// A wait that cannot hold the bench for good: a state that never plays (or an animator switched
// off) releases its step after 30 s.
constexpr float kLongestWait = 30.f;

// Waits for the current state on layer 0 to pass its end, and asks twice, so a finished time must
// be met in both waits before the step goes on. `waited` starts again in each pass, so the limit
// counts per pass.
engine::Routine PlayThrough(engine::Ref<engine::Animator> a) {
    for (int twice = 0; twice < 2; ++twice) {
        float waited = 0;
        auto done = [&] {
            waited += engine::Time::deltaTime;
            return !a || !a->isActiveAndEnabled() || a->GetCurrentAnimatorStateInfo(0).normalizedTime > 1.f ||
                   waited > kLongestWait;
        };
        co_await engine::WaitUntil(done);
    }
}

// Used before PlayThrough, so that the time measured there belongs to the state just asked for and
// not to the one the animator is still leaving.
engine::Routine StateNamed(engine::Ref<engine::Animator> a, std::string name) {
    float waited = 0;
    auto done = [&] {
        waited += engine::Time::deltaTime;
        return !a || a->GetCurrentAnimatorStateInfo(0).name == name || waited > kLongestWait;
    };
    co_await engine::WaitUntil(done);
}

}  // namespace

// ---- the engine --------------------------------------------------------------------------------

const IodineProfile& ExperimentObjectEx_2::profile() const {
    return IodineProfile::For(variant, gameObject()->name);
}

// Null is a normal answer: after the last step the index equals the size of the sequence, and
// after Reset the sequence is empty. Callers test for it.
InteractiveObjectTriggerExp_2* ExperimentObjectEx_2::Current() const {
    if (currentObjectIndex < 0 || currentObjectIndex >= static_cast<int>(interactionSequence.size()))
        return nullptr;
    return interactionSequence[currentObjectIndex].get();
}

engine::Animator* ExperimentObjectEx_2::Bead(char which) const {
    switch (which) {
        case 'A':
            return BeadA.get();
        case 'B':
            return BeadB.get();
        case 'C':
            return BeadC.get();
        case 'D':
            return BeadD.get();
        case 'E':
            return BeadE.get();
        default:
            return BeadNorm.get();
    }
}

void ExperimentObjectEx_2::SetBoard(const std::string& text) {
    blackboard = GameObject::Find("WorldCanvas/BackBoardText");
    if (!blackboard) return;
    kit::SetText(kit::FindTextComponent(blackboard.get()), text);
    // Records the writer, so that OnDestroy blanks the board only for the engine still recorded as
    // its owner and leaves another engine's text alone.
    boardOwner_ = this;
}

void ExperimentObjectEx_2::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
    if (boardOwner_ != this) return;
    boardOwner_ = nullptr;
    if (GameObject* b = GameObject::Find("WorldCanvas/BackBoardText"))
        kit::SetText(kit::FindTextComponent(b), "");
}

void ExperimentObjectEx_2::Start() {
    SetBoard("");
    experimentObject = GetComponentInParent<ExperimentObject>();
    refObjects1.clear();
    GameObject* holder = experimentObject ? experimentObject->ExperimentUIDuplicate.get() : nullptr;
    if (holder && holder->transform()->childCount() > 0) {
        GameObject* panel =
            holder->transform()->GetChild(holder->transform()->childCount() - 1)->gameObject();
        for (auto* t : panel->GetComponentsInChildren<InteractiveObjectTriggerExp_2>(false))
            refObjects1.emplace_back(t);
    }
    refObjects.clear();
    for (auto* t : gameObject()->GetComponentsInChildren<InteractiveObjectTriggerExp_2>(false))
        refObjects.emplace_back(t);
    // The engine's own parts come first and the panel's triggers after them. `sequence` holds
    // positions in this joined list, so adding or moving a part in the hierarchy shifts what the
    // later numbers mean.
    refObjects.insert(refObjects.end(), refObjects1.begin(), refObjects1.end());
    interactionSequence.clear();
    // A position out of range is logged and skipped, which moves the following steps up: with
    // three parts, {0, 9, 2} gives two steps, and part 2 sits at index 1. The profile tables are
    // keyed by that index.
    for (int p : sequence) {
        if (p >= 0 && p < static_cast<int>(refObjects.size()))
            interactionSequence.push_back(refObjects[p]);
        else
            Log::Error("ExperimentObjectEx_2 " + gameObject()->name + ": no part at position " +
                       std::to_string(p));
    }
    Log::Info("Init Objects " + gameObject()->name);
    SetBoard("");
    // Outside the tour, while contextual help is showing, the first part is armed 7 s later;
    // otherwise it is armed at once.
    auto* help = framework::ContextualHelpSystem::instance.get();
    if (!TourOn() && help && help->isShowContextualHelp)
        Invoke("CallInitSequence", 7);
    else
        InitSequence();
    if (display) display->SetActive(false);
}

void ExperimentObjectEx_2::CallInitSequence() {
    // A copy put away before its delay ran out arms nothing.
    if (!isActiveAndEnabled()) return;
    InitSequence();
}

void ExperimentObjectEx_2::WriteBoard() {
    const IodineProfile& p = profile();
    Log::Info(p.key == std::string("IodideIon") ? "StartinitSequence" : "hehe");
    // An index without an entry leaves the earlier text on the board.
    if (p.board.count(currentObjectIndex)) SetBoard(p.BoardText(currentObjectIndex));
}

// Picks the guidance step for the current index; -1 means there is nothing to show. The first
// arrival at `finalIndex` shows `finalStep` and sets the flag. From then on the steps in between
// stay silent, and a later arrival shows `finalStep` + 1.
void ExperimentObjectEx_2::Report() {
    const IodineProfile& p = profile();
    auto* help = framework::ContextualHelpSystem::instance.get();
    int step = -1;
    if (currentObjectIndex == p.finalIndex) {
        step = boolfordisplayincontexthelp ? p.finalStep + 1 : p.finalStep;
        boolfordisplayincontexthelp = true;
    } else if (!boolfordisplayincontexthelp && p.guidance.count(currentObjectIndex)) {
        step = p.guidance.at(currentObjectIndex);
    }
    if (step >= 0 && help) help->StopIfShowingAndMoveToShowNext(step);
}

// Opens the step at the current index, so the index must be set before the call. In the tour it
// moves the cards; outside it, it reports to the help system.
void ExperimentObjectEx_2::InitSequence() {
    if (InteractiveObjectTriggerExp_2* t = Current()) ArmPart(*this, t->gameObject(), blinkingRoutine);
    WriteBoard();
    if (TourOn() && colliderclicked) {
        Log::Info("hehe");
        if (auto* m = kit::SceneInstructions(); m && m->instructionCounter < profile().lastTourCard)
            m->ShowNextInstruction();
        // Used up here, so one student click moves the tour by at most one card. Steps the tour
        // operates itself arrive with the flag false and leave the card where it is.
        colliderclicked = false;
    }
    if (TourOn()) return;
    Report();
}

void ExperimentObjectEx_2::AdvanceTo(int index) {
    currentObjectIndex = index;
    InitSequence();
}

void ExperimentObjectEx_2::CardSet(int card) {
    if (card >= 0) JumpTourToCard(card);
}

void ExperimentObjectEx_2::TriggerEvent(const std::string& eventName) {
    Log::Info("EVENT: " + eventName);
    const IodineProfile& p = profile();
    // The replay panel comes once, after the last reading; in the tour the card leads there instead,
    // and the panel is still owed to the student afterwards.
    if (!doonce && eventName == p.lastReading && !TourOn()) {
        if (display) display->SetActive(true);
        doonce = true;
    }
    if (InteractiveObjectTriggerExp_2* cur = Current()) StopBlinking(cur->gameObject());
    std::vector<engine::Ref<GameObject>> parts;
    // Matches by event name and not by the part pressed, so parts that share a name play together.
    // An event that no part carries starts no routine, and the index stays where it is.
    for (auto& r : refObjects) {
        if (!r || r->animationTrigger != eventName) continue;
        Log::Info("Check1");
        // Starting from time 0 matters on a repeat: PlayThrough waits for a time above 1, which
        // has to come from this run.
        if (auto* a = r->gameObject()->GetComponentInParent<engine::Animator>()) a->Play(eventName, 0, 0);
        parts.emplace_back(r->gameObject());
    }
    // One step routine for the event, however many parts carry it: the step moves on once.
    if (!parts.empty()) StartCoroutine(SwitchToNext(parts, eventName));
}

// Mix plays two states and leaves the bead in "rotation"; the other runs go on to
// "ReverceMagnetic_Bead". Without a bead the routine ends at once, and the step moves on without
// stirring.
engine::Routine ExperimentObjectEx_2::BeadRun(engine::Ref<engine::Animator> bead, IodineProfile::Run run) {
    if (!bead) co_return;
    const char* states[] = {"Magnetic_Bead", "rotation", "ReverceMagnetic_Bead"};
    int count = run == IodineProfile::Mix ? 2 : 3;
    for (int k = 0; k < count; ++k) {
        bead->Play(states[k]);
        // The first bead of the bench goes straight on after its stir and its lift.
        if (!(run == IodineProfile::StirA && k > 0)) co_await StateNamed(bead, states[k]);
        co_await PlayThrough(bead);
    }
}

// Moves the index once the animations are over. A branch for the event comes first, then the
// profile's special jump, then the plain next step. The arguments are taken by value because the
// routine outlives the locals of TriggerEvent.
engine::Routine ExperimentObjectEx_2::SwitchToNext(std::vector<engine::Ref<GameObject>> parts,
                                                   std::string eventName) {
    ++running_;
    Log::Info("Check1 " + eventName);
    const IodineProfile& p = profile();
    for (auto& g : parts) {
        if (!g) continue;
        if (auto* a = g->GetComponentInParent<engine::Animator>())
            co_await PlayThrough(engine::Ref<engine::Animator>(a));
    }
    auto b = p.branches.find(eventName);
    if (b != p.branches.end()) {
        Log::Info("Check2 " + eventName);
        co_await BeadRun(engine::Ref<engine::Animator>(Bead(b->second.bead)), b->second.run);
        if (b->second.jumpTo >= 0) {
            currentObjectIndex = b->second.jumpTo;
            InitSequence();
            // Comes after InitSequence, which may itself move the tour one card on, so the card
            // named by the profile has the last word.
            CardSet(b->second.card);
        } else {
            ++currentObjectIndex;
            InitSequence();
        }
    } else if (currentObjectIndex == p.specialFrom) {
        currentObjectIndex = p.specialTo;
        InitSequence();
        CardSet(p.specialCard);
    } else if (currentObjectIndex < static_cast<int>(interactionSequence.size())) {
        ++currentObjectIndex;
        // After the last step the index rests one past the end, for instance 5 in a sequence of
        // five, and nothing more is armed or reported.
        if (currentObjectIndex < static_cast<int>(interactionSequence.size())) InitSequence();
    }
    --running_;
}

void ExperimentObjectEx_2::StopBlinking(GameObject* g) { StopPartOutline(*this, g, blinkingRoutine); }

// Only Start fills the lists again; until then Current() gives null. `doonce` is kept, so the
// replay panel does not come a second time from this engine.
void ExperimentObjectEx_2::Reset() {
    interactionSequence.clear();
    refObjects.clear();
    currentObjectIndex = 0;
}

// ---- the parts ---------------------------------------------------------------------------------

void InteractiveObjectTriggerExp_2::Press(bool byStudent) {
    ExperimentObjectEx_2* e = exp_object.get();
    if (!e) {
        Log::Error("InteractiveObjectTriggerExp_2 " + gameObject()->name + ": no engine");
        return;
    }
    e->colliderclicked = byStudent;
    const IodineProfile& p = e->profile();
    // One part can serve several steps: the profile gives it another event for the current index,
    // and this must happen before Interact sends the name. The new name stays until another rename
    // replaces it.
    auto r = p.renames.find(e->currentObjectIndex);
    if (r != p.renames.end()) {
        animationTrigger = r->second.event;
        if (r->second.stopClock && e->clockController1_2_1) e->clockController1_2_1->StopClock();
    }
    auto* c = GetComponent<engine::CapsuleCollider>();
    if (c && c->enabled()) Interact(gameObject()->name);
}

void InteractiveObjectTriggerExp_2::OnMouseDown() { Press(true); }
void InteractiveObjectTriggerExp_2::OnMouseDownn() { Press(false); }

// The capsule is tested in Press; here it is only switched off, so the part waits until a later
// step arms it again.
void InteractiveObjectTriggerExp_2::Interact(const std::string& str) {
    if (str != gameObject()->name || !exp_object) return;
    exp_object->TriggerEvent(animationTrigger);
    if (auto* c = GetComponent<engine::CapsuleCollider>()) c->set_enabled(false);
}

// ---- the stopwatch, the notes and the colour change ---------------------------------------------

void ClockController1_2_1::OnStarted() {
    if (!noteTime1_2_1) return;
    noteTime1_2_1->clicked = false;
    noteTime1_2_1->NotetimecolorDefault();
}

void NoteTime1_2_1::Update() {
    // Once a time is noted the readout stays frozen, until the next start of the stopwatch clears
    // `clicked`.
    if (!clicked && clockController1_2_1) kit::SetText(readoutText.get(), clockController1_2_1->Text());
    if (Buttonhighlt && experimentObjectEx_2)
        Buttonhighlt->SetActive(
            experimentObjectEx_2->profile().IsNoteStep(experimentObjectEx_2->currentObjectIndex));
}

// Takes a reading only at a note step. It freezes the readout, appends the time to `Time`, and
// moves the engine to the step the profile names.
void NoteTime1_2_1::Note(bool byStudent) {
    ExperimentObjectEx_2* e = experimentObjectEx_2.get();
    if (!e || !clockController1_2_1) return;
    const IodineProfile& p = e->profile();
    auto n = p.noteSteps.find(e->currentObjectIndex);
    if (n == p.noteSteps.end()) return;
    clicked = true;
    Time.push_back(clockController1_2_1->Text());
    // Must be set before AdvanceTo, because InitSequence reads it to decide whether the tour card
    // moves.
    e->colliderclicked = byStudent;
    e->AdvanceTo(n->second.next);
    if (byStudent && n->second.card >= 0) JumpTourToCard(n->second.card);
    if (noteTimeButton && colors.size() > 1) noteTimeButton->color = colors[1];
    if (e->BeadNorm) e->BeadNorm->Play("ReverceMagnetic_Bead");
}

void NoteTime1_2_1::NoteTime() { Note(true); }
void NoteTime1_2_1::NoteTimeInstruction() { Note(false); }

// Writes the reading into a given text without moving the step or adding to `Time`. For the same
// reading it has to run before Note, which may take the index off the note step.
void NoteTime1_2_1::Timetake(engine::Component* text) {
    ExperimentObjectEx_2* e = experimentObjectEx_2.get();
    if (!e || !clockController1_2_1 || !e->profile().IsNoteStep(e->currentObjectIndex)) return;
    clicked = true;
    kit::SetText(text, clockController1_2_1->Text());
}

void NoteTime1_2_1::NotetimecolorDefault() {
    if (!noteTimeButton) return;
    if (!colors.empty()) noteTimeButton->color = colors[0];
    engine::Transform* t = noteTimeButton->transform();
    if (t->childCount() > 0) kit::SetText(kit::FindTextComponent(t->GetChild(0)->gameObject()), "00:00");
}

void ColorChange1_2_1::Update() {
    if (doonce || time.empty() || !clockController || !animator) return;
    // Once the stopwatch has reached the flask's time: in time lapse at fast forward it moves a
    // minute a second, and a second it skips would leave the flask clear for good.
    float at = 0;
    int shown = clockController->ShownSeconds();
    // Compares with "at least" and not "equal": for a target of 40 s, a display that jumps from 39
    // to 41 still sets off the change. A negative `shown` or a time that cannot be read changes
    // nothing.
    if (shown < 0 || !kit::ClockSeconds(time, at) || shown < static_cast<int>(at)) return;
    animator->Play("color_Change", 1);
    doonce = true;
}

void ColorChange1_2_1::defaultstate() {
    if (animator) animator->Play("default", 1);
}

// ---- the burette ---------------------------------------------------------------------------------

void BureteInsideLiquid::Riseup() {
    ExperimentObjectEx_2* e = experimentObjectEx_2.get();
    if (!e) return;
    const auto& fills = e->profile().buretteFills;
    if (std::count(fills.begin(), fills.end(), e->currentObjectIndex))
        StartCoroutine(LerpBuret(BuretLiquid, -0.09f, 1));
}

void BureteInsideLiquid::PourDown() {
    ExperimentObjectEx_2* e = experimentObjectEx_2.get();
    if (!e) return;
    const IodineProfile& p = e->profile();
    auto it = p.pours.find(e->currentObjectIndex);
    if (it == p.pours.end()) return;
    // Lets LerpBuretDown start the stopwatch once for this pour.
    doonce = false;
    const IodineProfile::Pour& pour = it->second;
    // Set before the stopwatch starts, since the colour change compares its reading with this
    // time. The second run takes its own value from the profile.
    if (pour.colour < static_cast<int>(colorChange1_2_1.size()) && colorChange1_2_1[pour.colour])
        colorChange1_2_1[pour.colour]->time = SecondRun() ? pour.second : pour.first;
    else
        Log::Error("burette: no colour change for flask " + std::string(1, pour.flask));
    if (measuringCylinder1_2_1) measuringCylinder1_2_1->FillReactionFlask(pour.flask);
    StartCoroutine(LerpBuretDown(BuretLiquid, 0.11f, 3));
}

// Each frame moves the level by e / time of the gap that is left, so the motion starts gently and
// closes faster towards the end. With `snap`, reaching the target sets `e` to 2, which ends the
// loop for the 1 s Riseup asks for.
engine::Routine BureteInsideLiquid::LerpBuret(engine::Ref<engine::Renderer> r, float to, float time) {
    bool snap = experimentObjectEx_2 && experimentObjectEx_2->profile().key == std::string("PotassiumIodide");
    float e = 0;
    while (r && e < time) {
        SetLevel(r.get(), engine::Mathf::Lerp(LevelOf(r.get()), to, e / time));
        if (snap && LevelOf(r.get()) == to) e = 2;
        e += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    Log::Info("CurrentObjectIndex1234");
}

// Pours to `to`, waits 2 s, starts the stopwatch, then empties on to 0.4. `e` adds one frame per
// pass although a pass also waits 0.1 s, so the loops last longer than `time` unless the snap ends
// them. From -0.09 to 0.11 at 60 frames a second, the level passes 0.09 after about 29 passes, a
// little over 3 s.
engine::Routine BureteInsideLiquid::LerpBuretDown(engine::Ref<engine::Renderer> r, float to, float time) {
    for (float e = 0; r && e < time;) {
        SetLevel(r.get(), engine::Mathf::Lerp(LevelOf(r.get()), to, e / time));
        e += engine::Time::deltaTime;
        co_await engine::WaitForSeconds(0.1f);
        if (r && LevelOf(r.get()) >= 0.09f) {
            SetLevel(r.get(), to);
            // Ends the loop by exceeding `time`, which is 3 here; a caller with a `time` above 4
            // would keep looping.
            e = 4;
        }
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds(2);
    if (!doonce && clockController1_2_1) {
        clockController1_2_1->StartClock("");
        doonce = true;
    }
    for (float e = 0; r && e < time;) {
        SetLevel(r.get(), engine::Mathf::Lerp(LevelOf(r.get()), 0.4f, e / time));
        e += engine::Time::deltaTime;
        co_await engine::WaitForSeconds(0.1f);
        if (r && LevelOf(r.get()) >= 0.39f) {
            SetLevel(r.get(), 0.4f);
            e = 4;
        }
        co_await engine::NextFrame{};
    }
    Log::Info("CurrentObjectIndex1234");
}

// ---- the measuring cylinder and the flasks ------------------------------------------------------

const IodineProfile& MeasuringCylinder1_2_1::profile() const {
    // Without an engine the iodide profile stands in, so the level lookups still have a table to
    // read.
    return experimentObjectEx_2 ? experimentObjectEx_2->profile() : IodineProfile::IodideIon();
}

engine::Renderer* MeasuringCylinder1_2_1::Flask(char letter) const {
    const engine::Ref<engine::Renderer>* all[] = {&FlaskALiquid, &FlaskBLiquid, &FlaskCLiquid,
                                                  &FlaskDLiquid, &FlaskELiquid, &FlaskFLiquid,
                                                  &FlaskGLiquid, &FlaskHLiquid, &FlaskILiquid};
    // Letters map to positions, 'C' to 2 for example. Anything outside 'A' to 'I' gives null,
    // which SetLevel and StartTween accept.
    int k = letter - 'A';
    return k >= 0 && k < 9 ? all[k]->get() : nullptr;
}

// `k` is the speed and `limit` the end on the same clock `t`. With 0.5 and 2, or 2 and 0.5, the
// fraction comes close to 1 just as the loop ends. `t` counts frames and not the extra `wait`: a
// limit of 0.5 with a wait of 0.05 s takes about 30 passes at 60 frames a second, some 2 s.
engine::Routine MeasuringCylinder1_2_1::Tween(engine::Ref<engine::Renderer> r, float to, float k, float limit,
                                              float wait, bool snapOnTarget) {
    float t = 0;
    while (r) {
        SetLevel(r.get(), engine::Mathf::Lerp(LevelOf(r.get()), to, std::clamp(k * t, 0.f, 1.f)));
        t += engine::Time::deltaTime;
        if (wait > 0) {
            co_await engine::WaitForSeconds(wait);
            // Setting 1 ends the loop only where `limit` is 1 or less, as in the quick setting of
            // StartTween.
            if (snapOnTarget && r && LevelOf(r.get()) == to) t = 1;
        }
        co_await engine::NextFrame{};
        if (t >= limit) break;
    }
    Log::Info("CurrentObjectIndex__");
}

engine::Routine MeasuringCylinder1_2_1::Drain(engine::Ref<engine::Renderer> r) {
    float t = 0;
    while (r) {
        float v = engine::Mathf::Lerp(LevelOf(r.get()), 0.5f, std::clamp(2 * t, 0.f, 1.f));
        SetLevel(r.get(), v);
        t += engine::Time::deltaTime;
        // Close enough to empty: the jump to 1 passes the 0.5 limit below, and the level stays
        // where it is, just short of 0.5.
        if (v > 0.49f) t = 1;
        co_await engine::NextFrame{};
        if (t >= 0.5f) break;
    }
    Log::Info("CurrentObjectIndex__");
}

void MeasuringCylinder1_2_1::StartTween(engine::Renderer* r, float to) {
    if (!r) return;
    if (profile().slowReactionFill)
        StartCoroutine(Tween(r, to, 0.5f, 2, 0, false));
    else
        StartCoroutine(Tween(r, to, 2, 0.5f, 0.05f, true));
}

void MeasuringCylinder1_2_1::SetLiquidInMeasuringCylinder(int value) {
    if (value == 25) Log::Info("CurrentObjectIndex__");
    // 1 is the command to empty the cylinder and not an amount, so a fill in the profile cannot
    // use it as one. Amounts missing from the table go to 0.56.
    if (value == 1) {
        if (Liquid_) StartCoroutine(Drain(Liquid_));
        return;
    }
    const auto& levels = profile().cylinderLevels;
    auto it = levels.find(value);
    StartTween(Liquid_.get(), it != levels.end() ? it->second : 0.56f);
}

void MeasuringCylinder1_2_1::AddSolutioninFlask() {
    if (!experimentObjectEx_2) return;
    // The first entry for the current step wins, so a step fills at most one flask here.
    for (const auto& a : profile().flaskAdds)
        if (a.step == experimentObjectEx_2->currentObjectIndex) {
            StartTween(Flask(a.flask), a.level);
            return;
        }
}

void MeasuringCylinder1_2_1::FillReactionFlask(char letter) {
    engine::Renderer* r = Flask(letter);
    if (!r) {
        Log::Error("measuring cylinder: no liquid for flask " + std::string(1, letter));
        return;
    }
    // The iodide bench's mixtures fill slowly while the burette pours.
    if (profile().slowReactionFill)
        StartCoroutine(Tween(r, 0.465f, 0.5f, 3, 0.1f, false));
    else
        StartTween(r, 0.465f);
}

// Sets the level at once, without a tween, for the flasks the profile lists.
void MeasuringCylinder1_2_1::ResetFasktoZeroml() {
    for (char c : profile().reactionFlasks) SetLevel(Flask(c), 0.5f);
}

void FillingofSoluctioinMeasuringCylinder::pourInMeasuringCylinder() {
    if (!experimentObjectEx_2 || !measuringCylinder1_2_1) return;
    for (const auto& f : experimentObjectEx_2->profile().cylinderFills)
        if (f.step == experimentObjectEx_2->currentObjectIndex) {
            measuringCylinder1_2_1->SetLiquidInMeasuringCylinder(f.ml);
            return;
        }
}

// ---- the magnetic stirrer ------------------------------------------------------------------------

void InteractiononStrirrMachine::PlayBead() {
    ExperimentObjectEx_2* e = experimentObjectEx_2.get();
    if (!e || !Bead) return;
    const IodineProfile& p = e->profile();
    int k = e->currentObjectIndex;
    if (std::count(p.rotationSteps.begin(), p.rotationSteps.end(), k)) Bead->Play("rotation");
    if (std::count(p.reverseSteps.begin(), p.reverseSteps.end(), k)) Bead->Play("ReverceMagnetic_Bead");
}

void InteractiononStrirrMachine::OnMouseDown() {
    if (experimentObjectEx_2) experimentObjectEx_2->colliderclicked = true;
    PlayBead();
}

void InteractiononStrirrMachine::OnMouseDownn() {
    if (experimentObjectEx_2) experimentObjectEx_2->colliderclicked = false;
    // Must come before Interact, which moves the index on; PlayBead looks up the bead's motion by
    // the index of the step still open.
    PlayBead();
    auto* c = GetComponent<engine::CapsuleCollider>();
    if (c && c->enabled()) Interact(gameObject()->name);
}

void InteractiononStrirrMachine::Interact(const std::string& str) {
    if (str != gameObject()->name || !experimentObjectEx_2) return;
    // Off before AdvanceTo, which arms the next part: if that is this same part, switching the
    // capsule off afterwards would undo the arming.
    if (auto* c = GetComponent<engine::CapsuleCollider>()) c->set_enabled(false);
    experimentObjectEx_2->AdvanceTo(experimentObjectEx_2->currentObjectIndex + 1);
}

}  // namespace CK
