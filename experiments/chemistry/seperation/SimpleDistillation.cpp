/*
 * Runs one simple distillation from the pour to the nearly dry flask, and puts the bench back for
 * another. Each stage opens the next through a flag or a button lock: the pour's end lets the
 * thermometer be set, setting it unlocks the water button, water arms the burner, and the lit
 * burner starts the climb of the reading. Once the reading passes the boiling point of the mixture
 * that was added, vapour and later drops start on timers, and a once-a-second loop moves the
 * liquid levels until the flask's limit ends the run. The burner, the thermometer and the two
 * tubes reach each other through their static instances. Liquid levels run backwards throughout: a
 * larger fill value means less liquid, so filling subtracts and emptying adds.
 */
#include "experiments/chemistry/seperation/SimpleDistillation.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/seperation/Apparatus.h"
#include "experiments/chemistry/seperation/Bench.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace Seperation {

namespace {
// The bench's shared label switch is set together with the apparatus's own label, so callers pass
// the same state for both.
void Hover(engine::GameObject* info, bool on) {
    if (auto* ui = BenchUi()) kit::Show(ui->hideLabelsMouseOver, on);
    kit::Show(info, on);
}
}  // namespace

// The mercury step is a separate number and is not worked out from the degrees, so a change to one
// climb rate needs the other looked at too. A value outside the cases gives nothing, and the
// caller then keeps the level it had.
std::optional<BurnerLevel> BurnerLevelFor(int value) {
    switch (value) {
        case 0: return BurnerLevel{0.2f, 1, 0.0022f};
        case 1: return BurnerLevel{0.4f, 2, 0.0033f};
        case 2: return BurnerLevel{0.6f, 3, 0.0066f};
        default: return std::nullopt;
    }
}

// Rounds to the nearest whole degree, so 51.6 while rising reads "52 ° c" and 22 at rest reads
// "22° c".
std::string ReadingText(float celsius, bool rising) {
    return std::to_string(static_cast<long long>(std::lround(celsius))) + (rising ? " \u00b0 c" : "\u00b0 c");
}

// ---- the burner ----

void BurnerController::Awake() {
    Thin::Awake();
    SetFill(condenserWaterFill.get(), condenserWaterFillValue);
}

// The size is recorded even when there is no flame object to scale. Only the height changes: size
// 0.2 gives 0.05 + 0.12 * 0.2 = 0.074, and 0.6 gives 0.122.
void BurnerController::SetFlame(float size) {
    flameSize = size;
    if (!burnerFlame) return;
    // The flame's height follows its size: 0.2 a small blue cone, 0.6 a tall one.
    engine::Transform* t = burnerFlame->transform();
    engine::Vector3 s = t->localScale;
    s.y = 0.05f + 0.12f * size;
    t->localScale = s;
}

void BurnerController::OnMouseDown() {
    // WaterInClick sets isBurnerButtonClick, so a press before the condenser has been given water
    // does nothing, and neither does a press while the burner is already lit.
    if (!isBurnerButtonClick || isBurnerOn) return;
    isBurnerOn = true;
    Paint(burnerButtonObject.get(), onButtonMat);
    kit::Show(burnerFlame, true);
    SetFlame(0.2f);
    kit::Show(burnerLevelContainer, true);
    // These are the values of level 0, matching the 0.2 flame set above. They go in before
    // StartRising so that the first tick already uses them; moving the slider later replaces them
    // while the climb goes on.
    if (auto* t = ThermometerController::instance.get()) {
        t->tempretureIncreaseFactor = 1;
        t->mercuryIncrease = t->mercuryLevelIncreaseLow;
        t->StartRising();
    }
    if (auto* tour = BenchTour(); tour && InTour()) {
        kit::Show(tour->burnerOnClickI, false);
        SetLocked(burnerLevelSlider.get(), false);
        kit::Show(tour->burnerSliderClickI, true);
    }
    kit::ReportStep(kLightBurner);
}

// isWaterInClick is both the guard against a second click and the condition that keeps
// FillCondenser running, and it drops after 4 s. From then on the button's lock is what holds off
// another click. The burner is armed at once, without waiting for the condenser to fill.
void BurnerController::WaterInClick() {
    if (isWaterInClick) return;
    SetLocked(waterInButton.get(), true);
    isWaterInClick = true;
    StartCoroutine(FillCondenser());
    // Invoke finds its method by this string, so renaming a method called this way means changing
    // the string as well.
    Invoke("StopWaterFillCondenser", 4);
    isBurnerButtonClick = true;
    if (auto* tour = BenchTour()) TourSwap(tour->waterInClickI.get(), tour->burnerOnClickI.get());
    kit::ReportStep(kWaterIn);
}

