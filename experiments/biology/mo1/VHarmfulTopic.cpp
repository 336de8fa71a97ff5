/*
 * Sets up the shared step topic for four harmful viruses through its profile and its list of
 * slides.
 */
#include "experiments/biology/mo1/VHarmfulTopic.h"

namespace MO1 {

VHarmfulTopic::VHarmfulTopic() {
    sequenceNo = 1;
    profile.ownButtonPath = {1, 0, 2, 1};
    profile.ownButtonNeedsBothBranches = true;
    profile.logsEnter = false;
    profile.slideCloseStep = -1;
    profile.fullBackOpensSlide = false;
}

// The slide's number is not its place in the list: Slide3 is the first row, while the first label
// group is tags1.
std::vector<kit::SampleView> VHarmfulTopic::Samples() const {
    return {
        {"Slide3", groupCorona.get(), singleCorona.get(), " Corona ", nullptr},
        {"Slide4", groupMosanic.get(), singleMosanic.get(), " Mosaic ", nullptr},
        {"Slide5", groupHepatits.get(), singleHepatits.get(), " Hepatitis B ", nullptr},
        {"Slide6", groupPolio.get(), singlePolio.get(), " Polio ", nullptr},
    };
}

}  // namespace MO1
