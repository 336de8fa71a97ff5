/*
 * Runs the curd lesson, whose three samples differ only in name and extra particle. An accepted
 * click either starts the clock or moves the guided tour on, and a reset of the extras turns the
 * clock animation off again.
 */
#include "experiments/biology/mo1/BUsefulTopic.h"

#include "engine/core/Log.h"

namespace MO1 {

BUsefulTopic::BUsefulTopic() {
    profile.ownButtonPath = {0, 0, 1, 1};
    profile.highlightAnimatorFallback = false;
    profile.highlightLogsEveryPass = true;
    profile.clickClearsTimer = false;
    profile.completionClearsTimer = false;
    // Step 0 belongs to the clock (see OnAccepted), so the sample choice and the full back both
    // refer to step 1.
    profile.freeSampleStep = 1;
    profile.slideCloseStep = 1;
    profile.fullBackHidesGroups = false;
    profile.fullBackResetFrom = 1;
    profile.fullBackStep = 1;
    profile.unscopedHidesLabels = false;
}

std::vector<kit::SampleView> BUsefulTopic::Samples() const {
    std::string title = " Lactobacillus ";
    return {
        {"Curd", groupCurdBecteria.get(), singleCurdBecteria.get(), title, curdParticle.get()},
        {"Bread", groupCurdBecteria.get(), singleCurdBecteria.get(), title, breadParticle.get()},
        {"Cheese", groupCurdBecteria.get(), singleCurdBecteria.get(), title, cheeseParticle.get()},
    };
}

// Every sample shares this group and cell, so the view can be given without knowing which one was
// chosen.
std::optional<kit::SampleView> BUsefulTopic::FixedView() const {
    return kit::SampleView{"", groupCurdBecteria.get(), singleCurdBecteria.get(), "", nullptr};
}

void BUsefulTopic::OnAccepted(const std::string&) {
    if (!Guided()) {
        if (sequenceNo == 0 && stopWatchAnim) stopWatchAnim->SetBool("isMilktoCurd", true);
        return;
    }
    if (instructionNo == 0) {
        engine::Log::Info("instructionNo " + std::to_string(instructionNo));
        AdvanceInstruction();
    }
}

void BUsefulTopic::OnResetExtras() {
    if (stopWatchAnim) stopWatchAnim->SetBool("isMilktoCurd", false);
}

}  // namespace MO1
