/*
 * Runs a lightning setup from its opening to the clean-up after a strike. EnvironmentManager shows
 * one cloud group, moves the camera and lets the camera's callback start the clouds; it then
 * passes strikes, repeats and resets on to the open group. CloudsManager spreads each request over
 * its clouds, its bolts and, for cloud to ground, its charge streams. The delayed steps go through
 * Invoke by method name. The chosen setup is held twice, here and as the screen's cloudType, and
 * the two must agree for the streams to come back on a repeat.
 */
#include "experiments/physics/lightning/Setups.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/lightning/Cameras.h"
#include "experiments/physics/lightning/Clouds.h"
#include "experiments/physics/lightning/Frame.h"

namespace Lightning {

namespace {
constexpr const char* kLightningText =
    "On Generation of lightning most of charged particles get neutralized.";
// May be null when no screen controller exists, so each caller tests it before use.
UI_Manager* Screen() { return UI_Manager::instance.get(); }
}  // namespace

// ---- the setup runner ----

CloudsManager* EnvironmentManager::Open() const {
    // None has no group and gives null, which callers take as nothing to do.
    switch (cloudSetupType) {
        case CloudSetUpTypeEnum::WithinCloud:
            return withinCloud_Manager.get();
        case CloudSetUpTypeEnum::CloudToCloud:
            return cloudToCloud_Manager.get();
        case CloudSetUpTypeEnum::CloudToGround:
            return cloudToGround_Manager.get();
        default:
            return nullptr;
    }
}

void EnvironmentManager::ActivateCloudSetupEnvironment(CloudSetUpTypeEnum type) {
    const std::pair<CloudSetUpTypeEnum, CloudsManager*> groups[] = {
        {CloudSetUpTypeEnum::WithinCloud, withinCloud_Manager.get()},
        {CloudSetUpTypeEnum::CloudToCloud, cloudToCloud_Manager.get()},
        {CloudSetUpTypeEnum::CloudToGround, cloudToGround_Manager.get()}};
    // None counts as known though it has no group: no entry matches it, so all three groups are
    // switched off. A value outside the enum leaves the groups as they are.
    const bool known =
        type == CloudSetUpTypeEnum::None ||
        std::any_of(std::begin(groups), std::end(groups), [&](auto& g) { return g.first == type; });
    if (known) {
        // All groups are switched before the camera is asked to move, so the chosen one is already
        // active when its clouds are told to start.
        for (auto& [t, group] : groups)
            if (group) group->gameObject()->SetActive(t == type);
        for (auto& [t, group] : groups) {
            if (t != type || !group) continue;
            if (auto* cam = camMotion.get()) {
                // The callback may run after the move, when the group may be gone, so it holds a
                // Ref and tests it instead of keeping the raw pointer.
                engine::Ref<CloudsManager> chosen(group);
                cam->SetCameraToDesiredPosRot(type, [chosen] {
                    if (auto* g = chosen.get()) g->StartCloudsProcess();
                });
            }
        }
    }
    cloudSetupType = type;
}

void EnvironmentManager::ShowHideLightning(bool show) {
    if (show)
        if (auto* ui = Screen(); ui && ui->sideInstructionPanel)
            ui->sideInstructionPanel->ShowSideInstruction(kLightningText);
    // The time the strike stays before the clean-up depends on the setup: 3 for cloud to ground, 2
    // for cloud to cloud, 1 within a cloud.
    float delay = 0;
    switch (cloudSetupType) {
        case CloudSetUpTypeEnum::CloudToGround:
            if (cloudToGround_Manager) cloudToGround_Manager->ShowHideLightning(show);
            if (audioManager) audioManager->PlayThunderSound();
            delay = 3;
            break;
        case CloudSetUpTypeEnum::CloudToCloud:
            if (cloudToCloud_Manager) cloudToCloud_Manager->ShowHideLightning(show);
            delay = 2;
            break;
        case CloudSetUpTypeEnum::WithinCloud:
            if (withinCloud_Manager) withinCloud_Manager->ShowHideLightning(show);
            delay = 1;
            break;
        default:
            // With no setup open there are no charges to clear, so nothing is scheduled.
            return;
    }
    Invoke("DisableChargesAfterLightening", delay);
}

void EnvironmentManager::DisableChargesAfterLightening() {
    if (auto* g = Open()) g->DisableChargesAfterLightning();
    if (auto* ui = Screen()) ui->OnLighteningDone();
    // The strike's own hiding above scheduled this clean-up once more: it runs once per strike.
    CancelInvoke();
}

void EnvironmentManager::RegenerateLightning() {
    if (auto* g = Open()) g->ReEnableChargesForRegenerateLightning();
}

void EnvironmentManager::StartSlowMotionViewForC2Gcase() {
    // This slows the whole engine to a fifth, not just the bolts, until TimeSetToNormal puts it
    // back to 1.
    engine::Time::timeScale = 0.2f;
    if (auto* g = cloudToGround_Manager.get()) {
        // Calls the group directly and not the method of the same name in this class, so the
        // replay brings no instruction text, no thunder and no charge clean-up.
        g->ShowHideLightning(true);
        g->ShowHideSlowMotionLightning(true);
    }
    Invoke("TimeSetToNormal", 2);
}

void EnvironmentManager::TimeSetToNormal() {
    if (auto* g = cloudToGround_Manager.get()) {
        g->ShowHideLightning(false);
        g->ShowHideSlowMotionLightning(false);
    }
    // The method can also be called by name before its delay is over; the call still waiting is
    // dropped here.
    CancelInvoke();
    engine::Time::timeScale = 1;
}

void EnvironmentManager::ResetCurrentLightningSetup() {
    if (auto* g = Open()) g->ResetToInitialState();
}

// ---- a cloud group ----

bool CloudsManager::SetupIs(CloudSetUpTypeEnum t) const {
    // Without an environment the answer is false for every setup, so stream work is skipped.
    auto* env = environmentManager.get();
    return env && env->CloudSetupType() == t;
}

void CloudsManager::Start() { InitializeAllClouds(); }

void CloudsManager::InitializeAllClouds() {
    // Each cloud is given this manager along with the shared charge template and materials; empty
    // slots in the list are passed over.
    for (auto& c : clouds)
        if (c)
            c->InitializeClouds(this, chargeTemplate.get(), positiveChargeMaterial, negativeChargeMaterial);
}

void CloudsManager::OnMouseDown() {
    for (auto& c : clouds)
        if (c) c->OnMouseDown_ViaCloudManager();
}

void CloudsManager::StartCloudsProcess() {
    for (auto& c : clouds)
        if (c) c->StartBlinking();
}

void CloudsManager::CheckForChargeStreamsAndStart() {
    if (SetupIs(CloudSetUpTypeEnum::CloudToGround) && chargeStreamController)
        chargeStreamController->StartChargeStreamsSequence();
}

void CloudsManager::ShowHideLightning(bool show) {
    // Without a bolt controller the method ends here, so hiding leaves the streams alone too.
    if (!lightningCont) return;
    if (show) {
        lightningCont->ShowLightning();
        return;
    }
    lightningCont->HideLightning();
    // The streams lead up to the strike, so they go away together with the bolts.
    if (SetupIs(CloudSetUpTypeEnum::CloudToGround) && chargeStreamController)
        chargeStreamController->EndAllChargeStream();
}

void CloudsManager::ShowHideSlowMotionLightning(bool show) {
    if (!lightningCont) return;
    if (show)
        lightningCont->ShowSlowMotionLightning();
    else
        lightningCont->HideSlowMotionLightning();
}

void CloudsManager::DisableChargesAfterLightning() {
    auto* ui = Screen();
    if (!ui) return;
    // This reads the screen's CloudType, while SetupIs compares the environment's enum. Their
    // numbers differ by one, so never cast one to the other.
    switch (ui->cloudType) {
        case CloudType::CloutToGround:
            // Negative charges go first and the rest 2 later, in the delayed second pass.
            for (auto& c : clouds)
                if (c) c->DisableNegativeCharges();
            Invoke("DisableRemainingChargesAfterSomeTime", 2);
            break;
        case CloudType::CloudToCloud:
            // The strike runs between the group's first two clouds; a group set up with fewer says so.
            if (clouds.size() < 2 || !clouds[0] || !clouds[1]) {
                kit::ReportMissing("the cloud-to-cloud group's two clouds (clouds[0] and clouds[1])", this);
                break;
            }
            clouds[0]->DisableNegativeCharges();
            clouds[1]->DisablePositiveCharges();
            Invoke("DisableRemainingChargesAfterSomeTime", 2);
            break;
        case CloudType::WithinCloud:
            // Within a cloud everything goes at once, so no second pass is scheduled.
            for (auto& c : clouds)
                if (c) c->DisableChargesAfterLightning();
            break;
    }
}

void CloudsManager::DisableRemainingChargesAfterSomeTime() {
    auto* ui = Screen();
    // Also covers a screen that has switched to the within-cloud setup while the call was waiting.
    if (!ui || ui->cloudType == CloudType::WithinCloud) return;
    for (auto& c : clouds)
        if (c) c->DisableChargesAfterLightning();
}

void CloudsManager::ReEnableChargesForRegenerateLightning() {
    auto* ui = Screen();
    if (!ui) return;
    for (auto& c : clouds)
        if (c) c->EnableAllChargesForRegenerateLightning();
    if (ui->cloudType == CloudType::CloutToGround && SetupIs(CloudSetUpTypeEnum::CloudToGround) &&
        chargeStreamController)
        chargeStreamController->ShowAgainAllChargeStreams();
}

void CloudsManager::ResetToInitialState() {
    for (auto& c : clouds)
        if (c) c->ResetCloudsToInitialState();
}

// ---- lightning ----

void LighteningController::Start() { HideLightning(); }
void LighteningController::ShowLightning() { kit::ShowAll(lightningOjbects, true); }
void LighteningController::HideLightning() { kit::ShowAll(lightningOjbects, false); }

void LighteningController::ShowSlowMotionLightning() {
    kit::ShowAll(slowMotionLightningObjects, true);
    // The button is hidden as soon as the slow-motion bolts appear, so it can't be pressed again
    // during the replay.
    if (auto* ui = Screen()) ui->HideViewInSlowMotionButtonAfterSlowMotion();
}

void LighteningController::HideSlowMotionLightning() { kit::ShowAll(slowMotionLightningObjects, false); }

// ---- the charge streams ----

void ChargeStreamController::Start() { EndAllChargeStream(); }

void ChargeStreamController::EndAllChargeStream() {
    for (auto& group : stremsData)
        for (auto& s : group.chargeStreams)
            if (s) s->EndChargeStream();
}

void ChargeStreamController::ShowAgainAllChargeStreams() {
    for (auto& group : stremsData)
        for (auto& s : group.chargeStreams)
            if (s) s->ShowChargeStream();
}

// The coroutine's handle is kept in sequence.
void ChargeStreamController::StartChargeStreamsSequence() { sequence = StartCoroutine(Sequence()); }

engine::Routine ChargeStreamController::Sequence() {
    // With delays of 0.5 and 2, the first group starts at 1 second, the second at 1.5, and the
    // routine ends at 3.5.
    co_await engine::WaitForSeconds(1);
    for (size_t i = 0; i < stremsData.size(); ++i) {
        for (auto& s : stremsData[i].chargeStreams)
            if (s) s->StartChargeStream();
        co_await engine::WaitForSeconds(stremsData[i].delayToStart);
    }
}

engine::LineRenderer* ChargeStream::Line() {
    if (!line_) line_ = gameObject()->GetComponent<engine::LineRenderer>();
    return line_.get();
}

void ChargeStream::Start() {
    // A second run would read the line after it was cut to two points and lose the full path, so
    // the flag lets the body run once.
    if (started_) return;
    started_ = true;
    if (auto* edit = gameObject()->GetComponent<ChargeStream_OnEditMode>())
        edit->set_ExecuteInEditMode(false);
    if (engine::LineRenderer* line = Line()) {
        // The full path is copied before the line is shortened: a line of 6 points leaves 6 in
        // streamPoints and 2 on screen.
        streamPoints = line->GetPositions();
        if (line->positionCount() > 2) line->set_positionCount(2);
        material_ = line->material();
    }
}

void ChargeStream::StartChargeStream() {
    gameObject()->SetActive(true);
    Start();  // the stream may be started before its own first frame came
    if (movingPoint && startPoint) movingPoint->localPosition = startPoint->localPosition;
    // Together with the step at the end, counter rises by 2, for the two points already in use.
    // From 0, the next target is then streamPoints[2].
    ++counter;
    engine::Log::Info(gameObject()->name);
    // The target is read before movement is switched on, because Update then overwrites point 1
    // with the moving point's position.
    if (engine::LineRenderer* line = Line(); line && line->positionCount() > 1)
        movingTargetPos = line->GetPosition(1);
    isMovingStream = true;
    ++counter;
}

void ChargeStream::Update() {
    if (!isMovingStream) return;
    const float dt = engine::Time::deltaTime;
    if (movingPoint) {
        // At a frame time of 0.02 and a speed of 5 the share is 0.1, a tenth of the distance left,
        // so the point slows as it nears the target. The upper limit of 1 keeps a long frame from
        // overshooting.
        const float f = std::clamp(dt * streamSpeed, 0.f, 1.f);
        movingPoint->localPosition =
            movingPoint->localPosition + (movingTargetPos - movingPoint->localPosition) * f;
    }
    SetLineRendererPositions();
    // The offset keeps falling with time, which slides the texture along the line.
    offset -= dt;
    if (material_) material_->SetTextureOffset("_MainTex", {offset, 0});
}

void ChargeStream::SetLineRendererPositions() {
    engine::LineRenderer* line = Line();
    if (!line || !startPoint || !movingPoint) return;
    if (line->positionCount() < 2) line->set_positionCount(2);
    line->SetPosition(0, startPoint->localPosition);
    line->SetPosition(1, movingPoint->localPosition);
}

void ChargeStream::ChangeTargetMovPosToNextPoint() {
    // Once the path is used up the last target stays. Before that, a counter of 2 picks
    // streamPoints[2], then becomes 3 and sets the line to 3 points.
    if (counter >= static_cast<int>(streamPoints.size())) return;
    movingTargetPos = streamPoints[static_cast<size_t>(counter)];
    ++counter;
    if (engine::LineRenderer* line = Line()) line->set_positionCount(counter);
}

// Only the object is switched off; target, counter and points are kept, so ShowChargeStream brings
// the stream back as it stood.
void ChargeStream::EndChargeStream() { gameObject()->SetActive(false); }
void ChargeStream::ShowChargeStream() { gameObject()->SetActive(true); }

void ChargeStream_OnEditMode::Start() { line_ = gameObject()->GetComponent<engine::LineRenderer>(); }

void ChargeStream_OnEditMode::Update() {
    // Draws a straight preview from start to end. It writes the same two points as ChargeStream,
    // which is why the flag must be off while a stream runs.
    if (!executeInEditMode || !line_ || !startPoint || !endPoint) return;
    if (line_->positionCount() < 2) line_->set_positionCount(2);
    line_->SetPosition(0, startPoint->localPosition);
    line_->SetPosition(1, endPoint->localPosition);
}

}  // namespace Lightning
