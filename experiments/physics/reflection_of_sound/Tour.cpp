/*
 * Moves a guided tour along a chain of hint cards, where the card on show is itself the record of
 * how far the student has got. A step tests for its own card, changes which controls are locked,
 * and hands over to the next card; bench actions and the cards' own buttons both lead into these
 * steps. The bench's parts are reached through their shared instances, looked up afresh in each
 * step and tested before use. One reset card closes all three activities, so the flags isHallSizeC
 * and lastInstruction tell its appearances apart. Starting locks the bench broadly, and SonarReset
 * ends the tour and hands the controls back.
 */
#include "experiments/physics/reflection_of_sound/Tour.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/reflection_of_sound/Camera.h"
#include "experiments/physics/reflection_of_sound/Echo.h"
#include "experiments/physics/reflection_of_sound/Frame.h"
#include "experiments/physics/reflection_of_sound/Hall.h"
#include "experiments/physics/reflection_of_sound/Sonar.h"

namespace ReflectionOfSound {

namespace {
// Gives null for an unset reference instead of reaching through it, so a control missing from the
// scene can be passed straight on by the steps below.
template <class C>
engine::GameObject* Go(const engine::Ref<C>& c) {
    return c ? c->gameObject() : nullptr;
}
// Switches the collider component alone; the object's own active flag is left as it was. A null
// object, or one without a collider, is passed over.
void Collide(engine::GameObject* go, bool on) {
    if (go)
        if (auto* c = go->GetComponent<engine::Collider>()) c->set_enabled(on);
}
void Collide(const engine::Ref<engine::Collider>& c, bool on) {
    if (c) c->set_enabled(on);
}
// The index is a SeaBedObject value, 0 to 3, and must not be negative. No sea bed, or a button
// list too short for the index, gives null.
engine::GameObject* SeaButton(int object) {
    auto* bed = SeaBedObjectsController::instance.get();
    return bed && object < static_cast<int>(bed->buttons.size()) ? bed->buttons[static_cast<size_t>(object)].get()
                                                                  : nullptr;
}
}  // namespace

// Reads the card's own active flag, so hiding a card is enough to close its step. An unset card
// gives false, and its step then cannot run.
bool InstructionReflectionOfSoundData::At(const engine::Ref<engine::GameObject>& hint) const {
    return isInstructionClick && hint && hint->activeSelf();
}

// Makes no check of its own: the caller must have tested At first, or two cards could end up on
// show together.
void InstructionReflectionOfSoundData::Next(const engine::Ref<engine::GameObject>& from,
                                            const engine::Ref<engine::GameObject>& to) {
    kit::Show(from, false);
    kit::Show(to, true);
}

// ---- entering ----

void InstructionReflectionOfSoundData::BeforeTourStarts() {
    if (auto* bench = UIManangerReflectionofSound::instance.get()) bench->ResetScene();
    // CameraReleased takes isScrolling as the sign that the view was turned, so a value left from
    // before the tour would complete the orbit lesson too early.
    if (auto* cam = MouseMovement::instance.get()) cam->isScrolling = false;
    if (auto* kinds = SoundReflectionTypes::instance.get()) kinds->EchoSelected();
}

// Later steps release these controls one by one. The back, fast and play/pause buttons are not
// part of any lesson and stay locked until SonarReset.
void InstructionReflectionOfSoundData::AfterTourStarts() {
    if (auto* bench = UIManangerReflectionofSound::instance.get()) {
        for (auto* b : {Go(bench->resetButton), Go(bench->backButton), bench->slowGameButton.get(),
                        bench->fastGameButton.get(), bench->playPauseButton.get()})
            Lock(b, true);
    }
    // These three stay locked through the zoom lesson as well: its card is answered by
    // CameraZoomed or by the card's own button, CameraZoomInstruct.
    if (auto* cam = MouseMovement::instance.get()) {
        Lock(Go(cam->cameraZoomInButton), true);
        Lock(Go(cam->cameraZoomOutButton), true);
        Lock(Go(cam->cameraZoomInOutSlider), true);
    }
    if (auto* kinds = SoundReflectionTypes::instance.get())
        for (auto* b : {kinds->echoButton.get(), kinds->reverberationButton.get(), kinds->sonarButton.get()}) Lock(b, true);
    if (auto* land = TerrainController::instance.get()) Lock(Go(land->mountainsSlider), true);
    // Keeps the first mountain from being hovered before its card; MountainsAdded turns this
    // collider on again.
    Collide(Go(TerrainOne::instance), false);
    if (auto* shout = CharacterYelling::instance.get()) {
        Collide(shout->character.get(), false);
        Collide(shout->boxCollider, false);
    }
}

void InstructionReflectionOfSoundData::ObjectiveNextClick() {
    // The objective panel closes whether or not the tour is on, which is why the test for the tour
    // comes after this line.
    kit::Show(objectivePanel, false);
    if (!isInstructionClick) return;
    // The camera lesson needs this component running; OrbitLessonDone switches it off again once
    // the view has been turned.
    if (auto* cam = MouseMovement::instance.get()) cam->set_enabled(true);
    kit::Show(camZoomInOutI, true);
}

// ---- the camera lesson ----

void InstructionReflectionOfSoundData::CameraZoomed() {
    auto* cam = MouseMovement::instance.get();
    // isMouseOrbit is set when the orbit lesson ends, so a zoom reported after that cannot bring
    // the orbit card back.
    if (!At(camZoomInOutI) || (cam && cam->isMouseOrbit)) return;
    Next(camZoomInOutI, camOrbitI);
}

// Does the zoom on the student's behalf. The slider is set to the same 50 as the field of view so
// that the two agree. Should either call report a zoom through CameraZoomed, the swap below merely
// repeats what that step did.
void InstructionReflectionOfSoundData::CameraZoomInstruct() {
    if (!At(camZoomInOutI)) return;
    if (auto* cam = MouseMovement::instance.get()) {
        cam->SetFieldOfView(50);
        cam->SetZoomSlider(50);
    }
    Next(camZoomInOutI, camOrbitI);
}

// The common end of the orbit lesson, reached by a real turn of the view or by the card's button.
// Callers must have checked that camOrbitI is showing. The camera component is stopped before the
// front view is taken, so dragging cannot carry the view off while the mountains are being added,
// and the field of view returns from the lesson's 50 to 60.
void InstructionReflectionOfSoundData::OrbitLessonDone() {
    auto* cam = MouseMovement::instance.get();
    if (cam) {
        cam->isMouseOrbit = true;
        cam->set_enabled(false);
    }
    kit::Show(camOrbitI, false);
    if (auto* views = CameraSwitchReflectionSound::instance.get()) views->FrontView();
    if (auto* land = TerrainController::instance.get()) Lock(Go(land->mountainsSlider), false);
    kit::Show(addMountainsI, true);
    if (cam) {
        cam->SetFieldOfView(60);
        cam->SetZoomSlider(60);
    }
}

void InstructionReflectionOfSoundData::CameraReleased() {
    auto* cam = MouseMovement::instance.get();
    // A release counts once isScrolling has been set since the tour began, so a plain click
    // without a turn leaves the card up.
    if (!At(camOrbitI) || !cam || !cam->isScrolling || cam->isMouseOrbit) return;
    OrbitLessonDone();
}

// Skips the isScrolling test, since the card's button stands in for the turn.
void InstructionReflectionOfSoundData::CameraOrbitInstruct() {
    if (At(camOrbitI)) OrbitLessonDone();
}

// ---- the echo ----

void InstructionReflectionOfSoundData::MountainsAdded() {
    if (!At(addMountainsI)) return;
    auto* land = TerrainController::instance.get();
    // One mountain is enough for the lesson, so the slider is locked as soon as the first is
    // reported.
    if (land) Lock(Go(land->mountainsSlider), true);
    isMountainsAddInst = true;
    // With the other two colliders off, the hover that the next card asks for has to come from the
    // first mountain. Those two stay off until SonarReset.
    Collide(Go(TerrainOne::instance), true);
    Collide(Go(TerrainTwo::instance), false);
    Collide(Go(TerrainThree::instance), false);
    if (auto* one = TerrainOne::instance.get()) {
        Lock(Go(one->mountainsDistanceSlider), true);
        Lock(one->addRemoveTreeB.get(), true);
    }
    Next(addMountainsI, mouseHoverMI);
}

// Sets the mountain up but leaves the card alone; MountainsAdded makes the swap. A slider already
// at 1 is handled by a direct call, so the step does not hang on a binding firing for an unchanged
// value.
void InstructionReflectionOfSoundData::MountainsAddInstruction() {
    auto* land = TerrainController::instance.get();
    if (!At(addMountainsI) || !land || !land->mountainsSlider) return;
    if (land->mountainsSlider->value() == 1)
        land->AddMountains(1);
    else
        land->mountainsSlider->set_value(1);  // its binding adds the mountain
}

void InstructionReflectionOfSoundData::TerrainOneHovered() {
    // isMountainsAddInst shows that the mountain step has run, and isTreeAddInst that the tree
    // lesson is already past this hover.
    if (!At(mouseHoverMI) || isTreeAddInst || !isMountainsAddInst) return;
    if (auto* one = TerrainOne::instance.get()) Lock(one->addRemoveTreeB.get(), false);
    Next(mouseHoverMI, addRemoveTreeI);
}

void InstructionReflectionOfSoundData::TerrainHoverInstruction() { TerrainOneHovered(); }

// One button serves two cards. With addRemoveTreeI showing, trees going up move to removeTreesI
// and leave the button unlocked; pressing it again takes them down, which locks the button and
// frees the distance slider. A toggle the other way round from its card matches neither branch.
void InstructionReflectionOfSoundData::TreesToggled(bool nowStanding) {
    if (nowStanding && At(addRemoveTreeI)) {
        isTreeAddInst = true;
        Next(addRemoveTreeI, removeTreesI);
    } else if (!nowStanding && At(removeTreesI)) {
        if (auto* one = TerrainOne::instance.get()) {
            Lock(one->addRemoveTreeB.get(), true);
            Lock(Go(one->mountainsDistanceSlider), false);
        }
        Next(removeTreesI, mountainsDistanceI);
    }
}

void InstructionReflectionOfSoundData::MountainOneMoved() {
    if (!At(mountainsDistanceI)) return;
    // Locked at the first reported move, so the mountain stays about where the student put it for
    // the top view and the shout.
    if (auto* one = TerrainOne::instance.get()) Lock(Go(one->mountainsDistanceSlider), true);
    if (auto* views = CameraSwitchReflectionSound::instance.get(); views && views->topButton)
        views->topButton->interactable = true;
    Next(mountainsDistanceI, topViewI);
}

void InstructionReflectionOfSoundData::TopViewTaken() {
    if (!At(topViewI)) return;
    // The top view is switched off once taken, leaving the slow-motion button as the control this
    // card asks for.
    if (auto* views = CameraSwitchReflectionSound::instance.get(); views && views->topButton)
        views->topButton->interactable = false;
    if (auto* bench = UIManangerReflectionofSound::instance.get()) Lock(bench->slowGameButton.get(), false);
    Next(topViewI, slowMotionClickI);
}

void InstructionReflectionOfSoundData::SlowedDown() {
    if (!At(slowMotionClickI)) return;
    // Locking the button holds the slow speed for the shout that follows. The character's box
    // collider, off since the tour began, comes back so that it can be pressed.
    if (auto* bench = UIManangerReflectionofSound::instance.get()) Lock(bench->slowGameButton.get(), true);
    if (auto* shout = CharacterYelling::instance.get()) Collide(shout->boxCollider, true);
    Next(slowMotionClickI, clickCharacterI);
}

void InstructionReflectionOfSoundData::CharacterPressed() {
    if (!At(clickCharacterI)) return;
    // Turned off at once, so a second press cannot start another shout while the waves are being
    // observed.
    if (auto* shout = CharacterYelling::instance.get()) Collide(shout->boxCollider, false);
    Next(clickCharacterI, observeSoundWavesI);
}

void InstructionReflectionOfSoundData::ObserveSoundWavesInstr() {
    if (!At(observeSoundWavesI)) return;
    // First of three times the reset button is unlocked together with resestI; the fabric and
    // sonar lessons end the same way.
    if (auto* bench = UIManangerReflectionofSound::instance.get()) Lock(Go(bench->resetButton), false);
    Next(observeSoundWavesI, resestI);
}

void InstructionReflectionOfSoundData::EchoReset() {
    // With resestI up, isHallSizeC still false means the echo is what was reset. HallReset needs
    // the flag true, so one showing of the card cannot satisfy both steps.
    if (!At(resestI) || isHallSizeC) return;
    auto* kinds = SoundReflectionTypes::instance.get();
    if (kinds) Lock(kinds->reverberationButton.get(), false);
    kit::Show(mouseHoverMI, false);
    if (auto* bench = UIManangerReflectionofSound::instance.get()) Lock(Go(bench->resetButton), true);
    Next(resestI, reverberationI);
}

// ---- the hall ----

void InstructionReflectionOfSoundData::ReverberationChosen() {
    if (!At(reverberationI)) return;
    // The hall's controls are locked here, on arrival, because AfterTourStarts does not touch
    // them. The size slider alone is freed, and the character waits until a size has been chosen.
    if (auto* walls = HallWallTypes::instance.get())
        for (auto* b : {walls->steelMatButton.get(), walls->concreteButton.get(), walls->curtainButton.get()}) Lock(b, true);
    if (auto* kinds = SoundReflectionTypes::instance.get()) Lock(kinds->reverberationButton.get(), true);
    if (auto* who = ReverberationCharacterYelling::instance.get()) who->SetPressable(false);
    if (auto* hall = HallSizeChange::instance.get()) Lock(Go(hall->hallDSlider), false);
    Next(reverberationI, hallSizeI);
}

void InstructionReflectionOfSoundData::HallResized() {
    if (!At(hallSizeI) || isHallSizeC) return;
    // Serves twice: it stops a second resize from repeating the step, and it later marks the reset
    // card as the hall's.
    isHallSizeC = true;
    if (auto* hall = HallSizeChange::instance.get()) Lock(Go(hall->hallDSlider), true);
    if (auto* who = ReverberationCharacterYelling::instance.get()) who->SetPressable(true);
    Next(hallSizeI, characterRevbI);
}

void InstructionReflectionOfSoundData::HallSizeInstruction() {
    auto* hall = HallSizeChange::instance.get();
    if (!At(hallSizeI) || !hall || !hall->hallDSlider) return;
    // As with the mountains slider, a value already at 2 calls the hall directly, and HallResized
    // is left to swap the card.
    if (hall->hallDSlider->value() == 2)
        hall->ChangeHallSize(2);
    else
        hall->hallDSlider->set_value(2);
}

// The step for a real shout: it goes by way of ObserveHearSoundI, and the curtain button stays
// locked until that card is answered.
void InstructionReflectionOfSoundData::HallShouted() {
    if (!At(characterRevbI)) return;
    if (auto* who = ReverberationCharacterYelling::instance.get()) who->SetPressable(false);
    Next(characterRevbI, ObserveHearSoundI);
}

// The card's own button passes over the shout and its observing card, going straight to fabricI.
// It therefore has to unlock the curtain itself, which ObservevAndHearSound does on the longer
// way.
void InstructionReflectionOfSoundData::HearSoundInstruction() {
    if (!At(characterRevbI)) return;
    if (auto* who = ReverberationCharacterYelling::instance.get()) who->SetPressable(false);
    if (auto* walls = HallWallTypes::instance.get()) Lock(walls->curtainButton.get(), false);
    Next(characterRevbI, fabricI);
}

void InstructionReflectionOfSoundData::ObservevAndHearSound() {
    if (!At(ObserveHearSoundI)) return;
    if (auto* walls = HallWallTypes::instance.get()) Lock(walls->curtainButton.get(), false);
    Next(ObserveHearSoundI, fabricI);
}

void InstructionReflectionOfSoundData::FabricChosen() {
    if (!At(fabricI)) return;
    // The curtain is locked again after one choice, and the reset becomes the way on.
    if (auto* walls = HallWallTypes::instance.get()) Lock(walls->curtainButton.get(), true);
    if (auto* bench = UIManangerReflectionofSound::instance.get()) Lock(Go(bench->resetButton), false);
    Next(fabricI, resestI);
}

void InstructionReflectionOfSoundData::HallReset() {
    // isHallSizeC stays true for the rest of the tour, so this must be called for a reset of the
    // hall and not of the sonar, whose last card is also resestI.
    if (!At(resestI) || !isHallSizeC) return;
    if (auto* bench = UIManangerReflectionofSound::instance.get()) Lock(Go(bench->resetButton), true);
    if (auto* kinds = SoundReflectionTypes::instance.get()) Lock(kinds->sonarButton.get(), false);
    Next(resestI, sonarClickI);
}

// ---- the sonar ----

void InstructionReflectionOfSoundData::SonarChosen() {
    if (!At(sonarClickI)) return;
    if (auto* bench = UIManangerReflectionofSound::instance.get()) {
        Lock(bench->playPauseButtonSonar.get(), true);
        Lock(bench->soundMuteButton.get(), true);
    }
    if (auto* kinds = SoundReflectionTypes::instance.get()) Lock(kinds->sonarButton.get(), true);
    if (auto* bed = SeaBedObjectsController::instance.get()) {
        Lock(bed->arrowPullButton.get(), true);
        // The cards lead from here: the note asks for the objects before the ship, the cards the
        // other way round.
        if (bed->seabedObjectMessg) bed->seabedObjectMessg->gameObject()->SetActive(false);
    }
    // Both view buttons are held back here; SeaHovered frees the right one when its card comes up.
    if (auto* views = CameraSwitchReflectionSound::instance.get()) {
        if (views->topButton) views->topButton->interactable = false;
        if (views->rightButton) views->rightButton->interactable = false;
    }
    Next(sonarClickI, seaHiverMI);
}

void InstructionReflectionOfSoundData::SeaHovered() {
    if (!At(seaHiverMI) || lastInstruction) return;
    if (auto* views = CameraSwitchReflectionSound::instance.get(); views && views->rightButton)
        views->rightButton->interactable = true;
    Next(seaHiverMI, rightViewI);
}

void InstructionReflectionOfSoundData::SeaMouseHover() { SeaHovered(); }

void InstructionReflectionOfSoundData::UnderWaterViewTaken() {
    if (!At(rightViewI)) return;
    if (auto* views = CameraSwitchReflectionSound::instance.get(); views && views->rightButton)
        views->rightButton->interactable = false;
    // No card follows straight away. While none is showing, At fails for every step, so the flag
    // below is what remembers that the tour is waiting for the underwater view.
    kit::Show(rightViewI, false);
    waitingForUnderWater_ = true;
}

void InstructionReflectionOfSoundData::UnderWaterShown() {
    // Tests isInstructionClick directly because there is no card for At to look at. Clearing the
    // flag lets a later arrival under water pass without raising the ship card again.
    if (!isInstructionClick || !waitingForUnderWater_) return;
    waitingForUnderWater_ = false;
    kit::Show(clickShipI, true);
}

void InstructionReflectionOfSoundData::ShipPressed() {
    auto* bed = SeaBedObjectsController::instance.get();
    // A wreck already on the sea bed means the lesson is past this point, so a press of the ship
    // then changes nothing.
    if (!At(clickShipI) || (bed && bed->Added(kWreck))) return;
    if (bed) {
        Lock(bed->arrowPullButton.get(), false);
        for (int i = 0; i < 4; ++i) Lock(SeaButton(i), true);
    }
    // Pressing the ship again would stop the sonar, so its collider stays off until SonarReset.
    if (auto* ship = ShipController::instance.get()) Collide(ship->ship.get(), false);
    Next(clickShipI, clickPullUpI);
}

// Opening and closing share one pull button, so it is locked after each use. The panel then stays
// open while the objects are added and closed while the sonar is watched.
void InstructionReflectionOfSoundData::ChooserToggled(bool open) {
    auto* bed = SeaBedObjectsController::instance.get();
    if (open && At(clickPullUpI)) {
        if (bed) Lock(bed->arrowPullButton.get(), true);
        Lock(SeaButton(kWreck), false);
        Next(clickPullUpI, addBoatI);
    } else if (!open && At(clickPullDownI) && !lastInstruction) {
        if (bed) Lock(bed->arrowPullButton.get(), true);
        Next(clickPullDownI, observeSonarI);
    }
}

// Wreck first, then submarine: each addition locks its own button, so the object cannot be taken
// away again, and frees the next control. The shark and the mountains match neither branch.
void InstructionReflectionOfSoundData::SeaBedObjectAdded(int object) {
    if (object == kWreck && At(addBoatI)) {
        Lock(SeaButton(kWreck), true);
        Lock(SeaButton(kSubmarine), false);
        Next(addBoatI, submarineI);
    } else if (object == kSubmarine && At(submarineI)) {
        Lock(SeaButton(kSubmarine), true);
        if (auto* bed = SeaBedObjectsController::instance.get()) Lock(bed->arrowPullButton.get(), false);
        Next(submarineI, clickPullDownI);
    }
}

void InstructionReflectionOfSoundData::ObserveSonarInstruction() {
    if (!At(observeSonarI)) return;
    // Set before resestI appears for the third time, since SonarReset refuses to act without it.
    lastInstruction = true;
    if (auto* bench = UIManangerReflectionofSound::instance.get()) Lock(Go(bench->resetButton), false);
    Next(observeSonarI, resestI);
}

void InstructionReflectionOfSoundData::SonarReset() {
    if (!At(resestI) || !lastInstruction) return;
    if (auto* bench = UIManangerReflectionofSound::instance.get()) Lock(Go(bench->resetButton), true);
    // From here At is false for every card, so nothing the student does with the freed controls
    // can move the tour from its closing card.
    isInstructionClick = false;
    Next(resestI, exitInstructionI);
    // The tour is over: the bench is the student's again.
    if (auto* bench = UIManangerReflectionofSound::instance.get()) {
        // Besides what AfterTourStarts locked, this covers the sonar's play/pause and mute
        // buttons, which SonarChosen locked.
        for (auto* b : {Go(bench->resetButton), Go(bench->backButton), bench->slowGameButton.get(),
                        bench->fastGameButton.get(), bench->playPauseButton.get(), bench->playPauseButtonSonar.get(),
                        bench->soundMuteButton.get()})
            Lock(b, false);
    }
    if (auto* kinds = SoundReflectionTypes::instance.get())
        for (auto* b : {kinds->echoButton.get(), kinds->reverberationButton.get(), kinds->sonarButton.get()}) Lock(b, false);
    if (auto* bed = SeaBedObjectsController::instance.get()) {
        Lock(bed->arrowPullButton.get(), false);
        for (int i = 0; i < 4; ++i) Lock(SeaButton(i), false);
        // The closing card says what comes next: the note to place objects would stand under it
        // (Exit tour reloads the lab, note and all).
        if (bed->seabedObjectMessg) bed->seabedObjectMessg->gameObject()->SetActive(false);
    }
    if (auto* cam = MouseMovement::instance.get()) {
        Lock(Go(cam->cameraZoomInButton), false);
        Lock(Go(cam->cameraZoomOutButton), false);
        Lock(Go(cam->cameraZoomInOutSlider), false);
    }
    if (auto* land = TerrainController::instance.get()) Lock(Go(land->mountainsSlider), false);
    // The second and third mountains lost their colliders in MountainsAdded. A number for which no
    // terrain is found is skipped.
    for (int k = 1; k <= 3; ++k)
        if (auto* t = Terrain::Of(k)) {
            Lock(Go(t->mountainsDistanceSlider), false);
            Lock(t->addRemoveTreeB.get(), false);
            Collide(t->gameObject(), true);
        }
    // Steel and concrete have been locked since ReverberationChosen; the tour itself uses only the
    // curtain.
    if (auto* walls = HallWallTypes::instance.get())
        for (auto* b : {walls->steelMatButton.get(), walls->concreteButton.get(), walls->curtainButton.get()}) Lock(b, false);
    if (auto* hall = HallSizeChange::instance.get()) Lock(Go(hall->hallDSlider), false);
    if (auto* who = ReverberationCharacterYelling::instance.get()) who->SetPressable(true);
    // Undoes the collider change made in ShipPressed, so the sonar can be started and stopped
    // again.
    if (auto* ship = ShipController::instance.get()) Collide(ship->ship.get(), true);
}

void InstructionReflectionOfSoundData::SceneLoadToReset() { ExitInstructionMode(); }

}  // namespace ReflectionOfSound
