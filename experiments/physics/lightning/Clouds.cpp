/*
 * Takes a cloud's charges from hidden copies of a template through ice, sign and separation to
 * what is left after the strike. InitializeClouds has to come first: it makes the charges, hides
 * them and hands the shared profile and materials to them and to the edge holder. A click or a
 * direct call then starts one coroutine that walks the same charge array three times, while
 * Charge::Update carries out the movement it orders frame by frame. The calls after a strike
 * switch renderers and destroy nothing, so the same pool serves the next strike.
 */
#include "experiments/physics/lightning/Clouds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/lightning/Frame.h"
#include "experiments/physics/lightning/Setups.h"

namespace Lightning {

namespace {
// Switches the renderer alone, so the object stays active and its Update goes on moving it while
// nothing is drawn.
void Enable(const engine::Ref<engine::Renderer>& r, bool on) {
    if (r) r->set_enabled(on);
}
// Swings from 0 to length and back, one round taking 2 * length / speed seconds: speed 0.01 and
// length 0.005 give one second. The result is used as a share of the way from startPos to
// targetPos, so length 0.005 means half a percent of that way. The clamp keeps a length above 1
// from carrying the object past its target.
float PingPongFraction(float speed, float length) {
    return std::clamp(engine::Mathf::PingPong(engine::Time::time * speed, length), 0.f, 1.f);
}
}  // namespace

// ---- the cloud ----

void Cloud::Start() {
    // VibrateCloud places the mesh relative to this point, so it has to be read before the first
    // vibration.
    startPos = transform()->position();
    targetPos = RandomInsideUnitSphere();
    vibrationSpeed = RandomRange(0.001f, 0.005f);
    vibrationLength = RandomRange(0.005f, 0.02f);
    FindMeshParts();
}

void Cloud::FindMeshParts() {
    if (!cloudMesh) {
        kit::ReportMissing("the cloud's mesh (cloudMesh)", this);
        return;
    }
    // Parts already assigned are kept and the lookup fills the gaps. Either may still be null
    // afterwards, which is why the code that uses them tests them.
    if (!blinkOutline) blinkOutline = cloudMesh->gameObject()->GetComponent<Outline>();
    if (!fadeMatAlpha) fadeMatAlpha = cloudMesh->gameObject()->GetComponent<FadeMaterialsAlpha>();
}

void Cloud::InitializeClouds(CloudsManager* manager, Charge* templ,
                             std::shared_ptr<engine::Material> positiveMat,
                             std::shared_ptr<engine::Material> negativeMat) {
    cloudsManager = manager;
    chargeTemplate = templ;
    positiveChargeMaterial = std::move(positiveMat);
    negativeChargeMaterial = std::move(negativeMat);
    // MakeCharges reads the members set above, so they have to be stored first. The material
    // parameters have been moved from by now, so the edge charges get theirs from the members too.
    MakeCharges();
    if (chargesOnCloudEdges)
        chargesOnCloudEdges->InitializeEdgeCharges(manager, chargeProfile.get(), positiveChargeMaterial,
                                                   negativeChargeMaterial);
}

void Cloud::MakeCharges() {
    // A repeated setup keeps the existing charges instead of adding a second pool. A missing
    // reference below leaves the flag false, so a later call can still make them.
    if (isChargePooled) return;
    if (!chargeTemplate || !cloudRangeCube || !chargeProfile) {
        kit::ReportMissing(
            "the cloud's charge template, charge box (cloudRangeCube) or motion ranges (chargeProfile)",
            this);
        return;
    }
    const engine::Vector3 c = cloudRangeCube->position();
    const engine::Vector3 s = cloudRangeCube->localScale;
    // A negative amount would turn into a huge size_t, hence the floor at zero. Slots start null
    // and stay null when a copy fails, so the loops over this array test their entries.
    allCharges_Array.assign(static_cast<size_t>(std::max(chargesAmount, 0)), nullptr);
    for (auto& slot : allCharges_Array) {
        // Picks a point within half the scale on either side of the centre: centre x 10 and scale
        // x 4 give 8 to 12. The cube's rotation plays no part.
        const engine::Vector3 p =
            c + engine::Vector3{RandomRange(-s.x / 2, s.x / 2), RandomRange(-s.y / 2, s.y / 2),
                                RandomRange(-s.z / 2, s.z / 2)};
        engine::GameObject* made =
            engine::Instantiate(chargeTemplate->gameObject(), p, engine::Quaternion{}, transform());
        if (!made) continue;
        made->SetActive(true);
        auto* charge = made->GetComponent<Charge>();
        if (!charge) continue;
        // True lets the charge draw its own sign at random; edge charges pass false because their
        // height decides it.
        charge->InitializeCharge(cloudsManager.get(), chargeProfile.get(), true, positiveChargeMaterial,
                                 negativeChargeMaterial);
        slot = charge;
    }
    isChargePooled = true;
}

void Cloud::StartBlinking() {
    if (auto* o = blinkOutline.get()) o->BlinkOutlineForSec(2500);
}

void Cloud::OnMouseDown_ViaCloudManager() {
    // Further clicks are ignored until ResetCloudsToInitialState clears the flag, so a second
    // click cannot run another build-up over the same charges.
    if (isGeneratingIceAndCharge) return;
    if (auto* o = blinkOutline.get()) o->StopIfBlinking();
    // Thins the mesh to alpha 0.3 at 0.5 a second, which takes about 1.4 seconds from a full alpha
    // of 1.
    if (auto* f = fadeMatAlpha.get()) f->FadeMaterial(true, 0.3f, 0.5f);
    buildUp = StartCoroutine(ConvertAllFromIceToCharges_Enum());
    isGeneratingIceAndCharge = true;
    if (auto* o = blinkOutline.get()) o->SetAfterClicked();
    kit::ReportStep(kClickClouds);
}

void Cloud::StartIceThenChargeGenerationProcess() {
    buildUp = StartCoroutine(ConvertAllFromIceToCharges_Enum());
}

void Cloud::ShowStage(const char* text) const {
    if (!isSideInstructionAllowed) return;
    if (auto* ui = UI_Manager::instance.get(); ui && ui->sideInstructionPanel)
        ui->sideInstructionPanel->ShowSideInstruction(text);
}

// Three passes over the array: ice appears, ice turns into signs, signs leave for their ends. With
// 400 charges at 1/60 of a second each, a pass lasts about 6.7 seconds of scene time.
engine::Routine Cloud::ConvertAllFromIceToCharges_Enum() {
    co_await engine::WaitForSeconds(2);
    ShowStage(iceGenerationTextValue);
    ChargesOnCloudEdges* edges = chargesOnCloudEdges.get();
    if (edges) edges->counter = 0;
    // Each charge changes chargeStateChangeDelay of the scene's seconds after the one before, several
    // in a frame when frames are long (a slow device, a fast clock): counted in frames, the build-up
    // fell behind the sliders, which fill by the clock, and the strike came before the charges.
    float owed = 0;
    // owed is the scene time still to wait before the next charge. With frames of 0.05 seconds and
    // a delay of 1/60, one charge leaves it near -0.033 after its frame and the next two bring it
    // back to about zero without waiting, so about three charges change per frame. While the clock
    // is stopped nothing is paid off and the pass stands still.
    for (auto& c : allCharges_Array) {
        if (c) c->GenerateIceCubes();
        // One chance in three per charge moves the edge on by one, so the edge fills alongside the
        // inside. 400 charges give about 133 turns, and turns beyond the last edge charge do
        // nothing.
        if (RandomRange(0, 3) == 0 && edges) edges->ConvertToIceNextCharge();
        for (owed += chargeStateChangeDelay; owed > 0; owed -= engine::Time::deltaTime)
            co_await engine::NextFrame{};
    }
    ShowStage(chargeGenerationTextValue);
    auto* ui = UI_Manager::instance.get();
    if (isChargeSeparationSliderFillAllowed && ui) ui->StartFillingChargeGenerationSlider(5, 0.8f);
    // The second pass starts again at the first edge charge; otherwise it would go on from where
    // the ice pass stopped and leave the earlier ones as ice.
    if (edges) edges->counter = 0;
    if (canStartPotentialProcess) {
        // Speed 4 adds 0.04 a second, so the mark of 0.8 is passed after about 20 seconds. With
        // the default amounts the two passes below need about 13, so the charges are on their way
        // before a strike is offered.
        if (ui) ui->StartFillingPotentialSlider(4, 0.8f);
        if (cloudsManager) cloudsManager->CheckForChargeStreamsAndStart();
    }
    owed = 0;
    for (auto& c : allCharges_Array) {
        if (c) c->ConvertFromIceToCharge();
        if (RandomRange(0, 3) == 0 && edges) edges->ConvertToChargeNextCharge();
        for (owed += chargeStateChangeDelay; owed > 0; owed -= engine::Time::deltaTime)
            co_await engine::NextFrame{};
    }
    ShowStage(potentialGenerationTextValue);
    const engine::Vector3 centre = cloudRangeCube ? cloudRangeCube->position() : transform()->position();
    owed = 0;
    // This pass also files the charges by sign, so DisablePositiveCharges and
    // DisableNegativeCharges find nothing to hide before it has begun.
    for (auto& c : allCharges_Array) {
        if (c) c->MoveToEitherEnds(centre, this);
        for (owed += chargeStateChangeDelay; owed > 0; owed -= engine::Time::deltaTime)
            co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds(15);
}

void Cloud::AddChargesToPositiveOrNegativesList(Charge* chargeToAdd, bool isPositive) {
    (isPositive ? positiveCharges : negativeCharges).push_back(chargeToAdd);
}

void Cloud::DisableChargesAfterLightning() {
    // The few left are counted among the charges still shown: from the cloud to the ground the
    // negative ones have gone with the stroke, and a few counted among them left fewer than five.
    int keep = RandomRange(5, 20);
    // The integer range leaves out its upper end, so keep is 5 to 19. Walking from the back keeps
    // the last charges that still show a sign: with keep at 7, seven are passed over and the rest
    // lose sign and ice.
    for (auto c = allCharges_Array.rbegin(); c != allCharges_Array.rend(); ++c) {
        if (!*c) continue;
        if (keep > 0 && (*c)->SignShown()) {
            --keep;
            continue;
        }
        (*c)->DisableChargeAndIce();
    }
    if (chargesOnCloudEdges) chargesOnCloudEdges->DisableAllChargeAndIce();
}

void Cloud::DisablePositiveCharges() {
    for (auto& c : positiveCharges)
        if (c) c->DisableChargeAndIce();
}

void Cloud::DisableNegativeCharges() {
    for (auto& c : negativeCharges)
        if (c) c->DisableChargeAndIce();
}

// Shows the signs again where the charges now stand; neither the ice stage nor the movement is
// repeated.
void Cloud::EnableAllChargesForRegenerateLightning() {
    for (auto& c : allCharges_Array)
        if (c) c->EnableCharges();
    if (chargesOnCloudEdges) chargesOnCloudEdges->EnableAllCharges();
}

void Cloud::ResetCloudsToInitialState() {
    for (auto& c : allCharges_Array)
        if (c) c->ResetChargeToInitialState();
    isGeneratingIceAndCharge = false;
    if (auto* edges = chargesOnCloudEdges.get()) {
        edges->DisableAllChargeAndIce();
        edges->counter = 0;
    }
    // A build-up left running would go on switching ice and signs back on over the state just
    // cleared.
    if (buildUp.IsRunning()) StopCoroutine(buildUp);
}

void Cloud::VibrateCloud() {
    if (!cloudMesh) return;
    cloudMesh->SetPosition(startPos +
                           (targetPos - startPos) * PingPongFraction(vibrationSpeed, vibrationLength));
}

// ---- a charge ----

void Charge::InitializeCharge(CloudsManager* manager, ChargeMoveDataProfile* profile, bool isRandom,
                              std::shared_ptr<engine::Material> postiveMat,
                              std::shared_ptr<engine::Material> negativeMat) {
    cloudManager = manager;
    chargeProfile = profile;
    positiveChargeMaterial = std::move(postiveMat);
    negativeChargeMaterial = std::move(negativeMat);
    // A copy takes over the template's renderer state, so sign and ice are switched off until a
    // stage asks for them.
    DisableChargeAndIce();
    // The charge has to stand in its place already, since this point becomes the centre of its
    // vibration.
    startPos = transform()->position();
    targetPos = RandomInsideUnitSphere();
    if (profile) {
        vibrationLength = RandomRange(profile->min_VibrationLength, profile->max_VibrationLength);
        vibrationSpeed = RandomRange(profile->min_VibrationSpeed, profile->max_VibrationSpeed);
    }
    ApplyChargeMaterial(isRandom);
    isVibrating = true;
}

// The integer range 0 to 2 gives 0 or 1, so the two signs come out about even. With false the
// chargeType set beforehand stands and just the material follows from it.
void Charge::ApplyChargeMaterial(bool isRandmPositiveNegative) {
    if (isRandmPositiveNegative)
        chargeType = RandomRange(0, 2) == 0 ? ChargeTypeEnum::Positive : ChargeTypeEnum::Negative;
    auto& m = chargeType == ChargeTypeEnum::Negative ? negativeChargeMaterial : positiveChargeMaterial;
    if (childMesh && m) childMesh->set_material(m);
}

void Charge::Update() {
    // Vibration moves iceChargeParent, while the trip to an end further down moves the charge's
    // own transform.
    if (isVibrating && iceChargeParent)
        iceChargeParent->SetPosition(startPos + (targetPos - startPos) *
                                                    PingPongFraction(vibrationSpeed, vibrationLength));
    if (!isMovingToEitherEnds) return;
    const engine::Vector3 here = transform()->position();
    const engine::Vector3 to = targetPosEitherEnd - here;
    const float step = engine::Time::deltaTime * moveToEndSpeed;
    const float d = to.magnitude();
    // The last step lands on the target instead of passing it, and the same test keeps a distance
    // of zero out of the division.
    transform()->SetPosition(d <= step ? targetPosEitherEnd : here + to * (step / d));
    // Arrival counts from less than 0.1 away, so the charge may rest slightly short of its target.
    // startPos is renewed before vibration resumes, which makes the new place the centre.
    if ((targetPosEitherEnd - transform()->position()).magnitude() < 0.1f) {
        isMovingToEitherEnds = false;
        startPos = transform()->position();
        targetPos = RandomInsideUnitSphere();
        isVibrating = true;
    }
}

// Keeps x and z and picks a height measured from the cloud's centre, not from the charge. With the
// centre at y 10 and the default offsets, positive charges go to between 12 and 12.5 and negative
// ones to between 7.5 and 8. Going down, the larger offset is subtracted first because the random
// range needs its lower bound first. Without a profile the charge stays put and joins neither
// list.
void Charge::MoveToEitherEnds(engine::Vector3 c, Cloud* parentCloud) {
    ChargeMoveDataProfile* p = chargeProfile.get();
    if (!p) return;
    const float y = chargeType == ChargeTypeEnum::Negative
                        ? RandomRange(c.y - p->max_MoveDownOffset, c.y - p->min_MoveDownOffset)
                        : RandomRange(c.y + p->min_MoveUpOffset, c.y + p->max_MoveUpOffset);
    const engine::Vector3 here = transform()->position();
    targetPosEitherEnd = {here.x, y, here.z};
    if (parentCloud)
        parentCloud->AddChargesToPositiveOrNegativesList(this, chargeType == ChargeTypeEnum::Positive);
    moveToEndSpeed = RandomRange(0.1f, 0.5f);
    // Vibration rests during the trip, because it would keep setting iceChargeParent around the
    // old startPos.
    isVibrating = false;
    isMovingToEitherEnds = true;
}

void Charge::DisableChargeAndIce() {
    Enable(childMesh, false);
    Enable(iceCube, false);
}
void Charge::GenerateIceCubes() { Enable(iceCube, true); }
void Charge::ConvertFromIceToCharge() {
    Enable(iceCube, false);
    Enable(childMesh, true);
}
void Charge::EnableCharges() { Enable(childMesh, true); }

void Charge::ResetChargeToInitialState() {
    // With both flags off, Update leaves the charge where the last line puts it.
    isVibrating = false;
    isMovingToEitherEnds = false;
    DisableChargeAndIce();
    transform()->SetPosition(startPos);
}

// An enabled renderer under an inactive parent is not seen, so both are tested.
// DisableChargesAfterLightning counts the signs it keeps by this answer.
bool Charge::SignShown() const {
    return childMesh && childMesh->enabled() && gameObject()->activeInHierarchy();
}
bool Charge::IceShown() const { return iceCube && iceCube->enabled() && gameObject()->activeInHierarchy(); }

// ---- the edge charges ----

void ChargesOnCloudEdges::Collect() {
    if (collected_) return;
    collected_ = true;
    edgeCharges.clear();
    for (Charge* c : gameObject()->GetComponentsInChildren<Charge>(true)) edgeCharges.push_back(c);
}

void ChargesOnCloudEdges::Start() {
    Collect();
    MakeChargesDeactiveOnStart();
}

void ChargesOnCloudEdges::MakeChargesDeactiveOnStart() { DisableAllChargeAndIce(); }

void ChargesOnCloudEdges::InitializeEdgeCharges(CloudsManager* manager, ChargeMoveDataProfile* profile,
                                                std::shared_ptr<engine::Material> postiveMat,
                                                std::shared_ptr<engine::Material> negativeMat) {
    Collect();  // the group may set its clouds up before this holder's own first frame
    const float edgeY = transform()->position().y;
    for (auto& c : edgeCharges) {
        if (!c) continue;
        // The sign follows from height: with the holder at y 5, a charge at 5.2 becomes positive
        // and one at 5 or lower negative. It has to be set before InitializeCharge, which picks
        // the material by it.
        c->chargeType =
            c->transform()->position().y > edgeY ? ChargeTypeEnum::Positive : ChargeTypeEnum::Negative;
        c->InitializeCharge(manager, profile, false, postiveMat, negativeMat);
    }
}

void ChargesOnCloudEdges::ConvertToIceNextCharge() {
    // Past the last charge the call does nothing, so the caller need not know how many there are.
    // A null entry still uses up its turn.
    if (counter >= static_cast<int>(edgeCharges.size())) return;
    if (auto& c = edgeCharges[static_cast<size_t>(counter)]) c->GenerateIceCubes();
    ++counter;
}

void ChargesOnCloudEdges::ConvertToChargeNextCharge() {
    if (counter >= static_cast<int>(edgeCharges.size())) return;
    if (auto& c = edgeCharges[static_cast<size_t>(counter)]) c->ConvertFromIceToCharge();
    ++counter;
}

void ChargesOnCloudEdges::DisableAllChargeAndIce() {
    for (auto& c : edgeCharges)
        if (c) c->DisableChargeAndIce();
}

void ChargesOnCloudEdges::EnableAllCharges() {
    for (auto& c : edgeCharges)
        if (c) c->EnableCharges();
}

// ---- the cloud mesh ----

void CloudMeshVibrator::Start() { amplitude *= RandomRange(-1.f, 1.f); }

void CloudMeshVibrator::Update() {
    transform()->localPosition.y += std::sin(speed * engine::Time::time) * amplitude;
}

void FadeMaterialsAlpha::FadeMaterial(bool fadeOut, float amount, float speed) {
    trueFadeOutFalseFadeIn = fadeOut;
    fadeAmount = amount;
    fadeSpeed = speed;
    if (auto* r = gameObject()->GetComponent<engine::Renderer>()) material_ = r->material();
    if (!material_) {
        kit::ReportMissing("a renderer with a material to fade", this);
        return;
    }
    // The fade starts from the material's present alpha, so a new one carries on from where an
    // earlier one stopped.
    colour_ = material_->color();
    currentAlpha = colour_.a;
    isFading = true;
}

void FadeMaterialsAlpha::Update() {
    if (!isFading || !material_) return;
    const float step = engine::Time::deltaTime * fadeSpeed;
    if (trueFadeOutFalseFadeIn && currentAlpha > fadeAmount) currentAlpha -= step;
    if (!trueFadeOutFalseFadeIn && currentAlpha < fadeAmount) currentAlpha += step;
    engine::Color c = colour_;
    c.a = currentAlpha;
    material_->set_color(c);
    if (std::fabs(currentAlpha - fadeAmount) < 0.01f) isFading = false;
}

}  // namespace Lightning
