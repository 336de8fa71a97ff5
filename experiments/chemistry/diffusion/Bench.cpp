/*
 * Drives the three activities of the bench from clicks, animation hooks and screen buttons. A
 * press and release on a tagged object reaches the click handler, which sets animator triggers or
 * flags; the clips then call hooks that mark a tube end as filled or finish a dip. The ring is
 * started by polling the two static filled flags once a frame, while gas release and tint fades
 * run as coroutines that outlive the call that starts them. The screen, the guided tour and the
 * bench find one another through their `instance` references, which are tested for null before
 * use. Entering the air or liquid activity again must bring flags, counts, effects and tints back
 * together, because the timer restarts with them.
 */
#include "experiments/chemistry/diffusion/Bench.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/diffusion/Frame.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "framework/scripts/MovementController.h"

namespace Diffusion {

namespace {
// The same colour as kDyeColour, written as fractions: 0x43 is 67, so red is 67 / 255, about
// 0.263, and 0x0D is 13, about 0.051. The two are separate constants, so a change of one needs the
// other changed too.
const engine::Color kDye{0x43 / 255.f, 0x0D / 255.f, 0x0D / 255.f, kFirstDipAlpha};

// The object is activated before playing because GlassPipeSelected hides the smoke effects by
// deactivating their objects. A null effect is ignored, so callers pass scene references
// unchecked.
void Play(engine::ParticleSystem* p) {
    if (!p) return;
    p->gameObject()->SetActive(true);
    p->Play();
}
void Stop(engine::ParticleSystem* p) {
    if (p) p->Stop();
}
// Gives null for a missing effect, a missing child or a child without a particle system. Callers
// hand the result straight to Play or Stop, which both accept null.
engine::ParticleSystem* FirstChildEffect(engine::ParticleSystem* p) {
    engine::GameObject* child = p ? kit::Child(p->gameObject(), 0) : nullptr;
    return child ? child->GetComponent<engine::ParticleSystem>() : nullptr;
}
}  // namespace

// UIManager::Enter stores these names and CheckForSceneStat compares them letter by letter on the
// next load, so a name changed here must change there as well. The air case breaks out to the last
// return, which also answers for a value outside the enum.
const char* ActivityName(ActiveScene a) {
    switch (a) {
        case ActiveScene::AmmoniumChlorideExperiment: return "AmmoniumChlorideExperiment";
        case ActiveScene::DiffusionInLiquid: return "DiffusionInLiquid";
        case ActiveScene::DiffusionInAir: break;
    }
    return "DiffusionInAir";
}

// A straight line from `from` to `from + rise`, held at its end so that a late frame cannot
// overshoot. A first cold dip from 0.005 gives 0.105 after 0.5 s, and 0.205 at 1 s and later. A
// duration of zero or less gives the end value at once, which also avoids the division.
float FadeAlpha(float from, const DipFade& dip, float elapsed) {
    float t = dip.seconds > 0 ? std::clamp(elapsed / dip.seconds, 0.f, 1.f) : 1.f;
    return from + (dip.rise) * t;
}

// Exact comparison works because the buttons pass the literals 50, 15 and 1, which a float holds
// exactly. For another value the callers differ: SetTemperature falls back to 10, GasButtonPressed
// leaves the speed as it was.
std::optional<float> MoleculeSpeedFor(float temperature) {
    if (temperature == 50) return 50.f;
    if (temperature == 15) return 10.f;
    if (temperature == 1) return 1.f;
    return std::nullopt;
}

// The count is kept as a float; the cast drops the fraction, so 2 reads "2" and not "2.000000".
std::string DipsText(float count) { return "Dips : " + std::to_string(static_cast<int>(count)); }

// Without a renderer or material the result is a default colour, so KeepStartTints still has a
// value to store and Fade a colour to start from.
engine::Color TintOf(const engine::MeshRenderer* water) {
    if (!water || !water->sharedMaterial()) return {};
    return water->sharedMaterial()->GetColor("_Tint");
}

// Both the "_Tint" property and the material's colour are written. Setting one alone would let the
// value TintOf reads and the colour drawn drift apart.
void SetTint(engine::MeshRenderer* water, engine::Color c) {
    if (!water) return;
    auto m = water->sharedMaterial();
    if (!m) return;
    m->SetColor("_Tint", c);
    m->set_color(c);  // the window draws the water by its colour
}

// --- the bench -------------------------------------------------------------------------------

void AppManager::Update() {
    // The flag is set by letting in gas, moving the lid or finishing a dip, and cleared by the
    // screen's StopTimer and ResetTimer. While it is off, timerText keeps its value, so a later
    // start goes on from there.
    if (!timerStarts) return;
    timerText += engine::Time::deltaTime;
    auto* ui = UIManager::instance.get();
    if (!ui) return;
    // Two decimals, the same form as the "0.00" that ResetTimer writes.
    std::string shown = engine::FormatFixed(timerText, 2);
    if (activeEnvironment == ActiveScene::DiffusionInLiquid)
        kit::SetText(ui->timerInLiquidTextComponent.get(), shown);
    else
        kit::SetText(ui->timerTextComponent.get(), shown);
    // The reset button appears once the time is past 100 seconds, not at 100 exactly, and is shown
    // again each frame after that. The ring is not handled here: its button comes from
    // ShowRingWithGas.
    if (timerText > 100) {
        if (activeEnvironment == ActiveScene::DiffusionInAir) kit::Show(ui->resetDiffInAirButton, true);
        if (activeEnvironment == ActiveScene::DiffusionInLiquid) kit::Show(ui->resetDiffInLiquidButton, true);
    }
}

// Flips between shown and hidden. The air molecules are switched by activating their objects, but
// the gas let in only has its renderers switched, so its objects stay active while unseen.
void AppManager::ShowMolecules() {
    isMoleculeVisible = !isMoleculeVisible;
    for (auto* holder : {airMoleculesInContainerParent.get(), airMoleculeParent.get()})
        if (holder)
            for (engine::Transform* c : holder->transform()->children()) c->gameObject()->SetActive(isMoleculeVisible);
    SetMoleculeRenderers(gasMoleculesParent.get(), isMoleculeVisible);
}

// Reaches direct children only, and only a renderer on the child itself; children without one are
// skipped. The objects stay active, so their other components are left alone.
void AppManager::SetMoleculeRenderers(engine::GameObject* holder, bool on) {
    if (!holder) return;
    for (engine::Transform* c : holder->transform()->children())
        if (auto* r = c->gameObject()->GetComponent<engine::MeshRenderer>()) r->set_enabled(on);
}

// The same walk as SetMoleculeRenderers, but it switches the components that move the children, so
// visibility and motion can be set apart.
void AppManager::SetMovers(engine::GameObject* holder, bool on) {
    if (!holder) return;
    for (engine::Transform* c : holder->transform()->children())
        if (auto* m = c->gameObject()->GetComponent<framework::MovementController>()) m->set_enabled(on);
}

// Clearing moveItRandom is what makes GasMolecularMovement::Drifts answer true. The timer is
// started but not zeroed, so a second press in the same visit continues the count.
void AppManager::ReleaseGas() {
    moveItRandom = false;
    timerStarts = true;
    // A second press while the gas runs keeps one stream, not two.
    if (ienumeratorStorageObj) StopCoroutine(ienumeratorStorageObj);
    // The handle is kept because Release has no end of its own; DontReleaseGas needs it to stop
    // the stream.
    ienumeratorStorageObj = StartCoroutine(Release());
}

// Lets in one molecule at once and then one about every 0.1 s, until the coroutine is stopped from
// outside. The guided mode's two-second press therefore yields about 20.
engine::Routine AppManager::Release() {
    Play(gasParticleSystem.get());
    Play(FirstChildEffect(gasParticleSystem.get()));
    while (true) {
        // Tested on each round, so the loop keeps waiting without making anything while the
        // template or the holder is missing.
        if (m_moleculeToInstantiate && gasMoleculesParent) {
            engine::GameObject* m =
                engine::Instantiate(m_moleculeToInstantiate.get(), gasMoleculesParent->transform(), false);
            m->SetActive(true);
            m->transform()->localPosition = engine::Vector3(0, 0.06f, 0.08f);
            // A new molecule takes the current visibility. Without this, gas let in while the
            // molecules are hidden would show up alone.
            if (auto* r = m->GetComponent<engine::MeshRenderer>()) r->set_enabled(isMoleculeVisible);
        }
        co_await engine::WaitForSeconds(0.1f);
    }
}

// Can be called with no stream running, as StartAirAfresh does on each entry: the handle is tested
// first and emptied afterwards, so a finished stream is not stopped twice. The timer is left
// running, since the gas already let in goes on spreading.
void AppManager::DontReleaseGas() {
    moveItRandom = true;
    Stop(gasParticleSystem.get());
    Stop(FirstChildEffect(gasParticleSystem.get()));
    if (ienumeratorStorageObj) StopCoroutine(ienumeratorStorageObj);
    ienumeratorStorageObj = {};
}

// Takes the wanted state; the toggle itself is kept in UIManager::isContainerOpen. The collider is
// enabled exactly when the closed model is shown. Closing starts the timer just as opening does.
void AppManager::OpenContainer(bool open) {
    timerStarts = true;
    if (topCollider) topCollider->set_enabled(!open);
    kit::Show(openGlassContainer, open);
    kit::Show(closedGlassContainer, !open);
}

// The stream is stopped first, so that no molecule arrives after the holder is emptied. The lid is
// closed by hand and not through OpenContainer(false), because that would set timerStarts again
// right after Enter has reset the timer.
void AppManager::StartAirAfresh() {
    DontReleaseGas();
    if (gasMoleculesParent) {
        // Walks a copy of the child list, so that destroying the molecules cannot disturb the list
        // being looped over.
        const std::vector<engine::Transform*> let_in = gasMoleculesParent->transform()->children();
        for (engine::Transform* c : let_in) engine::Destroy(c->gameObject());
    }
    if (topCollider) topCollider->set_enabled(true);
    kit::Show(openGlassContainer, false);
    kit::Show(closedGlassContainer, true);
    if (auto* ui = UIManager::instance.get()) {
        // Must follow the lid. Left true, the next press of the lid button would flip it to false
        // and close a container that is already closed.
        ui->isContainerOpen = false;
        kit::Show(ui->resetDiffInAirButton, false);
    }
}

// Only starts the clip and its effect. The count, the timer and the tint wait for the clip's hook,
// which calls DippedOut; HandleClick has already set liquidExpStarted to hold off other clicks.
void AppManager::DipBagInColdWater() {
    if (animationColdWater) animationColdWater->SetTrigger("DipInColdWater");
    Play(coldWaterParticleSystem.get());
}

// The hot beaker's counterpart, ended by DippedOut(true).
void AppManager::DipBagInHotWater() {
    if (animationHotWater) animationHotWater->SetTrigger("DipInHotWater");
    Play(hotWaterParticleSystem.get());
}

// Finishes a dip for either beaker: `hot` picks the effect, the counter, the water, the dye flag
// and the fade. The count is raised before the screen is told, so the first dip reports 1, which
// the guided tour compares with its goal of two.
void AppManager::DippedOut(bool hot) {
    Stop((hot ? hotWaterParticleSystem : coldWaterParticleSystem).get());
    timerStarts = true;
    float& count = hot ? dipInHotWaterCounts : dipInColdWaterCounts;
    count += 1;
    if (auto* ui = UIManager::instance.get()) {
        if (hot)
            ui->HotWaterDipUI(count);
        else
            ui->ColdWaterDipUI(count);
    }
    // Has to come before the dye is applied, or the dye would be stored as the water's starting
    // tint.
    KeepStartTints();
    engine::MeshRenderer* water = (hot ? hotWaterMat : coldWaterMat).get();
    bool& initialised = hot ? ableToSetColorInHot : ableToSetColorInCold;
    // Only the first dip of a visit sets the dye, at opacity 0.005; later dips deepen what is
    // there. With each fade finished before the next dip, cold water goes 0.005, 0.205, 0.405 and
    // hot water 0.005, 0.405, 0.805.
    if (!initialised) {
        initialised = true;
        SetTint(water, kDye);
    }
    StartCoroutine(Fade(engine::Ref<engine::MeshRenderer>(water), hot ? kHotDip : kColdDip));
    // Clicks are accepted again from here, while the fade just started may still be running.
    AnimationEventReceiver::liquidExpStarted = false;
}

// Each tint is read once and then kept, whichever of DippedOut and StartLiquidAfresh comes first.
// After this call both optionals hold a value, and StartLiquidAfresh relies on that when it
// dereferences them.
void AppManager::KeepStartTints() {
    if (!coldStartTint_) coldStartTint_ = TintOf(coldWaterMat.get());
    if (!hotStartTint_) hotStartTint_ = TintOf(hotWaterMat.get());
}

// A bag back where it hangs before a dip: the start of its dip clip, then idle. A dip left half done
// by a switch to another activity froze the bag down in the water, and the animator, idle again on
// the way back, holds the pose its clip last gave.
namespace {
void BagAtRest(engine::Animator* bag) {
    if (!bag) return;
    bag->Play("Dip", 0, 0);
    // A step of zero time applies the pose at the start of the dip clip without moving it on.
    // Without it the change to "Idle" would follow before that pose was ever taken.
    bag->Update(0);
    bag->Play("Idle", 0, 0);
}
}  // namespace

// Counts, dye flags and tints go back together: a count of 0 with the dye flag still set would
// make the next first dip skip the dye.
void AppManager::StartLiquidAfresh() {
    KeepStartTints();
    // Raised before the tints are restored, so a fade that wakes later sees another visit number
    // and leaves without writing over them.
    ++liquidVisit_;
    BagAtRest(animationColdWater.get());
    BagAtRest(animationHotWater.get());
    dipInColdWaterCounts = dipInHotWaterCounts = 0;
    ableToSetColorInCold = ableToSetColorInHot = false;
    SetTint(coldWaterMat.get(), *coldStartTint_);
    SetTint(hotWaterMat.get(), *hotStartTint_);
    Stop(coldWaterParticleSystem.get());
    Stop(hotWaterParticleSystem.get());
    if (auto* ui = UIManager::instance.get()) {
        kit::SetText(ui->dipTextInColdWater.get(), DipsText(0));
        kit::SetText(ui->dipTextInHotWater.get(), DipsText(0));
        kit::Show(ui->resetDiffInLiquidButton, false);
    }
}

// Starts from the opacity the water has now, which is how the rises of successive dips add up. The
// colour is read once, so only its alpha changes during the fade.
engine::Routine AppManager::Fade(engine::Ref<engine::MeshRenderer> water, DipFade dip) {
    // Paired with the decrement after the loop, which both the break and a failed loop condition
    // reach. A co_return added inside the loop would skip it and leave RunningFades too high.
    ++fades_;
    engine::Color c = TintOf(water.get());
    const float from = c.a;
    const int visit = liquidVisit_;
    float clock = 0;
    // Tested after each wait and before the next write: the renderer may be gone, or the liquid
    // entered again. A fade begun in visit 3 that wakes in visit 4 ends here without touching the
    // water.
    while (water && visit == liquidVisit_) {
        // The fade finishes in real time while the bench is paused.
        clock += engine::Time::timeScale == 0 ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
        c.a = FadeAlpha(from, dip, clock);
        SetTint(water.get(), c);
        // The end is checked after the tint is set, so the last write has the full rise: a hot dip
        // whose clock reaches 2.03 s still ends at exactly 0.4 above its start.
        if (clock >= dip.seconds) break;
        co_await engine::NextFrame();
    }
    --fades_;
}

// Swaps the molecules of the two plugs for the smoke and the ring effect, while the movers stay on
// behind them. GlassPipeSelected later switches between these two views.
void AppManager::ShowRingWithGas() {
    SelectionManager::isShowing = true;
    SetMoleculeRenderers(leftSideCottonGO.get(), false);
    SetMoleculeRenderers(rightSideCottonGO.get(), false);
    for (auto* p : {smokeInLeft.get(), smokeInRight.get(), smokeRing.get()}) Play(p);
    SetMovers(leftSideCottonGO.get(), true);
    SetMovers(rightSideCottonGO.get(), true);
    // The ring's label comes after one of the screen's waits, and its reset button after a second
    // (a call with no button to show would leave it hidden for good).
    if (auto* ui = UIManager::instance.get()) {
        // The lambda captures nothing and takes its references as parameters, because a
        // coroutine's frame keeps its parameters while captures would die with the temporary
        // lambda. Each Wait is 5 s, so the label comes at about 5 s and the button at about 10 s.
        // Both references are tested again after each wait, since a scene load may have removed
        // either object.
        StartCoroutine([](engine::Ref<AppManager> me, engine::Ref<UIManager> screen) -> engine::Routine {
            co_await screen->Wait();
            if (!me || !screen) co_return;
            me->EnableRingCanvas();
            co_await screen->Wait();
            if (me && screen) me->ShowResetExperiment(screen->resetAmmnoniumExpButton.get());
        }(engine::Ref<AppManager>(this), engine::Ref<UIManager>(ui)));
    } else {
        // With no screen there is no button to show, so only the label is scheduled, after the
        // same 5 s. The string names the method below and must change with it.
        Invoke("EnableRingCanvas", 5);
    }
    if (auto* tour = InstructionDataDiffusion::instance.get(); tour && InGuidedMode()) tour->OnRingFormed();
}

void AppManager::EnableRingCanvas() {
    if (worldCanvasForRing && !worldCanvasForRing->activeSelf()) worldCanvasForRing->SetActive(true);
}

// Each call flips between the molecular view (plug molecules shown, smoke hidden) and the smoke
// view. HandleClick lets it through only once both ends are filled. In guided mode OnTubeView then
// disables the pipe's collider, so the molecular view stays.
void AppManager::GlassPipeSelected() {
    auto* sel = SelectionManager::instance.get();
    if (!sel) return;
    sel->glassPipeSelected = !sel->glassPipeSelected;
    if (sel->glassPipeSelected) {
        SetMoleculeRenderers(leftSideCottonGO.get(), true);
        SetMoleculeRenderers(rightSideCottonGO.get(), true);
        for (auto* p : {smokeInLeft.get(), smokeInRight.get(), smokeRing.get()})
            if (p) {
                p->Pause();
                // Deactivated as well as paused, so the smoke does not hang over the molecules;
                // Play activates the object again on the way back.
                p->gameObject()->SetActive(false);
            }
        if (auto* tour = InstructionDataDiffusion::instance.get(); tour && InGuidedMode()) tour->OnTubeView();
    } else {
        SetMoleculeRenderers(leftSideCottonGO.get(), false);
        SetMoleculeRenderers(rightSideCottonGO.get(), false);
        for (auto* p : {smokeInLeft.get(), smokeInRight.get(), smokeRing.get()}) Play(p);
    }
}

void AppManager::ShowResetExperiment(engine::GameObject* button) { kit::Show(button, true); }

// Serves all three activities, so amoChloExpStarted is cleared even for air and liquid. While that
// flag is set, the guided mode's UIManager::Update keeps disabling the activity buttons.
void AppManager::HideResetExperiment(engine::GameObject* button) {
    kit::Show(button, false);
    AnimationEventReceiver::amoChloExpStarted = false;
}

// The real reset is UIManager::Reset, which reloads the scene; the button is hidden first. With no
// screen nothing happens.
void AppManager::ResetDiffusionInAir() {
    if (auto* ui = UIManager::instance.get()) {
        HideResetExperiment(ui->resetDiffInAirButton.get());
        ui->Reset();
    }
}

void AppManager::ResetDiffusionInLiquid() {
    if (auto* ui = UIManager::instance.get()) {
        HideResetExperiment(ui->resetDiffInLiquidButton.get());
        ui->Reset();
    }
}

// The filled flags are static and outlive the scene's objects, so they are cleared by hand and not
// left to the reload. They are cleared even when there is no screen to do the reload.
void AppManager::ResetAmmoniumExperiment() {
    auto* ui = UIManager::instance.get();
    if (ui) HideResetExperiment(ui->resetAmmnoniumExpButton.get());
    AnimationEventReceiver::leftSideIsFilled = false;
    AnimationEventReceiver::rightSideIsFilled = false;
    if (ui) ui->Reset();
}

// Called by name through Invoke, two seconds after the matching bottle opens, so the strings in
// Bottle1Opened and Bottle2Opened must follow any renaming here.
void AppManager::StopParticleSystem1() { Stop(FirstChildEffect(bottle1Gas.get())); }
void AppManager::StopParticleSystem2() { Stop(FirstChildEffect(bottle2Gas.get())); }

// --- clicks on the bench ---------------------------------------------------------------------

void SelectionManager::Update() {
    auto* cam = engine::Camera::main();
    // True only when the collider the ray reports belongs to an object tagged "Clickable". The out
    // argument may be filled even when the answer is false, so use it only after a true result.
    // With no main camera no click is found.
    auto hitClickable = [&](engine::GameObject*& hitObject) {
        if (!cam) return false;
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit)) return false;
        hitObject = hit.collider ? hit.collider->gameObject() : nullptr;
        return hitObject && hitObject->CompareTag("Clickable");
    };
    bool overScreen = engine::EventSystem::IsPointerOverGameObject();
    engine::GameObject* hit = nullptr;
    if (engine::Input::GetMouseButtonDown(0) && !overScreen && hitClickable(hit)) {
        isClicked = true;
        engine::Log::Info("is clicked");
    }
    // A press leaves only isClicked behind; the object handed on is the one under the pointer at
    // the release. A release over a screen control is not handled.
    if (engine::Input::GetMouseButtonUp(0) && !overScreen) {
        if (hitClickable(hit) && isClicked) HandleClick(hit);
        isClicked = false;
    }
    // Both flags stay set after the bottles are emptied, so isShowing is what keeps the ring from
    // being started again on each frame.
    if (AnimationEventReceiver::leftSideIsFilled && AnimationEventReceiver::rightSideIsFilled && !isShowing) {
        if (auto* app = AppManager::instance.get()) app->ShowRingWithGas();
        // Set here as well as in ShowRingWithGas, so that the steps below run once even when there
        // is no AppManager to call.
        isShowing = true;
        kit::ReportStep(kRingForms);
        // The delay before the watching step comes from the screen, and is 0 without one.
        float delay = UIManager::instance ? static_cast<float>(UIManager::instance->observeDelayCHelp) : 0.f;
        Invoke("ObserveRingCHelp", delay);
    }
}