// Starts from the level now drawn and lowers it by 0.05 every 0.3 s. The 4 s before the flag drops
// allow about 14 steps, which takes the default 0.7 down to about 0. The loop has no limit of its
// own, so the delay and the step size belong together.
engine::Routine BurnerController::FillCondenser() {
    float level = FillOf(condenserWaterFill.get());
    while (isWaterInClick) {
        level -= 0.05f;
        SetFill(condenserWaterFill.get(), level);
        co_await engine::WaitForSeconds(0.3f);
    }
}

void BurnerController::StopWaterFillCondenser() { isWaterInClick = false; }

// The argument is ignored and the level is read from the slider itself, cut down to a whole
// number.
void BurnerController::BurnerFlameLevel(int) {
    if (!burnerLevelSlider) return;
    const int value = static_cast<int>(burnerLevelSlider->value());
    std::optional<BurnerLevel> level = BurnerLevelFor(value);
    if (!level) return;
    SetFlame(level->flameSize);
    if (auto* t = ThermometerController::instance.get()) {
        t->tempretureIncreaseFactor = level->degreesPerTick;
        t->mercuryIncrease = level->mercuryStep;
    }
    // In the tour the highest level is the one that moves the hints on; the slider is then locked
    // there, so the guided run climbs at 3 degrees a tick.
    if (value == 2)
        if (auto* tour = BenchTour(); tour && InTour()) {
            SetLocked(burnerLevelSlider.get(), true);
            kit::Show(tour->burnerSliderClickI, false);
            kit::Show(tour->observeTempreturevalueI, true);
        }
    // Checked first because the slider can be moved many times: once the guidance has left this
    // step, further moves neither report it nor queue the observation hints again.
    if (kit::AtStep(kBurnerLevel)) {
        kit::ReportStep(kBurnerLevel);
        Invoke("ObserveBoardTemCHelp", ObserveDelay());
    }
}

// Second link of a delayed chain: the slider step leads here and this leads to the flask hint. If
// the guidance has moved elsewhere during the delay, the chain ends here.
void BurnerController::ObserveBoardTemCHelp() {
    if (!kit::AtStep(kWatchThermometer)) return;
    kit::ReportStep(kWatchThermometer);
    Invoke("ObserveFlaskCHelp", ObserveDelay());
}

void BurnerController::ObserveFlaskCHelp() { kit::ReportStepAtGate(kWatchFlask); }

// Called from the thermometer's Rise loop. Clearing isTempIncrease ends that loop, which holds the
// reading at its boiling value. The second vapour follows after 5 s and the drops after 20 s; both
// are pending calls that a reset has to cancel.
void BurnerController::StartBoiling() {
    if (auto* t = ThermometerController::instance.get()) {
        t->isTempIncrease = false;
        t->isTempVaryStart = true;
        kit::Show(t->bubbleParticleSystem, true);
    }
    // The mixture boils at its boiling point whatever the level: the slider stays at the level the
    // flame burns at, locked.
    SetLocked(burnerLevelSlider.get(), true);
    kit::Show(particleBubblePS, true);
    kit::Show(smokePsContainer_one, true);
    Invoke("EnableSmokeParticleSS", 5);
    Invoke("EnableWaterDrop", 20);
}

void BurnerController::EnableSmokeParticleSS() { kit::Show(smokePsContainer_two, true); }

void BurnerController::EnableWaterDrop() {
    // The call comes 20 s after boiling began, so a run that has ended by then gets no drops.
    if (!isSimpleDistillationStart) return;
    isWaterColledted = true;
    kit::Show(waterPsContainer, true);
    drips = 0;
    StartCoroutine(Collect());
}

