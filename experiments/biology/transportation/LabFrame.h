#pragma once
// Transportation in Animals and Plants: the module's name, and the guidance steps its code reports
// or jumps to by their names in the scene.
#include "experiments/kit/frame/ModuleFrame.h"

namespace TransportationInAnimalsAndPlants {

inline constexpr char kModule[] = "TransportationInAnimalsAndPlants";
using Lab = kit::Module<kModule>;

// The circulatory concept panel's steps: the reset shows the first again, the heart click
// finishes the second, the labels button the third.
inline const Lab::Step kCirculatoryConcept{"CirculatoryConcept"};
inline const Lab::Step kHeartChosen{"HeartChosen"};
inline const Lab::Step kCirculatoryLabels{"CirculatoryLabels"};

// Where the way back to the tab list leaves the guidance: past the end of any step list, so no
// step shows until the next report or jump.
inline constexpr int kGuidanceAtRest = 100;

}  // namespace TransportationInAnimalsAndPlants
