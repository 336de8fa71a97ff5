#pragma once
// Diversity in Living Organisms: the module's name, the organism modules' view controls and camera
// lesson (the orbit camera with its wheel switch `scrollBool`, the view switch, the pointer flag,
// the tour state), and the labels facing the camera. The browser's own classes are in Topics.h
// (the topic frame), Animals.h and AnimalTour.h (the animal kingdom), Plants.h and PlantTour.h
// (the plant kingdom).
#include "experiments/kit/browser/LabelsLookAtCamera.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/organism/OrganismFrame.h"

namespace Diversity {

inline constexpr char kModule[] = "Diversity";
inline kit::OrganismProfile Settings() { return kit::OrganismProfile::Diversity(kModule); }
using Lab = kit::Module<kModule, Settings>;
using Organism = kit::OrganismFrame<Lab>;
using MouseMovement = Organism::MouseMovement;
using CameraSwitch = Organism::CameraSwitch;

// The specimen labels turn towards the camera along the whole direction (a student looking down on
// a model still reads them).
class LabelsLookAtCamera : public Lab::Thin<LabelsLookAtCamera, kit::LabelsLookAtCamera, "LabelsLookAtCamera"> {
  public:
    LabelsLookAtCamera() { upright = false; }
};

}  // namespace Diversity