void SelectionManager::Awake() {
    Thin::Awake();
    // Static, so it would otherwise keep its value through a reload and the new scene's ring would
    // not be started.
    isShowing = false;
    AnimationEventReceiver::ForgetTheRing();
}

void SelectionManager::ObserveRingCHelp() { kit::ReportStepAtGate(kWatchRing); }

void SelectionManager::HandleClick(engine::GameObject* hit) {
    auto* app = AppManager::instance.get();
    if (!app || !hit) return;
    // Null outside the guided mode, so each `if (tour)` below reports the action only to a running
    // tour.
    auto* tour = InGuidedMode() ? InstructionDataDiffusion::instance.get() : nullptr;
    switch (app->activeEnvironment) {
        case ActiveScene::DiffusionInAir:
            // In this activity the object's name is not looked at: a click on anything tagged
            // "Clickable" counts as the container.
            app->ShowMolecules();
            if (tour) tour->OnContainerClicked();
            kit::ReportStep(kClickContainer);
            break;
        case ActiveScene::AmmoniumChlorideExperiment: {
            engine::Animator* a = app->ammoniumChlorideAnimator.get();
            if (hit->name == "Bottle1") {
                AnimationEventReceiver::amoChloExpStarted = true;
                // The two animator flags exclude each other. While bottle 2's clip runs, its flag
                // is set and a click on bottle 1 starts nothing; Bottle2Event clears the flag when
                // the clip is done.
                if (a && !a->GetBool("bottle2Selected")) {
                    a->SetBool("bottle1Selected", true);
                    if (tour) tour->OnBottleOneClicked();
                }
            } else if (hit->name == "Bottle2") {
                AnimationEventReceiver::amoChloExpStarted = true;
                if (a && !a->GetBool("bottle1Selected")) {
                    a->SetBool("bottle2Selected", true);
                    if (tour) tour->OnBottleTwoClicked();
                }
            } else if (hit->name == "GlassPipe") {
                // Before both ends are filled there is no ring to look into, so the click is only
                // logged.
                if (AnimationEventReceiver::leftSideIsFilled && AnimationEventReceiver::rightSideIsFilled)
                    app->GlassPipeSelected();
                else
                    engine::Log::Info("fill both the ends to show moleculer view");
            }
            break;
        }
        case ActiveScene::DiffusionInLiquid:
            // One dip at a time: a click while the bag is in the water starts nothing.
            if (AnimationEventReceiver::liquidExpStarted) break;
            // The flag is raised as the dip starts and lowered by DippedOut, or by Enter when the
            // activity is changed in mid-dip. Only the cold dip schedules a watching step, on the
            // screen object and by method name.
            if (hit->name == "ColdWater") {
                AnimationEventReceiver::liquidExpStarted = true;
                app->DipBagInColdWater();
                if (tour) tour->OnColdDip();
                kit::ReportStep(kDipCold);
                if (auto* ui = UIManager::instance.get())
                    ui->Invoke("ObserveTimerLiquidChelp", static_cast<float>(ui->observeDelayCHelp));
            } else if (hit->name == "HotWater") {
                AnimationEventReceiver::liquidExpStarted = true;
                app->DipBagInHotWater();
                if (tour) tour->OnHotDip();
                kit::ReportStep(kDipHot);
            }
            break;
    }
}

