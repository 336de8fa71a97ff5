/*
 * Pulses an image's colour in two halves: a coroutine steps the integer channels, and Update
 * writes them to the image every frame. OnEnable and OnDisable start and stop the coroutine.
 */
#include "experiments/kit/highlight/ImagePulse.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"

namespace kit {

float ByteChannel(int v) { return static_cast<float>(v & 0xFF) / 255.f; }

void StepPulseChannels(int& greenCol, int& blueCol, bool& flashingIn, int greenStep) {
    if (flashingIn) {
        // From 255, blue takes nine steps down to 30, turns to 55 on the next and climbs to 205,
        // where it rests one step. After that it swings between 30 and 205, seven steps each way,
        // so green's moves cancel out over a cycle.
        if (blueCol <= 30) {
            flashingIn = false;
            blueCol += 25;
            greenCol += greenStep;
        } else {
            blueCol -= 25;
            greenCol -= greenStep;
        }
    } else if (blueCol >= 200) {
        flashingIn = true;
    } else {
        blueCol += 25;
        greenCol += greenStep;
    }
}

void ImagePulse::Awake() {
    if (!renderer) renderer = gameObject()->GetComponent<engine::Image>();
    if (renderer)
        color = renderer->color;
    else
        ReportMissing("no screen image on its object to pulse", this);
}

engine::Routine ImagePulse::Pulse() {
    for (;;) {
        co_await engine::WaitForSeconds(0.1f);
        StepPulseChannels(greenCol, blueCol, flashingIn, greenStep);
    }
}

void ImagePulse::OnEnable() { pulse_ = StartCoroutine(Pulse()); }

void ImagePulse::OnDisable() {
    // Each enable starts a new coroutine, so one left running would step the channels twice as
    // often.
    StopCoroutine(pulse_);
    if (restoresColour && renderer) renderer->color = color;
}

engine::Color ImagePulse::Shown() const {
    return {ByteChannel(redCol), ByteChannel(greenCol), ByteChannel(blueCol), ByteChannel(alpha)};
}

void ImagePulse::Update() {
    if (renderer) renderer->color = Shown();
}

}  // namespace kit
