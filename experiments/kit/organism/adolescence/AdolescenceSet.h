#pragma once
// The adolescence set under the names its scenes use ("Adolescence_Metamorphosis.DOSui"), for a
// module whose `Lab` gives its name and an `AdolescenceProfile`: the sex-determination board
// (`DOSui`), the age stages and their labels (`PhyChange`, `PhysicalLabelManager`), the gland
// close-up and the centring movers (`Pineal`, `CenteeMove`, `CenterMoveUI`), the butterfly's stages
// (`AnimationControlMeta`), the model highlighter and the labels facing the camera (`Highliter`,
// `LabelsLookAtCamera`, `LabelsLookCamera`), the video panel (`videoScript`) and the scene frame
// (`UIManager`, `Reset`, `TagOnOff`, `SetActiveFalseObjs`). The profile says which of them the
// module carries; the camera and the tour are the organism frame's. A module declares
//
//   using Organism = kit::OrganismFrame<Lab>;
//   using Set = kit::AdolescenceSet<Lab>;
//
// and calls `Organism::Register()` and `Set::Register()` from its registration.
#include "experiments/kit/browser/LabelsLookAtCamera.h"
#include "experiments/kit/explorer/MoviePanel.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/highlight/PointerTint.h"
#include "experiments/kit/organism/adolescence/AdolescenceProfile.h"
#include "experiments/kit/organism/adolescence/AgeStages.h"
#include "experiments/kit/organism/adolescence/CloseUp.h"
#include "experiments/kit/organism/adolescence/MetamorphosisStages.h"
#include "experiments/kit/organism/adolescence/SetFrame.h"
#include "experiments/kit/organism/adolescence/SexBoard.h"

namespace kit {

template <class Lab>
struct AdolescenceSet {
    class DOSui : public Thin<Lab, DOSui, SexBoard, "DOSui"> {};
    class PhyChange : public Thin<Lab, PhyChange, AgeStages, "PhyChange"> {};
    class PhysicalLabelManager : public Thin<Lab, PhysicalLabelManager, AgeLabels, "PhysicalLabelManager"> {};
    class Pineal : public Thin<Lab, Pineal, GlandCloseUp, "Pineal"> {
      public:
        Pineal() { this->hidesSceneCamera = Lab::Settings().glandHidesSceneCamera; }
    };
    class CenteeMove : public Thin<Lab, CenteeMove, CentreMove, "CenteeMove"> {};
    class CenterMoveUI : public Thin<Lab, CenterMoveUI, CentreMoveUI, "CenterMoveUI"> {};
    class AnimationControlMeta : public Thin<Lab, AnimationControlMeta, MetamorphosisStages, "AnimationControlMeta"> {
      public:
        AnimationControlMeta() { this->longCaptions = Lab::Settings().longCaptions; }
    };
    class Highliter : public Thin<Lab, Highliter, ModelTint, "Highliter"> {};
    class LabelsLookAtCamera : public Thin<Lab, LabelsLookAtCamera, kit::LabelsLookAtCamera, "LabelsLookAtCamera"> {
      public:
        LabelsLookAtCamera() { this->upright = false; }
    };
    class LabelsLookCamera : public Thin<Lab, LabelsLookCamera, kit::LabelsLookAtCamera, "LabelsLookCamera"> {
      public:
        LabelsLookCamera() { this->upright = false; }
    };
    // Opened on its first frame, played round while shown.
    class videoScript : public Thin<Lab, videoScript, MoviePanel, "videoScript"> {
      public:
        videoScript() {
            this->movie.opens = MoviePanelProfile::Opens::OnFirstFrame;
            this->loop = true;
        }
    };
    class UIManager : public Thin<Lab, UIManager, ScreenFrame, "UIManager"> {};
    class Reset : public Thin<Lab, Reset, SceneReset, "Reset"> {
      public:
        Reset() {
            this->reloads = Lab::Settings().resetReloads;
            this->module = Lab::kName;
        }
    };
    class TagOnOff : public Thin<Lab, TagOnOff, LabelSwitch, "TagOnOff"> {};
    class SetActiveFalseObjs : public Thin<Lab, SetActiveFalseObjs, HideAfter, "SetActiveFalseObjs"> {};

    static void Register() {
        const AdolescenceProfile s = Lab::Settings();
        RegisterThin<Lab, DOSui, PhyChange, Pineal, CenteeMove, CenterMoveUI, Highliter, LabelsLookAtCamera, UIManager,
                     Reset, TagOnOff>();
        if (s.ageLabels) RegisterThin<Lab, PhysicalLabelManager>();
        if (s.metamorphosis) RegisterThin<Lab, AnimationControlMeta>();
        if (s.hideAfterOpening) RegisterThin<Lab, SetActiveFalseObjs>();
        if (s.videoPanel) RegisterThin<Lab, LabelsLookCamera, videoScript>();
    }
};

}  // namespace kit
