/*
 * Runs the board's screen: the tab bar, the guided tour's locking of controls, the two tabs' load
 * sliders, and the quiz that ends them. A slider handler refreshes its label, moves the holders
 * and slotted masses of its tab's apparatus, passes both sliders to the balance table, lets the
 * knot come to rest and then reports the guidance step. UIManager::Guided() is the switch shared
 * by nearly all of it: in a guided run each finished action locks its own control or frees the
 * next one. Objects find each other through their `instance` pointers, which are checked before
 * use, so a scene lacking one of them skips that part of the work.
 */
#include "experiments/physics/tk358_vectors/Screen.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/number/NumberFormat.h"
#include "experiments/kit/tour/GuidanceHandOver.h"
#include "experiments/physics/tk358_vectors/Apparatus.h"
#include "experiments/physics/tk358_vectors/Tables.h"
#include "experiments/physics/tk358_vectors/Tools.h"
#include "framework/instructions/InstructionDisplayer.h"
#include "framework/instructions/InstructionsManager.h"

namespace TK358_Vectors {

// An unassigned reference is ignored, so callers can pass optional scene controls without checking
// them first.
void Interactable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}
void Interactable(const engine::Ref<engine::Slider>& s, bool on) {
    if (s) s->interactable = on;
}

// The orbit camera gets the value when there is one; only without it is the main camera's field
// written directly.
void SetFieldOfView(float degrees) {
    if (auto* cam = MouseMovement::instance.get())
        cam->SetFieldOfView(degrees);
    else if (auto* c = engine::Camera::main())
        c->fieldOfView = degrees;
}

// Sets the view and the zoom slider together, so that the slider does not go on showing the old
// zoom after a step of the tour has changed it.
void SetZoom(float degrees) {
    SetFieldOfView(degrees);
    if (auto* cam = MouseMovement::instance.get()) cam->SetZoomSlider(degrees);
}

void FrontView() {
    if (auto* views = CameraSwitch::instance.get()) views->FrontView();
}

// Switches the whole camera component, unlike `isOrbiting`, which only decides whether a drag may
// turn the view.
void OrbitCameraOn(bool on) {
    if (auto* cam = MouseMovement::instance.get()) cam->set_enabled(on);
}

namespace {
// The manager wired into the lab comes first and the class's own instance is the fallback. The
// result can still be null, so callers test it.
MiddleMassManager* Middle() {
    auto* lab = VectorLabManager::instance.get();
    return lab && lab->unknownMassMiddle ? lab->unknownMassMiddle.get() : MiddleMassManager::instance.get();
}
RightMassManager* Right() {
    auto* lab = VectorLabManager::instance.get();
    return lab && lab->unknownMassRight ? lab->unknownMassRight.get() : RightMassManager::instance.get();
}
bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
engine::Button* ButtonIn(const engine::Ref<engine::GameObject>& holder) {
    return holder ? holder->GetComponentInChildren<engine::Button>(true) : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- the frame

void UIManager::Awake() {
    Thin::Awake();
    // The tab bar's resting place, where a reset puts it back.
    if (tabsAnimator)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(tabsAnimator->gameObject()->transform()))
            tabsRest_ = rect->anchoredPosition;
#if defined(__EMSCRIPTEN__)
    // The web build hides the back button.
    if (backButton) backButton->gameObject()->SetActive(false);
#endif
}

// The tour counts as running while the instruction button is hidden or disabled, so there is no
// separate flag to keep in step. Showing and enabling that button again ends guided behaviour
// everywhere. Without a frame or a button the answer is false, and the controls stay free.
bool UIManager::Guided() {
    auto* self = instance.get();
    if (!self || !self->instructionButton) return false;
    auto* b = self->instructionButton.get();
    return !(b->gameObject()->activeInHierarchy() && b->enabled());
}

// Tests the whole hierarchy, so an apparatus under a hidden parent counts as closed even if its
// own flag is on.
bool UIManager::MiddleOpen() const { return Active(middleApparatus); }
bool UIManager::RightOpen() const { return Active(rightApparatus); }

// The open tab is found by which apparatus is showing, so a caller that also hides the apparatus
// must call this first. The help step follows after a delay of 1 through a call by name: the
// string must match the method's name.
void UIManager::Reset() {
    if (MiddleOpen()) {
        engine::Debug::Log("Reset Middle Tab");
        if (auto* m = Middle()) m->ResetUnknownMiddleMass();
    } else if (RightOpen()) {
        engine::Debug::Log("Reset Right Tab");
        if (auto* r = Right()) r->ResetUnknownRightMass();
    } else {
        engine::Debug::Log("Reset Scene");
    }
    ResetTabsPos();
    Invoke("ResetContextualHelp", 1);
}

// Looks at the open tab when the delayed call arrives, not when Reset ran. If both apparatus have
// been hidden in between, as OnClickInstruction does, no step is jumped to.
void UIManager::ResetContextualHelp() {
    if (MiddleOpen())
        kit::JumpToStep(kMiddleOpened);
    else if (RightOpen())
        kit::JumpToStep(kRightOpened);
}

void UIManager::ResetTabsPos() {
    tabsOut_ = false;
    if (tabsAnimator) {
        // The controller goes before the position is written, so that no slide clip is left to
        // move the bar away from its resting place.
        tabsAnimator->runtimeAnimatorController = nullptr;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(tabsAnimator->gameObject()->transform()))
            rect->anchoredPosition = tabsRest_;
    }
    kit::Show(tabsOutImage, false);
    kit::Show(tabsInImage, true);
}

