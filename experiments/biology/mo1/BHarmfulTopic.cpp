/*
 * Sets up the harmful-bacteria lesson on top of the kit's step topic, with four samples that each
 * have their own bacteria views. The base class handles entering and leaving first, then the
 * scenario panel is switched on or off.
 */
#include "experiments/biology/mo1/BHarmfulTopic.h"

namespace MO1 {

BHarmfulTopic::BHarmfulTopic() {
    sequenceNo = 1;
    profile.stepsStartOnEnter = false;
    // The same path that InstructionDataScript::SubTopicButtons() uses for Harmful in branch 0, so
    // the two must change together.
    profile.ownButtonPath = {0, 0, 2, 1};
    profile.clickClearsTimer = false;
    profile.completionClearsTimer = false;
    profile.fullBackLogs = false;
}

void BHarmfulTopic::onEnter() {
    StepTopic::onEnter();
    if (uiScenarioPnl) uiScenarioPnl->SetActive(true);
}

// The scenario panel goes with the topic: it would otherwise stay over the next topic's bench.
void BHarmfulTopic::onExit() {
    StepTopic::onExit();
    if (uiScenarioPnl) uiScenarioPnl->SetActive(false);
}

std::vector<kit::SampleView> BHarmfulTopic::Samples() const {
    return {
        {"Water", groupCholera.get(), singleCholera.get(), " Cholera ", extraDrop.get()},
        {"Paper", groupTB.get(), singleTB.get(), " TB ", extraTissue.get()},
        {"Pizza", groupFood.get(), singleFood.get(), " Spoiler Food Waterborne ", extraPizza.get()},
        {"Lemon", groupLemon.get(), singleLemon.get(), " Citurs canker ", extraOrange.get()},
    };
}

}  // namespace MO1
