/*
 * Runs the drop of the ball and the feather from release to reset. PlayPause reads the air amount
 * once, gives both bodies their damping and first speed, and sets isObjectDrop; while that flag
 * stands, FixedUpdate advances the stopwatch and the red arrow. The crate's trigger reports the
 * two landings by tag, and the feather's landing clears the flag. ResetAir must then hold the
 * bodies again and unlock the controls before another drop. When the guided tour is on, each of
 * these steps also swaps hints and locks the controls that are not yet due.
 */
#include "experiments/physics/friction/AirMedium.h"

#include <cmath>

#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/friction/Camera.h"
#include "experiments/physics/friction/FrictionMath.h"
#include "experiments/physics/friction/LabUI.h"

namespace Friction {

using Tour = InstructionDataScriptFriction;

namespace {
// Used for the ride during the fall and again for the closing glide after the feather's landing.
constexpr float kRideSeconds = 10;

// Freezes a body or lets it go. Holding also clears both velocities, so that no spin or speed from
// the last fall survives into the next; PlayPause sets a new linear velocity but no angular one.
void Hold(const engine::Ref<engine::Rigidbody>& body, bool held) {
    if (!body) return;
    body->isKinematic = held;
    if (held) {
        body->SetVelocity({0, 0, 0});
        body->SetAngularVelocity({0, 0, 0});
    }
}
}  // namespace

void GravitationalHandler::Start() {
    if (airBarSlider)
        airBarSlider->onValueChanged.AddListener([this](float v) { OnSliderValuChangeHideContextual(v); });
    // The red arrow starts at its length, none: a first drop in a vacuum shows no air resistance.
    if (airFrictionArrowRed) airFrictionArrowRed->transform()->localScale = {1, arrowScale, 1};
    // Where the frame's reset puts the ball and the feather back: where the scene starts them.
    if (_ball && _feather) {
        // Taken in local space, and restored there by ResetAir. Both objects must be present,
        // since startsTaken_ vouches for the pair.
        ballStart_ = _ball->transform()->localPosition;
        featherStart_ = _feather->transform()->localPosition;
        ballTurn_ = _ball->transform()->localRotation;
        featherTurn_ = _feather->transform()->localRotation;
        startsTaken_ = true;
    }
}

void GravitationalHandler::OnSliderValuChangeHideContextual(float value) {
    // The step counts once the value passes a quarter of the slider's range: with a maximum of 2
    // the mark is 0.5, so 1 reports it and 0 does not.
    if (airBarSlider && value > 0.25f * airBarSlider->maxValue) kit::ReportStep(kAirSet);
}

void GravitationalHandler::PlayPause() {
    // Set before the early return below, so that resuming after PauseScene restores the speed the
    // fall had, half or full.
    engine::Time::timeScale = isSlowMotion ? 0.5f : 1.f;
    kit::Show(playPauseButton, false);
    kit::Show(pauseButton, true);
    // Play after Pause goes on with the fall where it stands: starting it again would throw the
    // camera back to the top of its ride and the bodies back to their first speed.
    if (isObjectDrop) return;
    // ResetAir leaves Pause visible but locked; the first Play of a drop unlocks it.
    Usable(ButtonOn(pauseButton), true);
    // AssumptionClick is a toggle. Forcing the flag to true first makes the call close the panel
    // whatever its state was, and skips the tour steps that belong to opening it.
    isAssumptionClick = true;
    AssumptionClick();
    // From here FixedUpdate counts the stopwatch, and a further PlayPause is taken as a resume.
    isObjectDrop = true;
    Usable(slowMotionButton.get(), false);
    kit::ReportStep(kDropped);
    if (CameraSwitchFriction* views = CameraSwitchFriction::instance.get()) {
        // The jump comes before the glide because a glide starts from wherever the camera stands.
        views->PlaceAt(views->airStartPos.get());
        views->GlideTo(views->airLastPos.get(), kRideSeconds);
    }
    VaccumeAir* air = VaccumeAir::instance.get();
    // The row for the chosen amount supplies everything the fall needs. It is read just this once,
    // which is why the amount's controls are locked at the end of this method. Without a
    // VaccumeAir the amount is taken as 0.
    if (const AirAmount* a = AirAmountFor(air ? air->Amount() : 0)) {
        kit::Show(fetherWithBall, !a->air);
        kit::Show(fetherWithouthBall, a->air);
        // Rows are told apart by address: the flag is set when the row in use is the very one that
        // AirAmountFor returns for 1 or for 2.
        isFrictionFifty = a == AirAmountFor(1);
        isFrictionHundred = a == AirAmountFor(2);
        kit::Show(weightArrowBlue, true);
        kit::Show(airFrictionText, a->air);
        kit::Show(airFrictionArrowRed, true);
        Usable(fallButton.get(), false);
        // The table gives the first speed as a number of steps, turned into a velocity by the
        // length of a physics step: 50 steps at 0.02 s would be 1 unit per second downwards.
        const float step = engine::Time::fixedDeltaTime;
        if (_ball_rigidbody) {
            _ball_rigidbody->isKinematic = false;
            _ball_rigidbody->drag = a->ballDamping;
            _ball_rigidbody->SetVelocity(engine::Vector3::down() * a->ballStartSteps * step);
        }
        if (_feather_rigidbody) {
            _feather_rigidbody->isKinematic = false;
            _feather_rigidbody->drag = a->featherDamping;
            _feather_rigidbody->SetVelocity(engine::Vector3::down() * a->featherStartSteps * step);
        }
        // What FixedUpdate adds to the red arrow on each physics step. It is zero for any other
        // amount, so the arrow then keeps its length.
        frictionArrowValue = a == AirAmountFor(1) ? _arrowFFifty : a == AirAmountFor(2) ? _arrowFHundred : 0;
    }
    // The tour moves on from dropping to observing, and Pause is locked so that the fall runs
    // through.
    if (Tour::IsOn()) {
        Tour::Hint(&Tour::objectDropI, false);
        Usable(ButtonOn(pauseButton), false);
        Tour::Hint(&Tour::observeDropI, true);
    }
    if (air) Usable(air->airRemoveSlider.get(), false);
    Usable(increaseAirButton.get(), false);
    Usable(decreaseAirButton.get(), false);
}

void GravitationalHandler::PlaySlowMotion() {
    // The flag must be set before PlayPause, which derives the time scale from it and would
    // otherwise go back to full speed. It stays set until ResetAir, so a paused slow fall resumes
    // slowly.
    isSlowMotion = true;
    engine::Time::timeScale = 0.5f;
    PlayPause();
    if (Tour::IsOn()) {
        Tour::Hint(&Tour::slowMotionDropI, false);
        Usable(slowMotionButton.get(), false);
        Usable(ButtonOn(pauseButton), false);
    }
}

void GravitationalHandler::PauseScene() {
    // isObjectDrop is left as it is, and that is how the next PlayPause knows to resume rather
    // than start over.
    engine::Time::timeScale = 0;
    kit::Show(playPauseButton, true);
    kit::Show(pauseButton, false);
}

void GravitationalHandler::AssumptionClick() {
    // The state before the toggle decides: an open panel closes and nothing more happens, while
    // opening it during the tour also leads on to the step that raises the air amount.
    const bool wasOpen = isAssumptionClick;
    isAssumptionClick = !isAssumptionClick;
    kit::Show(assumptionPanel, !wasOpen);
    if (wasOpen || !Tour::IsOn()) return;
    Usable(assumptionButton.get(), false);
    Tour::Hint(&Tour::assumptionI, false);
    Tour::Hint(&Tour::increaseAirI, true);
    Usable(increaseAirButton.get(), true);
}

void GravitationalHandler::FixedUpdate() {
    if (!isObjectDrop) return;
    ++steps_;
    // The time is recomputed from the step count: 150 steps of 0.02 s give 3 s.
    const double t = steps_ * static_cast<double>(engine::Time::fixedDeltaTime);
    timerCount = static_cast<float>(t);
    const std::string text = StopwatchText(t);
    // The cast drops the fraction, so 75 s gives 1 minute.
    minutes = engine::FormatPadded(static_cast<int>(t / 60), 2);
    // The text is cut at its first and last space. From a text shaped like "00 : 000" this takes
    // "00" and "000".
    secounds = text.substr(0, text.find(' '));
    miliSecounds = text.substr(text.rfind(' ') + 1);
    if (timerValue) kit::SetText(timerValue.get(), text);
    // The arrow grows from 0 by 0.0025 per step until it has passed its limit, so about 200 steps
    // for the fifty flag and about 300 for the hundred flag. With neither flag set it does not
    // grow.
    if ((isFrictionFifty && arrowScale <= 0.5f) || (isFrictionHundred && arrowScale <= 0.75f)) {
        arrowScale += frictionArrowValue;
        if (airFrictionArrowRed) airFrictionArrowRed->transform()->localScale = {1, arrowScale, 1};
    }
}

// The ball's landing leaves isObjectDrop set, so the stopwatch runs on until the feather is down.
// From isExperimentDone on, the crate's hover caption stays hidden until the reset.
void GravitationalHandler::BallLanded() {
    isExperimentDone = true;
    if (CameraSwitchFriction* views = CameraSwitchFriction::instance.get(); views && views->mainCam)
        views->mainCam->transform()->SetParent(nullptr);
    if (_ball_rigidbody) _ball_rigidbody->isKinematic = false;
    if (_feather_rigidbody) _feather_rigidbody->isKinematic = false;
    if (ObjectMouseHover* crate = ObjectMouseHover::instance.get()) {
        kit::Show(crate->boxWithoutFracture, false);
        kit::Show(crate->boxWithFracture, true);
    }
    // Both are locked from the ball's landing on; ResetAir makes Play usable again.
    Usable(ButtonOn(playPauseButton), false);
    Usable(ButtonOn(pauseButton), false);
    // The caption the drop chose (vacuum or air) stays: the landing changes nothing it says.
}

void GravitationalHandler::FeatherLanded() {
    // A feather resting in the crate can touch its trigger again: only the first landing counts.
    if (!isObjectDrop) return;
    // Stops the stopwatch and the arrow's growth, both of which FixedUpdate runs under this flag.
    isObjectDrop = false;
    // At rest in the crate the feather meets no more air resistance: its bar and caption go, the weight
    // stays.
    kit::Show(airFrictionArrowRed, false);
    kit::Show(airFrictionText, false);
    if (CameraSwitchFriction* views = CameraSwitchFriction::instance.get())
        views->GlideTo(views->airCloseViewPos.get(), kRideSeconds);
    if (!Tour::IsOn()) return;
    Tour::Hint(&Tour::observeDropI, false);
    // The tour drops twice, first at full speed and then slowly. After the first landing it asks
    // for the reset, which leads to the slow drop; after the slow one it is finished.
    if (isSlowMotion) {
        Tour::Hint(&Tour::instructionDoneM, true);
    } else {
        Tour::Hint(&Tour::resetClickI, true);
        if (UIManager* ui = UIManager::instance.get()) Usable(ui->resetButton.get(), true);
    }
}

void GravitationalHandler::ResetAir() {
    // The dereferences below rely on this flag, which Start sets only when it found both objects.
    if (startsTaken_) {
        _ball->transform()->localPosition = ballStart_;
        _ball->transform()->localRotation = ballTurn_;
        _feather->transform()->localPosition = featherStart_;
        _feather->transform()->localRotation = featherTurn_;
    }
    // Held from here, the bodies stay at their start places until PlayPause clears isKinematic.
    Hold(_ball_rigidbody, true);
    Hold(_feather_rigidbody, true);
    if (airBarSlider) airBarSlider->set_value(0);
    isExperimentDone = false;
    kit::Show(breakpoint, false);
    frictionArrowValue = 0;
    arrowScale = 0;
    if (airFrictionArrowRed) airFrictionArrowRed->transform()->localScale = {1, 0, 1};
    kit::Show(weightArrowBlue, false);
    kit::Show(airFrictionArrowRed, false);
    kit::Show(airFrictionText, false);
    Usable(slowMotionButton.get(), true);
    // Before a drop the panel offers Drop alone: Pause stands there, locked, until the bodies fall.
    kit::Show(playPauseButton, false);
    kit::Show(pauseButton, true);
    isSlowMotion = false;
    Usable(ButtonOn(playPauseButton), true);
    Usable(ButtonOn(pauseButton), false);
    Usable(fallButton.get(), true);
    VaccumeAir* air = VaccumeAir::instance.get();
    if (air) Usable(air->airRemoveSlider.get(), true);
    Usable(increaseAirButton.get(), true);
    Usable(decreaseAirButton.get(), true);
    if (ObjectMouseHover* crate = ObjectMouseHover::instance.get()) {
        kit::Show(crate->boxWithoutFracture, true);
        kit::Show(crate->boxWithFracture, false);
    }
    // Needed when the reset comes in mid-fall: with the flag still set, the next Play would count
    // as a resume and release nothing.
    isObjectDrop = false;
    isFrictionFifty = isFrictionHundred = false;
    steps_ = 0;
    timerCount = 0;
    if (timerValue) kit::SetText(timerValue.get(), "00 : 000");
    kit::Show(fetherWithBall, true);
    kit::Show(fetherWithouthBall, false);
    // The tour part has to come last, because it locks again some of what was unlocked above and
    // leaves the slow drop as the next step.
    if (!Tour::IsOn()) return;
    Tour::Hint(&Tour::resetClickI, false);
    if (UIManager* ui = UIManager::instance.get()) Usable(ui->resetButton.get(), false);
    Tour::Hint(&Tour::slowMotionDropI, true);
    Usable(slowMotionButton.get(), true);
    Usable(ButtonOn(playPauseButton), false);
    if (air) Usable(air->airRemoveSlider.get(), false);
    Usable(increaseAirButton.get(), false);
    Usable(decreaseAirButton.get(), false);
}

// ---- the air amount -----------------------------------------------------------------------------

int VaccumeAir::Amount() const {
    // Rounded rather than cut, so that a slider value of 1.999 means amount 2 and not 1. Without a
    // slider the amount is 0.
    return airRemoveSlider ? static_cast<int>(std::lround(airRemoveSlider->value())) : 0;
}

void VaccumeAir::Update() {
    // Written every frame, so the label follows the slider however it was moved. An amount without
    // a row leaves the old text.
    if (const AirAmount* a = AirAmountFor(Amount()); a && ForceValue0)
        kit::SetText(ForceValue0.get(), a->label);
}

void VaccumeAir::AireBarIncreasefun() {
    if (airRemoveSlider) airRemoveSlider->set_value(airRemoveSlider->value() + 1);
    // In the tour one increase is enough: the button locks itself and the drop controls open.
    if (!Tour::IsOn()) return;
    GravitationalHandler* drop = GravitationalHandler::instance.get();
    Tour::Hint(&Tour::increaseAirI, false);
    if (drop) {
        Usable(drop->increaseAirButton.get(), false);
        Usable(ButtonOn(drop->playPauseButton), true);
        Usable(drop->fallButton.get(), true);
    }
    Tour::Hint(&Tour::objectDropI, true);
}

void VaccumeAir::AireBarDecreasefun() {
    if (airRemoveSlider) airRemoveSlider->set_value(airRemoveSlider->value() - 1);
}

// ---- the crate and the hover captions -----------------------------------------------------------

void ObjectMouseHover::OnMouseEnter() {
    GravitationalHandler* drop = GravitationalHandler::instance.get();
    // Shown until the ball has landed, and again after a reset. Without a drop handler the caption
    // is shown as well.
    kit::Show(objectInfo, !(drop && drop->isExperimentDone));
}

void ObjectMouseHover::OnMouseExit() { kit::Show(objectInfo, false); }

void ObjectMouseHover::OnTriggerEnter(engine::Collider* other) {
    GravitationalHandler* drop = GravitationalHandler::instance.get();
    if (!other || !drop) return;
    // The tags tell the two bodies apart; a collider with another tag changes nothing.
    if (other->CompareTag("BallTrig"))
        drop->BallLanded();
    else if (other->CompareTag("FeatherTrig"))
        drop->FeatherLanded();
}

void AirMouseHover::OnPointerEnter(engine::PointerEventData&) { kit::Show(hoverUI, true); }
void AirMouseHover::OnPointerExit(engine::PointerEventData&) { kit::Show(hoverUI, false); }

}  // namespace Friction
