/*
 * Simulates a run that drains energy and adds distance each fixed step, offers food twice, and
 * then moves from the runner to a body cell and its mitochondrion. isStartRunning gates the run:
 * StartRunning sets it, and eating, falling or a reset clears it. FoodSelect and
 * CellStructureClick turn clicks into calls on the CellularRespirationC instance, which swaps
 * objects, cameras and buttons and reports guidance steps. FoodSelect raises the energy on display
 * after a meal and blinks the shirt until isCellShow ends it. Time::timeScale is shared with the
 * speed and pause controls, so several steps here put it back to 1.
 */
#include "experiments/biology/life_processes/CellularRespiration.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/biology/life_processes/Camera.h"
#include "experiments/biology/life_processes/Frame.h"
#include "experiments/biology/life_processes/LabFrame.h"

namespace LifeProcesses {

using engine::Time;

// With the starting 600 seconds this gives 10800 clock seconds, "03:00:00 hr."; at 500 it gives
// 9000, "02:30:00 hr.".
std::string RunClock(float elapsedSeconds) {
    // The day clock runs eighteen times faster than the simulation.
    long long total = static_cast<long long>(std::floor(double(elapsedSeconds) * 18.0));
    // The run ends on energy, not on time, so the countdown may pass below zero; the clock then
    // stays at 00:00:00.
    if (total < 0) total = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld hr.", total / 3600, total / 60 % 60, total % 60);
    return buf;
}

std::string EnergyText(float energy) {
    // The cast cuts the fraction off instead of rounding: 0.99992 shows as 99, so 100 disappears
    // after the first drained step.
    return "Energy Level " + engine::FormatPadded(static_cast<int>(energy * 100), 2) + " %";
}

// Ten counts make one kilometre: a count of 5 gives 0.50 km, and 0.5 / 1.609344 gives 0.31 miles.
std::string DistanceText(float distanceCount) {
    return "Distance Covered : " + engine::FormatFixed(distanceCount / 10, 2) + " km/" +
           engine::FormatFixed(distanceCount * 0.1 / 1.609344, 2) + " miles";
}

// Finds the position afresh each step by walking the total distance from the first point, so
// setting travelled to 0 is enough to restart the path. With points at 0, 3 and 7 on a line and
// travelled at 5, the first segment uses up 3, the remaining 2 falls in the second of length 4,
// and t is 0.5.
void SplineFollower::FixedUpdate() {
    if (points.size() < 2) return;
    travelled += speed * Time::fixedDeltaTime;
    float left = travelled;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        engine::Vector3 a = points[i], b = points[i + 1];
        float len = (b - a).magnitude();
        // The last segment is taken whatever distance is left; t is capped at 1, so the object
        // rests on the last point although travelled keeps growing.
        if (left <= len || i + 2 == points.size()) {
            // Repeated points make a segment of zero length; t is then 1, which avoids a division
            // by zero.
            float t = len > 0 ? std::min(left / len, 1.f) : 1.f;
            transform()->SetPosition(a + (b - a) * t);
            engine::Vector3 dir = b - a;
            // A segment this short gives no usable direction, so the object keeps the rotation it
            // had.
            if (dir.magnitude() > 1e-5f)
                transform()->SetRotation(engine::Quaternion::LookRotation(dir, engine::Vector3::up()));
            return;
        }
        left -= len;
    }
}

// --- the run ---------------------------------------------------------------------------------

void CellularRespirationC::Follow(bool on) {
    if (!charMan) return;
    if (auto* f = charMan->GetComponent<SplineFollower>()) {
        f->set_enabled(on);
    }
}

static void TabBar(bool on) {
    if (auto* tabs = SelectTabMananger::instance.get()) kit::Show(tabs->tabAll, on);
}

static void SpeedNotice(bool on) {
    if (auto* ui = UIManegerLifeProcess::instance.get()) ui->ShowSpeedNotice(on);
}

void CellularRespirationC::ShowTexts() {
    SetText(timerText, RunClock(_elapsedSeconds));
    if (energyLevelImg) energyLevelImg->fillAmount = energyLevel;
    SetText(energyPerText, EnergyText(energyLevel));
    SetText(distanceCoverText, DistanceText(distanceCount));
    if (distanceCoverSlider) distanceCoverSlider->set_value(energyLevel);
}

