/*
 * Drives the scenes by showing and hiding objects and by switching animators and buttons, with
 * delays run as coroutines or through Invoke. In the cloning story the second ReleaseEgg schedules
 * GoToNextPart, which calls DisableElements and so starts the timed messages, while Update polls
 * the video panel and swaps in the end panel when the movie is done. Intruction_Manager keeps its
 * place in the chain in the buttons' interactable state and two flags. The budding slide reacts to
 * clicks between OnClickBudding and GoBack, because its Update needs both of its objects active.
 */
#include "experiments/biology/reproduction_module/Asexual.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/media/VideoPlayer.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshOutline.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "framework/instructions/InstructionsManager.h"

namespace Reproduction_Module {

using kit::Show;

// ----- the samples ---------------------------------------------------------------------------------

void StorySample::Start() {
    // The lookup replaces whatever animator the scene had assigned to the field.
    anim = gameObject()->GetComponent<engine::Animator>();
    if (stillUntilPlayed && anim) anim->set_enabled(false);
}

void StorySample::OnMouseDown() {
    if (refInstraction && refInstraction->isInstructionsOn && _Instruction) _Instruction->ShowNextInstruction();
    Play();
}

void StorySample::Play() {
    if (anim) {
        if (stillUntilPlayed) anim->set_enabled(true);
        anim->SetBool("Play", true);
    }
    StartCoroutine(EyeButton());
    // The outline sits on _Sample, which may be another object than this one, so it is looked up
    // there at each play.
    outline = _Sample ? _Sample->GetComponent<engine::MeshOutline>() : nullptr;
    if (outline) outline->set_enabled(false);
}

// Clears the animator's flag and nothing else: the animator stays enabled, the outline stays off
// and the eye button stays as it was.
void StorySample::returnAnim() {
    if (anim) anim->SetBool("Play", false);
}

engine::Routine StorySample::EyeButton() {
    co_await engine::WaitForSeconds(2);
    Show(eyeButton, true);
}

// ----- the cloning story ---------------------------------------------------------------------------

void wait_for_second::Start() {
    if (ParentSheepButton) ParentSheepButton->set_enabled(false);
}

// Can yield null, so the callers test the result before using it.
kit::MoviePanel* wait_for_second::Panel() const {
    return videoPanel ? videoPanel.get() : kit::MoviePanel::Published(kModule);
}

// Nothing here clears isVideoFinish, so the swap repeats each frame for as long as anim1Panel is
// active and the flag holds. Hiding animPanel4 from elsewhere would not last during that time.
void wait_for_second::Update() {
    if (!anim1Panel || !anim1Panel->activeInHierarchy()) return;
    auto* panel = Panel();
    if (!panel || !panel->isVideoFinish) return;
    for (auto& p : playPause) Show(p, false);
    Show(animPanel4, true);
    Show(animPanel, false);
}

void wait_for_second::DisableElements() {
    Show(backToFirstScreen, false);
    Show(resetB, false);
    Show(anim1Panel, true);
    Show(newAnimPanel, true);
    Show(heading, true);
    for (auto* o : {&goat1, &goat2, &goat1Button, &goat2Button, &cameraViewButtons, &tabsContainer, &goat1Placeholder,
                    &goat2PlaceHolder})
        Show(*o, false);
    animPanels();
}

void wait_for_second::animPanels() { StartCoroutine(MessageDisplay()); }

// Message 0 shows from 0 to 8 s, message 1 from 8 to 20 s, and message 2 from 20 s on; it is still
// up when the routine ends.
engine::Routine wait_for_second::MessageDisplay() {
    for (auto& m : Messages) Show(m, false);
    if (playPause.size() > 1) Show(playPause[1], true);
    // Skips an index past the end, so a scene with fewer than three messages still runs through
    // the same timing.
    auto message = [this](std::size_t i, bool on) {
        if (i < Messages.size()) Show(Messages[i], on);
    };
    message(0, true);
    co_await engine::WaitForSeconds(8);
    message(0, false);
    message(1, true);
    co_await engine::WaitForSeconds(12);
    message(0, false);
    message(1, false);
    message(2, true);
    co_await engine::WaitForSeconds(8);
}

// Re-enables the button that Start switched off; the lamb follows 2 s later.
void wait_for_second::Panel4() {
    if (ParentSheepButton) ParentSheepButton->set_enabled(true);
    StartCoroutine(lateCall4());
}

engine::Routine wait_for_second::lateCall4() {
    co_await engine::WaitForSeconds(2);
    Show(ChildShip, true);
}

void wait_for_second::ShowChildSheep() { Show(ChildShip, true); }

void wait_for_second::PlayPause() {
    // isPlay is true while the story is paused: the first press turns false into true, sets the
    // time scale to 0 and pauses the movie.
    bool was = isPlay;
    isPlay = !isPlay;
    auto* panel = Panel();
    auto* player = panel ? panel->MoviePlayer() : nullptr;
    // Set before the player check, so the pause also works when there is no movie player.
    engine::Time::timeScale = was ? 1.f : 0.f;
    if (!player) return;
    if (was)
        player->Play();
    else
        player->Pause();
}

void wait_for_second::ReloadScene() { engine::SceneManager::LoadScene("Asexual_Reproduction"); }

void EggReleaseControl::ReleaseEgg() {
    // Must come before the check, since the other goat reads this flag. With goats A and B, A's
    // release finds B's flag false and returns; B's release then finds A's flag true and goes on.
    isEggReleased = true;
    if (!CheckEggRelease()) return;
    // The story moves on once: a goat pressed again, or the other's egg already on its way, adds no
    // second move.
    if (nextPartDue_ || otherGoatEggControl->nextPartDue_) return;
    nextPartDue_ = true;
    // Invoke finds the method by its name, so a rename must change this string too.
    Invoke("GoToNextPart", 2.5f);
}

void EggReleaseControl::GoToNextPart() {
    if (AnimBeginControl) AnimBeginControl->DisableElements();
}

// ----- the helpers ---------------------------------------------------------------------------------

void Animation::Start() { anim = gameObject()->GetComponent<engine::Animator>(); }
void Animation::Panel4Egg3() {
    if (anim) anim->SetBool("Egg3", true);
}
void Animation::ReturnEgg3() {
    if (anim) anim->SetBool("Egg3", false);
}
void Animation::Panel5Goat1() {
    if (anim) anim->SetTrigger("Goat1");
}

void Box::BoxOn() {
    Show(box, true);
    Invoke("BoxOff", 4);
}
void Box::BoxOff() {
    Show(box, false);
    engine::Log::Info("Hi");
}

// Moves self toward the target by at most `most` units. With 10 units to go and `most` 2 it covers
// a fifth of the way; with 1.5 to go it lands exactly on the target instead of overshooting. The
// zero-length test keeps the division from running on a zero distance.
static void StepToward(engine::Transform* self, engine::Transform* to, float most) {
    if (!to) return;
    engine::Vector3 from = self->position(), at = to->position();
    engine::Vector3 d = at - from;
    float length = d.magnitude();
    self->SetPosition(length <= most || length <= 0 ? at : from + d * (most / length));
}

void CenteeMove::OnEntry() { StepToward(transform(), targetEnd.get(), speed * engine::Time::deltaTime); }
// With the default speed1 of 100000, a frame of 0.02 s allows a step of 2000 units, so this is in
// effect a jump back to targetStart.
void CenteeMove::OnExit() { StepToward(transform(), targetStart.get(), speed1 * engine::Time::deltaTime); }

// ----- the guided chain ----------------------------------------------------------------------------

namespace {
void Usable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}
}  // namespace

