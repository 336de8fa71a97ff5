#pragma once
// The organism modules' view controls and guided-tour state under the names their scenes use
// ("Diversity.MouseMovement"), for a module whose `Lab` gives its name and an `OrganismProfile`:
// the orbit-and-zoom camera (`MouseMovement`), the view switch (`CameraSwitch`), the pointer flag
// (`MouseCursor`), the tour of the camera lesson (`InstructionDataScript`) and, where the profile
// has one, the orbit camera with a rest pose (`CameraMouseControll`). A module declares
//
//   using Organism = kit::OrganismFrame<Lab>;
//
// and calls `Organism::Register()` from its registration. The names the copies differ in (the
// wheel switch, the zoom slider) follow from the profile.
#include "engine/ui/Slider.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/camera/RestPoseCamera.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/organism/OrganismProfile.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace kit {

template <class Lab>
struct OrganismFrame {
    class MouseMovement : public Thin<Lab, MouseMovement, OrbitZoomCamera, "MouseMovement"> {
      public:
        MouseMovement() { this->UseProfile(Lab::Settings().camera); }
    };
    class CameraSwitch : public Thin<Lab, CameraSwitch, ViewSwitch, "CameraSwitch"> {
      public:
        CameraSwitch() {
            this->tourHooks = Lab::Settings().viewTourHooks;
            this->frontViewLog = Lab::Settings().frontViewLog;
        }
    };
    class MouseCursor : public Thin<Lab, MouseCursor, PointerFlag, "MouseCursor"> {};
    class InstructionDataScript
        : public Thin<Lab, InstructionDataScript, GuidedTour, "InstructionDataScript"> {
      public:
        InstructionDataScript() {
            this->objectiveSlideSeconds = Lab::Settings().objectiveSlideSeconds;
            if (Lab::Settings().tourOnFreshLoad) this->enterOnLoadKey = std::string(Lab::kName) + "TourOnLoad";
        }
    };

    class CameraMouseControll : public Thin<Lab, CameraMouseControll, RestPoseCamera, "CameraMouseControll"> {
      public:
        CameraMouseControll() {
            if (const auto& p = Lab::Settings().restPoseCamera) this->UseProfile(*p);
        }
    };

    static void Register() {
        const OrganismProfile s = Lab::Settings();
        if (s.restPoseCamera) RegisterThin<Lab, CameraMouseControll>();
        RegisterThin<Lab, CameraSwitch, MouseCursor>();
        auto cam = ClassOf<Lab, MouseMovement>();
        if (!s.wheelSwitchField.empty()) cam.Field(s.wheelSwitchField, &MouseMovement::is_test_scrolling);
        if (s.sliderField != "cameraZoomInOutSlider") cam.Field(s.sliderField, &MouseMovement::cameraZoomInOutSlider);
        // The tour's post-processing holder under the name the organism scenes write it.
        ClassOf<Lab, InstructionDataScript>().Field("postProcessingObject", &InstructionDataScript::postProcessHolder);
    }
};

}  // namespace kit