engine::Routine BurnerController::Collect() {
    auto* acetone = AcetoneSolutionTestTube::instance.get();
    auto* salt = SaltWaterTestTube::instance.get();
    const bool isAcetone = acetone && acetone->added;
    while (isWaterColledted) {
        co_await engine::WaitForSeconds(1);
        // The flag can drop during the wait; without this second look one more tick would be
        // counted and drawn after the end.
        if (!isWaterColledted) break;
        ++drips;
        if (isAcetone) {
            acetoneFlaskCollect -= 0.002f;
            bubbleSize -= 0.005f;
            acetoneFlask += 0.002f;
            SetFill(acetone->collectLiquid.get(), acetoneFlaskCollect);
            SetFill(acetone->flaskLiquid.get(), acetoneFlask);
            if (acetoneFlask > 0.8f) StopSeperationProcess();
        } else if (salt) {
            saltFlaskAddCollect -= 0.005f;
            bubbleSize -= 0.003f;
            saltFlask += 0.0065f;
            SetFill(salt->collectLiquid.get(), saltFlaskAddCollect);
            SetFill(salt->flaskLiquid.get(), saltFlask);
            // The crystals come in two stages, the second replacing the first. At 0.0065 a tick
            // from 0.687, the first shows on tick 24 (0.843) and the second on tick 27 (0.8625).
            // The bubbles are cut to zero at the first stage.
            if (saltFlask > 0.84f) {
                kit::Show(saltCollected_One, true);
                bubbleSize = 0;
            } else {
                kit::Show(saltCollected_One, false);
            }
            if (saltFlask > 0.86f) {
                kit::Show(saltCollected_One, false);
                kit::Show(saltCollected_Two, true);
            } else {
                kit::Show(saltCollected_Two, false);
            }
            if (saltFlask > 0.88f) StopSeperationProcess();
        }
        // This also runs on the tick that called StopSeperationProcess. By then bubbleSize is no
        // longer above zero for either mixture (acetone uses up its 0.2 in about 40 ticks), so the
        // bubbles just hidden are not shown again.
        kit::Show(particleBubblePS, bubbleSize > 0);
    }
}

// Ends the run but keeps the final levels and crystals in view; ResetSimpleDistillation is what
// puts them back. Clearing isWaterColledted makes the Collect loop that calls this finish after
// its current pass.
void BurnerController::StopSeperationProcess() {
    isWaterColledted = false;
    isSimpleDistillationStart = false;
    isBurnerOn = false;
    Paint(burnerButtonObject.get(), offButtonMat);
    kit::Show(burnerFlame, false);
    kit::Show(burnerLevelContainer, false);  // the burner is out: it has no level
    kit::Show(smokePsContainer_one, false);
    kit::Show(smokePsContainer_two, false);
    kit::Show(waterPsContainer, false);
    kit::Show(particleBubblePS, false);
    // The finish banner is the one card: the run's hint goes as it comes.
    if (auto* help = framework::ContextualHelpSystem::instance.get()) help->HideGuidanceText_Separately();
    SlideMessage(seperationFinishMessage.get(), true);
    // With isSimpleDistillationStart cleared above, a tube could be picked up and poured again
    // over the finished result. Both stay unclickable until ResetTube allows clicks again.
    if (auto* a = AcetoneSolutionTestTube::instance.get()) SetClickable(a->gameObject(), false);
    if (auto* s = SaltWaterTestTube::instance.get()) SetClickable(s->gameObject(), false);
    if (auto* t = ThermometerController::instance.get()) kit::Show(t->bubbleParticleSystem, false);
    if (auto* tour = BenchTour(); tour && InTour()) {
        kit::Show(tour->observeTempreturevalueI, false);
        if (auto* ui = BenchUi()) SetLocked(ui->resetButton.get(), false);
        kit::Show(tour->resetExperiment, true);
    }
}

void BurnerController::ResetSimpleDistillation() {
    engine::Time::timeScale = 1;
    // Both calls are needed: the first ends the running FillCondenser and Collect loops, the
    // second drops the delayed vapour, drop and hint calls, which would otherwise arrive in the
    // next run.
    StopAllCoroutines();
    CancelInvoke();
    isSimpleDistillationStart = isBurnerOn = isBurnerButtonClick = false;
    // The water button stays locked until the thermometer is set again, which keeps the order of
    // the stages in a repeated run.
    SetLocked(waterInButton.get(), true);
    SlideMessage(seperationFinishMessage.get(), false);
    kit::Show(burnerFlame, false);
    kit::Show(saltCollected_One, false);
    kit::Show(saltCollected_Two, false);
    kit::Show(burnerLevelContainer, false);
    kit::Show(smokePsContainer_one, false);
    kit::Show(smokePsContainer_two, false);
    kit::Show(waterPsContainer, false);
    kit::Show(particleBubblePS, false);
    Paint(burnerButtonObject.get(), offButtonMat);
    if (auto* t = ThermometerController::instance.get()) t->ResetThermometer();
    if (burnerLevelSlider) {
        burnerLevelSlider->set_value(0);
        SetLocked(burnerLevelSlider.get(), false);
    }
    // Every run distils from the level the first run does, so runs after a reset read the same.
    acetoneFlask = saltFlask = distilFrom;
    isWaterColledted = false;
    acetoneFlaskCollect = saltFlaskAddCollect = solutionCollectedValue;
    isWaterInClick = false;
    SetFill(condenserWaterFill.get(), condenserWaterFillValue);
    // The casts give both entries the common base type, which the braced list needs to be looped
    // over. ResetTube redraws the collecting flask from solutionCollectedValue.
    for (MixtureTube* tube : {static_cast<MixtureTube*>(AcetoneSolutionTestTube::instance.get()),
                              static_cast<MixtureTube*>(SaltWaterTestTube::instance.get())})
        if (tube) tube->ResetTube();
    bubbleSize = 0.2f;
    drips = 0;
}

