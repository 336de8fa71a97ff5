/*
 * Holds the state the lens experiment's classes share and takes it from a chosen device, through a
 * typed rough focal length, to the optical bench. Choosing a device draws a whole-number focal
 * length and raises a flag; ChosenFocalLength turns the flag back into that number, and
 * FocalLengthSubmit checks the typed text against it. Acceptance sets isFocalLEnter, which
 * switches lens clicks and drags in other classes to their bench behaviour. The guided-mode
 * queries are derived from scene objects and the selected tab, not stored.
 */
#include "experiments/physics/focal_length_lens/LensManenger.h"

#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/focal_length_lens/LensOptics.h"
#include "experiments/physics/focal_length_lens/LensParts.h"
#include "experiments/physics/focal_length_lens/ReadingTableController.h"
#include "experiments/physics/focal_length_lens/SelectTab.h"
#include "framework/instructions/InstructionsManager.h"

namespace focalLengthLens {

using kit::Show;

using kit::GuidanceCounter;
using kit::JumpToStep;
using kit::ReportStep;
using kit::ReportStepAtGate;

namespace {
// A start button that is there but hidden: its tab's guided instructions run.
bool Hidden(const engine::Ref<engine::GameObject>& start) { return start && !start->activeSelf(); }
}  // namespace

// The other tab's start button is hidden too, so the tab counts as well.
bool LensManenger::GuidedConvex() const {
    // Without a SelectTab the convex tab is assumed, while the concave check below requires one,
    // so the two cannot both hold.
    SelectTab* tabs = SelectTab::instance.get();
    return instMang && Hidden(instructionB) && (!tabs || tabs->isConvexLens);
}
bool LensManenger::GuidedConcave() const {
    SelectTab* tabs = SelectTab::instance.get();
    return instMangConcave && Hidden(instructionB_Concave) && tabs && !tabs->isConvexLens;
}
// -1 matches no card number, so callers can compare with a card directly, without first asking
// whether guided mode runs. The guided check also covers a null instMang before it is read.
int LensManenger::ConvexCard() const { return GuidedConvex() ? instMang->instructionCounter : -1; }
int LensManenger::ConcaveCard() const { return GuidedConcave() ? instMangConcave->instructionCounter : -1; }
void LensManenger::AdvanceConvex() {
    if (GuidedConvex()) instMang->ShowNextInstruction();
}
void LensManenger::AdvanceConcave() {
    if (GuidedConcave()) instMangConcave->ShowNextInstruction();
}
// Callers need not know the tab: the two guided checks require opposite values of isConvexLens.
void LensManenger::AdvanceByTab() {
    AdvanceConvex();
    AdvanceConcave();
}

void LensManenger::Start() {
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) Show(backB, false);
}

int LensManenger::Draw(int lowest) {
    // The generator is seeded once, at the first draw, so a later change to `seed` has no effect
    // unless it goes through SeedDraws.
    if (!seeded_) {
        random_.seed(seed ? static_cast<unsigned>(seed) : std::random_device{}());
        seeded_ = true;
    }
    // Draw(9) gives 9, 10 or 11.
    return lowest + static_cast<int>(random_() % 3);
}

// Takes effect at once, even after earlier draws. A value of 0 here is a real, repeatable seed,
// because seeded_ keeps Draw from reaching its random_device branch.
void LensManenger::SeedDraws(int value) {
    seed = value;
    random_.seed(static_cast<unsigned>(value));
    seeded_ = true;
}

// Must run before another device is selected: the select methods raise their own flag and clear no
// other, and ChosenFocalLength returns the first one set.
void LensManenger::ResetApplications() { isCamera = isTelescope = isMGlass = false; }

void LensManenger::SetUp(const char* name) {
    if (lensName) kit::SetText(lensName.get(), name);
}

void LensManenger::CameraSelect() {
    focalLengthCam = Draw(9);
    isCamera = true;
    SetUp("Camera Lens");
}

void LensManenger::TelescopeSelect() {
    focalLengthTele = Draw(29);
    isTelescope = true;
    SetUp("Telescope Lens");
}

// Serves both the magnifying glass and the study glasses; they share the flag and the 19 to 21 cm
// range, and only the caption follows the tab.
void LensManenger::MagnifyingGlassSelect() {
    focalLengthGlass = Draw(19);
    isMGlass = true;
    auto* tabs = SelectTab::instance.get();
    SetUp(tabs && !tabs->isConvexLens ? "Study Glasses Lens" : "Magnifying Lens");
}

float LensManenger::ChosenFocalLength() const {
    if (isCamera) return static_cast<float>(focalLengthCam);
    if (isMGlass) return static_cast<float>(focalLengthGlass);
    if (isTelescope) return static_cast<float>(focalLengthTele);
    return 0;
}

