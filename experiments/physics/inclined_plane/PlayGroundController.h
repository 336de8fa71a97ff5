#pragma once
// The "Playground" bench: a wedge pushed under a heavy cabinet, the inclined plane used as a wedge.
// The student sets the cabinet's and the wedge's masses, the wedge's angle and two coefficients of
// friction, then drags the force slider; once the force let go of reaches the threshold the wedge
// slides to its end under the cabinet while a hand pushes it. Bars show the force, the total weight
// and the total normal reaction; the arrow grows with the force and turns green above the threshold.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/inclined_plane/BenchHelpers.h"
#include "experiments/physics/inclined_plane/InclineMath.h"
#include "experiments/physics/inclined_plane/LabFrame.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace InclinedPlane {

class PlayGroundController
    : public Lab::Thin<PlayGroundController, engine::Behaviour, "PlayGroundController"> {
  public:
    engine::Ref<engine::Slider> MassSliderCabinet, MassSliderWedge, AngleSlider, M1Slider, M2Slider,
        ForceSlider;
    engine::Ref<engine::Slider> F_Slider, mg_Slider, N_Slider;
    engine::Ref<engine::Component> FvalText, WvalText, NvalText;  // the bars' numbers
    engine::Ref<engine::GameObject> Wedge, WedgeSlope, Cabinet, CabinetTarget, Target, Hand, Arrow;
    engine::Ref<engine::GameObject> ForceHint;  // the force slider's tour hint
    // This bench's camera: the orbit's target and the four view poses (see HandBenchCamera).
    engine::Ref<engine::GameObject> CamTarget, FrontPos, LeftPos, RightPos, TopPos;
    std::vector<engine::Ref<engine::GameObject>> Components;
    engine::Ref<engine::Button> ComponentButton, PushWedgeBtn, ResetBtn;
    bool Move = false, WedgeSet = false;
    float Gravity = 9.8f, speed = 0.5f;
    int initialAngle = 20, angle = 0;
    float N1 = 0, N2 = 0, Fx = 0, Fy = 0, thresholdForce = 0, strechConstant = 1;
    float arrowFull = 0.4f;

    void OnEnable() override;
    void OnDisable() override { RestoreLabCamera(); }
    void Start() override;
    void Update() override;

    void ChangeAngle(float a);
    void ChangeMassWedge(float w);
    void ChangeMassCabinet(float c);
    void ResetAll();
    void AddForce(float value);
    void ToggleComponents();
    void PushWedge();
    void CanculateMinimumForce();

  private:
    bool TourOn() const;
    engine::Vector3 wedgeStart_, wedgeRotation_, cabinetRotation_, componentPos_, wedgeScale_, cabinetScale_;
};

}  // namespace InclinedPlane
