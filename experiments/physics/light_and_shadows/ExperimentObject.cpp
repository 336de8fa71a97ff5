/*
 * Turns the step sequencer's events into what the student sees on the bench: samples going back,
 * the glass clouding over, the cut box, the hints and the quiz. The glass's path runs from
 * OnPartEvent to OpenGlassPanel, whose slider recolours the glass, then to ShowQuizAfter and, in
 * the tour, EndTourTurnWhenQuizCloses. Whatever waits carries the value run_ had when it started
 * and gives up once run_ differs, so a late timer can't act on a newer bench.
 */
#include "experiments/physics/light_and_shadows/ExperimentObject.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/labframe/ControlUIObject.h"

namespace LightAndShadows {

// An exact, case-sensitive lookup: "Wood" gives "Plastic", while a name outside the table gives an
// empty string, which OnPartEvent takes as nothing to send back.
std::string ExperimentObject::SampleSentBack(const std::string& eventName) {
    // Each sample taken to the beam sends back the one tried before it.
    static const std::map<std::string, std::string> before = {{"Mirror", "Alumimum"}, {"CD", "Mirror"},
                                                              {"Plastic", "Cd"},      {"Wood", "Plastic"},
                                                              {"Cloth", "Wood"},      {"Glass", "Cloth"}};
    auto it = before.find(eventName);
    return it == before.end() ? std::string() : it->second;
}

void ExperimentObject::HandleGlass(engine::GameObject* a, float x) {
    engine::Material* m = kit::FirstMaterial(a);
    if (!m) return;
    engine::Color c = m->color();
    c.a = x;
    m->set_color(c);
}

void ExperimentObject::OnPartEvent(kit::InteractiveObjectTrigger*, const std::string& eventName) {
    const std::string back = SampleSentBack(eventName);
    // The checks from here on are independent, not alternatives: "Glass" both sends "Cloth" back
    // and opens the panel.
    if (!back.empty()) kit::PlayState(kit::BelowIfAny(childObject(), back), "Default");
    if (eventName == kGlass) OpenGlassPanel();
    if (eventName == "Scissor") kit::PlayState(kit::BelowIfAny(childObject(), kHole), "EnableHole");
}

engine::Routine ExperimentObject::OnStepDone(engine::Ref<kit::InteractiveObjectTrigger>,
                                             std::string eventName, bool*) {
    engine::GameObject* cut = kit::BelowIfAny(childObject(), kCutBox);
    if (eventName == "Scissor_sq_cut") kit::Show(kit::Child(cut, 0, this), false);
    if (eventName == "Paper") kit::Show(kit::Child(cut, 1, this), true);
    if (eventName == kPinholeBox) {
        if (engine::GameObject* box = kit::BelowIfAny(childObject(), kPinholeBox))
            if (auto* scrub = box->GetComponent<SliderControlledAnimation>()) scrub->set_enabled(true);
        // The bench's own panels (its template, among the templates, has the same names).
        for (const char* name : {kBoxPanel, kBottlePanel})
            if (engine::GameObject* panel = kit::BelowIfAny(childObject(), name))
                kit::Show(panel, true);
            else
                kit::ReportMissing(std::string("the panel '") + name + "' on the bench", this);
    }
    // Nothing here waits; this statement is what makes the function a coroutine, as its return
    // type needs.
    co_return;
}

void ExperimentObject::OnReset() {
    ShowStepHint(-1);
    EventManager::TriggerEvent("ShowHideControlUI", kit::ControlUIObject{false, kGlassPanel});
}

void ExperimentObject::OpenGlassPanel() {
    EventManager::TriggerEvent("ShowHideControlUI", kit::ControlUIObject{true, kGlassPanel});
    engine::GameObject* panel = kit::FindAny(kGlassPanel, this);
    if (!panel) return;
    engine::Ref<engine::GameObject> glass(kit::BelowIfAny(childObject(), kGlass));
    engine::Ref<engine::GameObject> shade(kit::BelowIfAny(childObject(), std::string(kGlass) + "Shadow"));
    if (auto* slider =
            kit::Child(panel, 1, this) ? kit::Child(panel, 1)->GetComponent<engine::Slider>() : nullptr) {
        // One listener on the slider, for the glass of this run: the one of an earlier run is gone.
        slider->onValueChanged.RemoveAllListeners();
        // Holds Refs, not raw pointers, because the listener stays on the slider: a glass
        // destroyed with its bench tests false and the call ends. At 0.5 the glass gets alpha 0.5
        // and its shadow 0.4.
        auto apply = [glass, shade](float x) {
            if (!glass) return;
            HandleGlass(glass.get(), x);
            // Its patch on the screen darkens as the glass clouds over.
            if (shade) HandleGlass(shade.get(), x * 0.8f);
        };
        slider->onValueChanged.AddListener(apply);
        // Run once by hand so the glass matches the slider's present value before the student
        // first moves it.
        apply(slider->value());
    }
    const int run = run_;
    if (!TourOn()) {
        StartCoroutine(ShowQuizAfter(quizDelay, run));
        return;
    }
    // In the tour the panel's hint asks for the slider first, and its OK brings the quiz.
    engine::GameObject* hint = kit::Child(panel, 2, this);
    kit::Show(hint, true);
    engine::GameObject* holder = kit::Child(hint, 2, this);
    auto* button = holder ? holder->GetComponentInChildren<engine::Button>(true) : nullptr;
    if (!button) return;
    // Clears what an earlier opening added, or one click would start several quiz timers.
    button->onClick.RemoveAllListeners();
    engine::Ref<ExperimentObject> self(this);
    engine::Ref<engine::GameObject> hintRef(hint);
    button->onClick.AddListener([self, run] {
        if (self) self->StartCoroutine(self->ShowQuizAfter(self->quizDelayInTour, run));
    });
    button->onClick.AddListener([hintRef] { kit::Show(hintRef.get(), false); });
}

void ExperimentObject::OnStepShown(kit::InteractiveObjectTrigger* part, int index) {
    if (part && TourOn() && part->gameObject()->name == kGlass) part->lastInExperiment = false;
    if (!TourOn()) ShowStepHint(index);
}

void ExperimentObject::OnStepAnswered(kit::InteractiveObjectTrigger*, int) { ShowStepHint(-1); }

// An index outside the sequence hides the notice, which is why callers pass -1; with four
// instructions, 0 to 3 show and 4 hides. The text is set before the notice appears.
void ExperimentObject::ShowStepHint(int index) {
    if (!stepHint) return;
    const bool shown = index >= 0 && index < static_cast<int>(instructionSequence.size());
    if (shown) kit::SetText(kit::FindTextComponent(stepHint.get()), instructionSequence[index]);
    kit::Show(stepHint, shown);
}

// Child 0 of the bubble is the pointer and stays on the part; child 1 is the words, and child 2,
// if there is one, moves along with them.
void ExperimentObject::PlaceBubble(engine::GameObject* bubble, engine::Button*,
                                   kit::InteractiveObjectTrigger*) {
    engine::GameObject* pointer = kit::ChildIfAny(bubble, 0);
    engine::GameObject* words = kit::ChildIfAny(bubble, 1);
    if (!pointer || !words) return;
    float right = static_cast<float>(engine::Screen::width());
    if (engine::GameObject* views = kit::FindAnyIfAny("CamViewButtons"); views && views->activeInHierarchy())
        right = std::min(right, engine::RectTransformUtility::ScreenRect(views->transform()).x);
    const engine::Rect box = engine::RectTransformUtility::ScreenRect(words->transform());
    // A margin of 10 is kept: with a limit of 1000, words at 820 and 200 wide end at 1020, beyond
    // 990. With the pointer at 800 the shift is 2 * 20 + 200 = 240, so they land at 580 to 780, 20
    // left of the pointer.
    if (box.x + box.width <= right - 10) return;
    // Mirrored about the pointer: as far left of it as it stood right.
    const float by = 2 * (box.x - pointer->transform()->position().x) + box.width;
    for (engine::GameObject* moved : {words, kit::ChildIfAny(bubble, 2)}) {
        if (!moved) continue;
        engine::Vector3 p = moved->transform()->position();
        p.x -= by;
        moved->transform()->SetPosition(p);
    }
}

void ExperimentObject::OnSequenceEnd() { StartCoroutine(EndAfterGlassHint(run_)); }

// Polls twice a second until the glass panel's hint is no longer showing; a missing panel or hint
// counts as closed, so the sequence then ends at once. If run_ changes meanwhile, the base's
// ending is skipped.
engine::Routine ExperimentObject::EndAfterGlassHint(int run) {
    auto asking = [this] {
        engine::GameObject* panel = kit::FindAnyIfAny(kGlassPanel);
        engine::GameObject* hint = panel ? kit::ChildIfAny(panel, 2) : nullptr;
        return hint && hint->activeInHierarchy();
    };
    while (run == run_ && asking()) co_await engine::WaitForSeconds(0.5f);
    if (run == run_) kit::StepSequencer::OnSequenceEnd();
}

engine::Routine ExperimentObject::ShowQuizAfter(float seconds, int run) {
    co_await engine::WaitForSeconds(seconds);
    // A reset or another experiment since then has its own bench: no quiz over it.
    if (run != run_ || !childObject()) co_return;
    if (engine::GameObject* quiz = kit::BelowIfAny(childObject(), kSortingQuiz)) {
        // The quiz must be active before its watcher starts, or the watcher would find it closed
        // and end the tour's turn at once.
        quiz->SetActive(true);
        if (TourOn()) StartCoroutine(EndTourTurnWhenQuizCloses(engine::Ref<engine::GameObject>(quiz), run));
    } else
        kit::ReportMissing(std::string("the sorting quiz '") + kSortingQuiz + "' on the bench", this);
}

// Checked each frame; a quiz that is destroyed counts as closed too. The event goes out only if
// the same run is still on and the tour hasn't been left meanwhile.
engine::Routine ExperimentObject::EndTourTurnWhenQuizCloses(engine::Ref<engine::GameObject> quiz, int run) {
    while (quiz && quiz->activeInHierarchy()) co_await engine::NextFrame{};
    if (run == run_ && TourOn())
        kit::ModuleEventBus::TriggerEvent(settings.bus, "instructionEnd", gameObject()->name);
}

}  // namespace LightAndShadows
