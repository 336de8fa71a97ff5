/*
 * Turns a slider gap into a drawn track, a status text and one of three train runs. Update redraws
 * the track from the slider, while PlayTrain and SetSeason work on fixedGap, the gap in whole
 * numbers. The first run copies the slider into fixedGap, locks the slider and sets replay; from
 * then on a season change shifts fixedGap and writes it back to the slider, where Update picks it
 * up.
 */
#include "experiments/chemistry/changes_around_us/TrainController.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/changes_around_us/ExperimentObject.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/TextField.h"

namespace ChangesAroundUs {

using engine::GameObject;

void TrainController::Start() {
    engine::World::Current().ForEachObject(
        [this](GameObject* go) {
            if (!eo) eo = go->GetComponent<ExperimentObject>();
        },
        false);
    if (trainButton) trainButton->onClick.AddListener([this] { PlayTrainAnimation(); });
    if (seasonButton) seasonButton->onClick.AddListener([this] { SetSeason(); });
    anim = gameObject()->GetComponent<engine::Animator>();
    if (!TourOn() && dummyInstructions) dummyInstructions->SetActive(false);
}

void TrainController::OnEnable() { ShowControls(true); }
void TrainController::OnDisable() { ShowControls(false); }

void TrainController::ShowControls(bool shown) {
    engine::Component* controls[] = {gapSlider.get(), trackStatusText.get(), trainButton.get(),
                                     seasonButton.get()};
    for (engine::Component* c : controls)
        if (c) c->gameObject()->SetActive(shown);
}

const char* TrainController::StatusFor(float v) {
    if (v < 0) return "Track bend";
    // Judged on the whole gap the train runs on, so a gap of 5.5 reads as the 5 it runs on.
    if (static_cast<int>(v) > 5) return "Too much gap";
    if (v == 0) return "No Gap";
    return "Sufficient gap";
}

void TrainController::Update() {
    if (!gapSlider) return;
    // Before the first run a negative gap is put back to 0. Once replay is set, a season change
    // may push it below zero, and that brings up the bent track.
    if (!replay && gapSlider->value() < 0) gapSlider->set_value(0);
    float v = gapSlider->value();
    bool bent = v < 0;
    kit::Show(spaceTrack.get(), !bent);
    kit::Show(bentTrack.get(), bent);
    if (!bent) {
        if (GameObject* rail = kit::Child(spaceTrack.get(), 1))
            rail->transform()->localPosition = {v * 0.00004f + 0.00214f, 0, 0};
        if (connectors) connectors->transform()->localPosition.x = v * 0.00001f - 0.004461f;
        // A wider gap makes the child's sound louder: 3 gives 3 / 6 = 0.5. At 0 the volume keeps
        // its last value.
        if (v != 0 && transform()->childCount() > 0)
            if (auto* s = transform()->GetChild(0)->gameObject()->GetComponent<engine::AudioSource>())
                s->set_volume(v / 6);
    }
    kit::Show(bendTrack.get(), bent);
    kit::Show(normalTrack.get(), !bent);
    kit::SetText(trackStatusText.get(), StatusFor(v));
}

void TrainController::Sounds(bool play) {
    engine::AudioSource* own = gameObject()->GetComponent<engine::AudioSource>();
    engine::AudioSource* child =
        transform()->childCount() > 0
            ? transform()->GetChild(0)->gameObject()->GetComponent<engine::AudioSource>()
            : nullptr;
    for (auto* s : {own, child})
        if (s) play ? s->Play() : s->Stop();
}

void TrainController::PlayTrainAnimation() { StartCoroutine(PlayTrain()); }

engine::Routine TrainController::PlayTrain() {
    if (engine::Time::timeScale == 0) co_return;
    kit::Show(gapTextIndicator.get(), true);
    Sounds(true);
    // Both buttons stay off until the run ends, so neither a second run nor a season change can be
    // clicked in the middle of this one.
    if (trainButton) trainButton->interactable = false;
    if (seasonButton) seasonButton->interactable = false;
    if (!replay && gapSlider) {
        fixedGap = static_cast<int>(gapSlider->value());
        gapSlider->interactable = false;
        if (GameObject* fill = kit::ChildPath(gapSlider->gameObject(), {1, 0}))
            if (auto* img = fill->GetComponent<engine::Image>()) img->color = engine::Color::red();
        replay = true;
    }
    // trackReplay holds the number of runs begun before this one, so 2 means the third run.
    if (trackReplay == 2 && eo) eo->StartShowingInstrutions();
    ++trackReplay;
    auto play = [this](const char* s) {
        if (anim) anim->Play(s);
    };
    // Counting the closing second, a bent track takes 6 + 8 + 1 = 15 s, too wide a gap 3.5 + 8 + 1
    // = 12.5 s, and a good run 8 + 1 = 9 s.
    if (fixedGap < 0) {
        play("Crash2");
        co_await engine::WaitForSeconds(6);
        kit::Show(dustCloud1.get(), true);
        Sounds(false);
        co_await engine::WaitForSeconds(8);
    } else if (fixedGap > 5) {
        play("Crash1");
        co_await engine::WaitForSeconds(3.5f);
        kit::Show(dustCloud2.get(), true);
        Sounds(false);
        co_await engine::WaitForSeconds(8);
    } else {
        play("train");
        co_await engine::WaitForSeconds(8);
    }
    // After a good run the object's own sound stops here and the child's a second later; after a
    // crash both have been stopped already.
    if (auto* s = gameObject()->GetComponent<engine::AudioSource>()) s->Stop();
    co_await engine::WaitForSeconds(1);
    Sounds(false);
    if (trainButton) trainButton->interactable = true;
    if (seasonButton) seasonButton->interactable = true;
    play("Default");
    kit::Show(dustCloud1.get(), false);
    kit::Show(dustCloud2.get(), false);
}

// currentSeason is still the season being left, as SetSeason advances it afterwards. Starting in
// season 1, a gap of 4 becomes 2, 4, 6 and then 4 again: a full round changes nothing, but the 6
// in season 4 is wide enough for a crash.
int TrainController::ModifyGapValuesAccordingToSeason(int gap) {
    int g = (currentSeason == 1 || currentSeason == 4) ? gap - 2 : gap + 2;
    if (gapSlider) gapSlider->set_value(static_cast<float>(g));
    return g;
}

void TrainController::SetSeason() {
    if (replay) fixedGap = ModifyGapValuesAccordingToSeason(fixedGap);
    if (seasonDial) seasonDial->transform()->Rotate(engine::Vector3{0, 0, -90});
    // Seasons go 1, 2, 3, 4 and back to 1, so slot 0 of kAngles just lets the season serve as the
    // index.
    currentSeason = currentSeason % 4 + 1;
    static const float kAngles[5] = {0, 0, -79, 0, 50};
    if (temperatureDial)
        temperatureDial->transform()->SetRotation(engine::Quaternion::Euler(0, 0, kAngles[currentSeason]));
}

}  // namespace ChangesAroundUs
