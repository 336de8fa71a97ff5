/*
 * Runs the experiment itself: the choice of air, water or solid, the bell's sound and ripple, the
 * water level, the dome dragged over the bell, and the trigger that tells when the jar is on its
 * plate. Choosing a medium sets the selection flags, rearranges the scene, and then resets sound,
 * water and view before the parts that belong to the new medium are put on top. The classes reach
 * each other through their static instances, checked for null before use. The flags isDomeClosed,
 * isIncreaseWater and the three medium flags decide what a later click may do, and while the tour
 * is on the same methods also swap its hints and lock or unlock buttons.
 */
#include "experiments/physics/bell_jar/Media.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/bell_jar/Bench.h"
#include "experiments/physics/bell_jar/Camera.h"
#include "experiments/physics/bell_jar/Visuals.h"

namespace BellJar {

namespace {
// Gives null whenever the tour is off, so one test of the result both guards the pointer and keeps
// the tour's steps out of free use.
InstructionDataScriptBellJar* Tour() {
    return InstructionDataScriptBellJar::On() ? InstructionDataScriptBellJar::instance.get() : nullptr;
}
void Tint(const engine::Ref<engine::GameObject>& button, engine::Color c) {
    if (!button) return;
    if (auto* img = button->GetComponent<engine::Image>()) img->color = c;
}
engine::Vector3 LocalOf(const engine::Ref<engine::GameObject>& point) {
    return point ? point->transform()->localPosition : engine::Vector3{};
}
void Place(const engine::Ref<engine::GameObject>& o, engine::Vector3 local) {
    if (o) o->transform()->localPosition = local;
}
void ZoomSlider50() {
    if (auto* m = MouseMovement::instance.get()) m->SetZoomSlider(50);
}
void FrontView() {
    if (auto* v = CameraSwitchBellJar::instance.get()) v->FrontCameraView();
}
void RefreshVolume() {
    if (auto* ui = UIManegerBellJar::instance.get()) ui->DisplayVolumeLinear();
}
// Writes only the text of the readout; the source's real volume is changed by SetVolume.
void Loudness(const std::string& text) {
    if (auto* ui = UIManegerBellJar::instance.get(); ui && ui->soundVolume) kit::SetText(ui->soundVolume.get(), text);
}
bool DomeClosed() {
    auto* d = ClickableBellJar::instance.get();
    return d && d->isDomeClosed;
}
}  // namespace

// ---- the media ----

void SoundMediumSwitch::Awake() {
    Thin::Awake();
    if (!mediumButtons.empty()) Tint(mediumButtons[0], blackColor);
    // Air is the medium from the beginning without a call to Select, so its flag and its button's
    // colour are set by hand here.
    isAirMediumSelected = true;
}

void SoundMediumSwitch::Start() {
    // The markers' places are read once, so moving a marker later doesn't change where Select puts
    // the bell or the tablet.
    musicStart_ = LocalOf(musicSystemGO);
    musicWater_ = LocalOf(musicSystemWaterGO);
    musicSolid_ = LocalOf(musicSystemSolidGO);
    tabletAir_ = LocalOf(tabletPosInAirGO);
    tabletWater_ = LocalOf(tabletPosInWaterGO);
    tabletSolid_ = LocalOf(tabletPosInSolidGO);
    // Index 0 is air: objects, airMolucules and mediumButtons must be filled in the order of the
    // SoundMedium values, as Select compares their indexes with the enum.
    for (size_t i = 0; i < objects.size(); ++i) kit::Show(objects[i], i == 0);
    for (size_t i = 0; i < airMolucules.size(); ++i) kit::Show(airMolucules[i], i == 0);
    kit::ShowAll(airMoluculesHide, false);
}

void SoundMediumSwitch::ShowOnTablet(SoundMedium medium) {
    static const char* names[] = {"Air", "Water", "Solid"};
    const float speeds[] = {soundSpeedAir, soundSpeedWater, soundSpeedSolid};
    const int i = static_cast<int>(medium);
    if (mediumName) kit::SetText(mediumName.get(), names[i]);
    // The cast drops the fraction, so a speed of 343.6 would read "343 m/s".
    if (soundSpeed) kit::SetText(soundSpeed.get(), std::to_string(static_cast<int>(speeds[i])) + " m/s");
    engine::Image* bars[] = {airBar.get(), waterBar.get(), solidBar.get()};
    for (int k = 0; k < 3; ++k)
        if (bars[k]) bars[k]->color = k == i ? patternColor : plainColor;
}

void SoundMediumSwitch::PlainBars() {
    for (auto* b : {airBar.get(), waterBar.get(), solidBar.get()})
        if (b) b->color = plainColor;
}

void SoundMediumSwitch::Select(SoundMedium medium) {
    const int m = static_cast<int>(medium);
    const bool air = medium == SoundMedium::Air, water = medium == SoundMedium::Water,
               solid = medium == SoundMedium::Solid;
    // The flags come before everything else because the reset further down reads them: it clears
    // the jar's isSoundSystemInBellJar only when air is not the new medium.
    isAirMediumSelected = air;
    isWaterMediumSelected = water;
    isSolidMediumSelected = solid;
    for (size_t i = 0; i < objects.size(); ++i) kit::Show(objects[i], static_cast<int>(i) == m);
    for (size_t i = 0; i < airMolucules.size(); ++i) kit::Show(airMolucules[i], static_cast<int>(i) == m);
    for (size_t i = 0; i < mediumButtons.size(); ++i)
        Tint(mediumButtons[i], static_cast<int>(i) == m ? blackColor : greyColor);

    kit::Show(tabletStand, !water);
    kit::Show(musicSystemGO, !solid);
    // One and the same music system serves air and water and is only moved between their two
    // places; in solid it's hidden, so it needs no place there. The tablet is moved for all three.
    if (air) Place(musicSystemGO, musicStart_);
    if (water) Place(musicSystemGO, musicWater_);
    Place(tabletGO, air ? tabletAir_ : water ? tabletWater_ : tabletSolid_);
    kit::Show(airRemovePanel, air);
    kit::Show(tabletScreenAir, air);
    kit::Show(tableScreenWater, water);
    kit::Show(tabletScreenSolid, solid);
    kit::Show(schoolRoomObjects, !water);
    kit::Show(otherObjects, !water);
    auto* player = SoundSystemManenger::instance.get();
    if (player) kit::Show(player->waterLevelBPanel, water);
    kit::Show(tabletStandWater, water);
    kit::Show(airSolidButtonPanel, !water);
    kit::Show(waterButtonsPanel, water);

    // Water starts lowered, whatever level was left before. The first button of the water panel is
    // locked too, if the panel has any children.
    if (water && player) {
        player->DecreaseWaterLevel();
        if (waterButtonsPanel && waterButtonsPanel->transform()->childCount() > 0)
            Unlock(engine::Ref<engine::GameObject>(waterButtonsPanel->transform()->GetChild(0)->gameObject()), false);
    }
    // The falling ball borrows the bell's audio source. It is stopped before its clip is changed,
    // and looping goes off because one fall makes one sound.
    if (solid && player && player->aSource) {
        player->aSource->Stop();
        player->aSource->loop = false;
        player->aSource->set_clip(player->metalBallFallingClip);
        if (auto* cam = MouseMovement::instance.get()) cam->yMinLimit = 0;
    }
    // Everything below relies on the reset having run: it hides the pause and play container, puts
    // the normal look back and switches the orbit camera on, and the solid and tour branches then
    // override those. Moved further down, it would undo them.
    MediumSwitchResetParameters();
    if (!solid && player && player->aSource) {
        // The ball's clip gave way to the bell's again: the bell rings in air and water.
        if (player->bellClip && player->aSource->clip() != player->bellClip) player->aSource->set_clip(player->bellClip);
        player->aSource->loop = true;
    }
    if (auto* ui = UIManegerBellJar::instance.get()) {
        if (ui->isShowLable) {
            kit::Show(ui->objectsLablesCanvas, air);
            kit::Show(ui->tabletLablesCanvas, true);
            kit::Show(ui->musicSystemLablesCanvas, true);
            kit::Show(ui->metalBallLablesCanvas, true);
        } else if (auto* views = CameraSwitchBellJar::instance.get()) {
            views->HideLablesAllObjects();
        }
    }
    // Water is left out on purpose of this call: the tablet goes on reading Air until
    // IncreaseWaterLevel raises the water round the bell.
    if (air) ShowOnTablet(SoundMedium::Air);
    if (solid) {
        RefreshVolume();
        if (auto* ui = UIManegerBellJar::instance.get()) {
            // Takes the glow off both of the ball apparatus's buttons, so neither looks pressed
            // when solid is chosen.
            for (auto* r : {ui->startButton.get(), ui->stopButton.get()})
                if (r) r->material()->DisableKeyword("_EMISSION");
        }
        kit::Show(pauseandPlayButtonContainer, true);
    }
    // Air is where the tour begins, so only water and solid count as steps. The button just used
    // is locked against a second press, the next control is opened, and the orbit camera is held
    // off while the hints are followed.
    if (auto* tour = Tour(); tour && (water || solid)) {
        if (auto* post = ChangePostProcessing::instance.get()) post->Put(tour->instructionModeProfile);
        if (water) {
            kit::Show(tour->clickWaterI, false);
            if (mediumButtons.size() > 1) Unlock(mediumButtons[1], false);
            if (player) Unlock(player->soundPlayB, true);
            kit::Show(tour->musicPlayI, true);
        } else {
            kit::Show(tour->solidClickI, false);
            if (mediumButtons.size() > 2) Unlock(mediumButtons[2], false);
            if (tour->startMetalBallFall) tour->startMetalBallFall->set_enabled(true);
            kit::Show(tour->metalBallAnimationOnI, true);
        }
        if (auto* cam = MouseMovement::instance.get()) cam->set_enabled(false);
    }
    // Set at the end, so until here currentSoundMedium still names the medium being left, while
    // the three flags already name the new one.
    currentSoundMedium = medium;
    if (solid) FrontView();
}

void SoundMediumSwitch::AirMediumSelected() { Select(SoundMedium::Air); }
void SoundMediumSwitch::WaterMediumSelected() { Select(SoundMedium::Water); }
void SoundMediumSwitch::SolidMediumSelected() { Select(SoundMedium::Solid); }

void SoundMediumSwitch::MediumSwitchResetParameters() {
    FrontView();
    ZoomSlider50();
    // In air the bell stays on its plate in the jar, where no trigger sees it come in again: cleared
    // there (air chosen again, the start panel's simulation), the pump no longer faded the bell.
    if (auto* jar = ObjectsCollisionCheck::instance.get(); jar && !isAirMediumSelected) jar->isSoundSystemInBellJar = false;
    // Must come before StopTrack, which returns at once while the dome counts as closed: the old
    // track would go on ringing into the new medium.
    if (auto* dome = ClickableBellJar::instance.get()) dome->isDomeClosed = false;
    auto* player = SoundSystemManenger::instance.get();
    if (player) {
        player->ScaleRipple(1);
        player->StopTrack();
        player->SetVolume(0);
    }
    if (auto* ui = UIManegerBellJar::instance.get()) ui->ResetParametersValues();
    // Zeroed a second time so that the readout refreshed next doesn't depend on what the bench's
    // own reset did to the volume.
    if (player) player->SetVolume(0);
    RefreshVolume();
    StopDirectorAnimations();
    ShowOnTablet(SoundMedium::Air);
    // Lowers the water for every medium, not only when leaving water, and through JumpOutFromWater
    // also brings the camera back up and restores the normal look.
    if (player) player->DecreaseWaterLevel();
    kit::Show(pauseandPlayButtonContainer, false);
}

void SoundMediumSwitch::GoUnderWater() {
    auto* player = SoundSystemManenger::instance.get();
    // Without raised water there is nothing to go under, so the call does nothing, not even moving
    // the view.
    if (!player || !player->isIncreaseWater) return;
    ZoomSlider50();
    // The front view is asked for first, which also puts the labels away; the water caption and
    // the move down to underWaterCamGO have to follow it, or the front view would replace them.
    FrontView();
    auto* cam = MouseMovement::instance.get();
    if (cam) kit::Show(cam->cameraSliderContainer, false);
    // The source plays at 0.7 below the surface and at 0.5 once JumpOutFromWater has run, so the
    // bell is louder with the view in the water.
    player->SetVolume(0.7f);
    RefreshVolume();
    auto* views = CameraSwitchBellJar::instance.get();
    if (views && views->cameraText) kit::SetText(views->cameraText.get(), "Water View");
    if (auto* post = ChangePostProcessing::instance.get()) post->Put(post->fx);
    if (views) Unlock(views->underWaterButton, false);
    engine::Camera* main = engine::Camera::main();
    if (main && underWaterCamGO)
        engine::DOMove(main->transform(), underWaterCamGO->transform()->position(), 0.5f);
    else if (main)
        kit::ReportMissing("underWaterCamGO", this);
    // With the orbit camera off and the zoom controls hidden, the student can't turn or zoom out
    // of the water; JumpOutFromWater gives both back.
    if (cam) cam->set_enabled(false);
    if (auto* tour = Tour()) {
        // Marks a real dive, so that JumpOutFromWater can tell a student coming up from a mere
        // lowering of the water.
        underWater = true;
        kit::Show(tour->underWaterViewI, false);
        kit::Show(tour->underWaterMessageI, true);
    }
    // Its hint goes as the student goes under (on a timer it went whether they had or not).
    kit::ReportStepAtGate(kGoUnderWater);
}

// Runs for the student's way up and also from every DecreaseWaterLevel, so each change of medium
// passes through here, even if the view was never under water.
void SoundMediumSwitch::JumpOutFromWater() {
    ZoomSlider50();
    FrontView();
    auto* player = SoundSystemManenger::instance.get();
    if (player) player->SetVolume(0.5f);
    RefreshVolume();
    if (auto* post = ChangePostProcessing::instance.get()) post->Put(post->normal);
    auto* views = CameraSwitchBellJar::instance.get();
    // After a dive the water is still raised and the button opens for another one. Called from
    // DecreaseWaterLevel, isIncreaseWater is already false and the button stays locked.
    if (views) Unlock(views->underWaterButton, player && player->isIncreaseWater);
    auto* cam = MouseMovement::instance.get();
    if (cam) {
        cam->set_enabled(true);
        kit::Show(cam->cameraSliderContainer, true);
    }
    auto* tour = Tour();
    // Only a dive made in the tour leads on to the solid step. Without the underWater test the
    // first lowering of the water, when water is chosen, would show the solid hint too early.
    if (tour && underWater) {
        underWater = false;
        kit::Show(tour->aboveWaterViewI, false);
        if (views) {
            Unlock(views->aboveWaterButton, false);
            Unlock(views->underWaterButton, false);
        }
        if (mediumButtons.size() > 2) Unlock(mediumButtons[2], true);
        kit::Show(tour->solidClickI, true);
    }
}

void SoundMediumSwitch::PlayDirectorAnimations() {
    // The array follows the order of SoundMedium. Solid is tested first, then water, and air is
    // what remains, so one animator at most is switched on.
    engine::Animator* a[] = {airPlayDirector.get(), waterPlayDirector.get(), solidPlayDirector.get()};
    if (auto* one = a[static_cast<int>(isSolidMediumSelected ? SoundMedium::Solid
                                       : isWaterMediumSelected ? SoundMedium::Water
                                                               : SoundMedium::Air)])
        one->set_enabled(true);
}

void SoundMediumSwitch::StopDirectorAnimations() {
    for (auto* a : {airPlayDirector.get(), waterPlayDirector.get(), solidPlayDirector.get()})
        if (a) a->set_enabled(false);
}

void SoundMediumSwitch::UnHideSomeAirMolucules() { kit::ShowAll(airMoluculesHide, true); }
void SoundMediumSwitch::HideSomeAirMolucules() { kit::ShowAll(airMoluculesHide, false); }

void SoundMediumSwitch::OnClick_Close_Air_ContextualHelp_bySoundSystem() {
    // The panel is the same in each medium, so the step is reported only if it was closed in the
    // one it belongs to.
    if (currentSoundMedium == SoundMedium::Air) kit::ReportStep(kBellInAir);
}

void SoundMediumSwitch::OnClick_Close_Water_ContextualHelp_bySoundSystem() {
    if (currentSoundMedium != SoundMedium::Water) return;
    kit::ReportStep(kBellInWater);
    // Water raised before the bell was rung: that step is done already.
    if (auto* player = SoundSystemManenger::instance.get(); player && player->isIncreaseWater)
        kit::ReportStepAtGate(kRaiseWater);
}

// ---- the bell's player ----

void SoundSystemManenger::Start() {
    // A source set in the scene is kept, otherwise the one on this object is used. Its clip is
    // remembered now because solid later replaces it and Select needs the bell's own clip to put
    // back.
    if (!aSource) aSource = GetComponent<engine::AudioSource>();
    if (aSource) bellClip = aSource->clip();
    if (psEffect) psStartScale = psEffect->transform()->localScale;
    SetVolume(0);
    RefreshVolume();
    kit::Show(soundPlayB, true);
    kit::Show(soundStopB, false);
    kit::Show(waterLevelBPanel, false);
    if (auto* media = SoundMediumSwitch::instance.get()) {
        Tint(increasWaterLB, media->blackColor);
        Tint(decreaseWaterLB, media->greyColor);
    }
    Loudness("0");
}

void SoundSystemManenger::SetVolume(float v) {
    if (aSource) aSource->set_volume(v);
}

// The share runs from 1, full air, down to 0, a vacuum. The scale is taken from the size stored at
// start, so repeated calls don't shrink the ripple further and further.
void SoundSystemManenger::ScaleRipple(float share) {
    if (psEffect) psEffect->transform()->localScale = psStartScale * share;
    // The air's wave ring fades with the air in the jar as the ripple shrinks: with the air pumped out
    // no wave spreads round the bell, as none carries its sound.
    auto* media = SoundMediumSwitch::instance.get();
    auto* ring = media && media->airPlayDirector
                     ? media->airPlayDirector->gameObject()->GetComponent<engine::Renderer>()
                     : nullptr;
    if (!ring) return;
    engine::Color c = ring->material()->GetColor("_Color");
    // A negative value means the ring's own alpha hasn't been read yet; it's read once, before the
    // first fade. With a start of 0.4, a share of 0.5 gives 0.2 and a following 0.25 gives 0.1,
    // where scaling the current alpha would give 0.05.
    if (airWaveStartAlpha < 0) airWaveStartAlpha = c.a;
    c.a = airWaveStartAlpha * std::clamp(share, 0.f, 1.f);
    ring->material()->SetColor("_Color", c);
    ring->set_enabled(share > 0);  // a clear sphere still catches the light: none at all in a vacuum
}

void SoundSystemManenger::PlayRippleParticle() {
    // Shown before Play, and in StopRippleParticle hidden after Stop, so the particle system is
    // only driven while its object is shown.
    kit::Show(psEffect, true);
    if (psEffect)
        if (auto* ps = psEffect->GetComponent<engine::ParticleSystem>()) ps->Play();
}

void SoundSystemManenger::StopRippleParticle() {
    if (psEffect)
        if (auto* ps = psEffect->GetComponent<engine::ParticleSystem>()) ps->Stop();
    kit::Show(psEffect, false);
}

void SoundSystemManenger::PlayTrack() {
    // Under a closed dome the bell can be neither started nor stopped. Code that has to silence it
    // regardless, as the medium reset does, clears isDomeClosed first.
    if (DomeClosed()) return;
    PlayRippleParticle();
    Loudness(std::to_string(soundStartValue));
    isSoundPlaying = true;
    kit::Show(soundPlayB, false);
    kit::Show(soundStopB, true);
    // Despite its name the player's soundSpeedAir is used as a volume, the one for the bell in
    // open air. The speeds shown on the tablet are fields of SoundMediumSwitch.
    SetVolume(soundSpeedAir);
    if (aSource) aSource->Play();
    RefreshVolume();
    auto* media = SoundMediumSwitch::instance.get();
    if (media) {
        media->UnHideSomeAirMolucules();
        media->PlayDirectorAnimations();
    }
    if (auto* tour = Tour()) {
        kit::Show(tour->musicPlayI, false);
        // The play button is locked once it has served its step. In air the dome's drag sphere is
        // then enabled, in water the button that raises the water is unlocked; Select opens the
        // play button again for the water part.
        Unlock(soundPlayB, false);
        if (media && media->isAirMediumSelected) {
            if (tour->bellJarDomeDragSphere) tour->bellJarDomeDragSphere->set_enabled(true);
            kit::Show(tour->domeDragI, true);
        } else if (media && media->isWaterMediumSelected) {
            Unlock(increasWaterLB, true);
            kit::Show(tour->increseWaterLevelI, true);
        }
    }
}

void SoundSystemManenger::StopTrack() {
    if (DomeClosed()) return;
    Loudness("0");
    isSoundPlaying = false;
    kit::Show(soundPlayB, true);
    kit::Show(soundStopB, false);
    if (aSource) aSource->Stop();
    StopRippleParticle();
    SetVolume(0);
    RefreshVolume();
    if (auto* media = SoundMediumSwitch::instance.get()) {
        media->HideSomeAirMolucules();
        media->StopDirectorAnimations();
    }
}

// Plays whatever clip the source holds and touches neither the volume, the buttons nor the tour;
// unlike PlayTrack it doesn't ask whether the dome is closed.
void SoundSystemManenger::PlaySoundTrack() {
    if (aSource) aSource->Play();
    isSoundPlaying = true;
}

// Sets the clip and turns looping off itself, so it doesn't depend on Select having done so.
// Leaving solid puts the bell's clip and looping back.
void SoundSystemManenger::PlayMetalBallFallingTrack() {
    if (!aSource) return;
    aSource->set_clip(metalBallFallingClip);
    aSource->Play();
    aSource->loop = false;
    isSoundPlaying = true;
}

void SoundSystemManenger::IncreaseWaterLevel() {
    // This flag is what lets GoUnderWater run, and it tells the bell's help panel, when closed in
    // water, that the raising step is already done.
    isIncreaseWater = true;
    FrontView();
    ZoomSlider50();
    if (auto* v = CameraSwitchBellJar::instance.get()) Unlock(v->underWaterButton, true);
    if (psEffect)
        if (auto* ps = psEffect->GetComponent<engine::ParticleSystem>()) {
            // In raised water the ripple's particles live 0.5 and have size 1, against 10 and 20
            // once the water is down, so the ripple stays small and close to the bell.
            ps->main.startLifetime = 0.5f;
            ps->main.startSize = 1;
        }
    auto* media = SoundMediumSwitch::instance.get();
    if (media) {
        Tint(increasWaterLB, media->blackColor);
        Tint(decreaseWaterLB, media->greyColor);
    }
    if (waterPlane && increaseWaterHt)
        engine::DOLocalMove(waterPlane->transform(), increaseWaterHt->transform()->localPosition, 1);
    // The bell is now in water, so the tablet changes from Air to Water here and not when the
    // medium's button is pressed.
    if (media) media->ShowOnTablet(SoundMedium::Water);
    // "Raise the water" goes once the water is up: on a timer it stood over the raised water, or
    // moved on to going under while the water was still down.
    kit::ReportStepAtGate(kRaiseWater);
    if (auto* tour = Tour()) {
        kit::Show(tour->increseWaterLevelI, false);
        Unlock(increasWaterLB, false);
        if (auto* v = CameraSwitchBellJar::instance.get()) Unlock(v->underWaterButton, true);
        kit::Show(tour->underWaterViewI, true);
    }
}

void SoundSystemManenger::DecreaseWaterLevel() {
    // Cleared before JumpOutFromWater, which reads it to decide whether the under-water button
    // stays open.
    isIncreaseWater = false;
    auto* media = SoundMediumSwitch::instance.get();
    if (media) media->JumpOutFromWater();
    if (auto* v = CameraSwitchBellJar::instance.get()) Unlock(v->underWaterButton, false);
    if (psEffect)
        if (auto* ps = psEffect->GetComponent<engine::ParticleSystem>()) {
            ps->main.startLifetime = 10;
            ps->main.startSize = 20;
        }
    if (media) {
        Tint(increasWaterLB, media->greyColor);
        Tint(decreaseWaterLB, media->blackColor);
    }
    if (waterPlane && decreaseWaterHt)
        engine::DOLocalMove(waterPlane->transform(), decreaseWaterHt->transform()->localPosition, 1);
    if (media) media->ShowOnTablet(SoundMedium::Air);
}

// ---- the bell ----

void SoundSystem::OnMouseDown() { ClickSoundSystemButtons(); }

void SoundSystem::ClickSoundSystemButtons() {
    // The panel's state is kept in this flag and not read from the panel. Code that hides the
    // panel elsewhere has to clear the flag too, or the next click only hides it again.
    isSoundPanelEnable = !isSoundPanelEnable;
    if (auto* ui = UIManegerBellJar::instance.get()) kit::Show(ui->sounButtonsPanelAir, isSoundPanelEnable);
}

// ---- the dome ----

void ClickableBellJar::Start() { engine::Physics::IgnoreLayerCollision(0, 7, true); }

// A press on the dome starts a drag, and each later frame turns the pointer into a height for it.
// A pointer over the screen's controls skips the frame, so working the pump slider doesn't pull
// the dome along.
void ClickableBellJar::Update() {
    if (kit::PointerFlag::IsPointerOverUIObject()) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    using engine::Input;
    if (Input::GetMouseButtonDown(0)) {
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition), hit) && hit.collider &&
            hit.collider->gameObject()->CompareTag("ClickableBellJar")) {
            target = hit.collider->gameObject();
            engine::Vector3 p = target->transform()->position();
            xPosition = p.x, yPosition = p.y, zPosition = p.z;
            mouseState = true;
            screenSpace = cam->WorldToScreenPoint(p);
            engine::Vector3 at = Input::mousePosition;
            at.z = screenSpace.z;
            // Converting the pointer at the dome's own depth and keeping the offset stops the dome
            // from jumping to the pointer. Grabbed at height 1.2 with its origin at 1.0, the
            // offset is -0.2, so a pointer at 1.5 puts the dome at 1.3.
            offset = p - cam->ScreenToWorldPoint(at);
        }
    }
    if (Input::GetMouseButtonUp(0)) {
        mouseState = false;
        return;
    }
    if (!mouseState || !target) return;
    engine::Vector3 at = Input::mousePosition;
    at.z = screenSpace.z;
    const float h = cam->ScreenToWorldPoint(at).y + offset.y;
    target->transform()->SetPosition({xPosition, h, zPosition});
    engine::Vector3 own = transform()->position();
    // The clamp lands exactly on an end when the pointer goes past it, which is what the
    // comparisons in ReachedHeight wait for. The grabbed object gets the height unclamped, with x
    // and z as they were at the press.
    own.y = std::clamp(h, bellJarDownPos, bellJarUpPos);
    transform()->SetPosition(own);
    ReachedHeight(own.y);
}

