/*
 * Runs the petroleum and natural gas timeline as a floor animation that plays up to a chosen
 * milestone, held as a fraction from 0 to 1. Setmilestone raises the target and clears `pause`;
 * FixedUpdate then plays the floor, drags the terrain and slider along and pauses again at the
 * target. Update watches the slider and, at the stage values, sets needles and title and brings up
 * the conclusions at 8 and 12. After the stop at 8, the inference panel's lowering press calls
 * Setmilestone again to go on. In the tour, infotextseacontroller shows one text at a time and
 * unlocks the milestone button that belongs to it.
 */
#include "experiments/chemistry/coal_petroleum/Petroleum.h"

#include <cmath>
#include <cstdlib>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"

namespace coal_petroleum {

const char* const kPetroleumConclusion =
    "Over millions of years, due to high temperature, high pressure, and the absence of air, dead animals got "
    "converted to petroleum. This liquified form of dead organic matter is petroleum or crude oil. The process of "
    "refining the crude oil is fractional distillation.";
const char* const kPetroleumTitle = "Liquified form of dead organic matter";
const char* const kNaturalGasTitle = "Formation of Natural Gas";
const char* const kNaturalGasConclusion =
    "Natural Gas is a flammable gas, consisting mainly of methane (CH<sub>4</sub>) with smaller amounts of other "
    "hydrocarbons, occurring in underground reservoirs often with oil.";

namespace {
// Each row holds a slider value, a title and the two needle angles about z. An empty title, as at
// 10, leaves the previous one standing.
const SeaStage kStages[] = {
    {2, "Sinking of dead organisms", -32.4f, -27},
    {4, "Burial of dead bodies under the sand and rocks", -97, -82},
    {6, "Decay of Dead Bodies", -162, -135},
    {8, "Petroleum & Natural gas", -227, -190},
    {10, "", -270, -245},
    // The natural gas has formed above the oil: the title names what its conclusion tells.
    {12, kNaturalGasTitle, -270, -270}};
}  // namespace

// The comparison is exact, so 3 or 7.9 gives null and Update leaves needles and title as the last
// stage set them. The result points into the static table and stays valid.
const SeaStage* StageAt(float v) {
    for (const SeaStage& s : kStages)
        if (v == static_cast<float>(s.value)) return &s;
    return nullptr;
}

engine::Animator* Petroleum_NaturalGas::Floor() const {
    return Ground ? Ground->GetComponent<engine::Animator>() : nullptr;
}
engine::Animator* Petroleum_NaturalGas::Terrain() const {
    return Tarain ? Tarain->GetComponent<engine::Animator>() : nullptr;
}

void Petroleum_NaturalGas::Awake() {
    Thin::Awake();
    // A fresh copy opens the milestones again; in the tour its texts unlock them one at a time.
    for (auto& m : milestones)
        if (m) m->interactable = !TourOn();
    SetTitle("Oceans million of years ago");
}

void Petroleum_NaturalGas::OnEnable() { kit::Show(panel, true); }
void Petroleum_NaturalGas::OnDisable() { kit::Show(panel, false); }

void Petroleum_NaturalGas::Start() {
    // The milestone buttons stop the timeline at their value (a twelfth of the floor's story each).
    for (auto& m : milestones) {
        if (!m) continue;
        // Clearing first keeps a button from carrying two handlers.
        m->onClick.RemoveAllListeners();
        // The button's object name is its slider value: "4" gives 4 / 12, about 0.333.
        float stop = std::strtof(m->gameObject()->name.c_str(), nullptr) / 12.f;
        engine::Ref<Petroleum_NaturalGas> self(this);
        m->onClick.AddListener([self, stop] {
            // Names from "12" up are cut to exactly 1, the value Setmilestone compares with to
            // lock the buttons.
            if (self) self->Setmilestone(stop >= 1 ? 1.f : stop);
        });
    }
    // A fresh copy starts the timeline from its beginning.
    if (slider) slider->SetValueWithoutNotify(0);
    // Value 0 has no row in kStages, so Update would not place the needles; their starting angles
    // have to come from here.
    Needles(-10, -19);
    pause = true;
    // Speed 0 after Play holds both animations on their first frame until a milestone clears
    // `pause`.
    if (auto* f = Floor()) {
        f->Play("Sea_Ground", 0, 0);
        f->speed = 0;
    }
    if (auto* t = Terrain()) {
        t->Play("Sea_Terrain", 0, 0);
        t->speed = 0;
    }
    kit::Show(Popup, false);
}

void Petroleum_NaturalGas::Needles(float temperature, float pressure) {
    if (Tempneedle) Tempneedle->transform()->SetLocalEulerAngles({0, 0, temperature});
    if (pressureneedle) pressureneedle->transform()->SetLocalEulerAngles({0, 0, pressure});
}

// The target only moves forward here: a value at or below the current milestone starts nothing.
// The same value is kept in clickedmilestonestore, which outlasts the forced stop at 8 and tells
// the panel where to resume. Reaching for 1 locks the buttons, since no later milestone is left.
void Petroleum_NaturalGas::Setmilestone(float a) {
    if (a > milestone) {
        milestone = clickedmilestonestore = a;
        pause = false;
        // The fish stop swimming where they are and die from there.
        if (auto* swim = school ? school->GetComponent<engine::Animator>() : nullptr) swim->speed = 0;
        if (auto* t = Terrain()) t->Play("Fish", 1, 0);
    }
    if (a == 1)
        for (auto& m : milestones)
            if (m) m->interactable = false;
}

void Petroleum_NaturalGas::FixedUpdate() {
    if (pause) return;
    engine::Animator* f = Floor();
    engine::Animator* t = Terrain();
    if (!f) return;
    f->speed = 1;
    if (t) t->speed = 1;
    engine::AnimatorStateInfo info = f->GetCurrentAnimatorStateInfo(0);
    auto clips = f->GetCurrentAnimatorClipInfo(0);
    // The clip's own length is preferred; the state's length serves when no clip is reported.
    float length = !clips.empty() && clips[0].clip ? clips[0].clip->length : info.length;
    float n = std::min(info.normalizedTime, 1.f);
    if (n < milestone) {
        // The floor leads and the terrain is set to match it on each step. With a 12 s clip at n =
        // 0.5, the terrain stands at 0.5 and the slider at 6, the "Decay of Dead Bodies" stage.
        if (t) t->Play("Sea_Terrain", 0, n * length / 12);
        if (slider) slider->set_value(n * length);
    } else {
        f->speed = 0;
        if (t) t->speed = 0;
        pause = true;
    }
}

void Petroleum_NaturalGas::Update() {
    if (!slider) return;
    const SeaStage* s = StageAt(slider->value());
    if (!s) return;
    Needles(s->temperature, s->pressure);
    // The timeline stops here even if a later milestone was chosen. `doonce` is needed because the
    // slider can still read 8 after resuming, which would otherwise stop it again.
    if (s->value == 8 && !doonce) {
        doonce = true;
        if (auto* f = Floor()) f->speed = 0;
        if (auto* t = Terrain()) t->speed = 0;
        pause = true;
        // Lowering the target lets the stored choice pass Setmilestone's test. After button "12"
        // the store holds 1, and 1 > 0.667 resumes the timeline; after button "8" it holds 0.667,
        // so the timeline stays paused.
        milestone = 2.f / 3.f;
        if (!TourOn()) {
            ConclutionMe();
        } else {
            kit::Show(Popup, true);
            settextinInfo();
        }
    }
    if (s->value == 12) {
        // The slider keeps reading 12 once the story ends, so without these flags the conclusion
        // and the reset hint would be started again on every frame.
        if (!doonce2) {
            doonce2 = true;
            if (!TourOn()) {
                ConclutionMe1();
            } else {
                kit::Show(Popup, true);
                if (auto* p = InferencePanelSetText::instance.get()) {
                    p->ShowInference("", kNaturalGasConclusion, 0.1f);
                    p->FirstClick = true;
                }
                StartCoroutine(EndWatcher());
            }
        }
        if (!doonce1) {
            doonce1 = true;
            if (!TourOn()) ResetImages();
        }
    }
    if (*s->title) SetTitle(s->title);
}

void Petroleum_NaturalGas::Conclude(const char* title, const char* text) {
    if (auto* p = InferencePanelSetText::instance.get()) {
        p->ShowInference("", text, 0.1f);
        p->FirstClick = true;
    }
    SetTitle(title);
}

void Petroleum_NaturalGas::ConclutionMe() { Conclude(kPetroleumTitle, kPetroleumConclusion); }
void Petroleum_NaturalGas::ConclutionMe1() { Conclude(kNaturalGasTitle, kNaturalGasConclusion); }

// Raises the same text as ConclutionMe but leaves the title alone.
void Petroleum_NaturalGas::settextinInfo() {
    if (auto* p = InferencePanelSetText::instance.get()) {
        // In the tour the petroleum text rises too, so that the student reads it before going on.
        p->ShowInference("", kPetroleumConclusion, 0.1f);
        p->FirstClick = true;
    }
}

void Petroleum_NaturalGas::ResetImages() { ShowResetImagesOf(gameObject()); }

// Waits for the panel to come up before waiting for it to go down; with the second wait alone, a
// panel not yet raised would end the tour part at once. The instance is fetched anew on each
// check, and a missing panel counts as down.
engine::Routine Petroleum_NaturalGas::EndWatcher() {
    engine::Log::Info("rockuu");
    auto up = [] {
        auto* p = InferencePanelSetText::instance.get();
        return p && p->IsUp();
    };
    while (!up()) co_await engine::NextFrame();
    while (up()) co_await engine::NextFrame();
    if (TourOn()) EventManager::TriggerEvent("instructionEnd", std::string(kPetroleum));
}

// ---- the tour's texts -----------------------------------------------------------------------------

void infotextseacontroller::OnEnable() {
    // The activity shows its panel each time it starts: its texts start again from the first.
    Count = 0;
    for (auto& t : Sequence) kit::Show(t, false);
    kit::Show(Guid3, false);
    // Outside the tour the texts stay hidden and the buttons keep the state they have.
    if (!TourOn()) return;
    if (Count >= 0 && Count < static_cast<int>(Sequence.size())) kit::Show(Sequence[static_cast<std::size_t>(Count)], true);
    // Only the button with the first text's index can be pressed, so the student cannot skip
    // ahead.
    for (std::size_t k = 0; k < milestone.size(); ++k)
        if (milestone[k]) milestone[k]->interactable = static_cast<int>(k) == Count;
}

void infotextseacontroller::OnDisable() {
    for (auto& t : Sequence) kit::Show(t, false);
    kit::Show(Guid3, false);
}

void infotextseacontroller::Addcount() {
    if (!TourOn()) return;
    engine::Log::Info("lulu");
    Count += 1;
    nextInfotext(Count);
}

// Hides the texts and locks the buttons before the next pair is opened. An index past the end of
// either list opens nothing, so everything stays hidden and locked.
void infotextseacontroller::nextInfotext(int a) {
    for (auto& t : Sequence) kit::Show(t, false);
    for (auto& m : milestone)
        if (m) m->interactable = false;
    if (a < static_cast<int>(Sequence.size()) && a < static_cast<int>(milestone.size())) StartCoroutine(ShowNext(a));
}

// Relies on nextInfotext having checked `a` against both lists, as it indexes them unchecked. The
// text appears a frame after the old one was hidden, and its button opens with it.
engine::Routine infotextseacontroller::ShowNext(int a) {
    co_await engine::NextFrame();
    kit::Show(Sequence[static_cast<std::size_t>(a)], true);
    if (milestone[static_cast<std::size_t>(a)]) milestone[static_cast<std::size_t>(a)]->interactable = true;
}

// Called from the inference panel's first lowering press on the petroleum bench in the tour; it
// works apart from Count and the sequence.
void infotextseacontroller::lastone() {
    kit::Show(Guid3, true);
    if (present) present->interactable = true;
}

}  // namespace coal_petroleum
