/*
 * Turns a click on a view changer into a change of camera, controls and scene. The mouse,
 * InstructionClickEnabler() and, in the guided tour, the next button wired in OnEnable() all end
 * in the same Clicked(). The parent that is set decides the branch: aCParent brings up the total
 * back control, while pHParent refills the full-back button with the way back to the page. The
 * tour flags isIntoWood and CowDone choose the buttons, hints and reports used.
 */
#include "experiments/biology/mo2/ACViewSetter.h"

#include "engine/ui/Button.h"
#include "experiments/biology/mo2/Example.h"
#include "experiments/biology/mo2/InstructionDataScript.h"
#include "experiments/biology/mo2/MO2UIStateBridge.h"
#include "experiments/biology/mo2/Topics.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace MO2 {

namespace {
bool Guided() { return kit::GuidedTour::IsOn(kModule); }
}  // namespace

void ACViewSetter::OnEnable() {
    auto* tour = InstructionDataScript::instance.get();
    if (!tour || !Guided() || !aCParent) return;
    // Each enabling used to add one more listener; the button keeps one.
    if (nextButton_ && nextListener_ >= 0) nextButton_->onClick.RemoveListener(nextListener_);
    // The flag is read when the object is enabled, which settles whether the wood or the sea
    // button gets the listener; Clicked() reads it again for its report.
    nextButton_ = tour->Next(tour->Flag("isIntoWood") ? "nextACCWoodButton" : "nextACCSeaButton");
    if (!nextButton_) return;
    engine::Ref<ACViewSetter> self(this);
    // Disabling leaves the listener on the button, so a press has to check that the setter is
    // still there and active.
    nextListener_ = nextButton_->onClick.AddListener([self] {
        if (self && self->gameObject()->activeInHierarchy()) self->Clicked();
    });
}

void ACViewSetter::Clicked() {
    auto* b = MO2UIStateBridge::instance.get();
    auto* tour = InstructionDataScript::instance.get();
    if (b) b->ShowSplashScreen(0, 0, 1, 1);
    kit::Show(teleportPost, true);
    CameraSwitch::To(teleportPost.get());
    MouseMovement::Target(teleportPost.get());
    if (aCParent && b) {
        b->hideUIControls(aCParent.get());
        b->showTotalBackControl(aCParent.get());
        b->UnRestrictUICameraMovementCall();
        MouseMovement::Reset(canMove);
        if (canMove) MouseMovement::Target(postTarget.get());
        if (b->fullBackButton)
            b->fullBackButton->onClick.AddListener([b] {
                if (b->fullBackButton) kit::Show(b->fullBackButton->gameObject(), false);
                MouseMovement::ResetZoom();
                MouseMovement::Enable(false);
            });
        if (Guided() && tour) tour->Report(tour->Flag("isIntoWood") ? "OnACCWoodButtonEnd" : "OnACCSeaButtonEnd");
    }
    if (pHParent && b) {
        b->hideUIControls(pHParent.get());
        b->UnRestrictUICameraMovementCall();
        if (b->fullBackButton) kit::Show(b->fullBackButton->gameObject(), true);
        MouseMovement::Reset(false);
        if (auto* fb = b->fullBackButton.get()) {
            // The button is shared, so what earlier views left on it is cleared before this scene
            // adds its own way back.
            fb->onClick.RemoveAllListeners();
            engine::Ref<ACViewSetter> self(this);
            fb->onClick.AddListener([self, b] {
                if (!self) return;
                if (b->fullBackButton) kit::Show(b->fullBackButton->gameObject(), false);
                if (!self->activateObjects.empty()) kit::Show(self->activateObjects.front(), false);
                MouseMovement::ResetZoom();
                MouseMovement::Enable(false);
                if (self->example) self->example->OnEnter();
                b->showUIControls(self->pHParent.get());
            });
            if (Guided() && tour) {
                // The first scene opened counts as the cow's and the next as the man's. With
                // CowDone false the cow's names are taken and the flag is set below, so the next
                // click takes the man's. The listener keeps copies of the names, because the flag
                // has already changed when back is pressed.
                bool cowDone = tour->Flag("CowDone");
                std::string hint = cowDone ? "pHTManFullBackI" : "pHTCowFullBackI";
                std::string end = cowDone ? "OnPHTManFullBackEnd" : "OnPHTCowFullBackEnd";
                fb->onClick.AddListener([end, hint] {
                    if (auto* t = InstructionDataScript::instance.get()) {
                        t->Report(end);
                        kit::Show(t->Panel(hint), false);
                    }
                });
                // The tour's button just presses full-back, so both ways out run the same
                // listeners.
                if (auto* next = tour->Next(cowDone ? "nextPHTManFullBack" : "nextPHTCowFullBack")) {
                    next->onClick.RemoveAllListeners();
                    engine::Ref<engine::Button> press(fb);
                    next->onClick.AddListener([press] {
                        if (press) press->onClick.Invoke();
                    });
                }
                if (cowDone) {
                    tour->Report("OnPHTManSceneEnd");
                } else {
                    tour->SetFlag("CowDone", true);
                    tour->Report("OnPHTCowSceneEnd");
                }
            }
        }
    }
    kit::ShowAll(activateObjects, true);
    kit::ShowAll(deActivationObject, false);
}

}  // namespace MO2