// Called on every frame of a drag. Between the two ends isDomeClosed keeps its last value, so a
// dome lifted halfway still counts as closed until it reaches the top.
void ClickableBellJar::ReachedHeight(float h) {
    if (h <= bellJarDownPos) {
        isDomeClosed = true;
        if (auto* tour = Tour()) {
            if (tour->bellJarDomeDragSphere) tour->bellJarDomeDragSphere->set_enabled(false);
            kit::Show(tour->domeDragI, false);
            kit::Show(tour->sliderDragI, true);
            if (auto* ui = UIManegerBellJar::instance.get()) Unlock(ui->removeAirButton, true);
        }
        // The dome may rest at the bottom for many frames and be closed again later; the flag lets
        // the step be reported once only.
        if (!isContextualHidden) {
            kit::ReportStep(kCloseDome);
            isContextualHidden = true;
        }
    } else if (h >= bellJarUpPos) {
        isDomeClosed = false;
        engine::Debug::Log("dome opened");
        if (auto* p = SoundSystemManenger::instance.get()) p->SetVolume(p->soundSpeedAir);
        Loudness("100");
    }
}

void ClickableBellJar::OnCollisionEnter(const engine::Collision& c) {
    // Touching the table ends the drag, so the dome isn't pushed on into it; moving it again takes
    // a new press.
    if (c.gameObject && c.gameObject->CompareTag("table")) mouseState = false;
}

