/*
 * Runs the fractional distillation: looking inside tower and furnace, entering the layer
 * temperatures, then heating until the oils are collected. Submitting or skipping sets
 * isSubmitPressed, which the furnace's switch requires before it lights. The switch starts smoke
 * and collection after delays, and LiquidFill grows the collected oils until it calls
 * StopFractionalProcess. The tower, furnace and switch reach each other through their instances
 * and share isSubmitPressed, isResetPresed and isFractionPreocessStart, so a change to one flag
 * affects several handlers.
 */
#include "experiments/chemistry/seperation/Fractional.h"

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "experiments/chemistry/seperation/Bench.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/number/Decimal.h"

namespace Seperation {

namespace {
UIManangerSeperation* Ui() { return UIManangerSeperation::instance.get(); }
InstructionDataScriptSeparation* Tour() { return InstructionDataScriptSeparation::instance.get(); }
void Paint(engine::GameObject* go, engine::Color c) {
    if (!go) return;
    for (auto* r : go->GetComponentsInChildren<engine::Renderer>(true))
        if (auto m = r->material()) m->set_color(c);
}
}  // namespace

// Compares parsed numbers rather than characters. Typed text that doesn't parse counts as a wrong
// answer, and the test of a and b must come before they are dereferenced.
bool SameAnswer(const std::string& typed, const char* key) {
    std::optional<kit::Decimal> a = kit::Decimal::Parse(typed), b = kit::Decimal::Parse(key);
    return a && b && *a == *b;
}

// Changes alpha only and keeps each material's colour. Going back writes 1 rather than a
// remembered value, so parts meant to be translucent shouldn't be placed under go.
void SetSeeThrough(engine::GameObject* go, bool seeThrough) {
    if (!go) return;
    for (auto* r : go->GetComponentsInChildren<engine::Renderer>(true)) {
        auto m = r->material();
        if (!m) continue;
        engine::Color c = m->color();
        c.a = seeThrough ? 0.28f : 1.f;
        m->set_color(c);
    }
}

// ---- the tower ----

void FractionalDistillation::OnMouseDown() {
    // Only the change to see-through goes on to the tour and the report; turning opaque returns
    // early. ResetFractionalDistillation relies on this when it sets the flag to true and calls
    // the handler.
    isTowerTransperant = !isTowerTransperant;
    SetSeeThrough(fractionTowerObject.get(), isTowerTransperant);
    if (!isTowerTransperant) return;
    if (auto* t = Tour(); t && InTour()) {
        kit::Show(t->towerClickI, false);
        // On the tour the tower stops taking clicks, so the student can't turn it opaque again
        // while being led to the furnace.
        SetClickable(fractionTowerObject.get(), false);
        kit::Show(t->furnanceClickI, true);
        if (auto* f = Furnance::instance.get()) SetClickable(f->furnanceObject.get(), true);
    }
    kit::ReportStep(kTowerInside);
}

void FractionalDistillation::LockInputs(bool locked) {
    for (auto& f : tempTexts)
        if (f) f->interactable = !locked;
}

// Shared by both ways past the temperatures. It opens the switch's two gates: isSubmitPressed must
// be true and isResetPresed false, and after a reset this is where the latter is cleared.
void FractionalDistillation::AfterSubmitOrSkip() {
    isSubmitPressed = true;
    isResetPresed = false;
    kit::Show(submitButton ? submitButton->gameObject() : nullptr, false);
    kit::Show(skipButton ? skipButton->gameObject() : nullptr, false);
    kit::Show(gasesTempValue, true);
    if (auto* sw = FurnanceButtonOnOff::instance.get()) kit::Show(sw->furnanceOnMessege, false);
}

void FractionalDistillation::SubmitTempValues() {
    AfterSubmitOrSkip();
    // Walks the key, not the fields, so field, image and temperature must share one index order.
    // Entries without an image are passed over.
    for (size_t i = 0; i < kLayerTemperatures.size(); ++i) {
        const std::string typed = i < tempTexts.size() && tempTexts[i] ? tempTexts[i]->text() : std::string();
        if (i < enterImages.size() && enterImages[i])
            if (auto* img = enterImages[i]->GetComponent<engine::Image>())
                img->color = SameAnswer(typed, kLayerTemperatures[i]) ? answerRightColor : wrongAnswerColor;
    }
    if (auto* t = Tour(); t && InTour()) {
        SetLocked(submitButton.get(), true);
        kit::Show(t->enterValueI, false);
        kit::Show(t->pressSubmitButtonI, false);
        kit::Show(t->furnanceButtonOnI, true);
    }
    kit::ReportStep(kSubmitTemperatures);
}

void FractionalDistillation::SkipEnterValue() {
    AfterSubmitOrSkip();
    kit::Show(enterValueContianer, false);
    kit::ReportStep(kSkipTemperatures);
}

void FractionalDistillation::DisableOilCollectionMessage() { kit::Show(oilCollectionMessage, false); }

void FractionalDistillation::StartLiquidFill() { StartCoroutine(LiquidFill()); }

// Ticks every half second while the process flag holds. petrolCollect gains 0.05 a tick, so
// passing 3 takes about 60 ticks, or 30 seconds; the message shows from about 20 to 25 seconds.
engine::Routine FractionalDistillation::LiquidFill() {
    auto* sw = FurnanceButtonOnOff::instance.get();
    while (sw && sw->isFractionPreocessStart) {
        kit::Show(oilsContainer, true);
        if (petrolCollect > 2) kit::Show(oilCollectionMessage, true);
        // Must come after the line that shows the message: above 2.5 both conditions hold, and the
        // later call wins.
        if (petrolCollect > 2.5f) kit::Show(oilCollectionMessage, false);
        if (petrolCollect > 3) {
            // Clears the flag that the loop tests, so the routine ends after one more wait.
            sw->StopFractionalProcess();
        } else {
            petrolCollect += 0.05f;
            // The seventh container sets the y scale for all of them, with 1 used when it is
            // absent. Each keeps its own x, and z follows petrolCollect.
            const float y = oilCollected.size() > 6 && oilCollected[6] ? oilCollected[6]->transform()->localScale.y : 1;
            for (auto& c : oilCollected)
                if (c) {
                    engine::Vector3 s = c->transform()->localScale;
                    c->transform()->localScale = {s.x, y, petrolCollect};
                }
        }
        co_await engine::WaitForSeconds(0.5f);
    }
}

void FractionalDistillation::ResetFractionalDistillation() {
    // Stays true until the next submit or skip, so the switch and its delayed callbacks do nothing
    // in between.
    isResetPresed = true;
    StopAllCoroutines();
    auto* sw = FurnanceButtonOnOff::instance.get();
    if (sw) {
        sw->isFractionPreocessStart = false;
        // Cancels the pending smoke, collection start and tower help, which belong to the run
        // being dropped.
        sw->CancelInvoke();
    }
    kit::Show(smokePSContainer_One, false);
    kit::Show(smokePSContainer_Two, false);
    if (sw) SlideMessage(sw->fractionalDistillationDoneM.get(), false);
    // Back to opaque through their own press handlers, which then report nothing.
    isTowerTransperant = true;
    OnMouseDown();
    if (auto* f = Furnance::instance.get()) {
        f->isFurnanceTransparent = true;
        f->OnMouseDown();
    }
    if (sw) {
        sw->SetSwitch(false);
        // Undoes the lock that the switch puts on itself when lit and again when the process
        // stops.
        SetClickable(sw->burnerButttonObject.get(), true);
    }
    isSubmitPressed = false;
    kit::Show(submitButton ? submitButton->gameObject() : nullptr, true);
    kit::Show(skipButton ? skipButton->gameObject() : nullptr, true);
    kit::Show(gasesTempValue, false);
    kit::Show(enterValueContianer, true);
    kit::Show(oilCollectionMessage, false);
    kit::Show(oilsContainer, false);
    petrolCollect = 0;
    for (auto& c : oilCollected)
        if (c) {
            engine::Vector3 s = c->transform()->localScale;
            // Zero z empties the container to match petrolCollect, while x and y keep their scale.
            c->transform()->localScale = {s.x, s.y, 0};
        }
    for (size_t i = 0; i < tempTexts.size(); ++i) {
        if (tempTexts[i]) tempTexts[i]->set_text(" ");
        if (i < enterImages.size() && enterImages[i])
            if (auto* img = enterImages[i]->GetComponent<engine::Image>()) img->color = valueEnterColor;
    }
}

// ---- the furnace ----

void Furnance::OnMouseDown() {
    // Works like the tower's handler: turning opaque returns early, which the reset depends on. On
    // the tour, looking inside is what unlocks the temperature fields and the submit button.
    isFurnanceTransparent = !isFurnanceTransparent;
    SetSeeThrough(furnanceObject.get(), isFurnanceTransparent);
    if (!isFurnanceTransparent) return;
    if (auto* t = Tour(); t && InTour()) {
        kit::Show(t->furnanceClickI, false);
        SetClickable(furnanceObject.get(), false);
        kit::Show(t->enterValueI, true);
        if (auto* fd = FractionalDistillation::instance.get()) {
            SetLocked(fd->submitButton.get(), false);
            fd->LockInputs(false);
        }
    }
    kit::ReportStep(kFurnaceInside);
}

// ---- the furnace's switch ----

void FurnanceButtonOnOff::SetSwitch(bool on) {
    Paint(burnerButttonObject.get(), on ? burnerOnMat : burnerOffMat);
    kit::Show(furnanceFlame, on);
}

void FurnanceButtonOnOff::OnMouseEnter() {
    auto* fd = FractionalDistillation::instance.get();
    // The hint appears only while the temperatures are neither submitted nor skipped; otherwise
    // this call hides it.
    kit::Show(furnanceOnMessege, fd && !fd->isSubmitPressed);
}
void FurnanceButtonOnOff::OnMouseExit() { kit::Show(furnanceOnMessege, false); }

void FurnanceButtonOnOff::OnMouseDown() {
    auto* fd = FractionalDistillation::instance.get();
    // isFractionPreocessStart turns true only when collection begins, so it can't stop a second
    // press during the ten seconds of heating; the click lock below covers that gap. Of the
    // refusals, only a missing submit or skip shows the hint.
    if (!fd || !fd->isSubmitPressed || fd->isResetPresed || isFractionPreocessStart) {
        if (fd && !fd->isSubmitPressed) kit::Show(furnanceOnMessege, true);
        return;
    }
    kit::Show(furnanceOnMessege, false);
    SetSwitch(true);
    kit::Show(fd->enterValueContianer, false);
    kit::Show(fd->submitButton ? fd->submitButton->gameObject() : nullptr, false);
    // A second press while heating would light it twice: the switch takes no press until reset.
    SetClickable(burnerButttonObject.get(), false);
    // Smoke comes 3 seconds after lighting and collection after 10. Methods are named by string
    // here, so renaming one means changing its string as well.
    Invoke("EnableSmoke", 3);
    Invoke("FractionallDistillationStaart", 10);
    if (auto* t = Tour(); t && InTour()) {
        kit::Show(t->furnanceButtonOnI, false);
        kit::Show(t->zoomTowerLayerClickI, true);
        if (!fd->towerLayerZoomButton.empty()) SetLocked(fd->towerLayerZoomButton.front().get(), false);
    }
    kit::ReportStep(kFurnaceOn);
    Invoke("ObserveTowerCHelp", Ui() ? static_cast<float>(Ui()->observeCHelpDelay) : 8.f);
}

void FurnanceButtonOnOff::EnableSmoke() {
    auto* fd = FractionalDistillation::instance.get();
    if (!fd || fd->isResetPresed) return;
    kit::Show(fd->smokePSContainer_One, true);
    kit::Show(fd->smokePSContainer_Two, true);
}

void FurnanceButtonOnOff::FractionallDistillationStaart() {
    auto* fd = FractionalDistillation::instance.get();
    if (!fd || fd->isResetPresed) return;
    // Set before the routine starts, because LiquidFill tests it first and would end at once
    // without filling anything.
    isFractionPreocessStart = true;
    fd->StartLiquidFill();
}

void FurnanceButtonOnOff::ObserveTowerCHelp() { kit::ReportStepAtGate(kWatchTower); }

// Called by LiquidFill when the oils are full. The switch is left unclickable, so another run has
// to go through ResetFractionalDistillation, whose button the tour unlocks here.
void FurnanceButtonOnOff::StopFractionalProcess() {
    isFractionPreocessStart = false;
    SetSwitch(false);
    SetClickable(burnerButttonObject.get(), false);
    SlideMessage(fractionalDistillationDoneM.get(), true);
    if (auto* fd = FractionalDistillation::instance.get()) {
        kit::Show(fd->smokePSContainer_One, false);
        kit::Show(fd->smokePSContainer_Two, false);
    }
    if (auto* t = Tour(); t && InTour()) {
        kit::Show(t->resetExperiment, true);
        if (auto* ui = Ui()) SetLocked(ui->resetButton.get(), false);
    }
}

}  // namespace Seperation