// Opens the gate that FixedUpdate tests and starts the follower with it, so that numbers and
// movement begin together. CellularRespirationTab locks fast forward in instruction mode; it is
// freed here, once there is a run to speed up.
void CellularRespirationC::StartRunning() {
    isStartRunning = true;
    SetBool(charAnim, "StartRunning", true);
    kit::Show(startButton, false);
    kit::Show(energyPanel, true);
    Follow(true);
    TabBar(false);
    if (InInstructionMode())
        if (auto* ui = UIManegerLifeProcess::instance.get()) Interactable(ui->fastForwardB, true);
    kit::ReportStep(kStartRunStep);
}

// Handles one food offer, with `over` as its latch. The first offer lasts from 500 down to 490
// simulated seconds, 02:30:00 to 02:27:00 on the day clock. While it is open the first block
// repeats at every step, so a speed chosen during the offer falls back to 1 at the next one.
void CellularRespirationC::FoodWindow(bool& over, float opensBelow, float closesBelow) {
    if (over) return;
    if (_elapsedSeconds < opensBelow) {
        Time::timeScale = 1;
        kit::Show(foodTable, true);
        SlideTo(replinishEnergy, {400, 0}, 1);
        SpeedNotice(false);
    }
    // Tested on its own, not as an else: a clock that is already below both limits opens and
    // closes the offer in the same call and ends with the table hidden.
    if (_elapsedSeconds < closesBelow) {
        over = true;
        kit::Show(foodTable, false);
        SlideTo(replinishEnergy, {0, 0}, 1);
    }
}

void CellularRespirationC::FixedUpdate() {
    if (!isStartRunning) return;
    _elapsedSeconds -= Time::fixedDeltaTime;
    ShowTexts();
    // Both amounts are per fixed step and are not multiplied by fixedDeltaTime. A full level lasts
    // about 12500 steps, or 12.5 km, so a different fixed step length would shift energy and
    // distance against the clock.
    energyLevel -= 0.00008f;
    distanceCount += 0.01f;
    FoodWindow(isFoodDisplayOne, 500, 490);
    FoodWindow(isFoodDisplayTwo, 410, 400);
    // ShowTexts set the fill before this step's drain, so the image is one step behind
    // energyLevel; without an image the level itself decides.
    float fill = energyLevelImg ? energyLevelImg->fillAmount : energyLevel;
    if (fill <= 0) {
        Time::timeScale = 1;
        SpeedNotice(false);
        SetBool(charAnim, "Falling", true);
        // Closing the gate makes the fall happen once; otherwise the messages and slides below
        // would start again at every step.
        isStartRunning = false;
        Follow(false);
        TabBar(true);
        SlideTo(characterFallMessge, {0, 0}, 0.25f);
        kit::Show(tabName, false);
    }
}

// Called by FoodSelect::Eat. Stopping the run also stops ShowTexts, which would otherwise
// overwrite the rising energy that GraduallyIncreaseEnergy displays.
void CellularRespirationC::EatingOne() {
    // Both blink methods return at once while this is true, so it must be false before the shirt
    // can blink.
    if (auto* f = FoodSelect::instance.get()) f->isCellShow = false;
    isStartRunning = false;
    SetBool(charAnim, "Eating", true);
    Follow(false);
    isFoodDisplayOne = false;
    kit::Show(foodTable, false);
    SlideTo(replinishEnergy, {0, 0}, 1);
    kit::ReportStep(kRunningStep);  // he has eaten: the hint asks for his glowing shirt
}

void CellularRespirationC::ObserveEnergylevelI() {
    // Exactly the upper edge of the first food offer: the next running step subtracts its time
    // first, drops below 500 and opens the table, provided that offer is not yet over.
    _elapsedSeconds = 500;
    energyLevel = 0.6f;
    if (energyLevelImg) energyLevelImg->fillAmount = 0.6f;
    SetText(energyPerText, EnergyText(energyLevel));
    SetText(distanceCoverText, "Distance Covered : " + engine::FormatFixed(distanceCount / 10, 2) + " km");
    if (distanceCoverSlider) distanceCoverSlider->set_value(0.6f);
}

