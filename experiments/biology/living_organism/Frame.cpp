/*
 * Shows timed guidance messages, resets the habitat chooser, records whether the boy or the girl
 * was chosen and applies what the instruction cards switch on and off. A choice is kept twice: as
 * charIndex in both shop exits, 0 for the boy and 1 for the girl, and as the flags isBoi and
 * isGirl that the habitat views read. The hints are coroutines that wait 5 s and then act on the
 * state they find at that moment, not on the state at their start.
 */
#include "experiments/biology/living_organism/Frame.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/biology/living_organism/Habitats.h"
#include "experiments/biology/living_organism/Organisms.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/explorer/TabRelay.h"
#include "framework/instructions/InstructionsManager.h"

namespace LivingOrganism {

namespace {
const char kChooseText[] = "Select the character and then select the habitat.";
}

// --- UIManager ---------------------------------------------------------------------------------

void UIManager::Awake() {
    Thin::Awake();
    kit::SetText(guidanceText_.get(), kChooseText);
    // Only the WebGL build hides the button; on other platforms it stays as the scene has it.
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) kit::Show(backButton, false);
}

void UIManager::Start() { kit::RelayTabClicks(tabularButtons); }

void UIManager::EnableGuidanceText(bool isGEnabel) { kit::Show(guidanceTextPanel, isGEnabel); }

// The method is named by a string, so renaming DisableGuidanceDelay means changing the string too;
// the compiler will not catch a mismatch.
void UIManager::DisableGPanel() { Invoke("DisableGuidanceDelay", guidanceTextDelay); }

void UIManager::DisableGuidanceDelay() { kit::Show(guidanceTextPanel, false); }

// While the flag is set, HabitatHint ends without its message; habitatFalse clears it.
void UIManager::QuizPress() { isQuiz = true; }

void UIManager::ShowMessage(const std::string& text) {
    EnableGuidanceText(true);
    kit::SetText(guidanceText_.get(), text);
    DisableGPanel();
}

// --- habitat -----------------------------------------------------------------------------------

void habitat::Start() { StartCoroutine(HabitatHint()); }

engine::Routine habitat::HabitatHint() {
    co_await engine::WaitForSeconds(5);
    ShowAll({habiGuideTxt.get(), livingOrgGuideTxt.get()}, false);
    // Looked up after the wait, so it is the instance that exists then. The guide texts are hidden
    // by now, so a quiz holds back only the message.
    UIManager* ui = UIManager::instance.get();
    if (!ui || ui->isQuiz) co_return;
    // Only while the chooser is in sight: 5 s after the choice the student may be in a habitat or
    // its shop, where "select the habitat" names a step already done.
    if (!(desert_ && desert_->activeInHierarchy()) && !(sea && sea->activeInHierarchy())) co_return;
    ui->isQuiz = false;
    ui->ShowMessage(kChooseText);
}

void habitat::habitatFalse() {
    ShowAll({boy_.get(), girl_.get(), instruction.get(), desert_.get(), mountain.get(), sea.get()}, true);
    if (mouseMovement) mouseMovement->canCamMove = false;
    // The desert and the mountain need a character first: boiTrue and girlTrue make them
    // clickable. The sea takes clicks at once.
    ClickArea(desert_.get(), false);
    ClickArea(mountain.get(), false);
    ClickArea(sea.get(), true);
    Enable(boyBtn.get(), true);
    Enable(girlBtn.get(), true);
    ZoomTo(GetSlider.get(), 60);
    ShowAll({desertTitle.get(), aquaTitle.get(), mounTitle.get()}, true);
    if (getCamel) getCamel->scrollFalse();
    StartCoroutine(HabitatHint());
    // The coroutine started above begins with its 5 s wait, so it hides this text 5 s from now.
    kit::Show(habiGuideTxt, true);
    kit::Show(livingOrgGuideTxt, false);
    if (UIManager::instance) UIManager::instance->isQuiz = false;
}

