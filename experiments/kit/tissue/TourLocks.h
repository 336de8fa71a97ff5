#pragma once
// The animal tissue tour's button locks (a module's Zelk_Instructions_Script): each operation, bound
// to a card of the tour, makes exactly the buttons of its row interactable or not, so that only the
// control the card names can be pressed; All_Off_Push hides the 17 models of the tour. The rows are
// data (`Rows()`); the animal module's copy also locks the back-to-first-screen button with the
// view rows and sets the main camera's field of view (SetFIeldOFViewCamera).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/tissue/TissueProfile.h"

namespace engine {
class Button;
class Camera;
}  // namespace engine

namespace kit {

class TourLocks : public engine::Behaviour {
  public:
    TissueProfile settings;
    engine::Ref<engine::Button> Connective_Button, Epithelial_Button, Muscular_Button, Nervous_Button;
    engine::Ref<engine::Button> Left_Camera_Button, Front_Camera_Button, Right_Camera_Button,
        Top_Camera_Button;
    engine::Ref<engine::Button> BackButton_, resetButton;
    engine::Ref<engine::Button> Simple_Epithelial, Complex_Epithelial_button;
    engine::Ref<engine::Button> Proper_Connective, Skeletal_Connective_button, Fluid_Connective;
    engine::Ref<engine::GameObject> Slider_;
    std::vector<engine::Ref<engine::GameObject>> Models_3d;
    engine::Ref<engine::Button> backTofirstScreenB;
    engine::Ref<engine::Camera> MainCamera;

    static constexpr int kModels = 17;  // the tour's models All_Off_Push hides

    using Lock = engine::Ref<engine::Button> TourLocks::*;
    struct Row {
        std::string operation;
        std::vector<Lock> unlocked, locked;
        bool locksFirstScreen = false;  // the animal copy also locks backTofirstScreenB
    };
    static const std::vector<Row>& Rows();

    // Applies the row of `operation`; false (told once) for a name with no row.
    bool Apply(const std::string& operation);

    void Objective_NextPressed();
    void Left_ViewPushed();
    void FrontViewPushed();
    void AnimalTissuePushed_Next();
    void ForEpithelial_Next();
    void Connective_Tissue_Pressed_Next();
    void Muscular_Tissue_Pressed_Next();
    void Nervous_Tissue_Pressed_Next();
    void Simple_Epithelial_pushed_Next();
    void Complex_Epithelial_Pushed_Next();
    void Proper_Connective_Pushedd_Next();
    void Skeletal_Connective_Pushedd_Next();
    void Fluid_Connective_Pushedd_Next();
    void All_Off_Push();
    void SetFIeldOFViewCamera();
};

}  // namespace kit