// Puts run, runner, food and screens back to their starting state. It also runs when the sub-tab
// is opened again or the mitochondrion is left, because both go through ResetScene while
// isCellularRespiration is still set.
void CellularRespirationC::ResetCellularRespiration() {
    Time::timeScale = 1;
    SpeedNotice(false);
    isFoodDisplayTwo = isStartRunning = isFoodDisplayOne = false;
    SetBool(charAnim, "Falling", false);
    SetBool(charAnim, "Eating", false);
    SetBool(charAnim, "StartRunning", false);
    kit::Show(startButton, true);
    kit::Show(energyPanel, false);
    _elapsedSeconds = 600;
    energyLevel = 1;
    distanceCount = 0;
    // Must follow the three assignments above, since it copies them into the texts, the bar and
    // the slider.
    ShowTexts();
    Follow(false);
    if (charMan) {
        // Moving the runner alone is not enough: the follower works out his place from travelled
        // and would put him back at the old spot on the next run.
        if (auto* f = charMan->GetComponent<SplineFollower>()) f->travelled = 0;
        if (charStartPos) {
            charMan->transform()->localPosition = charStartPos->transform()->localPosition;
            charMan->transform()->localRotation = charStartPos->transform()->localRotation;
        }
    }
    kit::Show(foodTable, false);
    SlideTo(replinishEnergy, {0, 0}, 1);
    if (auto* f = FoodSelect::instance.get()) {
        // Ends the blink: a call still waiting finds the flag set and returns without scheduling
        // another.
        f->isCellShow = true;
        f->isEnergyIncrease = false;
        kit::Show(f->charShirt, true);
        kit::Show(f->charShirtGlow, false);
        f->tempEnergy = 0;
        kit::ShowAll(f->foodItems, false);
    }
    // Drops this component's own delayed calls, such as a pending MetochordionResetDelay that
    // would start the cycle again.
    CancelInvoke();
    TabBar(true);
    if (backBRespiration) backBRespiration->gameObject()->SetActive(false);
    kit::Show(firstScreenUI, true);
    kit::Show(tabName, false);
    SlideTo(characterFallMessge, {0, -350}, 1);
}

// --- the cell and the mitochondrion ----------------------------------------------------------

void CellularRespirationC::OpenCellView() {
    auto* food = FoodSelect::instance.get();
    if (food) {
        food->isCellShow = true;
        if (food->charCol) food->charCol->set_enabled(false);
    }
    kit::Show(cellStructure, true);
    auto* sub = SelectSubTabManeger::instance.get();
    if (sub) {
        kit::Show(sub->followCam, false);
        kit::Show(sub->mainCam, true);
    }
    SetSolidBackground(true);
    kit::Show(firstScreenUI, false);
    kit::Show(cellularObject, false);
    if (food) {
        kit::Show(food->charShirt, false);
        kit::Show(food->charShirtGlow, true);
    }
    auto* ui = UIManegerLifeProcess::instance.get();
    if (ui) kit::Show(ui->resetButton, false);
    if (sub) kit::Show(sub->camZoomSlider, true);
    LifeProcesses::FrontView();
    if (backBRespiration) backBRespiration->gameObject()->SetActive(true);
    if (ui) kit::Show(ui->lableButton, true);
    if (InInstructionMode()) {
        NextCard();
        Interactable(backBRespiration, false);
    }
    kit::ReportStep(kRunnerStep);  // his body clicked: on to the cell
}

void CellularRespirationC::OpenMitochondrion() {
    TabBar(false);
    // Its Exit leads where the cell's way back did: one button for it, not two.
    if (backBRespiration) backBRespiration->gameObject()->SetActive(false);
    kit::Show(cellMetochondrian, true);
    kit::Show(cellStructure, false);
    kit::Show(respirationFlowChart, true);
    // InstructionInteractibilityDisable may have switched this component off, so it is enabled
    // again for the new view.
    if (auto* m = MouseMovement::instance.get()) m->set_enabled(true);
    if (auto* sub = SelectSubTabManeger::instance.get()) kit::Show(sub->camZoomSlider, true);
    SetBool(cycleAnim, "StartAnim", true);
    if (auto* ui = UIManegerLifeProcess::instance.get()) {
        kit::Show(ui->resetButton, false);
        kit::Show(ui->lableButton, false);
    }
    if (InInstructionMode()) {
        NextCard();
        Interactable(exitRespiration, true);
        Interactable(resetRespiration, false);
        Interactable(playPauseRespiration, false);
    }
    kit::ReportStep(kCellStep);
}

// Restarts the cycle by dropping the animator flag and raising it half a second later; setting it
// to true while it is already true would change nothing. The delayed call is made by name, so the
// string must match the method.
void CellularRespirationC::ResetMetochpndrion() {
    SetBool(cycleAnim, "StartAnim", false);
    Invoke("MetochordionResetDelay", 0.5f);
}

void CellularRespirationC::MetochordionResetDelay() { SetBool(cycleAnim, "StartAnim", true); }