// --- the clips' hooks ------------------------------------------------------------------------

void AnimationEventReceiver::ForgetTheRing() {
    leftSideIsFilled = rightSideIsFilled = false;
    amoChloExpStarted = liquidExpStarted = false;
}

// Plays the effect under bottle 1 and schedules its stop two seconds later; the filling itself
// waits for Bottle1Event.
void AnimationEventReceiver::Bottle1Opened() {
    auto* app = AppManager::instance.get();
    if (!app) return;
    Play(FirstChildEffect(app->bottle1Gas.get()));
    app->Invoke("StopParticleSystem1", 2);
    kit::ReportStep(kOpenBottleOne);
}

// Clearing the animator flag also frees bottle 2 to be chosen. The left end is marked as filled
// before the other end is tested, so the bottle emptied second finds both flags true.
void AnimationEventReceiver::Bottle1Event() {
    auto* app = AppManager::instance.get();
    if (!app) return;
    if (app->ammoniumChlorideAnimator) app->ammoniumChlorideAnimator->SetBool("bottle1Selected", false);
    leftSideIsFilled = true;
    if (app->leftSideCottonGO)
        for (engine::Transform* c : app->leftSideCottonGO->transform()->children())
            if (auto* m = c->gameObject()->GetComponent<framework::MovementController>()) m->set_enabled(true);
    // Whichever bottle is emptied second enables the trigger box; the first one finds the other
    // flag false and leaves it.
    if (rightSideIsFilled && app->triggerForGas)
        if (auto* box = app->triggerForGas->GetComponent<engine::BoxCollider>()) box->set_enabled(true);
    engine::Log::Info("bottle 1 event over");
    if (auto* tour = InstructionDataDiffusion::instance.get(); tour && InGuidedMode()) tour->OnBottleOneEmptied();
}

