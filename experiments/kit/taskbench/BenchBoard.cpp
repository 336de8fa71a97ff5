/*
 * Runs the clock, blackboard, pop-up messages, labels and nameplates of a task bench. The clock is
 * a coroutine that writes and advances one shared count of seconds, which a pop-up message can
 * move on when its showing time is over. Blackboard and pop-up report completion through the
 * LabObject flag: it is cleared when a step begins and set when the step is done. Labels recompute
 * their facing, leader line and place each frame, while nameplates convert their text when enabled
 * or started.
 */
#include "experiments/kit/taskbench/BenchBoard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace kit {

// Does nothing without a main camera or a transform, so the object keeps its last rotation.
void FaceMainCamera(engine::Transform* t) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !t) return;
    // Square to the camera's view, not turned to its place: a card turned to the camera's place off
    // the middle of the view was drawn slanted, its words running down across the screen.
    const engine::Transform* eye = cam->transform();
    t->SetRotation(engine::Quaternion::LookRotation(-eye->forward(), eye->up()));
}

// ---- BenchTimer ---------------------------------------------------------------------------------

std::string BenchTimer::Format(float seconds) {
    // For 125 s, 125 / 60 floors to 2 and the remainder is 5, giving "02:05". Minutes are not
    // wrapped into hours: 6000 s shows "100:00".
    int minutes = static_cast<int>(std::floor(seconds / 60));
    int secs = static_cast<int>(std::floor(std::fmod(seconds, 60.f)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, secs);
    return buf;
}

void BenchTimer::FindText() {
    // A text already set, by the scene or by an earlier call, is kept.
    if (!timerText) timerText = engine::Ref<engine::Text>(gameObject()->GetComponentInChildren<engine::Text>(true));
}

void BenchTimer::Start() { FindText(); }

void BenchTimer::StartTimer() {
    runTimer = true;
    runTimer_Coroutine = StartCoroutine(RunTimer_Enum());
}

void BenchTimer::StopRunTimer_Coroutine() {
    if (runTimer_Coroutine) StopCoroutine(runTimer_Coroutine);
    // The handle is cleared so that a later call does not stop the same routine again.
    runTimer_Coroutine = {};
}

void BenchTimer::PauseTimer() {
    runTimer = false;
    StopRunTimer_Coroutine();
}

void BenchTimer::ResumeTimer() {
    // Clearing runTimer is not enough to end a routine, which reads the flag only after its
    // one-second wait. Without this stop, a quick pause and resume would leave the old routine
    // counting beside the new one.
    StopRunTimer_Coroutine();
    runTimer = true;
    runTimer_Coroutine = StartCoroutine(RunTimer_Enum());
}

void BenchTimer::ResetAndRunTimer() {
    StopRunTimer_Coroutine();
    timeToDisplay = 0;
    runTimer = true;
    runTimer_Coroutine = StartCoroutine(RunTimer_Enum());
}

void BenchTimer::IncrementTimer(float minutesToIncrement) {
    // Only the count moves here; the running routine shows it at its next tick. A count of 63
    // moved on by 10 minutes becomes 663, shown as "11:03".
    timeToDisplay += minutesToIncrement * 60;
    engine::Log::Info("Should Increase.");
}

// Shows the count before adding to it, so timeToDisplay is one second ahead of the face during the
// wait: while "00:07" stands there, it holds 8. A resumed clock therefore goes on with "00:08".
engine::Routine BenchTimer::RunTimer_Enum() {
    FindText();
    while (runTimer) {
        if (timerText) timerText->SetText(Format(timeToDisplay));
        timeToDisplay += 1;
        co_await engine::WaitForSeconds(1);
    }
}

// ---- EquationsDisplayer -------------------------------------------------------------------------

void EquationsDisplayer::Start() {
    BaseStart();
    // The list is rebuilt from the hierarchy, so entries from before are dropped and each equation
    // starts hidden.
    equations.clear();
    for (EquationUnit* e : gameObject()->GetComponentsInChildren<EquationUnit>(true))
        equations.emplace_back(e);
    for (auto& e : equations) Show(e->gameObject(), false);
}

// Completes its task even when no equation is left, so the chain of tasks is not held up: with
// three equations, a fourth call shows nothing but still reports completion. An entry whose object
// is gone uses up its turn too.
void EquationsDisplayer::ShowNextEquation() {
    HasTaskBeenCompleted = false;
    if (counter < static_cast<int>(equations.size())) {
        if (equations[counter]) Show(equations[counter]->gameObject(), true);
        ++counter;
    }
    MakeTaskCompletedTrue();
    engine::Log::Info(std::to_string(counter) + " : Task completed");
}

void EquationsDisplayer::HideAllEquations() {
    for (auto& e : equations)
        if (e) Show(e->gameObject(), false);
    // The next ShowNextEquation begins again with the first equation.
    counter = 0;
}

void EquationsDisplayer::ResetObjectToInitial() {
    BaseReset();
    HideAllEquations();
}

// ---- PopUpMessage -------------------------------------------------------------------------------

void PopUpMessage::GetInStart() {
    // Keeps a text the scene has set; otherwise the first one found is taken.
    if (!messageText) {
        for (engine::Text* t : gameObject()->GetComponentsInChildren<engine::Text>(false)) {
            messageText = engine::Ref<engine::Text>(t);
            break;
        }
    }
}

void PopUpMessage::OnEnable() {
    if (!firstChild) firstChild = engine::Ref<engine::GameObject>(ChildIfAny(gameObject(), 0));
    SetLabelTextMessage();
}

void PopUpMessage::Start() {
    BaseStart();
    GetInStart();
    HideFirstChild();
}

// Opens the message and leaves the rest to three delayed calls, so the task stays incomplete for
// kShowFor seconds. The calls go by method name: renaming one of these methods means changing the
// string here and its entry in Register.cpp.
void PopUpMessage::ShowPopUpMessage(const std::string& messageToShow) {
    HasTaskBeenCompleted = false;
    textMessage = messageToShow;
    SetLabelTextMessage();
    Show(firstChild, true);
    Invoke("IncrementTimer", kShowFor);
    Invoke("HideFirstChild", kShowFor);
    Invoke("MakeTaskCompleted", kShowFor);
}

void PopUpMessage::SetLabelTextMessage() {
    GetInStart();
    // An empty textMessage leaves the words already on the card.
    if (messageText && !textMessage.empty()) messageText->SetText(textMessage);
}

void PopUpMessage::HideFirstChild() { Show(firstChild, false); }

void PopUpMessage::IncrementTimer() {
    // Without a clock only the jump is lost: hiding the message and completing the task are calls
    // of their own.
    if (timer)
        timer->IncrementTimer(kClockJumpMinutes);
    else
        ReportMissing("the bench clock (timer) of the pop-up message", this);
}

// ---- BenchLabel ---------------------------------------------------------------------------------

engine::LineRenderer* BenchLabel::Line() const { return gameObject()->GetComponent<engine::LineRenderer>(); }

void BenchLabel::GetInStart() {
    if (!labelText) {
        for (engine::Text* t : gameObject()->GetComponentsInChildren<engine::Text>(false)) {
            labelText = engine::Ref<engine::Text>(t);
            break;
        }
    }
}

void BenchLabel::OnEnable() {
    if (!firstChild) firstChild = engine::Ref<engine::GameObject>(ChildIfAny(gameObject(), 0));
    SetLabelTextAndLineRend();
    // Has an effect only once CalculateOffset has measured the offset.
    PersistOffsetWithTarget();
}

void BenchLabel::Start() { GetInStart(); }

void BenchLabel::SetLabelTextAndLineRend() {
    GetInStart();
    if (labelText && !textValue.empty()) labelText->SetText(textValue);
    SetLineRendPositions();
}

void BenchLabel::SetLineRendPositions() {
    engine::LineRenderer* line = Line();
    if (!line || !target) return;
    line->SetPositions({LineStart(), target->position()});
}

// Finds the start of the leader line in the card's own space, where the card is an upright box
// whatever its rotation or scale. The target is first projected onto the card's middle plane as
// the camera sees it; the line then starts where the way from the card's middle to that point
// crosses the box's edge. Without a card in use, or without a target, it starts at the label's
// place.
engine::Vector3 BenchLabel::LineStart() const {
    const engine::Vector3 from = transform()->position();
    if (!card || !target || !card->activeInHierarchy()) return from;
    const engine::Transform* face = card->transform();
    engine::Vector3 lo{-0.5f, -0.5f, -0.5f}, hi{0.5f, 0.5f, 0.5f};  // a primitive cube's own box
    if (const auto* filter = card->GetComponent<engine::MeshFilter>(); filter && filter->sharedMesh)
        lo = filter->sharedMesh->bounds.min(), hi = filter->sharedMesh->bounds.max();
    const engine::Vector3 mid = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
    // In the card's own space; seen from the camera, the target stands where the look at it meets
    // the card's plane.
    engine::Vector3 to = face->InverseTransformPoint(target->position());
    if (const engine::Camera* cam = engine::Camera::main()) {
        const engine::Vector3 eye = face->InverseTransformPoint(cam->transform()->position());
        const float along = to.z - eye.z;
        // Scales the look from eye to target so that it ends on the card's plane. With the eye at
        // z -5, the plane at 0 and the target at z 3, the factor is 5 / 8, and a target 4 to the
        // side of the eye lands at 2.5. A look along the plane, or a crossing behind the eye,
        // leaves the target unprojected.
        if (std::abs(along) > 1e-6f && (mid.z - eye.z) / along > 0)
            to = eye + (to - eye) * ((mid.z - eye.z) / along);
    }
    const float dx = to.x - mid.x, dy = to.y - mid.y;
    // The share of the way from the middle at which the nearer edge is met: with half.x 0.5 and dx
    // 2.5 it is 0.2, so the line starts at 0.5, on the edge. 1e9 stands for an edge that is never
    // met and avoids a division by zero.
    const float reach = std::min(std::abs(dx) > 1e-6f ? half.x / std::abs(dx) : 1e9f,
                                 std::abs(dy) > 1e-6f ? half.y / std::abs(dy) : 1e9f);
    // The target seen inside the card (a tube carried behind it): no edge lies between them, and a
    // line from the label's place ran over the words; it draws nothing until the target comes out.
    if (reach >= 1) return target->position();
    return face->TransformPoint({mid.x + dx * reach, mid.y + dy * reach, mid.z});
}

void BenchLabel::CalculateOffset() {
    // Later calls keep the first measurement, even if the label or target has moved since.
    if (offSetCalculated || !target) return;
    offset = target->position() - transform()->position();
    offSetCalculated = true;
}

void BenchLabel::PersistOffsetWithTarget() {
    if (!target || !offSetCalculated) return;
    // The offset is in world axes, so a turning target does not swing the label round. A label
    // measured 0.5 above its target stays 0.5 above it.
    transform()->SetPosition(target->position() - offset);
}

void BenchLabel::Update() {
    // Turns the first child rather than the label itself, whose own rotation is left alone.
    if (lookTowardsCamera && firstChild) FaceMainCamera(firstChild->transform());
    SetLineRendPositions();
    PersistOffsetWithTarget();
}

void BenchLabel::ToogleAppearDisappear(bool isActive) {
    Show(firstChild, isActive);
    // The line renderer sits on the label's own object, so hiding the first child would not hide
    // it.
    if (engine::LineRenderer* line = Line()) line->set_enabled(isActive);
}

// ---- nameplates ---------------------------------------------------------------------------------

std::string ConvertNameplate(const std::string& value) {
    static const char* const kSup[] = {"²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    static const char* const kSub[] = {"₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string s = value;
    std::size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        // A byte-wise scan is enough: the bytes of a multi-byte UTF-8 character never equal '^',
        // ',' or a digit.
        if ((c != '^' && c != ',') || i + 1 >= s.size() || s[i + 1] < '0' || s[i + 1] > '9') {
            ++i;
            continue;
        }
        const char d = s[i + 1];
        const std::string marker{c, d};
        // The tables start at 2, hence d - '2'; 0 and 1 give an empty text, which removes the
        // marker. Only the one digit beside the marker counts: "x^23" becomes "x²3".
        const std::string with = d < '2' ? std::string() : std::string((c == '^' ? kSup : kSub)[d - '2']);
        // Replaces every copy of this marker at once, and resumes after the inserted text, which
        // can take more than one byte.
        for (std::size_t at = s.find(marker); at != std::string::npos; at = s.find(marker, at + with.size()))
            s.replace(at, 2, with);
        // A removed marker leaves the next character at i: it is scanned too.
        if (!with.empty()) ++i;
    }
    return s;
}

void Nameplate::SetNameplateValue() {
    if (!nameplateText) {
        for (engine::Text* t : gameObject()->GetComponentsInChildren<engine::Text>(false)) {
            nameplateText = engine::Ref<engine::Text>(t);
            break;
        }
    }
    // The converted text is stored back. Both Start and NameplatesParent::OnEnable can call this:
    // a value such as "H₂O" has no marker left and passes through unchanged.
    value = ConvertNameplate(value);
    if (nameplateText) nameplateText->SetText(value);
}

void NameplatesParent::OnEnable() {
    // Enabling the parent again rebuilds the list instead of adding each nameplate twice.
    nameplates.clear();
    for (Nameplate* n : gameObject()->GetComponentsInChildren<Nameplate>(false)) {
        nameplates.emplace_back(n);
        n->SetNameplateValue();
    }
}

void AlwaysLookAtCamera::Update() { FaceMainCamera(transform()); }

}  // namespace kit