void UIManager::HideTabs() {
    tabsOut_ = true;
    if (tabsAnimator) tabsAnimator->runtimeAnimatorController = tabsOutController;
    kit::Show(tabsOutImage, true);
    kit::Show(tabsInImage, false);
}

void UIManager::ShowTabs() {
    tabsOut_ = false;
    if (tabsAnimator) tabsAnimator->runtimeAnimatorController = tabsInController;
    kit::Show(tabsOutImage, false);
    kit::Show(tabsInImage, true);
}

// The bar leaves at a field of view of 40 or less. Zooming 60, 45, 40, 35 hides it once, at 40; at
// 35 `out` already equals `tabsOut_` and nothing restarts. With no main camera the bar counts as
// in.
void UIManager::ShowHideTabs() {
    auto* cam = engine::Camera::main();
    const bool out = cam && cam->fieldOfView <= 40;
    // Each slide plays from its start: the bar slides only when it changes sides, not at every step
    // of the zoom slider.
    if (out == tabsOut_) return;
    if (out)
        HideTabs();
    else
        ShowTabs();
}

// An index outside the list is ignored, so a scene with fewer hint objects still works.
void UIManager::ShowHint(int k, bool on) {
    if (k >= 0 && k < static_cast<int>(instructions.size())) kit::Show(instructions[k], on);
}

void UIManager::OnClickInstruction() {
    // The tour's cards lead: the free guidance's hint (a step ahead of the tour's first cards) goes.
    kit::TourTakesTheLead();
    // Reset must come before the two apparatus are hidden below: it picks the tab to reset by
    // which one is active, and would find neither afterwards.
    Reset();
    FrontView();
    kit::Show(middleApparatus, false);
    kit::Show(rightApparatus, false);
    Interactable(unknownMassMiddleTabButton, false);
    Interactable(unknownMassRightTabButton, false);
    // Everything the student could operate is locked from here on; the tour's steps free the
    // controls one at a time, starting with the left view button in LeftViewButton.
    for (auto& b : viewButtons) Interactable(b, false);
    Interactable(zoomInButton, false);
    Interactable(zoomOutButton, false);
    Interactable(zoomSlider, false);
    if (auto* ui = VectorUIManager::instance.get()) {
        for (auto* s : {&ui->leftSlider, &ui->rightSlider, &ui->leftSlider_R, &ui->middleSlider}) Interactable(*s, false);
        Interactable(ui->showParallelogramButton, false);
        Interactable(ui->showParallelogramRightButton, false);
        if (auto* m = ButtonIn(ui->measureButtonObject)) m->interactable = false;
        Interactable(ui->submitButton, false);
    }
    Interactable(formulaButton, false);
    Interactable(resetButton, false);
    OrbitCameraOn(false);
}

