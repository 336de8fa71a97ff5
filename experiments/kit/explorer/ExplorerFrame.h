#pragma once
// The reproduction explorers' shared frame under the names their scenes use
// ("Reproduction_Module.UIManager"), for a module whose `Lab` gives its name and an
// `ExplorerProfile`: the tab relay, the guided tour, the stage slider and the camera family (the
// orbit-and-zoom camera, the view switch, the pointer guard) and the topics the tabs open. A module declares
//
//   using Explorer = kit::ExplorerFrame<Lab>;
//
// and calls `Explorer::Register()` from its registration; the fields and operations one copy alone
// has (the second stage set, the relay's video panels) follow from its profile. Its video panels
// are its own thin classes of `MoviePanel` and `UrlVideoPanel`, each setting its `movie` or `url`
// profile in its constructor.
// The registration below writes fields of these kinds.
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/explorer/ExplorerProfile.h"
#include "experiments/kit/explorer/MoviePanel.h"
#include "experiments/kit/explorer/StageSlider.h"
#include "experiments/kit/explorer/TabRelay.h"
#include "experiments/kit/explorer/TopicActivity.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace kit {

template <class Lab>
struct ExplorerFrame {
    class UIManager : public Thin<Lab, UIManager, TabRelay, "UIManager"> {};
    class InstructionDataScript
        : public Thin<Lab, InstructionDataScript, GuidedTour, "InstructionDataScript"> {
      public:
        InstructionDataScript() { this->moduleBus = false; }
    };
    class SliderScript : public Thin<Lab, SliderScript, StageSlider, "SliderScript"> {};
    class TopicActivity : public Thin<Lab, TopicActivity, kit::TopicActivity, "TopicActivity"> {};

    class MouseMovement : public Thin<Lab, MouseMovement, OrbitZoomCamera, "MouseMovement"> {
      public:
        MouseMovement() { this->UseProfile(Lab::Settings().camera); }
    };
    class CameraSwitch : public Thin<Lab, CameraSwitch, ViewSwitch, "CameraSwitch"> {};
    class MouseCursor : public Thin<Lab, MouseCursor, PointerFlag, "MouseCursor"> {};

    static void Register() {
        const ExplorerProfile s = Lab::Settings();
        RegisterThin<Lab, TopicActivity, MouseMovement, CameraSwitch, MouseCursor>();
        auto relay = ClassOf<Lab, UIManager>();
        relay.Field(s.backField, &UIManager::backButton);
        if (!s.firstVideoField.empty()) relay.Field(s.firstVideoField, &UIManager::firstVideo);
        if (!s.secondVideoField.empty()) relay.Field(s.secondVideoField, &UIManager::secondVideo);
        // The tour's post-processing holder under the name the explorers' scenes write it.
        ClassOf<Lab, InstructionDataScript>().Field("postProcessingObject", &InstructionDataScript::postProcessHolder);
        auto slider = ClassOf<Lab, SliderScript>();
        if (s.secondStageSet)
            slider.Field("mainSlider2", &SliderScript::mainSlider2)
                .Field("panels2", &SliderScript::panels2)
                .Field("discriptions2", &SliderScript::discriptions2)
                .Method("sliderValueChange2", &SliderScript::sliderValueChange2)
                .Method("ActivatePanels2", &SliderScript::ActivatePanels2)
                .Method("valueIncreace2", &SliderScript::valueIncreace2)
                .Method("valueDecreace2", &SliderScript::valueDecreace2);
    }
};

}  // namespace kit