// ---- the thermometer ----

void ThermometerController::Awake() {
    Thin::Awake();
    // Taken before any carry or placement moves the thermometer; ResetThermometer sends it back
    // here.
    restPosition = transform()->localPosition;
}

void ThermometerController::Start() {
    ShowReading(false);
    tempretureIncreaseFactor = 1;
    ShowMercury();
}

void ThermometerController::ShowReading(bool rising) {
    kit::SetText(kit::FindTextComponent(thermometerText.get()), ReadingText(thermometerStatingTemp, rising));
}

// At the starting level the height is 0.06. After 29 ticks at the low step of 0.0022 the level is
// -0.2348 and the height 0.06 + 0.0638 * 1.2, about 0.137.
void ThermometerController::ShowMercury() {
    if (!thermometerMercuryObejct) return;
    // mercuryLevel runs from -0.171 (22 degrees) down as the reading rises; the column drawn grows
    // from the bulb by 1.2 m per unit of it.
    engine::Transform* t = thermometerMercuryObejct->transform();
    engine::Vector3 s = t->localScale, p = t->localPosition;
    const float h = 0.06f + (-0.171f - mercuryLevel) * 1.2f;
    // Scale and position both take half the height, so a mesh two units tall and centred on its
    // origin keeps its foot at y = 0 as it grows. Change the two together.
    s.y = h / 2;
    p.y = h / 2;
    t->localScale = s;
    t->localPosition = p;
}

void ThermometerController::OnMouseDown() {
    // isThermometerPlace means that the thermometer may be placed, not that it has been: the end
    // of a pour sets it and Place clears it.
    if (isThermometerPlace) carry_.Press(transform());
}

void ThermometerController::OnMouseDrag() { carry_.Drag(transform()); }

void ThermometerController::OnMouseUp() {
    if (!carry_.Held()) return;
    const engine::Vector3 from = carry_.start();
    const bool click = carry_.Release();
    // A plain click places the thermometer from wherever it stands; a drag has to end within
    // dropRadius of the target. Without a target only the click works, and any other release
    // glides back to where the carry began.
    if (click || (dropTarget && AcrossView(transform()->position(), dropTarget->transform()->position()) < dropRadius)) {
        Place();
        return;
    }
    engine::DOMove(transform(), from, 0.5f);
}

void ThermometerController::Place() {
    if (!isThermometerPlace) return;
    if (auto* b = BurnerController::instance.get()) {
        SetLocked(b->waterInButton.get(), false);
        // Draws both flasks at the level from which Collect will count. The pour leaves the flask
        // near 0.75 while the run starts from 0.687, so without this the level would jump on the
        // first tick of distillate.
        if (auto* a = AcetoneSolutionTestTube::instance.get()) SetFill(a->flaskLiquid.get(), b->acetoneFlask);
        if (auto* s = SaltWaterTestTube::instance.get()) SetFill(s->flaskLiquid.get(), b->saltFlask);
    }
    isThermometerPlace = false;
    setThermometer = true;
    engine::DOLocalMove(transform(), placedPosition, 1);
    kit::Show(thermometerInfo, false);
    if (auto* ui = BenchUi()) kit::Show(ui->hideLabelsMouseOver, false);
    if (auto* tour = BenchTour()) TourSwap(tour->thermometerClickI.get(), tour->waterInClickI.get());
    kit::ReportStep(kPlaceThermometer);
}