void habitat::habitatTrue() {
    Enable(habi.get(), true);
    ShowAll({boy_.get(), girl_.get(), instruction.get(), desert_.get(), mountain.get(), sea.get()}, false);
    if (mouseMovement) mouseMovement->canCamMove = false;
    ShowAll({desertTitle.get(), aquaTitle.get(), mounTitle.get()}, false);
    if (getCamel) getCamel->scrollFalse();
    // With desert_ and sea hidden above, this run normally just hides the guide text after 5 s and
    // shows no message.
    StartCoroutine(HabitatHint());
    kit::Show(livingOrgGuideTxt, true);
    kit::Show(habiGuideTxt, false);
}

void habitat::instructionFalse() { kit::Show(instruction, false); }

// --- the character choice ----------------------------------------------------------------------

void boy::Awake() {
    Thin::Awake();
    // The listener tests its Ref on each click, so a click does nothing once the Ref is null.
    engine::Ref<boy> self(this);
    if (boi)
        boi->onClick.AddListener([self] {
            if (self) self->boiTrue();
        });
}

void boy::boiTrue() {
    // The desert waits while an instruction card is up.
    ClickArea(desert_.get(), !(insBg && insBg->activeSelf()));
    // Both exits get the choice because the habitat is not picked yet; DressChange reads 0 as the
    // boy and anything else as the girl.
    if (desertShopExit::instance) desertShopExit::instance->charIndex = 0;
    if (MountainShopExit::instance) MountainShopExit::instance->charIndex = 0;
    kit::Show(girl_, false);
    isBoi = true;
    // The flags must not both be set: desertTrue calls girlTrue and boyTrue in turn, and each
    // tests only its own flag.
    if (GetGirl) GetGirl->isGirl = false;
    kit::Show(instruction, false);
    ClickArea(mountain.get(), true);
}

void girl::girlTrue() {
    if (desertShopExit::instance) desertShopExit::instance->charIndex = 1;
    if (MountainShopExit::instance) MountainShopExit::instance->charIndex = 1;
    isGirl = true;
    if (GetBoy) GetBoy->isBoi = false;
    kit::Show(girlImg, true);
    ShowAll({instruction.get(), boy_.get()}, false);
    ClickArea(desert_.get(), true);
    ClickArea(mountain.get(), true);
}

void CharacterButton::OnMouseDown() {
    if (auto* b = gameObject()->GetComponent<engine::Button>()) b->Press();
}

// --- the model hint, the instruction cards' hooks ----------------------------------------------

void Guidancetext::Awake() {
    Thin::Awake();
    StartCoroutine(HideHint());
}

void Guidancetext::modelTxtFalse() {
    // Each model's opening shows the hint again: it would otherwise be seen at the first model only.
    kit::Show(modelGuideTxt, true);
    StartCoroutine(HideHint());
}

engine::Routine Guidancetext::HideHint() {
    co_await engine::WaitForSeconds(5);
    kit::Show(modelGuideTxt, false);
}

void LivingOrgIns::CheckForNextIns() {
    // A missing InsBg counts as no card showing, so the cards stay where they are.
    if (InsBg && InsBg->activeSelf() && GetInstructionsManager) GetInstructionsManager->ShowNextInstruction();
}

void InsManager::buttonOff() {
    kit::Show(labelBtn, true);
    for (auto& b : disableButtons) Enable(b.get(), false);
}

void InsManager::objectsOff() {
    // Only the click areas go off here; objectsOff2 hides its objects altogether.
    for (auto& o : disableObjects) ClickArea(o.get(), false);
}

void InsManager::objectsOff2() { ShowAll(disableObjects2, false); }

void InsManager::InsReset() {
    ZoomTo(GetSlider.get(), 60);
    // Showing comes before hiding, so an object in both lists ends hidden.
    ShowAll(resetTrueObj, true);
    ShowAll(resetFalseObj, false);
}

}  // namespace LivingOrganism