// Hiding the button is also a state change: ImageBlurController lights the screen, and a lens
// click moves on to the rough focus, only once it is no longer shown.
void LensManenger::ObjectAtInfinity() {
    Show(infinityButton, false);
    if (bottleObject && infinityPos)
        engine::DOMove(bottleObject->transform(), infinityPos->transform()->position(), objMoveSpeed);
    ReportStep(kObjectAtInfinity);
}

void LensManenger::ReadingTabelClick() {
    isTableClick = !isTableClick;
    Show(wrongFocalLegthPopUP, false);
    if (!isTableClick) {
        Show(tableReading_Convex, false);
        Show(readingTButton, true);
        return;
    }
    Show(readingTButton, false);
    Show(tableReading_Convex, true);
    // The same panel serves two guidance steps; the counter decides which opening is reported.
    ReportStepAtGate(kFocalLengthEntry);
    ReportStepAtGate(kFocalLengthEntryAgain);
}

void LensManenger::TryAgianFocalLegthMeaseure() {
    // A new try in the same entry, emptied: the entry stays open (toggling the table here closed it,
    // and the student had to open it again to type).
    Show(wrongFocalLegthPopUP, false);
    // isTableClick stays as it is, so the next ReadingTabelClick still closes the open table.
    Show(answerRightWrongPop, false);
    factMin = 0;
    if (folcaLengthIField) folcaLengthIField->SetTextWithoutNotify("");
}

void LensManenger::Answer(const char* text, engine::Color color) {
    if (!answerRightWrongPop) return;
    answerRightWrongPop->SetActive(true);
    kit::SetText(kit::FindTextComponent(answerRightWrongPop.get()), text);
    if (auto* img = answerRightWrongPop->GetComponent<engine::Image>()) img->color = color;
}

void LensManenger::FocalLengthSubmit() {
    // With no device chosen f is 0, so a typed 0.3 would pass the range check; the
    // ApplicationChosen test turns it down.
    const float f = ChosenFocalLength();
    Show(wrongFocalLegthPopUP, false);
    RoughCheck check = CheckRoughFocalLength(folcaLengthIField ? folcaLengthIField->text() : "", f);
    // Before a device is chosen there is no lens to measure: nothing typed can be right.
    if (!ApplicationChosen()) check.accepted = false;
    if (!check.accepted) {
        isFocalLEnter = false;
        Show(wrongFocalLegthPopUP, true);
        // For f = 10, "12" is answered as incorrect, while "abc" is answered with a request for a
        // number.
        Answer(check.isNumber ? "Incorrect - Try again" : "Type the focal length as a number", wrongColor);
        return;
    }
    factMin = check.tenths;
    lensFocalLValue = check.value;
    // From here DragableObject clamps to the bench range, and a lens click sends the lens to its
    // stand.
    isFocalLEnter = true;
    Answer("Correct - Go Ahead", rightColor);
    // The value stands for the bench built from it: a second one typed would be answered over it.
    if (tableReading_Convex)
        for (auto* control : tableReading_Convex->GetComponentsInChildren<engine::Selectable>(true))
            control->set_interactable(false);
    // Also stops a carry still under way, which would otherwise go on moving the lens against this
    // glide.
    if (auto* lens = ConvexLensClick::instance.get()) lens->ConvexLensResetPos();
    // The lens waits beside the bench until its stand stands on the bench.
    if (convexLen)
        if (auto* c = convexLen->GetComponent<engine::Collider>()) c->set_enabled(false);
    ShowMiniCam(false);
    // The table gets both the typed value and the lens's own focal length, which may differ: 10.4
    // is accepted for 10.
    if (auto* table = ReadingTableController::instance.get()) table->TableNeedleObjectPoints(check.value, f);
    Show(roughFocalSetup, false);
    Show(opticalSetup, true);
    ReportStep(kRoughFocusAccepted);
}

// One flag serves both tabs' panels; the current tab decides which panel and arrow follow it.
void LensManenger::DropDwonClick() {
    isDropDownClick = !isDropDownClick;
    SelectTab* tabs = SelectTab::instance.get();
    const bool concave = tabs && !tabs->isConvexLens;
    Show(concave ? dropdownChildPanel_Concave : dropdownChildPanel, isDropDownClick);
    // The arrow turns over while the table is open.
    if (engine::GameObject* arrow = (concave ? dropdownArrow_Concave : dropdownArrow).get())
        arrow->transform()->SetLocalEulerAngles({isDropDownClick ? -180.f : 0.f, 0, 0});
}

void LensManenger::ShowMiniCam(bool on) {
    Show(miniCam, on);
    Show(miniCamera, on);
}

void LensManenger::ResetScene() {
    // A reset in guided mode brings the same guided mode back.
    if (GuidedConvex()) engine::Prefs::SetString(kSelectedEventKey, "3");
    if (GuidedConcave()) engine::Prefs::SetString(kSelectedEventKey, "4");
    // The guided checks read objects of the current scene, so the key has to be stored before this
    // load. Outside guided mode it is left untouched.
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

}  // namespace focalLengthLens