// The left view button is freed after a delay of 2. The method is called by name, so renaming
// LeftViewButton means changing this string too.
void UIManager::ObjectiveNextClick() { Invoke("LeftViewButton", 2); }

void UIManager::LeftViewButton() {
    if (auto* views = CameraSwitch::instance.get()) Interactable(views->leftButton, true);
}

// The guided order for the middle tab is left slider, right slider, then the parallelogram button.
// This step closes the first and opens the second, and keeps the button locked until
// ShowNextInstructionRightSlider frees it. Outside the tour nothing is locked.
void UIManager::ShowNextInstructionLeftSlider1() {
    if (!Guided()) return;
    auto* ui = VectorUIManager::instance.get();
    if (!ui) return;
    Interactable(ui->leftSlider, false);
    Interactable(ui->rightSlider, true);
    Interactable(ui->showParallelogramButton, false);
}

void UIManager::ShowNextInstructionRightSlider() {
    if (!Guided()) return;
    auto* ui = VectorUIManager::instance.get();
    if (!ui) return;
    Interactable(ui->rightSlider, false);
    Interactable(ui->showParallelogramButton, true);
}

// The right tab's counterpart: its left slider is done and the slider for the load at the knot
// takes over.
void UIManager::ShowNextInstructionLeftSlider2() {
    if (!Guided()) return;
    auto* ui = VectorUIManager::instance.get();
    if (!ui) return;
    Interactable(ui->leftSlider_R, false);
    Interactable(ui->middleSlider, true);
    Interactable(ui->showParallelogramButton, false);
}

void UIManager::ShowNextInstructionMiddleSlider() {
    if (!Guided()) return;
    auto* ui = VectorUIManager::instance.get();
    if (!ui) return;
    Interactable(ui->middleSlider, false);
    Interactable(ui->showParallelogramButton, true);
}

// ---------------------------------------------------------------- the tour's camera cards

bool CameraZoom::Seen() const {
    // A zoom counts only in the tour and while its own card is up, so playing with the wheel at
    // another card does not complete this one.
    return UIManager::Guided() && kit::AtCard(kZoomCard, instManager.get()) && kit::CameraZoomWatcher::Seen();
}

engine::GameObject* CameraZoom::HintObject(int k) const {
    auto* frame = UIManager::instance.get();
    return frame && k >= 0 && k < static_cast<int>(frame->instructions.size()) ? frame->instructions[k].get() : nullptr;
}

// The way past the zoom card without a wheel: it sets the zoom itself, reports the card and then
// disables the watcher. A second press stops at the enabled() test, so the card is reported from
// here only once.
void CameraZoom::ZoomedByButton() {
    if (!enabled() || !UIManager::Guided() || !kit::AtCard(kZoomCard, instManager.get())) return;
    if (auto* cam = MouseMovement::instance.get()) cam->CameraZoomInstructionC();
    Report();
    set_enabled(false);
}

void CameraOrbit::Update() {
    // Whether the drag counts is settled at the press and kept until release. A drag that begins
    // on a button or slider stays excluded even if the pointer later slides onto the bench.
    if (engine::Input::GetMouseButtonDown(0))
        pressOnBench_ = kit::AtCard(kOrbitCard, instManager.get()) && !kit::PointerGuard::IsPointerOverUIObject();
    kit::CameraOrbitWatcher::Update();
    // Cleared only after the base watcher has run, so that in the frame of the release it can
    // still see a drag that began on the bench.
    if (!engine::Input::GetMouseButton(0)) pressOnBench_ = false;
}

bool CameraOrbit::Seen() const {
    return pressOnBench_ && UIManager::Guided() && kit::AtCard(kOrbitCard, instManager.get()) &&
           kit::CameraOrbitWatcher::Seen();
}

engine::GameObject* CameraOrbit::HintObject(int k) const {
    auto* frame = UIManager::instance.get();
    return frame && k >= 0 && k < static_cast<int>(frame->instructions.size()) ? frame->instructions[k].get() : nullptr;
}

// Ends the orbit lesson: field of view 60, front view, first hint hidden, camera held, and the
// middle tab's button freed.
void CameraOrbit::OrbitDone() {
    if (auto* cam = MouseMovement::instance.get()) cam->CameraOrbitInstructionC();
}