void ThermometerController::OnMouseEnter() { Hover(thermometerInfo.get(), isThermometerPlace); }
void ThermometerController::OnMouseExit() { Hover(thermometerInfo.get(), false); }

void ThermometerController::StartRising() {
    // Keeps a second Rise loop from starting beside the first, which would double the speed of the
    // climb.
    if (isTempIncrease) return;
    isTempIncrease = true;
    StartCoroutine(Rise());
}

// The rate and the mercury step are read afresh on each tick, so a slider move takes effect at the
// next one.
engine::Routine ThermometerController::Rise() {
    while (isTempIncrease) {
        co_await engine::WaitForSeconds(1);
        if (!isTempIncrease) break;
        thermometerStatingTemp += tempretureIncreaseFactor;
        ShowReading(true);
        mercuryLevel -= mercuryIncrease;
        ShowMercury();
        auto* a = AcetoneSolutionTestTube::instance.get();
        auto* s = SaltWaterTestTube::instance.get();
        auto* b = BurnerController::instance.get();
        // The reading has to go past the boiling point, not just reach it. Water at 3 degrees a
        // tick from 22 stands at exactly 100 after 26 ticks and boils on tick 27 at 103; acetone
        // at 1 degree a tick boils on tick 29 at 51. The added flag makes sure that only a mixture
        // that was poured can boil.
        const bool acetoneBoils = a && a->added && b && thermometerStatingTemp > b->acetoneBoilingTemp;
        const bool waterBoils = s && s->added && b && thermometerStatingTemp > b->waterBoilingTemp;
        if (acetoneBoils || waterBoils) {
            b->StartBoiling();
            if (acetoneBoils) StartCoroutine(CoolByOne());
        }
    }
}

// Used for acetone alone: a second after boiling begins the stored reading drops, for example from
// 51 to 50.
engine::Routine ThermometerController::CoolByOne() {
    co_await engine::WaitForSeconds(1);
    thermometerStatingTemp = thermometerStatingTemp == 60 ? 57 : thermometerStatingTemp - 1;
}

void ThermometerController::ResetThermometer() {
    // Also drops a waiting CoolByOne, which would otherwise take a degree off the 22 restored
    // below.
    StopAllCoroutines();
    isTempIncrease = isTempVaryStart = false;
    thermometerStatingTemp = 22;
    ShowReading(false);
    mercuryLevel = -0.171f;
    ShowMercury();
    setThermometer = false;
    isThermometerPlace = false;
    engine::DOLocalMove(transform(), restPosition, 0.5f);
    kit::Show(bubbleParticleSystem, false);
}

// ---- the mixtures' tubes ----

void MixtureTube::Awake() {
    restPosition_ = transform()->localPosition;
    restEuler_ = transform()->localEulerAngles();
}

// The collecting flask's starting level belongs to the burner, so it is left as it is when there
// is no burner instance.
void MixtureTube::Start() {
    SetFill(flaskLiquid.get(), solutionAddFlaskStart);
    SetFill(tubeLiquid.get(), testTubeFillStartValue);
    if (auto* b = BurnerController::instance.get()) SetFill(collectLiquid.get(), b->solutionCollectedValue);
}

MixtureTube* MixtureTube::Other() const {
    if (IsAcetone()) return SaltWaterTestTube::instance.get();
    return AcetoneSolutionTestTube::instance.get();
}

void MixtureTube::OnMouseDown() {
    auto* b = BurnerController::instance.get();
    // The burner's run flag is shared by both tubes, so once either has been poured neither can be
    // picked up until the run is over.
    if (b && !b->isSimpleDistillationStart) carry_.Press(transform());
}

void MixtureTube::OnMouseDrag() { carry_.Drag(transform()); }

void MixtureTube::OnMouseUp() {
    if (!carry_.Held()) return;
    const engine::Vector3 from = carry_.start();
    const bool click = carry_.Release();
    if (click || (dropTarget && AcrossView(transform()->position(), dropTarget->transform()->position()) < dropRadius)) {
        StartPour();
        return;
    }
    engine::DOMove(transform(), from, 0.5f);
}