// The result tells the caller whether guided mode was on, so I_Previous, I_Previous2 and I_Cloning
// change their flags only when the buttons really changed.
bool Intruction_Manager::Swap(const engine::Ref<engine::Button>& on, const engine::Ref<engine::Button>& off) {
    if (!Guided()) return false;
    Usable(on, true);
    Usable(off, false);
    return true;
}

// Locks the chain in either mode; resetButton is left out and keeps its state.
void Intruction_Manager::MainScreen() {
    for (auto* b : {&asexualReproductionButton, &binnaryButton, &buddingButton, &cloningButton, &nextButton1,
                    &PreviousButton1, &nextButton2, &PreviousButton2, &WGoat, &BGoat, &tubeButton, &doneButton,
                    &BackButton})
        Usable(*b, false);
}

void Intruction_Manager::Display_asexual() {
    if (!Guided()) Show(displayMenu, true);
}

void Intruction_Manager::I_asexual() {
    if (!Guided()) return;
    Usable(binnaryButton, true);
    Show(displayMenu, false);
}

// BackButton serves two rounds of the chain. backCheck1 lets I_Back unlock buddingButton, and
// backCheck2 lets I_Back2 unlock cloningButton.
void Intruction_Manager::I_Previous() {
    if (Swap(BackButton, PreviousButton1)) backCheck1 = true;
}

