#include "experiments/biology/modes_of_reproduction/SeedGermination.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/PoseRecorder.h"

namespace Modes_Of_Reproduction {

namespace {

enum : int { kBeans, kMaize, kWheat, kGram, kPot1, kPot2, kPot3, kPot4, kSprayer, kCard1 };

// What a click on each target sets on the bench's controller, which target comes next, and the step
// that follows by itself (with its delay).
struct Row {
    const char* flag;
    int next;
    const char* later;
    float delay;
};
const Row kRows[] = {
    {"BeansToBowl", kMaize, nullptr, 0}, {"MaizeToBowl", kWheat, nullptr, 0},
    {"WheatToBowl", kGram, nullptr, 0},  {"GramsToBowl", -1, "BowlInfo", 4},
    {"MaizeToPot", kPot2, nullptr, 0},   {"BeansToPot", kPot3, nullptr, 0},
    {"WheatToPot", kPot4, nullptr, 0},   {"GramToPot", kSprayer, "SprayerAndCalendar", 3.3f}};

void ShowStage(const Objects& stages, int i, bool on) {
    if (i >= 0 && i < int(stages.size())) kit::Show(stages[i].get(), on);
}

}  // namespace

const std::vector<const char*>& SeedDispersal::Tags() {
    static const std::vector<const char*> tags = {"Beans", "Maize",   "Wheat", "Gram", "1",    "2",   "3",
                                                  "4",     "Sprayer", "Pot1",  "Pot2", "Pot3", "Pot4"};
    return tags;
}

void SeedDispersal::Target(int k, bool on) {
    if (k >= 0 && k < int(highlights.size())) Outline(highlights[k], on);
    if (k >= 0 && k < int(seeds.size())) Collide(seeds[k], on);
}

void SeedDispersal::Update() {
    if (!Open()) return;
    engine::GameObject* hit = PressedPart();
    if (!hit) return;
    const auto& tags = Tags();
    for (int k = 0; k < int(tags.size()); ++k)
        if (hit->CompareTag(tags[k])) {
            Step(k);
            return;
        }
}

void SeedDispersal::Step(int k) {
    if (k < kSprayer) {
        const Row& r = kRows[k];
        SetBool(animator, r.flag, true);
        Target(k, false);
        if (r.next >= 0) Target(r.next, true);
        if (r.later) Invoke(r.later, r.delay);
        return;
    }
    if (k == kSprayer) {
        if (k < int(seeds.size())) Collide(seeds[k], false);
        Invoke("ActivateSprayer", 17);
        if (k < int(highlights.size())) Outline(highlights[k], false);
        if (t == 0) {
            SetBool(animator, "Sprayer", true);
            Invoke("Day1", 15);
            Invoke("Day2", 22);
            t = 1;
        } else if (t == 1) {
            SetBool(animator, "Sprayer2", true);
            Invoke("Day3", 19.5f);
            t = 2;
        }
        return;
    }
    ShowAll(infos, false);
    const int card = k - kCard1;
    if (card < int(infos.size())) kit::Show(infos[card], true);
}

void SeedDispersal::BowlInfo() {
    kit::Show(bowlInfo, true);
    Target(kPot1, true);
}

void SeedDispersal::PotsSeeThrough(bool on) {
    for (const auto& pot : pots) {
        if (!pot) continue;
        // The pot and the soil it holds, so that the roots growing in the soil show; each keeps its
        // own colour, only how much it lets through changes. Also on a closed bench, which going
        // back hides before it makes them solid again.
        for (auto* r : pot->GetComponentsInChildren<engine::Renderer>(true)) {
            auto m = r->material();
            if (!m) continue;
            engine::Color c = m->color();
            c.a = on ? 120 / 255.f : 1;
            m->set_color(c);
        }
    }
}

void SeedDispersal::SprayerAndCalendar() {
    // The bowls' card belongs to their stage: the pots' cards take its place.
    kit::Show(bowlInfo, false);
    kit::Show(sprayer1, true);
    kit::Show(calendar, true);
    // The pots turn see-through, so the roots growing in them can be watched.
    PotsSeeThrough(true);
    kit::Show(labelsBtn, false);
    ShowAll(labels, false);
    ShowAll(labels2, true);
}

void SeedDispersal::ActivateSprayer() { Target(kSprayer, true); }

void SeedDispersal::Day1() {
    ShowStage(maizePlant, 0, true);
    ShowStage(maizeRoot, 0, true);
}

void SeedDispersal::Day2() {
    ShowStage(maizePlant, 0, false);
    ShowStage(maizeRoot, 0, false);
    ShowStage(maizePlant, 1, true);
    ShowStage(maizeRoot, 1, true);
    ShowStage(wheatRoot, 0, true);
}

void SeedDispersal::Day3() {
    ShowStage(maizePlant, 1, false);
    ShowStage(maizeRoot, 1, false);
    ShowStage(wheatRoot, 0, false);
    ShowStage(maizePlant, 2, true);
    ShowStage(maizeRoot, 2, true);
    ShowStage(wheatRoot, 1, true);
    for (int k = kCard1; k < kCard1 + 4; ++k) Target(k, true);
}

void SeedDispersal::ActivateSprayAndCalen() {
    kit::Show(sprayer1, true);
    kit::Show(calendar, true);
    ShowAll(labels2, true);
}

void SeedDispersal::PlayWaterSpray(int k) {
    if (k < int(waterSpray.size())) kit::Show(waterSpray[k], true);
    if (k < int(spray.size()) && spray[k]) spray[k]->Play();
    engine::Log::Info("play now");
}

void SeedDispersal::OffWaterSpray(int k) {
    if (k < int(spray.size()) && spray[k]) spray[k]->Stop();
    if (k < int(waterSpray.size())) kit::Show(waterSpray[k], false);
}

void SeedDispersal::SceneOn() {
    kit::Show(title, true);
    kit::Show(labelsBtn, true);
    kit::Show(active, true);
    ShowAll(childTabs, false);
    ShowAll(labels, true);
    if (!highlights.empty()) Outline(highlights[0], true);
}

void SeedDispersal::GoBack() {
    if (!Open()) return;
    kit::Show(active, false);
    kit::Show(title, false);
    kit::Show(bowlInfo, false);
    ShowAll(childTabs, true);
    ShowAll(infos, false);
    for (const auto& c : seeds) Collide(c, false);
    if (!seeds.empty()) Collide(seeds[0], true);
    t = 0;
    kit::Show(labelsBtn, false);
    ShowAll(labels, false);
    PotsSeeThrough(false);
    for (const auto& b : bowls)
        if (b) b->set_enabled(true);
    ShowAll(sprayerAndCalender, false);
    for (const auto& h : highlights) Outline(h, false);
    ShowAll(labels2, false);
    // The student left: the steps still to come would grow plants in a closed bench, and the
    // controller would hold the last spraying, so a second visit could not move a seed again.
    CancelInvoke();
    ShowAll(maizePlant, false);
    ShowAll(maizeRoot, false);
    ShowAll(wheatRoot, false);
    for (int k = 0; k < int(spray.size()); ++k) OffWaterSpray(k);
    // The poses go back to the parts shown as the bench first opened, so only once the later parts
    // (the sprayer, the calendar, the plants) are hidden: with them still shown every pose after
    // them went to the wrong part, and a second visit had the sprayer and calendar on the saucers.
    PositionReset();
    if (animator) animator->Rebind();
}

void SeedDispersal::RestartSpeedDispersal() {
    if (!Open()) return;
    GoBack();
    SceneOn();
}

void SeedDispersal::ForInstructions() {
    if (!Shown(background)) return;
    SetBool(animator, "ForInstructions", true);
    Invoke("ActivateSprayAndCalen", 1);
}

void SeedDispersal::PositionReset() {
    if (poses) poses->ResetAnimation();
}

void WaterShower::PlayWaterShower() {
    kit::Show(shower.get(), true);
    if (water1) water1->Play();
    engine::Log::Info("play now");
}

void WaterShower::OffWaterShower() {
    if (water1) water1->Stop();
    kit::Show(shower.get(), false);
}

}  // namespace Modes_Of_Reproduction