void AnimationEventReceiver::Bottle2Opened() {
    auto* app = AppManager::instance.get();
    if (!app) return;
    Play(FirstChildEffect(app->bottle2Gas.get()));
    app->Invoke("StopParticleSystem2", 2);
    kit::ReportStep(kOpenBottleTwo);
}

// The right end's counterpart of Bottle1Event. It does not call the tour, which goes on from
// OnRingFormed once SelectionManager::Update sees both flags.
void AnimationEventReceiver::Bottle2Event() {
    auto* app = AppManager::instance.get();
    if (!app) return;
    if (app->ammoniumChlorideAnimator) app->ammoniumChlorideAnimator->SetBool("bottle2Selected", false);
    rightSideIsFilled = true;
    if (app->rightSideCottonGO)
        for (engine::Transform* c : app->rightSideCottonGO->transform()->children())
            if (auto* m = c->gameObject()->GetComponent<framework::MovementController>()) m->set_enabled(true);
    if (leftSideIsFilled && app->triggerForGas)
        if (auto* box = app->triggerForGas->GetComponent<engine::BoxCollider>()) box->set_enabled(true);
    engine::Log::Info("bottle 2 event over");
}

void AnimationEventReceiver::DippingOutFromColdWater() {
    if (auto* app = AppManager::instance.get()) app->DippedOut(false);
}

