/*
 * Ties each of the three samples to the bacteria group, single cell, title and extra object that
 * the step topic shows for it.
 */
#include "experiments/biology/mo1/BConceptTopic.h"

namespace MO1 {

std::vector<kit::SampleView> BConceptTopic::Samples() const {
    return {
        {"Mud", groupSphericalshape.get(), singleCocci.get(), " Spherical ", extraMud.get()},
        {"Apple", groupRodshape.get(), singleRod.get(), " Rod like ", extraApple.get()},
        {"DirtyWater", groupSpiral.get(), singleSpiral.get(), " Spiral ", extraWater.get()},
    };
}

}  // namespace MO1
