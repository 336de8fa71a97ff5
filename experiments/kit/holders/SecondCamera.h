#pragma once
// The second camera's controller of a tab-holder lab (its OthercameraMovement): the orbit and zoom
// of HolderOrbit with orbiting on from the start (off in every frame of the tour), and views that
// jump to a pose's position and turn to a fixed yaw. The main controller forwards its views and its
// zoom slider here; its slider and zoom buttons are the main controller's.
#include "experiments/kit/holders/Channel.h"
#include "experiments/kit/holders/HolderOrbit.h"

namespace kit {

class SecondCamera : public HolderOrbit, public PerChannel<SecondCamera> {
  public:
    bool freezerotatebutton = false;
    float frontroto = 0, rightroto = 0, leftroto = 0;
    // The gas-law profile: each view glides over `glideSeconds` toward its pose while the camera
    // turns at once to the view's fixed angles (Front (0, 180, 0), Right (0, 270, 0), Left
    // (0, 90, 0), Top (90, 90, 0)), and the tour leaves the orbit on. 0: the kinetics jump.
    float glideSeconds = 0;
    bool orbitInTour = false;
    engine::Coroutine viewRoutine;

    SecondCamera() { OrbittingToggle = true; }
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

    void FrontView();
    void RightView();
    void TopView();
    void LeftView();
    void ValueSliderCheck(float v);

  protected:
    engine::GameObject* ZoomCamera() const override { return mainCam.get(); }

  private:
    void Turn(engine::GameObject* pose, engine::Vector3 euler);
    void View(engine::GameObject* pose, engine::Vector3 jumpEuler, engine::Vector3 glideEuler);
    engine::Routine Glide(engine::Ref<engine::GameObject> pose, engine::Vector3 euler);
    bool InTour() const;
};

// The second camera of the gas-law and current electricity labs: its views glide over 1.5 s and it
// keeps orbiting in the tour.
class GlidingSecondCamera : public SecondCamera {
  public:
    GlidingSecondCamera() {
        glideSeconds = 1.5f;
        orbitInTour = true;
    }
};

}  // namespace kit
