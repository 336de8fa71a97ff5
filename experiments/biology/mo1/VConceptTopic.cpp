/*
 * Sets up the shared step topic for a bench with six virus slides. The constructor fills in the
 * profile of kit::StepTopic, and Samples() ties each slide name to its group object, its single
 * object and its caption.
 */
#include "experiments/biology/mo1/VConceptTopic.h"

namespace MO1 {

VConceptTopic::VConceptTopic() {
    sequenceNo = 1;
    profile.ownButtonPath = {1, 0, 0, 1};
    profile.ownButtonNeedsBothBranches = true;
    profile.logsEnter = false;
    profile.completionClearsTimer = false;
    profile.slideCloseStep = -1;
    profile.flyInLocksAtOnce = true;
    profile.fullBackOpensSlide = false;
    profile.fullBackLogs = false;
}

// The rows stand in the order of the tag groups in LabelGroups(): Ebola is Slide4, the fourth row,
// and tags4 is the fourth group.
std::vector<kit::SampleView> VConceptTopic::Samples() const {
    return {
        {"Slide1", groupInfluenza.get(), singleInfluenza.get(), " Influenza ", nullptr},
        {"Slide2", groupHeptaticsC.get(), singleHeptaticsC.get(), " Hepatitis C ", nullptr},
        {"Slide3", groupBacteriophage.get(), singleBacteriophage.get(), " Bacteriophage ", nullptr},
        {"Slide4", groupEbola.get(), singleEbola.get(), " Ebola ", nullptr},
        {"Slide5", groupCorona.get(), singleCorona.get(), " Corona ", nullptr},
        {"Slide6", groupAdeno.get(), singleAdeno.get(), " Adeno ", nullptr},
    };
}

}  // namespace MO1