// ---- the jar shut on its plate ----

void ObjectsCollisionCheck::Start() {
    bellJarStartPos = LocalOf(bellJar);
    musicSystemPos = LocalOf(musicSystemGOPos);
}

// Goes by the objects' names in the scene, so renaming BellJar or MusicSystem there breaks the
// check. isBellJarClosed comes from this contact and is separate from isDomeClosed, which comes
// from the height of the drag.
void ObjectsCollisionCheck::OnTriggerEnter(engine::Collider* other) {
    const std::string& name = other->gameObject()->name;
    if (name == "BellJar") {
        isBellJarClosed = true;
        // Puts the jar back on the place read at start, so a slightly uneven drop still ends up in
        // the same spot before the pump slider opens.
        SetBellPosition();
        if (auto* ui = UIManegerBellJar::instance.get(); ui && ui->airSlider) ui->airSlider->interactable = true;
    } else if (name == "MusicSystem") {
        isSoundSystemInBellJar = true;
    }
}

void ObjectsCollisionCheck::OnTriggerExit(engine::Collider* other) {
    const std::string& name = other->gameObject()->name;
    if (name == "BellJar") {
        isBellJarClosed = false;
        if (auto* ui = UIManegerBellJar::instance.get()) {
            // Lifting the jar undoes the pumping: the pump's values are reset and the slider is
            // closed until the jar is back on its plate.
            ui->ResetParametersValues();
            if (ui->airSlider) ui->airSlider->interactable = false;
        }
    } else if (name == "MusicSystem") {
        isSoundSystemInBellJar = false;
    }
}

void ObjectsCollisionCheck::SetBellPosition() {
    if (bellJar) bellJar->transform()->localPosition = bellJarStartPos;
}

void ObjectsCollisionCheck::SetMusicSystemPos() {
    if (musicSystem) musicSystem->transform()->localPosition = musicSystemPos;
    engine::Debug::Log("HHHH");
}

// ---- the pump slider's warning ----

void SliderMouseHover::OnPointerEnter(engine::PointerEventData&) {
    auto* jar = ObjectsCollisionCheck::instance.get();
    // A missing jar check counts as an open jar, so the warning shows then as well.
    if (!jar || !jar->isBellJarClosed) kit::Show(warningMessage, true);
}

void SliderMouseHover::OnPointerExit(engine::PointerEventData&) { kit::Show(warningMessage, false); }

}  // namespace BellJar
