/*
 * Carries the wire through one test: a press starts the dip animation, SaltCollected loads the
 * loop and offers the button, and OnClickHere moves the wire into the flame and starts the
 * FlameTest coroutine. That routine shows the selected salt's flame, returns the wire and branches
 * on quiz or learn mode. Start must have recorded the resting pose first, since both the routine
 * and PutBack return to it.
 */
#include "experiments/chemistry/flame_test/WireController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "experiments/chemistry/flame_test/BunsenController.h"
#include "experiments/chemistry/flame_test/FlameType.h"
#include "experiments/chemistry/flame_test/Instructions.h"
#include "experiments/chemistry/flame_test/QuizManager.h"
#include "experiments/chemistry/flame_test/SaltController.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace FlameTest {

namespace {
constexpr char kDipState[] = "wireAnimation";

void Scale(const engine::Ref<engine::GameObject>& go, engine::Vector3 s) {
    if (go) go->transform()->localScale = s;
}
}  // namespace

void WireController::Start() {
    wirePos = transform()->localPosition;
    wireRot = transform()->localRotation;
}

void WireController::OnMouseDown() {
    if (SaltController::instance) kit::Show(SaltController::instance->clickOnWireImage, false);
    // One press for each dip: the collider goes off here and nothing in this class turns it on
    // again.
    SetCollider(gameObject(), false, this);
    if (auto* a = gameObject()->GetComponent<engine::Animator>())
        a->set_enabled(true);
    else
        kit::ReportMissing("the wire's dip animation (an Animator)", this);
    if (Instructions::Running()) Instructions::Card(&Instructions::clickonWireInstruction, false);
    kit::ReportStep(kDipWire);
}

void WireController::SaltCollected() {
    kit::Show(salts, true);
    // The Animator is stopped before the wire is posed by hand, as a running one can write its
    // animated pose over the position OnClickHere sets.
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) a->set_enabled(false);
    kit::Show(clickHereButton, true);
    // The running flag is itself the show argument, so outside the tour this hides the card.
    Instructions::Card(&Instructions::clickOnImageInstruction, Instructions::Running());
}

void WireController::OnClickHere() {
    kit::Show(clickHereButton, false);
    transform()->localPosition = kInFlamePosition;
    transform()->localRotation = engine::Quaternion::Euler(kInFlameEuler);
    if (Instructions::Running()) {
        Instructions::Card(&Instructions::clickOnImageInstruction, false);
        Instructions::Card(&Instructions::observeInstruction, true);
    }
    StartCoroutine(FlameTest());
    kit::ReportStep(kHoldInFlame);
}

engine::Routine WireController::FlameTest() {
    engine::Ref<SaltController> bench = SaltController::instance;
    // The flame is held in the routine's own reference, so a selection cleared or changed during
    // the waits does not alter which flame is scaled and hidden. If there is none, that is
    // reported and the routine still runs to its end.
    engine::Ref<engine::GameObject> coloured = bench ? bench->flameObject : engine::Ref<engine::GameObject>();
    if (!coloured) kit::ReportMissing("the selected salt's flame (no salt is selected)", this);
    if (BunsenController::instance) Scale(BunsenController::instance->flame, BunsenController::kFlameScale);
    kit::Show(coloured, true);
    Scale(coloured, {0.2f, 0.2f, 0.2f});
    kit::PlayParticles(coloured.get(), true);
    // The flame grows, peaks and shrinks over 2 + 2 + 4 + 1 = 9 seconds; the wire goes back half a
    // second later, at 9.5.
    co_await engine::WaitForSeconds(2);
    Scale(coloured, {0.5f, 0.5f, 0.5f});
    co_await engine::WaitForSeconds(2);
    Scale(coloured, {0.8f, 1, 0.5f});
    co_await engine::WaitForSeconds(4);
    Scale(coloured, {0.5f, 0.5f, 0.5f});
    co_await engine::WaitForSeconds(1);
    kit::Show(salts, false);
    kit::PlayParticles(coloured.get(), false);
    kit::Show(coloured, false);
    co_await engine::WaitForSeconds(0.5f);
    transform()->localPosition = wirePos;
    transform()->localRotation = wireRot;
    kit::JumpToStep(kFlameSeen);
    QuizManager* quiz = QuizManager::instance.get();
    if (FlameType::instance && FlameType::instance->isQuizClicked) {
        // The count ("Answered: n of 10") stays up with the question.
        if (quiz) kit::Show(quiz->quizUI, true);
        // Quiz mode stops here, so neither the inference nor the reset pop-up appears beside the
        // question.
        co_return;
    }
    if (quiz) kit::Show(quiz->quizUI, false);
    kit::Show(resetPopUp, true);
    if (bench) kit::Show(bench->inferenceImage, true);
    if (Instructions::Running()) {
        Instructions::Card(&Instructions::resetInstruction, true);
        // In the tour the reset card and the reset button take the place of the pop-up just shown.
        kit::Show(resetPopUp, false);
        if (Instructions::instance) SetClickable(Instructions::instance->reset.get(), true);
        Instructions::Card(&Instructions::observeInstruction, false);
    }
}

void WireController::PutBack() {
    transform()->localPosition = wirePos;
    transform()->localRotation = wireRot;
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) {
        // Rewound to time 0 before it is switched off, so the next press plays the dip from its
        // beginning.
        a->Play(kDipState, 0, 0);
        a->set_enabled(false);
    }
    kit::Show(clickHereButton, false);
    SetCollider(gameObject(), false, this);
    kit::Show(salts, false);
}

}  // namespace FlameTest
