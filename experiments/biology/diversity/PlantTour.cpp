/*
 * Leads the student through the plant kingdom by changing which buttons can be pressed at each
 * step. No step number is kept: a handler changes only the controls it names and the rest keep
 * what earlier steps gave them, so results depend on the order of calls. Apart from the two annual
 * key handlers, the steps change nothing unless the instruction background shows.
 * instructionButton takes the camera lesson and the plant groups, and the smaller types take
 * single plants, each ending by opening the way to the next or swapping an exit or back control.
 */
#include "experiments/biology/diversity/PlantTour.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "framework/instructions/InstructionsManager.h"

namespace Diversity {

using kit::Show;
using kit::Shown;

// Takes pointers to the button references so that a call can list members without copying them. An
// unset button is skipped, but the pointers themselves must not be null.
void EnableButtons(std::initializer_list<const ButtonRef*> buttons, bool on) {
    for (const ButtonRef* b : buttons)
        if (*b) (*b)->interactable = on;
}

// CalledFrom goes only to the log and has no say in whether the cards move on.
void PlantaeInstructionControl::CheckForNextInstruction(const std::string& CalledFrom) {
    engine::Debug::LogError("Called From " + CalledFrom);
    if (Shown(instructionBG) && instructionManagerRef) instructionManagerRef->ShowNextInstruction();
}

// Read afresh on each call, so hiding the background stops the steps at once without a flag to
// reset.
bool instructionButton::Running() const { return Shown(Instructionbg); }

// Sets both switches together, so a step that wants one must also state the other: cameraMove
// passes false, true and scrollTrue passes true, false.
void instructionButton::Camera(bool wheel, bool orbit) {
    if (!mouseMovement) return;
    mouseMovement->is_test_scrolling = wheel;
    mouseMovement->canCamMove = orbit;
}

// Of the buttons named here only cameraL stays usable, and wheel and orbit are off, so the view
// cannot be changed another way during this step.
void instructionButton::cameraTrue() {
    if (!Running()) return;
    engine::Debug::Log("camera calling");
    EnableButtons({&cameraL}, true);
    EnableButtons({&plantae, &backButton, &restartButton, &zoomin, &zoomout, &cameraB, &cameraR, &cameraF}, false);
    Camera(false, false);
    Show(comparison, false);
}

// The same step with cameraL and cameraF changing places; cameraL must be turned off here because
// cameraTrue turned it on.
void instructionButton::cameraTrue2() {
    if (!Running()) return;
    engine::Debug::Log("camera2 calling");
    EnableButtons({&cameraF}, true);
    EnableButtons({&plantae, &backButton, &restartButton, &zoomin, &zoomout, &cameraB, &cameraR, &cameraL}, false);
    Camera(false, false);
    Show(comparison, false);
}

// Frees the orbit alone. The zoom and view buttons are not named, so they stay as the previous
// step left them.
void instructionButton::cameraMove() {
    if (!Running()) return;
    EnableButtons({&plantae, &backButton}, false);
    Camera(false, true);
    Show(comparison, false);
}

// Zooming is allowed both by wheel and by the two buttons, while the orbit is locked so that
// dragging does not turn the view.
void instructionButton::scrollTrue() {
    if (!Running()) return;
    engine::Debug::Log("scroll calling");
    EnableButtons({&zoomin, &zoomout}, true);
    EnableButtons({&plantae, &backButton, &restartButton, &cameraB, &cameraF, &cameraL, &cameraR}, false);
    Camera(true, false);
    Show(comparison, false);
}

void instructionButton::keyTrue() {
    if (!Running()) return;
    EnableButtons({&backButton, &restartButton, &plantae}, false);
    Camera(false, false);
    Show(planta, true);
}

// Ends the camera lesson. No handler below in this class calls Camera again, so the wheel and
// orbit stay off through the plant steps unless something else changes them. The log line comes
// before the check and is written even when the tour is not running.
void instructionButton::plantaeTrue() {
    engine::Debug::Log("plantae calling");
    if (!Running()) return;
    EnableButtons({&thyllophata, &plantae}, true);
    EnableButtons({&backButton, &restartButton, &zoomin, &zoomout, &cameraB, &cameraR, &cameraF, &cameraL, &byrophata,
                   &petridophata, &gymnosperms, &syprogaya, &chara, &riccia, &marchantiahra, &Marselea, &Fern},
                  false);
    Camera(false, false);
    Show(comparison, false);
}

// Keeps the group button usable along with its first plant, while the other groups and chara stay
// locked.
void instructionButton::thyllophataTrue() {
    if (!Running()) return;
    engine::Debug::Log("Thyllophata calling");
    EnableButtons({&thyllophata, &syprogaya}, true);
    EnableButtons({&chara, &byrophata, &petridophata, &gymnosperms, &plantae}, false);
}

// syprogaya is not named, so it stays usable from thyllophataTrue, while its group button is now
// locked. The back controls are both disabled and hidden.
void instructionButton::syprogayaTrue1() {
    if (!Running()) return;
    engine::Debug::Log("syprogaya calling");
    EnableButtons({&backButton, &restartButton, &zoomin, &zoomout, &plantae, &syprogayabackButton1,
                   &syprogayabackButton2, &spyrogyraKey, &thyllophata},
                  false);
    Show(sypBck1, false);
    Show(sypBck2, false);
}

// Differs from syprogayaTrue1 only in leaving backButton and thyllophata as they are.
void instructionButton::syprogayaTrue2() {
    if (!Running()) return;
    engine::Debug::Log("syprogaya calling2");
    EnableButtons({&syprogayabackButton1, &syprogayabackButton2, &restartButton, &zoomin, &zoomout, &plantae,
                   &spyrogyraKey},
                  false);
    Show(sypBck1, false);
    Show(sypBck2, false);
}

// Adds quit and label to the buttons locked by syprogayaTrue2; quit stays locked until
// syprogayaTrue4.
void instructionButton::syprogayaTrue3() {
    if (!Running()) return;
    engine::Debug::Log("syprogaya calling3");
    EnableButtons({&syprogayabackButton1, &syprogayabackButton2, &restartButton, &zoomin, &zoomout, &plantae,
                   &spyrogyraKey, &quit, &label},
                  false);
    Show(sypBck1, false);
    Show(sypBck2, false);
}

// Only quit is opened, so leaving the plant is the way on. plantae is not named and stays locked
// from the steps before.
void instructionButton::syprogayaTrue4() {
    if (!Running()) return;
    engine::Debug::Log("syprogaya calling4");
    EnableButtons({&quit}, true);
    EnableButtons({&restartButton, &label, &zoomin, &zoomout, &key, &syprogayabackButton1, &syprogayabackButton2,
                   &spyrogyraKey},
                  false);
    Show(sypBck1, false);
    Show(sypBck2, false);
}

// Locks quit again, since syprogayaTrue4 left it usable, and passes the turn from syprogaya to
// chara.
void instructionButton::charaTrue() {
    if (!Running()) return;
    EnableButtons({&chara}, true);
    EnableButtons({&plantae, &restartButton, &quit, &syprogaya, &byrophata, &thyllophata}, false);
}

// The second half of a pair: charaTrue opens the plant and locks quit, this locks the plant and
// opens quit. The riccia and marchantiahra pairs work the same way.
void instructionButton::charaTrue1() {
    if (!Running()) return;
    EnableButtons({&quit}, true);
    EnableButtons({&chara, &charaKey, &charaBack, &label, &plantae, &restartButton, &syprogaya}, false);
}

// Moves on to the next group: byrophata opens with its first plant, riccia, while marchantiahra
// waits for its own step.
void instructionButton::bryophataTrue() {
    if (!Running()) return;
    engine::Debug::Log("Byrophyta True Calling");
    EnableButtons({&byrophata, &riccia}, true);
    EnableButtons({&marchantiahra, &plantae, &chara, &thyllophata, &petridophata, &gymnosperms, &backButton,
                   &restartButton, &quit, &zoomin, &zoomout, &cameraB, &cameraR, &cameraF},
                  false);
}

// Locks the group button that bryophataTrue opened, leaving only the plant.
void instructionButton::ricciaTrue() {
    if (!Running()) return;
    EnableButtons({&riccia}, true);
    EnableButtons({&plantae, &marchantiahra, &quit, &byrophata}, false);
}

void instructionButton::ricciaTrue1() {
    if (!Running()) return;
    EnableButtons({&quit}, true);
    EnableButtons({&riccia, &ricciaKey, &ricciaBack, &label, &plantae, &restartButton, &byrophata}, false);
}

// Turns on marchantiahra, which bryophataTrue had locked, and locks the finished riccia.
void instructionButton::marchantiahraTrue() {
    if (!Running()) return;
    EnableButtons({&marchantiahra}, true);
    EnableButtons({&riccia, &plantae, &quit, &byrophata}, false);
}

void instructionButton::marchantiahraTrue1() {
    if (!Running()) return;
    EnableButtons({&quit}, true);
    EnableButtons({&marchantiahra, &marchantiahraKey, &marchantiahraBack, &label, &plantae, &restartButton,
                   &byrophata},
                  false);
}

// Opens the group with Marselea alone; Fern is not named and stays locked from plantaeTrue until
// another step opens it.
void instructionButton::petridophytaTrue() {
    if (!Running()) return;
    EnableButtons({&petridophata, &Marselea}, true);
    EnableButtons({&plantae, &marchantiahra, &thyllophata, &byrophata, &gymnosperms, &backButton, &restartButton,
                   &quit, &zoomin, &zoomout, &cameraB, &cameraR, &cameraF, &cameraL},
                  false);
}

// Swaps the general exit button for this plant's own one. Both calls belong together, or the
// student would see two exits or none.
void riccaIns::riccaExit() {
    if (!Shown(InstructionBg)) return;
    Show(riccaExitBtn, true);
    Show(Exitbtn, false);
    EnableButtons({&riccaKey}, false);
}

void marchantiaIns::marchantiaExit() {
    if (!Shown(intructionBg)) return;
    Show(marchantiaQuitBtn, true);
    Show(Exitbtn, false);
    EnableButtons({&marchanKey}, false);
}

// The same swap, but without locking the key; marsileaTrue2 does that.
void marsileaIns::marsileaExitTrue() {
    if (!Shown(InstructionBg)) return;
    Show(marsileaQuitBtn, true);
    Show(quit, false);
}

// Holds fern back until marsileaTrue3 opens it.
void marsileaIns::marsileaTrue() {
    if (!Shown(InstructionBg)) return;
    EnableButtons({&fern, &petridophyta, &backBtn, &restartBtn}, false);
}

void marsileaIns::marsileaTrue2() {
    if (!Shown(InstructionBg)) return;
    EnableButtons({&plantae, &backBtn, &restartBtn, &key}, false);
}

// Hands over to the next plant: fern opens in the same step that locks marselia.
void marsileaIns::marsileaTrue3() {
    if (!Shown(InstructionBg)) return;
    EnableButtons({&fern}, true);
    EnableButtons({&plantae, &marselia, &key}, false);
}

void fernIns::fernExitTrue() {
    if (!Shown(InstructionBg)) return;
    Show(fernQuit, true);
    Show(quit, false);
    EnableButtons({&fernKey}, false);
}

void fernIns::fernTrue() {
    if (!Shown(InstructionBg)) return;
    EnableButtons({&plantae, &bck, &restart, &key}, false);
}

// Leaves the fern for the next group by opening gymno and locking fern together.
void fernIns::fernTrue2() {
    if (!Shown(InstructionBg)) return;
    EnableButtons({&gymno}, true);
    EnableButtons({&plantae, &fern}, false);
}

// Locks label as well as the key, which the other exit swaps leave alone.
void charaIns::charaExit() {
    if (!Shown(InstructionBg)) return;
    Show(charaQuit, true);
    Show(exitButn, false);
    EnableButtons({&charaKey, &label}, false);
}

// Only opens the next group; nothing is locked here, so chara's buttons keep their earlier state.
void charaIns::byophataTrue() {
    if (!Shown(InstructionBg)) return;
    EnableButtons({&byophata}, true);
}

void perennialIns::perennialTrue() {
    if (!Shown(InstructionBg)) return;
    EnableButtons({&perennial}, true);
    EnableButtons({&gymno, &biennial, &annual, &key}, false);
}

// Enabling a button does not make a hidden one visible, so the back control is both enabled and
// shown.
void perennialIns::perennialBckTrue() {
    if (!Shown(InstructionBg)) return;
    EnableButtons({&bck}, true);
    Show(bckBtn, true);
}

// Undoes the enabling from perennialBckTrue and passes the turn from perennial to biennial.
void perennialIns::perennialTrue2() {
    if (!Shown(InstructionBg)) return;
    EnableButtons({&bck}, false);
    EnableButtons({&biennial}, true);
    EnableButtons({&key, &gymno, &annual, &perennial}, false);
}

void biennialIns::biennialTrue() {
    if (!Shown(InstructionBg)) return;
    EnableButtons({&biennial}, true);
    EnableButtons({&perennial, &annual, &gymno, &key}, false);
}

// Hides the perennial back control as it shows the biennial one, so that the two do not show
// together.
void biennialIns::bieBackTrue() {
    if (!Shown(InstructionBg)) return;
    Show(perbck, false);
    Show(biebck, true);
    EnableButtons({&bieBck}, true);
}

// Locks both finished plants and the back button, leaving annual as the plant to open.
void biennialIns::biennialTrue2() {
    if (!Shown(InstructionBg)) return;
    EnableButtons({&biennial, &perennial}, false);
    EnableButtons({&annual}, true);
    EnableButtons({&gymno, &key, &bieBck}, false);
}

void annualIns::annualKeyTrue() {
    EnableButtons({&key, &bck}, true);
    EnableButtons({&restart}, false);
}

// Follows the key step by opening quit; key is not named, so it stays usable if annualKeyTrue
// opened it.
void annualIns::annualKeyTrue2() {
    EnableButtons({&quit, &bck}, true);
    EnableButtons({&restart}, false);
}

void annualIns::annualBackTrue() {
    if (!Shown(instrutionBg)) return;
    EnableButtons({&bck}, true);
    Show(perBck, true);
}

}  // namespace Diversity
