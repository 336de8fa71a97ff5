/*
 * Plays a strip of pictures as a timed show: Stages lists the objects in order, and one routine in
 * StripCycle hides them all and reveals them group by group. The derived cycles supply the list,
 * the pace and the delay, so the timing logic exists once.
 */
#include "experiments/biology/reproduction_module/Cycles.h"

#include "engine/routines/Routine.h"
#include "experiments/kit/common/Children.h"

namespace Reproduction_Module {

using kit::Show;

// The order of the rows is the order of the show, and objects in one row appear together.
std::vector<std::vector<engine::GameObject*>> MotherCycle::Stages() const {
    return {{ladyImage1.get(), weeksText1.get()},
            {childImage1.get(), childImage2.get(), childImage1bg.get(), childImage2bg.get()},
            {ladyImage2.get(), weeksText2.get()},
            {childImage3.get(), childImage4.get(), childImage3bg.get(), childImage4bg.get()},
            {ladyImage3.get(), weeksText3.get()},
            {childImage5.get(), childImage6.get(), childImage5bg.get(), childImage6bg.get()},
            {ladyImage4.get(), weeksText4.get()},
            {childImage7.get(), childImage8.get(), childImage7bg.get(), childImage8bg.get()},
            {ladyImage5.get(), weeksText5.get()},
            {baby.get(), babyBg.get()}};
}

void StripCycle::ShowAll(bool on) {
    for (const auto& stage : Stages())
        for (auto* o : stage) Show(o, on);
}

void StripCycle::Play() {
    StopAllCoroutines();
    StartCoroutine(LetsStart());
}

engine::Routine StripCycle::LetsStart() {
    ResetAutoplay();
    co_await engine::WaitForSeconds(1);
    auto stages = Stages();
    for (std::size_t k = 0; k < stages.size(); ++k) {
        // No pause before the first stage, so stage k appears at 1 + k * pace seconds: at 1.5 s
        // pace the tenth comes at 14.5 s.
        if (k > 0) co_await engine::WaitForSeconds(pace);
        for (auto* o : stages[k]) Show(o, true);
    }
}

void StripCycle::ExitAutoplay() {
    // Stopping first keeps a waiting show from revealing more stages after the hide.
    StopAllCoroutines();
    ResetAutoplay();
}

void StripCycle::ResetImageState() {
    if (showDelay > 0)
        Invoke("ShowCycle3", showDelay);
    else
        ShowAll(true);
}

std::vector<std::vector<engine::GameObject*>> BirdCycle::Stages() const {
    return {{bird1.get(), bird1bg.get()}, {bird2.get(), bird2bg.get()}, {bird3.get(), bird3bg.get()},
            {bird4.get(), bird4bg.get()}, {bird5.get(), bird5bg.get()}, {baby.get(), babyBg.get()}};
}

}  // namespace Reproduction_Module