void CameraOrbit::DisableCamera() { OrbitCameraOn(false); }

// Reports the card without a drag. It leaves the view as it is; putting it back is the work of
// OrbitDone.
void CameraOrbit::OrbitedByButton() {
    if (!enabled() || !UIManager::Guided() || !kit::AtCard(kOrbitCard, instManager.get())) return;
    Report();
    set_enabled(false);
}

// ---------------------------------------------------------------- the tabs

void VectorUIManager::Awake() {
    Thin::Awake();
    if (scale) scale->ScaleTransformAtStart();
    if (protractor) protractor->ProtractorTransformAtStart();
}

// The whole-number mirror and the text are both worked out from the slider's value here, so the
// two cannot disagree. A missing slider leaves both as they were.
void VectorUIManager::Label(engine::Slider* s, int& mirror, engine::Text* label) {
    if (!s) return;
    mirror = SliderGrams(s->value());
    kit::SetText(label, SliderLabel(s->value()));
}

// In the tour the camera is held once the tab opens, so that drags on the bench no longer turn the
// view.
void VectorUIManager::OnClickUnknownMassMiddle() {
    if (auto* m = Middle()) m->ActivateObejectsForMiddle();
    if (UIManager::Guided()) {
        if (auto* frame = UIManager::instance.get()) frame->ShowHint(0, false);
        OrbitCameraOn(false);
    }
}

void VectorUIManager::OnClickUnknownMassRight() {
    if (auto* r = Right()) r->ActivateObjectsForRight();
    if (UIManager::Guided()) {
        if (auto* frame = UIManager::instance.get()) frame->ShowHint(0, false);
        OrbitCameraOn(false);
    }
}

void VectorUIManager::TurnOnUIPropertiesForMiddleTab() { kit::Show(unknownMassMiddleUI, true); }
void VectorUIManager::TurnOnUIPropertiesForRightTab() { kit::Show(unknownMassRightUI, true); }

void VectorUIManager::OnLeftSliderValueChanged() {
    if (!leftSlider || !rightSlider) return;
    // Both loads are read before anything moves, so the holders are compared using the values the
    // sliders had when the handler began.
    const float v = leftSlider->value(), w = rightSlider->value();
    Label(leftSlider.get(), leftSliderValue, leftSliderValueText.get());
    auto* lab = VectorLabManager::instance.get();
    auto* middle = Middle();
    if (lab && middle) {
        lab->MoveWeightHolder(middle->leftWeightHolder.get(), middle->rightWeightHolder.get(), v,
                              middle->previousLeftSliderValue, w);
        lab->AddRemoveWeights(middle->leftWeights, v);
        middle->MoveMiddleWeightToLeft(v);
    }
    if (balancedData) balancedData->On_P_SliderValueChanged(leftSlider.get(), rightSlider.get(), balancedData->dataListForMiddle);
    // Comes after the step moves above, which only bring the knot toward its place; RestKnot then
    // puts it where the three loads balance, if they can.
    if (auto* tab = Middle()) tab->RestKnot();
    // P is reported on the first change only, but every change jumps to the Q step and clears
    // `isContextualHidden1`, so the next right slider change reports again. Moving left, left,
    // right, right gives: report P and jump to Q, jump to Q, report Q, nothing.
    if (!isContextualHidden) {
        kit::ReportStep(kMiddleLoadP);
        isContextualHidden = true;
    }
    kit::JumpToStep(kMiddleLoadQ);
    isContextualHidden1 = false;
}