// Freezes all simulated time, not just the cycle. Exit and Reset are locked meanwhile: leaving
// sets timeScale to 1 but does not touch isResPause, and the two would no longer agree.
void CellularRespirationC::PlayPauseRespiration() {
    isResPause = !isResPause;
    Time::timeScale = isResPause ? 0.f : 1.f;
    ShowPlayPause(playPauseRespiration, isResPause);
    Interactable(exitRespiration, !isResPause);
    Interactable(resetRespiration, !isResPause);
}

void CellularRespirationC::ExtiMetochondrion() {
    TabBar(true);
    kit::Show(cellularObject, true);
    kit::Show(cellMetochondrian, false);
    kit::Show(cellStructure, false);
    kit::Show(respirationFlowChart, false);
    auto* sub = SelectSubTabManeger::instance.get();
    if (sub) {
        kit::Show(sub->mainCam, false);
        kit::Show(sub->followCam, true);
        kit::Show(sub->camZoomSlider, false);
        kit::Show(sub->cellularResUI, true);
        // Opens the sub-tab anew, which resets the run through ResetScene and sends the runner
        // back to the start. The reset leaves the cycle animator and the reset button alone, so
        // both are handled below.
        sub->CellularRespirationTab();
    }
    SetBool(cycleAnim, "StartAnim", false);
    if (auto* ui = UIManegerLifeProcess::instance.get()) kit::Show(ui->resetButton, true);
    if (backBRespiration) backBRespiration->gameObject()->SetActive(false);
    kit::Show(firstScreenUI, true);
    kit::Show(tabName, false);
    if (InInstructionMode())
        if (auto* tabs = SelectTabMananger::instance.get())
            if (auto* b = tabs->TabAt(2)) b->interactable = true;
}

// --- food ------------------------------------------------------------------------------------

void FoodSelect::Start() { kit::ShowAll(foodCutPart, true); }

// `rate` is the energy added every 0.07 seconds, starting two seconds after the choice. EatingOne
// comes first so that the run is stopped before the display begins to rise.
void FoodSelect::Eat(int item, float rate, bool asksCard) {
    if (auto* run = CellularRespirationC::instance.get()) run->EatingOne();
    enrgyIncreaseFact = rate;
    if (item < int(foodItems.size())) kit::Show(foodItems[item], true);
    Invoke("EnrgyIncrease", 2);
    if (asksCard) NextCard();
}

void FoodSelect::EnrgyIncrease() {
    isEnergyIncrease = true;
    StartCoroutine(GraduallyIncreaseEnergy());
}

// Adds the gain to the display only; energyLevel stays as it was and the sum is kept in
// tempEnergy. From 0.6 with a rate of 0.003, fifteen rounds, about a second, add 0.045 and the
// text reads "Energy Level 64 %". The loop runs until something clears isEnergyIncrease, as the
// first blink does.
engine::Routine FoodSelect::GraduallyIncreaseEnergy() {
    while (isEnergyIncrease) {
        co_await engine::WaitForSeconds(0.07f);
        tempEnergy += enrgyIncreaseFact;
        if (auto* run = CellularRespirationC::instance.get()) {
            float shown = run->energyLevel + tempEnergy;
            if (run->energyLevelImg) run->energyLevelImg->fillAmount = shown;
            SetText(run->energyPerText, EnergyText(shown));
        }
    }
}

// One half of the blink: this method and DisableHightlight schedule each other every half second,
// so a full cycle takes one second. It also ends the energy rise and makes the runner clickable.
void FoodSelect::HightCharBodyCell() {
    if (isCellShow) return;
    isEnergyIncrease = false;
    if (charCol) charCol->set_enabled(true);
    kit::Show(charShirt, true);
    kit::Show(charShirtGlow, false);
    Invoke("DisableHightlight", 0.5f);
}

void FoodSelect::DisableHightlight() {
    if (isCellShow) return;
    kit::Show(charShirt, false);
    kit::Show(charShirtGlow, true);
    Invoke("HightCharBodyCell", 0.5f);
}

void FoodSelect::FoodPartDisable() { kit::ShowAll(foodCutPart, false); }

void FoodSelect::OnMouseDown() {
    if (auto* run = CellularRespirationC::instance.get()) run->OpenCellView();
}

void CellStructureClick::OnMouseDown() {
    if (auto* run = CellularRespirationC::instance.get()) run->OpenMitochondrion();
}

void CharactorMove::FixedUpdate() {
    if (charRb) charRb->SetPosition(charRb->position() + charRb->forward() * Time::fixedDeltaTime);
}

}  // namespace LifeProcesses