// Claims the run for this tube. The run flag is tested again here and set before the pour begins,
// and added is what later tells Rise and Collect which mixture is in the flask. The other tube's
// flask, collector, caption and structure are hidden so that one set is in view.
void MixtureTube::StartPour() {
    auto* b = BurnerController::instance.get();
    if (!b || b->isSimpleDistillationStart) return;
    b->isSimpleDistillationStart = true;
    added = true;
    kit::Show(flaskObject, true);
    kit::Show(collectObject, true);
    kit::Show(captionText, true);
    kit::Show(structure, true);
    if (MixtureTube* other = Other()) {
        kit::Show(other->flaskObject, false);
        kit::Show(other->collectObject, false);
        kit::Show(other->captionText, false);
        kit::Show(other->structure, false);
    }
    kit::Show(solutionInfo, false);
    pouring = true;
    StartCoroutine(Pour());
    AfterPourStarted();
    kit::ReportStep(kPourMixture);
}

void MixtureTube::OnMouseEnter() {
    const bool on = !added;
    if (auto* ui = BenchUi()) kit::Show(ui->hideLabelsMouseOver, on);
    kit::Show(solutionInfo, on);
}
void MixtureTube::OnMouseExit() { Hover(solutionInfo.get(), false); }

// The pour: carried over the funnel and tipped (1 s), the flask filling while it pours, then set
// upright and carried back to its rack; the thermometer may then be set.
engine::Routine MixtureTube::Pour() {
    engine::DOLocalMove(transform(), pourPosition, 1);
    engine::DOLocalRotate(transform(), pourEuler, 1);
    co_await engine::WaitForSeconds(1.1f);
    ShowLevel();
    co_await engine::WaitForSeconds(2.6f);
    StopFlaskFilling();
    engine::DOLocalRotate(transform(), restEuler_, 0.8f);
    engine::DOLocalMove(transform(), restPosition_, 1);
    co_await engine::WaitForSeconds(1.1f);
    ActivateThermometer();
}

void MixtureTube::ShowLevel() {
    filling = true;
    StartCoroutine(FillFlask());
}

engine::Routine MixtureTube::FillFlask() {
    float level = solutionAddFlaskStart;
    const float tubeFrom = testTubeFillStartValue;
    while (filling && level > 0.75f) {
        SetFill(flaskLiquid.get(), level);
        // The tube empties as the flask fills.
        const float poured = (solutionAddFlaskStart - level) / std::max(solutionAddFlaskStart - 0.75f, 0.01f);
        SetFill(tubeLiquid.get(), tubeFrom + (testTubeFillEmptyValue - tubeFrom) * poured);
        level -= 0.01f;
        co_await engine::WaitForSeconds(0.1f);
    }
}

// Sets the tube to its empty value outright, since the stepped fill ends just short of it.
void MixtureTube::StopFlaskFilling() {
    filling = false;
    SetFill(tubeLiquid.get(), testTubeFillEmptyValue);
}

void MixtureTube::ActivateThermometer() {
    pouring = false;
    if (auto* t = ThermometerController::instance.get()) t->isThermometerPlace = true;
    AfterThermometerAllowed();
}

void MixtureTube::ResetTube() {
    // Stops a pour midway; left running, it would reach ActivateThermometer and allow the
    // thermometer in a run that has no mixture yet.
    StopAllCoroutines();
    filling = pouring = added = false;
    transform()->localPosition = restPosition_;
    transform()->SetLocalEulerAngles(restEuler_);
    SetFill(flaskLiquid.get(), solutionAddFlaskStart);
    SetFill(tubeLiquid.get(), testTubeFillStartValue);
    kit::Show(flaskObject, false);
    kit::Show(structure, false);
    kit::Show(collectObject, false);
    kit::Show(captionText, false);
    if (auto* b = BurnerController::instance.get()) SetFill(collectLiquid.get(), b->solutionCollectedValue);
    SetClickable(gameObject(), true);
}

// The salt water tube keeps the empty base versions of these two hooks, so the tour's hints around
// the pour follow the acetone tube alone.
void AcetoneSolutionTestTube::AfterPourStarted() {
    if (auto* tour = BenchTour(); tour && InTour()) kit::Show(tour->cubeClickI, false);
}

void AcetoneSolutionTestTube::AfterThermometerAllowed() {
    if (auto* tour = BenchTour(); tour && InTour()) kit::Show(tour->thermometerClickI, true);
}

void AcetoneSolutionTestTube::EnableAcetone3dStructure() {
    kit::Show(acetone3dStructure, true);
    kit::Show(structure, false);
    if (auto* cam = engine::Camera::main(); cam && acetoneCloseViewPos)
        engine::DOMove(cam->transform(), acetoneCloseViewPos->transform()->localPosition, 1);
}

}  // namespace Seperation