void VectorUIManager::OnRightSliderValueChanged() {
    if (!leftSlider || !rightSlider) return;
    const float w = rightSlider->value(), v = leftSlider->value();
    Label(rightSlider.get(), rightSliderValue, rightSliderValueText.get());
    auto* lab = VectorLabManager::instance.get();
    auto* middle = Middle();
    if (lab && middle) {
        // The moved side is always passed first, so the right holder is A here and its own
        // previous value goes with it.
        lab->MoveWeightHolder(middle->rightWeightHolder.get(), middle->leftWeightHolder.get(), w,
                              middle->previousRightSliderValue, v);
        lab->AddRemoveWeights(middle->rightsWeights, w);
        middle->MoveMiddleWeightToRight(w);
    }
    if (balancedData) balancedData->On_Q_SliderValueChanged(leftSlider.get(), rightSlider.get(), balancedData->dataListForMiddle);
    if (auto* tab = Middle()) tab->RestKnot();
    if (!isContextualHidden1) {
        kit::ReportStep(kMiddleLoadQ);
        isContextualHidden1 = true;
    }
}

void VectorUIManager::OnLeftSliderValueChanged_R() {
    if (!leftSlider_R || !middleSlider) return;
    const float v = leftSlider_R->value();
    Label(leftSlider_R.get(), leftSliderValue_R, leftSliderValueText_R.get());
    auto* lab = VectorLabManager::instance.get();
    auto* right = Right();
    if (lab && right) {
        // The right tab's manager moves the two end holders with its own method, which takes only
        // the new load, since the other string carries the unknown mass rather than a slider's
        // load.
        right->MoveWeightHolder(right->leftWeightHolder.get(), right->rightWeightHolder.get(), v);
        lab->AddRemoveWeights(right->leftWeights, v);
        right->MoveMiddleWeightToLeft(v);
    }
    if (balancedData) balancedData->On_P_SliderValueChanged(leftSlider_R.get(), middleSlider.get(), balancedData->dataListForRight);
    if (auto* tab = Right()) tab->RestKnot();
    if (!isContextualHidden2) {
        kit::ReportStep(kRightLoadP);
        isContextualHidden2 = true;
    }
    kit::JumpToStep(kRightLoadR);
    isContextualHelp3 = false;
}

// This load hangs at the knot, so no end holder is moved directly here; the stack and the knot's
// hanger are updated instead. As in the middle tab, the step is reported once until the left
// slider moves again.
void VectorUIManager::OnMiddleSliderValueChanged() {
    if (!leftSlider_R || !middleSlider) return;
    const float u = middleSlider->value();
    Label(middleSlider.get(), middleSliderValue, middleSliderValueText.get());
    auto* lab = VectorLabManager::instance.get();
    auto* right = Right();
    if (lab && right) {
        lab->AddRemoveWeights(right->middleWeights, u);
        right->MoveMiddleWeight(u);
    }
    if (balancedData) balancedData->On_Q_SliderValueChanged(leftSlider_R.get(), middleSlider.get(), balancedData->dataListForRight);
    if (auto* tab = Right()) tab->RestKnot();
    if (!isContextualHelp3) {
        kit::ReportStep(kRightLoadR);
        isContextualHelp3 = true;
    }
}

void VectorUIManager::ShowHideParallelogram() {
    if (auto* calc = vectorCalculations ? vectorCalculations.get() : VectorCalculations::instance.get())
        calc->CreateParallelogram();
    kit::ReportStep(kMiddleParallelogram);
    if (UIManager::Guided())
        if (auto* m = ButtonIn(measureButtonObject)) m->interactable = true;
}

// Goes straight on to measuring and the quiz in one click. In the middle tab the same panels are
// opened separately, by EnableQuizPanel.
void VectorUIManager::ShowParallelogramForRightTab() {
    if (auto* calc = vectorCalculations ? vectorCalculations.get() : VectorCalculations::instance.get())
        calc->CreateParallelogramForRightTab();
    kit::Show(unknownMassRightUI, false);
    kit::Show(measureButtonObject, true);
    kit::Show(quizPanel, true);
    kit::ReportStep(kRightParallelogram);
}

void VectorUIManager::EnableQuizPanel() {
    kit::Show(measureButtonObject, true);
    kit::Show(quizPanel, true);
    kit::Show(unknownMassMiddleUI, false);
}

void VectorUIManager::OnClickMeasureButton() {
    if (kit::AtStep(kMiddleMeasure)) {
        kit::ReportStep(kMiddleMeasure);
        // The middle tab's measure ends its steps: the answer is all that is left.
        kit::JumpToStep(kAnswer);
    }
    // One button serves both tabs, and the current step tells which one is being measured. After
    // the jump above the step is kAnswer, so a single click does not report both tabs.
    if (kit::AtStep(kRightMeasure)) kit::ReportStep(kRightMeasure);
    if (UIManager::Guided())
        if (auto* frame = UIManager::instance.get()) Interactable(frame->formulaButton, true);
}

