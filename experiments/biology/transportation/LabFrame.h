#pragma once
// Transportation in Animals and Plants: the module's name, and the guidance steps its code reports
// or jumps to by their names in the scene.
#include "experiments/kit/frame/ModuleFrame.h"

namespace TransportationInAnimalsAndPlants {

inline constexpr char kModule[] = "TransportationInAnimalsAndPlants";
using Lab = kit::Module<kModule>;

// The circulatory concept panel's steps: the reset shows the first again, the heart click
// finishes the second, the labels button or the play the third.
inline const Lab::Step kCirculatoryConcept{"CirculatoryConcept"};
inline const Lab::Step kHeartChosen{"HeartChosen"};
inline const Lab::Step kCirculatoryLabels{"CirculatoryLabels"};

// The quizzes: the reset shows each one's step again (the quizzes report none of their own).
inline const Lab::Step kBloodQuiz{"BloodQuiz"};
inline const Lab::Step kHeartbeatQuiz{"HeartbeatQuiz"};
inline const Lab::Step kKidneyQuizStep{"KidneyQuiz"};
inline const Lab::Step kCardQuiz{"CardQuiz"};

// The excretory concept panel: the kidney chosen on the person finishes its step (the reset shows it
// again), the play button the next.
inline const Lab::Step kKidneyChosen{"KidneyChosen"};
inline const Lab::Step kKidneyPlayed{"KidneyPlayed"};

// Transport in plants: the labels button finishes the plants' labels step while the guidance has
// not passed it.
inline const Lab::Step kPlantLabels{"PlantLabels"};

// The potato osmometer: the reset shows its first step again; each lab object's clip finishes
// its own step.
inline const Lab::Step kPotatoActivity{"PotatoActivity"};
inline const Lab::Step kCutPotato{"CutPotato"};
inline const Lab::Step kPourWater{"PourWater"};
inline const Lab::Step kPotatoInDish{"PotatoInDish"};
inline const Lab::Step kPourSugar{"PourSugar"};
inline const Lab::Step kMarkLevel{"MarkLevel"};

// Where the way back to the tab list leaves the guidance: past the end of any step list, so no
// step shows until the next report or jump.
inline constexpr int kGuidanceAtRest = 100;

}  // namespace TransportationInAnimalsAndPlants