void Intruction_Manager::I_Back() {
    if (backCheck1) Swap(buddingButton, BackButton);
}

// No button is freed here; the next one, nextButton2, is unlocked by I_EyeButton2. Clearing the
// flag keeps a later I_Back from unlocking buddingButton again.
void Intruction_Manager::I_Budding() {
    if (!Guided()) return;
    Usable(buddingButton, false);
    backCheck1 = false;
}

void Intruction_Manager::I_Previous2() {
    if (Swap(BackButton, PreviousButton2)) backCheck2 = true;
}

void Intruction_Manager::I_Back2() {
    if (backCheck2) Swap(cloningButton, BackButton);
}

void Intruction_Manager::I_Cloning() {
    if (Swap(BGoat, cloningButton)) backCheck2 = false;
}

void Intruction_Manager::ToggleButton(engine::Button* button) {
    if (button) button->interactable = true;
}

// ----- the budding slide ---------------------------------------------------------------------------

namespace slide {

// Touches the first two lights at most; further entries keep their state and a shorter list is
// fine.
void Budding::Spotlights(bool on) {
    for (std::size_t i = 0; i < spotlight.size() && i < 2; ++i)
        if (spotlight[i]) spotlight[i]->set_enabled(on);
}

void Budding::OnClickBudding() {
    Show(microScopeSetup, true);
    Show(label, true);
    if (animator) animator->SetBool("isSlide", false);
    Show(labelsBtn, true);
}

void Budding::Update() {
    if (!active || !active->activeInHierarchy() || !microScopeSetup || !microScopeSetup->activeInHierarchy()) return;
    if (!engine::Input::GetMouseButtonDown(0)) return;
    auto* cam = engine::Camera::main();
    if (!cam) return;
    engine::RaycastHit hit;
    // The ray just has to hit something: the collider it hits is not compared with the slide.
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit)) return;
    if (animator) animator->SetBool("isSlide", true);
    Invoke("ActivateEye", 2);
}

void Budding::ActivateEye() {
    Show(eye, true);
    Show(eyeRegeneration, false);
}

void Budding::OnClickEye() {
    Spotlights(true);
    Show(labelsBtn, false);
    Show(label, false);
    Show(eye, false);
    for (auto& o : parentAndChildTabsAndLab) Show(o, false);
    for (auto* o : {&slider, &description, &model, &title}) Show(*o, true);
}

// Undoes OnClickBudding and OnClickEye. Since it also hides `active`, a second call returns at
// once.
void Budding::GoBack() {
    if (!active || !active->activeSelf()) return;
    Show(label, false);
    Show(active, false);
    for (auto& o : parentAndChildTabsAndLab) Show(o, true);
    for (auto* o : {&slider, &description, &model, &title, &eye, &microScopeSetup}) Show(*o, false);
    if (animator) animator->SetBool("isSlide", false);
    Spotlights(false);
}

}  // namespace slide

}  // namespace Reproduction_Module