// Each click flips the panel. In the tour the button locks after one click, so the formula stays
// open while the answer is typed, and submitting becomes possible only now.
void VectorUIManager::OnClickFormulaButton() {
    if (formulaPanel) formulaPanel->SetActive(!formulaPanel->activeSelf());
    if (UIManager::Guided()) {
        if (auto* frame = UIManager::instance.get()) Interactable(frame->formulaButton, false);
        Interactable(submitButton, true);
    }
}

void VectorUIManager::OnClickSubmitForMiddleQuiz() {
    // The answer is expected at ten times the current mass value: a mass of 5 is judged against
    // 50, and the Close verdict shows that same figure with its unit.
    const float expected = CurrentMass() * 10;
    const Verdict verdict = JudgeAnswer(expected, answerText ? answerText->text() : std::string());
    kit::Show(notANumber, verdict == Verdict::NotANumber);
    if (verdict == Verdict::NotANumber) return;  // nothing judged: the student types again
    // Used for Correct and Close, which end the attempt. A wrong answer leaves the field open for
    // another try.
    auto lockAnswer = [&] {
        Interactable(submitButton, false);
        if (answerText) answerText->interactable = false;
    };
    switch (verdict) {
        case Verdict::Correct:
            kit::Show(correct, true);
            kit::Show(incorrect, false);
            lockAnswer();
            break;
        case Verdict::Close:
            kit::Show(correctMass, true);
            kit::SetText(correctMassText.get(), kit::FormatGeneral(expected) + " g");
            kit::Show(correct, false);
            kit::Show(incorrect, false);
            lockAnswer();
            break;
        default:
            kit::Show(incorrect, true);
            Interactable(submitButton, true);
            break;
    }
    // Reached after every judged answer, wrong ones included: the tour moves on and closes the
    // panels whatever the verdict. Text that is not a number has already returned and leaves the
    // tour where it was.
    if (UIManager::Guided()) {
        if (auto* frame = UIManager::instance.get(); frame && frame->instructionsManager)
            frame->instructionsManager->ShowNextInstruction();
        kit::Show(formulaPanel, false);
        kit::Show(measurePanel, false);
        kit::Show(measureButtonObject, false);
    }
}

void VectorUIManager::ResetSliderProperties() {
    // Holds references, so the loop writes to the real mirrors and labels of each slider.
    struct One {
        engine::Ref<engine::Slider>& s;
        int& mirror;
        engine::Ref<engine::Text>& label;
    };
    for (One o : {One{leftSlider, leftSliderValue, leftSliderValueText}, One{rightSlider, rightSliderValue, rightSliderValueText},
                  One{leftSlider_R, leftSliderValue_R, leftSliderValueText_R},
                  One{middleSlider, middleSliderValue, middleSliderValueText}}) {
        if (!o.s) continue;
        o.s->set_value(o.s->minValue);
        // Called directly, so the label and mirror are right even when the slider already stood at
        // its minimum and setting it changes nothing.
        Label(o.s.get(), o.mirror, o.label.get());
    }
    kit::Show(unknownMassMiddleUI, false);
    kit::Show(unknownMassRightUI, false);
}

// Returns the quiz to its unanswered state: panels hidden, the answer emptied, and the field and
// submit button unlocked again after a Correct or Close verdict. The right tab's slider panel is
// not in this list; ResetSliderProperties hides it.
void VectorUIManager::DisableAllPanels() {
    for (auto* go : {&quizPanel, &unknownMassMiddleUI, &measureButtonObject, &measurePanel, &correct, &incorrect,
                     &correctMass, &formulaPanel, &notANumber})
        kit::Show(*go, false);
    if (answerText) {
        answerText->set_text("");
        answerText->interactable = true;
    }
    Interactable(submitButton, true);
    kit::SetText(correctMassText.get(), " ");
}

}  // namespace TK358_Vectors