void AnimationEventReceiver::DippingOutFromHotWater() {
    if (auto* app = AppManager::instance.get()) app->DippedOut(true);
}

// --- hover -----------------------------------------------------------------------------------

void OnMouseOverScript::Hover(bool over) {
    auto* app = AppManager::instance.get();
    // The scene's object names choose the case, so renaming a bottle or a plug in the scene
    // silently turns its hover off.
    const std::string& name = gameObject()->name;
    // The outline sits on the parent of the bottle's gas effect, so it is found through that
    // effect and not on the hovered object.
    auto outline = [&](engine::ParticleSystem* gas) {
        engine::Transform* parent = gas ? gas->transform()->parent() : nullptr;
        if (!parent) return;
        if (auto* o = parent->gameObject()->GetComponent<engine::MeshOutline>()) o->set_enabled(over);
    };
    auto* ui = UIManager::instance.get();
    if (name == "Bottle1" && app) {
        outline(app->bottle1Gas.get());
        kit::Show(app->worldCanvasForBottle1, over);
    } else if (name == "Bottle2" && app) {
        outline(app->bottle2Gas.get());
        kit::Show(app->worldCanvasForBottle2, over);
    } else if (name == "Cylinder_004" && ui) {
        // Both plug cases hide the other plug's label, so moving straight from one plug to the
        // other cannot leave two labels up.
        kit::Show(ui->amoChloLabel, over);
        kit::Show(ui->hydroAcidLabel, false);
    } else if (name == "Cylinder_004 (1)" && ui) {
        kit::Show(ui->hydroAcidLabel, over);
        kit::Show(ui->amoChloLabel, false);
    }
}

}  // namespace Diffusion
